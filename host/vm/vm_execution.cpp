// The VM's numbered-command entry, the record of what the library asked through it, and the registry of the
// services it answers.
#include <windows.h>

#include <map>
#include <mutex>
#include <vector>

#include <ox220obj/vm_execution.h>

#include "host.h"
#include "service_registry.h"
#include "vm_exports.h"

namespace ox::host {
namespace {

// The calls the library made to the VM's entry, shared by every thread that calls it.
struct Record {
  std::mutex lock;
  std::vector<VmCall> calls;
};

// The record, the registry and the settings live until the process ends, never destroyed: the library may still
// tell the VM 3052 from its own process detach, after this module's statics would have gone.
Record& TheRecord() {
  static Record* const record = new Record;
  return *record;
}

std::map<int32_t, ServiceProvider>& Providers() {
  static auto* const providers = new std::map<int32_t, ServiceProvider>;
  return *providers;
}

}  // namespace

void RegisterService(int32_t number, ServiceProvider provider) { Providers()[number] = provider; }

OXMOT AnswerService(int32_t number) {
  const auto found = Providers().find(number);
  return found == Providers().end() ? 0 : found->second();
}

HostSettings& Settings() {
  static HostSettings* const settings = new HostSettings;
  return *settings;
}

void ResetSettings() {
  HostSettings& settings = Settings();
  const HostSettings defaults;
  settings.runType = defaults.runType;
  settings.applicationLanguage = defaults.applicationLanguage;
  settings.options = defaults.options;
  settings.versionLevel = defaults.versionLevel;
  for (int i = 0; i < 4; ++i) settings.unusedAnswers[i] = defaults.unusedAnswers[i];
  settings.multiThreadMarker = defaults.multiThreadMarker;
  settings.typeServiceVersion = defaults.typeServiceVersion;
  settings.missingLanguageTypes = defaults.missingLanguageTypes;
  settings.offerModuleService = defaults.offerModuleService;
  settings.ansiCodePage = defaults.ansiCodePage;
}

std::vector<VmCall> RecordedCalls() {
  Record& record = TheRecord();
  std::lock_guard guard(record.lock);
  return record.calls;
}

void ClearRecordedCalls() {
  Record& record = TheRecord();
  std::lock_guard guard(record.lock);
  record.calls.clear();
}

std::vector<int32_t> RequestedServices() {
  std::vector<int32_t> services;
  for (const VmCall& call : RecordedCalls()) {
    if (call.command == static_cast<int32_t>(VmCommand::kGetService))
      services.push_back(static_cast<int32_t>(call.parameter));
  }
  return services;
}

namespace {

// The value services: numbers describing the run.
const ServiceRegistration runType(static_cast<int32_t>(VmService::kRunType), [] { return OXMOT{Settings().runType}; });
const ServiceRegistration language(static_cast<int32_t>(VmService::kApplicationLanguage),
                                   [] { return OXMOT{Settings().applicationLanguage}; });
const ServiceRegistration options(static_cast<int32_t>(VmService::kOptions), [] { return OXMOT{Settings().options}; });
const ServiceRegistration level(static_cast<int32_t>(VmService::kVersionLevel),
                                [] { return static_cast<OXMOT>(Settings().versionLevel); });
const ServiceRegistration unused3(static_cast<int32_t>(VmService::kUnused3),
                                  [] { return OXMOT{Settings().unusedAnswers[0]}; });
const ServiceRegistration unused5(static_cast<int32_t>(VmService::kUnused5),
                                  [] { return OXMOT{Settings().unusedAnswers[1]}; });
const ServiceRegistration unused10(static_cast<int32_t>(VmService::kUnused10),
                                   [] { return OXMOT{Settings().unusedAnswers[2]}; });
const ServiceRegistration unused17(static_cast<int32_t>(VmService::kUnused17),
                                   [] { return OXMOT{Settings().unusedAnswers[3]}; });
const ServiceRegistration marker(static_cast<int32_t>(VmService::kMultiThreadMarker),
                                 [] { return reinterpret_cast<OXMOT>(&Settings().multiThreadMarker); });

}  // namespace
}  // namespace ox::host

extern "C" OX_VM_EXPORT OXMOT OXCDECL Execution(int32_t command, OXMOT parameter) {
  using namespace ox::host;
  {
    Record& record = TheRecord();
    std::lock_guard guard(record.lock);
    record.calls.push_back({command, parameter});
  }
  switch (static_cast<ox::VmCommand>(command)) {
    case ox::VmCommand::kGetService:
      return AnswerService(static_cast<int32_t>(parameter));
    case ox::VmCommand::kLibraryLeaving:
      return 1;
    default:
      return 0;
  }
}
