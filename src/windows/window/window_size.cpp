// Where and how large a window's native window will be: the opening rectangle, the correction to the monitor's
// DPI, the outer size for a client size, the DPI of the window, and the resize of a window whose collapsible zone
// opens or closes.
#include <windows.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/container/collapsible_zone.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/windows_version.h"
#include "windows/menu/menu.h"
#include "windows/window/monitors.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// The step by which a window moves away from an identical one, at 96 DPI.
constexpr int32_t kPasDecalage96 = 26;

// Flags of `bDecaleSiSuperposee`.
enum DecalageFenetre : uint32_t {
  kDecalageHomonymes = 0x1,  // only visible windows of the same name and modal loop
  kDecalageRestaure = 0x2,   // put the rectangle back when the move fails
  kDecalageVersHaut = 0x4,   // move up and left
};

int32_t nVersDpi(int32_t n, int32_t nDpi) { return MulDiv(n, nDpi, ox::kDesignDpi); }
int32_t nVers96(int32_t n, int32_t nDpi) { return nDpi > 0 ? MulDiv(n, ox::kDesignDpi, nDpi) : n; }

void Decale(RECT& rc, int32_t dx, int32_t dy) { OffsetRect(&rc, dx, dy); }

}  // namespace

// ---- Outer size, description size

int32_t CFenetre::nGetEtatOuverture() {
  const int32_t nEtat = m_ouverture.nEtatOuverture;
  if (m_mdi.bFilleMdi()) {
    if (nEtat == static_cast<int32_t>(ox::OpeningState::kSystemDefault))
      return static_cast<int32_t>(ox::OpeningState::kAtPosition);
    if (nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea))
      return static_cast<int32_t>(ox::OpeningState::kCentredOnParent);
  }
  return nEtat;
}

void CFenetre::GetTailleFenetrePourClient(SIZE& taille, int32_t nLargeurClient, int32_t nHauteurClient) {
  // The window lays itself out inside the margins of its drawn frame, unless it is marked.
  const bool bDansMarges = bModeCadreEtendu() && !m_liens.bFenetreMarquee;
  if (m_cadre.bSansBordure() && !bDansMarges) {
    taille = SIZE{nLargeurClient, nHauteurClient};
    return;
  }
  RECT rc{0, 0, nLargeurClient, nHauteurClient};
  if (bDansMarges) {
    const RECT& marges = m_cadre.rcMargesCadre;
    rc.right -= nVersDpi(marges.left, m_taille.nDpiX) + nVersDpi(marges.right, m_taille.nDpiX);
    rc.bottom -= nVersDpi(marges.top, m_taille.nDpiY) + nVersDpi(marges.bottom, m_taille.nDpiY);
  }
  DWORD nStyle = 0;
  DWORD nStyleEtendu = 0;
  const HWND hWnd = hGetHwnd();
  if (hWnd) {
    nStyle = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE));
    nStyleEtendu = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_EXSTYLE));
  } else {
    AjusteStyles(nStyle, nStyleEtendu);
  }
  // A native menu bar is part of the frame; a bar that the library draws above the client area adds its own height.
  CMenu* pclMenu = m_menus.pclMenuPrincipal;
  const bool bOptions = pclMenu && pclMenu->nGetNbOptions() > 0 && pclMenu->bEstVisible();
  const bool bDessine = bOptions && bMenuDessine();
  const HMENU hMenu = hWnd ? GetMenu(hWnd) : nullptr;
  const bool bMenu = hWnd ? hMenu && GetMenuItemCount(hMenu) > 0 && !bDessine
                          : bOptions && !bDessine && !m_liens.bFenetreMarquee && !(nStyle & WS_CHILD);
  AdjustWindowRectEx(&rc, nStyle, bMenu, nStyleEtendu);
  if (bDessine && !bMenuDansForme()) rc.top -= nGetHauteurBarreMenu(nLargeurClient);
  taille = SIZE{nLargeur(rc), nHauteur(rc)};
  if (!hWnd) {
    Geometrie().nCadreX = -rc.left;
    Geometrie().nCadreY = -rc.top;
  }
}

void CFenetre::MetAJourTailleFenetre() {
  // The description's client size at the window's current DPI.
  const int32_t nLargeurClient = m_taille.nLargeurDescription ? nVersDpi(m_taille.nLargeurDescription, m_taille.nDpiX)
                                                              : m_taille.nLargeurDescriptionDpi;
  const int32_t nHauteurClient = m_taille.nHauteurDescription ? nVersDpi(m_taille.nHauteurDescription, m_taille.nDpiY)
                                                              : m_taille.nHauteurDescriptionDpi;
  SIZE taille{};
  GetTailleFenetrePourClient(taille, nLargeurClient, nHauteurClient);
  m_taille.tailleExterieureDpi = taille;
  Geometrie().nLargeur96 = nVers96(taille.cx, m_taille.nDpiX);
  Geometrie().nHauteur96 = nVers96(taille.cy, m_taille.nDpiY);
}

void CFenetre::CalculeTailleDescription() {
  int32_t nLargeurClient = 0;
  int32_t nHauteurClient = 0;
  if (HWND hWnd = hGetHwnd()) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    nLargeurClient = nLargeur(rc);
    nHauteurClient = nHauteur(rc);
  } else {
    // Without a native window: the outer size at the window's DPI less the frame for an empty client area.
    SIZE cadre{};
    GetTailleFenetrePourClient(cadre, 0, 0);
    nLargeurClient = std::max(nVersDpi(Geometrie().nLargeur96, m_taille.nDpiX) - int32_t(cadre.cx), 0);
    nHauteurClient = std::max(nVersDpi(Geometrie().nHauteur96, m_taille.nDpiY) - int32_t(cadre.cy), 0);
  }
  m_taille.nLargeurDescription = nVers96(nLargeurClient, m_taille.nDpiX);
  m_taille.nHauteurDescription = nVers96(nHauteurClient, m_taille.nDpiY);
  m_taille.nLargeurDescriptionDpi = nVersDpi(m_taille.nLargeurDescription, m_taille.nDpiX);
  m_taille.nHauteurDescriptionDpi = nVersDpi(m_taille.nHauteurDescription, m_taille.nDpiY);
  m_taille.nLargeurReference = m_taille.nLargeurDescriptionDpi;
  m_taille.nHauteurReference = m_taille.nHauteurDescriptionDpi;
}

// ---- DPI

bool CFenetre::bSuitDpiMoniteur() { return m_taille.bSuitDpiMoniteur != 0; }

bool CFenetre::bDpiNonStandard() {
  return bSuitDpiMoniteur() && !(m_taille.nDpiX == ox::kDesignDpi && m_taille.nDpiY == ox::kDesignDpi);
}

void CFenetre::ChangeDpi(int32_t nDpiX, int32_t nDpiY) {
  m_taille.nLargeurReference = MulDiv(m_taille.nLargeurDescription, nDpiX, ox::kDesignDpi);
  m_taille.nHauteurReference = MulDiv(m_taille.nHauteurDescription, nDpiY, ox::kDesignDpi);
  m_taille.nLargeurDescriptionDpi = m_taille.nLargeurReference;
  m_taille.nHauteurDescriptionDpi = m_taille.nHauteurReference;
  // The controls read their DPI from the window (`nGetDpi`), so they take the new one at their next measure.
  // The menus take the window's DPI.
  if (m_menus.pclMenuPrincipal) m_menus.pclMenuPrincipal->SetDPI(nDpiY);
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->SetDPI(nDpiY);
}

void CFenetre::GetRectPourDpi(int32_t nDpi, RECT& rc) {
  int32_t nLargeurClient = Geometrie().nLargeurClient;
  int32_t nHauteurClient = Geometrie().nHauteurClient;
  if (HWND hWnd = hGetHwnd()) {
    RECT rcClient{};
    GetClientRect(hWnd, &rcClient);
    nLargeurClient = nLargeur(rcClient);
    nHauteurClient = nHauteur(rcClient);
  }
  // Both axes by the vertical DPI, as the window keeps one DPI.
  const int32_t nDpiActuel = m_taille.nDpiY > 0 ? m_taille.nDpiY : ox::kDesignDpi;
  SIZE taille{};
  GetTailleFenetrePourClient(taille, MulDiv(nLargeurClient, nDpi, nDpiActuel),
                             MulDiv(nHauteurClient, nDpi, nDpiActuel));
  rc.right = rc.left + taille.cx;
  rc.bottom = rc.top + taille.cy;
}

void CFenetre::ReappliqueStyles() {
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) {
      pclChamp->AppliqueStyleFenetre();
      pclChamp->AppliqueStyleEtenduFenetre();
    }
  }
  // The menus apply their style again.
  if (m_menus.pclMenuPrincipal) m_menus.pclMenuPrincipal->AppliqueStyleEtat();
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->AppliqueStyleEtat();
  if (HWND hWnd = hGetHwnd())
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CFenetre::CorrigeRectMoniteur(RECT& rc) {
  bool bDpiTrouve = false;
  if (bSuitDpiMoniteur()) {
    int32_t nDpi = 0;
    CFenetre* pclParente = m_mdi.pclFenetreParente;
    if (m_mdi.bFilleMdi() && pclParente)
      nDpi = pclParente->Taille().nDpiX;
    else
      nDpi = nGetDpiMoniteurPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    if (nDpi != 0) {
      if (nDpi != m_taille.nDpiX) ChangeDpiMoniteur(nDpi, rc);
      bDpiTrouve = true;
    }
  }
  if (bDpiNonStandard())
    ChangeDpi(m_taille.nDpiX, m_taille.nDpiY);
  else if (!bSuitDpiMoniteur() || bDpiTrouve)
    ReappliqueStyles();
}

// ---- Opening rectangle

void CFenetre::CalculeRectOuverture(HWND hParent, RECT& rc) {
  using ox::OpeningState;
  RECT travail{};
  GetRectTravailMoniteur(hParent, travail, false);
  const int32_t nEtatInitial = nGetEtatOuverture();
  int32_t nEtat = nEtatInitial;
  MetAJourTailleFenetre();
  if ((nEtat == int32_t(OpeningState::kCentredOnParent) || nEtat == int32_t(OpeningState::kCentredOnParentCascading)) &&
      (!hParent || IsIconic(hParent)))
    nEtat = int32_t(OpeningState::kCentredOnWorkArea);
  if (nEtat == int32_t(OpeningState::kAtPosition) && !m_mdi.pclFenetreParente)
    nEtat = int32_t(OpeningState::kSystemDefault);
  const bool bHorsEcran = nEtat == int32_t(OpeningState::kOffScreen);

  // For the time of the computation the window takes the DPI of the monitor it opens on.
  const int32_t nDpiAvantX = m_taille.nDpiX;
  const int32_t nDpiAvantY = m_taille.nDpiY;
  bool bDpiChange = false;
  if (bSuitDpiMoniteur() && !bHorsEcran) {
    const int32_t nDpi = nGetDpiMoniteurPoint((travail.left + travail.right) / 2, (travail.top + travail.bottom) / 2);
    if (nDpi != 0 && nDpi != m_taille.nDpiX) {
      m_taille.nDpiX = m_taille.nDpiY = nDpi;
      bDpiChange = true;
      MetAJourTailleFenetre();
    }
  }
  // When one of the window's alternative layouts applies, its size replaces the outer size.
  SIZE agencement{Geometrie().nLargeur96, Geometrie().nHauteur96};
  const bool bAgencement = bGetTailleAgencement(ox::kAgencementOuverture, agencement);
  const bool bTailleDpi = !bAgencement && m_taille.tailleExterieureDpi.cx > 0 && m_taille.tailleExterieureDpi.cy > 0;
  const int32_t W = bTailleDpi ? m_taille.tailleExterieureDpi.cx : nVersDpi(agencement.cx, m_taille.nDpiX);
  const int32_t H = bTailleDpi ? m_taille.tailleExterieureDpi.cy : nVersDpi(agencement.cy, m_taille.nDpiY);
  const int32_t xDescription = nVersDpi(Geometrie().nX96, m_taille.nDpiX);
  const int32_t yDescription = nVersDpi(Geometrie().nY96, m_taille.nDpiY);
  auto centre = [&](const RECT& zone) {
    const int32_t x = zone.left + (nLargeur(zone) - W) / 2;
    const int32_t y = zone.top + (nHauteur(zone) - H) / 2;
    rc = RECT{x, y, x + W, y + H};
    Geometrie().nX96 = nVers96(x, m_taille.nDpiX);
    Geometrie().nY96 = nVers96(y, m_taille.nDpiY);
  };

  switch (m_ouverture.bFenetrePopup ? int32_t(OpeningState::kSystemDefault) : nEtat) {
    case int32_t(OpeningState::kAtPosition): {
      int32_t x = xDescription;
      int32_t y = yDescription;
      if (!m_mdi.bFilleMdi() && m_mdi.pclFenetreParente) {
        CFenetre& parente = *m_mdi.pclFenetreParente;
        POINT position{parente.Geometrie().nX, parente.Geometrie().nY};
        if (HWND hParente = parente.hGetHwnd()) {
          RECT rcParente{};
          GetWindowRect(hParente, &rcParente);
          position = POINT{rcParente.left, rcParente.top};
        }
        x += position.x;
        y += position.y;
      }
      rc = RECT{x, y, x + W, y + H};
      break;
    }
    case int32_t(OpeningState::kCentredOnWorkArea):
      centre(travail);
      break;
    case int32_t(OpeningState::kCentredOnParent):
    case int32_t(OpeningState::kCentredOnParentCascading): {
      RECT zone{};
      if (m_mdi.bFilleMdi()) {
        if (hParent) GetClientRect(hParent, &zone);
      } else {
        GetWindowRect(hParent, &zone);
      }
      centre(zone);
      break;
    }
    case int32_t(OpeningState::kOffScreen):
      m_ouverture.ptPositionHorsEcran = POINT{xDescription, yDescription};
      rc = RECT{ox::kOffScreenPosition.x, ox::kOffScreenPosition.y, ox::kOffScreenPosition.x + W,
                ox::kOffScreenPosition.y + H};
      break;
    default:
      rc = RECT{Geometrie().nX, Geometrie().nY, Geometrie().nX + W, Geometrie().nY + H};
      break;
  }

  if (bDpiChange) {
    m_taille.nDpiX = nDpiAvantX;
    m_taille.nDpiY = nDpiAvantY;
    MetAJourTailleFenetre();
  }

  // A window whose bottom falls below the usable area moves up, when its top stays inside it; not over the host's
  // main window while that one is hidden or a child.
  const HWND hPrincipale = gpclContexteApplication ? gpclContexteApplication->hGetFenetreHote() : nullptr;
  const bool bParentVisible =
      hParent && IsWindowVisible(hParent) && !(GetWindowLongPtrW(hParent, GWL_STYLE) & WS_CHILD);
  if (!bHorsEcran && (!hParent || hParent != hPrincipale || bParentVisible)) {
    RECT utile{};
    GetRectTravailMoniteur(hParent, utile, true);
    const int32_t d = rc.bottom - utile.bottom;
    if (d > 0 && rc.top - d >= utile.top) Decale(rc, 0, -d);
  }
  // The remembered size and position replace the rectangle when their record still fits the window; an off-screen
  // window keeps its remembered place for when it shows.
  {
    int32_t nAgrandie = 0;
    RECT rcMemorise = rc;
    if (bRestaureTaillePosition(rcMemorise, nAgrandie, hParent, m_taille.nDpiX)) {
      m_memorisation.nAffichageRestaure = nAgrandie ? 1 : 2;
      rc = rcMemorise;
      if (nEtatInitial == int32_t(OpeningState::kOffScreen)) {
        m_ouverture.ptPositionHorsEcran = POINT{rc.left, rc.top};
        OffsetRect(&rc, ox::kOffScreenPosition.x - rc.left, ox::kOffScreenPosition.y - rc.top);
      }
      m_memorisation.bPlacementRestaure = 1;
    }
  }
  if (!bHorsEcran) {
    const int32_t d = m_mdi.bFilleMdi() ? -rc.top : travail.top - rc.top;
    if (d > 0) Decale(rc, 0, d);
  }
  // A popup window is glued to its anchor control instead, and never opens maximised or restored from a record.
  if (m_ouverture.bFenetrePopup && m_ouverture.pclChampAncre) {
    m_memorisation.nAffichageRestaure = 0;
    PlacePopup(rc, false);
    return;
  }
  bDecaleSiSuperposee(
      rc, nEtatInitial == int32_t(OpeningState::kCentredOnParentCascading) ? kDecalageRestaure : kDecalageHomonymes);
}

void CFenetre::ListeFenetresHomonymes(ox::ReferenceSnapshot<CFenetre>& fenetres) {
  const wchar_t* pszNom = pszGetNom();
  ox::ReferenceSnapshot<CFenetre> toutes;
  InstantaneFenetres(toutes);
  for (CFenetre* pclAutre : toutes) {
    if (pclAutre == this || pclAutre->Modal().pclFenetreBoucle != m_modal.pclFenetreBoucle) continue;
    const wchar_t* pszAutre = pclAutre->pszGetNom();
    if (!pszNom || !pszAutre || lstrcmpW(pszNom, pszAutre) != 0) continue;
    if (!pclAutre->hGetHwnd() || !IsWindowVisible(pclAutre->hGetHwnd())) continue;
    fenetres.Add(pclAutre);
  }
}

bool CFenetre::bDecaleSiSuperposee(RECT& rc, uint32_t nDrapeaux) {
  if ((nDrapeaux & kDecalageHomonymes) && m_ouverture.bFenetrePrincipale) return false;
  if (m_ouverture.bFenetrePopup || m_mdi.bFilleMdi()) return false;

  ox::ReferenceSnapshot<CFenetre> fenetres;
  if (nDrapeaux & kDecalageHomonymes) {
    ListeFenetresHomonymes(fenetres);
  } else {
    ox::ReferenceSnapshot<CFenetre> toutes;
    InstantaneFenetres(toutes);
    for (CFenetre* pclAutre : toutes)
      if (pclAutre != this) fenetres.Add(pclAutre);
  }
  auto bOccupe = [&fenetres](POINT coin) {
    for (CFenetre* pclAutre : fenetres) {
      RECT rcAutre{};
      if (pclAutre->hGetHwnd() && GetWindowRect(pclAutre->hGetHwnd(), &rcAutre) && rcAutre.left == coin.x &&
          rcAutre.top == coin.y)
        return true;
    }
    return false;
  };
  if (fenetres.Empty() || !bPointSurMoniteur(rc.left, rc.top) || !bPointSurMoniteur(rc.right, rc.bottom) ||
      !bOccupe(POINT{rc.left, rc.top}))
    return false;

  const RECT recu = rc;
  const int32_t nSens = (nDrapeaux & kDecalageVersHaut) ? -1 : 1;
  const int32_t dx = nSens * nVersDpi(kPasDecalage96, m_taille.nDpiX);
  const int32_t dy = nSens * nVersDpi(kPasDecalage96, m_taille.nDpiY);
  for (;;) {
    Decale(rc, dx, dy);
    if (bPointSurMoniteur(rc.right, rc.bottom)) {
      if (!bOccupe(POINT{rc.left, rc.top})) return true;
      continue;
    }
    if (!(nDrapeaux & kDecalageRestaure)) return false;  // the rectangle stays at the last step
    rc = recu;
    if (nDrapeaux & kDecalageVersHaut) return false;
    return bDecaleSiSuperposee(rc, kDecalageRestaure | kDecalageVersHaut);
  }
}

// ---- Queries

bool CFenetre::bAscenseursActifs() {
  return m_taille.bAscenseurs && m_liens.pclProjet && !m_liens.bFenetreMarquee && !m_mdi.bParentMdi();
}

bool CFenetre::bParentEstEnfant() {
  const HWND hWnd = hGetHwnd();
  const HWND hParent = hWnd ? GetParent(hWnd) : nullptr;
  return hParent && (GetWindowLongW(hParent, GWL_STYLE) & WS_CHILD) && !m_mdi.bFilleMdi();
}

// ---- Collapsible zones

void CFenetre::AjusteHauteurZoneRepliable(CChamp* pclZone, int32_t nHauteur, int32_t nDelta, uint32_t nDrapeaux) {
  const bool bSuspendre = (nDrapeaux & ox::kZoneDessinSuspendu) != 0;
  const bool bSuspenduAvant = bEstSuspendu();
  const bool bChangeSuspension = bSuspendre != bSuspenduAvant;
  // The window's drawing and its controls' drawing are suspended (or resumed) together for the change.
  if (bChangeSuspension) SuspendDessin(bSuspendre);
  const int32_t bSansAncrageAvant = m_taille.bSansAncrage;
  m_taille.bSansAncrage = 1;

  // A zone in an internal window that a control of this window shows: the window of the zone is that control, and
  // the height is the control's; this window keeps its size.
  auto* pclZoneRepliable = dynamic_cast<CChampZoneRepliable*>(pclZone);
  if (CChamp* pclHote = pclZoneRepliable ? pclZoneRepliable->pclGetHoteFenInterne() : nullptr) {
    pclHote->SetTaille(pclHote->Geometrie().nLargeur, std::max(0, nHauteur + nDelta));
  } else if ((nDrapeaux & ox::kZoneDefilement) && bAscenseursActifs()) {
    m_taille.nHauteurDescriptionDpi += nDelta;
    MetAJourAscenseurs();
  } else if (HWND hWnd = hGetHwnd()) {
    RECT rcClient{};
    GetClientRect(hWnd, &rcClient);
    SIZE taille{};
    GetTailleFenetrePourClient(taille, nLargeur(rcClient), nHauteur + nDelta);
    SetWindowPos(hWnd, nullptr, 0, 0, taille.cx, taille.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  m_taille.bSansAncrage = bSansAncrageAvant;
  if (bChangeSuspension) SuspendDessin(bSuspenduAvant);
}

void CFenetre::AjusteApresRedimension() { MetAJourAscenseurs(); }

bool CFenetre::bPrete() const { return m_ouverture.bOuvertureAffichee != 0; }
