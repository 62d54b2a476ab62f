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

// The language functions' table (735 records), which the functions build (functions/frame).
const DescFonctions* pclTableFonctionsComposante();

// InfoComposante: a field of the description at the chain's head.
OXMOT nInfoComposante(int32_t nChamp, int32_t nIndice);

// The description record of a property number, or null outside 0 to 346.
const DescProprietes* pclDescriptionPropriete(int32_t nPropriete);
// The name of a property from the VM's name service: in French for language identifier 12, English for 9,
// Chinese for 4 (any other gives French); in the run's language (`nLangueApplicationVM`) without one. The empty
// text when the service is missing, the number is outside the table or the service knows no name.
const wchar_t* pszNomProprieteLangue(int32_t nPropriete, int32_t nLangueId);
const wchar_t* pszNomPropriete(int32_t nPropriete);

#endif  // BRIDGE_COMPONENT_COMPONENT_DESCRIPTION_H
