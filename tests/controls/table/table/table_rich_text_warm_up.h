// The first rich text that a table reads in the process, read before the tests of a suite: it leaves the system's
// rich-edit window behind, which is not a test's leak.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TABLE_RICH_TEXT_WARM_UP_H
#define TESTS_CONTROLS_TABLE_TABLE_TABLE_RICH_TEXT_WARM_UP_H

#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"

namespace ox::test {

// A table made for the purpose reads a rich text as plain text, and goes.
inline void WarmUpTableRichText() {
  CObjet* object = nullptr;
  if (pclCreeChampParType(kTableType, &object) != S_OK) return;
  CChampTable* warm = object->pclGetChamp()->pclGetChampTable();
  CChaine text(L"{\\rtf1\\ansi warm}");
  warm->bTexteBrutDeRTF(text);
  warm->nLibereReference();
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_TABLE_RICH_TEXT_WARM_UP_H
