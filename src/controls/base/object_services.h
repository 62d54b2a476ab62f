// The object-services interface of a root object.
#ifndef CONTROLS_BASE_OBJECT_SERVICES_H_
#define CONTROLS_BASE_OBJECT_SERVICES_H_

#include <ox220obj/object_services.h>

class CObjet;

namespace ox {

// The 64 slots that other modules may receive instead of the object: references go to the object's count, the
// third slot reaches the object (a control's control interface; an element's, this interface with a reference
// more), the eighth its interface object; the rest answer fixed defaults. One per object, made on first need by
// `CObjet::pclGetServices` and destroyed with the object; it holds no reference.
class ObjectServices : public IServicesObjet {
 public:
  explicit ObjectServices(CObjet& objet) : m_objet(objet) {}
  ObjectServices(const ObjectServices&) = delete;
  ObjectServices& operator=(const ObjectServices&) = delete;
  virtual ~ObjectServices() = default;

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  void* OXSTDCALL pclGetObjetServi() override;
  OXBOOL OXSTDCALL bDisponible() override { return OXTRUE; }
  void* OXSTDCALL pclGetInterface() override;
  int32_t OXSTDCALL nGetGenre() override { return kObjectServicesKind; }
  void* OXSTDCALL pclGetAucun() override { return nullptr; }

 private:
  CObjet& m_objet;
};

}  // namespace ox

#endif  // CONTROLS_BASE_OBJECT_SERVICES_H_
