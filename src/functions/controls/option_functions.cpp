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

// The body of one syntax: the error of its set, then the texts that the syntax takes (the others stay unset).
using Texte = const wchar_t*;
template <uint32_t nErreur, typename... Textes>
int32_t nAjoute(CObjetComposante& appelant, CObjet* pclObjet, Textes... textes) {
  const Texte aTextes[3] = {textes...};
  return nOptionAjoute(appelant, pclObjet, nErreur, aTextes[0], aTextes[1], aTextes[2]);
}
template <uint32_t nErreur, typename... Textes>
int32_t nInsere(CObjetComposante& appelant, CObjet* pclObjet, int32_t nNumero, Textes... textes) {
  const Texte aTextes[3] = {textes...};
  return nOptionInsere(appelant, pclObjet, nErreur, nNumero, aTextes[0], aTextes[1], aTextes[2]);
}
template <uint32_t nErreur>
void Supprime(CObjetComposante& appelant, CObjet* pclObjet, int32_t nNumero) {
  OptionSupprime(appelant, pclObjet, nErreur, nNumero);
}
int32_t nOptionNombreBis(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampInterrupteur* pclChamp = pclVerifieOptions(appelant, pclObjet, kErreur2);
  return pclChamp != nullptr ? pclChamp->nGetNbOptions() : kAucun;
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kString82,
                   kChaine = ox::arg::kString79, kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k539[] = {
    Syntaxe<Fonction::kOptionAdd, nAjoute<kErreur1, Texte, Texte, Texte>, kEntier, kChamp, kTexte, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionAdd, nAjoute<kErreur1, Texte, Texte>, kEntier, kChamp, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionAdd, nAjoute<kErreur1, Texte>, kEntier, kChamp, kTexte>()};
constexpr DescSyntaxe k540[] = {Syntaxe<Fonction::kOptionDelete, Supprime<kErreur1>, kRien, kChamp, kEntier>()};
constexpr DescSyntaxe k541[] = {
    Syntaxe<Fonction::kOptionInsert, nInsere<kErreur1, Texte, Texte>, kEntier, kChamp, kEntier, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionInsert, nInsere<kErreur1, Texte>, kEntier, kChamp, kEntier, kTexte>(),
    Syntaxe<Fonction::kOptionInsert, nInsere<kErreur1, Texte, Texte, Texte>, kEntier, kChamp, kEntier, kTexte, kTexte,
            kTexte>()};
constexpr DescSyntaxe k544[] = {
    Syntaxe<Fonction::kOptionAdd2, nAjoute<kErreur2, Texte>, kEntier, kChamp, kTexte>(),
    Syntaxe<Fonction::kOptionAdd2, nAjoute<kErreur2, Texte, Texte>, kEntier, kChamp, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionAdd2, nAjoute<kErreur2, Texte, Texte, Texte>, kEntier, kChamp, kTexte, kTexte, kChaine>()};
constexpr DescSyntaxe k545[] = {
    Syntaxe<Fonction::kOptionInsert2, nInsere<kErreur2, Texte>, kEntier, kChamp, kEntier, kTexte>(),
    Syntaxe<Fonction::kOptionInsert2, nInsere<kErreur2, Texte, Texte>, kEntier, kChamp, kEntier, kTexte, kTexte>(),
    Syntaxe<Fonction::kOptionInsert2, nInsere<kErreur2, Texte, Texte, Texte>, kEntier, kChamp, kEntier, kTexte, kTexte,
            kTexte>()};
constexpr DescSyntaxe k546[] = {Syntaxe<Fonction::kOptionDelete2, Supprime<kErreur2>, kRien, kChamp, kEntier>()};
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
