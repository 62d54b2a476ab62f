// Service 15: the names of the language functions and of the properties. The library holds none of them; the
// host makes each name from one table of per-language stems and the number in the description record, so that
// a name is stable and says which entry it belongs to.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <map>
#include <mutex>
#include <string>

#include <ox220obj/vm_execution.h>

#include <ox220obj/component_description.h>
#include <ox220obj/functions.h>
#include <ox220obj/vm_name_service.h>

#include "host.h"
#include "service_registry.h"
#include "value_codes.h"

namespace ox::host {
namespace {

constexpr int32_t kCurrentLanguage = static_cast<int32_t>(NameLanguage::kCurrent);
constexpr int kLanguageCount = 3;
constexpr int kFrench = 12, kEnglish = 9, kChinese = 4;

// Stems by language index: 0 French, 1 English, 2 Chinese.
struct Stems {
  const wchar_t* property;
  const wchar_t* function;
};
constexpr Stems kStems[kLanguageCount] = {
    {L"Propriete", L"Fonction"},
    {L"Property", L"Function"},
    {L"\u5C5E\u6027", L"\u51FD\u6570"},
};

int LanguageIndex(int32_t requested) {
  if (requested >= 0 && requested < kLanguageCount) return requested;
  switch (Settings().applicationLanguage) {
    case kEnglish:
      return 1;
    case kChinese:
      return 2;
    case kFrench:
    default:
      return 0;
  }
}

// Names are made once and kept, so that the pointers handed out stay valid for the process.
const wchar_t* Name(const wchar_t* stem, uint32_t number) {
  static std::mutex lock;
  static std::map<std::wstring, std::wstring> names;
  wchar_t buffer[64];
  swprintf(buffer, 64, L"%ls%03u", stem, number);
  std::lock_guard guard(lock);
  return names.try_emplace(buffer, buffer).first->second.c_str();
}

// The name service: a function's or a property's name from its description record.
class NameService final : public IServiceNomsVM {
 public:
  const wchar_t* OXSTDCALL pszNomFonction(const DescFonctions* record, int32_t) override {
    if (record == nullptr) return L"";
    return Name(kStems[LanguageIndex(kCurrentLanguage)].function, record->nNumero);
  }
  const wchar_t* OXSTDCALL pszNomPropriete(const DescProprietes* record, int32_t language) override {
    if (record == nullptr || record->nIdentifiant < static_cast<uint32_t>(kFirstPropertyIdentifier)) return L"";
    return Name(kStems[LanguageIndex(language)].property, record->nIdentifiant - kFirstPropertyIdentifier);
  }
};

NameService service;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kNames),
                                       [] { return reinterpret_cast<OXMOT>(static_cast<IServiceNomsVM*>(&service)); });

}  // namespace
}  // namespace ox::host
