// Controls of the library on a test window at a chosen DPI: each is made by its factory type, placed at a
// rectangle given at 96 dpi and scaled as a description's would be, its events recorded, its native window made
// on the window; the whole is released at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "../../draw/frames/frame_fixture.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/event_raising.h"
#include "core/geometry/rectangle.h"
#include "draw/context/drawing_module_request.h"
#include "event_recorder.h"
#include "paint_fixture.h"
#include "support/pump.h"

namespace ox::test {

// The test window, answering the DPI that the test chose.
class DpiWindow : public TestWindow {
 public:
  int32_t nGetDpi(int32_t) override { return dpi; }
  int32_t dpi = 96;
};

// Where frames and elements draw: through the host's drawing module, as in a running application (the host's
// library is loaded for it), or with the library alone.
enum class Drawing { kHostModule, kLibraryAlone };

// `Control` is the class that the test's controls share; `Base` is testing::Test, or TestWithParam<int> for
// suites that run at several DPIs.
template <class Control, class Base = ::testing::Test, Drawing kDrawing = Drawing::kHostModule>
class ControlsAtDpi : public Base {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    if constexpr (kDrawing == Drawing::kHostModule) RemplaceSourceModuleDessin(&HostDrawingModule);
  }
  static void TearDownTestSuite() {
    if constexpr (kDrawing == Drawing::kHostModule) RemplaceSourceModuleDessin(nullptr);
    DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
  }

  void TearDown() override {
    for (Control* control : controls) {
      control->Detruit();
      control->nLibereReference();
    }
    if (window->hGetHwnd()) window->Detruit();
    window->nLibereReference();
  }

  // Shows the window at that DPI.
  void Open(int dpi = 96) {
    window->dpi = dpi;
    window->Open(POINT{60, 60});
  }

  // A control of the factory type, child of the window, whose events go to the recorder; not yet placed.
  template <class T = Control>
  T& Make(int32_t type) {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(type, &object), S_OK);
    auto* control = static_cast<T*>(object);
    control->Hierarchie().pclFenetreMere = window;
    control->Evenements().pclCrochet = &recorder;
    controls.push_back(control);
    return *control;
  }

  // Gives the control its rectangle at 96 dpi and at the window's; answers the latter.
  static CRectangle Place(CChamp& control, RECT rect96) {
    auto& g = control.Geometrie();
    g.nX96 = rect96.left;
    g.nY96 = rect96.top;
    g.nLargeur96 = rect96.right - rect96.left;
    g.nHauteur96 = rect96.bottom - rect96.top;
    g.nX = control.nDpiDepuis96(g.nX96);
    g.nY = control.nDpiDepuis96(g.nY96);
    g.nLargeur = g.nLargeurClient = control.nDpiDepuis96(g.nLargeur96);
    g.nHauteur = g.nHauteurClient = control.nDpiDepuis96(g.nHauteur96);
    return CRectangle(g.nX, g.nY, g.nLargeur, g.nHauteur);
  }

  // The font that a description gives, at 96 dpi.
  static void GiveDescriptionFont(CChamp& control, uint32_t colour) {
    LOGFONTW font{};
    font.lfHeight = -12;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, L"Tahoma");
    control.SetPolice(font, colour);
  }

  // Makes the control's native window at its place; `onTop` puts it above the controls made before it, as its
  // container would by its stacking number.
  void Show(CChamp& control, const CRectangle& place, bool onTop) {
    CChaine reason;
    EXPECT_TRUE(control.bCreeFenetre(window->hGetHwnd(), 1, &reason, &place))
        << "the control's window could not be made: " << reason.pszOuVide();
    if (onTop) SetWindowPos(control.hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  // Paints the window and its controls now.
  void Repaint() {
    RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPending();
  }

  // A point of the control in screen coordinates, from its client coordinates.
  static POINT At(CChamp& control, int x, int y) {
    POINT point{x, y};
    ClientToScreen(control.hGetHwnd(), &point);
    return point;
  }

  DpiWindow* window = new DpiWindow;
  std::vector<Control*> controls;
  EventRecorder recorder;
};

}  // namespace ox::test
