// The ways into the popup menu window: a context menu shown at a point, the overlay of a window's drawn menu bar,
// a native menu converted for the export, and the list of an MDI frame's children.
#include <windows.h>

#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "core/system/owned_handle.h"
#include "draw/elements/menu_option_element.h"
#include "draw/fonts/dpi_source.h"
#include "windows/menu/menu.h"
#include "windows/popup_menu/popup_menu.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"

namespace {
// The longest text read from a native item.
constexpr int32_t kLongueurTexteNatif = 260;
constexpr UINT kMasqueComplet = 0x1FF;
constexpr UINT kMasqueReduit = 0x3F;

HWND hClientMDI(CFenetre& fenetre) {
  const HWND hCadre = static_cast<CChamp&>(fenetre).hGetHwnd();
  return hCadre ? FindWindowExW(hCadre, nullptr, L"MDICLIENT", nullptr) : nullptr;
}

// The resolution of the screen, for the fonts of a menu that no window owns: the system's menu font is read at the
// screen's size and shown at it.
class CSourceDPIEcran final : public CSourceDPI {
 public:
  int32_t nGetDPI(int32_t /*reserve*/) const override {
    const ox::WindowDc ecran(nullptr);
    return ecran.get() ? GetDeviceCaps(ecran.get(), LOGPIXELSY) : ox::kDpiReference;
  }
  bool bGereEchelle(int32_t /*reserve*/) const override { return false; }
};

CSourceDPI& SourceDPIEcran() {
  static CSourceDPIEcran source;
  return source;
}

// The n-th child window of an MDI client (from 1), in its z-order.
HWND hFilleMDI(HWND hClient, int32_t n) {
  HWND hFille = hClient ? GetWindow(hClient, GW_CHILD) : nullptr;
  for (int32_t i = 1; hFille && i < n; ++i) hFille = GetWindow(hFille, GW_HWNDNEXT);
  return hFille;
}

}  // namespace

void OublieAppelantSansCommande() {
  // No option will be processed: the control the menu was shown for is forgotten now rather than at a command.
  MSG msg;
  if (PeekMessageW(&msg, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE) || !gpclContexteApplication) return;
  gpclContexteApplication->SetNomAppelantMenu(L"");
  gpclContexteApplication->SetAppelantMenu(nullptr);
}

// ---- A native menu for the export

CMenu* pclCreeMenuDepuisNatif(HMENU hMenu) {
  if (!hMenu) return nullptr;
  auto* pclMenu = new CMenu(nullptr, L"", 1, nullptr);
  pclMenu->CopieMenuNatif(hMenu);
  return pclMenu;
}

void CMenu::CopieMenuNatif(HMENU hMenu) {
  const int32_t nItems = GetMenuItemCount(hMenu);
  for (int32_t i = 0; i < nItems; ++i) {
    wchar_t szTexte[kLongueurTexteNatif + 1] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = kMasqueComplet;
    info.dwTypeData = szTexte;
    info.cch = kLongueurTexteNatif;
    if (!GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info)) {
      info = MENUITEMINFOW{};
      info.cbSize = sizeof info;
      info.fMask = kMasqueReduit;
      info.dwTypeData = szTexte;
      info.cch = kLongueurTexteNatif;
      GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info);
    }
    szTexte[0] = 0;
    GetMenuStringW(hMenu, UINT(i), szTexte, kLongueurTexteNatif, MF_BYPOSITION);
    const bool bSousMenu = info.hSubMenu != nullptr;
    COptionMenu* pclOption = pclAjouteOption(szTexte[0] ? szTexte : L" ", info.wID, bSousMenu, ox::kPositionFin);
    if (info.fType & MFT_SEPARATOR) pclOption->SetSeparateur(true);
    if (info.fState & MFS_CHECKED) {
      CValeur coche(1);
      pclOption->SetCoche(coche);
    }
    if (info.fState & (MFS_GRAYED | MFS_DISABLED)) {
      CValeur grise(ox::kOptionGrisee);
      pclOption->SetEtat(grise);
    }
    // An item's bitmap becomes the option's picture; the system's own menu pictures (HBMMENU_...) are no bitmaps.
    const auto bBitmap = [](HBITMAP h) { return reinterpret_cast<uintptr_t>(h) > uintptr_t(HBMMENU_POPUP_MINIMIZE); };
    if (bBitmap(info.hbmpUnchecked))
      pclOption->ChargeImageBitmap(info.hbmpUnchecked);
    else if (bBitmap(info.hbmpItem))
      pclOption->ChargeImageBitmap(info.hbmpItem);
    if (bSousMenu)
      if (CMenu* pclSousMenu = pclOption->pclGetMenu()) pclSousMenu->CopieMenuNatif(info.hSubMenu);
  }
}

// ---- Context menus and the bar overlay

void CMenu::AfficheMenuContextuel(CMenu* pclMenu, CChamp* pclProprietaire, HWND hProprietaire, int32_t x, int32_t y) {
  if (!pclMenu || !hProprietaire || !IsWindow(hProprietaire)) return;
  // TODO(bridge): the application's interception hook is offered the menu first and may take it.
  SendMessageW(hProprietaire, WM_INITMENUPOPUP, 0, 0);
  // A menu of no window (a host's native menu shown in the library's look) draws its texts at the screen's size.
  if (!pclMenu->pclGetFenetre())
    pclMenu->ParcourtOptions([](COptionMenu& option) { option.Style().SetSourceDPI(&SourceDPIEcran()); }, true);
  auto* pclPopup = new CMenuContextuel(nullptr, pclMenu, pclProprietaire, -1, hProprietaire, false);
  pclMenu->SetOptionCourante(-1);
  if (pclPopup->bAffiche(x, y, nullptr, ox::kPopupAnime)) {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    pclPopup->Boucle();
    pclPopup->FermeTout();
  }
  pclMenu->SetOptionCourante(-1);
  pclPopup->nLibereReference();
  OublieAppelantSansCommande();
}

void CMenu::AfficheBarreMenu(CMenu* pclMenu, CFenetre* pclFenetre, const RECT& rcBarre, int32_t nIndice, bool bOuvre,
                             bool bClavier, bool bModal, CMenuContextuel** ppclPopup, IEcouteurBarreMenu* pclEcouteur) {
  CChamp* pclChamp = pclFenetre;
  const HWND hFenetre = pclChamp ? pclChamp->hGetHwnd() : nullptr;
  if (!pclMenu || !hFenetre || !IsWindow(hFenetre)) return;
  // TODO(bridge): the application's interception hook is offered the menu first and may take it.
  auto* pclPopup = new CMenuContextuel(nullptr, pclMenu, pclChamp, nIndice, hFenetre, true);
  if (!bModal && ppclPopup) *ppclPopup = pclPopup;
  if (pclEcouteur) pclEcouteur->PopupCree(pclPopup);
  pclMenu->SetOptionCourante(nIndice);
  RECT fenetre{};
  GetWindowRect(hFenetre, &fenetre);
  RECT ecran = rcBarre;
  OffsetRect(&ecran, 0, fenetre.top);
  if (pclChamp->bEstDroiteAGauche()) {
    ecran.left = fenetre.right - rcBarre.right;
    ecran.right = fenetre.right - rcBarre.left;
  } else {
    OffsetRect(&ecran, fenetre.left, 0);
  }
  if (bOuvre) pclMenu->SetOuvert(true);
  if (!pclPopup->bCreeBarre(ecran)) {
    pclMenu->SetOptionCourante(-1);
    if (!bModal && ppclPopup) *ppclPopup = nullptr;
    pclPopup->nLibereReference();
    return;
  }
  if (bOuvre) pclPopup->bOuvreSousMenu(nIndice, ox::kPopupAnime | (bClavier ? ox::kPopupPremiereOption : 0));
  pclPopup->SetOptionCourante(nIndice);
  if (!bModal) return;
  if (pclEcouteur) pclEcouteur->SuiviCommence(pclPopup);
  pclPopup->Boucle();
  pclPopup->FermeTout();
  pclMenu->SetOptionCourante(-1);
  pclPopup->nLibereReference();
}

// ---- The window list of an MDI frame

void CMenuContextuel::AjouteListeFenetres() {
  CFenetre* pclCadre = pclPremierActif();
  if (!pclCadre || !m_pclMenu) return;
  for (int32_t i = m_pclMenu->nGetNbOptions() - 1; i >= 0; --i)
    if (m_pclMenu->pclGetOption(i)->bMarqueListeFenetres()) m_pclMenu->SupprimeOption(i);
  const HWND hClient = hClientMDI(*pclCadre);
  const HWND hActive = hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
  for (int32_t n = 1;; ++n) {
    const HWND hFille = hFilleMDI(hClient, n);
    if (!hFille) break;
    if (n == 1 && m_pclMenu->nGetNbOptions() > 0) {
      m_pclMenu->AjouteSeparateur(ox::kPositionFin);
      m_pclMenu->pclGetOption(m_pclMenu->nGetNbOptions() - 1)->SetMarqueListeFenetres(true);
    }
    wchar_t szTitre[kLongueurTexteNatif + 1] = {};
    GetWindowTextW(hFille, szTitre, kLongueurTexteNatif);
    COptionMenu* pclOption =
        m_pclMenu->pclAjouteOption(szTitre, uint32_t(ox::kIdPremiereFenetreListe + n), false, ox::kPositionFin);
    pclOption->SetMarqueListeFenetres(true);
    if (hFille == hActive) {
      CValeur coche(1);
      pclOption->SetCoche(coche);
    }
    // A child that is not available (inactive, greyed) or not enabled cannot be chosen.
    const CFenetre* pclFille = pclGetFenetreParente(hFille);
    const bool bIndisponible = pclFille && pclFille->EtatAffichage().nEtat != ox::kStateActive;
    if (bIndisponible || !IsWindowEnabled(hFille)) {
      CValeur grise(ox::kOptionGrisee);
      pclOption->SetEtat(grise);
    }
  }
}

void CMenuContextuel::ActiveFenetreListe(COptionMenu& option) {
  const int32_t n = int32_t(option.nGetIdOption()) - ox::kIdPremiereFenetreListe;
  CFenetre* pclCadre = pclPremierActif();
  if (!pclCadre || n < 1) return;
  const HWND hClient = hClientMDI(*pclCadre);
  const HWND hFille = hFilleMDI(hClient, n);
  if (hFille && IsWindowEnabled(hFille)) SendMessageW(hClient, WM_MDIACTIVATE, WPARAM(hFille), 0);
}
