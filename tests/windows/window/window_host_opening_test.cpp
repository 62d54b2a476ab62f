// Opening a window by name as a host program does: the designation, the description request answered by the
// virtual machine, the window shown centred with its title and client size, a name the machine does not know
// reported in the result record, and a modal run that gives back the window's value.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <ox220obj/host_window.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/vm_window_object.h>
#include <ox220obj/window_description_request.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/context/context_interface.h"
#include "bridge/exports/host_windows.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/interface_object.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/services/module_buffer.h"
#include "functions/opening/window_designation.h"
#include "functions/opening/window_opening_by_name.h"
#include "support/pump.h"
#include "windows/window/description_fixture.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"

namespace {

using ox::test::Bytes;

// The exports' own entries, as the DLL hands them out.
OXBOOL ZLE_bOuvre2(ZLE_Resultat* r, const wchar_t* nom, HWND parent, OXBOOL modale) {
  return ox::bOuvreFenetreHote(r, nom, parent, modale);
}
// The fixed 1 asks for a modal opening: the call returns once the window is closed, with the
// window's value in the result record.
OXBOOL ZLE_bOuvre(ZLE_Resultat* r, const wchar_t* nom, HWND parent) { return ox::bOuvreFenetreHote(r, nom, parent, 1); }
void ZLE_DoModal(ZLE_Resultat* r, const wchar_t* nom) { ox::ExecuteFenetreModaleHote(r, nom); }
HWND ZLE_hHandle(int32_t, const wchar_t* nom) { return ox::hFenetreHote(nom); }

// A virtual machine that holds window descriptions by name.
class DescriptionsVM : public ox::testing::FakeRuntime {
 public:
  // Looked up by exact name, so every other spelling that an opening tries is a miss here.
  std::map<std::wstring, Bytes> descriptions;
  // Each name asked for through pclChercheDescription, misses included, in order of asking.
  std::vector<std::wstring> demandes;
  // Both lookups return the address of this one record instead of making a new error, so the
  // machine must outlive any opening that reports it.
  CXError introuvable;

  DescriptionsVM() {
    introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound);
    introuvable.pszAffecteTexte(&introuvable.pszMessage, L"no such window");
  }
  // A null return means the buffer has been filled; any other return is the error. The request is
  // recorded before the lookup, so failed attempts count too.
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    // The alternative name serves only when the request carries no main name.
    const wchar_t* nom = demande->pszNom ? demande->pszNom : demande->pszNomAlternatif;
    demandes.emplace_back(nom ? nom : L"");
    const auto it = descriptions.find(nom ? nom : L"");
    if (it == descriptions.end()) return &introuvable;
    // The buffer has to be sized first: the copy on the next line writes through the storage that
    // this call provides.
    demande->pclTampon->Alloue(static_cast<uint32_t>(it->second.size()));
    memcpy(demande->pclTampon->pDonnees, it->second.data(), it->second.size());
    return nullptr;
  }
  // The fallback lookup refuses every request, so a name missing from the map fails on this path
  // too. It leaves no entry in demandes, which therefore counts calls to the main lookup alone.
  CXError* OXSTDCALL pclChercheDescriptionSecours(OXMOT, const wchar_t*, ITampon*, int32_t, OXMOT) override {
    return &introuvable;
  }
};

// Gives each test a fresh application context whose virtual machine knows one window,
// FEN_Commande. The window classes are registered once per suite; the context and the machine are
// set up again for each test.
class HostOpening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    // The description's transition effects are not what these tests look at: the windows show at once.
    gpclContexteApplication->SetEffetsTransitionDesactives(1);
    // The opening asks the context's machine for its description, so the machine must be in place
    // before a test opens anything.
    gpclContexteApplication->pclRemplaceRuntimeVM(&vm);
    vm.descriptions[L"FEN_Commande"] = ox::test::Fixture();
  }
  // Closes whatever a test left open, so tests may end with windows still showing. The loop runs
  // over a snapshot because destroying a window changes the application's list, and the snapshot
  // is emptied before the remaining messages are pumped.
  void TearDown() override {
    ox::ReferenceSnapshot<CFenetre> ouvertes;
    InstantaneFenetres(ouvertes);
    for (CFenetre* fenetre : ouvertes) fenetre->DetruitFenetre();
    ouvertes.Clear();
    ox::test::PumpPending();
    // The machine is a member of this fixture, so the context must let go of it before the fixture
    // dies, and before the reference taken in SetUp is given back.
    gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
    gpclContexteApplication->nLibereReference();
  }

  DescriptionsVM vm;
};

// The window opened last: the application lists its windows in the order they were made.
CFenetre* pclDerniereOuverte() {
  ox::ReferenceSnapshot<CFenetre> ouvertes;
  InstantaneFenetres(ouvertes);
  // Stays null when no window is open. The caller gets a plain pointer that outlasts the snapshot
  // and holds no reference, so it is good only while the window exists.
  CFenetre* pclDerniere = nullptr;
  for (CFenetre* fenetre : ouvertes) pclDerniere = fenetre;
  return pclDerniere;
}

// Windows opened over one another fill the system's lazy caches of owned frames.
class WarmUp : public HostOpening {};

TEST_F(WarmUp, WindowsOpenedOverOneAnother) {
  ZLE_Resultat resultat{};
  HWND hProprietaire = nullptr;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", hProprietaire, OXFALSE));
    // Each window owns the next: the first has no owner, the second belongs to the first and the
    // third to the second. TearDown closes them.
    hProprietaire = pclDerniereOuverte()->hGetHwnd();
  }
}

TEST_F(HostOpening, AWindowOpensCentredWithItsTitleAndClientSize) {
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  EXPECT_EQ(resultat.pclErreur, nullptr);
  // A modeless opening returns while the window is still open, so there is no value to report and
  // the kind stays 0.
  EXPECT_EQ(resultat.nGenreRetour, 0);
  // The name is found with a dot in place of the underscore.
  const HWND hWnd = ZLE_hHandle(0, L"FEN.Commande");
  ASSERT_NE(hWnd, nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  wchar_t titre[32] = {};
  GetWindowTextW(hWnd, titre, 32);
  EXPECT_STREQ(titre, L"Order");
  ox::test::ExpectCentreeAvecTaille(hWnd, 320, 120);
  // The window goes with its native window: nothing is left behind.
  DestroyWindow(hWnd);
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
}

TEST_F(HostOpening, AnUnknownNameIsReportedInTheResultRecord) {
  ZLE_Resultat resultat{};
  EXPECT_FALSE(ZLE_bOuvre2(&resultat, L"FEN_Inconnue", nullptr, OXFALSE));
  ASSERT_NE(resultat.pclErreur, nullptr);
  EXPECT_EQ(resultat.pclErreur->nIdentifiant, static_cast<uint32_t>(ox::kErrorDescriptionNotFound));
  // The machine's own text does not contain the name, so finding it here shows that the opening
  // put it into the message.
  EXPECT_NE(wcsstr(resultat.pclErreur->pszMessage.psz, L"FEN_Inconnue"), nullptr);
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Inconnue"), nullptr);
  // Every fallback was tried before giving up.
  EXPECT_GE(vm.demandes.size(), 4u);
  // The modal run of a window that is not open says so too.
  ZLE_Resultat modal{};
  ZLE_DoModal(&modal, L"FEN_Inconnue");
  ASSERT_NE(modal.pclErreur, nullptr);
  EXPECT_EQ(modal.pclErreur->nIdentifiant, static_cast<uint32_t>(ox::kErrorWindowNotFound));
}

// Closes the host's window from inside its modal run, as its code would, giving back a value.
void CALLBACK FermeAvecValeur(HWND, UINT, UINT_PTR nMinuterie, DWORD) {
  // The timer belongs to no window, so it is stopped with a null handle and the identifier the
  // system chose for it. Otherwise it would fire again every 20 ms.
  KillTimer(nullptr, nMinuterie);
  CFenetre* fenetre = pclTrouveFenetre(L"FEN_Commande");
  if (!fenetre) return;
  // The value is stored before the native window is destroyed, because the window goes with it and
  // the modal run has to find the value already set.
  fenetre->Liens().valeurFenetre.SetEntier(5);
  DestroyWindow(fenetre->hGetHwnd());
}

TEST_F(HostOpening, AModalRunGivesBackTheWindowsValue) {
  // Set before the opening, which does not return until the window closes: the timer runs from the
  // messages that the modal run dispatches.
  SetTimer(nullptr, 0, 20, &FermeAvecValeur);
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre(&resultat, L"FEN_Commande", nullptr));
  EXPECT_EQ(resultat.pclErreur, nullptr);
  // The kind tells which field of the record holds the value, here the integer one.
  EXPECT_EQ(resultat.nGenreRetour, static_cast<int32_t>(ox::ReturnKind::kInteger));
  EXPECT_EQ(resultat.nRetourEntier, 5);
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
}

// The owner chain counts the modal windows opened above it for as long as each is open, and its disabled parent
// comes back with the last of them.
TEST_F(HostOpening, AModalChildCountsOnItsOwnerChainUntilItGoes) {
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  CFenetre* parent = pclDerniereOuverte();
  ASSERT_NE(parent, nullptr);
  const HWND hParent = parent->hGetHwnd();
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", hParent, OXFALSE));
  CFenetre* fille = pclDerniereOuverte();
  // Had the second opening added no window, the list would still end with the parent and the
  // counts below would be read from the wrong object.
  ASSERT_NE(fille, parent);
  const HWND hFille = fille->hGetHwnd();
  // The owner is disabled although the opening was asked for with OXFALSE.
  EXPECT_FALSE(IsWindowEnabled(hParent));
  EXPECT_EQ(parent->FocusFenetre().nNbFenetresPrincipalesDescendantes, 1);
  EXPECT_TRUE(parent->bAFenetresPrincipalesFilles());

  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", hFille, OXFALSE));
  CFenetre* petiteFille = pclDerniereOuverte();
  ASSERT_NE(petiteFille, fille);
  // The third window counts on both owners above it: parent goes from 1 to 2, and fille, its
  // direct owner, reaches 1.
  EXPECT_EQ(parent->FocusFenetre().nNbFenetresPrincipalesDescendantes, 2);
  EXPECT_EQ(fille->FocusFenetre().nNbFenetresPrincipalesDescendantes, 1);
  EXPECT_TRUE(parent->bAFenetresPrincipalesFilles());

  // Closing from the innermost window outwards takes one off each owner left: parent goes from 2
  // to 1 and fille from 1 to 0, then parent reaches 0 when fille closes.
  DestroyWindow(petiteFille->hGetHwnd());
  EXPECT_EQ(parent->FocusFenetre().nNbFenetresPrincipalesDescendantes, 1);
  EXPECT_EQ(fille->FocusFenetre().nNbFenetresPrincipalesDescendantes, 0);
  DestroyWindow(hFille);
  EXPECT_EQ(parent->FocusFenetre().nNbFenetresPrincipalesDescendantes, 0);
  EXPECT_FALSE(parent->bAFenetresPrincipalesFilles());
  EXPECT_TRUE(IsWindowEnabled(hParent));
  DestroyWindow(hParent);
}

TEST(WindowDesignation, TheDesignationGivesTheNameAndTheOptions) {
  // The form is alias=name,height,width, with spaces around the parts dropped. Each part given
  // sets its own bit: a height alone gives 0x2, an equals sign gives 0x4 even with no alias before
  // it, and alias, height and width together give 0x7, which leaves 0x1 for the width. Control
  // characters are taken out of the name wherever they stand and set higher bits.
  const struct {
    // A hexadecimal escape swallows every hexadecimal digit after it, so the literal that starts
    // with \x2 is split before the F of the name. An underscore or the closing quote ends the
    // escape without a split.
    const wchar_t* designation;
    const wchar_t* nom;
    uint32_t options;
    int32_t hauteur, largeur;
    const wchar_t* alias;
  } cases[] = {
      {L"FEN_Client", L"FEN_Client", 0, 0, 0, L""},
      {L" Copie = FEN_Client ,300,500", L"FEN_Client", 0x7, 300, 500, L"Copie"},
      {L"FEN_Client,240", L"FEN_Client", 0x2, 240, 0, L""},
      {L"\x2"
       L"FEN_Client",
       L"FEN_Client", 0x200, 0, 0, L""},
      {L"FEN_Client\x1", L"FEN_Client", 0x100, 0, 0, L""},
      {L"=FEN_Client", L"FEN_Client", 0x4, 0, 0, L""},
      {L"FEN\x3_Client\x5", L"FEN_Client", 0x800, 0, 0, L""},
  };
  for (const auto& c : cases) {
    // Made anew for each case, so no option bit, size or alias carries over from the one before.
    CChaine nom;
    OptionsOuverture options;
    AnalyseNomOuverture(c.designation, nom, options);
    EXPECT_STREQ(nom.pszOuVide(), c.nom) << c.designation;
    EXPECT_EQ(options.nOptions, c.options) << c.designation;
    EXPECT_EQ(options.nHauteur, c.hauteur) << c.designation;
    EXPECT_EQ(options.nLargeur, c.largeur) << c.designation;
    EXPECT_STREQ(options.sAlias.pszOuVide(), c.alias) << c.designation;
  }
}

}  // namespace

namespace {

// The window's own code closes it as soon as its initialisation runs.
void FermeALInitialisation(const wchar_t* pszNom, int32_t nEvenement, int32_t) {
  constexpr int32_t kInitialisation = 0;
  // The observer hears of other events and possibly other windows; only the initialisation of
  // FEN_Commande is acted on.
  if (nEvenement != kInitialisation || !pszNom || wcscmp(pszNom, L"FEN_Commande") != 0) return;
  if (CFenetre* fenetre = pclTrouveFenetre(pszNom)) DestroyWindow(fenetre->hGetHwnd());
}

TEST_F(HostOpening, AWindowClosedByItsOwnInitialisationCodeOpensNothingAndLeaksNothing) {
  gpclContexteApplication->SetObservateurEvenement(&FermeALInitialisation);
  ZLE_Resultat resultat{};
  // A window that closes itself during its initialisation is no failure: the call succeeds
  // although no window is left.
  EXPECT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
  ZLE_Resultat modal{};
  // The modal form must also come back by itself, since the window it would wait for is already
  // gone. No value was set, so the kind is 0.
  EXPECT_TRUE(ZLE_bOuvre(&modal, L"FEN_Commande", nullptr));
  EXPECT_EQ(modal.nGenreRetour, 0);
  // The observer would close FEN_Commande at each later opening through this context, so it is
  // taken off again.
  gpclContexteApplication->SetObservateurEvenement(nullptr);
}

}  // namespace

namespace {

TEST_F(HostOpening, ClosingEveryWindowClosesEachOpenWindow) {
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  ox::ReferenceSnapshot<CFenetre> ouvertes;
  InstantaneFenetres(ouvertes);
  EXPECT_EQ(ouvertes.Count(), 2);
  // Emptied before the windows are closed, so the snapshot holds on to none of them; it is filled
  // again at the end.
  ouvertes.Clear();
  gpclContexteApplication->SetThreadPrincipal(GetCurrentThreadId());
  EXPECT_NE(pclFenetreThreadPrincipal(), nullptr);
  // The windows belong to the current thread, so with another identifier as the main thread no
  // window qualifies.
  gpclContexteApplication->SetThreadPrincipal(GetCurrentThreadId() + 1);
  EXPECT_EQ(pclFenetreThreadPrincipal(), nullptr);
  // The tooltips switch holds for the open windows and the ones to come.
  SetInfoBullesActives(false);
  EXPECT_EQ(gpclContexteApplication->bEstInfoBullesActives(), 0);
  SetInfoBullesActives(true);
  EXPECT_EQ(gpclContexteApplication->bEstInfoBullesActives(), 1);
  FermeToutesFenetres();
  ox::test::PumpPending();
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
  InstantaneFenetres(ouvertes);
  EXPECT_EQ(ouvertes.Count(), 0);
}

}  // namespace

namespace {

TEST_F(HostOpening, ASecondModelessCopyAndTheFirstGetAutomaticAliases) {
  auto* pclAppelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CObjetComposante& appelant = *pclAppelant;
  // The waiting title is used up by one opening: the first copy shows it, and the field is empty
  // again before the second copy opens.
  appelant.sTitreFenetreEnAttente.Affecte(L"First copy");
  CFenetre* premiere = pclOuvreFenetre(&appelant, 2, &vm, L"FEN_Commande", nullptr, 0, nullptr, 0);
  ASSERT_NE(premiere, nullptr);
  EXPECT_TRUE(premiere->Memorisation().sAlias.bVide());
  EXPECT_TRUE(appelant.sTitreFenetreEnAttente.bVide());
  wchar_t titre[32] = {};
  GetWindowTextW(premiere->hGetHwnd(), titre, 32);
  EXPECT_STREQ(titre, L"First copy");
  CFenetre* seconde = pclOuvreFenetre(&appelant, 2, &vm, L"FEN_Commande", nullptr, 0, nullptr, 0);
  ASSERT_NE(seconde, nullptr);
  // A lone window has no alias. Opening the second copy names both, the new window first, so the
  // second copy gets number 1 and the first copy number 2.
  EXPECT_STREQ(seconde->Memorisation().sAlias.pszOuVide(), L"ALIAS_000001");
  EXPECT_STREQ(premiere->Memorisation().sAlias.pszOuVide(), L"ALIAS_000002");
  EXPECT_EQ(pclTrouveFenetre(L"ALIAS_000001"), seconde);
  // The context's lookup on the caller's thread, without a calling object, is the lookup by name.
  CInterfaceContexte* contexte = gpclContexteApplication->pclGetInterfaceContexte();
  // The lookup ignores case and takes the dot for an underscore, so this finds ALIAS_000001, the
  // second copy.
  auto* trouvee = static_cast<CInterfaceChamp*>(contexte->pclTrouveFenetreDansThread(L"alias.000001", nullptr));
  gpclContexteApplication->nLibereReference();
  ASSERT_NE(trouvee, nullptr);
  EXPECT_EQ(&trouvee->Champ(), seconde);
  // The lookup hands over a reference on the interface, released after its last use.
  trouvee->nLibere();
  EXPECT_EQ(appelant.bOuvertureEnCours, 0);
  // pclOuvreFenetre returns a counted window. Giving the reference back does not close it;
  // TearDown does.
  premiere->nLibereReference();
  seconde->nLibereReference();
  pclAppelant->Detruit(1);
}

}  // namespace

namespace {

// A window's object in the virtual machine that binds and lets go without counting.
class ObjetCode : public IObjetFenetreVM {
 public:
  // The object is a member of the machine, not a heap object of its own, so releasing it must
  // never delete it.
  int32_t OXSTDCALL nLibere() override { return 1; }
  OXBOOL OXSTDCALL bLie(void*, OXMOT) override { return 1; }
  void OXSTDCALL Termine(int32_t) override {}
  void OXSTDCALL DebutBoucleModale() override {}
  void OXSTDCALL FinBoucleModale() override {}
  void OXSTDCALL Inactivite(HWND) override {}
  void OXSTDCALL TacheInactivite(OXMOT) override {}
  void OXSTDCALL Affichee() override {}
  ISourceProcedureVM* OXSTDCALL pclChercheProcedure(const DemandeProcedureFenetre*) override { return nullptr; }
  OXBOOL OXSTDCALL bPrendTitreCommun() override { return 0; }
  OXBOOL OXSTDCALL bNomHorsDroits(const wchar_t*, int32_t*) override { return 0; }
  const wchar_t* OXSTDCALL pszGetNomProprietaire() override { return nullptr; }
  IProjetVM* OXSTDCALL pclGetProjet(int32_t) override { return nullptr; }
  OXBOOL OXSTDCALL bStatistiquesActives() override { return 0; }
  IStatistiquesVM* OXSTDCALL pclGetStatistiques() override { return nullptr; }
  int32_t OXSTDCALL nGetIdentification() override { return 0; }
};

// A machine that gives every window a code object and records how the opening hands the call's arguments over.
class ParametresVM : public DescriptionsVM {
 public:
  // One object serves every window this machine is asked about.
  ObjetCode objet;
  int32_t nPremier = 0;
  void* pObjetRecu = nullptr;
  // Starts as true so that the test fails if the parameters are never prepared, or if no window is
  // listed when they are.
  bool bInitialiseeAvant = true;

  IObjetFenetreVM* OXSTDCALL pclCreeObjetFenetre(const wchar_t*, int32_t, OXMOT, OXMOT) override { return &objet; }
  int32_t OXSTDCALL nPrepareParametresFenetre(int32_t premier, CContexteAppel*, void* pObjetCode, CXError*) override {
    nPremier = premier;
    pObjetRecu = pObjetCode;
    // The window is already in the application's list at this point, though its initialisation has
    // not run, which is what the flag records.
    if (CFenetre* fenetre = pclDerniereOuverte()) bInitialiseeAvant = fenetre->Ouverture().bFenetreInitialisee != 0;
    return 2;
  }
};

TEST_F(HostOpening, AWindowWithACodeObjectTakesTheCallsArgumentsBeforeItsInitialisation) {
  ParametresVM machine;
  machine.descriptions[L"FEN_Commande"] = ox::test::Fixture();
  gpclContexteApplication->pclRemplaceRuntimeVM(&machine);
  auto* pclAppelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CFenetre* fenetre = pclOuvreFenetre(pclAppelant, 3, &machine, L"FEN_Commande", nullptr, 0, nullptr, 0);
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Liens().pclProjet, static_cast<void*>(&machine.objet));
  EXPECT_EQ(machine.nPremier, 3);
  EXPECT_EQ(machine.pObjetRecu, static_cast<void*>(&machine.objet));
  EXPECT_FALSE(machine.bInitialiseeAvant) << "the parameters come before the initialisation code";
  EXPECT_EQ(fenetre->Ouverture().bFenetreInitialisee, 1);
  // Closed here and not left to TearDown: the window is bound to the code object inside the local
  // machine, which is gone by then.
  fenetre->DetruitFenetre();
  fenetre->nLibereReference();
  pclAppelant->Detruit(1);
  // The fixture's machine goes back before the local one leaves scope, so the context never points
  // at a dead machine.
  gpclContexteApplication->pclRemplaceRuntimeVM(&vm);
}

TEST_F(HostOpening, ReplacingEveryWindowNeedsAWindowThatExists) {
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  // A replacement that cannot be opened leaves the present windows alone.
  RemplaceToutesFenetres(nullptr, L"FEN_Inconnue");
  EXPECT_NE(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
  RemplaceToutesFenetres(nullptr, L"FEN_Commande");
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
}

}  // namespace

namespace {

// Kept outside the test because the callback is a plain function pointer and cannot carry a
// counter of its own.
int gRappels = 0;
void CompteRappel(void* pInterface, OXMOT) {
  if (pInterface) ++gRappels;
}

TEST_F(HostOpening, TheContextOpensADescriptionModallyForTheHost) {
  const Bytes octets = ox::test::Fixture();
  ox::TamponModule description;
  description.Alloue(static_cast<uint32_t>(octets.size()));
  memcpy(description.pDonnees, octets.data(), octets.size());
  gRappels = 0;
  SetTimer(nullptr, 0, 20, &FermeAvecValeur);
  // The description is passed as bytes, not by name. The result says that the window opened and
  // ran, and is not the window's value: the timer sets 5 and the call still returns 1.
  EXPECT_EQ(nOuvreFenetreModale(&description, &CompteRappel, 0), 1);
  EXPECT_EQ(gRappels, 2);
  EXPECT_EQ(gpclContexteApplication->bEstOuvertureModaleHote(), 0);
  EXPECT_EQ(ZLE_hHandle(0, L"FEN_Commande"), nullptr);
  // Bytes that are no description open nothing.
  description.Alloue(3);
  memset(description.pDonnees, 0, 3);
  EXPECT_EQ(nOuvreFenetreModale(&description, nullptr, 0), 0);
}

}  // namespace

namespace {

// The host's posted message reaches the main thread's window with its two values; without a window it is refused.
TEST_F(HostOpening, TheHostsMessageIsPostedToTheMainThreadsWindow) {
  CInterfaceContexte* contexte = gpclContexteApplication->pclGetInterfaceContexte();
  gpclContexteApplication->nLibereReference();  // the fixture's reference keeps the context
  ASSERT_NE(contexte, nullptr);
  // No window is open yet, so there is nowhere to post.
  EXPECT_EQ(contexte->bPosteMessageHote(7, 11), OXFALSE);
  ZLE_Resultat resultat{};
  ASSERT_TRUE(ZLE_bOuvre2(&resultat, L"FEN_Commande", nullptr, OXFALSE));
  const HWND hWnd = ZLE_hHandle(0, L"FEN_Commande");
  ASSERT_NE(hWnd, nullptr);
  EXPECT_EQ(contexte->bPosteMessageHote(7, 11), OXTRUE);
  MSG message{};
  // Taken straight from the queue, with no pumping since the post, because a dispatched message
  // would be gone before it could be read. The first value travels in wParam and the second in
  // lParam.
  ASSERT_TRUE(PeekMessageW(&message, hWnd, ox::kMessageDeferredCall, ox::kMessageDeferredCall, PM_REMOVE));
  EXPECT_EQ(message.wParam, WPARAM(7));
  EXPECT_EQ(message.lParam, LPARAM(11));
  DestroyWindow(hWnd);
}

}  // namespace
