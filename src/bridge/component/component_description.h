// The component description that the virtual machine reads through InfoComposante: the record DescComposante,
// the tables it points to, and the module descriptor of the error system. The record heads a chain of
// descriptions that the library's static initialisation builds; every reader goes through the head.
#ifndef BRIDGE_COMPONENT_COMPONENT_DESCRIPTION_H
#define BRIDGE_COMPONENT_COMPONENT_DESCRIPTION_H

#include <ox220obj/abi.h>
#include <ox220obj/component_description.h>

namespace ox {
inline constexpr int32_t kPerTypeRecordCount = 123;
inline constexpr int32_t kLanguageTypeDescriptorCount = 13;
inline constexpr int32_t kComponentTextCount = 3;  // entries of each of the two text tables
}  // namespace ox

// The head of the chain of descriptions.
extern const DescComposante* gpDescComposanteTete;

// InfoComposante: a field of the description at the chain's head.
OXMOT nInfoComposante(int32_t nChamp, int32_t nIndice);

#endif  // BRIDGE_COMPONENT_COMPONENT_DESCRIPTION_H
