// A tree view in the process: items added by path with their missing levels, homonyms told apart by identifier,
// the sorted place of new items, copies refused into their own branch only, states, counts and enumerations, the
// item transfer text written and put back, the check-box switch, and the description block read from bytes
// assembled by hand.
#include <windows.h>
#include <ole2.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/context/registered_formats.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/drag_data.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_view/tree_node_element.h"
#include "controls/tree/tree_view/tree_view.h"
#include "controls/tree/walk_procedure.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/styles/versioned_record.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace ox::test {
namespace {

const std::wstring kSep =
    L"\x1B"
    L"DND";

class TreeView : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTreeViewType, &pclObjet), S_OK);
    arbre = dynamic_cast<CChampArbre*>(pclObjet->pclGetChamp());
    ASSERT_NE(arbre, nullptr);
  }
  void TearDown() override { arbre->nLibereReference(); }

  int32_t Add(const std::wstring& path, uint32_t position = 0, const wchar_t* id = nullptr) {
    int64_t row = -1;
    return arbre->bAjouteElement(path.c_str(), nullptr, nullptr, id, position, nullptr, &row);
  }
  int64_t Row(const std::wstring& path) { return arbre->nGetLigneChemin(-1, path.c_str()); }
  // Every item's path, in row order.
  std::vector<std::wstring> Paths() {
    std::vector<std::wstring> paths;
    for (int64_t r = 0; r < arbre->nGetNbLignes(); ++r) paths.push_back(arbre->sGetCheminLigne(r, false));
    return paths;
  }

  CChampArbre* arbre = nullptr;
};

TEST_F(TreeView, ANewTreeHasOneLabelColumnAndSingleSelection) {
  ASSERT_EQ(arbre->nGetNbColonnes(), 1);
  EXPECT_EQ(arbre->pclGetColonne(0)->nGetTypeCellule(), kColumnKindLabel);
  EXPECT_FALSE(arbre->bModeLibelleNoeud());
  EXPECT_EQ(arbre->nGetModeSelectionStocke(), 3);
}

TEST_F(TreeView, APathMakesItsMissingLevelsAndReusesThoseThere) {
  EXPECT_EQ(Add(L"A\tB\tC"), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"A\tB", L"A\tB\tC"}));
  EXPECT_EQ(Add(L"A\tB\tD"), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"A\tB", L"A\tB\tC", L"A\tB\tD"}));
  EXPECT_EQ(Add(L"A\tB"), 0) << "an existing path makes nothing";
  EXPECT_EQ(arbre->nCompteElements(nullptr, false), 4);
  EXPECT_EQ(arbre->nCompteElements(L"A\tB", true), 2);
  EXPECT_EQ(arbre->nCompteElements(L"A", false), 3);
  EXPECT_EQ(arbre->nCompteElements(L"Z", false), -1);
  EXPECT_EQ(Row(L"A\tX"), -1);
  EXPECT_EQ(Row(L""), -1);
}

// Top-level items added by path are linked both ways to their neighbours, which the painter's lines between them
// follow.
TEST_F(TreeView, TopLevelItemsAreLinkedBothWays) {
  for (const wchar_t* path : {L"Documents\tLetters\tTo the bank", L"Documents\tInvoices", L"Music",
                              L"Pictures\tHolidays\tSea", L"Pictures\tFamily"})
    ASSERT_EQ(Add(path), 1) << path;
  std::vector<std::wstring> forward, back;
  const CNoeudTableHierarchique* last = nullptr;
  for (const CNoeudTableHierarchique* n = arbre->pclGetNoeudLigne(0); n; n = n->pclSuivant) {
    forward.push_back(arbre->sLibelleNoeud(n));
    last = n;
  }
  for (const CNoeudTableHierarchique* n = last; n; n = n->pclPrecedent)
    back.insert(back.begin(), arbre->sLibelleNoeud(n));
  EXPECT_EQ(forward, (std::vector<std::wstring>{L"Documents", L"Music", L"Pictures"}));
  EXPECT_EQ(back, forward);
}

TEST_F(TreeView, AnIdentifierMarkerPicksItsHomonym) {
  Add(L"P\tItem", 0, L"1");
  Add(L"P\tItem", kTreeAddDuplicate, L"42");
  Add(L"P\tItem", kTreeAddDuplicate, L"7");
  ASSERT_EQ(arbre->nCompteElements(L"P", true), 3);
  const int64_t first = Row(L"P\tItem");
  EXPECT_EQ(arbre->sGetIdentifiant(L"P\tItem"), L"1") << "the plain caption is the first of the chain";
  const int64_t second =
      Row(L"P\tItem\x1BI"
          L"42\x1BI");
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(arbre->sGetIdentifiant(L"P\tItem\x1BI"
                                   L"7\x1BI"),
            L"7");
  EXPECT_EQ(Row(L"P\tItem\x1BI"
                L"99\x1BI"),
            -1);
  EXPECT_EQ(arbre->sGetCheminLigne(second, true),
            L"P\x1BI\x1BI\tItem\x1BI"
            L"42\x1BI");
  // A marker on a caption given to add names the caption only.
  Add(L"X\x1BI"
      L"7\x1BI");
  EXPECT_GE(Row(L"X"), 0);
  EXPECT_EQ(arbre->sGetIdentifiant(L"X"), L"");
}

TEST_F(TreeView, NewItemsGoAtTheirSortedPlaceAmongTheirSiblings) {
  for (const wchar_t* caption : {L"m", L"c", L"x", L"a", L"A", L"q"}) Add(caption);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"a", L"A", L"c", L"m", L"q", L"x"}));
  Add(L"P\tb");
  Add(L"P\tz", kTreeAddFirst);
  Add(L"P\ty");
  // After an explicit place the children are no longer kept sorted, but the search still runs.
  EXPECT_EQ(arbre->nCompteElements(L"P", true), 3);
  // The search over the unsorted z, b places y before z.
  EXPECT_EQ(arbre->sGetCheminLigne(Row(L"P") + 1, false), L"P\ty");
  EXPECT_EQ(arbre->sGetCheminLigne(Row(L"P") + 2, false), L"P\tz");
}

TEST_F(TreeView, ABranchSortsItsChildrenEitherWayAndTheTopLevelToo) {
  for (const wchar_t* path : {L"P\tb", L"P\tc\tc1", L"P\ta", L"Z", L"B"}) Add(path, kTreeAddLast);
  ASSERT_EQ(Paths(), (std::vector<std::wstring>{L"P", L"P\tb", L"P\tc", L"P\tc\tc1", L"P\ta", L"Z", L"B"}));
  EXPECT_EQ(arbre->bTrieBranche(L"P", kTreeSortOtherWay), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"P", L"P\ta", L"P\tb", L"P\tc", L"P\tc\tc1", L"Z", L"B"}));
  EXPECT_EQ(arbre->bTrieBranche(L"P", 0), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"P", L"P\tc", L"P\tc\tc1", L"P\tb", L"P\ta", L"Z", L"B"}));
  EXPECT_EQ(arbre->bTrieBranche(nullptr, kTreeSortOtherWay), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"B", L"P", L"P\tc", L"P\tc\tc1", L"P\tb", L"P\ta", L"Z"}));
  // The top-level index follows: a path still finds its item, and a new one goes at its sorted place.
  EXPECT_EQ(Row(L"Z"), 6);
  EXPECT_EQ(Add(L"C"), 1);
  EXPECT_EQ(Row(L"C"), 1);
  EXPECT_EQ(arbre->bTrieBranche(L"Nowhere", kTreeSortOtherWay), 0);
}

TEST_F(TreeView, ManyTopLevelItemsInOrderKeepTheirRowsAndLinks) {
  for (int i = 0; i < 300; ++i) Add(L"k" + std::to_wstring(1000 + i) + L"\tleaf");
  EXPECT_EQ(arbre->nGetNbLignes(), 600);
  EXPECT_EQ(Row(L"k1150\tleaf"), 301);
  EXPECT_EQ(arbre->nCompteElements(nullptr, true), 300);
  arbre->bSupprimeElement(L"k1000");
  EXPECT_EQ(Row(L"k1299"), 596);
  EXPECT_EQ(Add(L"k0999"), 1);
  EXPECT_EQ(Row(L"k0999"), 0);
}

TEST_F(TreeView, ABranchIsNotCopiedIntoItselfButBesideAPrefixOfItsCaption) {
  Add(L"A\tB");
  Add(L"AB");
  CXError erreur;
  EXPECT_EQ(arbre->bCopieElement(L"A", L"A\tB", 0, &erreur), 0);
  EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreeCopyIntoItself));
  EXPECT_EQ(arbre->bCopieElement(L"A", L"A", 0, &erreur), 0);
  // The branch written in another letter case, or with identifier markers, is the branch still.
  for (const wchar_t* destination : {L"a\tb", L"a", L"A\x1BI\x1BI\tB"}) {
    erreur = CXError();
    EXPECT_EQ(arbre->bCopieElement(L"A", destination, 0, &erreur), 0) << destination;
    EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreeCopyIntoItself)) << destination;
  }
  EXPECT_EQ(arbre->nGetNbLignes(), 3);
  EXPECT_EQ(arbre->bCopieElement(L"A", L"AB", 0, &erreur), 1);
  EXPECT_GE(Row(L"AB\tA\tB"), 0);
  EXPECT_EQ(arbre->bCopieElement(L"Q", nullptr, 0, &erreur), 0);
  EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreePathNotFound));
  EXPECT_EQ(arbre->bCopieElement(L"A\tB", L"AB", 0, &erreur), 1) << "AB holds an A, not a B";
  EXPECT_EQ(arbre->bCopieElement(L"A\tB", L"AB\tA", 0, &erreur), 0);
  EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreeCaptionAtDestination));
  EXPECT_EQ(arbre->bDeplaceElement(L"AB\tA", nullptr, kTreeAddDuplicate, &erreur), 1);
  EXPECT_EQ(Row(L"AB\tA"), -1);
  EXPECT_EQ(arbre->nCompteElements(nullptr, true), 3);
  EXPECT_EQ(arbre->nCompteElements(L"AB", true), 1);
}

TEST_F(TreeView, StatesKindsAndTheExpansionOfWholeBranches) {
  Add(L"A\tB\tC");
  Add(L"L");
  EXPECT_EQ(arbre->nGetTypeElement(L"A\tB"), kTreeNodeWithChildren);
  EXPECT_EQ(arbre->nGetTypeElement(L"L"), kTreeNodeLeaf);
  EXPECT_EQ(arbre->nGetEtatElement(L"A"), kTreeNodeCollapsed) << "new items start collapsed";
  EXPECT_EQ(arbre->bDeroule(L"A\tB"), 1);
  EXPECT_EQ(arbre->nGetEtatElement(L"A"), kTreeNodeExpanded);
  EXPECT_EQ(arbre->nGetEtatElement(L"A\tB"), kTreeNodeExpanded);
  arbre->bEnroule(L"A");
  EXPECT_EQ(arbre->nGetEtatElement(L"A\tB"), kTreeNodeCollapsed) << "inside a collapsed branch";
  arbre->bDerouleTout(nullptr);
  EXPECT_EQ(arbre->nGetEtatElement(L"A\tB"), kTreeNodeExpanded);
  EXPECT_EQ(arbre->nGetEtatElement(L"L"), kTreeNodeCollapsed) << "a leaf answers its opened-once bit only";
  arbre->bEnrouleTout(nullptr);
  EXPECT_EQ(arbre->nGetEtatElement(L"A"), kTreeNodeCollapsed);
  EXPECT_EQ(arbre->nGetLigneVisible(1), Row(L"L"));
  EXPECT_EQ(arbre->nGetIndiceVisible(Row(L"L")), 1);
  EXPECT_EQ(arbre->nGetIndiceVisible(Row(L"A\tB")), -1);
  EXPECT_EQ(arbre->nGetEtatElement(L"Z"), -1);
}

TEST_F(TreeView, DeletingChildrenKeepsTheItem) {
  Add(L"A\tB\tC");
  Add(L"A\tD");
  Add(L"E");
  EXPECT_EQ(arbre->bSupprimeFils(L"E"), 1) << "a leaf has nothing to delete";
  EXPECT_EQ(arbre->bSupprimeFils(L"A"), 1);
  EXPECT_EQ(Paths(), (std::vector<std::wstring>{L"A", L"E"}));
  EXPECT_EQ(arbre->bSupprimeFils(L"Z"), 0);
}

// An item's attribute text, given when it is added, inserted or changed, is kept with its cell in the tree column;
// a change without one leaves it.
TEST_F(TreeView, AnItemsAttributeTextIsKeptWithItsCell) {
  constexpr int32_t kAttribute = 4;
  const auto attribute = [&](int64_t row) {
    CValeur value;
    if (!arbre->bGetProprieteCellule(kAttribute, row, arbre->nGetColonneArbre(), value)) return std::wstring(L"(none)");
    CValeur holder;
    return std::wstring(pszValeurEnChaine(value, holder));
  };
  int64_t row = -1;
  ASSERT_EQ(arbre->bAjouteElement(L"P\ta", nullptr, nullptr, nullptr, 0, L"first", &row), 1);
  EXPECT_EQ(attribute(row), L"first");
  EXPECT_EQ(attribute(Row(L"P")), L"(none)");
  ASSERT_EQ(arbre->bInsereElement(L"P\ta", L"b", nullptr, nullptr, nullptr, 0, L"second", &row), 1);
  EXPECT_EQ(attribute(row), L"second");
  arbre->bModifieElement(L"P\ta", nullptr, nullptr, false, nullptr, false, nullptr, L"changed");
  EXPECT_EQ(attribute(Row(L"P\ta")), L"changed");
  arbre->bModifieElement(L"P\ta", nullptr, nullptr, false, nullptr, false, L"id", nullptr);
  EXPECT_EQ(attribute(Row(L"P\ta")), L"changed");
}

TEST_F(TreeView, FirstAndNextChildrenAndTheSearchByIdentifier) {
  Add(L"P\ta", 0, L"x");
  Add(L"P\tb\tc", 0, nullptr);
  arbre->bModifieElement(L"P\tb\tc", nullptr, nullptr, false, nullptr, false, L"x", nullptr);
  Add(L"Leaf");
  EXPECT_EQ(arbre->sGetFils(L"P", kTreeEnumFirst, nullptr), L"a");
  EXPECT_EQ(arbre->sGetFils(L"P", 0, nullptr), L"b");
  EXPECT_EQ(arbre->sGetFils(L"P", 0, nullptr), L"");
  EXPECT_EQ(arbre->sGetFils(L"Leaf", kTreeEnumFirst, nullptr), L"");
  EXPECT_EQ(arbre->sGetFils(L"Leaf", 0, nullptr), L"");
  EXPECT_EQ(arbre->sChercheIdentifiant(L"x", nullptr, kTreeFindAny, nullptr), L"P\x1BI\x1BI\ta\x1BIx\x1BI");
  EXPECT_EQ(arbre->sChercheIdentifiant(L"x", L"P\tb", kTreeFindLeaf, nullptr),
            L"P\x1BI\x1BI\tb\x1BI\x1BI\tc\x1BIx\x1BI");
  EXPECT_EQ(arbre->sChercheIdentifiant(L"x", L"P", kTreeFindChildLeaf, nullptr), L"P\x1BI\x1BI\ta\x1BIx\x1BI");
  EXPECT_EQ(arbre->sChercheIdentifiant(L"x", nullptr, kTreeFindChildLeaf, nullptr), L"") << "direct children only";
  CXError erreur;
  EXPECT_EQ(arbre->sChercheIdentifiant(L"x", nullptr, 99, &erreur), L"");
  EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreeBadItemKind));
}

// The walk with a procedure calls it for each item depth first, with the tree's name, the parent's path and a tab,
// the caption, the depth and the user value. An answer that reads as false ends the walk after that item, whether it
// is a false or a zero; a procedure that answers nothing walks to the end.
TEST_F(TreeView, TheWalkWithAProcedureStopsAtAnAnswerThatReadsAsFalse) {
  for (const wchar_t* path : {L"A\tA1", L"A\tA2", L"B", L"C"}) ASSERT_EQ(Add(path), 1) << path;
  arbre->SetNom(L"TREE");
  CValeur user(L"mine");
  WalkProcedure all;
  EXPECT_EQ(arbre->nListeElements(nullptr, &all, &user, 0, false), 5);
  ASSERT_EQ(all.calls.size(), 5u);
  EXPECT_EQ(all.calls[1].texts, (std::vector<std::wstring>{L"TREE", L"A\t", L"A1", L"mine"}));
  EXPECT_EQ(all.calls[1].integers, std::vector<int32_t>{2});
  struct Case {
    TypeCode answer;
    size_t calls;
  };
  for (const Case& c : {Case{TypeCode::kBoolean, 2}, Case{TypeCode::kInt32, 2}, Case{TypeCode::kEmpty, 5}}) {
    SCOPED_TRACE(::testing::Message() << "answer type " << int(c.answer));
    WalkProcedure procedure;
    procedure.stopAt = 2;
    procedure.answer = c.answer;
    EXPECT_EQ(arbre->nListeElements(nullptr, &procedure, &user, 0, false), int64_t(c.calls));
    EXPECT_EQ(procedure.calls.size(), c.calls);
  }
}

TEST_F(TreeView, ADraggedBranchIsWrittenOnceAndLandsUnderTheTarget) {
  Add(L"P\tA\tB");
  Add(L"Q\tT");
  arbre->AppliqueModeSelection(4);
  arbre->SelectionneLigne(Row(L"P\tA"));
  arbre->AjouteSelection(Row(L"P\tA\tB"));
  const std::wstring text = arbre->sTexteSelection(kTreeRowTextTransfer);
  EXPECT_EQ(text, L"A" + kSep + kSep + kSep + L"\nA\tB" + kSep + kSep + kSep + L"\n")
      << "the descendant goes once, inside its parent's branch";
  EXPECT_EQ(arbre->sTexteSelection(kTreeRowTextPlain), L"A\r\nB");
  // Dropped onto T: the records go under it.
  EXPECT_EQ((arbre->SetMarqueDepot(kTreeDropOnto), arbre->nColleElements(text.c_str(), Row(L"Q\tT"), nullptr, true)),
            2);
  EXPECT_GE(Row(L"Q\tT\tA"), 0);
  EXPECT_GE(Row(L"Q\tT\tA\tB"), 0);
  // Dropped before the top-level Q: A goes before it and B under the new A.
  EXPECT_EQ((arbre->SetMarqueDepot(kTreeDropBefore), arbre->nColleElements(text.c_str(), Row(L"Q"), nullptr, true)), 2);
  EXPECT_EQ(Row(L"A") + 2, Row(L"Q"));
  EXPECT_GE(Row(L"A\tB"), 0);
  // A record from elsewhere gives its item the default images, never a file of its naming.
  const std::wstring foreign = L"F" + kSep + L"\\\\server\\share\\x.png" + kSep + kSep + L"\r\n";
  EXPECT_EQ(arbre->nColleElements(foreign.c_str(), arbre->nGetNbLignes(), nullptr, false), 1);
  EXPECT_EQ(std::wstring(arbre->pclGetNoeudLigne(Row(L"F"))->sNomImage1.pszOuVide()), L"");
  EXPECT_EQ(arbre->nColleElements(L"", 0, nullptr, true), 0);
}

TEST_F(TreeView, TheCheckBoxSwitchKeepsHomonymsApartWithTheirChildren) {
  Add(L"P\tItem", 0, L"1");
  Add(L"P\tItem", kTreeAddDuplicate, L"2");
  Add(L"P\tItem\x1BI"
      L"2\x1BI\tChild");
  const std::vector<std::wstring> before = Paths();
  arbre->SetCaseACocher(1);
  EXPECT_TRUE(arbre->bModeLibelleNoeud());
  EXPECT_EQ(Paths(), before);
  EXPECT_EQ(arbre->nCompteElements(L"P", true), 2);
  EXPECT_EQ(arbre->sGetIdentifiant(L"P\tItem\x1BI"
                                   L"2\x1BI"),
            L"2");
  EXPECT_GE(Row(L"P\tItem\x1BI"
                L"2\x1BI\tChild"),
            0);
  arbre->SetCaseACocher(0);
  EXPECT_EQ(Paths(), before);
  // Edit mode and the check boxes together are edit mode.
  arbre->SetEdition(1);
  arbre->SetCaseACocher(1);
  EXPECT_FALSE(arbre->bModeLibelleNoeud());
}

// With the check boxes on, a child added from a text under a parent whose children were looked up already is
// found by its path: its caption enters the parent's index of captions.
TEST_F(TreeView, AChildAddedFromATextWithCheckBoxesIsFoundByItsPath) {
  arbre->SetCaseACocher(1);
  ASSERT_TRUE(arbre->bModeLibelleNoeud());
  Add(L"P\tA");
  ASSERT_EQ(Row(L"P\tA"), 1);
  const int64_t row = arbre->nAjouteFilsTexte(int32_t(Row(L"P")), L"B");
  ASSERT_EQ(row, 2);
  EXPECT_EQ(Row(L"P\tB"), 2);
  EXPECT_EQ(Row(L"P\tA"), 1);
}

// The window of a tree view in the process, whose runtime runs the application's code for its controls' events.
class RuntimeWithCode : public ox::testing::FakeRuntime {
 public:
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t, uint32_t, OXMOT nEvenement, OXMOT, OXMOT, OXMOT, OXMOT) override {
    if (code) code(static_cast<int32_t>(nEvenement));
    return 1;
  }
  std::function<void(int32_t)> code;
};
class WindowWithCode : public CChamp {
 public:
  int32_t nGetType() const override { return nIdType(ControlType::Window); }
  int32_t nGetIdTexteType() const override { return 737; }
  void* pclGetContexteExecution() override { return &runtime; }
  RuntimeWithCode runtime;
};

// The code of the event before a branch opens or closes reads the item that changes as the tree's current one, and
// only while it runs.
TEST_F(TreeView, TheBranchEventsCodeReadsTheChangingItemAsTheCurrentOne) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const bool bContexte = gpclContexteApplication == nullptr;
  if (bContexte) CContexteApplication::pclCree();
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  auto* fenetre = new WindowWithCode;
  fenetre->Attache(parent);
  arbre->Hierarchie().pclFenetreMere = fenetre;
  arbre->Geometrie().nLargeur96 = 200;
  arbre->Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(arbre->bCreeFenetreSimple(parent, 1));
  Add(L"A\tB");
  Add(L"C");
  arbre->bEnrouleTout(nullptr);
  arbre->bSelectionne(L"C");
  ASSERT_EQ(arbre->nGetLigneEnCours(), 2);
  std::vector<int64_t> seen;
  fenetre->runtime.code = [&](int32_t event) {
    if (event == kEventBranchChanging) seen.push_back(arbre->nGetLigneEnCours());
  };
  arbre->DerouleNoeud(0, true);
  EXPECT_EQ(seen, std::vector<int64_t>{0});
  EXPECT_EQ(arbre->nGetLigneEnCours(), 2) << "the current item again after the event";
  EXPECT_EQ(arbre->nGetEtatElement(L"A"), kTreeNodeExpanded);
  fenetre->runtime.code = nullptr;
  arbre->DetruitFenetre();
  arbre->Hierarchie().pclFenetreMere = nullptr;
  fenetre->Detache();
  fenetre->nLibereReference();
  DestroyWindow(parent);
  if (bContexte) gpclContexteApplication->nLibereReference();
}

// Items are found by their paths after the code writes a caption's cell, and after top-level branches are swapped
// or moved: the indexes of the captions follow.
TEST_F(TreeView, PathsFollowAWrittenCaptionAndMovedBranches) {
  Add(L"A");
  Add(L"C");
  Add(L"P\tX");
  ASSERT_EQ(Row(L"A"), 0);
  CValeur texte;
  texte.SetChaine(L"B");
  arbre->SetValeurCellule(0, 0, texte);
  EXPECT_EQ(Row(L"B"), 0);
  EXPECT_EQ(Row(L"A"), -1);
  texte.SetChaine(L"Y");
  arbre->SetValeurCellule(0, 3, texte);
  EXPECT_EQ(Row(L"P\tY"), 3);
  ASSERT_TRUE(arbre->bEchangeBranches(0, 2, nullptr));
  EXPECT_EQ(Row(L"P"), 0);
  EXPECT_EQ(Row(L"P\tY"), 1);
  EXPECT_EQ(Row(L"B"), 3);
  EXPECT_EQ(arbre->nDeplaceBranche(3, -1, false, nullptr), 0);
  EXPECT_EQ(Row(L"B"), 0);
  EXPECT_EQ(Row(L"P"), 1);
}

// An item inserted at a place of its own leaves its siblings unsorted: adding its path again finds it, where a sorted
// search would have passed it by and made a second one.
TEST_F(TreeView, AnItemInsertedAtItsOwnPlaceIsFoundWhenItsPathIsAddedAgain) {
  Add(L"P\tA");
  Add(L"P\tC");
  int64_t row = -1;
  ASSERT_EQ(arbre->bInsereElement(L"P\tA", L"Z", nullptr, nullptr, nullptr, kTreeInsertBefore, nullptr, &row), 1);
  ASSERT_EQ(row, 1);
  EXPECT_EQ(Add(L"P\tZ"), 0);
  EXPECT_EQ(arbre->nCompteElements(L"P", true), 3);
  EXPECT_EQ(Add(L"P\tB"), 1);
  EXPECT_EQ(arbre->nCompteElements(L"P", true), 4);
  // The same at the top level, which counts as sorted whatever was inserted into it.
  Add(L"A");
  Add(L"C");
  ASSERT_EQ(arbre->bInsereElement(L"A", L"Z", nullptr, nullptr, nullptr, kTreeInsertBefore, nullptr, &row), 1);
  ASSERT_EQ(row, 0);
  EXPECT_EQ(Add(L"Z"), 0);
  EXPECT_EQ(arbre->nCompteElements(nullptr, true), 4);
}

TEST_F(TreeView, ANodeElementAnswersItsPath) {
  Add(L"A\tB");
  CObjet* element = arbre->pclChercheObjet(L"A\tB", 0);
  ASSERT_NE(element, nullptr);
  CValeur value;
  element->GetProprieteParId(Property::Value, value);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"A\tB");
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeNodeElementType, &made), S_OK);
  CValeur none;
  made->GetProprieteParId(Property::Value, none);
  EXPECT_EQ(nValeurEntier(none), -1);
  made->nLibereReference();
}

TEST_F(TreeView, ANodeElementCountsTheChildrenAndKeepsItsLevelsWidth) {
  Add(L"A\tB\tC");
  Add(L"A\tD");
  CObjet* element = arbre->pclChercheObjet(L"A", 0);
  ASSERT_NE(element, nullptr);
  CValeur count;
  element->GetProprieteParId(Property::Unknown260, count);
  EXPECT_EQ(nValeurEntier(count), 2) << "B and D, not C";
  CValeur width;
  element->GetProprieteParId(Property::Integer327, width);
  EXPECT_EQ(nValeurEntier(width), -1) << "the default width";
  CValeur twenty(int32_t{20});
  element->SetProprieteParId(Property::Integer327, twenty);
  EXPECT_EQ(arbre->nGetIndentationNoeud(Row(L"A")), 20);
  CValeur negative(int32_t{-5});
  element->SetProprieteParId(Property::Integer327, negative);
  EXPECT_EQ(arbre->nGetIndentationNoeud(Row(L"A")), 0);
  CObjet* leaf = arbre->pclChercheObjet(L"A\tD", 0);
  ASSERT_NE(leaf, nullptr);
  leaf->GetProprieteParId(Property::Unknown260, count);
  EXPECT_EQ(nValeurEntier(count), 0);
}

// The block after the control's common part, assembled by hand.
TEST_F(TreeView, TheDescriptionBlockOfEachVersion) {
  CFluxMemoire flux;
  flux.EcritEntier(0);
  flux.EcritEntier(5);
  flux.Positionne(0, kSeekFromStart);
  arbre->LitDescriptionVue(flux);
  EXPECT_EQ(arbre->nGetOptionAffichage(), 5) << "version 0 holds the display option only";

  CFluxMemoire un;
  un.EcritEntier(1);
  un.EcritEntier(9);
  un.EcritEntier(12);  // the block's size, this word included
  un.EcritEntier(1);   // the edit flag, which version 1 does not have
  un.EcritEntier(0xDEAD);
  un.Positionne(0, kSeekFromStart);
  arbre->LitDescriptionVue(un);
  EXPECT_EQ(arbre->nGetOptionAffichage(), 9);
  EXPECT_EQ(arbre->nGetEdition(), 0);
  EXPECT_EQ(un.nPosition(), 20u) << "the rest of the block is skipped";

  CFluxMemoire sept;
  arbre->SetEdition(1);
  arbre->SetOptionCase(0);
  arbre->EcritDescriptionVue(sept);
  arbre->SetEdition(0);
  arbre->SetOptionCase(1);
  sept.Positionne(0, kSeekFromStart);
  arbre->LitDescriptionVue(sept);
  EXPECT_EQ(arbre->nGetEdition(), 1);
  EXPECT_EQ(arbre->nGetOptionCase(), 0);
  EXPECT_EQ(arbre->pclGetColonne(0)->nGetTypeCellule(), kColumnKindEdit);
}

// The whole description that a tree view writes of itself gives another tree view its name and its options, read to
// the last byte; its one column is the one that the options read give.
TEST_F(TreeView, TheWholeDescriptionComesBackInAnotherTree) {
  arbre->SetNom(L"TREE_Saved");
  arbre->SetEdition(1);
  arbre->SetOptionAffichage(6);
  arbre->SetCaseACocher(1);
  CFluxMemoire flux;
  arbre->SauveDescriptionType(flux);
  const uint32_t size = flux.nRembobine();
  // The window's loader reads the type word and hands the rest over.
  EXPECT_EQ(nLitMot(flux), uint32_t(kTreeViewType));
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeViewType, &objet), S_OK);
  auto* other = dynamic_cast<CChampArbre*>(objet->pclGetChamp());
  ASSERT_NE(other, nullptr);
  other->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nPosition(), size);
  EXPECT_STREQ(other->pszGetNom(), L"TREE_Saved");
  EXPECT_EQ(other->nGetEdition(), 1);
  EXPECT_EQ(other->nGetOptionAffichage(), 6);
  EXPECT_EQ(other->nGetCaseACocher(), 1);
  EXPECT_EQ(other->nGetNbColonnes(), arbre->nGetNbColonnes());
  EXPECT_EQ(other->pclGetColonne(0)->nGetTypeCellule(), kColumnKindEdit) << "the column that the modes read give";
  other->nLibereReference();
}

// A block older than the height option takes the application's setting; a newer one keeps its own.
TEST_F(TreeView, AnOlderBlockTakesTheApplicationsHeightScrolling) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const int32_t before = gpclContexteApplication->bEstDefilementHauteurs();
  for (const int32_t setting : {1, 0}) {
    gpclContexteApplication->SetDefilementHauteurs(setting);
    CFluxMemoire un;
    un.EcritEntier(1);
    un.EcritEntier(9);
    un.EcritEntier(4);  // an empty block
    un.Positionne(0, kSeekFromStart);
    arbre->LitDescriptionVue(un);
    EXPECT_EQ(arbre->nGetDefilementHauteurs(), setting);
    CFluxMemoire sept;
    arbre->SetDefilementHauteurs(1 - setting);
    arbre->EcritDescriptionVue(sept);
    arbre->SetDefilementHauteurs(setting);
    sept.Positionne(0, kSeekFromStart);
    arbre->LitDescriptionVue(sept);
    EXPECT_EQ(arbre->nGetDefilementHauteurs(), 1 - setting);
  }
  gpclContexteApplication->SetDefilementHauteurs(before);
  if (ownContext) gpclContexteApplication->nLibereReference();
}

TEST_F(TreeView, ADragOffersTheItemsAndADropTakesOnlyDataOfItsOwnColumns) {
  CContexteApplication::pclCree();
  InitGlisserDeposer();
  Add(L"P\tA\tB");
  arbre->SelectionneLigne(Row(L"P\tA"));
  ComPtr<CSourceDonnees> data = SelectionDragData(arbre);
  EXPECT_TRUE(bFormatDisponible(data.get(), CF_UNICODETEXT));
  EXPECT_TRUE(bFormatDisponible(data.get(), gnFormatElementArbre));
  EXPECT_TRUE(bFormatDisponible(data.get(), ReglagesGlisserDeposer().nFormatTables));
  EXPECT_NE(arbre->nSurvolDepotAuto(data.get(), 0, POINT{5, 5}), DWORD(DROPEFFECT_NONE));
  arbre->QuitteDepot();
  // The rows of a table of two columns do not fit a tree's one.
  ComPtr<CSourceDonnees> table(new CSourceDonnees(nullptr));
  AddDragRecord(table.get(), nullptr);
  const std::wstring columns = L"2;1;0\r\n2;1;0";
  HGLOBAL signature = nullptr;
  ASSERT_TRUE(bCreeHGlobal(&signature, columns.c_str(), (columns.size() + 1) * sizeof(wchar_t)));
  pclAjouteFormatHGlobal(table.get(), ReglagesGlisserDeposer().nFormatTables, signature);
  EXPECT_EQ(arbre->nSurvolDepotAuto(table.get(), 0, POINT{5, 5}), DWORD(DROPEFFECT_NONE));
  // The tree's own data dropped below its rows (no window: no row under the point) copies the branch to the end.
  arbre->SetMarqueDepot(kTreeDropBefore);
  CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(arbre);
  EXPECT_TRUE(arbre->bDepotAuto(data.get(), DROPEFFECT_COPY, POINT{5, 5}));
  gpclContexteApplication->SetSourceGlisser(previous);
  EXPECT_GE(Row(L"A\tB"), 0);
  EXPECT_GE(Row(L"P\tA\tB"), 0) << "a copy leaves the source";
  gpclContexteApplication->nLibereReference();
}

}  // namespace
}  // namespace ox::test
