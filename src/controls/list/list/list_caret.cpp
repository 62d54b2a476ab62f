// The caret row of a list: moving and redrawing it, the navigation moves that the keyboard runs, the runner of
// the user's actions on the list, the caret across a row's deletion, and the navigation keywords.
#include <wchar.h>

#include <algorithm>

#include "controls/base/action_stopwatch.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "windows/window/window.h"

namespace {
// The redraw mode of a row whose caret look changes.
constexpr uint32_t kRedrawCaret = 0x80;
// The row-skipping modes of the next and previous row steps, from the navigation flags.
constexpr uint32_t kStepSkipFirst = 0x1;
constexpr uint32_t kStepSkipSecond = 0x2;
constexpr uint32_t kStepSkipThird = 0x4;
// The previous-row step is asked to go backwards.
constexpr uint32_t kStepBackwards = 0x10;
// Bringing the caret row into view before a move: the whole row, and only the first row of a column.
constexpr uint32_t kViewWhole = 2;
constexpr uint32_t kViewPlain = 0;
// The most single-row scrolls that one Down may take to bring the caret above the last fully visible row.
constexpr int kMaxCatchUpScrolls = 100;
// The stopwatch of a user action on a list: the selection event, and the list's category.
constexpr int32_t kListActionCategory = 5;
}  // namespace

// Translates navigation flags into the step bits of `nLigneSuivante` and `nLignePrecedente`.
// `kNavigationSkipAttributes` sets two bits, so asked backwards it gives 0x10 | 0x2 | 0x1 = 0x13.
uint32_t CChampListe::nDrapeauxPas(uint32_t nDrapeaux, bool bArriere) {
  uint32_t nPas = bArriere ? kStepBackwards : 0;
  if (nDrapeaux & ox::kNavigationSkipFirst) nPas |= kStepSkipFirst;
  if (nDrapeaux & ox::kNavigationSkipAttributes) nPas |= kStepSkipSecond | kStepSkipFirst;
  if (nDrapeaux & ox::kNavigationSkipAttributesToo) nPas |= kStepSkipThird;
  return nPas;
}

// ---- The caret

void CChampListe::SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux) {
  // An unchanged row is a no-op, binding included, unless `kCaretForce` is given. Callers that
  // need the binding moved anyway must force it or move it themselves.
  if (!(nDrapeaux & ox::kCaretForce) && nLigne == m_nLigneCurseur) return;
  // Without a caret row the focus is drawn on the first row: the whole list is drawn again.
  if (m_nLigneCurseur >= 0 && hGetHwnd())
    RedessineLigne(m_nLigneCurseur, kRedrawCaret);
  else
    Invalide(nullptr, kRedrawCaret);
  // The old row is redrawn before this assignment and the new one after it, so that both lose or
  // gain the caret look.
  m_nLigneCurseur = nLigne;
  if (nLigne >= 0) RedessineLigne(nLigne, kRedrawCaret);
  if (m_nModeContenu != ox::kListRowsBound) return;
  // The binding follows the caret onto its record; the extra first row is no record.
  // The move reads the record again: the source is put back where it stood afterwards.
  const int64_t nEnregistrement = m_bLigneVide ? (nLigne == 0 ? -1 : nLigne - 1) : nLigne;
  // The position is noted before the binding moves, and every path below ends in `restaure`; a
  // note of -1 means there is nothing to put back.
  const int32_t nNote = m_clLiaison.nSauvePosition(true);
  const auto restaure = [&] {
    if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
  };
  // With the extra first row, caret row 3 asks for record 2 and caret row 0 for record -1; without
  // it the numbers are the same.
  if (m_clLiaison.bSetLigneCourante(nEnregistrement, nDrapeaux)) return restaure();
  // Only callers that pass this flag get the warning, the refresh from the source and one second
  // try. Otherwise, or if that try fails too, the binding is set to row -1.
  if (nDrapeaux & ox::kCaretReportFailure) {
    ErreurAvertissement(this, false, ox::kWarningListRowNotReached, pszGetNomVisible());
    RafraichitDepuisSource(0);
    if (m_clLiaison.bSetLigneCourante(nEnregistrement, nDrapeaux)) return restaure();
  }
  m_clLiaison.bSetLigneCourante(-1, 0);
  restaure();
}

int32_t CChampListe::nNbEntreesHistorique() {
  return m_pclHistoriqueSelection ? m_pclHistoriqueSelection->nGetNbEntrees() : 0;
}

// -1 means that no history entry is current, which is also the answer without a history; the moves
// below take any value from 0 up as being on an entry.
int32_t CChampListe::nGetEntreeHistoriqueCourante() {
  return m_pclHistoriqueSelection ? m_pclHistoriqueSelection->m_nCourante : -1;
}

void CChampListe::SetEntreeHistoriqueCourante(int32_t nEntree) {
  if (m_pclHistoriqueSelection) m_pclHistoriqueSelection->m_nCourante = nEntree;
}

// ---- The navigation moves

void CChampListe::LigneSuivante(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  // Going down past the last history entry leads into the rows. With 3 entries and entry 2
  // current, 3 is no longer below the count, so the current entry becomes -1 and the caret is put
  // on row 0.
  if (const int32_t nEntree = nGetEntreeHistoriqueCourante(); nEntree >= 0) {
    SetEntreeHistoriqueCourante(nEntree + 1);
    if (nEntree + 1 < nNbEntreesHistorique()) return;
    SetEntreeHistoriqueCourante(-1);
    SetLigneCurseur(0, ox::kNavigationScrolled);
    return;
  }
  if (m_nLigneCurseur < 0) {
    PremiereLigne(nDrapeaux);
    return;
  }
  // This may scroll, so the visible range is read only after it.
  AmeneLigneEnVue(m_nLigneCurseur, kViewWhole);
  if (bEstDerniereLigne(m_nLigneCurseur)) return;
  int64_t nDerniere = nGetDerniereLigneVisible();
  int64_t nCurseur = m_nLigneCurseur;
  const bool bColonnes = bMultiColonne();
  // With columns, the comparison is between column starts, not rows. At 10 rows per column, caret
  // 27 and last visible row 34 become 20 and 30: the caret is not in the last column yet, and
  // nothing scrolls. The minimum of 1 avoids a division by zero.
  if (bColonnes) {
    const int64_t k = std::max<int64_t>(nGetLignesParColonne(), 1);
    nDerniere -= nDerniere % k;
    nCurseur -= nCurseur % k;
  }
  if (nCurseur >= nDerniere) {
    if (bColonnes) {
      const int64_t nAvant = m_nPremiereLigneVisible;
      DefileColonne(true);
      // An unchanged first row means the column scroll had no room left, so the caret stays where
      // it is.
      if (m_nPremiereLigneVisible == nAvant) return;
    } else if (!bDefileLigneSuivante(0)) {
      return;
    }
    nDrapeaux |= ox::kNavigationScrolled;
    if (!bColonnes) {
      // One scroll may not be enough to uncover the next row, so the last visible row is asked
      // again on each pass. The loop ends at the limit, when a scroll fails, or when a bound list
      // is at the end of its source with the view at the bottom.
      for (int i = 0; i < kMaxCatchUpScrolls && m_nLigneCurseur >= nGetDerniereLigneVisible(); ++i) {
        if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.bFinAtteinte() && bEstEnBas()) break;
        if (!bDefileLigneSuivante(0)) break;
      }
    }
  }
  // A negative target means that no row fits the skipping modes: the caret then stays, even if the
  // view has scrolled.
  const int64_t nCible = nLigneSuivante(m_nLigneCurseur, nDrapeauxPas(nDrapeaux));
  if (nCible < 0) return;
  SetLigneCurseur(nCible, nDrapeaux);
}

void CChampListe::LignePrecedente(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  const int32_t nEntrees = nNbEntreesHistorique();
  const int32_t nEntree = nGetEntreeHistoriqueCourante();
  // The history is entered from row 0, at its last entry. With 3 entries that is entry 2, shown by
  // passing -1 - 2 = -3 as the first row; entry 0 is passed as -1, and a further step up from it
  // does nothing.
  if (nEntrees > 0 && (nEntree >= 0 || m_nLigneCurseur == 0)) {
    if (nEntree == 0) return;
    SetEntreeHistoriqueCourante(nEntree < 0 ? nEntrees - 1 : nEntree - 1);
    AffichePremiereLigne(-1 - nGetEntreeHistoriqueCourante());
    return;
  }
  if (m_nLigneCurseur < 0) {
    DerniereLigne(nDrapeaux);
    return;
  }
  AmeneLigneEnVue(m_nLigneCurseur, kViewWhole);
  // Row 0 ends the move except in endless browsing, where the scroll and the search below still
  // run.
  if (m_nLigneCurseur == 0 && !bParcoursSansFinActif()) return;
  if (m_nLigneCurseur == m_nPremiereLigneVisible) {
    DefileHaut(0);
    nDrapeaux |= ox::kNavigationScrolled;
  }
  const int64_t nCible = nLignePrecedente(m_nLigneCurseur, nDrapeauxPas(nDrapeaux, true));
  if (nCible < 0) return;
  // In columns the previous row can lie at the foot of a column to the left of the view, even when
  // the caret was not on the first visible row.
  if (bMultiColonne() && !bLigneVisible(nCible)) DefileHaut(0);
  SetLigneCurseur(nCible, nDrapeaux);
}

void CChampListe::ColonneSuivante(bool bVersDroite) {
  const int64_t nNombre = nGetNbLignes();
  if (nNombre <= 0) return;
  if (m_nLigneCurseur < 0) PremiereLigne(0);
  // Tested again because `PremiereLigne` can leave the caret unset, when it goes to a history
  // entry or finds no row that fits.
  if (m_nLigneCurseur < 0) return;
  AmeneLigneEnVue(m_nLigneCurseur, kViewWhole);
  // The searches start one row short of the goal so that the goal itself is the first candidate.
  // With 10 rows per column and the caret on row 12, the search to the right starts at 21 and
  // tries 22, and the one to the left starts at 3 and tries 2.
  const int64_t k = std::max<int32_t>(nGetLignesParColonne(), 1);
  const uint32_t nPas = kStepSkipSecond | kStepSkipFirst;
  // The rows fill each column downwards: the same place in the next column is k rows on, or the first row without
  // attributes after it.
  const int64_t nCible = bVersDroite ? nLigneSuivante(m_nLigneCurseur + k - 1, nPas)
                                     : nLignePrecedente(m_nLigneCurseur - k + 1, nPas | kStepBackwards);
  // Without a row on that side the caret does not move at all, rather than going to the nearest
  // end.
  if (nCible < 0 || nCible >= nNombre) return;
  if (!bLigneVisible(nCible)) DefileColonne(bVersDroite);
  SetLigneCurseur(nCible, 0);
}

// Finds the row that stands for the top of the view. With first row 20, the backward search starts
// at 21 so that 20 is tried first, then the rows above it; only if none fits does the search go
// forward from 20. A negative `nPremiere` means the current first visible row.
int64_t CChampListe::nLigneHautVue(uint32_t nDrapeaux, int64_t nPremiere) {
  if (nPremiere < 0) nPremiere = m_nPremiereLigneVisible;
  const uint32_t nPas = nDrapeauxPas(nDrapeaux);
  const int64_t nCible = nLignePrecedente(nPremiere + 1, nPas | kStepBackwards);
  return nCible >= 0 ? nCible : nLigneSuivante(nPremiere, nPas);
}

// Starts one row before the last, so with last row 40 the search begins at 39 and tries 40 first.
// Unlike the top of the view there is no search the other way, so callers must handle a negative
// result.
int64_t CChampListe::nLigneBasVue(uint32_t nDrapeaux, int64_t nDerniere) {
  if (nDerniere < 0) nDerniere = nGetDerniereLigneVisible();
  return nLigneSuivante(nDerniere - 1, nDrapeauxPas(nDrapeaux, true));
}

void CChampListe::PagePrecedente(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  if (m_nLigneCurseur >= 0) AmeneLigneEnVue(m_nLigneCurseur, kViewWhole);
  if (bParcoursSansFinActif()) {
    // In endless browsing a page up only scrolls; the caret is set, to row 0, when the scroll
    // reports failure.
    if (!bDefilePageHaut(0)) SetLigneCurseur(0, nDrapeaux | ox::kNavigationScrolled);
    return;
  }
  if (nNbEntreesHistorique() > 0 && (nGetEntreeHistoriqueCourante() >= 0 || m_nLigneCurseur == 0)) {
    DefileDebut();
    SetEntreeHistoriqueCourante(0);
    return;
  }
  // The first press takes the caret to the top of the view, and only a caret already there scrolls
  // a page. With rows 20 to 39 shown and the caret on 30, it goes to 20; the next press scrolls
  // and looks for the top of the new view, hence the second `nLigneHautVue`.
  int64_t nCible = nLigneHautVue(nDrapeaux);
  if (m_nLigneCurseur <= nCible) {
    bDefilePageHaut(0);
    nDrapeaux |= ox::kNavigationScrolled;
    nCible = nLigneHautVue(nDrapeaux);
  }
  if (nCible < 0) return;
  AmeneLigneEnVue(nCible, kViewPlain);
  SetLigneCurseur(nCible, nDrapeaux);
}

void CChampListe::PageSuivante(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  if (m_nLigneCurseur >= 0) AmeneLigneEnVue(m_nLigneCurseur, kViewWhole);
  // Leaving the history downwards lands on the last visible row, without scrolling a page.
  if (nGetEntreeHistoriqueCourante() >= 0) {
    SetEntreeHistoriqueCourante(-1);
    SetLigneCurseur(nGetDerniereLigneVisible(), nDrapeaux | ox::kNavigationScrolled);
    return;
  }
  if (bParcoursSansFinActif()) {
    if (!bDefilePageBas(0)) {
      SetLigneCurseur(nGetDerniereLigneVisible(), nDrapeaux | ox::kNavigationScrolled);
      return;
    }
    AmeneLigneEnVue(m_nLigneCurseur, kViewPlain);
    return;
  }
  // Mirrors `PagePrecedente`: with rows 20 to 39 shown, a caret on 30 goes to 39, and a caret
  // already on 39 scrolls a page first. The target has to be looked up again after the scroll.
  int64_t nCible = nLigneBasVue(nDrapeaux);
  if (nCible < 0) return;
  if (nCible <= m_nLigneCurseur) {
    bDefilePageBas(0);
    nDrapeaux |= ox::kNavigationScrolled;
    nCible = nLigneBasVue(nDrapeaux);
    if (nCible < 0) return;
  }
  AmeneLigneEnVue(nCible, kViewPlain);
  SetLigneCurseur(nCible, nDrapeaux);
}

void CChampListe::PremiereLigne(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  // With a history, the first position is its entry 0; the caret row itself is not changed.
  if (nNbEntreesHistorique() > 0) {
    DefileDebut();
    SetEntreeHistoriqueCourante(0);
    return;
  }
  if (bParcoursSansFinActif()) {
    // The binding is moved directly because `SetLigneCurseur` returns early when the caret is
    // already on row 0, which would leave the binding where it was.
    m_clLiaison.bSetLigneCourante(0, nDrapeaux);
    SetLigneCurseur(0, nDrapeaux);
    return;
  }
  DefileDebut();
  // Searching after row -1 makes row 0 the first candidate.
  const int64_t nCible = nLigneSuivante(-1, nDrapeauxPas(nDrapeaux) | ox::kRowStepAlongRows);
  if (nCible >= 0) SetLigneCurseur(nCible, nDrapeaux | ox::kNavigationScrolled);
}

void CChampListe::DerniereLigne(uint32_t nDrapeaux) {
  if (nGetNbLignes() <= 0) return;
  SetEntreeHistoriqueCourante(-1);
  if (bParcoursSansFinActif()) {
    // The order matters: filling and scrolling to the end come first, then the row count is taken
    // from the binding, and only then is the last row worked out from that count.
    RemplitJusquaHauteur(0);
    DefileFin(true, false);
    m_nNbLignes = m_clLiaison.nGetNbLignesConnues();
    SetLigneCurseur(nGetNbLignes() - 1, nDrapeaux);
    return;
  }
  // Searching back from the row count makes the last row the first candidate. The view goes to the
  // end even when no row fits.
  const int64_t nCible = nLignePrecedente(nGetNbLignes(), nDrapeauxPas(nDrapeaux, true) | ox::kRowStepAlongRows);
  DefileFin(true, false);
  if (nCible >= 0) SetLigneCurseur(nCible, nDrapeaux | ox::kNavigationScrolled);
}

// ---- The runner of user actions

bool CChampListe::bEstActionNavigation(ActionListe pfnAction) {
  // `ExecuteAction` drops exactly these actions while navigation is suspended; a new caret move
  // that should be held back too must be added here.
  return pfnAction == &CChampListe::ActionDeplaceLigne || pfnAction == &CChampListe::ActionDeplaceNLignes ||
         pfnAction == &CChampListe::ActionLigneSuivante || pfnAction == &CChampListe::ActionLignePrecedente ||
         pfnAction == &CChampListe::ActionPagePrecedente || pfnAction == &CChampListe::ActionPageSuivante ||
         pfnAction == &CChampListe::ActionPremiereLigne || pfnAction == &CChampListe::ActionDerniereLigne;
}

void CChampListe::ChronometreAction(CChronoAction& chrono, uint32_t nDrapeauxAction) {
  // An untimed action leaves the stopwatch unstarted, yet `ExecuteAction` still calls `Arrete` on
  // it.
  if (nDrapeauxAction & ox::kActionUntimed) return;
  chrono.nCodeAction = ox::kEventListSelection;
  chrono.nCodeSecond = kListActionCategory;
  chrono.Demarre(this);
}

// Runs one user action, then tells the program about it. A result of false means that the list may
// be gone, so the caller must not touch it any more.
bool CChampListe::ExecuteAction(ActionListe pfnAction, int64_t nArgument, uint32_t nDrapeauxAction) {
  if (bNavigationSuspendue() && bEstActionNavigation(pfnAction)) return true;
  CChronoAction chrono;
  ChronometreAction(chrono, nDrapeauxAction);
  (this->*pfnAction)(nArgument);
  // Stopped before the notifications, so the time spent in their handlers is not counted.
  chrono.Arrete();
  if (bEstDeroulanteOuPopup()) {
    // The owner that handed the key on hears of the move itself, once the list has moved: the combo box takes
    // the row as its own, the edit the row's text.
    return true;
  }
  SetModifie(true);
  // The guard is taken before the notification because a handler can destroy the list; after it,
  // members are used only once the guard has confirmed the window.
  const ox::KeepAlive alive(*this);
  if (!bNotifieSelection()) return false;
  if (alive.HasNativeWindow()) {
    if (CFenetre* pclFenetre = pclGetFenetreMere())
      pclFenetre->SignaleModificationChamp(this,
                                           (nDrapeauxAction & ox::kActionReducedHandling) ? 0 : ox::kChangeStarts);
  }
  return alive.Continue();
}

bool CChampListe::bNotifieSelection() {
  // After the notification only the local guard is asked, not the list's own fields.
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(ox::kEventListSelection);
  return alive.HasNativeWindow();
}

// ---- Deleting a row

void CChampListe::PrepareSuppressionLigne(int64_t nLigne, ox::RowDeletionState& etat) {
  // Called before the row is removed, and `TermineSuppressionLigne` after it with the same `etat`.
  // In between, the caret is at -1 if it was on that row, so it never names a row that is going
  // away.
  etat.nLigne = nLigne;
  etat.bSelectionnee = bEstLigneSelectionnee(nLigne);
  etat.bCurseur = nLigne == m_nLigneCurseur;
  if (etat.bSelectionnee) DeselectionneLigne(nLigne);
  if (etat.bCurseur) {
    SetLigneCurseur(-1, ox::kCaretQuiet);
    // The number is kept, not the row: deleting row 4 of 10 remembers 4, which is the former row 5
    // once the rows have closed up.
    etat.nCurseur = nLigne < nGetNbLignes() ? nLigne : std::max<int64_t>(nLigne - 1, 0);
  }
  // Counted after the row was deselected, so this is the number of other selected rows.
  etat.nSelectionnees = m_lstSelection.nNombre();
}

void CChampListe::TermineSuppressionLigne(ox::RowDeletionState& etat) {
  // If the caret was elsewhere, neither the caret nor the selection is touched here.
  if (!etat.bCurseur) return;
  const int64_t nNombre = nGetNbLignes();
  int64_t nCurseur = etat.nCurseur;
  // Deleting row 9 of 10 leaves 9 rows and a remembered 9, which is out of range, so the caret
  // goes to 8. If that does not exist either it takes the first visible row, and -1 once the list
  // is empty.
  if (nCurseur < 0 || nCurseur >= nNombre)
    nCurseur = nCurseur - 1 >= 0 && nCurseur - 1 < nNombre ? nCurseur - 1 : m_nPremiereLigneVisible;
  if (nNombre <= 0) nCurseur = -1;
  SetLigneCurseur(nCurseur, 0);
  if (!etat.bSelectionnee || m_nLigneCurseur < 0) return;
  // When other rows are still selected the caret row joins them; otherwise it becomes the
  // selection, so deleting a selected row passes its selection on.
  if (bMultiSelectionPossible() && etat.nSelectionnees > 0)
    AjouteSelection(m_nLigneCurseur);
  else
    SelectionneLigne(m_nLigneCurseur);
}

// ---- Navigation keywords

int64_t CChampListe::nLigneDeplacement(int64_t nLigne, const wchar_t* pszMotCle) {
  // Only computes a row; neither the caret nor the view moves. A null or unknown keyword returns
  // `nLigne` unchanged, and in an empty list `tdDernier` gives -1.
  const int64_t n = m_nNbLignes;
  const int64_t p = m_nNbLignesPage;
  const auto est = [&](const wchar_t* psz) { return pszMotCle && wcscmp(pszMotCle, psz) == 0; };
  if (est(L"tdSuivant")) return nLigne + 1 < n ? nLigne + 1 : nLigne;
  if (est(L"tdPrecedent")) return nLigne - 1 >= 0 ? nLigne - 1 : nLigne;
  if (est(L"tdPremier")) return 0;
  if (est(L"tdDernier")) return n - 1;
  if (est(L"tdPageSuivante")) {
    // A page moves by one row less than its size, so one row stays in common. With 100 rows and
    // pages of 10, row 20 gives 29, or 28 if row 29 is not visible in a view starting at 20; from
    // row 95 the result is the last row, 99.
    if (n <= p || nLigne + p >= n) return n - 1;
    const int64_t t = nLigne + p - 1;
    return t > nDerniereLigneVisibleDepuis(nLigne, false) ? t - 1 : t;
  }
  if (est(L"tdPagePrecedente")) {
    // The same step upwards: with pages of 10, row 5 gives 0 and row 29 gives 20, or 21 if a view
    // starting at 20 would not show row 29.
    if (nLigne < p - 1) return 0;
    const int64_t t = nLigne - p + 1;
    return nLigne > nDerniereLigneVisibleDepuis(t, false) ? t + 1 : t;
  }
  return nLigne;
}
