// An editable combo box on a window in the process whose drop-down reads its rows from a data file: remade by a
// change of its alignment, it shows the file's rows once, and its drop-down is marked as being re-created while the
// system makes the new windows.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

// The paint fixture names the test framework's namespace before the standard fixture adds one of its own.
#include "controls/base/paint_fixture.h"

#include "../../base/data/source_window.h"
#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/data_link.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "data/data_engine.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// The test window, with the data context that its controls read their sources through.
class WindowOnData : public TestWindow {
 public:
  explicit WindowOnData(CContexteQF* context) : context_(context) {}
  void* pclGetContexteDonnees() override { return static_cast<IContexteDonnees*>(context_); }

 private:
  CContexteQF* context_;
};

// What the drop-down's mark said when the system made the new drop-down window.
struct Seen {
  CChampListe* list = nullptr;
  int creations = 0;
  int marked = 0;
};
Seen gSeen;

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
    const LPCWSTR name = create->lpcs->lpszClass;
    if (!IS_INTRESOURCE(name) && _wcsicmp(name, L"ComboLBox") == 0) {
      ++gSeen.creations;
      gSeen.marked += gSeen.list->EtatAffichage().bRecreation ? 1 : 0;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class ComboRemade : public EngineWindowTest {
 protected:
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(data::CreateDataFile(L"TOWN", {{.name = L"NAME", .key = QfKey::kUnique}}));
    for (const wchar_t* name : {L"Bali", L"Bergen", L"Cork"}) ASSERT_TRUE(data::AddRecord(L"TOWN", {name}));
    context = data::NewContext();
    window = new WindowOnData(context);
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
    combo = static_cast<CChampCombo*>(object->pclGetChamp());
    ASSERT_TRUE(combo->bEstSaisissable());
    list = combo->pclGetListe();
    ASSERT_NE(list, nullptr);
    list->m_nModeContenu = kListRowsFromSource;
    list->m_sSource.Affecte(L"TOWN");
    list->m_sRubriqueAffichee.Affecte(L"NAME");
    list->m_sRubriqueParcours.Affecte(L"NAME");
    combo->SetFenetreMere(window);
    CChaine reason;
    ASSERT_TRUE(PlaceOnWindow(*combo, *window, RECT{10, 10, 170, 34}, reason)) << reason.pszOuVide();
    PumpPending();
  }
  void TearDown() override {
    if (combo) {
      combo->DetruitFenetre();
      combo->SetFenetreMere(nullptr);
      combo->nLibereReference();
    }
    window->DetruitFenetre();
    window->nLibereReference();
    if (context) context->nLibereReference();
    EngineWindowTest::TearDown();
  }
  // The drop-down's rows, all read from the source first.
  std::wstring Rows() {
    list->ChargeLignesJusqua(-1);
    std::wstring rows;
    for (int64_t row = 0; row < list->nGetNbLignes(); ++row) {
      const wchar_t* text = list->pszGetTexteLigne(row);
      rows += std::wstring(text ? text : L"(none)") + L" ";
    }
    return rows;
  }
  void Align(int32_t alignment) {
    CValeur value(alignment);
    combo->SetProprieteParId(Property::HorizontalAlignment, value);
  }

  CContexteQF* context = nullptr;
  WindowOnData* window = nullptr;
  CChampCombo* combo = nullptr;
  CChampListe* list = nullptr;
};

// The system keeps the bitmaps and regions of its first combo drawn and remade for the whole process.
class WarmUp : public ComboRemade {};
TEST_F(WarmUp, AFirstComboRemade) {
  Align(2);
  RedrawWindow(window->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpPending();
}

// The rows read from the file before are let go: the new drop-down reads the file as it now is, once, even when it
// is made again twice.
TEST_F(ComboRemade, AnAlignmentShowsTheSourcesRowsOnceAsTheyNowAre) {
  ASSERT_EQ(Rows(), L"Bali Bergen Cork ");
  ASSERT_TRUE(data::AddRecord(L"TOWN", {L"Derry"}));
  const HWND before = combo->hGetHwnd();
  Align(2);
  ASSERT_NE(combo->hGetHwnd(), nullptr);
  EXPECT_NE(combo->hGetHwnd(), before) << "the combo's window was made again";
  EXPECT_EQ(Rows(), L"Bali Bergen Cork Derry ");
  Align(1);
  EXPECT_EQ(Rows(), L"Bali Bergen Cork Derry ");
}

// The drop-down carries the mark while the combo's windows are made again, whichever property remakes them, and
// not after.
TEST_F(ComboRemade, TheDropDownIsMarkedWhileTheWindowsAreMadeAgain) {
  for (const Property property : {Property::HorizontalAlignment, Property::SavedWhenHidden}) {
    SCOPED_TRACE(::testing::Message() << "property " << int(property));
    gSeen = Seen{list};
    HHOOK hook = SetWindowsHookExW(WH_CBT, &WatchCreation, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    CValeur value(property == Property::HorizontalAlignment ? 2 : 1);
    combo->SetProprieteParId(property, value);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(gSeen.creations, 1);
    EXPECT_EQ(gSeen.marked, 1);
    EXPECT_FALSE(list->EtatAffichage().bRecreation);
  }
}

}  // namespace
}  // namespace ox::test
