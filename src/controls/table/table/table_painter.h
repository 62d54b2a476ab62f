// CPeintreTable: the painter of a table, base of the painters of the table family.
#ifndef CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_
#define CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_

#include <windows.h>

#include <stdint.h>

#include <string>

#include "controls/base/data/bound_row.h"
#include "controls/list/list/list_painter.h"
#include "draw/elements/table_element.h"

class CChampTable;
class CContexteDessin;
class CCadreLibelleEtendu;
class CColonne;
class CStyleTexte;
class CValeur;
struct CCelluleTable;

namespace ox {
// The blank rows that fill the area below the last row: an odd and an even one, which have no cells.
inline constexpr int64_t kTableBlankOddRow = -1;
inline constexpr int64_t kTableBlankEvenRow = -2;
// Flags of a drawing context that the table's painter reads: detached drawing without grid lines (the list's),
// child controls drawn into the image, and the pull window's own drawing.
inline constexpr uint32_t kTableDrawNoGrid = kListDrawDetached;
inline constexpr uint32_t kTableDrawChildren = 0x10;
inline constexpr uint32_t kTableDrawPullWindow = 0x40;
// The background kind of a column style whose gradient covers the whole column, drawn before the rows.
inline constexpr int32_t kTableBackgroundWholeColumn = 301;

// What the table's painter reads of the table's style element, whose record names most of its words by place
// only: the grid (layout words 1 to 3 and colours 1 and 2), the blank rows (layout word 5), the row selector band
// (word A, word B and colour 4, frame 5), and the selection, hover and row-image frames (frames 2, 3 and 4).
inline bool bGrilleHorizontale(const CElementStyleTable& style) { return style.motsDisposition[0] != 0; }
// The pixel below every row's own height that its grid line takes: 1 when the style draws lines between the rows.
inline int32_t nPixelGrilleHorizontale(const CElementStyleTable* pclStyle) {
  return pclStyle && bGrilleHorizontale(*pclStyle) ? 1 : 0;
}
inline bool bGrillePointillee(const CElementStyleTable& style) { return style.motsDisposition[1] != 0; }
inline uint32_t nCouleurGrilleHorizontale(const CElementStyleTable& style) { return style.nCouleur1; }
inline bool bGrilleVerticale(const CElementStyleTable& style) { return style.motsDisposition[2] != 0; }
inline uint32_t nCouleurGrilleVerticale(const CElementStyleTable& style) { return style.nCouleur2; }
inline bool bRemplitLignesVides(const CElementStyleTable& style) { return style.motsDisposition[4] != 0; }
inline bool bBandeauAffiche(const CElementStyleTable& style) { return style.nMotA != 0; }
inline int32_t nLargeurBandeau96(const CElementStyleTable& style) { return style.nMotB; }
inline uint32_t nCouleurFlecheBandeau(const CElementStyleTable& style) { return style.nCouleur4; }
inline CCadre& cadreBandeau(CElementStyleTable& style) { return style.cadre5; }
inline CCadre& cadreSelection(CElementStyleTable& style) { return style.cadre2; }
inline CCadre& cadreSurvol(CElementStyleTable& style) { return style.cadre3; }
// The hover frame's kind that turns hover tracking off.
inline constexpr int32_t kCadreSansSurvol = 1;
inline CCadre& cadreImageLigne(CElementStyleTable& style) { return style.cadre4; }
// The row style, the odd-row style and the selected-row style of a table.
inline CStyleTexte& styleLigne(CElementStyleTable& style) { return style.styleEntete; }
inline CStyleTexte& styleLigneImpaire(CElementStyleTable& style) { return style.styleEntete2; }
inline CStyleTexte& styleLigneSelectionnee(CElementStyleTable& style) { return style.ligne.styleSecond; }
// A title to draw: its column and index, its caption, its kind (1 a column title, 2 a group title) and its line.
struct TitreColonne {
  CColonne* pclColonne = nullptr;
  int32_t nColonne = -1;
  const wchar_t* pszLibelle = nullptr;
  int32_t nGenre = 1;
  int32_t nLigne = 0;
};
inline constexpr int32_t kTitleKindColumn = 1;
inline constexpr int32_t kTitleKindGroup = 2;
}  // namespace ox

// Draws a table: its frame, its column header band and titles, then its rows cell by cell in display order, the
// special rows of the totals, the break zones, the blank rows that continue the stripes below the last row, and
// the ghost of a column being dragged. Nothing of the rows above the first one shown is read: a page costs the
// same wherever it is.
class CPeintreTable : public CPeintreListe {
 public:
  explicit CPeintreTable(CChampTable* pclTable);
  ~CPeintreTable() override;

  CChampTable* pclGetTable() const;
  // The table's background colour: its style's, white in a combo box's drop-down list without one.
  uint32_t nGetCouleurFond() const;
  // The rows are strips side by side (never in a combo box's drop-down list).
  bool bTransposee() const;

  // ---- Table painter
  void Dessine(CContexteDessin& contexte) override;
  void DessineContenu(CContexteDessin& contexte) override;
  void Redessine(Property nRaison, uint32_t nDrapeaux, intptr_t nArgument) override;
  // While the content pass runs, the table's property changes wait for the next one.
  bool bOccupe() const { return m_bEnPeinture != 0; }
  // The focus rectangle is the table's, around the caret row's cells (none without a caret row), never the list's
  // on its first row.
  void DessineFocus(CContexteDessin& contexte) override;
  // True when the drawing must go through a clip region: a progress-planning column, a PDF shown in the top row,
  // or a frame that uses a region.
  bool bCadreParRegion() override;
  // The style's blank-row filling of the empty area below the last row.
  virtual bool bRemplitZoneVide();
  // The rows from the top row shown, then the empty area (hides the list's own rows pass).
  void DessineLignes(CContexteDessin& contexte);
  void DessineLignesTransposees(CContexteDessin& contexte);
  void DessineZoneVide(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees);
  void DessineZoneVideTransposee(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees);
  void DessineZoneTirer(CContexteDessin& contexte);
  void DessineTotaux(CContexteDessin& contexte, RECT& rect);
  void DessineFondsColonnes(CContexteDessin& contexte);
  void PrepareEditeurs();
  int32_t nExclutColonnesPlanning(CContexteDessin& contexte);
  void DessineColonnesPlanning(CContexteDessin& contexte);
  bool bAColonnePlanning();
  // After the table's columns changed: what the painter knows of them is found again at the next drawing.
  void OublieColonnes() { m_nColonnePlanningConnue = -1; }
  bool bAColonneImagePDF();
  // ---- Drawing table rows and cells
  // One row at (x, y); `bMesure` is the list's measuring call, which a table does not make.
  void DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) override;
  // The tree part of a cell, drawn by the tree tables, which give the width it took, the row's caption for a check
  // box beside it and whether the row shows its box; the table draws none.
  virtual bool bDessinePartieArbre(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, RECT& rect,
                                   CStyleTexte* pclStyle, CCelluleTable* pclCellules, int32_t& nLargeurUtilisee,
                                   std::wstring& sLibelle, bool& bCase);
  // One total row of the totals area, the special row of that kind, in its rectangle, each column's total with its
  // mask of totals (`CTotauxTable::GetMasque`, one per column).
  void DessineLigneTotaux(int32_t nGenre, CContexteDessin& contexte, RECT& rect, const std::vector<CChaine>& masques);
  // The caption of a total row, left of the first column that shows a total: it stops where the first column that
  // shows any kind of total begins, or shares the first column's cell beside its total.
  void DessineLibelleTotal(int32_t nGenre, CContexteDessin& contexte, const RECT& rect);
  void RemplitFond(CContexteDessin& contexte, int32_t nLongueur, int32_t x, int32_t y, int32_t nHauteur);
  void DessineLigneDepuis(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, uint32_t nDrapeaux,
                          int32_t nPremierePosition);
  void DessineCellule(CContexteDessin& contexte, int64_t nLigne, int32_t nPosition, CCelluleTable* pclCellules,
                      int32_t& x, int32_t& y, int32_t nHauteur, bool bSelectionnee, bool bSaisieRefusee,
                      bool bLigneInactive, bool bSurvolee, bool& bClipFige);
  void DessineContenuCellule(CContexteDessin& contexte, RECT& rect, CCelluleTable* pclCellules, int64_t nLigne,
                             int32_t nColonne, bool bSelectionnee, bool bSurvolee, bool bHabillee, bool bInactive,
                             bool bCourante);
  void RemplitCellule(CContexteDessin& contexte, RECT& rect, int64_t nLigne, int32_t nColonne,
                      CCelluleTable* pclCellules, bool bSelectionnee, bool bHabillee);
  bool bFondCelluleSpecial(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules,
                           RECT& rect);
  bool bCadreImageActif(bool bSelectionnee, bool bSurvolee);
  // Whether the cell being edited in place shows a control of another kind than an edit or a combo box (a check
  // box, a slider...): such an editor does not cover the cell, which keeps its background and its selection.
  bool bEditeurAutreGenre();
  void DessineFondsCellules(CContexteDessin& contexte, RECT& rect, int64_t nLigne, int32_t nPremierePosition);
  void DessineFondsFusion(CContexteDessin& contexte, RECT& rect, int64_t nLigne, CCadre& cadre);
  bool bDessineCadreSelection(int64_t nLigne, CContexteDessin& contexte, RECT& rect);
  bool bDessineCadreSurvol(int64_t nLigne, CContexteDessin& contexte, RECT& rect);
  // Whether the caret row is edited in place so that its frames give way to the editor.
  bool bSansCadresEnSaisie(int64_t nLigne);
  // The selection and hover frames of a row; `nDetail` is the height of its expanded detail below `rect`, which the
  // frames of a caret row edited in place take in.
  void DessineCadresLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect, bool bSelectionnee, bool bSurvolee,
                          bool bCellulesSelectionnees, int32_t nDetail = 0);
  void DessineCadreImageLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect);
  void DessineFondLigne(int64_t nLigne, CContexteDessin& contexte);
  void DessineCaseBandeau(CContexteDessin& contexte, RECT& rect, bool bEnfonce, bool bFleche);
  void DessineFlecheBandeau(CContexteDessin& contexte, int32_t x, int32_t y);
  void DessineBoutonDetail(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, RECT& rect, int32_t& nLargeur);
  void DessineImageVectorielle(CContexteDessin& contexte, int32_t nImage, int32_t nEtatImage, RECT& rect, bool bEnroule,
                               int64_t nLigne);
  void DessineModeleCellule(CContexteDessin& contexte, RECT& rect, CCelluleTable* pclCellules, int32_t nColonne);
  // The pen of the vertical lines, owned by the caller; null when they are off or have no colour.
  HPEN hCreeStyloColonnes();
  void DessineSeparateurCellule(CContexteDessin& contexte, RECT& rect);
  void DessineLigneHorizontale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, bool bForce);
  void DessineLigneVerticale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur);
  void DessineTraitHorizontal(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hStylo);
  void DessineTraitVertical(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hStylo);
  // A column's total of a kind in its cell, in the cell's style (inactive when the control refuses input).
  void DessineCelluleTotal(CContexteDessin& contexte, RECT& rect, int32_t nGenre, int32_t nColonne,
                           const CValeur& valeur, const CChaine& sMasque, CStyleTexte& style);
  // ---- Drawing table column titles (table_titles.cpp)
  // The titles of every column (-1) or of one, into a context whose origin is the control's outer corner.
  virtual void DessineTitres(CContexteDessin& contexte, int32_t nColonne);
  void DessineColonneDeplacee(CContexteDessin& contexte);
  void DessineTitresColonnes(CContexteDessin& contexte, int32_t nColonne);
  void DessineTitresDisposes(CContexteDessin& contexte);
  // One title cell, with the cell's own caption frame (null for none) laid over the title frame.
  void DessineTitreColonne(CContexteDessin& contexte, RECT& rect, const ox::TitreColonne& titre,
                           CCadreLibelleEtendu* pclCadrePropre, int32_t nPosition);
  void DessineFinTitres(CContexteDessin& contexte, int32_t x);
  void DessineFinTitresTransposee(CContexteDessin& contexte, int32_t y);
  // The space after the last title, upright or transposed.
  void RemplitFinTitres(CContexteDessin& contexte, const RECT& reste, bool bTransposee);
  void DessineBoutonMenu(CContexteDessin& contexte);
  void RemplitColonneDeplacee(CContexteDessin& contexte, RECT& rect, bool bTitre);
  // ---- Drawing the break zones of table rows (table_breaks_painter.cpp)
  // The zones of one row: its headers from y down and its footers at the bottom; y ends below the headers and the
  // height is what is left for the cells.
  void DessineZonesLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t& y, int32_t& nHauteur);
  // One zone part (flag bit 0 the header, bit 1 without the zone's controls).
  void DessineZoneLigne(int64_t nLigne, int32_t nNiveau, uint32_t nDrapeaux, CContexteDessin& contexte, int32_t x,
                        int32_t y, int32_t nLargeur);
  // The collapse box of a header part.
  void DessineContenuZone(CContexteDessin& contexte, int32_t nNiveau, const RECT& zone, int64_t nLigne);
  // The pinned headers at the top of the rows, kept out of the clip for the rows drawn after them: the saved
  // context number to restore, 0 when nothing was excluded.
  int32_t nDessineEnteteFixe(CContexteDessin& contexte);
  bool bDessineEntetesFixes(CContexteDessin& contexte, RECT& rect);

 protected:
  // A skinned frame over a row: its picture for the row's state, then the cells' backgrounds when it is
  // transparent, then the frame.
  bool bDessineCadreLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect, CCadre& cadre);
  // The empty area from a position along the rows' axis: blank rows that go on with the stripes, else the table's
  // background.
  void DessineZoneVideAxe(CContexteDessin& contexte, int32_t nPosition, int32_t nLignesDessinees, bool bTransposee);
  // Some cell of the row is covered by a cell merged down from the row above.
  bool bLigneCouverteHaut(int64_t nLigne);

  int32_t m_bEnPeinture = 0;              // set while the content pass runs: a nested pass does nothing
  int32_t m_bZonesDirectes = 0;           // break zones drawn straight into the target, without a bitmap
  int32_t m_nColonnePlanningConnue = -1;  // -1 not known yet, 0 no, 1 a visible column holds a progress planning
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_
