// The memory of a table's collapsed break groups from one opening of its window to the next: the setting
// "EtatRupture" holds one line per collapsed group's first row, its row, its mask of collapsed levels and its
// break values, so that a row that no longer heads the same group is left alone.
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "draw/elements/list_element.h"

namespace {
constexpr wchar_t kSeparateurLignes[] = L"\r\n";
constexpr wchar_t kSeparateurChamps = L';';

// The part of a line after its second ";" (the whole line when it has fewer).
std::wstring sValeursLigne(const std::wstring& sLigne) {
  const size_t a = sLigne.find(kSeparateurChamps);
  const size_t b = a == std::wstring::npos ? std::wstring::npos : sLigne.find(kSeparateurChamps, a + 1);
  return b == std::wstring::npos ? sLigne : sLigne.substr(b + 1);
}
}  // namespace

// The setting alone is not enough: the table must also have at least one break, a window and a
// content mode other than kListRowsBound. Both SauveEtatRupture and RestaureEtatRupture stop here
// first.
bool CChampTable::bMemoireEtatRuptureActive() {
  return m_bMemoriseRuptures && nGetModeContenu() != ox::kListRowsBound && nGetNbRuptures() > 0 && hGetHwnd() &&
         !bFenetreAvecOrigine() && bFonctionnaliteAutorisee(ox::kFeatureBreakMemory);
}

// The choice itself is stored under a lighter test than the groups, so it is kept even for a table
// without breaks. When the toggle turns the memory off, the final SauveEtatRupture returns at once
// and the text stored earlier stays as it was.
void CChampTable::BasculeMemoireEtatRupture() {
  m_bMemoriseRuptures = m_bMemoriseRuptures ? 0 : 1;
  if (hGetHwnd() && !bFenetreAvecOrigine()) {
    CChaine sCle;
    sGetCleSauvegarde(sCle);
    SauveParametreEntier(sCle.pszOuVide(), ox::kSettingBreakMemory, m_bMemoriseRuptures);
  }
  SauveEtatRupture();
}

// Builds "row;mask;value;value;", with a separator after each value. Row 12 collapsed at levels 0
// and 2, with the values Paris and Mars, gives "12;5;Paris;Mars;", since 1 + 4 = 5.
CChaine CChampTable::sGetEtatRuptureLigne(int64_t nLigne) {
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  std::wstring s = std::to_wstring(nLigne) + kSeparateurChamps;
  const bool bReplie = pclLigne && (pclLigne->nDrapeaux & ox::kRowCollapsedMarks);
  const auto* pclAttributs = pclLigne ? static_cast<const CAttributsLigne*>(pclLigne->pObjet) : nullptr;
  uint32_t nMasque = 0;
  // The mask has 32 bits, so deeper levels are not recorded. A collapsed row without attributes
  // counts as collapsed at each recorded level.
  for (int32_t n = 0; n < nGetNbRuptures() && n < 32; ++n)
    if (bReplie && (!pclAttributs || pclAttributs->bNiveauReplie(n))) nMasque |= 1u << n;
  s += std::to_wstring(nMasque) + kSeparateurChamps;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n) {
    CCelluleTable* pclCellule = pclGetValeurRupture(n, nLigne);
    if (!pclCellule) break;
    CValeur porteur;
    s += pszValeurEnChaine(pclCellule->valeur, porteur);
    s += kSeparateurChamps;
  }
  return CChaine(s.c_str());
}

void CChampTable::SauveEtatRupture() {
  if (!bMemoireEtatRuptureActive()) return;
  std::wstring sTexte;
  const int32_t nDernier = nGetNbRuptures() - 1;
  for (int64_t r = 0; r < nGetNbLignes(); ++r) {
    // One line per group is enough: a collapsed row that does not start a group of the innermost
    // level is skipped.
    if (!(nGetDrapeauxLigne(r) & ox::kRowCollapsedMarks) ||
        !bEstBorne(r, nDernier, ox::kBreakStart | ox::kBreakEvenHidden))
      continue;
    const CChaine sLigne = sGetEtatRuptureLigne(r);
    if (sLigne.bVide()) continue;
    if (!sTexte.empty()) sTexte += kSeparateurLignes;
    sTexte += sLigne.psz();
  }
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  // Written even when empty, so that expanding the last group erases the former state.
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingBreakState, sTexte.c_str());
}

void CChampTable::RestaureEtatRupture() {
  if (!bMemoireEtatRuptureActive()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingBreakState, sTexte) || sTexte.bVide()) return;
  // Nothing is drawn between the groups opened and those collapsed again: the table shows once, as it was left.
  const bool bBloque = (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
  SetRedessinBloque(true);
  // Starts from a fully expanded table, so that only the groups named in the text end up
  // collapsed.
  DeplieTout();
  const std::wstring s = sTexte.psz();
  size_t nDebut = 0;
  while (nDebut <= s.size()) {
    const size_t nFin = s.find(kSeparateurLignes, nDebut);
    const std::wstring sLigne = s.substr(nDebut, nFin == std::wstring::npos ? std::wstring::npos : nFin - nDebut);
    AppliqueEtatRuptureLigne(sLigne.c_str());
    if (nFin == std::wstring::npos) break;
    nDebut = nFin + 2;
  }
  // Puts back the state found on entry, so a caller that had already blocked redrawing keeps it
  // blocked.
  SetRedessinBloque(bBloque);
  RafraichitRuptures();
}

void CChampTable::AppliqueEtatRuptureLigne(const wchar_t* pszLigne) {
  const std::wstring sLigne = pszLigne ? pszLigne : L"";
  if (sLigne.empty()) return;
  const size_t a = sLigne.find(kSeparateurChamps);
  // An empty row or mask field must be refused here: the conversions below would read it as 0 and
  // their end-of-number checks would still pass.
  if (a == std::wstring::npos || a == 0) return;
  const size_t b = sLigne.find(kSeparateurChamps, a + 1);
  if (b == std::wstring::npos || b == a + 1) return;
  wchar_t* pszFin = nullptr;
  const int64_t nLigne = wcstoll(sLigne.c_str(), &pszFin, 10);
  if (pszFin != sLigne.c_str() + a || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  const std::wstring sMasque = sLigne.substr(a + 1, b - a - 1);
  const uint32_t nMasque = static_cast<uint32_t>(wcstoul(sMasque.c_str(), &pszFin, 10));
  if (pszFin != sMasque.c_str() + sMasque.size()) return;
  const CChaine sActuelle = sGetEtatRuptureLigne(nLigne);
  // Only the values are compared, so the row's present mask plays no part: "12;5;Paris;Mars;" and
  // "12;0;Paris;Mars;" both leave "Paris;Mars;".
  if (sValeursLigne(sActuelle.psz()) != sValeursLigne(sLigne)) return;
  const int32_t nDernier = nGetNbRuptures() - 1;
  if (!bEstBorne(nLigne, nDernier, ox::kBreakStart | ox::kBreakEvenHidden)) return;
  // Goes from the innermost level outwards: mask 5 collapses level 2, then level 0. The test on 32
  // comes first because a wider shift is undefined.
  for (int32_t n = nDernier; n >= 0; --n)
    if (n < 32 && (nMasque & (1u << n))) ChangeEtatSiBorne(nLigne, n, true, ox::kBreakChangeNoLayout);
}
