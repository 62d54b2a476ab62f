// The plain edit's view on a real system edit window of a test window, at 96 and 144 dpi: its text, caret,
// selection and line operations, its limit, its overflow measure and its editing commands, each carried out on the
// window through the window's own procedure.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "../../base/dpi_fixture.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_transparency.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/images/theme_loader.h"
#include "support/compatible_bitmap.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class EditView : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }
  // An edit of the window at a rectangle given at 96 dpi, several lines or one, shown.
  CVueChampSaisie_Win32& Add(RECT rect96, bool multiline, int32_t alignment = kEditLeft) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = multiline;
    edit.m_eCadrage = alignment;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, rect96), false);
    auto* view = dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
    EXPECT_NE(view, nullptr);
    return *view;
  }
  static std::wstring Text(CInterfaceVueSaisie& view) {
    CChaine text;
    view.GetTexte(text);
    return text.pszOuVide();
  }
};

TEST_P(EditView, LinesCountFromOneAndTheCaretGoesToTheirStart) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 110}, true);
  view.SetTexte(L"one\r\ntwo\r\nthree", -1);
  EXPECT_EQ(Text(view), L"one\r\ntwo\r\nthree");
  EXPECT_EQ(view.nGetLongueurTexte(), 15);
  EXPECT_EQ(view.nGetNombreLignes(), 3);
  EXPECT_EQ(view.nGetDebutLigne(2), 10);
  EXPECT_EQ(view.nGetLigneDepuisCaractere(11), 2);

  view.AllerALigne(2);
  EXPECT_EQ(view.nGetPositionCurseur(), 5);
  // Line 0 is no line: the caret stays.
  view.AllerALigne(0);
  EXPECT_EQ(view.nGetPositionCurseur(), 5);
  view.AllerALigne(1);
  EXPECT_EQ(view.nGetPositionCurseur(), 0);
  EXPECT_FALSE(view.bCurseurSurDerniereLigne());
  view.SetPositionCurseur(12);
  EXPECT_TRUE(view.bCurseurSurDerniereLigne());

  view.SetSelection(4, 8, false);
  int32_t start = -1, end = -1;
  view.GetSelection(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 8);
  EXPECT_EQ(view.nGetPositionCurseur(), 4);

  // A character's position leads back to it.
  POINT point{-1, -1};
  view.GetPositionDepuisCaractere(6, point);
  EXPECT_GT(point.y, 0);
  EXPECT_EQ(view.nGetCaractereDepuisPosition(point.x + 1, point.y + 1), 6);
  EXPECT_FALSE(view.bImpressionEnCours());
}

TEST_P(EditView, ASingleLineWindowGoesToNoLine) {
  // A right-aligned single line runs in a window without ES_MULTILINE.
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false, kEditRight);
  ASSERT_FALSE(GetWindowLongW(view.pclGetSaisie()->hGetHwnd(), GWL_STYLE) & ES_MULTILINE);
  EXPECT_TRUE(view.bMonoLigne());
  view.SetTexte(L"abcdef", -1);
  view.SetPositionCurseur(3);
  view.AllerALigne(1);
  EXPECT_EQ(view.nGetPositionCurseur(), 3);
}

TEST_P(EditView, TheLimitHoldsAndZeroRemovesIt) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  const HWND hWnd = view.pclGetSaisie()->hGetHwnd();
  view.SetLimiteTexte(3);
  EXPECT_EQ(SendMessageW(hWnd, EM_GETLIMITTEXT, 0, 0), 3);
  SendMessageW(hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"abcdef"));
  EXPECT_EQ(Text(view), L"abc");
  view.SetLimiteTexte(0);
  // The system's largest limit, which a 32-bit result shows as -1: read it unsigned.
  EXPECT_GT(static_cast<DWORD>(SendMessageW(hWnd, EM_GETLIMITTEXT, 0, 0)), 0x7FFEu);
}

TEST_P(EditView, OnlyEraseReportsTheSelectionDeletedAndUndoBringsItBack) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  view.SetTexte(L"hello world", -1);
  view.SetSelection(5, 11, false);
  bool deleted = false;
  view.Efface(deleted);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(Text(view), L"hello");
  EXPECT_TRUE(view.bPeutAnnuler());
  view.Annuler();
  EXPECT_EQ(Text(view), L"hello world");

  // The clipboard's commands leave the deletion to the window.
  view.SetSelection(0, 5, false);
  deleted = true;
  view.Couper(deleted);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(Text(view), L" world");
  view.SetPositionCurseur(6);
  deleted = true;
  view.Coller(deleted);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(Text(view), L" worldhello");
}

TEST_P(EditView, TheControlsNoInputStateMakesTheWindowReadOnly) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  const HWND hWnd = view.pclGetSaisie()->hGetHwnd();
  EXPECT_FALSE(GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY);
  view.pclGetSaisie()->EtatAffichage().nEtat = ox::kStateNoInput;
  view.AppliqueLectureSeule();
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY);
  view.pclGetSaisie()->EtatAffichage().nEtat = ox::kStateActive;
  view.AppliqueLectureSeule();
  EXPECT_FALSE(GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY);
}

TEST_P(EditView, ATextFromAnotherThreadIsSetByTheWindowsThread) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  bool done = false;
  std::thread worker([&] {
    view.SetTexte(L"from a worker", -1);
    done = true;
  });
  EXPECT_TRUE(PumpUntil([&] { return done; }));
  worker.join();
  EXPECT_EQ(Text(view), L"from a worker");
  // An empty text into an empty window changes nothing.
  view.SetTexte(L"", -1);
  view.SetTexte(L"", -1);
  EXPECT_EQ(view.nGetLongueurTexte(), 0);
}

TEST_P(EditView, ATextOverflowsByWhatPassesTheWidthAndTheLineHeightIsKept) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 110, 34}, false);
  int32_t excess = -1;
  EXPECT_FALSE(view.bGetDepassement(L"ab", 500, excess));
  EXPECT_EQ(excess, 0);
  EXPECT_FALSE(view.bGetDepassement(L"", 1, excess));
  const std::wstring wide(200, L'W');
  ASSERT_TRUE(view.bGetDepassement(wide.c_str(), 100, excess));
  EXPECT_GT(excess, 100);
  int32_t wider = 0;
  ASSERT_TRUE(view.bGetDepassement(wide.c_str(), 50, wider));
  EXPECT_EQ(wider, excess + 50);

  const int32_t height = view.nGetHauteurLigne();
  EXPECT_GT(height, MulDiv(8, GetParam(), 96));
  EXPECT_EQ(view.nGetHauteurLigneDe(7), height + 1);
}

// The measured line height follows the font, not its handle: each new font replaces the last one, whose handle
// the system may give again to the next, and the height measured for the old font must not come back.
TEST_P(EditView, TheLineHeightFollowsEachNewFont) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 60}, false);
  CChampSaisie& edit = *view.pclGetSaisie();
  const int32_t small = view.nGetHauteurLigne();
  LOGFONTW font{};
  font.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(font.lfFaceName, L"Tahoma");
  int32_t last = small;
  for (const LONG size : {-30, -12, -30, -20}) {
    SCOPED_TRACE(size);
    font.lfHeight = size;
    edit.SetPolice(font, kKeepColour);
    const int32_t height = view.nGetHauteurLigne();
    if (size == -12)
      EXPECT_EQ(height, small);
    else
      EXPECT_GT(height, small);
    EXPECT_NE(height, last);
    last = height;
  }
}

// The columns of a drawn image that hold dark ink (the text's), from its left edge; neither the magenta paper nor a
// light background counts.
struct Inked {
  int first = -1;
  int last = -1;
};
Inked InkedColumns(HDC dc, int width, int height, COLORREF) {
  Inked inked;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (const COLORREF c = GetPixel(dc, x, y); GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) {
        if (inked.first < 0) inked.first = x;
        inked.last = x;
        break;
      }
  return inked;
}

TEST_P(EditView, TheImageInAnotherContextShowsTheTextAndNothingForAnEmptyField) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  const auto& g = view.pclGetSaisie()->Geometrie();
  const int width = g.nLargeurClient + 20, height = g.nHauteurClient + 20;
  constexpr COLORREF kPaper = RGB(255, 0, 255);
  CompatibleBitmap image(width, height);
  const RECT all{0, 0, width, height};
  const auto paper = [&] {
    ox::GdiObject<HBRUSH> brush(CreateSolidBrush(kPaper));
    FillRect(image.Dc(), &all, brush.get());
  };
  // An empty field waiting for input shows nothing of its own.
  paper();
  CContexteDessin empty(image.Dc(), POINT{0, 0}, 0);
  view.PeintContenu(empty);
  EXPECT_LT(InkedColumns(image.Dc(), width, height, kPaper).first, 0);

  // Moved from the window's corner, the view draws the text itself, from the moved corner.
  view.SetTexte(L"HHHH", -1);
  paper();
  CContexteDessin moved(image.Dc(), POINT{10, 10}, 0);
  EXPECT_EQ(Text(view), L"HHHH");
  EXPECT_TRUE(view.bDessineTexteSoiMeme(moved));
  view.PeintContenu(moved);
  const Inked text = InkedColumns(image.Dc(), width, height, kPaper);
  EXPECT_GE(text.first, 10);
  EXPECT_LT(text.last, 10 + MulDiv(60, GetParam(), 96));
  EXPECT_FALSE(view.bImpressionEnCours());
}

// A text that holds presentation items is drawn with them, not as its characters: a red square item shows red.
TEST_P(EditView, AMarkedUpTextIsDrawnWithItsItems) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  const auto& g = view.pclGetSaisie()->Geometrie();
  const int width = g.nLargeurClient, height = g.nHauteurClient;
  CompatibleBitmap image(width, height);
  const RECT all{0, 0, width, height};
  ox::GdiObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 255)));
  FillRect(image.Dc(), &all, white.get());
  view.SetTexte(L"\x1BR(2,2,8,8,R,R)", -1);
  CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0);
  ASSERT_TRUE(view.bDessineTexteSoiMeme(contexte));
  view.PeintContenu(contexte);
  int red = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) red += GetPixel(image.Dc(), x, y) == RGB(255, 0, 0);
  EXPECT_GT(red, 16);
}

// An edit in the system's look has the theme's edit frame drawn around it, in place of its style's; without a
// theme for edits, the style's frame stays.
TEST_P(EditView, AnEditInTheSystemsLookTakesTheThemesFrame) {
  CChampSaisie& edit = Make(kEditType);
  GiveDescriptionFont(edit, 0);
  edit.pclGetStyleSaisie()->SetOption(true);
  Show(edit, Place(edit, RECT{10, 10, 210, 34}), false);
  auto& view = *dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  CTheme theme;
  const bool themed = edit.bUtiliseThemeSysteme() && bOuvreTheme(theme, edit.hGetHwnd(), L"EDIT");
  constexpr COLORREF kPaper = RGB(255, 0, 255);
  CompatibleBitmap image(60, 40);
  const RECT all{0, 0, 60, 40};
  ox::GdiObject<HBRUSH> brush(CreateSolidBrush(kPaper));
  FillRect(image.Dc(), &all, brush.get());
  // Drawn from a moved origin, the frame starts there.
  CContexteDessin contexte(image.Dc(), POINT{10, 0}, 0);
  EXPECT_EQ(view.bDessineCadreTheme(contexte, RECT{0, 0, 40, 40}), themed);
  if (!themed) GTEST_SKIP() << "no theme for edits here";
  EXPECT_EQ(GetPixel(image.Dc(), 5, 20), kPaper);
  EXPECT_NE(GetPixel(image.Dc(), 10, 20), kPaper);
  EXPECT_NE(GetPixel(image.Dc(), 30, 20), kPaper);
  EXPECT_EQ(GetPixel(image.Dc(), 55, 20), kPaper);

  // Inside the theme's border, an edit of its own colour has it around its text too.
  constexpr COLORREF kGreen = RGB(0, 200, 0);
  edit.pclGetStyleSaisie()->cadreChamp.nCouleurFond = kGreen;
  FillRect(image.Dc(), &all, brush.get());
  EXPECT_TRUE(view.bDessineCadreTheme(contexte, RECT{0, 0, 40, 40}));
  EXPECT_EQ(GetPixel(image.Dc(), 15, 20), kGreen);
  EXPECT_NE(GetPixel(image.Dc(), 10, 20), kGreen);
}

// A style that carries its own cue style shows the cue in it, not in the edit's fading grey.
TEST_P(EditView, TheCueTakesTheStylesOwnCueStyle) {
  CChampSaisie& edit = Make(kEditType);
  GiveDescriptionFont(edit, 0);
  Show(edit, Place(edit, RECT{10, 10, 210, 34}), false);
  auto& view = *dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  edit.m_pszTexteInvite = new wchar_t[5]{L'H', L'H', L'H', L'H', 0};
  edit.m_bInviteVisible = true;
  const auto& g = edit.Geometrie();
  CompatibleBitmap image(g.nLargeurClient, g.nHauteurClient);
  const auto inked = [&](COLORREF colour) {
    int count = 0;
    for (int y = 0; y < g.nHauteurClient; ++y)
      for (int x = 0; x < g.nLargeurClient; ++x) count += GetPixel(image.Dc(), x, y) == colour;
    return count;
  };
  constexpr COLORREF kRed = RGB(255, 0, 0);
  view.DessineIndication(image.Dc());
  EXPECT_EQ(inked(kRed), 0);
  CElementStyleSaisie& style = *edit.pclGetStyleSaisie();
  style.SetStyleSecondaire(true);
  style.pclGetStyleSecondaire()->SetCouleur(kRed);
  view.DessineIndication(image.Dc());
  EXPECT_GT(inked(kRed), 4);
}

// A selection set while the edit has the focus repaints the edit, even where the system's edit changes nothing.
TEST_P(EditView, ASelectionSetWithTheFocusRepaintsTheEdit) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  const HWND hWnd = view.pclGetSaisie()->hGetHwnd();
  view.SetTexte(L"abc", -1);
  SetFocus(hWnd);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == hWnd; }));
  view.SetSelection(1, 1, false);
  UpdateWindow(hWnd);
  ASSERT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
  view.SetSelection(1, 1, false);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
  UpdateWindow(hWnd);
}

// An unfocused single line that never paints through a buffer draws its text itself while its background is plain.
TEST_P(EditView, AnEditPaintedDirectlyOnAPlainBackgroundDrawsItsOwnText) {
  CVueChampSaisie_Win32& view = Add(RECT{10, 10, 210, 34}, false);
  CChampSaisie& edit = *view.pclGetSaisie();
  view.SetTexte(L"abc", -1);
  CompatibleBitmap image(10, 10);
  const CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0);
  ASSERT_FALSE(edit.bAFocus());
  EXPECT_FALSE(view.bDessineTexteSoiMeme(contexte));
  edit.Peinture().nOptionsPeinture |= kPaintDirect;
  EXPECT_TRUE(view.bDessineTexteSoiMeme(contexte));
  // A background that is not plain (asked for without a colour) leaves the text to the window.
  edit.pclGetStyleSaisie()->cadre().bAvecFond = true;
  edit.pclGetStyleSaisie()->cadre().nCouleurFond = kSansCouleur;
  ASSERT_TRUE(edit.bFondNonUni());
  EXPECT_FALSE(view.bDessineTexteSoiMeme(contexte));
}

// The check of the password character leaves one that the control's font draws as the window has it.
TEST_P(EditView, APasswordCharacterThatTheFontDrawsIsKept) {
  CChampSaisie& edit = Make(kEditType);
  edit.m_bMotDePasse = true;
  GiveDescriptionFont(edit, 0);
  Show(edit, Place(edit, RECT{10, 10, 210, 34}), false);
  auto& view = *dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  SendMessageW(edit.hGetHwnd(), EM_SETPASSWORDCHAR, L'x', 0);
  view.VerifieCaractereMotDePasse();
  EXPECT_EQ(SendMessageW(edit.hGetHwnd(), EM_GETPASSWORDCHAR, 0, 0), L'x');
}

TEST_P(EditView, ARightAlignedPasswordIsDrawnByTheViewOneCharacterAfterAnother) {
  CChampSaisie& edit = Make(kEditType);
  edit.m_bMotDePasse = true;
  edit.m_eCadrage = kEditRight;
  GiveDescriptionFont(edit, 0);
  Show(edit, Place(edit, RECT{10, 10, 210, 34}), false);
  auto& view = *dynamic_cast<CVueChampSaisie_Win32*>(edit.pclGetVue());
  view.SetTexte(L"abc", -1);
  const auto& g = edit.Geometrie();
  const int width = g.nLargeurClient, height = g.nHauteurClient;
  constexpr COLORREF kPaper = RGB(255, 0, 255);
  CompatibleBitmap image(width, height);
  const RECT all{0, 0, width, height};
  ox::GdiObject<HBRUSH> brush(CreateSolidBrush(kPaper));
  FillRect(image.Dc(), &all, brush.get());
  CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0x80);
  ASSERT_TRUE(view.bDessineTexteSoiMeme(contexte));
  view.PeintContenu(contexte);
  const Inked dots = InkedColumns(image.Dc(), width, height, kPaper);
  ASSERT_GE(dots.first, 0);
  // Three characters after the left margin of 2, measured in the window's font.
  const wchar_t dot = static_cast<wchar_t>(SendMessageW(edit.hGetHwnd(), EM_GETPASSWORDCHAR, 0, 0));
  SIZE size{};
  {
    ox::WindowDc dc(edit.hGetHwnd());
    const ox::ScopedSelect font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(edit.hGetHwnd(), WM_GETFONT, 0, 0)));
    GetTextExtentPoint32W(dc.get(), &dot, 1, &size);
  }
  EXPECT_GE(dots.first, 2);
  EXPECT_LE(dots.last, 2 + 3 * size.cx);
  EXPECT_GT(dots.last, 2 + 2 * size.cx);
}

INSTANTIATE_TEST_SUITE_P(, EditView, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
