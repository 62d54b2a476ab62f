#include "bridge/foundation/value_tables.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "core/indexed/hash_table_walk.h"
#include "core/strings/text_compare.h"
#include "core/strings/wide_string.h"

namespace {
constexpr uint32_t kLocaleCourante = 0x10000001;  // the string service's current locale, without case
constexpr uint8_t kCodeTexte8 = 0x12;
constexpr uint8_t kCodeTexte8Bis = 0x13;

IConvertisseurValeur& Convertisseur(const CValeur& valeur) { return const_cast<CValeur&>(valeur).Convertisseur(); }

const wchar_t* pszSansEspaces(const wchar_t* texte) {
  while (texte && *texte == L' ') ++texte;
  return texte ? texte : L"";
}

const wchar_t* pszTexte(const CValeur& valeur) {
  const wchar_t* texte = nullptr;
  if (Convertisseur(valeur).nGetTexteW(&texte) != 0) texte = nullptr;
  return pszSansEspaces(texte);
}
}  // namespace

uint32_t nHacheValeurOctets(const CValeur& valeur) {
  if (valeur.nCode() == 0) return 0;
  const void* octets = nullptr;
  uint32_t taille = 0;
  if (Convertisseur(valeur).nGetAdresseDonnees(&octets) != 0 || Convertisseur(valeur).nGetTailleDonnees(&taille) != 0)
    return 1;
  uint32_t h = 0;
  const auto* p = static_cast<const uint8_t*>(octets);
  for (uint32_t i = 0; i < taille; ++i) h = (h + p[i]) ^ i;
  return h;
}

bool bValeursEgales(const CValeur& a, const CValeur& b) {
  if (a.nCode() != b.nCode()) return false;
  if (a.nCode() == 0) return true;
  int32_t reponse = 0;
  return nEgaliteValeurs(a, b, &reponse) == 0 && reponse != 0;
}

CTableHachageValeurTexte::~CTableHachageValeurTexte() {
  for (CParcoursTableHachage parcours(*this); !parcours.bFini(); parcours.Suivant()) {
    delete reinterpret_cast<CValeur*>(parcours.pPaire()->key);
    std::free(reinterpret_cast<wchar_t*>(parcours.pPaire()->value));
  }
}

void CTableHachageValeurTexte::Ajoute(const CValeur& valeur, const wchar_t* texte) {
  auto* cle = new CValeur(valeur);
  CTableHachage::Ajoute(reinterpret_cast<Cle>(cle), reinterpret_cast<Valeur>(pszDupliqueTexte(texte ? texte : L"")));
}

const wchar_t* CTableHachageValeurTexte::pszCherche(const CValeur& valeur) {
  Valeur texte = 0;
  return bCherche(reinterpret_cast<Cle>(&valeur), &texte, nullptr) ? reinterpret_cast<const wchar_t*>(texte) : nullptr;
}

uint32_t CTableHachageValeur::nHache(Cle cle) const {
  const auto& valeur = *reinterpret_cast<const CValeur*>(cle);
  if (nMode == kModeEntier) return uint32_t(nValeurEntier(valeur));
  const wchar_t* texte = pszTexte(valeur);
  const int32_t longueur = int32_t(wcslen(texte));
  std::vector<wchar_t> mappe(size_t(longueur) * 2 + 2, L'\0');
  const int32_t n = nMappeTexteVM(kLocaleCourante, texte, longueur, mappe.data(), int32_t(mappe.size()) - 1);
  const int32_t total = n > 0 ? n : longueur;
  if (n <= 0) std::copy(texte, texte + longueur, mappe.data());
  // The equality ignores case, whether or not the string service's mapping folds it: so does the hash.
  CharLowerBuffW(mappe.data(), DWORD(total));
  const wchar_t* unites = mappe.data();
  uint32_t h = 0, m = 5;
  for (int32_t i = 0; i < total; ++i) {
    h += uint32_t(unites[i]) * m * m;
    m += i + 1 < total ? uint32_t(unites[i + 1]) : 0;
  }
  return h;
}

bool CTableHachageValeur::bEgal(Cle stockee, Cle cle) const {
  const auto& a = *reinterpret_cast<const CValeur*>(stockee);
  const auto& b = *reinterpret_cast<const CValeur*>(cle);
  if (nMode == kModeEntier) {
    int32_t reponse = 0;
    return nEgaliteValeurs(a, b, &reponse) == 0 && reponse != 0;
  }
  const auto est8 = [](uint8_t code) { return code == kCodeTexte8 || code == kCodeTexte8Bis; };
  if (est8(a.nCode()) && est8(b.nCode())) {
    const char *ta = nullptr, *tb = nullptr;
    Convertisseur(a).nGetTexteA(&ta);
    Convertisseur(b).nGetTexteA(&tb);
    while (ta && *ta == ' ') ++ta;
    while (tb && *tb == ' ') ++tb;
    return nCompareTexteVMA(ta ? ta : "", tb ? tb : "", kLocaleCourante) == 0;
  }
  return nCompareTexteVM(pszTexte(a), pszTexte(b), kLocaleCourante) == 0;
}
