// Internal-window controls on windows that the library opens from authored descriptions: the controls of a
// described window shown inside a control, clicked and typed into with the real mouse and keys, at 96 and 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/container_interface.h>
#include <ox220obj/internal_window_host.h>
#include <ox220obj/module_object.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "builtin_windows.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/indeterminate_gauge.h"
#include "host.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/descriptions.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"
#include "window_records.h"

namespace ox::authoring {
namespace {

using ox::test::Px;

// The record of a layout set that gives each control named by identifier its x and y at 96 dpi, one layout per
// client size.
struct LayoutPlaces {
  int32_t width, height;
  std::vector<std::pair<uint64_t, POINT>> places;
};
std::vector<uint8_t> LayoutSet(const std::vector<LayoutPlaces>& layouts) {
  RecordWriter out;
  out.Word(LayoutRecord::kSetVersion);
  out.Word(static_cast<uint32_t>(layouts.size()));
  for (const LayoutPlaces& places : layouts) {
    LayoutRecord layout;
    layout.name = L"L" + std::to_wstring(places.width);
    layout.width = places.width;
    layout.height = places.height;
    for (const auto& [identifier, at] : places.places)
      layout.controls.push_back({identifier, {{30, int32_t(at.x)}, {31, int32_t(at.y)}}});
    layout.Write(out);
  }
  out.Signed(-1);
  return out.Take();
}

// Where the control's native window lies in its parent's client area.
POINT PlaceInParent(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rc), 2);
  return POINT{rc.left, rc.top};
}

POINT Centre(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

// The timer messages that reach the native window over the time.
size_t TimerTicksOver(HWND hwnd, std::chrono::milliseconds time) {
  ox::test::MessageRecorder timers;
  timers.Watch(hwnd);
  timers.Only({WM_TIMER});
  ox::test::PumpFor(time);
  return timers.Count(WM_TIMER);
}

class InternalWindowOnAWindow : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    for (const wchar_t* name : {L"IW_A", L"IW_B", L"IW_C", L"IW_G", L"IW_L", L"IW_R", L"IW_Self"})
      host::UnregisterDescription(name);
  }
  // "IW_A": a button B and an edit E; shown by the control "Inner" of the window "Holder".
  OpenWindow& OpenHolder() {
    button_ = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
    edit_ = Edit(L"E").At(10, 50, 160, 24);
    TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {button_, edit_}));
    return Open(Window(L"Holder").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_A").At(20, 20, 220, 110)));
  }
  ControlHandle Child(OpenWindow& window, const Control& child) {
    return ControlHandle(window.GetHost(), window.Name(), child.Name(), child.Identifier());
  }
  IInterfaceChampFenInterne* Face(OpenWindow& window) {
    return InterfaceOf<IInterfaceChampFenInterne>(window[L"Inner"]);
  }

  // "IW_L": buttons L and R, side by side at 300 pixels wide or more and R below L under it.
  void RegisterTwoLayouts() {
    left_ = Button(L"L").Caption(L"Left").At(10, 10, 80, 26);
    right_ = Button(L"R").Caption(L"Right").At(100, 10, 80, 26);
    // The layouts name their controls by identifier.
    left_.Common().base.identifier = 0x4C01;
    right_.Common().base.identifier = 0x4C02;
    auto part = std::make_unique<InternalWindowPart>();
    part->embedded = 1;
    part->version = 911;
    part->Add(left_);
    part->Add(right_);
    part->layouts = LayoutSet({{300, 100, {{left_.Identifier(), {10, 10}}, {right_.Identifier(), {100, 10}}}},
                               {150, 100, {{left_.Identifier(), {10, 10}}, {right_.Identifier(), {10, 50}}}}});
    Control content(ControlType::kInternalWindowLocked, L"IW_L", std::move(part));
    content.At(0, 0, 300, 100);
    Window described(L"IW_L");
    described.Size(300, 100).Internal().Add(std::move(content));
    TheHost().Register(described);
  }

  // "IW_R": a rich edit "Letter" that always shows its formatting bar.
  Control RegisterLetter() {
    Control letter = Edit(L"Letter").At(10, 30, 180, 50).InitialValue(L"{\\rtf1\\ansi Some words}");
    letter.Own<EditPart>().Multiline().richText = 1;
    letter.Own<EditPart>().toolbar = 1;
    letter.Own<EditPart>().keepToolbar = 1;
    TheHost().Register(InternalWindowOf(L"IW_R", 200, 90, {letter}));
    return letter;
  }

  Control button_ = Button(L"B");
  Control left_ = Button(L"L");
  Control right_ = Button(L"R");
  Control edit_ = Edit(L"E");
  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

// The first formatting bar of the process loads the rich edit's library and the bar's window, which stay.
class WarmUp : public InternalWindowOnAWindow {};
TEST_F(WarmUp, TheFirstFormattingBarLoadsTheRichEditAndTheBarsWindow) {
  RegisterLetter();
  OpenWindow& window =
      Open(Window(L"Holder").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_R").At(20, 20, 220, 110)));
  ControlHandle bold(window.GetHost(), window.Name(), kRichBarBold, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bold.Exists() && bold.Hwnd() && IsWindowVisible(bold.Hwnd()); }));
}

// As its window opens, the control initialises the controls of the window it shows before its own initialisation,
// each once; the window then goes on with its own.
// The system's first marquee bar makes lasting drawing objects as it paints and steps.
TEST_F(WarmUp, AFirstMarqueeBarRuns) {
  OpenWindow& window = Open(Window(L"Busy").Size(260, 80).Add(IndeterminateGauge(L"Gauge").At(10, 10, 150, 20)));
  TimerTicksOver(window[L"Gauge"].Hwnd(), std::chrono::milliseconds(300));
}

TEST_F(InternalWindowOnAWindow, TheShownWindowsControlsAreInitialisedOnceBeforeTheControlAsItsWindowOpens) {
  host::ClearRaisedEvents();
  OpenWindow& window = OpenHolder();
  const uint64_t inner = window[L"Inner"].Identifier();
  std::vector<uint64_t> order;
  for (const host::RaisedEvent& raised : host::RaisedEvents())
    if (raised.event == 0 && (raised.identifier == inner || raised.identifier == button_.Identifier() ||
                              raised.identifier == edit_.Identifier()))
      order.push_back(raised.identifier);
  EXPECT_EQ(order, (std::vector<uint64_t>{button_.Identifier(), edit_.Identifier(), inner}));
}

// The internal windows of a window loaded at run time announce their own loads once their native windows exist,
// before the change that brought them announces its own: one that loaded a window by name once, one that shows
// none never, and a paged one once, for the load of its first page alone.
TEST_F(InternalWindowOnAWindow, TheInternalWindowsOfALoadedWindowAnnounceTheirOwnLoadsOnce) {
  OpenWindow& window = OpenHolder();
  Control leaf = Button(L"Leaf").Caption(L"Leaf").At(5, 5, 60, 24);
  TheHost().Register(InternalWindowOf(L"IW_L", 100, 40, {leaf}));
  Control deep = InternalWindow(L"Deep", L"IW_L").At(10, 10, 120, 44);
  Control empty = InternalWindow(L"Empty", L"").At(10, 60, 60, 20);
  Control paged = InternalWindow(L"Paged", L"IW_L").At(140, 10, 50, 44);
  paged.Own<InternalWindowPart>().paged = 1;
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {deep, empty, paged}));
  ControlHandle inner = window[L"Inner"];
  int codeRuns = 0;
  Child(window, deep).On(static_cast<Event>(173), [&] { ++codeRuns; });
  host::ClearRaisedEvents();
  inner.Set(Property::kLoadedWindow, L"IW_C");

  ASSERT_NE(Child(window, leaf).Hwnd(), nullptr) << "the nested window shows its own";
  EXPECT_EQ(codeRuns, 1) << "the nested window's after-load code";
  EXPECT_EQ(Count(empty.Identifier(), static_cast<Event>(173)), 0u);
  EXPECT_EQ(Count(paged.Identifier(), static_cast<Event>(173)), 1u);
  std::vector<uint64_t> order;
  for (const host::RaisedEvent& raised : host::RaisedEvents())
    if (raised.event == 173 && (raised.identifier == deep.Identifier() || raised.identifier == inner.Identifier()))
      order.push_back(raised.identifier);
  EXPECT_EQ(order, (std::vector<uint64_t>{deep.Identifier(), inner.Identifier()}));
}

// The same inside a group, which initialises its own children and then itself.
TEST_F(InternalWindowOnAWindow, InAGroupTheShownWindowsControlsAreInitialisedBeforeTheControlAndTheGroupLast) {
  button_ = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
  edit_ = Edit(L"E").At(10, 50, 160, 24);
  TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {button_, edit_}));
  Control inner = InternalWindow(L"Inner", L"IW_A").At(10, 10, 220, 110);
  Control group = Group(L"Box").At(10, 10, 240, 130);
  group.Own<ContainerPart>().Add(inner);
  host::ClearRaisedEvents();
  Open(Window(L"Holder").Size(280, 170).Add(group));
  std::vector<uint64_t> order;
  for (const host::RaisedEvent& raised : host::RaisedEvents())
    if (raised.event == 0 && (raised.identifier == inner.Identifier() || raised.identifier == group.Identifier() ||
                              raised.identifier == button_.Identifier() || raised.identifier == edit_.Identifier()))
      order.push_back(raised.identifier);
  EXPECT_EQ(order,
            (std::vector<uint64_t>{button_.Identifier(), edit_.Identifier(), inner.Identifier(), group.Identifier()}));
}

TEST_F(InternalWindowOnAWindow, TheDescribedWindowsControlsShowInsideTheControlAndTakeClicksAndKeys) {
  OpenWindow& window = OpenHolder();
  const HWND inner = window[L"Inner"].Hwnd();
  ASSERT_NE(inner, nullptr);
  const HWND button = Child(window, button_).Hwnd();
  ASSERT_NE(button, nullptr) << "the internal window's button is a child of the control";
  EXPECT_EQ(GetParent(button), inner);
  RECT rc{};
  GetWindowRect(button, &rc);
  POINT origin{0, 0};
  ClientToScreen(inner, &origin);
  EXPECT_EQ(rc.left - origin.x, Px(10)) << "placed as the internal window places it";
  RECT own{};
  GetWindowRect(inner, &own);
  EXPECT_EQ(own.right - own.left, Px(220)) << "the control keeps its own size";

  int clicks = 0;
  Child(window, button_).On(Event::kClick, [&] { ++clicks; });
  mouse.Click(Centre(button));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "the button's click code runs";

  const HWND edit = Child(window, edit_).Hwnd();
  ASSERT_NE(edit, nullptr);
  mouse.Click(Centre(edit));
  keys.Type(L"typed");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Child(window, edit_).Text(Property::kValue) == L"typed"; }));
}

TEST_F(InternalWindowOnAWindow, TheInterfaceObjectAnswersTheWindowNameAndTheEmbeddedForm) {
  OpenWindow& window = OpenHolder();
  IInterfaceChampFenInterne* face = Face(window);
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(face->pszGetNomFenetre(), L"IW_A");
  EXPECT_EQ(face->bGetIncorpore(), 0) << "a control that loaded its window is type 31";
  EXPECT_EQ(face->nGetGenreTransition(), 3);
  EXPECT_EQ(face->nGetOptionGabarit(), 1);
  face->nLibere();
}

TEST_F(InternalWindowOnAWindow, AWindowThatShowsItselfAgainIsRefusedAndTheControlStaysEmpty) {
  // "IW_Self" holds a control that shows "IW_Self"; "IW_B" holds one that shows "IW_A", which shows "IW_B".
  TheHost().Register(InternalWindowOf(L"IW_Self", 200, 90, {InternalWindow(L"Again", L"iw_self").At(0, 0, 100, 50)}));
  OpenWindow& window =
      Open(Window(L"Loop").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_Self").At(20, 20, 220, 110)));
  const HWND inner = window[L"Inner"].Hwnd();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(GetWindow(inner, GW_CHILD), nullptr) << "the loop is refused, whatever the case of the name";

  TheHost().Register(InternalWindowOf(L"IW_B", 200, 90, {InternalWindow(L"ToA", L"IW_A").At(0, 0, 100, 50)}));
  TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {InternalWindow(L"ToB", L"IW_B").At(0, 0, 100, 50)}));
  OpenWindow& deep = Open(Window(L"Deep").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_A").At(20, 20, 220, 110)));
  const HWND top = deep[L"Inner"].Hwnd();
  ASSERT_NE(top, nullptr);
  const HWND toB = GetWindow(top, GW_CHILD);
  ASSERT_NE(toB, nullptr) << "IW_A shows IW_B";
  EXPECT_EQ(GetWindow(toB, GW_CHILD), nullptr) << "IW_B may not show IW_A again";
}

TEST_F(InternalWindowOnAWindow, TheControlIsFoundUnderItsOwnNameAndUnderTheNameOfTheWindowItShows) {
  OpenWindow& window = OpenHolder();
  const HWND inner = window[L"Inner"].Hwnd();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(ControlHandle(window.GetHost(), window.Name(), L"IW_A", 0).Hwnd(), inner);
  EXPECT_EQ(ControlHandle(window.GetHost(), window.Name(), L"iw_a", 0).Hwnd(), inner) << "names compare without case";
}

TEST_F(InternalWindowOnAWindow, ChangingTheWindowAtRunTimeRaisesItsTwoEventsInOrderAndRefusesAChangeFromInsideThem) {
  OpenWindow& window = OpenHolder();
  Control other = Button(L"Other").Caption(L"Other").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {other}));
  ControlHandle inner = window[L"Inner"];
  constexpr auto kAfterLoad = static_cast<Event>(173);
  constexpr auto kBeforeRelease = static_cast<Event>(174);
  std::wstring nameInEvent;
  inner.On(kAfterLoad, [&] {
    nameInEvent = inner.Text(Property::kLoadedWindow);
    // A change from inside a load event is refused: the window stays.
    inner.Set(Property::kLoadedWindow, L"IW_A");
  });
  host::ClearRaisedEvents();
  inner.Set(Property::kLoadedWindow, L"IW_C");

  EXPECT_EQ(Child(window, button_).Object(), nullptr) << "the first window's controls went";
  const HWND shown = Child(window, other).Hwnd();
  ASSERT_NE(shown, nullptr) << "the new window's button shows";
  EXPECT_EQ(GetParent(shown), inner.Hwnd());
  EXPECT_EQ(inner.Text(Property::kLoadedWindow), L"IW_C");
  EXPECT_EQ(nameInEvent, L"IW_C");
  std::vector<int32_t> order;
  for (const host::RaisedEvent& raised : host::RaisedEvents())
    if (raised.identifier == inner.Identifier() && (raised.event == 173 || raised.event == 174))
      order.push_back(raised.event);
  EXPECT_EQ(order, (std::vector<int32_t>{174, 173})) << "before the release, then after the load, once each";
  EXPECT_EQ(Count(inner.Identifier(), kBeforeRelease), 1u);

  int clicks = 0;
  Child(window, other).On(Event::kClick, [&] { ++clicks; });
  mouse.Click(Centre(shown));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
}

TEST_F(InternalWindowOnAWindow, AChangeClosesTheOldWindowAndInitialisesTheNewOneBeforeItsAfterLoadEvent) {
  OpenWindow& window = OpenHolder();
  Control other = Button(L"Other").Caption(L"Other").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {other}));
  ControlHandle inner = window[L"Inner"];
  // The focus is in the first window's edit field.
  mouse.Click(Centre(Child(window, edit_).Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(window, edit_).Hwnd(); }));
  host::ClearRaisedEvents();
  inner.Set(Property::kLoadedWindow, L"IW_C");

  std::vector<int32_t> order;
  bool otherInitialisedFirst = false;
  for (const host::RaisedEvent& raised : host::RaisedEvents()) {
    if (raised.identifier == other.Identifier() && raised.event == 0) otherInitialisedFirst = order.size() == 2;
    if (raised.identifier != inner.Identifier()) continue;
    if (raised.event == 0 || raised.event == 2 || raised.event == 14 || raised.event == 173 || raised.event == 174)
      order.push_back(raised.event);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{174, 2, 0, 14, 173}))
      << "before the release, the old window's closing, the new one's initialisation, its reset, after the load";
  EXPECT_TRUE(otherInitialisedFirst) << "the new window's controls are initialised before the window";
  const HWND shown = Child(window, other).Hwnd();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == shown; }))
      << "the focus that was inside the control goes back into it";

  // A change to a window that shows itself again loads nothing and leaves the control empty.
  TheHost().Register(InternalWindowOf(L"IW_Self", 200, 90, {InternalWindow(L"Again", L"IW_Self").At(0, 0, 100, 50)}));
  inner.Set(Property::kLoadedWindow, L"IW_Self");
  EXPECT_EQ(GetWindow(inner.Hwnd(), GW_CHILD), nullptr);
  EXPECT_EQ(Child(window, other).Object(), nullptr);
}

// The controls of a window loaded at run time hear that their native windows exist, as those of a window that opens
// with it do: the indeterminate gauge runs its marquee and the image takes files dropped from the shell. Loading
// another window and the same one again leaves no object behind.
TEST_F(InternalWindowOnAWindow, TheControlsOfAWindowLoadedAtRunTimeStartAsInAWindowThatOpens) {
  const Control gauge = IndeterminateGauge(L"Gauge").At(10, 10, 150, 20);
  const Control picture = Image(L"Pic").At(10, 40, 60, 40);
  TheHost().Register(InternalWindowOf(L"IW_G", 200, 90, {gauge, picture}));
  OpenWindow& window = OpenHolder();
  ControlHandle inner = window[L"Inner"];
  const auto startedIn = [&](const char* when) {
    SCOPED_TRACE(when);
    const HWND bar = Child(window, gauge).Hwnd();
    const HWND image = Child(window, picture).Hwnd();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE, 0);
    EXPECT_GT(TimerTicksOver(bar, std::chrono::milliseconds(300)), 0u) << "the marquee steps on its timer";
    EXPECT_NE(GetWindowLongW(image, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  };

  inner.Set(Property::kLoadedWindow, L"IW_G");
  startedIn("the first load");
  inner.Set(Property::kLoadedWindow, L"IW_A");
  ASSERT_EQ(Child(window, gauge).Object(), nullptr) << "the change released the gauge";
  const std::vector<ox::test::LeakCount> before = ox::test::ReadLeakCounters();
  inner.Set(Property::kLoadedWindow, L"IW_G");
  startedIn("a second load");
  inner.Set(Property::kLoadedWindow, L"IW_A");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const std::vector<ox::test::LeakCount> after = ox::test::ReadLeakCounters();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(after[i].value, before[i].value) << after[i].name << " after loading the window again and releasing it";
}

// A nested internal window whose initialisation refuses stops the change that brought it: the change does not go on
// to initialise, create and announce the window that it loaded.
TEST_F(InternalWindowOnAWindow, ANestedInternalWindowThatRefusesItsInitialisationStopsTheChange) {
  OpenWindow& window = OpenHolder();
  Control leaf = Button(L"Leaf").Caption(L"Leaf").At(5, 5, 60, 24);
  TheHost().Register(InternalWindowOf(L"IW_L", 100, 40, {leaf}));
  Control other = Button(L"Other").Caption(L"Other").At(10, 10, 90, 26);
  Control deep = InternalWindow(L"Deep", L"IW_L").At(10, 40, 120, 44);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {other, deep}));
  ControlHandle inner = window[L"Inner"];
  // The nested window's initialisation code shows the first window again in the control: the nested window goes
  // with the window that held it, and so refuses.
  int runs = 0;
  Child(window, deep).On(static_cast<Event>(0), [&] {
    if (runs++ == 0) inner.Set(Property::kLoadedWindow, L"IW_A");
  });
  host::ClearRaisedEvents();
  inner.Set(Property::kLoadedWindow, L"IW_C");

  EXPECT_EQ(runs, 1);
  EXPECT_EQ(inner.Text(Property::kLoadedWindow), L"IW_A");
  EXPECT_EQ(Child(window, other).Object(), nullptr) << "the window that held the nested one went";
  EXPECT_EQ(Child(window, deep).Object(), nullptr);
  const HWND shown = Child(window, button_).Hwnd();
  ASSERT_NE(shown, nullptr) << "the window loaded from inside shows";
  EXPECT_EQ(GetParent(shown), inner.Hwnd());
  EXPECT_EQ(Count(inner.Identifier(), static_cast<Event>(173)), 1u) << "only the change made from inside announces";
  EXPECT_EQ(Count(inner.Identifier(), static_cast<Event>(14)), 1u);
  size_t buttons = 0;
  for (HWND child = GetWindow(inner.Hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++buttons;
  EXPECT_EQ(buttons, 2u) << "the first window's two controls, each created once";
}

TEST_F(InternalWindowOnAWindow, TextTypedIntoAFieldOfTheOldWindowIsValidatedBeforeTheChange) {
  OpenWindow& window = OpenHolder();
  Control other = Button(L"Other").Caption(L"Other").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {other}));
  ControlHandle inner = window[L"Inner"];
  ControlHandle edit = Child(window, edit_);
  std::wstring valueAtExit;
  int exits = 0;
  edit.On(Event::kExit, [&] {
    ++exits;
    valueAtExit = edit.Text(Property::kValue);
  });
  mouse.Click(Centre(edit.Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  keys.Type(L"kept");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return edit.Text(Property::kValue) == L"kept"; }));
  ASSERT_EQ(exits, 0);

  inner.Set(Property::kLoadedWindow, L"IW_C");
  EXPECT_EQ(exits, 1) << "the field's exit code runs once before the field goes";
  EXPECT_EQ(valueAtExit, L"kept") << "with the text that the user typed";
  EXPECT_EQ(edit.Object(), nullptr);
  const HWND shown = Child(window, other).Hwnd();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == shown; })) << "the focus goes into the new window";

  // A field that was left already is not validated a second time.
  inner.Set(Property::kLoadedWindow, L"IW_A");
  ControlHandle again = Child(window, edit_);
  ASSERT_NE(again.Hwnd(), nullptr);
  int laterExits = 0;
  again.On(Event::kExit, [&] { ++laterExits; });
  mouse.Click(Centre(again.Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == again.Hwnd(); }));
  keys.Type(L"x");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return again.Text(Property::kValue).find(L"x") != std::wstring::npos; }));
  mouse.Click(Centre(Child(window, button_).Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return laterExits == 1; })) << "leaving the field runs its exit code";
  inner.Set(Property::kLoadedWindow, L"IW_C");
  EXPECT_EQ(laterExits, 1) << "the focus was no longer in the field";
}

// The window's formatting bar serves a rich edit of the shown window: it lets go of the edit when that window goes.
TEST_F(InternalWindowOnAWindow, TheFormattingBarOfARichEditInTheOldWindowGoesWithTheChange) {
  const Control letter = RegisterLetter();
  Control other = Button(L"Other").Caption(L"Other").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {other}));
  OpenWindow& window =
      Open(Window(L"Holder").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_R").At(20, 20, 220, 110)));
  ControlHandle bold(window.GetHost(), window.Name(), kRichBarBold, 0);
  auto barUp = [&] { return bold.Exists() && bold.Hwnd() && IsWindowVisible(bold.Hwnd()); };
  ASSERT_TRUE(ox::test::PumpUntil(barUp)) << "the edit always shows its bar";
  const HWND popup = GetAncestor(bold.Hwnd(), GA_ROOT);

  window[L"Inner"].Set(Property::kLoadedWindow, L"IW_C");
  ASSERT_NE(Child(window, other).Hwnd(), nullptr);
  EXPECT_EQ(Child(window, letter).Object(), nullptr);
  EXPECT_FALSE(IsWindow(popup) && IsWindowVisible(popup)) << "the bar shows for an edit that went";
  // Activating the window again brings back no bar for the edit that went.
  SetActiveWindow(GetDesktopWindow());
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_FALSE(barUp());
}

// A window shown in a control larger than its design: a control anchored on the right moves by the difference, a
// control anchored nowhere stays, when the host window opens and after a change.
TEST_F(InternalWindowOnAWindow, ControlsAnchoredOnTheRightFollowTheControlsExtraWidthOnOpenAndAfterAChange) {
  Control right = Button(L"Right").Caption(L"R").At(100, 10, 90, 26).AnchorRight();
  Control fixed = Button(L"Fixed").Caption(L"F").At(10, 50, 60, 26);
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {right, fixed}));
  const auto left = [](HWND control, HWND host) {
    RECT rc{};
    GetWindowRect(control, &rc);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    return int32_t(rc.left - origin.x);
  };
  const auto extra = [](HWND host) {
    RECT client{};
    GetClientRect(host, &client);
    return int32_t(client.right - Px(200));
  };

  OpenWindow& direct =
      Open(Window(L"Direct").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_C").At(20, 20, 220, 110)));
  const HWND host = direct[L"Inner"].Hwnd();
  ASSERT_NE(host, nullptr);
  ASSERT_GT(extra(host), 0);
  const HWND opened = ControlHandle(direct.GetHost(), direct.Name(), right.Name(), right.Identifier()).Hwnd();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(left(opened, host), Px(100) + extra(host)) << "on open";
  const HWND still = ControlHandle(direct.GetHost(), direct.Name(), fixed.Name(), fixed.Identifier()).Hwnd();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(left(still, host), Px(10));

  OpenWindow& window = OpenHolder();
  window[L"Inner"].Set(Property::kLoadedWindow, L"IW_C");
  const HWND changed = Child(window, right).Hwnd();
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(left(changed, window[L"Inner"].Hwnd()), Px(100) + extra(window[L"Inner"].Hwnd())) << "after a change";
}

// The versions of the internal window's description that are read, and those that are refused.
// Other code asks a control for its 64-bit identifier (0x743) and an internal window for the native window of the
// control that has one (0x744): its own controls first, then its window's.
TEST_F(InternalWindowOnAWindow, ItFindsTheNativeWindowOfAControlByItsIdentifier) {
  constexpr UINT kIdentifier = 0x743, kWindowOfIdentifier = 0x744;
  OpenWindow& window = OpenHolder();
  const HWND inner = window[L"Inner"].Hwnd();
  const HWND button = Child(window, button_).Hwnd();
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(button, nullptr);
  const auto halves = [](HWND control, LPARAM which) {
    return std::pair{SendMessageW(control, kIdentifier, 0, which), SendMessageW(control, kIdentifier, 1, which)};
  };
  const auto find = [&](std::pair<LRESULT, LRESULT> identifier) {
    return reinterpret_cast<HWND>(SendMessageW(inner, kWindowOfIdentifier, identifier.first, identifier.second));
  };
  EXPECT_EQ(find(halves(button, 0)), button) << "a control inside";
  EXPECT_EQ(find(halves(inner, 0)), inner) << "the internal window itself, among its window's controls";
  // The second identifier is made only for a full name without a dot, which a control of a window never has.
  EXPECT_EQ(halves(inner, 1), (std::pair<LRESULT, LRESULT>{0, 0}));
  EXPECT_EQ(SendMessageW(inner, kIdentifier, 2, 0), 0);
  EXPECT_EQ(find(std::pair<LRESULT, LRESULT>{0x1234, 0x5678}), nullptr) << "an identifier that no control has";
}

TEST_F(InternalWindowOnAWindow, DescriptionsFromVersion900To999AreReadAndOthersRefused) {
  const struct {
    uint32_t version;
    bool read;
  } cases[] = {{900, true}, {906, true}, {911, true}, {999, true}, {899, false}, {1000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    Control button = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
    Window described = InternalWindowOf(L"IW_A", 200, 90, {button});
    Control& inner = const_cast<Control&>(described.Controls().front());
    inner.Own<InternalWindowPart>().version = c.version;
    TheHost().Register(described);
    OpenWindow& window =
        Open(Window(L"Versions").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_A").At(20, 20, 220, 110)));
    const HWND shown = ControlHandle(window.GetHost(), window.Name(), L"B", button.Identifier()).Hwnd();
    EXPECT_EQ(shown != nullptr, c.read);
    EXPECT_NE(window[L"Inner"].Hwnd(), nullptr) << "a refused description leaves the control empty";
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// The size-dependent layouts come in a block of their own, after a zero word and the word that says there are some:
// the field after them reads right with or without them.
TEST_F(InternalWindowOnAWindow, TheVerticalSlidingAfterTheLayoutsIsReadWithOrWithoutLayouts) {
  Control button = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
  button.Common().base.identifier = 0x4201;
  TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {button}));
  const struct {
    std::vector<uint8_t> layouts;
    int32_t sliding;
  } cases[] = {
      {{}, 1},
      {LayoutSet({{200, 90, {{button.Identifier(), {10, 10}}}}, {100, 90, {{button.Identifier(), {0, 50}}}}}), 1},
      {LayoutSet({{200, 90, {}}, {100, 90, {}}}), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layouts.size());
    Control inner = InternalWindow(L"Inner", L"IW_A").At(20, 20, 220, 110);
    auto& part = inner.Own<InternalWindowPart>();
    part.version = 911;
    part.layouts = c.layouts;
    part.verticalSliding = c.sliding;
    OpenWindow& window = Open(Window(L"Layouts").Size(260, 160).Add(inner));
    EXPECT_EQ(window[L"Inner"].Text(Property::kVerticalPages), std::to_wstring(c.sliding));
    EXPECT_NE(Child(window, button).Hwnd(), nullptr) << "the description is read to its end";
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

TEST_F(InternalWindowOnAWindow, ItsOwnLayoutsFollowTheControlsSizePastTheThresholdAndBack) {
  RegisterTwoLayouts();
  const Control& right = right_;
  OpenWindow& window =
      Open(Window(L"Holder").Size(400, 200).Add(InternalWindow(L"Inner", L"IW_L").At(10, 10, 320, 120)));
  ControlHandle inner = window[L"Inner"];
  const HWND r = Child(window, right).Hwnd();
  ASSERT_NE(r, nullptr);
  auto expectRightAt = [&](int32_t x, int32_t y) {
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      const POINT at = PlaceInParent(r);
      return at.x == Px(x) && at.y == Px(y);
    })) << "R at "
        << PlaceInParent(r).x << "," << PlaceInParent(r).y;
  };
  expectRightAt(100, 10);
  ox::test::SaveWindowSheet(window.Hwnd(), L"internal-window-layout-wide");
  // The width is written in pixels of the display; the layouts choose by the width at 96 dpi.
  inner.Set(Property::kWidth, std::to_wstring(Px(200)));
  expectRightAt(10, 50);
  ox::test::SaveWindowSheet(window.Hwnd(), L"internal-window-layout-narrow");
  inner.Set(Property::kWidth, std::to_wstring(Px(320)));
  expectRightAt(100, 10);
}

TEST_F(InternalWindowOnAWindow, ANarrowControlOpensWithItsChildrenInTheNarrowLayout) {
  RegisterTwoLayouts();
  OpenWindow& window =
      Open(Window(L"Holder").Size(400, 200).Add(InternalWindow(L"Inner", L"IW_L").At(10, 10, 200, 120)));
  const HWND r = Child(window, right_).Hwnd();
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const POINT at = PlaceInParent(r);
    return at.x == Px(10) && at.y == Px(50);
  })) << "R at "
      << PlaceInParent(r).x << "," << PlaceInParent(r).y;
}

TEST_F(InternalWindowOnAWindow, AnOrdinaryOpenRaisesTheLayoutEventOnceAfterTheCreationChoice) {
  RegisterTwoLayouts();
  constexpr int32_t kLayoutApplied = 264;
  Control inner = InternalWindow(L"Inner", L"IW_L").At(10, 10, 200, 120);
  int runs = 0;
  host::SetEventCode(inner.Identifier(), kLayoutApplied, [&] { ++runs; });
  host::ClearRaisedEvents();
  OpenWindow& window = Open(Window(L"Holder").Size(400, 200).Add(std::move(inner)));
  ASSERT_NE(Child(window, right_).Hwnd(), nullptr);
  EXPECT_EQ(runs, 1) << "the control's code hears which layout it opened with";
  EXPECT_EQ(Count(window[L"Inner"].Identifier(), static_cast<Event>(kLayoutApplied)), 1u);
}

TEST_F(InternalWindowOnAWindow, WritingThePlaneShowsTheChildrenOfThatPlaneAndHidesTheOthers) {
  Control first = Button(L"P1").Caption(L"One").At(10, 10, 50, 26);
  first.Common().layer = 1;
  Control second = Button(L"P2").Caption(L"Two").At(70, 10, 50, 26);
  second.Common().layer = 2;
  Control always = Button(L"P0").Caption(L"All").At(130, 10, 50, 26);
  TheHost().Register(InternalWindowOf(L"IW_B", 200, 90, {first, second, always}));
  OpenWindow& window =
      Open(Window(L"Planes").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_B").At(20, 20, 220, 110)));
  ControlHandle inner = window[L"Inner"];
  const struct {
    int32_t plane;
    bool first, second;
  } cases[] = {{1, true, false}, {2, false, true}, {0, true, true}, {1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plane);
    inner.Set(Property::kPlanes, c.plane);
    ox::test::PumpPending();
    EXPECT_EQ(inner.Text(Property::kPlanes), std::to_wstring(c.plane));
    EXPECT_EQ(IsWindowVisible(Child(window, first).Hwnd()) != 0, c.first);
    EXPECT_EQ(IsWindowVisible(Child(window, second).Hwnd()) != 0, c.second);
    EXPECT_TRUE(IsWindowVisible(Child(window, always).Hwnd())) << "a control of every plane stays";
  }
  EXPECT_TRUE(IsWindowVisible(window.Self().Hwnd()));
}

// The control keeps what it was given of its own over the window it shows: its tooltip and its style, where the
// window's only control has a tooltip and a colour of its own.
TEST_F(InternalWindowOnAWindow, TheControlKeepsItsOwnTooltipAndColourOverThoseOfTheWindowItShows) {
  const uint32_t red = Rgb(220, 30, 30), green = Rgb(30, 200, 60);
  auto part = std::make_unique<InternalWindowPart>();
  part->embedded = 1;
  part->Add(Button(L"B").Caption(L"Press").At(10, 10, 90, 26));
  Control content(ControlType::kInternalWindowLocked, L"IW_B", std::move(part));
  content.At(0, 0, 200, 90).Background(green).Tooltip(L"the window's tip");
  Window shown(L"IW_B");
  shown.Size(200, 90).Internal().Add(std::move(content));
  TheHost().Register(shown);
  OpenWindow& window = Open(Window(L"Own").Size(260, 160).Add(
      InternalWindow(L"Inner", L"IW_B").At(20, 20, 220, 110).Background(red).Tooltip(L"its own tip")));
  const HWND inner = window[L"Inner"].Hwnd();
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(window[L"Inner"].Text(Property::kTooltip), L"its own tip");
  ox::test::PumpFor(std::chrono::milliseconds(200));
  const auto capture = ox::test::Capture::Window(inner);
  // Below the button, away from the edges.
  const RECT below{Px(20), Px(50), Px(200), Px(100)};
  EXPECT_TRUE(capture.RegionIs(below, RGB(220, 30, 30), 8))
      << "its own colour, not " << std::hex << capture.Pixel(POINT{Px(100), Px(70)});
}

// The shortcut of a button of the window shown answers in the window that shows it.
TEST_F(InternalWindowOnAWindow, AButtonsShortcutInsideTheShownWindowClicksIt) {
  Control go = Button(L"Go").Caption(L"&Go").At(10, 10, 90, 26);
  go.Common().shortcut = 0x40000047;  // Alt+G
  Control typed = Edit(L"E").At(10, 50, 160, 24);
  TheHost().Register(InternalWindowOf(L"IW_B", 200, 90, {go, typed}));
  OpenWindow& window = Open(Window(L"Keys").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_B").At(20, 20, 220, 110)));
  int clicks = 0;
  Child(window, go).On(Event::kClick, [&] { ++clicks; });
  mouse.Click(Centre(Child(window, typed).Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(window, typed).Hwnd(); }));
  keys.Chord({VK_MENU, 'G'});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "Alt+G clicks the shown window's button";
  EXPECT_EQ(Child(window, typed).Text(Property::kValue), L"") << "the letter is not typed";
}

TEST_F(InternalWindowOnAWindow, ThePagingPropertiesOfAControlWithoutPagesAndItsOwnAnswers) {
  OpenWindow& window = OpenHolder();
  ControlHandle inner = window[L"Inner"];
  const std::wstring off = inner.Text(Property::kRowInteger);
  EXPECT_NO_THROW(inner.Set(Property::kRowInteger, 0)) << "turning pages off where there are none is ignored";
  EXPECT_THROW(inner.Set(Property::kRowInteger, 1), std::runtime_error) << "pages on a control without them";
  EXPECT_EQ(inner.Text(Property::kRowInteger), off);

  inner.Set(Property::kVerticalPages, 1);
  EXPECT_NE(inner.Text(Property::kVerticalPages), off) << "the vertical sliding is kept";
  inner.Set(Property::kModificationRights, 5);
  EXPECT_EQ(inner.Text(Property::kModificationRights), L"5");
  EXPECT_EQ(inner.Text(Property::kText67), L"");
  EXPECT_THROW(inner.Get(Property::kReturnedValue), std::runtime_error) << "no values were handed to the window";
}

// The host object of internal windows that a window's interface object hands out: an internal window shown in a
// control of that window, or loaded with pushed parameters into a window of the host's own under another parent.
class InternalWindowHostObject : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (host_) host_->nLibere();
    AuthoredWindowTest::TearDown();
    for (const wchar_t* name : {L"IW_A", L"IW_P"}) host::UnregisterDescription(name);
  }
  // An empty window "Plain" and a host object made by its interface object; "IW_A" holds the button B.
  OpenWindow& OpenPlain() {
    button_ = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
    TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {button_}));
    OpenWindow& window = Open(Window(L"Plain").Size(320, 220));
    auto* face = reinterpret_cast<IInterfaceFenetre*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
    if (face) {
      host_ = face->pclCreeHoteFenetreInterne();
      face->nLibere();
    }
    return window;
  }
  static POINT ClientOffset(HWND child, HWND parent) {
    RECT rc{};
    GetWindowRect(child, &rc);
    POINT origin{0, 0};
    ClientToScreen(parent, &origin);
    return POINT{rc.left - origin.x, rc.top - origin.y};
  }

  IHoteFenetreInterne* host_ = nullptr;
  Control button_ = Button(L"B");
  ox::test::Mouse mouse;
};

TEST_F(InternalWindowHostObject, OpensInTheWindowAtItsDesignedSizeMovesAndTakesClicksUntilReleased) {
  OpenWindow& window = OpenPlain();
  ASSERT_NE(host_, nullptr);
  SIZE size{-1, -1};
  EXPECT_EQ(host_->bGetTaille(&size), 1);
  EXPECT_EQ(size.cx, 0) << "nothing opened yet";
  host_->Deplace(5, 5);  // nothing to move yet

  ASSERT_EQ(host_->bOuvreDansFenetre(L"IW_A", nullptr, nullptr), 1);
  EXPECT_EQ(host_->bGetTaille(&size), 1);
  EXPECT_EQ(size.cx, Px(200)) << "the internal window's designed width at the DPI";
  EXPECT_EQ(size.cy, Px(90));
  const HWND control = GetWindow(window.Hwnd(), GW_CHILD);
  ASSERT_NE(control, nullptr) << "the internal window's control is a child of the window";
  const HWND button = GetWindow(control, GW_CHILD);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ClientOffset(button, control).x, Px(10));

  host_->Deplace(Px(30), Px(40));
  EXPECT_EQ(ClientOffset(control, window.Hwnd()).x, Px(30)) << "moved in the window's pixels";
  EXPECT_EQ(ClientOffset(control, window.Hwnd()).y, Px(40));

  int clicks = 0;
  ControlHandle(window.GetHost(), window.Name(), button_.Name(), button_.Identifier()).On(Event::kClick, [&] {
    ++clicks;
  });
  mouse.Click(Centre(button));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "the button's click code runs";

  host_->nLibere();
  host_ = nullptr;
  EXPECT_FALSE(IsWindow(control)) << "the last release takes the internal window down";
  EXPECT_TRUE(IsWindow(window.Hwnd())) << "the window stays";
}

TEST_F(InternalWindowHostObject, AWindowThatIsNotThereOpensNothing) {
  OpenWindow& window = OpenPlain();
  ASSERT_NE(host_, nullptr);
  EXPECT_EQ(host_->bOuvreDansFenetre(L"IW_Nowhere", nullptr, nullptr), 0);
  SIZE size{-1, -1};
  host_->bGetTaille(&size);
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(GetWindow(window.Hwnd(), GW_CHILD), nullptr);
}

TEST_F(InternalWindowHostObject, TheSeparateWindowLoadsUnderTheGivenParentWithThePushedParameters) {
  OpenWindow& window = OpenPlain();
  ASSERT_NE(host_, nullptr);
  OpenWindow& other = Open(Window(L"Other").Size(320, 220));
  ASSERT_EQ(host_->bOuvreDansFenetre(L"IW_A", nullptr, nullptr), 1);
  const HWND inWindow = GetWindow(window.Hwnd(), GW_CHILD);
  ASSERT_NE(inWindow, nullptr);

  // A first separate opening, without parameters, tells which object the internal window's initialisation is.
  host::ClearRaisedEvents();
  ASSERT_EQ(host_->bOuvreFenetreSeparee(other.Hwnd(), nullptr), 1);
  uint64_t initialisation = 0;
  for (const host::RaisedEvent& raised : host::RaisedEvents())
    if (raised.event == 0) initialisation = raised.identifier;
  ASSERT_NE(initialisation, 0u) << "the internal window is initialised";
  EXPECT_FALSE(IsWindow(inWindow)) << "the control left the host's window";
  const HWND control = GetWindow(other.Hwnd(), GW_CHILD);
  ASSERT_NE(control, nullptr) << "the control's window is a child of the given parent";
  EXPECT_NE(GetWindow(control, GW_CHILD), nullptr) << "with the internal window's button";
  EXPECT_EQ(GetWindow(window.Hwnd(), GW_CHILD), nullptr);

  // Two parameters pushed, and the window loaded again: its initialisation receives them in order.
  std::vector<std::wstring> received;
  int runs = 0;
  host::SetEventCode(initialisation, 0, [&] {
    ++runs;
    received = host::EventArguments();
  });
  host::HostValue first(7);
  host::HostValue text(std::wstring(L"two"));
  EXPECT_EQ(host_->bAjouteParametre(static_cast<CValeur*>(first.Raw())), 1);
  EXPECT_EQ(host_->bAjouteParametre(static_cast<CValeur*>(text.Raw())), 1);
  EXPECT_EQ(host_->bOuvreFenetreSeparee(other.Hwnd(), nullptr), 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(received, (std::vector<std::wstring>{L"7", L"two"}));
  EXPECT_EQ(host_->bOuvreFenetreSeparee(nullptr, nullptr), 0) << "no parent, no window";
}

// The code of a window calls the language functions on internal windows: the menus of the internal window that holds
// a control, and an internal window's description opened as a window of its own.
class InternalWindowFromCode : public RunningCodeTest {
 protected:
  void TearDown() override {
    RunningCodeTest::TearDown();
    for (const wchar_t* name : {L"IW_A", L"IW_M", L"IW_C", L"IW_Self", L"IW_Ping", L"IW_Pong"})
      host::UnregisterDescription(name);
  }
  // The listing of the context menu that the control would show.
  std::wstring Listing(HWND control) {
    RunIn(control);
    const host::CallResult result = functions->Call(
        kDescribeContextMenu, {host::Argument::Object(ReferenceOf(Face(control)), arg::kControlReference)});
    host::SetRunningObject(nullptr);
    EXPECT_FALSE(result.Failed());
    return result.text;
  }
  static constexpr int32_t kDescribeContextMenu = 681;
  static constexpr int32_t kOpenModeless = 12;
  static constexpr int32_t kClose = 3;
};

TEST_F(InternalWindowFromCode, AControlInsideTakesThePopupMenuOfItsInternalWindowBeforeTheWindowsOwn) {
  // Both the internal window and the window that shows it have a popup menu "MnuShared"; only the window has
  // "MnuOuter".
  const Control in = Button(L"In").Caption(L"In").At(10, 10, 90, 26);
  Window inner = InternalWindowOf(L"IW_M", 200, 90, {in});
  inner.PopupMenu(L"MnuShared", {Option(L"OptInside", L"&Inside", 501)});
  TheHost().Register(inner);
  Window design(L"MenuHolder");
  design.Size(300, 180)
      .Add(InternalWindow(L"Inner", L"IW_M").At(20, 20, 220, 110))
      .Add(Button(L"Out").Caption(L"Out").At(20, 140, 90, 26));
  design.PopupMenu(L"MnuShared", {Option(L"OptOutside", L"&Outside", 502)});
  design.PopupMenu(L"MnuOuter", {Option(L"OptOuter", L"O&uter", 503)});
  OpenWindow& window = Open(design);
  ControlHandle inside(window.GetHost(), window.Name(), in.Name(), in.Identifier());
  ASSERT_NE(inside.Hwnd(), nullptr);
  inside.Set(Property::kPopupMenu, L"MnuShared");
  EXPECT_EQ(Listing(inside.Hwnd()), L"1\t501\t&Inside");
  // A menu that the internal window does not have is the window's.
  inside.Set(Property::kPopupMenu, L"MnuOuter");
  EXPECT_EQ(Listing(inside.Hwnd()), L"1\t503\tO&uter");
  // A control of the window itself has the window's menu.
  window[L"Out"].Set(Property::kPopupMenu, L"MnuShared");
  EXPECT_EQ(Listing(window[L"Out"].Hwnd()), L"1\t502\t&Outside");
}

// The error numbers of the changes that the library refuses, through the change function: a change from inside the
// change's own events, and a window that would show itself, directly or through another.
TEST_F(InternalWindowFromCode, RefusedChangesFailWithTheirErrorsAndTheirReasons) {
  constexpr int32_t kChangeInternalWindow = 262;
  constexpr auto kAfterLoad = static_cast<Event>(173);
  TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {Button(L"B").Caption(L"Press").At(10, 10, 90, 26)}));
  TheHost().Register(InternalWindowOf(L"IW_C", 200, 90, {Button(L"Other").Caption(L"Other").At(10, 10, 90, 26)}));
  TheHost().Register(InternalWindowOf(L"IW_Self", 200, 90, {InternalWindow(L"Again", L"iw_self").At(0, 0, 100, 50)}));
  TheHost().Register(InternalWindowOf(L"IW_Ping", 200, 90, {InternalWindow(L"ToPong", L"IW_Pong").At(0, 0, 100, 50)}));
  TheHost().Register(InternalWindowOf(L"IW_Pong", 200, 90, {InternalWindow(L"ToPing", L"IW_Ping").At(0, 0, 100, 50)}));
  OpenWindow& window =
      Open(Window(L"Changer").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_A").At(20, 20, 220, 110)));
  RunIn(window.Hwnd());
  ControlHandle inner = window[L"Inner"];
  const host::Argument control =
      host::Argument::Object(ReferenceOf(Face(inner.Hwnd()))->pclGetElement(), arg::kControlDesignation);
  const auto change = [&](const wchar_t* name) {
    return functions->Call(kChangeInternalWindow, {control, host::Argument::Object(name, 0x5B)});
  };
  host::CallResult inside;
  inner.On(kAfterLoad, [&] { inside = change(L"IW_A"); });
  // (The stand-in runtime keeps one error record for all calls: the nested call's error is read inside.)
  change(L"IW_C");
  EXPECT_EQ(inside.error.number, 10206u) << "a change from inside the after-load event";
  EXPECT_EQ(inner.Text(Property::kLoadedWindow), L"IW_C") << "the change that raised the event went through";
  inner.On(kAfterLoad, [] {});
  // A load that fails is the change's error, carrying the loader's reason.
  for (const wchar_t* loop : {L"IW_Self", L"IW_Ping"}) {
    SCOPED_TRACE(loop);
    const host::CallResult refused = change(loop);
    EXPECT_EQ(refused.error.number, 10024u);
    EXPECT_NE(refused.error.message.find(L"would show itself inside itself"), std::wstring::npos)
        << refused.error.message;
  }
}

// Controls copied by the program once their window is open hear that their native windows exist, as those of the
// window did when it opened: a copied indeterminate gauge runs its marquee, a copied image takes dropped files.
TEST_F(InternalWindowFromCode, ControlsCopiedAtRunTimeStartAsThoseOfTheWindowDid) {
  constexpr int32_t kCloneControl = 197;
  OpenWindow& window = Open(Window(L"Copier")
                                .Size(260, 160)
                                .Add(IndeterminateGauge(L"Gauge").At(10, 10, 150, 20))
                                .Add(Image(L"Pic").At(10, 40, 60, 40)));
  RunIn(window.Hwnd());
  for (const wchar_t* source : {L"Gauge", L"Pic"}) {
    const host::Argument reference =
        host::Argument::Object(ReferenceOf(Face(window[source].Hwnd())), arg::kControlReference);
    ASSERT_NE(Keep(functions->Call(kCloneControl,
                                   {reference, host::Argument::Text(std::wstring(source) + L"2", arg::kText)})),
              nullptr)
        << source;
  }
  // The copies are the windows of the gauge's and of the image's classes that are not the originals.
  const auto copyOf = [&](const wchar_t* source) {
    const HWND original = window[source].Hwnd();
    wchar_t kind[64] = {};
    GetClassNameW(original, kind, 63);
    for (HWND child = FindWindowExW(window.Hwnd(), nullptr, kind, nullptr); child;
         child = FindWindowExW(window.Hwnd(), child, kind, nullptr))
      if (child != original) return child;
    return HWND{};
  };
  const HWND bar = copyOf(L"Gauge");
  const HWND image = copyOf(L"Pic");
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(image, nullptr);
  EXPECT_NE(GetWindowLongW(bar, GWL_STYLE) & PBS_MARQUEE, 0);
  EXPECT_GT(TimerTicksOver(bar, std::chrono::milliseconds(300)), 0u) << "the copy's marquee steps on its timer";
  EXPECT_NE(GetWindowLongW(image, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

// The top-level window whose title is that text, null for none.
struct TitleSearch {
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK FindTitled(HWND hwnd, LPARAM lParam) {
  auto* s = reinterpret_cast<TitleSearch*>(lParam);
  wchar_t text[64] = {};
  GetWindowTextW(hwnd, text, 64);
  if (IsWindowVisible(hwnd) && wcscmp(text, s->title) == 0) {
    s->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

HWND TopLevelTitled(const wchar_t* title) {
  TitleSearch search{title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindTitled, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST_F(InternalWindowFromCode, AnInternalWindowOpenedByNameOpensInAWindowOfItsOwnWhoseButtonRuns) {
  const Control pressed = Button(L"B").Caption(L"Press").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_A", 200, 90, {pressed}));
  OpenWindow& holder = Open(Window(L"Opener").Size(260, 120));
  RunIn(holder.Hwnd());
  EXPECT_FALSE(functions->Call(kOpenModeless, {host::Argument::String(L"IW_A")}).Failed());
  host::SetRunningObject(nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([] { return TopLevelTitled(L"IW_A") != nullptr; }));
  const HWND support = TopLevelTitled(L"IW_A");
  // The window's client area is the internal window's design size.
  RECT client{};
  GetClientRect(support, &client);
  EXPECT_EQ(client.right, Px(200));
  EXPECT_EQ(client.bottom, Px(90));
  // Its only control shows the internal window's button, which takes a click.
  const HWND control = GetWindow(support, GW_CHILD);
  ASSERT_NE(control, nullptr);
  // The library answers a control's text itself, so the button is found by what it answers.
  HWND button = nullptr;
  for (HWND child = GetWindow(control, GW_CHILD); child && !button; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t text[16] = {};
    GetWindowTextW(child, text, 16);
    if (wcscmp(text, L"Press") == 0) button = child;
  }
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  ControlHandle(holder.GetHost(), L"IW_A", pressed.Name(), pressed.Identifier()).On(Event::kClick, [&] { ++clicks; });
  SetForegroundWindow(support);
  ox::test::PumpPending();
  ox::test::Mouse mouse;
  mouse.Click(Centre(button));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
  // The window answers to the internal window's name.
  EXPECT_FALSE(functions->Call(kClose, {host::Argument::String(L"IW_A")}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(support); }));
}

}  // namespace
}  // namespace ox::authoring
