// The rows of a list box and its selection: adding, inserting, moving, sorting and deleting rows, the stored row
// numbers that follow them, searching by text and value, the row steps and marks, made by type through the library.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../../base/running_window.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace ox::test {
namespace {

constexpr wchar_t kEsc = 0x1B;
constexpr uint32_t kSeparator = 0x100;  // one of the attribute bits

using Rowset = std::vector<int64_t>;
using Texts = std::vector<std::wstring>;

class Rows : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
  }
  void TearDown() override {
    if (list) list->nLibereReference();
  }
  void Fill(std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) list->nAjouteTexte(text, 0);
  }
  void FillNumbered(int n) {
    for (int i = 0; i < n; ++i) list->nAjouteTexte(std::to_wstring(i).c_str(), 0);
  }
  std::wstring Row(int64_t row) {
    const wchar_t* text = list->pszGetTexteLigne(row);
    return text ? text : L"(none)";
  }
  Texts AllTexts() {
    Texts texts;
    for (int64_t i = 0; i < list->nGetNbLignes(); ++i) texts.push_back(Row(i));
    return texts;
  }
  // The selection in the order of choice, and in row order.
  Rowset Chosen() {
    Rowset rows;
    for (int64_t i = 0, r; (r = list->nGetLigneSelectionnee(i)) != -1; ++i) rows.push_back(r);
    return rows;
  }
  Rowset Ordered() {
    Rowset rows;
    for (int64_t i = 0, r; (r = list->nGetNiemeSelectionOrdonnee(i)) != -1; ++i) rows.push_back(r);
    return rows;
  }
  // The rows whose records say that they are selected.
  Rowset Flagged() {
    Rowset rows;
    for (int64_t i = 0; i < list->nGetNbLignes(); ++i)
      if (list->bEstLigneSelectionnee(i)) rows.push_back(i);
    return rows;
  }
  CChampListe* list = nullptr;
};

// ---- Selection

// The system keeps the bitmaps and regions of the first native scroll bar that it draws, for the whole process.
class WarmUp : public Rows {};
TEST_F(WarmUp, AFirstListScrolled) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  list->Geometrie().nLargeur96 = 200;
  list->Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(list->bCreeFenetreSimple(parent, 1));
  FillNumbered(50);
  list->AffichePremiereLigne(10);
  UpdateWindow(list->hGetHwnd());
  list->nInsereTexte(L"new", 2);
  UpdateWindow(list->hGetHwnd());
  // The scroll bar's range, which the list posts to itself, is applied and drawn.
  for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&msg);
  list->DetruitFenetre();
  DestroyWindow(parent);
}

TEST_F(Rows, TheSelectionKeepsTheOrderOfChoiceAndAnswersInRowOrderToo) {
  FillNumbered(12);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(3);
  list->AjouteSelection(10);
  list->AjouteSelection(7);
  EXPECT_EQ(Chosen(), (Rowset{3, 10, 7}));
  EXPECT_EQ(Ordered(), (Rowset{3, 7, 10}));
  EXPECT_EQ(Flagged(), (Rowset{3, 7, 10}));
  EXPECT_EQ(list->nGetLigneEnCours(), 3);
  // A change of the selection is seen by the next row-order query.
  list->DeselectionneLigne(7);
  list->AjouteSelection(1);
  EXPECT_EQ(Ordered(), (Rowset{1, 3, 10}));
  EXPECT_EQ(list->nGetNiemeSelectionOrdonnee(3), -1);
  EXPECT_EQ(list->nGetLigneSelectionnee(-1), -1);
}

// However the selection was made and the rows moved since, the selection in row order is the chosen rows sorted.
TEST_F(Rows, TheSelectionInRowOrderFollowsEveryChangeOfTheSelectionAndOfTheRows) {
  FillNumbered(20);
  list->m_bMultiSelection = 1;
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"a range downwards", [&] { list->SelectionnePlage(2, 6, 0); }},
      {"a row after them", [&] { list->AjouteSelection(12); }},
      {"a row among them", [&] { list->AjouteSelection(0); }},
      {"a row deselected", [&] { list->DeselectionneLigne(4); }},
      {"a range upwards", [&] { list->SelectionnePlage(18, 14, 0); }},
      {"a row moved", [&] { list->DeplaceLigne(0, 15, false); }},
      {"the rows sorted", [&] { list->Trie(kSortAscending, -1); }},
      {"a row inserted", [&] { list->nInsereTexte(L"new", 3); }},
      {"a row deleted", [&] { list->SupprimeLigne(5, 0); }},
      {"everything cleared and chosen again",
       [&] {
         list->DeselectionneTout();
         list->AjouteSelection(9);
         list->AjouteSelection(11);
       }},
      {"the whole list", [&] { list->SelectionneTout(0); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    Rowset sorted = Chosen();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(Ordered(), sorted) << name;
    EXPECT_EQ(Flagged(), sorted) << name;
  }
  EXPECT_EQ(Ordered().size(), 20u);
}

// A range chosen upwards keeps the selection in reverse row order, so that a bound list, which has no flag on its
// rows, tells a selected row by halving rather than by walking every row chosen before it.
TEST_F(Rows, ARangeChosenUpwardsIsToldByHalvingAndAnswersInRowOrder) {
  FillNumbered(40);
  list->m_bMultiSelection = 1;
  list->SelectionnePlage(30, 10, 0);
  EXPECT_TRUE(list->m_bSelectionTrieeValide);
  list->m_nModeContenu = kListRowsBound;
  for (int64_t row : {9, 10, 11, 20, 29, 30, 31})
    EXPECT_EQ(list->bEstLigneSelectionnee(row), row >= 10 && row <= 30) << row;
  list->m_nModeContenu = kListRowsInMemory;
  EXPECT_EQ(list->nGetNiemeSelectionOrdonnee(0), 10);
  EXPECT_EQ(list->nGetNiemeSelectionOrdonnee(20), 30);
  // A row among them leaves the order to be sorted again when asked.
  list->AjouteSelection(35);
  list->AjouteSelection(5);
  Rowset sorted = Chosen();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(Ordered(), sorted);
}

TEST_F(Rows, ARangeFromTheAnchorAToggledRowAndASecondRangeGiveTheRowsOfAClickSequence) {
  FillNumbered(12);
  list->m_bMultiSelection = 1;
  // Click 3, Shift+click 7, Ctrl+click 5, Shift+Ctrl+click 9.
  list->SelectionneLigne(3);
  list->SelectionnePlage(3, 7, 0);
  list->DeselectionneLigne(5);
  list->SelectionnePlage(7, 9, 0);
  EXPECT_EQ(Ordered(), (Rowset{3, 4, 6, 7, 8, 9}));
  EXPECT_EQ(Flagged(), (Rowset{3, 4, 6, 7, 8, 9}));
  // Backwards, and leaving out the rows flagged for it with option 0x40.
  list->DeselectionneTout();
  list->pclGetLigne(2)->nDrapeaux |= kRowSkippedByRange;
  list->SelectionnePlage(4, 0, kRangeSkipFlagged);
  EXPECT_EQ(Chosen(), (Rowset{4, 3, 1, 0}));
}

TEST_F(Rows, SelectingTheOnlySelectedRowChangesNothingAndAnotherRowReplacesIt) {
  FillNumbered(5);
  list->SelectionneLigne(2);
  list->SelectionneLigne(2);
  EXPECT_EQ(Chosen(), (Rowset{2}));
  list->SelectionneLigne(4);
  EXPECT_EQ(Chosen(), (Rowset{4}));
  EXPECT_EQ(Flagged(), (Rowset{4}));
  // Outside the rows nothing is selected, and a single-selection list adds nothing.
  list->SelectionneLigne(5);
  list->AjouteSelection(1);
  EXPECT_EQ(Chosen(), (Rowset{4}));
  list->m_bMultiSelection = 1;
  list->AjouteSelection(4);
  EXPECT_EQ(Chosen(), (Rowset{4}));
  list->SelectionneTout(0);
  EXPECT_EQ(Ordered(), (Rowset{0, 1, 2, 3, 4}));
}

TEST_F(Rows, TheRowNumberCheckNamesTheErrorOfItsKind) {
  constexpr uint32_t kRefusedSilently = 0xFFFFFFFF;
  struct Case {
    int rows;
    int64_t row;
    int32_t kind;
    uint32_t error;  // 0: valid
  };
  for (const Case& c :
       {Case{10, 9, kRowCheckMustExist, 0}, Case{10, 12, kRowCheckMustExist, kErrorElementNumberOutOfRange},
        Case{10, 12, kRowCheckNumber, kErrorNumberNotValid}, Case{10, -1, kRowCheckNumber, kErrorNumberNotValid},
        Case{10, 12, kRowCheckNoFetch, kRefusedSilently}, Case{0, 0, kRowCheckMustExist, kErrorListEmpty},
        Case{0, 3, kRowCheckNoFetch, kErrorListEmpty}}) {
    list->SupprimeTout();
    FillNumbered(c.rows);
    CXError error;
    const bool valid = list->bVerifieIndiceLigne(c.row, c.kind, &error);
    EXPECT_EQ(valid, c.error == 0) << c.row << " kind " << c.kind;
    EXPECT_EQ(uint32_t(error.nIdentifiant), c.error == kRefusedSilently ? 0u : c.error) << c.row << " kind " << c.kind;
  }
}

// ---- Deleting

TEST_F(Rows, DeletingARowClosesUpTheRowsTheCaretAndTheSelection) {
  FillNumbered(10);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(7);
  list->AjouteSelection(5);
  list->AjouteSelection(2);
  list->m_nLigneCurseur = 8;
  list->SupprimeLigne(5, 0);
  EXPECT_EQ(list->nGetNbLignes(), 9);
  EXPECT_EQ(Row(5), L"6");
  EXPECT_EQ(Chosen(), (Rowset{6, 2}));
  EXPECT_EQ(Flagged(), (Rowset{2, 6}));
  EXPECT_EQ(list->m_nLigneCurseur, 7);
  list->SupprimeLigne(7, 0);
  EXPECT_EQ(list->m_nLigneCurseur, -1);
  // Past the end and before the start nothing happens.
  list->SupprimeLigne(8, 0);
  list->SupprimeLigne(-1, 0);
  EXPECT_EQ(list->nGetNbLignes(), 8);
}

TEST_F(Rows, DeletingTheSelectionDeletesEveryChosenRowAndSelectsTheOneAfterThem) {
  FillNumbered(10);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(7);
  list->AjouteSelection(2);
  list->AjouteSelection(9);
  list->m_nLigneCurseur = 9;
  list->SupprimeSelection(true);
  EXPECT_EQ(AllTexts(), (Texts{L"0", L"1", L"3", L"4", L"5", L"6", L"8"}));
  // The number of the first chosen row, 7, is past the end now: the last row is selected and is the caret.
  EXPECT_EQ(Chosen(), (Rowset{6}));
  EXPECT_EQ(list->m_nLigneCurseur, 6);
  list->SelectionneLigne(0);
  list->m_nLigneCurseur = 3;
  list->SupprimeSelection(false);
  EXPECT_EQ(AllTexts(), (Texts{L"1", L"3", L"4", L"5", L"6", L"8"}));
  EXPECT_TRUE(Chosen().empty());
  // The caret was not selected: it moves up with its row.
  EXPECT_EQ(list->m_nLigneCurseur, 2);
}

TEST_F(Rows, DeletingEveryRowEmptiesTheListAndItsSelection) {
  FillNumbered(4);
  list->SelectionneLigne(1);
  list->m_nLigneCurseur = 1;
  list->SupprimeTout();
  EXPECT_EQ(list->nGetNbLignes(), 0);
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(list->m_nLigneCurseur, -1);
  EXPECT_EQ(list->nAjouteTexte(L"again", 0), 0);
}

// ---- Adding, inserting, moving

TEST_F(Rows, InsertingClampsThePositionAndMovesTheStoredRowsAtAndAfterIt) {
  Fill({L"a", L"b", L"c"});
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(1);
  list->AjouteSelection(0);
  list->m_nLigneCurseur = 2;
  EXPECT_EQ(list->nInsereTexte(L"first", -5), 0);
  EXPECT_EQ(list->nInsereTexte(L"last", list->nGetNbLignes()), 4);
  EXPECT_EQ(list->nInsereTexte(L"mid", 2), 2);
  EXPECT_EQ(AllTexts(), (Texts{L"first", L"a", L"mid", L"b", L"c", L"last"}));
  EXPECT_EQ(Chosen(), (Rowset{3, 1}));
  EXPECT_EQ(list->m_nLigneCurseur, 4);
  // Option 0x1000 flags the record of an add, and an insert at the end is an add; a real insert ignores it.
  list->nInsere(pszNouveauTexteLigne(L"flagged"), 100, kAddFlagged);
  EXPECT_TRUE(list->nGetDrapeauxLigne(6) & kRowAddedFlagged);
  list->nInsere(pszNouveauTexteLigne(L"plain"), 0, kAddFlagged);
  EXPECT_FALSE(list->nGetDrapeauxLigne(0) & kRowAddedFlagged);
}

TEST_F(Rows, MovingAndSwappingRowsTakeTheSelectionAndTheCaretWithThem) {
  FillNumbered(8);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(2);
  list->AjouteSelection(3);
  list->AjouteSelection(6);
  list->m_nLigneCurseur = 4;
  list->DeplaceLigne(2, 5, false);
  EXPECT_EQ(AllTexts(), (Texts{L"0", L"1", L"3", L"4", L"5", L"2", L"6", L"7"}));
  EXPECT_EQ(Chosen(), (Rowset{5, 2, 6}));
  EXPECT_EQ(Flagged(), (Rowset{2, 5, 6}));
  EXPECT_EQ(list->m_nLigneCurseur, 3);
  list->DeplaceLigne(5, 2, false);
  EXPECT_EQ(Chosen(), (Rowset{2, 3, 6}));
  EXPECT_EQ(list->m_nLigneCurseur, 4);
  list->EchangeLignes(1, 4, false);
  EXPECT_EQ(list->m_nLigneCurseur, 1);
  EXPECT_EQ(Row(1), L"4");
  // Equal rows or rows outside the list change nothing.
  list->DeplaceLigne(3, 3, false);
  list->DeplaceLigne(3, 8, false);
  list->EchangeLignes(-1, 2, false);
  EXPECT_EQ(Row(3), L"3");
  // Exchanging a selected row with an unselected one keeps the selection on the record.
  list->EchangeLignesMemoire(2, 7);
  EXPECT_EQ(Chosen(), (Rowset{7, 3, 6}));
  EXPECT_EQ(Flagged(), (Rowset{3, 6, 7}));
}

TEST_F(Rows, ASortedListPutsEachAddAtItsPlace) {
  list->m_bTrie = 1;
  Fill({L"a", L"c"});
  EXPECT_EQ(list->nAjouteTexte(L"b", 0), 1);
  EXPECT_EQ(AllTexts(), (Texts{L"a", L"b", L"c"}));
  // Many adds in a scrambled order come out in order.
  list->SupprimeTout();
  Texts expected;
  for (int i = 0; i < 500; ++i) {
    const std::wstring text = L"row " + std::to_wstring((i * 7919) % 500 + 1000);
    list->nAjouteTexte(text.c_str(), 0);
    expected.push_back(text);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(AllTexts(), expected);
}

TEST_F(Rows, TheHalvingSearchGivesTheInsertionPlaceOfAMissingText) {
  Fill({L"b", L"d", L"f"});
  list->m_bTrie = 1;
  for (auto [text, place] : {std::pair{L"e", 2}, {L"a", 0}, {L"g", 3}, {L"d", 1}, {L"c", 1}})
    EXPECT_EQ(list->nChercheDichotomie(text, kSearchWhole, 0, true), place) << text;
  EXPECT_EQ(list->nChercheDichotomie(L"e", kSearchWhole, 0, false), -1);
  EXPECT_EQ(list->nChercheDichotomie(L"F", kSearchWhole, 0, false), 2);
  list->SupprimeTout();
  EXPECT_EQ(list->nChercheDichotomie(L"x", kSearchWhole, 0, true), 0);
}

TEST_F(Rows, SortingTakesTheSelectionTheCaretAndTheDropMarkWithTheRows) {
  Fill({L"cork", L"bali", L"berne", L"athens"});
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(0);  // cork
  list->AjouteSelection(2);   // berne
  list->m_nLigneCurseur = 1;  // bali
  list->m_nLigneMarqueDepot = 3;
  list->Trie(kSortAscending, -1);
  EXPECT_EQ(AllTexts(), (Texts{L"athens", L"bali", L"berne", L"cork"}));
  EXPECT_EQ(Chosen(), (Rowset{3, 2}));
  EXPECT_EQ(Flagged(), (Rowset{2, 3}));
  EXPECT_EQ(list->m_nLigneCurseur, 1);
  EXPECT_EQ(list->m_nLigneMarqueDepot, 0);
  list->Trie(0, -1);
  EXPECT_EQ(AllTexts(), (Texts{L"cork", L"berne", L"bali", L"athens"}));
  EXPECT_EQ(Chosen(), (Rowset{0, 1}));
  EXPECT_EQ(list->m_nLigneCurseur, 2);
}

// ---- Searching, texts and values

TEST_F(Rows, ASearchComparesTheStartOrTheWholeTextIgnoringCaseAndAccentsUnlessAsked) {
  Fill({L"xyz", L"\u00c1bc", L"abc", L"trimmed  "});
  struct Case {
    const wchar_t* text;
    uint32_t options;
    int64_t from;
    int64_t row;
  };
  for (const Case& c :
       {Case{L"ab", 0, 0, 1}, Case{L"AB", 0, 0, 1}, Case{L"ab", kSearchExactCase, 0, 2}, Case{L"ab", 0, 2, 2},
        Case{L"ab", kSearchWhole, 0, -1}, Case{L"abc", kSearchWhole, 0, 1},
        Case{L" trimmed ", kSearchTrim | kSearchWhole, 0, 3}, Case{L"trimmed\u00a0", kSearchTrim | kSearchWhole, 0, -1},
        Case{L"zz", 0, 0, -1}, Case{L"ab", 0, -3, 1}})
    EXPECT_EQ(list->nChercheTexte(c.text, c.options, c.from), c.row) << c.text << " " << c.options;
}

TEST_F(Rows, AHiddenValueIsTheRowsValueAndItsEscapesAreResolved) {
  const std::wstring paris = std::wstring(L"Paris") + kEsc + L"K75" + kEsc + L"K";
  const std::wstring path = std::wstring(L"Drive") + kEsc + L"KC:\\\\new\\n\\0x\\q" + kEsc + L"K";
  list->nAjouteTexte(paris.c_str(), 0);
  list->nAjouteTexte(path.c_str(), 0);
  list->nAjouteTexte(L"plain", 0);
  CValeur holder;
  CValeur value;
  list->GetValeurLigne(0, value, false, 0);
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"75");
  list->GetValeurLigne(1, value, false, 0);
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"C:\\new\nx\\q");
  list->GetValeurLigne(2, value, false, 0);
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"plain");
  CChaine shown;
  list->GetTexteAfficheLigne(0, shown);
  EXPECT_STREQ(shown.pszOuVide(), L"Paris");
  // Without hidden values the value is the plain text.
  list->m_bValeurCachee = 0;
  list->GetValeurLigne(0, value, false, 0);
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"Paris");
  // A search on the shown text finds the row; the empty value of a memory list is -1.
  EXPECT_EQ(list->nChercheTexte(L"Paris", kSearchWhole | kSearchIgnoreHidden, 0), 0);
  list->GetValeurVide(value);
  EXPECT_EQ(nValeurEntier(value), -1);
}

TEST_F(Rows, TypingSearchesTheStartOfTheRowsAndSelectsTheRowFound) {
  Fill({L"Bali", L"Berne", L"Cork"});
  EXPECT_EQ(list->nChercheDebutTexte(L"b", 0, 0), 0);
  EXPECT_EQ(Chosen(), (Rowset{0}));
  // After the current row: the next "b".
  EXPECT_EQ(list->nChercheDebutTexte(L"b", 0, kSearchAfterCurrent), 1);
  EXPECT_EQ(list->nChercheDebutTexte(L"be", 0, 0), 1);
  EXPECT_EQ(list->nChercheDebutTexte(L"c", 0, 0), 2);
  EXPECT_EQ(list->nChercheDebutTexte(L"x", 0, 0), -1);
  EXPECT_EQ(list->nChercheDebutTexte(L"", 0, 0), -1);
  EXPECT_EQ(Chosen(), (Rowset{2}));
  // A row with attributes (a separator) gives the next row without them.
  list->pclGetLigne(1)->nDrapeaux |= kSeparator;
  EXPECT_EQ(list->nChercheDebutTexte(L"be", 0, 0), 2);
}

TEST_F(Rows, TheFirstRowsTabFieldsGiveTheTabStopsOnceTheListHasItsWindow) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  list->Geometrie().nLargeur96 = 200;
  list->Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(list->bCreeFenetreSimple(parent, 1));
  list->nAjouteTexte(L"abcd\tefgh\tijk", 0);
  list->nAjouteTexte(L"a\tb\tc\td", 0);
  HDC dc = GetDC(list->hGetHwnd());
  SIZE e{};
  GetTextExtentPoint32W(dc, L"E", 1, &e);
  ReleaseDC(list->hGetHwnd(), dc);
  ASSERT_GT(e.cx, 0);
  EXPECT_EQ(list->nGetTabulation(0), 4 * e.cx);
  EXPECT_EQ(list->nGetTabulation(1), 4 * e.cx);
  // The last field ends the text, and only the first row counts.
  EXPECT_EQ(list->nGetTabulation(2), 0);
  EXPECT_EQ(list->nGetTabulation(80), 0);
  list->DetruitFenetre();
  DestroyWindow(parent);
}

// A row inserted above or among the rows in view moves what the list shows, which is repainted; one inserted below
// them changes only the scroll bar, and the rows in view are left as they were painted.
TEST_F(Rows, AnInsertRepaintsTheRowsInViewOnlyWhenItMovesThem) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  list->Geometrie().nLargeur96 = 200;
  list->Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(list->bCreeFenetreSimple(parent, 1));
  FillNumbered(50);
  list->AffichePremiereLigne(10);
  ASSERT_EQ(list->m_nPremiereLigneVisible, 10);
  const HWND hWnd = list->hGetHwnd();
  for (auto [row, repainted] : {std::pair{45, false}, {2, true}, {12, true}, {40, false}}) {
    UpdateWindow(hWnd);
    ASSERT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
    list->nInsereTexte(L"new", row);
    EXPECT_EQ(GetUpdateRect(hWnd, nullptr, FALSE) != FALSE, repainted) << row;
    EXPECT_EQ(Row(row), L"new");
  }
  list->DetruitFenetre();
  DestroyWindow(parent);
}

// ---- Steps, groups and marks

TEST_F(Rows, StepsThatSkipRowsWithAttributesStopAtTheEnds) {
  FillNumbered(8);
  list->pclGetLigne(4)->nDrapeaux |= kSeparator;
  list->pclGetLigne(5)->nDrapeaux |= kSeparator;
  EXPECT_EQ(list->nLigneSuivante(3, kRowStepSkipAttributes), 6);
  EXPECT_EQ(list->nLigneSuivante(3, kRowStepPlain), 4);
  EXPECT_EQ(list->nLignePrecedente(6, kRowStepSkipAttributesToo), 3);
  EXPECT_EQ(list->nLignePrecedente(0, kRowStepSkipAttributes), -1);
  list->pclGetLigne(6)->nDrapeaux |= 0x80;
  list->pclGetLigne(7)->nDrapeaux |= 0x400;
  EXPECT_EQ(list->nLigneSuivante(3, kRowStepSkipAttributes), -1);
  EXPECT_EQ(list->nCompteLignesEntre(2, 6), 4);
  EXPECT_EQ(list->nCompteLignesEntre(6, 2), 0);
}

TEST_F(Rows, GroupTestsAnswerNoUntilRowsAreHiddenAndMarksStayOnTheirRows) {
  ox::test::HeldByARunningWindow window(*list);
  FillNumbered(6);
  list->pclGetLigne(2)->nDrapeaux |= kRowGroupHeader | kRowGroupState2;
  int32_t first = -1;
  int32_t second = -1;
  EXPECT_FALSE(list->bEtatsGroupe(2, first, second));
  EXPECT_FALSE(list->bGroupeOuvert(2));
  list->SelectionneLigne(3);
  list->pclGetLigne(3)->nDrapeaux |= kRowHiddenInGroup;
  list->ApresMasquageLigne(3);
  EXPECT_TRUE(list->bEtatsGroupe(2, first, second));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(list->bGroupeOuvert(2));
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(list->nCompteLignesMasquees(6), 1);
  EXPECT_EQ(list->nLigneDepuisIndexVisible(3), 4);
  EXPECT_EQ(list->nLigneDepuisIndexVisible(9), 6);

  list->MarqueLigne(1, true);
  EXPECT_TRUE(list->bEstLigneMarquee(1));
  EXPECT_TRUE(list->m_bLignesMarquees);
  list->DeplaceLigne(1, 4, false);
  EXPECT_TRUE(list->bEstLigneMarquee(4));
  list->MarqueLigne(4, false);
  EXPECT_FALSE(list->bEstLigneMarquee(4));
  list->MarqueToutes();
  EXPECT_TRUE(list->bEstLigneMarquee(0) && list->bEstLigneMarquee(5));
  EXPECT_FALSE(list->bEstLigneMarquee(6));
  EXPECT_FALSE(list->bEstLigneMarquee(-1));
}

// Rows are marked only in a list whose window runs: none without a window, none while the window is shown for the
// editing of its layout, and a list owned by another control asks its owner's window. Marks kept stay hidden while
// the window is edited, and the completion of marked rows fails meanwhile.
TEST_F(Rows, RowsAreMarkedOnlyInAListWhoseWindowRuns) {
  FillNumbered(3);
  list->MarqueLigne(1, true);
  EXPECT_TRUE(list->bGetEtatHerite());
  EXPECT_FALSE(list->bEstLigneMarquee(1));
  EXPECT_FALSE(list->bCompleteLignesMarquees(0));
  {
    ox::test::HeldByARunningWindow window(*list);
    EXPECT_FALSE(list->bGetEtatHerite());
    EXPECT_TRUE(list->bEstLigneMarquee(1));
    window.Fenetre().SetAffichageEdition(true);
    EXPECT_TRUE(list->bGetEtatHerite());
    EXPECT_FALSE(list->bEstLigneMarquee(1));
    EXPECT_FALSE(list->bCompleteLignesMarquees(0));
    window.Fenetre().SetAffichageEdition(false);
    EXPECT_TRUE(list->bEstLigneMarquee(1));
    EXPECT_TRUE(list->bCompleteLignesMarquees(0));
  }
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
  auto* owner = static_cast<CChampListe*>(object->pclGetChamp());
  {
    ox::test::HeldByARunningWindow window(*owner);
    list->Hierarchie().pclProprietaire = owner;
    EXPECT_TRUE(list->bEstLigneMarquee(1));
    window.Fenetre().SetAffichageEdition(true);
    EXPECT_FALSE(list->bEstLigneMarquee(1));
    list->Hierarchie().pclProprietaire = nullptr;
  }
  owner->nLibereReference();
}

// The recent-selection band counts above the rows, shows the rows it holds and, while some of its entries are
// scrolled out of view, keeps the list from being at its top.
TEST_F(Rows, TheRowsOfTheRecentBandCountAndAreInViewWhileTheBandShowsThem) {
  FillNumbered(20);
  list->AjouteHistoriqueSelection(7, 0);
  list->AjouteHistoriqueSelection(2, 1);
  EXPECT_EQ(list->nGetNbLignesAvecHistorique(), 22);
  list->m_nPremiereLigneVisible = 10;
  EXPECT_TRUE(list->bLigneAffichee(7, 3));
  EXPECT_TRUE(list->bLigneAffichee(2, 3));
  EXPECT_FALSE(list->bLigneAffichee(8, 3));
  EXPECT_TRUE(list->bLigneAffichee(12, 3));
  list->m_nPremiereLigneVisible = 0;
  EXPECT_TRUE(list->bEstEnHaut());
  list->m_pclHistoriqueSelection->m_nPremiereAffichee = 1;
  EXPECT_FALSE(list->bEstEnHaut());
  EXPECT_FALSE(list->bLigneAffichee(7, 0));
  EXPECT_TRUE(list->bLigneAffichee(2, 0));
}

// A row added at a position outside the band goes to its nearest end, and the entry that holds the caret is the
// one where it went, so that the keys walk the band's entries from there.
TEST_F(Rows, ARowAddedToTheBandOutsideItsPositionsIsTheCurrentEntryWhereItWent) {
  FillNumbered(20);
  struct Case {
    int64_t row;
    int32_t position;
    int32_t entry;
  };
  for (const Case c : {Case{7, 5, 0}, Case{3, 9, 1}, Case{9, -4, 0}, Case{7, 0, 1}}) {
    list->AjouteHistoriqueSelection(c.row, c.position);
    EXPECT_EQ(list->nGetEntreeHistoriqueCourante(), c.entry) << c.row << " at " << c.position;
    EXPECT_EQ(list->m_pclHistoriqueSelection->nGetEntree(c.entry), c.row);
  }
  EXPECT_EQ(list->nNbEntreesHistorique(), 3);
}

// A list laid out in a grid, as the derived controls lay theirs out, with a vertical bar of its own when given one.
class GridList : public CChampListe {
 public:
  bool bEnGrille() override { return true; }
  CChamp* pclGetBarreDefilement(int32_t nGenre) override {
    return nGenre == SB_VERT && bar ? bar : CChampListe::pclGetBarreDefilement(nGenre);
  }
  CChampAscenseur* bar = nullptr;
};

TEST(RowsInAGrid, TheThumbNamesTheFirstRowOfALineOfCells) {
  auto* grid = new GridList;
  ASSERT_EQ(grid->hrInitialise(), S_OK);
  grid->m_nNbColonnes = 3;
  for (int i = 0; i < 30; ++i) grid->nAjoute(pszNouveauTexteLigne(L"r"), kAddCountOnly);
  grid->bar = new CChampAscenseur(SB_VERT);
  grid->bar->SetBornes(0, 29, 1);
  for (const auto& [thumb, row] :
       {std::pair{0, 0}, std::pair{2, 0}, std::pair{3, 3}, std::pair{8, 6}, std::pair{29, 27}})
    EXPECT_EQ(grid->nLigneDepuisPouce(MAKELONG(0, thumb)), row) << thumb;
  grid->bar->nLibereReference();
  grid->bar = nullptr;
  grid->nLibereReference();
}

TEST(RowsInAGrid, TheBottomIsReachedOnTheLineOfTheLastRow) {
  auto* grid = new GridList;
  ASSERT_EQ(grid->hrInitialise(), S_OK);
  grid->m_nNbColonnes = 3;
  for (int i = 0; i < 10; ++i) grid->nAjoute(pszNouveauTexteLigne(L"r"), kAddCountOnly);
  ASSERT_EQ(grid->nGetNbLignes(), 10);
  // Row 9 is alone on the fourth line of three rows.
  grid->m_nNbLignesAffichees = 3;
  grid->m_nPremiereLigneVisible = 7;
  EXPECT_TRUE(grid->bEstEnBas());
  grid->m_nPremiereLigneVisible = 4;
  EXPECT_FALSE(grid->bEstEnBas());
  grid->nLibereReference();
}

}  // namespace
}  // namespace ox::test
