// The runtime interface of the stand-in VM, with the module directory that offers the persistence service.
#include "runtime/host_runtime.h"

#include <windows.h>

#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <wctype.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/application_observer.h>
#include <ox220obj/barcode_engine.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/error.h>
#include <ox220obj/persistence.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>
#include <ox220obj/vm_module_directory.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_procedure.h>
#include <ox220obj/vm_project.h>
#include <ox220obj/vm_runtime.h>

#include "calls/call_services.h"
#include "calls/host_values.h"
#include "drawing/barcode_engine.h"
#include "runtime/descriptions.h"
#include "runtime/persistence_store.h"
#include "runtime/table_exports.h"
#include "runtime/table_printing.h"
#include "runtime/web_addresses.h"
#include "runtime/window_objects.h"
#include "variables/language_variables.h"

namespace ox::host {

namespace {

// The VM's object of a control, which the runtime hands out by the control's full name. The runtime keeps every one
// it made for the process, so that a test reads how many references the library still holds.
class ControlVmObject final : public IObjetVM {
 public:
  explicit ControlVmObject(std::wstring fullName) : fullName_(std::move(fullName)) {}
  ControlVmObject(const ControlVmObject&) = delete;
  ControlVmObject& operator=(const ControlVmObject&) = delete;
  ~ControlVmObject() = default;
  int32_t OXSTDCALL nAjouteReference() override { return ++references_; }
  int32_t OXSTDCALL nLibereReference() override { return --references_; }
  const std::wstring& FullName() const { return fullName_; }
  int32_t References() const { return references_; }

 private:
  const std::wstring fullName_;
  std::atomic<int32_t> references_{0};
};

struct State {
  std::mutex lock;
  RuntimeAnswers answers;
  std::wstring settingsRoot = L"Software\\Ombrix\\StandIn";
  std::wstring persistenceFile;
  std::vector<int32_t> loadedLibraries;
  std::vector<OXMOT> tasks;
  // The settings record as the library reads it: never shorter than a whole record.
  std::vector<int32_t> settingsRecord;
  // The arguments of each event code that runs, the innermost last: what was pushed before it was raised.
  std::vector<std::vector<std::wstring>> eventArguments;
  // Those of the last event code that was handed any.
  std::vector<std::wstring> lastArguments;
  // The controls' VM objects, by upper-case full name.
  std::map<std::wstring, std::unique_ptr<ControlVmObject>> controlObjects;
  std::function<bool(const std::wstring&)> lockAnswer;
  int32_t lockRuns = 0;
  std::map<std::wstring, std::function<VmWindowAnswer(const VmWindowRun&)>> vmWindows;  // by upper-case name
  std::vector<BuiltinCall> builtinCalls;
  // The object that the library named as the caller of the built-in it runs next (a control's interface object).
  void* callingObject = nullptr;
  std::map<std::pair<int32_t, int32_t>, std::wstring> builtinAnswers;  // by family and number
  struct ControlProcedureEntry {
    ControlProcedure code;
    int32_t runs = 0;
  };
  std::map<std::wstring, ControlProcedureEntry> controlProcedures;  // by upper-case name
  std::map<std::wstring, std::wstring> webFiles;                    // by upper-case address
  int32_t webFetches = 0;
  int32_t separateFetches = 0;  // of webFetches, those that ran on a separate context
  bool separateServiceReady = false;
  int32_t serviceInitialisations = 0;
  int32_t liveSeparateContexts = 0;
  std::vector<ReportedError> reportedErrors;
};

// The whole settings record that the library may read.
constexpr size_t kSettingsRecordWords = 32;
// The runtime's text of the reports folder (operation 21), in a buffer of 261 characters.
constexpr int32_t kReportsFolderText = 7;
constexpr size_t kReportsFolderCapacity = 261;
constexpr const wchar_t* kLockWindow = L"OmbrixLockApp";
constexpr int32_t kOpeningFamily = 1;
constexpr int32_t kOpeningFunction = 1;
constexpr int32_t kOpeningWithoutWaiting = 11;
// The VM's window function that opens a window as a control's pop-up (a combo box's drop-down) and waits for the
// value that it returns, and the error that it gives when the window did not open.
constexpr int32_t kPopupFunction = 237;
constexpr uint32_t kPopupNotOpenedError = 1237;
// The VM's service that reads a whole file into a text value (the file's UTF-8, else its 8-bit system text).
constexpr int32_t kFileFamily = 8;
constexpr int32_t kLoadFileService = 0x117;
// The VM's fetch of a web address into bytes, and the end of the fetch.
constexpr int32_t kWebFamily = 10;
constexpr int32_t kWebFetch = 61;
constexpr int32_t kWebFetchEnd = 62;

// The whole content of a file as bytes; false when it cannot be read.
bool ReadWholeFileBytes(const std::wstring& path, std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool read = GetFileSizeEx(file, &size) && size.QuadPart < (1LL << 30);
  if (read) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD done = 0;
    read = bytes.empty() ||
           (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size());
  }
  CloseHandle(file);
  return read;
}

// The whole content of a file as text; false when it cannot be read.
bool ReadWholeFile(const std::wstring& path, std::wstring& text) {
  std::string bytes;
  if (!ReadWholeFileBytes(path, bytes)) return false;
  size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const int length = static_cast<int>(bytes.size() - start);
  UINT codePage = CP_UTF8;
  int units = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data() + start, length, nullptr, 0);
  if (units == 0 && length > 0) {
    codePage = CP_ACP;
    units = MultiByteToWideChar(codePage, 0, bytes.data() + start, length, nullptr, 0);
  }
  text.assign(static_cast<size_t>(units), L'\0');
  if (units > 0) MultiByteToWideChar(codePage, 0, bytes.data() + start, length, text.data(), units);
  return true;
}

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(towupper(c));
  return text;
}

// The window's name in an opening's designation: without its alias, its size and its option characters.
std::wstring WindowNameOf(const std::wstring& designation) {
  std::wstring name = designation;
  if (const size_t comma = name.find(L','); comma != std::wstring::npos) name.resize(comma);
  if (const size_t equal = name.find(L'='); equal != std::wstring::npos) name.erase(0, equal + 1);
  std::wstring kept;
  for (wchar_t c : name)
    if (c >= L' ') kept += c;
  const size_t first = kept.find_first_not_of(L' '), last = kept.find_last_not_of(L' ');
  return first == std::wstring::npos ? std::wstring() : kept.substr(first, last - first + 1);
}

State& TheState() {
  static State state;
  return state;
}

// The VM's object of the control of a full name, with a reference of the caller's; null without a name.
void* ControlObject(const wchar_t* fullName) {
  if (!fullName || !*fullName) return nullptr;
  std::lock_guard guard(TheState().lock);
  std::unique_ptr<ControlVmObject>& object = TheState().controlObjects[Upper(fullName)];
  if (!object) object = std::make_unique<ControlVmObject>(fullName);
  object->nAjouteReference();
  return object.get();
}

// A value handed to code, as a text: a control's VM object as "object " and the control's full name, a 64-bit
// integer with its digits.
std::wstring TextOfArgument(const CValeur* value) {
  const auto* layout = reinterpret_cast<const DispositionValeur*>(value);
  const uint8_t code = layout ? static_cast<uint8_t>(layout->nType & kTypeCodeMask) : 0;
  if (code == static_cast<uint8_t>(TypeCode::kVmObject108)) {
    void* object = nullptr;
    memcpy(&object, layout->abDonnee, sizeof object);
    std::lock_guard guard(TheState().lock);
    for (const auto& [name, known] : TheState().controlObjects)
      if (known.get() == object) return L"object " + known->FullName();
  } else if (code == static_cast<uint8_t>(TypeCode::kInt64)) {
    int64_t number = 0;
    memcpy(&number, layout->abDonnee, sizeof number);
    return std::to_wstring(number);
  }
  return calls::TextOfValue(value);
}

// The VM's module directory: the persistence service under "Persistance" (2, 1, 4, 1), when it is offered.
class ModuleDirectory final : public IRepertoireModulesVM {
 public:
  void* OXSTDCALL pclCherche(int32_t a, int32_t b, int32_t c, int32_t d, const wchar_t* cle, CXError*) override {
    const bool offered = !TheState().persistenceFile.empty();
    const int32_t* n = ox::kPersistenceNumbers;
    if (!offered || !cle || wcscmp(cle, ox::kPersistenceKey) != 0 || a != n[0] || b != n[1] || c != n[2] || d != n[3])
      return nullptr;
    return &ThePersistence();
  }
};

ModuleDirectory& TheDirectory() {
  static ModuleDirectory directory;
  return directory;
}

// A procedure of the application that a language function asked for by its value (type 0x43): any non-zero
// value names one. It makes no call: choosing an option that holds it runs nothing.
class DesignatedProcedure final : public ISourceProcedureVM {
 public:
  void OXTHISCALL Libere() override { delete this; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return nullptr; }
};

// The designated procedures that a test set live among the windows' procedures, under no window.
std::wstring DesignatedProcedureName(OXMOT designation) {
  return L"#" + std::to_wstring(static_cast<uint64_t>(designation));
}

class HostRuntime final : public IMachineVirtuelle {
 public:
  // The runtime itself, or a separate context that runs the calls of a thread of its own (only the web's fetch
  // does anything different there: it is counted as separate).
  explicit HostRuntime(bool separate = false) : separate_(separate) {}

  // The separate contexts of kind 15: the service readied first.
  OXBOOL OXSTDCALL bInitialiseService(int32_t kind, CXError*) override {
    if (kind != ox::kRuntimeServiceSeparateContext) return 0;
    std::lock_guard guard(TheState().lock);
    ++TheState().serviceInitialisations;
    TheState().separateServiceReady = true;
    return 1;
  }
  IMachineVirtuelle* OXSTDCALL pclCreeContexte(int32_t kind, const wchar_t*, void** auxiliary, CXError*) override {
    if (auxiliary) *auxiliary = nullptr;
    State& state = TheState();
    std::lock_guard guard(state.lock);
    if (kind != ox::kRuntimeServiceSeparateContext || !state.separateServiceReady || !state.answers.separateContexts)
      return nullptr;
    ++state.liveSeparateContexts;
    return new HostRuntime(true);
  }
  OXBOOL OXSTDCALL bModeDiagnostic() override { return TheState().answers.diagnostics ? 1 : 0; }
  void OXSTDCALL LibereContexte(void*) override {
    if (!separate_) return;
    {
      std::lock_guard guard(TheState().lock);
      --TheState().liveSeparateContexts;
    }
    delete this;
  }
  int32_t OXSTDCALL nGetVeille(int32_t) override { return TheState().answers.idleHooks; }
  const int32_t* OXSTDCALL pGetReglages(int32_t) override {
    const auto& settings = TheState().answers.settings;
    if (settings.empty()) return nullptr;
    std::vector<int32_t>& record = TheState().settingsRecord;
    record = settings;
    if (record.size() < kSettingsRecordWords) record.resize(kSettingsRecordWords, 0);
    return record.data();
  }
  IProjetVM* OXSTDCALL pclGetProjet(int32_t) override { return nullptr; }
  void* OXSTDCALL pclGetService(int32_t service, CXError*) override {
    if (service == ox::kRuntimeServiceObjectFactory) return &TheObjectFactory();
    return service == ox::kRuntimeServiceModuleDirectory ? &TheDirectory() : nullptr;
  }
  int32_t OXSTDCALL nChargeBibliotheque(const wchar_t*, DescRessourceBibliotheque ressource, ITampon* tampon, OXMOT,
                                        OXMOT) override {
    // The compiled library is the VM's to run: the stand-in checks that the resource is one and keeps its id.
    if (!TheState().answers.loadsLibraries) return 1;
    const HRSRC found = FindResourceW(ressource.hModule, MAKEINTRESOURCEW(ressource.nIdentifiant), ressource.pszType);
    const HGLOBAL loaded = found ? LoadResource(ressource.hModule, found) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes || SizeofResource(ressource.hModule, found) < 4 || memcmp(bytes, "BRW", 4) != 0) return 1;
    if (tampon) tampon->Alloue(0);
    std::lock_guard guard(TheState().lock);
    TheState().loadedLibraries.push_back(ressource.nIdentifiant);
    return 0;
  }
  // A control's procedure runs by its name; a name that the project does not hold fails.
  OXBOOL OXSTDCALL bExecuteProcedureChamp(void* pInterfaceObjet, const CValeur* pNom, CXError*) override {
    ControlProcedure code;
    {
      std::lock_guard guard(TheState().lock);
      auto it = TheState().controlProcedures.find(Upper(calls::TextOfValue(pNom)));
      if (it == TheState().controlProcedures.end()) return 0;
      ++it->second.runs;
      code = it->second.code;
    }
    code(pInterfaceObjet);
    return 1;
  }
  int32_t OXSTDCALL nGetModeExecution() override { return TheState().answers.runMode; }
  uint32_t OXSTDCALL nGetOptionsRuntime() override { return TheState().answers.runtimeOptions; }
  void OXSTDCALL ExecuteTache(OXMOT tache) override {
    std::lock_guard guard(TheState().lock);
    TheState().tasks.push_back(tache);
  }
  void OXSTDCALL Veille(HWND, int32_t) override {}
  // The compiled component libraries are not carried: their procedures are not found, but those of the printing
  // window and those that a test set for a window of the runtime.
  ISourceProcedureVM* OXSTDCALL pclResoutDesignation(OXMOT designation, const wchar_t* library, CXError*) override {
    if (library != nullptr) return FindPrintingProcedure(library, reinterpret_cast<const wchar_t*>(designation));
    if (designation == 0) return nullptr;
    if (ISourceProcedureVM* set = FindWindowProcedure(L"", DesignatedProcedureName(designation).c_str())) return set;
    return new DesignatedProcedure;
  }

  int32_t OXSTDCALL nOperation3() override { return {}; }
  int32_t OXSTDCALL nParametre(int32_t /*nCode*/, OXMOT /*nValeur1*/, OXMOT /*nValeur2*/) override { return {}; }
  int32_t OXSTDCALL nCreationEtatsInterdite() override { return TheState().answers.reportsForbidden ? 1 : 0; }
  // Text 7 is the folder of the reports.
  OXBOOL OXSTDCALL bLitTexte(wchar_t* pBuffer, int32_t nTexte, int32_t) override {
    const RuntimeAnswers& answers = TheState().answers;
    const std::wstring& folder = answers.ownReportsFolder.empty() ? answers.reportsFolder : answers.ownReportsFolder;
    if (nTexte != kReportsFolderText || !pBuffer || folder.empty() || folder.size() >= kReportsFolderCapacity) return 0;
    wcscpy(pBuffer, folder.c_str());
    return 1;
  }
  const wchar_t* OXSTDCALL pszGetRepertoireEtats() override { return TheState().answers.reportsFolder.c_str(); }
  OXBOOL OXSTDCALL bDrapeauEtats() override { return TheState().answers.reportFlag ? 1 : 0; }
  const wchar_t* OXSTDCALL pszGetRepertoireApplication() override {
    return TheState().answers.applicationFolder.c_str();
  }
  IObservateurApplication* OXSTDCALL pclGetObservateurApplication() override { return &observer_; }
  OXMOT OXSTDCALL nGetValeurImages() override { return {}; }
  int32_t OXSTDCALL nOperation52() override { return {}; }
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* pValeur, CXError* /*pErreur*/) override {
    pushed_.push_back(TextOfArgument(pValeur));
    return 1;
  }
  void OXSTDCALL SetObjetAppelant(void* pObjet) override { TheState().callingObject = pObjet; }
  void OXSTDCALL PrepareResultat(CValeur* pResultat) override { result_ = pResultat; }
  int32_t OXSTDCALL nOperation64(OXMOT /*nZero1*/, OXMOT /*nZero2*/, OXMOT /*nValeur*/) override { return {}; }
  int32_t OXSTDCALL nAppelleFonction(int32_t nFamille, int32_t nNumero, int32_t nMode, int32_t nArguments,
                                     CXError* pErreur) override {
    State& state = TheState();
    const std::vector<std::wstring> texts = std::move(pushed_);
    CValeur* result = std::exchange(result_, nullptr);
    pushed_.clear();
    const bool popup = nFamille == kOpeningFamily && nNumero == kPopupFunction;
    const bool opening =
        nFamille == kOpeningFamily && (nNumero == kOpeningFunction || nNumero == kOpeningWithoutWaiting || popup);
    if (opening && !texts.empty()) {
      VmWindowRun run;
      run.designation = texts[0];
      run.name = WindowNameOf(texts[0]);
      run.arguments.assign(texts.begin() + 1, texts.end());
      run.modal = nNumero != kOpeningWithoutWaiting;
      run.popup = popup;
      run.mode = nMode;
      std::function<VmWindowAnswer(const VmWindowRun&)> handler;
      if (auto it = state.vmWindows.find(Upper(run.name)); it != state.vmWindows.end()) handler = it->second;
      if (handler) {
        const VmWindowAnswer answer = handler(run);
        if (!answer.opened) {
          if (popup) FailPopup(run.name, pErreur);
          return 1;
        }
        if (answer.returned && result != nullptr)
          calls::FillValue(result, answer.text ? Argument::Text(*answer.text) : Argument::Integer(answer.value));
        return 0;
      }
    }
    if (nFamille == kWebFamily && nNumero == kWebFetchEnd) return 0;
    if (nFamille == kWebFamily && nNumero == kWebFetch) {
      std::wstring path;
      DWORD wait = 0;
      {
        std::lock_guard guard(state.lock);
        ++state.webFetches;
        if (separate_) ++state.separateFetches;
        wait = state.answers.webFetchMilliseconds;
        if (auto it = state.webFiles.find(texts.empty() ? std::wstring() : Upper(texts[0])); it != state.webFiles.end())
          path = it->second;
      }
      if (wait > 0) Sleep(wait);
      std::string bytes;
      if (path.empty() || result == nullptr || !ReadWholeFileBytes(path, bytes)) return 1;
      return calls::FillBytes(result, bytes) ? 0 : 1;
    }
    if (nFamille == kFileFamily && nNumero == kLoadFileService) {
      std::wstring content;
      if (texts.size() != 1 || result == nullptr || !ReadWholeFile(texts[0], content)) return 1;
      calls::FillValue(result, Argument::Text(content));
      return 0;
    }
    const bool lock = nFamille == kOpeningFamily && nNumero == kOpeningFunction && nArguments == 2 && !texts.empty() &&
                      CompareStringOrdinal(texts[0].c_str(), -1, kLockWindow, -1, TRUE) == CSTR_EQUAL;
    if (!lock) {
      if (!opening) {
        std::optional<std::wstring> answer;
        {
          std::lock_guard guard(state.lock);
          state.builtinCalls.push_back(BuiltinCall{nFamille, nNumero, texts});
          if (auto it = state.builtinAnswers.find({nFamille, nNumero}); it != state.builtinAnswers.end())
            answer = it->second;
        }
        if (answer && result != nullptr) calls::FillValue(result, Argument::Text(*answer));
        // A table's export writes its file and answers whether it did, unless the test answered for it.
        if (!answer && IsTableExport(nFamille, nNumero)) {
          const bool written = WriteTableExport(nFamille, nNumero, state.callingObject, texts);
          if (result != nullptr) calls::FillValue(result, Argument::Integer(written ? 1 : 0));
        }
      }
      return 0;
    }
    // The host's lock window: the answer that the test gave stands for the user's.
    std::function<bool(const std::wstring&)> answer = state.lockAnswer;
    if (!answer) return 1;
    ++state.lockRuns;
    const bool unlocked = answer(texts.size() > 1 ? texts[1] : std::wstring());
    if (result != nullptr) calls::FillValue(result, Argument::Integer(unlocked ? 1 : 0));
    return 0;
  }
  int32_t OXSTDCALL nOperation113(int32_t /*nDeux*/, int32_t /*nDix*/) override { return {}; }
  int32_t OXSTDCALL nOperation123(OXMOT /*nValeur1*/, OXMOT /*nValeur2*/) override { return {}; }
  IReferenceChamp* OXSTDCALL pclGetReferenceChampCourant() override { return calls::RunningReference(); }
  OXBOOL OXSTDCALL bGetParametre(int32_t nIndice, OXMOT nAppel, CValeur* pValeur, CXError* pErreur) override {
    return calls::GetFurtherArgument(nIndice, nAppel, pValeur, pErreur);
  }
  void OXSTDCALL SetResultat(OXMOT nAppel, const void* pValeur, uint32_t nTypeCode) override {
    calls::SetResult(nAppel, pValeur, nTypeCode);
  }
  OXBOOL OXSTDCALL bEmpileTexte(const wchar_t* /*pszTexte*/, CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bEmpileEntierErreur(int32_t /*nValeur*/, CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bEmpileEntier(int32_t /*nValeur*/, int32_t /*nZero*/) override { return {}; }
  void* OXSTDCALL pclCreeListeValeurs(OXMOT nAppel, int32_t nMembres) override {
    return calls::BeginList(nAppel, nMembres);
  }
  void OXSTDCALL SetValeurListe(void* pListe, int32_t nIndice, const void* pValeur, uint32_t nTypeCode) override {
    calls::SetListMember(pListe, nIndice, pValeur, nTypeCode);
  }
  IContexteCode* OXSTDCALL pclGetContexteCode() override { return calls::CodeContext(); }
  IReferenceChamp* OXSTDCALL pclChercheReference(const wchar_t* pszNom) override {
    return calls::NamedReference(pszNom);
  }
  void* OXSTDCALL pclCreeListeReferences(OXMOT nAppel, int32_t nNombre) override {
    return calls::BeginList(nAppel, nNombre);
  }
  // The stand-in VM reads an argument as a typed value as it reads a further argument.
  OXBOOL OXSTDCALL bGetParametreValeur(int32_t nIndice, OXMOT nAppel, CValeur* pValeur, CXError* pErreur) override {
    return calls::GetFurtherArgument(nIndice, nAppel, pValeur, pErreur);
  }
  OXBOOL OXSTDCALL bParametreOmis(int32_t /*nParametre*/, OXMOT /*nAppel*/) override { return {}; }
  IReferenceChamp* OXSTDCALL pclGetParametreReference(int32_t /*nIndice*/, int32_t /*nNombre*/, uint32_t /*nTypeCode*/,
                                                      CXError* /*pErreur*/) override {
    return {};
  }
  int32_t OXSTDCALL nGetModeChaine() override { return calls::StringMode(); }
  uint32_t OXSTDCALL nGetOptions() override { return {}; }
  void OXSTDCALL DebutTraitementImbrique(CContexteAppel* /*pContexte*/) override { calls::BeginsNestedWork(); }
  void OXSTDCALL FinTraitementImbrique(CContexteAppel* /*pContexte*/) override {}
  void OXSTDCALL InterromptTraitement(int32_t nDemande) override { calls::Interrupts(nDemande); }
  void OXSTDCALL SignaleDebutAttente() override { calls::WaitBegins(); }
  void OXSTDCALL SignaleFinAttente() override { calls::WaitEnds(); }
  void OXSTDCALL DemandeFin(int32_t /*nZero1*/, int32_t /*nZero2*/) override {}
  void OXSTDCALL DebutAcces() override {}
  void OXSTDCALL FinAcces() override {}
  void OXSTDCALL SetAppelComposant(int32_t /*bActif*/) override {}
  int32_t OXSTDCALL nConstruitMessage(const wchar_t* pszTexte, int32_t nPremier, OXMOT nAppel, wchar_t** ppChaineVM,
                                      CXError* /*pErreur*/) override {
    return calls::BuildMessage(pszTexte, nPremier, nAppel, ppChaineVM);
  }
  void* OXSTDCALL pclGetDonneeModule(int32_t /*nEmplacement*/) override { return {}; }
  void OXSTDCALL SetDonneeModule(int32_t /*nEmplacement*/, void* /*pObjet*/) override {}
  int32_t OXSTDCALL nGetMarqueProjet() override { return {}; }
  void* OXSTDCALL pclGetRessources() override { return {}; }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* pDemande) override {
    return AnswerDescriptionRequest(pDemande);
  }
  int32_t OXSTDCALL nGetIdentification() override { return kRequesterIdentification; }
  CXError* OXSTDCALL pclChercheDescriptionSecours(OXMOT, const wchar_t* pszNom, ITampon* pTampon, int32_t nGenre,
                                                  OXMOT) override {
    return AnswerFallbackLookup(pszNom, pTampon, nGenre);
  }
  int32_t OXSTDCALL nChercheFichier(const wchar_t* /*pszNom*/, wchar_t* /*pBuffer*/) override { return {}; }
  int32_t OXSTDCALL nPrepareParametresFenetre(int32_t /*nPremier*/, CContexteAppel* /*pContexte*/, void* /*pObjetCode*/,
                                              CXError* /*pErreur*/) override {
    return {};
  }
  void OXSTDCALL AnnonceFenetre(const wchar_t* /*pszFenetre*/) override {}
  IEcouteurFenetresVM* OXSTDCALL pclGetEcouteur() override { return {}; }
  int32_t OXSTDCALL nTestOuvertureModale() override { return {}; }
  OXBOOL OXSTDCALL bVerifieCreation(CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bInterrogeEtat(int32_t /*nSelecteur*/, OXMOT /*nMot*/) override { return {}; }
  void* OXSTDCALL pclGetContexteDonnees(CXError* /*pErreur*/) override { return {}; }
  void* OXSTDCALL pclCreeObjet(const char* /*pszDescripteur*/, OXMOT /*nZero*/) override { return {}; }
  void OXSTDCALL DebutAppel() override { BeginEventCall(); }
  void OXSTDCALL SetObjetCourant(void* pInterfaceObjet) override { SetCurrentObject(pInterfaceObjet); }
  void OXSTDCALL SetReceptacleResultat(CValeur* pResultat) override { SetEventReceptacle(pResultat); }
  // Event code is a C++ callback: the event number picks it; a window's procedure handle picks none.
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, OXMOT nEvenementOuProcedure,
                                      OXMOT, OXMOT, OXMOT, OXMOT) override {
    const uint64_t identifier = (uint64_t(nIdentifiantHaut) << 32) | nIdentifiantBas;
    {
      std::lock_guard guard(TheState().lock);
      if (!pushed_.empty()) TheState().lastArguments = pushed_;
      TheState().eventArguments.push_back(std::exchange(pushed_, {}));
    }
    struct PopArguments {
      ~PopArguments() {
        std::lock_guard guard(TheState().lock);
        if (!TheState().eventArguments.empty()) TheState().eventArguments.pop_back();
      }
    } pop;
    return RunEventCode(identifier, static_cast<int32_t>(nEvenementOuProcedure));
  }
  void OXSTDCALL FinAppel() override { EndEventCall(); }
  CXError* OXSTDCALL pclGetErreurAppel() override { return {}; }
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return TheState().answers.warnings ? 1 : 0; }
  OXBOOL OXSTDCALL bVerificationValeurs() override { return {}; }
  void OXSTDCALL SignaleErreurObjet(CXError* pErreur, void* /*pObjetVM*/) override { Record(pErreur); }
  void OXSTDCALL SignaleErreurDirecte(CXError* pErreur) override { Record(pErreur); }
  HWND OXSTDCALL hGetFenetreProprietaire(CXError* /*pErreur*/) override { return TheState().answers.messageOwner; }
  void* OXSTDCALL pclGetObjetVM(const wchar_t* pszNomComplet) override { return ControlObject(pszNomComplet); }
  OXBOOL OXSTDCALL bErreurEnCours() override { return {}; }
  void OXSTDCALL RemonteErreur(CXError* pErreur, void* /*pObjetVM*/) override { Record(pErreur); }
  OXBOOL OXSTDCALL bModeSpecial() override { return {}; }
  void* OXSTDCALL pclGetModuleImage() override { return {}; }
  void OXSTDCALL PrendArguments(int32_t /*nArguments*/, const OXMOT* /*pArguments*/) override {}
  // An object's event code (a menu option's) is a callback registered under its identifier like a control's.
  OXBOOL OXSTDCALL bEvenementObjet(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nEvenement,
                                   int32_t /*nCookie*/) override {
    const uint64_t identifier = (uint64_t(nIdentifiantHaut) << 32) | nIdentifiantBas;
    return RunObjectEventCode(identifier, nEvenement) ? 1 : 0;
  }
  // A program has code for an event when it registered a callback for it.
  OXBOOL OXSTDCALL bACodeEvenement(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nEvenement,
                                   OXMOT /*nCode*/) override {
    return HasEventCode((uint64_t(nIdentifiantHaut) << 32) | nIdentifiantBas, nEvenement) ? 1 : 0;
  }
  const void* OXSTDCALL pGetAttributCode(uint32_t /*nIdentifiantBas*/, uint32_t /*nIdentifiantHaut*/,
                                         int32_t /*nAttribut*/, uint32_t* /*pnOctets*/) override {
    return {};
  }
  IObjetFenetreVM* OXSTDCALL pclCreeObjetFenetre(const wchar_t* pszNom, int32_t nMode, OXMOT, OXMOT) override {
    return NewWindowObject(pszNom, nMode);
  }
  OXBOOL OXSTDCALL bGabaritsInactifs() override { return TemplatesSwitchedOff() ? 1 : 0; }
  IVariableVM* OXSTDCALL pclChercheVariable(const wchar_t* pszNom) override { return FindVariable(pszNom); }
  CXError* OXSTDCALL pclGetErreurVariable() override { return VariableError(); }
  int32_t OXSTDCALL nAjouteElement(IVariableVM* pVariable, IElementVM** ppElement, CXError* pErreur) override {
    return AppendElement(pVariable, ppElement, pErreur);
  }
  CContexteQF* OXSTDCALL pclEchangeContexteDonnees(CContexteQF* pContexte) override {
    return ExchangeDataContext(pContexte);
  }
  void OXSTDCALL ExecuteExpression(int32_t nExpression, void* /*pInterfaceObjet*/, CContexteQF* pContexte,
                                   CValeur* pDestination, CXError* pErreur) override {
    RunExpression(nExpression, pContexte, pDestination, pErreur);
  }
  ISourceVM* OXSTDCALL pclChercheSource(const wchar_t* pszNom, CXError* pErreur) override {
    return FindSource(pszNom, pErreur);
  }

 private:
  // A reported error, kept while the test has warnings on; error objects share one layout.
  // A pop-up window that did not open: the VM's error says which.
  static void FailPopup(const std::wstring& name, CXError* error) {
    if (error == nullptr) return;
    // The library's own record, filled through its fields and its text slot.
    auto* fields = reinterpret_cast<ox::ErrorLayout*>(error);
    fields->nNiveau = kErrorLevelFailure;
    fields->nIdentifiant = kPopupNotOpenedError;
    const std::wstring message = L"The window \"" + name + L"\" could not be opened.";
    ErrorSlots(error)->pszAffecteTexte(&fields->pszMessage, message.c_str());
  }
  static void Record(CXError* error) {
    if (error == nullptr || !TheState().answers.warnings) return;
    const auto* fields = reinterpret_cast<const ox::ErrorLayout*>(error);
    const uint32_t identifier = fields->nIdentifiant;
    const wchar_t* message = fields->pszMessage;
    std::lock_guard guard(TheState().lock);
    TheState().reportedErrors.push_back(ReportedError{identifier, message ? message : L""});
  }

  const bool separate_;
  // A call of one of the VM's functions being prepared: the texts of its arguments and the value of its result.
  std::vector<std::wstring> pushed_;
  CValeur* result_ = nullptr;

  // The application's observer keeps what it is told, for the tests to read.
  class Observer final : public IObservateurApplication {
   public:
    void OXSTDCALL Notifie(const CNotificationObservateur* pNotification) override {
      if (pNotification) RecordObserverNotification(*pNotification);
    }
  };
  Observer observer_;
};

}  // namespace

RuntimeAnswers& Answers() { return TheState().answers; }

void ServeWebAddress(const std::wstring& address, const std::wstring& path) {
  State& state = TheState();
  std::lock_guard guard(state.lock);
  if (path.empty())
    state.webFiles.erase(Upper(address));
  else
    state.webFiles[Upper(address)] = path;
}

int32_t WebFetches() {
  State& state = TheState();
  std::lock_guard guard(state.lock);
  return state.webFetches;
}

int32_t SeparateWebFetches() {
  std::lock_guard guard(TheState().lock);
  return TheState().separateFetches;
}

int32_t SeparateServiceInitialisations() {
  std::lock_guard guard(TheState().lock);
  return TheState().serviceInitialisations;
}

int32_t LiveSeparateContexts() {
  std::lock_guard guard(TheState().lock);
  return TheState().liveSeparateContexts;
}

std::vector<ReportedError> ReportedErrors() {
  std::lock_guard guard(TheState().lock);
  return TheState().reportedErrors;
}

void ClearReportedErrors() {
  std::lock_guard guard(TheState().lock);
  TheState().reportedErrors.clear();
}

IMachineVirtuelle* Runtime() {
  static HostRuntime runtime;
  return &runtime;
}

void SetSettingsRoot(const std::wstring& root) {
  std::lock_guard guard(TheState().lock);
  TheState().settingsRoot = root;
}

std::wstring SettingsRoot() {
  std::lock_guard guard(TheState().lock);
  return TheState().settingsRoot;
}

void UsePersistence(const std::wstring& file) {
  {
    std::lock_guard guard(TheState().lock);
    TheState().persistenceFile = file;
  }
  if (!file.empty()) ThePersistence().Open(file);
}

void SetPersistedSetting(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
  ThePersistence().nEcrit(key.c_str(), name.c_str(), value.c_str(), 0, nullptr);
}

void SetLockWindow(std::function<bool(const std::wstring& project)> answer) {
  TheState().lockAnswer = std::move(answer);
  TheState().lockRuns = 0;
}

int32_t LockWindowRuns() { return TheState().lockRuns; }

std::vector<std::wstring> EventArguments() {
  std::lock_guard guard(TheState().lock);
  return TheState().eventArguments.empty() ? std::vector<std::wstring>{} : TheState().eventArguments.back();
}

std::vector<std::wstring> LastEventArguments() {
  std::lock_guard guard(TheState().lock);
  return TheState().lastArguments;
}

int32_t ControlObjectReferences(const std::wstring& fullName) {
  std::lock_guard guard(TheState().lock);
  const auto it = TheState().controlObjects.find(Upper(fullName));
  return it != TheState().controlObjects.end() ? it->second->References() : 0;
}

std::vector<BuiltinCall> RecordedBuiltinCalls() {
  std::lock_guard guard(TheState().lock);
  return TheState().builtinCalls;
}

void ClearBuiltinCalls() {
  std::lock_guard guard(TheState().lock);
  TheState().builtinCalls.clear();
}

void SetBuiltinAnswer(int32_t family, int32_t number, std::optional<std::wstring> text) {
  std::lock_guard guard(TheState().lock);
  if (text)
    TheState().builtinAnswers[{family, number}] = *text;
  else
    TheState().builtinAnswers.erase({family, number});
}

void SetVmWindow(const std::wstring& name, std::function<VmWindowAnswer(const VmWindowRun&)> run) {
  if (run)
    TheState().vmWindows[Upper(name)] = std::move(run);
  else
    TheState().vmWindows.erase(Upper(name));
}

void SetControlProcedure(const std::wstring& procedure, ControlProcedure code) {
  std::lock_guard guard(TheState().lock);
  if (code)
    TheState().controlProcedures[Upper(procedure)] = {std::move(code), 0};
  else
    TheState().controlProcedures.erase(Upper(procedure));
}

int32_t ControlProcedureRuns(const std::wstring& procedure) {
  std::lock_guard guard(TheState().lock);
  auto it = TheState().controlProcedures.find(Upper(procedure));
  return it != TheState().controlProcedures.end() ? it->second.runs : 0;
}

std::vector<int32_t> LoadedLibraries() {
  std::lock_guard guard(TheState().lock);
  return TheState().loadedLibraries;
}

std::vector<OXMOT> RunTasks() {
  std::lock_guard guard(TheState().lock);
  return TheState().tasks;
}

void SetDesignatedProcedure(OXMOT designation, WindowProcedure code) {
  SetWindowProcedure(L"", DesignatedProcedureName(designation), std::move(code));
}

}  // namespace ox::host
