// The floating frame of a dockable bar and the popup of the formatting toolbar.
#include "controls/base/tool_windows.h"

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"

namespace {
// Styles of the floating frame: a topmost tool window with a caption, a system menu and a sizing border, by which
// the user reflows the bar's controls into rows.
constexpr DWORD kStyleCadre = WS_POPUP | WS_CLIPCHILDREN | WS_BORDER | WS_DLGFRAME | WS_SYSMENU | WS_THICKFRAME;
constexpr DWORD kStyleEtenduCadre = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME;
// Mirrors the window's layout and gives its caption right-to-left reading order.
constexpr DWORD kStyleEtenduMiroir = WS_EX_LAYOUTRTL | WS_EX_RTLREADING;
// Caption states that the window shows for an active and an inactive tool window.
constexpr int32_t kTitreActif = 4;
constexpr int32_t kTitreInactif = 8;
// SetWindowPos flags of the frame's command message.
constexpr UINT kSansChangement = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Shows the frame where it stands: no move, no resize, no new place in the window order and no
// activation.
constexpr UINT kMontre = kSansChangement | SWP_SHOWWINDOW;
constexpr UINT kCache = kSansChangement | SWP_HIDEWINDOW;
// Unlike kSansChangement it leaves out SWP_NOZORDER, since the order is what this call is meant to
// change.
constexpr UINT kAuDessusParent = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// The popup's private message that puts it above its owner, and the timer that does it again.
constexpr UINT kMessageRemonteBarreTexte = WM_APP + 0x52;
constexpr UINT_PTR kMinuterieRemonte = 1;
// Milliseconds between the first raise and the second.
constexpr UINT kDelaiRemonte = 100;
constexpr UINT kAuDessus = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// The low word alone holds the activation state; the high word tells whether the window is
// minimised, so comparing the whole value would fail for a minimised one.
bool bActivation(WPARAM wParam) { return LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE; }
}  // namespace

// The floating frame.

CCadreBarreFlottante::CCadreBarreFlottante(ox::FloatingBarOwner* pclBarre) : m_pclBarre(pclBarre) {
  // The control layer's questions (parent window, code page, DPI) go to the bar's window.
  if (m_pclBarre) Hierarchie().pclFenetreMere = m_pclBarre->ChampBarre().pclGetChampFenetreMere();
}

CCadreBarreFlottante::~CCadreBarreFlottante() = default;

// Bits are added and those already set are kept. AjusteRectangle calls this as well while there is
// no window, so sizes worked out beforehand match the frame that will be made.
void CCadreBarreFlottante::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle |= kStyleCadre;
  nStyleEtendu |= kStyleEtenduCadre;
  // A bar that reads from right to left floats in a mirrored frame.
  if (m_pclBarre && m_pclBarre->ChampBarre().bEstDroiteAGauche()) nStyleEtendu |= kStyleEtenduMiroir;
}

bool CCadreBarreFlottante::bCree(HWND hProprietaire, const wchar_t* pszTitre) {
  // A second call while the frame exists changes nothing, neither its title nor its place.
  if (bAFenetreSysteme()) return true;
  // The bar may have been made before it had a window: its window is the one it has now.
  if (m_pclBarre) Hierarchie().pclFenetreMere = m_pclBarre->ChampBarre().pclGetChampFenetreMere();
  const HINSTANCE hInstance = ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr);
  // The frame opens at m_rect, which DeplaceEcran, SetTailleClientCadre and DetruitCadre keep up
  // to date. Success is judged afterwards by whether a window exists.
  bCreeEx(pszTitre ? pszTitre : L"", 0, hProprietaire, nullptr, hInstance, m_rect);
  return bAFenetreSysteme();
}

void CCadreBarreFlottante::DetruitCadre() {
  if (!bAFenetreSysteme()) return;
  // Read before the window goes, since the user may have moved or sized it: the next bCree reopens
  // the frame at the same place.
  GetWindowRect(hGetHwnd(), &m_rect);
  DetruitFenetre();
}

void CCadreBarreFlottante::DeplaceEcran(POINT ecran) {
  // The size is kept: a rectangle from (100,100) to (300,150) moved to (40,60) ends at (240,110).
  // It is done without a window too, so that a frame made later opens there.
  OffsetRect(&m_rect, ecran.x - m_rect.left, ecran.y - m_rect.top);
  if (bAFenetreSysteme())
    SetWindowPos(hGetHwnd(), nullptr, ecran.x, ecran.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE CCadreBarreFlottante::TailleExterieure(int32_t nLargeurClient, int32_t nHauteurClient) {
  RECT rect{0, 0, nLargeurClient, nHauteurClient};
  // The adjusted rectangle starts at negative coordinates, so the size is the difference of its
  // edges: a client area of 200 by 40 that becomes (-8,-31) to (208,48) gives 216 by 79.
  AjusteRectangle(rect);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// Takes the size of the client area, in which the bar lies, and lets the frame grow to the right
// and downwards from its top left corner.
void CCadreBarreFlottante::SetTailleClientCadre(int32_t nLargeur, int32_t nHauteur) {
  const SIZE taille = TailleExterieure(nLargeur, nHauteur);
  m_rect.right = m_rect.left + taille.cx;
  m_rect.bottom = m_rect.top + taille.cy;
  if (bAFenetreSysteme())
    SetWindowPos(hGetHwnd(), nullptr, 0, 0, taille.cx, taille.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

POINT CCadreBarreFlottante::GetPositionEcran() const {
  // m_rect does not follow the user's drags, so it answers just while there is no window;
  // otherwise the system is asked.
  if (!bAFenetreSysteme()) return POINT{m_rect.left, m_rect.top};
  RECT rect{};
  GetWindowRect(hGetHwnd(), &rect);
  return POINT{rect.left, rect.top};
}

void CCadreBarreFlottante::SetTitre(const wchar_t* pszTitre) {
  // The title is not kept: without a window the call has no effect, and bCree has to be given the
  // title.
  if (bAFenetreSysteme()) SetWindowTextW(hGetHwnd(), pszTitre ? pszTitre : L"");
}

void CCadreBarreFlottante::Montre(int32_t nMode) {
  if (bAFenetreSysteme()) ShowWindow(hGetHwnd(), nMode);
}

void CCadreBarreFlottante::CadreModifie(int32_t, int32_t) {
  // While the bar lays itself out it may be the one resizing the frame; passing that size back
  // would start the layout again from within.
  if (!m_pclBarre || m_pclBarre->bDispositionEnCours() || !bAFenetreSysteme()) return;
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  // A client rectangle starts at (0,0), so its right and bottom are the width and height.
  m_pclBarre->PrendTaille(client.right, client.bottom);
}

void CCadreBarreFlottante::AjusteRectangle(RECT& rect) {
  DWORD nStyle = 0;
  DWORD nStyleEtendu = 0;
  // A live window is asked for its real styles, which may differ from those it was made with;
  // before creation the planned ones are used.
  if (bAFenetreSysteme()) {
    nStyle = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
    nStyleEtendu = DWORD(GetWindowLongW(hGetHwnd(), GWL_EXSTYLE));
  } else {
    AjusteStyles(nStyle, nStyleEtendu);
  }
  AdjustWindowRectEx(&rect, nStyle, FALSE, nStyleEtendu);
}

const CFenetreWin::Carte& CCadreBarreFlottante::CarteMessages() const {
  // Built on the first call and shared by the frames, so an entry must not depend on one frame's
  // state. The base class's map goes in with the frame's own entries.
  static const Carte carte(CChamp::CarteMessages(),
                           {
                               Entree(WM_ACTIVATE, &CCadreBarreFlottante::nTraiteActivation),
                               Entree(WM_CLOSE, &CCadreBarreFlottante::nTraiteFermeture),
                               Entree(WM_NCACTIVATE, &CCadreBarreFlottante::nTraiteActivationNonClient),
                               Entree(WM_SYSCOMMAND, &CCadreBarreFlottante::nTraiteCommandeSysteme),
                               Entree(WM_SIZING, &CCadreBarreFlottante::nTraiteRedimensionnement),
                               Entree(ox::kMessageFloatingFrameCommand, &CCadreBarreFlottante::nTraiteCommande),
                           });
  return carte;
}

LRESULT CCadreBarreFlottante::nTraiteActivation(WPARAM wParam, LPARAM lParam) {
  // The default handling comes first, so the window's services hear of the activation once the
  // system's part is done; its result is what the handler returns.
  const LRESULT nResultat = ProcDefaut(hGetHwnd(), WM_ACTIVATE, wParam, lParam);
  const bool bActive = bActivation(wParam);
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) {
    pclServices->SignaleActivationZoom(bActive);
    pclServices->MetAJourEtatTitre(bActive ? kTitreActif : kTitreInactif);
  }
  return nResultat;
}

LRESULT CCadreBarreFlottante::nTraiteFermeture(WPARAM, LPARAM) {
  // The system does not destroy the frame: the bar decides what closing means.
  if (m_pclBarre) m_pclBarre->Notifie(ox::kNotificationFloatingFrameClosed);
  return 0;
}

LRESULT CCadreBarreFlottante::nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_NCACTIVATE, wParam, lParam);
}

LRESULT CCadreBarreFlottante::nTraiteCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  // The system uses the low four bits of the command itself: a drag by the caption may arrive as
  // 0xF012, and the mask makes it 0xF010, which is SC_MOVE. Other commands, or a frame without a
  // bar, keep the default handling.
  if ((wParam & 0xFFF0) != SC_MOVE || !m_pclBarre) return ProcDefaut(hGetHwnd(), WM_SYSCOMMAND, wParam, lParam);
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->FermeListeDeroulante();
  const DWORD nPosition = GetMessagePos();
  // The macros read signed values, needed on a monitor left of or above the main one, where screen
  // coordinates are negative.
  POINT point{GET_X_LPARAM(nPosition), GET_Y_LPARAM(nPosition)};
  CChamp& barre = m_pclBarre->ChampBarre();
  // The bar receives the point in its own client coordinates, or in screen coordinates while it
  // has no window.
  if (barre.bAFenetreSysteme()) ScreenToClient(barre.hGetHwnd(), &point);
  m_pclBarre->DemarreDeplacement(point);
  // The default procedure is not called, so the system's own move loop does not start and the bar
  // alone leads the drag.
  return 0;
}

// Corrects the proposed rectangle in place while the user drags a border, so that the frame takes
// just the sizes that the bar admits.
LRESULT CCadreBarreFlottante::nTraiteRedimensionnement(WPARAM wParam, LPARAM lParam) {
  auto* pRect = reinterpret_cast<RECT*>(lParam);
  if (!pRect || !m_pclBarre) return 0;
  // The frame's thickness stays; the client size follows the bar's own size rules.
  RECT epaisseur{0, 0, 0, 0};
  // Adjusting an empty rectangle leaves the thickness of the borders and caption: (-8,-31) to
  // (8,8) gives 16 and 39.
  AjusteRectangle(epaisseur);
  const int32_t nSurplusX = epaisseur.right - epaisseur.left;
  const int32_t nSurplusY = epaisseur.bottom - epaisseur.top;
  // With that thickness, a proposed frame of 316 by 139 offers the bar 300 by 100. If the bar
  // admits 280 by 110, the frame becomes 296 by 149.
  const SIZE proposee{pRect->right - pRect->left - nSurplusX, pRect->bottom - pRect->top - nSurplusY};
  const SIZE admise = m_pclBarre->TailleAdmise(proposee);
  // The side under the mouse is the one that gives way. With the left border dragged and the right
  // edge at 500, a width of 296 puts the left edge at 204; moving the right edge instead would
  // make the frame creep across the screen.
  const bool bGauche = wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT;
  const bool bHaut = wParam == WMSZ_TOP || wParam == WMSZ_TOPLEFT || wParam == WMSZ_TOPRIGHT;
  if (bGauche)
    pRect->left = pRect->right - admise.cx - nSurplusX;
  else
    pRect->right = pRect->left + admise.cx + nSurplusX;
  if (bHaut)
    pRect->top = pRect->bottom - admise.cy - nSurplusY;
  else
    pRect->bottom = pRect->top + admise.cy + nSurplusY;
  return 0;
}

// The bits are independent and may come together. They are handled in a fixed order: visibility,
// enabling, look of the caption, place above the parent.
LRESULT CCadreBarreFlottante::nTraiteCommande(WPARAM wParam, LPARAM) {
  const HWND hCadre = hGetHwnd();
  if (!hCadre) return 0;
  // Showing is tested first: with both bits the frame is shown.
  if (wParam & ox::kFrameShow)
    SetWindowPos(hCadre, nullptr, 0, 0, 0, 0, kMontre);
  else if (wParam & ox::kFrameHide)
    SetWindowPos(hCadre, nullptr, 0, 0, 0, 0, kCache);
  // With both bits set the frame is enabled; with neither, its state is left alone.
  if (wParam & (ox::kFrameEnable | ox::kFrameDisable)) EnableWindow(hCadre, (wParam & ox::kFrameEnable) != 0);
  // Sent straight to the default procedure, the message redraws the caption as active or inactive
  // without moving the real activation.
  if (wParam & (ox::kFrameActive | ox::kFrameInactive))
    ProcDefaut(hCadre, WM_NCACTIVATE, (wParam & ox::kFrameActive) != 0, 0);
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const HWND hParent = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  // A frame that already stands directly above its parent is left there, which spares a needless
  // change of order.
  if ((wParam & ox::kFrameAboveParent) && hParent && GetWindow(hParent, GW_HWNDPREV) != hCadre) {
    // Just above its parent window: after the window that stands above the parent.
    const HWND hDessus = GetWindow(hParent, GW_HWNDPREV);
    // SetWindowPos puts the frame behind the window it names: from X, parent the order becomes X,
    // frame, parent. With nothing above the parent, the frame goes to the top.
    SetWindowPos(hCadre, hDessus ? hDessus : HWND_TOP, 0, 0, 0, 0, kAuDessusParent);
  }
  return 0;
}

// The formatting toolbar's popup.

CFenetreBarreTexte::CFenetreBarreTexte(ox::TextBarRecord* pclBarre) : m_pclBarre(pclBarre) {
  if (m_pclBarre) Hierarchie().pclFenetreMere = m_pclBarre->pclFenetre;
}

// The window is destroyed here, while the object is still of this class, so that messages sent
// during the destruction find this class's message map.
CFenetreBarreTexte::~CFenetreBarreTexte() { DetruitFenetre(); }

// The caller gives the place, as the popup keeps no rectangle of its own; DeplaceEcran and
// SetTailleEcran therefore do nothing without a window.
bool CFenetreBarreTexte::bCree(HWND hProprietaire, const RECT& rect, const wchar_t* pszTitre) {
  if (bAFenetreSysteme()) return true;
  const HINSTANCE hInstance = ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr);
  bCreeEx(pszTitre ? pszTitre : L"", 0, hProprietaire, nullptr, hInstance, rect);
  return bAFenetreSysteme();
}

// Tells the styles that the popup would be given, starting from none, whether or not its window
// exists.
void CFenetreBarreTexte::GetStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle = 0;
  nStyleEtendu = 0;
  AjusteStyles(nStyle, nStyleEtendu);
}

void CFenetreBarreTexte::DeplaceEcran(POINT ecran) {
  if (bAFenetreSysteme())
    SetWindowPos(hGetHwnd(), nullptr, ecran.x, ecran.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFenetreBarreTexte::SetTailleEcran(SIZE taille) {
  if (bAFenetreSysteme())
    SetWindowPos(hGetHwnd(), nullptr, 0, 0, taille.cx, taille.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CFenetreBarreTexte::Montre(bool bVisible) {
  // SW_SHOWNA shows the popup without activating it, so the focus stays in the text being
  // formatted.
  if (bAFenetreSysteme()) ShowWindow(hGetHwnd(), bVisible ? SW_SHOWNA : SW_HIDE);
}

bool CFenetreBarreTexte::bEstMontree() { return bAFenetreSysteme() && IsWindowVisible(hGetHwnd()); }

void CFenetreBarreTexte::DemandeRemontee() {
  // Posted, not sent: the caller goes on at once and the popup is raised when its message is taken
  // from the queue.
  if (bAFenetreSysteme()) PostMessageW(hGetHwnd(), kMessageRemonteBarreTexte, 0, 0);
}

void CFenetreBarreTexte::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyleEtendu |= WS_EX_TOOLWINDOW;
  nStyle |= WS_POPUP;
  CChamp* pclFenetre = m_pclBarre ? m_pclBarre->pclFenetre : nullptr;
  // The direction is read from the owner's window as it is now; an owner without a window leaves
  // the popup unmirrored.
  if (pclFenetre && pclFenetre->bAFenetreSysteme() &&
      (GetWindowLongW(pclFenetre->hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL))
    nStyleEtendu |= kStyleEtenduMiroir;
}

const CFenetreWin::Carte& CFenetreBarreTexte::CarteMessages() const {
  static const Carte carte(CChamp::CarteMessages(),
                           {
                               Entree(WM_ACTIVATE, &CFenetreBarreTexte::nTraiteActivation),
                               Entree(WM_CLOSE, &CFenetreBarreTexte::nTraiteFermeture),
                               Entree(WM_NCACTIVATE, &CFenetreBarreTexte::nTraiteActivationNonClient),
                               Entree(WM_ERASEBKGND, &CFenetreBarreTexte::nTraiteFondBarre),
                               Entree(WM_TIMER, &CFenetreBarreTexte::nTraiteMinuterie),
                               Entree(kMessageRemonteBarreTexte, &CFenetreBarreTexte::nTraiteRemontee),
                           });
  return carte;
}

LRESULT CFenetreBarreTexte::nTraiteActivation(WPARAM wParam, LPARAM lParam) {
  const LRESULT nResultat = ProcDefaut(hGetHwnd(), WM_ACTIVATE, wParam, lParam);
  CChamp* pclFenetre = m_pclBarre ? m_pclBarre->pclFenetre : nullptr;
  // The owner may be closing while its popup loses the activation, so its handle is checked before
  // its services are told.
  if (pclFenetre && pclFenetre->bAFenetreSysteme() && IsWindow(pclFenetre->hGetHwnd()))
    if (ox::WindowDisplayServices* pclServices = pclFenetre->pclGetServicesAffichage())
      pclServices->SignaleActivationZoom(bActivation(wParam));
  return nResultat;
}

LRESULT CFenetreBarreTexte::nTraiteFermeture(WPARAM, LPARAM) {
  // Closing just hides the popup. Its window remains, so bCree still returns true and Montre can
  // bring it back.
  MontreFenetre(SW_HIDE);
  return 0;
}

LRESULT CFenetreBarreTexte::nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_NCACTIVATE, wParam, lParam);
}

LRESULT CFenetreBarreTexte::nTraiteFondBarre(WPARAM wParam, LPARAM) {
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  // A system colour brush belongs to the system and must not be deleted.
  FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
  // Tells the system that the background is done.
  return 1;
}

LRESULT CFenetreBarreTexte::nTraiteRemontee(WPARAM, LPARAM) {
  SetWindowPos(hGetHwnd(), HWND_TOP, 0, 0, 0, 0, kAuDessus);
  // Setting the same timer again restarts it, so several requests close together lead to one
  // second raise, 100 ms after the last.
  SetTimer(hGetHwnd(), kMinuterieRemonte, kDelaiRemonte, nullptr);
  return 0;
}

LRESULT CFenetreBarreTexte::nTraiteMinuterie(WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = hGetHwnd();
  if (wParam != kMinuterieRemonte) return ProcDefaut(hWnd, WM_TIMER, wParam, lParam);
  // A timer repeats until it is killed; this one is to fire once for a request.
  KillTimer(hWnd, kMinuterieRemonte);
  // A popup hidden in the meantime keeps its place in the order.
  if (IsWindowVisible(hWnd)) {
    // Going by way of the bottom makes the next call a real change of order even when the popup
    // was already on top.
    SetWindowPos(hWnd, HWND_BOTTOM, 0, 0, 0, 0, kAuDessus);
    SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, kAuDessus);
  }
  return 0;
}
