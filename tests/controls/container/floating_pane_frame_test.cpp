// The frame of a floating tab pane on the screen, driven by the real mouse through the system's move loop, with
// a recording stand-in for its pane and tab.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/tab.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

using std::chrono::milliseconds;

// The pane and the tab as the frame sees them: a strip at a known place of the screen whose header 2 lies
// everywhere on it, and a record of what the frame asked.
class RecordingPane : public VoletFlottant {
 public:
  RecordingPane() {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTabType, &object), S_OK);
    tab = object ? object->pclGetChamp() : nullptr;
  }
  ~RecordingPane() {
    if (tab) tab->nLibereReference();
  }
  CChamp& ChampOnglet() override { return *tab; }
  const wchar_t* pszAliasVolet() override { return L"ALIAS_3"; }
  const wchar_t* pszLibelleVolet() override { return L"Orders"; }
  uint32_t nCouleurFondVolet() override { return 0x00C0E0FF; }
  int32_t nIndiceVolet() override { return index; }
  bool bVoletFermable() override { return closable; }
  uint32_t nCodeAncrageOnglet() override { return anchoring; }
  SIZE TailleZoneVolets() override { return SIZE{200, 120}; }
  void PlaceVolet(int32_t width, int32_t height) override { placed = SIZE{width, height}; }
  void SignaleDeplacementHote() override { ++moves; }
  RECT RectBandeauEcran() override { return strip; }
  int32_t nEnteteSousPoint(POINT) override { return 2; }
  void SurligneCible(bool on) override { highlighted = on; }
  // Whether the frame shows, as each call finds it.
  std::wstring Shown() { return frameWindow && IsWindowVisible(frameWindow) ? L" shown" : L" hidden"; }
  void ApercuVolet(int32_t at) override { calls.push_back(L"preview " + std::to_wstring(at) + Shown()); }
  void TermineApercu() override { calls.push_back(L"end preview" + Shown()); }
  void AncreVolet(int32_t at) override { calls.push_back(L"dock " + std::to_wstring(at)); }
  void FermeVolet(int32_t at) override { calls.push_back(L"close " + std::to_wstring(at)); }

  CChamp* tab = nullptr;
  int32_t index = 1;
  bool closable = false;
  uint32_t anchoring = 0;
  RECT strip{300, 300, 600, 330};
  HWND frameWindow = nullptr;
  SIZE placed{};
  int32_t moves = 0;
  bool highlighted = false;
  std::vector<std::wstring> calls;
};

class FloatingPaneFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void TearDown() override {
    if (frame) {
      frame->DetruitFenetre();
      frame->nLibereReference();
    }
  }
  // A frame of 240 by 160 at (40, 40).
  HWND Open() {
    frame = new CFenetreVoletFlottant(&pane);
    frame->SetPosition(40, 40);
    frame->SetTaille(240, 160);
    EXPECT_TRUE(frame->CreeFenetreSysteme(true, nullptr, nullptr));
    pane.frameWindow = frame->hGetHwnd();
    return frame->hGetHwnd();
  }
  // A point of the frame's caption.
  POINT Caption() {
    RECT window{};
    GetWindowRect(frame->hGetHwnd(), &window);
    POINT client{0, 0};
    ClientToScreen(frame->hGetHwnd(), &client);
    return POINT{window.left + 60, (window.top + client.y) / 2};
  }
  // The mouse drags the frame by its caption along the points, resting on each for its time, from a thread of
  // its own: the system's move loop holds the test's thread until the button is released.
  struct Step {
    POINT at;
    milliseconds rest;
  };
  void Drag(const std::vector<Step>& steps) {
    std::atomic<bool> done{false};
    const POINT start = Caption();
    std::thread hand([&] {
      Mouse mouse;
      mouse.Press(start);
      // The move loop starts when the press is handled: moves made before it would be lost to it.
      std::this_thread::sleep_for(milliseconds(150));
      mouse.MoveTo(POINT{start.x + 4, start.y + 4});
      std::this_thread::sleep_for(milliseconds(100));
      for (const Step& step : steps) {
        // Two moves, so that the loop sees movement even when the step repeats a point.
        mouse.MoveTo(POINT{step.at.x + 1, step.at.y});
        mouse.MoveTo(step.at);
        std::this_thread::sleep_for(step.rest);
      }
      mouse.Release(steps.back().at);
      done = true;
    });
    PumpUntil([&] { return done.load(); }, milliseconds(10000));
    hand.join();
    PumpFor(milliseconds(50));
  }

  RecordingPane pane;
  CFenetreVoletFlottant* frame = nullptr;
};

TEST_F(FloatingPaneFrame, ItsBorderAndCloseBoxFollowTheTab) {
  struct Case {
    bool closable;
    uint32_t anchoring;
    bool closeBox, thick;
  };
  for (const Case c : {Case{false, 0, false, false}, Case{true, kAnchorStretchWidth, true, true},
                       Case{false, kAnchorStretchHeight, false, true}, Case{true, 0x10004, true, false}}) {
    pane.closable = c.closable;
    pane.anchoring = c.anchoring;
    CFenetreVoletFlottant probe(&pane);
    DWORD style = WS_CHILD;
    DWORD extended = 0;
    probe.AjusteStyles(style, extended);
    EXPECT_EQ((style & WS_SYSMENU) != 0, c.closeBox) << c.anchoring;
    EXPECT_EQ((style & WS_THICKFRAME) != 0, c.thick) << c.anchoring;
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_BORDER | WS_CLIPCHILDREN),
              DWORD(WS_POPUP | WS_CAPTION | WS_BORDER | WS_CLIPCHILDREN));
    EXPECT_EQ(style & WS_CHILD, 0u);
    EXPECT_EQ(extended & WS_EX_DLGMODALFRAME, DWORD(WS_EX_DLGMODALFRAME));
  }
}

TEST_F(FloatingPaneFrame, ItNeverShrinksBelowThePageAndSizingPlacesThePane) {
  const HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  RECT window{}, client{};
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const SIZE frameSize{(window.right - window.left) - client.right, (window.bottom - window.top) - client.bottom};
  MINMAXINFO limits{};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ(limits.ptMinTrackSize.x, 200 + frameSize.cx);
  EXPECT_EQ(limits.ptMinTrackSize.y, 120 + frameSize.cy);

  RECT proposed{0, 0, 400 + frameSize.cx, 300 + frameSize.cy};
  SendMessageW(hwnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_EQ(pane.placed.cx, 400);
  EXPECT_EQ(pane.placed.cy, 300);

  CChaine name;
  frame->GetNomComplet(name);
  EXPECT_TRUE(std::wstring(name.pszOuVide()).ends_with(L".ALIAS_3")) << name.pszOuVide();
}

TEST_F(FloatingPaneFrame, ItsBlockedFeaturesAreItsTabs) {
  CFenetreVoletFlottant probe(&pane);
  EXPECT_TRUE(probe.bEstAutorise(31926));
  pane.tab->Autorise(31926, false);
  EXPECT_FALSE(probe.bEstAutorise(31926)) << "what the tab blocks, its floating pane's frame blocks";
  EXPECT_TRUE(probe.bEstAutorise(31904));
  pane.tab->Autorise(31926, true);
  EXPECT_TRUE(probe.bEstAutorise(31926));
}

TEST_F(FloatingPaneFrame, ClosingAndTheMenuCommandsGoToTheTab) {
  const HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(frame->bTraiteCommandeMenu(kCommandFloatingPaneDock));
  EXPECT_TRUE(frame->bTraiteCommandeMenu(kCommandFloatingPaneClose));
  EXPECT_FALSE(frame->bTraiteCommandeMenu(kCommandFloatingPaneDock + 1));
  pane.index = -1;
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(pane.calls, (std::vector<std::wstring>{L"close 1", L"dock 1", L"close 1"}))
      << "a pane no longer in its tab is not closed; docking without a preview goes back to the pane's own index";
  EXPECT_TRUE(IsWindow(hwnd)) << "the tab destroys the frame, not the system";
}

TEST_F(FloatingPaneFrame, CrossingTheStripWithoutRestingNeitherPreviewsNorDocks) {
  const HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  Drag({{POINT{450, 315}, milliseconds(60)}, {POINT{700, 500}, milliseconds(400)}});
  EXPECT_EQ(pane.calls, std::vector<std::wstring>{});
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_FALSE(pane.highlighted) << "the highlight goes off when the move ends";
  EXPECT_GT(pane.moves, 0) << "the pane's controls heard that their window moved";
}

// The wait starts again at each move: moving along the strip for longer than the wait, never resting for all of
// it, previews nothing; resting at the end of such a move does.
TEST_F(FloatingPaneFrame, MovingAlongTheStripWithoutRestingPreviewsNothingUntilTheMouseRests) {
  const HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  std::vector<Step> along;
  for (int32_t x = 320; x <= 580; x += 40) along.push_back(Step{POINT{x, 315}, milliseconds(50)});
  along.push_back(Step{POINT{700, 500}, milliseconds(400)});
  Drag(along);
  EXPECT_EQ(pane.calls, std::vector<std::wstring>{}) << "seven moves of 50 ms each over the strip";
  EXPECT_TRUE(IsWindowVisible(hwnd));

  pane.calls.clear();
  along.back() = Step{POINT{580, 315}, milliseconds(700)};
  Drag(along);
  EXPECT_EQ(pane.calls, (std::vector<std::wstring>{L"preview 2 hidden", L"end preview hidden", L"dock 2"}))
      << "a rest of the whole wait at the end of the strip";
}

// Resting over the strip, then leaving it, played by the move loop's own messages (the real mouse does it in the
// tab's own tests): the hover timer judges by the cursor of the frame's last move.
TEST_F(FloatingPaneFrame, RestingOverTheStripPreviewsThePaneAndLeavingShowsTheFrameAgain) {
  const HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  Mouse mouse;
  RECT proposed{};
  GetWindowRect(hwnd, &proposed);
  mouse.MoveTo(POINT{450, 315});
  SendMessageW(hwnd, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_TRUE(pane.highlighted) << "over the strip, the dock target lights";
  SendMessageW(hwnd, WM_TIMER, kFloatingPaneHoverTimer + 1, 0);
  EXPECT_EQ(pane.calls, std::vector<std::wstring>{}) << "another timer is ignored";
  SendMessageW(hwnd, WM_TIMER, kFloatingPaneHoverTimer, 0);
  EXPECT_TRUE(frame->bApercuEnCours());
  EXPECT_FALSE(IsWindowVisible(hwnd));
  SendMessageW(hwnd, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_EQ(pane.calls.size(), 1u) << "still over the strip: nothing more";

  mouse.MoveTo(POINT{450, 600});
  SendMessageW(hwnd, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_EQ(pane.calls, (std::vector<std::wstring>{L"preview 2 hidden", L"end preview shown"}));
  EXPECT_FALSE(frame->bApercuEnCours());
  EXPECT_FALSE(pane.highlighted);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  SendMessageW(hwnd, WM_TIMER, kFloatingPaneHoverTimer, 0);
  EXPECT_EQ(pane.calls.size(), 2u) << "the timer that ends away from the strip starts no preview";
}

}  // namespace
}  // namespace ox::test
