#include "pages.h"

namespace ox::gallery {
namespace {

std::vector<Page>& AllPages() {
  static std::vector<Page> pages;
  return pages;
}

}  // namespace

bool RegisterPage(const Page& page) {
  AllPages().push_back(page);
  return true;
}

const std::vector<Page>& Pages() { return AllPages(); }

authoring::Control Heading(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width) {
  constexpr int32_t kHeadingPoints = 14;
  constexpr int32_t kHeadingHeight = 28;
  return authoring::Label(name)
      .Caption(text)
      .At(x, y, width, kHeadingHeight)
      .Font(kFace, kHeadingPoints, true)
      .TextColour(kInkColour);
}

authoring::Control Note(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width) {
  constexpr int32_t kNotePoints = 9;
  constexpr int32_t kNoteHeight = 18;
  return authoring::Label(name)
      .Caption(text)
      .At(x, y, width, kNoteHeight)
      .Font(kFace, kNotePoints)
      .TextColour(kMutedColour);
}

}  // namespace ox::gallery
