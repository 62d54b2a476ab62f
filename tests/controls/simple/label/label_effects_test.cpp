// The text effects of a label through its interface object and its parameters by name: their defaults, the values
// that are stored differently, and when they run.
#include "label_fixture.h"

#include "controls/simple/label/label_effects.h"
#include "controls/simple/label/label_interface.h"
#include "core/containers/identifier_allocator.h"
#include "core/objects/counted_reference.h"

namespace ox::test {
namespace {

class LabelEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
  }
};

int32_t Parametre(CChampLibelle& l, const wchar_t* nom) {
  CValeur valeur;
  l.GetParametreEffet(nom, valeur);
  return valeur.nType() == 0 ? INT32_MIN : nValeurEntier(valeur);
}

TEST_F(LabelEffects, AskingTheInterfaceForTheEffectMakesABlinkingOne) {
  Libelle l = NouveauLibelle();
  // Called by place, as the language functions do.
  auto* face = static_cast<IInterfaceChampLibelle*>(l->pclGetInterface());
  {
    const auto effet = ox::Reference<CEffetTexte>::Adopt(static_cast<CEffetTexte*>(face->pclGetEffet()));
    ASSERT_TRUE(effet);
    EXPECT_EQ(l->nGetGenreEffet(), ox::kEffetClignotant);
    EXPECT_EQ(effet->nGetGenre(), ox::kAnimationClignotement);
    EXPECT_EQ(effet->nGetPeriode(), ox::kPeriodeClignotement);
  }
  // The interface counts kinds from 0: its 1 is the scrolling text, and a kind of no effect keeps the effect.
  face->SetGenreEffet(1);
  EXPECT_EQ(l->nGetGenreEffet(), ox::kEffetDefilant);
  face->SetGenreEffet(6);
  EXPECT_EQ(l->nGetGenreEffet(), ox::kEffetDefilant);
  EXPECT_NE(dynamic_cast<CEffetTexteDefilant*>(l->pclEffet()), nullptr);
  EXPECT_FALSE(face->bEstTitre());
  face->nLibere();
}

TEST_F(LabelEffects, ParametersAreFoundByEitherNameAndSomeValuesAreStoredDifferently) {
  Libelle l = NouveauLibelle();
  l->SetGenreEffet(ox::kEffetDefilant);
  EXPECT_EQ(Parametre(*l, L"Duration"), ox::kPeriodeDefilement);
  EXPECT_EQ(Parametre(*l, L"sens"), ox::kVersGauche);
  EXPECT_EQ(Parametre(*l, L"NUMBEROFPIXELS"), ox::kPasDefilementDefaut);
  CValeur zero(0);
  l->SetParametreEffet(L"NombrePixel", zero);
  EXPECT_EQ(Parametre(*l, L"NombrePixel"), 1) << "a step of 0 is kept as 1";
  EXPECT_EQ(Parametre(*l, L"Couleur"), INT32_MIN) << "scrolling has no colour";

  l->SetGenreEffet(ox::kEffetClignotant);
  CValeur moinsUn(-1);
  l->SetParametreEffet(L"Color", moinsUn);
  EXPECT_EQ(static_cast<CEffetTexteClignotant*>(l->pclEffet())->nGetCouleur(), ox::kCouleurClignotementDefaut);
  EXPECT_EQ(Parametre(*l, L"Couleur"), -1);
  CValeur duree(120);
  l->SetParametreEffet(L"Durée", duree);
  EXPECT_EQ(Parametre(*l, L"Duration"), 120);
}

TEST_F(LabelEffects, AnEffectWithoutAWindowOrOffScreenNeverStarts) {
  Libelle l = NouveauLibelle();
  l->SetGenreEffet(ox::kEffetClignotant);
  Ecrit(*l, Property::Animated, 1);
  EXPECT_TRUE(l->bEffetActif());
  EXPECT_EQ(l->nGetIdMinuterieEffet(), 0u) << "no window";
}

class LabelEffectsOnScreen : public LabelOnScreen {};

TEST_F(LabelEffectsOnScreen, RunsWithAPooledTimerAndLetsOtherTimersThrough) {
  const int32_t avant = gclIdentifiantsLibelles.nGetUtilises();
  CChampLibelle& l = Add(RECT{10, 10, 200, 40}, L"Effect");
  l.SetGenreEffet(ox::kEffetClignotant);
  Ecrit(l, Property::Animated, 1);
  ASSERT_NE(l.nGetIdMinuterieEffet(), 0u);
  EXPECT_TRUE(l.pclEffet()->bEnMarche());
  EXPECT_EQ(gclIdentifiantsLibelles.nGetUtilises(), avant + 1);

  // Someone else's timer goes to the default handling: the phase stays.
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet() + 1000, 0);
  EXPECT_EQ(l.pclGetVueLibelle()->nPhase, 0);
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  EXPECT_EQ(l.pclGetVueLibelle()->nPhase, 1);
  EXPECT_TRUE(l.pclEffet()->bEnMarche()) << "the tick set the timer again";

  // Off-screen rendering stops it, and it does not start again while it lasts.
  Ecrit(l, Property::Options, ox::kOptionHorsEcran);
  EXPECT_EQ(l.nGetIdMinuterieEffet(), 0u);
  Ecrit(l, Property::Animated, 0);
  Ecrit(l, Property::Animated, 1);
  EXPECT_EQ(l.nGetIdMinuterieEffet(), 0u);
  EXPECT_EQ(gclIdentifiantsLibelles.nGetUtilises(), avant);
}

}  // namespace
}  // namespace ox::test
