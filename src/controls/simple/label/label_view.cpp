/*
 * Works out a label's display text and paints the label. PeintContenu fits the frame to the client
 * area, then picks one path: the off-screen copy, no painting, highlighted search matches, plain
 * text with its running effect, or mark-up. The paths share the label's one frame and caption
 * style, so a colour changed for a drawing is put back after it. The effects' ticks advance
 * nPhase, which is read here as a scroll offset or as a blink switch.
 */
#include "controls/simple/label/label_view.h"

#include "bridge/context/application_texts.h"
#include "bridge/values/value.h"
#include "controls/base/paint_options.h"
#include "controls/simple/label/label.h"
#include "controls/simple/label/label_effects.h"
#include "controls/simple/label/label_scrolling.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/frames/frame_caption.h"
#include "draw/highlight/search_highlight.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "draw/transitions/view_transition.h"
#include "masks/mask.h"

namespace {
constexpr wchar_t kEchappement = 0x1B;
// Extra width of a title frame beyond its text and two borders.
constexpr int32_t kMargeTitre = 4;
// The animation setting of a change of the label's text.
constexpr int32_t kAnimationChangementTexte = 34;

bool bContientEchappement(const wchar_t* pszTexte) { return pszTexte && wcschr(pszTexte, kEchappement) != nullptr; }

// Swaps the automatic font colour of a style for the system's window text colour while it draws.
class CouleurPoliceResolue {
 public:
  explicit CouleurPoliceResolue(CStyleTexte& style) : m_style(style), m_nAvant(style.nGetCouleur()) {
    if (m_nAvant == ox::kCouleurDefaut2) m_style.SetCouleur(GetSysColor(COLOR_WINDOWTEXT));
  }
  // Puts the saved colour back on every way out of the scope, early returns included.
  ~CouleurPoliceResolue() { m_style.SetCouleur(m_nAvant); }
  CouleurPoliceResolue(const CouleurPoliceResolue&) = delete;
  CouleurPoliceResolue& operator=(const CouleurPoliceResolue&) = delete;

 private:
  CStyleTexte& m_style;
  uint32_t m_nAvant;
};

// While it draws, a frame whose background is automatic gives its caption style the label's own background colour;
// the style gets its colour back afterwards.
class FondLibelleResolu {
 public:
  FondLibelleResolu(CChampLibelle& libelle, CCadreLibelle& cadre)
      : m_style(cadre.styleLibelle), m_nAvant(m_style.nGetCouleurFond()) {
    // The frame's fill decides, not the style's own background, which may hold another colour at
    // this point.
    if (cadre.nCouleurFond == ox::kCouleurDefaut2) {
      uint32_t nFond = ox::kCouleurDefaut;
      libelle.GetCouleurFond(nFond);
      m_style.SetCouleurFond(nFond);
    }
  }
  ~FondLibelleResolu() { m_style.SetCouleurFond(m_nAvant); }
  FondLibelleResolu(const FondLibelleResolu&) = delete;
  FondLibelleResolu& operator=(const FondLibelleResolu&) = delete;

 private:
  // Must stay declared before m_nAvant, whose initialiser reads the colour through this reference.
  CStyleTexte& m_style;
  uint32_t m_nAvant;
};
}  // namespace

CVueChampLibelle_Win32::CVueChampLibelle_Win32(CChampLibelle* pclLibelle) : CVueChamp_Win32(pclLibelle) {}

CVueChampLibelle_Win32::~CVueChampLibelle_Win32() = default;

CChampLibelle& CVueChampLibelle_Win32::Libelle() const { return *static_cast<CChampLibelle*>(m_pclChamp); }

// The result points into m_sTexteFormate or to a literal, so a caller must not keep it past the
// next call.
const wchar_t* CVueChampLibelle_Win32::pszGetTexteFormate() {
  CChampLibelle& libelle = Libelle();
  const wchar_t* pszTexte = libelle.pszGetTexte();
  CChaine sNonFormate;
  // A label showing exactly this application text gets it as it is, without the blank test or the
  // mask.
  if (bTexteApplication(ox::kTexteNonFormate, sNonFormate) && sNonFormate.bEgal(pszTexte)) {
    m_sTexteFormate.Affecte(pszTexte);
    return m_sTexteFormate.pszOuVide();
  }
  CValeur valeur(pszTexte);
  // The flag is set before the blank test below, so that the test sees a null label's value as
  // blank.
  if (libelle.bNull()) valeur.AjouteDrapeaux(VAL_BLANC);
  if (libelle.bVideSiVide() && libelle.bValeurVide(valeur)) {
    m_sTexteFormate.Vide();
    return L"";
  }
  if (CMasque* pclMasque = libelle.pclGetMasque()) {
    // Text that the mask cannot format is shown raw rather than lost.
    if (!pclMasque->bFormateAffichage(pszTexte, m_sTexteFormate, nullptr)) m_sTexteFormate.Affecte(pszTexte);
  } else {
    m_sTexteFormate.Affecte(pszTexte);
  }
  return m_sTexteFormate.pszOuVide();
}

void CVueChampLibelle_Win32::PeintContenu(CContexteDessin& contexte) {
  CChampLibelle& libelle = Libelle();
  CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
  if (!pclStyle) return;
  CCadreLibelle& cadre = pclStyle->cadre();
  RECT client{};
  libelle.GetRectangleClient(client, false);
  // The frame is laid out from the origin: a client area of (10, 20, 110, 50) gives (0, 0, 100,
  // 30).
  cadre.SetRectExterieur(RECT{0, 0, client.right - client.left, client.bottom - client.top});
  // The flag marks the drawing that fills the off-screen copy. Without this test, DessineHorsEcran
  // and this method would call each other endlessly.
  if (libelle.bHorsEcran() && !(contexte.nDrapeaux & ox::kContextOffScreen)) {
    DessineHorsEcran(contexte);
    return;
  }
  const wchar_t* pszTexte = libelle.pszGetTexteAffiche();
  // A transparent label outside a caption placed inside has nothing of its own to paint inside its frame.
  if (bCouleurParDefaut(cadre.nCouleurFond) && cadre.nModeLibelle != ox::kCaptionInside &&
      cadre.nModeLibelle != ox::kCaptionInsideWithMargins && contexte.hDC) {
    // Painting is skipped when the clip box lies inside the frame and touches none of its edges.
    // With a frame of (0, 0, 100, 30), a clip of (10, 5, 50, 20) returns here, while (0, 5, 50,
    // 20) touches the left edge and is painted.
    RECT zone{};
    RECT frame = cadre.GetRect();
    contexte.DecaleRect(frame);
    RECT dedans{};
    if (GetClipBox(contexte.hDC, &zone) != NULLREGION && IntersectRect(&dedans, &zone, &frame) &&
        EqualRect(&dedans, &zone) &&
        !(zone.left == frame.left || zone.top == frame.top || zone.right == frame.right || zone.bottom == frame.bottom))
      return;
  }
  // Highlighting is tried before mark-up, but a running effect comes before both because only
  // DessineSimple handles the phase.
  if (CSurlignageRecherche* pclSurlignage = libelle.pclGetSurlignage(); pclSurlignage && !libelle.bEffetEnCours()) {
    CouleurPoliceResolue couleur(cadre.styleLibelle);
    DessineSurligne(contexte, pszTexte, *pclSurlignage);
    return;
  }
  if (!bContientEchappement(pszTexte) || libelle.bEffetEnCours()) {
    CouleurPoliceResolue couleur(cadre.styleLibelle);
    // A caption that flips over its top or bottom edge on a change turns about its middle: it is centred.
    const CChamp* pclFenetre = libelle.pclGetChampFenetreMere();
    if (pclFenetre && pclFenetre->hGetHwnd()) {
      const int32_t nGenre = libelle.nGenreAnimationLu(kAnimationChangementTexte);
      if (nGenre == ox::kTransitionFlipTopNear || nGenre == ox::kTransitionFlipBottomNear)
        cadre.SetAlignement(ox::kMilieu, ox::kAlignementInchange);
    }
    DessineSimple(contexte, pszTexte);
    return;
  }
  DessineBalise(contexte, pszTexte);
}

void CVueChampLibelle_Win32::DessineHorsEcran(CContexteDessin& contexte) {
  CChampLibelle& libelle = Libelle();
  CDCMemoire& cache = libelle.CacheHorsEcran();
  RECT client{};
  libelle.GetRectangleClient(client, false);
  const int32_t nLargeur = client.right - client.left;
  const int32_t nHauteur = client.bottom - client.top;
  // The copy is painted once and then reused, so a change of the label shows only after its cache
  // has been released.
  if (!cache.hDC) {
    // The temporary window DC lives until the end of this condition, long enough for bCree. If the
    // creation fails, nothing is painted.
    if (!cache.bCree(ox::WindowDc(libelle.hGetHwnd()).get(), nLargeur, nHauteur, 0, 0)) return;
    CElementStyleFenetre* pclStyle = libelle.pclGetStyleLibelle();
    if (libelle.bEstDroiteAGauche() && pclStyle) pclStyle->cadre().SetDroiteAGauche(true);
    CContexteDessin image(cache.hDC, POINT{}, ox::kContextOffScreen);
    RECT tout{0, 0, nLargeur, nHauteur};
    const uint32_t nFond = pclStyle ? pclStyle->cadre().nCouleurFond : ox::kCouleurDefaut;
    // The copy does not hold what lies behind the label, so a label without a colour of its own
    // gets the button face colour.
    image.RemplitRect(tout, bCouleurParDefaut(nFond) ? GetSysColor(COLOR_BTNFACE) : nFond);
    PeintContenu(image);
  }
  cache.Copie(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, contexte.nOrigineX + nLargeur,
              contexte.nOrigineY + nHauteur);
}

// Needs a label that has a style: PeintContenu has checked it, and the pointer is not tested again
// here.
void CVueChampLibelle_Win32::DessineSimple(CContexteDessin& contexte, const wchar_t* pszTexte) {
  CChampLibelle& libelle = Libelle();
  CCadreLibelle& cadre = libelle.pclGetStyleLibelle()->cadre();
  const bool bGrise = libelle.bEstInactif();
  const FondLibelleResolu fond(libelle, cadre);
  if (libelle.bEffetEnCours()) {
    // The cast tells the effects apart: a scrolling text goes to its renderer, and other effects
    // are drawn coloured at phase 1. Phase 0, or a missing renderer, falls through to the ordinary
    // drawing.
    if (auto* pclDefilant = dynamic_cast<CEffetTexteDefilant*>(libelle.pclEffet())) {
      (void)pclDefilant;
      if (CDefilementLibelle* pclRendu = libelle.pclGetDefilement()) {
        // nPhase is passed by reference and may come back wrapped. For a text 80 wide scrolling
        // left in an area 100 wide, a phase of 81 becomes -100, which puts the text at the right
        // edge.
        pclRendu->Dessine(contexte, nPhase);
        return;
      }
    } else if (nPhase == 1) {
      DessineColore(contexte, pszTexte);
      return;
    }
  }
  AjusteLargeurTitre(contexte, pszTexte);
  cadre.DessineLibelleBord(contexte, pszTexte, bGrise);
}

void CVueChampLibelle_Win32::DessineSurligne(CContexteDessin& contexte, const wchar_t* pszTexte,
                                             CSurlignageRecherche& surlignage) {
  CChampLibelle& libelle = Libelle();
  CCadreLibelle& cadre = libelle.pclGetStyleLibelle()->cadre();
  const bool bGrise = libelle.bEstInactif();
  CStyleTexte& style = cadre.styleLibelle;
  // Stays in force to the end, so the frame and the text segments are drawn with the same
  // background.
  const FondLibelleResolu fond(libelle, cadre);
  // The frame and its background first, then the text in segments, the matches in their colours.
  AjusteLargeurTitre(contexte, pszTexte);
  cadre.DessineLibelleBord(contexte, L"", bGrise);
  const RECT rect = style.rect();
  DessineTexteSurligne(&surlignage, &contexte, style, pszTexte, bGrise, &rect);
}

void CVueChampLibelle_Win32::DessineColore(CContexteDessin& contexte, const wchar_t* pszTexte) {
  CChampLibelle& libelle = Libelle();
  CCadreLibelle& cadre = libelle.pclGetStyleLibelle()->cadre();
  // The cast is unchecked and relies on DessineSimple having ruled out the scrolling effect; a
  // further kind of effect would need its own branch there.
  auto* pclEffet = static_cast<CEffetTexteClignotant*>(libelle.pclEffet());
  const uint32_t nCouleur = pclEffet->nGetCouleur();
  const bool bGrise = libelle.bEstInactif();
  if (!libelle.bTexteRiche()) {
    CStyleTexte& style = cadre.styleLibelle;
    const uint32_t nAvant = style.nGetCouleur();
    style.SetCouleur(nCouleur == ox::kCouleurDefaut ? GetSysColor(COLOR_WINDOWTEXT) : nCouleur);
    // Text with mark-up is left out in this phase, since this call would not interpret its escape
    // sequences; it blinks by disappearing.
    cadre.DessineLibelleBord(contexte, bContientEchappement(pszTexte) ? L"" : pszTexte, bGrise);
    style.SetCouleur(nAvant);
    return;
  }
  // Rich text is covered: a copy of the frame in the blink colour, with an empty caption.
  CCadreLibelle copie;
  // Working on a copy keeps the cover's fill out of the label's own frame.
  copie.Copie(cadre);
  uint32_t nFond = nCouleur;
  // The first colour that is not the default wins: the blink colour, the frame's nCouleur2, the
  // parent window's frame fill, then the button face colour.
  if (bCouleurParDefaut(nFond)) nFond = cadre.nCouleur2;
  if (bCouleurParDefaut(nFond)) {
    nFond = GetSysColor(COLOR_BTNFACE);
    if (CChamp* pclFenetre = libelle.pclGetChampFenetreMere())
      if (CCadre* pclCadre = pclFenetre->pclGetCadre())
        if (!bCouleurParDefaut(pclCadre->nCouleurFond)) nFond = pclCadre->nCouleurFond;
  }
  copie.nCouleurFond = nFond;
  copie.SetAvecFond(true);
  copie.DessineLibelleBord(contexte, L"", bGrise);
}

void CVueChampLibelle_Win32::DessineBalise(CContexteDessin& contexte, const wchar_t* pszTexte) {
  CChampLibelle& libelle = Libelle();
  CCadreLibelle& cadre = libelle.pclGetStyleLibelle()->cadre();
  // Comes before the layout below because it may narrow the frame.
  AjusteLargeurTitre(contexte, pszTexte);
  uint32_t nFond = ox::kCouleurDefaut;
  libelle.GetCouleurFond(nFond);
  if (!bCouleurParDefaut(nFond) && nFond != ox::kCouleurDefaut2) {
    RECT tout{0, 0, cadre.GetRectExterieur().right, cadre.GetRectExterieur().bottom};
    contexte.RemplitRect(tout, nFond);
  }
  const bool bGrise = libelle.bEstInactif();
  CDessinTexteBalise balise(&cadre.styleLibelle, pszTexte);
  // Sets the caption style's rectangle, which gives the excluded area below its top left corner.
  cadre.CalculeDisposition();
  // The border passes through the caption here, so the text's area is cut out while the border is
  // drawn. A text 40 wide starting at 12 excludes 12 to 52.
  if (cadre.nModeLibelle == ox::kCaptionInBorder || cadre.nGenre == ox::kFrameSeparator) {
    int32_t nLargeur = 0, nHauteur = 0;
    balise.Mesure(contexte.hDC, &nLargeur, &nHauteur);
    RECT exclu = cadre.styleLibelle.rect();
    exclu.right = exclu.left + nLargeur;
    exclu.bottom = exclu.top + nHauteur;
    const int32_t nEtat = contexte.nExclutRect(exclu, 0);
    cadre.DessineLibelleBord(contexte, L"", bGrise);
    // The exclusion must end before the text is drawn, or the text itself would be clipped away.
    contexte.RestaureDC(nEtat, 0);
  } else {
    cadre.DessineLibelleBord(contexte, L"", bGrise);
  }
  // Keeps a text larger than the label inside the frame; the restore below lifts the limit for
  // later drawing.
  const int32_t nEtat = contexte.nRestreintRect(cadre.GetRectExterieur(), 0);
  balise.DessineDans(&contexte, 0, nullptr, nullptr);
  contexte.RestaureDC(nEtat, 0);
}

// Narrows an image frame to its text for a title label. PeintContenu sets the full client
// rectangle again at each paint, so a longer text can widen the frame again.
void CVueChampLibelle_Win32::AjusteLargeurTitre(CContexteDessin& contexte, const wchar_t* pszTexte) {
  CChampLibelle& libelle = Libelle();
  CCadreLibelle& cadre = libelle.pclGetStyleLibelle()->cadre();
  if (cadre.nGenre != ox::kFrameImage || !libelle.bEstTitreRAD()) return;
  int32_t nLargeur = 0, nHauteur = 0;
  if (!bContientEchappement(pszTexte)) {
    cadre.styleLibelle.Mesure(&contexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureSansCoupure, 0);
  } else {
    // Marked-up text is measured by the mark-up drawing, as the plain measure would count the
    // escape sequences as text.
    CDessinTexteBalise balise(&cadre.styleLibelle, pszTexte);
    balise.Mesure(contexte.hDC, &nLargeur, &nHauteur);
  }
  RECT rect = cadre.GetRectExterieur();
  const int32_t nMax = rect.right - rect.left;
  // A text 60 wide with borders of 2 gives 60 + 4 + 4 = 68; in a label only 50 wide the frame
  // stays at 50.
  rect.right = rect.left + std::min(nMax, nLargeur + 2 * cadre.nLargeurBordure() + kMargeTitre);
  cadre.SetRect(rect);
}
