// The rules of a window's style template that the screen does not show: the warning of a template that the
// application does not know, the runtime's internal windows, and the windows that take no template when made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/window_description_request.h>

// The window fixture first: it names the test framework's namespace before the fakes' own `ox::testing` exists.
#include "windows/window/window_fixture.h"
// clang-format off
#include "bridge/context/context_fakes.h"
// clang-format on
#include "bridge/values/value.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "windows/templates/style_templates.h"

namespace ox::test {
namespace {

// A VM that knows no template and records the warnings it is given.
class SansGabarits : public ox::testing::FakeRuntime {
 public:
  SansGabarits() { introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound); }
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return bEnTest ? 1 : 0; }
  void OXSTDCALL SignaleErreurObjet(CXError* erreur, void*) override { numeros.push_back(erreur->nIdentifiant); }
  void OXSTDCALL SignaleErreurDirecte(CXError* erreur) override { numeros.push_back(erreur->nIdentifiant); }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    demandes.emplace_back(demande->pszNom ? demande->pszNom : demande->pszNomAlternatif);
    return bConnaitFichiers && !demande->pszNom ? nullptr : &introuvable;
  }
  bool bEnTest = true;
  // The application knows every file asked by path.
  bool bConnaitFichiers = false;
  CXError introuvable;
  std::vector<uint32_t> numeros;
  std::vector<std::wstring> demandes;
};

class WindowTemplateRules : public ox::test::WindowTest {
 protected:
  void SetUp() override { gpclContexteApplication->pclRuntimeVM = &vm; }
  void TearDown() override {
    gpclContexteApplication->pclRuntimeVM = nullptr;
    gpclContexteApplication->sGabaritApplication.Vide();
    WindowTest::TearDown();
  }
  SansGabarits vm;
};

TEST_F(WindowTemplateRules, AnUnknownTemplateIsAWarningAndKeepsNoName) {
  CFenetre* fenetre = Fenetre(200, 100);
  EXPECT_FALSE(fenetre->AppliqueGabarit(L"Missing", 2, nullptr, nullptr));
  ASSERT_EQ(vm.numeros.size(), 1u);
  EXPECT_EQ(vm.numeros[0], static_cast<uint32_t>(ox::kWarningTemplateNotFound));
  EXPECT_TRUE(fenetre->Liens().sNomGabarit.bVide());
  EXPECT_EQ(fenetre->Liens().nGabaritsAppliques, 0);
}

TEST_F(WindowTemplateRules, InTestsAPictureThatTheApplicationKnowsButTheTemplatesFolderLacksIsAWarning) {
  wchar_t dossier[MAX_PATH]{};
  GetTempPathW(MAX_PATH, dossier);
  const std::wstring present = std::wstring(dossier) + L"template-rules-present.bmp";
  const HANDLE fichier = CreateFileW(present.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(fichier);
  auto* gabarit = new CFenetreGabarit;
  gabarit->Liens().sTexteDescription.Affecte((std::wstring(dossier) + L"Blue").c_str());
  struct Cas {
    bool bEnTest, bConnu;
    const wchar_t* image;
    size_t avertissements;
  };
  for (const Cas& c :
       {Cas{true, true, L"C:\\Art\\template-rules-missing.bmp", 1}, Cas{true, true, L"template-rules-present.bmp", 0},
        Cas{true, false, L"template-rules-missing.bmp", 0}, Cas{false, true, L"template-rules-missing.bmp", 0}}) {
    vm.numeros.clear();
    vm.bEnTest = c.bEnTest;
    vm.bConnaitFichiers = c.bConnu;
    CValeur valeur(c.image);
    CChaine chemin;
    gabarit->ResoutCheminImageGabarit(valeur, chemin);
    EXPECT_EQ(vm.numeros.size(), c.avertissements) << c.image << c.bEnTest << c.bConnu;
    if (!vm.numeros.empty()) EXPECT_EQ(vm.numeros[0], static_cast<uint32_t>(ox::kWarningTemplateImageMissing));
    EXPECT_EQ(std::wstring(chemin.pszOuVide()).rfind(dossier, 0), 0u) << "the path is answered in every case";
  }
  gabarit->nLibereReference();
  DeleteFileW(present.c_str());
}

TEST_F(WindowTemplateRules, InternalWindowsAreTheRuntimesOwnByKindOrByNameFromItsLibrary) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->SetNom(L"OMBRIXXEV_CALCULATRICE");
  EXPECT_FALSE(fenetre->bEstFenetreInterne()) << "the name alone, in the application's own windows";
  fenetre->Liens().bDeBibliotheque = 1;
  EXPECT_TRUE(fenetre->bEstFenetreInterne()) << "from the runtime's library, in any letter case";
  fenetre->SetNom(L"Order");
  EXPECT_FALSE(fenetre->bEstFenetreInterne());
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindInternal;
  EXPECT_TRUE(fenetre->bEstFenetreInterne());
}

TEST_F(WindowTemplateRules, AWindowOfKindTwoAsksForNoTemplateWhenMade) {
  gpclContexteApplication->sGabaritApplication.Affecte(L"Blue");
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindNone;
  fenetre->AppliqueGabaritApplication();
  EXPECT_TRUE(vm.demandes.empty());
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindOrdinary;
  fenetre->AppliqueGabaritApplication();
  ASSERT_FALSE(vm.demandes.empty());
  EXPECT_EQ(vm.demandes[0], L"Blue");
}

}  // namespace
}  // namespace ox::test
