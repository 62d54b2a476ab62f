// The interface object of a combo box: each slot forwards to the combo, 32-bit rows sign-extended to its rows.
#include "controls/list/combo/combo_interface.h"

#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "draw/elements/edit_element.h"

namespace {
OXBOOL Booleen(int32_t b) { return b ? OXTRUE : OXFALSE; }
int32_t Drapeau(OXBOOL b) { return b ? 1 : 0; }

// The interface object of a control, with a reference, as the other modules take it; null without a control.
IInterfaceChampType* pclInterfaceDe(CChamp* pclChamp) {
  return pclChamp ? static_cast<IInterfaceChampType*>(pclChamp->pclGetInterface()) : nullptr;
}
}  // namespace

CInterfaceChampCombo::CInterfaceChampCombo(CChampCombo& combo) : CInterfaceChamp(combo) {}

CChampCombo& CInterfaceChampCombo::Combo() const { return static_cast<CChampCombo&>(Champ()); }

// ---- Rows

int32_t CInterfaceChampCombo::nAjouteLigne(const wchar_t* pszTexte) {
  return static_cast<int32_t>(Combo().AjouteLigneTexte(pszTexte));
}
int32_t CInterfaceChampCombo::nGetNbLignes() { return static_cast<int32_t>(Combo().nGetNbLignes()); }
void CInterfaceChampCombo::SelectionneLigne(int32_t nLigne) { Combo().SelectionneLigne(nLigne); }
int32_t CInterfaceChampCombo::nGetLigneCourante() { return Combo().nGetLigneCourante(); }
void CInterfaceChampCombo::SupprimeLigne(int32_t nLigne) { Combo().SupprimeLigne(nLigne); }
void CInterfaceChampCombo::SetListeLiee(OXBOOL bLiee) {
  if (CChampListe* pclListe = Combo().pclGetListe()) pclListe->SetModeLie(bLiee != OXFALSE);
}
void CInterfaceChampCombo::ModifieLigne(int32_t nLigne, const wchar_t* pszTexte) {
  Combo().ModifieLigne(nLigne, pszTexte);
}
void CInterfaceChampCombo::SupprimeTout() { Combo().SupprimeTout(); }

// ---- Options

void CInterfaceChampCombo::SetSaisissable(OXBOOL b) {
  CChampCombo& combo = Combo();
  combo.m_bSaisissable = Drapeau(b);
  if (combo.m_bSaisissable) combo.CreeChampSaisie();
}
OXBOOL CInterfaceChampCombo::bGetSaisissable() { return Booleen(Combo().m_bSaisissable); }
void CInterfaceChampCombo::SetCompletionAuto(OXBOOL b) { Combo().m_completion.bCompletionAuto = Drapeau(b); }
OXBOOL CInterfaceChampCombo::bGetCompletionAuto() { return Booleen(Combo().m_completion.bCompletionAuto); }
OXBOOL CInterfaceChampCombo::bListeLiee() {
  const CChampListe* pclListe = Combo().pclGetListe();
  return Booleen(pclListe && pclListe->bEstLiee());
}
IInterfaceChampType* CInterfaceChampCombo::pclGetInterfaceListe() { return pclInterfaceDe(Combo().pclGetListe()); }
void CInterfaceChampCombo::SetSousTypeNumerique(int32_t nSousType) {
  CChampCombo& combo = Combo();
  CChampSaisie* pclSaisie = combo.pclGetSaisie();
  if (combo.m_bSaisissable && pclSaisie && pclSaisie->eGetTypeSaisie() == ox::kEditNumeric)
    pclSaisie->SetSousTypeNumerique(nSousType);
}
int32_t CInterfaceChampCombo::nGetTypeValeurCombo() { return Combo().nGetTypeValeur(); }
void CInterfaceChampCombo::GetRectBouton(RECT* pRect) {
  if (pRect) Combo().GetRectBouton(*pRect);
}
void CInterfaceChampCombo::SetLargeurListePropre(OXBOOL b) { Combo().m_deroulement.bLargeurListePropre = Drapeau(b); }
OXBOOL CInterfaceChampCombo::bGetLargeurListePropre() { return Booleen(Combo().m_deroulement.bLargeurListePropre); }
void CInterfaceChampCombo::SetNullSiVide(OXBOOL b) { Combo().m_bNullSiVide = Drapeau(b); }
OXBOOL CInterfaceChampCombo::bGetNullSiVide() { return Booleen(Combo().m_bNullSiVide); }
IInterfaceChampType* CInterfaceChampCombo::pclGetInterfaceSaisie() { return pclInterfaceDe(Combo().pclSaisieActive()); }
const wchar_t* CInterfaceChampCombo::pszGetFenetrePopup() {
  const CChaine& sNom = Combo().m_deroulement.sFenetrePopup;
  return sNom.bVide() ? nullptr : sNom.psz();
}
void CInterfaceChampCombo::SetFenetrePopup(const wchar_t* pszNom) {
  Combo().m_deroulement.sFenetrePopup.Affecte(pszNom ? pszNom : L"");
}
void CInterfaceChampCombo::SetTailleListeMemorisable(OXBOOL b) {
  Combo().m_tailleListe.bTailleListeMemorisable = Drapeau(b);
}
OXBOOL CInterfaceChampCombo::bGetTailleListeMemorisable() {
  return Booleen(Combo().m_tailleListe.bTailleListeMemorisable);
}
void CInterfaceChampCombo::SetMemoriserTailleListe(OXBOOL b) {
  Combo().m_tailleListe.bMemoriserTailleListe = Drapeau(b);
}
OXBOOL CInterfaceChampCombo::bGetMemoriserTailleListe() { return Booleen(Combo().m_tailleListe.bMemoriserTailleListe); }
void CInterfaceChampCombo::SetMemoriserHistoriqueSaisie(OXBOOL b) {
  Combo().m_historiques.bMemoriserHistoriqueSaisie = Drapeau(b);
}
OXBOOL CInterfaceChampCombo::bGetMemoriserHistoriqueSaisie() {
  return Booleen(Combo().m_historiques.bMemoriserHistoriqueSaisie);
}
void CInterfaceChampCombo::SetValeurDeLigne(OXBOOL b) { Combo().m_ligne.bValeurDeLigne = Drapeau(b); }
OXBOOL CInterfaceChampCombo::bGetValeurDeLigne() { return Booleen(Combo().m_ligne.bValeurDeLigne); }
void CInterfaceChampCombo::SetMemoriserHistoriqueSelection(OXBOOL b) {
  Combo().m_historiques.bMemoriserHistoriqueSelection = Drapeau(b);
}
OXBOOL CInterfaceChampCombo::bGetMemoriserHistoriqueSelection() {
  return Booleen(Combo().m_historiques.bMemoriserHistoriqueSelection);
}
intptr_t CInterfaceChampCombo::nRequeteCombo1(intptr_t, intptr_t) { return 0; }
intptr_t CInterfaceChampCombo::nRequeteCombo2() { return 0; }
void CInterfaceChampCombo::SetTypeListe(int32_t nType) { Combo().SetTypeListe(nType); }
int32_t CInterfaceChampCombo::nGetTypeListe() { return Combo().m_nTypeListe; }
int32_t CInterfaceChampCombo::nGetReglage() { return Combo().m_nReglageSupplementaire; }
void CInterfaceChampCombo::SetReglage(int32_t nReglage) { Combo().m_nReglageSupplementaire = nReglage; }
void CInterfaceChampCombo::Neutre174() {}
void CInterfaceChampCombo::Neutre175() {}
void CInterfaceChampCombo::Neutre176() {}
void CInterfaceChampCombo::Neutre177() {}
void CInterfaceChampCombo::Neutre178() {}
void CInterfaceChampCombo::Neutre179() {}
void CInterfaceChampCombo::Neutre180() {}
void CInterfaceChampCombo::Neutre181() {}

void CInterfaceChampCombo::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
