#include "core/objects/margin_relay.h"

#include <windows.h>

namespace {
int32_t ToMicrometres(LONG pixels, double scale) {
  const auto unscaled = static_cast<int32_t>(scale > 0 ? pixels / scale : pixels);  // truncated toward zero
  return MulDiv(unscaled, ox::kMicrometresPerInch, ox::kPixelsPerInch);
}
}  // namespace

CRelaisMarges::CRelaisMarges(IRelaisMargesCible* target, IChampRelaisMarges* control)
    : pclCible(target), pclChamp(control) {}

CRelaisMarges::~CRelaisMarges() {
  if (pclCible) pclCible->nRelache();
}

void CRelaisMarges::AjouteReference() { InterlockedIncrement(&nRef); }

int32_t CRelaisMarges::Release() {
  const LONG count = InterlockedDecrement(&nRef);
  if (count == 0) Detruit(1);
  return count;
}

void CRelaisMarges::Detruit(uint32_t flags) {
  if (flags & 1)
    delete this;
  else
    this->~CRelaisMarges();
}

void CRelaisMarges::EnvoieMarges(const RECT& first, const RECT& second) {
  if (!pclCible) return;
  const double scale = pclChamp ? pclChamp->dFacteurEchelle() : 1.0;
  pclCible->FixeMarges(ToMicrometres(second.left - first.left, scale), ToMicrometres(second.top - first.top, scale),
                       ToMicrometres(second.right - first.right, scale),
                       ToMicrometres(second.bottom - first.bottom, scale));
  if (pclChamp) pclChamp->MajDocumentAutomatique();
}

bool CRelaisMarges::bEstActif() { return pclCible && pclCible->nEstActif() == 1; }

void CRelaisMarges::Valide() {
  if (pclCible && pclCible->nEtat() >= ox::kStateValidates) pclCible->Valide();
}
