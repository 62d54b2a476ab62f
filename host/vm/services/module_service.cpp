// Service 7: sibling modules and runtime objects by key. The host offers the modules that have been registered
// with RegisterModule; any other key answers null, as the real VM does for a module that is not installed.
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <ox220obj/vm_execution.h>

#include <ox220obj/vm_module_service.h>

#include "host.h"
#include "service_registry.h"
#include "services/module_registry.h"
#include "value_codes.h"

namespace ox::host {
namespace {

// The module factories by key, and the keys the library asked for.
struct Modules {
  std::mutex lock;
  std::map<std::wstring, ModuleFactory> factories;
  std::vector<std::wstring> requested;
};

Modules& TheModules() {
  static Modules modules;
  return modules;
}

// The module service: a module by key, from the factories registered with RegisterModule.
class ModuleService final : public IServiceModulesVM {
 public:
  void* OXSTDCALL pclGetInterface(int32_t first, int32_t second, const wchar_t* key, CXError* error) override {
    {
      Modules& modules = TheModules();
      std::lock_guard guard(modules.lock);
      modules.requested.emplace_back(key != nullptr ? key : L"");
    }
    return FindModule(first, second, key, error);
  }
};

ModuleService service;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kModules), [] {
  return Settings().offerModuleService ? reinterpret_cast<OXMOT>(static_cast<IServiceModulesVM*>(&service)) : 0;
});

}  // namespace

void RegisterModule(const wchar_t* key, ModuleFactory factory) {
  Modules& modules = TheModules();
  std::lock_guard guard(modules.lock);
  modules.factories[key] = factory;
}

void* FindModule(int32_t first, int32_t second, const wchar_t* key, CXError* error) {
  ModuleFactory factory = nullptr;
  {
    Modules& modules = TheModules();
    std::lock_guard guard(modules.lock);
    if (key != nullptr) {
      const auto found = modules.factories.find(key);
      if (found != modules.factories.end()) factory = found->second;
    }
  }
  return factory != nullptr ? factory(first, second, error) : nullptr;
}

void* ModuleServiceObject() { return static_cast<IServiceModulesVM*>(&service); }

std::vector<std::wstring> RequestedModules() {
  Modules& modules = TheModules();
  std::lock_guard guard(modules.lock);
  return modules.requested;
}

}  // namespace ox::host
