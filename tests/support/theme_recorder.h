// The theme's drawings that the library asks for, recorded in place of the system's: each draw's theme class, part,
// state and rectangle, and whether any of that rectangle lay within what its DC lets show. While a recorder lives
// every theme class opens, whatever the system's theme: through the system when it can (so that a theme a control
// keeps open stays one the system knows once the recorder is gone), else as a stand-in of the recorder's, which the
// system's close never sees, even after the recorder. The themes that controls keep open are opened again at their
// next use when a recorder starts, so that it knows their classes, and again when it ends.
#pragma once

#include <windows.h>

#include <set>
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
  // A control may still hold a stand-in once the recorder has gone, and closes it at its next use or when it goes:
  // the stand-ins handed out are kept for the life of the program, and the system's close is wrapped to drop them.
  ~ThemeRecorder() {
    ox::gTheme = saved;
    current = nullptr;
    if (!standIns.empty()) {
      if (ox::gTheme.CloseThemeData != &OnCloseAfter) systemClose = ox::gTheme.CloseThemeData;
      ox::gTheme.CloseThemeData = &OnCloseAfter;
    }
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
  // Every stand-in handed out by any recorder, and how many closes of one were dropped once its recorder had gone.
  static inline std::set<HTHEME_OX> standIns;
  static inline int standInsClosedAfter = 0;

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
    if (standIn) {
      theme = reinterpret_cast<HTHEME_OX>(current->opened.size() + 1);
      standIns.insert(theme);
    }
    current->opened.push_back({theme, classes ? classes : L"", standIn});
    return theme;
  }
  // A theme of the system's, opened before the recorder or through it, is closed by the system; a stand-in, of this
  // recorder's or of one before it, is not.
  static HRESULT WINAPI OnClose(HTHEME_OX theme) {
    if (standIns.count(theme) || !current->saved.CloseThemeData) return S_OK;
    return current->saved.CloseThemeData(theme);
  }
  // The system's close once a recorder that handed out stand-ins has gone: a stand-in never reaches it.
  static HRESULT WINAPI OnCloseAfter(HTHEME_OX theme) {
    if (standIns.count(theme)) {
      ++standInsClosedAfter;
      return S_OK;
    }
    return systemClose ? systemClose(theme) : S_OK;
  }
  static inline decltype(ox::ThemeEntries::CloseThemeData) systemClose = nullptr;
  static HRESULT WINAPI OnDraw(HTHEME_OX theme, HDC dc, int part, int state, const RECT* rect, const RECT*) {
    const bool shows = dc && rect && RectVisible(dc, rect);
    const Opened* o = current->Find(theme);
    current->drawn.push_back({o ? o->classes : std::wstring(), part, state, rect ? *rect : RECT{}, shows});
    return S_OK;
  }
};

}  // namespace ox::test
