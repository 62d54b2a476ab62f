// Drawing a text with its matches marked: plain text laid out in coloured segments (wrapped at word breaks and
// aligned line by line), marked-up text with colour tags around the matches, rich text through its editor.
#include <wchar.h>

#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/highlight/search_highlight.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {

// Format of `CStyleTexte::MesureDC`: a stretch measured on one line.
constexpr int32_t kMesureUneLigne = 2;
// Format of a stretch of a multi-line style, and of a single-line one.
constexpr int32_t kMesureMultiligne = 1;
constexpr int32_t kMesureLigneSeule = 3;
// The background of a segment drawn in the system's selection colour: the selection's text colour.
uint32_t nFondSegment(uint32_t nCouleur) {
  return nCouleur == ox::kCouleurFondSelection ? ox::kCouleurTexteSelection : ox::kCouleurDefaut2;
}

// Copies the stretches into a marked-up text, each match between a colour tag and the tag that ends it.
class CVisiteurBalises : public IVisiteurSegments {
 public:
  explicit CVisiteurBalises(CChaine& sSortie) : m_sSortie(sSortie) {}
  void Segment(const wchar_t* pszTexte, int32_t nDebut, int32_t nLongueur, bool bSurligne, uint32_t nCouleur) override {
    if (!bSurligne) {
      m_sSortie.AjouteN(pszTexte + nDebut, nLongueur);
      return;
    }
    const COLORREF rgb = nCouleurRGB(nCouleur);
    m_sSortie.AjouteCaractere(ox::kCaractereBalise);
    m_sSortie.AjouteFormate(L"FRGB(%d,%d,%d)", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    m_sSortie.AjouteN(pszTexte + nDebut, nLongueur);
    m_sSortie.AjouteCaractere(ox::kCaractereBalise);
    m_sSortie.AjouteFormate(L"F%d", 2);
  }

 private:
  CChaine& m_sSortie;
};

// Gives each match of the rich text loaded in the style's editor its background colour.
class CVisiteurRichEdit : public IVisiteurSegments {
 public:
  explicit CVisiteurRichEdit(CStyleTexte& style) : m_style(style) {}
  void Segment(const wchar_t*, int32_t nDebut, int32_t nLongueur, bool bSurligne, uint32_t nCouleur) override {
    if (bSurligne) m_style.SurligneRTF(nDebut, nLongueur, nCouleurRGB(nCouleur));
  }

 private:
  CStyleTexte& m_style;
};

// Lays each stretch out as segments from the pen position, wrapping in multi-line styles.
class CVisiteurDisposition : public IVisiteurSegments {
 public:
  CVisiteurDisposition(CContexteDessin* pclContexte, CStyleTexte& style, RECT r, POINT& stylo,
                       std::vector<CSegmentTexte>& tabSegments)
      : m_pclContexte(pclContexte), m_style(style), m_r(r), m_stylo(stylo), m_tabSegments(tabSegments) {}
  void Segment(const wchar_t* pszTexte, int32_t nDebut, int32_t nLongueur, bool bSurligne, uint32_t nCouleur) override;

 private:
  bool bTient(const wchar_t* pszMorceau, int32_t nLongueur, SIZE* pTaille);
  CContexteDessin* m_pclContexte;
  CStyleTexte& m_style;
  RECT m_r;
  POINT& m_stylo;
  std::vector<CSegmentTexte>& m_tabSegments;
};

void AjouteSegment(bool bSurligne, const wchar_t* pszTexte, uint32_t nCouleur, int32_t nLongueur, int32_t nLargeur,
                   int32_t nHauteur, POINT& stylo, std::vector<CSegmentTexte>& tabSegments) {
  CSegmentTexte segment;
  segment.pszTexte = pszTexte;
  segment.nLongueur = nLongueur;
  segment.rc = RECT{stylo.x, stylo.y, stylo.x + nLargeur, stylo.y + nHauteur};
  segment.bSurligne = bSurligne;
  segment.nCouleur = nCouleur;
  segment.nCouleurFond = nFondSegment(nCouleur);
  tabSegments.push_back(segment);
  stylo.x += nLargeur;
}

}  // namespace

namespace ox {

// Moves the segments of the last line (those that share the last segment's top) by the alignment's share of the
// room left on it.
void AligneDerniereLigne(const CStyleTexte& style, int32_t nLargeur, std::vector<CSegmentTexte>& tabSegments) {
  if (tabSegments.empty()) return;
  const LONG nHautLigne = tabSegments.back().rc.top;
  size_t nPremier = tabSegments.size() - 1;
  while (nPremier > 0 && tabSegments[nPremier - 1].rc.top == nHautLigne) --nPremier;
  const int32_t nLibre = nLargeur - (tabSegments.back().rc.right - tabSegments[nPremier].rc.left);
  int32_t nDecalage = 0;
  if (style.nGetAlignementH() == ox::kDroite)
    nDecalage = nLibre;
  else if (style.nGetAlignementH() == ox::kCentre)
    nDecalage = nLibre / 2;
  if (!nDecalage) return;
  for (size_t i = nPremier; i < tabSegments.size(); ++i) OffsetRect(&tabSegments[i].rc, nDecalage, 0);
}

// The number of characters of the text's first line that fit in the width, cut at a break (space, tab, or
// carriage return before a line feed); `pTaille` receives their size. A word longer than a whole line is
// not cut: at a line's start it is taken whole.
int32_t nCaracteresTenant(CContexteDessin* pclContexte, CStyleTexte& style, const wchar_t* pszTexte,
                          int32_t nLongueurTexte, int32_t nLargeur, bool bDebutLigne, SIZE* pTaille) {
  int32_t nLongueurLigne = nLongueurTexte;
  for (int32_t i = 0; i < nLongueurTexte; ++i)
    if (pszTexte[i] == L'\r' || pszTexte[i] == L'\n') {
      nLongueurLigne = i;
      break;
    }
  const int32_t nHauteurLigne = style.nHauteurLigne(pclContexte);
  *pTaille = SIZE{0, nHauteurLigne};
  int32_t nTenant = 0;
  int32_t nRecherche = 0;
  while (nTenant <= nLongueurLigne) {
    int32_t nCoupure = -1;
    for (int32_t i = nRecherche; i < nLongueurTexte; ++i) {
      if (pszTexte[i] == L' ' || pszTexte[i] == L'\t' ||
          (pszTexte[i] == L'\r' && i + 1 < nLongueurTexte && pszTexte[i + 1] == L'\n')) {
        nCoupure = i;
        break;
      }
    }
    if (nCoupure < 0) break;
    const int32_t nCandidat = std::min(std::max(nCoupure, 1), nLongueurLigne);
    CChaine morceau;
    morceau.AffecteN(pszTexte, nCandidat);
    SIZE taille = {};
    style.MesureDC(pclContexte, morceau.pszOuVide(), kMesureUneLigne, 0, &taille);
    if (taille.cx > nLargeur) {
      // A first word wider than a whole line is taken whole rather than lost.
      if (!bDebutLigne || nTenant > 0) return nTenant;
      *pTaille = SIZE{taille.cx, std::max<LONG>(taille.cy, nHauteurLigne)};
      return nCandidat;
    }
    *pTaille = SIZE{taille.cx, std::max<LONG>(taille.cy, nHauteurLigne)};
    if (nCandidat <= nTenant) break;  // the line's end: no further break on it
    nTenant = nCandidat;
    nRecherche = nCoupure + 1;
  }
  if (bDebutLigne && nTenant == 0) {
    CChaine morceau;
    morceau.AffecteN(pszTexte, nLongueurLigne);
    SIZE taille = {};
    style.MesureDC(pclContexte, morceau.pszOuVide(), kMesureUneLigne, 0, &taille);
    *pTaille = SIZE{taille.cx, std::max<LONG>(taille.cy, nHauteurLigne)};
    return nLongueurLigne;
  }
  return nTenant;
}

}  // namespace ox

bool CVisiteurDisposition::bTient(const wchar_t* pszMorceau, int32_t nLongueur, SIZE* pTaille) {
  CChaine morceau;
  morceau.AffecteN(pszMorceau, nLongueur);
  m_style.MesureDC(m_pclContexte, morceau.pszOuVide(), kMesureMultiligne, m_r.right - m_r.left, pTaille);
  return m_stylo.x + pTaille->cx <= m_r.right && pTaille->cy <= m_style.nHauteurLigne(m_pclContexte);
}

void CVisiteurDisposition::Segment(const wchar_t* pszTexte, int32_t nDebut, int32_t nLongueur, bool bSurligne,
                                   uint32_t nCouleur) {
  const wchar_t* pszMorceau = pszTexte + nDebut;
  // An earlier stretch already filled the rectangle.
  if (m_stylo.y > m_r.bottom) return;
  if (!m_style.bMultiligne()) {
    CChaine morceau;
    morceau.AffecteN(pszMorceau, nLongueur);
    SIZE taille = {};
    m_style.MesureDC(m_pclContexte, morceau.pszOuVide(), kMesureLigneSeule, m_r.right - m_r.left, &taille);
    AjouteSegment(bSurligne, pszMorceau, nCouleur, nLongueur, taille.cx, taille.cy, m_stylo, m_tabSegments);
    return;
  }
  SIZE taille = {};
  if (bTient(pszMorceau, nLongueur, &taille)) {
    AjouteSegment(bSurligne, pszMorceau, nCouleur, nLongueur, taille.cx, taille.cy, m_stylo, m_tabSegments);
    return;
  }
  const int32_t nLargeur = m_r.right - m_r.left;
  while (nLongueur > 0) {
    const int32_t n = ox::nCaracteresTenant(m_pclContexte, m_style, pszMorceau, nLongueur, m_r.right - m_stylo.x,
                                            m_stylo.x == m_r.left, &taille);
    if (n > 0) AjouteSegment(bSurligne, pszMorceau, nCouleur, n, taille.cx, taille.cy, m_stylo, m_tabSegments);
    ox::AligneDerniereLigne(m_style, nLargeur, m_tabSegments);
    m_stylo.x = m_r.left;
    m_stylo.y += taille.cy;
    if (m_stylo.y > m_r.bottom) return;
    pszMorceau += n;
    nLongueur -= n;
    if (nLongueur > 0 && *pszMorceau == L'\r') ++pszMorceau, --nLongueur;
    if (nLongueur > 0 && *pszMorceau == L'\n') ++pszMorceau, --nLongueur;
    if (nLongueur > 0 && *pszMorceau == L' ') ++pszMorceau, --nLongueur;
    if (nLongueur > 0 && bTient(pszMorceau, nLongueur, &taille)) {
      AjouteSegment(bSurligne, pszMorceau, nCouleur, nLongueur, taille.cx, taille.cy, m_stylo, m_tabSegments);
      return;
    }
  }
}

void CSurlignageRecherche::CalculeSegments(CContexteDessin* pclContexte, CStyleTexte& style, const wchar_t* pszTexte,
                                           std::vector<CSegmentTexte>& tabSegments) {
  tabSegments.clear();
  if (!pszTexte) return;
  RECT r = {};
  style.CalculeRect(pclContexte, pszTexte, &r, ox::kMesureAjuste);
  if (style.nGetAlignementV() == ox::kMilieu && r.top < style.rect().top) {
    r.top = style.rect().top;
    r.bottom = style.rect().bottom;
  }
  POINT stylo = {r.left, r.top};
  CVisiteurDisposition visiteur(pclContexte, style, r, stylo, tabSegments);
  ParcourtSegments(pszTexte, visiteur);
  ox::AligneDerniereLigne(style, r.right - r.left, tabSegments);
}

void ox::TexteBaliseSurligne(const CSurlignageRecherche& surlignage, const wchar_t* pszTexte, CChaine& sResultat) {
  sResultat.Vide();
  CVisiteurBalises visiteur(sResultat);
  surlignage.ParcourtSegments(pszTexte, visiteur);
}

void DessineTexteSurligne(CSurlignageRecherche* pclSurlignage, CContexteDessin* pclContexte, CStyleTexte& style,
                          const wchar_t* pszTexte, bool bDrapeau, const RECT* pRect) {
  if (!pclSurlignage || !pszTexte) return;
  if (style.nGetRTF() && bEstTexteRTF(pszTexte)) {
    // The matches were found in the plain text of the rich text: the editor marks them there and hands back
    // the marked rich text.
    if (!style.bChargeTexteRiche(pszTexte)) return;
    CChaine sBrut;
    style.TexteBrutRiche(sBrut);
    CVisiteurRichEdit visiteur(style);
    pclSurlignage->ParcourtSegments(sBrut.pszOuVide(), visiteur);
    CChaine sRiche;
    style.TexteRicheEditeur(sRiche);
    style.Dessine(pclContexte, sRiche.pszOuVide(), bDrapeau);
    return;
  }
  if (wcschr(pszTexte, ox::kCaractereBalise)) {
    CChaine sBalise;
    ox::TexteBaliseSurligne(*pclSurlignage, pszTexte, sBalise);
    CDessinTexteBalise dessin(&style, sBalise.pszOuVide());
    dessin.Dessine(pclContexte, bDrapeau ? 1 : 0, 1, pRect);
    return;
  }
  const int32_t nEtat = pclContexte ? pclContexte->nRestreintRect(style.rect(), 0) : 0;
  // One copy measures and draws, so that the segments are drawn with the very font that measured them.
  CStyleTexte copie(style.police().pclGetSourceDPI());
  copie.Copie(style);
  copie.SetRTF(0, nullptr);
  copie.SetFormatSupplementaire(0);
  copie.SetMarge(0);
  std::vector<CSegmentTexte> tabSegments;
  pclSurlignage->CalculeSegments(pclContexte, copie, pszTexte, tabSegments);
  // Each segment is one line of its own width: it is drawn as it was measured.
  copie.SetMultiligne(false);
  copie.SetAlignement(ox::kHaut, ox::kGauche);
  const uint32_t nCouleurTexte = copie.nGetCouleur();
  const uint32_t nCouleurFond = copie.nGetCouleurFond();
  for (const CSegmentTexte& segment : tabSegments) {
    CChaine morceau;
    morceau.AffecteN(segment.pszTexte, segment.nLongueur);
    // Drawn from its place with room to its line's end, so that rounding in a measure never clips its glyphs.
    RECT place = segment.rc;
    if (!segment.bSurligne || segment.nCouleurFond == ox::kCouleurDefaut2)
      place.right = std::max(place.right, style.rect().right);
    copie.SetRect(place);
    if (segment.bSurligne) {
      copie.SetCouleur(segment.nCouleur);
      if (segment.nCouleurFond != ox::kCouleurDefaut2) copie.SetCouleurFond(segment.nCouleurFond);
    }
    // The glyphs go where the layout measured them, so that a line that fills its width is not cut at the edge.
    if (!copie.bDessineLigneAuxAvances(pclContexte, morceau.pszOuVide(), morceau.nLongueur(), place))
      copie.Dessine(pclContexte, morceau.pszOuVide(), false);
    if (segment.bSurligne) {
      copie.SetCouleur(nCouleurTexte);
      copie.SetCouleurFond(nCouleurFond);
    }
  }
  if (nEtat && pclContexte) pclContexte->RestaureDC(nEtat, 0);
}
