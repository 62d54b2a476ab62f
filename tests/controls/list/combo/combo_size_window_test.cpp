// An editable combo box on a window in the process, resized: while the system lays its children out, moving the
// combo or its edit part records the new place and leaves their windows where they are; afterwards both move again,
// even when the size handling ended by an error.
#include <gtest/gtest.h>

#include <windows.h>

#include <new>

#include "controls/base/control_geometry.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "draw/elements/edit_element.h"

namespace ox::test {
namespace {

// A combo whose size handling can be made to fail in the middle, as running out of memory would.
class FailingCombo : public CChampCombo {
 public:
  static FailingCombo* New() {
    CObjet* pclObjet = nullptr;
    if (ox::hrCreeObjet<FailingCombo>(&pclObjet, &CChampCombo::hrInitialise) != S_OK || !pclObjet) return nullptr;
    return dynamic_cast<FailingCombo*>(pclObjet->pclGetChamp());
  }
  LRESULT ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override {
    if (nMessage == WM_SIZE && failing) throw std::bad_alloc();
    return CChampCombo::ProcDefaut(hWnd, nMessage, wParam, lParam);
  }
  bool failing = false;
};

// What the edit part's window saw of the placement flags while the system moved it.
struct Seen {
  HWND window = nullptr;
  HWND edit = nullptr;
  int sizing = 0;  // the combo's size changes being handled
  CChamp* combo = nullptr;
  CChamp* part = nullptr;
  int moves = 0;
  int comboDeferred = 0;  // moves during which the combo's own moves were deferred
  int partDeferred = 0;   // and the edit part's
};
Seen gSeen;

LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == gSeen.window && message->message == WM_SIZE) ++gSeen.sizing;
  if (code == HC_ACTION && gSeen.sizing && message->hwnd == gSeen.edit && message->message == WM_WINDOWPOSCHANGED) {
    ++gSeen.moves;
    gSeen.comboDeferred += (gSeen.combo->Geometrie().nDrapeauxPlacement & ox::kMoveDeferred) != 0;
    gSeen.partDeferred += (gSeen.part->Geometrie().nDrapeauxPlacement & ox::kMoveDeferred) != 0;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchEnd(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == gSeen.window && message->message == WM_SIZE) --gSeen.sizing;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool Deferred(CChamp& control) { return (control.Geometrie().nDrapeauxPlacement & ox::kMoveDeferred) != 0; }

RECT PlaceIn(HWND hWnd, HWND parent) {
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class ComboSize : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    window->Open(POINT{40, 40});
    combo = FailingCombo::New();
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->bEstSaisissable());
    combo->SetFenetreMere(window);
    CChaine reason;
    ASSERT_TRUE(PlaceOnWindow(*combo, *window, RECT{10, 10, 170, 34}, reason)) << reason.pszOuVide();
    part = combo->pclGetSaisie();
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->hGetHwnd(), nullptr);
    PumpPending();
  }
  void TearDown() override {
    if (combo) {
      combo->DetruitFenetre();
      combo->nLibereReference();
    }
    window->DetruitFenetre();
    window->nLibereReference();
  }
  // Makes the combo's window wider by `more` pixels, as its container would.
  void Widen(int more) {
    const RECT rect = PlaceIn(combo->hGetHwnd(), window->hGetHwnd());
    SetWindowPos(combo->hGetHwnd(), nullptr, 0, 0, rect.right - rect.left + more, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  TestWindow* window = new TestWindow;
  FailingCombo* combo = nullptr;
  CChampSaisie* part = nullptr;
};

// The system keeps the bitmaps and regions of its first combo drawn for the whole process.
class WarmUp : public ComboSize {};
TEST_F(WarmUp, AFirstComboResized) {
  Widen(10);
  RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpPending();
}

TEST_F(ComboSize, WhileTheSystemLaysTheChildrenOutMovesAreDeferredAndAfterwardsTheyReachTheWindows) {
  const RECT before = PlaceIn(part->hGetHwnd(), combo->hGetHwnd());
  gSeen = Seen{combo->hGetHwnd(), part->hGetHwnd(), 0, combo, part};
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId());
  HHOOK end = SetWindowsHookExW(WH_CALLWNDPROCRET, &WatchEnd, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  ASSERT_NE(end, nullptr);
  Widen(60);
  UnhookWindowsHookEx(end);
  UnhookWindowsHookEx(hook);
  // The system moves the edit part in the base handling, and the combo lays it out again once it is done.
  EXPECT_GT(gSeen.moves, 1) << "the edit part moved while the combo handled its size change";
  EXPECT_GT(gSeen.comboDeferred, 0) << "the combo's moves were deferred while the system moved the edit part";
  EXPECT_GT(gSeen.partDeferred, 0) << "the edit part's too";
  EXPECT_FALSE(Deferred(*combo));
  EXPECT_FALSE(Deferred(*part));
  const RECT after = PlaceIn(part->hGetHwnd(), combo->hGetHwnd());
  EXPECT_EQ((after.right - after.left) - (before.right - before.left), 60) << "the edit part takes the new width";

  combo->DeplaceFenetreControle(40, 12);
  const RECT moved = PlaceIn(combo->hGetHwnd(), window->hGetHwnd());
  EXPECT_EQ(moved.left, 40) << "a move after the size change reaches the window";
}

// The window procedure stops the error; the flags and the edit part's reference come back all the same.
TEST_F(ComboSize, ASizeChangeThatFailsLeavesNoMoveDeferred) {
  part->AjouteReference();
  const int32_t references = part->nLibereReference();
  combo->failing = true;
  Widen(30);
  combo->failing = false;
  EXPECT_FALSE(Deferred(*combo));
  EXPECT_FALSE(Deferred(*part));
  part->AjouteReference();
  EXPECT_EQ(part->nLibereReference(), references) << "the edit part's reference was given back";
  combo->DeplaceFenetreControle(40, 12);
  EXPECT_EQ(PlaceIn(combo->hGetHwnd(), window->hGetHwnd()).left, 40) << "the combo's window still moves";
}

// A style that asks for the field's inner border keeps a pixel, at the screen's resolution, free on each side of the
// edit part; without it the edit part reaches the frame's content on the left and the button on the right.
TEST_F(ComboSize, TheFieldsInnerBorderKeepsAPixelAroundTheEditPart) {
  CElementStyleCombo* style = combo->pclGetStyleCombo();
  ASSERT_NE(style, nullptr);
  style->nMotChamp = 0;
  combo->PlaceChampSaisie();
  const RECT plain = PlaceIn(part->hGetHwnd(), combo->hGetHwnd());
  style->nMotChamp = 1;
  combo->PlaceChampSaisie();
  const RECT inset = PlaceIn(part->hGetHwnd(), combo->hGetHwnd());
  style->nMotChamp = 0;
  combo->PlaceChampSaisie();
  const int one = combo->nDpiDepuis96(1);
  EXPECT_EQ(inset.left - plain.left, one);
  EXPECT_EQ(plain.right - inset.right, one);
  EXPECT_GE(inset.top, plain.top);
  EXPECT_LE(inset.bottom, plain.bottom);
}

// The edit part's window holds a whole line of its font below its own frame: its client area is at least the
// font's height, so that descenders are not cut.
TEST_F(ComboSize, TheEditPartHoldsAWholeLineOfItsFont) {
  RECT client{};
  GetClientRect(part->hGetHwnd(), &client);
  ASSERT_GT(part->nGetHauteurLigne(), 0);
  EXPECT_GE(client.bottom - client.top, part->nGetHauteurLigne());
}

}  // namespace
}  // namespace ox::test
