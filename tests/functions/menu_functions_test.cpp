// The menu functions on a window that the host opened by name, called through the function table as the VM
// calls them: options added, checked, greyed, hidden, relabelled and deleted, seen in the window's native menu.
#include <gtest/gtest.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include <string>

#include "authoring.h"
#include "calls/function_calls.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

Host& TheHost() {
  static Host host;
  return host;
}

Window Orders() {
  return Window(L"Orders")
      .Size(360, 200)
      .Menu({SubMenu(L"FileMenu", L"&File", {Option(L"Open", L"&Open", 101), Option(L"Save", L"&Save", 102)}),
             Option(L"Help", L"&Help", 103)})
      .Add(Label(L"Status").At(16, 16, 200, 24));
}

Argument Text(const std::wstring& text) { return Argument::Text(text, arg::kText); }
Argument Ref(IReferenceChamp* reference) { return Argument::Object(reference, arg::kControlReference); }
// Any procedure of the application; the stand-in VM resolves every non-zero value.
const Argument kProcedure = Argument::Integer(1, arg::kProcedure);

class MenuFunctions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override {
    ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
    window_ = std::make_unique<OpenWindow>(TheHost().Open(Orders()));
    ASSERT_TRUE(window_->IsOpen()) << "the library opened the window, yet knows no window of its name";
    functions_ = std::make_unique<host::Functions>(TheHost().Library());
    ASSERT_TRUE(functions_->Ready());
    // The window's code runs.
    face_ = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window_->Hwnd()));
    host::SetRunningObject(face_);
    // The window's control reference: the second table of its interface object.
    common_ = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face_) + sizeof(void*));
    bar_ = GetMenu(window_->Hwnd());
    ASSERT_NE(bar_, nullptr);
    file_ = GetSubMenu(bar_, 0);
    ASSERT_NE(file_, nullptr);
  }
  void TearDown() override {
    for (IReferenceChamp* reference : references_) reference->nLibere();
    host::SetRunningObject(nullptr);
    if (face_ != nullptr) TheHost().Module()->LibereObjet(face_);
    functions_.reset();
    if (window_ && window_->IsOpen()) {
      window_->Close();
      // The next test opens a window of the same name.
      EXPECT_TRUE(ox::test::PumpUntil([&] { return !window_->IsOpen(); }))
          << "the window was still open after it was asked to close";
    }
  }
  // The reference of a menu element of the window, by name.
  IReferenceChamp* Element(const wchar_t* name) {
    auto* reference = static_cast<IReferenceChamp*>(common_->pclGetInterfaceEnfant(name, 4));
    if (reference != nullptr) references_.push_back(reference);
    return reference;
  }
  host::CallResult Call(int32_t number, const std::vector<Argument>& arguments,
                        const std::vector<Argument>& further = {}) {
    return functions_->Call(number, arguments, further);
  }
  UINT State(HMENU menu, int position) { return GetMenuState(menu, UINT(position), MF_BYPOSITION); }
  // Opens the File menu with a real click; a timer running inside the menu's loop keeps a picture of it and ends
  // the menu.
  void ShowFileMenu() {
    RECT item{};
    ASSERT_TRUE(GetMenuItemRect(window_->Hwnd(), bar_, 0, &item));
    gMenuShown = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 400, &ShootMenu);
    ox::test::Mouse mouse;
    const POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    mouse.MoveTo(middle);
    mouse.Click(middle);
    ox::test::PumpUntil([&] { return gMenuShown; });
    KillTimer(nullptr, timer);
  }
  static void CALLBACK ShootMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (const HWND menu = FindWindowW(L"#32768", nullptr); menu != nullptr && IsWindowVisible(menu)) {
      gMenuShown = true;
      RECT around{};
      GetWindowRect(menu, &around);
      InflateRect(&around, 40, 40);
      ox::test::SaveScreenSheet(around, L"menu_functions");
    }
    EndMenu();
  }
  static inline bool gMenuShown = false;

  std::unique_ptr<OpenWindow> window_;
  std::unique_ptr<host::Functions> functions_;
  void* face_ = nullptr;
  IReferenceChamp* common_ = nullptr;
  std::vector<IReferenceChamp*> references_;
  HMENU bar_ = nullptr;
  HMENU file_ = nullptr;
};

// What the timer saw of the popup menu that function 250 showed; it closes the menu.
struct PopupSeen {
  bool shown = false;
  RECT rect{};
};
PopupSeen gPopup;
void CALLBACK ClosePopup(HWND window, UINT, UINT_PTR timer, DWORD) {
  const HWND popup = FindWindowW(L"#32768", nullptr);
  if (!popup || !IsWindowVisible(popup)) return;
  KillTimer(window, timer);
  gPopup.shown = true;
  GetWindowRect(popup, &gPopup.rect);
  EndMenu();
}

TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = TheHost().Open(Orders());
  // And a first popup menu, which the system draws with regions that it keeps.
  gPopup = PopupSeen{};
  SetTimer(window.Hwnd(), 1, 30, &ClosePopup);
  TrackPopupMenu(GetSubMenu(GetMenu(window.Hwnd()), 0), 0, 100, 100, 0, window.Hwnd(), nullptr);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

TEST_F(MenuFunctions, AnAddedOptionIsCheckedGreyedAndDeletedInTheNativeMenu) {
  IReferenceChamp* file = Element(L"FileMenu");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(GetMenuItemCount(file_), 2);

  // Appended with the next identifier of the window's menus.
  EXPECT_EQ(Call(362, {Ref(file), Text(L"Print"), Argument::Text(L"&Print"), kProcedure}).integer, 3);
  ASSERT_EQ(GetMenuItemCount(file_), 3);
  EXPECT_EQ(GetMenuItemID(file_, 2), 104u);
  EXPECT_EQ(Call(434, {Ref(file), Text(L"print")}).integer, 1);

  // Checked and unchecked by name, the mark on the native item at once.
  EXPECT_FALSE(Call(155, {Text(L"Print")}).Failed());
  EXPECT_EQ(Call(161, {Text(L"Print")}).integer, 1);
  EXPECT_TRUE(State(file_, 2) & MF_CHECKED);
  EXPECT_FALSE(Call(156, {Argument::String(L"Orders"), Argument::Integer(104)}).Failed());
  EXPECT_EQ(Call(161, {Argument::Integer(104)}).integer, 0);
  EXPECT_FALSE(State(file_, 2) & MF_CHECKED);

  // Greyed with further identifiers, then enabled again.
  EXPECT_FALSE(Call(159, {Argument::Integer(101)}, {Argument::Integer(104)}).Failed());
  // On screen: the open File menu shows Open greyed and Print ticked and greyed.
  EXPECT_FALSE(Call(155, {Text(L"Print")}).Failed());
  ShowFileMenu();
  EXPECT_TRUE(gMenuShown);
  EXPECT_FALSE(Call(156, {Text(L"Print")}).Failed());
  EXPECT_EQ(Call(157, {Argument::Integer(101)}).integer, 4);
  EXPECT_EQ(Call(157, {Text(L"Print")}).integer, 4);
  EXPECT_EQ(Call(157, {Text(L"Save")}).integer, 0);
  EXPECT_TRUE(State(file_, 0) & MF_GRAYED);
  EXPECT_TRUE(State(file_, 2) & MF_GRAYED);
  EXPECT_FALSE(State(file_, 1) & MF_GRAYED);
  EXPECT_FALSE(Call(160, {Argument::String(L"Orders"), Argument::Integer(101)}, {Argument::Integer(104)}).Failed());
  EXPECT_FALSE(State(file_, 0) & MF_GRAYED);
  EXPECT_FALSE(State(file_, 2) & MF_GRAYED);

  // Hidden: the item leaves the native menu and the state reads 2; shown again by enabling it.
  EXPECT_FALSE(Call(140, {Text(L"Save")}).Failed());
  EXPECT_EQ(Call(157, {Text(L"Save")}).integer, 2);
  EXPECT_EQ(GetMenuItemCount(file_), 2);
  EXPECT_FALSE(Call(160, {Text(L"Save")}).Failed());
  EXPECT_EQ(GetMenuItemCount(file_), 3);
  EXPECT_EQ(GetMenuItemID(file_, 1), 102u);

  // Deleted by its reference, then by position.
  EXPECT_FALSE(Call(305, {Ref(Element(L"Print"))}).Failed());
  EXPECT_EQ(GetMenuItemCount(file_), 2);
  EXPECT_EQ(Call(434, {Ref(file), Text(L"Print")}).integer, 0);
  EXPECT_FALSE(Call(305, {Ref(file), Argument::Integer(1)}).Failed());
  ASSERT_EQ(GetMenuItemCount(file_), 1);
  EXPECT_EQ(GetMenuItemID(file_, 0), 102u);
  // A position of 0 or beyond the last option deletes nothing and reports nothing.
  for (int32_t position : {0, 2}) {
    EXPECT_FALSE(Call(305, {Ref(file), Argument::Integer(position)}).Failed()) << position;
    EXPECT_EQ(GetMenuItemCount(file_), 1);
  }
}

TEST_F(MenuFunctions, InsertionsSeparatorsAndSubMenusTakeTheirPlaces) {
  IReferenceChamp* file = Element(L"FileMenu");
  ASSERT_NE(file, nullptr);
  // Before an option, at a position, at the end.
  EXPECT_EQ(
      Call(363, {Ref(file), Ref(Element(L"Save")), Text(L"Close"), Argument::Text(L"&Close"), kProcedure}).integer, 2);
  EXPECT_EQ(Call(363, {Ref(file), Argument::Integer(1), Text(L"New"), Argument::Text(L"&New"), kProcedure,
                       Argument::Integer(7, arg::kTypedValue)})
                .integer,
            1);
  EXPECT_EQ(Call(366, {Ref(file)}).integer, 5);
  EXPECT_EQ(Call(366, {Ref(file)}).integer, 6);
  ASSERT_EQ(GetMenuItemCount(file_), 6);
  // The native items are drawn by the library: their identifiers tell them apart.
  EXPECT_EQ(GetMenuItemID(file_, 0), 105u);
  EXPECT_EQ(GetMenuItemID(file_, 1), 101u);
  EXPECT_EQ(GetMenuItemID(file_, 2), 104u);
  EXPECT_EQ(GetMenuItemID(file_, 3), 102u);
  EXPECT_TRUE(State(file_, 4) & MF_SEPARATOR);
  // Each separator is named after its own identifier.
  EXPECT_EQ(Call(434, {Ref(file), Text(L"_sep_106_")}).integer, 1);
  EXPECT_EQ(Call(434, {Ref(file), Text(L"_sep_107_")}).integer, 1);
  Call(367, {Ref(file), Argument::Integer(2)});
  EXPECT_TRUE(State(file_, 1) & MF_SEPARATOR);

  // A sub-menu, and an option added into a plain option turns that option into a sub-menu.
  EXPECT_EQ(Call(365, {Ref(file), Argument::Integer(-1), Text(L"Recent"), Argument::Text(L"&Recent")}).integer, 8);
  EXPECT_EQ(Call(362, {Ref(Element(L"Recent")), Text(L"First"), Argument::Text(L"First"), kProcedure}).integer, 1);
  HMENU recent = GetSubMenu(file_, 7);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(GetMenuItemID(recent, 0), 110u);
  EXPECT_EQ(Call(362, {Ref(Element(L"Help")), Text(L"About"), Argument::Text(L"&About"), kProcedure}).integer, 1);
  HMENU help = GetSubMenu(bar_, 1);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(GetMenuItemID(help, 0), 111u);
  EXPECT_EQ(Call(158, {Argument::Integer(111)}).text, L"&About");
}

TEST_F(MenuFunctions, ALabelSplitsAtItsFirstFreeColon) {
  // The former label comes back; "\:" stays in the label as ":".
  EXPECT_EQ(
      Call(158, {Argument::String(L"Orders"), Argument::Integer(102), Argument::Text(L"Save\\:As:Saves a copy")}).text,
      L"&Save");
  EXPECT_EQ(Call(158, {Argument::Integer(102)}).text, L"Save:As");
  EXPECT_EQ(Call(158, {Argument::String(L"Orders"), Text(L"Open"), Argument::Text(L":Opens an order")}).text, L"&Open");
  EXPECT_EQ(Call(158, {Argument::String(L""), Argument::Integer(101)}).text, L"");
}

// A wrong name, identifier, position or reference gives the function's own error and changes nothing.
TEST_F(MenuFunctions, WrongDesignationsFailWithTheirErrorsAndChangeNothing) {
  IReferenceChamp* file = Element(L"FileMenu");
  ASSERT_NE(file, nullptr);
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    uint32_t error;
    int32_t level;
  };
  const Case cases[] = {
      {155, {Argument::Integer(999)}, 10002, 3},
      {155, {Argument::Integer(0)}, 10002, 2},
      {140, {Argument::String(L"Orders"), Argument::Integer(0x10000)}, 10002, 2},
      {156, {Text(L"Missing")}, 10073, 3},
      {159, {Argument::String(L"Nowhere"), Text(L"Open")}, 10001, 3},
      {362, {Ref(file), Text(L"Open"), Argument::Text(L"Twice"), kProcedure}, 10407, 3},
      {362, {Ref(file), Text(L"Help"), Argument::Text(L"Other menu"), kProcedure}, 10407, 3},
      {362, {Ref(file), Text(L"A.B"), Argument::Text(L"Dotted"), kProcedure}, 10125, 3},
      {363, {Ref(file), Argument::Integer(0), Text(L"Zero"), Argument::Text(L"Zero"), kProcedure}, 10410, 3},
      {363, {Ref(file), Argument::Integer(-3), Text(L"Low"), Argument::Text(L"Low"), kProcedure}, 10410, 3},
      {365, {Ref(file), Ref(Element(L"Help")), Text(L"Sub"), Argument::Text(L"Sub")}, 10408, 3},
      {362, {Ref(nullptr), Text(L"Null"), Argument::Text(L"Null"), kProcedure}, 10409, 3},
      {364, {Ref(common_), Text(L"Win"), Argument::Text(L"Win")}, 10409, 3},
  };
  for (const Case& c : cases) {
    const host::CallResult result = Call(c.number, c.arguments);
    EXPECT_EQ(result.error.number, c.error) << c.number;
    EXPECT_EQ(result.error.level, c.level) << c.number;
    if (c.number >= 362) EXPECT_EQ(result.integer, -1) << c.number;
  }
  // The further identifier that is not a number ends the list.
  const host::CallResult list = Call(159, {Argument::Integer(101)}, {Argument::Text(L"x", arg::kTextValue)});
  EXPECT_EQ(list.error.number, 10054u);
  EXPECT_EQ(GetMenuItemCount(file_), 2);
  EXPECT_EQ(GetMenuItemCount(bar_), 2);
  EXPECT_EQ(Call(157, {Text(L"Save")}).integer, 0);
  EXPECT_FALSE(State(file_, 1) & MF_CHECKED);
  // A procedure that the VM cannot give takes the new option away again.
  EXPECT_EQ(
      Call(362, {Ref(file), Text(L"Lost"), Argument::Text(L"Lost"), Argument::Integer(0, arg::kProcedure)}).integer,
      -1);
  EXPECT_EQ(GetMenuItemCount(file_), 2);
  EXPECT_EQ(Call(434, {Ref(file), Text(L"Lost")}).integer, 0);
}

TEST_F(MenuFunctions, APlainOptionStaysPlainWhenWhatItWouldReceiveFails) {
  IReferenceChamp* help = Element(L"Help");
  ASSERT_NE(help, nullptr);
  const Argument kCannotResolve = Argument::Integer(0, arg::kProcedure);
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    uint32_t error;
  };
  const Case cases[] = {
      {362, {Ref(help), Text(L"A.B"), Argument::Text(L"Dotted"), kProcedure}, 10125},
      {364, {Ref(help), Text(L"Open"), Argument::Text(L"Taken")}, 10407},
      {363, {Ref(help), Argument::Integer(0), Text(L"Zero"), Argument::Text(L"Zero"), kProcedure}, 10410},
      {365, {Ref(help), Ref(Element(L"Open")), Text(L"Sub"), Argument::Text(L"Sub")}, 10408},
      {362, {Ref(help), Text(L"Lost"), Argument::Text(L"Lost"), kCannotResolve}, 0},
  };
  for (const Case& c : cases) {
    const host::CallResult result = Call(c.number, c.arguments);
    if (c.error != 0) EXPECT_EQ(result.error.number, c.error) << c.number;
    EXPECT_EQ(result.integer, -1) << c.number;
    EXPECT_EQ(GetSubMenu(bar_, 1), nullptr) << c.number;
  }
  // Copies of a source that is no menu: the option is not made a sub-menu either.
  Call(254, {Ref(help), Ref(Element(L"Save"))});
  EXPECT_EQ(GetSubMenu(bar_, 1), nullptr);
  EXPECT_EQ(GetMenuItemCount(bar_), 2);
  EXPECT_EQ(GetMenuItemID(bar_, 1), 103u);
  // Once a call succeeds, the option becomes the sub-menu that holds the new element.
  EXPECT_EQ(Call(362, {Ref(help), Text(L"About"), Argument::Text(L"&About"), kProcedure}).integer, 1);
  ASSERT_NE(GetSubMenu(bar_, 1), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar_, 1)), 1);
}

TEST_F(MenuFunctions, ACopiedOptionTakesItsPlaceAndASubMenuCopyHoldsCopiesOfItsOptions) {
  IReferenceChamp* file = Element(L"FileMenu");
  ASSERT_NE(file, nullptr);
  // After the option's group: before the separator that follows it.
  Call(367, {Ref(file), Argument::Integer(2)});
  ASSERT_EQ(GetMenuItemCount(file_), 3);
  EXPECT_EQ(Call(361, {Ref(Element(L"Open")), Text(L"OpenAgain"), Argument::Text(L"Open &again")}).integer, 2);
  ASSERT_EQ(GetMenuItemCount(file_), 4);
  EXPECT_EQ(GetMenuItemID(file_, 1), 105u);
  EXPECT_TRUE(State(file_, 2) & MF_SEPARATOR);
  EXPECT_EQ(Call(158, {Argument::Integer(105)}).text, L"Open &again");
  // In the last group, at the end; at a 1-based position; before an option.
  EXPECT_EQ(Call(361, {Ref(Element(L"Save")), Text(L"SaveAs"), Argument::Text(L"Save &as")}).integer, 5);
  EXPECT_EQ(
      Call(361, {Ref(Element(L"Save")), Text(L"SaveFirst"), Argument::Text(L"First"), Argument::Integer(1)}).integer,
      1);
  EXPECT_EQ(
      Call(361, {Ref(Element(L"Open")), Text(L"OpenBefore"), Argument::Text(L"Before"), Ref(Element(L"Save"))}).integer,
      5);
  EXPECT_EQ(GetMenuItemCount(file_), 7);

  // A sub-menu's copy holds copies of its options, numbered after the copy's own identifier.
  const int32_t options = GetMenuItemCount(file_);
  EXPECT_EQ(Call(361, {Ref(file), Text(L"FileCopy"), Argument::Text(L"File &copy")}).integer, 3);
  ASSERT_EQ(GetMenuItemCount(bar_), 3);
  HMENU copy = GetSubMenu(bar_, 2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(GetMenuItemCount(copy), options);
  EXPECT_EQ(GetMenuItemID(copy, 0), 110u);
  EXPECT_EQ(Call(434, {Ref(Element(L"FileCopy")), Text(L"OpenAgain")}).integer, 1);

  // A dotted or taken name, and no option or the window itself, change nothing.
  struct Case {
    std::vector<Argument> arguments;
    uint32_t error;
  };
  const Case cases[] = {
      {{Ref(Element(L"Open")), Text(L"A.B"), Argument::Text(L"Dotted")}, 10125},
      {{Ref(Element(L"Open")), Text(L"save"), Argument::Text(L"Taken")}, 10407},
      {{Ref(nullptr), Text(L"Null"), Argument::Text(L"Null")}, 10409},
      {{Ref(common_), Text(L"Win"), Argument::Text(L"Win")}, 10409},
      {{Ref(Element(L"Open")), Text(L"Zero"), Argument::Text(L"Zero"), Argument::Integer(0)}, 10410},
  };
  for (const Case& c : cases) {
    const host::CallResult result = Call(361, c.arguments);
    EXPECT_EQ(result.error.number, c.error);
    EXPECT_EQ(result.integer, -1);
  }
  EXPECT_EQ(GetMenuItemCount(file_), 7);
  EXPECT_EQ(GetMenuItemCount(bar_), 3);
}

TEST_F(MenuFunctions, AMenusOptionsAreCopiedIntoTheBarOrIntoAnOption) {
  IReferenceChamp* file = Element(L"FileMenu");
  ASSERT_NE(file, nullptr);
  // Into the menu bar (no reference) at the end, with new identifiers.
  Call(254, {Ref(nullptr), Ref(file)});
  ASSERT_EQ(GetMenuItemCount(bar_), 4);
  EXPECT_EQ(GetMenuItemID(bar_, 2), 104u);
  EXPECT_EQ(GetMenuItemID(bar_, 3), 105u);
  // A position below -1 counts as the start.
  Call(254, {Ref(common_), Ref(file), Argument::Integer(-5, arg::kOptional | arg::kInteger)});
  ASSERT_EQ(GetMenuItemCount(bar_), 6);
  EXPECT_EQ(GetMenuItemID(bar_, 0), 106u);
  EXPECT_EQ(GetMenuItemID(bar_, 1), 107u);
  // A plain option becomes a sub-menu that holds the copies.
  Call(254, {Ref(Element(L"Help")), Ref(file), Argument::Integer(0, arg::kOptional | arg::kInteger)});
  HMENU help = GetSubMenu(bar_, 3);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(GetMenuItemCount(help), 2);
  // A source that is no menu changes nothing.
  Call(254, {Ref(nullptr), Ref(Element(L"Save"))});
  EXPECT_EQ(GetMenuItemCount(bar_), 6);
}

TEST_F(MenuFunctions, APopupMenuOpensAtThePointOfTheWindowUntilItCloses) {
  gPopup = PopupSeen{};
  SetTimer(window_->Hwnd(), 1, 30, &ClosePopup);
  const host::CallResult shown = Call(250, {Ref(Element(L"FileMenu")), Argument::Integer(40), Argument::Integer(30)});
  EXPECT_FALSE(shown.Failed()) << shown.error.number;
  ASSERT_TRUE(gPopup.shown);
  POINT point{40, 30};
  ClientToScreen(window_->Hwnd(), &point);
  EXPECT_EQ(gPopup.rect.left, point.x);
  EXPECT_EQ(gPopup.rect.top, point.y);

  // A hidden menu is refused; the window has no menu of its own to show without a reference.
  EXPECT_FALSE(Call(140, {Text(L"FileMenu")}).Failed());
  EXPECT_EQ(Call(250, {Ref(Element(L"FileMenu"))}).error.number, 10738u);
  EXPECT_FALSE(Call(250, {}).Failed());
  host::SetRunningObject(nullptr);
  EXPECT_FALSE(Call(250, {Ref(Element(L"Save"))}).Failed());
}

}  // namespace
}  // namespace ox::authoring
