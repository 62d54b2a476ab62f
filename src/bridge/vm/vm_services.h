// The virtual machine's service objects and values, asked once when the link binds and kept for the rest of the
// process. Every user tests a service for null: a missing service is stored as null.
#ifndef BRIDGE_VM_VM_SERVICES_H
#define BRIDGE_VM_VM_SERVICES_H

#include <stdint.h>

class IServiceTypesVM;
class IServiceChainesVM;
class IAllocateurVM;
class IServiceNomsVM;
class IServiceModulesVM;
class IServiceNombresVM;

extern IServiceTypesVM* pclServiceTypesVM;      // type service
extern IServiceChainesVM* pclServiceChainesVM;  // comparison and mapping of texts
extern IAllocateurVM* pclAllocateurVM;          // owner of the buffers of virtual-machine strings
extern IServiceNomsVM* pclServiceNomsVM;        // names of functions and properties
extern IServiceModulesVM* pclServiceModulesVM;  // sibling modules and runtime objects by key
// Points to a word of the virtual machine: non-zero while reference counts of root objects must be interlocked.
extern volatile int32_t* pclMarqueurMultiThread;

extern int32_t nTypeExecutionVM;      // kind of run (30: no display delays)
extern int32_t nLangueApplicationVM;  // primary language of the application: 12 French until answered
extern uint32_t nOptionsVM;           // option bits of the run
extern uint32_t nNiveauVersionVM;     // version level, never below 22

// True when reference counts of root objects must change with interlocked operations (read at every change).
bool bCompteursVerrouilles();

#endif  // BRIDGE_VM_VM_SERVICES_H
