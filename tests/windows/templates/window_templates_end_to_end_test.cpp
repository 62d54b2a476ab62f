// Whole windows restyled by a style template through the library's language function: one window by name, every
// window (and the windows made afterwards), the windows that already use a template, the automatic features'
// template; the model of each control by its style name, else by its type; a template read from the installation's
// templates folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/holders.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kChangeTemplate = 232;
constexpr int32_t kChangeTemplateTwin = 368;
constexpr int32_t kTemplateKind = 0xB0002;
constexpr COLORREF kBlue = RGB(30, 60, 200), kRed = RGB(200, 30, 30), kGreen = RGB(30, 160, 60),
                   kPurple = RGB(140, 40, 160);

Control Coloured(const wchar_t* name, COLORREF colour, const wchar_t* style, int32_t y) {
  Control button = Button(name).Caption(L"").At(10, y, 100, 30);
  for (auto& state : button.ButtonStyle().states) {
    state.frame.kind = static_cast<int32_t>(FrameKind::kBackground);
    state.frame.background = Rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  }
  button.ButtonStyle().name = style;
  return button;
}

// A table of two columns whose rows are of that height and, when a colour is given, of that background.
Control Rows(const wchar_t* name, int32_t y, int32_t height, const COLORREF* background = nullptr) {
  Control table = Table(name).At(10, y, 180, 120);
  auto& part = table.Own<TablePart>();
  part.Column(L"Code", Edit(std::wstring(name) + L"Code"), 60).Column(L"Town", Edit(std::wstring(name) + L"Town"), 90);
  part.RowHeight(height);
  if (background)
    for (TextStyleRecord* rows : {&part.tableStyle.header, &part.tableStyle.header2})
      rows->background = Rgb(GetRValue(*background), GetGValue(*background), GetBValue(*background));
  return table;
}

// A blue window whose buttons are a hidden purple one, a green one and a red one of the style "Alert", and whose
// table has green rows 30 pixels high.
Window BlueTemplate() {
  return Window(L"Blue")
      .Size(200, 300)
      .Add(Rows(L"Model", 160, 30, &kGreen))
      .Background(Rgb(30, 60, 200))
      .Add(Coloured(L"Hidden", kPurple, L"", 10).Hidden())
      .Add(Coloured(L"Plain", kGreen, L"", 50))
      .Add(Coloured(L"Red", kRed, L"Alert", 90));
}

// Writes a 24-bit picture of one colour, of that size, under that name in the temporary folder.
std::wstring WritePicture(const wchar_t* name, int32_t width, int32_t height, COLORREF colour) {
  return ox::test::WriteTemporaryFile(std::wstring(name) + L".bmp", ox::test::BmpFile(width, height, colour));
}

class WindowTemplatesEndToEnd : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    host::RegisterDescription(L"Blue", BlueTemplate().Bytes(), kTemplateKind);
  }
  void TearDown() override {
    Change(L"", L"");
    Change(L"*XEV*", L"");
    Change(L"*", L"");
    host::UnregisterDescription(L"Blue");
    RunningCodeTest::TearDown();
  }
  host::CallResult Change(const wchar_t* target, const wchar_t* name, int32_t function = kChangeTemplate) {
    return functions->Call(function, {Argument::Text(target, arg::kText), Argument::Text(name, arg::kText)});
  }
  // A window with a button of the style "Alert.Pressed" and one without a style name.
  OpenWindow& Order(const wchar_t* name = L"Order") {
    return Open(Window(name)
                    .Size(260, 120)
                    .Add(Coloured(L"Send", RGB(250, 250, 250), L"Alert.Pressed", 20))
                    .Add(Coloured(L"Other", RGB(250, 250, 250), L"", 70)));
  }
  // The window is brought to the front first: an inactive window is greyed.
  static int Count(HWND window, RECT region, COLORREF colour) {
    SetForegroundWindow(window);
    ox::test::PumpPending();
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpPending();
    return ox::test::Capture::Window(window).Count(region, colour, 12);
  }
  static constexpr RECT kBackground{150, 10, 250, 110};
  static constexpr RECT kSend{15, 25, 105, 45};
  static constexpr RECT kOther{15, 75, 105, 95};
};

// The application keeps the last template it loaded, with what its window holds, until it ends.
class WarmUp : public WindowTemplatesEndToEnd {};
TEST_F(WarmUp, TheTemplateIsLoadedAndKept) {
  Order();
  EXPECT_EQ(Change(L"Order", L"Blue").integer, 1);
}
// The system keeps bitmaps and regions of the first table that it draws, and of the first it draws restyled.
TEST_F(WarmUp, AFirstTableRestyled) {
  OpenWindow& window = Open(Window(L"Towns").Size(260, 180).Add(Rows(L"Towns", 10, 18)));
  EXPECT_EQ(Change(L"Towns", L"Blue").integer, 1);
  Count(window.Hwnd(), RECT{10, 40, 180, 120}, kGreen);
}

TEST_F(WindowTemplatesEndToEnd, AWindowTakesTheTemplatesBackgroundAndEachControlItsModel) {
  OpenWindow& window = Order();
  EXPECT_EQ(Count(window.Hwnd(), kBackground, kBlue), 0);

  const host::CallResult result = Change(L"Order", L"Blue");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10) << "the template's background";
  // "Alert.Pressed" finds the model "Alert" (only its part before the dot counts); the button without a style
  // takes the first visible button of the template, not the hidden one.
  EXPECT_GT(Count(window.Hwnd(), kSend, kRed), 90 * 20 / 2);
  EXPECT_GT(Count(window.Hwnd(), kOther, kGreen), 90 * 20 / 2);
  EXPECT_EQ(Count(window.Hwnd(), kOther, kPurple), 0);
  RECT screen{};
  GetWindowRect(window.Hwnd(), &screen);
  ox::test::SaveScreenSheet(screen, L"window-template");
}

// A window's table takes its model's look but keeps its own rows: their height, with the model's colours.
TEST_F(WindowTemplatesEndToEnd, ATableKeepsItsRowsHeightAndTakesTheirColoursFromItsModel) {
  OpenWindow& window = Open(Window(L"Towns").Size(260, 180).Add(Rows(L"Towns", 10, 18)));
  const RECT rows{10, 40, 180, 120};
  EXPECT_EQ(Count(window.Hwnd(), rows, kGreen), 0);

  const host::CallResult result = Change(L"Towns", L"Blue");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_GT(Count(window.Hwnd(), rows, kGreen), 100 * 60 / 2) << "the model's row background";
  // The grid lines between the green rows, down the first column: 18 pixels apart, not the model's 30.
  const ox::test::Capture capture = ox::test::Capture::Window(window.Hwnd());
  std::vector<int> lines;
  for (int y = 31; y < 130; ++y)
    if (ox::test::Near(capture.Pixel({40, y - 1}), kGreen, 12) && !ox::test::Near(capture.Pixel({40, y}), kGreen, 12))
      lines.push_back(y);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_LE(lines[1] - lines[0], 20) << "the rows took the model's height";
  RECT screen{};
  GetWindowRect(window.Hwnd(), &screen);
  ox::test::SaveScreenSheet(screen, L"window-template-table");
}

// The system's edit window of an edit field takes the font and paints the background that the field takes from
// its model.
TEST_F(WindowTemplatesEndToEnd, AnEditFieldsWindowTakesItsModelsFontAndBackground) {
  constexpr COLORREF kYellow = RGB(250, 230, 60);
  Control model = Edit(L"Model").At(10, 10, 150, 32);
  model.Own<EditPart>().SetBackground(Rgb(GetRValue(kYellow), GetGValue(kYellow), GetBValue(kYellow)));
  model.Own<EditPart>().style.font.height = -22;
  host::RegisterDescription(L"Yellow", Window(L"Yellow").Size(200, 100).Add(std::move(model)).Bytes(), kTemplateKind);
  OpenWindow& window = Open(Window(L"Form").Size(260, 120).Add(Edit(L"Name").At(20, 20, 200, 32)));
  const HWND field = window[L"Name"].Hwnd();
  const auto fontHeight = [&] {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return std::abs(font.lfHeight);
  };
  const LONG before = fontHeight();
  RECT client{};
  GetClientRect(field, &client);
  MapWindowPoints(field, window.Hwnd(), reinterpret_cast<POINT*>(&client), 2);
  const int area = (client.right - client.left) * (client.bottom - client.top);
  EXPECT_EQ(Count(window.Hwnd(), client, kYellow), 0);

  EXPECT_EQ(Change(L"Form", L"Yellow").integer, 1);
  EXPECT_EQ(fontHeight(), ox::test::Screen::Scaled(22)) << "from " << before;
  GetClientRect(field, &client);
  MapWindowPoints(field, window.Hwnd(), reinterpret_cast<POINT*>(&client), 2);
  EXPECT_GT(Count(window.Hwnd(), client, kYellow), area * 6 / 10);
  // The application keeps the last template that it loaded: the one that the other tests keep comes back.
  Change(L"Form", L"Blue");
  host::UnregisterDescription(L"Yellow");
}

TEST_F(WindowTemplatesEndToEnd, TheApplicationTemplateRestylesEveryWindowAndTheWindowsMadeAfterIt) {
  OpenWindow& first = Order(L"First");
  EXPECT_EQ(Change(L"", L"Blue", kChangeTemplateTwin).integer, 1);
  EXPECT_GT(Count(first.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10);
  OpenWindow& second = Order(L"Second");
  EXPECT_GT(Count(second.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10) << "a new window takes it when made";

  // An empty name with an empty target forgets the application template and touches no window.
  EXPECT_EQ(Change(L"", L"").integer, 1);
  OpenWindow& third = Order(L"Third");
  EXPECT_EQ(Count(third.Hwnd(), kBackground, kBlue), 0);
  EXPECT_GT(Count(first.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10);
}

TEST_F(WindowTemplatesEndToEnd, TheStarTargetsOnlyTheWindowsThatAlreadyUseATemplate) {
  host::RegisterDescription(L"Green", Window(L"Green").Size(100, 100).Background(Rgb(30, 160, 60)).Bytes(),
                            kTemplateKind);
  OpenWindow& templated = Order(L"Templated");
  OpenWindow& plain = Order(L"Plain");
  EXPECT_EQ(Change(L"Templated", L"Blue").integer, 1);
  EXPECT_EQ(Change(L"*", L"Green").integer, 1);
  EXPECT_GT(Count(templated.Hwnd(), kBackground, kGreen), 100 * 100 * 9 / 10);
  EXPECT_EQ(Count(plain.Hwnd(), kBackground, kGreen), 0);
  host::UnregisterDescription(L"Green");
}

TEST_F(WindowTemplatesEndToEnd, UnknownTemplatesAndTargetsAnswerFalseAndChangeNothing) {
  OpenWindow& window = Order();
  const host::CallResult unknown = Change(L"Order", L"Nothing");
  EXPECT_EQ(unknown.integer, 0);
  EXPECT_EQ(Count(window.Hwnd(), kBackground, kBlue), 0);
  const host::CallResult nowhere = Change(L"Nowhere", L"Blue");
  EXPECT_EQ(nowhere.integer, 0);
  EXPECT_FALSE(nowhere.Failed()) << "a target that names nothing is no error";
  EXPECT_EQ(Change(L"Order", L"").integer, 0) << "a window with no template name to take";

  // The automatic features' template is only kept: no window changes.
  EXPECT_EQ(Change(L"*XEV*", L"Blue").integer, 1);
  EXPECT_EQ(Count(window.Hwnd(), kBackground, kBlue), 0);
  // The timer window with no name given takes the current template, the automatic features' one.
  OpenWindow& timer = Order(L"OmbrixXev_FenetreMinuterie");
  EXPECT_EQ(Change(L"OmbrixXev_FenetreMinuterie", L"").integer, 1);
  EXPECT_GT(Count(timer.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10);
}

// A container named as the target restyles its controls and their own children, and no control beside it.
TEST_F(WindowTemplatesEndToEnd, AContainerTargetRestylesItsControlsAndTheirChildrenOnly) {
  constexpr COLORREF kWhite = RGB(250, 250, 250);
  Control inner = Container(L"Inner").At(0, 44, 130, 40);
  inner.Own<ContainerPart>().Add(Coloured(L"Deep", kWhite, L"", 4));
  Control box = Container(L"Box").At(10, 10, 130, 100);
  box.Own<ContainerPart>().Add(Coloured(L"Near", kWhite, L"Alert", 4)).Add(std::move(inner));
  OpenWindow& window = Open(Window(L"Boxes")
                                .Size(300, 130)
                                .Add(std::move(box))
                                .Add(Coloured(L"Outside", kWhite, L"", 20).At(170, 20, 100, 30)));
  constexpr RECT kNear{25, 19, 115, 39}, kDeep{25, 63, 115, 83}, kOutside{175, 25, 265, 45};
  EXPECT_EQ(Count(window.Hwnd(), kNear, kRed), 0);

  // The code of the control beside the container runs: the container is found by its name from there.
  RunIn(window[L"Outside"].Hwnd());
  const host::CallResult result = Change(L"Box", L"Blue");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kNear, kRed), 90 * 20 / 2) << "the container's own control";
  EXPECT_GT(Count(window.Hwnd(), kDeep, kGreen), 90 * 20 / 2) << "a control of a container inside it";
  EXPECT_GT(Count(window.Hwnd(), kOutside, kWhite), 90 * 20 / 2) << "the control beside the container";
  EXPECT_EQ(Change(L"Box", L"Nothing").integer, 0);
  EXPECT_EQ(Change(L"Near", L"Blue").integer, 0) << "a control that holds no other";
}

TEST_F(WindowTemplatesEndToEnd, SwitchedOffTemplatesLeaveTheWindowAsItIsAndAnswerTrue) {
  OpenWindow& window = Order();
  host::SwitchTemplatesOff(true);
  const host::CallResult result = Change(L"Order", L"Blue");
  host::SwitchTemplatesOff(false);
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(result.integer, 1);
  EXPECT_EQ(Count(window.Hwnd(), kBackground, kBlue), 0);
  EXPECT_EQ(Count(window.Hwnd(), kSend, kRed), 0);
  EXPECT_EQ(Change(L"Order", L"Blue").integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10) << "switched on again";
}

TEST_F(WindowTemplatesEndToEnd, AWindowKeepsItsOwnFramePictureUnlessTheTemplatesHasItsSize) {
  constexpr COLORREF kYellow = RGB(230, 210, 40), kCyan = RGB(40, 200, 210);
  const std::wstring own = WritePicture(L"template_own", 260, 120, kYellow);
  const std::wstring small = WritePicture(L"template_small", 60, 40, kCyan);
  const std::wstring same = WritePicture(L"template_same", 260, 120, kCyan);
  host::RegisterDescription(L"Small", Window(L"Small").Size(100, 100).FrameImage(small, false).Bytes(), kTemplateKind);
  host::RegisterDescription(L"Same", Window(L"Same").Size(100, 100).FrameImage(same, false).Bytes(), kTemplateKind);
  OpenWindow& window = Open(Window(L"Framed").Size(260, 120).FrameImage(own, false));
  ASSERT_GT(Count(window.Hwnd(), kBackground, kYellow), 100 * 100 * 9 / 10);

  EXPECT_EQ(Change(L"Framed", L"Small").integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kBackground, kYellow), 100 * 100 * 9 / 10) << "a picture of another size";
  EXPECT_EQ(Count(window.Hwnd(), kBackground, kCyan), 0);
  EXPECT_EQ(Change(L"Framed", L"Same").integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kBackground, kCyan), 100 * 100 * 9 / 10) << "a picture of the window's size";

  host::UnregisterDescription(L"Small");
  host::UnregisterDescription(L"Same");
  for (const std::wstring& path : {own, small, same}) DeleteFileW(path.c_str());
}

TEST_F(WindowTemplatesEndToEnd, AMuchLowerButtonModelFitsATallButtonOnlyWhenItsBackgroundStretches) {
  // Each template has one button, 20 high, whose background is drawn plainly or stretches from a picture.
  for (const int32_t mode : {0, 2}) {
    Control low = Coloured(L"Low", kRed, L"", 10).At(10, 10, 100, 20);
    low.ButtonStyle().backgroundMode = mode;
    // The application keeps the last template it loaded: each has a name of its own.
    const std::wstring name = L"Low" + std::to_wstring(mode);
    host::RegisterDescription(name, Window(name).Size(200, 100).Add(std::move(low)).Bytes(), kTemplateKind);
    OpenWindow& window = Open(Window(L"Tall" + std::to_wstring(mode))
                                  .Size(260, 120)
                                  .Add(Coloured(L"Tall", RGB(250, 250, 250), L"", 10).At(10, 10, 100, 60)));
    EXPECT_EQ(Change(window.Name().c_str(), name.c_str()).integer, 1);
    constexpr RECT kInside{20, 20, 100, 60};
    const int red = Count(window.Hwnd(), kInside, kRed);
    if (mode == 0)
      EXPECT_EQ(red, 0) << "a plain model 40 lower than the button is no model for it";
    else
      EXPECT_GT(red, 80 * 40 / 2) << "mode " << mode;
    if (mode == 2) {
      RECT screen{};
      GetWindowRect(window.Hwnd(), &screen);
      ox::test::SaveScreenSheet(screen, L"window-template-tall-button");
    }
    window.Close();
    host::UnregisterDescription(name);
  }
}

TEST_F(WindowTemplatesEndToEnd, AStarTargetWithNoNameTakesTheApplicationTemplate) {
  EXPECT_EQ(Change(L"", L"Blue").integer, 1);
  EXPECT_EQ(Change(L"*XEV*", L"").integer, 1);
  EXPECT_EQ(Change(L"", L"").integer, 1) << "an empty name for every window clears the application template";
  // The automatic features' template kept the application's: it is now the current one.
  OpenWindow& timer = Order(L"OmbrixXev_FenetreMinuterie");
  EXPECT_EQ(Count(timer.Hwnd(), kBackground, kBlue), 0);
  EXPECT_EQ(Change(L"OmbrixXev_FenetreMinuterie", L"").integer, 1);
  EXPECT_GT(Count(timer.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10);
}

TEST_F(WindowTemplatesEndToEnd, ATemplateIsReadFromTheInstallationsTemplatesFolder) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring root = std::wstring(temp) + L"ox-templates-" + std::to_wstring(GetCurrentProcessId());
  const std::wstring folder = root + L"\\Templates\\OX\\120 Sky";
  CreateDirectoryW(root.c_str(), nullptr);
  CreateDirectoryW((root + L"\\Templates").c_str(), nullptr);
  CreateDirectoryW((root + L"\\Templates\\OX").c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring file = folder + L"\\Sky.OXY";
  const std::vector<uint8_t> bytes = BlueTemplate().Bytes();
  {
    const ox::FileHandle h(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    WriteFile(h.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
  }
  ox::RegistryKey folders;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Brantwick\\OMBRIX\\22.0\\Common\\Folders", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, folders.put(), nullptr),
            ERROR_SUCCESS);
  const HKEY key = folders.get();
  const std::wstring templates = root + L"\\Templates";
  RegSetValueExW(key, L"Templates", 0, REG_SZ, reinterpret_cast<const BYTE*>(templates.c_str()),
                 DWORD((templates.size() + 1) * sizeof(wchar_t)));

  OpenWindow& window = Order();
  // Neither an element "120 Sky" nor a file "Sky.OXY" of the application: "<folder>\120 Sky\" is missing, so its
  // "OX" twin is taken.
  EXPECT_EQ(Change(L"Order", L"120 Sky.oxy").integer, 1);
  EXPECT_GT(Count(window.Hwnd(), kBackground, kBlue), 100 * 100 * 9 / 10);

  RegDeleteValueW(key, L"Templates");
  folders.reset();
  DeleteFileW(file.c_str());
  for (const std::wstring& f : {folder, root + L"\\Templates\\OX", root + L"\\Templates", root})
    RemoveDirectoryW(f.c_str());
}

// A tab takes its model among the template's tabs whose headers are laid out the same way: the scrolling one,
// although a tab in rows comes first.
TEST_F(WindowTemplatesEndToEnd, ATabTakesTheModelThatLaysItsHeadersOutTheSameWay) {
  const auto tab = [](const wchar_t* name, int32_t mode, COLORREF colour, int32_t y) {
    Control control = Tab(name).At(10, y, 180, 80);
    TabPart& part = control.Own<TabPart>();
    part.StripMode(mode);
    part.style.header.background = Rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    part.AddPane(L"One", {});
    part.AddPane(L"Two", {});
    return control;
  };
  host::RegisterDescription(
      L"Tabs",
      Window(L"Tabs").Size(200, 200).Add(tab(L"Rows", 0, kRed, 10)).Add(tab(L"Scroll", 3, kGreen, 100)).Bytes(),
      kTemplateKind);
  for (const int32_t mode : {3, 0}) {
    SCOPED_TRACE(mode);
    OpenWindow& window = Open(
        Window(L"TabOrder" + std::to_wstring(mode)).Size(260, 120).Add(tab(L"Mine", mode, RGB(250, 250, 250), 10)));
    EXPECT_EQ(Change(window.Name().c_str(), L"Tabs").integer, 1);
    // The strip's band, over both headers.
    constexpr RECT kStrip{12, 12, 150, 28};
    const COLORREF expected = mode == 3 ? kGreen : kRed;
    const COLORREF other = mode == 3 ? kRed : kGreen;
    EXPECT_GT(Count(window.Hwnd(), kStrip, expected), 40) << "the headers take their model's colour";
    EXPECT_EQ(Count(window.Hwnd(), kStrip, other), 0);
    window.Close();
  }
  host::UnregisterDescription(L"Tabs");
}

}  // namespace
}  // namespace ox::authoring
