// The stream form of a member set and the one-byte stream access it uses.
#include <bit>

#include "bridge/context/feature_set.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/streams/memory_stream.h"

int32_t CEnsemble128::nCompte() const {
  if (bVide()) return 0;
  int32_t n = 0;
  for (uint32_t mot : m_mots) n += std::popcount(mot);
  return n;
}

void CEnsemble128::bEcrit(CFluxMemoire& flux) const {
  const int32_t n = nCompte();
  EcritOctetFlux(flux, uint8_t(n));
  if (n == 0) return;
  for (int32_t m = 0; m < kMembres; ++m)
    if (bContient(m)) EcritOctetFlux(flux, uint8_t(m));
}

void CEnsemble128::Lit(CFluxMemoire& flux) {
  Vide();
  uint8_t n = 0;
  LitOctetFlux(flux, &n);
  for (uint32_t i = 0; i < n; ++i) {
    uint8_t m = 0;
    LitOctetFlux(flux, &m);
    Ajoute(m);
  }
}

CFluxMemoire& EcritOctetFlux(CFluxMemoire& flux, uint8_t octet) {
  flux.Ecrit(&octet, 1);
  return flux;
}

CFluxMemoire& LitOctetFlux(CFluxMemoire& flux, uint8_t* octet) {
  flux.VerifieLecture(1);
  if (flux.nReste() < 1) {
    wchar_t wanted[ox::kInteger64TextCapacity], left[ox::kInteger64TextCapacity];
    throw _CXErrorModule1(ox::kErrorBlockOverrun, pszEntier64VersTexte(wanted, 1), pszEntier64VersTexte(left, 0));
  }
  flux.nLit(octet, 1);
  return flux;
}
