// The mask that an edit field builds from its mask value as its system window is made, on a window of the test: only
// once the window that holds the edit is loaded, and not while the edit stands in no window of the library.
#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/edit/edit/edit.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace ox::test {
namespace {

class EditWindowMask : public PaintTest {};

TEST_F(EditWindowMask, TheMaskIsBuiltOnlyInAWindowThatIsLoaded) {
  struct Case {
    const char* what;
    bool inWindow;
    bool loaded;
    bool built;
  };
  for (const Case& c : {Case{"no window", false, false, false}, Case{"a window being loaded", true, false, false},
                        Case{"a loaded window", true, true, true}}) {
    SCOPED_TRACE(c.what);
    CFenetre* holder = c.inWindow ? new CFenetre(true) : nullptr;
    if (holder) holder->Ouverture().bDescriptionChargee = c.loaded ? 1 : 0;
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
    auto* edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    edit->m_clMasqueSaisie.SetChaine(L"QQ");
    ASSERT_EQ(edit->m_pclMasque, nullptr);
    edit->Hierarchie().pclFenetreMere = holder;
    auto& geometrie = edit->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 120;
    geometrie.nHauteur96 = geometrie.nHauteur = 24;
    CChaine reason;
    ASSERT_TRUE(edit->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    EXPECT_EQ(edit->m_pclMasque != nullptr, c.built);
    edit->Detruit();
    edit->Hierarchie().pclFenetreMere = nullptr;
    edit->nLibereReference();
    if (holder) holder->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
