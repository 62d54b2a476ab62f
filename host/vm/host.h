// The stand-in VM as tests, the gallery and benchmarks drive it: load ox220obj.dll the way the VM does, see the
// commands the library sent to the VM, count the VM's live blocks, give the library the host's own message texts,
// and read back the errors and values that the library fills.
#ifndef OX220VM_HOST_H
#define OX220VM_HOST_H

#include <windows.h>

#include <stdint.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include <ox220obj/abi.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/value.h>
#include <ox220obj/vm_module_service.h>

#if defined(OX220VM_BUILDING)
#define OX_HOST_API __declspec(dllexport)
#else
#define OX_HOST_API __declspec(dllimport)
#endif

namespace ox::host {

// One call that the library made to the VM's "Execution" entry.
struct VmCall {
  int32_t command;
  OXMOT parameter;
  friend bool operator==(const VmCall&, const VmCall&) = default;
};

// The answers of the VM's value services and the behaviour of its type service. Tests change them before the
// library binds; every field starts at what a plain run of the VM answers.
struct HostSettings {
  int32_t runType = 1;                      // service 1
  int32_t applicationLanguage = 9;          // service 2: 12 French, 9 English, 4 Chinese
  int32_t options = 0;                      // service 4
  uint32_t versionLevel = 22;               // service 8
  int32_t unusedAnswers[4] = {0, 0, 0, 0};  // services 3, 5, 10 and 17
  volatile LONG multiThreadMarker = 0;      // the word that service 14 points to: non-zero in a multi-threaded run
  int32_t typeServiceVersion = 3;           // operation 0 of the type service
  std::vector<std::string> missingLanguageTypes;  // descriptors that the type service does not know
  bool offerModuleService = true;                 // service 7 answers the module service; else null
  uint32_t ansiCodePage = 1252;                   // the string service's code page for 8-bit texts (0: the system's)
};

OX_HOST_API HostSettings& Settings();
// Puts every setting back to what a plain run answers; the marker word keeps its address.
OX_HOST_API void ResetSettings();

// The calls the library made to the VM's "Execution" entry, in order, since the last ClearRecordedCalls.
OX_HOST_API std::vector<VmCall> RecordedCalls();
OX_HOST_API void ClearRecordedCalls();
// The service numbers of the recorded 3053 commands, in order.
OX_HOST_API std::vector<int32_t> RequestedServices();

// Blocks of the VM's string allocator and number objects that are alive now; zero when nothing leaked.
OX_HOST_API int32_t LiveVmBlocks();
OX_HOST_API int32_t LiveNumberObjects();
OX_HOST_API int32_t LiveTypeClientObjects();

// The module keys the library asked of the module service, in order.
OX_HOST_API std::vector<std::wstring> RequestedModules();

// ox220vm.dll itself, as a creation request names it, and its module service, which a request may hand over.
OX_HOST_API HMODULE VmModule();
OX_HOST_API IServiceModulesVM* ModuleService();

// Hands the host's live counts (VM string blocks, number objects, type service objects) to a leak checker, for
// example ox::test::RegisterLeakCounter.
OX_HOST_API void RegisterLeakCounters(void (*registrar)(const char* name, long (*count)()));

// VM strings for tests: a new UTF-16 or byte string with one reference (null for an empty one), the release of
// one reference (the last frees the block), and what a string holds.
OX_HOST_API void* MakeVmString(const std::wstring& text);
OX_HOST_API void* MakeVmBytes(const std::string& bytes);
OX_HOST_API void ReleaseVmStringReference(void* text);
OX_HOST_API std::wstring VmStringText(const void* text);
OX_HOST_API std::string VmStringBytes(const void* text);

// A byte buffer of the library's kind, for the host's own description requests: the VM sizes it, then writes the
// bytes.
class HostBuffer final : public ITampon {
 public:
  HostBuffer() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~HostBuffer() { free(pDonnees); }
  HostBuffer(const HostBuffer&) = delete;
  HostBuffer& operator=(const HostBuffer&) = delete;
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t size) override {
    if (size == nTaille) return;
    free(pDonnees);
    nTaille = size;
    pDonnees = size ? malloc(size) : nullptr;
  }
  std::vector<uint8_t> Bytes() const {
    const auto* first = static_cast<const uint8_t*>(pDonnees);
    return std::vector<uint8_t>(first, first + nTaille);
  }
};

// A typed value of the library (the layout DispositionValeur), read as the VM reads it: its type word and, unless
// it is null or has no text form, its text through the VM's own conversion.
struct ValueReport {
  uint16_t typeWord = 0;
  uint8_t code = 0;
  bool null = false;
  bool blank = false;
  int32_t conversion = 0;  // the result of converting it to a text; 0 when `text` holds it
  std::wstring text;
};
OX_HOST_API ValueReport ReadValue(const void* value);

// A typed value that the host fills and hands to the library (a property to set), or that the library fills (a
// property to read). It has the layout of the library's values, and the host's own converters serve the codes
// it fills: empty, a 32-bit integer, a UTF-16 text, and any other code in the VM's own representation. A value that the
// library fills takes the library's converter, and a copy that the library makes of a host value keeps the host's.
class OX_HOST_API HostValue {
 public:
  HostValue();
  explicit HostValue(int32_t integer);
  explicit HostValue(const std::wstring& text);
  // A value of any type code, made from the text as the VM converts a text to that code (the code's zero when it
  // cannot hold it; objects are null), with the null and blank flags of the type word.
  HostValue(uint16_t typeWord, const std::wstring& text);
  ~HostValue();
  HostValue(const HostValue&) = delete;
  HostValue& operator=(const HostValue&) = delete;

  // The value as the library's interfaces take it (a CValeur*).
  void* Raw() { return storage_; }
  ValueReport Read() const { return ReadValue(storage_); }
  // Frees what the value holds, through the converter of the module that filled it; the value is empty again.
  void Clear();

 private:
  alignas(DispositionValeur) unsigned char storage_[sizeof(DispositionValeur)];
};

// An error object that the library filled, read as the VM reads it.
struct ErrorReport {
  int32_t level = 0;
  uint32_t number = 0;
  int32_t definitionCode = 0;
  std::wstring message;
  std::wstring debug;
  std::wstring moduleName;
  std::wstring moduleVersion;
};
OX_HOST_API ErrorReport ReadError(const void* error);

// The library as the VM loads it. Load: LoadLibrary, CheckVersion, bExternalInitLibrary, bInitZLConvFromVM and
// bInitZLCalcFromVM with this module, then Execution(3985) to create and bind the link. Unload shuts the library
// down (ExternalTermLibrary, which tells the VM 3052 while the link is open) and frees it; LeaveLink sends 4875
// first when a test wants the link closed before. A failed step leaves the library unloaded and says which step
// failed.
class OX_HOST_API Library {
 public:
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library();

  bool Load(const wchar_t* path = L"ox220obj.dll");
  void LeaveLink();
  void Unload();
  bool Loaded() const { return module_ != nullptr; }
  const std::string& Failure() const { return failure_; }
  HMODULE Module() const { return module_; }
  // An export of the library by name, or null.
  FARPROC Entry(const char* name) const;
  // The library's Execution with a command of ox::LinkCommand, as the VM sends it; 0 when it is not loaded.
  int32_t Execute(int32_t command, void* parameter) const;

  // CommandeComposante(2): the host's text callback answers the texts given here (and nothing else), or is
  // unregistered again.
  void UseHostTexts(const std::map<uint32_t, std::wstring>& texts);
  void StopHostTexts();
  // CommandeComposante(3): a message text of the library (or of the host's callback), cut at `capacity` units.
  std::wstring MessageText(uint32_t textId, int32_t capacity = 1024, int32_t* answer = nullptr) const;

 private:
  HMODULE module_ = nullptr;
  bool started_ = false;
  bool linked_ = false;
  std::string failure_;
};

}  // namespace ox::host

#endif  // OX220VM_HOST_H
