// The runtime's formatting bar "FI_OmbrixXEV_BarreRTF": an internal window of buttons and a face list that the
// library loads above the rich edit it serves. Its code learns that edit's full name through
// "_onChangeChampEnCours", changes the edit's selection when a button is pressed and gives the edit the focus back,
// and shows the selection's format on its buttons as the selection moves.
#include <windows.h>

#include <richedit.h>
#include <wchar.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "builtin_windows.h"
#include "controls/combo.h"
#include "controls/containers.h"
#include "runtime/host_runtime.h"

namespace ox::authoring {
namespace {

constexpr const wchar_t* kChangeProcedure = L"_onChangeChampEnCours";
constexpr wchar_t kFace[] = L"Arial";
// How often the buttons look at the selection again, in milliseconds.
constexpr UINT kFollowPeriod = 120;
// The caption of a button whose effect the selection has, and of one whose effect it has not.
constexpr uint32_t kPressed = Rgb(0, 90, 200);
constexpr uint32_t kReleased = Rgb(34, 40, 49);

struct Toggle {
  const wchar_t* name;
  const wchar_t* caption;
  DWORD mask;
  DWORD effect;
};
constexpr std::array<Toggle, 4> kToggles{{
    {kRichBarBold, L"B", CFM_BOLD, CFE_BOLD},
    {kRichBarItalic, L"I", CFM_ITALIC, CFE_ITALIC},
    {L"BTN_Souligne", L"U", CFM_UNDERLINE, CFE_UNDERLINE},
    {L"BTN_Barre", L"S", CFM_STRIKEOUT, CFE_STRIKEOUT},
}};
// The colour button gives the selection its ink, the colour its caption shows.
constexpr uint32_t kInk = Rgb(200, 30, 30);

struct Alignment {
  const wchar_t* name;
  const wchar_t* caption;
  WORD alignment;
};
constexpr std::array<Alignment, 4> kAlignments{{
    {L"BTN_AlignGauche", L"\u2190", PFA_LEFT},
    {L"BTN_AlignCentre", L"\u2194", PFA_CENTER},
    {L"BTN_AlignDroite", L"\u2192", PFA_RIGHT},
    {L"BTN_AlignJustifi\u00e9", L"\u2195", PFA_JUSTIFY},
}};

struct RichBar {
  Host* host = nullptr;
  std::wstring target;  // the full name of the edit served
  UINT_PTR timer = 0;
  CHARFORMAT2W shown{};
  WORD shownAlignment = 0;
  bool anyShown = false;
  bool faceTried = false;  // a face was tried on the selection while the face list was down
  std::vector<std::pair<std::wstring, uint64_t>> identifiers;
};
RichBar& TheBar() {
  static RichBar bar;
  return bar;
}

ControlHandle Part(const std::wstring& window, const std::wstring& name) {
  return ControlHandle(*TheBar().host, window, name, 0);
}

// The window and the control of a full name "Window.Control".
std::pair<std::wstring, std::wstring> Split(const std::wstring& fullName) {
  const size_t dot = fullName.find(L'.');
  if (dot == std::wstring::npos) return {fullName, std::wstring()};
  return {fullName.substr(0, dot), fullName.substr(dot + 1)};
}

HWND TargetWindow() {
  RichBar& bar = TheBar();
  if (!bar.host || bar.target.empty()) return nullptr;
  const auto [window, control] = Split(bar.target);
  if (control.empty()) return nullptr;
  ControlHandle edit = Part(window, control);
  return edit.Exists() ? edit.Hwnd() : nullptr;
}

CHARFORMAT2W SelectionFormat(HWND edit) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

WORD SelectionAlignment(HWND edit) {
  PARAFORMAT2 paragraph{};
  paragraph.cbSize = sizeof(paragraph);
  SendMessageW(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  return (paragraph.dwMask & PFM_ALIGNMENT) ? paragraph.wAlignment : 0;
}

// The buttons show the selection's effects in their lit colour, the list its face; nothing changes while the format
// stays.
void ShowSelection(bool always) {
  RichBar& bar = TheBar();
  const HWND edit = TargetWindow();
  if (!edit) return;
  const std::wstring window = Split(bar.target).first;
  if (!Part(window, kRichBarBold).Exists()) return;
  const CHARFORMAT2W format = SelectionFormat(edit);
  const WORD alignment = SelectionAlignment(edit);
  if (!always && bar.anyShown && format.dwMask == bar.shown.dwMask && format.dwEffects == bar.shown.dwEffects &&
      wcscmp(format.szFaceName, bar.shown.szFaceName) == 0 && alignment == bar.shownAlignment)
    return;
  bar.shown = format;
  bar.shownAlignment = alignment;
  bar.anyShown = true;
  for (const Toggle& toggle : kToggles) {
    const bool on = (format.dwMask & toggle.mask) && (format.dwEffects & toggle.effect);
    Part(window, toggle.name).Set(Property::kTextColour, static_cast<int32_t>(on ? kPressed : kReleased));
  }
  for (const Alignment& a : kAlignments)
    Part(window, a.name)
        .Set(Property::kTextColour, static_cast<int32_t>(a.alignment == alignment ? kPressed : kReleased));
  if (format.dwMask & CFM_FACE) {
    const std::wstring face = format.szFaceName;
    for (size_t row = 0; row < kRichBarFaces.size(); ++row)
      if (_wcsicmp(face.c_str(), kRichBarFaces[row]) == 0)
        Part(window, kRichBarFace).Set(Property::kValue, static_cast<int32_t>(row + 1));
  }
}

void CALLBACK Follow(HWND, UINT, UINT_PTR, DWORD) {
  RichBar& bar = TheBar();
  const std::wstring window = Split(bar.target).first;
  // The timer stops with the bar or the edit.
  if (!TargetWindow() || !Part(window, kRichBarBold).Exists()) {
    KillTimer(nullptr, bar.timer);
    bar.timer = 0;
    return;
  }
  ShowSelection(false);
}

// Changes the edit's selection, then the edit takes the focus again with its selection.
void Apply(const CHARFORMAT2W& change) {
  const HWND edit = TargetWindow();
  if (!edit) return;
  CHARFORMAT2W format = change;
  SendMessageW(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  SetFocus(edit);
  ShowSelection(true);
}

void ToggleEffect(const Toggle& toggle) {
  const HWND edit = TargetWindow();
  if (!edit) return;
  const CHARFORMAT2W current = SelectionFormat(edit);
  CHARFORMAT2W change{};
  change.cbSize = sizeof(change);
  change.dwMask = toggle.mask;
  // On over the whole selection unless all of it had the effect.
  change.dwEffects = (current.dwMask & toggle.mask) && (current.dwEffects & toggle.effect) ? 0 : toggle.effect;
  Apply(change);
}

void Colour() {
  CHARFORMAT2W change{};
  change.cbSize = sizeof(change);
  change.dwMask = CFM_COLOR;
  change.crTextColor = kInk;
  Apply(change);
}

void Align(WORD alignment) {
  const HWND edit = TargetWindow();
  if (!edit) return;
  PARAFORMAT2 paragraph{};
  paragraph.cbSize = sizeof(paragraph);
  paragraph.dwMask = PFM_ALIGNMENT;
  paragraph.wAlignment = alignment;
  SendMessageW(edit, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  SetFocus(edit);
  ShowSelection(true);
}

// The list closes after it told its choice and keeps the focus: the edit takes it back once the list is done, for
// a few ticks, as the list may take it again while it closes.
constexpr UINT kFocusBackPeriod = 40;
constexpr int kFocusBackTicks = 5;
int gFocusBackTicks = 0;
void CALLBACK FocusBack(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND edit = TargetWindow();
  if (!edit || --gFocusBackTicks <= 0) KillTimer(nullptr, timer);
  if (edit && GetFocus() != edit) SetFocus(edit);
}

// The list's row goes onto the selection. While the list is down, the keys move through it and each face is tried
// on the selection in place: the focus stays in the list, so that its Enter or Escape ends the choice there and
// never reaches the edit. The edit takes the focus back once the list is up again.
void ChooseFace(const std::wstring& window) {
  ControlHandle faces = Part(window, kRichBarFace);
  const std::wstring face = faces.Text(Property::kDisplayedValue);
  if (face.empty() || face.size() >= LF_FACESIZE) return;
  CHARFORMAT2W change{};
  change.cbSize = sizeof(change);
  change.dwMask = CFM_FACE | CFM_CHARSET;
  change.bCharSet = DEFAULT_CHARSET;
  wcsncpy_s(change.szFaceName, face.c_str(), LF_FACESIZE - 1);
  const HWND list = faces.Hwnd();
  if (list && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0) {
    const HWND edit = TargetWindow();
    if (!edit) return;
    SendMessageW(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&change));
    TheBar().faceTried = true;
    return;
  }
  TheBar().faceTried = false;
  Apply(change);
  gFocusBackTicks = kFocusBackTicks;
  SetTimer(nullptr, 0, kFocusBackPeriod, FocusBack);
}

// The list went up: the face it shows stays on the selection (after Escape, the one it showed when it opened), and
// the edit takes the focus back.
void FaceListClosed(const std::wstring& window) {
  if (TheBar().faceTried) {
    ChooseFace(window);
    return;
  }
  const HWND edit = TargetWindow();
  if (edit && GetFocus() != edit) SetFocus(edit);
}

// "_onChangeChampEnCours" (full name of the edit): the bar serves that edit from now on.
int32_t ChangeTarget(const std::vector<std::wstring>& arguments) {
  RichBar& bar = TheBar();
  bar.target = arguments.empty() ? std::wstring() : arguments[0];
  bar.anyShown = false;
  const std::wstring window = Split(bar.target).first;
  // The code of the bar's controls, attached again for each edit (a host's tests forget event code).
  for (const auto& [name, identifier] : bar.identifiers) {
    int32_t event = static_cast<int32_t>(Event::kClick);
    std::function<void()> code;
    if (name == kRichBarFace) {
      event = static_cast<int32_t>(Event::kListSelection);
      code = [window] { ChooseFace(window); };
    }
    for (const Toggle& toggle : kToggles)
      if (name == toggle.name) code = [&toggle] { ToggleEffect(toggle); };
    if (name == kRichBarColour) code = [] { Colour(); };
    for (const Alignment& a : kAlignments)
      if (name == a.name) code = [alignment = a.alignment] { Align(alignment); };
    if (code) host::SetEventCode(identifier, event, std::move(code));
    if (name == kRichBarFace)
      host::SetEventCode(identifier, static_cast<int32_t>(Event::kDropDownClosed),
                         [window] { FaceListClosed(window); });
  }
  ShowSelection(true);
  if (!bar.timer) bar.timer = SetTimer(nullptr, 0, kFollowPeriod, Follow);
  return 1;
}

Window RichBarWindow() {
  std::vector<Control> controls;
  RichBar& bar = TheBar();
  bar.identifiers.clear();
  const auto keep = [&](Control control) {
    bar.identifiers.emplace_back(control.Name(), control.Identifier());
    controls.push_back(std::move(control));
  };
  std::wstring rows;
  for (const wchar_t* face : kRichBarFaces) rows += std::wstring(rows.empty() ? L"" : L"\r\n") + face;
  // All of it fits the narrower bar of an edit that always shows it (386 pixels at 96 DPI).
  Control faces = ComboBox(kRichBarFace).At(2, 1, 120, 20).Font(kFace, 8);
  faces.Own<ComboPart>().Rows(rows).Editable(false);
  keep(std::move(faces));
  int x = 128;
  for (const Toggle& toggle : kToggles) {
    keep(Button(toggle.name).Caption(toggle.caption).At(x, 1, 24, 20).Font(kFace, 9, toggle.mask == CFM_BOLD));
    x += 26;
  }
  keep(Button(kRichBarColour).Caption(L"A").At(x, 1, 24, 20).Font(kFace, 9, true).TextColour(kInk));
  x += 26 + 6;
  for (const Alignment& a : kAlignments) {
    keep(Button(a.name).Caption(a.caption).At(x, 1, 28, 20).Font(kFace, 9));
    x += 30;
  }
  keep(Button(L"BTN_InsereImageHtml").Caption(L"Img").At(x + 8, 1, 34, 20).Font(kFace, 8).Hidden());
  Window window = InternalWindowOf(kRichTextBarWindow, kRichBarWidth, kRichBarHeight, std::move(controls));
  window.Background(Rgb(240, 240, 240));
  return window;
}

}  // namespace

void SupplyRichTextBar(Host& host) {
  TheBar().host = &host;
  host.Register(RichBarWindow());
  host::SetWindowProcedure(kRichTextBarWindow, kChangeProcedure, ChangeTarget);
}

void WithdrawRichTextBar() {
  RichBar& bar = TheBar();
  host::SetWindowProcedure(kRichTextBarWindow, kChangeProcedure, {});
  if (bar.timer) KillTimer(nullptr, bar.timer);
  bar = RichBar{};
}

std::wstring RichTextBarTarget() { return TheBar().target; }

}  // namespace ox::authoring
