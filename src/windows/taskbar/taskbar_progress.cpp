#include "windows/taskbar/taskbar_progress.h"

#include <shobjidl.h>

#include <utility>

#include "bridge/context/application_context.h"
#include "core/system/windows_version.h"

namespace {
// Every kind of server may answer for the taskbar list: in-process, handler, local and remote.
constexpr DWORD kContexteClasse =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr ULONGLONG kTotal = 100;
}  // namespace

CBarreTachesProgression::~CBarreTachesProgression() { Libere(); }

bool CBarreTachesProgression::bInitialise() {
  if (!bEstWindows7()) return false;
  if (m_bInitialise) return true;
  // From here a failure to start COM leaves the flag set: the object does without a list for the rest of its life.
  m_bInitialise = 1;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclContexte->bInitialiseCOM(nullptr, 0)) return false;

  bool bResultat = false;
  void* pListe = nullptr;
  if (SUCCEEDED(CoCreateInstance(ox::kClsidTaskbarList, nullptr, kContexteClasse, ox::kIidTaskbarList3, &pListe)) &&
      pListe) {
    m_pclListe = static_cast<ITaskbarList3*>(pListe);
    bResultat = SUCCEEDED(m_pclListe->HrInit());
  }
  HMODULE hModule = nullptr;
  if (m_pclListe) hModule = LoadLibraryW(ox::kModuleTaskbar);
  m_hModule = hModule;
  if (!bResultat) {
    // What this attempt obtained goes back; the next use tries again.
    if (ITaskbarList3* pclListe = std::exchange(m_pclListe, nullptr)) pclListe->Release();
    if (HMODULE h = std::exchange(m_hModule, nullptr)) FreeLibrary(h);
  }
  m_bInitialise = bResultat ? 1 : 0;
  return bResultat;
}

bool CBarreTachesProgression::bSetValeur(uint32_t nValeur, uint32_t /*nInutilise*/) {
  if (!bInitialise() || !m_hFenetre || !m_pclListe) return false;
  m_pclListe->SetProgressState(m_hFenetre, TBPF_NORMAL);
  m_pclListe->SetProgressValue(m_hFenetre, ULONGLONG(nValeur), kTotal);
  // An empty and a full gauge show nothing on the button.
  if (nValeur == 0 || nValeur == kTotal) m_pclListe->SetProgressState(m_hFenetre, TBPF_NOPROGRESS);
  return true;
}

bool CBarreTachesProgression::bSetIndetermine(bool bIndetermine) {
  if (!bInitialise() || !m_hFenetre || !m_pclListe) return false;
  m_pclListe->SetProgressState(m_hFenetre, bIndetermine ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
  return true;
}

void CBarreTachesProgression::Libere() {
  if (m_bInitialise && m_pclListe) {
    m_bInitialise = 0;
    if (m_hFenetre) m_pclListe->SetProgressState(m_hFenetre, TBPF_NOPROGRESS);
    std::exchange(m_pclListe, nullptr)->Release();
    if (HMODULE h = std::exchange(m_hModule, nullptr)) FreeLibrary(h);
  }
  m_hFenetre = nullptr;
}
