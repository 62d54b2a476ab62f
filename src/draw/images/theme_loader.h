// The theme library ("UxTheme.dll"), bound at run time: whether themes are available and active, and the
// theme handle holder through which controls draw their themed parts. Without it every caller draws its
// classic look.
#ifndef DRAW_IMAGES_THEME_LOADER_H_
#define DRAW_IMAGES_THEME_LOADER_H_

#include <windows.h>

#include <stdint.h>

using HTHEME_OX = void*;

namespace ox {
// The kept entries of the theme library; null until it is loaded (or when an entry is missing).
struct ThemeEntries {
  HTHEME_OX(WINAPI* OpenThemeData)(HWND, LPCWSTR);
  HRESULT(WINAPI* CloseThemeData)(HTHEME_OX);
  HRESULT(WINAPI* DrawThemeBackground)(HTHEME_OX, HDC, int, int, const RECT*, const RECT*);
  BOOL(WINAPI* IsThemeBackgroundPartiallyTransparent)(HTHEME_OX, int, int);
  HRESULT(WINAPI* GetThemePartSize)(HTHEME_OX, HDC, int, int, const RECT*, int, SIZE*);
  HRESULT(WINAPI* GetThemeBackgroundContentRect)(HTHEME_OX, HDC, int, int, const RECT*, RECT*);
  BOOL(WINAPI* IsThemeActive)();
  HRESULT(WINAPI* GetThemeBackgroundRegion)(HTHEME_OX, HDC, int, int, const RECT*, HRGN*);
  HRESULT(WINAPI* GetThemeColor)(HTHEME_OX, int, int, int, COLORREF*);
};
extern ThemeEntries gTheme;
// Empties the cache of the theme's activity, so that the next question asks the system again; the themes that
// `CThemeOuvert` keeps open are opened again at their next use.
void OublieThemeActif();
// Counts the changes of the system's theme that `OublieThemeActif` was told of.
uint32_t nGenerationTheme();
}  // namespace ox

// Holds one theme handle; closes it on destruction.
class CTheme {
 public:
  CTheme() = default;
  CTheme(const CTheme&) = delete;
  CTheme& operator=(const CTheme&) = delete;
  ~CTheme() { FermeTheme(*this); }
  friend void FermeTheme(CTheme& theme);

  HTHEME_OX hTheme = nullptr;
};

// A theme kept open for a control that paints often (a looper's template control paints once a row): it is
// opened at its first use and again when the window, its DPI or the system's theme changed since; closed on
// destruction. The class list is a literal of the caller's, the same at each use.
class CThemeOuvert {
 public:
  CThemeOuvert() = default;
  CThemeOuvert(const CThemeOuvert&) = delete;
  CThemeOuvert& operator=(const CThemeOuvert&) = delete;
  ~CThemeOuvert() { Ferme(); }

  // The window's theme of the class list at that DPI, null when none opens.
  HTHEME_OX hGetTheme(HWND fenetre, const wchar_t* classes, int32_t nDpi);
  void Ferme();

 private:
  CTheme m_theme;
  HWND m_hFenetre = nullptr;
  int32_t m_nDpi = 0;
  uint32_t m_nGeneration = 0;
  bool m_bOuvert = false;  // a theme was asked for those: m_theme holds its answer, null or not
};

bool bUxThemeDisponible();
bool ChargeUxTheme();
// The library's shutdown: frees the theme library when it was loaded and forgets its entries, so that a later
// start-up in the same process loads it again.
void LibereUxTheme();
bool bThemeActif();
bool bOuvreTheme(CTheme& theme, HWND fenetre, const wchar_t* classes);
void FermeTheme(CTheme& theme);
int32_t nDessineFondTheme(CTheme& theme, HDC dc, int32_t partie, int32_t etat, const RECT& rect);

#endif  // DRAW_IMAGES_THEME_LOADER_H_
