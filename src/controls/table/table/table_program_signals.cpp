// What the program signals to a table: that a refresh started by pulling the rows down runs or has finished, and
// that it loads the extra rows that the table asked for at the end of its rows.
#include <windows.h>

#include <algorithm>

#include "controls/base/standard_controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_pull.h"

namespace {

// A signal from another thread, run on the window's thread (private message 0x779); the sender waits.
struct AppelSignal {
  bool bActif = false;
};

LRESULT SignaleRafraichissementSurThread(CChamp& champ, LPARAM lParam) {
  if (auto* pclTable = dynamic_cast<CChampTable*>(&champ))
    pclTable->SignaleRafraichissement(reinterpret_cast<AppelSignal*>(lParam)->bActif);
  return 0;
}

LRESULT SignaleElemSupplSurThread(CChamp& champ, LPARAM lParam) {
  if (auto* pclTable = dynamic_cast<CChampTable*>(&champ))
    pclTable->SignaleElemSuppl(reinterpret_cast<AppelSignal*>(lParam)->bActif);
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

void CChampTable::SignaleRafraichissement(bool bEnCours) {
  if (!bTirerPourRafraichirActif()) return;
  if (bEnvoieSurThread(*this, &SignaleRafraichissementSurThread, bEnCours)) return;
  if (bEnCours) {
    ++m_nRafraichissementsDemandes;
    ox::AfficheFenInterneHote(m_pclFenetreTirer, true);
    if (!bZoneTirerOuverte()) {
      // The zone opens to its full height, its window showing that the refresh runs.
      ox::SetModeFenInterneHote(m_pclFenetreTirer, ox::kPullWindowModeRefreshing);
      SetDecalageTirer(nGetHauteurZoneTirer());
      Invalide(nullptr, 0);
      MetAJourFenetre();
    }
    m_bRafraichissementTermine = 0;
    return;
  }
  m_nRafraichissementsDemandes = std::max(m_nRafraichissementsDemandes - 1, 0);
  if (m_nRafraichissementsDemandes > 0) return;
  if (m_pclFenetreTirer && m_pclFenetreTirer->hGetHwnd() && IsWindowVisible(m_pclFenetreTirer->hGetHwnd())) {
    ox::AfficheFenInterneHote(m_pclFenetreTirer, false);
    SetDecalageTirer(0);
  }
  m_bRafraichissementTermine = 1;
}

bool CChampTable::bRafraichissementEnCours() { return bTirerPourRafraichirActif() && !m_bRafraichissementTermine; }

bool CChampTable::bElemSupplActif() {
  return m_nOptionElementsEnFin != 0 && nGetModeContenu() == ox::kListRowsInMemory && !m_bTransposee;
}

void CChampTable::SignaleElemSuppl(bool bActif) {
  if (bEnvoieSurThread(*this, &SignaleElemSupplSurThread, bActif)) return;
  if (!bElemSupplActif()) return;
  // The program takes the zone over (state 2), keeping the one that a request showed; off hides it either way.
  if (bActif) {
    if (m_nEtatElemSuppl == 0) AfficheZoneElemSuppl(true);
    m_nEtatElemSuppl = 2;
    return;
  }
  if (m_nEtatElemSuppl == 0) return;
  AfficheZoneElemSuppl(false);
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
