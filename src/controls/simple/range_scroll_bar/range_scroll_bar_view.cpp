/*
 * Draws the range scroll bar and then a handle at each end of its thumb. Each drawing first
 * derives four bands from the thumb's rectangle and stores them in the control; every later step
 * reads the handles back from there as unions of two bands. The handles are then painted with the
 * system theme, or with the style's own frames, glyphs or picture when the theme is off or cannot
 * be used. The style's thumb frame is shared state: it gives the bands their position and is also
 * borrowed to paint picture handles.
 */
#include "controls/simple/range_scroll_bar/range_scroll_bar_view.h"

#include <ox220obj/painter_image.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/theme_loader.h"

namespace {
// Theme parts of the handles: the thumb buttons and their grippers.
constexpr int32_t kThemeThumbHorizontal = 2, kThemeThumbVertical = 3;
constexpr int32_t kThemeGripperHorizontal = 8, kThemeGripperVertical = 9;
enum ThemeState : int32_t { kThemeNormal = 1, kThemePressed = 3, kThemeDisabled = 4 };
constexpr int32_t kImageStates = 4, kImageNormal = 0, kImageDisabled = 3;
// The least thickness across the bar of a thumb that has room for handles.
constexpr int32_t kEpaisseurPoigneeMin = 10;
// The margin of the handles' arrow glyphs.
constexpr int32_t kMargeGlyphe = 1;
// How the skin's handle picture is drawn: its zone stretched over the handle.
constexpr int32_t kGenreImageEtiree = 2;

// The smallest rectangle around both. Unlike the Win32 UnionRect, an empty rectangle still counts:
// one left at 0,0,0,0 would stretch the result to the origin.
RECT Union(const RECT& a, const RECT& b) {
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}
}  // namespace

CVueChampType72_Win32::CVueChampType72_Win32(CChampAscenseurPlage* pclPlage) : CVueChampAscenseur_Win32(pclPlage) {}

// The cast is unchecked and relies on the constructor, which accepts nothing but a
// CChampAscenseurPlage. The control pointer must not be null here; Dessine tests it before
// anything reaches this.
CChampAscenseurPlage& CVueChampType72_Win32::Plage() const { return *static_cast<CChampAscenseurPlage*>(m_pclChamp); }

// Only records the state. Nothing is repainted here, so the change shows at the next drawing.
void CVueChampType72_Win32::SetPoigneesPressees(bool bPremiere, bool bSeconde) {
  m_nPremierePressee = bPremiere ? 1 : 0;
  m_nSecondePressee = bSeconde ? 1 : 0;
}

// Measures the thumb across the bar's direction: its width when vertical, its height when
// horizontal. A horizontal thumb 9 pixels high gives false, one of 10 gives true. Without a style
// there is nothing to measure and the answer is true.
bool CVueChampType72_Win32::bPoigneeAssezLarge() {
  CElementStyleEtats* pclStyle = Plage().pclGetStyleEtats();
  if (!pclStyle) return true;
  const RECT& r = pclStyle->curseur.GetRect();
  const int32_t nTravers = Plage().bEstVerticale() ? r.right - r.left : r.bottom - r.top;
  return nTravers >= kEpaisseurPoigneeMin;
}

void CVueChampType72_Win32::Dessine(CContexteDessin& contexte) {
  if (!m_pclChamp) return;
  // The bar goes first so that the handles are painted over it.
  CVueChampAscenseur_Win32::Dessine(contexte);
  DessinePoignees(contexte);
}

// The bands lie outside the thumb, inner ones touching it. With a horizontal thumb from 50 to 80
// and a thickness of 5, the first handle has the bands 45-50 and 40-45, the second 80-85 and
// 85-90. Without a style the bands stored earlier remain.
void CVueChampType72_Win32::CalculePoignees() {
  CChampAscenseurPlage& p = Plage();
  CElementStyleEtats* pclStyle = p.pclGetStyleEtats();
  if (!pclStyle) return;
  const int32_t s = p.nGetEpaisseurPoignee();
  const RECT t = pclStyle->curseur.GetRect();
  if (p.bEstVerticale()) {
    p.SetZone(ox::kBandFirstInner, RECT{t.left, t.top - s, t.right, t.top});
    p.SetZone(ox::kBandSecondInner, RECT{t.left, t.bottom, t.right, t.bottom + s});
    p.SetZone(ox::kBandFirstOuter, RECT{t.left, t.top - 2 * s, t.right, t.top - s});
    p.SetZone(ox::kBandSecondOuter, RECT{t.left, t.bottom + s, t.right, t.bottom + 2 * s});
  } else {
    p.SetZone(ox::kBandFirstInner, RECT{t.left - s, t.top, t.left, t.bottom});
    p.SetZone(ox::kBandSecondInner, RECT{t.right, t.top, t.right + s, t.bottom});
    p.SetZone(ox::kBandFirstOuter, RECT{t.left - 2 * s, t.top, t.left - s, t.bottom});
    p.SetZone(ox::kBandSecondOuter, RECT{t.right + s, t.top, t.right + 2 * s, t.bottom});
  }
}

// Reads the stored bands, so it is only as recent as the last CalculePoignees. Bands 40-45 and
// 45-50 give one handle from 40 to 50.
RECT CVueChampType72_Win32::GetPoignee(int32_t nPoignee) const {
  const CChampAscenseurPlage& p = Plage();
  return nPoignee == 0 ? Union(p.GetZone(ox::kBandFirstOuter), p.GetZone(ox::kBandFirstInner))
                       : Union(p.GetZone(ox::kBandSecondOuter), p.GetZone(ox::kBandSecondInner));
}

void CVueChampType72_Win32::DessinePoignees(CContexteDessin& contexte) {
  CElementStyleAscenseurPlage* pclStyle = Plage().pclGetStylePlage();
  if (!pclStyle) return;
  CalculePoignees();
  // A false result, from a missing device context or a theme that does not open, falls through to
  // the simple drawing.
  if (Plage().bUtiliseTheme() && bDessinePoigneesTheme(contexte)) return;
  DessinePoigneesSimples(contexte, *pclStyle);
}

bool CVueChampType72_Win32::bDessinePoigneesTheme(CContexteDessin& contexte) {
  CChampAscenseurPlage& p = Plage();
  if (!contexte.hDC) return false;
  const bool v = p.bEstVerticale();
  const int32_t nPartie = v ? kThemeThumbVertical : kThemeThumbHorizontal;
  const bool bGrise = p.bEstGrise();
  CTheme theme;
  if (!bOuvreTheme(theme, p.hGetHwnd(), L"SCROLLBAR")) return false;
  RECT poignees[2] = {GetPoignee(0), GetPoignee(1)};
  // Greyed wins over pressed: a disabled bar shows both handles disabled even if a pressed word is
  // still set.
  const int32_t etats[2] = {bGrise               ? kThemeDisabled
                            : m_nPremierePressee ? kThemePressed
                                                 : kThemeNormal,
                            bGrise              ? kThemeDisabled
                            : m_nSecondePressee ? kThemePressed
                                                : kThemeNormal};
  // DecaleRect changes these local copies, not the zones in the control. The gripper loop below
  // reuses the shifted rectangles and must not shift them again.
  for (int32_t i = 0; i < 2; ++i) {
    contexte.DecaleRect(poignees[i]);
    nDessineFondTheme(theme, contexte.hDC, nPartie, etats[i], poignees[i]);
  }
  const int32_t nPoignee = v ? kThemeGripperVertical : kThemeGripperHorizontal;
  for (int32_t i = 0; i < 2; ++i) nDessineFondTheme(theme, contexte.hDC, nPoignee, etats[i], poignees[i]);
  return true;
}

void CVueChampType72_Win32::DessinePoigneesSimples(CContexteDessin& contexte, CElementStyleAscenseurPlage& style) {
  CChampAscenseurPlage& p = Plage();
  if (!contexte.hDC) return;
  const ox::ScopedDcState etat(contexte.hDC);
  // The handle frame is taken anew from the first arrow's frame at each drawing, so a change to
  // that arrow's style reaches the handles. Anything set directly on poignee is overwritten here.
  style.poignee.Copie(style.fleche1);
  const RECT poignees[2] = {GetPoignee(0), GetPoignee(1)};
  if (style.bANomImage(true)) {
    DessinePoigneeImage(contexte, style.curseur, style.rectsPoignee[1], poignees[0]);
    DessinePoigneeImage(contexte, style.curseur, style.rectsPoignee[1], poignees[1]);
  } else {
    // One frame serves both handles: it is moved to each rectangle in turn and stays on the
    // second.
    for (const RECT& r : poignees) {
      style.poignee.SetRect(r);
      style.poignee.Dessine(contexte);
    }
    const uint32_t nCouleur = p.bEstGrise() ? ox::kCouleurDefaut : style.nCouleurFleches;
    const bool v = p.bEstVerticale();
    const ox::ControlGeometry& g = p.Geometrie();
    const int32_t m = p.nGetLongueurFleche();
    // The track without the arrow buttons. For a horizontal bar 200 wide with arrows of 17 it runs
    // from 17 to 183, which keeps the glyphs of a handle near the end off the arrow button. The
    // value returned by the restriction must go back to RestaureDC after the loop.
    const RECT piste = v ? RECT{0, m, g.nLargeur, g.nHauteur - m} : RECT{m, 0, g.nLargeur - m, g.nHauteur};
    const int32_t nRestriction = contexte.nRestreintRect(piste, 0);
    struct Glyphe {
      int32_t nBande;
      int32_t nDirection;
      bool bPresse;
    };
    const bool b1 = m_nPremierePressee != 0, b2 = m_nSecondePressee != 0;
    const Glyphe glyphes[4] = {
        {ox::kBandFirstOuter, v ? ox::kGlyphUp : ox::kGlyphLeft, b1},
        {ox::kBandFirstInner, v ? ox::kGlyphDown : ox::kGlyphRight, b1},
        {ox::kBandSecondOuter, v ? ox::kGlyphDown : ox::kGlyphRight, b2},
        {ox::kBandSecondInner, v ? ox::kGlyphUp : ox::kGlyphLeft, b2},
    };
    // The frame's own glyphs, a pixel in from the band's sides (the scroll bar's arrow glyph keeps a larger inset,
    // which leaves nothing in a band of the handle thickness), grown by a pixel while their handle is held.
    CCadre bande;
    for (const Glyphe& glyphe : glyphes) {
      bande.SetRect(p.GetZone(glyphe.nBande));
      bande.DessineFleche(contexte, glyphe.nDirection, kMargeGlyphe, nCouleur, glyphe.bPresse);
    }
    contexte.RestaureDC(nRestriction, 0);
  }
}

void CVueChampType72_Win32::DessinePoigneeImage(CContexteDessin& contexte, CCadre& curseur, const RECT& zone,
                                                const RECT& poignee) {
  CImageCadre* pclImageCadre = curseur.pclGetImageCadre();
  if (!pclImageCadre) return;
  // The thumb's frame is only borrowed. Its rectangle is put back at the end because
  // CalculePoignees and bPoigneeAssezLarge take the thumb's position and size from it.
  const RECT ancien = curseur.GetRect();
  curseur.SetRect(poignee);
  const int32_t nEtat = Plage().bEstGrise() ? kImageDisabled : kImageNormal;
  curseur.SetNombreImages(kImageStates);
  curseur.SetEtatImageCourant(nEtat);
  curseur.Dessine(contexte);
  // The skin's handle picture: the state's cell of the zone, the cells laid side by side.
  IImagePeintre* pclImage = pclImageCadre->pclGetSource();
  ICompagnonImage* pclCompagnon = pclImage ? pclImage->pclGetCompagnon() : nullptr;
  if (pclCompagnon && contexte.hDC) {
    const int32_t nLargeurZone = zone.right - zone.left;
    // For a zone from 0 to 10, the normal state 0 reads 0-10 and the disabled state 3 reads 30-40.
    const RectPeintre source{zone.left + nLargeurZone * nEtat, zone.top, nLargeurZone, zone.bottom - zone.top};
    // This call draws straight on the device context, so it needs shifted coordinates;
    // curseur.Dessine above was given the context and the unshifted rectangle.
    RECT destination = poignee;
    contexte.DecaleRect(destination);
    const RectPeintre cible{destination.left, destination.top, destination.right - destination.left,
                            destination.bottom - destination.top};
    CParamImage parametres;
    parametres.SetGenre(kGenreImageEtiree);
    pclCompagnon->DessineZone(contexte.hDC, &source, &cible, &parametres);
  }
  curseur.SetRect(ancien);
}
