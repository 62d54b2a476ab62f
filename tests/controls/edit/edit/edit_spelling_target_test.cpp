// The edit as the spell-check object sees it, on a real system edit window: its text (a plain edit's lines end as
// its window's do), the start of its selection, a range replaced, and where its characters lie.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../../base/dpi_fixture.h"
#include "controls/edit/edit/edit.h"

namespace ox::test {
namespace {

class EditSpellingTarget : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add(bool multiline, bool rich = false) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = multiline;
    edit.m_bRTF = rich;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, RECT{10, 10, 290, multiline ? 90 : 34}), false);
    return edit;
  }
  static std::wstring Text(CChampSaisie& edit) {
    CChaine text;
    edit.GetTexteFenetre(text, 0);
    return text.pszOuVide();
  }
};

TEST_P(EditSpellingTarget, ARangeIsReplacedExactlyInTheTextThatTheObjectReads) {
  CChampSaisie& edit = Add(true);
  CInterfaceCibleOrthographe& target = edit.m_cibleOrthographe;
  EXPECT_TRUE(target.bEstDisponible());
  edit.SetTexteFenetre(L"teh cat\r\nsat");
  CChaine text;
  EXPECT_EQ(std::wstring(target.pszGetTexte(text)), L"teh cat\r\nsat");
  edit.SetSelection(5, 5, false);
  EXPECT_EQ(target.nGetDebutSelection(), 5);
  target.RemplacePlage(0, 3, L"the");
  EXPECT_EQ(Text(edit), L"the cat\r\nsat");
  // A shorter and a longer word, at the end of a line and of the text.
  target.RemplacePlage(4, 7, L"dog");
  target.RemplacePlage(9, 12, L"stood");
  EXPECT_EQ(Text(edit), L"the dog\r\nstood");
  RECT client{}, expected{};
  target.GetRectangleClient(client);
  GetClientRect(edit.hGetHwnd(), &expected);
  EXPECT_TRUE(EqualRect(&client, &expected));
  EXPECT_GT(target.nGetHauteurLigne(0), 0);
  POINT second{};
  target.GetPositionCaractere(9, second);
  POINT first{};
  target.GetPositionCaractere(0, first);
  EXPECT_GT(second.y, first.y) << "the second line lies below the first";
}

// The rectangle that the check redraws is invalidated in the edit's window as given, and 4 pixels larger on each
// side in a rich edit, whose marks reach past their words.
TEST_P(EditSpellingTarget, TheRectangleRedrawnIsLargerInARichEdit) {
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    CChampSaisie& edit = Add(true, rich);
    const HWND hWnd = edit.hGetHwnd();
    ASSERT_NE(hWnd, nullptr);
    UpdateWindow(hWnd);
    ValidateRect(hWnd, nullptr);
    edit.m_cibleOrthographe.RedessineRectangle(RECT{20, 10, 60, 30});
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(hWnd, &update, FALSE));
    const int grow = rich ? 4 : 0;
    const RECT expected{20 - grow, 10 - grow, 60 + grow, 30 + grow};
    EXPECT_TRUE(EqualRect(&update, &expected))
        << update.left << "," << update.top << "," << update.right << "," << update.bottom;
  }
}

INSTANTIATE_TEST_SUITE_P(, EditSpellingTarget, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
