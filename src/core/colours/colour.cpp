/*
 * Turns colour codes into what GDI and the text formats need: COLORREF values, pens, brushes,
 * "#RRGGBB" strings and letter codes, and maps charsets to code pages. Special codes stay symbolic
 * until nCouleurRGB looks them up in a table and asks Windows for the current system colour. The
 * pen, brush, background and shade functions go through it and test for kSansCouleur, where they
 * have to draw nothing, on its result or on the code. Blending and the channel swap work on raw
 * bits, so their callers resolve special codes first.
 */
#include "core/colours/colour.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <iterator>

#include <ox220obj/painter.h>

#include "core/strings/wide_string.h"

// While this is zero, the OR in AvecPalette changes nothing. The flag lies above the 24 channel
// bits, so it never alters the colour itself.
uint32_t ox::gnDrapeauPalette = 0;

namespace {
// The colour part of a code: a plain colour is at most this, every special code lies above it.
constexpr uint32_t kMasqueRGB = 0x00FFFFFF;

struct Systeme {
  uint32_t code;
  int index;
};
// Searched from start to end, so the order is free. Two codes share COLOR_BTNHIGHLIGHT: they draw
// alike and differ only in the shades derived from them.
constexpr Systeme kSysteme[] = {
    {ox::kCouleur3DClair, COLOR_BTNHIGHLIGHT},
    {ox::kCouleur3DTresClair, COLOR_BTNHIGHLIGHT},
    {ox::kCouleur3DFace, COLOR_BTNFACE},
    {ox::kCouleur3DOmbre, COLOR_BTNSHADOW},
    {ox::kCouleur3DOmbreFoncee, COLOR_3DDKSHADOW},
    {ox::kCouleurTexteBouton, COLOR_BTNTEXT},
    {ox::kCouleurFondFenetre, COLOR_WINDOW},
    {ox::kCouleurFondSelection, COLOR_HIGHLIGHT},
    {ox::kCouleurTexteSelection, COLOR_HIGHLIGHTTEXT},
    {ox::kCouleurTexteFenetre, COLOR_WINDOWTEXT},
    {ox::kCouleurBarreDefilement, COLOR_SCROLLBAR},
    {ox::kCouleurTexteMenu, COLOR_MENUTEXT},
    {ox::kCouleurFondMenu, COLOR_MENU},
    {ox::kCouleurEspaceTravail, COLOR_APPWORKSPACE},
    {ox::kCouleurFondBulle, COLOR_INFOBK},
    {ox::kCouleurTexteBulle, COLOR_INFOTEXT},
};

// Resolves the code first, so the result is a plain colour that no longer follows the theme.
// Channels are limited one by one, so none carries into its neighbour: 0x00C08020 with -64 gives
// blue 128, green 64 and red 0, thus 0x00804000.
uint32_t DecaleCanaux(uint32_t couleur, int delta) {
  const COLORREF rgb = nCouleurRGB(couleur);
  uint32_t resultat = 0;
  for (int decalage = 0; decalage < 24; decalage += 8) {
    const int canal = std::clamp(int((rgb >> decalage) & 0xFF) + delta, 0, 255);
    resultat |= uint32_t(canal) << decalage;
  }
  return resultat;
}

// The test is on the code, not on the resolved value: a system colour comes back without the flag
// even though it resolves to a plain colour.
COLORREF AvecPalette(uint32_t couleur) {
  const COLORREF rgb = nCouleurRGB(couleur);
  return couleur <= kMasqueRGB ? rgb | ox::gnDrapeauPalette : rgb;
}
}  // namespace

// kSansCouleur is in neither list, yet the last line returns it unchanged, so callers need to test
// only that one value for "no colour". Any other unknown code also comes back as it is, high byte
// included.
COLORREF nCouleurRGB(uint32_t couleur) {
  if (couleur <= kMasqueRGB) return couleur;
  for (const Systeme& s : kSysteme)
    if (s.code == couleur) return GetSysColor(s.index);
  if (couleur == ox::kCouleurNonFixee || couleur == ox::kCouleurDefaut || couleur == ox::kCouleurDefaut2)
    return ox::kSansCouleur;
  return couleur;
}

uint32_t nCouleurRGBPeintre(uint32_t couleur, IPeintre* peintre) {
  if (couleur <= kMasqueRGB) return couleur;
  if (peintre == nullptr) return ox::kBlanc;
  // The painter gets the address of the local parameter, so the caller's own variable cannot
  // change.
  return peintre->nResoutCouleur(&couleur);
}

bool bCouleurParDefaut(uint32_t couleur) { return couleur == ox::kCouleurDefaut || couleur == ox::kSansCouleur; }

// The codes that resolve to no colour get the null pen and brush.
HPEN hCreeStylo(uint32_t couleur, int32_t, int32_t epaisseur) {
  // CreatePen would take a width of 0 as one pixel, so the null pen is chosen here. A pen from
  // CreatePen belongs to the caller, who must delete it.
  if (bCouleurParDefaut(couleur) || epaisseur == 0 || nCouleurRGB(couleur) == ox::kSansCouleur)
    return static_cast<HPEN>(GetStockObject(NULL_PEN));
  return CreatePen(PS_SOLID, epaisseur, nCouleurRGB(couleur));
}

HBRUSH hCreeBrosse(uint32_t couleur) {
  if (bCouleurParDefaut(couleur) || nCouleurRGB(couleur) == ox::kSansCouleur)
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  return CreateSolidBrush(AvecPalette(couleur));
}

// Answers the previous background colour, which lets the caller restore it. For a default code the
// context is left alone and the answer is 1.
COLORREF FixeCouleurFond(uint32_t couleur, HDC dc) {
  if (bCouleurParDefaut(couleur)) return 1;
  return SetBkColor(dc, AvecPalette(couleur));
}

// The 3D codes go down one step, from very light through light, face, shadow and dark shadow to
// black. Except for black the answer is still a code, so it keeps following the theme.
uint32_t nCouleurNuance(uint32_t couleur) {
  switch (couleur) {
    case ox::kCouleur3DClair:
      return ox::kCouleur3DFace;
    case ox::kCouleur3DTresClair:
      return ox::kCouleur3DClair;
    case ox::kCouleur3DFace:
      return ox::kCouleur3DOmbre;
    case ox::kCouleur3DOmbre:
      return ox::kCouleur3DOmbreFoncee;
    case ox::kCouleur3DOmbreFoncee:
      return ox::kNoir;
    case ox::kCouleurDefaut:
      return ox::kCouleurDefaut;
    default:
      return DecaleCanaux(couleur, -64);
  }
}

// The same steps upwards, ending in white; other colours gain 64 per channel.
uint32_t nCouleurNuance2(uint32_t couleur) {
  switch (couleur) {
    case ox::kCouleur3DClair:
      return ox::kCouleur3DTresClair;
    case ox::kCouleur3DTresClair:
      return ox::kBlanc;
    case ox::kCouleur3DFace:
      return ox::kCouleur3DClair;
    case ox::kCouleur3DOmbre:
      return ox::kCouleur3DFace;
    case ox::kCouleur3DOmbreFoncee:
      return ox::kCouleur3DOmbre;
    case ox::kCouleurDefaut:
      return ox::kCouleurDefaut;
    default:
      return DecaleCanaux(couleur, 64);
  }
}

void FormateCouleurHTML(uint32_t couleur, CChaine& chaine) {
  // A COLORREF holds red in the low byte while HTML writes it first: 0x000080FF becomes "#FF8000".
  chaine.Formate(L"#%06X", unsigned(nInverseRougeBleu(couleur & kMasqueRGB)));
}

namespace {
// The other code that the rectangle descriptions write with a letter of its own ("S").
constexpr uint32_t kSystemColourCode = 0xFFFFFFFE;

struct CodeCouleur {
  uint32_t couleur;
  wchar_t code;
};
// In ascending order of colour, for the binary search.
constexpr CodeCouleur kCodes[] = {{0x000000, L'N'}, {0x000080, L'r'}, {0x0000FF, L'R'}, {0x008000, L'v'},
                                  {0x008080, L'j'}, {0x00FF00, L'V'}, {0x00FFFF, L'J'}, {0x800000, L'b'},
                                  {0x800080, L'm'}, {0x808000, L'c'}, {0x808080, L'g'}, {0xC0C0C0, L'G'},
                                  {0xFF0000, L'B'}, {0xFF00FF, L'M'}, {0xFFFF00, L'C'}, {0xFFFFFF, L'W'}};
}  // namespace

const wchar_t* sCodeCouleur(uint32_t couleur, wchar_t* tampon) {
  if (couleur == ox::kSansCouleur) return wcscpy(tampon, L"T");
  if (couleur == kSystemColourCode) return wcscpy(tampon, L"S");
  // Finds the first entry not below the colour. For 0x008080 the bounds go 0-15, 0-7, 4-7, 4-5,
  // 4-4, and entry 4 gives "j". Beyond the last entry the search stops on 15, so the equality test
  // stays inside the table.
  int32_t bas = 0, haut = int32_t(std::size(kCodes)) - 1;
  while (bas < haut) {
    const int32_t milieu = (bas + haut) / 2;
    if (kCodes[milieu].couleur < couleur)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  if (kCodes[bas].couleur == couleur) {
    tampon[0] = kCodes[bas].code;
    tampon[1] = 0;
    return tampon;
  }
  swprintf(tampon, ox::kColourCodeCapacity, L"RVB(%d,%d,%d)", int(GetRValue(couleur)), int(GetGValue(couleur)),
           int(GetBValue(couleur)));
  return tampon;
}

// 100 gives a, 0 gives b; 255 and 0 at 50 give 127.5, stored as 127. Percentages outside 0 to 100
// overshoot, hence the two limits.
uint32_t nMelangeCouleurs(uint32_t a, uint32_t b, int32_t pourcentage) {
  const double p = pourcentage / 100.0;
  uint32_t resultat = 0;
  for (int decalage = 0; decalage < 24; decalage += 8) {
    const double canal = double((a >> decalage) & 0xFF) * p + double((b >> decalage) & 0xFF) * (1.0 - p);
    int valeur = int(canal);  // toward zero
    if (valeur > 255) valeur = 255;
    if (valeur < 0) valeur = 0;
    resultat |= uint32_t(valeur) << decalage;
  }
  return resultat;
}

// Drops the high byte; applied twice, it gives back the low 24 bits.
uint32_t nInverseRougeBleu(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

namespace {
struct Correspondance {
  int32_t charset, pageCode;
};
constexpr Correspondance kCharsets[] = {{0, 1252},   {1, 0},      {2, 42},     {128, 932},    {129, 949},
                                        {130, 1361}, {134, 936},  {136, 950},  {161, 1253},   {162, 1254},
                                        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},   {204, 1251},
                                        {222, 874},  {238, 1250}, {255, 1252}, {65001, 65001}};
}  // namespace

// An unknown charset answers 0, the same as charset 1.
int32_t nPageCodeDeCharset(int32_t charset) {
  for (const Correspondance& c : kCharsets)
    if (c.charset == charset) return c.pageCode;
  return 0;
}

// Not an exact inverse of the table: pages 0 and 42 are answered before the search, with 127 and
// -1. Page 1252 stands there twice, for 0 and 255, and gives 0. An unknown page gives -1.
int32_t nCharsetDePageCode(int32_t pageCode) {
  if (pageCode == 0) return 127;
  if (pageCode == 42) return -1;
  for (const Correspondance& c : kCharsets)
    if (c.pageCode == pageCode && c.charset != 255 && c.charset != 1) return c.charset;
  return -1;
}
