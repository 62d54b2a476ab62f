// The theme's drawings that the library asks for, recorded in place of the system's: each draw's theme class, part,
// state and rectangle, and whether any of that rectangle lay within what its DC lets show. While a recorder lives
// every theme class opens, whatever the system's theme.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "draw/images/theme_loader.h"

namespace ox::test {

struct ThemeRecorder {
  struct Draw {
    std::wstring classes;
    int part;
    int state;
    RECT rect;
    bool shows;  // some of the rectangle is within the DC's clipping
  };

  ThemeRecorder() : saved(ox::gTheme) {
    current = this;
    ox::gTheme.OpenThemeData = &OnOpen;
    ox::gTheme.CloseThemeData = &OnClose;
    ox::gTheme.GetThemePartSize = nullptr;
    ox::gTheme.DrawThemeBackground = &OnDraw;
  }
  ThemeRecorder(const ThemeRecorder&) = delete;
  ThemeRecorder& operator=(const ThemeRecorder&) = delete;
  ~ThemeRecorder() {
    ox::gTheme = saved;
    current = nullptr;
  }

  // The state of the first draw of that part, of any class; -1 when none was drawn.
  int State(int part) const {
    for (const Draw& d : drawn)
      if (d.part == part) return d.state;
    return -1;
  }
  // The states drawn for that part of that class, in order.
  std::vector<int> States(const wchar_t* classes, int part) const {
    std::vector<int> states;
    for (const Draw& d : drawn)
      if (d.part == part && d.classes == classes) states.push_back(d.state);
    return states;
  }

  static inline ThemeRecorder* current = nullptr;
  ox::ThemeEntries saved;
  // The classes opened, in order: a theme handle is its place in this list, plus one.
  std::vector<std::wstring> opened;
  std::vector<Draw> drawn;

 private:
  // The theme entries are system calls: on the 32-bit target they take the stdcall convention, which a lambda
  // does not convert to.
  static HTHEME_OX WINAPI OnOpen(HWND, LPCWSTR classes) {
    current->opened.emplace_back(classes ? classes : L"");
    return reinterpret_cast<HTHEME_OX>(current->opened.size());
  }
  static HRESULT WINAPI OnClose(HTHEME_OX) { return S_OK; }
  static HRESULT WINAPI OnDraw(HTHEME_OX theme, HDC dc, int part, int state, const RECT* rect, const RECT*) {
    const size_t index = reinterpret_cast<size_t>(theme) - 1;
    const bool shows = dc && rect && RectVisible(dc, rect);
    current->drawn.push_back({index < current->opened.size() ? current->opened[index] : std::wstring(), part, state,
                              rect ? *rect : RECT{}, shows});
    return S_OK;
  }
};

}  // namespace ox::test
