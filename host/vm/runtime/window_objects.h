// The runtime interface's maker of windows' objects.
#ifndef OX220VM_RUNTIME_WINDOW_OBJECTS_H
#define OX220VM_RUNTIME_WINDOW_OBJECTS_H

#include <stdint.h>

class IObjetFenetreVM;

namespace ox::host {

// A new window object with one reference, the caller's.
IObjetFenetreVM* NewWindowObject(const wchar_t* name, int32_t mode);

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_WINDOW_OBJECTS_H
