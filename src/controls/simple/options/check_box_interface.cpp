/*
 * Exposes the options of check boxes and radio buttons through interface objects whose slots take
 * plain types and untyped pointers. Each shared slot builds a temporary COperationsOptions around
 * the control and calls the method of the same name, which converts the arguments and passes the
 * call on to the control. Both interface classes get these slots from one macro list, so a change
 * to an operation reaches both kinds of control. The radio button's interface adds its selected
 * option, the exchange of its settings block as bytes and the returned-value mode. Getters for a
 * single option answer an empty text, zero, null or an empty rectangle when the index has no
 * option.
 */
#include "controls/simple/options/check_box_interface.h"

#include <algorithm>
#include <vector>

#include "controls/simple/options/check_box.h"
#include "controls/simple/options/radio_button.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"

namespace {
// The object behind an option's interface object, when it is an option.
COptionInterrupteur* pclOptionDe(void* pclInterface) {
  // The pointer must have been an IReferenceChamp pointer when it became void*: the cast back
  // adjusts nothing and checks nothing.
  if (!pclInterface) return nullptr;
  CObjet* pclObjet = static_cast<IReferenceChamp*>(pclInterface)->pclGetElement();
  if (!pclObjet) return nullptr;
  const int32_t nType = pclObjet->nGetType();
  // The type number is the only guard before the static_cast, which does no check at run time.
  // Both option kinds pass because a radio option is also handled as a COptionInterrupteur; an
  // object of another type gives null.
  return nType == ox::kOptionType || nType == ox::kRadioOptionType ? static_cast<COptionInterrupteur*>(pclObjet)
                                                                   : nullptr;
}
}  // namespace

void COperationsOptions::SetNbOptions(int32_t n) { m_champ.SetNbOptions(n); }
int32_t COperationsOptions::nGetNbOptions() { return m_champ.nGetNbOptions(); }
void COperationsOptions::AjouteOption(const wchar_t* pszLibelle) { m_champ.AjouteOption(pszLibelle, nullptr, nullptr); }
// The control's success result is dropped, so the caller has to compare nGetNbOptions before and
// after to learn whether an option went.
void COperationsOptions::SupprimeOption(int32_t nIndice) { m_champ.bSupprimeOption(nIndice, false); }
void COperationsOptions::SetLibelleOption(int32_t nIndice, const wchar_t* pszLibelle) {
  m_champ.SetLibelleOption(nIndice, pszLibelle);
}
void COperationsOptions::SetEtatOption(int32_t nIndice, int32_t nEtat) { m_champ.SetEtatOption(nIndice, nEtat); }
// State and value are separate numbers: this one goes to SetEtatCoche and is read back with
// nGetValeur, whereas SetEtatOption pairs with nGetEtat.
void COperationsOptions::SetValeurOption(int32_t nIndice, int32_t nValeur) { m_champ.SetEtatCoche(nIndice, nValeur); }
void COperationsOptions::SetLibellesDepuisTexte(const wchar_t* pszTexte) {
  m_champ.SetLibellesDepuisTexte(pszTexte, true);
}
void COperationsOptions::SetNbColonnes(int32_t n) { m_champ.SetNbColonnes(n); }
const wchar_t* COperationsOptions::pszGetLibelleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  return pclOption ? pclOption->sGetLibelle().pszOuVide() : L"";
}
int32_t COperationsOptions::nGetEtatOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  // A missing option also answers 0, so a caller that must tell it from a real state of 0 checks
  // the index against nGetNbOptions first.
  return pclOption ? pclOption->nGetEtat() : 0;
}
int32_t COperationsOptions::nGetValeurOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  return pclOption ? pclOption->nGetValeur() : 0;
}
void COperationsOptions::ConstruitImageCoche() { m_champ.ConstruitImageCoche(); }
// Answers the number of columns asked for, raised to at least 1: a request of 0 reads as 1.
int32_t COperationsOptions::nGetNbColonnes() { return std::max(1, m_champ.nGetColonnesDemandees()); }
OXBOOL COperationsOptions::bGetLigneEtalee() { return Booleen(m_champ.bLigneEtalee()); }
// Any value other than OXFALSE counts as true, here and in the other setters that take an OXBOOL.
void COperationsOptions::SetLigneEtalee(OXBOOL b) { m_champ.SetLigneEtalee(b != OXFALSE); }
void COperationsOptions::GetTailleIdeale(SIZE* pTaille) {
  if (pTaille) m_champ.GetTailleIdeale(*pTaille);
}
// OXFALSE means only that the index has no option. A null text is turned into an empty one and
// still answers OXTRUE.
OXBOOL COperationsOptions::bSetBulleOption(int32_t nIndice, const wchar_t* pszBulle) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  if (!pclOption) return OXFALSE;
  pclOption->SetBulle(pszBulle ? pszBulle : L"");
  return OXTRUE;
}
const wchar_t* COperationsOptions::pszGetBulleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  return pclOption ? pclOption->sGetBulle().pszOuVide() : L"";
}
int32_t COperationsOptions::nGetCurseurOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  return pclOption ? pclOption->nGetCurseur() : 0;
}
void COperationsOptions::SetCurseurOption(int32_t nIndice, int32_t nCurseur) {
  if (COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice)) pclOption->SetCurseur(nCurseur);
}
OXBOOL COperationsOptions::bGetColonnesAuContenu() { return Booleen(m_champ.bColonnesAuContenu()); }
void COperationsOptions::SetColonnesAuContenu(OXBOOL b) { m_champ.SetColonnesAuContenu(b != OXFALSE); }
// Gives the rectangle as the option holds it now, without a new layout; GetRectInterieur1 returns
// the same rectangle after laying the options out.
void COperationsOptions::GetRectOption(int32_t nIndice, RECT* prc) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  if (prc) *prc = pclOption ? pclOption->GetRectOption() : RECT{};
}
int32_t COperationsOptions::nGetStyleCadre1() { return m_champ.nGetStyleCadre1(); }
void COperationsOptions::SetStyleCadre1(int32_t n) { m_champ.SetStyleCadre1(n); }
int32_t COperationsOptions::nGetStyleCadre2() { return m_champ.nGetStyleCadre2(); }
void COperationsOptions::SetStyleCadre2(int32_t n) { m_champ.SetStyleCadre2(n); }
OXBOOL COperationsOptions::bGetCocheOptionEntiere() { return Booleen(m_champ.bCocheOptionEntiere()); }
void COperationsOptions::SetCocheOptionEntiere(OXBOOL b) { m_champ.SetCocheOptionEntiere(b != OXFALSE); }
int32_t COperationsOptions::nGetDispositionTexte() { return m_champ.nGetDispositionTexte(); }
void COperationsOptions::SetDispositionTexte(int32_t n) { m_champ.SetDispositionTexte(n); }
// The pointer returned here is untyped; the operations that take an option object back turn it
// into an option again through pclOptionDe.
void* COperationsOptions::pclGetInterfaceOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  return pclOption ? pclOption->pclGetInterface() : nullptr;
}
void COperationsOptions::InsereOption(int32_t nIndice) {
  m_champ.InsereOption(nIndice, false, nullptr, nullptr, nullptr);
}
void COperationsOptions::DeplaceOption(int32_t a, int32_t b) { m_champ.DeplaceOption(a, b); }
OXBOOL COperationsOptions::bGetRepartitDansLigne() { return Booleen(m_champ.bRepartitDansLigne()); }
void COperationsOptions::SetRepartitDansLigne(OXBOOL b) { m_champ.SetRepartitDansLigne(b != OXFALSE); }
int32_t COperationsOptions::nGetModeHauteur() { return m_champ.nGetModeHauteur(); }
void COperationsOptions::SetModeHauteur(int32_t n) { m_champ.SetModeHauteur(n); }
void COperationsOptions::SetAnimationOptions(int32_t n) { m_champ.SetAnimationOptions(n); }
int32_t COperationsOptions::nGetAnimationOptions() { return m_champ.nGetAnimationOptions(); }
void COperationsOptions::SetLignesImageCoche(int32_t n) { m_champ.SetLignesImageCoche(n); }
// Calls nGetLignesDemandees and not the control's own nGetLignesImageCoche, which answers the row
// count of the loaded glyph image when there is one.
int32_t COperationsOptions::nGetLignesImageCoche() { return m_champ.nGetLignesDemandees(); }
void COperationsOptions::SetSecondNombreCoche(int32_t n) {
  // Only the second count changes: the first is passed back as it stands because SetNombreDessins
  // takes both. Without a style the call does nothing.
  if (CElementStyleInterrupteur* pclStyle = m_champ.pclGetStyleInterrupteur())
    pclStyle->image.SetNombreDessins(pclStyle->image.nDessinsX, n);
}
int32_t COperationsOptions::nGetSecondNombreCoche() {
  CElementStyleInterrupteur* pclStyle = m_champ.pclGetStyleInterrupteur();
  return pclStyle ? pclStyle->image.nDessinsY : 0;
}
void COperationsOptions::AjouteObjetOption(void* pclInterfaceOption) {
  // An object that is not an option arrives in the control's method as null, here and in
  // InsereObjetOption.
  m_champ.AjouteObjetOption(pclOptionDe(pclInterfaceOption));
}
void COperationsOptions::InsereObjetOption(int32_t nIndice, void* pclInterfaceOption) {
  m_champ.InsereObjetOption(nIndice, pclOptionDe(pclInterfaceOption));
}
// Lays the options out at once, for callers that need positions before the next ordinary layout.
// It also works for a control that has no window yet.
void COperationsOptions::DisposeMaintenant() {
  CChampInterrupteur& champ = m_champ;
  RECT client{};
  if (const HWND hWnd = champ.hGetHwnd()) {
    GetClientRect(hWnd, &client);
  } else {
    champ.GetRectangleContenu(client);
    // Without a window the content rectangle stands in for the client area, which starts at 0,0: a
    // content of (10,20)-(110,70) becomes (0,0)-(100,50).
    OffsetRect(&client, -client.left, -client.top);
  }
  // Declared before the drawing context that uses it, so it is destroyed after that context; the
  // order of the two lines matters.
  const ox::WindowDc hdc(champ.hGetHwnd());
  CContexteDessin contexte(hdc.get(), POINT{}, 0);
  champ.DisposeOptions(&contexte, client);
}
void COperationsOptions::GetRectInterieur1(int32_t nIndice, RECT* prc) {
  // The layout comes first so that the rectangle reflects changes made since the last one. It runs
  // even when prc is null or the index has no option.
  DisposeMaintenant();
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  if (prc) *prc = pclOption ? pclOption->GetRectOption() : RECT{};
}
void COperationsOptions::GetRectInterieur2(int32_t nIndice, RECT* prc) {
  // Same order as GetRectInterieur1, but the answer is the option's drawing rectangle rather than
  // its whole rectangle.
  DisposeMaintenant();
  COptionInterrupteur* pclOption = m_champ.pclGetOption(nIndice);
  if (prc) *prc = pclOption ? pclOption->GetRectDessin() : RECT{};
}
int32_t COperationsOptions::nGetOptionImage() { return m_champ.nGetOptionImage(); }

// ---- The interface objects: the shared option slots forward to the operations.

#define OX_OPTIONS_FORWARD_SLOT_(slot, result, name, parameters, arguments) \
  result CLASSE_OPTIONS_::name parameters { return COperationsOptions(CHAMP_OPTIONS_).name arguments; }

CInterfaceChampInterrupteur::CInterfaceChampInterrupteur(CChampInterrupteur& champ) : CInterfaceChamp(champ) {}
CChampInterrupteur& CInterfaceChampInterrupteur::Interrupteur() const {
  // The downcast holds because the constructor accepts nothing but a CChampInterrupteur.
  return static_cast<CChampInterrupteur&>(Champ());
}
// The forwarding macro names these two without receiving them as parameters, so both must be
// defined before the slot list expands. They are undefined afterwards to take other values for the
// radio button. A slot added to the list needs a COperationsOptions method with the same name and
// matching parameters.
#define CLASSE_OPTIONS_ CInterfaceChampInterrupteur
#define CHAMP_OPTIONS_ Interrupteur()
OX220OBJ_OPTIONS_TYPE_SLOTS(OX_OPTIONS_FORWARD_SLOT_)
#undef CLASSE_OPTIONS_
#undef CHAMP_OPTIONS_
void CInterfaceChampInterrupteur::DetruitInterface(uint32_t nDrapeaux) {
  // Only the lowest bit asks for the object to be freed: 1 and 3 free it, 0 and 2 leave it.
  // Nothing may touch the object after that.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

CInterfaceChampSelecteur::CInterfaceChampSelecteur(CChampSelecteur& champ) : CInterfaceChamp(champ) {}
CChampSelecteur& CInterfaceChampSelecteur::Selecteur() const { return static_cast<CChampSelecteur&>(Champ()); }
#define CLASSE_OPTIONS_ CInterfaceChampSelecteur
#define CHAMP_OPTIONS_ Selecteur()
OX220OBJ_OPTIONS_TYPE_SLOTS(OX_OPTIONS_FORWARD_SLOT_)
#undef CLASSE_OPTIONS_
#undef CHAMP_OPTIONS_
#undef OX_OPTIONS_FORWARD_SLOT_

int32_t CInterfaceChampSelecteur::nGetOptionSelectionnee() { return Selecteur().nGetOptionCochee(); }
void CInterfaceChampSelecteur::ImporteBlocInterrupteur(const void* pOctets, uint32_t nTaille) {
  Selecteur().ImporteBlocInterrupteur(static_cast<const uint8_t*>(pOctets), nTaille);
}
uint32_t CInterfaceChampSelecteur::nExporteBlocInterrupteur(void* pOctets, uint32_t nCapacite) {
  std::vector<uint8_t> octets;
  Selecteur().ExporteBlocInterrupteur(octets);
  // All or nothing: a null or too small buffer is left untouched and the full size is still
  // returned. With a block of 180 bytes and a capacity of 100, nothing is copied and 180 comes
  // back, so the caller can retry with enough room. The block is built anew on each call, so its
  // size may differ if the control changed in between.
  if (pOctets && nCapacite >= octets.size()) std::copy(octets.begin(), octets.end(), static_cast<uint8_t*>(pOctets));
  return uint32_t(octets.size());
}
OXBOOL CInterfaceChampSelecteur::bGetModeValeurRenvoyee() { return Booleen(Selecteur().bModeValeurRenvoyee()); }
void CInterfaceChampSelecteur::SetModeValeurRenvoyee(OXBOOL b) { Selecteur().SetModeValeurRenvoyee(b != OXFALSE); }
void CInterfaceChampSelecteur::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
