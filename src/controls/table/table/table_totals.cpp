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

// A column of texts takes part only in the count and in the application's kinds, unless it is a numeric edit.
bool bColonneCalculable(CColonne& colonne, int32_t nGenre) {
  if (colonne.nGetTypeCellule() == ox::kColumnTypeNoTotals) return false;
  if (nGenre == ox::kTotalCount || nGenre >= ox::kTotalFirstCustom) return true;
  return !colonne.bEstTexte() || colonne.bEstNumerique();
}

// A check box counts when it is checked (in any of its forms), a combo box when an element is chosen.
bool bCompteeDansColonne(CColonne& colonne, const CValeur& valeur) {
  bool bON = false;
  bool b10 = false;
  if (colonne.nGetTypeCellule() == ox::kColumnKindCheckBox)
    return CChampTable::nValeurCaseACocher(valeur, bON, b10) != 0;
  if (colonne.nGetTypeCellule() == ox::kColumnKindCombo) return nValeurEntier(valeur) > 0;
  return true;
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

void CChampTable::RecalculeTotaux() {
  if (!m_bTotauxActifs) return;
  if (m_bPropriete130) {
    // Totals held back: a change only empties them, and they are computed again once they are automatic.
    VideTotaux();
    m_bTotauxPerimes = 1;
    if (hGetHwnd()) Invalide(nullptr, 0);
    return;
  }
  m_bTotauxPerimes = 0;
  const int64_t n = nGetNbLignes();
  for (int32_t k = 0; k < ox::kTotalFirstCustom; ++k) {
    ox::LigneSpecialeTable& ligne = m_tabLignesSpeciales[k];
    for (int32_t c = 0; c < m_nNbColonnes && ligne.pclCellules && c < ligne.nNbCellules; ++c) {
      CColonne* pclColonne = pclGetColonne(c);
      if (!pclColonne || !pclColonne->bOptionLigneSpeciale(k)) continue;
      // A kind that does not apply to the column leaves its cell empty.
      if (!bColonneCalculable(*pclColonne, k)) continue;
      CValeur total;
      CValeur compte;
      if (k == ox::kTotalSum || k == ox::kTotalAverage) total.SetEntier(0);
      if (k == ox::kTotalCount || k == ox::kTotalAverage) compte.SetEntier(0);
      {
        for (int64_t r = 0; r < n; ++r) {
          const CValeur* pclValeur = pclGetValeurCellule(c, r, 0);
          if (!pclValeur || !bValeurCumulable(*pclValeur)) continue;
          CValeur valeur;
          valeur.Affecte(*pclValeur);
          // A text of a numeric column counts as its number.
          if (valeur.bEstChaine() && k != ox::kTotalCount) {
            CValeur porteur;
            valeur.SetType12(_wtof(pszValeurEnChaine(*pclValeur, porteur)));
          }
          switch (k) {
            case ox::kTotalSum:
              CumuleSomme(valeur, total);
              break;
            case ox::kTotalCount:
              if (bCompteeDansColonne(*pclColonne, valeur)) CumuleCompte(nullptr, valeur, compte);
              break;
            case ox::kTotalAverage:
              CumuleMoyenne(valeur, total, compte);
              break;
            case ox::kTotalMinimum:
              CumuleMinimum(valeur, total);
              break;
            default:
              CumuleMaximum(valeur, total);
              break;
          }
        }
      }
      if (k == ox::kTotalAverage) TermineMoyenne(total, compte);
      ligne.pclCellules[c].valeur.Affecte(k == ox::kTotalCount ? compte : total);
    }
  }
  if (!bRecalculeTotauxPersonnalises(n)) return;  // the application's code closed the table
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
    if (m_tabLibellesSpeciaux[k].bVide()) m_tabLibellesSpeciaux[k].AffecteChaine(sGetLibelleTotal(k));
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
  int64_t nLigne = -1;
  for (int32_t k = ox::kTotalFirstCustom; k <= ox::kTotalLastCustom && nLigne < 0; ++k) {
    const int64_t r = ox::nGetIdLigneSpeciale(k);
    if (!m_tabLignesSpeciales[k].bActive || !m_bTotauxActifs) {
      nLigne = r;
    } else if (m_tabLibellesSpeciaux[k].bEgal(pszLibelle)) {
      if (pclColonne->pclGetGestionnaireLigne(r)) {
        if (pclErreur)
          CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorCalculationNameUsed, pszLibelle,
                             pclColonne->pszGetNom());
        return -1;
      }
      nLigne = r;
    }
  }
  if (nLigne < 0) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoFreeCalculation);
    return -1;
  }
  const int32_t nGenre = nGetLigneSpeciale(nLigne);
  auto* pclCalcul = new CTotalParProcedures(pclColonne, pszProcedureDebut, pszProcedureLigne, pszProcedureFin);
  RemplaceCalculColonne(*pclColonne, nLigne, pclCalcul);
  pclCalcul->nLibereReference();  // the column holds it
  m_tabLibellesSpeciaux[nGenre].Affecte(pszLibelle);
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
