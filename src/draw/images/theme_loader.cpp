/*
 * Loads the theme library at the first question about themes, binds its entries into ox::gTheme,
 * and opens, draws with and closes theme handles through them. Callers test an entry before using
 * it, because a missing one stays null. A generation counter ties the parts together: a theme
 * change or the library's release raises it, and CThemeOuvert then reopens its theme at the next
 * use.
 */
#include "draw/images/theme_loader.h"

#include "core/system/owned_handle.h"

namespace ox {
ThemeEntries gTheme = {};
}  // namespace ox

namespace {
// Cleared when the library fails to load, so that bUxThemeDisponible does not try again at each
// call.
bool gbThemesPermis = true;
bool gbThemeCharge = false;
HMODULE ghUxTheme = nullptr;
// gbActif means something only while this is true.
bool gbActifConnu = false;
bool gbActif = false;

template <typename Function>
void Lie(Function& entree, const char* nom) {
  entree = reinterpret_cast<Function>(GetProcAddress(ghUxTheme, nom));
}
uint32_t gnGenerationTheme = 0;
}  // namespace

void ox::OublieThemeActif() {
  gbActifConnu = false;
  ++gnGenerationTheme;
}

uint32_t ox::nGenerationTheme() { return gnGenerationTheme; }

bool ChargeUxTheme() {
  ghUxTheme = LoadLibraryW(L"UxTheme.dll");
  if (!ghUxTheme) {
    gbThemesPermis = false;
    return false;
  }
  ox::ThemeEntries& t = ox::gTheme;
  Lie(t.OpenThemeData, "OpenThemeData");
  Lie(t.CloseThemeData, "CloseThemeData");
  Lie(t.DrawThemeBackground, "DrawThemeBackground");
  GetProcAddress(ghUxTheme, "DrawThemeText");
  Lie(t.IsThemeBackgroundPartiallyTransparent, "IsThemeBackgroundPartiallyTransparent");
  Lie(t.GetThemePartSize, "GetThemePartSize");
  Lie(t.GetThemeBackgroundContentRect, "GetThemeBackgroundContentRect");
  GetProcAddress(ghUxTheme, "GetThemeMetric");
  Lie(t.IsThemeActive, "IsThemeActive");
  Lie(t.GetThemeBackgroundRegion, "GetThemeBackgroundRegion");
  GetProcAddress(ghUxTheme, "GetThemeTextExtent");
  Lie(t.GetThemeColor, "GetThemeColor");
  GetProcAddress(ghUxTheme, "SetWindowTheme");
  gbThemeCharge = true;
  return true;
}

void LibereUxTheme() {
  if (!ghUxTheme) return;
  ox::LoadedModule(std::exchange(ghUxTheme, nullptr)).reset();
  ox::gTheme = {};
  gbThemeCharge = false;
  gbActifConnu = false;
  // The themes kept open belonged to the library just freed.
  ++gnGenerationTheme;
}

bool bUxThemeDisponible() {
  if (!gbThemesPermis) return false;
  if (gbThemeCharge) return true;
  return ChargeUxTheme();
}

// The system's answer is kept until OublieThemeActif or LibereUxTheme clears gbActifConnu. A
// missing IsThemeActive entry counts as no active theme.
bool bThemeActif() {
  if (!bUxThemeDisponible()) return false;
  if (!gbActifConnu) {
    gbActif = ox::gTheme.IsThemeActive && ox::gTheme.IsThemeActive();
    gbActifConnu = true;
  }
  return gbActif;
}

// Overwrites the handle without closing an earlier one, and leaves it untouched when themes are
// unavailable, so the holder must come in empty.
bool bOuvreTheme(CTheme& theme, HWND fenetre, const wchar_t* classes) {
  if (!bUxThemeDisponible()) return false;
  theme.hTheme = ox::gTheme.OpenThemeData ? ox::gTheme.OpenThemeData(fenetre, classes) : nullptr;
  return theme.hTheme != nullptr;
}

void FermeTheme(CTheme& theme) {
  if (theme.hTheme && ox::gTheme.CloseThemeData) ox::gTheme.CloseThemeData(theme.hTheme);
}

int32_t nDessineFondTheme(CTheme& theme, HDC dc, int32_t partie, int32_t etat, const RECT& rect) {
  if (!ox::gTheme.DrawThemeBackground) return E_FAIL;
  return ox::gTheme.DrawThemeBackground(theme.hTheme, dc, partie, etat, &rect, nullptr);
}

// The class list is not compared, so one holder serves one list. A failed opening is remembered
// too: null is answered without another attempt until the window, DPI or generation changes.
HTHEME_OX CThemeOuvert::hGetTheme(HWND fenetre, const wchar_t* classes, int32_t nDpi) {
  if (m_bOuvert && m_hFenetre == fenetre && m_nDpi == nDpi && m_nGeneration == ox::nGenerationTheme())
    return m_theme.hTheme;
  Ferme();
  m_hFenetre = fenetre;
  m_nDpi = nDpi;
  m_nGeneration = ox::nGenerationTheme();
  m_bOuvert = true;
  bOuvreTheme(m_theme, fenetre, classes);
  return m_theme.hTheme;
}

void CThemeOuvert::Ferme() {
  FermeTheme(m_theme);
  // FermeTheme leaves the handle in place, and CTheme's destructor calls it again; without this
  // reset the same theme would be closed twice.
  m_theme.hTheme = nullptr;
  m_bOuvert = false;
  m_hFenetre = nullptr;
}
