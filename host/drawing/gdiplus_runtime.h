// GDI+ for the drawing module: its headers (which need min and max in their namespace) and its start, made once
// per process at the first painter or picture and kept to the end of the process, so that a painter, which is
// asked for at every paint, costs no start-up of its own.
#ifndef OX220VM_DRAWING_GDIPLUS_RUNTIME_H
#define OX220VM_DRAWING_GDIPLUS_RUNTIME_H

#include <windows.h>

#include "gdiplus_encoders.h"

namespace ox::host {

// True once GDI+ runs in this process; the first call starts it.
bool GdiplusReady();

}  // namespace ox::host

#endif  // OX220VM_DRAWING_GDIPLUS_RUNTIME_H
