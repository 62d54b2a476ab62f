// A control's reports: the runtime prints a report of the application on the control's behalf.
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"

namespace {
// The runtime's report printing: (family, number), and the kind of printing that a control asks for.
constexpr int32_t kFamilleEtats = 0x35;
constexpr int32_t kFonctionImprimeEtat = 0;
constexpr int32_t kImpressionEtatChamp = 4;
}  // namespace

void CChamp::ImprimeEtat(const wchar_t* pszEtat) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM) return;
  const ox::KeepAlive alive(*this);
  CValeur genre(kImpressionEtatChamp);
  CValeur etat(pszEtat ? pszEtat : L"");
  CXError erreur;
  void* pclInterface = pclGetInterface();
  pclVM->SetObjetAppelant(pclInterface);
  pclVM->bEmpileParametre(&genre, &erreur);
  pclVM->bEmpileParametre(&etat, &erreur);
  // The report's own errors are the runtime's to report.
  pclVM->nAppelleFonction(kFamilleEtats, kFonctionImprimeEtat, pclVM->nGetModeChaine(), 2, &erreur);
  pclVM->SetObjetAppelant(nullptr);
  // The interface object's reference, which the guard outlives.
  if (pclInterface) nLibereReference();
}
