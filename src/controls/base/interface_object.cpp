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

CInterfaceChamp::CInterfaceChamp(CChamp& champ) : CReferenceObjet(champ) {}

CChamp& CInterfaceChamp::Champ() const { return static_cast<CChamp&>(Objet()); }

// ---- Identity (both tables)

void CInterfaceChamp::Detruit() { ox::DeleteInterfaceObject(this); }
int32_t CInterfaceChamp::nAjouteReference() { return CReferenceObjet::nAjouteReference(); }
int32_t CInterfaceChamp::nLibere() { return CReferenceObjet::nLibere(); }
CObjet* CInterfaceChamp::pclGetElement() { return CReferenceObjet::pclGetElement(); }

// ---- Primary operations and type

void CInterfaceChamp::NotifieTailleVue(const RECT* prc, int32_t nLargeur, int32_t nHauteur, OXBOOL bCreation) {
  const RECT rc = prc ? *prc : RECT{};
  Champ().NotifieTailleVue(rc, SIZE{nLargeur, nHauteur}, bCreation != OXFALSE);
}

void CInterfaceChamp::Invalide(const RECT* prc, uint32_t nDrapeaux) { Champ().Invalide(prc, nDrapeaux); }
int32_t CInterfaceChamp::nGetTypeChamp() { return Champ().nGetTypeChamp(); }

// ---- Window operations, in the control's order

HWND CInterfaceChamp::hGetHwnd() { return Champ().hGetHwnd(); }
OXBOOL CInterfaceChamp::bCreeFenetreSimple(HWND hParent, int32_t nMode) {
  return Booleen(Champ().bCreeFenetreSimple(hParent, nMode));
}
void CInterfaceChamp::SetPosition(int32_t x, int32_t y) { Champ().SetPosition(x, y); }
void CInterfaceChamp::SetTaille(int32_t nLargeur, int32_t nHauteur) { Champ().SetTaille(nLargeur, nHauteur); }
void CInterfaceChamp::SetTaille96(int32_t nLargeur, int32_t nHauteur) { Champ().SetTaille96(nLargeur, nHauteur); }
int32_t CInterfaceChamp::nGetHauteur96() { return Champ().nGetHauteur96(); }

void CInterfaceChamp::GetOrigineClient(POINT* pPoint) {
  if (pPoint) Champ().GetOrigineClient(*pPoint);
}

void CInterfaceChamp::MontreFenetre(int32_t nMode) { Champ().MontreFenetre(nMode); }
void CInterfaceChamp::ActiveSaisieFenetre(OXBOOL bActive) { Champ().ActiveSaisieFenetre(bActive != OXFALSE); }
OXBOOL CInterfaceChamp::bEstVisibleRelais() { return Booleen(Champ().bEstVisibleRelais()); }
OXBOOL CInterfaceChamp::bSaisieFenetreActive() { return Booleen(Champ().bSaisieFenetreActive()); }
void CInterfaceChamp::SetEtat(int32_t nEtat) { Champ().SetEtat(nEtat); }
void CInterfaceChamp::SetCurseurHandle(HCURSOR hCurseur) { Champ().SetCurseurHandle(hCurseur); }

void CInterfaceChamp::GetRectangleContenu(RECT* prc) {
  if (prc) Champ().GetRectangleContenu(*prc);
}

void CInterfaceChamp::AgranditPourCadre(RECT* prc) {
  if (prc) Champ().AgranditPourCadre(*prc);
}

OXBOOL CInterfaceChamp::bEstDansListe0(int32_t n) { return Booleen(Champ().bEstDansListe0(n)); }
void CInterfaceChamp::DemandeRedessin() { Champ().DemandeRedessin(); }
void* CInterfaceChamp::pclGetObjetImage(CXError* pErreur) { return Champ().pclGetObjetImage(pErreur); }
int32_t CInterfaceChamp::nGetValeurAssociee() { return Champ().nGetValeurAssociee(); }
int32_t CInterfaceChamp::SetValeurAssociee(int32_t nValeur) { return Champ().SetValeurAssociee(nValeur); }

void CInterfaceChamp::InterceptMessage(UINT nMessage, ISourceProcedureVM* pProcedure) {
  Champ().InterceptMessage(nMessage, pProcedure);
}

OXBOOL CInterfaceChamp::bMesureTexte(const wchar_t* pszTexte, SIZE* pTaille, OXBOOL bRetourLigne) {
  if (!pTaille) return OXFALSE;
  return Booleen(Champ().bMesureTexte(pszTexte ? pszTexte : L"", *pTaille, bRetourLigne != OXFALSE));
}

void CInterfaceChamp::GetNomCompletChemin(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetNomCompletChemin(sTexte);
  CopieTexte(sTexte, psTexte);
}

void CInterfaceChamp::GetChecksumTexte(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetChecksumTexte(sTexte);
  CopieTexte(sTexte, psTexte);
}

void CInterfaceChamp::PrepareMenuAutomatique() { Champ().PrepareMenuAutomatique(); }
void CInterfaceChamp::Deplace(int32_t x, int32_t y, int32_t nMode) { Champ().Deplace(x, y, nMode); }
void* CInterfaceChamp::pclGetListeFonctionnalites() { return Champ().pclGetListeFonctionnalites(); }

OXBOOL CInterfaceChamp::bOperationImage(intptr_t a, intptr_t b, intptr_t c, CXError* pErreur) {
  return Booleen(Champ().bOperationImage(a, b, c, pErreur));
}

OXBOOL CInterfaceChamp::bRedessinDemande() { return Booleen(Champ().bRedessinDemande()); }

void CInterfaceChamp::GetNomComplet(CChaineVM* psTexte) {
  CChaine sTexte;
  Champ().GetNomComplet(sTexte);
  CopieTexte(sTexte, psTexte);
}

OXBOOL CInterfaceChamp::bEditionEnCours() { return Booleen(Champ().bEditionEnCours()); }

// ---- The resize, direct reads of the control's fields, the notification

void CInterfaceChamp::Redimensionne(int32_t nLargeur, int32_t nHauteur) {
  Champ().Redimensionne(nLargeur, nHauteur, 0);
}
int32_t CInterfaceChamp::nGetXDirect() { return Champ().Geometrie().nX; }
int32_t CInterfaceChamp::nGetYDirect() { return Champ().Geometrie().nY; }
int32_t CInterfaceChamp::nGetLargeurDirecte() { return Champ().Geometrie().nLargeur; }
int32_t CInterfaceChamp::nGetHauteurDirecte() { return Champ().Geometrie().nHauteur; }
int32_t CInterfaceChamp::nGetLargeurClient() { return Champ().Geometrie().nLargeurClient; }
int32_t CInterfaceChamp::nGetHauteurClient() { return Champ().Geometrie().nHauteurClient; }
int32_t CInterfaceChamp::nGetX96() { return Champ().Geometrie().nX96; }
int32_t CInterfaceChamp::nGetY96() { return Champ().Geometrie().nY96; }
int32_t CInterfaceChamp::nGetLargeur96() { return Champ().Geometrie().nLargeur96; }
int32_t CInterfaceChamp::nGetEtatDirect() { return Champ().EtatAffichage().nEtat; }
int32_t CInterfaceChamp::nEnvoieNotification(int32_t nCode) { return Champ().nEnvoieNotification(nCode); }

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
