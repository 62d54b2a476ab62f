// An edit field's own access to its window on a real system edit window, at 96 and 144 dpi: its selection and
// caret from its own thread and from another, the record of its state while its window is made again, and the
// colour that its mask gives a value.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "../../base/dpi_fixture.h"
#include "bridge/values/value.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class EditState : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add(RECT rect96, bool multiline) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = multiline;
    if (multiline) edit.m_eAscenseurV = kScrollBarAlways;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, rect96), false);
    return edit;
  }
  static std::pair<int32_t, int32_t> Selection(CChampSaisie& edit) {
    int32_t start = -1, end = -1;
    edit.GetSelection(start, end);
    return {start, end};
  }
  static int32_t FirstVisibleLine(CChampSaisie& edit) {
    return static_cast<int32_t>(SendMessageW(edit.hGetHwnd(), EM_GETFIRSTVISIBLELINE, 0, 0));
  }
};

// The system keeps the bitmaps and regions of its scroll bars once a first bar is drawn in the process.
using WarmUp = EditState;
TEST_P(WarmUp, TheFirstBarShownFillsTheSystemsCaches) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 110}, true);
  edit.SetTexteFenetre(L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  UpdateWindow(edit.hGetHwnd());
}

TEST_P(EditState, TheCaretIsTheSelectionStartFromEveryThread) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  edit.SetTexteFenetre(L"abcdefghij");
  edit.SetSelection(0, -1, true);
  EXPECT_EQ(Selection(edit), std::make_pair(0, 10));
  edit.SetSelection(2, 6, false);
  EXPECT_EQ(edit.nGetPositionCurseur(), 2);
  EXPECT_EQ(edit.nGetLongueurTexte(), 10);

  // From a worker thread the window's thread places the caret, on the same character as its own call would.
  bool done = false;
  std::thread worker([&] {
    edit.SetPositionCurseur(5);
    done = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  worker.join();
  EXPECT_EQ(Selection(edit), std::make_pair(5, 5));
  edit.SetPositionCurseur(3);
  EXPECT_EQ(Selection(edit), std::make_pair(3, 3));
}

TEST_P(EditState, TheStateRecordPutsBackTheSelectionAndTheFirstVisibleLine) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 110}, true);
  std::wstring text;
  for (int line = 0; line < 80; ++line) text += L"line " + std::to_wstring(line) + L"\r\n";
  edit.SetTexteFenetre(text.c_str());
  SendMessageW(edit.hGetHwnd(), EM_LINESCROLL, 0, 40);
  ASSERT_EQ(FirstVisibleLine(edit), 40);
  const int32_t start = static_cast<int32_t>(SendMessageW(edit.hGetHwnd(), EM_LINEINDEX, 41, 0));
  edit.SelectionneSansDefilement(start, start + 4);

  EditStateRecord record;
  edit.SauveEtat(record);
  ASSERT_NE(record.pclValeur, nullptr);
  EXPECT_EQ(record.nPremiereLigne, 40);
  EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
  // The window made again starts from its top.
  edit.SetTexteFenetre(L"");
  SendMessageW(edit.hGetHwnd(), EM_LINESCROLL, 0, -100);

  edit.RestaureEtat(record);
  EXPECT_EQ(record.pclValeur, nullptr);
  CChaine back;
  edit.GetTexteFenetre(back, 0);
  EXPECT_EQ(std::wstring(back.pszOuVide()), text);
  EXPECT_EQ(Selection(edit), std::make_pair(start, start + 4));
  EXPECT_EQ(FirstVisibleLine(edit), 40);
}

TEST_P(EditState, AValueTakesTheColourOfItsNumericMaskSection) {
  CChampSaisie& text = Add(RECT{10, 10, 250, 34}, false);
  CValeur value;
  value.SetEntier(-5);
  EXPECT_EQ(text.nGetCouleurValeur(value), kCouleurNonFixee);

  CChampSaisie& number = Add(RECT{10, 50, 250, 74}, false);
  number.SetTypeSaisie(kEditNumeric);
  CValeur mask;
  mask.SetChaine(L"999;[Rouge](999);0;[#102030]-");
  number.AppliqueMasque(mask, nullptr, nullptr, 0);
  EXPECT_EQ(number.nGetCouleurValeur(value), 0x0000FFu);
  value.SetEntier(5);
  EXPECT_EQ(number.nGetCouleurValeur(value), kCouleurNonFixee);
  // A value marked blank takes the colour of the empty value's section.
  value.AjouteDrapeaux(VAL_BLANC);
  EXPECT_EQ(number.nGetCouleurValeur(value), 0x302010u);
}

INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96));
INSTANTIATE_TEST_SUITE_P(, EditState, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
