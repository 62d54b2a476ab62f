// CChampWin32: the layer of every control that owns a native child window of its own.
#ifndef CONTROLS_BASE_WINDOWED_CONTROL_H_
#define CONTROLS_BASE_WINDOWED_CONTROL_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "controls/base/controller.h"
#include "controls/base/standard_control.h"
#include "core/system/owned_handle.h"

class CContexteDessin;

namespace ox {
// Flags of `CChampWin32::ChangeCouche`: the window's own plane change, which has found that the change concerns the
// control; the layer tests include the control's ancestors.
constexpr uint32_t kLayerOfTheWindow = 0x1;
constexpr uint32_t kLayerWithAncestors = 0x20;
}  // namespace ox

// Adds no state beyond one remembered word: its message map (focus, enabling, redraw, non-client size, hover,
// wheel and the private messages of the controller's table), the show-or-hide step of layer changes and the left-button
// relays.
class CChampWin32 : public CChampStandard {
 public:
  CChampWin32* pclGetChampWin32() override { return this; }
  // The layer's message map; any other message goes to the ordinary layer's.
  const Carte& CarteMessages() const override;

  // Shows or hides the native window when the window's current layer changes; with a deferred-position handle
  // the change joins the deferral. Nothing happens for a control on neither layer; one on both is shown when it
  // should be and is not. Layer 0 stands for every layer. The control's observer hears of each show or hide once.
  virtual void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux);
  void ClicGauchePresse(WPARAM wParam, LPARAM lParam);
  void ClicGaucheRelache(WPARAM wParam, LPARAM lParam);
  void ClicGaucheNonClient(WPARAM wParam, LPARAM lParam);

  // Handlers of the message map.
  LRESULT nTraiteFocusRecu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFocusPerdu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRedessin(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteZoneNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSurvol(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteAgrandissement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSortieSouris(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBarreDefilement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteLectureValeur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRequeteProtegee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteIdentifiant(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteEcritureValeur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMemoriseValeur(WPARAM wParam, LPARAM lParam);
  WPARAM nGetValeurMemorisee() const { return m_nValeurMemorisee; }

  // The focus hook of the focus messages: the control repaints whole with its frame.
  virtual void SurFocus(bool bRecu);
  // Whether a focus message goes on to the original procedure; the common layers always let it.
  virtual bool bFiltreFocus(UINT nMessage);
  // The control's query of 0x73B.
  virtual intptr_t nRequete(WPARAM wParam, LPARAM lParam);

 protected:
  CChampWin32() = default;
  ~CChampWin32() override = default;

  // Whether the control shows on the layer; with ancestors, each enclosing control must show on it too.
  bool bSurCouche(int32_t nCouche, bool bAvecAncetres);

 private:
  // Whether the control stands for a column of a model control (its window is the model's business).
  bool bDansModele();
  // Whether the show operation, in that mode, would change the window without telling the control's observer.
  bool bAffichageSansObservateur(int32_t nMode);

  WPARAM m_nValeurMemorisee = 0;  // kMessageRememberValue
};

// A drawing context on a whole native window, frame included; the device context goes back with it.
class CContexteFenetre {
 public:
  explicit CContexteFenetre(HWND hWnd);
  CContexteFenetre(const CContexteFenetre&) = delete;
  CContexteFenetre& operator=(const CContexteFenetre&) = delete;
  ~CContexteFenetre();

  HDC hGetDC() const { return m_dc.get(); }
  CContexteDessin& Contexte() { return *m_pclContexte; }

 private:
  ox::WindowDc m_dc;
  std::unique_ptr<CContexteDessin> m_pclContexte;  // goes before the device context
};

// Small native-window helpers shared by the control classes.
namespace ox {
void DeplaceFenetreSysteme(HWND hWnd, int32_t x, int32_t y);
POINT GetPositionSouris(HWND hWnd);
CRectangle GetRectFenetre(HWND hWnd);
void AfficheFenetreSysteme(HWND hWnd, bool bAffiche);
bool bCopieTexteDansPressePapier(const wchar_t* pszTexte);
}  // namespace ox

#endif  // CONTROLS_BASE_WINDOWED_CONTROL_H_
