// Typed values that the stand-in VM fills for the library (a call's arguments read as values): a copy of one of the
// host's own values (texts, and integers, which booleans become), whose converter the library's value keeps.
#ifndef OX220VM_CALLS_HOST_VALUES_H
#define OX220VM_CALLS_HOST_VALUES_H

#include <string>

#include "calls/function_calls.h"

class CValeur;

namespace ox::host::calls {
// Fills an empty value of the library with the argument; false for a code that the host cannot make a value of.
bool FillValue(CValeur* value, const Argument& argument);
// Fills a value of the library with bytes (type 28), held as the VM holds them; false when they cannot be kept.
bool FillBytes(CValeur* value, const std::string& bytes);
// The text of a value of the library, through the converter that the value holds; empty for a value without one.
std::wstring TextOfValue(const CValeur* value);
}  // namespace ox::host::calls

#endif  // OX220VM_CALLS_HOST_VALUES_H
