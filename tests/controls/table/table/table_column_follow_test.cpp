// A label of a window that follows a column of the window's table by the column's name, given as its attached text:
// it finds the column, moves when a column before it widens, widens with it by its anchoring, shows and hides with
// it, and loses it when the column is removed.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/data/column_follow.h"
#include "controls/base/standard_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "table_window_object_fixture.h"

namespace ox::test {
namespace {

// A window holding the table "Orders" (columns "COL_Code" and "COL_Price", with its native window) and the label
// "LAB_Total".
class ColumnFollowers : public TableOfAWindowObject {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakeTable(L"Orders", 400, 200));
    for (const wchar_t* name : {L"COL_Code", L"COL_Price"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Label), &pclObjet), S_OK);
    label = pclObjet->pclGetChamp();
    label->SetNom(L"LAB_Total");
    window->AjouteChamp(label, 1);
    // Placed as its description places it: at 96 dpi, and where it shows (the test runs at 96 dpi).
    label->SetPosition96(130, 150, 0);
    label->SetTaille96(60, 20);
    label->SetPosition(130, 150);
    label->SetTaille(60, 20);
    label->SetVisible(true, nullptr, nullptr);
  }
  void TearDown() override {
    if (label) label->nLibereReference();
    TableOfAWindowObject::TearDown();
  }
  follow::CLienColonne* Link() { return label->pclGetSupport()->pclGetLienSuiviColonne(); }
  int32_t X() { return label->Geometrie().nX; }
  int32_t Width() { return label->Geometrie().nLargeur; }
  void Widen(int32_t column, int32_t by) {
    table->ChangeLargeurColonne(column, table->pclGetColonne(column)->nGetValeurZoom() + by, 0);
  }

  CChamp* label = nullptr;
};

TEST_F(ColumnFollowers, ALabelFollowsTheColumnItsAttachedTextNamesUntilTheColumnIsRemoved) {
  Anchoring& anchoring = *label->pclGetAncrage();
  anchoring.nDrapeaux = kAnchorWidth;
  anchoring.nTauxLargeur = 500;
  label->SetTexteAttache(L"COL_Price");
  ASSERT_NE(Link(), nullptr);
  EXPECT_EQ(Link()->pclGetColonne(), static_cast<follow::FollowedColumn*>(table->pclGetColonne(1)));

  // The column before it widens: the label keeps its offset from the column's left edge.
  Widen(0, 30);
  EXPECT_EQ(X(), 160);
  EXPECT_EQ(Width(), 60);
  // Its own column widens by 40: at a width rate of 500 the label takes 20 of them, in place.
  Widen(1, 40);
  EXPECT_EQ(X(), 160);
  EXPECT_EQ(Width(), 80);

  table->pclGetColonne(1)->SetVisibilite(false);
  EXPECT_FALSE(label->bEstVisible());
  table->pclGetColonne(1)->SetVisibilite(true);
  EXPECT_TRUE(label->bEstVisible());

  // Removed, the column leaves the label hidden and unlinked; a later change of the table moves it no more.
  ASSERT_TRUE(table->bSupprimeColonne(1));
  EXPECT_EQ(Link()->pclGetColonne(), nullptr);
  EXPECT_FALSE(label->bEstVisible());
  Widen(0, 10);
  EXPECT_EQ(X(), 160);
}

// A container column tells its followers of its new width: a label that follows it widens with it. Its own width
// handling replaces the column's listener notification, so its listeners hear nothing.
TEST_F(ColumnFollowers, ALabelFollowingAContainerColumnWidensWithIt) {
  struct Widths : ColumnListener {
    int widths = 0;
    void LargeurChangee(int32_t) override { ++widths; }
    void PositionChangee(int32_t) override {}
    void VisibiliteChangee(int32_t) override {}
  } listener;
  ASSERT_NE(table->AjouteNouvelleColonne(L"COL_Box", kColumnKindContainer), nullptr);
  CColonne* box = table->pclGetColonne(2);
  ASSERT_EQ(box->nGetTypeCellule(), kColumnKindContainer);
  box->AjouteEcouteur(&listener);
  Anchoring& anchoring = *label->pclGetAncrage();
  anchoring.nDrapeaux = kAnchorWidth;
  anchoring.nTauxLargeur = 1000;
  label->SetTexteAttache(L"COL_Box");
  ASSERT_EQ(Link()->pclGetColonne(), static_cast<follow::FollowedColumn*>(box));
  Widen(2, 30);
  EXPECT_EQ(Width(), 90);
  EXPECT_EQ(listener.widths, 0);
  box->RetireEcouteur(&listener);
}

TEST_F(ColumnFollowers, AnAttachedTextThatNamesNoColumnLinksNothingAndAnEmptyOneDropsTheLink) {
  label->SetTexteAttache(L"COL_Missing");
  ASSERT_NE(Link(), nullptr) << "kept with its name: the column may come later";
  EXPECT_EQ(Link()->pclGetColonne(), nullptr);
  Widen(0, 30);
  EXPECT_EQ(X(), 130);
  label->SetTexteAttache(L"");
  EXPECT_EQ(Link(), nullptr);
}

}  // namespace
}  // namespace ox::test
