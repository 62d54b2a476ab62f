/*
 * Defines the globals that binding the link fills, with the values that hold until then.
 */
#include "bridge/vm/vm_services.h"

#include <ox220obj/vm_execution.h>

IServiceTypesVM* pclServiceTypesVM = nullptr;
IServiceChainesVM* pclServiceChainesVM = nullptr;
IAllocateurVM* pclAllocateurVM = nullptr;
IServiceNomsVM* pclServiceNomsVM = nullptr;
IServiceModulesVM* pclServiceModulesVM = nullptr;
volatile int32_t* pclMarqueurMultiThread = nullptr;

int32_t nTypeExecutionVM = 0;
int32_t nLangueApplicationVM = 12;  // French until the virtual machine answers
uint32_t nOptionsVM = 0;
uint32_t nNiveauVersionVM = ox::kMinimumVersionLevel;

// Without a marker, as before binding, the answer is false.
bool bCompteursVerrouilles() { return pclMarqueurMultiThread != nullptr && *pclMarqueurMultiThread != 0; }
