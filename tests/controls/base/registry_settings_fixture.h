// A test whose controls stand on a window "Commandes" that keeps its settings in the registry, below a key of the
// test's own: the key is taken away before and after each test, so that every test starts with no settings.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "standard_fixture.h"

namespace ox::test {

class RegistrySettingsTest : public ::testing::Test {
 protected:
  // `pszRacine`: the test's key below HKEY_CURRENT_USER; the application's settings go below its "App".
  explicit RegistrySettingsTest(const wchar_t* pszRacine) : racine(pszRacine) {}
  // Skips the test when the stand-in virtual machine is not there; a fixture that builds on this returns when
  // `IsSkipped()`.
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, racine.c_str());
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
    CContexteApplication::pclCree();
    projet.root = racine + L"\\App";
    gestionnaire.projectSettings = &projet;
    gpclContexteApplication->SetGestionnaireModules(&gestionnaire);
    fenetre = new FenetreTest(L"Commandes", nullptr);
  }
  // A fixture that builds on this releases its controls first.
  void TearDown() override {
    if (fenetre) fenetre->nLibereReference();
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    RegDeleteTreeW(HKEY_CURRENT_USER, racine.c_str());
  }

  const std::wstring racine;
  ox::testing::FakeModuleManager gestionnaire;
  ox::testing::FakeProjectSettings projet;
  FenetreTest* fenetre = nullptr;
};

}  // namespace ox::test
