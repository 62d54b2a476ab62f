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
// Empties the cache of the theme's activity, so that the next question asks the system again.
void OublieThemeActif();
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
