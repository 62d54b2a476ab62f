// A list box bound to the stand-in host's data engine, its rows read on demand through its binding, on a window of
// its own: the refresh, what it hands the source for its length, its errors and its row-count caption.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "../../base/standard_fixture.h"
#include "controls/list/list/list.h"
#include "data/data_engine.h"
#include "draw/elements/list_element.h"
#include "support/pump.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// The test window with the engine's context as its data context; it keeps the notifications its controls send.
class BoundWindow : public TestWindow {
 public:
  void* pclGetContexteDonnees() override { return context; }
  // A running window, not one shown by the window editor.
  bool bEtatFenetre() override { return false; }
  bool bAccepteNotification(CChamp* /*pclChamp*/, int32_t nCode) override {
    codes.push_back(nCode);
    return false;
  }
  CContexteQF* context = nullptr;
  std::vector<int32_t> codes;
};

class BoundList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(CFenetreWin::bInitFenetresWin(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { CFenetreWin::TermineFenetresWin(); }
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 500, 7));
    window = new BoundWindow;
    window->context = data::NewContext();
    window->runtime = &runtime;
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    list->m_nModeContenu = kListRowsBound;
    list->m_sSource.Affecte(L"ORDERS");
    list->m_sRubriqueAffichee.Affecte(L"ID");
    list->m_sRubriqueParcours.Affecte(L"ID");
    list->m_bRemplissageManuel = 1;  // the test refreshes it itself
    auto& geometry = list->Geometrie();
    geometry.nLargeur96 = geometry.nLargeur = 140;
    geometry.nHauteur96 = geometry.nHauteur = 180;
    CChaine reason;
    ASSERT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    PumpPending();
    list->m_clLiaison.SetNoms(L"ORDERS", L"ID");
    window->codes.clear();
  }
  void TearDown() override {
    data::ClearFailures();
    if (list) {
      list->Detruit();
      list->nLibereReference();
    }
    if (window) {
      window->Detruit();
      CContexteQF* context = window->context;
      window->nLibereReference();
      if (context) context->nLibereReference();
    }
    data::ResetDatabase();
  }
  int Count(int32_t code) const {
    int n = 0;
    for (int32_t c : window->codes) n += c == code;
    return n;
  }
  std::wstring Row(int64_t row) {
    const wchar_t* text = list->pszGetTexteLigne(row);
    return text ? text : L"(none)";
  }
  RuntimeTest runtime;
  BoundWindow* window = nullptr;
  CChampListe* list = nullptr;
};

// The first list painted fills the system's caches (bitmaps of the theme, a region) for the whole run.
using WarmUp = BoundList;
TEST_F(WarmUp, TheFirstBoundListFillsTheSystemsCaches) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  UpdateWindow(list->hGetHwnd());
}

TEST_F(BoundList, ARefreshReadsTheRowsThroughTheBindingSelectsTheFirstAndSaysSoOnce) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  EXPECT_EQ(list->nGetNbLignes(), 500);
  EXPECT_EQ(Row(0), L"1");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 0);
  EXPECT_EQ(Count(0x23), 1);

  // With the first-row switch off nothing is selected and no selection is announced.
  window->codes.clear();
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount | kRefreshNoFirstRow));
  EXPECT_EQ(list->nGetLigneSelectionnee(0), -1);
  EXPECT_EQ(Count(0x21), 0);
  EXPECT_EQ(Count(0x23), 1);
}

TEST_F(BoundList, ResetOverASourceThatFailsReportsTheErrorAndDoesNotAnnounceNewRows) {
  // A source that reads: the reset hook, then the change of rows once.
  list->RafraichitSelonMode(L"Reset");
  EXPECT_EQ(Count(14), 1);
  EXPECT_EQ(Count(0x23), 1);
  EXPECT_EQ(list->nGetNbLignes(), 500);

  window->codes.clear();
  data::FailCall(L"bDeclareSource");
  EXPECT_FALSE(list->RafraichitDepuisSource(kRefreshCount));
  data::ClearFailures();
  data::FailCall(L"bDeclareSource");
  list->RafraichitSelonMode(L"Reset");
  EXPECT_EQ(Count(14), 1);
  EXPECT_EQ(Count(0x23), 0);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), -1);

  // An unknown keyword is refused with its text.
  uint32_t error = 0;
  try {
    list->RafraichitSelonMode(L"p");
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_EQ(error, 10049u);
}

TEST_F(BoundList, PositionReadsTheRowsAgainWhenTheShownRecordsAreGone) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->SelectionneLigne(2);
  for (int64_t record = 1; record <= 40; ++record) ASSERT_TRUE(data::DeleteRecord(L"ORDERS", record));
  window->codes.clear();
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(list->nGetNbLignes(), 460);
  EXPECT_EQ(Row(0), L"41");
  EXPECT_FALSE(list->m_bRafraichissementEnCours);
}

TEST_F(BoundList, TheRowCountCaptionShowsTheCountAndGoesBackToItsOwnText) {
  list->m_sLibelleBase.Affecte(L"Orders");
  list->pclGetStyleListe()->cadre().bLibelleVisible = 1;
  list->RafraichitDepuisSource(kRefreshCount);
  list->MetAJourLibelleCompte(true, true);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders (500)");
  list->MetAJourLibelleCompte(false, false);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders");

  // A list without a caption, or shown by the window editor, keeps its caption as it is.
  list->pclGetStyleListe()->cadre().bLibelleVisible = 0;
  list->MetAJourLibelleCompte(true, false);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders");
}

}  // namespace
}  // namespace ox::test
