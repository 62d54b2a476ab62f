// The window's menus: the commands of its menu options, and whether its menu bar is native or drawn by the library.
#include <windows.h>

#include <wctype.h>

#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_services.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/elements/menu_option_element.h"
#include "draw/images/theme_loader.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_title.h"

namespace {
// The commands that a window handles itself through WM_COMMAND.
constexpr UINT kCommandesFenetre1Min = 29850;
constexpr UINT kCommandesFenetre1Max = 29854;
constexpr UINT kCommandesFenetre2Min = 29875;
constexpr UINT kCommandesFenetre2Max = 29878;
// The identifiers of the automatic features' menus.
constexpr UINT kIdAutomatiqueMin = 29900;
constexpr UINT kIdAutomatiqueMax = 32170;
// The menu bar's colour when it has none of its own.
constexpr uint32_t kCouleurBarreDefaut = ox::kCouleurFondMenu;
// The visual state of an option of a menu bar, whose background is the bar's colour.
constexpr int32_t kEtatBarre = 1;
// Options of `PeintBarreMenuClient`: the bar is drawn as it is even in a greyed window; the rectangle moves by the
// frame offsets.
constexpr int32_t kBarreSansGrisage = 1;
constexpr int32_t kBarreDecaleeCadre = 2;

// The attachment of a control's context menu to its window.
constexpr int32_t kMenuContextuelChamp = 3;

// The owner query that climbs through the containers to the internal-window control that holds a control.
constexpr int32_t kProprietaireDansConteneurs = 0;

}  // namespace

// ---- Context menus

CMenu* CFenetre::pclChercheMenuPopup(const CChamp& champ, const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  // The menus of the internal windows that hold the control come first, the innermost first.
  CChamp* pclInterne = nullptr;
  for (CChamp* pclDepuis = const_cast<CChamp*>(&champ);
       pclDepuis->pclGetProprietaireLecture(kProprietaireDansConteneurs, pclInterne) && pclInterne &&
       pclInterne != pclDepuis;
       pclDepuis = pclInterne) {
    auto* pclHebergee = dynamic_cast<CFenetre*>(pclInterne->pclGetFenetreInterneAffichee());
    if (pclHebergee && pclHebergee != this)
      if (CMenu* pclMenu = pclHebergee->pclChercheMenuSupplementaire(pszNom, nullptr)) return pclMenu;
  }
  return pclChercheMenuSupplementaire(pszNom, nullptr);
}

void CFenetre::AdopteMenuContextuel(CMenu& menu) { menu.SetFenetre(this, kMenuContextuelChamp); }

int32_t CFenetre::nGetStyleMenu() {
  CMenu* pclPrincipal = Menus().pclMenuPrincipal;
  return pclPrincipal ? pclPrincipal->nGetAspect() : 0;
}

void CFenetre::AfficheMenuChamp(CChamp& champ, CMenu& menu, POINT point) {
  // The window draws the owner-drawn items of the menu while it shows; a menu shown from an option's code of
  // another one puts the first back after it.
  CMenu* pclAvant = std::exchange(Menus().pclMenuContextuelAffiche, &menu);
  const ox::KeepAlive garde(*this);
  menu.AfficheEnPopup(&champ, point.x, point.y);
  if (garde.Continue()) Menus().pclMenuContextuelAffiche = pclAvant;
}

bool CFenetre::bExecuteRaccourciMenu(COptionMenu& option, uint32_t nTouche) {
  return bTraiteRaccourciMenu(&option, static_cast<int32_t>(nTouche), 1, nullptr);
}

// ---- Commands

// ---- Popup menus and menu help

const wchar_t* CFenetre::pszNomMenuPopup(int32_t nIdentifiant) {
  if (nIdentifiant < 1 || nIdentifiant > 0xFFFF) return nullptr;
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires)
    if (pclMenu && pclMenu->nGetIdOption() == nIdentifiant) return pclMenu->pszGetNom() ? pclMenu->pszGetNom() : L"";
  return nullptr;
}

bool CFenetre::bAMenuPopup(const CChamp& champ, const wchar_t* pszNom) {
  return pclChercheMenuPopup(champ, pszNom) != nullptr;
}

bool CFenetre::bAfficheAideMenu(UINT nElement, UINT nDrapeaux, HMENU hMenu) {
  COptionMenu* pclOption = nullptr;
  if (nDrapeaux & MF_POPUP) {
    // The item is a sub-menu: the option that owns the native sub-menu at that position.
    const HMENU hSousMenu = hMenu ? GetSubMenu(hMenu, static_cast<int>(nElement)) : nullptr;
    if (!hSousMenu) return false;
    const auto Cherche = [&](CMenu* pclMenu) {
      if (!pclMenu || pclOption) return;
      pclMenu->ParcourtOptions(
          [&](COptionMenu& option) {
            if (!pclOption && option.bEstMenu() && option.pclGetMenu()->hGetMenuNatif() == hSousMenu)
              pclOption = &option;
          },
          true);
    };
    Cherche(Menus().pclMenuPrincipal);
    for (CMenu* pclMenu : Menus().lstMenusSupplementaires) Cherche(pclMenu);
  } else {
    pclOption = pclChercheOptionMenuId(static_cast<uint16_t>(nElement));
  }
  if (!pclOption) return false;
  // Menu options carry no help text of their own: the bar shows the empty text while the option is selected.
  AfficheMessage(L"", false, -1);
  return true;
}

void CFenetre::EffaceAideMenu() { AfficheMessage(L"", false, -1); }

bool CFenetre::bEstCommandeInterne(UINT nCommande) {
  return (nCommande >= kCommandesFenetre1Min && nCommande <= kCommandesFenetre1Max) ||
         (nCommande >= kCommandesFenetre2Min && nCommande <= kCommandesFenetre2Max);
}

ox::MenuCommandOutcome CFenetre::ExecuteCommandeMenu(UINT nCommande) {
  const UINT nId = LOWORD(nCommande);
  // The window's own commands and the automatic features' go to their handlers, never back to an option.
  if (bEstCommandeInterne(nId) || (nId >= kIdAutomatiqueMin && nId <= kIdAutomatiqueMax))
    return ox::MenuCommandOutcome::kNoOption;
  COptionMenu* pclOption = pclChercheOptionMenuId(uint16_t(nId));
  if (!pclOption || pclOption->bEstMenu() || pclOption->bSeparateur()) return ox::MenuCommandOutcome::kNoOption;
  if (!pclOption->bEstVisible() || pclOption->bEstInactive() || pclOption->nGetEtat() == ox::kOptionInactive)
    return ox::MenuCommandOutcome::kRefused;
  pclOption->Execute(this);
  return ox::MenuCommandOutcome::kExecuted;
}

void CFenetre::SetChampMenuContextuel(CChamp* pclChamp) {
  if (gpclContexteApplication) gpclContexteApplication->SetChampCourant(pclChamp);
}

CChamp* CFenetre::pclPrendChampMenuContextuel() {
  if (!gpclContexteApplication) return nullptr;
  return gpclContexteApplication->SetChampCourant(nullptr);
}

// ---- Native or drawn menu bar

bool CFenetre::bMenuDansForme() {
  const ox::WindowFrame& cadre = Cadre();
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  return cadre.bFormePersonnalisee && (cadre.nMargeFormeX != -1 || cadre.nMargeFormeY != -1) && pclMenu &&
         pclMenu->nGetNbOptions() > 0 && !bModeCadreEtendu();
}

bool CFenetre::bMenuDessine() {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu || pclMenu->nGetNbOptions() == 0) return false;
  return bMenuDansForme() || pclMenu->nGetAspect() != 0;
}

bool CFenetre::bMenuNonNatif() {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu || !pclMenu->bEstVisible()) return false;
  if (pclMenu->nGetNbOptions() > 0) {
    const HWND hWnd = hGetHwnd();
    if ((hWnd && (GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD)) || Liens().bFenetreMarquee) return true;
  }
  return bMenuDessine();
}

// ---- Geometry of the drawn menu bar

bool CFenetre::bPeintBarreMenu() {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu || pclMenu->nGetNbOptions() == 0 || !pclMenu->bEstVisible() || pclMenu->nGetNbVisibles() == 0)
    return false;
  if (bDoitEtrePeinteGrisee() || bMenuNonNatif()) return true;
  int32_t nCouleur = 0;
  GetCouleurBarreMenu(nCouleur);
  return !bCouleurParDefaut(uint32_t(nCouleur)) && nCouleurRGB(uint32_t(nCouleur)) != nCouleurRGB(kCouleurBarreDefaut);
}

int32_t CFenetre::nGetHauteurBarreMenu(int32_t nLargeur) {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu) return 0;
  const int32_t nLigne = pclMenu->nGetHauteurLigneBarre(this);
  if (nLargeur <= 0) return nLigne;
  return pclMenu->nGetNbLignesBarre(this, nLargeur) * nLigne + (bThemeActif() ? 1 : 0);
}

void CFenetre::GetRectZoneClient(RECT& rc, bool bCoordonneesFenetre) {
  // The frame offsets: with a native window, where its client area begins as last computed; before, the offsets
  // that the opening size gave.
  POINT cadre{};
  GetDecalageCadre(cadre);
  if (hGetHwnd() && !IsIconic(hGetHwnd()) && !bEstDroiteAGauche()) cadre = Geometrie().ptOrigineClient;
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  int32_t nLargeur = client.right - client.left;
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  const bool bForme = bMenuDansForme();
  if (bForme) {
    nLargeur = Geometrie().nLargeurClient;
    if (!Liens().bFenetreMarquee && (!pclMenu || !pclMenu->bEstVisible() || pclMenu->nGetNbVisibles() == 0)) {
      rc = RECT{0, 0, 0, 0};
      return;
    }
  }
  const HWND hWnd = hGetHwnd();
  if (hWnd && (GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_VSCROLL) && bAscenseursActifs())
    nLargeur += GetSystemMetrics(SM_CXVSCROLL);
  if (!bForme) {
    const int32_t nHauteur = nGetHauteurBarreMenu(nLargeur);
    rc = RECT{cadre.x, cadre.y - nHauteur, cadre.x + nLargeur, cadre.y};
  } else {
    const int32_t x = nDpiDepuis96(Cadre().nMargeFormeX);
    const int32_t y = nDpiDepuis96(Cadre().nMargeFormeY);
    rc.left = cadre.x + x;
    rc.top = cadre.y + y;
    rc.right = cadre.x + nLargeur - x;
    rc.bottom = rc.top + nGetHauteurBarreMenu(rc.right - rc.left);
  }
  if (!bCoordonneesFenetre) OffsetRect(&rc, -cadre.x, -cadre.y);
}

void CFenetre::GetCouleurBarreMenu(int32_t& nCouleur) {
  nCouleur = int32_t(ox::kCouleurDefaut);
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu) return;
  const uint32_t nMenu = pclMenu->Style().etat(kEtatBarre).nGetCouleurFond();
  if (nMenu != ox::kCouleurDefautMenu) nCouleur = int32_t(nMenu);
}

void CFenetre::RedessineOptionMenu(int32_t nOption) {
  if (!bAFenetreSysteme()) return;
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu || !bMenuDessine()) {
    DrawMenuBar(hGetHwnd());
    return;
  }
  RECT zone{};
  GetRectZoneClient(zone, true);
  RECT rc{};
  if (!pclMenu->GetRectOption(this, zone, nOption, rc, true)) return;
  const POINT origine = Geometrie().ptOrigineClient;
  OffsetRect(&rc, -origine.x, -origine.y);
  if (bMenuDansForme()) {
    if (Menus().pclBarreMenu) Menus().pclBarreMenu->Invalide(nullptr, ox::kInvalidateErase);
    InvalidateRect(hGetHwnd(), &rc, TRUE);
    return;
  }
  Redessine(&rc);
}

void CFenetre::AjusteRectFenetre(RECT& rc) {
  // A frameless window that lays itself out inside its own frame margins keeps the rectangle. The margins are four
  // widths, not a rectangle: any of them set is enough.
  if (bAMargesPropres()) return;
  DWORD nStyle = 0;
  DWORD nStyleEtendu = 0;
  AjusteStyles(nStyle, nStyleEtendu);
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  const bool bOptions = pclMenu && pclMenu->nGetNbOptions() > 0;
  const bool bDessine = bMenuDessine();
  const bool bForme = bMenuDansForme();
  RECT fenetre = rc;
  if (bModeCadreEtendu()) {
    const RECT& marges = Cadre().rcMargesCadre;
    fenetre.right -= nDpiDepuis96(marges.left) + nDpiDepuis96(marges.right);
    fenetre.bottom -= nDpiDepuis96(marges.top) + nDpiDepuis96(marges.bottom);
  }
  AdjustWindowRectEx(&fenetre, nStyle, bOptions && !bDessine && !bForme, nStyleEtendu);
  if (bDessine && !bForme) fenetre.top -= nGetHauteurBarreMenu(rc.right - rc.left);
  rc.left += fenetre.left - rc.left;
  rc.top += fenetre.top - rc.top;
  rc.right += fenetre.right - rc.right;
  rc.bottom += fenetre.bottom - rc.bottom;
}

// ---- MDI frame with a maximised child

bool CFenetre::bFilleMDIAgrandie() {
  // A closing child that no other child can replace no longer counts.
  CFenetre* pclActive = pclGetFilleMDIActive(false);
  return pclActive && pclActive->hGetHwnd() && IsZoomed(pclActive->hGetHwnd());
}

void CFenetre::GetRectIconeFille(int32_t /*nBarre*/, RECT& rc) {
  RECT barre{};
  GetRectZoneClient(barre, true);
  const int32_t nCote = GetSystemMetrics(SM_CXSMICON);
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  const int32_t nLigne = pclMenu ? pclMenu->nGetHauteurLigneBarre(this) : nCote;
  rc.left = barre.left + 2;
  rc.top = barre.top + (nLigne - nCote) / 2;
  rc.right = rc.left + nCote;
  rc.bottom = rc.top + nCote;
}

void CFenetre::DessineIconeFille(CContexteDessin& contexte, int32_t nBarre) {
  const HWND hClient = hGetHwnd() ? FindWindowExW(hGetHwnd(), nullptr, L"MDICLIENT", nullptr) : nullptr;
  const HWND hActive = hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  if (!hActive) return;
  const auto hIcone = reinterpret_cast<HICON>(SendMessageW(hActive, WM_GETICON, ICON_SMALL, 0));
  if (!hIcone) return;
  RECT rc{};
  GetRectIconeFille(nBarre, rc);
  if (nBarre) OffsetRect(&rc, -rc.left + 2, 0);
  DrawIconEx(contexte.hDC, rc.left + contexte.nOrigineX, rc.top + contexte.nOrigineY, hIcone, rc.right - rc.left,
             rc.bottom - rc.top, 0, nullptr, DI_NORMAL);
}

// ---- Painting the bar

void CFenetre::PeintBarreMenuClient(HDC hdc, int32_t nOptions) {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!hdc || !pclMenu || pclMenu->nGetNbOptions() == 0 || (hGetHwnd() && IsIconic(hGetHwnd()))) return;
  RECT rc{};
  GetRectZoneClient(rc, true);
  if (nOptions & kBarreDecaleeCadre) {
    POINT cadre{};
    GetDecalageCadre(cadre);
    OffsetRect(&rc, cadre.x, cadre.y);
  }
  int32_t nCouleur = 0;
  GetCouleurBarreMenu(nCouleur);
  const uint32_t nFond = !bCouleurParDefaut(uint32_t(nCouleur)) ? uint32_t(nCouleur) : kCouleurBarreDefaut;
  if (!bCouleurParDefaut(uint32_t(nCouleur)) || !bMenuDansForme())
    FillRect(hdc, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
  if (!bDoitEtrePeinteGrisee() || (nOptions & kBarreSansGrisage)) {
    pclMenu->DessineBarre(this, hdc, rc);
    return;
  }
  // A greyed window draws its bar in a buffer clipped to the bar and copies it back greyed.
  const ox::ScopedDcState etat(hdc);
  IntersectClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
  CDoubleTampon tampon(hdc, rc);
  if (!tampon.hDC) {
    pclMenu->DessineBarre(this, hdc, rc);
    return;
  }
  tampon.CopieDepuisCible(0);
  pclMenu->DessineBarre(this, tampon.hDC, rc);
  tampon.RestitueGrise();
}

void CFenetre::PeintBarreMenuNonClient(HDC hdc, int32_t nCouleur) {
  RECT rc{};
  GetRectZoneClient(rc, true);
  if (IsRectEmpty(&rc) || !hdc) return;
  CDoubleTampon tampon(hdc, rc);
  const HDC hTampon = tampon.hDC ? tampon.hDC : hdc;
  const uint32_t nFond = !bCouleurParDefaut(uint32_t(nCouleur)) ? uint32_t(nCouleur) : kCouleurBarreDefaut;
  FillRect(hTampon, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
  if (CMenu* pclMenu = Menus().pclMenuPrincipal) pclMenu->DessineBarre(this, hTampon, rc);
  if (Mdi().bParentMdi() && bFilleMDIAgrandie()) DessineBoutonsFilleSousSouris(hTampon);
  if (tampon.hDC) tampon.Restitue();
}

void CFenetre::PeintDefautSansBarreMenu(HRGN hRegion, HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (hdc) {
    ProcDefaut(hWnd, WM_PRINT, WPARAM(hdc), PRF_NONCLIENT);
    return;
  }
  // Where the desktop composition renders the standard frame, the system paints the region as it came.
  if (bEstWindowsVista() && bRenduNonClientDWM() &&
      Cadre().nCadre == static_cast<int32_t>(ox::WindowFrameKind::kNormal)) {
    ProcDefaut(hWnd, WM_NCPAINT, WPARAM(hRegion ? hRegion : reinterpret_cast<HRGN>(1)), 0);
    return;
  }
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  const ox::GdiObject<HRGN> tout((hRegion == reinterpret_cast<HRGN>(1) || !hRegion) ? CreateRectRgnIndirect(&fenetre)
                                                                                    : nullptr);
  RECT barre{};
  GetRectZoneClient(barre, true);
  OffsetRect(&barre, fenetre.left, fenetre.top);
  const ox::GdiObject<HRGN> zoneBarre(CreateRectRgnIndirect(&barre));
  const ox::GdiObject<HRGN> reste(CreateRectRgn(0, 0, 0, 0));
  CombineRgn(reste.get(), tout ? tout.get() : hRegion, zoneBarre.get(), RGN_DIFF);
  ProcDefaut(hWnd, WM_NCPAINT, WPARAM(reste.get()), 0);
}

void CFenetre::PeintNonClient(HRGN hRegion, HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (!bPeintBarreMenu()) {
    if (hdc) {
      ProcDefaut(hWnd, WM_PRINT, WPARAM(hdc), PRF_NONCLIENT);
      return;
    }
    // A control's pop-up window with a frame of its own that has not shown yet keeps the system from painting a
    // frame that its first showing paints again.
    if (bEstWindowsVista() && Ouverture().bFenetrePopup && PeintureFenetre().bSansClipEnfants.load() &&
        Cadre().nCadre != static_cast<int32_t>(ox::WindowFrameKind::kNormal))
      return;
    const int32_t bAvant = std::exchange(TitreIcones().bPeintureNonClientEnCours, 1);
    ProcDefaut(hWnd, WM_NCPAINT, WPARAM(hRegion ? hRegion : reinterpret_cast<HRGN>(1)), 0);
    TitreIcones().bPeintureNonClientEnCours = bAvant;
    return;
  }
  if (!bMenuDessine())
    PeintDefautSansBarreMenu(hRegion, hdc);
  else if (hdc)
    ProcDefaut(hWnd, WM_PRINT, WPARAM(hdc), PRF_NONCLIENT);
  else
    ProcDefaut(hWnd, WM_NCPAINT, WPARAM(hRegion ? hRegion : reinterpret_cast<HRGN>(1)), 0);
  PeintAjoutsNonClient(hdc);
}

void CFenetre::PeintAjoutsNonClient(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bPeintBarreMenu()) return;
  const ox::WindowDc propre = hdc ? ox::WindowDc() : ox::WindowDc::Whole(hWnd);
  const HDC hCible = hdc ? hdc : propre.get();
  if (!hCible) return;
  const HPALETTE hPalette = SelectionnePalette(hCible);
  if (!bMenuDessine()) {
    int32_t nCouleur = 0;
    GetCouleurBarreMenu(nCouleur);
    PeintBarreMenuNonClient(hCible, nCouleur);
  } else if (!bMenuDansForme()) {
    PeintBarreMenuClient(hCible, 0);
    if (Mdi().bParentMdi() && bFilleMDIAgrandie()) DessineBoutonsFilleSousSouris(hCible);
  }
  RestaurePalette(hCible, hPalette);
}

// The window interface's non-client painting: without a device context the system has painted the frame already
// and only the library's additions follow.
void CFenetre::PeintNonClient(HDC hdc, int32_t /*x*/, int32_t /*y*/) {
  if (hdc)
    PeintNonClient(nullptr, hdc);
  else
    PeintAjoutsNonClient(nullptr);
  PeintAjoutsTitre(hdc);
}

// ---- Keys

bool CFenetre::bTraiteAltBarreMenu(int32_t nTouche, int32_t nDonneesTouche) {
  constexpr int32_t kBitEtendue = 1 << 24;
  if (nTouche != VK_MENU || (nDonneesTouche & kBitEtendue)) return false;
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  const HWND hWnd = hGetHwnd();
  if (!pclMenu || !hWnd) return false;
  if (bMenuDessine()) {
    RECT rc{};
    GetRectZoneClient(rc, true);
    pclMenu->OuvreParClavier(this, rc);
    return true;
  }
  if (GetMenu(hWnd)) {
    ProcDefaut(hWnd, WM_SYSKEYUP, VK_MENU, nDonneesTouche);
    return true;
  }
  return false;
}

// ---- The automatic help menu

namespace {
constexpr wchar_t kOptionAide[] = L"OmbrixHelp";
constexpr wchar_t kMenuAide[] = L"MENU_OmbrixHelp";
constexpr wchar_t kFenetreMenuAide[] = L"FI_MenuHOmbrixHelp";

// The main menu's "OmbrixHelp" option when it is a sub-menu.
CMenu* pclSousMenuAide(CMenu* pclPrincipal) {
  COptionMenu* pclOption = pclPrincipal ? pclPrincipal->pclChercheNom(kOptionAide) : nullptr;
  return pclOption ? pclOption->pclGetMenu() : nullptr;
}
}  // namespace

CMenu* CFenetre::pclGetMenuAide() {
  if (Menus().bMenuAideIndisponible) return nullptr;
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires)
    if (pclMenu->bEstNomme(kMenuAide)) return pclMenu;
  // The runtime's window that defines the menu opens through a temporary internal-window control: in the project's
  // code context, else in the window's own.
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) {
    Menus().bMenuAideIndisponible = 1;
    return nullptr;
  }
  auto* pclTemporaire = static_cast<CChampFenInterne*>(pclObjet);
  pclTemporaire->EtatFenetre().sNomFenetre.Affecte(kFenetreMenuAide);
  pclTemporaire->SetFenetreMere(this);
  const ox::KeepAlive garde(*this);
  IMachineVirtuelle* pclProjet = gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
  IMachineVirtuelle* pclPropre = ox::ContexteExecution(pclGetContexteExecution());
  CXError erreur;
  CFenetre* pclInterne = pclProjet ? pclTemporaire->bOuvre(pclProjet, &erreur) : nullptr;
  if (!pclInterne && garde.Continue() && pclPropre && pclPropre != pclProjet)
    pclInterne = pclTemporaire->bOuvre(pclPropre, &erreur);
  pclTemporaire->SetFenetreMere(nullptr);
  pclTemporaire->nLibereReference();
  if (!garde.Continue()) {
    if (pclInterne) pclInterne->nLibereReference();
    return nullptr;
  }
  if (!pclInterne) {
    Menus().bMenuAideIndisponible = 1;
    return nullptr;
  }
  // A window without the menu is asked again next time.
  CMenu* pclMenu =
      pclInterne->pclChercheMenuSupplementaire(kMenuAide, nullptr) ? pclEmprunteMenuAide(*pclInterne) : nullptr;
  pclInterne->nLibereReference();
  return pclMenu;
}

CMenu* CFenetre::pclEmprunteMenuAide(CFenetre& interne) {
  CMenu* pclMenu = interne.pclChercheMenuSupplementaire(kMenuAide, nullptr);
  if (!pclMenu) return nullptr;
  // This window's list takes its own reference; the internal window's list gives its one back.
  pclMenu->AjouteReference();
  CListeChainee<CMenu*>& liste = Menus().lstMenusSupplementaires;
  if (liste.nNombre() == 0 || !liste.pVaA(0) || !liste.pInsere(pclMenu, true)) liste.pInsere(pclMenu, false);
  pclMenu->SetFenetre(this, ox::kCopieLiee);
  interne.bRetireMenuSupplementaire(kMenuAide);
  int32_t nCompteur = nGetIdMenuMax() + 1;
  pclMenu->nRenumerote(nCompteur);
  if (gpclContexteApplication && gpclContexteApplication->bGroupwareActif() && Liens().pclProjet) {
    // The user's rights on the runtime's help window apply to the borrowed menu's options.
    const ox::KeepAlive garde(*this);
    const bool bDroitsAppliques = AppliqueDroitsGroupware(kFenetreMenuAide, 0, false) != 0;
    if (!garde.Continue()) return nullptr;
    if (!bDroitsAppliques) {
      // The borrowed menu leaves the list with its reference, so that no released menu stays listed.
      bRetireMenuSupplementaire(kMenuAide);
      return nullptr;
    }
  }
  return pclMenu;
}

void CFenetre::FusionneMenuAide() {
  CMenu* pclPrincipal = Menus().pclMenuPrincipal;
  COptionMenu* pclOption = pclPrincipal ? pclPrincipal->pclChercheNom(kOptionAide) : nullptr;
  if (!pclOption) return;
  CMenu* pclAide = pclGetMenuAide();
  if (!pclAide) return;
  CMenu* pclSousMenu = pclOption->pclGetMenu();
  if (!pclSousMenu) {
    pclOption = pclOption->pclCreeSousMenu();
    pclSousMenu = pclOption ? pclOption->pclGetMenu() : nullptr;
    if (!pclSousMenu) return;
    pclSousMenu->SetFenetre(this, ox::kCopieLiee);
  }
  int32_t nCompteur = nGetIdMenuMax() + 1;
  pclSousMenu->CopieOptions(pclAide, -1, ox::kCopieLiee, &nCompteur);
  if (pclPrincipal->MenuNatif().bExiste()) pclSousMenu->bCreeMenuNatifSimple();
}

void CFenetre::RafraichitMenuAide() {
  if (Menus().bMenuAideEnRafraichissement) return;
  CMenu* pclSousMenu = pclSousMenuAide(Menus().pclMenuPrincipal);
  CMenu* pclAide = pclSousMenu ? pclGetMenuAide() : nullptr;
  if (!pclAide) return;
  const ox::KeepAlive garde(*this);
  const ox::ScopeExit fin([&] {
    if (garde.Continue()) Menus().bMenuAideEnRafraichissement = 0;
  });
  Menus().bMenuAideEnRafraichissement = 1;
  for (int32_t i = pclSousMenu->nGetNbOptions() - 1; i >= 0; --i) pclSousMenu->SupprimeOption(i);
  int32_t nCompteur = nGetIdMenuMax() + 1;
  pclSousMenu->CopieOptions(pclAide, -1, ox::kCopieLiee, &nCompteur);
}

void CFenetre::RetireMenuAide() {
  CMenu* pclSousMenu = pclSousMenuAide(Menus().pclMenuPrincipal);
  if (!pclSousMenu || !pclGetMenuAide()) return;
  for (int32_t i = pclSousMenu->nGetNbOptions() - 1; i >= 0; --i) pclSousMenu->SupprimeOption(i);
  while (bRetireMenuSupplementaire(kMenuAide)) {
  }
}

// ---- Owner-drawn items of the native menus

COptionMenu* CFenetre::pclOptionDeDonnee(ULONG_PTR nDonnee) {
  if (!nDonnee) return nullptr;
  // The item data is only an address: it is used once it is found among the window's own options.
  COptionMenu* pclTrouvee = nullptr;
  const auto Cherche = [&](CMenu* pclMenu) {
    if (!pclMenu || pclTrouvee) return;
    pclMenu->ParcourtOptions(
        [&](COptionMenu& option) {
          if (reinterpret_cast<ULONG_PTR>(&option) == nDonnee) pclTrouvee = &option;
        },
        true);
  };
  Cherche(Menus().pclMenuPrincipal);
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires) Cherche(pclMenu);
  Cherche(Menus().pclMenuContextuelAffiche);
  return pclTrouvee;
}

bool CFenetre::bMesureElementMenu(MEASUREITEMSTRUCT& mesure) {
  COptionMenu* pclOption = pclOptionDeDonnee(mesure.itemData);
  if (!pclOption) return false;
  int32_t nLargeur = 0, nHauteur = 0;
  pclOption->MesureDC(this, nullptr, nLargeur, nHauteur);
  mesure.itemWidth = UINT(nLargeur);
  mesure.itemHeight = UINT(nHauteur);
  return true;
}

bool CFenetre::bDessineElementMenu(const DRAWITEMSTRUCT& dessin) {
  COptionMenu* pclOption = pclOptionDeDonnee(dessin.itemData);
  if (!pclOption) return false;
  pclOption->Dessine(dessin.hDC, dessin.rcItem, (dessin.itemState & ODS_SELECTED) != 0);
  // The system draws its own arrow on an owner-drawn sub-menu item once the item is drawn: it would stand beside
  // the option's own one wherever the two sizes differ (at any DPI but 96), so the item is closed to it.
  if (pclOption->bEstMenu())
    ExcludeClipRect(dessin.hDC, dessin.rcItem.left, dessin.rcItem.top, dessin.rcItem.right, dessin.rcItem.bottom);
  return true;
}

int32_t CFenetre::nChercheCaractereMenu(HMENU hMenu, wchar_t cCaractere) {
  if (!hMenu) return -1;
  // The menu of the window whose native menu that is; its owner-drawn items have no text for the system to search.
  CMenu* pclTrouve = nullptr;
  const auto Cherche = [&](CMenu* pclMenu) {
    if (!pclMenu || pclTrouve) return;
    if (pclMenu->hGetMenuNatif() == hMenu) {
      pclTrouve = pclMenu;
      return;
    }
    pclMenu->ParcourtOptions(
        [&](COptionMenu& option) {
          if (!pclTrouve && option.bEstMenu() && option.pclGetMenu()->hGetMenuNatif() == hMenu)
            pclTrouve = option.pclGetMenu();
        },
        false);
  };
  Cherche(Menus().pclMenuPrincipal);
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires) Cherche(pclMenu);
  Cherche(Menus().pclMenuContextuelAffiche);
  if (!pclTrouve) return -1;
  const wchar_t cCherche = wchar_t(towupper(cCaractere));
  for (int32_t i = 0; i < pclTrouve->nGetNbOptions(); ++i) {
    COptionMenu* pclOption = pclTrouve->pclGetOption(i);
    if (!pclOption->bEstVisible() || pclOption->bSeparateur()) continue;
    const wchar_t* pszEt = wcschr(pclOption->pszGetTexte(), L'&');
    if (pszEt && pszEt[1] && wchar_t(towupper(pszEt[1])) == cCherche) return pclTrouve->nGetPositionNative(pclOption);
  }
  return -1;
}

// ---- The caption buttons of a maximised MDI child on the drawn bar

namespace {
// Theme parts of the "WINDOW" class for the MDI child's buttons, and their states.
constexpr wchar_t kClasseThemeFenetre[] = L"WINDOW";
constexpr int32_t kPartieIconiserMDI = 16;
constexpr int32_t kPartieRestaurerMDI = 22;
constexpr int32_t kPartieFermerMDI = 20;
constexpr int32_t kEtatNormal = 1;
constexpr int32_t kEtatSurvol = 2;
constexpr int32_t kEtatEnfonce = 3;

HWND hFilleMDIActive(HWND hCadre) {
  const HWND hClient = hCadre ? FindWindowExW(hCadre, nullptr, L"MDICLIENT", nullptr) : nullptr;
  return hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}
}  // namespace

void CFenetre::GetRectBoutonsFille(RECT& rc) {
  const int32_t nLargeur = 3 * GetSystemMetrics(SM_CXMENUSIZE) - 2;
  if (CChamp* pclBarre = Menus().pclBarreMenu; pclBarre && pclBarre->hGetHwnd() && hGetHwnd()) {
    // The bar is a control of its own: at the right end of its inner rectangle, in window coordinates.
    RECT barre{};
    GetWindowRect(pclBarre->hGetHwnd(), &barre);
    RECT fenetre{};
    GetWindowRect(hGetHwnd(), &fenetre);
    OffsetRect(&barre, -fenetre.left, -fenetre.top);
    CMenu* pclMenu = Menus().pclMenuPrincipal;
    const int32_t nLigne = pclMenu ? pclMenu->nGetHauteurLigneBarre(this) : barre.bottom - barre.top;
    rc = RECT{barre.right - nLargeur, barre.top, barre.right, barre.top + nLigne};
    return;
  }
  RECT barre{};
  GetRectZoneClient(barre, true);
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  const int32_t nLigne = pclMenu ? pclMenu->nGetHauteurLigneBarre(this) : 0;
  rc = RECT{barre.right - nLargeur, barre.bottom - nLigne, barre.right, barre.bottom};
}

namespace {
// The minimise button at the block's left, the restore button SM_CXMENUSIZE - 2 further, the close button
// 2 x SM_CXMENUSIZE - 2 further.
RECT RectBouton(const RECT& bloc, int32_t nRang) {
  const int32_t nCote = GetSystemMetrics(SM_CXMENUSIZE);
  const int32_t nLargeur = nCote - 2;
  const int32_t x = bloc.left + (nRang == 0 ? 0 : nRang * nCote - 2);
  const int32_t y = bloc.top + 3;
  return RECT{x, y, x + nLargeur, y + GetSystemMetrics(SM_CYMENUSIZE) - 4};
}
}  // namespace

void CFenetre::GetRectBoutonIconiserFille(RECT& rc) {
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  rc = RectBouton(bloc, 0);
}

void CFenetre::GetRectBoutonRestaurerFille(RECT& rc) {
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  rc = RectBouton(bloc, 1);
}

void CFenetre::GetRectBoutonFermerFille(RECT& rc) {
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  rc = RectBouton(bloc, 2);
}

bool CFenetre::bDessineBoutonsFilleTheme(HDC hdc, int32_t x, int32_t y) {
  CTheme theme;
  if (!bThemeActif() || !bOuvreTheme(theme, hGetHwnd(), kClasseThemeFenetre)) return false;
  const bool bBoutonBas = ox::bToucheEnfoncee(VK_LBUTTON);
  RECT boutons[3]{};
  GetRectBoutonIconiserFille(boutons[0]);
  GetRectBoutonRestaurerFille(boutons[1]);
  GetRectBoutonFermerFille(boutons[2]);
  const int32_t parties[3] = {kPartieIconiserMDI, kPartieRestaurerMDI, kPartieFermerMDI};
  for (int32_t i = 0; i < 3; ++i) {
    const bool bDedans = PtInRect(&boutons[i], POINT{x, y}) != FALSE;
    const int32_t nEtat = !bDedans ? kEtatNormal : (bBoutonBas ? kEtatEnfonce : kEtatSurvol);
    nDessineFondTheme(theme, hdc, parties[i], nEtat, boutons[i]);
  }
  return true;
}

void CFenetre::DessineBoutonsFille(HDC hdc, bool bEnfonce, int32_t x, int32_t y) {
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  int32_t nCouleur = 0;
  GetCouleurBarreMenu(nCouleur);
  const uint32_t nFond = !bCouleurParDefaut(uint32_t(nCouleur)) ? uint32_t(nCouleur) : kCouleurBarreDefaut;
  FillRect(hdc, &bloc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
  if (!Menus().pclBarreMenu) {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    DessineIconeFille(contexte, 0);
  }
  if (bDessineBoutonsFilleTheme(hdc, x, y)) return;
  RECT boutons[3]{};
  GetRectBoutonIconiserFille(boutons[0]);
  GetRectBoutonRestaurerFille(boutons[1]);
  GetRectBoutonFermerFille(boutons[2]);
  const UINT etats[3] = {DFCS_CAPTIONMIN, DFCS_CAPTIONRESTORE, DFCS_CAPTIONCLOSE};
  for (int32_t i = 0; i < 3; ++i) {
    UINT nEtat = etats[i];
    if (bEnfonce && PtInRect(&boutons[i], POINT{x, y})) nEtat |= DFCS_PUSHED;
    DrawFrameControl(hdc, &boutons[i], DFC_CAPTION, nEtat);
  }
}

void CFenetre::DessineBoutonsFilleSousSouris(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !hdc) return;
  if (!bDoitEtrePeinteGrisee()) {
    POINT curseur{};
    GetCursorPos(&curseur);
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    DessineBoutonsFille(hdc, ox::bToucheEnfoncee(VK_LBUTTON), curseur.x - fenetre.left, curseur.y - fenetre.top);
    return;
  }
  // A greyed window draws the buttons without hover and without pressed state, greyed.
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  const ox::ScopedDcState etat(hdc);
  IntersectClipRect(hdc, bloc.left, bloc.top, bloc.right, bloc.bottom);
  CDoubleTampon tampon(hdc, bloc);
  DessineBoutonsFille(tampon.hDC ? tampon.hDC : hdc, false, -1, -1);
  if (tampon.hDC) tampon.RestitueGrise();
}

void CFenetre::CliqueBoutonsFille(int32_t x, int32_t y) {
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  POINT point{x, y};
  if (!Menus().pclBarreMenu) {
    POINT cadre{};
    GetDecalageCadre(cadre);
    point.x += cadre.x;
    point.y += cadre.y;
  }
  if (!PtInRect(&bloc, point)) return;
  RECT client = bloc;
  const POINT origine = Geometrie().ptOrigineClient;
  OffsetRect(&client, -origine.x, -origine.y);
  Redessine(&client);
  const HWND hFille = hFilleMDIActive(hGetHwnd());
  if (!hFille) return;
  RECT boutons[3]{};
  GetRectBoutonIconiserFille(boutons[0]);
  GetRectBoutonRestaurerFille(boutons[1]);
  GetRectBoutonFermerFille(boutons[2]);
  const WPARAM commandes[3] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
  for (int32_t i = 0; i < 3; ++i)
    if (PtInRect(&boutons[i], point)) SendMessageW(hGetHwnd(), WM_COMMAND, commandes[i], 0);
}
