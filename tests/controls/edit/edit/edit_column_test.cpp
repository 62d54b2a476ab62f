// An edit field that edits a table's column, in a window of the test: the blanks that a program's selection end
// fills in.
#include <gtest/gtest.h>

#include <windows.h>

#include <limits>
#include <string>

#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/paint_fixture.h"
#include "controls/edit/edit/edit.h"

namespace ox::test {
namespace {

// A control that the edit takes for the table whose column it edits.
class TestTable : public TestControl {
 public:
  TestTable() : TestControl(kRed, false) {}
  int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Table); }
};

class EditColumn : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
    edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    edit->Hierarchie().pclFenetreMere = window;
    edit->Hierarchie().pclProprietaire = &table;
    auto& geometrie = edit->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 120;
    geometrie.nHauteur96 = geometrie.nHauteur = 24;
    CChaine reason;
    ASSERT_TRUE(edit->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  }
  void TearDown() override {
    if (edit) {
      edit->Hierarchie().pclProprietaire = nullptr;
      edit->Detruit();
      edit->nLibereReference();
    }
    PaintTest::TearDown();
  }
  int32_t TextLength() const { return GetWindowTextLengthW(edit->hGetHwnd()); }

  TestTable table;
  CChampSaisie* edit = nullptr;
};

// A selection end past the text fills the cell with blanks up to it, never beyond the longest text the edit takes.
TEST_F(EditColumn, ASelectionEndPastTheTextFillsBlanksUpToTheMaximumLength) {
  struct Case {
    int32_t maximum;  // 0: none
    int32_t end;
    int32_t blanks;
  };
  const Case cases[] = {
      {0, 6, 5},
      {8, std::numeric_limits<int32_t>::max(), 8},
      {0, std::numeric_limits<int32_t>::max(), 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "maximum " << c.maximum << ", end " << c.end);
    CValeur maximum(c.maximum), end(c.end);
    edit->SetProprieteParId(Property::MaximumLength, maximum);
    CValeur empty(L"");
    edit->SetProprieteParId(Property::Value, empty);
    edit->SetProprieteParId(Property::BlankFill, end);
    EXPECT_EQ(TextLength(), c.blanks);
  }
}

}  // namespace
}  // namespace ox::test
