// Table, tree table and tree view style records: byte-for-byte round trips, every cut failing with 10011, the
// old layout without the list part, the versions that brought each field, and the buffer form of the tree table.
#include "draw/elements/table_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/containers/growable_array.h"
#include "draw/elements/edit_element.h"
#include "draw/text/text_style.h"
#include "element_records.h"

namespace {

// Tests compare against this exact number, so a cut that ran into a version or size check first,
// and raised another error, would fail too.
constexpr uint32_t kCutError = 10011;

// The parameter is the base type, so the whole table or tree record comes out only because Ecrit
// dispatches to the derived element. The result is the yardstick of these tests: two elements
// count as equal when their bytes are.
Bytes Written(CElementStyle& element) {
  CFluxMemoire out;
  element.Ecrit(out);
  return BytesOf(out);
}

template <typename Element>
void ExpectRoundTripAndCutsFail(Element& element) {
  // The bytes are read into a fresh element and written again, which compares every field of the
  // record without naming any. Element needs a constructor that takes nullptr.
  const Bytes written = Written(element);
  Stream in(written);
  Element copy(nullptr);
  copy.Lit(in.stream);
  // Zero bytes left shows that the reader took in the whole record. One that stopped early could
  // otherwise pass unnoticed.
  EXPECT_EQ(in.stream.nReste(), 0u);
  EXPECT_EQ(Written(copy), written);
  // A record of N bytes is cut to 0, 1, up to N-1 bytes. The full length is left out because it is
  // the valid record. Each cut gets its own target, so a half-read element cannot influence the
  // next pass.
  for (size_t n = 0; n < written.size(); ++n) {
    Stream cut(Bytes(written.begin(), written.begin() + ptrdiff_t(n)));
    Element target(nullptr);
    EXPECT_EQ(ErrorOf([&] { target.Lit(cut.stream); }), kCutError) << n;
  }
}

// The offset of a word in the bytes (the first one).
size_t Find(const Bytes& bytes, uint32_t word) {
  // The search moves byte by byte because texts of any length come before the words and can push
  // them off a four-byte boundary; memcpy reads such a word without an alignment problem. Adding 4
  // to i, instead of subtracting from the size, keeps inputs shorter than four bytes from wrapping
  // around. A missing word gives the size of the bytes, so the marker sought has to be present.
  for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
    uint32_t w;
    memcpy(&w, bytes.data() + i, 4);
    if (w == word) return i;
  }
  return bytes.size();
}

// Overwrites in place, so the length of the record and all later offsets stay valid. The four
// bytes from the offset on must lie inside the record.
void Patch(Bytes& bytes, size_t at, uint32_t word) { memcpy(bytes.data() + at, &word, 4); }

// A table element with a field of every part changed from its default.
void Fill(CElementStyleTable& table) {
  table.SetHauteurLigne(24);
  table.styleEntete.SetCouleur(0x0000AA);
  table.styleEntete2.SetCouleur(0x00AA00);
  table.nCouleur2 = 0x123456;
  table.motsDisposition[5] = 4;
  table.sTexteEntete.Affecte(L"header");
  table.nMotA = 3;
  table.nMotB = 0x5EEDBEEF;  // found again by the tests that rewrite the record
  // Within 0..1000, the range that survives reading; a larger value would come back as 0 and break
  // the round trip.
  table.nMotC = 700;
  table.cadre3.SetGenre(ox::kFrameEtched);
  table.interrupteurs.nCouleur1 = 0x202020;
  table.jauges.cadre().nCouleurFond = 0x303030;
  table.cadre6.nCouleurFond = 0x404040;
  // Also turns frame 4 into a picture frame, which the version 619 test relies on to tell the
  // copied frame from the original one.
  table.SetNomImageCadre4(L"rows.png");
  table.cadreEntete.placements[0] = 1;
  table.sTexte1.Affecte(L"one");
  table.sTexte2.Affecte(L"two");
}

TEST(TableElement, WrittenRecordReadsBackByteForByteAndCutsFail) {
  CElementStyleTable table(nullptr);
  Fill(table);
  table.nMotB = 17;
  ExpectRoundTripAndCutsFail(table);
  auto read = ReadBefore<CElementStyleTable>(Written(table));
  EXPECT_EQ(read->nMotC, 700);
  EXPECT_EQ(read->cadre3.nGenre, ox::kFrameEtched);
  EXPECT_EQ(read->interrupteurs.nCouleur1, 0x202020u);
  EXPECT_EQ(read->cadreEntete.placements[0], 1);
  EXPECT_STREQ(read->sGetNomImageCadre4(), L"rows.png");
  EXPECT_STREQ(read->sTexte2.psz(), L"two");
  // The header fonts are the row font's after reading, with the header colours of the record.
  EXPECT_TRUE(read->styleEntete.police().bEgale(read->ligne.styleNormal.police()));
  EXPECT_EQ(read->styleEntete.nGetCouleur(), 0x0000AAu);
  EXPECT_EQ(read->styleEntete2.nGetCouleur(), 0x00AA00u);
  // Fill does not touch this flag, so it has to come from the element itself or from its reader.
  EXPECT_TRUE(read->cadreEntete.styleLibelle.bPrefixe());
}

// The bytes that a part's own writer gives (each part's bytes are pinned by its own tests).
Bytes PartOf(const std::function<void(CFluxMemoire&)>& write) {
  // Each call starts with an empty stream, so the result holds this one part and can be placed
  // anywhere in a hand-made record.
  CFluxMemoire out;
  write(out);
  return BytesOf(out);
}
Record& Append(Record& r, const Bytes& bytes) {
  // The bytes go in raw, with no length in front. Returning the record lets calls be chained, as
  // Block does with the size word it writes first.
  r.stream.Ecrit(bytes.data(), uint32_t(bytes.size()));
  return r;
}
// A block: its size word (counting itself), then the bytes.
Record& Block(Record& r, const Bytes& bytes) { return Append(r.Word(uint32_t(4 + bytes.size())), bytes); }

// The current table record assembled field by field around the parts of a table element.
Record TableRecord(CElementStyleTable& parts) {
  // The order of the statements is the order of the record. The parts come from the element passed
  // in, while plain words and texts are literals, so a caller that wants a byte-for-byte rewrite
  // must give the element settings that agree with those literals.
  Record r;
  r.Word(621);
  // The qualified call bypasses the virtual dispatch and writes the list part alone; an
  // unqualified one would write the complete table record here.
  Append(r, PartOf([&](CFluxMemoire& out) { parts.CElementStyleListe::Ecrit(out); }));
  Append(r, PartOf([&](CFluxMemoire& out) { parts.styleEntete.Ecrit(out); }));
  Append(r, PartOf([&](CFluxMemoire& out) { parts.styleEntete2.Ecrit(out); }));
  // The values differ from one another, so a reader that swaps two words is caught. 11 lands in
  // motsDisposition[0], 0x0C0002 in nCouleur2, and the 16 after the header frame in
  // motsDisposition[5].
  r.Word(11).Word(12).Word(0x0C0001).Word(13).Word(0x0C0002).Word(14).Word(15);
  Append(r, PartOf([&](CFluxMemoire& out) { CCadreLibelle::Ecrit(out, parts.cadreEntete); }));
  r.Word(16).Word(9).Text(L"header").Word(21);
  Append(r, PartOf([&](CFluxMemoire& out) { CCadre::Ecrit(out, parts.cadre5); }));
  // This is nMotB, the last word before the size word of the block. The version 619 test finds
  // that size word by this neighbourhood.
  r.Word(22);
  // Everything from here on is collected separately, because the size word in front of it can be
  // known only once all the fields are there.
  Record block;
  // In order: nMotC, frame 2 etched, frame 3 bump, the header frame's text and the text margin.
  block.Word(500).Frame(ox::kFrameEtched).Frame(ox::kFrameBump).Text(L"field").Word(3);
  // The gauges and the switches are blocks within the block, each with a size word of its own,
  // unlike the frames that follow them.
  Block(block, PartOf([&](CFluxMemoire& out) { parts.jauges.Ecrit(out); }));
  Block(block, PartOf([&](CFluxMemoire& out) { parts.interrupteurs.Ecrit(out); }));
  Append(block, PartOf([&](CFluxMemoire& out) { CCadreLibelle::Ecrit(out, parts.cadreLibelle); }));
  Append(block, PartOf([&](CFluxMemoire& out) { CCadre::Ecrit(out, parts.cadre6); }));
  block.Word(0x0C0004).Text(L"rows.png");
  block.Word(14022).Word(32).Word(1).Word(0).Word(2).Word(1).Word(2).Word(0).Word(1);
  // The zero after the text is the flag for the planning cells' element. Frame 4 follows it
  // directly, and setting it to 1 makes the reader refuse the record.
  block.Text(L"one").Word(0);
  Append(block, PartOf([&](CFluxMemoire& out) { CCadre::Ecrit(out, parts.cadre4); }));
  block.Text(L"two");
  return Block(r, block.bytes());
}

TEST(TableElement, HandMadeRecordOfTheCurrentVersion) {
  CElementStyleTable parts(nullptr);
  // The picture name is a literal in TableRecord, while frame 4 is written from this element. Both
  // must say rows.png, or the rewritten bytes would differ. The margin of 3 has to agree with its
  // literal in the same way.
  parts.SetNomImageCadre4(L"rows.png");
  parts.SetMargeTexte(3);
  parts.jauges.cadre().nCouleurFond = 0x303030;
  parts.interrupteurs.nCouleur1 = 0x202020;
  Record record = TableRecord(parts);
  auto read = ReadBefore<CElementStyleTable>(record.bytes());
  // Two words are checked in one sum: 11 * 10 + 16 = 126.
  EXPECT_EQ(read->motsDisposition[0] * 10 + read->motsDisposition[5], 126);
  EXPECT_EQ(read->nCouleur2, 0x0C0002u);
  EXPECT_EQ(read->nMotEntete, 9);
  EXPECT_STREQ(read->sTexteEntete.psz(), L"header");
  // 21 * 100 + 22 = 2122, so swapping the two words would give 2221.
  EXPECT_EQ(read->nMotA * 100 + read->nMotB, 2122);
  EXPECT_EQ(read->nMotC, 500);
  EXPECT_EQ(read->cadre2.nGenre, ox::kFrameEtched);
  EXPECT_EQ(read->cadre3.nGenre, ox::kFrameBump);
  EXPECT_STREQ(read->sTexteCadreEntete.psz(), L"field");
  EXPECT_EQ(read->nGetMargeTexte(), 3);
  EXPECT_EQ(read->jauges.cadre().nCouleurFond, 0x303030u);
  EXPECT_EQ(read->interrupteurs.nCouleur1, 0x202020u);
  EXPECT_EQ(read->nCouleur4, 0x0C0004u);
  EXPECT_EQ(read->cadreEntete.placements[0] * 10 + read->cadreEntete.placements[2], 12);
  EXPECT_EQ(read->cadreEntete.nVerrouPlacement, 1);
  EXPECT_STREQ(read->sTexte1.psz(), L"one");
  EXPECT_STREQ(read->sGetNomImageCadre4(), L"rows.png");
  EXPECT_STREQ(read->sTexte2.psz(), L"two");
  // Writing back covers the words that have no expectation of their own above.
  EXPECT_EQ(Written(*read), record.bytes());
}

TEST(TreeTableElement, HandMadeRecordOfTheCurrentVersion) {
  CElementStyleTable parts(nullptr);
  parts.SetNomImageCadre4(L"rows.png");
  parts.SetMargeTexte(3);
  Record record;
  // The tree table's version stands in front of a complete table record, which keeps its own
  // version 621. The tree fields follow in a block of their own: text A, the word 4, text B and
  // text C.
  record.Word(3);
  Append(record, TableRecord(parts).bytes());
  Record texts;
  texts.Text(L"a").Word(4).Text(L"b").Text(L"c");
  Block(record, texts.bytes());
  auto read = ReadBefore<CElementStyleArbreTable>(record.bytes());
  EXPECT_STREQ(read->sTexteA.psz(), L"a");
  EXPECT_EQ(read->nMotArbre, 4);
  EXPECT_STREQ(read->sTexteC.psz(), L"c");
  EXPECT_EQ(read->nMotC, 500);
  EXPECT_EQ(Written(*read), record.bytes());

  // Version 1 carries tree text A alone in its block.
  Record v1;
  v1.Word(1);
  Append(v1, TableRecord(parts).bytes());
  Record a;
  a.Text(L"a");
  Block(v1, a.bytes());
  auto older = ReadBefore<CElementStyleArbreTable>(v1.bytes());
  EXPECT_STREQ(older->sTexteA.psz(), L"a");
  EXPECT_TRUE(older->sTexteB.bVide());
}

TEST(TableElement, OldLayoutAndOlderVersions) {
  // The old layout: a base record, then the table's version 605: no list part and no block.
  CElementStyleTable source(nullptr);
  Fill(source);
  Record old;
  // Only the base record is written, so the bytes open with the base record's version and not with
  // the table's, which comes after it.
  source.CElementStyle::Ecrit(old.stream);
  old.Word(605);
  source.styleEntete.Ecrit(old.stream);
  source.styleEntete2.Ecrit(old.stream);
  // The words keep the order of the current layout, so the second colour, 0x222222, is again the
  // one that lands in nCouleur2.
  old.Word(1).Word(0).Word(0x111111).Word(1).Word(0x222222).Word(1).Word(1);
  CCadreLibelle::Ecrit(old.stream, source.cadreEntete);
  old.Word(0).Word(9).Text(L"").Word(0).Frame(ox::kFrameRaised3D).Word(21);
  CElementStyleTable target(nullptr);
  // The old layout does not carry word C. A value set beforehand shows that reading leaves it
  // alone and does not reset it.
  target.nMotC = 5;
  Bytes bytes = old.bytes();
  // The marker is appended low byte first: 11, EE, FF, C0. With no size word to skip by, only
  // reading exactly the right fields leaves the stream in front of it.
  for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(0xC0FFEE11 >> (8 * i)));
  Stream in(bytes);
  target.Lit(in.stream);
  EXPECT_EQ(in.stream.LitEntier(), 0xC0FFEE11u);
  EXPECT_EQ(target.nCouleur2, 0x222222u);
  EXPECT_EQ(target.nMotEntete, 9);
  EXPECT_EQ(target.nMotB, 21);
  EXPECT_EQ(target.nMotC, 5);
  // Fill gave the source a row height of 24, so 18 shows that nothing of the list part was taken
  // from the record.
  EXPECT_EQ(target.ligne.nHauteur, 18);  // the list part keeps its defaults
  EXPECT_EQ(target.interrupteurs.nCouleur1, CElementStyleInterrupteur(nullptr).nCouleur1);

  // Word C outside 0..1000 reads as 0.
  source.nMotC = 1500;
  EXPECT_EQ(ReadBefore<CElementStyleTable>(Written(source))->nMotC, 0);

  // Version 619: frame 4 (and text 2) are not in the record; frame 4 becomes a copy of frame 2, without picture.
  source.nMotC = 1;
  source.sTexte2.Affecte(L"");
  // Fill left frame 4 as a picture frame, so finding a bump frame there afterwards can only come
  // from the copy of frame 2.
  source.cadre2.SetGenre(ox::kFrameBump);
  Bytes record = Written(source);
  CFluxMemoire frame4;
  CCadre::Ecrit(frame4, source.cadre4);
  // An empty text takes one byte in the record, hence the 1. Text 2 was emptied above so that this
  // holds.
  const size_t tail = frame4.nTaille() + 1;  // frame 4 and the empty text 2
  record.resize(record.size() - tail);
  Patch(record, 0, 619);
  // nMotB carries the marker value and stands right before the block, so the size word begins four
  // bytes after the start of the marker.
  const size_t sizeWord = Find(record, 0x5EEDBEEF) + 4;
  uint32_t size;
  memcpy(&size, record.data() + sizeWord, 4);
  // The block counts its own bytes, so its size has to shrink by the same amount as the record.
  // With the old size the block would claim bytes that are gone.
  Patch(record, sizeWord, size - uint32_t(tail));
  auto v619 = ReadBefore<CElementStyleTable>(record);
  EXPECT_EQ(v619->cadre4.nGenre, ox::kFrameBump);
  EXPECT_STREQ(v619->sGetNomImageCadre4(), L"");
  EXPECT_TRUE(v619->cadre4.sNomImage.bVide());
}

TEST(TableElement, VersionsOutOfRangeAndTheMissingPlanningCells) {
  CElementStyleTable source(nullptr);
  Fill(source);
  const Bytes written = Written(source);
  // Only the first word changes and the rest stays valid, so the error can come from nothing but
  // the version. Too old gives 10014 and too new gives 10084; 601 and 705 are the refused versions
  // closest to 621 here.
  for (auto [version, error] : {std::pair{600u, 10014u}, {601u, 10014u}, {705u, 10084u}, {1000u, 10084u}}) {
    Bytes bytes = written;
    Patch(bytes, 0, version);
    Stream in(bytes);
    CElementStyleTable target(nullptr);
    EXPECT_EQ(ErrorOf([&] { target.Lit(in.stream); }), error) << version;
  }
  // A record that carries the planning cells' element cannot be read yet: it is refused, not half read.
  Bytes planning = written;
  CFluxMemoire frame4;
  CCadre::Ecrit(frame4, source.cadre4);
  // Counted back from the end of the record: text 2, then frame 4, then the four bytes of the flag
  // itself. The text is measured by writing it, so its encoding need not be known here.
  const size_t flag = planning.size() - frame4.nTaille() - Record().Text(L"two").bytes().size() - 4;
  Patch(planning, flag, 1);
  Stream in(planning);
  CElementStyleTable target(nullptr);
  EXPECT_EQ(ErrorOf([&] { target.Lit(in.stream); }), 10016u);
}

TEST(TableElement, MarginGoesToTheFourTextStyles) {
  CElementStyleTable table(nullptr);
  // The setter returns the margin in effect. Normal row, second row and both headers share it, and
  // the getter answers for all four.
  EXPECT_EQ(table.SetMargeTexte(6), 6);
  for (CStyleTexte* style :
       {&table.ligne.styleNormal, &table.ligne.styleSecond, &table.styleEntete, &table.styleEntete2})
    EXPECT_EQ(style->nGetMarge(), 6);
  EXPECT_EQ(table.nGetMargeTexte(), 6);
  table.SetNomImageCadre4(L"x.png");
  EXPECT_EQ(table.cadre4.nGenre, ox::kFrameImage);
  // The name getter goes by the kind of the frame: once frame 4 is a line, it gives an empty text
  // although a name was set.
  table.cadre4.SetGenre(ox::kFrameLine);
  EXPECT_STREQ(table.sGetNomImageCadre4(), L"");

  // Reloading the pictures lets the header frame load its glyphs again, the theme sheet's size judged afresh.
  table.cadreEntete.bThemeCharge = 1;
  table.cadreEntete.bThemeEtendu = 1;
  table.RechargeImages();
  EXPECT_EQ(table.cadreEntete.bThemeCharge, 0);
  EXPECT_EQ(table.cadreEntete.bThemeEtendu, 0);
  // Still null after the call: reloading resets the state, and the glyphs are not fetched at once.
  EXPECT_EQ(table.cadreEntete.glyphes[ox::kGlypheTri], nullptr);
}

// A buffer cut anywhere is refused, and the element keeps everything it had.
TEST(TreeTableElement, ACutBufferIsRefusedAndChangesNothing) {
  CElementStyleArbreTable source(nullptr);
  Fill(source);
  CTampon full;
  source.SauveTampon(full);
  // Size 0 is included, so an empty buffer counts as cut and does not pass for an empty element.
  for (uint32_t size = 0; size < full.nTaille(); ++size) {
    SCOPED_TRACE(size);
    const CTampon cut(full.pOctets(), size);
    CElementStyleArbreTable target(nullptr);
    // A value off the default makes a reset visible, where a blank target would look the same
    // before and after.
    target.sTexteA.Affecte(L"kept");
    const Bytes before = Written(target);
    EXPECT_EQ(ErrorOf([&] { target.ChargeTampon(cut); }), kCutError);
    EXPECT_EQ(Written(target), before);
  }
}

TEST(TreeTableElement, RecordsBufferAndVersions) {
  CElementStyleArbreTable tree(nullptr);
  Fill(tree);
  tree.nMotB = 17;
  tree.sTexteA.Affecte(L"a");
  tree.nMotArbre = 4;
  tree.sTexteC.Affecte(L"c");
  ExpectRoundTripAndCutsFail(tree);

  CTampon buffer;
  tree.SauveTampon(buffer);
  uint32_t first;
  memcpy(&first, buffer.pOctets(), 4);
  // The buffer form opens with 9 and the record form with 3, so the two differ from their first
  // word on.
  EXPECT_EQ(first, 9u);
  CElementStyleArbreTable loaded(nullptr);
  // The source has text A "a" and text 1 "one", yet both are empty after loading. The buffer does
  // not carry them, and loading clears what the target held, while text 2 comes through.
  loaded.sTexteA.Affecte(L"kept?");
  loaded.ChargeTampon(buffer);
  EXPECT_TRUE(loaded.sTexteA.bVide());
  EXPECT_TRUE(loaded.sTexte1.bVide());
  EXPECT_STREQ(loaded.sTexte2.psz(), L"two");

  // Version 0: a block with no field, only its size word.
  CElementStyleTable table(nullptr);
  Record v0;
  v0.Word(0);
  table.Ecrit(v0.stream);
  // A size of 4 counts the size word alone, which is how a block without fields looks.
  v0.Word(4);
  auto read = ReadBefore<CElementStyleArbreTable>(v0.bytes());
  EXPECT_TRUE(read->sTexteA.bVide());
  // The version is taken as signed: -1 is too old, not a huge new one. The stream holds nothing
  // but the version, so the check must come before any further read; otherwise the error would be
  // the one for a cut.
  for (auto [version, error] : {std::pair{uint32_t(-1), 10014u}, {101u, 10084u}}) {
    Stream in(Record().Word(version).bytes());
    CElementStyleArbreTable target(nullptr);
    EXPECT_EQ(ErrorOf([&] { target.Lit(in.stream); }), error);
  }
}

// A tree view record of a version, by hand: options, header font and colours, second row style, row frame colour.
Record TreeView(uint32_t version, uint32_t headerText = 0x010101) {
  Record r;
  // A base record in words, ending with the zeros; the tree view's version comes only after it.
  r.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(version);
  // Version 1 has one word less here: 8, 1 instead of 7, 8, 1.
  if (version != 1) r.Word(7);
  r.Word(8).Word(1);
  CPolice font;
  font.Ecrit(r.stream);
  r.Word(0x0A0A0A).Word(0x0B0B0B);
  font.Ecrit(r.stream);
  r.Word(0x0C0C0C).Word(0x0D0D0D).Word(0x0E0E0E).Word(0xFBADC0DE);
  // Each version adds its fields behind those of the version before, so the order of these tests
  // is the order of the record and version 6 passes through all of them.
  if (version >= 2) r.Frame(ox::kFrameSunken3D);
  if (version >= 3) {
    CElementStyleEtats bars(nullptr);
    bars.Ecrit(r.stream);
  }
  if (version >= 4) {
    CElementStyleInterrupteur boxes(nullptr);
    boxes.Ecrit(r.stream);
    r.Word(19).Text(L"A");
  }
  // The parameter ends up as the background of the first header, and 0x020202 as that of the
  // second.
  if (version >= 5) r.Frame().Frame().Word(headerText).Word(0x020202);
  if (version >= 6) r.Word(0x030303).Word(0x040404);
  return r;
}

TEST(TreeViewElement, OlderVersions) {
  auto v1 = ReadBefore<CElementStyleArbre>(TreeView(1).bytes());
  EXPECT_EQ(v1->nOption1, 1);
  EXPECT_EQ(v1->nOption2, 8);  // where version 2 keeps the first option
  EXPECT_EQ(v1->nOption3, 1);
  // Version 1 stores one header colour, and the second header takes it as well.
  EXPECT_EQ(v1->styleEntete2.nGetCouleur(), 0x0A0A0Au);
  EXPECT_EQ(v1->ligne.styleSecond.nGetCouleurFond(), 0x0D0D0Du);

  auto v5 = ReadBefore<CElementStyleArbre>(TreeView(5, 0xFBADC0DE).bytes());
  // A header left at the default colour reads as the window's background, which is how it shows.
  EXPECT_EQ(v5->styleEntete.nGetCouleurFond(), uint32_t{ox::kCouleurFondFenetre});
  EXPECT_EQ(v5->styleEntete2.nGetCouleurFond(), 0x020202u);
  EXPECT_EQ(v5->ligne.nHauteur, 19);
  // The third option is 1 in versions 1 and 3 and 0 in versions 5 and 6, where no word holds it.
  // Version 7 stores it, as the extra word 5 below shows.
  EXPECT_EQ(v5->nOption3, 0);
  auto v4 = ReadBefore<CElementStyleArbre>(TreeView(4).bytes());
  // Before version 5 there is no separate header background, so the colour stored beside the
  // header font is used.
  EXPECT_EQ(v4->styleEntete.nGetCouleurFond(), 0x0B0B0Bu);
  auto v3 = ReadBefore<CElementStyleArbre>(TreeView(3).bytes());
  EXPECT_EQ(v3->nOption3, 1);
  Record v6 = TreeView(6);
  auto six = ReadBefore<CElementStyleArbre>(v6.bytes());
  EXPECT_EQ(six->nOption3, 0);
  EXPECT_EQ(six->styleEntete.nGetCouleur(), 0x030303u);
  Record v7 = TreeView(7);
  v7.Word(5);
  EXPECT_EQ(ReadBefore<CElementStyleArbre>(v7.bytes())->nOption3, 5);

  // The current form by hand, from a default element's parts, written back byte for byte.
  CElementStyleArbre parts(nullptr);
  Record v10;
  parts.CElementStyle::Ecrit(v10.stream);
  v10.Word(10).Word(1).Word(0).Word(1);
  parts.styleEntete.police().Ecrit(v10.stream);
  // These colours are literals, so they must match the defaults of a new element for its parts to
  // fit around them.
  v10.Word(0xF4000000).Word(0xF4800000);
  parts.ligne.styleSecond.police().Ecrit(v10.stream);
  v10.Word(0xF5800000).Word(0xF5000000).Word(0xF4800000).Word(0xFBADC0DE);
  CCadre::Ecrit(v10.stream, parts.cadreLigne);
  parts.etats.Ecrit(v10.stream);
  parts.interrupteurs.Ecrit(v10.stream);
  v10.Word(15).Text(L"A").Frame().Frame().Word(0xF4800000).Word(0xF4800000).Word(0xF4000000).Word(0xF4000000);
  v10.Word(2);
  // Written only to be measured. The size word counts itself (4), the two texts and the closing
  // word (4), which is the 6 that lands in nMotArbre.
  Record texts;
  texts.Text(L"B").Text(L"C");
  v10.Word(4 + texts.stream.nTaille() + 4).Text(L"B").Text(L"C").Word(6);
  auto current = ReadBefore<CElementStyleArbre>(v10.bytes());
  EXPECT_EQ(current->nMotArbre, 6);
  EXPECT_EQ(current->nOption3, 2);
  EXPECT_STREQ(current->sTexteC.psz(), L"C");
  EXPECT_EQ(Written(*current), v10.bytes());
}

TEST(TreeViewElement, WrittenRecordReadsBackByteForByteAndCutsFail) {
  CElementStyleArbre tree(nullptr);
  tree.nOption2 = 0;
  tree.bDrapeau = 1;
  tree.nOption3 = 2;
  tree.styleEntete.SetCouleur(0x111111);
  tree.styleEntete2.SetCouleur(0x111111);
  tree.cadreLigne.nCouleurFond = 0x222222;
  tree.sTexteB.Affecte(L"b");
  tree.nMotArbre = 6;
  ExpectRoundTripAndCutsFail(tree);
  auto read = ReadBefore<CElementStyleArbre>(Written(tree));
  EXPECT_EQ(read->nOption3, 2);
  EXPECT_STREQ(read->sTexteB.psz(), L"b");
  EXPECT_EQ(read->nMotArbre, 6);
  EXPECT_EQ(read->cadreLigne.nCouleurFond, 0x222222u);
}

// The caption alignments (vertical, horizontal) that the kinds give their text styles.
TEST(ListElementDefaults, CaptionAlignmentsOfTheKinds) {
  // The elements are only constructed, so the alignments checked are those of their constructors.
  CElementStyleTable table(nullptr);
  CElementStyleArbre tree(nullptr);
  CElementStyleVueImages images(nullptr);
  CElementStyleCombo combo(nullptr);
  CElementStyleSaisie edit(nullptr);
  struct Case {
    const char* name;
    // A reference, so the elements above must outlive the table of cases.
    const CStyleTexte& style;
    int32_t vertical, horizontal;
  };
  const Case cases[] = {
      {"table header caption", table.cadreEntete.styleLibelle, ox::kMilieu, ox::kCentre},
      {"tree header", tree.styleEntete, ox::kMilieu, ox::kGauche},
      {"tree second header", tree.styleEntete2, ox::kMilieu, ox::kGauche},
      {"tree second row", tree.ligne.styleSecond, ox::kMilieu, ox::kGauche},
      {"tile caption", images.tuile2.styleLibelle, ox::kMilieu, ox::kDroite},
      {"closed combo caption", combo.cadre().styleLibelle, ox::kMilieu, ox::kGauche},
      {"edit caption", edit.cadre().styleLibelle, ox::kMilieu, ox::kGauche},
      {"edit second style", *edit.pclGetStyleSecondaire(), ox::kMilieu, ox::kGauche},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.style.nGetAlignementV(), c.vertical) << c.name;
    EXPECT_EQ(c.style.nGetAlignementH(), c.horizontal) << c.name;
  }
}

}  // namespace
