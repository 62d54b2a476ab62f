// The language functions of style templates: the template of windows or of a container's controls, and the look of
// a model control of a template given to a control.
#include <stdint.h>

#include <string>
#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;
using ox::fn::Syntaxe;

using ox::GabaritTenu;

bool bAppliqueGabaritChamp(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszGabarit,
                           const wchar_t* pszModele) {
  const wchar_t* pszNom = pszGabarit && *pszGabarit ? pszGabarit : nullptr;
  // Without a name, the application's current template.
  if (!pszNom && gpclContexteApplication && *gpclContexteApplication->pszGabaritCourant())
    pszNom = gpclContexteApplication->pszGabaritCourant();
  if (!pszNom) {
    SignaleErreur(appelant, ox::kErrorNoTemplateName);
    return false;
  }
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  if (!pclChamp || dynamic_cast<CFenetre*>(pclObjet)) return false;
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (!pclFenetre) return false;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*pclFenetre);
  if (!pclVM) pclVM = appelant.pclGetVM();
  if (!pclVM) return false;
  // A template that does not load leaves the VM's answer in the calling object's error record.
  const GabaritTenu gabarit{pclGetGabarit(pclVM, pszNom, appelant.pclGetErreur())};
  if (!gabarit.p) return false;
  CChamp* pclModele = pclChercheModeleGabarit(*gabarit.p, pszModele, pclChamp->nGetType());
  if (!pclModele) {
    SignaleErreur(appelant, ox::kErrorModelNotFound, pszModele ? pszModele : L"", pszNom);
    return false;
  }
  CopieStyleModele(*pclChamp, *pclModele, 1);
  pclChamp->RafraichitCadre();
  pclChamp->Invalide(nullptr, 0);
  return true;
}

bool bAppliqueGabaritChampSeul(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszGabarit) {
  return bAppliqueGabaritChamp(appelant, pclObjet, pszGabarit, L"");
}

// The automatic features' windows that take the current template when no template is named.
constexpr const wchar_t* kFenetresGabaritCourant[] = {L"OmbrixXev_FenetreJournalQF", L"OmbrixVex_QFLogWindow",
                                                      L"OmbrixXev_FenetreMinuterie"};
// The target that names the template of the automatic features' windows; other targets beginning with the star
// name the windows that already use a template.
constexpr wchar_t kCibleAutomatique[] = L"*XEV*";
constexpr int32_t kGabaritGarde = 0x2;

// The controls of a container and all their own children, in container order.
void CollecteChamps(CConteneurChamps& conteneur, std::vector<CChamp*>& champs) {
  ox::ReferenceSnapshot<CChamp> enfants;
  conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    champs.push_back(pclEnfant);
    if (CConteneurChamps* pclSous = pclEnfant->pclGetConteneurEnfants()) CollecteChamps(*pclSous, champs);
  }
}

// 232 and 368: the template of one window, of every window (empty target), of the automatic features' windows
// ("*XEV*"), of the windows that already use one (any other target beginning with "*"), or of the controls of a
// container. The object value is the application's; the library does not read it.
bool bChangeGabarit(CObjetComposante& appelant, const wchar_t* pszCible, const wchar_t* pszGabarit, OXMOT /*nObjet*/) {
  CContexteApplication* pclCtx = gpclContexteApplication;
  if (!pclCtx) return false;
  const std::wstring sCible = pszCible ? pszCible : L"";
  std::wstring sNom = pszGabarit ? pszGabarit : L"";
  // Without a name, the application template, or the fallback one; the automatic features' own windows take the
  // current template. An empty name for all windows clears the template they take.
  if (sNom.empty() && !sCible.empty()) {
    sNom = !pclCtx->sGetGabaritApplication().bVide() ? pclCtx->sGetGabaritApplication().pszOuVide()
                                                     : pclCtx->sGetGabarit().pszOuVide();
    for (const wchar_t* pszFenetre : kFenetresGabaritCourant)
      if (sCible == pszFenetre) sNom = pclCtx->pszGabaritCourant();
  }
  if (sCible.empty()) return ox::bAppliqueGabaritTout(sNom.c_str(), false);
  if (sCible == kCibleAutomatique) {
    pclCtx->SetGabaritAutomatique(sNom.c_str());
    return true;
  }
  if (sCible[0] == L'*') return ox::bAppliqueGabaritTout(sNom.c_str(), true);
  if (CFenetre* pclFenetre = pclChercheFenetre(appelant, sCible.c_str())) {
    if (sNom.empty()) return false;
    return pclFenetre->AppliqueGabarit(sNom.c_str(), kGabaritGarde, nullptr, nullptr);
  }
  CChamp* pclConteneur = pclChercheChampDepuisCode(appelant, sCible.c_str());
  CConteneurChamps* pclEnfants = pclConteneur ? pclConteneur->pclGetConteneurEnfants() : nullptr;
  if (!pclEnfants) return false;
  std::vector<CChamp*> champs;
  const ox::KeepAlive vivant(*pclConteneur);
  CollecteChamps(*pclEnfants, champs);
  if (sNom.empty() || champs.empty()) return false;
  CFenetre* pclFenetre = pclFenetreDeChamp(champs.front());
  return pclFenetre && pclFenetre->AppliqueGabarit(sNom.c_str(), kGabaritGarde, &champs, nullptr);
}
bool bChangeGabaritSeul(CObjetComposante& appelant, const wchar_t* pszCible, const wchar_t* pszGabarit) {
  return bChangeGabarit(appelant, pszCible, pszGabarit, 0);
}

constexpr uint32_t kBooleen = ox::arg::kBoolean, kChamp = ox::arg::kControlDesignation, kTexte = ox::arg::kText,
                   kObjet = 0x8D;

constexpr DescSyntaxe k232[] = {
    Syntaxe<Fonction::kFeatureWindow, bChangeGabaritSeul, kBooleen, kTexte, kTexte>(),
    Syntaxe<Fonction::kFeatureWindow, bChangeGabarit, kBooleen, kTexte, kTexte, kObjet>(),
};

constexpr DescSyntaxe k339[] = {
    Syntaxe<Fonction::kApplyTemplateToControl, bAppliqueGabaritChampSeul, kBooleen, kChamp, kTexte>(),
    Syntaxe<Fonction::kApplyTemplateToControl, bAppliqueGabaritChamp, kBooleen, kChamp, kTexte, kTexte>(),
};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction::kFeatureWindow, k232),
                                             ox::fn::Ligne(Fonction::kApplyTemplateToControl, k339)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleGabarits = {"style templates", kLignes};
}  // namespace ox::fn
