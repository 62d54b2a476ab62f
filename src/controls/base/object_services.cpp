#include "controls/base/object_services.h"

#include "controls/base/control.h"
#include "controls/base/root_object.h"

namespace ox {

int32_t ObjectServices::nAjouteReference() { return m_objet.AjouteReference(); }

int32_t ObjectServices::nLibere() { return m_objet.nLibereReference(); }

void* ObjectServices::pclGetObjetServi() {
  CChamp* pclChamp = m_objet.pclGetChamp();
  if (pclChamp && static_cast<CObjet*>(pclChamp) == &m_objet) return pclChamp;
  m_objet.AjouteReference();
  return static_cast<IServicesObjet*>(this);
}

void* ObjectServices::pclGetInterface() { return m_objet.pclGetInterface(); }

}  // namespace ox

void* CObjet::pclGetServices() {
  if (!m_pclServices) m_pclServices = new ox::ObjectServices(*this);
  return static_cast<IServicesObjet*>(m_pclServices);
}
