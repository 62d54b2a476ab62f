// Lists: list boxes filled from their design-time rows, one with the default row height and one with taller rows,
// and a table with striped rows and a grid, whose rows the page adds once it is open, one cell merged down; and a
// table with flat titles, two of them grouped under one title, sorted by one of its columns; and two combo boxes, one
// that takes typing and one that only offers its rows; and an image view of pictures that the page draws itself,
// one of whose files is missing.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/image_view_interface.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/combo.h"
#include "controls/edit.h"
#include "controls/image_view.h"
#include "controls/list.h"
#include "controls/options.h"
#include "controls/table.h"
#include "pages.h"
#include "record_writer.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
// The room before the text of a row, at 96 dpi.
constexpr int32_t kTextMargin = 4;
// A cell's merge property: with the row below.
constexpr int32_t kMergeDown = 4;

// Both lists' rows: a margin before the text, centred in the row's height.
void StyleRows(ListPart& part) {
  part.style.textMargin = kTextMargin;
  for (TextStyleRecord* text : {&part.style.normal, &part.style.selected}) text->vertical = Align::kCentre;
}

Control Towns() {
  Control towns = ListBox(L"Towns").At(kLeft, 88, 200, 150);
  towns.Own<ListPart>().Rows(L"Bali\r\nBerne\r\nCork\r\nDublin\r\nEdinburgh\r\nFlorence\r\nGeneva\r\nHelsinki");
  StyleRows(towns.Own<ListPart>());
  return towns;
}

Control Letters() {
  Control letters = ListBox(L"Letters").At(kLeft + 232, 88, 160, 150);
  letters.Own<ListPart>().Rows(L"Alpha\r\nBravo\r\nCharlie\r\nDelta").RowHeight(24);
  StyleRows(letters.Own<ListPart>());
  return letters;
}
// A table whose rows alternate a white and a pale blue style, separated by a grey grid, with a column of check boxes.
Control Cities() {
  Control table = Table(L"Cities").At(kLeft, 296, kWidth, 150);
  auto& part = table.Own<TablePart>();
  part.Column(L"City", Edit(L"cellCity"), 150).Column(L"Country", Edit(L"cellCountry"), 130);
  part.Column(L"Population", Edit(L"cellPopulation"), 120).Column(L"Capital", CheckBox(L"cellCapital"), 60);
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(235, 243, 252);
  part.tableStyle.layout[0] = 1;  // a line below each row
  part.tableStyle.layout[2] = 1;  // a line right of each cell
  part.tableStyle.colour1 = RGB(205, 212, 222);
  part.tableStyle.colour2 = RGB(205, 212, 222);
  StyleRows(part);
  for (TextStyleRecord* rows : {&part.tableStyle.header, &part.tableStyle.header2}) rows->vertical = Align::kCentre;
  // Raised titles on the button face, their captions centred.
  CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  titles.frame.background = 0xF2000000;  // the button face
  titles.captionMode = 3;                // inside the frame
  titles.caption.horizontal = Align::kCentre;
  titles.caption.vertical = Align::kCentre;
  return table;
}

// The table's rows, added as a program adds them, each a text with a tab between its cells.
void FillCities(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Cities"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row :
       {L"Bern\tSwitzerland\t134,794\t1", L"Cork\tIreland\t222,333\t0", L"Dublin\tIreland\t592,713\t1",
        L"Florence\tItaly\t367,150\t0", L"Geneva\tSwitzerland\t203,856\t0"})
    table->nAjouteLigneTexte(row, 0);
  // Cork and Dublin share their country: Cork's cell is merged down over Dublin's.
  if (auto* country = static_cast<IReferenceChamp*>(table->pclGetInterfaceColonne(1))) {
    if (CObjet* cell = country->pclGetElementIndice(2)) {
      auto* cellRoot = reinterpret_cast<IObjetRacine*>(cell);
      if (auto* element = static_cast<IReferenceChamp*>(cellRoot->pclGetInterface())) {
        ox::host::HostValue down(kMergeDown);
        element->nSetPropriete(static_cast<int32_t>(Property::kMergeWithNext), static_cast<CValeur*>(down.Raw()));
        element->nLibere();
      }
      cellRoot->nLibereReference();
    }
    country->nLibere();
  }
  table->nLibere();
}
// A header grid of two lines over three columns: the group title "Ascent" over the last two columns' own titles,
// and the first column's title over both lines.
std::vector<uint8_t> AscentGroup() {
  constexpr uint32_t kGridVersion = 1001;  // its cells have no text styles of their own
  constexpr uint32_t kMergedRight = 0x2, kMergedDown = 0x4, kCoveredLeft = 0x4000, kCoveredAbove = 0x8000;
  constexpr int32_t kColumns = 3, kLines = 2;
  constexpr uint32_t kFlags[kLines][kColumns] = {{kMergedDown, kMergedRight, kCoveredLeft}, {kCoveredAbove, 0, 0}};
  RecordWriter out;
  out.Word(kGridVersion);
  {
    Block block(out);
    out.Signed(kColumns);
    out.Signed(kLines);
    for (int32_t line = 0; line < kLines; ++line)
      for (int32_t column = 0; column < kColumns; ++column) {
        out.Word(kFlags[line][column]);
        out.Text(line == 0 && column == 1 ? L"Ascent" : L"");
      }
  }
  return out.Take();
}

// Flat titles on white, ruled in grey, the last two grouped.
Control Peaks() {
  Control table = Table(L"Peaks").At(kLeft, 488, kWidth, 100);
  auto& part = table.Own<TablePart>();
  part.Column(L"Peak", Edit(L"cellPeak"), 180).Column(L"Height (m)", Edit(L"cellHeight"), 120);
  part.Column(L"First climbed", Edit(L"cellClimbed"), 120);
  StyleRows(part);
  CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(FrameKind::kLine);
  titles.frame.background = RGB(255, 255, 255);
  titles.frame.line = RGB(205, 212, 222);
  titles.captionMode = 3;  // inside the frame
  titles.caption.horizontal = Align::kCentre;
  titles.caption.vertical = Align::kCentre;
  part.headerGrid = AscentGroup();
  return table;
}

// An editable combo box and a drop-down list over the same towns; the second shows its third row.
Control TownCombo() {
  Control combo = ComboBox(L"TownCombo").At(kLeft, 612, 200, 24);
  combo.Own<ComboPart>().Rows(L"Bali\r\nBerne\r\nCork\r\nDublin\r\nEdinburgh");
  return combo;
}

Control PickCombo() {
  Control combo = ComboBox(L"PickCombo").At(kLeft + 232, 612, 160, 24);
  combo.Own<ComboPart>().Rows(L"Alpha\r\nBravo\r\nCharlie\r\nDelta").Editable(false);
  return combo;
}

// The peaks, sorted by height, highest first, as a click on its title would sort them.
void FillPeaks(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Peaks"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row : {L"Dom\t4545\t1858", L"Eiger\t3967\t1858", L"Matterhorn\t4478\t1865"})
    table->nAjouteLigneTexte(row, 0);
  table->nLibere();
  SendMessageW(window[L"Peaks"].Hwnd(), ox::kMessageTableSortOnColumn, 2, 0);
}

// ---- The image view's pictures, drawn by the page into bitmap files of the temporary folder.

constexpr int32_t kPictureWidth = 160;
constexpr int32_t kPictureHeight = 120;
constexpr int32_t kPhotosLeft = 520;
constexpr int32_t kPhotosWidth = 296;

// A scene of the pictures: a sky of two colours, a sun, and land of a colour with a ridge line.
struct Scene {
  const wchar_t* file;
  const wchar_t* caption;
  COLORREF skyTop;
  COLORREF skyBottom;
  COLORREF sun;
  COLORREF land;
  int32_t ridge;  // the land's height at the middle, in pixels
};

constexpr Scene kScenes[] = {
    {L"ox_gallery_dawn.bmp", L"Dawn", RGB(250, 196, 140), RGB(253, 234, 200), RGB(255, 250, 230), RGB(96, 118, 84), 40},
    {L"ox_gallery_peaks.bmp", L"Peaks", RGB(120, 170, 230), RGB(205, 225, 248), RGB(255, 255, 240), RGB(110, 116, 130),
     78},
    {L"ox_gallery_lagoon.bmp", L"Lagoon", RGB(90, 160, 220), RGB(180, 220, 245), RGB(255, 244, 200), RGB(40, 150, 170),
     30},
    {L"ox_gallery_meadow.bmp", L"Meadow", RGB(150, 200, 250), RGB(225, 240, 255), RGB(255, 236, 150), RGB(110, 170, 70),
     46},
    {L"ox_gallery_dusk.bmp", L"Dusk", RGB(70, 60, 120), RGB(230, 120, 100), RGB(255, 200, 120), RGB(50, 40, 60), 36},
};

std::wstring TemporaryFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// Writes the scene as a 24-bit bitmap file; false when it could not.
bool DrawScene(const Scene& scene, const std::wstring& path) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kPictureWidth;
  info.bmiHeader.biHeight = kPictureHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc || !bitmap) {
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    return false;
  }
  HGDIOBJ old = SelectObject(dc, bitmap);
  const auto mix = [](COLORREF a, COLORREF b, int i, int n) {
    return RGB(GetRValue(a) + (GetRValue(b) - GetRValue(a)) * i / n,
               GetGValue(a) + (GetGValue(b) - GetGValue(a)) * i / n,
               GetBValue(a) + (GetBValue(b) - GetBValue(a)) * i / n);
  };
  for (int32_t y = 0; y < kPictureHeight; ++y) {
    HBRUSH line = CreateSolidBrush(mix(scene.skyTop, scene.skyBottom, y, kPictureHeight));
    const RECT band{0, y, kPictureWidth, y + 1};
    FillRect(dc, &band, line);
    DeleteObject(line);
  }
  HBRUSH sun = CreateSolidBrush(scene.sun);
  HGDIOBJ pen = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ brush = SelectObject(dc, sun);
  Ellipse(dc, 104, 18, 136, 50);
  HBRUSH land = CreateSolidBrush(scene.land);
  SelectObject(dc, land);
  const POINT ridge[] = {{0, kPictureHeight - scene.ridge / 2},
                         {46, kPictureHeight - scene.ridge},
                         {80, kPictureHeight - scene.ridge * 2 / 3},
                         {118, kPictureHeight - scene.ridge - 8},
                         {kPictureWidth, kPictureHeight - scene.ridge / 2},
                         {kPictureWidth, kPictureHeight},
                         {0, kPictureHeight}};
  Polygon(dc, ridge, 7);
  SelectObject(dc, brush);
  SelectObject(dc, pen);
  DeleteObject(sun);
  DeleteObject(land);
  GdiFlush();
  const DWORD size = static_cast<DWORD>(((kPictureWidth * 3 + 3) & ~3) * kPictureHeight);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + size;
  bool written = false;
  if (FILE* out = _wfopen(path.c_str(), L"wb")) {
    written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
              fwrite(bits, 1, size, out) == size;
    fclose(out);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return written;
}

// The failure picture: a grey frame with a diagonal cross, drawn as a scene of one colour with no land.
constexpr Scene kFailureScene = {
    L"ox_gallery_missing.bmp", L"", RGB(222, 225, 232), RGB(222, 225, 232), RGB(190, 194, 204), RGB(222, 225, 232), 0};

Control Photos() {
  Control photos = ImageView(L"Photos").At(kPhotosLeft, 88, kPhotosWidth, 358);
  photos.Own<ImageViewPart>().ImageSize(100, 75);
  return photos;
}

// The pictures are drawn, then given to the view as a program gives them: a caption and a file each, one file
// missing, which shows the failure picture.
void FillPhotos(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Photos"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* photos = static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(raw));
  const std::wstring failure = TemporaryFile(kFailureScene.file);
  if (DrawScene(kFailureScene, failure)) photos->SetImageDefaut(failure.c_str());
  for (int round = 0; round < 2; ++round)
    for (const Scene& scene : kScenes) {
      const std::wstring path = TemporaryFile(scene.file);
      if (round == 0) DrawScene(scene, path);
      ox::host::HostValue source(path);
      const std::wstring caption = round == 0 ? std::wstring(scene.caption) : std::wstring(scene.caption) + L" II";
      photos->nAjouteLigneImage(caption.c_str(), static_cast<const CValeur*>(source.Raw()));
    }
  ox::host::HostValue missing(TemporaryFile(L"ox_gallery_not_there.bmp"));
  photos->nAjouteLigneImage(L"Missing", static_cast<const CValeur*>(missing.Raw()));
  photos->SelectionneLigne(1);
  // The rows in view are loaded at once, the others as they come into view.
  photos->RafraichitImages();
  photos->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(lists, L"Lists") {
  page.design =
      Window(L"GalleryLists")
          .Title(L"ox220obj gallery: lists")
          .Size(836, 644)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Lists", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Rows given at design time, at the default and a taller height.", kLeft, 56,
                                 kWidth))
          .Add(Towns())
          .Add(Letters())
          .Add(ox::gallery::Note(L"TableHint",
                                 L"A table whose rows are striped and ruled, one cell merged over two rows.", kLeft,
                                 264, kWidth))
          .Add(Cities())
          .Add(ox::gallery::Note(L"PeaksHint", L"Flat titles, two of them grouped, sorted by height.", kLeft, 460,
                                 kWidth))
          .Add(Peaks())
          .Add(ox::gallery::Note(L"ComboHint", L"Combo boxes: one that takes typing, one that only offers its rows.",
                                 kLeft, 590, kWidth))
          .Add(TownCombo())
          .Add(PickCombo())
          .Add(ox::gallery::Note(L"PhotosHint", L"An image view of pictures, loaded in view.", kPhotosLeft, 56,
                                 kPhotosWidth))
          .Add(Photos());
  page.events = [](OpenWindow& window) {
    FillCities(window);
    FillPeaks(window);
    FillPhotos(window);
    window[L"PickCombo"].Set(Property::kValue, 3);
  };
}
