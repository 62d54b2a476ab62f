// Process-wide settings that every font description obeys: the character set forced on all fonts, the
// application's code page, and the words of the application that decide how fonts are made and texts drawn.
#ifndef DRAW_FONTS_FONT_SETTINGS_H_
#define DRAW_FONTS_FONT_SETTINGS_H_

#include <windows.h>

#include <stdint.h>

class CTableHachageTexte;

namespace ox {
// `gnJeuCaracteresApplication` when no character set is forced.
constexpr uint8_t kAucunJeuForce = 127;
constexpr uint8_t kJeuSymbole = SYMBOL_CHARSET;
constexpr uint32_t kPageCodeChinoisSimplifie = 936;
constexpr uint32_t kPageCodeJaponais = 932;
constexpr uint32_t kPageCodeUTF8 = 65001;

// The application's font words. The application context sets them as the application asks; the text drawing
// guard raises `policePrivee` and `jeuCaracteresForce` for the time of one drawing.
struct ReglagesPolices {
  // Fonts are made for their description alone (with character set 0) rather than taken from the cache.
  bool policePrivee = false;
  // A text drawing guard has forced character set 0; nested guards do nothing.
  bool jeuCaracteresForce = false;
  // Plain ASCII texts are drawn with character set 0 under code page 936.
  bool ansiPourAscii = false;
  // Disabled texts use fixed greys rather than the 3-D system colours.
  bool grisFixe = false;
  // Face substitution pairs {face, replacement} (texts owned by the table's owner); null for none.
  CTableHachageTexte* substitutions = nullptr;
};

ReglagesPolices& Polices();
}  // namespace ox

// Character set forced on every font but symbol fonts; ox::kAucunJeuForce for none.
extern uint8_t gnJeuCaracteresApplication;

// Face substitution of a logical font: answers 1 when the table gave the face another name.
int32_t SubstituePolice(CTableHachageTexte* table, LOGFONTW& font);

#endif  // DRAW_FONTS_FONT_SETTINGS_H_
