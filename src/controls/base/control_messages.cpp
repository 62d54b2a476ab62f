// The common layer's message map: the handlers that every control and the window share.
#include <commctrl.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_messages.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_help.h"
#include "controls/base/window_input.h"
#include "controls/base/window_menu_host.h"
#include "controls/base/window_options.h"
#include "controls/base/window_paint_host.h"
#include "core/system/sent_requests.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/rich_text/rich_text_editor.h"

namespace ox {
namespace {
// The window's event that a WM_SYSCOMMAND may be swallowed for.
constexpr int32_t kWindowEventSystemCommand = kEventResized;

// Notification codes routed by the common map.
constexpr int kNotifyCustomDraw = NM_CUSTOMDRAW;
constexpr int kNotifyTooltipText = TTN_GETDISPINFOW;
constexpr int kNotifyTooltipShow = TTN_SHOW;
constexpr UINT kNotifyEditHtml = 0x70B;
// Lists the codes that nTraiteNotification sends back to the window that raised them. The switch
// works on the signed value, which is why the negative codes can be written as they are.
bool bNotificationRenvoyee(int nCode) {
  switch (nCode) {
    case 0x701:
    case 0x802:
    case 0x803:
    case -452:
    case -451:
      return true;
    default:
      return false;
  }
}

// The "menu closed" pair of WM_MENUSELECT.
constexpr WPARAM kMenuClosed = 0xFFFF0000;
// nTraiteSelectionMenu compares with a strict "greater than", so an item numbered exactly 0xF000
// still goes through the help lookup.
constexpr UINT kFirstSystemCommand = 0xF000;
// The command that asks for a note on the control of the last context menu.
constexpr UINT kCommandNote = 32133;
}  // namespace
}  // namespace ox

namespace {
// A role of the control's parent window, or null without one.
template <typename Role>
Role* pclRoleFenetreMere(const CChamp& champ, Role* (CChamp::*pfnRole)()) {
  // The role is asked of the parent window through a member pointer, so the null test lives here
  // once and the accessors below stay one-liners. Null can mean two things to a caller: no parent
  // window, or a parent window that does not offer the role.
  CChamp* pclFenetre = champ.pclGetChampFenetreMere();
  return pclFenetre ? (pclFenetre->*pfnRole)() : nullptr;
}
}  // namespace

ox::WindowInput* CChamp::pclGetSaisieFenetreMere() { return pclRoleFenetreMere(*this, &CChamp::pclGetSaisieFenetre); }
ox::WindowMenuHost* CChamp::pclGetMenusFenetreMere() { return pclRoleFenetreMere(*this, &CChamp::pclGetMenusFenetre); }
ox::WindowHelp* CChamp::pclGetAideFenetreMere() { return pclRoleFenetreMere(*this, &CChamp::pclGetAideFenetre); }
ox::WindowEventHost* CChamp::pclGetEvenementsFenetreMere() {
  return pclRoleFenetreMere(*this, &CChamp::pclGetEvenementsFenetre);
}
ox::WindowPaintHost* CChamp::pclGetHotePeintureMere() { return pclRoleFenetreMere(*this, &CChamp::pclGetHotePeinture); }
ox::WindowOptions* CChamp::pclGetOptionsFenetreMere() {
  return pclRoleFenetreMere(*this, &CChamp::pclGetOptionsFenetre);
}

// The map is built on the first call and then shared by every control, so it must hold nothing
// that belongs to one instance. It is chained to the map of CFenetreWin, given as its first
// argument. The four WM_CTLCOLOR entries share one handler, which therefore has to find out by
// itself which message is running.
const CFenetreWin::Carte& CChamp::CarteMessages() const {
  static const Carte carte(CFenetreWin::CarteMessages(),
                           {
                               Entree(WM_CREATE, &CChamp::nTraiteCreation),
                               Entree(WM_DESTROY, &CChamp::nTraiteDestruction),
                               Entree(WM_MOVE, &CChamp::nTraiteDeplacement),
                               Entree(WM_SIZE, &CChamp::nTraiteTaille),
                               Entree(WM_PAINT, &CChamp::nTraitePeinture),
                               Entree(WM_ERASEBKGND, &CChamp::nTraiteFondEfface),
                               Entree(WM_SETCURSOR, &CChamp::nTraiteCurseur),
                               Entree(WM_DRAWITEM, &CChamp::nTraiteDessinElement),
                               Entree(WM_MEASUREITEM, &CChamp::nTraiteMesureElement),
                               Entree(WM_WINDOWPOSCHANGING, &CChamp::nTraitePositionEnCours),
                               Entree(WM_WINDOWPOSCHANGED, &CChamp::nTraitePositionChangee),
                               Entree(WM_NOTIFY, &CChamp::nTraiteNotification),
                               Entree(WM_HELP, &CChamp::nTraiteAide),
                               Entree(WM_CONTEXTMENU, &CChamp::bTraiteMenuContextuel),
                               Entree(WM_GETDLGCODE, &CChamp::nTraiteCodeDialogue),
                               Entree(WM_KEYDOWN, &CChamp::nTraiteTouche),
                               Entree(WM_SYSKEYDOWN, &CChamp::nTraiteToucheSysteme),
                               Entree(WM_SYSKEYUP, &CChamp::nTraiteToucheSystemeRelachee),
                               Entree(WM_COMMAND, &CChamp::nTraiteCommande),
                               Entree(WM_MENUSELECT, &CChamp::nTraiteSelectionMenu),
                               Entree(WM_MENUCHAR, &CChamp::nTraiteCaractereMenu),
                               Entree(WM_UPDATEUISTATE, &CChamp::nTraiteEtatInterface),
                               Entree(WM_CTLCOLOREDIT, &CChamp::nRenvoieCouleur),
                               Entree(WM_CTLCOLORLISTBOX, &CChamp::nRenvoieCouleur),
                               Entree(WM_CTLCOLORBTN, &CChamp::nRenvoieCouleur),
                               Entree(WM_CTLCOLORSTATIC, &CChamp::nRenvoieCouleur),  // 312 (0x138)
                               Entree(WM_RBUTTONDOWN, &CChamp::nTraiteBoutonDroitEnfonce),
                               Entree(WM_RBUTTONUP, &CChamp::nTraiteBoutonDroitRelache),
                               Entree(WM_PRINT, &CChamp::nTraiteImpression),
                               Entree(WM_PRINTCLIENT, &CChamp::nTraiteImpressionClient),
                               Entree(ox::kMessageFilterQuery, &CChamp::nFiltreMessage),
                               Entree(ox::kMessageFrameChanged, &CChamp::nTraiteCadreModifie),
                               Entree(ox::kMessageCreeSaisieRiche, &CChamp::nCreeSaisieRiche),
                               Entree(ox::kMessageWindowShortcut, &CChamp::bTraiteRaccourciFenetre),
                               Entree(ox::kMessageDeferredRefresh, &CChamp::nTraiteMiseAJourDifferee),
                               Entree(ox::kMessageRemotePropertyWrite, &CChamp::nTraiteEcritureProprieteDistante),
                               Entree(ox::kMessageRemoteWindowCreation, &CChamp::nTraiteCreationFenetreDistante),
                               Entree(ox::kMessageRemotePropertyRead, &CChamp::nTraiteLectureProprieteDistante),
                               Entree(ox::kMessageControlQuery, &CChamp::nRenvoieObjet),
                           });
  return carte;
}

// Turns a window handle into its control by asking the window itself with a private message, which
// nRenvoieObjet answers. Returns null for a null handle, a window of another process, or a window
// that does not answer with an object address.
CChamp* CChamp::pclGetChampParHwnd(HWND hWnd) {
  if (!hWnd) return nullptr;
  DWORD nProcessus = 0;
  // The answer is a raw pointer, meaningful only in the address space that produced it, so the
  // process is checked before the message is sent. A handle that no longer names a window yields 0
  // here and is rejected by the same test.
  if (!GetWindowThreadProcessId(hWnd, &nProcessus) || nProcessus != GetCurrentProcessId()) return nullptr;
  const LRESULT lObjet = SendMessageW(hWnd, ox::kMessageControlQuery, 0, 0);
  // A window that does not know the query usually answers 0 through the default procedure. Any
  // value below the first possible object address is refused before the cast, otherwise a small
  // result would be used as a pointer.
  if (lObjet < ox::kFirstObjectAddress) return nullptr;
  return reinterpret_cast<CChamp*>(lObjet);
}

// The answering half of pclGetChampParHwnd: the address travels as the message result, and the
// caller casts it back to CChamp.
LRESULT CChamp::nRenvoieObjet(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(this); }

// ---- Creation and destruction

LRESULT CChamp::nTraiteCreation(WPARAM wParam, LPARAM lParam) {
  // Answering -1 to WM_CREATE makes the system destroy the window and the creation call return
  // null, so a controller can veto the window before any set-up is done.
  if (m_pclControleur && !m_pclControleur->bAccepteCreation()) return -1;
  // The flag goes by reference: an implementation that sets it to true takes the message over and
  // the default procedure is skipped. The base implementation leaves it false.
  bool bTraite = false;
  TraiteCreationFenetre(bTraite, wParam, lParam);
  return bTraite ? 0 : ProcDefaut(hGetHwnd(), WM_CREATE, wParam, lParam);
}

void CChamp::TraiteCreationFenetre(bool&, WPARAM, LPARAM) {
  // A windowed control chooses its own cursor: it keeps its class's cursor and takes it from the class, so that
  // the system no longer puts the class cursor back on every mouse move.
  const HWND hWnd = hGetHwnd();
  // Cursor handling needs both a real window and a Win32 side of the control; without either, the
  // class is left as it was.
  if (!hWnd || !pclGetChampWin32()) return;
  Curseur().hCurseurClasse = reinterpret_cast<HCURSOR>(GetClassLongPtrW(hWnd, GCLP_HCURSOR));
  SetClassLongPtrW(hWnd, GCLP_HCURSOR, 0);
}

LRESULT CChamp::nTraiteDestruction(WPARAM wParam, LPARAM lParam) {
  // The handle is read once at the start and serves both the parent test on the bars and the
  // default procedure, which runs after LibereObjets.
  const HWND hWnd = hGetHwnd();
  // The built-in bars' windows are children of this one and go with it: the bars are no longer shown, so that a
  // window made again for the control asks for them again and gives them new windows.
  for (const int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre);
        pclBarre && pclBarre != this && pclBarre->hGetHwnd() && GetParent(pclBarre->hGetHwnd()) == hWnd)
      pclBarre->EtatAffichage().bVisible = false;
  // The objects are released after the loop, because the loop still goes through the bars and
  // their display state.
  LibereObjets();
  return ProcDefaut(hWnd, WM_DESTROY, wParam, lParam);
}

LRESULT CChamp::nTraiteDeplacement(WPARAM wParam, LPARAM lParam) {
  // Every control stores its own origin: no layout cell takes the move for it.
  MemoriseOrigineFenetre();
  return ProcDefaut(hGetHwnd(), WM_MOVE, wParam, lParam);
}

LRESULT CChamp::nTraiteFondEfface(WPARAM, LPARAM) {
  // Painting fills the background: the system never erases it.
  return 1;
}

// Asks the dialog manager to deliver the arrows, Tab and the other keys to the control instead of
// using them for navigation, so that they reach nTraiteTouche.
LRESULT CChamp::nTraiteCodeDialogue(WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS; }

LRESULT CChamp::nTraiteCadreModifie(WPARAM wParam, LPARAM lParam) {
  // The parameters carry the changes in client width and height, as in a direct call to
  // CadreModifie. They are cast back to signed 32-bit values because a shrinking control sends
  // negative ones: a width reduced by 10 arrives as -10.
  CadreModifie(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
  return 0;
}

LRESULT CChamp::bTraiteRaccourciFenetre(WPARAM wParam, LPARAM lParam) {
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  // 1 tells the sender that the shortcut was consumed; a control without a parent window answers
  // 0.
  return pclFenetre && pclFenetre->bTraiteRaccourci(wParam, lParam) ? 1 : 0;
}

LRESULT CChamp::nTraiteEtatInterface(WPARAM, LPARAM) {
  const HWND hWnd = hGetHwnd();
  // The control's own visible flag is not enough: IsWindowVisible also fails when an ancestor is
  // hidden, and there would be nothing to repaint.
  if (m_etat.bVisible && hWnd && IsWindowVisible(hWnd)) Invalide(nullptr, 0);
  return 0;
}

// ---- Owner-drawn items

LRESULT CChamp::nTraiteDessinElement(WPARAM wParam, LPARAM lParam) {
  auto* pDessin = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
  if (!pDessin) return 0;
  // Menus must be dealt with first: for them hwndItem holds a menu handle, not a window, so it
  // must not reach the send below.
  if (pDessin->CtlType == ODT_MENU) {
    ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
    // A window has no parent window to ask, so it falls back on its own menu role. The same
    // fallback is used for measuring, menu characters and commands.
    if (!pclFenetre) pclFenetre = pclGetMenusFenetre();
    return pclFenetre && pclFenetre->bDessineElementMenu(*pDessin) ? 1 : 0;
  }
  // The item draws itself. The structure is passed a second time so that the request is
  // registered, which lets a receiver check the pointer before reading it, as nFiltreMessage does
  // for its own query.
  if (pDessin->hwndItem) ox::nEnvoieRequete(pDessin->hwndItem, ox::kMessageReflectDrawItem, wParam, lParam, pDessin);
  return 1;
}

LRESULT CChamp::nTraiteMesureElement(WPARAM wParam, LPARAM lParam) {
  auto* pMesure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
  if (!pMesure) return 0;
  // As with drawing, menu items are measured by the window's menu role and never reach the search
  // among the children.
  if (pMesure->CtlType == ODT_MENU) {
    ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
    if (!pclFenetre) pclFenetre = pclGetMenusFenetre();
    return pclFenetre && pclFenetre->bMesureElementMenu(*pMesure) ? 1 : 0;
  }
  // The first child, in z-order, whose identifier is the one the message names.
  const HWND hWnd = hGetHwnd();
  for (HWND hEnfant = hWnd ? GetWindow(hWnd, GW_CHILD) : nullptr; hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    if (static_cast<WPARAM>(GetDlgCtrlID(hEnfant)) != wParam) continue;
    ox::nEnvoieRequete(hEnfant, ox::kMessageReflectMeasureItem, wParam, lParam, pMesure);
    // Stops at the first match: if several children share an identifier, the later ones are not
    // asked.
    break;
  }
  return 1;
}

// ---- Notifications

LRESULT CChamp::nTraiteNotification(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  auto* pEntete = reinterpret_cast<NMHDR*>(lParam);
  // Without a sender there is nobody to send the notification back to, so the default procedure
  // takes it.
  if (!pEntete || !pEntete->hwndFrom) return ProcDefaut(hWnd, WM_NOTIFY, wParam, lParam);
  const HWND hEmetteur = pEntete->hwndFrom;
  // The header stores the code unsigned while the system's codes are negative: NM_CUSTOMDRAW is
  // -12, stored as 0xFFFFFFF4. The cast gives back -12, which the comparisons below expect.
  const int nCode = static_cast<int>(pEntete->code);

  // The sender's own handling, for the codes that an HTML edit answers itself.
  auto renvoieAEditionHtml = [&]() -> LRESULT {
    CChamp* pclEmetteur = pclGetChampParHwnd(hEmetteur);
    // The sender must differ from this window, otherwise the message would be sent to itself again
    // and again.
    if (pclEmetteur && hEmetteur != hWnd &&
        pclEmetteur->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Edit) && pclEmetteur->bTexteHtml())
      return SendMessageW(hEmetteur, WM_NOTIFY, wParam, lParam);
    return 0;
  };

  if (nCode == ox::kNotifyTooltipText || nCode == ox::kNotifyTooltipShow) {
    LRESULT lResultat = 0;
    // The tooltip notifies the window that owns its tools: a window answers for its own tooltip.
    ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
    if (!pclFenetre) pclFenetre = dynamic_cast<ox::WindowInput*>(this);
    // The window's answer comes back through lResultat, which counts only when the call returns
    // true; otherwise an HTML edit that sent the notification gets its chance.
    if (pclFenetre && pclFenetre->bInfoBulleRepond(*pEntete, lResultat)) return lResultat;
    return renvoieAEditionHtml();
  }
  if (nCode == ox::kNotifyCustomDraw) {
    // This stops the reflection. A parent sends the custom draw notification back to its sender;
    // if the sender's message arrives here, the sender is this very window, and the answer tells
    // the system to skip its default drawing.
    if (hEmetteur == hWnd) return CDRF_SKIPDEFAULT;
    return SendMessageW(hEmetteur, WM_NOTIFY, wParam, lParam);
  }
  if (ox::bNotificationRenvoyee(nCode)) {
    // Same reflection as for custom drawing, but once the notification is back at its sender it
    // ends in the default procedure.
    if (hEmetteur != hWnd) return SendMessageW(hEmetteur, WM_NOTIFY, wParam, lParam);
    return ProcDefaut(hWnd, WM_NOTIFY, wParam, lParam);
  }
  if (static_cast<UINT>(nCode) == ox::kNotifyEditHtml) return renvoieAEditionHtml();
  return ProcDefaut(hWnd, WM_NOTIFY, wParam, lParam);
}

// The base control has no HTML text, so renvoieAEditionHtml answers 0 for it. An edit that shows
// HTML has to answer true to receive these notifications.
bool CChamp::bTexteHtml() { return false; }

// ---- Keyboard

LRESULT CChamp::nTraiteTouche(WPARAM wParam, LPARAM lParam) {
  // The window's key handling can run code that destroys this control. The guard is taken before
  // that call, and Continue must be asked before any member is used again.
  const ox::KeepAlive alive(*this);
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  // The parent window sees the key before the control does; a key it handles goes no further.
  if (pclFenetre && pclFenetre->bTraiteTouche(wParam, lParam, 0)) return 0;
  if (!alive.Continue()) return 0;
  return nTransmetSaisie(wParam, lParam, WM_KEYDOWN);
}

LRESULT CChamp::nTraiteToucheSysteme(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(*this);
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  // Answering 0 also keeps the key from the default procedure, which would otherwise give it its
  // system meaning, such as Alt+F4 closing the window.
  if (pclFenetre && pclFenetre->bTraiteTouche(wParam, lParam, 0)) return 0;
  if (!alive.Continue()) return 0;
  return nTransmetSaisie(wParam, lParam, WM_SYSKEYDOWN);
}

LRESULT CChamp::nTraiteToucheSystemeRelachee(WPARAM wParam, LPARAM lParam) {
  // A window that holds the focus itself handles the key as its controls would have it handled.
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  if (!pclFenetre) pclFenetre = pclGetSaisieFenetre();
  // The default procedure opens the menu bar when Alt is released, so a key that the window has
  // handled must not reach it.
  if (pclFenetre && pclFenetre->bTraiteToucheSysteme(wParam, lParam)) return 0;
  return ProcDefaut(hGetHwnd(), WM_SYSKEYUP, wParam, lParam);
}

LRESULT CChamp::nTransmetSaisie(WPARAM wParam, LPARAM lParam, UINT nMessage) {
  // The controller is consulted only when it has an input relay. Its result is used only if it
  // reports the message as handled; in the other cases the default procedure decides.
  if (m_pclControleur && m_pclControleur->pclGetRelaisSaisie()) {
    LRESULT lResultat = 0;
    if (m_pclControleur->TraiteMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return lResultat;
  }
  return ProcDefaut(hGetHwnd(), nMessage, wParam, lParam);
}

void CChamp::TransmetClicGauche(WPARAM wParam, LPARAM lParam) {
  // Sent rather than posted, so the click has been processed when this returns. The coordinates in
  // lParam must be relative to this control's client area.
  if (const HWND hFenetre = hGetHwnd()) SendMessageW(hFenetre, WM_LBUTTONDOWN, wParam, lParam);
}

void CChamp::TransmetClicDroit(WPARAM wParam, LPARAM lParam) {
  if (const HWND hFenetre = hGetHwnd()) SendMessageW(hFenetre, WM_RBUTTONDOWN, wParam, lParam);
}

// ---- Commands and menus

LRESULT CChamp::nTraiteCommande(WPARAM wParam, LPARAM lParam) {
  // A child control's notification goes back to the child.
  if (HIWORD(wParam) != 0)
    return SendMessageW(reinterpret_cast<HWND>(lParam), ox::kMessageReflectCommand, wParam, lParam);
  // The command may destroy this control, so the object is guarded until the handler returns.
  const ox::KeepAlive alive(*this);
  const LRESULT lResultat = nExecuteCommande(wParam, lParam);
  // The caller is cleared after the command, not before, so that the command can still read who
  // opened the menu, and no pointer to that control outlives the command.
  if (gpclContexteApplication) {
    gpclContexteApplication->SetNomAppelantMenu(L"");
    gpclContexteApplication->SetAppelantMenu(nullptr);
  }
  return lResultat;
}

LRESULT CChamp::nExecuteCommande(WPARAM wParam, LPARAM lParam) {
  const UINT nCommande = static_cast<UINT>(wParam);
  // A window's own commands (its menu bar's) are its own to look up.
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) pclFenetre = pclGetMenusFenetre();
  if (pclFenetre) {
    // Order matters from here on: the control that opened the context menu is asked first, then
    // the note command is tested, then this control, and last the window's menu options.
    if (CChamp* pclAppelant = pclFenetre->pclPrendChampMenuContextuel()) {
      if (pclAppelant->bTraiteCommandeMenu(nCommande)) return 0;
      if (LOWORD(nCommande) == ox::kCommandNote) {
        if (ox::WindowMenuHost* pclFenetreAppelant = pclAppelant->pclGetMenusFenetreMere())
          pclFenetreAppelant->AjouteNote(*pclAppelant);
        // The note command ends here even if the calling control has no parent window to add the
        // note to.
        return 0;
      }
    }
  }
  if (bTraiteCommandeMenu(nCommande)) return 0;
  if (!pclFenetre) return 0;
  // Read before the option runs, so that there is still a handle to give to IsWindow afterwards.
  const HWND hWnd = hGetHwnd();
  switch (pclFenetre->ExecuteCommandeMenu(nCommande)) {
    case ox::MenuCommandOutcome::kNoOption:
      return ProcDefaut(hWnd, WM_COMMAND, wParam, lParam);
    case ox::MenuCommandOutcome::kRefused:
      // A refused option is finished: unlike an unknown one, it is not passed to the default
      // procedure.
      return 0;
    case ox::MenuCommandOutcome::kExecuted:
      // The option's action may have destroyed the control's window.
      return hWnd && IsWindow(hWnd) ? ProcDefaut(hWnd, WM_COMMAND, wParam, lParam) : 0;
  }
  return 0;
}

bool CChamp::bTraiteCommandeMenu(UINT) { return false; }

bool CChamp::bEstCommandeInterne(UINT nCommande) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // The question climbs to the parent window. The comparison with this stops an object that is its
  // own parent window from calling itself without end; with no one left to ask, the command is not
  // internal.
  return pclFenetre && pclFenetre != this && pclFenetre->bEstCommandeInterne(nCommande);
}

LRESULT CChamp::nTraiteSelectionMenu(WPARAM wParam, LPARAM lParam) {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) return 0;
  // A closing menu is announced by flags of 0xFFFF together with a null menu handle, and both are
  // required. The mask keeps the low 32 bits, since WPARAM is wider on 64-bit systems.
  if ((wParam & 0xFFFFFFFF) == ox::kMenuClosed && lParam == 0) return 0;
  const UINT nElement = LOWORD(wParam);
  const UINT nDrapeaux = HIWORD(wParam);
  // With MF_POPUP the low word is the position of a submenu, not a command, so the range test
  // would mean nothing. For a plain item such as SC_CLOSE, 0xF060, the default procedure takes
  // over.
  if (!(nDrapeaux & MF_POPUP) && nElement > ox::kFirstSystemCommand)
    return ProcDefaut(hGetHwnd(), WM_MENUSELECT, wParam, lParam);
  if (pclFenetre->bAfficheAideMenu(nElement, nDrapeaux, reinterpret_cast<HMENU>(lParam))) return 0;
  return ProcDefaut(hGetHwnd(), WM_MENUSELECT, wParam, lParam);
}

// Folds a typed character into one shortcut code, so that upper and lower case match the same menu
// entry. Character 3 gives kShortcutCtrlLetter + 3; 'c' and 'C' both give kShortcutLetter + 67;
// the digit '5' stays 53. Only the letters a to z are folded, so an accented letter keeps its own
// code.
uint32_t ox::nCodeRaccourciMenu(wchar_t cCaractere) {
  if (cCaractere < 32) return cCaractere + kShortcutCtrlLetter;
  if (cCaractere >= L'a' && cCaractere <= L'z') cCaractere = static_cast<wchar_t>(cCaractere - L'a' + L'A');
  if (cCaractere >= L'A' && cCaractere <= L'Z') return cCaractere + kShortcutLetter;
  return cCaractere;
}

LRESULT CChamp::nTraiteCaractereMenu(WPARAM wParam, LPARAM lParam) {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) pclFenetre = pclGetMenusFenetre();
  if (!pclFenetre) return 0;
  const int32_t nIndice = pclFenetre->nChercheCaractereMenu(reinterpret_cast<HMENU>(lParam), LOWORD(wParam));
  // The system reads the item's zero-based position in the low word and the action in the high
  // word: index 3 gives 0x00020003, which runs the item. A negative index means no match, and 0
  // makes the system discard the character.
  return nIndice < 0 ? 0 : MAKELRESULT(nIndice, MNC_EXECUTE);
}

// ---- Colours

LRESULT CChamp::nRenvoieCouleur(WPARAM wParam, LPARAM lParam) {
  const HWND hEnfant = reinterpret_cast<HWND>(lParam);
  // The control's own window is never sent its own colour message again: for a button that would recurse
  // without end.
  if (!hEnfant || hEnfant == hGetHwnd()) return 0;
  // One handler serves four colour messages and is not told which one it received, so the number
  // is taken from the message being processed. The child's result is returned unchanged because
  // the system uses it as the background brush.
  return SendMessageW(hEnfant, m_nMessageCourant, wParam, lParam);
}

// ---- Right button

LRESULT CChamp::nTraiteBoutonDroitEnfonce(WPARAM wParam, LPARAM lParam) {
  // The inactive test comes first so that an inactive control does not run its right-click action.
  if (bEstInactif() || bExecuteActionClicDroit()) return 0;
  return ProcDefaut(hGetHwnd(), WM_RBUTTONDOWN, wParam, lParam);
}

LRESULT CChamp::nTraiteBoutonDroitRelache(WPARAM wParam, LPARAM lParam) {
  if (bEstInactif()) return 0;
  if (gpclContexteApplication && gpclContexteApplication->bEstIgnoreRelachementDroit()) {
    // The request to ignore a release is good for one release: it is cleared as it is used, and
    // the next one is treated normally.
    gpclContexteApplication->SetIgnoreRelachementDroit(0);
    return 0;
  }
  const wchar_t* pszAction = pszGetActionClicDroit();
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if ((!pszAction || !*pszAction) && pclFenetre && nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::TreeView)) {
    const wchar_t* pszDefaut = pclFenetre->pszGetChampClicDroitDefaut();
    CChamp* pclWindow = pclGetChampFenetreMere();
    // When the window's default right-click control exists, the release is swallowed. If the name
    // finds nothing, the normal handling goes on.
    if (pszDefaut && *pszDefaut && pclWindow && pclWindow->pclChercheObjet(pszDefaut, 0)) return 0;
  }
  // The default procedure turns the release into WM_CONTEXTMENU, which the map gives to
  // bTraiteMenuContextuel. Each earlier return of 0 therefore also prevents the context menu.
  return ProcDefaut(hGetHwnd(), WM_RBUTTONUP, wParam, lParam);
}

bool CChamp::bExecuteActionClicDroit() { return false; }

const wchar_t* CChamp::pszGetActionClicDroit() { return L""; }

LRESULT CChamp::nTraiteDoubleClicNonClient(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_NCLBUTTONDBLCLK, wParam, lParam);
}

void CChamp::DoubleClic(int32_t, int32_t) {}

// ---- The filter query

LRESULT CChamp::nFiltreMessage(WPARAM, LPARAM lParam) {
  // The record is read: only one that the library's own procedure registered (`ox::nEnvoieRequete`).
  const auto* pMessage = reinterpret_cast<const MSG*>(lParam);
  // lParam is just a number until it is found in the register, so this test must come before any
  // field of the record is read. Answering 0 lets the filtered message through.
  if (!ox::bRequeteEnregistree(ox::kMessageFilterQuery, pMessage)) return 0;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  ox::WindowPaintHost* pclPeinture = pclGetHotePeintureMere();
  switch (pMessage->message) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
      // Painting is held back in three cases: this control is suspended, its parent window is
      // suspended, or the window is being captured.
      if (bEstSuspendu() || (pclFenetre && pclFenetre->bEstSuspendu()) || (pclPeinture && pclPeinture->bEnCapture()))
        return ox::kFilterSwallow;
      // Blocked painting holds back WM_PAINT alone; frame painting and background erasing still
      // pass.
      if (pMessage->message == WM_PAINT && bPeintureBloquee()) return ox::kFilterSwallow;
      return 0;
    case WM_SYSCOMMAND:
      // A system command is swallowed when the window has code for the event, except while the
      // window is closing, when it must get through.
      if (ox::WindowEventHost* pclEvenements = pclGetEvenementsFenetreMere();
          pclPeinture && !pclPeinture->bEnFermeture() && pclEvenements &&
          pclEvenements->bACodeEvenement(ox::kWindowEventSystemCommand))
        return ox::kFilterSwallow;
      return 0;
    default:
      return 0;
  }
}

// ---- The frame of the control

CCadre* CChamp::pclGetCadre() { return m_pclStyle ? &m_pclStyle->cadre() : nullptr; }
