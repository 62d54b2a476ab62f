// Real controls of the library bound to a language variable of the stand-in host's VM, on a running window whose
// execution context is the host's runtime: a list box, a table and a tree view show one row per element, an unknown
// variable is reported by name, and a control outside any execution context binds without reading anything.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/errors/error.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "variables/language_variables.h"

// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "source_window.h"

namespace ox::test {
namespace {

namespace host = ox::host;

constexpr uint32_t kMessageVariableMissing = 5842;
constexpr uint32_t kErrorVariableNotWalkable = 10415;

host::LanguageVariable Countries() {
  host::LanguageVariable variable;
  variable.kind = host::VariableKind::kArray;
  variable.elements = {{L"France", L"FR"}, {L"Japan", L"JP"}, {L"Peru", L"PE"}, {L"Kenya", L"KE"}};
  return variable;
}

std::wstring Text(const CValeur* value) {
  if (!value) return L"(none)";
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(*value, holder);
  return text ? text : L"";
}

class ControlsOnAVariable : public EngineWindowTest {
 protected:
  // The first list painted fills the system's caches (bitmaps of the theme, regions) for the whole run: one is
  // painted before the tests, whose handles are counted.
  static void SetUpTestSuite() {
    EngineWindowTest::SetUpTestSuite();
    for (const int32_t type : {kListType, kTreeTableType}) {
      auto* window = new SourceWindow;
      window->Open(POINT{40, 40});
      CObjet* object = nullptr;
      ASSERT_EQ(pclCreeChampParType(type, &object), S_OK);
      auto* list = static_cast<CChampListe*>(object->pclGetChamp());
      list->Hierarchie().pclFenetreMere = window;
      list->Geometrie().nLargeur96 = list->Geometrie().nLargeur = 200;
      list->Geometrie().nHauteur96 = list->Geometrie().nHauteur = 160;
      if (type == kTreeTableType) list->pclGetChampTable()->AjouteNouvelleColonne(L"COL_First", kColumnKindEdit);
      CChaine reason;
      if (list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) {
        list->AjouteLigne(L"first");
        UpdateWindow(list->hGetHwnd());
      }
      CloseOnSourceWindow(list, window);
    }
  }
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (HasFatalFailure()) return;
    window = new SourceWindow;
    window->runtime = host::Runtime();
    window->Open(POINT{40, 40});
  }
  void TearDown() override {
    CloseOnSourceWindow(control, window);
    host::ClearVariables();
    EXPECT_EQ(host::LiveVariableObjects(), 0);
    EngineWindowTest::TearDown();
  }
  // Makes the control of a type on the window, named, with its native window; `prepare` sets it up before.
  template <class T>
  T* Make(int32_t type, const wchar_t* name, const std::function<void(T&)>& prepare = {}) {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(type, &object), S_OK);
    if (!object) return nullptr;
    control = object->pclGetChamp();
    auto* made = dynamic_cast<T*>(control);
    EXPECT_NE(made, nullptr);
    if (!made) return nullptr;
    made->SetNom(name);
    made->Hierarchie().pclFenetreMere = window;
    auto& geometry = made->Geometrie();
    geometry.nLargeur96 = geometry.nLargeur = 200;
    geometry.nHauteur96 = geometry.nHauteur = 160;
    if (prepare) prepare(*made);
    CChaine reason;
    EXPECT_TRUE(made->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    PumpPending();
    return made;
  }
  // The control made on the window, bound to a variable's source and filled when the test refreshes it; `columns`
  // of edit cells for a table.
  template <class T>
  T* MakeOnVariable(int32_t type, const wchar_t* name, const wchar_t* source, int32_t mode = kListRowsFromSource,
                    std::vector<const wchar_t*> columns = {}) {
    return Make<T>(type, name, [&](T& made) {
      made.m_nModeContenu = mode;
      made.m_sSource.Affecte(source);
      made.m_bRemplissageManuel = 1;
      if constexpr (std::is_base_of_v<CChampTable, T>)
        for (const wchar_t* column : columns) made.AjouteNouvelleColonne(column, kColumnKindEdit);
    });
  }
  // Refreshes a list-like control from its source, as the window's code does; false and the error on failure.
  static bool Refresh(CChampListe& list, CXError& error) {
    return list.RafraichitDepuisSource(kRefreshCount | kRefreshNoFirstRow, 0, nullptr, &error);
  }
  static std::vector<std::wstring> Rows(CChampListe& list) {
    std::vector<std::wstring> rows;
    for (int64_t r = 0; r < list.nGetNbLignes(); ++r) {
      const wchar_t* text = list.pszGetTexteLigne(r);
      rows.push_back(text ? text : L"(none)");
    }
    return rows;
  }

  SourceWindow* window = nullptr;
  CChamp* control = nullptr;
};

const std::vector<std::wstring> kCountryNames{L"France", L"Japan", L"Peru", L"Kenya"};

// A list box in memory or reading its variable shows each element's first member, and refreshed again after the
// variable changed, the new elements in place of the old.
TEST_F(ControlsOnAVariable, AListBoxShowsTheElementsOfItsVariable) {
  for (const int32_t mode : {kListRowsFromSource, kListRowsOfVariable}) {
    SCOPED_TRACE(mode);
    host::SetVariable(L"gtabCountries", Countries());
    auto* list = MakeOnVariable<CChampListe>(kListType, L"LSB_Countries", L":gtabCountries", mode);
    ASSERT_NE(list, nullptr);
    CXError error;
    ASSERT_TRUE(Refresh(*list, error)) << (error.pszMessage ? error.pszMessage : L"");
    EXPECT_TRUE(list->m_clLiaison.bEstLiee());
    EXPECT_EQ(Rows(*list), kCountryNames);

    host::ShrinkVariable(L"gtabCountries", 2);
    ASSERT_TRUE(Refresh(*list, error));
    EXPECT_EQ(Rows(*list), (std::vector<std::wstring>{L"France", L"Japan"}));
    CloseOnSourceWindow(std::exchange(control, nullptr), nullptr);
    host::ClearVariables();
  }
}

// A variable that the runtime does not know fails with the runtime's error under the control's message, and one that
// cannot be walked with its own error; both name the variable and the control. An unknown variable loses no row
// shown; the rows of a variable found give way to its own, none here.
TEST_F(ControlsOnAVariable, AVariableThatCannotBeReadIsReportedWithItsNameAndTheControls) {
  host::SetVariable(L"gtabCountries", Countries());
  host::LanguageVariable plain;
  plain.kind = host::VariableKind::kPlainValue;
  plain.elements = {{L"alone"}};
  host::SetVariable(L"gPlain", plain);
  auto* list = MakeOnVariable<CChampListe>(kListType, L"LSB_Countries", L":gtabCountries");
  ASSERT_NE(list, nullptr);
  CXError error;
  ASSERT_TRUE(Refresh(*list, error));
  const struct {
    const wchar_t* source;
    const wchar_t* name;
    uint32_t text;   // the control's message, 0 for none
    uint32_t error;  // the error's number, 0 for the runtime's own
    size_t rows;
  } cases[] = {{L":gtabMissing", L"gtabMissing", kMessageVariableMissing, 0, kCountryNames.size()},
               {L":gPlain", L"gPlain", 0, kErrorVariableNotWalkable, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::wstring(c.name));
    list->m_sSource.Affecte(c.source);
    CXError refused;
    EXPECT_FALSE(Refresh(*list, refused));
    EXPECT_EQ(refused.nNiveau, kErrorLevelFailure);
    if (c.text) {
      ASSERT_GT(refused.tabIdTextes.nNombre(), 0);
      EXPECT_EQ(refused.tabIdTextes[0], c.text);
    }
    if (c.error) EXPECT_EQ(refused.nIdentifiant, c.error);
    const std::wstring message = refused.pszMessage ? refused.pszMessage : L"";
    EXPECT_NE(message.find(c.name), std::wstring::npos) << message;
    EXPECT_NE(message.find(L"LSB_Countries"), std::wstring::npos) << message;
    EXPECT_FALSE(list->m_clLiaison.bEstLiee());
    EXPECT_EQ(Rows(*list).size(), c.rows);
  }
}

// Outside an execution context a control has no variable to read: the binding answers as bound and reads nothing.
TEST_F(ControlsOnAVariable, AListOutsideAnExecutionContextBindsAndReadsNothing) {
  host::SetVariable(L"gtabCountries", Countries());
  window->runtime = nullptr;
  auto* list = MakeOnVariable<CChampListe>(kListType, L"LSB_Countries", L":gtabCountries");
  ASSERT_NE(list, nullptr);
  CXError error;
  EXPECT_TRUE(Refresh(*list, error));
  EXPECT_EQ(error.nNiveau, kErrorLevelNone);
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

// A table's columns take the members of each element in turn.
TEST_F(ControlsOnAVariable, ATableShowsAnElementPerRowAndAMemberPerColumn) {
  host::SetVariable(L"gtabCountries", Countries());
  auto* table = MakeOnVariable<CChampTable>(kTableType, L"TABLE_Countries", L":gtabCountries", kListRowsFromSource,
                                            {L"COL_Name", L"COL_Code"});
  ASSERT_NE(table, nullptr);
  CXError error;
  ASSERT_TRUE(Refresh(*table, error)) << (error.pszMessage ? error.pszMessage : L"");
  ASSERT_EQ(table->nGetNbLignesTotal(), 4);
  for (int64_t row = 0; row < 4; ++row) {
    EXPECT_EQ(Text(table->pclGetValeurCellule(0, row, 0)), kCountryNames[row]) << row;
    EXPECT_EQ(Text(table->pclGetValeurCellule(1, row, 0)), Countries().elements[row][1]) << row;
  }
}

// A tree view shows one item per element, captioned with its first member.
TEST_F(ControlsOnAVariable, ATreeViewShowsAnItemPerElement) {
  host::SetVariable(L"gtabCountries", Countries());
  auto* tree = MakeOnVariable<CChampArbre>(kTreeViewType, L"TREE_Countries", L":gtabCountries");
  ASSERT_NE(tree, nullptr);
  CXError error;
  ASSERT_TRUE(Refresh(*tree, error)) << (error.pszMessage ? error.pszMessage : L"");
  std::vector<std::wstring> captions;
  for (int64_t r = 0; r < tree->nGetNbLignes(); ++r) captions.push_back(tree->sGetCheminLigne(r, false));
  EXPECT_EQ(captions, kCountryNames);
}

// A tree table of two levels on an array of parents whose elements hold an array of children: a row per parent, the
// levels walked once and whole (a row keeps no element to read its children from later), each parent's children under
// it.
TEST_F(ControlsOnAVariable, ATreeTableShowsAParentPerElementAndItsMemberArrayUnderIt) {
  host::LanguageVariable parents;
  parents.memberNames = {L"NAME", L"KIDS"};
  parents.elements = {{L"A", L""}, {L"B", L""}, {L"C", L""}};
  host::SetVariable(L"PARENTS", parents);
  host::LanguageVariable kids;
  kids.memberNames = {L"NAME"};
  kids.elements = {{L"A1"}, {L"A2"}};
  host::SetVariable(L"PARENTS[1].KIDS", kids);
  auto* tree = MakeOnVariable<CChampTableHierarchique>(
      kTreeTableType, L"TREE_Parents", L":PARENTS;;:NAME\t:PARENTS.KIDS;;:NAME", kListRowsFromSource, {L"COL_Name"});
  ASSERT_NE(tree, nullptr);
  CXError error;
  ASSERT_TRUE(Refresh(*tree, error)) << (error.pszMessage ? error.pszMessage : L"");
  std::vector<std::wstring> rows;
  for (int64_t r = 0; r < tree->nGetNbLignes(); ++r)
    rows.push_back(Text(tree->pclGetValeurCellule(0, r, 0)) + L"/" + std::to_wstring(tree->nGetNiveau(r)));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"A/0", L"A1/1", L"A2/1", L"B/0", L"C/0"}));
}

}  // namespace
}  // namespace ox::test
