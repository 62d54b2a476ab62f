// The parts of the run time's settings that the application context reads from the virtual machine.
#ifndef BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_
#define BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_

#include <stdint.h>

#include "bridge/context/feature_set.h"

namespace ox {

// Arms the once-per-process load of the run time's settings again, as loading the library does.
void RearmeReglagesVM();

// The number of the next automatic alias of a dynamic tab pane ("ALIAS_%d"): one counter for the whole process,
// from 0, that only the runtime's restart of the aliases sets back (to 1).
int32_t nAliasAutomatiqueSuivant();

// Reads the set of forbidden automatic features from the project's record: 32-bit words {0, 0, count,
// then the set's four words when count is above 0}. False when the record carries no set.
bool bLitEnsembleFonctions(const void* pEnregistrement, CEnsemble128& ensemble);

}  // namespace ox

#endif  // BRIDGE_CONTEXT_RUNTIME_SETTINGS_H_
