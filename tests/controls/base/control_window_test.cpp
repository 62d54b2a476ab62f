// A control's native window: its display state under the restriction level, showing and hiding (directly, in a
// deferred batch, with redraw off), re-creation, its identifier, the windowed layer's messages, the view's
// repaint decisions, and redirected image names.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_focus.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_options.h"
#include "controls/base/standard_controller.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "paint_fixture.h"

namespace ox::test {
namespace {

using WindowTest = PaintTest;

// A level replaces a request only where the request is less restricted than the level allows.
// Level 2 turns active into no input but leaves greyed alone, level 3 turns both active and no
// input into greyed but keeps hidden, and level 4 hides whatever is asked. Level 7 lies beyond
// these and lets no input through unchanged, so a larger number is not a stricter level.
TEST(DisplayState, RestrictionLevelCapsTheRequestedState) {
  struct Case {
    int32_t level;
    int32_t requested;
    int32_t effective;
  } const cases[] = {
      {0, kStateActive, kStateActive},   {1, kStateGreyed, kStateGreyed},
      {2, kStateActive, kStateNoInput},  {2, kStateNoInputGreyed, kStateNoInputGreyed},
      {2, kStateGreyed, kStateGreyed},   {3, kStateActive, kStateGreyed},
      {3, kStateNoInput, kStateGreyed},  {3, kStateHidden, kStateHidden},
      {4, kStateActive, kStateHidden},   {4, kStateGreyed, kStateHidden},
      {7, kStateNoInput, kStateNoInput},
  };
  // Each row needs a control of its own, because a level once raised is not lowered again.
  // nEtatSelonRestriction only computes the state, while AppliqueEtatBase stores it in nEtat; both
  // must give the same answer, for instance greyed for an active request at level 3.
  for (const Case& c : cases) {
    TestControl control(kRed, false);
    control.EleveRestriction(c.level);
    EXPECT_EQ(control.nEtatSelonRestriction(c.requested), c.effective) << "level " << c.level;
    control.AppliqueEtatBase(c.requested);
    EXPECT_EQ(control.EtatAffichage().nEtat, c.effective) << "level " << c.level;
  }
  // Raising is a maximum, not an assignment: after 3, a request for 1 leaves the level at 3.
  TestControl control(kRed, false);
  control.EleveRestriction(3);
  control.EleveRestriction(1);
  EXPECT_EQ(control.EtatAffichage().nNiveauRestriction, 3);
}

TEST_F(WindowTest, LevelFourKeepsANewWindowHiddenWhateverTheDescriptionSays) {
  TestControl* control = new TestControl(kRed, false);
  controls.push_back(control);
  // The control is set up by hand instead of through Add, because the restriction has to be in
  // place before the native window exists.
  control->Hierarchie().pclFenetreMere = window;
  control->Geometrie().nLargeur96 = 60;
  control->Geometrie().nHauteur96 = 30;
  // The description asks for a visible and active control, so the hidden result below can come
  // only from the restriction level.
  control->EtatAffichage().bVisibiliteInitiale = true;
  control->EtatAffichage().nEtatInitial = kStateActive;
  control->EleveRestriction(kRestrictionHidden);
  CChaine reason;
  ASSERT_TRUE(control->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  EXPECT_EQ(control->EtatAffichage().nEtat, kStateHidden);
  EXPECT_FALSE(control->EtatAffichage().bVisible);
  EXPECT_FALSE(GetWindowLongW(control->hGetHwnd(), GWL_STYLE) & WS_VISIBLE);
  // The level keeps its hold after creation too: an explicit request to show does not even set
  // bVisible.
  control->SetVisible(true, nullptr, nullptr);
  EXPECT_FALSE(control->EtatAffichage().bVisible);
  EXPECT_NE(control->pclGetVue(), nullptr);  // the view is made with the window
}

// A control whose window takes creation parameters: they go to the window's creation, not into its identifier.
class ParameterisedControl : public TestControl {
 public:
  ParameterisedControl() : TestControl(kRed, false) {}
  // A non-null pointer matters here. For a child window, CreateWindowExW takes the identifier
  // through its menu argument, so a pointer passed there by mistake would be read back from
  // GWLP_ID as a value other than 0.
  void* pGetParamCreation() override { return &parameters; }
  int parameters = 0;
};

// A control whose query answers lParam, or raises when wParam is not 0.
class QueryControl : public TestControl {
 public:
  QueryControl() : TestControl(kRed, false) {}
  intptr_t nRequete(WPARAM wParam, LPARAM lParam) override {
    // The exception gives the callers something to contain: the message or handler that runs this
    // query must answer 0 instead of letting it out.
    if (wParam) throw std::runtime_error("query");
    return lParam;
  }
};

TEST_F(WindowTest, CreationParametersStayOutOfTheWindowIdentifier) {
  auto* control = new ParameterisedControl;
  controls.push_back(control);
  control->Hierarchie().pclFenetreMere = window;
  control->Geometrie().nLargeur96 = 60;
  control->Geometrie().nHauteur96 = 30;
  // The identifier is checked on both ways of making the window, bCreeFenetreSimple and then
  // CreeFenetreSysteme, since each must keep the parameters and the identifier apart.
  ASSERT_TRUE(control->bCreeFenetreSimple(window->hGetHwnd(), 1));
  EXPECT_EQ(GetWindowLongPtrW(control->hGetHwnd(), GWLP_ID), 0);
  // The first window has to go before the second is made, so that the handle read below belongs to
  // the second creation.
  control->DetruitFenetre();
  ASSERT_TRUE(control->CreeFenetreSysteme(false, window->hGetHwnd(), nullptr));
  EXPECT_EQ(GetWindowLongPtrW(control->hGetHwnd(), GWLP_ID), 0);
}

// In a parent laid out from right to left, the control's place counts from the parent's right edge, as the place
// read back from its window does: creation and the read back agree.
TEST_F(WindowTest, AWindowMadeInAMirroredParentStandsFromItsRightEdge) {
  // A popup without a border has a client area as large as the window, so this parent covers 100
  // to 400 across the screen. A control at 10 with a width of 60 must then cover 330 to 390, and
  // its top must lie at 120.
  HWND mirrored = CreateWindowExW(WS_EX_LAYOUTRTL, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
  ASSERT_NE(mirrored, nullptr);
  TestControl* control = new TestControl(kRed, false);
  controls.push_back(control);
  control->Hierarchie().pclFenetreMere = window;
  ox::ControlGeometry& g = control->Geometrie();
  g.nX = 10;
  g.nY = 20;
  g.nLargeur = 60;
  g.nHauteur = 30;
  ASSERT_TRUE(control->CreeFenetreSysteme(true, mirrored, nullptr));
  RECT parent{};
  GetClientRect(mirrored, &parent);
  // Both points are mapped in one call, which lets the system treat them as a rectangle. With a
  // mirrored window it may swap left and right, so the check below takes the larger of the two as
  // the right edge.
  MapWindowPoints(mirrored, nullptr, reinterpret_cast<POINT*>(&parent), 2);
  RECT rect{};
  GetWindowRect(control->hGetHwnd(), &rect);
  EXPECT_EQ(std::max(parent.left, parent.right) - rect.right, 10) << "10 pixels from the parent's right edge";
  EXPECT_EQ(rect.right - rect.left, 60);
  EXPECT_EQ(rect.top - parent.top, 20);
  // The stored place is spoilt first, so that 10 and 20 can come back only from the native window.
  // A read back that counted from the left edge would give 230 instead of 10.
  g.nX = g.nY = -1;
  control->MemoriseOrigineFenetre();
  EXPECT_EQ(g.nX, 10);
  EXPECT_EQ(g.nY, 20);
  // The control gives up its window through its own method before the parent goes, because
  // destroying a parent also destroys its children and would leave the control holding a dead
  // handle.
  control->DetruitFenetre();
  DestroyWindow(mirrored);
}

TEST_F(WindowTest, CreationRefusesAParentThatIsNoLongerAWindow) {
  TestControl* control = new TestControl(kRed, false);
  controls.push_back(control);
  // The handle was real once and is not null, so a test for null alone would accept it. Creation
  // must ask the system whether it still names a window, and on refusal leave neither a window nor
  // a view behind.
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(control->bCreeFenetreChamp(gone, 1, nullptr, nullptr));
  EXPECT_EQ(control->hGetHwnd(), nullptr);
  EXPECT_EQ(control->pclGetVue(), nullptr);
}

TEST_F(WindowTest, AControlThatNoWindowHoldsActsAsInDesignMode) {
  TestControl* seul = new TestControl(kRed, false);
  controls.push_back(seul);
  EXPECT_TRUE(seul->bFenetreMarquee());
  // In a window, the window's own mark decides.
  EXPECT_FALSE(Add(kRed, false, RECT{10, 10, 60, 40}, 1).bFenetreMarquee());
}

TEST_F(WindowTest, HiddenStateHidesAgainAControlShownAgain) {
  // Add gives a control with its window already made and visible, which the later visibility
  // checks start from.
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  control.AppliqueEtatBase(kStateHidden);
  EXPECT_FALSE(IsWindowVisible(control.hGetHwnd()));
  EXPECT_FALSE(control.EtatAffichage().bVisible);
  // Shown again behind the state's back: the same state hides it again.
  control.EtatAffichage().bVisible = true;
  // Both the flag and the native window are set back to shown, since a repeated state must act on
  // what is really visible and not stop because nEtat already holds the same value.
  ShowWindow(control.hGetHwnd(), SW_SHOW);
  control.AppliqueEtatBase(kStateHidden);
  EXPECT_FALSE(IsWindowVisible(control.hGetHwnd()));
  // The same state twice on a hidden control, or state 0 twice, changes nothing the second time.
  ValidateRect(control.hGetHwnd(), nullptr);
  control.AppliqueEtatBase(kStateActive);
  // The change from hidden to active may itself leave an area to paint. Clearing it here means
  // that the check below sees only what the second, identical request adds, which must be nothing.
  ValidateRect(control.hGetHwnd(), nullptr);
  control.AppliqueEtatBase(kStateActive);
  EXPECT_FALSE(GetUpdateRect(control.hGetHwnd(), nullptr, FALSE));
  // Greying disables nothing here but repaints; states 0 and 1 enable the window.
  EnableWindow(control.hGetHwnd(), FALSE);
  // The window was disabled by hand just before, so finding it enabled afterwards proves that
  // applying the state did it. The no input state is therefore kept by the control and not by
  // disabling its native window.
  control.AppliqueEtatBase(kStateNoInput);
  EXPECT_TRUE(IsWindowEnabled(control.hGetHwnd()));
}

TEST_F(WindowTest, ShowingWithRedrawOffAndInDeferredBatches) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  const HWND hWnd = control.hGetHwnd();
  // Showing a control that is not visible does nothing, even with a batch.
  control.EtatAffichage().bVisible = false;
  ShowWindow(hWnd, SW_HIDE);
  HDWP batch = BeginDeferWindowPos(1);
  // The batch is passed by address because DeferWindowPos may return a different handle, and the
  // one that EndDeferWindowPos gets must be the latest.
  control.SetVisibiliteFenetre(SW_SHOW, &batch, window->hGetHwnd());
  EndDeferWindowPos(batch);
  EXPECT_FALSE(IsWindowVisible(hWnd));

  control.EtatAffichage().bVisible = true;
  // In a batch, a mode other than 0 and 5 changes neither visibility nor position.
  batch = BeginDeferWindowPos(1);
  // SW_SHOWNA is accepted without effect in a batch, where only SW_HIDE and SW_SHOW count. The
  // same mode does show the window further down, where no batch is given.
  control.SetVisibiliteFenetre(SW_SHOWNA, &batch, window->hGetHwnd());
  EndDeferWindowPos(batch);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  batch = BeginDeferWindowPos(1);
  control.SetVisibiliteFenetre(SW_SHOW, &batch, window->hGetHwnd());
  EXPECT_FALSE(IsWindowVisible(hWnd));  // not before the batch ends
  EndDeferWindowPos(batch);
  EXPECT_TRUE(IsWindowVisible(hWnd));

  // With redraw off, any non-zero mode shows without redrawing and mode 0 hides.
  control.SetRedessinBloque(true);
  EXPECT_FALSE(control.bRedessinActif());
  // Without a batch the hide takes effect at once, so it can be checked straight after the call,
  // unlike the deferred show above.
  control.SetVisibiliteFenetre(SW_HIDE, nullptr, nullptr);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  ValidateRect(hWnd, nullptr);
  control.SetVisibiliteFenetre(SW_SHOWNA, nullptr, nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  control.SetRedessinBloque(false);
  EXPECT_TRUE(control.bRedessinActif());
}

// Records what a control tells its observer.
class Observer : public DisplayObserver {
 public:
  void FenetreCreee(CChamp&) override { ++created; }
  void Libere() override {}
  // The states are kept in order instead of being counted, so a test can tell both which state was
  // announced and that no other one was.
  void EtatChange(int32_t state) override { states.push_back(state); }
  void VisibiliteChange(CChamp&) override { ++visibility; }
  int created = 0;
  int visibility = 0;
  std::vector<int32_t> states;
};

TEST_F(WindowTest, HidingTheCurrentControlUnderTheFocusLockLeavesTheFocusAndTheObserver) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  Observer observer;
  control.EtatAffichage().pclObservateur = &observer;
  // Two conditions hold together here: the control is its window's current one, and the focus is
  // locked. The native window is still hidden, but the observer is not told.
  window->current = &control;
  window->focusLock = true;
  control.SetVisibiliteFenetre(SW_HIDE, nullptr, nullptr);
  EXPECT_FALSE(IsWindowVisible(control.hGetHwnd()));
  EXPECT_EQ(observer.visibility, 0);
  window->focusLock = false;
  window->current = nullptr;
  // The window is already hidden by the first call, yet the count goes from 0 to 1. The
  // notification follows the request to hide and does not depend on a real change of visibility.
  control.SetVisibiliteFenetre(SW_HIDE, nullptr, nullptr);
  EXPECT_EQ(observer.visibility, 1);
  control.AppliqueEtatBase(kStateGreyed);
  // Exactly one entry is expected, so neither of the two hides above may have reported a state.
  EXPECT_EQ(observer.states, std::vector<int32_t>{kStateGreyed});
  // The observer is a local of this test and the control holds a bare pointer to it, so the
  // pointer has to be cleared before the observer goes out of scope.
  control.EtatAffichage().pclObservateur = nullptr;
}

// A clock that the test moves.
class TestClock : public Clock {
 public:
  // Time moves only when a test changes the value, so an interval is exact and does not depend on
  // how fast the machine runs.
  uint64_t TickCount() const override { return now; }
  uint64_t now = 100000;
};

TEST_F(WindowTest, AnimationRequestsWaitThreeHundredMillisecondsBetweenThem) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  TestClock clock;
  // The replacement clock is tied to this scope, so it has to stay alive until the last request
  // has been made.
  const ScopedClock scoped(clock);
  window->animations = true;
  BOOL systemAllows = FALSE;
  // The user can switch animations off for the whole system, so the first answer must follow that
  // setting and cannot be expected to be true everywhere.
  SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &systemAllows, 0);
  const RECT area{0, 0, 20, 20};
  EXPECT_EQ(control.bDemarreAnimation(1, area), systemAllows != FALSE);
  // The first request was made at 100000, so this one comes at 100299, one millisecond short of
  // the wait.
  clock.now += 299;
  EXPECT_FALSE(control.bDemarreAnimation(1, area));
  // The clock now reads 100600, which is more than 300 after both the accepted and the refused
  // request. The wait can no longer explain a refusal, so the empty area must.
  clock.now += 301;
  const RECT empty{0, 0, 0, 0};
  EXPECT_FALSE(control.bDemarreAnimation(1, empty));
  // At 100900 the wait is over again and the area is not empty, which leaves the window's own
  // animation switch as the reason.
  clock.now += 300;
  window->animations = false;
  EXPECT_FALSE(control.bDemarreAnimation(1, area));
}

TEST_F(WindowTest, RecreatingKeepsTheZOrderPlaceAndTheHiddenState) {
  TestControl& low = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  TestControl& middle = Add(kGreen, false, RECT{20, 20, 70, 50}, 2);
  TestControl& high = Add(kWhite, false, RECT{30, 30, 80, 60}, 3);
  ShowWindow(middle.hGetHwnd(), SW_HIDE);
  const HWND before = middle.hGetHwnd();
  // Re-creation gives the control a new native window, so a handle read earlier, such as the one
  // kept in before, must not be used again and hGetHwnd() has to be called afresh.
  middle.RecreeFenetre(nullptr);
  ASSERT_NE(middle.hGetHwnd(), nullptr);
  EXPECT_NE(middle.hGetHwnd(), before);
  EXPECT_FALSE(IsWindowVisible(middle.hGetHwnd()));
  // GW_HWNDPREV is the neighbour above and GW_HWNDNEXT the one below. The middle control is used
  // because it has one on each side, so a window put back at the top or the bottom would be
  // noticed.
  EXPECT_EQ(GetWindow(middle.hGetHwnd(), GW_HWNDPREV), high.hGetHwnd());
  EXPECT_EQ(GetWindow(middle.hGetHwnd(), GW_HWNDNEXT), low.hGetHwnd());
  // The global counter and the control's own flag must both be back at rest, or later code would
  // still believe that a re-creation is going on.
  EXPECT_EQ(ox::g_nCreationFenetreEnCours, 0);
  EXPECT_FALSE(middle.EtatAffichage().bRecreation);
}

TEST_F(WindowTest, WindowIdentifierHashesTheName) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  control.AffecteIdentifiantFenetre();
  // The hash starts from 5381 and takes in one character at a time, so a control without a name
  // keeps the starting value.
  EXPECT_EQ(GetWindowLongW(control.hGetHwnd(), GWL_ID), 5381);
  control.CObjet::SetNom(L"AB");
  control.AffecteIdentifiantFenetre();
  // Each character multiplies the value by 33 and adds its code: 5381 * 33 + 65 = 177638, then
  // 177638 * 33 + 66 = 5862120. The comparison is unsigned because longer names overflow 32 bits
  // and may set the sign bit.
  EXPECT_EQ(uint32_t(GetWindowLongW(control.hGetHwnd(), GWL_ID)), (5381u * 33 + 'A') * 33 + 'B');
}

TEST_F(WindowTest, WindowedLayerAnswersItsPrivateMessages) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  const HWND hWnd = control.hGetHwnd();
  control.SetIdentifiant(0x1122334455667788ull);
  // The 64-bit identifier goes out in halves: wParam 0 asks for the low 32 bits, 1 for the high
  // ones, and any other part answers 0. The casts drop what a sign extension could add to the
  // message result.
  EXPECT_EQ(uint32_t(SendMessageW(hWnd, kMessageUniqueIdentifier, 0, 0)), 0x55667788u);
  EXPECT_EQ(uint32_t(SendMessageW(hWnd, kMessageUniqueIdentifier, 1, 0)), 0x11223344u);
  EXPECT_EQ(SendMessageW(hWnd, kMessageUniqueIdentifier, 2, 0), 0);
  EXPECT_EQ(SendMessageW(hWnd, kMessageRememberValue, 42, 0), 1);
  EXPECT_EQ(control.nGetValeurMemorisee(), WPARAM(42));
  // The value read is the control's type; the word written is its navigation options.
  EXPECT_EQ(SendMessageW(hWnd, kMessageReadValue, 0, 0), control.nGetTypeChamp());
  // The options are read through the property and masked down to one bit, so other option bits of
  // the control do not disturb the comparison.
  const auto options = [&] {
    CValeur value;
    EXPECT_TRUE(control.bGetProprieteParId(Property::Options, value, nullptr));
    return nValeurEntier(value) & kTabOrderInOrder;
  };
  // The bit is set and then cleared, which shows that the word written replaces the old one and is
  // not merely added to it.
  for (const int32_t written : {int32_t(kTabOrderInOrder), 0}) {
    EXPECT_EQ(SendMessageW(hWnd, kMessageWriteOptions, WPARAM(written), 0), 0);
    EXPECT_EQ(options(), written);
  }
  // A query answers what the control's own query answers, and 0 when that raised: nothing leaves the procedure.
  EXPECT_EQ(SendMessageW(hWnd, kMessageProtectedQuery, 0, 0), 0);
  auto* query = new QueryControl;
  query->Place(*window, RECT{70, 10, 90, 30}, 1);
  controls.push_back(query);
  // The answer 7 tells a query that ran from the 0 that stands for a failure. The next line makes
  // the query raise, and the window procedure must catch it, since an exception must not travel
  // through the system's message dispatch.
  EXPECT_EQ(SendMessageW(query->hGetHwnd(), kMessageProtectedQuery, 0, 7), 7);
  EXPECT_EQ(SendMessageW(query->hGetHwnd(), kMessageProtectedQuery, 1, 7), 0);
  // WM_SETREDRAW 0 then 1 leaves the suspended flag cleared.
  SendMessageW(hWnd, WM_SETREDRAW, FALSE, 0);
  EXPECT_TRUE(control.bEstSuspendu());
  SendMessageW(hWnd, WM_SETREDRAW, TRUE, 0);
  EXPECT_FALSE(control.bEstSuspendu());
  // Enabling repaints the control.
  Settle();
  // Sending WM_ENABLE does not change whether the window is enabled; it only runs the control's
  // reaction, which is the part tested here.
  SendMessageW(hWnd, WM_ENABLE, TRUE, 0);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
}

TEST_F(WindowTest, LayerChangeOnBothLayersNeitherShowsNorHides) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  control.Empilement().nCouche = 2;
  // The control now belongs to layers 2 and 3. A change compares membership before and after: 2 to
  // 3 stays inside, 2 to 5 leaves and hides, 5 to 3 enters and shows.
  control.Empilement().tabCouches = {3};
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(control.hGetHwnd()));
  control.ChangeCouche(2, 5, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(control.hGetHwnd()));
  control.ChangeCouche(5, 3, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(control.hGetHwnd()));
  // On both, a window hidden meanwhile shows again; layer 0 is every layer.
  ShowWindow(control.hGetHwnd(), SW_HIDE);
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(control.hGetHwnd()));
  // Going from layer 0 to 5 counts as leaving, because the control is part of what layer 0 shows
  // but is not on 5.
  control.ChangeCouche(0, 5, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(control.hGetHwnd()));
  control.ChangeCouche(5, 0, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(control.hGetHwnd()));
}

// Hears of the control's visibility changes.
struct VisibilityObserver : ox::DisplayObserver {
  void FenetreCreee(CChamp&) override {}
  void Libere() override {}
  void EtatChange(int32_t) override {}
  void VisibiliteChange(CChamp&) override { ++changes; }
  int changes = 0;
};

// The control's observer hears once of each show or hide of a layer change, made at once or through a batch.
TEST_F(WindowTest, ALayerChangeTellsTheControlsObserverOnceWithOrWithoutABatch) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  control.Empilement().nCouche = 2;
  VisibilityObserver observer;
  control.EtatAffichage().pclObservateur = &observer;
  const HWND hWnd = control.hGetHwnd();
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  EXPECT_EQ(observer.changes, 1);
  for (const int32_t layer : {2, 3}) {
    HDWP batch = BeginDeferWindowPos(1);
    // The first pass goes from 3 to 2 and shows the control, the second from 2 to 3 and hides it.
    // With one notification each, the count rises from 1 to 3.
    control.ChangeCouche(layer == 2 ? 3 : 2, layer, &batch, 0);
    EndDeferWindowPos(batch);
    EXPECT_EQ(IsWindowVisible(hWnd) != FALSE, layer == 2);
  }
  EXPECT_EQ(observer.changes, 3);
  // A change that concerns neither layer of the control tells it nothing.
  control.ChangeCouche(4, 5, nullptr, 0);
  EXPECT_EQ(observer.changes, 3);
  // With its drawing suspended, as on every plane change of a suspended window, it hears of the hide and the show.
  control.SetSuspendu(true);
  // The previous loop ended on layer 3 with the control hidden, so this change is a real show and
  // brings the count to 4; the hide that follows makes it 5.
  control.ChangeCouche(3, 2, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  EXPECT_EQ(observer.changes, 4);
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  EXPECT_EQ(observer.changes, 5);
  control.SetSuspendu(false);
  control.EtatAffichage().pclObservateur = nullptr;
}

TEST_F(WindowTest, AChangeOfPlaneShowsAndHidesOnlyAControlOfItsOwnPlane) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  const HWND hWnd = control.hGetHwnd();
  // On every plane, the control follows no change.
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(hWnd));

  // Giving the control a plane of its own is what makes it follow changes; the same call from 2 to
  // 3 left it visible a moment ago.
  control.Empilement().nCouche = 2;
  control.ChangeCouche(2, 3, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  control.ChangeCouche(3, 2, nullptr, 0);
  EXPECT_TRUE(IsWindowVisible(hWnd));

  // With its drawing suspended, or its redraw off, it shows and its repaint waits in the update region.
  for (const bool bSuspendu : {true, false}) {
    SCOPED_TRACE(bSuspendu ? "suspended" : "redraw off");
    // Each pass starts by leaving the control's plane, so that the change back to 2 really has a
    // hidden window to show.
    control.ChangeCouche(2, 3, nullptr, 0);
    if (bSuspendu)
      control.SetSuspendu(true);
    else
      control.EtatAffichage().nDrapeauxAffichage |= ox::kDisplayRedrawBlocked;
    // Any older area to paint is cleared first, so the region found after the show was left by the
    // show itself.
    ValidateRect(hWnd, nullptr);
    control.ChangeCouche(3, 2, nullptr, 0);
    EXPECT_TRUE(IsWindowVisible(hWnd));
    EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
    // Both blocks are lifted whichever one this pass used, so the second pass is not influenced by
    // the first.
    control.SetSuspendu(false);
    control.EtatAffichage().nDrapeauxAffichage &= ~ox::kDisplayRedrawBlocked;
  }

  // A control hidden for itself stays hidden on its plane.
  control.ChangeCouche(2, 3, nullptr, 0);
  control.EtatAffichage().bVisible = false;
  control.ChangeCouche(3, 2, nullptr, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
}

TEST_F(WindowTest, TheFocusArrivingOrLeavingThroughTheControllerRepaintsTheControlsFocusLook) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  // The controller's handlers are called directly, so the test does not depend on the system
  // granting the focus to a window of this process.
  CControleurStandard controleur(&control);
  const HWND hWnd = control.hGetHwnd();
  for (const bool recu : {true, false}) {
    SCOPED_TRACE(recu);
    // Painting what is pending gives each pass a clean start. Without it, an area left over from
    // the pass before would satisfy the last check even if the handler did nothing.
    UpdateWindow(hWnd);
    ASSERT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
    if (recu)
      controleur.OnSetFocus(0, 0);
    else
      controleur.OnKillFocus(0, 0);
    EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
  }
}

// A control with a standard controller answers the windowed layer's requests through it: the same value, options,
// remembered value and protected query as the layer's own table.
TEST_F(WindowTest, TheStandardControllerAnswersTheWindowedLayersRequests) {
  auto* control = new QueryControl;
  control->Place(*window, RECT{10, 10, 60, 40}, 1);
  controls.push_back(control);
  // The handlers are called without going through the window procedure, so what is compared with
  // the layer's answers is the controller's own code, including its handling of a query that
  // raises.
  CControleurStandard controleur(control);
  EXPECT_EQ(controleur.OnLitValeur(0, 0), control->nGetTypeChamp());
  const auto options = [&] {
    CValeur value;
    EXPECT_TRUE(control->bGetProprieteParId(Property::Options, value, nullptr));
    return nValeurEntier(value) & kTabOrderInOrder;
  };
  for (const int32_t written : {int32_t(kTabOrderInOrder), 0}) {
    EXPECT_EQ(controleur.OnEcritOptions(WPARAM(written), 0), 0);
    EXPECT_EQ(options(), written);
  }
  EXPECT_EQ(controleur.OnMemoriseValeur(42, 0), 1);
  EXPECT_EQ(control->nGetValeurMemorisee(), WPARAM(42));
  EXPECT_EQ(controleur.OnRequeteProtegee(0, 7), 7);
  EXPECT_EQ(controleur.OnRequeteProtegee(1, 7), 0) << "nothing raised leaves the handler";
  // A null buffer of size 0 has no room for text, so the call serves only for its result, which
  // the length handler must match.
  EXPECT_EQ(controleur.OnLongueurTexte(0, 0), control->nLitTexteDansTampon(nullptr, 0));
}

TEST_F(WindowTest, ViewRepaintsOnlyForPropertiesThatShow) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  // The cast is not checked at run time and relies on the control's view being a CVueChamp_Win32,
  // as it is for a control with a native window.
  auto& view = static_cast<CVueChamp_Win32&>(*control.pclGetVue());
  for (int property : {4, 6, 7, 12, 13, 14, 15, 17, 24, 25, 37, 38, 44, 45, 59, 67, 75, 76, 79, 140, 159})
    EXPECT_FALSE(view.bProprieteRedessine(Property(property))) << property;
  for (int property : {-1, 1, 5, 22, 131, 135}) EXPECT_TRUE(view.bProprieteRedessine(Property(property))) << property;

  const HWND hWnd = control.hGetHwnd();
  Settle();
  // The tooltip does not belong to the control's picture, so a change to it leaves the window
  // alone. The force flag overrides that decision and repaints for the same property.
  view.Redessine(Property::Tooltip, 0, 0);
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
  view.Redessine(Property::Tooltip, kViewForce, 0);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));

  // Mode 2 hides without repainting; mode 3 does nothing unless forced.
  Settle();
  view.Affiche(3, 0);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
  view.Affiche(3, kViewForce);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
  view.Affiche(kViewModeHide, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
}

TEST_F(WindowTest, OpacityAndDisplayActiveAsProperties) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  CValeur half;
  half.SetEntier(50);
  ASSERT_TRUE(control.bSetProprieteParId(Property::Opacity, half, nullptr));
  EXPECT_EQ(control.nGetOpacite(), 50);
  EXPECT_TRUE(control.bTranslucide());
  // Percentages out of range are brought into 0 to 100.
  for (auto [written, kept] : {std::pair{-1, 0}, std::pair{101, 100}}) {
    // A value outside the range is not an error: the write succeeds and -1 is kept as 0, 101 as
    // 100.
    CValeur value;
    value.SetEntier(written);
    ASSERT_TRUE(control.bSetProprieteParId(Property::Opacity, value, nullptr)) << written;
    EXPECT_EQ(control.nGetOpacite(), kept) << written;
  }
  CValeur off;
  off.SetType1(false);
  // The property has the opposite sense of the flag behind it: writing false suspends the control,
  // and writing true lets it draw again.
  ASSERT_TRUE(control.bSetProprieteParId(Property::DisplayActive, off, nullptr));
  EXPECT_TRUE(control.bEstSuspendu());
  CValeur read;
  ASSERT_TRUE(control.bGetProprieteParId(Property::DisplayActive, read, nullptr));
  EXPECT_EQ(nValeurEntier(read), 0);
  CValeur on;
  on.SetType1(true);
  control.bSetProprieteParId(Property::DisplayActive, on, nullptr);
  EXPECT_FALSE(control.bEstSuspendu());
}

TEST_F(WindowTest, BackgroundColourOfTheStyleElement) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  const ox::WindowDc clientDc(control.hGetHwnd());
  const HDC screen = clientDc.get();
  CContexteDessin context(screen, POINT{}, 0);
  const RECT client{0, 0, 50, 30};
  // Without a style element, and with the default colour or no colour, nothing is filled.
  EXPECT_FALSE(control.bPeintCouleurFond(context, client));
  // The style element has to be made before pclGetStyle() is used below; until then the control
  // has no frame whose colour could be set.
  ASSERT_EQ(control.hrInitialiseStyle(), S_OK);
  // Both values leave the background unfilled, but they are not the same: only kCouleurDefaut
  // makes bFondParDefaut() true, while kSansCouleur is a deliberate choice of no colour.
  for (uint32_t nothing : {kCouleurDefaut, kSansCouleur}) {
    control.pclGetStyle()->cadre().nCouleurFond = nothing;
    EXPECT_FALSE(control.bPeintCouleurFond(context, client)) << std::hex << nothing;
    EXPECT_EQ(control.bFondParDefaut(), nothing == kCouleurDefaut);
  }
  control.pclGetStyle()->cadre().nCouleurFond = RGB(10, 20, 30);
  EXPECT_TRUE(control.bPeintCouleurFond(context, client));
  EXPECT_FALSE(control.bFondParDefaut());
  // The pixel at 5, 5 lies inside the filled 50 by 30 area. It is read from the window's own
  // device context, so the window must be visible at that point for the colour to be found.
  EXPECT_EQ(GetPixel(screen, 5, 5), RGB(10, 20, 30));
}

TEST_F(WindowTest, TextIsMeasuredInTheControlsStyle) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 110, 40}, 1);
  SIZE size{};
  EXPECT_FALSE(control.bMesureTexte(L"Hello", size, false));  // no style element: no font to measure with
  ASSERT_EQ(control.hrInitialiseStyle(), S_OK);
  ASSERT_TRUE(control.bMesureTexte(L"Hello", size, false));
  EXPECT_GT(size.cx, 0);
  EXPECT_GT(size.cy, 0);
  SIZE longer{};
  ASSERT_TRUE(control.bMesureTexte(L"Hello, Hello", longer, false));
  EXPECT_GT(longer.cx, size.cx);
  // Both texts fit on one line in the same font, so only the width may grow with the length.
  EXPECT_EQ(longer.cy, size.cy);
}

// What is exchanged is the parent shared with the source directory, not only that directory: with
// C:\P\Exe and D:\R\Exe, C:\P becomes D:\R, so the neighbouring Img folder moves along. Case and a
// closing backslash do not matter. Sharing nothing but the drive root is not enough, as the C:\Img
// row shows.
TEST(ImageNames, RedirectedFromOneDirectoryToAnother) {
  struct Case {
    const wchar_t* name;
    const wchar_t* source;
    const wchar_t* target;
    const wchar_t* expected;  // null: not redirected
  } const cases[] = {
      {L"C:\\P\\Img\\a.png", L"C:\\P\\Exe", L"D:\\R\\Exe", L"D:\\R\\Img\\a.png"},
      {L"C:\\P\\Exe\\a.png", L"C:\\P\\Exe", L"D:\\R\\Exe", L"D:\\R\\Exe\\a.png"},
      {L"c:\\p\\exe\\a.png", L"C:\\P\\Exe\\", L"D:\\R\\Exe", L"D:\\R\\Exe\\a.png"},
      {L"C:\\Img\\a.png", L"C:\\Exe", L"D:\\Exe", nullptr},
      {L"E:\\Other\\a.png", L"C:\\P\\Exe", L"D:\\R\\Exe", nullptr},
      {L"", L"C:\\P\\Exe", L"D:\\R\\Exe", nullptr},
  };
  for (const Case& c : cases) {
    CChaine result;
    const bool redirected = bRedirigeNom(c.name, c.source, c.target, result);
    EXPECT_EQ(redirected, c.expected != nullptr) << c.name;
    // The text is compared only when a redirection was both expected and made, since a refused
    // name has no expected text to compare with.
    if (c.expected && redirected) EXPECT_STREQ(result.pszOuVide(), c.expected);
  }
}

TEST(ImageOperations, AreRefusedWithTheControlsName) {
  TestControl control(kRed, false);
  control.CObjet::SetNom(L"PICTURE");
  CXError error;
  EXPECT_EQ(control.pclGetObjetImage(&error), nullptr);
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorImageOperationRefused));
  // A second error object is used so that the identifier checked last cannot be one left behind by
  // the first refusal.
  CXError second;
  EXPECT_FALSE(control.bOperationImage(1, 2, 3, &second));
  EXPECT_EQ(second.nIdentifiant, uint32_t(ox::kErrorImageOperationRefused));
}

}  // namespace
}  // namespace ox::test
