// The edit's automatic context menu: which options it adds, in which order, greyed and ticked as the edit stands at
// the right click, and the dispatch of the command chosen.
#include <windows.h>

#include <wchar.h>

#include "bridge/context/application_context.h"
#include "bridge/context/feature_set.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_menu.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/rich_bar/rich_text_bar.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/files/file_system.h"
#include "core/text/host_texts.h"
#include "masks/mask.h"
#include "masks/text_mask.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

namespace {
// The longest path that the file commands take.
constexpr int32_t kLongueurCheminMax = 260;
// Characters that make a file name a pattern: such a name designates no file to open.
constexpr wchar_t kCaracteresGeneriques[] = L"*?\"<>|";

// The state of the edit at the right click that the options' greying reads.
struct EtatMenu {
  bool bPeutAnnuler = false;
  bool bSelection = false;       // cleared when the edit is inactive
  bool bSelectionCopie = false;  // kept when the edit is inactive
  bool bPressePapiers = false;
  bool bCollageRiche = false;
  bool bFonctionActive = true;
  bool bParcoursActif = false;
};

bool bPressePapiersContientRTF() {
  static const UINT nFormatRTF = RegisterClipboardFormatW(L"Rich Text Format");
  return nFormatRTF != 0 && IsClipboardFormatAvailable(nFormatRTF);
}

// A separator only when the menu holds something already.
void AjouteSeparateurSiOptions(CMenu& menu) {
  if (menu.nGetNbOptions() > 0) menu.AjouteSeparateur(ox::kPositionFin);
}
}  // namespace

// ---- What the control layer asks

bool CChampSaisie::bAMenuAutomatique() { return bAMenuXev(); }

void CChampSaisie::AjouteOptionsAutomatiques(CMenu* pclMenu) { AjouteOptionsMenuXev(pclMenu); }

bool CChampSaisie::bTraiteCommandeMenu(UINT nCommande) {
  if (bOnCommandeMenu(static_cast<uint16_t>(nCommande & 0xFFFF))) return true;
  return CChampWin32::bTraiteCommandeMenu(nCommande);
}

bool CChampSaisie::bFonctionnaliteBloquee(int32_t nMembre) {
  CEnsemble128 bloque;
  GetEnsembleBloque(bloque);
  return bloque.bContient(nMembre);
}

void CChampSaisie::GetPointMenuDefaut(POINT& point) {
  int32_t x = 0, y = 0;
  GetPositionMenuClavier(x, y);
  point = POINT{x, y};
}

void CChampSaisie::GetPositionMenuClavier(int32_t& x, int32_t& y) {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  POINT point = GetPositionCaractere(nGetPositionCurseur());
  // With a selection, or a caret that has no point of its own (after the last character of a line), the menu
  // opens where every control's does.
  if (nDebut != nFin || !hGetHwnd() || (point.x == -1 && point.y == -1)) {
    CChampWin32::GetPointMenuDefaut(point);
  } else {
    point.y += nGetHauteurLigne();
    ClientToScreen(hGetHwnd(), &point);
  }
  x = point.x;
  y = point.y;
}

HMENU CChampSaisie::hGetMenuRichEdit(CMenu** ppclMenu) {
  if (ppclMenu) *ppclMenu = nullptr;
  // A menu of the control's own is shown by the controller, not by the rich edit.
  if (!sGetNomMenuContextuel().bVide() || !ppclMenu) return nullptr;
  CMenu* pclMenu = pclGetMenuContextuel(0);
  if (!pclMenu) return nullptr;
  *ppclMenu = pclMenu;
  if (!pclMenu->MenuNatif().bExiste()) pclMenu->bCreeMenuNatifSimple();
  return pclMenu->hGetMenuNatif();
}

// ---- Building the menu

bool CChampSaisie::bEstChampMotDePasse() { return m_bMotDePasse && m_eTypeSaisie == ox::kEditText; }

bool CChampSaisie::bAnalyseCibleFichier(bool& bCibleExiste) {
  bCibleExiste = true;
  if (m_bMultiligne || !bMasqueAccepteFichiers()) return false;
  bool bUneCommande = false;
  for (const uint16_t nCommande :
       {ox::kEditOpenFile, ox::kEditOpenWith, ox::kEditOpenFolder, ox::kEditPrintFile, ox::kEditMailFile})
    bUneCommande = bUneCommande || bEstAutorise(nCommande);
  if (!bUneCommande && bExportVersMailDisponible() && !bEstAutorise(ox::kEditBrowse)) return false;
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  CChaine sTexte;
  if (pclVue) pclVue->GetTexte(sTexte);
  if (sTexte.bVide()) {
    bCibleExiste = false;
    return true;
  }
  if (sTexte.nLongueur() > kLongueurCheminMax) return false;
  if (wcspbrk(sTexte.pszOuVide(), kCaracteresGeneriques) || bDossierDistantAbsent(sTexte.pszOuVide())) {
    bCibleExiste = false;
    return true;
  }
  bCibleExiste = bFichierExiste(sTexte.pszOuVide());
  return true;
}

void CChampSaisie::AjouteOptionsMenuXev(CMenu* pclMenu) {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclMenu || !pclVue) return;
  CMenu& menu = *pclMenu;

  EtatMenu etat;
  etat.bPeutAnnuler = pclVue->bPeutAnnuler();
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  etat.bSelection = etat.bSelectionCopie = nDebut != nFin;
  etat.bPressePapiers = CountClipboardFormats() > 0;
  etat.bCollageRiche = (bEstRTF() || bEstHTML()) && bPressePapiersContientRTF();
  CChamp* pclCombo = nullptr;
  const bool bInactif = !bEstActif() || (bEstPartieCombo(&pclCombo) && !pclCombo->bEstActif());
  if (bInactif) {
    etat.bSelection = etat.bPressePapiers = etat.bCollageRiche = false;
    etat.bFonctionActive = false;
  }
  etat.bParcoursActif = bEstActif() && EtatAffichage().nEtat != ox::kStateNoInput;
  const bool bActif = etat.bFonctionActive;
  CFenetre* pclFenetre = pclGetFenetreMere();
  const bool bPopupInterne = pclFenetre && pclFenetre->bEstFenetreInterne();

  // Files: a file-name edit offers to browse and the shell's commands on the file it names.
  bool bCibleExiste = true;
  if (bAnalyseCibleFichier(bCibleExiste)) {
    AjouteOptionMenu(pclMenu, ox::kEditTextBrowse, ox::kEditBrowse, etat.bParcoursActif, 0, false);
    menu.AjouteSeparateurFinal();
    AjouteOptionMenu(pclMenu, ox::kEditTextOpenFile, ox::kEditOpenFile, bCibleExiste, 0, false);
    AjouteOptionMenu(pclMenu, ox::kEditTextOpenWith, ox::kEditOpenWith, bCibleExiste, 0, false);
    AjouteOptionMenu(pclMenu, ox::kEditTextOpenFolder, ox::kEditOpenFolder, bCibleExiste, ox::kEditBitmapOpenFolder,
                     false);
    AjouteOptionMenu(pclMenu, ox::kEditTextPrintFile, ox::kEditPrintFile, bCibleExiste, ox::kEditBitmapPrintFile,
                     false);
    if (bExportVersMailDisponible())
      AjouteOptionMenu(pclMenu, ox::kEditTextMailFile, ox::kEditMailFile, bCibleExiste, ox::kEditBitmapMailFile, false);
    menu.AjouteSeparateur(ox::kPositionFin);
  } else if (bMasqueChoixFichier()) {
    AjouteOptionMenu(pclMenu, ox::kEditTextBrowse, ox::kEditBrowse, etat.bParcoursActif, 0, false);
    AjouteSuggestionsOrthographe(pclMenu);
  } else {
    AjouteSuggestionsOrthographe(pclMenu);
  }

  if (bOffreCalendrier() && !bFonctionnaliteBloquee(ox::kFeatureCalendar))
    AjouteOptionMenu(pclMenu, ox::kEditTextCalendar, ox::kEditCalendar, bActif, ox::kEditBitmapCalendar, false);
  if (!bPopupInterne && m_eTypeSaisie == ox::kEditNumeric && !bFonctionnaliteBloquee(ox::kFeatureCalculator))
    AjouteOptionMenu(pclMenu, ox::kEditTextCalculator, ox::kEditCalculator, bActif, ox::kEditBitmapCalculator, false);

  // The editing commands.
  AjouteOptionMenu(pclMenu, ox::kEditTextUndo, ox::kEditUndo, etat.bPeutAnnuler, 0, false);
  AjouteSeparateurSiOptions(menu);
  AjouteOptionMenu(pclMenu, ox::kEditTextCut, ox::kEditCut, etat.bSelection, ox::kEditBitmapCut, false);
  AjouteOptionMenu(pclMenu, ox::kEditTextCopy, ox::kEditCopy, etat.bSelectionCopie, ox::kEditBitmapCopy, false);
  AjouteOptionMenu(pclMenu, ox::kEditTextPaste, ox::kEditPaste, etat.bPressePapiers, ox::kEditBitmapPaste, false);
  if (bEstRTF() || bEstHTML())
    AjouteOptionMenu(pclMenu, ox::kEditTextPastePlain, ox::kEditPastePlain, etat.bCollageRiche, ox::kEditBitmapPaste,
                     false);
  AjouteOptionRechercheWeb(pclMenu);
  AjouteOptionMenu(pclMenu, ox::kEditTextDelete, ox::kEditDelete, etat.bSelection, 0, false);
  AjouteSeparateurSiOptions(menu);
  AjouteOptionMenu(pclMenu, ox::kEditTextSelectAll, ox::kEditSelectAll, !bEstVide(), 0, false);

  // The formatting bar of rich text and HTML, unless it stays with the edit anyway.
  if ((bEstRTF() || bEstHTML()) && !bFonctionnaliteBloquee(ox::kFeatureFormattingBar) &&
      !(m_bGardeBarreOutils && m_bBarreOutils)) {
    AjouteSeparateurSiOptions(menu);
    AjouteOptionMenu(pclMenu, bEstHTML() ? ox::kEditTextFormattingBarHtml : ox::kEditTextFormattingBarRich,
                     ox::kEditFormattingBar, !bEstSansSaisie(), 0, bBarreMiseEnFormeVisible());
  }

  // Spelling, the search and go-to-line windows.
  if (m_eTypeSaisie == ox::kEditText && !bEstEditeurDeColonne() && !bEstPartieCombo() && !bEstChampMotDePasse() &&
      !bEstHTML() && !bFonctionnaliteBloquee(ox::kFeatureSpelling)) {
    menu.AjouteSeparateur(ox::kPositionFin);
    // TODO(dialogs): the host's answer for its spelling feature (13) enables the option with the speller.
    constexpr bool bOrthographeDisponible = false;
    AjouteOptionMenu(pclMenu, ox::kEditTextSpelling, ox::kEditSpelling,
                     !bEstVide() && bEstActif() && bOrthographeDisponible && !bEstSansSaisie(), ox::kEditBitmapSpelling,
                     false);
  }
  if (m_bMultiligne && !bFonctionnaliteBloquee(ox::kFeatureSearchWindow) && !bEstHTML())
    AjouteOptionMenu(pclMenu, ox::kEditTextSearchWindow, ox::kEditSearchWindow, !bEstVide(), 0, false);
  if (m_bMultiligne && !bFonctionnaliteBloquee(ox::kFeatureGoToLine))
    AjouteOptionMenu(pclMenu, ox::kEditTextGoToLine, ox::kEditGoToLine, !bEstVide(), 0, false);

  AjouteOptionsMemorisation(pclMenu);

  if (bEstHTML()) {
    menu.AjouteSeparateur(ox::kPositionFin);
    // A selected picture is changed rather than a new one inserted.
    CVueChampSaisieHTML_Win32* pclVueHTML = pclGetVueHTML();
    AjouteOptionMenu(
        pclMenu, pclVueHTML && pclVueHTML->bSelectionControle() ? ox::kEditTextHtmlImageChange : ox::kEditTextHtmlImage,
        ox::kEditHtmlImage, bEstActif(), 0, false);
    AjouteOptionMenu(pclMenu, nDebut != nFin ? ox::kEditTextHtmlLinkChange : ox::kEditTextHtmlLink, ox::kEditHtmlLink,
                     bEstActif(), 0, false);
  }
  // TODO(dialogs): the record journal of data-bound controls adds its option (31947) once the journal exists.
  if (bApercuFichierPossible())
    AjouteOptionMenu(pclMenu, ox::kEditTextPreviewSwitch, ox::kEditPreviewSwitch, true, 0, bApercuDesactive());
}

void CChampSaisie::AjouteOptionRechercheWeb(CMenu* pclMenu) {
  if (eGetTypeSaisie() != ox::kEditText || bEstChampMotDePasse()) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  const uint32_t nLongueur = static_cast<uint32_t>(nFin - nDebut);
  if (nLongueur < ox::kWebSearchShortest || nLongueur > ox::kWebSearchLongest) return;
  CChaine sSelection;
  GetTexteSelection(sSelection);
  pclMenu->AjouteSeparateurFinal();
  CFenetre* pclFenetre = pclGetFenetreMere();
  AjouteOptionMenuTexte(pclMenu, ox::kEditTextWebSearch, sSelection.pszOuVide(), ox::kEditWebSearch,
                        pclFenetre && pclFenetre->pclGetContexteExecution(), 0, false);
  pclMenu->AjouteSeparateurFinal();
}

// A table's in-place editor has the table as its owner: the column-editor test leaves it out too.
bool CChampSaisie::bMemorisationPossible() {
  CFenetre* pclFenetre = pclGetFenetreMere();
  return !m_bMultiligne && bEstActif() && !bEstSansSaisie() && bMemoriserValeurDisponible() &&
         !bEstEditeurDeColonne() && !bEstPartieCombo() && pclFenetre && !pclFenetre->bMemorisationDesactivee() &&
         !bEstRTF();
}

void CChampSaisie::AjouteOptionsMemorisation(CMenu* pclMenu) {
  if (bEstPartieCombo()) return;
  CMenu* pclCible = pclMenu;
  if (bMemorisationPossible() && !bEstChampMotDePasse()) {
    CChaine sTexte;
    bChargeTexteHote(&gstDescripteurModule, ox::kEditTextRememberMenu, sTexte);
    COptionMenu* pclSousMenu =
        pclMenu->pclAjouteOption(sTexte.pszOuVide(), ox::kEditRememberMenu, true, ox::kPositionFin);
    if (pclSousMenu && pclSousMenu->pclGetMenu()) pclCible = pclSousMenu->pclGetMenu();
    const int32_t nMode = nGetModeMemorisation();
    const bool bForce = bValForce();
    const bool bAujourdhui = m_eTypeSaisie == ox::kEditDate && !bForce && nMode == ox::kRememberForced;
    AjouteOptionMenu(pclCible, ox::kEditTextRememberValue, ox::kEditRememberValue, true, 0,
                     nMode != ox::kRememberNever && !bForce && !bAujourdhui);
    CChaine sCourant;
    if (bEstTexteLibre()) {
      if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sCourant);
    } else {
      MajValeurDepuisFenetre();
      FormateValeur(m_clValeur, sCourant, false);
    }
    CChaine sAffiche(sCourant);
    if (bForce) {
      CChaine sCle;
      sGetCleSauvegarde(sCle);
      CChaine sMemorise;
      nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sMemorise);
      if (bEstTexteLibre()) {
        sAffiche = sMemorise;
      } else {
        CValeur memorisee(sMemorise.pszOuVide());
        FormateValeur(memorisee, sAffiche, false);
      }
    }
    AjouteOptionMenuTexte(pclCible, ox::kEditTextForcedValue, sAffiche.pszOuVide(), ox::kEditForceValue, true, 0,
                          bForce);
    if (bForce && !sAffiche.bEgal(sCourant.pszOuVide()))
      AjouteOptionMenuTexte(pclCible, ox::kEditTextForcedValue, sCourant.pszOuVide(), ox::kEditForceCurrentValue, true,
                            0, false);
    if (m_eTypeSaisie == ox::kEditDate)
      AjouteOptionMenu(pclCible, ox::kEditTextRememberToday, ox::kEditRememberToday, true, 0, bAujourdhui);
  }
  // The input history's options go into the sub-menu when there is one.
  if (bHistoriquePossible(false) && !bEstChampMotDePasse())
    AjouteOptionMenu(pclCible, ox::kEditTextRememberHistory, ox::kEditRememberHistory, true, 0, m_bMemoriserHistorique);
  if (bMemoriseHistorique()) {
    pclCible->AjouteSeparateur(ox::kPositionFin);
    AjouteOptionMenu(pclCible, ox::kEditTextClearHistory, ox::kEditClearHistory, m_pszHistorique && m_pszHistorique[0],
                     ox::kEditBitmapClearHistory, false);
  }
}

void CChampSaisie::AjouteSuggestionsOrthographe(CMenu* /*pclMenu*/) {
  // TODO(dialogs): the spell-check object adds its suggestions for the word at the last right click
  // (`m_xClicDroit`, `m_yClicDroit`); until the speller exists no edit has that object.
}

bool CChampSaisie::bBarreMiseEnFormeVisible() {
  if (!hGetHwnd()) return false;
  CFenetre* pclFenetre = pclGetFenetreMere();
  CFenBarreRTF* pclBarre = pclFenetre ? pclFenetre->Menus().pclBarreRTF : nullptr;
  return pclBarre && pclBarre->bEstAffichee();
}

// ---- Pictures and links of an HTML edit

CVueChampSaisieHTML_Win32* CChampSaisie::pclGetVueHTML() {
  return bEstHTML() ? dynamic_cast<CVueChampSaisieHTML_Win32*>(pclGetVue()) : nullptr;
}

namespace {
// Runs a change of the page that the user makes in the browser's own window, and reports it as a change by the user
// when the page's source differs afterwards.
template <typename Change>
void ChangePageHTML(CChampSaisie& saisie, CVueChampSaisieHTML_Win32& vue, Change change) {
  CChaine sAvant;
  vue.GetTexte(sAvant);
  const ox::KeepAlive alive(saisie);
  change();
  if (alive.ObjectGone()) return;
  CChaine sApres;
  vue.GetTexte(sApres);
  if (!sApres.bEgal(sAvant.pszOuVide())) saisie.OnModification(true, 0, nullptr, nullptr, -1);
}
}  // namespace

void CChampSaisie::InsereImageHTML() {
  CVueChampSaisieHTML_Win32* pclVue = pclGetVueHTML();
  if (!pclVue) return;
  ChangePageHTML(*this, *pclVue, [pclVue] { pclVue->bInsereImage(); });
}

void CChampSaisie::InsereLienHTML() {
  CVueChampSaisieHTML_Win32* pclVue = pclGetVueHTML();
  if (!pclVue) return;
  ChangePageHTML(*this, *pclVue, [pclVue] { pclVue->EditeLien(); });
}

// ---- Running the command chosen

bool CChampSaisie::bOnCommandeMenu(uint16_t nCommande) {
  // The edit part of a combo box shows its combo's menu: the combo's own options go to the combo.
  CChamp* pclCombo = nullptr;
  if (bEstPartieCombo(&pclCombo) && pclCombo->bTraiteCommandeMenu(nCommande)) return true;
  if (bExecuteCommandeXev(nCommande)) return true;
  // A table's menu over its in-place editor holds the edit's options and the table's: the table runs its own.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!bEstDeType(pclProprietaire, ox::ControlType::Table)) return false;
  auto* pclTable = dynamic_cast<CChampTable*>(pclProprietaire);
  return pclTable && pclTable->bTraiteCommande(nCommande);
}

bool CChampSaisie::bExecuteCommandeXev(uint16_t nCommande) {
  // TODO(dialogs): the spell-check object is offered the command first, for its suggestions' options.
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  const auto EditeEtSignale = [&](void (CInterfaceVueSaisie::*pfnOperation)(bool&)) {
    if (!pclVue) return;
    bool bModifie = false;
    (pclVue->*pfnOperation)(bModifie);
    if (bModifie) OnModification(true, 0, nullptr, nullptr, -1);
  };
  switch (nCommande) {
    case ox::kEditUndo:
      if (pclVue) pclVue->Annuler();
      return true;
    case ox::kEditCut:
      EditeEtSignale(&CInterfaceVueSaisie::Couper);
      return true;
    case ox::kEditPaste:
      EditeEtSignale(&CInterfaceVueSaisie::Coller);
      return true;
    case ox::kEditDelete:
      EditeEtSignale(&CInterfaceVueSaisie::Efface);
      return true;
    case ox::kEditCopy:
      if (pclVue) pclVue->Copier();
      return true;
    case ox::kEditSelectAll:
      SetSelection(0, -1, true);
      return true;
    case ox::kEditPastePlain:
      CollerTexteBrut();
      return true;
    case ox::kEditBrowse:
      ParcourtFichier();
      return true;
    case ox::kEditOpenFile:
      ExecuteFichier(L"open");
      return true;
    case ox::kEditPrintFile:
      ExecuteFichier(L"print");
      return true;
    case ox::kEditOpenWith:
      OuvreAvec();
      return true;
    case ox::kEditOpenFolder:
      OuvreDossier();
      return true;
    case ox::kEditMailFile:
      EnvoieParMail();
      return true;
    case ox::kEditWebSearch:
      RechercheWeb();
      return true;
    case ox::kEditPreviewSwitch:
      BasculeApercu();
      return true;
    case ox::kEditRememberValue:
      BasculeMemoriseValeur();
      return true;
    case ox::kEditRememberToday:
      BasculeMemoriseDateDuJour();
      return true;
    case ox::kEditForceValue:
      BasculeValForce();
      return true;
    case ox::kEditForceCurrentValue:
      ForceValForce();
      return true;
    case ox::kEditFormattingBar:
      if (bBarreMiseEnFormeVisible()) {
        MasqueBarreMiseEnForme(0);
        m_bBarreOutils = false;
      } else {
        m_bBarreOutils = true;
        AfficheBarreMiseEnForme();
      }
      return true;
    case ox::kEditSpelling:
      VerifieOrthographe();
      return true;
    case ox::kEditCalendar:
      OuvreCalendrier();
      return true;
    case ox::kEditCalculator:
      OuvreCalculatrice();
      return true;
    case ox::kEditSearchWindow:
      OuvreFenetreRecherche();
      return true;
    case ox::kEditGoToLine:
      OuvreFenetreAtteindreLigne();
      return true;
    case ox::kEditRememberHistory:
      m_bMemoriserHistorique = !m_bMemoriserHistorique;
      if (bMemoriseHistorique())
        pclGetPopup();
      else
        LiberePopup();
      SauveMemoriserHistorique();
      return true;
    case ox::kEditClearHistory:
      VideHistorique();
      return true;
    case ox::kEditComboClearHistory:
      // The combo box of an edit part takes its command before the edit does: nothing is left to do here.
      return true;
    case ox::kEditHtmlImage:
      InsereImageHTML();
      return true;
    case ox::kEditHtmlLink:
      InsereLienHTML();
      return true;
    case ox::kEditRecordJournal:
      // TODO(dialogs): the record journal's window opens here.
      return true;
    case ox::kEditRevealPassword:
      return true;
    default:
      return false;
  }
}
