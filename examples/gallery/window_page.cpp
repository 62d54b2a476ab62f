// The window itself: opened by name, centred, with its title, client size and colour from its description; its
// controls follow its edges when it is resized, its status bar's panes share its width, and its own button closes
// it.
#include "pages.h"

using namespace ox::authoring;

namespace {

// A status pane in the gallery's font: fixed, or a share of the free width; showing text or a live value.
StatusPaneRecord Pane(const wchar_t* name, const wchar_t* text, int32_t width, int32_t mode, int32_t content) {
  StatusPaneRecord pane;
  pane.name = name;
  pane.text = text;
  pane.width = width;
  pane.widthMode = mode;
  pane.weight = mode == 2 ? 1 : 0;
  pane.content = content;
  pane.style.font.face = ox::gallery::kFace;
  pane.style.font.height = -12;
  pane.style.font.colour = ox::gallery::kInkColour;
  return pane;
}

constexpr int32_t kFixed = 0, kShare = 2;
constexpr int32_t kText = 0, kMessages = 2, kDate = 3, kTime = 4;

}  // namespace

OX_GALLERY_PAGE(window, L"The window") {
  page.design =
      Window(L"GalleryWindow")
          .Title(L"ox220obj gallery: the window")
          .Size(520, 300)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"A window opened by name", 24, 20, 472))
          .Add(
              ox::gallery::Note(L"Line1", L"Its title, client size and colour come from its description.", 24, 56, 472))
          .Add(ox::gallery::Note(L"Line2", L"Resize it: the buttons keep to the corner, the first status pane widens.",
                                 24, 76, 472))
          .Add(Label(L"Panel")
                   .Caption(L"This panel stretches with the window.")
                   .At(24, 112, 472, 96)
                   .Background(Rgb(255, 255, 255))
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kCentre, Align::kCentre)
                   .StretchWidth()
                   .StretchHeight())
          .Add(Button(L"About")
                   .Caption(L"&About")
                   .At(304, 240, 92, 30)
                   .Font(ox::gallery::kFace, 9)
                   .AnchorRight()
                   .AnchorBottom())
          .Add(Button(L"Close")
                   .Caption(L"&Close")
                   .Kind(ButtonKind::kCancel)
                   .At(404, 240, 92, 30)
                   .Font(ox::gallery::kFace, 9)
                   .AnchorRight()
                   .AnchorBottom())
          .StatusBar({Pane(L"Message", L"Ready", 0, kShare, kMessages), Pane(L"Mode", L"Gallery", 80, kFixed, kText),
                      Pane(L"Date", L"", 90, kFixed, kDate), Pane(L"Time", L"", 84, kFixed, kTime)});
  page.events = [](OpenWindow& window) {
    window[L"About"].On(Event::kClick, [&window] {
      window[L"Panel"].Set(Property::kCaption, L"A window of ox220obj.dll, described in bytes and opened by name.");
      window.Member(L"Message").Set(Property::kCaption, L"About: the window page");
    });
    // The click's code closes the window that raised it.
    window[L"Close"].On(Event::kClick, [&window] { window.Close(); });
  };
}
