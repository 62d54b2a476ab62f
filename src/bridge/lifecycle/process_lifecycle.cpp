#include "bridge/lifecycle/process_lifecycle.h"

#include <commctrl.h>
#include <wchar.h>

#include <ox220obj/vm_execution.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/mouse_hook.h"
#include "bridge/lifecycle/private_heap.h"
#include "bridge/vm/vm_link.h"
#include "controls/base/native_window.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_probes.h"
#include "core/system/windows_version.h"
#include "draw/images/theme_loader.h"

HMODULE ghModuleBibliotheque = nullptr;
HMODULE ghModuleTrace = nullptr;
uint32_t nBaseIdUnique = 0;
DWORD gnTlsCrochetSouris = TLS_OUT_OF_INDEXES;
DWORD gnTlsDerniereFenetre = TLS_OUT_OF_INDEXES;
HMODULE ghBibliothequeControlesCommuns = nullptr;

namespace {

int32_t gnDemarrages = 0;
bool gbEnArret = false;

constexpr DWORD kToutesClassesControlesCommuns = 0xFF;
constexpr DWORD kPoliceExceptionsUtilisateur = 0;
constexpr int kPerMonitorDpiAware = 2;               // PROCESS_PER_MONITOR_DPI_AWARE
constexpr DWORD kDrapeauxContexteActivation = 0x98;  // resource name valid, process default, module valid
constexpr int kLongueurCheminModule = 256;
constexpr int kLiberationsUser32Maximum = 100;
// The window class of the scroll bar control.
constexpr const wchar_t* kClasseAscenseur = L"OXSCROLLBAR";

#if defined(__i386__)
static_assert(sizeof(ACTCTXW) == 32, "the activation-context request of the 32-bit system");
#endif

template <typename T>
T pfnCherche(HMODULE hModule, const char* pszNom) {
  if (hModule == nullptr) return nullptr;
  return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszNom)));
}

// The set-up undone when a later step fails, so that a new start-up begins from nothing.
void AnnuleDebutInitialisation() {
  DetruitTasPrive();
  nBaseIdUnique = 0;
  ghModuleBibliotheque = nullptr;
}

// Tells the virtual machine that the library is leaving, when the link can still reach it.
bool bAnnonceDepartVM() {
  CLienVM* pLien = gpclLienVM;
  if (pLien == nullptr || !pLien->bJoignable()) return false;
  pLien->pfnExecutionVM()(static_cast<int32_t>(ox::VmCommand::kLibraryLeaving), 0);
  return true;
}

}  // namespace

BOOL bDemarreBibliotheque(HMODULE hModule) {
  const int32_t nAvant = gnDemarrages++;
  if (nAvant > 0) return TRUE;
  if (InitialiseProcessus(hModule)) return TRUE;
  // A failed set-up does not count: the next start-up runs it again instead of reporting a success.
  --gnDemarrages;
  return FALSE;
}

void ArreteBibliotheque() {
  // A shutdown that no start-up matches is ignored: a count below zero would make the next start-up's own
  // shutdown leave the process set up, and the start-up after it set it up a second time over the first.
  if (gnDemarrages <= 0) return;
  if (--gnDemarrages == 0) TermineProcessus();
}

BOOL InitialiseProcessus(HMODULE hModule) {
  using PFN_POLICE = BOOL(WINAPI*)(DWORD);
  if (auto pfn = pfnCherche<PFN_POLICE>(GetModuleHandleW(L"Kernel32.dll"), "SetProcessUserModeExceptionPolicy"))
    pfn(kPoliceExceptionsUtilisateur);
  ghModuleBibliotheque = hModule;
  bCreeTasPrive();
  nBaseIdUnique = ox::kUniqueIdentifierBase;
  ActiveSensibiliteDPI();

  if (CContexteApplication::pclCree() == nullptr) {
    AnnuleDebutInitialisation();
    return FALSE;
  }

  hInitialiseControlesCommuns(kToutesClassesControlesCommuns);
  bEnregistreClassesFenetres(hModule);
  ghModuleTrace = hModule;
  gnTlsCrochetSouris = TlsAlloc();
  gnTlsDerniereFenetre = TlsAlloc();
  PoseCrochetSouris();
  return TRUE;
}

bool bEnregistreClassesFenetres(HMODULE hModule) {
  const bool bControles = CFenetreWin::bInitFenetresWin(hModule);
  // TODO(hosted): register the window class "OXOLE1" of the control of factory type 15.
  // The scroll bar control's own class: the library's procedure, double clicks, no background.
  const bool bAscenseur = CFenetreWin::bEnregistreClasse(hModule, kClasseAscenseur, 0);
  return bControles && bAscenseur;
}

void DesenregistreClassesFenetres(HMODULE hModule) {
  CFenetreWin::TermineFenetresWin();
  // TODO(hosted): unregister "OXOLE1".
  UnregisterClassW(kClasseAscenseur, hModule);
}

bool bBibliothequeEnArret() { return gbEnArret; }

BOOL TermineProcessus() {
  gbEnArret = true;
  // A link that is closed or has no entry is left as it is.
  if (bAnnonceDepartVM()) DetruitLienVM();
  RetireCrochetSouris();
  if (gnTlsCrochetSouris != TLS_OUT_OF_INDEXES) TlsFree(gnTlsCrochetSouris);
  if (gnTlsDerniereFenetre != TLS_OUT_OF_INDEXES) TlsFree(gnTlsDerniereFenetre);
  gnTlsCrochetSouris = gnTlsDerniereFenetre = TLS_OUT_OF_INDEXES;
  DesenregistreClassesFenetres(ghModuleBibliotheque);
  if (gpclContexteApplication != nullptr) gpclContexteApplication->nLibereReference();
  LibereUxTheme();
  // A stale handle would keep the next start-up from loading the library again, and its shutdown would then free a
  // reference that this library never took: the holder empties the global as it frees the library.
  ox::LoadedModule(std::exchange(ghBibliothequeControlesCommuns, nullptr)).reset();
  DetruitTasPrive();
  // TODO(media): free the video-capture library when the camera code loaded it, and clear its handle. The camera
  // control, which loads it, is not built yet: nothing loads it.
  if (bEstWindows8() && GetModuleHandleW(L"vnchooks.dll") != nullptr) {
    // That hook library keeps USER32 loaded past the process's use of it.
    for (int i = 0; i < kLiberationsUser32Maximum; ++i) {
      // Each turn gives back one of the references that the hook library took.
      ox::LoadedModule hUser32(GetModuleHandleW(L"USER32.DLL"));
      if (!hUser32) break;
    }
  }
  gbEnArret = false;
  return TRUE;
}

void DetacheProcessus() {
  bAnnonceDepartVM();
  // Unloaded without a shutdown, the library must not leave the thread a hook whose procedure is unmapped.
  RetireCrochetSouris();
}

void DetacheThread() { RetireCrochetSouris(); }

void ActiveSensibiliteDPI() {
  if (bMFCChargee()) return;
  HMODULE hShcore = GetModuleHandleW(L"Shcore");
  using PFN_SETAWARENESS = HRESULT(WINAPI*)(int);
  using PFN_GETAWARENESS = HRESULT(WINAPI*)(HANDLE, int*);
  if (auto pfnSet = pfnCherche<PFN_SETAWARENESS>(hShcore, "SetProcessDpiAwareness")) {
    int nActuelle = 0;
    if (auto pfnGet = pfnCherche<PFN_GETAWARENESS>(hShcore, "GetProcessDpiAwareness"))
      pfnGet(GetCurrentProcess(), &nActuelle);
    if (nActuelle != kPerMonitorDpiAware) pfnSet(kPerMonitorDpiAware);
    return;
  }
  using PFN_SETDPIAWARE = BOOL(WINAPI*)();
  if (auto pfn = pfnCherche<PFN_SETDPIAWARE>(GetModuleHandleW(L"USER32"), "SetProcessDPIAware")) pfn();
}

HMODULE hInitialiseControlesCommuns(DWORD nClasses) {
  using PFN_CREATEACTCTX = HANDLE(WINAPI*)(const ACTCTXW*);
  if (auto pfn = pfnCherche<PFN_CREATEACTCTX>(GetModuleHandleW(L"KERNEL32.DLL"), "CreateActCtxW")) {
    wchar_t szChemin[kLongueurCheminModule + 1] = {};
    GetModuleFileNameW(ghModuleBibliotheque, szChemin, kLongueurCheminModule);
    ACTCTXW demande = {};
    demande.cbSize = sizeof demande;
    demande.dwFlags = kDrapeauxContexteActivation;
    demande.lpSource = szChemin;
    demande.lpResourceName = L"MANIFEST";
    demande.hModule = ghModuleBibliotheque;
    // Set as the process default, the context needs neither activation nor its handle.
    pfn(&demande);
  }
  if (ghBibliothequeControlesCommuns == nullptr) ghBibliothequeControlesCommuns = LoadLibraryW(L"Comctl32.dll");
  using PFN_INITEX = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  if (auto pfn = pfnCherche<PFN_INITEX>(ghBibliothequeControlesCommuns, "InitCommonControlsEx")) {
    INITCOMMONCONTROLSEX classes = {sizeof(INITCOMMONCONTROLSEX), nClasses};
    pfn(&classes);
  } else if (auto pfnAncienne = pfnCherche<void(WINAPI*)()>(ghBibliothequeControlesCommuns, "InitCommonControls")) {
    // Looked up rather than imported: an import would map the system's version 5 of the common controls
    // at load time, before our manifest could choose version 6.
    pfnAncienne();
  }
  return ghBibliothequeControlesCommuns;
}

ATOM nEnregistreClasseModule(const wchar_t* pszClasse, WNDPROC pfnProcedure, HBRUSH hFond) {
  WNDCLASSEXW description{};
  description.cbSize = sizeof(description);
  description.lpfnWndProc = pfnProcedure;
  description.hInstance = ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr);
  description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  description.hbrBackground = hFond;
  description.lpszClassName = pszClasse;
  return RegisterClassExW(&description);
}
