// A text style in rich-text mode: where its hidden editor lives, what it measures without one, how the height
// follows the width, and the pixels it draws: the RTF's colours on a see-through or an opaque background, and the
// embossed look of a disabled text.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "controls/base/standard_fixture.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/highlight/search_highlight.h"
#include "draw/rich_text/rich_text_editor.h"
#include "draw/text/text_style.h"
#include "support/memory_bitmap.h"
#include "support/multi_threaded_run.h"
#include "support/screen.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::Near;

constexpr wchar_t kRtf[] =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red220\\green0\\blue0;}"
    L"\\f0\\fs20\\cf1 Red words that go on long enough to need a few lines in a narrow box.}";
constexpr COLORREF kGreen = RGB(0, 200, 0);

// A picture to draw into, filled with one colour, that counts the pixels close to a colour.
class Picture : public ox::test::MemoryBitmap {
 public:
  using MemoryBitmap::MemoryBitmap;
  HDC dc() const { return Dc(); }
  COLORREF At(int x, int y) const { return Pixel(x, y); }
  int Count(COLORREF colour, int tolerance) const {
    int n = 0;
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x) n += Near(Pixel(x, y), colour, tolerance) ? 1 : 0;
    return n;
  }
};

// The rich-edit library leaves a helper window of its own behind after its first window, for the process.
TEST(WarmUp, RichEditLibrary) {
  LoadLibraryW(L"RICHED20.DLL");
  DestroyWindow(CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
}

class RichTextStyle : public ::testing::Test {
 protected:
  RichTextStyle() {
    style.SetRTF(1, owner.get());
    style.SetMultiligne(true);
    style.SetCoupureMots(true);
  }
  std::unique_ptr<ChampStandardTest, ox::test::Libere> owner{new ChampStandardTest()};
  CStyleTexte style;  // goes first, with its editor's windows
};

TEST_F(RichTextStyle, AnOwnerWithoutWindowsGetsAHiddenParentOffScreen) {
  const HWND parent = style.hGetFenetreParente();
  ASSERT_NE(parent, nullptr);
  wchar_t title[64] = {};
  GetWindowTextW(parent, title, 64);
  EXPECT_STREQ(title, L"OXRTFWndParent");
  RECT rect = {};
  GetWindowRect(parent, &rect);
  EXPECT_EQ(rect.left, -4000);
  EXPECT_EQ(rect.top, -4000);
  EXPECT_TRUE(GetWindowLongW(parent, GWL_STYLE) & WS_POPUP);
  EXPECT_FALSE(IsWindowVisible(parent));
  EXPECT_EQ(style.hGetFenetreParente(), parent) << "made once per style";

  CStyleTexte orphan;
  orphan.SetRTF(1, nullptr);
  EXPECT_EQ(orphan.hGetFenetreParente(), nullptr);
  EXPECT_EQ(orphan.nHauteurRTF(nullptr, kRtf, 200), 0) << "no owner, no editor: nothing is measured";
}

// A thread that gets a window by its first act and serves its messages; on `Stop` it runs its last act there and
// ends.
class WindowThread {
 public:
  WindowThread(std::function<HWND()> first, std::function<void()> last) : last_(std::move(last)) {
    worker_ = std::thread([this, first = std::move(first)] {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
      id_ = GetCurrentThreadId();
      window_ = first();
      while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_APP && !message.hwnd) {
          if (last_) last_();
          PostQuitMessage(0);
          continue;
        }
        DispatchMessageW(&message);
      }
    });
    while (!window_) Sleep(1);
  }
  ~WindowThread() { Stop(); }
  void Stop() {
    if (!worker_.joinable()) return;
    PostThreadMessageW(id_, WM_APP, 0, 0);
    worker_.join();
  }
  HWND window() const { return window_; }
  DWORD id() const { return id_; }

 private:
  std::function<void()> last_;
  std::atomic<HWND> window_{nullptr};
  std::atomic<DWORD> id_{0};
  std::thread worker_;
};

// The owner's window, on a thread of its own.
WindowThread OwnerThread(ChampStandardTest* owner) {
  return WindowThread(
      [owner] {
        HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        owner->Attache(h);
        return h;
      },
      [owner] {
        const HWND h = owner->hGetHwnd();
        owner->Detache();
        DestroyWindow(h);
      });
}

// A hidden parent made on another thread goes with the style, wherever the style ends.
TEST_F(RichTextStyle, AHiddenParentOfAnotherThreadGoesWithTheStyle) {
  const ox::test::LibraryMarkerMultiThreadedRun run;
  auto other = std::make_unique<CStyleTexte>();
  other->SetRTF(1, owner.get());
  CStyleTexte* style = other.get();
  WindowThread thread([style] { return style->hGetFenetreParente(); }, nullptr);
  const HWND parent = thread.window();
  ASSERT_EQ(GetWindowThreadProcessId(parent, nullptr), thread.id());
  other.reset();
  EXPECT_FALSE(IsWindow(parent));
}

// A hidden parent made on another thread makes the editor there when the style is used from this one.
TEST_F(RichTextStyle, AHiddenParentOfAnotherThreadMakesTheEditorOnItsThread) {
  const ox::test::LibraryMarkerMultiThreadedRun run;
  WindowThread thread([this] { return style.hGetFenetreParente(); },
                      [this] {
                        style.SetAlignement(ox::kAlignementInchange, ox::kDroite);  // the editor goes on its own thread
                        DestroyWindow(style.hGetFenetreParente());
                      });
  Picture picture(10, 10, kGreen);
  EXPECT_GT(style.nHauteurRTF(picture.dc(), kRtf, 300), 0);
  ASSERT_NE(style.pclGetEditeurRiche(), nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(style.pclGetEditeurRiche()->hGetHwnd(), nullptr), thread.id());
  thread.Stop();
}

TEST_F(RichTextStyle, APlainLineIsMeasuredWithoutAnEditor) {
  style.SetCoupureMots(false);
  Picture picture(10, 10, kGreen);
  CContexteDessin ctx(picture.dc(), POINT{}, 0);
  const int32_t line = style.nHauteurLigne(&ctx);
  EXPECT_EQ(style.nHauteurRTF(picture.dc(), L"One plain line", 200), line);
  EXPECT_EQ(style.pclGetEditeurRiche(), nullptr);
  EXPECT_EQ(style.nHauteurRTF(picture.dc(), L"One plain line", 0), 0);
  EXPECT_EQ(style.nHauteurRTF(picture.dc(), L"", 200), 0);
  // A line feed needs the editor.
  EXPECT_GT(style.nHauteurRTF(picture.dc(), L"Two\nlines", 200), line);
  EXPECT_NE(style.pclGetEditeurRiche(), nullptr);
}

TEST_F(RichTextStyle, TheHeightFollowsTheWidth) {
  Picture picture(10, 10, kGreen);
  const int32_t wide = style.nHauteurRTF(picture.dc(), kRtf, 600);
  const int32_t narrow = style.nHauteurRTF(picture.dc(), kRtf, 120);
  EXPECT_GT(wide, 0);
  EXPECT_GT(narrow, 2 * wide) << "wide " << wide << ", narrow " << narrow;
  EXPECT_EQ(style.SetTexteRiche(picture.dc(), 0, kRtf), 0);
  EXPECT_EQ(style.SetTexteRiche(picture.dc(), 120, kRtf), narrow);
  // The content's requested width is at most the widest line's, whatever the width it was laid out at.
  SIZE size = {};
  ASSERT_TRUE(style.bMesureRTF(kRtf, &size, 150, 0));
  EXPECT_LE(size.cx, 150);
  EXPECT_GE(size.cy, narrow / 2);
}

TEST_F(RichTextStyle, TheRtfColoursShowOnASeeThroughOrAnOpaqueBackground) {
  const RECT box = {5, 5, 295, 75};
  {
    Picture picture(300, 80, kGreen);
    style.SetCouleurFond(ox::kCouleurDefaut);
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, kRtf, box, false);
    EXPECT_GT(picture.Count(RGB(220, 0, 0), 40), 20) << "the text in its own colour";
    EXPECT_GT(picture.Count(kGreen, 0), 300 * 80 / 2) << "what lay under the text still shows";
    EXPECT_EQ(picture.Count(RGB(255, 255, 255), 0), 0) << "no background of the editor's own";
  }
  {
    Picture picture(300, 80, kGreen);
    style.SetCouleurFond(ox::kBlanc);
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, kRtf, box, false);
    EXPECT_GT(picture.Count(RGB(220, 0, 0), 40), 20);
    for (const POINT p : {POINT{box.left + 2, box.bottom - 2}, POINT{box.right - 2, box.bottom - 2}})
      EXPECT_EQ(picture.At(p.x, p.y), RGB(255, 255, 255)) << "the style's background fills the box";
    EXPECT_EQ(picture.At(2, 2), kGreen) << "and nothing outside it";
  }
}

TEST_F(RichTextStyle, ADisabledTextIsEmbossed) {
  const COLORREF grey = RGB(128, 128, 128);
  Picture picture(300, 80, grey);
  style.SetCouleurFond(ox::kCouleurDefaut);
  CContexteDessin ctx(picture.dc(), POINT{}, 0);
  style.DessineRTF(&ctx, kRtf, RECT{5, 5, 295, 75}, true);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  EXPECT_EQ(picture.Count(RGB(220, 0, 0), 40), 0) << "no colour of the text's own";
  int shadowPixels = 0, lightBelowRight = 0;
  for (int y = 0; y + 1 < picture.Height(); ++y)
    for (int x = 0; x + 1 < picture.Width(); ++x) {
      if (picture.At(x, y) != shadow) continue;
      ++shadowPixels;
      // The light copy lies one pixel right and down of the shadow copy, so its edge shows there.
      if (picture.At(x + 1, y + 1) == light) ++lightBelowRight;
    }
  EXPECT_GT(shadowPixels, 20);
  EXPECT_GT(lightBelowRight, 5);
  // The next enabled drawing shows the RTF's colours again.
  Picture again(300, 80, kGreen);
  CContexteDessin ctx2(again.dc(), POINT{}, 0);
  style.DessineRTF(&ctx2, kRtf, RECT{5, 5, 295, 75}, false);
  EXPECT_GT(again.Count(RGB(220, 0, 0), 40), 20);
}

// Text that the RTF does not make bold is not bold, whatever the screen's DPI.
TEST_F(RichTextStyle, OnlyBoldTextIsBold) {
  const auto ink = [&](const wchar_t* rtf) {
    Picture picture(300, 60, RGB(255, 255, 255));
    style.SetCouleurFond(ox::kBlanc);
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, rtf, RECT{0, 0, 300, 60}, false);
    return picture.Count(RGB(0, 0, 0), 100);
  };
  const int plain = ink(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs32 Plain words here}");
  const int bold = ink(L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs32\\b Plain words here}");
  EXPECT_GT(plain, 50);
  EXPECT_LT(plain * 10, bold * 9) << "plain " << plain << ", bold " << bold;
}

// The ink's bounds in a picture: the first and last columns and rows that hold the colour.
RECT InkBounds(const Picture& picture, COLORREF colour) {
  RECT bounds = {picture.Width(), picture.Height(), -1, -1};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (Near(picture.At(x, y), colour, 60)) {
        bounds.left = std::min<LONG>(bounds.left, x);
        bounds.top = std::min<LONG>(bounds.top, y);
        bounds.right = std::max<LONG>(bounds.right, x);
        bounds.bottom = std::max<LONG>(bounds.bottom, y);
      }
  return bounds;
}

// A right-aligned style makes its editor again with right-aligned paragraphs; a vertically centred one moves a
// short text down to the middle of its box.
TEST_F(RichTextStyle, AlignmentsPlaceTheText) {
  constexpr wchar_t kShort[] =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red220\\green0\\blue0;}\\f0\\fs20\\cf1 Short}";
  const auto bounds = [&] {
    Picture picture(300, 120, RGB(255, 255, 255));
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, kShort, RECT{0, 0, 300, 120}, false);
    return InkBounds(picture, RGB(220, 0, 0));
  };
  const RECT topLeft = bounds();
  ASSERT_GE(topLeft.right, 0);
  EXPECT_LT(topLeft.left, 20);
  EXPECT_LT(topLeft.top, 20);
  style.SetAlignement(ox::kMilieu, ox::kDroite);
  const RECT middleRight = bounds();
  EXPECT_GT(middleRight.left, 200);
  EXPECT_GT(middleRight.top, 40);
  EXPECT_LT(middleRight.bottom, 80);
}

// A style that gives its font colour to rich text colours what the RTF leaves uncoloured, and keeps the colours
// that the RTF gives.
TEST_F(RichTextStyle, TheFontColourFillsOnlyWhatTheRtfLeavesUncoloured) {
  constexpr wchar_t kMixed[] =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red220\\green0\\blue0;}\\f0\\fs28 Plain words "
      L"\\cf1 red words\\cf0  plain again}";
  style.SetRTFCouleurPolice(true);
  style.SetCouleur(RGB(0, 160, 0));
  style.SetCouleurFond(ox::kBlanc);
  for (int round = 0; round < 2; ++round) {  // the second drawing reuses the loaded text
    Picture picture(400, 60, RGB(255, 255, 255));
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, kMixed, RECT{0, 0, 400, 60}, false);
    EXPECT_GT(picture.Count(RGB(0, 160, 0), 50), 40) << "round " << round;
    EXPECT_GT(picture.Count(RGB(220, 0, 0), 50), 40) << "round " << round;
    EXPECT_EQ(picture.Count(RGB(0, 0, 0), 60), 0) << "round " << round;
  }
}

// A found text in rich text gets its background colour behind the match only, in the plain text's places; the next
// drawing without the highlight shows the text as the RTF gives it again.
TEST_F(RichTextStyle, AFoundTextIsMarkedBehindItsMatchOnly) {
  constexpr wchar_t kTwo[] =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red220\\green0\\blue0;}\\f0\\fs28\\cf1 First\\par "
      L"second line with words}";
  constexpr COLORREF kMark = RGB(255, 255, 0);
  const RECT box = {0, 0, 400, 80};
  style.SetRect(box);
  style.SetCouleurFond(ox::kBlanc);
  CSurlignageRecherche highlight(0, kMark, nullptr);
  CChaine plain;
  ASSERT_TRUE(style.bChargeTexteRiche(kTwo));
  style.TexteBrutRiche(plain);
  ASSERT_EQ(highlight.nCherche(plain.pszOuVide(), L"words"), 1);
  Picture marked(400, 80, RGB(255, 255, 255));
  CContexteDessin markedCtx(marked.dc(), POINT{}, 0);
  DessineTexteSurligne(&highlight, &markedCtx, style, kTwo, false, nullptr);
  const RECT mark = InkBounds(marked, kMark);
  ASSERT_GE(mark.right, 0) << "the match is marked";
  const RECT first = [&] {
    Picture alone(400, 80, RGB(255, 255, 255));
    CContexteDessin ctx(alone.dc(), POINT{}, 0);
    style.Dessine(&ctx, kTwo, false);
    EXPECT_EQ(alone.Count(kMark, 0), 0) << "the next drawing shows no mark";
    return InkBounds(alone, RGB(220, 0, 0));
  }();
  ASSERT_GE(first.right, 0);
  EXPECT_GT(mark.top, first.top + 10) << "on the second line, where the match is";
  EXPECT_GT(mark.left, 100) << "at the end of that line";
  EXPECT_LT(mark.right - mark.left, 90) << "behind the one word only";
}

// A zoom enlarges the text; without one the editor draws at its own size again.
TEST_F(RichTextStyle, TheZoomScalesTheText) {
  constexpr wchar_t kShort[] =
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red220\\green0\\blue0;}\\f0\\fs20\\cf1 Zoom}";
  const auto height = [&] {
    Picture picture(300, 120, RGB(255, 255, 255));
    CContexteDessin ctx(picture.dc(), POINT{}, 0);
    style.DessineRTF(&ctx, kShort, RECT{0, 0, 300, 120}, false);
    const RECT ink = InkBounds(picture, RGB(220, 0, 0));
    return ink.bottom - ink.top;
  };
  const int plain = height();
  style.SetRTFZoom(200, 100);
  const int zoomed = height();
  style.SetRTFZoom(0, 100);
  EXPECT_GT(plain, 4);
  EXPECT_NEAR(zoomed, 2 * plain, 3);
  EXPECT_EQ(height(), plain);
}

// The editor is the library's own edit control in rich-text mode, set up as a renderer: out of sight under the
// style's parent window, every automatic feature blocked, holding no window of the owner's when the owner has none.
// The same text measured again is not loaded again: what was done to the loaded text stays.
TEST_F(RichTextStyle, TheEditorIsAPrivateRichTextEdit) {
  Picture picture(10, 10, kGreen);
  ASSERT_GT(style.nHauteurRTF(picture.dc(), kRtf, 300), 0);
  CEditeurTexteRiche* editor = style.pclGetEditeurRiche();
  ASSERT_NE(editor, nullptr);
  CChampSaisie* edit = editor->pclGetSaisie();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->nGetType(), ox::kEditType);
  EXPECT_TRUE(edit->bEstRTF());
  EXPECT_EQ(edit->hGetHwnd(), editor->hGetHwnd());
  EXPECT_EQ(edit->pclGetChampFenetreMere(), nullptr);
  ASSERT_NE(edit->pclGetEnsembleBloquePropre(), nullptr);
  EXPECT_EQ(edit->pclGetEnsembleBloquePropre()->nCompte(), CEnsemble128::kMembres);
  const HWND parent = style.hGetFenetreParente();
  EXPECT_TRUE(IsChild(parent, editor->hGetHwnd()));
  EXPECT_FALSE(IsWindowVisible(editor->hGetHwnd()));
  RECT place = {}, parentPlace = {};
  GetWindowRect(editor->hGetHwnd(), &place);
  GetWindowRect(parent, &parentPlace);
  EXPECT_EQ(place.left - parentPlace.left, -2000);
  EXPECT_EQ(place.top - parentPlace.top, -2000);

  // A highlighted range keeps its colour while the same text is measured again.
  constexpr COLORREF kMark = RGB(255, 255, 0);
  ASSERT_TRUE(style.SurligneRTF(0, 3, kMark));
  EXPECT_GT(style.nHauteurRTF(picture.dc(), kRtf, 300), 0);
  CHARRANGE first = {0, 3};
  SendMessageW(editor->hGetHwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  SendMessageW(editor->hGetHwnd(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwMask & CFM_BACKCOLOR);
  EXPECT_EQ(format.crBackColor, kMark) << "the text was not loaded again";
  EXPECT_EQ(style.pclGetEditeurRiche(), editor) << "nor the editor made again";

  // The style's background goes into both background words of the edit; a see-through one makes its window
  // transparent.
  style.SetCouleurFond(ox::kBlanc);
  ASSERT_NE(edit->pclGetStyleSaisie(), nullptr);
  EXPECT_EQ(edit->pclGetStyleSaisie()->cadreChamp.nCouleurFond, ox::kBlanc);
  EXPECT_EQ(edit->pclGetStyleSaisie()->cadre().nCouleurFond, ox::kBlanc);
  EXPECT_FALSE(GetWindowLongW(editor->hGetHwnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  style.SetCouleurFond(ox::kCouleurDefaut);
  Picture drawn(100, 40, kGreen);
  CContexteDessin ctx(drawn.dc(), POINT{}, 0);
  style.DessineRTF(&ctx, kRtf, RECT{0, 0, 100, 40}, false);
  EXPECT_TRUE(GetWindowLongW(editor->hGetHwnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

// A window shown at twice the screen's resolution.
class WindowAtTwiceTheScreensDpi : public ox::test::FenetreTest {
 public:
  WindowAtTwiceTheScreensDpi() : FenetreTest(L"WIN", nullptr) {}
  int32_t nGetDpi(int32_t nMode) override { return 2 * CChamp::nGetDpiSysteme(nMode); }
};

// The style measures and draws in the device's pixels, whatever the resolution of its owner's window: the editor
// is zoomed only by the style's own zoom.
TEST_F(RichTextStyle, TheOwnersWindowsResolutionDoesNotZoomTheEditor) {
  Picture picture(10, 10, kGreen);
  const int32_t plain = style.nHauteurRTF(picture.dc(), kRtf, 300);
  ASSERT_GT(plain, 0);
  std::unique_ptr<WindowAtTwiceTheScreensDpi, ox::test::Libere> window{new WindowAtTwiceTheScreensDpi()};
  std::unique_ptr<ChampStandardTest, ox::test::Libere> placed{new ChampStandardTest()};
  placed->Place(*window);
  CStyleTexte other;
  other.SetRTF(1, placed.get());
  other.SetMultiligne(true);
  other.SetCoupureMots(true);
  EXPECT_EQ(other.nHauteurRTF(picture.dc(), kRtf, 300), plain);
  ASSERT_NE(other.pclGetEditeurRiche(), nullptr);
  EXPECT_FALSE(other.pclGetEditeurRiche()->bGetZoom(nullptr, nullptr));
}

// An owner whose window belongs to another thread: that thread makes the editor, under the owner's window, and
// the style measures and draws through it from its own thread.
TEST_F(RichTextStyle, TheThreadOfTheOwnersWindowMakesTheEditor) {
  const ox::test::LibraryMarkerMultiThreadedRun run;
  WindowThread thread = OwnerThread(owner.get());
  EXPECT_EQ(style.hGetFenetreParente(), thread.window());
  Picture picture(10, 10, kGreen);
  EXPECT_GT(style.nHauteurRTF(picture.dc(), kRtf, 300), 0);
  ASSERT_NE(style.pclGetEditeurRiche(), nullptr);
  const HWND editor = style.pclGetEditeurRiche()->hGetHwnd();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(GetWindowThreadProcessId(editor, nullptr), thread.id());
  EXPECT_TRUE(IsChild(thread.window(), editor));
  style.SetCouleurFond(ox::kBlanc);
  Picture drawn(120, 60, kGreen);
  CContexteDessin ctx(drawn.dc(), POINT{}, 0);
  style.DessineRTF(&ctx, kRtf, RECT{0, 0, 120, 60}, false);
  EXPECT_GT(drawn.Count(RGB(220, 0, 0), 60), 0) << "the red words";
  EXPECT_GT(drawn.Count(RGB(255, 255, 255), 0), 120 * 60 / 2) << "on the white background";
  thread.Stop();
  EXPECT_EQ(style.pclGetEditeurRiche()->hGetHwnd(), nullptr) << "it went with the owner's window";
}

// An editor released on another thread than its windows' leaves none of them behind under the owner's window.
TEST_F(RichTextStyle, AnEditorReleasedFromAnotherThreadTakesItsWindowsAlong) {
  const ox::test::LibraryMarkerMultiThreadedRun run;
  WindowThread thread = OwnerThread(owner.get());
  Picture picture(10, 10, kGreen);
  ASSERT_GT(style.nHauteurRTF(picture.dc(), kRtf, 300), 0);
  ASSERT_NE(style.pclGetEditeurRiche(), nullptr);
  const HWND editor = style.pclGetEditeurRiche()->hGetHwnd();
  const HWND host = GetParent(editor);
  ASSERT_TRUE(IsChild(thread.window(), host));
  style.SetAlignement(ox::kAlignementInchange, ox::kDroite);  // drops the editor
  EXPECT_EQ(style.pclGetEditeurRiche(), nullptr);
  EXPECT_FALSE(IsWindow(editor));
  EXPECT_FALSE(IsWindow(host));
  EXPECT_EQ(FindWindowExW(thread.window(), nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
