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

CBarreTachesProgression::CBarreTachesProgression() = default;

CBarreTachesProgression::~CBarreTachesProgression() { Libere(); }

bool CBarreTachesProgression::bInitialise() {
  if (!bEstWindows7()) return false;
  if (m_bInitialise) return true;
  // From here a failure to start COM leaves the flag set: the object does without a list for the rest of its life.
  m_bInitialise = 1;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclContexte->bInitialiseCOM(nullptr, 0)) return false;

  bool bResultat = false;
  if (SUCCEEDED(CoCreateInstance(ox::kClsidTaskbarList, nullptr, kContexteClasse, ox::kIidTaskbarList3,
                                 m_liste.put_void())) &&
      m_liste)
    bResultat = SUCCEEDED(m_liste->HrInit());
  m_module.reset(m_liste ? LoadLibraryW(ox::kModuleTaskbar) : nullptr);
  if (!bResultat) {
    // What this attempt obtained goes back; the next use tries again.
    m_liste.reset();
    m_module.reset();
  }
  m_bInitialise = bResultat ? 1 : 0;
  return bResultat;
}

bool CBarreTachesProgression::bSetValeur(uint32_t nValeur, uint32_t /*nInutilise*/) {
  if (!bInitialise() || !m_hFenetre || !m_liste) return false;
  m_liste->SetProgressState(m_hFenetre, TBPF_NORMAL);
  m_liste->SetProgressValue(m_hFenetre, ULONGLONG(nValeur), kTotal);
  // An empty and a full gauge show nothing on the button.
  if (nValeur == 0 || nValeur == kTotal) m_liste->SetProgressState(m_hFenetre, TBPF_NOPROGRESS);
  return true;
}

bool CBarreTachesProgression::bSetIndetermine(bool bIndetermine) {
  if (!bInitialise() || !m_hFenetre || !m_liste) return false;
  m_liste->SetProgressState(m_hFenetre, bIndetermine ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
  return true;
}

void CBarreTachesProgression::Libere() {
  if (m_bInitialise && m_liste) {
    m_bInitialise = 0;
    if (m_hFenetre) m_liste->SetProgressState(m_hFenetre, TBPF_NOPROGRESS);
    m_liste.reset();
    m_module.reset();
  }
  m_hFenetre = nullptr;
}
