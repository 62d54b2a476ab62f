// Bar-code controls on a window that the library opens by name from authored description bytes: the runtime's
// engine encodes their values, and the bars read back from the screen give the same content.
#include <gtest/gtest.h>

#include <ox220obj/image_interface.h>
#include <ox220obj/root_object.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/barcode.h"
#include "drawing/drawing.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr int32_t kEan13 = 1;
constexpr int32_t kCode128 = 2;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The widths of the dark and light runs along a row of the control, from its first dark pixel to its last. The
// outermost columns are left out: the focus rectangle of the control that has the focus is dotted along them.
std::vector<int> RunsAlong(const ox::test::Capture& capture, int y) {
  std::vector<int> runs;
  bool dark = false;
  bool started = false;
  for (int x = 1; x < capture.Width() - 1; ++x) {
    const COLORREF pixel = capture.Pixel(POINT{x, y});
    const bool isDark = GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128;
    if (!started) {
      if (!isDark) continue;
      started = true;
      dark = true;
      runs.push_back(0);
    }
    if (isDark != dark) {
      runs.push_back(0);
      dark = isDark;
    }
    ++runs.back();
  }
  if (!runs.empty() && !dark) runs.pop_back();  // the quiet zone after the last bar
  return runs;
}

// The digits of an EAN-13 symbol read from its run widths: each digit is four runs of seven modules; the left
// half's parities give the first digit.
std::wstring ReadEan13(const std::vector<int>& runs) {
  if (runs.size() != 59) {
    std::wstring widths = L"runs:";
    for (int run : runs) widths += L" " + std::to_wstring(run);
    return widths;
  }
  const int module = runs[0];
  // Digits by their four run widths (space, bar, space, bar in odd parity; their mirror in the right half).
  const char* const kOdd[10] = {"3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};
  const char* const kFirst[10] = {"OOOOOO", "OOEOEE", "OOEEOE", "OOEEEO", "OEOOEE",
                                  "OEEOOE", "OEEEOO", "OEOEOE", "OEOEEO", "OEEOEO"};
  auto digitAt = [&](size_t first, bool& even) -> int {
    std::string widths;
    for (size_t i = 0; i < 4; ++i) widths += char('0' + (runs[first + i] + module / 2) / module);
    for (int d = 0; d < 10; ++d) {
      const std::string odd = kOdd[d];
      if (widths == odd) {
        even = false;
        return d;
      }
      if (widths == std::string(odd.rbegin(), odd.rend())) {
        even = true;
        return d;
      }
    }
    return -1;
  };
  std::wstring digits(1, L'?');
  std::string parity;
  for (size_t i = 0; i < 6; ++i) {
    bool even = false;
    const int d = digitAt(3 + 4 * i, even);
    if (d < 0) return L"left digit " + std::to_wstring(i);
    digits += wchar_t(L'0' + d);
    parity += even ? 'E' : 'O';
  }
  for (size_t i = 0; i < 6; ++i) {
    bool even = false;
    const int d = digitAt(32 + 4 * i, even);
    if (d < 0 || even) return L"right digit " + std::to_wstring(i);
    digits += wchar_t(L'0' + d);
  }
  for (int d = 0; d < 10; ++d)
    if (parity == kFirst[d]) digits[0] = wchar_t(L'0' + d);
  return digits;
}

// The bar code's interface object, as another module holds it (released by the caller).
IInterfaceChampCodeBarre* InterfaceOf(const ControlHandle& control) {
  auto* root = static_cast<IObjetRacine*>(control.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return raw ? static_cast<IInterfaceChampCodeBarre*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
}

class BarcodeOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(int32_t kind, const wchar_t* sample, int width = 320, int height = 120) {
    Control barcode = BarCode(L"Code").At(10, 10, width, height);
    barcode.Own<BarcodePart>().Kind(kind).Sample(sample);
    return Open(Window(L"Codes").Size(width + 20, height + 20).Add(std::move(barcode)));
  }
  static std::vector<int> Row(const ControlHandle& control, int y96) {
    return RunsAlong(ox::test::Capture::Window(control.Hwnd()), Screen::Scaled(y96));
  }
};

TEST_F(BarcodeOnAWindow, AnEan13ValueDrawsBarsThatReadBackAsItsDigits) {
  OpenWindow& window = OpenWith(kEan13, L"0123456789012");
  ControlHandle code = window[L"Code"];
  code.Set(Property::kValue, std::wstring(L"5901234123457"));
  std::wstring read;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (read = ReadEan13(Row(code, 30))) == L"5901234123457"; })) << read;
  EXPECT_EQ(code.Text(Property::kValue), L"5901234123457");
  // Twelve digits take their check digit.
  code.Set(Property::kValue, std::wstring(L"400638133393"));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (read = ReadEan13(Row(code, 30))) == L"4006381333931"; })) << read;
}

// The bar code's own style element: the older form without its version word and the current one with an effect
// both open and draw the symbol; an element whose shared part is of a version this library does not know is
// refused, and the control with it.
TEST_F(BarcodeOnAWindow, ItsStyleElementLoadsInBothFormsAndAnUnknownVersionIsRefused) {
  struct Case {
    uint32_t elementVersion;
    bool effect;
  };
  for (const Case& c : {Case{700, false}, Case{701, false}, Case{701, true}}) {
    SCOPED_TRACE(testing::Message() << "element " << c.elementVersion << (c.effect ? " with effect" : ""));
    Control barcode = BarCode(L"Code").At(10, 10, 320, 120);
    BarcodePart& part = barcode.Own<BarcodePart>().Kind(kEan13).Sample(L"5901234123457");
    part.elementVersion = c.elementVersion;
    if (c.effect) part.Effect({40, 4, 1, 1, 3, 3});
    OpenWindow& window = Open(Window(L"Codes").Size(340, 140).Add(std::move(barcode)));
    ControlHandle code = window[L"Code"];
    std::wstring read;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (read = ReadEan13(Row(code, 30))) == L"5901234123457"; })) << read;
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }

  // The window's tolerant reading drops the control whose record it refuses and opens with the others.
  Control bad = BarCode(L"Bad").At(10, 10, 320, 60);
  bad.Own<BarcodePart>().elementVersion = 7102;
  Control good = BarCode(L"Good").At(10, 80, 320, 60);
  good.Own<BarcodePart>().Kind(kEan13).Sample(L"5901234123457");
  OpenWindow& window = Open(Window(L"Codes").Size(340, 160).Add(std::move(bad)).Add(std::move(good)));
  EXPECT_FALSE(window[L"Bad"].Exists());
  EXPECT_TRUE(window[L"Good"].Exists());
}

// What a bar-code reader of the system makes of the control as it shows: the capture, within a white margin, written
// as a bitmap file and read by `zbarimg` (zbar-tools), which Wine runs as the Unix program it is. The texts it read,
// one a line; empty when it read none.
std::string ReadBySystemScanner(const ControlHandle& control) {
  const ox::test::Capture capture = ox::test::Capture::Window(control.Hwnd());
  constexpr int kMargin = 40;
  const std::vector<uint8_t> bytes =
      ox::test::BmpFile(capture.Width() + 2 * kMargin, capture.Height() + 2 * kMargin, [&](int x, int y) {
        const POINT at{x - kMargin, y - kMargin};
        if (at.x < 0 || at.y < 0 || at.x >= capture.Width() || at.y >= capture.Height()) return kWhite;
        return capture.Pixel(at);
      });
  // The prefix's temporary folder is the test's own; the scanner is given its Unix name, which Wine tells.
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring dosPicture = std::wstring(folder) + L"ox_barcode_scan.bmp";
  const std::wstring dosText = std::wstring(folder) + L"ox_barcode_scan.txt";
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName =
      reinterpret_cast<UnixName>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
  if (!unixName) return "(not running under Wine)";
  char* unixFolder = unixName(folder);
  if (!unixFolder) return "(the folder has no Unix name)";
  std::string stemText = std::string(unixFolder) + "/ox_barcode_scan";
  HeapFree(GetProcessHeap(), 0, unixFolder);
  const std::wstring picture(stemText.begin(), stemText.end());
  DeleteFileW(dosText.c_str());
  const HANDLE file = CreateFileW(dosPicture.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(the picture could not be written)";
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
  // Wine cannot wait for a Unix process: the text file appears whole once the scanner has finished.
  std::wstring command = L"sh -c \"zbarimg -q --raw '" + picture + L".bmp' > '" + picture + L".part'; mv '" + picture +
                         L".part' '" + picture + L".txt'\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return "(the scanner did not start)";
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  ox::test::PumpUntil([&] { return GetFileAttributesW(dosText.c_str()) != INVALID_FILE_ATTRIBUTES; });
  std::string read;
  const HANDLE text = CreateFileW(dosText.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (text != INVALID_HANDLE_VALUE) {
    char buffer[512];
    DWORD got = 0;
    if (ReadFile(text, buffer, sizeof buffer, &got, nullptr)) read.assign(buffer, got);
    CloseHandle(text);
  }
  DeleteFileW(dosPicture.c_str());
  DeleteFileW(dosText.c_str());
  while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
  return read;
}

TEST_F(BarcodeOnAWindow, TheSystemsScannerReadsTheDrawnSymbols) {
  // The scanner is a tool of the machine, not of the build: without it the other tests read the bars themselves.
  if (GetFileAttributesW(L"Z:\\usr\\bin\\zbarimg") == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "zbarimg (Debian's zbar-tools) is not installed";
  }
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  code.Set(Property::kValue, std::wstring(L"5901234123457"));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Row(code, 30).size() == 59; }));
  EXPECT_EQ(ReadBySystemScanner(code), "5901234123457");
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));

  OpenWindow& text = OpenWith(kCode128, L"Ox-220 a", 360, 100);
  ControlHandle symbol = text[L"Code"];
  symbol.Set(Property::kUserValue, std::wstring(L"Ox-220 a"));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Row(symbol, 30).size() == 6 * (8 + 2) + 7; }));
  EXPECT_EQ(ReadBySystemScanner(symbol), "Ox-220 a");
}

// A symbol that fits the control only with one-pixel modules at 96 dpi keeps its size at a higher resolution: its
// modules grow with the resolution, to whole pixels give or take one, and stay readable.
TEST_F(BarcodeOnAWindow, ASymbolOfOnePixelModulesGrowsWithTheResolution) {
  OpenWindow& window = OpenWith(kCode128, L"OX220-GALLERY", 226, 96);
  ControlHandle code = window[L"Code"];
  code.Set(Property::kUserValue, std::wstring(L"OX220-GALLERY"));
  std::vector<int> runs;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (runs = Row(code, 30)).size() == 6 * (13 + 2) + 7; })) << runs.size();
  // Start, thirteen characters and check of eleven modules, and the stop's thirteen.
  constexpr int kModules = 15 * 11 + 13;
  int extent = 0;
  for (int run : runs) extent += run;
  EXPECT_NEAR(extent, Screen::Scaled(kModules), 1);
  // The scanner needs more than one pixel a module; above 96 dpi the uneven modules read all the same.
  if (Screen::Dpi() > 96 && GetFileAttributesW(L"Z:\\usr\\bin\\zbarimg") != INVALID_FILE_ATTRIBUTES) {
    EXPECT_EQ(ReadBySystemScanner(code), "OX220-GALLERY");
  }
}

TEST_F(BarcodeOnAWindow, AValueTheSymbologyCannotHoldDrawsNoBars) {
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Row(code, 30).size() == 59; }));
  // A wrong check digit, then letters.
  for (const wchar_t* bad : {L"5901234123458", L"59012341234AB"}) {
    SCOPED_TRACE(testing::Message() << bad);
    code.Set(Property::kValue, std::wstring(bad));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Row(code, 30).empty(); }));
  }
}

// Code 128 in code set B: a start of widths 2 1 1 2 1 4, the text's symbols, a check symbol and the stop's seven
// runs: 6 runs for each of the text's characters and the start and check, 7 for the stop.
TEST_F(BarcodeOnAWindow, ACode128TextDrawsItsSymbolsBetweenStartAndStop) {
  OpenWindow& window = OpenWith(kCode128, L"Ox-220 a", 360, 100);
  ControlHandle code = window[L"Code"];
  code.Set(Property::kUserValue, std::wstring(L"Ox-220 a"));
  std::vector<int> runs;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (runs = Row(code, 30)).size() == 6 * (8 + 2) + 7; })) << runs.size();
  const int module = runs[1];
  EXPECT_GE(module, 1);
  const std::vector<int> start(runs.begin(), runs.begin() + 6);
  EXPECT_EQ(start, (std::vector<int>{2 * module, module, module, 2 * module, module, 4 * module}));
  EXPECT_EQ(code.Text(Property::kUserValue), L"Ox-220 a");
  // Every symbol is eleven modules wide.
  for (size_t symbol = 0; symbol < 9; ++symbol) {
    int width = 0;
    for (size_t i = 0; i < 6; ++i) width += runs[symbol * 6 + i];
    EXPECT_EQ(width, 11 * module) << "symbol " << symbol;
  }
}

TEST_F(BarcodeOnAWindow, PlacementAndOptionsReadBackAndRefuseUnknownCodes) {
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  EXPECT_EQ(code.Text(Property::kType), L"26");
  EXPECT_EQ(code.Text(Property::kHorizontalAlignment), L"1");
  EXPECT_EQ(code.Text(Property::kVerticalAlignment), L"1");
  EXPECT_EQ(code.Text(Property::kOptions), std::to_wstring(0x12400000));
  code.Set(Property::kVerticalAlignment, 3);
  EXPECT_EQ(code.Text(Property::kOptions), std::to_wstring(0x12400000));
  code.Set(Property::kHorizontalAlignment, 0);
  EXPECT_EQ(code.Text(Property::kHorizontalAlignment), L"0");
  EXPECT_EQ(code.Text(Property::kOptions), std::to_wstring(0x14400000));
  code.Set(Property::kHorizontalAlignment, 2);
  EXPECT_EQ(code.Text(Property::kHorizontalAlignment), L"2");
  code.Set(Property::kVerticalAlignment, 0);
  EXPECT_EQ(code.Text(Property::kVerticalAlignment), L"0");
  // The whole flags word, written at once, gives both placements back.
  code.Set(Property::kOptions, 0x12800000);
  EXPECT_EQ(code.Text(Property::kOptions), std::to_wstring(0x12800000));
  EXPECT_EQ(code.Text(Property::kHorizontalAlignment), L"1");
  EXPECT_EQ(code.Text(Property::kVerticalAlignment), L"2");

  // Left placement puts the first bar at the left quiet zone's end; right placement the last bar near the right.
  code.Set(Property::kHorizontalAlignment, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Row(code, 20).size() == 59; }));
  const ox::test::Capture left = ox::test::Capture::Window(code.Hwnd());
  code.Set(Property::kHorizontalAlignment, 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture right = ox::test::Capture::Window(code.Hwnd());
    return right.Pixel(POINT{Screen::Scaled(20), Screen::Scaled(20)}) == kWhite &&
           !left.SameAs(RECT{0, 0, left.Width(), left.Height()}, right, POINT{0, 0}, 8);
  }));
}

// The description's bar-code block: kind, sample and the engine's options come back from version 3; version 1 has
// no options, which keep their values.
TEST_F(BarcodeOnAWindow, OlderBlocksLoadWithWhatTheyHold) {
  struct Case {
    uint32_t version;
    int32_t options[3];
  };
  for (const Case& c : {Case{1, {0, 0, 0}}, Case{2, {7, 8, 0}}, Case{3, {7, 8, 9}}}) {
    SCOPED_TRACE(testing::Message() << "version " << c.version);
    Control barcode = BarCode(L"Code").At(10, 10, 320, 120);
    BarcodePart& part = barcode.Own<BarcodePart>().Kind(kCode128).Sample(L"Batch 12");
    part.barcodeVersion = c.version;
    part.option1 = 7, part.option2 = 8, part.option3 = 9;
    OpenWindow& window = Open(Window(L"Codes").Size(340, 140).Add(std::move(barcode)));
    ControlHandle code = window[L"Code"];
    EXPECT_EQ(code.Text(Property::kUserValue), L"Batch 12");
    IInterfaceChampCodeBarre* object = InterfaceOf(code);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->nGetTypeCodeBarre(), kCode128);
    EXPECT_EQ(object->nGetOptionCodeBarre1(), c.options[0]);
    EXPECT_EQ(object->nGetOptionCodeBarre2(), c.options[1]);
    EXPECT_EQ(object->nGetOptionCodeBarre3(), c.options[2]);
    object->nLibere();
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

// Through the interface object: the kind changes the symbology, and the engine's reason for a refused value is
// read back, then cleared by a sound value.
TEST_F(BarcodeOnAWindow, TheInterfaceObjectChangesTheKindAndTellsTheEnginesError) {
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  IInterfaceChampCodeBarre* object = InterfaceOf(code);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->nGetOptionsCodeBarre(), 0x12400000u);
  code.Set(Property::kValue, std::wstring(L"5901234123458"));
  EXPECT_NE(std::wstring(object->pszGetErreurCodeBarre()), L"");
  code.Set(Property::kValue, std::wstring(L"5901234123457"));
  EXPECT_EQ(std::wstring(object->pszGetErreurCodeBarre()), L"");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Row(code, 30).size() == 59; }));
  object->SetTypeCodeBarre(kCode128);
  EXPECT_EQ(object->nGetTypeCodeBarre(), kCode128);
  // Thirteen digits, an odd count, stay in code set B: a start, thirteen symbols, a check and the stop.
  std::vector<int> runs;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (runs = Row(code, 30)).size() == 6 * (13 + 2) + 7; })) << runs.size();
  object->nLibere();
}

// The line colour is the bars', the background colour the symbol's ground.
TEST_F(BarcodeOnAWindow, TheColoursOfBarsAndBackgroundFollowTheColourProperties) {
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  code.Set(Property::kBackgroundColour, static_cast<int32_t>(RGB(0, 0, 255)));
  code.Set(Property::kTextColour, static_cast<int32_t>(RGB(255, 255, 0)));
  // Blue up to the first bar, which is yellow; the outermost column is the focus rectangle's.
  const auto firstBar = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(code.Hwnd());
    const int y = Screen::Scaled(30);
    for (int x = 1; x < capture.Width() - 1; ++x)
      if (capture.Pixel(POINT{x, y}) != RGB(0, 0, 255)) return std::make_pair(x, capture.Pixel(POINT{x, y}));
    return std::make_pair(-1, COLORREF(0));
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const auto [x, colour] = firstBar();
    return x > Screen::Scaled(20) && colour == RGB(255, 255, 0);
  })) << firstBar().first
      << " " << std::hex << firstBar().second;
  // -3, the description's colour, which this description leaves to the control: black bars.
  code.Set(Property::kTextColour, -3);
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const auto [x, colour] = firstBar();
    return x > Screen::Scaled(20) && colour == RGB(0, 0, 0);
  })) << firstBar().first
      << " " << std::hex << firstBar().second;
}

TEST_F(BarcodeOnAWindow, ClosingTheWindowReleasesTheEngine) {
  const long before = ox::host::LiveBarcodeEngines();
  OpenWindow& window = OpenWith(kEan13, L"5901234123457");
  ControlHandle code = window[L"Code"];
  code.Set(Property::kValue, std::wstring(L"5901234123457"));
  EXPECT_EQ(ox::host::LiveBarcodeEngines(), before + 1);
  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::host::LiveBarcodeEngines() == before; }));
}

}  // namespace
}  // namespace ox::authoring
