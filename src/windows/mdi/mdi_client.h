// CFenetreMDI: the object behind the MDI client window of an MDI parent, the native "MDICLIENT" child that fills
// the parent's control zone and holds its MDI child windows. The library subclasses the system's window so that it
// draws the client's background (the parent's background colour or image), its frame and the size grip between its
// scroll bars; the system's MDI client procedure does everything else.
#ifndef WINDOWS_MDI_MDI_CLIENT_H_
#define WINDOWS_MDI_MDI_CLIENT_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"
#include "draw/images/image_parameters.h"

class CFenetre;
class IImagePeintre;

namespace ox {
// The system's class of MDI client windows.
inline constexpr wchar_t kMdiClientClass[] = L"MDICLIENT";
// The identifier of the first MDI child window.
inline constexpr UINT kFirstMdiChildIdentifier = 1000;
}  // namespace ox

class CFenetreMDI : public CChamp {
 public:
  // No reference is taken on the parent, which owns the client.
  explicit CFenetreMDI(CFenetre* pclFenetre);
  ~CFenetreMDI() override;

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }

  CFenetre* pclGetFenetre() const { return m_pclFenetre; }
  IImagePeintre* pclGetImageFond() const { return m_pclImageFond; }
  // Loads the named picture as the client's background, with the display settings of the parent's style element;
  // an empty name or a picture that does not load leaves no background picture.
  void ChargeImageFond(const wchar_t* pszNom);
  // Creates the native window as a child of the parent's native window, over the rectangle (parent client
  // coordinates); false when the system made none.
  bool bCreeClient(const RECT& rc);
  // The window menu that the client was created with (null for none).
  HMENU hGetMenuFenetres() const { return static_cast<HMENU>(m_creationClient.hWindowMenu); }

  // The native window.
  const wchar_t* pszGetNomClasse() const override { return ox::kMdiClientClass; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  void* pGetParamCreation() override;
  LRESULT ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
  const Carte& CarteMessages() const override;

  // Painting.
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  // Draws the client's background into the device context.
  void PeintClient(HDC hdc);
  // Draws the size grip between the scroll bars and the parent's frame into a device context of the whole window.
  void PeintNonClientMDI(HDC hdc);
  // The client size changed by (dx, dy).
  void CadreModifie(int32_t dx, int32_t dy) override;
  // The colour that the parent's style keeps for its client area (a colour code).
  uint32_t nGetCouleurFond();

 private:
  LRESULT OnPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnMdiActivate(WPARAM wParam, LPARAM lParam);
  // The frame of the parent's style element, or null.
  CCadre* pclCadreParent();
  void LibereImageFond();

  CFenetre* m_pclFenetre;
  IImagePeintre* m_pclImageFond = nullptr;  // one reference
  CLIENTCREATESTRUCT m_creationClient{nullptr, ox::kFirstMdiChildIdentifier};
  CParamImage m_paramImage;
};

#endif  // WINDOWS_MDI_MDI_CLIENT_H_
