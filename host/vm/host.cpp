#include "host.h"

#include <windows.h>

#include <stddef.h>
#include <string.h>

#include <map>
#include <mutex>

#include "browser/browser_double.h"
#include <ox220obj/error.h>
#include <ox220obj/exports.h>
#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>
#include <ox220obj/vm_calc.h>
#include <ox220obj/vm_execution.h>

#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "services/module_registry.h"
#include "strings/vm_string.h"
#include "value_codes.h"
#include "values/value_area.h"
#include "vm_exports.h"

namespace ox::host {
namespace {

// The texts that the host's text callback answers, by identifier.
struct HostTexts {
  std::mutex lock;
  std::map<uint32_t, std::wstring> texts;
};

HostTexts& TheHostTexts() {
  static HostTexts texts;
  return texts;
}

// The host's text callback: copies at most `capacity` units of the text (terminated when there is room) and
// answers the text's whole length, 0 for a text it does not have.
int32_t OXCDECL LoadHostText(uint32_t textId, wchar_t* buffer, int32_t capacity) {
  HostTexts& texts = TheHostTexts();
  std::lock_guard guard(texts.lock);
  const auto found = texts.texts.find(textId);
  if (found == texts.texts.end()) return 0;
  const std::wstring& text = found->second;
  if (buffer != nullptr && capacity > 0) {
    const size_t units = text.size() < static_cast<size_t>(capacity) ? text.size() : capacity;
    wmemcpy(buffer, text.data(), units);
    if (units < static_cast<size_t>(capacity)) buffer[units] = 0;
  }
  return static_cast<int32_t>(text.size());
}

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModule), &module);
  return module;
}

std::wstring Text(const wchar_t* text) { return text != nullptr ? text : L""; }

long LiveBlocksCount() { return LiveVmBlocks(); }
long LiveNumbersCount() { return LiveNumberObjects(); }
long LiveTypeObjectsCount() { return LiveTypeClientObjects(); }
long LiveWindowObjectsCount() { return LiveWindowObjects(); }

}  // namespace

HMODULE VmModule() { return ThisModule(); }

IServiceModulesVM* ModuleService() { return static_cast<IServiceModulesVM*>(ModuleServiceObject()); }

void RegisterLeakCounters(void (*registrar)(const char* name, long (*count)())) {
  registrar("VM string blocks", &LiveBlocksCount);
  registrar("VM number objects", &LiveNumbersCount);
  registrar("VM type service objects", &LiveTypeObjectsCount);
  registrar("VM window objects", &LiveWindowObjectsCount);
  registrar("stand-in browsers", &oxhost::browser::LiveBrowsers);
  registrar("data engine positions", [] { return static_cast<long>(data::EngineCounts().livePositions); });
}

void* MakeVmString(const std::wstring& text) { return NewVmStringW(text); }
void* MakeVmBytes(const std::string& bytes) { return NewVmStringA(bytes); }
void ReleaseVmStringReference(void* text) { ReleaseVmString(text); }
std::wstring VmStringText(const void* text) { return ReadVmStringW(text); }
std::string VmStringBytes(const void* text) { return ReadVmStringA(text); }

ValueReport ReadValue(const void* value) {
  ValueReport report;
  if (value == nullptr) return report;
  DispositionValeur layout;
  memcpy(&layout, value, sizeof layout);
  report.typeWord = layout.nType;
  report.code = static_cast<uint8_t>(layout.nType & kTypeCodeMask);
  report.null = (layout.nType & VAL_NULL) != 0;
  report.blank = (layout.nType & VAL_BLANC) != 0;
  if (report.null) return report;
  uint8_t text[kVmTemporaryAreaSize] = {};
  report.conversion =
      nConversionDepassementExt(static_cast<const uint8_t*>(value) + offsetof(DispositionValeur, abDonnee), report.code,
                                text, Code(TypeCode::kHeapTextW), 1, nullptr);
  if (report.conversion == kDone) {
    const wchar_t* pointer;
    memcpy(&pointer, text, sizeof pointer);
    if (pointer != nullptr) report.text = pointer;
  }
  FinConversion(text, Code(TypeCode::kHeapTextW));
  // An object that the machine cannot read as a text may give one of its own through its value's converter (the
  // library's image values give the name of their picture).
  if (report.conversion != kDone && IsObjectCode(report.code) && layout.pInterfaceConvertisseur != nullptr) {
    auto* converter = reinterpret_cast<IConvertisseurValeur*>(const_cast<uint8_t*>(
        static_cast<const uint8_t*>(value) + offsetof(DispositionValeur, pInterfaceConvertisseur)));
    const wchar_t* own = nullptr;
    if (converter->nGetTexteW(&own) == kDone && own != nullptr) {
      report.text = own;
      report.conversion = kDone;
    }
  }
  return report;
}

ErrorReport ReadError(const void* error) {
  ErrorReport report;
  if (error == nullptr) return report;
  ErrorLayout fields;
  memcpy(&fields, error, sizeof fields);  // the fields are packed, so read them out first
  report.level = fields.nNiveau;
  report.number = fields.nIdentifiant;
  report.definitionCode = fields.nCodeDefinition;
  report.message = Text(fields.pszMessage.psz);
  report.debug = Text(fields.pszDebug.psz);
  report.moduleName = Text(fields.pszNomModule.psz);
  report.moduleVersion = Text(fields.pszVersionModule.psz);
  return report;
}

Library::~Library() { Unload(); }

FARPROC Library::Entry(const char* name) const { return module_ != nullptr ? GetProcAddress(module_, name) : nullptr; }

int32_t Library::Execute(int32_t command, void* parameter) const {
  const auto execution = reinterpret_cast<OXPFN_Execution>(Entry("Execution"));
  return execution != nullptr ? execution(command, parameter) : 0;
}

bool Library::Load(const wchar_t* path) {
  if (module_ != nullptr) return true;
  failure_.clear();
  module_ = LoadLibraryW(path);
  if (module_ == nullptr) {
    failure_ = "LoadLibrary failed";
    return false;
  }
  auto fail = [&](const char* step) {
    failure_ = step;
    Unload();
    return false;
  };
  const auto checkVersion = reinterpret_cast<OXPFN_CheckVersion>(Entry("CheckVersion"));
  if (checkVersion == nullptr || checkVersion() != kLibraryMajorVersion) return fail("CheckVersion");
  const auto init = reinterpret_cast<OXPFN_bExternalInitLibrary>(Entry("bExternalInitLibrary"));
  if (init == nullptr) return fail("bExternalInitLibrary missing");
  started_ = true;  // a failed start-up still counts, and is undone by ExternalTermLibrary
  if (!init(module_)) return fail("bExternalInitLibrary");
  const auto bindConversions = reinterpret_cast<OXPFN_bInitZLConvFromVM>(Entry("bInitZLConvFromVM"));
  if (bindConversions == nullptr || !bindConversions(ThisModule(), kCalcInterfaceVersion, kCalcInterfaceVersion)) {
    return fail("bInitZLConvFromVM");
  }
  const auto bindCalculations = reinterpret_cast<OXPFN_bInitZLCalcFromVM>(Entry("bInitZLCalcFromVM"));
  if (bindCalculations == nullptr || !bindCalculations(ThisModule(), kCalcInterfaceVersion, kCalcInterfaceVersion)) {
    return fail("bInitZLCalcFromVM");
  }
  const auto execution = reinterpret_cast<OXPFN_Execution>(Entry("Execution"));
  if (execution == nullptr) return fail("Execution missing");
  DemandeCreationLienVM request{};
  request.nVersion = kVersionDemandeAvecServiceModules;
  request.hModuleVM = ThisModule();
  request.pclServiceModules = nullptr;  // the library asks service 7
  if (execution(static_cast<int32_t>(LinkCommand::kCreateLink), &request) != 1) return fail("Execution(3985)");
  linked_ = true;
  return true;
}

void Library::LeaveLink() {
  if (!linked_) return;
  if (const auto execution = reinterpret_cast<OXPFN_Execution>(Entry("Execution"))) {
    execution(static_cast<int32_t>(LinkCommand::kUserLeaves), nullptr);
  }
  linked_ = false;
}

void Library::Unload() {
  if (module_ == nullptr) return;
  linked_ = false;  // the shutdown closes the link
  if (started_) {
    if (const auto term = reinterpret_cast<OXPFN_ExternalTermLibrary>(Entry("ExternalTermLibrary"))) term();
    started_ = false;
  }
  FreeLibrary(module_);
  module_ = nullptr;
}

void Library::UseHostTexts(const std::map<uint32_t, std::wstring>& texts) {
  {
    HostTexts& host = TheHostTexts();
    std::lock_guard guard(host.lock);
    host.texts = texts;
  }
  if (const auto command = reinterpret_cast<OXPFN_CommandeComposante>(Entry("CommandeComposante"))) {
    command(static_cast<int32_t>(ComponentCommand::kRegisterTextCallback), reinterpret_cast<OXMOT>(&LoadHostText));
  }
}

void Library::StopHostTexts() {
  if (const auto command = reinterpret_cast<OXPFN_CommandeComposante>(Entry("CommandeComposante"))) {
    command(static_cast<int32_t>(ComponentCommand::kRegisterTextCallback), 0);
  }
}

std::wstring Library::MessageText(uint32_t textId, int32_t capacity, int32_t* answer) const {
  const auto command = reinterpret_cast<OXPFN_CommandeComposante>(Entry("CommandeComposante"));
  if (command == nullptr || capacity <= 0) return {};
  std::wstring buffer(static_cast<size_t>(capacity) + 1, L'\0');
  DemandeTexteComposante request{};
  request.nIdTexte = textId;
  request.pBuffer = buffer.data();
  request.nCapacite = capacity;
  const int32_t result =
      command(static_cast<int32_t>(ComponentCommand::kLoadMessageText), reinterpret_cast<OXMOT>(&request));
  if (answer != nullptr) *answer = result;
  buffer.resize(wcsnlen(buffer.c_str(), static_cast<size_t>(capacity)));
  return buffer;
}

}  // namespace ox::host
