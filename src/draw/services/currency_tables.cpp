#include "draw/services/currency_tables.h"

namespace {

// The index that the table stands for, default indexes resolved.
uint16_t nIndexReel(const TableDevises& table, uint16_t nIndex, bool bDefautA) {
  if (nIndex != ox::kIndexDeviseDefaut) return nIndex;
  return bDefautA ? table.nDefautA : table.nDefautB;
}

// A rate as a money value: its scaled integer is the count of millionths.
CMonetaire MonetaireTaux(int32_t nTaux) {
  CMonetaire taux{};
  const auto nBrut = static_cast<uint64_t>(static_cast<int64_t>(nTaux));
  for (int32_t i = 0; i < CMonetaire::kWords; ++i)
    taux.m_mots[i] = i < 4 ? static_cast<uint16_t>(nBrut >> (16 * i)) : (nTaux < 0 ? 0xFFFF : 0);
  return taux;
}

}  // namespace

int32_t nTauxDevise(const TableDevises& table, uint16_t nIndex, bool bDefautA) {
  if (table.nNombre == 0 || !table.pTaux || nIndex == ox::kIndexSansDevise) return ox::kSansTaux;
  const uint16_t nReel = nIndexReel(table, nIndex, bDefautA);
  if (nReel >= table.nNombre) return ox::kSansTaux;
  return table.pTaux[nReel];
}

const void* pszDevise(const TableDevises& table, uint16_t nIndex, bool bDefautA) {
  static const wchar_t kVide[1] = {0};
  if (table.nNombre == 0 || !table.pEntrees) return nullptr;
  const uint16_t nReel = nIndexReel(table, nIndex, bDefautA);
  if (nReel >= table.nNombre) return kVide;
  return table.pEntrees + size_t(nReel) * ox::kTailleEntreeDevise;
}

bool bConvertitDevise(const CMonetaire& montant, CMonetaire* pResultat, int32_t nTauxDe, int32_t nTauxVers) {
  if (!pResultat) return false;
  *pResultat = montant;
  if (nTauxDe == nTauxVers) return true;
  // Into the reference unit, then into the target currency; a rate of exactly one leaves its step out.
  if (nTauxDe != ox::kEchelleTaux) {
    const CMonetaire taux = MonetaireTaux(nTauxDe);
    if (!CMonetaire::Divise(pResultat->m_mots, CMonetaire::kWords, &taux, &CMonetaire::kUnMillion)) return false;
  }
  if (nTauxVers != ox::kEchelleTaux) {
    const CMonetaire taux = MonetaireTaux(nTauxVers);
    if (!CMonetaire::Multiplie(pResultat->m_mots, CMonetaire::kWords, &taux, true)) return false;
  }
  return true;
}
