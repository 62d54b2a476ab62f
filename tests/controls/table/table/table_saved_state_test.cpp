// What a table puts back of its saved column layout when it is shown in an internal-window control: the anchoring
// references of its columns, kept when that control stands at another size than its design, on a table of the
// test in a window that keeps its settings in the registry.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/container/internal_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/objects/counted_reference.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/window_layouts.h"
#include "registry_settings_fixture.h"
#include "standard_fixture.h"

namespace ox::test {
namespace {

constexpr wchar_t kRacine[] = L"Software\\OmbrixTableStateTest";
constexpr int32_t kTypeEdit = 2;  // the cell control of an edit column
// The column width setter's option that keeps a width below the column's minimum, as the layout's restoring uses it.
constexpr uint32_t kLargeurSansMinimum = 0x10;

class TableSavedLayout : public RegistrySettingsTest {
 protected:
  TableSavedLayout() : RegistrySettingsTest(kRacine) {}
  void SetUp() override {
    RegistrySettingsTest::SetUp();
    if (IsSkipped()) return;
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kInternalWindowType, &objet), S_OK);
    interne = objet->pclGetChamp();
    interne->SetNom(L"Volet");
    interne->Hierarchie().pclFenetreMere = fenetre;
    // Designed 300 x 200 at 96 dpi, and shown so.
    ox::ControlGeometry& g = interne->Geometrie();
    g.nLargeur96 = 300;
    g.nHauteur96 = 200;
    g.nLargeur = interne->nDpiDepuis96(300);
    g.nHauteur = interne->nDpiDepuis96(200);
    ASSERT_EQ(pclCreeChampParType(kTableType, &objet), S_OK);
    table = objet->pclGetChamp()->pclGetChampTable();
    table->SetNom(L"Commandes");
    table->SetIdentifiant(0x00A1B2C3D4E5F634ull);
    for (const wchar_t* nom : {L"Code", L"Ville"}) {
      CColonne* colonne = table->AjouteNouvelleColonne(nom, kTypeEdit);
      ASSERT_NE(colonne, nullptr);
      colonne->m_nLargeur = colonne->m_nLargeurRefAncrage = colonne->m_nLargeurInitiale = 80;
      colonne->m_nLargeurMin = 0;
    }
    interne->pclGetConteneurEnfants()->AjouteChamp(table, ox::kOptionIndex);
    table->Hierarchie().pclFenetreMere = fenetre;
  }
  void TearDown() override {
    if (table) table->nLibereReference();
    if (interne) interne->nLibereReference();
    RegistrySettingsTest::TearDown();
  }
  CColonne& Colonne(int32_t c) { return *table->pclGetColonne(c); }

  CChamp* interne = nullptr;
  CChampTable* table = nullptr;
};

// Saved with the first column 120 wide and its anchoring reference 120, the layout comes back: the width always,
// the reference only while the internal window stands at its design size (its anchoring has moved the reference
// of a control shown at another size already).
TEST_F(TableSavedLayout, AnInternalWindowShownAtAnotherSizeKeepsTheColumnsAnchoringReferences) {
  struct Case {
    const char* name;
    int32_t largeur96, hauteur96;
    bool referenceLue;
  } cases[] = {
      {"at its design size", 300, 200, true},
      {"wider", 360, 200, false},
      {"taller", 300, 260, false},
  };
  const int32_t n120 = table->nDpiDepuis96(120);
  const int32_t n95 = table->nDpiDepuis96(95);
  ASSERT_NE(n95, n120);
  for (const Case& c : cases) {
    Colonne(0).SetLargeur(n120, 0);
    Colonne(0).m_nLargeurRefAncrage = n120;
    table->SauveEtat(0);
    // Then, at the next opening, the column stands as designed and its anchoring has given it another reference.
    const auto ouverture = [&] {
      Colonne(0).SetLargeur(table->nDpiDepuis96(80), 0);
      Colonne(0).m_nLargeurRefAncrage = n95;
    };
    // What the width setter alone makes of that reference.
    ouverture();
    Colonne(0).SetLargeur(n120, kLargeurSansMinimum);
    const int32_t nReferenceDuReglage = Colonne(0).m_nLargeurRefAncrage;
    ouverture();
    interne->Geometrie().nLargeur = interne->nDpiDepuis96(c.largeur96);
    interne->Geometrie().nHauteur = interne->nDpiDepuis96(c.hauteur96);
    table->RestaureEtat();
    EXPECT_EQ(Colonne(0).m_nLargeur, n120) << c.name;
    EXPECT_EQ(Colonne(0).m_nLargeurRefAncrage, c.referenceLue ? n120 : nReferenceDuReglage) << c.name;
    if (!c.referenceLue) EXPECT_NE(Colonne(0).m_nLargeurRefAncrage, n120) << c.name;
  }
}

// In an internal window that changes its layout with its size, the saved layout comes back only at the width the
// table was saved at; without such layouts, at any width.
TEST_F(TableSavedLayout, InAnInternalWindowWithLayoutsOfItsOwnTheColumnsComeBackOnlyAtTheSavedWidth) {
  const int32_t n120 = table->nDpiDepuis96(120);
  const int32_t n80 = table->nDpiDepuis96(80);
  const int32_t nLargeur = table->nDpiDepuis96(200);
  struct Case {
    bool layouts;
    int32_t largeur;
    bool restored;
  };
  for (const Case& c :
       {Case{false, nLargeur + 40, true}, Case{true, nLargeur, true}, Case{true, nLargeur + 40, false}}) {
    if (c.layouts && !interne->bAAgencementsPropres())
      for (int i = 0; i < 2; ++i)
        ox::Reference<CDispositionChamps>::Adopt(
            static_cast<CChampFenInterne*>(interne)->Agencements().pclNouvelAgencement());
    ASSERT_EQ(interne->bAAgencementsPropres(), c.layouts);
    table->Geometrie().nLargeur = nLargeur;
    Colonne(0).SetLargeur(n120, 0);
    table->SauveEtat(0);
    Colonne(0).SetLargeur(n80, 0);
    table->Geometrie().nLargeur = c.largeur;
    table->RestaureEtat();
    EXPECT_EQ(Colonne(0).m_nLargeur, c.restored ? n120 : n80) << c.layouts << " " << c.largeur;
  }
}

}  // namespace
}  // namespace ox::test
