// The dispatcher of every message loop of the library, and the draining functions.
#include "windows/window/message_loops.h"

#include <string.h>

#include "bridge/context/application_context.h"
#include "controls/base/native_window.h"
#include "windows/window/window.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"

int32_t gbToucheNonTraduite = 0;
HWND ghIgnoreDeplacementSouris = nullptr;

namespace {

// Bounds of the draining functions: a message that is re-posted while it is handled cannot keep them running.
constexpr int32_t kPassagesMax = 1000;
// lParam bit 29 of a key message: Alt is held.
constexpr LPARAM kBitAlt = LPARAM(1) << 29;

bool bMemeMessage(const MSG& a, const MSG& b) {
  // The seven words of the record; the padding of the x86_64 layout is not compared.
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
         a.time == b.time && a.pt.x == b.pt.x && a.pt.y == b.pt.y;
}

bool bEstMessageClavier(UINT nMessage) { return nMessage >= WM_KEYFIRST && nMessage <= WM_KEYLAST; }

bool bEstMessageSaisie(UINT nMessage) {
  return bEstMessageClavier(nMessage) || (nMessage >= WM_MOUSEFIRST && nMessage <= WM_MOUSEWHEEL) ||
         (nMessage >= WM_NCMOUSEMOVE && nMessage <= WM_NCXBUTTONDBLCLK);
}

// Keys that reach an in-place editor translated all the same: Alt itself, and Alt with a keypad digit, so that
// characters typed by their code arrive.
bool bToucheToujoursTraduite(const MSG& message) {
  if (message.wParam == VK_MENU) return true;
  return message.wParam >= VK_NUMPAD0 && message.wParam <= VK_NUMPAD9 && (message.lParam & kBitAlt) != 0;
}

}  // namespace

bool bDoitTraduireMessage(const MSG& message) {
  const HWND hBureau = GetDesktopWindow();
  for (HWND h = message.hwnd; h && h != hBureau; h = GetParent(h)) {
    CChamp* pclChamp = CChamp::pclGetChampParHwnd(h);
    if (!pclChamp) continue;
    if (pclChamp->bEditionEnCours() && CFenetreWin::pclGetObjetFenetre(message.hwnd))
      return bToucheToujoursTraduite(message);
    return true;
  }
  return true;
}

int32_t TraiteMessage(const MSG& message) {
  gbToucheNonTraduite = 0;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      if (bDoitTraduireMessage(message))
        TranslateMessage(&message);
      else
        gbToucheNonTraduite = 1;
      break;
    case WM_MOUSEMOVE:
      if (ghIgnoreDeplacementSouris) {
        ghIgnoreDeplacementSouris = nullptr;
        return 1;
      }
      break;
    case WM_MOUSEACTIVATE: {
      // A click into a foreign window closes the application's pop-up, unless the window hangs below it.
      CFenetre* pclActive = gpclContexteApplication ? gpclContexteApplication->pclGetFenetreEnCours() : nullptr;
      if (pclActive && pclActive->Ouverture().bFenetrePopup && !CFenetreWin::pclGetObjetFenetre(message.hwnd)) {
        const HWND hPopup = pclActive->hGetHwnd();
        if (hPopup && GetParent(message.hwnd) != hPopup) SendMessageW(hPopup, WM_CLOSE, 0, 0);
      }
      break;
    }
    default:
      break;
  }
  DispatchMessageW(&message);
  gbToucheNonTraduite = 0;
  return 1;
}

bool bTraiteMessagesEnAttente(int32_t nDelaiMax, HWND hFenetre, bool bSansSaisie) {
  const DWORD nDebut = GetTickCount();
  MSG precedent;
  memset(&precedent, 0, sizeof(precedent));
  MSG message;
  if (!PeekMessageW(&message, hFenetre, 0, 0, PM_REMOVE)) return true;
  for (int32_t nPassages = 0;;) {
    if (!(bSansSaisie && bEstMessageSaisie(message.message))) TraiteMessage(message);
    if (bMemeMessage(message, precedent)) return true;
    ++nPassages;
    precedent = message;
    if (nPassages > kPassagesMax) return true;
    if (nDelaiMax != -1 && GetTickCount() - nDebut > static_cast<DWORD>(nDelaiMax) &&
        message.message != ox::kMessageRemplissageDiffere)
      return true;
    if (!PeekMessageW(&message, hFenetre, 0, 0, PM_REMOVE)) return true;
  }
}

void TraiteMessagesHorsSaisie(int32_t nDelaiMax) {
  // The message ranges around the keyboard's and the mouse's, non-client mouse messages included.
  struct Plage {
    UINT nPremier;
    UINT nDernier;
  };
  static constexpr Plage kPlages[] = {{0, WM_NCMOUSEMOVE - 1},
                                      {WM_NCXBUTTONDBLCLK + 1, WM_KEYFIRST - 1},
                                      {WM_KEYLAST + 1, WM_MOUSEFIRST - 1},
                                      {WM_MOUSELAST + 1, 0xFFFFFFFF}};
  const DWORD nDebut = GetTickCount();
  for (int32_t nPassages = 0; nPassages <= kPassagesMax; ++nPassages) {
    MSG message;
    bool bTrouve = false;
    for (const Plage& plage : kPlages) {
      if (PeekMessageW(&message, nullptr, plage.nPremier, plage.nDernier, PM_REMOVE)) {
        bTrouve = true;
        break;
      }
    }
    if (!bTrouve) return;
    if (message.message == WM_QUIT) {
      // The loop that runs next ends on it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TraiteMessage(message);
    if (GetTickCount() - nDebut > static_cast<DWORD>(nDelaiMax)) return;
  }
}

bool bTraiteMessagesPeinture(bool bAvecMinuteries) {
  static constexpr UINT kMessagesPeinture[] = {WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_SYNCPAINT};
  MSG precedent;
  memset(&precedent, 0, sizeof(precedent));
  for (int32_t nPassages = 0; nPassages <= kPassagesMax; ++nPassages) {
    MSG message = precedent;
    bool bTrouve = false;
    for (UINT nMessage : kMessagesPeinture) {
      if (PeekMessageW(&message, nullptr, nMessage, nMessage, PM_REMOVE)) {
        bTrouve = true;
        break;
      }
    }
    if (!bTrouve && bAvecMinuteries) bTrouve = PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) != 0;
    if (!bTrouve) return true;
    TraiteMessage(message);
    if (bMemeMessage(message, precedent)) return true;
    precedent = message;
  }
  return true;
}
