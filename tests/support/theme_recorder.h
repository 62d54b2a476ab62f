// The theme's drawings that the library asks for, recorded in place of the system's: each draw's theme class, part,
// state and rectangle, and whether any of that rectangle lay within what its DC lets show. While a recorder lives
// every theme class opens, whatever the system's theme: through the system when it can (so that a theme a control
// keeps open stays one the system knows once the recorder is gone), else as a stand-in of the recorder's. The themes
// that controls keep open are opened again at their next use when a recorder starts, so that it knows their classes,
// and again when it ends.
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
    ox::OublieThemeActif();
  }
  ThemeRecorder(const ThemeRecorder&) = delete;
  ThemeRecorder& operator=(const ThemeRecorder&) = delete;
  ~ThemeRecorder() {
    ox::gTheme = saved;
    current = nullptr;
    ox::OublieThemeActif();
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
  // The themes opened, in order, with their classes; a stand-in's handle is its place in this list, plus one.
  struct Opened {
    HTHEME_OX theme;
    std::wstring classes;
    bool standIn;
  };
  std::vector<Opened> opened;
  std::vector<Draw> drawn;

 private:
  const Opened* Find(HTHEME_OX theme) const {
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
      if (it->theme == theme) return &*it;
    return nullptr;
  }
  // The theme entries are system calls: on the 32-bit target they take the stdcall convention, which a lambda
  // does not convert to.
  static HTHEME_OX WINAPI OnOpen(HWND window, LPCWSTR classes) {
    HTHEME_OX theme = current->saved.OpenThemeData ? current->saved.OpenThemeData(window, classes) : nullptr;
    const bool standIn = theme == nullptr;
    if (standIn) theme = reinterpret_cast<HTHEME_OX>(current->opened.size() + 1);
    current->opened.push_back({theme, classes ? classes : L"", standIn});
    return theme;
  }
  // A theme of the system's, opened before the recorder or through it, is closed by the system.
  static HRESULT WINAPI OnClose(HTHEME_OX theme) {
    const Opened* o = current->Find(theme);
    if ((o && o->standIn) || !current->saved.CloseThemeData) return S_OK;
    return current->saved.CloseThemeData(theme);
  }
  static HRESULT WINAPI OnDraw(HTHEME_OX theme, HDC dc, int part, int state, const RECT* rect, const RECT*) {
    const bool shows = dc && rect && RectVisible(dc, rect);
    const Opened* o = current->Find(theme);
    current->drawn.push_back({o ? o->classes : std::wstring(), part, state, rect ? *rect : RECT{}, shows});
    return S_OK;
  }
};

}  // namespace ox::test
