// The edit's input history: the texts its user validated, most recent first, kept in its settings, offered again
// by its pop-up list, and the switch that keeps it.
#include <windows.h>

#include <stdlib.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/drop_down_history.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "windows/window/window.h"

namespace {

// The automatic feature of the history switch in the context menu.
constexpr int32_t kCommandeHistorique = 31939;
// The window's option that holds a control's history switch.
constexpr int32_t kOptionHistorique = 2002;
constexpr wchar_t kReglageHistorique[] = L"MemoriserHistoriqueSaisie";
// The size that the user gave the pop-up list: "width,height" in pixels.
constexpr wchar_t kReglageTaillePopup[] = L"TailleDD";
// The bit of the window's exclusions that keeps the list's size from being written.
constexpr uint32_t kTaillePopupNonSauvee = 0x1;

}  // namespace

bool CChampSaisie::bHistoriquePossible(bool bEditionRelachee) {
  if (m_bMultiligne || (m_eTypeSaisie != ox::kEditText && m_eTypeSaisie != ox::kEditNumeric) || m_bMotDePasse)
    return false;
  if (!bEstAutorise(kCommandeHistorique)) return false;
  if (!bEditionRelachee && (!bSaisieAutorisee() || bEstSansSaisie())) return false;
  // TODO(windows): nor in a window that reports its blocking state.
  if (bEstPartieCombo() || bEstEditeurDeTable() || bEstRTF() || bEstHTML()) return false;
  return !bCompletionCheminActive();
}

bool CChampSaisie::bMemoriseHistorique() { return m_bMemoriserHistorique && bHistoriquePossible(true); }

void CChampSaisie::GetClePersistance(CChaine& sCle) {
  // A column's editor keeps its settings under its table's key and its column's name.
  CChamp* pclProprietaire = nullptr;
  if (bEstEditeurDeColonne(&pclProprietaire)) {
    if (auto* pclTable = dynamic_cast<CChampTable*>(pclProprietaire)) {
      for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i) {
        CColonne* pclColonne = pclTable->pclGetColonne(i);
        if (pclColonne && pclColonne->pclGetChampCellule() == this) {
          sCle = pclTable->sGetCleColonne(*pclColonne);
          return;
        }
      }
    }
  }
  sGetCleSauvegarde(sCle);
}

// ---- The switch

void CChampSaisie::LitMemoriserValeur() {
  CChampWin32::LitMemoriserValeur();
  ChargeMemoriserHistorique();
}

void CChampSaisie::ChargeMemoriserHistorique() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  bool bTrouve = false;
  CValeur option;
  // A window that keeps its controls' options decides when it holds this one; otherwise the setting does.
  if (pclFenetre->bLitOptionChamp(this, kOptionHistorique, bTrouve, option) && bTrouve) {
    m_bMemoriserHistorique = nValeurEntier(option) != 0;
    return;
  }
  CChaine sCle;
  GetClePersistance(sCle);
  CChaine sTexte;
  if (nChargeParametreTexte(sCle.pszOuVide(), kReglageHistorique, sTexte))
    m_bMemoriserHistorique = _wtoi(sTexte.pszOuVide()) != 0;
  if (bMemoriseHistorique() && !m_pclPopup && hGetHwnd()) CreePopup();
}

void CChampSaisie::SauveMemoriserHistorique() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  CValeur option(static_cast<int32_t>(m_bMemoriserHistorique ? 1 : 0));
  if (pclFenetre->bEcritOptionChamp(this, kOptionHistorique, option)) return;
  CChaine sCle;
  GetClePersistance(sCle);
  SauveParametreEntier(sCle.pszOuVide(), kReglageHistorique, m_bMemoriserHistorique ? 1 : 0);
  pclFenetre->MemoriseValeurListe(this);
}

// ---- Entries

void CChampSaisie::AjouteHistoriqueSaisie() {
  if (!m_bMemoriserHistorique || !m_pclPopup) return;
  CValeur valeur;
  GetValeur(valeur);
  CValeur porteur;
  const bool bNouvelle = ox::bAjouteHistorique(pszValeurEnChaine(valeur, porteur), *m_pclPopup, m_pszHistorique);
  m_bHistoriqueModifie = m_bHistoriqueModifie || bNouvelle;
  if (bNouvelle) SauveHistoriqueSaisie();
}

void CChampSaisie::SauveHistoriqueSaisie() {
  if (!bMemoriseHistorique() || !m_bHistoriqueModifie) return;
  CChaine sCle;
  GetClePersistance(sCle);
  EcritIdentificationSous(sCle.pszOuVide());
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingInputHistory, m_pszHistorique ? m_pszHistorique : L"");
}

void CChampSaisie::ChargeHistoriqueSaisie() {
  if (!bMemoriseHistorique()) return;
  CChampListe* pclListe = pclGetPopup();
  if (!pclListe) return;
  CChaine sCle;
  GetClePersistance(sCle);
  ox::ChargeHistorique(*this, sCle.pszOuVide(), *pclListe, m_pszHistorique, m_bHistoriqueModifie);
}

void CChampSaisie::VideHistorique() {
  // The edit part of a combo box clears its combo box's history, whose texts are rows of the combo's list.
  CChamp* pclPartieDe = nullptr;
  if (bEstPartieCombo(&pclPartieDe)) {
    if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclPartieDe)) pclCombo->VideHistoriqueSaisie();
    return;
  }
  if (!bMemoriseHistorique()) return;
  if (m_pclPopup) m_pclPopup->SupprimeTout();
  delete[] m_pszHistorique;
  m_pszHistorique = nullptr;
  m_bHistoriqueModifie = true;
  SauveHistoriqueSaisie();
}

// ---- The list's size

void CChampSaisie::SauveDisposition(int32_t nExclusions) { SauveTaillePopup(static_cast<uint32_t>(nExclusions)); }

void CChampSaisie::SauveTaillePopup(uint32_t nDrapeaux) {
  if ((!bMemoriseHistorique() && !m_pclPopup) || !pclGetChampFenetreMere() || (nDrapeaux & kTaillePopupNonSauvee) ||
      !m_bPopupRedimensionne)
    return;
  CChaine sCle;
  GetClePersistance(sCle);
  EcritIdentificationSous(sCle.pszOuVide());
  CChaine sTaille(L"%d,%d", m_nLargeurDD, m_nHauteurDD);
  SauveParametreTexte(sCle.pszOuVide(), kReglageTaillePopup, sTaille.pszOuVide());
}

void CChampSaisie::ChargeTaillePopup() {
  if (!bMemoriseHistorique()) return;
  CChaine sCle;
  GetClePersistance(sCle);
  if (!bIdentificationValideSous(sCle.pszOuVide())) return;
  CChaine sTaille;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kReglageTaillePopup, sTaille)) return;
  const wchar_t* psz = sTaille.pszOuVide();
  const wchar_t* pszVirgule = wcschr(psz, L',');
  if (!pszVirgule) return;
  const int32_t nLargeur = _wtoi(psz);
  const int32_t nHauteur = _wtoi(pszVirgule + 1);
  if (nLargeur <= 0 || nHauteur <= 0) return;
  m_bTailleDD = 1;
  m_nLargeurDD = nLargeur;
  m_nHauteurDD = nHauteur;
}
