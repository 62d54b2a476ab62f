// The width adjuster that a table gives the window's layout.
#include "controls/table/table/table_width_adjuster.h"

#include <windows.h>

#include "controls/table/table/table.h"

namespace {
// The anchored columns share the difference as for an adjuster's request: even in a window shown for the editing
// of its layout.
constexpr int32_t kAncrageAjusteur = 2;
}  // namespace

CAjusteurLargeurTable::CAjusteurLargeurTable(CChampTable& table)
    : m_table(table), m_nLargeurReference(table.m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth]) {
  m_table.AjouteReference();
}

CAjusteurLargeurTable::~CAjusteurLargeurTable() { m_table.nLibereReference(); }

int32_t CAjusteurLargeurTable::nLibereReference() {
  const int32_t n = --m_nReferences;
  if (n == 0) delete this;
  return n;
}

void CAjusteurLargeurTable::Ajuste() {
  const int32_t s = m_table.nGetColonneEtiree(ox::kTableStretchInEditedWindow);
  if (s >= 0) {
    m_table.AjusteColonneEtiree(s);
    return;
  }
  if (!m_table.bAColonnesAjustables()) return;
  RECT client{};
  m_table.GetRectClient(client);
  const int32_t nLargeur = m_table.m_bTransposee != 0 ? client.bottom - client.top : client.right - client.left;
  // The list keeps no layout adjustment of its own apart from the table's layout correction, which the
  // distribution adds itself.
  m_table.AppliqueAncrage(nLargeur - m_nLargeurReference, kAncrageAjusteur);
}

CAjusteurLargeurTable* CChampTable::pclCreeAjusteurLargeur() { return new CAjusteurLargeurTable(*this); }
