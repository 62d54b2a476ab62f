// The window's taskbar-button progress: which of its gauges drives the button, and when.
#include <windows.h>

#include "controls/base/control_type.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "core/system/windows_version.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_taskbar.h"

namespace {

using PfnGetAncestor = HWND(WINAPI*)(HWND, UINT);

// Looked up by name, as older systems lack it.
PfnGetAncestor pfnGetAncestor() {
  static const PfnGetAncestor pfn = [] {
    const HMODULE hUser = GetModuleHandleW(L"USER32.DLL");
    return hUser ? reinterpret_cast<PfnGetAncestor>(reinterpret_cast<void*>(GetProcAddress(hUser, "GetAncestor")))
                 : nullptr;
  }();
  return pfn;
}

// The button that shows a window's progress is its root owner's.
HWND hFenetreBouton(HWND hFenetre) {
  if (!hFenetre) return nullptr;
  const PfnGetAncestor pfn = pfnGetAncestor();
  const HWND hRacine = pfn ? pfn(hFenetre, GA_ROOTOWNER) : nullptr;
  return hRacine ? hRacine : hFenetre;
}

bool bChoixEst(const CChaine& sChoix, const wchar_t* pszChoix) { return _wcsicmp(sChoix.pszOuVide(), pszChoix) == 0; }

}  // namespace

void CFenetre::SetJaugeBarreTaches(const wchar_t* pszChoix) {
  m_barreTaches.sChoixJauge.Affecte(pszChoix ? pszChoix : L"");
  if (!bEstWindows7()) return;
  m_barreTaches.progression.SetFenetre(hFenetreBouton(hGetHwnd()));
  m_barreTaches.progression.bSetValeur(100, 0);
}

bool CFenetre::bEstDerniereJaugeVisible(CChampJauge* pclJauge) {
  if (!pclJauge) return false;
  CChampJauge* pclDerniere = nullptr;
  for (CChamp* pclChamp : m_focus.lstChamps)
    if (CChampJauge* pclCandidate = pclChamp->pclGetChampJauge(); pclCandidate && pclChamp->bEstVisible())
      pclDerniere = pclCandidate;
  return pclDerniere == pclJauge;
}

bool CFenetre::MetAJourJaugeBarreTaches(CChamp* pclJauge, uint32_t nDrapeaux) {
  const bool bFinie = (nDrapeaux & ox::kTaskbarGaugeFinished) != 0;
  if (m_ouverture.bCaptureEnCours || !bEstWindows7()) return false;
  CChampJauge* pclObjetJauge = pclJauge ? pclJauge->pclGetChampJauge() : nullptr;
  if (pclJauge && !pclJauge->bEstVisible() && !bFinie) return false;
  // A two-sided gauge (negative percentages) has no taskbar equivalent.
  if (pclObjetJauge && pclObjetJauge->nGetMode() == ox::kProgressCentred) return false;

  const CChaine& sChoix = m_barreTaches.sChoixJauge;
  CChamp* pclJaugeBarre = m_menus.pclJauge;
  CChamp* pclPilote = nullptr;
  if (bChoixEst(sChoix, ox::kTaskbarGaugeNone)) return false;
  if (bChoixEst(sChoix, ox::kTaskbarGaugeStatusBar)) {
    pclPilote = pclJaugeBarre;
  } else if (sChoix.bVide() || bChoixEst(sChoix, ox::kTaskbarGaugeDefault)) {
    if (pclJaugeBarre)
      pclPilote = pclJaugeBarre;
    else if (pclJauge && ((nDrapeaux & ox::kTaskbarGaugeTakeAsDefault) || bEstDerniereJaugeVisible(pclObjetJauge)))
      pclPilote = pclJauge;
  } else if (pclJauge) {
    CChaine sNomComplet;
    pclJauge->GetNomComplet(sNomComplet);
    if (bChoixEst(sChoix, pclJauge->pszGetNom()) || bChoixEst(sChoix, sNomComplet.pszOuVide())) pclPilote = pclJauge;
  }
  if (!pclPilote) return false;

  CBarreTachesProgression& progression = m_barreTaches.progression;
  progression.SetFenetre(hFenetreBouton(hGetHwnd()));
  if (pclPilote->nGetType() == static_cast<int32_t>(ox::ControlType::IndeterminateGauge))
    return progression.bSetIndetermine(!bFinie);
  CChampJauge* pclObjetPilote = pclPilote->pclGetChampJauge();
  if (!pclObjetPilote && !bFinie) return false;
  const int32_t nPourcentage = bFinie ? 100 : pclObjetPilote->nCalculePourcentage();
  return progression.bSetValeur(static_cast<uint32_t>(nPourcentage), 0);
}

void CFenetre::BoutonBarreTachesRecree() {
  // The shell's restart made a new button, which shows no progress: the list held for the old one is given back
  // and the gauge that drives the button (the status bar's, else the one the choice designates) shows again.
  m_barreTaches.progression.Libere();
  bool bAJauge = false;
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (!pclChamp->pclGetChampJauge()) continue;
    bAJauge = true;
    if (MetAJourJaugeBarreTaches(pclChamp, 0)) return;
  }
  if (!bAJauge) MetAJourJaugeBarreTaches(nullptr, 0);
}
