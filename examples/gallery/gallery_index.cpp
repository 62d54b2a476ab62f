#include "gallery_index.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace ox::gallery {
namespace {

using namespace authoring;

constexpr int32_t kMargin = 24;
constexpr int32_t kColumns = 2;
constexpr int32_t kButtonWidth = 240;
constexpr int32_t kButtonHeight = 32;
constexpr int32_t kButtonGap = 8;
constexpr int32_t kFirstButtonTop = 92;
// The distance from the screen's edge to the index, and from the index to the page that it opens.
constexpr int32_t kScreenGap = 16;
constexpr int32_t kPageGap = 8;

Window Design(const std::vector<Page>& pages) {
  const int32_t width = kColumns * kButtonWidth + (kColumns - 1) * kButtonGap;
  const int32_t rows = static_cast<int32_t>((pages.size() + kColumns - 1) / kColumns);
  Window index =
      Window(L"GalleryIndex")
          .Title(L"ox220obj gallery")
          .Size(width + 2 * kMargin, kFirstButtonTop + rows * (kButtonHeight + kButtonGap) + kMargin)
          .Background(kPageColour)
          .Add(Heading(L"Heading", L"The gallery", kMargin, 20, width))
          .Add(Note(L"Hint", L"A page for each family of controls: each button opens its page.", kMargin, 56, width));
  for (size_t i = 0; i < pages.size(); ++i) {
    const int32_t column = static_cast<int32_t>(i % kColumns), row = static_cast<int32_t>(i / kColumns);
    index.Add(authoring::Button(IndexButtonName(pages[i]))
                  .Caption(pages[i].title)
                  .At(kMargin + column * (kButtonWidth + kButtonGap),
                      kFirstButtonTop + row * (kButtonHeight + kButtonGap), kButtonWidth, kButtonHeight));
  }
  return index;
}

RECT WorkArea() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Moves a window to a point, kept inside the work area as far as its size allows.
void Place(HWND window, POINT point) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const RECT work = WorkArea();
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  point.x = std::max(work.left, std::min(point.x, work.right - width));
  point.y = std::max(work.top, std::min(point.y, work.bottom - height));
  SetWindowPos(window, nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::wstring IndexButtonName(const Page& page) {
  const std::string name = page.name;
  return L"Open_" + std::wstring(name.begin(), name.end());
}

Index::Index(authoring::Host& host) : host_(host), pages_(Pages().size()) {}

Index::~Index() { Close(); }

bool Index::Open() {
  const std::vector<Page>& pages = Pages();
  try {
    window_ = std::make_unique<OpenWindow>(host_.Open(Design(pages)));
  } catch (const std::exception& failure) {
    fprintf(stderr, "gallery: index: %s\n", failure.what());
    return false;
  }
  if (!window_->Hwnd()) return false;
  const RECT work = WorkArea();
  Place(window_->Hwnd(), POINT{work.left + kScreenGap, work.top + kScreenGap});
  for (size_t i = 0; i < pages.size(); ++i) Button(i).On(Event::kClick, [this, i] { ShowPage(i); });
  return true;
}

ControlHandle Index::Button(size_t page) { return (*window_)[IndexButtonName(Pages()[page])]; }

bool Index::ShowPage(size_t page) {
  OpenPage& open = pages_[page];
  if (open.window && open.window->IsOpen()) {
    SetForegroundWindow(open.window->Hwnd());
    return true;
  }
  if (!OpenPageWindow(host_, Pages()[page], open)) return false;
  // Beside the index, so that the index's buttons stay in sight.
  RECT index{};
  GetWindowRect(Hwnd(), &index);
  Place(open.window->Hwnd(), POINT{index.right + kPageGap, index.top});
  SetForegroundWindow(open.window->Hwnd());
  return true;
}

HWND Index::PageWindow(size_t page) const {
  const OpenPage& open = pages_[page];
  return open.window ? open.window->Hwnd() : nullptr;
}

void Index::Close() {
  for (OpenPage& open : pages_)
    if (open.window) open.window->Close();
  if (window_) window_->Close();
}

}  // namespace ox::gallery
