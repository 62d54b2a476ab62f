// Measuring, placing and cutting texts with a text style.
#include <math.h>
#include <wchar.h>

#include <algorithm>
#include <cstdint>

#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/services/device_context.h"
#include "draw/text/forced_charset.h"
#include "draw/text/prefix_widths.h"
#include "draw/text/text_style.h"

namespace {
// Format bits that measuring leaves out: word break, edit-control breaking and the three ellipses.
constexpr uint32_t kFormatSansCoupures =
    DT_WORDBREAK | DT_EDITCONTROL | DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;
// Width given when the letter A is measured for the line height. Only the bottom of that result is
// kept, so the value just has to leave the letter on one line.
constexpr int32_t kLargeurMesureLigne = 1000;
// Modes of `CStyleTexte::MesureDC` that limit a rich text to the width, and the one that also clamps to it.
constexpr int32_t kMesureRichLimitee = 1;
constexpr int32_t kMesureRichLimiteeBornee = 9;
constexpr int32_t kLargeurRichIllimitee = 0x7FFFFFFF;
constexpr int32_t kLargeurArialW = 2;  // a leading W overhangs in Arial faces
constexpr wchar_t kPrefixeArial[] = L"ARIAL";
// Must equal the number of letters in `kPrefixeArial`. The comparison stops after that many
// characters and ignores case, so longer face names that begin with Arial match too.
constexpr int32_t kLongueurPrefixeArial = 5;
constexpr int32_t kDiviseurItalique = 4;
// Pixels by which a text ending in a full stop may exceed the available width before `Mesure`
// wraps it: with 100 available, 102 stays on one line and 103 is wrapped.
constexpr int32_t kToleranceFinDePhrase = 2;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDixiemesParDegre = 10.0;

// A rectangle read from a damaged record may have any edges: sizes and places derived from them are computed wide
// and brought back into range, so an absurd rectangle gives the nearest answer that a coordinate can hold.
int32_t nDansPlage(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
int32_t nEtendue(LONG debut, LONG fin) { return nDansPlage(int64_t{fin} - debut); }
// The result is negative when the margin exceeds the width: edges 0 and 10 with a margin of 15
// give -5.
int32_t nLargeurSansMarge(const RECT& r, int32_t marge) { return nDansPlage(int64_t{r.right} - r.left - marge); }

// A device context for measuring when the caller gives no drawing context: the screen's.
class ContexteMesure {
 public:
  // `ctx` may be null or carry no device context. With a usable one the constructor returns early
  // and `m_dc` stays empty, which is how `ctx()` knows to hand back the caller's context instead
  // of `m_own`.
  explicit ContexteMesure(CContexteDessin* ctx, bool desktopWindow = false) : m_given(ctx) {
    if (ctx && ctx->hDC) return;
    m_dc = desktopWindow ? ox::WindowDc::Whole(GetDesktopWindow()) : ox::WindowDc(nullptr);
    m_own.hDC = m_dc.get();
  }
  CContexteDessin* ctx() { return m_dc ? &m_own : m_given; }
  HDC dc() { return ctx()->hDC; }

 private:
  CContexteDessin* m_given;
  ox::WindowDc m_dc;
  CContexteDessin m_own;
};

// A lone carriage return or a lone line feed does not count. `p[1]` is read only after a carriage
// return, so the test never looks past the terminating null.
bool bEstSeparateur(const wchar_t* p) { return *p == L' ' || *p == L'\t' || (p[0] == L'\r' && p[1] == L'\n'); }
// Valid only where `bEstSeparateur` has said yes: it looks at the first character alone and takes
// a carriage return to mean the pair.
int32_t nLongueurSeparateur(const wchar_t* p) { return p[0] == L'\r' ? 2 : 1; }

// Replaces a size by that of the upright box around it once turned. The angle is in tenths of a
// degree: 100 by 20 at 900 becomes 20 by 100. The absolute values make the quadrant irrelevant,
// and fractions are cut off.
void TourneBoite(int32_t escapement, int32_t* width, int32_t* height) {
  const double angle = escapement / kDixiemesParDegre * kPi / 180.0;
  const double w = *width, h = *height;
  *width = int32_t(fabs(w * cos(angle)) + fabs(h * sin(angle)));
  *height = int32_t(fabs(h * cos(angle)) + fabs(w * sin(angle)));
}
}  // namespace

namespace ox {
// Single-line widths of the prefixes of one text in a style, as `CalculeRectTexte` would measure them,
// from one pass over the text when its characters allow.
class MesureLigne {
 public:
  // Keeps the `text` pointer without copying it, so the characters must stay in place and
  // unchanged while widths are being asked for.
  MesureLigne(CStyleTexte& style, CContexteDessin* ctx, const wchar_t* text, int32_t length, int32_t mode)
      : m_style(style),
        m_measure(ctx),
        m_text(text),
        m_mode(mode),
        m_select(m_measure.dc(), style.police().hGetFont()),
        m_widths(m_measure.dc(), text, length, !(style.nFormat(text) & DT_NOPREFIX)) {
    // Without prefix widths, `nLargeur` measures through `CalculeRectTexte`, which adds the Arial,
    // italic and margin allowances itself, so `m_extra` is not needed.
    if (!m_widths.bValide()) return;
    TEXTMETRICW metrics = {};
    GetTextMetricsW(m_measure.dc(), &metrics);
    LOGFONTW font;
    style.GetLogFont(font);
    // The allowances from here on repeat those of `CalculeRectTexte` and must change together with
    // them. Testing the first character once is enough, because every non-empty prefix starts with
    // it.
    if (_wcsnicmp(font.lfFaceName, kPrefixeArial, kLongueurPrefixeArial) == 0 && text[0] == L'W') {
      m_extra += kLargeurArialW;
    }
    if (style.police().bItalique() && !(mode & (kCalculMultiligne | kCalculSansItalique))) {
      m_extra += metrics.tmHeight / kDiviseurItalique;
    }
    if (mode & kCalculAvecMarge) m_extra += style.nGetMarge();
  }
  // An empty prefix is 0 wide, without the allowances. The fallback copies and measures the prefix
  // anew on each call, so a loop over a long text costs much more there than with `m_widths`.
  int32_t nLargeur(int32_t n) {
    if (n <= 0) return 0;
    if (m_widths.bValide()) return m_widths.nLargeur(n) + m_extra;
    CChaine prefix;
    prefix.AffecteN(m_text, n);
    const RECT r = m_style.CalculeRectTexte(m_measure.ctx(), prefix.psz(), RECT{}, m_mode, 0);
    return r.right - r.left;
  }
  CContexteDessin* ctx() { return m_measure.ctx(); }

 private:
  CStyleTexte& m_style;
  ContexteMesure m_measure;
  const wchar_t* m_text;
  int32_t m_mode;
  // Declared after `m_measure` and before `m_widths` on purpose: members are initialised in
  // declaration order, so the context exists before the font is selected, and the font is in it
  // when the widths are taken.
  ox::ScopedSelect m_select;
  LargeursPrefixes m_widths;
  int32_t m_extra = 0;
};
}  // namespace ox

// Lets `DrawTextW` compute the rectangle, then corrects it for margin, over-long words, a leading
// W and italics. A rich style gets an empty rectangle, so callers that want plain measuring clear
// `m_rtf` first. `heightLimit` matters only when long words are cut.
RECT CStyleTexte::CalculeRectTexte(CContexteDessin* ctx, const wchar_t* text, RECT rect, int32_t mode,
                                   int32_t heightLimit) {
  if (!text || !text[0] || m_rtf) return RECT{};
  ContexteMesure measure(ctx);
  HDC dc = measure.dc();
  const ox::ScopedSelect select(dc, m_police.hGetFont());
  const int32_t cap = m_multiligne ? ox::kLongueurMaxMultiligne : ox::kLongueurMaxLigne;
  // The scan stops one character past the cap, so a huge text is not walked to its end just to be
  // shortened.
  const int32_t length = int32_t(std::min<size_t>(wcsnlen(text, size_t(cap) + 1), size_t(cap)));
  uint32_t flags = nFormat(text) & ~kFormatSansCoupures;
  if ((mode & ox::kCalculMultiligne) && m_multiligne) {
    if (mode & ox::kCalculCoupureEdition) flags |= DT_EDITCONTROL;
    if (m_coupureMots) flags |= DT_WORDBREAK;
  }
  // Taken before `DrawTextW`, which overwrites `rect` with the computed size.
  const int32_t width = nEtendue(rect.left, rect.right);
  DrawTextW(dc, text, length, &rect, flags | DT_CALCRECT | DT_NOCLIP);
  if (mode & ox::kCalculAvecMarge) rect.right = nDansPlage(int64_t{rect.right} + m_marge);
  // With word breaking, a word wider than the layout makes `DrawTextW` widen the rectangle: a
  // width of 100 may come back as 140. The right edge then returns to 100 and the height comes
  // from the text as cut by `nHauteurCoupee`. That method measures without
  // `kCalculCoupeMotsLongs`, so it does not come back into this branch.
  if ((mode & ox::kCalculMultiligne) && (mode & ox::kCalculCoupeMotsLongs) && (flags & DT_WORDBREAK) &&
      !(flags & DT_EDITCONTROL) && nEtendue(rect.left, rect.right) > width && width > 0 &&
      length < ox::kLongueurMaxLigne) {
    rect.right = nDansPlage(int64_t{rect.left} + width);
    rect.bottom = nDansPlage(int64_t{rect.top} + nHauteurCoupee(measure.ctx(), text, width, heightLimit));
  }
  if (text[0] == L'W') {
    LOGFONTW font;
    m_police.GetLogFont(font);
    if (_wcsnicmp(font.lfFaceName, kPrefixeArial, kLongueurPrefixeArial) == 0)
      rect.right = nDansPlage(int64_t{rect.right} + kLargeurArialW);
  }
  // A slanted last letter leans out of its cell, so a quarter of the height is added: 40 high
  // gives 10. In a context with a non-zero layout the left edge moves instead of the right; the
  // width grows equally.
  if (m_police.bItalique() && !(mode & (ox::kCalculMultiligne | ox::kCalculSansItalique))) {
    const int32_t extra = nEtendue(rect.top, rect.bottom) / kDiviseurItalique;
    if (nGetLayoutDC(dc) != 0) {
      rect.left = nDansPlage(int64_t{rect.left} - extra);
    } else {
      rect.right = nDansPlage(int64_t{rect.right} + extra);
    }
  }
  return rect;
}

// Measured once and kept in `m_hauteurLigne`; a value of zero or less means not measured yet. A
// change that affects the font's height therefore has to reset that field.
int32_t CStyleTexte::nHauteurLigne(CContexteDessin* ctx) {
  if (m_hauteurLigne > 0) return m_hauteurLigne;
  ContexteMesure measure(ctx, true);
  // Set aside so that the extra format bits cannot alter the result and `CalculeRectTexte` does
  // not answer with an empty rectangle for a rich style. Both fields are put back right after the
  // measure.
  const uint32_t extra = std::exchange(m_formatSupplementaire, 0);
  const int32_t rtf = std::exchange(m_rtf, 0);
  const RECT r = CalculeRectTexte(measure.ctx(), L"A", RECT{0, 0, kLargeurMesureLigne, 0}, ox::kCalculMultiligne, 0);
  m_formatSupplementaire = extra;
  m_rtf = rtf;
  m_hauteurLigne = r.bottom;
  return m_hauteurLigne;
}

// Measures the natural size first and wraps only if that is too wide. `width` and `height` may be
// null; an empty text gives 0 by 0.
void CStyleTexte::Mesure(CContexteDessin* ctx, const wchar_t* text, int32_t* width, int32_t* height, int32_t mode,
                         int32_t heightLimit) {
  int32_t w = 0, h = 0;
  const int32_t available = nLargeurSansMarge(m_rect, m_marge);
  const int32_t rectHeight = nEtendue(m_rect.top, m_rect.bottom);
  auto answer = [&] {
    if (width) *width = w;
    if (height) *height = h;
  };
  if (!text || !text[0]) return answer();
  if (m_multiligne && mode == ox::kMesureAjuste) {
    const int32_t lineHeight = nHauteurLigne(ctx);
    // If the text alone has enough line feeds to fill the rectangle, it is not measured: 100 high
    // with lines of 20 stops at the fifth feed. A rectangle lower than one line gives 0 and takes
    // this way at once. The answer is then the full width, with `heightLimit` as the height.
    const int32_t lines = lineHeight > 0 ? rectHeight / lineHeight : 0;
    int32_t feeds = 0, i = 0;
    for (; i < ox::kLongueurMaxMultiligne && text[i] && feeds < lines; ++i)
      if (text[i] == L'\n') ++feeds;
    if (feeds >= lines || i >= ox::kLongueurMaxMultiligne) {
      w = nEtendue(m_rect.left, m_rect.right);
      h = heightLimit;
      return answer();
    }
  }
  const CJeuCaracteresForce guard(this, text);
  // Real RTF is measured by the editor when multiline and stays 0 by 0 otherwise. Plain text in a
  // rich style goes through this method again with `m_rtf` cleared, since `CalculeRectTexte` would
  // return nothing with it set.
  if (m_rtf) {
    if (bEstTexteRTF(text)) {
      if (m_multiligne) {
        w = nEtendue(m_rect.left, m_rect.right);
        h = nHauteurRTF(ctx ? ctx->hDC : nullptr, text, w);
      }
      return answer();
    }
    m_rtf = 0;
    Mesure(ctx, text, &w, &h, mode, heightLimit);
    m_rtf = 1;
    return answer();
  }
  RECT r = CalculeRectTexte(ctx, text, RECT{}, 0, heightLimit);
  w = r.right - r.left;
  h = r.bottom - r.top;
  if (m_multiligne && m_coupureMots && w > available && !m_police.bTournee() && mode != ox::kMesureSansCoupure) {
    const int32_t lineHeight = nHauteurLigne(ctx);
    // With room for two lines at most, the rectangle itself is the answer and no wrapping is
    // computed: for lines of 16, that is any height up to 32.
    if (mode == ox::kMesureAjuste && rectHeight <= 2 * lineHeight) {
      w = available;
      h = rectHeight;
    } else if (int64_t{w} - available <= kToleranceFinDePhrase && text[wcslen(text) - 1] == L'.') {
      // The natural size stands: the final stop may overhang.
    } else {
      r = CalculeRectTexte(ctx, text, RECT{0, 0, available, 0}, ox::kCalculMultiligne | ox::kCalculCoupeMotsLongs,
                           heightLimit);
      w = r.right - r.left;
      h = r.bottom - r.top;
    }
  }
  // Done last, because the steps above work on the unturned text.
  if (m_police.bTournee()) TourneBoite(m_police.nEchappement(), &w, &h);
  answer();
}

void CStyleTexte::MesureDC(CContexteDessin* ctx, const wchar_t* text, int32_t mode, int32_t width, SIZE* size) {
  SIZE result = {};
  if (m_rtf) {
    // Only these two modes pass `width` on to the editor; the second also cuts down a result that
    // is still wider.
    const bool limited = mode == kMesureRichLimitee || mode == kMesureRichLimiteeBornee;
    bMesureRTF(text, &result, limited ? width : kLargeurRichIllimitee, 0);
    if (mode == kMesureRichLimiteeBornee && result.cx > width) result.cx = width;
    if (size) *size = result;
    return;
  }
  ContexteMesure measure(ctx);
  RECT r = CalculeRectTexte(measure.ctx(), text, RECT{}, ox::kCalculSansItalique, 0);
  // The second measure happens only when the natural width is too large, so a short text keeps its
  // own width. Multiline measuring leaves out the italic allowance by itself.
  if ((mode & ox::kCalculMultiligne) && r.right - r.left > width) {
    r = CalculeRectTexte(measure.ctx(), text, RECT{0, 0, width, 0}, ox::kCalculMultiligne, 0);
  }
  int32_t w = r.right - r.left, h = r.bottom - r.top;
  if (m_police.bTournee()) TourneBoite(m_police.nEchappement(), &w, &h);
  result = {w, h};
  if (size) *size = result;
}

void CStyleTexte::MesureHDC(HDC dc, const wchar_t* text, int32_t* width, int32_t* height) {
  CContexteDessin ctx(dc, POINT{}, 0);
  SIZE size;
  MesureDC(&ctx, text, ox::kMesureSansCoupure, -1, &size);
  if (width) *width = size.cx;
  if (height) *height = size.cy;
}

void CStyleTexte::MesureAvecDC(HDC dc, const wchar_t* text, int32_t mode, int32_t width, SIZE* size) {
  CContexteDessin ctx(dc, POINT{}, 0);
  MesureDC(&ctx, text, mode, width, size);
}

// Alignments other than those tested keep the left or top edge. Content larger than the rectangle
// is not shrunk: 120 centred in 0 to 100 runs from -10 to 110.
void AligneRect(const RECT& rect, int32_t horizontal, int32_t vertical, int32_t width, int32_t height, RECT* result) {
  int64_t x = rect.left, y = rect.top;
  if (horizontal == ox::kCentre) x = rect.left + (int64_t{rect.right} - rect.left - width) / 2;
  if (horizontal == ox::kDroite) x = int64_t{rect.right} - width;
  if (vertical == ox::kMilieu) y = rect.top + (int64_t{rect.bottom} - rect.top - height) / 2;
  if (vertical == ox::kBas) y = int64_t{rect.bottom} - height;
  const int32_t left = nDansPlage(x), top = nDansPlage(y);
  *result = RECT{left, top, nDansPlage(int64_t{left} + width), nDansPlage(int64_t{top} + height)};
}

// The margin is taken from the right edge for right alignment and from the left edge otherwise, so
// centred text shifts by half of it. Right alignment outside right-to-left also widens the box by
// one pixel: 40 wide in 0 to 100 with a margin of 5 gives 53 to 94.
void CStyleTexte::PlaceTexte(int32_t width, int32_t height, RECT* rect) const {
  RECT r = m_rect;
  if (m_alignementH == ox::kDroite) {
    const int32_t extra = m_droiteAGauche ? 0 : 1;
    r.right = nDansPlage(int64_t{r.right} - m_marge - extra);
    width = nDansPlage(int64_t{width} + extra);
  } else {
    r.left = nDansPlage(int64_t{r.left} + m_marge);
  }
  AligneRect(r, m_alignementH, m_alignementV, width, height, rect);
}

void CStyleTexte::CalculeRect(CContexteDessin* ctx, const wchar_t* text, RECT* rect, int32_t mode) {
  if (m_rtf) {
    *rect = m_rect;
    return;
  }
  int32_t width = nLargeurSansMarge(m_rect, m_marge);
  int32_t height = nEtendue(m_rect.top, m_rect.bottom);
  // Text at the top left in fitting mode needs no measure: the box is the whole rectangle less the
  // margin.
  if (!(m_alignementH == ox::kGauche && m_alignementV == ox::kHaut && mode == ox::kMesureAjuste)) {
    const int32_t available = width;
    Mesure(ctx, text, &width, &height,
           mode == ox::kMesureSansCoupure && m_coupureMots ? ox::kMesureSansCoupure : ox::kMesureCoupe);
    if (mode == ox::kMesureAjuste && m_alignementH == ox::kGauche && m_droiteAGauche) width = available;
    // Justified lines stretch to the layout's right edge, not to the widest line that wrapping left.
    if (m_alignementH == ox::kJustifie && m_multiligne) width = available;
  }
  PlaceTexte(width, height, rect);
}

void CStyleTexte::CalculeRectHDC(HDC dc, const wchar_t* text, RECT* rect, int32_t mode) {
  CContexteDessin ctx(dc, POINT{}, 0);
  CalculeRect(&ctx, text, rect, mode);
}

// Gives 0 for an empty text, and 1 for a single-line style, a zero width or an unknown line
// height. Otherwise the wrapped height is divided by the line height: 48 over 16 gives 3.
int32_t CStyleTexte::nNombreLignes(CContexteDessin* ctx, const wchar_t* text, int32_t width) {
  if (!text || !text[0]) return 0;
  const int32_t lineHeight = m_multiligne && width != 0 ? nHauteurLigne(ctx) : 0;
  if (lineHeight == 0) return 1;
  const RECT r = CalculeRectTexte(ctx, text, RECT{0, 0, width, 0}, ox::kCalculMultiligne, 0);
  return (r.bottom - r.top) / lineHeight;
}

// Keeps the whole words that fit on the first line. If "one two" fits but "one two three" does
// not, "one two" remains; if even the first word is too wide, the text becomes empty.
void CStyleTexte::CoupeAuxMots(CContexteDessin* ctx, CChaine& text, int32_t width) {
  const wchar_t* s = text.pszOuVide();
  const int32_t length = int32_t(wcslen(s));
  ox::MesureLigne measure(*this, ctx, s, length, 0);
  int32_t fitting = 0;
  for (int32_t i = 0; i < length; ++i) {
    if (!bEstSeparateur(s + i)) continue;
    if (measure.nLargeur(i) > width) {
      // Returning at once matters: `s` and `measure` point at the characters that have just been
      // cut.
      text.Tronque(fitting);
      return;
    }
    if (s[i] == L'\r') {
      text.Tronque(i);
      return;
    }
    fitting = i;
  }
  // The last word has no separator after it, so the loop has not tested it.
  if (measure.nLargeur(length) > width) text.Tronque(fitting);
}

// Cuts each paragraph that is too wide, joins them again and measures the result. A `heightLimit`
// of 0 means no limit.
int32_t CStyleTexte::nHauteurCoupee(CContexteDessin* ctx, const wchar_t* text, int32_t width, int32_t heightLimit) {
  CChaine result;
  int32_t running = 0;
  const int32_t lineHeight = nHauteurLigne(ctx);
  const wchar_t* start = text;
  for (;;) {
    const wchar_t* end = wcsstr(start, L"\r\n");
    CChaine paragraph;
    paragraph.AffecteN(start, end ? int32_t(end - start) : int32_t(wcslen(start)));
    const RECT r = CalculeRectTexte(ctx, paragraph.psz(), RECT{}, 0, 0);
    if (r.right - r.left > width) CoupeLigne(ctx, paragraph, width, heightLimit);
    if (!result.bVide()) result.Ajoute(L"\r\n");
    result.Ajoute(paragraph.pszOuVide());
    running += lineHeight;
    // One line is counted per paragraph, whatever breaks were added inside it, so this is a cheap
    // early stop. With lines of 16 and a limit of 40, the third paragraph reaches 48 and the
    // answer is 40.
    if ((heightLimit > 0 && running > heightLimit) || !end) break;
    start = end + 2;
  }
  if (heightLimit > 0 && running > heightLimit) return heightLimit;
  const RECT r = CalculeRectTexte(ctx, result.psz(), RECT{0, 0, width, 0}, ox::kCalculMultiligne, 0);
  return r.bottom - r.top;
}

// Puts one line break at the last separator that fits, or after the first word if that alone is
// too wide, then treats the rest the same way by recursion. The rest is shorter and has one line
// less of height, so the recursion ends.
void CStyleTexte::CoupeLigne(CContexteDessin* ctx, CChaine& text, int32_t width, int32_t heightLimit) {
  const wchar_t* s = text.pszOuVide();
  const int32_t length = int32_t(wcslen(s));
  ox::MesureLigne measure(*this, ctx, s, length, 0);
  int32_t previous = -1;  // index of the last separator before the overflowing piece
  // Runs up to `length` inclusive, so that the end of the text closes the last word as a separator
  // would.
  for (int32_t i = 0; i <= length; ++i) {
    const bool atEnd = i == length;
    if (!atEnd && !bEstSeparateur(s + i)) continue;
    if (measure.nLargeur(i) <= width) {
      if (atEnd) return;  // the text fits
      previous = i;
      i += nLongueurSeparateur(s + i) - 1;
      continue;
    }
    CChaine head, tail;
    bool separatorFollows;
    if (previous >= 0) {
      head.AffecteN(s, previous);
      tail.Affecte(s + previous + nLongueurSeparateur(s + previous));
      // If the overflow showed up only at the end of the text, the rest is a single last word and
      // cannot be cut further.
      separatorFollows = !atEnd;
    } else {
      if (atEnd) return;  // one single word
      head.AffecteN(s, i);
      tail.Affecte(s + i + nLongueurSeparateur(s + i));
      separatorFollows = true;
    }
    if (tail.bVide()) {
      text = head;
      return;
    }
    const int32_t remaining = heightLimit - nHauteurLigne(ctx);
    const RECT r = CalculeRectTexte(measure.ctx(), tail.psz(), RECT{}, 0, 0);
    if (r.right - r.left > width && separatorFollows && remaining > 0) CoupeLigne(ctx, tail, width, remaining);
    head.Ajoute(L"\r\n");
    head.Ajoute(tail.psz());
    // Assigned last, since `s` points into `text` and both pieces are taken from there.
    text = head;
    return;
  }
}

// Puts into `prefix` the longest run of whole words that fits with the margin, or failing that as
// many characters as fit. If not even one fits, `prefix` and `size` stay empty. `text` must not
// point into `prefix`, which is emptied before `text` is read.
void CStyleTexte::CoupeLigneLargeur(CContexteDessin* ctx, const wchar_t* text, int32_t width, CChaine& prefix,
                                    SIZE* size) {
  if (size) *size = SIZE{};
  prefix.Vide();
  if (!text || !text[0]) return;
  const int32_t length = int32_t(wcslen(text));
  ox::MesureLigne measure(*this, ctx, text, length, ox::kCalculAvecMarge);
  int32_t best = 0;
  bool anyWord = false;
  for (int32_t i = 1; i <= length; ++i) {
    if (i < length && text[i] != L' ' && text[i] != L'\t') continue;
    // In "ab  cd" the widths are tested at 2 and 6 but not at 3, so the prefix does not end in
    // blanks.
    if (text[i - 1] == L' ' || text[i - 1] == L'\t') continue;  // runs of separators end no new word
    if (measure.nLargeur(i) > width) break;
    best = i;
    anyWord = true;
  }
  if (!anyWord) {
    for (int32_t i = 1; i <= length && measure.nLargeur(i) <= width; ++i) best = i;
  }
  if (best == 0) return;
  prefix.AffecteN(text, best);
  if (size) {
    // Uses the same margin mode as the widths compared above, so that the size agrees with the
    // choice.
    const RECT r = CalculeRectTexte(measure.ctx(), prefix.psz(), RECT{}, ox::kCalculAvecMarge, 0);
    *size = SIZE{r.right - r.left, r.bottom - r.top};
  }
}
