// The real library's tab with a transition kind, under the user's clicks and keys and the program's captures: its
// change of pane pushes or covers the page, its scrolling strip pushes its headers along, its headers glide when a
// pane is added or closed, and the language's functions capture its look (strip and current pane) before the
// program changes the pane and play one of the effects after it. The panes' event code may close the window, delete
// the tab or a pane's control, or change the pane again, in the middle of an effect.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "fuzz/gallery_fuzz.h"
#include "fuzz/input_reader.h"
#include "runtime/host_runtime.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/pump.h"

namespace {

using namespace std::chrono_literals;
using ox::authoring::Control;
using ox::authoring::ControlHandle;
using ox::authoring::Event;
using ox::authoring::OpenWindow;
using ox::authoring::Property;
using ox::fuzz::InputReader;
using ox::fuzz::Scenario;
using ox::fuzz::TheHost;
namespace authoring = ox::authoring;
namespace host = ox::host;

constexpr wchar_t kTabName[] = L"Tabs";
constexpr wchar_t kNoteWindow[] = L"IW_FuzzedNote";
// The language's functions: a control deleted, a look captured before a change and the effect played after it.
constexpr int32_t kDeleteControl = 236, kCaptureBefore = 386, kPlayAfter = 387;
constexpr int32_t kTabWidth = 320, kTabHeight = 200, kStripHeight = 20;

// The pane that the program makes current (its number, maybe outside); the library's refusal ends in an error.
void SetPane(OpenWindow& window, int32_t pane) {
  try {
    window[kTabName].Set(Property::kValue, pane);
  } catch (const std::exception&) {  // the tab was deleted, or refused the number
  }
}

// A tab of two to seven panes, each with a control or two, with its transition kind and strip as the input says.
Control AnimatedTab(InputReader& in, std::vector<Control>& children) {
  Control tab = authoring::Tab(kTabName).At(8, 8, kTabWidth, kTabHeight);
  authoring::TabPart& part = tab.Own<authoring::TabPart>();
  const uint32_t panes = 2 + in.Below(6);
  for (uint32_t i = 0; i < panes; ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    std::vector<Control> controls{authoring::Edit(L"edPane" + number).At(12, 12, 120, 24)};
    if (in.Below(2) == 0) controls.push_back(authoring::Button(L"btPane" + number).Caption(L"Go").At(12, 44, 80, 24));
    children.insert(children.end(), controls.begin(), controls.end());
    part.AddPane(in.Below(3) == 0 ? L"A caption far longer than its header" : L"Pane " + number, controls,
                 in.Below(6) == 0 ? 4 : 0);
  }
  part.transitionKind = static_cast<int32_t>(in.Below(4));
  part.orientation = static_cast<int32_t>(in.Below(5) % 4);
  if (in.Below(2) == 0) {
    part.maximumTabLength = 60 + static_cast<int32_t>(in.Below(60));
    part.StripMode(static_cast<int32_t>(in.Below(4)));
  }
  if (in.Below(2) == 0) {
    part.dynamicMode = 1;
    part.defaultWindow = kNoteWindow;
    part.defaultCaption = L"Note";
  }
  return tab;
}

// Code that a pane's control runs on its entry or click: the window closed, the tab or the control itself deleted,
// or another pane made current (by its number, maybe outside).
void AttachCode(InputReader& in, OpenWindow& window, const std::vector<Control>& children) {
  static constexpr Event kEvents[] = {Event::kEntry, Event::kExit, Event::kClick};
  for (const Control& child : children) {
    const uint8_t choice = in.Byte();
    if ((choice & 3) != 1) continue;
    ControlHandle source(window.GetHost(), window.Name(), child.Name(), child.Identifier());
    const uint32_t kind = (choice >> 2) & 3;
    const int32_t pane = static_cast<int32_t>(choice >> 4) - 2;
    source.On(kEvents[(choice >> 6) % std::size(kEvents)], [&window, source, kind, pane] {
      switch (kind) {
        case 0:
          window.Close();
          break;
        case 1:
          ox::fuzz::CallOn(kDeleteControl, window[kTabName]);
          break;
        case 2:
          ox::fuzz::CallOn(kDeleteControl, source);
          break;
        default:
          SetPane(window, pane);
      }
    });
  }
}

// A point of the tab: most often on its strip (a header, the arrows, the add button), else anywhere on it.
POINT PointOnTab(InputReader& in, HWND tab) {
  RECT rect{};
  GetWindowRect(tab, &rect);
  const auto width = static_cast<uint32_t>(std::max<LONG>(rect.right - rect.left, 1));
  const auto height = static_cast<uint32_t>(std::max<LONG>(rect.bottom - rect.top, 1));
  const uint32_t band = in.Below(3) != 0 ? std::min<uint32_t>(height, kStripHeight + 4) : height;
  const bool farSide = in.Below(4) == 0;  // the strip of a tab on the bottom or the right
  const POINT point{
      rect.left + static_cast<LONG>(in.Below(width)),
      farSide ? rect.bottom - 1 - static_cast<LONG>(in.Below(band)) : rect.top + static_cast<LONG>(in.Below(band))};
  return point;
}

void UseTab(InputReader& in, OpenWindow& window, const Scenario& scenario) {
  ox::test::Keyboard keyboard;
  constexpr int kMostActions = 20;
  for (int action = 0; action < kMostActions && !in.AtEnd() && !scenario.Over(); ++action) {
    const HWND tab = window[kTabName].Hwnd();
    if (!window.Hwnd() || !IsWindow(window.Hwnd()) || !tab) return;
    SetForegroundWindow(window.Hwnd());
    switch (in.Below(8)) {
      case 0:
      case 1:
        ox::test::InputBatch().MoveTo(PointOnTab(in, tab)).Click().Send();
        break;
      case 2:
        ox::test::InputBatch().MoveTo(PointOnTab(in, tab)).Click(ox::test::MouseButton::Middle).Send();
        break;
      case 3:
        if (in.Below(2) == 0)
          keyboard.Chord({VK_CONTROL, VK_TAB});
        else
          keyboard.Chord({VK_CONTROL, VK_SHIFT, VK_TAB});
        break;
      case 4: {
        static constexpr WORD kKeys[] = {VK_TAB, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_SPACE, VK_RETURN, 'A'};
        keyboard.Press(kKeys[in.Below(std::size(kKeys))]);
        break;
      }
      case 5:  // the program changes the pane
        SetPane(window, static_cast<int32_t>(in.Below(10)) - 1);
        break;
      case 6: {  // the look captured (the tab's or the window's), the pane changed, an effect played
        const ControlHandle captured = in.Below(3) == 0 ? window.Self() : window[kTabName];
        ox::fuzz::CallOn(kCaptureBefore, captured);
        if (in.Below(4) != 0) SetPane(window, static_cast<int32_t>(in.Below(9)));
        const int32_t kind = static_cast<int32_t>(in.Below(40)) - 1;
        const int32_t hundredths = static_cast<int32_t>(in.Below(30));
        ox::fuzz::TheFunctions()->Call(kPlayAfter, {host::Argument::Integer(kind),
                                                    host::Argument::Integer(hundredths, ox::arg::kDurationHundredths)});
        break;
      }
      default: {  // the window resized: the strip lays its headers out again, and they glide
        constexpr uint32_t kSmallest = 60, kLargest = 700;
        SetWindowPos(window.Hwnd(), nullptr, 0, 0, static_cast<int>(kSmallest + in.Below(kLargest)),
                     static_cast<int>(kSmallest + in.Below(kLargest)), SWP_NOMOVE | SWP_NOZORDER);
      }
    }
    ox::test::PumpFor(15ms);
  }
}

void RegisterNote() {
  const authoring::Window note =
      authoring::InternalWindowOf(kNoteWindow, 300, 160, {authoring::Edit(L"NoteText").At(8, 8, 200, 24)});
  host::RegisterDescription(note.Name(), note.Bytes(), host::kInternalWindow);
}
OX_FUZZ_SET_UP(RegisterNote);

}  // namespace

// A tab with a transition kind, its panes changed by the user and by the program while effects play.
OX_FUZZ(AnimatingATab) {
  const Scenario scenario;
  InputReader in(data, size, 512);
  std::vector<Control> children;
  authoring::Window design(L"FuzzedTabs");
  design.Size(360, 240).Add(AnimatedTab(in, children));
  // The window outlives its closing, which its controls' code may see.
  std::unique_ptr<OpenWindow> window;
  try {
    window = std::make_unique<OpenWindow>(TheHost().Open(design));
  } catch (const std::exception&) {
    return;
  }
  const HWND hwnd = window->Hwnd();
  AttachCode(in, *window, children);
  ox::fuzz::Show(hwnd);
  UseTab(in, *window, scenario);
  ox::fuzz::CloseAll(hwnd, scenario.Before());
}
// Two panes pushed across by a click on the second header, then Ctrl+Tab back.
OX_FUZZ_SEED(AnimatingATab, "\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x40\x05\x03\x00");
// Six panes on a scrolling strip, pushed by its arrows; a capture of the tab, a pane set, a cross-fade played.
OX_FUZZ_SEED(AnimatingATab,
             "\x04\x01\x00\x01\x01\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x10\x03\x00"
             "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xF0\x00\x00\xF8\x00\x06\x01\x01\x02\x02\x14\x06"
             "\x01\x00\x04\x02\x28\x05\x05\x00\xF0\x02");
// A dynamic tab whose + adds a pane while its headers glide; a pane's entry deletes the tab in mid-effect.
OX_FUZZ_SEED(AnimatingATab,
             "\x01\x00\x00\x00\x00\x02\x00\x01\x01\x00\x00\x01\x05\x00\x03\x00\x00\x10\x00\x00\x00\x03\x00"
             "\x00\x01\x01\xFF\x03\x01\x06\x00\x00\x03\x03\x07\x50\x50");
// Four panes, three greyed, on a bottom strip of a dynamic tab: the + adds a pane that takes the focus, a middle
// click closes it, and a click on a control then moves the focus on.
OX_FUZZ_SEED(AnimatingATab, "\xda\x00\x00\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x40\x01\x00\x00");
