// The modules that the module service (service 7) hands out by key. Each module of the host registers its
// factory from its own file; the factory receives the two numbers and the error object of the request.
#ifndef OX220VM_SERVICES_MODULE_REGISTRY_H
#define OX220VM_SERVICES_MODULE_REGISTRY_H

#include <windows.h>

#include <stdint.h>

class CXError;

namespace ox::host {

using ModuleFactory = void* (*)(int32_t first, int32_t second, CXError* error);

void RegisterModule(const wchar_t* key, ModuleFactory factory);
// The interface of a registered module for a key and two numbers, or null; the module manager's requests go
// through here (they are not among the module service's RequestedModules).
void* FindModule(int32_t first, int32_t second, const wchar_t* key, CXError* error);
// The module that exports the exchange rates (the host's own).
HMODULE ExchangeRatesModule();
// The module service object itself, for a creation request that hands it over instead of service 7.
void* ModuleServiceObject();

}  // namespace ox::host

#endif  // OX220VM_SERVICES_MODULE_REGISTRY_H
