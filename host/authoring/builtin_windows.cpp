#include "builtin_windows.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/exports.h>
#include <ox220obj/host_window.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "runtime/host_runtime.h"

namespace ox::authoring {
namespace {

constexpr const wchar_t* kInitProcedure = L"OmbrixQuestionInit";
constexpr const wchar_t* kCloseProcedure = L"OmbrixQuestionFerme";
constexpr wchar_t kButtonSeparator = L'\x08';
constexpr wchar_t kFace[] = L"Arial";
constexpr uint32_t kInk = Rgb(34, 40, 49);
constexpr uint32_t kPaper = Rgb(246, 247, 250);

// The question window's layout at 96 DPI.
constexpr int kQuestionWidth = 460, kQuestionHeight = 132;
constexpr int kMargin = 16, kIconSize = 36, kButtonWidth = 92, kButtonHeight = 28, kButtonGap = 8;
constexpr int kButtonTop = kQuestionHeight - kMargin - kButtonHeight;
// The toast's size, and its gap to the work area's corner.
constexpr int kToastWidth = 320, kToastHeight = 56, kToastGap = 24;
// The icon codes that the library hands to the question window.
constexpr int kIconQuestion = 0x20, kIconWarning = 0x30, kIconInformation = 0x40;
// Language function 3, syntax 3: closes a window with a returned value.
constexpr int32_t kCloseWindow = 3, kCloseWithValue = 3;

std::wstring ButtonName(int n) { return L"BTN_" + std::to_wstring(n); }

Window QuestionWindow() {
  Window window(kQuestionWindow);
  window.Size(kQuestionWidth, kQuestionHeight).Background(kPaper);
  window.Add(Label(L"ICON")
                 .At(kMargin, kMargin, kIconSize, kIconSize)
                 .Font(kFace, 20, true)
                 .Align(Align::kCentre, Align::kCentre)
                 .Hidden());
  window.Add(Label(L"MESSAGE")
                 .At(kMargin + kIconSize + 12, kMargin, kQuestionWidth - 2 * kMargin - kIconSize - 12, 56)
                 .Font(kFace, 10)
                 .TextColour(kInk));
  for (int n = 1; n <= kQuestionButtons; ++n)
    window.Add(Button(ButtonName(n)).At(kMargin, kButtonTop, kButtonWidth, kButtonHeight).Font(kFace, 9).Hidden());
  return window;
}

Window ToastWindow() {
  Window window(kToastWindow);
  window.Size(kToastWidth, kToastHeight).Background(Rgb(45, 52, 64)).Resizable(false);
  WindowRecord& record = window.Record();
  record.titleBar = record.systemMenu = record.minimiseButton = record.maximiseButton = 0;
  window.Add(Label(L"Message")
                 .At(kMargin, 12, kToastWidth - 2 * kMargin, kToastHeight - 24)
                 .Font(kFace, 10)
                 .TextColour(Rgb(255, 255, 255))
                 .Align(Align::kStart, Align::kCentre));
  return window;
}

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::wstring::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

int ToInt(const std::vector<std::wstring>& arguments, size_t index) {
  return index < arguments.size() ? _wtoi(arguments[index].c_str()) : 0;
}

struct BuiltIns {
  Host* host = nullptr;
  std::unique_ptr<host::Functions> functions;
  std::vector<std::wstring> lastToast;
};
BuiltIns& TheBuiltIns() {
  static BuiltIns builtIns;
  return builtIns;
}

// "OmbrixQuestionInit" (window name, caption, text, button captions, cancel value, default number, icon code,
// auxiliary text, countdown): the window shows the caption, the icon, the text and one button per caption, on one
// row at the right.
int32_t FillQuestion(const std::vector<std::wstring>& arguments) {
  Host& host = *TheBuiltIns().host;
  const std::wstring window = arguments.empty() ? std::wstring(kQuestionWindow) : arguments[0];
  const auto control = [&](const std::wstring& name) { return ControlHandle(host, window, name, 0); };
  ControlHandle(host, window, std::wstring(), 0).Set(Property::kTitle, arguments.size() > 1 ? arguments[1] : L"");
  control(L"MESSAGE").Set(Property::kCaption, arguments.size() > 2 ? arguments[2] : L"");
  const wchar_t* glyph = nullptr;
  uint32_t colour = kInk;
  switch (ToInt(arguments, 6)) {
    case kIconQuestion:
      glyph = L"?", colour = Rgb(22, 96, 180);
      break;
    case kIconWarning:
      glyph = L"!", colour = Rgb(200, 120, 0);
      break;
    case kIconInformation:
      glyph = L"i", colour = Rgb(22, 96, 180);
      break;
    default:
      break;
  }
  if (glyph != nullptr) {
    control(L"ICON").Set(Property::kCaption, glyph);
    control(L"ICON").Set(Property::kTextColour, static_cast<int32_t>(colour));
    control(L"ICON").Set(Property::kVisible, 1);
  }
  const std::vector<std::wstring> captions = Split(arguments.size() > 3 ? arguments[3] : L"", kButtonSeparator);
  const int count = static_cast<int>(std::min<size_t>(captions.size(), kQuestionButtons));
  // The row is laid out at 96 DPI and placed in the lengths that the properties speak: a button's width read back
  // gives their scale on a screen of any DPI.
  const int width = _wtoi(control(ButtonName(1)).Text(Property::kWidth).c_str());
  const auto scaled = [&](int length) { return width > 0 ? MulDiv(length, width, kButtonWidth) : length; };
  int x = kQuestionWidth - kMargin - count * kButtonWidth - (count - 1) * kButtonGap;
  if (x < kMargin) x = kMargin;
  for (int n = 1; n <= count; ++n, x += kButtonWidth + kButtonGap) {
    ControlHandle button = control(ButtonName(n));
    button.Set(Property::kCaption, captions[static_cast<size_t>(n - 1)]);
    button.Set(Property::kX, scaled(x));
    button.Set(Property::kVisible, 1);
  }
  return 1;
}

// "OmbrixQuestionFerme" (value): the window closes and returns the value.
int32_t CloseQuestion(const std::vector<std::wstring>& arguments) {
  BuiltIns& builtIns = TheBuiltIns();
  if (!builtIns.functions) builtIns.functions = std::make_unique<host::Functions>(builtIns.host->Library());
  builtIns.functions->CallSyntax(
      kCloseWindow, kCloseWithValue,
      {host::Argument::String(kQuestionWindow), host::Argument::Integer(ToInt(arguments, 0))});
  return 1;
}

host::VmWindowAnswer RunQuestion(const host::VmWindowRun& run) {
  const OpenResult result = TheBuiltIns().host->TryOpen(run.designation, nullptr, true);
  host::VmWindowAnswer answer;
  answer.opened = result.opened;
  answer.returned = result.returnKind == static_cast<int32_t>(ReturnKind::kInteger);
  answer.value = result.returnInteger;
  return answer;
}

// The toast window opens without waiting, at the bottom right of the work area, with the message (the first of
// the values pushed after the designation).
host::VmWindowAnswer RunToast(const host::VmWindowRun& run) {
  Host& host = *TheBuiltIns().host;
  TheBuiltIns().lastToast = run.arguments;
  const OpenResult result = host.TryOpen(run.designation, nullptr, false);
  host::VmWindowAnswer answer;
  answer.opened = result.opened;
  if (!result.opened) return answer;
  const size_t equal = run.designation.find(L'=');
  const std::wstring alias = equal != std::wstring::npos ? run.designation.substr(0, equal) : run.name;
  if (!run.arguments.empty()) ControlHandle(host, alias, L"Message", 0).Set(Property::kCaption, run.arguments[0]);
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(host.Library().Entry("ZLE_hHandle"));
  if (const HWND toast = handle ? handle(0, alias.c_str()) : nullptr) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT own{};
    GetWindowRect(toast, &own);
    SetWindowPos(toast, HWND_TOPMOST, work.right - (own.right - own.left) - kToastGap,
                 work.bottom - (own.bottom - own.top) - kToastGap, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
  return answer;
}

}  // namespace

void SupplyBuiltInWindows(Host& host) {
  TheBuiltIns().host = &host;
  host.Register(QuestionWindow());
  host.Register(ToastWindow());
  host::SetVmWindow(kQuestionWindow, RunQuestion);
  host::SetVmWindow(kToastWindow, RunToast);
  host::SetWindowProcedure(kQuestionWindow, kInitProcedure, FillQuestion);
  host::SetWindowProcedure(kQuestionWindow, kCloseProcedure, CloseQuestion);
  SupplyRichTextBar(host);
}

void WithdrawBuiltInWindows() {
  host::SetVmWindow(kQuestionWindow, {});
  host::SetVmWindow(kToastWindow, {});
  host::SetWindowProcedure(kQuestionWindow, kInitProcedure, {});
  host::SetWindowProcedure(kQuestionWindow, kCloseProcedure, {});
  WithdrawRichTextBar();
  BuiltIns& builtIns = TheBuiltIns();
  builtIns.functions.reset();
  builtIns.host = nullptr;
  builtIns.lastToast.clear();  // the toasts belong to the host that goes
}

std::vector<std::wstring> LastToastArguments() { return TheBuiltIns().lastToast; }

}  // namespace ox::authoring
