// The cells of a table's image column on a window that the library opens by name, through the real DLLs: each row
// shows its own picture from a file that the test writes, fitted to the cell by the column's image control, inside
// the column's image margin, and shows it again when its value changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/column_interface.h>
#include <ox220obj/image_parameters.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/table.h"
#include "drawing/drawing.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Near;
using ox::test::Screen;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kTolerance = 40;

uint32_t Red(int, int) { return 0xFFFF0000u; }
uint32_t Green(int, int) { return 0xFF00A000u; }
uint32_t Blue(int, int) { return 0xFF0000FFu; }

class ImageCells : public ColumnsOnAWindowBase {
 protected:
  // The table "Orders" with a name column and a photo column of 120 whose image control stretches its pictures,
  // and as many rows as there are names.
  IInterfaceChampTable* OpenPhotos(const std::vector<std::wstring>& names, bool background = false, uint32_t mode = 3) {
    Control photo = Image(L"cellPhoto");
    photo.Own<ImagePart>().Mode(mode);
    photo.Own<ImagePart>().backgroundLoading = background ? 1 : 0;
    Control design = Table(L"Orders").At(16, 16, 260, 160);
    design.Own<TablePart>().Column(L"Name", Edit(L"cellName"), 80).Column(L"Photo", std::move(photo), 120);
    IInterfaceChampTable* opened = OpenOrders(std::move(design), 320, 220);
    if (opened)
      for (const std::wstring& name : names) opened->nAjouteLigneTexte((name + L"\t").c_str(), 1);
    return opened;
  }
  void SetPhoto(int32_t row, const std::wstring& path) {
    host::HostValue value(path);
    Set(Column(1, row + 1), Property::kValue, value);
  }
  static std::wstring WritePicture(const wchar_t* name, uint32_t (*pixel)(int, int)) {
    return ox::test::WriteTemporaryFile(name, ox::host::test::MakePng(30, 20, pixel));
  }
  // The colours met going down the photo column's middle, each run of a picture's colour counted once.
  std::vector<COLORREF> ColoursDown(const ox::test::Capture& capture) {
    const RECT column = ColumnRect(1);
    const int x = (column.left + column.right) / 2;
    std::vector<COLORREF> seen;
    for (int y = 0; y < capture.Height(); ++y) {
      const COLORREF pixel = capture.Pixel(POINT{x, y});
      for (COLORREF colour : {kRed, kGreen, kBlue})
        if (Near(pixel, colour, kTolerance) && (seen.empty() || seen.back() != colour)) seen.push_back(colour);
    }
    return seen;
  }
  // The first x from the photo column's left edge, along the middle of the first row, where red shows; -1 if none.
  int FirstRedX(const ox::test::Capture& capture) {
    const RECT column = ColumnRect(1);
    int top = -1;
    for (int y = 0; y < capture.Height() && top < 0; ++y)
      if (Near(capture.Pixel(POINT{(column.left + column.right) / 2, y}), kRed, kTolerance)) top = y;
    if (top < 0) return -1;
    const int y = top + Screen::Scaled(kRowHeight96) / 2 - 1;
    for (int x = column.left; x < column.right; ++x)
      if (Near(capture.Pixel(POINT{x, y}), kRed, kTolerance)) return x - column.left;
    return -1;
  }
};

// The first table with an image column draws into the system's caches.
class WarmUp : public ImageCells {};
TEST_F(WarmUp, AFirstTableOfPictures) {
  ASSERT_NE(OpenPhotos({L"one"}), nullptr);
  SetPhoto(0, WritePicture(L"ox_image_cell_warm.png", &Red));
  ox::test::PumpUntil([&] { return ColoursDown(Repainted()).size() == 1; });
}

TEST_F(ImageCells, EachRowShowsItsOwnPictureAndANewValueShowsAgain) {
  const std::wstring red = WritePicture(L"ox_image_cell_red.png", &Red);
  const std::wstring green = WritePicture(L"ox_image_cell_green.png", &Green);
  const std::wstring blue = WritePicture(L"ox_image_cell_blue.png", &Blue);
  ASSERT_NE(OpenPhotos({L"one", L"two", L"three"}), nullptr);
  SetPhoto(0, red);
  SetPhoto(1, green);
  SetPhoto(2, blue);
  std::vector<COLORREF> expected{kRed, kGreen, kBlue};
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ColoursDown(Repainted()) == expected; }))
      << "each row draws the picture of its own value";
  ox::test::SaveWindowSheet(hwnd, L"table_image_cells");
  // Painted again (nothing changed), the rows show the same pictures.
  EXPECT_EQ(ColoursDown(Repainted()), expected);
  // The first row's file is written again with another picture: given its name again, the row decodes it anew.
  ox::test::WriteTemporaryFile(L"ox_image_cell_red.png", ox::host::test::MakePng(30, 20, &Blue));
  SetPhoto(0, red);
  expected = {kBlue, kGreen, kBlue};
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ColoursDown(Repainted()) == expected; }))
      << "the refreshed row shows its new picture";
  // A row given an empty value shows none.
  SetPhoto(1, L"");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ColoursDown(Repainted()) == std::vector<COLORREF>{kBlue}; }));
}

// Repainting the rows and resizing the photo column draws the rows' pictures again from what they were decoded
// into: no picture is decoded again, and each row still shows its own.
TEST_F(ImageCells, RepaintsAndColumnResizesDoNotDecodeThePicturesAgain) {
  const std::wstring red = WritePicture(L"ox_image_cell_kept_red.png", &Red);
  const std::wstring blue = WritePicture(L"ox_image_cell_kept_blue.png", &Blue);
  ASSERT_NE(OpenPhotos({L"one", L"two"}), nullptr);
  SetPhoto(0, red);
  SetPhoto(1, blue);
  const std::vector<COLORREF> expected{kRed, kBlue};
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ColoursDown(Repainted()) == expected; }));
  const long decoded = ox::host::PicturesDecoded();
  CChamp* column = Column(1);
  ASSERT_NE(column, nullptr);
  for (int width : {110, 100, 90, 120}) {
    Set(column, Property::kWidth, width);
    EXPECT_EQ(ColoursDown(Repainted()), expected) << width;
  }
  EXPECT_EQ(ox::host::PicturesDecoded(), decoded);
}

// A table laid out from right to left shows its columns from the right, and the stretched picture fills the photo
// column where it shows.
TEST_F(ImageCells, ARightToLeftTableShowsThePictureInItsColumn) {
  const std::wstring red = WritePicture(L"ox_image_cell_mirrored.png", &Red);
  ASSERT_NE(OpenPhotos({L"one"}), nullptr);
  SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  SetPhoto(0, red);
  const RECT photo = ColumnRect(1), name = ColumnRect(0);
  ASSERT_LT(photo.right, name.right) << "the photo column shows left of the name column";
  const int y = Screen::Scaled(kRowHeight96) / 2;
  const auto redAt = [&](const ox::test::Capture& shown, int x) {
    return Near(shown.Pixel(POINT{x, y}), kRed, kTolerance);
  };
  ox::test::Capture shown = Repainted();
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    shown = Repainted();
    return redAt(shown, (photo.left + photo.right) / 2);
  }));
  EXPECT_TRUE(redAt(shown, photo.left + Screen::Scaled(6)));
  EXPECT_TRUE(redAt(shown, photo.right - Screen::Scaled(6)));
  EXPECT_FALSE(redAt(shown, (name.left + name.right) / 2));
}

// The column's margin leaves that many pixels (at the table's DPI) free around each picture, and reads back as it
// was given.
TEST_F(ImageCells, TheColumnsMarginShrinksThePictureOnEachSide) {
  const std::wstring red = WritePicture(L"ox_image_cell_margin.png", &Red);
  ASSERT_NE(OpenPhotos({L"one"}), nullptr);
  SetPhoto(0, red);
  int without = -1;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (without = FirstRedX(Repainted())) >= 0; }));
  CChamp* column = Column(1);
  ASSERT_NE(column, nullptr);
  // The margin is kept at 96 dpi: at another DPI it reads back within a pixel of what was given.
  Set(column, Property::kStyleLength, 4);
  EXPECT_NEAR(std::stoi(Get(column, Property::kStyleLength).text), 4, Screen::Scaled(96) == 96 ? 0 : 1);
  int with = -1;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (with = FirstRedX(Repainted())) >= without + Screen::Scaled(4) - 1; }))
      << without << " then " << with;
  EXPECT_LE(with, without + Screen::Scaled(4) + 1);
  // A negative margin counts as none.
  Set(column, Property::kStyleLength, -3);
  EXPECT_EQ(Get(column, Property::kStyleLength).text, L"0");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FirstRedX(Repainted()) == without; }));
}

// The column's image control lays each cell's picture out in its display mode: at its size from the cell's corner,
// centred, or stretched over the cell.
TEST_F(ImageCells, TheCellsFollowTheImageControlsDisplayMode) {
  const std::wstring red = WritePicture(L"ox_image_cell_mode.png", &Red);
  struct Case {
    uint32_t mode;
    bool nearLeft, middle, nearRight;
  };
  const Case cases[] = {{1, true, false, false}, {2, false, true, false}, {3, true, true, true}};
  for (const Case& c : cases) {
    ASSERT_NE(OpenPhotos({L"one"}, false, c.mode), nullptr);
    SetPhoto(0, red);
    const RECT column = ColumnRect(1);
    int row = -1;
    ox::test::Capture shown = Repainted();
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      shown = Repainted();
      for (int y = 0; y < shown.Height() && row < 0; ++y)
        for (int x = column.left; x < column.right && row < 0; ++x)
          if (Near(shown.Pixel(POINT{x, y}), kRed, kTolerance)) row = y + Screen::Scaled(4);
      return row >= 0;
    })) << c.mode;
    const auto redAt = [&](int x) { return Near(shown.Pixel(POINT{x, row}), kRed, kTolerance); };
    EXPECT_EQ(redAt(column.left + Screen::Scaled(6)), c.nearLeft) << c.mode;
    EXPECT_EQ(redAt((column.left + column.right) / 2), c.middle) << c.mode;
    EXPECT_EQ(redAt(column.right - Screen::Scaled(6)), c.nearRight) << c.mode;
    // The next mode on a window of its own.
    for (CChamp* cell : std::exchange(cells, {}))
      static_cast<IObjetRacine*>(static_cast<void*>(cell))->nLibereReference();
    face->nLibere();
    face = nullptr;
    ASSERT_TRUE(CloseOpened());
  }
}

// With background loading, the worker decodes the file that a cell names while the cell shows the loading mark;
// the row then shows its picture.
TEST_F(ImageCells, APictureLoadedInTheBackgroundShowsInItsRow) {
  const std::wstring green = WritePicture(L"ox_image_cell_worker.png", &Green);
  ASSERT_NE(OpenPhotos({L"one", L"two"}, true), nullptr);
  SetPhoto(1, green);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ColoursDown(Repainted()) == std::vector<COLORREF>{kGreen}; }));
}

// The column's renderer is the display parameters of its image cells; a text column has none.
TEST_F(ImageCells, TheImageColumnsRendererIsItsDisplayParameters) {
  ASSERT_NE(OpenPhotos({L"one"}), nullptr);
  auto* photo = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1)));
  auto* name = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0)));
  ASSERT_NE(photo, nullptr);
  ASSERT_NE(name, nullptr);
  auto* parameters = static_cast<IParamImage*>(photo->pclGetRendu());
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->nGetOptions() & 0xFFFFu, 3u) << "the stretched mode of the column's image control";
  parameters->nLibere();
  EXPECT_EQ(name->pclGetRendu(), nullptr);
  photo->nLibere();
  name->nLibere();
}

}  // namespace
}  // namespace ox::authoring
