// The slider without a window: its own part of its description, assembled word by word (what each version holds,
// what an older one leaves to the defaults, the versions that it refuses), and the styles its window is made with.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/slider/rotary_slider.h"
#include "controls/simple/slider/slider.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

CChampPotentiometre* NewSlider() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kSliderType, &pclObjet), S_OK);
  return static_cast<CChampPotentiometre*>(pclObjet->pclGetChamp());
}

void Words(CFluxMemoire& flux, std::initializer_list<int32_t> mots) {
  for (const int32_t nMot : mots) flux.EcritEntier(uint32_t(nMot));
}

// The part of a vertical slider from 5 to 250 stepping by 15, ticks after only, thumb states 5 (kept as 2), both
// repeat delays 0 (the keyboard's), thumb kind 3, and, from version 3, its block: options A and B and flag C as
// far as the version holds them, then one word that no version knows.
void SliderPart(CFluxMemoire& flux, int32_t nVersion) {
  Words(flux, {nVersion, 250, 5, 1, 15, 0, 1});
  flux.EcritChaineUTF8(L"", true);
  Words(flux, {1});
  flux.EcritChaineUTF8(L"", true);
  Words(flux, {5, 0, 0, 3});
  if (nVersion < 3) return;
  const int32_t nMots = (nVersion >= 4) + (nVersion >= 5) + (nVersion >= 6) + 1;
  Words(flux, {4 * (nMots + 1)});
  if (nVersion >= 4) Words(flux, {41});
  if (nVersion >= 5) Words(flux, {52});
  if (nVersion >= 6) Words(flux, {7});
  Words(flux, {0x5EED});
}

TEST(SliderRecord, EachVersionReadsWhatItHoldsAndAnOlderBlockTurnsFlagCOff) {
  struct Cas {
    int32_t nVersion;
    int32_t nOptionA, nOptionB, nDrapeauC;
  };
  // Versions 1 and 2 have no block and keep the defaults; 3 to 5 have one without flag C, which the application-wide
  // setting gives (not set here); 103, the newest that reads, skips what it does not know.
  const Cas cas[] = {
      {2, 0, 0, 1}, {3, 0, 0, 0}, {4, 41, 0, 0}, {5, 41, 52, 0}, {6, 41, 52, 7}, {103, 41, 52, 7},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nVersion);
    CFluxMemoire flux;
    SliderPart(flux, c.nVersion);
    Words(flux, {0x7A11});
    flux.nRembobine();
    CChampPotentiometre* pclSlider = NewSlider();
    pclSlider->LitPartiePotentiometre(flux);
    EXPECT_EQ(pclSlider->Plage().Minimum(), 5);
    EXPECT_EQ(pclSlider->Plage().Maximum(), 250);
    EXPECT_EQ(pclSlider->Plage().Pas(), 15);
    EXPECT_EQ(pclSlider->Plage().Valeur(), 5);
    EXPECT_TRUE(pclSlider->bVertical());
    EXPECT_FALSE(pclSlider->bGraduationsAvant());
    EXPECT_TRUE(pclSlider->bGraduationsApres());
    EXPECT_EQ(pclSlider->nGetEtatsImageCurseur(), 2);
    EXPECT_EQ(pclSlider->nGetDelaiInitialReglage(), kSliderSystemRepeat);
    EXPECT_EQ(pclSlider->nGetIntervalleReglage(), kSliderSystemRepeat);
    EXPECT_GT(pclSlider->nGetDelaiInitial(), 0);
    EXPECT_GT(pclSlider->nGetIntervalle(), 0);
    // Thumb kind 3 is the 22 x 11 picture, standing across a vertical track.
    EXPECT_EQ(pclSlider->nGetTypeCurseur(), 3);
    EXPECT_EQ(pclSlider->nEpaisseurCurseur(), 22);
    EXPECT_EQ(pclSlider->nGetOptionA(), c.nOptionA);
    EXPECT_EQ(pclSlider->nGetOptionB(), c.nOptionB);
    EXPECT_EQ(pclSlider->nGetDrapeauC(), c.nDrapeauC);
    // The reader stops at the end of its part: what follows is someone else's.
    EXPECT_EQ(nLitMot(flux), 0x7A11u);
    pclSlider->nLibereReference();
  }
}

TEST(SliderRecord, VersionsOutsideOneTo103AreRefused) {
  for (const auto& [nVersion, nErreur] : {std::pair{0, kErrorRecordTooOld}, std::pair{104, kErrorRecordTooNew}}) {
    SCOPED_TRACE(nVersion);
    CFluxMemoire flux;
    SliderPart(flux, nVersion);
    flux.nRembobine();
    CChampPotentiometre* pclSlider = NewSlider();
    uint32_t nLue = 0;
    try {
      pclSlider->LitPartiePotentiometre(flux);
    } catch (const CXError& erreur) {
      nLue = erreur.nIdentifiant;
    }
    EXPECT_EQ(nLue, uint32_t(nErreur));
    pclSlider->nLibereReference();
  }
}

// A knob's description: its angles, rotation and indicator follow the slider's part, and what it writes reads back
// the same into a new knob, which writes the same parts again.
TEST(RotarySliderRecord, ItsDescriptionReadsBackWhole) {
  const auto knob = [] {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kRotarySliderType, &pclObjet), S_OK);
    return static_cast<CChampPotentiometreRotatif*>(pclObjet->pclGetChamp());
  };
  // The slider's and the knob's parts, after the part that every control writes.
  const auto ownPart = [](CChampPotentiometreRotatif* of, const CFluxMemoire& flux) {
    CFluxMemoire common;
    of->SauveDescription(common, of);
    std::vector<uint8_t> part(flux.pDonnees() + common.nTaille(), flux.pDonnees() + flux.nTaille());
    // The radius, next to last, is the layout's: a knob read without a window has none.
    std::fill(part.end() - 8, part.end() - 4, uint8_t(0));
    return part;
  };
  CChampPotentiometreRotatif* pclEcrit = knob();
  pclEcrit->SetMinimum(-20);
  pclEcrit->SetAngleDebut(30);
  pclEcrit->SetAngleFin(200);
  pclEcrit->SetRotation(10);
  pclEcrit->SetGenreIndicateur(2);
  CFluxMemoire flux;
  pclEcrit->SauveDescriptionType(flux);
  flux.nRembobine();
  EXPECT_EQ(nLitMot(flux), uint32_t(kRotarySliderType));
  CChampPotentiometreRotatif* pclLu = knob();
  pclLu->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(pclLu->Plage().Minimum(), -20);
  EXPECT_EQ(pclLu->nGetAngleDebut(), 30);
  EXPECT_EQ(pclLu->nGetAngleFin(), 200);
  EXPECT_EQ(pclLu->nGetRotation(), 10);
  EXPECT_EQ(pclLu->nGetGenreIndicateur(), 2);
  CFluxMemoire encore;
  pclLu->SauveDescriptionType(encore);
  EXPECT_EQ(ownPart(pclLu, encore), ownPart(pclEcrit, flux));
  // Through a buffer the knob hands out a plain slider's description, without its own part.
  const int32_t nTaille = pclEcrit->nEcritDescriptionTampon(nullptr, 0);
  std::vector<uint8_t> tampon(static_cast<size_t>(nTaille));
  EXPECT_EQ(pclEcrit->nEcritDescriptionTampon(tampon.data(), nTaille), nTaille);
  EXPECT_EQ(tampon[0], uint8_t(kSliderType));
  EXPECT_EQ(nTaille + 36, int32_t(flux.nTaille()));
  CChampPotentiometreRotatif* pclTampon = knob();
  EXPECT_TRUE(pclTampon->bLitDescriptionTampon(tampon.data(), nTaille));
  EXPECT_EQ(pclTampon->Plage().Minimum(), -20);
  EXPECT_EQ(pclTampon->nGetAngleDebut(), 225) << "the knob's own part is not in the buffer";
  for (CChampPotentiometreRotatif* pcl : {pclEcrit, pclLu, pclTampon}) pcl->nLibereReference();
}

// A slider read from right to left is made mirrored, and only that: it has no children to keep from inheriting it.
TEST(SliderWindow, ARightToLeftReadingOrderMirrorsTheSlidersWindow) {
  constexpr int32_t kReadingOrderRightToLeft = 2;
  for (const bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft);
    CChampPotentiometre* pclSlider = NewSlider();
    if (rightToLeft) pclSlider->Geometrie().nOrdreLecture = kReadingOrderRightToLeft;
    DWORD nStyle = WS_CHILD, nStyleEtendu = 0;
    pclSlider->AjusteStyles(nStyle, nStyleEtendu);
    EXPECT_EQ((nStyleEtendu & WS_EX_LAYOUTRTL) != 0, rightToLeft);
    EXPECT_EQ(nStyleEtendu & WS_EX_NOINHERITLAYOUT, 0u);
    pclSlider->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
