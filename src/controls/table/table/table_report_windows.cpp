// The runtime's windows that a table's automatic menu opens on the table's data: the chart window. The table gathers
// the names that the window needs and asks the runtime to open it; the window itself is the runtime's.
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"

namespace {
// The runtime's internal window that draws a table's data as a chart.
constexpr wchar_t kFenetreGraphe[] = L"OmbrixGrapheAutoTable";
// The runtime's built-in that opens a window: (family, number).
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionOuvre = 1;
}  // namespace

void CChampTable::OuvreGrapheAuto() {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  CChaine sNomComplet;
  GetNomComplet(sNomComplet);
  CValeur fenetre(kFenetreGraphe);
  CValeur table(sNomComplet.pszOuVide());
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  CXError erreur;
  pclVM->SetObjetAppelant(pclInterface);
  pclVM->bEmpileParametre(&fenetre, &erreur);
  pclVM->bEmpileParametre(&table, &erreur);
  // The window's own errors are the runtime's to report.
  pclVM->nAppelleFonction(kFamilleFenetres, kFonctionOuvre, pclVM->nGetModeChaine(), 2, &erreur);
  pclVM->SetObjetAppelant(nullptr);
  // The interface object's reference, which the guard outlives.
  if (pclInterface) nLibereReference();
}
