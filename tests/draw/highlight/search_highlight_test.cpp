// Found-text highlights: where matches are found, how a highlighted text is laid out and drawn, the pulse, and
// the occurrence list that a window's search steps through.
#include "draw/highlight/search_highlight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/highlight/occurrence_list.h"
#include "draw/text/canvas.h"
#include "draw/text/text_style.h"
#include "support/pump.h"

namespace {

using ox::test::Canvas;

// The defaulted comparison lets whole vectors of matches be compared in one check.
struct Match {
  int32_t start, length;
  bool operator==(const Match&) const = default;
};

// Searches with a new highlight each time, so no occurrence from an earlier case can remain. It
// has no owner to redraw, and the matches are read back from its occurrence list instead of the
// returned count.
std::vector<Match> Find(const wchar_t* text, const wchar_t* search, uint32_t flags) {
  CSurlignageRecherche highlight(flags, ox::kCouleurDefaut, nullptr);
  highlight.nCherche(text, search);
  std::vector<Match> matches;
  for (const OccurrenceTexte& o : highlight.Occurrences()) matches.push_back({o.nDebut, o.nLongueur});
  return matches;
}

// The search resumes after a match, so "aa" in "aaaa" is found at 0 and 2 but not at 1. Whole
// words leave out "category" and the end of "bobcat", while the full stop after the "cat" at 14
// still counts as a word boundary. In the loose search the seven digits and two spaces give a
// length of 9, because positions and lengths refer to the text as it stands, not to a copy without
// its spaces.
TEST(SearchHighlight, FindsMatchesWithoutOverlapWholeWordsAndLoosely) {
  struct Case {
    const wchar_t* text;
    const wchar_t* search;
    uint32_t flags;
    std::vector<Match> expected;
  } cases[] = {
      {L"aaaa", L"aa", 0, {{0, 2}, {2, 2}}},
      {L"", L"aa", 0, {}},
      // An empty search finds nothing (and ends).
      {L"abc", L"", 0, {}},
      {L"cat category, cat. bobcat", L"cat", ox::kSearchWholeWords, {{0, 3}, {14, 3}}},
      {L"cat category, cat. bobcat", L"cat", 0, {{0, 3}, {4, 3}, {14, 3}, {22, 3}}},
      // Digits grouped with non-breaking spaces: the match covers them, at its place in the text.
      {L"1\u00A0234\u00A0567", L"1234567", ox::kSearchLoose, {{0, 9}}},
      {L"Ref 12\u00A0345 and 12\u00A0345", L"12345", ox::kSearchLoose, {{4, 6}, {15, 6}}},
      // A non-breaking space at the very start is not taken out.
      {L"\u00A0ab", L"ab", ox::kSearchLoose, {{1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "text \"" << std::wstring(c.text) << "\" search \"" << c.search << "\"");
    EXPECT_EQ(Find(c.text, c.search, c.flags), c.expected);
  }
}

// Keeps the values of the last call, so a highlight that is still null shows that the listener was
// not called.
struct Listener : IEcouteurSurlignage {
  void Surlignage(intptr_t v1, CSurlignageRecherche* h, intptr_t v2) override {
    value1 = v1, value2 = v2, highlight = h;
  }
  intptr_t value1 = 0, value2 = 0;
  CSurlignageRecherche* highlight = nullptr;
};

// Starts with the test's own reference. Release only counts down and deletes nothing, because the
// object lives on the test's stack.
struct Owner : IRedessinSurlignage {
  void Release() override { --references; }
  void AjouteReference() override { ++references; }
  void Redessine() override { ++redraws; }
  int references = 1;
  int redraws = 0;
};

TEST(SearchHighlight, IsMadeOnlyWhenSomethingIsFoundUnlessItPulses) {
  Listener listener;
  Owner owner;
  DescRechercheTexte search;
  search.sTexte.Affecte(L"zz");
  search.pclEcouteur = &listener;
  // A pointer that is not null to begin with, so the check below proves that the function itself
  // writes null when it finds nothing.
  CSurlignageRecherche* highlight = reinterpret_cast<CSurlignageRecherche*>(1);
  EXPECT_EQ(nCreeSurlignageRecherche(L"abc", search, &owner, 7, 35, highlight), 0);
  EXPECT_EQ(highlight, nullptr);
  EXPECT_EQ(listener.highlight, nullptr);
  EXPECT_EQ(owner.references, 1);  // the owner taken by the discarded highlight is let go

  search.sTexte.Affecte(L"b");
  search.nCouleur = 0xFF000001;  // no colour of its own: yellow
  EXPECT_EQ(nCreeSurlignageRecherche(L"abcb", search, &owner, 7, 5, highlight), 2);
  ASSERT_NE(highlight, nullptr);
  EXPECT_EQ(listener.highlight, highlight);
  EXPECT_EQ(listener.value1, 7);
  EXPECT_EQ(listener.value2, 5);
  EXPECT_EQ(highlight->nGetCouleur(), ox::kHighlightDefaultColour);
  EXPECT_EQ(owner.references, 2);
  // The function hands its caller a reference. Adopting it without adding another and then
  // resetting destroys the highlight, which gives back its hold on the owner.
  ox::Reference<CSurlignageRecherche>::Adopt(highlight).Reset();
  EXPECT_EQ(owner.references, 1);
}

// Time stands still until a test moves it, so the phase of a pulse can be compared exactly.
class SteppedClock : public ox::Clock {
 public:
  uint64_t TickCount() const override { return now; }
  uint64_t now = 10000;
};

// The clock is replaced before the highlight is made, so that the pulse starts and advances on the
// same time. Redraws arrive through the message loop, hence the pumping. A quarter of the period
// gives a phase of 0.5 and half of it 1.0.
TEST(SearchHighlight, PulseFollowsTheClockAndRedrawsItsOwner) {
  SteppedClock clock;
  const ox::ScopedClock scoped(clock);
  Owner owner;
  DescRechercheTexte search;
  search.sTexte.Affecte(L"x");
  search.nDrapeaux = ox::kSearchPulse;
  CSurlignageRecherche* highlight = nullptr;
  // Kept although nothing matches.
  EXPECT_EQ(nCreeSurlignageRecherche(L"abc", search, &owner, 0, 5, highlight), 0);
  ASSERT_NE(highlight, nullptr);
  EXPECT_TRUE(highlight->bPulsationEnCours());
  clock.now += ox::kHighlightPulsePeriod / 4;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return owner.redraws > 0; }));
  EXPECT_DOUBLE_EQ(highlight->dGetPhase(), 0.5);
  clock.now += ox::kHighlightPulsePeriod / 4;  // halfway through the period: all red
  // Cleared after the clock has moved, so that the wait needs a new redraw and is not satisfied by
  // an earlier one.
  owner.redraws = 0;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return owner.redraws > 0; }));
  EXPECT_DOUBLE_EQ(highlight->dGetPhase(), 1.0);
  // Ends the pulse and lets the owner go while the highlight still exists. The highlight itself is
  // freed by the reset below, which must not release the owner a second time.
  highlight->Libere();
  EXPECT_FALSE(highlight->bPulsationEnCours());
  EXPECT_EQ(owner.references, 1);
  ox::Reference<CSurlignageRecherche>::Adopt(highlight).Reset();
}

// Without antialiasing the glyph pixels have exactly the text colour, which the drawing tests rely
// on when they look for pure black or red.
LOGFONTW Tahoma() {
  LOGFONTW font = {};
  font.lfHeight = -13;
  font.lfWeight = FW_NORMAL;
  font.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(font.lfFaceName, L"Tahoma");
  return font;
}

// Text is black and set at the top of the rectangle, so a test varies just the rectangle, the
// wrapping and the horizontal alignment.
struct Style : CStyleTexte {
  Style(RECT r, bool multiline, int32_t horizontal) {
    SetPolice(Tahoma());
    SetCouleur(0);
    SetRect(r);
    SetMultiligne(multiline);
    SetAlignement(ox::kHaut, uint32_t(horizontal));
  }
};

std::vector<CSegmentTexte> Layout(CSurlignageRecherche& highlight, Style& style, const wchar_t* text, HDC dc) {
  CContexteDessin ctx(dc, POINT{}, 0);
  std::vector<CSegmentTexte> segments;
  highlight.CalculeSegments(&ctx, style, text, segments);
  return segments;
}

// The two matches and the gap between them make three stretches. The right of one must equal the
// left of the next, since a gap or an overlap would show as a shift in the drawn text.
TEST(HighlightLayout, SingleLineStretchesSitSideBySide) {
  Canvas canvas(400, 40);
  Style style({0, 0, 400, 20}, false, ox::kGauche);
  CSurlignageRecherche highlight(0, 0x0000FF, nullptr);
  const wchar_t* text = L"one two one";
  highlight.nCherche(text, L"one");
  const auto segments = Layout(highlight, style, text, canvas.Dc());
  ASSERT_EQ(segments.size(), 3u);
  EXPECT_TRUE(segments[0].bSurligne);
  EXPECT_FALSE(segments[1].bSurligne);
  EXPECT_TRUE(segments[2].bSurligne);
  EXPECT_EQ(segments[0].rc.left, 0);
  for (size_t i = 1; i < segments.size(); ++i) {
    EXPECT_EQ(segments[i].rc.left, segments[i - 1].rc.right);
    EXPECT_EQ(segments[i].rc.top, segments[0].rc.top);
  }
  EXPECT_EQ(segments[1].nCouleurFond, ox::kCouleurDefaut2);
}

TEST(HighlightLayout, RightAlignedWrappedLinesEndAtTheRightEdge) {
  Canvas canvas(200, 200);
  Style style({10, 0, 130, 200}, true, ox::kDroite);
  CSurlignageRecherche highlight(0, 0x0000FF, nullptr);
  const wchar_t* text = L"the quick brown fox jumps over the lazy dog and the fox runs";
  ASSERT_EQ(highlight.nCherche(text, L"fox"), 2);
  const auto segments = Layout(highlight, style, text, canvas.Dc());
  // Group by line; every line but the last ends at the rectangle's right edge, the last one too once aligned.
  std::vector<LONG> tops;
  // Stretches of one line share their top and follow one another in the list, so a new top starts
  // a new line.
  for (const auto& s : segments)
    if (tops.empty() || tops.back() != s.rc.top) tops.push_back(s.rc.top);
  ASSERT_GE(tops.size(), 3u);
  for (LONG top : tops) {
    LONG right = 0;
    for (const auto& s : segments)
      if (s.rc.top == top) right = std::max(right, s.rc.right);
    EXPECT_NEAR(right, 130, 1) << "line at " << top;
  }
  // Exactly two highlighted stretches: neither "fox" is lost at a wrap or cut into two pieces.
  int highlighted = 0;
  for (const auto& s : segments) highlighted += s.bSurligne;
  EXPECT_EQ(highlighted, 2);
}

TEST(HighlightLayout, LongWordsStayWholeAndLinesBelowTheBottomAreDropped) {
  Canvas canvas(200, 200);
  CSurlignageRecherche highlight(0, 0x0000FF, nullptr);
  {
    Style style({0, 0, 30, 200}, true, ox::kGauche);
    const wchar_t* text = L"extraordinarily long";
    highlight.nCherche(text, L"long");
    const auto segments = Layout(highlight, style, text, canvas.Dc());
    ASSERT_FALSE(segments.empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the stretch begins with the whole word, although the rectangle is just 30 pixels wide.
    EXPECT_EQ(std::wstring(segments[0].pszTexte, size_t(segments[0].nLongueur)).rfind(L"extraordinarily", 0), 0u);
    EXPECT_GT(segments[0].rc.right - segments[0].rc.left, 30);
  }
  {
    Style style({0, 0, 60, 14}, true, ox::kGauche);
    const wchar_t* text = L"aa bb cc dd ee ff gg hh ii jj kk ll mm nn";
    highlight.nCherche(text, L"nn");
    const auto segments = Layout(highlight, style, text, canvas.Dc());
    // The rectangle ends at 14. The 16 pixels added leave room for a last line that starts past
    // the bottom, but not for the rest of the wrapped text.
    for (const auto& s : segments) EXPECT_LE(s.rc.top, 14 + 16);
    EXPECT_FALSE(segments.back().bSurligne);  // the match on the last line was never reached
  }
}

// A right-aligned wrapped paragraph in a proportional face, with matches inside and at the end of lines: each
// line, read back as one run of text, must ink within the rectangle it is laid out in.
TEST(HighlightLayout, RightAlignedLinesKeepTheirInkWithinTheRectangle) {
  Canvas canvas(400, 400);
  for (const LONG height : {-12L, -18L}) {  // 9 points at 96 and at 144 dots per inch
    LOGFONTW font = Tahoma();
    font.lfHeight = height;
    wcscpy(font.lfFaceName, L"Arial");
    // The width grows with the font, 220 x 1.5 = 330 as 12 x 1.5 = 18, so both sizes wrap in
    // similar proportions.
    const LONG width = height == -12 ? 220 : 330;
    Style style({6, 4, 6 + width, 396}, true, ox::kDroite);
    style.SetPolice(font);
    const wchar_t* text =
        L"An order ships once it is paid. A second order from the same customer waits until the first order has "
        L"left the warehouse, and a cancelled order is never shipped.";
    CSurlignageRecherche highlight(ox::kSearchWholeWords, 0x0000FF, nullptr);
    ASSERT_EQ(highlight.nCherche(text, L"order"), 4);
    const auto segments = Layout(highlight, style, text, canvas.Dc());
    ASSERT_FALSE(segments.empty());
    const ox::GdiObject<HFONT> hFont(CreateFontIndirectW(&font));
    // Selected so that the measurements below use the font of the layout. It is declared after the
    // font and therefore destroyed before it, because GDI must not delete a font that is still
    // selected.
    const ox::ScopedSelect selected(canvas.Dc(), hFont.get());
    size_t first = 0;
    int lines = 0;
    // Each pass takes the stretches from first up to end that share a top, and joins their text
    // into one line. Trailing spaces are then removed, because they add to the measured width but
    // leave no ink.
    while (first < segments.size()) {
      size_t end = first;
      std::wstring line;
      while (end < segments.size() && segments[end].rc.top == segments[first].rc.top) {
        line.append(segments[end].pszTexte, size_t(segments[end].nLongueur));
        ++end;
      }
      while (!line.empty() && line.back() == L' ') line.pop_back();
      SIZE extent = {};
      GetTextExtentPoint32W(canvas.Dc(), line.c_str(), int(line.size()), &extent);
      ABC abc = {};
      if (!line.empty()) GetCharABCWidthsW(canvas.Dc(), line.back(), line.back(), &abc);
      // A negative C width means that the last glyph reaches past its advance: with -2, the ink
      // ends 2 pixels beyond the measured extent. A positive one is blank space and adds nothing,
      // and the zeroed structure does the same for an empty line.
      const LONG ink = extent.cx + std::max(0, -abc.abcC);
      EXPECT_LE(ink, width) << "line \"" << std::string(line.begin(), line.end()) << "\" at " << height;
      EXPECT_GE(segments[first].rc.left, 6) << "line at " << segments[first].rc.top;
      EXPECT_LE(segments[end - 1].rc.right, 6 + width) << "line at " << segments[first].rc.top;
      EXPECT_LE(segments[first].rc.left + ink, 6 + width) << "line at " << segments[first].rc.top;
      // The last segment is drawn from its own left: its glyphs too end within the rectangle.
      std::wstring last(segments[end - 1].pszTexte, size_t(segments[end - 1].nLongueur));
      while (!last.empty() && last.back() == L' ') last.pop_back();
      GetTextExtentPoint32W(canvas.Dc(), last.c_str(), int(last.size()), &extent);
      EXPECT_LE(segments[end - 1].rc.left + extent.cx + std::max(0, -abc.abcC), 6 + width)
          << "line at " << segments[first].rc.top;
      ++lines;
      first = end;
    }
    // Proves that the text did wrap. On a single line the checks above would say little about
    // alignment.
    EXPECT_GE(lines, 3);
  }
}

// The segments are drawn where they were measured: the ink of a stretch ends at its measured right, even for a
// text that the system would otherwise ink a few pixels wider than it measures it.
TEST(HighlightDrawing, EachSegmentInksNoWiderThanItWasMeasured) {
  Canvas canvas(400, 30);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style({0, 0, 400, 20}, false, ox::kGauche);
  LOGFONTW font = Tahoma();
  font.lfHeight = -12;
  wcscpy(font.lfFaceName, L"Arial");
  style.SetPolice(font);
  CSurlignageRecherche highlight(0, 0x0000FF, nullptr);
  const wchar_t* text = L"order from the same customer waits until";
  ASSERT_EQ(highlight.nCherche(text, L"order"), 1);
  // Drawn first and laid out again afterwards with the same highlight, style and text, so the
  // measured rectangles can be held against the pixels.
  DessineTexteSurligne(&highlight, &ctx, style, text, false, nullptr);
  std::vector<CSegmentTexte> segments;
  highlight.CalculeSegments(&ctx, style, text, segments);
  ASSERT_EQ(segments.size(), 2u);
  // The match is drawn in the highlight's colour, so the box around the black pixels belongs to
  // the second stretch alone. Its left and right can then be compared with that stretch's
  // rectangle.
  const RECT ink = canvas.Box([](COLORREF c) { return c == RGB(0, 0, 0); });
  EXPECT_GE(ink.left, segments[1].rc.left);
  EXPECT_LE(ink.right, segments[1].rc.right + 1);
  // The last letters are there: the ink reaches the measured end.
  EXPECT_GE(ink.right, segments[1].rc.right - 3);
}

TEST(HighlightDrawing, PlainTextShowsMatchesInTheirColourOnly) {
  Canvas canvas(300, 30);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style({0, 0, 300, 20}, false, ox::kGauche);
  CSurlignageRecherche highlight(0, 0x0000FF, nullptr);  // red
  const wchar_t* text = L"plain WORD plain";
  highlight.nCherche(text, L"WORD");
  DessineTexteSurligne(&highlight, &ctx, style, text, false, nullptr);
  std::vector<CSegmentTexte> segments;
  highlight.CalculeSegments(&ctx, style, text, segments);
  ASSERT_EQ(segments.size(), 3u);
  const auto red = [](COLORREF c) { return c == RGB(255, 0, 0); };
  const auto black = [](COLORREF c) { return c == RGB(0, 0, 0); };
  const RECT redInk = canvas.Box(red);
  EXPECT_GE(redInk.left, segments[1].rc.left);
  EXPECT_LE(redInk.right, segments[1].rc.right);
  EXPECT_FALSE(IsRectEmpty(&redInk));
  EXPECT_FALSE(IsRectEmpty(&segments[0].rc));
  const RECT before = canvas.Box(black, segments[0].rc);
  EXPECT_FALSE(IsRectEmpty(&before));
  // The box is limited to the first stretch, and it comes out empty when no pixel there is red.
  // The black ink found just before shows that the stretch was drawn at all.
  const RECT redBefore = canvas.Box(red, segments[0].rc);
  EXPECT_TRUE(IsRectEmpty(&redBefore));
  EXPECT_TRUE(ox::test::SaveSheet(canvas, L"highlight_plain"));
}

// The match lies inside text that already has tags, which must come through unchanged around the
// new ones. A COLORREF keeps red in its lowest byte, so 0x0080FF is written as RGB(255,128,0). A
// closing colour tag follows the match.
TEST(HighlightDrawing, MarkedUpTextWrapsMatchesInColourTags) {
  CSurlignageRecherche highlight(0, 0x0080FF, nullptr);
  const std::wstring text = std::wstring(L"a ") + ox::kCaractereBalise + L"Bbold" + ox::kCaractereBalise + L"B0 b";
  highlight.nCherche(text.c_str(), L"old");
  CChaine tagged;
  ox::TexteBaliseSurligne(highlight, text.c_str(), tagged);
  const std::wstring expected = std::wstring(L"a ") + ox::kCaractereBalise + L"Bb" + ox::kCaractereBalise +
                                L"FRGB(255,128,0)old" + ox::kCaractereBalise + L"F2" + ox::kCaractereBalise + L"B0 b";
  EXPECT_EQ(std::wstring(tagged.pszOuVide()), expected);
}

// Records the calls in order and counts the references, starting from the one that the test holds.
struct Reporter : IObjetOccurrences {
  void AjouteReferenceOccurrences() override { ++references; }
  void LibereOccurrences() override { --references; }
  void MontreOccurrence(int32_t key, int32_t start, int32_t length, uint32_t colour) override {
    shown.push_back({key, start, length, colour});
  }
  struct Shown {
    int32_t key, start, length;
    uint32_t colour;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  int references = 1;
};

// The label's occurrences get indexes 0 and 1 and the edit's gets 2, so stepping back from 0 lands
// on 2. The list holds one reference for each occurrence, which makes 1 + 2 = 3 for the label. An
// object loses its highlight through a call with start -1, length 0 and the default colour. The
// inner block destroys the list, and both counts must then return to 1.
TEST(OccurrenceList, StepsThroughTheOccurrencesAndWrapsAround) {
  Reporter label, edit;
  {
    CListeOccurrences list;
    list.SelectionneSuivante();  // nothing yet: nothing selected, nothing called
    EXPECT_EQ(list.nGetCourante(), -1);
    list.AjouteOccurrences(&label, 5, {{0, 3}, {10, 3}});
    list.AjouteOccurrences(&edit, 196, {{4, 3}});
    EXPECT_EQ(label.references, 3);
    list.Selectionne(0);
    list.SelectionnePrecedente();  // from the first to the last
    EXPECT_EQ(list.nGetCourante(), 2);
    EXPECT_EQ(edit.shown.back(), (Reporter::Shown{196, 4, 3, ox::kOccurrenceCurrentColour}));
    EXPECT_EQ(label.shown.back(), (Reporter::Shown{5, -1, 0, ox::kCouleurDefaut}));
    list.SelectionneSuivante();  // from the last to the first
    EXPECT_EQ(list.nGetCourante(), 0);
    EXPECT_EQ(label.shown.back(), (Reporter::Shown{5, 0, 3, ox::kOccurrenceCurrentColour}));
    // The current index stays at 0 although the highlight is gone, so a later step would continue
    // from there.
    list.Selectionne(-1);  // only ends the highlight
    EXPECT_EQ(list.nGetCourante(), 0);
    EXPECT_EQ(label.shown.back(), (Reporter::Shown{5, -1, 0, ox::kCouleurDefaut}));
  }
  EXPECT_EQ(label.references, 1);
  EXPECT_EQ(edit.references, 1);
}

}  // namespace
