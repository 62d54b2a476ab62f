// The compiled language libraries carried as resources of the type "RT_OXL", by resource identifier.
#ifndef BRIDGE_MODULES_COMPILED_LIBRARIES_H_
#define BRIDGE_MODULES_COMPILED_LIBRARIES_H_

#include <stdint.h>

namespace ox {

inline constexpr int32_t kBibliothequeComposant = 6812;   // "cdpOXOBJ", the automatic features, the lock window
inline constexpr int32_t kBibliothequeBarreTexte = 9285;  // the automatic text toolbar
inline constexpr int32_t kBibliothequeXaml = 26;
inline constexpr int32_t kBibliothequeDotNet = 27;

}  // namespace ox

// True when the process was started with the development environment's switch.
bool bLigneCommandeDeveloppement();

#endif  // BRIDGE_MODULES_COMPILED_LIBRARIES_H_
