#include "controls/base/move_batch.h"

namespace {
thread_local CLotDeplacements* tlpLotOuvert = nullptr;
}  // namespace

CLotDeplacements::CLotDeplacements(HWND hParent, int32_t nPrevus)
    : m_hParent(hParent), m_pclPrecedent(tlpLotOuvert), m_deplacements(nPrevus) {
  tlpLotOuvert = this;
}

CLotDeplacements::~CLotDeplacements() {
  tlpLotOuvert = m_pclPrecedent;
  m_deplacements.Applique();
  m_misesAJour.Execute();
}

CLotDeplacements* CLotDeplacements::pclPour(HWND hFenetre) {
  CLotDeplacements* pclLot = tlpLotOuvert;
  if (!pclLot || !hFenetre || !pclLot->m_hParent || GetParent(hFenetre) != pclLot->m_hParent) return nullptr;
  return pclLot;
}
