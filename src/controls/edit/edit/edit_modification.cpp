// What follows every change of the edit's text, by the user or by the program: the stored value kept in step with
// the window text, the application's modification event for the user's changes, the kept copy of the text and
// selection, the links, the spell check, the scroll bars and the password's reveal button.
#include <windows.h>

#include <new>
#include <utility>

#include "bridge/context/application_context.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/preview/file_preview.h"
#include "windows/window/window.h"

namespace {

// The usage statistics' action and category of the first change after an entry.
constexpr int32_t kActionPremiereModification = 0x11;
constexpr int32_t kCategoriePremiereModification = 6;
// The automatic feature that the password's reveal button belongs to.
constexpr int32_t kCommandeRevelation = 32051;

}  // namespace

void CChampSaisie::OnModification(bool bUtilisateur, intptr_t nConversion, const wchar_t* pszAvant,
                                  const wchar_t* pszApres, int32_t nFinSelection) {
  // The application's modification event may close the window or let the edit go.
  const ox::KeepAlive alive(*this);
  if (m_eBoutonEffacer != ox::kClearNever) ActualisePlacement();
  if (!bEnDestruction()) OublieOccurrences();
  // TODO(windows): nothing follows a change while the window reports its blocking state.
  if (bEnDestruction()) return;
  CChamp* pclCombo = nullptr;
  if (bEstPartieCombo(&pclCombo) && pclCombo->bEnDestruction()) return;

  if ((m_clValeur.nType() & VAL_BLANC) && bEstTexteLibre()) m_clValeur.FixeType(m_clValeur.nType() & ~VAL_BLANC);
  if (bUtilisateur) {
    delete[] m_pszTexteBalise;
    m_pszTexteBalise = nullptr;
  }
  ActualiseBoutonMotDePasse(bUtilisateur, pszAvant);
  // A rich edit partly covered draws its visible part again: the rich window paints only what it thinks shown.
  constexpr uint32_t kRafraichitPartieVisible = 4;
  if (bEstRTF() && bEstPartiellementMasque()) Rafraichit(nullptr, kRafraichitPartieVisible);

  if (bUtilisateur) {
    // The first change since the entry counts once in the window's usage statistics.
    if (!m_bChronoSaisie) {
      CChronoAction chrono;
      chrono.nCodeAction = kActionPremiereModification;
      chrono.nCodeSecond = kCategoriePremiereModification;
      chrono.Demarre(this);
      chrono.Arrete();
      m_bChronoSaisie = true;
    }
    ActualisePopupSaisie();
    MajValeurDepuisFenetre();
    // The control's modified state marks its window too; a table's in-place editor leaves that to its table.
    if (!bEstEditeurDeColonne()) SetModifie(true);
    m_bModifie = true;
    // A currency conversion refreshes its displays, with the chain of the edits that the amount went through.
    if (m_nConversion != 0 && m_pclConversion != nullptr)
      m_pclConversion->MetAJourAffichages(*this, m_clValeur, reinterpret_cast<const wchar_t*>(nConversion));
    // The owner (a looper's row, a table's cell control) hears of the change first; its code may let the edit go.
    if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
      pclProprietaire->SousChampModifie(this, ox::kEventModified);
      if (!alive.Continue() || !hGetHwnd()) return;
    }
    m_bModificationEnCours = true;
    if (!bEstEditeurDeColonne()) nEnvoieNotification(ox::kEventModified);
    if (!alive.Continue() || !hGetHwnd()) return;
    m_bModificationEnCours = false;
    // A host table heard of the change from its owner's notice above, and raised the column's event; a host combo
    // box hears of it from the edit's change notification, which its controller takes. An element shown through
    // the edit takes the new value.
    if (m_pclElementLie) {
      m_pclElementLie->SaisieLieeModifiee(*this);
      if (!alive.Continue() || !hGetHwnd()) return;
    }
    // While typing, a text that ends at the selection is completed from the bound file, or from its column in the
    // entry over a table's column title; a table's in-place editor that completes asks its table, bound file or not.
    if (m_eTypeSaisie != ox::kEditNumeric && m_bFrappeEnCours &&
        ((m_bCompletionFichier && (bEstEditeurDeTable() || bPrepareCompletionFichier())) ||
         pclGetTableSaisieEntete())) {
      int32_t nDebut = 0, nFin = 0;
      GetSelection(nDebut, nFin);
      if (nFin >= nGetLongueurTexte()) nCompleteSaisie();
    }
    if (!alive.Continue() || !hGetHwnd()) return;
    // The window hears of the user's change: it stops its countdown and raises its own modification event (and
    // that of the control enclosing the edit). TODO(windows): an edit hosted by a table or a combo box whose owners
    // report an editable record tells the window quietly (mode 3) instead.
    if (!bEstPartieCombo() && !bEstEditeurDeColonne()) {
      if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
      if (!alive.Continue() || !hGetHwnd()) return;
    }
    GereApercuFichier(1);
  } else {
    m_bModifie = false;
    m_szTexteCompletion.Vide();
    // A currency conversion refreshes its displays, with the chain of the edits that the amount went through.
    if (m_nConversion != 0 && m_pclConversion != nullptr)
      m_pclConversion->MetAJourAffichages(*this, m_clValeur, reinterpret_cast<const wchar_t*>(nConversion));
    // A change by the program ends any change by the user, for an edit of the window's own.
    if (!bEstSousChamp() && !bEnDestruction()) {
      if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, 0);
    }
  }

  // The text and selection that a refused change goes back to, and the selection that the edit answers while it has
  // no focus, follow every change (not a rich text's).
  SauveTexteEtSelection();
  ActualiseLiens(bUtilisateur, nFinSelection);
  if (m_bCorrectionAuto && !bEstMotDePasse()) PlanifieVerificationOrthographe(false);

  // A growing text cannot take away the vertical bar that a multi-line edit whose bar comes and goes on its own
  // shows already; a bar that it does not show yet may have to come.
  const bool bTexteGrandit = pszAvant && pszApres && wcslen(pszApres) > wcslen(pszAvant);
  const bool bBarreMontree = pclGetBarreDefilement(ox::kScrollBarVertical) && hGetHwnd() &&
                             (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VSCROLL) != 0;
  const bool bBarreGardee = m_eAscenseurV == ox::kScrollBarAutomatic && m_eAscenseurH != ox::kScrollBarAutomatic &&
                            m_bMultiligne && bTexteGrandit && bBarreMontree;
  if (!bBarreGardee) MajAscenseursAuto();
  // The control's own bars take the window's figures for the new text: a text set by the program scrolls nothing,
  // so no scroll notice brings them. Only the user's change makes a bar's window that is not made yet.
  if (hGetHwnd()) {
    for (const int32_t nBarre : {ox::kScrollBarHorizontal, ox::kScrollBarVertical}) {
      CChamp* pclBarre = pclGetBarreDefilement(nBarre);
      if (pclBarre && (bUtilisateur || pclBarre->hGetHwnd())) MetAJourBarre(nBarre);
    }
  }
  // TODO(draw): the control's text-style renderer (kind 5) hears of the change, once controls keep renderers.
  // The password's reveal button, in the frame, is drawn again over what the change painted.
  if (bBoutonRevelation()) InvalideBouton();
}

void CChampSaisie::EffaceModification() {
  m_bModifie = false;
  CChamp::EffaceModification();
}

void CChampSaisie::ActualiseBoutonMotDePasse(bool bUtilisateur, const wchar_t* pszAvant) {
  // A password in its mask-display state leaves its reveal button alone.
  if (!bEstMotDePasse() || EtatAffichage().bAffichageMasque || !bEstAutorise(kCommandeRevelation)) return;
  // A program change that says no text before and leaves the field empty brings the placement up to date anyway.
  const bool bVideMaintenant = !pszAvant && !bUtilisateur && bEstVide();
  const bool bAvant = bBoutonRevelation(pszAvant ? pszAvant : L"");
  // A text put by the program never shows the reveal button; the user typing into an empty field may.
  if (!bUtilisateur)
    m_bRevelationPermise = false;
  else if (pszAvant && !*pszAvant)
    m_bRevelationPermise = true;
  // The button takes or gives back its room beside the text.
  if (bAvant != bBoutonRevelation() || bVideMaintenant) {
    ActualisePlacement();
    InvalideBouton();
  }
}

void CChampSaisie::GereApercuFichier(int32_t nRaison) {
  const bool bVoulu = bApercuFichierPossible();
  if ((!m_pclApercu && !bVoulu) || bApercuDesactive()) return;
  if (!bVoulu) {
    DetruitApercuFichier();
    return;
  }
  if (!m_pclApercu) m_pclApercu = new (std::nothrow) CChampApercuFichier;
  if (m_pclApercu) m_pclApercu->Arme(this, nRaison);
}

void CChampSaisie::DetruitApercuFichier() {
  if (!m_pclApercu) return;
  m_pclApercu->Cache();
  delete std::exchange(m_pclApercu, nullptr);
}

void CChampSaisie::PlanifieVerificationOrthographe(bool /*bImmediat*/) {
  // TODO(dialogs): with the spell-check option and a checker object, the checker runs its pass (an HTML edit 250 ms
  // later on the first timer, whose expiry runs `OnMinuterie1`, its marks redrawn on the second).
}

void CChampSaisie::SauveTexteEtSelection() {
  const HWND hwnd = hGetHwnd();
  if (!hwnd || bEstRTF()) return;
  // Read into the kept string itself, whose block is reused: no copy of the text besides the window's own.
  if (pclGetFenetreVue())
    GetTexteFenetre(m_sTexteSauve, 0);
  else
    m_sTexteSauve.Vide();
  m_bTexteSauve = true;
  // The selection is saved with the text, a column's editor's too: no column or table asks to leave it alone.
  GetSelection(m_nSelDebutSauve, m_nSelFinSauve);
}

void CChampSaisie::RestaureTexteEtSelection() {
  if (!hGetHwnd() || bEstRTF()) return;
  SetTexteFenetre(m_sTexteSauve.pszOuVide());
  SetSelection(m_nSelDebutSauve, m_nSelFinSauve, true);
}
