// Reading a virtual-machine string from a memory stream.
#include "bridge/vm/vm_string.h"
#include "core/streams/memory_stream.h"

bool CFluxMemoire::bLitChaineVM(CChaineVM& text) {
  const int32_t count = nLitTexte(nullptr, -1, ox::kTextTaggedOrLegacy, ox::kLegacyCodePage);
  if (count <= 0) return false;
  if (count == 1) {
    text.Libere();
    nLitTexte(nullptr, 0, ox::kTextTaggedOrLegacy, ox::kLegacyCodePage);  // skips the item
    return true;
  }
  // The text is read into a unique buffer of the right size, then its length is set.
  if (text.nReserve(count - 1) != 0) return false;
  nLitTexte(text.pTexte(), count, ox::kTextTaggedOrLegacy, ox::kLegacyCodePage);
  text.SetLongueur(count - 1);
  return true;
}
