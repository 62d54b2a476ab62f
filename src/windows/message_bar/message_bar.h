// The message bar of a window: the cells it shows at the bottom of the window and their record.
#ifndef WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_
#define WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_

#include <stdint.h>

#include <vector>

#include <ox220obj/events.h>

#include "controls/base/native_window.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/text/text_style.h"

class CCaseBarreEtat;
class CChamp;
class CFluxMemoire;

namespace ox {
inline constexpr int32_t kMaxMessageBarCells = 256;
inline constexpr uint32_t kMessageBarRecordVersion = 1;
inline constexpr uint32_t kMessageBarRecordNewest = 101;
// The cell that a window gets when its description gives none.
inline constexpr wchar_t kDefaultCellName[] = L"Case1";
inline constexpr int32_t kDefaultCellWidth = 100;
inline constexpr uint32_t kDefaultCellColour = ox::kCouleur3DFace;
inline constexpr int32_t kDefaultCellWeight = 1000;
// The live-refresh timer of the bar's window and its period.
inline constexpr UINT_PTR kMessageBarTimer = 0x6F2;
inline constexpr UINT kMessageBarTimerPeriod = 250;
// The notifications that the bar sends its cells: the owner window's change of state, and a click.
inline constexpr int32_t kCellNoticeState = kEventStateNotice;
inline constexpr int32_t kCellNoticeClick = kEventClick;
}  // namespace ox

// The native status bar of a window and its cells. The window makes one with itself and keeps it for its life;
// the native status window exists only while the window shows its message bar. The bar owns its cells.
class CBarreMessage : public CFenetreWinAutonome {
 public:
  explicit CBarreMessage(CChamp* pclFenetre);
  ~CBarreMessage() override;

  // A new cell (a width below 0 counts as 0) with its name and text colour; its index, or -1 when the bar already
  // has 256 cells.
  int32_t nAjouteCase(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleurTexte);
  // Appends a cell made elsewhere, taking a reference to it; its index, or -1 when the bar already has 256 cells or
  // the cell belongs to a bar already.
  int32_t nAdopteCase(CCaseBarreEtat& cellule);
  // When the bar has no cell: the cell "Case1" that fills the bar, with the given identifier.
  void AjouteCaseParDefaut(uint64_t nIdentifiant);
  // The index of the first cell with that name (case-insensitive), or -1.
  int32_t nChercheCase(const wchar_t* pszNom) const;
  int32_t nIndiceCase(const CCaseBarreEtat* pclCase) const;
  int32_t nCaseDeGenre(int32_t nGenre) const;
  // The cell, or null outside 0 .. count - 1.
  CCaseBarreEtat* pclGetCase(int32_t nIndice) const;
  int32_t nGetNbCases() const { return static_cast<int32_t>(m_cases.size()); }
  // Releases every cell.
  void VideCases();
  // Removes the cell at that index from the bar and releases it; false outside the cells.
  bool bSupprimeCase(int32_t nIndice);

  // The native status window, a child of the owner's window: with the size grip when asked, laid out right to left
  // when asked. Refreshes the live cells and lays the parts out; answers the handle, null on failure.
  HWND hCree(HWND hParent, bool bPoignee, bool bDroiteAGauche);
  // Destroys the native status window when it exists.
  void DetruitFenetre();

  // Shows a text in a cell: its part in multi-part display, else part 0 (natively when it is plain and short).
  void AfficheTexte(int32_t nCase, const wchar_t* pszTexte);
  // Sends the cell's current text to its native part, when the bar has its window and the cell is shown.
  void EnvoieTexteCase(int32_t nCase);
  // The native part index of a cell: the number of shown cells before it; -1 when it is hidden or outside the cells.
  int32_t nPartieVisible(int32_t nCase) const;
  // The cell's rectangle in the bar; an empty rectangle outside the cells.
  void RectCase(int32_t nCase, RECT& rc) const;
  // The shown cell whose rectangle holds the point of the bar, -1.
  int32_t nCaseEnPoint(int32_t x, int32_t y) const;
  // The cell's width in pixels for that bar width.
  int32_t nLargeurCase(const CCaseBarreEtat& cellule, int32_t nLargeurBarre) const;
  // The width that the cells share: the owning window's client width.
  int32_t nGetLargeurBarre() const;
  // The bar behaves as one native part: one shown plain cell that fills the bar in the default colours.
  bool bAffichageUnique() const;
  // Lays out the native parts; nothing without the native window.
  void Dispose();
  // Recomputes every cell's live value and (re)starts the refresh timer when a cell shows a changing value.
  void ActualiseCases();
  // Refreshes the panes: their live values, then the native parts laid out again; nothing without the native window.
  void RafraichitCases();
  // Sends every cell the owner's change-of-state notification.
  void NotifieCases();
  // Puts a cell's text style at the owning window's DPI, so that its text is measured and drawn at the window's size.
  void MetADpi(CStyleTexte& style) const;

  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  const wchar_t* pszGetNom() const override { return L"StatusBar"; }

  // The record of the cells in the window's description; reading replaces the cells.
  void Ecrit(CFluxMemoire& flux);
  void Lit(CFluxMemoire& flux);

  CChamp* pclGetFenetre() const { return m_pclFenetre; }
  int32_t bAffichee = 0;     // the window shows its message bar
  int32_t bAutomatique = 1;  // the window manages the bar itself
  int32_t bTexteNatif = 1;   // plain short texts may be shown by the native status bar itself

 private:
  // The owner-drawn painting of one part.
  void DessinePartie(const DRAWITEMSTRUCT& dessin);
  // Paints the bar through a buffer of its client size.
  void PeintTampon();
  bool bRefreshVivant() const;
  // The owning window while it can be sized through the bar (resizable, drawn frame, size grip, not maximised).
  HWND hFenetreTailleParBarre() const;
  // The owning window places the bar itself (a cut-out window, or one sized through the bar), so the native bar
  // must not follow its parent's size.
  bool bPlaceeParFenetre() const;

  CChamp* m_pclFenetre;  // not a reference
  std::vector<CCaseBarreEtat*> m_cases;
  CChaine m_sTexte;     // the last text of part 0
  CStyleTexte m_style;  // the style of the single-part display
  UINT_PTR m_nIdMinuterie = 0;
  bool m_bDessinPropre = true;  // cleared while a plain native text is set
};

#endif  // WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_
