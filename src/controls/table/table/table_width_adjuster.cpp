// The width adjuster that a table gives the window's layout.
#include "controls/table/table/table_width_adjuster.h"

#include <windows.h>

#include "controls/table/table/table.h"

namespace {
// The anchored columns share the difference as for an adjuster's request: even in a window shown for the editing
// of its layout.
constexpr int32_t kAncrageAjusteur = 2;
}  // namespace

namespace {
// The width along which the columns lie: the height of a transposed table.
int32_t nLargeurClient(CChampTable& table) {
  RECT client{};
  table.GetRectClient(client);
  return table.m_bTransposee != 0 ? client.bottom - client.top : client.right - client.left;
}
}  // namespace

CAjusteurLargeurTable::CAjusteurLargeurTable(CChampTable& table)
    : m_table(table), m_nLargeurReference(table.m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth]) {
  // A table whose size has not changed yet has taken no reference: its columns were laid out on its width as it is.
  if (m_nLargeurReference <= 0) m_nLargeurReference = nLargeurClient(table);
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
  const int32_t nLargeur = nLargeurClient(m_table);
  // Outside a window that keeps its controls' own origin the list's two horizontal layout adjustments would be
  // added here: the list keeps neither, so nothing is. (The table's own layout correction is another field, which
  // the distribution adds itself.)
  m_table.AppliqueAncrage(nLargeur - m_nLargeurReference, kAncrageAjusteur);
}

CAjusteurLargeurTable* CChampTable::pclCreeAjusteurLargeur() { return new CAjusteurLargeurTable(*this); }
