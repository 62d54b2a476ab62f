// Colour codes: a plain 0x00BBGGRR colour, or a special code for a system colour of the theme, the default
// colour or no colour. They resolve to a plain colour when drawn, so a theme change shows at once.
#ifndef CORE_COLOURS_COLOUR_H_
#define CORE_COLOURS_COLOUR_H_

#include <windows.h>

#include <stdint.h>

class CChaine;
class IPeintre;  // <ox220obj/painter.h>

namespace ox {
enum CouleurSpeciale : uint32_t {
  kCouleur3DClair = 0xF1000000,      // COLOR_BTNHIGHLIGHT
  kCouleur3DTresClair = 0xF1800000,  // COLOR_BTNHIGHLIGHT
  kCouleur3DFace = 0xF2000000,
  kCouleur3DOmbre = 0xF3000000,
  kCouleur3DOmbreFoncee = 0xF3800000,
  kCouleurTexteBouton = 0xF4000000,
  kCouleurFondFenetre = 0xF4800000,
  kCouleurFondSelection = 0xF5000000,
  kCouleurTexteSelection = 0xF5800000,
  kCouleurTexteFenetre = 0xF6000000,
  kCouleurBarreDefilement = 0xF6800000,
  kCouleurTexteMenu = 0xF7000000,
  kCouleurFondMenu = 0xF7000001,
  kCouleurEspaceTravail = 0xF7800000,
  kCouleurFondBulle = 0xF7900001,
  kCouleurTexteBulle = 0xF7900002,
  kCouleurNonFixee = 0xFBADC0DE,
  kCouleurDefaut = 0xFF000000,
  kCouleurDefaut2 = 0xFF000001,
  kSansCouleur = 0xFFFFFFFF,
};
inline constexpr uint32_t kBlanc = 0x00FFFFFF;
inline constexpr uint32_t kNoir = 0;
// Added to plain colours while the screen works with a palette of 256 colours or fewer.
inline constexpr uint32_t kDrapeauPalette = 0x02000000;
// Set once a palette screen is found.
extern uint32_t gnDrapeauPalette;
// Characters of the buffer that `sCodeCouleur` writes into.
inline constexpr int32_t kColourCodeCapacity = 250;
}  // namespace ox

COLORREF nCouleurRGB(uint32_t couleur);
// A plain colour as it is; any other code as the painter of a drawing context resolves it, or white without one.
uint32_t nCouleurRGBPeintre(uint32_t couleur, IPeintre* peintre);
// The default colour and no colour.
bool bCouleurParDefaut(uint32_t couleur);
HPEN hCreeStylo(uint32_t couleur, int32_t inutilise, int32_t epaisseur);
HBRUSH hCreeBrosse(uint32_t couleur);
COLORREF FixeCouleurFond(uint32_t couleur, HDC dc);
// The darker and the lighter shade of 3D edges.
uint32_t nCouleurNuance(uint32_t couleur);
uint32_t nCouleurNuance2(uint32_t couleur);
// "#RRGGBB" of the low 24 bits.
void FormateCouleurHTML(uint32_t couleur, CChaine& chaine);
// The colour's code in the rectangle descriptions of notes, written into a buffer of `ox::kColourCodeCapacity`
// characters and answered: "T" for no colour, "S" for 0xFFFFFFFE, one letter for each of the sixteen basic
// colours, else "RVB(red,green,blue)".
const wchar_t* sCodeCouleur(uint32_t couleur, wchar_t* tampon);

// For each channel a × p/100 + b × (1 − p/100), truncated and limited to 255.
uint32_t nMelangeCouleurs(uint32_t a, uint32_t b, int32_t pourcentage);
uint32_t nInverseRougeBleu(uint32_t couleur);
int32_t nPageCodeDeCharset(int32_t charset);
int32_t nCharsetDePageCode(int32_t pageCode);

#endif  // CORE_COLOURS_COLOUR_H_
