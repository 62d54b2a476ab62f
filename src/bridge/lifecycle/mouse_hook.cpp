#include "bridge/lifecycle/mouse_hook.h"

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "core/system/owned_handle.h"

namespace {

bool bSlotsAlloues() { return gnTlsCrochetSouris != TLS_OUT_OF_INDEXES && gnTlsDerniereFenetre != TLS_OUT_OF_INDEXES; }

HWND hDerniereFenetre() { return static_cast<HWND>(TlsGetValue(gnTlsDerniereFenetre)); }

// Whether the window the mouse leaves belongs to a combo box that claims the new window as one of its parts.
bool bMemeCombo(HWND hPrecedente, HWND hNouvelle) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hPrecedente);
  return pclChamp != nullptr && bEstDeType(pclChamp, ox::ControlType::ComboBox) &&
         pclChamp->bPossedeFenetreSysteme(hNouvelle);
}

}  // namespace

HHOOK hCrochetSouris() {
  if (!bSlotsAlloues()) return nullptr;
  return static_cast<HHOOK>(TlsGetValue(gnTlsCrochetSouris));
}

void PoseCrochetSouris() {
  if (!bSlotsAlloues() || hCrochetSouris() != nullptr) return;
  HHOOK hCrochet = SetWindowsHookExW(WH_MOUSE, ProcCrochetSouris, nullptr, GetCurrentThreadId());
  TlsSetValue(gnTlsCrochetSouris, hCrochet);
}

void RetireCrochetSouris() {
  // The thread's slot holds the hook: the holder unhooks it as the slot is emptied.
  const ox::WindowsHook hCrochet(hCrochetSouris());
  if (!hCrochet) return;
  TlsSetValue(gnTlsCrochetSouris, nullptr);
}

LRESULT CALLBACK ProcCrochetSouris(int nCode, WPARAM wParam, LPARAM lParam) {
  if (nCode != HC_ACTION || !bSlotsAlloues()) return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
  const auto* pSouris = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
  const HWND hPrecedente = hDerniereFenetre();
  const HWND hNouvelle = pSouris->hwnd;
  if (hNouvelle == hPrecedente) return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
  // While the window left behind holds the capture the mouse still belongs to it: keep it as the last window.
  if (hPrecedente != nullptr && GetCapture() == hPrecedente)
    return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
  if (static_cast<LONG>(pSouris->wHitTestCode) == HTTRANSPARENT)
    return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
  if (hPrecedente != nullptr && IsWindow(hPrecedente)) {
    // The mouse that moves between a combo box's own windows (its field, its edit part, its drop-down) stays
    // over the combo: it keeps its last window and hears nothing.
    if (bMemeCombo(hPrecedente, hNouvelle)) return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
    PostMessageW(hPrecedente, ox::kMessageSourisPartie, 0, reinterpret_cast<LPARAM>(hNouvelle));
  }
  TlsSetValue(gnTlsDerniereFenetre, hNouvelle);
  return CallNextHookEx(hCrochetSouris(), nCode, wParam, lParam);
}
