/*
 * Finds a text in a control's text, stores the matches as start and length, and hands the text out
 * again as plain and matched stretches. nCreeSurlignageRecherche builds the object, runs nCherche
 * and then informs the listener; ParcourtSegments works from the matches that nCherche stored
 * last. With the pulse flag, an animation clock moves m_dPhase and has the owner redraw, and
 * DessineFondOccurrence turns that phase into a colour.
 */
#include "draw/highlight/search_highlight.h"

#include <wctype.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_records.h>

#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/strings/text_compare.h"
#include "core/system/clock.h"
#include "draw/context/drawing_context.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

namespace {

// The time of the pulse: the library's clock, which a test may replace.
uint32_t nHorlogePulsation() { return uint32_t(ox::Horloge().TickCount()); }

// Folds the text unit by unit through the string service (case and accents), so that every unit keeps its
// index and matches found in the folded text lie at the same places in the original.
void Normalise(CChaine& texte) {
  if (texte.bVide()) return;
  wchar_t* unites = texte.pszTampon();
  for (int32_t i = 0; unites[i]; ++i) {
    wchar_t plie = unites[i];
    // A unit stays as it is when the mapping does not give exactly one unit, or gives zero, which
    // would end the text early.
    if (nMappeTexteVM(ox::kIgnoreCaseAndWidth, &unites[i], 1, &plie, 1) == 1 && plie) unites[i] = plie;
  }
}

DescStylo Stylo(uint32_t couleur, int32_t largeur) {
  DescStylo stylo{};
  stylo.nTaille = sizeof(DescStylo);
  stylo.nStyle = ox::kPenSolid;
  stylo.nLargeur = largeur;
  stylo.nCouleur = couleur;
  stylo.nAlpha = ox::kOpaque;
  stylo.nDeux = 2;
  stylo.dValeur10 = 10.0;
  stylo.dLargeur = largeur;
  return stylo;
}

}  // namespace

// The pulse: a looping run of the animation clock whose value goes from 0 to 1 and back within one period.
class CSurlignageRecherche::Pulsation : public ox::ClockedAnimation {
 public:
  explicit Pulsation(CSurlignageRecherche& surlignage) : m_surlignage(surlignage) {}
  virtual ~Pulsation() = default;
  bool bProgression(double progression) override {
    // Progress 0, 0.25, 0.5 and 1 gives phase 0, 0.5, 1 and 0, so the value does not jump when the
    // run starts over.
    m_surlignage.SetPhase(1.0 - std::abs(2.0 * progression - 1.0));
    return true;
  }
  uint32_t nDuree() override { return ox::kHighlightPulsePeriod; }
  uint32_t nIntervalle(int32_t) override { return ox::kHighlightPulseInterval; }
  void Demarree() override {}
  bool bFinDeTour() override { return true; }  // back to the start, for as long as the highlight lives

 private:
  CSurlignageRecherche& m_surlignage;
};

// The three values that stand for no particular colour are replaced by the default highlight
// colour, so m_nCouleur can be drawn as it is.
CSurlignageRecherche::CSurlignageRecherche(uint32_t nDrapeaux, uint32_t nCouleur, IRedessinSurlignage* pclProprietaire)
    : m_nCouleur(nCouleur == ox::kCouleurDefaut2 || nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur
                     ? ox::kHighlightDefaultColour
                     : nCouleur),
      m_bAnime((nDrapeaux & ox::kSearchPulse) != 0),
      m_nDrapeaux(nDrapeaux),
      m_pclProprietaire(pclProprietaire) {
  // The owner's reference is taken before the pulse starts, because the pulse reaches the owner
  // through SetPhase. Libere gives it back.
  if (m_pclProprietaire) m_pclProprietaire->AjouteReference();
  if (m_bAnime) LancePulsation();
}

CSurlignageRecherche::~CSurlignageRecherche() { Libere(); }

// The order matters. The owner goes first, so that a late SetPhase finds null and asks for no
// redraw; the clock is stopped before the pulse object it was started with is deleted. The
// exchanges leave null behind, so a second call does nothing.
void CSurlignageRecherche::Libere() {
  ox::Reference<IRedessinSurlignage>::Adopt(std::exchange(m_pclProprietaire, nullptr)).Reset();
  if (const auto pclAnimation = ox::Reference<CHorlogeAnimation>::Adopt(std::exchange(m_pclAnimation, nullptr)))
    pclAnimation->bArrete();
  delete std::exchange(m_pclPulsation, nullptr);
}

bool CSurlignageRecherche::bPulsationEnCours() const { return m_pclAnimation && m_pclAnimation->bEnCours(); }

// Overwrites both pointers without releasing them, so it must run just once, as the constructor
// does.
void CSurlignageRecherche::LancePulsation() {
  m_pclPulsation = new Pulsation(*this);
  m_pclAnimation = new CHorlogeAnimation(ox::pclCreeMinuterieAnimation, nHorlogePulsation);
  m_pclAnimation->bDemarre(m_pclPulsation);
}

void CSurlignageRecherche::SetPhase(double dPhase) {
  m_dPhase = dPhase;
  if (m_pclProprietaire) m_pclProprietaire->Redessine();
}

// Places before the start and past the end count as limits, so callers may pass -1 or the length.
// An underscore is not alphanumeric and is a limit too.
bool ox::bLimiteMot(const CChaine& texte, int32_t nIndice) {
  if (nIndice < 0 || nIndice >= texte.nLongueur()) return true;
  return !iswalnum(texte.cCaractere(nIndice));
}

// With whole words asked for, a hit with a letter or digit on either side is passed over by its
// full length: "cat" in "concat cat" is rejected at 3, sought again from 6 and accepted at 7. The
// searched text must not be empty, or the loop would not advance.
int32_t CSurlignageRecherche::nOccurrenceSuivante(const CChaine& texte, const CChaine& recherche,
                                                  int32_t nDepuis) const {
  const int32_t nLongueur = recherche.nLongueur();
  int32_t p = texte.nCherche(recherche.psz(), nDepuis);
  if (!(m_nDrapeaux & ox::kSearchWholeWords)) return p;
  while (p != -1) {
    if (ox::bLimiteMot(texte, p - 1) && ox::bLimiteMot(texte, p + nLongueur)) return p;
    p = texte.nCherche(recherche.psz(), p + nLongueur);
  }
  return -1;
}

int32_t CSurlignageRecherche::nCherche(const wchar_t* pszTexte, const wchar_t* pszRecherche) {
  m_tabOccurrences.clear();
  // An empty searched text finds nothing: it would match everywhere without ever moving on.
  if (!pszTexte || !pszTexte[0] || !pszRecherche || !pszRecherche[0]) return 0;
  // The texts go in as arguments, so a percent sign in them is not read as a format. The copies
  // are needed because folding changes them in place.
  CChaine texte(L"%s", pszTexte);
  CChaine recherche(L"%s", pszRecherche);
  // Where each unit of the compared text stands in the control's text: the compared text may have lost its
  // non-breaking spaces, and matches are reported at their places in the control's text, spaces included.
  std::vector<int32_t> tabOrigine;
  if (m_nDrapeaux & ox::kSearchLoose) {
    // Both sides must be folded alike, or a folded text would be compared with an unfolded one.
    Normalise(texte);
    Normalise(recherche);
    if (texte.nLongueur() > 1 && wcschr(texte.psz() + 1, ox::kNonBreakingSpace)) {
      CChaine compacte;
      const int32_t n = texte.nLongueur();
      for (int32_t i = 0; i < n; ++i) {
        if (texte.cCaractere(i) == ox::kNonBreakingSpace) continue;
        compacte.AjouteCaractere(texte.cCaractere(i));
        // One entry per kept unit: "a", a non-breaking space and "b" become "ab" with places 0 and
        // 2, then 3 for the end.
        tabOrigine.push_back(i);
      }
      tabOrigine.push_back(n);
      texte = std::move(compacte);
    }
  }
  // An empty table means that nothing was removed and that places are the same in both texts.
  const auto origine = [&](int32_t i) { return tabOrigine.empty() ? i : tabOrigine[size_t(i)]; };
  const int32_t nLongueur = recherche.nLongueur();
  // Going on after the whole match keeps the matches in order and apart, as ParcourtSegments
  // needs: "aa" in "aaaa" is found at 0 and 2.
  for (int32_t p = nOccurrenceSuivante(texte, recherche, 0); p != -1;
       p = nOccurrenceSuivante(texte, recherche, p + nLongueur)) {
    // The last matched unit's place, plus one: spaces between matched units count, those after do not.
    const int32_t nDebut = origine(p);
    const int32_t nFin = origine(p + nLongueur - 1) + 1;
    // In the example above, "ab" matches at 0 and its last unit stands at 2, so the length
    // reported is 3, not 2.
    m_tabOccurrences.push_back({nDebut, nFin - nDebut});
  }
  return int32_t(m_tabOccurrences.size());
}

// The stretches cover the text from end to end without overlap: "one cat two" with a match at 4 of
// length 3 gives 0 to 4 plain, 4 to 7 matched and 7 to 11 plain. Empty stretches are not sent.
void CSurlignageRecherche::ParcourtSegments(const wchar_t* pszTexte, IVisiteurSegments& visiteur) const {
  if (!pszTexte) return;
  const int32_t nLongueurTexte = int32_t(wcslen(pszTexte));
  int32_t nPosition = 0;
  for (const OccurrenceTexte& occurrence : m_tabOccurrences) {
    // Matches are in ascending order, so the following ones would not fit either; the remaining
    // text goes out as plain.
    if (occurrence.nDebut + occurrence.nLongueur > nLongueurTexte) break;  // a text shorter than the one searched
    const bool bCourante = occurrence.nDebut == nDebutCourant && occurrence.nLongueur == nLongueurCourante;
    const uint32_t nCouleur = bCourante ? nCouleurCourante : m_nCouleur;
    if (nPosition < occurrence.nDebut)
      visiteur.Segment(pszTexte, nPosition, occurrence.nDebut - nPosition, false, ox::kCouleurDefaut);
    visiteur.Segment(pszTexte, occurrence.nDebut, occurrence.nLongueur, true, nCouleur);
    nPosition = occurrence.nDebut + occurrence.nLongueur;
  }
  if (nPosition < nLongueurTexte)
    visiteur.Segment(pszTexte, nPosition, nLongueurTexte - nPosition, false, ox::kCouleurDefaut);
}

void CSurlignageRecherche::DessineFondOccurrence(CContexteDessin* pclContexte, int32_t nGauche, int32_t nHaut,
                                                 int32_t nDroite, int32_t nBas) {
  if (!pclContexte) return;
  IPeintre* pclPeintre = pclContexte->pclGetPeintre();
  if (!pclPeintre) return;
  uint32_t nCouleur = m_nCouleur;
  // The phase is passed as whole hundredths: 0.5 becomes 50.
  if (m_bAnime) nCouleur = nMelangeCouleurs(ox::kHighlightPulseColour, m_nCouleur, int32_t(m_dPhase * 100.0));
  DescBrosse brosse{};
  brosse.nTaille = sizeof(DescBrosse);
  brosse.nStyle = ox::kBrushFilled;
  brosse.nCouleur = nCouleur;
  brosse.nAlpha = ox::kHighlightMarkerOpacity;
  const DescStylo stylo = Stylo(nCouleur, ox::kHighlightMarkerOutline);
  // The painter wants a corner and a size, in device coordinates, hence the origin and the
  // differences.
  const RectPeintre rect{pclContexte->nOrigineX + nGauche, pclContexte->nOrigineY + nHaut, nDroite - nGauche,
                         nBas - nHaut};
  pclPeintre->Rectangle(&brosse, &stylo, &rect);
}

// Returns the number of matches. On a non-null pclSurlignage the caller receives the new object
// along with its first reference.
int32_t nCreeSurlignageRecherche(const wchar_t* pszTexte, const DescRechercheTexte& recherche,
                                 IRedessinSurlignage* pclProprietaire, intptr_t nValeur1, intptr_t nValeur2,
                                 CSurlignageRecherche*& pclSurlignage) {
  pclSurlignage = nullptr;
  auto* pclNouveau = new CSurlignageRecherche(recherche.nDrapeaux, recherche.nCouleur, pclProprietaire);
  const int32_t nNombre = pclNouveau->nCherche(pszTexte, recherche.sTexte.psz());
  // A pulsing highlight is kept even without a match, so a result of 0 can come with an object:
  // test the pointer, not the count.
  if (nNombre <= 0 && !(recherche.nDrapeaux & ox::kSearchPulse)) {
    ox::Reference<CSurlignageRecherche>::Adopt(pclNouveau).Reset();
    return 0;
  }
  // The listener is told after the search, as it reads the matches from the highlight.
  if (recherche.pclEcouteur) recherche.pclEcouteur->Surlignage(nValeur1, pclNouveau, nValeur2);
  pclSurlignage = pclNouveau;
  return nNombre;
}
