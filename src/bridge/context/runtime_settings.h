// The parts of the run time's settings that the application context reads from the virtual machine.
#ifndef BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_
#define BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_

#include "bridge/context/feature_set.h"

namespace ox {

// Arms the once-per-process load of the run time's settings again, as loading the library does.
void RearmeReglagesVM();

// Reads the set of forbidden automatic features from the project's record: 32-bit words {0, 0, count,
// then the set's four words when count is above 0}. False when the record carries no set.
bool bLitEnsembleFonctions(const void* pEnregistrement, CEnsemble128& ensemble);

}  // namespace ox

#endif  // BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_
