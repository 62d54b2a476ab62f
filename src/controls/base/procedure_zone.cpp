#include "controls/base/procedure_zone.h"

#include <ox220obj/procedure_call.h>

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
    // The control's interface object, with the reference that its value holds for the call.
    void* pclInterface = pclChamp->pclGetInterface();
    CValeur controle;
    controle.SetType6F(pclInterface);
    m_appel.bAjouteValeur(&controle);
    pclChamp->nLibereReference();
  }
  return m_appel.nExecute(&erreur);
}

void CZoneProcedure::SetRectangle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) {
  const RECT source{nGauche, nHaut, nDroite, nBas};
  CopyRect(&rect, &source);
}
