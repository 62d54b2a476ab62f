// Shortcuts of a window: who takes a key with its modifiers (a control of the current pane or of the current
// control's container first, then any control of the window, the main menu, the window's own keys, and last the
// current control and the context menu), and the window's blocked automatic features, which every automatic
// feature of the window asks before it runs.
#include <windows.h>

#include <stdint.h>

#include "bridge/context/application_context.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/hosting_element.h"
#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "controls/base/shortcut_code.h"
#include "controls/base/tab_keyboard.h"
#include "core/objects/reference_snapshot.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/popup_menu/popup_menu.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_keyboard.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {

using ox::ControlType;

// What a drop-down opened from the keyboard hears of the bar overlay: once its tracking starts, the option's
// drop-down opens the drop-down of the sub-option that was asked for, when one was.
class CRappelOuvertureMenu final : public IEcouteurBarreMenu {
 public:
  explicit CRappelOuvertureMenu(int32_t nIndiceSousOption) : m_nIndiceSousOption(nIndiceSousOption) {}
  void PopupCree(CMenuContextuel* /*pclPopup*/) override {}
  void SuiviCommence(CMenuContextuel* pclPopup) override {
    CMenuContextuel* pclDeroulant = pclPopup ? pclPopup->pclGetEnfant() : nullptr;
    if (m_nIndiceSousOption >= 0 && pclDeroulant)
      pclDeroulant->bOuvreSousMenu(m_nIndiceSousOption, ox::kPopupPremiereOption);
  }

 private:
  int32_t m_nIndiceSousOption;
};

// Built-in shortcuts of the window.
constexpr uint32_t kRaccourciTauxPlus = ox::kShortcutCtrl | ox::kShortcutAlt | VK_ADD;
constexpr uint32_t kRaccourciTauxMoins = ox::kShortcutCtrl | ox::kShortcutAlt | VK_SUBTRACT;
constexpr uint32_t kRaccourciCopieFormulaire = ox::kShortcutCtrl | ox::kShortcutAlt | 'C';
constexpr uint32_t kRaccourciCollerFormulaire = ox::kShortcutCtrl | ox::kShortcutAlt | 'V';
constexpr uint32_t kRaccourciZoomInitial = ox::kShortcutCtrl | VK_NUMPAD0;
constexpr uint32_t kRaccourciItalique = ox::kShortcutCtrl | 'I';
// Members of the blocked set tested here: the greying-rate keys (22) and the form copy (41).
constexpr uint32_t kMasqueTauxGrisage = 0x400000;
constexpr uint32_t kMasqueHautCopieFormulaire = 0x200;
// The greying rate moves by this step.
constexpr int32_t kZoomInitial = 100;
constexpr int32_t kModeZoomPositionPleine = 2;
// Menu searches: the underlined letter (in sub-menus too), then the option's own shortcut.
constexpr uint32_t kChercheMnemonique = ox::kRaccourciMnemonique | ox::kRaccourciDescendSousMenus;
constexpr uint32_t kChercheRaccourci = 0;
// The mode of a drop-down opened from the keyboard.
constexpr int32_t kModeClavier = 1;

// A control may take a shortcut when it is visible and enabled, its enclosing containers being enabled too unless
// the search keeps to the current control's container. A disabled button of an internal window shown for a host
// control takes any shortcut but plain Enter when the host takes part and its control may take it.
bool bChampPeutPrendreRaccourci(CChamp& champ, uint32_t nCode, uint32_t nOptions) {
  if (!champ.bEstVisible()) return false;
  if (champ.EtatAffichage().nEtat == ox::kStateActive) {
    if (nOptions & ox::kShortcutSearchInContainer) return true;
    return champ.bEstActif();
  }
  ox::ElementHote* pclHote = nullptr;
  if (champ.nGetTypeChamp() != ox::nIdType(ox::ControlType::Button) || !champ.bGetHote(pclHote)) return false;
  if (nCode == ox::nCodeRaccourci(VK_RETURN, false, false, false) || !pclHote->bActivationHote()) return false;
  CChamp* pclRepresentant = pclHote->pclChampRepresentant();
  if (!pclRepresentant || pclRepresentant == &champ || !pclRepresentant->bEstVisible()) return false;
  return bChampPeutPrendreRaccourci(*pclRepresentant, nCode, 0);
}

CChamp* pclChercheRaccourciListe(const ox::ReferenceSnapshot<CChamp>& champs, uint32_t nCode, uint32_t nOptions) {
  for (CChamp* pclChamp : champs) {
    if (!bChampPeutPrendreRaccourci(*pclChamp, nCode, nOptions)) continue;
    if (pclChamp->bRevendiqueTouche(static_cast<int32_t>(nCode), static_cast<intptr_t>(nOptions))) return pclChamp;
  }
  return nullptr;
}

}  // namespace

// ---- The search

bool CFenetre::bTraiteRaccourci(WPARAM nTouche, LPARAM nDonnees) {
  const bool bShift = ox::bToucheEnfoncee(VK_SHIFT);
  const bool bCtrl = ox::bToucheEnfoncee(VK_CONTROL);
  const bool bAlt = (static_cast<uint32_t>(nDonnees) & (1u << 29)) != 0;
  return bTraiteRaccourci(
      static_cast<int32_t>(ox::nCodeRaccourci(static_cast<uint32_t>(nTouche), bShift, bCtrl, bAlt)));
}

bool CFenetre::bTraiteRaccourci(int32_t nCodeEntree) {
  const uint32_t nCode = static_cast<uint32_t>(nCodeEntree);
  // 1.
  const HWND hFocus = GetFocus();
  if (nCode == 0) return false;
  CChamp* pclFocus = CChamp::pclGetChampParHwnd(hFocus);
  ox::KeyRouting* pclRoutageFocus = pclFocus ? ox::pclRoutageTouches(pclFocus) : nullptr;
  const bool bSaisie = bEstDeType(pclFocus, ControlType::Edit);
  // 2. Enter stays in a multi-line edit, an agenda and a planning.
  if (nCode == VK_RETURN && (ox::bFocusEstSaisieMultiligne(hFocus) || ox::bFocusEstPlanning(hFocus))) return false;
  // 3. The editing keys an edit keeps.
  if (bSaisie) {
    if (nCode == VK_DELETE && !(pclRoutageFocus && pclRoutageFocus->bSuppressionVersRaccourcis())) return false;
    if (nCode == VK_LEFT || nCode == VK_RIGHT || nCode == VK_HOME) return false;
  }

  const ox::KeepAlive alive(*this);
  // 4. A control of the window.
  const uint32_t nOptions = bEstDeType(pclFocus, ControlType::Button) ? ox::kShortcutSearchFocusOnButton : 0;
  if (CChamp* pclChamp = pclChercheChampRaccourci(static_cast<int32_t>(nCode), static_cast<int32_t>(nOptions))) {
    ox::RetireCaractere(nCode == kRaccourciItalique ? WM_CHAR : WM_SYSCHAR);
    const ox::KeepAlive champ(*pclChamp);
    pclChamp->ActiveParClavier();
    return true;
  }
  // 5. The main menu.
  if (bTraiteRaccourciMenuPrincipal(static_cast<int32_t>(nCode))) return true;
  if (!alive.Continue() || !hGetHwnd()) return true;

  // 6. The window's own shortcuts.
  switch (nCode) {
    case VK_F1: {
      CChamp* pclCourant = FocusFenetre().pclChampEnCours;
      return pclCourant && pclCourant->bAfficheMessageAide();
    }
    case kRaccourciTauxPlus:
    case kRaccourciTauxMoins: {
      CEnsemble128* pclBloque = pclGetEnsembleBloque();
      if (pclBloque && pclBloque->bTesteBas(kMasqueTauxGrisage, 0)) return false;
      if (nCode == kRaccourciTauxPlus)
        AugmenteTauxDZR();
      else
        DiminueTauxDZR();
      return true;
    }
    case kRaccourciCopieFormulaire: {
      CEnsemble128* pclBloque = pclGetEnsembleBloque();
      if (pclBloque && pclBloque->bTesteBas(0, kMasqueHautCopieFormulaire)) return false;
      CopieFormulaire();
      return true;
    }
    case kRaccourciCollerFormulaire: {
      CEnsemble128* pclBloque = pclGetEnsembleBloque();
      if (pclBloque && pclBloque->bTesteBas(0, kMasqueHautCopieFormulaire)) return false;
      CollerFormulaire();
      return true;
    }
    case kRaccourciZoomInitial:
      if (Taille().nZoom == kZoomInitial) return false;
      // Back to 100 %, where the window stood before it was zoomed.
      SetZoom(kZoomInitial, kModeZoomPositionPleine, POINT{});
      return true;
    default:
      return false;
  }
}

CChamp* CFenetre::pclChercheChampRaccourci(int32_t nCodeEntree, int32_t nOptionsEntree) {
  const uint32_t nCode = static_cast<uint32_t>(nCodeEntree);
  const uint32_t nOptions = static_cast<uint32_t>(nOptionsEntree);
  // 1. The controls of the current panes of tab controls.
  {
    const ox::ReferenceSnapshot<CChamp> tous(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : tous) {
      ox::OngletClavier* pclOnglet =
          bEstDeType(pclChamp, ControlType::Tab) ? ox::pclCommeOngletClavier(pclChamp) : nullptr;
      CConteneurChamps* pclVolet =
          pclOnglet && pclOnglet->bPrendCtrlTab() ? pclOnglet->pclGetConteneurVoletCourant() : nullptr;
      if (!pclVolet) continue;
      ox::ReferenceSnapshot<CChamp> champs;
      pclVolet->CopieListeChamps(champs);
      if (CChamp* pclTrouve = pclChercheRaccourciListe(champs, nCode, nOptions)) return pclTrouve;
    }
  }
  // 2. The container of the current control, when it lies in a container control.
  if (CChamp* pclCourant = pclGetChampEnCours()) {
    if (CChamp* pclEnglobant = pclCourant->pclGetConteneurControleEnglobant(true, nullptr)) {
      if (CConteneurChamps* pclConteneur = pclEnglobant->pclGetConteneurEnfants()) {
        ox::ReferenceSnapshot<CChamp> champs;
        pclConteneur->CopieListeChamps(champs);
        if (CChamp* pclTrouve = pclChercheRaccourciListe(champs, nCode, nOptions | ox::kShortcutSearchInContainer))
          return pclTrouve;
      }
    }
  }
  // 3. Every control of the window.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  return pclChercheRaccourciListe(champs, nCode, nOptions);
}

bool CFenetre::bTraiteRaccourciMenuPrincipal(int32_t nCode) {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu) return false;
  const ox::Reference<CMenu> garde(pclMenu);
  COptionMenu* pclOption = pclMenu->pclChercheRaccourci(static_cast<uint32_t>(nCode), kChercheMnemonique);
  if (pclOption == pclMenu) pclOption = nullptr;
  if (!pclOption) pclOption = pclMenu->pclChercheRaccourci(static_cast<uint32_t>(nCode), kChercheRaccourci);
  if (!pclOption || pclOption == pclMenu) return false;
  return bTraiteRaccourciMenu(pclOption, nCode, kModeClavier, nullptr);
}

bool CFenetre::bTraiteRaccourciMenu(COptionMenu* pclOption, int32_t nCode, int32_t nMode, LRESULT* pResultat) {
  if (!pclOption) return false;
  CMenu* pclPrincipal = Menus().pclMenuPrincipal;
  // 1. Its place among the top-level options.
  const int32_t nIndice =
      pclPrincipal && pclOption->pclGetParentMenu() == pclPrincipal ? pclPrincipal->nGetIndexOption(pclOption) : -1;
  // 2. A top-level option with sub-options opens its drop-down.
  CMenu* pclSousMenu = pclOption->pclGetMenu();
  if (nIndice >= 0 && pclSousMenu && pclSousMenu->nGetNbOptions() > 0) {
    if (!bMenuDessine()) {
      ProcDefaut(hGetHwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);
      return false;
    }
    return bOuvreOptionBarreMenu(pclOption, nullptr, nMode, pResultat);
  }
  // 3. Any other option runs its action.
  if (static_cast<uint32_t>(nCode) & ox::kShortcutAlt) ox::RetireCaractere(WM_SYSCHAR);
  const ox::KeepAlive alive(*this);
  const ox::Reference<COptionMenu> option(pclOption);
  pclOption->Execute(this);
  return true;
}

bool CFenetre::bOuvreOptionBarreMenu(COptionMenu* pclOption, COptionMenu* pclSousOption, int32_t nMode,
                                     LRESULT* pResultat) {
  CMenu* pclPrincipal = Menus().pclMenuPrincipal;
  if (!pclOption || !pclPrincipal) return false;
  if (!bMenuDessine()) {
    ProcDefaut(hGetHwnd(), WM_SYSCOMMAND, SC_KEYMENU, 0);
    return false;
  }
  const int32_t nIndice = pclPrincipal->nGetIndexOption(pclOption);
  if (nIndice < 0) return false;
  (void)pResultat;
  // A sub-option given opens its own drop-down inside the option's, once that one shows.
  CMenu* pclSousMenu = pclOption->pclGetMenu();
  CRappelOuvertureMenu rappel(pclSousOption && pclSousMenu ? pclSousMenu->nGetIndexOption(pclSousOption) : -1);
  // The drop-down opens under the option's place in the drawn bar, from the keyboard.
  RECT rcBarre{};
  GetRectZoneClient(rcBarre, true);
  const ox::KeepAlive alive(*this);
  pclPrincipal->OuvreOption(this, nIndice, rcBarre, true, true, false, nMode == kModeClavier, &rappel);
  return true;
}

bool CFenetre::bTraiteRaccourciMenuContextuel(int32_t nCodeEntree) {
  const uint32_t nCode = static_cast<uint32_t>(nCodeEntree);
  // 1. Plain Space, Tab, digits and letters are never context shortcuts.
  if (ox::bSansModificateur(nCode) &&
      (nCode == VK_SPACE || nCode == VK_TAB || (nCode >= '0' && nCode <= '9') || (nCode >= 'A' && nCode <= 'Z')))
    return false;
  // 2. The current control's own shortcut.
  if (CChamp* pclCourant = pclGetChampEnCours()) {
    const ox::KeepAlive courant(*pclCourant);
    if (pclCourant->bTraiteRaccourciClavier(static_cast<int32_t>(nCode))) return true;
  }
  // 3. An option of the window's own context menu whose shortcut matches. Building the menu measures the window
  // against the work area, which asks the taskbar: a key that no option can carry is answered at once.
  if (!bMenuContextuelPeutPorterRaccourci(nCode)) return false;
  CMenu* pclMenu = pclGetMenuContextuel(0);
  if (!pclMenu) return false;
  const ox::KeepAlive garde(*this);
  COptionMenu* pclOption = pclMenu->pclChercheRaccourci(nCode, 0);
  const bool bTraite = pclOption && bTraiteRaccourciMenu(pclOption, static_cast<int32_t>(nCode), 1, nullptr);
  pclMenu->nLibereReference();
  return bTraite;
}

// ---- Blocked automatic features

CEnsemble128* CFenetre::pclGetEnsembleBloque() {
  m_ensBloqueCombine = m_ensOptions;
  if (gpclContexteApplication) m_ensBloqueCombine.Union(gpclContexteApplication->ensGetFonctionsAutoInterdites());
  return &m_ensBloqueCombine;
}

CEnsemble128* CFenetre::pclGetEnsembleBloquePropre() { return &m_ensOptions; }

bool CFenetre::bEstAutorise(int32_t nCommande) {
  const CEnsemble128& fonction = *GetEnsembleFonctionnalite(nCommande);
  if (fonction.bIntersecte(m_ensOptions)) return false;
  if (bEstMarquee() || !gpclContexteApplication) return true;
  return !fonction.bIntersecte(gpclContexteApplication->ensGetFonctionsAutoInterdites());
}

void CFenetre::Autorise(int32_t nCommande, bool bAutorise) {
  const CEnsemble128& fonction = *GetEnsembleFonctionnalite(nCommande);
  if (bAutorise)
    m_ensOptions.Retire(fonction);
  else
    m_ensOptions.Union(fonction);
}
