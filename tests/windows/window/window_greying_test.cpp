// The window's side of greying: the rate steps and its bounds, and what follows the window's enabled state (its
// post-its and the internal windows that its controls show in their panes).
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/control_panes.h"
#include "window_fixture.h"

namespace ox::test {
namespace {

// Checks the greying rate, which is held by the application context and not by each window, and
// how disabling a window spreads to what it contains. Two test controls stand for the special
// cases: one reports the post-it type, the other lists an internal window. An ordinary control
// beside them shows that the spreading is selective.
constexpr int32_t kTypePostIt = ox::nIdType(ox::ControlType::PostIt);

class PostItTest : public ChampTest {
 public:
  int32_t nGetType() const override { return kTypePostIt; }
};

// A control whose pane shows an internal window of its own.
class ChampVoletsTest : public ChampTest, public ox::IVoletsFenetresInternes {
 public:
  // The list is replaced, not extended, and holds a null handle until the test has set hInterne.
  void ListeFenetresInternes(std::vector<HWND>& fenetres) override { fenetres.assign(1, hInterne); }
  HWND hInterne = nullptr;
};

class WindowGreyingTest : public WindowTest {};

TEST_F(WindowGreyingTest, TheRateStepsByTwoAndStaysWithinZeroAndAHundred) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  // The rate outlives this window, so it is saved here and put back at the end for later tests.
  const int32_t nAvant = gpclContexteApplication->nGetTauxGrisage();
  fenetre->SetTauxDZR(99);
  // A full step from 99 would give 101, so the result stops at 100; likewise 1 less 2 stops at 0,
  // while 40 goes down to 38.
  fenetre->AugmenteTauxDZR();
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), 100);
  fenetre->AugmenteTauxDZR();
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), 100);
  fenetre->SetTauxDZR(1);
  fenetre->DiminueTauxDZR();
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), 0);
  fenetre->SetTauxDZR(40);
  fenetre->DiminueTauxDZR();
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), 38);
  fenetre->SetTauxDZR(nAvant);
}

TEST_F(WindowGreyingTest, PostItsAndTheInternalWindowsOfItsPanesFollowTheWindowsEnabledState) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
  PostItTest* postIt = AjouteChamp(fenetre, new PostItTest, 10, 10, 60, 20);
  ChampVoletsTest* volets = AjouteChamp(fenetre, new ChampVoletsTest, 10, 35, 60, 20);
  // The internal window is a child of the main window, not of the control; only the control's list
  // links the two.
  volets->hInterne = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 80, 10, 60, 20, fenetre->hGetHwnd(),
                                     nullptr, GetModuleHandleW(nullptr), nullptr);
  ChampTest* ordinaire = Champ(fenetre, 10, 60, 60, 20, 0);
  const HWND hWnd = fenetre->hGetHwnd();
  // WM_ENABLE is sent before EnableWindow returns, so no pumping is needed. Windows leaves the
  // children's own enabled flags unchanged, so a disabled child below was disabled by the window's
  // handling.
  EnableWindow(hWnd, FALSE);
  EXPECT_FALSE(IsWindowEnabled(postIt->hGetHwnd()));
  EXPECT_FALSE(IsWindowEnabled(volets->hInterne));
  EXPECT_TRUE(IsWindowEnabled(ordinaire->hGetHwnd())) << "other controls keep their own state";
  EnableWindow(hWnd, TRUE);
  EXPECT_TRUE(IsWindowEnabled(postIt->hGetHwnd()));
  EXPECT_TRUE(IsWindowEnabled(volets->hInterne));
  DestroyWindow(volets->hInterne);
}

}  // namespace
}  // namespace ox::test
