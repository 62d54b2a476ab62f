// The memory stream: growth, bounded reads, texts in their five read modes, blocks and compressed bodies, and the
// byte layout of rectangles and reals.
#include "core/streams/memory_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/error.h"
#include "core/files/memory_file.h"
#include "core/streams/dictionary_coder.h"
#include "core/strings/wide_string.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Content(const CFluxMemoire& stream) { return Bytes(stream.pDonnees(), stream.pDonnees() + stream.nTaille()); }

// A stream holding exactly these bytes, positioned at the start.
void Load(CFluxMemoire& stream, const Bytes& bytes) {
  stream.Vide();
  if (!bytes.empty()) stream.Ecrit(bytes.data(), uint32_t(bytes.size()));
  stream.Positionne(0, ox::kSeekFromStart);
}

TEST(MemoryStream, GrowsByBlocksAndShrinksOnlyByABlock) {
  CFluxMemoire stream;
  EXPECT_EQ(stream.pDonnees(), nullptr);
  stream.EcritEntier(1);
  EXPECT_EQ(stream.nCapacite(), 4096u);
  EXPECT_EQ(stream.nTaille(), 4u);
  while (stream.nTaille() < 10000) stream.EcritEntier(0);
  EXPECT_EQ(stream.nCapacite(), 12288u);
  stream.Redimensionne(9000);
  EXPECT_EQ(stream.nCapacite(), 12288u);
  stream.Redimensionne(5000);
  EXPECT_EQ(stream.nCapacite(), 5000u);

  CFluxMemoire once;
  const Bytes big(10000, 7);
  once.Ecrit(big.data(), uint32_t(big.size()));
  EXPECT_EQ(once.nCapacite(), 10000u);
}

TEST(MemoryStream, SeekingPastTheEndAddsZeros) {
  CFluxMemoire stream;
  stream.Positionne(100, ox::kSeekFromStart);
  EXPECT_EQ(stream.nTaille(), 100u);
  EXPECT_EQ(Content(stream), Bytes(100, 0));
  // Bytes that a shorter size gave up come back as zeros, not as what they held.
  stream.Positionne(0, ox::kSeekFromStart);
  const Bytes ones(50, 0xFF);
  stream.Ecrit(ones.data(), 50);
  stream.Redimensionne(10);
  stream.Positionne(60, ox::kSeekFromStart);
  Bytes expected(10, 0xFF);
  expected.resize(60, 0);
  EXPECT_EQ(Content(stream), expected);
  stream.PositionneBorne(500, ox::kSeekFromStart);
  EXPECT_EQ(stream.nPosition(), 60u);
}

TEST(MemoryStream, ReadsNeverPassTheEnd) {
  CFluxMemoire stream;
  Load(stream, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(stream.LitEntier(), 0x04030201u);
  EXPECT_EQ(stream.LitEntier(), 0u);  // two bytes left: nothing read, the position stays
  EXPECT_EQ(stream.nPosition(), 4u);
  EXPECT_EQ(stream.LitEntier64(), 0u);
  uint8_t bytes[4] = {};
  EXPECT_EQ(stream.nLit(bytes, 3), 0u);
  EXPECT_EQ(stream.nLitJusqua4(bytes), 2u);
  EXPECT_EQ(bytes[1], 6);
  EXPECT_EQ(stream.nPosition(), 6u);

  Load(stream, {1, 0, 0, 0, 2, 0, 0, 0});
  EXPECT_EQ(stream.LitEntier64(), 0x0000000200000001ull);
}

TEST(MemoryStream, WritesTaggedUtf8) {
  CFluxMemoire stream;
  stream.EcritChaineUTF8(L"abc", false);
  EXPECT_EQ(Content(stream), (Bytes{0xFF, 0xCE, 0x88, 0xF1, 0x10, 0, 0, 0, 'a', 'b', 'c', 0, 0xFE, 0xED, 0x98, 0xE1}));
  CFluxMemoire compact;
  compact.EcritChaineUTF8(L"", true);
  EXPECT_EQ(Content(compact), (Bytes{0}));
  CFluxMemoire accented;
  accented.EcritChaineUTF8(L"\x00E9", false);
  EXPECT_EQ(Content(accented), (Bytes{0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 0xC3, 0xA9, 0, 0xFE, 0xED, 0x98, 0xE1}));
}

TEST(MemoryStream, ReadsTextsInEachMode) {
  const Bytes tagged = {0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 0xC3, 0xA9, 0, 0xFE, 0xED, 0x98, 0xE1};
  const Bytes legacy = {'A', 0xE9, 0};
  const Bytes compact = {0};
  struct Case {
    const char* name;
    const Bytes* bytes;
    int32_t mode;
    int32_t count;  // units with the terminator, or -1
    const wchar_t* text;
    uint32_t after;  // position after the read
  };
  const Case cases[] = {
      {"tagged, mode 0", &tagged, 0, 2, L"\x00E9", 15}, {"tagged, mode 1", &tagged, 1, 2, L"\x00E9", 15},
      {"tagged, mode 3", &tagged, 3, 2, L"\x00E9", 15}, {"tagged, mode 2", &tagged, 2, -2, nullptr, 0},
      {"legacy, mode 0", &legacy, 0, 3, L"A\x00E9", 3}, {"legacy, mode 1", &legacy, 1, -1, nullptr, 0},
      {"legacy, mode 2", &legacy, 2, 3, L"A\x00E9", 3}, {"legacy, mode 3", &legacy, 3, -1, nullptr, 0},
      {"compact, mode 0", &compact, 0, 1, L"", 1},      {"compact, mode 1", &compact, 1, 1, L"", 1},
      {"compact, mode 3", &compact, 3, -1, nullptr, 0}, {"plain, mode 4", &tagged, 4, -2, nullptr, 0},
  };
  for (const Case& c : cases) {
    CFluxMemoire stream;
    Load(stream, *c.bytes);
    wchar_t text[16] = {};
    const int32_t count = stream.nLitTexte(text, 16, c.mode, 1252);
    if (c.count == -2) continue;  // a form that the mode reads as something else
    EXPECT_EQ(count, c.count) << c.name;
    if (c.count > 0) {
      EXPECT_STREQ(text, c.text) << c.name;
      EXPECT_EQ(stream.nPosition(), c.after) << c.name;
    } else {
      EXPECT_EQ(stream.nPosition(), 0u) << c.name;
    }
  }
  // Plain UTF-8 without tags, and the 8-bit form read through a code page.
  CFluxMemoire plain;
  Load(plain, {0xC3, 0xA9, 'x', 0});
  wchar_t text[8];
  EXPECT_EQ(plain.nLitTexte(text, 8, 4, 1252), 3);
  EXPECT_STREQ(text, L"\x00E9x");
}

TEST(MemoryStream, MeasuresCutsAndSkipsTexts) {
  CFluxMemoire stream;
  stream.EcritChaineUTF8(L"abcdef", false);
  stream.EcritChaineUTF8(L"z", false);
  stream.Positionne(0, ox::kSeekFromStart);
  EXPECT_EQ(stream.nLitTexte(nullptr, -1, 0, 1252), 7);
  EXPECT_EQ(stream.nPosition(), 0u);  // measuring does not move
  wchar_t cut[4];
  EXPECT_EQ(stream.nLitTexte(cut, 4, 0, 1252), 0);
  EXPECT_STREQ(cut, L"abc");
  CChaine read;
  EXPECT_TRUE(stream.bLitChaineCP(read, 3, 1252));
  EXPECT_STREQ(read.psz(), L"z");
  EXPECT_FALSE(stream.bLitChaineCP(read, 3, 1252));

  CFluxMemoire texts;
  Load(texts, {'o', 'l', 'd', 0, 'x'});
  EXPECT_FALSE(texts.bSauteTexte(1));
  EXPECT_TRUE(texts.bSauteTexte(0));
  EXPECT_EQ(texts.nPosition(), 4u);
  EXPECT_FALSE(texts.bSauteTexte(0));  // no zero byte before the end: not a text
}

// Every text the writer gives, in both its forms, read back whole by each mode that accepts it: the word after it
// must be read where it was written.
TEST(MemoryStream, ReadsBackEveryTextItWrites) {
  const std::wstring longText(1500, L'\x00E9');  // 3,000 UTF-8 bytes: past the writer's stack buffer
  struct Case {
    const char* name;
    std::wstring text;
    bool compactEmpty;
    std::vector<int32_t> modes;
  };
  const Case cases[] = {
      {"empty, tagged", L"", false, {0, 1, 3}},
      {"empty, compact", L"", true, {0, 1}},
      {"one character", L"a", false, {0, 1, 3}},
      {"one character, compact flag", L"a", true, {0, 1, 3}},
      {"accented", L"\x00E9t\x00E9", false, {0, 1, 3}},
      {"outside the basic plane", L"\xD83D\xDE00", true, {0, 1, 3}},
      {"long", longText, false, {0, 1, 3}},
  };
  constexpr uint32_t kAfter = 0xA1B2C3D4;
  for (const Case& c : cases) {
    for (const int32_t mode : c.modes) {
      CFluxMemoire stream;
      stream.EcritChaineUTF8(c.text.c_str(), c.compactEmpty);
      stream.EcritEntier(kAfter);
      const uint32_t size = stream.nTaille();
      stream.Positionne(0, ox::kSeekFromStart);
      CChaine read(L"left over");
      ASSERT_TRUE(stream.bLitChaineCP(read, mode, 1252)) << c.name << ", mode " << mode;
      EXPECT_EQ(std::wstring(read.pszOuVide()), c.text) << c.name << ", mode " << mode;
      EXPECT_EQ(stream.LitEntier(), kAfter) << c.name << ", mode " << mode;
      EXPECT_EQ(stream.nPosition(), size) << c.name << ", mode " << mode;
    }
  }
  // The 8-bit form of older records, in the code page given.
  for (const int32_t mode : {0, 2}) {
    CFluxMemoire stream;
    Load(stream, {'A', 0xE9, 0, 0xD4, 0xC3, 0xB2, 0xA1});
    CChaine read;
    ASSERT_TRUE(stream.bLitChaineCP(read, mode, 1252)) << "8-bit, mode " << mode;
    EXPECT_STREQ(read.psz(), L"A\x00E9") << "8-bit, mode " << mode;
    EXPECT_EQ(stream.LitEntier(), kAfter) << "8-bit, mode " << mode;
  }
}

TEST(MemoryStream, RefusesTaggedItemsThatDoNotCloseOrFit) {
  const Bytes badEnd = {0xFF, 0xCE, 0x88, 0xF1, 13, 0, 0, 0, 0, 0xFE, 0xED, 0x98, 0xE0};
  const Bytes tooLong = {0xFF, 0xCE, 0x88, 0xF1, 200, 0, 0, 0, 0, 0xFE, 0xED, 0x98, 0xE1};
  const Bytes inner = {0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 'a', 0, 'b', 0xFE, 0xED, 0x98, 0xE1};  // zero inside
  for (const Bytes* bytes : {&badEnd, &tooLong, &inner}) {
    CFluxMemoire stream;
    Load(stream, *bytes);
    EXPECT_EQ(stream.nLitTexte(nullptr, -1, 3, 1252), -1);
  }
}

TEST(MemoryStream, ReadsAFontRecordWithATaggedOrLegacyFace) {
  LOGFONTW font{};
  font.lfHeight = -12;
  font.lfWeight = 700;
  CFluxMemoire stream;
  stream.Ecrit(&font, 28);
  stream.EcritChaineUTF8(L"Arial", false);
  stream.Ecrit(&font, 28);
  char face[32] = "Tahoma";
  stream.Ecrit(face, 32);
  stream.Positionne(0, ox::kSeekFromStart);
  LOGFONTW read{};
  stream.LitPolice(read);
  EXPECT_EQ(read.lfHeight, -12);
  EXPECT_EQ(read.lfWeight, 700);
  EXPECT_STREQ(read.lfFaceName, L"Arial");
  stream.LitPolice(read);
  EXPECT_STREQ(read.lfFaceName, L"Tahoma");
}

TEST(MemoryStream, BlockHeaders) {
  struct Case {
    Bytes bytes;
    int32_t result;
    int32_t version;
    int32_t lowest;
  };
  const Case cases[] = {
      {{16, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 9, 9, 9, 9}, 2, 3, 2},  // the further bytes end the data
      {{16, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 9, 9, 9, 9, 1}, 0, 3, 2},
      {{12, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}, 0, 3, 2},   // nothing after it is fine
      {{12, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0}, -1, 3, 6},  // needs a newer reader
      {{11, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0}, 2, 0, 0},
      {{12, 0, 0, 0, 3, 0, 0, 0, 2, 0}, 1, 3, 0},
  };
  for (const Case& c : cases) {
    CFluxMemoire stream;
    Load(stream, c.bytes);
    int32_t version = 0, lowest = 0;
    EXPECT_EQ(stream.nLitEnTeteBloc(5, &version, &lowest), c.result);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(lowest, c.lowest);
  }
}

TEST(MemoryStream, BlockSizesAndTheirEnds) {
  CFluxMemoire stream;
  stream.EcritEntier(0);  // the size word, patched below
  stream.EcritEntier(0xAAAA);
  stream.EcritEntier(0xBBBB);
  EXPECT_EQ(stream.nEcritTailleBloc(0), 12u);
  EXPECT_EQ(stream.nPosition(), 12u);
  stream.Positionne(0, ox::kSeekFromStart);
  EXPECT_EQ(stream.nLitFinBloc(), 12u);

  // Read 6 of a block declared as 8: skipped to its end silently.
  stream.Positionne(6, ox::kSeekFromStart);
  stream.FinBloc(0, 8);
  EXPECT_EQ(stream.nPosition(), 8u);
  // Read 10 of 8: back to the end, then error 10011 with both counts.
  stream.Positionne(10, ox::kSeekFromStart);
  try {
    stream.FinBloc(0, 8);
    ADD_FAILURE() << "no error";
  } catch (const CXError& error) {
    EXPECT_EQ(error.nIdentifiant, 10011u);
    EXPECT_EQ(error.nNiveau, 3);
  }
  EXPECT_EQ(stream.nPosition(), 8u);

  // A size that passes the data ends at the data.
  CFluxMemoire cut;
  Load(cut, {100, 0, 0, 0, 1});
  EXPECT_EQ(cut.nLitFinBloc(), 5u);
}

Bytes Repetitive(size_t n) {
  Bytes bytes;
  const char* words[] = {"window ", "control ", "table ", "value "};
  for (size_t i = 0; bytes.size() < n; ++i)
    for (const char* p = words[i % 4]; *p; ++p) bytes.push_back(uint8_t(*p));
  bytes.resize(n);
  return bytes;
}

TEST(CompressedStream, PacksTheBodyAndRestoresItOnFirstAccess) {
  CFluxMemoire writer;
  writer.Initialise(0, ox::kCompressionBody, 0);
  writer.FixeDebutCompression(4);
  writer.EcritEntier(0x12345678);  // the leading part stays as written
  const Bytes body = Repetitive(3000);
  writer.Ecrit(body.data(), uint32_t(body.size()));
  const uint32_t stored = writer.nRembobine();
  ASSERT_LT(stored, 1000u);
  EXPECT_TRUE(writer.bPlie());
  const Bytes saved = Content(writer);
  EXPECT_EQ(saved[4], ox::kMethodCoded);

  CFluxMemoire reader;
  Load(reader, saved);
  reader.PrepareLectureCompressee(0, 1);
  reader.FixeDebutCompression(4);
  EXPECT_EQ(reader.LitEntier(), 0x12345678u);
  EXPECT_TRUE(reader.bPlie());  // reading inside the leading part keeps it packed
  Bytes read(body.size());
  ASSERT_EQ(reader.nLit(read.data(), uint32_t(read.size())), read.size());
  EXPECT_FALSE(reader.bPlie());
  EXPECT_EQ(read, body);
}

TEST(CompressedStream, ABadBlockLeavesTheStreamPacked) {
  CFluxMemoire writer;
  writer.Initialise(0, ox::kCompressionBody, 0);
  const Bytes body = Repetitive(500);
  writer.Ecrit(body.data(), uint32_t(body.size()));
  writer.nRembobine();
  Bytes saved = Content(writer);
  saved.resize(saved.size() - 3);  // cut short

  CFluxMemoire reader;
  Load(reader, saved);
  reader.PrepareLectureCompressee(0, 1);
  uint8_t byte = 0;
  EXPECT_EQ(reader.nLit(&byte, 1), 0u);
  EXPECT_TRUE(reader.bPlie());
  EXPECT_EQ(Content(reader), saved);
}

// A block header is outside input: the size it announces must not make the stream ask for room that its
// few stored codes could never fill.
TEST(CompressedStream, AnAnnouncedSizeTheCodesCannotGiveIsRefused) {
  const Bytes good = {4, 8, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0x42, 0x04, 0x0E, 0x24, 0x58, 0xB0, 0x60, 0x40};
  for (uint32_t announced : {29u, 0x10000000u, 0x7FFFFFF0u}) {  // 8 payload bytes give at most 28
    Bytes saved = good;
    for (int k = 0; k < 4; ++k) saved[size_t(5) + size_t(k)] = uint8_t(announced >> (8 * k));
    CFluxMemoire reader;
    Load(reader, saved);
    reader.PrepareLectureCompressee(0, 1);
    EXPECT_FALSE(reader.bDeplie()) << announced;
    EXPECT_TRUE(reader.bPlie());
    EXPECT_EQ(Content(reader), saved);
  }
  CFluxMemoire reader;
  Load(reader, good);
  reader.PrepareLectureCompressee(0, 1);
  ASSERT_TRUE(reader.bDeplie());
  EXPECT_EQ(Content(reader), Bytes(20, 0x41));
}

TEST(CompressedStream, CopiesUnpackTheSource) {
  CFluxMemoire writer;
  writer.Initialise(0, ox::kCompressionBody, 0);
  const Bytes body = Repetitive(800);
  writer.Ecrit(body.data(), uint32_t(body.size()));
  writer.nRembobine();
  CFluxMemoire copy(writer);
  EXPECT_EQ(Content(copy), body);
  EXPECT_FALSE(writer.bPlie());
}

// A write that reaches past the leading part packs the body first; a write inside the leading part does not.
// Switching compression off restores the body of a packed stream.
TEST(CompressedStream, WritingPastTheLeadingPartPacksAndSwitchingOffUnpacks) {
  const Bytes body = Repetitive(3000);
  CFluxMemoire writer;
  writer.Initialise(0, ox::kCompressionBody, 0);
  writer.FixeDebutCompression(4);
  writer.EcritEntier(0x11111111);
  writer.Ecrit(body.data(), uint32_t(body.size()));
  writer.Positionne(0, ox::kSeekFromStart);
  const uint8_t head[4] = {1, 2, 3, 4};
  writer.EcritPlie(head, 4);
  EXPECT_FALSE(writer.bPlie());
  EXPECT_EQ(Content(writer).size(), body.size() + 4);
  writer.Positionne(2, ox::kSeekFromStart);
  writer.EcritPlie(head, 4);
  EXPECT_TRUE(writer.bPlie());
  EXPECT_LT(writer.nTaille(), 1000u);

  CFluxMemoire stored;
  stored.Initialise(0, ox::kCompressionBody, 0);
  stored.FixeDebutCompression(4);
  stored.Ecrit(head, 4);
  stored.Ecrit(body.data(), uint32_t(body.size()));
  stored.nRembobine();
  ASSERT_TRUE(stored.bPlie());
  EXPECT_TRUE(stored.bFixeCompression(ox::kCompressionBody));  // unchanged: nothing to do
  EXPECT_TRUE(stored.bPlie());
  ASSERT_TRUE(stored.bFixeCompression(ox::kCompressionNone));
  EXPECT_FALSE(stored.bPlie());
  Bytes expected(head, head + 4);
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(Content(stored), expected);
}

// A legacy text is read in the code page it is given, even where a tagged item would be recognised.
TEST(MemoryStream, ReadsALegacyTextInTheGivenCodePage) {
  CFluxMemoire stream;
  Load(stream, {0xE9, 0x80, 0x00, 0x41, 0x00});
  wchar_t text[8] = {};
  EXPECT_EQ(stream.nLitTexteCP(text, 8, 1252), 3);
  EXPECT_STREQ(text, L"\u00e9\u20ac");
  EXPECT_EQ(stream.nLitTexteCP(text, 8, 1252), 2);
  EXPECT_STREQ(text, L"A");
  EXPECT_EQ(stream.nLitTexteCP(text, 8, 1252), -1);  // nothing left
  Load(stream, {0xE9, 0x00});
  EXPECT_EQ(stream.nLitTexteCP(text, 8, 1251), 2);
  EXPECT_STREQ(text, L"\u0439");
}

TEST(MemoryStream, SharedThroughItsReferenceCount) {
  auto* stream = new CFluxMemoire;
  stream->AjouteReference();
  stream->AjouteReference();
  EXPECT_EQ(stream->Release(), 1);
  EXPECT_EQ(stream->Release(), 0);
}

}  // namespace

namespace {

TEST(MemoryStream, LoadsBytesOfAFileAtAPosition) {
  const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7, 8};
  CFichierMemoireTampon file;
  ASSERT_TRUE(file.bOuvreCopie(bytes, sizeof bytes));
  CFluxMemoire stream;
  uint32_t count = 0;
  ASSERT_TRUE(stream.bLitDepuisFichier(&file, 4, 2, &count));
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(Content(stream), (Bytes{3, 4, 5, 6}));
  EXPECT_TRUE(stream.bPlie());
  EXPECT_EQ(stream.nPosition(), 0u);
  // Fewer bytes than asked: the data is cut to what was read.
  ASSERT_TRUE(stream.bLitDepuisFichier(&file, 10, 5, &count));
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(Content(stream), (Bytes{6, 7, 8}));
  EXPECT_FALSE(stream.bLitDepuisFichier(nullptr, 4, 0, &count));
}

TEST(MemoryStreamRecords, RectanglesAndRealsGoAsTheirBytes) {
  CFluxMemoire flux;
  flux.EcritRect(RECT{-1, 2, 300, -40000});
  flux.EcritDouble(1.5);
  ASSERT_EQ(flux.nTaille(), 24u);
  const uint8_t* bytes = flux.pDonnees();
  const uint8_t expected[24] = {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0x2C, 1, 0,    0,
                                0xC0, 0x63, 0xFF, 0xFF, 0, 0, 0, 0, 0,    0, 0xF8, 0x3F};
  EXPECT_EQ(std::basic_string<uint8_t>(bytes, 24), std::basic_string<uint8_t>(expected, 24));

  flux.nRembobine();
  RECT read{};
  flux.LitRect(read);
  EXPECT_EQ(read.left, -1);
  EXPECT_EQ(read.bottom, -40000);
  // Eight bytes are left: a rectangle is refused whole, and the real after it still reads.
  RECT untouched{7, 7, 7, 7};
  const uint32_t before = flux.nPosition();
  try {
    flux.LitRect(untouched);
    ADD_FAILURE() << "a cut rectangle was read";
  } catch (const CXError& erreur) {
    EXPECT_EQ(erreur.nIdentifiant, 10011u);
  }
  EXPECT_EQ(untouched.left, 7);
  EXPECT_EQ(flux.nPosition(), before);
  double real = 0;
  EXPECT_EQ(flux.nLit(&real, 8), 8u);
  EXPECT_EQ(real, 1.5);
}

}  // namespace
