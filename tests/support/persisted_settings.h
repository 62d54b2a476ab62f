// The settings that the library wrote to a persistence file, read back by tests.
#pragma once

#include <string>

namespace ox::test {

// The value written last under a setting's name in the persistence file: records of a kind byte, then the key and
// the value, each a 32-bit byte count and its bytes; the key ends with a unit 0x1F and the setting's name. "(no
// file)" or "(none)" when there is none.
std::wstring Persisted(const std::wstring& file, const std::wstring& name);
// The key under which the setting of that name was written last (without its name), as the persistence service
// takes it again (`host::SetPersistedSetting`); empty when there is none.
std::wstring PersistedKey(const std::wstring& file, const std::wstring& name);

}  // namespace ox::test
