// The automatic features of commands, and the blocked sets of a control, its window and the application.
#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control_hierarchy.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// Finds the number of the one member in a command's set. It answers -1 for an empty set and -2 for
// a set of several, so a table row that expects a member also checks that it is alone.
int32_t Member(int32_t commande) {
  const CEnsemble128& ensemble = *GetEnsembleFonctionnalite(commande);
  for (int32_t n = 0; n < CEnsemble128::kMembres; ++n)
    if (ensemble.bContient(n)) return ensemble.nCompte() == 1 ? n : -2;
  return -1;
}

TEST(AutomaticFeatures, EachCommandBelongsToOneFeatureOrNone) {
  struct Case {
    int32_t commande;
    int32_t membre;
  } cases[] = {
      {31904, 0},  {31906, 2},  {30000, 4},  {32067, 4},  {32069, 4},  {31926, 8},  {32055, 8},  {29900, 17},
      {29909, 17}, {31977, -1}, {31978, 17}, {29850, 86}, {29859, 86}, {29860, -1}, {29884, 86}, {32149, 86},
      {32162, 90}, {32163, 51}, {32164, -1}, {29849, -1}, {31907, -1}, {31930, -1}, {32150, -1}, {0, -1},
      {-5, -1},    {32133, 87}, {32157, 89}, {32161, 89}, {32012, 41}, {32013, 41},
  };
  for (const Case& c : cases) EXPECT_EQ(Member(c.commande), c.membre) << c.commande;
  // Numbers without a feature answer the library's one empty set.
  EXPECT_EQ(GetEnsembleFonctionnalite(31907), &EnsembleVide());
  // These compare addresses, not contents: numbers without a feature share one empty set, and two
  // commands of the same feature share that feature's set.
  EXPECT_EQ(GetEnsembleFonctionnalite(99999), &EnsembleVide());
  EXPECT_EQ(GetEnsembleFonctionnalite(31926), GetEnsembleFonctionnalite(31938));
}

class BlockedFeatures : public ::testing::Test {
 protected:
  BlockedFeatures() {
    // The result is not kept; the destructor gives the reference back through
    // gpclContexteApplication.
    CContexteApplication::pclCree();
    champ->Place(*fenetre);
  }
  ~BlockedFeatures() override {
    champ->nLibereReference();
    fenetre->nLibereReference();
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
  }
  FenetreTest* fenetre = new FenetreTest(L"Fenetre", nullptr);
  ChampStandardTest* champ = new ChampStandardTest();
};

TEST_F(BlockedFeatures, ForbiddingACommandForbidsEveryCommandOfItsFeature) {
  // What gets blocked is the feature, member 8, and not the number 31926. That is why allowing
  // 31938, another command of member 8, lifts the ban on 31926 as well.
  champ->Autorise(31926, false);
  for (int32_t commande : {31926, 31938, 31946, 31948, 32021, 32055}) EXPECT_FALSE(champ->bEstAutorise(commande));
  EXPECT_TRUE(champ->bEstAutorise(31904));
  champ->Autorise(31938, true);
  EXPECT_TRUE(champ->bEstAutorise(31926));
  // A number without a feature changes nothing and is always allowed.
  champ->Autorise(31907, false);
  EXPECT_TRUE(champ->EnsembleBloque().bVide());
  EXPECT_TRUE(champ->bFonctionnaliteAutorisee(31907));
}

TEST_F(BlockedFeatures, TheWindowTheOwnerAndTheApplicationBlockToo) {
  // Member 8 goes straight into the window's set. Allowing 31926 on the control clears only the
  // control's own set, so the window's ban still holds.
  fenetre->ensembleBloque.Ajoute(8);
  champ->Autorise(31926, true);
  EXPECT_FALSE(champ->bEstAutorise(31926));
  EXPECT_FALSE(champ->bFonctionnaliteAutorisee(31926));
  fenetre->ensembleBloque.Vide();

  auto* proprietaire = new ChampStandardTest(9);
  proprietaire->Autorise(31904, false);
  champ->Hierarchie().pclProprietaire = proprietaire;
  EXPECT_FALSE(champ->bEstAutorise(31904));
  // The owner was set by hand, so the link is cleared before the owner is released; otherwise the
  // control would keep a pointer to it.
  champ->Hierarchie().pclProprietaire = nullptr;
  proprietaire->nLibereReference();

  EXPECT_TRUE(bMembreAutoriseGlobal(31904));
  CXError erreur;
  // A command without a feature has no member to block, so the application-wide ban fails and
  // fills in the error, whereas Autorise on a control ignores such a number silently.
  EXPECT_FALSE(bInterditFonctionnaliteGlobale(31907, &erreur));
  EXPECT_EQ(erreur.nIdentifiant, ox::kErrorInvalidValue);
  EXPECT_TRUE(bInterditFonctionnaliteGlobale(31904, &erreur));
  EXPECT_FALSE(bMembreAutoriseGlobal(31904));
  // The ban on 31904 reaches only the commands of its own feature, so its neighbour stays allowed.
  EXPECT_TRUE(bMembreAutoriseGlobal(31905));
  EXPECT_TRUE(bMembreAutoriseGlobal(31907));
}

}  // namespace
