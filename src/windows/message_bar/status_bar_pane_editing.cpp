// A status bar pane edited in place: an edit over the pane's part, opened by a double click on an editable pane,
// whose value becomes the pane's text as it is typed, and which goes back off the bar when it is left.
#include <windows.h>

#include <utility>

#include <ox220obj/events.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"

namespace {
// Where the edit waits between two openings: outside any screen.
constexpr int32_t kHorsEcran = -4000;
}  // namespace

bool CCaseBarreEtat::bCreeSaisie(HWND hBarre) {
  if (m_pclSaisie && m_pclSaisie->hGetHwnd()) return true;
  // An edit whose window went with a former bar window is made again.
  LibereSaisie();
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampSaisie::hrCree(&pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return false;
  }
  auto* pclSaisie = static_cast<CChampSaisie*>(pclObjet);
  pclSaisie->InitialiseApresCreation();
  // It belongs to the bar's window, and shows this pane.
  pclSaisie->SetFenetreMere(pclBarre->pclGetFenetre());
  pclSaisie->SetElementLie(this);
  // A copy of the pane's font, which the edit lays its line out with.
  LOGFONTW police{};
  styleTexte.police().GetLogFont(police);
  pclSaisie->SetPolice(police, ox::kKeepColour);
  if (!pclSaisie->bCreeFenetreSimple(hBarre, 0)) {
    pclSaisie->SetElementLie(nullptr);
    pclSaisie->nLibereReference();
    return false;
  }
  m_pclSaisie = pclSaisie;
  const HWND hSaisie = pclSaisie->hGetHwnd();
  // The pane's font, at the window's DPI.
  pclBarre->MetADpi(styleTexte);
  const HFONT hPolice = styleTexte.police().hGetFont();
  SendMessageW(hSaisie, WM_SETFONT, reinterpret_cast<WPARAM>(hPolice ? hPolice : GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  SendMessageW(hSaisie, EM_SETREADONLY, FALSE, 0);
  ParqueSaisie();
  ShowWindow(hSaisie, SW_SHOWNA);
  return true;
}

void CCaseBarreEtat::ParqueSaisie() {
  if (!m_pclSaisie || !m_pclSaisie->hGetHwnd()) return;
  RECT rc{};
  if (pclBarre) pclBarre->RectCase(pclBarre->nIndiceCase(this), rc);
  SetWindowPos(m_pclSaisie->hGetHwnd(), nullptr, kHorsEcran, kHorsEcran, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCaseBarreEtat::LibereSaisie() {
  CChampSaisie* pclSaisie = std::exchange(m_pclSaisie, nullptr);
  if (!pclSaisie) return;
  pclSaisie->SetElementLie(nullptr);
  if (pclSaisie->hGetHwnd()) pclSaisie->DetruitFenetre();
  pclSaisie->nLibereReference();
}

bool CCaseBarreEtat::DebutSaisie() {
  const HWND hBarre = pclBarre ? pclBarre->hGetHwnd() : nullptr;
  if (!hBarre || !bCreeSaisie(hBarre)) return false;
  const ox::KeepAlive alive(*this);
  CChampSaisie* pclSaisie = m_pclSaisie;
  const ox::KeepAlive aliveSaisie(*pclSaisie);
  if (!pclSaisie->DonneFocus(ox::kFocusReasonFunction, nullptr) || !aliveSaisie.Continue() || !alive.Continue())
    return false;
  if (!pclSaisie->hGetHwnd()) return false;
  SetFocus(pclSaisie->hGetHwnd());
  pclSaisie->SetValeur(CValeur(sTexte.pszOuVide()));
  DeclencheEvenement(ox::kEventEntry);
  if (!alive.Continue() || m_pclSaisie != pclSaisie || !pclSaisie->hGetHwnd()) return false;
  // Over the pane's part, once its code has run.
  if (pclBarre && pclBarre->hGetHwnd()) {
    RECT rc{};
    pclBarre->RectCase(pclBarre->nIndiceCase(this), rc);
    SetWindowPos(pclSaisie->hGetHwnd(), HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOACTIVATE);
  }
  SendMessageW(pclSaisie->hGetHwnd(), EM_SETSEL, 0, -1);
  return true;
}

void CCaseBarreEtat::SaisieLieeModifiee(CChampSaisie& saisie) {
  const ox::KeepAlive alive(*this);
  CValeur valeur;
  saisie.GetValeur(valeur);
  EcritTexte(valeur);
  DeclencheEvenement(ox::kEventModified);
}

bool CCaseBarreEtat::bFinSaisieLiee(CChampSaisie& /*saisie*/) {
  const ox::KeepAlive alive(*this);
  // The event's code runs with no pending action: one it sets stands, and keeps the edit where it is.
  void* pclAction = nullptr;
  int32_t nCode = 0;
  if (gpclContexteApplication) gpclContexteApplication->PrendActionEnAttente(pclAction, nCode);
  DeclencheEvenement(ox::kEventExit);
  if (!alive.Continue() || !pclBarre || !pclBarre->hGetHwnd()) return false;
  void* pclNouvelle = nullptr;
  int32_t nNouveau = 0;
  if (gpclContexteApplication) {
    gpclContexteApplication->PrendActionEnAttente(pclNouvelle, nNouveau);
    if (pclNouvelle) {
      gpclContexteApplication->SetActionEnAttente(pclNouvelle, nNouveau);
      return false;
    }
    gpclContexteApplication->SetActionEnAttente(pclAction, nCode);
  }
  ParqueSaisie();
  return true;
}
