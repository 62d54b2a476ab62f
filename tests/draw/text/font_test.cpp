// Font descriptions: the shared cache, the making of fonts for a resolution and zoom, and the font record.
#include "draw/fonts/font.h"

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <vector>

#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/fonts/dpi_source.h"
#include "draw/fonts/font_cache.h"
#include "draw/fonts/font_settings.h"

namespace {

// Tests CPolice at two levels: the values the object reports, and the logical font read back from
// the GDI handle it gives. Most tests build a LOGFONTW with this helper, set it on one or more
// objects, and compare heights, faces or handles; equal handles mean that the descriptions share
// one cached font. The record tests pass bytes through a memory stream, which must be set back to
// its start between writing and reading. The forced character set is a global, so the test that
// changes it also restores it.
LOGFONTW Font(const wchar_t* face, int32_t height) {
  LOGFONTW font = {};
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  // The copy has no length check, so a face must fit in 31 characters and a terminator.
  wcscpy(font.lfFaceName, face);
  return font;
}

// The logical font that GDI made for the description.
LOGFONTW Made(CPolice& police) {
  LOGFONTW font = {};
  // GetObjectW gives the description the font was created from, not the face the system may
  // substitute, so face names can be compared even where a font is not installed.
  GetObjectW(police.hGetFont(), sizeof font, &font);
  return font;
}

TEST(Font, ThousandEqualFontsShareOneHandleFreedWithTheLast) {
  const LOGFONTW logFont = Font(L"Tahoma", -13);
  std::vector<std::unique_ptr<CPolice>> fonts;
  for (int i = 0; i < 1000; ++i) {
    fonts.push_back(std::make_unique<CPolice>());
    fonts.back()->SetLogFont(&logFont);
  }
  const HFONT shared = fonts.front()->hGetFont();
  ASSERT_NE(shared, nullptr);
  for (auto& font : fonts) EXPECT_EQ(font->hGetFont(), shared);
  // The count covers the whole cache, so 1 also requires that no other live description holds an
  // entry here.
  EXPECT_EQ(ox::EntreesPoliceVivantes(), 1);

  // Drops 999 of the 1000 owners; the one left must be enough to keep the handle alive.
  fonts.resize(1);
  EXPECT_EQ(GetObjectType(shared), DWORD(OBJ_FONT));
  fonts.clear();
  // GetObjectType returns 0 for a handle that no longer exists. The check directly follows the
  // release, before a new GDI object could receive the same handle value.
  EXPECT_EQ(GetObjectType(shared), 0u);
  EXPECT_EQ(ox::EntreesPoliceVivantes(), 0);
}

TEST(Font, ChangingOneSizeLeavesTheOtherHandleAlive) {
  const LOGFONTW logFont = Font(L"Arial", -12);
  CPolice a, b;
  a.SetLogFont(&logFont);
  b.SetLogFont(&logFont);
  const HFONT shared = a.hGetFont();
  EXPECT_EQ(b.hGetFont(), shared);
  a.SetHauteur(20);
  EXPECT_NE(a.hGetFont(), shared);
  // Checked after a has obtained its own new font, so a has already let go of the shared one and b
  // alone keeps it.
  EXPECT_EQ(GetObjectType(shared), DWORD(OBJ_FONT));
  EXPECT_EQ(b.hGetFont(), shared);
  EXPECT_EQ(Made(a).lfHeight, -20);
}

// The two descriptions differ in the face alone, so a comparison that stopped at the end of the
// shorter name would wrongly merge them.
TEST(Font, FaceThatBeginsAnotherIsAnotherKey) {
  const LOGFONTW arial = Font(L"Arial", -12), black = Font(L"Arial Black", -12);
  CPolice a, b;
  a.SetLogFont(&arial);
  b.SetLogFont(&black);
  EXPECT_NE(a.hGetFont(), b.hGetFont());
  EXPECT_FALSE(a.bEgale(b));
}

TEST(Font, DescriptionWithoutFontUsesTheStockFont) {
  CPolice police;
  EXPECT_EQ(police.hGetFont(), HFONT(GetStockObject(DEFAULT_GUI_FONT)));
  EXPECT_TRUE(police.bStock());
}

TEST(Font, HeightsForResolutionAndZoom) {
  struct Case {
    int32_t dpi, zoom, stored, made;
  } cases[] = {
      {240, 100, -11, -26},  // -27.5 truncated to -27, moved to -26
      {96, 150, -12, -18},  {96, 100, 10, 10},
      {144, 100, -12, -18}, {192, 100, 10, -25},  // a cell height becomes a character height, then -26 moves to -25
  };
  // The made height is the stored one times dpi / 96 times zoom / 100: -12 gives -18 both at 144
  // DPI with zoom 100 and at 96 DPI with zoom 150. At 96 DPI and zoom 100 the cell height 10 stays
  // as it is.
  for (const Case& c : cases) {
    CPolice police;
    police.SetDPI(c.dpi);
    police.SetZoom(c.zoom);
    const LOGFONTW logFont = Font(L"Tahoma", c.stored);
    police.SetLogFont(&logFont);
    EXPECT_EQ(Made(police).lfHeight, c.made) << c.dpi << " " << c.zoom << " " << c.stored;
  }
}

TEST(Font, ForcedCharacterSetSparesSymbolFonts) {
  LOGFONTW symbol = Font(L"Symbol", -12);
  symbol.lfCharSet = SYMBOL_CHARSET;
  LOGFONTW plain = Font(L"Tahoma", -12);
  plain.lfCharSet = RUSSIAN_CHARSET;
  CPolice a, b;
  a.SetLogFont(&symbol);
  b.SetLogFont(&plain);
  const HFONT before = b.hGetFont();
  EXPECT_EQ(Made(b).lfCharSet, RUSSIAN_CHARSET);

  gnJeuCaracteresApplication = ANSI_CHARSET;
  EXPECT_EQ(Made(a).lfCharSet, SYMBOL_CHARSET);
  EXPECT_EQ(Made(b).lfCharSet, ANSI_CHARSET);  // rebuilt on its next request
  EXPECT_NE(b.hGetFont(), before);
  // The checks above are EXPECTs, which do not leave the test on failure, so the global is still
  // restored. That b then shows RUSSIAN_CHARSET again proves that forcing did not overwrite its
  // description.
  gnJeuCaracteresApplication = ox::kAucunJeuForce;
  b.SetSourceDPI(nullptr);
  EXPECT_EQ(Made(b).lfCharSet, RUSSIAN_CHARSET);
}

TEST(Font, AttributesGoThroughTheLogicalFont) {
  CPolice police;
  const LOGFONTW logFont = Font(L"Tahoma", -12);
  police.SetLogFont(&logFont);
  // A face keeps 31 characters before its terminator: the 26 capitals and "abcde".
  police.SetNom(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");  // 40 characters
  CChaine face;
  police.GetNom(face);
  EXPECT_STREQ(face.psz(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
  police.SetGras(true);
  EXPECT_TRUE(police.bEstGras());
  police.SetItalique(1);
  EXPECT_TRUE(police.bItalique());
  police.SetAngle(90);
  EXPECT_TRUE(police.bTournee());
  const HFONT rotated = police.hGetFont();
  police.SetAngle(90);  // the same angle keeps the entry
  EXPECT_EQ(police.hGetFont(), rotated);
  // The height is given at 192 DPI and stored for 96: 24 * 96 / 192 = 12, kept as the character
  // height -12.
  police.SetHauteurDPI(24, 192);
  EXPECT_EQ(police.nGetHauteur(), -12);
}

// Answers 144 whatever the argument, so the result does not depend on the screen.
class Dpi144 : public CSourceDPI {
 public:
  int32_t nGetDPI(int32_t) const override { return 144; }
  bool bGereEchelle(int32_t) const override { return false; }
};

// A copy takes the description, its look and its resolution source; it starts at 96 DPI, so that its user sets the
// resolution it shows at, and then it makes the same font as the original.
TEST(Font, ACopyTakesTheDescriptionItsLookAndTheSource) {
  // Declared before the fonts because they keep its address: locals are destroyed in reverse
  // order, so it outlives both.
  Dpi144 source;
  CPolice original(&source);
  LOGFONTW logFont = Font(L"Verdana", -12);
  logFont.lfItalic = 1;
  // Tenths of a degree: 900 is a quarter turn.
  logFont.lfEscapement = logFont.lfOrientation = 900;
  original.SetZoom(150);
  original.SetLogFont(&logFont);
  original.SetCouleur(RGB(10, 20, 30));
  ASSERT_EQ(original.nGetDPI(), 144);

  CPolice copy(original);
  EXPECT_EQ(copy.nGetCouleur(), RGB(10, 20, 30));
  EXPECT_TRUE(copy.bTournee());
  EXPECT_TRUE(copy.bItalique());
  EXPECT_EQ(copy.nGetZoom(), 150);
  EXPECT_EQ(copy.pclGetSourceDPI(), &source);
  EXPECT_EQ(copy.nGetDPI(), 96);
  // Both start zeroed because memcmp also compares the characters after the face's terminator.
  LOGFONTW seen = {}, given = {};
  copy.GetLogFont(seen);
  original.GetLogFont(given);
  EXPECT_EQ(memcmp(&seen, &given, sizeof seen), 0) << "the copy holds the original's description";
  copy.SetDPI(144);
  EXPECT_EQ(copy.hGetFont(), original.hGetFont()) << "at the original's resolution both share one font";
  // -12 * 1.5 for the zoom * 1.5 for 144 DPI = -27.
  EXPECT_EQ(Made(copy).lfHeight, -27);
  // The copy is a description of its own: changing it leaves the original alone.
  copy.SetBarre(1);
  EXPECT_TRUE(copy.bEstBarre());
  EXPECT_FALSE(original.bEstBarre());
  EXPECT_NE(copy.hGetFont(), original.hGetFont());
}

TEST(Font, HeightTakenFromAnotherAndUsualFaces) {
  struct Case {
    int32_t other;
    int32_t taken;
  } cases[] = {{-16, -16}, {20, 20}, {0, 14}};
  // The sign is taken over too, so a cell height stays one (20 gives 20), unlike SetHauteur, which
  // stores -20. A height of 0 becomes 14.
  for (const Case& c : cases) {
    CPolice other, police;
    const LOGFONTW from = Font(L"Tahoma", c.other), to = Font(L"Tahoma", -9);
    other.SetLogFont(&from);
    police.SetLogFont(&to);
    police.SetHauteurDe(other);
    EXPECT_EQ(police.nGetHauteur(), c.taken) << c.other;
  }
  for (const wchar_t* face : {L"Tahoma", L"verdana", L"ARIAL"}) {
    CPolice police;
    const LOGFONTW font = Font(face, -12);
    police.SetLogFont(&font);
    EXPECT_TRUE(police.bEstPoliceUsuelle()) << face;
  }
  // The whole name must match: "Arial Black" begins with a usual face and "Tahom" is the beginning
  // of one, yet neither counts.
  for (const wchar_t* face : {L"Arial Black", L"Times New Roman", L"Tahom"}) {
    CPolice police;
    const LOGFONTW font = Font(face, -12);
    police.SetLogFont(&font);
    EXPECT_FALSE(police.bEstPoliceUsuelle()) << face;
  }
}

TEST(Font, RotatedSmallTrebuchetIsMadeAsArialUnlessVertical) {
  struct Case {
    int32_t orientation;
    const wchar_t* made;
  } cases[] = {{450, L"Arial"}, {900, L"Trebuchet MS"}};
  // The escapement is 450 in both cases, so the choice follows lfOrientation: 900 keeps the face.
  for (const Case& c : cases) {
    LOGFONTW logFont = Font(L"Trebuchet MS", -12);
    logFont.lfEscapement = 450;
    logFont.lfOrientation = c.orientation;
    CPolice police;
    police.SetLogFont(&logFont);
    EXPECT_STREQ(Made(police).lfFaceName, c.made);
  }
}

// ---- Record

std::vector<uint8_t> Bytes(CFluxMemoire& stream) {
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

// A record assembled by hand: header fields, marked face "Arial", colour.
std::vector<uint8_t> ArialRecord() {
  CFluxMemoire stream;
  // Height at byte 0, width at byte 4, then escapement, orientation and weight;
  // HugeHeightOrWidthIsAnError patches the first two by these offsets.
  const int32_t header[] = {-13, 0, 0, 0, 700};
  stream.Ecrit(header, sizeof header);
  const uint8_t bytes[] = {1, 0, 0, 0, 0, 0, 0, 0};  // italic, underline... pitch
  stream.Ecrit(bytes, sizeof bytes);
  stream.EcritEntier(0xF188CEFF);
  // The length is stored with 13 added and leaves out the terminator, although the terminator is
  // written: 18 here, followed by 6 bytes.
  stream.EcritEntier(5 + 13);
  stream.Ecrit("Arial", 6);
  stream.EcritEntier(0xE198EDFE);
  stream.EcritEntier(0x123456);
  return Bytes(stream);
}

TEST(FontRecord, HandMadeRecordReadsAndWritesBackTheSame) {
  const std::vector<uint8_t> record = ArialRecord();
  CFluxMemoire in;
  in.Ecrit(record.data(), uint32_t(record.size()));
  // Reading this value back after the font proves that Lit consumed exactly the record's 50 bytes.
  in.EcritEntier(0xABCDEF01);  // the next record
  in.Positionne(0, ox::kSeekFromStart);
  CPolice police;
  police.Lit(in, ox::kModeSansConversion);
  EXPECT_EQ(in.LitEntier(), 0xABCDEF01u);
  EXPECT_EQ(police.nGetHauteur(), -13);
  EXPECT_TRUE(police.bEstGras());
  EXPECT_TRUE(police.bItalique());
  EXPECT_EQ(police.nGetCouleur(), 0x123456u);

  CFluxMemoire out;
  police.Ecrit(out);
  EXPECT_EQ(Bytes(out), record);
}

TEST(FontRecord, OldRecordHoldsThirtyTwoBytesOfWindows1252) {
  CFluxMemoire stream;
  // Five integers, then two zero ones standing for the eight single-byte fields: 28 bytes. The
  // face follows directly, with no mark or length before it.
  const int32_t header[] = {-11, 0, 0, 0, 400, 0, 0};
  stream.Ecrit(header, 28);
  char face[32] = "Caf\xE9";
  stream.Ecrit(face, sizeof face);
  stream.EcritEntier(7);
  stream.Positionne(0, ox::kSeekFromStart);
  CPolice police;
  police.Lit(stream, 0);
  CChaine name;
  police.GetNom(name);
  EXPECT_STREQ(name.psz(), L"Caf\u00E9");
  EXPECT_EQ(police.nGetCouleur(), 7u);
  EXPECT_EQ(stream.nReste(), 0u);
}

TEST(FontRecord, EveryTruncationIsAnError) {
  const std::vector<uint8_t> record = ArialRecord();
  // Stops one byte short of the full record, which reads without error.
  for (size_t n = 0; n < record.size(); ++n) {
    CFluxMemoire stream;
    stream.Ecrit(record.data(), uint32_t(n));
    stream.Positionne(0, ox::kSeekFromStart);
    CPolice police;
    EXPECT_ANY_THROW(police.Lit(stream, 0)) << n;
  }
}

// A height or width far beyond any screen is refused as the record's error: drawing such a glyph never ended.
TEST(FontRecord, HugeHeightOrWidthIsAnError) {
  struct Case {
    size_t offset;  // of the field in the record
    int32_t value;
    bool refused;
  };
  // The limit of 4096 is inclusive for either sign. INT32_MIN has its own row because its
  // magnitude does not fit in an int32_t.
  const Case cases[] = {{0, 4096, false}, {0, -4096, false},     {0, 4097, true}, {0, INT32_MIN, true},
                        {4, 2000, false}, {4, 0x7FFFFFFF, true}, {4, -5000, true}};
  for (const Case& c : cases) {
    std::vector<uint8_t> record = ArialRecord();
    memcpy(record.data() + c.offset, &c.value, sizeof c.value);
    CFluxMemoire stream;
    stream.Ecrit(record.data(), uint32_t(record.size()));
    stream.Positionne(0, ox::kSeekFromStart);
    CPolice police;
    if (c.refused)
      EXPECT_ANY_THROW(police.Lit(stream, ox::kModeSansConversion)) << c.offset << " " << c.value;
    else
      EXPECT_NO_THROW(police.Lit(stream, ox::kModeSansConversion)) << c.offset << " " << c.value;
  }
}

// A size set at run time beyond the same limit is brought to it, so that no caller can hand the renderer such a
// glyph; one within the limit is kept.
TEST(Font, HugeSizeSetAtRunTimeIsBroughtToTheLimit) {
  struct Case {
    int32_t height, width;
    int32_t heightKept, widthKept;
  };
  // SetLogFont limits height and width separately and keeps their signs, so -5000 becomes -4096.
  const Case cases[] = {{-4096, 4096, -4096, 4096},
                        {-4097, 0, -4096, 0},
                        {INT32_MIN, INT32_MAX, -4096, 4096},
                        {INT32_MAX, -5000, 4096, -4096}};
  for (const Case& c : cases) {
    LOGFONTW logFont = Font(L"Tahoma", c.height);
    logFont.lfWidth = c.width;
    CPolice police;
    police.SetLogFont(&logFont);
    LOGFONTW kept;
    police.GetLogFont(kept);
    EXPECT_EQ(kept.lfHeight, c.heightKept) << c.height;
    EXPECT_EQ(kept.lfWidth, c.widthKept) << c.width;
  }
  CPolice police;
  // SetHauteur takes a size and stores it as a negative character height, so even INT32_MAX ends
  // at -4096.
  for (const int32_t size : {INT32_MIN, INT32_MAX, -100000}) {
    police.SetHauteur(size);
    EXPECT_EQ(police.nGetHauteur(), -4096) << size;
  }
  // 20000 at 192 DPI is 10000 at 96, still beyond the limit.
  police.SetHauteurDPI(20000, 192);
  EXPECT_EQ(police.nGetHauteur(), -4096);
  police.SetHauteur(12);
  EXPECT_EQ(police.nGetHauteur(), -12);
}

TEST(FontRecord, DoubleSizeModes) {
  const LOGFONTW logFont = Font(L"Tahoma", -24);
  CPolice stored;
  stored.SetLogFont(&logFont);
  CFluxMemoire stream;
  stored.Ecrit(stream);

  stream.Positionne(0, ox::kSeekFromStart);
  CPolice plain;
  plain.Lit(stream, ox::kModeSansConversion);
  EXPECT_EQ(plain.nGetHauteur(), -24);

  stream.Positionne(0, ox::kSeekFromStart);
  CPolice halved;
  // This mode halves the height and sets 192 DPI, so the font keeps its size on screen: -12 * 192
  // / 96 = -24.
  halved.Lit(stream, ox::kModeStockeeDouble);
  EXPECT_EQ(halved.nGetHauteur(), -12);
  EXPECT_EQ(halved.nGetDPI(), 192);
}

}  // namespace
