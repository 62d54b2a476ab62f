// The filter that a table remembers from one opening of its window to the next, as the text of the setting
// "FiltreXev": one record per condition, records joined by CR LF, each of five fields joined by tabs (the column's
// index, its name, the condition's kind, the value's text and the value's type code). A saved filter is read whole or
// not at all.
#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/text/host_texts.h"

namespace {
constexpr wchar_t kSeparateurConditions[] = L"\r\n";
constexpr wchar_t kSeparateurChamps = L'\t';
constexpr size_t kNbChamps = 5;
// The kinds that a saved filter may hold: the twelve of the library's kind table, and the between kind, whose value
// holds its two bounds separated by a tab and so spreads over a sixth field.
constexpr int32_t kPremierGenre = ox::kFilterEqual;
constexpr int32_t kDernierGenre = 31989;
// The marks that frame a text shown in bold in a toast, and the reference to the filter's picture.
constexpr wchar_t kDebutGras[] =
    L"\x1B"
    L"PG+";
constexpr wchar_t kFinGras[] =
    L"\x1B"
    L"PG-";
constexpr wchar_t kImageFiltre[] =
    L"\x1B"
    L"BNRES:6826[]";
// The summary's message, and the description of "=" with an empty value.
constexpr uint32_t kMessageResumeFiltre = 7048;
constexpr uint32_t kTexteEgalVide = 7183;
// The first condition kind's description; the others follow in the kinds' order.
constexpr uint32_t kTexteGenres = 5555;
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
  ox::CFiltreTable filtre;
  for (const std::wstring& sEnregistrement : Decoupe(pszTexte, kSeparateurConditions)) {
    std::vector<std::wstring> champs = Decoupe(sEnregistrement, std::wstring(1, kSeparateurChamps));
    int32_t nColonne = -1;
    int32_t nGenre = 0;
    int32_t nType = 0;
    if (champs.size() < kNbChamps || !bEntier(champs[0], nColonne) || !bIndiceColonneValide(nColonne) ||
        !m_tabColonnes[nColonne]->bEstNomme(champs[1].c_str()) || !bEntier(champs[2], nGenre))
      return false;
    if ((nGenre < kPremierGenre || nGenre > kDernierGenre) && nGenre != ox::kFilterBetween) return false;
    // The value is everything between the kind and the type: the between kind's two bounds are joined by a tab,
    // and so is any value that held one when it was written.
    std::wstring sValeur = champs[3];
    for (size_t i = 4; i + 1 < champs.size(); ++i) sValeur += kSeparateurChamps + champs[i];
    if (!bEntier(champs.back(), nType) || nType < 0 || nType > 0xFF) return false;
    ox::CConditionFiltre condition;
    condition.nPremiereColonne = nColonne;
    condition.nDerniereColonne = nColonne;
    condition.nOperateur = nGenre;
    condition.valeur.SetChaine(sValeur.c_str());
    if (condition.valeur.nCode() != nType &&
        condition.valeur.nConvertitType(static_cast<uint16_t>(nType)) >= kConversionEchouee)
      return false;
    // A column named twice keeps its last condition, as when the user sets one after another.
    filtre.AjouteCondition(condition);
  }
  m_filtre.tabConditions = std::move(filtre.tabConditions);
  return true;
}

// ---- The summary of the filter

bool CChampTable::bGetResumeColonne(int32_t nColonne, int32_t nMode, CChaine& sTexte) {
  sTexte.Vide();
  const ox::CConditionFiltre* pclCondition = m_filtre.pclCherche(nColonne);
  if (!pclCondition || !bIndiceColonneValide(nColonne)) return false;
  CValeur porteur;
  const wchar_t* pszValeur = pszValeurEnChaine(pclCondition->valeur, porteur);
  std::wstring sValeur = pszValeur ? pszValeur : L"";
  // The condition's value shows as its own text.
  // TODO(edit): an edit column with a linked list shows the list entry's text for the value instead, once an edit
  // keeps a linked list: no edit describes one yet.
  if (!sValeur.empty()) sValeur = kDebutGras + sValeur + kFinGras;
  const int32_t nGenre = pclCondition->nOperateur;
  if (nGenre < kPremierGenre || nGenre > kDernierGenre) return true;
  const uint32_t nModele =
      nGenre == ox::kFilterEqual && sValeur.empty() ? kTexteEgalVide : kTexteGenres + uint32_t(nGenre - kPremierGenre);
  CChaine sModele;
  if (!bChargeTexteHote(&gstDescripteurModule, nModele, sModele)) return true;
  sModele.Remplace(L"%1", sValeur.c_str());
  std::wstring s;
  if (nMode == 1) {
    s = kDebutGras;
    s += m_tabColonnes[nColonne]->sGetTitre().pszOuVide();
    s += kFinGras;
    s += L" ";
  } else {
    s = kImageFiltre;
  }
  s += sModele.pszOuVide();
  sTexte.Affecte(s.c_str());
  return true;
}

CChaine CChampTable::sGetResumeFiltre() {
  std::wstring sColonnes;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChaine sColonne;
    if (!bGetResumeColonne(c, 1, sColonne)) continue;
    if (!sColonnes.empty()) sColonnes += kSeparateurConditions;
    sColonnes += sColonne.pszOuVide();
  }
  CChaine sResume;
  if (!bChargeTexteHote(&gstDescripteurModule, kMessageResumeFiltre, sResume)) return CChaine(sColonnes.c_str());
  sResume.Remplace(L"%1", sColonnes.c_str());
  sResume.Remplace(L"%2", kImageFiltre);
  return sResume;
}

void CChampTable::AfficheToastResumeFiltre(int32_t nDureeMs) {
  m_bResumeFiltreEnAttente = 0;
  if (!ox::gpfnAfficheToastChamp || !hGetHwnd()) return;
  const CChaine sResume = sGetResumeFiltre();
  // The application's configured toast duration, when it has one, replaces the summary's own.
  if (gpclContexteApplication) nDureeMs = gpclContexteApplication->nDureeToastOu(nDureeMs);
  ox::gpfnAfficheToastChamp(*this, sResume.pszOuVide(), nDureeMs);
}
