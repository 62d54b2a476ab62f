// The integer set of a control property: its text and integer forms, membership, and its stream record, pinned by
// hand-assembled bytes.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/integer_set.h"
#include "core/streams/memory_stream.h"
#include "standard_fixture.h"

namespace ox::test {
namespace {

class IntegerSet : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for values";
  }
  static std::wstring Texte(const CEnsembleEntiers& ensemble) {
    CValeur valeur;
    ensemble.GetValeur(valeur);
    const wchar_t* pszTexte = nullptr;
    valeur.pGetTampon(&pszTexte, nullptr);
    return pszTexte ? pszTexte : L"";
  }
};

TEST_F(IntegerSet, TextsSetTheFirstAndTheFurtherValues) {
  struct Case {
    const wchar_t* texte;
    int32_t premiere;
    std::wstring relu;
  };
  for (const Case& c : {Case{L"3,1,2", 3, L"3,1,2"}, Case{L"2,2,5", 2, L"2,5"}, Case{L"0,4", 0, L"0,4"},
                        Case{L"7", 7, L"7"}, Case{L"5,-1,x,9", 5, L"5,9"}}) {
    CEnsembleEntiers ensemble;
    CValeur valeur(c.texte);
    ensemble.SetValeur(valeur);
    EXPECT_EQ(ensemble.nGetPremiere(), c.premiere) << c.texte;
    EXPECT_EQ(Texte(ensemble), c.relu) << c.texte;
  }
  // A number sets the single value and answers an integer.
  CEnsembleEntiers ensemble;
  CValeur sept(7);
  ensemble.SetValeur(sept);
  CValeur lue;
  ensemble.GetValeur(lue);
  EXPECT_EQ(nValeurEntier(lue), 7);
}

TEST_F(IntegerSet, ZeroAcceptsEveryIntegerAndTheFurtherValuesAreMembers) {
  CEnsembleEntiers tout;
  EXPECT_TRUE(tout.bContient(12345));
  CEnsembleEntiers ensemble;
  CValeur valeur(L"3,9,1");
  ensemble.SetValeur(valeur);
  EXPECT_TRUE(ensemble.bContient(3));
  EXPECT_TRUE(ensemble.bContient(1));
  EXPECT_FALSE(ensemble.bContient(2));

  CEnsembleEntiers autre;
  CValeur autreValeur(L"8,1,9");
  autre.SetValeur(autreValeur);
  EXPECT_TRUE(ensemble.bEgal(autre));  // the first values are not compared
  EXPECT_FALSE(ensemble.bDisjoint(autre));
  CEnsembleEntiers copie(ensemble);
  EXPECT_EQ(Texte(copie), L"3,1,9");
  EXPECT_TRUE(CEnsembleEntiers().bDisjoint(ensemble));
}

TEST_F(IntegerSet, TheRecordHoldsTheCountAndTheFurtherValues) {
  CEnsembleEntiers ensemble;
  CValeur valeur(L"4,6,5");
  ensemble.SetValeur(valeur);
  CFluxMemoire flux;
  ensemble.Ecrit(flux);
  const uint8_t attendu[] = {2, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0};
  flux.Positionne(0, ox::kSeekFromStart);
  uint8_t ecrit[sizeof attendu + 1] = {};
  EXPECT_EQ(flux.nLit(ecrit, sizeof attendu), sizeof attendu);
  EXPECT_EQ(memcmp(ecrit, attendu, sizeof attendu), 0);

  CFluxMemoire lecture;
  lecture.Ecrit(attendu, sizeof attendu);
  lecture.Positionne(0, ox::kSeekFromStart);
  CEnsembleEntiers relu;
  relu.Lit(4, lecture);
  EXPECT_EQ(Texte(relu), L"4,5,6");

  // A count larger than the bytes that remain is refused before anything is read.
  CFluxMemoire coupe;
  const uint8_t tronque[] = {200, 0, 0, 0, 1, 0};
  coupe.Ecrit(tronque, sizeof tronque);
  coupe.Positionne(0, ox::kSeekFromStart);
  CEnsembleEntiers refuse;
  EXPECT_ANY_THROW(refuse.Lit(4, coupe));
}

}  // namespace
}  // namespace ox::test
