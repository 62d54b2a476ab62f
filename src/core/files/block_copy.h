// The copy of a stream's bytes to another stream through one block of memory, shared by the disk file, the
// memory file and the stream holder. The source reads from its position; what it read past the count is
// given back by moving its position back, so it ends just after the copied bytes.
#ifndef CORE_FILES_BLOCK_COPY_H_
#define CORE_FILES_BLOCK_COPY_H_

#include <stdint.h>

#include <memory>
#include <new>

#include "core/files/byte_stream.h"

namespace ox {

// Copies `count` bytes (0 or more), or up to the source's end when it has fewer. False when the block cannot
// be had, a read or a move fails, or the destination refuses a write.
template <typename Source, typename Destination>
bool bCopieParBlocs(Source& source, Destination& destination, int64_t count, uint32_t tailleBloc) {
  if (count <= 0) return true;
  std::unique_ptr<uint8_t[]> bloc(new (std::nothrow) uint8_t[tailleBloc]);
  if (!bloc) return false;
  for (;;) {
    uint32_t lus = 0;
    if (!source.bLit(bloc.get(), tailleBloc, &lus)) return false;
    uint32_t garde = lus;
    if (count < int64_t(lus)) {
      if (!source.bPositionne(-(int64_t(lus) - count), kStreamFromCurrent)) return false;
      garde = uint32_t(count);
    }
    if (garde > 0 && !destination.bEcrit(bloc.get(), garde, nullptr)) return false;
    count -= garde;
    if (count == 0 || lus < tailleBloc) return true;
  }
}

}  // namespace ox

#endif  // CORE_FILES_BLOCK_COPY_H_
