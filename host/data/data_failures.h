// The failures that tests make the engine's calls raise.
#ifndef OX220VM_DATA_DATA_FAILURES_H
#define OX220VM_DATA_DATA_FAILURES_H

#include <stdint.h>

#include <string>

namespace ox::host::data {

// True once for a call named `operation` whose failure is due: its number and text come back.
bool TakeFailure(const wchar_t* operation, int32_t& number, std::wstring& text);

}  // namespace ox::host::data

#endif  // OX220VM_DATA_DATA_FAILURES_H
