// What a combo remembers between two runs under its settings key: the texts typed into it (the first rows of its
// drop-down, most recent first), the rows chosen last (the drop-down's recent band), and its part of the automatic
// context menu that switches them on and off, clears them and sorts the rows.
#include <algorithm>

#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"

namespace {
// The row search by value.
constexpr uint32_t kRechercheValeur = 6;
// The sort of the combo's rows: ascending, redrawn, with no sort option.
constexpr uint32_t kTriCombo = 7;
constexpr int32_t kSansOptionTri = -1;
// Texts and images of the combo's automatic menu.
constexpr int32_t kTexteMemoriserValeur = 0x121D;
constexpr int32_t kTexteHistoriqueSaisie = 0x1220;
constexpr int32_t kTexteBase1 = 0x123E;
constexpr int32_t kTexteVideSaisie = 0x1186;
constexpr int32_t kTexteVideSelection = 0x118D;
constexpr int32_t kTexteTri = 0x197E;
constexpr int32_t kTexteBase2 = 0x2201;
constexpr int32_t kImageVide = 0x1ABD;

const ox::OptionMenuAuto kOptionsCombo[] = {
    {ox::kComboCommandRememberValue, kTexteMemoriserValeur, 0},
    {ox::kComboCommandInputHistory, kTexteHistoriqueSaisie, 0},
    {ox::kComboCommandBase1, kTexteBase1, 0},
    {ox::kComboCommandClearInputHistory, kTexteVideSaisie, kImageVide},
    {ox::kComboCommandClearSelectionHistory, kTexteVideSelection, kImageVide},
    {ox::kComboCommandSort, kTexteTri, 0},
    {ox::kComboCommandBase2, kTexteBase2, 0},
    {0, 0, 0},
};
}  // namespace

// ---- Text lists: elements separated by "\n"

int32_t CChampCombo::nIndiceDansListe(const CChaine& sListe, const wchar_t* pszTexte) {
  const wchar_t* pszCherche = pszTexte ? pszTexte : L"";
  CChaine sElement;
  for (int32_t i = 0; sListe.bExtraitElementCar(i, ox::kComboHistorySeparator, sElement); ++i)
    if (wcscmp(sElement.pszOuVide(), pszCherche) == 0) return i;
  return -1;
}

void CChampCombo::SupprimeDeListe(CChaine& sListe, int32_t nIndice) {
  CChaine sResultat;
  CChaine sElement;
  bool bPremier = true;
  for (int32_t i = 0; sListe.bExtraitElementCar(i, ox::kComboHistorySeparator, sElement); ++i) {
    if (i == nIndice) continue;
    if (!bPremier) sResultat.AjouteCaractere(ox::kComboHistorySeparator);
    sResultat.Ajoute(sElement.pszOuVide());
    bPremier = false;
  }
  sListe = sResultat;
}

void CChampCombo::AjouteEnTeteDeListe(CChaine& sListe, const wchar_t* pszTexte) {
  if (nIndiceDansListe(sListe, pszTexte) != -1) return;
  if (sListe.bVide()) {
    sListe.Affecte(pszTexte ? pszTexte : L"");
    return;
  }
  CChaine sResultat(pszTexte ? pszTexte : L"");
  sResultat.AjouteCaractere(ox::kComboHistorySeparator);
  sResultat.Ajoute(sListe.pszOuVide());
  sListe = sResultat;
}

// ---- When each history applies

bool CChampCombo::bHistoriqueSaisieActive() {
  if (!m_bSaisissable || bAPopup() || nGetType() == ox::kComboVariantType || !m_pclListe) return false;
  return m_pclListe->nGetModeContenu() != ox::kListRowsBound;
}

bool CChampCombo::bHistoriqueSelectionActive() {
  if (bAPopup() || !m_pclListe || !m_pclListe->bHistoriqueSelectionPossible()) return false;
  return m_historiques.bMemoriserHistoriqueSelection != 0;
}

// ---- Saving and restoring with the window

void CChampCombo::SauveValeursMemorisees() {
  SauveValeur();
  if (bHistoriqueSaisieActive()) SauveHistoriqueSaisie();
  if (bHistoriqueSelectionActive()) SauveHistoriqueSelection();
}

void CChampCombo::RestaureValeursMemorisees() {
  if (bHistoriqueSaisieActive() && m_historiques.bMemoriserHistoriqueSaisie && m_bSaisissable)
    LitHistoriqueSaisie(m_historiques.sHistoriqueSaisie, m_historiques.bHistoriqueSaisieModifie);
  if (bHistoriqueSelectionActive()) LitHistoriqueSelection();
}

void CChampCombo::SauveDisposition(int32_t nExclusions) {
  SauveTailleListe(uint32_t(nExclusions));
  SauveValeursMemorisees();
}

void CChampCombo::RestaureEtatMemorise() {
  RestaureTailleListe();
  RestaureValeursMemorisees();
}

void CChampCombo::SauveMemoriserHistoriqueSaisie() {
  if (!pclGetChampFenetreMere()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), ox::kComboInputHistorySwitch, m_historiques.bMemoriserHistoriqueSaisie);
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclFenetre->MemoriseValeurListe(this);
}

void CChampCombo::LitMemoriserValeur() {
  CChampWin32::LitMemoriserValeur();
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (nChargeParametreTexte(sCle.pszOuVide(), ox::kComboInputHistorySwitch, sTexte))
    m_historiques.bMemoriserHistoriqueSaisie = wcstol(sTexte.pszOuVide(), nullptr, 10) != 0 ? 1 : 0;
}

// ---- The input history

void CChampCombo::LitHistoriqueSaisie(CChaine& sTexte, int32_t& bModifie) {
  if (!m_pclListe || !bIdentificationValide()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sLu;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kComboInputHistorySetting, sLu) || sLu.bVide()) return;
  sTexte = sLu;
  bModifie = 0;
  CChaine sElement;
  for (int32_t i = 0; sLu.bExtraitElementCar(i, ox::kComboHistorySeparator, sElement); ++i)
    m_pclListe->nInsereTexte(sElement.pszOuVide(), i);
}

void CChampCombo::SauveHistoriqueSaisie() {
  if (!m_historiques.bMemoriserHistoriqueSaisie || !m_bSaisissable || !m_historiques.bHistoriqueSaisieModifie) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentification();
  SauveParametreTexte(sCle.pszOuVide(), ox::kComboInputHistorySetting, m_historiques.sHistoriqueSaisie.pszOuVide());
}

bool CChampCombo::bAjouteHistoriqueSaisie(CChaine& sHistorique) {
  if (!m_pclListe || !m_pclListe->pclGetChampListe()) return false;
  CValeur valeur;
  GetValeur(valeur);
  CValeur porteur;
  const CChaine sTexte(pszValeurEnChaine(valeur, porteur, nGetPageCode()));
  if (sTexte.bVide()) return false;
  m_pclListe->ReporteSelectionDansCombo();
  const int64_t r = m_pclListe->nChercheLigne(CValeur(sTexte.pszOuVide()), kRechercheValeur, 0);
  if (r < 0) {
    InsereLigne(sTexte.pszOuVide(), 0);
    AjouteEnTeteDeListe(sHistorique, sTexte.pszOuVide());
    return true;
  }
  const int32_t nIndice = nIndiceDansListe(sHistorique, sTexte.pszOuVide());
  if (nIndice < 0) return false;
  SupprimeDeListe(sHistorique, nIndice);
  AjouteEnTeteDeListe(sHistorique, sTexte.pszOuVide());
  m_pclListe->SupprimeLigne(r, 0);
  m_pclListe->nInsereTexte(sTexte.pszOuVide(), 0);
  m_pclListe->SelectionneLigne(0);
  m_ligne.nLigneCourante = 0;
  return false;
}

void CChampCombo::VideHistoriqueSaisie() {
  if (!bHistoriqueSaisieActive()) return;
  CChaine sElement;
  const CChaine sHistorique = m_historiques.sHistoriqueSaisie;
  for (int32_t i = 0; sHistorique.bExtraitElementCar(i, ox::kComboHistorySeparator, sElement); ++i) {
    const int64_t r = nChercheValeur(CValeur(sElement.pszOuVide()), kRechercheValeur, 0);
    if (r >= 0) SupprimeLigne(int32_t(r));
  }
  m_historiques.sHistoriqueSaisie.Vide();
  m_historiques.bHistoriqueSaisieModifie = 1;
  SauveHistoriqueSaisie();
  SauveHistoriqueSelection();
}

// ---- The selection history

void CChampCombo::AjouteHistoriqueSelection() {
  if (!bHistoriqueSelectionActive()) return;
  const int64_t nLigne = m_ligne.nLigneCourante;
  if (nLigne == -1 || m_pclListe->bEstDansHistoriqueSelection(nLigne)) return;
  if (m_pclListe->bLigneSupplementaireAffichee() && nLigne == 0) return;
  const CBandeHistoriqueListe* pclBande = m_pclListe->m_pclHistoriqueSelection;
  const int32_t n = std::min(pclBande ? pclBande->nGetNbEntrees() : 0, ox::kComboSelectionHistoryMost);
  // The band keeps at most 8 rows, and at most a page less 2.
  const int32_t nPlafond =
      std::min(ox::kComboSelectionHistoryMost, m_pclListe->m_nNbLignesPage - ox::kComboSelectionHistoryPageMargin);
  if (n > 0 && n >= nPlafond) m_pclListe->SupprimeHistoriqueSelection(n - 1);
  if (nPlafond <= 0) return;
  m_pclListe->AjouteHistoriqueSelection(nLigne, 0);
  m_historiques.bHistoriqueSelectionModifie = 1;
}

void CChampCombo::SauveHistoriqueSelection() {
  if (!bHistoriqueSelectionActive() || !m_historiques.bHistoriqueSelectionModifie) return;
  CChaine sTexte;
  if (const CBandeHistoriqueListe* pclBande = m_pclListe->m_pclHistoriqueSelection) {
    for (int32_t i = 0; i < pclBande->nGetNbEntrees(); ++i) {
      CChaine sLigne;
      GetTexteAfficheLigne(pclBande->nGetEntree(i), sLigne);
      if (sLigne.bVide()) continue;
      if (!sTexte.bVide()) sTexte.AjouteCaractere(ox::kComboHistorySeparator);
      sTexte.Ajoute(sLigne.pszOuVide());
    }
  }
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentification();
  SauveParametreTexte(sCle.pszOuVide(), ox::kComboSelectionHistorySetting, sTexte.pszOuVide());
}

void CChampCombo::LitHistoriqueSelection() {
  if (!bHistoriqueSelectionActive() || !bIdentificationValide()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sLu;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kComboSelectionHistorySetting, sLu)) return;
  CChaine sElement;
  for (int32_t i = 0; sLu.bExtraitElementCar(i, ox::kComboHistorySeparator, sElement); ++i) {
    const int64_t r = nChercheTexte(sElement.pszOuVide());
    if (r >= 0)
      m_pclListe->AjouteHistoriqueSelection(r, i);
    else
      m_historiques.bHistoriqueSelectionModifie = 1;
  }
}

// ---- The automatic menu

const ox::OptionMenuAuto* CChampCombo::GetOptionsMenuAuto() { return kOptionsCombo; }

bool CChampCombo::bTriComboPossible() {
  return m_pclListe && m_nTypeListe == 0 && m_pclListe->nGetType() == ox::kListType && !bAPopup() &&
         m_pclListe->bTriPossible();
}

bool CChampCombo::bAOptionsMenuAuto() {
  if (pclGetTableParente()) return false;
  return bMemoriserValeurDisponible() || bTriComboPossible() || bHistoriqueSelectionActive();
}

void CChampCombo::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!pclMenu) return;
  const bool e = bEstActif() && bSaisieAutorisee();
  if (bMemoriserValeurDisponible())
    AjouteOptionMenu(pclMenu, kTexteMemoriserValeur, ox::kComboCommandRememberValue, e, 0, nGetModeMemorisation() != 0);
  if (m_bSaisissable && !pclGetTableParente() && bEstAutorise(int32_t(ox::kComboCommandInputHistory)))
    AjouteOptionMenu(pclMenu, kTexteHistoriqueSaisie, ox::kComboCommandInputHistory, true, 0,
                     m_historiques.bMemoriserHistoriqueSaisie != 0);
  if (bTriComboPossible() && bEstAutorise(int32_t(ox::kComboCommandSort)))
    AjouteOptionMenu(pclMenu, kTexteTri, ox::kComboCommandSort, nGetNbLignes() >= 2 && !m_pclListe->bLignesTriees(), 0,
                     false);
  if (bHistoriqueSaisieActive())
    AjouteOptionMenu(pclMenu, kTexteVideSaisie, ox::kComboCommandClearInputHistory,
                     !m_historiques.sHistoriqueSaisie.bVide(), kImageVide, false);
  if (bHistoriqueSelectionActive())
    AjouteOptionMenu(pclMenu, kTexteVideSelection, ox::kComboCommandClearSelectionHistory,
                     m_pclListe->bAHistoriqueSelection(), kImageVide, false);
}

bool CChampCombo::bExecuteCommandeMenuAuto(UINT nCommande) {
  switch (nCommande & 0xFFFF) {
    case ox::kComboCommandClearSelectionHistory:
      if (m_pclListe) m_pclListe->LibereHistoriqueSelection();
      m_historiques.bHistoriqueSelectionModifie = 1;
      return true;
    case ox::kComboCommandRememberValue:
      BasculeMemoriserValeur();
      return true;
    case ox::kComboCommandInputHistory:
      m_historiques.bMemoriserHistoriqueSaisie = m_historiques.bMemoriserHistoriqueSaisie ? 0 : 1;
      SauveMemoriserHistoriqueSaisie();
      return true;
    case ox::kComboCommandSort:
      if (bTriComboPossible()) TrieLignes();
      return true;
    default:
      return false;
  }
}

void CChampCombo::TrieLignes() {
  if (!m_pclListe) return;
  CValeur valeur;
  GetValeur(valeur);
  m_pclListe->Trie(kTriCombo, kSansOptionTri);
  if (m_bSaisissable) {
    SynchroniseLigneSurTexte();
  } else if (!bValeurDeLigneActive() && valeur.bEstNumerique()) {
    MajLigneCourante();
  } else {
    SelectionneValeur(valeur);
  }
}
