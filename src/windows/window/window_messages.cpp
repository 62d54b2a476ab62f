// The window's message handling: the handler that every native message of the window reaches, the window's
// message map and its handlers (creation, position changes, commands, non-client paint), the default procedure,
// the temporary caption of a system command, and the link to the host's activity module.
#include <windows.h>

#include <wctype.h>

#include <algorithm>
#include <utility>

#include <ox220obj/activity_module.h>

#include <ox220obj/private_messages.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/tool_windows.h"
#include "controls/base/windowed_control.h"
#include "controls/table/table/table.h"
#include "core/listeners/listener_list.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/fonts/font.h"
#include "draw/tooltips/tooltip.h"
#include "windows/mdi/mdi_client.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_shadow.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace {

// The window's native style, read and written as a whole.
DWORD nStyle(HWND hWnd) { return static_cast<DWORD>(GetWindowLongPtrW(hWnd, GWL_STYLE)); }
void SetStyleNatif(HWND hWnd, DWORD nValeur) { SetWindowLongPtrW(hWnd, GWL_STYLE, static_cast<LONG_PTR>(nValeur)); }

// Mouse messages that the activity module hears: the client ones up to the vertical wheel, the non-client ones of
// the three main buttons, and the library's report that the mouse left for another window.
bool bMessageActivite(UINT nMessage) {
  return (nMessage >= WM_MOUSEFIRST && nMessage <= WM_XBUTTONDBLCLK) ||
         (nMessage >= WM_NCMOUSEMOVE && nMessage <= WM_NCMBUTTONDBLCLK) || nMessage == ox::kMessageMouseLeft;
}

// Icon size kinds: large, small, and the one icon of systems before Windows Vista.
constexpr int32_t kIconSizeLarge = 1;
constexpr int32_t kIconSizeSmall = 2;
constexpr int32_t kIconSizeOlderSystems = 4;
// The character that starts a tag of a tagged title.
constexpr wchar_t kTagCharacter = 0x1B;

// The taskbar's message sent when it re-created the window's button, registered once.
UINT nMessageBoutonBarreTaches() {
  static const UINT nMessage = RegisterWindowMessageW(L"TaskbarButtonCreated");
  return nMessage;
}

// The automation interface through which a control is handed to the activity module: its interface object,
// released after the call.
class InterfaceActivite {
 public:
  explicit InterfaceActivite(CChamp* pclChamp) : m_pclChamp(pclChamp) {
    if (m_pclChamp) m_pInterface = m_pclChamp->pclGetInterface();
  }
  InterfaceActivite(const InterfaceActivite&) = delete;
  InterfaceActivite& operator=(const InterfaceActivite&) = delete;
  ~InterfaceActivite() {
    if (m_pInterface) m_pclChamp->nLibereReference();
  }
  void* Get() const { return m_pInterface; }

 private:
  CChamp* m_pclChamp;
  void* m_pInterface = nullptr;
};

}  // namespace

// ---- The message handler

ox::Handled CFenetre::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // The activity module hears the user's mouse activity before any handler takes the message: the map below
  // answers the mouse messages itself.
  if (const HWND hWnd = hGetHwnd(); hWnd && bQRVActif() && bMessageActivite(nMessage)) {
    ox::ActivityRecord enregistrement{};
    enregistrement.hFenetre = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hWnd));
    enregistrement.nMessage = nMessage;
    enregistrement.wParam = static_cast<uint32_t>(wParam);
    enregistrement.lParam = static_cast<uint32_t>(lParam);
    enregistrement.nTick = GetTickCount();
    NotifieQRV(enregistrement, nullptr);
  }

  // Requests from other threads, run here on the window's own: the status-bar gauge, and the close question of a
  // window that depends on another.
  if (nMessage == ox::kMessageCreateGauge && hGetHwnd()) {
    lResultat = CreeJaugeBarreEtat();
    return ox::Handled::Yes;
  }
  if (nMessage == ox::kMessageCloseQuestion && hGetHwnd()) {
    if (wParam == ox::kCloseQuestionAskOnly) {
      lResultat = bAccepteFermeture(true) ? 1 : 0;
      return ox::Handled::Yes;
    }
    // TODO(bridge): the window's own execution context, when it has one, is ended (notification 13), reset,
    // released and forgotten first.
    lResultat = 0;
    SendMessageW(hGetHwnd(), WM_CLOSE, 0, 0);
    return ox::Handled::Yes;
  }

  // The window's last message: a batch that a worker posted to it after its destruction drained its queue, when
  // it was still the main thread's window, would go with the handle.
  if (nMessage == WM_NCDESTROY && hGetHwnd()) CListeEcouteursApplication::RetireMessagesEnAttente(hGetHwnd());

  // The control layer: its filter, its controller, then the map (the window's own entries and the control layer's),
  // so that a message taken there goes no further.
  if (CChamp::TraiteMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return ox::Handled::Yes;
  if (!hGetHwnd()) return ox::Handled::No;

  if (nMessage == nMessageBoutonBarreTaches()) BoutonBarreTachesRecree();
  return ox::Handled::No;
}

const CFenetreWin::Carte& CFenetre::CarteMessages() const {
  static const Carte carte(
      CChamp::CarteMessages(),
      {
          Entree(WM_CREATE, &CFenetre::OnCreate), Entree(WM_DESTROY, &CFenetre::nTraiteDestructionFenetre),
          Entree(WM_WINDOWPOSCHANGING, &CFenetre::OnPositionChange),
          Entree(WM_WINDOWPOSCHANGED, &CFenetre::OnPositionChangee), Entree(WM_NCPAINT, &CFenetre::OnNcPaint),
          Entree(WM_COMMAND, &CFenetre::OnCommande),
          Entree(ox::kMessageDemandeActivation, &CFenetre::nTraiteDemandeActivation),
          // Paint, print client, draw item and the context menu are the control layer's entries, which reach the
          // window's own painting and menus through its virtuals.
      });
  return carte;
}

LRESULT CFenetre::nTraiteDestructionFenetre(WPARAM wParam, LPARAM lParam) {
  OnDestroy(static_cast<UINT>(wParam));
  return CChamp::nTraiteDestruction(wParam, lParam);
}

LRESULT CFenetre::nTraiteDemandeActivation(WPARAM wParam, LPARAM) {
  OnDemandeActivation(wParam);
  return 0;
}

ox::CurrentEventRecord& CFenetre::EvenementCourant() { return EtatMessages().evenementCourant; }

ox::TableClickRecord& CFenetre::ClicTable() { return EtatMessages().clicTable; }

// The window's own events are asked of the runtime like a control's, under the window's identifier.
bool CFenetre::bACodeEvenement(int32_t nEvenement) { return bCodeEvenement(nEvenement); }

LRESULT CFenetre::ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (WNDPROC pfnPrecedente = pfnGetProcedurePrecedente())
    return CallWindowProcW(pfnPrecedente, hWnd, nMessage, wParam, lParam);
  if (Mdi().bParentMdi() && Mdi().pclClientMDI) return DefFrameProcW(hWnd, hGetClientMDI(), nMessage, wParam, lParam);
  if (Mdi().bFilleMdi()) return DefMDIChildProcW(hWnd, nMessage, wParam, lParam);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

// ---- Creation

LRESULT CFenetre::OnCreate(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  EtatFermeture().bEnDestruction = 0;
  EtatFermeture().bEtatSauve = 0;
  Ouverture().bPremiereDispositionEnAttente = 1;
  if (CCadreFenetre* pclCadre = CCadreFenetre::pclDe(*this)) pclCadre->SetCree();

  if (bEstWindowsVista()) {
    BOOL bComposition = FALSE;
    using PfnComposition = HRESULT(WINAPI*)(BOOL*);
    if (HMODULE hDwm = GetModuleHandleW(L"dwmapi.dll")) {
      auto pfn =
          reinterpret_cast<PfnComposition>(reinterpret_cast<void*>(GetProcAddress(hDwm, "DwmIsCompositionEnabled")));
      if (pfn && SUCCEEDED(pfn(&bComposition)) && bComposition)
        SetClassLongPtrW(hWnd, GCLP_HBRBACKGROUND, COLOR_BTNFACE + 1);
    }
  }

  if (!Ouverture().bCaptureEnCours && gpclContexteApplication) {
    CContexteApplication& contexte = *gpclContexteApplication;
    {
      const ox::WindowListLock verrou(contexte);
      CListeChainee<CFenetre*>& fenetres = verrou.Windows();
      CFenetre* pclMoi = this;
      if (fenetres.nNombre() > 0) fenetres.pVaA(fenetres.nNombre() - 1);
      fenetres.pInsere(pclMoi, false);
    }
    if (GetKeyState(VK_RBUTTON) < 0) contexte.SetDroitEnfonceACreation(1);
  }

  if (Ouverture().bModale()) {
    Modal().lstFenetresDesactivees.Vide();
    // The owner may close while the windows below are disabled: it is held meanwhile, and forgotten when it went.
    CFenetre* pclProprietaire = Mdi().pclFenetreParente;
    if (pclProprietaire) pclProprietaire->AjouteReference();
    DesactiveFenetresPourModal(GetParent(hWnd));
    if (pclProprietaire) {
      if (!pclProprietaire->hGetHwnd() && Mdi().pclFenetreParente == pclProprietaire) Mdi().pclFenetreParente = nullptr;
      pclProprietaire->nLibereReference();
    }
    if (!alive.Continue()) return -1;
  }

  // A window whose frame margins are in effect (the frame drawn into the client area on a composed desktop) has its
  // frame extended into its client area by them.
  if (bModeCadreEtendu() && !bEstMarquee()) {
    const RECT& marges = Cadre().rcMargesCadre;
    ox::bDwmEtendCadre(hWnd, nDpiDepuis96(marges.left), nDpiDepuis96(marges.right), nDpiDepuis96(marges.top),
                       nDpiDepuis96(marges.bottom));
  }

  bool bTraite = false;
  CChamp::TraiteCreationFenetre(bTraite, wParam, lParam);
  if (!alive.Continue()) return -1;

  // Without a cursor of its own the window shows the arrow.
  if (!GetClassLongPtrW(hWnd, GCLP_HCURSOR))
    SetClassLongPtrW(hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorW(nullptr, IDC_ARROW)));

  EntreNiveauModal();
  MetAJourIcones();
  MetAJourBarreEtat();
  if (!alive.Continue()) return -1;
  MetAJourPoignee();
  if (!alive.Continue()) return -1;
  // The menus draw in the system's menu font: their option styles take it unless the description gives another.
  if (Mdi().bParentMdi()) {
    CreeClientMDI();
    // The client lists the children at the end of the window-list option's sub-menu.
    if (Mdi().pclClientMDI && Mdi().pclClientMDI->hGetMenuFenetres())
      SendMessageW(hGetClientMDI(), WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(Mdi().pclClientMDI->hGetMenuFenetres()));
    // The client keeps the frame's own title, to which it joins the title of a maximised child.
    if (Mdi().pclClientMDI) {
      const CChaine titre = sGetTitre();
      SendMessageW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(titre.pszOuVide()));
    }
    if (!alive.Continue()) return -1;
  }
  // The owner chain counts the modal windows opened above it until this one goes.
  if (Ouverture().bModale() && Mdi().pclFenetreParente) Mdi().pclFenetreParente->IncrementeFenetresPrincipales();

  EtatMessages().nCouleurTexteCreation = GetSysColor(COLOR_WINDOWTEXT);
  EtatMessages().nCouleurFondCreation = GetSysColor(COLOR_BTNFACE);

  const LRESULT lResultat = ProcDefaut(hWnd, WM_CREATE, wParam, lParam);
  if (!alive.Continue()) return lResultat;

  // A menu bar drawn inside the custom shape is a control of its own.
  if (bMenuDessine()) MetAJourBarreMenu();
  if (!alive.Continue()) return lResultat;
  // A window that holds a XAML control opens without an animation, which such a control would not follow.
  if (bContientChampXAML()) Effets().nEffetOuverture = 0;
  // The frame image that the description names is loaded now that the native window exists: its shape is cut
  // at the client size.
  if (!Cadre().pclSourceImageCadre && !Cadre().sImageCadre.bVide()) ChargeImageCadre(1);
  if (!alive.Continue()) return lResultat;
  // On a display of 256 colours or fewer the window makes its palette.
  CreePalette();
  // The drop shadow starts when the window needs one.
  if (Effets().bOmbre) MetAJourOmbre(0);
  // The exclusion from screen captures is applied by the opening, as soon as the native window exists.

  // A non-resizable modal window over an MDI parent can be neither maximised nor sized.
  if (Ouverture().bModale() && !Cadre().bRedimensionnable) {
    HWND hProprietaire = GetWindow(hWnd, GW_OWNER);
    CChamp* pclProprietaire = CChamp::pclGetChampParHwnd(hProprietaire);
    if (pclProprietaire && pclProprietaire->nGetTypeChamp() == nGetType() &&
        static_cast<CFenetre*>(pclProprietaire)->Mdi().bParentMdi()) {
      if (HMENU hSysteme = GetSystemMenu(hWnd, FALSE)) {
        EnableMenuItem(hSysteme, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
        EnableMenuItem(hSysteme, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
      }
    }
  }
  return lResultat;
}

// ---- Position changes

LRESULT CFenetre::OnPositionChange(WPARAM wParam, LPARAM lParam) {
  auto* pPosition = reinterpret_cast<WINDOWPOS*>(lParam);
  if (!pPosition) return CChamp::nTraitePositionEnCours(wParam, lParam);
  if (Geometrie().nDrapeauxPlacement & ox::kPlacedByContainer) return 0;
  // The drop shadow may keep the window's change from reordering it.
  if (auto* pclOmbre = static_cast<COmbreFenetre*>(Effets().pclOmbre);
      pclOmbre && !pclOmbre->bFiltrePositionFenetre(*pPosition))
    return 0;
  const HWND hWnd = hGetHwnd();

  // While the user moves the window, a move that would also shrink it below its minimum height keeps its size when
  // its top is above the work area's.
  CCadreFenetre* pclCadre = CCadreFenetre::pclDe(*this);
  if (pclCadre && pclCadre->bDeplacementEnCours() && !(pPosition->flags & SWP_NOMOVE) && !Mdi().bFilleMdi()) {
    RECT rcActuel{};
    GetWindowRect(hWnd, &rcActuel);
    const int32_t nHauteurMin = MulDiv(Geometrie().nHauteurMin96, Taille().nDpiY, ox::kDesignDpi);
    if (pPosition->y != rcActuel.top && pPosition->cy < nHauteurMin) {
      MONITORINFO info{};
      info.cbSize = sizeof(info);
      if (GetMonitorInfoW(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info) && rcActuel.top < info.rcWork.top)
        pPosition->flags |= SWP_NOSIZE;
    }
  }
  // TODO(dialogs): the voice-command objects follow the window.
  // TODO(bridge): the application's veto of its windows' position changes.
  // A floating tool window stays where its code keeps it, unless the user moves it.
  if (m_effets.nOptionsFenetreOutil && !IsRectEmpty(&m_effets.rcFenetreOutil) &&
      !(pclCadre && pclCadre->bDeplacementEnCours())) {
    const RECT& rc = m_effets.rcFenetreOutil;
    pPosition->x = rc.left;
    pPosition->y = rc.top;
    pPosition->cx = rc.right - rc.left;
    pPosition->cy = rc.bottom - rc.top;
  }
  // A popup window stays glued to its anchor, unless its X or Y is being set.
  if (m_ouverture.bFenetrePopup && m_ouverture.pclChampAncre && m_ouverture.pclChampAncre->hGetHwnd() &&
      m_effets.nOptionsFenetreOutil == 0 && !m_ouverture.bPlacementPopupSuspendu) {
    RECT rcActuel{};
    GetWindowRect(hWnd, &rcActuel);
    const bool bGardeTaille = (pPosition->flags & SWP_NOSIZE) != 0;
    RECT rc{0, 0, bGardeTaille ? rcActuel.right - rcActuel.left : pPosition->cx,
            bGardeTaille ? rcActuel.bottom - rcActuel.top : pPosition->cy};
    bool bGardeDirection = true;
    if (!bGardeTaille && m_ouverture.bChampsInitialises && !m_ouverture.bFenetreInitialisee) {
      // A size set by the controls' initialisation, before the window's own code ran: placed afresh, moved too.
      pPosition->flags &= ~UINT(SWP_NOMOVE);
      bGardeDirection = false;
    }
    PlacePopup(rc, bGardeDirection);
    pPosition->x = rc.left;
    pPosition->y = rc.top;
    pPosition->cx = rc.right - rc.left;
    pPosition->cy = rc.bottom - rc.top;
  }

  // A caption-less shaped window that runs a system command and is resized takes the maximised placement.
  if (EtatMessages().bCommandeSystemeEnCours && bFormeSansTitre() && !(pPosition->flags & SWP_NOSIZE))
    return PlaceMaximiseeSansTitre(wParam, pPosition);

  // An MDI child that is still being created stays hidden to the runtime.
  if (Mdi().bFilleMdi() && bEnCreation()) pPosition->flags &= ~SWP_SHOWWINDOW;

  // The caption put on for a system command goes once the command is over.
  if (!(pPosition->flags & SWP_NOSIZE) && EtatMessages().bTitreAjoute && !EtatMessages().bCommandeSystemeEnCours &&
      !EtatMessages().bCommandeRestauration && (nStyle(hWnd) & WS_CAPTION)) {
    SetStyleNatif(hWnd, nStyle(hWnd) & ~WS_CAPTION);
    EtatMessages().bTitreAjoute = 0;
    InvalidateRect(hWnd, nullptr, TRUE);
  }

  if ((pPosition->flags & (SWP_NOZORDER | SWP_NOREDRAW)) != (SWP_NOZORDER | SWP_NOREDRAW)) RafraichitBoutons(nullptr);
  return CChamp::nTraitePositionEnCours(wParam, lParam);
}

LRESULT CFenetre::OnPositionChangee(WPARAM wParam, LPARAM lParam) {
  // TODO(usermodif): nothing happens either while the end-user modification of the window is active.
  if (EtatFermeture().bEnDestruction || (Geometrie().nDrapeauxPlacement & ox::kPlacedByContainer)) return 0;
  MetAJourOmbre(0);
  const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
  const HWND hWnd = hGetHwnd();
  if (EtatMessages().bCommandeSystemeEnCours && bFormeSansTitre()) SetStyleNatif(hWnd, nStyle(hWnd) | WS_MAXIMIZE);
  // A borderless window under a modal one wears no caption once its own commands are over.
  if (FocusFenetre().nNbFenetresPrincipalesDescendantes > 0 && IsWindowEnabled(hWnd) &&
      !EtatMessages().bCommandeSystemeEnCours && !EtatMessages().bCommandeRestauration &&
      Cadre().nCadre == static_cast<int32_t>(ox::WindowFrameKind::kBorderless) && !bModeCadreEtendu()) {
    if (nStyle(hWnd) & WS_CAPTION) SetStyleNatif(hWnd, nStyle(hWnd) & ~WS_CAPTION);
    EtatMessages().bTitreAjoute = 0;
  }

  const ox::KeepAlive alive(*this);
  const LRESULT lResultat = CChamp::nTraitePositionChangee(wParam, lParam);
  if (!alive.Continue() || !pPosition) return lResultat;

  // The frames of its floating bars stay just above it.
  if (!(pPosition->flags & SWP_NOZORDER)) {
    NotifieBarresFlottantes(ox::kFrameAboveParent);
    if (!alive.Continue()) return lResultat;
  }
  if (m_pclInfoBulle && m_pclInfoBulle->hGetFenetre())
    SetWindowPos(m_pclInfoBulle->hGetFenetre(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // The formatting bar floats above the window that it serves.
  if (!(pPosition->flags & SWP_NOZORDER)) ox::RemonteBarreRTF(Menus().pclBarreRTF);
  // A window shown while its drawing is suspended leaves the others to their own pace too.
  if ((pPosition->flags & SWP_SHOWWINDOW) && !bEstSuspendu() && gpclContexteApplication)
    gpclContexteApplication->MetAJourFenetres();

  // Every control hears the window's position change with the same parameters.
  ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!alive.Continue()) break;
    pclChamp->OnPositionFenetreChangee(wParam, lParam);
  }
  return lResultat;
}

LRESULT CFenetre::PlaceMaximiseeSansTitre(WPARAM wParam, WINDOWPOS* pPosition) {
  RECT rc{};
  GetRectMoniteurRestaure(rc);
  InflateRect(&rc, 2, 2);
  const auto Impose = [&] {
    pPosition->x = rc.left;
    pPosition->y = rc.top;
    pPosition->cx = rc.right - rc.left;
    pPosition->cy = rc.bottom - rc.top;
  };
  Impose();
  const HWND hWnd = hGetHwnd();
  SetStyleNatif(hWnd, nStyle(hWnd) & ~(WS_MAXIMIZE | WS_MAXIMIZEBOX));
  const LRESULT lResultat = CChamp::nTraitePositionEnCours(wParam, reinterpret_cast<LPARAM>(pPosition));
  Impose();
  return lResultat;
}

void CFenetre::GetRectMoniteurRestaure(RECT& rc) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(hGetHwnd(), &placement);
  const RECT& normal = placement.rcNormalPosition;
  const POINT centre{(normal.left + normal.right) / 2, (normal.top + normal.bottom) / 2};
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST), &info))
    rc = info.rcWork;
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
}

// ---- The temporary caption of a system command

void CFenetre::SetCommandeSystemeEnCours(bool bEnCours) {
  ox::WindowMessages& etat = EtatMessages();
  if ((etat.bCommandeSystemeEnCours != 0) == bEnCours) return;
  const HWND hWnd = hGetHwnd();
  const bool bVisible = hWnd && IsWindowVisible(hWnd);
  if (bVisible) RafraichitBoutons(nullptr);
  etat.bCommandeSystemeEnCours = bEnCours;
  if (!hWnd) return;
  if (!bEnCours) {
    if (bVisible && bModeCadreEtendu()) InvalidateRect(hWnd, nullptr, TRUE);
    return;
  }
  const bool bGrippeSansTitre = !Cadre().bBarreTitre && bPoigneeVisible();
  if (bGrippeSansTitre || (bVisible && !(nStyle(hWnd) & WS_CAPTION))) {
    SetStyleNatif(hWnd, nStyle(hWnd) | WS_CAPTION | WS_MAXIMIZEBOX);
    etat.bTitreAjoute = 1;
  }
}

void CFenetre::DebutCommandeSysteme(bool bRestauration, bool bIconique) {
  ox::WindowMessages& etat = EtatMessages();
  etat.bCommandeRestauration = bRestauration;
  etat.bCommandeIconique = bIconique;
  const HWND hWnd = hGetHwnd();
  if (bRestauration || !hWnd || Cadre().bBarreTitre || !bPoigneeVisible()) return;
  if (!(nStyle(hWnd) & (WS_CAPTION | WS_MAXIMIZEBOX))) return;
  SetStyleNatif(hWnd, nStyle(hWnd) & ~(WS_CAPTION | WS_MAXIMIZEBOX));
  if (IsZoomed(hWnd)) {
    SetStyleNatif(hWnd, nStyle(hWnd) | WS_MAXIMIZE);
    etat.bTitreAjoute = 0;
  }
}

bool CFenetre::bPeutAgrandir() {
  const ox::WindowFrame& cadre = Cadre();
  if (cadre.bBoutonIconiser && cadre.bBarreTitre && cadre.nCadre == static_cast<int32_t>(ox::WindowFrameKind::kNormal))
    return true;
  const bool bGrippeSansTitre = !cadre.bBarreTitre && bPoigneeVisible();
  if (cadre.bBoutonAgrandir || bGrippeSansTitre) return hGetHwnd() && (nStyle(hGetHwnd()) & WS_MAXIMIZEBOX);
  return false;
}

// ---- Icons, caption font, modified marker and the shown title

void CFenetre::MetAJourIcones() {
  ox::WindowTitle& titre = TitreIcones();
  titre.SetGrandeIcone(nullptr, false);
  titre.SetPetiteIcone(nullptr, false);

  const bool bVista = bEstWindowsVista();
  int32_t bPropre = 0;
  HICON hIcone = hChargeIcone(bPropre, kIconSizeLarge);
  titre.SetGrandeIcone(hIcone, bPropre != 0);
  if (bVista) {
    hIcone = hChargeIcone(bPropre, kIconSizeSmall);
    titre.SetPetiteIcone(hIcone, bPropre != 0);
  }
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const ox::WindowFrame& cadre = Cadre();
  // A dialog-like frame (title bar and system menu, no sizing border, no minimise or maximise box) shows no
  // application icon: without one of its own it shows none.
  const bool bDialogue = cadre.bBarreTitre && cadre.bMenuSysteme && !cadre.bRedimensionnable &&
                         !cadre.bBoutonIconiser && !cadre.bBoutonAgrandir;
  if (!titre.hGrandeIcone) {
    if (bDialogue) {
      ProcDefaut(hWnd, WM_SETICON, ICON_BIG, 0);
      return;
    }
    HICON hDefaut = hGetIconeDefaut(bVista ? kIconSizeLarge : kIconSizeOlderSystems, bPropre);
    titre.SetGrandeIcone(hDefaut, bPropre != 0);
    if (bVista && !titre.hPetiteIcone) {
      hDefaut = hGetIconeDefaut(kIconSizeSmall, bPropre);
      titre.SetPetiteIcone(hDefaut, bPropre != 0);
    }
  }
  ProcDefaut(hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(titre.hGrandeIcone));
  if (titre.hPetiteIcone) ProcDefaut(hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(titre.hPetiteIcone));
}

void CFenetre::AppliquePoliceTitre(uint8_t nJeuCaracteres) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // Without the padded border width that only newer systems know: a size that every version accepts.
  NONCLIENTMETRICSW metriques{};
  metriques.cbSize = ox::kTailleMetriquesNonClient;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metriques.cbSize, &metriques, 0)) return;
  LOGFONTW police = metriques.lfCaptionFont;
  police.lfCharSet = nJeuCaracteres;
  // The window keeps the font for as long as its native window uses it.
  CPolice& policeTitre = EtatMessages().policeTitre;
  policeTitre.SetLogFontEcran(police);
  policeTitre.SetDPI(nGetDpi(0));
  SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(policeTitre.hGetFont()), FALSE);
}

void CFenetre::SetModifie(bool bModifie) {
  EtatAffichage().bModifie = bModifie;
  TitreIcones().bModifie = bModifie;
  // An MDI child's title follows the marker.
  if (Mdi().bFilleMdi()) {
    const CChaine sTitre = TitreIcones().sTitre;
    SetTitre(sTitre.pszOuVide());
  }
}

void CFenetre::GetTitreAffiche(CChaine& sTitre, int32_t nMode) {
  sTitre.Vide();
  const ox::WindowTitle& titre = TitreIcones();
  const bool bBalise = titre.sTitre.nChercheCaractere(kTagCharacter) >= 0;
  const bool bForce =
      (gpclContexteApplication && gpclContexteApplication->bEstTitresBalisesForces()) || titre.bTitreBaliseForce;
  if (!bBalise && !bForce) {
    GetTitreComplet(sTitre);
    return;
  }
  // A window may keep the plain text of its tagged title out of its caption.
  if (titre.bSansTexteTitre) return;
  if (!bThemeActif() || nMode == 1) {
    if (!titre.sTitreSecondaire.bVide()) {
      sTitre.AffecteChaine(titre.sTitreSecondaire);
      return;
    }
    // The plain text of a tagged title: every tag left out.
    const wchar_t* psz = titre.sTitre.pszOuVide();
    for (; *psz; ++psz) {
      if (*psz != kTagCharacter) {
        sTitre.AjouteCaractere(*psz);
        continue;
      }
      // A tag runs from its escape to the end of its parenthesised argument, or to its letter.
      while (psz[1] && psz[1] != L'(' && psz[1] != kTagCharacter && !iswspace(psz[1])) ++psz;
      if (psz[1] == L'(') {
        while (psz[1] && psz[1] != L')') ++psz;
        if (psz[1]) ++psz;
      }
    }
  }
}

// ---- Commands and non-client paint

LRESULT CFenetre::OnCommande(WPARAM wParam, LPARAM lParam) {
  if (ox::ThumbnailButtons* pclBoutons = EtatMessages().pclBoutonsMiniature;
      pclBoutons && HIWORD(wParam) == ox::kThumbnailButtonClicked) {
    const ox::KeepAlive alive(*this);
    pclBoutons->Clique(LOWORD(wParam));
    // The button's code may have closed the window.
    if (!alive.Continue() || !hGetHwnd()) return 0;
  }
  return CChamp::nTraiteCommande(wParam, lParam);
}

LRESULT CFenetre::OnNcPaint(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  if (!bModeCadreEtendu()) {
    // The window paints its whole frame itself: the system's part, then what the library draws over it.
    RepeintTitre(reinterpret_cast<HRGN>(wParam));
    return 0;
  }
  const LRESULT lResultat = ProcDefaut(hWnd, WM_NCPAINT, wParam, lParam);
  if (GetMenu(hWnd) && bMenuDessine() && !Menus().pclBarreMenu) {
    // The bar that the library draws goes over the system's frame, in the region that was to be painted.
    const HRGN hRegion = reinterpret_cast<HRGN>(wParam);
    const bool bTout = !hRegion || hRegion == reinterpret_cast<HRGN>(1) || IsZoomed(hWnd);
    if (const ox::WindowDc hdc{hWnd, bTout ? GetWindowDC(hWnd) : GetDCEx(hWnd, hRegion, DCX_WINDOW | DCX_INTERSECTRGN)})
      PeintAjoutsNonClient(hdc.get());
  }
  return lResultat;
}

// ---- The activity module

// The window's object in the activity module is in use while the window's option asks for it.
bool CFenetre::bQRVActif() {
  // While the application has put its windows away, the module is not in use.
  const bool bEnVeille = gpclContexteApplication && gpclContexteApplication->bEstEnVeille();
  return Liens().bActiveQRV && Liens().pclFenetreQRV && !bEnVeille;
}

void CFenetre::NotifieQRV(const ox::ActivityRecord& enregistrement, CChamp* pclChamp) {
  IFenetreActivite* pclQRV = Liens().pclFenetreQRV;
  if (!pclQRV) return;
  const InterfaceActivite automation(pclChamp);
  pclQRV->Notifie(automation.Get(), &enregistrement);
}

CChamp* CFenetre::pclChercheChampIdentifiant(uint32_t nIdBas, uint32_t nIdHaut) {
  const uint64_t nIdentifiant = (uint64_t{nIdHaut} << 32) | nIdBas;
  if (nGetIdentifiant() == nIdentifiant) return this;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp->nGetIdentifiant() == nIdentifiant) return pclChamp;
    // A table answers for its columns: it is the control that shows them, so a column's registration marks and
    // redraws the table, and the first table that holds the column ends the search.
    CChampTable* pclTable = pclChamp->pclGetChampTable();
    if (pclTable && pclTable->pclGetColonneParIdentifiant(nIdentifiant)) return pclChamp;
  }
  return nullptr;
}

void CFenetre::EnregistreChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur) {
  if (!Liens().bActiveQRV) return;
  auto& pclTable = Liens().pclObjetAuxiliaire;
  if (!pclTable) pclTable = std::make_unique<ox::ActivityRegistrations>();
  const ox::ActivityRegistration entree{nIdBas, nIdHaut, nOptions, nValeur};
  if (std::find(pclTable->begin(), pclTable->end(), entree) == pclTable->end()) pclTable->push_back(entree);

  CChamp* pclChamp = pclChercheChampIdentifiant(nIdBas, nIdHaut);
  if (!pclChamp) return;
  pclChamp->EtatAffichage().bEnregistreActivite = true;
  pclChamp->Invalide(nullptr, 0);
  if (HIWORD(nOptions) == 1 && pclChamp->bEstAutorise(LOWORD(nOptions))) {
    pclChamp->Autorise(LOWORD(nOptions), false);
    // TODO(functions): the language's member call for the control with that member number, queued or made at once,
    // once the functions describe how the VM is asked to run a control's member.
  }
}

void CFenetre::RetireChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur) {
  auto& pclTable = Liens().pclObjetAuxiliaire;
  if (!Liens().bActiveQRV || !pclTable) return;
  const ox::ActivityRegistration entree{nIdBas, nIdHaut, nOptions, nValeur};
  auto it = std::find(pclTable->begin(), pclTable->end(), entree);
  if (it == pclTable->end()) return;
  pclTable->erase(it);
  const bool bReste = std::any_of(pclTable->begin(), pclTable->end(), [&](const ox::ActivityRegistration& e) {
    return e.nIdentifiantBas == nIdBas && e.nIdentifiantHaut == nIdHaut;
  });
  if (bReste) return;
  if (CChamp* pclChamp = pclChercheChampIdentifiant(nIdBas, nIdHaut)) {
    pclChamp->EtatAffichage().bEnregistreActivite = false;
    pclChamp->Invalide(nullptr, 0);
  }
}

bool CFenetre::bChampQRVEnregistre(uint32_t nIdBas, uint32_t nIdHaut) {
  const auto& pclTable = Liens().pclObjetAuxiliaire;
  if (!Liens().pclFenetreQRV || !pclTable) return false;
  return std::any_of(pclTable->begin(), pclTable->end(), [&](const ox::ActivityRegistration& e) {
    return e.nIdentifiantBas == nIdBas && e.nIdentifiantHaut == nIdHaut;
  });
}

bool CFenetre::bLitValeurQRV(uint32_t nIdBas, uint32_t nIdHaut, int32_t a, int32_t b, int32_t& nValeur) {
  const auto& pclTable = Liens().pclObjetAuxiliaire;
  if (!Liens().pclFenetreQRV || !pclTable) return false;
  const bool bPresent = std::any_of(pclTable->begin(), pclTable->end(), [&](const ox::ActivityRegistration& e) {
    return e.nIdentifiantBas == nIdBas && e.nIdentifiantHaut == nIdHaut;
  });
  if (!bPresent) return false;
  nValeur = Liens().pclFenetreQRV->nValeur(a, b);
  return true;
}

void CFenetre::DeclareTailleChampQRV(CChamp* pclChamp, int32_t nArgument) {
  IFenetreActivite* pclQRV = Liens().pclFenetreQRV;
  if (!pclQRV || !pclChamp) return;
  const RECT rc{0, 0, pclChamp->Geometrie().nLargeurClient, pclChamp->Geometrie().nHauteurClient};
  const InterfaceActivite automation(pclChamp);
  pclQRV->TailleClient(automation.Get(), nArgument, &rc);
}

void CFenetre::DeclareTailleDessinChampQRV(CChamp* pclChamp, int32_t nArgument) {
  IFenetreActivite* pclQRV = Liens().pclFenetreQRV;
  if (!pclQRV || !pclChamp) return;
  const RECT rc{0, 0, pclChamp->Geometrie().nLargeur, pclChamp->Geometrie().nHauteur};
  const InterfaceActivite automation(pclChamp);
  pclQRV->TailleDessin(automation.Get(), nArgument, &rc);
}

bool CFenetre::bAjusteRectQRV(CChamp* pclChamp, const RECT& entree, RECT& sortie) {
  IFenetreActivite* pclQRV = Liens().pclFenetreQRV;
  if (!pclQRV) return false;
  RECT rc = entree;
  const InterfaceActivite automation(pclChamp);
  pclQRV->AjusteRect(automation.Get(), &rc);
  if (IsRectEmpty(&rc)) return false;
  sortie = rc;
  return true;
}
