// CPeintreTableHierarchique: the painter of a hierarchical table.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_

#include "controls/table/table/table_painter.h"
#include "controls/tree/tree_table/tree_table.h"

class IImagePeintre;

// The table's painter, which draws each row's tree part in the tree column before the cell: in the room of its
// level, dotted lines that join the node to its parent and its siblings (one column of segments per level), the
// expand mark of a node that has children (or a branch still to be filled), the table's tree image in its collapsed
// or expanded state, and the node's picture in its own width (the tree image's node states when it has none).
class CPeintreTableHierarchique : public CPeintreTable {
 public:
  explicit CPeintreTableHierarchique(CChampTableHierarchique* pclArbre);

  CChampTableHierarchique* pclGetArbre() const;
  bool bDessinePartieArbre(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, RECT& rect,
                           CStyleTexte* pclStyle, CCelluleTable* pclCellules, int32_t& nLargeurUtilisee,
                           std::wstring& sLibelle, bool& bCase) override;
  // The expand mark centred on its box (the caller's coordinates), from the table's tree image.
  void DessineMarque(CContexteDessin& contexte, const RECT& boite, bool bDeplie);
  // Whether a row shows its mark, its box and whether it shows the expanded state.
  bool bCadreMarque(const RECT& rect, const ox::DispositionNoeud& disposition, const CNoeudTableHierarchique& noeud,
                    int64_t nLigne, RECT& cadre, bool& bDeplie);
  // True when no child row of the node has any height (a filter hid them all).
  bool bAucunFilsAffiche(int64_t nLigne, const CNoeudTableHierarchique& noeud);
  // The lines' colour, and their pen (null for the default colour or none).
  uint32_t nGetCouleurLignes() const;
  static HPEN hCreeCrayonPointille(uint32_t nCouleur);

 private:
  void DessineArbreCellule(CContexteDessin& contexte, const RECT& rect, const ox::DispositionNoeud& disposition,
                           const CNoeudTableHierarchique& noeud, int32_t nMarques, int64_t nLigne);
  void DessineLignesArbre(CContexteDessin& contexte, const RECT& rect, const ox::DispositionNoeud& disposition,
                          const CNoeudTableHierarchique& noeud, int32_t nMarques, int64_t nLigne);
  IImagePeintre* pclChoisitImageNoeud(const CNoeudTableHierarchique& noeud, bool bSeconde, bool& bRepli);
  void DessineImageNoeud(CContexteDessin& contexte, const RECT& rect, const ox::DispositionNoeud& disposition,
                         IImagePeintre* pclImage);
  // A styled-text node image, drawn with the row's style in the picture's box.
  void DessineTexteStyleNoeud(CContexteDessin& contexte, const RECT& rect, const ox::DispositionNoeud& disposition,
                              const wchar_t* pszTexte, int64_t nLigne);
  // A dotted segment from (x, y), down or to the right; point by point on a display of 256 colours or fewer.
  static void Trait(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, bool bVertical, HPEN hCrayon,
                    uint32_t nCouleur);
  static void TraitVertical(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hCrayon,
                            uint32_t nCouleur);
  static void TraitHorizontal(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur, HPEN hCrayon,
                              uint32_t nCouleur);
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_PAINTER_H_
