// A table's row display event, which lets the table's code fill a row that is marked for it, the check that runs
// before the caret row is left for another, and the number of data rows in a page.
#include <windows.h>

#include <algorithm>
#include <utility>

#include <ox220obj/vm_runtime.h>

#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The notification that asks the table's code to fill a row, sent with the row as the pending one.
constexpr int32_t kNotificationAffichageLigne = 0x15;
}  // namespace

// ---- The row display event

int32_t CChampTable::nNotifieAffichageLigne(int32_t nCode) {
  const ox::KeepAlive alive(*this);
  const ox::Restaure<int32_t> affichage(alive, m_bAffichageLigneEnCours, 1);
  return nEnvoieNotification(nCode);
}

bool CChampTable::bEntreCellule(int64_t nLigne, int32_t /*nColonne*/) {
  const ox::KeepAlive alive(*this);
  // The break rules read the guard: while it is set, they answer for rows past the end as well.
  const ox::Restaure<int32_t> garde(alive, m_ruptures.bGarde, 1);
  // The table's value reads the pending row while its code runs.
  const ox::Restaure<int64_t> attente(alive, m_nLigneEnAttente, nLigne);
  // A memory row is filled once: its mark goes before the code runs, so that the code may mark it again.
  if (nGetModeContenu() != ox::kListRowsBound && nLigne >= 0 && nLigne < nGetNbLignes()) MarqueLigne(nLigne, false);
  // The editors over the caret row show what the code gives the row.
  const bool bEditeursSurLigne = m_bEnSaisie && nLigne >= 0 && nLigne == m_nLigneCurseur;
  const HWND hTable = hGetHwnd();
  nNotifieAffichageLigne(kNotificationAffichageLigne);
  if (!alive.Continue() || !hTable || !IsWindow(hTable)) return false;
  if (bEditeursSurLigne && m_bEnSaisie && nLigne == m_nLigneCurseur) ReplaceControlesEdition(1);
  // The break zones at the row run their events and show their groups' values again.
  return bRemplitZonesLigne(nLigne, 0) && alive.Continue() && IsWindow(hTable);
}

// ---- Leaving the caret row

bool CChampTable::bValideSortieLigne(int64_t nCible, bool bForce) {
  if (m_bSortieLigneEnCours) return true;
  const ox::KeepAlive alive(*this);
  // Every editor's check: the first that refuses takes the editor back.
  if (!bValideEditeurs()) return false;
  if (!alive.Continue() || !hGetHwnd()) return false;
  // The target row's record is not handed to the execution context first: no setting makes a table track record
  // positions for it, and the context takes none.
  {
    const ox::Restaure<int32_t> garde(alive, m_bSortieLigneEnCours, 1);
    const HWND hTable = hGetHwnd();
    bNotifie(ox::kEventRowExit, 0, 0, nullptr);
    if (!alive.Continue() || !IsWindow(hTable)) return false;
  }
  // An error that the row's exit code left pending keeps the caret on the row, and the rows added so far unseen.
  if (IMachineVirtuelle* pclVM = ox::ContexteExecution(*this); pclVM && pclVM->bErreurEnCours()) return false;
  // The rows added so far have been seen through the row's exit code.
  m_bLignesAjoutees = 0;
  if (m_nLigneCurseur < 0 || !bForce) return true;
  // The edits over the row check what they hold: a required entry left empty, a mask or bounds not met. Only a
  // table with such an edit asks for these checks.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    if (!bCelluleSaisissable(m_nLigneCurseur, c, 3) || bControleColonneRange(c)) continue;
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_tabColonnes[c]->pclGetChampCellule());
    if (!pclSaisie || !pclSaisie->hGetHwnd() || pclSaisie->bVerifieSaisie()) continue;
    if (!alive.Continue() || !hGetHwnd()) return false;
    if (m_bEnSaisie) bEntreSaisieCellule(m_nLigneCurseur, c, 3, 0);
    return false;
  }
  if (!alive.Continue() || !hGetHwnd()) return false;
  // A bound table that does not write each cell as it is left writes the row it leaves, and every bound table writes
  // a new row when it is left: a refusal of the engine is reported and keeps the user on the row, unless it was the
  // row being added, which is cancelled. A new row left empty is no record: the row being added goes.
  const bool bNouvelle = bLigneSansEnregistrement(m_nLigneCurseur);
  if (bNouvelle && bLigneVide(m_nLigneCurseur)) {
    if (bEstLigneEnAjout(m_nLigneCurseur)) AnnuleAjout();
    return alive.Continue();
  }
  if ((!m_bEcritureImmediate || bNouvelle) && m_nModeContenu != ox::kListRowsInMemory && m_clLiaison.bEstLiee()) {
    CXError erreur;
    const bool bEnAjout = bEstLigneEnAjout(m_nLigneCurseur);
    if (!EnregistreLigne(ox::kWriteRowModify, false, &erreur)) {
      if (alive.Continue()) ::SignaleErreur(this, false, erreur);
      // A row being added that the engine refused is gone: the move goes on to the row asked for.
      if (!bEnAjout || !alive.Continue() || !hGetHwnd() || m_source.nLigneEnAjout != -1) return false;
    }
    if (!alive.Continue() || !hGetHwnd()) return false;
  }
  if (nCible >= 0 && nCible < nGetNbLignes()) {
    const ox::Restaure<int32_t> garde(alive, m_bSortieLigneEnCours, 1);
    AjusteHauteurLigne(nCible, ox::kTableRowHeightKeepControls, -1);
  }
  return alive.Continue();
}

// ---- Rows in a page

int32_t CChampTable::nGetNbLignesDonneesPage(int32_t nLignesPage, int64_t nPremiere) {
  int32_t n = nLignesPage;
  const int64_t nAjout = m_source.nLigneEnAjout;
  // The blank input row below the last row takes a place of the page that reaches it, and so does the row being
  // added where it falls in the page.
  if (bLigneSaisieVisible() && nAjout == -1 && nPremiere + nLignesPage >= nGetNbLignesTotal()) --n;
  if (nAjout != -1 && nAjout >= nPremiere && nAjout < nPremiere + nLignesPage) --n;
  // The totals rows stand below the last row: those that reach into the page take its places.
  n -= nGetNbLignesTotauxVisibles(nPremiere, nLignesPage, nLignesPage);
  return std::max(n, 1);
}
