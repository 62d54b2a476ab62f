// Drawing texts with a text style: plain, disabled, relief, rotated and justified texts, the background
// around a text and the ellipsis drawn by hand for multi-line texts.
#include <math.h>
#include <wchar.h>

#include <algorithm>
#include <vector>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/fonts/font_settings.h"
#include "draw/markup/markup_drawing.h"
#include "draw/services/device_context.h"
#include "draw/text/forced_charset.h"
#include "draw/text/justified_layout.h"
#include "draw/text/prefix_widths.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kEchappementVertical = 900;
constexpr int32_t kEchappementRenverse = 1800;
constexpr int32_t kTailleLignesTournees = 1000;
constexpr uint32_t kGrisClairFixe = 0x646464;
constexpr uint32_t kGrisFonceFixe = 0xAAAAAA;
constexpr wchar_t kEllipse[] = L"...";
constexpr wchar_t kEllipseChinoise[] = L"\u2026\u2026";
constexpr wchar_t kPrefixeArial[] = L"ARIAL";
constexpr int32_t kLongueurPrefixeArial = 5;
constexpr int32_t kLargeurArialW = 2;
constexpr double kPi = 3.14159265358979323846;
// Relief effects: offset of the shadow pass and whether a light pass comes first.
struct Relief {
  int32_t dx, dy;
  bool light;
};
constexpr Relief kReliefs[] = {
    {0, 0, false}, {1, 1, false}, {-1, -1, false}, {-1, 1, false}, {1, -1, false}, {1, 1, true},  {-1, -1, true},
    {-1, 1, true}, {1, -1, true}, {0, 1, false},   {0, -1, false}, {-1, 0, false}, {1, 0, false},
};

// A text turned a quarter up (900) or down (-900) is drawn from the other end of its rectangle: its origin moves by
// its measured height, or width.
void DecaleOrigineVerticale(CStyleTexte& style, CContexteDessin* ctx, const wchar_t* text, RECT& rect) {
  const int32_t escapement = style.police().nEchappement();
  if (escapement != kEchappementVertical && escapement != -kEchappementVertical) return;
  int32_t w = 0, h = 0;
  style.Mesure(ctx, text, &w, &h, ox::kMesureCoupe);
  if (escapement == kEchappementVertical) {
    rect.top += h;
  } else {
    rect.left += w;
  }
}

}  // namespace

namespace ox {
// The rectangle moved by the context's origin.
RECT Decale(const CContexteDessin* ctx, RECT rect) {
  ctx->DecaleRect(rect);
  return rect;
}
}  // namespace ox

namespace {

bool bCommenceParWArial(CPolice& font, const wchar_t* text) {
  if (!text || text[0] != L'W') return false;
  LOGFONTW logFont;
  font.GetLogFont(logFont);
  return _wcsnicmp(logFont.lfFaceName, kPrefixeArial, kLongueurPrefixeArial) == 0;
}

const wchar_t* pszEllipse() {
  return ox::nPageCodeExecution() == ox::kPageCodeChinoisSimplifie ? kEllipseChinoise : kEllipse;
}

// The length drawn of a multi-line text: at most 40,000 characters, or 1,000 for a longer text whose first
// 1,000 characters hold nothing to break at.
int32_t nLongueurMultiligne(const wchar_t* text) {
  const size_t length = wcsnlen(text, size_t(ox::kLongueurMaxMultiligne) + 1);
  if (length <= size_t(ox::kLongueurMaxMultiligne)) return int32_t(length);
  for (int32_t i = 0; i < ox::kLongueurSansCoupure; ++i)
    if (wcschr(L" \r\n\t", text[i])) return ox::kLongueurMaxMultiligne;
  return ox::kLongueurSansCoupure;
}

// The system's word break keeps a word on a line only when the separator after it fits too: a line that fits
// only without that separator loses its last word, so that the lines walked are the lines drawn.
void KeepLastWordAsTheSystemDoes(CStyleTexte& style, CContexteDessin* ctx, const wchar_t* rest, int32_t width,
                                 CChaine& line, SIZE& size) {
  const int32_t length = line.nLongueur();
  if (rest[length] != L' ' && rest[length] != L'\t') return;
  CChaine withSeparator;
  withSeparator.AffecteN(rest, length + 1);
  const RECT whole = style.CalculeRectTexte(ctx, withSeparator.psz(), RECT{}, ox::kCalculAvecMarge, 0);
  const int32_t separator = whole.right - whole.left - size.cx;
  if (size.cx + separator <= width) return;
  CChaine shorter;
  SIZE shorterSize;
  style.CoupeLigneLargeur(ctx, rest, width - separator, shorter, &shorterSize);
  const int32_t kept = shorter.nLongueur();
  if (kept == 0 || kept >= length || (rest[kept] != L' ' && rest[kept] != L'\t')) return;
  line.AffecteN(rest, kept);
  size = shorterSize;
}

// A mirrored device context maps a point x to the pixel width - 1 - x, the pixel that the point names, and a
// rectangle edge to edge, so that it covers the mirror of its pixels: fills and clip regions land at the mirror of
// their upright place. A text stands at its reference point, which the system's text calls take from the
// rectangle's logical edge; drawn from there it ends, mirrored, on the point's pixel, one pixel short of the
// rectangle's mirrored edge, and a clip at that edge cuts its first glyph off. The reference moves one pixel
// towards the logical left to stand on the edge again. The text is clipped through the clip region, which maps as
// every rectangle does, and not through the rectangle the system clips text to, which moves with the reference.
// The letters stay upright in a mirrored line: the ink that a hinted last glyph puts past its advance (see
// `ElargitVersMiseEnPage`) reaches past the line's logical left, where the line is flush with its rectangle when
// it is aligned to that side. The clip leaves that ink a pixel there, at the context's resolution.
class TexteMiroir {
 public:
  // `rect` becomes the rectangle to place the text from; `clip` is whether the text is cut at it.
  TexteMiroir(HDC dc, RECT& rect, bool clip) : m_dc(dc) {
    if (!(GetLayout(dc) & LAYOUT_RTL)) return;
    m_miroir = true;
    if (clip && (m_etat = SaveDC(dc)) != 0) {
      const int32_t encre = std::max(1, (GetDeviceCaps(dc, LOGPIXELSX) + kDpiReference - 1) / kDpiReference);
      IntersectClipRect(dc, rect.left - encre, rect.top, rect.right, rect.bottom);
    }
    OffsetRect(&rect, -1, 0);
  }
  ~TexteMiroir() {
    if (m_etat) RestoreDC(m_dc, m_etat);
  }
  TexteMiroir(const TexteMiroir&) = delete;
  TexteMiroir& operator=(const TexteMiroir&) = delete;
  // The flags for DrawTextW: the clip region cuts the text in place of its placement rectangle.
  UINT nFormat(UINT flags) const { return m_miroir ? flags | DT_NOCLIP : flags; }
  bool bMiroir() const { return m_miroir; }

 private:
  static constexpr int32_t kDpiReference = 96;
  HDC m_dc;
  bool m_miroir = false;
  int32_t m_etat = 0;
};

// DrawTextW at the place of the rectangle, mirrored or not (see `TexteMiroir`).
void DessineTexteSysteme(HDC dc, const wchar_t* text, int32_t length, RECT rect, UINT flags) {
  const TexteMiroir miroir(dc, rect, !(flags & DT_NOCLIP));
  DrawTextW(dc, text, length, &rect, miroir.nFormat(flags));
}
}  // namespace

// ---- Lines

template <typename Visitor>
void CStyleTexte::ParcourtLignes(CContexteDessin* ctx, const wchar_t* text, Visitor&& visit) {
  int32_t y = m_rect.top;
  int32_t index = 0;
  const int32_t width = m_rect.right - m_rect.left;
  const wchar_t* start = text;
  for (;;) {
    const wchar_t* end = wcsstr(start, L"\r\n");
    CChaine paragraph;
    paragraph.AffecteN(start, end ? int32_t(end - start) : int32_t(wcslen(start)));
    const RECT natural = CalculeRectTexte(ctx, paragraph.psz(), RECT{}, 0, 0);
    int32_t lineHeight = natural.bottom - natural.top;
    if (lineHeight == 0) lineHeight = nHauteurLigne(ctx);
    if (m_coupureMots && natural.right - natural.left > width) {
      const wchar_t* rest = paragraph.pszOuVide();
      while (*rest) {
        CChaine line;
        SIZE size;
        CoupeLigneLargeur(ctx, rest, width, line, &size);
        if (line.bVide()) break;
        KeepLastWordAsTheSystemDoes(*this, ctx, rest, width, line, size);
        if (!visit(index++, RECT{m_rect.left, y, m_rect.left + size.cx, y + size.cy}, line.psz())) return;
        y += size.cy;
        rest += line.nLongueur();
        if (*rest == L' ' || *rest == 0xA0) ++rest;
      }
    } else {
      const RECT line{m_rect.left, y, m_rect.left + natural.right - natural.left, y + lineHeight};
      if (!visit(index++, line, paragraph.pszOuVide())) return;
      y += lineHeight;
    }
    if (!end) return;
    start = end + 2;
  }
}

// ---- Drawing in the layout rectangle

namespace {
// A hinted glyph can reach a pixel past its advance, so the ink of a line's last glyph (its first, right to left)
// can pass the measured width, and clipping at that width cuts the glyph. The rectangle the text is drawn in is
// widened within the layout rectangle on the sides where that does not move the text: DrawTextW places each line
// from the side it aligns to (or around the middle, widened evenly), and wraps a text the same at any width from
// its widest line's to the layout's.
void ElargitVersMiseEnPage(RECT& rect, const RECT& miseEnPage, UINT alignement) {
  if (IsRectEmpty(&rect)) return;
  const LONG gauche = std::max<LONG>(0, rect.left - miseEnPage.left);
  const LONG droite = std::max<LONG>(0, miseEnPage.right - rect.right);
  if (alignement & DT_CENTER) {
    const LONG marge = std::min(gauche, droite);
    rect.left -= marge;
    rect.right += marge;
  } else if (alignement & DT_RIGHT) {
    rect.left -= gauche;
  } else {
    rect.right += droite;
  }
}
}  // namespace

UINT CStyleTexte::nAlignementTrace(const wchar_t* text) const {
  // A single line is placed by its rectangle: drawn from its left edge, or from its right edge right to left
  // (see DessineLigne). Several lines take the alignment flags of the style's format.
  if (!m_multiligne) return m_droiteAGauche ? DT_RIGHT : DT_LEFT;
  return nFormat(text) & (DT_CENTER | DT_RIGHT);
}

void CStyleTexte::Dessine(CContexteDessin* ctx, const wchar_t* text, bool disabled) {
  const CJeuCaracteresForce guard(this, text);
  const bool ellipsis = bEllipseMultiligne(text);
  RECT r;
  CalculeRect(ctx, text, &r, ellipsis ? ox::kMesureCoupe : ox::kMesureAjuste);
  RECT visible = r;
  if (disabled) {
    ++visible.right;
    ++visible.bottom;
  }
  IntersectRect(&visible, &visible, &m_rect);
  if (ctx && ctx->hDC && !ctx->bRectVisible(&visible)) return;
  // A text drawn from its right edge cannot have its rectangle widened there without moving: it is clipped at
  // the layout rectangle through the device context instead, for the time of the drawing.
  int32_t clipSaved = 0;
  const int32_t clipping = m_decoupage;
  if (!ellipsis && !m_rtf && !m_police.bTournee() && !(m_alignementH == ox::kJustifie && m_multiligne)) {
    const UINT alignment = nAlignementTrace(text);
    if (!(alignment & DT_RIGHT)) {
      ElargitVersMiseEnPage(visible, m_rect, alignment);
    } else if (clipping && ctx && ctx->hDC && visible.right < m_rect.right && (clipSaved = SaveDC(ctx->hDC)) != 0) {
      const RECT layout = ox::Decale(ctx, m_rect);
      IntersectClipRect(ctx->hDC, layout.left, layout.top, layout.right, layout.bottom);
      m_decoupage = 0;
    }
  }
  const int32_t saved = ellipsis ? nPrepareEllipse(ctx, text, r, disabled) : 0;
  if (m_effet != 0 && !disabled) {
    DessineRelief(ctx, text, visible);
  } else {
    DessineTexteDans(ctx, text, visible, disabled);
  }
  if (saved && ctx && ctx->hDC) RestoreDC(ctx->hDC, saved);
  if (clipSaved) {
    m_decoupage = clipping;
    RestoreDC(ctx->hDC, clipSaved);
  }
}

void CStyleTexte::DessineHDC(HDC dc, const wchar_t* text, bool disabled) {
  CContexteDessin ctx(dc, POINT{}, 0);
  Dessine(&ctx, text, disabled);
}

void CStyleTexte::DessineTexteDansHDC(HDC dc, const wchar_t* text, RECT rect, bool disabled) {
  CContexteDessin ctx(dc, POINT{}, 0);
  DessineTexteDans(&ctx, text, rect, disabled);
}

void CStyleTexte::DessineSiVisible(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled) {
  if (ctx && ctx->hDC && !ctx->bRectVisible(&rect)) return;
  if (m_effet != 0 && !disabled) {
    DessineRelief(ctx, text, rect);
  } else {
    DessineTexteDans(ctx, text, rect, disabled);
  }
}

void CStyleTexte::DessineTexteDans(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled) {
  if (!text || !text[0] || !ctx || !ctx->hDC) return;
  if (m_rtf) {
    DessineRTF(ctx, text, rect, disabled);
    return;
  }
  HDC dc = ctx->hDC;
  const ox::ScopedSelect select(dc, m_police.hGetFont());
  if (m_police.bTournee()) {
    SetGraphicsMode(dc, GM_ADVANCED);
    if (nGetLayoutDC(dc) != 0) {
      // Rotated text on a mirrored device context is drawn unmirrored into a copy of what lies under it.
      RECT clip;
      GetClipBox(dc, &clip);
      const int32_t w = clip.right - clip.left, h = clip.bottom - clip.top;
      const ox::MemoryDc memory(CreateCompatibleDC(dc));
      const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, w, h));
      const ox::ScopedSelect selectBitmap(memory.get(), bitmap.get());
      BitBlt(memory.get(), 0, 0, w, h, dc, clip.left, clip.top, SRCCOPY);
      CContexteDessin copy(*ctx);
      copy.ChangeDC(memory.get());
      OffsetRect(&rect, -clip.left, -clip.top);
      {
        const ox::ScopedSelect selectFont(memory.get(), m_police.hGetFont());
        SetGraphicsMode(memory.get(), GM_ADVANCED);
        if (m_multiligne && wcsstr(text, L"\r\n")) {
          DessineLignesTournees(&copy, text, rect);
        } else {
          DessineCouleur(&copy, text, rect, m_police.nGetCouleur());
        }
      }
      BitBlt(dc, clip.left, clip.top, w, h, memory.get(), 0, 0, SRCCOPY);
      return;
    }
  }
  if (m_alignementH == ox::kJustifie && m_multiligne) {
    DessineJustifie(ctx, text, rect, disabled);
  } else if (disabled) {
    DessineGrise(ctx, text, rect);
  } else {
    DessineCouleur(ctx, text, rect, m_police.nGetCouleur());
  }
}

void CStyleTexte::AppliqueCouleurs(HDC dc, uint32_t colour) const {
  SetTextColor(dc, nCouleurRGB(colour));
  if (!bCouleurParDefaut(m_couleurFond)) {
    SetBkMode(dc, OPAQUE);
    COLORREF background = nCouleurRGB(m_couleurFond);
    if ((m_couleurFond >> 24) == 0) background |= ox::gnDrapeauPalette;
    SetBkColor(dc, background);
  } else {
    SetBkMode(dc, TRANSPARENT);
  }
}

void CStyleTexte::DessineCouleur(CContexteDessin* ctx, const wchar_t* text, RECT rect, uint32_t colour) {
  if (bCouleurParDefaut(colour) || !ctx || !ctx->hDC) return;
  HDC dc = ctx->hDC;
  AppliqueCouleurs(dc, colour);
  if (m_multiligne && !m_police.bTournee()) {
    DessineTexteSysteme(dc, text, nLongueurMultiligne(text), ox::Decale(ctx, rect), nFormat(text));
    return;
  }
  DecaleOrigineVerticale(*this, ctx, text, rect);
  DessineLigne(ctx, text, rect);
}

void CStyleTexte::DessineLigne(CContexteDessin* ctx, const wchar_t* text, RECT rect) {
  HDC dc = ctx->hDC;
  rect = ox::Decale(ctx, rect);
  int32_t length;
  if (const wchar_t* feed = wcschr(text, L'\n')) {
    length = int32_t(feed - text);
    if (length > 0 && text[length - 1] == L'\r') --length;
  } else {
    length = int32_t(wcsnlen(text, size_t(ox::kLongueurMaxLigne)));
  }
  uint32_t flags = DT_EXPANDTABS | m_formatSupplementaire;
  if (!m_decoupage) flags |= DT_NOCLIP;
  if (!m_prefixe) flags |= DT_NOPREFIX;
  if (m_police.bTournee()) {
    flags |= DT_NOCLIP;
    if (m_police.nEchappement() == kEchappementRenverse) {
      rect.left = rect.right;
      rect.top = rect.bottom;
    }
  }
  if (m_droiteAGauche) {
    flags |= (!m_multiligne && text[0] == L'-') ? DT_RIGHT : (DT_RTLREADING | DT_RIGHT);
  }
  if (m_decoupage && m_police.bItalique() && nGetLayoutDC(dc) != 0) flags |= DT_NOCLIP;
  DessineTexteSysteme(dc, text, length, rect, flags | DT_SINGLELINE);
}

bool CStyleTexte::bDessineLigneAuxAvances(CContexteDessin* ctx, const wchar_t* text, int32_t length, RECT rect) {
  if (!ctx || !ctx->hDC || !text || m_rtf || m_effet != 0 || m_police.bTournee() || m_droiteAGauche) return false;
  if (length <= 0) return true;
  // A prefix character is the system's to interpret.
  if (m_prefixe && wmemchr(text, L'&', size_t(length))) return false;
  if (bCouleurParDefaut(m_police.nGetCouleur())) return true;
  HDC dc = ctx->hDC;
  const ox::ScopedSelect select(dc, m_police.hGetFont());
  std::vector<INT> fins(size_t(length), 0);
  SIZE size = {};
  if (!GetTextExtentExPointW(dc, text, length, 0, nullptr, fins.data(), &size)) return false;
  // Each glyph's advance is the step between the measured ends of the text's prefixes.
  std::vector<INT> avances(size_t(length), 0);
  for (int32_t i = 0; i < length; ++i) avances[size_t(i)] = fins[size_t(i)] - (i > 0 ? fins[size_t(i) - 1] : 0);
  AppliqueCouleurs(dc, m_police.nGetCouleur());
  rect = ox::Decale(ctx, rect);
  const UINT alignement = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  {
    const TexteMiroir miroir(dc, rect, m_decoupage != 0);
    const UINT options = m_decoupage && !miroir.bMiroir() ? ETO_CLIPPED : 0;
    ExtTextOutW(dc, rect.left, rect.top, options, &rect, text, UINT(length), avances.data());
  }
  SetTextAlign(dc, alignement);
  return true;
}

void CStyleTexte::DessineLignesTournees(CContexteDessin* ctx, const wchar_t* text, RECT rect) {
  int32_t x = rect.left, y = rect.top;
  const int32_t escapement = m_police.nEchappement();
  const double angle = escapement / 10.0 * kPi / 180.0;
  const wchar_t* start = text;
  for (;;) {
    const wchar_t* end = wcsstr(start, L"\r\n");
    CChaine line;
    line.AffecteN(start, end ? int32_t(end - start) : int32_t(wcslen(start)));
    DessineCouleur(ctx, line.pszOuVide(), RECT{x, y, x + kTailleLignesTournees, y + kTailleLignesTournees},
                   m_police.nGetCouleur());
    LOGFONTW font;
    m_police.GetLogFont(font);
    CPolice flat(m_police.pclGetSourceDPI());
    font.lfEscapement = font.lfOrientation = 0;
    flat.SetLogFont(&font);
    SIZE size = {};
    {
      HDC dc = ctx->hDC;
      const ox::ScopedSelect select(dc, flat.hGetFont());
      GetTextExtentPoint32W(dc, line.pszOuVide(), line.nLongueur(), &size);
    }
    x += int32_t(fabs(size.cy * sin(angle)));
    y += int32_t(fabs(size.cy * cos(angle)));
    if (!end) return;
    start = end + 2;
  }
}

void CStyleTexte::DessineGrise(CContexteDessin* ctx, const wchar_t* text, RECT rect) {
  HDC dc = ctx->hDC;
  uint32_t first = ox::kCouleur3DClair, second = ox::kCouleur3DOmbre;
  if (ox::Polices().grisFixe) {
    first = kGrisClairFixe;
    second = kGrisFonceFixe;
  }
  DecaleOrigineVerticale(*this, ctx, text, rect);
  SetBkMode(dc, TRANSPARENT);
  const RECT light{rect.left + 1, rect.top + 1, rect.right, rect.bottom};
  SetTextColor(dc, nCouleurRGB(first));
  if (!m_multiligne) {
    DessineLigne(ctx, text, light);
    SetTextColor(dc, nCouleurRGB(second));
    DessineLigne(ctx, text, rect);
    return;
  }
  RECT moved = ox::Decale(ctx, light);
  ++moved.right;
  DessineTexteSysteme(dc, text, nLongueurMultiligne(text), moved, nFormat(text));
  SetTextColor(dc, nCouleurRGB(second));
  DessineTexteSysteme(dc, text, nLongueurMultiligne(text), ox::Decale(ctx, rect), nFormat(text));
}

void CStyleTexte::DessineRelief(CContexteDessin* ctx, const wchar_t* text, RECT rect) {
  if (!ctx || !ctx->hDC) return;
  const Relief relief = m_effet > 0 && m_effet < int32_t(std::size(kReliefs)) ? kReliefs[m_effet] : kReliefs[0];
  const ox::ScopedSelect select(ctx->hDC, m_police.hGetFont());
  if (relief.light) {
    RECT light = rect;
    OffsetRect(&light, -relief.dx, -relief.dy);
    DessineCouleur(ctx, text, light, m_couleurLumiere);
  }
  RECT shadow = rect;
  OffsetRect(&shadow, relief.dx, relief.dy);
  DessineCouleur(ctx, text, shadow, m_couleurOmbre);
  const uint32_t background = std::exchange(m_couleurFond, ox::kCouleurDefaut);
  DessineCouleur(ctx, text, rect, m_police.nGetCouleur());
  m_couleurFond = background;
}

// ---- Justified text

namespace {
// Measures words in the style's font on the drawing context's device context.
class MesureMotsStyle : public IMesureMots {
 public:
  MesureMotsStyle(CStyleTexte& style, CContexteDessin* ctx) : m_style(style), m_ctx(ctx) {}
  void Mesure(SIZE* size, const wchar_t* text) override {
    if (!text[0] || (text[0] == L'\r' && text[1] == L'\n' && !text[2])) {
      *size = SIZE{0, m_style.nHauteurLigne(m_ctx)};
      return;
    }
    const RECT r = m_style.CalculeRectTexte(m_ctx, text, RECT{}, 0, 0);
    *size = SIZE{r.right - r.left, m_style.nHauteurLigne(m_ctx)};
  }
  bool bLargeursPrefixes(const wchar_t* text, int32_t length, std::vector<int32_t>& widths) override {
    HDC dc = m_ctx->hDC;
    const ox::ScopedSelect select(dc, m_style.police().hGetFont());
    // Only the word's own characters decide: a "&" or a tab later in the text leaves this word's widths valid.
    const ox::LargeursPrefixes prefixes(dc, text, length, true);
    if (!prefixes.bValide()) return false;
    widths.resize(size_t(length));
    for (int32_t n = 0; n < length; ++n) widths[size_t(n)] = prefixes.nLargeur(n + 1);
    return true;
  }

 private:
  CStyleTexte& m_style;
  CContexteDessin* m_ctx;
};
}  // namespace

void CStyleTexte::DessineJustifie(CContexteDessin* ctx, const wchar_t* text, RECT rect, bool disabled) {
  const int32_t width = rect.right - rect.left;
  if (width < 1) return;
  MesureMotsStyle measure(*this, ctx);
  CMiseEnPageMots layout(width, rect.bottom - rect.top, &measure);
  layout.Prepare(text);
  layout.Dispose();
  for (int32_t i = 0; i < layout.nNombreMots(); ++i) {
    const MotPlace& word = layout.mot(i);
    const RECT place{rect.left + word.x, rect.top + word.y, rect.left + word.x + word.largeur,
                     rect.top + word.y + word.hauteurLigne};
    if (place.top > rect.bottom) break;
    const int32_t multiline = std::exchange(m_multiligne, 0);
    if (disabled) {
      DessineGrise(ctx, word.texte, place);
    } else {
      DessineCouleur(ctx, word.texte, place, m_police.nGetCouleur());
    }
    m_multiligne = multiline;
  }
  // The style's rectangle takes the laid-out height, so that its caller learns how tall the text is, also when
  // it needs more lines than the rectangle had.
  m_rect.bottom = m_rect.top + layout.nHauteur();
}

// ---- Background around the text

void CStyleTexte::DessineAvecFond(CContexteDessin* ctx, const wchar_t* text, bool disabled, int32_t extraLeft,
                                  int32_t extraRight) {
  const CJeuCaracteresForce guard(this, text);
  const RECT outer{m_rect.left - extraLeft, m_rect.top, m_rect.right + extraRight, m_rect.bottom};
  if (!ctx) return;
  if (!text || !text[0]) {
    ctx->RemplitRect(outer, m_couleurFond);
    return;
  }
  RECT r;
  CalculeRect(ctx, text, &r, ox::kMesureCoupe);
  const bool ellipsis = bEllipseMultiligne(text);
  const bool arialW = bCommenceParWArial(m_police, text);
  if (arialW) r.right -= kLargeurArialW;
  if (disabled) {
    ++r.right;
    ++r.bottom;
  }
  IntersectRect(&r, &r, &m_rect);
  RECT visibleOuter = outer;
  if (ctx->hDC && !ctx->bRectVisible(&visibleOuter)) return;
  if (m_effet != 0 && !disabled) {
    DessineRelief(ctx, text, r);
    return;
  }
  int32_t codePage = m_pageCode;
  if (codePage == 0) {
    CSourceDPI* source = m_police.pclGetSourceDPI();
    codePage = source ? source->nGetPageCode() : ox::kPageCodeInconnue;
    if (codePage == ox::kPageCodeInconnue) codePage = int32_t(ox::nPageCodeExecution());
  }
  // A text without a colour paints no background of its own: the fill covers its box too.
  if (m_police.bItalique() || codePage == int32_t(ox::kPageCodeUTF8) || bCouleurParDefaut(m_police.nGetCouleur())) {
    ctx->RemplitRect(outer, m_couleurFond);
  }
  if (!m_multiligne && !wcschr(text, L'\t')) {
    if (!bCouleurParDefaut(m_couleurFond) && ctx->hDC) {
      const ox::GdiObject<HBRUSH> brush(hCreeBrosse(m_couleurFond));
      auto fill = [&](RECT band) {
        band = ox::Decale(ctx, band);
        FillRect(ctx->hDC, &band, brush.get());
      };
      if (outer.top <= r.top) fill(RECT{outer.left, outer.top, outer.right, r.top});
      if (outer.bottom >= r.bottom) fill(RECT{outer.left, r.bottom, outer.right, outer.bottom});
      if (outer.left <= r.left) fill(RECT{outer.left, r.top, r.left, r.bottom});
      if (outer.right >= r.right) fill(RECT{r.right - 1, r.top, outer.right, r.bottom});
    }
  } else {
    ctx->RemplitRect(outer, m_couleurFond);
    r.right = m_rect.right;
    if (m_alignementH == ox::kCentre) r.left = m_rect.left;
  }
  if (arialW) r.right += kLargeurArialW;
  // The last glyph keeps the ink that its hinting puts past the measured width (as in `Dessine`), up to the edge of
  // the area filled: the text is clipped there through the device context, for the time of the drawing.
  int32_t clipSaved = 0;
  const int32_t clipping = m_decoupage;
  if (clipping && !ellipsis && !m_police.bTournee() && ctx->hDC && (clipSaved = SaveDC(ctx->hDC)) != 0) {
    const RECT filled = ox::Decale(ctx, outer);
    IntersectClipRect(ctx->hDC, filled.left, filled.top, filled.right, filled.bottom);
    m_decoupage = 0;
  }
  int32_t saved = 0;
  if (ellipsis) {
    const RECT layout = std::exchange(m_rect, r);
    RECT textRect;
    CalculeRect(ctx, text, &textRect, ox::kMesureCoupe);
    saved = nPrepareEllipse(ctx, text, textRect, disabled);
    m_rect = layout;
  }
  DessineTexteDans(ctx, text, r, disabled);
  if (saved && ctx->hDC) RestoreDC(ctx->hDC, saved);
  if (clipSaved) {
    m_decoupage = clipping;
    RestoreDC(ctx->hDC, clipSaved);
  }
}

// ---- Hand-drawn ellipsis

int32_t CStyleTexte::nPrepareEllipse(CContexteDessin* ctx, const wchar_t* text, RECT r, bool disabled) {
  if (!ctx || !ctx->hDC) return 0;
  if (r.bottom <= m_rect.bottom && r.right <= m_rect.right) return 0;
  HDC dc = ctx->hDC;
  const wchar_t* ellipsisText = pszEllipse();
  int32_t ellipsisWidth = 0;
  {
    const uint32_t extra = std::exchange(m_formatSupplementaire, 0);
    const int32_t multiline = std::exchange(m_multiligne, 0);
    Mesure(ctx, ellipsisText, &ellipsisWidth, nullptr, ox::kMesureCoupe);
    m_multiligne = multiline;
    m_formatSupplementaire = extra;
  }
  // The end of the last line that fits.
  int32_t endX = 0;
  bool anyLine = false;
  ParcourtLignes(ctx, text, [&](int32_t, const RECT& line, const wchar_t*) {
    if (line.bottom > m_rect.bottom) return false;
    endX = line.right;
    anyLine = true;
    return true;
  });
  if (anyLine) {
    if (m_alignementH == ox::kCentre) endX = endX + (m_rect.right - endX) / 2;
    if (m_alignementH == ox::kDroite) endX = m_rect.right;
  }
  const int32_t h = nHauteurLigne(ctx);
  RECT e;
  e.left = std::min<int32_t>(anyLine ? endX : 0, m_rect.right - ellipsisWidth);
  e.right = e.left + ellipsisWidth;
  const int32_t height = m_rect.bottom - m_rect.top;
  const int32_t rem = h > 0 && m_rect.bottom >= h ? height % h : 0;
  e.top = m_rect.bottom - rem - h;
  e.bottom = e.top + h;

  int32_t saved = 0;
  const uint32_t extra = std::exchange(m_formatSupplementaire, 0);
  const int32_t multiline = std::exchange(m_multiligne, 0);
  auto drawEllipsis = [&](const RECT& place) {
    m_multiligne = 0;
    // Drawn up to the layout's right edge: dots may take a pixel or two more than they measure.
    DessineTexteDans(ctx, ellipsisText, RECT{place.left, place.top, m_rect.right, place.bottom}, disabled);
    m_multiligne = multiline;
    if (!saved) saved = SaveDC(dc);
    const RECT excluded = ox::Decale(ctx, RECT{place.left, place.top, m_rect.right, place.bottom});
    ExcludeClipRect(dc, excluded.left, excluded.top, excluded.right, excluded.bottom);
  };
  int32_t perLine = 0;
  if (r.right - r.left > m_rect.right - m_rect.left && !m_coupureMots && height >= 2 * h) {
    const int32_t limit = m_rect.right - ellipsisWidth;
    m_multiligne = multiline;
    ParcourtLignes(ctx, text, [&](int32_t, const RECT& line, const wchar_t*) {
      if (line.right > limit) {
        drawEllipsis(RECT{limit, line.top, m_rect.right, line.bottom});
        ++perLine;
      }
      return true;
    });
  }
  if (r.bottom - r.top > height || perLine == 0) drawEllipsis(e);
  if (e.bottom < m_rect.bottom) {
    if (!saved) saved = SaveDC(dc);
    const RECT below = ox::Decale(ctx, RECT{m_rect.left, e.bottom, m_rect.right, m_rect.bottom});
    ExcludeClipRect(dc, below.left, below.top, below.right, below.bottom);
  }
  m_multiligne = multiline;
  m_formatSupplementaire = extra;
  return saved;
}

// ---- Marked-up texts

void CStyleTexte::DessineBalise(CContexteDessin* ctx, const wchar_t* text, uint32_t flags, bool disabled) {
  if (text && wcschr(text, ox::kCaractereBalise)) {
    CDessinTexteBalise drawer(this, text);
    drawer.Dessine(ctx, flags, ox::kOptionDessinBalise, nullptr);
    return;
  }
  Dessine(ctx, text, disabled);
}

void CStyleTexte::DessineBaliseDans(CContexteDessin* ctx, const wchar_t* text, uint32_t flags, RECT rect,
                                    bool disabled) {
  if (text && wcschr(text, ox::kCaractereBalise)) {
    CDessinTexteBalise drawer(this, text);
    drawer.Dessine(ctx, flags, ox::kOptionDessinBalise, &rect);
    return;
  }
  DessineTexteDans(ctx, text, rect, disabled);
}
