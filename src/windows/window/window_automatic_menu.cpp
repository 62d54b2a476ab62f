// The automatic menu of every window: the options that an application gets without code (greying of inactive
// windows and its rate, remembering of size and position, fitting to the content, the initial size, the zoom reset,
// animation of inactive windows, the drawn Vista frame, the search window, the end-user modification and notes
// sub-menus, the help menu), the command handler behind them and the remembered choices, read back when the window
// opens. Per-window choices go under the window's save name, application-wide ones under "GlobalAuProjet".
#include <windows.h>

#include <stdint.h>
#include <stdlib.h>

#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/context/feature_set.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// One automatic feature: its feature and command number, the host text of its option, its sub-table (none).
struct FonctionAuto {
  int32_t nNumero;
  int32_t nTexte;
  int32_t nSousTable;
};
constexpr FonctionAuto kFonctionsAuto[] = {{32012, 6354, 0}, {32013, 6355, 0}, {31941, 4650, 0}, {31943, 4652, 0},
                                           {32138, 8749, 0}, {32142, 8754, 0}, {32105, 8083, 0}, {31945, 4653, 0},
                                           {31944, 4654, 0}, {31942, 4651, 0}, {31949, 5130, 0}, {31929, 4499, 0},
                                           {32001, 0, 0},    {0, 0, 0}};

// Commands of the automatic menu and the host texts of their options.
enum Commande : uint16_t {
  kCopieFormulaire = 32012,
  kCollerFormulaire = 32013,
  kGrisage = 31941,
  kAnimationInactif = 31942,
  kMemoriseTaille = 31943,
  kTailleInitiale = 31944,
  kAjusteContenu = 31945,
  kCadreVista = 31949,
  kRecherche = 31929,
  kAugmenteTaux = 31999,
  kDiminueTaux = 32000,
  kZoom100 = 32105,
  kOublieModifications = 32124,
  kModeModification = 32121,
  kMenuModification = 32138,
  kMenuNotes = 32142,
  kNouvelleNote = 32126,
  kNotesA = 32136,
  kNotesB = 32137,
  kNotesC = 32139,
  kModifFichierA = 32140,
  kModifFichierB = 32141,
  kModifFichierC = 32143,
  kModificationA = 32095,
  kModificationB = 32096,
};
// The feature of remembering size and position, as the application allows it.
constexpr int32_t kFonctionMemorisation = 31925;
constexpr int32_t kTexteCopieFormulaire = 6354;
constexpr int32_t kTexteCollerFormulaire = 6355;
constexpr int32_t kTexteGrisage = 4650;
constexpr int32_t kTexteAugmenteTaux = 6037;
constexpr int32_t kTexteDiminueTaux = 6038;
constexpr int32_t kTexteMemorise = 4652;
constexpr int32_t kTexteAjuste = 4653;
constexpr int32_t kTexteInitiale = 4654;
constexpr int32_t kTexteZoom = 8083;
constexpr int32_t kTexteAnimation = 4651;
constexpr int32_t kTexteCadreVista = 5130;
constexpr int32_t kTexteRecherche = 4499;
// Members of the blocked sets that remove an option: the greying rate, the search, the help menu.
constexpr int32_t kMembreTaux = 22;
constexpr int32_t kMembreRecherche = 11;
constexpr int32_t kMembreAide = 23;
constexpr int32_t kZoomPlein = 100;
// The zoom's mode that puts the window back at its position remembered at 100 %.
constexpr int32_t kZoomPositionMemorisee = 2;

// Remembered choices.
constexpr const wchar_t* kCleProjet = ox::kGroupeParametresProjet;
constexpr wchar_t kParamGrisage[] = L"DZRActif";
constexpr wchar_t kParamMemorise[] = L"MemTailleEtPosition";
constexpr wchar_t kParamAnimation[] = L"AnimationFenInactif";
constexpr const wchar_t* kParamTaux = ox::kParametreTauxGrisage;
constexpr wchar_t kParamCadreVista[] = L"CadreVistaInactif";
constexpr wchar_t kParamRaccourcis[] = L"BoutonAvecRaccourciXev";
constexpr wchar_t kTexteAide[] = L"?";

bool bLitEntier(CChamp& champ, const wchar_t* pszCle, const wchar_t* pszNom, int32_t& nValeur) {
  CChaine sTexte;
  // A store may answer an empty text for a value that it does not hold: that is no value either.
  if (!champ.nChargeParametreTexte(pszCle, pszNom, sTexte) || sTexte.bVide()) return false;
  nValeur = static_cast<int32_t>(wcstol(sTexte.pszOuVide(), nullptr, 10));
  return true;
}

}  // namespace

const void* CFenetre::pGetTableFonctionsAuto() { return kFonctionsAuto; }

void* CFenetre::pclCreeListeFonctionsAuto(int32_t) {
  // The control layer builds its list of automatic features from a class's table; it keeps none yet, so there is no
  // list whose help entry could be renamed.
  return pclGetListeFonctionnalites();
}

bool CFenetre::bAMenuAutomatique() {
  if (m_liens.bFenetreMarquee) return false;
  for (const FonctionAuto& fonction : kFonctionsAuto) {
    if (fonction.nNumero == 0) break;
    if (bFonctionnaliteAutorisee(fonction.nNumero)) return true;
  }
  return false;
}

void CFenetre::ChargeOptionsUtilisateur() {
  if (!pszGetNom() || !*pszGetNom()) return;
  CChaine sCle;
  GetNomSauvegarde(sCle);
  int32_t n = 0;
  if (bLitEntier(*this, sCle.pszOuVide(), kParamGrisage, n)) m_description.bDZRActif = n != 0;
  if (bContientChampXAML()) m_description.bDZRActif = 0;
  if (bLitEntier(*this, sCle.pszOuVide(), kParamMemorise, n)) m_memorisation.bMemoriseTaillePosition = n != 0;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte) {
    if (bLitEntier(*this, kCleProjet, kParamAnimation, n)) pclContexte->SetAnimationFenInactif(n != 0);
    if (bLitEntier(*this, kCleProjet, kParamTaux, n) && n >= 0 && n <= 100) pclContexte->SetIntensiteGrisage(n);
    if (bLitEntier(*this, kCleProjet, kParamCadreVista, n)) pclContexte->SetCadreVista(n == 0);
  }
  if (bLitEntier(*this, sCle.pszOuVide(), kParamRaccourcis, n)) m_menus.bBoutonAvecRaccourci = n != 0;
}

// ---- The menu

bool CFenetre::bAjouteMenuModification(CMenu* pclMenu) {
  const int32_t nDroits = m_liens.nDroitsModification;
  constexpr int32_t kDroitsNotes = 0x80;
  constexpr int32_t kDroitsModifier = 0x4;
  constexpr int32_t kAucunDroit = int32_t(0x80000000u);
  const bool bAutorise = bFonctionnaliteAutorisee(kMenuModification);
  if (!(bAutorise || (nDroits & kDroitsNotes)) || nDroits == kAucunDroit || !(nDroits & kDroitsModifier)) return false;
  // TODO(usermodif): the sub-menu of end-user modification, with the mode switch and the modification files, is
  // added here from the window's modification set.
  (void)pclMenu;
  return false;
}

bool CFenetre::bAjouteMenuNotes(CMenu* pclMenu) {
  constexpr int32_t kDroitsNotes = 0x80;
  if (!(m_liens.nDroitsModification & kDroitsNotes) || !bFonctionnaliteAutorisee(kMenuNotes)) return false;
  // TODO(usermodif): the notes sub-menu (new note, the notes files) is added here from the window's notes.
  (void)pclMenu;
  return false;
}

void CFenetre::RemplitMenuAutomatique(CMenu* pclMenu) {
  // The options added here carry no shortcut of their own: a key finds one only among the help menu's copied
  // options (bMenuContextuelPeutPorterRaccourci counts on it).
  if (!pclMenu) return;
  CContexteApplication* pclContexte = gpclContexteApplication;
  const bool bGrisageOffert = pclContexte && pclContexte->bEstGrisageFenetres() && !m_liens.bFenetreMarquee &&
                              !bContientChampXAML() && bFonctionnaliteAutorisee(kGrisage);
  if (bModeModificationActif()) {
    // TODO(usermodif): a modification set with a menu of its own puts only that menu here.
  }
  if (!bAjouteMenuModification(pclMenu) && m_liens.pclModifications) {
    // TODO(usermodif): the option that forgets the modifications shows once the modification set holds records.
  }
  bAjouteMenuNotes(pclMenu);

  if (bFonctionnaliteAutorisee(kCopieFormulaire) && bAChampActifSpecial()) {
    AjouteOptionMenu(pclMenu, kTexteCopieFormulaire, kCopieFormulaire, true, 0, false);
    AjouteOptionMenu(pclMenu, kTexteCollerFormulaire, kCollerFormulaire, true, 0, false);
    pclMenu->AjouteSeparateurFinal();
  }

  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  const auto bMembreBloque = [pclBloque](int32_t n) { return pclBloque && pclBloque->bContient(n); };
  if (bGrisageOffert) {
    bool bFondu = bEstWindowsVista();
    if (!bFondu && hGetHwnd()) bFondu = GetDeviceCaps(ox::WindowDc(hGetHwnd()).get(), SHADEBLENDCAPS) != 0;
    const bool bCoche = m_description.bDZRActif && bFondu;
    AjouteOptionMenu(pclMenu, kTexteGrisage, kGrisage, true, 0, bCoche);
    if (!bMembreBloque(kMembreTaux)) {
      const bool bTaux = bFonctionnaliteAutorisee(kGrisage) && bCoche;
      AjouteOptionMenu(pclMenu, kTexteAugmenteTaux, kAugmenteTaux, bTaux, 0, false);
      AjouteOptionMenu(pclMenu, kTexteDiminueTaux, kDiminueTaux, bTaux, 0, false);
    }
    pclMenu->AjouteSeparateurFinal();
  }

  bool bMemorisationActive = false;
  if (!(m_memorisation.nExclusionsMemorisation & 1) && bFonctionnaliteAutorisee(kFonctionMemorisation)) {
    bMemorisationActive = _wcsicmp(pszGetNom() ? pszGetNom() : L"", ox::kNomBoiteMessage) != 0;
    AjouteOptionMenu(pclMenu, kTexteMemorise, kMemoriseTaille, bMemorisationActive, 0,
                     m_memorisation.bMemoriseTaillePosition != 0);
  }
  if ((m_cadre.bRedimensionnable &&
       (bFonctionnaliteAutorisee(kAjusteContenu) || bFonctionnaliteAutorisee(kTailleInitiale))) ||
      bMemorisationActive) {
    AjouteOptionMenu(pclMenu, kTexteAjuste, kAjusteContenu, bPeutAjusterAuContenu(), 0, false);
    AjouteOptionMenu(pclMenu, kTexteInitiale, kTailleInitiale, bPeutRestaurerTaille(), 0, false);
    pclMenu->AjouteSeparateurFinal();
  }
  if (m_taille.nZoom != kZoomPlein) {
    pclMenu->AjouteSeparateurFinal();
    AjouteOptionMenu(pclMenu, kTexteZoom, kZoom100, true, 0, false);
  }
  AjouteOptionMenu(pclMenu, kTexteAnimation, kAnimationInactif, true, 0,
                   pclContexte && pclContexte->bEstAnimationFenInactif());
  if (m_description.bCadreVista)
    AjouteOptionMenu(pclMenu, kTexteCadreVista, kCadreVista, bEstWindows2000(), 0,
                     pclContexte && !pclContexte->bEstCadreVista());
  if (bRechercheDisponible() && !bMembreBloque(kMembreRecherche)) {
    pclMenu->AjouteSeparateurFinal();
    AjouteOptionMenu(pclMenu, kTexteRecherche, kRecherche, true, 0, false);
  }
  if (!bMembreBloque(kMembreAide)) {
    if (CMenu* pclAide = pclGetMenuAide(); pclAide && pclAide->nGetNbOptions() > 0) {
      // The help menu's options, copied into a sub-menu that keeps them linked to the help menu's own.
      pclMenu->AjouteSeparateurFinal();
      COptionMenu* pclOption = pclMenu->pclAjouteOption(kTexteAide, 0, true, ox::kPositionFin);
      if (CMenu* pclSousMenu = pclOption->pclGetMenu()) pclSousMenu->CopieOptions(pclAide, -1, ox::kCopieLiee, nullptr);
    }
  }
}

bool CFenetre::bMenuContextuelPeutPorterRaccourci(uint32_t nCode) {
  // A window that an owner's menu answers for, or one whose menu is a popup menu or none, is asked in full: that
  // costs no building.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire != this) return true;
  const wchar_t* pszNom = sGetNomMenuContextuel().pszOuVide();
  if (ox::ChoixMenuContextuel(pszNom, bAMenuAutomatique(), pclGetMenusPourMenuContextuel() != nullptr, 0) !=
      ox::MenuChoice::kAutomatic)
    return true;
  // The automatic menu holds copies of the help menu's options and of the merged popup menu's: only those can
  // carry a shortcut.
  CEnsemble128* pclBloque = pclGetEnsembleBloque();
  if (!pclBloque || !pclBloque->bContient(kMembreAide)) {
    if (CMenu* pclAide = pclGetMenuAide(); pclAide && pclAide->bContientRaccourci(nCode)) return true;
  }
  if (ox::bEstNomMenuFusion(pszNom)) {
    if (CMenu* pclPopup = pclChercheMenuFenetre(pszNom); pclPopup && pclPopup->bContientRaccourci(nCode)) return true;
  }
  return false;
}

// ---- The commands

bool CFenetre::bExecuteCommandeAuto(int32_t nCommandeComplete) {
  const uint16_t nCommande = uint16_t(nCommandeComplete & 0xFFFF);
  // TODO(usermodif): in end-user modification mode the modification set takes the command first.
  CChaine sCle;
  GetNomSauvegarde(sCle);
  CContexteApplication* pclContexte = gpclContexteApplication;
  const ox::KeepAlive garde(*this);
  switch (nCommande) {
    case kRecherche:
      OuvreFenetreRecherche();
      return true;
    case kGrisage:
      m_description.bDZRActif = !m_description.bDZRActif;
      SauveParametreEntier(sCle.pszOuVide(), kParamGrisage, m_description.bDZRActif);
      return true;
    case kAnimationInactif:
      if (!pclContexte) return false;
      pclContexte->SetAnimationFenInactif(!pclContexte->bEstAnimationFenInactif());
      SauveParametreEntier(kCleProjet, kParamAnimation, pclContexte->bEstAnimationFenInactif());
      return true;
    case kMemoriseTaille:
      m_memorisation.bMemoriseTaillePosition = !m_memorisation.bMemoriseTaillePosition;
      SauveParametreEntier(sCle.pszOuVide(), kParamMemorise, m_memorisation.bMemoriseTaillePosition);
      return true;
    case kTailleInitiale:
      RestaureTailleInitiale();
      return true;
    case kAjusteContenu:
      AjusteTailleContenu(0, 0);
      return true;
    case kCadreVista:
      if (!pclContexte) return false;
      pclContexte->SetCadreVista(!pclContexte->bEstCadreVista());
      RedessineCadre();
      if (garde.Continue()) SauveParametreEntier(kCleProjet, kParamCadreVista, pclContexte->bEstCadreVista() ? 0 : 1);
      return true;
    case kAugmenteTaux:
    case kDiminueTaux:
      if (!pclContexte) return false;
      if (nCommande == kAugmenteTaux)
        AugmenteTauxDZR();
      else
        DiminueTauxDZR();
      SauveParametreEntier(kCleProjet, kParamTaux, pclContexte->nGetTauxGrisage());
      return true;
    case kModificationA:
    case kModificationB:
      // TODO(usermodif): the modification set takes these while the mode is on.
      return false;
    case kCopieFormulaire:
      CopieFormulaire();
      return true;
    case kCollerFormulaire:
      CollerFormulaire();
      return true;
    case kZoom100:
      SetZoom(kZoomPlein, kZoomPositionMemorisee, POINT{});
      return true;
    // TODO(usermodif): the end-user modification mode, its notes and its files; until then these commands are
    // answered as unknown ones are.
    case kModeModification:
    case kOublieModifications:
    case kNouvelleNote:
    case kNotesA:
    case kNotesB:
    case kNotesC:
    case kModifFichierA:
    case kModifFichierB:
    case kModifFichierC:
    default:
      return false;
  }
}

bool CFenetre::bTraiteCommandeMenu(UINT nCommande) {
  if (bExecuteCommandeAuto(static_cast<int32_t>(nCommande))) return true;
  return CChamp::bTraiteCommandeMenu(nCommande);
}

// ---- The size options

void CFenetre::CalculeRectInitial(RECT& rect) {
  const int32_t bMemorise = std::exchange(m_memorisation.bMemoriseTaillePosition, 0);
  const HWND hParent = m_mdi.pclFenetreParente ? m_mdi.pclFenetreParente->hGetHwnd() : nullptr;
  CalculeRectOuverture(hParent, rect);
  m_memorisation.bMemoriseTaillePosition = bMemorise;
}

bool CFenetre::bPeutRestaurerTaille() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  RECT actuel{};
  GetWindowRect(hWnd, &actuel);
  RECT initial{};
  CalculeRectInitial(initial);
  if (!EqualRect(&actuel, &initial)) return true;
  // Or a control left its initial layout (its columns, panes or splits).
  const ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs)
    if (pclChamp->bDispositionModifiee()) return true;
  return false;
}

void CFenetre::RestaureTailleInitiale() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const ox::KeepAlive garde(*this);
  if (m_taille.nZoom != kZoomPlein) SetZoom(kZoomPlein, kZoomPositionMemorisee, POINT{});
  if (!garde.Continue() || !hGetHwnd()) return;
  RECT rect{};
  CalculeRectInitial(rect);
  if (IsZoomed(hWnd)) SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  if (!garde.Continue() || !hGetHwnd()) return;
  SetWindowPos(hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Every control goes back to its initial layout too.
  const ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!garde.Continue()) return;
    pclChamp->RestaureDispositionInitiale();
  }
}

bool CFenetre::bPeutAjusterAuContenu() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bPeutAjusterTailleContenu()) return false;
  RECT actuel{};
  GetWindowRect(hWnd, &actuel);
  // The fitted rectangle may move the window as well as size it: either makes the option useful.
  RECT ajuste{};
  bool bDeplace = false;
  if (!bCalculeTailleContenu(ajuste, bDeplace, 0)) return false;
  return !EqualRect(&actuel, &ajuste);
}

void CFenetre::RedessineCadre() {
  // The window keeps no painting buffers from one paint to the next: nothing to free before it repaints.
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (!bCadreVerreEmule(0)) {
    Invalide(nullptr, ox::kInvalidateErase);
    return;
  }
  ShowWindow(hWnd, SW_HIDE);
  MetAJourParents();
  if (const ox::WindowDc hdc{hWnd}) InitialiseArrierePlan(hdc.get(), false);
  CaptureArrierePlan(true);
  ShowWindow(hWnd, SW_SHOW);
}
