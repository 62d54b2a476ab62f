#include "controls/base/scrollable_container.h"

#include "controls/base/control.h"

#include "controls/base/control_container.h"
#include "controls/base/window_display_services.h"

namespace ox {

ConteneurDefilant* pclCommeConteneurDefilant(CChamp* pclChamp) { return dynamic_cast<ConteneurDefilant*>(pclChamp); }

ZoneRepliable* pclCommeZoneRepliable(CChamp* pclChamp) { return dynamic_cast<ZoneRepliable*>(pclChamp); }

}  // namespace ox

// From the control outwards: each scrolling container brings the child that holds the control into view, and the
// window then scrolls to the outermost of them.
void CChamp::AmeneEnVue() {
  CChamp* pclEnfant = this;
  while (CConteneurChamps* pclConteneur = pclEnfant->pclGetConteneur()) {
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire) return;
    CChamp& proprietaire = *pclProprietaire;
    if (&proprietaire == pclEnfant || proprietaire.pclGetServicesAffichage()) break;  // the window is reached
    if (ox::ConteneurDefilant* pclDefilant = ox::pclCommeConteneurDefilant(&proprietaire);
        pclDefilant && pclDefilant->bDefilementActif())
      pclDefilant->RendVisibleEnfant(*pclEnfant);
    pclEnfant = &proprietaire;
  }
  if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->DefileVersChamp(pclEnfant);
}
