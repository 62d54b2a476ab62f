// Moving and sizing a window, re-applying its style bits after an option changes, and the drawing suspension with
// which long operations freeze a window, its controls and its MDI children.
#include <windows.h>

#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_shadow.h"
#include "windows/window/window_size.h"

namespace {

// SetWindowPos flag sets of the move that keeps the window's picture.
constexpr UINT kMoveQuiet =
    SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOOWNERZORDER;  // 0x31D
constexpr UINT kMoveBackSilently = kMoveQuiet | SWP_NOSENDCHANGING;                                  // 0x71D
constexpr UINT kMoveRedrawing = (kMoveQuiet & ~SWP_NOREDRAW) | SWP_NOSENDCHANGING;                   // 0x715
constexpr UINT kMovePlain = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;          // 0x215
static_assert(kMoveQuiet == 0x31D && kMoveBackSilently == 0x71D && kMoveRedrawing == 0x715 && kMovePlain == 0x215);

// The drawing flags of a window painted whole into a memory context while it moves.
constexpr uint32_t kDrawForMove = 0x1E;
// `CFenetre::Invalide`: the window and its child windows.
constexpr uint32_t kInvalidateChildren = 0x200;

bool bSurUnMoniteur(int32_t x, int32_t y) { return MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONULL) != nullptr; }

// Marks the move of the window as its own while it lasts, so that the frame handler does not take it for a user's.
class MoveInProgress {
 public:
  explicit MoveInProgress(CCadreFenetre* pclCadre) : m_pclCadre(pclCadre) {
    if (m_pclCadre) m_pclCadre->SetDeplacementEnCours(true);
  }
  MoveInProgress(const MoveInProgress&) = delete;
  MoveInProgress& operator=(const MoveInProgress&) = delete;
  ~MoveInProgress() {
    if (m_pclCadre) m_pclCadre->SetDeplacementEnCours(false);
  }

 private:
  CCadreFenetre* m_pclCadre;
};

// Redraws a native child window over the part of the window's rectangle that it covers.
BOOL CALLBACK RedessineEnfant(HWND hEnfant, LPARAM lParam) {
  // The rectangle comes in screen coordinates and goes into the child's.
  RECT rect = *reinterpret_cast<const RECT*>(lParam);
  MapWindowPoints(nullptr, hEnfant, reinterpret_cast<POINT*>(&rect), 2);
  RedrawWindow(hEnfant, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  return TRUE;
}

}  // namespace

// ---- Position and size

void CFenetre::SetPosition(int32_t x, int32_t y) {
  if (!hGetHwnd()) {
    Geometrie().nX = x;
    Geometrie().nY = y;
    return;
  }
  if (bCadreVerreEmule(0)) {
    DeplaceAvecImage(x, y);
    return;
  }
  CChamp::SetPosition(x, y);
  if (wcscmp(pszGetNom(), L"FenAssert") != 0 && gpclContexteApplication) gpclContexteApplication->MetAJourFenetres();
}

void CFenetre::DeplaceAvecImage(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT avant{};
  GetWindowRect(hWnd, &avant);
  POINT ancienne{avant.left, avant.top};
  if (const HWND hParent = GetParent(hWnd); hParent && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
    ScreenToClient(hParent, &ancienne);
  if (ancienne.x == x && ancienne.y == y) return;
  const bool bHorsMoniteurs =
      !bSurUnMoniteur(avant.left, avant.top) || !bSurUnMoniteur(avant.right - 1, avant.bottom - 1);

  const MoveInProgress deplacement(pclGetCadreFenetre());
  const int32_t dx = x - ancienne.x;
  const int32_t dy = y - ancienne.y;
  DeplaceArrierePlan(dx, dy);
  Geometrie().nX = x;
  Geometrie().nY = y;

  const bool bSuperpose = (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  // TODO(dialogs): a shown rich-text toolbar of the window paints itself, and the window then takes the plain move.
  const bool bBarreTexteRicheAffichee = false;
  if (!bSuperpose && !bEstWindowsVista() && !bBarreTexteRicheAffichee) {
    // Before composition the screen holds the only picture of the window: it is carried to the new place by hand,
    // so that the system never shows a blank frame there.
    const bool bEtaitSuspendu = bEstSuspendu();
    SuspendDessin(true);
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, kMoveQuiet);
    SuspendDessin(bEtaitSuspendu);

    RECT client{};
    GetClientRect(hWnd, &client);
    ox::WindowDc ecran(nullptr);
    ox::WindowDc fenetre(hWnd);
    const HDC hEcran = ecran.get();
    const HDC hFenetre = fenetre.get();
    CDCMemoire memoire;
    if (hEcran && hFenetre && memoire.bCree(hFenetre, client.right, client.bottom, 0, 0)) {
      // What was visible of the client area at the old place, in the client's new coordinates.
      POINT origine{0, 0};
      ClientToScreen(hWnd, &origine);
      RECT visible = client;
      RECT ecran{};
      GetClipBox(hEcran, &ecran);
      OffsetRect(&ecran, -(origine.x - dx), -(origine.y - dy));
      IntersectRect(&visible, &visible, &ecran);
      if (!IsRectEmpty(&visible)) {
        BitBlt(memoire.hDC, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top,
               hEcran, origine.x - dx + visible.left, origine.y - dy + visible.top, SRCCOPY);
        ExcludeClipRect(memoire.hDC, visible.left, visible.top, visible.right, visible.bottom);
      }
      PeintDansDC(memoire.hDC, kDrawForMove, nullptr);
      SelectClipRgn(memoire.hDC, nullptr);
      BitBlt(hFenetre, 0, 0, client.right, client.bottom, memoire.hDC, 0, 0, SRCCOPY);
      ValidateRect(hWnd, nullptr);
    }
    fenetre.reset();
    ecran.reset();

    SuspendDessin(true);
    SetWindowPos(hWnd, nullptr, ancienne.x, ancienne.y, 0, 0, kMoveBackSilently);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, kMoveRedrawing);
    SuspendDessin(bEtaitSuspendu);
    if (bHorsMoniteurs) UpdateWindow(hWnd);
    return;
  }

  SetWindowPos(hWnd, nullptr, x, y, 0, 0, kMovePlain);
  // The glass frame is composed from what lies under the window: its four bands changed with the place.
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  OffsetRect(&rect, -rect.left, -rect.top);
  RECT interieur{};
  GetRectInterieurVerre(rect, interieur);
  const RECT bandes[] = {
      {rect.left, rect.top, rect.right, interieur.top},
      {rect.left, interieur.bottom, rect.right, rect.bottom},
      {rect.left, interieur.top, interieur.left, interieur.bottom},
      {interieur.right, interieur.top, rect.right, interieur.bottom},
  };
  // The bands are in window coordinates; the client area may start further in.
  POINT client{0, 0};
  ClientToScreen(hWnd, &client);
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  for (RECT bande : bandes) {
    if (IsRectEmpty(&bande)) continue;
    OffsetRect(&bande, fenetre.left - client.x, fenetre.top - client.y);
    InvalidateRect(hWnd, &bande, FALSE);
  }
  UpdateWindow(hWnd);
}

void CFenetre::SetTaille(int32_t nLargeur, int32_t nHauteur) {
  CChamp::SetTaille(nLargeur, nHauteur);
  CalculeTailleDescription();
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bAscenseursActifs()) return;
  ox::WindowSize& taille = Taille();
  if (!bEstMarquee()) {
    taille.nLargeurDescriptionDpi = nDpiDepuis96(taille.nLargeurDescription);
    taille.nHauteurDescriptionDpi = nDpiDepuis96(taille.nHauteurDescription);
  }
  RECT client{};
  GetClientRect(hWnd, &client);
  ox::WindowScrolling& defilement = Defilement();
  defilement.bBarreVerticale =
      bAfficheAscenseur(SB_VERT, taille.nHauteurDescriptionDpi, client.bottom - client.top) ? 1 : 0;
  defilement.bBarreHorizontale =
      bAfficheAscenseur(SB_HORZ, taille.nLargeurDescriptionDpi, client.right - client.left) ? 1 : 0;
  POINT positions{};
  GetPositionsDefilement(positions);
  defilement.nPositionHorizontale = positions.x;
  defilement.nPositionVerticale = positions.y;
  // The content follows the new size as if the bottom and then the right edge had been dragged there.
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  AjusteDefilementVertical(rect, WMSZ_BOTTOM, false);
  AjusteDefilementHorizontal(rect, WMSZ_RIGHT, false);
}

void CFenetre::SetTailleFenetre(int32_t nLargeur, int32_t nHauteur) {
  // The drop shadow stays hidden while the outer size changes, then follows it.
  MetAJourOmbre(ox::kShadowHide);
  CChamp::SetTailleFenetre(nLargeur, nHauteur);
  MetAJourOmbre(0);
}

// ---- Drawing suspension

void CFenetre::SuspendDessin(bool bSuspendu) { SuspendDessinEx(bSuspendu, 0); }

void CFenetre::SuspendDessinEx(bool bSuspendu, uint32_t nDrapeaux) {
  const bool bAvant = bEstSuspendu();
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp) pclChamp->SetSuspendu(bSuspendu);
  SetSuspendu(bSuspendu);

  const HWND hWnd = hGetHwnd();
  const bool bRepeintPermis = hWnd && !PeintureFenetre().bPeintureSuspendue;
  if (Mdi().bParentMdi() && !(nDrapeaux & kSuspensionSansMDI)) {
    if (const HWND hClient = hGetClientMDI()) {
      if (CChamp* pclClient = CChamp::pclGetChampParHwnd(hClient)) pclClient->SetSuspendu(bSuspendu);
      // While suspended the MDI client shows nothing at all: an empty region hides it until the work is done.
      if (bAvant != bSuspendu) SetWindowRgn(hClient, bSuspendu ? CreateRectRgn(0, 0, 0, 0) : nullptr, FALSE);
    }
    std::vector<CChamp*> filles;
    ListeFillesMDI(filles);
    for (CChamp* pclFille : filles) static_cast<CFenetre*>(pclFille)->SuspendDessin(bSuspendu);
    if (!bSuspendu && bRepeintPermis) Invalide(nullptr, kInvalidateChildren);
  } else if (Mdi().bFilleMdi() && !bSuspendu && bRepeintPermis && !(nDrapeaux & kSuspensionSansRepeintFille)) {
    if (CChamp* pclBarre = Menus().pclBarreMenu; pclBarre && pclBarre->bAFenetreSysteme())
      InvalideChampPropre(pclBarre, nullptr, 0);
    Invalide(nullptr, kInvalidateChildren);
  }
}

// ---- Style bits

void CFenetre::AppliqueStyles() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) {
    CalculeTailleDescription();
    return;
  }
  RECT avant{};
  GetClientRect(hWnd, &avant);
  const DWORD nActuel = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
  DWORD nStyle = nActuel & (WS_VISIBLE | WS_CHILD);
  DWORD nStyleEtendu = 0;
  AjusteStyles(nStyle, nStyleEtendu);
  if (!bEstMarquee()) nStyle |= nActuel & (WS_BORDER | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  SetStyleFenetre(nStyle);
  SetWindowLongW(hWnd, GWL_EXSTYLE, static_cast<LONG>(nStyleEtendu));
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  MetAJourIcones();
  CalculeTailleDescription();
  // The frame change dropped nothing of the shape, but the region follows the new frame from the points it has.
  if (Cadre().bFormePersonnalisee && Cadre().regionFenetre) MetAJourRegion(false);
  if (bEstMarquee()) {
    RECT apres{};
    GetClientRect(hWnd, &apres);
    if (!EqualRect(&avant, &apres)) {
      Redimensionne(0);
      RedessineTout();
    }
  }
}

// ---- Frame options

void CFenetre::SetBarreEtat(bool bActive) {
  if ((Menus().bBarreEtat != 0) == bActive) return;
  Menus().bBarreEtat = bActive ? 1 : 0;
  if (hGetHwnd()) {
    MetAJourBarreEtat();
    MetAJourPoignee();
    Redimensionne(0);
  }
  AppliqueStyles();
}

void CFenetre::SetMenuSysteme(bool bActive) {
  if ((Cadre().bMenuSysteme != 0) == bActive) return;
  Cadre().bMenuSysteme = bActive ? 1 : 0;
  AppliqueStyles();
}

void CFenetre::SetCadre(int32_t nCadre) {
  if (Cadre().nCadre == nCadre) return;
  Cadre().nCadre = nCadre;
  AppliqueStyles();
}

void CFenetre::SetRedimensionnable(bool bRedimensionnable) {
  Cadre().bRedimensionnable = bRedimensionnable ? 1 : 0;
  if (!hGetHwnd()) {
    AppliqueStyles();
    return;
  }
  MetAJourBarreEtat();
  MetAJourPoignee();
  AppliqueStyles();
  Invalide(nullptr, 0);
}

// The whole window, then every native child window at any depth (EnumChildWindows walks the descendants too).
void CFenetre::RedessineTout() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  Invalide(nullptr, 0);
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  EnumChildWindows(hWnd, RedessineEnfant, reinterpret_cast<LPARAM>(&rect));
}
