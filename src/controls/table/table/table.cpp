// The table object.
#include "controls/table/table/table.h"

#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_painter.h"
