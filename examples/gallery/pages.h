// The gallery's pages: each is a window of the library, designed with the authoring layer and opened by name
// through the library's exports, and becomes one PNG with --screenshots. A page registers itself from its own
// source file:
//
//   OX_GALLERY_PAGE(buttons, L"Buttons and labels") {
//     page.design = Window(L"Buttons").Size(480, 320).Add(Button(L"Send").Caption(L"&Send").At(16, 16, 96, 28));
//     page.events = [](OpenWindow& window) { window[L"Send"].On(Event::kClick, [] { ... }); };
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring.h"

namespace ox::gallery {

// The gallery's look: one font and a few colours that every page shares. The face has a bold that draws
// heavier at every size under Wine too, whose own Tahoma Bold has outlines as thin as the regular's.
inline constexpr wchar_t kFace[] = L"Arial";
inline constexpr uint32_t kPageColour = authoring::Rgb(246, 247, 250);
inline constexpr uint32_t kInkColour = authoring::Rgb(34, 40, 49);
inline constexpr uint32_t kMutedColour = authoring::Rgb(96, 104, 116);
inline constexpr uint32_t kAccentColour = authoring::Rgb(22, 96, 180);

// What a page gives: its window, and the event code to attach once the window is open.
struct PageContent {
  authoring::Window design{L"Page"};
  std::function<void(authoring::OpenWindow& window)> events;
};

struct Page {
  const char* name;      // the PNG's file name, without extension
  const wchar_t* title;  // the page's title
  void (*build)(PageContent& page);
};

bool RegisterPage(const Page& page);
const std::vector<Page>& Pages();

// An open page: its window and the content whose event code refers to it.
struct OpenPage {
  PageContent content;
  std::unique_ptr<authoring::OpenWindow> window;
};
// Builds the page, opens its window and attaches its code. False, with the reason on standard error, when the
// window does not open.
bool OpenPageWindow(authoring::Host& host, const Page& page, OpenPage& open);

// A page's heading and the line under it, in the gallery's look.
authoring::Control Heading(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width);
authoring::Control Note(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width);

// The countries of the system's ISO 3166-1 list, loaded once into the host engine's file kCountryFile (items
// ALPHA2, ALPHA3, NUMERIC, NAME and OFFICIAL_NAME) for the pages that bind to it or read it.
inline constexpr wchar_t kCountryFile[] = L"COUNTRY";
struct Country {
  std::wstring alpha2;
  std::wstring alpha3;
  std::wstring numeric;
  std::wstring name;
  std::wstring officialName;
};
// Loads the file when the engine does not hold it yet; false, with the reason on standard error, when the list
// does not load.
bool LoadCountryFile();
// The countries in the order of their names; none when the list does not load.
std::vector<Country> Countries();
// A country's cells, a tab between each, for a table's or a combo's rows.
std::wstring Cells(std::initializer_list<std::wstring_view> cells);

}  // namespace ox::gallery

#define OX_GALLERY_PAGE(name, title)                                     \
  static void OxGalleryPage_##name(::ox::gallery::PageContent& page);    \
  [[maybe_unused]] static const bool ox_gallery_page_##name =            \
      ::ox::gallery::RegisterPage({#name, title, OxGalleryPage_##name}); \
  static void OxGalleryPage_##name([[maybe_unused]] ::ox::gallery::PageContent& page)
