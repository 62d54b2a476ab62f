// Containers: a container whose area is taller than itself scrolls its cards; a collapsible zone of options
// folds to its caption and the note below it moves up, while the line anchored at the bottom stays; an internal
// window shows a described window's controls inside a control of the page; a paged internal window shows three
// pages that the mouse swipes between; a tab control shows one of its panes at a time and adds more with its add
// button; a toolbox stacks its panes' headers and slides to the pane whose header is clicked; a tab whose strip
// stands on the left, its captions turned, groups the countries by their first letter.
#include <windows.h>

#include <stdio.h>

#include <string>
#include <vector>

#include <ox220obj/functions.h>

#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "pages.h"
#include "runtime/host_runtime.h"

using namespace ox::authoring;

namespace {
// An edit whose sunken frame shows its lower and right sides in the shadow shade: in the highlight shade they would
// vanish against the page's pale background.
Control FramedEdit(const wchar_t* name) {
  Control edit = Edit(name);
  edit.Own<EditPart>().style.field.line = kShadeSecond;
  return edit;
}

constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 612;
constexpr int32_t kTop = 92;
constexpr int32_t kAreaWidth = 260;
constexpr int32_t kAreaHeight = 220;
constexpr int32_t kCards = 8;
constexpr int32_t kCardHeight = 44;
constexpr int32_t kCardGap = 8;
constexpr int32_t kZoneLeft = kLeft + kAreaWidth + 24;
constexpr int32_t kZoneWidth = kLeft + kWidth - kZoneLeft;
constexpr int32_t kZoneHeight = 132;
constexpr int32_t kInnerTop = kTop + kAreaHeight + 16;
// The internal window ends a gap before the tab control beside it.
constexpr int32_t kInnerWidth = kZoneLeft - kLeft - 16;
constexpr int32_t kInnerHeight = 80;
constexpr int32_t kTabHeight = 150;
// The toolbox across the bottom of the page, below the tab control, and the tab of countries beside it.
constexpr int32_t kToolsTop = kInnerTop + kTabHeight + 12;
constexpr int32_t kToolsHeight = 150;
constexpr int32_t kToolsWidth = 360;
constexpr int32_t kToolWidth = (kToolsWidth - 48) / 3;
constexpr int32_t kLettersLeft = kLeft + kToolsWidth + 16;
constexpr int32_t kLettersWidth = kLeft + kWidth - kLettersLeft;
// The countries shown on each of its panes.
constexpr size_t kCountriesPerPane = 6;
// The paged internal window under the internal window, and the language function that adds a page to it.
constexpr int32_t kToursTop = kInnerTop + kInnerHeight + 12;

// A pane's header picture: a small badge of the colour with a white dot, written as a 24-bit bitmap file of the
// temporary folder; its path, or an empty one when it could not be written.
std::wstring PaneBadge(const wchar_t* name, COLORREF colour) {
  constexpr int32_t kSide = 12;
  constexpr int32_t kRow = (kSide * 3 + 3) & ~3;
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + name;
  std::string bytes(size_t(kRow * kSide), '\0');
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x) {
      const bool edge = x == 0 || y == 0 || x == kSide - 1 || y == kSide - 1;
      const bool dot = x >= 4 && x < 8 && y >= 4 && y < 8;
      const COLORREF c = dot    ? RGB(255, 255, 255)
                         : edge ? RGB(GetRValue(colour) * 3 / 4, GetGValue(colour) * 3 / 4, GetBValue(colour) * 3 / 4)
                                : colour;
      char* pixel = &bytes[size_t((kSide - 1 - y) * kRow + x * 3)];
      pixel[0] = char(GetBValue(c)), pixel[1] = char(GetGValue(c)), pixel[2] = char(GetRValue(c));
    }
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = kSide;
  info.biHeight = kSide;
  info.biPlanes = 1;
  info.biBitCount = 24;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = DWORD(file.bfOffBits + bytes.size());
  bool written = false;
  if (FILE* out = _wfopen(path.c_str(), L"wb")) {
    written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info, sizeof info, 1, out) == 1 &&
              fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    fclose(out);
  }
  return written ? path : std::wstring();
}
constexpr int32_t kToursHeight = 56;
constexpr int32_t kPageCount = 3;
constexpr int32_t kAddPage = 527;
constexpr uint32_t kWindowWord = 0x5B;
constexpr const wchar_t* kTourWindows[kPageCount] = {L"IW_GalleryTour1", L"IW_GalleryTour2", L"IW_GalleryTour3"};
constexpr const wchar_t* kTourTexts[kPageCount] = {L"Page 1 of 3: drag it to the left for the next one",
                                                   L"Page 2 of 3: drag either way",
                                                   L"Page 3 of 3: drag it to the right to go back"};
constexpr uint32_t kTourColours[kPageCount] = {Rgb(222, 232, 246), Rgb(236, 240, 230), Rgb(246, 236, 226)};

Control Card(int32_t index) {
  const std::wstring number = std::to_wstring(index + 1);
  return Label(L"Card" + number)
      .Caption(L"Card " + number)
      .At(8, 8 + index * (kCardHeight + kCardGap), kAreaWidth - 40, kCardHeight)
      .Font(ox::gallery::kFace, 9)
      .TextColour(ox::gallery::kInkColour)
      .Background(index % 2 ? Rgb(236, 240, 230) : Rgb(222, 232, 246))
      .Align(Align::kCentre, Align::kCentre);
}

Control Line(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width) {
  return Label(name).Caption(text).At(x, y, width, 20).Font(ox::gallery::kFace, 9).TextColour(ox::gallery::kInkColour);
}

// A tab whose strip stands on the left with its captions turned to read upwards: a pane for each range of first
// letters, listing how many countries' names start there and the first of them.
Control CountryTab() {
  Control tab = Tab(L"Letters").At(kLettersLeft, kToolsTop, kLettersWidth, kToolsHeight).Font(ox::gallery::kFace, 9);
  TabPart& part = tab.Own<TabPart>();
  part.Orientation(2);
  part.tabHeight = 22;
  for (TextStyleRecord* style : {&part.style.normal, &part.style.selected})
    style->font.escapement = style->font.orientation = 900;
  part.style.header.background = Rgb(222, 232, 246);
  part.style.selectedBackground = Rgb(250, 232, 190);
  part.style.pane.background = Rgb(255, 255, 255);
  const std::vector<ox::gallery::Country> countries = ox::gallery::Countries();
  struct Range {
    const wchar_t* caption;
    wchar_t first, last;
  };
  for (const Range range : {Range{L"A\u2013F", L'A', L'F'}, Range{L"G\u2013L", L'G', L'L'},
                            Range{L"M\u2013R", L'M', L'R'}, Range{L"S\u2013Z", L'S', L'Z'}}) {
    std::wstring names;
    size_t count = 0;
    for (const ox::gallery::Country& country : countries) {
      if (country.name.empty() || country.name[0] < range.first || country.name[0] > range.last) continue;
      if (count++ < kCountriesPerPane) names += L"\r\n" + country.name;
    }
    const std::wstring text = (count ? std::to_wstring(count) + L" countries" : L"No country list") + names;
    const std::wstring name = std::wstring(L"Letters") + range.first;
    part.AddPane(range.caption, {Label(name)
                                     .Caption(text)
                                     .At(10, 8, kLettersWidth - 56, kToolsHeight - 20)
                                     .Font(ox::gallery::kFace, 9)
                                     .TextColour(ox::gallery::kInkColour)
                                     .Multiline()});
  }
  return tab;
}

// One page of the tour: a tinted card with its line.
void RegisterTourPage(int32_t index) {
  const std::wstring number = std::to_wstring(index + 1);
  const Window tour = InternalWindowOf(kTourWindows[index], kInnerWidth, kToursHeight,
                                       {Label(L"Tour" + number)
                                            .Caption(kTourTexts[index])
                                            .At(0, 0, kInnerWidth, kToursHeight)
                                            .Font(ox::gallery::kFace, 9)
                                            .TextColour(ox::gallery::kInkColour)
                                            .Background(kTourColours[index])
                                            .Align(Align::kCentre, Align::kCentre)});
  ox::host::RegisterDescription(tour.Name(), tour.Bytes(), ox::host::kInternalWindow);
}
}  // namespace

OX_GALLERY_PAGE(containers, L"Containers") {
  Control area = Container(L"Cards").At(kLeft, kTop, kAreaWidth, kAreaHeight).Background(Rgb(255, 255, 255));
  ContainerPart& cards = area.Own<ContainerPart>();
  cards.VirtualSize(-1, 8 + kCards * (kCardHeight + kCardGap));
  for (int32_t i = 0; i < kCards; ++i) cards.Add(Card(i));

  Control zone = CollapsibleZone(L"Options")
                     .Caption(L"Options")
                     .At(kZoneLeft, kTop, kZoneWidth, kZoneHeight)
                     .Font(ox::gallery::kFace, 9)
                     .Background(Rgb(255, 255, 255));
  zone.Own<CollapsibleZonePart>()
      .Add(Line(L"First", L"Show the hidden files", 12, 12, kZoneWidth - 24))
      .Add(Line(L"Second", L"Sort the folders first", 12, 40, kZoneWidth - 24))
      .Add(Line(L"Third", L"Keep the preview open", 12, 68, kZoneWidth - 24));

  // The internal window, as the application describes it: a caption, an edit and a button.
  const Window search = InternalWindowOf(
      L"IW_GallerySearch", kInnerWidth, kInnerHeight,
      {Line(L"SearchLabel", L"An internal window: search the cards", 8, 8, kInnerWidth - 16),
       FramedEdit(L"SearchText").At(8, 36, 160, 24), Button(L"SearchGo").Caption(L"Search").At(176, 36, 84, 24)});
  ox::host::RegisterDescription(search.Name(), search.Bytes(), ox::host::kInternalWindow);
  Control inner = InternalWindow(L"Search", L"IW_GallerySearch").At(kLeft, kInnerTop, kInnerWidth, kInnerHeight);

  // The paged internal window: its first page is its own window; the page's code adds the two others.
  for (int32_t i = 0; i < kPageCount; ++i) RegisterTourPage(i);
  Control tours = InternalWindow(L"Tours", kTourWindows[0]).At(kLeft, kToursTop, kInnerWidth, kToursHeight);
  tours.Own<InternalWindowPart>().paged = 1;

  // A tab control of three panes; the third is greyed and refuses clicks. In its dynamic mode the add button after
  // the headers opens one more pane, showing a note's internal window, which its cross or a middle click closes.
  const Window note = InternalWindowOf(L"IW_GalleryNote", kZoneWidth - 8, kTabHeight - 30,
                                       {Line(L"NoteLabel", L"A pane added with the + button", 12, 14, kZoneWidth - 32),
                                        FramedEdit(L"NoteText").At(12, 40, kZoneWidth - 32, 24)});
  ox::host::RegisterDescription(note.Name(), note.Bytes(), ox::host::kInternalWindow);
  Control tab = Tab(L"Settings").At(kZoneLeft, kInnerTop, kZoneWidth, kTabHeight).Font(ox::gallery::kFace, 9);
  const int32_t paneWidth = kZoneWidth - 8;
  tab.Own<TabPart>()
      .AddPane(L"&General", {Line(L"NameLabel", L"Name of the board", 12, 14, paneWidth - 24),
                             FramedEdit(L"NameEdit").At(12, 40, paneWidth - 24, 24)})
      .AddPane(L"&Layout", {Line(L"LayoutLabel", L"Cards per row", 12, 14, paneWidth - 24),
                            Button(L"Fewer").Caption(L"Fewer").At(12, 40, 86, 26),
                            Button(L"More").Caption(L"More").At(106, 40, 86, 26)})
      .AddPane(L"&Sharing", {Line(L"SharingLabel", L"Not available in this edition", 12, 14, paneWidth - 24)}, 4);
  // The first two headers show a picture before their caption.
  tab.Own<TabPart>().panes[0].image = PaneBadge(L"ox_gallery_general.bmp", RGB(70, 130, 200));
  tab.Own<TabPart>().panes[1].image = PaneBadge(L"ox_gallery_layout.bmp", RGB(220, 140, 50));
  tab.Own<TabPart>().dynamicMode = 1;
  tab.Own<TabPart>().defaultWindow = L"IW_GalleryNote";
  tab.Own<TabPart>().defaultCaption = L"Note";

  // A toolbox across the bottom: its headers stack at the top up to the open pane and at the bottom after it;
  // opening another pane slides the bodies. The third pane is greyed: only Ctrl+End opens it.
  Control tools = ToolBox(L"Tools").At(kLeft, kToolsTop, kToolsWidth, kToolsHeight).Font(ox::gallery::kFace, 9);
  ToolBoxPart& toolPart = tools.Own<ToolBoxPart>();
  toolPart
      .AddPane(L"Drawing", {Button(L"Pen").Caption(L"Pen").At(12, 14, kToolWidth, 26),
                            Button(L"Brush").Caption(L"Brush").At(24 + kToolWidth, 14, kToolWidth, 26),
                            Button(L"Eraser").Caption(L"Eraser").At(36 + 2 * kToolWidth, 14, kToolWidth, 26)})
      .AddPane(L"Shapes", {Button(L"Square").Caption(L"Square").At(12, 14, kToolWidth, 26),
                           Button(L"Circle").Caption(L"Circle").At(24 + kToolWidth, 14, kToolWidth, 26)})
      .AddPane(L"Effects", {Line(L"EffectsLabel", L"Not in this edition", 12, 18, kToolsWidth - 24)}, 4);
  toolPart.style.header.background = Rgb(214, 224, 240);
  toolPart.style.openHeader.background = Rgb(250, 232, 190);
  toolPart.style.body.background = Rgb(246, 248, 252);

  page.design = Window(L"GalleryContainers")
                    .Title(L"ox220obj gallery: containers")
                    .Size(660, kToolsTop + kToolsHeight + 16)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Containers", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint",
                                           L"Scroll the cards; click the zone's caption to fold it; drag the tinted "
                                           L"page sideways; click a tab or its +.",
                                           kLeft, 56, kWidth))
                    .Add(area)
                    .Add(zone)
                    .Add(inner)
                    .Add(tours)
                    .Add(tab)
                    .Add(tools)
                    .Add(CountryTab())
                    .Add(ox::gallery::Note(L"Below", L"This note sits below the zone and moves with it.", kZoneLeft,
                                           kTop + kZoneHeight + 12, kZoneWidth))
                    .Add(ox::gallery::Note(L"Bottom", L"This one follows the window's bottom.", kZoneLeft,
                                           kTop + kAreaHeight - 20, kZoneWidth)
                             .AnchorBottom());
  page.events = [](OpenWindow& window) {
    ox::host::Functions functions(window.GetHost().Library());
    if (!functions.Ready()) return;
    const ox::host::Argument tours =
        ox::host::Argument::Object(window[L"Tours"].Object(), ox::arg::kControlDesignation);
    for (int32_t i = 1; i < kPageCount; ++i)
      functions.Call(kAddPage, {tours, ox::host::Argument::Object(kTourWindows[i], kWindowWord)});
  };
}
