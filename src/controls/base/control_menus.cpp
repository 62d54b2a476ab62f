// Context menus of a control: which menu a right click, Shift+F10 or the menu key opens, and the texts of the
// automatic-feature options.
#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_menu_host.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"
#include "windows/menu/menu.h"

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

// The library's bitmap of the "options" sub-menu.
constexpr int32_t kImageSousMenuOptions = 6826;
// Default flags of a menu request, and the mode of a shortcut lookup.
constexpr uint32_t kSansDrapeaux = 0;
constexpr uint32_t kRaccourciExact = 0;

// A separator that the automatic options leave at the end of the menu goes.
void RetireSeparateurFinal(CMenu& menu) {
  const int32_t nDerniere = menu.nGetNbOptions() - 1;
  if (nDerniere >= 0 && menu.pclGetOption(nDerniere)->bSeparateur()) menu.SupprimeOption(nDerniere);
}

// The name without the "+" that makes it merge, at either end.
CChaine sNomSansFusion(const wchar_t* pszNom) {
  CChaine sNom;
  sNom.Affecte(pszNom ? pszNom : L"");
  if (sNom.bCommencePar(L"+")) sNom.Supprime(0, 1);
  if (sNom.nLongueur() > 0 && sNom.pszOuVide()[sNom.nLongueur() - 1] == L'+') sNom.Tronque(sNom.nLongueur() - 1);
  return sNom;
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
    // Without a layout cell to hand it to, an ordinary control shows no menu of its own here.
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

// The window's services answer for the window's own menu too: a window is its own controls' window.
ox::WindowMenuHost* CChamp::pclGetMenusPourMenuContextuel() {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  return pclFenetre ? pclFenetre : pclGetMenusFenetre();
}

int32_t CChamp::AfficheMenuContextuel(int32_t x, int32_t y) {
  POINT point{x, y};
  if (x == -1 && y == -1) GetPointMenuDefaut(point);
  const ox::KeepAlive garde(*this);
  CMenu* pclMenu = pclGetMenuContextuel(kSansDrapeaux);
  if (!pclMenu) return 0;
  if (!pclMenu->MenuNatif().bExiste()) pclMenu->bCreeMenuNatifSimple();
  PrepareMenu(*pclMenu, 0);
  // A disabled menu is not shown, but the control had one.
  ox::WindowMenuHost* pclFenetre = pclGetMenusPourMenuContextuel();
  if (pclFenetre && garde.Continue() && !pclMenu->bEstInactive()) {
    MemoriseAppelantMenu();
    pclFenetre->AfficheMenuChamp(*this, *pclMenu, point);
  }
  pclMenu->nLibereReference();
  return 1;
}

CMenu* CChamp::pclGetMenuContextuel(uint32_t nDrapeaux) {
  // A control held by another one (a container's, a table's column) lets its owner answer, except in a looper.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire || pclProprietaire == this || bEstDeType(pclProprietaire, ox::ControlType::Looper))
    return pclGetMenuContextuelPropre(nDrapeaux);
  ox::HoteEditeurEnPlace* pclTable = ox::pclCommeHoteEditeurEnPlace(pclProprietaire);
  if (!pclTable) return pclProprietaire->pclGetMenuContextuel(nDrapeaux);
  // A table's column control: its column becomes the one of the pending menu; a control that is no column's has
  // none.
  if (!pclTable->bMemoriseColonneMenu(*this)) return nullptr;
  if (!m_sMenuContextuel.bVide() || bEstDeType(this, ox::ControlType::ProgressPlanning))
    return pclGetMenuContextuelPropre(nDrapeaux);
  // The edit of the cell being edited: its own menu under a table without one, the automatic menu merged with a
  // table's merging menu, else the table's.
  if (pclTable->pclEditeurEnPlace() && bEstDeType(this, ox::ControlType::Edit)) {
    const wchar_t* pszNomTable = pclProprietaire->sGetNomMenuContextuel().pszOuVide();
    if (!pszNomTable[0]) return pclGetMenuContextuelPropre(nDrapeaux);
    if (ox::bEstNomMenuFusion(pszNomTable)) return pclConstruitMenuAutomatique(pszNomTable);
  }
  return pclProprietaire->pclGetMenuContextuel(nDrapeaux);
}

CMenu* CChamp::pclGetMenuContextuelPropre(uint32_t nDrapeaux) {
  const wchar_t* pszNom = m_sMenuContextuel.pszOuVide();
  CMenu* pclMenu = nullptr;
  switch (ox::ChoixMenuContextuel(pszNom, bAMenuAutomatique(), pclGetMenusPourMenuContextuel() != nullptr, nDrapeaux)) {
    case ox::MenuChoice::kNone:
      return nullptr;
    case ox::MenuChoice::kPopup:
      pclMenu = pclChercheMenuFenetre(pszNom);
      if (pclMenu) pclMenu->AjouteReference();
      break;
    case ox::MenuChoice::kAutomatic:
      pclMenu = pclConstruitMenuAutomatique(pszNom);
      break;
  }
  if (pclMenu && pclMenu->nGetNbVisibles() == 0) {
    pclMenu->nLibereReference();
    return nullptr;
  }
  return pclMenu;
}

CMenu* CChamp::pclCreeMenu() {
  auto* pclMenu = new CMenu(nullptr, L"", 1, nullptr);
  AdopteMenu(*pclMenu);
  return pclMenu;
}

void CChamp::AdopteMenu(CMenu& menu) {
  if (ox::WindowMenuHost* pclFenetre = pclGetMenusPourMenuContextuel()) pclFenetre->AdopteMenuContextuel(menu);
  if (const int32_t nStyle = nGetStyleMenuFenetre()) menu.SetEtatStyle(nStyle);
}

CMenu* CChamp::pclConstruitMenuAutomatique(const wchar_t* pszNom) {
  CMenu* pclMenu = pclCreeMenu();
  pclMenu->SetNom(pszNom ? pszNom : L"");
  AjouteOptionsAutomatiques(pclMenu);
  AjouteOptionsCommunes(pclMenu);
  // A separator that the automatic options leave at their end goes before the merge adds its own.
  RetireSeparateurFinal(*pclMenu);
  // "+name" puts the popup menu's options after the automatic ones, "name+" before them.
  if (ox::bEstNomMenuFusion(pszNom)) {
    if (CMenu* pclPopup = pclChercheMenuFenetre(pszNom)) pclMenu->FusionneMenu(pclPopup, pszNom[0] == L'+');
  }
  RetireSeparateurFinal(*pclMenu);
  // The merged options were copied after the menu was attached: they belong to the window too.
  AdopteMenu(*pclMenu);
  return pclMenu;
}

CMenu* CChamp::pclChercheMenuFenetre(const wchar_t* pszNom) {
  ox::WindowMenuHost* pclFenetre = pclGetMenusPourMenuContextuel();
  if (!pclFenetre) return nullptr;
  const CChaine sNom = sNomSansFusion(pszNom);
  return sNom.bVide() ? nullptr : pclFenetre->pclChercheMenuPopup(*this, sNom.pszOuVide());
}

void CChamp::PrepareMenu(CMenu& menu, int32_t nMode) {
  // TODO(draw): with the application's styled menus the menu and its options take the window's menu style and look
  // their styles up on the control; until menu styles exist a menu keeps its own.
  if (nMode == 1) menu.SetEtatStyle(nGetStyleMenuFenetre());
}

bool CChamp::bTraiteRaccourciMenuContextuel(uint32_t nTouche) {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre || m_sMenuContextuel.bVide()) return false;
  CMenu* pclMenu = pclGetMenuContextuel(ox::kMenuFlagPopupOnly);
  if (!pclMenu) return false;
  bool bTraite = false;
  if (COptionMenu* pclOption = pclMenu->pclChercheRaccourci(nTouche, kRaccourciExact)) {
    const ox::KeepAlive garde(*this);
    MemoriseAppelantMenu();
    bTraite = pclFenetre->bExecuteRaccourciMenu(*pclOption, nTouche);
  }
  pclMenu->nLibereReference();
  return bTraite;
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

COptionMenu* CChamp::pclAjouteOptionTexte(CMenu* pclMenu, const wchar_t* pszTexte, UINT nCommande, bool bActive,
                                          bool bCochee) {
  if (!pclMenu) return nullptr;
  COptionMenu* pclOption = pclMenu->pclAjouteOption(pszTexte, nCommande, false, ox::kPositionFin);
  if (!bActive) pclOption->SetEtat(CValeur(ox::kOptionGrisee));
  if (bCochee) pclOption->SetCoche(CValeur(1));
  return pclOption;
}

COptionMenu* CChamp::AjouteOptionMenu(CMenu* pclMenu, int32_t nIdentifiantTexte, UINT nCommande, bool bActive,
                                      int32_t nImage, bool bCochee) {
  if (!pclMenu || !bFonctionnaliteAutorisee(static_cast<int32_t>(nCommande))) return nullptr;
  CChaine sTexte;
  ChargeTexteOption(nIdentifiantTexte, nCommande, sTexte);
  if (sTexte.bVide() || !bMarqueOptionProtegee(nCommande, sTexte)) return nullptr;
  COptionMenu* pclOption = pclAjouteOptionTexte(pclMenu, sTexte.psz(), nCommande, bActive, bCochee);
  if (nImage) pclOption->ChargeImage(nImage);
  return pclOption;
}

COptionMenu* CChamp::AjouteOptionMenuTexte(CMenu* pclMenu, int32_t nIdentifiantTexte, const wchar_t* pszValeur,
                                           UINT nCommande, bool bActive, int32_t nImage, bool bCochee) {
  if (!pclMenu || !bFonctionnaliteAutorisee(static_cast<int32_t>(nCommande))) return nullptr;
  CChaine sTexte;
  ChargeTexteOption(nIdentifiantTexte, nCommande, sTexte);
  if (sTexte.bVide()) return nullptr;
  const CChaine sOption = ox::sTexteOptionAvecValeur(sTexte.pszOuVide(), pszValeur, nCommande);
  COptionMenu* pclOption = pclAjouteOptionTexte(pclMenu, sOption.psz(), nCommande, bActive, bCochee);
  if (nImage) pclOption->ChargeImage(nImage);
  return pclOption;
}

void CChamp::AjouteSeparateurMenu(CMenu* pclMenu) {
  if (pclMenu) pclMenu->AjouteSeparateur(ox::kPositionFin);
}

CMenu* CChamp::pclAjouteSousMenuOptions(CMenu* pclMenu, bool bActive) {
  if (!pclMenu) return nullptr;
  CChaine sTexte;
  ChargeTexteOption(ox::kOptionsSubMenuText, ox::kOptionsSubMenuCommand, sTexte);
  COptionMenu* pclOption =
      pclMenu->pclAjouteOption(sTexte.pszOuVide(), ox::kOptionsSubMenuCommand, true, ox::kPositionFin);
  pclOption->ChargeImage(kImageSousMenuOptions);
  if (!bActive) pclOption->SetEtat(CValeur(ox::kOptionGrisee));
  return pclOption->pclGetMenu();
}

void CChamp::PrepareMenuAutomatique() {
  if (!bAMenuAutomatique()) return;
  CMenu* pclMenu = pclCreeMenu();
  AjouteOptionsAutomatiques(pclMenu);
  // Readied as it would be shown: its native menu made with every visible option.
  pclMenu->bCreeMenuNatifSimple();
  pclMenu->nLibereReference();
}

void* CChamp::pclGetListeFonctionnalites() {
  // TODO(dialogs): the item interface of the list object of the automatic features that the primary operation makes
  // from the class's table of automatic features; until that list object exists there is none to hand out.
  return nullptr;
}
