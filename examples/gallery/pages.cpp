#include "pages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include "data/data_engine.h"

namespace ox::gallery {
namespace {

std::vector<Page>& AllPages() {
  static std::vector<Page> pages;
  return pages;
}

}  // namespace

bool RegisterPage(const Page& page) {
  // In the order of their names, whatever order the pages' files were linked in.
  std::vector<Page>& pages = AllPages();
  pages.insert(std::upper_bound(pages.begin(), pages.end(), page,
                                [](const Page& a, const Page& b) { return strcmp(a.name, b.name) < 0; }),
               page);
  return true;
}

const std::vector<Page>& Pages() { return AllPages(); }

bool OpenPageWindow(authoring::Host& host, const Page& page, OpenPage& open) {
  open.content = PageContent{};
  page.build(open.content);
  try {
    open.window = std::make_unique<authoring::OpenWindow>(host.Open(open.content.design));
    if (open.content.events) open.content.events(*open.window);
  } catch (const std::exception& failure) {
    fprintf(stderr, "gallery: page %s: %s\n", page.name, failure.what());
    return false;
  }
  return open.window->Hwnd() != nullptr;
}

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

bool LoadCountryFile() {
  if (host::data::RecordCount(kCountryFile) > 0) return true;
  std::wstring error;
  if (host::data::LoadCountries(kCountryFile, &error) >= 0) return true;
  fwprintf(stderr, L"gallery: %ls\n", error.c_str());
  return false;
}

std::vector<Country> Countries() {
  std::vector<Country> countries;
  if (!LoadCountryFile()) return countries;
  for (int64_t record : host::data::RecordNumbers(kCountryFile, L"NAME")) {
    auto item = [record](const wchar_t* name) { return host::data::ReadItem(kCountryFile, record, name); };
    countries.push_back({item(L"ALPHA2"), item(L"ALPHA3"), item(L"NUMERIC"), item(L"NAME"), item(L"OFFICIAL_NAME")});
  }
  return countries;
}

std::wstring Cells(std::initializer_list<std::wstring_view> cells) {
  std::wstring row;
  bool first = true;
  for (std::wstring_view cell : cells) {
    if (!std::exchange(first, false)) row += L'\t';
    row += cell;
  }
  return row;
}

}  // namespace ox::gallery
