// Giving the focus to an ordinary control: the entry checks, the window's current control, and the event stamps
// of the entry and exit notifications.
#include <windows.h>

#include <gtest/gtest.h>

#include <limits>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/base/window_display_services.h"
#include "draw/context/drawing_context.h"
#include "standard_fixture.h"
#include "support/memory_bitmap.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;
using ox::test::MemoryBitmap;

// The window's focus answers: its current control.
class FocusServices : public ox::WindowDisplayServices {
 public:
  CChamp* pclGetChampEnCours() override { return courant; }
  void SetChampEnCours(CChamp* champ) override { courant = champ; }
  CChamp* pclGetDernierChampFocus() override { return courant; }
  CChamp* courant = nullptr;
};

class FocusWindow : public FenetreTest {
 public:
  FocusWindow() : FenetreTest(L"Saisie", nullptr) {}
  ox::WindowDisplayServices* pclGetServicesAffichage() override { return &services; }
  FocusServices services;
};

// A control whose visibility and state the test sets, and whose owner may refuse its children.
class FocusControl : public ChampStandardTest {
 public:
  explicit FocusControl(int32_t nType = 2) : ChampStandardTest(nType) {}
  bool bEstVisible() override { return visible; }
  bool bAccepteEntreeEnfant(CChamp&) override { return acceptsChildren; }
  void FocusPerdu() override { ++lost; }
  void FocusRecu() override { ++gained; }
  int lost = 0;
  int gained = 0;
  bool visible = true;
  bool acceptsChildren = true;
};

class ControlFocus : public ::testing::Test {
 protected:
  ControlFocus() {
    CContexteApplication::pclCree();
    hFenetre = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                               nullptr, nullptr);
    fenetre->Attache(hFenetre);
    for (FocusControl* champ : {a, b}) {
      champ->Place(*fenetre);
      champ->Attache(
          CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, hFenetre, nullptr, nullptr, nullptr));
    }
  }
  ~ControlFocus() override {
    for (FocusControl* champ : {a, b}) {
      HWND h = champ->hGetHwnd();
      champ->Detache();
      DestroyWindow(h);
      champ->nLibereReference();
    }
    fenetre->Detache();
    DestroyWindow(hFenetre);
    fenetre->nLibereReference();
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
  }
  HWND hFenetre;
  FocusWindow* fenetre = new FocusWindow();
  FocusControl* a = new FocusControl();
  FocusControl* b = new FocusControl();
};

// Numbers count from 1 and places from 0: the lowest number a value can hold is the lowest place, not an overflow.
TEST(TabNumber, TheLowestNumberIsTheLowestPlace) {
  auto* control = new ChampStandardTest;
  control->Focus().bDansOrdreTab = true;
  for (const int32_t number : {std::numeric_limits<int32_t>::min(), 5}) {
    CValeur value(number);
    control->SetProprieteParId(Property::TabNumber, value);
    EXPECT_EQ(control->Focus().nNumeroOrdre, number == 5 ? 4 : number);
  }
  control->nLibereReference();
}

TEST_F(ControlFocus, AHiddenOrGreyedControlRefusesTheEntryOutsideARow) {
  EXPECT_TRUE(a->bPeutRecevoirFocus(0));
  a->visible = false;
  EXPECT_FALSE(a->bPeutRecevoirFocus(0));
  a->visible = true;
  a->EtatAffichage().nEtat = ox::kStateGreyed;
  EXPECT_FALSE(a->bPeutRecevoirFocus(0));
  // In a table's row the row decides.
  auto* table = new FocusControl(9);
  a->Hierarchie().pclProprietaire = table;
  a->visible = false;
  EXPECT_TRUE(a->bPeutRecevoirFocus(0));
  table->acceptsChildren = false;
  EXPECT_FALSE(a->bPeutRecevoirFocus(0));
  a->Hierarchie().pclProprietaire = nullptr;
  table->nLibereReference();
}

TEST_F(ControlFocus, GivingTheFocusMakesTheControlCurrent) {
  SetFocus(a->hGetHwnd());
  fenetre->services.courant = a;
  CChamp* precedent = nullptr;
  EXPECT_TRUE(b->DonneFocus(ox::kFocusReasonClick, &precedent));
  EXPECT_EQ(precedent, a);
  EXPECT_EQ(fenetre->services.courant, b);
  EXPECT_EQ(GetFocus(), b->hGetHwnd());
  EXPECT_EQ(a->lost, 1);
  EXPECT_EQ(b->gained, 1);
}

// The focus test follows the focus wherever it goes: between controls, to a window that is none, to no window, and
// to a window that already had it when a control was bound to it.
// A control that takes the focus shows its status-bar text in its window's status bar when that bar shows help
// texts; an owned control without a text of its own shows its owner's, and one without any clears the bar.
TEST_F(ControlFocus, TheControlThatTakesTheFocusShowsItsHelpInTheStatusBar) {
  ox::test::BarreEtatTest barre;
  fenetre->barreEtat = &barre;
  a->SetMessageBarre(L"Type a name");
  EXPECT_TRUE(b->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_EQ(barre.message, L"");
  EXPECT_TRUE(a->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_EQ(barre.message, L"Type a name");

  auto* owner = new FocusControl();
  owner->Hierarchie().pclFenetreMere = fenetre;
  owner->SetMessageBarre(L"Pick a row");
  b->Hierarchie().pclProprietaire = owner;
  EXPECT_TRUE(b->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_EQ(barre.message, L"Pick a row");
  b->SetMessageBarre(L"Own text");
  EXPECT_TRUE(a->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_TRUE(b->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_EQ(barre.message, L"Own text");
  b->Hierarchie().pclProprietaire = nullptr;
  owner->nLibereReference();
  fenetre->barreEtat = nullptr;
}

TEST_F(ControlFocus, TheFocusTestFollowsTheFocus) {
  const HWND plain =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 60, 0, 50, 20, hFenetre, nullptr, nullptr, nullptr);
  struct Step {
    HWND focus;
    bool a, b;
  };
  const Step steps[] = {{a->hGetHwnd(), true, false},
                        {b->hGetHwnd(), false, true},
                        {plain, false, false},
                        {a->hGetHwnd(), true, false},
                        {nullptr, false, false}};
  for (const Step& step : steps) {
    SetFocus(step.focus);
    EXPECT_EQ(a->bAFocus(), step.a);
    EXPECT_EQ(b->bAFocus(), step.b);
  }
  SetFocus(plain);
  auto* late = new FocusControl();
  late->Place(*fenetre);
  late->Attache(plain);
  EXPECT_TRUE(late->bAFocus());
  SetFocus(a->hGetHwnd());
  EXPECT_FALSE(late->bAFocus());
  late->Detache();
  DestroyWindow(plain);
  late->nLibereReference();
}

// Without a view, the focus rectangle is a dotted frame around the client area, at the context's origin.
TEST(ControlFocusRectangle, FramesTheClientAreaAtTheContextsOrigin) {
  const MemoryBitmap image(40, 30);
  auto* champ = new ChampStandardTest();
  champ->Geometrie().nLargeurClient = 20;
  champ->Geometrie().nHauteurClient = 10;
  CContexteDessin contexte(image.Dc(), POINT{5, 7}, 0);
  champ->DessineFocus(contexte);
  int changes = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      if (image.Pixel(x, y) == RGB(255, 255, 255)) continue;
      ++changes;
      const bool bBord = (x == 5 || x == 24 || y == 7 || y == 16) && x >= 5 && x <= 24 && y >= 7 && y <= 16;
      EXPECT_TRUE(bBord) << x << "," << y;
    }
  EXPECT_GT(changes, 20);
  champ->nLibereReference();
}

TEST_F(ControlFocus, ModeThreeMovesTheCurrentControlWithoutTheNativeFocus) {
  SetFocus(a->hGetHwnd());
  fenetre->services.courant = a;
  EXPECT_TRUE(b->DonneFocus(ox::kFocusReasonHolder, nullptr));
  EXPECT_EQ(fenetre->services.courant, b);
  EXPECT_EQ(GetFocus(), a->hGetHwnd());
  EXPECT_EQ(a->lost, 1);
  EXPECT_EQ(b->gained, 0);
}

TEST_F(ControlFocus, ARefusedEntryLeavesTheFocusWhereItIs) {
  fenetre->services.courant = a;
  b->visible = false;
  EXPECT_FALSE(b->DonneFocus(ox::kFocusReasonClick, nullptr));
  EXPECT_EQ(fenetre->services.courant, a);
  // Without a native window there is nothing to focus.
  auto* sansFenetre = new FocusControl();
  CChamp* precedent = a;
  EXPECT_FALSE(sansFenetre->DonneFocus(ox::kFocusReasonClick, &precedent));
  EXPECT_EQ(precedent, nullptr);
  sansFenetre->nLibereReference();
}

TEST_F(ControlFocus, TheFirstNotificationOfAnEventKeepsItsStamp) {
  EXPECT_TRUE(a->bNotifieEntree());
  const uint64_t estampille = gpclContexteApplication->nGetEstampilleEvenement();
  EXPECT_NE(estampille, 0u);
  // Another notification of the same event answers false and keeps the first stamp.
  EXPECT_FALSE(b->bNotifieEntree());
  EXPECT_EQ(gpclContexteApplication->nGetEstampilleEvenement(), estampille);
  // An exit with a stamp held answers true unless the stamp is of kind 1 (or the control has a caption).
  EXPECT_TRUE(a->bNotifieSortie());
  gpclContexteApplication->SetEstampilleEvenement((uint64_t{1} << 32) | 5);
  EXPECT_FALSE(a->bNotifieSortie());
  // A notification recorded as the current event does not replace a kind-1 stamp, and replaces any other.
  EXPECT_TRUE(a->bNotifie(17, 2, 0, nullptr));
  EXPECT_EQ(gpclContexteApplication->nGetEstampilleEvenement(), (uint64_t{1} << 32) | 5);
  gpclContexteApplication->SetEstampilleEvenement(7);
  EXPECT_TRUE(a->bNotifie(17, 2, 0, nullptr));
  EXPECT_NE(gpclContexteApplication->nGetEstampilleEvenement(), 7u);
  // Without a native window the entry has nothing to notify.
  auto* sansFenetre = new FocusControl();
  gpclContexteApplication->SetEstampilleEvenement(0);
  EXPECT_TRUE(sansFenetre->bNotifieEntree());
  EXPECT_EQ(gpclContexteApplication->nGetEstampilleEvenement(), 0u);
  sansFenetre->nLibereReference();
}

}  // namespace
