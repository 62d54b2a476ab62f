// CFenBarreRTF: the formatting bar that a window shows above its current rich-text or HTML edit.
#ifndef CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_H_
#define CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_H_

#include <windows.h>

#include <stdint.h>

#include <string>
#include <utility>

#include "controls/base/tool_windows.h"

class CChamp;
class CChampSaisie;
class CContexteDessin;
class CFenetre;
struct stEchelle;

namespace ox {
// The bar's sizes at 96 dpi: its height, its width over a rich-text edit and over an HTML edit, what an edit whose
// bar is always shown leaves out, and the room between the bar and the edit.
inline constexpr int32_t kHauteurBarreRTF = 22;
inline constexpr int32_t kLargeurBarreRTF = 402;
inline constexpr int32_t kLargeurBarreHTML = 422;
inline constexpr int32_t kRetraitBarreToujours = 16;
inline constexpr int32_t kEcartBarreRTF = 2;

// How a placement is expressed: in screen coordinates (0), in the window's client coordinates (1), in the current
// control's own coordinates with its frame (2), or in the anchor control's client coordinates (any other).
enum ModePlacementBarre : int32_t {
  kPlacementEcran = 0,
  kPlacementFenetre = 1,
  kPlacementChamp = 2,
  kPlacementAncre = 3,
};

// What a placement is computed from: the anchor point already in the mode's coordinates, the edit's left text
// margin, the bar's outer size, the direction, and on the screen the monitor's work area and the current control's
// own screen rectangle.
struct PlacementBarreRTF {
  POINT ancre{};
  int32_t nMarge = 0;
  SIZE taille{};
  bool bDroiteAGauche = false;
  RECT travail{};
  RECT champEcran{};
};
// The bar's rectangle: its bottom 2 pixels above the anchor, its left edge the margin to the left of it (right to
// left its right edge there); a bar that passes the work area's right edge moves left by the excess, less what the
// control itself passes that edge by.
RECT RectBarreRTF(const PlacementBarreRTF& placement);
}  // namespace ox

// The control that shows the bar's buttons: the runtime's compiled internal window "FI_OmbrixXEV_BarreRTF" loaded
// into an internal-window control. The bar asks it no more than this.
class IControleBarreRTF {
 public:
  // Destroys its native window, leaves its window and lets its last reference go.
  virtual void Libere() = 0;
  virtual bool bAFenetre() = 0;
  // Its native window, null before it is made.
  virtual HWND hGetHwnd() = 0;
  virtual void SetTaille(int32_t nLargeur, int32_t nHauteur) = 0;
  virtual void SetPosition(int32_t x, int32_t y) = 0;
  virtual bool bCreeFenetre(HWND hParent, bool bVisible) = 0;
  // bEdition: the window is shown for editing, the bar runs no code.
  virtual bool bChargeFenetre(const wchar_t* pszNom, bool bEdition) = 0;
  virtual void SetVisible(bool bVisible) = 0;
  // Runs a procedure of the internal window with one text; a missing procedure is skipped.
  virtual void AppelleProcedure(const wchar_t* pszProcedure, const wchar_t* pszParametre) = 0;
  // Both buttons must exist.
  virtual void EchangeImagesBoutons(const wchar_t* pszBouton1, const wchar_t* pszBouton2) = 0;
  virtual void SetBoutonVisible(const wchar_t* pszBouton, bool bVisible) = 0;
  // The resolution of its window changed.
  virtual void ChangeEchelle(const stEchelle& changement) = 0;
  // Draws its content into the context at the rectangle (the window and the edit paint the bar in edit time).
  virtual void DessineContenu(CContexteDessin& contexte, const RECT& rect) = 0;

 protected:
  ~IControleBarreRTF() = default;
};

// The formatting bar of one window: one control at a time owns it (the current control, held by a reference);
// showing it for a control opens it (its bar control and its floating window), places it above the control and
// tells the internal window which control it serves; hiding it closes it whole. In a window shown for editing no
// popup shows: the window and the edit paint the bar into their own drawing.
class CFenBarreRTF {
 public:
  explicit CFenBarreRTF(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {}
  virtual ~CFenBarreRTF();
  CFenBarreRTF(const CFenBarreRTF&) = delete;
  CFenBarreRTF& operator=(const CFenBarreRTF&) = delete;

  // Makes the control current (with a live native window, a column's control with its parent) and shows the bar
  // for it.
  void Attache(CChamp* pclChamp);
  // Closes the bar and clears the shown flag; a bar that is not open changes nothing.
  void Masque();
  // Hides the bar and lets its current control go (the control leaves the window).
  void Detache();
  bool bEstAffichee();
  // The current control's always-shown bar setting.
  bool bToujoursAffichee();
  // The floating window follows the current control (its window moved).
  void Replace();
  // The control's resolution changed: the bar control follows, and the bar is placed and sized again when it is up.
  void OnChangeDpi(CChamp* pclChamp, const stEchelle& changement);
  // Edit-time painting of the bar: into the window's client area, into another control's client area, or into
  // the current edit (its own coordinates, frame included).
  void DessineDansFenetre(HDC hdc);
  void DessineDansChamp(HDC hdc, CChamp* pclChamp);
  void DessineDansSaisie(HDC hdc);
  CChamp* pclGetChampCourant() const { return m_pclChampCourant; }
  CFenetre* pclGetFenetre() const { return m_pclFenetre; }
  // The focus went from the current edit to one of the bar's controls: the edit kept its text and its selection,
  // which it finds as they were when the focus comes back (the flag is read once).
  void SetFocusDansBarre() { m_bFocusDansBarre = true; }
  bool bRetourDeBarre() { return std::exchange(m_bFocusDansBarre, false); }
  bool bAffichee() const { return m_bAffichee; }
  IControleBarreRTF* pclGetControle() const { return m_pclControle; }
  CFenetreBarreTexte* pclGetFlottante() const { return m_pclFlottante; }

  virtual void Ferme();
  virtual void Ouvre();
  virtual int32_t nGetLargeur();
  // Writes the rectangle only when every step can run (an edit, an anchor, a floating window).
  virtual void CalculeRect(CChamp* pclChamp, RECT& rect, int32_t nMode);
  virtual const wchar_t* pszNomFenetreInterne() { return L"FI_OmbrixXEV_BarreRTF"; }
  // 1: the bar floats in its own popup, placed on the screen; a bar that answers 0 is a child of the control.
  virtual bool bFlottante() { return true; }

  // Makes the control that shows the buttons; the test double of a test replaces it.
  using FabriqueControle = IControleBarreRTF* (*)(CFenBarreRTF& barre);
  static FabriqueControle SetFabriqueControle(FabriqueControle pfnFabrique);

 private:
  void Affiche(CChamp* pclChamp);
  void AfficheFlottante(const RECT& rect);
  void SuitVisibilite();
  void InverseAlignement();
  void AppelleChangeChamp();
  void AdapteHTML();
  // Draws the bar control's content at the current control's rectangle in that placement mode, moved by (dx, dy).
  void DessineEnMode(HDC hdc, int32_t nMode, POINT decalage);
  bool bModeEdition();
  int32_t nHauteur();

  CFenetre* m_pclFenetre;                        // the window that holds the bar; not counted
  IControleBarreRTF* m_pclControle = nullptr;    // owned; null while closed
  CFenetreBarreTexte* m_pclFlottante = nullptr;  // one reference; null while closed
  ox::TextBarRecord m_enregistrement;            // the popup's owner: its fourth word is the window
  CChamp* m_pclChampCourant = nullptr;           // one reference
  bool m_bAffichee = false;
  bool m_bFocusDansBarre = false;
};

namespace ox {
// The bar of the window, made on first need; null without a window.
CFenBarreRTF* pclBarreRTF(CFenetre* pclFenetre);
// The native window of the bar control while the bar is up for the control; null otherwise.
HWND hFenetreBarreRTFDe(CChamp* pclChamp);
}  // namespace ox

#endif  // CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_H_
