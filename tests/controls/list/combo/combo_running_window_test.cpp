// A combo box on a running window whose execution context is the host's runtime: what reading its bound data does to
// a drop-down that takes its rows from a language variable of the stand-in host's VM and has none yet, and where a
// background colour given to the combo goes while its window runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/data_link.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "variables/language_variables.h"

// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "../../base/data/source_window.h"

namespace ox::test {
namespace {

namespace host = ox::host;

// A named link's mover that notes how many rows the combo's drop-down held when the bound data moved in.
class RowsAtRead : public ox::NamedLinkMover {
 public:
  RowsAtRead(CChampCombo& combo, int64_t* rows) : combo_(combo), rows_(rows) {}
  bool bFichierVersChamp(CChamp&, CXError*) override {
    *rows_ = combo_.pclGetListe()->nGetNbLignes();
    return true;
  }
  bool bChampVersFichier(CChamp&, CXError*) override { return true; }
  bool bFichierVersElement(CChamp&, void*, int32_t, CXError*) override { return true; }
  bool bElementVersFichier(CChamp&, void*, int32_t, CXError*) override { return true; }

 private:
  CChampCombo& combo_;
  int64_t* rows_;
};

class ComboOnARunningWindow : public EngineWindowTest {
 protected:
  // The first combo painted fills the system's caches (the theme's bitmaps, regions) for the whole run: one is
  // painted before the tests, whose handles are counted.
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    auto* window = new SourceWindow;
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
    auto* combo = static_cast<CChampCombo*>(object->pclGetChamp());
    combo->SetFenetreMere(window);
    combo->Geometrie().nLargeur96 = combo->Geometrie().nLargeur = 160;
    CChaine reason;
    if (combo->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) {
      PumpPending();
      UpdateWindow(combo->hGetHwnd());
    }
    CloseOnSourceWindow(combo, window);
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (HasFatalFailure()) return;
    host::LanguageVariable countries;
    countries.kind = host::VariableKind::kArray;
    countries.elements = {{L"France"}, {L"Japan"}, {L"Peru"}};
    host::SetVariable(L"gtabCountries", countries);
    window = new SourceWindow;
    window->runtime = host::Runtime();
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
    combo = static_cast<CChampCombo*>(object->pclGetChamp());
    combo->SetNom(L"COMBO_Country");
    combo->SetFenetreMere(window);
    combo->Geometrie().nLargeur96 = combo->Geometrie().nLargeur = 160;
    CChampListe* list = combo->pclGetListe();
    ASSERT_NE(list, nullptr);
    list->m_nModeContenu = kListRowsOfVariable;
    list->m_sSource.Affecte(L":gtabCountries");
    list->m_bRemplissageManuel = 1;
  }
  void TearDown() override {
    CloseOnSourceWindow(combo, window);
    host::ClearVariables();
    EngineWindowTest::TearDown();
  }

  SourceWindow* window = nullptr;
  CChampCombo* combo = nullptr;
};

// A combo with a named link whose drop-down has no rows yet reads its variable's rows before the bound data moves
// in; a drop-down that has rows keeps them, and a combo without a named link reads none.
TEST_F(ComboOnARunningWindow, ReadingTheBoundDataFirstGivesAnEmptyDropDownItsVariablesRows) {
  struct Case {
    bool named;
    const wchar_t* existing;  // a row the drop-down holds before, or null
    int64_t rows;
  };
  for (const Case& c : {Case{false, nullptr, 0}, Case{true, L"Chile", 1}, Case{true, nullptr, 3}}) {
    SCOPED_TRACE(::testing::Message() << "named " << c.named << " existing " << (c.existing ? "yes" : "no"));
    CChampListe* list = combo->pclGetListe();
    list->SupprimeTout();
    if (c.existing) list->AjouteLigne(c.existing);
    combo->Description().sLiaison.Affecte(c.named ? L"COUNTRY.NAME" : L"");
    int64_t rowsAtRead = -1;
    combo->SetObjetLiaison(std::make_unique<RowsAtRead>(*combo, &rowsAtRead));
    CXError error;
    EXPECT_TRUE(combo->bLitDonnee(&error, 0)) << (error.pszMessage.psz ? error.pszMessage.psz : L"");
    EXPECT_EQ(list->nGetNbLignes(), c.rows);
    if (c.named) EXPECT_EQ(rowsAtRead, c.rows);
  }
  const wchar_t* first = combo->pclGetListe()->pszGetTexteLigne(0);
  EXPECT_EQ(std::wstring(first ? first : L"(none)"), L"France");
}

// Without typing, the background goes to the drop-down and to the list style, and to the combo's own frame only when
// that frame is opaque, as the window runs; with typing, to the edit part, whose window shows it.
TEST_F(ComboOnARunningWindow, TheBackgroundReachesAnOpaqueFrameAndTheEditPartsWindow) {
  combo->SetSaisissable(false);
  CElementStyleCombo* style = combo->pclGetStyleCombo();
  ASSERT_NE(style, nullptr);
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque);
    style->cadre().bAvecFond = opaque ? 1 : 0;
    style->cadre().nCouleurFond = RGB(1, 1, 1);
    CValeur red(int32_t(RGB(200, 0, 0)));
    combo->SetProprieteParId(Property::BackgroundColour, red);
    uint32_t list = 0;
    combo->pclGetListe()->GetCouleurFondListe(list);
    EXPECT_EQ(list, RGB(200, 0, 0));
    EXPECT_EQ(style->liste().ligne.styleNormal.nGetCouleurFond(), RGB(200, 0, 0));
    EXPECT_EQ(style->cadre().nCouleurFond, opaque ? RGB(200, 0, 0) : RGB(1, 1, 1));
  }
  style->cadre().bAvecFond = 0;
  combo->SetSaisissable(true);
  CChaine reason;
  ASSERT_TRUE(combo->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  PumpPending();
  CChampSaisie* edit = combo->pclSaisieActive();
  ASSERT_TRUE(edit && edit->hGetHwnd());
  CValeur green(int32_t(RGB(0, 200, 0)));
  combo->SetProprieteParId(Property::BackgroundColour, green);
  EXPECT_EQ(edit->pclGetStyleSaisie()->cadreChamp.nCouleurFond, RGB(0, 200, 0));
}

}  // namespace
}  // namespace ox::test
