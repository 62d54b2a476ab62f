// The application context: its lifetime, its companion interface, the run time's settings and the module
// lookups.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/context_interface.h>
#include <ox220obj/interception.h>
#include <ox220obj/vm_object.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_interface.h"
#include "bridge/context/display_services.h"
#include "bridge/context/runtime_settings.h"
#include "bridge/vm/vm_services.h"
#include "context_fakes.h"
#include "controls/base/authorisations.h"
#include "core/errors/error.h"
#include "core/listeners/listener_list.h"
#include "masks/numeric_mask.h"

namespace {

using ox::testing::FakeModuleManager;
using ox::testing::FakeProjet;
using ox::testing::FakeRuntime;

// Each test gets a fresh context, holding the one reference of its creation, and must end with
// that same count. TearDown gives the reference back and then checks that the singleton is gone,
// so a test that leaks a reference fails there.
class ContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    contexte = gpclContexteApplication;
    // The run time's settings are read once per process; without this, only the first test to load
    // them would see its own record.
    ox::RearmeReglagesVM();
  }
  void TearDown() override {
    // Null here when the test has itself given back the last reference.
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    EXPECT_EQ(gpclContexteApplication, nullptr);
  }
  // Asking for the companion adds a reference to the context. It is given back at once, so the
  // pointer is borrowed: it is good while the fixture holds the context, and the tests need not
  // release it.
  IInterfaceContexte* Companion() {
    IInterfaceContexte* companion = contexte->pclGetInterfaceContexte();
    contexte->nLibereReference();
    return companion;
  }

  CContexteApplication* contexte = nullptr;
};

TEST_F(ContextTest, FactoryTypeZeroIsTheContextWithOneMoreReferenceEachTime) {
  void* premier = nullptr;
  void* second = nullptr;
  EXPECT_EQ(pclGetContexteApplication(&premier), 0);
  EXPECT_EQ(pclGetContexteApplication(&second), 0);
  EXPECT_EQ(premier, contexte);
  EXPECT_EQ(second, contexte);
  // One reference from the creation and one for each of the two requests; the releases that follow
  // leave the fixture's own.
  EXPECT_EQ(contexte->nGetCompteReferences(), 3);
  contexte->nLibereReference();
  contexte->nLibereReference();
  EXPECT_EQ(gpclContexteApplication, contexte);
}

TEST_F(ContextTest, CompanionIsCreatedOnceAndEachRequestAddsAReference) {
  CInterfaceContexte* premier = contexte->pclGetInterfaceContexte();
  CInterfaceContexte* second = contexte->pclGetInterfaceContexte();
  EXPECT_EQ(premier, second);
  EXPECT_EQ(premier->pclGetContexte(), contexte);
  // The companion has no separate count here: each request raises the context's, 1 + 2 = 3, and
  // LibereReferenceContexte lowers it.
  EXPECT_EQ(contexte->nGetCompteReferences(), 3);
  premier->LibereReferenceContexte();
  second->LibereReferenceContexte();
  EXPECT_EQ(contexte->nGetCompteReferences(), 1);
}

TEST_F(ContextTest, LastReleaseClearsTheSingleton) {
  // The count goes to 2, so the first release answers 1 and keeps the singleton, and the second
  // answers 0 and clears it.
  contexte->AjouteReference();
  EXPECT_EQ(contexte->nLibereReference(), 1);
  EXPECT_EQ(gpclContexteApplication, contexte);
  EXPECT_EQ(contexte->nLibereReference(), 0);
  EXPECT_EQ(gpclContexteApplication, nullptr);
}

TEST_F(ContextTest, CountsAreInterlockedWhenTheMachineRunsSeveralThreads) {
  volatile int32_t marqueur = 1;
  // A marker that points to a non-zero number tells the library that several threads run, and the
  // counts then use interlocked operations.
  pclMarqueurMultiThread = &marqueur;
  constexpr int kThreads = 4;
  // Four threads make 80,000 pairs in all; with plain increments, updates lost between threads
  // would very likely leave a count other than 1.
  constexpr int kTours = 20000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([c = contexte] {
      for (int i = 0; i < kTours; ++i) {
        c->AjouteReference();
        c->nLibereReference();
      }
    });
  for (std::thread& thread : threads) thread.join();
  // The marker is a local variable, so the global pointer must be cleared before the test returns.
  pclMarqueurMultiThread = nullptr;
  EXPECT_EQ(contexte->nGetCompteReferences(), 1);
}

TEST_F(ContextTest, StartsWithTheDocumentedValues) {
  EXPECT_STREQ(contexte->sGetTexteDebordement(0).pszOuVide(), L"+++++");
  EXPECT_STREQ(contexte->sGetTexteDebordement(1).pszOuVide(), L"#####");
  EXPECT_STREQ(contexte->sGetTexteDebordement(2).pszOuVide(), L"###");
  EXPECT_STREQ(contexte->sGetTexteDebordement(3).pszOuVide(), L"");
  // Windows are greyed by default except in a remote session, so the expected value depends on
  // where the test runs.
  EXPECT_EQ(contexte->bEstGrisageFenetres(), GetSystemMetrics(SM_REMOTESESSION) ? 0 : 1);
  EXPECT_EQ(contexte->nGetTauxGrisage(), 18);
  EXPECT_EQ(contexte->nGetThreadPrincipal(), GetCurrentThreadId());
  EXPECT_EQ(contexte->nGetCouleurInfoBulle1(), 0xFBADC0DEu);
  EXPECT_EQ(contexte->nGetDelaiInfoBulle2(), -1);
  EXPECT_EQ(contexte->nGetTailleInfoBulle(), 8u);
  EXPECT_EQ(contexte->nGetLargeurInfoBulle(), 640u);
  EXPECT_EQ(contexte->bGetAucuneFenetre(), 1);
  EXPECT_EQ(contexte->nGetOption30000(), 4);
  EXPECT_EQ(contexte->nGetEtatFenetres(), -1);
  EXPECT_EQ(contexte->EffetTransition(1).nDelaiMs, 100);
  EXPECT_EQ(contexte->EffetTransition(2).nDelaiMs, 50);
  EXPECT_EQ(contexte->nGetReglageVM2(), 50);
  EXPECT_STREQ(contexte->sGetLangue().pszOuVide(), L"FR");
  EXPECT_STREQ(contexte->sGetLangueMin().pszOuVide(), L"fr");
  EXPECT_EQ(contexte->tabGetMinuteries().nPas(), 4);
}

TEST_F(ContextTest, CompanionKeepsTheHostsValues) {
  IInterfaceContexte* i = Companion();
  EXPECT_EQ(i->nConstante32(), 32);
  EXPECT_EQ(i->nConstante44(), 44);
  EXPECT_EQ(i->nSetValeurHote(7), 7);
  EXPECT_EQ(contexte->nGetValeurHote(), 7u);
  i->SetNomImpose(L"Impose");
  EXPECT_EQ(contexte->bEstNomImpose(), 1);
  EXPECT_STREQ(contexte->sGetNomImpose().pszOuVide(), L"Impose");
  i->SetTexteHote2(L"Projet");
  EXPECT_STREQ(contexte->sGetTexteHote2().pszOuVide(), L"Projet");
  // Not a real window: the value is only stored and compared.
  const HWND fenetre = reinterpret_cast<HWND>(0x1234);
  i->SetFenetreHoteGeree(fenetre);
  EXPECT_EQ(i->hGetFenetreHote(), fenetre);
  EXPECT_EQ(contexte->bEstFenetreHote(), 1u);
  // A null window also takes back the flag that says there is a host window.
  i->SetFenetreHote(nullptr);
  EXPECT_EQ(contexte->bEstFenetreHote(), 0u);
  EXPECT_EQ(i->nSetModeOuvertureHote(8), 8);
  EXPECT_EQ(i->nGetModeOuvertureHote(), 8);
  EXPECT_EQ(i->nSetVersionHote(3), 3);
  EXPECT_EQ(i->nGetVersionHote(), 3);
  EXPECT_EQ(i->nSetValeurHote6(6), 6);
  EXPECT_EQ(i->nGetValeurHote6(), 6);
  EXPECT_EQ(i->nSetValeurHote7(9), 9);
  EXPECT_EQ(i->nGetValeurHote7(), 9);
  int cible = 0;
  // Only the address matters: the context hands the pointer back as it was given.
  void* objet = &cible;
  EXPECT_EQ(i->pclSetObjetHoteSuivant(objet), objet);
  EXPECT_EQ(i->pclGetObjetHoteSuivant(), objet);
  EXPECT_EQ(i->bSetMinuteriesSuspendues(1), 1);
  EXPECT_EQ(i->bGetMinuteriesSuspendues(), 1);
  EXPECT_EQ(i->pclGetInterfaceFenetreEnCours(), nullptr);
  EXPECT_EQ(i->hGetFenetreEnCours(), nullptr);
  EXPECT_STREQ(i->pszGetExtensionsMedia(), L".avi\t.wmv\t.mpg\t.mpa\t.dat\t.mov\t.wav\t.mp3\t");
  EXPECT_EQ(i->bAppelExterne(), 0);
  contexte->SetAppelCOM(1);
  EXPECT_EQ(i->bAppelExterne(), 1);

  i->SetTexteHote3(L"Trois");
  EXPECT_STREQ(contexte->sGetTexteHote3().pszOuVide(), L"Trois");
  i->SetObjetHoteDefaut(objet);
  EXPECT_EQ(contexte->pclGetObjetHoteDefaut(), objet);
  EXPECT_EQ(i->nSetValeurHote2(-2), -2);
  EXPECT_EQ(i->nSetValeurHote4(4), 4);
  EXPECT_EQ(i->nSetValeurHote8(8), 8);
  EXPECT_EQ(i->nSetDelaiVeille(1500), 1500);
  EXPECT_EQ(i->nGetDelaiVeille(), 1500);
  EXPECT_EQ(i->bGetVeilleActive(), 0);
  // The caller's object keeps the value in the word after its interface table.
  struct {
    void* table;
    int32_t valeur;
  } appelant = {nullptr, 0};
  // The value goes into the word that follows the table pointer, and the object itself is the
  // answer; a null object is answered with null and nothing is written.
  EXPECT_EQ(i->pclSetValeurObjet(&appelant, 77), &appelant);
  EXPECT_EQ(appelant.valeur, 77);
  EXPECT_EQ(i->pclSetValeurObjet(nullptr, 77), nullptr);
  // A VM text handed back loses the caller's reference and its pointer is cleared. Its block is built here, with
  // a second reference, so that no allocator frees it.
  alignas(8) uint32_t bloc[6] = {0, 2, 8, 4, 0x00620061, 0};  // flags, references, capacity, length, "ab"
  // A text pointer designates the characters, not the start of the block; the four words before
  // them are the header. On this little-endian platform 0x00620061 reads as 'a' then 'b'.
  wchar_t* pTexte = reinterpret_cast<wchar_t*>(&bloc[4]);
  EXPECT_EQ(i->nLibereTexteVM(0, 0, &pTexte), 0);
  EXPECT_EQ(pTexte, nullptr);
  // Two references became one, so the block is still held and nothing tried to free it.
  EXPECT_EQ(bloc[1], 1u);
  EXPECT_EQ(i->nLibereTexteVM(0, 0, nullptr), 0);
  for (int32_t n : {i->nZero55(), i->nZero61(), i->nZero68(1), i->nZero69(1), i->nZero76(1, 2, 3), i->nZero79(),
                    i->nZero90(1, 2, 3), i->nZero93(), i->nZero98()})
    EXPECT_EQ(n, 0);
}

TEST_F(ContextTest, SecondsAreTheAccumulatedOnesUntilTheStopwatchStarts) {
  IInterfaceContexte* i = Companion();
  contexte->SetSecondesApplication(12);
  EXPECT_EQ(i->nGetSecondesApplication(), 12);
  // The stopwatch runs from 1000 to 4500 milliseconds: 3500 ms count as 3 whole seconds, added to
  // the 12 accumulated ones, 15.
  contexte->SetChronoApplication({1000, 4500});
  EXPECT_EQ(i->nGetSecondesApplication(), 15);
}

TEST_F(ContextTest, TheApplicationsBlockedFeaturesAreItsAuthorisationCatalogues) {
  constexpr int32_t kSetOfMember86 = 29850;  // a command whose feature is member 86
  CEnsemble128 membre86;
  membre86.Ajoute(86);
  CCatalogueAutorisations& catalogue = contexte->Autorisations();
  // Nothing is forbidden at the start. The checks then go both ways: a feature forbidden through
  // the context is refused by the catalogue, and one allowed through the catalogue is permitted by
  // the context.
  EXPECT_TRUE(catalogue.bEstAutorise(kSetOfMember86));
  contexte->InterditFonctionsAuto(membre86);
  EXPECT_FALSE(catalogue.bEstAutorise(kSetOfMember86));
  catalogue.Autorise(kSetOfMember86, true);
  EXPECT_TRUE(contexte->bFonctionAutoPermise(membre86));
  // What the catalogue reads is what the application refuses.
  CCatalogueAutorisations source;
  source.Autorise(kSetOfMember86, false);
  std::vector<uint8_t> octets;
  source.Ecrit(octets);
  // Reading the bytes that another catalogue wrote brings its refusals into the application's.
  catalogue.Lit(octets);
  EXPECT_FALSE(contexte->bFonctionAutoPermise(membre86));
  // An empty set forbids nothing, so it lifts the refusal that was just read.
  contexte->SetFonctionsAutoInterdites(CEnsemble128());
  EXPECT_TRUE(catalogue.bEstAutorise(kSetOfMember86));
}

TEST_F(ContextTest, ARestrictingInterceptionForbidsAllButTheBasicFeatures) {
  struct Interception : IInterception {
    OXBOOL OXSTDCALL bRestreintFonctionsAuto() override { return 1; }
  } interception;
  // The interception is questioned when it is set, and the forbidden set is already filled when
  // the call returns.
  Companion()->SetInterception(&interception);
  EXPECT_EQ(contexte->bEstFonctionsAutoRestreintes(), 1);
  const CEnsemble128& interdites = contexte->ensGetFonctionsAutoInterdites();
  // The members that stay permitted. The next list takes their neighbours, 3, 14, 19, 44 and 53,
  // so a range that is off by one fails on one side or the other.
  for (int membre : {0, 1, 2, 15, 16, 17, 18, 45, 52}) EXPECT_FALSE(interdites.bContient(membre)) << membre;
  for (int membre : {3, 14, 19, 44, 53, 64, 127}) EXPECT_TRUE(interdites.bContient(membre)) << membre;
  CEnsemble128 operation;
  operation.Ajoute(16);
  EXPECT_TRUE(contexte->bFonctionAutoPermise(operation));
  // One forbidden member, 20, is enough to refuse the whole set although 16 is permitted. The
  // empty set asks for nothing and is permitted.
  operation.Ajoute(20);
  EXPECT_FALSE(contexte->bFonctionAutoPermise(operation));
  EXPECT_TRUE(contexte->bFonctionAutoPermise(CEnsemble128()));
}

TEST_F(ContextTest, RuntimeInterfaceIsAskedForTheIdleHookEachTimeItIsGiven) {
  FakeRuntime runtime;
  // Any non-zero answer counts as yes: 2 is reported as 1.
  runtime.veille = 2;
  IInterfaceContexte* i = Companion();
  i->SetRuntimeVM(&runtime);
  EXPECT_EQ(contexte->bEstVeilleVM(), 1);
  runtime.veille = 0;
  i->SetRuntimeVM(&runtime);
  EXPECT_EQ(contexte->bEstVeilleVM(), 0);
  EXPECT_EQ(runtime.veilleAsked, 2);
  // Null takes the interface away without asking anything, so the number of questions stays at 2.
  i->SetRuntimeVM(nullptr);
  EXPECT_EQ(contexte->pclGetRuntimeVM(), nullptr);
  EXPECT_EQ(runtime.veilleAsked, 2);
}

TEST_F(ContextTest, SettingsOfTheRunTimeAreReadOncePerProcess) {
  FakeRuntime runtime;
  // Position 11 is the version of the record, here 1. Delays are stored in tens of milliseconds:
  // the 4, 8 and 10 at positions 1, 7 and 9 become 40, 80 and 100, and the 6 at position 3 becomes
  // 60.
  int32_t reglages[16] = {3, 4, 5, 6, 0, 1, 7, 8, 9, 10, 0, 1, 0, 0, 1, 0};
  runtime.reglages = reglages;
  contexte->SetRuntimeVM(&runtime);
  contexte->ChargeReglagesVM();
  EXPECT_EQ(contexte->EffetTransition(0).nValeur, 3);
  EXPECT_EQ(contexte->EffetTransition(0).nDelaiMs, 40);
  EXPECT_EQ(contexte->EffetTransition(1).nValeur, 7);
  EXPECT_EQ(contexte->EffetTransition(1).nDelaiMs, 80);
  EXPECT_EQ(contexte->EffetTransition(2).nDelaiMs, 100);
  EXPECT_EQ(contexte->nGetReglageVM1(), 5);
  EXPECT_EQ(contexte->nGetReglageVM2(), 60);
  EXPECT_EQ(contexte->bEstGrisageFenetres(), 0);
  EXPECT_EQ(contexte->bEstOptionVM1(), 1);
  EXPECT_EQ(contexte->bEstOptionVM2(), 0);
  EXPECT_EQ(contexte->bEstOptionVM3(), 1);
  EXPECT_EQ(contexte->bEstOptionVM4(), 0);

  // The record changes after the first load, and the second load must not see it.
  reglages[0] = 99;
  contexte->ChargeReglagesVM();
  EXPECT_EQ(contexte->EffetTransition(0).nValeur, 3);
}

TEST_F(ContextTest, ARunWithoutDelaysAndAnOldRecordKeepTheirValues) {
  FakeRuntime runtime;
  // The same numbers as in the previous test, but with version 0 at position 11.
  const int32_t reglages[16] = {3, 4, 5, 6, 0, 1, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0};
  runtime.reglages = reglages;
  FakeProjet projet;
  projet.version = 3;
  projet.avecFonctions = true;
  projet.fonctions[2] = 1;
  // 0x10 has bit 4 set alone, which is why member 4 ends up forbidden and member 5 does not.
  projet.fonctions[3] = 0x10;
  runtime.projet = &projet;
  const int32_t typeAvant = nTypeExecutionVM;
  // With this execution type the effects and delays of the record are not taken: 0, 100 and 50
  // remain where the record would give 3, 80 and 60.
  nTypeExecutionVM = 30;
  contexte->SetRuntimeVM(&runtime);
  contexte->ChargeReglagesVM();
  // Put back straight after the load, since the variable is global and other tests read it.
  nTypeExecutionVM = typeAvant;
  EXPECT_EQ(contexte->EffetTransition(0).nValeur, 0);
  EXPECT_EQ(contexte->EffetTransition(1).nDelaiMs, 100);
  EXPECT_EQ(contexte->nGetReglageVM2(), 50);
  // Version 0: greying and options stay as they were.
  EXPECT_EQ(contexte->bEstGrisageFenetres(), GetSystemMetrics(SM_REMOTESESSION) ? 0 : 1);
  EXPECT_EQ(contexte->bEstOptionVM1(), 0);
  EXPECT_TRUE(contexte->ensGetFonctionsAutoInterdites().bContient(4));
  EXPECT_FALSE(contexte->ensGetFonctionsAutoInterdites().bContient(5));
}

TEST_F(ContextTest, TheApplicationsOptionsComeWithTheSecondVersionOfTheSettings) {
  FakeRuntime runtime;
  // Version 1 has no options: they keep their defaults.
  int32_t reglages[21] = {0, 0, 0, 5, 1, 1, 0, 10, 0, 5, 1, 1, 0, 0, 1, 1, 0, 1, 2500, 1, 1};
  runtime.reglages = reglages;
  contexte->SetRuntimeVM(&runtime);
  contexte->ChargeReglagesVM();
  EXPECT_EQ(contexte->bEstSupprimeEspacesFin(), 0);
  EXPECT_EQ(contexte->nGetDureeToast(), -1);
  // -1 stands for no duration set, and the caller's own 7000 is then the answer.
  EXPECT_EQ(contexte->nDureeToastOu(7000), 7000);
  EXPECT_EQ(contexte->bEstDefilementHauteurs(), 0);
  EXPECT_EQ(contexte->bDefautsAnciens(), 0);

  // Without rearming, the second load would do nothing.
  ox::RearmeReglagesVM();
  // Only the version changes; the same numbers now count, and 2500 wins over the 7000 offered by
  // the caller.
  reglages[static_cast<int>(ox::VmSetting::kVersion)] = ox::kVmSettingsVersionOptions;
  contexte->ChargeReglagesVM();
  EXPECT_EQ(contexte->bEstSupprimeEspacesFin(), 1);
  EXPECT_EQ(contexte->nDureeToastOu(7000), 2500);
  EXPECT_EQ(contexte->bEstDefilementHauteurs(), 1);
  EXPECT_EQ(contexte->bDefautsAnciens(), 1);

  // A duration of 0 or less is none: toasts keep their own.
  ox::RearmeReglagesVM();
  reglages[static_cast<int>(ox::VmSetting::kToastMilliseconds)] = 0;
  reglages[static_cast<int>(ox::VmSetting::kTrimTrailingSpaces)] = 0;
  contexte->ChargeReglagesVM();
  EXPECT_EQ(contexte->nGetDureeToast(), -1);
  EXPECT_EQ(contexte->bEstSupprimeEspacesFin(), 0);
  ox::RearmeReglagesVM();
}

TEST_F(ContextTest, ModuleLookups) {
  FakeModuleManager gestionnaire;
  EXPECT_EQ(contexte->pclGetConvertisseurHtmlRtf(), nullptr);  // no manager: nothing asked
  contexte->SetGestionnaireModules(&gestionnaire);
  FakeModuleManager autre;
  // The first manager stays: a second one is ignored while one is set.
  contexte->SetGestionnaireModules(&autre);
  EXPECT_EQ(contexte->pclGetGestionnaireModules(), &gestionnaire);

  // A lookup that finds nothing is not remembered: each call asks the manager again, hence the
  // pairs in the list below.
  EXPECT_EQ(contexte->pclGetModuleOLE(), nullptr);
  EXPECT_EQ(contexte->pclGetModuleOLE(), nullptr);
  contexte->pclGetModuleQrv();
  contexte->pclGetModuleQrv();
  EXPECT_EQ(gestionnaire.asked,
            (std::vector<std::wstring>{L"MainOLE 110/13", L"MainOLE 110/13", L"MainQRV 0/48", L"MainQRV 0/48"}));

  // Finds the module that holds the context's own code from the address of one of its functions.
  // The reference count is left unchanged, so there is nothing to free.
  HMODULE propre = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&pclGetContexteApplication), &propre);
  // A project module that is the library's own is not a host; any other one, such as kernel32, is.
  gestionnaire.projectModule = propre;
  EXPECT_FALSE(contexte->bModuleProjetEstHote());
  gestionnaire.projectModule = GetModuleHandleW(L"kernel32.dll");
  EXPECT_TRUE(contexte->bModuleProjetEstHote());
}

// The database manager's interface as the context reaches it: slot 27 answers its state, slot 6 releases it.
struct GestionnaireBase {
  static int32_t OXSTDCALL nEtat(void*) { return 42; }
  // Called as an interface method, so the object arrives as the first argument.
  static int32_t OXSTDCALL nLibere(void* p) { return ++static_cast<GestionnaireBase*>(p)->liberations; }
  // Slots 6 and 27 alone are filled. A call to any other slot would go through a null pointer and
  // stop the test.
  GestionnaireBase() {
    operations[6] = reinterpret_cast<void*>(&nLibere);
    operations[27] = reinterpret_cast<void*>(&nEtat);
  }
  // Must stay the first member: the object's address is used as an interface pointer, whose first
  // word designates the table of operations.
  void** table = operations;
  int32_t liberations = 0;
  void* operations[28] = {};
};

TEST_F(ContextTest, TheDatabaseManagersStateIsAskedOnceAndItsInterfaceReleased) {
  EXPECT_EQ(contexte->nEtatGestionnaireBase(), 0) << "no module manager";
  // The manager is there but knows no such module, so the state is 0. This question is recorded
  // too, which makes two entries in the final list.
  FakeModuleManager gestionnaire;
  contexte->SetGestionnaireModules(&gestionnaire);
  EXPECT_EQ(contexte->nEtatGestionnaireBase(), 0) << "no database manager";
  GestionnaireBase base;
  gestionnaire.modules[L"QFManager"] = &base;
  EXPECT_EQ(contexte->nEtatGestionnaireBase(), 42);
  // The interface obtained for the question is given back as soon as the state is read.
  EXPECT_EQ(base.liberations, 1);
  EXPECT_EQ(gestionnaire.asked, (std::vector<std::wstring>{L"QFManager 76/7", L"QFManager 76/7"}));
}

TEST_F(ContextTest, CompiledLibraryIsLoadedOnceOnTheMainThreadAndRetriedAfterAFailure) {
  FakeRuntime runtime;
  contexte->SetRuntimeVM(&runtime);
  // Starts as true, so the false checked below can only come from the other thread.
  bool depuisAutreThread = true;
  std::thread([&] { depuisAutreThread = contexte->bChargeRessourceBibliotheque(); }).join();
  EXPECT_FALSE(depuisAutreThread);
  // The refusal comes before the runtime interface is asked at all.
  EXPECT_TRUE(runtime.chargees.empty());

  // The runtime answers 0 for success, so 5 is a failure and the next call tries again.
  runtime.chargeAnswer = 5;
  EXPECT_FALSE(contexte->bChargeRessourceBibliotheque());
  runtime.chargeAnswer = 0;
  EXPECT_TRUE(contexte->bChargeRessourceBibliotheque());
  EXPECT_TRUE(contexte->bChargeRessourceBibliotheque());
  EXPECT_TRUE(contexte->bChargeBibliothequeBarreTexte());
  // 6812 appears twice, for the failed attempt and the successful one; the third call found it
  // loaded and asked nothing.
  EXPECT_EQ(runtime.chargees, (std::vector<int32_t>{6812, 6812, 9285}));
}

TEST_F(ContextTest, KeptObjectIsTakenAndThePreviousOneLetGo) {
  struct Garde : IObjetVM {
    int32_t OXSTDCALL nAjouteReference() override { return ++pris; }
    int32_t OXSTDCALL nLibereReference() override { return ++relache; }
    int pris = 0;
    int relache = 0;
  } premier, second;
  contexte->GardeObjet(&premier);
  contexte->GardeObjet(&second);
  // Null lets the current object go without taking another, so each of the two was taken and
  // released as the slots changed hands.
  contexte->GardeObjet(nullptr);
  EXPECT_EQ(premier.pris, 1);
  EXPECT_EQ(premier.relache, 1);
  EXPECT_EQ(second.relache, 1);
  EXPECT_EQ(contexte->pclGetModuleVerif(), nullptr);
}

TEST_F(ContextTest, RestartingTheAliasesClearsTheNinthWordOfTheRuntimesSettingsRecord) {
  IInterfaceContexte* i = Companion();
  // Each word holds its own position, so a write to a wrong one would show. The ninth is at
  // position 8, and its two neighbours are checked as well.
  int32_t record[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  FakeRuntime runtime;
  runtime.reglagesService = record;

  i->ReinitialiseAlias();  // without a runtime interface, nothing is asked
  EXPECT_EQ(record[8], 8);

  i->SetRuntimeVM(&runtime);
  i->ReinitialiseAlias();
  EXPECT_EQ(record[8], 0);
  EXPECT_EQ(record[7], 7);
  EXPECT_EQ(record[9], 9);
  // The runtime is given an error object to report into.
  EXPECT_NE(runtime.erreurService, nullptr);
}

// A message filter registered before the context's: it records what reaches it and whether the context said
// that an outside call was running meanwhile.
class FiltrePrecedent final : public IMessageFilter {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override {
    *objet = iid == IID_IUnknown || iid == IID_IMessageFilter ? this : nullptr;
    return *objet ? S_OK : E_NOINTERFACE;
  }
  // Only counts and never deletes: the filter is a local variable of the test.
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++references); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--references); }
  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD type, HTASK, DWORD temps, LPINTERFACEINFO) override {
    entrants.push_back({type, temps});
    // An answer that the test can recognise at the other end, showing that the call was really
    // handed on.
    return SERVERCALL_RETRYLATER;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return 100; }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD temps, DWORD) override {
    attentes.push_back(temps);
    // Sampled during the call, because the flag is taken back before the context's filter returns.
    appelExternePendant = interfaceContexte->bAppelExterne();
    return PENDINGMSG_CANCELCALL;
  }
  long references = 1;
  std::vector<std::pair<DWORD, DWORD>> entrants;
  std::vector<DWORD> attentes;
  IInterfaceContexte* interfaceContexte = nullptr;
  // Neither true nor false until MessagePending has run.
  OXBOOL appelExternePendant = -1;
};

TEST_F(ContextTest, TheMessageFilterHandsCallsToThePreviousOneAndSaysThatAnOutsideCallRuns) {
  FiltrePrecedent precedent;
  precedent.interfaceContexte = Companion();
  IMessageFilter* avant = nullptr;
  // Registered first, so that COM gives it to the context's filter as the previous one. avant
  // keeps the filter that was there before the test.
  ASSERT_EQ(CoRegisterMessageFilter(&precedent, &avant), S_OK);
  ASSERT_TRUE(contexte->bInitialiseCOM(nullptr, CContexteApplication::kCOMFiltreMessages));
  auto* filtre = static_cast<IMessageFilter*>(contexte->pclGetFiltreMessagesCOM());
  ASSERT_NE(filtre, nullptr);

  void* pInterface = nullptr;
  EXPECT_EQ(filtre->QueryInterface(IID_IMessageFilter, &pInterface), S_OK);
  EXPECT_EQ(pInterface, filtre);
  // An interface that is not supported also clears the caller's pointer, which held the filter
  // from the query before.
  EXPECT_EQ(filtre->QueryInterface(IID_IDispatch, &pInterface), E_NOINTERFACE);
  EXPECT_EQ(pInterface, nullptr);
  EXPECT_EQ(filtre->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 12, nullptr), DWORD{SERVERCALL_RETRYLATER});
  EXPECT_EQ(precedent.entrants, (std::vector<std::pair<DWORD, DWORD>>{{CALLTYPE_TOPLEVEL, 12}}));
  EXPECT_EQ(filtre->RetryRejectedCall(nullptr, 5, SERVERCALL_REJECTED), DWORD(-1)) << "cancelled at once";

  // A call pending for less than three seconds goes to the previous filter, the outside call flagged meanwhile.
  EXPECT_EQ(filtre->MessagePending(nullptr, 2999, PENDINGTYPE_TOPLEVEL), DWORD{PENDINGMSG_CANCELCALL});
  EXPECT_EQ(precedent.appelExternePendant, OXTRUE);
  EXPECT_EQ(precedent.interfaceContexte->bAppelExterne(), OXFALSE);
  // Longer, or while the library's own painting makes a call, it gets its default processing.
  EXPECT_EQ(filtre->MessagePending(nullptr, 3000, PENDINGTYPE_TOPLEVEL), DWORD{PENDINGMSG_WAITDEFPROCESS});
  contexte->SetFiltreCOMOccupe(true);
  EXPECT_EQ(filtre->MessagePending(nullptr, 10, PENDINGTYPE_TOPLEVEL), DWORD{PENDINGMSG_WAITDEFPROCESS});
  contexte->SetFiltreCOMOccupe(false);
  // Only the 2999 call arrived; the long wait and the one made while the filter was marked busy
  // were answered without asking the previous filter.
  EXPECT_EQ(precedent.attentes, (std::vector<DWORD>{2999}));

  // Ending COM puts the previous filter back.
  contexte->TermineCOM();
  EXPECT_EQ(contexte->pclGetFiltreMessagesCOM(), nullptr);
  IMessageFilter* remis = nullptr;
  // COM has no call that only reads the current filter, so registering avant both restores the
  // first state and hands back the filter in place, which must be precedent.
  ASSERT_EQ(CoRegisterMessageFilter(avant, &remis), S_OK);
  EXPECT_EQ(remis, &precedent);
  if (remis) remis->Release();
  if (avant) avant->Release();
  // Back to the test's own reference: COM and the context have given back all that they took.
  EXPECT_EQ(precedent.references, 1);
}

TEST_F(ContextTest, WaitCursorNests) {
  const HCURSOR avant = LoadCursorW(nullptr, IDC_ARROW);
  SetCursor(avant);
  contexte->DebutSablier();
  contexte->DebutSablier();
  // Two starts and one end leave level 1, so the wait cursor stays until the second end.
  contexte->FinSablier();
  EXPECT_EQ(contexte->bEstSablier(), 1);
  EXPECT_EQ(contexte->nGetNiveauSablier(), 1);
  contexte->FinSablier();
  EXPECT_EQ(contexte->bEstSablier(), 0);
  EXPECT_EQ(contexte->hGetCurseurAvantSablier(), avant);
  // One end too many leaves the level at 0 rather than below it; a negative level would make the
  // next start ineffective.
  contexte->FinSablier();
  EXPECT_EQ(contexte->nGetNiveauSablier(), 0);
  contexte->DebutSablier();
  // Cancelling goes to level 0 at once, whatever the number of starts.
  contexte->AnnuleSablier();
  EXPECT_EQ(contexte->bEstSablier(), 0);
  EXPECT_EQ(contexte->nGetNiveauSablier(), 0);
}

TEST_F(ContextTest, CharacterSetAndLinkColours) {
  // Each call answers the character set it replaces, so these lines depend on their order: the
  // answer of one is the value set by the one before.
  EXPECT_EQ(nChangeJeuCaracteres(ANSI_CHARSET, nullptr), kJeuCaracteresPropre);
  EXPECT_EQ(nJeuCaracteresPolices, ANSI_CHARSET);
  EXPECT_EQ(nPageCodeApplication, 0u);
  // 65001, the UTF-8 code page number, is accepted in place of a character set and selects the
  // library's own value.
  EXPECT_EQ(nChangeJeuCaracteres(65001, nullptr), ANSI_CHARSET);
  EXPECT_EQ(nJeuCaracteresPolices, kJeuCaracteresPropre);
  EXPECT_EQ(nChangeJeuCaracteres(GREEK_CHARSET, nullptr), kJeuCaracteresPropre);
  // The Greek character set brings its Windows code page, 1253, whereas the ANSI one left 0.
  EXPECT_EQ(nPageCodeApplication, 1253u);
  EXPECT_EQ(nCouleurLienDefaut(1), RGB(0, 128, 128));
  for (int genre : {0, 2, 5}) EXPECT_EQ(nCouleurLienDefaut(genre), RGB(0, 0, 255));
}

}  // namespace

namespace {

// Each case on a thread of its own, so that COM starts uninitialised.
template <class F>
void SurUnThread(F f) {
  // Joined before returning, so the lambdas may capture the test's variables by reference.
  std::thread(f).join();
}

bool bCOMInitialise() {
  // The question fails on a thread where COM is not initialised; the type and qualifier are needed
  // by the call but not used.
  APTTYPE type;
  APTTYPEQUALIFIER qualificatif;
  return CoGetApartmentType(&type, &qualificatif) == S_OK;
}

TEST_F(ContextTest, ComIsUndoneOnlyWhenTheLibraryDidIt) {
  SurUnThread([&] {
    // Already initialised by someone else: the library's start answers S_FALSE and is not undone.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    EXPECT_TRUE(contexte->bInitialiseCOM(nullptr, 0));
    contexte->TermineCOM();
    EXPECT_TRUE(bCOMInitialise());
    // Two calls, because CoInitializeEx must be balanced even when it answered S_FALSE: one for
    // the test's start and one for the library's.
    CoUninitialize();
    CoUninitialize();
  });
  SurUnThread([&] {
    EXPECT_TRUE(contexte->bInitialiseCOM(nullptr, CContexteApplication::kCOMFiltreMessages));
    void* filtre = contexte->pclGetFiltreMessagesCOM();
    EXPECT_NE(filtre, nullptr);
    EXPECT_TRUE(contexte->bInitialiseCOM(nullptr, CContexteApplication::kCOMFiltreMessages));
    // A second start keeps the filter already registered instead of stacking another on it.
    EXPECT_EQ(contexte->pclGetFiltreMessagesCOM(), filtre);
    contexte->TermineCOM();
    EXPECT_EQ(contexte->pclGetFiltreMessagesCOM(), nullptr);
    // Only the latest start is the library's to undo: the second one answered S_FALSE.
    EXPECT_TRUE(bCOMInitialise());
    CoUninitialize();
    CoUninitialize();
  });
  SurUnThread([&] {
    // Here the library's start is the first on the thread and answers S_OK, so ending it really
    // closes COM.
    EXPECT_TRUE(contexte->bInitialiseCOM(nullptr, 0));
    contexte->TermineCOM();
    EXPECT_FALSE(bCOMInitialise());
  });
  SurUnThread([&] {
    // With this option TermineCOM leaves COM open, and the test has to close it itself.
    EXPECT_TRUE(contexte->bInitialiseCOM(nullptr, CContexteApplication::kCOMSansFin));
    contexte->TermineCOM();
    EXPECT_TRUE(bCOMInitialise());
    CoUninitialize();
  });
}

TEST_F(ContextTest, RichEditIsLoadedOnce) {
  EXPECT_TRUE(contexte->bChargeRichEdit());
  const HMODULE charge = contexte->hGetRichEdit();
  EXPECT_TRUE(contexte->bChargeRichEdit());
  // The same handle as before: the second call finds the library loaded and does not load it
  // again.
  EXPECT_EQ(contexte->hGetRichEdit(), charge);
  EXPECT_EQ(bRichEdit41Disponible(), (contexte->nGetRichEditDisponible() & 2) != 0);
}

}  // namespace

#include "bridge/context/registered_formats.h"
#include "bridge/direct3d/shared_direct3d.h"

namespace {

TEST(RegisteredFormats, AreTheSessionsNumbersForTheirNames) {
  EXPECT_NE(gnFormatCopieFormulaire, 0);
  // Windows gives the same number for the same name throughout a session, so registering again
  // here yields the value to compare with.
  EXPECT_EQ(gnFormatCopieFormulaire, RegisterClipboardFormatW(L"Format Interne CopieFormulaire Ombrix"));
  EXPECT_EQ(gnFormatListeImageImage, RegisterClipboardFormatW(L"Ombrix ListeImage Image"));
  EXPECT_TRUE(gensVide.bVide());
  // The first and last members, and the two on either side of a 32-bit boundary.
  for (int membre : {0, 31, 32, 127}) EXPECT_TRUE(gensPlein.bContient(membre));
}

// The system's Direct3D library makes drawing objects of its own once per process, when it first makes an object:
// let that happen before any test counts GDI handles.
const bool kDirect3DPrechauffe = [] {
  // Runs while the program's globals are initialised, before the first test, and gives the use
  // back at once.
  const bool cree = bAcquiertDirect3D();
  LibereDirect3D();
  return cree;
}();

TEST(SharedDirect3D, UsesAreCountedAndTheLastReleaseFreesTheObject) {
  // May be false on a machine without Direct3D; the checks below compare with this answer instead
  // of requiring success.
  const bool premier = bAcquiertDirect3D();
  EXPECT_EQ(bAcquiertDirect3D(), premier);  // no new attempt while a use is held
  // A use is counted even when no object could be made, so each acquisition needs its release.
  EXPECT_EQ(ox::nUsagesDirect3D(), 2);
  EXPECT_EQ(ox::nNiveauDirect3D(), premier ? 9 : 0);
  LibereDirect3D();
  // One use is left, so the object, if there was one, must still be there.
  EXPECT_EQ(pclDirect3D() != nullptr, premier);
  EXPECT_EQ(nAdaptateurDeFenetre(GetDesktopWindow()), 0u);
  LibereDirect3D();
  EXPECT_EQ(pclDirect3D(), nullptr);
  LibereDirect3D();  // nothing more to give back
  EXPECT_EQ(ox::nUsagesDirect3D(), 0);
  MONITORINFO info;
  EXPECT_FALSE(bInfoMoniteur(nullptr, &info));
  EXPECT_TRUE(bInfoMoniteur(hMoniteurDeFenetre(GetDesktopWindow()), &info));
  // The structure was passed uninitialised: bInfoMoniteur itself sets the size that Windows
  // requires, 4 + 16 + 16 + 4 = 40 bytes.
  EXPECT_EQ(info.cbSize, 40u);
}

}  // namespace

namespace {

TEST_F(ContextTest, GreyingRateStaysWithinAHundred) {
  // A rate above 100 is ignored, not reduced to 100: the default 18 stays.
  contexte->SetIntensiteGrisage(101);
  EXPECT_EQ(contexte->nGetTauxGrisage(), 18);
  contexte->SetIntensiteGrisage(40);
  EXPECT_EQ(contexte->nGetTauxGrisage(), 40);
  contexte->MetAJourFenetres();  // from another thread it touches no foreign window
  std::thread([&] { contexte->MetAJourFenetres(); }).join();
}

}  // namespace

namespace {

TEST_F(ContextTest, RuntimeMessagesCanBeGivenTextsOfTheApplications) {
  CXError erreur;
  EXPECT_TRUE(contexte->bRemplaceTexte(29900, L"Premier", &erreur));
  EXPECT_TRUE(contexte->bRemplaceTexte(32170, L"Dernier", &erreur));
  // A second text for the same number replaces the first.
  EXPECT_TRUE(contexte->bRemplaceTexte(29900, L"Encore", &erreur));
  EXPECT_STREQ(contexte->pszTexteRemplace(29900), L"Encore");
  EXPECT_TRUE(contexte->bRetireTexteRemplace(29900, &erreur));
  EXPECT_EQ(contexte->pszTexteRemplace(29900), nullptr);
  // Removing one text leaves the others in place.
  EXPECT_STREQ(contexte->pszTexteRemplace(32170), L"Dernier");
  // 32170 was accepted above, so this is the first number past the end of the range; it is refused
  // with an error and nothing is stored.
  EXPECT_FALSE(contexte->bRemplaceTexte(32171, L"x", &erreur));
  const uint32_t numero = erreur.nIdentifiant;  // a packed field: read it by value
  EXPECT_EQ(numero, 10042u);
  EXPECT_EQ(contexte->pszTexteRemplace(32171), nullptr);
}

TEST_F(ContextTest, AMessageWithoutTextTakesTheTextOfTheMessageItFallsBackTo) {
  CXError erreur;
  EXPECT_EQ(contexte->pszTexteDeRepli(31917, 0), nullptr);
  EXPECT_TRUE(contexte->bRemplaceTexte(31901, L"Copier", &erreur));
  // 31917 has no text of its own and takes that of 31901.
  EXPECT_STREQ(contexte->pszTexteDeRepli(31917, 0), L"Copier");
  EXPECT_STREQ(contexte->pszTexteDeRepli(31901, 4101), L"Copier");
  EXPECT_TRUE(contexte->bRemplaceTexte(32063, L"Copier tout", &erreur));
  // With 4101 as second argument, the text of 32063 comes before that of 31901 once it exists;
  // until then, as two lines above, 31901 answers. With 0 it plays no part.
  EXPECT_STREQ(contexte->pszTexteDeRepli(31901, 4101), L"Copier tout");
  EXPECT_STREQ(contexte->pszTexteDeRepli(31901, 0), L"Copier");
  EXPECT_TRUE(contexte->bRemplaceTexte(31917, L"Propre", &erreur));
  // A message's own text wins over the one it would fall back to.
  EXPECT_STREQ(contexte->pszTexteDeRepli(31917, 0), L"Propre");
  EXPECT_EQ(contexte->pszTexteDeRepli(31974, 0), nullptr);
}

}  // namespace

namespace {

TEST_F(ContextTest, DayCodesAreAddedOnceEachAndAWrongLengthStopsTheCall) {
  CXError erreur;
  // Codes of eight, two and four characters are accepted; the repeated 20240101 is dropped without
  // an error and the order of the first appearances is kept.
  EXPECT_TRUE(contexte->bAjouteJoursCalendrier(L"20240101\r\nLU\r\n20240101\r\n1225", &erreur));
  EXPECT_STREQ(contexte->sJoursCalendrier().pszOuVide(), L"20240101\r\nLU\r\n1225");
  // The codes are handled one by one: MA is already added when ABC, three characters long, stops
  // the call, so ME is never reached and MA stays.
  EXPECT_FALSE(contexte->bAjouteJoursCalendrier(L"MA\r\nABC\r\nME", &erreur));
  const uint32_t numero = erreur.nIdentifiant;  // a packed field: read it by value
  EXPECT_EQ(numero, 10417u);
  EXPECT_STREQ(contexte->sJoursCalendrier().pszOuVide(), L"20240101\r\nLU\r\n1225\r\nMA");
  EXPECT_FALSE(contexte->bAjouteJoursCalendrier(L"", &erreur));  // the empty line too
  contexte->VideJoursCalendrier();
  EXPECT_STREQ(contexte->sJoursCalendrier().pszOuVide(), L"");
  // Emptying the list does not take back the fact that days were given.
  EXPECT_EQ(contexte->bEstJoursCalendrier(), 1);
}

}  // namespace

namespace {

// The masks' separators are the library's: the regional ones until the language sets its own.
TEST_F(ContextTest, MaskSeparatorsAreTheLibrarysAndTellWhetherTheLanguageSetThem) {
  IInterfaceContexte* companion = Companion();
  // The regional values depend on the machine, so the test only requires that there are some.
  EXPECT_NE(companion->cGetSeparateurDecimal(), 0);
  EXPECT_NE(companion->cGetSeparateurMilliers(), 0);
  EXPECT_FALSE(companion->bSeparateurImpose(1));
  // Separator 1 is the thousands one. Setting it marks that one alone as imposed, and number 3
  // still reports that it is not.
  ASSERT_TRUE(SetSeparateurLangage(1, L"'"));
  EXPECT_EQ(companion->cGetSeparateurMilliers(), L'\'');
  EXPECT_TRUE(companion->bSeparateurImpose(1));
  EXPECT_FALSE(companion->bSeparateurImpose(3));
}

}  // namespace

namespace {

TEST_F(ContextTest, TheScreensDeviceContextIsMadeOnceAndCoversTheScreen) {
  const HDC ecran = contexte->hGetDCEcran();
  ASSERT_NE(ecran, nullptr);
  // The same handle again: the context keeps the device context, so callers must not release it.
  EXPECT_EQ(contexte->hGetDCEcran(), ecran);
  EXPECT_EQ(GetDeviceCaps(ecran, HORZRES), GetSystemMetrics(SM_CXSCREEN));
}

}  // namespace

namespace {

TEST_F(ContextTest, TheApplicationsTitleComesFirstAndEachListenerContainerIsNew) {
  EXPECT_STREQ(contexte->pszNom(), L"");
  contexte->SetTitreFenetresEtoile(L"Commun");
  // The common title of the windows serves only while the application has none.
  EXPECT_STREQ(contexte->pszNom(), L"Commun");
  EXPECT_TRUE(contexte->bSetTitreApplication(L"Gestion"));
  EXPECT_STREQ(contexte->pszNom(), L"Gestion");
  // An empty title counts as none, so the common one shows again.
  EXPECT_TRUE(contexte->bSetTitreApplication(L""));
  EXPECT_STREQ(contexte->pszNom(), L"Commun");

  CListeEcouteursApplication* premier = contexte->pclCreeConteneurEcouteurs();
  CListeEcouteursApplication* second = contexte->pclCreeConteneurEcouteurs();
  ASSERT_NE(premier, nullptr);
  EXPECT_NE(premier, second);
  // Each container comes with a reference that belongs to the caller, who has to release it.
  premier->LibereReference();
  second->LibereReference();
}

}  // namespace
