#include "controls/base/interface_object.h"

#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_description.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_focus.h"
#include "controls/base/control_geometry.h"
#include "controls/base/standard_control.h"
#include "core/strings/wide_string.h"

namespace {

// Copies a text of the control into the caller's VM string.
void CopieTexte(const CChaine& sTexte, CChaineVM* psTexte) {
  if (psTexte) psTexte->nAffecte(sTexte.pszOuVide(), -1);
}

// The description fields and focus state are the ordinary layer's; a window and the tool windows have none, and
// their accessors answer 0 or the empty text.
CChampStandard* Support(CChamp& champ) { return champ.pclGetSupport(); }

const wchar_t* TexteOuVide(CChamp& champ, CChaine ox::DescriptionFields::* pTexte) {
  CChampStandard* pclSupport = Support(champ);
  return pclSupport ? (pclSupport->Description().*pTexte).pszOuVide() : L"";
}

void AffecteTexte(CChamp& champ, CChaine ox::DescriptionFields::* pTexte, const wchar_t* pszTexte) {
  if (CChampStandard* pclSupport = Support(champ))
    (pclSupport->Description().*pTexte).Affecte(pszTexte ? pszTexte : L"");
}

}  // namespace

CInterfaceChampTete::CInterfaceChampTete(CChamp& champ) : CReferenceObjet(champ) {}
CInterfaceChamp::CInterfaceChamp(CChamp& champ) : CInterfaceChampTete(champ) {}

CChamp& CInterfaceChampTete::Champ() const { return static_cast<CChamp&>(Objet()); }

// ---- Identity (both tables)

void CInterfaceChampTete::Detruit() { ox::DeleteInterfaceObject(this); }
int32_t CInterfaceChampTete::nAjouteReference() { return CReferenceObjet::nAjouteReference(); }
int32_t CInterfaceChampTete::nLibere() { return CReferenceObjet::nLibere(); }
CObjet* CInterfaceChampTete::pclGetElement() { return CReferenceObjet::pclGetElement(); }

// ---- Primary operations and type

void CInterfaceChampTete::NotifieTailleVue(const RECT* prc, int32_t nLargeur, int32_t nHauteur, OXBOOL bCreation) {
  const RECT rc = prc ? *prc : RECT{};
  Champ().NotifieTailleVue(rc, SIZE{nLargeur, nHauteur}, bCreation != OXFALSE);
}

void CInterfaceChampTete::Invalide(const RECT* prc, uint32_t nDrapeaux) { Champ().Invalide(prc, nDrapeaux); }
int32_t CInterfaceChampTete::nGetTypeChamp() { return Champ().nGetTypeChamp(); }

// ---- Window operations, in the control's order

HWND CInterfaceChampTete::hGetHwnd() { return Champ().hGetHwnd(); }
OXBOOL CInterfaceChampTete::bCreeFenetreSimple(HWND hParent, int32_t nMode) {
  return Booleen(Champ().bCreeFenetreSimple(hParent, nMode));
}
void CInterfaceChampTete::SetPosition(int32_t x, int32_t y) { Champ().SetPosition(x, y); }
void CInterfaceChampTete::SetTaille(int32_t nLargeur, int32_t nHauteur) { Champ().SetTaille(nLargeur, nHauteur); }
void CInterfaceChampTete::SetTaille96(int32_t nLargeur, int32_t nHauteur) { Champ().SetTaille96(nLargeur, nHauteur); }
int32_t CInterfaceChampTete::nGetHauteur96() { return Champ().nGetHauteur96(); }

void CInterfaceChampTete::GetOrigineClient(POINT* pPoint) {
  if (pPoint) Champ().GetOrigineClient(*pPoint);
}

void CInterfaceChampTete::MontreFenetre(int32_t nMode) { Champ().MontreFenetre(nMode); }
void CInterfaceChampTete::ActiveSaisieFenetre(OXBOOL bActive) { Champ().ActiveSaisieFenetre(bActive != OXFALSE); }
OXBOOL CInterfaceChampTete::bEstVisibleRelais() { return Booleen(Champ().bEstVisibleRelais()); }
OXBOOL CInterfaceChampTete::bSaisieFenetreActive() { return Booleen(Champ().bSaisieFenetreActive()); }
void CInterfaceChampTete::SetEtat(int32_t nEtat) { Champ().SetEtat(nEtat); }
void CInterfaceChampTete::SetCurseurHandle(HCURSOR hCurseur) { Champ().SetCurseurHandle(hCurseur); }

void CInterfaceChampTete::GetRectangleContenu(RECT* prc) {
  if (prc) Champ().GetRectangleContenu(*prc);
}

void CInterfaceChampTete::AgranditPourCadre(RECT* prc) {
  if (prc) Champ().AgranditPourCadre(*prc);
}

OXBOOL CInterfaceChampTete::bEstDansListe0(int32_t n) { return Booleen(Champ().bEstDansListe0(n)); }
void CInterfaceChampTete::DemandeRedessin() { Champ().DemandeRedessin(); }
void* CInterfaceChampTete::pclGetObjetImage(CXError* pErreur) { return Champ().pclGetObjetImage(pErreur); }
int32_t CInterfaceChampTete::nGetValeurAssociee() { return Champ().nGetValeurAssociee(); }
int32_t CInterfaceChampTete::SetValeurAssociee(int32_t nValeur) { return Champ().SetValeurAssociee(nValeur); }

void CInterfaceChampTete::InterceptMessage(UINT nMessage, ISourceProcedureVM* pProcedure) {
  Champ().InterceptMessage(nMessage, pProcedure);
}

OXBOOL CInterfaceChampTete::bMesureTexte(const wchar_t* pszTexte, SIZE* pTaille, OXBOOL bRetourLigne) {
  if (!pTaille) return OXFALSE;
  return Booleen(Champ().bMesureTexte(pszTexte ? pszTexte : L"", *pTaille, bRetourLigne != OXFALSE));
}

void CInterfaceChampTete::GetNomCompletChemin(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetNomCompletChemin(sTexte);
  CopieTexte(sTexte, psTexte);
}

void CInterfaceChampTete::GetChecksumTexte(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetChecksumTexte(sTexte);
  CopieTexte(sTexte, psTexte);
}

void CInterfaceChampTete::PrepareMenuAutomatique() { Champ().PrepareMenuAutomatique(); }
void CInterfaceChampTete::Deplace(int32_t x, int32_t y, int32_t nMode) { Champ().Deplace(x, y, nMode); }
void* CInterfaceChampTete::pclGetListeFonctionnalites() { return Champ().pclGetListeFonctionnalites(); }

OXBOOL CInterfaceChampTete::bOperationImage(intptr_t a, intptr_t b, intptr_t c, CXError* pErreur) {
  return Booleen(Champ().bOperationImage(a, b, c, pErreur));
}

OXBOOL CInterfaceChampTete::bRedessinDemande() { return Booleen(Champ().bRedessinDemande()); }

void CInterfaceChampTete::GetNomComplet(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetNomComplet(sTexte);
  CopieTexte(sTexte, psTexte);
}

OXBOOL CInterfaceChampTete::bEditionEnCours() { return Booleen(Champ().bEditionEnCours()); }

// ---- The resize, direct reads of the control's fields, the notification

void CInterfaceChampTete::Redimensionne(int32_t nLargeur, int32_t nHauteur) {
  Champ().Redimensionne(nLargeur, nHauteur, 0);
}
int32_t CInterfaceChampTete::nGetXDirect() { return Champ().Geometrie().nX; }
int32_t CInterfaceChampTete::nGetYDirect() { return Champ().Geometrie().nY; }
int32_t CInterfaceChampTete::nGetLargeurDirecte() { return Champ().Geometrie().nLargeur; }
int32_t CInterfaceChampTete::nGetHauteurDirecte() { return Champ().Geometrie().nHauteur; }
int32_t CInterfaceChampTete::nGetLargeurClient() { return Champ().Geometrie().nLargeurClient; }
int32_t CInterfaceChampTete::nGetHauteurClient() { return Champ().Geometrie().nHauteurClient; }
int32_t CInterfaceChampTete::nGetX96() { return Champ().Geometrie().nX96; }
int32_t CInterfaceChampTete::nGetY96() { return Champ().Geometrie().nY96; }
int32_t CInterfaceChampTete::nGetLargeur96() { return Champ().Geometrie().nLargeur96; }
int32_t CInterfaceChampTete::nGetEtatDirect() { return Champ().EtatAffichage().nEtat; }
int32_t CInterfaceChampTete::nEnvoieNotification(int32_t nCode) { return Champ().nEnvoieNotification(nCode); }

// ---- Description operations

int32_t CInterfaceChamp::nConstanteA() { return ox::kControlTypeConstantA; }
int32_t CInterfaceChamp::nConstanteB() { return ox::kControlTypeConstantB; }

OXBOOL CInterfaceChamp::bGetGardeFocus() {
  CChampStandard* pclSupport = Support(Champ());
  return Booleen(pclSupport && pclSupport->Focus().bGardeFocus);
}

void CInterfaceChamp::SetCle(int32_t nCle) {
  if (CChampStandard* pclSupport = Support(Champ())) pclSupport->Description().nRaccourci = nCle;
}

int32_t CInterfaceChamp::nGetCle() {
  CChampStandard* pclSupport = Support(Champ());
  return pclSupport ? pclSupport->Description().nRaccourci : ox::kNoShortcut;
}

void CInterfaceChamp::SetTexteA(const wchar_t* pszTexte) {
  AffecteTexte(Champ(), &ox::DescriptionFields::sTexte6, pszTexte);
}
const wchar_t* CInterfaceChamp::pszGetTexteA() { return TexteOuVide(Champ(), &ox::DescriptionFields::sTexte6); }
void CInterfaceChamp::SetTexteB(const wchar_t* pszTexte) {
  AffecteTexte(Champ(), &ox::DescriptionFields::sTexte7, pszTexte);
}
const wchar_t* CInterfaceChamp::pszGetTexteB() { return TexteOuVide(Champ(), &ox::DescriptionFields::sTexte7); }

void CInterfaceChamp::SetPrendFocus(OXBOOL bPrend) {
  if (CChampStandard* pclSupport = Support(Champ())) pclSupport->Focus().bFocusAuClic = bPrend != OXFALSE;
}

OXBOOL CInterfaceChamp::bGetPrendFocus() {
  CChampStandard* pclSupport = Support(Champ());
  return Booleen(pclSupport && pclSupport->Focus().bFocusAuClic);
}

void CInterfaceChamp::SetTexteC(const wchar_t* pszTexte) {
  AffecteTexte(Champ(), &ox::DescriptionFields::sTexteB20, pszTexte);
}
const wchar_t* CInterfaceChamp::pszGetTexteC() { return TexteOuVide(Champ(), &ox::DescriptionFields::sTexteB20); }
void CInterfaceChamp::SetTexteD(const wchar_t* pszTexte) {
  AffecteTexte(Champ(), &ox::DescriptionFields::sTexteB21, pszTexte);
}
const wchar_t* CInterfaceChamp::pszGetTexteD() { return TexteOuVide(Champ(), &ox::DescriptionFields::sTexteB21); }

void CInterfaceChamp::SetMemoriseValeur(OXBOOL bMemorise) { Champ().SetModeMemorisation(bMemorise != OXFALSE ? 1 : 0); }
OXBOOL CInterfaceChamp::bGetMemoriseValeur() { return Booleen(Champ().nGetModeMemorisation() != 0); }

void CInterfaceChamp::SetValeurDescription(int32_t nValeur) {
  if (CChampStandard* pclSupport = Support(Champ())) pclSupport->Description().nEntier134 = nValeur;
}

void CInterfaceChamp::AfficheImagesMef() { Champ().AfficheImagesMef(); }
