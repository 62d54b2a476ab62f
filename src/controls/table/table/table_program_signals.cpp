// What the program signals to a table: that a refresh started by pulling the rows down runs or has finished, and
// that it loads the extra rows that the table asked for at the end of its rows.
#include <windows.h>

#include <algorithm>

#include "controls/base/standard_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_header_grid.h"

namespace {

// A signal from another thread, run on the window's thread (private message 0x779); the sender waits.
struct AppelSignal {
  bool bActif = false;
};

LRESULT SignaleRafraichissementSurThread(CChamp& champ, LPARAM lParam) {
  if (auto* pclTable = dynamic_cast<CChampTable*>(&champ))
    pclTable->SetRafraichissementEnCours(reinterpret_cast<AppelSignal*>(lParam)->bActif);
  return 0;
}

LRESULT SignaleElemSupplSurThread(CChamp& champ, LPARAM lParam) {
  if (auto* pclTable = dynamic_cast<CChampTable*>(&champ))
    pclTable->SetAjoutElementsSupplementaires(reinterpret_cast<AppelSignal*>(lParam)->bActif);
  return 0;
}

// Sends the signal to the window's thread; false when the call already runs there.
bool bEnvoieSurThread(CChampTable& table, ox::ControlThreadFunction pfnFonction, bool bActif) {
  if (!table.bThreadDifferent() || !table.hGetHwnd()) return false;
  ox::EnregistreFonctionThread(pfnFonction);
  AppelSignal appel{bActif};
  SendMessageW(table.hGetHwnd(), ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(pfnFonction),
               reinterpret_cast<LPARAM>(&appel));
  return true;
}

}  // namespace

void CChampTable::SetRafraichissementEnCours(bool bEnCours) {
  if (!m_bTirerActif) return;
  if (bEnvoieSurThread(*this, &SignaleRafraichissementSurThread, bEnCours)) return;
  if (bEnCours) {
    ++m_nRafraichissementsDemandes;
    // TODO(table): the pull window shows and the zone opens to its full height, once pull-to-refresh hosts it.
    m_bRafraichissementTermine = 0;
    return;
  }
  m_nRafraichissementsDemandes = std::max(m_nRafraichissementsDemandes - 1, 0);
  if (m_nRafraichissementsDemandes > 0) return;
  // TODO(table): the pull window hides and the zone closes, once pull-to-refresh hosts it.
  m_bRafraichissementTermine = 1;
}

bool CChampTable::bRafraichissementEnCours() { return m_bTirerActif && !m_bRafraichissementTermine; }

bool CChampTable::bElemSupplActif() {
  return m_nOptionElementsEnFin != 0 && nGetModeContenu() == ox::kListRowsInMemory && !m_bTransposee;
}

void CChampTable::SetAjoutElementsSupplementaires(bool bActif) {
  if (bEnvoieSurThread(*this, &SignaleElemSupplSurThread, bActif)) return;
  if (!bElemSupplActif()) return;
  // 0 and on: the program takes the zone; 1 and on: it keeps the zone that the table showed; off ends either.
  // TODO(table): the zone window at the bottom of the rows shows and hides, once the table hosts it.
  if (bActif)
    m_nEtatElemSuppl = 2;
  else
    m_nEtatElemSuppl = 0;
}

bool CChampTable::bAjoutElementsSupplementaires() { return m_nEtatElemSuppl == 1 || m_nEtatElemSuppl == 2; }

CGrilleEntete* CChampTable::pclPrepareEnteteDouble() {
  if (!m_pclGrilleEntete) {
    m_pclGrilleEntete = new CGrilleEntete(*this, nGetNbColonnesDecrites());
    m_pclGrilleEntete->SetNbLignes(1);
  }
  m_pclGrilleEntete->SetNbColonnes(nGetNbColonnesDecrites());
  return m_pclGrilleEntete;
}
