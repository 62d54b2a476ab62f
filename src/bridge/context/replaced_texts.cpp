// The texts of the library that the application replaces by number, within the range it may replace.
#include <stdlib.h>
#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "core/errors/error_definitions.h"

namespace {

bool bRemplacable(uint32_t identifiant) {
  return identifiant >= CContexteApplication::kPremierTexteRemplacable &&
         identifiant <= CContexteApplication::kDernierTexteRemplacable;
}

void RefuseIdentifiant(CXError* erreur, uint32_t identifiant) {
  ox::EcritErreurEntier(erreur, ox::kErrorInvalidValue, static_cast<int32_t>(identifiant));
}

}  // namespace

bool CContexteApplication::bRemplaceTexte(uint32_t nIdentifiant, const wchar_t* pszTexte, CXError* pErreur) {
  if (!bRemplacable(nIdentifiant)) {
    RefuseIdentifiant(pErreur, nIdentifiant);
    return false;
  }
  wchar_t* copie = _wcsdup(pszTexte ? pszTexte : L"");
  if (!copie) return false;
  for (TexteRemplace& texte : tabTextesRemplaces) {
    if (texte.nIdentifiant != nIdentifiant) continue;
    free(texte.pszTexte);
    texte.pszTexte = copie;
    return true;
  }
  tabTextesRemplaces.Ajoute(TexteRemplace{nIdentifiant, copie});
  return true;
}

bool CContexteApplication::bRetireTexteRemplace(uint32_t nIdentifiant, CXError* pErreur) {
  if (!bRemplacable(nIdentifiant)) {
    RefuseIdentifiant(pErreur, nIdentifiant);
    return false;
  }
  for (int32_t i = 0; i < tabTextesRemplaces.nNombre(); ++i) {
    if (tabTextesRemplaces[i].nIdentifiant != nIdentifiant) continue;
    free(tabTextesRemplaces[i].pszTexte);
    tabTextesRemplaces.Supprime(i);
    break;
  }
  return true;
}

const wchar_t* CContexteApplication::pszTexteRemplace(uint32_t nIdentifiant) const {
  for (const TexteRemplace& texte : tabTextesRemplaces)
    if (texte.nIdentifiant == nIdentifiant) return texte.pszTexte;
  return nullptr;
}

const wchar_t* CContexteApplication::pszTexteDeRepli(uint32_t nIdentifiant, uint32_t nContexte) const {
  constexpr uint32_t kCopie = 31901, kCopieTout = 32063, kContexteCopie = 4101;
  struct Repli {
    uint32_t nSource, nCible;
  };
  constexpr Repli kReplis[] = {{kCopie, kCopieTout}, {31917, kCopie}, {31916, 31902}, {31974, 31929}};
  if (nIdentifiant == kCopie && nContexte == kContexteCopie) {
    if (const wchar_t* pszTexte = pszTexteRemplace(kCopieTout)) return pszTexte;
  }
  if (const wchar_t* pszTexte = pszTexteRemplace(nIdentifiant)) return pszTexte;
  for (const Repli& repli : kReplis) {
    if (repli.nSource != nIdentifiant) continue;
    if (const wchar_t* pszTexte = pszTexteRemplace(repli.nCible)) return pszTexte;
  }
  return nullptr;
}
