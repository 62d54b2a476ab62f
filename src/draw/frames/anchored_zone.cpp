#include "draw/frames/anchored_zone.h"

#include "core/streams/memory_stream.h"
#include "draw/fonts/dpi_source.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kDesignDpi = 96;

// The share of a change: truncated toward zero, as the integer division does.
int32_t nPart(int32_t nFacteur, int32_t nVariation) {
  return int32_t(int64_t(nFacteur) * nVariation / ox::kZoneFactorWhole);
}
}  // namespace

RECT CZoneAncree::CalculeRect(int32_t nLargeur, int32_t nHauteur, const CSourceDPI* pclDpi) const {
  const int32_t nDpi = pclDpi ? pclDpi->nGetDPI(0) : kDesignDpi;
  if (pclDpi && nDpi > 0) {
    nLargeur = MulDiv(nLargeur, kDesignDpi, nDpi);
    nHauteur = MulDiv(nHauteur, kDesignDpi, nDpi);
  }
  const int32_t dw = nLargeur - m_nLargeurReference;
  const int32_t dh = nHauteur - m_nHauteurReference;
  int32_t x = m_rect.left, y = m_rect.top;
  int32_t w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
  if (m_nDrapeaux & ox::kZoneLeftFollows) x += nPart(m_nFacteurGauche, dw);
  if (m_nDrapeaux & ox::kZoneTopFollows) y += nPart(m_nFacteurHaut, dh);
  if (m_nDrapeaux & ox::kZoneWidthFollows) w += nPart(m_nFacteurLargeur, dw);
  if (m_nDrapeaux & ox::kZoneHeightFollows) h += nPart(m_nFacteurHauteur, dh);
  RECT resultat{x, y, x + w, y + h};
  if (pclDpi && nDpi > 0) {
    resultat.left = MulDiv(resultat.left, nDpi, kDesignDpi);
    resultat.top = MulDiv(resultat.top, nDpi, kDesignDpi);
    resultat.right = MulDiv(resultat.right, nDpi, kDesignDpi);
    resultat.bottom = MulDiv(resultat.bottom, nDpi, kDesignDpi);
  }
  return resultat;
}

void CZoneAncree::Ecrit(CFluxMemoire& flux) const {
  for (int32_t n :
       {int32_t(m_rect.left), int32_t(m_rect.top), int32_t(m_rect.right), int32_t(m_rect.bottom), m_nLargeurReference,
        m_nHauteurReference, m_nDrapeaux, m_nFacteurGauche, m_nFacteurLargeur, m_nFacteurHaut, m_nFacteurHauteur})
    flux.EcritEntier(uint32_t(n));
}

void CZoneAncree::Lit(CFluxMemoire& flux) {
  // Read whole before anything changes: a record cut short leaves the zone as it was.
  int32_t n[11];
  for (int32_t& valeur : n) valeur = ox::nLitMotSigne(flux);
  m_rect = RECT{n[0], n[1], n[2], n[3]};
  m_nLargeurReference = n[4];
  m_nHauteurReference = n[5];
  m_nDrapeaux = n[6];
  m_nFacteurGauche = n[7];
  m_nFacteurLargeur = n[8];
  m_nFacteurHaut = n[9];
  m_nFacteurHauteur = n[10];
}
