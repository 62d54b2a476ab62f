// The spin button's description record, written and read back, and its refusal of versions it cannot read.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/simple/spin/spin.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

CChampSpin* NewSpin() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kSpinType, &pclObjet), S_OK);
  return static_cast<CChampSpin*>(pclObjet->pclGetChamp());
}

TEST(SpinRecord, TheDescriptionKeepsBoundsStepTimingOrientationAndWrapButNotTheValue) {
  CChampSpin* pclSpin = NewSpin();
  pclSpin->Plage().SetMinimum(-5);
  pclSpin->Plage().SetMaximum(40);
  pclSpin->Plage().SetPas(3);
  pclSpin->SetBoucle(true);
  pclSpin->SetOrientation(1);
  pclSpin->SetDelaiRepetition(120);
  pclSpin->SetIntervalleRepetition(0);
  pclSpin->Plage().SetValeur(7);
  CFluxMemoire flux;
  pclSpin->SauveDescriptionType(flux);
  flux.nRembobine();
  // The record starts with the type, which the reader's caller reads.
  EXPECT_EQ(nLitMot(flux), uint32_t(kSpinType));
  CChampSpin* pclLu = NewSpin();
  try {
    pclLu->ChargeDescriptionType(flux);
  } catch (CXError& erreur) {
    FAIL() << "error " << erreur.nIdentifiant << " at " << flux.nPosition() << " of " << flux.nReste();
  }
  EXPECT_EQ(pclLu->Plage().Minimum(), -5);
  EXPECT_EQ(pclLu->Plage().Maximum(), 40);
  EXPECT_EQ(pclLu->Plage().Pas(), 3);
  EXPECT_TRUE(pclLu->bGetBoucle());
  EXPECT_TRUE(pclLu->bVertical());
  EXPECT_EQ(pclLu->nGetDelaiRepetition(), 120);
  EXPECT_EQ(pclLu->nGetIntervalleRepetitionReglage(), kSpinSystemRepeat);
  EXPECT_GT(pclLu->nGetIntervalleRepetition(), 0);
  EXPECT_EQ(pclLu->Plage().Valeur(), 0);
  pclSpin->nLibereReference();
  pclLu->nLibereReference();
}

// A saved record of a wrapping spin, with its version word replaced; versions below 2 lose the trailing block.
std::vector<uint8_t> RecordOfVersion(int32_t nVersion) {
  CChampSpin* pclSpin = NewSpin();
  pclSpin->Plage().SetMaximum(4321);
  pclSpin->Plage().SetMinimum(-1234);
  pclSpin->Plage().SetPas(77);
  pclSpin->SetBoucle(true);
  CFluxMemoire flux;
  pclSpin->SauveDescriptionType(flux);
  const uint32_t nTaille = flux.nRembobine();
  pclSpin->nLibereReference();
  std::vector<uint8_t> octets(flux.pDonnees(), flux.pDonnees() + nTaille);
  // The bounds and the step stand side by side; the version follows the orientation, five words later.
  const int32_t anCle[] = {4321, -1234, 77};
  size_t nCle = 0;
  while (nCle + sizeof(anCle) <= octets.size() && memcmp(&octets[nCle], anCle, sizeof(anCle)) != 0) ++nCle;
  if (nCle + sizeof(anCle) > octets.size()) {
    ADD_FAILURE() << "the bounds and the step are not in the record";
    return octets;
  }
  const size_t nVersionAt = nCle + 6 * sizeof(int32_t);
  int32_t nSauvee = 0;
  memcpy(&nSauvee, &octets[nVersionAt], sizeof(nSauvee));
  EXPECT_EQ(nSauvee, 3);
  memcpy(&octets[nVersionAt], &nVersion, sizeof(nVersion));
  // The block: its size word and the wrap flag.
  if (nVersion < 2) octets.resize(octets.size() - 2 * sizeof(uint32_t));
  return octets;
}

TEST(SpinRecord, OlderVersionsReadWithoutTheirBlockAndUnknownOnesAreRefused) {
  struct Cas {
    int32_t nVersion;
    uint32_t nErreur;  // 0: read
    bool bBoucle;
    bool bAncienAspect;
  };
  const Cas cas[] = {
      {3, 0, true, false},
      {2, 0, false, false},
      {1, 0, false, false},
      {0, 0, false, true},
      {101, 0, true, false},
      {102, kErrorRecordTooNew, false, false},
      {-1, kErrorRecordTooOld, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nVersion);
    // A version-2 reader knows no wrap flag: the block's size makes it skip the one that stands there.
    const std::vector<uint8_t> octets = RecordOfVersion(c.nVersion);
    CFluxMemoire flux;
    flux.Ecrit(octets.data(), uint32_t(octets.size()));
    flux.nRembobine();
    EXPECT_EQ(nLitMot(flux), uint32_t(kSpinType));
    CChampSpin* pclLu = NewSpin();
    uint32_t nErreur = 0;
    try {
      pclLu->ChargeDescriptionType(flux);
    } catch (CXError& erreur) {
      nErreur = erreur.nIdentifiant;
    }
    EXPECT_EQ(nErreur, c.nErreur);
    if (c.nErreur == 0) {
      EXPECT_EQ(pclLu->Plage().Maximum(), 4321);
      EXPECT_EQ(pclLu->Plage().Pas(), 77);
      EXPECT_EQ(pclLu->bGetBoucle(), c.bBoucle);
      EXPECT_EQ(flux.nReste(), 0u);
      EXPECT_EQ(pclLu->pclGetStyleSpin()->bAncienneDescription, c.bAncienAspect);
      if (c.bAncienAspect) EXPECT_EQ(pclLu->pclGetStyleSpin()->cadre().nGenre, 3);
    }
    pclLu->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
