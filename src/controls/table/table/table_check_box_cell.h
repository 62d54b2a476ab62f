// CChampInterrupteurColonne: the check box that a check-box column of a table keeps to draw and hit-test the boxes
// of all its rows.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CHECK_BOX_CELL_H_
#define CONTROLS_TABLE_TABLE_TABLE_CHECK_BOX_CELL_H_

#include <windows.h>

#include <stdint.h>

#include "controls/simple/options/check_box.h"
#include "controls/simple/options/check_box_controller.h"
#include "controls/simple/options/check_box_view.h"

namespace ox {
// The glyph's side at 96 dpi.
inline constexpr int32_t kCellGlyphSide = 13;
// Where the glyph goes in its cell, across and down: the codes of the column's alignments.
enum CellGlyphPlacement : int32_t {
  kCellGlyphStartBis = -1,
  kCellGlyphStart = 0,
  kCellGlyphCentre = 1,
  kCellGlyphEnd = 2,
  kCellGlyphStartJustified = 3,
};
}  // namespace ox

// One check box with one option and one column, made by the column and never by the control factory. Its glyph is
// placed inside a cell rectangle by two alignment codes instead of being laid out with a caption: the column copies
// its alignments into it before each cell it draws, then asks it for the glyph rectangle (to hit-test a click) or
// has its view draw the glyph into the table's drawing context.
class CChampInterrupteurColonne : public CChampInterrupteur {
 public:
  CChampInterrupteurColonne();
  ~CChampInterrupteurColonne() override;

  // The check box's initialisation: E_FAIL when it fails, else 0.
  HRESULT hrInitialise() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;

  // The glyph rectangle inside a cell rectangle: a box of 13 x 13 at 96 dpi placed by the two alignment codes, its
  // left and top edges kept inside the cell (a cell smaller than the glyph cuts it on the right or at the bottom).
  RECT GetRectCoche(const RECT& rect);
  // The single option placed on the glyph rectangle of the client area: no columns, margins or captions.
  void PositionneOptions(bool bRedessine, bool bForce) override;
  // The proposed rectangle is kept as it is.
  void AjusteRectangleMin(RECT& rect) override;
  // The cell draws no frame: the caller's rectangle is left as it is.
  void AjusteRectCadre(RECT& rect) override;
  // In a table cell the default colour, else the style's first background word as it stands (nothing inherited).
  bool bDonneCouleurFond(uint32_t& nCouleur) override;
  // Only the style's first background word: the option's background and the style's second word stay.
  void SetCouleurFond(uint32_t nCouleur) override;
  // The focus mark: the client rectangle inset by 1 pixel, with the system's focus rectangle.
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;
  // The cell never paints itself through the common painting: its view and the column draw its glyph.
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;

  int32_t nGetAlignementCocheH() const { return m_nAlignementH; }
  int32_t nGetAlignementCocheV() const { return m_nAlignementV; }
  void SetAlignementsCoche(int32_t nHorizontal, int32_t nVertical) {
    m_nAlignementH = nHorizontal;
    m_nAlignementV = nVertical;
  }

 private:
  int32_t m_nAlignementH = ox::kCellGlyphCentre;
  int32_t m_nAlignementV = ox::kCellGlyphCentre;
};

// The cell's view: draws the single option's glyph, with the system theme's check-box part or from the glyph strip,
// in any rectangle of any drawing context; no caption, image, background or option frame.
class CVueChampInterrupteurColonne_Win32 : public CVueChampInterrupteur_Win32 {
 public:
  explicit CVueChampInterrupteurColonne_Win32(CChampInterrupteurColonne* pclChamp);
  ~CVueChampInterrupteurColonne_Win32() override;

  // The glyph over the client area, disabled when the control is greyed.
  void PeintContenu(CContexteDessin& contexte) override;
  // The glyph of the single option in its glyph rectangle inside the rectangle.
  void DessineCoche(CContexteDessin& contexte, const RECT& rect, bool bDesactive);

 private:
  CChampInterrupteurColonne& Cellule() const;
};

// The cell's controller: a press makes option 0 current and pressed without testing the point or asking for the
// focus; the release is the check box's (the click counts only over the option).
class CControleurInterrupteurColonne : public CControleurInterrupteur {
 public:
  explicit CControleurInterrupteurColonne(CChampInterrupteurColonne* pclChamp);

  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CHECK_BOX_CELL_H_
