// The library's scroll bars beside a list-like control on a window, as a test finds them: the visible child windows
// of the bar's class over the control's rectangle, which the control places as its own bar sub-controls.
#pragma once

#include <windows.h>

#include <string>

namespace ox::test {

struct LibraryScrollBarSearch {
  HWND control;
  bool vertical;
  bool anyOrientation;
  HWND found = nullptr;
};

inline BOOL CALLBACK FindLibraryScrollBar(HWND child, LPARAM context) {
  auto& s = *reinterpret_cast<LibraryScrollBarSearch*>(context);
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  RECT bar{};
  RECT box{};
  RECT both{};
  GetWindowRect(child, &bar);
  GetWindowRect(s.control, &box);
  const bool upright = bar.bottom - bar.top > bar.right - bar.left;
  if (std::wstring(name) == L"OXSCROLLBAR" && IsWindowVisible(child) && IntersectRect(&both, &bar, &box) &&
      (s.anyOrientation || upright == s.vertical))
    s.found = child;
  return s.found == nullptr;
}

// The visible library bar over the control, upright or lying (either with `anyOrientation`); none when there is none.
inline HWND LibraryScrollBar(HWND control, bool vertical, bool anyOrientation = false) {
  LibraryScrollBarSearch search{control, vertical, anyOrientation};
  EnumChildWindows(GetAncestor(control, GA_ROOT), FindLibraryScrollBar, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The range, page and position that the bar answers a program that reads it (all zero without a bar).
inline SCROLLINFO LibraryScrollBarFigures(HWND bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!bar || !GetScrollInfo(bar, SB_CTL, &info)) return SCROLLINFO{};
  return info;
}

// The figures as a test prints them: "min-max page N at P".
inline std::string FiguresText(const SCROLLINFO& info) {
  return std::to_string(info.nMin) + "-" + std::to_string(info.nMax) + " page " + std::to_string(info.nPage) + " at " +
         std::to_string(info.nPos);
}

}  // namespace ox::test
