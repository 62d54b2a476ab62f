/*
 * Shows menus in windows of its own, drawn and tracked here instead of by the system. Each open
 * level is one CMenuContextuel, linked to its neighbours by m_pclParent and m_pclEnfant, and the
 * root can be a menu bar. A level is placed, copies the screen behind its shadow and is then
 * shown. Boucle takes the thread's input, sending keys to the root and mouse messages to the level
 * under the pointer. Choosing a command closes the chain before the command runs, while a table's
 * column options can toggle with the popup still open.
 */
#include "windows/popup_menu/popup_menu.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_menu_commands.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_painting.h"
#include "windows/protection/export_protection.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"

namespace {
// Timers of the popup's own window.
constexpr UINT_PTR kMinuterieOuverture = 212;
constexpr UINT_PTR kMinuterieFermeture = 213;
constexpr UINT_PTR kMinuterieDefilement = 214;
// In milliseconds: the wait before a sub-menu opens under the pointer, and before one that the
// pointer has left closes.
constexpr UINT kDelaiSousMenu = 500;
// In milliseconds: the interval between scroll steps while an arrow is held.
constexpr UINT kPeriodeDefilement = 20;
// The highest column that a table's column option names (its identifier less the first column's).
constexpr int32_t kDerniereColonneMenu = 200;
constexpr DWORD kDureeApparition = 100;
// Room kept for the two scroll arrows.
constexpr int32_t kHauteurFleches = 2 * ox::kLargeurOmbreMenu * 2;
// The shortcut bits of the key search.
constexpr uint32_t kBitMaj = 0x10000000;
constexpr uint32_t kBitCtrl = 0x20000000;
// ChercheTouche tries these modes in this order, and the first that finds an option wins.
constexpr uint32_t kRechercheTouches[] = {0x1B, 0x19, 0x18};
// The identifiers of the automatic features' menus.
constexpr uint16_t kIdAutomatiqueMin = 29900;
// Choisit counts both ends as part of the range.
constexpr uint16_t kIdAutomatiqueMax = 32170;
// Raster operation that also takes layered windows from the screen.
constexpr DWORD kCopieAvecCalques = SRCCOPY | CAPTUREBLT;
// Percentage of darkening where the shadow is strongest.
constexpr int32_t kIntensiteOmbre = 60;
// Number of pixels left clear at the start of the shadow, along the popup's edge.
constexpr int32_t kDecalageOmbre = 3;
// Messages the loop takes, in this order.
constexpr UINT kPointeurPremier = 0x240;
constexpr UINT kPointeurDernier = 0x24F;
constexpr UINT kSourisDernier = 0x20D;

using PFN_AnimateWindow = BOOL(WINAPI*)(HWND, DWORD, DWORD);
// AnimateWindow is looked up by name once, and the result is kept, null included. With null,
// bAffiche shows the popup without a fade.
PFN_AnimateWindow pfnAnimation() {
  static const PFN_AnimateWindow pfn = [] {
    HMODULE hUser = GetModuleHandleW(L"USER32.DLL");
    return hUser ? reinterpret_cast<PFN_AnimateWindow>(reinterpret_cast<void*>(GetProcAddress(hUser, "AnimateWindow")))
                 : nullptr;
  }();
  return pfn;
}

// Throws away the mouse messages already queued for the thread. It runs after a level opens or
// closes, so that moves and clicks made over the former picture do not act on the new one.
void VideMessagesSouris() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, kSourisDernier, PM_REMOVE)) {
  }
}

// Lets the thread's pending paint messages run, so that the screen is current.
void TraitePeintures() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageW(&msg);
}

// Darkens a strip of the screen taken beside a popup into a soft shadow: strongest along the popup's edge and
// fading out across the strip and at its two ends. `bBas` is the strip under the popup, else the one beside it.
void Assombrit(CDCMemoire& bande, bool bBas, bool bDroiteAGauche) {
  auto* pPixels = static_cast<uint32_t*>(bande.pBits);
  if (!pPixels) return;
  // GDI may still hold drawing calls in a batch. They have to reach the bitmap before its pixels
  // are read directly.
  GdiFlush();
  constexpr int32_t o = ox::kLargeurOmbreMenu;
  const int32_t w = bande.nLargeur;
  const int32_t h = bande.nHauteur;
  const auto Rampe = [](int32_t n, int32_t nLongueur) {
    // Full from kDecalageOmbre + o pixels in, nothing before the offset.
    const int32_t nDebut = kDecalageOmbre;
    // The result is a percentage. With an offset of 3 and nLongueur 8, n = 2 gives 0, n = 3 gives
    // 20 and n = 7 gives 100. The divisor is held at 1 or more.
    if (n < nDebut) return 0;
    return std::min(100, (n - nDebut + 1) * 100 / std::max(1, nLongueur - nDebut));
  };
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      int32_t nTravers = 0;  // 0 to o - 1 away from the popup's edge
      int32_t nLong = 0;     // along the edge
      int32_t nLongueur = 0;
      if (bBas) {
        nTravers = y;
        // The clear offset belongs to the end where the shadow starts, which is the right end when
        // the layout runs right to left.
        nLong = bDroiteAGauche ? w - 1 - x : x;
        nLongueur = w;
      } else {
        // In a right-to-left layout the strip lies left of the popup, so the popup's edge is at
        // the strip's last column and the distance is counted back from there.
        nTravers = bDroiteAGauche ? o - 1 - x : x;
        nLong = y;
        nLongueur = h;
      }
      // The weaker of the two ramps applies, so the shadow fades at both ends. The offset is added
      // back for the far end: its last pixel still has some shadow, while the first three pixels
      // of the near end have none.
      const int32_t nBord =
          std::min(Rampe(nLong, o + kDecalageOmbre), Rampe(nLongueur - 1 - nLong + kDecalageOmbre, o + kDecalageOmbre));
      const int32_t nProfondeur = (o - nTravers) * 100 / o;
      // Beside the popup's edge and away from both ends this gives 60, so a channel of 200 becomes
      // 200 * 40 / 100 = 80. The share of nProfondeur falls with each pixel away from the edge.
      const int32_t nPourcent = kIntensiteOmbre * nProfondeur / 100 * nBord / 100;
      uint32_t& p = pPixels[y * w + x];
      const auto Canal = [&](int32_t nDecalage) {
        const uint32_t c = (p >> nDecalage) & 0xFF;
        return (c * uint32_t(100 - nPourcent) / 100) << nDecalage;
      };
      // Only the three colour channels are written back; the top byte becomes 0.
      p = Canal(16) | Canal(8) | Canal(0);
    }
  }
}

// Finds the window that contains a control, or takes the control itself when it has none. The
// display services tell a window object from a plain control, and the cast relies on that test.
CFenetre* pclFenetreDe(CChamp* pclChamp) {
  if (!pclChamp) return nullptr;
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere() ? pclChamp->pclGetChampFenetreMere() : pclChamp;
  return pclFenetre->pclGetServicesAffichage() ? static_cast<CFenetre*>(pclFenetre) : nullptr;
}
}  // namespace

CMenuContextuel::CMenuContextuel(CMenuContextuel* pclParent, CMenu* pclMenu, CChamp* pclProprietaire,
                                 int32_t nIndiceParent, HWND hProprietaire, bool bBarre)
    : m_pclMenu(pclMenu),
      m_pclProprietaire(pclProprietaire),
      m_hProprietaire(hProprietaire),
      m_nIndiceParent(nIndiceParent),
      m_bBarre(bBarre ? 1 : 0),
      m_pclParent(pclParent) {
  // The menu and the owner are each kept alive by a reference. The parent is a bare pointer: it
  // already owns its child, and a reference back would keep both alive for good.
  if (m_pclMenu) m_pclMenu->AjouteReference();
  if (m_pclProprietaire) m_pclProprietaire->AjouteReference();
}

CMenuContextuel::~CMenuContextuel() {
  // The link is cleared before the child is released, so nothing can reach a child that is going
  // away through this level.
  if (CMenuContextuel* pclEnfant = std::exchange(m_pclEnfant, nullptr)) pclEnfant->nLibereReference();
  if (m_pclMenu) {
    m_pclMenu->SetOuvert(false);
    m_pclMenu->nLibereReference();
  }
  if (m_pclProprietaire) m_pclProprietaire->nLibereReference();
  m_ombreBas.Libere();
  m_ombreCote.Libere();
}

bool CMenuContextuel::bDroiteAGauche() const { return m_pclProprietaire && m_pclProprietaire->bEstDroiteAGauche(); }

CFenetre* CMenuContextuel::pclFenetreProprietaire() const { return pclFenetreDe(m_pclProprietaire); }

CMenuContextuel* CMenuContextuel::pclRacine() {
  CMenuContextuel* pclPopup = this;
  while (pclPopup->m_pclParent) pclPopup = pclPopup->m_pclParent;
  return pclPopup;
}

void CMenuContextuel::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  nStyle |= WS_POPUP;
  nStyleEtendu |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  // This style mirrors the window's client coordinates. Painting can then place options as if left
  // to right, but code that works in screen coordinates has to swap the sides itself.
  if (bDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

const CFenetreWin::Carte& CMenuContextuel::CarteMessages() const {
  static const Carte carte(CFenetreWinAutonome::CarteMessages(),
                           {
                               Entree(WM_DESTROY, &CMenuContextuel::OnDestroy),
                               Entree(WM_PAINT, &CMenuContextuel::OnPaint),
                               Entree(WM_PRINT, &CMenuContextuel::OnPrint),
                               Entree(WM_PRINTCLIENT, &CMenuContextuel::OnPrint),
                               Entree(WM_KEYDOWN, &CMenuContextuel::OnKeyDown),
                               Entree(WM_SYSKEYDOWN, &CMenuContextuel::OnSysKeyDown),
                               Entree(WM_TIMER, &CMenuContextuel::OnTimer),
                               Entree(WM_MOUSEMOVE, &CMenuContextuel::OnMouseMove),
                               Entree(WM_LBUTTONDOWN, &CMenuContextuel::OnLButtonDown),
                               Entree(WM_LBUTTONUP, &CMenuContextuel::OnLButtonUp),
                               Entree(WM_RBUTTONDOWN, &CMenuContextuel::OnRButtonDown),
                           });
  return carte;
}

// ---- Geometry

RECT CMenuContextuel::RectOptions() const {
  // Computes the options' area in client coordinates. A bar uses its whole client area. A popup
  // leaves out 1 pixel at each side, 2 above and below, and the shadow at the right and bottom.
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  if (m_bBarre) return client;
  RECT rc{client.left + 1, client.top + 2, client.right - 1 - ox::kLargeurOmbreMenu,
          client.bottom - 2 - ox::kLargeurOmbreMenu};
  // The scroll offset moves the top of the area up, so options already passed get positions above
  // the arrow. Hit testing and painting share this rectangle and stay in step.
  if (m_bDefilement) rc.top = ox::kHauteurFlecheDefilement - m_nDecalage;
  return rc;
}

RECT CMenuContextuel::RectCorps() const {
  RECT rc{};
  if (!hGetHwnd()) return rc;
  GetWindowRect(hGetHwnd(), &rc);
  // The window includes its shadow, which must not count as part of the menu. GetWindowRect gives
  // unmirrored screen coordinates, so in a right-to-left layout the side shadow is taken off the
  // left.
  if (!m_bBarre) {
    rc.bottom -= ox::kLargeurOmbreMenu;
    if (bDroiteAGauche())
      rc.left += ox::kLargeurOmbreMenu;
    else
      rc.right -= ox::kLargeurOmbreMenu;
  }
  return rc;
}

bool CMenuContextuel::bRectOption(int32_t nIndice, RECT& rc) const {
  if (!m_pclMenu) return false;
  return m_pclMenu->GetRectOption(pclFenetreProprietaire(), RectOptions(), nIndice, rc, m_bBarre != 0);
}

void CMenuContextuel::RedessineOption(int32_t nIndice) {
  RECT rc{};
  // Negative indices, which stand for no option, are dropped here, so callers can pass the current
  // option without a test.
  if (hGetHwnd() && nIndice >= 0 && bRectOption(nIndice, rc)) InvalidateRect(hGetHwnd(), &rc, FALSE);
}

int32_t CMenuContextuel::nOptionSousPoint(POINT point) const {
  // The result is an option's index, -1 or one of the two arrow codes. Callers compare it with the
  // arrow codes before they use it as an index.
  if (!m_pclMenu) return -1;
  if (m_bDefilement) {
    if (point.y < ox::kHauteurFlecheDefilement) return ox::kOptionFlecheHaut;
    if (point.y > m_nHauteurVisible + ox::kHauteurFlecheDefilement) return ox::kOptionFlecheBas;
  }
  return m_pclMenu->nOptionSousPoint(pclFenetreProprietaire(), point.x, point.y, RectOptions(), m_bBarre != 0);
}

bool CMenuContextuel::bSelectionnable(int32_t nIndice) const {
  COptionMenu* pclOption = m_pclMenu ? m_pclMenu->pclGetOption(nIndice) : nullptr;
  // Inactive options count as selectable: the highlight may rest on them, and ActiveOption is what
  // refuses to run them.
  return pclOption && pclOption->bEstVisible() && !pclOption->bSeparateur();
}

// ---- Showing

void CMenuContextuel::AjusteAuMoniteur(RECT& corps, int32_t x) {
  // Moves the body inside the monitor that holds its top left corner. The right side is corrected
  // before the left, so a body wider than the monitor keeps its left edge in view.
  RECT moniteur{};
  GetRectMoniteurPoint(moniteur, 0, corps.left, corps.top);
  const int32_t nLargeur = corps.right - corps.left;
  if (const int32_t d = corps.right - moniteur.right; d > 0) {
    if (m_pclParent && !m_pclParent->m_bBarre && m_pclParent->hGetHwnd()) {
      // A sub-menu that would leave the monitor opens on the other side of its parent.
      RECT parent{};
      GetWindowRect(m_pclParent->hGetHwnd(), &parent);
      corps.right = parent.left;
      corps.left = corps.right - nLargeur;
    } else {
      OffsetRect(&corps, -d, 0);
    }
  }
  if (const int32_t d = moniteur.left - corps.left; d > 0) OffsetRect(&corps, d, 0);
  const int32_t b = corps.bottom - moniteur.bottom;
  if (b > 0) OffsetRect(&corps, 0, -b);
  if (const int32_t d = moniteur.top - corps.top; d > 0) {
    // b was taken before the body moved up. If it also passes the top now, it is taller than the
    // monitor and has to scroll. On a monitor from 0 to 1000, a body from 300 to 1500 moves to
    // -200, then is cut to 0 to 1000 with a content height of 1200.
    if (b > 0) {
      m_bDefilement = 1;
      // Read before corps is cut to the monitor; otherwise the full height would be lost and
      // Defile would have no range.
      m_nHauteurContenu = corps.bottom - corps.top;
      corps.top = moniteur.top;
      corps.bottom = moniteur.bottom;
      m_nDecalage = 0;
      m_nHauteurVisible = (moniteur.bottom - moniteur.top) - kHauteurFleches;
    } else {
      OffsetRect(&corps, 0, d);
    }
  }
  (void)x;
}

void CMenuContextuel::CaptureOmbre(const RECT& rcFenetre) {
  // Windows protected from screen capture would show black in the shadow: the protection is lifted while the
  // screen behind the popup is copied, once pending paints have brought it up to date.
  CProtectionExport* pclProtection = ox::pclProtectionApplication();
  TraitePeintures();
  if (pclProtection) pclProtection->LeveProtectionMenu(true);
  const int32_t nLargeur = rcFenetre.right - rcFenetre.left;
  const int32_t nHauteur = rcFenetre.bottom - rcFenetre.top;
  const ox::WindowDc ecran(nullptr);
  const HDC hEcran = ecran.get();
  constexpr int32_t o = ox::kLargeurOmbreMenu;
  m_ombreBas.Libere();
  m_ombreCote.Libere();
  // The two strips are independent: if one cannot be made, DessineOmbre still draws the other.
  // They are top-down bitmaps, so that Assombrit can find a pixel from its row and column.
  const bool bBas = m_ombreBas.bCree(hEcran, nLargeur + o, o, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown);
  const bool bCote = m_ombreCote.bCree(hEcran, o, nHauteur, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown);
  // Layered windows behind the popup are taken too where the system can; a system that refuses the flag gets the
  // plain copy.
  const DWORD nOperation = kCopieAvecCalques;
  if (bBas) {
    if (!BitBlt(m_ombreBas.hDC, 0, 0, nLargeur + o, o, hEcran, rcFenetre.left, rcFenetre.bottom - o, nOperation))
      BitBlt(m_ombreBas.hDC, 0, 0, nLargeur + o, o, hEcran, rcFenetre.left, rcFenetre.bottom - o, SRCCOPY);
    Assombrit(m_ombreBas, true, bDroiteAGauche());
  }
  if (bCote) {
    const int32_t x = bDroiteAGauche() ? rcFenetre.left : rcFenetre.right - o;
    if (!BitBlt(m_ombreCote.hDC, 0, 0, o, nHauteur, hEcran, x, rcFenetre.top, nOperation))
      BitBlt(m_ombreCote.hDC, 0, 0, o, nHauteur, hEcran, x, rcFenetre.top, SRCCOPY);
    Assombrit(m_ombreCote, false, bDroiteAGauche());
  }
  // The protection lifted above is put back here. A return added between the two calls would leave
  // the application's windows open to capture.
  if (pclProtection) pclProtection->LeveProtectionMenu(false);
}

bool CMenuContextuel::bAffiche(int32_t x, int32_t y, HWND hParent, uint32_t nDrapeaux) {
  if (!m_pclMenu) return false;
  // The window list is filled in first, because both the inactive test and the size below depend
  // on the menu's options.
  if (m_pclMenu->nGetIdOption() == ox::kIdMenuListeFenetres) AjouteListeFenetres();
  if (m_pclMenu->bEstInactive()) return false;
  SIZE taille{};
  m_pclMenu->GetTaillePopup(pclFenetreProprietaire(), taille, false);
  // The 2 and 4 extra pixels are the margins that RectOptions takes off again: options of 100 by
  // 80 need a body of 102 by 84.
  RECT corps{x, y, x + taille.cx + 2, y + taille.cy + 4};
  // In a right-to-left layout the menu extends to the left of x. The body ends one shadow width
  // before x, so that the window, once the shadow is added, ends exactly at x.
  if (bDroiteAGauche())
    corps = RECT{x - (taille.cx + 2) - ox::kLargeurOmbreMenu, y, x - ox::kLargeurOmbreMenu, y + taille.cy + 4};
  AjusteAuMoniteur(corps, x);
  // This matters only to an animated opening, where the popup is put behind its parent in the
  // window order before it fades in.
  if (corps.right < x) nDrapeaux |= ox::kPopupApresParent;
  const RECT fenetre{corps.left, corps.top, corps.right + ox::kLargeurOmbreMenu, corps.bottom + ox::kLargeurOmbreMenu};
  // The screen must be copied before the popup appears, or the shadow would contain the popup
  // itself.
  CaptureOmbre(fenetre);
  bCreeEx(L"", WS_POPUP, hParent, nullptr, ghModuleBibliotheque, fenetre);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  const PFN_AnimateWindow pfnAnime = pfnAnimation();
  if ((nDrapeaux & ox::kPopupAnime) && pfnAnime) {
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    if ((nDrapeaux & ox::kPopupApresParent) && hParent)
      SetWindowPos(hWnd, hParent, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    pfnAnime(hWnd, kDureeApparition, AW_BLEND);
    // If the fade did not leave the window visible, it is shown directly.
    if (!IsWindowVisible(hWnd))
      SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  } else {
    // The popup is shown without being activated, so the focus stays where it was. Keys still
    // arrive, because Boucle addresses them to the root itself.
    SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
  UpdateWindow(hWnd);
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  VideMessagesSouris();
  return true;
}

bool CMenuContextuel::bCreeBarre(const RECT& rcEcran) {
  // A bar takes its place as given, in screen coordinates. It has no shadow, so nothing is
  // captured, and its position is not adjusted to the monitor.
  bCreeEx(L"", WS_POPUP, nullptr, nullptr, ghModuleBibliotheque, rcEcran);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  UpdateWindow(hWnd);
  return true;
}

bool CMenuContextuel::bOuvreSousMenu(int32_t nIndice, uint32_t nDrapeaux) {
  // A sub-menu already open for this option is left alone. Otherwise the former one closes first,
  // since a level holds only one child.
  if (m_pclEnfant && m_pclEnfant->m_nIndiceParent == nIndice && m_pclEnfant->hGetHwnd()) return true;
  ArreteMinuterie(m_nMinuterieOuverture);
  FermeSousMenu();
  RECT rc{};
  if (!bRectOption(nIndice, rc)) return false;
  // From a bar the sub-menu opens under the option and overlaps it by 3 pixels; from a popup it
  // opens beside the option, level with its top.
  POINT point = m_bBarre ? POINT{rc.left, rc.bottom - 3} : POINT{rc.right, rc.top};
  if (m_bBarre && bDroiteAGauche()) point.x = rc.right;
  if (!m_bBarre && bDroiteAGauche()) point.x = rc.left;
  ClientToScreen(hGetHwnd(), &point);
  // ClientToScreen mirrors the x of a right-to-left window already.
  m_pclMenu->SetOuvert(true);
  if (!m_pclParent) InvalidateRect(hGetHwnd(), nullptr, FALSE);
  COptionMenu* pclOption = m_pclMenu->pclGetOption(nIndice);
  CMenu* pclSousMenu = pclOption ? pclOption->pclGetMenu() : nullptr;
  if (!pclSousMenu) return false;
  int32_t nPremiere = -1;
  // With this flag the first visible option that is not a separator is highlighted from the start.
  // Without it, or if there is none, the sub-menu opens with no highlight.
  if (nDrapeaux & ox::kPopupPremiereOption) {
    for (int32_t i = 0; i < pclSousMenu->nGetNbOptions() && nPremiere < 0; ++i) {
      COptionMenu* pclAutre = pclSousMenu->pclGetOption(i);
      if (pclAutre->bEstVisible() && !pclAutre->bSeparateur()) nPremiere = i;
    }
  }
  pclSousMenu->SetOptionCourante(nPremiere);
  // m_pclEnfant holds the new object's first reference, which FermeSousMenu or the destructor
  // gives back.
  m_pclEnfant = new CMenuContextuel(this, pclSousMenu, m_pclProprietaire, nIndice, m_hProprietaire, false);
  pclSousMenu->SetEtatStyle(1);
  // Set directly and not through Selectionne: the child has no window to repaint yet, and the
  // owner is sent no WM_MENUSELECT for it.
  m_pclEnfant->m_nOptionCourante = nPremiere;
  // If the child cannot be shown, it stays in m_pclEnfant without a window. That is why other
  // methods test its handle as well as the pointer.
  return m_pclEnfant->bAffiche(point.x, point.y, hGetHwnd(), nDrapeaux & ~uint32_t(ox::kPopupPremiereOption));
}

// ---- Painting

void CMenuContextuel::DessineFleche(HDC hdc, bool bHaut) {
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  const int32_t nCorps = client.right - ox::kLargeurOmbreMenu;
  const int32_t nBasCorps = client.bottom - ox::kLargeurOmbreMenu;
  const RECT zone = bHaut ? RECT{1, 0, nCorps - 1, ox::kHauteurFlecheDefilement}
                          : RECT{1, nBasCorps - ox::kHauteurFlecheDefilement, nCorps - 1, nBasCorps};
  // An arrow looks pressed only while the scroll timer runs, and only the one for the current
  // direction.
  const bool bEnfonce = m_nMinuterieDefilement >= 0 && (m_bDefileHaut != 0) == bHaut;
  const uint32_t nFond = bEnfonce ? nCouleurXP(3) : nCouleurXP(2);
  FillRect(hdc, &zone, ox::GdiObject<HBRUSH>(CreateSolidBrush(nFond)).get());
  FrameRect(hdc, &zone, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurXP(5))).get());
  // An arrow is greyed at the end of its range. With a content of 1200 and 900 visible, the lower
  // one goes grey at offset 300.
  const bool bInactive = bHaut ? m_nDecalage == 0 : m_nDecalage + m_nHauteurVisible >= m_nHauteurContenu;
  UINT nEtat = DFCS_FLAT | (bHaut ? DFCS_SCROLLUP : DFCS_SCROLLDOWN);
  if (bInactive) nEtat |= DFCS_INACTIVE;
  const int32_t nCote = ox::kHauteurFlecheDefilement - 2;
  const int32_t x = zone.left + (zone.right - zone.left - nCote) / 2;
  DessineControleCadre(hdc, DFC_SCROLL, nEtat, 0x000000, nFond, x, zone.top + 1, x + nCote, zone.top + 1 + nCote);
}

void CMenuContextuel::DessineOmbre(HDC hdc, const RECT& corps) {
  const DWORD nLayout = GetLayout(hdc);
  // The strips were copied from the screen and are already in screen order. A mirrored context
  // would flip them, so mirroring is switched off for the copy and then put back.
  if (nLayout & LAYOUT_RTL) SetLayout(hdc, 0);
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  constexpr int32_t o = ox::kLargeurOmbreMenu;
  const int32_t nLargeurCorps = corps.right - corps.left;
  const int32_t nHauteurCorps = corps.bottom - corps.top;
  if (m_ombreBas.hDC) BitBlt(hdc, 0, nHauteurCorps, nLargeurCorps + o, o, m_ombreBas.hDC, 0, 0, SRCCOPY);
  // With mirroring off, the side shadow of a right-to-left popup is at the real left edge.
  const int32_t xCote = bDroiteAGauche() ? 0 : nLargeurCorps;
  if (m_ombreCote.hDC) BitBlt(hdc, xCote, 0, o, nHauteurCorps, m_ombreCote.hDC, 0, 0, SRCCOPY);
  if (nLayout & LAYOUT_RTL) SetLayout(hdc, nLayout);
}

void CMenuContextuel::Dessine(HDC hdc) {
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  const RECT corps{0, 0, client.right - ox::kLargeurOmbreMenu, client.bottom - ox::kLargeurOmbreMenu};
  FillRect(hdc, &corps, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurXP(2))).get());
  FrameRect(hdc, &corps, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurXP(5))).get());
  if (m_pclParent && m_pclParent->m_bBarre) {
    // The drop-down looks joined to the bar option that opened it.
    RECT rcOption{};
    if (m_pclParent->bRectOption(m_nIndiceParent, rcOption)) {
      // Paints over the top frame line across the width of the bar option, short of both ends: an
      // option 80 wide clears pixels 1 to 78.
      const RECT joint{1, 0, rcOption.right - rcOption.left - 1, 1};
      FillRect(hdc, &joint, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurXP(1))).get());
    }
  }
  {
    // While scrolling, options are clipped to the space between the arrows. The saved state ends
    // with this block, so the arrows and the shadow are drawn without that clip.
    const ox::ScopedDcState etat(hdc);
    if (m_bDefilement)
      IntersectClipRect(hdc, 1, ox::kHauteurFlecheDefilement, corps.right - 1,
                        corps.bottom - ox::kHauteurFlecheDefilement);
    DemandeBarre demande;
    demande.pclFenetre = pclFenetreProprietaire();
    demande.hdc = hdc;
    demande.rc = RectOptions();
    demande.bRetour = false;
    demande.nSelection = m_nOptionCourante;
    m_pclMenu->nParcourtBarre(kParcoursDessin, demande);
  }
  if (m_bDefilement) {
    DessineFleche(hdc, true);
    DessineFleche(hdc, false);
  }
  DessineOmbre(hdc, corps);
}

void CMenuContextuel::DessineBarre(HDC hdc) {
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  CFenetre* pclFenetre = pclFenetreProprietaire();
  uint32_t nCouleur = ox::kCouleurDefaut;
  if (pclFenetre) {
    int32_t n = 0;
    pclFenetre->GetCouleurBarreMenu(n);
    nCouleur = uint32_t(n);
  }
  // With no window, or a window whose bar colour is the default, the standard menu background is
  // used.
  if (bCouleurParDefaut(nCouleur)) nCouleur = ox::kCouleurFondMenu;
  FillRect(hdc, &client, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nCouleur))).get());
  if (pclFenetre && pclFenetre->bFilleMDIAgrandie()) {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    pclFenetre->DessineIconeFille(contexte, 1);
  }
  DemandeBarre demande;
  demande.pclFenetre = pclFenetre;
  demande.hdc = hdc;
  demande.rc = client;
  demande.bRetour = true;
  demande.nSelection = m_nOptionCourante;
  m_pclMenu->nParcourtBarre(kParcoursDessin, demande);
}

void CMenuContextuel::Peint(HDC hdc) {
  if (!m_pclMenu) return;
  if (m_bBarre) {
    DessineBarre(hdc);
    return;
  }
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  CDoubleTampon tampon(hdc, client);
  // Painting goes through a buffer so that the background does not flash before the options. If
  // the buffer has no context, the menu is drawn directly.
  Dessine(tampon.hDC ? tampon.hDC : hdc);
  if (tampon.hDC) tampon.Restitue();
}

LRESULT CMenuContextuel::OnPaint(WPARAM, LPARAM) {
  PAINTSTRUCT ps{};
  const HDC hdc = BeginPaint(hGetHwnd(), &ps);
  Peint(hdc);
  EndPaint(hGetHwnd(), &ps);
  return 0;
}

LRESULT CMenuContextuel::OnPrint(WPARAM wParam, LPARAM) {
  // AnimateWindow has a window draw itself through these messages, so the fade shows the real
  // menu. The context comes from the sender, so the mirroring is set for the painting only and
  // then put back.
  const HDC hdc = reinterpret_cast<HDC>(wParam);
  if (!hdc) return 0;
  const DWORD nAvant = GetLayout(hdc);
  if (bDroiteAGauche()) SetLayout(hdc, LAYOUT_RTL);
  Peint(hdc);
  if (bDroiteAGauche()) SetLayout(hdc, nAvant);
  return 0;
}

// ---- Closing

void CMenuContextuel::ArreteMinuterie(int32_t& nMinuterie) {
  // A timer member holds the timer's identifier while it runs and a negative value when it does
  // not, so stopping it twice does no harm.
  if (nMinuterie < 0) return;
  if (hGetHwnd()) KillTimer(hGetHwnd(), UINT_PTR(nMinuterie));
  nMinuterie = -1;
}

LRESULT CMenuContextuel::OnDestroy(WPARAM wParam, LPARAM lParam) {
  ArreteMinuterie(m_nMinuterieOuverture);
  ArreteMinuterie(m_nMinuterieFermeture);
  ArreteMinuterie(m_nMinuterieDefilement);
  return ProcDefaut(hGetHwnd(), WM_DESTROY, wParam, lParam);
}

void CMenuContextuel::FermeSousMenu() {
  // The child is detached before its window goes, so a message handled during the destruction
  // finds no child here. The recursion closes the deepest level first.
  CMenuContextuel* pclEnfant = std::exchange(m_pclEnfant, nullptr);
  if (!pclEnfant) return;
  pclEnfant->FermeSousMenu();
  if (pclEnfant->hGetHwnd() && IsWindow(pclEnfant->hGetHwnd())) DestroyWindow(pclEnfant->hGetHwnd());
  pclEnfant->nLibereReference();
  if (m_pclMenu) m_pclMenu->SetOuvert(false);
  VideMessagesSouris();
  if (m_bBarre && hGetHwnd()) InvalidateRect(hGetHwnd(), nullptr, FALSE);
}

void CMenuContextuel::FermeTout() {
  // Destroys the windows from this level up to the root, then those below it. The objects
  // themselves live on until their references are released.
  CMenuContextuel* pclRacine = nullptr;
  bool bRacineOuverte = false;
  for (CMenuContextuel* pclPopup = this; pclPopup; pclPopup = pclPopup->m_pclParent) {
    // Taking the highlight off a bar closes its sub-menu, which can release the level this call
    // started from. Methods that still need their popup after FermeTout therefore hold a reference
    // to it.
    if (pclPopup->m_bBarre) pclPopup->Selectionne(-1, false);
    const bool bOuverte = pclPopup->hGetHwnd() && IsWindow(pclPopup->hGetHwnd());
    if (bOuverte) DestroyWindow(pclPopup->hGetHwnd());
    pclRacine = pclPopup;
    // The last level visited is the root, so this ends up telling whether the root was still open.
    bRacineOuverte = bOuverte;
  }
  // Every level below this one goes too.
  for (CMenuContextuel* pclEnfant = m_pclEnfant; pclEnfant; pclEnfant = pclEnfant->m_pclEnfant)
    if (pclEnfant->hGetHwnd() && IsWindow(pclEnfant->hGetHwnd())) DestroyWindow(pclEnfant->hGetHwnd());
  // A chain already closed tells its window nothing more.
  if (!pclRacine || !bRacineOuverte || !pclRacine->m_pclMenu) return;
  CFenetre* pclFenetre = pclRacine->m_pclMenu->pclGetFenetre();
  // The window that the menu belongs to is told first; the owner's handle serves when there is
  // none.
  const HWND hFenetre = pclFenetre ? static_cast<CChamp*>(pclFenetre)->hGetHwnd() : pclRacine->m_hProprietaire;
  if (hFenetre && IsWindow(hFenetre)) {
    // The area that the popups covered is repainted before the window handles the end of the menu.
    UpdateWindow(hFenetre);
    SendMessageW(hFenetre, WM_EXITMENULOOP, 0, 0);
  }
}

// ---- Highlight and keyboard

void CMenuContextuel::Selectionne(int32_t nIndice, bool bGardeEnfant) {
  // The menu's own record is set even when this level already has the index, because other code
  // sets the two apart.
  if (m_pclMenu) m_pclMenu->SetOptionCourante(nIndice);
  if (nIndice == m_nOptionCourante) return;
  // Noted before FermeSousMenu can drop the child. A bar whose drop-down was open goes on below to
  // open that of the new option.
  const bool bEnfantOuvert = m_pclEnfant != nullptr;
  if (m_nOptionCourante >= 0) {
    RedessineOption(m_nOptionCourante);
    // Mouse moves pass bGardeEnfant and leave the closing to the timer; keyboard moves close the
    // sub-menu at once.
    if (!bGardeEnfant) FermeSousMenu();
    ArreteMinuterie(m_nMinuterieOuverture);
  }
  m_nOptionCourante = nIndice;
  if (nIndice < 0) return;
  RedessineOption(nIndice);
  COptionMenu* pclOption = m_pclMenu->pclGetOption(nIndice);
  if (m_hProprietaire && pclOption) SendMessageW(m_hProprietaire, WM_MENUSELECT, pclOption->nGetIdOption(), 0);
  if (m_bBarre && bEnfantOuvert && pclOption && pclOption->bEstMenu()) {
    bOuvreSousMenu(nIndice, 0);
    if (m_pclEnfant) {
      // With the index back at -1, SelectionnePremier counts as a change even for option 0.
      // Without that, Selectionne would return early, with no repaint and no message to the owner.
      m_pclEnfant->m_nOptionCourante = -1;
      if (!bGardeEnfant) m_pclEnfant->SelectionnePremier();
    }
  }
}

void CMenuContextuel::SelectionnePremier() {
  const int32_t n = m_pclMenu ? m_pclMenu->nGetNbOptions() : 0;
  for (int32_t i = 0; i < n; ++i)
    if (bSelectionnable(i)) {
      Selectionne(i, false);
      return;
    }
}

void CMenuContextuel::SelectionneSuivant() {
  const int32_t n = m_pclMenu ? m_pclMenu->nGetNbOptions() : 0;
  if (n == 0) return;
  // With no current option the search starts at 0. From option 2, with a separator at 3, it stops
  // at 4. Past the end it starts over from the first.
  for (int32_t i = std::max(0, m_nOptionCourante + 1); i < n; ++i)
    if (bSelectionnable(i)) {
      Selectionne(i, false);
      return;
    }
  SelectionnePremier();
}

void CMenuContextuel::SelectionnePrecedent() {
  const int32_t n = m_pclMenu ? m_pclMenu->nGetNbOptions() : 0;
  if (n == 0) return;
  // From the first option, or from none, the search starts at the last.
  const int32_t nDebut = m_nOptionCourante <= 0 ? n - 1 : m_nOptionCourante - 1;
  for (int32_t i = nDebut; i >= 0; --i)
    if (bSelectionnable(i)) {
      Selectionne(i, false);
      return;
    }
  // Reached when nothing before the current option can be highlighted, for instance from option 1
  // with a separator at 0. The search then starts over from the end.
  for (int32_t i = n - 1; i >= 0; --i)
    if (bSelectionnable(i)) {
      Selectionne(i, false);
      return;
    }
}

void CMenuContextuel::ChercheTouche(WPARAM nTouche) {
  // Adds the state of Shift and Ctrl to the key code, then looks for an option with that shortcut
  // in the menu. A key that matches nothing is ignored.
  uint32_t nCode = uint32_t(nTouche);
  if (ox::bToucheEnfoncee(VK_SHIFT)) nCode |= kBitMaj;
  if (ox::bToucheEnfoncee(VK_CONTROL)) nCode |= kBitCtrl;
  for (const uint32_t nMode : kRechercheTouches) {
    COptionMenu* pclOption = m_pclMenu->pclChercheRaccourci(nCode, nMode);
    if (!pclOption) continue;
    const int32_t nIndice = m_pclMenu->nGetIndexOption(pclOption);
    // Clearing the highlight first makes the next call a real change, so the option is repainted
    // and reported even if it was already current.
    Selectionne(-1, false);
    if (nIndice >= 0) {
      Selectionne(nIndice, false);
      ActiveOption(nIndice, false);
    } else {
      // A negative index means that the option is not directly in this menu, so there is no line
      // to highlight and it is run at once. Closing the chain may release both the option and this
      // popup, hence the two references.
      pclOption->AjouteReference();
      AjouteReference();
      FermeSousMenu();
      FermeTout();
      Choisit(*pclOption);
      nLibereReference();
      pclOption->nLibereReference();
    }
    return;
  }
}

LRESULT CMenuContextuel::OnKeyDown(WPARAM wParam, LPARAM lParam) {
  // The root receives the keys and each level hands them to its open child, so the deepest one
  // acts on them.
  if (m_pclEnfant && m_pclEnfant->hGetHwnd()) return m_pclEnfant->OnKeyDown(wParam, lParam);
  if (!m_pclMenu) return 0;
  const bool bRtl = bDroiteAGauche();
  WPARAM nTouche = wParam;
  // In a right-to-left layout the two arrows change places, so the cases below can be written for
  // left to right.
  if (bRtl && nTouche == VK_LEFT)
    nTouche = VK_RIGHT;
  else if (bRtl && nTouche == VK_RIGHT)
    nTouche = VK_LEFT;
  COptionMenu* pclCourante = m_pclMenu->pclGetOption(m_nOptionCourante);
  switch (nTouche) {
    case VK_RETURN:
      if (m_nOptionCourante >= 0) ActiveOption(m_nOptionCourante, false);
      return 0;
    case VK_ESCAPE:
      FermeTout();
      return 0;
    case VK_UP:
      if (!m_bBarre) SelectionnePrecedent();
      return 0;
    case VK_DOWN:
      if (!m_bBarre)
        SelectionneSuivant();
      else if (pclCourante && pclCourante->bEstMenu())
        bOuvreSousMenu(m_nOptionCourante, ox::kPopupPremiereOption);
      return 0;
    case VK_RIGHT:
      if (m_bBarre) {
        SelectionneSuivant();
      } else if (pclCourante && pclCourante->bEstMenu() && !pclCourante->bEstInactive()) {
        bOuvreSousMenu(m_nOptionCourante, ox::kPopupPremiereOption);
      } else if (m_pclParent && m_pclParent->m_bBarre) {
        // In a drop-down, Right on an option that cannot open moves on to the bar's next title.
        // That closes this level, so nothing of it is used after the call.
        m_pclParent->SelectionneSuivant();
      }
      return 0;
    case VK_LEFT:
      if (m_bBarre) {
        SelectionnePrecedent();
      } else if (m_pclParent && !m_pclParent->m_bBarre) {
        // Left closes this sub-menu and returns to its parent. This object may be gone afterwards,
        // and the method only returns.
        m_pclParent->FermeSousMenu();
      } else if (m_pclParent) {
        m_pclParent->SelectionnePrecedent();
      }
      return 0;
    default:
      ChercheTouche(wParam);
      return 0;
  }
}

LRESULT CMenuContextuel::OnSysKeyDown(WPARAM wParam, LPARAM lParam) {
  // Alt alone closes the menu. With Alt held, another key works as it does without it.
  if (wParam == VK_MENU) {
    FermeTout();
    return 0;
  }
  return OnKeyDown(wParam, lParam);
}

// ---- Mouse and timers

LRESULT CMenuContextuel::OnMouseMove(WPARAM, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const int32_t nIndice = nOptionSousPoint(point);
  // A bar keeps its highlight when the pointer leaves its titles.
  if (nIndice == m_nOptionCourante || (m_bBarre && nIndice < 0)) return 0;
  if (m_nOptionCourante >= 0) {
    RedessineOption(m_nOptionCourante);
    // The sub-menu is not closed at once: the pointer may cross other options on its way to it.
    // OnTimer decides after half a second.
    if (m_pclEnfant && m_nMinuterieFermeture < 0) {
      SetTimer(hGetHwnd(), kMinuterieFermeture, kDelaiSousMenu, nullptr);
      m_nMinuterieFermeture = int32_t(kMinuterieFermeture);
    }
    ArreteMinuterie(m_nMinuterieOuverture);
    m_nOptionCourante = -1;
    if (m_pclMenu) m_pclMenu->SetOptionCourante(-1);
  }
  if (nIndice == ox::kOptionFlecheHaut || nIndice == ox::kOptionFlecheBas) return 0;
  Selectionne(nIndice, true);
  if (nIndice < 0) return 0;
  // The pointer may have crossed other options of the parent on its way here, so the parent's
  // highlight goes back to the option that opened this level. Keeping the child is essential,
  // since this level is that child.
  if (m_pclParent) m_pclParent->Selectionne(m_nIndiceParent, true);
  COptionMenu* pclOption = m_pclMenu->pclGetOption(nIndice);
  if (pclOption && pclOption->bEstMenu() && !pclOption->bEstInactive()) {
    // A bar opens its drop-down as soon as the pointer reaches the title; a popup waits for the
    // timer.
    if (m_bBarre) {
      bOuvreSousMenu(nIndice, 0);
    } else if (m_nMinuterieOuverture < 0) {
      SetTimer(hGetHwnd(), kMinuterieOuverture, kDelaiSousMenu, nullptr);
      m_nMinuterieOuverture = int32_t(kMinuterieOuverture);
    }
  }
  return 0;
}

void CMenuContextuel::Defile(bool bHaut) {
  RECT rc{};
  if (!bRectOption(m_pclMenu->nGetPremiereVisible(), rc)) return;
  // One step is the height of the first visible option. With a step of 22 and a limit of 300,
  // scrolling down from 290 stops at 300, not 312.
  const int32_t nPas = rc.bottom - rc.top;
  const int32_t nMax = std::max(0, m_nHauteurContenu - m_nHauteurVisible);
  const int32_t nNouveau = bHaut ? std::max(0, m_nDecalage - nPas) : std::min(nMax, m_nDecalage + nPas);
  if (nNouveau == m_nDecalage) return;
  m_nDecalage = nNouveau;
  InvalidateRect(hGetHwnd(), nullptr, FALSE);
  // Paint messages come only when the queue is otherwise empty, so painting at once keeps a held
  // arrow from scrolling without any visible change.
  UpdateWindow(hGetHwnd());
}

LRESULT CMenuContextuel::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const int32_t nIndice = nOptionSousPoint(point);
  if (nIndice == ox::kOptionFlecheHaut || nIndice == ox::kOptionFlecheBas) {
    const bool bHaut = nIndice == ox::kOptionFlecheHaut;
    // The first step is immediate, and the timer repeats it until the button is released.
    Defile(bHaut);
    m_bDefileHaut = bHaut ? 1 : 0;
    if (m_nMinuterieDefilement < 0) {
      SetTimer(hGetHwnd(), kMinuterieDefilement, kPeriodeDefilement, nullptr);
      m_nMinuterieDefilement = int32_t(kMinuterieDefilement);
    }
    return 0;
  }
  if (nIndice >= 0) {
    COptionMenu* pclOption = m_pclMenu->pclGetOption(nIndice);
    if (!pclOption || pclOption->bSeparateur()) return 0;
    // A press opens sub-menus, while a plain option waits for the release. On a bar, a second
    // press on the open title closes the menu.
    if (pclOption->bEstMenu()) ActiveOption(nIndice, pclOption->bEstDansBarre());
    return 0;
  }
  // A menu of a control: a press on another control of the library, shown in a window, closes the menu and
  // reaches that control. A press anywhere else waits for its release, which closes the menu.
  POINT ecran = point;
  ClientToScreen(hGetHwnd(), &ecran);
  // Holds only when the owner is a control inside a window, not a window itself.
  if (m_pclProprietaire && !m_pclProprietaire->pclGetServicesAffichage() &&
      m_pclProprietaire->pclGetChampFenetreMere()) {
    const HWND hCible = WindowFromPoint(ecran);
    CChamp* pclCible = hCible ? CChamp::pclGetChampParHwnd(hCible) : nullptr;
    if (pclCible && pclCible != m_pclProprietaire && !pclCible->pclGetServicesAffichage() &&
        pclCible->pclGetChampFenetreMere()) {
      AjouteReference();
      FermeTout();
      POINT client = ecran;
      ScreenToClient(hCible, &client);
      // The press is posted, not sent, so the control handles it once this popup has finished
      // closing. The point was converted to screen coordinates while the popup still had its
      // window.
      PostMessageW(hCible, WM_LBUTTONDOWN, wParam, MAKELPARAM(client.x, client.y));
      nLibereReference();
    }
  }
  return 0;
}

LRESULT CMenuContextuel::OnLButtonUp(WPARAM, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  const int32_t nIndice = nOptionSousPoint(point);
  if (nIndice == ox::kOptionFlecheHaut || nIndice == ox::kOptionFlecheBas) {
    ArreteMinuterie(m_nMinuterieDefilement);
    // The repaint gives the arrow back its released look.
    InvalidateRect(hGetHwnd(), nullptr, FALSE);
    return 0;
  }
  if (nIndice < 0) {
    if (m_bBarre) {
      // A release on the bar outside any title leaves the bar open.
      RECT client{};
      GetClientRect(hGetHwnd(), &client);
      if (PtInRect(&client, point)) return 0;
    }
    FermeTout();
    return 0;
  }
  COptionMenu* pclOption = m_pclMenu->pclGetOption(nIndice);
  // A release on a separator, a sub-menu or an inactive option leaves the menu open.
  if (pclOption && !pclOption->bSeparateur() && !pclOption->bEstMenu()) ActiveOption(nIndice, false);
  return 0;
}

LRESULT CMenuContextuel::OnRButtonDown(WPARAM, LPARAM lParam) {
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  RECT client{};
  GetClientRect(hGetHwnd(), &client);
  const RECT zone = m_bBarre ? client : RectOptions();
  // A right press inside the options does nothing. Outside them it closes the menu and is passed
  // on to the window underneath.
  if (PtInRect(&zone, point)) return 0;
  POINT ecran = point;
  ClientToScreen(hGetHwnd(), &ecran);
  AjouteReference();
  FermeTout();
  // The target is looked up after the closing, so that the popups no longer cover it.
  if (const HWND hCible = WindowFromPoint(ecran)) {
    POINT cible = ecran;
    ScreenToClient(hCible, &cible);
    PostMessageW(hCible, WM_RBUTTONDOWN, 0, MAKELPARAM(cible.x, cible.y));
  }
  nLibereReference();
  return 0;
}

LRESULT CMenuContextuel::OnTimer(WPARAM wParam, LPARAM) {
  switch (wParam) {
    case kMinuterieDefilement:
      Defile(m_bDefileHaut != 0);
      return 0;
    case kMinuterieOuverture:
      ArreteMinuterie(m_nMinuterieOuverture);
      // The sub-menu of this option is already open, because the pointer came back to it in time.
      if (m_pclEnfant && m_pclEnfant->m_nIndiceParent == m_nOptionCourante) return 0;
      FermeSousMenu();
      if (m_nOptionCourante >= 0) bOuvreSousMenu(m_nOptionCourante, ox::kPopupAnime);
      return 0;
    case kMinuterieFermeture:
      ArreteMinuterie(m_nMinuterieFermeture);
      // Closes the sub-menu only if another option is highlighted by now. If the pointer went into
      // the sub-menu, its first move there put this level's highlight back on the opening option,
      // and the sub-menu stays.
      if (m_pclEnfant && m_nOptionCourante >= 0 && m_pclEnfant->m_nIndiceParent != m_nOptionCourante) FermeSousMenu();
      return 0;
    default:
      return 0;
  }
}

// ---- Choosing

void CMenuContextuel::ActiveOption(int32_t nIndice, bool bBascule) {
  COptionMenu* pclOption = m_pclMenu ? m_pclMenu->pclGetOption(nIndice) : nullptr;
  if (!pclOption || pclOption->bEstInactive() || pclOption->nGetEtat() == ox::kOptionInactive) return;
  // Closing the chain or running the option can release both objects, so each is held until the
  // end.
  AjouteReference();
  pclOption->AjouteReference();
  if (pclOption->bEstMenu()) {
    if (m_pclEnfant && m_pclEnfant->m_nIndiceParent == nIndice && m_pclEnfant->hGetHwnd()) {
      // Only a press on a bar's title asks for this toggle; activating an open sub-menu by key
      // leaves it open.
      if (bBascule) FermeTout();
    } else {
      FermeSousMenu();
      bOuvreSousMenu(nIndice, 0);
    }
  } else if (CChampTable* pclTable = pclTableDeColonne(*pclOption)) {
    BasculeColonne(*pclTable, nIndice, *pclOption);
  } else {
    FermeSousMenu();
    // The popups are gone before the option's code runs, as that code may show windows of its own.
    FermeTout();
    Choisit(*pclOption);
  }
  pclOption->nLibereReference();
  nLibereReference();
}

CChampTable* CMenuContextuel::pclTableDeColonne(const COptionMenu& option) const {
  if (!m_pclProprietaire || !m_pclMenu) return nullptr;
  const int32_t nType = m_pclProprietaire->nGetType();
  if (nType != ox::nIdType(ox::ControlType::Table) && nType != ox::nIdType(ox::ControlType::HierarchicalTable))
    return nullptr;
  // The identifier gives the column by its distance from the first: kIdColonnes + 3 is column 3.
  // Values outside 0 to 200 are other commands.
  const int32_t nColonne = int32_t(option.nGetIdOption()) - ox::table_menu::kIdColonnes;
  if (nColonne < 0 || nColonne > kDerniereColonneMenu) return nullptr;
  // A short menu closes as any other: the application sets how many options keep it open.
  const int32_t nMinimum = gpclContexteApplication ? gpclContexteApplication->nGetOption30000() : 4;
  if (m_pclMenu->nGetNbOptions() < nMinimum) return nullptr;
  return static_cast<CChampTable*>(m_pclProprietaire);
}

void CMenuContextuel::BasculeColonne(CChampTable& table, int32_t nIndice, COptionMenu& option) {
  // The popup stays open: it hides while the table lays out its columns again, so that the shadow, captured anew,
  // shows the table as it now is.
  const HWND hFenetre = hGetHwnd();
  if (hFenetre) ShowWindow(hFenetre, SW_HIDE);
  table.BasculeVisibiliteColonne(int32_t(option.nGetIdOption()) - ox::table_menu::kIdColonnes, &option);
  RedessineOption(nIndice);
  // The owner has to be painted before the capture, which copies what is on the screen.
  if (m_hProprietaire && IsWindow(m_hProprietaire)) UpdateWindow(m_hProprietaire);
  m_ombreBas.Libere();
  m_ombreCote.Libere();
  // Changing the columns may have closed the popup, in which case there is nothing left to show.
  if (!hFenetre || !IsWindow(hFenetre)) return;
  RECT rc{};
  GetWindowRect(hFenetre, &rc);
  CaptureOmbre(rc);
  ShowWindow(hFenetre, SW_SHOW);
  // Takes the mouse back for this popup, because Boucle stops as soon as no level of the chain
  // holds the capture.
  SetCapture(hFenetre);
}

void CMenuContextuel::Choisit(COptionMenu& option) {
  if (m_hProprietaire && IsWindow(m_hProprietaire)) UpdateWindow(m_hProprietaire);
  if (option.bMarqueListeFenetres()) {
    ActiveFenetreListe(option);
    return;
  }
  const uint16_t nId = option.nGetIdOption();
  // Internal commands, the automatic range and menus without an owner go to the owner's handle as
  // WM_COMMAND. The other options run their own code through Execute.
  const bool bInterne = !m_pclProprietaire || m_pclProprietaire->bEstCommandeInterne(nId) ||
                        (nId >= kIdAutomatiqueMin && nId <= kIdAutomatiqueMax);
  if (bInterne) {
    if (m_pclProprietaire) {
      CChronoAction chrono;
      chrono.Demarre(m_pclProprietaire);
      if (nId >= kIdAutomatiqueMin) chrono.nCodeSecond = nId;
      chrono.Arrete();
    }
    // Posted, so the command is handled after the menu's code has returned.
    if (m_hProprietaire) PostMessageW(m_hProprietaire, WM_COMMAND, WPARAM(nId), 0);
    return;
  }
  // TODO(bridge): the application's interception hook is told the choice (identifier, option name) first.
  AjouteReference();
  option.Execute(m_pclProprietaire);
  nLibereReference();
}

// ---- The tracking loop

bool CMenuContextuel::bPossedeCapture() const {
  const HWND hCapture = GetCapture();
  if (!hCapture) return false;
  for (const CMenuContextuel* pclPopup = this; pclPopup; pclPopup = pclPopup->m_pclEnfant)
    if (pclPopup->hGetHwnd() == hCapture) return true;
  return false;
}

void CMenuContextuel::RedirigeSouris(MSG& msg) {
  // This position is already in screen coordinates and serves for messages that have no window.
  // Otherwise the message's own point is converted.
  const DWORD nPosition = GetMessagePos();
  POINT ecran{GET_X_LPARAM(nPosition), GET_Y_LPARAM(nPosition)};
  if (msg.hwnd) {
    ecran = POINT{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &ecran);
  }
  // The deepest level whose body holds the point takes the message.
  CMenuContextuel* pclCible = nullptr;
  for (CMenuContextuel* pclPopup = this; pclPopup; pclPopup = pclPopup->m_pclEnfant) {
    if (!pclPopup->hGetHwnd()) continue;
    // The body leaves out the shadow, so a point over the shadow belongs to whatever level lies
    // beneath it, if there is one.
    const RECT corps = pclPopup->RectCorps();
    if (PtInRect(&corps, ecran)) pclCible = pclPopup;
  }
  // A point outside all levels goes to the root, whose button handlers close the menu.
  if (!pclCible) pclCible = this;
  if (pclCible->hGetHwnd() == msg.hwnd) return;
  // The capture moves with the message, so this level also receives what happens outside its
  // window. bPossedeCapture accepts any level of the chain as its holder.
  if (GetCapture() != pclCible->hGetHwnd()) SetCapture(pclCible->hGetHwnd());
  POINT client = ecran;
  ScreenToClient(pclCible->hGetHwnd(), &client);
  msg.hwnd = pclCible->hGetHwnd();
  msg.lParam = MAKELPARAM(client.x, client.y);
}

void CMenuContextuel::Boucle() {
  const HWND hRacine = hGetHwnd();
  if (!hRacine) return;
  // Handling a message can close the chain and release this object, so the loop keeps its own
  // reference and gives it back on both ways out.
  AjouteReference();
  SetCapture(hRacine);
  POINT dernier{};
  GetCursorPos(&dernier);
  bool bFin = false;
  while (!bFin) {
    MSG msg{};
    // Only these kinds of message are taken. Other posted messages, such as the WM_COMMAND from
    // Choisit, wait in the queue until the loop has ended.
    const bool bMessage = PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, kSourisDernier, PM_REMOVE) ||
                          PeekMessageW(&msg, nullptr, WM_NCHITTEST, WM_NCHITTEST, PM_REMOVE) ||
                          PeekMessageW(&msg, nullptr, WM_SETCURSOR, WM_SETCURSOR, PM_REMOVE) ||
                          PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
                          PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) ||
                          PeekMessageW(&msg, nullptr, kPointeurPremier, kPointeurDernier, PM_REMOVE);
    if (!bMessage) {
      // With no input waiting, pending paints run and the thread rests briefly, so that the loop
      // does not keep the processor busy.
      TraitePeintures();
      Sleep(1);
    } else {
      bool bDistribue = true;
      if (msg.message == WM_MOUSEMOVE) {
        POINT ecran{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        if (msg.hwnd) ClientToScreen(msg.hwnd, &ecran);
        // Windows also reports moves when the pointer stays still, for instance when a window
        // appears under it. Passing them on would take the highlight away from an option chosen by
        // key.
        if (ecran.x == dernier.x && ecran.y == dernier.y) {
          bDistribue = false;
        } else {
          dernier = ecran;
        }
      }
      if (!bDistribue) continue;
      if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
        // Keys go to the root whatever window has the focus, and OnKeyDown hands them down the
        // chain.
        msg.hwnd = hRacine;
      } else if (msg.message >= WM_MOUSEFIRST && msg.message <= kSourisDernier) {
        RedirigeSouris(msg);
      }
      DispatchMessageW(&msg);
    }
    if (!IsWindow(hRacine)) bFin = true;
    // The capture has gone to something outside the chain, so tracking stops. ReleaseCapture is
    // not called on this path, since it would take the capture from its new holder.
    if (!bFin && !bPossedeCapture()) {
      nLibereReference();
      return;
    }
  }
  ReleaseCapture();
  nLibereReference();
}
