// The list box: creation, its companions and the operations of the object itself.
#include "controls/list/list/list.h"

#include "controls/list/list/list_controller.h"
#include "controls/list/list/list_interface.h"
#include "controls/list/list/list_painter.h"
