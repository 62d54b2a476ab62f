// The stand-in runtime's report manager and printing window: what the library asks for a table's printing is
// recorded for the tests, and a report made for a control is a small file of its own, so that the next print finds
// it.
#include "runtime/table_printing.h"

#include <windows.h>

#include <wctype.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/procedure_call.h>
#include <ox220obj/report_manager.h>

#include "calls/host_values.h"
#include "runtime/host_runtime.h"
#include "runtime/window_objects.h"
#include "strings/vm_string.h"

namespace ox::host {
namespace {

constexpr wchar_t kOrientationProcedure[] = L"CalculeOrientationIdéale";
constexpr const wchar_t* kPrintingProcedures[] = {kOrientationProcedure, L"ImprimeTableXEV_OX",
                                                  L"ImprimeTableXEV_OX_AvecEtat", L"ImprimeTable"};

struct Printing {
  std::mutex lock;
  std::vector<PrintRequest> prints;
  std::vector<ReportRequest> reports;
  std::map<std::wstring, std::wstring> knownReports;  // by the control's full name in upper case
};
Printing& ThePrinting() {
  static Printing printing;
  return printing;
}

std::wstring Upper(const std::wstring& text) {
  std::wstring upper = text;
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
  return upper;
}

const wchar_t* TextOf(OXMOT value) { return reinterpret_cast<const wchar_t*>(value); }

// The report manager: the first value is the runtime interface of the caller, the second the control's full name.
class HostReportManager final : public IGestionnaireEtats {
 public:
  int32_t OXSTDCALL nCherche(OXMOT, OXMOT control, wchar_t** found, OXMOT) override { return Find(control, found); }
  int32_t OXSTDCALL nChercheGenre(OXMOT, OXMOT control, int32_t, wchar_t** found) override {
    return Find(control, found);
  }
  int32_t OXSTDCALL nExecute(OXMOT, OXMOT control, OXMOT file) override {
    ReportRequest request;
    request.make = true;
    request.control = TextOf(control) ? TextOf(control) : L"";
    request.file = TextOf(file) ? TextOf(file) : L"";
    {
      std::lock_guard guard(ThePrinting().lock);
      ThePrinting().reports.push_back(request);
    }
    if (request.file.empty()) return 0;
    // The report made for the control, in the plainest form: its name.
    HANDLE handle = CreateFileW(request.file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    const std::string text = "Report of " + std::string(request.control.begin(), request.control.end()) + "\r\n";
    DWORD written = 0;
    const bool ok = WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
    CloseHandle(handle);
    return ok ? 1 : 0;
  }

 private:
  static int32_t Find(OXMOT control, wchar_t** found) {
    ReportRequest request;
    request.control = TextOf(control) ? TextOf(control) : L"";
    std::wstring report;
    {
      std::lock_guard guard(ThePrinting().lock);
      ThePrinting().reports.push_back(request);
      auto it = ThePrinting().knownReports.find(Upper(request.control));
      if (it != ThePrinting().knownReports.end()) report = it->second;
    }
    if (found) *found = report.empty() ? nullptr : static_cast<wchar_t*>(NewVmStringW(report));
    return report.empty() ? 0 : 1;
  }
};

// One call of a procedure of the printing window: its arguments as texts, recorded when it runs.
class PrintingCall final : public IAppelVM {
 public:
  explicit PrintingCall(std::wstring procedure) : procedure_(std::move(procedure)) {}
  void OXSTDCALL Libere() override { delete this; }
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur* value, OXMOT) override {
    request_.arguments.push_back(calls::TextOfValue(value));
    return 1;
  }
  void OXSTDCALL Debute() override {}
  void OXSTDCALL SetObjetAppelant(void*) override {}
  void OXSTDCALL PrepareResultat(CValeur* result) override { result_ = result; }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
    request_.procedure = procedure_;
    {
      std::lock_guard guard(ThePrinting().lock);
      ThePrinting().prints.push_back(request_);
    }
    const bool orientation =
        CompareStringOrdinal(procedure_.c_str(), -1, kOrientationProcedure, -1, TRUE) == CSTR_EQUAL;
    const int32_t answer = orientation ? Answers().printOrientation : 1;
    if (result_) calls::FillValue(result_, Argument::Integer(answer));
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t value, OXMOT) override {
    request_.arguments.push_back(std::to_wstring(value));
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* text, CXError*) override {
    request_.arguments.push_back(text ? text : L"");
    return 1;
  }

 private:
  std::wstring procedure_;
  PrintRequest request_;
  CValeur* result_ = nullptr;
};

class PrintingProcedure final : public ISourceProcedureVM {
 public:
  explicit PrintingProcedure(std::wstring procedure) : procedure_(std::move(procedure)) {}
  void OXTHISCALL Libere() override { delete this; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new PrintingCall(procedure_); }

 private:
  std::wstring procedure_;
};

}  // namespace

void* ReportManager() {
  static HostReportManager manager;
  return static_cast<IGestionnaireEtats*>(&manager);
}

ISourceProcedureVM* FindPrintingProcedure(const wchar_t* window, const wchar_t* procedure) {
  if (ISourceProcedureVM* set = FindWindowProcedure(window, procedure)) return set;
  if (window == nullptr || procedure == nullptr ||
      CompareStringOrdinal(window, -1, kPrintingWindow, -1, TRUE) != CSTR_EQUAL)
    return nullptr;
  for (const wchar_t* known : kPrintingProcedures)
    if (CompareStringOrdinal(procedure, -1, known, -1, TRUE) == CSTR_EQUAL) return new PrintingProcedure(known);
  return nullptr;
}

std::vector<PrintRequest> PrintRequests() {
  std::lock_guard guard(ThePrinting().lock);
  return ThePrinting().prints;
}

void ClearPrintRequests() {
  std::lock_guard guard(ThePrinting().lock);
  ThePrinting().prints.clear();
}

std::vector<ReportRequest> ReportRequests() {
  std::lock_guard guard(ThePrinting().lock);
  return ThePrinting().reports;
}

void ClearReportRequests() {
  std::lock_guard guard(ThePrinting().lock);
  ThePrinting().reports.clear();
}

void SetKnownReport(const std::wstring& control, const std::wstring& report) {
  std::lock_guard guard(ThePrinting().lock);
  if (report.empty())
    ThePrinting().knownReports.erase(Upper(control));
  else
    ThePrinting().knownReports[Upper(control)] = report;
}

}  // namespace ox::host
