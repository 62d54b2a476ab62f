/*
 * Holds access to the VM from construction to destruction and, between Entre and Sort, runs the VM
 * with the component-call mark raised and the setting function called with 0. The function's
 * answer on entry is kept and becomes its argument on leaving.
 */
#include "controls/base/component_call_scope.h"

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/errors/error.h"

namespace {
// The VM's function of the switched setting: family 0, number 134, one argument.
constexpr int32_t kSettingFunctionFamily = 0;
constexpr int32_t kSettingFunctionNumber = 134;
constexpr int32_t kSettingFunctionArguments = 1;
constexpr int32_t kSettingFunctionMode = 1;
}  // namespace

CPorteeAppelComposant::CPorteeAppelComposant(IMachineVirtuelle* pclVM) : m_pclVM(pclVM) {
  if (m_pclVM) m_pclVM->DebutAcces();
}

CPorteeAppelComposant::~CPorteeAppelComposant() {
  if (!m_pclVM) return;
  // Sort still calls into the VM, so it has to come before the access is given back.
  if (m_bActive) Sort();
  m_pclVM->FinAcces();
}

void CPorteeAppelComposant::Entre() {
  if (!m_pclVM) return;
  m_pclVM->SetAppelComposant(1);
  m_nReponse = bAppelleFonction(0);
  if (gpclContexteApplication) gpclContexteApplication->SetAppelComposant(1);
  m_bActive = 1;
}

void CPorteeAppelComposant::Sort() {
  // The active flag makes a repeated Sort, or the destructor after an explicit one, do nothing, so
  // the kept answer is handed back once.
  if (!m_pclVM || !m_bActive) return;
  if (gpclContexteApplication) gpclContexteApplication->SetAppelComposant(0);
  m_pclVM->SetAppelComposant(0);
  bAppelleFonction(m_nReponse);
  m_bActive = 0;
}

int32_t CPorteeAppelComposant::bAppelleFonction(int32_t nArgument) {
  m_pclVM->bEmpileEntier(nArgument, 0);
  CValeur resultat;
  CXError erreur;
  m_pclVM->PrepareResultat(&resultat);
  m_pclVM->nAppelleFonction(kSettingFunctionFamily, kSettingFunctionNumber, kSettingFunctionMode,
                            kSettingFunctionArguments, &erreur);
  return bValeurBooleen(resultat);
}
