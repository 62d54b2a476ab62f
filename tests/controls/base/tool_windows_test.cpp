// The floating frame of a dockable bar and the formatting toolbar's popup: closing, their command word, mirroring.
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/tool_windows.h"
#include "paint_fixture.h"

namespace ox::test {
namespace {

// A dockable bar: a plain control of the window that records what its frame tells it.
class Bar : public FloatingBarOwner {
 public:
  explicit Bar(CChamp& champ) : champ_(champ) {}
  CChamp& ChampBarre() override { return champ_; }
  bool bDispositionEnCours() override { return false; }
  void PrendTaille(int32_t width, int32_t height) override { sizes.push_back(SIZE{width, height}); }
  SIZE TailleAdmise(SIZE proposed) override { return SIZE{proposed.cx / 10 * 10, proposed.cy}; }
  void DemarreDeplacement(POINT) override {}
  void Notifie(int32_t notification) override { notifications.push_back(notification); }
  std::vector<int32_t> notifications;
  std::vector<SIZE> sizes;

 private:
  CChamp& champ_;
};

using ToolWindowTest = PaintTest;

TEST_F(ToolWindowTest, ClosingTheFloatingFrameOnlyTellsTheBar) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  Bar bar(control);
  auto* frame = new CCadreBarreFlottante(&bar);
  EXPECT_EQ(frame->pclGetChampFenetreMere(), window);
  frame->bCreeEx(L"bar", 0, window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), RECT{300, 300, 400, 360});
  const HWND hWnd = frame->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(GetWindowLongW(hWnd, GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW), WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_SYSMENU);

  SendMessageW(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindow(hWnd));
  EXPECT_EQ(bar.notifications, std::vector<int32_t>{kNotificationFloatingFrameClosed});

  // Showing is tested first; with both enabling bits the frame is enabled.
  SendMessageW(hWnd, kMessageFloatingFrameCommand, kFrameShow | kFrameHide, 0);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  SendMessageW(hWnd, kMessageFloatingFrameCommand, kFrameHide, 0);
  EXPECT_FALSE(IsWindowVisible(hWnd));
  EnableWindow(hWnd, FALSE);
  SendMessageW(hWnd, kMessageFloatingFrameCommand, kFrameEnable | kFrameDisable, 0);
  EXPECT_TRUE(IsWindowEnabled(hWnd));

  // Sizing keeps the frame's thickness and the bar's size rules.
  RECT thickness{0, 0, 0, 0};
  frame->AjusteRectangle(thickness);
  RECT proposed{0, 0, 157 + (thickness.right - thickness.left), 40};
  SendMessageW(hWnd, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_EQ(proposed.right - proposed.left - (thickness.right - thickness.left), 150);

  frame->Detruit();
  frame->nLibereReference();
}

TEST_F(ToolWindowTest, TheFloatingFrameOfARightToLeftBarIsMirroredAndKeepsItsPlace) {
  SetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Bar bar(*window);
  auto* frame = new CCadreBarreFlottante(&bar);
  frame->SetRectStocke(RECT{300, 300, 400, 360});
  ASSERT_TRUE(frame->bCree(window->hGetHwnd(), L"bar"));
  const HWND hWnd = frame->hGetHwnd();
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  EXPECT_FALSE(IsWindowVisible(hWnd)) << "made hidden";
  EXPECT_EQ(GetWindow(hWnd, GW_OWNER), window->hGetHwnd());
  frame->DeplaceEcran(POINT{320, 310});
  // Destroyed, the frame keeps its last place for the next time the bar floats.
  frame->DetruitCadre();
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(frame->GetPositionEcran().x, 320);
  EXPECT_EQ(frame->GetPositionEcran().y, 310);
  frame->nLibereReference();
}

TEST_F(ToolWindowTest, TextBarPopupIsMirroredUnderARightToLeftWindowAndHidesOnClose) {
  SetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(window->hGetHwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  TextBarRecord record;
  record.pclFenetre = window;
  auto* popup = new CFenetreBarreTexte(&record);
  popup->bCreeEx(L"", WS_VISIBLE, window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), RECT{300, 300, 400, 330});
  const HWND hWnd = popup->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP);
  SendMessageW(hWnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(hWnd));
  EXPECT_FALSE(IsWindowVisible(hWnd));
  popup->nLibereReference();
  EXPECT_FALSE(IsWindow(hWnd));
}

// The formatting bar makes its popup hidden at its place, owned by the window, with the styles that it reads
// for the frame's thickness; shown, the popup leaves the activation where it was and paints the face of a bar.
TEST_F(ToolWindowTest, TextBarPopupIsMadeHiddenAtItsPlaceAndShownWithoutTakingTheActivation) {
  TextBarRecord record;
  record.pclFenetre = window;
  auto* popup = new CFenetreBarreTexte(&record);
  ASSERT_TRUE(popup->bCree(window->hGetHwnd(), RECT{300, 300, 420, 330}, L"Letters"));
  const HWND hWnd = popup->hGetHwnd();
  EXPECT_FALSE(popup->bEstMontree());
  EXPECT_EQ(GetWindow(hWnd, GW_OWNER), window->hGetHwnd());
  DWORD style = 0, extended = 0;
  popup->GetStyles(style, extended);
  EXPECT_EQ(DWORD(GetWindowLongW(hWnd, GWL_STYLE)) & style, style);
  EXPECT_EQ(DWORD(GetWindowLongW(hWnd, GWL_EXSTYLE)) & extended, extended);
  popup->DeplaceEcran(POINT{310, 320});
  popup->SetTailleEcran(SIZE{100, 24});
  RECT place{};
  GetWindowRect(hWnd, &place);
  EXPECT_EQ(place.left, 310);
  EXPECT_EQ(place.top, 320);
  EXPECT_EQ(place.right - place.left, 100);
  EXPECT_EQ(place.bottom - place.top, 24);

  SetForegroundWindow(window->hGetHwnd());
  PumpPending();
  const HWND active = GetActiveWindow();
  popup->Montre(true);
  popup->DemandeRemontee();
  PumpPending();
  EXPECT_TRUE(popup->bEstMontree());
  EXPECT_EQ(GetActiveWindow(), active);
  const HDC screen = GetDC(nullptr);
  const COLORREF face = GetPixel(screen, place.left + 50, place.top + 12);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(face, GetSysColor(COLOR_BTNFACE));
  popup->Montre(false);
  EXPECT_FALSE(popup->bEstMontree());
  popup->nLibereReference();
  EXPECT_FALSE(IsWindow(hWnd));
}

}  // namespace
}  // namespace ox::test
