// The image view's block of a description, pinned by records assembled by hand: what it keeps, the versions it
// reads and the one it refuses.
#include <windows.h>
#include <gtest/gtest.h>

#include "controls/list/imageview/image_view.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

// Identifier of the CXError that reading version 799 must raise; Lit returns it, and returns 0 for
// a block that was read.
constexpr uint32_t kErrorTooOld = 10014;

// A block of a version: its version, its size word and the nine numbers, the default image, then what follows.
void EcritBloc(CFluxMemoire& flux, uint32_t nVersion, const wchar_t* pszImage,
               void (*pfnSuite)(CFluxMemoire&) = nullptr) {
  flux.EcritEntier(nVersion);
  BlocEcrit bloc(flux);
  // Mostly distinct values, so a field read from the wrong place shows: the checks below expect
  // the 2 in nNbLignesLegende and the 3 in nEspacement.
  for (const int32_t n : {2, 6, 0, 80, 60, 5, 8, 3, 1}) EcritSigne(flux, n);
  EcritTexteCompact(flux, CChaine(pszImage));
  if (pfnSuite) pfnSuite(flux);
  // Closed only after pfnSuite has written, so that the added fields lie inside the block.
  bloc.Ferme();
}

// Reads the block just written from the start of the stream. A refusal returns before the check on
// leftover bytes, which holds only for a block read to its end.
uint32_t Lit(CFluxMemoire& flux, DescriptionImages& description, CParamImage& grande, CParamImage& petite) {
  flux.nRembobine();
  try {
    LitDescriptionImages(flux, description, grande, petite);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  // Nothing may remain, even when the block ends with a field the reader does not know, such as
  // the last word of version 900.
  EXPECT_EQ(flux.nReste(), 0u);
  return 0;
}

TEST(ImageViewDescription, ABlockReadsBackWithTheMinimumOfCellsSetToOneAndTheCentringKept) {
  DescriptionImages ecrite;
  ecrite.nNbLignesLegende = 3;
  ecrite.nMinCellulesParLigne = 6;
  ecrite.bRemplissageHorizontal = 0;
  ecrite.nLargeurImage = 64;
  ecrite.sImageDefaut = CChaine(L"absent.png");
  ecrite.sRubriqueImage = CChaine(L"Photo");
  ecrite.b3D = 1;
  CParamImage grande;
  CParamImage petite;
  // The 0x40 is a stray bit: only the large position and the centring flag are expected back.
  grande.nGenre = static_cast<int32_t>(kImagePositionLarge | kImagePositionCentred | 0x40);
  petite.nGenre = 0x1234;
  CFluxMemoire flux;
  EcritDescriptionImages(flux, ecrite, grande, petite);

  DescriptionImages lue;
  CParamImage grandeLue;
  CParamImage petiteLue;
  ASSERT_EQ(Lit(flux, lue, grandeLue, petiteLue), 0u);
  EXPECT_EQ(lue.nNbLignesLegende, 3);
  // Written as 6, read back as 1: the stored minimum is not restored.
  EXPECT_EQ(lue.nMinCellulesParLigne, 1);
  EXPECT_EQ(lue.bRemplissageHorizontal, 0);
  EXPECT_EQ(lue.nLargeurImage, 64);
  // Never set above, so this is the default height making the round trip.
  EXPECT_EQ(lue.nHauteurImage, 100);
  EXPECT_STREQ(lue.sImageDefaut.pszOuVide(), L"absent.png");
  EXPECT_STREQ(lue.sRubriqueImage.pszOuVide(), L"Photo");
  EXPECT_EQ(lue.b3D, 1);
  EXPECT_EQ(static_cast<uint32_t>(grandeLue.nGenre), kImagePositionLarge | kImagePositionCentred);
  EXPECT_EQ(static_cast<uint32_t>(petiteLue.nGenre), kImagePositionSmall | kImagePositionCentred);
}

TEST(ImageViewDescription, OlderVersionsLackTheirFieldsLaterOnesAreSkippedAndVersion799IsRefused) {
  struct Cas {
    uint32_t nVersion;
    void (*pfnSuite)(CFluxMemoire&);
    uint32_t nErreur;
    const wchar_t* pszRubrique;
    int32_t b3D;
  };
  const auto parametres = [](CFluxMemoire& flux) {
    CParamImage p;
    p.Ecrit(flux);
    p.Ecrit(flux);
  };
  // The fields of 801, then the image heading, the 3D flag and one unknown word.
  const auto suivante = [](CFluxMemoire& flux) {
    CParamImage p;
    p.Ecrit(flux);
    p.Ecrit(flux);
    EcritTexteCompact(flux, CChaine(L"Vue"));
    EcritSigne(flux, 1);
    flux.EcritEntier(0xDEADBEEF);  // a field of a later version
  };
  // The unary plus turns a captureless lambda into the plain function pointer that pfnSuite holds.
  const Cas cas[] = {
      {799, nullptr, kErrorTooOld, L"", 0},
      {800, nullptr, 0, L"", 0},
      {801, +parametres, 0, L"", 0},
      {900, +suivante, 0, L"Vue", 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nVersion);
    CFluxMemoire flux;
    EcritBloc(flux, c.nVersion, L"", c.pfnSuite);
    DescriptionImages lue;
    CParamImage grande;
    CParamImage petite;
    ASSERT_EQ(Lit(flux, lue, grande, petite), c.nErreur);
    if (c.nErreur) continue;
    EXPECT_EQ(lue.nNbLignesLegende, 2);
    EXPECT_EQ(lue.nMinCellulesParLigne, 1);
    EXPECT_EQ(lue.nEspacement, 3);
    EXPECT_STREQ(lue.sImageDefaut.pszOuVide(), L"");
    EXPECT_STREQ(lue.sRubriqueImage.pszOuVide(), c.pszRubrique);
    EXPECT_EQ(lue.b3D, c.b3D);
    // Expected for version 800 too, whose block carries no image parameters.
    EXPECT_EQ(static_cast<uint32_t>(petite.nGenre), kImagePositionSmall);
  }
}

}  // namespace
}  // namespace ox::test
