// The option element's drawing state, measure, layout inside the rectangle its owner gives, and drawing.
#include <wchar.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/base/paint_options.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"
#include "core/colours/colour.h"
#include "core/geometry/rectangle.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_drawings.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {
// Positions in a check state's group of four drawing states.
enum PositionGroupe : int32_t { kNormal = 0, kEnfonce = 1, kDesactive = 2, kSurvol = 3 };
// The largest glyph cell of a glyph image, at 96 dpi: height and width.
constexpr int32_t kHauteurCocheMax = 48;
constexpr int32_t kLargeurCocheMax = 96;
// The room measured for a caption, and the widest a caption is measured in for an ideal width.
constexpr int32_t kHauteurMesure = 10000;
constexpr int32_t kLargeurIdeale = 10000;
// The two caption layouts of the owner (the second one also lays the caption on several lines).
constexpr int32_t kDispositionsTexte = 3;
// Above this available width a rich caption on several lines is measured at its own width.
constexpr int32_t kLargeurRicheLibre = 2000;
// The width from which a vector glyph strip is drawn twice when the owner draws scaled.
constexpr int32_t kLargeurVectorielleDoublee = 144;
// The gap between the caption and the secondary text, at 96 dpi.
constexpr int32_t kEcartSecondaire = 2;
// The glyph placement of the style's first word: at the right.
constexpr int32_t kCocheADroite = 2;
// How much wider a plain caption is drawn into a marked painting whose extents scale it (a scaled print).
constexpr int32_t kElargissementImpression = 8;

bool bImpressionMiseAEchelle(const CContexteDessin& contexte) {
  if (!(contexte.nDrapeaux & ox::kContextMarkedPaint) || !contexte.hDC) return false;
  SIZE vue{}, fenetre{};
  GetViewportExtEx(contexte.hDC, &vue);
  GetWindowExtEx(contexte.hDC, &fenetre);
  return vue.cx != fenetre.cx || vue.cy != fenetre.cy;
}
// Theme states of the "BUTTON" parts by drawing state (index 0 is drawing state 1).
constexpr int32_t kEtatsThemeCoche[ox::kDrawingStates] = {5, 7, 8, 6, 1, 3, 4, 2, 9, 11, 12, 10};
constexpr int32_t kEtatsThemeRadio[ox::kDrawingStates] = {5, 7, 8, 6, 1, 3, 4, 2, 5, 7, 8, 6};
constexpr int32_t kPartieCoche = 3;
// The magenta of the glyph strips, which the strip leaves transparent.
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// Swaps an automatic text colour for the system's window text colour while a text draws.
class CouleurTexte {
 public:
  CouleurTexte(CStyleTexte& style, uint32_t nForcee) : m_style(style), m_nAvant(style.nGetCouleur()) {
    uint32_t n = nForcee != ox::kCouleurDefaut2 && nForcee != ox::kCouleurNonFixee ? nForcee : m_nAvant;
    if (n == ox::kCouleurDefaut || n == ox::kCouleurDefaut2) n = GetSysColor(COLOR_WINDOWTEXT);
    m_style.SetCouleur(n);
  }
  ~CouleurTexte() { m_style.SetCouleur(m_nAvant); }
  CouleurTexte(const CouleurTexte&) = delete;
  CouleurTexte& operator=(const CouleurTexte&) = delete;

 private:
  CStyleTexte& m_style;
  uint32_t m_nAvant;
};
}  // namespace

int32_t COptionInterrupteur::nEtatGroupe(int32_t nValeur, int32_t nPosition) {
  if (nValeur < ox::kOptionChecked || nValeur > ox::kOptionThirdState) nValeur = ox::kOptionThirdState;
  return (nValeur - 1) * 4 + nPosition + 1;
}

int32_t COptionInterrupteur::nEtatTheme(int32_t nPartie, int32_t nEtatDessin) {
  const int32_t i = std::clamp(nEtatDessin, 1, int32_t(ox::kDrawingStates)) - 1;
  return nPartie == kPartieCoche ? kEtatsThemeCoche[i] : kEtatsThemeRadio[i];
}

// ---- Drawing state

int32_t COptionInterrupteur::nGetEtatDessin(bool bSurvol, bool bEnfonce, bool bSuivi) {
  int32_t nNouveau;
  // The glyph animation plays for a pressed option that is unchecked or in the third state, and for any hot
  // option that is not pressed; never for a greyed option, nor for an unchecked one that a suspended owner draws
  // plain.
  bool bAnime = false;
  if (m_nEtat == ox::kOptionGreyed) {
    nNouveau = m_nValeur >= ox::kOptionChecked && m_nValeur <= ox::kOptionThirdState
                   ? nEtatGroupe(m_nValeur, kDesactive)
                   : ox::kDrawThirdDisabled;
  } else if (bEnfonce) {
    nNouveau = nEtatGroupe(m_nValeur, bSuivi && !bSurvol ? kSurvol : kEnfonce);
    bAnime = m_nValeur == ox::kOptionUnchecked || m_nValeur == ox::kOptionThirdState;
  } else {
    nNouveau = nEtatGroupe(m_nValeur, bSurvol ? kSurvol : kNormal);
    bAnime = bSurvol;
    if (m_nValeur == ox::kOptionUnchecked && m_pclProprietaire && m_pclProprietaire->bEstSuspendu()) {
      nNouveau = ox::kDrawUncheckedNormal;
      bAnime = false;
    }
  }
  if (nNouveau == m_nEtatDessin) return 0;
  const int32_t nAncien = std::exchange(m_nEtatDessin, nNouveau);
  CChampInterrupteur* pclProprietaire = m_pclProprietaire;
  if (pclProprietaire && (pclProprietaire->bAvecTheme() || pclProprietaire->pclGetImageCoche() ||
                          pclProprietaire->nGetStyleCadre1() != 0)) {
    pclProprietaire->ArreteAnimationCoche();
    if (bAnime) pclProprietaire->DemarreAnimationCoche(m_nIndice);
    return 1;
  }
  // Without themes, glyph image or frame, the hot look of a checked or unchecked option is the normal one.
  const auto bPaire = [&](int32_t a, int32_t b) {
    return (nAncien == a && nNouveau == b) || (nAncien == b && nNouveau == a);
  };
  if (bPaire(ox::kDrawCheckedNormal, ox::kDrawCheckedHot) || bPaire(ox::kDrawUncheckedNormal, ox::kDrawUncheckedHot))
    return 0;
  return 1;
}

bool COptionInterrupteur::MetAJourEtat(const ox::OptionStateChange& changement) {
  if (changement.bRetient && changement.enfonce) m_bEnfonce = *changement.enfonce;
  const bool bChange =
      nGetEtatDessin(changement.bSurvol, changement.enfonce.value_or(m_bEnfonce), changement.bSuivi) != 0;
  if (changement.nRedessin && (bChange || changement.bToujours) && m_pclProprietaire)
    m_pclProprietaire->RedessineOption(m_nIndice, changement.nRedessin);
  return bChange;
}

int32_t COptionInterrupteur::nGetEtatCadre() {
  if (m_nEtatDessin == ox::kDrawUncheckedNormal || m_nEtatDessin == ox::kDrawUncheckedDisabled) return -1;
  if (m_nEtat == ox::kOptionGreyed || (m_pclProprietaire && m_pclProprietaire->bEstInactif())) return 2;
  if (m_nValeur == ox::kOptionThirdState) return 2;
  if (m_nValeur == ox::kOptionChecked) {
    if (m_nEtatDessin == ox::kDrawCheckedPressed) return 1;
    return m_bFocus && m_nEtatDessin != ox::kDrawCheckedHot ? 3 : 0;
  }
  if (m_nEtatDessin == ox::kDrawUncheckedPressed) return 1;
  return m_nEtatDessin == ox::kDrawUncheckedHot ? 4 : -1;
}

// ---- Glyph size

int32_t COptionInterrupteur::nGetTailleCoche(int32_t nDimension) {
  if (!m_pclProprietaire) return ox::kGlyphSide;
  const SIZE taille = m_pclProprietaire->GetTailleImageCoche();
  const int32_t nLignes = m_pclProprietaire->nGetLignesImageCoche();
  if (m_pclProprietaire->pclGetImageCoche() && nLignes > 0) {
    const int32_t nCandidat = nDimension == 0 ? taille.cy / nLignes : taille.cx / ox::kGlyphColumns;
    const int32_t nMax = nDimension == 0 ? kHauteurCocheMax : kLargeurCocheMax;
    // The glyph image's sizes are taken at 96 dpi already.
    if (nCandidat > ox::kGlyphSide && nCandidat <= nMax) return m_pclProprietaire->nLongueurAEchelle(nCandidat);
  }
  return m_pclProprietaire->nLongueurAEchelle(ox::kGlyphSide);
}

void COptionInterrupteur::AjusteRectCoche() {
  m_rcCoche.right = m_rcCoche.left + nGetTailleCoche(1);
  m_rcCoche.bottom = m_rcCoche.top + nGetTailleCoche(0);
}

bool COptionInterrupteur::bGetHauteurFixe(int32_t& nLargeur, int32_t& nHauteur) {
  if (!m_pclProprietaire || m_pclProprietaire->bHauteurUnique() || m_nHauteur <= 0) return false;
  nLargeur = nHauteur = m_pclProprietaire->nLongueurAEchelle(m_nHauteur);
  return true;
}

// ---- Measure

void COptionInterrupteur::MesureTexte(CContexteDessin* pContexte, CElementStyleInterrupteur& style, bool bSecondaire,
                                      const wchar_t* pszTexte, int32_t nLargeur, SIZE& taille) {
  taille = SIZE{};
  if (!pszTexte || !pszTexte[0]) return;
  CStyleTexte& texte = bSecondaire ? style.style2 : style.style1;
  if (!bSecondaire && m_pclProprietaire) texte.SetMultiligne((m_pclProprietaire->nGetDispositionTexte() & 2) != 0);
  const RECT avant = texte.rect();
  texte.SetRect(RECT{0, 0, std::max(nLargeur, 1), kHauteurMesure});
  int32_t w = 0, h = 0;
  if (wcschr(pszTexte, ox::kCaractereBalise) && pContexte && pContexte->hDC) {
    // A marked-up text takes the room of what it shows, not of its escape sequences.
    CDessinTexteBalise balise(&texte, pszTexte);
    balise.Mesure(pContexte->hDC, &w, &h);
  } else {
    texte.Mesure(pContexte, pszTexte, &w, &h, ox::kMesureAjuste);
  }
  texte.SetRect(avant);
  taille = SIZE{w, h};
}

void COptionInterrupteur::Mesure(SIZE& taille, CContexteDessin* pContexte, CElementStyleInterrupteur& style,
                                 int32_t nLargeur, uint32_t nDrapeaux) {
  int32_t nLargeurCoche = (nDrapeaux & ox::kMeasureNominalGlyph) ? nGetTailleCoche(1) : ::nLargeur(m_rcCoche);
  int32_t nHauteurCoche = nGetTailleCoche(0);
  const bool bCadre = m_pclProprietaire && m_pclProprietaire->nGetStyleCadre1() != 0;
  int32_t nSupplement = 0;
  if (bCadre) {
    nLargeurCoche = nHauteurCoche = m_pclProprietaire->nLongueurAEchelle(style.nTaille);
    if (nDrapeaux & ox::kMeasureFramed) {
      ChargeImage();
      nHauteurCoche = m_pclImage ? m_pclImage->nGetHauteur() : 0;
    }
    if (style.nMot2 != 0) nSupplement = ::nLargeur(m_rcCoche);
  }
  // Either caption layout makes the caption rich text for measuring; drawn, a caption stays what it is.
  CStyleTexte& texteLibelle = style.style1;
  const int32_t nRicheAvant = texteLibelle.nGetRTF();
  CChamp* pclRicheAvant = texteLibelle.pclGetProprietaireRTF();
  if (m_pclProprietaire)
    texteLibelle.SetRTF((m_pclProprietaire->nGetDispositionTexte() & kDispositionsTexte) != 0 ? 1 : 0,
                        m_pclProprietaire);
  SIZE libelle{};
  MesureTexte(pContexte, style, false, m_sLibelle.psz(), nLargeur - nLargeurCoche - ox::kGlyphCaptionRoom, libelle);
  // Rich text on several lines measured without a real limit is as wide as its content asks, or, without a
  // caption, as wide as its place.
  int32_t nLargeurRiche = -1;
  if (texteLibelle.bMultiligne() && texteLibelle.nGetRTF() != 0 && nLargeur > kLargeurRicheLibre) {
    SIZE riche{};
    if (m_sLibelle.bVide())
      nLargeurRiche = ::nLargeur(m_rcLibelle);
    else if (texteLibelle.bMesureRTF(m_sLibelle.psz(), &riche, nLargeur, 0))
      nLargeurRiche = riche.cx;
  }
  texteLibelle.SetRTF(nRicheAvant, pclRicheAvant);
  int32_t w = libelle.cx, h = libelle.cy;
  if (!m_sSecondaire.bVide()) {
    SIZE secondaire{};
    MesureTexte(pContexte, style, true, m_sSecondaire.psz(), nLargeur - nLargeurCoche - ox::kGlyphCaptionRoom,
                secondaire);
    w = std::max<int32_t>(w, std::min<int32_t>(secondaire.cx, nLargeur));
    h +=
        (m_pclProprietaire ? m_pclProprietaire->nLongueurAEchelle(kEcartSecondaire) : kEcartSecondaire) + secondaire.cy;
  }
  w += nLargeurCoche + ox::kGlyphCaptionRoom + nSupplement;
  h = std::max<int32_t>(h, nHauteurCoche);
  if (nLargeurRiche >= 0) w = nLargeurRiche;
  taille = SIZE{w, h};
}

int32_t COptionInterrupteur::nGetLargeurIdeale() {
  if (!m_pclProprietaire) return 0;
  CElementStyleInterrupteur* pclStyle = m_pclProprietaire->pclGetStyleInterrupteur();
  if (!pclStyle) return 0;
  const ox::WindowDc hdc(m_pclProprietaire->hGetHwnd());
  CContexteDessin contexte(hdc.get(), POINT{}, 0);
  SIZE taille{};
  Mesure(taille, &contexte, *pclStyle, kLargeurIdeale, ox::kMeasureNominalGlyph);
  return taille.cx;
}

// ---- Layout

void COptionInterrupteur::PositionneCoche(CContexteDessin* pContexte, const RECT& interieur,
                                          CElementStyleInterrupteur& style, int32_t nDecalage) {
  int32_t w = nGetTailleCoche(1), h = nGetTailleCoche(0);
  if ((nHauteur(interieur) < h || nLargeur(interieur) < w) && h <= ox::kGlyphSide) {
    w = h = std::max(0, std::min(nLargeur(interieur), nHauteur(interieur)));
  }
  int32_t nHaut = interieur.top + nDecalage;
  const bool bSecondeDisposition = m_pclProprietaire && (m_pclProprietaire->nGetDispositionTexte() & 2) != 0;
  if (bSecondeDisposition && pContexte && !m_sLibelle.bVide()) {
    const int32_t nLigne = style.style1.nHauteurLigne(pContexte);
    if (nLigne > h) nHaut = interieur.top + (nLigne - h) / 2;
  }
  const bool bCadre = m_pclProprietaire && m_pclProprietaire->nGetStyleCadre1() != 0;
  const int32_t nTailleCadre = bCadre ? m_pclProprietaire->nLongueurAEchelle(style.nTaille) : 0;
  int32_t nGauche = interieur.left + nTailleCadre;
  // Without its glyph a framed option keeps the glyph's place empty after its image, so that its caption follows
  // the image.
  if (bCadre && style.nMot2 == 0) {
    m_rcCoche = RECT{nGauche, nHaut, nGauche, nHaut};
    return;
  }
  if (style.nMot1 == kCocheADroite) {
    nGauche = interieur.right - nTailleCadre - w;
    if (m_pclProprietaire && m_pclProprietaire->nGetNbColonnes() > 1) nGauche -= w;
  }
  m_rcCoche = RECT{nGauche, nHaut, nGauche + w, nHaut + h};
}

void COptionInterrupteur::PositionneLibelle(CContexteDessin* pContexte, const RECT& interieur,
                                            CElementStyleInterrupteur& style) {
  RECT zone = interieur;
  const int32_t nEcart = m_pclProprietaire ? m_pclProprietaire->nLongueurAEchelle(kEcartSecondaire) : kEcartSecondaire;
  if (style.nMot1 == kCocheADroite) {
    zone.right = m_rcCoche.left;
  } else {
    zone.left = std::min<int32_t>(m_rcCoche.right + ox::kGlyphCaptionGap, interieur.right);
  }
  SIZE libelle{}, secondaire{};
  MesureTexte(pContexte, style, false, m_sLibelle.psz(), nLargeur(zone), libelle);
  int32_t nBloc = libelle.cy;
  if (!m_sSecondaire.bVide()) {
    MesureTexte(pContexte, style, true, m_sSecondaire.psz(), nLargeur(zone), secondaire);
    nBloc += nEcart + secondaire.cy;
  }
  int32_t nHaut = zone.top;
  const int32_t nAlignement = style.style1.nGetAlignementV();
  if (nBloc < nHauteur(zone)) {
    if (nAlignement == ox::kMilieu) nHaut = zone.top + (nHauteur(zone) - nBloc) / 2;
    if (nAlignement == ox::kBas) nHaut = zone.bottom - nBloc;
  }
  m_rcLibelle.left = zone.left;
  m_rcLibelle.top = nHaut;
  m_rcLibelle.right = std::min<int32_t>(zone.left + libelle.cx + 1, zone.right);
  m_rcLibelle.bottom = libelle.cy >= nHauteur(zone) ? zone.bottom : nHaut + libelle.cy + 1;
  if (m_sSecondaire.bVide()) {
    m_rcSecondaire = RECT{};
    return;
  }
  m_rcSecondaire.left = zone.left;
  m_rcSecondaire.top = m_rcLibelle.bottom + nEcart;
  m_rcSecondaire.right = zone.left + std::min<int32_t>(secondaire.cx, nLargeur(zone));
  m_rcSecondaire.bottom = m_rcSecondaire.top + secondaire.cy;
}

void COptionInterrupteur::Positionne(CContexteDessin* pContexte, int32_t nGauche, int32_t nHaut, int32_t nDroite,
                                     int32_t nBas, CElementStyleInterrupteur& style, int32_t nDecalage) {
  const RECT interieur{nGauche, nHaut, nDroite, nBas};
  PositionneCoche(pContexte, interieur, style, nDecalage);
  if (pContexte) PositionneLibelle(pContexte, interieur, style);
  m_rcOption.left = interieur.left + 1;
  m_rcOption.right = interieur.right - 1;
  m_rcOption.top = std::min<LONG>(m_rcLibelle.top, m_rcCoche.top);
  m_rcOption.bottom = std::max<LONG>(m_rcLibelle.bottom, m_rcCoche.bottom);
  if (!m_sSecondaire.bVide()) {
    m_rcOption.bottom = std::max<LONG>(m_rcOption.bottom, m_rcSecondaire.bottom);
    m_rcOption.right = std::max<LONG>(m_rcOption.right, m_rcSecondaire.right);
  }
  m_rcDessin = m_rcOption;
  const bool bCadre = m_pclProprietaire && m_pclProprietaire->nGetStyleCadre1() != 0;
  if (bCadre) {
    m_rcOption.top = m_rcDessin.top = interieur.top;
    m_rcOption.bottom = m_rcDessin.bottom = nBas;
    const int32_t nTailleCadre = m_pclProprietaire->nLongueurAEchelle(style.nTaille);
    if (nTailleCadre > 0)
      m_rcImage = RECT{interieur.left, interieur.top, interieur.left + nTailleCadre, interieur.bottom};
  }
  if (m_nHauteur > 0) m_rcOption.bottom = m_rcDessin.bottom = nBas;
  InflateRect(&m_rcOption, 1, 1);
  InflateRect(&m_rcDessin, 1, 1);
  if (m_pclProprietaire) {
    CChaine sNom;
    sNom.Formate(L"%s[%d]", m_pclProprietaire->CObjet::pszGetNom(), m_nIndice + 1);
    CObjet::SetNom(sNom.psz());
  }
}

// ---- Drawing

bool COptionInterrupteur::bDessinMisAEchelle() const {
  return m_pclProprietaire && (m_pclProprietaire->nDpiDepuis96(ox::kDpiReference) != ox::kDpiReference ||
                               m_pclProprietaire->nGetZoomFenetre() != 100);
}

void COptionInterrupteur::DessineCocheImage(CContexteDessin& contexte, const RECT& rect, IImagePeintre* pclImage,
                                            HBITMAP hBitmap, int32_t nLigne, bool bDesactive,
                                            CParamImage* pParametres) {
  if (rect.right <= rect.left || rect.bottom <= rect.top || !contexte.hDC) return;
  const int32_t nColonne = (bDesactive ? nEtatGroupe(m_nValeur, kDesactive) : m_nEtatDessin) - 1;
  RECT cible = rect;
  contexte.DecaleRect(cible);
  if (pclImage && pParametres) {
    IPeintre* pclPeintre = contexte.pclGetPeintre();
    if (!pclPeintre) return;
    CParamImage parametres;
    parametres.Copie(*pParametres);
    parametres.nDessinCourant = std::max(nLigne, 0) * ox::kGlyphColumns + nColonne;
    const RectPeintre destination{cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top};
    pclPeintre->DessineImage(pclImage, &parametres, &destination);
    // Drawn smaller than it was made, a large vector strip's anti-aliased edges fade: a second pass gives the
    // glyph back its strength.
    if (bDessinMisAEchelle() && pclImage->bEstVectorielle() && pclImage->nGetLargeur() >= kLargeurVectorielleDoublee)
      pclPeintre->DessineImage(pclImage, &parametres, &destination);
    return;
  }
  if (!hBitmap) return;
  BITMAP info{};
  if (!GetObjectW(hBitmap, sizeof info, &info)) return;
  const int32_t nCellule = info.bmWidth / ox::kGlyphColumns;
  const int32_t nLignes = std::max<int32_t>(1, info.bmHeight / std::max(nCellule, 1));
  const ox::MemoryDc memoire(CreateCompatibleDC(contexte.hDC));
  const ox::ScopedSelect selection(memoire.get(), hBitmap);
  TransparentBlt(contexte.hDC, cible.left, cible.top, nLargeur(cible), nHauteur(cible), memoire.get(),
                 nColonne * nCellule, std::clamp(nLigne, 0, nLignes - 1) * nCellule, nCellule, nCellule, kTransparent);
}

namespace {
// The theme draws a glyph part at the size it has at the window's DPI, whatever the rectangle: on a zoomed window
// the part is drawn in the glyph rectangle it would have at 100 % and that drawing is stretched by the zoom. False
// when it could not be drawn so.
bool bDessineCocheThemeZoomee(HDC hdc, HTHEME_OX hTheme, int32_t nPartie, int32_t nEtat, const RECT& cible,
                              int32_t nZoom, CDessinsTheme* pclDessins) {
  const int32_t nLargeurCible = nLargeur(cible), nHauteurCible = nHauteur(cible);
  if (nLargeurCible <= 0 || nHauteurCible <= 0) return false;
  const int32_t w = std::max(1, MulDiv(nLargeurCible, ox::kZoomNone, nZoom));
  const int32_t h = std::max(1, MulDiv(nHauteurCible, ox::kZoomNone, nZoom));
  BITMAPINFO info{};
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* pBits = nullptr;
  const ox::GdiObject<HBITMAP> image(CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &pBits, nullptr, 0));
  const ox::MemoryDc memoire(CreateCompatibleDC(hdc));
  if (!image.get() || !pBits || !memoire.get()) return false;
  std::fill_n(static_cast<uint32_t*>(pBits), size_t(w) * size_t(h), 0u);
  const ox::ScopedSelect selection(memoire.get(), image.get());
  // The kept drawings give the part with its coverage; drawn over the transparent picture, the picture keeps it.
  CDessinsTheme dessinsLocaux;
  CDessinsTheme& dessins = pclDessins ? *pclDessins : dessinsLocaux;
  if (!dessins.bDessine(memoire.get(), hTheme, nPartie, nEtat, RECT{0, 0, w, h})) return false;
  GdiFlush();
  const BLENDFUNCTION melange = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return AlphaBlend(hdc, cible.left, cible.top, nLargeurCible, nHauteurCible, memoire.get(), 0, 0, w, h, melange) !=
         FALSE;
}
}  // namespace

void COptionInterrupteur::DessineCocheTheme(CContexteDessin& contexte, HTHEME_OX hTheme, int32_t nPartie,
                                            bool bDesactive, const RECT& rect, CDessinsTheme* pclDessins,
                                            int32_t nZoom) {
  if (!hTheme || !contexte.hDC || !ox::gTheme.DrawThemeBackground) return;
  const int32_t nEtat = bDesactive ? nEtatGroupe(m_nValeur, kDesactive) : m_nEtatDessin;
  RECT cible = rect;
  contexte.DecaleRect(cible);
  if (nZoom != ox::kZoomNone && nZoom > 0 &&
      bDessineCocheThemeZoomee(contexte.hDC, hTheme, nPartie, nEtatTheme(nPartie, nEtat), cible, nZoom, pclDessins))
    return;
  if (pclDessins && pclDessins->bDessine(contexte.hDC, hTheme, nPartie, nEtatTheme(nPartie, nEtat), cible)) return;
  ox::gTheme.DrawThemeBackground(hTheme, contexte.hDC, nPartie, nEtatTheme(nPartie, nEtat), &cible, nullptr);
}

void COptionInterrupteur::Dessine(CContexteDessin& contexte, IImagePeintre* pclImage, HBITMAP hBitmap,
                                  CElementStyleInterrupteur& style, uint32_t nDrapeaux, uint32_t nDrapeauxDessin,
                                  CParamImage* pParametres) {
  if (!bAffichee()) return;
  RECT visible = m_rcOption;
  if (!contexte.bRectVisible(&visible)) return;
  const bool bDesactive = m_nEtat == ox::kOptionGreyed || (nDrapeaux & ox::kOptionDrawDisabled);
  const bool bCadre = m_pclProprietaire && m_pclProprietaire->nGetStyleCadre1() != 0;
  if (!(nDrapeauxDessin & ox::kOptionSkipBackground)) {
    const uint32_t nFond = style.style1.nGetCouleurFond();
    if (nFond != ox::kCouleurDefaut && nFond != ox::kSansCouleur) contexte.RemplitRect(m_rcOption, nFond);
    if (bCadre) DessineCadre(contexte, style.cadre1);
  }
  // An image name holding ESC 'B' is a marked-up text drawn in the image's place.
  const bool bImageBalisee = wcsstr(m_sNomImage.pszOuVide(),
                                    L"\x1B"
                                    L"B") != nullptr;
  if (bCadre && bImageBalisee && m_rcImage.right > m_rcImage.left) {
    RECT cible = m_rcImage;
    contexte.DecaleRect(cible);
    style.style1.DessineBaliseDans(&contexte, m_sNomImage.psz(), 0, cible, bDesactive);
  }
  if (bCadre && !bImageBalisee) ChargeImage();
  if (bCadre && !bImageBalisee && m_pclImage && m_rcImage.right > m_rcImage.left) {
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      RECT cible = m_rcImage;
      contexte.DecaleRect(cible);
      // The owner's option-image parameters, at the picture of the frame's state when the strip has one.
      CParamImage parametres;
      parametres.Copie(style.image);
      const int32_t nEtatCadre = nGetEtatCadre();
      parametres.SetDessinCourant(nEtatCadre >= 0 && nEtatCadre < style.nNombre ? nEtatCadre + 1 : 1);
      const RectPeintre destination{cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top};
      pclPeintre->DessineImage(m_pclImage, &parametres, &destination);
    }
  }
  const bool bGlyphe = !(nDrapeauxDessin & ox::kOptionSkipBackground) && !(nDrapeaux & ox::kOptionDrawOwnGlyph) &&
                       (!bCadre || style.nMot2 != 0);
  if (bGlyphe) {
    // The animating option draws the row of the glyph animation's frame.
    int32_t nLigne = pclImage ? 0 : (m_pclProprietaire && m_pclProprietaire->nGetStyleCoche() == 0 ? 1 : 0);
    if (pclImage && m_pclProprietaire && m_pclProprietaire->nGetOptionAnimee() == m_nIndice &&
        m_pclProprietaire->bAnimationCocheEnCours())
      nLigne = m_pclProprietaire->nGetImageAnimationCoche() - 1;
    DessineCocheImage(contexte, m_rcCoche, pclImage, hBitmap, nLigne, bDesactive, pParametres);
  }
  const bool bCoche = m_nValeur == ox::kOptionChecked;
  if (!m_sLibelle.bVide()) {
    RECT rect = m_rcLibelle;
    RECT test = rect;
    if (contexte.bRectVisible(&test)) {
      const CouleurTexte couleur(style.style1, bCadre && bCoche ? style.nCouleur6 : ox::kCouleurNonFixee);
      contexte.DecaleRect(rect);
      if (m_sLibelle.nChercheCaractere(ox::kCaractereBalise) >= 0) {
        style.style1.DessineBaliseDans(&contexte, m_sLibelle.psz(), 0, rect, bDesactive);
      } else {
        // Printed at another scale, a plain caption gets room for the rounding of its letters.
        if (bImpressionMiseAEchelle(contexte)) rect.right += kElargissementImpression;
        style.style1.DessineTexteDans(&contexte, m_sLibelle.psz(), rect, bDesactive);
      }
    }
    if (m_bFocus && style.nDrapeau1 != 0 && contexte.hDC) {
      RECT focus = m_rcLibelle;
      InflateRect(&focus, 1, 1);
      contexte.DecaleRect(focus);
      SetTextColor(contexte.hDC, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(contexte.hDC, GetSysColor(COLOR_WINDOW));
      DrawFocusRect(contexte.hDC, &focus);
    }
  }
  if (!m_sSecondaire.bVide()) {
    RECT rect = m_rcSecondaire;
    const CouleurTexte couleur(style.style2, bCoche ? style.nCouleur7 : ox::kCouleurNonFixee);
    contexte.DecaleRect(rect);
    if (m_sSecondaire.nChercheCaractere(ox::kCaractereBalise) >= 0)
      style.style2.DessineBaliseDans(&contexte, m_sSecondaire.psz(), 0, rect, bDesactive);
    else
      style.style2.DessineTexteDans(&contexte, m_sSecondaire.psz(), rect, bDesactive);
  }
}

void COptionInterrupteur::DessineCadre(CContexteDessin& contexte, CCadre& cadre) {
  if (!cadre.pclGetImageCadre()) {
    // A plain frame marks the checked option.
    if (m_nValeur != ox::kOptionChecked) return;
    CCadre copie;
    copie.Copie(cadre);
    copie.SetRect(m_rcDessin);
    copie.Dessine(contexte);
    return;
  }
  // An image frame holds a picture per state: the focus shows through the caption's focus rectangle instead.
  const bool bFocus = std::exchange(m_bFocus, false);
  const int32_t nEtat = nGetEtatCadre();
  m_bFocus = bFocus;
  if (nEtat < 0) return;
  const RECT ancien = cadre.GetRect();
  cadre.SetRect(m_rcDessin);
  cadre.SetNombreImages(ox::kOptionFrameStates);
  cadre.SetEtatImageCourant(nEtat);
  cadre.Dessine(contexte);
  cadre.SetRect(ancien);
}

void COptionInterrupteur::Invalide() {
  if (m_pclProprietaire && m_pclProprietaire->hGetHwnd()) m_pclProprietaire->InvalideOption(m_rcOption, 1);
}

void COptionInterrupteur::Rafraichit() {
  if (!m_pclProprietaire || !m_pclProprietaire->hGetHwnd()) return;
  m_pclProprietaire->InvalideOption(m_rcOption, ox::kRedrawOptionPress);
  UpdateWindow(m_pclProprietaire->hGetHwnd());
}
