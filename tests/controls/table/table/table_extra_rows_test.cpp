// A table's request for more rows on a window of the test: a request whose code takes the table's window away
// ends there, and the table asks again once it has a window.
#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/table/table/table.h"

namespace ox::test {
namespace {

// The window hears the table's requests; told to, it takes the table's window away while the request runs.
class RequestWindow : public TestWindow {
 public:
  bool bEtatFenetre() override { return false; }
  bool bAccepteNotification(CChamp* /*pclChamp*/, int32_t nCode) override {
    if (nCode != ox::kEventExtraRowsWanted) return false;
    ++requests;
    stateDuringRequest = table->m_nEtatElemSuppl;
    if (dropTableWindow) table->DetruitFenetre();
    return false;
  }
  CChampTable* table = nullptr;
  int requests = 0;
  int32_t stateDuringRequest = -1;
  bool dropTableWindow = false;
};

class TableExtraRows : public ::testing::Test {
 protected:
  // The system keeps what the first painted table window of the process makes: one request runs on a table made
  // and let go before the tests count handles.
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    TableExtraRows warmUp;
    warmUp.SetUp();
    warmUp.table->DemandeElemSuppl();
    warmUp.TearDown();
  }
  void SetUp() override {
    window = new RequestWindow;
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    window->table = table;
    table->m_nOptionElementsEnFin = 1;
    ASSERT_TRUE(PlaceTable());
  }
  void TearDown() override {
    if (table) {
      if (table->hGetHwnd()) table->DetruitFenetre();
      table->nLibereReference();
      table = nullptr;
    }
    if (window) {
      window->DetruitFenetre();
      window->nLibereReference();
      window = nullptr;
    }
  }
  void TestBody() override {}
  bool PlaceTable() {
    CChaine reason;
    return PlaceOnWindow(*table, *window, RECT{10, 10, 210, 150}, reason);
  }
  RequestWindow* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableExtraRows, ARequestWhoseCodeTakesTheWindowAwayEndsAndTheTableAsksAgainLater) {
  ASSERT_TRUE(table->bElemSupplActif());
  window->dropTableWindow = true;
  table->DemandeElemSuppl();
  ASSERT_EQ(window->requests, 1);
  EXPECT_EQ(window->stateDuringRequest, 1) << "the zone is the table's while it asks";
  EXPECT_EQ(table->hGetHwnd(), nullptr);
  EXPECT_EQ(table->m_bDemandeElemSupplEnCours, 0) << "the request ended with the window";
  EXPECT_EQ(table->m_nEtatElemSuppl, 0);

  // With a window again, the table asks again, and the request ends as usual.
  ASSERT_TRUE(PlaceTable());
  window->dropTableWindow = false;
  table->DemandeElemSuppl();
  EXPECT_EQ(window->requests, 2);
  EXPECT_EQ(table->m_bDemandeElemSupplEnCours, 0);
  EXPECT_EQ(table->m_nEtatElemSuppl, 0);
}

}  // namespace
}  // namespace ox::test
