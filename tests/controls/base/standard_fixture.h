// What the tests of the ordinary-control layer share: the library bound to the stand-in virtual machine's
// conversions and comparisons, a window that answers its controls' questions, and an ordinary control whose
// value is a typed value.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/context/context_fakes.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_menu_host.h"

namespace ox::test {

// True when ox220vm.dll could be loaded and its entries bound; tests that convert or compare values skip
// otherwise.
bool BindHostValues();

// The virtual machine's runtime interface that a test window gives as its controls' execution context.
class RuntimeTest : public ox::testing::FakeRuntime {
 public:
  int32_t OXSTDCALL nGetModeChaine() override { return modeChaine; }
  // The application's code for an object's event: true when it has some.
  OXBOOL OXSTDCALL bEvenementObjet(uint32_t, uint32_t, int32_t nEvenement, int32_t) override {
    evenements.push_back(nEvenement);
    return codeEvenement ? codeEvenement(nEvenement) : 0;
  }
  int32_t modeChaine = 0;  // 1 or 2: the application runs with 8-bit strings
  std::function<bool(int32_t)> codeEvenement;
  std::vector<int32_t> evenements;
};

// A window's status bar that shows help texts, as its controls see it: the text of its messages pane.
class BarreEtatTest : public ox::WindowMenuHost {
 public:
  void AfficheMessage(const wchar_t* pszTexte, bool, int32_t) override { message = pszTexte ? pszTexte : L""; }
  bool bBarreAfficheAide() override { return true; }
  std::wstring message = L"(none)";

  void SetChampMenuContextuel(CChamp*) override {}
  CChamp* pclPrendChampMenuContextuel() override { return nullptr; }
  ox::MenuCommandOutcome ExecuteCommandeMenu(UINT) override { return ox::MenuCommandOutcome::kNoOption; }
  const wchar_t* pszNomMenuPopup(int32_t) override { return nullptr; }
  bool bAMenuPopup(const CChamp&, const wchar_t*) override { return false; }
  void AjouteNote(CChamp&) override {}
  bool bAfficheAideMenu(UINT, UINT, HMENU) override { return false; }
  void EffaceAideMenu() override {}
  int32_t nChercheCaractereMenu(HMENU, wchar_t) override { return -1; }
  const wchar_t* pszGetChampClicDroitDefaut() override { return L""; }
};

// The window that holds the controls of a test: its alias rules its save name, and it keeps what it was told.
class FenetreTest : public CChamp {
 public:
  static constexpr int32_t kType = ox::nIdType(ox::ControlType::Window);
  FenetreTest(const wchar_t* pszNom, const wchar_t* pszAlias) : m_alias(pszAlias ? pszAlias : L"") { SetNom(pszNom); }
  int32_t nGetType() const override { return kType; }
  int32_t nGetIdTexteType() const override { return 737; }
  void GetNomSauvegarde(CChaine& sNom) override;
  void* pclGetContexteExecution() override { return m_pContexte; }
  void MemoriseValeurListe(CChamp* pclChamp) override { champsNotes.push_back(pclChamp->pszGetNom()); }
  bool bMemorisationDesactivee() override { return memorisationDesactivee; }
  CEnsemble128* pclGetEnsembleBloquePropre() override { return &ensembleBloque; }
  ox::WindowMenuHost* pclGetMenusFenetre() override { return barreEtat; }

  std::wstring m_alias;
  RuntimeTest runtime;
  void* m_pContexte = &runtime;  // the execution context of the window's controls
  std::vector<std::wstring> champsNotes;
  bool memorisationDesactivee = false;
  CEnsemble128 ensembleBloque;
  BarreEtatTest* barreEtat = nullptr;  // the window's status bar, when it has one
};

// A window whose controls reach a data context of the stand-in host's engine.
class WindowWithData : public FenetreTest {
 public:
  explicit WindowWithData(CContexteQF* data) : FenetreTest(L"WIN", nullptr), m_data(data) {}
  void* pclGetContexteDonnees() override { return static_cast<IContexteDonnees*>(m_data); }

 private:
  CContexteQF* m_data;
};

// An ordinary control of a type given at construction whose value (property 1) is a typed value.
class ChampStandardTest : public CChampStandard {
 public:
  explicit ChampStandardTest(int32_t nType = 2) : m_nType(nType) {}
  int32_t nGetType() const override { return m_nType; }
  int32_t nGetIdTexteType() const override { return 738; }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::Value) {
      m_valeur.Affecte(valeur);
      ++ecrituresValeur;
      return;
    }
    CChampStandard::SetProprieteParId(nPropriete, valeur);
  }
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    if (nPropriete == Property::Value) {
      resultat.Affecte(m_valeur);
      return;
    }
    CChampStandard::GetProprieteParId(nPropriete, resultat);
  }
  // Places the control in the window.
  void Place(FenetreTest& fenetre) {
    Hierarchie().pclFenetreMere = &fenetre;
    SetNom(pszGetNom());
  }

  int32_t m_nType;
  CValeur m_valeur;
  int ecrituresValeur = 0;
};

// Releases a control at the end of a test.
struct Libere {
  void operator()(CChamp* pclChamp) const { pclChamp->nLibereReference(); }
};

}  // namespace ox::test
