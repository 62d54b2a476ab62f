// A search of a window's texts through the real DLLs and the language functions: the found words of a wrapped,
// right-aligned label are highlighted on screen, the current one in its own colour, and stepping moves it.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/combo.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/looper.h"
#include "controls/table.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kHighlight = 558, kSearch = 560, kNext = 561, kPrevious = 562;
constexpr int32_t kWholeWords = 2, kPulse = 1;
// The first row that a list or a table shows, from 1 (and, with a row, the row to show first).
constexpr int32_t kFirstShownRow = 35;
// The caller reaches a container's children itself: the container searches only its own texts.
constexpr int32_t kNotChildren = 0x10;
constexpr COLORREF kOthers = RGB(220, 0, 0), kCurrent = RGB(0, 150, 0);

int CountNear(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 50);
}

// The box of the pixels near the colour, in screen coordinates; empty when none.
RECT Box(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  RECT box = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (int y = 0; y < capture.Height(); ++y)
    for (int x = 0; x < capture.Width(); ++x)
      if (capture.Count(RECT{x, y, x + 1, y + 1}, colour, 50)) {
        box.left = std::min<LONG>(box.left, x + rect.left);
        box.top = std::min<LONG>(box.top, y + rect.top);
        box.right = std::max<LONG>(box.right, x + rect.left + 1);
        box.bottom = std::max<LONG>(box.bottom, y + rect.top + 1);
      }
  return box.left == LONG_MAX ? RECT{} : box;
}

class WindowSearch : public RunningCodeTest {
 protected:
  Argument Designation(void* object) { return Argument::Object(object, arg::kObjectDesignation); }
  OpenWindow& OpenSteps();
};

Window RowsWindow() {
  // The second row has no text; the last row's "order" stands once as a whole word among three.
  Control orders = ListBox(L"Orders").At(10, 10, 150, 80);
  orders.Own<ListPart>().Rows(L"first order\r\n\r\nnothing here\r\nreorder orders order");
  Control pick = ComboBox(L"Pick").At(170, 10, 150, 24);
  pick.Own<ComboPart>().Rows(L"an order\r\nnothing").Editable(false);
  Control typed = ComboBox(L"Typed").Caption(L"order form").At(170, 50, 150, 24);
  typed.Own<ComboPart>().Rows(L"an order\r\nnothing").Editable(true);
  Control area = Container(L"Area").At(10, 100, 200, 60);
  area.Own<ContainerPart>().Add(Label(L"Inside").Caption(L"one order").At(4, 4, 150, 24));
  Control grid = Table(L"Grid").At(170, 90, 160, 80);
  grid.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 50).Column(L"Item", Edit(L"cellItem"), 100);
  Control people = Looper(L"People").At(10, 170, 320, 100);
  people.Own<LooperPart>().LineHeight(30).Add(Label(L"Name").At(4, 4, 100, 20)).Add(Edit(L"Town").At(110, 4, 100, 22));
  return std::move(Window(L"Rows")
                       .Size(340, 280)
                       .Add(std::move(people))
                       .Add(std::move(orders))
                       .Add(std::move(pick))
                       .Add(std::move(typed))
                       .Add(std::move(area))
                       .Add(std::move(grid)));
}

// Rows added to a table through its interface, each a text of tab-separated cells.
void AddTableRows(void* object, std::initializer_list<const wchar_t*> rows) {
  auto* root = static_cast<IObjetRacine*>(object);
  void* raw = root ? root->pclGetInterface() : nullptr;
  auto* table = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
  ASSERT_NE(table, nullptr);
  for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  table->nLibere();
}

// ... and to a looper, each a text of tab-separated values of its attributes.
void AddLooperRows(void* object, std::initializer_list<const wchar_t*> rows) {
  auto* root = static_cast<IObjetRacine*>(object);
  void* raw = root ? root->pclGetInterface() : nullptr;
  auto* looper = raw ? static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
  ASSERT_NE(looper, nullptr);
  for (const wchar_t* row : rows) looper->nAjouteLigne(row);
  looper->nLibere();
}

// A list and a table, each with one "order" in its last row, out of view.
OpenWindow& WindowSearch::OpenSteps() {
  std::wstring rows;
  for (int r = 0; r < 30; ++r) rows += L"row " + std::to_wstring(r) + L"\r\n";
  rows += L"the order at the end";
  Control orders = ListBox(L"Orders").At(10, 10, 150, 80);
  orders.Own<ListPart>().Rows(rows);
  Control grid = Table(L"Grid").At(170, 10, 160, 80);
  grid.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 50).Column(L"Item", Edit(L"cellItem"), 100);
  OpenWindow& window = Open(Window(L"Steps").Size(340, 120).Add(std::move(orders)).Add(std::move(grid)));
  std::vector<std::wstring> cells;
  for (int r = 0; r < 30; ++r) cells.push_back(std::to_wstring(r) + L"\tdesk");
  cells.push_back(L"30\tan order");
  for (const std::wstring& cell : cells) AddTableRows(window[L"Grid"].Object(), {cell.c_str()});
  return window;
}

// A table whose columns are wider than it is.
Window WideWindow() {
  Control grid = Table(L"Grid").At(10, 10, 160, 100);
  grid.Own<TablePart>()
      .Column(L"Code", Edit(L"cellCode"), 60)
      .Column(L"Item", Edit(L"cellItem"), 120)
      .Column(L"Note", Edit(L"cellNote"), 120);
  return std::move(Window(L"Wide").Size(200, 140).Add(std::move(grid)));
}

// The first list, combo and container of the process fill caches of the system's that stay.
class WarmUp : public WindowSearch {};
TEST_F(WarmUp, AFirstListComboAndContainer) {
  EXPECT_NE(Open(RowsWindow())[L"Pick"].Hwnd(), nullptr);
  // ... and the first table with more rows than it shows.
  EXPECT_NE(OpenSteps()[L"Grid"].Hwnd(), nullptr);
  // ... and the first one that scrolls across.
  OpenWindow& wide = Open(WideWindow());
  AddTableRows(wide[L"Grid"].Object(), {L"1\tdesk\tan order"});
  functions->Call(kSearch, {Designation(wide.Self().Object()), Argument::Text(L"order")});
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

constexpr wchar_t kText[] =
    L"The order ships once the order is paid; a second order waits until the first order has left the warehouse.";

TEST_F(WindowSearch, FoundWordsOfAWrappedRightAlignedLabelAreHighlightedAndSteppedThrough) {
  OpenWindow& window = Open(Window(L"Search")
                                .Size(300, 160)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"Notes")
                                         .Caption(kText)
                                         .Multiline()
                                         .Align(Align::kEnd)
                                         .TextColour(Rgb(0, 0, 0))
                                         .Background(Rgb(255, 255, 255))
                                         .At(10, 10, 200, 120)));
  const RECT label = window[L"Notes"].ScreenRect();
  const auto found = functions->Call(
      kSearch, {Designation(window.Self().Object()), Argument::Text(L"order"), Argument::Integer(kWholeWords),
                Argument::Integer(int32_t(kCurrent)), Argument::Integer(int32_t(kOthers))});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CountNear(label, kOthers) > 0 && CountNear(label, kCurrent) > 0; }))
      << "the occurrences show in their colour, the first one in the current colour";
  // The text wraps onto several lines, and every line ends at the label's right edge.
  const RECT others = Box(label, kOthers);
  EXPECT_GT(others.bottom - others.top, 30) << "occurrences on several lines";
  const RECT first = Box(label, kCurrent);
  // The next one becomes current: the current colour moves down or right.
  functions->Call(kNext, {Designation(window.Self().Object())});
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const RECT now = Box(label, kCurrent);
    return !IsRectEmpty(&now) && (now.top != first.top || now.left != first.left);
  }));
  // Back to the first one, then before it: the last one.
  functions->Call(kPrevious, {Designation(window.Self().Object())});
  functions->Call(kPrevious, {Designation(window.Self().Object())});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Box(label, kCurrent).top > first.top; })) << "the last one";
}

TEST_F(WindowSearch, SteppingWithoutASearchIsAnErrorAndHighlightingEverywhereCounts) {
  OpenWindow& window = Open(Window(L"Plain").Size(300, 100).Add(Label(L"Line").Caption(L"a b a").At(10, 10, 200, 30)));
  const auto step = functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_TRUE(step.Failed());
  EXPECT_EQ(step.error.number, 10478u);
  const auto marked = functions->Call(kHighlight, {Designation(window.Self().Object()), Argument::Text(L"a")});
  EXPECT_EQ(marked.integer, 2);
  // Nothing found: no occurrence, no error, and stepping through the empty result selects nothing.
  const auto none = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"zzz")});
  EXPECT_EQ(none.integer, 0);
  EXPECT_FALSE(functions->Call(kNext, {Designation(window.Self().Object())}).Failed());
}

// An edit's text is searched after its caption: the occurrence shown is selected in the edit, and kept as the
// selection the edit shows without the focus. A password's text is never searched.
TEST_F(WindowSearch, TheOccurrenceShownInAnEditIsSelectedAndAPasswordIsNotSearched) {
  Control password = Edit(L"Secret").At(10, 50, 200, 24);
  password.Own<EditPart>().Password();
  OpenWindow& window = Open(Window(L"Edits")
                                .Size(300, 120)
                                .Add(Edit(L"Notes").At(10, 10, 200, 24))
                                .Add(std::move(password))
                                .Add(Button(L"OK").At(220, 10, 60, 24)));
  SetWindowTextW(window[L"Notes"].Hwnd(), L"an order and an order");
  SetWindowTextW(window[L"Secret"].Hwnd(), L"order");
  const auto selection = [&] {
    DWORD start = 0, end = 0;
    SendMessageW(window[L"Notes"].Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(int(start), int(end));
  };
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 2);
  EXPECT_EQ(selection(), std::make_pair(3, 8));
  functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_EQ(selection(), std::make_pair(16, 21));
  // Wrapping round to the first one.
  functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_EQ(selection(), std::make_pair(3, 8));
  // Once the text changes, its occurrences are gone: a new search finds the new text's.
  SetWindowTextW(window[L"Notes"].Hwnd(), L"order");
  const auto again = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  EXPECT_EQ(again.integer, 1);
}

// A list searches its rows' texts after its caption, a table its rows' cells, and a combo without typing its shown
// value and its drop-down's rows. A container adds its children's matches, unless told not to; the window, which
// asks every control itself, counts a nested control's matches once.
TEST_F(WindowSearch, RowsCellsAComboShownValueAndAContainersChildrenAreSearched) {
  OpenWindow& window = Open(RowsWindow());
  window[L"Pick"].Set(Property::kValue, 1);
  window[L"Typed"].Set(Property::kValue, L"order by order");
  AddTableRows(window[L"Grid"].Object(), {L"A1\torder desk", L"B2\tchair", L"C3\treorder or order"});
  AddLooperRows(window[L"People"].Object(), {L"an order\tParis", L"nobody\tOrderville"});
  const auto highlight = [&](const wchar_t* control, const wchar_t* text, int32_t options) {
    void* designated = control ? window[control].Object() : window.Self().Object();
    return functions->Call(kHighlight, {Designation(designated), Argument::Text(text), Argument::Integer(options)})
        .integer;
  };
  struct Case {
    const wchar_t* control;  // null: the window
    const wchar_t* text;
    int32_t options;
    int32_t count;
  };
  const Case cases[] = {
      {L"Orders", L"order", 0, 1 + 3},
      {L"Orders", L"order", kWholeWords, 1 + 1},
      {L"Orders", L"here", 0, 1},
      // Nothing found, and the search pulses: the count stays 0.
      {L"Orders", L"zzz", kPulse, 0},
      // The cells, not their row's record: "order" twice in the last row ("reorder" holds one, not as a whole
      // word), once in the first.
      {L"Grid", L"order", 0, 1 + 2},
      {L"Grid", L"order", kWholeWords, 1 + 1},
      {L"Grid", L"C3", 0, 1},
      // The shown value "an order", then the drop-down's row of the same text.
      {L"Pick", L"order", 0, 2},
      {L"Pick", L"nothing", 0, 1},  // a row that is not shown
      // A combo with typing: its caption, its edit part's text, and its row.
      {L"Typed", L"order", 0, 1 + 2 + 1},
      {L"Area", L"order", 0, 1},
      {L"Area", L"order", kNotChildren, 0},
      // Until a looper's rows have a search of their own, they are read as the table's rows of cells, not as
      // texts, and its attributes are columns that no search reaches: nothing is found in them yet.
      {L"People", L"order", 0, 0},
      {nullptr, L"order", 0, 4 + 3 + 2 + 4 + 1},
      // An empty text finds nothing, in the rows and cells either.
      {nullptr, L"", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(highlight(c.control, c.text, c.options), c.count)
        << (c.control ? c.control : L"window") << " / " << c.text << " / " << c.options;
  // Every one is an occurrence to step to; the combo's caption counts once though its rows found some.
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  EXPECT_EQ(found.integer, 4 + 3 + 2 + 4 + 1);
  // Each one can be stepped to, the drop-downs' rows of the closed combos too, and round to the first again.
  for (int i = 0; i < found.integer; ++i)
    EXPECT_FALSE(functions->Call(kNext, {Designation(window.Self().Object())}).Failed());
  EXPECT_FALSE(functions->Call(kPrevious, {Designation(window.Self().Object())}).Failed());
}

// A container that a looper's row repeats (a row window's copy of a template container) is passed over by the
// search, with the children that it holds: its copy of the label gives nothing, where a plain container with the
// same label gives the label's occurrence.
// Adds each label window (class "Static") to the list of windows given as the data.
BOOL CALLBACK CollectLabel(HWND window, LPARAM found) {
  wchar_t kind[32] = {};
  GetClassNameW(window, kind, 32);
  if (std::wstring(kind) == L"Static") reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

TEST_F(WindowSearch, AContainerRepeatedByALoopersRowGivesNothingThoughItsChildHoldsTheText) {
  Control area = Container(L"Area").At(10, 10, 200, 40);
  area.Own<ContainerPart>().Add(Label(L"Inside").Caption(L"one order").At(4, 4, 150, 24));
  Control box = Container(L"Box").At(4, 2, 200, 30);
  box.Own<ContainerPart>().Add(Label(L"Held").Caption(L"one order").At(4, 4, 150, 24));
  Control people = Looper(L"People").At(10, 60, 320, 120);
  people.Own<LooperPart>().LineHeight(36).Add(std::move(box));
  OpenWindow& window = Open(Window(L"Repeated").Size(340, 200).Add(std::move(area)).Add(std::move(people)));
  AddLooperRows(window[L"People"].Object(), {L"", L""});
  // Each row gets a window of its own, holding its copies of the template's controls.
  auto* root = static_cast<IObjetRacine*>(window[L"People"].Object());
  auto* looper = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(root->pclGetInterface()));
  ASSERT_NE(looper, nullptr);
  looper->SetOptionN(1);
  looper->nLibere();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const auto highlight = [&](void* designated) {
    return functions->Call(kHighlight, {Designation(designated), Argument::Text(L"order")}).integer;
  };
  EXPECT_EQ(highlight(window[L"Area"].Object()), 1) << "a plain container gives its child's occurrence";
  // The containers that hold a label's window: the template's, and each row's copy.
  std::vector<HWND> labels;
  EnumChildWindows(window[L"People"].Hwnd(), &CollectLabel, reinterpret_cast<LPARAM>(&labels));
  void* const templateBox = window.Member(L"Box").Object();
  int copies = 0;
  for (const HWND label : labels) {
    void* face = Face(GetParent(label));
    ASSERT_NE(face, nullptr);
    CObjet* container = ReferenceOf(face)->pclGetObjet();
    if (container == templateBox) continue;
    ++copies;
    EXPECT_EQ(highlight(container), 0) << "a row's copy of the container";
  }
  EXPECT_GE(copies, 2) << "a copy for each row";
  // The window passes over the controls inside the copies as it passes over the copies: it finds the plain
  // container's label and the template's, and none of the rows'.
  EXPECT_EQ(highlight(templateBox), 1) << "the template container is no copy";
  EXPECT_EQ(highlight(window.Self().Object()), 2) << "the window counts no row's copy of the label";
}

// Stepping through the occurrences reaches a list's rows and a table's cells: each scrolls to the row that holds
// the one shown.
TEST_F(WindowSearch, NextAndPreviousScrollAListAndATableToTheirOccurrences) {
  OpenWindow& window = OpenSteps();
  const auto reference = [&](const wchar_t* control) {
    return Argument::Object(ReferenceOf(Face(window[control].Hwnd())), arg::kControlReference);
  };
  const auto firstShown = [&](const wchar_t* control) {
    return functions->Call(kFirstShownRow, {reference(control)}).integer;
  };
  ASSERT_EQ(firstShown(L"Orders"), 1);
  ASSERT_EQ(firstShown(L"Grid"), 1);
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 2);
  // The first occurrence is shown: the list's last row.
  EXPECT_GT(firstShown(L"Orders"), 20);
  EXPECT_EQ(firstShown(L"Grid"), 1);
  functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_GT(firstShown(L"Grid"), 20) << "the table's last row";
  // Back to the list's row, once it was scrolled away.
  functions->Call(kFirstShownRow, {reference(L"Orders"), Argument::Integer(1)});
  ASSERT_EQ(firstShown(L"Orders"), 1);
  functions->Call(kPrevious, {Designation(window.Self().Object())});
  EXPECT_GT(firstShown(L"Orders"), 20);
  // Before the first one comes the last one: the table's, scrolled back into view.
  functions->Call(kFirstShownRow, {reference(L"Grid"), Argument::Integer(1)});
  ASSERT_EQ(firstShown(L"Grid"), 1);
  EXPECT_FALSE(functions->Call(kPrevious, {Designation(window.Self().Object())}).Failed());
  EXPECT_GT(firstShown(L"Grid"), 20) << "Previous below the first one wraps to the last";
  // After the last one comes the first one: the list's.
  functions->Call(kFirstShownRow, {reference(L"Orders"), Argument::Integer(1)});
  ASSERT_EQ(firstShown(L"Orders"), 1);
  EXPECT_FALSE(functions->Call(kNext, {Designation(window.Self().Object())}).Failed());
  EXPECT_GT(firstShown(L"Orders"), 20) << "Next past the last one wraps to the first";
}

// An occurrence in a list that lies out of its container's view brings the list into view first: the container
// scrolls to it.
TEST_F(WindowSearch, AnOccurrenceInAListOutOfItsContainersViewScrollsTheContainerToIt) {
  // A container 100 high over an area of 600: the list stands at 400 to 460.
  Control deep = ListBox(L"Deep").At(4, 400, 150, 60);
  deep.Own<ListPart>().Rows(L"nothing\r\nthe order");
  Control area = Container(L"Area").At(10, 10, 200, 100);
  area.Own<ContainerPart>().VirtualSize(-1, 600).Add(Label(L"Top").Caption(L"top").At(4, 4, 100, 20)).Add(deep);
  OpenWindow& window = Open(Window(L"Scrolled").Size(260, 140).Add(std::move(area)));
  const HWND view = window[L"Area"].Hwnd();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(GetScrollPos(view, SB_VERT), 0);
  // Counting the occurrences only marks them: nothing scrolls.
  EXPECT_EQ(functions->Call(kHighlight, {Designation(window.Self().Object()), Argument::Text(L"order")}).integer, 1);
  EXPECT_EQ(GetScrollPos(view, SB_VERT), 0) << "a count brings nothing into view";
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 1);
  // The list lies whole in the view.
  const int position = GetScrollPos(view, SB_VERT);
  EXPECT_GE(position, 460 - 100);
  EXPECT_LE(position, 400);
}

// An occurrence in a list below a window's client area scrolls the window down to the list.
TEST_F(WindowSearch, AnOccurrenceInAListBelowTheWindowsClientAreaScrollsTheWindowToIt) {
  Control low = ListBox(L"Low").At(10, 220, 150, 60);
  low.Own<ListPart>().Rows(L"nothing\r\nthe order");
  OpenWindow& window = Open(Window(L"Tall")
                                .Size(300, 300)
                                .Resizable(true)
                                .ScrollBars(true)
                                .Add(Edit(L"First").At(10, 10, 100, 22))
                                .Add(std::move(low)));
  const HWND hwnd = window.Hwnd();
  // A client area of 150 over a content of 300, the focus on the edit at the top; the bars that show take part of the
  // outer size, so settle twice.
  for (int pass = 0; pass < 2; ++pass) {
    RECT outer{}, client{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    SetWindowPos(hwnd, nullptr, 0, 0, (outer.right - outer.left) + 300 - client.right,
                 (outer.bottom - outer.top) + 150 - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ox::test::PumpPending();
  }
  RECT client{};
  GetClientRect(hwnd, &client);
  ASSERT_EQ(client.bottom, 150);
  ASSERT_EQ(GetScrollPos(hwnd, SB_VERT), 0);
  const auto inClient = [&] {
    RECT rc{};
    GetWindowRect(window[L"Low"].Hwnd(), &rc);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  };
  ASSERT_GE(inClient().top, client.bottom) << "the list starts below the client area";
  EXPECT_EQ(functions->Call(kHighlight, {Designation(window.Self().Object()), Argument::Text(L"order")}).integer, 1);
  EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0) << "a count brings nothing into view";
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 1);
  ox::test::PumpPending();
  EXPECT_GT(GetScrollPos(hwnd, SB_VERT), 0);
  const RECT list = inClient();
  EXPECT_GE(list.top, 0);
  EXPECT_LE(list.bottom, client.bottom) << "the list lies whole in the client area";
}

// A table searches its shown cells, not the controls that edit its columns: such a control holds only the text of
// the cell it edits, which the rows count. A hidden column's cells are not searched.
TEST_F(WindowSearch, ATableSearchesItsShownCellsNotTheControlsOfItsColumns) {
  Control grid = Table(L"Grid").At(10, 10, 160, 80);
  grid.Own<TablePart>()
      .Column(L"Code", Edit(L"cellCode"), 50)
      .Column(L"Item", Edit(L"cellItem").Caption(L"order"), 90)
      .Column(L"Note", Edit(L"cellNote").Caption(L"order"), 60)
      .columns.back()
      .visible = 0;
  OpenWindow& window = Open(Window(L"Columns").Size(200, 120).Add(std::move(grid)));
  std::vector<std::wstring> cells;
  for (int r = 0; r < 30; ++r) cells.push_back(std::to_wstring(r) + L"\tdesk\tno order");
  cells.push_back(L"30\tan order\tno order");
  for (const std::wstring& cell : cells) AddTableRows(window[L"Grid"].Object(), {cell.c_str()});
  const auto reference = Argument::Object(ReferenceOf(Face(window[L"Grid"].Hwnd())), arg::kControlReference);
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 1) << "only the shown cell of row 30";
  ox::test::PumpPending();
  EXPECT_GT(functions->Call(kFirstShownRow, {reference}).integer, 20) << "the row's occurrence comes into view";
}

// A cell's occurrence in a column out of the table's view scrolls the table across to the column.
TEST_F(WindowSearch, ACellsOccurrenceScrollsTheTableAcrossToItsColumn) {
  OpenWindow& window = Open(WideWindow());
  AddTableRows(window[L"Grid"].Object(), {L"1\tdesk\tnone", L"2\tchair\tan order"});
  const HWND table = window[L"Grid"].Hwnd();
  ASSERT_EQ(GetScrollPos(table, SB_HORZ), 0);
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 1);
  EXPECT_GT(GetScrollPos(table, SB_HORZ), 60) << "the last column comes into view";
}

}  // namespace
}  // namespace ox::authoring
