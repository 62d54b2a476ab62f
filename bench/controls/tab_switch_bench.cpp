// 200 switches between the 20 panes of a shown tab control, each pane holding 25 buttons, against a system tab
// control whose program shows and hides the same 500 buttons itself: one deferred batch per switch that hides the
// old pane's 25 and shows the new pane's 25. After each switch both tops are painted through, so that the time
// counts what the user waits for. Near 1 means that a switch hides and shows a pane's children at once, without a
// repaint per child, and that the strip and the page are drawn once.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <vector>

#include <ox220obj/drawing_module.h>
#include <ox220obj/module_manager.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "draw/context/drawing_module_request.h"
#include "host.h"
#include "support/bench.h"

namespace {

constexpr int kPanes = 20;
constexpr int kButtons = 25;
constexpr int kSwitches = 200;
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// A shown top-level window for each tab, so that both are painted.
HWND NewTop(int x) {
  return CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, x, 0, kWidth + 20, kHeight + 20,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Button b of a pane: a grid of 5 by 5.
RECT ButtonRect(int b) {
  const int x = 10 + (b % 5) * 110;
  const int y = 40 + (b / 5) * 60;
  return RECT{x, y, x + 100, y + 26};
}

// Every pending paint of the window and its children, done now.
void PaintThrough(HWND top) { RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

struct Ours {
  HWND top = nullptr;
  CChampOnglet* tab = nullptr;
};

// The stand-in host's drawing module, which the controls paint with and without which no pane opens its children.
IFabriquePeintre* HostDrawing() {
  return static_cast<IFabriquePeintre*>(ox::host::ModuleService()->pclGetInterface(
      ox::kModuleDrawing.nNombre1, ox::kModuleDrawing.nNombre2, ox::kModuleDrawing.pszCle, nullptr));
}

CChamp* NewControl(int32_t type) {
  CObjet* object = nullptr;
  if (FAILED(pclCreeChampParType(type, &object)) || !object) return nullptr;
  return object->pclGetChamp();
}

const Ours& OurTab() {
  static const Ours ours = [] {
    Ours o;
    // The library's window classes, the scroll bar's included, as the library registers them when it loads.
    if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return o;
    ox::RemplaceSourceModuleDessin(&HostDrawing);
    auto* tab = static_cast<CChampOnglet*>(NewControl(ox::kTabType));
    if (!tab) return o;
    tab->Geometrie().nLargeur96 = kWidth;
    tab->Geometrie().nHauteur96 = kHeight;
    for (int p = 0; p < kPanes; ++p) {
      CChampVolet* pane = tab->pclCreeVolet();
      pane->SetLibelle(L"Pane");
      tab->AjouteVolet(pane, 0);
      pane->nLibereReference();
      for (int b = 0; b < kButtons; ++b) {
        CChamp* button = NewControl(ox::nIdType(ox::ControlType::Button));
        if (!button) return o;
        const RECT r = ButtonRect(b);
        button->Geometrie().nX96 = r.left;
        button->Geometrie().nY96 = r.top - 30;
        button->Geometrie().nLargeur96 = r.right - r.left;
        button->Geometrie().nHauteur96 = r.bottom - r.top;
        pane->Conteneur().AjouteChamp(button, 0);
        button->nLibereReference();
      }
    }
    o.top = NewTop(0);
    if (!tab->bCreeFenetreSimple(o.top, 1)) {
      std::fprintf(stderr, "tab-switch: the tab's window was not made\n");
      return o;
    }
    // Every pane's window and its buttons' windows exist: else the figure would time empty pages.
    for (int p = 0; p < kPanes; ++p) {
      CChampVolet* pane = tab->pclGetVoletListe(p);
      if (!pane || !pane->hGetHwnd() || pane->Conteneur().nGetNbChamps() != kButtons) {
        std::fprintf(stderr, "tab-switch: pane %d has no window or not %d buttons\n", p, kButtons);
        return o;
      }
      for (int b = 0; b < kButtons; ++b)
        if (!pane->Conteneur().pclGetChamp(b)->hGetHwnd()) {
          std::fprintf(stderr, "tab-switch: button %d of pane %d has no window\n", b, p);
          return o;
        }
    }
    // A switch shows the new pane's buttons and hides the old one's: else the figure would time nothing.
    tab->SetVoletCourant(1, ox::kPaneReasonProgram);
    if (!IsWindowVisible(tab->pclGetVoletListe(1)->Conteneur().pclGetChamp(0)->hGetHwnd()) ||
        IsWindowVisible(tab->pclGetVoletListe(0)->Conteneur().pclGetChamp(0)->hGetHwnd())) {
      std::fprintf(stderr, "tab-switch: a switch did not show the new pane alone\n");
      return o;
    }
    PaintThrough(o.top);
    o.tab = tab;
    return o;
  }();
  return ours;
}

double OurSwitches() {
  const Ours& o = OurTab();
  if (!o.tab) {
    std::fprintf(stderr, "tab-switch: our tab did not open\n");
    return 0;
  }
  o.tab->SetVoletCourant(0, ox::kPaneReasonProgram);
  PaintThrough(o.top);
  return ox::bench::Time([&] {
    for (int i = 1; i <= kSwitches; ++i) {
      o.tab->SetVoletCourant(i % kPanes, ox::kPaneReasonProgram);
      PaintThrough(o.top);
    }
    ox::bench::KeepAlive(o.tab->nGetVoletCourant());
  });
}

struct Reference {
  HWND top = nullptr;
  HWND tab = nullptr;
  std::vector<HWND> buttons;  // pane p's buttons from p * kButtons
  int current = 0;
};

Reference& SystemTab() {
  static Reference reference = [] {
    Reference r;
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    r.top = NewTop(kWidth + 30);
    r.tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                            r.top, nullptr, GetModuleHandleW(nullptr), nullptr);
    const HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(r.tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (int p = 0; p < kPanes; ++p) {
      TCITEMW item{};
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<wchar_t*>(L"Pane");
      SendMessageW(r.tab, TCM_INSERTITEMW, p, reinterpret_cast<LPARAM>(&item));
      for (int b = 0; b < kButtons; ++b) {
        const RECT rect = ButtonRect(b);
        const HWND button = CreateWindowExW(
            0, L"BUTTON", L"Button", WS_CHILD | (p == 0 ? WS_VISIBLE : 0) | BS_PUSHBUTTON, rect.left, rect.top,
            rect.right - rect.left, rect.bottom - rect.top, r.tab, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        r.buttons.push_back(button);
      }
    }
    PaintThrough(r.top);
    return r;
  }();
  return reference;
}

// The system tab's switch as its program writes it: the new selection, then one batch for the two panes' buttons.
void SystemSwitch(Reference& r, int pane) {
  SendMessageW(r.tab, TCM_SETCURSEL, pane, 0);
  HDWP batch = BeginDeferWindowPos(2 * kButtons);
  for (int b = 0; b < kButtons && batch; ++b)
    batch = DeferWindowPos(batch, r.buttons[r.current * kButtons + b], nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (int b = 0; b < kButtons && batch; ++b)
    batch = DeferWindowPos(batch, r.buttons[pane * kButtons + b], nullptr, 0, 0, 0, 0,
                           SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (batch) EndDeferWindowPos(batch);
  r.current = pane;
}

double SystemSwitches() {
  Reference& r = SystemTab();
  SystemSwitch(r, 0);
  PaintThrough(r.top);
  return ox::bench::Time([&] {
    for (int i = 1; i <= kSwitches; ++i) {
      SystemSwitch(r, i % kPanes);
      PaintThrough(r.top);
    }
    ox::bench::KeepAlive(SendMessageW(r.tab, TCM_GETCURSEL, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("tab-switch", ox::bench::Unit::kSeconds, OurSwitches, SystemSwitches);

}  // namespace
