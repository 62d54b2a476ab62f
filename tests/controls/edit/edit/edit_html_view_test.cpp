// The HTML edit's page operations over the host's stand-in browser: the body colour found in a page's source and
// painted, design mode for editable and read-only edits, the default font's HTML size and the selection's size
// read and changed, the selection in characters, and the editing commands as the browser receives them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "browser/browser_double.h"
#include "controls/edit/edit/edit_html_view.h"
#include "core/strings/wide_string.h"

namespace ox::test {
namespace {

using oxhost::browser::PageState;

// Runs a CVueChampSaisieHTML_Win32 straight against a browser double and checks what the browser
// is left with. SetUp makes a parent window, a browser in it and a view over that browser; a test
// calls the view, then reads the page's state through State() or a printed pixel through
// PagePixel(). The view and State() work on the same browser, so the effect of a call can be read
// once it returns. The colour removal tests need no browser and work on plain strings, and the
// last test gives the view a null one.
class HtmlViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    browser_ = oxhost::browser::CreateBrowserDouble(parent_, RECT{0, 0, 200, 100});
    view_ = std::make_unique<CVueChampSaisieHTML_Win32>(browser_);
  }
  // Undoes SetUp backwards: the view goes while the browser it was given still exists, and the
  // browser is released before the window it was made in.
  void TearDown() override {
    view_.reset();
    browser_->Release();
    DestroyWindow(parent_);
  }
  // Answers the live state and not a copy, so a test can also empty the command list between two
  // calls.
  PageState& State() { return *oxhost::browser::StateOf(browser_); }
  // The colour of one pixel of the page, as the browser's window prints it.
  COLORREF PagePixel(int x, int y) {
    HWND window = oxhost::browser::WindowOf(browser_);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    // Compatible with the screen and not with the new memory context, whose initial bitmap is
    // monochrome: a bitmap made from that one would lose the colours. Its size is the browser's,
    // so x must stay below 200 and y below 100.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 100);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF colour = GetPixel(memory, x, y);
    // The bitmap must leave the context before it is deleted, as GDI does not delete a bitmap that
    // is still selected.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return colour;
  }

  HWND parent_ = nullptr;
  IWebBrowser2* browser_ = nullptr;
  std::unique_ptr<CVueChampSaisieHTML_Win32> view_;
};

TEST_F(HtmlViewTest, BodyColourInHashNotationPaintsTheBackground) {
  struct Case {
    const wchar_t* source;
    COLORREF painted;
  };
  // The colour counts only as # and six hexadecimal digits right after the equals sign, with the
  // tag and the attribute in either case: #00Ff80 gives 0, 255, 128. A quote, a blank, a name or
  // four digits leave the page white. The first white case follows a green page, so it also shows
  // that a colour does not outlast its page.
  const Case cases[] = {
      {L"<html><BODY bgColor=#FF0000>red</BODY></html>", RGB(255, 0, 0)},
      {L"<body BGCOLOR=#ff0000>red</body>", RGB(255, 0, 0)},
      {L"<Body bgcolor=#00Ff80>x</Body>", RGB(0, 255, 128)},
      {L"<body bgcolor=\"#FF0000\">quoted</body>", RGB(255, 255, 255)},
      {L"<body bgcolor= #FF0000>space</body>", RGB(255, 255, 255)},
      {L"<body bgcolor=red>name</body>", RGB(255, 255, 255)},
      {L"<body bgcolor=#FF00>short</body>", RGB(255, 255, 255)},
  };
  for (const Case& c : cases) {
    view_->SetTexte(c.source);
    EXPECT_EQ(PagePixel(150, 80), c.painted) << c.source;
  }
  EXPECT_EQ(view_->TexteCorps(), L"short");
}

TEST_F(HtmlViewTest, AnEmptyTextOverAnEmptyPageLoadsNothing) {
  view_->SetTexte(L"");
  EXPECT_TRUE(State().source.empty());
  view_->SetTexte(L"<p>a</p>");
  // Over a page that has content the empty text does count: it replaces the page instead of being
  // passed over as above.
  view_->SetTexte(L"");
  EXPECT_EQ(view_->TexteCorps(), L"");
}

TEST_F(HtmlViewTest, ReadOnlyIsBrowseMode) {
  // The argument says whether the edit is editable, so false is the read-only case.
  view_->AppliqueModeEdition(false);
  EXPECT_EQ(State().designMode, L"Off");
  view_->AppliqueModeEdition(true);
  EXPECT_EQ(State().designMode, L"On");
}

TEST_F(HtmlViewTest, PointSizesMapToHtmlSizes) {
  struct Case {
    int32_t points;
    int32_t size;
  };
  // A size covers the points above the size before it up to its own: 9 and 10 give 2, 15 to 18
  // give 5, and all from 25 up give 7. 0 and -1 stand for no size and answer -1, while another
  // negative such as -10 counts by its magnitude.
  const Case cases[] = {{0, -1}, {-1, -1}, {1, 1},  {8, 1},  {9, 2},  {10, 2}, {-10, 2}, {11, 3}, {12, 3},
                        {13, 4}, {14, 4},  {15, 5}, {18, 5}, {19, 6}, {24, 6}, {25, 7},  {36, 7}, {400, 7}};
  for (const Case& c : cases) EXPECT_EQ(nTailleHTMLDepuisPoints(c.points), c.size) << c.points;
  // Indexed by HTML size; 0 and 8 lie outside the range 1 to 7 and answer -1. The way back gives
  // the top of each range, so 9 points become size 2 and read back as 10.
  const int32_t points[] = {-1, 8, 10, 12, 14, 18, 24, 36, -1};
  for (int32_t size = 0; size <= 8; ++size) EXPECT_EQ(nPointsDepuisTailleHTML(size), points[size]) << size;
}

TEST_F(HtmlViewTest, DefaultFontBecomesTheComposeSettings) {
  stPoliceHTML police;
  police.nHauteur = -13;  // 10 points at 96 DPI (integer arithmetic gives 9)
  police.sNom = L"Arial";
  view_->SetPolice(police);
  // A style that is off leaves its field empty instead of writing 0. The height of 13 pixels is 13
  // * 72 / 96 = 9.75 points, rounded to 10, which is size 2.
  EXPECT_EQ(State().composeSettings, L",,,2,0.0.0,,Arial");
  // Stops the test here if the count differs, since the next lines index the list.
  ASSERT_EQ(State().commands.size(), 2u);
  EXPECT_EQ(State().commands[0].id, kIdmHtmlEditMode);
  EXPECT_EQ(State().commands[0].option, DWORD{OLECMDEXECOPT_DONTPROMPTUSER});
  EXPECT_EQ(State().commands[0].argumentType, VT_BOOL);

  police.nHauteur = -48;  // 36 points
  police.nGraisse = FW_BOLD;
  police.bItalique = police.bSouligne = true;
  police.nCouleur = RGB(1, 2, 3);
  view_->SetPolice(police);
  // The second font replaces the settings whole: 48 * 72 / 96 = 36 points is size 7, and the
  // colour is written as red, green and blue in decimal.
  EXPECT_EQ(State().composeSettings, L"1,1,1,7,1.2.3,,Arial");
}

TEST_F(HtmlViewTest, SelectionSizeIsChangedInHtmlSizesAndReadInPoints) {
  VARIANT nouvelle;
  nouvelle.vt = VT_I4;
  nouvelle.lVal = 36;
  VARIANT precedent;
  VariantInit(&precedent);
  EXPECT_EQ(view_->nFormatSelection(kHtmlFormatSize, &nouvelle, &precedent), 1);
  EXPECT_EQ(State().fontSize, 7);
  // A null new value makes the call a pure reading: the size 7 set just before comes back as 36
  // points.
  EXPECT_EQ(view_->nFormatSelection(kHtmlFormatSize, nullptr, &precedent), 1);
  EXPECT_EQ(precedent.vt, VT_I4);
  EXPECT_EQ(precedent.lVal, 36);
  nouvelle.lVal = 10;
  view_->nFormatSelection(kHtmlFormatSize, &nouvelle, &precedent);
  EXPECT_EQ(State().fontSize, 2);
  // A size of 0 changes nothing; kinds without a reading answer 0 when only read.
  nouvelle.lVal = 0;
  EXPECT_EQ(view_->nFormatSelection(kHtmlFormatSize, &nouvelle, &precedent), 0);
  EXPECT_EQ(State().fontSize, 2);
  EXPECT_EQ(view_->nFormatSelection(kHtmlFormatBold, nullptr, &precedent), 0);
  // The reading leaves a string in the variant even though the call answers 0. Unlike the integers
  // read before, a string has to be freed, hence the VariantClear.
  EXPECT_EQ(precedent.vt, VT_BSTR);
  VariantClear(&precedent);
}

TEST_F(HtmlViewTest, FormatCommandsByKind) {
  struct Case {
    int32_t kind;
    LONG value;
    DWORD command;
  };
  const Case cases[] = {{kHtmlFormatBold, 1, kIdmBold},
                        {kHtmlFormatItalic, 1, kIdmItalic},
                        {kHtmlFormatUnderline, 1, kIdmUnderline},
                        {kHtmlFormatStrikethrough, 1, kIdmStrikethrough},
                        {kHtmlFormatAlignment, 0, kIdmJustifyLeft},
                        {kHtmlFormatAlignment, 1, kIdmJustifyCenter},
                        {kHtmlFormatAlignment, 2, kIdmJustifyRight},
                        {kHtmlFormatTextColour, 255, kIdmForeColor},
                        {kHtmlFormatBackColour, -1, kIdmBackColor}};
  for (const Case& c : cases) {
    // The list grows with each command, so it is emptied to keep a case from passing on the
    // command of the one before.
    State().commands.clear();
    VARIANT nouvelle;
    nouvelle.vt = VT_I4;
    nouvelle.lVal = c.value;
    EXPECT_EQ(view_->nFormatSelection(c.kind, &nouvelle, nullptr), 1) << c.kind;
    ASSERT_FALSE(State().commands.empty());
    EXPECT_EQ(State().commands.back().id, c.command) << c.kind << " " << c.value;
  }
  // Still the last case: a background colour of -1 is sent as a null argument, not as a number.
  EXPECT_EQ(State().commands.back().argumentType, VT_NULL);
  // Left by the text colour case, since emptying the command list does not touch the rest of the
  // state.
  EXPECT_EQ(State().foreColor, 255);
  VARIANT nouvelle;
  nouvelle.vt = VT_I4;
  nouvelle.lVal = 4;
  // Kind 4 is not carried out: it answers 0 where the kinds above answer 1.
  EXPECT_EQ(view_->nFormatSelection(4, &nouvelle, nullptr), 0);
}

TEST_F(HtmlViewTest, SelectionCountsCharactersFromTheStart) {
  view_->SetTexte(L"<p>Hello world</p>");
  CChaine source;
  view_->GetTexte(source);
  EXPECT_STREQ(source.pszOuVide(), L"<p>Hello world</p>");
  // An end of -1 means the end of the text, here 11. Positions count the body's characters and not
  // the source's, so 3 is the second l of Hello although the source begins with a tag.
  view_->SetSelection(3, -1, true);
  EXPECT_EQ(State().selectionStart, 3);
  EXPECT_EQ(State().selectionEnd, 11);
  EXPECT_TRUE(State().scrolledIntoView);
  EXPECT_EQ(view_->GetTexteSelection(), L"lo world");
  int32_t debut = 0, fin = 0;
  view_->GetSelection(debut, fin);
  EXPECT_EQ(debut, 3);
  EXPECT_EQ(fin, 11);
  // An end before the start gives no reversed selection but a caret at the start, which is where
  // the insertion below goes.
  view_->SetSelection(5, 2, false);
  view_->GetSelection(debut, fin);
  EXPECT_EQ(debut, 5);
  EXPECT_EQ(fin, 5);
  // Taken as markup: only the comma adds to the text, which grows from 11 to 12 characters.
  view_->InsereTexte(L"<b>,</b>");
  EXPECT_EQ(view_->TexteCorps(), L"Hello, world");
  EXPECT_EQ(view_->nGetLongueurTexte(), 12);
}

// A plain paste hands the browser the text with its markup characters escaped and its line ends as breaks: the
// stand-in takes the breaks out as tags and keeps the escapes as they came.
TEST_F(HtmlViewTest, PlainTextReplacesTheSelectionWithItsMarkupEscaped) {
  view_->SetTexte(L"<p>ab</p>");
  view_->SetSelection(1, 1, false);
  // The same characters given to InsereTexte would be read as a tag; here they must arrive as text
  // between a and b.
  view_->InsereTexteBrut(L"<i>&\r\n");
  EXPECT_EQ(view_->TexteCorps(), L"a&lt;i&gt;&amp;b");
}

TEST_F(HtmlViewTest, BackgroundImageAndEditingCommands) {
  EXPECT_TRUE(view_->bSetImageFond(L"fond.png"));
  std::wstring image;
  EXPECT_TRUE(view_->bGetImageFond(image));
  EXPECT_EQ(image, L"fond.png");
  EXPECT_FALSE(view_->bSelectionControle());
  bool modifie = false;
  view_->Annuler();
  view_->Copier();
  view_->Efface(modifie);
  EXPECT_TRUE(modifie);
  const DWORD expected[] = {kIdmUndo, kIdmCopy, kIdmDelete};
  // Exactly three commands: the background image and the question about the selected control went
  // through without adding any.
  ASSERT_EQ(State().commands.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(State().commands[i].id, expected[i]);
}

TEST(HtmlColourRemoval, InlineColourDeclarationsGoUpToTheirSemicolon) {
  struct Case {
    const char* data;
    bool removed;
    const char* after;
  };
  // Only COLOR in capitals is looked for, and the removal takes its semicolon but not the blank
  // after it. It is all or nothing: in the fourth case the second declaration has no semicolon, so
  // the first one stays as well.
  const Case cases[] = {
      {"<span style=\"COLOR: #ff0000; font-size: 2\">a</span>", true, "<span style=\" font-size: 2\">a</span>"},
      {"<b style=\"COLOR:red;\">a</b><i style=\"COLOR:blue;\">b</i>", true, "<b style=\"\">a</b><i style=\"\">b</i>"},
      {"<b style=\"color:red;\">a</b>", false, "<b style=\"color:red;\">a</b>"},
      {"<b style=\"COLOR:red;\">a</b><i style=\"COLOR:blue\">b</i>", false,
       "<b style=\"COLOR:red;\">a</b><i style=\"COLOR:blue\">b</i>"},
      {"<p>plain</p>", false, "<p>plain</p>"},
  };
  for (const Case& c : cases) {
    std::string data = c.data;
    EXPECT_EQ(bRetireCouleursHTML(data), c.removed) << c.data;
    EXPECT_EQ(data, c.after) << c.data;
  }
  std::string many;
  // As many declarations as the limit allows are still removed; one more makes the call refuse and
  // leave the data untouched.
  for (int i = 0; i < kHtmlCouleursMax; ++i) many += "<b style=\"COLOR:red;\">a</b>";
  std::string data = many;
  EXPECT_TRUE(bRetireCouleursHTML(data));
  data = many + "<b style=\"COLOR:red;\">a</b>";
  EXPECT_FALSE(bRetireCouleursHTML(data));
  EXPECT_EQ(data, many + "<b style=\"COLOR:red;\">a</b>");
}

// Clipboard HTML data as the browser copies it: a description of byte offsets, then the page around the fragment.
std::string ClipboardHtml(const std::string& fragment) {
  const std::string before = "<html><body>\r\n<!--StartFragment-->";
  const std::string after = "<!--EndFragment-->\r\n</body></html>";
  // Each offset takes ten digits whatever its value, so the header's length can be measured with
  // zeros first and the real offsets, which depend on that length, written after.
  const std::string layout =
      "Version:0.9\r\nStartHTML:%010llu\r\nEndHTML:%010llu\r\nStartFragment:%010llu\r\nEndFragment:%010llu\r\n";
  char header[200] = "";
  const size_t length = static_cast<size_t>(snprintf(header, sizeof header, layout.c_str(), 0ull, 0ull, 0ull, 0ull));
  const size_t start = length + before.size(), end = start + fragment.size();
  // The factor 1ull widens size_t to the type that %llu reads, which matters where size_t is 32
  // bits.
  snprintf(header, sizeof header, layout.c_str(), 1ull * length, 1ull * (end + after.size()), 1ull * start, 1ull * end);
  return header + before + fragment + after;
}

// The key must be present and include its colon, which sets the header's entry apart from the
// fragment marker in the page.
size_t Offset(const std::string& data, const std::string& key) {
  return std::stoul(data.substr(data.find(key) + key.size(), 10));
}

TEST(HtmlColourRemoval, TheDescriptionsOffsetsFollowTheRemovedBytes) {
  // The removal takes 11 bytes from the first tag and 15 from the second, so both end offsets fall
  // by 26 while both start offsets, which lie before them, stay.
  std::string data = ClipboardHtml("<b style=\"COLOR: red;\">a</b> and <i style=\"COLOR: #00ff00;\">b</i>");
  ASSERT_TRUE(bRetireCouleursHTML(data));
  const std::string fragment = "<b style=\"\">a</b> and <i style=\"\">b</i>";
  EXPECT_EQ(data, ClipboardHtml(fragment));
  // Checks the offsets against the data itself, not only against a description built by the same
  // helper.
  EXPECT_EQ(data.substr(Offset(data, "StartFragment:"), fragment.size()), fragment);
  EXPECT_EQ(data.substr(Offset(data, "EndFragment:")), "<!--EndFragment-->\r\n</body></html>");
  EXPECT_EQ(Offset(data, "EndHTML:"), data.size());
  EXPECT_EQ(data.substr(Offset(data, "StartHTML:"), 6), "<html>");
}

TEST(HtmlViewWithoutBrowser, EveryOperationDoesNothing) {
  CVueChampSaisieHTML_Win32 view(static_cast<IWebBrowser2*>(nullptr));
  view.SetTexte(L"<body bgcolor=#FF0000>");
  view.AppliqueModeEdition(true);
  EXPECT_EQ(view.TexteCorps(), L"");
  // Starts away from 0 to show that the call writes both positions even without a browser.
  int32_t debut = 7, fin = 7;
  view.GetSelection(debut, fin);
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(fin, 0);
  // Reading the size answers 1 even here, and accepts a null place for the result.
  EXPECT_EQ(view.nFormatSelection(kHtmlFormatSize, nullptr, nullptr), 1);
  std::wstring image;
  EXPECT_FALSE(view.bGetImageFond(image));
}

}  // namespace
}  // namespace ox::test
