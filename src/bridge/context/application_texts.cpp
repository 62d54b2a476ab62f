#include "bridge/context/application_texts.h"

#include <map>
#include <mutex>
#include <string>

#include "core/strings/wide_string.h"

namespace {
struct Textes {
  std::mutex verrou;
  std::map<int32_t, std::wstring> table;
};
Textes& LesTextes() {
  static Textes* textes = new Textes;  // read until the process ends
  return *textes;
}
}  // namespace

void ox::SetTexteApplication(int32_t nTexte, const wchar_t* pszTexte) {
  Textes& t = LesTextes();
  std::lock_guard<std::mutex> garde(t.verrou);
  if (!pszTexte || !*pszTexte)
    t.table.erase(nTexte);
  else
    t.table[nTexte] = pszTexte;
}

bool bTexteApplication(int32_t nTexte, CChaine& sTexte) {
  Textes& t = LesTextes();
  std::lock_guard<std::mutex> garde(t.verrou);
  const auto it = t.table.find(nTexte);
  if (it == t.table.end()) {
    sTexte.Vide();
    return false;
  }
  sTexte.Affecte(it->second.c_str());
  return true;
}
