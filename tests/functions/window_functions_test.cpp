// The window functions on windows that the host opened by name: size and position, display state, state code,
// names, and opening and closing through the function table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "runtime/host_runtime.h"
#include "support/holders.h"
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

Window Orders() { return Window(L"Orders").Size(320, 160).Add(Label(L"Status").At(16, 16, 200, 24)); }

class WindowFunctions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override { ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure(); }
  void TearDown() override {
    host::SetRunningObject(nullptr);
    if (face_ != nullptr) TheHost().Module()->LibereObjet(face_);
  }
  // Makes the window's code the running code.
  void RunIn(const OpenWindow& window) {
    face_ = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
    host::SetRunningObject(face_);
  }
  static void CloseAndWait(OpenWindow& window) {
    if (window.IsOpen()) window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
  void* face_ = nullptr;
};

// The identification of the code of the last window object made for a window of that name; 0 when none.
int32_t CodeIdentification(const std::wstring& window) {
  const auto records = host::WindowObjects();
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->window == window) return it->identification;
  return 0;
}

// What the description request of the last window asked by that name carried as its parent's identification.
int32_t ParentIdentificationAsked(const std::wstring& window) {
  const auto requests = host::DescriptionRequests();
  for (auto it = requests.rbegin(); it != requests.rend(); ++it)
    if (it->name == window) return it->parentIdentification;
  return -1;
}

// The library's caches that a first window fills stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = TheHost().Open(Orders());
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  // A first window image fills the caches of the caption drawing and of the image encoder.
  TheHost().Register(Window(L"WarmUpImage").Size(100, 60).Add(Label(L"Status").Background(RGB(1, 2, 3))));
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring file = std::wstring(folder) + L"ox_warm_up.bmp";
  host::Functions functions(TheHost().Library());
  functions.Call(148, {host::Argument::String(L"WarmUpImage"), host::Argument::Text(file, arg::kText)});
  DeleteFileW(file.c_str());
}

TEST_F(WindowFunctions, SizeAndPositionAreReadAndChangedByName) {
  OpenWindow window = TheHost().Open(Orders());
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  const Argument name = Argument::String(L"Orders");

  EXPECT_FALSE(functions.Call(90, {name, Argument::Integer(400), Argument::Integer(220)}).Failed());
  EXPECT_EQ(functions.Call(66, {name}).integer, 400);
  EXPECT_EQ(functions.Call(65, {name}).integer, 220);

  // -1 for the width keeps it; -1 for x and y leaves the window where it is.
  EXPECT_FALSE(
      functions
          .Call(90, {name, Argument::Integer(40), Argument::Integer(50), Argument::Integer(-1), Argument::Integer(260)})
          .Failed());
  EXPECT_EQ(functions.Call(70, {name}).integer, 40);
  EXPECT_EQ(functions.Call(69, {name}).integer, 50);
  EXPECT_EQ(functions.Call(66, {name}).integer, 400);
  EXPECT_EQ(functions.Call(65, {name}).integer, 260);
  functions.Call(90,
                 {name, Argument::Integer(-1), Argument::Integer(-1), Argument::Integer(300), Argument::Integer(-1)});
  EXPECT_EQ(functions.Call(70, {name}).integer, 40);
  EXPECT_EQ(functions.Call(66, {name}).integer, 300);

  RECT rc{};
  GetWindowRect(window.Hwnd(), &rc);
  EXPECT_EQ(functions.Call(67, {name}).integer, rc.left);
  EXPECT_EQ(functions.Call(68, {name}).integer, rc.top);
  POINT client{};
  ClientToScreen(window.Hwnd(), &client);
  EXPECT_EQ(functions.Call(71, {name}).integer, client.x);
  EXPECT_EQ(functions.Call(72, {name}).integer, client.y);

  // Without a name: the window of the running code.
  RunIn(window);
  EXPECT_EQ(functions.Call(66).integer, 300);
  EXPECT_EQ(functions.Call(63).text, L"Orders");
  EXPECT_FALSE(functions.Call(20).Failed());
  CloseAndWait(window);
}

TEST_F(WindowFunctions, DisplayStateAndStateCode) {
  OpenWindow window = TheHost().Open(Orders());
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  const Argument name = Argument::String(L"Orders");

  EXPECT_EQ(functions.Call(90, {name}).integer, 0);
  functions.Call(135, {name});
  ox::test::PumpUntil([&] { return IsZoomed(window.Hwnd()) != FALSE; });
  EXPECT_EQ(functions.Call(90, {name}).integer, 2);
  EXPECT_EQ(functions.Call(90, {name, Argument::Integer(0)}).integer, 2);  // answers the state it leaves
  ox::test::PumpUntil([&] { return IsZoomed(window.Hwnd()) == FALSE; });
  EXPECT_EQ(functions.Call(90, {name}).integer, 0);
  functions.Call(134, {name});
  ox::test::PumpUntil([&] { return IsIconic(window.Hwnd()) != FALSE; });
  EXPECT_EQ(functions.Call(90, {name}).integer, 1);
  functions.Call(136, {name});
  ox::test::PumpUntil([&] { return IsIconic(window.Hwnd()) == FALSE; });
  EXPECT_EQ(functions.Call(90, {name}).integer, 0);

  // State codes: read, greyed and back, topmost through its one-character text, and a code out of the table.
  EXPECT_EQ(functions.Call(75, {name}).integer, 0);
  EXPECT_EQ(functions.Call(75, {name, Argument::Integer(4)}).integer, 0);
  EXPECT_EQ(functions.Call(75, {name}).integer, 4);
  EXPECT_EQ(functions.Call(75, {name, Argument::Integer(0)}).integer, 4);
  EXPECT_EQ(functions.Call(75, {name, Argument::Text(L"\x0002", arg::kText)}).integer, 0);
  EXPECT_NE(GetWindowLongW(window.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  functions.Call(75, {name, Argument::Integer(0x400)});
  EXPECT_EQ(GetWindowLongW(window.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  for (int32_t code : {3, 5, 6, 7, 9, 15}) {
    const host::CallResult result = functions.Call(75, {name, Argument::Integer(code)});
    EXPECT_EQ(result.error.number, 10059u) << code;
    EXPECT_EQ(functions.Call(75, {name}).integer, 0) << code;
  }

  // State 8 closes the window.
  functions.Call(75, {name, Argument::Integer(8)});
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  EXPECT_FALSE(window.IsOpen());
  EXPECT_EQ(functions.Call(75, {name}).integer, 8);
}

TEST_F(WindowFunctions, AWindowOpensByNameWithoutWaitingAndCloses) {
  TheHost().Register(Window(L"Side").Size(240, 120));
  TheHost().Register(Window(L"Second").Size(200, 100));
  host::Functions functions(TheHost().Library());
  const host::CallResult opened = functions.Call(12, {Argument::String(L"Side")});
  ASSERT_FALSE(opened.Failed()) << opened.error.message;
  OpenWindow side(TheHost(), L"Side");
  ASSERT_TRUE(side.IsOpen());
  EXPECT_EQ(functions.Call(78).integer, 1);  // the count of open windows
  functions.Call(90, {Argument::String(L"Side"), Argument::Integer(300), Argument::Integer(150)});
  EXPECT_EQ(functions.Call(66, {Argument::String(L"Side")}).integer, 300);

  // The previous main window: the main window's name before the latest opening, while it is open.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return functions.Call(20).text == L"SIDE"; }));
  ASSERT_FALSE(functions.Call(12, {Argument::String(L"Second")}).Failed());
  OpenWindow second(TheHost(), L"Second");
  ASSERT_TRUE(second.IsOpen());
  EXPECT_EQ(functions.Call(78).integer, 2);
  const host::CallResult previous = functions.Call(64);
  EXPECT_FALSE(previous.Failed());
  EXPECT_EQ(previous.text, L"Side");

  // A name that matches no window changes nothing.
  EXPECT_EQ(functions.Call(3, {Argument::String(L"Nowhere")}).error.number, 10001u);
  EXPECT_TRUE(side.IsOpen());
  EXPECT_FALSE(functions.Call(3, {Argument::String(L"Side")}).Failed());
  ox::test::PumpUntil([&] { return !side.IsOpen(); });
  EXPECT_FALSE(side.IsOpen());
  EXPECT_EQ(functions.Call(78).integer, 1);
  EXPECT_TRUE(functions.Call(64).nullString);  // that window is gone
  EXPECT_FALSE(functions.Call(3, {Argument::String(L"Second")}).Failed());
  ox::test::PumpUntil([&] { return !second.IsOpen(); });
  EXPECT_EQ(functions.Call(78).integer, 0);

  // A window that has no description opens nothing and reports why.
  EXPECT_TRUE(functions.Call(12, {Argument::String(L"Unknown")}).Failed());
}

// A window opened from the code of another has that window as its parent, and the VM's request for its description
// carries the identification of the parent's code.
TEST_F(WindowFunctions, AWindowOpenedFromAnotherNamesItsParentsCodeToTheVm) {
  TheHost().Register(Window(L"Child").Size(200, 100));
  OpenWindow parent = TheHost().Open(Orders());
  ASSERT_TRUE(parent.IsOpen());
  const int32_t identification = CodeIdentification(L"Orders");
  ASSERT_NE(identification, 0);
  RunIn(parent);
  host::Functions functions(TheHost().Library());
  ASSERT_FALSE(functions.Call(12, {Argument::String(L"Child")}).Failed());
  OpenWindow child(TheHost(), L"Child");
  EXPECT_TRUE(child.IsOpen());
  EXPECT_EQ(ParentIdentificationAsked(L"Child"), identification);
  EXPECT_NE(CodeIdentification(L"Child"), identification);
  CloseAndWait(child);
  CloseAndWait(parent);
}

TEST_F(WindowFunctions, TwoCopiesOfAWindowAreStillNamedByTheirNameNotByTheirAutomaticAliases) {
  TheHost().Register(Window(L"Copied").Size(240, 120));
  host::Functions functions(TheHost().Library());
  ASSERT_FALSE(functions.Call(12, {Argument::String(L"Copied")}).Failed());
  ASSERT_FALSE(functions.Call(12, {Argument::String(L"Copied")}).Failed());
  OpenWindow copy(TheHost(), L"Copied");
  ASSERT_TRUE(copy.IsOpen());
  EXPECT_EQ(functions.Call(78).integer, 2);
  // Both copies carry an alias that the second opening made up; the main window's name and the running window's
  // name are still the window's own.
  EXPECT_EQ(functions.Call(20).text, L"COPIED");
  RunIn(copy);
  EXPECT_EQ(functions.Call(63).text, L"Copied");
  host::SetRunningObject(nullptr);
  for (int open = 2; open > 0; --open) {
    functions.Call(3, {Argument::String(L"Copied")});
    ox::test::PumpUntil([&] { return functions.Call(78).integer == open - 1; });
  }
  EXPECT_EQ(functions.Call(78).integer, 0);
}

TEST_F(WindowFunctions, ReplacingAllWindowsClosesThemOnlyWhenTheNewOneExists) {
  TheHost().Register(Window(L"Next").Size(200, 100));
  OpenWindow orders = TheHost().Open(Orders());
  ASSERT_TRUE(orders.IsOpen());
  host::Functions functions(TheHost().Library());
  functions.Call(74, {Argument::String(L"Nowhere")});
  EXPECT_TRUE(orders.IsOpen());
  EXPECT_EQ(functions.Call(78).integer, 1);
  EXPECT_FALSE(functions.Call(74, {Argument::String(L"Next")}).Failed());
  ox::test::PumpUntil([&] { return !orders.IsOpen(); });
  EXPECT_FALSE(orders.IsOpen());
  EXPECT_EQ(functions.Call(20).text, L"");  // no main window any more
}

// What the modal test's timer closes, with which value.
host::Functions* gCloser = nullptr;
int32_t gCloseValue = 0;

void CALLBACK CloseDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (gCloseValue != 0)
    gCloser->CallSyntax(3, 3, {Argument::String(L"Dialog"), Argument::Integer(gCloseValue)});
  else
    gCloser->Call(3, {Argument::String(L"Dialog")});
}

TEST_F(WindowFunctions, AModalWindowAnswersTheValueItWasClosedWith) {
  TheHost().Register(Window(L"Dialog").Size(240, 120));
  host::Functions functions(TheHost().Library());
  host::Functions closer(TheHost().Library());
  gCloser = &closer;
  for (int32_t value : {42, 0}) {
    gCloseValue = value;
    SetTimer(nullptr, 0, 200, &CloseDialog);
    const host::CallResult result = functions.Call(2, {Argument::String(L"Dialog")});
    EXPECT_FALSE(result.Failed()) << result.error.message;
    EXPECT_EQ(result.code, 0x1Fu);
    if (value != 0) EXPECT_EQ(result.value.text, std::to_wstring(value));
    EXPECT_EQ(TheHost().FindWindowObject(L"Dialog"), nullptr);
  }
  // An unknown window opens nothing and answers an empty value with the opening's error.
  EXPECT_TRUE(functions.Call(2, {Argument::String(L"Unknown")}).Failed());
}

// 196 answers the state code of the running window, 3 and 9 read as 2; no window gives 0 elsewhere.
TEST_F(WindowFunctions, TheRunningWindowsStateCodeReadsGreyedNoInputAsHidden) {
  OpenWindow window = TheHost().Open(Orders());
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  RunIn(window);
  EXPECT_EQ(functions.Call(196).integer, 0);
  functions.Call(75, {Argument::Integer(4)});
  EXPECT_EQ(functions.Call(196).integer, 4);
  window.Self().Set(Property::kState, 3);
  EXPECT_EQ(functions.Call(196).integer, 2);
  window.Self().Set(Property::kState, 0);
  EXPECT_EQ(functions.Call(196).integer, 0);
  EXPECT_FALSE(functions.Call(196).Failed());
  CloseAndWait(window);
}

// The pixels of a bitmap file, or an empty list when it does not load.
struct BitmapFile {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  int Count(COLORREF colour) const { return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour)); }
};
BitmapFile ReadBitmap(const std::wstring& path) {
  BitmapFile file;
  const ox::GdiObject<HBITMAP> bitmap(
      static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
  if (!bitmap) return file;
  BITMAP info{};
  GetObjectW(bitmap.get(), sizeof(info), &info);
  file.width = info.bmWidth;
  file.height = info.bmHeight;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = file.width;
  header.bmiHeader.biHeight = -file.height;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> bits(static_cast<size_t>(file.width) * file.height);
  GetDIBits(ox::WindowDc(nullptr).get(), bitmap.get(), 0, file.height, bits.data(), &header, DIB_RGB_COLORS);
  for (uint32_t bgr : bits) file.pixels.push_back(RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF));
  return file;
}

std::wstring TempPath(const std::wstring& name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// 148 makes the named window without opening it and writes its image: one file for a window without planes (".BMP"
// added unless the name ends in ".bmp"), one file per plane otherwise, each showing the controls of its plane.
TEST_F(WindowFunctions, AWindowsImageIsWrittenToOneFileOrOnePerPlane) {
  const COLORREF red = RGB(220, 0, 0), blue = RGB(0, 0, 200);
  TheHost().Register(Window(L"Snapshot").Size(200, 100).Add(Label(L"Flag").Background(red).At(20, 20, 50, 40)));
  auto onLayer = [](Control control, int32_t layer) {
    control.Common().layer = layer;
    return control;
  };
  TheHost().Register(Window(L"Layered")
                         .Size(200, 100)
                         .Add(onLayer(Label(L"First").Background(red).At(20, 20, 50, 40), 1))
                         .Add(onLayer(Label(L"Second").Background(blue).At(100, 20, 50, 40), 2)));
  host::Functions functions(TheHost().Library());
  const auto save = [&](const wchar_t* window, const std::wstring& file) {
    return functions.Call(148, {Argument::String(window), Argument::Text(file, arg::kText)});
  };

  const std::wstring single = TempPath(L"ox_snapshot");
  DeleteFileW((single + L".BMP").c_str());
  host::CallResult result = save(L"Snapshot", single);
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_EQ(result.integer, 1);
  const BitmapFile image = ReadBitmap(single + L".BMP");
  EXPECT_GT(image.width, 200);
  EXPECT_EQ(image.Count(red), 50 * 40);
  // The window served only for its picture.
  EXPECT_EQ(TheHost().FindWindowObject(L"Snapshot"), nullptr);
  const std::wstring named = TempPath(L"ox_snapshot_named.bmp");
  EXPECT_EQ(save(L"Snapshot", named).integer, 1);
  EXPECT_EQ(ReadBitmap(named).Count(red), 50 * 40);

  const std::wstring layered = TempPath(L"ox_layered");
  EXPECT_EQ(save(L"Layered", layered).integer, 3);
  const BitmapFile planes[] = {ReadBitmap(layered + L".B01"), ReadBitmap(layered + L".B02"),
                               ReadBitmap(layered + L".B03")};
  EXPECT_EQ(planes[0].Count(red), 50 * 40);
  EXPECT_EQ(planes[0].Count(blue), 50 * 40);
  EXPECT_EQ(planes[1].Count(red), 50 * 40);
  EXPECT_EQ(planes[1].Count(blue), 0);
  EXPECT_EQ(planes[2].Count(red), 0);
  EXPECT_EQ(planes[2].Count(blue), 50 * 40);

  // An unknown window writes nothing and answers 0 with the opening's error.
  result = save(L"Unknown", TempPath(L"ox_unknown"));
  EXPECT_TRUE(result.Failed());
  EXPECT_EQ(result.error.number, 10019);
  EXPECT_EQ(result.integer, 0);
  for (const std::wstring& file : {single + L".BMP", named, layered + L".B01", layered + L".B02", layered + L".B03"})
    DeleteFileW(file.c_str());
}

// Where the pop-up stood when the timer closed it with its value.
RECT gPopupRect{};
void CALLBACK ClosePopup(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (const HWND popup = FindWindowW(nullptr, L"Chooser")) {
    GetWindowRect(popup, &gPopupRect);
    ox::test::PumpPending();
    const RECT around{gPopupRect.left - 40, gPopupRect.top - 40, gPopupRect.right + 200, gPopupRect.bottom + 60};
    ox::test::SaveScreenSheet(around, L"popup_function");
  }
  gCloser->CallSyntax(3, 3, {Argument::String(L"Chooser"), Argument::Integer(7)});
}

// A window opened as the pop-up of a control is glued below its anchor, flips above it near the bottom of the work
// area, and answers the value that it was closed with; the anchor is the calling control or the one that 239 names.
TEST_F(WindowFunctions, APopupOpensOnItsAnchorAndFlipsAboveItNearTheBottom) {
  TheHost().Register(Window(L"Chooser").Title(L"Chooser").Size(160, 90));
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  OpenWindow window = TheHost().Open(Window(L"Picker")
                                         .Size(300, 200)
                                         .At(work.left + 100, work.bottom - 240)
                                         .Add(Button(L"Far").Caption(L"Far").At(16, 8, 100, 28))
                                         .Add(Button(L"Pick").Caption(L"Pick").At(16, 160, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  RECT pick{}, named{};
  GetWindowRect(window[L"Pick"].Hwnd(), &pick);
  GetWindowRect(window[L"Far"].Hwnd(), &named);
  ASSERT_LT(work.bottom - pick.bottom, 90) << "no room below the calling button";
  ASSERT_GT(work.bottom - named.bottom, 90) << "room below the named anchor";
  face_ = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window[L"Pick"].Hwnd()));
  host::SetRunningObject(face_);
  host::Functions functions(TheHost().Library());
  host::Functions closer(TheHost().Library());
  gCloser = &closer;

  // 238: glued to the calling button, above it for want of room below.
  gPopupRect = RECT{};
  SetTimer(nullptr, 0, 200, &ClosePopup);
  host::CallResult result = functions.Call(238, {Argument::String(L"Chooser")});
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_EQ(result.value.text, L"7");
  EXPECT_EQ(gPopupRect.bottom, pick.top);
  EXPECT_EQ(gPopupRect.left, pick.left);
  EXPECT_EQ(TheHost().FindWindowObject(L"Chooser"), nullptr);

  // 239 with option 8: glued below the control that the third argument names.
  gPopupRect = RECT{};
  SetTimer(nullptr, 0, 200, &ClosePopup);
  result = functions.Call(239, {Argument::String(L"Chooser"), Argument::Integer(8)}, {Argument::Text(L"Far")});
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_EQ(gPopupRect.top, named.bottom);
  EXPECT_EQ(gPopupRect.left, named.left);

  // Errors: option 8 without its anchor, an anchor that the window lacks, no running code.
  result = functions.Call(239, {Argument::String(L"Chooser"), Argument::Integer(8)});
  EXPECT_EQ(result.error.number, 10051u);
  EXPECT_TRUE(result.value.text.empty());
  result = functions.Call(239, {Argument::String(L"Chooser"), Argument::Integer(8)}, {Argument::Text(L"Nowhere")});
  EXPECT_EQ(result.error.number, 10019u);
  host::SetRunningObject(nullptr);
  EXPECT_EQ(functions.Call(238, {Argument::String(L"Chooser")}).error.number, 10019u);
  EXPECT_EQ(TheHost().FindWindowObject(L"Chooser"), nullptr);
  CloseAndWait(window);
}

}  // namespace
}  // namespace ox::authoring
