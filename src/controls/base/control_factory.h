// Creation of controls, windows and elements by factory type id.
#ifndef CONTROLS_BASE_CONTROL_FACTORY_H_
#define CONTROLS_BASE_CONTROL_FACTORY_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"

class CObjet;

namespace ox {

// A creator makes a new object with one reference into *ppObjet and answers a result code (0, or a negative
// failure). A control's creator allocates from the private heap, constructs the most-derived class and answers
// `hrInitialiseStyle`; an element's uses the general heap.
using CreateurObjet = HRESULT (*)(CObjet** ppObjet);
// Run on every object that a type id made, after its creator: types that share a class set their own flag here
// (32 the internal window's lock flag, 42 the type-42 flag).
using AjusteObjet = void (*)(CObjet& objet);

// Fills one record of the factory table for as long as it lives. Each family registers its types from its own
// source file (a static object beside the class), so that the table fills as controls arrive without a central
// list to edit; a test may register a type of its own for the length of a test, the previous record coming back
// when the registration dies.
class FactoryRegistration {
 public:
  FactoryRegistration(int32_t nType, CreateurObjet pfnCreateur, AjusteObjet pfnAjuste = nullptr);
  FactoryRegistration(ControlType type, CreateurObjet pfnCreateur, AjusteObjet pfnAjuste = nullptr)
      : FactoryRegistration(static_cast<int32_t>(type), pfnCreateur, pfnAjuste) {}
  FactoryRegistration(const FactoryRegistration&) = delete;
  FactoryRegistration& operator=(const FactoryRegistration&) = delete;
  ~FactoryRegistration();

 private:
  int32_t m_nType;
  CreateurObjet m_pfnPrecedent;
  AjusteObjet m_pfnAjustePrecedent;
};

// True for an id of the table whose position is a type (82 to 84 and 94 to 96 are not).
bool bTypeDisponible(int32_t nType);

}  // namespace ox

// For code inside the library: the new object, with one reference that the caller owns, in *ppObjet. An id outside
// the table or unavailable raises 10012 with the id. A type whose class is not built yet answers E_FAIL; a
// creator's failure is answered as it is, and an object that the creator made before failing is released (the
// caller never receives a half-made object).
HRESULT pclCreeChampParType(int32_t nType, CObjet** ppObjet);

// For the module object: the interface object of a new object of the type, or of pclExistant when given, with one
// reference of the object that the caller owns; for type 0, the application context's companion interface. False, with
// nothing created and *ppInterface cleared, for an id that is refused, a class not built, or a failed creation.
bool pclGetInterfaceParType(int32_t nType, void** ppInterface, CObjet* pclExistant);

#endif  // CONTROLS_BASE_CONTROL_FACTORY_H_
