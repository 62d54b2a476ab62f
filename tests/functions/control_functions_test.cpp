// Controls made, copied and deleted at run time through the function table, on a window that the library opened
// by name, with the window's code running; the copy is clicked for real.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/barcode.h"
#include "controls/containers.h"
#include "controls/image.h"
#include "controls/indeterminate_gauge.h"
#include "controls/shape.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/descriptions.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kCreate = 564, kClone = 197, kDelete = 236, kDeleteTwin = 734, kChangeInternalWindow = 262;
constexpr int32_t kButtonType = static_cast<int32_t>(ControlType::kButton);

Argument Name(const wchar_t* text) { return Argument::Object(text, 0x7F); }
Argument Reference(IReferenceChamp* reference, uint32_t code = arg::kControlReference) {
  return Argument::Object(reference, code);
}
RECT ScreenRect(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return rect;
}

// The first window under a window, at any depth, whose caption is the text; null when none.
struct CaptionSearch {
  const wchar_t* caption;
  HWND found;
};
BOOL CALLBACK MatchCaption(HWND hwnd, LPARAM search) {
  auto* s = reinterpret_cast<CaptionSearch*>(search);
  wchar_t text[64] = {};
  GetWindowTextW(hwnd, text, 64);
  if (wcscmp(text, s->caption) != 0) return TRUE;
  s->found = hwnd;
  return FALSE;
}
HWND DescendantCaptioned(HWND parent, const wchar_t* caption) {
  CaptionSearch search{caption, nullptr};
  EnumChildWindows(parent, &MatchCaption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The native windows under a window, at any depth.
BOOL CALLBACK CountOne(HWND, LPARAM count) {
  ++*reinterpret_cast<int*>(count);
  return TRUE;
}
int DescendantCount(HWND parent) {
  int count = 0;
  EnumChildWindows(parent, &CountOne, reinterpret_cast<LPARAM>(&count));
  return count;
}

class ControlFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window =
        Open(Window(L"Orders").Size(420, 200).Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28)));
    RunIn(window.Hwnd());
    return window;
  }

  // The window gets a content taller than itself and scrolls down a page; the vertical scroll position.
  int ScrollDown(HWND hwnd) {
    constexpr int32_t kScrollableSize = 318;
    const Argument self = Argument::Object(ReferenceOf(Face(hwnd))->pclGetElement(), 0x2D);
    functions->Call(kScrollableSize, {self, Argument::Integer(-1), Argument::Integer(900)});
    ox::test::PumpPending();
    SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    ox::test::PumpPending();
    return GetScrollPos(hwnd, SB_VERT);
  }

  // A copy is made from its source's record: every container and media control, with settings away from their
  // defaults (some given by the program after the opening), gives a copy that reads them back and holds as many
  // windows as its source.
  void CopyEachContainerAndMediaControl() {
    Control code = BarCode(L"Code").At(10, 10, 160, 60);
    code.Own<BarcodePart>().Kind(3).Sample(L"ABC-42").Options(0x12400000u | 0x2u);
    Control picture = Image(L"Picture").At(180, 10, 60, 60);
    picture.Own<ImagePart>().Clickable().Scrolling().Animated().Mode(3);
    Control tools = ToolBox(L"Tools").At(250, 10, 120, 160);
    tools.Own<ToolBoxPart>()
        .AddPane(L"One", {Button(L"ToolA").At(4, 4, 60, 22)})
        .AddPane(L"Two", {Button(L"ToolB").At(4, 4, 60, 22), Button(L"ToolC").At(4, 30, 60, 22)});
    tools.Own<ToolBoxPart>().headerHeight = 30;
    Control tabs = Tab(L"Tabs").At(10, 180, 200, 120);
    tabs.Own<TabPart>()
        .AddPane(L"Home", {Button(L"TabA").At(8, 8, 60, 22)})
        .AddPane(L"More", {Button(L"TabB").At(8, 8, 60, 22)})
        .Orientation(1);
    Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(220, 180, 150, 120);
    zone.Own<CollapsibleZonePart>().Collapsed(30).Animated(false).Add(Button(L"InZone").At(8, 40, 60, 22));
    Control bar = DockableBar(L"Bar").At(0, 0, 300, 30);
    bar.Own<DockableBarPart>()
        .Position(1)
        .Spacing(4)
        .Add(Button(L"BarA").Caption(L"").At(0, 0, 30, 20))
        .Add(Button(L"BarB").Caption(L"").At(0, 0, 40, 20));
    OpenWindow& window = Open(Window(L"Copies")
                                  .Size(760, 620)
                                  .Add(code)
                                  .Add(picture)
                                  .Add(IndeterminateGauge(L"Busy").At(10, 80, 160, 20))
                                  .Add(tools)
                                  .Add(tabs)
                                  .Add(zone)
                                  .Add(bar));
    RunIn(window.Hwnd());
    ControlHandle busy = window[L"Busy"];
    busy.Set(Property::kFrameCount, 7);
    busy.Set(Property::kAnimationDuration, 150);
    busy.Set(Property::kImageAnimationFlag, 0);
    busy.Set(Property::kCellInteger175, 0x123456);
    window[L"Zone"].Set(Property::kBreakState, 1);
    ox::test::PumpPending();

    struct Case {
      const wchar_t* source;
      std::vector<Property> properties;
    };
    const Case cases[] = {
        {L"Code", {Property::kType, Property::kValue, Property::kOptions, Property::kHorizontalAlignment}},
        {L"Picture", {Property::kType, Property::kAnimated, Property::kWidth, Property::kHeight}},
        {L"Busy",
         {Property::kType, Property::kAnimatedImageStrip, Property::kFrameCount, Property::kAnimationDuration,
          Property::kImageAnimationFlag, Property::kCellInteger175}},
        {L"Tools", {Property::kType, Property::kImageStateCount, Property::kWidth, Property::kHeight}},
        {L"Tabs", {Property::kType, Property::kWidth, Property::kHeight}},
        {L"Zone", {Property::kType, Property::kBreakState, Property::kHeight}},
        {L"Bar", {Property::kType, Property::kWidth, Property::kHeight, Property::kVisible}},
    };
    int x = 390;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "copy of " << std::string(c.source, c.source + wcslen(c.source)));
      ControlHandle source = window[c.source];
      const std::wstring name = std::wstring(c.source) + L"Copy";
      const CallResult copied =
          functions->Call(kClone, {Reference(ReferenceOf(Face(source.Hwnd())), 0x1039),
                                   Argument::Text(name, arg::kText), Argument::Integer(x), Argument::Integer(300)});
      x += 10;
      ASSERT_FALSE(copied.Failed()) << copied.error.number;
      IReferenceChamp* copy = Keep(copied);
      ASSERT_NE(copy, nullptr);
      ox::test::PumpPending();
      ControlHandle twin = window.Member(name);
      for (Property property : c.properties)
        EXPECT_EQ(twin.Text(property), source.Text(property)) << "property " << static_cast<int32_t>(property);
      EXPECT_EQ(DescendantCount(copy->hGetHwnd()), DescendantCount(source.Hwnd()));
    }
    // The copy of the folded zone unfolds to the height its source unfolds to.
    for (const wchar_t* name : {L"Zone", L"ZoneCopy"}) window.Member(name).Set(Property::kBreakState, 0);
    ox::test::PumpPending();
    EXPECT_EQ(window.Member(L"ZoneCopy").Text(Property::kHeight), window[L"Zone"].Text(Property::kHeight));
  }

  ox::test::Mouse mouse;
};

// The first scrolled window of the process fills the system's caches of scroll-bar pictures.
class WarmUp : public ControlFunctions {};
TEST_F(WarmUp, AScrolledWindowDrawsItsBars) { ScrollDown(OpenOrders().Hwnd()); }
// The first tab, toolbox, bar code and gauge of the process fill the system's caches of themes and pictures.
TEST_F(WarmUp, CopiesOfContainersAndMediaShow) { CopyEachContainerAndMediaControl(); }

TEST_F(ControlFunctions, ACopyOfEachContainerAndMediaControlReadsBackItsSourcesSettings) {
  CopyEachContainerAndMediaControl();
}

TEST_F(ControlFunctions, ACreatedControlShowsWhereItWasAskedAndItsNameIsThenTaken) {
  OpenWindow& window = OpenOrders();
  const CallResult made =
      functions->Call(kCreate, {Name(L"Added"), Argument::Integer(kButtonType), Argument::Integer(140),
                                Argument::Integer(16), Argument::Integer(120), Argument::Integer(30)});
  ASSERT_FALSE(made.Failed()) << made.error.number;
  IReferenceChamp* added = Keep(made);
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(added->pszGetNom(), L"Added");
  const HWND hwnd = added->hGetHwnd();
  ASSERT_TRUE(IsWindow(hwnd));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
  EXPECT_EQ(GetParent(hwnd), window.Hwnd());
  const RECT rect = ScreenRect(hwnd);
  EXPECT_EQ(rect.right - rect.left, 120);
  EXPECT_EQ(rect.bottom - rect.top, 30);

  // The name is taken now; the short syntax makes a control with no size but a name of its own.
  const CallResult again = functions->Call(kCreate, {Name(L"Added"), Argument::Integer(kButtonType)});
  EXPECT_EQ(again.error.number, 10122u);
  EXPECT_EQ(again.pointer, nullptr);
  IReferenceChamp* small = Keep(functions->Call(kCreate, {Name(L"Small"), Argument::Integer(kButtonType)}));
  ASSERT_NE(small, nullptr);
  EXPECT_STREQ(small->pszGetNom(), L"Small");
}

TEST_F(ControlFunctions, CreationErrorsAnswerNullAndMakeNothing) {
  OpenOrders();
  struct Case {
    const wchar_t* name;
    int32_t type;
    uint32_t error;
  } cases[] = {
      {L"Orders.Missing.Pane", 57, 10654},  // a pane needs a tab control
      {L"Loose", 56, 10652},                // a column needs its table's name
      {L"Nowhere.Column", 56, 10650},       // the table part designates nothing
      {L"Print.Column", 110, 10653},        // a button is no table
      {L"Nowhere.Added", kButtonType, 10650},
      {L"Print.Added", kButtonType, 10650},  // a button holds no controls
      {L"Odd", 999, 10649},                  // no such type
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(kCreate, {Name(c.name), Argument::Integer(c.type)});
    EXPECT_EQ(result.error.number, c.error) << static_cast<const void*>(c.name);
    EXPECT_EQ(result.pointer, nullptr);
  }
  // Without running code a bare name has no place to go.
  host::SetRunningObject(nullptr);
  EXPECT_EQ(functions->Call(kCreate, {Name(L"Added"), Argument::Integer(kButtonType)}).error.number, 10651u);
}

TEST_F(ControlFunctions, ACopyTakesRealClicksAndAnOmittedPlaceLeavesItOverItsSource) {
  OpenWindow& window = OpenOrders();
  ControlHandle print = window[L"Print"];
  int clicks = 0;
  print.On(Event::kClick, [&] { ++clicks; });
  IReferenceChamp* source = ReferenceOf(Face(print.Hwnd()));

  const CallResult copied = functions->Call(kClone, {Reference(source, 0x1039), Argument::Text(L"Copy", arg::kText),
                                                     Argument::Integer(200), Argument::Integer(90)});
  ASSERT_FALSE(copied.Failed()) << copied.error.number;
  IReferenceChamp* copy = Keep(copied);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->pszGetNom(), L"Copy");
  const HWND hwnd = copy->hGetHwnd();
  ASSERT_TRUE(IsWindow(hwnd));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
  const RECT sourceRect = print.ScreenRect();
  const RECT rect = ScreenRect(hwnd);
  EXPECT_EQ(rect.right - rect.left, sourceRect.right - sourceRect.left);
  EXPECT_EQ(rect.bottom - rect.top, sourceRect.bottom - sourceRect.top);
  POINT placed{rect.left, rect.top};
  ScreenToClient(window.Hwnd(), &placed);
  EXPECT_EQ(placed.x, 200);
  EXPECT_EQ(placed.y, 90);

  // The copy runs its source's code when it is clicked where it stands.
  const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  mouse.MoveTo(middle);
  mouse.Click(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));

  // x alone: the copy stands exactly over its source.
  IReferenceChamp* over = Keep(functions->Call(
      kClone, {Reference(source, 0x1039), Argument::Text(L"Over", arg::kText), Argument::Integer(300)}));
  ASSERT_NE(over, nullptr);
  const RECT overRect = ScreenRect(over->hGetHwnd());
  EXPECT_TRUE(EqualRect(&overRect, &sourceRect));

  // A copy of the copy, into the window named before the point.
  IReferenceChamp* second =
      Keep(functions->Call(kClone, {Reference(copy, 0x1039), Argument::Text(L"Orders.Second", arg::kText)}));
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->pszGetNom(), L"Second");
  EXPECT_EQ(GetParent(second->hGetHwnd()), window.Hwnd());
}

TEST_F(ControlFunctions, ACopyOfAHiddenControlStaysHidden) {
  OpenWindow& window = OpenOrders();
  window[L"Print"].Set(Property::kVisible, 0);
  ox::test::PumpPending();
  IReferenceChamp* source = ReferenceOf(Face(window[L"Print"].Hwnd()));
  IReferenceChamp* copy = Keep(functions->Call(kClone, {Reference(source, 0x1039), Argument::Text(L"Copy", arg::kText),
                                                        Argument::Integer(200), Argument::Integer(90)}));
  ASSERT_NE(copy, nullptr);
  ox::test::PumpPending();
  EXPECT_TRUE(IsWindow(copy->hGetHwnd()));
  EXPECT_FALSE(IsWindowVisible(copy->hGetHwnd()));
}

// A copy of a control that its window has stretched keeps stretching from where its source started.
TEST_F(ControlFunctions, ACopyOfAStretchedControlFollowsLaterResizesAsItsSourceDoes) {
  OpenWindow& window =
      Open(Window(L"Orders").Size(420, 200).Add(Button(L"Wide").Caption(L"Wide").At(16, 16, 100, 28).StretchWidth()));
  RunIn(window.Hwnd());
  const auto width = [&](HWND hwnd) {
    const RECT rect = ScreenRect(hwnd);
    return rect.right - rect.left;
  };
  const auto widen = [&](int by) {
    const RECT rect = ScreenRect(window.Hwnd());
    SetWindowPos(window.Hwnd(), nullptr, 0, 0, rect.right - rect.left + by, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ox::test::PumpPending();
  };
  const HWND source = window[L"Wide"].Hwnd();
  widen(50);
  ASSERT_EQ(width(source), 150);
  IReferenceChamp* copy =
      Keep(functions->Call(kClone, {Reference(ReferenceOf(Face(source)), 0x1039), Argument::Text(L"Copy", arg::kText),
                                    Argument::Integer(16), Argument::Integer(90)}));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(width(copy->hGetHwnd()), 150);
  widen(10);
  EXPECT_EQ(width(source), 160);
  EXPECT_EQ(width(copy->hGetHwnd()), width(source));
}

TEST_F(ControlFunctions, ACopyInAScrolledWindowStandsAtItsPlaceInTheContent) {
  OpenWindow& window = OpenOrders();
  const HWND hwnd = window.Hwnd();
  const int scrolled = ScrollDown(hwnd);
  ASSERT_GT(scrolled, 0);

  IReferenceChamp* source = ReferenceOf(Face(window[L"Print"].Hwnd()));
  IReferenceChamp* low = Keep(functions->Call(kClone, {Reference(source, 0x1039), Argument::Text(L"Low", arg::kText),
                                                       Argument::Integer(200), Argument::Integer(400)}));
  ASSERT_NE(low, nullptr);
  POINT placed{};
  MapWindowPoints(low->hGetHwnd(), hwnd, &placed, 1);
  EXPECT_EQ(placed.x, 200);
  EXPECT_EQ(placed.y, 400 - scrolled);
  // Without a place, over its scrolled source.
  IReferenceChamp* over = Keep(
      functions->Call(kClone, {Reference(source, 0x1039), Argument::Text(L"Over", arg::kText), Argument::Integer(9)}));
  ASSERT_NE(over, nullptr);
  const RECT overRect = ScreenRect(over->hGetHwnd());
  const RECT sourceRect = window[L"Print"].ScreenRect();
  EXPECT_TRUE(EqualRect(&overRect, &sourceRect));
}

TEST_F(ControlFunctions, CopyErrorsCreateNothing) {
  OpenWindow& window = OpenOrders();
  IReferenceChamp* source = ReferenceOf(Face(window[L"Print"].Hwnd()));
  IReferenceChamp* self = ReferenceOf(Face(window.Hwnd()));
  const auto children = [&] {
    int count = 0;
    for (HWND child = GetWindow(window.Hwnd(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      ++count;
    return count;
  };
  const int before = children();
  struct Case {
    IReferenceChamp* reference;
    Argument name;
    uint32_t error;
  } cases[] = {
      {source, Argument::Text(L"Print", arg::kText), 10122},         // the name is used in the window
      {source, Argument::Text(L"Nowhere.Copy", arg::kText), 10469},  // no window of that name
      {source, Argument::Text(L"Print.Copy", arg::kText), 10469},    // a button holds no controls
      {source, Argument::NullText(0x7A), 10125},
      {self, Argument::Text(L"Copy", arg::kText), 10462},  // a window is not copied
      {nullptr, Argument::Text(L"Copy", arg::kText), 10462},
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(kClone, {Reference(c.reference, 0x1039), c.name});
    EXPECT_EQ(result.error.number, c.error) << c.name.text;
    EXPECT_EQ(result.pointer, nullptr);
  }
  EXPECT_EQ(children(), before);
}

TEST_F(ControlFunctions, DeletingRemovesCopiesAndCreatedControlsAndLeavesWindowsAlone) {
  OpenWindow& window = OpenOrders();
  IReferenceChamp* source = ReferenceOf(Face(window[L"Print"].Hwnd()));
  IReferenceChamp* copy = Keep(functions->Call(kClone, {Reference(source, 0x1039), Argument::Text(L"Copy", arg::kText),
                                                        Argument::Integer(200), Argument::Integer(90)}));
  IReferenceChamp* added = Keep(functions->Call(
      kCreate, {Name(L"Added"), Argument::Integer(kButtonType), Argument::Integer(140), Argument::Integer(16)}));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(added, nullptr);
  const HWND copyWindow = copy->hGetHwnd();
  const HWND addedWindow = added->hGetHwnd();

  EXPECT_FALSE(functions->Call(kDelete, {Reference(copy)}).Failed());
  EXPECT_FALSE(IsWindow(copyWindow));
  EXPECT_FALSE(functions->Call(kDeleteTwin, {Reference(added)}).Failed());
  EXPECT_FALSE(IsWindow(addedWindow));
  // Its names are free again.
  EXPECT_NE(Keep(functions->Call(kCreate, {Name(L"Copy"), Argument::Integer(kButtonType)})), nullptr);

  // A window, and a reference that designates nothing, are left as they are.
  EXPECT_FALSE(functions->Call(kDelete, {Reference(ReferenceOf(Face(window.Hwnd())))}).Failed());
  EXPECT_FALSE(functions->Call(kDelete, {Reference(nullptr)}).Failed());
  EXPECT_TRUE(window.IsOpen());
  EXPECT_TRUE(IsWindow(window[L"Print"].Hwnd()));
}

// An end of a line moved near an edge makes the shape grow past it; moved out on the left, the shape also moves
// and the other end keeps its place in the window. Another figure, or another control, is refused.
TEST_F(ControlFunctions, AnEndOfALineMovedToAPointKeepsInsideTheShape) {
  constexpr int32_t kSecondPoint = 301, kFirstPoint = 302;
  constexpr uint32_t kNotALine = 10156;
  Control line = Shape(L"Line").At(40, 40, 100, 60);
  line.Own<ShapePart>()
      .Kind(ShapeKind::kArrow)
      .Value(0, 10)
      .Value(1, 10)
      .Value(2, 90)
      .Value(3, 50)
      .Value(4, 1)
      .Value(6, 1);
  Control box = Shape(L"Box").At(200, 40, 60, 60);
  box.Own<ShapePart>().Kind(ShapeKind::kRectangle);
  OpenWindow& window = Open(Window(L"Drawing")
                                .Size(320, 200)
                                .Add(std::move(line))
                                .Add(std::move(box))
                                .Add(Button(L"Print").Caption(L"Print").At(16, 140, 100, 28)));
  RunIn(window.Hwnd());
  ControlHandle shape = window[L"Line"];
  const auto place = [&] {
    RECT rect = ScreenRect(shape.Hwnd());
    MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const auto designation = [&](const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face(window[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  };
  const auto move = [&](int32_t function, int32_t x, int32_t y) {
    return functions->Call(function, {designation(L"Line"), Argument::Integer(x), Argument::Integer(y)});
  };
  // Two pixels inside the right edge: the shape widens by three.
  EXPECT_FALSE(move(kSecondPoint, 138, 70).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(shape.Text(Property::kValue), L"1,10,10,98,30,1,0,0,0");
  RECT rect = place();
  EXPECT_EQ(rect.left, 40);
  EXPECT_EQ(rect.right - rect.left, 103);
  // Ten pixels left of the shape: it moves fifteen to the left and widens as much; the second end stays put.
  EXPECT_FALSE(move(kFirstPoint, 30, 70).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(shape.Text(Property::kValue), L"1,5,30,113,30,1,0,0,0");
  rect = place();
  EXPECT_EQ(rect.left, 25);
  EXPECT_EQ(rect.right - rect.left, 118);
  EXPECT_EQ(rect.bottom - rect.top, 60);
  // Refused, and nothing moves.
  for (const wchar_t* name : {L"Box", L"Print"}) {
    const CallResult refused =
        functions->Call(kSecondPoint, {designation(name), Argument::Integer(0), Argument::Integer(0)});
    EXPECT_EQ(refused.error.number, kNotALine) << (name == std::wstring(L"Box") ? "Box" : "Print");
  }
  EXPECT_EQ(shape.Text(Property::kValue), L"1,5,30,113,30,1,0,0,0");
}

// A container goes with the controls inside it: their windows close and its name is free again.
TEST_F(ControlFunctions, DeletingAContainerDeletesTheControlsInIt) {
  Control area = Container(L"Area").At(16, 16, 200, 120);
  area.Own<ContainerPart>().Add(Button(L"Inside").Caption(L"Inside").At(8, 8, 80, 24));
  OpenWindow& window = Open(Window(L"Boxes").Size(320, 200).Add(std::move(area)));
  RunIn(window.Hwnd());
  const HWND inside = DescendantCaptioned(window.Hwnd(), L"Inside");
  ASSERT_TRUE(IsWindow(inside));
  EXPECT_FALSE(functions->Call(kDelete, {Reference(ReferenceOf(Face(window[L"Area"].Hwnd())))}).Failed());
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindow(inside));
  EXPECT_NE(Keep(functions->Call(kCreate, {Name(L"Area"), Argument::Integer(kButtonType)})), nullptr);
  EXPECT_TRUE(window.IsOpen());
}

// A tab's pane goes from its strip with the controls on it: the other panes stay, a deleted current pane hands the
// page to the next one, and the names of its controls are free again.
TEST_F(ControlFunctions, DeletingATabsPaneTakesItFromItsTabWithItsControls) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  for (const wchar_t* number : {L"1", L"2", L"3"})
    part.AddPane(
        std::wstring(L"Pane ") + number,
        {Button(std::wstring(L"Button") + number).Caption(std::wstring(L"Button ") + number).At(8, 8, 90, 24)});
  OpenWindow& window = Open(Window(L"Panes").Size(380, 240).Add(std::move(tab)));
  RunIn(window.Hwnd());
  const auto button = [&](const wchar_t* caption) { return DescendantCaptioned(window.Hwnd(), caption); };
  const auto pane = [&](const wchar_t* caption) { return Reference(ReferenceOf(Face(GetParent(button(caption))))); };
  const auto current = [&] { return window[L"Tabs"].Text(Property::kValue); };
  ASSERT_TRUE(IsWindow(button(L"Button 2")));
  EXPECT_EQ(current(), L"1");
  // A pane that is not the current one: the current one stays.
  const HWND second = button(L"Button 2");
  EXPECT_FALSE(functions->Call(kDelete, {pane(L"Button 2")}).Failed());
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(current(), L"1");
  // The current pane: the one after it, the old third, shows and is now the first.
  const HWND first = button(L"Button 1");
  EXPECT_FALSE(functions->Call(kDeleteTwin, {pane(L"Button 1")}).Failed());
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(current(), L"1");
  EXPECT_TRUE(IsWindowVisible(button(L"Button 3")));
  EXPECT_NE(Keep(functions->Call(kCreate, {Name(L"Button1"), Argument::Integer(kButtonType)})), nullptr);
  EXPECT_NE(Keep(functions->Call(kCreate, {Name(L"Button2"), Argument::Integer(kButtonType)})), nullptr);
  EXPECT_TRUE(window.IsOpen());
}

// A control deleted by its own code: the VM is first told to end that code (request 12), then the control goes.
TEST_F(ControlFunctions, DeletingTheControlWhoseCodeRunsEndsThatCodeFirst) {
  OpenWindow& window = OpenOrders();
  const HWND print = window[L"Print"].Hwnd();
  IReferenceChamp* self = ReferenceOf(Face(print));
  const int32_t before = host::InterruptsAsked();
  IReferenceChamp* added = Keep(functions->Call(kCreate, {Name(L"Added"), Argument::Integer(kButtonType)}));
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(functions->Call(kDelete, {Reference(added)}).Failed());
  EXPECT_EQ(host::InterruptsAsked(), before) << "the window's code deleting another control goes on";
  RunIn(print);
  EXPECT_FALSE(functions->Call(kDelete, {Reference(self)}).Failed());
  EXPECT_EQ(host::InterruptsAsked(), before + 1);
  EXPECT_EQ(host::LastInterruptRequest(), 12);
  EXPECT_FALSE(IsWindow(print));
}

TEST_F(ControlFunctions, OnlyAnInternalWindowControlChangesTheWindowItShows) {
  OpenWindow& window = OpenOrders();
  IReferenceChamp* print = ReferenceOf(Face(window[L"Print"].Hwnd()));
  const CallResult result = functions->Call(
      kChangeInternalWindow,
      {Argument::Object(print->pclGetElement(), arg::kControlDesignation), Argument::Object(L"Other", 0x5B)});
  EXPECT_EQ(result.error.number, 10142u);
}

// The language call names the window and hands its further arguments to the new window's initialisation, in order.
TEST_F(ControlFunctions, TheInternalWindowShowsTheNamedWindowAndItsInitialisationGetsTheFurtherArguments) {
  Control first = Button(L"First").Caption(L"First").At(10, 10, 90, 26);
  Control second = Button(L"Second").Caption(L"Second").At(10, 10, 90, 26);
  TheHost().Register(InternalWindowOf(L"IW_P", 200, 90, {first}));
  TheHost().Register(InternalWindowOf(L"IW_Q", 200, 90, {second}));
  OpenWindow& window =
      Open(Window(L"Frame").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_P").At(20, 20, 220, 110)));
  RunIn(window.Hwnd());
  ControlHandle inner = window[L"Inner"];
  std::vector<std::wstring> received;
  int initialisations = 0;
  inner.On(Event::kInitialise, [&] {
    ++initialisations;
    received = host::EventArguments();
  });
  const Argument control = Argument::Object(ReferenceOf(Face(inner.Hwnd()))->pclGetElement(), arg::kControlDesignation);

  const CallResult changed = functions->Call(kChangeInternalWindow, {control, Argument::Object(L"IW_Q", 0x5B)},
                                             {Argument::Text(L"one"), Argument::Integer(2), Argument::Text(L"three")});
  EXPECT_FALSE(changed.Failed()) << changed.error.message;
  EXPECT_EQ(initialisations, 1);
  EXPECT_EQ(received, (std::vector<std::wstring>{L"one", L"2", L"three"}));
  const HWND shown = ControlHandle(window.GetHost(), window.Name(), L"Second", second.Identifier()).Hwnd();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(GetParent(shown), inner.Hwnd());
  EXPECT_EQ(ControlHandle(window.GetHost(), window.Name(), L"First", first.Identifier()).Object(), nullptr);

  const CallResult bare = functions->Call(kChangeInternalWindow, {control, Argument::Object(L"IW_P", 0x5B)});
  EXPECT_FALSE(bare.Failed()) << bare.error.message;
  EXPECT_EQ(initialisations, 2);
  EXPECT_TRUE(received.empty()) << "a change without further arguments hands none";

  const CallResult empty = functions->Call(kChangeInternalWindow, {control, Argument::Object(L"", 0x5B)});
  EXPECT_EQ(empty.error.number, 10459u) << "no window named";
  EXPECT_EQ(GetWindow(inner.Hwnd(), GW_CHILD), nullptr) << "the control stays empty";
  for (const wchar_t* name : {L"IW_P", L"IW_Q"}) host::UnregisterDescription(name);
}

// The new window slides in from the left over the old one while the call runs, and the control ends on it.
TEST_F(ControlFunctions, TheWindowThatAnInternalWindowControlShowsSlidesInFromTheLeft) {
  constexpr COLORREF kOld = RGB(200, 40, 40), kNew = RGB(30, 90, 200);
  TheHost().Register(
      InternalWindowOf(L"IW_Red", 200, 90, {Label(L"Red").Background(Rgb(200, 40, 40)).At(0, 0, 200, 90)}));
  TheHost().Register(
      InternalWindowOf(L"IW_Blue", 200, 90, {Label(L"Blue").Background(Rgb(30, 90, 200)).At(0, 0, 200, 90)}));
  OpenWindow& window =
      Open(Window(L"Frame").Size(260, 160).Add(InternalWindow(L"Inner", L"IW_Red").At(20, 20, 200, 90)));
  RunIn(window.Hwnd());
  const HWND inner = window[L"Inner"].Hwnd();
  RECT place = ScreenRect(inner);
  const POINT left{place.left + 20, place.top + 45}, right{place.left + 180, place.top + 45};
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(left) == kOld; }));

  std::atomic<bool> done{false};
  std::vector<ox::test::Capture> frames;
  std::thread watcher([&] {
    while (!done && frames.size() < 2000) frames.push_back(ox::test::Capture::Screen(place));
  });
  const Argument control = Argument::Object(ReferenceOf(Face(inner))->pclGetElement(), arg::kControlDesignation);
  const CallResult changed = functions->Call(kChangeInternalWindow, {control, Argument::Object(L"IW_Blue", 0x5B)});
  done = true;
  watcher.join();
  EXPECT_FALSE(changed.Failed()) << changed.error.message;
  const bool sliding = std::any_of(frames.begin(), frames.end(), [&](const ox::test::Capture& frame) {
    return frame.Pixel(POINT{20, 45}) == kNew && frame.Pixel(POINT{180, 45}) == kOld;
  });
  EXPECT_TRUE(sliding) << "the new window at the left while the old one is still at the right (" << frames.size()
                       << " frames taken)";
  EXPECT_TRUE(ox::test::PumpUntil(
      [&] { return ox::test::Screen::Pixel(left) == kNew && ox::test::Screen::Pixel(right) == kNew; }));
  for (const wchar_t* name : {L"IW_Red", L"IW_Blue"}) host::UnregisterDescription(name);
}

}  // namespace
}  // namespace ox::authoring
