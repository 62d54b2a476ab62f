// CChampArbre: the tree view, control type 19: a hierarchical table of one column drawn as a tree, whose items the
// application names by path (the captions from a top-level item down, joined by tabs).
#ifndef CONTROLS_TREE_TREE_VIEW_TREE_VIEW_H_
#define CONTROLS_TREE_TREE_VIEW_TREE_VIEW_H_

#include <stdint.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "controls/tree/tree_table/tree_table.h"

class CElementStyleArbre;
class CInterfaceChampTable;
class CControleurArbre;
class CPeintreArbre;
class CXError;
class ISourceProcedureVM;

namespace ox {
inline constexpr int32_t kTreeViewType = ox::nIdType(ox::ControlType::TreeView);
inline constexpr int32_t kTreeViewKindText = 757;
// The name of the tree view's one column.
inline constexpr wchar_t kTreeViewColumnName[] = L"Arbre";
// The marker that carries an identifier behind a path element's caption: ESC 'I', the identifier, ESC 'I'.
inline constexpr wchar_t kTreeIdMarker[] = L"\x1BI";
inline constexpr int32_t kTreeIdMarkerLength = 2;
// The position word of the add and insert operations: first child, last child, homonyms allowed; an insertion
// whose low part is 5 goes before its reference item.
inline constexpr uint32_t kTreeAddFirst = 0x1000;
inline constexpr uint32_t kTreeAddLast = 0x2000;
inline constexpr uint32_t kTreeAddDuplicate = 0x4000;
inline constexpr uint32_t kTreeInsertBefore = 5;
// The add modes of a child: appended under an expanded parent, under a collapsed one.
inline constexpr uint32_t kTreeAppendExpanded = 5;
inline constexpr uint32_t kTreeAppendCollapsed = 4;
// The kinds that the search by identifier takes: with children, leaf, either (whole branch); the same among the
// direct children only.
inline constexpr int32_t kTreeFindWithChildren = 13;
inline constexpr int32_t kTreeFindLeaf = 14;
inline constexpr int32_t kTreeFindChildWithChildren = 24;
inline constexpr int32_t kTreeFindChildLeaf = 25;
inline constexpr int32_t kTreeFindAny = 27;
inline constexpr int32_t kTreeFindChildAny = 38;
// The enumeration of children: the first one.
inline constexpr int32_t kTreeEnumFirst = 0x1000;
// The branch sort's order argument that sorts up (the default of the language); any other value sorts down.
inline constexpr int32_t kTreeSortOtherWay = 8;
// The language's image argument that stands for the default image (on modify: back to the default).
inline constexpr int32_t kTreeImageDefault = 7;
// The drop mark: onto the item, before it, before it with the row above the last child of its parent.
inline constexpr int32_t kTreeDropOnto = 0;
inline constexpr int32_t kTreeDropBefore = 1;
inline constexpr int32_t kTreeDropBeforeAfterLast = 2;
// The separator of the fields of an item transfer record: ESC 'D' 'N' 'D'.
inline constexpr wchar_t kTreeTransferSeparator[] =
    L"\x1B"
    L"DND";
// The row text kinds of the table's copy: plain text of the rows, item transfer records.
inline constexpr uint32_t kTreeRowTextPlain = 0x8;
inline constexpr uint32_t kTreeRowTextTransfer = 0x20;
// The check-box option word's default, and the display option word's.
inline constexpr int32_t kTreeCheckOptionDefault = 1;
inline constexpr int32_t kTreeDisplayOptionDefault = 2;
// The description block after the control's: the version written, and the versions of its fields.
inline constexpr uint32_t kTreeViewVersion = 7;
inline constexpr uint32_t kTreeViewVersionBlock = 1;
inline constexpr uint32_t kTreeViewVersionFlags = 2;
inline constexpr uint32_t kTreeViewVersionBaseWord1 = 3;
inline constexpr uint32_t kTreeViewVersionBaseWords = 4;
inline constexpr uint32_t kTreeViewVersionBinding = 5;
inline constexpr uint32_t kTreeViewVersionCheckOption = 6;
inline constexpr uint32_t kTreeViewVersionHeightScroll = 7;
// The hit-test zones of a row (`nTestePoint`).
inline constexpr int32_t kTreeZoneNoRow = 0x1;
inline constexpr int32_t kTreeZoneIcon = 0x2;
inline constexpr int32_t kTreeZoneText = 0x4;
inline constexpr int32_t kTreeZoneElsewhere = 0x8;
inline constexpr int32_t kTreeZoneExpand = 0x10;
inline constexpr int32_t kTreeZoneRightOfText = 0x20;
inline constexpr int32_t kTreeZoneEditor = 0x40;
// The context-menu name that says the control has none.
inline constexpr wchar_t kNoContextMenu[] = L"<NO CONTEXT MENU>";
}  // namespace ox

// The tree view. Each item is one row of the hierarchical table with its node; the application designates items
// by path only. Its modes (edit, caption, variable height, label) decide the cell control of the one column: in
// caption mode the column holds check boxes and the captions live in the nodes. Every operation that takes a path
// answers 0, -1 or an empty text for a path that names no item.
class CChampArbre : public CChampTableHierarchique {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  HRESULT hrInitialiseArbre();
  CChampArbre();
  ~CChampArbre() override;

  // ---- The object, its modes and its column (tree_view.cpp)
  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return ox::kTreeViewType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeViewKindText; }
  HRESULT hrCreeStyle() override;
  CElementStyleArbre* pclGetStyleArbreVue() const;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CPeintreArbre* pclGetPeintreArbre() const;
  CControleurArbre* pclGetControleurArbre() const;
  void* OXTHISCALL pclCreeInterface() override;
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescriptionVue(CFluxMemoire& flux);
  void LitDescriptionVue(CFluxMemoire& flux);
  void OnFenetreCreee() override;
  int32_t nGetModeContenu() const override { return nGetModeContenuArbre(); }

  bool bModeEdition() const { return m_bEdition != 0; }
  // Caption mode: check boxes and no in-place editing; the captions are the nodes'.
  bool bModeLibelleNoeud() const { return m_bCaseACocher != 0 && m_bEdition == 0; }
  int32_t nGetEdition() const { return m_bEdition; }
  void SetEdition(int32_t bEdition);
  int32_t nGetCaseACocher() const { return m_bCaseACocher; }
  // Switches the check boxes: the column is made again for the new mode and every item keeps its place, caption,
  // images, identifier and children; the check states start at 0.
  void SetCaseACocher(int32_t bCaseACocher);
  int32_t nGetHauteurVariable() const { return m_bHauteurVariable; }
  void SetHauteurVariable(int32_t bHauteurVariable) { m_bHauteurVariable = bHauteurVariable != 0; }
  int32_t nGetOptionAffichage() const { return m_nOptionAffichage; }
  void SetOptionAffichage(int32_t nOption) { m_nOptionAffichage = nOption; }
  int32_t nGetOptionCase() const { return m_nOptionCase; }
  void SetOptionCase(int32_t nOption) { m_nOptionCase = nOption; }
  // The mark that the next put-back of records follows (a drag over the control sets it).
  void SetMarqueDepot(int32_t nMarque) { m_nMarqueDepot = nMarque; }
  // The cell control type of the column for the current modes.
  int32_t nTypeCelluleMode() const;
  // Makes the one column for the modes, or makes it again when it no longer fits them.
  void CreeColonneArbre();
  // The table's interface object over this control, made on first request; one reference for the caller.
  CInterfaceChampTable* pclGetInterfaceTable();
  // The table's layout, then the column as wide as the client area or the widest content.
  void MetAJourDisposition();
  int32_t nMarquesRacines() override;
  bool bBasculeSansFils() override { return true; }
  bool bActivationParMarque() override { return false; }
  void ApresDeroulement() override;
  void ApresToucheExpansion(int64_t nLigne, int32_t nMode) override;
  bool bDoubleClicArbre(const ox::MouseEvent& evenement) override;
  // The rows' word: a node whose first cell holds the check state 0 in caption mode, the caption going to the
  // node; the top-level index follows.
  void* pclCreeMotLigne(CCelluleTable* pclCellules, int64_t nLigne) override;
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode) override;
  void RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules) override;
  void AdapteCellulesNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nAvant, int32_t nApres, int32_t nColonne = -1,
                           CCelluleTable* pclNouvelles = nullptr) override;
  void DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) override;
  void EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) override;
  void ApresTexteNoeudModifie(CNoeudTableHierarchique& noeud) override;
  void ApresDeplacementBranches() override { InvalideRacines(); }
  void ApresChangementLignesFiltre() override;
  int64_t nGetLigneEnPoint(int32_t x, int32_t y) override;
  // The n-th shown item from 1, and the item of a path in lookup mode 0, as item elements (tree_node_element.cpp).
  void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur) override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  // The left edge of a row's text and its right edge after measuring the caption, in client coordinates of the
  // column; false for a row without a node.
  bool bRectangleTexte(int64_t nLigne, int32_t& nGauche, int32_t& nDroite);
  // Whether the painter's text rectangle is the item's text (the description's flag).
  bool bRectangleTexteActif() const;
  // The node text has a background of its own when the text rectangle is the item's text.
  bool bFondTexteNoeud() override { return bRectangleTexteActif(); }
  // A cell rectangle of the tree column, whose left edge is the column's, cut down to the row's text.
  bool bReduitAuTexteNoeud(int64_t nLigne, RECT& rect) override;
  // The in-place editing of a caption. Before the editor opens, a press that opens it raises the click first (false
  // when the window went with it); an item's cell entered gives its caption to the edit buffer; the end writes what
  // the cell took from its editor to the item as its new caption, as the item's modification does; the cancel, the
  // caption given back, forgets the entry once the editor is closed. The tree goes into editing as its editor is
  // let open, and out of it when the entry ends or is cancelled with the editor closed.
  bool bAvantEdition() override;
  void DebutEdition(int64_t nLigne, int32_t nColonne) override;
  void FinEdition(int64_t nLigne) override;
  void ApresAnnulationSaisie() override;
  // Whether a caption of the tree is being edited in place.
  bool bEnEditionEnPlace() const { return m_bEnEditionEnPlace; }

  // ---- Paths and creation (tree_view_paths.cpp)
  // The item's caption: the node's in caption mode (false when empty), else its cell's text (false for a value
  // that is no text).
  bool bGetLibelleNoeud(const CNoeudTableHierarchique* pclNoeud, std::wstring& sLibelle);
  std::wstring sLibelleNoeud(const CNoeudTableHierarchique* pclNoeud);
  int64_t nChercheFils(int64_t nParent, const wchar_t* pszElement);
  int64_t nGetLigneChemin(int64_t nDepuis, const wchar_t* pszChemin);
  std::wstring sGetCheminNoeud(const CNoeudTableHierarchique* pclNoeud, bool bIdentifiants);
  std::wstring sGetCheminLigne(int64_t nLigne, bool bIdentifiants);
  int64_t nPositionTriee(int64_t nEnfants, int64_t nParent, CNoeudTableHierarchique* pclParent,
                         const wchar_t* pszLibelle, int32_t& nComparaison);
  int32_t bAjouteFils(int64_t nParent, const wchar_t* pszLibelle, uint32_t nPosition, bool bDernier, int64_t& nLigne);
  // An image argument: a name (a file or resource name, empty for the default image) or a picture in memory.
  struct ArgumentImage {
    const wchar_t* pszNom = nullptr;
    IImagePeintre* pclImage = nullptr;
  };
  int32_t bAjouteElement(const wchar_t* pszChemin, const ArgumentImage* pImage1, const ArgumentImage* pImage2,
                         const wchar_t* pszIdentifiant, uint32_t nPosition, const wchar_t* pszAttribut,
                         int64_t* pnLigne);
  int32_t bInsereElement(const wchar_t* pszReference, const wchar_t* pszLibelle, const ArgumentImage* pImage1,
                         const ArgumentImage* pImage2, const wchar_t* pszIdentifiant, uint32_t nPosition,
                         const wchar_t* pszAttribut, int64_t* pnLigne);
  int32_t bModifieElement(const wchar_t* pszChemin, const wchar_t* pszLibelle, const ArgumentImage* pImage1,
                          bool bReinitialise1, const ArgumentImage* pImage2, bool bReinitialise2,
                          const wchar_t* pszIdentifiant, const wchar_t* pszAttribut);
  // The caption step of the modification, on a row that has a node.
  void EcritLibelleLigne(int64_t nLigne, CNoeudTableHierarchique* pclNoeud, const wchar_t* pszLibelle);
  void SetPremiereImage(int64_t nLigne, const ArgumentImage* pImage, bool bReinitialise);
  void SetSecondeImage(int64_t nLigne, const ArgumentImage* pImage, bool bReinitialise);
  void AjouteHomonyme(CNoeudTableHierarchique* pclMembre, CNoeudTableHierarchique* pclNouveau);
  void LieHomonymes(int64_t nLigne);
  bool bLibellesEgaux(const CNoeudTableHierarchique* pclA, const CNoeudTableHierarchique* pclB);
  // The row of a top-level node, counted from the nearer end of the top level.
  int64_t nLigneRacine(const CNoeudTableHierarchique* pclRacine);

  // ---- Item operations and enumeration (tree_view_items.cpp)
  void DerouleAscendants(int64_t nLigne);
  int32_t bDeroule(const wchar_t* pszChemin);
  int32_t bEnroule(const wchar_t* pszChemin);
  int32_t nGetEtatElement(const wchar_t* pszChemin);
  int32_t nGetEtatLigne(int64_t nLigne);
  int32_t nGetTypeElement(const wchar_t* pszChemin);
  int32_t bDerouleTout(const wchar_t* pszChemin);
  int32_t bEnrouleTout(const wchar_t* pszChemin);
  void EnrouleAscendantsNonDeroules(int64_t nLigne);
  int32_t bSelectionne(const wchar_t* pszChemin);
  int32_t bDeselectionne(const wchar_t* pszChemin);
  int32_t bDeselectionneTout();
  std::wstring sGetSelection(int64_t nIndice, bool bIdentifiants);
  std::wstring sGetPremierVisible(bool bIdentifiants);
  int32_t bRendVisible(const wchar_t* pszChemin);
  int32_t bSupprimeElement(const wchar_t* pszChemin);
  int32_t bSupprimeFils(const wchar_t* pszChemin);
  int32_t bSupprimeTout();
  int32_t bCopieElement(const wchar_t* pszSource, const wchar_t* pszDestination, uint32_t nPosition,
                        CXError* pclErreur);
  int32_t bDeplaceElement(const wchar_t* pszSource, const wchar_t* pszDestination, uint32_t nPosition,
                          CXError* pclErreur);
  int64_t nCompteElements(const wchar_t* pszChemin, bool bDirects);
  std::wstring sGetFils(const wchar_t* pszChemin, int32_t nMode, CXError* pclErreur);
  // Calls the procedure (its source: the caller's reference passes to the call) for every item from the children
  // of the start path (the top level when none), depth first, and answers the count of items. It receives the
  // control's name (its full name with the naming option), the parent's path and a tab, the caption, the depth
  // from 1 and the user value; answering false ends the walk.
  int64_t nListeElements(const wchar_t* pszChemin, ISourceProcedureVM* pclProcedure, const CValeur* pValeur,
                         int32_t nNommage, bool bIdentifiants);
  std::wstring sChercheIdentifiant(const wchar_t* pszIdentifiant, const wchar_t* pszChemin, int32_t nGenre,
                                   CXError* pclErreur);
  std::wstring sGetIdentifiant(const wchar_t* pszChemin);
  int32_t bTrieBranche(const wchar_t* pszChemin, int32_t nOrdre);
  int64_t nGetLigneVisible(int64_t n);
  int64_t nGetIndiceVisible(int64_t nLigne);
  void PrepareAppelExpansion(CNoeudTableHierarchique* pclNoeud, int64_t nLigne) override;
  bool bAvantChangementEtat(int64_t nLigne) override;

  // ---- Drag, drop and item transfer text (tree_view_drag_drop.cpp)
  void RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) override;
  // The table's text of one row for the copy; with `kTreeRowTextTransfer` its item transfer records.
  void GetTexteLigneCopie(int64_t nLigne, uint32_t nGenre, std::wstring& sTexte);
  // The selected rows' text of one kind, in row order.
  std::wstring sTexteSelection(uint32_t nGenre);
  DWORD nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) override;
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) override;
  void QuitteDepot() override;
  // Items made from a transfer text at a target row; the count of records that made an item. Image fields are
  // loaded only from a text of this process (`bImagesSures`).
  int64_t nColleElements(const wchar_t* pszTexte, int64_t nCible, int64_t* pnPremiere, bool bImagesSures);
  // A drop at the end of a branch: with the mark that says so, the target a top-level row after a row of another
  // parent, the records go under the parent of the row above the target instead of before the target.
  bool bDepotEnFinDeBranche(int64_t nCible);
  static uint16_t nGetFormatPressePapier();
  // One line per column: "type;shown;input format", joined by CR LF.
  std::wstring sSignatureColonnes();
  bool bEcritBranche(int64_t nLigne, std::wstring& sTexte, const std::wstring& sPrefixe);
  bool bEcritElement(const CNoeudTableHierarchique* pclNoeud, std::wstring& sTexte, const std::wstring& sPrefixe);
  bool bCreeElementTexte(const std::wstring& sEnregistrement, const std::wstring& sPrefixe,
                         const std::wstring* pReference, bool bImagesSures, int64_t& nLigne);
  void InverseLigne(int64_t nLigne);
  // The feedback of a drop at a row: the row inverted for a drop onto it, else the insertion line, which the
  // painter draws from the stored row and mark, redrawn at once.
  void MarqueDepot(int64_t nLigne, int32_t nMarque);
  // The insertion line of a drop before a row (or below the last one), in client coordinates; false when the row
  // is not shown.
  bool bRectangleLigneDepot(int64_t nLigne, RECT& rect);
  // The row and the insertion line that the painter draws while something is dragged over the tree: false when
  // none is (no row, or a drop onto an item, whose row is inverted on the screen instead).
  bool bGetLigneDepotDessinee(RECT& rect);

  // ---- Hit test (tree_view_painter.cpp)
  int32_t nTestePoint(int32_t x, int32_t y);

 private:
  friend class CControleurArbre;
  // The top-level nodes in order, with the first ones of each folded caption: kept while rows are appended at the
  // end of the top level, made again on demand after any other change.
  void InvalideRacines() { m_bRacinesValides = false; }
  void ValideRacines();
  void AjouteRacine(CNoeudTableHierarchique* pclNoeud);
  int64_t nChercheRacine(const std::wstring& sLibelle);
  // Converts every node's first cell for the mode: the caption into the node and the check state 0 into the cell,
  // or back.
  void ConvertitLibelles(bool bVersNoeuds);
  void CopieBranche(const CNoeudTableHierarchique& source, int64_t nDestination, uint32_t nPosition, bool& bReussi);
  void ChargeImageNoeud(int64_t nLigne, bool bSeconde, const ArgumentImage* pImage, bool bReinitialise);

  int32_t m_nOptionAffichage = ox::kTreeDisplayOptionDefault;
  CChaine m_sCheminEnumeration;
  int64_t m_nIndiceEnumeration = -1;
  int64_t m_nIndiceRacines = -1;
  int32_t m_bEdition = 0;
  int32_t m_bCaseACocher = 0;
  int32_t m_bHauteurVariable = 0;
  int32_t m_nMarqueDepot = ox::kTreeDropBefore;
  int64_t m_nLigneDepot = -1;
  int32_t m_nOptionCase = ox::kTreeCheckOptionDefault;
  CInterfaceChampTable* m_pclInterfaceTable = nullptr;  // one reference
  CChaine m_sLibelleEdite;
  // The item whose caption is edited, until its entry ends or its row goes; never read through.
  const CNoeudTableHierarchique* m_pclNoeudEdite = nullptr;
  bool m_bEnEditionEnPlace = false;    // the in-place editing state of the control
  CObjet* m_pclMembreNoeud = nullptr;  // the last item element found by path, one reference
  int32_t m_bDefileParSelection = 0;
  std::unordered_set<int64_t> m_lignesEcrites;  // the rows written into the current transfer text
  // Three words of the control base that the description keeps; the tree view does not read them.
  int32_t m_anMotsBase[3] = {};
  // The top-level index.
  bool m_bRacinesValides = false;
  bool m_bAjoutRacineSuivi = false;
  std::vector<CNoeudTableHierarchique*> m_racines;
  std::unordered_map<std::wstring, std::vector<CNoeudTableHierarchique*>> m_indexRacines;
};

#endif  // CONTROLS_TREE_TREE_VIEW_TREE_VIEW_H_
