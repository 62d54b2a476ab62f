#include "controls/base/type_labels.h"

#include "bridge/component/component_description.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/root_object.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"

bool bChargeTexteModule(uint32_t nIdTexte, CChaine& sTexte) {
  CChaine sLu;
  if (!bChargeTexteHote(&gstDescripteurModule, nIdTexte, sLu)) return false;
  sTexte.Affecte(sLu.pszOuVide());
  return true;
}

CChaine& CObjet::sGetTexteHote(CChaine& sDestination) const {
  sDestination.Vide();
  bChargeTexteModule(static_cast<uint32_t>(nGetIdTexteType()), sDestination);
  return sDestination;
}

void CObjet::GetLibelleType(CChaineVM& sDestination) const {
  CChaine sTexte;
  sDestination.nAffecte(sGetTexteHote(sTexte).pszOuVide());
}
