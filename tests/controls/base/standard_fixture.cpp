/*
 * Binds the library to ox220vm.dll once per program through a GoogleTest environment and keeps the
 * outcome in a flag that BindHostValues returns. If loading or binding fails the flag stays false,
 * and tests can skip. It also builds the test window's save name.
 */
#include "standard_fixture.h"

#include <ox220obj/vm_execution.h>

#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_link.h"
#include "controls/base/control_remembered_value.h"

namespace ox::test {

namespace {

bool gbLie = false;

// Binds the library to the stand-in virtual machine once for the program, before any test counts its blocks.
class LienHote : public ::testing::Environment {
 public:
  void SetUp() override {
    HMODULE hVM = LoadLibraryW(L"ox220vm.dll");
    if (!hVM || !bLieEntreesConversionVM(hVM, 2, 2) || !bLieEntreesCalculVM(hVM, 2, 2)) return;
    DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, hVM, 0, 0, nullptr};
    gbLie = nExecuteCommandeLien(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande) == 1;
  }
  void TearDown() override {
    if (gbLie) nExecuteCommandeLien(static_cast<int32_t>(ox::LinkCommand::kUserLeaves), nullptr);
  }
};
// Initialising this variable registers the environment before main runs; GoogleTest owns and
// deletes it.
const auto* const gpLien = ::testing::AddGlobalTestEnvironment(new LienHote);

}  // namespace

bool BindHostValues() { return gbLie; }

void FenetreTest::GetNomSauvegarde(CChaine& sNom) {
  sNom.Affecte(NomSauvegardeFenetre(m_alias.c_str(), pszGetNom()).c_str());
}

}  // namespace ox::test
