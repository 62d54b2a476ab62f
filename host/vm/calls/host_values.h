// Typed values that the stand-in VM fills for the library (a call's arguments read as values): the host puts a
// converter of its own into the library's value, as a VM that fills values itself does. Texts, integers, booleans
// and reals; the converter gives the value back to the library's empty converter when it is destroyed.
#ifndef OX220VM_CALLS_HOST_VALUES_H
#define OX220VM_CALLS_HOST_VALUES_H

#include "calls/function_calls.h"

class CValeur;

namespace ox::host::calls {
// Fills an empty value of the library with the argument; false for a code that the host cannot make a value of.
bool FillValue(CValeur* value, const Argument& argument);
// Host values that are alive now.
int32_t LiveHostValues();
}  // namespace ox::host::calls

#endif  // OX220VM_CALLS_HOST_VALUES_H
