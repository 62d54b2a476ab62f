// Image display parameters: accessors, the record by hand in each version, and cuts.
#include "draw/images/image_parameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

namespace {

// Exercises the image display parameters through their accessors, then as a record in a memory
// stream, and last in their shared, counted form. ErrorOf turns a thrown CXError into its number,
// with 0 for no throw, so that a loop can compare failures as values. Append builds a record word
// by word where a test needs an older version or odd values. A stream that has just been filled
// must be put back to its start before Lit.
uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

void Append(CFluxMemoire& stream, std::initializer_list<uint32_t> words) {
  for (uint32_t word : words) stream.EcritEntier(word);
}

TEST(ImageParameters, Accessors) {
  CParamImage p;
  // Both counts are held within 1 to 65535: 0 becomes 1 and 70000 becomes 65535.
  p.SetNombreDessins(0, 70000);
  EXPECT_EQ(p.nGetDessinsX(), 1);
  EXPECT_EQ(p.nGetDessinsY(), 65535);
  EXPECT_EQ(p.SetDessinCourant(1), 1);
  EXPECT_EQ(p.nGetDessinCourant(), 0);
  // The setter counts from 1 and the getter from 0, so 3 reads back as 2.
  EXPECT_EQ(p.SetDessinCourant(3), 1);
  EXPECT_EQ(p.nGetDessinCourant(), 2);
  p.SetGenre(7);
  p.SetGenre(-1);
  EXPECT_EQ(p.nGetGenre(), 2);
  p.SetGenre(6);
  EXPECT_EQ(p.nGetGenre(), 6);
  // This code is not kept as given but reads back as 0x00FF00FF, whereas 0 is stored as an
  // ordinary colour.
  p.SetCouleurTransparente(0xFBADC0DE);
  uint32_t colour = 0;
  p.GetCouleurTransparente(&colour);
  EXPECT_EQ(colour, 0x00FF00FFu);
  p.SetCouleurTransparente(0);
  p.GetCouleurTransparente(&colour);
  EXPECT_EQ(colour, 0u);
  p.SetEchelle(1.0, 2.0);
  EXPECT_TRUE(p.bEchelle);
  p.SetEchelle(1.0, 1.0);
  EXPECT_FALSE(p.bEchelle);
  struct Mode {
    uint32_t options;
    bool particular;
  } modes[] = {{1, false}, {4, false}, {0x10001, true}, {3, true}, {0x200003, true}};
  for (const Mode& m : modes) {
    p.SetOptions(m.options);
    EXPECT_EQ(p.bModeParticulier() != 0, m.particular) << m.options;
  }
}

TEST(ImageParameters, RecordByHand) {
  CParamImage p;
  p.SetOptions(0x200003);
  p.SetNombreDessins(4, 2);
  p.SetEchelle(2.0, 0.5);
  CFluxMemoire written;
  p.Ecrit(written);
  EXPECT_EQ(written.nTaille(), 88u);
  written.Positionne(0, ox::kSeekFromStart);
  CParamImage read;
  read.Lit(written);
  EXPECT_EQ(read.nGetOptions(), 0x200003u);
  EXPECT_EQ(read.nGetDessinsX(), 4);
  EXPECT_TRUE(read.bEchelle);
  CFluxMemoire again;
  read.Ecrit(again);
  // Comparing the rewritten bytes also covers the fields that no accessor above has checked.
  EXPECT_EQ(memcmp(again.pDonnees(), written.pDonnees(), 88), 0);

  // Version 9 has no version word (its first word is the options word) and stops after the extents.
  CFluxMemoire old;
  // Ten words belong to the record; 0xBEEF stands just after it, and reading it next proves that
  // Lit took no word too many.
  Append(old, {5, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0xBEEF});
  old.Positionne(0, ox::kSeekFromStart);
  CParamImage fromOld;
  // The old record holds no scale, so the one set here must survive the reading.
  fromOld.SetEchelle(3.0, 3.0);
  fromOld.Lit(old);
  EXPECT_EQ(fromOld.nGetOptions(), 5u);
  EXPECT_EQ(fromOld.nGetGenre(), 1) << "a layout kind of 0 becomes 1";
  EXPECT_EQ(fromOld.nCouleurTransparente, 0x00FF00FFu);
  EXPECT_EQ(fromOld.dEchelleX, 3.0);
  EXPECT_EQ(old.LitEntier(), 0xBEEFu);

  // Counts of 0 from a stream would divide the picture by zero: they read as 1.
  CFluxMemoire zero;
  Append(zero, {10, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0x123456});
  zero.Positionne(0, ox::kSeekFromStart);
  CParamImage fromZero;
  fromZero.Lit(zero);
  EXPECT_EQ(fromZero.nGetDessinsX(), 1);
  EXPECT_EQ(fromZero.nGetDessinsY(), 1);
  EXPECT_EQ(fromZero.nGetOptions(), 1u);
  EXPECT_EQ(fromZero.nCouleurTransparente, 0x123456u);

  // Each length from 0 to 87 bytes must fail, and the marker 77 shows that Lit assigns no options
  // before the record is complete.
  for (uint32_t cut = 0; cut < 88; ++cut) {
    CFluxMemoire shorter;
    shorter.Ecrit(written.pDonnees(), cut);
    shorter.Positionne(0, ox::kSeekFromStart);
    CParamImage r;
    r.SetOptions(77);
    EXPECT_NE(ErrorOf([&] { r.Lit(shorter); }), 0u) << cut;
    EXPECT_EQ(r.nGetOptions(), 77u) << cut << ": a record cut short changes nothing";
  }
}

TEST(ImageParameters, SharedRecordDiesAtTheLastRelease) {
  auto* shared = new CParamImagePartage();
  EXPECT_EQ(shared->nAjouteReference(), 2);
  EXPECT_EQ(shared->nLibere(), 1);
  EXPECT_EQ(shared->nLibere(), 0);

  // The release-only face counts with the same references.
  auto* other = new CParamImagePartage();
  other->nAjouteReference();
  IParamImagePartage* face = other->pclGetPartage();
  EXPECT_EQ(face->nLibere(), 1);
  EXPECT_EQ(static_cast<IParamImage*>(other)->nLibere(), 0);
  (new CParamImagePartage())->pclGetPartage()->Detruit();  // the leak check sees it go
}

}  // namespace
