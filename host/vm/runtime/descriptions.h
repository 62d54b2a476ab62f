// The window descriptions that the stand-in VM holds by name, and the code it runs for the events of controls:
// what the runtime interface answers to the description requests and to the event calls of the library.
#ifndef OX220VM_RUNTIME_DESCRIPTIONS_H
#define OX220VM_RUNTIME_DESCRIPTIONS_H

#include <stdint.h>

#include <ox220obj/abi.h>

class CXError;
class ITampon;
struct DemandeDescription;

struct CNotificationObservateur;  // <ox220obj/application_observer.h>

namespace ox::host {

// The answer to a description request: null when found (the buffer and outputs filled), else the VM's error.
CXError* AnswerDescriptionRequest(DemandeDescription* request);
// The fallback lookup: by name and kind into the buffer.
CXError* AnswerFallbackLookup(const wchar_t* name, ITampon* buffer, int32_t kind);

// The event calls of the library.
void BeginEventCall();
void SetCurrentObject(void* interfaceObject);
int32_t RunEventCode(uint64_t identifier, int32_t event);
// Keeps what the library told the application's observer, for ObserverNotifications.
void RecordObserverNotification(const CNotificationObservateur& notification);
// Runs the code of an object's event when there is some (a menu option's, for one); false when there is none.
bool RunObjectEventCode(uint64_t identifier, int32_t event);
// Whether a program registered code for that event of the control or window of that identifier.
bool HasEventCode(uint64_t identifier, int32_t event);
void EndEventCall();
// The library's value that receives what the running event's code returns (null: none).
void SetEventReceptacle(void* value);

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_DESCRIPTIONS_H
