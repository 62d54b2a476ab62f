// CPeintreZoneRepetee: the painter of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_PAINTER_H_
#define CONTROLS_LOOPER_LOOPER_PAINTER_H_

#include <windows.h>

#include <stdint.h>

#include <utility>
#include <vector>

#include "controls/table/table/table_painter.h"
#include "draw/effects/off_screen_buffers.h"

class CChampZoneRepetee;

// Paints a looper's rows. Each row shown is composed off screen: its background (its own colour, else what lies
// under the looper; the selected or hovered row's background and frames), then the template controls given that
// row's values and laid out for its extent, then its separators; the image is copied once to the window, so that
// nothing flickers. Only the rows in the visible area are read, so a page costs the same anywhere in the looper.
// A last line cut by the client area, and the empty rows after the last row, are drawn only when the style asks
// for them (its blank-rows word). The live row is the support window's: its controls paint themselves over it.
//
// A pass that gave the template controls other rows' values gives them the caret row's again, with the focus and
// an edit's selection as they were; a pass that did not leaves them alone, so that the paint of the support window's
// background (which asks the looper for what lies under it) invalidates nothing and ends.
class CPeintreZoneRepetee : public CPeintreTable {
 public:
  explicit CPeintreZoneRepetee(CChampZoneRepetee* pclZone);

  CChampZoneRepetee* pclGetZoneRepetee() const;
  void DessineContenu(CContexteDessin& contexte) override;
  // The focus is drawn around the caret row where the looper lays it out (around the whole control with no caret
  // row), and not at all while the row is typed into: its live controls show it.
  void DessineFocus(CContexteDessin& contexte) override;
  // What a pixel scroll of the rows may copy and must draw again: the looper's own; nothing can be reused without it.
  void RectanglesDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide) override;
  // One row at its rectangle in the looper's client area; the blank rows -1 (odd) and -2 (even) have only their
  // style's background and separators.
  void DessineRepetition(CContexteDessin& contexte, int64_t nLigne, const RECT& rect);
  // A row drawn with its own extent, its corner at (x, y).
  void DessineNumeroLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y);
  // The row line along the bottom of a row of width w and extent h (its right edge in the transposed layout), and,
  // with several rows a line, the column line between them; whether each shows and its colour are the style's.
  void DessineSeparateurs(CContexteDessin& contexte, int32_t w, int32_t h);
  // Several rows a line.
  bool bMosaique() const;

 private:
  // A paint that arrives while a pass takes note of the focus: the rows of the pass take their own colours and
  // their break bands, without any control.
  void DessineFondsLignes(CContexteDessin& contexte);
  // In a marked window the looper shows its first row live, followed by ghost rows up to index 29 (each laid as the
  // rows are, from the first row's place), which give the look of a filled looper.
  void DessineLignesFantomes(CContexteDessin& contexte, const RECT& premiere, int64_t nPremier,
                             std::vector<RECT>& dessinees);
  void DessineLigneFantome(CContexteDessin& contexte, int64_t nIndice, const RECT& rect);
  // A row in the cell that the layout walk of several repetitions a line under breaks gives it: as it is when it is
  // among the rows in view (nVisibles from nPremiere), a ghost in a marked window, else an odd or even blank row.
  void DessineLignePosee(CContexteDessin& contexte, int64_t nLigne, const RECT& rect, int64_t nPremiere,
                         int64_t nVisibles);
  // The control's background over the rectangle: its colour, else what lies under it.
  void RemplitFond(CContexteDessin& contexte, const RECT& rect);
  // The anchored template controls follow the extent of a row of its own size.
  void AncreModeles(int64_t nLigne);

  // Whether a template control drawn at its place in the row at the rectangle reaches what the target shows.
  bool bModeleVisible(CContexteDessin& contexte, const RECT& rect, CChamp& champ);
  // The image a row is composed in: the pass's one, made for its largest row, else one of the row's own.
  CDCMemoire* pclImageLigne(CContexteDessin& contexte, int32_t w, int32_t h, CDCMemoire& propre);

  int32_t m_bPeintureEnCours = 0;
  int32_t m_bPreparationEnCours = 0;  // the pass takes note of the focus and the edit's selection
  // The rows of the pass under way (or the last one), each with its rectangle.
  std::vector<std::pair<int64_t, RECT>> m_lignesPasse;
  int32_t m_bModelesCharges = 0;  // this pass gave the template controls another row's values
  int64_t m_nLigneChargee = -1;   // the row whose values the template controls took last in this pass
  // The rows of a pass are composed one after the other in one image, made at the pass's first row for the
  // largest row listed; its size, and whether the row values bind only the controls' values.
  CDCMemoire* m_pclImagePasse = nullptr;
  SIZE m_tailleImagePasse{};
  int32_t m_bValeursSeules = 0;
};

#endif  // CONTROLS_LOOPER_LOOPER_PAINTER_H_
