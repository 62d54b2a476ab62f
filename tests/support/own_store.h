// A test's own settings store: the persistence file that the stand-in runtime writes the remembered settings to,
// one for each test program and fixture, so that what one test saves does not come back at the next one's opening.
#ifndef TESTS_SUPPORT_OWN_STORE_H_
#define TESTS_SUPPORT_OWN_STORE_H_

#include <windows.h>

#include <string>

#include "runtime/host_runtime.h"

namespace ox::test {

// The store's file: in the temporary folder, named from `prefix` and the process.
inline std::wstring OwnStorePath(const wchar_t* prefix, const wchar_t* extension = L"") {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + prefix + std::to_wstring(GetCurrentProcessId()) + extension;
}

// Makes that store the runtime's, empty at the start; answers its file.
inline std::wstring UseOwnStore(const wchar_t* prefix, const wchar_t* extension = L"") {
  std::wstring store = OwnStorePath(prefix, extension);
  DeleteFileW(store.c_str());
  host::UsePersistence(store);
  return store;
}

// The runtime lets go of the store, and its file is deleted.
inline void DropOwnStore(const std::wstring& store) {
  host::UsePersistence(L"");
  DeleteFileW(store.c_str());
}

}  // namespace ox::test

#endif  // TESTS_SUPPORT_OWN_STORE_H_
