// The table's controller: its message map over the list's, and the column requests of other threads.
#include "controls/table/table/table_controller.h"

#include "controls/table/table/table.h"
#include "draw/timers/timer.h"

CControleurTable::CControleurTable(CChampTable* pclTable) : CControleurListe(pclTable) {}

CControleurTable::~CControleurTable() { delete m_pclMinuterieDisposition; }

CChampTable* CControleurTable::pclGetTable() const { return static_cast<CChampTable*>(pclGetListe()); }

const CControleur::Carte& CControleurTable::CarteMessages() const {
  static const Carte carte(CControleurListe::CarteMessages(),
                           {
                               Entree(ox::kMessageTableDeleteColumn, &CControleurTable::OnSupprimeColonne),
                               Entree(ox::kMessageTableAddColumn, &CControleurTable::OnAjouteColonne),
                           });
  return carte;
}

// Another thread's column requests: a controller without its table takes nothing.
LRESULT CControleurTable::OnSupprimeColonne(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->TraiteDemandeColonne(ox::kMessageTableDeleteColumn, wParam, lParam) : 1;
}

LRESULT CControleurTable::OnAjouteColonne(WPARAM wParam, LPARAM lParam) {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->TraiteDemandeColonne(ox::kMessageTableAddColumn, wParam, lParam) : 1;
}
