/*
 * Runs the native frame window around a floating bar and turns its messages into calls on the
 * bar's DockBarFrameOwner interface. bCree makes the window at m_rect and then swaps in
 * ProcFenetre, which finds the object through the window's user data and hands each message to
 * nTraite. m_rect outlives the window: setters work on it with or without a handle, and
 * WM_WINDOWPOSCHANGED copies the real place back into it. Detruit or WM_NCDESTROY unlinks the
 * object, after which messages go to DefWindowProcW.
 */
#include "controls/container/toolbar_dock_frame.h"

#include <ox220obj/private_messages.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/tool_windows.h"

namespace {
constexpr wchar_t kClasseCadre[] = L"OmbrixBarreAncrableFlottante";

ATOM EnregistreClasse() {
  // The class starts with DefWindowProcW, so the messages sent inside CreateWindowExW don't need
  // an object; bCree installs ProcFenetre afterwards.
  static const ATOM classe = nEnregistreClasseModule(kClasseCadre, DefWindowProcW,
                                                     reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
  return classe;
}
}  // namespace

CFenetreBarreAncrableFlottante::~CFenetreBarreAncrableFlottante() { Detruit(); }

DWORD CFenetreBarreAncrableFlottante::nStyleEtendu() const {
  return WS_EX_TOOLWINDOW | (m_bDroiteAGauche ? WS_EX_LAYOUTRTL | WS_EX_RTLREADING : 0);
}

bool CFenetreBarreAncrableFlottante::bCree(HWND hProprietaire, const wchar_t* pszTitre, bool bDroiteAGauche) {
  if (m_hWnd) return true;
  if (!EnregistreClasse()) return false;
  m_bDroiteAGauche = bDroiteAGauche;
  m_hWnd = CreateWindowExW(nStyleEtendu(), kClasseCadre, pszTitre ? pszTitre : L"", nStyle(), m_rect.left, m_rect.top,
                           m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, hProprietaire, nullptr,
                           ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr), nullptr);
  if (!m_hWnd) return false;
  // The object pointer goes in before the procedure that reads it, and m_hWnd is already set, so
  // the first message through ProcFenetre passes its test.
  SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcFenetre));
  return true;
}

void CFenetreBarreAncrableFlottante::Detruit() {
  const HWND hWnd = m_hWnd;
  if (!hWnd) return;
  // Clearing the handle first makes a nested call return at once and sends the messages of
  // DestroyWindow to DefWindowProcW instead of a half-destroyed object.
  m_hWnd = nullptr;
  SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
  if (IsWindow(hWnd)) DestroyWindow(hWnd);
}

void CFenetreBarreAncrableFlottante::Deplace(POINT ecran) {
  // The stored size is kept: from (10, 10, 110, 60), a move to (50, 20) gives (50, 20, 150, 70).
  OffsetRect(&m_rect, ecran.x - m_rect.left, ecran.y - m_rect.top);
  if (m_hWnd) SetWindowPos(m_hWnd, nullptr, ecran.x, ecran.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE CFenetreBarreAncrableFlottante::TailleExterieure(int32_t nLargeurClient, int32_t nHauteurClient) const {
  RECT rect{0, 0, nLargeurClient, nHauteurClient};
  AdjustWindowRectEx(&rect, nStyle(), FALSE, nStyleEtendu());
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void CFenetreBarreAncrableFlottante::SetTailleClient(int32_t nLargeur, int32_t nHauteur) {
  const SIZE taille = TailleExterieure(nLargeur, nHauteur);
  m_rect.right = m_rect.left + taille.cx;
  m_rect.bottom = m_rect.top + taille.cy;
  if (m_hWnd) SetWindowPos(m_hWnd, nullptr, 0, 0, taille.cx, taille.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT CFenetreBarreAncrableFlottante::GetPositionEcran() const {
  if (!m_hWnd) return POINT{m_rect.left, m_rect.top};
  RECT rect{};
  GetWindowRect(m_hWnd, &rect);
  return POINT{rect.left, rect.top};
}

void CFenetreBarreAncrableFlottante::SetTitre(const wchar_t* pszTitre) {
  if (m_hWnd) SetWindowTextW(m_hWnd, pszTitre ? pszTitre : L"");
}

void CFenetreBarreAncrableFlottante::Montre(int32_t nMode) {
  if (m_hWnd) ShowWindow(m_hWnd, nMode);
}

LRESULT CALLBACK CFenetreBarreAncrableFlottante::ProcFenetre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  auto* pclCadre = reinterpret_cast<CFenetreBarreAncrableFlottante*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  if (!pclCadre || pclCadre->m_hWnd != hWnd) return DefWindowProcW(hWnd, nMessage, wParam, lParam);
  return pclCadre->nTraite(nMessage, wParam, lParam);
}

LRESULT CFenetreBarreAncrableFlottante::nTraite(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = m_hWnd;
  switch (nMessage) {
    case WM_SYSCOMMAND:
      // The caption's drag is the bar's own: it may end on an edge of the window.
      if ((wParam & 0xFFF0) == SC_MOVE) {
        const DWORD nPosition = GetMessagePos();
        // The casts keep the sign of coordinates on a screen left of or above the main one: 0xFFF6
        // reads as -10, not 65526.
        m_barre.CadreDeplacementSysteme(
            POINT{static_cast<int16_t>(LOWORD(nPosition)), static_cast<int16_t>(HIWORD(nPosition))});
        return 0;
      }
      // The frame neither closes nor changes its state: the bar's window decides where it goes.
      if ((wParam & 0xFFF0) == SC_CLOSE || (wParam & 0xFFF0) == SC_MAXIMIZE || (wParam & 0xFFF0) == SC_MINIMIZE)
        return 0;
      break;
    case WM_CLOSE:
      return 0;
    case ox::kMessageFloatingFrameCommand:
      // The bar's window tells its floating frames what happens to it: they show, take its state and follow it
      // in the z-order.
      ox::AppliqueCommandeCadreFlottant(hWnd, GetWindow(hWnd, GW_OWNER), wParam);
      if (wParam & (ox::kFrameActive | ox::kFrameInactive))
        DefWindowProcW(hWnd, WM_NCACTIVATE, (wParam & ox::kFrameActive) != 0, 0);
      return 0;
    case WM_SIZING: {
      // The client width proposed by the user's drag becomes the width and height that the bar's rows need.
      auto* pRect = reinterpret_cast<RECT*>(lParam);
      // An empty client area yields the borders and caption alone, subtracted from the proposed
      // width and added back to the bar's answer.
      const SIZE bord = TailleExterieure(0, 0);
      int32_t nLargeur = 0;
      int32_t nHauteur = 0;
      m_barre.CadreMesure(nLargeur, nHauteur, (pRect->right - pRect->left) - bord.cx);
      const int32_t nLargeurTotale = nLargeur + bord.cx;
      const int32_t nHauteurTotale = nHauteur + bord.cy;
      // The edge opposite the dragged one stays put: pulling the left edge of a frame whose right
      // is 500 to a total width of 200 sets left to 300.
      if (wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT)
        pRect->left = pRect->right - nLargeurTotale;
      else
        pRect->right = pRect->left + nLargeurTotale;
      if (wParam == WMSZ_TOP || wParam == WMSZ_TOPLEFT || wParam == WMSZ_TOPRIGHT)
        pRect->top = pRect->bottom - nHauteurTotale;
      else
        pRect->bottom = pRect->top + nHauteurTotale;
      return TRUE;
    }
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) m_barre.CadreTailleClient(LOWORD(lParam), HIWORD(lParam));
      break;
    case WM_WINDOWPOSCHANGED: {
      // No case ends here: DefWindowProcW still has to see this message, because it is what sends
      // WM_SIZE and so leads to CadreTailleClient.
      RECT rect{};
      GetWindowRect(hWnd, &rect);
      m_rect = rect;
      break;
    }
    case WM_NCDESTROY:
      // This also covers a window destroyed along with its owner. The local hWnd stays usable for
      // the final DefWindowProcW call.
      m_hWnd = nullptr;
      SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}
