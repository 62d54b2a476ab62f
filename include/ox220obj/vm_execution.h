// The numbered-command entries through which the library and the virtual machine call each other, and the
// numbers that they exchange.
// - The VM exports "Execution" (OXPFN_ExecutionVM): the library calls it for the VM's services (3053) and to say
//   that it goes away (3052). The host implements it.
// - The library exports Execution (<ox220obj/exports.h>): the VM calls it with the commands of ox::LinkCommand.
//   The library (bridge) implements it.
#ifndef OX220OBJ_VM_EXECUTION_H
#define OX220OBJ_VM_EXECUTION_H

#include <windows.h>

#include <ox220obj/abi.h>

class IServiceModulesVM;  // <ox220obj/vm_module_service.h>

// The VM's exported "Execution" entry, looked up by name in the VM's module. C calling convention.
// Execution(3053, service number) answers a service object or a value (ox::VmService); Execution(3052, 0) tells
// the VM that the library is going away.
typedef OXMOT(OXCDECL* OXPFN_ExecutionVM)(int32_t nCommande, OXMOT nParametre);

inline constexpr char kNomExecutionVM[] = "Execution";

namespace ox {

// Commands of the VM's entry.
enum class VmCommand : int32_t {
  kLibraryLeaving = 3052,  // parameter 0: at shutdown and process detach, while the link is open
  kGetService = 3053,      // parameter: a VmService number; answers the service
};

// Services of the VM, in the order in which the library asks for them when it binds: 9, 10, 12, 13, 15, 14, 17,
// then 7 (unless the creation request hands it over), 1, 5, 2, 3, 4, 8.
enum class VmService : int32_t {
  kRunType = 1,              // 32-bit value: the kind of run; 30 skips the display delays of the settings
  kApplicationLanguage = 2,  // 32-bit value: primary language identifier, 12 French, 9 English, 4 Chinese
  kUnused3 = 3,              // asked, answer not kept
  kOptions = 4,              // 32-bit bit set; bit 0x4 is read by the calendar and agenda controls
  kUnused5 = 5,              // asked, answer not kept
  kModules = 7,              // IServiceModulesVM*
  kVersionLevel = 8,         // unsigned 32-bit: kept only when greater than 22
  kTypes = 9,                // IServiceTypesVM*
  kUnused10 = 10,            // asked, answer not kept
  kStrings = 12,             // IServiceChainesVM*
  kStringAllocator = 13,     // IAllocateurVM*
  kMultiThreadMarker = 14,   // pointer to a 32-bit word: non-zero while reference counts must be interlocked
  kNames = 15,               // IServiceNomsVM*
  kUnused17 = 17,            // asked, answer not kept
};

inline constexpr VmService kServiceRequestOrder[] = {
    VmService::kTypes,
    VmService::kUnused10,
    VmService::kStrings,
    VmService::kStringAllocator,
    VmService::kNames,
    VmService::kMultiThreadMarker,
    VmService::kUnused17,
    VmService::kModules,
    VmService::kRunType,
    VmService::kUnused5,
    VmService::kApplicationLanguage,
    VmService::kUnused3,
    VmService::kOptions,
    VmService::kVersionLevel,
};

inline constexpr uint32_t kMinimumVersionLevel = 22;  // the level the library starts from
inline constexpr int32_t kRunTypeWithoutDelays = 30;

// Commands of the library's Execution export. Any other number answers 0.
enum class LinkCommand : int32_t {
  kCreateLink = 3985,      // parameter: DemandeCreationLienVM*; 1, or 0 when binding a new link failed
  kUserLeaves = 4875,      // no parameter; the last user closes and destroys the link; always 1
  kReplaceStrings = 4878,  // parameter: IServiceChainesVM* replacing the string service; 1
  kNotification1 = 4879,   // no parameter; 1
  kBindTypes = 4963,       // parameter: the VM's context pointer; 1, or 2 when the language types were not bound
  kVisitWindows = 5238,    // parameter: a visitor object; 1 when the walk ran, else 0
  kNotification2 = 5684,   // no parameter; 1
  kNotification3 = 5864,   // no parameter; 1
};

}  // namespace ox

// Parameter of Execution(3985): the VM asks the library to create and bind its link.
struct DemandeCreationLienVM {
  int32_t nVersion;                      // 12 or more: pclServiceModules is present
  HMODULE hModuleVM;                     // the VM's module, in which "Execution" is looked up; null binds nothing
  int32_t nConnexion1;                   // handed to the link's connect operation; the VM's own meaning
  int32_t nConnexion2;                   // likewise
  IServiceModulesVM* pclServiceModules;  // kept instead of asking service 7 when not null
};
OX_CHECK_SIZE(DemandeCreationLienVM, 20);
OX_CHECK_OFFSET(DemandeCreationLienVM, hModuleVM, 4);
OX_CHECK_OFFSET(DemandeCreationLienVM, pclServiceModules, 16);

inline constexpr int32_t kVersionDemandeAvecServiceModules = 12;

#endif  // OX220OBJ_VM_EXECUTION_H
