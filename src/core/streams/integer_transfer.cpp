/*
 * Moves one 32-bit integer between a variable and a memory stream, in the direction that nSens
 * gives.
 */
#include "core/streams/integer_transfer.h"

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"

namespace {
constexpr int32_t kErreurBlocDepasse = 10011;
}  // namespace

void TransfereEntier(CFluxMemoire& flux, int32_t nSens, int32_t* pnValeur) {
  if (nSens == ox::kTransferWrite) {
    flux.EcritEntier(static_cast<uint32_t>(*pnValeur));
    return;
  }
  // Unpacking comes first, because nReste counts packed bytes until then.
  flux.VerifieLecture(sizeof(uint32_t));
  if (flux.nReste() < sizeof(uint32_t)) throw _CXErrorModule1(kErreurBlocDepasse, L"4", L"0");
  *pnValeur = static_cast<int32_t>(flux.LitEntier());
}
