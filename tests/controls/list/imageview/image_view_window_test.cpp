// Image views on windows that the library opens by name, through the real DLLs: the grid of cells that a width
// holds, the pictures loaded in the background with at most the cache's worth held while a long list scrolls, and
// the failure picture of a row whose file is missing.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <ox220obj/image_view_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/image_view.h"
#include "controls/list/library_scroll_bars.h"
#include "data/data_engine.h"
#include "drawing/drawing.h"
#include "host.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr COLORREF kPhoto = RGB(200, 40, 40);
constexpr COLORREF kFailure = RGB(30, 60, 210);
// The default cell at 96 dpi: a 100-pixel image box with margins 10 and 20 and a spacing of 2 on each side.
constexpr int kPitchX = 124;
constexpr int kPitchY = 134;
constexpr int kImageLeft = 2 + 10;
constexpr int kImageTop = 2 + 10;
constexpr int kImage = 100;

// A picture file of one colour (a 24-bit bitmap), in the test's temporary folder.
std::wstring WritePicture(const wchar_t* name, int width, int height, COLORREF colour) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + name;
  const int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biSizeImage = static_cast<DWORD>(stride * height);
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::vector<unsigned char> pixels(info.biSizeImage);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[y * stride + x * 3];
      p[0] = GetBValue(colour);
      p[1] = GetGValue(colour);
      p[2] = GetRValue(colour);
    }
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return path;
  fwrite(&file, sizeof file, 1, out);
  fwrite(&info, sizeof info, 1, out);
  fwrite(pixels.data(), 1, pixels.size(), out);
  fclose(out);
  return path;
}

bool Near(COLORREF a, COLORREF b) {
  return abs(GetRValue(a) - GetRValue(b)) < 24 && abs(GetGValue(a) - GetGValue(b)) < 24 &&
         abs(GetBValue(a) - GetBValue(b)) < 24;
}

// Gives a native window a client area of a size, its frame kept.
void SetClientSize(HWND hwnd, int width, int height) {
  RECT outer{};
  RECT client{};
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  SetWindowPos(hwnd, nullptr, 0, 0, width + (outer.right - outer.left) - client.right,
               height + (outer.bottom - outer.top) - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Waits until the drawing module's live objects stay the same for a while: the loading timer has stopped.
long Settled() {
  long last = -1;
  int steady = 0;
  ox::test::PumpUntil(
      [&] {
        const long now = host::LiveDrawingObjects();
        steady = now == last ? steady + 1 : 0;
        last = now;
        ox::test::PumpFor(std::chrono::milliseconds(30));
        return steady >= 5;
      },
      std::chrono::seconds(20));
  return last;
}

class ImageViewOnAWindow : public AuthoredWindowTest {
 protected:
  // A window with one image view, its client area of the size at 96 dpi, and its interface object.
  HWND OpenView(int width, int height, const std::wstring& defaultImage = L"", bool threeD = false) {
    Control design = ImageView(L"Photos").At(8, 8, width + 24, height + 8);
    design.Own<ImageViewPart>().DefaultImage(defaultImage);
    design.Own<ImageViewPart>().threeD = threeD ? 1 : 0;
    design.Own<ImageViewPart>().horizontalFill = fillAcross ? 1 : 0;
    OpenWindow& window = Open(Window(L"Pictures").Size(width + 80, height + 80).Add(design));
    const HWND hwnd = window[L"Photos"].Hwnd();
    SetClientSize(hwnd, ox::test::Screen::Scaled(width), ox::test::Screen::Scaled(height));
    auto* root = static_cast<IObjetRacine*>(window[L"Photos"].Object());
    void* object = root ? root->pclGetInterface() : nullptr;
    face = object ? static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(object)) : nullptr;
    return hwnd;
  }
  void TearDown() override {
    if (face) face->nLibere();
    face = nullptr;
    AuthoredWindowTest::TearDown();
  }
  void AddRows(int count, const std::wstring& picture) {
    host::HostValue source(picture);
    for (int i = 0; i < count; ++i)
      face->nAjouteLigneImage((L"Photo " + std::to_wstring(i)).c_str(), static_cast<const CValeur*>(source.Raw()));
  }
  // Whether the image box of a cell (column and line of the view as it stands) shows the colour at its middle.
  static bool Shows(HWND view, int column, int line, COLORREF colour) {
    const ox::test::Capture capture = ox::test::Capture::Window(view);
    const POINT middle{ox::test::Screen::Scaled(column * kPitchX + kImageLeft + kImage / 2),
                       ox::test::Screen::Scaled(line * kPitchY + kImageTop + kImage / 2)};
    return Near(capture.Pixel(middle), colour);
  }

  // A 3D view of three pictures: how much of a line through its middle shows them, in percent.
  int ThreeDimensionalShare() {
    const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
    const HWND view = OpenView(500, 300, L"", true);
    if (!face) return 0;
    AddRows(3, photo);
    int share = 0;
    ox::test::PumpUntil([&] {
      RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      const ox::test::Capture capture = ox::test::Capture::Window(view);
      RECT client{};
      GetClientRect(view, &client);
      int shown = 0;
      for (int x = 0; x < client.right; ++x) shown += Near(capture.Pixel({x, client.bottom / 2}), kPhoto) ? 1 : 0;
      share = client.right ? shown * 100 / client.right : 0;
      return share > 40;
    });
    return share;
  }

  IInterfaceChampListeImage* face = nullptr;
  bool fillAcross = true;  // cells fill the lines across, else the columns downwards
};

// The first picture that the drawing module loads and the first scroll bar shown fill the system's caches.
class WarmUp : public ImageViewOnAWindow {};
TEST_F(WarmUp, AFirstViewLoadsAPicture) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  AddRows(20, photo);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 0, 0, kPhoto); }));
}

// The first bar along the bottom.
TEST_F(WarmUp, AFirstViewThatScrollsAcross) {
  fillAcross = false;
  OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  AddRows(20, WritePicture(L"ox_photo.bmp", 160, 120, kPhoto));
}

// The application's image module, which stays loaded, makes the thumbnails drawn through a memory bitmap.
TEST_F(WarmUp, AFirstThumbnailThroughAMemoryBitmap) {
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  SendMessageW(view, 0x746, 8, 1);
  AddRows(1, WritePicture(L"ox_photo.bmp", 160, 120, kPhoto));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 0, 0, kPhoto); }));
}

// The system's Direct3D keeps GDI objects of its own from its first device on.
TEST_F(WarmUp, AFirstThreeDimensionalView) { EXPECT_GT(ThreeDimensionalShare(), 40); }

// A 500-pixel view holds 4 cells a line at a pitch of 124 by 134: the fifth row starts the second line.
TEST_F(ImageViewOnAWindow, FiveHundredPixelsHoldFourCellsALineAtAPitchOf124By134) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  AddRows(6, photo);
  RECT cell{};
  face->GetGeometrieCellule(&cell, nullptr);
  EXPECT_EQ(cell.right, ox::test::Screen::Scaled(kPitchX));
  EXPECT_EQ(cell.bottom, ox::test::Screen::Scaled(kPitchY));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 1, 1, kPhoto); }));
  for (int column = 0; column < 4; ++column) EXPECT_TRUE(Shows(view, column, 0, kPhoto)) << column;
  EXPECT_TRUE(Shows(view, 0, 1, kPhoto));
  EXPECT_FALSE(Shows(view, 2, 1, kPhoto));  // rows 4 and 5 only on the second line
  // Between two image boxes of a line lies the cell's background, not the picture.
  const ox::test::Capture capture = ox::test::Capture::Window(view);
  const int gap = ox::test::Screen::Scaled(kImageLeft + kImage + 6);
  EXPECT_FALSE(Near(capture.Pixel(POINT{gap, ox::test::Screen::Scaled(kImageTop + kImage / 2)}), kPhoto));
  // The last row deleted, its cell is cleared.
  face->SupprimeLigne(5);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Shows(view, 1, 1, kPhoto); }));
  EXPECT_TRUE(Shows(view, 0, 1, kPhoto));
}

// With 1,000 rows and 12 cells in view (4 by 3), scrolling page by page to the end holds at most 200 pictures.
TEST_F(ImageViewOnAWindow, AThousandRowsScrolledToTheEndHoldAtMostTwoHundredPictures) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 3 * kPitchY);
  ASSERT_NE(face, nullptr);
  const long before = Settled();
  AddRows(1000, photo);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 3, 2, kPhoto); }));
  long most = 0;
  for (int page = 0; page < 24; ++page) {
    SendMessageW(view, WM_VSCROLL, SB_PAGEDOWN, 0);
    const long held = Settled() - before;
    most = std::max(most, held);
  }
  // The pictures held by rows, and the failure picture, which is none here.
  EXPECT_LE(most, 200);
  EXPECT_GT(most, 100);  // the rows left behind keep their pictures near the view
  SendMessageW(view, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 3, 1, kPhoto); }));
  EXPECT_LE(Settled() - before, 200);
}

// Each picture made redraws its own cell: the frame and the window's bar around the cells are not painted again.
namespace {
int gFramePaints = 0;
WNDPROC gViewProcedure = nullptr;
LRESULT CALLBACK CountingFramePaints(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT) ++gFramePaints;
  return CallWindowProcW(gViewProcedure, hwnd, message, wParam, lParam);
}
}  // namespace
TEST_F(ImageViewOnAWindow, PicturesMadeOneByOneRedrawOnlyTheirCells) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 3 * kPitchY);
  ASSERT_NE(face, nullptr);
  AddRows(12, photo);
  UpdateWindow(view);  // what adding the rows invalidated, frame included
  gFramePaints = 0;
  gViewProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingFramePaints)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 3, 2, kPhoto); }));
  SetWindowLongPtrW(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gViewProcedure));
  EXPECT_TRUE(Shows(view, 0, 0, kPhoto));
  EXPECT_EQ(gFramePaints, 0);
}

// The window's bar follows rows added one at a time, a line of four cells at a time, and the page scrolled to;
// rows that leave the lines as they were leave the bar as it was.
TEST_F(ImageViewOnAWindow, TheWindowsBarFollowsRowsAddedOneAtATimeAndThePageScrolledTo) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 3 * kPitchY);
  ASSERT_NE(face, nullptr);
  const int pitch = ox::test::Screen::Scaled(kPitchY);
  const auto bar = [&] {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(view, SB_VERT, &info);
    return info;
  };
  host::HostValue source(photo);
  for (int rows = 1; rows <= 41; ++rows) {
    face->nAjouteLigneImage(L"Photo", static_cast<const CValeur*>(source.Raw()));
    if (rows <= 12) continue;  // the three lines in view scroll nothing
    const SCROLLINFO info = bar();
    EXPECT_EQ(info.nMax, (rows + 3) / 4 * pitch) << rows;
    EXPECT_EQ(info.nPos, 0) << rows;
  }
  RECT client{};
  GetClientRect(view, &client);
  EXPECT_EQ(static_cast<int>(bar().nPage), client.bottom);
  SendMessageW(view, WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_EQ(bar().nPos, 3 * pitch);
  // A row added on the last line leaves range and position; one that starts a line grows the range.
  face->nAjouteLigneImage(L"Photo", static_cast<const CValeur*>(source.Raw()));
  EXPECT_EQ(bar().nMax, 11 * pitch);
  EXPECT_EQ(bar().nPos, 3 * pitch);
  for (int i = 0; i < 3; ++i) face->nAjouteLigneImage(L"Photo", static_cast<const CValeur*>(source.Raw()));
  EXPECT_EQ(bar().nMax, 12 * pitch);
  SendMessageW(view, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(bar().nPos, 0);
}

// Rows added one at a time leave the bar's new thumb to the message loop, which paints it once: a loop of adds does
// not wait for a paint of the bar on each row.
TEST_F(ImageViewOnAWindow, RowsAddedOneAtATimeLeaveTheBarsPaintToTheMessageLoop) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 3 * kPitchY);
  ASSERT_NE(face, nullptr);
  AddRows(16, photo);
  RedrawWindow(GetAncestor(view, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const HWND bar = ox::test::LibraryScrollBar(view, true);
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
  AddRows(40, photo);
  EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE));
  ox::test::PumpPending();
  EXPECT_FALSE(GetUpdateRect(bar, nullptr, FALSE));
  SCROLLINFO info{sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
  GetScrollInfo(view, SB_VERT, &info);
  EXPECT_EQ(info.nMax, 14 * ox::test::Screen::Scaled(kPitchY));
}

// Cells that fill the columns downwards scroll across: each row added one at a time, past the first page too, gives
// the window's horizontal bar the columns' whole length.
TEST_F(ImageViewOnAWindow, RowsAddedOneAtATimeInColumnsGiveTheWindowsHorizontalBarItsLength) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  fillAcross = false;
  // Three cells a column, with room left for a bar along the bottom.
  const HWND view = OpenView(500, 3 * kPitchY + 40);
  ASSERT_NE(face, nullptr);
  const int pitch = ox::test::Screen::Scaled(kPitchX);
  host::HostValue source(photo);
  for (int rows = 1; rows <= 60; ++rows) {
    face->nAjouteLigneImage(L"Photo", static_cast<const CValeur*>(source.Raw()));
    if (rows < 16) continue;  // the columns in view scroll nothing yet
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(view, SB_HORZ, &info);
    EXPECT_EQ(info.nMax, (rows + 2) / 3 * pitch) << rows;
    EXPECT_EQ(info.nPos, 0) << rows;
  }
}

// A row whose file is missing shows the failure picture; without one its image box stays empty.
TEST_F(ImageViewOnAWindow, AMissingFileShowsTheFailurePicture) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const std::wstring failure = WritePicture(L"ox_failure.bmp", 64, 64, kFailure);
  const HWND view = OpenView(500, 300, failure);
  ASSERT_NE(face, nullptr);
  AddRows(1, photo);
  AddRows(1, L"C:\\no such folder\\missing.bmp");
  AddRows(1, photo);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 1, 0, kFailure); }));
  EXPECT_TRUE(Shows(view, 0, 0, kPhoto));
  EXPECT_TRUE(Shows(view, 2, 0, kPhoto));

  face->SetImageDefaut(L"");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Shows(view, 1, 0, kFailure) && !Shows(view, 1, 0, kPhoto); }));
}

// A picture file of the drawing tests' PNG maker, in the test's temporary folder.
std::wstring WritePng(const wchar_t* name, int side, uint32_t (*pixel)(int x, int y)) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + name;
  const std::vector<uint8_t> bytes = host::test::MakePng(side, side, pixel);
  if (FILE* out = _wfopen(path.c_str(), L"wb")) {
    fwrite(bytes.data(), 1, bytes.size(), out);
    fclose(out);
  }
  return path;
}

// The thumbnail settings' message: which settings (bit 1 the quality byte, bit 2 the transparent colour, bit 3 the
// drawing through a memory bitmap), and the value.
constexpr UINT kMessageThumbnails = 0x746;
constexpr WPARAM kThumbnailQuality = 2;
constexpr WPARAM kThumbnailColour = 4;
constexpr WPARAM kThumbnailThroughBitmap = 8;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kGreen = RGB(0, 200, 0);

// A picture of 200 pixels a side, transparent on its left half and red on its right.
uint32_t HalfTransparent(int x, int) { return x < 100 ? 0x00000000 : 0xFFC82828; }

// The thumbnail of a transparent picture: made by the picture itself, its transparent pixels stay transparent
// whatever the transparent colour, and the cell shows through them; drawn through a memory bitmap, they take the
// transparent colour, which the cell then shows.
TEST_F(ImageViewOnAWindow, ATransparentPicturesThumbnailShowsItsTransparentPartAsThePathMakesIt) {
  const std::wstring picture = WritePng(L"ox_half_transparent.png", 200, &HalfTransparent);
  struct Case {
    const char* name;
    bool throughBitmap;
    std::optional<COLORREF> colour;  // the transparent colour set, none for the default
    std::optional<COLORREF> shown;   // what the transparent half shows, none for the cell's own background
  };
  const Case cases[] = {
      {"the picture's own thumbnail", false, std::nullopt, std::nullopt},
      {"the picture's own thumbnail on green", false, kGreen, std::nullopt},
      {"through a memory bitmap", true, std::nullopt, kMagenta},
      {"through a memory bitmap on green", true, kGreen, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND view = OpenView(500, 300);
    ASSERT_NE(face, nullptr);
    if (c.throughBitmap) SendMessageW(view, kMessageThumbnails, kThumbnailThroughBitmap, 1);
    if (c.colour) SendMessageW(view, kMessageThumbnails, kThumbnailColour, static_cast<LPARAM>(*c.colour));
    AddRows(2, picture);
    const auto at = [](int x, int y) {
      return POINT{ox::test::Screen::Scaled(kImageLeft + x), ox::test::Screen::Scaled(kImageTop + y)};
    };
    EXPECT_TRUE(ox::test::PumpUntil(
        [&] { return Near(ox::test::Capture::Window(view).Pixel(at(kImage * 3 / 4, kImage / 2)), RGB(200, 40, 40)); }));
    Settled();
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const ox::test::Capture capture = ox::test::Capture::Window(view);
    const COLORREF left = capture.Pixel(at(kImage / 4, kImage / 2));
    // The cell's own background, beside the image box.
    const COLORREF cell = capture.Pixel(POINT{ox::test::Screen::Scaled(kImageLeft - 4), ox::test::Screen::Scaled(4)});
    if (c.shown) {
      EXPECT_TRUE(Near(left, *c.shown)) << std::hex << left;
    } else {
      EXPECT_EQ(left, cell);
      EXPECT_FALSE(Near(left, kMagenta));
      EXPECT_FALSE(Near(left, kGreen));
    }
    if (face) face->nLibere();
    face = nullptr;
    EXPECT_TRUE(CloseOpened());
  }
}

// A picture of 170 pixels a side (no whole ratio to the box at 96 or 144 dpi) of black and white pixels in turn.
uint32_t Checks(int x, int y) { return (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000; }

// The thumbnail's quality byte reaches the picture: at the default the halved checks blend into greys; at 0 each
// pixel takes the nearest of the picture, black or white.
TEST_F(ImageViewOnAWindow, TheThumbnailsQualityDecidesHowThePictureIsResampled) {
  const std::wstring picture = WritePng(L"ox_checks.png", 170, &Checks);
  for (const bool low : {false, true}) {
    SCOPED_TRACE(low ? "quality 0" : "the default quality");
    const HWND view = OpenView(500, 300);
    ASSERT_NE(face, nullptr);
    if (low) SendMessageW(view, kMessageThumbnails, kThumbnailQuality, 0);
    AddRows(1, picture);
    const POINT middle{ox::test::Screen::Scaled(kImageLeft + kImage / 2),
                       ox::test::Screen::Scaled(kImageTop + kImage / 2)};
    const auto greys = [&] {
      const ox::test::Capture capture = ox::test::Capture::Window(view);
      int count = 0;
      for (int dy = -10; dy < 10; ++dy)
        for (int dx = -10; dx < 10; ++dx) {
          const int level = GetGValue(capture.Pixel(POINT{middle.x + dx, middle.y + dy}));
          count += level > 40 && level < 215 ? 1 : 0;
        }
      return count;
    };
    const auto extremes = [&] {
      const ox::test::Capture capture = ox::test::Capture::Window(view);
      int count = 0;
      for (int dx = -10; dx < 10; ++dx) {
        const COLORREF pixel = capture.Pixel(POINT{middle.x + dx, middle.y});
        count += pixel == RGB(0, 0, 0) || pixel == RGB(255, 255, 255) ? 1 : 0;
      }
      return count;
    };
    EXPECT_TRUE(ox::test::PumpUntil([&] { return low ? extremes() == 20 : greys() > 300; }))
        << "greys " << greys() << ", black or white " << extremes();
    if (face) face->nLibere();
    face = nullptr;
    EXPECT_TRUE(CloseOpened());
  }
}

// The focused view frames its caret row with a dotted rectangle on the cell's own edge, not inset by the spacing.
TEST_F(ImageViewOnAWindow, TheFocusRectangleLiesOnTheCaretRowsCell) {
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  AddRows(6, L"");
  SetForegroundWindow(GetAncestor(view, GA_ROOT));
  SetFocus(view);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == view; }));
  ox::test::Keyboard keys;
  keys.Press(VK_HOME);  // row 0 becomes the caret row
  const int spacing = ox::test::Screen::Scaled(2);
  const int from = ox::test::Screen::Scaled(30);
  // Pixels of a line through the cell's top between its sides that differ from the cell's inside.
  const auto marked = [&](const ox::test::Capture& capture, int y) {
    const COLORREF inside = capture.Pixel(POINT{from, ox::test::Screen::Scaled(6)});
    int count = 0;
    for (int dx = 0; dx < 16; ++dx) count += capture.Pixel(POINT{from + dx, y}) != inside;
    return count;
  };
  ox::test::Capture capture = ox::test::Capture::Window(view);
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    capture = ox::test::Capture::Window(view);
    return marked(capture, 0) >= 4;
  }));
  EXPECT_EQ(marked(capture, spacing), 0);
}

// A view bound to 400 records, the first 200 naming a red picture and the others a blue one, loads each row's
// picture from its record: at the top the cells are red; while its thumb is dragged three quarters down no record is
// read, and once it is let go the records there are read and their blue pictures shown.
TEST_F(ImageViewOnAWindow, ABoundViewLoadsThePicturesOfTheRecordsItsThumbIsLetGoAt) {
  namespace data = ox::host::data;
  const std::wstring red = WritePicture(L"ox_bound_red.bmp", 64, 64, kPhoto);
  const std::wstring blue = WritePicture(L"ox_bound_blue.bmp", 64, 64, kFailure);
  data::ResetDatabase();
  ASSERT_TRUE(data::CreateDataFile(L"PHOTOS", {{.name = L"ID", .type = QfType::kInt32}, {.name = L"PICTURE"}}));
  for (int i = 1; i <= 400; ++i) ASSERT_TRUE(data::AddRecord(L"PHOTOS", {std::to_wstring(i), i <= 200 ? red : blue}));
  Control design = ImageView(L"Photos").At(8, 8, 524, 308);
  ImageViewPart& part = design.Own<ImageViewPart>();
  part.Content(ListContent::kBound);
  part.source = L"PHOTOS";
  part.browseItem = L"ID";
  part.displayedItem = L"ID";
  part.imageItem = L"PICTURE";
  OpenWindow& window = Open(Window(L"Pictures").Size(580, 380).Add(design));
  const HWND view = window[L"Photos"].Hwnd();
  SetClientSize(view, ox::test::Screen::Scaled(500), ox::test::Screen::Scaled(300));
  // How many pixels of a colour a line down the middle of the first and the last column's pictures crosses.
  const auto down = [&](COLORREF colour) {
    const ox::test::Capture capture = ox::test::Capture::Window(view);
    int count = 0;
    for (const int column : {0, 3}) {
      const int x = ox::test::Screen::Scaled(column * kPitchX + kImageLeft + kImage / 2);
      for (int y = 0; y < capture.Height(); ++y) count += Near(capture.Pixel(POINT{x, y}), colour) ? 1 : 0;
    }
    return count;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return down(kPhoto) > ox::test::Screen::Scaled(100); })) << down(kPhoto);
  EXPECT_EQ(down(kFailure), 0);
  const HWND scrollBar = ox::test::LibraryScrollBar(view, true);
  if (scrollBar) {
    RECT bar{};
    GetWindowRect(scrollBar, &bar);
    const int arrow = bar.right - bar.left;
    // The thumb, as short as the bar lets it be over 100 lines, lies just after the first arrow: the first pixels
    // down the bar's middle that differ from its track's, the track seen halfway down.
    const ox::test::Capture track = ox::test::Capture::Window(scrollBar);
    const int middleX = track.Width() / 2;
    const COLORREF trackColour = track.Pixel(POINT{middleX, track.Height() / 2});
    int start = arrow;
    while (start < track.Height() / 2 && track.Pixel(POINT{middleX, start}) == trackColour) ++start;
    int end = start;
    while (end < track.Height() / 2 && track.Pixel(POINT{middleX, end}) != trackColour) ++end;
    const POINT thumb{(bar.left + bar.right) / 2, bar.top + (start + end) / 2};
    const POINT lower{thumb.x, bar.top + (bar.bottom - bar.top) * 3 / 4};
    ox::test::Mouse mouse;
    mouse.MoveTo(thumb);
    mouse.Press(thumb);
    mouse.MoveTo(POINT{thumb.x, (thumb.y + lower.y) / 2});
    mouse.MoveTo(lower);
    ox::test::PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(down(kFailure), 0) << "the records are read once the thumb is let go";
    mouse.Release(lower);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return down(kFailure) > ox::test::Screen::Scaled(100); })) << down(kFailure);
    EXPECT_EQ(down(kPhoto), 0);
  } else {
    ADD_FAILURE() << "no scroll bar beside the view";
  }
  window.Close();
  data::ResetDatabase();
  DeleteFileW(red.c_str());
  DeleteFileW(blue.c_str());
}

// A window message cannot hand the view a code address: message 0x741 installs no row-image drawing callback, so
// the rows added afterwards still load their files (a callback at that address would have been called).
TEST_F(ImageViewOnAWindow, MessageSeventeenFortyOneInstallsNoDrawingCallback) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  constexpr UINT kMessageDrawingCallback = 0x741;
  EXPECT_EQ(SendMessageW(view, kMessageDrawingCallback, 0x10, 0x20), 0);
  AddRows(2, photo);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(view, 1, 0, kPhoto); }));
}

// In 3D mode the rows stand as panels across the middle of the view, drawn through Direct3D where the display
// offers it, else in software: a line through the middle shows the pictures over most of its length.
TEST_F(ImageViewOnAWindow, ThreeDimensionalLookShowsThePicturesAcrossTheMiddle) {
  const int share = ThreeDimensionalShare();
  EXPECT_GT(share, 40);
}

// The highlight of a selected cell on the first line stays inside the client area: the frame's lines above it are
// those above an unselected cell, once the view has settled, under the mouse and after a click.
TEST_F(ImageViewOnAWindow, TheSelectedCellOfTheFirstLineLeavesTheFrameWhole) {
  const std::wstring photo = WritePicture(L"ox_photo.bmp", 160, 120, kPhoto);
  const HWND view = OpenView(500, 300);
  ASSERT_NE(face, nullptr);
  AddRows(6, photo);
  face->SelectionneLigne(1);
  Settled();
  RECT outer{};
  GetWindowRect(view, &outer);
  POINT origin{0, 0};
  ClientToScreen(view, &origin);
  const int frameTop = origin.y - outer.top;
  ASSERT_GT(frameTop, 0) << "the view has a frame";
  const int selected = origin.x - outer.left + ox::test::Screen::Scaled(kPitchX + kPitchX / 2);
  const int unselected = origin.x - outer.left + ox::test::Screen::Scaled(kPitchX / 2);
  const auto frameWhole = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(view, false);
    for (int y = 0; y < frameTop; ++y)
      if (capture.Pixel(POINT{selected, y}) != capture.Pixel(POINT{unselected, y})) return false;
    return true;
  };
  EXPECT_TRUE(frameWhole()) << "settled";
  ox::test::Mouse mouse;
  POINT cell{ox::test::Screen::Scaled(kPitchX + kPitchX / 2), ox::test::Screen::Scaled(kPitchY / 2)};
  ClientToScreen(view, &cell);
  mouse.MoveTo(cell);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(frameWhole()) << "under the mouse";
  mouse.Click(cell);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(frameWhole()) << "clicked";
}

}  // namespace
}  // namespace ox::authoring
