// The requests that carry an address to an edit field's window, in a window of the test: the library's own are
// served, any other sender's are not.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/paint_fixture.h"
#include "controls/edit/edit/edit.h"

namespace ox::test {
namespace {

class EditRequests : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
    edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    edit->Hierarchie().pclFenetreMere = window;
    auto& geometrie = edit->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 120;
    geometrie.nHauteur96 = geometrie.nHauteur = 24;
    CChaine reason;
    ASSERT_TRUE(edit->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
  }
  void TearDown() override {
    if (edit) {
      edit->Detruit();
      edit->nLibereReference();
    }
    PaintTest::TearDown();
  }

  CChampSaisie* edit = nullptr;
};

// The view hands a text to the window's thread by its address; the same message from any other sender, with an
// address that may point anywhere, is no text.
TEST_F(EditRequests, ATextForTheWindowComesOnlyFromTheView) {
  constexpr UINT kViewText = 0x76C;
  SetWindowTextW(edit->hGetHwnd(), L"kept");
  EXPECT_EQ(SendMessageW(edit->hGetHwnd(), kViewText, reinterpret_cast<WPARAM>(L"intruder"), 0), 0);
  wchar_t text[32] = {};
  GetWindowTextW(edit->hGetHwnd(), text, 32);
  EXPECT_STREQ(text, L"kept");
}

}  // namespace
}  // namespace ox::test
