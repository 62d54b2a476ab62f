/*
 * Raises a global character set for the guard's lifetime; the constructor finishes every check
 * before it changes anything, and the destructor undoes the change only if the guard became
 * active.
 */
#include "draw/text/forced_charset.h"

#include "draw/fonts/font_settings.h"
#include "draw/text/text_style.h"

namespace ox {
bool gbDessinTexteBalise = false;
constexpr wchar_t kPremierNonAscii = 0x80;
}  // namespace ox

CJeuCaracteresForce::CJeuCaracteresForce(CStyleTexte* style, const wchar_t* text) : m_style(style) {
  ox::ReglagesPolices& settings = ox::Polices();
  if (settings.jeuCaracteresForce || ox::gbDessinTexteBalise || !settings.ansiPourAscii) return;
  if (ox::nPageCodeExecution() != ox::kPageCodeChinoisSimplifie || !text) return;
  for (const wchar_t* p = text; *p; ++p)
    if (*p >= ox::kPremierNonAscii) return;
  m_active = true;
  gnJeuCaracteresApplication = ANSI_CHARSET;
  // Giving the font its own source again is what rebuilds it, so the character set must already
  // have changed, here and in the destructor.
  if (m_style) m_style->police().SetSourceDPI(m_style->police().pclGetSourceDPI());
  settings.jeuCaracteresForce = true;
}

CJeuCaracteresForce::~CJeuCaracteresForce() {
  if (!m_active) return;
  gnJeuCaracteresApplication = ox::kAucunJeuForce;
  if (m_style) m_style->police().SetSourceDPI(m_style->police().pclGetSourceDPI());
  ox::Polices().jeuCaracteresForce = false;
}
