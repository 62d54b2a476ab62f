// Context menus of a control: which menu a right click, Shift+F10 or the menu key opens, and the texts of the
// automatic-feature options.
#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_menu_host.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"

namespace ox {

bool bEstNomMenuSimple(const wchar_t* pszNom) {
  if (!pszNom || !pszNom[0]) return false;
  const size_t nLongueur = wcslen(pszNom);
  return pszNom[0] != L'+' && pszNom[nLongueur - 1] != L'+';
}

bool bEstNomMenuFusion(const wchar_t* pszNom) {
  if (!pszNom || !pszNom[0]) return false;
  const size_t nLongueur = wcslen(pszNom);
  return pszNom[0] == L'+' || pszNom[nLongueur - 1] == L'+';
}

MenuChoice ChoixMenuContextuel(const wchar_t* pszNom, bool bMenuAutomatique, bool bFenetreMere, uint32_t nDrapeaux) {
  const wchar_t* pszTexte = pszNom ? pszNom : L"";
  if (wcscmp(pszTexte, kNoAutomaticMenu) == 0) return MenuChoice::kNone;
  if (!pszTexte[0] && !bMenuAutomatique) return MenuChoice::kNone;
  if (!bFenetreMere) return MenuChoice::kNone;
  if (!bMenuAutomatique || bEstNomMenuSimple(pszTexte) || (nDrapeaux & kMenuFlagPopupOnly)) return MenuChoice::kPopup;
  return MenuChoice::kAutomatic;
}

bool bFinitParSeparateur(HMENU hMenu) {
  const int n = GetMenuItemCount(hMenu);
  if (n <= 0) return false;
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE;
  return GetMenuItemInfoW(hMenu, UINT(n - 1), TRUE, &info) && (info.fType & MFT_SEPARATOR);
}

CChaine sTexteOptionAvecValeur(const wchar_t* pszTexte, const wchar_t* pszValeur, UINT nCommande) {
  CChaine sValeur;
  sValeur.Affecte(pszValeur ? pszValeur : L"");
  if (sValeur.nLongueur() > kOptionValueLength) {
    sValeur.Tronque(kOptionValueLength);
    sValeur.Ajoute(L"...");
  }
  CChaine sCitee;
  if (nCommande == kCommandQuotedWithoutMarkup) {
    sCitee.AffecteChaine(sValeur);
  } else {
    sCitee.AffecteConcatenation(L"<B>", sValeur.pszOuVide(), L"</B>");
  }
  CChaine sResultat;
  sResultat.Affecte(pszTexte ? pszTexte : L"");
  sResultat.Remplace(L"%1!s!", sCitee.pszOuVide());
  sResultat.Remplace(L"%1", sCitee.pszOuVide());
  return sResultat;
}

}  // namespace ox

namespace {
bool bEstClasseStatique(CChamp& champ) {
  const wchar_t* pszClasse = champ.pszGetNomClasse();
  return pszClasse && _wcsicmp(pszClasse, L"STATIC") == 0;
}

// A separator that the automatic options leave at the end of the menu goes.
void RetireSeparateurFinal(HMENU hMenu) {
  if (ox::bFinitParSeparateur(hMenu)) DeleteMenu(hMenu, UINT(GetMenuItemCount(hMenu) - 1), MF_BYPOSITION);
}

// A sub-menu of another menu (the window's help menu) is detached before the automatic menu goes; the options
// sub-menu is the automatic menu's own and goes with it.
void DetacheSousMenusEtrangers(HMENU hMenu) {
  for (int n = GetMenuItemCount(hMenu) - 1; n >= 0; --n) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_SUBMENU;
    if (GetMenuItemInfoW(hMenu, UINT(n), TRUE, &info) && info.hSubMenu && info.wID != ox::kOptionsSubMenuCommand)
      RemoveMenu(hMenu, UINT(n), MF_BYPOSITION);
  }
}

// Windows 8 is version 6.2.
bool bWindows8OuPlus() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExW(&version)) return false;
  return version.dwMajorVersion > 6 || (version.dwMajorVersion == 6 && version.dwMinorVersion >= 2);
}
}  // namespace

LRESULT CChamp::bTraiteMenuContextuel(WPARAM wParam, LPARAM lParam) {
  if (const LRESULT lResultat = bAfficheMenuControle(wParam, lParam)) return lResultat;
  const bool bComposantHeberge = bEstClasseStatique(*this) || bEstDeType(this, ox::ControlType::ActiveX) ||
                                 bEstDeType(this, ox::ControlType::Html);
  if (!bComposantHeberge) {
    // TODO(containers): the layout cell that places the control (a pane, a looper row, an internal-window host)
    // handles the request with (control, window, point); until cells exist no control has one.
    return 0;
  }
  // A hosted component shows its own menu.
  if (bEstDeType(this, ox::ControlType::Table)) return 0;
  return ProcDefaut(hGetHwnd(), WM_CONTEXTMENU, wParam, lParam);
}

LRESULT CChamp::bAfficheMenuControle(WPARAM wParam, LPARAM lParam) {
  const int32_t x = static_cast<int16_t>(LOWORD(lParam));
  const int32_t y = static_cast<int16_t>(HIWORD(lParam));
  if (ox::WindowEventHost* pclFenetre = pclGetEvenementsFenetreMere()) {
    pclFenetre->EvenementCourant() = ox::CurrentEventRecord{hGetHwnd(), pszGetNom(), WM_CONTEXTMENU, wParam, lParam};
  }
  const HWND hDemande = reinterpret_cast<HWND>(wParam);
  CChamp* pclDecideur = this;
  if (hDemande && hDemande != hGetHwnd()) {
    pclDecideur = pclGetChampParHwnd(hDemande);
    if (!pclDecideur) return 0;
  }
  if (pclDecideur->bMenuContextuelInterdit()) return 1;
  return pclDecideur->AfficheMenuContextuel(x, y);
}

bool CChamp::bMenuContextuelInterdit() { return m_sMenuContextuel.bEgal(ox::kNoContextMenu); }

void CChamp::GetPointMenuDefaut(POINT& point) {
  RECT rect{};
  if (const HWND hWnd = hGetHwnd()) GetWindowRect(hWnd, &rect);
  point.x = rect.left + (rect.right - rect.left) / 2;
  point.y = rect.top + (rect.bottom - rect.top) / 2;
}

int32_t CChamp::AfficheMenuContextuel(int32_t x, int32_t y) {
  POINT point{x, y};
  // (-1, -1) is a request from the keyboard: the menu opens at the control's centre.
  if (x == -1 && y == -1) GetPointMenuDefaut(point);
  // A window is its own controls' window: its services answer for its own menu too.
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) pclFenetre = pclGetMenusFenetre();
  const ox::MenuChoice choix =
      ox::ChoixMenuContextuel(m_sMenuContextuel.pszOuVide(), bAMenuAutomatique(), pclFenetre != nullptr, 0);
  if (choix == ox::MenuChoice::kNone || !pclFenetre) return 0;
  const ox::KeepAlive garde(*this);
  if (choix == ox::MenuChoice::kPopup)
    return pclFenetre->bAfficheMenuPopup(*this, m_sMenuContextuel.pszOuVide(), point);
  ox::NativeMenu menu(CreatePopupMenu());
  if (!menu) return 0;
  AjouteOptionsAutomatiques(menu.get());
  AjouteOptionsCommunes(menu.get());
  RetireSeparateurFinal(menu.get());
  // The window copies the options, merges the popup menu that a merging name designates, and shows the result.
  const bool bMenu = pclFenetre->bAfficheMenuNatif(*this, menu.get(), point, m_sMenuContextuel.pszOuVide());
  DetacheSousMenusEtrangers(menu.get());
  return bMenu ? 1 : 0;
}

int32_t CChamp::nGetStyleMenuFenetre() {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  return pclFenetre ? pclFenetre->nGetStyleMenu() : 0;
}

void CChamp::GetMenuContextuel(CValeur& valeur) { valeur.SetChaine(m_sMenuContextuel.pszOuVide()); }

void CChamp::SetMenuContextuel(CValeur& valeur) {
  if (valeur.bNull()) {
    m_sMenuContextuel.Vide();
    return;
  }
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  if (!pszTexte) pszTexte = L"";
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  // A number of at least 1 names a popup menu of the window by its identifier.
  const int32_t nNumero = static_cast<int32_t>(wcstol(pszTexte, nullptr, 10));
  if (pszTexte[0] >= L'0' && pszTexte[0] <= L'9' && nNumero >= 1) {
    if (!pclFenetre) return;
    if (const wchar_t* pszNom = pclFenetre->pszNomMenuPopup(nNumero)) {
      m_sMenuContextuel.Affecte(pszNom);
      return;
    }
    ErreurAvertissement(this, false, ox::kWarningPopupMenuNumberUnknown, pszTexte);
    m_sMenuContextuel.Vide();
    return;
  }
  const bool bMarqueur = wcscmp(pszTexte, ox::kNoContextMenu) == 0 || wcscmp(pszTexte, ox::kNoAutomaticMenu) == 0;
  if (pclFenetre && !bFenetreMarquee() && !bMarqueur && pszTexte[0]) {
    // A name must designate a popup menu of the window; "+" at either end only says how it merges.
    CChaine sNom;
    sNom.Affecte(pszTexte);
    if (sNom.bCommencePar(L"+")) sNom.Supprime(0, 1);
    if (sNom.nLongueur() > 0 && sNom.pszOuVide()[sNom.nLongueur() - 1] == L'+') sNom.Tronque(sNom.nLongueur() - 1);
    if (!pclFenetre->bAMenuPopup(*this, sNom.pszOuVide())) {
      ErreurAvertissement(this, false, ox::kWarningPopupMenuNameUnknown, pszTexte);
      m_sMenuContextuel.Vide();
      return;
    }
  }
  m_sMenuContextuel.Affecte(pszTexte);
}

void CChamp::ChargeTexteOption(int32_t nIdentifiantTexte, UINT nCommande, CChaine& sTexte) {
  sTexte.Vide();
  bChargeTexteHote(&gstDescripteurModule, static_cast<uint32_t>(nIdentifiantTexte), sTexte);
  // The application may replace an option's text for all controls.
  if (gpclContexteApplication) {
    if (const wchar_t* pszRemplace = gpclContexteApplication->pszTexteRemplace(nCommande)) sTexte.Affecte(pszRemplace);
  }
}

void CChamp::GetTexteOption(UINT, CChaine& sValeur) { sValeur.Vide(); }

bool CChamp::bMarqueOptionProtegee(UINT nCommande, CChaine& sTexte) {
  const ox::ProtectedCommand protection = ox::nCommandeProtegee(nCommande);
  if (protection == ox::ProtectedCommand::kNo) return true;
  const int32_t nMode = nGetModeProtectionDonnees();
  if (nMode == ox::kDataProtectionNone) return true;
  if (protection == ox::ProtectedCommand::kConditional) {
    CChaine sValeur;
    GetTexteOption(nCommande, sValeur);
    // Only a long or multi-line value is restricted.
    if (sValeur.nLongueur() <= ox::kProtectedValueLength && !wcschr(sValeur.pszOuVide(), L'\n')) return true;
  }
  if (nMode == ox::kDataProtectionHidden) return false;
  sTexte.AjouteCaractere(L'\t');
  sTexte.Ajoute(bWindows8OuPlus() ? L"\U0001F512" : L"*");
  return true;
}

bool CChamp::bAjouteOptionMenu(HMENU hMenu, int32_t nIdentifiantTexte, UINT nCommande, bool bActive, bool bCochee) {
  if (!hMenu || !bFonctionnaliteAutorisee(static_cast<int32_t>(nCommande))) return false;
  CChaine sTexte;
  ChargeTexteOption(nIdentifiantTexte, nCommande, sTexte);
  if (sTexte.bVide() || !bMarqueOptionProtegee(nCommande, sTexte)) return false;
  UINT nDrapeaux = MF_STRING;
  if (!bActive) nDrapeaux |= MF_GRAYED;
  if (bCochee) nDrapeaux |= MF_CHECKED;
  return AppendMenuW(hMenu, nDrapeaux, nCommande, sTexte.psz()) != FALSE;
}

bool CChamp::bAjouteOptionMenuTexte(HMENU hMenu, int32_t nIdentifiantTexte, const wchar_t* pszValeur, UINT nCommande,
                                    bool bActive) {
  if (!hMenu || !bFonctionnaliteAutorisee(static_cast<int32_t>(nCommande))) return false;
  CChaine sTexte;
  ChargeTexteOption(nIdentifiantTexte, nCommande, sTexte);
  if (sTexte.bVide()) return false;
  const CChaine sOption = ox::sTexteOptionAvecValeur(sTexte.pszOuVide(), pszValeur, nCommande);
  return AppendMenuW(hMenu, bActive ? MF_STRING : MF_STRING | MF_GRAYED, nCommande, sOption.psz()) != FALSE;
}

HMENU CChamp::hAjouteSousMenuOptions(HMENU hMenu, bool bActive) {
  if (!hMenu) return nullptr;
  CChaine sTexte;
  ChargeTexteOption(ox::kOptionsSubMenuText, ox::kOptionsSubMenuCommand, sTexte);
  ox::NativeMenu sousMenu(CreatePopupMenu());
  if (!sousMenu) return nullptr;
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_STATE;
  info.wID = ox::kOptionsSubMenuCommand;
  info.hSubMenu = sousMenu.get();
  info.fState = bActive ? MFS_ENABLED : MFS_GRAYED;
  info.dwTypeData = const_cast<wchar_t*>(sTexte.pszOuVide());
  if (!InsertMenuItemW(hMenu, UINT(GetMenuItemCount(hMenu)), TRUE, &info)) return nullptr;
  // The menu it was appended to destroys it with itself.
  return sousMenu.release();
}

void CChamp::PrepareMenuAutomatique() {
  if (!bAMenuAutomatique()) return;
  // TODO(windows): a menu object is made for the control, its automatic-feature options are added and the menu's
  // interface operation prepares it. Its only user is the table control, which prepares its menu outside any display;
  // until the table exists nothing here calls it, and controls build their menus natively when they show them.
}

void* CChamp::pclGetListeFonctionnalites() {
  // TODO(dialogs): the item interface of the list object of the automatic features that the primary operation makes
  // from the class's table of automatic features; until that list object exists there is none to hand out.
  return nullptr;
}
