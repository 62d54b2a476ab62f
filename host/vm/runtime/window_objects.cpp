// The windows' objects in the stand-in VM: made when the library binds a window, bound to the window's execution
// context, ended and released when the window lets them go. The VM runs no code of its own for a window, so an
// object only keeps what it was told, for tests to read.
#include <windows.h>

#include <wctype.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/procedure_call.h>
#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>
#include <ox220obj/vm_statistics.h>
#include <ox220obj/vm_window_object.h>

#include "calls/host_values.h"
#include "runtime/host_runtime.h"
#include "runtime/window_objects.h"

namespace ox::host {

namespace {

std::atomic<int32_t> gLiveWindowObjects{0};

struct WindowObjectLog {
  std::mutex lock;
  std::vector<WindowObjectRecord> records;
  // The last identification given; ClearWindowObjects keeps it, so no two objects of the process share one.
  int32_t identifications = 0;
};

WindowObjectLog& TheLog() {
  static WindowObjectLog log;
  return log;
}

// The procedures of the windows' code, by (window, procedure) in upper case.
struct ProcedureEntry {
  WindowProcedure code;
  int32_t runs = 0;
};
struct Procedures {
  std::mutex lock;
  std::map<std::pair<std::wstring, std::wstring>, ProcedureEntry> byName;
};
Procedures& TheProcedures() {
  static Procedures procedures;
  return procedures;
}

// The windows whose code takes the application's common title, by name in upper case.
struct CommonTitleWindows {
  std::mutex lock;
  std::set<std::wstring> names;
};
CommonTitleWindows& TheCommonTitleWindows() {
  static CommonTitleWindows windows;
  return windows;
}
// The names that the project's groupware manager leaves out of the users' rights, in upper case, with its value for
// each.
struct NamesOutsideRights {
  std::mutex lock;
  std::map<std::wstring, int32_t> values;
};
NamesOutsideRights& TheNamesOutsideRights() {
  static NamesOutsideRights names;
  return names;
}
// The windows whose objects keep usage statistics, by name in upper case: the timer's period and what was received.
struct StatisticsEntry {
  int32_t periodSeconds = 0;
  WindowStatisticsRecord received;
};
struct Statistics {
  std::mutex lock;
  std::map<std::wstring, StatisticsEntry> byName;
};
Statistics& TheStatistics() {
  static Statistics statistics;
  return statistics;
}
std::wstring Upper(const wchar_t* text) {
  std::wstring upper = text ? text : L"";
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
  return upper;
}

// One call of a window's procedure: the arguments gathered as texts, then the host's code run with them.
class ProcedureCall final : public IAppelVM {
 public:
  explicit ProcedureCall(std::pair<std::wstring, std::wstring> key) : key_(std::move(key)) {}
  void OXSTDCALL Libere() override { delete this; }
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur* value, OXMOT) override {
    arguments_.push_back(calls::TextOfValue(value));
    return 1;
  }
  void OXSTDCALL Debute() override {}
  void OXSTDCALL SetObjetAppelant(void*) override {}
  void OXSTDCALL PrepareResultat(CValeur* result) override { result_ = result; }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
    WindowProcedure code;
    {
      Procedures& procedures = TheProcedures();
      std::lock_guard guard(procedures.lock);
      auto it = procedures.byName.find(key_);
      if (it == procedures.byName.end()) return 0;
      ++it->second.runs;
      code = it->second.code;
    }
    if (!code) return 0;
    // The host's procedures answer an integer, which is their result.
    const int32_t answer = code(arguments_);
    if (result_) calls::FillValue(result_, Argument::Integer(answer));
    return answer;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t value, OXMOT) override {
    arguments_.push_back(std::to_wstring(value));
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* text, CXError*) override {
    arguments_.push_back(text ? text : L"");
    return 1;
  }

 private:
  std::pair<std::wstring, std::wstring> key_;
  std::vector<std::wstring> arguments_;
  CValeur* result_ = nullptr;
};

// A procedure of a window's code that the host carries.
class ProcedureSource final : public ISourceProcedureVM {
 public:
  explicit ProcedureSource(std::pair<std::wstring, std::wstring> key) : key_(std::move(key)) {}
  void OXTHISCALL Libere() override { delete this; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new ProcedureCall(key_); }

 private:
  std::pair<std::wstring, std::wstring> key_;
};

// The statistics of the windows of one name: it records what it is told, for tests to read.
class HostStatistics final : public IStatistiquesVM {
 public:
  explicit HostStatistics(std::wstring name) : name_(std::move(name)) {}
  int32_t OXSTDCALL nAjouteReference() override { return ++references_; }
  int32_t OXSTDCALL nLibere() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  int32_t OXSTDCALL nGetPeriode() override {
    int32_t period = 0;
    Update([&period](StatisticsEntry& entry) { period = entry.periodSeconds; });
    return period;
  }
  void OXSTDCALL SignaleDureeSansEnregistrement(uint64_t ms) override {
    Update([ms](StatisticsEntry& entry) { entry.received.unrecordedDurations.push_back(ms); });
  }
  void OXSTDCALL SignaleDuree(const wchar_t* key, int32_t code, uint64_t) override {
    Update([key, code](StatisticsEntry& entry) { entry.received.actions.emplace_back(key ? key : L"", code); });
  }
  void OXSTDCALL SignaleDureeSeconde(const wchar_t* key, int32_t code, uint64_t ms) override {
    SignaleDuree(key, code, ms);
  }
  void OXSTDCALL SignaleTempsUtilisation(uint64_t ms) override {
    Update([ms](StatisticsEntry& entry) { entry.received.timesOfUse.push_back(ms); });
  }

 private:
  template <typename Change>
  void Update(Change change) {
    Statistics& statistics = TheStatistics();
    std::lock_guard guard(statistics.lock);
    // Statistics switched off since keep nothing more.
    auto it = statistics.byName.find(name_);
    if (it != statistics.byName.end()) change(it->second);
  }

  std::wstring name_;
  std::atomic<int32_t> references_{1};
};

class HostWindowObject final : public IObjetFenetreVM {
 public:
  HostWindowObject(const wchar_t* name, int32_t mode) : name_(Upper(name)) {
    ++gLiveWindowObjects;
    WindowObjectLog& log = TheLog();
    std::lock_guard guard(log.lock);
    index_ = log.records.size();
    identification_ = ++log.identifications;
    WindowObjectRecord record;
    record.window = name ? name : L"";
    record.mode = mode;
    record.identification = identification_;
    log.records.push_back(std::move(record));
  }
  ~HostWindowObject() {
    if (statistics_) statistics_->nLibere();
    --gLiveWindowObjects;
    Update([](WindowObjectRecord& record) { record.released = true; });
  }
  HostWindowObject(const HostWindowObject&) = delete;
  HostWindowObject& operator=(const HostWindowObject&) = delete;

  int32_t OXSTDCALL nLibere() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  OXBOOL OXSTDCALL bLie(void* context, OXMOT) override {
    Update([context](WindowObjectRecord& record) { record.bound = context != nullptr; });
    return 1;
  }
  void OXSTDCALL Termine(int32_t code) override {
    Update([code](WindowObjectRecord& record) { record.endCodes.push_back(code); });
  }
  void OXSTDCALL DebutBoucleModale() override {
    Update([](WindowObjectRecord& record) { ++record.modalRunsStarted; });
  }
  void OXSTDCALL FinBoucleModale() override {
    Update([](WindowObjectRecord& record) { ++record.modalRunsEnded; });
  }
  void OXSTDCALL Inactivite(HWND) override {
    Update([](WindowObjectRecord& record) { ++record.idleNotifications; });
  }
  void OXSTDCALL TacheInactivite(OXMOT value) override {
    Update([value](WindowObjectRecord& record) { record.idleTasks.push_back(value); });
  }
  void OXSTDCALL Affichee() override {
    Update([](WindowObjectRecord& record) { ++record.displayed; });
  }
  ISourceProcedureVM* OXSTDCALL pclChercheProcedure(const DemandeProcedureFenetre* request) override {
    if (request == nullptr || request->nTaille < sizeof(DemandeProcedureFenetre)) return nullptr;
    std::pair<std::wstring, std::wstring> key{name_, Upper(request->pszProcedure)};
    Procedures& procedures = TheProcedures();
    std::lock_guard guard(procedures.lock);
    if (procedures.byName.find(key) == procedures.byName.end()) return nullptr;
    return new ProcedureSource(std::move(key));
  }
  OXBOOL OXSTDCALL bPrendTitreCommun() override {
    CommonTitleWindows& windows = TheCommonTitleWindows();
    std::lock_guard guard(windows.lock);
    return windows.names.contains(name_) ? 1 : 0;
  }
  // The stand-in project's groupware manager: the names that a test set apart, compared without regard to case.
  OXBOOL OXSTDCALL bNomHorsDroits(const wchar_t* name, int32_t* value) override {
    if (name == nullptr) return 0;
    NamesOutsideRights& names = TheNamesOutsideRights();
    std::lock_guard guard(names.lock);
    const auto found = names.values.find(Upper(name));
    if (found == names.values.end()) return 0;
    if (value != nullptr) *value = found->second;
    return 1;
  }
  // The stand-in's projects belong to no owner object.
  const wchar_t* OXSTDCALL pszGetNomProprietaire() override { return nullptr; }
  // The stand-in machine keeps no project object of its own.
  IProjetVM* OXSTDCALL pclGetProjet(int32_t) override { return nullptr; }
  OXBOOL OXSTDCALL bStatistiquesActives() override {
    Statistics& statistics = TheStatistics();
    std::lock_guard guard(statistics.lock);
    return statistics.byName.contains(name_) ? 1 : 0;
  }
  // One statistics object for the object's life, made on the first request.
  IStatistiquesVM* OXSTDCALL pclGetStatistiques() override {
    if (!bStatistiquesActives()) return nullptr;
    if (!statistics_) statistics_ = new HostStatistics(name_);
    statistics_->nAjouteReference();
    return statistics_;
  }
  int32_t OXSTDCALL nGetIdentification() override { return identification_; }

 private:
  template <typename Change>
  void Update(Change change) {
    WindowObjectLog& log = TheLog();
    std::lock_guard guard(log.lock);
    // The log may have been cleared since: the object then only counts itself.
    if (index_ < log.records.size()) change(log.records[index_]);
  }

  std::wstring name_;
  std::atomic<int32_t> references_{1};
  size_t index_ = 0;
  int32_t identification_ = 0;
  HostStatistics* statistics_ = nullptr;  // one reference
};

}  // namespace

IObjetFenetreVM* NewWindowObject(const wchar_t* name, int32_t mode) { return new HostWindowObject(name, mode); }

std::vector<WindowObjectRecord> WindowObjects() {
  WindowObjectLog& log = TheLog();
  std::lock_guard guard(log.lock);
  return log.records;
}

void ClearWindowObjects() {
  WindowObjectLog& log = TheLog();
  std::lock_guard guard(log.lock);
  log.records.clear();
}

int32_t LiveWindowObjects() { return gLiveWindowObjects; }

void SetNameOutsideRights(const std::wstring& name, bool outside, int32_t value) {
  NamesOutsideRights& names = TheNamesOutsideRights();
  std::lock_guard guard(names.lock);
  if (outside)
    names.values[Upper(name.c_str())] = value;
  else
    names.values.erase(Upper(name.c_str()));
}

void SetKeepsStatistics(const std::wstring& window, bool keeps, int32_t periodSeconds) {
  Statistics& statistics = TheStatistics();
  std::lock_guard guard(statistics.lock);
  if (keeps)
    statistics.byName[Upper(window.c_str())] = StatisticsEntry{periodSeconds, {}};
  else
    statistics.byName.erase(Upper(window.c_str()));
}

WindowStatisticsRecord WindowStatistics(const std::wstring& window) {
  Statistics& statistics = TheStatistics();
  std::lock_guard guard(statistics.lock);
  auto it = statistics.byName.find(Upper(window.c_str()));
  return it != statistics.byName.end() ? it->second.received : WindowStatisticsRecord{};
}

void SetTakesCommonTitle(const std::wstring& window, bool takes) {
  CommonTitleWindows& windows = TheCommonTitleWindows();
  std::lock_guard guard(windows.lock);
  if (takes)
    windows.names.insert(Upper(window.c_str()));
  else
    windows.names.erase(Upper(window.c_str()));
}

void SetWindowProcedure(const std::wstring& window, const std::wstring& procedure, WindowProcedure code) {
  Procedures& procedures = TheProcedures();
  std::lock_guard guard(procedures.lock);
  const std::pair<std::wstring, std::wstring> key{Upper(window.c_str()), Upper(procedure.c_str())};
  if (code)
    procedures.byName[key] = ProcedureEntry{std::move(code), 0};
  else
    procedures.byName.erase(key);
}

int32_t WindowProcedureRuns(const std::wstring& window, const std::wstring& procedure) {
  Procedures& procedures = TheProcedures();
  std::lock_guard guard(procedures.lock);
  auto it = procedures.byName.find({Upper(window.c_str()), Upper(procedure.c_str())});
  return it != procedures.byName.end() ? it->second.runs : 0;
}

ISourceProcedureVM* FindWindowProcedure(const wchar_t* window, const wchar_t* procedure) {
  if (window == nullptr || procedure == nullptr) return nullptr;
  std::pair<std::wstring, std::wstring> key{Upper(window), Upper(procedure)};
  Procedures& procedures = TheProcedures();
  std::lock_guard guard(procedures.lock);
  if (procedures.byName.find(key) == procedures.byName.end()) return nullptr;
  return new ProcedureSource(std::move(key));
}

}  // namespace ox::host
