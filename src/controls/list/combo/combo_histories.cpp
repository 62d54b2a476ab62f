// What a combo remembers between two runs under its settings key: the texts typed into it (the first rows of its
// drop-down, most recent first), the rows chosen last (the drop-down's recent band), and its part of the automatic
// context menu that switches them on and off, clears them and sorts the rows.
#include <algorithm>

#include "bridge/values/value_readers.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"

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
constexpr int32_t kTexteSousMenu = 0x121E;
// The edit part's commands that the combo's menu drops.
constexpr uint32_t kCommandeOrthographe = 0x7CB3;
constexpr uint32_t kCommandeBarreMiseEnForme = 0x7CE5;
constexpr uint32_t kCommandeCalendrier = 0x7CFC;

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
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return;
  pclFenetre->bEcritOptionChamp(this, ox::kComboInputHistoryOption,
                                CValeur(int32_t{m_historiques.bMemoriserHistoriqueSaisie}));
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), ox::kComboInputHistorySwitch, m_historiques.bMemoriserHistoriqueSaisie);
  pclFenetre->MemoriseValeurListe(this);
}

void CChampCombo::LitMemoriserValeur() {
  CChampWin32::LitMemoriserValeur();
  // The window's option store, when it holds the switch for the combo, has the last word.
  if (CChamp* pclFenetre = pclGetChampFenetreMere()) {
    bool bTrouve = false;
    CValeur option;
    if (pclFenetre->bLitOptionChamp(this, ox::kComboInputHistoryOption, bTrouve, option) && bTrouve &&
        option.bEstNumerique()) {
      m_historiques.bMemoriserHistoriqueSaisie = nValeurEntier(option) != 0 ? 1 : 0;
      return;
    }
  }
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (nChargeParametreTexte(sCle.pszOuVide(), ox::kComboInputHistorySwitch, sTexte))
    m_historiques.bMemoriserHistoriqueSaisie = wcstol(sTexte.pszOuVide(), nullptr, 10) != 0 ? 1 : 0;
}

// ---- The remembered value, with the text that showed it

bool CChampCombo::bPeutMemoriserValeur() {
  return nGetModeMemorisation() != ox::kRememberNever && pclGetChampFenetreMere() && nGetContexteSauvegarde();
}

void CChampCombo::SauveValeur() {
  if (!bPeutMemoriserValeur()) return;
  // The key, the identification and "Val".
  CChampWin32::SauveValeur();
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CValeur affichee;
  GetValeurAffichee(affichee);
  CValeur porteur;
  const wchar_t* pszAffichee = pszValeurEnChaine(affichee, porteur, nGetPageCode());
  SauveParametreTexte(sCle.pszOuVide(), ox::kComboShownValueSetting, pszAffichee ? pszAffichee : L"");
}

bool CChampCombo::bRestaureValeurAffichee() {
  if (!bPeutMemoriserValeur()) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  if (!bIdentificationValide()) return false;
  CChaine sValeur;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sValeur)) return false;
  CChaine sAffichee;
  nChargeParametreTexte(sCle.pszOuVide(), ox::kComboShownValueSetting, sAffichee);
  CValeur avant;
  GetValeur(avant);
  CValeur valeur;
  valeur.SetChaine(sValeur.pszOuVide());
  SetValeur(valeur);
  if (sAffichee.bVide()) return true;
  // A remembered value applies only while it still shows the same text: the rows may have changed since.
  CValeur affichee;
  GetValeurAffichee(affichee);
  CValeur porteur;
  const wchar_t* pszAffichee = pszValeurEnChaine(affichee, porteur, nGetPageCode());
  if (wcscmp(pszAffichee ? pszAffichee : L"", sAffichee.pszOuVide()) == 0) return true;
  SetValeur(avant);
  return false;
}

bool CChampCombo::bRestaureValeur() {
  if (!bRestaureValeurAffichee()) return false;
  // The value applied is announced as the user's change of its kind would be.
  const bool bSansLigne = m_ligne.nLigneCourante == -1;
  if (m_bSaisissable) {
    nEnvoieNotification(bSansLigne ? ox::kEventModified : ox::kEventListSelection);
  } else if (!bSansLigne) {
    nEnvoieNotification(ox::kEventListSelection);
  }
  return true;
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
  // The band keeps at most 8 rows, and at most a page less 2: the oldest rows make room for the new one (on a page
  // of 2 rows or fewer, the band holds the newest row alone).
  const int32_t nPlafond =
      std::min(ox::kComboSelectionHistoryMost, m_pclListe->m_nNbLignesPage - ox::kComboSelectionHistoryPageMargin);
  const auto nEntrees = [&] {
    const CBandeHistoriqueListe* pclBande = m_pclListe->m_pclHistoriqueSelection;
    return pclBande ? pclBande->nGetNbEntrees() : 0;
  };
  for (int32_t n = nEntrees(); n > 0 && n >= nPlafond; n = nEntrees()) m_pclListe->SupprimeHistoriqueSelection(n - 1);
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

bool CChampCombo::bAMenuAutomatique() {
  // An editable combo's field offers its edit part's options too.
  if (m_bSaisissable && m_pclSaisie && !pclGetTableParente() && m_pclSaisie->bAMenuAutomatique()) return true;
  return bAOptionsMenuAuto();
}

void CChampCombo::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!pclMenu) return;
  // A combo held by a change observer offers its options greyed: the observer decides about its changes.
  const bool e = bEstActif() && bSaisieAutorisee() && !bTenuParObservateur();
  // An editable combo's options stand in a sub-menu after its edit part's own.
  CMenu* t = pclMenu;
  if (m_bSaisissable && m_pclSaisie) {
    m_pclSaisie->AjouteOptionsAutomatiques(pclMenu);
    CChaine sTexte;
    ChargeTexteOption(kTexteSousMenu, ox::kComboCommandSubmenu, sTexte);
    if (COptionMenu* pclSousMenu =
            pclMenu->pclAjouteOption(sTexte.pszOuVide(), ox::kComboCommandSubmenu, true, ox::kPositionFin)) {
      if (pclSousMenu->pclGetMenu()) t = pclSousMenu->pclGetMenu();
    }
  }
  if (bMemoriserValeurDisponible())
    AjouteOptionMenu(t, kTexteMemoriserValeur, ox::kComboCommandRememberValue, e, 0, nGetModeMemorisation() != 0);
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (m_bSaisissable && !pclGetTableParente() && bEstAutorise(int32_t(ox::kComboCommandInputHistory)) && pclFenetre &&
      !pclFenetre->bMemorisationDesactivee())
    AjouteOptionMenu(t, kTexteHistoriqueSaisie, ox::kComboCommandInputHistory, true, 0,
                     m_historiques.bMemoriserHistoriqueSaisie != 0);
  if (bTriComboPossible() && bEstAutorise(int32_t(ox::kComboCommandSort)))
    AjouteOptionMenu(pclMenu, kTexteTri, ox::kComboCommandSort, nGetNbLignes() >= 2 && !m_pclListe->bLignesTriees(), 0,
                     false);
  // TODO(dialogs): the record journal of data-bound controls adds its option (0x7CCB) once the journal exists.
  if (bHistoriqueSaisieActive()) {
    t->AjouteSeparateur(ox::kPositionFin);
    AjouteOptionMenu(t, kTexteVideSaisie, ox::kComboCommandClearInputHistory, !m_historiques.sHistoriqueSaisie.bVide(),
                     kImageVide, false);
  }
  if (bHistoriqueSelectionActive())
    AjouteOptionMenu(t, kTexteVideSelection, ox::kComboCommandClearSelectionHistory,
                     m_pclListe->bAHistoriqueSelection(), kImageVide, false);
}

CMenu* CChampCombo::pclGetMenuContextuel(uint32_t nDrapeaux) {
  CMenu* pclMenu = CChampWin32::pclGetMenuContextuel(nDrapeaux);
  if (pclMenu && m_bSaisissable && m_pclSaisie) FusionneMenuSaisie(*pclMenu);
  return pclMenu;
}

void CChampCombo::FusionneMenuSaisie(CMenu& menu) {
  // The edit part's own menu (the window's menu that it names): the options whose commands the combo's menu
  // lacks follow the combo's, in the edit part's order.
  CMenu* pclSaisie = m_pclSaisie->pclChercheMenuFenetre(m_pclSaisie->sGetNomMenuContextuel().pszOuVide());
  if (pclSaisie) {
    for (int32_t i = 0; i < pclSaisie->nGetNbOptions(); ++i) {
      COptionMenu* pclOption = pclSaisie->pclGetOption(i);
      if (!pclOption || (pclOption->nGetIdOption() != 0 && menu.pclChercheId(pclOption->nGetIdOption()))) continue;
      if (COptionMenu* pclCopie = menu.pclAjouteOption(L"", 0, pclOption->bEstMenu(), ox::kPositionFin))
        pclOption->CopieVers(pclCopie, 1);
    }
  }
  // What the combo's field cannot do: spelling, the formatting bar, the calendar.
  for (int32_t i = menu.nGetNbOptions() - 1; i >= 0; --i) {
    const COptionMenu* pclOption = menu.pclGetOption(i);
    const uint32_t nCommande = pclOption ? pclOption->nGetIdOption() : 0;
    if (nCommande == kCommandeOrthographe || nCommande == kCommandeBarreMiseEnForme || nCommande == kCommandeCalendrier)
      menu.SupprimeOption(i);
  }
}

bool CChampCombo::bTraiteCommandeMenu(UINT nCommande) {
  if (bExecuteCommandeMenuAuto(nCommande)) return true;
  return CChampWin32::bTraiteCommandeMenu(nCommande);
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

void CChampCombo::TrieLignes() { TrieLignes(kTriCombo, kSansOptionTri); }

void CChampCombo::TrieLignes(uint32_t nTri, int32_t nOption) {
  if (!m_pclListe) return;
  CValeur valeur;
  GetValeur(valeur);
  m_pclListe->Trie(nTri, nOption);
  if (m_bSaisissable) {
    SynchroniseLigneSurTexte();
  } else if (!bValeurDeLigneActive() && valeur.bEstNumerique()) {
    MajLigneCourante();
  } else {
    SelectionneValeur(valeur);
  }
}
