// CPeintreListe: the painter of a list box, base of the painters of every list-like control.
#ifndef CONTROLS_LIST_LIST_LIST_PAINTER_H_
#define CONTROLS_LIST_LIST_LIST_PAINTER_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "controls/base/control_view.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/images/theme_loader.h"

class CAttributsLigne;
class CChampListe;
class CContexteDessin;
class CMasque;
class CPeintreListe;
class CStyleTexte;

namespace ox {
// What one row is drawn as, handed from operation to operation of the row drawing.
struct InfoDessinLigne {
  int32_t bMesure = 0;  // measure only, draw nothing
  int32_t bSelectionnee = 0;
  int32_t bGrisee = 0;
  void* pclSequences = nullptr;  // the row's escape-sequence runs, or null
};

// Word 5 of a row record, the text-fit state that the painter leaves there.
enum RowTextFit : int32_t {
  kRowTextDrawn = 0,    // the row was drawn
  kRowTextFits = 1,     // a measuring call found that the text fits the row width
  kRowTextTooWide = 2,  // ... that it is wider
};

// A drawing context flag: the content is drawn off its window (printed, exported, copied), with no background of
// the rows' own normal style and every row drawn by the list itself.
inline constexpr uint32_t kListDrawDetached = 0x4;
// The print flags with which the native list window is asked to print its client area.
inline constexpr LPARAM kListPrintClientFlags = 0x2C;
// The size grip at the bottom right of a resizable drop-down list, at 96 dpi (the client-area grip is 12 device
// pixels, unscaled).
inline constexpr int32_t kListGripSize = 12;
// The theme part and states of a list's background drawn as an edit field's.
inline constexpr int32_t kListThemePart = 1;
inline constexpr int32_t kListThemeNormal = 1;
inline constexpr int32_t kListThemeFocused = 5;
inline constexpr int32_t kListThemeReadOnly = 6;
// The room that tab columns are given in a row text.
inline constexpr wchar_t kListTabCharacter = L'\t';
// A row text (or a tab piece) that starts with this character is rich text.
inline constexpr wchar_t kListRichTextMark = L'\x0004';
}  // namespace ox

// The row-change listener that the list hands to whoever changes its rows: the painter repaints what changed.
// The virtual table's order is a contract with the row sources: a first operation that does nothing, then rows
// cleared, a row deleted, a row's selection changed.
class CRafraichissementListe {
 public:
  explicit CRafraichissementListe(CPeintreListe& peintre) : m_peintre(peintre) {}
  CRafraichissementListe(const CRafraichissementListe&) = delete;
  CRafraichissementListe& operator=(const CRafraichissementListe&) = delete;

  virtual void Signale(intptr_t a, intptr_t b, intptr_t c);
  // All rows were cleared: the whole list is redrawn.
  virtual void LignesEffacees();
  // A row was deleted: from it to the bottom is redrawn, and the list moves up a row when it leaves free room
  // at the bottom while it is scrolled.
  virtual void LigneSupprimee(int64_t nLigne);
  // A row was selected (0) or deselected (1): it is redrawn.
  virtual void SelectionModifiee(int64_t nLigne, int32_t nDeselectionnee);

 protected:
  ~CRafraichissementListe() = default;

 private:
  CPeintreListe& m_peintre;
};

// Draws a list box: its frame, caption, background and scroll bars, then the rows of the client area from the
// first visible one, one column or several, each at its height, in the colours of a normal, selected or greyed
// row, with the tab-separated columns of a row text and the focus rectangle of the caret row. Derived painters
// (the table's, the image list view's) replace the drawing of one row (`DessineLigne`) and keep the loops. It
// also owns the row-text converter of the list's mask, the background brush of the native list window and an
// off-screen copy of the client area.
class CPeintreListe : public CVueChamp_Win32 {
 public:
  explicit CPeintreListe(CChampListe* pclListe);
  ~CPeintreListe() override;

  CChampListe* pclGetListe() const;

  // ---- The control whole: frame, caption, background, scroll bars, size grip (drawn on the window's frame).
  void PeintContenuDefaut(CContexteDessin& contexte) override { Dessine(contexte); }
  virtual void Dessine(CContexteDessin& contexte);
  // The border of the rows, laid out by the caller: with the system's look, the theme's edit frame in the list's
  // state (read-only, focused, normal); else the style's list frame.
  void DessineCadreListe(CContexteDessin& contexte);
  int32_t nEtatThemeCadre();
  // Whether the border of the rows is the theme's: then it also fills the rows' background.
  bool bCadreTheme();
  void DessineCoin(CContexteDessin& contexte);

  // ---- The client area: the rows, or the native list's own printing of them; then a resizable drop-down's size
  // grip, which lies in the client area's corner, under the scroll bar's end.
  void PeintContenu(CContexteDessin& contexte) override;
  // The grip of a resizable drop-down (a combo's or an edit's) in the client area's corner, at its DPI's size.
  void DessinePoigneeClient(CContexteDessin& contexte);
  virtual void DessineContenu(CContexteDessin& contexte);
  void DessineLignes(CContexteDessin& contexte);
  // The shown entries of the recent-selection band from y on, each as its row, then the band's separator; answers
  // where the rows start.
  int32_t DessineHistorique(CContexteDessin& contexte, int32_t y);
  void DessineLignesMultiColonne(CContexteDessin& contexte);
  void DessineFocus(CContexteDessin& contexte) override;
  // A scroll by dy pixels: the part of the client area moved by copying (`defile`, within `coupe`) and the part it
  // uncovers, drawn again (`invalide`). An empty `defile` reuses nothing: the whole client area is drawn again.
  virtual void RectanglesDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide);

  // ---- One row at (x, y): its text in the row's state, its tab columns, one cell. Measuring draws nothing and
  // leaves in the row record whether the text fits; the text and cell drawings answer whether it fits.
  virtual void DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure);
  bool DessineTexteLigne(int64_t nLigne, const wchar_t* pszTexte, CContexteDessin& contexte, int32_t x, int32_t y,
                         int32_t nLargeur, ox::InfoDessinLigne& etat, CAttributsLigne* pclAttributs);
  bool DessineTexteCellule(int64_t nLigne, const wchar_t* pszTexte, CContexteDessin& contexte, int32_t x, int32_t y,
                           int32_t nLargeur, ox::InfoDessinLigne& etat, CAttributsLigne* pclAttributs,
                           int32_t nHauteur);

  // ---- The background brush of the native list window, of the control's background colour.
  virtual void CreeBrosseFond();
  virtual void LibereBrosseFond();
  HBRUSH hGetBrosseFond() const { return m_hBrosseFond.get(); }
  void Libere() override { LibereBrosseFond(); }

  // ---- The off-screen copy of the rows as they are shown, and its copy onto a context.
  void DessineHorsEcran();
  void CopieHorsEcran(CContexteDessin& contexte);
  void LibereHorsEcran() { m_clTampon.Libere(); }
  const CDCMemoire& Tampon() const { return m_clTampon; }

  // ---- The row-text converter of the list's mask, owned from the moment it is handed over.
  CMasque* pclGetConvertisseur() const { return m_pclConvertisseur.get(); }
  void SetConvertisseur(CMasque* pclConvertisseur);
  void LacheConvertisseur();

  // ---- The row-change listener.
  CRafraichissementListe* pclGetRafraichissement() { return &m_rafraichissement; }

 protected:
  // The client rectangle {0, 0, client width, client height} moved by the context's origin.
  void GetRectClientContexte(const CContexteDessin& contexte, RECT& rect) const;

  ox::GdiObject<HBRUSH> m_hBrosseFond;
  CDCMemoire m_clTampon;
  std::unique_ptr<CMasque> m_pclConvertisseur;
  // The frame's theme, kept open: the frame is painted again under each paint of a transparent bar.
  CThemeOuvert m_themeCadre;

 public:
  int32_t m_bAuDessus = 0;  // a combo's drop-down opens above its combo

 private:
  class Rafraichissement : public CRafraichissementListe {
   public:
    using CRafraichissementListe::CRafraichissementListe;
  };
  Rafraichissement m_rafraichissement{*this};
};

#endif  // CONTROLS_LIST_LIST_LIST_PAINTER_H_
