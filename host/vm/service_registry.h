// The services that the VM's "Execution" entry answers for command 3053, by number. Each service lives in its own
// file and registers itself here with a ServiceRegistration at namespace scope; a number nobody registered
// answers 0.
#ifndef OX220VM_SERVICE_REGISTRY_H
#define OX220VM_SERVICE_REGISTRY_H

#include <stdint.h>

#include <ox220obj/abi.h>

namespace ox::host {

using ServiceProvider = OXMOT (*)();

void RegisterService(int32_t number, ServiceProvider provider);
OXMOT AnswerService(int32_t number);

struct ServiceRegistration {
  ServiceRegistration(int32_t number, ServiceProvider provider) { RegisterService(number, provider); }
};

}  // namespace ox::host

#endif  // OX220VM_SERVICE_REGISTRY_H
