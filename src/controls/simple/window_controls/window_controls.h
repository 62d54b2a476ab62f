// The two small controls that every window owns inside its client area, outside its own controls: the size grip
// `CPoigneeFenetre`, a square in the bottom-right corner with which the user resizes the window, and the menu bar
// control `CBarreMenuFenetre`, which shows the window's drawn menu bar inside the client area when the bar lies
// inside the window's custom shape. Both are static texts without view or controller that paint themselves and
// hand the mouse to their window, so that the system runs the resize and the window's menu handling the tracking.
#ifndef CONTROLS_SIMPLE_WINDOW_CONTROLS_WINDOW_CONTROLS_H_
#define CONTROLS_SIMPLE_WINDOW_CONTROLS_WINDOW_CONTROLS_H_

#include <windows.h>

#include "controls/simple/label/label.h"
#include "core/strings/wide_string.h"
#include "draw/images/image_parameters.h"

class CFenetre;
class IImagePeintre;

namespace ox {
// The grip's side at 96 DPI, and its two sizing cursors.
inline constexpr int32_t kCotePoignee = 16;
inline constexpr uint16_t kCurseurPoignee = 32642;        // north-west to south-east
inline constexpr uint16_t kCurseurPoigneeMiroir = 32643;  // north-east to south-west
// The library's grip picture: 16 x 16, 16 colours.
inline constexpr uint16_t kBitmapPoignee = 6828;
}  // namespace ox

// What the grip and the menu bar share: a static text of the window's own that paints itself, with no view or
// controller, no text and a transparent background.
class CChampPropreFenetre : public CChampLibelle {
 public:
  CVueChamp* pclCreeVue() override { return nullptr; }
  CControleur* pclCreeControleur(int32_t /*nGenre*/) override { return nullptr; }
  bool bFondTransparent() override { return true; }
  bool bAfficheTexte() override { return false; }
};

class CPoigneeFenetre : public CChampPropreFenetre {
 public:
  CPoigneeFenetre();
  ~CPoigneeFenetre() override;

  // A picture of the application's for the grip; a picture already shown is loaded again at once.
  void SetImage(const wchar_t* pszChemin);
  // Paints the grip into the rectangle: the theme's gripper, else the picture.
  void Dessine(HDC hdc, const RECT& rc);
  // The window copies its own grip-painting setting here; while set the grip paints nothing.
  void SetSansDessin(bool bSansDessin) { m_bSansDessin = bSansDessin ? 1 : 0; }
  // Cleared while the window is placed as a popup above its anchor: the grip then ignores the mouse.
  void SetActive(bool bActive) { m_bActive = bActive ? 1 : 0; }
  bool bActive() const { return m_bActive != 0; }

  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;

 private:
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  // The window may be resized from its grip: no parent, a popup, a marked window, or the notes' window.
  bool bPeutRedimensionner();
  void ChargeImageGrip();
  void LibereImageGrip();

  IImagePeintre* m_pclImage = nullptr;  // one reference
  CParamImage m_paramImage;
  int32_t m_bSansDessin = 1;
  int32_t m_bActive = 1;
  CChaine m_sImage;
};

class CBarreMenuFenetre : public CChampPropreFenetre {
 public:
  // No reference is taken on the window, which owns the control.
  explicit CBarreMenuFenetre(CFenetre* pclFenetre);

  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;

 private:
  // The mouse goes to the window as the same message of its non-client menu area.
  LRESULT OnSouris(WPARAM wParam, LPARAM lParam, UINT nMessageNonClient);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam) { return OnSouris(wParam, lParam, WM_NCMOUSEMOVE); }
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam) { return OnSouris(wParam, lParam, WM_NCLBUTTONDOWN); }
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam) { return OnSouris(wParam, lParam, WM_NCLBUTTONUP); }

  CFenetre* m_pclFenetre;
};

#endif  // CONTROLS_SIMPLE_WINDOW_CONTROLS_WINDOW_CONTROLS_H_
