// CAjusteurLargeurTable: what the window's layout asks a table for, to fit its columns to its new width.
#ifndef CONTROLS_TABLE_TABLE_TABLE_WIDTH_ADJUSTER_H_
#define CONTROLS_TABLE_TABLE_TABLE_WIDTH_ADJUSTER_H_

#include <stdint.h>

class CChampTable;

// Made with the table's reference width of the moment (the width from which the anchored columns were laid out),
// it fits the columns each time the table's size has changed: the stretching column takes what is left, else the
// anchored columns share the difference from that kept width. It holds a reference on the table; counted, one at
// creation.
class CAjusteurLargeurTable {
 public:
  explicit CAjusteurLargeurTable(CChampTable& table);
  CAjusteurLargeurTable(const CAjusteurLargeurTable&) = delete;
  CAjusteurLargeurTable& operator=(const CAjusteurLargeurTable&) = delete;

  int32_t AjouteReference() { return ++m_nReferences; }
  int32_t nLibereReference();
  int32_t nGetLargeurReference() const { return m_nLargeurReference; }

  // The table's size changed.
  void Ajuste();

 private:
  ~CAjusteurLargeurTable();

  CChampTable& m_table;
  int32_t m_nLargeurReference;
  int32_t m_nReferences = 1;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_WIDTH_ADJUSTER_H_
