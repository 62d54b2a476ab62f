// The rating's value model, properties and description record, without a window.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/standard_control.h"
#include "controls/simple/rating/rating.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

class Rating : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kRatingType, &pclObjet), S_OK);
    rating = static_cast<CChampNotation*>(pclObjet->pclGetChamp());
  }
  void TearDown() override {
    if (rating) rating->nLibereReference();
  }
  void Set(Property property, CValeur value) { rating->SetProprieteParId(property, value); }
  double Read(Property property) {
    CValeur value;
    rating->GetProprieteParId(property, value);
    // Whole marks read as an integer, the other modes as a real number.
    double real = 0;
    if (nGetReel(value, &real) == 0) return real;
    int32_t whole = 0;
    EXPECT_EQ(nValeurVersEntier(value, &whole), 0);
    return whole;
  }

  CChampNotation* rating = nullptr;
};

TEST_F(Rating, TheValueIsRoundedAsTheModeSaysAndScaledByTheFactor) {
  struct Case {
    int32_t mode;
    double written;
    double read;
  };
  for (const Case& c : {Case{kRatingWhole, 3.7, 3}, Case{kRatingHalves, 2.6, 2.5}, Case{kRatingFree, 2.6, 2.6},
                        Case{kRatingWhole, 9, 5}, Case{kRatingHalves, -2, 0}}) {
    rating->SetModeValeur(c.mode);
    Set(Property::Value, CValeur(c.written));
    EXPECT_DOUBLE_EQ(Read(Property::Value), c.read) << "mode " << c.mode << ", " << c.written;
  }
  // With a factor of 20 the application speaks in hundredths of five marks.
  rating->SetModeValeur(kRatingWhole);
  Set(Property::Factor, CValeur(20.0));
  Set(Property::Value, CValeur(60.0));
  EXPECT_DOUBLE_EQ(rating->Plage().Valeur(), 3.0);
  EXPECT_DOUBLE_EQ(Read(Property::Value), 60.0);
  // A factor of 0 or below is ignored rather than divided by.
  Set(Property::Factor, CValeur(0.0));
  Set(Property::Factor, CValeur(-4.0));
  EXPECT_DOUBLE_EQ(Read(Property::Factor), 20.0);
}

TEST_F(Rating, CountsAreClampedAndAMinimumOtherThanZeroOrOneIsRefused) {
  Set(Property::Maximum, CValeur(1));
  EXPECT_EQ(int32_t(rating->Plage().Maximum()), 2);
  Set(Property::Maximum, CValeur(500));
  EXPECT_EQ(int32_t(rating->Plage().Maximum()), 100);
  Set(Property::ImageStateCount, CValeur(9));
  EXPECT_EQ(rating->nGetNombreEtats(), 5);
  Set(Property::ImageStateCount, CValeur(0));
  EXPECT_EQ(rating->nGetNombreEtats(), 1);

  try {
    Set(Property::Minimum, CValeur(2));
    ADD_FAILURE() << "a minimum of 2 was taken";
  } catch (CXError& error) {
    EXPECT_EQ(error.nIdentifiant, 10015u);
  }
  EXPECT_EQ(rating->Plage().Minimum(), 0);
  Set(Property::Minimum, CValeur(1));
  EXPECT_DOUBLE_EQ(rating->Plage().Valeur(), 1.0);
  // The user's 0 is raised to the minimum.
  rating->SetValeurUtilisateur(0);
  EXPECT_DOUBLE_EQ(rating->Plage().Valeur(), 1.0);
}

// Each property reads back by number what its write kept.
TEST_F(Rating, EachPropertyReadsBackByNumber) {
  EXPECT_EQ(Read(Property::Minimum), 0);
  EXPECT_EQ(Read(Property::Maximum), 5);
  EXPECT_EQ(Read(Property::ImageStateCount), 1);
  Set(Property::Image, CValeur(L"stars.png"));
  CValeur name;
  rating->GetProprieteParId(Property::Image, name);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(name, holder), L"stars.png");
  Set(Property::ImageStateCount, CValeur(3));
  EXPECT_EQ(Read(Property::ImageStateCount), 3);
  Set(Property::Maximum, CValeur(10));
  EXPECT_EQ(Read(Property::Maximum), 10);
  Set(Property::Maximum, CValeur(0));
  EXPECT_EQ(Read(Property::Maximum), 2);
  Set(Property::Minimum, CValeur(1));
  EXPECT_EQ(Read(Property::Minimum), 1);
}

// A rating owned by another control (a table's cell control, a looper's row) tells its owner of each change the
// user makes, and only of those.
TEST_F(Rating, TheOwnerHearsOfEachChangeTheUserMakes) {
  struct Owner : CChampStandard {
    int32_t nGetType() const override { return 2; }
    int32_t nGetIdTexteType() const override { return 738; }
    void SousChampModifie(CChamp* changed, int32_t code) override { changes.push_back({changed, code}); }
    std::vector<std::pair<CChamp*, int32_t>> changes;
  };
  const auto release = [](CChamp* control) { control->nLibereReference(); };
  std::unique_ptr<Owner, decltype(release)> owner(new Owner, release);
  rating->Hierarchie().pclProprietaire = owner.get();
  rating->SetValeurUtilisateur(3);
  rating->SetValeurUtilisateur(3);
  Set(Property::Value, CValeur(1));
  rating->SetValeurUtilisateur(2);
  rating->Hierarchie().pclProprietaire = nullptr;
  const std::vector<std::pair<CChamp*, int32_t>> expected{{rating, kEventRatingChanged}, {rating, kEventRatingChanged}};
  EXPECT_EQ(owner->changes, expected);
}

TEST_F(Rating, TheValueTextIsTheTooltipsLineForTheMarkOrTheNumber) {
  CChaine text;
  rating->SetModeValeur(kRatingHalves);
  rating->TexteValeur(2.5, text);
  EXPECT_STREQ(text.psz(), L" 2.5 ");
  rating->SetModeValeur(kRatingFree);
  rating->TexteValeur(1.25, text);
  EXPECT_STREQ(text.psz(), L" 1.25 ");
  rating->TexteValeur(3, text);
  EXPECT_STREQ(text.psz(), L" 3 ");

  rating->SetBulle(L"Poor\r\nFair\r\nGood\r\nGreat\r\nSuperb", 0);
  rating->TexteValeur(3, text);
  EXPECT_STREQ(text.psz(), L"Good");
  rating->SetBulle(L"None\r\nPoor\r\nFair\r\nGood\r\nGreat\r\nSuperb", 0);
  rating->TexteValeur(0, text);
  EXPECT_STREQ(text.psz(), L"None");
  rating->SetBulle(L"Rate it\r\nplease", 0);
  rating->TexteValeur(3, text);
  EXPECT_STREQ(text.psz(), L"Rate it\r\nplease");
}

// The window's tooltip shows the control's tooltip made specific to the current value, and the control keeps the
// tooltip it was given.
TEST_F(Rating, TheTooltipShownIsTheLineOfTheCurrentValue) {
  EXPECT_STREQ(rating->pszGetBulleAffichee(), L"");
  rating->SetBulle(L"Poor\r\nFair\r\nGood\r\nGreat\r\nSuperb", 0);
  struct Case {
    double value;
    const wchar_t* shown;
  };
  // At 0 a tooltip of one line per mark has no line for the value and shows whole.
  for (const Case& c : {Case{3, L"Good"}, Case{5, L"Superb"}, Case{1.6, L"Poor"},
                        Case{0, L"Poor\r\nFair\r\nGood\r\nGreat\r\nSuperb"}}) {
    Set(Property::Value, CValeur(c.value));
    EXPECT_STREQ(rating->pszGetBulleAffichee(), c.shown) << c.value;
  }
  EXPECT_STREQ(rating->pszGetBulle(), L"Poor\r\nFair\r\nGood\r\nGreat\r\nSuperb");
}

TEST_F(Rating, TheDescriptionKeepsEveryFieldAndOlderVersionsTakeTheDefaults) {
  rating->SetNombreMarques(7);
  rating->SetModeValeur(kRatingHalves);
  Set(Property::Image, CValeur(L"hearts.png"));
  Set(Property::ImageStateCount, CValeur(3));
  rating->SetImageParMarque(true);
  rating->SetMarqueUnique(true);
  Set(Property::Minimum, CValeur(1));
  rating->SetFacteur(2.5);
  CFluxMemoire flux;
  rating->SauveDescriptionType(flux);
  flux.nRembobine();
  EXPECT_EQ(nLitMot(flux), uint32_t(kRatingType));
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kRatingType, &pclObjet), S_OK);
  auto* read = static_cast<CChampNotation*>(pclObjet->pclGetChamp());
  read->ChargeDescriptionType(flux);
  EXPECT_EQ(int32_t(read->Plage().Maximum()), 7);
  EXPECT_EQ(read->nGetModeValeur(), kRatingHalves);
  EXPECT_STREQ(read->sGetNomImage().psz(), L"hearts.png");
  EXPECT_EQ(read->nGetNombreEtats(), 3);
  EXPECT_TRUE(read->bImageParMarque());
  EXPECT_TRUE(read->bMarqueUnique());
  EXPECT_EQ(read->Plage().Minimum(), 1);
  EXPECT_DOUBLE_EQ(read->dGetFacteur(), 2.5);
  EXPECT_EQ(flux.nReste(), 0u);
  read->nLibereReference();
}

// The own part of a record of the given version, after a common part taken from a new control.
void WriteOwnPart(CFluxMemoire& flux, uint32_t version) {
  flux.EcritEntier(version);
  BlocEcrit bloc(flux);
  flux.EcritEntier(6);
  flux.EcritEntier(uint32_t(kRatingHalves));
  flux.EcritChaineUTF8(L"", true);
  flux.EcritEntier(2);
}

TEST_F(Rating, ARecordOfTheFirstVersionLoadsWithTheDefaultsAndOthersOutsideTheRangeAreRefused) {
  struct Case {
    uint32_t version;
    uint32_t error;
  };
  for (const Case& c : {Case{17001, 0}, Case{17000, 10014}, Case{17202, 10084}}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kRatingType, &pclObjet), S_OK);
    auto* blank = static_cast<CChampNotation*>(pclObjet->pclGetChamp());
    // The common part of a new control, then an own part of that version.
    CFluxMemoire flux;
    blank->SauveDescription(flux, blank);
    WriteOwnPart(flux, c.version);
    flux.nRembobine();
    nLitMot(flux);
    uint32_t error = 0;
    try {
      blank->ChargeDescriptionType(flux);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error) << c.version;
    if (c.error == 0) {
      EXPECT_EQ(int32_t(blank->Plage().Maximum()), 6);
      EXPECT_EQ(blank->nGetModeValeur(), kRatingHalves);
      EXPECT_EQ(blank->nGetNombreEtats(), 2);
      EXPECT_FALSE(blank->bImageParMarque());
      EXPECT_FALSE(blank->bMarqueUnique());
      EXPECT_EQ(blank->Plage().Minimum(), 0);
      EXPECT_DOUBLE_EQ(blank->dGetFacteur(), 1.0);
    }
    blank->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
