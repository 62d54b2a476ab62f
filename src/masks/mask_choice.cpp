#include "masks/mask_choice.h"

#include <string>

#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/numeric_mask.h"
#include "masks/relative_duration_mask.h"
#include "masks/text_mask.h"

namespace ox {
namespace {

// The prefix of a mask text that holds a regular expression.
constexpr std::wstring_view kPrefixeExpression = L"regexp:";

// The storage format of the mask a control held, when it was a mask with one (a date, time or duration mask).
const wchar_t* PreviousStorageFormat(CMasque* previous) {
  if (!previous) return nullptr;
  if (auto* duration = dynamic_cast<CMasqueDuree*>(previous)) return duration->pszGetFormatStockage();
  if (CMasqueDate* date = previous->pclGetMasqueDate()) return date->pszGetFormatStockage();
  return nullptr;
}

}  // namespace

const wchar_t* MasqueParDefaut(InputKind kind) {
  switch (kind) {
    case InputKind::Numeric:
      return L"9999999999";
    case InputKind::Date:
      return L"JJ/MM/AAAA";
    case InputKind::Time:
      return L"HH:MM";
    case InputKind::Currency:
      // The decimal point of a numeric picture is ",": with "." before the cents, the cents would be read as
      // one more digit group and an amount of 1234.56 would show as "12 34".
      return L"999 999 999 999 999,99";
    case InputKind::Duration:
      return kMasqueDureeDefaut;
    default:
      return L"";
  }
}

MaskChoice ChoisitMasque(InputKind kind, const MaskValue& value, const wchar_t* storageFormat, CMasque* previous,
                         const wchar_t* displayOption, bool keepMaximumLength, CXError* error) {
  MaskChoice choice;
  const std::wstring text = value.isNumber ? std::to_wstring(value.number) : std::wstring(Vue(value.text));
  const bool hasOption = displayOption && *displayOption;
  switch (kind) {
    case InputKind::Date:
    case InputKind::Time:
    case InputKind::Duration: {
      // The values already stored keep their format when the control is given another mask; a mask that had
      // none (a numeric or text mask) leaves the format given.
      const wchar_t* kept = PreviousStorageFormat(previous);
      std::wstring format = kept ? kept : (storageFormat ? storageFormat : L"");
      const wchar_t* f = format.empty() ? nullptr : format.c_str();
      if (kind == InputKind::Date && hasOption && std::wstring_view(displayOption) == kMasqueDureeRelative) {
        choice.mask = new CMasqueDureeRelative(text.c_str(), f);
        return choice;
      }
      if (kind == InputKind::Duration)
        choice.mask = new CMasqueDuree(text.c_str(), f);
      else
        choice.mask = new CMasqueDate(text.c_str(), kind == InputKind::Date, f);
      break;
    }
    case InputKind::Numeric:
    case InputKind::Currency:
      if (bEstMasqueHexa(text.c_str())) return {new CMasqueHexa(text.c_str(), storageFormat), true, false};
      choice.mask = new CMasqueNumerique(text.c_str());
      break;
    default:
      if (value.isNumber) {
        choice.mask = pclCreeMasqueTexte(value.number);
        choice.clearMaximumLength =
            !keepMaximumLength && (value.number == 10 || value.number == 16 || value.number == 17);
        return choice;
      }
      if (text.empty()) {
        choice.mask = pclCreeMasqueTexte(0);
        return choice;
      }
      // The prefix in any case: a picture cannot begin with it, as none of its letters is a picture letter.
      if (EgalSansCasse(std::wstring_view(text).substr(0, kPrefixeExpression.size()), kPrefixeExpression)) {
        choice.mask = pclCreeMasqueExpressionReguliere(text.c_str() + kPrefixeExpression.size(), error);
        if (!choice.mask) {
          choice.mask = pclCreeMasqueTexte(0);
          choice.ok = false;
        }
        return choice;
      }
      choice.mask = new CMasqueExpression(text.c_str());
      return choice;
  }
  if (hasOption) choice.mask->SetMasques(text.c_str(), displayOption);
  return choice;
}

}  // namespace ox

bool bTexteValeurVide(const wchar_t* texte, bool zeroEstVide) {
  std::wstring_view t = ox::Vue(texte);
  while (!t.empty() && t.back() == L' ') t.remove_suffix(1);
  if (t.empty()) return true;
  if (!zeroEstVide) return false;
  return t.find_first_not_of(L'0') == std::wstring_view::npos;
}
