// A table's services and its versions of the list's redraws: its visible columns in display order, its columns by
// name, its rows added from a text of several lines, and what a row's redraw and a pixel scroll invalidate on a
// window of its own.
#include <windows.h>
#include <gtest/gtest.h>

#include <wchar.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_type_interface.h>
#include <ox220obj/vm_elements.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_focus.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/base/standard_control.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_column_move_animation.h"
#include "controls/table/table/table_planning_rows.h"
#include "core/errors/error.h"
#include "masks/numeric_mask.h"
#include "support/bmp_file.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableServices : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"Code", L"Town", L"Price"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
  }
  void TearDown() override {
    if (window) table->DetruitFenetre();
    if (parent) DestroyWindow(parent);
    table->nLibereReference();
  }
  // The table on a window of its own, 200 x 100 at 96 dpi, painted once so that nothing is left to paint.
  void OnAWindow() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 100;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    window = table->hGetHwnd();
    ShowWindow(parent, SW_SHOWNOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    Validated();
  }
  void Validated() {
    ValidateRect(window, nullptr);
    ValidateRect(parent, nullptr);
  }
  // What is left to paint in the table's window.
  RECT Pending() {
    RECT rect{};
    GetUpdateRect(window, &rect, FALSE);
    return rect;
  }
  bool NothingPending() {
    const RECT rect = Pending();
    return IsRectEmpty(&rect) != FALSE;
  }
  bool AllPending() {
    const RECT rect = Pending();
    const RECT client = Client();
    return EqualRect(&rect, &client) != FALSE;
  }
  RECT Client() {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
  }
  std::wstring CellText(int64_t row, int32_t column) {
    const CValeur* pclValeur = table->pclGetValeurCellule(column, row, 1);
    if (!pclValeur) return L"<none>";
    CValeur porteur;
    return pszValeurEnChaine(*pclValeur, porteur);
  }
  void Hide(int32_t column) { table->pclGetColonne(column)->m_bVisible = 0; }

  CChampTable* table = nullptr;
  HWND parent = nullptr;
  HWND window = nullptr;
};

// The system keeps the bitmaps and regions of the first native scroll bars that it draws and scrolls for the whole
// process: a first table scrolls before the tests count handles.
TEST(WarmUp, AFirstTableScrollsOnAWindow) {
  struct Scrolled : TableServices {
    void TestBody() override {
      SetUp();
      OnAWindow();
      for (int i = 0; i < 40; ++i) table->nAjouteLignesTexte(L"row", -1);
      UpdateWindow(window);
      table->SetPremiereLigne(5, 0);
      table->DefilePixels(6);
      UpdateWindow(window);
      TearDown();
    }
  } scrolled;
  scrolled.TestBody();
}

// ---- Columns

// An element of two members, "Town" and "Code".
class TownAndCode : public IElementVM {
 public:
  int32_t OXSTDCALL nAjouteReference() override { return 1; }
  int32_t OXSTDCALL nLibereReference() override { return 1; }
  int32_t OXSTDCALL nNombreMembres() override { return 2; }
  OXBOOL OXSTDCALL bLitMembre(int32_t member, CValeur* value, CXError*) override {
    if (member < 0 || member > 1) return 0;
    value->SetChaine(member == 0 ? L"Bali" : L"42");
    return 1;
  }
  OXBOOL OXSTDCALL bEcritMembre(int32_t, const CValeur*, CXError*) override { return 0; }
  int32_t OXSTDCALL nIndiceMembre(const wchar_t* name, CXError*) override {
    const std::wstring n = name ? name : L"";
    return n == L"Town" ? 0 : n == L"Code" ? 1 : -1;
  }
};

// A row made of an element of the browsed variable: the linked column reads its item's member, the others keep the
// current row's values; as a text, the member named as the search source is the row's text, and without one the
// values go through the row's text. An element without the linked member leaves that cell empty.
TEST_F(TableServices, AnElementOfTheBrowsedVariableAddsARow) {
  table->pclGetColonne(1)->SetLiaison(L"PEOPLE.Town");
  table->nAjouteLigneTexte(L"A1\tParis\t5", 0);
  table->SetLigneCurseur(0, 0);
  TownAndCode element;
  EXPECT_TRUE(table->bAjouteLigneDepuisSource(&element, false));
  table->m_sSource.Affecte(L"Code");
  EXPECT_TRUE(table->bAjouteLigneDepuisSource(&element, true));
  table->m_sSource.Affecte(L"Country");
  EXPECT_TRUE(table->bAjouteLigneDepuisSource(&element, true));
  table->pclGetColonne(1)->SetLiaison(L"PEOPLE.Country");
  EXPECT_TRUE(table->bAjouteLigneDepuisSource(&element, false));
  ASSERT_EQ(table->nGetNbLignes(), 5);
  const std::wstring expected[4][3] = {
      {L"A1", L"Bali", L"5"}, {L"42", L"", L""}, {L"A1", L"Bali", L"5"}, {L"A1", L"", L"5"}};
  for (int32_t row = 0; row < 4; ++row)
    for (int32_t column = 0; column < 3; ++column)
      EXPECT_EQ(CellText(row + 1, column), expected[row][column]) << row << " " << column;
}

TEST_F(TableServices, TheFirstAndLastVisibleColumnsFollowTheDisplayOrderAndSkipHiddenOnes) {
  EXPECT_EQ(table->nGetPremiereColonneVisible(), 0);
  EXPECT_EQ(table->nGetDerniereColonneVisible(), 2);
  ASSERT_TRUE(table->bDeplaceColonne(0, 3));  // shown as Town, Price, Code
  EXPECT_EQ(table->nGetPremiereColonneVisible(), 1);
  EXPECT_EQ(table->nGetDerniereColonneVisible(), 0);
  Hide(1);
  Hide(0);
  EXPECT_EQ(table->nGetPremiereColonneVisible(), 2);
  EXPECT_EQ(table->nGetDerniereColonneVisible(), 2);
  Hide(2);
  EXPECT_EQ(table->nGetPremiereColonneVisible(), -1);
  EXPECT_EQ(table->nGetDerniereColonneVisible(), -1);
}

TEST_F(TableServices, TheFirstShownColumnTellsWhetherTheTableStartsFrozen) {
  EXPECT_FALSE(table->bPremiereColonneFigee());
  table->pclGetColonne(1)->m_bFigee = 1;
  EXPECT_FALSE(table->bPremiereColonneFigee());
  ASSERT_TRUE(table->bDeplaceColonne(1, 0));
  EXPECT_TRUE(table->bPremiereColonneFigee());
  while (table->nGetNbColonnes() > 0) table->bSupprimeColonne(0);
  EXPECT_FALSE(table->bPremiereColonneFigee());
}

TEST_F(TableServices, AColumnIsFoundByItsNameWhateverTheCaseInCreationOrder) {
  EXPECT_EQ(table->nChercheColonne(L"Town"), 1);
  EXPECT_EQ(table->nChercheColonne(L"PRICE"), 2);
  EXPECT_EQ(table->nChercheColonne(L"Tow"), -1);
  EXPECT_EQ(table->nChercheColonne(L""), -1);
  EXPECT_EQ(table->nChercheColonne(nullptr), -1);
  // The display order does not matter, nor does a hidden column's being hidden.
  ASSERT_TRUE(table->bDeplaceColonne(2, 0));
  Hide(2);
  EXPECT_EQ(table->nChercheColonne(L"price"), 2);
  // Of two columns of one name, the first made.
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  EXPECT_EQ(table->nChercheColonne(L"Town"), 1);
}

TEST_F(TableServices, AChildByNameIsTheTableAColumnOrACellControlThatTheTableOffers) {
  table->SetNom(L"Orders");
  table->pclGetColonne(1)->pclGetChampCellule()->SetNom(L"cellTown");
  EXPECT_EQ(table->pclChercheObjet(L"orders", ox::kFindExact), table);
  EXPECT_EQ(table->pclChercheObjet(L"Orders", ox::kFindChildren), nullptr);
  EXPECT_EQ(table->pclChercheObjet(L"Orders", ox::kFindIndexOnly), nullptr);
  EXPECT_EQ(table->pclChercheObjet(L"town", ox::kFindChildren), table->pclGetColonne(1));
  EXPECT_EQ(table->pclChercheObjet(L"", ox::kFindExact), nullptr);

  EXPECT_EQ(table->pclChercheObjet(L"cellTown", ox::kFindExact), nullptr);
  table->m_bCellulesEnfants = 1;
  EXPECT_EQ(table->pclChercheObjet(L"cellTown", ox::kFindExact), table->pclGetColonne(1)->pclGetChampCellule());
  EXPECT_EQ(table->pclChercheObjet(L"cellTown", ox::kFindChildren), nullptr);
  EXPECT_EQ(table->pclChercheObjet(L"Nothing", ox::kFindOutward), nullptr);
}

// The pull window and the extra rows' zone window answer their own names, while their features are on only.
TEST_F(TableServices, ThePullWindowAndTheExtraRowsZoneAnswerTheirNamesWhileTheirFeaturesAreOn) {
  const auto made = [](const wchar_t* name) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    CChamp* champ = pclObjet->pclGetChamp();
    champ->SetNom(name);
    return champ;
  };
  table->m_pclFenetreTirer = made(L"PullZone");
  table->m_pclFenetreElemSuppl = made(L"MoreRows");
  EXPECT_EQ(table->pclChercheObjet(L"PullZone", ox::kFindExact), nullptr) << "pull-to-refresh is off";
  EXPECT_EQ(table->pclChercheObjet(L"MoreRows", ox::kFindExact), nullptr) << "extra rows are off";
  table->SetTirerPourRafraichir(true);
  table->m_nOptionElementsEnFin = 1;
  EXPECT_EQ(table->pclChercheObjet(L"pullzone", ox::kFindExact), table->m_pclFenetreTirer);
  EXPECT_EQ(table->pclChercheObjet(L"MoreRows", ox::kFindChildren), table->m_pclFenetreElemSuppl);
  EXPECT_EQ(table->pclChercheObjet(L"Nothing", ox::kFindExact), nullptr);
}

// Selecting one row clears the selected cells and the selected columns.
TEST_F(TableServices, SelectingOneRowClearsTheSelectedCellsAndColumns) {
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7", -1);
  table->MarqueColonne(2);
  table->SelectionneCellule(0, 1);
  ASSERT_TRUE(table->bColonneSelectionnee(2));
  table->SelectionneLigneSeule(1);
  EXPECT_FALSE(table->bColonneSelectionnee(2));
  EXPECT_FALSE(table->bCelluleSelectionnee(0, 1, 0));
  EXPECT_TRUE(table->bEstLigneSelectionnee(1));
}

TEST_F(TableServices, AColumnIsFoundByItsIdentifierInColumnOrder) {
  table->pclGetColonne(1)->SetIdentifiant(0x1234567890ULL);
  table->pclGetColonne(2)->SetIdentifiant(0x1234567890ULL);
  EXPECT_EQ(table->pclGetColonneParIdentifiant(0x1234567890ULL), table->pclGetColonne(1));
  EXPECT_EQ(table->pclGetColonneParIdentifiant(0x34567890ULL), nullptr) << "the identifier is compared on 64 bits";
}

// ---- The size of the content

TEST_F(TableServices, TheContentSizeIsNoneWithoutRowsAndElseTheVisibleColumnsMinimumWidthsAndEveryRowsHeight) {
  SIZE size{-1, -1};
  EXPECT_FALSE(table->bGetTailleContenu(size));
  EXPECT_EQ(size.cx, -1);
  for (int32_t c = 0; c < 3; ++c) table->pclGetColonne(c)->m_nLargeurMin = 70 + 10 * c;
  Hide(1);
  table->nAjouteLignesTexte(L"a\tb\tc\r\nd\te\tf", -1);
  ASSERT_TRUE(table->bGetTailleContenu(size));
  const int32_t expected = nLargeurMinEffective(*table, *table->pclGetColonne(0), table->nGetZoom()) +
                           nLargeurMinEffective(*table, *table->pclGetColonne(2), table->nGetZoom());
  EXPECT_EQ(size.cx, expected) << "the hidden column counts for nothing, short texts stay within the minimums";
  // Both rows, with or without their grid lines.
  EXPECT_GE(size.cy, table->nGetHauteurLigne(0, 1) + table->nGetHauteurLigne(1, 1));
  EXPECT_LE(size.cy, table->nGetHauteurLigne(0, 0) + table->nGetHauteurLigne(1, 0));
  EXPECT_GT(size.cy, table->nGetHauteurLigne(0, 0)) << "every row counts, not the first alone";
}

// A window fitted to its contents: the table asks for what its content takes on the sides that it is anchored on,
// within the window's limits, and for nothing when it is not anchored or has no row.
TEST_F(TableServices, AWindowFittedToItsContentsGetsTheTablesContentSizeOnItsAnchoredSides) {
  OnAWindow();
  Anchoring* anchoring = table->pclGetAncrage();
  ASSERT_NE(anchoring, nullptr);
  SIZE size{200, 100};
  anchoring->nDrapeaux = kAnchorWidth | kAnchorHeight;
  EXPECT_FALSE(table->bProposeTailleContenu(size, 1000, 1000, 0)) << "no row";
  table->nAjouteLignesTexte(L"a\tb\tc\r\nd\te\tf", -1);
  SIZE content{};
  ASSERT_TRUE(table->bGetTailleContenu(content));
  ASSERT_TRUE(table->bProposeTailleContenu(size, 1000, 1000, 0));
  EXPECT_EQ(size.cx, content.cx);
  EXPECT_EQ(size.cy, content.cy);
  size = SIZE{200, 100};
  ASSERT_LT(20, content.cx);
  ASSERT_TRUE(table->bProposeTailleContenu(size, 20, 10, 0));
  EXPECT_EQ(size.cx, 20);
  EXPECT_EQ(size.cy, 10);
  anchoring->nDrapeaux = kAnchorHeight;
  size = SIZE{200, 100};
  ASSERT_TRUE(table->bProposeTailleContenu(size, 1000, 1000, 0));
  EXPECT_EQ(size.cx, 200) << "the width is not anchored";
  EXPECT_EQ(size.cy, content.cy);
  anchoring->nDrapeaux = 0;
  EXPECT_FALSE(table->bProposeTailleContenu(size, 1000, 1000, 0));
}

// Told after the window was fitted, a fitting of argument 0 fits the self-adjusting columns to their contents; any
// other leaves them.
TEST_F(TableServices, AfterAFittingOfArgumentZeroTheSelfAdjustingColumnsFitTheirContents) {
  OnAWindow();
  table->nAjouteLignesTexte(L"a text far wider than the column is\tb\tc", -1);
  CColonne* code = table->pclGetColonne(0);
  code->m_bAjustementAuto = 1;
  const int32_t before = code->nGetValeurZoom();
  table->ApresTailleContenu(1, 200, 100);
  EXPECT_EQ(code->nGetValeurZoom(), before);
  table->ApresTailleContenu(0, 200, 100);
  EXPECT_GT(code->nGetValeurZoom(), before);
}

// ---- Rows from a text

TEST_F(TableServices, RowsFromATextOfSeveralLinesAreAppendedOrInsertedInTheirOrder) {
  EXPECT_EQ(table->nAjouteLignesTexte(L"", -1), 0);
  EXPECT_EQ(table->nAjouteLignesTexte(nullptr, -1), 0);
  EXPECT_EQ(table->nGetNbLignes(), 0);

  EXPECT_EQ(table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon", -1), 2);
  ASSERT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 1), L"Paris");
  EXPECT_EQ(CellText(1, 0), L"B2");
  EXPECT_EQ(CellText(1, 2), L"");

  // Inserted from row 1 on, each line one row below the one before; a bare LF does not cut a line.
  EXPECT_EQ(table->nAjouteLignesTexte(L"C3\tNice\r\nD4\nx\tBrest\r\n", 1), 3);
  ASSERT_EQ(table->nGetNbLignes(), 5);
  EXPECT_EQ(CellText(0, 0), L"A1");
  EXPECT_EQ(CellText(1, 0), L"C3");
  EXPECT_EQ(CellText(2, 0), L"D4\nx");
  EXPECT_EQ(CellText(2, 1), L"Brest");
  // The text's last CR LF ends an empty last line, which is a row too.
  EXPECT_EQ(CellText(3, 0), L"");
  EXPECT_EQ(CellText(4, 0), L"B2");
}

// A planning column's control standing for a progress planning: it notes what the table tells it of the rows.
class PlanningNotes : public CChampStandard, public PlanningRows {
 public:
  static inline std::vector<std::wstring>* notes = nullptr;
  int32_t nGetType() const override { return kColumnKindPlanning; }
  int32_t nGetIdTexteType() const override { return 738; }
  // With a reference for the caller, as a planning control answers it.
  CObjet* pclGetObjetPlanning() override {
    AjouteReference();
    return this;
  }
  void SupprimeLigne(int64_t nLigne) override { Note(L"delete " + std::to_wstring(nLigne)); }
  void EchangeLignes(int64_t a, int64_t b) override { Note(L"swap " + std::to_wstring(a) + L" " + std::to_wstring(b)); }
  void DeplaceLigne(int64_t a, int64_t b) override { Note(L"move " + std::to_wstring(a) + L" " + std::to_wstring(b)); }
  void IndexeLignes(bool bConstruit) override { Note(bConstruit ? L"index" : L"unindex"); }
  void NotifieFiltre(bool bAvant) override { Note(bAvant ? L"filter before" : L"filter after"); }
  void RafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t, CXError* pclErreur) override {
    Note(L"refresh " + std::to_wstring(nLigne) + L" " + std::to_wstring(nColonne) + (pclErreur ? L"" : L" alone"));
  }

 private:
  static void Note(std::wstring note) {
    if (notes) notes->push_back(std::move(note));
  }
};

// The planning's items name their rows: the planning hears of each row that goes, moves or changes place, of the
// sort as exchanges that lead to the new order between the listing of its items by row and its release, of a
// filter before and after it applies, and of a row that changed in its column. Rows that the list does not move
// are not told of, and every planning object the table asks for is given back.
TEST_F(TableServices, APlanningColumnsPlanningHearsOfTheRowsThatGoMoveChangePlaceAndAreSortedOrFiltered) {
  const FactoryRegistration planning(kColumnKindPlanning, [](CObjet** ppObjet) -> HRESULT {
    *ppObjet = new PlanningNotes;
    return S_OK;
  });
  // A window in its ordinary mode lets the rows be sorted and filtered.
  auto* frame = new CFenetre(true);
  table->Hierarchie().pclFenetreMere = frame;
  std::vector<std::wstring> notes;
  PlanningNotes::notes = &notes;
  ASSERT_NE(table->AjouteNouvelleColonne(L"PLAN", kColumnKindPlanning), nullptr);
  CChamp* control = table->pclGetColonne(3)->pclGetChampCellule();
  ASSERT_NE(dynamic_cast<PlanningNotes*>(control), nullptr);
  const int32_t references = control->nGetReferences();
  ASSERT_EQ(table->nAjouteLignesTexte(L"d\r\nb\r\nc\r\ne\r\na", -1), 5);
  notes.clear();

  // The exchanges that the planning hears of, made on the rows of before, give the sorted rows.
  std::vector<std::wstring> rows{L"d", L"b", L"c", L"e", L"a"};
  const int32_t columns[] = {0};
  const int32_t directions[] = {1};
  table->Trie(columns, directions, 1, 1, -1);
  ASSERT_GE(notes.size(), 2u);
  EXPECT_EQ(notes.front(), L"index") << "the items are listed by row before the rows move";
  EXPECT_EQ(notes.back(), L"unindex") << "and the list goes with the sort";
  notes.pop_back();
  for (size_t i = 1; i < notes.size(); ++i) {
    int a = -1, b = -1;
    ASSERT_EQ(swscanf(notes[i].c_str(), L"swap %d %d", &a, &b), 2) << notes[i];
    std::swap(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)]);
  }
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"a", L"b", L"c", L"d", L"e"}));
  for (int64_t r = 0; r < 5; ++r) EXPECT_EQ(CellText(r, 0), rows[static_cast<size_t>(r)]);
  notes.clear();
  table->AppliqueFiltre();
  EXPECT_EQ(notes, (std::vector<std::wstring>{L"filter before", L"filter after"}));
  notes.clear();

  CXError error;
  ASSERT_TRUE(table->bSupprimeLigne(3, 0, &error));
  table->DeplaceLigne(1, 1, false);
  table->DeplaceLigne(0, 2, false);
  table->EchangeLignes(0, 1, false);
  table->DeplaceLigne(0, 9, false);
  table->DeplaceLigne(-1, 2, false);
  table->EchangeLignes(4, 0, false);
  EXPECT_EQ(notes, (std::vector<std::wstring>{L"delete 3", L"move 0 2", L"swap 0 1"}))
      << "a row moved to its own place or beyond the rows moves nothing";
  notes.clear();
  CXError error2;
  table->RafraichitPlanningsLigne(2, -1, 0, &error2);
  table->RafraichitPlanningsLigne(2, 3, 0, &error2);
  table->RafraichitPlanningsLigne(2, 1, 0, &error2);
  EXPECT_EQ(notes, (std::vector<std::wstring>{L"refresh 2 3", L"refresh 2 3"})) << "column 1 is no planning column";
  notes.clear();
  table->RafraichitLigne(1, 0, 0);
  table->RafraichitLigne(1, -1, 0);
  EXPECT_EQ(notes, (std::vector<std::wstring>{L"refresh 1 3"})) << "a changed row refreshes its items";
  EXPECT_EQ(control->nGetReferences(), references) << "each planning object asked for is given back";
  PlanningNotes::notes = nullptr;
  table->Hierarchie().pclFenetreMere = nullptr;
  frame->nLibereReference();
}

// A table or a looper moved through its interface takes the positions that its columns keep for a control's x and
// y along, in every row that keeps one; the columns of any other property keep their values.
void MovesTheKeptXAndYOfEveryRowByAsMuch(CChampTable* table) {
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Label), &made), S_OK);
  CChamp* label = made->pclGetChamp();
  int32_t x = -1, y = -1, caption = -1;
  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::X), &x, false), nullptr);
  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::Y), &y, false), nullptr);
  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::Caption), &caption, false), nullptr);
  ASSERT_EQ(table->nAjouteLignesTexte(L"A\r\nB\r\nC", -1), 3);
  const auto set = [&](int64_t row, int32_t column, int32_t n) { table->SetValeurCellule(column, row, CValeur(n)); };
  const auto at = [&](int64_t row, int32_t column) {
    const CValeur* value = table->pclGetValeurCellule(column, row, 0);
    return value ? nValeurEntier(*value) : -999;
  };
  set(0, x, 10);
  set(1, x, 20);
  set(0, y, 5);
  set(2, y, 7);
  set(0, caption, 3);
  table->SetPosition(100, 50);
  const int32_t none = at(2, x);
  auto* face = static_cast<IInterfaceChampTete*>(table->pclGetInterface());
  ASSERT_NE(face, nullptr);
  face->SetPosition(115, 50);
  EXPECT_EQ(table->Geometrie().nX, 115);
  EXPECT_EQ(table->Geometrie().nY, 50);
  EXPECT_EQ((std::vector<int32_t>{at(0, x), at(1, x), at(2, x)}), (std::vector<int32_t>{25, 35, none}))
      << "a row that keeps no x keeps none";
  EXPECT_EQ((std::vector<int32_t>{at(0, y), at(2, y)}), (std::vector<int32_t>{5, 7})) << "no vertical move";
  face->SetPosition(115, 46);
  EXPECT_EQ((std::vector<int32_t>{at(0, x), at(1, x), at(0, y), at(2, y)}), (std::vector<int32_t>{25, 35, 1, 3}));
  EXPECT_EQ(at(0, caption), 3) << "a caption is no position";
  EXPECT_EQ(table->Geometrie().nY, 46);
  face->nLibere();
  made->nLibereReference();
}

TEST_F(TableServices, AMoveThroughTheInterfaceMovesTheKeptXAndYOfEveryRowByAsMuch) {
  MovesTheKeptXAndYOfEveryRowByAsMuch(table);
  CObjet* looper = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Looper), &looper), S_OK);
  SCOPED_TRACE("a looper");
  MovesTheKeptXAndYOfEveryRowByAsMuch(looper->pclGetChamp()->pclGetChampTable());
  looper->nLibereReference();
}

TEST_F(TableServices, RowsFromATextOnAWindowAreCountedLaidOutAndDrawn) {
  OnAWindow();
  EXPECT_EQ(table->nAjouteLignesTexte(L"A\r\nB\r\nC", -1), 3);
  EXPECT_EQ(table->nGetNbLignes(), 3);
  EXPECT_FALSE(NothingPending());
  // The table clips its children out of its painting.
  EXPECT_NE(GetWindowLongW(window, GWL_STYLE) & WS_CLIPCHILDREN, 0);
}

// ---- Another version of the table

// The texts of a column as the program reads them.
std::wstring ColumnText(CChampTable* table, int32_t column, Property property) {
  CValeur value;
  if (!table->pclGetColonne(column)->bGetProprieteParId(property, value, nullptr)) return L"<none>";
  CValeur holder;
  return pszValeurEnChaine(value, holder);
}

// Taken over from another version (another language of the window): the totals' captions become the new version's,
// and each column's texts follow the new version where they still are the old version's; a text that the program
// changed is kept, and a column that one version lacks changes nothing.
TEST_F(TableServices, AnotherVersionsColumnTextsAndTotalsCaptionsAreTakenWhereTheTableKeptTheOldOnes) {
  const auto version = [](std::initializer_list<const wchar_t*> names) {
    CObjet* made = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTableType, &made), S_OK);
    CChampTable* other = made->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : names) other->AjouteNouvelleColonne(name, kColumnKindEdit);
    other->SetTotauxActifs(true);
    return other;
  };
  CChampTable* a = version({L"Code", L"Town"});
  CChampTable* b = version({L"Code", L"Town"});
  const auto set = [](CChampTable* t, int32_t column, Property property, const wchar_t* text) {
    CValeur value(text);
    ASSERT_TRUE(t->pclGetColonne(column)->bSetProprieteParId(property, value, nullptr)) << static_cast<int>(property);
  };
  for (CChampTable* t : {table, a}) {
    set(t, 0, Property::Title, L"Code");
    set(t, 1, Property::Title, L"Town");
    set(t, 0, Property::SecondText, L"Ref");
  }
  set(b, 0, Property::Title, L"Kode");
  set(b, 1, Property::Title, L"Stadt");
  set(b, 0, Property::SecondText, L"Nr");
  set(table, 1, Property::Title, L"Mine");
  set(table, 2, Property::Title, L"Price");
  table->SetTotauxActifs(true);
  table->SetLibelleLigneSpeciale(0, L"Total");
  a->SetLibelleLigneSpeciale(0, L"Total");
  b->SetLibelleLigneSpeciale(0, L"Summe");
  b->SetLibelleLigneSpeciale(3, L"Mittel");

  table->ReporteProprietes(a, b);
  EXPECT_EQ(ColumnText(table, 0, Property::Title), L"Kode");
  EXPECT_EQ(ColumnText(table, 0, Property::SecondText), L"Nr");
  EXPECT_EQ(ColumnText(table, 1, Property::Title), L"Mine") << "changed by the program";
  EXPECT_EQ(ColumnText(table, 2, Property::Title), L"Price") << "a column that the versions lack";
  EXPECT_EQ(table->sGetLibelleLigneSpeciale(0).pszOuVide(), std::wstring(L"Summe"));
  EXPECT_EQ(table->sGetLibelleLigneSpeciale(3).pszOuVide(), std::wstring(L"Mittel"));

  // Without the totals' records, the captions stay; without a second version nothing changes.
  b->SetLibelleLigneSpeciale(0, L"Gesamt");
  b->SetTotauxActifs(false);
  table->ReporteProprietes(a, b);
  EXPECT_EQ(table->sGetLibelleLigneSpeciale(0).pszOuVide(), std::wstring(L"Summe"));
  set(table, 0, Property::Title, L"Code");
  table->ReporteProprietes(a, nullptr);
  EXPECT_EQ(ColumnText(table, 0, Property::Title), L"Code");
  a->nLibereReference();
  b->nLibereReference();
}

// ---- What a cell keeps beside its value

TEST_F(TableServices, CellMarksAreCountedOnceEachAndACellWithoutAttributesStaysWithout) {
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7", -1);
  table->SetMarqueCellule(0, 1, 0);
  EXPECT_EQ(table->pclGetInfoCellule(0, 1), nullptr) << "clearing an unset mark makes no attribute object";
  table->SetMarqueCellule(0, 1, 3);
  table->SetMarqueCellule(0, 1, 3);
  table->SetMarqueCellule(1, 2, 1);
  EXPECT_EQ(table->nGetMarqueCellule(0, 1), 3);
  EXPECT_EQ(table->nGetMarqueCellule(1, 2), 1);
  EXPECT_EQ(table->nGetMarqueCellule(1, 1), 0);
  EXPECT_EQ(table->m_nNbMarquesCellules, 2) << "the same mark set twice counts once";
  table->SetMarqueCellule(0, 1, 5);
  EXPECT_EQ(table->nGetMarqueCellule(0, 1), 5);
  EXPECT_EQ(table->m_nNbMarquesCellules, 2) << "a mark changed to another value is still one marked cell";
  table->SetMarqueCellule(0, 1, 0);
  table->SetMarqueCellule(1, 2, 0);
  table->SetMarqueCellule(1, 2, 0);
  EXPECT_EQ(table->m_nNbMarquesCellules, 0);
  EXPECT_EQ(table->nGetMarqueCellule(0, 1), 0);
  // Bad cells are ignored.
  table->SetMarqueCellule(7, 0, 1);
  table->SetMarqueCellule(0, 9, 1);
  EXPECT_EQ(table->m_nNbMarquesCellules, 0);
}

// A column dragged by its title: the gap where it would land opens as the column closes at its place, then moves on
// as the drop position changes; the progress comes as the table's value 140021, and the end moves the column.
TEST_F(TableServices, ADraggedColumnClosesWhereItWasAndOpensAGapWhereItWouldLand) {
  const int32_t W = table->pclGetColonne(2)->nGetValeurZoom();
  ASSERT_GT(W, 0);
  const int32_t left = table->rcGetZoneDonnees().left;
  // The shown columns' rectangles as the move lays them out, from the data area's edge.
  auto layout = [&] {
    std::vector<std::pair<int32_t, int32_t>> spans;
    table->ParcourtColonnesAnimees([&](int32_t, const RECT& rect, const RECT&, const RECT& across) {
      EXPECT_EQ(across.left, rect.left);
      spans.emplace_back(rect.left - left, rect.right - left);
      return true;
    });
    return spans;
  };
  using Spans = std::vector<std::pair<int32_t, int32_t>>;
  CValeur quarter(0.25);
  double ratio = -1;
  EXPECT_FALSE(table->bGetRatioDeplacement(ratio));
  // Nothing runs: the value is taken and changes nothing; another value is not the table's.
  EXPECT_TRUE(table->bSetValeurEtendue(kTableValueColumnMoveRatio, quarter));
  EXPECT_FALSE(table->bSetValeurEtendue(kTableValueColumnMoveRatio + 1, quarter));
  EXPECT_EQ(layout(), (Spans{{0, W}, {W, 2 * W}, {2 * W, 3 * W}}));
  // Over its own place nothing starts.
  table->AvanceDeplacementColonne(2, -1);
  EXPECT_FALSE(table->bColonneEnDeplacement(2));
  // Price over Town: without a window the gap is open at once; at a quarter, Price has three quarters of its width
  // and a quarter opens before Town.
  table->AvanceDeplacementColonne(2, 1);
  EXPECT_TRUE(table->bColonneEnDeplacement(2));
  EXPECT_FALSE(table->bColonneEnDeplacement(1));
  ASSERT_TRUE(table->bGetRatioDeplacement(ratio));
  EXPECT_EQ(ratio, 1.0);
  EXPECT_EQ(layout(), (Spans{{0, W}, {2 * W, 3 * W}}));
  table->bSetValeurEtendue(kTableValueColumnMoveRatio, quarter);
  const int32_t q = static_cast<int32_t>(W * 0.25), rest = static_cast<int32_t>(W * 0.75);
  EXPECT_EQ(layout(), (Spans{{0, W}, {W + q, 2 * W + q}, {2 * W + q, 2 * W + q + rest}}));
  EXPECT_TRUE(table->bColonneDansDeplacement(1));
  EXPECT_FALSE(table->bColonneDansDeplacement(0));
  // On over Code: Price is out of the row, the gap before Town closes while one before Code opens.
  table->AvanceDeplacementColonne(2, 0);
  table->bSetValeurEtendue(kTableValueColumnMoveRatio, quarter);
  EXPECT_EQ(table->nGetLargeurDeplacement(0), q);
  EXPECT_EQ(table->nGetLargeurDeplacement(1), rest);
  EXPECT_EQ(table->nGetLargeurDeplacement(-1), q);
  EXPECT_EQ(layout(), (Spans{{q, W + q}, {W + q + rest, 2 * W + q + rest}}));
  // The release: the run ends, Price goes first and the columns are laid out as they stand.
  EXPECT_TRUE(table->bTermineDeplacementColonne(true));
  EXPECT_FALSE(table->bGetRatioDeplacement(ratio));
  EXPECT_FALSE(table->bColonneEnDeplacement(2));
  EXPECT_EQ(table->nGetColonneAffichee(0), 2);
  EXPECT_EQ(table->nGetColonneAffichee(1), 0);
  EXPECT_EQ(layout(), (Spans{{0, W}, {W, 2 * W}, {2 * W, 3 * W}}));
  EXPECT_FALSE(table->bTermineDeplacementColonne(true)) << "nothing left to end";
  // A drag cancelled closes its gap and moves nothing.
  table->AvanceDeplacementColonne(0, 3);
  EXPECT_TRUE(table->bTermineDeplacementColonne(false));
  EXPECT_EQ(table->nGetColonneAffichee(1), 0);
}

// A cell text that names no picture the table may read stays as it is and is not counted: without an image control,
// a missing file, a path on a network share, and past the 101st conversion (the pictures themselves need
// the application's image loader, which the windows of the end-to-end tests have).
TEST_F(TableServices, CellTextsThatNameNoReadablePictureStayTexts) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(int32_t(ControlType::Image), &pclObjet), S_OK);
  CChamp* image = pclObjet->pclGetChamp();
  table->nAjouteLignesTexte(L"x\ty\tz", -1);
  ASSERT_EQ(table->nGetNbLignes(), 1);
  auto memorise = [&](const CValeur& value, CChamp* control) {
    table->SetValeurCellule(1, 0, value);
    table->MemoriseImageCellule(0, 1, control, *table->pclGetValeurCellule(1, 0, 1));
    return CellText(0, 1);
  };
  const std::wstring path = WriteTemporaryFile(L"ox_table_memorised.bmp", BmpFile(8, 6, RGB(0, 128, 255)));
  EXPECT_EQ(memorise(CValeur(path.c_str()), nullptr), path) << "no image control";
  EXPECT_EQ(memorise(CValeur(L"C:\\no\\such.bmp"), image), L"C:\\no\\such.bmp");
  EXPECT_EQ(memorise(CValeur(L"\\\\server\\share\\a.bmp"), image), L"\\\\server\\share\\a.bmp");
  EXPECT_EQ(table->m_nConversionsImages, 0);
  table->m_nConversionsImages = CChampTable::kConversionsImagesMax + 1;
  EXPECT_EQ(memorise(CValeur(path.c_str()), image), path) << "past the 101st";
  table->LibereContenu();
  EXPECT_EQ(table->m_nConversionsImages, 0) << "the count starts again with the content";
  pclObjet->nLibereReference();
}

TEST_F(TableServices, ACellHoldsOneReferenceOnItsObjectUntilReplacedOrItsRowGoes) {
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7", -1);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  auto references = [&] {
    pclObjet->AjouteReference();
    return pclObjet->nLibereReference();
  };
  EXPECT_EQ(table->pclGetObjetCellule(1, 0), nullptr);
  table->SetObjetCellule(1, 0, pclObjet);
  EXPECT_EQ(table->pclGetObjetCellule(1, 0), pclObjet);
  EXPECT_EQ(references(), 2);
  EXPECT_EQ(table->m_bObjetCellule, 1);
  table->SetObjetCellule(1, 0, pclObjet);
  EXPECT_EQ(references(), 2) << "set again, the object keeps one reference from the cell";
  table->SetObjetCellule(1, 0, nullptr);
  EXPECT_EQ(references(), 1);
  table->SetObjetCellule(0, 2, pclObjet);
  EXPECT_EQ(references(), 2);
  table->SupprimeAttributsCellules();
  EXPECT_EQ(references(), 1) << "the attribute object gives its reference back when it goes";
  pclObjet->nLibereReference();
}

// ---- Help and moves

// Help at a point over the table: a column whose cell control has a context of its own gives it, any other point
// the table's own.
TEST_F(TableServices, HelpAtAPointTakesTheContextOfTheColumnUnderItsCellControlElseTheTables) {
  OnAWindow();
  table->nAjouteLignesTexte(L"A\tB\tC", -1);
  table->SetContexteAide(7);
  CChamp* town = table->pclGetColonne(1)->pclGetChampCellule();
  ASSERT_NE(town, nullptr);
  town->SetContexteAide(120);
  const RECT row = table->rcGetLigne(0);
  const auto AtColumn = [&](int32_t column) {
    const RECT strip = table->rcGetColonne(column, kTableStripScrolled);
    POINT point{(strip.left + strip.right) / 2, (row.top + row.bottom) / 2};
    ClientToScreen(window, &point);
    return table->nGetContexteAideEnPoint(point.x, point.y);
  };
  EXPECT_EQ(AtColumn(1), 120);
  EXPECT_EQ(AtColumn(0), 7);
  POINT outside{Client().right + 50, Client().bottom + 50};
  ClientToScreen(window, &outside);
  EXPECT_EQ(table->nGetContexteAideEnPoint(outside.x, outside.y), 7);
}

// A filter summary left for the table's showing is told once, when the table moves while it shows; a move of a
// hidden table leaves it waiting.
TEST_F(TableServices, AFilterSummaryLeftForTheShowingIsToldOnceWhenTheShownTableMoves) {
  static int toasts = 0;
  toasts = 0;
  const PFN_AfficheToastChamp before =
      std::exchange(gpfnAfficheToastChamp, [](CChamp&, const wchar_t*, int32_t) { ++toasts; });
  OnAWindow();
  ShowWindow(window, SW_HIDE);
  table->m_bResumeFiltreEnAttente = 1;
  table->DeplaceFenetreControle(10, 10);
  EXPECT_EQ(toasts, 0);
  EXPECT_EQ(table->m_bResumeFiltreEnAttente, 1);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  table->DeplaceFenetreControle(20, 10);
  table->DeplaceFenetreControle(30, 10);
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(table->m_bResumeFiltreEnAttente, 0);
  gpfnAfficheToastChamp = before;
}

// ---- Redrawing and scrolling

TEST_F(TableServices, ARowRedrawsItsOwnStripUnlessMergedCellsOrTheTotalsReachBeyondIt) {
  OnAWindow();
  table->nAjouteLignesTexte(L"A\r\nB\r\nC", -1);
  Validated();

  RECT row{};
  table->RectangleLigne(1, row);
  table->RedessineLigne(1, 0);
  RECT pending = Pending();
  EXPECT_EQ(pending.top, row.top);
  EXPECT_EQ(pending.bottom, row.bottom);
  Validated();

  // A row that does not exist redraws nothing.
  table->RedessineLigne(7, 0);
  table->RedessineLigne(-1, 0);
  EXPECT_TRUE(NothingPending());

  table->m_bCellulesFusionnees = 1;
  table->RedessineLigne(1, 0);
  EXPECT_TRUE(AllPending());
  Validated();
  table->m_bCellulesFusionnees = 0;

  // A special row of the active totals is drawn in their area: the whole table; inactive, nothing.
  table->RedessineLigne(kTableSpecialRowFirst, 0);
  EXPECT_TRUE(NothingPending());
  table->m_bCellulesFusionnees = 1;
  table->RedessineLigne(kTableSpecialRowFirst, 0);
  EXPECT_TRUE(NothingPending()) << "no row, even with merged cells";
  table->m_bCellulesFusionnees = 0;
  table->m_bTotauxActifs = 1;
  table->RedessineLigne(kTableSpecialRowFirst, 0);
  EXPECT_TRUE(AllPending());
  table->m_bTotauxActifs = 0;
}

TEST_F(TableServices, AfterARowsHeightChangedTheRowsFromItOnAreRedrawnOrTheWholeTableWithMergedCells) {
  OnAWindow();
  table->nAjouteLignesTexte(L"A\r\nB\r\nC", -1);
  Validated();
  RECT row{};
  table->RectangleLigne(1, row);
  table->ApresChangementHauteurLigne(1, 0, 10);
  const RECT pending = Pending();
  EXPECT_EQ(pending.top, row.top) << "nothing above the row";
  EXPECT_EQ(pending.bottom, Client().bottom);
  Validated();
  table->m_bCellulesFusionnees = 1;
  table->ApresChangementHauteurLigne(1, 0, 10);
  EXPECT_TRUE(AllPending());
  table->m_bCellulesFusionnees = 0;
}

TEST_F(TableServices, AResetOfTheValueClearsTheSelectionOnlyWhenItResetsTheSelection) {
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7", -1);
  table->SelectionneLigne(1);
  ASSERT_TRUE(table->bEstLigneSelectionnee(1));
  table->ReinitialiseValeur(kListResetKeepSourceRows);
  EXPECT_TRUE(table->bEstLigneSelectionnee(1));
  table->ReinitialiseValeur(kListResetSelection | kListResetKeepSourceRows);
  EXPECT_FALSE(table->bEstLigneSelectionnee(1));
  EXPECT_EQ(table->nGetNbLignes(), 2) << "a memory table keeps its rows";
}

TEST_F(TableServices, ANumberIsWrittenUnderTheCallersNumericMask) {
  const std::wstring point(1, cSeparateurDecimalMasques());
  CChaine text;
  // A text holding a number, as the totals give theirs.
  table->FormateValeurColonne(2, CValeur(L"1234.5"), L"9999,99", text);
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"1234" + point + L"50");
  table->FormateValeurColonne(2, CValeur(L"7"), L"999", text);
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"7");
  table->FormateValeurColonne(9, CValeur(L"7"), L"999", text);
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"") << "no such column";
}

TEST_F(TableServices, ALinkedEditColumnWritesTheValueAsItsEditShowsItUnderTheCallersMask) {
  auto* edit = dynamic_cast<CChampSaisie*>(table->pclGetColonne(2)->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  edit->SetTypeSaisie(kEditDate);
  CValeur own(L"JJ/MM/AAAA");
  edit->SetProprieteParId(Property::InputMask, own);
  CMasque* const ownMask = edit->m_pclMasque;
  ASSERT_NE(ownMask, nullptr);
  const auto formatted = [&](const wchar_t* mask) {
    CChaine text(L"stale");
    table->FormateValeurColonne(2, CValeur(L"20240131"), mask, text);
    return std::wstring(text.pszOuVide());
  };
  const std::wstring unlinked = formatted(L"AAAA-MM-JJ");
  EXPECT_NE(unlinked, L"2024-01-31") << "an edit that is not linked leaves the value to the numeric mask";
  // Linked to another column through its currency conversion, the edit writes the date under the lent mask.
  edit->m_pclConversion = new CConvertisseurMonetaire(nullptr);
  edit->m_nConversion = 1;
  edit->m_pclConversion->m_sChampLie.Affecte(L"Code");
  EXPECT_EQ(formatted(L"AAAA-MM-JJ"), L"2024-01-31");
  EXPECT_EQ(formatted(L"MM.JJ.AAAA"), L"01.31.2024");
  // The edit keeps its own mask, value and state, and the table draws again.
  EXPECT_EQ(edit->m_pclMasque, ownMask);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(edit->m_clMasqueSaisie, holder), L"JJ/MM/AAAA");
  EXPECT_FALSE(edit->m_bChargement);
  EXPECT_EQ(table->EtatAffichage().nDrapeauxAffichage & kDisplayRedrawBlocked, 0u);
  CChaine own2;
  edit->FormateValeur(CValeur(L"20240131"), own2, false);
  EXPECT_STREQ(own2.pszOuVide(), L"31/01/2024");
}

// The text of a total row's cell of a linked edit column is written by the edit under the column's own mask (the
// mask that the totals give a maximum), as the totals area draws it; without the link the numeric mask writes it.
TEST_F(TableServices, TheTotalOfALinkedEditColumnIsWrittenByItsEditUnderTheColumnsMask) {
  auto* edit = dynamic_cast<CChampSaisie*>(table->pclGetColonne(2)->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  edit->SetTypeSaisie(kEditDate);
  CValeur own(L"JJ/MM/AAAA");
  edit->SetProprieteParId(Property::InputMask, own);
  const auto shown = [&] {
    CChaine text(L"stale");
    table->TexteLigneSpeciale(kTotalMaximum, 2, CValeur(L"20240131"), text);
    return std::wstring(text.pszOuVide());
  };
  EXPECT_NE(shown(), L"31/01/2024") << "an edit that is not linked leaves the total to the numeric mask";
  edit->m_pclConversion = new CConvertisseurMonetaire(nullptr);
  edit->m_nConversion = 1;
  edit->m_pclConversion->m_sChampLie.Affecte(L"Code");
  EXPECT_EQ(shown(), L"31/01/2024");
  EXPECT_FALSE(edit->m_bChargement);
  EXPECT_EQ(table->EtatAffichage().nDrapeauxAffichage & kDisplayRedrawBlocked, 0u);
}

// ---- Editing a cell that the program names

TEST_F(TableServices, TheProgramEditsACellOfAnEditableTableButNotOfAnotherOrOfARowWithAttributes) {
  OnAWindow();
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7\r\nC3\tNice\t3", -1);
  EXPECT_FALSE(table->bSaisitCellule(1, 1)) << "a table that is not in edit mode";
  table->m_bModeEdition = 1;
  EXPECT_FALSE(table->bSaisitCellule(9, 1));
  EXPECT_FALSE(table->bSaisitCellule(1, 7));
  table->pclGetSupport()->Focus().bDansOrdreTab = false;
  EXPECT_FALSE(table->bSaisitCellule(1, 1)) << "a table that takes no focus";
  table->pclGetSupport()->Focus().bDansOrdreTab = true;
  SetForegroundWindow(parent);
  ASSERT_TRUE(table->bSaisitCellule(1, 1));
  EXPECT_EQ(table->m_nLigneCurseur, 1);
  EXPECT_EQ(table->m_nColonneSaisie, 1);
  EXPECT_NE(table->m_bEnSaisie, 0);
  CChamp* editor = table->pclGetColonne(1)->pclGetChampCellule();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetFocus(), editor->hGetHwnd());
  table->TermineSaisieCellule(0);
  table->pclGetLigne(2)->nDrapeaux |= 0x80;
  EXPECT_FALSE(table->bSaisitCellule(2, 0)) << "a row with attributes";
  EXPECT_EQ(table->m_nLigneCurseur, 1);
}

// A cell that the program edits inside a folded group is shown first: its group opens.
TEST_F(TableServices, TheProgramEditsACellOfAFoldedGroupAfterOpeningTheGroup) {
  OnAWindow();
  table->nAjouteLignesTexte(L"A\tParis\t1\r\nA\tLyon\t2\r\nB\tNice\t3", -1);
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  bool folded = false;
  table->ChangeEtatGroupe(0, 0, true, 0, &folded);
  ASSERT_TRUE(table->bEstReplie(0, 0));
  ASSERT_TRUE(table->bLigneMasqueeRupture(1));
  table->m_bModeEdition = 1;
  table->pclGetSupport()->Focus().bDansOrdreTab = true;
  SetForegroundWindow(parent);
  ASSERT_TRUE(table->bSaisitCellule(1, 1));
  EXPECT_FALSE(table->bEstReplie(0, 0));
  EXPECT_FALSE(table->bLigneMasqueeRupture(1));
  EXPECT_EQ(table->m_nLigneCurseur, 1);
  EXPECT_EQ(table->m_nColonneSaisie, 1);
  table->TermineSaisieCellule(0);
}

// The frames that the editor over cell (0, 1) takes again when the table refreshes its frame while it edits there.
int EditorFramesOnARefresh(CChampTable* table, HWND parent) {
  table->nAjouteLignesTexte(L"A1\tParis\t12", -1);
  table->m_bModeEdition = 1;
  table->pclGetSupport()->Focus().bDansOrdreTab = true;
  SetForegroundWindow(parent);
  if (!table->bSaisitCellule(0, 1)) return -1;
  CChamp* editor = table->pclGetColonne(1)->pclGetChampCellule();
  if (!editor || !editor->hGetHwnd()) return -1;
  static int frames = 0;
  static WNDPROC previous = nullptr;
  frames = 0;
  previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      editor->hGetHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        if (m == WM_NCCALCSIZE) ++frames;
        return CallWindowProcW(previous, h, m, w, l);
      })));
  table->ExecuteRafraichissementCadre();
  SetWindowLongPtrW(editor->hGetHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
  table->TermineSaisieCellule(0);
  return frames;
}

// The system keeps what it draws an edit's frame with, the first time that frame is made again.
TEST(WarmUp, AFirstEditorOverACellTakesItsFrameAgain) {
  struct Refreshed : TableServices {
    void TestBody() override {
      SetUp();
      OnAWindow();
      EditorFramesOnARefresh(table, parent);
      TearDown();
    }
  } refreshed;
  refreshed.TestBody();
}

// The table's frame refresh reaches the editor over the cell that is being edited: it takes its frame again.
TEST_F(TableServices, TheTablesFrameRefreshRefreshesTheFrameOfTheEditorOverTheCell) {
  OnAWindow();
  EXPECT_GT(EditorFramesOnARefresh(table, parent), 0);
}

// A press on a table whose rich-text cell is being edited with text selected is the edit's, to drag its text: the
// rows may not be dragged then; without selected text, or for a plain text cell, they may.
TEST_F(TableServices, SelectedTextOfARichTextCellBeingEditedKeepsTheRowsFromBeingDragged) {
  CValeur yes(1);
  table->pclGetColonne(1)->pclGetChampCellule()->bSetProprieteParId(Property::RichText, yes, nullptr);
  OnAWindow();
  table->nAjouteLignesTexte(L"A1\tParis\t12\r\nB2\tLyon\t7", -1);
  table->m_bModeEdition = 1;
  table->pclGetSupport()->Focus().bDansOrdreTab = true;
  SetForegroundWindow(parent);
  const POINT press{5, 5};
  EXPECT_TRUE(table->bPeutCommencerGlisser(press)) << "nothing edited";
  ASSERT_TRUE(table->bSaisitCellule(1, 0));
  table->pclGetColonne(0)->SetSelectionCellule(0, 2);
  EXPECT_TRUE(table->bPeutCommencerGlisser(press)) << "a plain text cell";
  table->TermineSaisieCellule(0);
  ASSERT_TRUE(table->bSaisitCellule(1, 1));
  CColonne* rich = table->pclGetColonne(1);
  ASSERT_TRUE(rich->bEstSaisieRTF());
  rich->SetSelectionCellule(0, 0);
  EXPECT_TRUE(table->bPeutCommencerGlisser(press)) << "no text selected";
  rich->SetSelectionCellule(1, 3);
  int32_t start = 0;
  int32_t end = 0;
  rich->GetSelectionCellule(start, end);
  ASSERT_LT(start, end);
  EXPECT_FALSE(table->bPeutCommencerGlisser(press));
  table->TermineSaisieCellule(0);
  EXPECT_TRUE(table->bPeutCommencerGlisser(press)) << "the editing is over";
}

// A rich text in a multi-line rich edit column is laid out by the column's edit for the cell's width: seven
// paragraphs need seven lines, where the markup on its own fits on one or two.
TEST_F(TableServices, TheEditOfAMultiLineRichColumnMeasuresARichCellsHeight) {
  CValeur yes(1);
  CColonne* rich = table->pclGetColonne(1);
  rich->pclGetChampCellule()->bSetProprieteParId(Property::RichText, yes, nullptr);
  rich->SetMultiligne(true);
  OnAWindow();
  ASSERT_NE(rich->pclGetChampCellule()->hGetHwnd(), nullptr) << "the column's edit has its window";
  table->nAjouteLignesTexte(L"A1\tParis\t12", -1);
  table->SetValeurCellule(1, 0, CValeur(L"{\\rtf1 a\\par b\\par c\\par d\\par e\\par f\\par g}"));
  const int32_t height = table->nGetHauteurTexteCellule(0, 1, 0, 10000, nullptr);
  EXPECT_GT(height, 5 * table->nHauteurLigneDefaut()) << height;
}

TEST_F(TableServices, APixelScrollRedrawsTheWholeTableWhileItsScrollingIsLockedOrItRedrawsFully) {
  OnAWindow();
  for (int i = 0; i < 40; ++i) table->nAjouteLignesTexte(L"row", -1);
  table->SetPremiereLigne(5, 0);
  Validated();

  // Unlocked, the list scrolls the content, which leaves something to paint.
  table->DefilePixels(6);
  EXPECT_FALSE(NothingPending());
  Validated();

  for (int32_t* flag : {&table->m_bDefilementBloque, &table->m_bRedessinComplet}) {
    SCOPED_TRACE(flag == &table->m_bDefilementBloque ? "locked" : "full redraw");
    *flag = 1;
    table->DefilePixels(6);
    EXPECT_TRUE(AllPending());
    Validated();
    *flag = 0;
  }

  // At the top row, a scroll upwards has nothing to move: the table is drawn again.
  table->SetPremiereLigne(0, 0);
  Validated();
  table->DefilePixels(-6);
  EXPECT_TRUE(AllPending());
}

TEST_F(TableServices, TheEscapeMarkerIsLookedForInTheRowsOnDisplayOfOneColumn) {
  OnAWindow();
  for (int i = 0; i < 40; ++i) table->nAjouteLignesTexte(L"plain\tplain", -1);
  table->nAjouteLignesTexte(
      L"x\x1B"
      L"Cy\tplain",
      1);
  table->nAjouteLignesTexte(
      L"plain\t\x1B"
      L"D",
      2);
  EXPECT_TRUE(table->bColonneAvecMarqueEchappement(0));
  EXPECT_FALSE(table->bColonneAvecMarqueEchappement(1));  // ESC followed by another letter
  EXPECT_FALSE(table->bColonneAvecMarqueEchappement(5));
  // Scrolled past it, the marker is no longer on display.
  table->SetPremiereLigne(10, 0);
  EXPECT_FALSE(table->bColonneAvecMarqueEchappement(0));
}

}  // namespace
}  // namespace ox::test
