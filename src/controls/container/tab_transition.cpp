// The tab's animated change of pane: a picture of the page with the old pane, one with the new pane, and one of
// the view transitions' effects played between them over the page.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "bridge/context/application_context.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/view_transition.h"

namespace {
// The pause between two frames: the effect follows the clock, so a slow frame shortens the next pause.
constexpr DWORD kTabTransitionPause = 10;
}  // namespace

int32_t CChampOnglet::nGenreEffetChangement(int32_t nAncien, int32_t n) {
  const bool bSuivant = n > nAncien;
  // A change to the neighbouring header pushes the old page out; a jump over shown headers covers it.
  int32_t nEntre = 0;
  for (int32_t i = std::min(nAncien, n) + 1; i < std::max(nAncien, n); ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && pclVolet->bVisibleVolet()) ++nEntre;
  const bool bVoisin = nEntre == 0;
  if (bHorizontal()) {
    if (bVoisin) return bSuivant ? ox::kTransitionPushLeft : ox::kTransitionPushRight;
    return bSuivant ? ox::kTransitionCoverFromRight : ox::kTransitionCoverFromLeft;
  }
  if (bVoisin) return bSuivant ? ox::kTransitionPushUp : ox::kTransitionPushDown;
  return bSuivant ? ox::kTransitionCoverFromBottom : ox::kTransitionCoverFromTop;
}

void CChampOnglet::CaptureVolet(HDC hdc, int32_t n) {
  const RECT& page = m_rectTransition;
  const int32_t w = page.right - page.left;
  const int32_t h = page.bottom - page.top;
  m_bDessinCapture = 1;
  // The page's own background first, as the tab paints it, then the pane's window with its children: a hidden
  // pane's window draws itself too.
  const RECT tout{0, 0, w, h};
  FillRect(hdc, &tout, GetSysColorBrush(COLOR_3DFACE));
  SetViewportOrgEx(hdc, -page.left, -page.top, nullptr);
  SendMessageW(hGetHwnd(), WM_PRINT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT | PRF_ERASEBKGND);
  SetViewportOrgEx(hdc, 0, 0, nullptr);
  CChampVolet* pclVolet = pclGetVoletListe(n);
  const HWND hVolet = pclVolet ? pclVolet->hGetHwnd() : nullptr;
  if (hVolet) {
    RECT fenetre{};
    GetWindowRect(hVolet, &fenetre);
    MapWindowPoints(HWND_DESKTOP, hGetHwnd(), reinterpret_cast<POINT*>(&fenetre), 2);
    SetViewportOrgEx(hdc, fenetre.left - page.left, fenetre.top - page.top, nullptr);
    SendMessageW(hVolet, WM_PRINT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND);
    SetViewportOrgEx(hdc, 0, 0, nullptr);
  }
  m_bDessinCapture = 0;
}

bool CChampOnglet::bPrepareTransition(int32_t nAncien, int32_t n, int32_t nRaison) {
  m_pclTransition.reset();
  if (m_nGenreTransition == 0 || !hGetHwnd() || !IsWindowVisible(hGetHwnd())) return false;
  if (!bIndexValide(nAncien) || !bIndexValide(n) || nAncien == n) return false;
  if (m_nAccostage > 0) return false;
  if (nRaison != ox::kPaneReasonKeyboard && nRaison != ox::kPaneReasonClick && nRaison != ox::kPaneReasonScroll)
    return false;
  if (gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees()) return false;
  if (bEstFlottant(nAncien) || bEstFlottant(n)) return false;
  CChampVolet* pclAncien = pclGetVoletListe(nAncien);
  CChampVolet* pclNouveau = pclGetVoletListe(n);
  if (!pclAncien || !pclNouveau || !pclAncien->bAccepteTransition() || !pclNouveau->bAccepteTransition()) return false;
  RECT page{};
  GetRectanglePage(page, 0);
  const int32_t w = page.right - page.left;
  const int32_t h = page.bottom - page.top;
  if (w <= 0 || h <= 0) return false;
  m_rectTransition = page;
  auto transition = std::make_unique<CTransitionVueGdi>(nGenreEffetChangement(nAncien, n), RECT{0, 0, w, h});
  const ox::WindowDc dc(hGetHwnd());
  if (!dc || !transition->pclImageAvant()->bCree(dc.get(), w, h, 0, 0)) return false;
  CaptureVolet(transition->pclImageAvant()->hDC, nAncien);
  m_pclTransition = std::move(transition);
  return true;
}

void CChampOnglet::TermineTransition(int32_t n) {
  const std::unique_ptr<CTransitionVueGdi> transition = std::move(m_pclTransition);
  if (!transition || !hGetHwnd()) return;
  const RECT page = m_rectTransition;
  const int32_t w = page.right - page.left;
  const int32_t h = page.bottom - page.top;
  // The frames cover the new pane's windows, which paint again once the effect ends.
  const ox::WindowDc dc(hGetHwnd(), GetDCEx(hGetHwnd(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS));
  CDCMemoire image;
  if (!dc || !transition->pclImageApres()->bCree(dc.get(), w, h, 0, 0) || !image.bCree(dc.get(), w, h, 0, 0)) return;
  CaptureVolet(transition->pclImageApres()->hDC, n);
  const ULONGLONG nDebut = GetTickCount64();
  for (;;) {
    const double p = std::min(1.0, double(GetTickCount64() - nDebut) / double(ox::kTransitionDefaultDuration));
    transition->DessineDans(image.hDC, transition->Adoucit(p));
    BitBlt(dc.get(), page.left, page.top, w, h, image.hDC, 0, 0, SRCCOPY);
    GdiFlush();
    if (p >= 1.0) break;
    Sleep(kTabTransitionPause);
  }
  if (CChampVolet* pclVolet = pclGetVoletListe(n); pclVolet && pclVolet->hGetHwnd())
    RedrawWindow(pclVolet->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
