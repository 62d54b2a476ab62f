// The palette of a window on a display of 256 colours or fewer: the colour list that makes it, and the window's
// own answers on a true-colour display; and the window layer's packed dates and text splitting.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/system/owned_handle.h"
#include "draw/palette/palette_colours.h"
#include "window_fixture.h"
#include "windows/window/compact_date.h"
#include "windows/window/window_remembered.h"

namespace ox::test {
namespace {

// A list whose system palette holds distinct dark greys, 20 of them reserved.
CListeCouleursPalette ListeSysteme() {
  // The system entry at index i is (i, i, 1), so its value tells which index it came from, and the
  // blue of 1 keeps it apart from the colours the tests add, which use another blue.
  CListeCouleursPalette liste;
  for (int i = 0; i < ox::kPaletteEntryCount; ++i) liste.tabSysteme[i] = PALETTEENTRY{BYTE(i), BYTE(i), 1, PC_RESERVED};
  liste.nReservees = 20;
  return liste;
}

// The cases run in order on one list, so nombre is the running total after each colour. A refused
// colour leaves it unchanged: the second (200, 10, 10), black, white and the two reserved entries
// all keep it at 1, and (100, 100, 1) raises it to 2.
TEST(PaletteColours, BlackWhiteRepeatsReservedAndOverflowingColoursAreRefused) {
  CListeCouleursPalette liste = ListeSysteme();
  const struct {
    COLORREF couleur;
    int32_t nombre;
  } cas[] = {{RGB(200, 10, 10), 1}, {RGB(200, 10, 10), 1}, {0, 1},
             {0xFFFFFF, 1},         {RGB(5, 5, 1), 1},  // among the first 20 system entries
             {RGB(250, 250, 1), 1},                     // among the last 10
             {RGB(100, 100, 1), 2}};                    // an ordinary system entry is no reserved one
  for (const auto& c : cas) {
    liste.Ajoute(c.couleur);
    EXPECT_EQ(liste.nNombre, c.nombre) << std::hex << c.couleur;
  }
  // Red repeats every 200 steps and green then goes up by one, so no colour occurs twice: i = 199
  // gives (209, 20, 99) and i = 200 gives (10, 21, 99). A repeat would be refused and not counted.
  for (int i = 0; liste.nNombre < ox::kPaletteColourCount; ++i) liste.Ajoute(RGB(10 + i % 200, 20 + i / 200, 99));
  liste.Ajoute(RGB(1, 2, 3));
  EXPECT_EQ(liste.nNombre, ox::kPaletteColourCount) << "the 231st colour is refused";
}

TEST(PaletteColours, TheSampleFillsAnEmptyListAndLeavesARoomlessOneAlone) {
  CListeCouleursPalette vide = ListeSysteme();
  vide.AjouteCubeCouleurs();
  EXPECT_GT(vide.nNombre, 150);
  EXPECT_LE(vide.nNombre, 200);
  CListeCouleursPalette pleine = ListeSysteme();
  // Red runs from 30 to 252, so all 223 colours differ and are counted. That leaves seven places,
  // and the sample then adds nothing at all rather than a part of itself.
  for (int i = 0; i < 223; ++i) pleine.Ajoute(RGB(30 + i, 7, 200));
  pleine.AjouteCubeCouleurs();
  EXPECT_EQ(pleine.nNombre, 223);
}

// Red runs from 2 to 231 with green and blue fixed, so the order of adding is also the order of
// brightness. The 115 darker colours take entries 10 to 124 and the 115 brighter ones take 245
// down to 131.
TEST(PaletteColours, DarkerColoursFillUpwardsAndBrighterDownwardsAroundTheReservedEntries) {
  CListeCouleursPalette liste = ListeSysteme();
  for (int i = 0; i < ox::kPaletteColourCount; ++i) liste.Ajoute(RGB(i + 2, 3, 3));
  ASSERT_EQ(liste.nNombre, ox::kPaletteColourCount);
  const ox::GdiObject<HPALETTE> heldPalette(liste.hCreePalette());
  const HPALETTE palette = heldPalette.get();
  ASSERT_NE(palette, nullptr);
  PALETTEENTRY entrees[ox::kPaletteEntryCount]{};
  ASSERT_EQ(GetPaletteEntries(palette, 0, ox::kPaletteEntryCount, entrees), UINT(ox::kPaletteEntryCount));
  EXPECT_EQ(entrees[10].peRed, 2) << "the darkest colour at the first free entry";
  EXPECT_EQ(entrees[124].peRed, 116);
  EXPECT_EQ(entrees[245].peRed, 117) << "the brighter half from the last free entry down";
  EXPECT_EQ(entrees[131].peRed, 231);
  // Ten entries at each end and the six between the halves, 125 to 130, stay the system's. The
  // added colours have a blue of 3, so a blue of 1 shows that the entry was not overwritten.
  for (int i : {0, 9, 125, 130, 246, 255}) {
    EXPECT_EQ(entrees[i].peRed, BYTE(i)) << "system colour kept at " << i;
    EXPECT_EQ(entrees[i].peBlue, 1) << i;
  }
}

class WindowPalette : public WindowTest {};

// The palette half holds only when the tests run on a true-colour display. There
// SelectionnePalette answers null and the context keeps the palette object it had.
TEST_F(WindowPalette, ATrueColourDisplayMakesNoPaletteAndTheAliasTakesNoDots) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->CreePalette();
  EXPECT_FALSE(fenetre->bAPalette());
  const ox::WindowDc dcDc(fenetre->hGetHwnd());
  const HDC dc = dcDc.get();
  const HGDIOBJ avant = GetCurrentObject(dc, OBJ_PAL);
  EXPECT_EQ(fenetre->SelectionnePalette(dc), nullptr);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PAL), avant);
  fenetre->SetAlias(L"Client.Fiche");
  EXPECT_STREQ(fenetre->Memorisation().sAlias.pszOuVide(), L"Client_Fiche");
  fenetre->SetAlias(L"100 %% [%d %s]");
  EXPECT_STREQ(fenetre->Memorisation().sAlias.pszOuVide(), L"100 %% [%d %s]") << "an alias is no format";
}

}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {

// The year sits above bit 16, the month in bits 8 to 15 and the day in the low byte, so 20240131
// becomes 0x07E8011F. Anything refused answers 0; 2024-131 has eight characters, so the length
// alone does not decide.
TEST(CompactDate, EightDigitsPackIntoYearMonthAndDay) {
  EXPECT_EQ(SetDateCompacte(L"20240131"), (2024u << 16) | (1u << 8) | 31u);
  for (const wchar_t* refuse : {L"2024013", L"202401311", L"2024-131", L""}) EXPECT_EQ(SetDateCompacte(refuse), 0u);
  EXPECT_EQ(SetDateCompacte(nullptr), 0u);
}

TEST(LargestValue, TheBaseAloneOrTheLargestOfTheBaseAndTheArray) {
  CTableau<int32_t> valeurs;
  EXPECT_EQ(nGetMaxTableau(7, valeurs), 7) << "an empty array";
  for (const int32_t nValeur : {3, -20, 12, 5}) valeurs.Ajoute(nValeur);
  EXPECT_EQ(nGetMaxTableau(7, valeurs), 12);
  EXPECT_EQ(nGetMaxTableau(40, valeurs), 40) << "the base is larger";
  // With a base below every value the array decides, so the base counts as one more candidate and
  // is no lower bound to the answer here.
  EXPECT_EQ(nGetMaxTableau(-100, valeurs), 12);
}

struct Morceaux {
  std::vector<std::pair<int32_t, std::wstring>> vus;
  // Pieces are numbered from 0, so -1 matches none and the callback accepts every piece.
  int32_t nArret = -1;  // the piece at which the callback answers false
};

// The text is copied by its length, because a piece need not end with a null character. The piece
// is recorded before the answer is given, so a refused piece is in the list too.
bool Recoit(int32_t nIndice, const wchar_t* pszDebut, int32_t nLongueur, void* pContexte) {
  auto& morceaux = *static_cast<Morceaux*>(pContexte);
  morceaux.vus.emplace_back(nIndice, std::wstring(pszDebut, size_t(nLongueur)));
  return nIndice != morceaux.nArret;
}

TEST(TextSplit, EveryPieceReachesTheCallbackTheEmptyOnesAndTheLastIncluded) {
  Morceaux morceaux;
  EXPECT_TRUE(bDecoupeChaine(L"a;;b", L";", &Recoit, &morceaux));
  const std::vector<std::pair<int32_t, std::wstring>> attendus{{0, L"a"}, {1, L""}, {2, L"b"}};
  EXPECT_EQ(morceaux.vus, attendus);
  Morceaux arret;
  arret.nArret = 1;
  // The separator is the whole string of a comma and a space. The callback refuses piece 1, so x
  // and y are recorded, z is not reached and the split answers false.
  EXPECT_FALSE(bDecoupeChaine(L"x, y, z", L", ", &Recoit, &arret));
  EXPECT_EQ(arret.vus.size(), 2u) << "stops at the first refusal";
  Morceaux aucun;
  // A null text is no refusal: the split answers true without calling the callback, unlike an
  // empty piece, which is reported.
  EXPECT_TRUE(bDecoupeChaine(nullptr, L";", &Recoit, &aucun));
  EXPECT_TRUE(aucun.vus.empty());
}

}  // namespace
}  // namespace ox::test
