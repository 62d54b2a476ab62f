// CChampTableHierarchique: the hierarchical table, control type 35: a table whose rows are the nodes of a tree, and
// the base of the tree view.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_H_

#include <stdint.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "controls/table/table/table.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table_source.h"

class CElementStyleArbreTable;
class CParamImagePartage;
class ITampon;
class CPeintreTableHierarchique;

namespace ox {
inline constexpr int32_t kTreeTableType = ox::nIdType(ox::ControlType::HierarchicalTable);
inline constexpr int32_t kTreeTableKindText = 7374;
// The description block after the table's: the version written, the range read, the version of each field.
inline constexpr uint32_t kTreeTableVersion = 5;
inline constexpr uint32_t kTreeTableVersionHighest = 100;
inline constexpr uint32_t kTreeTableVersionColumn = 1;
inline constexpr uint32_t kTreeTableVersionHeightScroll = 2;
inline constexpr uint32_t kTreeTableVersionBlockedMembers = 3;
inline constexpr uint32_t kTreeTableVersionTexts = 4;
inline constexpr uint32_t kTreeTableVersionIndent = 5;
// The built-in indentation of a level and the width of the top level's marks, at 96 dpi; the margin before the
// tree part of a row.
inline constexpr int32_t kTreeIndentBuiltIn = 16;
inline constexpr int32_t kTreeTopLevelMarks = 16;
inline constexpr int32_t kTreeMargin = 4;
// What the top-level-marks operation answers: none, marks, marks and the image span (the tree view).
inline constexpr int32_t kTreeTopMarksNone = 0;
inline constexpr int32_t kTreeTopMarksShown = 1;
inline constexpr int32_t kTreeTopMarksAndImages = 2;
// The tree-line option: lines and marks drawn, neither drawn; the lines' colour at first (the 3D shadow's grey).
inline constexpr int32_t kTreeLinesShown = 0;
inline constexpr int32_t kTreeLinesNone = 1;
inline constexpr uint32_t kTreeLinesColour = 0xF3000000;
// The kinds and states of a node that the language functions read; -1 without a node.
inline constexpr int32_t kTreeNodeWithChildren = 13;
inline constexpr int32_t kTreeNodeLeaf = 14;
inline constexpr int32_t kTreeNodeExpanded = 1;
inline constexpr int32_t kTreeNodeCollapsed = 2;
// The parent row of `nChercheFilsTexte` and `nChercheValeurArbre` that restricts nothing: -2 in the low word, -1
// in the high word.
inline constexpr int64_t kTreeAnyParent = static_cast<int64_t>(0xFFFFFFFFFFFFFFFEull);
// `nChercheValeurArbre` flags: no parent restriction, skip collapsed branches, combo box texts, translated texts,
// ignored; the rest is the mode (0 prefix, 1 whole text, 2 ordered, 4 prefix with the other compare flags).
inline constexpr uint32_t kTreeSearchAnyParent = 0x400;
inline constexpr uint32_t kTreeSearchShownOnly = 0x800;
inline constexpr uint32_t kTreeSearchComboText = 0x200;
inline constexpr uint32_t kTreeSearchTranslated = 0x8;
inline constexpr uint32_t kTreeSearchIgnored = 0x2000;
inline constexpr uint32_t kTreeSearchPrefix = 0;
inline constexpr uint32_t kTreeSearchWhole = 1;
inline constexpr uint32_t kTreeSearchOrdered = 2;
inline constexpr uint32_t kTreeSearchPrefixPlain = 4;
// `nPositionTrieeFils`: an empty range answers its first row; the row equal to the key is answered.
inline constexpr uint32_t kTreeSortedEmptyRow = 0x4000;
inline constexpr uint32_t kTreeSortedExactRow = 0x8000;
// The keyboard's search in the tree column: no parent restriction, shown rows only, translated texts, prefix.
inline constexpr uint32_t kTreeSearchKeyboard = 0xC08;
// The sort option that keeps a sort of the whole tree to its top-level nodes.
inline constexpr uint32_t kTreeSortTopLevelOnly = 0x8;
// The insertion mode of a child added from a text.
inline constexpr uint32_t kTreeAddChildMode = 5;
// The state of the context menu's item that expands or collapses everything: to collapse, to expand, none.
inline constexpr int32_t kTreeMenuStateExpand = 1;
inline constexpr int32_t kTreeMenuStateCollapse = 2;
inline constexpr int32_t kTreeMenuStateNone = 4;
// The procedure value of an expansion procedure.
inline constexpr uint16_t kTreeProcedureType = 0x8D;
// The image name that draws no image, and the loading options of a node's image.
inline constexpr wchar_t kTreeNoImage[] = L"NULL";
inline constexpr intptr_t kTreeImageOptions = 0x10000;
inline constexpr intptr_t kTreeImageDensity = -1;
// The row-release mode of a node freed with its whole branch: the caller counts the ancestors again.
inline constexpr int32_t kTreeFreeInBranch = 2;

// While a filter's rows are made again: the nodes back in the rows, and the place of each stored row.
struct ReconstructionFiltreArbre {
  std::unordered_set<const CNoeudTableHierarchique*> places;
  std::unordered_map<const CNoeudTableHierarchique*, int32_t> indices;
};
}  // namespace ox

namespace ox {
// The horizontal layout of a row's tree part, in pixels at the control's DPI: its level, the offset of its mark
// box from the column's edge, the mark box's width, the node's own width (its image span), and whether the parent's
// own width is 0. A row without a node has level -1 and zero widths.
struct DispositionNoeud {
  int32_t nNiveau = -1;
  int32_t nDecalage = 0;
  int32_t nLargeurMarque = 0;
  int32_t nLargeurPropre = 0;
  bool bParentSansLargeur = false;
  // The whole tree part: the margin, the offset, the mark box and the own width.
  int32_t nZoneArbre(int32_t nMarge) const {
    return nNiveau < 0 ? 0 : nMarge + nDecalage + nLargeurMarque + nLargeurPropre;
  }
};
}  // namespace ox

// The hierarchical table: the table's memory rows, each of whose data words is the row's node
// (`CNoeudTableHierarchique`), which holds the row's cells. The rows are in pre-order, so a branch is always one block
// of rows; collapsing hides rows (height 0) and never removes them. The tree is drawn in the tree column: an
// indentation per level, the expand mark, the image span, then the cell.
class CChampTableHierarchique : public CChampTable {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampTableHierarchique();
  ~CChampTableHierarchique() override;

  // ---- The object (tree_table.cpp)
  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return m_bConversionTable ? ox::kTableType : ox::kTreeTableType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeTableKindText; }
  // The events of the class: the table's first ones and the branch about to change.
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrCreeStyle() override;
  CElementStyleArbreTable* pclGetStyleArbre() const;
  CVueChamp* pclCreeVue() override;
  void* OXTHISCALL pclCreeInterface() override;
  // The style part only of a control's description (its bytes after their first word), read as a table's while a
  // table style element stands in; false when the bytes are no description.
  bool bAppliqueStyleDescription(const void* pDonnees, uint32_t nOctets);
  // The control as a table's description: type 9 and the table's style element, into the buffer.
  void EcritDescriptionTable(ITampon& sortie);
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The block after the table's description, and its reading (10014 below version 0, 10084 above 100).
  void EcritDescriptionArbre(CFluxMemoire& flux);
  void LitDescriptionArbre(CFluxMemoire& flux);
  // Trees report the content mode of rows read from a source as that of bound rows.
  int32_t nGetModeContenuArbre() const;
  int32_t nGetColonneArbre() const { return m_nColonneArbre; }
  // A valid column index only; anything else leaves the tree column as it is.
  void SetColonneArbre(int32_t nColonne);
  bool bEstColonneArbre(int32_t nColonne) const { return nColonne == m_nColonneArbre; }
  int32_t nGetColonneDesignee() override { return m_nColonneArbre; }
  int32_t nGetDefilementHauteurs() const { return m_bDefilementHauteurs; }
  void SetDefilementHauteurs(int32_t bOption) { m_bDefilementHauteurs = bOption != 0; }
  int32_t nGetIndentationDefaut() const { return m_nIndentationDefaut; }
  void SetIndentationDefaut(int32_t nIndentation);
  // The tree lines of the tree column: `ox::kTreeLinesNone` draws neither the lines nor the expand marks; their
  // colour, the table painter's background colour when it is the default colour or none.
  int32_t nGetOptionLignesArbre() const { return m_nOptionLignesArbre; }
  void SetOptionLignesArbre(int32_t nOption) { m_nOptionLignesArbre = nOption; }
  uint32_t nGetCouleurLignesArbre() const { return m_nCouleurLignesArbre; }
  void SetNouveauxNoeudsReplies(bool b) { m_bNouveauxReplies = b; }
  // The two default node images of the style element, loaded after the description is read and when the style
  // changes; null when a name is empty or does not load.
  // The mark image is loaded with them: the picture the style names for the expand marks, its collapsed and its
  // expanded state side by side; without it (no name, or one that does not load) the marks are the table's.
  void ChargeImagesDefaut();
  // A style copied from another table: from a hierarchical one the three image names too; the images load again.
  void StyleCopie(CChampTable& source) override;
  // A property changed the window's style: the images load again from the style and the rows are drawn again.
  void StyleModifie() override;
  IImagePeintre* pclGetImageDefaut(bool bSeconde) const { return bSeconde ? m_pclImageDefaut2 : m_pclImageDefaut1; }
  // The display parameters of the node images: their mode (homothetic at creation) places a picture in its box.
  CParamImagePartage* pclGetParamImagesNoeuds() const { return m_pclParamImagesNoeuds; }
  // The node images' mode, a mode word of the language's image codes (`nLettreVersModeImage`); the rows are drawn
  // again.
  void SetModeImagesNoeuds(uint32_t nMode);
  ox::ImageSigneTable& ImageMarque() { return m_imageMarque; }
  // A node picture loaded from a file name into the reference, which is released first, made in the picture-creation
  // mode given; null when nothing loads.
  void ChargeImageNoeudFichier(const wchar_t* pszNom, IImagePeintre*& pclImage, uint32_t nChargement = 0);
  // A row node's first or second image: the value it was given, as a text (the empty text without a node). A null
  // value shows no image; an image value's picture is shared; a picture in memory is decoded; a text names a file
  // to load, unless it is a styled text or "NULL", which are drawn in the image's place. A name that loads nothing
  // gives the node the control's default image again. The row is drawn again.
  void GetImageNoeud(int64_t nLigne, bool bSeconde, CValeur& resultat);
  void SetImageNoeud(int64_t nLigne, bool bSeconde, const CValeur& valeur);
  // The node's image of one kind from a value, as SetImageNoeud describes, without the redraw.
  void ChargeImageNoeud(CNoeudTableHierarchique& noeud, bool bSeconde, const CValeur& valeur);
  // A new node's image of one kind: the control's loaded default image, else the style's name when it is a styled
  // text or "NULL"; any other name gives nothing. A styled text widens the indentation as a node's own does, measured
  // once for each default text the nodes take.
  void DonneImageDefaut(CNoeudTableHierarchique& noeud, bool bSeconde);
  // Widens the built-in default indentation to a node's styled-text image.
  void ElargitIndentationTexteStyle(const wchar_t* pszTexte);
  // The child enumeration of the language: the last child index handed out under a parent row.
  int64_t nGetIndiceEnumeration(int64_t nParent) const;
  void SetIndiceEnumeration(int64_t nParent, int64_t nIndice);

  // ---- Rows and nodes (tree_table_rows.cpp)
  // The node of a row: null for a negative row, a row past the memory rows and the special rows; in content mode 1
  // and for the table's own extra rows, the table's row word.
  CNoeudTableHierarchique* pclGetNoeudLigne(int64_t nLigne);
  CCelluleTable* pclGetCellulesLigne(int64_t nLigne) override;
  CCelluleTable* pclCellulesMot(void* pMot) override;
  // The node of a row word: null for a bound tree's rows, whose word is their cells.
  CNoeudTableHierarchique* pclNoeudMot(void* pMot) const;
  void RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules) override;
  // A cell written; a new text in the tree column leads the parent's index of its children there no longer
  // (`ApresTexteNoeudModifie`).
  void SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) override;
  // A node's text changed in its cells: its parent's index of children goes. The tree view forgets its roots too.
  virtual void ApresTexteNoeudModifie(CNoeudTableHierarchique& noeud);
  // A row's cells after a change of columns: a node row's are its node's (`AdapteCellulesNoeud`); a bound tree's
  // rows are plain cells.
  void RedimensionneCellulesLigne(ox::RowRecord& ligne, int32_t nAvant, int32_t nApres, int32_t nColonne = -1,
                                  CCelluleTable* pclNouvelles = nullptr) override;
  // A node's cells resized from nAvant to nApres columns (`RedimensionneCellules`, into the array given when there is
  // one); the change is one of columns even for a null node or one without cells. The tree view forgets its roots.
  virtual void AdapteCellulesNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nAvant, int32_t nApres,
                                   int32_t nColonne = -1, CCelluleTable* pclNouvelles = nullptr);
  void* pclCreeMotLigne(CCelluleTable* pclCellules, int64_t nLigne) override;
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode) override;
  void CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) override;
  // True when every ancestor of the row's node is expanded, or the row has no node.
  bool bLigneVisible(int64_t nLigne);
  // The check-box flag of the row's node; true without a node.
  bool bAfficheCaseLigne(int64_t nLigne);
  void SetIndentationNoeud(int64_t nLigne, int32_t nPixels);
  int32_t nGetIndentationNoeud(int64_t nLigne);
  // ---- The tree's columns (tree_table_column.cpp)
  // Every column but a container column is a tree column, which keeps neither of two cell settings of a table's.
  CColonne* pclCreeColonneParType(const wchar_t* pszNom, int32_t nGenre) override;
  // The tree zone before a row's content, in pixels; for no row (-1) the width of one level.
  int32_t nGetIndentation(int64_t nLigne);
  // Whether the node text of a row is drawn on a background of its own; the hierarchical table never does.
  virtual bool bFondTexteNoeud() { return false; }
  // Reduces a cell rectangle of the tree column to its row's node text; false when the row has no node.
  virtual bool bReduitAuTexteNoeud(int64_t /*nLigne*/, RECT& /*rect*/) { return false; }

  // ---- Row addressing (tree_table_rows.cpp)
  int64_t nGetNbRacines();
  int64_t nGetLigneRacine(int64_t n);
  int64_t nGetLigneFils(int64_t nLigne, int64_t n);
  // -2 for a top-level node, -1 without a node.
  int64_t nGetLigneParent(int64_t nLigne);
  int32_t nGetNiveau(int64_t nLigne);
  int32_t nGetTypeNoeud(int64_t nLigne);
  int32_t nGetEtatNoeud(int64_t nLigne);
  // The row at which a new n-th child of a parent row goes (-1: the top level; n < 0: after the last).
  int64_t nGetPositionFils(int64_t nParent, int64_t n);
  int64_t nGetNbLignesAffichees(int64_t n);
  int64_t nGetLigneAffichee(int64_t k);
  // The next and previous rows in display order: over the rows of collapsed branches.
  int64_t nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) override;
  int64_t nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) override;
  // All links and counts made again from the row order.
  void RelieNoeuds(int64_t nLignes);
  void AvantLigneGardeeFiltre(const ox::RowRecord& ligne) override;
  // A row added while a filter keeps its store: a top-level node's record goes at the end, a child's right after its
  // parent's record (first when the parent is not there).
  void AjouteLigneReserve(int64_t nLigne) override;
  void ApresChangementLignesFiltre() override;

  // ---- Inserting and deleting (tree_table_insertion.cpp)
  int64_t nInsereFils(const CValeur* pValeurs, int64_t nParent, int64_t nPosition, uint32_t nMode);
  int64_t nAjouteFils(const CValeur* pValeurs, int64_t nParent, uint32_t nMode);
  // The text cut at its tabs into one value per column, as the last child of the parent row.
  int64_t nAjouteFilsTexte(int32_t nParent, const wchar_t* pszTexte);
  int64_t SetParentInsertion(int64_t nLigne);
  int64_t SetPositionInsertion(int64_t nPosition);
  // The row with its whole branch; false for the table's own rows and at the first row that cannot go.
  bool bSupprimeBranche(int64_t nLigne, bool bCurseur, int32_t nGenre, CXError* pclErreur);
  bool bSupprimeLigne(int64_t nLigne, int32_t nGenre, CXError* pclErreur) override;
  // After a row's record was deleted, the engine may have changed the records above the caret row: each ancestor of
  // the caret row reads its record again, from its parent up (not in a file linked to itself). The table's deletion
  // has read the caret row's own record again.
  void RelitAscendantsLigneEnCours();
  // After the selected rows moved out by a drag: each selected branch goes whole, never a row without its children.
  void FinDeplacementSource() override;
  // Every row of the branch below a row goes in one move, the row itself stays; nothing for a row without a node,
  // false for bound rows.
  bool bSupprimeDescendantsLigne(int64_t nLigne);
  int64_t nInsereLigne(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions) override;
  // A plain row goes between top-level branches only (10302 inside a branch).
  int64_t nInsereLigneArbre(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions, CXError* pclErreur);

  // ---- Branches in a new order (tree_table_branches.cpp)
  // The order of two rows: below 0 when the first goes before the second.
  using ComparaisonLignes = std::function<int(int64_t, int64_t)>;
  // Sorts the children of a row (-1: the top level) with their branches, equal ones keeping their order; the
  // caret row and the selected rows follow their nodes. False for a row without a node and for bound rows.
  bool bTrieEnfants(int64_t nParent, const ComparaisonLignes& compare);
  // The table's sort on its keys, made the tree's: the children of the start row sorted among themselves, each node
  // keeping its branch; for the whole tree (-1) every level, or the top level alone with
  // `ox::kTreeSortTopLevelOnly`. The rows that a filter hides are sorted too.
  void Trie(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions,
            int64_t nPorte) override;
  // A sort record's keys over the whole tree again, its memory left as it is; the record is freed.
  void RetrieEtLibere(ox::CTriTable* pclTri) override;
  // In order when each top-level row is in order with the one before; the branches are not compared.
  bool bLignesTriees(int32_t nColonne) override;
  // Moves a row's branch to be the first child of the target row (`bEnFils`) or its next sibling, or the first
  // top-level branch for the target -1; the node's new row, or -1 after error 10647 (a row without a node), 10130
  // (the target lies in the branch) or 10016 (`bNiveauxEnFichiers`: the branch would change its level) in the error
  // record.
  int64_t nDeplaceBranche(int64_t nSource, int64_t nCible, bool bEnFils, CXError* pclErreur);
  // Moves a row's branch under a new parent row, as its first child or its last, or to the end of the top level for
  // the parent -1 (10647, 10130, 10016 as above); the node's new row or -1.
  int64_t nDeplaceNoeud(int64_t nLigne, int64_t nParent, bool bPremier, CXError* pclErreur);
  // Swaps two branches, neither inside the other (10647, 10130, 10016 as for the move).
  bool bEchangeBranches(int64_t nLigne1, int64_t nLigne2, CXError* pclErreur);
  // Whether the rows hold records of a data file per level, each level's records in its own level's file: a row's
  // record is written, read again and deleted in the file of the level where the row stands, so a branch that
  // changed its level would reach another file's records through its saved positions. A recursive source has one
  // file at every level.
  bool bNiveauxEnFichiers();
  // After branches were sorted, moved or swapped: nothing here; the tree view forgets its roots.
  virtual void ApresDeplacementBranches() {}

  // ---- Paths and searches (tree_table_paths.cpp)
  // The row at the end of a path of texts separated by tabs, from the children of a parent row (-1: top level).
  int64_t nChercheChemin(int64_t nParent, const wchar_t* pszChemin, bool bLibelle);
  int64_t nChercheFilsTexte(const wchar_t* pszTexte, int32_t nLongueur, int32_t nColonne, int64_t nDebut,
                            int64_t nParent, bool bLibelle);
  int64_t nChercheValeurArbre(const CValeur& valeur, int32_t nColonne, uint32_t nDrapeaux, int64_t nDebut,
                              int64_t nParent);
  // The table's search, among the top-level rows: `nChercheValeurArbre` under the top level, the options taken as
  // its flags.
  int64_t nCherche(const CValeur& valeur, int32_t nColonne, uint32_t nOptions, int64_t nDepuis,
                   CXError* pclErreur) override;
  // The sorted place of key values among the siblings from a first row to an end row (the table's kept sort keys,
  // else the tree column ascending): with `kTreeSortedExactRow` the row that equals them or -1, else the number of
  // siblings before them; an empty range answers the first row with `kTreeSortedEmptyRow`, else -1.
  int64_t nPositionTrieeFils(const CValeur* pValeurs, uint32_t nDrapeaux, int64_t nPremiere, int64_t nFin);
  // The same with sort keys of the caller's; an empty range answers its first row with `kTreeSortedEmptyRow`.
  int64_t nPositionTrieeFilsCles(const ox::CleTriTable* pclCles, int32_t nCles, const CValeur* pValeurs,
                                 uint32_t nDrapeaux, int64_t nPremiere, int64_t nFin);
  // A row among the descendants of a node (-1: the whole tree) whose cells in the keys' columns hold the values (one
  // per key, in the keys' order): with `ox::kTreeSortedEmptyRow` or `ox::kTreeSortedExactRow` the sorted place among
  // the node's children as `nPositionTrieeFilsCles` answers it, the keys' columns and directions as the order;
  // else the first row whose every cell matches, by its whole text with mode 1, by its start otherwise. -1 when
  // none, for a row without node or a key without column.
  int64_t nChercheMulticolonne(const ox::CleTriTable* pclCles, int32_t nCles, const CValeur* pValeurs,
                               uint32_t nDrapeaux, int64_t nNoeud);
  // The text of a row for the searches: its node's caption, or the displayed text of its cell.
  std::wstring sTexteLigne(int64_t nLigne, int32_t nColonne, bool bLibelle);
  // The list's type-ahead: the first row from the start (or after the current row, then again from row 0) whose
  // tree-column text starts with the text, the rows of collapsed branches passed over; the row found is selected
  // and shown unless `kSearchNoSelect`.
  int64_t nChercheDebutTexte(const wchar_t* pszTexte, int64_t nDepuis, uint32_t nOptions) override;
  // A row's displayed text is its tree column's, as the cell shows it: what the type-ahead matches and keeps.
  using CChampListe::GetTexteAfficheLigne;
  void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte, uint32_t nMode, bool* pbSequences) override;
  CNoeudTableHierarchique::LecteurTexte LecteurTexte();

  // ---- Rows from a multi-level data source, branch walk, search among children (tree_table_source.cpp)
  CInterfaceSourceNoeuds& InterfaceSource() { return m_interfaceSource; }
  // The source name's levels and fields (see `CInterfaceSourceNoeuds`).
  bool bSourceRecursive() const;
  int32_t nGetNbSeparateursNiveaux() const;
  bool bGetChampsNiveau(int32_t nNiveau, CChaine* psChamp0, CChaine* psChamp1, CChaine* psChamp2, CChaine* psChamp3,
                        CChaine* psChamp4) const;
  void SignaleErreurSourceNoeuds(CXError& erreur);
  // A record's row under a parent row: after the parent's branch with the place-under-parent option, else at the
  // end; the insertion parent stays the parent row afterwards.
  int64_t nAjouteLigneSource(int64_t nParent, const CValeur* pValeurs, intptr_t nArgument1, intptr_t nArgument2);
  bool bGetPlaceSousParent() const { return m_bPlaceSousParent != 0; }
  void SetPlaceSousParent(bool b) { m_bPlaceSousParent = b ? 1 : 0; }
  const CChaine& sGetSourceNiveau0() const { return m_sSourceNiveau0; }
  const CChaine& sGetSourceNiveau() const { return m_sSourceNiveaux; }
  void SetSourceNiveau(const wchar_t* pszSource) { m_sSourceNiveaux.Affecte(pszSource); }
  const CChaine& sGetTexteLiaison() const { return m_sTexteLiaison; }
  const wchar_t* pszGetTexteLiaison() override { return m_sTexteLiaison.pszOuVide(); }
  void SetTexteLiaison(const wchar_t* pszTexte) { m_sTexteLiaison.Affecte(pszTexte); }
  // The tree column bound to the item of the row's level (fields 0 and 2 of the level of the row's depth) reads the
  // row's record: whether it read it (true without a tree column); false, the column unbound, when the level shows
  // no item. A variable's level is kept as the current level's source.
  bool LieColonneArbreNiveau(int64_t nLigne, const CValeur& valeur, int32_t nOption) override;
  // The same binding without the read: false when the level shows no item; the column, null without a tree column.
  bool bLieColonneArbreLigne(int64_t nLigne, CColonne*& pclColonne);
  // The binding names the file and shown item of the row's level (level 0 for row -1 and in a recursive source), as
  // its walk over the levels does: what it deletes or reads again for the row then lies in that level's file. Its
  // walks leave it on level 0.
  void NommeNiveauLiaison(int64_t nLigne);
  // A row written back goes into the record of its own level: the binding and the tree column stand on the row's
  // level while its cells are copied, and the binding goes back to level 0.
  bool CopieLigneVersEnregistrement(CContexteQF* pclContexte, int64_t nLigne) override;
  // The tree column's link for a level: "File.Item" from the level's file (or `pszSource`, the variable that the
  // binding walks) and its shown item (field 2), whose "Other:Item" form names another file's item; empty when the
  // level shows none.
  CChaine sLienColonneNiveau(int32_t nNiveau, const wchar_t* pszSource) const;
  // The tree column takes a link ("" for none), which it keeps as it stands when it has it already; the column, null
  // without one.
  CColonne* pclLieColonneArbre(const CChaine& sLien);
  // Field 0 of the row's level for a row below the top level of a source that is not recursive, else the level-0
  // source; empty without a source name.
  const wchar_t* pszGetSourceLigne(int64_t nLigne) override;
  // The table's new source name, then field 0 of its level 0 kept as the level-0 source.
  void ChangeSource(const wchar_t* pszSource) override;
  // Field 0 of each level of a source name, level 0 first (none for an empty name).
  std::vector<CChaine> SourcesNiveaux(const wchar_t* pszSource) const override;
  // The binding of a multi-level source walks its levels (`tree_table_binding.h`).
  CCibleParcoursListe* pclCreeCibleParcours() override;
  // Calls the procedure for every node below a row (-1: the whole tree), depth first in row order, with the
  // control's name (its full name with `nNommage`), the node's path, its text, its depth below the row (from 1) and
  // the user value, until it answers false; the count of nodes looked at.
  int64_t nParcourtBranche(int64_t nLigne, ISourceProcedureVM* pclProcedure, const CValeur* pValeur, int32_t nNommage);
  // The walk of the language's visit of the nodes below a row (-1: the whole tree): the control's own name, the
  // integer as the user value; the number of nodes visited, 0 for a row without a node.
  int64_t nEnumereFils(int64_t nLigne, ISourceProcedureVM* pclProcedure, int32_t nValeur);
  // A value in a column among the children of a parent row: the row (its index among the children with
  // `ox::kTreeSortedEmptyRow`), -1 when not found, without a node or without children.
  int64_t nChercheDansFils(const CValeur& valeur, int32_t nColonne, uint32_t nDrapeaux, int64_t nParent);

  // ---- Expansion (tree_table_expansion.cpp)
  bool bSetProcedureExpansion(int64_t nLigne, const CValeur& valeur);
  void GetProcedureExpansion(int64_t nLigne, CValeur& resultat);
  void SetRappelExpansion(int64_t nLigne, IRappelExpansion* pclRappel);
  // Runs a node's pending procedure or callback: true when the branch may now be opened.
  bool bExecuteExpansion(CNoeudTableHierarchique* pclNoeud, int64_t nLigne);
  virtual void PrepareAppelExpansion(CNoeudTableHierarchique* pclNoeud, int64_t nLigne);
  // Every collapsed ancestor opened (no procedure, no event), then the row brought into view.
  void AfficheLigne(int64_t nLigne);
  void BasculeNoeud(int64_t nLigne, bool bEvenement);
  void EnrouleNoeud(int64_t nLigne, bool bEvenement);
  void DerouleNoeud(int64_t nLigne, bool bEvenement);
  void EnrouleTout();
  void DerouleTout();
  virtual void EnrouleBranche(int64_t nLigne);
  virtual void DerouleBranche(int64_t nLigne);
  // The toggle that the language's functions reach (the code's toggle of a row without a break): result 0.
  void BasculeNoeudInterface(int64_t nLigne, int32_t nIgnore, bool bEvenement, int32_t* pnResultat) override;
  // Asked before a node changes with its event: the event runs; false when the control lost its window.
  virtual bool bAvantChangementEtat(int64_t nLigne);
  virtual void ApresDeroulement() {}
  void RafraichitApresChangement(int64_t nLigne, bool bChange, bool bMetAJourFenetre, bool bRecalculeAscenseur);
  // The descendant count of a row through its element, its pending procedure run first; -1 without a node.
  int64_t nGetNbDescendants(int64_t nLigne);

  // ---- Layout (tree_table_layout.cpp)
  // Whether the tree column shows marks at the top level (`ox::kTreeTopMarks...`).
  virtual int32_t nMarquesRacines() { return ox::kTreeTopMarksShown; }
  ox::DispositionNoeud dispositionLigne(int64_t nLigne);
  // The same for a node, wherever its row is (an ancestor's column of a row is laid out with it).
  ox::DispositionNoeud dispositionNoeud(const CNoeudTableHierarchique* pclNoeud);
  // The whole tree part of a row, and the spans of its expand mark and of its image from the column's left edge.
  int32_t nZoneArbre(int64_t nLigne);
  int32_t nLargeurPartieArbre(int64_t nLigne, int32_t nColonne) override;
  bool bZoneMarque(int64_t nLigne, int32_t& nDebut, int32_t& nLargeur);
  bool bZoneImage(int64_t nLigne, int32_t& nDebut, int32_t& nLargeur);
  int32_t nHauteurLigneSimple(int64_t nLigne) override;
  // The rows of a collapsed branch below its node, which take no room; none with breaks, whose zones a hidden row
  // may still show, nor when the rows do not follow the node as its counts say.
  int64_t nLignesSansPlaceApres(int64_t nLigne) override;
  CChampTableHierarchique* pclCommeTableHierarchique() override { return this; }
  // The place of a row among the rows shown, from the cached count of those above the first row in view.
  int64_t nLigneAlternance(int64_t nLigne) override;
  // The vertical bar over the shown rows: without pixel scrolling, its range is the shown rows and a page of
  // default rows, and its position the shown rows above the view; with the height-based option (rows read from a
  // source), the rows' total height in heights of row 0.
  void GetBornesDefilement(int64_t& nMax, int32_t& nPage) override;
  int64_t nIndexVisibleDeLigne(int64_t nLigne) override;
  int64_t nLigneDeIndexDefilement(int64_t i) override { return nGetLigneAffichee(i); }
  // The last whole row in view from a first row, counted over the shown rows: as many as the view holds now.
  int64_t nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) override;
  // A page up goes back over as many shown rows as the view shows, stopping at row 0.
  int32_t nGetPasPageHaut() override;
  // A page down goes on to the shown row after the whole shown rows in view, from the top as from anywhere.
  int32_t nGetPasPageBas() override;
  // The shown rows in view from the first row, a partly shown last one left out.
  int64_t nLignesAfficheesEnVue();
  bool bMajAscenseursSuspendue() override { return m_bInsertionEnCours != 0; }
  // The count of the rows shown above the first row in view, recounted when that row moved.
  int64_t nGetAfficheesAuDessus();
  // The width of a level at 96 dpi: a node's own, the default, or inherited from an ancestor.
  int32_t nLargeurNiveau96(const CNoeudTableHierarchique* pclNoeud);
  int32_t nLargeurDefaut96() const;
  int32_t nLargeurRacines96();

  // ---- Commands (tree_table_commands.cpp)
  bool bToucheArbre(const ox::KeyEvent& evenement) override;
  bool bBoutonEnfonceArbre(const ox::MouseEvent& evenement) override;
  bool bDoubleClicArbre(const ox::MouseEvent& evenement) override;
  // The key operation itself (Left, Right, keypad +, * and -), given the key code: true when it took the key.
  bool bTraiteToucheArbre(int32_t nTouche);
  // A press at x inside a row's tree cell: true when consumed.
  bool bClicMarque(int64_t nLigne, int32_t nColonne, int32_t x);
  bool bDoubleClicNoeud(int64_t nLigne, int32_t nColonne);
  virtual void ApresToucheExpansion(int64_t /*nLigne*/, int32_t /*nMode*/) {}
  virtual bool bBasculeSansFils() { return false; }
  // Whether a press on the mark of an unselected row selects it first.
  virtual bool bActivationParMarque() { return true; }
  void AllerAuParent(int64_t nLigne);
  // The row of a node, from its place among its siblings and those of its ancestors (no row is walked).
  int64_t nLigneNoeud(const CNoeudTableHierarchique* pclNoeud);
  // The context menu's item that expands or collapses everything: offered, its state, its run.
  bool bMenuDeroulementDisponible();
  int32_t nEtatMenuDeroulement(int64_t nLigneMenu);
  void ExecuteMenuDeroulement(int64_t nLigneMenu);

 private:
  friend class CPeintreTableHierarchique;
  CNoeudTableHierarchique* pclNouveauNoeud(CCelluleTable* pclCellules);
  void LibereNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nMode);
  // Links a node at the insertion point; the top-level neighbours are the nodes around the row it goes to.
  void LieNoeudInsertion(CNoeudTableHierarchique& noeud, int64_t nLigne);
  int64_t nRelieBranche(CNoeudTableHierarchique* pclParent, int64_t nPremiere, int64_t nFin);
  CNoeudTableHierarchique* pclNoeudMemoire(int64_t nLigne) const;
  void SupprimeDescendants(int64_t nLigne, CNoeudTableHierarchique& noeud);
  void DefileApresDeroulement(CNoeudTableHierarchique* pclNoeud, int64_t nLigne);
  void DeplacePremiereApresRepli(int64_t nLigne, int32_t nDescendants);
  // The children of a start row (-1: the top level) sorted on the keys, each node keeping its branch; with
  // `bDessous` every level below them too.
  void TrieNiveaux(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, int64_t nPorte, bool bDessous);
  // Puts the rows from a first row in a new order, given as the old row of each new one; the caret and the
  // selected rows follow their rows.
  // `avantReselection` runs once the rows have moved and before the region's selected rows are selected again.
  void RangeBlocs(int64_t nPremiere, const std::vector<int64_t>& anciennes,
                  const std::function<void()>& avantReselection = {});
  // A block of rows put before a target row outside it; its new first row.
  int64_t nDeplaceBlocAvant(int64_t nSource, int64_t nLongueur, int64_t nCible);
  int64_t nDeplaceEnFils(int64_t nSource, int64_t nCible, CNoeudTableHierarchique& noeud,
                         CNoeudTableHierarchique& cible);
  int64_t nDeplaceApres(int64_t nSource, int64_t nCible, CNoeudTableHierarchique& noeud,
                        CNoeudTableHierarchique& cible);
  int64_t nDeplaceEnTete(int64_t nSource, CNoeudTableHierarchique& noeud);

  int32_t m_nColonneArbre = 0;
  IImagePeintre* m_pclImageDefaut1 = nullptr;
  IImagePeintre* m_pclImageDefaut2 = nullptr;
  CParamImagePartage* m_pclParamImagesNoeuds;  // one reference
  // The styled-text default images last measured for the indentation, first and second; forgotten when the default
  // images load again.
  CChaine m_sDefautMesure1;
  CChaine m_sDefautMesure2;
  ox::ImageSigneTable m_imageMarque;
  int32_t m_bDefilementHauteurs = 1;
  int64_t m_nParentInsertion = -1;
  int64_t m_nPositionInsertion = -1;
  int32_t m_bConversionTable = 0;
  int32_t m_bNouveauxReplies = 0;
  int64_t m_nIndiceEnumerationDefaut = 0;
  std::unordered_map<int64_t, int64_t> m_indicesEnumeration;
  CChaine m_sSourceNiveau0;
  CChaine m_sSourceNiveaux;
  CChaine m_sSourceLigne;  // the last row's level source that `pszGetSourceLigne` answered
  CChaine m_sTexteLiaison;
  int32_t m_nIndentationDefaut = -1;
  int32_t m_nIndentationIntegree = ox::kTreeIndentBuiltIn;
  int32_t m_nOptionLignesArbre = ox::kTreeLinesShown;
  uint32_t m_nCouleurLignesArbre = ox::kTreeLinesColour;
  int32_t m_bInsertionEnCours = 0;
  int64_t m_nAfficheesAuDessus = -1;
  int64_t m_nPremiereAfficheesAuDessus = -1;  // the first row in view for which the count holds
  ox::ReconstructionFiltreArbre m_reconstructionFiltre;
  int32_t m_bPlaceSousParent = 1;
  CInterfaceSourceNoeuds m_interfaceSource{*this};
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_H_
