// The window's system commands: minimising, maximising and restoring with the windows that go with it, the close
// box's question, the system menu shown by the window, and the application lock that keeps a window as it is.
#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/base/shortcut_code.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/remote_session.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_shadow.h"

namespace {
// The masked command of WM_SYSCOMMAND.
constexpr WPARAM kMasqueCommande = 0xFFF0;
// The caption styles that a shaped window takes back when it is minimised.
constexpr LONG_PTR kStylesIconisation = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;  // 0xCA0000
// The caption styles the system menu needs for the time it is shown.
constexpr LONG_PTR kStylesMenuSysteme = WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX;
// In a remote session, a window that opens maximised ignores SC_RESTORE for this long after it was displayed.
constexpr DWORD kDelaiRestaurationDistante = 1000;
}  // namespace

// ---- System commands.

LRESULT CCadreFenetre::OnSysCommand(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre) return 0;
  const ox::KeepAlive garde(*pclFenetre);
  // The window wears its temporary caption while the command runs.
  const HWND hFenetre = pclFenetre->hGetHwnd();
  pclFenetre->DebutCommandeSysteme((wParam & kMasqueCommande) == SC_RESTORE, hFenetre && IsIconic(hFenetre));
  pclFenetre->SetCommandeSystemeEnCours(true);
  const LRESULT nResultat = nCommandeSysteme(wParam, lParam);
  if (garde.Continue()) {
    pclFenetre->SetCommandeSystemeEnCours(false);
    pclFenetre->DebutCommandeSysteme(false, false);
    pclFenetre->Cadre().bCommandeSystemeEnCours = bCommandeSystemeEnCours();
    pclFenetre->Cadre().bDeplacementEnCours = m_bDeplacement;
  }
  return nResultat;
}

// The window's state follows the flags of the command that runs, for the painting code that asks it.
void CCadreFenetre::SignaleCommande() {
  if (CFenetre* pclFenetre = this->pclFenetre()) {
    pclFenetre->Cadre().bCommandeSystemeEnCours = bCommandeSystemeEnCours();
    pclFenetre->Cadre().bDeplacementEnCours = m_bDeplacement;
  }
}

LRESULT CCadreFenetre::nCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  switch (wParam & kMasqueCommande) {
    case SC_MINIMIZE: {
      m_bIconisation = true;
      SignaleCommande();
      // The shadow goes before the window does.
      pclFenetre->MetAJourOmbre(ox::kShadowHide);
      const LRESULT nResultat = nIconise(lParam);
      m_bIconisation = false;
      return nResultat;
    }
    case SC_RESTORE: {
      ox::WindowFrame& cadre = pclFenetre->Cadre();
      if (cadre.bRestaurationSysteme) return 0;
      // Over a remote session the system restores a window that opens maximised right after showing it.
      if (bSessionDistante() && pclFenetre->bOuvreAgrandie() &&
          GetTickCount() - pclFenetre->Ouverture().nTickAffichage < kDelaiRestaurationDistante)
        return 0;
      const ox::KeepAlive garde(*pclFenetre);
      cadre.bRestaurationSysteme = 1;
      const LRESULT nResultat = nRestaure(wParam, lParam);
      if (garde.Continue()) pclFenetre->Cadre().bRestaurationSysteme = 0;
      return nResultat;
    }
    case SC_MAXIMIZE:
      return nAgrandit(wParam, lParam);
    case SC_CLOSE:
      return bVerifieFermeture() ? nDefaut(WM_SYSCOMMAND, wParam, lParam) : 0;
    case SC_SIZE: {
      if (!pclFenetre->Cadre().bRedimensionnable) return 0;
      m_bDimensionnement = true;
      SignaleCommande();
      // A window used as a drop-down list is sized by the system alone, past the window's own default processing.
      const bool bListe = pclFenetre->Cadre().bListeDeroulante != 0;
      const HWND hFenetre = pclFenetre->hGetHwnd();
      const ox::KeepAlive garde(*pclFenetre);
      const LRESULT nResultat = bListe ? (DefWindowProcW(hFenetre, WM_SYSCOMMAND, wParam, lParam), 0)
                                       : nDefaut(WM_SYSCOMMAND, wParam, lParam);
      if (!garde.Continue()) return nResultat;
      m_bDimensionnement = false;
      pclFenetre->MetAJourOmbre(0);
      return nResultat;
    }
    case SC_MOVE: {
      // The drop-down list open on one of the window's controls does not follow the window: it closes first.
      pclFenetre->FermeListeDeroulante();
      const ox::KeepAlive garde(*pclFenetre);
      m_bDeplacement = true;
      SignaleCommande();
      // The shadow waits while the system moves the window, then takes its new place.
      pclFenetre->MetAJourOmbre(ox::kShadowHide);
      const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
      if (!garde.Continue()) return nResultat;
      m_bDeplacement = false;
      pclFenetre->MetAJourOmbre(0);
      return nResultat;
    }
    case SC_MOUSEMENU: {
      const ox::KeepAlive garde(*pclFenetre);
      m_bMenuSouris = true;
      SignaleCommande();
      const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
      if (garde.Continue()) m_bMenuSouris = false;
      return nResultat;
    }
    case SC_CONTEXTHELP: {
      m_bAideContexte = true;
      SignaleCommande();
      const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
      m_bAideContexte = false;
      return nResultat;
    }
    case SC_KEYMENU: {
      // A window whose caption the library draws shows its own system menu for the Alt key.
      if (!pclFenetre->Description().bCadreVista) return nDefaut(WM_SYSCOMMAND, wParam, lParam);
      const HWND hFenetre = pclFenetre->hGetHwnd();
      if (hFenetre && !IsZoomed(hFenetre)) {
        RECT rect{};
        GetWindowRect(hFenetre, &rect);
        AfficheMenuSysteme(rect.left, rect.top);
      }
      return 0;
    }
    default:
      return nDefaut(WM_SYSCOMMAND, wParam, lParam);
  }
}

LRESULT CCadreFenetre::nIconise(LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hFenetre) return 0;
  // TODO(simple): the drop-down popups of the window's buttons close, once buttons open them.
  ox::WindowFrame& cadre = pclFenetre->Cadre();
  const HWND hProprietaire = GetWindow(hFenetre, GW_OWNER);
  if (hProprietaire && (cadre.bIconiseAvecProprietaire || cadre.bIconiseeAvecEnfant)) {
    if (IsZoomed(hFenetre)) {
      cadre.bEtaitAgrandie = 1;
      nDefaut(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    } else {
      // Shown again with its owner, it comes back in its normal size.
      WINDOWPLACEMENT placement{};
      placement.length = sizeof(placement);
      if (GetWindowPlacement(hFenetre, &placement) && (placement.flags & WPF_RESTORETOMAXIMIZED)) {
        placement.flags &= ~UINT(WPF_RESTORETOMAXIMIZED);
        SetWindowPlacement(hFenetre, &placement);
      }
    }
    pclFenetre->IconiseProprietaire();
    return 0;
  }
  // A shaped window is minimised with the system's frame: its region goes and the caption styles come back.
  if (cadre.regionFenetre) {
    SetWindowRgn(hFenetre, nullptr, TRUE);
    SetWindowLongPtrW(hFenetre, GWL_STYLE, GetWindowLongPtrW(hFenetre, GWL_STYLE) | kStylesIconisation);
  }
  return nDefaut(WM_SYSCOMMAND, SC_MINIMIZE, lParam);
}

LRESULT CCadreFenetre::nAgrandit(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  // A fixed-size window minimised with its MDI parent does not maximise.
  if (!pclFenetre->Cadre().bRedimensionnable && pclFenetre->Cadre().bIconiseAvecProprietaire) {
    const auto* pclProprietaire = dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(GetWindow(hFenetre, GW_OWNER)));
    if (pclProprietaire && pclProprietaire->Mdi().bParentMdi()) return 0;
  }
  const ox::KeepAlive garde(*pclFenetre);
  const bool bEtatEnregistre = pclFenetre->Cadre().bRestaurationEnCours != 0;
  if (!bEtatEnregistre) pclFenetre->SetEtatRestauration((wParam & kMasqueCommande) == SC_RESTORE, IsIconic(hFenetre));
  pclFenetre->SetAgrandissementEnCours(true);
  const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
  if (!garde.Continue()) return nResultat;
  pclFenetre->SetAgrandissementEnCours(false);
  if (!bEtatEnregistre) pclFenetre->SetEtatRestauration(false, false);
  return nResultat;
}

LRESULT CCadreFenetre::nRestaure(WPARAM wParam, LPARAM lParam) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return 0;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const ox::KeepAlive garde(*pclFenetre);
  // A sleeping application shows its lock instead. When the lock woke it, the other windows came back through their
  // own restore, which this one, already restoring, refused: it is restored now.
  if (bVerrouIgnoreFenetre()) {
    const CContexteApplication* pclContexte = gpclContexteApplication;
    if (!garde.Continue() || !pclContexte || pclContexte->bEstEnVeille() || !IsIconic(hFenetre)) return 0;
  }
  ox::WindowFrame& cadre = pclFenetre->Cadre();
  // TODO(usermodif): the window's post-its are shown again.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  const bool bVersAgrandie =
      GetWindowPlacement(hFenetre, &placement) && (placement.flags & WPF_RESTORETOMAXIMIZED) && !IsZoomed(hFenetre);
  ox::ReferenceSnapshot<CFenetre> agrandies;
  ListeFenetresAgrandies(agrandies);
  const auto Agrandit = [&] {
    for (CFenetre* pclAutre : agrandies)
      if (pclAutre != pclFenetre && pclAutre->hGetHwnd())
        SendMessageW(pclAutre->hGetHwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  };
  const bool bEnsemble = gpclContexteApplication && gpclContexteApplication->bEstRestaurationEnsemble();

  if (cadre.nFenetresIconiseesAvec < 1 || bEnsemble) {
    Agrandit();
    if (!garde.Continue() || !pclFenetre->hGetHwnd()) return 0;
    if (IsZoomed(hFenetre) && !cadre.bRestaureParSysteme && !pclFenetre->bModeCadreEtendu() &&
        !pclFenetre->bAMargesPropres()) {
      if (bEnsemble) ShowWindow(hFenetre, SW_RESTORE);
      return 0;
    }
    // A shaped window takes its region back from the system's frame.
    pclFenetre->ActualiseRegion();
    if (bVersAgrandie) return nAgrandit(wParam, lParam);
    pclFenetre->SetEtatRestauration(true, IsIconic(hFenetre));
    const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
    if (!garde.Continue()) return nResultat;
    pclFenetre->SetEtatRestauration(false, false);
    // A shaped window laid out right to left takes its region again once restored.
    if (pclFenetre->bDroiteAGauche()) pclFenetre->ActualiseRegion();
    return nResultat;
  }

  // The group of windows minimised with this one comes back with it.
  const HWND hActive = GetActiveWindow();
  for (CFenetre* pclAutre : agrandies)
    if (pclAutre != pclFenetre) pclAutre->Cadre().bRestaurationGroupe = 1;
  cadre.bRestaurationGroupe = 1;
  pclFenetre->SetEtatRestauration(true, IsIconic(hFenetre));
  const LRESULT nResultat = nDefaut(WM_SYSCOMMAND, wParam, lParam);
  for (CFenetre* pclAutre : agrandies) {
    if (pclAutre == pclFenetre) continue;
    pclAutre->Cadre().bRestaurationGroupe = 0;
    if (pclAutre->hGetHwnd()) SendMessageW(pclAutre->hGetHwnd(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  }
  if (!garde.Continue() || !pclFenetre->hGetHwnd()) return nResultat;
  pclFenetre->Cadre().bRestaurationGroupe = 0;
  pclFenetre->Cadre().nFenetresIconiseesAvec = 0;
  pclFenetre->SetEtatRestauration(false, false);
  if (!pclFenetre->EtatAffichage().bVisible) pclFenetre->CChamp::SetVisible(true, nullptr, nullptr);
  if (!pclFenetre->Mdi().bFilleMdi()) pclFenetre->ActiveFenetre();
  RestaureFenetres();
  // The windows enabled for the group's minimise and restore stay disabled while a modal window holds them.
  DesactiveFenetresListees();
  if (hActive && IsWindow(hActive)) SetActiveWindow(hActive);
  return nResultat;
}

bool CCadreFenetre::bVerifieFermeture() {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->pclGetContexteExecution()) return true;
  // The close box acts as the window's close button, else as its menu option with the shortcut Alt+F4.
  if (CChamp* pclBouton = pclFenetre->pclGetBoutonFermeture()) {
    pclBouton->nEnvoieNotification(ox::kEventClick);
    return false;
  }
  CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal;
  COptionMenu* pclOption = pclMenu ? pclMenu->pclChercheRaccourci(ox::kShortcutAltF4, 0) : nullptr;
  if (!pclOption) return true;
  pclOption->Execute(pclFenetre);
  return false;
}

void CCadreFenetre::AfficheMenuSysteme(int32_t x, int32_t y) {
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const LONG_PTR nStyle = GetWindowLongPtrW(hFenetre, GWL_STYLE);
  SetWindowLongPtrW(hFenetre, GWL_STYLE, nStyle | kStylesMenuSysteme);
  const HMENU hMenu = GetSystemMenu(hFenetre, FALSE);
  pclFenetre->MetAJourMenuSysteme(hMenu);
  const UINT nCommande = hMenu ? UINT(TrackPopupMenu(hMenu, TPM_RETURNCMD, x, y, 0, hFenetre, nullptr)) : 0;
  SetWindowLongPtrW(hFenetre, GWL_STYLE, nStyle);
  if (nCommande) SendMessageW(hFenetre, WM_SYSCOMMAND, nCommande, 0);
}

bool CCadreFenetre::bVerrouIgnoreFenetre() {
  CFenetre* pclFenetre = this->pclFenetre();
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclFenetre || !pclContexte || !pclContexte->bActivationBloquee(pclFenetre)) return false;
  pclContexte->DemandeDeverrouillage();
  return true;
}
