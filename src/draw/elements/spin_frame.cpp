/*
 * Paints one spin button: the frame first, through the base class, then a triangle or a plus or
 * minus sign over it. The main drawing method copies colours, kind, picture and background from
 * the style and the template into this frame's own fields, so they remain after the call. The
 * glyph is sized from the rectangle, which is shifted for a moment when the button is pressed or
 * disabled and then put back.
 */
#include "draw/elements/spin_frame.h"

#include <algorithm>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/control_elements.h"
#include "draw/fills/fill.h"
#include "draw/frames/nine_zone_image.h"

namespace {
constexpr int32_t kGenreSpin = 1;
constexpr int32_t kMargeGlyphe = 6;
constexpr int32_t kDiviseurEpaisseurSigne = 6;
constexpr int32_t kEtatEnfonce = 1;
constexpr int32_t kEtatOrdinaire = 0;
constexpr int32_t kEtatSansOption = 4;
// Raised kinds and their sunken variants.
constexpr int32_t kEnfonces[][2] = {{3, 4}, {6, 5}, {12, 11}};
}  // namespace

CCadreFlecheSpin::CCadreFlecheSpin() : CCadre(kGenreSpin) {
  nCouleurFond = ox::kCouleur3DFace;
  nCouleurLigne = ox::kCouleur3DClair;
  nCouleur2 = ox::kCouleur3DOmbre;
}

// The right and bottom edges are excluded, so two buttons that share an edge never both claim a
// point: with left 0 and right 16, x 15 is inside and x 16 is not.
bool CCadreFlecheSpin::bContient(int32_t x, int32_t y) const {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void CCadreFlecheSpin::Dessine(CContexteDessin& ctx, const CElementStyleSpin* colours, const CCadre* model,
                               int32_t direction, bool pressed, bool disabled, bool stateOption) {
  if (colours) {
    nCouleurFond = colours->nCouleur1;
    nCouleurLigne = colours->nCouleur2;
    nCouleur2 = colours->nCouleur3;
    nCouleurFleche = colours->nCouleur4;
  }
  // With a template, the kind starts again from the template's at each call, so the sunken kind of
  // a pressed draw does not carry over to the next one.
  int32_t kind = model ? model->nGenre : nGenre;
  if (pressed) {
    // No sunken kind is the raised kind of a later pair, so a match is changed once only: 3
    // becomes 4 and stays 4. A kind missing from the table is left alone.
    for (const auto& pair : kEnfonces)
      if (kind == pair[0]) kind = pair[1];
  }
  nGenre = kind;
  if (kind == ox::kFrameImage && pclProprietaire) {
    // A button without a picture of its own shows the template's, with its margins.
    const CImageCadre* modele = model ? model->pclImageCadre : nullptr;
    if (modele && modele->pclGetSource() && (!pclImageCadre || !pclImageCadre->pclGetSource())) {
      if (!pclImageCadre) pclImageCadre = new CImageCadre();
      pclImageCadre->Copie(*modele);
      pclImageCadre->SetSource(modele->pclGetSource());
      bImageAbsente = 0;
    }
    int32_t state = stateOption ? kEtatOrdinaire : kEtatSansOption;
    // Pressed wins over the option: the state is 1 when pressed, otherwise 0 with the option and 4
    // without it.
    if (pressed) state = kEtatEnfonce;
    SetEtatImageCourant(state);
  }
  if (model) {
    SetAvecFond(model->bAvecFond != 0);
    // The template's gradient, not only its flag: a fill made here would start from the button's colour alone.
    if (bAvecFond && model->pclFond && model->pclFond != pclFond) pclGetFond()->Copie(*model->pclFond);
  }
  CCadre::Dessine(ctx);
  // The frame is already drawn, so this moves the glyph alone. The opposite shift at the end
  // restores the rectangle that bContient tests.
  if (pressed) OffsetRect(&rect, 1, 1);
  if (disabled) {
    DessineFlecheInactive(ctx, direction);
  } else {
    DessineFleche(ctx, direction, nCouleurFleche);
  }
  if (pressed) OffsetRect(&rect, -1, -1);
}

void CCadreFlecheSpin::DessineFleche(CContexteDessin& ctx, int32_t direction, uint32_t colour) {
  if (!ctx.hDC || bCouleurParDefaut(colour)) return;
  RECT r = rect;
  ctx.DecaleRect(r);
  const int32_t w = r.right - r.left, h = r.bottom - r.top;
  const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  const bool vertical = direction == ox::kSpinHaut || direction == ox::kSpinBas;
  // The base is held to twice the height because each line of the triangle adds two pixels. For an
  // up arrow in 17 by 20 pixels it is min(11, 28) = 11, which gives n = 6 lines of 1 to 11 pixels.
  int32_t base = vertical ? std::min(w - kMargeGlyphe, 2 * (h - kMargeGlyphe))
                          : std::min(h - kMargeGlyphe, 2 * (w - kMargeGlyphe));
  // A base of 2 would give a single line; 3 gives two, enough to show a direction.
  if (base == 2) base = 3;
  const int32_t n = (base + 1) / 2;
  HDC dc = ctx.hDC;
  const ox::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, nCouleurRGB(colour)));
  // Declared after the pen so that it is destroyed first: a GDI pen must not be deleted while it
  // is selected into a device context.
  const ox::ScopedSelect selectPen(dc, pen.get());
  if (nModeSigne == ox::kSpinSignes) {
    const ox::GdiObject<HBRUSH> brush(CreateSolidBrush(nCouleurRGB(colour)));
    const ox::ScopedSelect selectBrush(dc, brush.get());
    // Rectangle leaves out its right and bottom edges, so the bar is 2l + 1 by 2t + 1 pixels: n =
    // 12 gives 13 by 5.
    const int32_t t = n / kDiviseurEpaisseurSigne, l = n / 2;
    Rectangle(dc, cx - 1 - l, cy - 1 - t, cx + l, cy + t);
    // Up and right add the upright bar and make a plus; the other directions keep the minus.
    if (direction == ox::kSpinHaut || direction == ox::kSpinDroite)
      Rectangle(dc, cx - 1 - t, cy - 1 - l, cx + t, cy + l);
    return;
  }
  if (n < 1) return;
  // n lines, the shortest (one pixel) at the apex, each two pixels longer; the triangle centred.
  for (int32_t i = 0; i < n; ++i) {
    const int32_t offset = i - n / 2;
    switch (direction) {
      case ox::kSpinHaut:
        MoveToEx(dc, cx - i, cy + offset, nullptr), LineTo(dc, cx + i + 1, cy + offset);
        break;
      case ox::kSpinBas:
        MoveToEx(dc, cx - i, cy - offset, nullptr), LineTo(dc, cx + i + 1, cy - offset);
        break;
      case ox::kSpinGauche:
        MoveToEx(dc, cx + offset, cy - i, nullptr), LineTo(dc, cx + offset, cy + i + 1);
        break;
      default:
        MoveToEx(dc, cx - offset, cy - i, nullptr), LineTo(dc, cx - offset, cy + i + 1);
        break;
    }
  }
}

void CCadreFlecheSpin::DessineFlecheInactive(CContexteDessin& ctx, int32_t direction) {
  // Tested here because the two calls below pass other colours, so their own test would not stop
  // the glyph of a button that has no arrow colour.
  if (bCouleurParDefaut(nCouleurFleche)) return;
  // The light copy goes one pixel down and right, then the dark one covers it at the normal place,
  // which leaves an engraved edge.
  OffsetRect(&rect, 1, 1);
  DessineFleche(ctx, direction, nCouleurLigne);
  OffsetRect(&rect, -1, -1);
  DessineFleche(ctx, direction, nCouleur2);
}
