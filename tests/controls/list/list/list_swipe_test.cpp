// The row swipe of a list: how a pan across a row slides it over the window of actions behind it, opens that
// window past half its width, slides the row back short of it, and closes.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_swipe.h"

namespace ox::test {
namespace {

constexpr int32_t kWidth = 200;
constexpr int32_t kRow = 3;

// What the row window was asked to do.
struct WindowLog {
  int made = 0;
  int closed = 0;
  int shown = 0;
  std::vector<RECT> zones;
  std::wstring name;
  CChamp* control = nullptr;  // the control that carries the window, when the test gives one
};

class FakeRowWindow : public ox::RowWindow {
 public:
  explicit FakeRowWindow(WindowLog& log) : log_(log) {}
  int32_t nGetLargeur() override { return kWidth; }
  int32_t nGetLargeurConception() override { return kWidth; }
  void Deplace(const RECT&) override {}
  void SetZoneVisible(const RECT& zone) override { log_.zones.push_back(zone); }
  void Montre() override { ++log_.shown; }
  bool bAFenetreSysteme() override { return true; }
  void Ferme() override { ++log_.closed; }
  CChamp* pclGetChamp() override { return log_.control; }

 private:
  WindowLog& log_;
};

// A manager whose windows keep their own width of 200 pixels and whose pans all start on row 3, where the last
// press was.
class TestManager : public CGestionFenetresLignes {
 public:
  using CGestionFenetresLignes::CGestionFenetresLignes;
  WindowLog log;

 protected:
  ox::RowWindow* pclCreeFenetre(const wchar_t* pszNom, const RECT&, int64_t) override {
    ++log.made;
    log.name = pszNom;
    return new FakeRowWindow(log);
  }
  int64_t nLigneEnPoint(POINT) override { return kRow; }
  int64_t nLigneAppui() override { return kRow; }
};

class ListSwipe : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    NewManager();
  }
  void NewManager() {
    manager = std::make_unique<TestManager>(*list);
    manager->m_nMode = ox::kSwipeOn;
    manager->m_sFenetreGauche.Affecte(L"RowActions");
    manager->m_sFenetreDroite.Affecte(L"RowDelete");
    manager->m_bLargeurPropreGauche = 1;
    manager->m_bLargeurPropreDroite = 1;
  }
  void TearDown() override {
    manager.reset();
    if (list) list->nLibereReference();
  }
  void Pan(int32_t dx) { manager->Geste(ox::SwipeGesture{POINT{10, 10}, dx}); }
  bool End(int32_t dx) { return manager->bFinGeste(ox::SwipeGesture{POINT{10, 10}, dx}); }

  CChampListe* list = nullptr;
  std::unique_ptr<TestManager> manager;
};

TEST_F(ListSwipe, APanPastHalfTheWidthOpensTheWindowAndAShorterOneSlidesTheRowBack) {
  struct Case {
    int32_t dx;
    int32_t state;
    int32_t offset;
    int closed;
  };
  // Leftward pans uncover the left window: 120 of 200 opens it for good, 90 slides the row back.
  for (const Case c : {Case{-120, ox::kSwipeLeftOpen, kWidth, 0}, Case{-90, ox::kSwipeNone, 0, 1},
                       Case{120, ox::kSwipeRightOpen, -kWidth, 0}, Case{90, ox::kSwipeNone, 0, 1}}) {
    SCOPED_TRACE(c.dx);
    NewManager();
    Pan(c.dx);
    EXPECT_EQ(manager->nGetEtat(), c.dx < 0 ? ox::kSwipeLeftSliding : ox::kSwipeRightSliding);
    EXPECT_EQ(manager->nGetDecalage(), -c.dx);
    EXPECT_TRUE(End(c.dx));
    EXPECT_EQ(manager->nGetEtat(), c.state);
    EXPECT_EQ(manager->nGetDecalage(), c.offset);
    EXPECT_EQ(manager->log.closed, c.closed);
    EXPECT_EQ(manager->log.name, c.dx < 0 ? L"RowActions" : L"RowDelete");
  }
}

// With the application's animations on, the row slides to where it opens over the slide's duration: each step
// reaches the list's row windows through the list, the last one ending where the row stays.
TEST_F(ListSwipe, AnOpeningRowSlidesThroughTheListsRowWindowsOverTheAnimation) {
  CContexteApplication::pclCree();
  ASSERT_NE(gpclContexteApplication, nullptr);
  // The list's own manager hears the steps; this one stands for it in every other way.
  list->m_clFenetresLignes.m_nMode = ox::kSwipeOn;
  Pan(-120);
  EXPECT_TRUE(End(-120));
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeLeftOpen);
  EXPECT_EQ(manager->nGetDecalage(), kWidth);
  const int32_t heard = list->m_clFenetresLignes.nGetDecalage();
  EXPECT_GT(heard, 120);
  EXPECT_LE(heard, kWidth);
  gpclContexteApplication->nLibereReference();
}

TEST_F(ListSwipe, TheOffsetStaysOnTheSideItStartedOnAndStopsAtTheWidth) {
  Pan(-50);
  ASSERT_EQ(manager->nGetEtat(), ox::kSwipeLeftSliding);
  // Back past the start: the left window's slide never goes negative.
  Pan(30);
  EXPECT_EQ(manager->nGetDecalage(), 0);
  Pan(-300);
  EXPECT_EQ(manager->nGetDecalage(), kWidth);
  // The left window shows what the row uncovers, from its left edge.
  ASSERT_FALSE(manager->log.zones.empty());
  EXPECT_EQ(manager->log.zones.back().left, 0);
  EXPECT_EQ(manager->log.zones.back().right, kWidth);
  EXPECT_EQ(manager->log.made, 1);
}

TEST_F(ListSwipe, AnOpenedWindowClosesWhenTheListScrolls) {
  Pan(-150);
  ASSERT_TRUE(End(-150));
  ASSERT_TRUE(manager->bOuverte());
  manager->FermeSiOuverte();
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeNone);
  EXPECT_EQ(manager->nGetDecalage(), 0);
  EXPECT_EQ(manager->nGetLigne(), -1);
  EXPECT_EQ(manager->log.closed, 1);
  // A pan on the open row does not move it.
  Pan(-150);
  ASSERT_TRUE(End(-150));
  manager->Geste(ox::SwipeGesture{POINT{10, 10}, -20});
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeLeftOpen);
  EXPECT_EQ(manager->nGetDecalage(), kWidth);
}

// A press on another row closes the row's window, open or sliding, and forgets the opening; a press on the row itself,
// or any press with the swipe off, leaves it.
TEST_F(ListSwipe, APressOnAnotherRowClosesTheWindowAndForgetsTheOpening) {
  EXPECT_FALSE(manager->bFermePourAutreLigne(kRow + 1)) << "no window";
  Pan(-150);
  ASSERT_TRUE(End(-150));
  ASSERT_TRUE(manager->bOuverte());
  EXPECT_FALSE(manager->bFermePourAutreLigne(kRow));
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeLeftOpen);
  manager->m_nMode = 0;
  EXPECT_FALSE(manager->bFermePourAutreLigne(kRow + 1));
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeLeftOpen);
  manager->m_nMode = ox::kSwipeOn;
  EXPECT_TRUE(manager->bFermePourAutreLigne(kRow + 1));
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeNone);
  EXPECT_EQ(manager->nGetLigne(), -1);
  EXPECT_FALSE(manager->bOuverte());
  EXPECT_EQ(manager->log.closed, 1);
  // A row still sliding goes back the same way.
  Pan(-50);
  ASSERT_EQ(manager->nGetEtat(), ox::kSwipeLeftSliding);
  EXPECT_TRUE(manager->bFermePourAutreLigne(-1));
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeNone);
  EXPECT_EQ(manager->nGetDecalage(), 0);
  EXPECT_EQ(manager->log.closed, 2);
}

TEST_F(ListSwipe, NoWindowNameOrNoSwipeModeLeavesTheRowWhereItIs) {
  manager->m_sFenetreGauche.Vide();
  Pan(-120);
  EXPECT_EQ(manager->nGetEtat(), ox::kSwipeNone);
  EXPECT_EQ(manager->nGetDecalage(), 0);
  EXPECT_FALSE(End(-120));
  EXPECT_EQ(manager->log.made, 0);

  manager->m_nMode = 0;
  Pan(120);
  EXPECT_EQ(manager->log.made, 0);
  EXPECT_FALSE(End(120));
  manager->SetDecalage(40);
  EXPECT_EQ(manager->nGetDecalage(), 0);
}

// The controls of a row window are listed by the list's window: when the list leaves it, or moves to another, they
// go along, so that no window keeps listing controls that the list frees with the row window.
TEST_F(ListSwipe, TheRowWindowsControlsFollowTheListToItsNewWindowOrOutOfItsOld) {
  // Two more controls stand for the windows; a third carries the row window.
  CChamp* controls[3] = {};
  for (CChamp*& control : controls) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    control = pclObjet->pclGetChamp();
  }
  CChamp* const oldWindow = controls[0];
  CChamp* const newWindow = controls[1];
  CChamp* const carrier = controls[2];
  list->Hierarchie().pclFenetreMere = oldWindow;
  carrier->Hierarchie().pclFenetreMere = oldWindow;
  manager->log.control = carrier;

  manager->SuitFenetreListe(oldWindow);
  EXPECT_EQ(carrier->pclGetChampFenetreMere(), oldWindow) << "no window made yet: nothing moves";
  Pan(-50);
  ASSERT_EQ(manager->nGetEtat(), ox::kSwipeLeftSliding);
  manager->SuitFenetreListe(nullptr);
  EXPECT_EQ(carrier->pclGetChampFenetreMere(), nullptr) << "out of the window the list left";
  manager->SuitFenetreListe(newWindow);
  EXPECT_EQ(carrier->pclGetChampFenetreMere(), newWindow) << "into the list's new window";
  EXPECT_EQ(carrier->Hierarchie().pclConteneur, list->Hierarchie().pclConteneur);

  manager.reset();
  list->Hierarchie().pclFenetreMere = nullptr;
  for (CChamp* control : controls) control->nLibereReference();
}

TEST_F(ListSwipe, APlainListBoxKeepsItsSwipeOff) {
  EXPECT_NE(list->m_clFenetresLignes.m_nMode, ox::kSwipeOn);
  list->m_clFenetresLignes.Geste(ox::SwipeGesture{POINT{10, 10}, -120});
  EXPECT_FALSE(list->m_clFenetresLignes.bFinGeste(ox::SwipeGesture{POINT{10, 10}, -120}));
  EXPECT_EQ(list->m_clFenetresLignes.nGetEtat(), ox::kSwipeNone);
}

}  // namespace
}  // namespace ox::test
