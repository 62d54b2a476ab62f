// One routine for both directions of a record whose reader and writer share their code.
#ifndef CORE_STREAMS_INTEGER_TRANSFER_H_
#define CORE_STREAMS_INTEGER_TRANSFER_H_

#include <stdint.h>

class CFluxMemoire;

namespace ox {
inline constexpr int32_t kTransferWrite = 0;
}  // namespace ox

// Direction 0 writes the integer; any other reads it into the address (a record cut short is an error).
void TransfereEntier(CFluxMemoire& flux, int32_t nSens, int32_t* pnValeur);

#endif  // CORE_STREAMS_INTEGER_TRANSFER_H_
