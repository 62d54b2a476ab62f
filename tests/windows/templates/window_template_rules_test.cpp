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
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace ox::test {
namespace {

// A VM that knows no template and records the warnings it is given.
class SansGabarits : public ox::testing::FakeRuntime {
 public:
  SansGabarits() { introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound); }
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return 1; }
  void OXSTDCALL SignaleErreurObjet(CXError* erreur, void*) override { numeros.push_back(erreur->nIdentifiant); }
  void OXSTDCALL SignaleErreurDirecte(CXError* erreur) override { numeros.push_back(erreur->nIdentifiant); }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    demandes.emplace_back(demande->pszNom ? demande->pszNom : demande->pszNomAlternatif);
    return &introuvable;
  }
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
