// Which automatic feature each automatic-feature command belongs to, and the tests and switches of the sets of
// blocked features. A command is allowed when none of its features is blocked where it runs.
#ifndef CONTROLS_BASE_AUTOMATIC_FEATURES_H_
#define CONTROLS_BASE_AUTOMATIC_FEATURES_H_

#include <stdint.h>

#include "bridge/context/feature_set.h"

class CXError;

namespace ox {
// Command numbers that belong to a feature lie between these two.
inline constexpr int32_t kFirstFeatureCommand = 29850;
inline constexpr int32_t kLastFeatureCommand = 32163;
}  // namespace ox

// The set of features of a command number: one member for the numbers that belong to a feature, the library's
// empty set for every other number. The sets are read-only statics that live as long as the process.
const CEnsemble128* GetEnsembleFonctionnalite(int32_t nCommande);
// The library's empty set: the blocked set that every control starts with.
const CEnsemble128& EnsembleVide();
// Features blocked everywhere by the library itself, before any control, window or application adds its own.
const CEnsemble128& EnsembleBloqueDefaut();
// True when the command has no feature, or none that the application blocks (true without an application
// context).
bool bMembreAutoriseGlobal(int32_t nCommande);
// Blocks the command's features for the whole application. A command without a feature is refused with 10042
// (the number as argument).
bool bInterditFonctionnaliteGlobale(int32_t nCommande, CXError* pclErreur);

#endif  // CONTROLS_BASE_AUTOMATIC_FEATURES_H_
