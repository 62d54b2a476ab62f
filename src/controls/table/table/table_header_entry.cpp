// The table's header entry: an edit of the table's own, shown over a column's title so that the user types a text
// to search in the column. It is made on first use, opened and placed over the title, moved from column to column
// by Tab, and closed by Escape, Enter or the end of the editing.
#include <windows.h>

#include <wchar.h>

#include <string>
#include <utility>

#include <ox220obj/private_messages.h>

#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The kind of user action under which opening the entry from its title's button is timed.
constexpr int32_t kActionEnteteSaisie = 4;
// The filter kinds that a language function may enter (0 searches).
bool bGenreFiltreValide(int32_t nGenre) {
  return nGenre == 0 || (nGenre >= ox::kFilterEqual && nGenre <= ox::kFilterLessOrEqual) ||
         nGenre == ox::kFilterBetween;
}
// Puts a text into the entry, selected whole.
void DonneTexteEntete(CChamp& entete, const wchar_t* pszTexte) {
  SetWindowTextW(entete.hGetHwnd(), pszTexte);
  SendMessageW(entete.hGetHwnd(), EM_SETSEL, 0, -1);
}

// The column cell-control types whose cells take no typed search: check boxes, images, progress bars, containers
// and the progress planning.
constexpr int32_t kTypeImage = 8;
bool bTypeSansFrappe(int32_t nType) {
  return nType == ox::kColumnKindCheckBox || nType == kTypeImage || nType == ox::kColumnKindProgress ||
         nType == ox::kColumnKindContainer || nType == ox::kColumnKindPlanning;
}
// The title's entry takes the kind of input of its column: an edit column's input kind, mask and display format
// (a group's entry takes texts), a column of numbers that no combo box shows and that holds no currency takes
// digits, any other column texts.
constexpr wchar_t kMasqueNumeriqueEntete[] = L"99999999999999999999";

void ConfigureSaisieEntete(CChampSaisie& entete, CColonne& colonne, bool bGroupe) {
  CXError erreur;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule());
  if (pclSaisie && !bGroupe) {
    const int32_t nGenre = pclSaisie->eGetTypeSaisie();
    const bool bTemps = nGenre == ox::kEditDate || nGenre == ox::kEditTime || nGenre == ox::kEditDuration;
    CValeur vide;
    vide.SetChaine(L"");
    if (bTemps) entete.bSetProprieteParId(Property::DisplayFormat, vide, &erreur);
    CValeur valeur;
    if (pclSaisie->bGetProprieteParId(Property::InputType, valeur, &erreur))
      entete.bSetProprieteParId(Property::InputType, valeur, &erreur);
    CValeur masque;
    if (pclSaisie->bGetProprieteParId(Property::InputMask, masque, &erreur))
      entete.bSetProprieteParId(Property::InputMask, masque, &erreur);
    CValeur format;
    if (bTemps && pclSaisie->bGetProprieteParId(Property::DisplayFormat, format, &erreur))
      entete.bSetProprieteParId(Property::DisplayFormat, format, &erreur);
    return;
  }
  const uint16_t nType = colonne.nGetTypeValeurCellule();
  CValeur genre;
  if (!bGroupe && nType >= 2 && nType <= 15 && nType != ox::kVmTypeCurrency &&
      colonne.nGetTypeCellule() != ox::kColumnKindCombo) {
    genre.SetEntier(ox::kEditNumeric);
    entete.bSetProprieteParId(Property::InputType, genre, &erreur);
    CValeur masque;
    masque.SetChaine(kMasqueNumeriqueEntete);
    entete.bSetProprieteParId(Property::InputMask, masque, &erreur);
    return;
  }
  genre.SetEntier(ox::kEditText);
  entete.bSetProprieteParId(Property::InputType, genre, &erreur);
  CValeur sansMasque;
  sansMasque.SetChaine(L"");
  entete.bSetProprieteParId(Property::InputMask, sansMasque, &erreur);
}
}  // namespace

bool CChampTable::bColonneFiltrable(int32_t nColonne) {
  // A table that reads its rows straight from its source keeps no rows to filter.
  if (!bIndiceColonneValide(nColonne) || bLectureDirecte()) return false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  return !colonne.pclEstAttribut() && !bTypeSansFrappe(colonne.nGetTypeCellule());
}

void CChampTable::CreeSaisieEntete() {
  if (m_pclChampEntete || !hGetHwnd()) return;
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampSaisie::hrCree(&pclObjet)) || !pclObjet) {
    if (pclObjet) pclObjet->nLibereReference();
    return;
  }
  auto* pclSaisie = static_cast<CChampSaisie*>(pclObjet);
  pclSaisie->InitialiseApresCreation();
  pclSaisie->SetProprietaire(this);
  // The entry lies over the table's frame, where the titles are: a child of the table's parent window.
  if (!pclSaisie->bCreeFenetreSimple(GetParent(hGetHwnd()), 0)) {
    pclSaisie->nLibereReference();
    return;
  }
  const HWND hEntete = pclSaisie->hGetHwnd();
  SendMessageW(hEntete, WM_SETFONT, SendMessageW(hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
  SendMessageW(hEntete, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  SendMessageW(hEntete, EM_SETREADONLY, FALSE, 0);
  // A drop-down list floats over its window: its entry must too.
  if (m_pclComboProprietaire) SetWindowPos(hEntete, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(hEntete, SW_HIDE);
  m_pclChampEntete = pclSaisie;
}

void CChampTable::DetruitSaisieEntete() {
  CChamp* pclEntete = std::exchange(m_pclChampEntete, nullptr);
  if (!pclEntete) return;
  m_saisieEntete = ox::SaisieEnteteTable{};
  if (pclEntete->hGetHwnd()) pclEntete->DetruitFenetre();
  pclEntete->nLibereReference();
}

bool CChampTable::OuvreSaisieEntete(int32_t nColonne, int32_t nLigneEntete, bool bGroupe, int32_t nMode) {
  const ox::KeepAlive alive(*this);
  if (!bIndiceColonneValide(nColonne) || !CChamp::bSaisieAutorisee() || !hGetHwnd()) return false;
  if (!bAFocus() && !DonneFocus(ox::kFocusReasonFunction, nullptr)) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  if (m_bEnSaisie && !bValideCellule()) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  SendMessageW(hGetHwnd(), ox::kMessageTableHeaderEntryOpening, static_cast<WPARAM>(nColonne + 1), 0);
  if (!alive.Continue() || !hGetHwnd()) return false;
  TermineSaisieCellule(0);
  // Mode 1 enters the column's default filter kind, "contains" over a group of columns, and searches when the
  // column has none. Modes 0 and 2 keep the kind that their caller set.
  if (nMode == ox::kTableHeaderEntrySearchOrFilter)
    m_saisieEntete.nGenre =
        bGroupe && bAvecGroupesColonnes() ? ox::kFilterContains : nGetOperateurFiltreDefaut(nColonne);
  // A search runs in the sort order: the table is sorted on the column first, unless its before-sort event refuses.
  if (nMode != ox::kTableHeaderEntryFilter && m_nColonneTri != nColonne && nLigneEntete == -1) {
    if (bEvenementAvantTri(nColonne, true) && alive.Continue() && hGetHwnd()) {
      const HCURSOR hAvant = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
      SendMessageW(hGetHwnd(), ox::kMessageTableSortOnColumn, static_cast<WPARAM>(nColonne + 1), 1);
      SetCursor(hAvant ? hAvant : LoadCursorW(nullptr, IDC_ARROW));
      if (!alive.Continue() || !hGetHwnd() || m_nColonneTri != nColonne) return false;
    } else {
      if (!alive.Continue() || !hGetHwnd()) return false;
      m_nColonneTri = nColonne;
    }
  }
  m_saisieEntete.bAffichee = true;
  m_sTexteEnteteCherche.Affecte(L"");
  m_saisieEntete.nColonne = nColonne;
  m_saisieEntete.nLigneEntete = nLigneEntete;
  m_saisieEntete.bGroupe = bGroupe;
  RedessineZoneTitres();
  CreeSaisieEntete();
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!pclEntete || !pclEntete->hGetHwnd()) {
    m_saisieEntete = ox::SaisieEnteteTable{};
    return false;
  }
  ConfigureSaisieEntete(*pclEntete, *m_tabColonnes[nColonne], bGroupe);
  PlaceSaisieEntete();
  const HWND hEntete = pclEntete->hGetHwnd();
  SetWindowTextW(hEntete, L"");
  ShowWindow(hEntete, SW_SHOWNA);
  InvalideTout(0);
  UpdateWindow(hEntete);
  if (!pclEntete->DonneFocus(ox::kFocusReasonFunction, nullptr) || !alive.Continue()) {
    if (alive.Continue()) FermeSaisieEntete();
    return false;
  }
  SetFocus(hEntete);
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->SetChampEnCours(this);
  return true;
}

void CChampTable::PlaceSaisieEntete() {
  if (!m_saisieEntete.bAffichee || !m_pclChampEntete || !m_pclChampEntete->hGetHwnd() || !hGetHwnd()) return;
  const int32_t nColonne = m_saisieEntete.nColonne;
  if (!bIndiceColonneValide(nColonne)) return;
  // The title's rectangle, moved with the horizontal scrolling unless the column is frozen.
  RECT rc = rcGetTitreColonne(nColonne);
  if (!m_tabColonnes[nColonne]->m_bFigee) OffsetRect(&rc, m_bTransposee ? 0 : -m_nPositionHorizontale, 0);
  // The titles lie in the frame: from the table's window to its parent's client area.
  POINT decalage{};
  GetDecalageCadre(decalage);
  RECT fenetre{};
  GetWindowRect(hGetHwnd(), &fenetre);
  POINT origine{fenetre.left, fenetre.top};
  ScreenToClient(GetParent(hGetHwnd()), &origine);
  OffsetRect(&rc, origine.x + decalage.x, origine.y + decalage.y);
  SetWindowPos(m_pclChampEntete->hGetHwnd(), HWND_TOP, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOACTIVATE);
}

void CChampTable::FermeSaisieEntete() {
  if (!m_saisieEntete.bAffichee) return;
  m_saisieEntete.bAffichee = false;
  m_saisieEntete.nColonne = -1;
  m_saisieEntete.nLigneEntete = -1;
  if (m_pclChampEntete && m_pclChampEntete->hGetHwnd()) ShowWindow(m_pclChampEntete->hGetHwnd(), SW_HIDE);
  InvalideTout(0);
  RedessineZoneTitres();
}

bool CChampTable::GereToucheSaisieEntete(WPARAM nTouche) {
  const ox::KeepAlive alive(*this);
  switch (nTouche) {
    case VK_ESCAPE:
    case VK_RETURN: {
      const bool bFocusDedans = m_pclChampEntete && GetFocus() == m_pclChampEntete->hGetHwnd();
      // Enter takes the value typed for a filter kind as the column's condition.
      if (nTouche == VK_RETURN && m_saisieEntete.nGenre != 0) {
        ValideSaisieFiltre(m_saisieEntete.nColonne, m_saisieEntete.nLigneEntete, m_saisieEntete.bGroupe, 0);
        if (!alive.Continue()) return true;
      }
      FermeSaisieEntete();
      if (bFocusDedans && alive.Continue() && hGetHwnd()) SetFocus(hGetHwnd());
      return true;
    }
    case VK_TAB: {
      // The entry moves, in column order, to the next (Shift: the previous) visible column that takes typed
      // entries.
      const bool bArriere = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
      int32_t c = m_saisieEntete.nColonne;
      for (c += bArriere ? -1 : 1; c >= 0 && c < m_nNbColonnes; c += bArriere ? -1 : 1)
        if (m_tabColonnes[c]->bEstAffichee() && bColonneFiltrable(c)) break;
      if (c < 0 || c >= m_nNbColonnes) return true;
      FermeSaisieEntete();
      if (alive.Continue() && hGetHwnd()) OuvreSaisieEntete(c, -1, false, ox::kTableHeaderEntrySearchOrFilter);
      return true;
    }
    default:
      return false;
  }
}

int64_t CChampTable::nRechercheFrappe(wchar_t c) {
  if (m_saisieEntete.bFrappeInhibee || m_saisieEntete.bAffichee) return -1;
  if (nGetType() == ox::nIdType(ox::ControlType::TreeView)) return CChampListe::nRechercheFrappe(c);
  // The sort column when it takes typed entries and is shown, else the first shown one that does.
  int32_t nColonne = m_nColonneTri;
  if (!bIndiceColonneValide(nColonne) || !bColonneFiltrable(nColonne) || !m_tabColonnes[nColonne]->bEstAffichee()) {
    nColonne = -1;
    for (int32_t p = 0; p < m_nNbColonnes && nColonne < 0; ++p) {
      const int32_t k = nGetColonneAffichee(p);
      if (k >= 0 && m_tabColonnes[k]->bEstAffichee() && bColonneFiltrable(k)) nColonne = k;
    }
  }
  // Without such a column the list's own type-ahead runs: a tree table looks in its tree column and a bound table
  // in its source, but the rows of a plain table in memory (filled by code or from a source) hold cells, not texts,
  // and give it nothing to compare.
  if (nColonne < 0) {
    if (m_nModeContenu != ox::kListRowsBound && nGetType() == ox::kTableType) return -1;
    return CChampListe::nRechercheFrappe(c);
  }
  const ox::KeepAlive alive(*this);
  if (!OuvreRecherche(nColonne, ox::kTableHeaderEntrySearchOrFilter, nullptr) || !alive.Continue()) return -1;
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!pclEntete || !pclEntete->hGetHwnd()) return -1;
  // The typed character becomes the entry's first one, as though typed there.
  m_bFrappeVersEntete = true;
  SendMessageW(pclEntete->hGetHwnd(), WM_CHAR, c, 0);
  if (!alive.Continue()) return -1;
  m_bFrappeVersEntete = false;
  UpdateWindow(pclEntete->hGetHwnd());
  // A filter kind being entered takes the entry's value as the column's filter.
  if (m_saisieEntete.nGenre != 0) {
    ValideSaisieFiltre(m_saisieEntete.nColonne, m_saisieEntete.nLigneEntete, m_saisieEntete.bGroupe, 0);
    return -1;
  }
  const int64_t nLigne = nRechercheEntreeModifiee(true);
  if (nLigne < 0 && alive.Continue()) MessageBeep(0);
  return nLigne;
}

int64_t CChampTable::nRechercheEntreeModifiee(bool bForce) {
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!m_saisieEntete.bAffichee || !pclEntete || !pclEntete->hGetHwnd() || m_saisieEntete.nGenre != 0) return -1;
  // Only a text that changed since the last search is searched again.
  const int n = GetWindowTextLengthW(pclEntete->hGetHwnd());
  CChaine sTexte;
  if (n > 0) {
    std::wstring s(static_cast<size_t>(n) + 1, L'\0');
    GetWindowTextW(pclEntete->hGetHwnd(), s.data(), n + 1);
    sTexte.Affecte(s.c_str());
  }
  if (!bForce && wcscmp(sTexte.pszOuVide(), m_sTexteEnteteCherche.pszOuVide()) == 0) return -1;
  m_sTexteEnteteCherche.AffecteChaine(sTexte);
  if (n == 0) return -1;
  return nRechercheSaisieEntete(m_saisieEntete.nColonne);
}

// ---- The title's button, and the openings that the language functions ask for

void CChampTable::BasculeSaisieEntete(int32_t nColonne, int32_t nLigneEntete, bool bGroupe) {
  if (!bIndiceColonneValide(nColonne)) return;
  const ox::KeepAlive alive(*this);
  const bool bIci = m_saisieEntete.bAffichee && m_saisieEntete.nColonne == nColonne;
  const ox::CConditionFiltre* pclCondition = m_filtre.pclCherche(nColonne);
  if (!pclCondition) {
    if (bIci && m_saisieEntete.nLigneEntete == nLigneEntete) {
      FermeSaisieEntete();
      return;
    }
    if (m_saisieEntete.bAffichee) FermeSaisieEntete();
    CChronoPortee chrono(this, kActionEnteteSaisie, 1, nColonne + 1);
    if (alive.Continue() && hGetHwnd())
      OuvreSaisieEntete(nColonne, nLigneEntete, bGroupe, ox::kTableHeaderEntrySearchOrFilter);
    return;
  }
  // A filtered column's entry shows its condition, to be changed.
  if (bIci) {
    FermeSaisieEntete();
    return;
  }
  const int32_t nGenre = pclCondition->nOperateur;
  const CValeur valeur(pclCondition->valeur);
  if (m_saisieEntete.bAffichee) FermeSaisieEntete();
  CChronoPortee chrono(this, kActionEnteteSaisie, 1, nColonne + 1);
  if (alive.Continue() && hGetHwnd()) OuvreSaisieFiltre(nColonne, nGenre, &valeur);
}

bool CChampTable::OuvreSaisieFiltre(int32_t nColonne, int32_t nGenre, const CValeur* pclValeur) {
  const ox::KeepAlive alive(*this);
  m_saisieEntete.nGenre = nGenre;
  if (!OuvreSaisieEntete(nColonne, -1, false, ox::kTableHeaderEntryFilter) || !alive.Continue()) return false;
  if (!pclValeur || pclValeur->nCode() == 0 || !m_pclChampEntete) return true;
  CValeur porteur;
  DonneTexteEntete(*m_pclChampEntete, pszValeurTexte(*pclValeur, porteur, nullptr));
  return true;
}

bool CChampTable::OuvreRecherche(int32_t nColonne, int32_t nMode, const wchar_t* pszTexte) {
  if (!bEstAffiche() || !CChamp::bSaisieAutorisee() || !bColonneFiltrable(nColonne)) return false;
  const ox::KeepAlive alive(*this);
  if (!OuvreSaisieEntete(nColonne, -1, false, nMode) || !alive.Continue() || !m_pclChampEntete) return false;
  if (!pszTexte || !*pszTexte) return true;
  DonneTexteEntete(*m_pclChampEntete, pszTexte);
  nRechercheEntreeModifiee(true);
  return alive.Continue();
}

void CChampTable::OuvreRechercheFiltre(int32_t nColonne, int32_t nGenre, const wchar_t* pszTexte) {
  if (!bGenreFiltreValide(nGenre) || !bEstAffiche() || !CChamp::bSaisieAutorisee() || !bColonneFiltrable(nColonne))
    return;
  const ox::KeepAlive alive(*this);
  m_saisieEntete.nGenre = nGenre;
  m_saisieEntete.bFrappeSaisie = false;
  if (!OuvreSaisieEntete(nColonne, -1, false, ox::kTableHeaderEntrySearch) || !alive.Continue() || !m_pclChampEntete)
    return;
  if (!pszTexte || !*pszTexte) return;
  DonneTexteEntete(*m_pclChampEntete, pszTexte);
  if (nGenre == 0) {
    nRechercheEntreeModifiee(true);
    return;
  }
  // The text typed is the column's filter.
  CValeur valeur;
  valeur.SetChaine(pszTexte);
  FiltreColonne(m_saisieEntete.nColonne, nGenre, valeur);
}
