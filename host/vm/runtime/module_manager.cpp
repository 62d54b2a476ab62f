// The module manager of the stand-in VM, and the project object "VMProjet" that it hands out.
#include "runtime/host_runtime.h"

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <ox220obj/module_manager.h>
#include <ox220obj/project_settings.h>
#include <ox220obj/report_manager.h>

#include "runtime/table_printing.h"
#include "services/module_registry.h"

namespace ox::host {

namespace {

std::atomic<int32_t> gLiveProjects{0};

// The project object "VMProjet": made for each request and freed by its release.
class ProjectSettings final : public IProjetParametres {
 public:
  int32_t OXSTDCALL nLibere() override {
    delete this;
    return 0;
  }
  const wchar_t* OXSTDCALL pszGetNom() override { return L"StandIn"; }
  const wchar_t* OXSTDCALL pszGetRacineParametres() override { return m_root.c_str(); }
  OXBOOL OXSTDCALL bGroupware() override { return UserRightsOn() ? 1 : 0; }
  OXBOOL OXSTDCALL bTitreCommun() override { return 0; }
  int32_t OXSTDCALL nGetOption() override { return 0; }
  const wchar_t* OXSTDCALL pszGetTitre() override { return L"Stand-in application"; }

  ProjectSettings() : m_root(SettingsRoot()) { ++gLiveProjects; }
  ~ProjectSettings() { --gLiveProjects; }

 private:
  std::wstring m_root;
};

class HostModuleManager final : public IGestionnaireModules {
 public:
  // The modules of the host ("VuvuZed", "MainModel", ...) by key and numbers, as the module service has them.
  void* OXSTDCALL pclGetInterface(int32_t n1, int32_t n2, const wchar_t* cle, CXError* erreur) override {
    return FindModule(n1, n2, cle, erreur);
  }
  void* OXSTDCALL pclAdapteInterface(void* objet) override { return objet; }
  // The project's main module is the library: the library may use the persistence service.
  HMODULE OXSTDCALL hGetModuleProjet(int32_t, int32_t) override {
    const HMODULE module = Answers().projectModule;
    return module ? module : GetModuleHandleW(L"ox220obj.dll");
  }
  // The host's own module exports the exchange rates.
  HMODULE OXSTDCALL hGetModuleExecution(int32_t, CXError*) override { return ExchangeRatesModule(); }
  void* OXSTDCALL pclGetInterfaceProjet(int32_t n1, int32_t n2, int32_t n3, int32_t n4, const wchar_t* cle, OXBOOL,
                                        CXError*) override {
    const int32_t* r = ox::kReportManagerNumbers;
    if (cle && wcscmp(cle, ox::kReportManagerKey) == 0 && n1 == r[0] && n2 == r[1] && n3 == r[2] && n4 == r[3])
      return ReportManager();
    const int32_t* n = ox::kProjectSettingsNumbers;
    if (!cle || wcscmp(cle, ox::kProjectSettingsKey) != 0 || n1 != n[0] || n2 != n[1] || n3 != n[2] || n4 != n[3])
      return nullptr;
    return new ProjectSettings;
  }
  // The host has no licensing of its modules: every feature may be offered, but those of the modules that a test
  // withholds.
  OXBOOL OXSTDCALL bModuleAutorise(int32_t nNumero, int32_t) override {
    const std::vector<int32_t>& refused = Answers().withheldModules;
    return std::find(refused.begin(), refused.end(), nNumero) == refused.end() ? 1 : 0;
  }
};

}  // namespace

IGestionnaireModules* ModuleManager() {
  static HostModuleManager manager;
  return &manager;
}

int32_t LiveProjectObjects() { return gLiveProjects; }

}  // namespace ox::host
