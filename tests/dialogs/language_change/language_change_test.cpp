// The change of the application's language reaching its open windows: each window is loaded again in the old and
// the new language, and its texts that still show the old language's take the new one's; a project that does not
// allow it, or a change already running, changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include <ox220obj/host_window.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/context/context_interface.h"
#include "bridge/exports/host_windows.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "draw/services/module_buffer.h"
#include "support/pump.h"
#include "windows/window/description_fixture.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {

using ox::test::Bytes;

// The fixture's window with its title in another language: the same bytes with "Order" replaced by a text of the
// same length.
Bytes Traduction(const char* titre) {
  Bytes octets = ox::test::Fixture();
  const char kTitre[] = "Order";
  for (size_t i = 0; i + 5 <= octets.size(); ++i)
    if (memcmp(&octets[i], kTitre, 5) == 0) {
      memcpy(&octets[i], titre, 5);
      break;
    }
  return octets;
}

// A virtual machine that holds a window's description in each language; the language is the identifier asked.
class LanguesVM : public ox::testing::FakeRuntime {
 public:
  std::map<std::pair<std::wstring, int32_t>, Bytes> versions;
  std::map<int32_t, int> demandesParLangue;
  CXError introuvable;
  LanguesVM() { introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound); }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    const wchar_t* nom = demande->pszNom ? demande->pszNom : demande->pszNomAlternatif;
    const auto it = versions.find({nom ? nom : L"", demande->nIdentifiantAttendu});
    if (it == versions.end()) return &introuvable;
    ++demandesParLangue[demande->nIdentifiantAttendu];
    demande->pclTampon->Alloue(static_cast<uint32_t>(it->second.size()));
    memcpy(demande->pclTampon->pDonnees, it->second.data(), it->second.size());
    demande->nIdentifiantTrouve = demande->nIdentifiantAttendu;
    return nullptr;
  }
  CXError* OXSTDCALL pclChercheDescriptionSecours(OXMOT, const wchar_t*, ITampon*, int32_t, OXMOT) override {
    return &introuvable;
  }
};

constexpr int32_t kFrancais = 1, kAnglais = 2, kSansVersion = 3;

class LanguageChange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    gpclContexteApplication->SetEffetsTransitionDesactives(1);
    gpclContexteApplication->pclRemplaceRuntimeVM(&vm);
    vm.projet = &projet;
    // The window opens in its design language (asked as 0), which is French.
    vm.versions[{L"FEN_Commande", 0}] = ox::test::Fixture();
    vm.versions[{L"FEN_Commande", kFrancais}] = ox::test::Fixture();
    vm.versions[{L"FEN_Commande", kAnglais}] = Traduction("Trade");
    ZLE_Resultat resultat{};
    ASSERT_TRUE(ox::bOuvreFenetreHote(&resultat, L"FEN_Commande", nullptr, OXFALSE));
    hFenetre = ox::hFenetreHote(L"FEN_Commande");
    ASSERT_NE(hFenetre, nullptr);
    fenetre = dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(hFenetre));
    ASSERT_NE(fenetre, nullptr);
    fenetre->Liens().nLangueCourante = kFrancais;
  }
  void TearDown() override {
    ox::ReferenceSnapshot<CFenetre> ouvertes;
    InstantaneFenetres(ouvertes);
    for (CFenetre* ouverte : ouvertes) ouverte->DetruitFenetre();
    ouvertes.Clear();
    ox::test::PumpPending();
    gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
    gpclContexteApplication->nLibereReference();
  }
  std::wstring Titre() const {
    wchar_t titre[32] = {};
    GetWindowTextW(hFenetre, titre, 32);
    return titre;
  }
  // Through the context's interface, as the VM tells it; the interface comes with a reference on the context.
  void Change(int32_t nLangue) {
    CInterfaceContexte* pclInterface = gpclContexteApplication->pclGetInterfaceContexte();
    pclInterface->AppliqueValeurFenetres(nLangue);
    gpclContexteApplication->nLibereReference();
  }

  LanguesVM vm;
  ox::testing::FakeProjet projet;
  HWND hFenetre = nullptr;
  CFenetre* fenetre = nullptr;
};

// The first window opened fills the system's lazy caches.
class WarmUp : public LanguageChange {};
TEST_F(WarmUp, AWindowOpens) { EXPECT_EQ(Titre(), L"Order"); }

TEST_F(LanguageChange, TheWindowsTitleTakesTheNewLanguageAndComesBack) {
  EXPECT_EQ(Titre(), L"Order");
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Trade");
  EXPECT_EQ(fenetre->Liens().nLangueCourante, kAnglais);
  EXPECT_EQ(vm.demandesParLangue[kFrancais], 1);
  EXPECT_EQ(vm.demandesParLangue[kAnglais], 1);
  Change(kAnglais);
  EXPECT_EQ(vm.demandesParLangue[kAnglais], 1) << "a window already in the language is left alone";
  Change(kFrancais);
  EXPECT_EQ(Titre(), L"Order");
}

TEST_F(LanguageChange, ATextTheApplicationChangedStays) {
  CValeur titre(L"Mine!");
  fenetre->SetProprieteParId(Property::Title, titre);
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Mine!");
  EXPECT_EQ(fenetre->Liens().nLangueCourante, kAnglais);
}

TEST_F(LanguageChange, NothingChangesWithoutAVersionAProjectThatAllowsItOrDuringAChange) {
  Change(kSansVersion);
  EXPECT_EQ(Titre(), L"Order");
  EXPECT_EQ(fenetre->Liens().nLangueCourante, kFrancais) << "a language without a version changes nothing";

  projet.version = 12;
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Order") << "a recent project that does not allow the change";
  projet.changementLangue = 1;
  gpclContexteApplication->SetChangementBloque(1);
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Order");
  gpclContexteApplication->SetChangementBloque(0);
  vm.projet = nullptr;
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Order") << "no project";
  vm.projet = &projet;
  Change(kAnglais);
  EXPECT_EQ(Titre(), L"Trade");
}

}  // namespace

namespace {

// A control's own texts: each that still shows the old language's takes the new one's.
TEST_F(LanguageChange, AControlTakesTheNewTextsOfItsCaptionAndTooltipUnlessChanged) {
  auto label = [](const wchar_t* caption, const wchar_t* tooltip) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Label), &objet), S_OK);
    CChamp* champ = objet->pclGetChamp();
    CValeur texte(caption), bulle(tooltip);
    champ->SetProprieteParId(Property::Caption, texte);
    champ->SetProprieteParId(Property::Tooltip, bulle);
    return champ;
  };
  auto text = [](CChamp* champ, Property propriete) {
    CValeur valeur, porteur;
    champ->GetProprieteParId(propriete, valeur);
    return std::wstring(pszValeurEnChaine(valeur, porteur));
  };
  CChamp* ancien = label(L"Name", L"Your name");
  CChamp* nouveau = label(L"Nom", L"Votre nom");
  CChamp* champ = label(L"Name", L"Typed by the application");
  champ->ChangeLangueChamp(ancien, nouveau, kAnglais, kFrancais);
  EXPECT_EQ(text(champ, Property::Caption), L"Nom");
  EXPECT_EQ(text(champ, Property::Tooltip), L"Typed by the application");
  champ->ChangeLangueChamp(nullptr, nouveau, kAnglais, kFrancais);  // no counterpart: nothing to compare
  EXPECT_EQ(text(champ, Property::Caption), L"Nom");
  for (CChamp* c : {ancien, nouveau, champ}) c->nLibereReference();
}

}  // namespace
