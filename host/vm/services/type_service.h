// What the type service's objects recorded, for the host's tests.
#ifndef OX220VM_SERVICES_TYPE_SERVICE_H
#define OX220VM_SERVICES_TYPE_SERVICE_H

#include <vector>

namespace ox::host {

// The operations forwarded to an object that the type service made, in order.
std::vector<int> ForwardedOperations(const void* object);

}  // namespace ox::host

#endif  // OX220VM_SERVICES_TYPE_SERVICE_H
