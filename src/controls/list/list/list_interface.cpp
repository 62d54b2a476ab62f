// The interface object of a list box: each slot forwards to the list, 32-bit rows sign-extended to its rows.
#include "controls/list/list/list_interface.h"

#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/list.h"

namespace {
// The hovered row drawn as the selected one, when the list says nothing: only the list-based control with
// sub-controls does it.
constexpr int32_t kTypeListeSousChamps = 97;

OXBOOL Booleen(int32_t b) { return b ? OXTRUE : OXFALSE; }
}  // namespace

CInterfaceChampListe::CInterfaceChampListe(CChampListe& liste) : CInterfaceChamp(liste) {}

CChampListe& CInterfaceChampListe::Liste() const { return static_cast<CChampListe&>(Champ()); }

// ---- Rows and selection

int32_t CInterfaceChampListe::nAjouteLigne(const wchar_t* pszTexte) {
  return static_cast<int32_t>(Liste().AjouteLigne(pszTexte));
}
void CInterfaceChampListe::AjouteSelection(int32_t nLigne) { Liste().AjouteSelection(nLigne); }
void CInterfaceChampListe::DeselectionneLigne(int32_t nLigne) { Liste().DeselectionneLigne(nLigne); }
void CInterfaceChampListe::DeselectionneTout() { Liste().DeselectionneTout(); }
void CInterfaceChampListe::SelectionneLigne(int32_t nLigne) { Liste().SelectionneLigne(nLigne); }
void CInterfaceChampListe::SetModeLie(OXBOOL bLie) { Liste().SetModeLie(bLie != OXFALSE); }
OXBOOL CInterfaceChampListe::bEstLiee() { return Booleen(Liste().bEstLiee()); }
void CInterfaceChampListe::SupprimeLigne(int32_t nLigne) { Liste().SupprimeLigne(nLigne, 0); }
void CInterfaceChampListe::SupprimeTout() { Liste().SupprimeTout(); }
void CInterfaceChampListe::ModifieTexteLigne(int32_t nLigne, const wchar_t* pszTexte) {
  Liste().ModifieTexteLigne(nLigne, pszTexte);
}
void CInterfaceChampListe::ChargeLignesVisibles() { Liste().ChargeLignesVisibles(); }
int32_t CInterfaceChampListe::nInsereTexte(const wchar_t* pszTexte, int32_t nPosition) {
  return static_cast<int32_t>(Liste().nInsereTexte(pszTexte, nPosition));
}
void CInterfaceChampListe::Trie() { Liste().Trie(ox::kSortAscending, -1); }
OXBOOL CInterfaceChampListe::bEstActif() { return Booleen(Liste().bEstActif()); }

// ---- Scroll bars, source and settings

void* CInterfaceChampListe::pclGetAscenseurVertical() { return Liste().pclGetBarreDefilement(ox::kScrollBarVertical); }
void* CInterfaceChampListe::pclGetAscenseurHorizontal() {
  return Liste().pclGetBarreDefilement(ox::kScrollBarHorizontal);
}
void CInterfaceChampListe::SetModeAscenseur(int32_t nMode, OXBOOL bVertical) {
  Liste().SetModeAscenseur(nMode, bVertical != OXFALSE);
}
int32_t CInterfaceChampListe::nGetModeAscenseur(OXBOOL bVertical) {
  return Liste().nGetModeAscenseur(bVertical != OXFALSE);
}
void CInterfaceChampListe::RafraichitAvecSource(const wchar_t* pszSource) { Liste().RafraichitAvecSource(pszSource); }
void CInterfaceChampListe::SetNbColonnes(int32_t nNombre) { Liste().SetNbColonnes(nNombre); }
void CInterfaceChampListe::SetLigneVide(OXBOOL bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur) {
  Liste().SetLigneVide(bAffichee != OXFALSE, pszTexte, pszValeur);
}
void CInterfaceChampListe::GetLigneVide(OXBOOL* pbAffichee, const wchar_t** ppszTexte, const wchar_t** ppszValeur) {
  CChampListe& liste = Liste();
  if (pbAffichee) *pbAffichee = Booleen(liste.m_bLigneVide);
  if (ppszTexte) *ppszTexte = liste.m_sTexteLigneVide.pszOuVide();
  if (ppszValeur) *ppszValeur = liste.m_sValeurLigneVide.pszOuVide();
}
int32_t CInterfaceChampListe::nPasIteration(int32_t nCode) {
  Liste().m_bAttenteAutreLigne = 0;
  return Liste().nPasIteration(nCode);
}
void CInterfaceChampListe::SetLigneEnAttente(int32_t nLigne) { Liste().SetLigneEnAttente(nLigne); }
void CInterfaceChampListe::SetModeContenu(int32_t nMode) { Liste().SetModeContenu(nMode); }
int32_t CInterfaceChampListe::nGetModeContenu() { return Liste().nGetModeContenu(); }

void CInterfaceChampListe::SetValeurCachee(OXBOOL b) { Liste().m_bValeurCachee = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetValeurCachee() { return Booleen(Liste().m_bValeurCachee); }
void CInterfaceChampListe::SetAscenseurProportionnel(OXBOOL b) { Liste().m_bAscenseurProportionnel = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetAscenseurProportionnel() { return Booleen(Liste().m_bAscenseurProportionnel); }
void CInterfaceChampListe::SetValeurMemorisee(OXBOOL b) { Liste().m_bValeurMemorisee = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetValeurMemorisee() { return Booleen(Liste().m_bValeurMemorisee); }
void CInterfaceChampListe::SetBasculeSelection(OXBOOL b) { Liste().m_bBasculeSelection = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetBasculeSelection() { return Booleen(Liste().m_bBasculeSelection); }
void CInterfaceChampListe::SetMaxLignesSource(int32_t nMax) { Liste().m_nMaxLignesSource = nMax; }
int32_t CInterfaceChampListe::nGetMaxLignesSource() {
  const int32_t nMax = Liste().m_nMaxLignesSource;
  return nMax < 1 ? 0 : nMax;
}
void CInterfaceChampListe::SetDefilementPixel(OXBOOL b) { Liste().m_bDefilementPixel = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetDefilementPixel() { return Booleen(Liste().m_bDefilementPixel); }
int32_t CInterfaceChampListe::nGetLigneForcee() { return static_cast<int32_t>(Liste().m_nLigneForcee); }
void CInterfaceChampListe::SetDefilementPixelForce(OXBOOL b) { Liste().m_bDefilementPixelForce = b != OXFALSE; }
OXBOOL CInterfaceChampListe::bGetDefilementPixelForce() { return Booleen(Liste().m_bDefilementPixelForce); }
void CInterfaceChampListe::SetReglageExterne2(int32_t nReglage) { Liste().SetReglageExterne2(nReglage); }
int32_t CInterfaceChampListe::nGetReglageExterne2() { return Liste().nGetReglageExterne2(); }

void CInterfaceChampListe::SetSelectionSurvol(OXBOOL bSurvol) { Liste().m_nSelectionSurvol = bSurvol ? 1 : 0; }
OXBOOL CInterfaceChampListe::bGetSelectionSurvol() {
  const CChampListe& liste = Liste();
  if (liste.m_bMultiSelection) return OXFALSE;
  if (liste.m_nSelectionSurvol == -1) return Booleen(liste.nGetType() == kTypeListeSousChamps);
  return Booleen(liste.m_nSelectionSurvol != 0);
}

// ---- The places that no caller uses

#define OX_LIST_RESERVED_(slot) \
  intptr_t CInterfaceChampListe::nReserveListe##slot() { return 0; }
OX_LIST_RESERVED_(138)
OX_LIST_RESERVED_(139)
OX_LIST_RESERVED_(146)
OX_LIST_RESERVED_(148)
OX_LIST_RESERVED_(149)
OX_LIST_RESERVED_(150)
OX_LIST_RESERVED_(151)
OX_LIST_RESERVED_(152)
OX_LIST_RESERVED_(153)
OX_LIST_RESERVED_(156)
OX_LIST_RESERVED_(157)
OX_LIST_RESERVED_(167)
OX_LIST_RESERVED_(168)
OX_LIST_RESERVED_(169)
OX_LIST_RESERVED_(180)
OX_LIST_RESERVED_(190)
OX_LIST_RESERVED_(191)
OX_LIST_RESERVED_(196)
OX_LIST_RESERVED_(197)
OX_LIST_RESERVED_(198)
OX_LIST_RESERVED_(199)
OX_LIST_RESERVED_(200)
OX_LIST_RESERVED_(201)
OX_LIST_RESERVED_(202)
OX_LIST_RESERVED_(203)
OX_LIST_RESERVED_(204)
OX_LIST_RESERVED_(205)
OX_LIST_RESERVED_(206)
OX_LIST_RESERVED_(207)
OX_LIST_RESERVED_(208)
OX_LIST_RESERVED_(209)
OX_LIST_RESERVED_(210)
OX_LIST_RESERVED_(211)
OX_LIST_RESERVED_(212)
OX_LIST_RESERVED_(213)
OX_LIST_RESERVED_(214)
OX_LIST_RESERVED_(215)
OX_LIST_RESERVED_(216)
#undef OX_LIST_RESERVED_

void CInterfaceChampListeSeule::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
