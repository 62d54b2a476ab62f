/*
 * Draws a tab header partly through GDI and partly through the context's painter. DessineOnglet
 * stores the flat flag and goes to DessineSelection or Dessine3D; from there control ends in
 * DessinePlat, in the base frame's drawing or in a bevel made of single lines. These paths share
 * rect, nPosition and the colour members, and the selected path changes nCouleurFond for the
 * length of its call. Coordinates stay relative to the frame until the drawing call, where the
 * context's origin is added, so DessineLigne must be given unshifted ones.
 */
#include "draw/frames/tab_frame.h"

#include <ox220obj/painter.h>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"

namespace {
// The bevel is two lines deep, an outer and an inner one, and the content starts behind both.
constexpr int32_t kTabInset = 2;

// A top byte of zero marks a plain RGB value, which gets the palette flag; 0x0000FFFF is such a
// value.
COLORREF RgbGdi(uint32_t couleur) {
  return (couleur >> 24) == 0 ? (nCouleurRGB(couleur) | ox::gnDrapeauPalette) : nCouleurRGB(couleur);
}
}  // namespace

CCadreOnglet::CCadreOnglet() : CCadre(ox::kFrameBackground) { nCouleurFond = ox::kCouleur3DFace; }

// The side opposite nPosition keeps its edge, as no bevel is drawn there: a top tab of (0, 0, 100,
// 20) gives (2, 2, 98, 20). A flat tab is not inset at all, so bPlat must be up to date before the
// call.
void CCadreOnglet::GetRectInterieur(const RECT& r, RECT* interieur) const {
  *interieur = r;
  if (bPlat) return;
  if (nPosition != ox::kTabRight) interieur->left += kTabInset;
  if (nPosition != ox::kTabBottom) interieur->top += kTabInset;
  if (nPosition != ox::kTabLeft) interieur->right -= kTabInset;
  if (nPosition != ox::kTabTop) interieur->bottom -= kTabInset;
}

void CCadreOnglet::Copie(const CCadreOnglet& source) {
  CCadre::Copie(source);
  rect = source.rect;
  nCouleurFace = source.nCouleurFace;
  nPosition = source.nPosition;
  bPlat = source.bPlat;
  bAspectOnglet = source.bAspectOnglet;
}

void CCadreOnglet::DessineLigne(CContexteDessin& contexte, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                uint32_t couleur) {
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  DescStylo stylo{};
  stylo.nTaille = sizeof stylo;
  // A default colour stands for no line: the call still goes out, with the empty pen style.
  stylo.nStyle = !bCouleurParDefaut(couleur) ? ox::kPenSolid : ox::kPenNone;
  stylo.nLargeur = 1;
  stylo.nCouleur = couleur;
  stylo.nAlpha = ox::kOpaque;
  stylo.nDeux = 2;
  stylo.dValeur10 = 10.0;
  stylo.dLargeur = 1;
  peintre->Ligne(&stylo, PointPeintre{x1 + contexte.nOrigineX, y1 + contexte.nOrigineY},
                 PointPeintre{x2 + contexte.nOrigineX, y2 + contexte.nOrigineY});
}

void CCadreOnglet::RemplitFond(CContexteDessin& contexte) {
  RECT interieur;
  GetRectInterieur(rect, &interieur);
  // A gradient takes precedence over the plain colour. It receives the rectangle unshifted, with
  // the context; the plain fill below shifts its own.
  if (bAvecFond && pclFond) {
    pclFond->DessineDegrade(contexte, interieur);
    return;
  }
  if (bCouleurParDefaut(nCouleurFond)) return;
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  DescBrosse brosse{};
  brosse.nTaille = sizeof brosse;
  brosse.nStyle = ox::kBrushFilled;
  brosse.nCouleur = nCouleurFond;
  brosse.nAlpha = ox::kOpaque;
  contexte.DecaleRect(interieur);
  // The painter takes a width and a height, here counted with the last column and row: 2 to 98
  // gives a width of 97.
  const RectPeintre zone{interieur.left, interieur.top, interieur.right - interieur.left + 1,
                         interieur.bottom - interieur.top + 1};
  peintre->Rectangle(&brosse, nullptr, &zone);
}

void CCadreOnglet::DessineOnglet(CContexteDessin& contexte, bool selectionne, bool sansCoin, bool plat) {
  // The flag stays on the object after the call, so a later GetRectInterieur follows the last
  // drawing mode.
  bPlat = plat ? 1 : 0;
  if (selectionne)
    DessineSelection(contexte, sansCoin);
  else
    Dessine3D(contexte);
}

// Draws a closed rectangle, then covers its side towards the pane with a line in the background
// colour. GDI leaves out the right and bottom edges it is given, so for a top tab of (0, 0, 100,
// 20) the bottom border lies on row 19, the row that the covering line uses.
void CCadreOnglet::DessinePlat(CContexteDessin& contexte) {
  HDC dc = contexte.hDC;
  if (!dc) return;
  RECT r = rect;
  contexte.DecaleRect(r);
  {
    // Locals are destroyed in reverse order, so both selections end before the brush and the pen
    // they refer to. Keep the selections declared last.
    const ox::GdiObject<HBRUSH> brosse(bCouleurParDefaut(nCouleurFond) ? nullptr
                                                                       : CreateSolidBrush(RgbGdi(nCouleurFond)));
    const ox::GdiObject<HPEN> stylo(bCouleurParDefaut(nCouleurLigne) ? nullptr
                                                                     : CreatePen(PS_SOLID, 1, RgbGdi(nCouleurLigne)));
    const ox::ScopedSelect selectBrosse(dc, brosse ? brosse.get() : GetStockObject(NULL_BRUSH));
    const ox::ScopedSelect selectStylo(dc, stylo ? stylo.get() : GetStockObject(NULL_PEN));
    const bool horizontal = nPosition == ox::kTabTop || nPosition == ox::kTabBottom;
    ::Rectangle(dc, r.left, r.top, horizontal ? r.right + 1 : r.right, horizontal ? r.bottom : r.bottom + 1);
  }
  const RECT& f = rect;
  switch (nPosition) {
    case ox::kTabTop:
      DessineLigne(contexte, f.left + 1, f.bottom - 1, f.right, f.bottom - 1, nCouleurFond);
      break;
    case ox::kTabBottom:
      DessineLigne(contexte, f.left + 1, f.top, f.right, f.top, nCouleurFond);
      break;
    case ox::kTabLeft:
      DessineLigne(contexte, f.right - 1, f.top + 1, f.right - 1, f.bottom, nCouleurFond);
      break;
    case ox::kTabRight:
      DessineLigne(contexte, f.left, f.top + 1, f.left, f.bottom, nCouleurFond);
      break;
    default:
      break;
  }
}

void CCadreOnglet::Dessine3D(CContexteDessin& contexte) {
  // Tested here too because Dessine3D is public and may be called without DessineOnglet.
  if (bPlat) {
    DessinePlat(contexte);
    return;
  }
  if (!bAspectOnglet) {
    CCadre::Dessine(contexte);
    return;
  }
  // The fill must come before the lines: for a top tab from 0 to 100 it reaches column 98, where
  // the inner right line (R1 - 1) is then drawn.
  RemplitFond(contexte);
  const int32_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom, R1 = R - 1, B1 = B - 1;
  // The outer lines take the two shades lt and dk, the inner ones the line colour and the second
  // colour themselves.
  const uint32_t ligne = nCouleurLigne, second = nCouleur2, fond = nCouleurFond;
  const uint32_t lt = nCouleurNuance2(ligne), dk = nCouleurNuance(second);
  struct Trait {
    int32_t x1, y1, x2, y2;
    uint32_t couleur;
  };
  auto trace = [&](std::initializer_list<Trait> traits) {
    for (const Trait& t : traits) DessineLigne(contexte, t.x1, t.y1, t.x2, t.y2, t.couleur);
  };
  switch (nPosition) {
    // The last two strokes lay the background over the open side, rows 19 and 18 for a bottom of
    // 20. The top left corner is cut by a diagonal.
    case ox::kTabTop:
      trace({{R1, T, R1, B, dk},
             {L, B1, L, T + 2, lt},
             {L, T + 2, L + 2, T, lt},
             {L + 2, T, R1, T, lt},
             {R1 - 1, T + 1, R1 - 1, B, second},
             {L + 1, B1, L + 1, T + 1, ligne},
             {L + 2, T + 1, R1 - 1, T + 1, ligne},
             {L + 2, B1, R1 - 1, B1, fond},
             {L + 2, B1 - 1, R1 - 1, B1 - 1, fond}});
      break;
    // Here the cut corner is at the bottom right: for a tab of 100 by 20 the diagonal runs from
    // (99, 17) to (97, 19).
    case ox::kTabBottom:
      trace({{L, T, L, B, lt},
             {R1, T, R1, B - 3, dk},
             {R1, B - 3, R1 - 2, B1, dk},
             {R1 - 2, B1, L - 1, B1, dk},
             {L + 1, T, L + 1, B1 - 1, ligne},
             {L + 2, B1 - 1, R1 - 1, B1 - 1, second},
             {R1 - 1, B1 - 2, R1 - 1, T - 1, second},
             {L + 2, T, R1 - 1, T, fond},
             {L + 2, T + 1, R1 - 1, T + 1, fond}});
      break;
    case ox::kTabLeft:
      trace({{L, B1, R, B1, dk},
             {L, B1 - 1, L, T + 1, lt},
             {L, T + 2, L + 2, T, lt},
             {L + 2, T, R, T, lt},
             {L + 1, B1 - 1, R, B1 - 1, second},
             {L + 1, B1 - 2, L + 1, T + 1, ligne},
             {L + 2, T + 1, R, T + 1, ligne},
             {R1, T + 2, R1, B1 - 1, fond},
             {R1 - 1, T + 2, R1 - 1, B1 - 1, fond}});
      break;
    case ox::kTabRight:
      trace({{L, B1, R1, B1, dk},
             {R1, B1, R1, T + 2, dk},
             {L, B - 2, R1 - 1, B - 2, second},
             {R1 - 1, B - 2, R1 - 1, T + 1, second},
             {L, T + 1, R1 - 2, T + 1, ligne},
             {L, T, R1 - 2, T, lt}});
      // One pixel in the second colour ends the inner top line at the corner. It bypasses
      // DessineLigne, so the origin is added here.
      if (contexte.hDC) SetPixel(contexte.hDC, R1 - 2 + contexte.nOrigineX, T + 1 + contexte.nOrigineY, RgbGdi(second));
      break;
    default:
      break;
  }
}

void CCadreOnglet::DessineSelection(CContexteDessin& contexte, bool sansCoin) {
  const uint32_t fond = nCouleurFond;
  // The drawing methods read their background from nCouleurFond, so the face colour takes its
  // place until the last line restores it. A return added in between would leave the tab in its
  // selected colour.
  nCouleurFond = nCouleurFace;
  if (bPlat) {
    DessinePlat(contexte);
  } else {
    Dessine3D(contexte);
    // These pixels touch up the two lower corners on the open side, and must follow Dessine3D,
    // which paints that row.
    if (bAspectOnglet && nPosition == ox::kTabTop && contexte.hDC) {
      const int32_t R1 = rect.right - 1, B1 = rect.bottom - 1;
      if (!sansCoin && !bCouleurParDefaut(nCouleurLigne))
        SetPixel(contexte.hDC, R1 + contexte.nOrigineX, B1 + contexte.nOrigineY, RgbGdi(nCouleurLigne));
      if (rect.left != 0)
        SetPixel(contexte.hDC, rect.left + contexte.nOrigineX, B1 + contexte.nOrigineY, RgbGdi(nCouleurFace));
    }
  }
  nCouleurFond = fond;
}
