// Keyboard routing of a window: every key that reaches one of its controls passes here first, in a fixed order (MDI
// accelerators, Alt, Escape, the closing keys, the developer keys, Tab and Enter navigation, the arrows, the
// shortcuts, F1, the search window, the MDI frame, the zoom reset and the end-user modification mode). Only a key that
// the window leaves is processed by the control itself.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <ox220obj/activity_module.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "controls/base/shortcut_code.h"
#include "controls/base/tab_keyboard.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"
#include "windows/menu/menu.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_keyboard.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_validation.h"

namespace {

// Bits of a key message's data word.
constexpr uint32_t kToucheEtendue = 1u << 24;
constexpr uint32_t kAltEnfonce = 1u << 29;
// The option of `bPreTraiteTouche` with which Enter must not move the focus.
constexpr int32_t kOptionEntreeSansDeplacement = ox::kKeyOptionEnterStays;
// Alt+F4 goes to the window as its system close, from the keyboard.
constexpr LPARAM kFermetureClavier = static_cast<LPARAM>(0xFFFF0000);
// The pop-up close reason of Escape.
constexpr int32_t kRaisonAnnulation = 3;
// The feature of closing a tab pane, the search member of the blocked set and the search's statistics action.
constexpr int32_t kFonctionFermeVolet = 32100;
// A walk up the containers of a damaged hierarchy stops after this many.
constexpr int32_t kProfondeurConteneursMax = 64;
constexpr uint32_t kMasqueRecherche = 0x800;  // member 11
constexpr int32_t kActionRecherche = 31929;
// Host messages of the recording keys.
constexpr int32_t kMessageEnregistrementDemarre = 6427;
constexpr int32_t kMessageEnregistrementArrete = 6425;
// The recording is started and stopped through the code instance with these codes.
constexpr int32_t kCodeDemarreEnregistrement = 100;
constexpr int32_t kCodeArreteEnregistrement = 101;
// The VM opens a folder with function 119 of family 8, and the search window with function 11 of family 1.
constexpr int32_t kFamilleFichiers = 8;
constexpr int32_t kFonctionOuvreDossier = 119;
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionOuvreFenetreRecherche = 11;
// The light application of a template: the look and the controls, not the frame.
constexpr int32_t kGabaritLeger = 0x1;
// The search windows of the automatic features.
constexpr const wchar_t* kFenetreRecherche = L"OmbrixXev_FenetreRechercheTouteFen";
constexpr const wchar_t* kFenetreRechercheVex = L"OmbrixVex_SearchWindowAllWin";
// Key codes without a name in the system headers.
constexpr WPARAM kToucheT = 0x54;
constexpr WPARAM kToucheF = 0x46;
constexpr WPARAM kToucheZero = 0x30;

using ox::ControlType;

struct Modificateurs {
  bool bShift = false;
  bool bCtrl = false;
  bool bAlt = false;
  bool bWindows = false;
};

// Shift and Ctrl from this thread's keyboard state, Alt from the message, the Windows key from the left one only.
Modificateurs LitModificateurs(uint32_t nDonnees) {
  Modificateurs m;
  m.bShift = ox::bToucheEnfoncee(VK_SHIFT);
  m.bCtrl = ox::bToucheEnfoncee(VK_CONTROL);
  m.bAlt = (nDonnees & kAltEnfonce) != 0;
  m.bWindows = ox::bToucheEnfoncee(VK_LWIN);
  return m;
}

ox::KeyRouting* pclRoutage(CChamp* pclChamp) { return pclChamp ? ox::pclRoutageTouches(pclChamp) : nullptr; }

// The key routing that answers for the cell being edited in place: the control's own, else, for a child of a
// container that a table's column shows in its cell, that table's.
ox::KeyRouting* pclRoutageSaisieCellule(CChamp* pclChamp) {
  ox::KeyRouting* pclRoutageChamp = pclRoutage(pclChamp);
  if (!pclChamp || (pclRoutageChamp && pclRoutageChamp->bEditeurCellule())) return pclRoutageChamp;
  ox::KeyRouting* pclRoutageTable = pclRoutage(pclChamp->pclGetTableEnglobante());
  return pclRoutageTable && pclRoutageTable->bEditeurCellule() ? pclRoutageTable : pclRoutageChamp;
}

// The application's first active window: its MDI frame when it has one.
CFenetre* pclCadreMdiApplication() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return nullptr;
  for (CFenetre* pclFenetre : pclContexte->lstGetFenetres())
    if (pclFenetre && pclFenetre->Mdi().bParentMdi()) return pclFenetre;
  return nullptr;
}

// A host text with its argument: in place of its "%s" when it has one, else after it.
CChaine sTexteHote(int32_t nTexte, const wchar_t* pszArgument) {
  CChaine sModele;
  bChargeTexteHote(&gstDescripteurModule, static_cast<uint32_t>(nTexte), sModele);
  const wchar_t* pszModele = sModele.pszOuVide();
  if (const wchar_t* pszMarque = wcsstr(pszModele, L"%s")) {
    CChaine sTexte;
    sTexte.AffecteN(pszModele, static_cast<int32_t>(pszMarque - pszModele));
    sTexte.Ajoute(pszArgument);
    sTexte.Ajoute(pszMarque + 2);
    return sTexte;
  }
  CChaine sTexte = sModele;
  if (!sTexte.bVide()) sTexte.Ajoute(L"\r\n");
  sTexte.Ajoute(pszArgument);
  return sTexte;
}

// A control of an internal window shown for a host control.
bool bAttacheAHote(CChamp& champ) {
  ox::ElementHote* pclHote = nullptr;
  return champ.bGetHote(pclHote);
}

}  // namespace

namespace ox {

void RetireCaractere(UINT nMessage) {
  MSG message;
  PeekMessageW(&message, nullptr, nMessage, nMessage, PM_REMOVE);
}

// ---- Focus tests on a native window

bool bFocusEstSaisie(HWND hFocus) { return bEstDeType(CChamp::pclGetChampParHwnd(hFocus), ControlType::Edit); }

bool bFocusEstSaisieMultiligne(HWND hFocus) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFocus);
  ox::KeyRouting* pclRoutageFocus = pclRoutage(pclChamp);
  return bEstDeType(pclChamp, ControlType::Edit) && pclRoutageFocus && pclRoutageFocus->bSaisieMultiligne();
}

bool bFocusEstSaisieMultiligneHorsTable(HWND hFocus) {
  if (!bFocusEstSaisieMultiligne(hFocus)) return false;
  ox::KeyRouting* pclRoutageFocus = pclRoutage(CChamp::pclGetChampParHwnd(hFocus));
  return !pclRoutageFocus->bEditeurColonne();
}

bool bFocusGardeEntree(HWND hFocus) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFocus);
  if (bEstDeType(pclChamp, ControlType::Edit)) {
    ox::KeyRouting* pclRoutageFocus = pclRoutage(pclChamp);
    return pclRoutageFocus && pclRoutageFocus->bGardeEntree();
  }
  return bEstDeType(pclChamp, ControlType::ComboBox) && pclChamp->bListeDeroulee();
}

bool bFocusEstPlanning(HWND hFocus) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFocus);
  return bEstDeType(pclChamp, ControlType::Agenda) || bEstDeType(pclChamp, ControlType::Planning) ||
         bEstDeType(pclChamp, ControlType::ProgressPlanning);
}

// The vertical arrows move the focus away from a button, or from a single-line edit without its pop-up list, that no
// other control owns.
bool bChampNavigueFleches(CChamp* pclChamp, HWND hFocus) {
  if (!pclChamp) return false;
  CChamp* pclProprietaire = pclChamp->Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire != pclChamp && pclProprietaire != pclChamp->pclGetChampFenetreMere())
    return false;
  if (bEstDeType(pclChamp, ControlType::Button)) return true;
  if (!bEstDeType(pclChamp, ControlType::Edit)) return false;
  return !bFocusEstSaisieMultiligne(hFocus) && !bFocusGardeEntree(hFocus);
}

}  // namespace ox

// ---- The routing

bool CFenetre::bTraiteTouche(WPARAM nTouche, LPARAM nDonnees, int32_t nMode) {
  return bPreTraiteTouche(static_cast<int32_t>(nTouche), static_cast<int32_t>(nDonnees), nMode);
}

// Alt released: the menu bar takes the keyboard, as it would had the key reached the window.
bool CFenetre::bTraiteToucheSysteme(WPARAM nTouche, LPARAM nDonnees) {
  return bTraiteAltBarreMenu(static_cast<int32_t>(nTouche), static_cast<int32_t>(nDonnees));
}

bool CFenetre::bPreTraiteTouche(int32_t nToucheEntree, int32_t nDonneesEntree, int32_t nOptions) {
  const WPARAM nTouche = static_cast<WPARAM>(static_cast<uint32_t>(nToucheEntree));
  const uint32_t nDonnees = static_cast<uint32_t>(nDonneesEntree);
  CContexteApplication* pclContexte = gpclContexteApplication;
  // 1. A language-level wait that pumps messages swallows every key.
  if (pclContexte && pclContexte->bEstAttenteAvecMessages()) return true;

  const ox::KeepAlive alive(*this);
  // 2. Any key stops the automatic validation's count-down.
  if (Validation().nIdMinuterieValidation) {
    if (hGetHwnd()) KillTimer(hGetHwnd(), Validation().nIdMinuterieValidation);
    Validation().nIdMinuterieValidation = 0;
    Validation().nDebutValidation = -1;
  }
  // 3. A disabled window swallows every key.
  const HWND hWnd = hGetHwnd();
  if (hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_DISABLED)) return true;

  // 4.
  const Modificateurs m = LitModificateurs(nDonnees);
  const uint32_t nCode = ox::nCodeRaccourci(static_cast<uint32_t>(nTouche), m.bShift, m.bCtrl, m.bAlt);
  const HWND hFocus = GetFocus();
  const bool bRechercheCtrlF = nTouche == kToucheF && m.bCtrl && !m.bShift && bRechercheDisponible() &&
                               !ox::bFocusEstSaisieMultiligneHorsTable(hFocus);

  // 5. The MDI system accelerators.
  if ((Mdi().bParentMdi() || Mdi().bFilleMdi()) && m.bCtrl && !m.bAlt) {
    CFenetre* pclPremier = pclCadreMdiApplication();
    const HWND hClient = pclPremier ? pclPremier->hGetClientMDI() : nullptr;
    MSG message{hWnd, WM_KEYDOWN, nTouche, static_cast<LPARAM>(nDonnees), 0, {0, 0}};
    if (hClient && TranslateMDISysAccel(hClient, &message) && !bRechercheCtrlF) return true;
  }

  // 6. Alt alone opens the native menu bar as if the key had reached the window.
  if (nTouche == VK_MENU && !(nDonnees & kToucheEtendue) && !bMenuDessine() && !Liens().bFenetreMarquee &&
      hGetMenuNatif()) {
    CMenu* pclMenu = Menus().pclMenuPrincipal;
    if (pclMenu && pclMenu->nGetNbOptions() > 0) {
      ProcDefaut(hWnd, WM_SYSKEYDOWN, VK_MENU, static_cast<LPARAM>(nDonnees));
      return true;
    }
  }

  // 7. Escape: the cell being edited in place, the pop-ups of the controls, the dockable bar being dragged.
  CChamp* pclCourant = pclGetChampEnCours();
  ox::KeyRouting* pclRoutageCourant = pclRoutageSaisieCellule(pclCourant);
  const bool bEditeurCellule = pclRoutageCourant && pclRoutageCourant->bEditeurCellule();
  if (bEditeurCellule) {
    if (nTouche == VK_ESCAPE) {
      pclRoutageCourant->AnnuleSaisieCellule();
      return true;
    }
  } else if (nTouche == VK_ESCAPE) {
    if (bFermePopupChamps(kRaisonAnnulation) || bAnnuleGlissementBarre()) return true;
  }

  // 8. Keys with a fixed meaning; a cell editor gets them too, for every key but Escape.
  if (nTouche != VK_ESCAPE) {
    if (nTouche == VK_F4 && m.bAlt) return bFermeParClavier();
    if (nTouche == VK_F4 && m.bCtrl && !m.bAlt) {
      if (bFermeVoletCourant()) return true;
    } else if (nTouche == VK_F2 && m.bWindows) {
      // The same action as the activity module's caption button.
      if (bQRVActif()) {
        Liens().pclFenetreQRV->ActionBouton(hGetHwnd());
        return true;
      }
    } else if (nTouche == VK_F10 && m.bWindows && m.bShift) {
      DemarreEnregistrementVM();
      return true;
    } else if (nTouche == VK_F11 && m.bWindows && m.bShift) {
      ArreteEnregistrementVM();
      return false;
    } else if (nTouche == kToucheT && m.bCtrl && m.bWindows && pclContexte &&
               pclContexte->bEstModeGo()) {  // NOLINT(bugprone-branch-clone): the order of the tests matters
      // TODO(dialogs): the window's usage-telemetry capture is started, or stopped when one runs.
      return false;
    } else if (nTouche == VK_TAB && !m.bAlt) {
      if (bDeplaceFocusClavier(m.bShift, m.bCtrl)) {
        ox::RetireCaractere(WM_CHAR);
        return true;
      }
    } else if (nTouche == VK_RETURN && ox::bFocusGardeEntree(hFocus)) {
      return false;
    }
  }
  if (!alive.Continue() || !hGetHwnd()) return true;

  // 9. Shortcuts of the controls, the menus and the window.
  if (bTraiteRaccourci(static_cast<int32_t>(nCode))) return true;
  if (!alive.Continue() || !hGetHwnd()) return true;

  // 10. Enter moves to the next control.
  if (nTouche == VK_RETURN && !m.bAlt && !(nOptions & kOptionEntreeSansDeplacement)) {
    CChamp* pclFocus = CChamp::pclGetChampParHwnd(hFocus);
    ox::KeyRouting* pclRoutageFocus = pclRoutage(pclFocus);
    const bool bGarde =
        ox::bFocusEstSaisieMultiligne(hFocus) || ox::bFocusGardeEntree(hFocus) ||
        (bEstDeType(pclFocus, ControlType::Calendar) && pclRoutageFocus && pclRoutageFocus->bCalendrierGardeEntree()) ||
        ox::bFocusEstPlanning(hFocus) || !pclFocus || bAttacheAHote(*pclFocus);
    if (!bGarde && bDeplaceFocusClavier(m.bShift, m.bCtrl)) return true;
  }

  // 11. The vertical arrows.
  if ((nTouche == VK_UP || nTouche == VK_DOWN) && !m.bAlt) {
    CChamp* pclFocus = CChamp::pclGetChampParHwnd(hFocus);
    ox::KeyRouting* pclRoutageFocus = pclRoutage(pclFocus);
    const bool bHistorique = nTouche == VK_DOWN && bEstDeType(pclFocus, ControlType::Edit) && pclRoutageFocus &&
                             pclRoutageFocus->bOffreHistorique();
    if (!bHistorique && ox::bChampNavigueFleches(pclFocus, hFocus) && bDeplaceFocusClavier(nTouche == VK_UP, m.bCtrl))
      return true;
  }
  if (!alive.Continue() || !hGetHwnd()) return true;

  // 12. F1 shows the current control's help message.
  if (nTouche == VK_F1 && !m.bShift && !m.bCtrl && !m.bAlt && !m.bWindows) {
    if (CChamp* pclAide = pclGetChampEnCours(); pclAide && pclAide->bAfficheMessageAide()) return true;
  }

  // 13. Ctrl+F opens the search window.
  if (bRechercheCtrlF && !bEstDeType(CChamp::pclGetChampParHwnd(hFocus), ControlType::XevTextToolbar)) {
    CEnsemble128* pclBloque = pclGetEnsembleBloque();
    if (!pclBloque || !pclBloque->bTesteBas(kMasqueRecherche, 0)) {
      CChronoAction chrono;
      chrono.nCodeAction = kActionRecherche;
      chrono.Demarre(this);
      OuvreFenetreRecherche();
      chrono.Arrete();
      return true;
    }
  }

  // 14. An MDI child gives the MDI frame the keys it leaves, except Tab and Enter.
  if (Mdi().bFilleMdi() && nTouche != VK_TAB && !(nTouche == VK_RETURN && !m.bAlt)) {
    CFenetre* pclCadre = pclCadreMdiApplication();
    if (!pclCadre || pclCadre == this) return false;
    return pclCadre->bPreTraiteTouche(nToucheEntree, nDonneesEntree, 0);
  }

  // 15. Ctrl+0 resets the zoom of the org chart under the mouse.
  if (m.bCtrl && (nTouche == kToucheZero || nTouche == VK_NUMPAD0)) {
    // TODO(containers): the org chart under the cursor (WindowFromPoint) takes the zoom 100 % and is laid out again,
    // and the key is handled. The org chart is not built yet: the key goes on.
  }

  // 16. The current control's own shortcuts and the context menu's.
  if (bTraiteRaccourciMenuContextuel(static_cast<int32_t>(nCode))) return true;

  // 17. The end-user modification mode.
  if (Liens().pclModifications) {
    // TODO(usermodif): the key, as an input event of kind 0x100 with the modifier mask, goes to the modification
    // set, which may take it.
  }
  return false;
}

bool CFenetre::bVeutTouche(WPARAM nTouche, LPARAM nDonneesTouche) {
  const uint32_t nDonnees = static_cast<uint32_t>(nDonneesTouche);
  const Modificateurs m = LitModificateurs(nDonnees);
  const HWND hFocus = GetFocus();
  // 1.
  if (nTouche == VK_F4 && m.bAlt) return !bFenetreDansEnfant();
  // 2.
  if (nTouche == VK_ESCAPE || nTouche == VK_RETURN) return true;
  if (nTouche == VK_TAB && !m.bAlt) {
    if (!m.bCtrl) return true;
    ox::KeyRouting* pclRoutageFocus = pclRoutage(CChamp::pclGetChampParHwnd(hFocus));
    if (ox::bFocusEstSaisie(hFocus) && pclRoutageFocus && pclRoutageFocus->bTexteRiche()) return true;
  }
  // 3. The clipboard keys.
  if (m.bCtrl && (nTouche == 'C' || nTouche == 'V' || nTouche == 'X' || nTouche == 'A')) return true;
  if (nTouche == VK_INSERT && !m.bAlt && (m.bShift != m.bCtrl)) return true;
  // 4. A control of the window takes the shortcut.
  const uint32_t nCode = ox::nCodeRaccourci(static_cast<uint32_t>(nTouche), m.bShift, m.bCtrl, m.bAlt);
  if (pclChercheChampRaccourci(static_cast<int32_t>(nCode), 0)) return true;
  // 5. Moving keys.
  if (!m.bAlt && (nTouche == VK_UP || nTouche == VK_DOWN || nTouche == VK_PRIOR || nTouche == VK_NEXT ||
                  nTouche == VK_HOME || nTouche == VK_END))
    return true;
  // 6. The search.
  if (nTouche == kToucheF && m.bCtrl && !m.bShift && bRechercheDisponible() &&
      !ox::bFocusEstSaisieMultiligneHorsTable(hFocus))
    return true;
  // 7. The editing keys of an edit.
  if (ox::bFocusEstSaisie(hFocus) &&
      (nTouche == VK_HOME || nTouche == VK_END || nTouche == VK_DELETE || nTouche == VK_BACK))
    return true;
  return false;
}

// ---- The actions of the steps

bool CFenetre::bFenetreDansEnfant() {
  const HWND hParent = hGetHwnd() ? GetParent(hGetHwnd()) : nullptr;
  return hParent && (GetWindowLongW(hParent, GWL_STYLE) & WS_CHILD) && !Mdi().bFilleMdi();
}

bool CFenetre::bFermeParClavier() {
  if (bFenetreDansEnfant()) return false;
  HWND hCible = hGetHwnd();
  if (Mdi().bFilleMdi()) {
    CFenetre* pclCadre = pclCadreMdiApplication();
    if (!pclCadre) return true;
    hCible = pclCadre->hGetHwnd();
  }
  if (hCible) SendMessageW(hCible, WM_SYSCOMMAND, SC_CLOSE, kFermetureClavier);
  return true;
}

bool CFenetre::bFermeVoletCourant() {
  CChamp* pclCourant = pclGetChampEnCours();
  if (!pclCourant || !bEstAutorise(kFonctionFermeVolet)) return false;
  // The containers of the current control, walked upwards: the first that accepts closes its pane.
  for (int32_t i = 0; pclCourant && i < kProfondeurConteneursMax; ++i) {
    CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
    if (!pclConteneur) return false;
    if (pclConteneur->Proprietaire().bFermeVoletParClavier()) return true;
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == pclCourant) return false;
    pclCourant = pclProprietaire;
  }
  return false;
}

bool CFenetre::bAnnuleGlissementBarre() {
  // The first control of the window that runs a captured drag (a dockable bar) ends it.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp->bAnnuleGlissement()) return true;
  return false;
}

bool CFenetre::bRechercheDisponible() {
  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  if (pclBloque && pclBloque->bTesteBas(kMasqueRecherche, 0)) return false;
  if (FocusFenetre().lstChamps.nNombre() > 0) return true;
  return Menus().pclMenuPrincipal && Menus().pclMenuPrincipal->nGetNbOptions() > 0;
}

bool CFenetre::bSeulChampAccessible() {
  CChamp* pclCourant = pclGetChampEnCours();
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    if (pclChamp == pclCourant) continue;
    if (pclChamp->bPeutRecevoirSaisie() && pclChamp->bAFenetreSysteme()) return false;
  }
  return true;
}

bool CFenetre::bDeplaceFocusClavier(bool bArriere, bool bCtrl) {
  // 1.
  CChamp* pclCourant = pclGetChampEnCours();
  if (!pclCourant) return false;
  const ox::KeepAlive alive(*this);
  const ox::KeepAlive courant(*pclCourant);
  // 2. An edit may keep Tab and Ctrl+Tab.
  if (bEstDeType(pclCourant, ControlType::Edit)) {
    ox::KeyRouting* pclRoutageCourant = pclRoutage(pclCourant);
    if (!bArriere && !bCtrl && pclRoutageCourant && pclRoutageCourant->bGardeTabulation()) return false;
    if (bCtrl && pclRoutageCourant && pclRoutageCourant->bSaisieMultiligne()) return false;
  }
  // 3. Ctrl+Tab switches the pane of the first usable tab control.
  if (bCtrl) {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) {
      ox::OngletClavier* pclOnglet =
          bEstDeType(pclChamp, ControlType::Tab) ? ox::pclCommeOngletClavier(pclChamp) : nullptr;
      if (!pclOnglet || !pclOnglet->bPrendCtrlTab()) continue;
      pclOnglet->bCtrlTab(bArriere);
      return true;
    }
  }
  // 4. The container that holds the current control moves the focus.
  CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
  if (!pclConteneur) pclConteneur = &Conteneur();
  if (pclConteneur == &Conteneur() && bSeulChampAccessible() && pclCourant->bAFocus()) {
    // The only control that can take the focus keeps it, and runs its exit and entry again.
    const HWND hAvant = GetFocus();
    if (pclCourant->bEvenementSortie() && alive.Continue() && courant.Continue() && GetFocus() == hAvant)
      pclCourant->bEvenementEntree(ox::kFocusReasonClick);
    return true;
  }
  if (bArriere)
    pclConteneur->DeplaceFocus(pclCourant);
  else
    pclConteneur->DeplaceFocusInverse(pclCourant, ox::kFocusReasonClick);
  return true;
}

void CFenetre::DemarreEnregistrementVM() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (Clavier().bEnregistrementVM || !pclContexte || pclContexte->bEstEnregistrementVM()) return;
  if (bEstBoiteMessage() || !Liens().pclProjet) return;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  wchar_t szDossier[MAX_PATH + 1] = {};
  if (!GetTempPathW(MAX_PATH, szDossier)) return;
  const CChaine sProjet = pclContexte->pszNomProjet();
  const CChaine sNom(L"%s_%d", sProjet.pszOuVide(), static_cast<int32_t>(GetTickCount()));
  const CChaine sChemin(L"%s%s.tpf", szDossier, sNom.pszOuVide());
  Clavier().sFichierEnregistrement = sChemin;
  CValeur chemin(sChemin.pszOuVide());
  CXError erreur;
  pclVM->bEmpileParametre(&chemin, &erreur);
  pclVM->nAppelleFonction(0, kCodeDemarreEnregistrement, 1, 1, &erreur);
  Clavier().bEnregistrementVM = 1;
  pclContexte->SetEnregistrementVM(1);
  nBoiteMessage(sTexteHote(kMessageEnregistrementDemarre, sChemin.pszOuVide()).pszOuVide(), MB_ICONINFORMATION, 0);
}

void CFenetre::ArreteEnregistrementVM() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  CFenetre* pclCadre = Mdi().bFilleMdi() ? pclCadreMdiApplication() : nullptr;
  if (!Clavier().bEnregistrementVM && !(pclCadre && pclCadre != this && pclCadre->Clavier().bEnregistrementVM)) return;
  if (pclCadre && pclCadre != this && pclCadre->Clavier().bEnregistrementVM) pclCadre->ArreteEnregistrementVM();
  const CChaine sChemin = Clavier().sFichierEnregistrement;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (Clavier().bEnregistrementVM && !bEstBoiteMessage() && Liens().pclProjet && pclVM) {
    CXError erreur;
    pclVM->nAppelleFonction(0, kCodeArreteEnregistrement, 0, 0, &erreur);
    CChaine sDossier = sChemin;
    if (const wchar_t* pszFin = wcsrchr(sChemin.pszOuVide(), L'\\'))
      sDossier.AffecteN(sChemin.pszOuVide(), static_cast<int32_t>(pszFin - sChemin.pszOuVide()));
    // The answer is the user's choice among the three texts of the message.
    const int32_t nChoix =
        nBoiteMessage(sTexteHote(kMessageEnregistrementArrete, sDossier.pszOuVide()).pszOuVide(), MB_YESNOCANCEL, 0);
    if (nChoix == 2 && OpenClipboard(hGetHwnd())) {
      EmptyClipboard();
      const size_t nOctets = (static_cast<size_t>(sChemin.nLongueur()) + 1) * sizeof(wchar_t);
      if (ox::GlobalMemory texte{GlobalAlloc(GMEM_MOVEABLE, nOctets)}) {
        if (ox::LockedGlobal<void> pTexte(texte.get()); pTexte) {
          memcpy(pTexte.get(), sChemin.pszOuVide(), nOctets);
          pTexte.reset();
          // The clipboard owns the block once it takes it.
          if (SetClipboardData(CF_UNICODETEXT, texte.get())) static_cast<void>(texte.release());
        }
      }
      CloseClipboard();
    } else if (nChoix == 3) {
      CValeur dossier(sDossier.pszOuVide());
      pclVM->bEmpileParametre(&dossier, &erreur);
      pclVM->nAppelleFonction(kFamilleFichiers, kFonctionOuvreDossier, 0, 1, &erreur);
    }
  }
  Clavier().sFichierEnregistrement.Vide();
  Clavier().bEnregistrementVM = 0;
  if (pclContexte) pclContexte->SetEnregistrementVM(0);
}

const wchar_t* CFenetre::pszNomFenetreRecherche() {
  if (Liens().pclProjet && pclTrouveFenetre(kFenetreRechercheVex)) return kFenetreRechercheVex;
  return kFenetreRecherche;
}

void CFenetre::OuvreFenetreRecherche() {
  const wchar_t* pszNom = pszNomFenetreRecherche();
  if (CFenetre* pclOuverte = pclTrouveFenetre(pszNom)) {
    if (pclOuverte == this) return;
    pclOuverte->Ferme(0);
  }
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclContexte || !pclVM || !Liens().pclProjet || !pclContexte->bChargeRessourceBibliotheque()) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur nom(pszNom);
  CValeur fenetre(sNomComplet.pszOuVide());
  CXError erreur;
  const ox::KeepAlive alive(*this);
  pclVM->SetObjetAppelant(Liens().pclProjet);
  pclVM->bEmpileParametre(&nom, &erreur);
  pclVM->bEmpileParametre(&fenetre, &erreur);
  if (pclVM->nAppelleFonction(kFamilleFenetres, kFonctionOuvreFenetreRecherche, 0, 2, &erreur) != 0 ||
      erreur.bEchec() || !alive.Continue())
    return;
  // The search window that opened takes the look of the application's template, in its light form.
  CFenetre* pclRecherche = pclTrouveFenetre(pszNom);
  const CChaine& sGabarit = pclContexte->sGetGabaritApplication();
  if (pclRecherche && pclRecherche != this && !sGabarit.bVide())
    pclRecherche->AppliqueGabarit(sGabarit.pszOuVide(), kGabaritLeger, nullptr, nullptr);
}
