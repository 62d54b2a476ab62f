// Planes and the keyboard: a window that shows one plane of its controls at a time, switched by its buttons, which
// Tab, the arrows, Enter and their Alt shortcuts reach.
#include "pages.h"

using namespace ox::authoring;

namespace {

constexpr int32_t kAltD = 0x40000044;
constexpr int32_t kAltP = 0x40000050;

// A panel of the page that shows only on its plane.
Control Panel(const wchar_t* name, const wchar_t* text, int32_t plane, uint32_t colour) {
  Control panel = Label(name)
                      .Caption(text)
                      .At(24, 132, 472, 100)
                      .Background(colour)
                      .Font(ox::gallery::kFace, 10)
                      .TextColour(ox::gallery::kInkColour)
                      .Align(Align::kCentre, Align::kCentre);
  panel.Common().layer = plane;
  return panel;
}

Control PlaneButton(const wchar_t* name, const wchar_t* caption, int32_t x, int32_t shortcut) {
  Control button = Button(name).Caption(caption).At(x, 84, 120, 30).Font(ox::gallery::kFace, 9);
  button.Common().shortcut = shortcut;
  return button;
}

}  // namespace

OX_GALLERY_PAGE(planes, L"Planes and keys") {
  page.design =
      Window(L"GalleryPlanes")
          .Title(L"ox220obj gallery: planes and keys")
          .Size(520, 260)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"One plane at a time", 24, 20, 472))
          .Add(ox::gallery::Note(L"Line", L"Tab, the arrows and Alt+D or Alt+P move and press the buttons.", 24, 52,
                                 472))
          .Add(PlaneButton(L"Details", L"&Details", 24, kAltD))
          .Add(PlaneButton(L"Payment", L"&Payment", 152, kAltP))
          .Add(Panel(L"DetailsPanel", L"Details: the order's lines and their quantities.", 1, Rgb(255, 255, 255)))
          .Add(Panel(L"PaymentPanel", L"Payment: the card, the amount and the date.", 2, Rgb(232, 241, 252)));
  page.events = [](OpenWindow& window) {
    window.Self().Set(Property::kPlanes, 1);
    window[L"Details"].On(Event::kClick, [&window] { window.Self().Set(Property::kPlanes, 1); });
    window[L"Payment"].On(Event::kClick, [&window] { window.Self().Set(Property::kPlanes, 2); });
  };
}
