#include "controls/simple/scroll_bar/scroll_bar_view.h"

#include <algorithm>

#include <ox220obj/painter.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/fonts/dpi_source.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/system_colour_bitmaps.h"
#include "draw/images/theme_loader.h"

namespace {
// Parts and states of the theme's "SCROLLBAR" class.
enum ThemePart : int32_t {
  kThemeArrow = 1,
  kThemeThumbHorizontal = 2,
  kThemeThumbVertical = 3,
  kThemeTrackAfterHorizontal = 4,
  kThemeTrackBeforeHorizontal = 5,
  kThemeTrackAfterVertical = 6,
  kThemeTrackBeforeVertical = 7,
  kThemeGripperHorizontal = 8,
  kThemeGripperVertical = 9,
};
enum ThemeState : int32_t { kThemeNormal = 1, kThemeHot = 2, kThemePressed = 3, kThemeDisabled = 4 };
// First states of the four arrow glyphs: up, down, left, right (normal, hot, pressed, disabled follow).
constexpr int32_t kArrowUpFirst = 1, kArrowDownFirst = 5, kArrowLeftFirst = 9, kArrowRightFirst = 13;
// Image states of skinned parts.
constexpr int32_t kImageNormal = 0, kImagePressed = 1, kImageHot = 2, kImageDisabled = 3;
constexpr int32_t kImageStates = 4;
// The arrow glyph's inset and largest size.
constexpr int32_t kGlyphInset = 4;
constexpr int32_t kGlyphMax = 8;

// The system's arrow length, read once for the process.
int32_t nLongueurFlecheSysteme(bool bVerticale) {
  static const int32_t nVerticale = GetSystemMetrics(SM_CYVSCROLL);
  static const int32_t nHorizontale = GetSystemMetrics(SM_CXHSCROLL);
  return bVerticale ? nVerticale : nHorizontale;
}

// A rectangle given along the bar (start, end) and across it (0, thickness).
RECT RectLe(bool bVerticale, int32_t nDebut, int32_t nFin, int32_t nEpaisseur) {
  return bVerticale ? RECT{0, nDebut, nEpaisseur, nFin} : RECT{nDebut, 0, nFin, nEpaisseur};
}

int32_t nEtatTheme(bool bGrise, bool bPresse, bool bSurvole) {
  if (bGrise) return kThemeDisabled;
  if (bPresse) return kThemePressed;
  if (bSurvole) return kThemeHot;
  return kThemeNormal;
}

bool bRectVide(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

CVueChampAscenseur_Win32::CVueChampAscenseur_Win32(CChampAscenseur* pclAscenseur) : CVueChamp_Win32(pclAscenseur) {}

CVueChampAscenseur_Win32::~CVueChampAscenseur_Win32() = default;

CChampAscenseur& CVueChampAscenseur_Win32::Ascenseur() const { return *static_cast<CChampAscenseur*>(m_pclChamp); }

void CVueChampAscenseur_Win32::Libere() {
  m_pclMotifPiste.reset();
  m_pclMotifClignotement.reset();
  m_dessinsTheme.Vide();
  m_hThemeDessins = nullptr;
  m_theme.Ferme();
}

HTHEME_OX CVueChampAscenseur_Win32::hTheme() {
  CChampAscenseur& a = Ascenseur();
  const HWND hWnd = a.hGetHwnd();
  if (!hWnd) return nullptr;
  const HTHEME_OX hOuvert = m_theme.hGetTheme(hWnd, L"SCROLLBAR", a.nDpiDepuis96(ox::kDpiReference));
  if (hOuvert != m_hThemeDessins) {
    // Opened again (another window, DPI or system theme): the kept drawings are of the previous one.
    m_dessinsTheme.Vide();
    m_hThemeDessins = hOuvert;
  }
  return hOuvert;
}

// ---- Layout

void CVueChampAscenseur_Win32::CalculeDisposition() {
  CChampAscenseur& a = Ascenseur();
  const bool v = a.bEstVerticale();
  const ox::ControlGeometry& g = a.Geometrie();
  const int32_t nLongueur = v ? g.nHauteur : g.nLargeur;
  const int32_t nEpaisseur = v ? g.nLargeur : g.nHauteur;
  m_tailleDisposee = SIZE{g.nLargeur, g.nHauteur};
  a.SetDecalageCurseur(0);
  int32_t nFleche = MulDiv(nLongueurFlecheSysteme(v), a.nGetDpi(1), CChamp::nGetDpiSysteme(1));
  nFleche = a.nAppliqueZoom(nFleche);
  // Two arrows that would overlap share the length.
  if (nLongueur < 2 * nFleche) nFleche = nLongueur / 2;
  CElementStyleEtats* pclStyle = a.pclGetStyleEtats();
  if (pclStyle && a.bAfficheFleches() && pclStyle->bANomImage(v)) {
    // A skin gives the arrows its own length along the bar, unless its arrow is too thick for it.
    pclStyle->AppliqueHabillage(pclStyle->pclProprietaire(), pclStyle->bHabillage(), v);
    if (const CImageCadre* pclFleche = pclStyle->fleche1.pclImageCadre; pclFleche && pclFleche->pclGetSource()) {
      const RECT& r = pclFleche->rectSousImage;
      const int32_t nLongueurImage = v ? r.bottom - r.top : r.right - r.left;
      const int32_t nEpaisseurImage = v ? r.right - r.left : r.bottom - r.top;
      if (nLongueurImage > 0 && nLongueurImage + 1 >= 2 * nEpaisseurImage) nFleche = nLongueurImage;
    }
  }
  a.SetLongueurFleche(nFleche);
  const int32_t f = a.nGetLongueurFleche();
  if (pclStyle) {
    pclStyle->fleche1.SetRect(RectLe(v, 0, f, nEpaisseur));
    pclStyle->fleche2.SetRect(RectLe(v, nLongueur - f, nLongueur, nEpaisseur));
  }
  a.CalculeGeometrieCurseur(nLongueur - 2 * f);
  const int32_t nCurseur = a.nGetLongueurCurseur();
  int32_t nDecalage = std::max(a.nGetDecalageCurseur(), f);
  nDecalage = std::min(nDecalage, nLongueur - nCurseur - f);
  a.SetDecalageCurseur(nDecalage);
  const int32_t s = a.nGetEpaisseurPoignee();
  a.RectAvantCurseur() = RectLe(v, f, nDecalage, nEpaisseur);
  a.RectApresCurseur() = RectLe(v, nDecalage + nCurseur, nLongueur - f, nEpaisseur);
  if (pclStyle) {
    pclStyle->curseur.SetRect(RectLe(v, nDecalage + 2 * s, nDecalage + nCurseur - 2 * s, nEpaisseur));
    pclStyle->piste.SetRect(RectLe(v, f, nLongueur - f, nEpaisseur));
    pclStyle->SetRect(RECT{0, 0, g.nLargeur, g.nHauteur});
  }
}

// ---- Drawing

int32_t CVueChampAscenseur_Win32::nPartieSurvolee() {
  CChampAscenseur& a = Ascenseur();
  if (a.nGetPartieSurvolee() != ox::kPartNone) {
    const POINT p = a.GetDernierPoint();
    return a.nGetZone(p.x, p.y);
  }
  POINT curseur{};
  const HWND hWnd = a.hGetHwnd();
  if (!hWnd || !GetCursorPos(&curseur) || !ScreenToClient(hWnd, &curseur)) return ox::kPartNone;
  return a.nGetZone(curseur.x, curseur.y);
}

void CVueChampAscenseur_Win32::RefaitMotifs() {
  CChampAscenseur& a = Ascenseur();
  a.CalculeCouleurs();
  const uint32_t* pnCouleurs = a.pnGetCouleurs();
  // The holders take RGB values: no shade code left to resolve.
  m_pclMotifPiste =
      std::make_unique<CBitmapCouleursSysteme>(ghModuleBibliotheque, ox::kTrackPatternResource, pnCouleurs);
  m_pclMotifClignotement =
      std::make_unique<CBitmapCouleursSysteme>(ghModuleBibliotheque, ox::kBlinkPatternResource, pnCouleurs);
  m_pclMotifPiste->Charge();
  m_pclMotifClignotement->Charge();
  if (CElementStyleEtats* pclStyle = a.pclGetStyleEtats()) {
    m_anCouleursSource[0] = pclStyle->piste.nCouleurFond;
    m_anCouleursSource[1] = pclStyle->curseur.nCouleur2;
    m_anCouleursSource[2] = pclStyle->piste.nCouleurLigne;
    m_anCouleursSource[3] = pclStyle->curseur.nCouleurFond;
  }
}

void CVueChampAscenseur_Win32::Dessine(CContexteDessin& contexte) {
  // A control that was resized without a layout (a cell, a bar placed by its owner) is laid out first.
  const ox::ControlGeometry& g = Ascenseur().Geometrie();
  if (g.nLargeur != m_tailleDisposee.cx || g.nHauteur != m_tailleDisposee.cy) CalculeDisposition();
  if (!m_pclMotifPiste) RefaitMotifs();
  if (!bDessineTheme(contexte)) DessineSimple(contexte);
}

bool CVueChampAscenseur_Win32::bThemeTransparent(bool& bTransparent) {
  const HTHEME_OX hOuvert = hTheme();
  if (!hOuvert || !ox::gTheme.IsThemeBackgroundPartiallyTransparent) return false;
  bTransparent = ox::gTheme.IsThemeBackgroundPartiallyTransparent(hOuvert, kThemeArrow, kThemeNormal) != FALSE;
  return true;
}

bool CVueChampAscenseur_Win32::bPisteCouverte(RECT& piste) {
  CChampAscenseur& a = Ascenseur();
  if (!a.bUtiliseTheme() || !a.pclGetStyleEtats()) return false;
  const HTHEME_OX hOuvert = hTheme();
  if (!hOuvert || !ox::gTheme.IsThemeBackgroundPartiallyTransparent) return false;
  if (hOuvert != m_hThemeOpacite) {
    // The thumbs and the track pieces of both orientations, in each of their states.
    m_bPisteOpaque = true;
    for (int32_t nPartie = kThemeThumbHorizontal; m_bPisteOpaque && nPartie <= kThemeTrackBeforeVertical; ++nPartie)
      for (int32_t nEtat = kThemeNormal; m_bPisteOpaque && nEtat <= kThemeDisabled; ++nEtat)
        m_bPisteOpaque = !ox::gTheme.IsThemeBackgroundPartiallyTransparent(hOuvert, nPartie, nEtat);
    m_hThemeOpacite = hOuvert;
  }
  if (!m_bPisteOpaque) return false;
  // The parts where the next drawing puts them (see bDessineTheme): the two pieces of the track, each cut out of the
  // track's whole drawing, and the thumb between them, or the track in the thumb's place when an embedded bar is
  // disabled. The track between the arrows is the span of the three.
  const ox::ControlGeometry& g = a.Geometrie();
  if (g.nLargeur != m_tailleDisposee.cx || g.nHauteur != m_tailleDisposee.cy) CalculeDisposition();
  const CElementStyleEtats& style = *a.pclGetStyleEtats();
  const RECT& dessin = style.piste.GetRect();
  RECT parties[3] = {a.RectAvantCurseur(), a.RectApresCurseur(), style.curseur.GetRect()};
  for (RECT* pPartie : {&parties[0], &parties[1]})
    if (!IntersectRect(pPartie, pPartie, &dessin)) *pPartie = RECT{};
  piste = RECT{};
  for (const RECT& partie : parties)
    if (!bRectVide(partie)) UnionRect(&piste, &piste, &partie);
  if (bRectVide(piste)) return false;
  const ox::GdiObject<HRGN> reste(CreateRectRgnIndirect(&piste));
  const ox::GdiObject<HRGN> morceau(CreateRectRgn(0, 0, 0, 0));
  if (!reste || !morceau) return false;
  for (const RECT& partie : parties) {
    if (bRectVide(partie)) continue;
    SetRectRgn(morceau.get(), partie.left, partie.top, partie.right, partie.bottom);
    CombineRgn(reste.get(), reste.get(), morceau.get(), RGN_DIFF);
  }
  RECT boite{};
  return GetRgnBox(reste.get(), &boite) == NULLREGION;
}

bool CVueChampAscenseur_Win32::bDessineTheme(CContexteDessin& contexte) {
  CChampAscenseur& a = Ascenseur();
  if (!a.bUtiliseTheme() || !contexte.hDC) return false;
  // A bar without a window of its own (a cell's picture) opens the theme for that paint and draws its parts.
  CTheme themeSansFenetre;
  HTHEME_OX hOuvert = hTheme();
  const bool bGarde = hOuvert != nullptr;
  if (!bGarde && !a.hGetHwnd()) {
    if (!bOuvreTheme(themeSansFenetre, nullptr, L"SCROLLBAR")) return false;
    hOuvert = themeSansFenetre.hTheme;
  }
  if (!hOuvert) return false;
  CElementStyleEtats* pclStyle = a.pclGetStyleEtats();
  if (!pclStyle) return false;
  const bool v = a.bEstVerticale();
  const bool bGrise = a.bEstGrise();
  // A bar drawn as the picture of a cell, or into another control's image, shows no hot or pressed part.
  const bool bImage = a.Peinture().bPeintPourAutre;
  const int32_t nSurvol = bImage ? ox::kPartNone : nPartieSurvolee();
  const int32_t nSuivi = a.nGetSuivi();
  // Each part is blended from its kept drawing; a part in pieces (a track) is drawn at its whole length and only the
  // pieces are shown, so that the track's pixels stay where they are as the thumb moves over it.
  const auto dessineMorceau = [&](int32_t nPartie, int32_t nEtat, RECT entier, RECT morceau) {
    if (bRectVide(morceau) || bRectVide(entier)) return;
    contexte.DecaleRect(entier);
    contexte.DecaleRect(morceau);
    if (bGarde && m_dessinsTheme.bDessine(contexte.hDC, hOuvert, nPartie, nEtat, entier, &morceau, 1)) return;
    const ox::ScopedDcState clip(contexte.hDC);
    IntersectClipRect(contexte.hDC, morceau.left, morceau.top, morceau.right, morceau.bottom);
    if (ox::gTheme.DrawThemeBackground)
      ox::gTheme.DrawThemeBackground(hOuvert, contexte.hDC, nPartie, nEtat, &entier, nullptr);
  };
  const auto dessine = [&](int32_t nPartie, int32_t nEtat, RECT rect) { dessineMorceau(nPartie, nEtat, rect, rect); };
  const int32_t nPartieAvant = v ? kThemeTrackBeforeVertical : kThemeTrackBeforeHorizontal;
  const int32_t nPartieApres = v ? kThemeTrackAfterVertical : kThemeTrackAfterHorizontal;
  const RECT& premiere = pclStyle->fleche1.GetRect();
  const RECT& seconde = pclStyle->fleche2.GetRect();
  if (a.bAfficheFleches()) {
    const auto etatFleche = [&](int32_t nPremier, int32_t nPartie, int32_t nMode) {
      if (bGrise) return nPremier + 3;
      if (bImage) return nPremier;
      return nPremier + nEtatTheme(false, nSuivi == nMode, nSurvol == nPartie) - 1;
    };
    dessine(kThemeArrow, etatFleche(v ? kArrowUpFirst : kArrowLeftFirst, ox::kPartFirstArrow, ox::kTrackingFirstArrow),
            premiere);
    dessine(kThemeArrow,
            etatFleche(v ? kArrowDownFirst : kArrowRightFirst, ox::kPartSecondArrow, ox::kTrackingSecondArrow),
            seconde);
  }
  // An embedded bar that is disabled shows its track in the normal state and no thumb.
  const bool bIntegreGrise = bGrise && !a.bAutonome();
  const auto etatZone = [&](int32_t nPartie, int32_t nMode) {
    if (bIntegreGrise || bImage) return int32_t(kThemeNormal);
    return nEtatTheme(bGrise, nSuivi == nMode, nSurvol == nPartie);
  };
  const RECT& piste = pclStyle->piste.GetRect();
  dessineMorceau(nPartieAvant, etatZone(ox::kPartBeforeThumb, ox::kTrackingBeforeThumb), piste, a.RectAvantCurseur());
  dessineMorceau(nPartieApres, etatZone(ox::kPartAfterThumb, ox::kTrackingAfterThumb), piste, a.RectApresCurseur());
  const RECT& curseur = pclStyle->curseur.GetRect();
  if (bIntegreGrise) {
    dessineMorceau(nPartieAvant, kThemeNormal, piste, curseur);
  } else if (!bRectVide(curseur)) {
    const int32_t nEtat =
        bImage ? kThemeNormal : nEtatTheme(bGrise, nSuivi == ox::kTrackingThumb, nSurvol == ox::kPartThumb);
    dessine(v ? kThemeThumbVertical : kThemeThumbHorizontal, nEtat, curseur);
    const int32_t nPoignee = v ? kThemeGripperVertical : kThemeGripperHorizontal;
    SIZE taille{};
    RECT decale = curseur;
    contexte.DecaleRect(decale);
    const bool bTaille =
        ox::gTheme.GetThemePartSize && SUCCEEDED(ox::gTheme.GetThemePartSize(hOuvert, contexte.hDC, nPoignee, nEtat,
                                                                             nullptr, 1 /* true size */, &taille));
    if (!bTaille || (taille.cx <= curseur.right - curseur.left && taille.cy <= curseur.bottom - curseur.top))
      dessine(nPoignee, nEtat, curseur);
  }
  return true;
}

void CVueChampAscenseur_Win32::RempliMotif(CContexteDessin& contexte, HBITMAP hMotif, const RECT& rect) {
  if (bRectVide(rect) || !contexte.hDC) return;
  RECT decale = rect;
  contexte.DecaleRect(decale);
  const ox::GdiObject<HBRUSH> motif(hMotif ? CreatePatternBrush(hMotif) : nullptr);
  if (!motif) {
    // Without the pattern, the track's fill colour alone.
    FillRect(contexte.hDC, &decale, ox::GdiObject<HBRUSH>(CreateSolidBrush(Ascenseur().pnGetCouleurs()[0])).get());
    return;
  }
  // The pattern stays put whatever the origin of the drawing.
  SetBrushOrgEx(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, nullptr);
  FillRect(contexte.hDC, &decale, motif.get());
}

void CVueChampAscenseur_Win32::PeintContenuDefaut(CContexteDessin& contexte) {
  CVueChamp_Win32::PeintContenuDefaut(contexte);
  // The track frame is the bar's background, under the parts that the drawing lays over it.
  if (CElementStyleEtats* pclStyle = Ascenseur().pclGetStyleEtats()) pclStyle->piste.Dessine(contexte);
}

void CVueChampAscenseur_Win32::DessinePoignee(CContexteDessin& contexte, const CCadre& curseur, const RECT& source) {
  const CImageCadre* pclZones = curseur.pclImageCadre;
  IImagePeintre* pclImage = pclZones ? pclZones->pclGetSource() : nullptr;
  const int32_t nLargeur = source.right - source.left, nHauteur = source.bottom - source.top;
  if (!pclImage || nLargeur <= 0 || nHauteur <= 0) return;
  // Drawn in the middle of the thumb, only when it fits within the thumb less a pixel on each side.
  const RECT& r = curseur.GetRect();
  if (nLargeur > r.right - r.left - 2 || nHauteur > r.bottom - r.top - 2) return;
  RECT destination{r.left + (r.right - r.left - nLargeur) / 2, r.top + (r.bottom - r.top - nHauteur) / 2, 0, 0};
  destination.right = destination.left + nLargeur;
  destination.bottom = destination.top + nHauteur;
  contexte.DecaleRect(destination);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  const RectPeintre depuis{source.left, source.top, nLargeur, nHauteur};
  const RectPeintre vers{destination.left, destination.top, nLargeur, nHauteur};
  pclPeintre->DessinePartieImage(pclImage, &depuis, &vers, nullptr);
}

void CVueChampAscenseur_Win32::DessineFleche(CContexteDessin& contexte, const CCadre& cadre, int32_t nDirection,
                                             uint32_t nCouleur, int32_t nDecalage) {
  if (!contexte.hDC) return;
  // The inset and the largest size are lengths at 96 dpi: the glyph grows with the arrow.
  const int32_t nRetrait = Ascenseur().nDpiDepuis96(kGlyphInset);
  RECT r{};
  cadre.GetRectInterieurPropre(&r);
  InflateRect(&r, -nRetrait, -nRetrait);
  const int32_t w = r.right - r.left, h = r.bottom - r.top;
  const bool bVerticale = nDirection == ox::kGlyphUp || nDirection == ox::kGlyphDown;
  int32_t nTaille = bVerticale ? std::min(2 * h, w) : std::min(2 * w, h);
  if (nTaille == 2) nTaille = 3;
  nTaille = std::min(nTaille, Ascenseur().nDpiDepuis96(kGlyphMax));
  const int32_t nLignes = (nTaille + 1) / 2;
  if (nLignes <= 0) return;
  const ox::GdiObject<HBRUSH> pinceau(CreateSolidBrush(nCouleurRGB(nCouleur)));
  // The base is nTaille long; each line towards the tip loses one pixel at each end.
  const int32_t cx = r.left + w / 2 + nDecalage, cy = r.top + h / 2 + nDecalage;
  for (int32_t i = 0; i < nLignes; ++i) {
    const int32_t nMoitie = nLignes - 1 - i;  // half length of the line beyond its middle pixel
    RECT ligne{};
    switch (nDirection) {
      case ox::kGlyphUp:
        ligne = RECT{cx - nMoitie, cy - nLignes / 2 + i, cx + nMoitie + 1, cy - nLignes / 2 + i + 1};
        ligne.top = cy + (nLignes + 1) / 2 - 1 - i;
        ligne.bottom = ligne.top + 1;
        break;
      case ox::kGlyphDown:
        ligne = RECT{cx - nMoitie, cy - nLignes / 2 + i, cx + nMoitie + 1, cy - nLignes / 2 + i + 1};
        break;
      case ox::kGlyphLeft:
        ligne = RECT{cx + (nLignes + 1) / 2 - 1 - i, cy - nMoitie, cx + (nLignes + 1) / 2 - i, cy + nMoitie + 1};
        break;
      default:
        ligne = RECT{cx - nLignes / 2 + i, cy - nMoitie, cx - nLignes / 2 + i + 1, cy + nMoitie + 1};
        break;
    }
    contexte.DecaleRect(ligne);
    FillRect(contexte.hDC, &ligne, pinceau.get());
  }
}

void CVueChampAscenseur_Win32::DessineSimple(CContexteDessin& contexte) {
  CChampAscenseur& a = Ascenseur();
  CElementStyleEtats* pclStyle = a.pclGetStyleEtats();
  if (!pclStyle || !contexte.hDC) return;
  const bool v = a.bEstVerticale();
  const bool bGrise = a.bEstGrise();
  const bool bMiroir = a.hGetHwnd() && (GetWindowLongW(a.hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  for (CCadre* pclCadre : {&pclStyle->piste, &pclStyle->fleche1, &pclStyle->fleche2, &pclStyle->curseur})
    pclCadre->SetDroiteAGauche(bMiroir);
  const int32_t nSurvol = nPartieSurvolee();
  const int32_t nSuivi = a.nGetSuivi();
  const bool bImage = pclStyle->bANomImage(v);

  // Track. A skin picture is cut into the parts the first time it is drawn for this owner.
  if (bImage) {
    pclStyle->AppliqueHabillage(pclStyle->pclProprietaire(), pclStyle->bHabillage(), v);
    pclStyle->piste.SetNombreImages(kImageStates);
    pclStyle->piste.SetEtatImageCourant(bGrise ? kImageDisabled : kImageNormal);
    pclStyle->piste.Dessine(contexte);
  } else if (!bCouleurParDefaut(pclStyle->piste.nCouleurFond) && pclStyle->piste.nCouleurFond != ox::kSansCouleur) {
    if (pclStyle->piste.nCouleurFond != m_anCouleursSource[0] || pclStyle->curseur.nCouleur2 != m_anCouleursSource[1] ||
        pclStyle->piste.nCouleurLigne != m_anCouleursSource[2] ||
        pclStyle->curseur.nCouleurFond != m_anCouleursSource[3])
      RefaitMotifs();
    const HBITMAP hMotif = m_pclMotifPiste ? m_pclMotifPiste->hGetBitmap() : nullptr;
    RempliMotif(contexte, hMotif, a.RectAvantCurseur());
    RempliMotif(contexte, hMotif, a.RectApresCurseur());
    if (bGrise) RempliMotif(contexte, hMotif, pclStyle->curseur.GetRect());
  } else {
    // A track without a colour of its own shows the scroll bar face of the system, as a plain bar does.
    const HBRUSH hFond = GetSysColorBrush(COLOR_SCROLLBAR);
    for (const RECT* pRect : {&a.RectAvantCurseur(), &a.RectApresCurseur()}) {
      RECT r = *pRect;
      if (bRectVide(r)) continue;
      contexte.DecaleRect(r);
      FillRect(contexte.hDC, &r, hFond);
    }
  }

  // Arrows.
  if (a.bAfficheFleches()) {
    const int32_t nPremiere = v ? ox::kGlyphUp : ox::kGlyphLeft;
    const int32_t nSeconde = v ? ox::kGlyphDown : ox::kGlyphRight;
    const auto fleche = [&](CCadre& cadre, int32_t nDirection, int32_t nMode, int32_t nPartie) {
      if (bRectVide(cadre.GetRect())) return;
      const bool bPressee = nSuivi == nMode && nSurvol == nPartie;
      if (bImage) {
        cadre.SetNombreImages(kImageStates);
        cadre.SetEtatImageCourant(bPressee             ? kImagePressed
                                  : nSurvol == nPartie ? kImageHot
                                  : bGrise             ? kImageDisabled
                                                       : kImageNormal);
        cadre.Dessine(contexte);
        return;
      }
      if (bPressee) {
        const int32_t nGenre = cadre.nGenre;
        const uint32_t nFond = cadre.nCouleurFond;
        cadre.nCouleurFond = cadre.nCouleur2;
        if (nGenre != ox::kFrameRounded && nGenre != ox::kFrameRoundedClipped) cadre.nGenre = ox::kFrameLine;
        cadre.Dessine(contexte);
        cadre.nGenre = nGenre;
        cadre.nCouleurFond = nFond;
        DessineFleche(contexte, cadre, nDirection, pclStyle->nCouleurFleches, 1);
        return;
      }
      cadre.Dessine(contexte);
      if (bGrise) {
        DessineFleche(contexte, cadre, nDirection, cadre.nCouleurLigne, 1);
        DessineFleche(contexte, cadre, nDirection, cadre.nCouleur2, 0);
      } else {
        DessineFleche(contexte, cadre, nDirection, pclStyle->nCouleurFleches, 0);
      }
    };
    fleche(pclStyle->fleche1, nPremiere, ox::kTrackingFirstArrow, ox::kPartFirstArrow);
    fleche(pclStyle->fleche2, nSeconde, ox::kTrackingSecondArrow, ox::kPartSecondArrow);
  }

  // The held page area shows inverted.
  const auto inverse = [&](const RECT& rect) {
    RECT r = rect;
    contexte.DecaleRect(r);
    InvertRect(contexte.hDC, &r);
  };
  if (nSuivi == ox::kTrackingAfterThumb && nSurvol == ox::kPartAfterThumb) inverse(a.RectApresCurseur());
  if (nSuivi == ox::kTrackingBeforeThumb && nSurvol == ox::kPartBeforeThumb) inverse(a.RectAvantCurseur());

  // Thumb.
  CCadre& curseur = pclStyle->curseur;
  if (bRectVide(curseur.GetRect()) || bGrise) return;
  if (bImage) {
    const bool bTire = nSuivi == ox::kTrackingThumb && nSurvol == ox::kPartThumb;
    curseur.SetNombreImages(kImageStates);
    curseur.SetEtatImageCourant(bTire ? kImagePressed : nSurvol == ox::kPartThumb ? kImageHot : kImageNormal);
    const uint32_t nFond = curseur.nCouleurFond;
    curseur.nCouleurFond = ox::kCouleurDefaut;
    curseur.Dessine(contexte);
    curseur.nCouleurFond = nFond;
    DessinePoignee(contexte, curseur,
                   pclStyle->rectsPoignee[bTire                       ? kImagePressed
                                          : nSurvol == ox::kPartThumb ? kImageHot
                                                                      : kImageNormal]);
    return;
  }
  curseur.Dessine(contexte);
  if (a.bPhaseClignotement() && m_pclMotifClignotement) {
    RECT interieur{};
    curseur.GetRectInterieurPropre(&interieur);
    RempliMotif(contexte, m_pclMotifClignotement->hGetBitmap(), interieur);
  }
}
