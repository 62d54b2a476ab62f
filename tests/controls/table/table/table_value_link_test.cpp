// A control shown in a table's rows that totals a column: made for a column's control, its link finds the table
// that owns it, the control's own column and the source column by each way of naming it, reads the table's cells
// and writes the total into the control's column.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include <ox220obj/private_messages.h>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/data/column_link.h"
#include "controls/base/data/column_totals.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "table_window_object_fixture.h"

namespace ox::test {
namespace {

// "Orders": COL_Price (0) holds 10, 20 and 30 in rows 0 to 2; COL_Total (1) is the column of the linked control;
// COL_Amount (2) is bound to the item "Amount" and holds 1, 2 and 3.
class TableValueLinks : public TableOfAWindowObject {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for the values' texts and sums";
    ASSERT_NO_FATAL_FAILURE(MakeTable(L"Orders", 400, 200));
    for (const wchar_t* name : {L"COL_Price", L"COL_Total", L"COL_Amount"}) {
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
      ASSERT_NE(ControlOf(table->nGetNbColonnes() - 1), nullptr);
      static_cast<CChampSaisie*>(ControlOf(table->nGetNbColonnes() - 1))->m_eTypeSaisie = kEditNumeric;
    }
    table->pclGetColonne(2)->SetLiaison(L"Amount");
    table->nAjouteLignesTexte(L"\t\t\r\n\t\t\r\n\t\t", -1);
    ASSERT_EQ(table->nGetNbLignes(), 3);
    for (int32_t row = 0; row < 3; ++row) {
      table->SetValeurCellule(0, row, CValeur(10 * (row + 1)));
      table->SetValeurCellule(2, row, CValeur(row + 1));
    }
  }
  CChamp* ControlOf(int32_t column) { return table->pclGetColonne(column)->pclGetChampCellule(); }
  std::unique_ptr<CLienColonne> Link(CChamp* control, int32_t mode, int32_t kind, const wchar_t* name) {
    std::unique_ptr<CLienColonne> link(CLienColonne::pclCree(control));
    link->SetModeValeur(mode);
    link->SetSource(kind, name);
    link->Resout();
    return link;
  }
  // Totals rows first to last into the control's column, at the first and the last row.
  void Total(CLienColonne& link, int64_t first, int64_t last) {
    link.CommencePlage(first);
    for (int64_t row = first; row <= last; ++row) link.LitValeur(row);
    link.EcritValeur(last);
  }
  CChaine Cell(int32_t column, int64_t row) {
    CChaine text;
    const CValeur* value = table->pclGetValeurCellule(column, row, 0);
    CValeur holder;
    if (value) text.Affecte(pszValeurEnChaine(*value, holder));
    return text;
  }
};

TEST_F(TableValueLinks, AColumnsControlFindsItsTableAndEachWayOfNamingTheSource) {
  ASSERT_NE(ControlOf(1), nullptr);
  struct Case {
    int32_t kind;
    const wchar_t* name;
    int32_t source;
  } cases[] = {
      {kSourceNomAccepte, L"col_price", 0},
      {kSourceNomColonne, L"COL_PRICE", 0},
      {kSourceNomColonne, L"Amount", 2},  // no column of that name: the column bound to that item
      {kSourceNomColonne, L"Nothing", kAucuneColonne},
      {kSourceChamp, L"", kAucuneColonne},
  };
  for (const Case& c : cases) {
    auto link = Link(ControlOf(1), kLienSomme, c.kind, c.name);
    EXPECT_EQ(link->nColonneChamp(), 1) << c.name;
    EXPECT_EQ(link->nColonneSource(), c.source) << c.name;
  }
  // By the control that another column shows: that column.
  ASSERT_NE(ControlOf(2), nullptr);
  ControlOf(2)->SetNom(L"EDT_Amount");
  EXPECT_EQ(Link(ControlOf(1), kLienSomme, kSourceChamp, L"EDT_Amount")->nColonneSource(), 2);
  EXPECT_EQ(Link(ControlOf(1), kLienSomme, kSourceChamp, L"LAB_None")->nColonneSource(), kAucuneColonne);
}

TEST_F(TableValueLinks, TotalsOfTheSourceAreWrittenIntoTheControlsColumn) {
  auto sum = Link(ControlOf(1), kLienSomme, kSourceNomColonne, L"COL_Price");
  Total(*sum, 0, 2);
  EXPECT_STREQ(Cell(1, 0).pszOuVide(), L"60");
  EXPECT_STREQ(Cell(1, 1).pszOuVide(), L"");  // only the range's first and last rows
  EXPECT_STREQ(Cell(1, 2).pszOuVide(), L"60");

  auto average = Link(ControlOf(1), kLienMoyenne, kSourceNomColonne, L"Amount");
  Total(*average, 1, 2);
  EXPECT_STREQ(Cell(1, 1).pszOuVide(), L"2.5");
  EXPECT_STREQ(Cell(1, 2).pszOuVide(), L"2.5");

  // A count with no source column counts the rows.
  auto count = Link(ControlOf(1), kLienCompte, kSourceNomColonne, L"Nothing");
  Total(*count, 0, 2);
  EXPECT_STREQ(Cell(1, 0).pszOuVide(), L"3");
  EXPECT_STREQ(Cell(1, 2).pszOuVide(), L"3");
}

// As the table's own totals: a duration column's texts are summed as durations, a currency column's sum keeps its
// cents.
TEST_F(TableValueLinks, ASumIsOfTheSourceColumnsTypeAndReadsItsTextsAsThatType) {
  const struct {
    const wchar_t* name;
    int32_t kind;
  } columns[] = {{L"COL_Time", kEditDuration}, {L"COL_Cost", kEditCurrency}};
  for (const auto& column : columns) {
    ASSERT_NE(table->AjouteNouvelleColonne(column.name, kColumnKindEdit), nullptr);
    static_cast<CChampSaisie*>(ControlOf(table->nGetNbColonnes() - 1))->m_eTypeSaisie = column.kind;
  }
  // 13 h and 12 h 30 min in the stored form of durations: days, then HHMMSSmmm.
  const wchar_t* texts[][2] = {{L"0013000000", L"0.10"}, {L"0012300000", L"0.20"}, {L"", L"0.05"}};
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t c = 0; c < 2; ++c) {
      CValeur text;
      text.SetChaine(texts[row][c]);
      table->SetValeurCellule(3 + c, row, text);
    }
  CValeur carrier;
  auto time = Link(ControlOf(1), kLienSomme, kSourceNomColonne, L"COL_Time");
  time->CommencePlage(0);
  for (int64_t row = 0; row < 3; ++row) time->LitValeur(row);
  EXPECT_EQ(time->somme().nCode(), static_cast<uint8_t>(TypeCode::kDuration));
  EXPECT_STREQ(pszValeurEnChaine(time->somme(), carrier), L"025300000") << "25 h 30 min";
  auto cost = Link(ControlOf(1), kLienSomme, kSourceNomColonne, L"COL_Cost");
  cost->CommencePlage(0);
  for (int64_t row = 0; row < 3; ++row) cost->LitValeur(row);
  EXPECT_EQ(cost->somme().nCode(), static_cast<uint8_t>(TypeCode::kCurrency));
  EXPECT_STREQ(pszValeurEnChaine(cost->somme(), carrier), L"0.35");
}

TEST_F(TableValueLinks, AControlOutsideAnyTableReadsAndWritesNothing) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Label), &object), S_OK);
  CChamp* label = object->pclGetChamp();
  label->SetNom(L"LAB_Total");
  window->AjouteChamp(label, 1);
  auto link = Link(label, kLienCompte, kSourceNomColonne, L"COL_Price");
  EXPECT_EQ(link->nColonneChamp(), kAucuneColonne);
  EXPECT_EQ(link->nColonneSource(), kAucuneColonne);
  Total(*link, 0, 2);
  for (int32_t row = 0; row < 3; ++row) EXPECT_STREQ(Cell(1, row).pszOuVide(), L"") << row;
  link.reset();
  label->nLibereReference();
}

// A control that totals a column of its table over rows, as a calculated label of a break zone does.
class ChampCalcule : public CChamp {
 public:
  ChampCalcule(CChampTable* table, int32_t mode, const wchar_t* column) {
    lien.reset(CLienColonne::pclCree(this, table));
    lien->SetModeValeur(mode);
    lien->SetSource(kSourceNomColonne, column);
    lien->Resout();
  }
  int32_t nGetType() const override { return nIdType(ControlType::Label); }
  int32_t nGetIdTexteType() const override { return 0; }
  CLienColonne* pclGetLienColonne() override { return lien.get(); }
  std::unique_ptr<CLienColonne> lien;
};

// Rows 3 and 4 join the fixture's with prices 40 and 50, and the break is on COL_Group: "a" for rows 0 and 1, "b"
// for rows 2 to 4. A break zone's calculated controls total the group of the row and nothing beyond it.
class TableBreakCalculations : public TableValueLinks {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TableValueLinks::SetUp());
    if (IsSkipped()) return;
    ASSERT_NE(table->AjouteNouvelleColonne(L"COL_Group", kColumnKindEdit), nullptr);
    table->nAjouteLignesTexte(L"\t\t\t\r\n\t\t\t", -1);
    ASSERT_EQ(table->nGetNbLignes(), 5);
    for (int32_t row = 0; row < 5; ++row) {
      table->SetValeurCellule(0, row, CValeur(10 * (row + 1)));
      table->SetValeurCellule(2, row, CValeur(row + 1));
      CValeur group;
      group.SetChaine(row < 2 ? L"a" : L"b");
      table->SetValeurCellule(3, row, group);
    }
    table->SetColonneRupture(table->nAjouteRupture(), 3);
    entete = table->pclGetEntete(0);
    pied = table->pclGetPied(0);
    sommePied = new ChampCalcule(table, kLienSomme, L"COL_Price");
    compteEntete = new ChampCalcule(table, kLienCompte, L"COL_Amount");
    inactif = new ChampCalcule(table, kLienAucun, L"COL_Price");
    entete->Conteneur().AjouteChamp(compteEntete, 0);
    pied->Conteneur().AjouteChamp(sommePied, 0);
    pied->Conteneur().AjouteChamp(inactif, 0);
  }
  void TearDown() override {
    for (CChamp* c : std::initializer_list<CChamp*>{sommePied, compteEntete, inactif})
      if (c) c->nLibereReference();
    TableValueLinks::TearDown();
  }
  static int32_t Total(const CValeur& value) { return nValeurEntier(value); }
  // Takes the frame refreshes posted to the table and answers how many there were.
  int PostedRefreshes() {
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, table->hGetHwnd(), kMessageDeferredRefresh, kMessageDeferredRefresh, PM_REMOVE)) ++n;
    return n;
  }

  CZoneRupture* entete = nullptr;
  CZoneRupture* pied = nullptr;
  ChampCalcule* sommePied = nullptr;
  ChampCalcule* compteEntete = nullptr;
  ChampCalcule* inactif = nullptr;
};

// A footer totals its group up to its row, a header from its row to its group's end; a change in a column that no
// calculation reads leaves them reset, and a zone whose controls total nothing has nothing to compute.
TEST_F(TableBreakCalculations, AZonesCalculatedControlsTotalTheirGroupsRows) {
  EXPECT_EQ(pied->bCalcule(4, -1), 1);
  EXPECT_EQ(pied->nGetEtatCalcul(), kBreakZoneComputed);
  EXPECT_EQ(Total(sommePied->lien->somme()), 120) << "rows 2 to 4";
  EXPECT_EQ(pied->bCalcule(3, -1), 1);
  EXPECT_EQ(Total(sommePied->lien->somme()), 70) << "rows 2 and 3";
  EXPECT_EQ(pied->bCalcule(1, -1), 1);
  EXPECT_EQ(Total(sommePied->lien->somme()), 30) << "rows 0 and 1";
  EXPECT_EQ(entete->bCalcule(2, -1), 1);
  EXPECT_EQ(Total(compteEntete->lien->compte()), 3) << "rows 2 to 4";
  EXPECT_EQ(entete->bCalcule(0, -1), 1);
  EXPECT_EQ(Total(compteEntete->lien->compte()), 2) << "rows 0 and 1";

  EXPECT_EQ(pied->bCalcule(4, 0), 1);
  EXPECT_EQ(Total(sommePied->lien->somme()), 120) << "a change in the column it reads";
  EXPECT_EQ(pied->bCalcule(4, 2), 1);
  EXPECT_EQ(Total(sommePied->lien->somme()), 0) << "reset, and not run for a column it does not read";
  EXPECT_EQ(pied->bCalcule(7, -1), 0) << "a row past the end has no group";

  pied->Conteneur().RetireChamp(sommePied, 0);
  EXPECT_EQ(pied->bCalcule(4, -1), 1);
  EXPECT_EQ(pied->nGetEtatCalcul(), kBreakZoneNothingToCompute);
  pied->Conteneur().AjouteChamp(sommePied, 0);
}

// A zone's control stands in its zone as in a caret-and-selection element; the table and its columns' controls stand
// in none.
TEST_F(TableBreakCalculations, AZonesControlStandsInItsZone) {
  EXPECT_EQ(compteEntete->nGetGenreElementSelection(), 1);
  EXPECT_EQ(sommePied->nGetGenreElementSelection(), 1);
  EXPECT_EQ(table->nGetGenreElementSelection(), 0);
  EXPECT_EQ(ControlOf(0)->nGetGenreElementSelection(), 0);
}

// A bound table's rows are the data's: its zones compute nothing over them and leave their totals as they were.
TEST_F(TableBreakCalculations, ABoundTablesZonesComputeNothing) {
  ASSERT_EQ(pied->bCalcule(4, -1), 1);
  table->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(pied->bCalcule(1, -1), 1);
  EXPECT_EQ(pied->nGetEtatCalcul(), kBreakZoneNothingToCompute);
  EXPECT_EQ(Total(sommePied->lien->somme()), 120);
  table->m_nModeContenu = kListRowsInMemory;
}

// The table's frame follows new totals by its single posted refresh, once however often the rows are painted, and
// only while its holding window draws.
TEST_F(TableBreakCalculations, TotalsPostTheTablesFrameRefreshOnceWhileItsWindowDraws) {
  PostedRefreshes();
  ASSERT_EQ(pied->bCalcule(4, -1), 1);
  EXPECT_EQ(PostedRefreshes(), 0) << "a hidden holding window draws nothing";

  ShowWindow(parent, SW_SHOWNOACTIVATE);
  ShowWindow(table->hGetHwnd(), SW_SHOWNOACTIVATE);
  for (int pass = 0; pass < 2; ++pass) {
    // The rows are painted again: each pass computes the footers of the rows that it draws.
    for (const int64_t row : {int64_t(1), int64_t(4)}) table->SetValeursRuptureCalculees(row, false);
    RedrawWindow(table->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(pied->bCalcule(4, -1), 1);
  }
  EXPECT_EQ(Total(sommePied->lien->somme()), 120);
  EXPECT_EQ(PostedRefreshes(), 1);
  // The refresh redoes the frame and no row: nothing is painted again, so nothing posts it again.
  UpdateWindow(table->hGetHwnd());
  SendMessageW(table->hGetHwnd(), kMessageDeferredRefresh, 0, 0);
  EXPECT_FALSE(GetUpdateRect(table->hGetHwnd(), nullptr, FALSE));
  EXPECT_EQ(PostedRefreshes(), 0);
  ShowWindow(parent, SW_HIDE);
}

}  // namespace
}  // namespace ox::test
