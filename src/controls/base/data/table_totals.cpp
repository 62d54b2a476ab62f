/*
 * Computes and draws the totals lines of a table, one line per kind of total, and saves their
 * labels. A recalculation gathers one request per column and kind, fills them all in a single pass
 * over the rows, then copies the results into the lines' cells, from which `pclGetTotal` answers.
 * With automatic calculation off, the same path runs without the pass, so the cells are emptied
 * and the table is marked as waiting. Lines are indexed by kind here but known outside by a row
 * number, which `nLigneTotal` gives. `Initialise` must come first, and `bActualiseActifs` after a
 * change in the columns' totals, because the active flags are stored.
 */
#include "controls/base/data/table_totals.h"

#include <windows.h>

#include <algorithm>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_warnings.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "core/system/clock.h"
#include "draw/context/drawing_context.h"
#include "draw/styles/versioned_record.h"
#include "masks/numeric_mask.h"

namespace {

constexpr int32_t kVersion = 1;
// The highest version that `Lit` passes as its limit, well above the one written.
constexpr int32_t kVersionMaximum = 101;
constexpr uint32_t kLignesSansCalcul = 5;
constexpr uint32_t kLignesAvecCalcul = 10;
constexpr int32_t kModeDonneesFichier = 1;
// In milliseconds; the test is strict, so a pass of exactly 1000 gives no warning.
constexpr uint64_t kCalculLent = 1000;
constexpr uint8_t kCodeMonetaire = 10;
constexpr uint8_t kCodeDuree = 27;
constexpr wchar_t kTotalExemple[] = L"999";
constexpr wchar_t kDureeExemple[] = L"00095959990";
constexpr wchar_t kMasqueCompte[] = L"999 999 999 999 999";

// The rectangle of the next totals line inside the area, `nTaille` long from `nPosition`: side by side in the
// horizontal layout, stacked downwards otherwise.
RECT RectLigneTotaux(const RECT& zone, bool bCote, int32_t nPosition, int32_t nTaille) {
  // Only the stacked layout is cut at the area's end: with a bottom of 150, a line of 20 from 140
  // ends at 149, not 160. A line that starts beyond the end comes out with its bottom above its
  // top, which the callers must take as empty.
  return bCote ? RECT{nPosition, zone.top + 1, nPosition + nTaille, zone.bottom - 1}
               : RECT{zone.left, nPosition, zone.right, std::min<LONG>(nPosition + nTaille, zone.bottom - 1)};
}

}  // namespace

// The cells are counted here, once: a column added later has no cell until the next call, and
// `Calcule` skips it. The floor of 0 keeps a negative count from becoming a huge size.
void CLigneTotal::Initialise(ox::TotalledTable* pclTableau, int32_t nGenre) {
  pclTable = pclTableau;
  nType = nGenre;
  tabColonnes.clear();
  tabColonnes.resize(pclTableau ? static_cast<size_t>(std::max(pclTableau->nGetNbColonnes(), 0)) : 0);
}

void CTotauxTable::Initialise(ox::TotalledTable* pclTableau) {
  m_pclTable = pclTableau;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) m_lignes[k].Initialise(pclTableau, k);
  // Comes last, since the flags are worked out from the table's columns.
  bActualiseActifs();
}

// Afterwards the lines have no cells, so `pclGetTotal` answers null and `Dessine` skips them until
// `Initialise` makes new ones.
void CTotauxTable::LibereColonnes() {
  for (CLigneTotal& ligne : m_lignes) {
    // The pointer is cleared before the object is destroyed, so nothing that runs during `Detruit`
    // can reach it through the cell.
    for (CCumulColonne& total : ligne.tabColonnes)
      if (ox::CustomTotal* pclCalcul = std::exchange(total.pclCalcul, nullptr)) pclCalcul->Detruit();
    ligne.tabColonnes.clear();
  }
}

// The loop doesn't stop at the first kind found, because each line's flag must be refreshed.
bool CTotauxTable::bActualiseActifs() {
  bool bUn = false;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) {
    m_lignes[k].bActive = bTypeAColonne(k) ? 1 : 0;
    bUn = bUn || m_lignes[k].bActive;
  }
  return bUn;
}

bool CTotauxTable::bTypeAColonne(int32_t nGenre) {
  if (!m_pclTable) return false;
  for (int32_t c = 0; c < m_pclTable->nGetNbColonnes(); ++c)
    if (bColonneDeGenre(m_pclTable->pclGetColonne(c), nGenre)) return true;
  return false;
}

// Stricter than `bTypeAColonne`, which decides what is computed: here one same column must have
// the kind active and not hidden. A plain text column makes a line appear for a count or a custom
// calculation, but not for a sum.
bool CTotauxTable::bTypeAffiche(int32_t nGenre) {
  if (!m_pclTable) return false;
  const uint32_t nBit = ox::nBitTotal(nGenre);
  for (int32_t c = 0; c < m_pclTable->nGetNbColonnes(); ++c) {
    ox::TotalledColumn* pclColonne = m_pclTable->pclGetColonne(c);
    if (!pclColonne || !(pclColonne->nGetTotauxActifs() & nBit) || (pclColonne->nGetTotauxCaches() & nBit)) continue;
    // A column of texts shown as numbers (an amount edit) shows the sums it takes, as it takes them.
    if (bEstCodeChaine(pclColonne->nGetTypeValeur()) && !pclColonne->bSaisieDuree() && !pclColonne->bNumerique() &&
        nGenre != ox::kTotalCount && nGenre < ox::kTotalFirstCustom)
      continue;
    return true;
  }
  return false;
}

bool CTotauxTable::bAuMoinsUnType() {
  for (int32_t k = 0; k < ox::kTotalKinds; ++k)
    if (bTypeAColonne(k)) return true;
  return false;
}

// Needs a table: `RecalculeColonne` tests for one before it calls.
bool CTotauxTable::bColonneEligible(int32_t nColonne) {
  for (int32_t k = 0; k < ox::kTotalKinds; ++k)
    if (bColonneDeGenre(m_pclTable->pclGetColonne(nColonne), k)) return true;
  return false;
}

// Going back to automatic recalculates every column at once, which also lowers the waiting flag.
// Going out of it leaves the present totals until the next recalculation is asked for.
void CTotauxTable::SetAutomatique(bool bAutomatique) {
  m_bDiffere = bAutomatique ? 0 : 1;
  if (bAutomatique) RecalculeColonne(-1);
}

// ---- Computing

void CTotauxTable::RecalculeColonne(int32_t nColonne) {
  if (!m_pclTable || !m_pclTable->bFenetreSysteme() || !bAuMoinsUnType()) return;
  if (nColonne >= 0 && !bColonneEligible(nColonne)) return;
  // Without the pass, `Calcule` copies empty values over the old totals, so no outdated figure
  // stays in the cells while the table waits.
  if (m_bDiffere) {
    m_pclTable->bTotauxEnAttente() = true;
    Calcule(nColonne, false);
    return;
  }
  Calcule(nColonne, true);
  // One column's pass leaves the others out of date, so only a full one ends the wait.
  if (nColonne == -1) m_pclTable->bTotauxEnAttente() = false;
}

void CTotauxTable::RecalculeTout() {
  if (!m_pclTable || !m_pclTable->bFenetreSysteme() || !bAuMoinsUnType()) return;
  if (m_bDiffere) {
    m_pclTable->bTotauxEnAttente() = true;
    Calcule(-1, false);
    return;
  }
  // While the waiting flag is up this does nothing; `RecalculeColonne(-1)` computes whatever the
  // flag says, then lowers it.
  if (!m_pclTable->bTotauxEnAttente()) Calcule(-1, true);
}

// Works in local values and copies them at the end, so the cells keep the previous totals during
// the pass. A column of -1 means all of them.
void CTotauxTable::Calcule(int32_t nColonne, bool bCalcule) {
  const int32_t n = m_pclTable->nGetNbColonnes();
  // Both vectors get their full size here and must not grow afterwards: the requests hold pointers
  // to their elements.
  std::vector<CValeur> totaux(static_cast<size_t>(n) * ox::kTotalKinds);
  std::vector<CValeur> comptes(static_cast<size_t>(n) * ox::kTotalKinds);
  std::vector<DemandeTotal> demandes;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k)
    for (int32_t c = 0; c < n; ++c) {
      if (nColonne != -1 && c != nColonne) continue;
      ox::TotalledColumn* pclColonne = m_pclTable->pclGetColonne(c);
      if (!bColonneDeGenre(pclColonne, k)) continue;
      // One block of columns per kind: with 4 columns, kind 2 and column 3 give 2 * 4 + 3 = 11.
      const size_t i = static_cast<size_t>(k) * size_t(n) + size_t(c);
      demandes.push_back({c, k, &totaux[i], &comptes[i], pclColonne});
    }
  if (bCalcule) CalculeDemandes(demandes);
  for (const DemandeTotal& demande : demandes) {
    CLigneTotal& ligne = m_lignes[demande.nGenre];
    if (demande.nColonne >= static_cast<int32_t>(ligne.tabColonnes.size())) continue;
    ligne.tabColonnes[static_cast<size_t>(demande.nColonne)].valeur.Affecte(*demande.pTotal);
    if (ligne.bActive) {
      CCalculTable calcul;
      calcul.pclTable = m_pclTable;
      calcul.RedessineTotaux();
    }
  }
}

void CTotauxTable::CalculeDemandes(std::vector<DemandeTotal>& demandes) {
  // Sample totals: no row is read, and each request gets a fixed text, turned into a duration
  // where the column takes durations. A count stays a plain number even there.
  if (m_pclTable->bSansFenetreMere() || m_pclTable->bTotauxExemple()) {
    for (DemandeTotal& demande : demandes) {
      if (demande.nGenre != ox::kTotalCount && demande.pclColonne->bSaisieDuree()) {
        demande.pTotal->SetChaine(kDureeExemple);
        demande.pTotal->nConvertitType(kCodeDuree, nullptr, 1);
      } else {
        demande.pTotal->SetChaine(kTotalExemple);
      }
    }
    return;
  }
  // The requests are left empty, and `Calcule` still copies them, so the totals go blank while the
  // table is filling or has no source.
  if (m_pclTable->bEnRemplissage() ||
      (m_pclTable->nGetModeDonnees() == kModeDonneesFichier && !m_pclTable->bSourceDefinie()))
    return;
  const uint64_t nDebut = ox::Horloge().TickCount();
  for (DemandeTotal& demande : demandes) {
    demande.pCompte->SetEntier(0);
    if (demande.nGenre >= ox::kTotalFirstCustom) {
      if (ox::CustomTotal* pclCalcul = demande.pclColonne->pclGetCalcul(ox::nLigneTotal(demande.nGenre)))
        pclCalcul->Demarre(*demande.pTotal);
    } else if (demande.nGenre == ox::kTotalMinimum || demande.nGenre == ox::kTotalMaximum) {
      // Empty rather than zero: starting from 0, the minimum of 3 and 7 would stay 0.
      demande.pTotal->Vide();
    } else if (demande.nGenre == ox::kTotalCount) {
      demande.pTotal->SetEntier(0);
    } else {
      // Sums and averages both start from a value that depends on the column; an average also uses
      // the count set to 0 above.
      ValeurDepartSomme(*demande.pclColonne, *demande.pTotal);
    }
  }
  // Carries out any painting already due before the flag below announces a calculation in
  // progress.
  if (const HWND hWnd = m_pclTable->Champ().hGetHwnd()) UpdateWindow(hWnd);
  m_pclTable->bCalculEnCours() = true;
  int64_t nLignes = 0;
  CValeur valeur;
  CValeur convertie;
  // Runs at most once, because of the `break` at its end: the condition only finds the first row,
  // and skips the pass when there is none. The inner loop does the moving.
  for (int64_t nLigne = 0; m_pclTable->bPremiereLigne(nLigne);) {
    do {
      // In a `do` loop, `continue` goes to the condition, so an excluded row still leads to the
      // next one; it is just not counted.
      if (m_pclTable->bLigneExclue(nLigne)) continue;
      ++nLignes;
      for (DemandeTotal& demande : demandes) {
        m_pclTable->GetValeurCellule(nLigne, demande.nColonne, valeur);
        const CValeur* pValeur = &valeur;
        // A value that takes no part (an empty text among them) stays as it is: converted, it would count.
        if (demande.nGenre != ox::kTotalCount && bValeurCumulable(valeur)) {
          // A duration that can't be read is passed on as it was in the cell, not dropped.
          if (demande.pclColonne->bSaisieDuree() && (valeur.bEstChaine() || valeur.bEstNumerique())) {
            if (demande.pclColonne->bLitDuree(valeur, convertie)) pValeur = &convertie;
          } else if (valeur.bEstChaine() && demande.pclColonne->bNumerique()) {
            // The conversion works on a copy, so that a text in a numeric column is added up as an
            // amount.
            convertie.Affecte(valeur);
            convertie.nConvertitType(kCodeMonetaire, nullptr, 1);
            pValeur = &convertie;
          }
        }
        switch (demande.nGenre) {
          case ox::kTotalSum:
            CumuleSomme(*pValeur, *demande.pTotal);
            break;
          case ox::kTotalCount:
            CumuleCompte(demande.pclColonne, *pValeur, *demande.pTotal);
            break;
          case ox::kTotalAverage:
            CumuleMoyenne(*pValeur, *demande.pTotal, *demande.pCompte);
            break;
          case ox::kTotalMinimum:
            CumuleMinimum(*pValeur, *demande.pTotal);
            break;
          case ox::kTotalMaximum:
            CumuleMaximum(*pValeur, *demande.pTotal);
            break;
          default:
            // Custom calculations are found by row number, not by kind. A column without one is
            // passed over, and its total stays empty.
            if (ox::CustomTotal* pclCalcul = demande.pclColonne->pclGetCalcul(ox::nLigneTotal(demande.nGenre)))
              pclCalcul->Cumule(*demande.pTotal, *pValeur);
            break;
        }
      }
    } while (m_pclTable->bLigneSuivante(nLigne));
    break;
  }
  m_pclTable->bCalculEnCours() = false;
  for (DemandeTotal& demande : demandes) {
    // Until this step the total isn't an average yet: it needs the count gathered beside it, which
    // is complete only after the last row.
    if (demande.nGenre == ox::kTotalAverage) TermineMoyenne(*demande.pTotal, *demande.pCompte);
    if (demande.nGenre >= ox::kTotalFirstCustom)
      if (ox::CustomTotal* pclCalcul = demande.pclColonne->pclGetCalcul(ox::nLigneTotal(demande.nGenre)))
        pclCalcul->Termine(*demande.pTotal);
  }
  const uint64_t nEcoule = ox::Horloge().TickCount() - nDebut;
  // Only for a table on a data file, with diagnostics active. A pass of 2500 ms is reported as
  // "2.500", with the number of rows that were not excluded.
  if (m_pclTable->nGetModeDonnees() == kModeDonneesFichier &&
      bDiagnosticActif(m_pclTable->Champ().pclGetChampFenetreMere()) && nEcoule > kCalculLent) {
    CChaine sSecondes;
    sSecondes.Formate(L"%1.3f", double(nEcoule) / 1000.0);
    ErreurAvertissement(&m_pclTable->Champ(), false, ox::kWarningTotalsSlow, sSecondes.pszOuVide(),
                        static_cast<int32_t>(nLignes));
  }
}

// One value per column, in column order; empty when there is no table or no such row.
std::vector<CValeur> CTotauxTable::pclCopieLigne(int64_t nLigne) {
  std::vector<CValeur> valeurs;
  if (!m_pclTable || !m_pclTable->bALigne(nLigne)) return valeurs;
  valeurs.resize(static_cast<size_t>(m_pclTable->nGetNbColonnes()));
  for (size_t c = 0; c < valeurs.size(); ++c) m_pclTable->GetValeurCellule(nLigne, static_cast<int32_t>(c), valeurs[c]);
  return valeurs;
}

// Points to the cell itself: the next calculation changes its content, and `Initialise` or
// `LibereColonnes` makes the pointer invalid.
const CValeur* CTotauxTable::pclGetTotal(int32_t nGenre, int32_t nColonne) const {
  if (nGenre < 0 || nGenre >= ox::kTotalKinds || nColonne < 0) return nullptr;
  const CLigneTotal& ligne = m_lignes[nGenre];
  return nColonne < static_cast<int32_t>(ligne.tabColonnes.size()) ? &ligne.tabColonnes[size_t(nColonne)].valeur
                                                                   : nullptr;
}

// ---- Lines, heights and masks

const wchar_t* CTotauxTable::pszGetLibelle(int32_t nGenre) const {
  if (nGenre < 0 || nGenre >= ox::kTotalKinds) return L"";
  return m_lignes[nGenre].sLibelle.pszOuVide();
}

void CTotauxTable::SetLibelle(int32_t nGenre, const wchar_t* pszLibelle) {
  if (nGenre >= 0 && nGenre < ox::kTotalKinds) m_lignes[nGenre].sLibelle.Affecte(pszLibelle);
}

// The default height comes back as its marker, unscaled, and so does an unknown kind: the caller
// must replace it, as `nGetTailleLigne` does, before using it as a size.
int32_t CTotauxTable::nGetHauteurLigne(int32_t nGenre) {
  if (nGenre < 0 || nGenre >= ox::kTotalKinds || m_lignes[nGenre].nHauteur == ox::kDefaultTotalHeight || !m_pclTable)
    return ox::kDefaultTotalHeight;
  return m_pclTable->nHauteurAEchelle(m_lignes[nGenre].nHauteur);
}

int32_t CTotauxTable::nGetHauteur96(int32_t nGenre) const {
  return nGenre >= 0 && nGenre < ox::kTotalKinds ? m_lignes[nGenre].nHauteur : ox::kDefaultTotalHeight;
}

// Keeps the height before scaling; `nGetHauteurLigne` scales it at each call, so a change of scale
// needs no update here.
void CTotauxTable::SetHauteur96(int32_t nGenre, int32_t nHauteur) {
  if (nGenre >= 0 && nGenre < ox::kTotalKinds) m_lignes[nGenre].nHauteur = nHauteur;
}

int32_t CTotauxTable::nGetTailleLigne(int32_t nGenre) {
  const int32_t h = nGetHauteurLigne(nGenre);
  return h == ox::kDefaultTotalHeight ? nGetHauteurDefaut() : h;
}

int32_t CTotauxTable::nGetHauteurDefaut() {
  const int32_t h = m_pclTable->nGetHauteurLigne();
  const int32_t f = m_pclTable->nGetHauteurPolice();
  // Rows over twice the font's height don't pass their height on: with a font of 16, rows of 40
  // give lines of 18, while rows of 30 give lines of 30.
  return h > 2 * f ? f + 2 : h;
}

int32_t CTotauxTable::nGetHauteurZone() {
  if (!m_pclTable) return 0;
  int32_t nHauteur = 0;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) {
    if (!bTypeAffiche(k)) continue;
    const int32_t h = nGetHauteurLigne(k);
    nHauteur += h == ox::kDefaultTotalHeight ? nGetHauteurDefaut() : h;
  }
  // The 2 matches the pixel that the lines leave free at each end of the area. Two lines of 20
  // need 42, or 43 when the area is fixed.
  return nHauteur + 2 + (m_pclTable->bZoneTotauxFixe() ? 1 : 0);
}

int32_t CTotauxTable::nGetNbLignes() {
  int32_t n = 0;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k)
    if (bTypeAffiche(k)) ++n;
  return n;
}

int64_t CTotauxTable::nLigneSousPoint(const RECT& zone, POINT point) {
  if (!m_pclTable) return -1;
  // The lines stand where `Dessine` draws them, in both layouts and with the default height.
  const bool bCote = m_pclTable->bHorizontal();
  int32_t nPosition = bCote ? zone.left + 1 : zone.top + 1;
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) {
    // The lines skipped here and the advance of the position must stay the same as in `Dessine`,
    // or a click would answer a neighbouring line.
    if (!bTypeAffiche(k) || m_lignes[k].tabColonnes.empty()) continue;
    const int32_t nTaille = nGetTailleLigne(k);
    if (nTaille <= 0) continue;
    const RECT ligne = RectLigneTotaux(zone, bCote, nPosition, nTaille);
    nPosition += nTaille;
    // The right and bottom edges are outside for `PtInRect`, so a point on the border of two lines
    // belongs to the second.
    if (PtInRect(&ligne, point)) return ox::nLigneTotal(k);
  }
  return -1;
}

// The column's mask for totals goes before its own mask. A count ignores both, since it is a
// number of rows whatever the column holds. The mask is empty when there is no such column.
void CTotauxTable::GetMasque(int32_t nGenre, int32_t nColonne, CChaine& sMasque) {
  sMasque.Vide();
  ox::TotalledColumn* pclColonne = m_pclTable ? m_pclTable->pclGetColonne(nColonne) : nullptr;
  if (!pclColonne) return;
  CChaine sTotaux, sPropre;
  pclColonne->GetMasques(sTotaux, sPropre);
  const CChaine& m = sTotaux.bVide() ? sPropre : sTotaux;
  if (nGenre == ox::kTotalCount) {
    sMasque.Affecte(kMasqueCompte);
    return;
  }
  // These kinds and masks keep the column's mask as it is; what remains, sums among them, gets a
  // wider one, as a sum can outgrow its cells: 999 + 1 takes a fourth digit.
  if (pclColonne->bSaisieDuree() || m.bEgal(L"MoneySystemMask") || m.bEgal(L"MoneySystemMask$") ||
      m.bEgal(L"DiskSize") || nGenre >= ox::kTotalMinimum) {
    sMasque = m;
    return;
  }
  CMasqueNumerique masque(m.pszOuVide());
  masque.sGetMasqueElargi(sMasque);
}

void CTotauxTable::GetTexte(int32_t nGenre, int32_t nColonne, const CValeur& valeur, CChaine& sTexte) {
  // A custom calculation may give a text, which is shown as it is, without a mask.
  if (nGenre >= ox::kTotalFirstCustom && valeur.bEstChaine()) {
    nTexteValeur(sTexte, &valeur);
    return;
  }
  CChaine sMasque;
  GetMasque(nGenre, nColonne, sMasque);
  if (m_pclTable) m_pclTable->FormateTotal(nColonne, valeur, sMasque.pszOuVide(), sTexte);
}

RECT CTotauxTable::GetRectZone() {
  if (!m_pclTable) return RECT{};
  const bool bFixe = m_pclTable->bZoneTotauxFixe();
  RECT rect = m_pclTable->GetRectTotaux(bFixe);
  // An area that isn't fixed follows the horizontal scroll: scrolled by 30, a left edge of 10
  // becomes -20.
  if (!bFixe) OffsetRect(&rect, -m_pclTable->nGetDecalageHorizontal(), 0);
  return rect;
}

void CTotauxTable::Dessine(CContexteDessin& contexte, const RECT& rect) {
  if (!m_pclTable || IsRectEmpty(&rect)) return;
  const uint32_t nFond = m_pclTable->nGetCouleurFondTotaux();
  // With the default colour nothing is filled, and what is already behind the area shows through.
  if (!bCouleurParDefaut(nFond)) contexte.RemplitRect(rect, nFond);
  const bool bPeintre = m_pclTable->bAPeintre();
  const int32_t nLongueur = rect.right - rect.left;
  if (bPeintre) m_pclTable->DessineSeparateurTotaux(contexte, rect.left, rect.top, nLongueur);
  const bool bCote = m_pclTable->bHorizontal();
  int32_t nPosition = bCote ? rect.left + 1 : rect.top + 1;
  std::vector<CChaine> masques(static_cast<size_t>(std::max(m_pclTable->nGetNbColonnes(), 0)));
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) {
    if (!bTypeAffiche(k) || m_lignes[k].tabColonnes.empty()) continue;
    const int32_t nTaille = nGetTailleLigne(k);
    if (nTaille <= 0) continue;
    RECT ligne = RectLigneTotaux(rect, bCote, nPosition, nTaille);
    nPosition += nTaille;
    if (ligne.right <= ligne.left || ligne.bottom <= ligne.top) continue;
    for (size_t c = 0; c < masques.size(); ++c) {
      // The masks are reused from line to line, so each is emptied first: a column without this
      // kind would otherwise keep the mask of the line before.
      masques[c].Vide();
      if (bColonneDeGenre(m_pclTable->pclGetColonne(static_cast<int32_t>(c)), k))
        GetMasque(k, static_cast<int32_t>(c), masques[c]);
    }
    if (!bPeintre) continue;
    m_pclTable->DessineLigneTotaux(k, contexte, ligne, masques);
    // After the line's cells, so that the label lies over them.
    if (!m_lignes[k].sLibelle.bVide()) m_pclTable->DessineLibelleTotal(k, contexte, ligne);
  }
  if (bPeintre) m_pclTable->DessineSeparateurTotaux(contexte, rect.left, rect.bottom - 1, nLongueur);
}

void CTotauxTable::Invalide() {
  if (!m_pclTable) return;
  CCalculTable calcul;
  calcul.pclTable = m_pclTable;
  calcul.RedessineTotaux();
}

// ---- The saved form

void CTotauxTable::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(kVersion);
  // The block stays open until the function returns and so holds the count and all the lines;
  // `Lit` reads its size first, before the count.
  ox::BlocEcrit bloc(flux);
  bool bCalcul = false;
  if (m_pclTable && m_pclTable->bLignesAttachees())
    for (int32_t c = 0; c < m_pclTable->nGetNbColonnes(); ++c) {
      ox::TotalledColumn* pclColonne = m_pclTable->pclGetColonne(c);
      const uint32_t nBit = ox::nBitTotal(ox::kTotalFirstCustom);
      if (pclColonne && (pclColonne->nGetTotauxActifs() & nBit) && !(pclColonne->nGetTotauxCaches() & nBit))
        bCalcul = true;
    }
  // The larger count is written only when a column shows the first custom kind. The loop below
  // writes every line in either case, and the reader takes no more than the count says.
  flux.EcritEntier(bCalcul ? kLignesAvecCalcul : kLignesSansCalcul);
  for (const CLigneTotal& ligne : m_lignes) {
    flux.EcritEntier(kVersion);
    // The label is the only setting saved for a line: heights and totals are not in the stream.
    flux.EcritChaineUTF8(ligne.sLibelle.psz(), true);
    ox::BlocEcrit blocLigne(flux);
  }
}

void CTotauxTable::Lit(CFluxMemoire& flux) {
  // Versions are compared signed: a negative one is too old, not too new.
  nLitVersionSignee(flux, kVersion, kVersionMaximum);
  // Taken before the size is read, because the end of the block is worked out from the place of
  // the size itself.
  const uint32_t nDebut = flux.nPosition();
  const uint32_t nTaille = ox::nLitMot(flux);
  // Limited to the lines that exist, so a larger count in the stream can't write past them.
  const uint32_t nLignes = std::min<uint32_t>(ox::nLitMot(flux), ox::kTotalKinds);
  for (uint32_t k = 0; k < nLignes; ++k) {
    nLitVersionSignee(flux, kVersion, kVersionMaximum);
    CLigneTotal& ligne = m_lignes[k];
    if (ligne.pclTable)
      ligne.pclTable->LitTexte(flux, ligne.sLibelle);
    else
      flux.LitChaine(ligne.sLibelle);
    const uint32_t nDebutLigne = flux.nPosition();
    const uint32_t nTailleLigne = ox::nLitMot(flux);
    // A size of 0 gives no end to go to, so reading goes on right after it.
    if (nTailleLigne != 0) flux.FinBloc(nDebutLigne, nTailleLigne);
  }
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
}

// ---- Custom calculations

int64_t CTotauxTable::nTrouveLigneCalcul(const wchar_t* pszNom, int32_t nColonne, CXError* pclErreur) {
  // Answers the first custom line that is inactive, or that has this name and no calculation yet
  // for this column. Columns thus share a line by name: a second column using the same name joins
  // it, but the same column asking twice gets an error. The search stops at the first inactive
  // line, without looking for the name further on.
  ox::TotalledColumn* pclColonne = m_pclTable ? m_pclTable->pclGetColonne(nColonne) : nullptr;
  for (int32_t k = ox::kTotalFirstCustom; k <= ox::kTotalLastCustom; ++k) {
    const CLigneTotal& ligne = m_lignes[k];
    if (!ligne.bActive) return ox::nLigneTotal(k);
    if (!ligne.sLibelle.bEgal(pszNom ? pszNom : L"")) continue;
    if (pclColonne && !pclColonne->pclGetCalcul(ox::nLigneTotal(k))) return ox::nLigneTotal(k);
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorCalculationNameUsed, pszNom ? pszNom : L"",
                         pclColonne ? pclColonne->pszGetNom() : L"");
    return -1;
  }
  // Reached only when every custom line is active under another name.
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoFreeCalculation);
  return -1;
}

int64_t CTotauxTable::nAjouteCalcul(const wchar_t* pszNom, int32_t nColonne, ox::CustomTotal* pclCalcul,
                                    CXError* pclErreur) {
  // On -1 the calculation has not been handed to the column, and no label has changed.
  const int64_t nLigne = nTrouveLigneCalcul(pszNom, nColonne, pclErreur);
  if (nLigne == -1) return -1;
  ox::TotalledColumn* pclColonne = m_pclTable->pclGetColonne(nColonne);
  if (pclColonne) pclColonne->SetCalcul(nLigne, pclCalcul);
  // Turns the row number back into an index of the lines. The label is what lets a later call with
  // the same name find this line, once `bActualiseActifs` has made it active.
  m_lignes[nLigne - ox::kFirstTotalRow].sLibelle.Affecte(pszNom);
  return nLigne;
}
