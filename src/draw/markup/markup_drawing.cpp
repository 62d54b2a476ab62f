// The layout pass of marked-up texts: runs of plain text placed and wrapped, items read and applied.
#include "draw/markup/markup_drawing.h"

#include <math.h>
#include <stdlib.h>
#include <wchar.h>

#include <algorithm>
#include <string>

#include <ox220obj/painter.h>
#include <ox220obj/painter_records.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/records/drawing_descriptions.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/fonts/dpi_source.h"
#include "draw/images/image_parameters.h"
#include "draw/images/picture_scaling.h"
#include "draw/markup/image_table.h"
#include "draw/markup/markup_reading.h"
#include "draw/services/device_context.h"
#include "draw/text/forced_charset.h"

namespace {
// Reading stops after four digits, so "X00105" gives position 10 and leaves "5" as text.
constexpr int32_t kChiffresPosition = 4;
// A size of 12 points becomes 16 pixels.
constexpr double kPixelsParPoint = 96.0 / 72.0;
constexpr int32_t kLienTexteSimple = 1;
constexpr uint32_t kCouleurLien = RGB(0, 0, 255);
constexpr uint32_t kCouleurLienSurvole = RGB(0, 128, 128);
// Marks a letter that names no alignment, on which the cell item is given up.
constexpr int32_t kAlignementCelluleAbsent = -1;

// A default colour gives a pen that draws no line, so callers can pass such a colour without
// testing it.
DescStylo Stylo(uint32_t colour, int32_t width) {
  DescStylo pen{};
  pen.nTaille = sizeof(DescStylo);
  pen.nStyle = bCouleurParDefaut(colour) ? ox::kPenNone : ox::kPenSolid;
  pen.nLargeur = width;
  pen.nCouleur = colour;
  pen.nAlpha = ox::kOpaque;
  pen.nDeux = 2;
  pen.dValeur10 = 10.0;
  pen.dLargeur = width;
  return pen;
}

// As with the pen, a default colour gives a brush that fills nothing.
DescBrosse Brosse(uint32_t colour) {
  DescBrosse brush{};
  brush.nTaille = sizeof(DescBrosse);
  brush.nStyle = bCouleurParDefaut(colour) ? ox::kBrushNone : ox::kBrushFilled;
  brush.nCouleur = colour;
  brush.nAlpha = ox::kOpaque;
  return brush;
}

// Reads the closing character of an item when it is there.
void SauteSi(const wchar_t*& p, wchar_t c) {
  if (*p == c) ++p;
}

// The argument with which the window's current resolution is asked.
constexpr int32_t kDpiFenetreCourant = 2;

// A length at 96 DPI at the resolution of the window (none: unscaled).
int32_t nDepuis96(int32_t longueur, const CSourceDPI* fenetre) {
  // At 144 DPI a length of 100 becomes 150.
  return fenetre ? MulDiv(longueur, nDPIDeSource(fenetre), ox::kDpiReference) : longueur;
}

// A coordinate of an item: a value written in the text is a length at 96 DPI, a default stays as it is.
int32_t nLitCoordonnee(const wchar_t*& p, int32_t defaut, const CSourceDPI* fenetre) {
  // This must be tested before the reader moves `p`. Defaults are either already in window pixels
  // or a marker such as -1, and scaling would spoil both.
  const bool ecrite = *p >= L'0' && *p <= L'9';
  const int32_t valeur = ox::nLitNombre(p, defaut, L')');
  return ecrite ? nDepuis96(valeur, fenetre) : valeur;
}

// The source through which the runtime resolves the names of pictures.
void* pclSourceImages(const CSourceDPI* fenetre) {
  // The window's own loader goes first; without one the runtime's value serves, and null means
  // there is neither.
  if (void* source = fenetre ? fenetre->pclGetChargeurImage() : nullptr) return source;
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetRuntimeVM()) return nullptr;
  return reinterpret_cast<void*>(gpclContexteApplication->pclGetRuntimeVM()->nGetValeurImages());
}
}  // namespace

CDessinTexteBalise::CDessinTexteBalise(CStyleTexte* style, const wchar_t* text)
    : m_texte(text ? text : L""), m_style(style ? style->police().pclGetSourceDPI() : nullptr), m_styleAppelant(style) {
  // Items change this copy, so the caller's style keeps its font and colours. The pointer to the
  // caller's style is kept beside it for reading colours.
  if (style) m_style.Copie(*style);
  // The pictures of a control's text are its window's.
  if (const CSourceDPI* source = style ? style->police().pclGetSourceDPI() : nullptr)
    m_images = source->pclGetTableImages();
}

CDessinTexteBalise::~CDessinTexteBalise() = default;

// ---- Runs

void CDessinTexteBalise::PlaceTexte(const wchar_t* run, int32_t length, bool draw, int32_t* runHeight,
                                    int32_t* lineHeight, int32_t* width) {
  // Places a run at m_x, m_y and moves that position past it. A height that has already been added
  // to m_y is answered as 0, so the caller does not count it twice.
  const RECT R = rLayout();
  const int32_t x0 = m_x;
  bool newLine = false;
  int32_t widest = 0;
  if (length >= 2 && run[0] == L'\r' && run[1] == L'\n') {
    run += 2;
    length -= 2;
    m_x = R.left;
    // The line being left is as tall as its tallest part so far, or one text line when it holds
    // nothing yet.
    m_y += *lineHeight ? *lineHeight : m_style.nHauteurLigne(m_ctx);
    *lineHeight = 0;
    newLine = true;
  }
  const std::wstring text(run, size_t(std::max(length, 0)));
  // Each line is placed by a call of its own. The pieces contain no line break, so those calls do
  // not come back into this branch.
  if (m_multiligne && text.find(L"\r\n") != std::wstring::npos) {
    size_t start = 0;
    for (;;) {
      const size_t end = text.find(L"\r\n", start);
      const std::wstring line = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
      int32_t h = 0, w = 0;
      if (!line.empty()) {
        PlaceTexte(line.c_str(), int32_t(line.size()), draw, &h, lineHeight, &w);
        widest = std::max<int32_t>({widest, w, int32_t(m_x - R.left)});
      } else {
        // An empty line still takes the height of one text line.
        h = m_style.nHauteurLigne(m_ctx);
      }
      // The last line is left open: m_x stays at its end and its height goes to the line height,
      // so the next run or item continues beside it.
      if (end == std::wstring::npos) {
        *lineHeight = std::max(*lineHeight, h);
        break;
      }
      m_x = R.left;
      // The line height may come from a picture placed earlier on the same line, so the taller of
      // the two counts.
      m_y += std::max(h, *lineHeight);
      *lineHeight = 0;
      start = end + 2;
    }
    *runHeight = 0;
    *width = std::max<int32_t>(widest, m_x - R.left);
    return;
  }
  int32_t w = 0, h = 0;
  if (m_coupureCellule && m_style.bCoupureMots()) {
    const RECT saved = m_style.rect();
    // Measuring from m_x shows whether the text wraps in the width that is left on this line. The
    // style's rectangle is put back straight afterwards.
    m_style.SetRect(RECT{m_x, R.top, R.right, R.bottom});
    m_style.Mesure(m_ctx, text.c_str(), &w, &h, ox::kMesureCoupe);
    m_style.SetRect(saved);
    // More than one line of height means the text wrapped, and it is then placed piece by piece.
    if (h > m_style.nHauteurLigne(m_ctx)) {
      CoupeTexte(text.c_str(), draw, runHeight, lineHeight, width);
      return;
    }
  } else {
    m_style.Mesure(m_ctx, text.c_str(), &w, &h, ox::kMesureCoupe);
  }
  // A run that does not fit after what the line already holds starts the next line.
  if (m_x > R.left && (m_x + w > R.right || h > m_style.nHauteurLigne(m_ctx)) &&
      m_style.nGetFormatSupplementaire() == 0 && m_coupure) {
    // In a layout from 0 to 200, a run of 80 at 150 would end at 230 and moves down. A run already
    // at the left edge stays, as a new line would give it no more room.
    m_x = R.left;
    m_y += m_style.nHauteurLigne(m_ctx);
    newLine = true;
  }
  w = std::max(w, 0);
  if (draw && m_ctx && !text.empty()) {
    RECT place{m_x, m_y, m_x + w, m_y + h};
    // With a supplementary format the text gets the whole width up to the layout's right edge, not
    // just its measured width.
    if (m_style.nGetFormatSupplementaire() != 0) place.right = R.right;
    if (m_coupureCellule && m_style.bCoupureMots()) {
      place.right = m_rectCellule.right;
      place.bottom = m_rectCellule.bottom;
    }
    // The visibility test gets a copy through its pointer, so the rectangle used for drawing
    // cannot be changed by it.
    RECT visible = place;
    if (m_ctx->bRectVisible(&visible)) {
      if (m_style.police().bItalique() && !bCouleurParDefaut(m_style.nGetCouleurFond())) {
        if (IPeintre* painter = m_ctx->pclGetPeintre()) {
          RECT fill = place;
          // The painter is given coordinates with the context's origin added, while the text call
          // below takes the plain rectangle together with the context.
          OffsetRect(&fill, m_dx, m_dy);
          const DescBrosse brush = Brosse(m_style.nGetCouleurFond());
          const RectPeintre r = VersPeintre(fill);
          painter->Rectangle(&brush, nullptr, &r);
        }
      }
      // The guard lives to the end of this block and so covers the drawing of the text.
      const CJeuCaracteresForce guard(&m_style, text.c_str());
      // True once a face or size item has changed the font; clipping is then off while this run is
      // drawn.
      const bool clipping = m_policeSauvee;
      if (clipping) m_style.SetDecoupage(false);
      // A run is never drawn greyed here: the picture renderer option says how pictures draw, not texts.
      m_style.DessineTexteDans(m_ctx, text.c_str(), place, false);
      if (clipping) m_style.SetDecoupage(true);
    }
  }
  m_x += w;
  // A wrapped run closes its lines: with lines of 20, a run of height 60 moves m_y down by 60, and
  // the next text starts at the left edge.
  if (m_style.bCoupureMots() && h > m_style.nHauteurLigne(m_ctx)) {
    m_x = R.left;
    m_y += h;
    *runHeight = 0;
    *lineHeight = 0;
    *width = w;
    return;
  }
  *runHeight = h;
  *lineHeight = std::max(*lineHeight, h);
  *width = newLine ? std::max<int32_t>(widest, m_x - R.left) : m_x - x0;
}

// Cuts off the part that fits in the rest of the line, places it and goes on with the remainder on
// the next line. It is called from PlaceTexte and calls it back for each piece.
void CDessinTexteBalise::CoupeTexte(const wchar_t* run, bool draw, int32_t* runHeight, int32_t* lineHeight,
                                    int32_t* width) {
  const RECT R = rLayout();
  const int32_t startX = m_x;
  const wchar_t* rest = run;
  bool first = true;
  int32_t pieceHeight = 0;
  while (*rest && R.right - m_x >= 1) {
    CChaine prefix;
    SIZE size;
    m_style.CoupeLigneLargeur(m_ctx, rest, R.right - m_x, prefix, &size);
    // Nothing fits. If the line was already partly used, one new try is made at the left edge with
    // the full width; otherwise the loop has to end, since it would make no progress.
    if (prefix.bVide()) {
      if (first && m_x > R.left) {
        m_x = R.left;
        m_y += m_style.nHauteurLigne(m_ctx);
        first = false;
        continue;
      }
      break;
    }
    first = false;
    // With the flag on, PlaceTexte could hand the piece back to this function; it is off for this
    // one call and then restored.
    const bool cellWrap = std::exchange(m_coupureCellule, false);
    int32_t h = 0, line = 0, w = 0;
    PlaceTexte(prefix.psz(), prefix.nLongueur(), draw, &h, &line, &w);
    m_coupureCellule = cellWrap;
    pieceHeight = line;
    rest += prefix.nLongueur();
    // The space at the cut is dropped, so the next line does not begin with it.
    if (*rest == L' ') ++rest;
    // This test comes before the move down, so the position stays at the end of the last piece.
    if (!*rest) break;
    m_x = R.left;
    m_y += line;
  }
  // The position already stands on the last piece's line, so the lines above it are counted there: like a run
  // that fills whole lines, the block's height is only that of its open line.
  *runHeight = pieceHeight;
  *width = R.right - startX;
  *lineHeight = pieceHeight;
}

// ---- Items

namespace {
// The font item: weight, italic, underline, size in points, or a face with an optional character set.
void LitPolice(const wchar_t*& p, LOGFONTW* font, bool* faceOrSize) {
  // A leading C means that the number after the face name is a character set. Without it the
  // number is still read past, but has no effect.
  bool charset = false;
  if (*p == L'C') {
    charset = true;
    ++p;
  }
  const wchar_t form = *p;
  // The text ended inside the item, and `p` must not pass its terminating zero.
  if (!form) return;
  if (form == L'G') {
    ++p;
    // "G+" and "G-" set bold and normal and end with the sign. A numeric weight has a closing
    // character, which is passed as well.
    if (*p == L'+' || *p == L'-') {
      if (font) font->lfWeight = *p == L'+' ? FW_BOLD : FW_NORMAL;
      ++p;
      return;
    }
    const int32_t weight = int32_t(wcstol(p, nullptr, 10));
    while (*p >= L'0' && *p <= L'9') ++p;
    if (*p) ++p;
    if (font) font->lfWeight = weight;
    return;
  }
  if (form == L'I' || form == L'S') {
    ++p;
    // Every character other than a plus switches the style off, and it is consumed with the item.
    const bool on = *p == L'+';
    if (*p) ++p;
    if (font) (form == L'I' ? font->lfItalic : font->lfUnderline) = on ? 1 : 0;
    return;
  }
  if (form == L'T') {
    ++p;
    const double points = wcstod(p, nullptr);
    while (*p && *p != L'T') ++p;
    if (*p) ++p;
    // "T12T" gives -16. GDI takes a negative height as the height of the characters, not of the
    // cell.
    if (font) font->lfHeight = -int32_t(lround(points * kPixelsParPoint));
    *faceOrSize = true;
    return;
  }
  // No other form is known: nothing is consumed, so what follows is shown as text.
  if (form != L'(') return;
  ++p;
  std::wstring face;
  while (*p && *p != L')' && *p != L',') face += *p++;
  // A face name holds 31 characters: a longer one is cut there, and reading goes on after the whole name.
  if (font) {
    wcsncpy(font->lfFaceName, face.c_str(), LF_FACESIZE - 1);
    // wcsncpy writes no terminator when the name fills the space it is given.
    font->lfFaceName[LF_FACESIZE - 1] = 0;
  }
  *faceOrSize = true;
  if (*p == L',') {
    ++p;
    int32_t value = 0;
    while (*p >= L'0' && *p <= L'9') value = value * 10 + (*p++ - L'0');
    if (charset && font) font->lfCharSet = uint8_t(value);
  }
  if (*p) ++p;
}

// Reads "X" or "Y" positions: an optional sign and up to four digits.
bool bLitPosition(const wchar_t*& p, wchar_t* sign, int32_t* value) {
  *sign = 0;
  // The sign is handed back apart from the value, because "+0" and "0" differ: one moves from the
  // current position, the other goes to the layout's edge.
  if (*p == L'+' || *p == L'-') *sign = *p++;
  int32_t digits = 0;
  *value = 0;
  while (digits < kChiffresPosition && *p >= L'0' && *p <= L'9') {
    *value = *value * 10 + (*p++ - L'0');
    ++digits;
  }
  // False means that no digit followed, although a sign may already have been consumed.
  return digits > 0;
}

// The four coordinates and colours of the shapes D, E and R; false when the item has no parentheses.
struct Forme {
  // The coordinates are offsets from the layout's corner and hold values only after bLitForme has
  // answered true. An absent colour stands for the current brush or pen.
  int32_t x1, y1, x2, y2;
  uint32_t fill = ox::kCouleurAbsente, outline = ox::kCouleurAbsente;
};
bool bLitForme(const wchar_t*& p, bool twoColours, Forme* shape, const CStyleTexte* caller, const CSourceDPI* fenetre) {
  if (*p != L'(') return false;
  // Without a closing parenthesis only the opening one is passed, and the rest of the item is
  // shown as text.
  if (!wcschr(p, L')')) {
    ++p;
    return false;
  }
  ++p;
  // The calls must stay in this order, since each one moves `p` on to the next value.
  shape->x1 = nLitCoordonnee(p, 0, fenetre);
  shape->y1 = nLitCoordonnee(p, 0, fenetre);
  shape->x2 = nLitCoordonnee(p, 0, fenetre);
  shape->y2 = nLitCoordonnee(p, 0, fenetre);
  // The colours are optional; when they are missing the shape keeps its absent values.
  if (*p && *p != L')') {
    shape->fill = ox::nLitCouleur(p, caller);
    SauteSi(p, L',');
    if (twoColours && *p && *p != L')') shape->outline = ox::nLitCouleur(p, caller);
  }
  SauteSi(p, L')');
  return true;
}
}  // namespace

// One loop serves measuring, drawing, painting the background and registering links. Text up to
// the next escape character goes to PlaceTexte, then the letter after it picks the item. An item
// that has no effect in a mode must still move `p` past its contents, or they would appear as
// text.
void CDessinTexteBalise::Interprete(const wchar_t* text, int32_t mode, int32_t* heightOut) {
  const bool draw = mode == ox::kBaliseDessin || mode == ox::kBaliseSansFond;
  const bool painting = draw || mode == ox::kBaliseFond;
  // The other modes go on from the current position. MesureTexte relies on that when it measures a
  // cell in the middle of a line.
  if (mode == ox::kBaliseDessin || mode == ox::kBaliseSansFond || mode == ox::kBaliseLiens) {
    m_x = rLayout().left;
    m_y = rLayout().top;
  }
  if (mode == ox::kBaliseMesure && heightOut) *heightOut = 0;
  const int32_t x0 = m_x;
  int32_t widest = 0, lineHeight = 0, runHeight = 0, runWidth = 0;
  // Null outside the painting modes and without a context, so the shape and fill items test it
  // before use.
  IPeintre* painter = painting && m_ctx ? m_ctx->pclGetPeintre() : nullptr;
  const RECT R = rLayout();
  const CSourceDPI* fenetre = m_style.police().pclGetSourceDPI();
  const wchar_t* p = text;
  for (;;) {
    const wchar_t* escape = wcschr(p, ox::kEchappement);
    const int32_t length = escape ? int32_t(escape - p) : int32_t(wcslen(p));
    runHeight = 0;
    runWidth = 0;
    if (length > 0) PlaceTexte(p, length, draw, &runHeight, &lineHeight, &runWidth);
    // A link registered right after this run takes its provisional height from here.
    m_hauteurRunPrecedent = runHeight;
    widest = std::max(widest, runWidth);
    if (!escape) break;
    p = escape + 1;
    // The place of the item's letter, counted from 1. Together with the link key it identifies a
    // link, so registering and drawing must run over the same text.
    const int32_t itemOffset = int32_t(p - m_texte) + 1;
    const wchar_t code = *p;
    // An escape character at the very end stands for nothing.
    if (!code) break;
    ++p;
    int32_t itemHeight = runHeight;
    switch (code) {
      case L'A': {
        if (*p != L'(') break;
        const wchar_t* close = wcschr(p + 1, L')');
        if (!close) {
          ++p;
          break;
        }
        // The mode without background passes over the item, because Dessine has then either
        // painted it already or been asked to leave it out.
        if ((mode == ox::kBaliseDessin || mode == ox::kBaliseFond) && m_ctx) {
          CFond fill;
          fill.SetDescription(std::wstring(p + 1, close).c_str());
          RECT area = R;
          OffsetRect(&area, m_dx, m_dy);
          fill.DessineDegrade(*m_ctx, area);
        }
        p = close + 1;
        break;
      }
      case L'B': {
        const wchar_t* close = wcschr(p, L']');
        if (!close) break;
        const std::wstring item(p, close);
        // Everything up to the bracket is consumed at once; the parsing below works on the copy
        // and cannot run into the text that follows.
        p = close + 1;
        const wchar_t* q = item.c_str();
        // -1 means that the item gives no such value.
        int32_t modeAffichage = -1, reglage = -1;
        // The number reader stops before its terminator: the comma that ends each value is passed here, or
        // a picture with a display mode would never be reached.
        if (*q == L'M') {
          ++q;
          modeAffichage = ox::nLitNombre(q, -1, L',');
          SauteSi(q, L',');
        }
        if (*q == L'T') {
          ++q;
          reglage = ox::nLitNombre(q, -1, L',');
          SauteSi(q, L',');
        }
        int32_t width = 0, height = 0;
        // One pixel is enough, as the table uses only the corner and takes the size from the
        // picture. An empty rectangle would make it measure instead of draw.
        const RECT place{m_x, m_y, m_x + 1, m_y + 1};
        const RECT* target = painting && draw ? &place : nullptr;
        const bool aLEchelle = fenetre && fenetre->bImagesALEchelle();
        HDC dc = target && m_ctx ? m_ctx->hDC : nullptr;
        if (*q == L'N' && m_images) {
          const wchar_t* start = q + 1;
          const wchar_t* open = wcschr(start, L'[');
          // The name ends at an opening bracket, if there is one. This string must live as long as
          // the description, which only points to it.
          const std::wstring name(start, open ? open : start + wcslen(start));
          const ox::DescriptionImageNommee description =
              ox::DescriptionNommee(pclSourceImages(fenetre), name.c_str(), fenetre);
          // Without a target the picture is only measured, so the text advances by the same call
          // in every mode.
          if (!target) {
            width = m_images->nDessineNom(m_ctx, nullptr, description, &height, m_renduImage);
          } else {
            // The adapter puts back what it changed when it ends, after the drawing.
            CImageVectorielle adaptateur;
            RECT position = place;
            m_images->ChargeVectorielle(description, adaptateur, fenetre, &position);
            const int32_t layout = nGetLayoutDC(dc);
            if (layout == ox::kLayoutLeftToRight) {
              width = m_images->nDessineNom(m_ctx, &position, description, &height, m_renduImage);
            } else {
              // A right-to-left context would turn the picture over: it is drawn unmirrored where the
              // mirrored layout puts it.
              SetLayout(dc, 0);
              // The mirrored place depends on the picture's width, so it is measured before it is
              // drawn.
              const int32_t measured = m_images->nDessineNom(m_ctx, nullptr, description, &height, m_renduImage);
              const RECT span{m_x, position.top, m_x + nDepuis96(measured, fenetre), position.top + height};
              RECT mirrored;
              CorrigeRectangleMiroir(span, mirrored, dc, m_ctx->nLargeurMiroir);
              width = m_images->nDessineNom(m_ctx, &mirrored, description, &height, m_renduImage);
              // The texts and items that follow need the context's own layout again.
              SetLayoutDC(dc, layout);
            }
          }
        } else if (*q >= L'0' && *q <= L'9' && m_images) {
          const int32_t index = int32_t(wcstol(q, const_cast<wchar_t**>(&q), 10));
          int32_t picture = 1;
          // "12[3" means sub-picture 3 of entry 12; a missing number or 0 gives the first one.
          if (*q == L'[') picture = std::max<int32_t>(int32_t(wcstol(q + 1, nullptr, 10)), 1);
          CImageVectorielle adaptateur;
          // The item's display mode and setting hold for this drawing only.
          CParamImage* parametres = target ? m_images->pclParametres(index) : nullptr;
          const int32_t modeAvant = parametres ? parametres->nGetModeAffichage() : 0;
          const int32_t genreAvant = parametres ? parametres->nGetGenre() : 0;
          if (parametres && modeAffichage != -1) {
            parametres->SetModeAffichage(modeAffichage);
            // The setting counts only together with a display mode.
            if (reglage != -1) parametres->SetGenre(reglage);
          }
          RECT position = place;
          IImagePeintre* image = target ? m_images->pclImage(index) : nullptr;
          if (aLEchelle && image)
            adaptateur.bCharge(image, fenetre->nGetDPI(kDpiFenetreCourant), parametres, &position);
          const int32_t layout = nGetLayoutDC(dc);
          if (layout != ox::kLayoutLeftToRight) SetLayout(dc, 0);
          width = m_images->nDessineIndice(m_ctx, target ? &position : nullptr, index, picture, &height, m_renduImage);
          if (layout != ox::kLayoutLeftToRight) SetLayoutDC(dc, layout);
          // The parameters belong to the table's entry, so other drawings of this picture would
          // otherwise inherit the item's values.
          if (parametres) {
            parametres->SetModeAffichage(modeAvant);
            parametres->SetGenre(genreAvant);
          }
        }
        // The table answers in the picture's own pixels. In a window that scales, the text must
        // advance by the scaled size: 32 becomes 48 at 144 DPI.
        if (aLEchelle) {
          width = nDepuis96(width, fenetre);
          height = nDepuis96(height, fenetre);
        }
        m_x += width;
        itemHeight = height;
        break;
      }
      case L'C': {
        const wchar_t horizontal = *p;
        int32_t alignH = kAlignementCelluleAbsent;
        // X aligns to the left like G, but its default abscissa is the current position instead of
        // the layout's edge. Y relates to H in the same way for the ordinate.
        if (horizontal == L'G' || horizontal == L'X') alignH = ox::kGauche;
        if (horizontal == L'C') alignH = ox::kCentre;
        if (horizontal == L'D') alignH = ox::kDroite;
        if (alignH == kAlignementCelluleAbsent) break;
        ++p;
        const wchar_t vertical = *p;
        int32_t alignV = kAlignementCelluleAbsent;
        // When the vertical letter is left out the cell is aligned at the top, and the parenthesis
        // is not consumed, because the test below still expects it.
        if (vertical == L'H' || vertical == L'Y' || vertical == L'(') alignV = ox::kHaut;
        if (vertical == L'V') alignV = ox::kMilieu;
        if (vertical == L'B') alignV = ox::kBas;
        if (alignV == kAlignementCelluleAbsent) break;
        if (vertical != L'(') ++p;
        if (*p != L'(') break;
        ++p;
        // The text runs to the next occurrence of the same quote, so it may contain commas and
        // parentheses.
        const wchar_t quote = *p;
        if (quote != L'"' && quote != ox::kGuillemetCellule) {
          if (*p) ++p;
          break;
        }
        ++p;
        const wchar_t* end = wcschr(p, quote);
        if (!end) break;
        const std::wstring cellText(p, end);
        p = end + 1;
        SauteSi(p, L',');
        const int32_t x = nLitCoordonnee(p, horizontal == L'X' ? m_x - R.left : 0, fenetre);
        const int32_t y = nLitCoordonnee(p, vertical == L'Y' ? m_y - R.top : 0, fenetre);
        // -1 marks a cell without a right edge of its own; it then reaches to the layout's right
        // edge.
        const int32_t right = nLitCoordonnee(p, -1, fenetre);
        const int32_t bottom = nLitCoordonnee(p, R.bottom - R.top, fenetre);
        SauteSi(p, L')');
        // Right and bottom are positions from the layout's corner, not sizes: 10, 5, 110, 25
        // describe a cell 100 wide and 20 high.
        const RECT cell{R.left + x, R.top + y, right >= 0 ? R.left + right : R.right, R.top + bottom};
        const int32_t beforeX = m_x;
        int32_t w = 0, h = 0;
        // Measuring starts at the current position and moves it, hence the abscissa saved above.
        MesureTexte(cellText.c_str(), &w, &h);
        if (h == 0) h = cell.bottom - cell.top;
        RECT box;
        AligneRect(cell, alignH, alignV, w, h, &box);
        if (!draw) {
          if (right >= 0) {
            m_x += R.right - R.left;
            itemHeight = R.bottom - R.top;
          } else {
            m_x = alignH == ox::kDroite ? box.right : beforeX + w;
            itemHeight = h;
          }
          break;
        }
        if (cellText.find(ox::kEchappement) != std::wstring::npos) {
          // A cell with items of its own gets a drawer that starts from a copy of the current
          // style, so fonts and colours set inside the cell end with it. The picture table and
          // renderer option have to be passed on by hand.
          CDessinTexteBalise inner(&m_style, cellText.c_str());
          inner.m_images = m_images;
          inner.m_renduImage = m_renduImage;
          if (right >= 0) {
            // With a right edge given, a fill colour item inside the cell colours the whole cell,
            // not just the box around its text.
            inner.m_fondCellule = true;
            inner.m_rectFondCellule = cell;
          }
          inner.Dessine(m_ctx, 0, 0, &box);
        } else {
          CStyleTexte copy(m_style.police().pclGetSourceDPI());
          copy.Copie(m_style);
          // The box already stands at its vertical place, so text of several lines starts at its
          // top and keeps only the horizontal alignment.
          if (cellText.find(L"\r\n") != std::wstring::npos) copy.SetAlignement(ox::kHaut, uint32_t(alignH));
          copy.SetDecoupage(false);
          copy.SetMarge(0);
          copy.SetRect(box);
          copy.Dessine(m_ctx, cellText.c_str(), false);
        }
        itemHeight = h;
        break;
      }
      case L'D':
      case L'E':
      case L'R': {
        Forme shape;
        // The item is read in every mode, which also moves `p` past it; painting is decided
        // afterwards.
        if (!bLitForme(p, code != L'D', &shape, m_styleAppelant, fenetre)) break;
        const RECT r{R.left + shape.x1, R.top + shape.y1, R.left + shape.x2, R.top + shape.y2};
        // Text after a rectangle goes on two pixels right of its edge, in measuring too. Lines and
        // ellipses leave the position alone.
        if (code == L'R') m_x = R.left + shape.x2 + 2;
        if (!painting || !painter) break;
        // A line has a single colour, which the reader stores as the fill.
        const uint32_t outline = code == L'D' ? shape.fill : shape.outline;
        const DescStylo pen =
            Stylo(outline == ox::kCouleurAbsente ? m_stylo : outline, code == L'R' ? m_largeurStylo : 1);
        const DescBrosse brush = Brosse(shape.fill == ox::kCouleurAbsente ? m_brosse : shape.fill);
        if (code == L'D') {
          painter->Ligne(&pen, PointPeintre{r.left + m_dx, r.top + m_dy},
                         PointPeintre{r.right + m_dx, r.bottom + m_dy});
        } else {
          RECT shapeRect = r;
          if (code == L'R') {
            // The rectangle is extended by one pixel so that it takes in the coordinates given as
            // its right and bottom edges.
            ++shapeRect.right;
            ++shapeRect.bottom;
          }
          OffsetRect(&shapeRect, m_dx, m_dy);
          const RectPeintre pr = VersPeintre(shapeRect);
          if (code == L'R') {
            painter->Rectangle(&brush, &pen, &pr);
          } else {
            painter->Ellipse(&brush, &pen, &pr);
          }
        }
        break;
      }
      case L'F': {
        // The colour is read before the mode is tested, as `p` has to pass it in any case.
        // Measuring then leaves the style's colours alone, because MesureTexte puts back only the
        // font.
        const uint32_t colour = ox::nLitCouleur(p, m_styleAppelant);
        if (mode == ox::kBaliseMesure) break;
        if (m_fondCellule && painter) {
          RECT cell = m_rectFondCellule;
          OffsetRect(&cell, m_dx, m_dy);
          const DescBrosse brush = Brosse(colour);
          const RectPeintre pr = VersPeintre(cell);
          painter->Rectangle(&brush, nullptr, &pr);
        }
        // The colour holds for the background of the following texts and for shapes that name no
        // fill.
        m_style.SetCouleurFond(colour);
        m_brosse = colour;
        break;
      }
      case L'T': {
        const uint32_t colour = ox::nLitCouleur(p, m_styleAppelant);
        if (mode == ox::kBaliseMesure) break;
        // The text colour is also the pen of shapes that name no outline.
        m_stylo = colour;
        m_style.SetCouleur(colour);
        break;
      }
      case L'H': {
        const wchar_t* end = p;
        // Without its closing mark the item is given up before `p` moves, so its contents are
        // shown as text.
        if (!ox::bSauteJusqua(end, L'H')) break;
        // The reader stops behind the closing escape character and letter, and these two are left
        // out.
        std::wstring item(p, end - 2);
        p = end;
        std::vector<std::wstring> fields(4);
        size_t field = 0;
        for (wchar_t c : item) {
          // Only the first three commas separate; later ones stay in the fourth field.
          if (c == L',' && field < 3) {
            ++field;
          } else {
            fields[field] += c;
          }
        }
        for (size_t f : {size_t(0), size_t(2)}) {
          // Commas are decoded before the escaped mark. "&##44" therefore ends as the literal
          // "&#44"; in the reverse order it would turn into a comma.
          for (size_t at; (at = fields[f].find(L"&#44")) != std::wstring::npos;) fields[f].replace(at, 4, L",");
          for (size_t at; (at = fields[f].find(L"&##")) != std::wstring::npos;) fields[f].replace(at, 3, L"&#");
        }
        const int32_t index = fields[1].empty() ? -1 : int32_t(wcstol(fields[1].c_str(), nullptr, 10));
        // A missing number or one outside the object list gives a link without a target.
        void* target = index >= 0 && index < m_nombreObjets ? m_objets[index] : nullptr;
        const bool plain = !fields[3].empty() && wcstol(fields[3].c_str(), nullptr, 10) == kLienTexteSimple;
        const std::wstring& linkText = fields[0];
        int32_t h = 0, line = 0, w = 0;
        if (mode == ox::kBaliseMesure) {
          PlaceTexte(linkText.c_str(), int32_t(linkText.size()), false, &h, &lineHeight, &w);
          itemHeight = h;
        } else if (mode == ox::kBaliseLiens) {
          if (m_liens) {
            // The rectangle has no width yet; drawing the link gives it the real one.
            const RECT r{m_x, m_y, m_x, m_y + m_hauteurRunPrecedent};
            m_liens->SetRectCourant(m_cleLien, r);
            m_liens->AjouteLien(m_cleLien, itemOffset, r, target, fields[2].c_str());
          }
        } else if ((mode == ox::kBaliseDessin && m_liens) || mode == ox::kBaliseSansFond) {
          // A state is found only for a link registered under the same key and offset.
          CGestionLiensTexte::IEtatLien* state = m_liens ? m_liens->pclGetEtat(m_cleLien, itemOffset) : nullptr;
          const uint32_t colour = m_style.nGetCouleur();
          const bool underline = m_style.police().bEstSouligne();
          // A plain link keeps the colour and underline of the text around it.
          if (!plain) {
            uint32_t linkColour = kCouleurLien;
            if (state && state->bPremierEtat()) linkColour = kCouleurLienSurvole;
            m_style.SetCouleur(linkColour);
            m_style.police().SetSouligne(1);
          }
          const int32_t startX = m_x, startY = m_y;
          PlaceTexte(linkText.c_str(), int32_t(linkText.size()), true, &h, &line, &w);
          // The start was saved before placing, as PlaceTexte moves the position; the rectangle is
          // one text line high.
          const RECT r{startX, startY, startX + w, startY + m_style.nHauteurLigne(m_ctx)};
          if (state) {
            m_liens->SetRectCourant(m_cleLien, r);
            state->SetRect(r);
          }
          // The text after the link gets its former colour and underline back.
          m_style.SetCouleur(colour);
          if (!plain) m_style.police().SetSouligne(underline ? 1 : 0);
          lineHeight = std::max(lineHeight, h);
          itemHeight = h;
        } else if (mode == ox::kBaliseDessin) {
          // In a drawing without a link manager the link's text is drawn like any other.
          PlaceTexte(linkText.c_str(), int32_t(linkText.size()), true, &h, &lineHeight, &w);
          itemHeight = h;
        }
        break;
      }
      case L'K':
      case L'L':
        // Everything up to the closing mark is skipped, so none of it is shown.
        ox::bSauteJusqua(p, L'K');
        break;
      case L'P': {
        LOGFONTW font;
        // Starting from the current font lets the item change just the parts it names.
        m_style.GetLogFont(font);
        const LOGFONTW before = font;
        bool faceOrSize = false;
        LitPolice(p, &font, &faceOrSize);
        // Only the first face or size item saves the font, so Dessine can return to the one that
        // was set before all of them.
        if (faceOrSize && !m_policeSauvee) {
          m_policeSauvee = true;
          m_policeAvant = before;
        }
        m_style.SetLogFont(&font);
        break;
      }
      case L'V':
        break;
      case L'X':
      case L'Y': {
        wchar_t sign;
        int32_t value;
        if (!bLitPosition(p, &sign, &value)) break;
        value = nDepuis96(value, fenetre);
        int32_t& position = code == L'X' ? m_x : m_y;
        const int32_t origin = code == L'X' ? R.left : R.top;
        // With m_x at 50 and no scaling, "+10" leads to 60, "-10" to 40, and "10" to ten pixels
        // from the layout's left edge.
        position = sign == L'+' ? position + value : sign == L'-' ? position - value : origin + value;
        break;
      }
      default: {
        // An unknown code letter is plain text without its escape character.
        --p;
        // The pointer already stands behind the escape character, so the loop advances and the
        // letter starts the next run.
        continue;
      }
    }
    // Items that move the position to the right count towards the width just as text does.
    widest = std::max(widest, m_x - x0);
    lineHeight = std::max(lineHeight, itemHeight);
  }
  if (mode == ox::kBaliseMesure) {
    // The position is left at the widest extent, from which MesureTexte derives the width.
    m_x = x0 + std::max(widest, m_x - x0);
    if (heightOut) *heightOut = std::max(lineHeight, runHeight);
  }
}

// ---- Entry points

void CDessinTexteBalise::MesureTexte(const wchar_t* text, int32_t* width, int32_t* height) {
  const int32_t x = m_x, y = m_y;
  LOGFONTW saved;
  // Font items take effect while measuring, so the font is put back at the end; the position is
  // not.
  m_style.GetLogFont(saved);
  int32_t h = 0;
  if (width) *width = 0;
  if (height) *height = 0;
  Interprete(text, ox::kBaliseMesure, &h);
  if (width) *width = m_x - x;
  // Closed lines are already in m_y and the open one is in `h`: three lines of 20 give 40 + 20.
  if (height) *height = (m_y - y) + h;
  m_style.SetLogFont(&saved);
}

// Texts and items are measured through GDI, so a context without the drawing module's painter still measures.
void CDessinTexteBalise::Mesure(HDC dc, int32_t* width, int32_t* height) {
  CContexteDessin ctx(dc, POINT{}, 0);
  // The context is local, so the member must not keep pointing to it after the call.
  CContexteDessin* previous = std::exchange(m_ctx, &ctx);
  m_x = rLayout().left;
  m_y = rLayout().top;
  MesureTexte(m_texte, width, height);
  m_ctx = previous;
}

void CDessinTexteBalise::Dessine(CContexteDessin* ctx, uint32_t flags, uint32_t, const RECT* rect) {
  if (!ctx) return;
  if (rect) m_style.SetRect(*rect);
  const bool charsetItems = wcsstr(m_texte, L"\x1BPC") != nullptr;
  const bool previousFlag = ox::gbDessinTexteBalise;
  // The flag is global and holds only for this drawing; its former value returns at the end.
  if (charsetItems) ox::gbDessinTexteBalise = true;
  m_ctx = ctx;
  m_dx = ctx->nOrigineX;
  m_dy = ctx->nOrigineY;
  // Until a text colour item gives it one, the pen draws no line: shapes without an outline colour are filled only.
  m_stylo = ox::kSansCouleur;
  m_policeSauvee = false;
  int32_t saved = 0;
  // A result other than 0 is the saved state of the device context, which is restored after the
  // drawing.
  if (flags & ox::kBaliseDecoupe) saved = ctx->nRestreintRect(rLayout(), 0);
  // When both flags are given, leaving the background out wins over drawing it alone.
  int32_t mode = (flags & ox::kBaliseSaufFond)   ? ox::kBaliseSansFond
                 : (flags & ox::kBaliseFondSeul) ? ox::kBaliseFond
                                                 : ox::kBaliseDessin;
  const bool startsWithFill = m_texte[0] == ox::kEchappement && m_texte[1] == L'A';
  // Texts with cells are not aligned as a whole, since each cell aligns itself. The literal is
  // split because C is a hexadecimal digit and would otherwise be read as part of the escape.
  if ((flags & ox::kBaliseAligne) && !wcsstr(m_texte,
                                             L"\x1B"
                                             L"C")) {
    const RECT box = m_coupureCellule ? m_rectCellule : rLayout();
    const RECT layout = rLayout();
    // The text is measured in a box of the same size moved to the origin, and the real rectangle
    // is put back afterwards.
    m_style.SetRect(RECT{0, 0, box.right - box.left, box.bottom - box.top});
    int32_t w = 0, h = 0;
    m_x = m_y = 0;
    MesureTexte(m_texte, &w, &h);
    m_style.SetRect(layout);
    if (h == 0) h = box.bottom - box.top;
    // Text wider than the box is held to its width, and in a multi-line style it then takes the
    // full height as well.
    if (w > box.right - box.left) {
      w = box.right - box.left;
      if (m_style.bMultiligne()) h = box.bottom - box.top;
    }
    // The background has to cover the whole box, so it is painted before the layout shrinks to the
    // content. The mode then changes so that it is not painted a second time.
    if (startsWithFill && !(flags & ox::kBaliseSaufFond)) {
      m_style.SetRect(box);
      Interprete(m_texte, ox::kBaliseFond, nullptr);
      mode = ox::kBaliseSansFond;
    }
    RECT content;
    AligneRect(box, m_style.nGetAlignementH(), m_style.nGetAlignementV(), w, h, &content);
    m_style.SetRect(content);
  }
  // With a fill behind the text, the style's own background colour is dropped.
  if (startsWithFill) m_style.SetCouleurFond(ox::kCouleurDefaut);
  Interprete(m_texte, mode, nullptr);
  if (m_policeSauvee) {
    m_style.SetLogFont(&m_policeAvant);
    m_policeSauvee = false;
  }
  if (saved) RestoreDC(ctx->hDC, saved);
  m_ctx = nullptr;
  if (charsetItems) ox::gbDessinTexteBalise = previousFlag;
}

void CDessinTexteBalise::DessineDans(CContexteDessin* ctx, uint32_t flags, const int32_t* key,
                                     CGestionLiensTexte* links) {
  if (key) {
    m_cleLien[0] = key[0];
    m_cleLien[2] = key[2];
    m_cleLien[3] = key[3];
    m_cleLien[4] = key[4];
  }
  // The key and the manager must be in place before Dessine, whose link items read both.
  m_liens = links;
  Dessine(ctx, flags, 0, nullptr);
}

void CDessinTexteBalise::DessineSurDC(HDC dc, uint32_t flags) {
  CContexteDessin ctx(dc, POINT{}, 0);
  Dessine(&ctx, flags, 0, nullptr);
}

void CDessinTexteBalise::EnregistreLiens(const wchar_t* text, const int32_t* key, CGestionLiensTexte* links) {
  if (!links) return;
  // Old links are dropped before the text is looked at, so a text that no longer has any leaves
  // none behind.
  links->OublieLiens(key);
  if (!text || !wcsstr(text, L"\x1BH")) return;
  CContexteDessinEcran screen;
  // Without a style the positions found here are provisional; what matters is each link's offset
  // and its target text.
  CDessinTexteBalise drawer(nullptr, text);
  if (key) std::copy(key, key + ox::kMotsCleLien, drawer.m_cleLien);
  drawer.m_liens = links;
  drawer.m_ctx = &screen;
  drawer.Interprete(text, ox::kBaliseLiens, nullptr);
  drawer.m_ctx = nullptr;
}

// Answers true only for a text that holds a link item; others return before a drawer is built.
bool DessineTexteBaliseEcran(CStyleTexte* style, const wchar_t* text) {
  if (!text || !wcsstr(text,
                       L"\x1B"
                       L"H"))
    return false;
  CDessinTexteBalise balise(style, text);
  int32_t width = 0, height = 0;
  // The temporary device context lives until the end of this statement, so it is valid throughout
  // the measuring.
  balise.Mesure(ox::WindowDc(nullptr).get(), &width, &height);
  return true;
}
