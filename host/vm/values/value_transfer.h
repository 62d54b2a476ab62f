// A value of the library's layout filled from, and read into, the form the host computes with: what the host's
// modules (the data engine) use to hand values to the library and to take the library's values.
#ifndef OX220VM_VALUES_VALUE_TRANSFER_H
#define OX220VM_VALUES_VALUE_TRANSFER_H

#include <stdint.h>

#include "values/datum.h"

namespace ox::host {

// The value's own content goes through its own converter first; it then holds the host's converter of the code
// and the datum converted to it, with the flags of `flags` (VAL_NULL, VAL_BLANC). False, with the value left
// empty of that code, when the datum does not convert.
bool StoreDatum(void* value, const Datum& datum, uint8_t code, uint16_t flags = 0);
// What a value of any module holds, and its type word.
Datum LoadDatum(const void* value, uint16_t* typeWord = nullptr);

}  // namespace ox::host

#endif  // OX220VM_VALUES_VALUE_TRANSFER_H
