// The pictures of a table's cells converted in the background: in a column whose image control loads in the
// background, a cell given the name of a picture file gets the picture's bytes once the application's worker has
// read and decoded it; a cell that changes again meanwhile keeps its newer value. Without it, the table's drawing
// reads the picture itself.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/table.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

constexpr uint8_t kBufferCode = 28;
constexpr uint8_t kImageValueCode = 30;

uint32_t Halves(int x, int) { return x < 200 ? 0xFFFF0000u : 0xFF0000FFu; }
uint32_t Red(int, int) { return 0xFFFF0000u; }
uint32_t Blue(int, int) { return 0xFF0000FFu; }

class CellPictures : public ColumnsOnAWindowBase {
 protected:
  // The table "Orders" with a name and a photo column whose image control loads in the background (or not), and
  // two rows.
  IInterfaceChampTable* OpenPhotos(bool background = true) {
    Control photo = Image(L"cellPhoto");
    photo.Own<ImagePart>().backgroundLoading = background ? 1 : 0;
    Control design = Table(L"Orders").At(16, 16, 260, 140);
    design.Own<TablePart>().Column(L"Name", Edit(L"cellName"), 80).Column(L"Photo", std::move(photo), 120);
    IInterfaceChampTable* opened = OpenOrders(std::move(design), 320, 200);
    if (opened) {
      opened->nAjouteLigneTexte(L"one\t", 1);
      opened->nAjouteLigneTexte(L"two\t", 1);
    }
    return opened;
  }
  void SetPhoto(int32_t row, const std::wstring& text) {
    host::HostValue value(text);
    Set(Column(1, row + 1), Property::kValue, value);
  }
  host::ValueReport Photo(int32_t row) { return Get(Column(1, row + 1), Property::kValue); }
};

// The first table with an image column draws into the system's caches.
class WarmUp : public CellPictures {};
TEST_F(WarmUp, AFirstTableOfPictures) {
  ASSERT_NE(OpenPhotos(), nullptr);
  SetPhoto(0, ox::test::WriteTemporaryFile(L"ox_table_cell_warm.png", ox::host::test::MakePng(40, 30, &Halves)));
  ox::test::PumpUntil([&] { return Photo(0).code == kBufferCode; });
  // Enough rows for the table's scroll bar.
  for (int r = 2; r < 102; ++r) face->nAjouteLigneTexte(L"row\t", 1);
  ox::test::PumpPending();
}

TEST_F(CellPictures, ACellNamingAPictureFileGetsThePicturesBytesFromTheWorker) {
  const std::vector<uint8_t> png = ox::host::test::MakePng(400, 300, &Halves);
  const std::wstring path = ox::test::WriteTemporaryFile(L"ox_table_cell_photo.png", png);
  ASSERT_NE(OpenPhotos(), nullptr);
  SetPhoto(1, path);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Photo(1).code == kBufferCode; })) << "the cell holds the picture";
  EXPECT_EQ(Photo(0).code == kBufferCode, false) << "the other row is left alone";
  EXPECT_EQ(CellText(1, 0), L"two");
}

// A value that changes before its conversion ends is kept: the stale conversion is dropped, and a text that names
// no picture stays the text it is. Without background loading the column keeps what it is given.
TEST_F(CellPictures, ANewerValueWinsOverAConversionStillRunning) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_table_cell_large.png", ox::host::test::MakePng(1600, 1600, &Halves));
  ASSERT_NE(OpenPhotos(), nullptr);
  SetPhoto(0, path);
  SetPhoto(0, L"no such picture.png");
  ox::test::PumpFor(std::chrono::milliseconds(800));
  EXPECT_EQ(Photo(0).text, L"no such picture.png");
  EXPECT_NE(Photo(0).code, kBufferCode);
}

// A cell that names a picture on a network share or a device is not read: it keeps its text and does not count
// among the table's conversions, of which only the first hundred and one are made.
TEST_F(CellPictures, PicturesOnNetworkSharesOrDevicesAreNotRead) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_table_cell_after.png", ox::host::test::MakePng(40, 30, &Halves));
  ASSERT_NE(OpenPhotos(), nullptr);
  const std::wstring remote[] = {L"\\\\nohost\\share\\a.png", L"//nohost/share/a.png", L"\\/nohost/share/a.png",
                                 L"\\\\?\\UNC\\nohost\\share\\a.png", L"\\\\.\\PhysicalDrive0"};
  for (int r = 2; r < 102; ++r) face->nAjouteLigneTexte(L"row\t", 1);
  for (int r = 0; r < 101; ++r) SetPhoto(r, remote[r % 5]);
  SetPhoto(101, path);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Photo(101).code == kBufferCode; }))
      << "the remote names did not take the table's conversions";
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Photo(r).text, remote[r]) << r;
}

// Without background loading no worker converts the cell: the table's drawing reads the picture that the text
// names on the window's thread, and the cell keeps it as an image value.
TEST_F(CellPictures, WithoutBackgroundLoadingTheDrawingReadsThePicture) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_table_cell_plain.png", ox::host::test::MakePng(40, 30, &Halves));
  ASSERT_NE(OpenPhotos(false), nullptr);
  SetPhoto(0, path);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Photo(0).code == kImageValueCode; }));
  EXPECT_NE(Photo(0).code, kBufferCode);
}

// A container column whose value child is an image that loads in the background: each row's cell naming a picture
// file gets the picture's bytes from the worker, not the child, and the child shows the row's picture once the cell
// holds it.
TEST_F(CellPictures, AContainersImageChildTakesEachRowsPictureFromTheTablesWorker) {
  Control photo = Image(L"imgPhoto").At(2, 2, 60, 40);
  photo.Own<ImagePart>().backgroundLoading = 1;
  Control box = Container(L"cellBox");
  box.Own<ContainerPart>().Add(std::move(photo));
  Control design = Table(L"Orders").At(16, 16, 260, 160);
  auto& part = design.Own<TablePart>();
  part.style.rowHeight = 46;
  part.Column(L"Name", Edit(L"cellName"), 80).Column(L"Box", std::move(box), 120);
  part.columns.back().valueChild = L"imgPhoto";
  ASSERT_NE(OpenOrders(std::move(design), 320, 220), nullptr);
  const std::wstring red = ox::test::WriteTemporaryFile(L"ox_table_box_red.png", ox::host::test::MakePng(60, 40, &Red));
  const std::wstring blue =
      ox::test::WriteTemporaryFile(L"ox_table_box_blue.png", ox::host::test::MakePng(60, 40, &Blue));
  face->nAjouteLigneTexte(L"one\t", 1);
  face->nAjouteLigneTexte(L"two\t", 1);
  SetPhoto(0, red);
  SetPhoto(1, blue);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Photo(0).code == kBufferCode && Photo(1).code == kBufferCode; }))
      << "the cells hold their pictures";
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT cell = ColumnRect(1);
  // A point of the picture's place in a row, at 96 dpi from the row's top.
  const auto centre = [&](int32_t row) {
    int32_t column = -1;
    for (int32_t y = 0; y < ox::test::Screen::Scaled(200); ++y)
      if (face->nGetCelluleEnPoint(ox::test::Screen::Scaled(10), y, &column) == row)
        return POINT{cell.left + ox::test::Screen::Scaled(32), y + ox::test::Screen::Scaled(22)};
    return POINT{-1, -1};
  };
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first drawing" : "once the drawings settled");
    const ox::test::Capture capture = Repainted();
    EXPECT_EQ(capture.Pixel(centre(0)), RGB(255, 0, 0)) << "row 1 shows its red picture";
    EXPECT_EQ(capture.Pixel(centre(1)), RGB(0, 0, 255)) << "row 2 shows its blue picture";
    ox::test::PumpFor(std::chrono::milliseconds(300));
  }
}

}  // namespace
}  // namespace ox::authoring
