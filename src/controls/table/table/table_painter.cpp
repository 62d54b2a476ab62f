// The table's painter. Until its own row and title drawing comes, it draws the rows as the list box does.
#include "controls/table/table/table_painter.h"

#include "controls/table/table/table.h"

CPeintreTable::CPeintreTable(CChampTable* pclTable) : CPeintreListe(pclTable) {}

CPeintreTable::~CPeintreTable() = default;

CChampTable* CPeintreTable::pclGetTable() const { return static_cast<CChampTable*>(pclGetListe()); }
