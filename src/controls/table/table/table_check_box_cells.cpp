// The check boxes of a table's cells, toggled by a click on their box without entering the in-place editing: the
// value keeps the form that the cell had ("O"/"N", "1"/"0", a boolean or, in three states, -1, 0 and 1), the column
// hears of the change, and in a memory table every other selected row takes the same value.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_check_box_cell.h"
#include "controls/table/table/table_column.h"
#include "draw/context/drawing_context.h"
#include "windows/window/window.h"

namespace {
// The texts of the two forms: "O" and "N" (any case), "1" and "0".
bool bTexteEgal(const wchar_t* psz, wchar_t c) { return psz && (psz[0] == c || psz[0] == (c | 0x20)) && !psz[1]; }
bool bTexte10(const wchar_t* psz, wchar_t c) { return psz && psz[0] == c && !psz[1]; }
// The effective selection mode of an edit-mode table whose rows take the events.
constexpr int32_t kModeEffectifLignes = 3;
// The control state in which the first column of an edit-mode table still toggles.
constexpr int32_t kEtatLectureSeule = 1;
// The redraw of one cell.
constexpr uint32_t kRedessinCellule = 3;

// The text of a check-box value, or null for a value of another type.
const wchar_t* pszTexteCase(const CValeur& valeur, CValeur& porteur) {
  if (!valeur.bEstChaine()) return nullptr;
  return pszValeurEnChaine(valeur, porteur);
}
}  // namespace

bool CChampTable::bValeurCaseACocher(const CValeur& valeur, bool& bON, bool& b10) {
  bON = b10 = false;
  CValeur porteur;
  const wchar_t* psz = pszTexteCase(valeur, porteur);
  if (bTexteEgal(psz, L'O') || bTexteEgal(psz, L'N')) {
    bON = true;
    return bTexteEgal(psz, L'O');
  }
  if (bTexte10(psz, L'1') || bTexte10(psz, L'0')) {
    b10 = true;
    return bTexte10(psz, L'1');
  }
  return bValeurBooleen(valeur) != 0;
}

int32_t CChampTable::nValeurCaseACocher(const CValeur& valeur, bool& bON, bool& b10) {
  bON = b10 = false;
  CValeur porteur;
  const wchar_t* psz = pszTexteCase(valeur, porteur);
  if (bTexteEgal(psz, L'O') || bTexteEgal(psz, L'N')) {
    bON = true;
    return bTexteEgal(psz, L'O') ? 1 : 0;
  }
  if (bTexte10(psz, L'1') || bTexte10(psz, L'0')) {
    b10 = true;
    return bTexte10(psz, L'1') ? 1 : 0;
  }
  return nValeurEntier(valeur);
}

bool CChampTable::bColonneCaseACocher(int32_t nColonne) {
  if (bEstSansSaisie() || !bIndiceColonneValide(nColonne)) return false;
  if (m_tabColonnes[nColonne]->nGetTypeCellule() != ox::kColumnKindCheckBox || !bCelluleSaisissable(-1, nColonne, 1))
    return false;
  const bool bPremiereColonne = nGetColonneAffichee(0) == nColonne;
  if (!CChamp::bEstActif() && !(m_bModeEdition && EtatAffichage().nEtat == kEtatLectureSeule && bPremiereColonne))
    return false;
  // The plain table has no toggle hook of its own per column.
  return bSaisieAutorisee(ox::kTableEditByClick) ||
         (m_bModeEdition && nGetModeSelectionEffectif() == kModeEffectifLignes);
}

bool CChampTable::bCelluleCaseACocherModifiable(int64_t nLigne) {
  // The row being added to the source has no box to toggle yet.
  return nLigne != -1 && !bEstLigneEnAjout(nLigne) && bVerifieIndiceLigne(nLigne, ox::kRowCheckNoFetch, nullptr);
}

bool CChampTable::bPointDansCaseACocher(int64_t nLigne, int32_t nColonne, POINT point) {
  CColonne& colonne = *m_tabColonnes[nColonne];
  auto* pclCase = dynamic_cast<CChampInterrupteurColonne*>(colonne.pclGetChampCellule());
  if (!pclCase || !pclCase->pclGetOption(0)) return false;
  // The box lies where the cell's drawing put it: the glyph placed by the column's alignments in the cell's content.
  RECT rect = rcGetCellule(nLigne, nGetPositionAffichageColonne(nColonne), nullptr);
  if (!PtInRect(&rect, point)) return false;
  // A tree table draws the cell's content right of its tree part.
  rect.left = std::min(rect.right, rect.left + nLargeurPartieArbre(nLigne, nColonne));
  colonne.RetireMargesCellule(rect);
  const RECT rectCase = pclCase->GetRectCoche(rect);
  return PtInRect(&rectCase, point) != 0;
}

bool CChampTable::bClicZoneControleCellule(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement) {
  if (!bColonneCaseACocher(nColonne) || !bCelluleCaseACocherModifiable(nLigne)) return false;
  if (!bPointDansCaseACocher(nLigne, nColonne, POINT{evenement.x, evenement.y})) return false;
  const ox::KeepAlive alive(*this);
  if (!bEstLigneSelectionnee(nLigne) && (!bClicCellule(nLigne, nColonne, evenement) || !alive.Continue())) return false;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckNoFetch, nullptr)) return false;
  BasculeCaseACocher(nLigne, nColonne, evenement, 0);
  return true;
}

void CChampTable::BasculeCaseACocher(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& /*evenement*/,
                                     intptr_t /*nArgument*/) {
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return;
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(m_tabColonnes[nColonne]->pclGetChampCellule());
  bool bON = false;
  bool b10 = false;
  CValeur nouvelle;
  if (pclCase && pclCase->bTroisEtats()) {
    // -1, 0, 1 and back to -1.
    const int32_t n = nValeurCaseACocher(pclCellule->valeur, bON, b10);
    nouvelle = CValeur(n == -1 ? 0 : n == 0 ? 1 : -1);
  } else {
    nouvelle = CValeur(bValeurCaseACocher(pclCellule->valeur, bON, b10) ? 0 : 1);
  }
  const uint32_t nDrapeaux = ox::kCheckWriteEvent | (bON ? ox::kCheckWriteON : 0) | (b10 ? ox::kCheckWrite10 : 0);
  const ox::KeepAlive alive(*this);
  const HWND hTable = hGetHwnd();
  EcritCaseACocher(nColonne, nLigne, nouvelle, nDrapeaux);
  if (!alive.Continue() || (hTable && !IsWindow(hTable))) return;
  // Every other selected row of a memory table takes the same value.
  if (bEstLigneSelectionnee(nLigne) && nGetModeContenu() != ox::kListRowsBound) {
    std::vector<int64_t> selection;
    const int64_t n = m_lstSelection.nNombre();
    for (int64_t i = 0; i < n; ++i) selection.push_back(nGetLigneSelectionnee(i));
    for (int64_t nAutre : selection) {
      if (nAutre == nLigne) continue;
      EcritCaseACocher(nColonne, nAutre, nouvelle, nDrapeaux);
      // An event that closed the window stops the writes.
      if (!alive.Continue() || (hTable && !IsWindow(hTable))) return;
    }
  }
  if (m_bTotauxActifs && nGetModeContenu() == ox::kListRowsBound) DemandeRafraichissementLignesSpeciales();
  // The plain table has no hook of its own after a toggle.
}

void CChampTable::EcritCaseACocher(int32_t nColonne, int64_t nLigne, const CValeur& valeur, uint32_t nDrapeaux) {
  // A table bound to a data file puts its binding on the row's record, and gives the binding back the record it
  // stood on once the value is written.
  CColonne& colonne = *m_tabColonnes[nColonne];
  int32_t nNote = -1;
  bool bPlacee = false;
  if (m_nModeContenu != ox::kListRowsInMemory && m_clLiaison.bEstLiee() && !m_clLiaison.bLieeVariable() &&
      colonne.pszGetRubriqueLiee(nLigne)[0]) {
    nNote = m_clLiaison.nSauvePositionCourante();
    if (!m_clLiaison.bPositionneSurLigne(nLigne)) {
      if (nNote != -1) m_clLiaison.pclLitElement(nNote);
      return;
    }
    bPlacee = true;
  }
  const ox::KeepAlive alive(*this);
  const HWND hTable = hGetHwnd();
  const auto rend = [&] {
    if (bPlacee && nNote != -1 && alive.Continue()) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
  };
  CCelluleTable* pclCellule = pclGetCelluleStockee(nColonne, nLigne);
  if (!pclCellule) {
    rend();
    return;
  }
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (pclChamp) pclChamp->SetModifie(true);
  SetModifie(true);
  const int32_t n = nValeurEntier(valeur);
  // Neither text form has a third state: -1 is kept as an integer.
  if ((nDrapeaux & ox::kCheckWriteON) && n != -1) {
    pclCellule->valeur.SetChaine(n ? L"O" : L"N");
  } else if ((nDrapeaux & ox::kCheckWrite10) && n != -1) {
    pclCellule->valeur.SetChaine(n ? L"1" : L"0");
  } else {
    pclCellule->valeur = CValeur(n);
  }
  // The cell being edited holds its box in the column's control too: leaving the cell writes what the control holds.
  if (pclChamp && m_bEnSaisie && nColonne == m_nColonneSaisie && nLigne == m_nLigneCurseur) {
    CValeur copie(pclCellule->valeur);
    pclChamp->SetValeurChamp(copie);
  }
  const auto detruite = [&] { return !alive.Continue() || (hTable && !IsWindow(hTable)); };
  if ((nDrapeaux & ox::kCheckWriteEvent) && pclChamp) {
    SetLigneEnAttente(nLigne);
    pclChamp->bNotifie(ox::kEventModified, 0, 0, nullptr);
    if (detruite()) return;
    SetLigneEnAttente(-1);
  }
  RedessineLigne(nLigne, kRedessinCellule);
  if (hTable) {
    if (CFenetre* pclFenetre = pclGetFenetreMere(); pclFenetre && !pclFenetre->bEnFermeture()) {
      pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
      if (detruite()) return;
    }
  }
  // The row goes into its record at once; a refusal of the engine is reported about the table.
  if (bPlacee) {
    CXError erreur;
    if (!bEcritLigneSource(nLigne, &erreur)) ::SignaleErreur(this, false, erreur);
    if (detruite()) return;
  } else if (m_nModeContenu != ox::kListRowsInMemory && m_clLiaison.bEstLiee() && m_clLiaison.bLieeVariable()) {
    // A table bound to a variable writes the row into the variable's element, and says so when it cannot.
    CXError erreur;
    if (!bEcritLigneVariable(nLigne, &erreur)) ::SignaleErreur(this, false, erreur);
    if (detruite()) return;
  }
  rend();
}
