// The language functions that edit the options of a check box or a radio button: an option added, inserted or
// deleted, and their count. The program numbers options from 1. The functions come in two sets that differ only in
// the error that refuses another control.
#include <stdint.h>

#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/simple/options/check_box.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// What the functions answer for a control that has no options.
constexpr int32_t kAucun = -1;
// The smallest number of options that a control keeps.
constexpr int32_t kOptionsMinimum = 1;

// The check box or radio button that the designation names, or null after the error of the function's set.
CChampInterrupteur* pclVerifieOptions(CObjetComposante& appelant, CObjet* pclObjet, uint32_t nErreur) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp != nullptr) {
    const int32_t nType = pclChamp->nGetType();
    if (nType == ox::nIdType(ox::ControlType::CheckBox) || nType == ox::nIdType(ox::ControlType::RadioButton))
      return static_cast<CChampInterrupteur*>(pclChamp);
  }
  SignaleErreur(appelant, nErreur, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  return nullptr;
}

// An option appended with its texts (a text left out stays unset); the new number of options.
int32_t nOptionAjoute(CObjetComposante& appelant, CObjet* pclObjet, uint32_t nErreur, const wchar_t* pszTexte1,
                      const wchar_t* pszTexte2, const wchar_t* pszTexte3) {
  CChampInterrupteur* pclChamp = pclVerifieOptions(appelant, pclObjet, nErreur);
  if (pclChamp == nullptr) return kAucun;
  pclChamp->AjouteOption(pszTexte1, pszTexte2, pszTexte3);
  return pclChamp->nGetNbOptions();
}

// An option inserted before option n; a number past the end appends, one below 1 inserts at the front. The number
// that the new option takes.
int32_t nOptionInsere(CObjetComposante& appelant, CObjet* pclObjet, uint32_t nErreur, int32_t nNumero,
                      const wchar_t* pszTexte1, const wchar_t* pszTexte2, const wchar_t* pszTexte3) {
  CChampInterrupteur* pclChamp = pclVerifieOptions(appelant, pclObjet, nErreur);
  if (pclChamp == nullptr) return kAucun;
  const int32_t nIndice = std::clamp(nNumero - 1, 0, pclChamp->nGetNbOptions());
  pclChamp->InsereOption(nIndice, true, pszTexte1, pszTexte2, pszTexte3);
  return nIndice + 1;
}

// Option n deleted: error 10015 outside the options, 10646 for the only one, which stays.
void OptionSupprime(CObjetComposante& appelant, CObjet* pclObjet, uint32_t nErreur, int32_t nNumero) {
  CChampInterrupteur* pclChamp = pclVerifieOptions(appelant, pclObjet, nErreur);
  if (pclChamp == nullptr) return;
  const wchar_t* pszNom = pszOuVide(pclChamp->pszGetNom());
  if (nNumero < 1 || nNumero > pclChamp->nGetNbOptions()) {
    SignaleErreur(appelant, ox::kErrorNumberNotValid, nNumero, pszNom);
    return;
  }
  if (pclChamp->nGetNbOptions() <= kOptionsMinimum) {
    SignaleErreur(appelant, ox::kErrorLastOption, pszNom, kOptionsMinimum);
    return;
  }
  pclChamp->bSupprimeOption(nNumero - 1, true);
}

// The two sets: 539 to 541, and 544 to 546 with 588.
constexpr uint32_t kErreur1 = ox::kErrorNotAnOptionControl, kErreur2 = ox::kErrorNotAnOptionControl2;

int32_t nAjoute1(CObjetComposante& a, CObjet* o, const wchar_t* t1) {
  return nOptionAjoute(a, o, kErreur1, t1, nullptr, nullptr);
}
int32_t nAjoute2(CObjetComposante& a, CObjet* o, const wchar_t* t1, const wchar_t* t2) {
  return nOptionAjoute(a, o, kErreur1, t1, t2, nullptr);
}
int32_t nAjoute3(CObjetComposante& a, CObjet* o, const wchar_t* t1, const wchar_t* t2, const wchar_t* t3) {
  return nOptionAjoute(a, o, kErreur1, t1, t2, t3);
}
int32_t nAjouteBis1(CObjetComposante& a, CObjet* o, const wchar_t* t1) {
  return nOptionAjoute(a, o, kErreur2, t1, nullptr, nullptr);
}
int32_t nAjouteBis2(CObjetComposante& a, CObjet* o, const wchar_t* t1, const wchar_t* t2) {
  return nOptionAjoute(a, o, kErreur2, t1, t2, nullptr);
}
int32_t nAjouteBis3(CObjetComposante& a, CObjet* o, const wchar_t* t1, const wchar_t* t2, const wchar_t* t3) {
  return nOptionAjoute(a, o, kErreur2, t1, t2, t3);
}
int32_t nInsere1(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1) {
  return nOptionInsere(a, o, kErreur1, n, t1, nullptr, nullptr);
}
int32_t nInsere2(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1, const wchar_t* t2) {
  return nOptionInsere(a, o, kErreur1, n, t1, t2, nullptr);
}
int32_t nInsere3(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1, const wchar_t* t2, const wchar_t* t3) {
  return nOptionInsere(a, o, kErreur1, n, t1, t2, t3);
}
int32_t nInsereBis1(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1) {
  return nOptionInsere(a, o, kErreur2, n, t1, nullptr, nullptr);
}
int32_t nInsereBis2(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1, const wchar_t* t2) {
  return nOptionInsere(a, o, kErreur2, n, t1, t2, nullptr);
}
int32_t nInsereBis3(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* t1, const wchar_t* t2,
                    const wchar_t* t3) {
  return nOptionInsere(a, o, kErreur2, n, t1, t2, t3);
}
void Supprime1(CObjetComposante& a, CObjet* o, int32_t n) { OptionSupprime(a, o, kErreur1, n); }
void SupprimeBis(CObjetComposante& a, CObjet* o, int32_t n) { OptionSupprime(a, o, kErreur2, n); }
int32_t nOptionNombreBis(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampInterrupteur* pclChamp = pclVerifieOptions(appelant, pclObjet, kErreur2);
  return pclChamp != nullptr ? pclChamp->nGetNbOptions() : kAucun;
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kString82,
                   kChaine = ox::arg::kString79, kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k539[] = {Syntaxe<Fonction::kOptionAdd, nAjoute3, kEntier, kChamp, kTexte, kTexte, kTexte>(),
                                Syntaxe<Fonction::kOptionAdd, nAjoute2, kEntier, kChamp, kTexte, kTexte>(),
                                Syntaxe<Fonction::kOptionAdd, nAjoute1, kEntier, kChamp, kTexte>()};
constexpr DescSyntaxe k540[] = {Syntaxe<Fonction::kOptionDelete, Supprime1, kRien, kChamp, kEntier>()};
constexpr DescSyntaxe k541[] = {
    Syntaxe<Fonction::kOptionInsert, nInsere2, kEntier, kChamp, kEntier, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionInsert, nInsere1, kEntier, kChamp, kEntier, kTexte>(),
    Syntaxe<Fonction::kOptionInsert, nInsere3, kEntier, kChamp, kEntier, kTexte, kTexte, kTexte>()};
constexpr DescSyntaxe k544[] = {
    Syntaxe<Fonction::kOptionAdd2, nAjouteBis1, kEntier, kChamp, kTexte>(),
    Syntaxe<Fonction::kOptionAdd2, nAjouteBis2, kEntier, kChamp, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionAdd2, nAjouteBis3, kEntier, kChamp, kTexte, kTexte, kChaine>()};
constexpr DescSyntaxe k545[] = {
    Syntaxe<Fonction::kOptionInsert2, nInsereBis1, kEntier, kChamp, kEntier, kTexte>(),
    Syntaxe<Fonction::kOptionInsert2, nInsereBis2, kEntier, kChamp, kEntier, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionInsert2, nInsereBis3, kEntier, kChamp, kEntier, kTexte, kTexte, kTexte>()};
constexpr DescSyntaxe k546[] = {Syntaxe<Fonction::kOptionDelete2, SupprimeBis, kRien, kChamp, kEntier>()};
constexpr DescSyntaxe k588[] = {Syntaxe<Fonction::kOptionCount2, nOptionNombreBis, kEntier, kChamp>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kOptionAdd, k539),     ox::fn::Ligne(Fonction::kOptionDelete, k540),
    ox::fn::Ligne(Fonction::kOptionInsert, k541),  ox::fn::Ligne(Fonction::kOptionAdd2, k544),
    ox::fn::Ligne(Fonction::kOptionInsert2, k545), ox::fn::Ligne(Fonction::kOptionDelete2, k546),
    ox::fn::Ligne(Fonction::kOptionCount2, k588),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleOptions = {"check-box options", kLignes};
}  // namespace ox::fn
