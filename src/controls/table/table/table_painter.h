// CPeintreTable: the painter of a table, base of the painters of the table family.
#ifndef CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_
#define CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/data/bound_row.h"
#include "controls/list/list/list_painter.h"

class CChampTable;
class CContexteDessin;
class CCadreLibelleEtendu;
class CColonne;
class CStyleTexte;
class CValeur;
struct CCelluleTable;

namespace ox {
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
// the ghost of a column being dragged. Until its own row and title drawing comes, a table's rows are drawn as the
// list box draws them.
class CPeintreTable : public CPeintreListe {
 public:
  explicit CPeintreTable(CChampTable* pclTable);
  ~CPeintreTable() override;

  CChampTable* pclGetTable() const;

  // ---- Table painter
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
  bool bAColonneImagePDF();
  // ---- Drawing table rows and cells
  void DessineLigneTotaux(int64_t nLigne, ox::RowRecord* pclEnregistrement, const CValeur& valeur,
                          CContexteDessin& contexte, RECT& rect);
  void RemplitFond(CContexteDessin& contexte, int32_t nLongueur, int32_t x, int32_t y, int32_t nHauteur);
  void DessineLigneDepuis(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, uint32_t nDrapeaux,
                          int32_t nPremierePosition);
  void DessineCellule(CContexteDessin& contexte, int64_t nLigne, int32_t nPosition, CCelluleTable* pclCellules,
                      int32_t& x, int32_t& y, int32_t nHauteur, bool bSelectionnee, bool bSaisieRefusee,
                      bool bLigneInactive, bool bSurvolee, RECT& rcFige);
  void DessineContenuCellule(CContexteDessin& contexte, RECT& rect, CCelluleTable* pclCellules, int64_t nLigne,
                             int32_t nColonne, bool bSelectionnee, bool bSurvolee, bool bHabillee, bool bInactive,
                             bool bCourante);
  void RemplitCellule(CContexteDessin& contexte, RECT& rect, int64_t nLigne, int32_t nColonne,
                      CCelluleTable* pclCellules, bool bSelectionnee, bool bHabillee);
  bool bFondCelluleSpecial(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules,
                           RECT& rect);
  bool bCadreImageActif(bool bSelectionnee, bool bSurvolee);
  void DessineFondsCellules(CContexteDessin& contexte, RECT& rect, int64_t nLigne, int32_t nPremierePosition);
  void DessineFondsFusion();
  bool bDessineCadreSelection(int64_t nLigne, CContexteDessin& contexte, RECT& rect);
  bool bDessineCadreSurvol();
  void DessineCadresLigne();
  void DessineCadreImageLigne();
  void DessineFondLigne(int64_t nLigne, CContexteDessin& contexte);
  void DessineCaseBandeau(CContexteDessin& contexte, RECT& rect, bool bEnfonce, bool bFleche);
  void DessineFlecheBandeau(CContexteDessin& contexte, int32_t x, int32_t y);
  void DessineBoutonDetail(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, RECT& rect, int32_t& nLargeur);
  void DessineImageVectorielle(CContexteDessin& contexte, int32_t nImage, int32_t nEtatImage, RECT& rect, bool bEnroule,
                               int64_t nLigne);
  void DessineModeleCellule(CContexteDessin& contexte, RECT& rect, CCelluleTable* pclCellules, int32_t nColonne);
  HPEN hCreeStyloColonnes(int32_t nGenreStylo);
  void DessineSeparateurCellule(CContexteDessin& contexte, RECT& rect);
  void DessineLigneHorizontale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, bool bForce);
  void DessineLigneVerticale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur);
  void DessineTraitHorizontal(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hStylo);
  void DessineTraitVertical(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hStylo);
  void DessineCelluleTotal();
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
  void DessineBoutonMenu(CContexteDessin& contexte);
  void RemplitColonneDeplacee(CContexteDessin& contexte, RECT& rect, bool bTitre);
  // ---- Drawing the break zones of table rows
  bool bDessineEntetesFixes(CContexteDessin& contexte, RECT& rect);
  void DessineZonesSansControles(CContexteDessin& contexte, int64_t nLigne);
  void DessineZonesFantomes(int64_t nLigne);
  int32_t nDessineEnteteFixe(CContexteDessin& contexte);
  void DessineZonesLigne(int64_t nLigne);
  void DessineZoneLigne(int64_t nLigne);
  void DessineContenuZone(CContexteDessin& contexte, int32_t nNiveau, bool bEntete, int64_t nLigne);
  void DessineZoneFantome(int64_t nLigne);

 protected:
  int32_t m_bEnPeinture = 0;              // set while the content pass runs: a nested pass does nothing
  int32_t m_bZonesDirectes = 0;           // break zones drawn straight into the target, without a bitmap
  int32_t m_nColonnePlanningConnue = -1;  // -1 not known yet, 0 no, 1 a visible column holds a progress planning
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_PAINTER_H_
