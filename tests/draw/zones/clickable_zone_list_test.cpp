// The clickable zones: adding and finding by key, hit tests in order of addition, and the mouse handling that
// lights a zone, presses it and runs its action only when released on it.
#include "draw/zones/clickable_zone_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Control : public ox::ZoneControl, public ox::IActionZone {
 public:
  HWND hGetFenetreZones() override { return nullptr; }
  bool bZonesInactives() override { return inactive; }
  void InvalideZone(const RECT& rect) override { redrawn.push_back(rect.left); }
  void RedessineObjet() override { ++fullRedraws; }
  void SetCurseurMain() override { ++handCursors; }
  void ExecuteAction(CZoneCliquable& zone) override {
    actions.push_back(zone.nElement);
    if (onAction) onAction();
  }

  bool inactive = false;
  std::vector<LONG> redrawn;
  int fullRedraws = 0;
  int handCursors = 0;
  std::vector<int32_t> actions;
  std::function<void()> onAction;
};

ox::CleZone Key(int32_t kind, int32_t a = 0, int32_t b = 0, int32_t extra = 0) {
  const int32_t words[5] = {kind, 999, a, b, extra};
  return ox::CleZone::DepuisMots(words);
}

class Zones : public ::testing::Test {
 protected:
  // Two zones side by side and a third over the first's right half.
  Zones() {
    zones.pclAjoute(Key(1, 0, 0), 7, 0, 0, 10, 10, nullptr, 1, &control);
    zones.pclAjoute(Key(1, 0, 1), 7, 20, 0, 30, 10, nullptr, 2, &control);
    zones.pclAjoute(Key(3), 8, 5, 0, 15, 10, nullptr, 3, &control);
  }
  ox::Handled Mouse(UINT message, int x, int y) { return zones.TraiteSouris(message, POINT{x, y}, control); }

  Control control;
  CListeZonesCliquables zones;
};

TEST_F(Zones, KeysFindZonesAndTheFirstAddedWinsAHitTest) {
  EXPECT_EQ(zones.pclTrouveZonePoint(7, 5)->nElement, 1);  // the first added, though the third covers it
  EXPECT_EQ(zones.pclTrouveZonePoint(12, 5)->nElement, 3);
  EXPECT_EQ(zones.pclTrouveZonePoint(10, 10), nullptr);  // right and bottom edges are outside
  EXPECT_EQ(zones.pclCherche(Key(1, 0, 1), 7), &control);
  EXPECT_EQ(zones.pclCherche(Key(1, 0, 1), 8), nullptr);
  // The key's second word is not part of it.
  const int32_t other[5] = {1, 12345, 0, 1, 0};
  EXPECT_EQ(zones.pclCherche(ox::CleZone::DepuisMots(other), 7), &control);
  // Removing by key keeps the others in their order.
  zones.SupprimeCle(Key(1, 0, 0));
  ASSERT_EQ(zones.Zones().nNombre(), 2);
  EXPECT_EQ(zones.Zones()[0]->nElement, 2);
  EXPECT_EQ(zones.Zones()[1]->nElement, 3);
}

TEST_F(Zones, AZoneLightsUnderTheMouseOnceAndGoesOutWhenLeft) {
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, 50, 5), ox::Handled::No);  // over no zone: the control goes on
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, 2, 5), ox::Handled::Yes);
  EXPECT_EQ(zones.pclGetSurvolee()->nElement, 1);
  EXPECT_EQ(zones.pclGetSurvolee()->bSurvolee, 1);
  EXPECT_EQ(control.handCursors, 1);
  // Within the same zone nothing is drawn again.
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, 3, 6), ox::Handled::No);
  EXPECT_EQ(control.redrawn.size(), 1u);
  // The cursor message keeps the hand while a zone is lit.
  EXPECT_EQ(Mouse(WM_SETCURSOR, 0, 0), ox::Handled::Yes);
  EXPECT_EQ(control.handCursors, 2);
  CZoneCliquable* lit = zones.pclGetSurvolee();
  EXPECT_EQ(Mouse(ox::kZoneMouseLeft, 0, 0), ox::Handled::No);
  EXPECT_EQ(lit->bSurvolee, 0);
  EXPECT_EQ(zones.pclGetSurvolee(), nullptr);
  EXPECT_EQ(control.redrawn, (std::vector<LONG>{0, 0}));
  EXPECT_EQ(Mouse(WM_SETCURSOR, 0, 0), ox::Handled::No);
}

TEST_F(Zones, OnlyAReleaseOnThePressedZoneRunsItsAction) {
  struct Case {
    POINT release;
    std::vector<int32_t> actions;
  } cases[] = {
      {{3, 3}, {1}},   // on the same zone
      {{25, 3}, {}},   // on another zone
      {{50, 50}, {}},  // outside every zone
  };
  for (const Case& c : cases) {
    control.actions.clear();
    EXPECT_EQ(Mouse(WM_MOUSEMOVE, 2, 2), ox::Handled::Yes);
    EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 2, 2), ox::Handled::Yes);
    EXPECT_TRUE(zones.bCapture());
    EXPECT_EQ(zones.pclGetEnfoncee()->bEnfoncee, 1);
    EXPECT_EQ(Mouse(WM_LBUTTONUP, c.release.x, c.release.y), ox::Handled::Yes);
    EXPECT_EQ(control.actions, c.actions) << c.release.x;
    // Both references are cleared whatever the release.
    EXPECT_EQ(zones.pclGetEnfoncee(), nullptr);
    EXPECT_EQ(zones.pclGetSurvolee(), nullptr);
    EXPECT_FALSE(zones.bCapture());
  }
  // A release without a press goes on to the control.
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 3, 3), ox::Handled::No);
  EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 50, 50), ox::Handled::No);
}

TEST_F(Zones, AnActionMayRemoveEveryZone) {
  control.onAction = [this] { zones.SupprimeSi([](const CZoneCliquable&) { return true; }); };
  Mouse(WM_MOUSEMOVE, 2, 2);
  Mouse(WM_LBUTTONDOWN, 2, 2);
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 2, 2), ox::Handled::Yes);
  EXPECT_EQ(control.actions, (std::vector<int32_t>{1}));
  EXPECT_EQ(zones.Zones().nNombre(), 0);
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, 2, 2), ox::Handled::No);
}

TEST_F(Zones, InactiveZonesOnlyEndACaptureAndZonesOfTheObjectKindRedrawTheObject) {
  Mouse(WM_LBUTTONDOWN, 2, 2);
  control.inactive = true;
  EXPECT_EQ(Mouse(WM_MOUSEMOVE, 25, 5), ox::Handled::No);
  EXPECT_EQ(zones.pclGetSurvolee(), nullptr);
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 2, 2), ox::Handled::No);
  EXPECT_FALSE(zones.bCapture());
  EXPECT_TRUE(control.actions.empty());
  control.inactive = false;

  CListeZonesCliquables drawn;
  drawn.pclAjoute(Key(ox::kZoneKindDrawnObject), 0, 0, 0, 10, 10, nullptr, 0, &control);
  drawn.TraiteSouris(WM_MOUSEMOVE, POINT{1, 1}, control);
  EXPECT_EQ(control.fullRedraws, 1);
}

TEST(ZoneRows, ARowKeyDropsTheLastEqualItemOfEachMatchingZone) {
  Control control;
  CListeZonesCliquables zones;
  zones.pclAjoute(Key(4, 2, 1, 9), 0, 0, 0, 1, 1, nullptr, 11, &control);
  zones.pclAjoute(Key(4, 3, 1, 9), 0, 0, 0, 1, 1, nullptr, 12, &control);
  zones.pclAjoute(Key(5, 2, 1, 9), 0, 0, 0, 1, 1, nullptr, 13, &control);
  struct Case {
    ox::CleZone key;
    std::vector<int32_t> left;
  } cases[] = {
      {Key(4, 2, 1, 9), {11, 12, 13, 12, 11}},      // exact: the last 11 goes
      {Key(4, -1, -1, 0), {11, 12, 13, 11}},        // any coordinates, any extra: the last 12, then the last 11
      {Key(4, 2, 1, 8), {11, 12, 13, 12, 11, 11}},  // another extra: nothing
  };
  for (const Case& c : cases) {
    CTableau<int32_t> items;
    for (int32_t item : {11, 12, 13, 12, 11, 11}) items.Ajoute(item);
    SupprimeZonesLigne(zones, c.key, items);
    EXPECT_EQ(std::vector<int32_t>(items.begin(), items.end()), c.left);
  }
  // The zones themselves stay.
  EXPECT_EQ(zones.Zones().nNombre(), 3);
}

}  // namespace
