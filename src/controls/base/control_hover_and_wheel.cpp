// The mouse entering and leaving a control, and its wheel: the hover events that the application may handle, and
// the wheel that goes to the control with the focus or to its window.
#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/controller.h"
#include "controls/base/event_raising.h"
#include "controls/base/standard_control.h"
#include "controls/base/windowed_control.h"

namespace {
constexpr int32_t kFocusModeAsk = 1;
}  // namespace

// The hover events are notifications like any other: the window's filter chooses, and they run in the control's
// execution context.
void CChamp::NotifieEntree() { nEnvoieNotification(ox::kEventHoverEnter); }

void CChamp::NotifieSortie() {
  nEnvoieNotification(ox::kEventHoverLeave);
  // The event code may have destroyed the control's window; the bars then have none either.
  for (int32_t nGenre : {ox::kScrollBarHorizontal, ox::kScrollBarVertical}) {
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    if (pclBarre && pclBarre->hGetHwnd()) SendMessageW(pclBarre->hGetHwnd(), ox::kMessageMouseLeft, 0, 0);
  }
}

bool CChamp::bNotificationEntreeSortie() {
  return bCodeEvenement(ox::kEventHoverEnter) || bCodeEvenement(ox::kEventHoverLeave);
}

LRESULT CChamp::ActiveMolette(WPARAM wParam, LPARAM lParam) {
  if (!pclGetChampFenetreMere()) return 0;
  // The control with the focus scrolls itself; any other leaves the wheel to its window's zoom, which its
  // controller asked already.
  if (bAFocus() && hGetHwnd()) return ProcDefaut(hGetHwnd(), WM_MOUSEWHEEL, wParam, lParam);
  return 0;
}

void CChamp::PrendFocusSiAbsent() {
  if (bAFocus()) return;
  CChamp* pclCible = nullptr;
  DonneFocus(kFocusModeAsk, &pclCible);
}
