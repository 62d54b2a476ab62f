// Splitters: a vertical bar between a list of folders and the messages, and a horizontal bar between the messages
// and their preview. The panes keep their minimum sizes; the line at the bottom shows where the bars stand.
#include <string>

#include "controls/splitter.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 612;
constexpr int32_t kTop = 92;
// The panes' area runs from 92 to 300, and the line of text below it starts at 310.
constexpr int32_t kHeight = 208;
constexpr int32_t kBar = 6;
constexpr int32_t kFolders = 180;
constexpr int32_t kMessages = 104;

// Each pane stretches both ways and has the same minimum size. With those minimums kept at the
// starting window size, Folders can range from 120 to 486 wide, as the two columns share 606, and
// Messages from 48 to 154 high, as the two right panes share 202.
Control Pane(const wchar_t* name, const wchar_t* caption, uint32_t colour, int32_t x, int32_t y, int32_t width,
             int32_t height) {
  Control pane = Label(name)
                     .Caption(caption)
                     .At(x, y, width, height)
                     .Font(ox::gallery::kFace, 9)
                     .TextColour(ox::gallery::kInkColour)
                     .Background(colour)
                     .Align(Align::kCentre, Align::kCentre)
                     .StretchWidth()
                     .StretchHeight();
  pane.Common().base.minWidth = 120;
  pane.Common().base.minHeight = 48;
  return pane;
}
}  // namespace

OX_GALLERY_PAGE(splitters, L"Splitters") {
  // The right column starts after the folders and the bar, 24 + 180 + 6 = 210, and takes what is
  // left of the width, 636 - 210 = 426. Deriving both keeps the columns aligned when a constant
  // changes.
  const int32_t right = kLeft + kFolders + kBar;
  const int32_t rightWidth = kLeft + kWidth - right;
  // Lies in the 6-high gap from 196 to 202 between Messages and Preview, and stretches in width as
  // they do.
  Control across = Splitter(L"Across").At(right, kTop + kMessages, rightWidth, kBar).StretchWidth();
  across.Own<SplitterPart>().Horizontal();
  page.design = Window(L"GallerySplitters")
                    .Title(L"ox220obj gallery: splitters")
                    .Size(660, 340)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Splitters", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(
                        L"Hint", L"Drag a bar: the panes on either side share the room, down to their minimum.", kLeft,
                        56, kWidth))
                    .Add(Pane(L"Folders", L"Folders", Rgb(222, 232, 246), kLeft, kTop, kFolders, kHeight))
                    .Add(Splitter(L"Down").At(kLeft + kFolders, kTop, kBar, kHeight))
                    .Add(Pane(L"Messages", L"Messages", Rgb(255, 255, 255), right, kTop, rightWidth, kMessages))
                    .Add(across)
                    .Add(Pane(L"Preview", L"Preview", Rgb(236, 240, 230), right, kTop + kMessages + kBar, rightWidth,
                              kHeight - kMessages - kBar))
                    .Add(ox::gallery::Note(L"Where", L"", kLeft, kTop + kHeight + 10, kWidth));
  page.events = [](OpenWindow& window) {
    // Reads the sizes from the live panes, not from the constants, so the text follows the bars.
    // The window is held by reference and must outlive both handlers.
    const auto show = [&window] {
      window[L"Where"].Set(Property::kCaption, L"The folders are " + window[L"Folders"].Text(Property::kWidth) +
                                                   L" pixels wide, the messages " +
                                                   window[L"Messages"].Text(Property::kHeight) + L" pixels high.");
    };
    window[L"Down"].On(Event::kSplitterMoved, show);
    window[L"Across"].On(Event::kSplitterMoved, show);
    // Writes the line once at the start, before either bar has moved.
    show();
  };
}
