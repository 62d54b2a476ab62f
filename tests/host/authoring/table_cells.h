// A table's cell values as the host reads them, through the interface objects of the table and its columns.
#ifndef TESTS_HOST_AUTHORING_TABLE_CELLS_H_
#define TESTS_HOST_AUTHORING_TABLE_CELLS_H_

#include <stdint.h>

#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "host/authoring/authored_window_fixture.h"

namespace ox::authoring {

// The value of a cell (0-based row and column) as a text, "?" when the table has no such cell.
inline std::wstring CellValue(IInterfaceChampTable& table, int32_t row, int32_t column) {
  auto* reference = static_cast<IReferenceChamp*>(table.pclGetInterfaceColonne(column));
  if (!reference) return L"?";
  CObjet* cell = reference->pclGetElementIndice(row + 1);
  reference->nLibere();
  if (!cell) return L"?";
  host::HostValue value;
  TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                   static_cast<CValeur*>(value.Raw()));
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  return value.Read().text;
}

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_TABLE_CELLS_H_
