#include "core/system/windows_probes.h"

#include <windows.h>

#include <wctype.h>

namespace {
constexpr int32_t kDefaultWheelLines = 3;
constexpr int32_t kWheelDelta = 120;
constexpr UINT kScrollByPage = WHEEL_PAGESCROLL;
constexpr WORD kMissingGlyph = 0xFFFF;
constexpr WORD kFallbackGlyph = 0xCF;  // what fonts without the character map it to
constexpr int kGlyphExtent = 1000;
}  // namespace

bool bMFCChargee() { return GetModuleHandleW(L"MFC90UD") || GetModuleHandleW(L"MFC90U"); }

bool bAffichage8BitsOuMoins(HDC dc) {
  if (!dc) return false;
  const int colours = GetDeviceCaps(dc, NUMCOLORS);
  return colours >= 0 && colours <= 256 && GetDeviceCaps(dc, BITSPIXEL) <= 8;
}

bool bDCAOrigineDecalee(HDC dc) {
  POINT origin = {0, 0};
  GetWindowOrgEx(dc, &origin);
  return origin.x != 0 || origin.y != 0;
}

bool bGlypheDisponible(HDC dc, wchar_t character) {
  WORD glyph = kMissingGlyph;
  GCP_RESULTSW results = {};
  results.lStructSize = sizeof results;
  results.lpGlyphs = reinterpret_cast<LPWSTR>(&glyph);
  results.nGlyphs = 1;
  GetCharacterPlacementW(dc, &character, 1, kGlyphExtent, &results, 0);
  return glyph != kMissingGlyph && glyph != kFallbackGlyph;
}

int32_t nLignesDefilementMolette(WPARAM wParam, BOOL* byPage) {
  UINT lines = 0;
  if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = kDefaultWheelLines;
  const int32_t delta = static_cast<int16_t>(HIWORD(wParam));
  if (lines == kScrollByPage) {
    if (byPage) *byPage = TRUE;
    return delta > 0 ? 1 : -1;
  }
  return delta * int32_t(lines) / kWheelDelta;
}

bool bEstMessageSouris(UINT message) {
  return (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

bool bEstMessageEntree(UINT message) {
  return (message >= WM_KEYDOWN && message <= WM_UNICHAR) || bEstMessageSouris(message);
}

uint32_t nCodeToucheChiffre(const wchar_t* label) {
  if (!label) return 0;
  const wchar_t* ampersand = wcschr(label, L'&');
  if (!ampersand) return 0;
  wchar_t key = ampersand[1];
  // Letters that sit on the number row of a French keyboard give their digit key.
  switch (key) {
    case 0x00E9:
      key = L'2';
      break;
    case 0x00E8:
      key = L'7';
      break;
    case 0x00E7:
      key = L'9';
      break;
    case 0x00E0:
      key = L'0';
      break;
    default:
      key = wchar_t(reinterpret_cast<uintptr_t>(CharUpperW(reinterpret_cast<LPWSTR>(uintptr_t(key)))));
  }
  if ((key >= L'0' && key <= L'9') || (key >= L'A' && key <= L'Z')) return uint32_t(key) | ox::kMnemonicKeyFlag;
  return 0;
}

HWND hFenetreNonEnfant(HWND window) {
  if (!window) return nullptr;
  while (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
    HWND parent = GetParent(window);
    if (!parent) return nullptr;
    if (GetWindowLongW(parent, GWL_STYLE) & WS_POPUP) return parent;
    window = parent;
  }
  return window;
}

namespace {
void SetMenuState(HMENU menu, UINT command, UINT state) {
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STATE;
  info.fState = state;
  SetMenuItemInfoW(menu, command, FALSE, &info);
}
}  // namespace

void GriseOptionMenu(HMENU menu, UINT command) { SetMenuState(menu, command, MFS_GRAYED | MFS_DISABLED); }

void ActiveOptionMenu(HMENU menu, UINT command) { SetMenuState(menu, command, MFS_ENABLED); }
