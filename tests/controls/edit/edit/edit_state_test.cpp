// An edit field's own access to its window on a real system edit window, at 96 and 144 dpi: its selection and
// caret from its own thread and from another, the system caret of an empty field, the record of its state while
// its window is made again, the colour that its mask gives a value, and the texts it puts on the clipboard.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "../../base/dpi_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_display_state.h"
#include "controls/base/property_reading.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class EditState : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add(RECT rect96, bool multiline, bool rich = false) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bRTF = rich;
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
  static std::wstring WindowText(CChampSaisie& edit) {
    CChaine text;
    edit.GetTexteFenetre(text, 0);
    return text.pszOuVide();
  }
  static int32_t FirstVisibleLine(CChampSaisie& edit) {
    return static_cast<int32_t>(SendMessageW(edit.hGetHwnd(), EM_GETFIRSTVISIBLELINE, 0, 0));
  }
};

// The system keeps the bitmaps and regions of its scroll bars once a first bar is drawn in the process, and its rich
// edit what the first one made.
using WarmUp = EditState;
TEST_P(WarmUp, TheFirstBarShownFillsTheSystemsCaches) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 110}, true);
  edit.SetTexteFenetre(L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  UpdateWindow(edit.hGetHwnd());
  // The first rich edit of the process loads its library, which keeps what it makes for good.
  CChaine plain;
  edit.bTexteBrutDeRTF(L"{\\rtf1 warm}", plain);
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
  // The character under the top left corner is the first of the first line shown.
  EXPECT_EQ(record.nCaractere, SendMessageW(edit.hGetHwnd(), EM_LINEINDEX, 40, 0));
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

// Whether a rich edit was sent a point that it could not read: a rich edit takes the point of EM_CHARFROMPOS through
// a pointer, where a plain edit takes it packed into the parameter.
WNDPROC gPreviousProc = nullptr;
bool gPackedPointSent = false;
LRESULT CALLBACK WatchCharFromPos(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == EM_CHARFROMPOS && lParam == MAKELPARAM(3, 3)) gPackedPointSent = true;
  return CallWindowProcW(gPreviousProc, hwnd, message, wParam, lParam);
}

TEST_P(EditState, TheStateRecordOfAMultiLineRichTextKeepsTheCharacterUnderItsCorner) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 110}, true, true);
  ASSERT_TRUE(edit.bEstRTF());
  std::wstring text;
  for (int line = 0; line < 80; ++line) text += L"line " + std::to_wstring(line) + L"\r\n";
  edit.SetTexteFenetre(text.c_str());
  SendMessageW(edit.hGetHwnd(), EM_LINESCROLL, 0, 40);
  const int32_t first = static_cast<int32_t>(SendMessageW(edit.hGetHwnd(), EM_GETFIRSTVISIBLELINE, 0, 0));
  ASSERT_GT(first, 0);
  const int32_t start = static_cast<int32_t>(SendMessageW(edit.hGetHwnd(), EM_LINEINDEX, first + 1, 0));
  edit.SelectionneSansDefilement(start, start + 4);

  gPackedPointSent = false;
  gPreviousProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit.hGetHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchCharFromPos)));
  EditStateRecord record;
  edit.SauveEtat(record);
  SetWindowLongPtrW(edit.hGetHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gPreviousProc));
  EXPECT_FALSE(gPackedPointSent);
  EXPECT_EQ(record.nCaractere, SendMessageW(edit.hGetHwnd(), EM_LINEINDEX, first, 0));
  EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
  edit.RestaureEtat(record);
  EXPECT_EQ(Selection(edit), std::make_pair(start, start + 4));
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

TEST_P(EditState, TheCaretOfAnEmptyFieldStandsByTheEdgeOfItsAlignment) {
  struct Case {
    int32_t alignment;
    bool multiline;
  };
  for (const Case c : {Case{kEditLeft, false}, Case{kEditRight, false}, Case{kEditCentre, false}, Case{kEditLeft, true},
                       Case{kEditRight, true}}) {
    SCOPED_TRACE(testing::Message() << c.alignment << (c.multiline ? " multi-line" : " single line"));
    CChampSaisie& edit = Add(RECT{10, 10, 250, c.multiline ? 90 : 34}, c.multiline);
    edit.m_eCadrage = c.alignment;
    SetFocus(edit.hGetHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
    edit.PlaceCurseur(0);
    RECT client{};
    GetClientRect(edit.hGetHwnd(), &client);
    const int32_t margin = c.multiline ? 1 : 0;
    const int32_t x = c.alignment == kEditRight    ? client.right - margin
                      : c.alignment == kEditCentre ? client.right / 2
                                                   : margin;
    POINT caret{-1, -1};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, x);
    EXPECT_EQ(caret.y, margin);
  }
}

TEST_P(EditState, AnEmptyTextGoesOnTheClipboardAsOneByteAndOneUnit) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  ASSERT_TRUE(OpenClipboard(edit.hGetHwnd()));
  EcritTextePressePapier(L"");
  EXPECT_EQ(ox::test::ClipboardBlockSize(CF_TEXT), 1u);
  EXPECT_EQ(ox::test::ClipboardBlockSize(CF_UNICODETEXT), 2u);
  CChaine read(L"left over");
  edit.LitTextePressePapier(read);
  EXPECT_TRUE(read.bVide());

  ASSERT_TRUE(OpenClipboard(edit.hGetHwnd()));
  EcritTextePressePapier(L"caf\u00e9 \u20ac");
  edit.LitTextePressePapier(read);
  EXPECT_EQ(std::wstring(read.pszOuVide()), L"caf\u00e9 \u20ac");
}

// A rich text that the edit takes as plain text (a completion from its file) reads as the text a rich edit shows of
// it, its formatting gone; the hidden editor that read it goes with the reading.
TEST_P(EditState, ARichTextReadsAsItsPlainText) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  const HWND parent = GetParent(edit.hGetHwnd());
  const auto children = [parent] {
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
  };
  const int before = children();
  CChaine plain;
  ASSERT_TRUE(
      edit.bTexteBrutDeRTF(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dear {\\b reader}, {\\i hello}}", plain));
  EXPECT_EQ(std::wstring(plain.pszOuVide()), L"Dear reader, hello");
  EXPECT_EQ(children(), before);
}

TEST_P(EditState, ReadByNumberTheValueGoesToAReceiverAndAnEmptyNumberIsNull) {
  CChampSaisie& text = Add(RECT{10, 10, 250, 34}, false);
  text.SetTexteFenetre(L"abc");
  CValeur read;
  CRecepteurValeur receiver(read);
  ASSERT_TRUE(bLitProprieteParNumero(text, static_cast<int32_t>(Property::Value), receiver, nullptr));
  CValeur holder;
  EXPECT_EQ(std::wstring(pszValeurEnChaine(read, holder)), L"abc");

  CChampSaisie& number = Add(RECT{10, 50, 250, 74}, false);
  number.SetTypeSaisie(kEditNumeric);
  number.m_bVideSiNull = true;
  number.SetTexteFenetre(L"");
  ASSERT_TRUE(bLitProprieteParNumero(number, static_cast<int32_t>(Property::Value), receiver, nullptr));
  EXPECT_EQ(read.nType() & (VAL_NULL | VAL_BLANC), VAL_NULL | VAL_BLANC);
}

// A numeric field with the focus shows its editing form; once it takes no input, formatted display shows the form
// it has without the focus.
TEST_P(EditState, FormattedDisplayShowsAFieldThatTakesNoInputInItsDisplayForm) {
  for (const bool formatted : {false, true}) {
    SCOPED_TRACE(formatted);
    CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
    edit.SetTypeSaisie(kEditNumeric);
    CValeur mask;
    mask.SetChaine(L"9 999 999");
    ASSERT_EQ(edit.AppliqueMasque(mask, nullptr, nullptr, 0), 1);
    SetFocus(edit.hGetHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
    CValeur value;
    value.SetEntier(1234);
    edit.SetValeur(value);
    ASSERT_EQ(WindowText(edit), L"1234");
    CChaine shown;
    edit.FormateValeur(value, shown, false);  // the regional settings' groups
    ASSERT_NE(std::wstring(shown.pszOuVide()), L"1234");
    edit.EtatAffichage().bAffichageFormate = formatted;
    edit.AppliqueEtat(kStateNoInput);
    EXPECT_EQ(WindowText(edit), formatted ? shown.pszOuVide() : L"1234");
    edit.AppliqueEtat(kStateActive);
  }
}

// An exit refused for a date that does not exist selects the whole text again, as the entry would; the second
// blocking flag keeps it as the refusal leaves it.
TEST_P(EditState, ARefusedExitSelectsTheWholeTextAgainUnlessTheSecondBlockingFlagIsRaised) {
  for (const bool blocked : {false, true}) {
    SCOPED_TRACE(blocked);
    CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
    edit.SetTypeSaisie(kEditDate);
    ASSERT_TRUE(edit.m_bSelectionneTout);
    edit.m_bSansSelectionApresRefus = blocked;
    SetFocus(edit.hGetHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
    edit.SetTexteFenetre(L"31/02/2024");
    edit.SetSelection(1, 1, false);
    EXPECT_FALSE(edit.bSortie());
    SendMessageW(edit.hGetHwnd(), EM_HIDEBALLOONTIP, 0, 0);
    const auto whole = std::make_pair(0, edit.nGetLongueurTexte());
    if (blocked)
      EXPECT_NE(Selection(edit), whole);
    else
      EXPECT_EQ(Selection(edit), whole);
  }
}

// Resetting the selection shows the text from its start with the selection kept; a field whose redraw the program
// switched off keeps it off, and with the focus and the select-on-entry flag selects its whole text.
TEST_P(EditState, ResettingTheSelectionOfAFieldWithoutRedrawSelectsItsWholeTextAndLeavesItsRedrawOff) {
  for (const bool suspended : {false, true}) {
    SCOPED_TRACE(suspended);
    CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
    edit.SetTexteFenetre(L"abcdefghij");
    edit.m_bSelectionneTout = true;
    SetFocus(edit.hGetHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
    edit.SetSelection(2, 5, false);
    if (suspended) SendMessageW(edit.hGetHwnd(), WM_SETREDRAW, FALSE, 0);
    edit.ReinitialiseSelection();
    EXPECT_EQ(Selection(edit), suspended ? std::make_pair(0, 10) : std::make_pair(2, 5));
    EXPECT_EQ((edit.EtatAffichage().nDrapeauxChamp & kControlFlagSuspended) != 0, suspended);
    SendMessageW(edit.hGetHwnd(), WM_SETREDRAW, TRUE, 0);
  }
}

// A key typed by the user marks the edit and its window modified; a value put by the program marks neither; the
// window's clearing of its controls' changes clears the edit's, and the next key marks it again.
TEST_P(EditState, AKeyTypedMarksTheEditAndItsWindowModifiedAndAProgramValueDoesNot) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  ASSERT_EQ(edit.pclGetChampFenetreMere(), window);
  edit.SetTexteFenetre(L"abc");
  EXPECT_FALSE(edit.bEstModifie());
  EXPECT_FALSE(window->bEstModifie());
  SetFocus(edit.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
  Keyboard keyboard;
  keyboard.Type(L"d");
  ASSERT_TRUE(PumpUntil([&] { return edit.bEstModifie(); }));
  EXPECT_TRUE(window->bEstModifie());

  static_cast<CChamp&>(edit).EffaceModification();
  EXPECT_FALSE(edit.bEstModifie());
  EXPECT_FALSE(edit.m_bModifie);
  keyboard.Type(L"e");
  ASSERT_TRUE(PumpUntil([&] { return edit.bEstModifie(); }));
  EXPECT_TRUE(edit.m_bModifie);
}

// The edit answers its background colour whenever it has one: its own, or the greyed colour while it takes no
// input; the colour it hands its view is the same.
TEST_P(EditState, TheColourAnswerGivesTheEditsBackgroundColour) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  struct Case {
    int32_t state;
    uint32_t expected;
  };
  for (const Case& c : {Case{kStateActive, kCouleurFondFenetre}, Case{kStateNoInput, kCouleur3DFace},
                        Case{kStateGreyed, kCouleur3DFace}}) {
    SCOPED_TRACE(c.state);
    edit.AppliqueEtat(c.state);
    uint32_t colour = 0xFBADC0DE, own = 0;
    ASSERT_TRUE(edit.bDonneCouleurFond(colour));
    edit.nGetCouleurFond(own);
    EXPECT_EQ(colour, own);
    EXPECT_EQ(colour, c.expected);
  }
  edit.AppliqueEtat(kStateActive);
}

// A value that the program writes with the may-stay-empty flag keeps it in a free text, whose changes clear it.
TEST_P(EditState, AWrittenValueThatMayStayEmptyKeepsItsFlagInAFreeText) {
  CChampSaisie& edit = Add(RECT{10, 10, 250, 34}, false);
  ASSERT_TRUE(edit.bEstTexteLibre());
  CValeur value;
  value.SetChaine(L"");
  value.AjouteDrapeaux(VAL_BLANC);
  edit.SetProprieteParId(Property::Value, value);
  EXPECT_NE(edit.m_clValeur.nType() & VAL_BLANC, 0);
  CValeur plain;
  plain.SetChaine(L"abc");
  edit.SetProprieteParId(Property::Value, plain);
  EXPECT_EQ(edit.m_clValeur.nType() & VAL_BLANC, 0);
}

INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96));
INSTANTIATE_TEST_SUITE_P(, EditState, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
