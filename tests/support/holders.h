// The library's holders of system resources (ox::GdiObject, ox::MemoryDc, ox::WindowDc, ox::ScopedSelect,
// ox::KernelHandle, ox::ComPtr, ox::ScopeExit and the rest), for the test support and the programs that do not
// link the library's internals (end-to-end tests, the host's tests): the header stands on <windows.h> alone, so
// every test owns what it makes through the same holders as the library.
#ifndef SUPPORT_HOLDERS_H_
#define SUPPORT_HOLDERS_H_

#include "../../src/core/system/owned_handle.h"  // IWYU pragma: export

#endif  // SUPPORT_HOLDERS_H_
