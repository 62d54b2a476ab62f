// The table's interface object through the real DLLs, on a table of a window that the library opens by name: the
// columns it adds, deletes and hands out, the options of the description it reads and writes, the list's slots it
// keeps, and the second table that it shares with every control.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/column_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/table_cells.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr int32_t kTableType = 9;
constexpr int32_t kEditColumn = 2;

class TableInterface : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  // Opens a window with the table at 16, 16, 220 x 120 and takes the table's interface object.
  IInterfaceChampTable* OpenTable(Control design) {
    OpenWindow& window = Open(Window(L"Tables").Size(280, 200).Add(std::move(design)));
    ControlHandle table = window[L"Orders"];
    EXPECT_TRUE(table.Exists());
    hwnd = table.Hwnd();
    auto* root = static_cast<IObjetRacine*>(table.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    return face;
  }
  // The second table of the interface object, right after the type table: {type table, common table, control}.
  IReferenceChamp* Common() const {
    return reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  }

  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
};

Control TwoColumns() {
  Control design = Table(L"Orders").At(16, 16, 220, 120);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
  return design;
}

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first table is opened before the tests count handles.
class WarmUp : public TableInterface {};
TEST_F(WarmUp, AFirstTableOnAWindow) {
  ASSERT_NE(OpenTable(TwoColumns()), nullptr);
  ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); });
  ox::test::PumpFor(std::chrono::milliseconds(50));
}
// And of the first bar across a table's columns, shown, gone and back, its thumb at its smallest at the end.
TEST_F(WarmUp, AFirstTableWithABarAcross) {
  Control design = Table(L"Orders").At(16, 16, 120, 80);
  design.Own<TablePart>().Column(L"A", Edit(L"cellA"), 80).Column(L"B", Edit(L"cellB"), 80);
  IInterfaceChampTable* t = OpenTable(std::move(design));
  ASSERT_NE(t, nullptr);
  ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); });
  for (int width : {80, 20, 80, 30000}) {
    t->SetLargeurColonne(1, ox::test::Screen::Scaled(width));
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
}

TEST_F(TableInterface, ColumnsAreCountedAddedHandedOutAndDeleted) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->nGetTypeChamp(), kTableType);
  EXPECT_EQ(t->hGetFenetreTable(), hwnd);
  EXPECT_EQ(t->nGetNbColonnes(), 2);
  EXPECT_EQ(t->nGetNbColonnesDecrites(), 2);
  EXPECT_EQ(t->nGetColonneAffichee(1), 1);
  EXPECT_EQ(t->nGetColonneAffichee(2), -1);

  EXPECT_NE(t->pclAjouteNouvelleColonne(L"Price", kEditColumn), nullptr);
  EXPECT_EQ(t->nGetNbColonnes(), 3);
  // An object that is no column is not added.
  t->AjouteColonneExistante(t->pclGetElement());
  EXPECT_EQ(t->nGetNbColonnes(), 3);
  EXPECT_EQ(t->nGetColonneAffichee(2), 2);
  // A column by its name, case ignored.
  EXPECT_EQ(t->nChercheColonne(L"price"), 2);
  EXPECT_EQ(t->nChercheColonne(L"Town"), 1);
  EXPECT_EQ(t->nChercheColonne(L"cellTown"), -1);

  auto* column = static_cast<IReferenceChamp*>(t->pclGetInterfaceColonne(2));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(std::wstring(column->pszGetNom()), L"Price");
  column->nLibere();
  EXPECT_EQ(t->pclGetInterfaceColonne(3), nullptr);
  EXPECT_EQ(t->pclGetInterfaceColonne(-1), nullptr);

  EXPECT_TRUE(t->bSupprimeColonne(0));
  EXPECT_EQ(t->nGetNbColonnes(), 2);
  EXPECT_FALSE(t->bSupprimeColonne(2));
  EXPECT_EQ(t->nGetNbColonnes(), 2);
}

// The described options, written by the authoring layer, read through their slots.
TEST_F(TableInterface, TheOptionsOfTheDescriptionAnswerThroughTheirSlots) {
  Control design = TwoColumns();
  auto& part = design.Own<TablePart>();
  part.selectionMode = 3;
  part.optionA = 0;
  part.stretchingColumn = 1;
  part.recordReading = 1;
  part.optionD = 1;
  part.headerMenu = 0;
  part.immediateWrite = 0;
  part.inputRow = 7;
  part.rememberLayout = 0;
  part.totalsShown = 0;
  part.specialCaptions[4] = L"Mean";
  part.columnHiding = 0;
  part.rowResizing = 1;
  part.optionL = 2;
  part.rememberPosition = 1;
  part.optionsS = {5, 6};
  part.optionM = 3;
  part.listInteger = 633;
  part.textT = L"tee";
  part.extraOption = 1;
  part.extraText = L"more";
  part.extraValue = -3;
  part.listTexts = {L"first", L"second"};
  part.loadingOption = 1;
  part.loadingText = L"loading";
  part.expandOnHover = 1;
  IInterfaceChampTable* t = OpenTable(std::move(design));
  ASSERT_NE(t, nullptr);

  EXPECT_EQ(t->nGetModeSelection(), 3);
  EXPECT_EQ(t->nGetOptionA(), 0);
  EXPECT_EQ(t->nGetColonneEtiree(), 1);
  EXPECT_EQ(t->bGetLectureEnregistrement(), OXTRUE);
  EXPECT_EQ(t->nGetOptionD(), 1);
  EXPECT_EQ(t->bGetBoutonMenuEntete(), OXFALSE);
  EXPECT_EQ(t->bGetEcritureImmediate(), OXFALSE);
  EXPECT_EQ(t->nGetOptionListe(), 7);
  EXPECT_EQ(t->bGetMemoriseDisposition(), OXFALSE);
  EXPECT_EQ(t->bGetTotauxActifs(), OXFALSE);
  EXPECT_EQ(t->bGetTotauxAffiches(), OXFALSE);
  EXPECT_EQ(std::wstring(t->pszGetLibelleLigneSpeciale(4)), L"Mean");
  EXPECT_EQ(t->bGetColonnesMasquables(), OXFALSE);
  EXPECT_EQ(t->bGetLignesRedimensionnables(), OXTRUE);
  EXPECT_EQ(t->nGetOptionL(), 2);
  EXPECT_EQ(t->bGetMemorisePositionSelection(), OXTRUE);
  EXPECT_EQ(t->nGetOptionS1(), 5);
  EXPECT_EQ(t->nGetOptionS2(), 6);
  EXPECT_EQ(t->nGetOptionM(), 3);
  EXPECT_EQ(t->nGetEntierListe633(), 633);
  EXPECT_EQ(std::wstring(t->pszGetTexteT()), L"tee");
  EXPECT_EQ(t->nGetOptionElementsEnFin(), 1);
  EXPECT_EQ(std::wstring(t->pszGetTexteElementsEnFin()), L"more");
  EXPECT_EQ(t->nGetValeurElementsEnFin(), -3);
  EXPECT_EQ(std::wstring(t->pszGetTexteOptionListe(1)), L"first");
  EXPECT_EQ(std::wstring(t->pszGetTexteOptionListe(0)), L"second");
  EXPECT_EQ(t->nGetOptionChargement(), 1);
  EXPECT_EQ(std::wstring(t->pszGetTexteChargement()), L"loading");
  EXPECT_EQ(t->bGetDerouleSurvol(), OXTRUE);
}

// Each setter's value is what its getter answers next; booleans are stored as 0 or 1.
TEST_F(TableInterface, WhatASetterStoresItsGetterAnswers) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  struct Case {
    const char* name;
    std::function<void(int32_t)> set;
    std::function<int32_t()> get;
    int32_t value;
  };
  const Case cases[] = {
      {"option A", [&](int32_t v) { t->SetOptionA(v); }, [&] { return t->nGetOptionA(); }, 0},
      {"stretching column", [&](int32_t v) { t->SetColonneEtiree(v); }, [&] { return t->nGetColonneEtiree(); }, 1},
      {"record reading", [&](int32_t v) { t->SetLectureEnregistrement(v); },
       [&] { return t->bGetLectureEnregistrement(); }, 1},
      {"option D", [&](int32_t v) { t->SetOptionD(v); }, [&] { return t->nGetOptionD(); }, 9},
      {"header menu", [&](int32_t v) { t->SetBoutonMenuEntete(v); }, [&] { return t->bGetBoutonMenuEntete(); }, 0},
      {"immediate write", [&](int32_t v) { t->SetEcritureImmediate(v); }, [&] { return t->bGetEcritureImmediate(); },
       0},
      {"list entry option", [&](int32_t v) { t->SetOptionSaisieListe(v); }, [&] { return t->nGetOptionSaisieListe(); },
       4},
      {"edit mode", [&](int32_t v) { t->SetModeEdition(v); }, [&] { return t->bGetModeEdition(); }, 1},
      {"input row", [&](int32_t v) { t->SetOptionListe(v); }, [&] { return t->nGetOptionListe(); }, 0},
      {"remember layout", [&](int32_t v) { t->SetMemoriseDisposition(v); },
       [&] { return t->bGetMemoriseDisposition(); }, 0},
      {"totals active", [&](int32_t v) { t->SetTotauxActifs(v); }, [&] { return t->bGetTotauxActifs(); }, 1},
      {"totals shown", [&](int32_t v) { t->SetTotauxAffiches(v); }, [&] { return t->bGetTotauxAffiches(); }, 0},
      {"column hiding", [&](int32_t v) { t->SetColonnesMasquables(v); }, [&] { return t->bGetColonnesMasquables(); },
       0},
      {"row resizing", [&](int32_t v) { t->SetLignesRedimensionnables(v); },
       [&] { return t->bGetLignesRedimensionnables(); }, 1},
      {"remember position", [&](int32_t v) { t->SetMemorisePositionSelection(v); },
       [&] { return t->bGetMemorisePositionSelection(); }, 1},
      {"option L", [&](int32_t v) { t->SetOptionL(v); }, [&] { return t->nGetOptionL(); }, 0},
      {"first option S", [&](int32_t v) { t->SetOptionS1(v); }, [&] { return t->nGetOptionS1(); }, 8},
      {"second option S", [&](int32_t v) { t->SetOptionS2(v); }, [&] { return t->nGetOptionS2(); }, 9},
      {"option M", [&](int32_t v) { t->SetOptionM(v); }, [&] { return t->nGetOptionM(); }, 0},
      {"header grid", [&](int32_t v) { t->SetGrilleEntete(v); }, [&] { return t->bGetGrilleEntete(); }, 1},
      {"list integer", [&](int32_t v) { t->SetEntierListe633(v); }, [&] { return t->nGetEntierListe633(); }, -7},
      {"extra option", [&](int32_t v) { t->SetOptionElementsEnFin(v); }, [&] { return t->nGetOptionElementsEnFin(); },
       1},
      {"loading option", [&](int32_t v) { t->SetOptionChargement(v); }, [&] { return t->nGetOptionChargement(); }, 2},
      {"expand on hover", [&](int32_t v) { t->SetDerouleSurvol(v); }, [&] { return t->bGetDerouleSurvol(); }, 1},
  };
  for (const Case& c : cases) {
    c.set(c.value);
    EXPECT_EQ(c.get(), c.value) << c.name;
  }
  // A boolean other than 1 is stored as 1.
  t->SetOptionListe(11);
  EXPECT_EQ(t->nGetOptionListe(), 1) << "the input row";
  t->SetModeEdition(5);
  EXPECT_EQ(t->bGetModeEdition(), OXTRUE);
}

// The slots that reach the table's own operations: the stretching column checks its index, the selection mode
// takes the old coding too, a column's width, the zone and column at a point, the least row height, a height at
// 96 DPI, and the code page of the titles' character set.
TEST_F(TableInterface, TheTablesOperationsAnswerThroughTheirSlots) {
  Control design = TwoColumns();
  design.Own<TablePart>().tableStyle.headerFrame.caption.font.charSet = 162;  // Turkish
  IInterfaceChampTable* t = OpenTable(std::move(design));
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));

  t->SetColonneEtiree(1);
  for (int32_t invalid : {2, -2, 40}) {
    t->SetColonneEtiree(invalid);
    EXPECT_EQ(t->nGetColonneEtiree(), 1) << invalid;
  }
  t->SetColonneEtiree(-1);
  EXPECT_EQ(t->nGetColonneEtiree(), -1);

  // 0, 1 and 2 are the old coding's none, single and multiple.
  for (auto [set, read] : {std::pair{0, 5}, {1, 3}, {2, 4}, {3, 3}, {4, 4}, {5, 5}}) {
    t->SetModeSelection(set);
    EXPECT_EQ(t->nGetModeSelection(), read) << set;
  }

  t->SetLargeurColonne(0, 80);
  EXPECT_EQ(t->nGetLargeurPlage(0, 1, 0), 80);
  t->SetLargeurColonne(5, 10);  // no such column
  EXPECT_EQ(t->nGetLargeurPlage(0, 2, 0), 180);

  // In the header band, above the rows, over each title: no row, the column under x.
  for (auto [x, column] : {std::pair{30, 0}, {130, 1}}) {
    int32_t found = -9;
    EXPECT_EQ(t->nGetCelluleEnPoint(x, -5, &found), -1) << x;
    EXPECT_EQ(found, column) << x;
  }

  // A text's rows inserted before a row (a negative row: before the first), or after the last.
  EXPECT_EQ(t->nAjouteLigneTexte(L"A1\tParis", 0), 0);
  EXPECT_EQ(t->nInsereLigneTexte(0, L"B2\tRome"), 0);
  EXPECT_EQ(t->nInsereLigneTexte(-1, L"C3\tOslo\r\nD4\tBern"), 0);
  EXPECT_EQ(t->nInsereLigneTexte(9, L"E5\tCork"), 4);
  EXPECT_EQ(t->nInsereLigneTexte(0, L""), -1);
  EXPECT_EQ(t->nGetNbLignes(), 5);
  // Over the cells: the row and the column of the cell under the point.
  constexpr int32_t kRowHeight = 18;
  for (auto [x, column] : {std::pair{30, 0}, {130, 1}}) {
    int32_t found = -9;
    EXPECT_EQ(t->nGetCelluleEnPoint(x, 3 * kRowHeight + kRowHeight / 2, &found), 3) << x;
    EXPECT_EQ(found, column) << x;
  }

  EXPECT_GE(t->nGetHauteurLigneMin(), 3);
  EXPECT_LT(t->nGetHauteurLigneMin(), 18) << "the text's line height less 2";
  EXPECT_EQ(t->nHauteurVers96(40), 40);
  EXPECT_EQ(t->nGetPageCodeEntete(), 1254);
}

TEST_F(TableInterface, TextsAndTheExtraValueKeepWhatIsSetAndIndexesOutOfRangeAreIgnored) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  t->SetLibelleLigneSpeciale(0, L"Sum");
  t->SetLibelleLigneSpeciale(9, L"Last");
  t->SetLibelleLigneSpeciale(10, L"Beyond");
  t->SetLibelleLigneSpeciale(-1, L"Before");
  EXPECT_EQ(std::wstring(t->pszGetLibelleLigneSpeciale(0)), L"Sum");
  EXPECT_EQ(std::wstring(t->pszGetLibelleLigneSpeciale(9)), L"Last");
  EXPECT_EQ(std::wstring(t->pszGetLibelleLigneSpeciale(10)), L"");
  EXPECT_EQ(std::wstring(t->pszGetLibelleLigneSpeciale(-1)), L"");

  t->SetTexteOptionListe(7, L"one");
  t->SetTexteOptionListe(0, L"two");
  EXPECT_EQ(std::wstring(t->pszGetTexteOptionListe(1)), L"one");
  EXPECT_EQ(std::wstring(t->pszGetTexteOptionListe(0)), L"two");
  t->SetTexteT(L"T");
  EXPECT_EQ(std::wstring(t->pszGetTexteT()), L"T");
  t->SetTexteT(nullptr);
  EXPECT_EQ(std::wstring(t->pszGetTexteT()), L"");
  t->SetTexteElementsEnFin(L"extra");
  EXPECT_EQ(std::wstring(t->pszGetTexteElementsEnFin()), L"extra");
  t->SetTexteChargement(L"wait");
  EXPECT_EQ(std::wstring(t->pszGetTexteChargement()), L"wait");

  // The 64-bit value takes a 32-bit one with its sign.
  t->SetValeurElementsEnFin(-2);
  EXPECT_EQ(t->nGetValeurElementsEnFin(), -2);
  t->SetValeurElementsEnFin(0x7FFFFFFF);
  EXPECT_EQ(t->nGetValeurElementsEnFin(), 0x7FFFFFFF);
}

TEST_F(TableInterface, TheDefaultWindowNamesFollowTheLanguageAndTheEdition) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(std::wstring(t->pszNomFenetreElemSupplDefaut(1, 0)), L"FI_AjoutElemSuppl_OX");
  EXPECT_EQ(std::wstring(t->pszNomFenetreElemSupplDefaut(0, 0)), L"FI_AjoutElemSuppl_OX");
  EXPECT_EQ(std::wstring(t->pszNomFenetreElemSupplDefaut(1, 1)), L"FI_AjoutElemSuppl_KY");
  EXPECT_EQ(std::wstring(t->pszNomFenetreElemSupplDefaut(2, 1)), L"IW_AddExtraElem_KY");
  EXPECT_EQ(std::wstring(t->pszNomFenetreEtatChargement(1)), L"FI_EtatChargementTable");
  EXPECT_EQ(std::wstring(t->pszNomFenetreEtatChargement(0)), L"IW_StatLoadingTable");
}

// The list's slots act on the table as on a list, and the second table reaches the same control.
TEST_F(TableInterface, TheListsSlotsAndTheCommonTableReachTheSameTable) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  t->SetMaxLignesSource(40);
  EXPECT_EQ(t->nGetMaxLignesSource(), 40);
  t->SetDefilementPixel(OXTRUE);
  EXPECT_EQ(t->bGetDefilementPixel(), OXTRUE);
  EXPECT_EQ(t->nGetNbLignes(), 0);

  IReferenceChamp* common = Common();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->pclGetElement(), t->pclGetElement());
  EXPECT_EQ(common->nGetTypeChamp(), kTableType);
  EXPECT_EQ(common->hGetHwnd(), hwnd);
  EXPECT_EQ(std::wstring(common->pszGetNom()), L"Orders");
}

// The list's sort of the memory rows sorts a table's rows on their cells, column by column, ascending: numbers as
// numbers, texts as texts, and the second column where the first is equal. A row's cells are not a text to read.
TEST_F(TableInterface, TheListsSortOrdersTheRowsOnTheirCellValues) {
  Control design = Table(L"Orders").At(16, 16, 220, 120);
  Control quantity = Edit(L"cellQuantity");
  quantity.Own<EditPart>().Kind(EditKind::kNumeric);
  design.Own<TablePart>().Column(L"Quantity", std::move(quantity), 60).Column(L"Town", Edit(L"cellTown"));
  IInterfaceChampTable* t = OpenTable(std::move(design));
  ASSERT_NE(t, nullptr);
  // A row's cells, separated by tabs.
  auto row = [&](int32_t index) { return CellValue(*t, index, 0) + L"\t" + CellValue(*t, index, 1); };
  struct Case {
    const char* what;
    std::vector<std::wstring> rows;
    std::vector<std::wstring> sorted;
  };
  const Case cases[] = {
      {"numbers", {L"10\tOslo", L"9\tOslo", L"100\tOslo"}, {L"9\tOslo", L"10\tOslo", L"100\tOslo"}},
      {"texts", {L"5\tRome", L"5\tOslo", L"5\tBern"}, {L"5\tBern", L"5\tOslo", L"5\tRome"}},
      {"descending", {L"3\tCork", L"2\tBern", L"1\tAvila"}, {L"1\tAvila", L"2\tBern", L"3\tCork"}},
      {"one row", {L"7\tLyon"}, {L"7\tLyon"}},
  };
  for (const Case& c : cases) {
    t->SupprimeTout();
    for (const std::wstring& text : c.rows) t->nAjouteLigneTexte(text.c_str(), 0);
    t->Trie();
    ASSERT_EQ(t->nGetNbLignes(), static_cast<int32_t>(c.sorted.size())) << c.what;
    for (size_t r = 0; r < c.sorted.size(); ++r)
      EXPECT_EQ(row(static_cast<int32_t>(r)), c.sorted[r]) << c.what << ", row " << r;
  }
}

// A column's interface object: the column's own slots after the common ones.
class Buffer final : public ITampon {
 public:
  Buffer() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~Buffer() { free(pDonnees); }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t taille) override {
    if (taille == nTaille) return;
    free(pDonnees);
    nTaille = taille;
    pDonnees = taille ? malloc(taille) : nullptr;
  }
};
std::wstring Text(const wchar_t* text) { return text ? text : L"<null>"; }
class Handlers final : public IRappelGestionnaireLigne {
 public:
  void OXSTDCALL Gestionnaire(const wchar_t* a, const wchar_t* b, const wchar_t* c) override {
    seen.push_back(Text(a) + L"|" + Text(b) + L"|" + Text(c));
  }
  std::vector<std::wstring> seen;
};

// A column's alignment set through its slot: the column keeps it, as the language reads it back; a column that does
// not exist, or a kind that takes no alignment (an image), changes nothing.
TEST_F(TableInterface, AColumnsAlignmentSetThroughItsSlotIsKeptByTheColumn) {
  Control design = TwoColumns();
  design.Own<TablePart>().Column(L"Photo", Image(L"cellPhoto"));
  IInterfaceChampTable* t = OpenTable(std::move(design));
  ASSERT_NE(t, nullptr);
  const auto alignment = [&](int32_t n) {
    auto* reference = static_cast<IReferenceChamp*>(t->pclGetInterfaceColonne(n));
    if (!reference) return std::wstring(L"?");
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(reference->pclGetObjet()),
                                     static_cast<int32_t>(Property::kHorizontalAlignment),
                                     static_cast<CValeur*>(value.Raw()));
    reference->nLibere();
    return value.Read().text;
  };
  for (int32_t a : {2, 1, 0}) {
    t->SetAlignementColonne(1, a);
    EXPECT_EQ(alignment(1), std::to_wstring(a));
  }
  const std::wstring photo = alignment(2);
  t->SetAlignementColonne(2, 2);
  EXPECT_EQ(alignment(2), photo) << "an image column keeps its own";
  t->SetAlignementColonne(7, 2);
  EXPECT_EQ(alignment(1), L"0");
}

TEST_F(TableInterface, AColumnsInterfaceObjectReachesItsWidthTitleFlagsRecordAndHandlers) {
  IInterfaceChampTable* t = OpenTable(TwoColumns());
  ASSERT_NE(t, nullptr);
  auto* column = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(t->pclGetInterfaceColonne(0)));
  ASSERT_NE(column, nullptr);
  // Asked twice, a column hands out the same object.
  void* again = t->pclGetInterfaceColonne(0);
  EXPECT_EQ(again, static_cast<IReferenceChamp*>(column));
  static_cast<IReferenceChamp*>(again)->nLibere();

  EXPECT_EQ(column->nGetLargeur96(), 60);
  column->SetLargeur96(80);
  EXPECT_EQ(column->nGetLargeur96(), 80);
  column->SetLargeur96(2);  // below the minimum width
  EXPECT_EQ(column->nGetLargeur96(), 14);
  column->SetLargeur96(100000);
  EXPECT_LE(column->nGetLargeur96(), 65535);
  EXPECT_TRUE(column->bAffichee());
  EXPECT_EQ(column->nGetTypeCellule(), kEditColumn);

  column->SetTitre(L"Reference");
  EXPECT_EQ(Text(column->pszGetTitre()), L"Reference");
  EXPECT_FALSE(column->bGetFigee());
  column->SetFigee(OXTRUE);
  EXPECT_TRUE(column->bGetFigee());

  // Option bits 0 to 9 only.
  column->SetOption(3, OXTRUE);
  column->SetOption(10, OXTRUE);
  column->SetOption(-1, OXTRUE);
  EXPECT_TRUE(column->bGetOption(3));
  EXPECT_FALSE(column->bGetOption(2));
  EXPECT_FALSE(column->bGetOption(10));
  EXPECT_FALSE(column->bGetOption(-1));
  column->SetOption(3, OXFALSE);
  EXPECT_FALSE(column->bGetOption(3));

  // The column's flags and words read as the column keeps them and are stored as they come.
  struct Flag {
    const char* name;
    OXBOOL (OXSTDCALL IInterfaceColonne::*get)();
    void (OXSTDCALL IInterfaceColonne::*set)(OXBOOL);
  };
  for (const Flag& flag : {Flag{"83", &IInterfaceColonne::bGetOption83, &IInterfaceColonne::SetOption83},
                           Flag{"65 bit 18", &IInterfaceColonne::bGetOption65, &IInterfaceColonne::SetOption65},
                           Flag{"84", &IInterfaceColonne::bGetOption84, &IInterfaceColonne::SetOption84}}) {
    EXPECT_TRUE((column->*flag.get)()) << flag.name << " is set for an edit column";
    (column->*flag.set)(OXFALSE);
    EXPECT_FALSE((column->*flag.get)()) << flag.name;
    (column->*flag.set)(OXTRUE);
    EXPECT_TRUE((column->*flag.get)()) << flag.name;
  }
  EXPECT_EQ(column->nGetMotColonne(), 1);
  column->SetMotColonne(2);
  EXPECT_EQ(column->nGetMotColonne(), 2);
  EXPECT_EQ(column->nGetOption41(), 1);
  column->SetOption41(3);
  EXPECT_EQ(column->nGetOption41(), 3);
  EXPECT_EQ(column->nGetMotLibre(), 0);
  column->SetMotLibre(-7);
  EXPECT_EQ(column->nGetMotLibre(), -7);
  // The auxiliary word is the table's attached word.
  column->SetMotAuxiliaire(41);
  EXPECT_EQ(Common()->nGetMotAttache(), 41);
  Common()->SetMotAttache(42);
  EXPECT_EQ(column->nGetMotAuxiliaire(), 42);

  // The cell of a 1-based row, as an element whose interface holds the only reference; none past the rows.
  ASSERT_EQ(t->nAjouteLigneTexte(L"A1\tParis", 0), 0);
  auto* cellOne = static_cast<IReferenceChamp*>(column->pclGetInterfaceCelluleLigne(1));
  ASSERT_NE(cellOne, nullptr);
  auto* another = static_cast<IReferenceChamp*>(column->pclGetInterfaceCelluleLigne(1));
  EXPECT_NE(another, cellOne) << "each request makes its own cell element";
  EXPECT_EQ(another->nLibere(), 0);
  EXPECT_EQ(cellOne->nLibere(), 0);
  EXPECT_EQ(column->pclGetInterfaceCelluleLigne(2), nullptr);
  // A plain column is no container column and has no tree indentation.
  EXPECT_EQ(column->nColonne139(), 0);
  EXPECT_EQ(column->nColonne142(), 0);

  // The cell control's interface (a control's: its common table after its type table), and no renderer for an
  // edit column.
  void* raw = column->pclGetInterfaceCellule();
  ASSERT_NE(raw, nullptr);
  auto* cell = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(raw) + sizeof(void*));
  EXPECT_EQ(Text(cell->pszGetNom()), L"cellCode");
  cell->nLibere();
  EXPECT_EQ(column->pclGetRendu(), nullptr);
  EXPECT_EQ(column->pclGetRenduSecond(), nullptr);

  // Five special-row handlers at most, enumerated in their order; cleared, none.
  for (int i = 0; i < 6; ++i) column->AjouteGestionnaire(std::to_wstring(i).c_str(), L"", nullptr);
  Handlers handlers;
  column->EnumereGestionnaires(&handlers);
  ASSERT_EQ(handlers.seen.size(), 5u);
  EXPECT_EQ(handlers.seen[0], L"0||");
  EXPECT_EQ(handlers.seen[4], L"4||");

  // The description record keeps the title and the handlers and reads back into the column.
  Buffer record;
  ASSERT_GT(column->nSauveDescription(&record), 0u);
  column->SetTitre(L"Other");
  column->SupprimeGestionnaires();
  handlers.seen.clear();
  column->EnumereGestionnaires(&handlers);
  EXPECT_TRUE(handlers.seen.empty());
  column->ChargeDescription(record.pDonnees, record.nTaille);
  EXPECT_EQ(Text(column->pszGetTitre()), L"Reference");
  column->EnumereGestionnaires(&handlers);
  EXPECT_EQ(handlers.seen.size(), 5u);

  column->SetIdentifiant(0x11223344, 0x55667788);
  EXPECT_EQ(column->nGetIdUnique(), 0x5566778811223344ull);
  column->nLibere();
}

}  // namespace
}  // namespace ox::authoring
