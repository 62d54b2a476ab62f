// What the application context asks of the virtual machine's runtime interface itself: whether the modal loops
// call its idle hook, the run time's settings, read once per process, its options and the restart of its aliases;
// and the object of the runtime that the context keeps.
#include <windows.h>

#include <ox220obj/vm_object.h>
#include <ox220obj/vm_project.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/context/runtime_settings.h"
#include "bridge/vm/vm_services.h"
#include "core/errors/error.h"
#include "core/system/remote_session.h"

namespace {

// Set when the library is loaded; cleared by the first settings load that finds a runtime interface.
bool gbReglagesACharger = true;

// The counter of the automatic aliases, and where the runtime's restart sets it.
int32_t gnCompteurAlias = 0;
constexpr int32_t kPremierAliasApresReinitialisation = 1;

// Run kind whose settings carry no display delays.
constexpr int32_t kExecutionSansDelais = 30;

int32_t nMot(const int32_t* reglages, ox::VmSetting mot) { return reglages[static_cast<int32_t>(mot)]; }

}  // namespace

namespace ox {

void RearmeReglagesVM() { gbReglagesACharger = true; }

int32_t nAliasAutomatiqueSuivant() { return gnCompteurAlias++; }

}  // namespace ox

void CContexteApplication::SetRuntimeVM(IMachineVirtuelle* pclRuntime) {
  pclRuntimeVM = pclRuntime;
  sRepertoireApplication.Vide();
  if (!pclRuntime) return;
  LitAppelDepuisVM();
  if (const wchar_t* pszRepertoire = pclRuntime->pszGetRepertoireApplication())
    sRepertoireApplication.Affecte(pszRepertoire);
}

bool CContexteApplication::bDrapeauEtats() const { return pclRuntimeVM && pclRuntimeVM->bDrapeauEtats() != 0; }

IObservateurApplication* CContexteApplication::pclGetObservateurApplication() const {
  return pclRuntimeVM ? pclRuntimeVM->pclGetObservateurApplication() : nullptr;
}

void CContexteApplication::LitAppelDepuisVM() { bVeilleVM = pclRuntimeVM->nGetVeille(1) > 0 ? 1 : 0; }

void CContexteApplication::ChargeReglagesVM() {
  if (!pclRuntimeVM || !gbReglagesACharger) return;
  gbReglagesACharger = false;

  IProjetVM* projet = pclRuntimeVM->pclGetProjet(0);
  const int32_t* reglages = pclRuntimeVM->pGetReglages(0);
  using ox::VmSetting;
  if (reglages && nTypeExecutionVM != kExecutionSansDelais) {
    auto delai = [&](ox::DelaySetting& triple, VmSetting valeur, VmSetting dixiemes) {
      triple.nValeur = nMot(reglages, valeur);
      triple.nDelaiMs = 10 * nMot(reglages, dixiemes);
      triple.sTexte.Vide();
    };
    delai(delais[1], VmSetting::kDelay2Value, VmSetting::kDelay2Tenths);
    delai(delais[2], VmSetting::kDelay3Value, VmSetting::kDelay3Tenths);
    delai(delais[0], VmSetting::kDelay1Value, VmSetting::kDelay1Tenths);
    if (nMot(reglages, VmSetting::kOption4Off) != 0) {
      nReglageVM1 = nMot(reglages, VmSetting::kSetting1);
      nReglageVM2 = 10 * nMot(reglages, VmSetting::kSetting2Tenths);
    }
  }
  const bool versionEtendue = reglages && nMot(reglages, VmSetting::kVersion) >= 1;
  if (versionEtendue) bGrisageFenetres = nMot(reglages, VmSetting::kGreyWindows);
  if (bGrisageFenetres && bSessionDistante()) bGrisageFenetres = 0;
  if (versionEtendue) {
    if (nMot(reglages, VmSetting::kOption1Off) == 0) bOptionVM1 = 1;
    if (nMot(reglages, VmSetting::kOption2Off) == 0) bOptionVM2 = 1;
    if (nMot(reglages, VmSetting::kOption3Off) == 0) bOptionVM3 = 1;
    if (nMot(reglages, VmSetting::kOption4Off) == 0) bOptionVM4 = 1;
  }
  if (reglages && nMot(reglages, VmSetting::kVersion) >= ox::kVmSettingsVersionOptions) {
    SetSupprimeEspacesFin(nMot(reglages, VmSetting::kTrimTrailingSpaces));
    SetDureeToast(nMot(reglages, VmSetting::kToastMilliseconds));
    SetDefilementHauteurs(nMot(reglages, VmSetting::kScrollByHeights));
    SetDefautsAnciens(nMot(reglages, VmSetting::kLegacyDefaults));
  }

  if (!projet) return;
  if (projet->pGetListeCollection(0)) {
    IObjetVM* objet = projet->pclGetObjetCollection();
    // The application keeps no collection (nothing says what one holds): the object is only given back.
    if (objet) objet->nLibereReference();
  }
  if (projet->nGetVersion() >= ox::kProjectVersionWithFeatureSet) {
    const void* fonctions = projet->pGetFonctionsAutoInterdites(0);
    CEnsemble128 ensemble;
    if (fonctions && ox::bLitEnsembleFonctions(fonctions, ensemble)) SetFonctionsAutoInterdites(ensemble);
  }
}

namespace {
// The record of the runtime's settings service whose ninth word is cleared when the aliases restart.
constexpr int kMotAliasReglages = 8;
}  // namespace

void CContexteApplication::GardeObjet(IObjetVM* pclObjet) {
  if (pclObjet) pclObjet->nAjouteReference();
  if (pclModuleVerif) pclModuleVerif->nLibereReference();
  pclModuleVerif = pclObjet;
}

void CContexteApplication::ReinitialiseAlias() {
  if (!pclRuntimeVM) return;
  CXError erreur;  // the runtime reports into it; nothing reaches the caller
  auto* reglages = static_cast<int32_t*>(pclRuntimeVM->pclGetService(ox::kRuntimeServiceSettings, &erreur));
  if (reglages) reglages[kMotAliasReglages] = 0;
  gnCompteurAlias = kPremierAliasApresReinitialisation;
}

uint32_t CContexteApplication::nOptionsRuntime() const { return pclRuntimeVM ? pclRuntimeVM->nGetOptionsRuntime() : 0; }
