#include "controls/base/application_object.h"

#include <ox220obj/root_object.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_factory.h"

namespace {

// Type 0: the application's object, no new one.
HRESULT CreeObjetApplication(CObjet** ppObjet) {
  *ppObjet = nullptr;
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetObjetApplication()) return E_FAIL;
  auto* pclObjet = static_cast<CObjet*>(static_cast<IObjetRacine*>(gpclContexteApplication->pclGetObjetApplication()));
  pclObjet->AjouteReference();
  *ppObjet = pclObjet;
  return S_OK;
}

const ox::FactoryRegistration gRegistration(ox::ControlType::ApplicationContext, &CreeObjetApplication);

// The context builds its application object through this when it is made.
const bool gCreateur = [] {
  ox::gpfnCreeObjetApplication = []() -> IObjetRacine* { return new CObjetApplication; };
  return true;
}();

}  // namespace

CObjet* CObjetApplication::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  if (!gpclContexteApplication) return nullptr;
  // The context's lookup takes no mode: it searches the open windows by name.
  (void)nGenre;
  return static_cast<CObjet*>(static_cast<IObjetRacine*>(gpclContexteApplication->pclTrouveObjet(pszNom, nullptr)));
}
