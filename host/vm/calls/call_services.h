// The runtime interface's operations that concern a running language call, served by the call frame.
#ifndef OX220VM_CALLS_CALL_SERVICES_H
#define OX220VM_CALLS_CALL_SERVICES_H

#include <stdint.h>

#include <ox220obj/abi.h>

class CValeur;
class CXError;
class IContexteCode;
class IReferenceChamp;

namespace ox::host::calls {
void SetResult(OXMOT call, const void* value, uint32_t code);
OXBOOL GetFurtherArgument(int32_t index, OXMOT call, CValeur* value, CXError* error);
void* BeginList(OXMOT call, int32_t members);
void SetListMember(void* list, int32_t index, const void* value, uint32_t code);
// The message of a text whose %1 to %9 stand for the call's arguments from `first` on (%% is a percent sign), as a
// new VM string in *string; 0, or 1 outside a call.
int32_t BuildMessage(const wchar_t* text, int32_t first, OXMOT call, wchar_t** string);
IContexteCode* CodeContext();
// The control reference of the object whose code runs (the second table of its interface object), or null.
IReferenceChamp* RunningReference();
// The reference given for a full name (SetNamedReference), with a reference added for the caller, or null.
IReferenceChamp* NamedReference(const wchar_t* name);
int32_t StringMode();
void WaitBegins();
// The library asked the VM to end the processing that runs (its request number).
void Interrupts(int32_t request);
void WaitEnds();
// The library announced work that may run application code (DebutTraitementImbrique).
void BeginsNestedWork();
}  // namespace ox::host::calls

#endif  // OX220VM_CALLS_CALL_SERVICES_H
