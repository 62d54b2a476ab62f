// A window object and windowed controls that paint plain colours, for the painting tests: the window paints a
// blue background crossed by a yellow band, each control fills its client area with its own colour or, when
// transparent, only draws a small black mark in its middle.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_view.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_paint_host.h"
#include "controls/base/windowed_control.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "support/pump.h"

namespace ox::test {

inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 160, 0);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
// The yellow band of the window's background, in its client coordinates.
inline constexpr int kBandLeft = 100;
inline constexpr int kBandRight = 140;
// The transparent control's mark: a square of this size in the middle of its client area.
inline constexpr int kMark = 10;

inline void Fill(CContexteDessin& contexte, RECT rect, COLORREF colour) {
  contexte.DecaleRect(rect);
  FillRect(contexte.hDC, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
}

// Paints what the test asks into the client area.
class ColourView : public CVueChamp_Win32 {
 public:
  ColourView(CChamp* champ, bool background, COLORREF colour, bool markOnly, const bool* edgeMark = nullptr)
      : CVueChamp_Win32(champ), background_(background), colour_(colour), markOnly_(markOnly), edgeMark_(edgeMark) {}
  void PeintContenu(CContexteDessin& contexte) override {
    RECT client;
    GetRectClient(client);
    if (background_) {
      Fill(contexte, client, kBlue);
      Fill(contexte, RECT{kBandLeft, 0, kBandRight, client.bottom}, kYellow);
      return;
    }
    if (!markOnly_) Fill(contexte, client, colour_);
    const int x = (client.right - kMark) / 2;
    const int y = (client.bottom - kMark) / 2;
    if (markOnly_) Fill(contexte, RECT{x, y, x + kMark, y + kMark}, kBlack);
    if (edgeMark_ && *edgeMark_) Fill(contexte, RECT{0, y, kMark, y + kMark}, kBlack);
  }

 private:
  bool background_;
  COLORREF colour_;
  bool markOnly_;
  const bool* edgeMark_;
};

// Routes the paint messages to the control layer, as the common message map does.
template <typename Base>
class PaintsItself : public Base {
 public:
  const CFenetreWin::Carte& CarteMessages() const override {
    static const CFenetreWin::Carte carte(Base::CarteMessages(),
                                          {
                                              CFenetreWin::Entree(WM_PAINT, &CChamp::nTraitePeinture),
                                              CFenetreWin::Entree(WM_PRINT, &CChamp::nTraiteImpression),
                                              CFenetreWin::Entree(WM_PRINTCLIENT, &CChamp::nTraiteImpression),
                                              CFenetreWin::Entree(WM_ERASEBKGND, &PaintsItself::nFondEfface),
                                          });
    return carte;
  }
  LRESULT nFondEfface(WPARAM, LPARAM) { return 1; }
  bool bEstVisible() override { return this->EtatAffichage().bVisible; }
};

// The window: a top-level popup on screen, with display services that do nothing particular.
class TestWindow : public PaintsItself<CChamp>, public ox::WindowDisplayServices, public ox::WindowPaintHost {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  int32_t nGetType() const override { return 1; }
  int32_t nGetIdTexteType() const override { return 737; }
  CVueChamp* pclCreeVue() override { return new ColourView(this, true, kBlue, false); }
  ox::WindowDisplayServices* pclGetServicesAffichage() override { return this; }
  bool bGriseChamps() override { return greying; }
  bool bAnimationsActives() override { return animations; }
  CChamp* pclGetChampEnCours() override { return current; }
  bool bVerrouFocus() override { return focusLock; }
  // As a window of the library, it runs its controls' formatting rules unless told to show them.
  bool bModeAffichageRegles() override { return showRules; }
  // The end-user edit layer holds every control while `editLayer` is set.
  bool bDansCalqueEdition(CChamp& /*champ*/) override { return editLayer; }
  // The execution context that its controls report to, when the test gives one.
  void* pclGetContexteExecution() override { return runtime; }
  // Its painting state, only when the test sets `paintHost`: busy when told.
  ox::WindowPaintHost* pclGetHotePeinture() override { return paintHost ? this : nullptr; }
  bool bEnCapture() override { return false; }
  bool bEnFermeture() override { return false; }
  bool bEstOccupee() override { return busy; }

  void Open(POINT at) {
    auto& geometrie = Geometrie();
    geometrie.nLargeur = geometrie.nLargeurClient = kWidth;
    geometrie.nHauteur = geometrie.nHauteurClient = kHeight;
    const DWORD error = bCreeEx(L"paint", WS_POPUP | WS_VISIBLE, nullptr, nullptr, GetModuleHandleW(nullptr),
                                RECT{at.x, at.y, at.x + kWidth, at.y + kHeight});
    // Every control of the test is its child: without it, each would fail for a reason that tells nothing.
    ASSERT_NE(hGetHwnd(), nullptr) << "the test window could not be made: error " << error;
    CreeVue();
  }
  bool greying = false;
  bool showRules = false;
  bool animations = false;
  bool focusLock = false;
  bool editLayer = false;
  bool paintHost = false;
  bool busy = false;
  void* runtime = nullptr;
  CChamp* current = nullptr;
};

// Puts a control of the library's own on the test window at the rectangle (the same at 96 dpi and on the screen), as a
// child of `parent` (the window's client area by default), and makes its native window; false, with the reason,
// when none was made.
inline bool PlaceOnWindow(CChamp& control, TestWindow& window, RECT rect, CChaine& reason, HWND parent = nullptr) {
  control.Hierarchie().pclFenetreMere = &window;
  auto& geometrie = control.Geometrie();
  geometrie.nX96 = geometrie.nX = rect.left;
  geometrie.nY96 = geometrie.nY = rect.top;
  geometrie.nLargeur96 = geometrie.nLargeur = rect.right - rect.left;
  geometrie.nHauteur96 = geometrie.nHauteur = rect.bottom - rect.top;
  return control.bCreeFenetreChamp(parent ? parent : window.hGetHwnd(), 1, &reason, nullptr);
}

// A windowed control that fills its client area with a colour, or draws only its mark when transparent.
class TestControl : public PaintsItself<CChampWin32> {
 public:
  TestControl(COLORREF colour, bool transparent) : colour_(colour), transparent_(transparent) {
    Peinture().bTransparent = transparent;
  }
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
  CVueChamp* pclCreeVue() override { return new ColourView(this, false, colour_, transparent_, &edgeMark); }

  // A child of the window at the rectangle, with its plane number.
  void Place(TestWindow& window, RECT rect, int plane) {
    Hierarchie().pclFenetreMere = &window;
    Empilement().nNumeroPlan = plane;
    auto& geometrie = Geometrie();
    geometrie.nX = rect.left;
    geometrie.nY = rect.top;
    geometrie.nLargeur = geometrie.nLargeurClient = rect.right - rect.left;
    geometrie.nHauteur = geometrie.nHauteurClient = rect.bottom - rect.top;
    bCreeEx(nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, window.hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
            rect);
    // A new child goes to the bottom of its siblings; its container puts it in its place, here above the others.
    SetWindowPos(hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CreeVue();
  }

  RECT rect{};
  // A black mark at the middle of the client area's first edge: its left, or its right when mirrored.
  bool edgeMark = false;

 private:
  COLORREF colour_;
  bool transparent_;
};

// Every test: the library's window classes, as a program's start-up registers them, and the controls released in the
// end.
class PaintTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  void SetUp() override { window->Open(POINT{40, 40}); }
  void TearDown() override {
    for (TestControl* control : controls) {
      control->OublieChevauchements();
      control->VideListesChevauchement();
    }
    for (TestControl* control : controls) {
      control->Detruit();
      control->nLibereReference();
    }
    window->Detruit();
    window->nLibereReference();
  }

  TestControl& Add(COLORREF colour, bool transparent, RECT rect, int plane) {
    auto* control = new TestControl(colour, transparent);
    control->Place(*window, rect, plane);
    for (TestControl* other : controls) {
      RECT common;
      if (IntersectRect(&common, &rect, &other->rect)) {
        control->AjouteChevauchement(other);
        other->AjouteChevauchement(control);
      }
    }
    control->rect = rect;
    controls.push_back(control);
    return *control;
  }

  // Waits until the window and its children have painted.
  void Settle() {
    RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpUntil([&] { return !GetUpdateRect(window->hGetHwnd(), nullptr, FALSE); });
    PumpPending();
  }

  TestWindow* window = new TestWindow;
  std::vector<TestControl*> controls;
};

}  // namespace ox::test
