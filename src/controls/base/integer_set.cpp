#include "controls/base/integer_set.h"

#include <stdlib.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr wchar_t kSeparateur[] = L",";
// The type codes of the numeric values.
constexpr uint8_t kCodeNumeriqueMin = 2;
constexpr uint8_t kCodeNumeriqueMax = 9;
constexpr uint8_t kCodeNumerique14 = 14;
constexpr uint32_t kOctetsValeur = 4;
}  // namespace

void CEnsembleEntiers::VideAutres() {
  if (m_pAutres) m_pAutres->Libere();
}

bool CEnsembleEntiers::bContient(int32_t nValeur) const {
  if (m_nPremiere == 0 || nValeur == m_nPremiere) return true;
  if (!m_pAutres) return false;
  return std::binary_search(m_pAutres->begin(), m_pAutres->end(), nValeur);
}

void CEnsembleEntiers::Ajoute(int32_t nValeur, int32_t nExclue) {
  if (nValeur == nExclue) return;
  if (!m_pAutres) m_pAutres = std::make_unique<CTableau<int32_t>>(1);
  m_pAutres->Ajoute(nValeur);
  std::sort(m_pAutres->begin(), m_pAutres->end());
}

void CEnsembleEntiers::Affecte(const CEnsembleEntiers& autre) {
  m_nPremiere = autre.m_nPremiere;
  VideAutres();
  for (int32_t i = 0; i < autre.nGetNbAutres(); ++i) Ajoute(autre.nGetAutre(i), m_nPremiere);
}

bool CEnsembleEntiers::bEgal(const CEnsembleEntiers& autre) const {
  if (nGetNbAutres() != autre.nGetNbAutres()) return false;
  for (int32_t i = 0; i < nGetNbAutres(); ++i)
    if (nGetAutre(i) != autre.nGetAutre(i)) return false;
  return true;
}

bool CEnsembleEntiers::bDisjoint(const CEnsembleEntiers& autre) const {
  for (int32_t i = 0; i < nGetNbAutres(); ++i) {
    if (!autre.m_pAutres) return true;
    if (std::binary_search(autre.m_pAutres->begin(), autre.m_pAutres->end(), nGetAutre(i))) return false;
  }
  return true;
}

void CEnsembleEntiers::Lit(int32_t nPremiere, CFluxMemoire& flux) {
  VideAutres();
  m_nPremiere = nPremiere;
  if (nPremiere == 0) return;
  // The count is bounded by the bytes that remain.
  const uint32_t nNombre = ox::nLitNombre(flux, kOctetsValeur);
  for (uint32_t i = 0; i < nNombre; ++i) Ajoute(int32_t(flux.LitEntier()), m_nPremiere);
}

void CEnsembleEntiers::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(uint32_t(nGetNbAutres()));
  for (int32_t i = 0; i < nGetNbAutres(); ++i) flux.EcritEntier(uint32_t(nGetAutre(i)));
}

void CEnsembleEntiers::SetValeur(CValeur& valeur) {
  const uint8_t nCode = valeur.nCode();
  if ((nCode >= kCodeNumeriqueMin && nCode <= kCodeNumeriqueMax) || nCode == kCodeNumerique14) {
    m_nPremiere = nValeurEntier(valeur);
    VideAutres();
    return;
  }
  const wchar_t* pszTexte = nullptr;
  valeur.pGetTampon(&pszTexte, nullptr);
  CChaine sTexte;
  sTexte.Affecte(pszTexte ? pszTexte : L"");
  VideAutres();
  if (!wcschr(sTexte.pszOuVide(), L',')) {
    m_nPremiere = int32_t(wcstol(sTexte.pszOuVide(), nullptr, 10));
    return;
  }
  m_nPremiere = 0;
  CChaine sPiece;
  for (int32_t i = 0; sTexte.bExtraitElement(i, kSeparateur, sPiece); ++i) {
    const int32_t n = int32_t(wcstol(sPiece.pszOuVide(), nullptr, 10));
    if (n <= 0) continue;
    if (i == 0)
      m_nPremiere = n;
    else
      Ajoute(n, m_nPremiere != 0 ? m_nPremiere : -1);
  }
}

void CEnsembleEntiers::GetValeur(CValeur& valeur) const {
  if (nGetNbAutres() == 0) {
    valeur.SetEntier(m_nPremiere);
    return;
  }
  CChaine sTexte;
  sTexte.AjouteFormate(L"%d", m_nPremiere);
  for (int32_t i = 0; i < nGetNbAutres(); ++i) sTexte.AjouteFormate(L",%d", nGetAutre(i));
  valeur.SetChaine(sTexte.pszOuVide());
}
