#include "bridge/context/message_event_registry.h"

#include <stdlib.h>

#include <ox220obj/vm_procedure.h>

void LibereEnregistrementEvenement(CEnregistrementEvenement* pclEnregistrement) {
  if (!pclEnregistrement) return;
  free(pclEnregistrement->pszGroupe);
  if (IProcedureVM* pclProcedure = pclEnregistrement->bloc.pclProcedure) pclProcedure->nLibere();
  delete pclEnregistrement;
}
