// The runtime interface's maker of windows' objects.
#ifndef OX220VM_RUNTIME_WINDOW_OBJECTS_H
#define OX220VM_RUNTIME_WINDOW_OBJECTS_H

#include <stdint.h>

class IObjetFenetreVM;
class ISourceProcedureVM;

namespace ox::host {

// A new window object with one reference, the caller's.
IObjetFenetreVM* NewWindowObject(const wchar_t* name, int32_t mode);
// A procedure of a window's code that a test set (SetWindowProcedure), as a source object with one reference; null
// when there is none.
ISourceProcedureVM* FindWindowProcedure(const wchar_t* window, const wchar_t* procedure);

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_WINDOW_OBJECTS_H
