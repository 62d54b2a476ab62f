// The link's commands against the stand-in virtual machine's services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ox220obj/vm_execution.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_link.h"
#include "bridge/vm/vm_services.h"
#include "host.h"

namespace {

using ox::LinkCommand;

// Passes the typed command on as the integer that the entry point takes.
int32_t nCommande(LinkCommand nCommande, void* pParametre = nullptr) {
  return nExecuteCommandeLien(static_cast<int32_t>(nCommande), pParametre);
}

// Each test starts with the program's link closed and leaves it open again for the others.
class LienTest : public ::testing::Test {
 protected:
  // Each kUserLeaves removes one user, so the command is repeated until the link is gone, however
  // many users earlier tests left. The settings are copied first, for TearDown to put back.
  void SetUp() override {
    sauvegarde_ = ox::host::Settings();
    while (gpclLienVM != nullptr) nCommande(LinkCommand::kUserLeaves);
  }
  void TearDown() override {
    while (gpclLienVM != nullptr) nCommande(LinkCommand::kUserLeaves);
    // The settings go back before the link is created again, so that the reopened link is made
    // under them and not under those of the test.
    ox::host::Settings().versionLevel = sauvegarde_.versionLevel;
    ox::host::Settings().typeServiceVersion = sauvegarde_.typeServiceVersion;
    ox::host::Settings().missingLanguageTypes = sauvegarde_.missingLanguageTypes;
    Cree();
  }
  // The defaults make a request of the version that carries a module service, but with a null
  // service.
  static int32_t Cree(int32_t nVersion = kVersionDemandeAvecServiceModules, IServiceModulesVM* pModules = nullptr) {
    DemandeCreationLienVM demande = {nVersion, ox::host::VmModule(), 0, 0, pModules};
    return nCommande(LinkCommand::kCreateLink, &demande);
  }
  ox::host::HostSettings sauvegarde_;
};

// Two creations count two users: the first departure keeps the link, the second closes it. A third
// still answers 1 and leaves the count at 0 instead of wrapping below it.
TEST_F(LienTest, TheLastUserClosesTheLinkAndLeavingWithoutOneChangesNothing) {
  ASSERT_EQ(Cree(), 1);
  ASSERT_EQ(Cree(), 1);
  EXPECT_EQ(nCommande(LinkCommand::kUserLeaves), 1);
  EXPECT_NE(gpclLienVM, nullptr);
  EXPECT_EQ(nCommande(LinkCommand::kUserLeaves), 1);
  EXPECT_EQ(gpclLienVM, nullptr);
  EXPECT_EQ(nCommande(LinkCommand::kUserLeaves), 1);
  EXPECT_EQ(nUtilisateursLien, 0u);
  EXPECT_EQ(nCommande(LinkCommand::kVisitWindows, this), 0);  // no link
  EXPECT_EQ(nCommande(LinkCommand::kNotification1), 1);
  // A command number the link does not know answers 0.
  EXPECT_EQ(nExecuteCommandeLien(1234, nullptr), 0);
}

// With version 11 the service passed in the request is ignored and the link asks the host for
// service 7. With version 12 that request is not made and the pointer given is the one kept.
TEST_F(LienTest, TheModuleServiceIsHandedOverOnlyByARequestOfVersion12) {
  IServiceModulesVM* pModules = ox::host::ModuleService();
  ox::host::ClearRecordedCalls();
  ASSERT_EQ(Cree(11, pModules), 1);
  std::vector<int32_t> services = ox::host::RequestedServices();
  EXPECT_NE(std::find(services.begin(), services.end(), 7), services.end());
  nCommande(LinkCommand::kUserLeaves);
  // The log is cleared between the two halves, otherwise the 7 recorded for version 11 would still
  // be found.
  ox::host::ClearRecordedCalls();
  ASSERT_EQ(Cree(12, pModules), 1);
  services = ox::host::RequestedServices();
  EXPECT_EQ(std::find(services.begin(), services.end(), 7), services.end());
  EXPECT_EQ(pclServiceModulesVM, pModules);
}

// A host at 18 leaves the level at 22, and one at 23 raises it. The level outlives the link, so
// the lower host has to come first: after 23 the level could not be 22 again.
TEST_F(LienTest, TheVersionLevelOnlyRises) {
  ox::host::Settings().versionLevel = 18;
  ASSERT_EQ(Cree(), 1);
  EXPECT_EQ(nNiveauVersionVM, 22u);
  nCommande(LinkCommand::kUserLeaves);
  ox::host::Settings().versionLevel = 23;
  ASSERT_EQ(Cree(), 1);
  EXPECT_EQ(nNiveauVersionVM, 23u);
}

TEST_F(LienTest, LanguageTypesAreBoundInOrderUntilOneIsMissing) {
  ox::host::Settings().typeServiceVersion = 1;
  ASSERT_EQ(Cree(), 1);
  // The type pointers are globals and may hold what an earlier binding left, so they are cleared
  // to show what this one sets.
  pclTypeCadre = pclTypeGeoPosition = pclTypeMarqueur = pclTypeAdresse = nullptr;
  EXPECT_EQ(nCommande(LinkCommand::kBindTypes, this), 1);
  EXPECT_EQ(pclTypeCadre, nullptr);

  ox::host::Settings().typeServiceVersion = 2;
  // Marqueur is third in the order. The two types before it are bound, Adresse after it is not
  // tried, and the command answers 2 instead of 1.
  ox::host::Settings().missingLanguageTypes = {"+:070:11:MODEL:Marqueur"};
  EXPECT_EQ(nCommande(LinkCommand::kBindTypes, this), 2);
  EXPECT_NE(pclTypeCadre, nullptr);
  EXPECT_NE(pclTypeGeoPosition, nullptr);
  EXPECT_EQ(pclTypeMarqueur, nullptr);
  EXPECT_EQ(pclTypeAdresse, nullptr);

  // An incomplete binding can be repeated: once the type is there, the same command goes on to the
  // last one.
  ox::host::Settings().missingLanguageTypes.clear();
  EXPECT_EQ(nCommande(LinkCommand::kBindTypes, this), 1);
  EXPECT_NE(pclTypeAdresse, nullptr);
}

// Records which window each visit described, and for which visitor.
std::vector<std::pair<CFenetre*, void*>> gVisites;
void VisiteFenetre(void* pFenetre, void* pVisiteur) {
  gVisites.emplace_back(static_cast<CFenetre*>(pFenetre), pVisiteur);
}

// A visit needs a link, a context and a visitor. Each is missing in turn and the command answers 0
// without describing a window; with all three it answers 1 and calls the routine once per window.
TEST_F(LienTest, OpenWindowsAreDescribedInOrderToAVisitorOfTheLink) {
  int visiteur = 0;
  EXPECT_EQ(nCommande(LinkCommand::kVisitWindows, &visiteur), 0);  // no link
  ASSERT_EQ(Cree(), 1);
  ASSERT_EQ(gpclContexteApplication, nullptr);
  EXPECT_EQ(nCommande(LinkCommand::kVisitWindows, &visiteur), 0);  // no context

  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  // Window objects are only handed on here: any distinct addresses do.
  int fenetres[2];
  // Moving to the last entry before inserting keeps the windows in order. The first pass finds an
  // empty list and has nowhere to move. The lock is taken anew in each pass and released at its
  // end.
  for (int& f : fenetres) {
    const ox::WindowListLock verrou(*gpclContexteApplication);
    if (verrou.Windows().nNombre() > 0) verrou.Windows().pVaA(verrou.Windows().nNombre() - 1);
    verrou.Windows().pInsere(reinterpret_cast<CFenetre*>(&f), false);
  }
  gVisites.clear();
  gpfnParcoursFenetrePourVM = VisiteFenetre;
  EXPECT_EQ(nCommande(LinkCommand::kVisitWindows, nullptr), 0);
  EXPECT_TRUE(gVisites.empty());
  EXPECT_EQ(nCommande(LinkCommand::kVisitWindows, &visiteur), 1);
  const std::vector<std::pair<CFenetre*, void*>> attendu = {{reinterpret_cast<CFenetre*>(&fenetres[0]), &visiteur},
                                                            {reinterpret_cast<CFenetre*>(&fenetres[1]), &visiteur}};
  EXPECT_EQ(gVisites, attendu);
  gpfnParcoursFenetrePourVM = nullptr;
  // The entries are addresses of integers, not windows, so the list is emptied before the context
  // is released.
  ox::WindowListLock(*gpclContexteApplication).Windows().Vide();
  gpclContexteApplication->nLibereReference();
}

TEST_F(LienTest, TheStringServiceCanBeReplaced) {
  ASSERT_EQ(Cree(), 1);
  IServiceChainesVM* pAvant = pclServiceChainesVM;
  auto* pAutre = reinterpret_cast<IServiceChainesVM*>(&pAvant);  // only kept, never called here
  EXPECT_EQ(nCommande(LinkCommand::kReplaceStrings, pAutre), 1);
  EXPECT_EQ(pclServiceChainesVM, pAutre);
  // The replacement points at a local variable, so the former service must be back before the test
  // ends and TearDown uses the link.
  nCommande(LinkCommand::kReplaceStrings, pAvant);
}

}  // namespace
