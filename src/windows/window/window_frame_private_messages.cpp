// The frame handler's answers to a change of DPI and of palette, and the private messages through which other code,
// often on another thread, has work done on the window's own thread.
#include <windows.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "core/listeners/listener_list.h"
#include "core/objects/reference_snapshot.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"

namespace {

// The private messages of the window's frame handler.
enum FrameMessage : UINT {
  kMessageSourisHorsControle = ox::kMessageMouseLeft,  // the hover is followed again
  kMessageMinimumJauge = ox::kMessageProgressMinimum,  // the gauge interface: minimum, maximum, value
  kMessageMaximumJauge = ox::kMessageProgressMaximum,
  kMessageValeurJauge = ox::kMessageProgressValue,
  kMessageRestaureFocus = ox::kMessageActivationReturned,  // the window became current
  kMessageTrace = ox::kMessageTrace,                       // a trace request made on another thread
  kMessageHandleChamp = ox::kMessageControlHandle,         // the native window of a control by its identifier
  kMessageFinEffet = ox::kMessageEffectEnded,              // the opening effect has ended
  kMessageAppelDiffere = ox::kMessageDeferredCall,         // a deferred call of the VM
  kMessageHandleOptions = ox::kMessageOptionsHandle,       // the window's handle for its option object
  kMessageEstActive = ox::kMessageIsCurrent,               // whether the window is the application's current one
  kMessageCommandeVocale = ox::kMessageVoiceCommand,
  kMessageReconnaissanceVocale = ox::kMessageSpeechRecognition,
  kMessageAssistanceSaisie = ox::kMessageInputAssistance,  // edit controls refresh their assistance
  kMessageEcouteurs = ox::kMessageNotifyListeners,         // listeners notified on this thread
};

// The show flag of a window displayed at the end of its opening effect.
constexpr uint32_t kAffichageFinEffet = 1;

}  // namespace

const CControleur::Carte& CCadreFenetre::CarteMessagesPrivees() const {
  static const Carte carte(CControleur::CarteMessages(),
                           {
                               Entree(kMessageSourisHorsControle, &CCadreFenetre::OnSourisHorsControle),
                               Entree(kMessageMinimumJauge, &CCadreFenetre::OnMinimumJauge),
                               Entree(kMessageMaximumJauge, &CCadreFenetre::OnMaximumJauge),
                               Entree(kMessageValeurJauge, &CCadreFenetre::OnValeurJauge),
                               Entree(kMessageRestaureFocus, &CCadreFenetre::OnRestaureFocus),
                               Entree(kMessageHandleChamp, &CCadreFenetre::OnHandleChamp),
                               Entree(kMessageFinEffet, &CCadreFenetre::OnFinEffet),
                               Entree(kMessageEstActive, &CCadreFenetre::OnEstActive),
                               Entree(kMessageEcouteurs, &CCadreFenetre::OnEcouteurs),
                               // Until their receivers exist, these are answered as any other message is.
                               // TODO(dialogs): the trace window shows the text that another thread sent.
                               Entree(kMessageTrace, &CCadreFenetre::OnZero),
                               // TODO(bridge): the window's execution context runs the VM's deferred call.
                               Entree(kMessageAppelDiffere, &CCadreFenetre::OnZero),
                               // TODO(windows): the window's option object receives the window's handle.
                               Entree(kMessageHandleOptions, &CCadreFenetre::OnZero),
                               // TODO(dialogs): the voice-command object runs its command or its recognition results.
                               Entree(kMessageCommandeVocale, &CCadreFenetre::OnZero),
                               Entree(kMessageReconnaissanceVocale, &CCadreFenetre::OnZero),
                               // Edit controls keep no input assistance to refresh.
                               Entree(kMessageAssistanceSaisie, &CCadreFenetre::OnZero),
                           });
  return carte;
}

LRESULT CCadreFenetre::OnEcouteurs(WPARAM wParam, LPARAM) {
  // The listeners are notified even by a window that is going: their container holds a reference to drop.
  CListeEcouteursApplication::TraiteMessage(wParam);
  return 0;
}

LRESULT CCadreFenetre::OnSourisHorsControle(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  // TODO(windows): a window used as a combo box's drop-down list takes the mouse back while the cursor is outside.
  CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal;
  if (pclMenu && pclFenetre->bMenuDessine() && !pclFenetre->bMenuDansForme()) {
    RECT barre{};
    pclFenetre->GetRectZoneClient(barre, true);
    pclMenu->bSurvoleBarre(pclFenetre, -1, -1, barre);
  }
  return 0;
}

LRESULT CCadreFenetre::OnMinimumJauge(WPARAM wParam, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (pclFenetre && pclFenetre->hGetHwnd()) pclFenetre->SetMinimumJauge(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CCadreFenetre::OnMaximumJauge(WPARAM wParam, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (pclFenetre && pclFenetre->hGetHwnd()) pclFenetre->SetMaximumJauge(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CCadreFenetre::OnValeurJauge(WPARAM wParam, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (pclFenetre && pclFenetre->hGetHwnd()) pclFenetre->SetValeurJauge(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CCadreFenetre::OnRestaureFocus(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  // While the system's menu loop runs the focus stays where the menu left it.
  if (GetFocus() == pclFenetre->hGetHwnd() && !m_bMenuSouris) {
    CChamp* pclCourant = pclFenetre->pclGetChampEnCours();
    if (pclCourant && pclCourant != pclFenetre && pclCourant->hGetHwnd() && IsWindowVisible(pclCourant->hGetHwnd()) &&
        IsWindowEnabled(pclCourant->hGetHwnd()))
      pclCourant->PrendFocusNatif(pclCourant->hGetHwnd());
  }
  return 0;
}

LRESULT CCadreFenetre::OnHandleChamp(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const uint64_t nIdentifiant =
      (static_cast<uint64_t>(static_cast<uint32_t>(lParam)) << 32) | static_cast<uint32_t>(wParam);
  for (CChamp* pclChamp : pclFenetre->FocusFenetre().lstChamps)
    if (pclChamp->bAIdentifiant(nIdentifiant)) return reinterpret_cast<LRESULT>(pclChamp->hGetHwnd());
  return 0;
}

LRESULT CCadreFenetre::OnFinEffet(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  // A thread that waits for the effect shows the window itself; a window that goes is not shown.
  if (pclFenetre->Effets().bAttenteEffet.load() || pclFenetre->EtatFermeture().bFenetreEnDestruction) return 0;
  const ox::KeepAlive garde(*pclFenetre);
  if (!pclFenetre->Ouverture().bAffichageEnCours && pclFenetre->EtatAffichage().bVisible)
    pclFenetre->Affiche(kAffichageFinEffet);
  if (garde.Continue() && gpclContexteApplication) gpclContexteApplication->MetAJourFenetres();
  return 0;
}

LRESULT CCadreFenetre::OnEstActive(WPARAM, LPARAM) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  return gpclContexteApplication && gpclContexteApplication->pclGetFenetreEnCours() == pclFenetre ? 1 : 0;
}

LRESULT CCadreFenetre::OnDpiChange(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd() || m_bGardeDpi) return 0;
  const auto* pSuggere = reinterpret_cast<const RECT*>(lParam);
  if (!pSuggere) return 0;
  m_bGardeDpi = true;
  const ox::KeepAlive garde(*pclFenetre);
  const int32_t nDpi = HIWORD(wParam);
  RECT rect = *pSuggere;
  pclFenetre->GetRectPourDpi(nDpi, rect);
  pclFenetre->ChangeDpiMoniteur(nDpi, rect);
  if (garde.Continue()) m_bGardeDpi = false;
  return 0;
}

LRESULT CCadreFenetre::OnQueryNewPalette(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  CFenetre* pclHaut = pclFenetre;
  if (pclFenetre->Mdi().bFilleMdi() && pclFenetre->Mdi().pclFenetreParente)
    pclHaut = pclFenetre->Mdi().pclFenetreParente;
  if (!pclHaut->hGetPalette()) return 0;
  const HWND hWnd = pclFenetre->hGetHwnd();
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
  const ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp->hGetHwnd()) pclChamp->Invalide(nullptr, ox::kInvalidateErase);
  if (pclFenetre->Mdi().bParentMdi()) {
    for (int32_t i = 1; CFenetre* pclFille = pclFenetre->pclGetFilleMDI(i); ++i)
      if (pclFille->hGetHwnd()) SendMessageW(pclFille->hGetHwnd(), WM_QUERYNEWPALETTE, wParam, lParam);
  }
  return 1;
}
