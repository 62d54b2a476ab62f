// Dockable bars: two bars of buttons share the top edge, sized to their buttons; a column of tools stands at the
// left edge. Each is dragged by its grip onto another edge or out of the window, where it floats in a frame of
// its own; its caption drags it back.
#include <string>
#include <vector>

#include "controls/containers.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kColumnWidth = 72;
constexpr int32_t kLeft = kColumnWidth + 6 + 24;
constexpr int32_t kWidth = 660 - kLeft - 24;
constexpr int32_t kTop = kButtonHeight + 6 + 20;

// A bar sized to its buttons, at a position, its buttons of the widths given.
Control Bar(const wchar_t* name, int32_t position, int32_t x, int32_t y,
            const std::vector<std::pair<std::wstring, int32_t>>& buttons) {
  Control bar = DockableBar(name).At(x, y, 100, kButtonHeight + 6).Caption(name);
  DockableBarPart& part = bar.Own<DockableBarPart>();
  part.Position(position).AutomaticSize().Spacing(2).RemembersPosition(false);
  part.background.background = Rgb(232, 236, 243);
  part.background.line = Rgb(200, 206, 216);
  for (const auto& [caption, width] : buttons)
    part.Add(Button(std::wstring(name) + caption).Caption(caption).At(0, 0, width, kButtonHeight));
  return bar;
}
}  // namespace

OX_GALLERY_PAGE(docks, L"Dockable bars") {
  Control file = Bar(L"File", 0, 0, 0, {{L"New", 56}, {L"Open", 56}, {L"Save", 56}});
  Control edit = Bar(L"Edit", 0, 200, 0, {{L"Cut", 48}, {L"Copy", 48}, {L"Paste", 56}});
  Control tools =
      Bar(L"Tools", 2, 0, kButtonHeight + 6,
          {{L"Pen", kColumnWidth}, {L"Brush", kColumnWidth}, {L"Text", kColumnWidth}, {L"Erase", kColumnWidth}});
  page.design = Window(L"GalleryDocks")
                    .Title(L"ox220obj gallery: dockable bars")
                    .Size(660, 4 * 26 + 2 * 30 + 24)
                    .Background(ox::gallery::kPageColour)
                    .Add(file)
                    .Add(edit)
                    .Add(tools)
                    .Add(ox::gallery::Heading(L"Heading", L"Dockable bars", kLeft, kTop, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"Drag a bar by its grip onto another edge of the window,", kLeft,
                                           kTop + 40, kWidth))
                    .Add(ox::gallery::Note(L"Hint2", L"or out of it to float it; drag its frame's caption to dock it.",
                                           kLeft, kTop + 62, kWidth));
}
