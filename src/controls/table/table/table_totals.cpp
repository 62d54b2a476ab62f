// The totals under a table's rows: switching a kind of total on or off for a column, the saved choice and its
// restoring, the totals that the application calculates itself, the cells that the program writes, and the
// recomputation of the sum, count, average, minimum and maximum over the rows.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data/column_totals.h"
#include "controls/base/keep_alive.h"
#include "controls/base/type_labels.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
constexpr wchar_t kReglageTotauxXev[] = L"TotauxXev";
constexpr wchar_t kFormatReglageTotal[] = L"Totaux_%d_%d";
// The default captions of the five kinds that the table computes, as texts of the library.
constexpr uint32_t kTextesLibelles[ox::kTotalFirstCustom] = {4589, 4590, 4591, 9037, 9038};

// The table's drawing held back while its totals change, and given back with a redraw.
class SuspensionDessin {
 public:
  explicit SuspensionDessin(CChampTable& table) : m_table(table), m_bAvant(table.bEstSuspendu()) {
    table.SetSuspendu(true);
  }
  SuspensionDessin(const SuspensionDessin&) = delete;
  SuspensionDessin& operator=(const SuspensionDessin&) = delete;
  ~SuspensionDessin() {
    m_table.SetSuspendu(m_bAvant);
    if (m_bAvant || !m_table.hGetHwnd()) return;
    // The totals area may have come, gone or changed its height: the rows that fit change with it.
    m_table.RecalculeAffichage(0, nullptr);
    m_table.MetAJourAscenseurs();
    if (m_table.bEstVisible()) m_table.Invalide(nullptr, 0);
  }

 private:
  CChampTable& m_table;
  bool m_bAvant;
};

CChaine sNomReglageTotal(int32_t nColonne, int32_t nGenre) {
  wchar_t sz[48];
  swprintf(sz, 48, kFormatReglageTotal, nColonne, nGenre);
  CChaine sNom;
  sNom.Affecte(sz);
  return sNom;
}

// The integer at the start of a saved text: its leading decimal digits, 0 for none.
int32_t nEntierEnTete(const CChaine& sTexte) {
  int32_t n = 0;
  for (const wchar_t* p = sTexte.pszOuVide(); *p >= L'0' && *p <= L'9'; ++p) n = n * 10 + (*p - L'0');
  return n;
}

// The column's calculation for a special row replaced: the column holds the new one and lets the old one go.
void RemplaceCalculColonne(CColonne& colonne, int64_t nLigne, CTotalParProcedures* pclCalcul) {
  CTotalParProcedures* pclAncien = colonne.pclGetGestionnaireLigne(nLigne);
  if (pclAncien == pclCalcul) return;
  colonne.SetGestionnaireLigne(nLigne, pclCalcul);
  if (pclAncien) pclAncien->nLibereReference();  // the column's reference
}

}  // namespace

CChaine CChampTable::sGetLibelleTotal(int32_t nGenre) {
  CChaine sLibelle;
  if (nGenre >= 0 && nGenre < ox::kTotalFirstCustom) bChargeTexteModule(kTextesLibelles[nGenre], sLibelle);
  return sLibelle;
}

void CChampTable::VideTotaux() {
  for (ox::LigneSpecialeTable& ligne : m_tabLignesSpeciales)
    for (int32_t c = 0; ligne.pclCellules && c < ligne.nNbCellules; ++c) ligne.pclCellules[c].valeur.Vide();
}

bool CChampTable::bActualiseTotauxActifs() {
  bool bUn = false;
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k) {
    bool bActive = false;
    for (CColonne* pclColonne : m_tabColonnes) bActive = bActive || pclColonne->bMontreLigneSpeciale(k);
    m_tabLignesSpeciales[k].bActive = bActive ? 1 : 0;
    bUn = bUn || bActive;
  }
  return bUn;
}

void CChampTable::PrepareTotaux() {
  // The totals object keeps one total per column and kind: a change of columns gives it new ones.
  if (!m_totaux.bInitialise() || m_totaux.nGetNbColonnes() != m_nNbColonnes) m_totaux.Initialise(&m_lienTotaux);
}

void CChampTable::RecalculeTotaux() {
  if (!m_bTotauxActifs) return;
  PrepareTotaux();
  // The application's calculations run its code, which may close the table meanwhile.
  const ox::KeepAlive alive(*this);
  m_lienTotaux.SetVie(&alive);
  m_totaux.RecalculeColonne(-1);
  m_lienTotaux.SetVie(nullptr);
  if (alive.ObjectGone()) return;
  // Held back, or not computed while the rows come: the totals are computed again at the next paint.
  m_bTotauxPerimes = !m_totaux.bAutomatique() || m_lienTotaux.bEnRemplissage() ? 1 : 0;
  ReporteTotaux();
}

void CChampTable::SetTotauxAutomatiques(bool bAutomatiques) {
  PrepareTotaux();
  const ox::KeepAlive alive(*this);
  m_lienTotaux.SetVie(&alive);
  m_totaux.SetAutomatique(bAutomatiques);
  m_lienTotaux.SetVie(nullptr);
  if (!bAutomatiques || !m_bTotauxActifs || alive.ObjectGone()) return;
  m_bTotauxPerimes = m_lienTotaux.bEnRemplissage() ? 1 : 0;
  ReporteTotaux();
}

void CChampTable::ReporteTotaux() {
  // The special rows show what the totals object keeps: the kinds that the table computes or the application
  // calculates, on the columns that carry them; a total that the program writes stays as written.
  for (int32_t k = 0; k < ox::kTotalKinds; ++k) {
    ox::LigneSpecialeTable& ligne = m_tabLignesSpeciales[k];
    for (int32_t c = 0; c < m_nNbColonnes && ligne.pclCellules && c < ligne.nNbCellules; ++c) {
      if (!bColonneDeGenre(m_lienTotaux.pclGetColonne(c), k)) continue;
      if (const CValeur* pclTotal = m_totaux.pclGetTotal(k, c)) ligne.pclCellules[c].valeur.Affecte(*pclTotal);
    }
  }
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampTable::ActiveTotal(int32_t nColonne, int32_t nGenre, bool bOn) {
  if (nColonne < 0 || !bIndiceColonneValide(nColonne) || nGenre < 0 || nGenre >= ox::kTableSpecialRowCount) return;
  const ox::KeepAlive alive(*this);
  SuspensionDessin suspension(*this);
  VideTotaux();
  pclGetColonne(nColonne)->SetOptionLigneSpeciale(nGenre, bOn, false);
  // TODO(windows): the window's record of the end user's changes takes the table's 2009 and the column's 2010 + kind,
  // once windows keep that record.
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), sNomReglageTotal(nColonne, nGenre).pszOuVide(), bOn ? 1 : 0);
  SauveParametreEntier(sCle.pszOuVide(), kReglageTotauxXev, 1);
  if (!m_bTotauxActifs) SetTotauxActifs(true);
  if (!bActualiseTotauxActifs()) {
    SetTotauxActifs(false);
    return;
  }
  m_bTotauxAffiches = 1;
  for (int32_t k = 0; k < ox::kTotalFirstCustom; ++k)
    if (m_totaux.sLibelle(k).bVide()) m_totaux.sLibelle(k).AffecteChaine(sGetLibelleTotal(k));
  m_bTotauxPerimes = 1;
  RecalculeTotaux();
}

int32_t CChampTable::nLitTotalMemorise(int32_t nColonne, int32_t nGenre) {
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (!nChargeParametreTexte(sCle.pszOuVide(), sNomReglageTotal(nColonne, nGenre).pszOuVide(), sTexte)) return 0;
  return nEntierEnTete(sTexte);
}

bool CChampTable::bLitTotauxMemorises() {
  if (!hGetHwnd() || bFenetreAvecOrigine()) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  return nChargeParametreTexte(sCle.pszOuVide(), kReglageTotauxXev, sTexte) && nEntierEnTete(sTexte) != 0;
}

void CChampTable::InitialiseTotauxDecrits() {
  if (!m_bTotauxActifs) return;
  // The columns were read before the totals' switch: their rows are made now.
  if (!m_bLignesSpecialesAttachees) AttacheLignesSpeciales();
  if (!bActualiseTotauxActifs()) return;
  m_bTotauxPerimes = 1;
  RecalculeTotaux();
}

void CChampTable::RestaureTotauxMemorises() {
  if (!bLitTotauxMemorises()) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
      if (nLitTotalMemorise(c, k) != 0) ActiveTotal(c, k, true);
}

int32_t CChampTable::nAjouteTotalPersonnalise(int32_t nColonne, const wchar_t* pszCaption,
                                              const wchar_t* pszProcedureDebut, const wchar_t* pszProcedureLigne,
                                              const wchar_t* pszProcedureFin, CXError* pclErreur) {
  if (!bIndiceColonneValide(nColonne)) return -1;
  // The totals run the application's procedures, whose code may close the table.
  const ox::KeepAlive alive(*this);
  SuspensionDessin suspension(*this);
  CColonne* pclColonne = pclGetColonne(nColonne);
  const wchar_t* pszLibelle = pszCaption ? pszCaption : L"";
  // The first free row, or the row of the same caption while the column has no calculation there.
  PrepareTotaux();
  m_totaux.bActualiseActifs();
  const int64_t nLigne = m_totaux.nTrouveLigneCalcul(pszLibelle, nColonne, pclErreur);
  if (nLigne < 0) return -1;
  const int32_t nGenre = nGetLigneSpeciale(nLigne);
  auto* pclCalcul = new CTotalParProcedures(pclColonne, pszProcedureDebut, pszProcedureLigne, pszProcedureFin);
  RemplaceCalculColonne(*pclColonne, nLigne, pclCalcul);
  pclCalcul->nLibereReference();  // the column holds it
  m_totaux.sLibelle(nGenre).Affecte(pszLibelle);
  pclColonne->SetOptionLigneSpeciale(nGenre, true, false);
  if (!m_bTotauxActifs) SetTotauxActifs(true);
  bActualiseTotauxActifs();
  m_bTotauxPerimes = 1;
  RecalculeTotaux();
  return static_cast<int32_t>(nLigne);
}

void CChampTable::SupprimeTotauxPersonnalises() {
  SuspensionDessin suspension(*this);
  for (CColonne* pclColonne : m_tabColonnes)
    for (int32_t k = ox::kTotalFirstCustom; k <= ox::kTotalLastCustom; ++k) {
      RemplaceCalculColonne(*pclColonne, ox::nGetIdLigneSpeciale(k), nullptr);
      pclColonne->SetOptionLigneSpeciale(k, false, false);
    }
  if (m_bTotauxActifs && !bActualiseTotauxActifs()) SetTotauxActifs(false);
}

void CChampTable::ActiveLigneSpecialeColonne(int32_t nColonne, int64_t nLigne) {
  const int32_t nGenre = nGetLigneSpeciale(nLigne);
  if (nGenre < 0 || nColonne < 0 || !bIndiceColonneValide(nColonne)) return;
  CColonne* pclColonne = pclGetColonne(nColonne);
  if (m_bTotauxActifs && pclColonne->bMontreLigneSpeciale(nGenre)) return;
  if (hGetHwnd() && bFenetreAvecOrigine()) return;
  if (!m_bTotauxActifs) SetTotauxActifs(true);
  pclColonne->SetOptionLigneSpeciale(nGenre, true, true);
  bActualiseTotauxActifs();
  m_bTotauxPerimes = 1;
  RecalculeTotaux();
}

bool CChampTable::bAUnTotalCalcule() {
  if (!m_bTotauxActifs || m_bTransposee) return false;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    CColonne* pclColonne = pclGetColonne(nGetColonneAffichee(p));
    if (!pclColonne || !pclColonne->bEstAffichee()) continue;
    for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
      if (pclColonne->bOptionLigneSpeciale(k)) return true;
  }
  return false;
}
