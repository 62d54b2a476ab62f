// The internal tool windows of two controls: the floating frame of a detached dockable bar, and the popup of the
// automatic formatting toolbar of rich-text edits.
#ifndef CONTROLS_BASE_TOOL_WINDOWS_H_
#define CONTROLS_BASE_TOOL_WINDOWS_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"

namespace ox {

// Notification that the floating frame sends its bar when the user closes it.
inline constexpr int32_t kNotificationFloatingFrameClosed = kEventFloatingFrameClosed;
// Bits of the floating frame's command word (`kMessageFloatingFrameCommand`, in wParam).
enum FloatingFrameCommand : WPARAM {
  kFrameShow = 0x1,
  kFrameHide = 0x2,
  kFrameActive = 0x4,
  kFrameInactive = 0x8,
  kFrameEnable = 0x10,
  kFrameDisable = 0x20,
  kFrameAboveParent = 0x1000,
};

// What the floating frame asks of the dockable bar that made it. The bar (a control of its own family) answers;
// base code never includes it.
class FloatingBarOwner {
 public:
  virtual CChamp& ChampBarre() = 0;
  // The bar is laying itself out: a size change of the frame comes from its own code.
  virtual bool bDispositionEnCours() = 0;
  // The frame's client area took a new size: the bar takes it and lays itself out again.
  virtual void PrendTaille(int32_t nLargeur, int32_t nHauteur) = 0;
  // The client size that the bar's own size rules allow for a proposed one.
  virtual SIZE TailleAdmise(SIZE proposee) = 0;
  // The user starts moving the bar from a point in the bar's client coordinates.
  virtual void DemarreDeplacement(POINT point) = 0;
  // A notification to the bar (`CChamp::nEnvoieNotification`).
  virtual void Notifie(int32_t nNotification) = 0;

 protected:
  ~FloatingBarOwner() = default;
};

// The record of the formatting toolbar that owns its popup; its fourth word is the toolbar's window.
struct TextBarRecord {
  intptr_t anReserve[3] = {};
  CChamp* pclFenetre = nullptr;
};

}  // namespace ox

// The floating frame of a dockable bar that the user detached: a topmost tool window with a caption and a system
// menu, which belongs to the bar and forwards the control layer's questions to the bar's window. The bar makes it
// once and gives it a native window only while it floats: the bar's own window is then its child at (0, 0). It has
// no factory type (its type number is 0). Closing it only tells the bar.
class CCadreBarreFlottante : public CChamp {
 public:
  explicit CCadreBarreFlottante(ox::FloatingBarOwner* pclBarre);
  ~CCadreBarreFlottante() override;

  // Makes the native window, hidden, at the stored place (screen pixels), owned by hProprietaire. True when the
  // frame has its window.
  bool bCree(HWND hProprietaire, const wchar_t* pszTitre);
  // Destroys the native window, keeping its last place.
  void DetruitCadre();
  // The stored place, which the native window takes when it is made or moved.
  void SetRectStocke(const RECT& rect) { m_rect = rect; }
  void DeplaceEcran(POINT ecran);
  // The outer size of a client area of that size.
  SIZE TailleExterieure(int32_t nLargeurClient, int32_t nHauteurClient);
  void SetTailleClientCadre(int32_t nLargeur, int32_t nHauteur);
  // Top-left of the frame on the screen.
  POINT GetPositionEcran() const;
  void SetTitre(const wchar_t* pszTitre);
  void Montre(int32_t nMode);

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  void CadreModifie(int32_t dx, int32_t dy) override;
  // Adds the frame's non-client thickness to a client rectangle.
  void AjusteRectangle(RECT& rect);
  const Carte& CarteMessages() const override;

  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFermeture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCommandeSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRedimensionnement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCommande(WPARAM wParam, LPARAM lParam);

 private:
  ox::FloatingBarOwner* m_pclBarre;  // not counted: the bar owns the frame
  RECT m_rect{};
};

// The popup window of the automatic formatting toolbar of rich-text edits: a tool window that belongs to the
// toolbar and forwards the control layer's questions to the toolbar's window. The toolbar makes it hidden at its
// place on the screen, owned by the toolbar's window, and shows it without activating it. Closing it only hides it.
class CFenetreBarreTexte : public CChamp {
 public:
  explicit CFenetreBarreTexte(ox::TextBarRecord* pclBarre);
  ~CFenetreBarreTexte() override;

  // Makes the native window, hidden, at the rectangle (screen pixels), owned by hProprietaire. True when the popup
  // has its window.
  bool bCree(HWND hProprietaire, const RECT& rect, const wchar_t* pszTitre);
  // The styles that its window is made with, which its frame's thickness comes from.
  void GetStyles(DWORD& nStyle, DWORD& nStyleEtendu);
  void DeplaceEcran(POINT ecran);
  void SetTailleEcran(SIZE taille);
  // Shows it without activating it, or hides it.
  void Montre(bool bVisible);
  bool bEstMontree();
  // Once its owner has come to the top, the popup goes above it, and again a moment later: the display may stack
  // the owner's surface over it once it has shown it.
  void DemandeRemontee();

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFermeture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam);
  // What the toolbar's window leaves unpainted between its controls shows the face of a bar.
  LRESULT nTraiteFondBarre(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRemontee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMinuterie(WPARAM wParam, LPARAM lParam);

 private:
  ox::TextBarRecord* m_pclBarre;  // not counted
};

#endif  // CONTROLS_BASE_TOOL_WINDOWS_H_
