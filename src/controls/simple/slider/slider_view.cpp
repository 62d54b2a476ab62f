/*
 * Paints a slider into a drawing context, first with the system's TRACKBAR theme and, if that is
 * not used or cannot be opened, with the slider's own style. Both ways paint from back to front:
 * background, tick rows, then the thumb. Positions come from the slider in client coordinates and
 * are shifted by the context's origin. The view itself keeps no state.
 */
#include "controls/simple/slider/slider_view.h"

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/simple/slider/slider.h"
#include "core/colours/colour.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/control_elements.h"
#include "draw/images/theme_loader.h"

namespace {
// Parts of the system's "TRACKBAR" theme.
enum PartieCurseur : int32_t {
  kPartieFond = 2,
  kPartiePiste = 3,
  kPartieCurseur = 4,
  kPartieCurseurBas = 5,
  kPartiePisteVerticale = 6,
  kPartieCurseurVertical = 7,
  kPartieCurseurDroite = 8,
};
// Our state index (normal, greyed, focused, and two more for the thumb) and the theme's states it gives.
constexpr int32_t kEtatsTheme[] = {1, 5, 4, 2, 3};
// These index kEtatsTheme: greyed, 1, gives theme state 5, and focused, 2, gives state 4.
constexpr int32_t kEtatNormal = 0, kEtatGrise = 1, kEtatFocus = 2;
// The pixel flags of pictures shown at a zoom other than 100 %.
constexpr uint32_t kDrapeauxZoom = 0x200006;
constexpr uint32_t kCouleurGraduationGrisee = ox::kCouleur3DClair;
constexpr uint32_t kCouleurGraduationTheme = ox::kCouleur3DOmbre;

// Works on a copy, so the slider's own rectangles are not moved.
RECT VersRect(const RECT& r, const CContexteDessin& contexte) {
  RECT d = r;
  contexte.DecaleRect(d);
  return d;
}
}  // namespace

CVueChampPotentiometre_Win32::CVueChampPotentiometre_Win32(CChampPotentiometre* pclCurseur)
    : CVueChamp_Win32(pclCurseur) {}

CVueChampPotentiometre_Win32::~CVueChampPotentiometre_Win32() = default;

CChampPotentiometre& CVueChampPotentiometre_Win32::Curseur() const {
  return *static_cast<CChampPotentiometre*>(m_pclChamp);
}

// One transparent piece is enough, the style's frame or the thumb's picture; otherwise the base
// class decides. The style may be null here.
bool CVueChampPotentiometre_Win32::bCadreParRegion() {
  CElementStyleCurseur* pclStyle = Curseur().pclGetStyleCurseur();
  if (pclStyle && pclStyle->cadre1.bEstTransparent()) return true;
  IImagePeintre* pclImage = Curseur().Curseur().pclGetImage();
  if (pclImage && pclImage->bEstTransparent()) return true;
  return CVueChamp_Win32::bCadreParRegion();
}

void CVueChampPotentiometre_Win32::PeintContenu(CContexteDessin& contexte) {
  // Both drawing ways use the style without testing it again, so this check must stay ahead of
  // them.
  if (!m_pclChamp || !Curseur().pclGetStyleCurseur()) return;
  // The theme way returns false only before it has painted anything, so the simple way never draws
  // over a half-finished picture.
  if (bDessineTheme(contexte)) return;
  DessineSimple(contexte);
}

// Draws one row of ticks. `nLigne` is where the row starts across the axis; each tick runs from
// there for the tick length.
void CVueChampPotentiometre_Win32::DessineGraduations(CContexteDessin& contexte, CChampPotentiometre& curseur,
                                                      int32_t nLigne, uint32_t nCouleur) {
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  const DescStylo stylo = ox::StyloPrimitive(nCouleur, 1, 0);
  // This local does not disturb `ox::` further down: a name before `::` is looked up only among
  // namespaces, types and templates.
  const int32_t ox = contexte.nOrigineX, oy = contexte.nOrigineY;
  const bool bVertical = curseur.bVertical();
  const int32_t nLongueur = curseur.nLongueurGraduation();
  auto trait = [&](int32_t nPosition) {
    if (bVertical)
      pclPeintre->Ligne(&stylo, PointPeintre{ox + nLigne, oy + nPosition},
                        PointPeintre{ox + nLigne + nLongueur, oy + nPosition});
    else
      pclPeintre->Ligne(&stylo, PointPeintre{ox + nPosition, oy + nLigne},
                        PointPeintre{ox + nPosition, oy + nLigne + nLongueur});
  };
  const int32_t nDebut = curseur.nGetDebutPiste(), nFin = curseur.nGetFinPiste();
  // In 64 bits: the range and the steps of a slider over the whole integers overflow 32.
  const int64_t n = int64_t(curseur.Plage().Maximum()) - curseur.Plage().Minimum();
  const int64_t nPas = curseur.Plage().Pas();
  if (n > 0) {
    // Stops short of the end, whose tick is drawn after the loop even if the step does not divide
    // the range: 0 to 10 by 4 gives ticks at 0, 4, 8 and 10.
    for (int64_t i = 0; i < n; i += nPas) {
      // Scales by the range: on a track from 10 to 210, value 30 of 0 to 100 lands at 10 + 200 *
      // 30 / 100 = 70.
      trait(nDebut + static_cast<int32_t>(int64_t(nFin - nDebut) * i / n));
      // A zero or negative step leaves after the first tick, and is tested first so that the
      // division never sees zero. The second test bounds the time spent on a huge range with a
      // small step.
      if (nPas <= 0 || i / nPas > ox::kSliderMostTicks) break;
    }
  }
  // With an empty range this is the only tick.
  trait(nFin);
}

bool CVueChampPotentiometre_Win32::bDessineTheme(CContexteDessin& contexte) {
  CChampPotentiometre& curseur = Curseur();
  if (!curseur.bUtiliseThemeSysteme() || !contexte.hDC) return false;
  CTheme theme;
  if (!bOuvreTheme(theme, curseur.hGetHwnd(), L"TRACKBAR")) return false;
  const HWND hWnd = curseur.hGetHwnd();
  int32_t nEtat = kEtatNormal;
  // Greyed wins over focused. The focus is not shown when painting on behalf of another.
  if (curseur.bEstInactif())
    nEtat = kEtatGrise;
  else if (hWnd && GetFocus() == hWnd && !curseur.Peinture().bPeintPourAutre)
    nEtat = kEtatFocus;
  const RECT client{0, 0, curseur.Geometrie().nLargeurClient, curseur.Geometrie().nHauteurClient};
  nDessineFondTheme(theme, contexte.hDC, kPartieFond, 1, VersRect(client, contexte));
  const bool bVertical = curseur.bVertical();
  nDessineFondTheme(theme, contexte.hDC, bVertical ? kPartiePisteVerticale : kPartiePiste, kEtatsTheme[nEtat],
                    VersRect(curseur.pclGetStyleCurseur()->cadre1.rect, contexte));
  // A greyed slider has no ticks under the theme, while the simple drawing gives them another
  // colour.
  if (nEtat != kEtatGrise) {
    if (curseur.bGraduationsAvant())
      DessineGraduations(contexte, curseur, curseur.nGetLigneAvant(), kCouleurGraduationTheme);
    if (curseur.bGraduationsApres())
      DessineGraduations(contexte, curseur, curseur.nGetLigneApres(), kCouleurGraduationTheme);
  }
  const int32_t nType = curseur.nGetTypeCurseur();
  // Starts from the plain part for the axis. Only kinds 2 and 6 when horizontal, and 3 and 7 when
  // vertical, choose a pointed part; every other kind keeps the plain one.
  int32_t nPartie = bVertical ? kPartieCurseurVertical : kPartieCurseur;
  if (!bVertical && (nType == 2 || nType == 6)) nPartie = kPartieCurseurBas;
  if (bVertical && (nType == 3 || nType == 7)) nPartie = kPartieCurseurDroite;
  nDessineFondTheme(theme, contexte.hDC, nPartie, kEtatsTheme[nEtat], VersRect(curseur.GetRectCurseur(), contexte));
  return true;
}

void CVueChampPotentiometre_Win32::DessineSimple(CContexteDessin& contexte) {
  CChampPotentiometre& curseur = Curseur();
  CElementStyleCurseur* pclStyle = curseur.pclGetStyleCurseur();
  const bool bZoom = curseur.bEstZoome();
  // The zoom flags are added to the options the style already has. The thumb's picture parameters
  // are set here, ahead of the drawing at the end that uses them.
  if (bZoom) pclStyle->imageCurseur.SetOptions(pclStyle->imageCurseur.nOptions | kDrapeauxZoom);
  // A background picture replaces the style's frame and is stretched over the whole client area.
  if (IImagePeintre* pclFond = curseur.pclGetImageFond()) {
    if (bZoom) pclStyle->image1.SetOptions(pclStyle->image1.nOptions | kDrapeauxZoom);
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      const RectPeintre destination{contexte.nOrigineX, contexte.nOrigineY, curseur.Geometrie().nLargeurClient,
                                    curseur.Geometrie().nHauteurClient};
      pclPeintre->DessineImage(pclFond, &pclStyle->image1, &destination);
    }
  } else {
    pclStyle->cadre1.Dessine(contexte);
  }
  const uint32_t nCouleur = curseur.bEstInactif() ? kCouleurGraduationGrisee : pclStyle->nCouleur;
  if (curseur.bGraduationsAvant()) DessineGraduations(contexte, curseur, curseur.nGetLigneAvant(), nCouleur);
  if (curseur.bGraduationsApres()) DessineGraduations(contexte, curseur, curseur.nGetLigneApres(), nCouleur);
  // Comes last, so the thumb covers the background and any ticks beneath it. `cadre2` serves only
  // when the thumb has no picture.
  curseur.Curseur().DessineCurseur(contexte, pclStyle->cadre2, curseur.bCurseurEnfonce());
}
