// A control belongs to the thread of its native window: calls from other threads are sent there as private
// messages and run while the caller waits.
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_messages.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"
#include "core/system/sent_requests.h"
#include "draw/text/text_style.h"

namespace ox {
namespace {
constexpr UINT kFrameRefreshFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
}  // namespace
}  // namespace ox

bool CChamp::bThreadDifferent() {
  const HWND hWnd = hGetHwnd();
  return hWnd && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId();
}

bool CChamp::bHorsThreadPrincipal() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  const DWORD nPrincipal = gpclContexteApplication ? gpclContexteApplication->nGetThreadPrincipal() : 0;
  return GetWindowThreadProcessId(hWnd, nullptr) != nPrincipal;
}

bool CChamp::bRedirigeEcriture(Property nPropriete, CValeur& valeur) {
  if (!bThreadDifferent()) return false;
  // Sent, not posted: the value lives on the caller's stack until the window's thread is done with it.
  ox::nEnvoieRequete(hGetHwnd(), ox::kMessageRemotePropertyWrite, static_cast<WPARAM>(nPropriete),
                     reinterpret_cast<LPARAM>(&valeur), &valeur);
  return true;
}

bool CChamp::bRedirigeLecture(Property nPropriete, CValeur& valeur) {
  if (!bThreadDifferent()) return false;
  ox::nEnvoieRequete(hGetHwnd(), ox::kMessageRemotePropertyRead, static_cast<WPARAM>(nPropriete),
                     reinterpret_cast<LPARAM>(&valeur), &valeur);
  return true;
}

// The handlers below serve only the requests that this process is sending (`ox::nEnvoieRequete`): the message
// reaches the window from any program, with whatever address it holds.

LRESULT CChamp::nTraiteEcritureProprieteDistante(WPARAM wParam, LPARAM lParam) {
  auto* pValeur = reinterpret_cast<CValeur*>(lParam);
  if (!ox::bRequeteEnregistree(ox::kMessageRemotePropertyWrite, pValeur)) return 0;
  // The caller's error stays with the guarded form's record; the writing thread sees the value changed.
  bSetProprieteParId(static_cast<Property>(wParam), *pValeur, nullptr);
  return 1;
}

LRESULT CChamp::nTraiteLectureProprieteDistante(WPARAM wParam, LPARAM lParam) {
  auto* pValeur = reinterpret_cast<CValeur*>(lParam);
  if (!ox::bRequeteEnregistree(ox::kMessageRemotePropertyRead, pValeur)) return 0;
  return bGetProprieteParId(static_cast<Property>(wParam), *pValeur, nullptr) ? 1 : 0;
}

LRESULT CChamp::nTraiteCreationFenetreDistante(WPARAM wParam, LPARAM lParam) {
  auto* pclNouveau = reinterpret_cast<CChamp*>(wParam);
  if (!ox::bRequeteEnregistree(ox::kMessageRemoteWindowCreation, pclNouveau)) return 0;
  return pclNouveau->CreeFenetreSysteme(lParam != 0, hGetHwnd(), nullptr) ? 1 : 0;
}

LRESULT CChamp::nCreeSaisieRiche(WPARAM wParam, LPARAM) {
  auto* pclStyle = reinterpret_cast<CStyleTexte*>(wParam);
  if (!pclStyle) return 0;
  if (!ox::bRequeteEnregistree(ox::kMessageCreateRichEditor, pclStyle)) return 1;
  // Only the thread that owns the style's parent window makes the editor there.
  const HWND hParent = pclStyle->hGetFenetreParente();
  if (hParent && GetWindowThreadProcessId(hParent, nullptr) == GetCurrentThreadId()) pclStyle->CreeSaisieRiche();
  return 1;
}

void CChamp::PosteMessageUnique() {
  auto& nDrapeaux = m_etat.nDrapeauxFenetre;
  if (nDrapeaux & (ox::kWindowFlagFrameRefreshRunning | ox::kWindowFlagFrameRefreshPosted)) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // Marked before the post: the window's thread may handle the message before PostMessageW returns here, and its
  // handler clears the mark. Marked after, the mark would outlive the message and hold back every later request.
  nDrapeaux |= ox::kWindowFlagFrameRefreshPosted;
  if (!PostMessageW(hWnd, ox::kMessageDeferredRefresh, 0, 0)) nDrapeaux &= ~ox::kWindowFlagFrameRefreshPosted;
}

LRESULT CChamp::nTraiteMiseAJourDifferee(WPARAM, LPARAM) {
  auto& nDrapeaux = m_etat.nDrapeauxFenetre;
  nDrapeaux &= ~ox::kWindowFlagFrameRefreshPosted;
  nDrapeaux |= ox::kWindowFlagFrameRefreshRunning;
  // The refresh itself, not the request: the request would see the running bit and do nothing.
  ExecuteRafraichissementCadre();
  m_etat.nDrapeauxFenetre &= ~ox::kWindowFlagFrameRefreshRunning;
  return 0;
}

void CChamp::ExecuteRafraichissementCadre() {
  // A sub-control's frame is its owner's: only its client size is recomputed.
  if (pclGetSupport() && bEstSousChamp()) {
    RecalculeTailleClient();
    return;
  }
  if (!hGetHwnd()) return;
  SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0, ox::kFrameRefreshFlags);
  CadreModifie(0, 0);
}

void CChamp::DemandeRedessin() {
  // Windows and the internal tool windows refresh at once.
  if (!pclGetSupport()) {
    ExecuteRafraichissementCadre();
    return;
  }
  // An ordinary control called from another thread only posts the refresh.
  if (bThreadDifferent()) {
    PosteMessageUnique();
    return;
  }
  auto& nDrapeaux = m_etat.nDrapeauxFenetre;
  if (nDrapeaux & ox::kWindowFlagFrameRefreshRunning) return;
  nDrapeaux |= ox::kWindowFlagFrameRefreshRunning;
  ExecuteRafraichissementCadre();
  m_etat.nDrapeauxFenetre &= ~ox::kWindowFlagFrameRefreshRunning;
}

void CChamp::Rafraichit(uint32_t nDrapeaux) {
  // The painting state belongs to the window's thread: another thread only asks for the deferred refresh.
  if (bThreadDifferent()) {
    PosteMessageUnique();
    return;
  }
  DemandeRedessin();
  Invalide(nullptr, nDrapeaux);
}

int32_t CChamp::nLitTexteElement(void* pTampon, int32_t nCapacite, int32_t nIndice) {
  // The error of a missing element stays here: the asking thread only wants the text.
  CXError erreur;
  CObjet* pclElement = pclGetElement(nIndice, &erreur);
  if (!pclElement) return 0;
  CChamp* pclChampElement = pclElement->pclGetChamp();
  const int32_t nOctets = pclChampElement ? pclChampElement->nLitTexteDansTampon(pTampon, nCapacite) : 0;
  pclElement->nLibereReference();
  return nOctets;
}
