// Frame records: hand-made records of each version, newer blocks skipped, versions out of range, records cut
// at every offset, and write, read, write giving the same bytes for every kind.
#include <gtest/gtest.h>

#include "core/strings/wide_string.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/styles/versioned_record.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr uint32_t kNext = 0xC0FFEE;

// The 68-byte nine-zone record: margins 1, 2, 3, 4, repeats 1, 0, 1, zones all drawn but the centre.
Words NineZoneWords() { return {701, 1, 2, 3, 4, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}; }

// Appends a frame's block: its size word (itself included), then its bytes.
void AppendBlock(CFluxMemoire& stream, const CFluxMemoire& block) {
  Append(stream, {block.nTaille() + 4});
  stream.Ecrit(block.pDonnees(), block.nTaille());
}
// Appends an image frame's block: the image's name, the nine-zone record, then `after`.
void AppendImageBlock(CFluxMemoire& stream, const wchar_t* name, const Words& after) {
  CFluxMemoire block;
  block.EcritChaineUTF8(name, false);
  Append(block, NineZoneWords());
  Append(block, after);
  AppendBlock(stream, block);
}
// Reads the frame at the start of the stream.
void ReadFromStart(CFluxMemoire& stream, CCadre& frame) {
  stream.Positionne(0, kSeekFromStart);
  CCadre::Lit(stream, frame);
}
// Writing what was read gives the stream's bytes again, but for its last word (the next record).
void ExpectWrittenBack(const CFluxMemoire& stream, const CCadre& read) {
  CFluxMemoire written;
  CCadre::Ecrit(written, read);
  std::vector<uint8_t> original = Bytes(stream);
  original.resize(original.size() - 4);
  EXPECT_EQ(Bytes(written), original);
}

TEST(FrameRecord, CurrentVersionByHand) {
  CFluxMemoire stream;
  // Kind 23 with corners, then a block of 12 bytes: fill flag 0, side flag 1.
  Append(stream, {610, 23, 0x00FFFFFF, 0x000000FF, 0x00FF0000, 2, 6, 8, 12, 0, 1, kNext});
  CCadre frame;
  ReadFromStart(stream, frame);
  EXPECT_EQ(frame.nGenre, 23);
  EXPECT_EQ(frame.nCouleurFond, 0x00FFFFFFu);
  EXPECT_EQ(frame.nCouleurLigne, 0x000000FFu);
  EXPECT_EQ(frame.nCouleur2, 0x00FF0000u);
  EXPECT_EQ(frame.nLargeur, 2);
  EXPECT_EQ(frame.nLargeurCoin, 6);
  EXPECT_EQ(frame.nHauteurCoin, 8);
  EXPECT_EQ(stream.LitEntier(), kNext);

  ExpectWrittenBack(stream, frame);
}

// A damaged record's widths are the nearest bound: a title's frame read from one gave an interior whose width
// overflowed a coordinate.
TEST(FrameRecord, WidthsPastTheBoundAreBounded) {
  CFluxMemoire stream;
  Append(stream, {610, kFrameRoundedButton, 0, 0, 0, 0x7F000001, 0x80000000, 0x4001, 12, 0, 0, kNext});
  CCadre frame;
  ReadFromStart(stream, frame);
  EXPECT_EQ(frame.nLargeur, kStyleMostLength);
  EXPECT_EQ(frame.nLargeurCoin, -kStyleMostLength);
  EXPECT_EQ(frame.nHauteurCoin, kStyleMostLength);
  EXPECT_EQ(stream.LitEntier(), kNext);
  RECT inner;
  frame.GetRectInterieur(RECT{2, 2, 152, 19}, &inner);
  EXPECT_EQ(int64_t{inner.right} - inner.left, 150 - 2 * kStyleMostLength);
}

TEST(FrameRecord, ImageFrameWithFillByHand) {
  CFluxMemoire stream;
  Append(stream, {610, 24, 0xFFFFFFFF, 1, 2, 3});
  // The image count, the fill flag and fill record, the side flag.
  AppendImageBlock(stream, L"skin.png", {5, 1, 1908, 28, 10, 20, 90, 3, 30, 50, 1});
  Append(stream, {kNext});
  CCadre frame;
  ReadFromStart(stream, frame);
  ASSERT_NE(frame.pclImageCadre, nullptr);
  EXPECT_STREQ(frame.sNomImage.pszOuVide(), L"skin.png");
  EXPECT_EQ(frame.pclImageCadre->nMargeDroite, 2);
  EXPECT_EQ(frame.pclImageCadre->abZones[4], 0);
  EXPECT_EQ(frame.nNombreImages, 5);
  EXPECT_EQ(frame.pclImageCadre->nColonnes, 5);
  EXPECT_TRUE(frame.bAvecFond);
  ASSERT_NE(frame.pclFond, nullptr);
  EXPECT_EQ(frame.pclFond->nAngle, 90);
  EXPECT_EQ(frame.pclFond->anPositions[0], 50);
  EXPECT_EQ(stream.LitEntier(), kNext);

  ExpectWrittenBack(stream, frame);
}

TEST(FrameRecord, OlderVersionsByHand) {
  {
    // No version word: the kind comes first, five words and no block.
    CFluxMemoire stream;
    Append(stream, {2, 0xFF000000, 7, 8, 3, kNext});
    CCadre frame;
    ReadFromStart(stream, frame);
    EXPECT_EQ(frame.nGenre, 2);
    EXPECT_EQ(frame.nLargeur, 3);
    EXPECT_EQ(stream.LitEntier(), kNext);
  }
  {
    // 603, kind 24: image name and nine-zone record, no image count, no fill flag.
    CFluxMemoire stream;
    Append(stream, {603, 24, 1, 2, 3, 1});
    AppendImageBlock(stream, L"a.png", {});
    Append(stream, {kNext});
    CCadre frame;
    ReadFromStart(stream, frame);
    EXPECT_EQ(frame.nGenre, 24);
    EXPECT_EQ(frame.nNombreImages, 4);
    EXPECT_EQ(stream.LitEntier(), kNext);
  }
  {
    // 602, kind 24: no image yet, so the frame becomes a plain background.
    CFluxMemoire stream;
    Append(stream, {602, 24, 1, 2, 3, 1, 4, kNext});
    CCadre frame;
    ReadFromStart(stream, frame);
    EXPECT_EQ(frame.nGenre, 1);
    EXPECT_EQ(stream.LitEntier(), kNext);
  }
  {
    // 700: a newer writer's bytes at the end of the block are skipped.
    CFluxMemoire stream;
    Append(stream, {700, 2, 1, 2, 3, 1, 20, 0, 1, 0xAAAA, 0xBBBB, kNext});
    CCadre frame;
    ReadFromStart(stream, frame);
    EXPECT_EQ(stream.LitEntier(), kNext);
  }
}

// Each version between the first with a version word and the current one, by hand: the fields it has are
// read, the ones it lacks keep their defaults, and the stream stops at the next record.
TEST(FrameRecord, EveryOldVersionByHand) {
  const Words fill = {1908, 28, 10, 20, 90, 3, 30, 50};
  struct Case {
    uint32_t version;
    int kind;
    Words block;  // what follows the size word; none before 602
    int fillFlag, side;
  } cases[] = {
      {600, 2, {}, 0, 1},      {601, 3, {}, 0, 1},      {605, 2, {}, 1, 1},  // the fill arrives
      {608, 17, {0}, 0, 1},    {609, 30, {0, 0}, 0, 1},  // no fill, a model of no bytes, no side flag yet
      {610, 26, {0, 0}, 0, 0},                           // the side flag
  };
  for (const Case& c : cases) {
    CFluxMemoire stream;
    Append(stream, {c.version, uint32_t(c.kind), 1, 2, 3, 1});
    if (c.version >= 602) {
      Words block = c.block;
      if (c.fillFlag) {
        block = {1};
        block.insert(block.end(), fill.begin(), fill.end());
      }
      Append(stream, {uint32_t(4 * (block.size() + 1))});
      Append(stream, block);
    }
    Append(stream, {kNext});
    CCadre frame;
    frame.nCote = 7;
    ReadFromStart(stream, frame);
    EXPECT_EQ(frame.nGenre, c.kind) << c.version;
    EXPECT_EQ(frame.bAvecFond, c.fillFlag) << c.version;
    if (c.fillFlag) EXPECT_EQ(frame.pclFond->anPositions[0], 50) << c.version;
    EXPECT_EQ(frame.nCote, c.version >= 610 ? c.side : (c.kind == kFrameModel ? 1 : 7)) << c.version;
    EXPECT_EQ(stream.LitEntier(), kNext) << c.version;
  }
  {
    // 604, kind 24: the image count arrives; no fill flag yet.
    CFluxMemoire stream;
    Append(stream, {604, 24, 1, 2, 3, 1});
    AppendImageBlock(stream, L"b.png", {3});
    Append(stream, {kNext});
    CCadre frame;
    ReadFromStart(stream, frame);
    EXPECT_EQ(frame.nNombreImages, 3);
    EXPECT_EQ(frame.pclImageCadre->nColonnes, 3);
    EXPECT_FALSE(frame.bAvecFond);
    EXPECT_EQ(stream.LitEntier(), kNext);
  }
}

TEST(FrameRecord, VersionsOutOfRangeAndOversizedBlocks) {
  struct Case {
    Words words;
    uint32_t error;
  } cases[] = {
      {{599, 2, 1, 2, 3, 1, 12, 0, 1}, 10014},
      {{702, 2, 1, 2, 3, 1, 12, 0, 1}, 10084},
      {{0xFFFFFFFF, 2, 1, 2, 3, 1, 12, 0, 1}, 10014},  // a negative version is below the range
      {{0x80000000, 2, 1, 2, 3, 1, 12, 0, 1}, 10014},
      {{610, 2, 1, 2, 3, 1, 0x7FFFFFF0, 0, 1}, 10011},  // a block larger than the stream
      {{610, 2, 1, 2, 3, 1, 8, 0, 1}, 10011},           // a block smaller than its fields
  };
  for (const Case& c : cases) {
    CFluxMemoire stream;
    Append(stream, c.words);
    stream.Positionne(0, kSeekFromStart);
    CCadre frame;
    EXPECT_EQ(ErrorOf([&] { CCadre::Lit(stream, frame); }), c.error) << c.words[0];
    EXPECT_LE(stream.nPosition(), stream.nTaille());
  }
}

CCadre* FrameOfKind(int kind) {
  auto* frame = new CCadre(kind);
  frame->SetGenre(kind);
  frame->nCouleurFond = 0x00112233;
  frame->SetCouleur(0x00445566);
  if (kind != kFrameModel) frame->nLargeur = 3;  // a model frame has width 1
  if (kind == kFrameImage) {
    frame->sNomImage.Affecte(L"cadre.png");
    frame->SetNombreImages(0);  // a count of 0 must neither divide by zero nor be lost
  }
  if (kind % 3 == 0) {
    frame->SetAvecFond(true);
    frame->pclFond->SetCouleurIntermediaire(0, 0x0000FF00, 40);
  }
  return frame;
}

TEST(FrameRecord, EveryKindSurvivesWriteReadWrite) {
  for (int kind = 1; kind <= 31; ++kind) {
    std::unique_ptr<CCadre> frame(FrameOfKind(kind));
    CFluxMemoire first;
    CCadre::Ecrit(first, *frame);
    first.Positionne(0, kSeekFromStart);
    CCadre read;
    CCadre::Lit(first, read);
    EXPECT_EQ(first.nPosition(), first.nTaille()) << kind;
    CFluxMemoire second;
    CCadre::Ecrit(second, read);
    EXPECT_EQ(Bytes(second), Bytes(first)) << kind;
  }
}

TEST(FrameRecord, AnImageFrameWithoutAnImageNameReadsWhole) {
  std::unique_ptr<CCadre> frame(FrameOfKind(kFrameImage));
  frame->sNomImage.Vide();
  frame->SetNombreImages(4);
  CFluxMemoire first;
  CCadre::Ecrit(first, *frame);
  first.EcritEntier(kNext);
  first.Positionne(0, kSeekFromStart);
  CCadre read;
  CCadre::Lit(first, read);
  EXPECT_EQ(read.sNomImage.pszOuVide()[0], L'\0');
  EXPECT_EQ(read.nNombreImages, 4);
  EXPECT_EQ(first.LitEntier(), kNext);
}

TEST(FrameRecord, CutAtAnyOffsetIsAnError) {
  for (int kind : {2, 23, 24, 30}) {
    std::unique_ptr<CCadre> frame(FrameOfKind(kind));
    frame->SetAvecFond(true);
    CFluxMemoire full;
    CCadre::Ecrit(full, *frame);
    for (uint32_t cut = 0; cut < full.nTaille(); ++cut) {
      CFluxMemoire stream;
      stream.Ecrit(full.pDonnees(), cut);
      stream.Positionne(0, kSeekFromStart);
      CCadre read;
      EXPECT_NE(ErrorOf([&] { CCadre::Lit(stream, read); }), 0u) << "kind " << kind << " cut at " << cut;
    }
  }
}

TEST(NineZoneRecord, HandMadeRecordAndCopy) {
  CFluxMemoire stream;
  Append(stream, {701, 1, 2, 3, 4, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1});
  stream.Positionne(0, kSeekFromStart);
  CImageCadre frame;
  frame.Lit(stream);
  EXPECT_EQ(frame.nMargeHaut, 3);
  EXPECT_EQ(frame.bRepeteGaucheDroite, 0);
  EXPECT_EQ(frame.abZones[4], 0);
  CFluxMemoire written;
  frame.Ecrit(written);
  EXPECT_EQ(Bytes(written), Bytes(stream));
  CImageCadre copy;
  copy.Copie(frame);
  EXPECT_TRUE(copy.bEgal(&frame));
  EXPECT_FALSE(copy.bEgal(nullptr));
  for (uint32_t cut = 0; cut < stream.nTaille(); ++cut) {
    CFluxMemoire shorter;
    shorter.Ecrit(stream.pDonnees(), cut);
    shorter.Positionne(0, kSeekFromStart);
    CImageCadre read;
    EXPECT_NE(ErrorOf([&] { read.Lit(shorter); }), 0u) << cut;
  }
}

}  // namespace
}  // namespace ox::test

#include "draw/frames/resource_image_frame.h"

namespace ox::test {
namespace {

TEST(ResourceImageFrameRecord, AnEmptyNameReadsBackEmpty) {
  CCadreImageRessource frame;
  CFluxMemoire stream;
  CCadreImageRessource::Ecrit(stream, frame);
  stream.EcritEntier(kNext);
  stream.Positionne(0, kSeekFromStart);
  CCadreImageRessource read;
  read.sNomImageRessource.Affecte(L"left over");
  CCadreImageRessource::Lit(stream, read);
  EXPECT_STREQ(read.sNomImageRessource.pszOuVide(), L"");
  EXPECT_EQ(stream.LitEntier(), kNext);
}

TEST(ResourceImageFrameRecord, ByHandAndCut) {
  CFluxMemoire stream;
  CCadre plain(kFrameRaised3D);
  CCadre::Ecrit(stream, plain);
  Append(stream, {130});
  CFluxMemoire block;
  block.EcritChaineUTF8(L"glyphs.png", false);
  AppendBlock(stream, block);
  Append(stream, {kNext});
  stream.Positionne(0, kSeekFromStart);
  CCadreImageRessource frame;
  CCadreImageRessource::Lit(stream, frame);
  EXPECT_STREQ(frame.sNomImageRessource.pszOuVide(), L"glyphs.png");
  EXPECT_EQ(stream.LitEntier(), kNext);
  CFluxMemoire written;
  CCadreImageRessource::Ecrit(written, frame);
  std::vector<uint8_t> original = Bytes(stream);
  original.resize(original.size() - 4);
  EXPECT_EQ(Bytes(written), original);
  for (uint32_t cut = 0; cut < written.nTaille(); ++cut) {
    CFluxMemoire shorter;
    shorter.Ecrit(written.pDonnees(), cut);
    shorter.Positionne(0, kSeekFromStart);
    CCadreImageRessource read;
    EXPECT_NE(ErrorOf([&] { CCadreImageRessource::Lit(shorter, read); }), 0u) << cut;
  }
}

TEST(NineZone, PointsFollowTheResizedFrame) {
  CImageCadre frame;
  frame.SetMarges(10, 5, 20, 15);  // left, top, right, bottom
  struct Case {
    POINT in, out;
  } cases[] = {
      {{3, 2}, {3, 2}},        // in the near margins: unchanged
      {{10, 5}, {10, 5}},      // the start of the middle band
      {{40, 30}, {82, 61}},    // middle: 10 + 30 * 170 / 70, 5 + 25 * 90 / 40
      {{85, 48}, {185, 98}},   // in the far margins: the same distance to the far sides
      {{99, 59}, {199, 109}},  // the last pixel
  };
  for (const Case& c : cases) {
    POINT p{};
    frame.TransformePoint(c.in.x, c.in.y, &p, 100, 60, 200, 110);
    EXPECT_EQ(p.x, c.out.x) << c.in.x;
    EXPECT_EQ(p.y, c.out.y) << c.in.y;
  }
  // A frame no wider than its margins has no middle band to scale by.
  POINT p{};
  frame.TransformePoint(12, 8, &p, 30, 20, 90, 70);
  EXPECT_EQ(p.x, 12 + 60);
  EXPECT_EQ(p.y, 8 + 50);
}

}  // namespace
}  // namespace ox::test
