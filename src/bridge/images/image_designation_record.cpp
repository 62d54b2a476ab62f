// The record of an image designation inside a stream, as a drag carries an image object between lists: its five
// texts, its pair and its word, behind a version.
#include <stdint.h>

#include "bridge/images/image_designation.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {
constexpr int32_t kTextes = 5;
// The version from which the word follows the pair.
constexpr uint32_t kVersionAvecMot = 2;
// Texts written as tagged UTF-8; older writers left 8-bit texts in this code page.
constexpr uint32_t kPageTexteAncien = 1252;

// The setters of the five texts, in the record's order.
using Setter = void (CDesignationImage::*)(const wchar_t*);
constexpr Setter kSetters[kTextes] = {&CDesignationImage::SetTexte1, &CDesignationImage::SetTexte2,
                                      &CDesignationImage::SetTexte3, &CDesignationImage::SetTexte4,
                                      &CDesignationImage::SetTexte5};
}  // namespace

void EcritEnregistrementDesignation(CFluxMemoire& flux, const CDesignationImage* pclDesignation) {
  if (!pclDesignation) {
    flux.EcritEntier(ox::kDesignationRecordEmpty);
    return;
  }
  flux.EcritEntier(ox::kDesignationRecordVersion);
  for (int32_t i = 1; i <= kTextes; ++i) {
    const wchar_t* pszTexte = pclDesignation->pszTexte(i);
    const uint8_t nPresent = pszTexte ? 1 : 0;
    flux.Ecrit(&nPresent, 1);
    if (pszTexte) flux.EcritChaineUTF8(pszTexte, true);
  }
  flux.EcritEntier(static_cast<uint32_t>(pclDesignation->nPremierDePaire()));
  flux.EcritEntier(static_cast<uint32_t>(pclDesignation->nSecondDePaire()));
  flux.EcritEntier(pclDesignation->nMot());
}

bool bLitEnregistrementDesignation(CFluxMemoire& flux, CDesignationImage& designation) {
  if (flux.nReste() < sizeof(uint32_t)) return false;
  const uint32_t nVersion = flux.LitEntier();
  if (nVersion == ox::kDesignationRecordEmpty) return true;
  for (int32_t i = 1; i <= kTextes; ++i) {
    uint8_t nPresent = 0;
    if (flux.nLit(&nPresent, 1) != 1) return false;
    if (!nPresent) continue;
    CChaine sTexte;
    if (!flux.bLitChaineCP(sTexte, ox::kTextTaggedOrLegacy, kPageTexteAncien)) return false;
    (designation.*kSetters[i - 1])(sTexte.pszOuVide());
  }
  if (flux.nReste() < 2 * sizeof(uint32_t)) return false;
  const auto nPremier = static_cast<int32_t>(flux.LitEntier());
  const auto nSecond = static_cast<int32_t>(flux.LitEntier());
  designation.SetPaire(nPremier, nSecond);
  if (nVersion >= kVersionAvecMot) {
    if (flux.nReste() < sizeof(uint32_t)) return false;
    designation.SetMot(flux.LitEntier());
  }
  return true;
}
