// The filter that a table remembers from one opening of its window to the next, as the text of the setting
// "FiltreXev": one record per condition, records joined by CR LF, each of five fields joined by tabs (the column's
// index, its name, the condition's kind, the value's text and the value's type code). A saved filter is read whole or
// not at all.
#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
constexpr wchar_t kSeparateurConditions[] = L"\r\n";
constexpr wchar_t kSeparateurChamps = L'\t';
constexpr size_t kNbChamps = 5;
// The kinds that a saved filter may hold: the twelve of the library's kind table, and the between kind, whose value
// holds its two bounds separated by a tab and so spreads over a sixth field.
constexpr int32_t kPremierGenre = ox::kFilterEqual;
constexpr int32_t kDernierGenre = 31989;
// A conversion answer of this code or above is a failure.
constexpr int32_t kConversionEchouee = 100;

std::vector<std::wstring> Decoupe(const std::wstring& s, const std::wstring& separateur) {
  std::vector<std::wstring> parties;
  size_t nDebut = 0;
  while (true) {
    const size_t nFin = s.find(separateur, nDebut);
    parties.push_back(s.substr(nDebut, nFin == std::wstring::npos ? std::wstring::npos : nFin - nDebut));
    if (nFin == std::wstring::npos) return parties;
    nDebut = nFin + separateur.size();
  }
}

// A decimal field, with its sign; false when it holds no digit.
bool bEntier(const std::wstring& s, int32_t& n) {
  const wchar_t* psz = s.c_str();
  wchar_t* pszFin = nullptr;
  const long v = wcstol(psz, &pszFin, 10);
  if (pszFin == psz) return false;
  n = static_cast<int32_t>(v);
  return true;
}
}  // namespace

CChaine CChampTable::sGetTexteFiltre() {
  std::wstring s;
  for (const ox::CConditionFiltre& condition : m_filtre.tabConditions) {
    if (!bIndiceColonneValide(condition.nPremiereColonne)) continue;
    if (!s.empty()) s += kSeparateurConditions;
    CValeur porteur;
    const wchar_t* pszValeur = pszValeurEnChaine(condition.valeur, porteur);
    s += std::to_wstring(condition.nPremiereColonne) + kSeparateurChamps;
    s += m_tabColonnes[condition.nPremiereColonne]->pszGetNom();
    s += kSeparateurChamps + std::to_wstring(condition.nOperateur) + kSeparateurChamps;
    s += pszValeur ? pszValeur : L"";
    s += kSeparateurChamps + std::to_wstring(condition.valeur.nCode());
  }
  return CChaine(s.c_str());
}

bool CChampTable::bRestaureFiltre(const wchar_t* pszTexte) {
  m_filtre.tabConditions.clear();
  if (!pszTexte || !*pszTexte) return true;
  std::vector<ox::CConditionFiltre> conditions;
  for (const std::wstring& sEnregistrement : Decoupe(pszTexte, kSeparateurConditions)) {
    std::vector<std::wstring> champs = Decoupe(sEnregistrement, std::wstring(1, kSeparateurChamps));
    int32_t nColonne = -1;
    int32_t nGenre = 0;
    int32_t nType = 0;
    if (champs.size() < kNbChamps || !bEntier(champs[0], nColonne) || !bIndiceColonneValide(nColonne) ||
        !m_tabColonnes[nColonne]->bEstNomme(champs[1].c_str()) || !bEntier(champs[2], nGenre))
      return false;
    // The between kind's value is its two bounds joined by a tab: its record has one field more.
    const bool bEntre = nGenre == ox::kFilterBetween && champs.size() == kNbChamps + 1;
    if (!bEntre && (champs.size() != kNbChamps || nGenre < kPremierGenre || nGenre > kDernierGenre)) return false;
    std::wstring sValeur = champs[3];
    if (bEntre) sValeur += kSeparateurChamps + champs[4];
    if (!bEntier(champs.back(), nType) || nType < 0 || nType > 0xFF) return false;
    ox::CConditionFiltre condition;
    condition.nPremiereColonne = nColonne;
    condition.nDerniereColonne = nColonne;
    condition.nOperateur = nGenre;
    condition.valeur.SetChaine(sValeur.c_str());
    if (condition.valeur.nCode() != nType &&
        condition.valeur.nConvertitType(static_cast<uint16_t>(nType)) >= kConversionEchouee)
      return false;
    conditions.push_back(condition);
  }
  m_filtre.tabConditions = std::move(conditions);
  return true;
}
