// Calling an interface of the library by slot number, as the VM and the other modules call it: whatever the
// headers name the slot, the test reaches the place that callers rely on.
#pragma once

#include <ox220obj/abi.h>

namespace ox::test {

// Calls one slot of an interface by its number: stdcall, with the object first.
template <class Result, class... Arguments>
Result AppelleSlot(void* table, int slot, Arguments... arguments) {
  using Operation = Result(OXSTDCALL*)(void*, Arguments...);
  return (*static_cast<Operation**>(table))[slot](table, arguments...);
}

}  // namespace ox::test
