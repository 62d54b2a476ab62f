// Moving the focus between two controls of a window: which events run, what refuses, and where the native focus
// ends when event code moves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// A control bound to a native edit window, whose focus events the test scripts.
class ControleFocus : public ControleTest {
 public:
  // An edit control (type 2): buttons never make the losing control's exit event run on an ordinary move.
  int32_t nGetType() const override { return 2; }
  // What the message layer answers: the control of its window.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
    if (nMessage == ox::kMessageControlOfWindow) {
      lResultat = reinterpret_cast<LRESULT>(static_cast<CChamp*>(this));
      return ox::Handled::Yes;
    }
    return ControleTest::TraiteMessage(nMessage, wParam, lParam, lResultat);
  }
  bool bEvenementEntree(int32_t) override {
    journal += L"+" + std::wstring(pszGetNom());
    return entree ? entree() : true;
  }
  bool bEvenementSortie() override {
    journal += L"-" + std::wstring(pszGetNom());
    return sortie ? sortie() : true;
  }
  bool bMontreParSupport(int32_t) override {
    journal += L"!" + std::wstring(pszGetNom());
    return true;
  }
  void SetChampFocusDemande(CChamp* pclChamp) override { demande = pclChamp; }
  bool bDevientFenetreCourante() override {
    ++courante;
    return true;
  }
  std::function<bool()> entree, sortie;
  CChamp* demande = nullptr;
  int courante = 0;
  static std::wstring journal;
};
std::wstring ControleFocus::journal;

class FocusChange : public testing::Test {
 protected:
  void SetUp() override {
    ControleFocus::journal.clear();
    gpclContexteApplication = new CContexteApplication();
    hTop = CreateWindowExW(0, L"STATIC", L"Focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 600, 300, 200, nullptr,
                           nullptr, nullptr, nullptr);
    window->Attache(hTop);
    window->SetNom(L"FEN");
    other->Attache(CreateWindowExW(0, L"STATIC", L"Other", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                   nullptr, nullptr));
    for (auto [control, name, x] : {std::tuple{a, L"A", 10}, std::tuple{b, L"B", 110}, std::tuple{c, L"C", 210}}) {
      control->Attache(
          CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, x, 10, 80, 24, hTop, nullptr, nullptr, nullptr));
      control->SetNom(name);
      control->Hierarchie().pclFenetreMere = window;
    }
    SetForegroundWindow(hTop);
    SetFocus(a->hGetHwnd());
  }
  void TearDown() override {
    for (ControleFocus* control : {a, b, c, window, other}) {
      const HWND hWnd = control->hGetHwnd();
      control->Detache();
      DestroyWindow(hWnd);
      control->nLibereReference();
    }
    delete gpclContexteApplication;
  }
  ControleFocus* window = new ControleFocus;
  ControleFocus* other = new ControleFocus;
  ControleFocus* a = new ControleFocus;
  ControleFocus* b = new ControleFocus;
  ControleFocus* c = new ControleFocus;
  HWND hTop = nullptr;
};

// The first focus moves of the process make the system load what it keeps for good (its handles are not a leak).
class WarmUp : public FocusChange {};
TEST_F(WarmUp, FocusMoves) {
  for (ControleFocus* control : {b, c, a, b})
    control->bPrendFocus(ox::kFocusReasonNavigation, control->hGetHwnd(), a, c);
}

TEST_F(FocusChange, AClickRunsTheExitThenTheEntryEventAndFocusesTheControl) {
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"-A+B");
  EXPECT_EQ(GetFocus(), b->hGetHwnd());
  EXPECT_EQ(window->demande, nullptr);  // set during the change only
  EXPECT_EQ(window->courante, 1);
  EXPECT_EQ(ox::pclDerniereSortie(), nullptr);
}

TEST_F(FocusChange, TheControlThatHasTheFocusOnlyTakesTheNativeFocusAgain) {
  SetFocus(b->hGetHwnd());
  EXPECT_TRUE(a->bPrendFocus(ox::kFocusReasonClick, a->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"");
  EXPECT_EQ(GetFocus(), a->hGetHwnd());
}

TEST_F(FocusChange, ReasonThreeTellsTheDisplayHolderInsteadOfMovingTheNativeFocus) {
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonHolder, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"-A+B!B");
  EXPECT_EQ(GetFocus(), a->hGetHwnd());
}

TEST_F(FocusChange, ARefusedExitKeepsTheFocusAndRunsNoEntry) {
  a->sortie = [] { return false; };
  EXPECT_FALSE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"-A");
  EXPECT_EQ(GetFocus(), a->hGetHwnd());
  EXPECT_EQ(window->demande, nullptr);
}

TEST_F(FocusChange, AnExitThatMovesTheFocusElsewhereOvertakesTheChange) {
  a->sortie = [&] {
    SetFocus(c->hGetHwnd());
    return true;
  };
  EXPECT_FALSE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"-A");
  EXPECT_EQ(GetFocus(), c->hGetHwnd());
}

TEST_F(FocusChange, AnExitThatMovesTheFocusInsideTheLosingControlDoesNot) {
  a->sortie = [&] {
    SetFocus(nullptr);
    SetFocus(a->hGetHwnd());
    return true;
  };
  SetFocus(nullptr);  // the focus before the change: none
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"-A+B");
  EXPECT_EQ(GetFocus(), b->hGetHwnd());
}

TEST_F(FocusChange, AnEntryThatMovesTheFocusLeavesItThere) {
  b->entree = [&] {
    SetFocus(c->hGetHwnd());
    return true;
  };
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(GetFocus(), c->hGetHwnd());
}

TEST_F(FocusChange, ARefusedEntryGivesTheCurrentWindowBack) {
  gpclContexteApplication->pclRemplaceFenetreEnCours(reinterpret_cast<CFenetre*>(static_cast<CChamp*>(other)));
  b->entree = [] { return false; };
  EXPECT_FALSE(b->bPrendFocus(ox::kFocusReasonClick, b->hGetHwnd(), a, a));
  EXPECT_EQ(other->courante, 1);
  EXPECT_EQ(GetFocus(), a->hGetHwnd());
  gpclContexteApplication->pclRemplaceFenetreEnCours(nullptr);
}

TEST_F(FocusChange, AnOrdinaryMoveRunsTheExitOnlyForAnotherRequester) {
  // On behalf of the losing control itself, without its self-exit flag: no exit event.
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonNavigation, b->hGetHwnd(), a, a));
  EXPECT_EQ(ControleFocus::journal, L"+B");
  // On behalf of another control: the exit event runs.
  ControleFocus::journal.clear();
  EXPECT_TRUE(c->bPrendFocus(ox::kFocusReasonNavigation, c->hGetHwnd(), b, c));
  EXPECT_EQ(ControleFocus::journal, L"-B+C");
  // An unknown reason never runs it.
  ControleFocus::journal.clear();
  EXPECT_TRUE(a->bPrendFocus(7, a->hGetHwnd(), c, a));
  EXPECT_EQ(ControleFocus::journal, L"+A");
  // A button asking never runs it on an ordinary move.
  ControleFocus::journal.clear();
  auto* button = new ControleTest;
  EXPECT_TRUE(b->bPrendFocus(ox::kFocusReasonNavigation, b->hGetHwnd(), a, button));
  EXPECT_EQ(ControleFocus::journal, L"+B");
  button->nLibereReference();
}

}  // namespace
