#include "bridge/context/text_hash_table.h"

#include <wchar.h>

#include "bridge/vm/vm_string.h"

CTableHachageTexte::CTableHachageTexte() : CTableHachage(kSeaux) {}

uint32_t CTableHachageTexte::nHache(Cle cle) const { return nHacheTexte(reinterpret_cast<const wchar_t*>(cle)); }

bool CTableHachageTexte::bEgal(Cle cleRangee, Cle cle) const {
  const auto* a = reinterpret_cast<const wchar_t*>(cleRangee);
  const auto* b = reinterpret_cast<const wchar_t*>(cle);
  return wcscmp(a ? a : L"", b ? b : L"") == 0;
}

int32_t ChaineVMAffecteSz(void** ppChaineVM, const wchar_t* pszTexte) {
  CChaineVM chaine;
  chaine.AdopteTexte(static_cast<wchar_t*>(*ppChaineVM));
  const int64_t longueur = pszTexte ? static_cast<int64_t>(wcslen(pszTexte)) : 0;
  const int32_t code = chaine.nAffecte(longueur ? pszTexte : L"", longueur);
  *ppChaineVM = chaine.pDetache();
  return code;
}
