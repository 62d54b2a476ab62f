// The gallery's first window: a button for each page, which opens the page's window beside it, or brings it
// forward when it is open already. Every page can be found from it; closing it closes the pages.
#pragma once

#include <windows.h>

#include <stddef.h>

#include <deque>
#include <memory>
#include <string>

#include "authoring.h"
#include "pages.h"

namespace ox::gallery {

class Index {
 public:
  explicit Index(authoring::Host& host);
  ~Index();
  Index(const Index&) = delete;
  Index& operator=(const Index&) = delete;

  // Opens the index window at the left of the screen's work area; false when it does not open.
  bool Open();
  bool IsOpen() const { return window_ && window_->IsOpen(); }
  HWND Hwnd() const { return window_ ? window_->Hwnd() : nullptr; }
  // The button that opens the page at this place of Pages().
  authoring::ControlHandle Button(size_t page);
  // Opens the page (or brings it forward) beside the index, as its button does; false when it does not open.
  bool ShowPage(size_t page);
  // The window of the page, null while it is not open.
  HWND PageWindow(size_t page) const;
  // Closes the pages, then the index.
  void Close();

 private:
  authoring::Host& host_;
  std::unique_ptr<authoring::OpenWindow> window_;
  std::deque<OpenPage> pages_;  // one for each page, in the order of Pages()
};

// The name of the button that opens a page.
std::wstring IndexButtonName(const Page& page);

}  // namespace ox::gallery
