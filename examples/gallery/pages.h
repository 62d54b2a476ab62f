// The gallery's pages: each shows one family of controls in a window of its own, and becomes one PNG with
// --screenshots. A page registers itself from its own source file:
//
//   OX_GALLERY_PAGE(buttons, L"Buttons") { /* create the controls as children of `page` */ }
#pragma once

#include <windows.h>

#include <vector>

namespace ox::gallery {

// What a page's builder may use: the library's interface version, loaded by the gallery.
struct Library {
  int version = 0;
};

struct Page {
  const char* name;      // the PNG's file name, without extension
  const wchar_t* title;  // the window's caption
  void (*build)(HWND page, const Library& library);
};

bool RegisterPage(const Page& page);
const std::vector<Page>& Pages();

}  // namespace ox::gallery

#define OX_GALLERY_PAGE(name, title)                                                  \
  static void OxGalleryPage_##name(HWND page, const ::ox::gallery::Library& library); \
  [[maybe_unused]] static const bool ox_gallery_page_##name =                         \
      ::ox::gallery::RegisterPage({#name, title, OxGalleryPage_##name});              \
  static void OxGalleryPage_##name([[maybe_unused]] HWND page, [[maybe_unused]] const ::ox::gallery::Library& library)
