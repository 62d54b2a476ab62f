// The picture functions through the real DLL, on authored windows: a control's drawing saved as BMP, JPEG and GIF
// files, pictures copied between image controls with raster operations and stretched, a picture tinted, what a
// picture file holds, and a label's animation chosen and read by name.
#include <gtest/gtest.h>

#include <ox220obj/file_designation.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/list.h"
#include "host/authoring/running_code_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;
using ox::test::Near;
using ox::test::Screen;

constexpr int32_t kInformation = 122, kCopy = 129, kSave = 139, kAnimationKind = 214, kAnimationParameter = 216,
                  kTint = 420;
constexpr uint32_t kCannotBeAPicture = 10044;
constexpr uint32_t kWord = 0x7F, kDeviceContext = 0x42;
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0), kBlack = RGB(0, 0, 0),
                   kWhite = RGB(255, 255, 255);
constexpr int kTolerance = 24;

// Left half red, right half blue (0xAARRGGBB).
uint32_t Halves(int x, int) { return x < 20 ? 0xFFFF0000u : 0xFF0000FFu; }
uint32_t Green(int, int) { return 0xFF00A000u; }
// White at the top, mid-grey below.
uint32_t WhiteOverGrey(int, int y) { return y < 20 ? 0xFFFFFFFFu : 0xFF808080u; }

std::wstring TempPath(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}
// The first bytes of a file, empty when it does not exist.
std::vector<uint8_t> Head(const std::wstring& path) {
  std::vector<uint8_t> bytes(4);
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD read = 0;
  ReadFile(file, bytes.data(), 4, &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}
// The colour at a point of a BMP file of 24 or 32 bits a pixel; white when it cannot be read.
COLORREF BmpPixel(const std::wstring& path, int x, int y) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (file == nullptr) return RGB(255, 255, 255);
  std::vector<uint8_t> bytes;
  uint8_t chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
  fclose(file);
  if (bytes.size() < 54) return RGB(255, 255, 255);
  auto word = [&](size_t at) {
    return int32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
  };
  const int32_t offset = word(10), width = word(18), height = word(22), bits = bytes[28];
  const int32_t stride = (width * bits / 8 + 3) & ~3;
  const int32_t row = height > 0 ? height - 1 - y : y;
  const size_t at = size_t(offset) + size_t(row) * size_t(stride) + size_t(x) * size_t(bits / 8);
  if (at + 2 >= bytes.size()) return RGB(255, 255, 255);
  return RGB(bytes[at + 2], bytes[at + 1], bytes[at]);
}
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class PictureFunctions : public RunningCodeTest {
 protected:
  // Two pictures side by side shown at their own size, a label, an edit, a list box and a button.
  OpenWindow& OpenPictures() {
    Control source = Image(L"Source").At(10, 10, 40, 40);
    source.Own<ImagePart>().Mode(1);
    Control target = Image(L"Target").At(70, 10, 80, 80);
    target.Own<ImagePart>().Mode(1);
    OpenWindow& window = Open(Window(L"Pictures")
                                  .Size(360, 200)
                                  .Add(std::move(source))
                                  .Add(std::move(target))
                                  .Add(Label(L"Banner").Caption(L"Moving words").At(170, 10, 150, 24))
                                  .Add(Edit(L"Name").At(170, 50, 120, 24))
                                  .Add(ListBox(L"Choices").At(170, 90, 120, 60))
                                  .Add(Button(L"Go").Caption(L"Go").At(10, 150, 60, 28)));
    RunIn(window.Hwnd());
    window[L"Source"].Set(Property::kValue, ox::test::WriteTemporaryFile(L"ox_pictures_halves.png",
                                                                         host::test::MakePng(40, 40, &Halves)));
    window[L"Target"].Set(Property::kValue,
                          ox::test::WriteTemporaryFile(L"ox_pictures_green.png", host::test::MakePng(80, 80, &Green)));
    EXPECT_TRUE(Shows(window[L"Target"], 40, 40, kGreen));
    return window;
  }
  Argument Designation(const ControlHandle& control) {
    return Argument::Object(ReferenceOf(Face(control.Hwnd()))->pclGetElement(), arg::kControlDesignation);
  }
  Argument Either(const ControlHandle& control) {
    return Argument::Object(ReferenceOf(Face(control.Hwnd()))->pclGetElement(), arg::kWindowOrControlDesignation);
  }
  static std::wstring AnimatedText(const ControlHandle& control) { return control.Get(Property::kAnimated).text; }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  // A point of a picture shown at its own size, at 96 dpi.
  static COLORREF PixelAt(const ControlHandle& control, int x, int y) {
    return ox::test::Capture::Window(control.Hwnd()).Pixel(POINT{Screen::Scaled(x), Screen::Scaled(y)});
  }
  static bool Shows(const ControlHandle& control, int x, int y, COLORREF colour) {
    return ox::test::PumpUntil([&] { return Near(PixelAt(control, x, y), colour, kTolerance); });
  }
  CallResult Save(const ControlHandle& control, const std::wstring& path, std::vector<Argument> more = {}) {
    paths.push_back(path);
    std::vector<Argument> arguments = {Designation(control), Argument::Object(paths.back().c_str(), kWord)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return functions->Call(kSave, arguments);
  }
  std::vector<std::wstring> paths;
};

// The image module, kept by the application once asked, and the drawing objects that a first capture makes.
class WarmUp : public PictureFunctions {};
TEST_F(WarmUp, AControlIsSavedOnce) {
  OpenWindow& window = OpenPictures();
  Save(window[L"Source"], TempPath(L"ox_pictures_warm"));
  Save(window[L"Target"], TempPath(L"ox_pictures_warm"), {Int(0), Argument::Text(L"JPG", arg::kText)});
}

TEST_F(PictureFunctions, AControlIsSavedInTheFormatItsTextNames) {
  OpenWindow& window = OpenPictures();
  const std::wstring base = TempPath(L"ox_pictures_saved");
  for (const wchar_t* extension : {L".bmp", L".jpg", L".gif", L".txt"}) DeleteFileW((base + extension).c_str());

  // Without a format, a BMP file; the extension is added to a path that has none.
  ASSERT_EQ(Save(window[L"Source"], base).integer, 1);
  ASSERT_EQ(Head(base + L".bmp").size(), 4u);
  EXPECT_EQ(Head(base + L".bmp")[0], 'B');
  EXPECT_EQ(Head(base + L".bmp")[1], 'M');
  // The control as it draws itself: its picture's red half, then its blue one.
  EXPECT_TRUE(Near(BmpPixel(base + L".bmp", 5, 20), kRed, kTolerance)) << std::hex << BmpPixel(base + L".bmp", 5, 20);
  EXPECT_TRUE(Near(BmpPixel(base + L".bmp", 35, 20), kBlue, kTolerance));
  // The format text is read on its first three letters in any case; a format it does not name saves a BMP.
  ASSERT_EQ(Save(window[L"Source"], base, {Int(0), Argument::Text(L"jpg files", arg::kText), Int(80)}).integer, 1);
  EXPECT_EQ(Head(base + L".jpg")[0], 0xFF);
  EXPECT_EQ(Head(base + L".jpg")[1], 0xD8);
  ASSERT_EQ(Save(window[L"Target"], base, {Int(256), Argument::Text(L"GiF", arg::kText)}).integer, 1);
  EXPECT_EQ(Head(base + L".gif")[0], 'G');
  // A path that has an extension is used as it is.
  ASSERT_EQ(Save(window[L"Source"], base + L".txt", {Int(16), Argument::Text(L"PNG", arg::kText)}).integer, 1);
  EXPECT_EQ(Head(base + L".txt")[0], 'B');
  EXPECT_FALSE(Exists(base + L".txt.bmp"));

  // An edit is no picture: error 10044, and nothing is written.
  const CallResult refused = Save(window[L"Name"], TempPath(L"ox_pictures_edit"));
  EXPECT_EQ(refused.integer, 0);
  EXPECT_EQ(refused.error.number, kCannotBeAPicture);
  EXPECT_FALSE(Exists(TempPath(L"ox_pictures_edit.bmp")));
}

TEST_F(PictureFunctions, TheBitmapOfADeviceContextIsSaved) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const std::wstring empty = TempPath(L"ox_pictures_no_bitmap");
  DeleteFileW((empty + L".bmp").c_str());
  // A device context that holds no bitmap of its own saves nothing.
  paths.push_back(empty);
  EXPECT_EQ(
      functions->Call(kSave, {Argument::Object(dc, kDeviceContext), Argument::Object(paths.back().c_str(), kWord)})
          .integer,
      0);
  EXPECT_FALSE(Exists(empty + L".bmp"));

  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 30, 20);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  const RECT all{0, 0, 30, 20};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const std::wstring path = TempPath(L"ox_pictures_dc");
  DeleteFileW((path + L".jpg").c_str());
  paths.push_back(path);
  EXPECT_EQ(functions
                ->Call(kSave, {Argument::Object(dc, kDeviceContext), Argument::Object(paths.back().c_str(), kWord),
                               Int(0), Argument::Text(L"JPG", arg::kText), Int(90)})
                .integer,
            1);
  EXPECT_EQ(Head(path + L".jpg")[0], 0xFF);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST_F(PictureFunctions, APictureIsCopiedWholeStretchedOrThroughARasterOperation) {
  OpenWindow& window = OpenPictures();
  ControlHandle target = window[L"Target"];
  // Between two images: the whole source picture over the whole destination, stretched from 40 to 80.
  ASSERT_EQ(functions->Call(kCopy, {Designation(window[L"Source"]), Designation(target)}).integer, 1);
  EXPECT_TRUE(Shows(target, 10, 70, kRed));
  EXPECT_TRUE(Shows(target, 70, 10, kBlue));

  struct Case {
    int32_t operation;
    COLORREF colour;
  };
  // 0 fills with black, 14 with white, and an operation outside the table copies.
  for (const Case& c : {Case{0, kBlack}, Case{14, kWhite}, Case{99, kRed}}) {
    SCOPED_TRACE(c.operation);
    ASSERT_EQ(functions->Call(kCopy, {Either(window[L"Source"]), Either(target), Int(c.operation)}).integer, 1);
    EXPECT_TRUE(Shows(target, 10, 10, c.colour));
  }

  // A rectangle of height 10 and width 20 (the source's red) onto one of height 20 and width 40 at (40, 60).
  ASSERT_EQ(functions
                ->Call(kCopy, {Designation(window[L"Source"]), Designation(target), Int(int32_t(SRCCOPY)), Int(0),
                               Int(0), Int(10), Int(20), Int(40), Int(60), Int(20), Int(40)})
                .integer,
            1);
  EXPECT_TRUE(Shows(target, 78, 62, kRed));
  EXPECT_TRUE(Shows(target, 42, 78, kRed));
  EXPECT_TRUE(Shows(target, 78, 50, kBlue)) << "the rest of the picture stays as it was";

  // A button has no picture: 10044 and false; a list box cannot draw itself into one.
  const CallResult button = functions->Call(kCopy, {Designation(window[L"Go"]), Designation(target)});
  EXPECT_EQ(button.integer, 0);
  EXPECT_EQ(button.error.number, kCannotBeAPicture);
  EXPECT_EQ(functions->Call(kCopy, {Either(window[L"Choices"]), Either(target), Int(-1)}).integer, 0);

  // The source draws itself with -1: its red half lands where the destination rectangle starts.
  ASSERT_EQ(functions->Call(kCopy, {Either(window[L"Source"]), Either(target), Int(14)}).integer, 1);
  ASSERT_EQ(functions
                ->Call(kCopy, {Either(window[L"Source"]), Either(target), Int(-1), Int(0), Int(0), Int(-1), Int(-1),
                               Int(30), Int(30)})
                .integer,
            1);
  EXPECT_TRUE(Shows(target, 35, 35, kRed));
  EXPECT_TRUE(Shows(target, 10, 10, kWhite));
}

TEST_F(PictureFunctions, ThePictureOfADeviceContextOrTheScreenIsCopied) {
  OpenWindow& window = OpenPictures();
  ControlHandle target = window[L"Target"];
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  const RECT all{0, 0, 16, 16};
  const HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(dc, &all, blue);
  // The device context's whole bitmap over the whole picture.
  ASSERT_EQ(functions->Call(kCopy, {Argument::Object(dc, arg::kSystemInteger), Either(target)}).integer, 1);
  EXPECT_TRUE(Shows(target, 5, 75, kBlue));
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteObject(blue);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  // The screen, with its layered windows: a rectangle of the picture's blue half, from where it shows, over the
  // whole picture.
  RECT shown{};
  GetWindowRect(target.Hwnd(), &shown);
  ASSERT_EQ(functions->Call(kCopy, {Either(window[L"Source"]), Either(target), Int(int32_t(SRCCOPY))}).integer, 1);
  ASSERT_TRUE(Shows(target, 10, 10, kRed));
  ASSERT_EQ(functions
                ->Call(kCopy, {Int(1), Either(target), Int(10), Int(shown.left + Screen::Scaled(65)),
                               Int(shown.top + Screen::Scaled(10)), Int(10), Int(10)})
                .integer,
            1);
  EXPECT_TRUE(Shows(target, 5, 75, kBlue));
}

TEST_F(PictureFunctions, ATintKeepsTheLightOfEachPixel) {
  Control picture = Image(L"Picture").At(10, 10, 40, 40);
  picture.Own<ImagePart>().Mode(1);
  OpenWindow& window =
      Open(Window(L"Tint").Size(200, 120).Add(std::move(picture)).Add(Edit(L"Name").At(60, 10, 100, 24)));
  RunIn(window.Hwnd());
  ControlHandle image = window[L"Picture"];
  image.Set(Property::kValue,
            ox::test::WriteTemporaryFile(L"ox_pictures_grey.png", host::test::MakePng(40, 40, &WhiteOverGrey)));
  ASSERT_TRUE(Shows(image, 10, 30, RGB(128, 128, 128)));
  // Pure red: white becomes red, the mid-grey a darker red.
  ASSERT_FALSE(functions->Call(kTint, {Designation(image), Int(0x0000FF)}).Failed());
  EXPECT_TRUE(Shows(image, 10, 5, RGB(255, 0, 0)));
  EXPECT_TRUE(Shows(image, 10, 30, RGB(128, 0, 0)));
  // White leaves grey levels as they are.
  ASSERT_FALSE(functions->Call(kTint, {Designation(image), Int(0xFFFFFF)}).Failed());
  EXPECT_TRUE(Shows(image, 10, 5, RGB(85, 85, 85)));

  const CallResult edit = functions->Call(kTint, {Designation(window[L"Name"]), Int(0xFF)});
  EXPECT_EQ(edit.error.number, kCannotBeAPicture);
}

TEST_F(PictureFunctions, APictureFileTellsWhatItHolds) {
  OpenPictures();
  const std::wstring gif = ox::test::WriteTemporaryFile(
      L"ox_pictures_frames.gif", host::test::MakeGif(12, 8, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}));
  const std::wstring png = ox::test::WriteTemporaryFile(L"ox_pictures_plain.png", host::test::MakePng(20, 10, &Green));
  auto Info = [&](const std::wstring& name, int32_t kind) {
    const CallResult result = functions->Call(kInformation, {Argument::Text(name, arg::kText), Int(kind)});
    EXPECT_EQ(result.value.code, 16) << "a text value";
    return result.value.text;
  };
  EXPECT_EQ(Info(png, 0), L"0");
  EXPECT_EQ(Info(png, 1), L"0");
  EXPECT_EQ(Info(gif, 1), L"1");
  EXPECT_EQ(Info(png, 2), L"1\t20\t10\t32");
  const std::wstring frames = Info(gif, 2);
  EXPECT_EQ(frames.substr(0, 2), L"1\t");
  EXPECT_EQ(std::count(frames.begin(), frames.end(), L'\n'), 2) << "three lines";
  EXPECT_EQ(frames.find(L"3\t12\t8"), frames.rfind(L"\r\n") + 2);
  // An icon's sizes are frames but no animation.
  const std::wstring icon = ox::test::WriteTemporaryFile(L"ox_pictures_sizes.ico",
                                                         host::test::MakeIcon({{16, 0xFF0000FFu}, {32, 0xFF0000FFu}}));
  EXPECT_EQ(Info(icon, 1), L"0");
  EXPECT_EQ(Info(icon, 2), L"1\t16\t16\t32\r\n2\t32\t32\t32");
  // Another kind, or a name that loads nothing, answers the empty text.
  EXPECT_EQ(Info(gif, 5), L"");
  EXPECT_EQ(Info(TempPath(L"ox_pictures_missing.png"), 0), L"");
}

// A designated file is described by the image module; one that describes nothing answers the host's text; a block in
// memory is not available.
TEST_F(PictureFunctions, ADesignatedFileIsDescribed) {
  TheHost().Library().UseHostTexts({{1093, L"No description"}});
  const std::wstring png =
      ox::test::WriteTemporaryFile(L"ox_pictures_described.png", host::test::MakePng(20, 10, &Green));
  const std::wstring missing = TempPath(L"ox_pictures_not_there.png");
  DesignationFichierVM file{}, absent{}, inMemory{};
  file.pszChemin = png.c_str();
  absent.pszChemin = missing.c_str();
  inMemory.nDrapeaux = kDesignationBlocMemoire;
  const auto Describe = [&](const DesignationFichierVM& d) {
    return functions->Call(kInformation, {Argument::Object(&d, arg::kFileDesignation)});
  };
  const CallResult described = Describe(file);
  EXPECT_FALSE(described.Failed());
  EXPECT_EQ(described.text, L"PNG 20 x 10");
  EXPECT_EQ(Describe(absent).text, L"No description");
  EXPECT_TRUE(Describe(inMemory).Failed());
  TheHost().Library().StopHostTexts();
}

TEST_F(PictureFunctions, ALabelsAnimationIsChosenAndReadByName) {
  OpenWindow& window = OpenPictures();
  ControlHandle banner = window[L"Banner"];
  auto Parameter = [&](const wchar_t* name) {
    return functions->Call(kAnimationParameter, {Designation(banner), Argument::Text(name, arg::kText)}).value;
  };
  // An unknown name, or a button, changes nothing and says nothing.
  EXPECT_FALSE(functions->Call(kAnimationKind, {Designation(banner), Argument::Text(L"Spinning", 0x807A)}).Failed());
  EXPECT_EQ(AnimatedText(banner), L"0");
  EXPECT_FALSE(
      functions->Call(kAnimationKind, {Designation(window[L"Go"]), Argument::Text(L"Scrolling", 0x807A)}).Failed());
  EXPECT_EQ(Parameter(L"Duration").text, L"") << "no animation yet";

  // The French name in lower case starts the scrolling text.
  ASSERT_FALSE(
      functions->Call(kAnimationKind, {Designation(banner), Argument::Text(L"d\u00E9filement", 0x807A)}).Failed());
  EXPECT_EQ(AnimatedText(banner), L"1");
  EXPECT_NE(Parameter(L"NumberOfPixels").text, L"");
  EXPECT_NE(Parameter(L"Dur\u00E9e").text, L"");
  const host::ValueReport unknown = Parameter(L"Colour of the moon");
  EXPECT_EQ(unknown.code, 16);
  EXPECT_EQ(unknown.text, L"");
  // Blinking has its colour; scrolling has none.
  EXPECT_EQ(Parameter(L"Color").text, L"");
  ASSERT_FALSE(functions->Call(kAnimationKind, {Designation(banner), Argument::Text(L"BLINKING", 0x807A)}).Failed());
  EXPECT_NE(Parameter(L"Color").text, L"");
}

TEST_F(PictureFunctions, AnImagesAnimationKindIsChosenAndItsParametersReadByName) {
  OpenWindow& window = OpenPictures();
  ControlHandle target = window[L"Target"];
  auto Parameter = [&](const wchar_t* name) {
    return functions->Call(kAnimationParameter, {Designation(target), Argument::Text(name, arg::kText)}).value.text;
  };
  auto Kind = [&](const wchar_t* name) {
    return functions->Call(kAnimationKind, {Designation(target), Argument::Text(name, 0x807A)}).Failed();
  };
  // An image plays the cells of a strip until told otherwise.
  EXPECT_EQ(Parameter(L"NombreImageX"), L"1");
  EXPECT_EQ(Parameter(L"Direction"), L"");
  // Blinking is for labels: the strip stays.
  EXPECT_FALSE(Kind(L"Clignotement"));
  EXPECT_EQ(Parameter(L"NumberOfImagesY"), L"1");
  // A reveal, from the left in a hundred steps, in place of the strip.
  EXPECT_FALSE(Kind(L"Scrolling"));
  EXPECT_EQ(Parameter(L"Sens"), L"1");
  EXPECT_EQ(Parameter(L"NumberOfSteps"), L"100");
  EXPECT_EQ(Parameter(L"NombreImageX"), L"");
  EXPECT_FALSE(Kind(L"Ombrix Animation"));
  EXPECT_EQ(Parameter(L"NombreImageX"), L"1");
  EXPECT_EQ(Parameter(L"Loop"), L"1");
}

}  // namespace
}  // namespace ox::authoring
