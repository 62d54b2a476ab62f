// Calls one slot of an interface that the host hands over and that the library only keeps and releases: the
// modules kept by the application context, whose other operations are their callers' business. Such interfaces
// follow the host's convention: stdcall, with the object first.
#ifndef BRIDGE_CONTEXT_INTERFACE_SLOT_CALL_H_
#define BRIDGE_CONTEXT_INTERFACE_SLOT_CALL_H_

#include <ox220obj/abi.h>

namespace ox {

template <class Result, class... Arguments>
Result AppelleSlot(void* objet, int slot, Arguments... arguments) {
  using Operation = Result(OXSTDCALL*)(void*, Arguments...);
  Operation operation = (*static_cast<Operation**>(objet))[slot];
  return operation(objet, arguments...);
}

}  // namespace ox

#endif  // BRIDGE_CONTEXT_INTERFACE_SLOT_CALL_H_
