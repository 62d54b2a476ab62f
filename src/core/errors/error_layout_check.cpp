// Keeps the library's error class on the shared layout of the error object.
#include <stddef.h>

#include <type_traits>

#include <ox220obj/error.h>

#include "core/errors/error.h"

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
// A field that moves in either type stops the build, and #field puts its name in the message: nRef
// gives "field nRef moved". The check runs wholly in the compiler. The -Winvalid-offsetof warning
// is off because offsetof is applied here to a class that has a base class and is not a plain C
// structure.
#define OX_SAME_OFFSET(field) \
  static_assert(offsetof(CXError, field) == offsetof(ox::ErrorLayout, field), "field " #field " moved")
OX_SAME_OFFSET(nRef);
OX_SAME_OFFSET(nNiveau);
OX_SAME_OFFSET(nIdentifiant);
OX_SAME_OFFSET(pszMessage);
OX_SAME_OFFSET(pszDebug);
OX_SAME_OFFSET(pszComplement);
OX_SAME_OFFSET(pszNomModule);
OX_SAME_OFFSET(pszVersionModule);
OX_SAME_OFFSET(bMarque);
OX_SAME_OFFSET(nCodeDefinition);
OX_SAME_OFFSET(tabIdTextes);
OX_SAME_OFFSET(tabInfos);
OX_SAME_OFFSET(nErreurSysteme);
OX_SAME_OFFSET(pszErreurSysteme);
OX_SAME_OFFSET(pszComplement2);
OX_SAME_OFFSET(nMot1);
OX_SAME_OFFSET(nMot2);
OX_SAME_OFFSET(ptabErreursLiees);
OX_SAME_OFFSET(pszComplement3);
OX_SAME_OFFSET(nNumeroModule);
OX_SAME_OFFSET(nComplement);
static_assert(sizeof(CXError) >= sizeof(ox::ErrorLayout));  // the object is aligned; its fields are packed
static_assert(std::is_base_of_v<ox::ErrorInterface, CXError>);
// Compares the total size only, so two fields of equal size inside the array could change places
// unnoticed.
static_assert(sizeof(CTableau<uint32_t>) == sizeof(ox::ArrayLayout));
#undef OX_SAME_OFFSET
#pragma clang diagnostic pop
