#include "windows/window/hosted_window_relay.h"

#include "controls/base/control.h"

CRelaisFenetreHote::CRelaisFenetreHote(CChamp* pclChamp, ox::RelayMode nMode)
    : m_pclChamp(pclChamp), m_hFenetreChamp(pclChamp ? pclChamp->hGetHwnd() : nullptr), m_nMode(nMode) {}

ox::Handled CRelaisFenetreHote::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  lResultat = 0;
  // The foreign window is going: its own procedure is put back before it goes on.
  if (nMessage == WM_DESTROY) {
    const HWND hWnd = hGetHwnd();
    const WNDPROC pfnPrecedente = pfnGetProcedurePrecedente();
    Detache();
    if (hWnd && pfnPrecedente) lResultat = CallWindowProcW(pfnPrecedente, hWnd, nMessage, wParam, lParam);
    return ox::Handled::Yes;
  }
  // Without the control's window there is nobody left to take the message.
  if (!m_pclChamp || !m_hFenetreChamp || !IsWindow(m_hFenetreChamp)) return ox::Handled::Yes;
  switch (m_nMode) {
    case ox::RelayMode::kFiltre:
      return m_pclChamp->FiltreMessage(nMessage, wParam, lParam, lResultat);
    case ox::RelayMode::kTraitement:
      return m_pclChamp->TraiteMessage(nMessage, wParam, lParam, lResultat);
    case ox::RelayMode::kSite:
      // TODO(hosted): the hosting object's site takes the message, when the control has a hosting object.
      return ox::Handled::No;
  }
  return ox::Handled::No;
}
