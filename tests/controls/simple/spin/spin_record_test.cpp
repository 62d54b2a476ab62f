// The spin button's description record, written and read back, and its refusal of versions it cannot read.
#include <gtest/gtest.h>

#include "controls/base/control_factory.h"
#include "controls/simple/spin/spin.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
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
  pclSpin->SetMinimum(-5);
  pclSpin->SetMaximum(40);
  pclSpin->SetPas(3);
  pclSpin->SetBoucle(true);
  pclSpin->SetOrientation(1);
  pclSpin->SetDelaiRepetition(120);
  pclSpin->SetIntervalleRepetition(0);
  pclSpin->SetValeur(7);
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
  EXPECT_EQ(pclLu->nGetMinimum(), -5);
  EXPECT_EQ(pclLu->nGetMaximum(), 40);
  EXPECT_EQ(pclLu->nGetPas(), 3);
  EXPECT_TRUE(pclLu->bGetBoucle());
  EXPECT_TRUE(pclLu->bVertical());
  EXPECT_EQ(pclLu->nGetDelaiRepetition(), 120);
  EXPECT_EQ(pclLu->nGetIntervalleRepetitionReglage(), kSpinSystemRepeat);
  EXPECT_GT(pclLu->nGetIntervalleRepetition(), 0);
  EXPECT_EQ(pclLu->nGetValeur(), 0);
  pclSpin->nLibereReference();
  pclLu->nLibereReference();
}

}  // namespace
}  // namespace ox::test
