// The layout of a check box's options: how many go in each column, how wide the columns are, how the rows are
// spaced, and the rectangle each option is given; also the control's ideal size and its smallest rectangle. The
// options fill the columns one after the other, top to bottom.
#include <algorithm>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/simple/options/check_box.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"
#include "draw/text/text_style.h"

namespace {
// The sample text whose height is the line height of the options.
constexpr wchar_t kTexteEchantillon[] = L"Option";
// Offsets of the first option from the top-left corner (the top one at 96 dpi, scaled), and the room kept below the
// last one.
constexpr int32_t kMargeHaut = 4;
// Below the height of a lone option plus this (at 96 dpi, scaled), the option is centred in the control's height.
constexpr int32_t kMargeCentrage = 8;
// The left margin is added as it is, without the scaling that the top margin gets.
constexpr int32_t kMargeGauche = 3;
// Width added behind the last option of a single row. It counts when the row is tested for fitting
// and is taken off again when the options are narrowed.
constexpr int32_t kReserveLigne = 20;
// Gap between equal columns. Columns sized to their content share out the spare width instead.
constexpr int32_t kEcartColonnes = 2;
// A width that stands for "no limit": an option measured with it gives the size it would take if
// no column constrained it.
constexpr int32_t kLargeurLibre = 10000;
// The ideal size's spacing between options and columns.
constexpr int32_t kPasIdeal = 5;

// Measuring modes: the glyph at its nominal width, or as the option's glyph rectangle now is.
constexpr int32_t kModeNominal = 1;
// Measures the glyph as the last placement left it, so the result can depend on an earlier layout.
constexpr int32_t kModeCourant = 0;
}  // namespace

namespace ox {
// One layout of a check box: the placed options, the counts and the scratch arrays of the columns.
class DispositionOptions {
 public:
  // Collects the options that take part. With bPlaceesSeules a hidden option takes no slot and the
  // following ones move up; otherwise it keeps its slot and leaves a hole. P counts the placed
  // options, C the columns and R the rows of a full column: 7 options in 3 columns give columns of
  // 3, 2 and 2, and R = 3. C is a divisor later on, so it must not be zero. The option pointers
  // are borrowed, so the object must not outlive the pass that builds it.
  DispositionOptions(CChampInterrupteur& champ, CContexteDessin* pContexte, CElementStyleInterrupteur& style)
      : m_champ(champ), m_pContexte(pContexte), m_style(style) {
    for (int32_t i = 0; i < champ.nGetNbOptions(); ++i) {
      COptionInterrupteur* pclOption = champ.pclGetOption(i);
      if (!champ.bPlaceesSeules() || pclOption->bAffichee()) m_placees.push_back(pclOption);
    }
    P = int32_t(m_placees.size());
    C = champ.nGetNbColonnes();
    m_colonnes = ColonnesOptions(P, C);
    R = m_colonnes.nLignes();
  }

  void Simple(const RECT& rect);
  void General(const RECT& rect);

 private:
  SIZE Mesure(COptionInterrupteur& option, int32_t nLargeur, int32_t nMode) {
    SIZE taille{};
    option.Mesure(taille, m_pContexte, m_style, nLargeur, nMode == kModeNominal ? ox::kMeasureNominalGlyph : 0);
    return taille;
  }
  int32_t nLignesColonne(int32_t k) const { return m_colonnes.nLignesColonne(k); }
  // Replaces the height and the step by the option's own height, when it has one and rows are not distributed.
  void TailleFixe(COptionInterrupteur& option, int32_t& nHauteur, int32_t& nPas) {
    // Only the height of the fixed size is used; the width is fetched because the call returns
    // both. When the rows are distributed, the measured height and step stay as the caller set
    // them.
    int32_t w = 0, h = 0;
    if (!m_champ.bRepartitDansLigne() && option.bGetHauteurFixe(w, h)) nHauteur = nPas = h;
  }
  void Place(COptionInterrupteur& option, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur, int32_t nDecalage) {
    option.Positionne(m_pContexte, x, y, x + nLargeur, y + nHauteur, m_style, nDecalage);
  }
  // Measures the sample text with the shared text style. The style's rectangle is opened wide so
  // that its present size cannot limit the result, then put back, because the same style goes on
  // to position the options.
  int32_t nHauteurLigne() {
    CStyleTexte& style = m_style.style1;
    const RECT avant = style.rect();
    style.SetRect(RECT{0, 0, kLargeurLibre, kLargeurLibre});
    int32_t w = 0, h = 0;
    style.Mesure(m_pContexte, kTexteEchantillon, &w, &h, ox::kMesureAjuste);
    style.SetRect(avant);
    return h;
  }
  bool bTexteSecondaire() const {
    for (int32_t i = 0; i < m_champ.nGetNbOptions(); ++i)
      if (!m_champ.pclGetOption(i)->sGetSecondaire().bVide()) return true;
    return false;
  }
  void MesureColonnes(int32_t W, int32_t H);
  int32_t nPasLignes(int32_t nHauteurDisponible);
  void LigneUnique(int32_t W3, int32_t nLimite, int32_t nMode, int32_t nDecalage, int32_t x0, int32_t y0);
  void ColonnesContenu(int32_t W3, int32_t Hh, int32_t nDecalage, int32_t x0, int32_t y0);
  void ColonnesEgales(int32_t W3, int32_t Hh, int32_t nDecalage, int32_t x0, int32_t y0);

  CChampInterrupteur& m_champ;
  CContexteDessin* m_pContexte;
  CElementStyleInterrupteur& m_style;
  std::vector<COptionInterrupteur*> m_placees;
  int32_t P = 0, C = 1, R = 0;
  ColonnesOptions m_colonnes{0, 1};
  // Results of measuring the columns.
  int32_t T = 0, S = 0, E = 0;
  SIZE m_derniere{};
  std::vector<int32_t> m_largeurs, m_hauteurs;
};

// Fills T, S, E, m_derniere and the width and height of each column, on which the placing methods
// rely; it must run before them. E is the equal share of the width. With several rows, T adds up
// the widest option of each column. With a single row, each option is its own column, T leaves out
// the last one and S holds it: widths 50, 60 and 40 give T = 110 and S = 60.
void DispositionOptions::MesureColonnes(int32_t W, int32_t /*H*/) {
  T = S = 0;
  m_largeurs.clear();
  m_hauteurs.clear();
  const int32_t w = W - ox::kCaptionMargin - 3;
  E = w / C;
  if (P == 0) return;
  if (R != 1) {
    // The width offered decides where a caption can wrap, and so the heights: columns sized to
    // their content may each use the whole width, equal columns only their share.
    const int32_t nMax = m_champ.bColonnesAuContenu() ? w : (C > 1 ? E : w);
    int32_t k = 0, nDansColonne = 0, nLargeur = 0, nHauteur = 0;
    for (COptionInterrupteur* pclOption : m_placees) {
      m_derniere = Mesure(*pclOption, nMax, kModeNominal);
      nLargeur = std::max<int32_t>(nLargeur, m_derniere.cx);
      nHauteur += m_derniere.cy;
      // nLignesColonne must be asked about the column being filled, so k moves on only after the
      // totals are stored.
      if (++nDansColonne == nLignesColonne(k)) {
        m_largeurs.push_back(nLargeur);
        m_hauteurs.push_back(nHauteur);
        T += nLargeur;
        ++k;
        nDansColonne = nLargeur = nHauteur = 0;
      }
    }
    // Stores a column that ended before its expected number of rows, so that its options still
    // count in T.
    if (nDansColonne > 0) {
      m_largeurs.push_back(nLargeur);
      m_hauteurs.push_back(nHauteur);
      T += nLargeur;
    }
    return;
  }
  for (int32_t i = 0; i < P; ++i) {
    m_derniere = Mesure(*m_placees[size_t(i)], kLargeurLibre, kModeNominal);
    m_largeurs.push_back(m_derniere.cx);
    m_hauteurs.push_back(m_derniere.cy);
    if (i + 1 < P) T += m_derniere.cx;
  }
  // After the loop m_derniere is the last option, whose width was kept out of T.
  S = m_derniere.cx + kReserveLigne;
}

// Gives the vertical distance from one row to the next so that the last row ends near the bottom
// of the height A. With fewer than two rows there is nothing to space, and the whole height is
// returned, which also avoids dividing by R - 1 = 0.
int32_t DispositionOptions::nPasLignes(int32_t A) {
  if (R < 2) return A;
  const int32_t g = m_champ.nGetNbOptions() > 0 ? m_champ.pclGetOption(0)->nGetTailleCoche(0) : 0;
  const bool bSecondaire = bTexteSecondaire();
  int32_t nPlusHaute = 0;
  // The options of the last row: the last of each column that has every row.
  for (int32_t k = 0; k < C && nLignesColonne(k) == R; ++k) {
    // With columns of 3, 2 and 2 options, only the first has R = 3 rows, so the loop looks at
    // place 0 + 3 - 1 = 2 and stops at the second column.
    const int32_t i = m_colonnes.nPremiere(k) + R - 1;
    nPlusHaute = std::max<int32_t>(nPlusHaute, Mesure(*m_placees[size_t(i)], kLargeurLibre, kModeCourant).cy);
  }
  // L is the room kept for the last row and also the smallest step. It may be 4 less than the
  // measured height when there is no secondary text, but not less than the glyph.
  const int32_t L = std::max(bSecondaire ? nPlusHaute : nPlusHaute - 4, g);
  // If A less the column margin is 100 and L = 16, 5 rows give (100 - 16 - 4) / 4 = 20. With 9
  // rows the same sum gives 10, so L wins: the rows then run past the bottom instead of being
  // squeezed closer than 16.
  return std::max((A - ox::kColumnMargin - L - 4) / (R - 1), L);
}

// Places all the options side by side. When they fit, the spare width is shared among all but the
// last and becomes part of each option's rectangle, so x simply advances by the width given.
void DispositionOptions::LigneUnique(int32_t W3, int32_t nLimite, int32_t nMode, int32_t nDecalage, int32_t x0,
                                     int32_t y0) {
  int32_t x = x0;
  const bool bTient = W3 >= T + S;
  // Widths 50, 60 and 40 (T = 110, S = 60) in W3 = 200 leave 30, or 15 for each of the first two:
  // the options get 65, 75 and 40, and the reserve of 20 stays free on the right.
  const int32_t nEcart = bTient && P > 1 ? (W3 - T - S) / (P - 1) : 0;
  for (int32_t i = 0; i < P; ++i) {
    COptionInterrupteur& option = *m_placees[size_t(i)];
    const SIZE taille = Mesure(option, kLargeurLibre, kModeNominal);
    // When they do not fit, each is scaled by the same ratio. T + S - kReserveLigne is the sum of
    // the natural widths: with W3 = 123 the widths 50, 60 and 40 become 40, 48 and 32, which add
    // up to 120.
    int32_t nLargeur = bTient ? taille.cx + (i + 1 < P ? nEcart : 0) : MulDiv(taille.cx, W3 - 3, T + S - kReserveLigne);
    if (nMode == kModeNominal) {
      // The final width may be narrower than the natural one and make the caption taller, so the
      // height is measured again at that width before it is capped by nLimite.
      const SIZE nouvelle = Mesure(option, nLargeur, kModeNominal);
      option.Positionne(m_pContexte, x, y0, x + nLargeur, std::min(nLimite, y0 + int32_t(nouvelle.cy)), m_style, 0);
    } else {
      option.Positionne(m_pContexte, x, y0, x + nLargeur, y0 + taille.cy, m_style, nDecalage);
    }
    x += nLargeur;
  }
}

// Layout for plain options: the rows share one step, nPas, computed from the available height
// rather than from each option's own height. DisposeOptions picks it only when there is no frame
// style, no whole-option check and no secondary text, and the rows are distributed.
void DispositionOptions::Simple(const RECT& rect) {
  if (m_champ.nGetNbOptions() == 0) return;
  m_style.rect = rect;
  const int32_t W = rect.right - rect.left, H = rect.bottom - rect.top;
  const int32_t Th = nHauteurLigne();
  const int32_t g = m_champ.pclGetOption(0)->nGetTailleCoche(0);
  // Lowers the glyph to the middle of the text line, rounding up: a line of 20 and a glyph of 13
  // give 4. A glyph taller than the line gives 0 rather than a negative offset.
  const int32_t nDecalage = std::max(0, (Th - g + 1) / 2);
  const int32_t nPas = nPasLignes(H - 1);
  MesureColonnes(W, H - 1);
  if (P == 0) return;
  // The margins scale with the control's DPI and zoom, as its glyph and text do: a lone option stays where it stands at
  // 96 dpi in a control scaled with it.
  int32_t y0 = rect.top + m_champ.nLongueurAEchelle(kMargeHaut);
  // Here m_derniere is the lone option's own size, left by MesureColonnes. At 96 dpi without zoom,
  // an option 17 high in a control 20 high is below the limit of 25 and starts at (20 - 17) / 2 =
  // 1 instead of 4. An option taller than the control starts at the top edge.
  if (P == 1 && H < m_derniere.cy + m_champ.nLongueurAEchelle(kMargeCentrage))
    y0 = rect.top + std::max<int32_t>(0, (H - m_derniere.cy) / 2);
  const int32_t x0 = rect.left + kMargeGauche;
  const int32_t W3 = W - 3;
  if (R == 1 && m_champ.bLigneEtalee() && m_champ.bColonnesAuContenu()) {
    LigneUnique(W3, rect.bottom, kModeCourant, nDecalage, x0, y0);
    return;
  }
  int32_t x = x0, y = y0, k = 0, nDansColonne = 0;
  // Counts the option just placed and, at the end of a column, sends y back to the top. It must be
  // called once per option, after y has advanced and while k is still the option's column. The
  // caller moves x and k itself, because the column width differs from branch to branch.
  const auto bColonneFermee = [&]() {
    if (++nDansColonne < nLignesColonne(k)) return false;
    nDansColonne = 0;
    y = y0;
    return true;
  };
  if (m_champ.bColonnesAuContenu() && C > 1) {
    // Columns wider than the control are narrowed in proportion: widths 120 and 80 with W = 156
    // become 90 and 60, filling W - 6 = 150.
    if (T > W3) {
      for (COptionInterrupteur* pclOption : m_placees) {
        const int32_t nLargeur =
            MulDiv(m_largeurs[size_t(std::min<size_t>(size_t(k), m_largeurs.size() - 1))], W - 6, T);
        Place(*pclOption, x, y, nLargeur, nPas, nDecalage);
        y += nPas;
        if (bColonneFermee()) {
          x += nLargeur;
          ++k;
        }
      }
      return;
    }
    // The spare width goes between the columns: T = 200 in W3 = 260 with 3 columns gives gaps of
    // 30. C is above 1 in this branch, so the divisor is not zero.
    const int32_t nEcart = m_champ.nGetNbOptions() > 1 ? (W3 - T) / (C - 1) : 0;
    for (COptionInterrupteur* pclOption : m_placees) {
      // Each option keeps its own width, while x later advances by the widest of the column, so
      // that the next column stays aligned.
      const SIZE taille = Mesure(*pclOption, kLargeurLibre, kModeNominal);
      int32_t nHauteur = std::max<int32_t>(Th, taille.cy), nEtape = nPas;
      TailleFixe(*pclOption, nHauteur, nEtape);
      Place(*pclOption, x, y, taille.cx, nHauteur, nDecalage);
      y += nEtape;
      if (bColonneFermee()) {
        x += m_largeurs[size_t(std::min<size_t>(size_t(k), m_largeurs.size() - 1))] + nEcart;
        ++k;
      }
    }
    return;
  }
  // An option must be at least as high as one row of the glyph image: an image 96 high with 6 rows
  // asks for 16 at 96 dpi without zoom. The test on the number of rows also protects the division.
  int32_t nHauteurImage = 0;
  if (m_champ.pclGetImageCoche() && m_champ.nGetLignesImageCoche() > 0 && m_champ.nGetOptionImage() == 0)
    nHauteurImage = m_champ.nLongueurAEchelle(m_champ.GetTailleImageCoche().cy / m_champ.nGetLignesImageCoche());
  for (COptionInterrupteur* pclOption : m_placees) {
    int32_t nHauteur = std::max(Th, nHauteurImage), nEtape = nPas;
    TailleFixe(*pclOption, nHauteur, nEtape);
    Place(*pclOption, x, y, E, nHauteur, nDecalage);
    y += nEtape;
    if (bColonneFermee()) {
      x += E + kEcartColonnes;
      ++k;
    }
  }
}

// Columns as wide as their content, with heights measured option by option. If the columns fit,
// the natural sizes are used and the spare width goes between them; otherwise the widths are
// reduced first, since the heights depend on them.
void DispositionOptions::ColonnesContenu(int32_t W3, int32_t Hh, int32_t nDecalage, int32_t x0, int32_t y0) {
  int32_t x = x0, y = y0, k = 0, nDansColonne = 0;
  const auto bColonneFermee = [&]() {
    if (++nDansColonne < nLignesColonne(k)) return false;
    nDansColonne = 0;
    y = y0;
    return true;
  };
  // Reads the value of the current column, or of the last one known if k has gone beyond it; an
  // empty list gives 0.
  const auto nColonne = [&](const std::vector<int32_t>& valeurs) {
    return valeurs.empty() ? 0 : valeurs[std::min<size_t>(size_t(k), valeurs.size() - 1)];
  };
  if (W3 >= T) {
    const int32_t nEcart = P > 1 && C > 1 ? (W3 - T) / (C - 1) : 0;
    for (COptionInterrupteur* pclOption : m_placees) {
      const SIZE taille = Mesure(*pclOption, kLargeurLibre, kModeNominal);
      int32_t nHauteur = taille.cy, nEtape = taille.cy;
      TailleFixe(*pclOption, nHauteur, nEtape);
      pclOption->Positionne(m_pContexte, x, y, x + taille.cx, std::min(Hh, y + nHauteur), m_style, nDecalage);
      y += nEtape;
      // Spreads the column's unused height over the rows: a column 60 high, where Hh less the
      // column margin is 104, with 5 rows, adds (104 - 60 - 4) / 4 = 10 after each option. An
      // overfull column adds nothing, so options do not move up over one another.
      if (R >= 2) y += std::max(0, (Hh - nColonne(m_hauteurs) - ox::kColumnMargin - 4) / (R - 1));
      if (bColonneFermee()) {
        x += nColonne(m_largeurs) + nEcart;
        ++k;
      }
    }
    return;
  }
  // The columns are too wide: each is narrowed in proportion, and the heights measured again at that width.
  std::vector<int32_t> cibles;
  // The lower bound of 1 matters when T is 0 and W3 is negative: MulDiv returns -1 for a zero
  // divisor.
  for (int32_t nLargeur : m_largeurs) cibles.push_back(MulDiv(nLargeur, W3 - 3, std::max(T, 1)));
  std::vector<int32_t> hauteurs(cibles.size(), 0);
  {
    // First pass: adds up the heights at the reduced widths, before anything is placed, because
    // the row spacing needs a finished total. The step that TailleFixe returns is not used here.
    int32_t j = 0, n = 0;
    for (COptionInterrupteur* pclOption : m_placees) {
      const size_t c = std::min<size_t>(size_t(j), cibles.size() - 1);
      int32_t nHauteur = Mesure(*pclOption, cibles[c], kModeNominal).cy, nEtape = 0;
      TailleFixe(*pclOption, nHauteur, nEtape);
      hauteurs[c] += nHauteur;
      if (++n == nLignesColonne(j)) {
        n = 0;
        ++j;
      }
    }
  }
  for (COptionInterrupteur* pclOption : m_placees) {
    const int32_t nCible = nColonne(cibles);
    const SIZE taille = Mesure(*pclOption, nCible, kModeCourant);
    int32_t nHauteur = taille.cy, nEtape = taille.cy;
    TailleFixe(*pclOption, nHauteur, nEtape);
    pclOption->Positionne(m_pContexte, x, y, x + nCible, std::min(Hh, y + nHauteur), m_style, 0);
    y += nEtape;
    if (m_champ.bRepartitDansLigne() && R >= 2 && !hauteurs.empty())
      y += std::max(0, (Hh - hauteurs[0] - ox::kColumnMargin - 4) / (R - 1));
    if (bColonneFermee()) {
      x += nCible;
      ++k;
    }
  }
}

// Gives each column the width E. It also serves a single column, where E is the whole usable
// width. A first pass totals the column heights, and a second one places the options with the
// spare height spread between them.
void DispositionOptions::ColonnesEgales(int32_t /*W3*/, int32_t Hh, int32_t nDecalage, int32_t x0, int32_t y0) {
  std::vector<int32_t> hauteurs;
  {
    int32_t j = 0, n = 0, nHauteurColonne = 0;
    for (COptionInterrupteur* pclOption : m_placees) {
      int32_t nHauteur = Mesure(*pclOption, E, kModeNominal).cy, nEtape = 0;
      TailleFixe(*pclOption, nHauteur, nEtape);
      nHauteurColonne += nHauteur;
      if (++n == nLignesColonne(j)) {
        hauteurs.push_back(nHauteurColonne);
        n = nHauteurColonne = 0;
        ++j;
      }
    }
    // The last column may hold fewer options than expected; its total is still needed for the
    // spacing.
    if (n > 0) hauteurs.push_back(nHauteurColonne);
  }
  int32_t x = x0, y = y0, k = 0, nDansColonne = 0;
  const int32_t nDerniere = m_champ.nGetNbOptions() - 1;
  for (COptionInterrupteur* pclOption : m_placees) {
    const SIZE taille = Mesure(*pclOption, E, kModeCourant);
    int32_t nHauteur = taille.cy, nEtape = taille.cy;
    TailleFixe(*pclOption, nHauteur, nEtape);
    int32_t nBas = std::min(Hh, y + nHauteur);
    // When the rows are not distributed, the control's last option takes all the height left, down
    // to 4 above the bottom, even if it has a fixed height. It is recognised by its index in the
    // control, not by its place among the placed options.
    if (!m_champ.bRepartitDansLigne() && pclOption->nGetIndice() == nDerniere) nBas = Hh - 4;
    pclOption->Positionne(m_pContexte, x, y, x + E, nBas, m_style, nDecalage);
    y += nEtape;
    if (m_champ.bRepartitDansLigne() && R >= 2 && !hauteurs.empty())
      y += std::max(
          0, (Hh - hauteurs[std::min<size_t>(size_t(k), hauteurs.size() - 1)] - ox::kColumnMargin - 4) / (R - 1));
    // k changes only after the spacing above has read the height of the column just filled.
    if (++nDansColonne == nLignesColonne(k)) {
      nDansColonne = 0;
      y = y0;
      x += E + kEcartColonnes;
      ++k;
    }
  }
}

// Layout for the remaining cases, where options can differ in height. A single spread row goes to
// LigneUnique if sized to content, several content-sized columns go to ColonnesContenu, and
// everything else goes to ColonnesEgales.
void DispositionOptions::General(const RECT& rect) {
  m_style.rect = rect;
  if (m_champ.nGetNbOptions() == 0) return;
  const int32_t Th = nHauteurLigne();
  const int32_t g = m_champ.pclGetOption(0)->nGetTailleCoche(0);
  const int32_t nDecalage = std::max(0, (Th - g) / 2);
  const int32_t W = rect.right - rect.left, Hh = rect.bottom - rect.top;
  MesureColonnes(W, Hh);
  if (P == 0) return;
  const int32_t W3 = W - 3, x0 = rect.left + kMargeGauche, y0 = rect.top + m_champ.nLongueurAEchelle(kMargeHaut);
  if (R == 1 && m_champ.bLigneEtalee()) {
    if (!m_champ.bColonnesAuContenu())
      ColonnesEgales(W3, Hh, nDecalage, x0, y0);
    else
      LigneUnique(W3, Hh, kModeNominal, nDecalage, x0, y0);
    return;
  }
  if (m_champ.bColonnesAuContenu() && C > 1)
    ColonnesContenu(W3, Hh, nDecalage, x0, y0);
  else
    ColonnesEgales(W3, Hh, nDecalage, x0, y0);
}
}  // namespace ox

// ---- The control's layout operations

int32_t CChampInterrupteur::nLongueurAEchelle(int32_t nLongueur96) {
  // Applies the DPI first, then the zoom relative to kZoomNone: a length of 4 becomes 6 at 144
  // dpi, and 12 if the zoom is also twice kZoomNone.
  return MulDiv(nDpiDepuis96(nLongueur96), nGetZoomPolices(), ox::kZoomNone);
}

void CChampInterrupteur::ChangeEchelle(const stEchelle& changement) {
  // The base class comes first: the glyph image and the layout below both depend on the new scale.
  CChampWin32::ChangeEchelle(changement);
  // The glyph strip is chosen for the glyph's new side.
  if (m_pclBitmap && !bImageCocheAJour()) ConstruitImageCoche();
  if (hGetHwnd()) PositionneOptions(true, false);
}

// Chooses between the two layouts. One secondary text, even on a hidden option, is enough to
// require the general one, since a common row step would not suit options of different heights.
// Without a style nothing is placed and the options keep their former rectangles.
void CChampInterrupteur::DisposeOptions(CContexteDessin* pContexte, const RECT& rect) {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (!pclStyle) return;
  bool bSecondaire = false;
  for (COptionInterrupteur* pclOption : m_options) bSecondaire = bSecondaire || !pclOption->sGetSecondaire().bVide();
  ox::DispositionOptions disposition(*this, pContexte, *pclStyle);
  if (m_nStyleCadre1 == 0 && m_nStyleCadre2 == 0 && !m_bCocheOptionEntiere && m_bRepartit && !bSecondaire)
    disposition.Simple(rect);
  else
    disposition.General(rect);
}

// Recomputes the option rectangles, then asks for a repaint if wanted. A suspended control is
// still laid out; only its repaint is withheld.
void CChampInterrupteur::PositionneOptions(bool bRedessine, bool bForce) {
  const HWND hWnd = hGetHwnd();
  RECT client{};
  if (hWnd) {
    GetClientRect(hWnd, &client);
  } else {
    // Without a window, the content rectangle is moved to the origin, so that the options get the
    // same kind of coordinates as in a client area.
    GetRectangleContenu(client);
    OffsetRect(&client, -client.left, -client.top);
  }
  {
    const ox::WindowDc hdc(hWnd);
    CContexteDessin contexte(hdc.get(), POINT{}, 0);
    DisposeOptions(&contexte, client);
  }
  if ((bRedessine || bForce) && hWnd && !bEstSuspendu()) InvalidateRect(hWnd, nullptr, FALSE);
}

// The columns are filled as the layout fills them (the first columns take one option more), so that the size
// asked for is the size that the layout uses; filling every column but the last to the full row count would ask
// for too little with content-sized columns.
void CChampInterrupteur::GetTailleIdeale(SIZE& taille) {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  taille = SIZE{};
  if (!pclStyle) return;
  // The glyph image is loaded before any option is measured when no window exists yet.
  if (!hGetHwnd() && !m_pclParamImage && !pclStyle->sImage.bVide()) ChargeImageCoche();
  const int32_t n = nGetNbOptions();
  const int32_t C = nGetNbColonnes();
  const ox::ColonnesOptions colonnes(n, C);
  const HWND hWnd = hGetHwnd();
  ox::WindowDc hdc(hWnd);
  CContexteDessin contexte(hdc.get(), POINT{}, 0);
  int32_t nLargeurColonne = 0, nHauteurColonne = kPasIdeal, nTotal = 0, nPlusLarge = 0, nPlusHaute = kPasIdeal;
  int32_t nColonnes = 0, nDansColonne = 0;
  // Closes a column. The first adds no gap, each later one adds 5, and the closing call with true
  // adds a final 5. Column widths 60 and 40 give 60, then 105, then 110. The loop has already
  // closed the last column, so that final call adds no width.
  const auto Ferme = [&](bool bDerniere) {
    nTotal += nLargeurColonne + (bDerniere || nColonnes > 0 ? kPasIdeal : 0);
    nPlusLarge = std::max(nPlusLarge, nLargeurColonne);
    nPlusHaute = std::max(nPlusHaute, nHauteurColonne);
    ++nColonnes;
    nLargeurColonne = 0;
    nHauteurColonne = kPasIdeal;
    nDansColonne = 0;
  };
  for (COptionInterrupteur* pclOption : m_options) {
    SIZE t{};
    pclOption->Mesure(t, &contexte, *pclStyle, kLargeurLibre, 0);
    nLargeurColonne = std::max<int32_t>(nLargeurColonne, t.cx + 3);
    nHauteurColonne += kPasIdeal + t.cy;
    if (++nDansColonne == colonnes.nLignesColonne(nColonnes)) Ferme(false);
  }
  if (n > 0) Ferme(true);
  hdc.reset();
  // Equal columns must all suit the widest one: widths 60 and 40 in 2 columns ask for 2 * (60 + 5)
  // = 130.
  if (!m_bColonnesAuContenu) nTotal = C * (nPlusLarge + kPasIdeal);
  // Growing an empty rectangle by the frame leaves exactly the thickness of the frame on both
  // axes, which is added to the content.
  RECT cadre{};
  AgranditPourCadre(cadre);
  taille.cx = nTotal + std::abs(cadre.right - cadre.left);
  taille.cy = nPlusHaute + std::abs(cadre.bottom - cadre.top);
}

// Enlarges the rectangle until the glyphs fit, leaving the captions out of account. Glyph widths
// come from the rectangles of the last layout, so the result depends on the options having been
// placed.
void CChampInterrupteur::AjusteRectangleMin(RECT& rect) {
  RECT client = rect;
  AjusteRectCadre(client);
  const int32_t cw = client.right - client.left, ch = client.bottom - client.top;
  const int32_t n = nGetNbOptions();
  const ox::ColonnesOptions colonnes(n, nGetNbColonnes());
  int32_t nTotal = 0, nPlusHaute = kPasIdeal, nColonnes = 0, nDansColonne = 0;
  // A lone option gets no padding above it, so the control can shrink to the height of its glyph.
  int32_t nLargeurColonne = 0, nHauteurColonne = n == 1 ? 0 : kPasIdeal;
  const auto Ferme = [&](bool bDerniere) {
    nTotal += nLargeurColonne + (bDerniere || nColonnes > 0 ? kPasIdeal : 0);
    nPlusHaute = std::max(nPlusHaute, nHauteurColonne);
    ++nColonnes;
    nLargeurColonne = 0;
    nHauteurColonne = kPasIdeal;
    nDansColonne = 0;
  };
  for (COptionInterrupteur* pclOption : m_options) {
    if (!pclOption->bAffichee()) continue;
    const RECT& coche = pclOption->GetRectCoche();
    nLargeurColonne = std::max<int32_t>(nLargeurColonne, coche.right - coche.left);
    nHauteurColonne += pclOption->nGetTailleCoche(0) + (pclOption->nGetIndice() < n - 1 ? kPasIdeal : 0);
    if (++nDansColonne == colonnes.nLignesColonne(nColonnes)) Ferme(false);
  }
  if (n > 0) Ferme(true);
  // The shortage is measured inside the frame but added to the outer rectangle, which keeps the
  // frame's thickness: 30 available for 45 needed moves the right edge by 15. The top-left corner
  // stays in place.
  if (cw < nTotal) rect.right += nTotal - cw;
  if (ch < nPlusHaute) rect.bottom += nPlusHaute - ch;
  LimiteRectangle(rect);
}
