// CFenetreFantome: the ghost of a dragged item (a bar, a column, a field, an appointment, a control) under the
// mouse, drawn by the caller's drawing object and shown as a dotted outline, as an opaque or translucent image
// painted on the screen over what it saved of it, or as an opaque or translucent layered popup window.
#ifndef WINDOWS_DRAG_FEEDBACK_DRAG_FEEDBACK_WINDOW_H_
#define WINDOWS_DRAG_FEEDBACK_DRAG_FEEDBACK_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include <ox220obj/drag_feedback.h>

class CDCMemoire;
class CFenetreImage;

namespace ox {

// What the choice of a display mode asks of the system.
struct SystemeFantome {
  bool bVista = false;
  bool bXP = false;
  bool bComposition = false;
  bool bSessionDistante = false;
  // The running system's answers.
  static SystemeFantome Courant();
};

// The display mode for the options, the opacity and whether a drawing object is set.
int32_t nModeFantome(const SystemeFantome& systeme, int32_t nOptions, int32_t nOpacite, bool bDessinateur);
// Whether a layered window shows the ghost; whether the system can show it translucent; and whether it is
// translucent (it can be, and its opacity is below 100).
bool bFantomeEnCouche(const SystemeFantome& systeme, int32_t nOptions);
bool bTranslucidePossible(const SystemeFantome& systeme, int32_t nOptions);
bool bFantomeTranslucide(const SystemeFantome& systeme, int32_t nOptions, int32_t nOpacite);
// The layered window's alpha for an opacity percentage.
inline BYTE nAlphaOpacite(int32_t nOpacite) { return static_cast<BYTE>(nOpacite * 255 / 100); }

// A region of the bitmap's pixels that are not of the key colour, in the bitmap's coordinates; null when every
// pixel is of the key colour. The caller deletes it.
HRGN hRegionHorsCouleur(HDC hdc, int32_t nLargeur, int32_t nHauteur, COLORREF cle);

}  // namespace ox

// Counted from 1; the last release deletes it. Every live ghost is listed in the application context, so that
// each can take the others off the screen while it paints there. Lives on the thread of the drag.
class CFenetreFantome : public IFenetreFantome {
 public:
  CFenetreFantome();
  CFenetreFantome(const CFenetreFantome&) = delete;
  CFenetreFantome& operator=(const CFenetreFantome&) = delete;
  virtual ~CFenetreFantome();

  int32_t OXTHISCALL AjouteReference() override;
  int32_t OXTHISCALL nLibereReference() override;
  void OXTHISCALL SetOpacite(int32_t nOpacite) override;
  void OXTHISCALL SetDessinateur(IDessinateurFantome* pclDessinateur) override;
  void OXTHISCALL Affiche(const RECT* pRect, void* pArgument) override;
  void OXTHISCALL Efface() override;
  void OXTHISCALL SetOptions(int32_t nOptions) override;
  int32_t OXTHISCALL nGetMode() override;
  void OXTHISCALL Deplace(const RECT* pRect, HRGN hRegion, void* pArgument) override;

  // Deplace with a rectangular region of the layered window, when a region rectangle is given.
  void DeplaceAvecRegion(const RECT& rect, const RECT* pRegion, void* pArgument);
  // When not empty, the ghost is cut to this screen rectangle.
  void SetLimite(const RECT& rect) { m_rcLimite = rect; }
  // The system answers that choose the mode; the running system's by default.
  void SetSysteme(const ox::SystemeFantome& systeme) { m_systeme = systeme; }

  bool bAffiche() const { return m_bAffiche; }
  const RECT& GetRectAffiche() const { return m_rcAffiche; }
  int32_t nGetOpacite() const { return m_nOpacite; }
  int32_t nGetOptions() const { return m_nOptions; }
  // The layered window, once made.
  HWND hGetFenetre() const;

 private:
  bool bEnCouche() const { return ox::bFantomeEnCouche(m_systeme, m_nOptions); }
  bool bTranslucide() const { return ox::bFantomeTranslucide(m_systeme, m_nOptions, m_nOpacite); }
  void AppliqueOpacite();
  void CreeFenetre();
  void DeplaceEnCouche(HDC hdcEcran, const RECT& rect, HRGN hRegion, void* pArgument);
  void DeplaceImage(HDC hdcEcran, RECT rect, void* pArgument);
  void DessineContour(HDC hdc, const RECT& rect) const;
  bool bImageEcran() const {
    return m_nModeAffiche == ox::kGhostScreenOpaque || m_nModeAffiche == ox::kGhostScreenTranslucent;
  }
  // The live ghosts, in the order in which they go on the screen (this one alone when none are listed).
  std::vector<CFenetreFantome*> Fantomes();
  // Takes the other drawn ghosts off the screen, the last one first, or puts them back in their order.
  void CacheAutres(HDC hdcEcran);
  void MontreAutres(HDC hdcEcran);
  // A drawn ghost taken off the screen (what it saved goes back) or put back on it (the screen is saved again
  // and its picture drawn over it); an outline is drawn again either way, which toggles it.
  void Cache(HDC hdcEcran);
  void Montre(HDC hdcEcran);

  volatile int32_t m_nReferences = 1;
  bool m_bAffiche = false;
  IDessinateurFantome* m_pclDessinateur = nullptr;
  int32_t m_nOpacite = 60;
  int32_t m_nOptions = 0;
  RECT m_rcAffiche = {};
  std::unique_ptr<CDCMemoire> m_dcFond;
  std::unique_ptr<CDCMemoire> m_dcImageEcran;  // the picture that the image modes put on the screen
  CFenetreImage* m_pclFenetreImage = nullptr;
  HDC m_hdcDernier = nullptr;
  int32_t m_nLargeurDerniere = 0;
  int32_t m_nHauteurDerniere = 0;
  std::unique_ptr<CDCMemoire> m_pclDcImage;
  RECT m_rcLimite = {};
  ox::SystemeFantome m_systeme;
  // The mode of the ghost now drawn, so that it is erased as it was drawn.
  int32_t m_nModeAffiche = ox::kGhostOutline;
};

#endif  // WINDOWS_DRAG_FEEDBACK_DRAG_FEEDBACK_WINDOW_H_
