// An edit field destroyed while its window is open, holds the focus and has just been typed into, as a program's
// end or the close of its window does it: its window goes with it and nothing reaches the destroyed field.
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

class EditTeardown : public PaintTest {
 protected:
  CChampSaisie* Make(bool multiline) {
    CObjet* pclObjet = nullptr;
    if (pclCreeChampParType(kEditType, &pclObjet) != S_OK) return nullptr;
    auto* edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
    edit->Hierarchie().pclFenetreMere = window;
    auto& geometrie = edit->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 200;
    geometrie.nHauteur96 = geometrie.nHauteur = multiline ? 80 : 24;
    edit->m_bMultiligne = multiline;
    CChaine reason;
    if (!edit->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) {
      ADD_FAILURE() << reason.pszOuVide();
      edit->nLibereReference();
      return nullptr;
    }
    return edit;
  }
  // Letters, a line break and a Backspace, as the system delivers typed keys.
  static void Type(HWND hWnd) {
    const WPARAM keys[][2] = {{'A', L'a'}, {VK_RETURN, L'\r'}, {'B', L'b'}, {VK_BACK, L'\b'}, {VK_SPACE, L' '}};
    for (const auto& key : keys) {
      SendMessageW(hWnd, WM_KEYDOWN, key[0], 1);
      SendMessageW(hWnd, WM_CHAR, key[1], 1);
      SendMessageW(hWnd, WM_KEYUP, key[0], 0xC0000001);
    }
  }
};

TEST_F(EditTeardown, AFocusedEditTypedIntoGoesWithItsWindow) {
  for (const bool multiline : {true, false}) {
    SCOPED_TRACE(multiline ? "multi-line" : "single line");
    CChampSaisie* edit = Make(multiline);
    ASSERT_NE(edit, nullptr);
    const HWND hWnd = edit->hGetHwnd();
    SetWindowTextW(hWnd, L"saisie saisie saisie");
    SetFocus(hWnd);
    SendMessageW(hWnd, EM_SETSEL, 7, 7);
    Type(hWnd);
    edit->Detruit();
    edit->nLibereReference();
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_NE(GetFocus(), hWnd);
    // The window that held it goes on taking messages.
    EXPECT_TRUE(IsWindow(window->hGetHwnd()));
    UpdateWindow(window->hGetHwnd());
  }
}

// The same field let go by its last reference alone, its window still open and focused.
TEST_F(EditTeardown, AFocusedEditLetGoByItsLastReferenceTakesItsWindowAlong) {
  CChampSaisie* edit = Make(true);
  ASSERT_NE(edit, nullptr);
  const HWND hWnd = edit->hGetHwnd();
  SetFocus(hWnd);
  Type(hWnd);
  edit->nLibereReference();
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_NE(GetFocus(), hWnd);
}

}  // namespace
}  // namespace ox::test
