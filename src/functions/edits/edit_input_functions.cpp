// The language functions of what an edit control's input rests on: the separators and the currency symbol that the
// numeric masks show, and the drop-down calendar of a date edit.
#include <stdint.h>

#include <ox220obj/control_reference.h>

#include <string_view>

#include "controls/base/control.h"
#include "controls/edit/edit/edit.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "masks/numeric_mask.h"

namespace {

using ox::fn::Fonction;

// The kinds of function 261: the decimal separator, the thousands separator (one character each), the currency
// symbol (a text).
constexpr int32_t kSeparateurDecimal = 0;
constexpr int32_t kSymboleMonetaire = 2;

// 261: a separator or the currency symbol of the numeric masks, over the regional settings. An empty text changes
// nothing; a separator is exactly one character.
void MasqueSeparateur(CObjetComposante& appelant, int32_t nGenre, const wchar_t* pszTexte) {
  const std::wstring_view texte = pszTexte != nullptr ? pszTexte : L"";
  if (nGenre < kSeparateurDecimal || nGenre > kSymboleMonetaire) {
    SignaleErreur(appelant, ox::kErrorInvalidValue, nGenre);
    return;
  }
  if (texte.empty()) return;
  if ((nGenre != kSymboleMonetaire && texte.size() != 1) || !SetSeparateurLangage(nGenre, pszTexte))
    SignaleErreur(appelant, ox::kErrorInvalidValue, nGenre);
}

// The edit control of a reference that opens a calendar: a date edit, or the edit of a table column of dates.
CChampSaisie* pclSaisieDate(IReferenceChamp* pclReference) {
  CObjet* pclObjet = pclReference != nullptr ? pclReference->pclGetThis() : nullptr;
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  CChampSaisie* pclSaisie = pclChamp != nullptr ? pclChamp->pclGetPartieSaisie() : nullptr;
  return pclSaisie != nullptr && pclSaisie->eGetTypeSaisie() == ox::kEditDate ? pclSaisie : nullptr;
}

// 369: the drop-down calendar of a date edit, the focus coming back to the edit.
void SaisieOuvreCalendrier(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclSaisieDate(pclReference) == nullptr) {
    SignaleErreur(appelant, ox::kErrorNotADateEdit,
                  pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"");
    return;
  }
  // TODO(schedule): the edit opens its calendar window ("_OmbrixCal_" and the edit's name), and the focus comes back
  // to the edit, once the drop-down calendar is built.
  ox::fn::SignaleNonDisponible(appelant);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kTextValue,
                   kReference = ox::fn::code::kControlReference1000;

constexpr DescSyntaxe k261[] = {Syntaxe<Fonction::kMaskSeparator, MasqueSeparateur, kRien, kEntier, kTexte>()};
constexpr DescSyntaxe k369[] = {Syntaxe<Fonction::kDateEditCalendar, SaisieOuvreCalendrier, kRien, kReference>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kMaskSeparator, k261),
    ox::fn::Ligne(Fonction::kDateEditCalendar, k369),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleSaisieMasques = {"edit masks and calendar", kLignes};
}  // namespace ox::fn
