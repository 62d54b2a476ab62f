#include "controls/simple/options/check_box_interface.h"

#include <algorithm>

#include "controls/simple/options/check_box.h"
#include "controls/simple/options/radio_button.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"

namespace {
// The object behind an option's interface object, when it is an option.
COptionInterrupteur* pclOptionDe(void* pclInterface) {
  if (!pclInterface) return nullptr;
  CObjet* pclObjet = static_cast<IReferenceChamp*>(pclInterface)->pclGetElement();
  if (!pclObjet) return nullptr;
  const int32_t nType = pclObjet->nGetType();
  return nType == ox::kOptionType || nType == ox::kRadioOptionType ? static_cast<COptionInterrupteur*>(pclObjet)
                                                                   : nullptr;
}
}  // namespace

CInterfaceChampInterrupteur::CInterfaceChampInterrupteur(CChampInterrupteur& champ) : CInterfaceChamp(champ) {}

CChampInterrupteur& CInterfaceChampInterrupteur::Interrupteur() const {
  return static_cast<CChampInterrupteur&>(Champ());
}

void CInterfaceChampInterrupteur::SetNbOptions(int32_t n) { Interrupteur().SetNbOptions(n); }
int32_t CInterfaceChampInterrupteur::nGetNbOptions() { return Interrupteur().nGetNbOptions(); }
void CInterfaceChampInterrupteur::AjouteOption(const wchar_t* pszLibelle) {
  Interrupteur().AjouteOption(pszLibelle, nullptr, nullptr);
}
void CInterfaceChampInterrupteur::SupprimeOption(int32_t nIndice) { Interrupteur().bSupprimeOption(nIndice, false); }
void CInterfaceChampInterrupteur::SetLibelleOption(int32_t nIndice, const wchar_t* pszLibelle) {
  Interrupteur().SetLibelleOption(nIndice, pszLibelle);
}
void CInterfaceChampInterrupteur::SetEtatOption(int32_t nIndice, int32_t nEtat) {
  Interrupteur().SetEtatOption(nIndice, nEtat);
}
void CInterfaceChampInterrupteur::SetValeurOption(int32_t nIndice, int32_t nValeur) {
  Interrupteur().SetEtatCoche(nIndice, nValeur);
}
void CInterfaceChampInterrupteur::SetLibellesDepuisTexte(const wchar_t* pszTexte) {
  Interrupteur().SetLibellesDepuisTexte(pszTexte, true);
}
void CInterfaceChampInterrupteur::SetNbColonnes(int32_t n) { Interrupteur().SetNbColonnes(n); }
const wchar_t* CInterfaceChampInterrupteur::pszGetLibelleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->sGetLibelle().pszOuVide() : L"";
}
int32_t CInterfaceChampInterrupteur::nGetEtatOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->nGetEtat() : 0;
}
int32_t CInterfaceChampInterrupteur::nGetValeurOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->nGetValeur() : 0;
}
void CInterfaceChampInterrupteur::ConstruitImageCoche() { Interrupteur().ConstruitImageCoche(); }
int32_t CInterfaceChampInterrupteur::nGetNbColonnes() { return std::max(1, Interrupteur().nGetColonnesDemandees()); }
bool CInterfaceChampInterrupteur::bGetLigneEtalee() { return Interrupteur().bLigneEtalee(); }
void CInterfaceChampInterrupteur::SetLigneEtalee(bool b) { Interrupteur().SetLigneEtalee(b); }
void CInterfaceChampInterrupteur::GetTailleIdeale(SIZE& taille) { Interrupteur().GetTailleIdeale(taille); }
bool CInterfaceChampInterrupteur::bSetBulleOption(int32_t nIndice, const wchar_t* pszBulle) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  if (!pclOption) return false;
  pclOption->SetBulle(pszBulle ? pszBulle : L"");
  return true;
}
const wchar_t* CInterfaceChampInterrupteur::pszGetBulleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->sGetBulle().pszOuVide() : L"";
}
int32_t CInterfaceChampInterrupteur::nGetCurseurOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->nGetCurseur() : 0;
}
void CInterfaceChampInterrupteur::SetCurseurOption(int32_t nIndice, int32_t nCurseur) {
  if (COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice)) pclOption->SetCurseur(nCurseur);
}
bool CInterfaceChampInterrupteur::bGetColonnesAuContenu() { return Interrupteur().bColonnesAuContenu(); }
void CInterfaceChampInterrupteur::SetColonnesAuContenu(bool b) { Interrupteur().SetColonnesAuContenu(b); }
void CInterfaceChampInterrupteur::GetRectOption(int32_t nIndice, RECT& rect) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  rect = pclOption ? pclOption->GetRectOption() : RECT{};
}
int32_t CInterfaceChampInterrupteur::nGetStyleCadre1() { return Interrupteur().nGetStyleCadre1(); }
void CInterfaceChampInterrupteur::SetStyleCadre1(int32_t n) { Interrupteur().SetStyleCadre1(n); }
int32_t CInterfaceChampInterrupteur::nGetStyleCadre2() { return Interrupteur().nGetStyleCadre2(); }
void CInterfaceChampInterrupteur::SetStyleCadre2(int32_t n) { Interrupteur().SetStyleCadre2(n); }
bool CInterfaceChampInterrupteur::bGetCocheOptionEntiere() { return Interrupteur().bCocheOptionEntiere(); }
void CInterfaceChampInterrupteur::SetCocheOptionEntiere(bool b) { Interrupteur().SetCocheOptionEntiere(b); }
int32_t CInterfaceChampInterrupteur::nGetDispositionTexte() { return Interrupteur().nGetDispositionTexte(); }
void CInterfaceChampInterrupteur::SetDispositionTexte(int32_t n) { Interrupteur().SetDispositionTexte(n); }
void* CInterfaceChampInterrupteur::pclGetInterfaceOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  return pclOption ? pclOption->pclGetInterface() : nullptr;
}
void CInterfaceChampInterrupteur::InsereOption(int32_t nIndice) {
  Interrupteur().InsereOption(nIndice, false, nullptr, nullptr, nullptr);
}
void CInterfaceChampInterrupteur::DeplaceOption(int32_t a, int32_t b) { Interrupteur().DeplaceOption(a, b); }
bool CInterfaceChampInterrupteur::bGetRepartitDansLigne() { return Interrupteur().bRepartitDansLigne(); }
void CInterfaceChampInterrupteur::SetRepartitDansLigne(bool b) { Interrupteur().SetRepartitDansLigne(b); }
int32_t CInterfaceChampInterrupteur::nGetModeHauteur() { return Interrupteur().nGetModeHauteur(); }
void CInterfaceChampInterrupteur::SetModeHauteur(int32_t n) { Interrupteur().SetModeHauteur(n); }
void CInterfaceChampInterrupteur::SetAnimationOptions(int32_t n) { Interrupteur().SetAnimationOptions(n); }
int32_t CInterfaceChampInterrupteur::nGetAnimationOptions() { return Interrupteur().nGetAnimationOptions(); }
void CInterfaceChampInterrupteur::SetLignesImageCoche(int32_t n) { Interrupteur().SetLignesImageCoche(n); }
int32_t CInterfaceChampInterrupteur::nGetLignesImageCoche() { return Interrupteur().nGetLignesDemandees(); }
void CInterfaceChampInterrupteur::SetSecondNombreCoche(int32_t n) {
  if (CElementStyleInterrupteur* pclStyle = Interrupteur().pclGetStyleInterrupteur())
    pclStyle->image.SetNombreDessins(pclStyle->image.nDessinsX, n);
}
int32_t CInterfaceChampInterrupteur::nGetSecondNombreCoche() {
  CElementStyleInterrupteur* pclStyle = Interrupteur().pclGetStyleInterrupteur();
  return pclStyle ? pclStyle->image.nDessinsY : 0;
}
void CInterfaceChampInterrupteur::AjouteObjetOption(void* pclInterfaceOption) {
  Interrupteur().AjouteObjetOption(pclOptionDe(pclInterfaceOption));
}
void CInterfaceChampInterrupteur::InsereObjetOption(int32_t nIndice, void* pclInterfaceOption) {
  Interrupteur().InsereObjetOption(nIndice, pclOptionDe(pclInterfaceOption));
}
void CInterfaceChampInterrupteur::DisposeMaintenant() {
  CChampInterrupteur& champ = Interrupteur();
  RECT client{};
  if (const HWND hWnd = champ.hGetHwnd()) {
    GetClientRect(hWnd, &client);
  } else {
    champ.GetRectangleContenu(client);
    OffsetRect(&client, -client.left, -client.top);
  }
  const HDC hdc = GetDC(champ.hGetHwnd());
  {
    CContexteDessin contexte(hdc, POINT{}, 0);
    champ.DisposeOptions(&contexte, client);
  }
  ReleaseDC(champ.hGetHwnd(), hdc);
}
void CInterfaceChampInterrupteur::GetRectInterieur1(int32_t nIndice, RECT& rect) {
  DisposeMaintenant();
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  rect = pclOption ? pclOption->GetRectOption() : RECT{};
}
void CInterfaceChampInterrupteur::GetRectInterieur2(int32_t nIndice, RECT& rect) {
  DisposeMaintenant();
  COptionInterrupteur* pclOption = Interrupteur().pclGetOption(nIndice);
  rect = pclOption ? pclOption->GetRectDessin() : RECT{};
}
int32_t CInterfaceChampInterrupteur::nGetOptionImage() { return Interrupteur().nGetOptionImage(); }

CInterfaceChampSelecteur::CInterfaceChampSelecteur(CChampSelecteur& champ) : CInterfaceChampInterrupteur(champ) {}
CChampSelecteur& CInterfaceChampSelecteur::Selecteur() const { return static_cast<CChampSelecteur&>(Champ()); }
int32_t CInterfaceChampSelecteur::nGetOptionSelectionnee() { return Selecteur().nGetOptionCochee(); }
void CInterfaceChampSelecteur::ImporteBlocInterrupteur(const uint8_t* pOctets, uint32_t nTaille) {
  Selecteur().ImporteBlocInterrupteur(pOctets, nTaille);
}
void CInterfaceChampSelecteur::ExporteBlocInterrupteur(std::vector<uint8_t>& octets) {
  Selecteur().ExporteBlocInterrupteur(octets);
}
bool CInterfaceChampSelecteur::bGetModeValeurRenvoyee() { return Selecteur().bModeValeurRenvoyee(); }
void CInterfaceChampSelecteur::SetModeValeurRenvoyee(bool b) { Selecteur().SetModeValeurRenvoyee(b); }
