// The real library, loaded as the VM loads it, under bad input and long use:
// - mutated window descriptions (with their style records and elements), opened by name, shown and closed;
// - every property of every control of every gallery page set through the module object to values of every type,
//   and read back;
// - random keys and clicks on the gallery's pages, whose controls may carry event code that closes the window,
//   deletes a control (itself or another) or changes a property.
// Each input opens what it uses and closes it again, so that the counts of the leak check end level.
#include <windows.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/table.h"
#include "fuzz/gallery_fuzz.h"
#include "fuzz/input_reader.h"
#include "pages.h"
#include "runtime/host_runtime.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::fuzz {

ox::authoring::Host& TheHost() {
  static ox::authoring::Host theHost;
  return theHost;
}

std::unique_ptr<host::Functions>& TheFunctions() {
  static std::unique_ptr<host::Functions> functions;
  return functions;
}

}  // namespace ox::fuzz

namespace {

using namespace std::chrono_literals;
using ox::authoring::ControlHandle;
using ox::authoring::Event;
using ox::authoring::OpenWindow;
using ox::fuzz::CallOn;
using ox::fuzz::CloseAll;
using ox::fuzz::InputReader;
using ox::fuzz::kFuzzedName;
using ox::fuzz::OpenedWindow;
using ox::fuzz::Scenario;
using ox::fuzz::Show;
using ox::fuzz::TheHost;
namespace host = ox::host;
namespace gallery = ox::gallery;

// The private heap that the library made while it loaded: its controls, buffers and value texts.
std::vector<HANDLE>& LibraryHeaps() {
  static std::vector<HANDLE> heaps;
  return heaps;
}

std::set<HANDLE> ProcessHeaps() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  return {heaps.begin(), heaps.end()};
}

long LibraryHeapBlocks() {
  long blocks = 0;
  for (HANDLE heap : LibraryHeaps()) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++blocks;
    HeapUnlock(heap);
  }
  return blocks;
}

const std::vector<gallery::Page>& Pages() { return gallery::Pages(); }

void SetUp() {
  const std::set<HANDLE> before = ProcessHeaps();
  if (!TheHost().Ready()) {
    printf("ox-fuzz: the library did not load: %s\n", TheHost().Failure().c_str());
    ExitProcess(1);
  }
  for (HANDLE heap : ProcessHeaps())
    if (!before.contains(heap)) LibraryHeaps().push_back(heap);
  ox::fuzz::TheFunctions() = std::make_unique<host::Functions>(TheHost().Library());
  host::RegisterLeakCounters(&ox::test::RegisterLeakCounter);
  ox::test::RegisterLeakCounter("library heap blocks", LibraryHeapBlocks);
  // The descriptions of the pages are the seeds of the mutated descriptions.
  for (const gallery::Page& page : Pages()) {
    gallery::PageContent content;
    page.build(content);
    const std::vector<uint8_t> bytes = content.design.Bytes();
    ox::fuzz::RegisterSeed("OpeningAMutatedWindow", bytes.data(), bytes.size());
  }
}
OX_FUZZ_SET_UP(SetUp);

// --- closing what an input opened ---------------------------------------------------------------------------

BOOL CALLBACK AddThreadWindow(HWND window, LPARAM set) {
  reinterpret_cast<std::set<HWND>*>(set)->insert(window);
  return TRUE;
}

std::set<HWND> ThreadWindows() {
  std::set<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), AddThreadWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// When the input's time is over, a timer ends what holds the thread in a loop of its own (a menu, a message box,
// a modal window, a drag): it runs in those loops too.
ULONGLONG scenarioEnd = 0;
constexpr ULONGLONG kLongestScenario = 4'000;  // ms, well under the watchdog's 10 s
const std::set<HWND>* windowsBefore = nullptr;
// Whether the end's first tick has come: the input's windows are closed from the tick after it.
bool loopsAskedToEnd = false;

void CALLBACK EndLoops(HWND, UINT, UINT_PTR, DWORD) {
  if (!scenarioEnd || GetTickCount64() < scenarioEnd) return;
  EndMenu();
  ReleaseCapture();
  // The system's move and size loops end as a user ends them: Escape, and the mouse button let go. (Sent without
  // pumping: the loop that runs this timer handles them.) A press queued with its release can start such a loop
  // whose release went to a window under the pointer that is not ours; then only the Escape ends it.
  INPUT inputs[3]{};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = VK_ESCAPE;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  inputs[2].type = INPUT_MOUSE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(static_cast<UINT>(std::size(inputs)), inputs, sizeof(INPUT));
  // The windows are not closed in the same tick: a posted close comes before the queued keys, and a window destroyed
  // under the system's move loop takes the Escape with it while the loop (under Wine) goes on waiting for one.
  if (!std::exchange(loopsAskedToEnd, true)) return;
  for (HWND window : ThreadWindows())
    if (IsWindowVisible(window) && (!windowsBefore || !windowsBefore->contains(window)))
      PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

namespace ox::fuzz {

// Closes the input's window as its close box does (found by its native window: its code may have renamed it),
// then every window that the input left on the screen, and forgets the event code and what the host recorded.
void CloseAll(HWND opened, const std::set<HWND>& before) {
  if (opened && IsWindow(opened)) {
    SendMessageW(opened, WM_CLOSE, 0, 0);
    ox::test::PumpUntil([&] { return !IsWindow(opened); }, 1s);
    if (IsWindow(opened)) DestroyWindow(opened);
  }
  for (int round = 0; round < 3; ++round) {
    bool any = false;
    for (HWND other : ThreadWindows()) {
      if (before.contains(other) || !IsWindowVisible(other)) continue;
      any = true;
      PostMessageW(other, WM_CLOSE, 0, 0);
    }
    if (!any) break;
    ox::test::PumpFor(50ms);
  }
  host::ClearAllEventCode();
  host::ClearRaisedEvents();
  host::ClearRecordedCalls();
  host::ClearDescriptionRequests();
  host::ClearWindowObjects();
  // What the closing left queued (destruction, timers that end) runs before the counts are read.
  ox::test::PumpFor(5ms);
}

Scenario::Scenario() : before_(ThreadWindows()), exceptions_(std::uncaught_exceptions()) {
  windowsBefore = &before_;
  loopsAskedToEnd = false;
  scenarioEnd = GetTickCount64() + kLongestScenario;
  timer_ = SetTimer(nullptr, 0, 100, EndLoops);
}

Scenario::~Scenario() {
  if (std::uncaught_exceptions() > exceptions_) CloseAll(OpenedWindow(before_), before_);
  KillTimer(nullptr, timer_);
  scenarioEnd = 0;
  windowsBefore = nullptr;
}

bool Scenario::Over() const { return GetTickCount64() >= scenarioEnd; }

// Lets an open window show and paint.
void Show(HWND window) {
  if (!window) return;
  ox::test::PumpUntil([&] { return IsWindowVisible(window) != 0; }, 500ms);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(5ms);
}

// The window that a description opened. It goes by the name inside the description, which the mutation may have
// changed, and may be hidden: it is the new top-level window of the library's class that nothing owns.
HWND OpenedWindow(const std::set<HWND>& before) {
  if (const HWND named = OpenWindow(TheHost(), kFuzzedName).Hwnd()) return named;
  constexpr wchar_t kLibraryClass[] = L"OmbrixObject";
  for (HWND window : ThreadWindows()) {
    if (before.contains(window) || GetParent(window) || GetWindow(window, GW_OWNER)) continue;
    wchar_t name[std::size(kLibraryClass) + 1] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (wcscmp(name, kLibraryClass) == 0) return window;
  }
  return nullptr;
}

void CallOn(int32_t function, const ControlHandle& control, std::vector<host::Argument> more) {
  constexpr uint32_t kReferenceCode = ox::arg::kControlReference;
  void* object = control.Object();
  if (!object) return;
  void* face = static_cast<IObjetRacine*>(object)->pclGetInterface();
  if (!face) return;
  auto* reference = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
  more.insert(more.begin(), host::Argument::Object(reference, kReferenceCode));
  TheFunctions()->Call(function, more);
  static_cast<IInterfaceChampType*>(face)->nLibere();
}

}  // namespace ox::fuzz

namespace {

// --- mutated descriptions -----------------------------------------------------------------------------------

// The random bytes that follow a scenario's input: enough for its longest run of steps.
constexpr size_t kScenarioBytes = 2048;

// --- values of every type -----------------------------------------------------------------------------------

// Every type code that the VM hands over, with the null and blank flags now and then.
constexpr uint8_t kCodes[] = {0,  1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,
                              15, 16,  17,  18,  19,  24,  25,  26,  27,  28,  29,  30,  50,  65,  81,
                              83, 108, 110, 111, 128, 129, 135, 136, 141, 142, 143, 148, 149, 150, 151};
constexpr uint16_t kNull = 0x0100, kBlank = 0x0400;

// Texts from which the values are made: numbers at their types' bounds, dates, times, and texts the controls read.
const wchar_t* const kTexts[] = {L"",
                                 L"0",
                                 L"1",
                                 L"-1",
                                 L"2147483647",
                                 L"-2147483648",
                                 L"4294967296",
                                 L"99999999999999999999999999999",
                                 L"1.5",
                                 L"-0.000001",
                                 L"1e308",
                                 L"NaN",
                                 L"20261229",
                                 L"00000000",
                                 L"99991231",
                                 L"235959999",
                                 L"20261229235959999",
                                 L"True",
                                 L"&Caption",
                                 L"{\\rtf1\\ansi {\\b bold} plain\\par}",
                                 L"\x1BTRred\x1BTN \x1BHlink,0,second\x1BH",
                                 L"Line one\r\nline two\ttab",
                                 L"C:\\no\\such\\picture.png",
                                 L"\xD800 lone surrogate"};

std::wstring ValueText(InputReader& in) {
  const uint32_t choice = in.Below(std::size(kTexts) + 2);
  if (choice < std::size(kTexts)) return kTexts[choice];
  if (choice == std::size(kTexts)) return std::wstring(in.Below(2000) + 256, static_cast<wchar_t>(L'a' + in.Below(26)));
  return in.Text(64);
}

uint16_t TypeWord(InputReader& in) {
  uint16_t word = kCodes[in.Below(std::size(kCodes))];
  const uint8_t flags = in.Byte();
  if ((flags & 0x0F) == 1) word |= kNull;
  if ((flags & 0xF0) == 0x10) word |= kBlank;
  return word;
}

constexpr int32_t kLastProperty = ox::kPropertyCount - 1;

int32_t PropertyNumber(InputReader& in) {
  static constexpr int32_t kOutside[] = {-1, kLastProperty + 1, 1000, 0x7FFFFFFF, -0x7FFFFFFF - 1};
  const uint32_t choice = in.Below(20);
  if (choice == 0) return kOutside[in.Below(std::size(kOutside))];
  return static_cast<int32_t>(in.Below(kLastProperty + 1));
}

// With OX_FUZZ_TRACE set, each step of a scenario is told on the standard error, to see what a failing input does.
bool Tracing() {
  static const bool tracing = getenv("OX_FUZZ_TRACE") != nullptr;
  return tracing;
}

// Writes (or reads) one property of the object; a refusal is the library's answer to a value it does not take.
void SetOrRead(void* object, InputReader& in) {
  if (!object) return;
  IModuleOX* module = TheHost().Module();
  const int32_t property = PropertyNumber(in);
  try {
    if (in.Below(4) == 0) {
      if (Tracing()) fprintf(stderr, "ox-fuzz: read property %d\n", property);
      host::HostValue value;
      module->GetPropriete(static_cast<CChamp*>(object), property, static_cast<CValeur*>(value.Raw()));
      value.Read();
      value.Clear();
    } else {
      const uint16_t type = TypeWord(in);
      const std::wstring text = ValueText(in);
      if (Tracing())
        fprintf(stderr, "ox-fuzz: write property %d, type 0x%x, \"%.40ls\"\n", property, type, text.c_str());
      host::HostValue value(type, text);
      module->SetPropriete(static_cast<CChamp*>(object), property, static_cast<CValeur*>(value.Raw()));
    }
  } catch (...) {
  }
}

// --- the pages ------------------------------------------------------------------------------------------------

struct OpenedPage {
  gallery::PageContent content;
  std::unique_ptr<OpenWindow> window;
};

// Opens the page that the input names, with or without its event code.
bool OpenPage(InputReader& in, OpenedPage& opened, bool events) {
  if (Pages().empty()) return false;
  const gallery::Page& page = Pages()[in.Below(static_cast<uint32_t>(Pages().size()))];
  if (Tracing()) fprintf(stderr, "ox-fuzz: page %s\n", page.name);
  page.build(opened.content);
  try {
    opened.window = std::make_unique<OpenWindow>(TheHost().Open(opened.content.design));
  } catch (const std::exception&) {
    return false;
  }
  if (events && opened.content.events) opened.content.events(*opened.window);
  Show(opened.window->Hwnd());
  return true;
}

// The object of the control that the input names (or of the window itself).
ControlHandle Target(InputReader& in, OpenedPage& opened) {
  const std::vector<ox::authoring::Control>& controls = opened.content.design.Controls();
  const uint32_t index = in.Below(static_cast<uint32_t>(controls.size() + 1));
  if (index == controls.size()) return opened.window->Self();
  if (Tracing()) fprintf(stderr, "ox-fuzz: control %ls\n", controls[index].Name().c_str());
  return (*opened.window)[controls[index].Name()];
}

// Deletes a control as the language's function does.
void DeleteControl(const ControlHandle& control) {
  constexpr int32_t kDeleteControl = 236;
  CallOn(kDeleteControl, control);
}

// Deletes rows of a table, a list, a looper or a tree as the language's functions do: the selected row, a row by
// its number (from 1, or outside), or all of them. A function for another family ends in its error.
void DeleteRows(const ControlHandle& control, uint8_t how) {
  constexpr int32_t kTableDeleteRow = 8, kListDelete = 11, kListDeleteAll = 16, kTableDeleteAll = 22,
                    kTreeDeleteAll = 46, kLooperDeleteRow = 270, kLooperDeleteAll = 273;
  static constexpr int32_t kOneRow[] = {kTableDeleteRow, kListDelete, kLooperDeleteRow};
  static constexpr int32_t kAllRows[] = {kTableDeleteAll, kListDeleteAll, kLooperDeleteAll, kTreeDeleteAll};
  static constexpr int32_t kRows[] = {1, 2, 0, -1, 1000000};
  switch (how % 3) {
    case 0:
      CallOn(kOneRow[(how >> 2) % std::size(kOneRow)], control);
      break;
    case 1:
      CallOn(kOneRow[(how >> 2) % std::size(kOneRow)], control,
             {host::Argument::Integer(kRows[(how >> 4) % std::size(kRows)])});
      break;
    default:
      CallOn(kAllRows[(how >> 2) % std::size(kAllRows)], control);
  }
}

// The names of the columns of the page's tables.
std::vector<std::wstring> ColumnNames(const std::vector<ox::authoring::Control>& controls) {
  std::vector<std::wstring> names;
  for (const ox::authoring::Control& control : controls) {
    try {
      for (const auto& column : const_cast<ox::authoring::Control&>(control).Own<ox::authoring::TablePart>().columns)
        names.push_back(column.name);
    } catch (const std::logic_error&) {  // not a table
    }
  }
  return names;
}

// Gives controls of the page event code that a user's code may hold, in place of their own for that event: closing
// the window, deleting a control (itself or another), changing a property of another, or deleting rows of another or
// a column of a table.
// One byte a control says whether it gets some and for which event.
void AttachRoughCode(InputReader& in, OpenedPage& opened) {
  static constexpr Event kEvents[] = {Event::kClick,         Event::kEntry,        Event::kExit,
                                      Event::kOptionChanged, Event::kSliderChange, Event::kScrollEnd,
                                      Event::kSpinIncrease,  Event::kArrowClick,   Event::kMenuOption};
  constexpr uint8_t kChoiceMask = 3, kGetsCode = 1, kDeletesRows = 3;
  constexpr int kScriptBytes = 8;
  OpenWindow* window = opened.window.get();
  const std::vector<ox::authoring::Control>& controls = opened.content.design.Controls();
  const std::vector<std::wstring> columns = ColumnNames(controls);
  for (const ox::authoring::Control& control : controls) {
    const uint8_t choice = in.Byte();
    if ((choice & kChoiceMask) != kGetsCode && (choice & kChoiceMask) != kDeletesRows) continue;
    ControlHandle source = (*window)[control.Name()];
    const Event event = kEvents[(choice >> 2) % std::size(kEvents)];
    const uint32_t kind = (choice & kChoiceMask) == kDeletesRows ? 4 : (choice >> 6) & 3;
    const std::wstring other = Target(in, opened).Name();
    std::vector<uint8_t> script;
    for (int i = 0; i < kScriptBytes; ++i) script.push_back(in.Byte());
    source.On(event, [window, source, other, kind, script, columns] {
      switch (kind) {
        case 0:
          window->Close();
          break;
        case 1:
          DeleteControl(source);
          break;
        case 2:
          if (!other.empty()) DeleteControl((*window)[other]);
          break;
        case 4:
          if (script[0] & 0x80 && !columns.empty()) {
            if (Tracing()) fprintf(stderr, "ox-fuzz: delete column %ls\n", columns[script[1] % columns.size()].c_str());
            DeleteControl(window->Member(columns[script[1] % columns.size()]));
          } else if (!other.empty()) {
            DeleteRows((*window)[other], script[0]);
          }
          break;
        default: {
          InputReader values(script.data(), script.size());
          SetOrRead(other.empty() ? window->Self().Object() : (*window)[other].Object(), values);
        }
      }
    });
  }
}

// A key that a user presses on a page.
WORD Key(InputReader& in) {
  static constexpr WORD kKeys[] = {VK_TAB,  VK_RETURN, VK_SPACE, VK_ESCAPE, VK_LEFT, VK_RIGHT,    VK_UP,  VK_DOWN,
                                   VK_HOME, VK_END,    VK_PRIOR, VK_NEXT,   VK_BACK, VK_DELETE,   VK_F1,  VK_F10,
                                   'A',     'S',       'Z',      '1',       VK_ADD,  VK_SUBTRACT, VK_APPS};
  return kKeys[in.Below(std::size(kKeys))];
}

// A point on the screen where a user clicks: most often inside one of the page's controls, else anywhere in the
// window's client area.
POINT PointIn(OpenedPage& opened, InputReader& in) {
  const HWND window = opened.window->Hwnd();
  const std::vector<ox::authoring::Control>& controls = opened.content.design.Controls();
  if (!controls.empty() && in.Below(3) != 0) {
    const ControlHandle control = (*opened.window)[controls[in.Below(static_cast<uint32_t>(controls.size()))].Name()];
    if (control.Exists()) {
      const RECT rect = control.ScreenRect();
      const auto width = static_cast<uint32_t>(std::max<LONG>(rect.right - rect.left, 1));
      const auto height = static_cast<uint32_t>(std::max<LONG>(rect.bottom - rect.top, 1));
      return POINT{rect.left + static_cast<LONG>(in.Below(width)), rect.top + static_cast<LONG>(in.Below(height))};
    }
  }
  RECT client{};
  GetClientRect(window, &client);
  POINT point{static_cast<LONG>(in.Below(static_cast<uint32_t>(std::max<LONG>(client.right, 1)))),
              static_cast<LONG>(in.Below(static_cast<uint32_t>(std::max<LONG>(client.bottom, 1))))};
  ClientToScreen(window, &point);
  return point;
}

// Whether the pointer can be aimed at the window's client area: not when it is minimised, nor when it is so small
// that a point of it would be on its border, whose press starts the system's sizing loop.
bool Aimable(HWND window) {
  constexpr LONG kSmallest = 8;
  RECT client{};
  return !IsIconic(window) && GetClientRect(window, &client) && client.right >= kSmallest && client.bottom >= kSmallest;
}

// Random keys and clicks on the page while it is open. A press and its release are queued together, so that a
// loop that the press starts (a drag, the system's own) receives the release.
void UsePage(InputReader& in, OpenedPage& opened, const Scenario& scenario) {
  ox::test::Keyboard keyboard;
  constexpr int kMostActions = 24;
  for (int action = 0; action < kMostActions && !in.AtEnd() && !scenario.Over(); ++action) {
    const HWND window = opened.window->Hwnd();
    if (!window) return;  // its code closed it
    SetForegroundWindow(window);
    const uint32_t choice = in.Below(10);
    if (Tracing()) fprintf(stderr, "ox-fuzz: action %u\n", choice);
    if (choice <= 5 && !Aimable(window)) {
      ShowWindow(window, SW_RESTORE);
      continue;
    }
    switch (choice) {
      case 0:
      case 1:
      case 2:
        ox::test::InputBatch().MoveTo(PointIn(opened, in)).Click().Send();
        break;
      case 3:
        ox::test::InputBatch().MoveTo(PointIn(opened, in)).Click(ox::test::MouseButton::Right).Send();
        break;
      case 4: {  // a drag
        const POINT from = PointIn(opened, in), to = PointIn(opened, in);
        ox::test::InputBatch().MoveTo(from).Press().MoveTo(to).Release().Send();
        break;
      }
      case 5:
        ox::test::Mouse().MoveTo(PointIn(opened, in));
        ox::test::Mouse().Wheel(static_cast<int>(in.Below(5)) - 2);
        break;
      case 6:
        keyboard.Chord({VK_CONTROL, Key(in)});
        break;
      case 7:
        keyboard.Press(Key(in));
        break;
      case 8: {  // the window resized, from small to larger than the screen: anchoring and layouts follow
        constexpr uint32_t kSmallest = 40, kLargest = 2400;
        SetWindowPos(window, nullptr, 0, 0, static_cast<int>(kSmallest + in.Below(kLargest)),
                     static_cast<int>(kSmallest + in.Below(kLargest)), SWP_NOMOVE | SWP_NOZORDER);
        break;
      }
      default: {  // minimised, maximised or restored
        static constexpr int kShows[] = {SW_MINIMIZE, SW_MAXIMIZE, SW_RESTORE};
        ShowWindow(window, kShows[in.Below(std::size(kShows))]);
      }
    }
    ox::test::PumpFor(10ms);
  }
}

}  // namespace

// A description whose bytes lie: the library opens it or refuses it with an error, and what it opened closes.
OX_FUZZ(OpeningAMutatedWindow) {
  const Scenario scenario;
  host::RegisterDescription(kFuzzedName, std::vector<uint8_t>(data, data + size));
  const ox::authoring::OpenResult result = TheHost().TryOpen(kFuzzedName);
  const HWND window = result.opened ? OpenedWindow(scenario.Before()) : nullptr;
  Show(window);
  CloseAll(window, scenario.Before());
}

// Properties of a page's controls and window written with values of every type and read back.
OX_FUZZ(SettingProperties) {
  const Scenario scenario;
  InputReader in(data, size, kScenarioBytes);
  OpenedPage opened;
  HWND window = nullptr;
  if (OpenPage(in, opened, false)) {
    window = opened.window->Hwnd();
    constexpr int kMostProperties = 64;
    for (int step = 0; step < kMostProperties && !in.AtEnd() && IsWindow(window); ++step)
      SetOrRead(Target(in, opened).Object(), in);
    if (IsWindow(window)) Show(window);
  }
  CloseAll(window, scenario.Before());
}
OX_FUZZ_SEED(SettingProperties, "\x00\x01\x05\x10\x03\x00\x02\x07\x08\x01\x09\x00\x03\x16\x0A\x12\x00\x04");
OX_FUZZ_SEED(SettingProperties, "\x03\x00\x49\x00\x00\x01\x02\x0B\x00\x30\x02\x10\x00\x08\x05\x00\x17\x00");
OX_FUZZ_SEED(SettingProperties, "\x07\x02\x01\x20\x11\x05\x00\x04\x2F\x08\x00\x06\x03\x00\x15\x03\x01\x0C");

// Keys and clicks on a page with its own event code and code that closes it or deletes its controls.
OX_FUZZ(UsingAPage) {
  const Scenario scenario;
  InputReader in(data, size, kScenarioBytes);
  OpenedPage opened;
  HWND window = nullptr;
  if (OpenPage(in, opened, true)) {
    window = opened.window->Hwnd();
    AttachRoughCode(in, opened);
    UsePage(in, opened, scenario);
  }
  CloseAll(window, scenario.Before());
}
// The page, a code byte for each control (the pages have at most a few dozen), then the actions.
OX_FUZZ_SEED(UsingAPage,
             "\x00\x41\x02\x02\x01\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x00\x40\x40\x07\x01\x06\x02"
             "\x00\x10\x20\x30\x01\x05\x05\x02\x11\x12\x13\x07\x00\x00\x20\x20\x00\x30\x30\x01\x44\x08\x00"
             "\x20\x20\x00\x30\x30\x01\x44\x08\x00\x20\x20\x00\x30\x30\x01\x44\x08\x00\x20\x20\x07\x03\x02");
OX_FUZZ_SEED(UsingAPage,
             "\x04\x81\x01\x00\x02\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x20\x30\x01\x50\x50\x07\x00\x01"
             "\x02\x03\x04\x05\x06\x07\x00\x11\x00\x12\x00\x13\x00\x14\x00\x15\x00\x16\x00\x17\x00\x18\x00"
             "\x04\x40\x40\x60\x60\x04\x10\x10\x70\x70\x05\x00\x00\x04\x06\x01\x07\x02\x00\x08\x08\x07\x04");
OX_FUZZ_SEED(UsingAPage,
             "\x09\xC1\x07\x00\x07\x04\x10\x10\x60\x60\x05\x30\x30\x03\x07\x02\x00\x11\x11\x01\x40\x01\x41"
             "\x81\xC1\x05\x09\x0D\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01"
             "\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00\x01\x02\x00");
// A drag that starts the system's move loop from the window's caption, its release going elsewhere: the end of the
// input's time ends the loop with Escape before it closes the window.
OX_FUZZ_SEED(UsingAPage,
             "\x00\x41\x02\x02\x01\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x00\x40\x40\x07\x01\x06\x02"
             "\x00\x10\x20\x30\x01\x05\x05\x02\x11\x12\x13\x07\x00\x00\x20\x20\x00\x30\x30\x01\x44\x08\x00"
             "\x20\x20\x00\x30\x30\x01\x44\x08\x00\x20\x20\x00\x30\x30\x01\x44\x08\x00\x20\x20\x07\x03\x01"
             "\x44\x08\x00\x20\x20\x07\x03\x02\x20\x07\x03\x02");
// The pages of loopers, trees, containers, lists and the tables' details, found by name: each control's click
// deletes a column of a table, all the rows or the selected row of another control, or another control.
void RegisterRowDeletingSeeds() {
  static constexpr uint8_t kCode[] =
      "\x03\x01\x80\x00\x00\x00\x00\x00\x00\x00\x03\x02\x02\x01\x00\x00\x00\x00\x00\x00\x03\x03\x00\x02\x00\x00"
      "\x00\x00\x00\x00\x03\x04\x81\x03\x00\x00\x00\x00\x00\x00\x09\x05\x00\x04\x00\x00\x00\x00\x00\x00"
      "\x03\x06\x02\x05\x00\x00\x00\x00\x00\x00\x03\x07\x84\x06\x00\x00\x00\x00\x00\x00\x03\x08\x81\x07\x00\x00"
      "\x00\x00\x00\x00\x03\x09\x06\x08\x00\x00\x00\x00\x00\x00\x03\x0A\x02\x09\x00\x00\x00\x00\x00\x00";
  static constexpr const char* kPages[] = {"loopers", "trees", "containers", "lists", "table_details", "table_combos"};
  for (const char* name : kPages) {
    const auto found =
        std::ranges::find_if(Pages(), [&](const gallery::Page& page) { return strcmp(page.name, name) == 0; });
    if (found == Pages().end()) continue;
    std::vector<uint8_t> seed{static_cast<uint8_t>(found - Pages().begin())};
    seed.insert(seed.end(), std::begin(kCode), std::end(kCode) - 1);
    ox::fuzz::RegisterSeed("UsingAPage", seed.data(), seed.size());
  }
}
OX_FUZZ_SET_UP(RegisterRowDeletingSeeds);
// The pages of tables, each control's click deleting a column of a table, all the rows or the selected row of
// another control.
OX_FUZZ_SEED(UsingAPage,
             "\x14"
             "\x03\x01\x80\x00\x00\x00\x00\x00\x00\x00\x03\x02\x02\x01\x00\x00\x00\x00\x00\x00\x03\x03\x00\x02\x00\x00"
             "\x00\x00\x00\x00\x03\x04\x81\x03\x00\x00\x00\x00\x00\x00"
             "\x03\x05\x80\x04\x00\x00\x00\x00\x00\x00\x03\x06\x02\x05\x00\x00\x00\x00\x00\x00\x03\x07\x00\x06\x00\x00"
             "\x00\x00\x00\x00\x03\x08\x81\x07\x00\x00\x00\x00\x00\x00"
             "\x03\x09\x80\x08\x00\x00\x00\x00\x00\x00\x03\x0A\x02\x09\x00\x00\x00\x00\x00\x00\x03\x0B\x00\x0A\x00\x00"
             "\x00\x00\x00\x00\x03\x0C\x81\x0B\x00\x00\x00\x00\x00\x00"
             "\x03\x0D\x80\x0C\x00\x00\x00\x00\x00\x00\x03\x0E\x02\x0D\x00\x00\x00\x00\x00\x00\x03\x0F\x00\x0E\x00\x00"
             "\x00\x00\x00\x00\x03\x10\x81\x0F\x00\x00\x00\x00\x00\x00");
OX_FUZZ_SEED(UsingAPage,
             "\x13"
             "\x03\x01\x80\x00\x00\x00\x00\x00\x00\x00\x03\x02\x02\x01\x00\x00\x00\x00\x00\x00\x03\x03\x00\x02\x00\x00"
             "\x00\x00\x00\x00\x03\x04\x81\x03\x00\x00\x00\x00\x00\x00"
             "\x03\x05\x80\x04\x00\x00\x00\x00\x00\x00\x03\x06\x02\x05\x00\x00\x00\x00\x00\x00\x03\x07\x00\x06\x00\x00"
             "\x00\x00\x00\x00\x03\x08\x81\x07\x00\x00\x00\x00\x00\x00"
             "\x03\x09\x80\x08\x00\x00\x00\x00\x00\x00\x03\x0A\x02\x09\x00\x00\x00\x00\x00\x00\x03\x0B\x00\x0A\x00\x00"
             "\x00\x00\x00\x00\x03\x0C\x81\x0B\x00\x00\x00\x00\x00\x00"
             "\x03\x0D\x80\x0C\x00\x00\x00\x00\x00\x00\x03\x0E\x02\x0D\x00\x00\x00\x00\x00\x00\x03\x0F\x00\x0E\x00\x00"
             "\x00\x00\x00\x00\x03\x10\x81\x0F\x00\x00\x00\x00\x00\x00");
