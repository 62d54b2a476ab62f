// A looper on a window that the library opens by name, through the real DLLs: ten rows of a label, an edit and a
// check box, drawn with their own values; rows chosen with the real mouse, typed into with the real keys, stepped
// through with the arrows and Tab, and scrolled.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/container_element_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/looper_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/root_object.h>

#include <commctrl.h>
#include <shlobj.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/looper.h"
#include "controls/options.h"
#include "data/data_engine.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/library_error.h"
#include "looper_face.h"
#include "support/bmp_file.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"

namespace ox::authoring {
namespace {

namespace data = ox::host::data;
using ox::test::Screen;

// The looper's child windows, and what they show.
std::vector<HWND> DirectChildren(HWND parent) {
  std::vector<HWND> children;
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) children.push_back(h);
  std::sort(children.begin(), children.end());
  return children;
}
BOOL CALLBACK CountWindow(HWND, LPARAM p) {
  ++*reinterpret_cast<int*>(p);
  return TRUE;
}
int Descendants(HWND parent) {
  int count = 0;
  EnumChildWindows(parent, &CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}
// The child of the looper whose top is at y in its client area, null when none.
HWND ChildAt(HWND parent, int y) {
  for (HWND h : DirectChildren(parent)) {
    RECT r{};
    GetWindowRect(h, &r);
    POINT top{r.left, r.top};
    ScreenToClient(parent, &top);
    if (top.y == y && top.x == 0) return h;
  }
  return nullptr;
}
BOOL CALLBACK AppendWindowText(HWND h, LPARAM p) {
  wchar_t text[64] = {};
  GetWindowTextW(h, text, 64);
  *reinterpret_cast<std::wstring*>(p) += std::wstring(text) + L"|";
  return TRUE;
}
std::wstring TextsUnder(HWND parent) {
  std::wstring texts;
  EnumChildWindows(parent, &AppendWindowText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// The edit among the copies in a row's band window: its rectangle in that window and the height of its font; a
// rectangle at -1 when the window holds none.
struct EditCopy {
  RECT rect{-1, -1, -1, -1};
  int font = 0;
};
EditCopy EditCopyIn(HWND band) {
  EditCopy copy;
  for (HWND h = band ? GetWindow(band, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT)) {
    wchar_t kind[64] = {};
    GetClassNameW(h, kind, 64);
    if (!wcsstr(_wcsupr(kind), L"EDIT")) continue;
    GetWindowRect(h, &copy.rect);
    MapWindowPoints(nullptr, band, reinterpret_cast<POINT*>(&copy.rect), 2);
    LOGFONTW font{};
    if (auto f = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)); f && GetObjectW(f, sizeof font, &font))
      copy.font = std::abs(font.lfHeight);
    break;
  }
  return copy;
}
// The edit among the copies in a row's band window, null when it holds none; and a window's text.
HWND EditIn(HWND band) {
  for (HWND h = band ? GetWindow(band, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT)) {
    wchar_t kind[64] = {};
    GetClassNameW(h, kind, 64);
    if (wcsstr(_wcsupr(kind), L"EDIT")) return h;
  }
  return nullptr;
}
std::wstring TextOf(HWND h) {
  wchar_t text[128] = {};
  if (h) GetWindowTextW(h, text, 128);
  return text;
}
void ExpectTwice(const EditCopy& zoomed, const EditCopy& at100, const char* what) {
  EXPECT_NEAR(zoomed.rect.left, 2 * at100.rect.left, 2) << what;
  EXPECT_NEAR(zoomed.rect.top, 2 * at100.rect.top, 2) << what;
  EXPECT_NEAR(zoomed.rect.right - zoomed.rect.left, 2 * (at100.rect.right - at100.rect.left), 2) << what;
  EXPECT_NEAR(zoomed.rect.bottom - zoomed.rect.top, 2 * (at100.rect.bottom - at100.rect.top), 2) << what;
  EXPECT_NEAR(zoomed.font, 2 * at100.font, 1) << what;
}
void ExpectSame(const EditCopy& a, const EditCopy& b, const char* what) {
  EXPECT_TRUE(EqualRect(&a.rect, &b.rect))
      << what << ": " << a.rect.left << "," << a.rect.top << " " << a.rect.right << "," << a.rect.bottom << " against "
      << b.rect.left << "," << b.rect.top << " " << b.rect.right << "," << b.rect.bottom;
  EXPECT_EQ(a.font, b.font) << what;
}

std::vector<std::wstring> CustomersShown(HWND looper);
class LooperOnAWindow : public AuthoredWindowTest {
 protected:
  static constexpr int kLine96 = 36;
  static constexpr int kRows = 10;
  static constexpr int kHeader96 = 24;
  static constexpr COLORREF kHeaderColour = RGB(200, 230, 255);
  static constexpr int kFooter96 = 20;
  static constexpr COLORREF kFooterColour = RGB(230, 120, 40);

  void TearDown() override {
    if (face) face->nLibere();
    face = nullptr;
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
    data::ResetDatabase();
  }
  // Opens the window: a button, the looper "People" of ten rows (a name, a town, a member flag on even rows), and a
  // button after it.
  // With `grouped`, the rows are named A, A, B, B, C... and a break on the name shows a header zone (a label on a
  // tinted band kHeader96 high) above the first row of each group. With `rowLines`, the style's lines separate the
  // rows.
  void OpenPeople(int perLine = 1, bool resizable = false, uint16_t townAnchoring = 0, bool grouped = false,
                  bool rowLines = false) {
    Control design = Looper(L"People").At(16, 48, 360, 240);
    design.Common().anchoring = loopersAnchoring;
    auto& part = design.Own<LooperPart>();
    if (grouped) {
      TableBreak group;
      group.column = 0;
      group.footerShown = footerBackground ? 1 : 0;
      if (footerBackground) {
        group.footer.name = L"GroupFooter";
        group.footer.height = kFooter96;
        group.footer.background = *footerBackground;
        if (zoneCaptions)
          group.footer.controls.push_back(
              Label(L"GroupTotal").Caption(L"WWW").At(200, 1, 80, 14).TextColour(kZoneCaptionColour));
      }
      group.header.name = L"GroupHeader";
      group.header.height = kHeader96;
      group.header.background = kHeaderColour;
      group.header.pinned = pinnedHeader;
      Control title = Label(L"GroupTitle").Caption(L"Group").At(24, 2, 120, 20);
      title.Common().anchoring = titleAnchoring;
      group.header.controls.push_back(std::move(title));
      if (headerEdit) group.header.controls.push_back(Edit(L"GroupNote").At(headerEditLeft, 1, 120, 22));
      part.breaks.push_back(std::move(group));
      if (memberBreak) {
        TableBreak inner;
        inner.column = 2;
        inner.footerShown = 0;
        inner.header.name = L"MemberHeader";
        inner.header.height = kHeader96;
        inner.header.background = kMemberHeaderColour;
        inner.header.pinned = pinnedHeader;
        inner.header.controls.push_back(Label(L"MemberTitle").Caption(L"Members").At(40, 2, 120, 20));
        if (zoneCaptions)
          inner.header.controls.push_back(
              Label(L"MemberCaption").Caption(L"WWW").At(200, 2, 80, 16).TextColour(kZoneCaptionColour));
        part.breaks.push_back(std::move(inner));
      }
    }
    part.LineHeight(kLine96);
    part.transposed = across ? 1 : 0;
    part.pixelScrolling = rowPixels ? 1 : 0;
    part.repetitionWidth = repetitionWidth;
    part.fixedWidthMode = fixedWidth ? 1 : 0;
    if (perLineDesigned) part.ListPart::columns = perLine;
    part.tableStyle.layout[0] = rowLines ? 1 : 0;  // a line between the rows, or none
    part.tableStyle.layout[2] = rowLines ? 1 : 0;  // a line between the rows of a line, or none
    // The style's selection and hover frames: pictures of one colour stretched over the row.
    const auto pictureFrame = [](FrameRecord& frame, const std::wstring& picture) {
      frame.kind = static_cast<int32_t>(FrameKind::kImage);
      frame.image = picture;
      frame.imageCells = 4;
    };
    if (!selectionPicture.empty() || !hoverPicture.empty()) part.tableStyle.version = TableElementRecord::kVersion;
    if (!selectionPicture.empty()) pictureFrame(part.tableStyle.frame2, selectionPicture);
    if (!hoverPicture.empty()) pictureFrame(part.tableStyle.frame3, hoverPicture);
    part.acrossResize = resizable ? 1 : 0;
    part.forcedPixelScrolling = dragScrolling ? 1 : 0;
    if (directInput) part.selectionMode = 5;
    if (severalSelected) {
      part.selectionMode = 4;
      part.MultiSelection();
    }
    if (editMode) part.editMode = 1;
    Control member = CheckBox(L"Member").At(264, 6, 88, 24);
    member.Own<OptionsPart>().Options({L"Member"});
    Control town = Edit(L"Town").At(136, 6, 120, 24);
    town.Common().anchoring = townAnchoring;
    if (townMandatory) town.Own<EditPart>().mandatory = 1;
    part.Add(Label(L"Name").At(8, 8,
                               withNote    ? 80
                               : withSizes ? 40
                                           : 120,
                               20))
        .Add(std::move(town))
        .Add(std::move(member));
    if (withSizes) {
      Control sizes = RadioButton(L"Sizes").At(50, 6, 84, 24);
      sizes.Own<OptionsPart>().Options({L"S", L"L"}).Columns(2);
      part.Add(std::move(sizes));
    }
    if (withToggle) part.Add(Button(L"Starred").Caption(L"*").Toggle().At(96, 6, 32, 24));
    if (withNote) {
      Control note = Button(L"Note").Caption(L"-").TextColour(kNoteColour).At(92, 6, 40, 24);
      noteIdentifier = note.Identifier();
      part.Add(std::move(note));
    }
    Window loopers(L"Loopers");
    loopers.Size(400, 340)
        .Add(Button(L"Before").Caption(L"Before").At(16, 8, 96, 28))
        .Add(std::move(design))
        .Add(Button(L"After").Caption(L"After").At(16, 296, 96, 28));
    if (withMenu) loopers.PopupMenu(L"MnuRows", {Option(L"OptOpen", L"&Open", kOpenCommand)});
    window = &Open(std::move(loopers));
    TakePeople();
    ASSERT_NE(face, nullptr);
    ControlHandle people = (*window)[L"People"];
    if (perLine > 1 && !perLineDesigned) people.Set(Property::kColumnCount, perLine);
    for (int r = 0; r < kRows; ++r) {
      std::wstring name = grouped ? std::wstring(1, static_cast<wchar_t>(L'A' + r / 2)) : L"Name" + std::to_wstring(r);
      if (grouped && r < static_cast<int>(names.size())) name = names[static_cast<size_t>(r)];
      const int member = memberBreak ? (r == 0 ? 1 : 0) : (r % 2 == 0 ? 1 : 0);
      std::wstring row = name + L"\tTown" + std::to_wstring(r) + L"\t" + std::to_wstring(member);
      if (withSizes) row += L"\t" + std::to_wstring(kSizes[r % 3]);
      face->nAjouteLigne(row.c_str());
    }
    ASSERT_EQ(Count(), kRows);
    ox::test::PumpFor(std::chrono::milliseconds(80));
  }
  // The open window's looper "People": its window and its interface object (null when it has none).
  void TakePeople() {
    ControlHandle people = (*window)[L"People"];
    ASSERT_TRUE(people.Exists());
    hwnd = people.Hwnd();
    face = LooperFace(people);
  }
  // A looper bound to the host's engine over kOrders orders: a label and an edit a row, bound to the items ID and
  // CUSTOMER; laid out across with `across` and the repetition's width as described.
  static constexpr int kOrders = 12345;
  void OpenOrders(int orders = kOrders, ListContent content = ListContent::kBound) {
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", orders, 7));
    records = data::RecordNumbers(L"ORDERS");
    ASSERT_EQ(records.size(), static_cast<size_t>(orders));
    Control design = Looper(L"People").At(16, 48, 360, 240);
    auto& part = design.Own<LooperPart>();
    part.Content(content);
    part.source = L"ORDERS";
    part.LineHeight(kLine96);
    if (across) {
      part.transposed = 1;
      part.repetitionWidth = repetitionWidth;
      part.fixedWidthMode = fixedWidth ? 1 : 0;
    }
    part.Add(Label(L"Id").At(8, 8, 120, 20).DataLink(L"ORDERS.ID"))
        .Add(Edit(L"Customer").At(136, 6, 120, 24).DataLink(L"ORDERS.CUSTOMER"));
    window = &Open(Window(L"Orders")
                       .Size(400, 340)
                       .Add(Button(L"Before").Caption(L"Before").At(16, 8, 96, 28))
                       .Add(std::move(design)));
    TakePeople();
    ASSERT_NE(face, nullptr);
    // The loading's timer stopped at once, where a busy machine would leave it for a while.
    constexpr UINT_PTR kLoadingTimer = 7899;
    if (holdLoading) loadingHeld = KillTimer(hwnd, kLoadingTimer) != FALSE;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
  }
  // The row typed into left for the first row: the source holds one record more, with the customer typed.
  void LeavesForTheFirstRowWithANewRecord(int records, const wchar_t* customer) {
    ClickAt(LabelOf(0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
    const std::vector<int64_t> after = data::RecordNumbers(L"ORDERS");
    ASSERT_EQ(after.size(), size_t(records + 1)) << "the row typed is a record";
    EXPECT_EQ(data::ReadItem(L"ORDERS", after.back(), L"CUSTOMER"), customer);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Count() == records + 1; })) << Count();
  }
  // Tab until the focus leaves the looper: from a row being added, Tab goes on onto the input row below it first.
  size_t RowWindowCount() {
    size_t n = 0;
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
      if (r.left == 0 && IsWindowVisible(h)) ++n;
    }
    return n;
  }
  void TabOutOfTheLooper() {
    const auto outside = [&] { return GetFocus() && GetFocus() != hwnd && !IsChild(hwnd, GetFocus()); };
    for (int i = 0; i < 3 && !outside(); ++i) Key(VK_TAB);
    ASSERT_TRUE(ox::test::PumpUntil(outside)) << "Tab leaves the looper";
  }
  // Tab out of a bound looper's input row typed into: what was typed there is a new record. Tabbing through the
  // input row untouched afterwards adds nothing.
  void TabsOutOfTheInputRowTypedInto(bool perRow) {
    constexpr int kFew = 3;
    OpenOrders(kFew);
    if (perRow) ShowWindowsPerRow();
    face->SetLigneSaisie(OXTRUE);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const auto inputEdit = [&] {
      // Without windows per row, the live edit comes over the input row once it is clicked.
      if (!perRow) return window->Member(L"Customer").Hwnd();
      HWND lowest = nullptr;
      LONG top = -1;
      for (HWND h : DirectChildren(hwnd)) {
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
        if (r.left == 0 && IsWindowVisible(h) && r.top > top) top = r.top, lowest = h;
      }
      return lowest ? EditIn(lowest) : nullptr;
    };
    const auto typeIntoTheInputRow = [&](const wchar_t* text) {
      if (perRow) {
        // Every row's window, and the input row's below them.
        ASSERT_TRUE(ox::test::PumpUntil([&] {
          return inputEdit() && TextOf(inputEdit()).empty() && RowWindowCount() == size_t(Count() + 1);
        })) << RowWindowCount()
            << " " << testing::PrintToString(CustomersShown(hwnd));
        ClickOn(inputEdit());
      } else {
        ClickAt(EditOf(Count()));
      }
      const int input = Count();
      ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == input && GetFocus() == inputEdit(); }))
          << "the input row " << input << " takes the click, at " << Current();
      if (*text) keyboard.Type(text);
      const HWND edit = GetFocus();
      ASSERT_TRUE(ox::test::PumpUntil([&] { return TextOf(edit) == text; })) << TextOf(edit);
    };
    typeIntoTheInputRow(L"Newco");
    if (HasFatalFailure()) return;
    EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew)) << "no record before the row is left";
    TabOutOfTheLooper();
    if (HasFatalFailure()) return;
    const std::vector<int64_t> after = data::RecordNumbers(L"ORDERS");
    ASSERT_EQ(after.size(), size_t(kFew + 1)) << "the row typed is a record";
    EXPECT_EQ(data::ReadItem(L"ORDERS", after.back(), L"CUSTOMER"), L"Newco");
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Count() == kFew + 1; })) << Count();
    // The input row is empty again below the new row, and tabbing through it untouched writes nothing.
    typeIntoTheInputRow(L"");
    if (HasFatalFailure()) return;
    TabOutOfTheLooper();
    if (HasFatalFailure()) return;
    EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew + 1)) << "an input row left untouched adds nothing";
    EXPECT_EQ(Count(), kFew + 1);
  }
  bool holdLoading = false;
  bool loadingHeld = false;
  std::wstring Customer() { return window->Member(L"Customer").Text(Property::kValue); }
  std::wstring CustomerOf(int row) { return data::ReadItem(L"ORDERS", records[static_cast<size_t>(row)], L"CUSTOMER"); }
  void ScrollsToItsLastRecordAndBackAndWrites() {
    OpenOrders();
    ClickAt(LabelOf(0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
    EXPECT_EQ(Customer(), CustomerOf(0));
    data::ResetCounts();
    Key(VK_END);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kOrders - 1; })) << Current();
    EXPECT_EQ(Customer(), CustomerOf(kOrders - 1));
    ox::test::SaveWindowSheet(hwnd, L"looper-bound-end");
    // The rows and the bar's thumb show what a fresh paint shows.
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the last rows and the thumb at the end";
    Key(VK_HOME);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
    EXPECT_EQ(Customer(), CustomerOf(0));
    EXPECT_LT(data::EngineCounts().reads, 200) << "the rows shown are read, not the file";
    EXPECT_EQ(Count(), kOrders);

    ClickAt(EditOf(1));
    ASSERT_TRUE(
        ox::test::PumpUntil([&] { return Current() == 1 && GetFocus() == window->Member(L"Customer").Hwnd(); }));
    keyboard.Press(VK_END);
    keyboard.Down(VK_SHIFT);
    Key(VK_HOME);
    keyboard.Up(VK_SHIFT);
    keyboard.Type(L"Zed");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Customer() == L"Zed"; })) << Customer();
    const std::wstring third = CustomerOf(3);
    ClickAt(LabelOf(3));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return CustomerOf(1) == L"Zed"; })) << CustomerOf(1);
    EXPECT_EQ(CustomerOf(3), third) << "the row chosen is only read";
    EXPECT_EQ(Customer(), third);
  }
  std::vector<int64_t> records;
  void ScrollsUnderBreaks(int perLine);
  void GoesToTheEndsWithThreeRowsALine(bool grouped);
  void FollowsNewRecordsUnderBreaks();
  void DragsARowsBottomEdgeUnderBreaks();
  void CollapsesGroupBByItsBox(int perLine, bool pinned, bool windowsPerRow);
  void TypesIntoTheInputRowsOwnWindow(bool grouped, bool byClick);
  void PressesGroupBsHeaderEditBesideTheBox(bool hiddenInGroupA);
  static constexpr int kBreakBoxMargin96 = 5;
  void ScrollsByLines(bool byKeys);
  void ScrollsRowsAcross(bool pixels);
  void FillsTheFooter(uint32_t background, COLORREF shown, const wchar_t* sheet);
  void RowSizesFollowTheFlow();
  // A grouped looper's own menu, with the window's after it: the table's exports, and its option that remembers the
  // breaks, which chosen shows the other state the next time (the choice outlives the window).
  void RemembersBreaksThroughItsMenu() {
    constexpr UINT kRememberBreaks = 32110;
    constexpr UINT kExportDocument = 31905;
    withMenu = true;
    TheHost().Library().UseHostTexts({{0x1005, L"Copy the row"},
                                      {0x0A4F, L"Copy all"},
                                      {0x1FF5, L"Remember the breaks"},
                                      {1950, L"To a document"},
                                      {4873, L"Open in the word processor"},
                                      {4682, L"To a document"},
                                      {4876, L"Open in the word processor"}});
    OpenPeople(1, false, 0, true);
    // The window's menu after the looper's own options.
    (*window)[L"People"].Set(Property::kPopupMenu, L"+MnuRows");
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(40));
    const POINT row1{Screen::Scaled(20), Screen::Scaled(kHeader96) + Pitch() + Screen::Scaled(18)};
    ox::test::MenuOnScreen::Choose(kRememberBreaks);
    mouse.Click(ToScreen(row1), ox::test::MouseButton::Right);
    ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed()) << "no menu showed";
    const ox::test::MenuOnScreen::Item* option = ox::test::MenuOnScreen::Find(kRememberBreaks);
    ASSERT_NE(option, nullptr);
    const bool before = option->checked;
    EXPECT_NE(ox::test::MenuOnScreen::Find(kExportDocument), nullptr) << "the rows' values export";
    ox::test::MenuOnScreen::Choose(0);
    mouse.Click(ToScreen(row1), ox::test::MouseButton::Right);
    ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed()) << "no menu showed the second time";
    option = ox::test::MenuOnScreen::Find(kRememberBreaks);
    ASSERT_NE(option, nullptr);
    EXPECT_NE(option->checked, before) << "chosen, the option shows the other state";
  }
  // With row 3's edit in the live row: an X typed at its end stays in row 3 while row 5 is visited.
  void TypesIntoRow3AndComesBack() {
    keyboard.Press(VK_END);
    keyboard.Type(L"X");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Town3X"; }));
    ClickAt(LabelOf(5));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
    EXPECT_EQ(Town(), L"Town5");
    ClickAt(LabelOf(3));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
    EXPECT_EQ(Town(), L"Town3X") << "the row kept what was typed";
  }
  int Pitch() const { return Screen::Scaled(kLine96); }
  // A new attribute of the looper that keeps a control's value (or another property) per row; its index.
  int32_t BindAttribute(const wchar_t* name, const wchar_t* control, int32_t property = 1) {
    const int32_t index = face->nGetNbAttributs();
    EXPECT_NE(face->pclAjouteAttribut(name), nullptr);
    face->LieAttribut(index, control, property);
    return index;
  }
  // An attribute's value in a row (from 0), written and read through its cell element.
  void SetCell(int32_t attribute, int row, const std::wstring& text) {
    host::HostValue value{text};
    WriteCell(attribute, row, value);
  }
  void SetCell(int32_t attribute, int row, int32_t number) {
    host::HostValue value{number};
    WriteCell(attribute, row, value);
  }
  void WriteCell(int32_t attribute, int row, host::HostValue& value) {
    auto* cells = static_cast<IReferenceChamp*>(face->pclGetInterfaceAttribut(attribute));
    CObjet* cell = cells ? cells->pclGetElementIndice(row + 1) : nullptr;
    ASSERT_NE(cell, nullptr);
    TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                     static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    cells->nLibere();
  }
  std::wstring CellOf(int32_t attribute, int row) {
    auto* cells = static_cast<IReferenceChamp*>(face->pclGetInterfaceAttribut(attribute));
    CObjet* cell = cells ? cells->pclGetElementIndice(row + 1) : nullptr;
    host::HostValue value;
    if (cell) {
      TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                       static_cast<CValeur*>(value.Raw()));
      reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    }
    if (cells) cells->nLibere();
    return value.Read().text;
  }
  // A window's client height, 0 for none.
  static int ClientHeight(HWND h) {
    RECT r{};
    if (h) GetClientRect(h, &r);
    return int(r.bottom);
  }
  int Width() const {
    RECT client{};
    GetClientRect(hwnd, &client);
    return client.right;
  }
  // Client points of a row's parts (one row a line), and on the screen.
  POINT LabelOf(int row) const { return POINT{Screen::Scaled(20), row * Pitch() + Screen::Scaled(18)}; }
  POINT EditOf(int row) const { return POINT{Screen::Scaled(190), row * Pitch() + Screen::Scaled(18)}; }
  POINT ToScreen(POINT p) const {
    ClientToScreen(hwnd, &p);
    return p;
  }
  RECT CheckOf(int row) const {
    const int top = row * Pitch() + Screen::Scaled(6);
    return RECT{Screen::Scaled(264), top, Screen::Scaled(264 + 20), top + Screen::Scaled(24)};
  }
  RECT TownOf(int row) const {
    const int top = row * Pitch() + Screen::Scaled(6);
    return RECT{Screen::Scaled(136), top, Screen::Scaled(136 + 120), top + Screen::Scaled(24)};
  }
  int Current() { return _wtoi((*window)[L"People"].Text(Property::kValue).c_str()) - 1; }
  std::wstring Town() { return window->Member(L"Town").Text(Property::kValue); }
  int Count() { return _wtoi((*window)[L"People"].Text(Property::kCount).c_str()); }
  // The row under a point, as a click on its label finds it.
  int RowClickedAt(POINT client) {
    ClickAt(client);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    return Current();
  }
  void Key(WORD key) {
    keyboard.Press(key);
    ox::test::PumpFor(std::chrono::milliseconds(40));
  }
  // The pointer rests on a row's edge, presses, moves down by `by` and lets go, Escape pressed before when asked.
  void DragEdgeDown(POINT from, int by, bool escape = false) {
    mouse.MoveTo(ToScreen(from));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    mouse.Press(ToScreen(from));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    mouse.MoveTo(ToScreen(POINT{from.x, from.y + by}));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    if (escape) Key(VK_ESCAPE);
    mouse.Release(ToScreen(POINT{from.x, from.y + by}));
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // Tab from a row's edit past its check box: the input goes on to what follows the row.
  void TabPastTheRowsControls() {
    Key(VK_TAB);
    Key(VK_TAB);
  }
  bool TownHasFocus() { return GetFocus() == window->Member(L"Town").Hwnd(); }
  // The width of the live row's window, once a click in a row's edit has brought it there.
  int LiveWidthAt(int row) {
    ClickAt(EditOf(row));
    EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
    RECT live{};
    GetWindowRect(GetParent(window->Member(L"Town").Hwnd()), &live);
    return int(live.right - live.left);
  }
  // The arrows down from the first row to the last, shown at the bottom of `client` (the looper's client area),
  // then a click in its edit, which takes the input.
  void IntoTheLastRowsTown(RECT* client = nullptr) {
    ClickAt(LabelOf(0));
    for (int r = 0; r < kRows; ++r) Key(VK_DOWN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kRows - 1; })) << "the arrows stop at the last row";
    RECT area{};
    GetClientRect(hwnd, &area);
    if (client) *client = area;
    const POINT last{Screen::Scaled(190), area.bottom - Screen::Scaled(18)};
    ASSERT_EQ(RowClickedAt(last), kRows - 1);
    ClickAt(last);
    ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  }
  // Selects all the live edit holds and deletes it.
  void EmptyTown() {
    keyboard.Press(VK_END);
    keyboard.Down(VK_SHIFT);
    Key(VK_HOME);
    keyboard.Up(VK_SHIFT);
    Key(VK_DELETE);
  }
  // A click in the middle of a window of the looper's window.
  void ClickOn(HWND other) {
    RECT rect{};
    GetWindowRect(other, &rect);
    mouse.Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  void ClickAt(POINT client) {
    mouse.Click(ToScreen(client));
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // The live row's edit: its top in the looper's client area.
  int LiveTop() {
    RECT rect = window->Member(L"Town").ScreenRect();
    POINT top{rect.left, rect.top};
    ScreenToClient(hwnd, &top);
    return top.y;
  }

  // Between a row's label and its edit, where no control covers the row.
  POINT GapOf(int row) const { return POINT{Screen::Scaled(131), row * Pitch() + Screen::Scaled(3)}; }
  // The colour of a row known to be the only one selected, which must show apart from row 0's (or row 1's).
  COLORREF SelectedColourOf(int row) {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    const COLORREF chosen = capture.Pixel(GapOf(row));
    EXPECT_NE(chosen, capture.Pixel(GapOf(row == 0 ? 1 : 0))) << "a selected row shows apart";
    return chosen;
  }
  // The rows among the first six drawn in a selected row's colour, as digits.
  std::wstring RowsIn(COLORREF chosen) {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    std::wstring rows;
    for (int row = 0; row < 6; ++row) {
      const POINT gap = GapOf(row);
      if (capture.RegionIs(RECT{gap.x, gap.y, gap.x + 1, gap.y + 1}, chosen, 8)) rows += std::to_wstring(row);
    }
    return rows;
  }

  // A row's value (1-based), or its displayed value, read from its row element.
  std::wstring RowValue(int row, Property property = Property::kValue) {
    auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
    CObjet* element = common->pclGetElementIndice(row);
    if (!element) return L"?";
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(property),
                                     static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return value.Read().text;
  }
  // The looper laid out from nothing: its width or its height changed by a pixel and back.
  void LaidOutAfresh(Property size) {
    ControlHandle people = (*window)[L"People"];
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const auto now =
        static_cast<int32_t>(size == Property::kWidth ? outer.right - outer.left : outer.bottom - outer.top);
    people.Set(size, now + 1);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    people.Set(size, now);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // Sets a row's property (1-based row) through its row element, as code does.
  void SetRowProperty(int row, Property property, int value) {
    auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
    CObjet* element = common->pclGetElementIndice(row);
    ASSERT_NE(element, nullptr);
    host::HostValue given(value);
    TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(property),
                                     static_cast<CValeur*>(given.Raw()));
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  }
  // The range, page and position of one of the looper window's own bars, as a program reads them.
  SCROLLINFO WindowBar(int bar) const {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, bar, &info);
    return info;
  }
  // Whether the looper window's upright bar is greyed: both of its arrows unavailable.
  bool UprightBarGreyed() const {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollBarInfo(hwnd, OBJID_VSCROLL, &info)) return false;
    return (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) && (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE);
  }
  // The search of the thread's tooltips for the looper's tool.
  struct TipSearch {
    HWND owner, tool;
    std::wstring text = L"(none)";
    HWND tip = nullptr;  // the tooltip that has the tool
  };
  static BOOL CALLBACK FindTip(HWND tip, LPARAM parameter) {
    auto& s = *reinterpret_cast<TipSearch*>(parameter);
    wchar_t kind[64] = {};
    GetClassNameW(tip, kind, 64);
    if (_wcsicmp(kind, TOOLTIPS_CLASSW) != 0) return TRUE;
    // The tooltip copies a text of its own into the buffer, and answers a text given at display time by the
    // callback mark.
    wchar_t text[1024] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = s.owner;
    tool.uId = reinterpret_cast<UINT_PTR>(s.tool);
    tool.lpszText = text;
    if (!SendMessageW(tip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return TRUE;
    s.tip = tip;
    if (tool.lpszText != LPSTR_TEXTCALLBACKW) {
      s.text = tool.lpszText == text ? text : L"";
      return FALSE;
    }
    // A text given at display time: asked of the owner as the tooltip asks it.
    NMTTDISPINFOW ask{};
    ask.hdr.hwndFrom = tip;
    ask.hdr.idFrom = tool.uId;
    ask.hdr.code = TTN_GETDISPINFOW;
    ask.uFlags = TTF_IDISHWND;
    SendMessageW(s.owner, WM_NOTIFY, tool.uId, reinterpret_cast<LPARAM>(&ask));
    s.text = ask.lpszText && ask.lpszText != LPSTR_TEXTCALLBACKW ? ask.lpszText : ask.szText;
    return FALSE;
  }
  // The text that the window's tooltip holds for the looper's tool; "(none)" when the looper is no tool of it.
  std::wstring TipText() {
    TipSearch search{window->Hwnd(), hwnd};
    EnumThreadWindows(GetCurrentThreadId(), &FindTip, reinterpret_cast<LPARAM>(&search));
    return search.text;
  }

  // The looper scrolls by dragging its rows (set before OpenPeople).
  bool dragScrolling = false;
  // The town must be filled in (set before OpenPeople).
  bool townMandatory = false;
  // The rows take input directly, in the controls that take it (set before OpenPeople).
  bool directInput = false;
  // Several rows may be selected at once (set before OpenPeople).
  bool severalSelected = false;
  // The looper is in edit mode (set before OpenPeople).
  bool editMode = false;
  // The window has a popup menu of one option, kOpenCommand (set before OpenPeople).
  bool withMenu = false;
  // Each row also has a toggle button over the end of its name (set before OpenPeople).
  bool withToggle = false;
  // A button that no attribute keeps, captioned in this colour.
  bool withNote = false;
  // Each row also has a radio button "Sizes" of two options side by side, over the end of a shorter name, whose
  // rows' values are kSizes in turn: 0 stands for the first option (set before OpenPeople).
  bool withSizes = false;
  static constexpr int kSizes[] = {2, 0, 1};
  RECT SizesOf(int row) const {
    const int top = row * Pitch() + Screen::Scaled(6);
    return RECT{Screen::Scaled(50), top, Screen::Scaled(50 + 84), top + Screen::Scaled(24)};
  }
  // The design identifier of the rows' Note button, whose events the tests set.
  uint64_t noteIdentifier = 0;
  static constexpr COLORREF kNoteColour = RGB(0, 0, 160);
  // Rows of a fixed extent across, with the upright bar in use (rows taller than the looper from the start) or
  // greyed.
  struct AcrossCase {
    int width;
    bool bar;
  };
  static constexpr AcrossCase kAcrossCases[] = {{300, true}, {100, false}};
  // The rows laid out across at a fixed extent (before OpenPeople or OpenOrders).
  void LayOutAcross(int width) {
    across = true;
    fixedWidth = true;
    repetitionWidth = width;
  }
  // The rows follow each other across, and the repetition's width as described (set before OpenPeople).
  bool across = false;
  // The list scrolls its rows by pixels (its default), or by rows.
  bool rowPixels = true;
  int32_t repetitionWidth = 0;
  // The repetition keeps the width described, whatever the looper's (set before OpenPeople).
  bool fixedWidth = false;
  // The repetitions per line come with the looper's description instead of its property (set before OpenPeople).
  bool perLineDesigned = false;
  // The grouped rows' names, in place of A, A, B, B, C...
  std::vector<std::wstring> names;
  // Grouped rows' header zone is pinned: it stays at the top of the view over its group's rows (set before
  // OpenPeople).
  bool pinnedHeader = false;
  // Grouped rows' header zone also holds an edit, GroupNote, this far from the zone's left (set before OpenPeople).
  bool headerEdit = false;
  int headerEditLeft = 160;
  // Grouped rows break again inside each group on the member flag, under a header kHeader96 high of this colour,
  // pinned like the outer one; only row 0 is then a member (set before OpenPeople).
  bool memberBreak = false;
  static constexpr COLORREF kMemberHeaderColour = RGB(220, 255, 200);
  // The member header and the group footer each also hold a label in this colour, 200 from the zone's left (set
  // before OpenPeople, with memberBreak and footerBackground).
  bool zoneCaptions = false;
  static constexpr COLORREF kZoneCaptionColour = RGB(0, 0, 160);
  // The anchoring of the looper in its window and of the header's title in its zone (set before OpenPeople).
  uint16_t loopersAnchoring = 0, titleAnchoring = 0;
  // Grouped rows also show a footer zone kFooter96 high on this background (set before OpenPeople).
  std::optional<uint32_t> footerBackground;
  // The pictures of the style's selection and hover frames, none when empty (set before OpenPeople).
  std::wstring selectionPicture, hoverPicture;
  static constexpr uint16_t kOpenCommand = 401;
  OpenWindow* window = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampZoneRepetee* face = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  // The looper's rows get windows of their own; the scroll bar's down arrow, on the screen.
  POINT ShowWindowsPerRow() {
    face->SetOptionN(1);
    ox::test::PumpFor(std::chrono::milliseconds(80));
    return DownArrow();
  }
  // The looper's scroll bar on the screen: its child at its top right.
  RECT ScrollBar() const {
    RECT rect{};
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      POINT top{r.left, r.top};
      ScreenToClient(hwnd, &top);
      if (top.x > 0 && top.y == 0) rect = r;
    }
    return rect;
  }
  // The bar's down arrow on the screen.
  POINT DownArrow() const {
    const RECT bar = ScrollBar();
    return POINT{(bar.left + bar.right) / 2, bar.bottom - (bar.right - bar.left) / 2};
  }
  POINT UpArrow() const {
    const RECT bar = ScrollBar();
    return POINT{(bar.left + bar.right) / 2, bar.top + (bar.right - bar.left) / 2};
  }
  // The looper's client area as it paints it from nothing, its live row included.
  ox::test::Capture FreshPaint() {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return ox::test::Capture::Window(hwnd);
  }
  // Adds rows after the ten that OpenPeople gives, up to `total`.
  void AddRowsUpTo(int total) {
    for (int r = kRows; r < total; ++r) {
      const std::wstring row =
          L"Name" + std::to_wstring(r) + L"\tTown" + std::to_wstring(r) + L"\t" + std::to_wstring(r % 2 == 0 ? 1 : 0);
      face->nAjouteLigne(row.c_str());
    }
    ASSERT_EQ(Count(), total);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
};

class WarmUp : public LooperOnAWindow {};

// Wine's cache of window drawing contexts grows once to the number of windows that paint together, and keeps
// them: the rows' windows let it grow here, before any leak is judged (a second round grows nothing).
TEST_F(WarmUp, RowsWithWindowsOfTheirOwn) {
  OpenPeople();
  const POINT arrow = ShowWindowsPerRow();
  for (int i = 0; i < 3; ++i) {
    mouse.Click(arrow);
    ox::test::PumpFor(std::chrono::milliseconds(40));
  }
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// The rows laid out across, more than the width holds: the first bar across's resources.
TEST_F(WarmUp, AFirstLooperWithItsRowsAcross) {
  across = true;
  OpenPeople();
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// The first window's resources, and those that the buttons make the first time they take the focus.
TEST_F(WarmUp, AFirstLooperOnAWindow) {
  OpenPeople();
  ClickAt(EditOf(0));
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  ClickAt(EditOf(1));
  for (int i = 0; i < 3; ++i) Key(VK_TAB);
}

// The library's cursor of the grip and the window's first tooltip, made once for the process.
TEST_F(WarmUp, TheGripsCursorAndATip) {
  OpenPeople(3, true);
  (*window)[L"People"].Set(Property::kTooltip, L"People");
  mouse.MoveTo(ToScreen(POINT{Width() / 3 + Screen::Scaled(1), Screen::Scaled(18)}));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.MoveTo(ToScreen(POINT{Screen::Scaled(20), Screen::Scaled(18)}));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  TipText();
}

// The window's tooltip keeps the regions of the first long tip that a press on a group's collapse box shows.
TEST_F(WarmUp, ATipAtAPressOnACollapseBox) {
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  const POINT box{Screen::Scaled(kBreakBoxMargin96 + 4), header + 2 * Pitch() + header / 2};
  const POINT name{Screen::Scaled(20), header + Screen::Scaled(18)};
  const wchar_t* const kLong = L"The name under which this person is known to the club";
  (*window)[L"People"].Set(Property::kTooltip, L"People");
  window->Member(L"Name").Set(Property::kTooltip, kLong);
  ClickAt(name);
  for (const POINT& point : {name, box}) {
    mouse.MoveTo(ToScreen(point));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    TipText();
  }
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  (*window)[L"People"].Set(Property::kTooltip, kLong);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.Click(ToScreen(box));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  TipText();
}

// The system makes the drawing objects of its pop-up menus with the first one that shows.
TEST_F(WarmUp, AFirstMenuOverARow) {
  withMenu = true;
  OpenPeople();
  (*window)[L"People"].Set(Property::kPopupMenu, L"MnuRows");
  SetForegroundWindow(window->Hwnd());
  ox::test::MenuOnScreen::Choose(kOpenCommand);
  mouse.Click(ToScreen(LabelOf(1)), ox::test::MouseButton::Right);
  EXPECT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
}

// A toggle button's first pressed drawing makes the system's objects for it once.
TEST_F(WarmUp, AFirstToggleButtonPressedInARow) {
  withToggle = true;
  OpenPeople();
  ClickAt(EditOf(2));
  ClickAt(POINT{Screen::Scaled(112), 2 * Pitch() + Screen::Scaled(18)});
  ClickAt(LabelOf(4));
}

// The system makes the check mark of a menu option the first time a checked option shows.
TEST_F(WarmUp, AFirstCheckedMenuOption) { RemembersBreaksThroughItsMenu(); }
// The first radio button drawn makes the process's strip of radio glyphs.
TEST_F(WarmUp, AFirstRadioButtonInTheRows) {
  withSizes = true;
  OpenPeople();
}

TEST_F(LooperOnAWindow, EachRowIsDrawnWithItsOwnValues) {
  OpenPeople();
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  // Rows 0 and 2 are members, rows 1 and 3 are not: the same values paint the same, others do not.
  const RECT check0 = CheckOf(0), check1 = CheckOf(1), check2 = CheckOf(2);
  EXPECT_TRUE(image.SameAs(check0, image, POINT{check2.left, check2.top}, 8));
  EXPECT_FALSE(image.SameAs(check0, image, POINT{check1.left, check1.top}, 8));
  // Every row shows a town of its own.
  const RECT town0 = TownOf(0), town1 = TownOf(1);
  EXPECT_FALSE(image.SameAs(town0, image, POINT{town1.left, town1.top}, 8));
  ox::test::SaveWindowSheet(hwnd, L"looper-rows");
}

// A radio button in the rows shows each row's selection, a row's 0 as its first option: the looper configures the
// one control with each row in turn, and a 0 given while it does so is no value to ignore.
TEST_F(LooperOnAWindow, ARadioButtonInTheRowsShowsEachRowsSelection) {
  withSizes = true;
  OpenPeople();
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const RECT large = SizesOf(0), none = SizesOf(1), small = SizesOf(2);
  EXPECT_TRUE(image.SameAs(none, image, POINT{small.left, small.top}, 8)) << "a row's 0 shows the first option";
  EXPECT_FALSE(image.SameAs(none, image, POINT{large.left, large.top}, 8));
  EXPECT_TRUE(image.SameAs(large, image, POINT{SizesOf(3).left, SizesOf(3).top}, 8));
  ox::test::SaveWindowSheet(hwnd, L"looper-radio-rows");
}

// The looper's frame, painted by its window's non-client paint, while the rows move under the keys.
int gFramePaints = 0;
WNDPROC gLooperProc = nullptr;
LRESULT CALLBACK CountingFramePaints(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCPAINT) ++gFramePaints;
  return CallWindowProcW(gLooperProc, h, message, w, l);
}

// Moving the caret repaints the two rows it leaves and reaches, and paging repaints the rows shown; neither
// repaints the frame around them, which stays as it was.
TEST_F(LooperOnAWindow, MovingTheCaretOrPagingRepaintsTheRowsButNotTheFrame) {
  OpenPeople();
  for (int r = kRows; r < 40; ++r) face->nAjouteLigne((L"Name" + std::to_wstring(r) + L"\tTown\t0").c_str());
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  UpdateWindow(hwnd);
  gFramePaints = 0;
  gLooperProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingFramePaints)));
  ASSERT_NE(gLooperProc, nullptr);
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  Key(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  UpdateWindow(hwnd);
  EXPECT_EQ(gFramePaints, 0) << "a caret move repainted the frame";
  // The rows were painted again: the caret row's frame moved from row 0 to row 1.
  const ox::test::Capture moved = ox::test::Capture::Window(hwnd);
  const RECT row0{0, 0, Screen::Scaled(120), Pitch()};
  EXPECT_FALSE(moved.SameAs(row0, before, POINT{row0.left, row0.top}, 0)) << "row 0 still shows the caret";
  Key(VK_NEXT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() > 1; }));
  Key(VK_NEXT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowClickedAt(LabelOf(0)) > 0; })) << "the second page scrolls";
  UpdateWindow(hwnd);
  EXPECT_EQ(gFramePaints, 0) << "paging repainted the frame";
  // The count sees a frame paint when there is one.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_GT(gFramePaints, 0);
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gLooperProc));
}

// An image of the rows that loads its pictures in the background: each row's picture file is read by the
// looper's worker into the row's cell, not by the image itself (where each row would replace the one before), and
// every row shows its own picture once its cell holds it.
TEST_F(LooperOnAWindow, AnImageThatLoadsInTheBackgroundShowsEachRowsOwnPicture) {
  Control photo = Image(L"Photo").At(160, 3, 60, 30);
  photo.Own<ImagePart>().Mode(3).backgroundLoading = 1;
  Control design = Looper(L"People").At(16, 48, 360, 240);
  auto& part = design.Own<LooperPart>();
  part.LineHeight(kLine96);
  part.Add(Label(L"Name").At(8, 8, 120, 20)).Add(std::move(photo));
  window = &Open(Window(L"Loopers").Size(400, 340).Add(std::move(design)));
  TakePeople();
  ASSERT_NE(face, nullptr);
  // The image keeps its picture per row through an attribute bound to it.
  ASSERT_NE(face->pclAjouteAttribut(L"ATT_Photo"), nullptr);
  face->LieAttribut(face->nGetNbAttributs() - 1, L"Photo", static_cast<int32_t>(Property::kImage));
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 160, 0)};
  std::vector<std::wstring> files;
  for (int r = 0; r < 3; ++r) {
    files.push_back(ox::test::WriteTemporaryFile(L"ox_looper_photo" + std::to_wstring(r) + L".bmp",
                                                 ox::test::BmpFile(60, 30, colours[r])));
    face->nAjouteLigne((L"Row" + std::to_wstring(r) + L"\t" + files.back()).c_str());
  }
  const auto photoOf = [&](int row) {
    POINT centre{Screen::Scaled(16 + 190), Screen::Scaled(48 + row * kLine96 + 18)};
    MapWindowPoints(window->Hwnd(), hwnd, &centre, 1);
    return centre;
  };
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "once loaded" : "once the drawings settled");
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      const ox::test::Capture image = ox::test::Capture::Window(hwnd);
      for (int r = 0; r < 3; ++r)
        if (!ox::test::Near(image.Pixel(photoOf(r)), colours[r], 24)) return false;
      return true;
    })) << "each row shows its own picture";
    ox::test::PumpFor(std::chrono::milliseconds(300));
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  for (const std::wstring& file : files) DeleteFileW(file.c_str());
}

// Code that changes how a template control looks repaints it in every row, not only in the live row.
TEST_F(LooperOnAWindow, CodeThatChangesATemplateControlsLookRepaintsItInEveryRow) {
  OpenPeople();
  constexpr COLORREF kMarked = RGB(250, 40, 40);
  // Past the end of the name's text, inside its label.
  const auto inLabel = [&](int row) { return POINT{Screen::Scaled(120), row * Pitch() + Screen::Scaled(14)}; };
  ASSERT_NE(ox::test::Capture::Window(hwnd).Pixel(inLabel(3)), kMarked);
  window->Member(L"Name").Set(Property::kBackgroundColour, static_cast<int>(kMarked));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture image = ox::test::Capture::Window(hwnd);
    return image.Pixel(inLabel(1)) == kMarked && image.Pixel(inLabel(3)) == kMarked;
  })) << "rows 1 and 3 show the label's new background";
}

TEST_F(LooperOnAWindow, AClickOnARowsControlSelectsTheRowAndMovesTheLiveRowOverIt) {
  OpenPeople();
  EXPECT_LT(LiveTop(), -1000) << "with no live row the controls stand out of sight";
  ClickAt(LabelOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  EXPECT_LT(LiveTop(), -1000) << "a label takes no input: the looper keeps it";
  EXPECT_EQ(GetFocus(), hwnd);
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  EXPECT_EQ(GetFocus(), window->Member(L"Town").Hwnd());
  EXPECT_EQ(Town(), L"Town3") << "the live controls hold the row's values";
}

// A template control that code hides while a row is live stays hidden when the live row moves on, and shows again
// on the next move once code shows it.
TEST_F(LooperOnAWindow, ATemplateHiddenByCodeStaysHiddenWhenTheLiveRowMoves) {
  OpenPeople();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  const HWND member = window->Member(L"Member").Hwnd();
  ASSERT_NE(member, nullptr);
  ASSERT_TRUE(IsWindowVisible(member));
  window->Member(L"Member").Set(Property::kVisible, 0);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  ClickAt(EditOf(5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
  EXPECT_EQ(LiveTop(), 5 * Pitch() + Screen::Scaled(6));
  EXPECT_FALSE(IsWindowVisible(member)) << "the check box stays hidden over row 5";
  window->Member(L"Member").Set(Property::kVisible, 1);
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  EXPECT_TRUE(IsWindowVisible(member)) << "shown again, it shows over row 2";
}

TEST_F(LooperOnAWindow, ABreakShowsItsHeaderAboveTheFirstRowOfEachGroupAndTheLiveRowBelowIt) {
  OpenPeople(1, false, 0, true);
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks");
  const int header = Screen::Scaled(kHeader96);
  // Rows A, A, B, B: a header above rows 0 and 2, each row's controls below its header.
  const int top[] = {header, header + Pitch(), 2 * header + 2 * Pitch(), 2 * header + 3 * Pitch()};
  for (int r : {2, 1, 3, 0}) {
    ClickAt(POINT{Screen::Scaled(190), top[r] + Screen::Scaled(18)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == r; })) << "row " << r;
    EXPECT_EQ(LiveTop(), top[r] + Screen::Scaled(6)) << "row " << r;
  }
  // The header's controls stand on the live row's header, and out of sight for a row that opens no group.
  auto titleTop = [&] {
    RECT rect = window->Member(L"GroupTitle").ScreenRect();
    POINT corner{rect.left, rect.top};
    ScreenToClient(hwnd, &corner);
    return corner.y;
  };
  const int titleY = titleTop();
  EXPECT_NEAR(titleY, Screen::Scaled(2), 1) << "row 0 opens group A";
  ClickAt(POINT{Screen::Scaled(190), top[1] + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  EXPECT_LT(titleTop(), -1000) << "row 1 opens no group";
  ClickAt(POINT{Screen::Scaled(190), top[2] + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  EXPECT_EQ(titleTop(), top[2] - header + titleY);
  // The bands are painted in the header's colour, the rows between them are not.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const int x = Screen::Scaled(280), w = Screen::Scaled(20), y = Screen::Scaled(4);
  const RECT band0{x, y, x + w, y + 1};
  const RECT band2{x, top[2] - header + y, x + w, top[2] - header + y + 1};
  const RECT body1{x, top[1] + y, x + w, top[1] + y + 1};
  EXPECT_EQ(image.Count(band0, kHeaderColour, 8), w);
  EXPECT_EQ(image.Count(band2, kHeaderColour, 8), w);
  EXPECT_EQ(image.Count(body1, kHeaderColour, 8), 0);
}

// The break zones' controls show in their own zones: the member header's label on a row that opens both groups as
// on one that opens the member group alone, at the same place, and the group footer's label under the row that closes
// both groups.
TEST_F(LooperOnAWindow, TheBreakZonesControlsShowInTheirOwnZones) {
  memberBreak = true;
  zoneCaptions = true;
  footerBackground = kFooterColour;
  OpenPeople(1, false, 0, true);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks-zone-controls");
  const int H = Screen::Scaled(kHeader96), F = Screen::Scaled(kFooter96);
  // Rows A (a member) and A: row 0 opens both groups, row 1 opens the member group alone and closes both.
  const int member0 = H, member1 = 2 * H + Pitch(), footer = 3 * H + 2 * Pitch();
  const auto band = [](int top, int height) {
    return RECT{Screen::Scaled(200), top + 1, Screen::Scaled(280), top + height - 1};
  };
  EXPECT_EQ(image.Count(band(0, H), kZoneCaptionColour, 60), 0) << "nothing in the group header";
  EXPECT_GT(image.Count(band(member0, H), kZoneCaptionColour, 60), 0) << "a row that opens both groups";
  EXPECT_GT(image.Count(band(member1, H), kZoneCaptionColour, 60), 0) << "a row that opens the member group alone";
  EXPECT_TRUE(image.SameAs(band(member0, H), image, POINT{Screen::Scaled(200), member1 + 1})) << "at the same place";
  EXPECT_GT(image.Count(band(footer, F), kZoneCaptionColour, 60), 0) << "the group footer";
  EXPECT_EQ(image.Count(band(footer + F, H), kZoneCaptionColour, 60), 0) << "nothing in group B's header";
}

// A group's footer is filled with its background across the looper, in the described colour as in the default
// shade, from its top down to the grid line at its bottom; the row above it keeps its own.
void LooperOnAWindow::FillsTheFooter(uint32_t background, COLORREF shown, const wchar_t* sheet) {
  footerBackground = background;
  OpenPeople(1, false, 0, true);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hwnd, sheet);
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  // Rows A, A: group A's footer follows row 1.
  const int footer = Screen::Scaled(kHeader96) + 2 * Pitch(), h = Screen::Scaled(kFooter96);
  const int x = Screen::Scaled(280), w = Screen::Scaled(20);
  for (int y : {0, h / 2, h - 3}) {
    SCOPED_TRACE(y);
    EXPECT_EQ(image.Count(RECT{x, footer + y, x + w, footer + y + 1}, shown, 8), w);
  }
  const int body = Screen::Scaled(kHeader96) + Pitch() + Screen::Scaled(4);
  EXPECT_EQ(image.Count(RECT{x, body, x + w, body + 1}, kFooterColour, 8), 0);
}

// A group whose first row the program hides keeps its header band: the next row of the group stands under it,
// where a click finds it, and group A's rows above are left where they were.
TEST_F(LooperOnAWindow, AGroupWhoseFirstRowIsHiddenKeepsItsHeaderAboveItsNextRow) {
  OpenPeople(1, false, 0, true);
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* row2 = common->pclGetElementIndice(3);
  ASSERT_NE(row2, nullptr);
  host::HostValue hidden(0);
  TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(row2), static_cast<int32_t>(Property::kVisible),
                                   static_cast<CValeur*>(hidden.Raw()));
  reinterpret_cast<IObjetRacine*>(row2)->nLibereReference();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const int header = Screen::Scaled(kHeader96);
  // Rows A, A, (B hidden), B: group B's header right below row 1, row 3 below it.
  const int headerB = header + 2 * Pitch();
  const int row3 = headerB + header;
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks-hidden-first-row");
  const int x = Screen::Scaled(280), w = Screen::Scaled(20), y = Screen::Scaled(4);
  EXPECT_EQ(image.Count(RECT{x, y, x + w, y + 1}, kHeaderColour, 8), w) << "group A's header";
  EXPECT_EQ(image.Count(RECT{x, headerB + y, x + w, headerB + y + 1}, kHeaderColour, 8), w) << "group B's header";
  EXPECT_EQ(image.Count(RECT{x, row3 + y, x + w, row3 + y + 1}, kHeaderColour, 8), 0) << "row 3's body";
  ClickAt(POINT{Screen::Scaled(190), row3 + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << Current();
  EXPECT_EQ(LiveTop(), row3 + Screen::Scaled(6));
}

// A group whose last row the program hides keeps its footer band below the group's row left, the next group's
// header follows it, and the next row stands under that header, where a click finds it.
TEST_F(LooperOnAWindow, AGroupWhoseLastRowIsHiddenKeepsItsFooterAboveTheNextHeader) {
  footerBackground = kFooterColour;
  OpenPeople(1, false, 0, true);
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* row1 = common->pclGetElementIndice(2);
  ASSERT_NE(row1, nullptr);
  host::HostValue hidden(0);
  TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(row1), static_cast<int32_t>(Property::kVisible),
                                   static_cast<CValeur*>(hidden.Raw()));
  reinterpret_cast<IObjetRacine*>(row1)->nLibereReference();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const int header = Screen::Scaled(kHeader96), footer = Screen::Scaled(kFooter96);
  // Rows A, (A hidden), B, B: group A's footer right below row 0, group B's header below it, row 2 under that.
  const int footerA = header + Pitch();
  const int headerB = footerA + footer;
  const int row2 = headerB + header;
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks-hidden-last-row");
  const int x = Screen::Scaled(280), w = Screen::Scaled(20), y = Screen::Scaled(4);
  const auto line = [&](int top) { return RECT{x, top + y, x + w, top + y + 1}; };
  EXPECT_EQ(image.Count(line(header), kFooterColour, 8), 0) << "row 0's body";
  EXPECT_EQ(image.Count(line(footerA), kFooterColour, 8), w) << "group A's footer";
  EXPECT_EQ(image.Count(line(footerA + footer - 2 * y), kFooterColour, 8), w) << "its whole height";
  EXPECT_EQ(image.Count(line(headerB), kHeaderColour, 8), w) << "group B's header";
  EXPECT_EQ(image.Count(line(row2), kHeaderColour, 8), 0) << "row 2's body";
  EXPECT_EQ(image.Count(line(row2), kFooterColour, 8), 0);
  ClickAt(POINT{Screen::Scaled(190), row2 + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << Current();
  EXPECT_EQ(LiveTop(), row2 + Screen::Scaled(6));
}

TEST_F(LooperOnAWindow, ABreakFooterIsFilledWithItsColour) {
  FillsTheFooter(kFooterColour, kFooterColour, L"looper-break-footer");
}

TEST_F(LooperOnAWindow, ABreakFooterIsFilledWithTheDefaultShade) {
  FillsTheFooter(0xF1000000, GetSysColor(COLOR_BTNHIGHLIGHT), L"looper-break-footer-shade");
}

TEST_F(LooperOnAWindow, WithThreeRowsALineEachGroupStartsALineUnderItsHeader) {
  OpenPeople(3, false, 0, true);
  const int header = Screen::Scaled(kHeader96), third = Width() / 3;
  // Groups of two rows: A on the first line, B on the second, each line under its group's header.
  const int line1 = header + Pitch();
  const int middle1 = line1 + header + Screen::Scaled(18);
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), middle1}), 2);
  EXPECT_EQ(RowClickedAt(POINT{third + Screen::Scaled(20), middle1}), 3);
  EXPECT_EQ(RowClickedAt(POINT{third + Screen::Scaled(20), header + Screen::Scaled(18)}), 1);
  EXPECT_EQ(RowClickedAt(POINT{2 * third + Screen::Scaled(20), header + Screen::Scaled(18)}), 1)
      << "the rest of group A's line holds no row";
  // Down and Up step from line start to line start.
  ClickAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  Key(VK_UP);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  // Both headers are painted across the looper.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const int x = Screen::Scaled(150), w = Screen::Scaled(20), y = Screen::Scaled(4);
  EXPECT_EQ(image.Count(RECT{x, y, x + w, y + 1}, kHeaderColour, 8), w);
  EXPECT_EQ(image.Count(RECT{x, line1 + y, x + w, line1 + y + 1}, kHeaderColour, 8), w);
  EXPECT_EQ(image.Count(RECT{x, header + y, x + w, header + y + 1}, kHeaderColour, 8), 0);
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks-three-a-line");
}

// Under breaks the arrows reach the last line of the last group, E (rows 8 and 9), shown whole at the bottom,
// and come back to the first.
void LooperOnAWindow::ScrollsUnderBreaks(int perLine) {
  OpenPeople(perLine, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  for (int r = 0; r < kRows; ++r) Key(VK_DOWN);
  const int last = perLine == 1 ? kRows - 1 : kRows - 2;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == last; }));
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), client.bottom - Screen::Scaled(10)}), last);
  for (int r = 0; r < kRows; ++r) Key(VK_UP);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)}), 0);
}

TEST_F(LooperOnAWindow, UnderBreaksTheArrowsScrollToTheLastRowAndBack) { ScrollsUnderBreaks(1); }

TEST_F(LooperOnAWindow, UnderBreaksWithThreeRowsALineTheArrowsScrollToTheLastLineAndBack) { ScrollsUnderBreaks(3); }

// Groups A (rows 0 to 3), B (4, 5) and C (6 to 9), three rows a line, then groups of one row: each click on the bar's
// down arrow brings the next line's first row to the top, within a group (3) as across a break (4, 6, 9), each under
// its group's header when it opens one; the rows uncovered are drawn as a fresh paint draws them. The up arrow steps
// back the same way.
TEST_F(LooperOnAWindow, UnderBreaksWithThreeRowsALineTheBarsArrowsScrollByWholeLines) {
  names = {L"A", L"A", L"A", L"A", L"B", L"B", L"C", L"C", L"C", L"C"};
  OpenPeople(3, false, 0, true);
  // Groups of one row after them, so that the steps stay far from the end.
  AddRowsUpTo(20);
  const int header = Screen::Scaled(kHeader96);
  const RECT bar = ScrollBar();
  const int arrow = bar.right - bar.left;
  const POINT down = DownArrow();
  const POINT up{down.x, bar.top + arrow / 2};
  // The first row shown: the one at the top left, under its header when it opens a group.
  const auto firstShown = [&](bool opensGroup) {
    return RowClickedAt(POINT{Screen::Scaled(20), (opensGroup ? header : 0) + Screen::Scaled(18)});
  };
  ASSERT_EQ(firstShown(true), 0);
  struct Step {
    int first;
    bool opensGroup;
  };
  const auto stepsTo = [&](POINT at, Step step) {
    mouse.Click(at);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 60));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the rows at " << step.first;
    EXPECT_EQ(firstShown(step.opensGroup), step.first);
  };
  for (const Step step : {Step{3, false}, Step{4, true}, Step{6, true}}) stepsTo(down, step);
  for (const Step step : {Step{4, true}, Step{3, false}, Step{0, true}}) stepsTo(up, step);
}

// Groups A (rows 0 to 3), B (4, 5) and C (6 to 9), three rows a line, then groups of one row: the looper scrolls by
// pixels, and its bar's thumb dragged with the mouse shows at the top the line laid out at the thumb's pixel
// position, with the rows below it where the layout puts them; let go, the thumb stays where it was dragged to and
// the rows are drawn as a fresh paint draws them.
TEST_F(LooperOnAWindow, UnderBreaksWithThreeRowsALineTheThumbShowsTheLineLaidOutAtItsPosition) {
  names = {L"A", L"A", L"A", L"A", L"B", L"B", L"C", L"C", L"C", L"C"};
  OpenPeople(3, false, 0, true);
  AddRowsUpTo(20);
  const int header = Screen::Scaled(kHeader96);
  // The layout from the top: each group's header, then its lines, each named by its first row (-1 for a header).
  struct Band {
    int top, bottom, row;
  };
  std::vector<Band> bands;
  const std::vector<std::pair<int, int>> groups = {{0, 4},  {4, 2},  {6, 4},  {10, 1}, {11, 1}, {12, 1}, {13, 1},
                                                   {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}};
  int y = 0;
  for (const auto& [first, count] : groups) {
    bands.push_back(Band{y, y + header, -1});
    y += header;
    for (int r = first; r < first + count; r += 3) {
      bands.push_back(Band{y, y + Pitch(), r});
      y += Pitch();
    }
  }
  const auto bandAt = [&](int position) {
    for (const Band& band : bands)
      if (position >= band.top && position < band.bottom) return band;
    return Band{0, 0, -2};
  };
  const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(bar, nullptr);
  RECT r{};
  GetWindowRect(bar, &r);
  const int arrow = r.right - r.left;
  const int x = (r.left + r.right) / 2;
  int thumbAt = r.top + arrow + Screen::Scaled(3);
  RECT client{};
  GetClientRect(hwnd, &client);
  for (const int by : {Screen::Scaled(23), Screen::Scaled(33), Screen::Scaled(41)}) {
    const POINT from{x, thumbAt};
    const POINT to{x, thumbAt + by};
    mouse.MoveTo(from);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    mouse.Press(from);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    mouse.MoveTo(POINT{x, thumbAt + by / 2});
    ox::test::PumpFor(std::chrono::milliseconds(40));
    mouse.MoveTo(to);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const int tracked = static_cast<int>(SendMessageW(bar, SBM_GETPOS, 0, 0));
    mouse.Release(to);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 60));
    thumbAt = to.y;
    const int position = static_cast<int>(SendMessageW(bar, SBM_GETPOS, 0, 0));
    EXPECT_EQ(position, tracked) << "let go, the thumb stays where it was dragged";
    ASSERT_GT(position, 0) << "the thumb moved";
    const Band top = bandAt(position);
    ASSERT_NE(top.row, -2) << position;
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the rows at " << position;
    // The first line wholly shown below the top one, then the line at the top (its row when the top band is a
    // header: the group's first line just below it), each where the layout puts it.
    const Band next = bandAt(top.bottom);
    const Band below = next.row == -1 ? bandAt(next.bottom) : next;
    ASSERT_LT(below.bottom - position, client.bottom) << "the line below shows whole";
    EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), (below.top + below.bottom) / 2 - position}), below.row)
        << "the line below the top one, at " << position;
    const Band first = top.row == -1 ? next : top;
    const int firstTop = std::max(first.top - position, 0), firstBottom = first.bottom - position;
    if (firstBottom - firstTop > Screen::Scaled(4))
      EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), (firstTop + firstBottom) / 2}), first.row)
          << "the line at the top, at " << position;
    // Back to the top for the next drag, from the thumb's own place.
    SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    thumbAt = r.top + arrow + Screen::Scaled(3);
  }
}

// Thirty rows, three a line, no breaks: the bar's arrows step a whole line, the rows drawn as a fresh paint draws
// them.
TEST_F(LooperOnAWindow, WithThreeRowsALineTheBarsArrowsScrollByWholeLines) {
  OpenPeople(3);
  AddRowsUpTo(30);
  const RECT bar = ScrollBar();
  const POINT down = DownArrow();
  const POINT up{down.x, bar.top + (bar.right - bar.left) / 2};
  for (const auto& [at, first] : {std::pair{down, 3}, std::pair{down, 6}, std::pair{up, 3}}) {
    mouse.Click(at);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 60));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the rows at " << first;
    EXPECT_EQ(RowClickedAt(LabelOf(0)), first);
  }
}

// A looper on a window zoomed to 200 %: its rows are twice as tall (a click at twice row 3's place chooses row 3),
// the live row's edit is twice as large at twice its place and its window holds it whole; zoomed back, all is as it
// was.
TEST_F(LooperOnAWindow, InAZoomedWindowTheRowsAndTheLiveRowTakeTheZoom) {
  OpenPeople();
  ClickAt(EditOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  // The live edit in the looper's client area, and the right edge of the live row's window.
  const auto town = [&] {
    RECT rect = window->Member(L"Town").ScreenRect();
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  };
  const auto liveRight = [&] {
    RECT live{};
    GetWindowRect(GetParent(window->Member(L"Town").Hwnd()), &live);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&live), 2);
    return int(live.right);
  };
  const RECT before = town();
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT zoomed = town();
  EXPECT_NEAR(zoomed.left, 2 * before.left, 2);
  EXPECT_NEAR(zoomed.top, 2 * before.top, 2);
  EXPECT_NEAR(zoomed.bottom - zoomed.top, 2 * (before.bottom - before.top), 2);
  EXPECT_GE(liveRight(), zoomed.right) << "the live row's window holds its edit";
  ox::test::SaveWindowSheet(hwnd, L"looper-zoomed");
  const POINT label3{2 * LabelOf(3).x, 2 * LabelOf(3).y};
  EXPECT_EQ(RowClickedAt(label3), 3);
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(RowClickedAt(LabelOf(4)), 4);
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  const RECT back = town();
  EXPECT_EQ(back.left, before.left);
  EXPECT_EQ(back.top - 2 * Pitch(), before.top);
  EXPECT_EQ(back.bottom - back.top, before.bottom - before.top);
}

// A window zoomed to 200 %: the check box of a row drawn by the looper shows its box twice as large, as a lone
// check box does, and back at 100 % as it was.
TEST_F(LooperOnAWindow, InAZoomedWindowTheRowsCheckBoxesShowTheirBoxAtTheZoom) {
  OpenPeople();
  // The pixels of row 3's box that stand apart from the row's background, at the zoom given in percent.
  const auto boxOf = [&](int zoom) {
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    const int top = zoom * 3 * Pitch() / 100, left = zoom * Screen::Scaled(264) / 100;
    const int right = left + 6 + zoom * Screen::Scaled(13) / 100, bottom = top + zoom * Pitch() / 100;
    const COLORREF background = shown.Pixel(POINT{zoom * GapOf(3).x / 100, zoom * GapOf(3).y / 100});
    return shown.InkIn(RECT{left, top, right, bottom}, background, 48);
  };
  const RECT at100 = boxOf(100);
  ASSERT_GT(at100.right - at100.left, Screen::Scaled(6)) << "row 3 shows its box";
  window->Self().Set(Property::kZoom, 200);
  const RECT zoomed = boxOf(200);
  ox::test::SaveWindowSheet(hwnd, L"looper-check-boxes-zoomed");
  EXPECT_NEAR(zoomed.right - zoomed.left, 2 * (at100.right - at100.left), 3) << "the box, twice as wide";
  EXPECT_NEAR(zoomed.bottom - zoomed.top, 2 * (at100.bottom - at100.top), 3) << "the box, twice as high";
  EXPECT_NEAR(zoomed.top - 6 * Pitch(), 2 * (at100.top - 3 * Pitch()), 3) << "at twice its place in the row";
  window->Self().Set(Property::kZoom, 100);
  const RECT back = boxOf(100);
  EXPECT_EQ(back.right - back.left, at100.right - at100.left);
  EXPECT_EQ(back.bottom - back.top, at100.bottom - at100.top);
}

// The caret row given a wider extent by code, with an edit anchored to the row's width: the live row's window takes
// the row's new width and the edit grows by as much; back at the others' width, both are as they were.
TEST_F(LooperOnAWindow, TheCaretRowGivenAnotherWidthByCodeLaysItsLiveRowOutAgain) {
  OpenPeople(1, false, kAnchorWidth);
  ClickAt(LabelOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  const auto widths = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    RECT town = window->Member(L"Town").ScreenRect(), live{};
    GetWindowRect(GetParent(window->Member(L"Town").Hwnd()), &live);
    return std::pair<int, int>(live.right - live.left, town.right - town.left);
  };
  const auto [row, town] = widths();
  const int wider = row + Screen::Scaled(60);
  SetRowProperty(3, Property::kWidth, wider);
  const auto [rowWider, townWider] = widths();
  EXPECT_EQ(rowWider, wider) << "the live row's window, as wide as its row";
  EXPECT_EQ(townWider - town, wider - row) << "the anchored edit follows the row's growth";
  SetRowProperty(3, Property::kWidth, row);
  EXPECT_EQ(widths(), std::make_pair(row, town));
}

// A looper widened with its window, or narrowed through its interface: the live row's window is as wide as the
// rows again, over whichever row it shows (it kept the old width: its selection stopped short of the row's end, or
// ran past it).
TEST_F(LooperOnAWindow, AResizedLooperGivesItsLiveRowTheRowsNewWidth) {
  struct Case {
    const char* how;
    bool withWindow;
    int by96;
  };
  for (const Case c : {Case{"with its window", true, 60}, Case{"through its interface", false, -60}}) {
    SCOPED_TRACE(c.how);
    loopersAnchoring = c.withWindow ? kAnchorWidth : 0;
    OpenPeople();
    const int before = LiveWidthAt(1);
    const int by = Screen::Scaled(c.by96);
    RECT outer{};
    GetWindowRect(c.withWindow ? window->Hwnd() : hwnd, &outer);
    if (c.withWindow)
      SetWindowPos(window->Hwnd(), nullptr, 0, 0, outer.right - outer.left + by, outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
      face->Redimensionne(outer.right - outer.left + by, outer.bottom - outer.top);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(LiveWidthAt(1), before + by) << "over the row it showed";
    EXPECT_EQ(LiveWidthAt(3), before + by) << "over another row";
    ox::test::SaveWindowSheet(hwnd, c.withWindow ? L"looper-widened-with-window" : L"looper-narrowed");
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// The live row's window spans the client's width, the bar's strip included, but the bar stays whole over it: over
// the row it shows and under the rows it has left (it kept the live row's pixels there until the bar repainted).
TEST_F(LooperOnAWindow, TheLiveRowLeavesTheScrollBarWhole) {
  OpenPeople();
  HWND bar = nullptr;
  for (HWND h : DirectChildren(hwnd)) {
    RECT r{};
    GetWindowRect(h, &r);
    POINT top{r.left, r.top};
    ScreenToClient(hwnd, &top);
    if (top.x > 0 && top.y == 0 && IsWindowVisible(h)) bar = h;
  }
  ASSERT_NE(bar, nullptr) << "ten rows need the bar";
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture whole = ox::test::Capture::Window(bar, false);
  const int atOne = LiveWidthAt(1);
  ASSERT_EQ(LiveWidthAt(3), atOne) << "the live row went from row 1 to row 3";
  const ox::test::Capture shown = ox::test::Capture::Window(bar, false);
  ASSERT_EQ(shown.Width(), whole.Width());
  for (const int row : {1, 3}) {
    SCOPED_TRACE(row == 1 ? "under the row the live row left" : "over the live row");
    int differing = 0;
    for (int y = row * Pitch(); y < (row + 1) * Pitch() && y < whole.Height(); ++y)
      for (int x = 0; x < whole.Width(); ++x) differing += shown.Pixel(POINT{x, y}) != whole.Pixel(POINT{x, y});
    EXPECT_EQ(differing, 0) << "the bar's pixels are the bar's";
  }
}

// Rows added until the bar shows again, while the live row stays over one row: the bar's window, made again, is
// whole over the live row, as it is once the live row has moved.
TEST_F(LooperOnAWindow, ABarShownAgainByNewRowsIsWholeOverTheLiveRow) {
  OpenPeople();
  for (int row = kRows - 1; row >= 4; --row) face->SupprimeLigne(row);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "four rows need no bar";
  LiveWidthAt(1);
  const HWND live = GetParent(window->Member(L"Town").Hwnd());
  for (int r = 4; r < kRows; ++r) face->nAjouteLigne((L"Name" + std::to_wstring(r) + L"\tTown\t0").c_str());
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(bar, nullptr) << "ten rows need the bar";
  bool barAbove = false;
  for (HWND h = GetWindow(bar, GW_HWNDNEXT); h && !barAbove; h = GetWindow(h, GW_HWNDNEXT)) barAbove = h == live;
  EXPECT_TRUE(barAbove) << "the bar's window is above the live row's";
  const ox::test::Capture shown = ox::test::Capture::Window(bar, false);
  // Once the live row has moved to row 3, the bar shows its own pixels over row 1.
  LiveWidthAt(3);
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture whole = ox::test::Capture::Window(bar, false);
  ASSERT_EQ(shown.Width(), whole.Width());
  int differing = 0;
  for (int y = Pitch(); y < 2 * Pitch() && y < whole.Height(); ++y)
    for (int x = 0; x < whole.Width(); ++x) differing += shown.Pixel(POINT{x, y}) != whole.Pixel(POINT{x, y});
  EXPECT_EQ(differing, 0) << "the bar's pixels over the live row are the bar's";
}

// Rows of a width of their own, given another by code: the live row's window takes it, over whichever row it shows.
TEST_F(LooperOnAWindow, RowsOfTheirOwnWidthGivenAnotherByCodeGiveItToTheLiveRow) {
  fixedWidth = true;
  repetitionWidth = 300;
  OpenPeople();
  ASSERT_EQ(LiveWidthAt(1), Screen::Scaled(300));
  (*window)[L"People"].Set(Property::kRowWidth, Screen::Scaled(250));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(LiveWidthAt(1), Screen::Scaled(250)) << "over the row it showed";
  EXPECT_EQ(LiveWidthAt(3), Screen::Scaled(250)) << "over another row";
}

// Row 1 given its own height by a drag, the window zoomed to 200 %: row 1 is twice its own height as the others are
// twice the default line, the looper still keeps its line at 100 % (what its description saves), and back at 100 %
// the rows are where they were.
TEST_F(LooperOnAWindow, InAZoomedWindowARowOfItsOwnHeightTakesTheZoomAndTheKeptLineStaysAt100) {
  OpenPeople();
  face->SetLignesRedimensionnables(OXTRUE);
  const int grow = Screen::Scaled(30);
  const POINT edge{Screen::Scaled(20), 2 * Pitch() - 1};
  DragEdgeDown(edge, grow);
  // Row 2 now starts where row 1's own height ends.
  const int row2 = 2 * Pitch() + grow, slack = Screen::Scaled(6);
  ASSERT_EQ(RowClickedAt(POINT{edge.x, row2 - slack}), 1) << "row 1 grew";
  ASSERT_EQ(RowClickedAt(POINT{edge.x, row2 + slack}), 2);
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"looper-own-height-zoomed");
  EXPECT_EQ(RowClickedAt(POINT{2 * edge.x, 2 * row2 - slack}), 1) << "row 1, twice its own height";
  EXPECT_EQ(RowClickedAt(POINT{2 * edge.x, 2 * row2 + slack}), 2);
  EXPECT_EQ(RowClickedAt(POINT{2 * edge.x, 2 * (row2 + Pitch()) + slack}), 3) << "row 2, twice the line";
  EXPECT_EQ(face->nGetHauteurLigne(), kLine96) << "the line kept, and saved, while zoomed";
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(RowClickedAt(POINT{edge.x, row2 - slack}), 1);
  EXPECT_EQ(RowClickedAt(POINT{edge.x, row2 + slack}), 2);
  EXPECT_EQ(RowClickedAt(POINT{edge.x, row2 + Pitch() + slack}), 3);
}

// A style whose selected row and row under the mouse show picture frames: a row with a window of its own shows them
// as a drawn row does, and a row left no longer does.
TEST_F(LooperOnAWindow, TheSelectedRowAndTheRowUnderTheMouseShowTheStylesFramesDrawnOrWithWindowsOfTheirOwn) {
  selectionPicture =
      ox::test::WriteTemporaryFile(L"ox_looper_selection.bmp", ox::test::BmpFile(40, 10, RGB(220, 0, 0)));
  hoverPicture = ox::test::WriteTemporaryFile(L"ox_looper_hover.bmp", ox::test::BmpFile(40, 10, RGB(0, 170, 0)));
  ASSERT_FALSE(selectionPicture.empty());
  ASSERT_FALSE(hoverPicture.empty());
  OpenPeople();
  // The colour between a row's label and its edit.
  const auto at = [&](int row) {
    ox::test::PumpFor(std::chrono::milliseconds(80));
    return ox::test::Capture::Window(hwnd).Pixel(GapOf(row));
  };
  const auto hover = [&](int row) {
    mouse.MoveTo(ToScreen(POINT{GapOf(row).x, GapOf(row).y + 4}));
    mouse.MoveTo(ToScreen(GapOf(row)));
  };
  ClickAt(GapOf(4));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  hover(6);
  const COLORREF plain = at(1), chosen = at(4), hovered = at(6);
  ASSERT_NE(chosen, plain) << "a drawn row chosen shows the selection frame";
  ASSERT_NE(hovered, plain) << "a drawn row under the mouse shows the hover frame";
  ShowWindowsPerRow();
  ClickAt(GapOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  hover(5);
  EXPECT_EQ(at(3), chosen) << "a row with a window of its own chosen";
  EXPECT_EQ(at(5), hovered) << "a row with a window of its own under the mouse";
  hover(2);
  EXPECT_EQ(at(2), hovered);
  EXPECT_EQ(at(5), plain) << "the row left";
  EXPECT_EQ(at(4), plain) << "the row chosen before";
  ox::test::SaveWindowSheet(hwnd, L"looper-frames-windows-per-row");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  DeleteFileW(selectionPicture.c_str());
  DeleteFileW(hoverPicture.c_str());
}

// A grouped looper on a window zoomed to 200 %: the headers are twice as tall, and the header's edit, shown over
// the caret row's header, twice as large at twice its place with a font twice as high; zoomed back, as it was.
TEST_F(LooperOnAWindow, InAZoomedWindowTheBreakHeadersAndTheirControlsTakeTheZoom) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(190), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0 && TownHasFocus(); }));
  const HWND note = window->Member(L"GroupNote").Hwnd();
  const auto shape = [&] {
    EditCopy shown;
    GetWindowRect(note, &shown.rect);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&shown.rect), 2);
    LOGFONTW font{};
    if (auto f = reinterpret_cast<HFONT>(SendMessageW(note, WM_GETFONT, 0, 0)); f && GetObjectW(f, sizeof font, &font))
      shown.font = std::abs(font.lfHeight);
    return shown;
  };
  const EditCopy before = shape();
  ASSERT_TRUE(IsWindowVisible(note));
  ASSERT_GT(before.font, 0);
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ExpectTwice(shape(), before, "the header's edit");
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture zoomed = ox::test::Capture::Window(hwnd);
  const int x = Screen::Scaled(120), w = Screen::Scaled(20);
  const RECT low{x, 2 * header - 3, x + w, 2 * header - 2};
  EXPECT_EQ(zoomed.Count(low, kHeaderColour, 8), w) << "the header's band is twice as tall";
  ox::test::SaveWindowSheet(hwnd, L"looper-grouped-zoomed");
  // A press at twice the place of group B's header edit gives it the input there, in the row that opens group B.
  const int headerB = header + 2 * Pitch();
  ClickAt(POINT{2 * Screen::Scaled(200), 2 * (headerB + Screen::Scaled(12))});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == note; }))
      << "row " << Current() << ", the header's edit has the focus: " << (GetFocus() == note);
  EXPECT_NEAR(shape().rect.top, 2 * (headerB + before.rect.top), 2) << "the edit stands in group B's header";
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EditCopy back = shape();
  OffsetRect(&back.rect, 0, -headerB);
  ExpectSame(back, before, "the header's edit back at 100 %, in group B's header");
}

// A click on the button of a row that is not the live one, whether another row or none is live, moves the live row
// over that row and clicks its button: the button's code runs once, with that row current.
TEST_F(LooperOnAWindow, AClickOnTheButtonOfARowThatIsNotLiveClicksItInItsRow) {
  withNote = true;
  OpenPeople();
  std::vector<int64_t> clicks;
  host::SetEventCode(noteIdentifier, static_cast<int32_t>(Event::kClick), [&] { clicks.push_back(Current()); });
  const auto noteOf = [&](int row) { return POINT{Screen::Scaled(112), row * Pitch() + Screen::Scaled(18)}; };
  ClickAt(noteOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !clicks.empty(); })) << "no live row: the button of row 3";
  EXPECT_EQ(clicks, std::vector<int64_t>{3});
  EXPECT_EQ(Current(), 3);
  ClickAt(EditOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1 && TownHasFocus(); }));
  ClickAt(noteOf(5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks.size() == 2; })) << "the live row on row 1: the button of row 5";
  EXPECT_EQ(clicks, (std::vector<int64_t>{3, 5}));
  EXPECT_EQ(Current(), 5);
  EXPECT_EQ(LiveTop(), 5 * Pitch() + Screen::Scaled(6)) << "the live row stands over row 5";
}

// The label of a break's header is drawn over the header's tint: the band around its text keeps the tint, with no
// box of another colour behind the label, before any row is live and once one is, at 100 % and on a window zoomed
// to 200 %, in the caret row's header (whose label is the live one) as in another group's (drawn by the looper).
TEST_F(LooperOnAWindow, ABreakHeadersLabelShowsTheHeadersTintAroundItsTextWithALiveRowAtAnyZoom) {
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  // The label's right part, past its short caption, in group A's header (rows A, A, B, B) and group B's.
  const auto expectTint = [&](int zoom) {
    const ox::test::Capture image = ox::test::Capture::Window(hwnd);
    for (const int headerTop : {0, header + 2 * Pitch()}) {
      SCOPED_TRACE(headerTop);
      const RECT tail{zoom * Screen::Scaled(24 + 80) / 100, zoom * (headerTop + Screen::Scaled(4)) / 100,
                      zoom * Screen::Scaled(24 + 116) / 100, zoom * (headerTop + Screen::Scaled(20)) / 100};
      const int area = (tail.right - tail.left) * (tail.bottom - tail.top);
      EXPECT_EQ(image.Count(tail, kHeaderColour, 8), area) << "the header's tint behind the label";
    }
  };
  {
    SCOPED_TRACE("no live row");
    expectTint(100);
  }
  ClickAt(POINT{Screen::Scaled(190), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0 && TownHasFocus(); }));
  for (const int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    window->Self().Set(Property::kZoom, zoom);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    ox::test::SaveWindowSheet(hwnd, zoom == 100 ? L"looper-header-label" : L"looper-header-label-zoomed");
    expectTint(zoom);
  }
  window->Self().Set(Property::kZoom, 100);
}

// Groups B|A|B|A A|B|A|B B|A sorted by the looper's own sort into A A A A A and B B B B B, three rows a line: the
// rows lie on the new lines and the arrows step between the new line starts (0, 3, 5, 8), not the old ones.
TEST_F(LooperOnAWindow, AfterASortWithThreeRowsALineTheArrowsStepBetweenTheNewLineStarts) {
  names = {L"B", L"A", L"B", L"A", L"A", L"B", L"A", L"B", L"B", L"A"};
  OpenPeople(3, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  const POINT first{Screen::Scaled(20), header + Screen::Scaled(18)};
  // Every line start asked for before the sort.
  ClickAt(first);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  for (int r = 0; r < kRows; ++r) Key(VK_DOWN);
  face->Trie();
  EXPECT_EQ(RowValue(2).rfind(L"A\tTown3\t", 0), 0u) << RowValue(2);
  Key(VK_HOME);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  // Group A's header, its lines of rows 0 to 2 and 3 to 4, group B's header, its lines of rows 5 to 7 and 8 to 9.
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), 2 * header + 2 * Pitch() + Screen::Scaled(18)}), 5);
  EXPECT_EQ(RowClickedAt(first), 0);
  for (const int expected : {3, 5, 8}) {
    Key(VK_DOWN);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == expected; }))
        << "down to " << expected << ", at " << Current();
  }
  for (const int expected : {5, 3, 0}) {
    Key(VK_UP);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == expected; }))
        << "up to " << expected << ", at " << Current();
  }
}

// Groups A, B, C, D and E of two rows each, three rows a line: code that names row 1 "B" through its live label moves
// it into group B, which now starts a line of rows 1 to 3 under its header; the arrows, which stepped between the
// old line starts before, step between the new ones (0, 1, 4).
TEST_F(LooperOnAWindow, WithThreeRowsALineAValueThatMovesARowToAnotherGroupMovesTheLineStarts) {
  OpenPeople(3, false, 0, true);
  const int header = Screen::Scaled(kHeader96), third = Width() / 3;
  ClickAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  // Every line start asked for before the change.
  Key(VK_DOWN);
  Key(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  Key(VK_UP);
  Key(VK_UP);
  ASSERT_EQ(RowClickedAt(POINT{third + Screen::Scaled(20), header + Screen::Scaled(18)}), 1);
  window->Member(L"Name").Set(Property::kValue, L"B");
  // (Rows are read 1-based.)
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowValue(2).rfind(L"B\t", 0) == 0; })) << RowValue(2);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  // Group A's header over row 0 alone, group B's header over rows 1, 2 and 3.
  const int lineB = 2 * header + Pitch() + Screen::Scaled(18);
  EXPECT_EQ(RowClickedAt(POINT{2 * third + Screen::Scaled(20), lineB}), 3);
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), lineB}), 1);
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; })) << "down from row 1 to " << Current();
  Key(VK_UP);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << "up from row 4 to " << Current();
  Key(VK_UP);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "up from row 1 to " << Current();
}

// A click on a group header's collapse box collapses the group to its header, a second click expands it again;
// neither chooses a row nor changes the one chosen. Groups A to E of two rows, one or three rows a line, drawn or
// with windows per row, the header pinned or not.
void LooperOnAWindow::CollapsesGroupBByItsBox(int perLine, bool pinned, bool windowsPerRow) {
  pinnedHeader = pinned;
  OpenPeople(perLine, false, 0, true);
  if (windowsPerRow) ShowWindowsPerRow();
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  chosen.clear();
  // Group B's header follows group A's rows (one line of them with three a line); C's would follow B's header
  // once B is collapsed.
  const int topB = header + (perLine == 1 ? 2 : 1) * Pitch();
  const POINT box{Screen::Scaled(kBreakBoxMargin96 + 4), topB + header / 2};
  const RECT belowB{Screen::Scaled(280), topB + header + Screen::Scaled(4), Screen::Scaled(300),
                    topB + header + Screen::Scaled(5)};
  const auto headerBelowB = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(80));
    return ox::test::Capture::Window(hwnd).RegionIs(belowB, kHeaderColour, 8);
  };
  ASSERT_FALSE(headerBelowB()) << "group B's rows under its header";
  for (const bool collapsed : {true, false}) {
    // Apart in time, so that the second click is no double click.
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
    ClickAt(box);
    EXPECT_EQ(headerBelowB(), collapsed) << (collapsed ? "C's header under B's" : "B's rows back");
    if (collapsed) ox::test::SaveWindowSheet(hwnd, L"looper-group-collapsed");
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(chosen.empty()) << "the box chooses no row";
  }
  if (!windowsPerRow) return;
  // A line down, group A's header stands pinned over row 1: its box collapses group A, whose header alone stays,
  // with B's under it.
  mouse.Click(DownArrow());
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  ClickAt(POINT{box.x, header / 2});
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ox::test::SaveWindowSheet(hwnd, L"looper-pinned-group-collapsed");
  const RECT belowA{belowB.left, header + Screen::Scaled(4), belowB.right, header + Screen::Scaled(5)};
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).RegionIs(belowA, kHeaderColour, 8)) << "B's header under A's";
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(chosen.empty());
}

TEST_F(LooperOnAWindow, AClickOnAGroupsCollapseBoxCollapsesItAndASecondExpandsIt) {
  CollapsesGroupBByItsBox(1, false, false);
}

TEST_F(LooperOnAWindow, WithThreeRowsALineAClickOnAGroupsCollapseBoxCollapsesIt) {
  CollapsesGroupBByItsBox(3, false, false);
}

TEST_F(LooperOnAWindow, AClickOnAPinnedHeadersCollapseBoxCollapsesItsGroup) { CollapsesGroupBByItsBox(1, true, false); }

TEST_F(LooperOnAWindow, WithWindowsPerRowAClickOnAPinnedHeadersCollapseBoxCollapsesItsGroup) {
  CollapsesGroupBByItsBox(1, true, true);
}

// Thirty rows, three a line, no breaks: the page holds whole lines of three rows, and Page Down from row 0 goes to
// the last row shown whole, the last of the last whole line, without scrolling.
TEST_F(LooperOnAWindow, WithThreeRowsALinePageDownGoesToTheLastLineShownWhole) {
  OpenPeople(3);
  for (int r = kRows; r < 30; ++r) face->nAjouteLigne((L"Name" + std::to_wstring(r) + L"\tTown\t0").c_str());
  ASSERT_EQ(Count(), 30);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  RECT client{};
  GetClientRect(hwnd, &client);
  const int wholeLines = client.bottom / Pitch();
  ASSERT_GE(wholeLines, 3);
  Key(VK_NEXT);
  const int lastShown = wholeLines * 3 - 1;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == lastShown; }))
      << "at " << Current() << ", the last row shown whole is " << lastShown;
  // Still the first line at the top: the page did not scroll.
  EXPECT_EQ(RowClickedAt(LabelOf(0)), 0);
}

TEST_F(LooperOnAWindow, AClickOnTheCaretRowBesideItsEditsTellsTheApplicationTheRowWasChosen) {
  OpenPeople();
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  // A press moves the caret row; the release on it is the click on the row.
  ClickAt(LabelOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  ClickAt(LabelOf(2));
  EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
  // An edit takes its clicks itself: no click on the row.
  ClickAt(EditOf(4));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(chosen, (std::vector<int>{2, 2}));
  EXPECT_NE(GetCapture(), hwnd) << "the release lets the mouse go";
}

TEST_F(LooperOnAWindow, AReleaseOnTheCaretRowsBreakHeaderIsNoClickOnTheRow) {
  OpenPeople(1, false, 0, true);
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  const int header = Screen::Scaled(kHeader96);
  const POINT label0{Screen::Scaled(20), header + Screen::Scaled(18)};
  ClickAt(label0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ClickAt(label0);
  ASSERT_EQ(chosen, (std::vector<int>{0, 0}));
  // The header band above row 0, beside its title: the caret row's, but no click on it.
  ClickAt(POINT{Screen::Scaled(280), header / 2});
  EXPECT_EQ(chosen, (std::vector<int>{0, 0}));
  EXPECT_EQ(Current(), 0);
}

// A press on another group's header in the painted rows is the header's: the row that opens the group becomes the
// caret row, and the header's edit under the pointer, come to that row, takes the press and the keys, and what is
// typed goes to that row; beside the header's controls the press only moves the caret row. The caret row's header
// edit shows in its header.
// A header edit that starts just right of the collapse box, within the box's grown hit area, takes a press there:
// the edit gets the input in the row that opens group B, and the group stays open. With `hiddenInGroupA`, a
// visibility attribute hides the edit in the caret row's group A but shows it in group B: it is found where group B
// shows it.
void LooperOnAWindow::PressesGroupBsHeaderEditBesideTheBox(bool hiddenInGroupA) {
  headerEdit = true;
  headerEditLeft = kBreakBoxMargin96 + 13;
  OpenPeople(1, false, 0, true);
  if (hiddenInGroupA) {
    const int32_t shown = BindAttribute(L"NoteShown", L"GroupNote", static_cast<int32_t>(Property::kVisible));
    for (int r = 0; r < kRows; ++r) SetCell(shown, r, r < 2 ? 0 : 1);
  }
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(190), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  const HWND edit = window->Member(L"GroupNote").Hwnd();
  if (hiddenInGroupA) ASSERT_FALSE(IsWindowVisible(edit)) << "group A hides its header's edit";
  const int topB = header + 2 * Pitch();
  const RECT belowB{Screen::Scaled(280), topB + header + Screen::Scaled(4), Screen::Scaled(300),
                    topB + header + Screen::Scaled(5)};
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  ClickAt(POINT{Screen::Scaled(kBreakBoxMargin96 + 15), topB + header / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == edit; }))
      << "row " << Current() << ", the header's edit has the focus: " << (GetFocus() == edit);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_FALSE(ox::test::Capture::Window(hwnd).RegionIs(belowB, kHeaderColour, 8)) << "group B's rows stay shown";
}

TEST_F(LooperOnAWindow, APressOnAHeaderEditBesideTheCollapseBoxLeavesTheGroupOpen) {
  PressesGroupBsHeaderEditBesideTheBox(false);
}

TEST_F(LooperOnAWindow, AHeaderEditHiddenInTheCaretRowsGroupTakesAPressWhereAnotherGroupShowsIt) {
  PressesGroupBsHeaderEditBesideTheBox(true);
}

// The presses that a window gets, while it is being watched.
std::vector<UINT>* watchedPresses = nullptr;
WNDPROC watchedProcedure = nullptr;
LRESULT CALLBACK WatchPresses(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  if (watchedPresses && (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)) watchedPresses->push_back(message);
  return CallWindowProcW(watchedProcedure, h, message, wParam, lParam);
}

// A double click that the looper gets over another group's header edit, drawn there, reaches the edit as a double
// click once the edit has come to that group.
TEST_F(LooperOnAWindow, ADoubleClickOnAnotherGroupsHeaderEditReachesItAsADoubleClick) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(190), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  const HWND edit = window->Member(L"GroupNote").Hwnd();
  std::vector<UINT> presses;
  watchedPresses = &presses;
  watchedProcedure =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchPresses)));
  const POINT onB{Screen::Scaled(200), header + 2 * Pitch() + Screen::Scaled(12)};
  SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onB.x, onB.y));
  SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchedProcedure));
  watchedPresses = nullptr;
  ReleaseCapture();
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(presses, std::vector<UINT>{WM_LBUTTONDBLCLK});
}

TEST_F(LooperOnAWindow, APressOnAnotherGroupsHeaderEditGivesItTheInputInTheRowThatOpensTheGroup) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  const int32_t note = BindAttribute(L"Note", L"GroupNote");
  const int header = Screen::Scaled(kHeader96);
  ClickAt(POINT{Screen::Scaled(190), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0 && TownHasFocus(); }));
  const HWND edit = window->Member(L"GroupNote").Hwnd();
  const auto editTop = [&] {
    RECT shown = window->Member(L"GroupNote").ScreenRect();
    POINT corner{shown.left, shown.top};
    ScreenToClient(hwnd, &corner);
    return corner.y;
  };
  EXPECT_TRUE(IsWindowVisible(edit)) << "the caret row's header edit stands in its header, to be typed into";
  EXPECT_EQ(editTop(), Screen::Scaled(1));
  // Rows A, A, B, B, C: group B's header stands below rows 0 and 1, group C's below rows 2 and 3.
  const int headerB = header + 2 * Pitch(), headerC = 2 * header + 4 * Pitch();
  ClickAt(POINT{Screen::Scaled(200), headerB + Screen::Scaled(12)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == edit; }))
      << "row " << Current() << ", the header's edit has the focus: " << (GetFocus() == edit);
  EXPECT_EQ(editTop(), headerB + Screen::Scaled(1)) << "the edit stands in group B's header";
  // Once the press is handled the window settles: the looper's drawing under the edit leaves it painted, and the
  // edit's own paint leaves the looper so.
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "the focused header edit paints without end";
  keyboard.Type(L"Zed");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window->Member(L"GroupNote").Text(Property::kValue) == L"Zed"; }));
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "typing left the header edit painting";
  ClickAt(POINT{Screen::Scaled(320), headerC + Screen::Scaled(12)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; })) << Current();
  EXPECT_NE(GetFocus(), edit) << "the press beside the header's controls gives the input to none of them";
  EXPECT_EQ(CellOf(note, 2), L"Zed") << "what was typed went to the row that opens group B";
  EXPECT_EQ(CellOf(note, 0), L"") << "group A's header keeps its own";
  EXPECT_EQ(CellOf(note, 4), L"");
}

// The caret group's header edit shows that group's note: through a full repaint that draws the other groups'
// headers, with what is typed into it, and, once the focus has left it, after the program changes the note.
TEST_F(LooperOnAWindow, TheHeaderEditShowsItsGroupsNoteThroughRepaintsAndChanges) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  const int32_t note = BindAttribute(L"Note", L"GroupNote");
  // Rows A, A, B, B, C: each group's note is its first row's.
  SetCell(note, 0, L"Alpha");
  SetCell(note, 2, L"Beta");
  SetCell(note, 4, L"Gamma");
  const HWND edit = window->Member(L"GroupNote").Hwnd();
  const auto shown = [&] {
    wchar_t text[64] = {};
    GetWindowTextW(edit, text, 64);
    return std::wstring(text);
  };
  const auto repaint = [&] {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  };
  const int header = Screen::Scaled(kHeader96);
  const int headerB = header + 2 * Pitch();
  // The caret jumps from group A straight into the middle of group B: B's header shows B's note, not row 3's own.
  ClickAt(POINT{Screen::Scaled(20), header + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown() == L"Alpha"; })) << shown();
  ClickAt(POINT{Screen::Scaled(20), 2 * header + 3 * Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << Current();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown() == L"Beta"; })) << "after the caret's jump: " << shown();
  repaint();
  EXPECT_EQ(shown(), L"Beta") << "a repaint after the caret's jump";
  ClickAt(POINT{Screen::Scaled(200), headerB + Screen::Scaled(12)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == edit; })) << Current();
  repaint();
  EXPECT_EQ(shown(), L"Beta") << "drawing headers A and C through the same edit left it another group's note";
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "the focused header edit paints without end";
  keyboard.Type(L"Zed");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shown().find(L"Zed") != std::wstring::npos; })) << shown();
  const std::wstring typed = shown();
  repaint();
  EXPECT_EQ(shown(), typed) << "a repaint that draws the other headers kept what is typed";
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "typing left the header edit painting";
  // Once the focus leaves it, the edit standing in group B's header shows what the program writes there.
  SetFocus(hwnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != edit; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellOf(note, 2) == typed; })) << CellOf(note, 2);
  ASSERT_EQ(Current(), 2);
  SetCell(note, 2, L"Bravo");
  repaint();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown() == L"Bravo"; })) << "the program's change: " << shown();
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "the changed note left the header edit painting";
}

TEST_F(LooperOnAWindow, ARightClickOnARowChoosesItAndShowsTheLoopersMenu) {
  withMenu = true;
  OpenPeople();
  (*window)[L"People"].Set(Property::kPopupMenu, L"MnuRows");
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(40));
  ox::test::MenuOnScreen::Choose(0);
  mouse.Click(ToScreen(LabelOf(4)), ox::test::MouseButton::Right);
  ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed()) << "no menu showed";
  EXPECT_NE(ox::test::MenuOnScreen::Find(kOpenCommand), nullptr);
  EXPECT_EQ(Current(), 4) << "the row under the press is chosen before its menu shows";
  EXPECT_EQ(GetFocus(), hwnd) << "the looper keeps the keyboard";
  // Over the live row's edit, the edit's own menu shows, and the row stays the live one.
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  ox::test::MenuOnScreen::Choose(0);
  mouse.Click(ToScreen(LabelOf(2)), ox::test::MouseButton::Right);
  ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed()) << "no menu showed over the live row";
  EXPECT_NE(ox::test::MenuOnScreen::Find(kOpenCommand), nullptr);
  EXPECT_EQ(Current(), 2);
}

TEST_F(LooperOnAWindow, AGroupedLoopersOwnMenuRemembersItsBreaksOnRequest) { RemembersBreaksThroughItsMenu(); }

TEST_F(LooperOnAWindow, TabIntoTheLooperPutsTheInputInTheFirstRowsFirstEdit) {
  OpenPeople();
  ClickOn((*window)[L"Before"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"Before"].Hwnd(); }));
  Key(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(LiveTop(), Screen::Scaled(6)) << "the live row stands over row 0";
  EXPECT_EQ(Town(), L"Town0");
  // Tab back from the next control enters the caret row again.
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  ClickOn((*window)[L"After"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"After"].Hwnd(); }));
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return window->Member(L"Town").Hwnd() == GetFocus(); }));
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
}

class DragScrollingLooper : public LooperOnAWindow {
 protected:
  void SetUp() override {
    LooperOnAWindow::SetUp();
    dragScrolling = true;
  }
};

TEST_F(DragScrollingLooper, AClickOnAGroupsCollapseBoxCollapsesItAndChoosesNoRow) {
  CollapsesGroupBByItsBox(1, false, false);
}

// Scrolling by dragging, the collapse box takes its press at once, but not from a header edit that starts within the
// box's grown hit area: the group stays open.
TEST_F(DragScrollingLooper, APressOnAHeaderEditBesideTheCollapseBoxLeavesTheGroupOpen) {
  headerEdit = true;
  headerEditLeft = kBreakBoxMargin96 + 13;
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  const int topB = header + 2 * Pitch();
  const RECT belowB{Screen::Scaled(280), topB + header + Screen::Scaled(4), Screen::Scaled(300),
                    topB + header + Screen::Scaled(5)};
  ClickAt(POINT{Screen::Scaled(kBreakBoxMargin96 + 15), topB + header / 2});
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_FALSE(ox::test::Capture::Window(hwnd).RegionIs(belowB, kHeaderColour, 8)) << "group B's rows stay shown";
  // Beside the edit, the box collapses the group.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  ClickAt(POINT{Screen::Scaled(kBreakBoxMargin96 + 4), topB + header / 2});
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).RegionIs(belowB, kHeaderColour, 8)) << "C's header under B's";
}

TEST_F(DragScrollingLooper, APressBesideTheControlsChoosesItsRowAtOnceAndTheReleaseIsTheClick) {
  OpenPeople();
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  mouse.Press(ToScreen(LabelOf(2)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << "the press shows its row chosen";
  EXPECT_EQ(GetCapture(), hwnd) << "the press follows the pointer";
  EXPECT_TRUE(chosen.empty()) << "no click before the release";
  mouse.Release(ToScreen(LabelOf(2)));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(chosen, (std::vector<int>{2})) << "the release without a drag is the click on the row";
  EXPECT_NE(GetCapture(), hwnd);
  EXPECT_LT(LiveTop(), -1000) << "a label takes no input: the looper keeps it";
}

TEST_F(DragScrollingLooper, APressOnAnEditWaitsForTheReleaseWhichPutsTheLiveRowOverItsRow) {
  OpenPeople();
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  EXPECT_LT(LiveTop(), -1000);
  mouse.Press(ToScreen(EditOf(3)));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_NE(Current(), 3) << "an edit takes its own clicks: the press chooses nothing yet";
  EXPECT_LT(LiveTop(), -1000);
  mouse.Release(ToScreen(EditOf(3)));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  EXPECT_EQ(Town(), L"Town3");
  EXPECT_TRUE(chosen.empty()) << "an edit's click is no click on the row";
  // Typing goes to the row, as without drag scrolling; a tap elsewhere leaves it there.
  TypesIntoRow3AndComesBack();
}

TEST_F(DragScrollingLooper, DraggingTheRowsScrollsThemAndIsNoClick) {
  OpenPeople();
  std::vector<int> chosen;
  (*window)[L"People"].On(Event::kListSelection, [&] { chosen.push_back(Current()); });
  ClickAt(LabelOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  ASSERT_EQ(chosen, (std::vector<int>{1}));
  // A drag up of two rows from row 5's label.
  const POINT from = LabelOf(5);
  mouse.Press(ToScreen(from));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  for (int step = 1; step <= 8; ++step) {
    mouse.MoveTo(ToScreen(POINT{from.x, from.y - step * Pitch() / 4}));
    ox::test::PumpFor(std::chrono::milliseconds(15));
  }
  mouse.Release(ToScreen(POINT{from.x, from.y - 2 * Pitch()}));
  ox::test::PumpFor(std::chrono::milliseconds(400));
  EXPECT_EQ(chosen, (std::vector<int>{1})) << "a drag is no click";
  EXPECT_EQ(Current(), 5) << "the press showed its row chosen as it went down, and the drag kept it";
  EXPECT_NE(GetCapture(), hwnd);
  EXPECT_GT(RowClickedAt(LabelOf(0)), 0) << "the rows moved up under the pointer: row 0 went out of sight";
}

TEST_F(DragScrollingLooper, TheWheelMovesTheLiveRowWithItsRowAndTypingGoesOnInIt) {
  OpenPeople();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  const int before = LiveTop();
  ASSERT_EQ(before, 3 * Pitch() + Screen::Scaled(6));
  mouse.MoveTo(ToScreen(LabelOf(5)));
  mouse.Wheel(-1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return LiveTop() < before; })) << "the rows did not move";
  ox::test::PumpFor(std::chrono::milliseconds(200));
  const int moved = before - LiveTop();
  EXPECT_TRUE(TownHasFocus()) << "the entry goes on";
  keyboard.Press(VK_END);
  keyboard.Type(L"X");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(4).find(L"Town3X") != std::wstring::npos; })) << RowValue(4);
  mouse.Wheel(1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return LiveTop() == before; })) << LiveTop() << ", scrolled by " << moved;
  // Scrolled again, the row under the live row is still row 3: a press on its label keeps the caret there.
  mouse.Wheel(-1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return LiveTop() == before - moved; })) << LiveTop();
  ClickAt(POINT{Screen::Scaled(20), LiveTop() + Screen::Scaled(12)});
  EXPECT_EQ(Current(), 3);
}

TEST_F(LooperOnAWindow, CodeThatSetsALiveControlsValueWritesTheCaretRow) {
  OpenPeople();
  window->Member(L"Town").Set(Property::kValue, L"Nowhere");
  ox::test::PumpFor(std::chrono::milliseconds(40));
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(RowValue(r).find(L"Nowhere"), std::wstring::npos) << "no caret row";
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  window->Member(L"Town").Set(Property::kValue, L"Zed");
  // Row values are read 1-based.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(4).find(L"Zed") != std::wstring::npos; })) << RowValue(4);
  EXPECT_EQ(RowValue(5).find(L"Zed"), std::wstring::npos);
}

TEST_F(LooperOnAWindow, TypingIntoARowsEditStoresItsValueInTheRow) {
  OpenPeople();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  TypesIntoRow3AndComesBack();
}

// An edit inside a container of the template takes the click on its painted row, and keeps what is typed into it
// in that row alone.
TEST_F(LooperOnAWindow, TypingIntoAnEditInsideATemplateContainerStoresItsValueInTheRow) {
  Control design = Looper(L"People").At(16, 48, 360, 240);
  auto& part = design.Own<LooperPart>();
  part.LineHeight(kLine96);
  Control box = Container(L"Box").At(8, 4, 200, 28);
  box.Own<ContainerPart>().Add(Edit(L"Note").At(0, 2, 120, 24));
  part.Add(std::move(box));
  window = &Open(Window(L"Notes").Size(400, 340).Add(std::move(design)));
  TakePeople();
  ASSERT_NE(face, nullptr);
  for (int r = 0; r < 3; ++r) face->nAjouteLigne(L"");
  ASSERT_EQ(Count(), 3);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const auto note = [&] { return window->Member(L"Note").Text(Property::kValue); };
  const auto beside = [&](int row) { return POINT{Screen::Scaled(300), row * Pitch() + Screen::Scaled(18)}; };
  const auto noteOf = [&](int row) { return POINT{Screen::Scaled(60), row * Pitch() + Screen::Scaled(18)}; };
  ClickAt(noteOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << Current();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window->Member(L"Note").Hwnd(); }));
  keyboard.Type(L"Zed");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return note() == L"Zed"; })) << note();
  ClickAt(beside(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << Current();
  EXPECT_EQ(note(), L"") << "row 2 has no note of its own";
  ClickAt(beside(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << Current();
  EXPECT_EQ(note(), L"Zed") << "row 1 kept what was typed";
}

TEST_F(LooperOnAWindow, AToggleButtonKeepsItsCheckedStatePerRow) {
  withToggle = true;
  OpenPeople();
  const auto starred = [&] { return window->Member(L"Starred").Text(Property::kSelectionValue); };
  const auto toggleOf = [&](int row) { return POINT{Screen::Scaled(112), row * Pitch() + Screen::Scaled(18)}; };
  ClickAt(LabelOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  const std::wstring off = starred();
  // The live row over row 3, then its own button pressed.
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3 && LiveTop() > 0; }));
  ClickAt(toggleOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return starred() != off; }));
  const std::wstring on = starred();
  ClickAt(LabelOf(5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
  EXPECT_EQ(starred(), off) << "row 5 was never pressed";
  ClickAt(LabelOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  EXPECT_EQ(starred(), on) << "row 3 kept its pressed state";
  // Painted from the row values while row 4 is current, the pressed row 3 differs from rows 1 and 5, which match.
  ClickAt(LabelOf(4));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const auto button = [&](int row) {
    const POINT c = toggleOf(row);
    return RECT{c.x - Screen::Scaled(12), c.y - Screen::Scaled(8), c.x + Screen::Scaled(12), c.y + Screen::Scaled(8)};
  };
  const auto corner = [&](int row) {
    const RECT r = button(row);
    return POINT{r.left, r.top};
  };
  EXPECT_TRUE(image.SameAs(button(1), image, corner(5), 8));
  EXPECT_FALSE(image.SameAs(button(3), image, corner(5), 8));
}

// A press on a painted row's check box puts the live row over that row and toggles the box there at once; the row
// keeps its new value when the live row moves on, and the other rows keep theirs.
TEST_F(LooperOnAWindow, AFirstClickOnAPaintedRowsCheckBoxTogglesItInThatRow) {
  OpenPeople();
  const auto member = [&] { return window->Member(L"Member").Text(Property::kValue); };
  const auto centre = [](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  ASSERT_EQ(RowValue(4), L"Name3\tTown3\t0");
  ClickAt(centre(CheckOf(3)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << Current();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return member() == L"1"; })) << "row 3's box: " << member();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(4) == L"Name3\tTown3\t1"; })) << RowValue(4);
  // Row 4's box, checked, clicked once from row 3: unchecked in row 4 alone.
  ClickAt(centre(CheckOf(4)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; })) << Current();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(5) == L"Name4\tTown4\t0"; })) << RowValue(5);
  ClickAt(LabelOf(6));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 6; }));
  EXPECT_EQ(RowValue(4), L"Name3\tTown3\t1");
  EXPECT_EQ(RowValue(5), L"Name4\tTown4\t0");
  EXPECT_EQ(RowValue(7), L"Name6\tTown6\t1") << "a row only visited keeps its value";
}

// A row that keeps a place of its own for a control has it there for the mouse too: a click where row 3 puts its
// check box, over its name at the left edge, toggles the box in row 3; the other rows keep theirs where designed.
TEST_F(LooperOnAWindow, AClickWhereARowPlacesItsCheckBoxTogglesItInThatRow) {
  OpenPeople();
  const std::wstring designed = window->Member(L"Member").Text(Property::kX);
  const int32_t place = face->nGetNbAttributs();
  ASSERT_NE(face->pclAjouteAttribut(L"MemberX"), nullptr);
  face->LieAttribut(place, L"Member", static_cast<int32_t>(Property::kX));
  for (int row = 0; row < kRows; ++row) SetCell(place, row, row == 3 ? L"0" : designed);
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ASSERT_EQ(RowValue(4), L"Name3\tTown3\t0");
  ClickAt(POINT{Screen::Scaled(40), 3 * Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << Current();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(4) == L"Name3\tTown3\t1"; })) << RowValue(4);
  // Row 5's name stays a name: the click chooses the row and toggles nothing.
  ClickAt(POINT{Screen::Scaled(40), 5 * Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; })) << Current();
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(RowValue(6), L"Name5\tTown5\t0");
  EXPECT_EQ(RowValue(4), L"Name3\tTown3\t1");
}

// The search for the control under the pointer in another row, which the mouse's moves run, leaves the live row as
// it stands: its edit keeps the input while the pointer passes over a row that hides its own edit.
TEST_F(LooperOnAWindow, ThePointerOverARowThatHidesItsEditLeavesTheLiveEditTypedInto) {
  OpenPeople();
  const int32_t shown = face->nGetNbAttributs();
  ASSERT_NE(face->pclAjouteAttribut(L"TownShown"), nullptr);
  face->LieAttribut(shown, L"Town", static_cast<int32_t>(Property::kVisible));
  for (int row = 0; row < kRows; ++row) SetCell(shown, row, row == 2 ? L"0" : L"1");
  ClickAt(EditOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1 && TownHasFocus(); }));
  keyboard.Press(VK_END);
  for (int row : {2, 3, 2, 5}) {
    mouse.MoveTo(ToScreen(EditOf(row)));
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  keyboard.Type(L"Q");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Town1Q"; })) << Town();
  EXPECT_TRUE(TownHasFocus());
  EXPECT_TRUE(IsWindowVisible(window->Member(L"Town").Hwnd()));
  EXPECT_EQ(LiveTop(), Pitch() + Screen::Scaled(6));
}

// With several rows to select, a click with Ctrl adds its row to the selection and takes it off again, one with
// Shift selects the rows from the first one chosen, and a plain click selects its row alone. The keys are held on
// the real keyboard and the press and release go to the looper with their key flags: the system under the tests
// leaves the flags of a synthesised click empty.
TEST_F(LooperOnAWindow, WithSeveralRowsToSelectCtrlAndShiftClicksToggleAndExtendTheSelection) {
  severalSelected = true;
  OpenPeople();
  const auto clickWith = [&](int row, WORD key) {
    keyboard.Down(key);
    ox::test::PumpFor(std::chrono::milliseconds(20));
    const POINT point = LabelOf(row);
    const WPARAM flags = key == VK_SHIFT ? MK_SHIFT : MK_CONTROL;
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | flags, MAKELPARAM(point.x, point.y));
    PostMessageW(hwnd, WM_LBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    keyboard.Up(key);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  };
  ClickAt(LabelOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << Current();
  const COLORREF chosen = SelectedColourOf(1);
  const auto selected = [&] { return RowsIn(chosen); };
  EXPECT_EQ(selected(), L"1");
  clickWith(4, VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"14"; })) << selected();
  clickWith(3, VK_SHIFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"123"; })) << selected();
  clickWith(2, VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"13"; })) << "Ctrl takes a row off: " << selected();
  clickWith(3, VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"1"; })) << "and off the caret row too: " << selected();
  clickWith(3, VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"13"; })) << selected();
  ClickAt(LabelOf(3));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"3"; }))
      << "a plain click on the caret row: " << selected();
  ClickAt(LabelOf(5));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return selected() == L"5"; })) << selected();
}

// With several rows to select, a press beside the rows starts a rubber band: while it is dragged, the rows it
// covers are the selected ones (none once it covers none again), and the release keeps them.
TEST_F(LooperOnAWindow, WithSeveralRowsToSelectARubberBandFromBesideTheRowsSelectsTheRowsItCovers) {
  severalSelected = true;
  OpenPeople();
  for (int row = kRows - 1; row >= 4; --row) face->SupprimeLigne(row);
  ASSERT_EQ(Count(), 4);
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
  const COLORREF chosen = SelectedColourOf(0);
  // Below the four rows, where the looper shows no row.
  const POINT beside{Screen::Scaled(200), 5 * Pitch() + Screen::Scaled(10)};
  const auto dragTo = [&](POINT client) {
    mouse.MoveTo(ToScreen(client));
    ox::test::PumpFor(std::chrono::milliseconds(60));
  };
  mouse.Press(ToScreen(beside));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  dragTo(LabelOf(2));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(chosen) == L"23"; })) << RowsIn(chosen);
  dragTo(LabelOf(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(chosen) == L"0123"; })) << RowsIn(chosen);
  dragTo(POINT{Screen::Scaled(20), 4 * Pitch() + Screen::Scaled(30)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(chosen).empty(); })) << RowsIn(chosen);
  dragTo(LabelOf(1));
  mouse.Release(ToScreen(LabelOf(1)));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(chosen) == L"123"; })) << RowsIn(chosen);
  // The band is gone: the looper shows what a fresh paint shows.
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the band left a trace";
  EXPECT_NE(GetCapture(), hwnd);
}

// In edit mode a looper that selects several rows keeps one: a Ctrl+click selects the clicked row alone, and a press
// beside the rows starts no rubber band, which could only empty the selection.
TEST_F(LooperOnAWindow, InEditModeACtrlClickOrARubberBandLeavesOneSelectedRow) {
  severalSelected = true;
  editMode = true;
  OpenPeople();
  for (int row = kRows - 1; row >= 4; --row) face->SupprimeLigne(row);
  ASSERT_EQ(Count(), 4);
  ClickAt(LabelOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << Current();
  const COLORREF chosen = SelectedColourOf(1);
  ASSERT_EQ(RowsIn(chosen), L"1");
  keyboard.Down(VK_CONTROL);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  const POINT third = LabelOf(3);
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(third.x, third.y));
  PostMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(third.x, third.y));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  keyboard.Up(VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(chosen) == L"3"; })) << "Ctrl+click: " << RowsIn(chosen);
  // Below the four rows, where the looper shows no row, dragged over the first three.
  const POINT beside{Screen::Scaled(200), 5 * Pitch() + Screen::Scaled(10)};
  mouse.Press(ToScreen(beside));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.MoveTo(ToScreen(LabelOf(0)));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.Release(ToScreen(LabelOf(0)));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(RowsIn(chosen), L"3") << "the band";
  EXPECT_NE(GetCapture(), hwnd);
}

// A press that drags a row's edge, a repetition's grip or a rubber band ends as any release does: let go on the caret
// row's name, it is a click on the row, and the release is handed to the tooltip as the looper hands it every mouse
// message over a control with a tip. Nothing that the drag drew is left on the screen.
class LooperDragReleases : public LooperOnAWindow {
 protected:
  static constexpr const wchar_t* kNameTip = L"The name under which this person is known to the club";
  void TearDown() override {
    if (tip && IsWindow(tip)) SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(tipProcedure));
    tip = nullptr;
    LooperOnAWindow::TearDown();
  }
  // Gives the looper and its name tips of their own, makes `caret` the caret row and listens to what the tooltip is
  // handed; `name` is the caret row's name and `beside` a point beside the controls.
  void Prepare(int caret, POINT name, POINT beside) {
    (*window)[L"People"].Set(Property::kTooltip, L"People");
    window->Member(L"Name").Set(Property::kTooltip, kNameTip);
    ClickAt(name);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == caret; })) << Current();
    nameTip = Over(name);
    ownTip = Over(beside);
    ASSERT_NE(nameTip, L"(none)");
    ASSERT_LT(ownTip.size(), nameTip.size()) << "the looper's own tip is the shorter";
    TipSearch search{window->Hwnd(), hwnd};
    EnumThreadWindows(GetCurrentThreadId(), &FindTip, reinterpret_cast<LPARAM>(&search));
    ASSERT_NE(search.tip, nullptr);
    tip = search.tip;
    relayed.clear();
    tipProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(tip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LooperDragReleases::Relay)));
    (*window)[L"People"].On(Event::kListSelection, [this] { chosen.push_back(Current()); });
  }
  // The mouse messages that the tooltip is handed, in order.
  static inline std::vector<UINT> relayed;
  static inline WNDPROC tipProcedure = nullptr;
  static LRESULT CALLBACK Relay(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TTM_RELAYEVENT && lParam) relayed.push_back(reinterpret_cast<const MSG*>(lParam)->message);
    return CallWindowProcW(tipProcedure, window, message, wParam, lParam);
  }
  HWND tip = nullptr;
  std::wstring Over(POINT client) {
    mouse.MoveTo(ToScreen(client));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return TipText();
  }
  // Rests on `from` (where the looper's own tip shows), presses, moves through `path` and lets go at its end.
  void Drag(POINT from, std::initializer_list<POINT> path) {
    ASSERT_EQ(Over(from), ownTip);
    mouse.Press(ToScreen(from));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    for (const POINT& point : path) {
      mouse.MoveTo(ToScreen(point));
      ox::test::PumpFor(std::chrono::milliseconds(40));
    }
    // What the drag itself told the application (a rubber band's selection) is not the release's.
    chosen.clear();
    relayed.clear();
    mouse.Release(ToScreen(*(path.end() - 1)));
    ox::test::PumpFor(std::chrono::milliseconds(80));
  }
  void ExpectAClickOnTheCaretRow(int caret) {
    EXPECT_EQ(chosen, std::vector<int>{caret}) << "the release on the caret row's name is a click on the row";
    EXPECT_NE(std::find(relayed.begin(), relayed.end(), UINT{WM_LBUTTONUP}), relayed.end())
        << "the release reached the tooltip";
    EXPECT_EQ(TipText(), nameTip);
    EXPECT_NE(GetCapture(), hwnd);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "") << "the drag left a trace";
  }
  // The upright bar as it shows: its figures and its pixels.
  struct BarShown {
    std::string figures;
    ox::test::Capture pixels;
  };
  BarShown Bar() {
    const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
    return BarShown{ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar)), ox::test::Capture::Window(bar)};
  }
  // The bar `shown` is what a layout from nothing gives: the figures and the thumb that the looper has once its height
  // changed by a pixel and back.
  void ExpectTheBarOfAFreshLayout(const BarShown& shown) {
    ASSERT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the rows overflow the looper";
    LaidOutAfresh(Property::kHeight);
    const BarShown fresh = Bar();
    EXPECT_EQ(shown.figures, fresh.figures);
    EXPECT_EQ(ox::test::DifferenceAround(shown.pixels, fresh.pixels, RECT{}), "") << "the thumb";
  }
  std::vector<int> chosen;
  std::wstring nameTip, ownTip;
};

// Row 1's bottom edge dragged up past row 0's name: row 1 shrinks to its least height, the release lands on row 0's
// name, and the scroll bar takes the shorter rows at once.
TEST_F(LooperDragReleases, ARowsEdgeDraggedAndLetGoOnTheCaretRow) {
  OpenPeople();
  face->SetLignesRedimensionnables(OXTRUE);
  Prepare(0, LabelOf(0), POINT{Screen::Scaled(131), Screen::Scaled(18)});
  const std::string before = Bar().figures;
  const POINT edge{Screen::Scaled(20), 2 * Pitch() - 1};
  Drag(edge, {POINT{edge.x, edge.y - Screen::Scaled(10)}, LabelOf(0)});
  const BarShown released = Bar();
  EXPECT_NE(released.figures, before) << "the rows are shorter";
  ExpectAClickOnTheCaretRow(0);
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), Pitch() + Screen::Scaled(18)}), 2) << "row 1 shrank";
  ExpectTheBarOfAFreshLayout(released);
}

// A row's bottom edge dragged up in two moves, the button still held: after each move the bar shows the range and
// the thumb of the row's height then, which the release leaves as they are.
TEST_F(LooperDragReleases, ARowsEdgeDraggedShorterGivesTheBarEachMovesRange) {
  OpenPeople();
  face->SetLignesRedimensionnables(OXTRUE);
  const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(bar, nullptr);
  std::string figures = Bar().figures;
  const POINT edge{Screen::Scaled(20), 2 * Pitch() - 1};
  mouse.MoveTo(ToScreen(edge));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.Press(ToScreen(edge));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  BarShown dragged = Bar();
  for (const int by : {Screen::Scaled(4), Screen::Scaled(8)}) {
    SCOPED_TRACE(by);
    mouse.MoveTo(ToScreen(POINT{edge.x, edge.y - by}));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    dragged = Bar();
    EXPECT_NE(dragged.figures, figures) << "the move shrank the row";
    figures = dragged.figures;
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(ox::test::DifferenceAround(dragged.pixels, Bar().pixels, RECT{}), "") << "the thumb between the moves";
  }
  mouse.Release(ToScreen(POINT{edge.x, edge.y - Screen::Scaled(8)}));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const BarShown released = Bar();
  EXPECT_EQ(released.figures, dragged.figures) << "the release had nothing left to set";
  ExpectTheBarOfAFreshLayout(released);
}

// A row's bottom edge dragged down makes the row taller: at the release the bar's range takes the extra height, as a
// fresh layout gives it.
TEST_F(LooperDragReleases, ARowsEdgeDraggedTallerGivesTheBarTheNewRange) {
  OpenPeople();
  face->SetLignesRedimensionnables(OXTRUE);
  const std::string before = Bar().figures;
  const POINT edge{Screen::Scaled(20), 2 * Pitch() - 1};
  mouse.MoveTo(ToScreen(edge));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.Press(ToScreen(edge));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  for (const int by : {Screen::Scaled(10), Screen::Scaled(30)}) {
    mouse.MoveTo(ToScreen(POINT{edge.x, edge.y + by}));
    ox::test::PumpFor(std::chrono::milliseconds(40));
  }
  mouse.Release(ToScreen(POINT{edge.x, edge.y + Screen::Scaled(30)}));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const BarShown released = Bar();
  EXPECT_NE(released.figures, before) << "the rows are taller";
  EXPECT_EQ(RowClickedAt(POINT{Screen::Scaled(20), 2 * Pitch() + Screen::Scaled(18)}), 1) << "row 1 grew";
  ExpectTheBarOfAFreshLayout(released);
}

// Three a line: row 0's grip dragged right, then down into the next line with the same across move, where the caret
// row 4 shows its name.
TEST_F(LooperDragReleases, ARepetitionsGripDraggedAndLetGoOnTheCaretRow) {
  OpenPeople(3, true);
  const int edge = Width() / 3, grip = Screen::Scaled(3), widen = Screen::Scaled(40);
  const POINT name4{edge + Screen::Scaled(20) + widen, Pitch() + Screen::Scaled(18)};
  Prepare(4, name4, POINT{edge + grip - 1, Screen::Scaled(33)});
  const POINT on{edge + grip - 1, Screen::Scaled(33)};
  Drag(on, {POINT{on.x + widen, on.y}, POINT{on.x + widen, name4.y}});
  ExpectAClickOnTheCaretRow(4);
  EXPECT_EQ(RowClickedAt(POINT{edge + Screen::Scaled(20), Screen::Scaled(18)}), 0) << "row 0 reaches past its old edge";
}

// A press on a repetition's grip is told to the tooltip as any press is: a tip that code gave the looper since the
// pointer came to rest shows at the press.
TEST_F(LooperDragReleases, APressOnARepetitionsGripReachesTheTooltip) {
  OpenPeople(3, true);
  const POINT on{Width() / 3 + Screen::Scaled(3) - 1, Screen::Scaled(33)};
  Prepare(0, LabelOf(0), on);
  ASSERT_EQ(Over(on), ownTip);
  (*window)[L"People"].Set(Property::kTooltip, kNameTip);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  ASSERT_EQ(TipText(), ownTip) << "the new tip waits for the looper to hear of the mouse";
  mouse.Press(ToScreen(on));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(TipText(), nameTip);
  mouse.Release(ToScreen(on));
  ox::test::PumpFor(std::chrono::milliseconds(60));
}

// A press on a group's collapse box is told to the tooltip too, while it collapses the group and chooses no row.
TEST_F(LooperDragReleases, APressOnAGroupsCollapseBoxReachesTheTooltip) {
  OpenPeople(1, false, 0, true);
  const int header = Screen::Scaled(kHeader96);
  // Group B's header follows group A's two rows.
  const int topB = header + 2 * Pitch();
  const POINT box{Screen::Scaled(kBreakBoxMargin96 + 4), topB + header / 2};
  const RECT belowB{Screen::Scaled(280), topB + header + Screen::Scaled(4), Screen::Scaled(300),
                    topB + header + Screen::Scaled(5)};
  Prepare(0, POINT{Screen::Scaled(20), header + Screen::Scaled(18)}, box);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  ASSERT_EQ(Over(box), ownTip);
  (*window)[L"People"].Set(Property::kTooltip, kNameTip);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  ASSERT_EQ(TipText(), ownTip) << "the new tip waits for the looper to hear of the mouse";
  mouse.Press(ToScreen(box));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(TipText(), nameTip);
  mouse.Release(ToScreen(box));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).RegionIs(belowB, kHeaderColour, 8)) << "C's header under B's";
  EXPECT_TRUE(chosen.empty()) << "the box chooses no row";
  EXPECT_EQ(Current(), 0);
}

// A rubber band from below the four rows up to row 0's name selects them all and, let go there, clicks row 0.
TEST_F(LooperDragReleases, ARubberBandLetGoOnTheCaretRow) {
  severalSelected = true;
  OpenPeople();
  for (int row = kRows - 1; row >= 4; --row) face->SupprimeLigne(row);
  ASSERT_EQ(Count(), 4);
  const POINT beside{Screen::Scaled(200), 5 * Pitch() + Screen::Scaled(10)};
  Prepare(0, LabelOf(0), beside);
  const COLORREF selected = SelectedColourOf(0);
  Drag(beside, {LabelOf(2), LabelOf(0)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowsIn(selected) == L"0123"; })) << RowsIn(selected);
  ExpectAClickOnTheCaretRow(0);
}

// A row's check box shows its box in the middle of the control's height, in painted rows and in the live row, at
// every DPI: the box's top and bottom edges on the column through its middle, against the row's background.
TEST_F(LooperOnAWindow, ARowsCheckBoxShowsItsBoxInTheMiddleOfTheControlsHeight) {
  OpenPeople();
  const auto boxIsCentred = [&](int row, const char* where) {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    const RECT check = CheckOf(row);
    const int x = check.left + Screen::Scaled(9);
    const COLORREF background = capture.Pixel(POINT{x, check.top});
    int first = -1, last = -1;
    for (int y = check.top; y < check.bottom; ++y)
      if (capture.Pixel(POINT{x, y}) != background) {
        if (first < 0) first = y;
        last = y;
      }
    ASSERT_GE(first, 0) << where << ": no box in row " << row;
    // Within a pixel and a half: the box's height and the control's differ by an odd count at some DPIs.
    EXPECT_LE(std::abs((first + last + 1) - (check.top + check.bottom)), 3)
        << where << ", row " << row << ": the box spans " << first << "-" << last << " in " << check.top << "-"
        << check.bottom;
  };
  ox::test::PumpFor(std::chrono::milliseconds(60));
  boxIsCentred(2, "painted, checked");
  boxIsCentred(3, "painted");
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return LiveTop() == 3 * Pitch() + Screen::Scaled(6); }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  boxIsCentred(3, "live");
}

// In direct input the mouse over a painted row's edit shows the edit's I-beam, and beside the row's controls the
// looper's own arrow.
TEST_F(LooperOnAWindow, InDirectInputAPaintedRowsEditShowsItsOwnCursor) {
  directInput = true;
  OpenPeople();
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  // From elsewhere: the pointer may already stand where the last test left it, and a move to the same point is none.
  mouse.MoveTo(ToScreen(LabelOf(0)));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.MoveTo(ToScreen(EditOf(3)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetCursor() == beam; })) << "over row 3's edit";
  mouse.MoveTo(ToScreen(POINT{Screen::Scaled(132), 3 * Pitch() + Screen::Scaled(18)}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetCursor() != beam; })) << "beside the controls";
  mouse.MoveTo(ToScreen(EditOf(5)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetCursor() == beam; })) << "over row 5's edit";
}

TEST_F(LooperOnAWindow, PaintingTheOtherRowsKeepsTheLiveEditsCaretAndSelection) {
  OpenPeople();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  const HWND edit = window->Member(L"Town").Hwnd();
  keyboard.Press(VK_END);
  keyboard.Type(L"X");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Town3X"; }));
  SendMessageW(edit, EM_SETSEL, 1, 3);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  EXPECT_EQ(GetFocus(), edit);
  keyboard.Type(L"Y");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Town() == L"TYn3X"; })) << Town();
}

// The message box that a refused input shows, closed from inside its own loop (which dispatches thread timers).
struct MessageBoxes {
  static inline int closed = 0;
  static inline int ticks = 0;
  static void CloseTheNext() {
    ticks = 0;
    SetTimer(nullptr, 0, 50, &Tick);
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = FindWindowW(L"#32770", nullptr);
    if (!box && ++ticks < 40) return;
    KillTimer(nullptr, timer);
    if (!box) return;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ++closed;
  }
};

TEST_F(LooperOnAWindow, AMandatoryEditLeftEmptyKeepsItsRowLiveUntilItIsFilledIn) {
  townMandatory = true;
  OpenPeople();
  ClickAt(EditOf(3));
  const HWND edit = window->Member(L"Town").Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  EmptyTown();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Town().empty(); }));
  // Each press on another row shows why, and leaves the input in the edit.
  MessageBoxes::closed = 0;
  for (POINT other : {LabelOf(5), EditOf(6)}) {
    MessageBoxes::CloseTheNext();
    ClickAt(other);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(Current(), 3) << "the empty input keeps its row";
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  }
  EXPECT_EQ(MessageBoxes::closed, 2);
  keyboard.Type(L"Z");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Z"; }));
  ClickAt(LabelOf(5));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
}

TEST_F(LooperOnAWindow, F2PutsTheInputInTheCaretRowsFirstEdit) {
  OpenPeople();
  ClickAt(LabelOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == hwnd; }));
  Key(VK_F2);
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(LiveTop(), 2 * Pitch() + Screen::Scaled(6));
  EXPECT_EQ(Town(), L"Town2");
}

TEST_F(LooperOnAWindow, TabLeavesTheLastRowForwardAndShiftTabTheFirstRowBackward) {
  OpenPeople();
  ClickAt(EditOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"Before"].Hwnd(); }));
  // The down arrow brings the last row, whose edit then takes the input; Tab passes the check box, then leaves.
  IntoTheLastRowsTown();
  if (HasFatalFailure()) return;
  TabPastTheRowsControls();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"After"].Hwnd(); }));
  EXPECT_EQ(Current(), kRows - 1);
}

// With its input row asked for, four rows are followed by an empty one: Tab goes onto it, typing there adds a
// row, Tab goes on to the input row that follows, and Tab from an input row left as it is leaves the looper.
TEST_F(LooperOnAWindow, TheInputRowTakesTabAndTypingIntoItAddsARow) {
  OpenPeople();
  for (int r = 4; r < kRows; ++r) face->SupprimeLigne(4);
  face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(Count(), 4) << "the input row is no row";
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; })) << "Tab goes on onto the input row";
  EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(LiveTop(), 4 * Pitch() + Screen::Scaled(6));
  EXPECT_EQ(Town(), L"") << "the input row's controls are empty";
  EXPECT_EQ(Count(), 4);
  keyboard.Type(L"Quay");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 5; })) << "typing made the input row a row";
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hwnd, L"looper-input-row");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Quay"; })) << Town();
  EXPECT_EQ(Current(), 4);
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; })) << "the input row follows the new row";
  EXPECT_NE(RowValue(5).find(L"Quay"), std::wstring::npos) << RowValue(5);
  EXPECT_EQ(Town(), L"");
  TabPastTheRowsControls();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"After"].Hwnd(); }));
  EXPECT_EQ(Count(), 5) << "an input row left untouched adds nothing";
}

// With windows per row, the input row has a window of its own after the last row (after the last group under
// breaks), with empty copies. A click on its edit's copy, or Tab from the last row, enters it; Escape there adds
// nothing. Typing adds the row as the plain looper does: the looper hears of each change, the new row holds what
// is typed, and the copy typed into keeps the input and its text, now the new row's. The input row's window
// follows below it, empty; Tab onto it and on out of the looper adds nothing more.
void LooperOnAWindow::TypesIntoTheInputRowsOwnWindow(bool grouped, bool byClick) {
  OpenPeople(1, false, 0, grouped);
  for (int r = 4; r < kRows; ++r) face->SupprimeLigne(4);
  // The input row asked for before and after the rows get their windows.
  if (byClick) face->SetLigneSaisie(OXTRUE);
  ShowWindowsPerRow();
  if (!byClick) face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(Count(), 4) << "the input row is no row";
  const int header = grouped ? Screen::Scaled(kHeader96) : 0;
  const HWND input = ChildAt(hwnd, 2 * header + 4 * Pitch());
  ASSERT_NE(input, nullptr) << "the input row's window follows the last row";
  EXPECT_TRUE(IsWindowVisible(input));
  const HWND copy = EditIn(input);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TextOf(copy), L"") << "the input row's copies are empty";
  EXPECT_EQ(ox::test::DifferenceAround(ox::test::Capture::Window(hwnd), FreshPaint(), RECT{}), "")
      << "the input row shows as a fresh paint shows it";
  ox::test::SaveWindowSheet(hwnd, grouped ? L"looper-windows-input-row-under-breaks" : L"looper-windows-input-row");
  if (byClick) {
    ClickOn(copy);
  } else {
    ClickOn(EditIn(ChildAt(hwnd, 2 * header + 3 * Pitch())));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
    TabPastTheRowsControls();
  }
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4 && GetFocus() == copy; }))
      << "the input row's copy takes the input: row " << Current();
  Key(VK_ESCAPE);
  EXPECT_EQ(Count(), 4) << "Escape in the input row adds nothing";
  EXPECT_EQ(GetFocus(), copy);
  const uint64_t people = (*window)[L"People"].Identifier();
  const size_t changes = AuthoredWindowTest::Count(people, Event::kModified);
  keyboard.Type(L"Quay");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 5; })) << "typing made the input row a row";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(5).find(L"Quay") != std::wstring::npos; })) << RowValue(5);
  EXPECT_EQ(AuthoredWindowTest::Count(people, Event::kModified), changes + 4) << "a change a letter";
  EXPECT_EQ(Current(), 4);
  EXPECT_EQ(GetFocus(), copy) << "the copy typed into keeps the input";
  EXPECT_EQ(TextOf(copy), L"Quay");
  // Under breaks the new row opens a group of its own: it stays wholly in view under its header.
  RECT client{}, typed{};
  GetClientRect(hwnd, &client);
  GetWindowRect(copy, &typed);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&typed), 2);
  EXPECT_GE(typed.top, 0);
  EXPECT_LE(typed.bottom, client.bottom) << "the row typed into stays in view";
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(
      hwnd, grouped ? L"looper-windows-input-row-under-breaks-typed" : L"looper-windows-input-row-typed");
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; })) << "Tab goes on onto the input row below";
  const HWND next = GetFocus();
  EXPECT_NE(next, copy);
  EXPECT_NE(GetParent(next), input) << "the input row below has a window of its own";
  EXPECT_EQ(TextOf(next), L"");
  EXPECT_EQ(TextOf(copy), L"Quay") << "the new row's window keeps showing it";
  RECT before{}, after{};
  GetWindowRect(input, &before);
  GetWindowRect(GetParent(next), &after);
  EXPECT_GE(after.top, before.bottom) << "the input row's window moved down";
  TabPastTheRowsControls();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"After"].Hwnd(); }));
  EXPECT_EQ(Count(), 5) << "an input row left untouched adds nothing";
  EXPECT_NE(RowValue(5).find(L"Quay"), std::wstring::npos) << RowValue(5);
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}
TEST_F(LooperOnAWindow, WithWindowsPerRowTabOntoTheInputRowsWindowAndTypingThereAddsARow) {
  TypesIntoTheInputRowsOwnWindow(false, false);
}
TEST_F(LooperOnAWindow, WithWindowsPerRowAClickOnTheInputRowsWindowAndTypingThereAddsARow) {
  TypesIntoTheInputRowsOwnWindow(false, true);
}
TEST_F(LooperOnAWindow, WithWindowsPerRowUnderBreaksTabOntoTheInputRowsWindowAndTypingThereAddsARow) {
  TypesIntoTheInputRowsOwnWindow(true, false);
}
TEST_F(LooperOnAWindow, WithWindowsPerRowUnderBreaksAClickOnTheInputRowsWindowAndTypingThereAddsARow) {
  TypesIntoTheInputRowsOwnWindow(true, true);
}

// Back to painted rows while a row's copy holds the input: the copies go, and a press on a painted row's edit
// enters that row as it does in a looper that never had windows per row.
TEST_F(LooperOnAWindow, WithWindowsPerRowTurnedOffWhileACopyHoldsTheInputAPressEntersAPaintedRow) {
  OpenPeople();
  ShowWindowsPerRow();
  const HWND copy = EditIn(ChildAt(hwnd, 2 * Pitch()));
  ClickOn(copy);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && GetFocus() == copy; }));
  keyboard.Type(L"X");
  ClickOn(EditIn(ChildAt(hwnd, 3 * Pitch())));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_FALSE(IsWindow(copy)) << "the rows' copies went";
  ClickAt(EditOf(1));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 1 && TownHasFocus(); }));
  EXPECT_EQ(Town(), L"Town1");
  EXPECT_NE(RowValue(3).find(L"Town2X"), std::wstring::npos) << RowValue(3);
}

// With windows per row, the input row's window stands after the last row as rows are deleted and added, waits out
// of sight while the rows fill the view, and comes back after the last row when the view scrolls to the end.
TEST_F(LooperOnAWindow, WithWindowsPerRowTheInputRowsWindowFollowsTheRowsAsTheyGoAndTheViewScrolls) {
  OpenPeople();
  for (int r = 4; r < kRows; ++r) face->SupprimeLigne(4);
  ShowWindowsPerRow();
  face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const size_t windows = DirectChildren(hwnd).size();
  const auto inputAt = [&](int row) {
    const HWND h = ChildAt(hwnd, row * Pitch());
    return h && IsWindowVisible(h) && EditIn(h) && TextOf(EditIn(h)).empty();
  };
  ASSERT_TRUE(inputAt(4)) << "after four rows";
  face->SupprimeLigne(0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return inputAt(3); })) << "a row deleted: after three rows";
  EXPECT_EQ(DirectChildren(hwnd).size(), windows - 1) << "the deleted row's window went, the input row's stays";
  face->nAjouteLigne(L"Name\tTownA\t0");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return inputAt(4); })) << "a row added: after it";
  EXPECT_NE(TextsUnder(ChildAt(hwnd, 3 * Pitch())).find(L"TownA"), std::wstring::npos) << "the new row's own window";
  // Rows enough to fill the view and more: the input row is out of sight, then the view scrolls to its end.
  for (int r = 5; r < 2 * kRows; ++r) {
    const std::wstring row = L"Name\tTown" + std::to_wstring(r) + L"\t0";
    face->nAjouteLigne(row.c_str());
  }
  ox::test::PumpFor(std::chrono::milliseconds(60));
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto inputInView = [&] {
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
      if (r.left == 0 && r.top >= 0 && r.top < client.bottom && IsWindowVisible(h) && EditIn(h) &&
          TextOf(EditIn(h)).empty())
        return int(r.top);
    }
    return -1;
  };
  EXPECT_EQ(inputInView(), -1) << "the input row out of view shows no window";
  // The scroll bar goes down to the last row; Tab from it goes on onto the input row, which comes into view.
  const int rows = Count();
  const POINT arrow = DownArrow();
  const auto lastRow = [&]() -> HWND {
    for (HWND h : DirectChildren(hwnd))
      if (TextsUnder(h).find(L"Town" + std::to_wstring(2 * kRows - 1)) != std::wstring::npos) return h;
    return nullptr;
  };
  const auto wholly = [&](HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    return h && ox::test::Shows(h) && r.top >= 0 && r.bottom <= client.bottom;
  };
  for (int i = 0; i < 2 * kRows && !wholly(lastRow()); ++i) {
    mouse.Click(arrow);
    ox::test::PumpFor(std::chrono::milliseconds(40));
  }
  ASSERT_NE(lastRow(), nullptr);
  ClickOn(EditIn(lastRow()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == rows - 1; }));
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == rows; })) << "Tab goes on onto the input row";
  const int top = inputInView();
  ASSERT_GE(top, 0) << "the input row's window comes into view";
  EXPECT_EQ(GetFocus(), EditIn(ChildAt(hwnd, top)));
  RECT last{};
  GetWindowRect(lastRow(), &last);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&last), 2);
  EXPECT_EQ(top, last.bottom) << "right after the last row";
  EXPECT_LE(top + Pitch(), client.bottom) << "wholly in view";
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hwnd, L"looper-windows-input-row-scrolled");
  // The last row and the input row as a fresh paint shows them.
  const RECT shown{0, last.top, client.right, top + Pitch()};
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).SameAs(shown, FreshPaint(), POINT{0, last.top}));
  ClickOn(EditIn(lastRow()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == rows - 1; }));
  face->SetLigneSaisie(OXFALSE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return inputInView() == -1; })) << "no input row asked for, no window";
  EXPECT_EQ(Count(), rows);
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(inputInView(), -1) << "back to painted rows, the input row's window goes";
}

// The dark pixels of the live edit's client area: its text as drawn.
int TextPixelsOf(HWND edit) {
  const ox::test::Capture capture = ox::test::Capture::Window(edit);
  return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, RGB(0, 0, 0), 100);
}

// The live edit shows its text, and what shows is what it draws afresh.
void ExpectTextAsDrawnAfresh(HWND edit) {
  const int drawn = TextPixelsOf(edit);
  RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_GT(drawn, 20) << "the edit's text shows";
  EXPECT_NEAR(drawn, TextPixelsOf(edit), 16) << "what shows is what the edit draws afresh";
}

// A grouped looper with its input row asked for: the empty row follows the last group, Tab goes onto it, and typing
// there adds a row.
TEST_F(LooperOnAWindow, UnderBreaksTheInputRowFollowsTheLastGroupAndTypingIntoItAddsARow) {
  OpenPeople(1, false, 0, true);
  for (int r = 4; r < kRows; ++r) face->SupprimeLigne(4);
  face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(Count(), 4) << "the input row is no row";
  const int header = Screen::Scaled(kHeader96);
  // Groups A and B, two rows each, each under its header.
  ClickAt(POINT{Screen::Scaled(190), 2 * header + 3 * Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3 && TownHasFocus(); }));
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; })) << "Tab goes on onto the input row";
  EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(LiveTop(), 2 * header + 4 * Pitch() + Screen::Scaled(6)) << "the input row follows group B's last row";
  EXPECT_EQ(Town(), L"");
  ox::test::SaveWindowSheet(hwnd, L"looper-input-row-under-breaks");
  keyboard.Type(L"Quay");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 5; })) << "typing made the input row a row";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(5).find(L"Quay") != std::wstring::npos; })) << RowValue(5);
  EXPECT_EQ(Town(), L"Quay");
  EXPECT_TRUE(TownHasFocus());
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hwnd, L"looper-input-row-under-breaks-typed");
  // The new row opens a group of its own: its header comes before it, and the row typed into stays in view.
  RECT client{}, edit{};
  GetClientRect(hwnd, &client);
  GetWindowRect(window->Member(L"Town").Hwnd(), &edit);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&edit), 2);
  EXPECT_GE(edit.top, 0);
  EXPECT_LE(edit.bottom, client.bottom) << "the row typed into, under its own group's header, in view";
  const LRESULT first = SendMessageW(window->Member(L"Town").Hwnd(), EM_CHARFROMPOS, 0, MAKELPARAM(4, 8));
  EXPECT_EQ(LOWORD(first), 0) << "the edit shows its text from its start; height " << (edit.bottom - edit.top);
  // What shows of the edit is its text, as it draws it afresh.
  ExpectTextAsDrawnAfresh(window->Member(L"Town").Hwnd());
}

// The edit of the last line, which the client area cuts, takes the input: its row comes into view and the text
// typed there is drawn.
TEST_F(LooperOnAWindow, TheLiveEditOfALastLineCutByTheViewShowsItsText) {
  OpenPeople();
  RECT client{};
  GetClientRect(hwnd, &client);
  const int cut = client.bottom / Pitch();
  ASSERT_LT(cut * Pitch() + Screen::Scaled(12), client.bottom) << "a last line partly in view";
  ClickAt(POINT{Screen::Scaled(190), cut * Pitch() + Screen::Scaled(10)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == cut && TownHasFocus(); }));
  keyboard.Type(L"WWW");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Town().find(L"WWW") != std::wstring::npos; })) << Town();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const HWND edit = window->Member(L"Town").Hwnd();
  RECT rect{};
  GetWindowRect(edit, &rect);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_GE(rect.top, 0) << "the row typed into is in view";
  EXPECT_LE(rect.bottom, client.bottom) << "the row typed into is in view";
  ox::test::SaveWindowSheet(hwnd, L"looper-cut-line-typed");
  ExpectTextAsDrawnAfresh(edit);
}

TEST_F(LooperOnAWindow, TabOntoAnInputRowOutOfSightBringsItIntoView) {
  OpenPeople();
  face->SetLigneSaisie(OXTRUE);
  RECT client{};
  IntoTheLastRowsTown(&client);
  if (HasFatalFailure()) return;
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kRows; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return LiveTop() > 0 && LiveTop() < client.bottom; })) << LiveTop();
  EXPECT_EQ(GetFocus(), window->Member(L"Town").Hwnd());
}

TEST_F(LooperOnAWindow, TabFromARowsLastControlGoesToTheNextRow) {
  OpenPeople();
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  // The move to the next row is a selection move: the application hears of it once, on the new row.
  std::vector<int> selected;
  (*window)[L"People"].On(Event::kListSelection, [&] { selected.push_back(Current()); });
  TabPastTheRowsControls();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  EXPECT_EQ(selected, std::vector<int>{3});
}

// Tab onto another row moves the looper's selection as the arrows do: the application hears of it once, and the
// window hears of a change of its looper once; Shift+Tab back does the same.
TEST_F(LooperOnAWindow, TabOntoAnotherRowIsAChangeOfTheLooperThatTheWindowHearsOf) {
  OpenPeople();
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  const uint64_t self = window->Self().Identifier();
  const uint64_t people = (*window)[L"People"].Identifier();
  size_t changes = AuthoredWindowTest::Count(self, Event::kModified);
  size_t moves = AuthoredWindowTest::Count(people, Event::kListSelection);
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3 && TownHasFocus(); }));
  EXPECT_EQ(AuthoredWindowTest::Count(self, Event::kModified), changes + 1);
  EXPECT_EQ(AuthoredWindowTest::Count(people, Event::kListSelection), moves + 1);
  changes = AuthoredWindowTest::Count(self, Event::kModified);
  moves = AuthoredWindowTest::Count(people, Event::kListSelection);
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  EXPECT_EQ(AuthoredWindowTest::Count(self, Event::kModified), changes + 1);
  EXPECT_EQ(AuthoredWindowTest::Count(people, Event::kListSelection), moves + 1);
}

// The row events of the looper raised since the last call, as "entry 3" and "exit 3" with the caret row when
// the event ran.
class LooperRowEvents : public LooperOnAWindow {
 protected:
  void Watch() {
    const uint64_t id = (*window)[L"People"].Identifier();
    host::SetEventCode(id, static_cast<int32_t>(Event::kRowEntry), [this] {
      events.push_back(L"entry " + std::to_wstring(Current()));
      if (refuseEntry) host::AnswerEvent(0);
    });
    host::SetEventCode(id, static_cast<int32_t>(Event::kRowExit),
                       [this] { events.push_back(L"exit " + std::to_wstring(Current())); });
  }
  std::vector<std::wstring> Take() { return std::exchange(events, {}); }
  std::vector<std::wstring> events;
  bool refuseEntry = false;
};

TEST_F(LooperRowEvents, EnteringARowRaisesItsEntryAndLeavingItItsExitByMouseAndTab) {
  OpenPeople();
  Watch();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"entry 3"});
  // Tab past the check box goes to row 4: row 3 is left, then row 4 entered.
  TabPastTheRowsControls();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  EXPECT_EQ(Take(), (std::vector<std::wstring>{L"exit 3", L"entry 4"}));
  // A click on another row's edit does the same.
  ClickAt(EditOf(6));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 6; }));
  EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Take(), (std::vector<std::wstring>{L"exit 4", L"entry 6"}));
  // Shift+Tab from the first control of row 6 goes back to row 5.
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
  EXPECT_EQ(Take(), (std::vector<std::wstring>{L"exit 6", L"entry 5"}));
}

TEST_F(LooperRowEvents, ARowRefusedDuringEntryIsChosenAndTheLooperKeepsTheKeyboard) {
  OpenPeople();
  Watch();
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  refuseEntry = true;
  ClickAt(EditOf(5));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 5; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  EXPECT_EQ(Take(), (std::vector<std::wstring>{L"entry 2", L"exit 2", L"entry 5"}));
}

TEST_F(LooperRowEvents, ARowWhoseEntryEventRefusesIsChosenButNotTypedInto) {
  OpenPeople();
  Watch();
  refuseEntry = true;
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"entry 3"});
  EXPECT_NE(GetFocus(), window->Member(L"Town").Hwnd()) << "the refused row takes no input";
  keyboard.Type(L"Q");
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(RowValue(4).find(L'Q'), std::wstring::npos) << RowValue(4);
  // Accepted again, the same row takes the input.
  refuseEntry = false;
  ClickAt(EditOf(3));
  EXPECT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"entry 3"});
}

// A click from a row's edit onto a control outside the looper leaves the row once, and coming back enters it
// again; Tab out of the looper leaves its row once too.
TEST_F(LooperRowEvents, AClickOutsideTheLooperLeavesTheRowItsEditWasIn) {
  OpenPeople();
  Watch();
  const HWND edit = window->Member(L"Town").Hwnd();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"entry 3"});
  const HWND after = (*window)[L"After"].Hwnd();
  ClickOn(after);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == after; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"exit 3"});
  EXPECT_EQ(Current(), 3);
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"entry 3"});
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  // A click on another row's edit stays in the looper: the rows' own exit and entry, nothing more.
  ClickAt(EditOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  EXPECT_EQ(Take(), (std::vector<std::wstring>{L"exit 3", L"entry 0"}));
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (*window)[L"Before"].Hwnd(); }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"exit 0"});
}

// An edit that refuses to be left keeps the input in its row when the click goes outside the looper.
TEST_F(LooperRowEvents, AnEmptyMandatoryEditKeepsTheRowWhenAControlOutsideIsClicked) {
  townMandatory = true;
  OpenPeople();
  Watch();
  const HWND edit = window->Member(L"Town").Hwnd();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  EmptyTown();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Town().empty(); }));
  Take();
  MessageBoxes::closed = 0;
  MessageBoxes::CloseTheNext();
  const HWND after = (*window)[L"After"].Hwnd();
  ClickOn(after);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(MessageBoxes::closed, 1) << "one message says why";
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Take(), std::vector<std::wstring>{}) << "the row was not left";
  EXPECT_EQ(LiveTop(), 3 * Pitch() + Screen::Scaled(6));
  keyboard.Type(L"Z");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Town() == L"Z"; }));
  ClickOn(after);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == after; }));
  EXPECT_EQ(Take(), std::vector<std::wstring>{L"exit 3"});
  EXPECT_EQ(RowValue(4).find(L"\tZ\t"), 5u) << RowValue(4);
}

TEST_F(LooperOnAWindow, TheArrowsScrollToTheLastRowAndBack) {
  OpenPeople();
  ClickAt(LabelOf(0));
  for (int r = 0; r < kRows; ++r) Key(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kRows - 1; }));
  RECT client{};
  GetClientRect(hwnd, &client);
  const POINT bottom{Screen::Scaled(20), client.bottom - Screen::Scaled(10)};
  EXPECT_EQ(RowClickedAt(bottom), kRows - 1) << "the last row is shown at the bottom";
  EXPECT_NE(RowClickedAt(LabelOf(0)), 0) << "the first row went out of sight";
  for (int r = 0; r < kRows; ++r) Key(VK_UP);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ClickAt(LabelOf(1));
  EXPECT_EQ(RowClickedAt(LabelOf(0)), 0);
}

TEST_F(LooperOnAWindow, ThreeRowsALineStepAcrossLinesWithTheArrows) {
  OpenPeople(3);
  const int third = Width() / 3;
  // Row 4 is the middle of the second line.
  ClickAt(POINT{third + Screen::Scaled(10), Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 7; }));
  ClickAt(POINT{third + Screen::Scaled(10), Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  Key(VK_UP);
  EXPECT_EQ(Current(), 1) << "nothing lies above the first line";
  // Left and Right go from repetition to repetition, across the end of a line.
  Key(VK_RIGHT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  Key(VK_RIGHT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  Key(VK_LEFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
}

// A looper designed with three repetitions a line opens with them: Down from row 4 goes to row 7.
TEST_F(LooperOnAWindow, ThreeRowsALineAsDesignedStepAcrossLinesWithTheArrows) {
  perLineDesigned = true;
  OpenPeople(3);
  EXPECT_EQ(face->nGetNbRepetitionsParLigne(), 3);
  const int third = Width() / 3;
  ClickAt(POINT{third + Screen::Scaled(10), Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 7; }));
}

// End goes to the last row and Home to the first: not a line away from either end.
void LooperOnAWindow::GoesToTheEndsWithThreeRowsALine(bool grouped) {
  OpenPeople(3, false, 0, grouped);
  const int top = grouped ? Screen::Scaled(kHeader96) : 0;
  ClickAt(POINT{Screen::Scaled(20), top + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  Key(VK_END);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == kRows - 1; })) << Current();
  Key(VK_HOME);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
}

TEST_F(LooperOnAWindow, WithThreeRowsALineEndAndHomeGoToTheLastAndTheFirstRow) {
  GoesToTheEndsWithThreeRowsALine(false);
}

TEST_F(LooperOnAWindow, UnderBreaksWithThreeRowsALineEndAndHomeGoToTheLastAndTheFirstRow) {
  GoesToTheEndsWithThreeRowsALine(true);
}

TEST_F(LooperOnAWindow, TheFocusIsDrawnAroundTheCaretRepetitionWhereTheLooperLaysItOut) {
  OpenPeople(3);
  const int third = Width() / 3;
  // The label of row 4, the middle of the second line: the looper keeps the focus and row 4 is the caret row.
  ClickAt(POINT{third + Screen::Scaled(10), Pitch() + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4 && GetFocus() == hwnd; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const COLORREF background = image.Pixel(POINT{third + Screen::Scaled(200), Pitch() + Screen::Scaled(3)});
  // The dotted frame along the repetition's top edge, and none along the edge of the line's first repetition.
  const RECT top{third + Screen::Scaled(4), Pitch(), 2 * third - Screen::Scaled(4), Pitch() + 1};
  const RECT before{Screen::Scaled(4), Pitch(), third - Screen::Scaled(4), Pitch() + 1};
  const int width = top.right - top.left;
  EXPECT_LT(image.Count(top, background, 8), width * 3 / 4) << "the focus frame is drawn over row 4";
  EXPECT_EQ(image.Count(before, background, 8), before.right - before.left) << "row 3 has no frame";
}

TEST_F(LooperOnAWindow, TheGripOnARepetitionsEdgeDragsItsExtent) {
  OpenPeople(3, true);
  const int edge = Width() / 3;  // the right edge of row 0
  const int y = Screen::Scaled(18);
  EXPECT_EQ(RowClickedAt(POINT{edge + Screen::Scaled(20), y}), 1);
  ClickAt(LabelOf(0));
  // The grip reaches three pixels (at 96 dpi) each side of the edge: just past it, the press selects the next row.
  const int grip = Screen::Scaled(3);
  ClickAt(POINT{edge + grip, y});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  // On the grip's last pixel a drag widens row 0 by the move, and selects nothing.
  const int on = edge + grip - 1;
  mouse.Press(ToScreen(POINT{on, y}));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.MoveTo(ToScreen(POINT{on + Screen::Scaled(40), y}));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.Release(ToScreen(POINT{on + Screen::Scaled(40), y}));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(RowClickedAt(POINT{edge + Screen::Scaled(20), y}), 0) << "row 0 reaches past its old edge";
  EXPECT_EQ(RowClickedAt(POINT{edge + Screen::Scaled(60), y}), 1);
}

// Rows that the user may resize, three a line under breaks: a drag of row 0's bottom edge makes its line taller at
// once, and the lines after it move down by the drag: group B's header and rows lie lower, and the rows are found
// there.
void LooperOnAWindow::DragsARowsBottomEdgeUnderBreaks() {
  OpenPeople(3, false, 0, true);
  face->SetLignesRedimensionnables(OXTRUE);
  const int header = Screen::Scaled(kHeader96), drag = Screen::Scaled(30);
  const int bottom = header + Pitch();  // row 0's bottom edge, where group B's header begins
  const POINT groupB{Screen::Scaled(20), bottom + header + Screen::Scaled(18)};
  ASSERT_EQ(RowClickedAt(groupB), 2);
  const POINT edge{Screen::Scaled(20), bottom - 1};
  DragEdgeDown(edge, drag);
  EXPECT_EQ(Current(), 2) << "the drag chose no row";
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, bottom + drag / 2}), 0) << "row 0 reaches past its old edge";
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, groupB.y + drag}), 2) << "group B's first row, lower by the drag";
  EXPECT_EQ(RowClickedAt(POINT{Width() / 3 + Screen::Scaled(20), groupB.y + drag}), 3);
  // The rows drawn are those that a fresh paint draws: group B's header moved with its rows.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_EQ(ox::test::DifferenceAround(shown, FreshPaint(), RECT{}), "");
  const int x = Screen::Scaled(150), w = Screen::Scaled(20), y = bottom + drag + Screen::Scaled(4);
  EXPECT_EQ(shown.Count(RECT{x, y, x + w, y + 1}, kHeaderColour, 8), w) << "group B's header, lower by the drag";
  // Escape during a second drag gives the row back the height it had at the press.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  DragEdgeDown(POINT{edge.x, edge.y + drag}, drag, true);
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, groupB.y + drag}), 2) << "group B's first row where the first drag put it";
}

TEST_F(LooperOnAWindow, UnderBreaksADragOfARowsBottomEdgeMakesItsLineTallerAndMovesTheLinesAfterIt) {
  DragsARowsBottomEdgeUnderBreaks();
}

// The system keeps the regions of the first row edge that a looper's user drags.
TEST_F(WarmUp, AFirstRowEdgeDragged) { DragsARowsBottomEdgeUnderBreaks(); }

TEST_F(LooperOnAWindow, EventCodeThatClosesTheWindowWhileARowIsTypedIntoLeavesNothingBehind) {
  OpenPeople();
  (*window)[L"People"].On(Event::kModified, [&] { window->Close(); });
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  keyboard.Type(L"Y");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(hwnd); }));
}

TEST_F(LooperOnAWindow, EventCodeThatDeletesTheCurrentRowWhileItIsTypedInto) {
  OpenPeople();
  (*window)[L"People"].On(Event::kModified, [&] {
    if (Count() == kRows) face->SupprimeLigne(3);
  });
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  keyboard.Type(L"YZ");
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Count(), kRows - 1);
  ClickAt(LabelOf(3));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
}

// Row exit code that deletes the row being left, or closes the window, while its edit has the input.
TEST_F(LooperRowEvents, ExitCodeThatDeletesTheRowLeftOrClosesTheWindowLeavesNoCrash) {
  OpenPeople();
  const uint64_t id = (*window)[L"People"].Identifier();
  host::SetEventCode(id, static_cast<int32_t>(Event::kRowExit), [&] {
    if (Count() == kRows) face->SupprimeLigne(Current() + 1);
  });
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  keyboard.Type(L"Y");
  ClickAt(EditOf(6));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Count(), kRows - 1);
  ClickAt(EditOf(2));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  host::SetEventCode(id, static_cast<int32_t>(Event::kRowExit), [&] { window->Close(); });
  ClickAt(EditOf(4));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(hwnd); }));
}

// Row exit code that closes the window when a click leaves the row for a control outside the looper.
TEST_F(LooperRowEvents, ExitCodeThatClosesTheWindowOnAClickOutsideLeavesNoCrash) {
  OpenPeople();
  const uint64_t id = (*window)[L"People"].Identifier();
  host::SetEventCode(id, static_cast<int32_t>(Event::kRowExit), [&] { window->Close(); });
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  keyboard.Type(L"Y");
  ClickOn((*window)[L"After"].Hwnd());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(hwnd); }));
}

TEST_F(LooperOnAWindow, EscapeDuringAGripDragPutsTheExtentBack) {
  OpenPeople(3, true);
  const int edge = Width() / 3;
  const int y = Screen::Scaled(18);
  const int on = edge + Screen::Scaled(3) - 1;
  ClickAt(LabelOf(0));  // the looper takes the keys
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  mouse.Press(ToScreen(POINT{on, y}));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.MoveTo(ToScreen(POINT{on + Screen::Scaled(40), y}));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  Key(VK_ESCAPE);
  mouse.MoveTo(ToScreen(POINT{on + Screen::Scaled(60), y}));
  ox::test::PumpFor(std::chrono::milliseconds(40));
  mouse.Release(ToScreen(POINT{on + Screen::Scaled(60), y}));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(RowClickedAt(POINT{edge + Screen::Scaled(20), y}), 1) << "row 0 ends at its old edge";
}

// A looper has no header band and its rows hold cells, not texts: typed letters open no header entry and find no
// row, however they begin the rows' names and towns, and the looper keeps the keys.
TEST_F(LooperOnAWindow, TypedLettersOpenNoHeaderEntryAndFindNoRow) {
  OpenPeople();
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ASSERT_EQ(GetFocus(), hwnd);
  for (const wchar_t* typed : {L"name", L"Name5", L"T", L"t", L"Town9 !"}) {
    keyboard.Type(typed);
    ox::test::PumpFor(std::chrono::milliseconds(80));
    EXPECT_EQ(Current(), 0) << "typed " << std::wstring(typed).size() << " characters";
  }
  EXPECT_EQ(GetFocus(), hwnd) << "no entry took the keys";
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; })) << "the keys still move the row";
}

TEST_F(LooperOnAWindow, ARowsValueJoinsItsControlsValuesAndItsDisplayedValueLeavesAHiddenOneOut) {
  OpenPeople();
  EXPECT_EQ(RowValue(3), L"Name2\tTown2\t1");
  EXPECT_EQ(RowValue(2, Property::kDisplayedValue), L"Name1\tTown1\t0");
  window->Member(L"Town").Set(Property::kVisible, 0);
  EXPECT_EQ(RowValue(3), L"Name2\tTown2\t1") << "the value keeps a hidden control's";
  EXPECT_EQ(RowValue(3, Property::kDisplayedValue), L"Name2\t1");
}

TEST_F(LooperOnAWindow, ARowsValueTakesTheBoundControlsOfTheBreakZonesAfterTheTemplates) {
  OpenPeople(1, false, 0, true);
  const int32_t title = face->nGetNbAttributs();
  ASSERT_NE(face->pclAjouteAttribut(L"Title"), nullptr);
  face->LieAttribut(title, L"GroupTitle", 1);
  auto* titles = static_cast<IReferenceChamp*>(face->pclGetInterfaceAttribut(title));
  ASSERT_NE(titles, nullptr);
  CObjet* cell = titles->pclGetElementIndice(3);
  ASSERT_NE(cell, nullptr);
  host::HostValue value{std::wstring(L"Second group")};
  TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                   static_cast<CValeur*>(value.Raw()));
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  titles->nLibere();
  const std::wstring row = RowValue(3);
  EXPECT_EQ(row.substr(row.rfind(L'\t') + 1), L"Second group") << row;
  EXPECT_EQ(std::count(row.begin(), row.end(), L'\t'), 3) << row;
}

TEST_F(LooperOnAWindow, TheTooltipFollowsTheRowsTooltipAttributeAndAnEmptyOneShowsNoOtherText) {
  OpenPeople();
  (*window)[L"People"].Set(Property::kTooltip, L"People");
  const int32_t tip = face->nGetNbAttributs();
  ASSERT_NE(face->pclAjouteAttribut(L"Tip"), nullptr);
  face->LieAttribut(tip, L"Town", 4);
  auto* tips = static_cast<IReferenceChamp*>(face->pclGetInterfaceAttribut(tip));
  ASSERT_NE(tips, nullptr);
  for (const auto& [row, text] : {std::pair<int, const wchar_t*>{2, L"Town of row two"}, {3, L""}}) {
    CObjet* cell = tips->pclGetElementIndice(row + 1);
    ASSERT_NE(cell, nullptr);
    host::HostValue value{std::wstring(text)};
    TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                     static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  }
  tips->nLibere();
  const auto over = [&](POINT client) {
    mouse.MoveTo(ToScreen(client));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    return TipText();
  };
  // The library draws its tips itself, and gives the system a text of blanks of the tip's measured size.
  const std::wstring rowTwo = over(EditOf(2));
  EXPECT_NE(rowTwo, L"(none)");
  EXPECT_EQ(over(EditOf(3)), L"(none)") << "an empty tip is shown as it is, not as the looper's";
  const std::wstring own = over(LabelOf(2));
  EXPECT_NE(own, L"(none)") << "the label has no tip attribute: the looper's own text";
  EXPECT_LT(own.size(), rowTwo.size()) << "\"People\" is shorter than the row's tip";
  EXPECT_EQ(over(EditOf(2)), rowTwo);
}

// The interface object that other modules hold: the rows added from texts fill the attributes, the attributes are
// named, found, renamed and bound through it, the stored settings come back, and its third table walks the template
// controls.
// The row height is the extent along the flow of the rows and the row width the one across it; when the rows
// follow each other across, the two properties exchange what they stand for. A length of 0 or less is refused
// with a warning and changes nothing.
void LooperOnAWindow::RowSizesFollowTheFlow() {
  repetitionWidth = 300;
  OpenPeople();
  ControlHandle people = (*window)[L"People"];
  const Property along = across ? Property::kRowWidth : Property::kRowHeight;
  const Property crosswise = across ? Property::kRowHeight : Property::kRowWidth;
  const std::wstring line = people.Text(along), width = people.Text(crosswise);
  // Lengths are pixels on the screen; the looper keeps its line height at 96 dpi.
  EXPECT_EQ(_wtoi(line.c_str()), Screen::Scaled(face->nGetHauteurLigne())) << "along the flow: the line height";
  EXPECT_NE(line, width) << "across the flow: the repetition's width";
  ox::host::RuntimeAnswers& answers = ox::host::Answers();
  answers.warnings = true;
  ox::host::ClearReportedErrors();
  for (const Property property : {Property::kRowHeight, Property::kRowWidth})
    for (const int length : {0, -4}) people.Set(property, length);
  int refused = 0;
  for (const ox::host::ReportedError& error : ox::host::ReportedErrors())
    if (error.identifier == 10620) ++refused;
  EXPECT_EQ(refused, 4);
  EXPECT_EQ(people.Text(along), line);
  EXPECT_EQ(people.Text(crosswise), width);
  answers.warnings = false;
  ox::host::ClearReportedErrors();
  people.Set(along, 48);
  EXPECT_EQ(people.Text(along), L"48");
  EXPECT_EQ(Screen::Scaled(face->nGetHauteurLigne()), 48) << "the line height took it";
  EXPECT_EQ(people.Text(crosswise), width);
}

TEST_F(LooperOnAWindow, TheRowHeightAndWidthStandForTheExtentsAlongAndAcrossTheRows) { RowSizesFollowTheFlow(); }

TEST_F(LooperOnAWindow, RowsThatFollowEachOtherAcrossExchangeTheRowHeightAndWidth) {
  across = true;
  RowSizesFollowTheFlow();
}

TEST_F(LooperOnAWindow, ItsInterfaceObjectReadsAndSetsTheLoopersSettings) {
  OpenPeople();
  const int32_t attributes = face->nGetNbAttributs();
  ASSERT_GE(attributes, 3);
  EXPECT_STREQ(face->pszGetNomAttribut(attributes), L"") << "an index past the attributes has no name";
  face->RenommeAttribut(attributes, L"Nowhere");
  EXPECT_EQ(face->nChercheAttribut(L"Nowhere"), -1);
  const std::wstring first = face->pszGetNomAttribut(0);
  face->RenommeAttribut(0, L"Given");
  EXPECT_EQ(face->nChercheAttribut(L"Given"), 0);
  EXPECT_EQ(face->nChercheAttribut(nullptr), -1);
  face->RenommeAttribut(0, first.c_str());

  int32_t property = -1;
  const std::wstring bound = face->pszGetLiaisonAttribut(0, &property);
  EXPECT_FALSE(bound.empty());
  face->LieAttribut(0, nullptr, 99);
  int32_t after = -1;
  EXPECT_STREQ(face->pszGetLiaisonAttribut(0, &after), L"") << "a null name clears the control";
  EXPECT_EQ(after, property) << "and leaves the property";
  face->LieAttribut(0, bound.c_str(), property);
  EXPECT_EQ(std::wstring(face->pszGetLiaisonAttribut(0, &after)), bound);
  // An attribute added through the object is a described one, unlike those made for the bindings.
  const int32_t described = face->nCompteAttributsDecrits();
  ASSERT_NE(face->pclAjouteAttribut(L"Extra"), nullptr);
  EXPECT_EQ(face->nGetNbAttributs(), attributes + 1);
  EXPECT_EQ(face->nCompteAttributsDecrits(), described + 1);
  EXPECT_EQ(face->nChercheAttribut(L"Extra"), attributes);
  face->SupprimeAttribut(attributes);
  EXPECT_EQ(face->nGetNbAttributs(), attributes);
  EXPECT_GE(face->nCompteAttributsValeur(), 3);
  void* value = face->pclGetInterfaceAttributValeur(0);
  ASSERT_NE(value, nullptr);
  static_cast<IInterfaceChampTete*>(value)->nLibere();
  EXPECT_EQ(face->pclGetInterfaceAttributValeur(100), nullptr);
  EXPECT_EQ(face->pclGetInterfaceAttribut(attributes), nullptr);

  face->SetNbRepetitionsParLigne(3);
  EXPECT_EQ(face->nGetNbRepetitionsParLigne(), 3);
  face->SetNbRepetitionsParLigne(1);

  face->SetCouleursLignes(RGB(1, 2, 3), RGB(4, 5, 6));
  uint32_t odd = 0, even = 0;
  face->GetCouleursLignes(&odd, &even);
  EXPECT_EQ(odd, RGB(1, 2, 3));
  EXPECT_EQ(even, RGB(4, 5, 6));
  face->SetHauteurLigne(40);
  EXPECT_EQ(face->nGetHauteurLigne(), 40);
  face->SetRedimTransversal(OXTRUE);
  EXPECT_EQ(face->bGetRedimTransversal(), OXTRUE);
  face->SetOptionA(3);
  EXPECT_EQ(face->nGetOptionA(), 3);
  EXPECT_EQ(Count(), kRows);
  EXPECT_EQ(face->bTexteValeur(nullptr, nullptr, nullptr), OXFALSE);
  EXPECT_STREQ(face->pszNomFenetreElemSupplDefaut(1, 0), L"FI_AjoutElemSuppl_OX");
  EXPECT_STREQ(face->pszNomFenetreElemSupplDefaut(1, 1), L"FI_AjoutElemSuppl_KY");
  EXPECT_STREQ(face->pszNomFenetreElemSupplDefaut(0, 1), L"IW_AddExtraElem_KY");
  uint32_t word = 7;
  face->GetMotModele(L"Nobody", 0, &word);
  EXPECT_EQ(word, 0u);
  face->GetMotModele(L"Town", 0, &word);
  EXPECT_EQ(word, 2u) << "the edit's type";

  EXPECT_EQ(face->nAjouteRupture(), 0);
  EXPECT_EQ(face->nGetNbRuptures(), 1);
  face->SupprimeRupture(0);
  EXPECT_EQ(face->nGetNbRuptures(), 0);

  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  auto* templates = static_cast<IElementsConteneur*>(common->pclGetInterfaceConteneur());
  ASSERT_NE(templates, nullptr);
  EXPECT_EQ(templates->nGetNbChamps(), 3);
  EXPECT_NE(templates->pclChercheParNom(L"Town"), nullptr);
  EXPECT_EQ(templates->pclGetChampNumero(0), nullptr);
  EXPECT_NE(templates->pclGetChampNumero(3), nullptr);
}

TEST_F(LooperOnAWindow, WithWindowsPerRowScrollingALineHandsTheLeavingRowsWindowsToTheEnteringRows) {
  OpenPeople();
  const size_t own = DirectChildren(hwnd).size();
  const POINT arrow = ShowWindowsPerRow();
  // A window for each row in view and one more below.
  RECT client{};
  GetClientRect(hwnd, &client);
  const int inView = (client.bottom + Pitch() - 1) / Pitch();
  ASSERT_EQ(DirectChildren(hwnd).size(), own + size_t(inView + 1));
  HWND row2 = ChildAt(hwnd, 2 * Pitch());
  ASSERT_NE(row2, nullptr);
  EXPECT_NE(TextsUnder(row2).find(L"Town2"), std::wstring::npos) << "the row's copies show its values";
  // One line down with the scroll bar's arrow: the range grows by the row of margin above.
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ChildAt(hwnd, Pitch()) == row2; })) << "row 2 moved up a line";
  const std::vector<HWND> before = DirectChildren(hwnd);
  const int descendants = Descendants(hwnd);
  // One more line: the windows of the row that leaves at the top go to the row that enters at the bottom.
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ChildAt(hwnd, 0) == row2; })) << "row 2 is now the first row";
  EXPECT_EQ(DirectChildren(hwnd), before) << "no window made and none destroyed";
  EXPECT_EQ(Descendants(hwnd), descendants);
  const int last = kRows - 1 - 2;  // the last row's place in view
  if (last * Pitch() < client.bottom) {
    HWND row9 = ChildAt(hwnd, last * Pitch());
    ASSERT_NE(row9, nullptr);
    EXPECT_NE(TextsUnder(row9).find(L"Town9"), std::wstring::npos)
        << "the handed-over copies show the new row's values";
  }
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(DirectChildren(hwnd).size(), own) << "back to painted rows, the rows' windows go";
}

// With windows per row, a row's copies are made in the looper's order of its controls, taken from the last: the
// controls that take the focus by tab number (the town's edit, then the member box), then the others (the name's
// label, first in the description). Each new window goes under those made before it, so from the top the row's
// window holds the label, the box, then the edit.
TEST_F(LooperOnAWindow, WithWindowsPerRowARowsCopiesStackInTheOrderOfTheLoopersControls) {
  OpenPeople();
  ShowWindowsPerRow();
  HWND row2 = ChildAt(hwnd, 2 * Pitch());
  ASSERT_NE(row2, nullptr);
  std::wstring stack;
  for (HWND h = GetWindow(row2, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    wchar_t kind[64] = {}, text[64] = {};
    GetClassNameW(h, kind, 64);
    GetWindowTextW(h, text, 64);
    stack += std::wstring(kind) + L":" + text + L"|";
  }
  EXPECT_EQ(stack, L"Static:|Button:|Edit:Town2|") << "from the top";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, rows deleted, added, inserted and sorted in view: each row's place shows the row's own
// window with the row's values, and only the rows in view and the one below have windows.
TEST_F(LooperOnAWindow, WithWindowsPerRowEachChangeOfRowsLeavesEveryRowsWindowInItsPlace) {
  OpenPeople();
  ShowWindowsPerRow();
  RECT client{};
  GetClientRect(hwnd, &client);
  const int inView = (client.bottom + Pitch() - 1) / Pitch();
  // The rows' towns as the model has them, and the town each row's place shows through its own window.
  std::vector<std::wstring> towns;
  for (int r = 0; r < kRows; ++r) towns.push_back(L"Town" + std::to_wstring(r));
  const auto shown = [&] {
    std::vector<std::wstring> places;
    for (int r = 0; r < Count() && r * Pitch() < client.bottom; ++r) {
      HWND row = ChildAt(hwnd, r * Pitch());
      const std::wstring texts = row ? TextsUnder(row) : L"";
      const size_t at = texts.find(L"Town");
      places.push_back(at == std::wstring::npos ? L"-" : texts.substr(at, texts.find(L'|', at) - at));
    }
    return places;
  };
  const auto expected = [&] {
    const size_t n = std::min(towns.size(), size_t(inView));
    return std::vector<std::wstring>(towns.begin(), towns.begin() + static_cast<ptrdiff_t>(n));
  };
  // The rows' windows stand at the left edge (the live row's stands off screen, the bar at the right).
  const auto rowWindows = [&] {
    size_t n = 0;
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      POINT top{r.left, r.top};
      ScreenToClient(hwnd, &top);
      if (top.x == 0) ++n;
    }
    return n;
  };
  const auto inPlace = [&](const char* step) {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(shown(), expected()) << step;
    EXPECT_EQ(rowWindows(), std::min(towns.size(), size_t(inView + 1))) << step << ": the rows in view and one more";
  };
  inPlace("opened");
  face->SupprimeLigne(2);
  towns.erase(towns.begin() + 2);
  inPlace("row 2 deleted");
  face->SupprimeLigne(0);
  towns.erase(towns.begin());
  inPlace("row 0 deleted");
  // Down to three rows, then rows added at the end in view.
  while (towns.size() > 3) {
    face->SupprimeLigne(static_cast<int32_t>(towns.size() - 1));
    towns.pop_back();
  }
  inPlace("the last rows deleted");
  for (const wchar_t* town : {L"TownA", L"TownB", L"TownC"}) {
    const std::wstring row = std::wstring(L"New\t") + town + L"\t0";
    face->nAjouteLigne(row.c_str());
    towns.push_back(town);
  }
  ASSERT_EQ(Count(), 6);
  inPlace("three rows added");
  face->SupprimeTout();
  towns.clear();
  for (const wchar_t* town : {L"TownD", L"TownE", L"TownF"}) {
    const std::wstring row = std::wstring(L"New\t") + town + L"\t0";
    face->nAjouteLigne(row.c_str());
    towns.push_back(town);
  }
  inPlace("all deleted, three rows added");
  face->nInsereTexte(L"Inserted\tTownI\t1", 1);
  towns.insert(towns.begin() + 1, L"TownI");
  inPlace("a row inserted at 1");
  face->nInsereTexte(L"First\tTownJ\t1", 0);
  towns.insert(towns.begin(), L"TownJ");
  inPlace("a row inserted at 0");
  // The names sort First, Inserted, New, New, New; the three New rows by their towns.
  face->Trie();
  towns = {L"TownJ", L"TownI", L"TownD", L"TownE", L"TownF"};
  inPlace("sorted");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(rowWindows(), 0u) << "back to painted rows, the rows' windows go";
}

// A row's own window printed into an image (a context of no window) shows the looper's background and row under the
// row's controls, where nothing was printed before: the selected row as the screen shows it, the other rows' margin
// beside their controls as well.
TEST_F(LooperOnAWindow, WithWindowsPerRowARowsWindowPrintedShowsTheLoopersRowUnderItsControls) {
  OpenPeople();
  ClickAt(LabelOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  ShowWindowsPerRow();
  for (const int row : {1, 2}) {
    HWND window = ChildAt(hwnd, row * Pitch());
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    // The looper's bar stands over the rows' right ends on the screen; the rows' windows print without it.
    const RECT bar = ScrollBar();
    POINT barLeft{bar.left, bar.top};
    ScreenToClient(window, &barLeft);
    const RECT compared{0, 0, std::min(client.right, barLeft.x), client.bottom};
    const ox::test::Capture screen = ox::test::Capture::Window(window);
    const ox::test::MemoryBitmap image(client.right, client.bottom, RGB(255, 0, 255));
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(image.Dc()), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    int untouched = 0, differences = 0;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) {
        if (image.Pixel(x, y) == RGB(255, 0, 255)) ++untouched;
        const POINT p{x, y};
        if (PtInRect(&compared, p) && !ox::test::Near(screen.Pixel(p), image.Pixel(x, y), 2)) ++differences;
      }
    EXPECT_EQ(untouched, 0) << "row " << row << ": every pixel is printed";
    EXPECT_EQ(differences, 0) << "row " << row << ": of " << (compared.right * compared.bottom) << " pixels";
  }
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// A row's own window painted again shows what it showed: the looper's row is painted under its controls each time (a
// label's smoothed text drawn over itself darkened at every paint).
TEST_F(LooperOnAWindow, WithWindowsPerRowARowsWindowPaintedAgainShowsTheSame) {
  OpenPeople();
  ShowWindowsPerRow();
  for (const int row : {0, 1, 3}) {
    HWND window = ChildAt(hwnd, row * Pitch());
    ASSERT_NE(window, nullptr);
    const ox::test::Capture before = ox::test::Capture::Window(window);
    for (int i = 0; i < 3; ++i) {
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      ox::test::PumpFor(std::chrono::milliseconds(30));
    }
    const ox::test::Capture after = ox::test::Capture::Window(window);
    const RECT all{0, 0, before.Width(), before.Height()};
    EXPECT_TRUE(after.SameAs(all, before, POINT{0, 0})) << "row " << row;
  }
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// The caret row scrolled far out of view gets its focus frame again when the wheel brings it back into view.
TEST_F(LooperOnAWindow, TheCaretRowsFocusFrameComesBackWithItIntoView) {
  OpenPeople();
  AddRowsUpTo(200);
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0 && GetFocus() == hwnd; }));
  // The dotted frame along the top edge of the first row in view, over the row's background.
  const auto framed = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const ox::test::Capture image = ox::test::Capture::Window(hwnd);
    const RECT top{Screen::Scaled(4), 0, Width() - Screen::Scaled(4), 1};
    const COLORREF background = image.Pixel(POINT{Width() - Screen::Scaled(4), Screen::Scaled(3)});
    return image.Count(top, background, 8) < (top.right - top.left) * 3 / 4;
  };
  ASSERT_TRUE(framed()) << "the caret row shows its focus frame";
  mouse.MoveTo(ToScreen(POINT{Width() - Screen::Scaled(8), Screen::Scaled(60)}));
  for (int i = 0; i < 80; ++i) mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Current(), 0) << "the wheel leaves the caret row";
  for (int i = 0; i < 100; ++i) mouse.Wheel(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Current(), 0);
  EXPECT_TRUE(framed()) << "back in view, the caret row shows its frame again";
}

// A window procedure that answers the colour requests of a list box with a mark of its own.
constexpr LRESULT kOwnBrush = 0x5A5A;
LRESULT CALLBACK AnswersItsOwnColours(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CTLCOLORLISTBOX) return kOwnBrush;
  return DefWindowProcW(h, message, w, l);
}

TEST_F(LooperOnAWindow, TheLiveRowShowsTheRowsBackgroundAndNeverTheUnsetColour) {
  OpenPeople();
  // Between the label and the edit: no control covers the row there.
  const POINT gap{Screen::Scaled(131), 3 * Pitch() + Screen::Scaled(3)};
  ClickAt(LabelOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const COLORREF painted = ox::test::Capture::Window(hwnd).Pixel(gap);
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return LiveTop() == 3 * Pitch() + Screen::Scaled(6); }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const ox::test::Capture live = ox::test::Capture::Window(hwnd);
  constexpr COLORREF kUnset = 0xFBADC0DE & 0xFFFFFF;
  EXPECT_NE(live.Pixel(gap), kUnset);
  EXPECT_TRUE(live.RegionIs(RECT{gap.x, gap.y, gap.x + 1, gap.y + 1}, painted, 8))
      << "the live row shows the selected row's background as the painted row did";
  // Its paint invalidates nothing: the looper and the live row's window have nothing left to paint.
  const HWND liveRow = GetParent(window->Member(L"Town").Hwnd());
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(liveRow, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(window->Member(L"Town").Hwnd(), nullptr, FALSE));
  ox::test::SaveWindowSheet(hwnd, L"looper-live-row");
}

// With three rows a line under breaks, a row given a background colour of its own shows it in its cell, beside a
// row of the stripes; the group's header band keeps its own colour.
TEST_F(LooperOnAWindow, ARowsOwnBackgroundShowsInItsCellWithThreeRowsALineUnderBreaks) {
  constexpr COLORREF kOwn = RGB(250, 200, 60);
  OpenPeople(3, false, 0, true);
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* element = common->pclGetElementIndice(2);  // the second row, 1-based
  ASSERT_NE(element, nullptr);
  host::HostValue colour{static_cast<int>(kOwn)};
  TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(element),
                                   static_cast<int32_t>(Property::kBackgroundColour),
                                   static_cast<CValeur*>(colour.Raw()));
  reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  const int third = Width() / 3;
  const int top = Screen::Scaled(kHeader96) + Screen::Scaled(2);
  // Above and left of each row's label: the row's own background.
  const RECT second{third + Screen::Scaled(2), top, third + Screen::Scaled(6), top + Screen::Scaled(4)};
  const RECT first{Screen::Scaled(2), top, Screen::Scaled(6), top + Screen::Scaled(4)};
  EXPECT_TRUE(image.RegionIs(second, kOwn, 8)) << std::hex << image.Pixel(POINT{second.left, second.top});
  EXPECT_FALSE(image.RegionIs(first, kOwn, 8)) << "the first row keeps the stripes' colour";
  EXPECT_TRUE(image.RegionIs(RECT{Screen::Scaled(2), Screen::Scaled(2), Screen::Scaled(6), Screen::Scaled(6)},
                             kHeaderColour, 8))
      << "the header band";
  ox::test::SaveWindowSheet(hwnd, L"looper-coloured-rows");
}

// While the live row's edit has the focus, the other rows' copies of it show no focus frame of their own.
TEST_F(LooperOnAWindow, TheOtherRowsDrawTheFocusedEditWithoutItsFocusFrame) {
  OpenPeople();
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  for (const int row : {1, 5}) {
    const RECT edit = TownOf(row);
    const COLORREF inside = image.Pixel(POINT{edit.right - Screen::Scaled(12), (edit.top + edit.bottom) / 2});
    // Along the right end, inside the frame, where a focus frame would run beside no text.
    const RECT strip{edit.right - Screen::Scaled(6), edit.top + Screen::Scaled(6), edit.right - Screen::Scaled(1),
                     edit.bottom - Screen::Scaled(6)};
    EXPECT_TRUE(image.RegionIs(strip, inside, 8)) << "row " << row;
  }
}

// The style's row lines close every row at its last pixel line; with several rows a line, its column lines close
// each row at its last pixel column.
class LooperWithLines : public LooperOnAWindow, public ::testing::WithParamInterface<int> {};

TEST_P(LooperWithLines, RowsAndRowsOfALineAreSeparatedByTheStylesLines) {
  const int perLine = GetParam();
  OpenPeople(perLine, false, 0, false, true);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  // The row line is a pixel of the row's own, below its line height.
  const int pitch = Pitch() + 1;
  const int x = Screen::Scaled(131);
  const COLORREF line = image.Pixel(POINT{x, pitch - 1});
  EXPECT_FALSE(image.RegionIs(RECT{x, pitch - 3, x + 1, pitch - 2}, line, 8)) << "the line is not the row";
  EXPECT_TRUE(image.RegionIs(RECT{x, 2 * pitch - 1, x + 1, 2 * pitch}, line, 8)) << "every row has it";
  if (perLine == 3) {
    const int third = Width() / 3;
    EXPECT_TRUE(image.RegionIs(RECT{third - 1, Screen::Scaled(10), third, Screen::Scaled(11)}, line, 8))
        << "a line between the rows of a line";
    EXPECT_FALSE(image.RegionIs(RECT{third - 3, Screen::Scaled(10), third - 2, Screen::Scaled(11)}, line, 8));
    ox::test::SaveWindowSheet(hwnd, L"looper-lines");
  } else {
    EXPECT_FALSE(image.RegionIs(RECT{Width() / 3 - 1, Screen::Scaled(10), Width() / 3, Screen::Scaled(11)}, line, 8))
        << "one row a line has no column line";
  }
}
INSTANTIATE_TEST_SUITE_P(OneOrThreeALine, LooperWithLines, ::testing::Values(1, 3));

// With windows per row, each row's window draws the style's line below its row, as the drawn rows do; the caret
// row's live controls keep it too.
TEST_F(LooperOnAWindow, WithWindowsPerRowEachRowsWindowKeepsTheStylesLineBelowItsRow) {
  OpenPeople(1, false, 0, false, true);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int pitch = Pitch() + 1;
  const int x = Screen::Scaled(131);
  const COLORREF line = ox::test::Capture::Window(hwnd).Pixel(POINT{x, pitch - 1});
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ShowWindowsPerRow();
  ASSERT_NE(ChildAt(hwnd, pitch), nullptr) << "row 1 has a window of its own";
  const ox::test::Capture image = ox::test::Capture::Window(hwnd);
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(image.RegionIs(RECT{x, (row + 1) * pitch - 1, x + 1, (row + 1) * pitch}, line, 8))
        << "row " << row << ": " << std::hex << image.Pixel(POINT{x, (row + 1) * pitch - 1});
    EXPECT_FALSE(image.RegionIs(RECT{x, (row + 1) * pitch - 3, x + 1, (row + 1) * pitch - 2}, line, 8)) << row;
  }
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row under a break, each group's header and footer have windows of their own over their bands,
// holding copies of the zones' controls that show their group's values: the bands look as the drawn rows' do, and
// the zones' own controls stand out of sight. A row that opens no group has no header window.
TEST_F(LooperOnAWindow, WithWindowsPerRowEachGroupsHeaderAndFooterHaveWindowsWithTheirGroupsValues) {
  footerBackground = kFooterColour;
  OpenPeople(1, false, 0, true);
  const int32_t title = BindAttribute(L"Title", L"GroupTitle");
  for (int row = 0; row < kRows; ++row) SetCell(title, row, L"Title" + std::to_wstring(row));
  const int header = Screen::Scaled(kHeader96), footer = Screen::Scaled(kFooter96);
  // Rows A, A, B, B: row 0's header, rows 0 and 1, group A's footer, row 2's header.
  const int footerA = header + 2 * Pitch(), header2 = footerA + footer;
  const RECT bands[] = {
      {0, 0, Width(), header}, {0, footerA, Width(), header2}, {0, header2, Width(), header2 + header}};
  const ox::test::Capture drawn = FreshPaint();
  ShowWindowsPerRow();
  ox::test::SaveWindowSheet(hwnd, L"looper-breaks-windows-per-row");
  for (const RECT& band : bands) {
    SCOPED_TRACE(band.top);
    HWND window = ChildAt(hwnd, band.top);
    ASSERT_NE(window, nullptr) << "the band has a window of its own";
    EXPECT_EQ(ClientHeight(window), band.bottom - band.top);
  }
  EXPECT_EQ(ClientHeight(ChildAt(hwnd, header + Pitch())), Pitch()) << "row 1's own window, no header above it";
  EXPECT_EQ(DirectChildren(ChildAt(hwnd, 0)).size(), 1u) << "the header's window holds a copy of its title";
  EXPECT_EQ(DirectChildren(ChildAt(hwnd, footerA)).size(), 0u) << "the footer holds no control";
  RECT own = window->Member(L"GroupTitle").ScreenRect();
  POINT corner{own.left, own.top};
  ScreenToClient(hwnd, &corner);
  EXPECT_LT(corner.y, -1000) << "the zone's own title waits out of sight";
  // The copies show their groups' titles where the drawn rows show them, on the zones' backgrounds.
  const ox::test::Capture shown = FreshPaint();
  for (const RECT& band : bands)
    EXPECT_TRUE(shown.SameAs(band, drawn, POINT{band.left, band.top}, 8)) << "the band at " << band.top;
  EXPECT_TRUE(
      shown.RegionIs(RECT{Screen::Scaled(280), footerA + 2, Screen::Scaled(300), header2 - 3}, kFooterColour, 8));
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(ChildAt(hwnd, 0), nullptr) << "back to painted rows, the bands' windows go";
}

// With windows per row under a break, a header title anchored to the right: when the window widens and the looper
// with it, each group's header copy moves by the growth, and stays there when its header leaves the view and comes
// back.
TEST_F(LooperOnAWindow, WithWindowsPerRowAHeadersCopyAnchoredToTheRightFollowsTheLooperWidening) {
  loopersAnchoring = kAnchorWidth;
  titleAnchoring = kAnchorLeft;
  OpenPeople(1, false, 0, true);
  const POINT arrow = ShowWindowsPerRow();
  const int header = Screen::Scaled(kHeader96);
  // The title's copy in the header window at `y` of the looper: its left in that window.
  const auto titleLeft = [&](int y) {
    HWND band = ChildAt(hwnd, y);
    if (!band) return -1;
    const std::vector<HWND> copies = DirectChildren(band);
    if (copies.size() != 1) return -2;
    RECT r{};
    GetWindowRect(copies[0], &r);
    POINT corner{r.left, r.top};
    ScreenToClient(band, &corner);
    return static_cast<int>(corner.x);
  };
  const int headerB = header + 2 * Pitch();
  const int designed = titleLeft(0);
  ASSERT_EQ(designed, Screen::Scaled(24));
  ASSERT_EQ(titleLeft(headerB), designed);
  RECT looper{};
  GetWindowRect(hwnd, &looper);
  RECT frame{};
  GetWindowRect(window->Hwnd(), &frame);
  const int growth = Screen::Scaled(80);
  SetWindowPos(window->Hwnd(), nullptr, 0, 0, frame.right - frame.left + growth, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  RECT wider{};
  GetWindowRect(hwnd, &wider);
  ASSERT_EQ(wider.right - wider.left, looper.right - looper.left + growth) << "the looper widens with its window";
  EXPECT_EQ(titleLeft(0), designed + growth) << "group A's header copy";
  EXPECT_EQ(titleLeft(headerB), designed + growth) << "group B's header copy";
  // Down a line and back: group A's header leaves the view and is shown again.
  HWND headerA = ChildAt(hwnd, 0);
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ChildAt(hwnd, 0) != headerA; })) << "scrolled a line down";
  const RECT bar = ScrollBar();
  mouse.Click(POINT{(bar.left + bar.right) / 2, bar.top + (bar.right - bar.left) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return titleLeft(0) >= 0 && ClientHeight(ChildAt(hwnd, 0)) == header; }))
      << "back at the top";
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(titleLeft(0), designed + growth) << "group A's header copy, shown again";
  EXPECT_EQ(titleLeft(headerB), designed + growth) << "group B's header copy, shown again";
  // The rows' windows made afresh on the wider looper: their header copies stand where the anchoring put the others.
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  face->SetOptionN(1);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(titleLeft(0), designed + growth) << "group A's header copy in a window made after the widening";
  EXPECT_EQ(titleLeft(headerB), designed + growth) << "group B's header copy in a window made after the widening";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, the window zoomed to 200 %: each row's window is twice as tall at twice its place, and its
// copy of the edit twice as large at twice its place, with a font twice as high, as copies made afresh at 200 %
// are; zoomed back, all is as it was.
TEST_F(LooperOnAWindow, WithWindowsPerRowAZoomGivesTheRowsCopiesTheSizeAndPlaceOfCopiesMadeAtThatZoom) {
  OpenPeople();
  ShowWindowsPerRow();
  const EditCopy before = EditCopyIn(ChildAt(hwnd, 2 * Pitch()));
  ASSERT_GT(before.rect.right, 0);
  ASSERT_GT(before.font, 0);
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  HWND row2 = ChildAt(hwnd, 4 * Pitch());
  ASSERT_NE(row2, nullptr) << "row 2's window at twice its place";
  EXPECT_EQ(ClientHeight(row2), 2 * Pitch());
  EXPECT_NE(TextsUnder(row2).find(L"Town2"), std::wstring::npos);
  const EditCopy zoomed = EditCopyIn(row2);
  ExpectTwice(zoomed, before, "row 2's copy, zoomed");
  ExpectTwice(EditCopyIn(ChildAt(hwnd, 2 * Pitch())), before, "row 1's copy, zoomed");
  ox::test::SaveWindowSheet(hwnd, L"looper-per-row-zoomed");
  // The rows' windows made again at 200 %, and a row that comes into view with windows handed over.
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  face->SetOptionN(1);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ExpectSame(EditCopyIn(ChildAt(hwnd, 4 * Pitch())), zoomed, "row 2's copy made at 200 %");
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ExpectSame(EditCopyIn(ChildAt(hwnd, 2 * Pitch())), before, "row 2's copy back at 100 %");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// The same for a group's header window and its copy of the header's edit: the band twice as tall, the copy at
// twice its place in it, zoomed or made at the zoom.
TEST_F(LooperOnAWindow, WithWindowsPerRowAZoomGivesTheHeadersCopiesTheSizeAndPlaceOfCopiesMadeAtThatZoom) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  ShowWindowsPerRow();
  const int header = Screen::Scaled(kHeader96);
  const int headerB = header + 2 * Pitch();
  const EditCopy before = EditCopyIn(ChildAt(hwnd, headerB));
  ASSERT_GT(before.rect.right, 0);
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_NE(ChildAt(hwnd, 2 * headerB), nullptr) << "group B's header window at twice its place";
  EXPECT_EQ(ClientHeight(ChildAt(hwnd, 0)), 2 * header) << "group A's header window";
  const EditCopy zoomed = EditCopyIn(ChildAt(hwnd, 2 * headerB));
  ExpectTwice(zoomed, before, "group B's header copy, zoomed");
  ExpectTwice(EditCopyIn(ChildAt(hwnd, 0)), before, "group A's header copy, zoomed");
  ox::test::SaveWindowSheet(hwnd, L"looper-per-row-headers-zoomed");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  face->SetOptionN(1);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ExpectSame(EditCopyIn(ChildAt(hwnd, 2 * headerB)), zoomed, "group B's header copy made at 200 %");
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ExpectSame(EditCopyIn(ChildAt(hwnd, headerB)), before, "group B's header copy back at 100 %");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, what is typed into a group's header, in its own window's copy of the header's edit, goes to
// the row that opens the group; the other group's header keeps its own.
TEST_F(LooperOnAWindow, WithWindowsPerRowTypingIntoAGroupsHeaderEditWritesTheRowThatOpensTheGroup) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  const int32_t note = BindAttribute(L"Note", L"GroupNote");
  ShowWindowsPerRow();
  const auto noteOf = [&](int row) { return CellOf(note, row); };
  const int header = Screen::Scaled(kHeader96);
  // Row 2 opens group B: its header stands below rows 0 and 1.
  const POINT inNote{Screen::Scaled(200), header + 2 * Pitch() + Screen::Scaled(12)};
  HWND edit = ChildWindowFromPointEx(ChildAt(hwnd, header + 2 * Pitch()),
                                     POINT{Screen::Scaled(200), Screen::Scaled(12)}, CWP_SKIPINVISIBLE);
  ASSERT_NE(edit, nullptr);
  ClickAt(inNote);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; })) << "the header's copy takes the input";
  keyboard.Type(L"Zed");
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return noteOf(2) == L"Zed"; })) << noteOf(2);
  EXPECT_EQ(noteOf(0), L"") << "group A's header keeps its own";
  EXPECT_EQ(noteOf(3), L"");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row under a break, rows deleted and added: each group's first row has a header window right above
// its body window, and no other row has one.
TEST_F(LooperOnAWindow, WithWindowsPerRowEachGroupsHeaderFollowsItsFirstRowAsRowsComeAndGo) {
  OpenPeople(1, false, 0, true);
  ShowWindowsPerRow();
  const int header = Screen::Scaled(kHeader96);
  // The groups' sizes, top to bottom: each group's header, then its rows.
  const auto laidOut = [&](std::vector<int> groups, const char* step) {
    SCOPED_TRACE(step);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    RECT client{};
    GetClientRect(hwnd, &client);
    int y = 0;
    for (const int rows : groups) {
      if (y >= client.bottom) return;
      EXPECT_EQ(ClientHeight(ChildAt(hwnd, y)), header) << "a header at " << y;
      y += header;
      for (int r = 0; r < rows && y < client.bottom; ++r, y += Pitch())
        EXPECT_EQ(ClientHeight(ChildAt(hwnd, y)), Pitch()) << "a row at " << y;
    }
  };
  laidOut({2, 2, 2}, "opened");
  face->SupprimeLigne(0);
  laidOut({1, 2, 2}, "the first row deleted: the second opens group A");
  face->SupprimeLigne(0);
  laidOut({2, 2, 2}, "group A gone: group B opens the rows");
  face->nInsereTexte(L"A\tTownX\t0", 0);
  laidOut({1, 2, 2}, "a row of a new group inserted first");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, a pinned header's window stands at the top of the view over the rows of its group that
// scrolled under it, with its group's title, until the next group's header takes its place.
TEST_F(LooperOnAWindow, WithWindowsPerRowAPinnedHeaderStaysAtTheTopOverItsGroupsRows) {
  pinnedHeader = true;
  OpenPeople(1, false, 0, true);
  const POINT arrow = ShowWindowsPerRow();
  const int header = Screen::Scaled(kHeader96);
  const POINT inHeader{Screen::Scaled(290), header / 2};
  // The window at a point of the looper's client area, and its height.
  const auto windowAt = [&](POINT p) { return ChildWindowFromPointEx(hwnd, p, CWP_SKIPINVISIBLE); };
  HWND top = windowAt(inHeader);
  ASSERT_NE(top, hwnd);
  EXPECT_EQ(ClientHeight(top), header) << "row 0's header window";
  const ox::test::Capture first = ox::test::Capture::Window(hwnd);
  const RECT band{0, 0, Screen::Scaled(200), header};
  // A line down: row 1 is the first row shown, under group A's header.
  mouse.Click(arrow);
  ASSERT_TRUE(
      ox::test::PumpUntil([&] { return ClientHeight(windowAt(POINT{Screen::Scaled(20), header + 2})) == Pitch(); }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hwnd, L"looper-pinned-header-windows-per-row");
  EXPECT_EQ(ClientHeight(windowAt(inHeader)), header) << "the header's window stands over row 1";
  const ox::test::Capture pinned = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(pinned.SameAs(band, first, POINT{0, 0}, 8)) << "group A's header, as it showed above row 0";
  // Two lines more: row 3 is the first row, under group B's header (row 2's), which shows its own title.
  mouse.Click(arrow);
  mouse.Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ClientHeight(windowAt(inHeader)), header);
  const ox::test::Capture second = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(second.RegionIs(RECT{inHeader.x, 2, inHeader.x + 10, 3}, kHeaderColour, 8));
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row and two pinned break levels, once the rows opening both groups have scrolled away: each
// pinned header window shows its own level's header on its own colour, the outer one at the top and the inner one
// below it (the inner one showed the outer level's title and colour).
TEST_F(LooperOnAWindow, WithWindowsPerRowTwoPinnedLevelsShowEachItsOwnHeader) {
  pinnedHeader = true;
  memberBreak = true;
  names = std::vector<std::wstring>(kRows, L"A");
  OpenPeople(1, false, 0, true);
  // One group A; inside it row 0 alone is a member, rows 1 to 9 are not.
  const POINT arrow = ShowWindowsPerRow();
  for (int i = 0; i < 5; ++i) mouse.Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"looper-two-pinned-levels-windows-per-row");
  const int header = Screen::Scaled(kHeader96);
  HWND outer = ChildAt(hwnd, 0), inner = ChildAt(hwnd, header);
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(ClientHeight(outer), header) << "group A's header, row 0's";
  EXPECT_EQ(ClientHeight(inner), header) << "the non-members' header, row 1's";
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(shown.RegionIs(RECT{Screen::Scaled(290), 2, Screen::Scaled(300), 3}, kHeaderColour, 8));
  EXPECT_TRUE(
      shown.RegionIs(RECT{Screen::Scaled(290), header + 2, Screen::Scaled(300), header + 3}, kMemberHeaderColour, 8));
  // Both stand over the rows' windows, the outer level's on top, after each scroll (the rows' windows that came in
  // were placed after them).
  const auto stackedOnTop = [&](const char* when) {
    HWND first = GetWindow(hwnd, GW_CHILD);
    while (first && !IsWindowVisible(first)) first = GetWindow(first, GW_HWNDNEXT);
    HWND second = first ? GetWindow(first, GW_HWNDNEXT) : nullptr;
    while (second && !IsWindowVisible(second)) second = GetWindow(second, GW_HWNDNEXT);
    EXPECT_EQ(first, ChildAt(hwnd, 0)) << when << ": the outer header's window is the top one";
    EXPECT_EQ(second, ChildAt(hwnd, header)) << when << ": the inner header's window is next";
    EXPECT_EQ(ChildWindowFromPointEx(hwnd, POINT{Screen::Scaled(290), header + 2}, CWP_SKIPINVISIBLE),
              ChildAt(hwnd, header))
        << when << ": no row's window covers the inner header";
  };
  stackedOnTop("five lines down");
  mouse.Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  stackedOnTop("one line more");
  mouse.Click(UpArrow());
  mouse.Click(UpArrow());
  ox::test::PumpFor(std::chrono::milliseconds(100));
  stackedOnTop("two lines back up");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row and two pinned break levels, the inner group collapsed by the box of its header pinned under
// the outer one: both headers stay where they stood, neither hidden under the other nor given to the next group,
// which follows right under them. Expanded again by the same box, the group's rows
// come back under its header, their windows where their rows are drawn.
TEST_F(LooperOnAWindow, WithWindowsPerRowAnInnerGroupCollapsedFromItsPinnedHeaderKeepsTheHeaderWhereItStood) {
  pinnedHeader = true;
  memberBreak = true;
  names = std::vector<std::wstring>(kRows, L"A");
  OpenPeople(1, false, 0, true);
  // Group A: row 0 a member, rows 1 to 9 not; then group B of ten rows, none a member.
  for (int r = kRows; r < 2 * kRows; ++r) face->nAjouteLigne((L"B\tTown" + std::to_wstring(r) + L"\t0").c_str());
  const POINT arrow = ShowWindowsPerRow();
  for (int i = 0; i < 5; ++i) mouse.Click(arrow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const int header = Screen::Scaled(kHeader96);
  const auto headersStand = [&](const char* when) {
    const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
    EXPECT_TRUE(shown.RegionIs(RECT{Screen::Scaled(290), 2, Screen::Scaled(300), 3}, kHeaderColour, 8))
        << when << ": group A's header at the top";
    EXPECT_TRUE(
        shown.RegionIs(RECT{Screen::Scaled(290), header + 2, Screen::Scaled(300), header + 3}, kMemberHeaderColour, 8))
        << when << ": the non-members' header under it";
  };
  headersStand("five lines down");
  // The window deepest under a point of the looper's client area, and its text.
  const auto textAt = [&](POINT p) {
    HWND h = hwnd;
    for (HWND inner = h; inner;) {
      h = inner;
      POINT local = p;
      MapWindowPoints(hwnd, h, &local, 1);
      inner = ChildWindowFromPointEx(h, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
      if (inner == h) break;
    }
    wchar_t text[64] = {};
    GetWindowTextW(h, text, 64);
    return std::wstring(text);
  };
  const POINT townUnder{Screen::Scaled(190), 2 * header + Screen::Scaled(18)};
  EXPECT_NE(textAt(townUnder), L"Town1") << "row 1 scrolled away under the headers";
  ClickAt(POINT{Screen::Scaled(kBreakBoxMargin96 + 4), header + header / 2});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"looper-inner-group-collapsed-under-pinned");
  headersStand("collapsed");
  // The collapsed group keeps its header alone, and group B's header follows it.
  EXPECT_TRUE(ox::test::Capture::Window(hwnd).RegionIs(
      RECT{Screen::Scaled(290), 2 * header + 2, Screen::Scaled(300), 2 * header + 3}, kHeaderColour, 8))
      << "group B's header right under the collapsed group's";
  // The same box, now on the row's own header, expands the group: row 2 follows row 1 again.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  ClickAt(POINT{Screen::Scaled(kBreakBoxMargin96 + 4), header + header / 2});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  headersStand("expanded");
  EXPECT_EQ(textAt(townUnder), L"Town1");
  EXPECT_EQ(textAt(POINT{townUnder.x, townUnder.y + Pitch()}), L"Town2") << "the group's rows back under it";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// Property Vertical set at run time: the rows follow each other across, the live row over its row as a looper
// described across shows it (a row's width long and the client's height across), and back down as wide as the
// rows; the row at a point follows the flow.
TEST_F(LooperOnAWindow, TheRowsTurnToFollowEachOtherAcrossAndBackWithTheLiveRowOverItsRow) {
  OpenPeople();
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && TownHasFocus(); }));
  ControlHandle people = (*window)[L"People"];
  const auto live = [&] {
    RECT r{};
    GetWindowRect(GetParent(window->Member(L"Town").Hwnd()), &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const RECT down = live();
  EXPECT_EQ(down.top, 2 * Pitch());
  RECT client{};
  GetClientRect(hwnd, &client);
  people.Set(Property::kVertical, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"looper-turned-across");
  EXPECT_EQ(people.Text(Property::kVertical), L"0");
  const RECT across = live();
  EXPECT_EQ(across.left, 2 * Pitch());
  EXPECT_EQ(across.top, 0);
  EXPECT_EQ(across.right - across.left, Pitch()) << "as long as a row";
  EXPECT_EQ(across.bottom - across.top, client.bottom) << "across the client";
  EXPECT_EQ(RowClickedAt(POINT{4 * Pitch() + Screen::Scaled(10), client.bottom / 2}), 4);
  people.Set(Property::kVertical, 1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(RowClickedAt(LabelOf(2)), 2);
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return TownHasFocus(); }));
  const RECT back = live();
  EXPECT_EQ(back.top, 2 * Pitch());
  EXPECT_EQ(back.right - back.left, down.right - down.left) << "as wide as the rows again";
  EXPECT_EQ(back.bottom - back.top, Pitch());
}

// Rows that follow each other across, more than the width holds, scroll with the bar across, as a table's rows shown
// across do: by rows, its range counts the rows and a page the rows wholly shown; by pixels, it runs over the rows'
// extent with the width as its page. A step moves a row along, the end shows the last row, and the upright bar is
// kept, greyed, as the rows fit the height.
void LooperOnAWindow::ScrollsRowsAcross(bool pixels) {
  across = true;
  rowPixels = pixels;
  OpenPeople();
  (*window)[L"People"].Set(Property::kWidth, Screen::Scaled(200));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int width = Width();
  ASSERT_GT(kRows * Pitch(), width + Pitch());
  const auto rowAt = [&](int x) { return RowClickedAt(POINT{x, ClientHeight(hwnd) / 3}); };
  const auto range = [&] {
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, SB_HORZ, &info);
    return info;
  };
  const auto scroll = [&](WORD code) {
    SendMessageW(hwnd, WM_HSCROLL, code, 0);
    SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  };
  ASSERT_NE(ox::test::LibraryScrollBar(hwnd, false), nullptr) << kRows << " rows of " << Pitch() << " in " << width;
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the upright bar is kept";
  EXPECT_TRUE(UprightBarGreyed()) << "the rows fit the height";
  const SCROLLINFO first = range();
  if (pixels) {
    EXPECT_EQ(first.nMax, kRows * Pitch()) << "the rows' extent";
    EXPECT_EQ(static_cast<int>(first.nPage), width);
  } else {
    // The last row that the width cuts is not counted: the bar's end shows it whole.
    EXPECT_EQ(first.nMax, kRows - 1 - (width % Pitch() != 0 ? 1 : 0)) << "one step a row";
    EXPECT_EQ(static_cast<int>(first.nPage), width / Pitch()) << "a page: the rows wholly shown";
  }
  EXPECT_EQ(first.nPos, 0);
  EXPECT_EQ(rowAt(Screen::Scaled(4)), 0);

  scroll(SB_LINERIGHT);
  ox::test::SaveWindowSheet(hwnd, pixels ? L"looper-rows-across-by-pixels" : L"looper-rows-across-by-rows");
  EXPECT_EQ(rowAt(Screen::Scaled(4)), 1) << "a step along the rows";
  EXPECT_EQ(range().nPos, pixels ? Pitch() : 1);
  scroll(SB_RIGHT);
  // By rows the end shows the rows that the width holds whole, the last one last; by pixels the last row ends at the
  // right edge. The kept upright bar stands over the right edge: the row is clicked left of it.
  const int lastEnd = pixels ? width : width / Pitch() * Pitch();
  RECT upright{};
  GetWindowRect(ox::test::LibraryScrollBar(hwnd, true), &upright);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&upright), 2);
  EXPECT_EQ(rowAt(std::min(lastEnd, static_cast<int>(upright.left)) - Screen::Scaled(4)), kRows - 1)
      << "the end shows the last row whole";
  const SCROLLINFO end = range();
  EXPECT_EQ(end.nPos, end.nMax - static_cast<int>(end.nPage) + (pixels ? 0 : 1)) << "the thumb at the end";
  scroll(SB_LEFT);
  EXPECT_EQ(rowAt(Screen::Scaled(4)), 0) << "back at the first row";
  EXPECT_EQ(range().nPos, 0);
}

TEST_F(LooperOnAWindow, RowsAcrossMoreThanTheWidthHoldsScrollByRowsWithTheBarAcross) { ScrollsRowsAcross(false); }

TEST_F(LooperOnAWindow, RowsAcrossMoreThanTheWidthHoldsScrollByPixelsWithTheBarAcross) { ScrollsRowsAcross(true); }

// Rows across whose fixed extent across is taller than the looper have the upright bar, over that extent with the
// client height as its page; a step down moves its thumb. Made tall enough, the looper keeps the bar, greyed.
TEST_F(LooperOnAWindow, RowsAcrossTallerThanTheLooperHaveTheUprightBarOverTheirExtentAcross) {
  across = true;
  fixedWidth = true;
  repetitionWidth = 300;
  OpenPeople();
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int height = ClientHeight(hwnd);
  ASSERT_GT(Screen::Scaled(300), height);
  ASSERT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr)
      << "rows " << Screen::Scaled(300) << " across in " << height;
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(hwnd, SB_VERT, &info);
  EXPECT_EQ(info.nMax, Screen::Scaled(300) - 1) << "the rows' extent across";
  EXPECT_EQ(static_cast<int>(info.nPage), height);
  EXPECT_EQ(info.nPos, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  GetScrollInfo(hwnd, SB_VERT, &info);
  EXPECT_EQ(info.nPos, Screen::Scaled(300) - height) << "the thumb at the end";
  ox::test::SaveWindowSheet(hwnd, L"looper-rows-across-scrolled-down");
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));

  (*window)[L"People"].Set(Property::kHeight, Screen::Scaled(340));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_GE(ClientHeight(hwnd), Screen::Scaled(300));
  EXPECT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr) << "the upright bar is kept";
  EXPECT_TRUE(UprightBarGreyed()) << "the rows fit the height";
}

// Laid out across, a row given a wider extent across by code takes the upright bar's range with it at once, and
// made narrower again gives the range back; the window's own bar says the same. A looper whose rows fit its height
// brings its greyed bar to life the same way, and greys it again.
TEST_F(LooperOnAWindow, RowsAcrossGivenAnotherExtentAcrossGiveTheUprightBarItsRangeAtOnce) {
  for (const AcrossCase c : kAcrossCases) {
    SCOPED_TRACE(c.width);
    LayOutAcross(c.width);
    OpenPeople();
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const int height = ClientHeight(hwnd);
    ASSERT_GT(Screen::Scaled(400), height);
    const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(UprightBarGreyed(), !c.bar);
    const auto rangeIs = [&](int extent, const char* when) {
      EXPECT_FALSE(UprightBarGreyed()) << when;
      EXPECT_EQ(WindowBar(SB_VERT).nMax, extent - 1) << when;
      EXPECT_EQ(static_cast<int>(WindowBar(SB_VERT).nPage), height) << when;
      const SCROLLINFO own = ox::test::LibraryScrollBarFigures(bar);
      // The library's bar counts its range up to the start of the last page.
      EXPECT_EQ(own.nMax + static_cast<int>(own.nPage), extent - 1) << when << ": the bar's own";
      EXPECT_EQ(static_cast<int>(own.nPage), height) << when << ": the bar's own";
    };
    if (c.bar) rangeIs(Screen::Scaled(c.width), "at open");
    SetRowProperty(2, Property::kWidth, Screen::Scaled(400));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    rangeIs(Screen::Scaled(400), "row 1 wider across");
    SetRowProperty(2, Property::kWidth, Screen::Scaled(c.width));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    if (c.bar)
      rangeIs(Screen::Scaled(c.width), "row 1 back at the others' extent");
    else
      EXPECT_TRUE(UprightBarGreyed()) << "the rows fit the height again";
    SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    if (c.bar) rangeIs(Screen::Scaled(c.width), "after an update of the bars");
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// Laid out across and bound, a row made narrower across by code leaves the upright bar as it was: in use over the
// rows' extent, or greyed while the rows fit the height. The bound rows are not walked, so the widest line stays.
TEST_F(LooperOnAWindow, BoundRowsAcrossARowMadeNarrowerKeepTheUprightBarAsItWas) {
  for (const AcrossCase c : kAcrossCases) {
    SCOPED_TRACE(c.width);
    LayOutAcross(c.width);
    OpenOrders(40);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const int height = ClientHeight(hwnd);
    ASSERT_NE(ox::test::LibraryScrollBar(hwnd, true), nullptr);
    ASSERT_EQ(UprightBarGreyed(), !c.bar);
    SetRowProperty(1, Property::kWidth, Screen::Scaled(c.width / 2));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    for (const char* when : {"row 0 narrower", "after an update of the bars"}) {
      if (c.bar) {
        EXPECT_FALSE(UprightBarGreyed()) << when;
        EXPECT_EQ(WindowBar(SB_VERT).nMax, Screen::Scaled(c.width) - 1) << when;
        EXPECT_EQ(static_cast<int>(WindowBar(SB_VERT).nPage), height) << when;
      } else {
        EXPECT_TRUE(UprightBarGreyed()) << when;
      }
      SendMessageW(hwnd, WM_VSCROLL, SB_ENDSCROLL, 0);
      ox::test::PumpFor(std::chrono::milliseconds(60));
    }
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// Laid out across with its upright bar in use, the looper keeps that bar's range on its window's own upright bar
// through size changes, which let the system's list set both bars from its items.
TEST_F(LooperOnAWindow, RowsAcrossKeepTheUprightRangeOnTheWindowsBarThroughSizeChanges) {
  across = true;
  fixedWidth = true;
  repetitionWidth = 300;
  OpenPeople();
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_FALSE(UprightBarGreyed());
  for (const auto& [property, size] : {std::pair{Property::kWidth, 300}, std::pair{Property::kHeight, 200}}) {
    (*window)[L"People"].Set(property, Screen::Scaled(size));
    ox::test::PumpFor(std::chrono::milliseconds(80));
    const SCROLLINFO upright = WindowBar(SB_VERT);
    EXPECT_EQ(upright.nMax, Screen::Scaled(300) - 1) << size;
    EXPECT_EQ(static_cast<int>(upright.nPage), ClientHeight(hwnd)) << size;
  }
}

// Laid out across, a row's far edge dragged out makes the row longer along the rows: at the release the bar across
// takes the new extent, as a fresh layout gives it. Escape during the drag puts the row's extent back, and the bar's.
TEST_F(LooperOnAWindow, RowsAcrossARowsEdgeDraggedGivesTheBarAcrossTheNewExtentAndEscapePutsItBack) {
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "release");
    across = true;
    OpenPeople(1, true);
    const HWND bar = ox::test::LibraryScrollBar(hwnd, false);
    ASSERT_NE(bar, nullptr);
    const auto figures = [&] { return ox::test::FiguresText(ox::test::LibraryScrollBarFigures(bar)); };
    const std::string before = figures();
    const int extent = WindowBar(SB_HORZ).nMax;
    const int y = ClientHeight(hwnd) / 3, by = Screen::Scaled(30);
    const POINT edge{2 * Pitch() - 1, y};
    SetFocus(hwnd);
    mouse.MoveTo(ToScreen(edge));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    mouse.Press(ToScreen(edge));
    ox::test::PumpFor(std::chrono::milliseconds(40));
    for (const int step : {by / 2, by}) {
      mouse.MoveTo(ToScreen(POINT{edge.x + step, y}));
      ox::test::PumpFor(std::chrono::milliseconds(40));
    }
    if (escape) {
      keyboard.Press(VK_ESCAPE);
      ox::test::PumpFor(std::chrono::milliseconds(60));
    }
    mouse.Release(ToScreen(POINT{edge.x + by, y}));
    ox::test::PumpFor(std::chrono::milliseconds(80));
    mouse.MoveTo(POINT{0, 0});
    ox::test::PumpFor(std::chrono::milliseconds(40));
    const std::string shown = figures();
    if (escape) {
      EXPECT_EQ(shown, before) << "the row's extent back";
      EXPECT_EQ(WindowBar(SB_HORZ).nMax, extent);
      EXPECT_EQ(RowClickedAt(POINT{2 * Pitch() + Screen::Scaled(4), y}), 2);
    } else {
      EXPECT_EQ(WindowBar(SB_HORZ).nMax, extent + by) << "the rows' extent";
      EXPECT_EQ(RowClickedAt(POINT{2 * Pitch() + Screen::Scaled(4), y}), 1) << "row 1 grew";
    }
    LaidOutAfresh(Property::kWidth);
    EXPECT_EQ(shown, figures()) << "a fresh layout";
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// A looper whose drawing is suspended lays its rows out again without painting its bar; the bar paints when the
// looper draws again.
TEST_F(LooperOnAWindow, ASuspendedLooperLaysItsRowsOutWithoutPaintingItsBar) {
  OpenPeople();
  const HWND bar = ox::test::LibraryScrollBar(hwnd, true);
  ASSERT_NE(bar, nullptr);
  static int paints = 0;
  static WNDPROC procedure = nullptr;
  procedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND h, UINT message, WPARAM w, LPARAM l) -> LRESULT {
        if (message == WM_PAINT) ++paints;
        return CallWindowProcW(procedure, h, message, w, l);
      })));
  SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
  ASSERT_TRUE(IsWindowVisible(bar));
  paints = 0;
  SendMessageW(hwnd, ox::kMessageTableDeferredLayout, 0, 0);
  EXPECT_EQ(paints, 0) << "suspended";
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_GT(paints, 0) << "drawing again";
  SetWindowLongPtrW(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// Three repetitions a line laid out across, scrolled by rows: the bar across counts rows by whole lines, its page the
// rows of the lines wholly shown, the same at both ends; the thumb dragged to the end shows the last lines.
TEST_F(LooperOnAWindow, SeveralRowsALineAcrossByRowsScrollByWholeLines) {
  across = true;
  rowPixels = false;
  OpenPeople(3);
  (*window)[L"People"].Set(Property::kWidth, Screen::Scaled(100));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const int whole = Width() / Pitch();
  ASSERT_GE(whole, 1);
  ASSERT_LT(whole * 3, kRows);
  const int lines = (kRows + 2) / 3;
  const auto rowAt = [&](int x) { return RowClickedAt(POINT{x, Screen::Scaled(10)}); };
  const auto figures = [&](const char* when) {
    const SCROLLINFO info = WindowBar(SB_HORZ);
    EXPECT_EQ(info.nMax, lines * 3 - 1) << when << ": to the end of the last line";
    EXPECT_EQ(static_cast<int>(info.nPage), whole * 3) << when << ": the rows of the lines wholly shown";
    return info;
  };
  EXPECT_EQ(figures("at open").nPos, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_RIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(figures("at the end").nPos, (lines - whole) * 3);
  EXPECT_EQ(rowAt(Screen::Scaled(4)), (lines - whole) * 3);
  SendMessageW(hwnd, WM_HSCROLL, SB_LEFT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ASSERT_EQ(rowAt(Screen::Scaled(4)), 0);
  SendMessageW(hwnd, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, lines * 3 - 1), 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(rowAt(Screen::Scaled(4)), (lines - whole) * 3) << "the thumb goes no further than the last page";
}

// Rows across, scrolled along, and the looper widened until they all fit: they show from the first, with no bar
// across.
TEST_F(LooperOnAWindow, RowsAcrossScrolledAlongThenWidenedUntilTheyFitShowFromTheFirst) {
  across = true;
  OpenPeople();
  ControlHandle people = (*window)[L"People"];
  people.Set(Property::kWidth, Screen::Scaled(200));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_GT(kRows * Pitch(), Width());
  SendMessageW(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
  SendMessageW(hwnd, WM_HSCROLL, SB_ENDSCROLL, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const POINT first{Screen::Scaled(4), ClientHeight(hwnd) / 3};
  ASSERT_GT(RowClickedAt(first), 0) << "scrolled along the rows";

  people.Set(Property::kWidth, Screen::Scaled(380));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_GE(Width(), kRows * Pitch());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBar(hwnd, false) == nullptr; }))
      << "the rows fit: no bar across";
  EXPECT_EQ(RowClickedAt(first), 0) << "the first row at the left edge";
}

TEST_F(LooperOnAWindow, AListBoxsColourRequestGoesBackToTheWindowThatAsks) {
  OpenPeople();
  WNDCLASSW kind{};
  kind.lpfnWndProc = &AnswersItsOwnColours;
  kind.hInstance = GetModuleHandleW(nullptr);
  kind.lpszClassName = L"LooperTestColours";
  RegisterClassW(&kind);
  HWND child = CreateWindowW(L"LooperTestColours", L"", WS_CHILD, 0, 0, 4, 4, hwnd, nullptr, kind.hInstance, nullptr);
  ASSERT_NE(child, nullptr);
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(SendMessageW(hwnd, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)),
            kOwnBrush);
  EXPECT_EQ(SendMessageW(hwnd, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)), 0);
  ReleaseDC(hwnd, dc);
  DestroyWindow(child);
  UnregisterClassW(L"LooperTestColours", kind.hInstance);
}

TEST_F(LooperOnAWindow, FilesDroppedOnARowsEditActivateItInItsRow) {
  OpenPeople();
  const wchar_t kFiles[] = L"C:\\dropped.txt\0";
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof kFiles + sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = EditOf(4);
  drop->fWide = TRUE;
  memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), kFiles, sizeof kFiles);
  GlobalUnlock(memory);
  EXPECT_EQ(SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0), 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 4; }));
  EXPECT_EQ(LiveTop(), 4 * Pitch() + Screen::Scaled(6)) << "the live row stands over row 4";
  EXPECT_EQ(GetFocus(), window->Member(L"Town").Hwnd());
  // A drop beside the rows' controls is ignored.
  HGLOBAL beside = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof kFiles + sizeof(wchar_t));
  drop = static_cast<DROPFILES*>(GlobalLock(beside));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = POINT{Screen::Scaled(131), 6 * Pitch() + Screen::Scaled(3)};
  drop->fWide = TRUE;
  GlobalUnlock(beside);
  EXPECT_EQ(SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(beside), 0), 0);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(Current(), 4);
  GlobalFree(beside);
}

// With windows per row, files dropped on a row's control or on a group header's control reach the row's own copy
// under the point, in its band's window, which takes the input in its row.
TEST_F(LooperOnAWindow, WithWindowsPerRowFilesDroppedOnARowsCopyOrAHeadersCopyActivateItInItsRow) {
  headerEdit = true;
  OpenPeople(1, false, 0, true);
  ShowWindowsPerRow();
  const int header = Screen::Scaled(kHeader96);
  const wchar_t kFiles[] = L"C:\\dropped.txt\0";
  const auto dropAt = [&](POINT point) {
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof kFiles + sizeof(wchar_t));
    ASSERT_NE(memory, nullptr);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->pt = point;
    drop->fWide = TRUE;
    memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), kFiles, sizeof kFiles);
    GlobalUnlock(memory);
    EXPECT_EQ(SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0), 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  };
  // Rows A, A, B, B: row 3's body below group B's header and row 2.
  const int body3 = 2 * header + 3 * Pitch(), headerB = header + 2 * Pitch();
  HWND row3 = ChildAt(hwnd, body3);
  ASSERT_NE(row3, nullptr);
  dropAt(POINT{Screen::Scaled(190), body3 + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; })) << Current();
  EXPECT_TRUE(IsChild(row3, GetFocus())) << "row 3's own copy of the edit has the focus";
  HWND bandB = ChildAt(hwnd, headerB);
  ASSERT_NE(bandB, nullptr);
  dropAt(POINT{Screen::Scaled(200), headerB + Screen::Scaled(12)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << Current();
  EXPECT_TRUE(IsChild(bandB, GetFocus())) << "group B's header's copy of the edit has the focus";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

TEST_F(LooperOnAWindow, WithWindowsPerRowTypingIntoARowsCopyWritesThatRow) {
  OpenPeople();
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  ShowWindowsPerRow();
  HWND row2 = ChildAt(hwnd, 2 * Pitch());
  ASSERT_NE(row2, nullptr);
  ClickAt(EditOf(2));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_TRUE(IsChild(row2, GetFocus())) << "the row's own copy of the edit has the focus";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; })) << "the row of the copy pressed is the caret row";
  keyboard.Press(VK_END);
  keyboard.Type(L"X");
  // Row values are read 1-based.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowValue(3).find(L"Town2X") != std::wstring::npos; })) << RowValue(3);
  EXPECT_EQ(RowValue(1).find(L"Town0X"), std::wstring::npos) << "the caret row keeps its value";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, Tab goes from a row's edit to its check box, then on to the next row's own edit, and the
// caret row follows; Shift+Tab comes back the same way; Tab from the last row's last control leaves the looper.
TEST_F(LooperOnAWindow, WithWindowsPerRowTabGoesThroughEachRowsCopiesAndTheCaretRowFollows) {
  OpenPeople();
  ShowWindowsPerRow();
  // The row whose own window holds the focus, and the kind of the focused copy; -1 and "" when none.
  const auto focused = [&]() -> std::pair<int, std::wstring> {
    HWND focus = GetFocus();
    HWND band = focus;
    while (band && GetParent(band) != hwnd) band = GetParent(band);
    if (!band || band == focus) return {-1, L""};
    RECT r{};
    GetWindowRect(band, &r);
    POINT top{r.left, r.top};
    ScreenToClient(hwnd, &top);
    wchar_t kind[64] = {};
    GetClassNameW(focus, kind, 64);
    std::wstring upper = _wcsupr(kind);
    return {top.y / Pitch(), upper.find(L"EDIT") != std::wstring::npos ? L"edit" : L"other"};
  };
  using Place = std::pair<int, std::wstring>;
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return focused() == Place{2, L"edit"} && Current() == 2; }));
  Key(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return focused() == Place{2, L"other"}; })) << "the row's check box";
  EXPECT_EQ(Current(), 2);
  Key(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return focused() == Place{3, L"edit"}; }))
      << "the next row's edit: " << focused().first;
  EXPECT_EQ(Current(), 3) << "the caret row follows";
  keyboard.Press(VK_END);
  keyboard.Type(L"Y");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowValue(4).find(L"Town3Y") != std::wstring::npos; })) << RowValue(4);
  keyboard.Down(VK_SHIFT);
  Key(VK_TAB);
  keyboard.Up(VK_SHIFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return focused() == Place{2, L"other"}; }))
      << "back to the row before's check box: " << focused().first;
  EXPECT_EQ(Current(), 2);
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// A looper whose own block does not load after its templates have: the window opens without it, and keeps no
// pointer to the templates that went with it.
TEST_F(AuthoredWindowTest, ALooperThatDoesNotLoadLeavesNothingOfItsTemplatesInTheWindow) {
  constexpr uint32_t kUnknownVersion = 9999;
  Control design = Looper(L"Broken").At(16, 48, 360, 200);
  auto& part = design.Own<LooperPart>();
  part.Add(Label(L"Name").At(8, 8, 120, 20)).Add(Edit(L"Town").At(136, 6, 120, 24));
  part.looperVersion = kUnknownVersion;
  OpenWindow& opened = Open(Window(L"BrokenLooper")
                                .Size(400, 300)
                                .Add(Button(L"Before").Caption(L"Before").At(16, 8, 96, 28))
                                .Add(std::move(design)));
  EXPECT_FALSE(opened[L"Broken"].Exists());
  EXPECT_TRUE(opened[L"Before"].Exists());
  EXPECT_FALSE(opened.Member(L"Town").Exists());
  opened.Close();
  ox::test::PumpFor(std::chrono::milliseconds(20));
}

// A scroll by lines, by the arrow keys or by the scroll bar's arrow, moves the rows' pixels: a mark put on the
// screen over row 3 moves up with the rows, and only the band that appears is painted. Around the mark the looper
// then shows what a fresh paint of it shows: its rows and its scroll bar's thumb where the rows put it.
void LooperOnAWindow::ScrollsByLines(bool byKeys) {
  OpenPeople();
  AddRowsUpTo(40);
  ClickAt(LabelOf(byKeys ? 5 : 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == (byKeys ? 5 : 0); }));
  const int side = Screen::Scaled(4);
  const RECT mark{Screen::Scaled(130), 3 * Pitch() + Screen::Scaled(2), Screen::Scaled(130) + side,
                  3 * Pitch() + Screen::Scaled(2) + side};
  constexpr COLORREF kMark = RGB(255, 0, 255);
  ox::test::PaintMark(hwnd, mark, kMark);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(hwnd).RegionIs(mark, kMark); }));
  if (byKeys) {
    Key(VK_DOWN);
    Key(VK_DOWN);
  } else {
    mouse.Click(DownArrow());
  }
  ox::test::PumpFor(std::chrono::milliseconds(120));
  const ox::test::Capture scrolled = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, byKeys ? L"looper_lines_by_keys" : L"looper_line_by_arrow");
  const ox::test::Capture fresh = FreshPaint();
  const int first = RowClickedAt(LabelOf(0));
  ASSERT_GT(first, 0) << "the rows scrolled";
  RECT moved = mark;
  OffsetRect(&moved, 0, -first * Pitch());
  EXPECT_TRUE(scrolled.RegionIs(moved, kMark)) << "the mark moved up with the rows' pixels";
  EXPECT_FALSE(fresh.RegionIs(moved, kMark));
  EXPECT_EQ(ox::test::DifferenceAround(scrolled, fresh, moved), "") << "the scrolled rows against a fresh paint";
}

TEST_F(LooperOnAWindow, DownTwiceFromRow5MovesTheRowsPixelsAndShowsWhatAFreshPaintShows) { ScrollsByLines(true); }

TEST_F(LooperOnAWindow, TheScrollBarsDownArrowMovesTheRowsPixelsAndShowsWhatAFreshPaintShows) { ScrollsByLines(false); }

// The system keeps the bitmaps and regions of the first bound looper that it scrolls to its end and back.
TEST_F(WarmUp, AFirstBoundLooperScrolledAndWritten) { ScrollsToItsLastRecordAndBackAndWrites(); }

// Bound to 12,345 orders, End and Home go to the last order and back, the live edit showing each row's record and
// the thumb following, reading a few pages of records and not the file; a name typed into row 1's edit is written
// to its record once another row is chosen.
TEST_F(LooperOnAWindow, BoundItScrollsToItsLastRecordAndBackAndWritesWhatIsTypedIntoTheLiveRow) {
  ScrollsToItsLastRecordAndBackAndWrites();
}

// A bound looper holds only the records around its view: the language reading a control of a row far below it
// reads that row's record, and the rows in view read theirs as before.
TEST_F(LooperOnAWindow, BoundTheLanguageReadsAControlOfARowFarOutsideTheRecordsHeld) {
  constexpr int kFew = 300;
  OpenOrders(kFew);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == kFew; })) << Count();
  constexpr int32_t kCustomer = 1;
  EXPECT_EQ(CellOf(kCustomer, 250), CustomerOf(250));
  EXPECT_EQ(CellOf(kCustomer, kFew - 1), CustomerOf(kFew - 1));
  EXPECT_EQ(CellOf(kCustomer, 1), CustomerOf(1));
}

// A row read as "People[row]": its place and width in the looper, a width of its own, its controls' values at the
// row (the attribute itself on the current row), its visibility, and an integer of its own once the looper allows
// one. With three rows a line, the rows keep their visibility.
// A bound looper shows its input row after its last record: what is typed there is a new record once the row is
// left, and the input row follows it; an input row left untouched adds nothing.
TEST_F(LooperOnAWindow, BoundItShowsAnInputRowAfterItsRecordsAndWhatIsTypedThereIsANewRecordWhenLeft) {
  constexpr int kFew = 3;
  OpenOrders(kFew);
  face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Count(), kFew) << "the input row is no row";
  ClickAt(EditOf(kFew));
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    return Current() == kFew && GetFocus() == window->Member(L"Customer").Hwnd();
  })) << "the input row takes the click, at "
      << Current();
  // The live edit typed into stands over the input row.
  RECT live{};
  GetWindowRect(GetFocus(), &live);
  POINT liveTop{live.left, live.top};
  ScreenToClient(hwnd, &liveTop);
  EXPECT_GE(liveTop.y, kFew * Pitch());
  EXPECT_LT(liveTop.y, (kFew + 1) * Pitch());
  EXPECT_EQ(Customer(), L"");
  keyboard.Type(L"Newco");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Customer() == L"Newco"; })) << Customer();
  ox::test::SaveWindowSheet(hwnd, L"looper-bound-input-row");
  EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew)) << "no record before the row is left";
  LeavesForTheFirstRowWithANewRecord(kFew, L"Newco");
  if (HasFatalFailure()) return;
  EXPECT_EQ(Customer(), CustomerOf(0));
  // The new record shows in its row, and the input row below it is empty again.
  ClickAt(LabelOf(kFew));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kFew; })) << Current();
  EXPECT_EQ(Customer(), L"Newco");
  ClickAt(EditOf(kFew + 1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kFew + 1; })) << Current();
  EXPECT_EQ(Customer(), L"");
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
  EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew + 1)) << "an input row left untouched adds nothing";
}

// The same with windows per row: the input row's own window takes the click and the typing, the record is added
// once the row is left, and its row's window shows it with the input row's window, empty, below.
TEST_F(LooperOnAWindow, BoundWithWindowsPerRowWhatIsTypedIntoTheInputRowsWindowIsANewRecordWhenLeft) {
  constexpr int kFew = 3;
  OpenOrders(kFew);
  ShowWindowsPerRow();
  face->SetLigneSaisie(OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Count(), kFew) << "the input row is no row";
  // The rows' windows at the left edge, from the top down.
  const auto rowWindows = [&] {
    std::vector<std::pair<LONG, HWND>> rows;
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
      if (r.left == 0 && IsWindowVisible(h)) rows.emplace_back(r.top, h);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<HWND> windows;
    for (const auto& row : rows) windows.push_back(row.second);
    return windows;
  };
  ASSERT_EQ(rowWindows().size(), size_t(kFew + 1)) << "the records' windows and the input row's after them";
  const HWND input = rowWindows().back();
  const HWND copy = EditIn(input);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(TextOf(copy), L"");
  ClickOn(copy);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kFew && GetFocus() == copy; })) << Current();
  keyboard.Type(L"Newco");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return TextOf(copy) == L"Newco"; })) << TextOf(copy);
  EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew)) << "no record before the row is left";
  LeavesForTheFirstRowWithANewRecord(kFew, L"Newco");
  if (HasFatalFailure()) return;
  const auto rowShows = [&](size_t row, const wchar_t* text) {
    const std::vector<HWND> windows = rowWindows();
    return row < windows.size() && EditIn(windows[row]) && TextOf(EditIn(windows[row])) == text;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return rowShows(kFew, L"Newco"); })) << "the new record's row shows it";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return rowWindows().size() == kFew + 2 && rowShows(kFew + 1, L""); }))
      << "every record's window, and the input row's, empty again, below them";
  ClickOn(EditIn(rowWindows().back()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == kFew + 1; })) << Current();
  ClickAt(LabelOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << Current();
  EXPECT_EQ(data::RecordNumbers(L"ORDERS").size(), size_t(kFew + 1)) << "an input row left untouched adds nothing";
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// Tab out of a bound looper's input row writes what was typed there, with or without windows per row.
TEST_F(LooperOnAWindow, BoundTabOutOfTheInputRowTypedIntoWritesTheRecord) { TabsOutOfTheInputRowTypedInto(false); }
TEST_F(LooperOnAWindow, BoundWithWindowsPerRowTabOutOfTheInputRowTypedIntoWritesTheRecord) {
  TabsOutOfTheInputRowTypedInto(true);
}

// The customers that the rows' own windows show, from the top of the view down: each window's edit text.
std::vector<std::wstring> CustomersShown(HWND looper) {
  RECT client{};
  GetClientRect(looper, &client);
  std::vector<std::pair<LONG, std::wstring>> rows;
  for (HWND h : DirectChildren(looper)) {
    RECT r{};
    GetWindowRect(h, &r);
    POINT top{r.left, r.top};
    ScreenToClient(looper, &top);
    if (top.x != 0 || top.y < 0 || top.y >= client.bottom || !IsWindowVisible(h)) continue;
    std::wstring customer = L"-";
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      wchar_t kind[64] = {}, text[64] = {};
      GetClassNameW(c, kind, 64);
      GetWindowTextW(c, text, 64);
      if (wcsstr(_wcsupr(kind), L"EDIT")) customer = text;
    }
    rows.emplace_back(top.y, customer);
  }
  std::sort(rows.begin(), rows.end());
  std::vector<std::wstring> customers;
  for (auto& [top, customer] : rows) customers.push_back(std::move(customer));
  return customers;
}

// A looper on the orders file, bound to it or filled from it, with windows per row: each row's window shows its own
// row's record, through a scroll, a sort, a record changed by the program and a row deleted.
TEST_F(LooperOnAWindow, WithWindowsPerRowEachRowOnAFileShowsItsOwnRecord) {
  for (const ListContent content : {ListContent::kBound, ListContent::kFromSource}) {
    SCOPED_TRACE(content == ListContent::kBound ? "bound" : "filled from the file");
    OpenOrders(200, content);
    ShowWindowsPerRow();
    // The customer of each row in view as the looper holds it, from its first visible row.
    int first = 0;
    const auto expected = [&](size_t n) {
      std::vector<std::wstring> customers;
      for (size_t i = 0; i < n; ++i) {
        const std::wstring row = RowValue(first + static_cast<int>(i) + 1);
        const size_t tab = row.find(L'\t');
        customers.push_back(tab == std::wstring::npos ? L"?" : row.substr(tab + 1));
      }
      return customers;
    };
    const auto same = [&](const char* when) {
      std::vector<std::wstring> shown;
      const bool ok = ox::test::PumpUntil([&] {
        shown = CustomersShown(hwnd);
        if (shown.size() > 6) shown.resize(6);
        return shown.size() == 6 && shown == expected(shown.size());
      });
      std::wstring seen, wanted;
      for (const auto& c : shown) seen += c + L" ";
      for (const auto& c : expected(shown.size())) wanted += c + L" ";
      EXPECT_TRUE(ok) << when << ": shown " << testing::PrintToString(seen) << ", held "
                      << testing::PrintToString(wanted);
    };
    same("opened");
    ASSERT_EQ(expected(3), (std::vector<std::wstring>{CustomerOf(0), CustomerOf(1), CustomerOf(2)}));
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      const std::vector<std::wstring> shown = CustomersShown(hwnd);
      return !shown.empty() && shown[0] == CustomerOf(1);
    })) << "a line down";
    first = 1;
    same("a line down");
    ASSERT_TRUE(data::ChangeItem(L"ORDERS", records[2], L"CUSTOMER", L"Zed"));
    // The refreshed rows show from the first.
    face->RafraichitAvecSource(L"ORDERS");
    first = 0;
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      const std::vector<std::wstring> shown = CustomersShown(hwnd);
      return shown.size() > 2 && shown[2] == L"Zed";
    })) << "changed in the file";
    same("a record changed");
    face->SupprimeLigne(2);
    same("a row deleted");
    face->Trie();
    same("sorted");
    face->SetOptionN(2);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// A looper filled from the file reads its rows in blocks on a timer, which a busy machine runs late. The rows in
// view come all the same, with the bar, and a line down moves by one row as soon as they show; a row that the
// program reads is read at once, and reading it scrolls nothing.
TEST_F(LooperOnAWindow, WithWindowsPerRowTheRowsInViewAndALineDownWaitOnNoLoadingTimer) {
  holdLoading = true;
  constexpr int kMany = 20000;
  OpenOrders(kMany, ListContent::kFromSource);
  ASSERT_TRUE(loadingHeld) << "the rows still load";
  ShowWindowsPerRow();
  const auto top = [&](size_t n) {
    std::vector<std::wstring> shown = CustomersShown(hwnd);
    if (shown.size() > n) shown.resize(n);
    return shown;
  };
  const auto customers = [&](int from, int n) {
    std::vector<std::wstring> held;
    for (int r = from; r < from + n; ++r) held.push_back(CustomerOf(r));
    return held;
  };
  std::vector<std::wstring> shown;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    shown = top(6);
    return shown == customers(0, 6);
  })) << "the rows in view show: "
      << testing::PrintToString(shown);
  for (int line = 1; line <= 3; ++line) {
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      shown = top(6);
      return shown == customers(line, 6);
    })) << "line down "
        << line << ": " << testing::PrintToString(shown);
  }
  const std::wstring row = RowValue(151);
  EXPECT_EQ(row.substr(row.find(L'\t') + 1), CustomerOf(150)) << "a row not read yet";
  ox::test::PumpFor(std::chrono::milliseconds(40));
  EXPECT_EQ(top(6), customers(3, 6)) << "reading a row scrolls nothing";
  EXPECT_EQ(Count(), kMany);
}

// A looper on the orders file with windows per row reads its rows again, and their windows go with them, the
// window of the row whose copy has the input among them: the input comes back to the looper, not to nowhere.
TEST_F(LooperOnAWindow, WithWindowsPerRowARefreshWhileARowsCopyHasTheInputGivesTheInputToTheLooper) {
  OpenOrders(20, ListContent::kFromSource);
  ShowWindowsPerRow();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CustomersShown(hwnd).size() >= 4; }));
  ClickAt(POINT{Screen::Scaled(190), 2 * (Pitch() + 1) + Screen::Scaled(18)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() && IsChild(hwnd, GetFocus()); }))
      << "row 2's copy of the edit has the input";
  ASSERT_TRUE(data::ChangeItem(L"ORDERS", records[2], L"CUSTOMER", L"Zed"));
  face->RafraichitAvecSource(L"ORDERS");
  EXPECT_EQ(GetFocus(), hwnd) << "the looper has the input";
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const std::vector<std::wstring> shown = CustomersShown(hwnd);
    return shown.size() > 2 && shown[2] == L"Zed";
  })) << "the rows read again";
}

// The same looper drawn, with no windows per row: the row clicked, its live controls show its own row's record,
// through a scroll, a record changed by the program, a row deleted and a sort.
TEST_F(LooperOnAWindow, DrawnEachRowOnAFileShowsItsOwnRecordInItsLiveControls) {
  for (const ListContent content : {ListContent::kBound, ListContent::kFromSource}) {
    SCOPED_TRACE(content == ListContent::kBound ? "bound" : "filled from the file");
    OpenOrders(200, content);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    int first = 0;
    // The rows in view clicked one by one: the row chosen is the one clicked, and its edit shows its customer.
    const auto same = [&](const char* when) {
      const int pitch = Pitch() + 1;  // the style's line under each row
      for (int r = 0; r < 4; ++r) {
        ClickAt(POINT{Screen::Scaled(20), r * pitch + pitch / 2});
        ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == first + r; })) << when << ": row " << r;
        const std::wstring row = RowValue(first + r + 1);
        EXPECT_EQ(Customer(), row.substr(row.find(L'\t') + 1)) << when << ": row " << first + r;
      }
    };
    same("opened");
    EXPECT_EQ(Customer(), CustomerOf(3));
    SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    first = 1;
    same("a line down");
    ASSERT_TRUE(data::ChangeItem(L"ORDERS", records[2], L"CUSTOMER", L"Zed"));
    face->RafraichitAvecSource(L"ORDERS");
    ox::test::PumpFor(std::chrono::milliseconds(60));
    first = 0;
    same("a record changed");
    face->SupprimeLigne(2);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    same("a row deleted");
    face->Trie();
    ox::test::PumpFor(std::chrono::milliseconds(60));
    same("sorted");
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// Bound to a file of teams browsed by their group, three rows a line under a break on the group: two records added
// to the first group, and the looper told, push every group below it down a line at once: the bar's range grows by
// a line and the point where group B's header stood now finds group A's fourth row. Records changed in the file
// without the looper being told move the lines and the range once the looper reads them again.
void LooperOnAWindow::FollowsNewRecordsUnderBreaks() {
  data::ResetDatabase();
  data::ItemSpec groupItem, nameItem;
  groupItem.name = L"GRP", groupItem.size = 10, groupItem.key = QfKey::kDuplicates;
  nameItem.name = L"NAME", nameItem.size = 20;
  ASSERT_TRUE(data::CreateDataFile(L"TEAM", {groupItem, nameItem}));
  for (const wchar_t* group : {L"A", L"B", L"C", L"D", L"E", L"F", L"G"})
    for (int r = 0; r < 2; ++r) ASSERT_TRUE(data::AddRecord(L"TEAM", {group, group + std::to_wstring(r)}));
  Control design = Looper(L"People").At(16, 48, 360, 240);
  auto& part = design.Own<LooperPart>();
  part.Content(ListContent::kBound);
  part.source = L"TEAM";
  part.browseItem = L"GRP";
  TableBreak group;
  group.column = 0;
  group.footerShown = 0;
  group.header.name = L"GroupHeader";
  group.header.height = kHeader96;
  group.header.background = kHeaderColour;
  part.breaks.push_back(std::move(group));
  part.LineHeight(kLine96);
  part.ListPart::columns = 3;
  part.tableStyle.layout[0] = 0;  // no line between the rows
  part.tableStyle.layout[2] = 0;
  part.Add(Label(L"Group").At(8, 8, 30, 20).DataLink(L"TEAM.GRP"))
      .Add(Label(L"Name").At(40, 8, 60, 20).DataLink(L"TEAM.NAME"));
  window = &Open(Window(L"Teams").Size(400, 340).Add(std::move(design)));
  TakePeople();
  ASSERT_NE(face, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
  ASSERT_EQ(Count(), 14);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int header = Screen::Scaled(kHeader96);
  // Group B's line: under group A's header and line, and its own header.
  const POINT groupB{Screen::Scaled(20), header + Pitch() + header + Screen::Scaled(18)};
  EXPECT_EQ(RowClickedAt(groupB), 2);
  const auto range = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    // The bar down the looper's right side.
    const RECT bar = ScrollBar();
    for (HWND h : DirectChildren(hwnd)) {
      RECT r{};
      GetWindowRect(h, &r);
      if (EqualRect(&r, &bar) && GetScrollInfo(h, SB_CTL, &info)) return static_cast<int>(info.nMax - info.nMin + 1);
    }
    return -1;
  };
  const int before = range();
  ASSERT_GT(before, 0) << "seven groups a header and a line each overflow the looper";

  ASSERT_TRUE(data::AddRecord(L"TEAM", {L"A", L"A2"}));
  ASSERT_TRUE(data::AddRecord(L"TEAM", {L"A", L"A3"}));
  face->RafraichitAvecSource(L"TEAM");
  EXPECT_EQ(Count(), 16);
  EXPECT_EQ(range(), before + Pitch()) << "group A takes a second line";
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, header + Pitch() + Screen::Scaled(18)}), 3)
      << "group A's fourth row on its second line, where group B's header stood";
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, groupB.y + Pitch()}), 4) << "group B's first row, a line lower";
  // Group B's records moved into group A in the file, the looper not told: once it reads them again, scrolled to
  // its end and back, group B's header and line are gone from the range, and group A's second line holds them.
  const int told = range();
  const std::vector<int64_t> byGroup = data::RecordNumbers(L"TEAM", L"GRP");
  for (const size_t b : {size_t{4}, size_t{5}}) ASSERT_TRUE(data::ChangeItem(L"TEAM", byGroup[b], L"GRP", L"A"));
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Count(), 16);
  EXPECT_EQ(range(), told - header - Pitch()) << "the range follows the records read";
  EXPECT_EQ(RowClickedAt(POINT{Width() / 3 + Screen::Scaled(20), header + Pitch() + Screen::Scaled(18)}), 4);
  EXPECT_EQ(RowClickedAt(POINT{groupB.x, groupB.y + Pitch()}), 6) << "group C's first row, where group B's stood";
}

TEST_F(LooperOnAWindow, BoundUnderBreaksWithThreeRowsALineNewRecordsMoveTheLinesAndTheRangeAtOnce) {
  FollowsNewRecordsUnderBreaks();
}

// The system keeps the bitmaps and regions of the first bound looper under breaks that it lays out again.
TEST_F(WarmUp, AFirstBoundLooperUnderBreaksToldOfNewRecords) { FollowsNewRecordsUnderBreaks(); }

class LooperRowElement : public LooperOnAWindow {
 protected:
  struct Row {
    LooperRowElement& test;
    CObjet* element;
    ~Row() {
      if (element) reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    }
    // An integer property of the row.
    int Get(Property property) {
      host::HostValue value;
      TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(property),
                                       static_cast<CValeur*>(value.Raw()));
      const std::wstring text = value.Read().text;
      return text.empty() ? -99999 : std::stoi(text);
    }
    // The error the write raised, 0 for none.
    uint32_t Set(Property property, int number) {
      host::HostValue value{number};
      LibraryError error(TheHost().Library());
      const OXBOOL ok =
          TheHost().Module()->bSetProprieteControle(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(property),
                                                    static_cast<CValeur*>(value.Raw()), error.Raw());
      return ok ? 0 : error.Read().number;
    }
    // "row.name": the member's value, "(none)" when the row has no such member.
    std::wstring Member(const wchar_t* name, const wchar_t* write = nullptr) {
      auto* member_face = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
      std::wstring text = L"(none)";
      if (auto* member = reinterpret_cast<CChamp*>(member_face->pclChercheMembre(name, 0))) {
        if (write) {
          host::HostValue value{std::wstring(write)};
          TheHost().Module()->SetPropriete(member, static_cast<int32_t>(Property::kValue),
                                           static_cast<CValeur*>(value.Raw()));
        }
        host::HostValue value;
        TheHost().Module()->GetPropriete(member, static_cast<int32_t>(Property::kValue),
                                         static_cast<CValeur*>(value.Raw()));
        text = value.Read().text;
      }
      member_face->nLibere();
      return text;
    }
  };
  // Row `row`, 1-based.
  Row RowOf(int row) {
    auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
    return Row{*this, common->pclGetElementIndice(row)};
  }
  // A length in the looper's pixels as the program reads it: in pixels, the window having no unit of its own.
  static int Length(int pixels) { return pixels; }
};

TEST_F(LooperRowElement, ARowAnswersItsPlaceWidthAndValuesAndTakesAWidthOfItsOwn) {
  OpenPeople();
  Row third = RowOf(3);
  ASSERT_NE(third.element, nullptr);
  EXPECT_EQ(third.Get(Property::kX), 0);
  EXPECT_NEAR(third.Get(Property::kY), Length(2 * Pitch()), 1);
  EXPECT_NEAR(third.Get(Property::kWidth), Length(Width()), 1);
  Row last = RowOf(kRows);
  EXPECT_EQ(last.Get(Property::kX), -4000) << "a row out of view";
  EXPECT_EQ(last.Get(Property::kY), -4000);

  // No row is current: each row's control answers its cell; the live row over row 3 answers the attribute itself.
  EXPECT_EQ(third.Member(L"Town"), L"Town2");
  EXPECT_EQ(RowOf(5).Member(L"Town"), L"Town4");
  EXPECT_EQ(third.Member(L"Nowhere"), L"(none)");
  ClickAt(EditOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([this] { return TownHasFocus(); }));
  EXPECT_EQ(third.Member(L"Town"), L"Town2");
  EXPECT_EQ(RowOf(5).Member(L"Town", L"Lyon"), L"Lyon");
  EXPECT_EQ(RowValue(5), L"Name4\tLyon\t1") << "written into row 5 only";
  EXPECT_EQ(RowValue(3), L"Name2\tTown2\t1");

  // A width of its own, in the program's lengths; 0 gives the default back.
  EXPECT_EQ(third.Set(Property::kWidth, 200), 0u);
  EXPECT_NEAR(third.Get(Property::kWidth), 200, 1);
  EXPECT_NEAR(RowOf(2).Get(Property::kWidth), Length(Width()), 1) << "the other rows keep the default";
  EXPECT_EQ(third.Set(Property::kWidth, 0), 0u);
  EXPECT_NEAR(third.Get(Property::kWidth), Length(Width()), 1);

  // Hidden, the row takes no room: row 4 comes up where row 3 was.
  const int fourthTop = RowOf(4).Get(Property::kY);
  EXPECT_EQ(third.Set(Property::kVisible, 0), 0u);
  EXPECT_EQ(third.Get(Property::kVisible), 0);
  EXPECT_NEAR(RowOf(4).Get(Property::kY), fourthTop - Length(Pitch()), 1);
  EXPECT_EQ(third.Set(Property::kVisible, 1), 0u);
  EXPECT_NEAR(RowOf(4).Get(Property::kY), fourthTop, 1);

  // The row's own integer: refused until the looper allows it, then kept per row (1 where none was given).
  EXPECT_EQ(third.Set(Property::kRowInteger, 5), 10732u);
  EXPECT_EQ(third.Set(Property::kRowInteger, 0), 0u);
  EXPECT_EQ(third.Get(Property::kRowInteger), 0);
  face->SetOptionParLigne(1);
  EXPECT_EQ(third.Set(Property::kRowInteger, 5), 0u);
  EXPECT_EQ(third.Get(Property::kRowInteger), 5);
  EXPECT_EQ(RowOf(2).Get(Property::kRowInteger), 1);
  face->SetOptionParLigne(0);
  EXPECT_EQ(third.Get(Property::kRowInteger), 0) << "not answered while the looper does not allow it";
}

// "row.control" for a control that no attribute keeps is the control at that row: a caption written there is that
// row's own, drawn on that row only; a second lookup through the same row lets the first member go.
// Turned across at run time, a row given a width of its own but no height still takes the looper's line along the
// rows, as the rows without attributes do: turning gives the list style another row height, which is not the line.
TEST_F(LooperRowElement, TurnedAcrossARowWithAWidthOfItsOwnKeepsTheLine) {
  OpenPeople();
  ASSERT_EQ(RowOf(3).Set(Property::kWidth, 200), 0u);
  (*window)[L"People"].Set(Property::kVertical, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const int second = RowOf(2).Get(Property::kX), third = RowOf(3).Get(Property::kX);
  const int fourth = RowOf(4).Get(Property::kX), fifth = RowOf(5).Get(Property::kX);
  ASSERT_GT(third, second) << "the rows follow each other across";
  EXPECT_EQ(fourth - third, third - second) << "row 3 takes the line";
  EXPECT_EQ(fifth - fourth, third - second);
}

TEST_F(LooperRowElement, AControlThatNoAttributeKeepsTakesACaptionOfItsOwnAtARow) {
  withNote = true;
  OpenPeople();
  const auto note = [this](int row) {
    const int top = row * Pitch() + Screen::Scaled(6);
    return RECT{Screen::Scaled(92), top, Screen::Scaled(92 + 40), top + Screen::Scaled(24)};
  };
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  ASSERT_GT(before.Count(note(2), kNoteColour, 60), 0) << "the button's own caption";
  Row third = RowOf(3);
  ASSERT_NE(third.element, nullptr);
  auto* rowFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(third.element)->pclGetInterface());
  auto* member = reinterpret_cast<CChamp*>(rowFace->pclChercheMembre(L"Note", 0));
  ASSERT_NE(member, nullptr);
  host::HostValue caption(std::wstring(L"Noted here"));
  TheHost().Module()->SetPropriete(member, static_cast<int32_t>(Property::kCaption),
                                   static_cast<CValeur*>(caption.Raw()));
  const auto captionOf = [](CChamp* object) {
    host::HostValue value;
    TheHost().Module()->GetPropriete(object, static_cast<int32_t>(Property::kCaption),
                                     static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  };
  EXPECT_EQ(captionOf(member), L"Noted here");
  // The same row asked again: a new member, which reads the row's caption; the first is let go by the row.
  auto* again = reinterpret_cast<CChamp*>(rowFace->pclChercheMembre(L"Note", 0));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(captionOf(again), L"Noted here");
  rowFace->nLibere();
  Row second = RowOf(2);
  auto* secondFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(second.element)->pclGetInterface());
  auto* other = reinterpret_cast<CChamp*>(secondFace->pclChercheMembre(L"Note", 0));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(captionOf(other), L"Noted here") << "row 2 keeps its own";
  secondFace->nLibere();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ox::test::SaveWindowSheet(hwnd, L"looper-row-member-caption");
  const ox::test::Capture after = ox::test::Capture::Window(hwnd);
  EXPECT_GT(after.Count(note(2), kNoteColour, 60), before.Count(note(2), kNoteColour, 60)) << "the longer caption";
  EXPECT_LE(after.Count(note(1), kNoteColour, 60), before.Count(note(1), kNoteColour, 60));
}

// A row's Height written by the program lays it out at that height: the rows after it move by the difference, the
// rows before it stay, and 0 gives the default line back. A row that has attributes of its own for another reason
// keeps the default line. Under a zoom of the list the row keeps the height given, as the other lines keep theirs.
TEST_F(LooperRowElement, ARowsHeightGivenByTheProgramMovesTheRowsAfterIt) {
  OpenPeople();
  face->SetOptionParLigne(1);
  Row second = RowOf(2), third = RowOf(3), fourth = RowOf(4), fifth = RowOf(5);
  ASSERT_NE(third.element, nullptr);
  EXPECT_EQ(second.Set(Property::kRowInteger, 7), 0u) << "attributes of its own, no height of its own";
  EXPECT_NEAR(third.Get(Property::kY), Length(2 * Pitch()), 1);
  EXPECT_NEAR(fourth.Get(Property::kY), Length(3 * Pitch()), 1);
  const int given = Pitch() + Screen::Scaled(30);
  EXPECT_EQ(third.Set(Property::kHeight, Length(given)), 0u);
  EXPECT_NEAR(third.Get(Property::kHeight), Length(given), 1);
  EXPECT_NEAR(third.Get(Property::kY), Length(2 * Pitch()), 1) << "the rows before it stay";
  EXPECT_NEAR(fourth.Get(Property::kY), Length(2 * Pitch() + given), 1);
  EXPECT_NEAR(fifth.Get(Property::kY), Length(3 * Pitch() + given), 1);
  EXPECT_NEAR(second.Get(Property::kHeight), Length(Pitch()), 1);

  // The list's zoom moves no line of the looper, the given one included; a height given under it is the one laid
  // out.
  (*window)[L"People"].Set(Property::kSelectedText, 150);
  EXPECT_NEAR(third.Get(Property::kHeight), Length(given), 1);
  EXPECT_NEAR(fourth.Get(Property::kY), Length(2 * Pitch() + given), 1);
  const int zoomed = Pitch() + Screen::Scaled(11);
  EXPECT_EQ(third.Set(Property::kHeight, Length(zoomed)), 0u);
  EXPECT_NEAR(third.Get(Property::kHeight), Length(zoomed), 1);
  EXPECT_NEAR(fourth.Get(Property::kY), Length(2 * Pitch() + zoomed), 1);
  (*window)[L"People"].Set(Property::kSelectedText, 100);
  EXPECT_NEAR(fourth.Get(Property::kY), Length(2 * Pitch() + zoomed), 1);

  EXPECT_EQ(third.Set(Property::kHeight, 0), 0u);
  EXPECT_NEAR(third.Get(Property::kHeight), Length(Pitch()), 1) << "0 gives the default line back";
  EXPECT_NEAR(fourth.Get(Property::kY), Length(3 * Pitch()), 1);
  face->SetOptionParLigne(0);
}

TEST_F(LooperRowElement, WithThreeRowsALineARowStandsBesideTheOthersAndKeepsItsVisibility) {
  OpenPeople(3);
  Row second = RowOf(2);
  ASSERT_NE(second.element, nullptr);
  EXPECT_NEAR(second.Get(Property::kX), Length(Width() / 3), 1);
  EXPECT_EQ(second.Get(Property::kY), 0);
  EXPECT_NEAR(RowOf(5).Get(Property::kY), Length(Pitch()), 1);
  EXPECT_EQ(second.Set(Property::kVisible, 0), 10439u);
  EXPECT_EQ(second.Get(Property::kVisible), 1);
}

// The window's tooltip asks which window stands under a point: over a row's button, in any row, the answer is the
// window of the button that draws every row, so that its tool is the one under the pointer; beside the controls the
// looper's own window answers.
TEST_F(LooperOnAWindow, TheTooltipFindsARowsButtonUnderAPointOfAnyRow) {
  withNote = true;
  OpenPeople();
  window->Member(L"Note").Set(Property::kTooltip, L"A note");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const HWND note = window->Member(L"Note").Hwnd();
  ASSERT_NE(note, nullptr);
  struct ToolSearch {
    HWND control;
    HWND tip = nullptr;
  } search{note};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND tip, LPARAM data) WINAPI -> BOOL {
        auto& s = *reinterpret_cast<ToolSearch*>(data);
        wchar_t kind[64] = {};
        GetClassNameW(tip, kind, 64);
        if (_wcsicmp(kind, TOOLTIPS_CLASSW) != 0) return TRUE;
        TTTOOLINFOW tool = {};
        tool.cbSize = sizeof tool;
        for (LRESULT i = 0; SendMessageW(tip, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool)); ++i)
          if (tool.uId == reinterpret_cast<UINT_PTR>(s.control)) s.tip = tip;
        return s.tip ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.tip, nullptr) << "the button has its tool";
  const auto windowAt = [&](POINT client) {
    POINT screen = ToScreen(client);
    return reinterpret_cast<HWND>(SendMessageW(search.tip, TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&screen)));
  };
  for (int row : {0, 2, 5})
    EXPECT_EQ(windowAt(POINT{Screen::Scaled(112), row * Pitch() + Screen::Scaled(18)}), note) << "row " << row;
  EXPECT_EQ(windowAt(POINT{Screen::Scaled(134), 4 * Pitch() + Screen::Scaled(18)}), hwnd) << "beside the controls";
  ClickAt(EditOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  EXPECT_EQ(windowAt(POINT{Screen::Scaled(112), 6 * Pitch() + Screen::Scaled(18)}), note) << "with a live row";
}

}  // namespace
}  // namespace ox::authoring
