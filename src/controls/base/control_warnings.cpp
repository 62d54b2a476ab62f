/*
 * Reports a control's warnings to the VM and converts typed values according to the string mode of
 * that VM. The work starts from the control's execution context: with no control or no context,
 * warnings and value checks are off and texts are written as UTF-16. An integer is read directly
 * if possible, then through a converted copy, and warnings about it go out when value checking is
 * on. The object methods at the end find an object's VM counterpart by its full name and send it
 * events by its identifier.
 */
#include "controls/base/control_warnings.h"

#include <windows.h>

#include <string>

#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "controls/base/value_conversion.h"
#include "core/strings/wide_string.h"

namespace {

constexpr uint16_t kIntegerType = 8;
constexpr uint32_t kCodePage1252 = 1252;

IMachineVirtuelle* pclContexte(CChamp* pclChamp) { return pclChamp ? ox::ContexteExecution(*pclChamp) : nullptr; }

bool bModeAnsi(CChamp* pclChamp) {
  IMachineVirtuelle* pclVM = pclContexte(pclChamp);
  if (!pclVM) return false;
  return ox::bModeChaineOctets(pclVM->nGetModeChaine());
}

// The text as an 8-bit string value of the code page.
void SetTexteAnsi(CValeur& valeur, const wchar_t* pszTexte, uint32_t nPageCode) {
  CChaineVMA texte;
  // A null text is stored as an empty 8-bit string.
  ChaineVMAffecteN(texte.ppVariable(), pszTexte ? pszTexte : L"", -1, 0, nPageCode);
  valeur.SetType19(&texte);
}

}  // namespace

namespace ox {

bool bAvertissementsActifs(CChamp* pclChamp) {
  IMachineVirtuelle* pclVM = pclContexte(pclChamp);
  return pclVM && pclVM->bAvertissementsActifs();
}

bool bVerificationValeurs(CChamp* pclChamp) {
  IMachineVirtuelle* pclVM = pclContexte(pclChamp);
  return pclVM && pclVM->bVerificationValeurs();
}

}  // namespace ox

void SignaleErreur(CChamp* pclChamp, bool bParFenetre, CXError& erreur) {
  if (!ox::bAvertissementsActifs(pclChamp)) return;
  // This needs no null test: the check above is true only for a non-null control that has a
  // context.
  IMachineVirtuelle* pclVM = pclContexte(pclChamp);
  CChaine sNom;
  pclChamp->GetNomComplet(sNom);
  CChaine sPrefixe;
  sPrefixe.Affecte(L"<");
  sPrefixe.Ajoute(sNom.pszOuVide());
  sPrefixe.Ajoute(L"> : ");
  erreur.PrefixeTexte(sPrefixe.pszOuVide());
  // The direct report needs both conditions, the caller's request and a parent window that has its
  // native window; otherwise the report carries the control's VM object, which may be null.
  if (!bParFenetre || !pclChamp->bFenetreMereAFenetre()) {
    void* pclObjetVM = pclChamp->pclGetObjetVM();
    pclVM->SignaleErreurObjet(&erreur, pclObjetVM);
    // The object obtained above comes with a reference, which is given back once the report is
    // done.
    if (pclObjetVM) static_cast<IObjetVM*>(pclObjetVM)->nLibereReference();
    return;
  }
  pclVM->SignaleErreurDirecte(&erreur);
}

int32_t nValeurEnEntier(CChamp* pclChamp, bool bParFenetre, const CValeur& valeur, int32_t nDefaut) {
  int32_t n = 0;
  if (nValeurVersEntier(valeur, &n) == 0) return n;
  // The conversion works on a copy because it changes the value's type, and the caller's value is
  // const.
  CValeur copie(valeur);
  const bool bConverti = copie.nConvertitType(kIntegerType, nullptr, 1) == 0 && nValeurVersEntier(copie, &n) == 0;
  if (ox::bVerificationValeurs(pclChamp)) {
    // The text as the control reads it: 8-bit strings (of an 8-bit run) warn like UTF-16 ones.
    CChaine sTexte;
    LitTexteValeur(pclChamp, valeur, sTexte);
    const wchar_t* pszTexte = sTexte.pszOuVide();
    const bool bChaine = bEstTypeChaine(valeur) || bTypeValeurGroupe11(valeur);
    // A text can convert and still warn. If L"-5" converts, -5 is returned, but '-' sorts below
    // '0', so the not-a-number warning goes out. An empty text also warns, since its first unit is
    // the terminator.
    if (!bConverti)
      ErreurAvertissement(pclChamp, bParFenetre, ox::kWarningValueNotConverted, pszTexte);
    else if (bChaine && (pszTexte[0] < L'0' || pszTexte[0] > L'9'))
      ErreurAvertissement(pclChamp, bParFenetre, ox::kWarningValueNotANumber, pszTexte);
  }
  // The flag decides, not n, which a failed attempt may have left at any value.
  return bConverti ? n : nDefaut;
}

void ConvertitValeurSelonMode(CChamp* pclChamp, CValeur& valeur) {
  if (!bEstTypeChaine(valeur) || !bModeAnsi(pclChamp)) return;
  ConvertitEnAnsi(valeur, static_cast<int32_t>(pclChamp->nGetPageCode()));
}

void LitTexteValeur(CChamp* pclChamp, const CValeur& valeur, CChaine& sTexte) {
  // An 8-bit text is read in the control's code page in an 8-bit run, else in the current ANSI one.
  const char* pszAnsi = nullptr;
  if (bTypeValeurGroupe11(valeur) && valeur.Conv().nGetTexteA(&pszAnsi) == 0 && pszAnsi) {
    const UINT nPageAnsi = bModeAnsi(pclChamp) ? pclChamp->nGetPageCode() : CP_ACP;
    // With length -1 the count includes the terminator: "abc" gives 4. A result of 0 means
    // failure, and the one-unit buffer below then yields an empty text.
    const int nUnites = MultiByteToWideChar(nPageAnsi, 0, pszAnsi, -1, nullptr, 0);
    std::wstring texte(nUnites > 0 ? static_cast<size_t>(nUnites) : 1, L'\0');
    if (nUnites > 0) MultiByteToWideChar(nPageAnsi, 0, pszAnsi, -1, texte.data(), nUnites);
    sTexte.Affecte(texte.c_str());
    return;
  }
  CValeur porteur;
  // 8-bit texts of an 8-bit run are read in the control's code page.
  const int32_t nPage = bModeAnsi(pclChamp) ? static_cast<int32_t>(pclChamp->nGetPageCode()) : ox::kCurrentCodePage;
  sTexte.Affecte(pszValeurEnChaine(valeur, porteur, nPage));
}

// Despite the name, this answers whether the control's context runs 8-bit strings.
bool CChamp::bFenetreActive(CChamp* pclChamp) { return bModeAnsi(pclChamp); }

void CChamp::SetTexteDansValeur(CValeur& destination, const wchar_t* pszTexte) {
  if (bModeAnsi(this))
    SetTexteAnsi(destination, pszTexte, nGetPageCode());
  else
    destination.SetChaine(pszTexte ? pszTexte : L"");
}

// Unlike SetTexteDansValeur, the 8-bit form uses code page 1252 whatever the control's own page
// is.
void CChamp::SetTexteAnsiDansValeur(CValeur& valeur, const wchar_t* pszTexte) {
  if (bModeAnsi(this))
    SetTexteAnsi(valeur, pszTexte, kCodePage1252);
  else
    valeur.SetChaine(pszTexte ? pszTexte : L"");
}

void* CObjet::pclGetObjetVM() {
  CChamp* pclChamp = pclGetChamp();
  IMachineVirtuelle* pclVM = pclContexte(pclChamp);
  if (!pclVM) return nullptr;
  CChaine sNom;
  GetNomComplet(sNom);
  return pclVM->pclGetObjetVM(sNom.pszOuVide());
}

bool CObjet::bEnvoieEvenement(int32_t nEvenement) {
  IMachineVirtuelle* pclVM = pclContexte(pclGetChamp());
  if (!pclVM) return false;
  const uint64_t nId = nGetIdentifiant();
  // The 64-bit identifier travels as its low half, then its high half: 0x0000000500000007 is
  // passed as 7 and 5. The event number keeps its low 16 bits.
  return pclVM->bEvenementObjet(static_cast<uint32_t>(nId), static_cast<uint32_t>(nId >> 32), nEvenement & 0xFFFF,
                                m_nCookieEvenement) != 0;
}
