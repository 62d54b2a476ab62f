#include "controls/base/procedure_zone.h"

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_object.h>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "core/errors/error.h"

CZoneProcedure::CZoneProcedure(const int32_t (&anEnregistrement)[5], int32_t nId, ISourceProcedureVM* pclProcedure,
                               CChamp* pclControle, const wchar_t* pszTexte)
    : anCle{anEnregistrement[0], anEnregistrement[2], anEnregistrement[3], anEnregistrement[4]},
      nIdentifiant(nId),
      pclChamp(pclControle),
      sTexte(pszTexte ? pszTexte : L"") {
  m_bProcedure = pclProcedure != nullptr;
  m_appel.bInitialise(pclProcedure);
}

int32_t CZoneProcedure::nExecute() {
  if (!m_bProcedure) return 0;
  // What the call reports stays with it.
  CXError erreur;
  if (!m_appel.bAjouteTexte(sTexte.pszOuVide(), &erreur)) return 0;
  if (pclChamp) {
    // The control as the virtual machine knows it: the machine's object of its full name, whose reference the value
    // takes for itself. An object value calls the first two slots of what it holds to take and drop references; on
    // the control's own interface object those slots destroy it.
    void* pclObjet = pclChamp->pclGetObjetVM();
    CValeur controle;
    controle.SetType6C(pclObjet);
    if (pclObjet) static_cast<IObjetVM*>(pclObjet)->nLibereReference();
    m_appel.bAjouteValeur(&controle);
  }
  return m_appel.nExecute(&erreur);
}

void CZoneProcedure::SetRectangle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) {
  const RECT source{nGauche, nHaut, nDroite, nBas};
  CopyRect(&rect, &source);
}
