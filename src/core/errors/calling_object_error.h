// How a language function reports an error: into the error object of the object through which the virtual
// machine called it, so that the call goes on and the virtual machine reads the error afterwards.
#ifndef CORE_ERRORS_CALLING_OBJECT_ERROR_H_
#define CORE_ERRORS_CALLING_OBJECT_ERROR_H_

#include <stdint.h>

#include <ox220obj/component_object.h>

#include "core/errors/error.h"

// Clears the calling object's error object, then sets it from the definition of the identifier with the message
// arguments (as `CXError::SetErreurArgs`). Nothing when there is no calling object or it holds no error object.
template <typename... Args>
void SignaleErreurObjet(IObjetComposante* appelant, const stDescripteurModule* descriptor, uint32_t identifier,
                        const Args&... args) {
  CXError* error = appelant ? appelant->pclGetErreur() : nullptr;
  if (!error) return;
  ox::AvecArgumentsMessage([&](ox::MessageArguments list) { error->SetErreurArgs(descriptor, identifier, list); },
                           args...);
}

#endif  // CORE_ERRORS_CALLING_OBJECT_ERROR_H_
