// The menu bar that the library draws: one walker lays the options out as a wrapping bar or as a vertical list
// (the popup menu window uses the list), and the bar follows the mouse, opens its drop-downs and chooses options.
#include <windows.h>

#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/images/theme_loader.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"

namespace {
// The bar keeps this much room at its right edge before it wraps.
constexpr int32_t kMargeDroite = 6;
// Added to an option's measured width in the wrapping bar, so a text measured 40 wide takes 52
// here and 54 with the themed spacing.
constexpr int32_t kEspacementClassique = 12;
constexpr int32_t kEspacementTheme = 14;
constexpr int32_t kEspaceIconeFille = 4;

// The maximised active child of an MDI frame, whose icon and caption buttons the bar makes room for.
bool bFilleAgrandie(CFenetre* pclFenetre) {
  return pclFenetre && pclFenetre->Mdi().bParentMdi() && pclFenetre->bFilleMDIAgrandie();
}
}  // namespace

// Counts measuring passes, not options: a walk that has to measure five options adds one, and a
// walk over kept sizes adds nothing.
uint32_t gnMesuresMenus = 0;

uint32_t nGetNbMesuresMenus() { return gnMesuresMenus; }

// A themed bar spaces its items wider, from Windows Vista on.
int32_t nGetEspacementBarre() { return bEstWindowsVista() && bThemeActif() ? kEspacementTheme : kEspacementClassique; }

// A non-zero aspect is enough by itself. With aspect 0, only the window's main menu can qualify,
// and only while that window draws its menu.
bool CMenu::bDessineParBibliotheque() const {
  if (nGetAspect() != 0) return true;
  CFenetre* pclFenetre = pclGetFenetre();
  return pclFenetre && pclFenetre->Menus().pclMenuPrincipal == this && pclFenetre->bMenuDessine();
}

// Gives the height of one bar row. The system's menu height, scaled by the window's zoom, serves
// when the system draws the bar or there are no options. Otherwise the first option is measured
// and stands for the whole bar: 20 at 150 % gives 30, and a first option 34 high gives a row of
// 35.
int32_t CMenu::nGetHauteurLigneBarre(CFenetre* pclFenetre) {
  int32_t h = GetSystemMetrics(SM_CYMENU);
  if (pclFenetre) h = MulDiv(h, static_cast<CChamp*>(pclFenetre)->nGetZoomFenetre(), 100);
  if (!bDessineParBibliotheque() || m_tabOptions.empty()) return h;
  // Zero or less means not measured yet. Once a height is kept it wins over the one just computed
  // from the zoom, so whatever changes the row height has to reset this field.
  if (m_nHauteurLigneBarre > 0) return m_nHauteurLigneBarre;
  int32_t w = 0, hOption = 0;
  m_tabOptions.front()->MesureDC(pclFenetre, nullptr, w, hOption);
  m_nHauteurLigneBarre = std::max(hOption, h) + 1;
  return m_nHauteurLigneBarre;
}

// The result depends on the mode: measuring returns the number of rows, the hit test and the
// rectangle search return an option's index or -1, and drawing returns -1. Keeping the four modes
// in one loop makes the drawn places and the clickable places agree.
int32_t CMenu::nParcourtBarre(int32_t nMode, DemandeBarre& demande) {
  CFenetre* pclFenetre = demande.pclFenetre;
  CChamp* pclProprietaire = pclFenetre;
  int32_t x = demande.rc.left;
  int32_t nHaut = demande.rc.top;
  const int32_t nLargeur = demande.rc.right - demande.rc.left;
  // With a rectangle from 0 to 300 the limit is 294; an option ending exactly there still fits.
  const int32_t nLimite = demande.rc.left + nLargeur - kMargeDroite;
  demande.nLignes = 1;
  const bool bFille = demande.bRetour && bFilleAgrandie(pclFenetre);
  // Only the first row is shifted for the child's icon, since a wrapped row starts again at the
  // left edge.
  if (bFille) x += kEspaceIconeFille + GetSystemMetrics(SM_CXSMICON);
  const int32_t nEspacement = nGetEspacementBarre();
  const int32_t nLigne = demande.bRetour ? nGetHauteurLigneBarre(pclFenetre) : 0;
  // One device context for the whole walk: the options are measured once each.
  const HWND hFenetre = pclFenetre ? static_cast<CChamp*>(pclFenetre)->hGetHwnd() : nullptr;
  HDC hdc = demande.hdc;
  // Comparing the counts catches options added or removed while the flag stayed set, and keeps the
  // index into m_tailles in range below.
  const bool bMesure = !m_bTaillesValides || m_tailles.size() != m_tabOptions.size();
  // A context is opened only when the caller gave none and this walk measures or draws, so a hit
  // test over kept sizes opens none.
  const bool bDCPropre = !hdc && (bMesure || nMode == kParcoursDessin);
  const ox::WindowDc propre = bDCPropre ? ox::WindowDc(hFenetre) : ox::WindowDc();
  if (bDCPropre) hdc = propre.get();
  // The options are measured once, together, and kept until something changes their sizes: hovering, hit tests
  // and repaints walk the kept sizes.
  if (bMesure) {
    // Hidden options keep a 0 by 0 entry so that both arrays share their indexes. An option shown
    // later therefore stays at that size until the sizes are measured again.
    m_tailles.assign(m_tabOptions.size(), SIZE{0, 0});
    for (size_t i = 0; i < m_tabOptions.size(); ++i) {
      if (!m_tabOptions[i]->bEstVisible()) continue;
      int32_t w = 0, h = 0;
      m_tabOptions[i]->MesureDC(pclProprietaire, hdc, w, h);
      m_tailles[i] = SIZE{w, h};
    }
    m_bTaillesValides = true;
    ++gnMesuresMenus;
  }
  int32_t nResultat = -1;
  bool bPremierDeLigne = true;
  for (size_t i = 0; i < m_tabOptions.size(); ++i) {
    COptionMenu* pclOption = m_tabOptions[i];
    if (!pclOption->bEstVisible()) continue;
    const int32_t w = m_tailles[i].cx;
    const int32_t h = m_tailles[i].cy;
    RECT rc{};
    if (demande.bRetour) {
      int32_t nDebut = x;
      x += nEspacement + w;
      // With left 0, limit 294, spacing 12 and three options 100 wide, the first two cover 0 to
      // 112 and 112 to 224. The third would end at 336, so it moves to 0 to 112 on a second row.
      // The first visible option never wraps, which avoids an empty row above an option wider than
      // the bar.
      if (x > nLimite && !bPremierDeLigne) {
        nDebut = demande.rc.left;
        nHaut += nLigne;
        x = demande.rc.left + nEspacement + w;
        ++demande.nLignes;
      }
      bPremierDeLigne = false;
      // The spacing belongs to the option's rectangle, so neighbours touch and the mouse meets no
      // gap between them.
      rc = RECT{nDebut, nHaut, x, nHaut + nLigne};
    } else {
      rc = RECT{demande.rc.left, nHaut, demande.rc.left + nLargeur, nHaut + h};
      nHaut += h;
    }
    if (nMode == kParcoursDessin) {
      // The caller either names the highlighted option or asks for the one under the mouse.
      const int32_t nSelection = demande.nSelection == DemandeBarre::kSelectionSurvol ? m_nSurvole : demande.nSelection;
      pclOption->Dessine(hdc, rc, int32_t(i) == nSelection);
    } else if (nMode == kParcoursTest) {
      const POINT point{demande.x, demande.y};
      // PtInRect leaves out the right and bottom edges, so a point on a shared edge belongs to the
      // next option only.
      if (PtInRect(&rc, point)) {
        nResultat = int32_t(i);
        break;
      }
    } else if (nMode == kParcoursRect && int32_t(i) == demande.nIndice) {
      demande.rcOption = rc;
      nResultat = int32_t(i);
      break;
    }
  }
  if (nMode == kParcoursMesure && bFille) {
    // The child's caption buttons follow the last option. With a button size of 19 they take 55,
    // so options ending at 250 reach 305, pass a limit of 294 and cost one more row.
    x += 3 * GetSystemMetrics(SM_CXMENUSIZE) - 2;
    if (x > nLimite) ++demande.nLignes;
  }
  if (nMode == kParcoursMesure) return demande.nLignes;
  if (nMode == kParcoursTest) demande.nIndice = nResultat;
  return nResultat;
}

void CMenu::DessineBarre(CFenetre* pclFenetre, HDC hdc, const RECT& rc) {
  DemandeBarre demande;
  demande.pclFenetre = pclFenetre;
  demande.hdc = hdc;
  demande.rc = rc;
  nParcourtBarre(kParcoursDessin, demande);
}

int32_t CMenu::nOptionSousPoint(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc, bool bRetour) {
  DemandeBarre demande;
  demande.pclFenetre = pclFenetre;
  demande.rc = rc;
  demande.bRetour = bRetour;
  demande.x = x;
  demande.y = y;
  return nParcourtBarre(kParcoursTest, demande);
}

int32_t CMenu::nGetNbLignesBarre(CFenetre* pclFenetre, int32_t nLargeur) {
  DemandeBarre demande;
  demande.pclFenetre = pclFenetre;
  demande.rc = RECT{0, 0, nLargeur, 0};
  return nParcourtBarre(kParcoursMesure, demande);
}

// The output is emptied first, so a hidden option or an index out of range gives false and an
// empty rectangle.
bool CMenu::GetRectOption(CFenetre* pclFenetre, const RECT& rc, int32_t nIndice, RECT& rcOption, bool bRetour) {
  DemandeBarre demande;
  demande.pclFenetre = pclFenetre;
  demande.rc = rc;
  demande.bRetour = bRetour;
  demande.nIndice = nIndice;
  rcOption = RECT{};
  if (nParcourtBarre(kParcoursRect, demande) < 0) return false;
  rcOption = demande.rcOption;
  return true;
}

// Turns a screen point into one relative to the window's corner, not its client area. For a window
// from 100 to 500, x 120 becomes 20, or 380 when the window is mirrored, where x counts from the
// right edge.
POINT CMenu::ConvertitPoint(CFenetre* pclFenetre, POINT point) {
  RECT fenetre{};
  if (!pclFenetre || !GetWindowRect(static_cast<CChamp*>(pclFenetre)->hGetHwnd(), &fenetre)) return point;
  if (static_cast<CChamp*>(pclFenetre)->bEstDroiteAGauche())
    point.x = fenetre.right - point.x;
  else
    point.x -= fenetre.left;
  point.y -= fenetre.top;
  return point;
}

void CMenu::RedessineOptionBarre(CFenetre* pclFenetre, int32_t nIndice) {
  if (pclFenetre && nIndice >= 0) pclFenetre->RedessineOptionMenu(nIndice);
}

bool CMenu::bSurvoleBarre(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc) {
  const POINT point = ConvertitPoint(pclFenetre, POINT{x, y});
  int32_t nIndice = nOptionSousPoint(pclFenetre, point.x, point.y, rc, true);
  if (nIndice >= 0 && m_tabOptions[size_t(nIndice)]->bEstInactive()) nIndice = -1;
  if (nIndice == m_nSurvole) return m_nSurvole >= 0;
  // The new index is stored before the redraws because drawing reads m_nSurvole; otherwise the old
  // option could be painted highlighted again.
  const int32_t nAncien = std::exchange(m_nSurvole, nIndice);
  RedessineOptionBarre(pclFenetre, nAncien);
  if (nIndice < 0) return false;
  RedessineOptionBarre(pclFenetre, nIndice);
  return true;
}

bool CMenu::bCliqueBarre(CFenetre* pclFenetre, int32_t x, int32_t y, const RECT& rc) {
  const POINT point = ConvertitPoint(pclFenetre, POINT{x, y});
  const int32_t nIndice = nOptionSousPoint(pclFenetre, point.x, point.y, rc, true);
  if (nIndice < 0 || m_tabOptions[size_t(nIndice)]->bEstInactive()) return false;
  OuvreOption(pclFenetre, nIndice, rc, false, true, false, true);
  return true;
}

void CMenu::ApresOuverture(CFenetre* pclFenetre, int32_t nIndice, const RECT& rc) {
  CChamp* pclChamp = pclFenetre;
  // The window object can outlive its handle, for instance when the option's code closed the
  // window.
  if (!pclChamp->hGetHwnd() || !IsWindow(pclChamp->hGetHwnd())) return;
  m_nSurvole = -1;
  RECT rcOption{};
  if (!GetRectOption(pclFenetre, rc, nIndice, rcOption, true)) return;
  const POINT origine = pclChamp->Geometrie().ptOrigineClient;
  // The option's rectangle is relative to the window, so the client origin is taken off before the
  // redraw.
  OffsetRect(&rcOption, -origine.x, -origine.y);
  pclFenetre->Redessine(&rcOption);
}

void CMenu::OuvreOption(CFenetre* pclFenetre, int32_t nIndice, const RECT& rc, bool bClavier, bool bOuvre,
                        bool bRetourneFenetre, bool bModal, IEcouteurBarreMenu* pclEcouteur) {
  COptionMenu* pclOption = pclGetOption(nIndice);
  if (!pclFenetre || !pclOption) return;
  const ox::KeepAlive garde(*pclFenetre);
  // The option's own code may remove it from the menu; this reference keeps it alive until Execute
  // has returned. Past its release only the index is used.
  pclOption->AjouteReference();
  if (CMenu* pclSousMenu = pclOption->pclGetMenu()) {
    pclSousMenu->SetEtatStyle(1);
    // The bar overlay lies over the bar, given relative to the window.
    AfficheBarreMenu(this, pclFenetre, rc, nIndice, bOuvre, bClavier, bModal, nullptr, pclEcouteur);
  } else {
    pclOption->Execute(pclFenetre);
  }
  (void)bRetourneFenetre;
  pclOption->nLibereReference();
  if (!garde.ObjectGone()) ApresOuverture(pclFenetre, nIndice, rc);
}

void CMenu::OuvreParClavier(CFenetre* pclFenetre, const RECT& rc) {
  const int32_t nPremiere = nGetPremiereVisible();
  if (!pclFenetre || nPremiere < 0) return;
  const ox::KeepAlive garde(*pclFenetre);
  // Pending paints are carried out now, so the bar and the desktop are up to date before the
  // overlay appears.
  UpdateWindow(static_cast<CChamp*>(pclFenetre)->hGetHwnd());
  UpdateWindow(GetDesktopWindow());
  AfficheBarreMenu(this, pclFenetre, rc, nPremiere, m_tabOptions[size_t(nPremiere)]->bEstMenu(), true, true, nullptr,
                   nullptr);
  if (!garde.ObjectGone()) ApresOuverture(pclFenetre, nPremiere, rc);
}
