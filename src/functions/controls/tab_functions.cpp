// The language functions on the dynamic panes of a tab control: a pane opened on an internal window, one pane or
// every pane closed, the configuration text read and applied, and the state of a pane named by its alias.
#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/internal_window.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/errors/error_definitions.h"
#include "draw/effects/value_list.h"
#include "functions/controls/control_names.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

// The host message that names the kind of control these functions expect: a tab with dynamic panes.
constexpr uint32_t kMessageOngletDynamique = 8016;
// The first further argument of 606: the window's parameters.
constexpr int32_t kPremierParametre = 4;
// The states that 634 gives.
constexpr int32_t kEtatAucunVolet = 0;
constexpr int32_t kEtatAncre = 1;
constexpr int32_t kEtatFlottant = 3;
constexpr int32_t kEtatPasOnglet = -1;

// The tab in its dynamic mode that the designation names, else null after message 8016.
CChampOnglet* pclVerifieChampOngletDynamique(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  auto* pclOnglet = dynamic_cast<CChampOnglet*>(pclChamp);
  if (pclOnglet != nullptr && pclOnglet->bModeDynamique()) return pclOnglet;
  SignaleErreurMessage(appelant, pclChamp, kMessageOngletDynamique);
  return nullptr;
}

// The dynamic pane that holds the running code: the pane of the control whose code runs, else of its window.
CVoletOnglet* pclGetVoletOngletCourant(CObjetComposante& appelant) {
  if (CVoletOnglet* pclVolet = CChampOnglet::pclGetVoletOngletDeChamp(pclGetChampCourant(appelant, ox::fn::kChampSeul)))
    return pclVolet;
  return CChampOnglet::pclGetVoletOngletDeChamp(pclGetFenetreCourante(appelant));
}

// 606: opens a pane showing the internal window, with the further arguments as its parameters; the new pane's alias
// and reference, or the empty alias and none.
void* pclOuvreVolet(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszFenetre, OXMOT nLibelle) {
  CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet);
  if (pclOnglet == nullptr) return pclCreeResultatNomReference(appelant, L"", nullptr);
  CListeValeurs parametres;
  for (int32_t n = kPremierParametre; n <= ox::kLastWindowParameter; ++n) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, n, valeur)) break;
    parametres.Ajoute(valeur);
  }
  CVoletOnglet* pclVolet =
      pclOnglet->pclAjouteVoletOngletDynamique(reinterpret_cast<const wchar_t*>(nLibelle), pszFenetre, &parametres,
                                               pclGetVoletOngletCourant(appelant), appelant.pclGetErreur());
  if (pclVolet == nullptr) return pclCreeResultatNomReference(appelant, L"", nullptr);
  return pclCreeResultatNomReference(appelant, pclVolet->sAlias().pszOuVide(), pclVolet);
}
void* pclOuvreVoletSansLibelle(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszFenetre) {
  return pclOuvreVolet(appelant, pclObjet, pszFenetre, 0);
}

// The program closes a dynamic pane of its tab; nothing for none.
void FermeVolet(CChampOnglet& onglet, int32_t n) { onglet.bFermeVoletDynamiqueProgramme(n); }

// 607: closes the pane of that alias (error 10679 for none), the pane that holds the running code, or the tab's
// current pane.
void FermeVoletAlias(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszAlias) {
  CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet);
  if (pclOnglet == nullptr) return;
  const int32_t n = pclOnglet->nChercheVoletParAlias(pszOuVide(pszAlias));
  if (n < 0) {
    SignaleErreur(appelant, ox::kErrorTabPaneAliasUnknown, pszOuVide(pclOnglet->pszGetNom()), pszOuVide(pszAlias));
    if (CXError* pclErreur = appelant.pclGetErreur()) pclErreur->SetNiveau(ox::kErrorLevelMinor);
    return;
  }
  FermeVolet(*pclOnglet, n);
}
void FermeVoletCode(CObjetComposante& appelant) {
  CVoletOnglet* pclVolet = pclGetVoletOngletCourant(appelant);
  auto* pclOnglet = pclVolet != nullptr ? dynamic_cast<CChampOnglet*>(pclVolet->pclGetProprietaireVolet()) : nullptr;
  if (pclOnglet != nullptr) FermeVolet(*pclOnglet, pclOnglet->nIndiceVolet(pclVolet));
}
void FermeVoletCourant(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet))
    FermeVolet(*pclOnglet, pclOnglet->nGetVoletCourant());
}

// 608: closes every dynamic pane.
void FermeTousVolets(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet)) pclOnglet->FermeVoletsDynamiques();
}

// 609: the configuration text, empty on failure.
void sConfiguration(CObjetComposante& appelant, CChaineVM& sResultat, CObjet* pclObjet) {
  CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet);
  if (pclOnglet == nullptr) return;
  CChaine sTexte;
  pclOnglet->GetConfigurationOnglet(sTexte);
  sResultat.nAffecte(sTexte.pszOuVide());
}

// 610: every dynamic pane closed, the panes of the configuration text made; true when the whole text was read.
bool bAppliqueConfiguration(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet);
  return pclOnglet != nullptr && pclOnglet->bAppliqueConfiguration(pszOuVide(pszTexte), appelant.pclGetErreur());
}

// 634: 1 docked, 3 floating, 0 for no pane of that alias, -1 for a designation that is no dynamic tab.
int32_t nEtatVolet(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszAlias) {
  CChampOnglet* pclOnglet = pclVerifieChampOngletDynamique(appelant, pclObjet);
  if (pclOnglet == nullptr) return kEtatPasOnglet;
  CVoletOnglet* pclVolet = pclOnglet->pclGetVoletParAlias(pszOuVide(pszAlias));
  if (pclVolet == nullptr) return kEtatAucunVolet;
  return pclVolet->bEstFlottant() ? kEtatFlottant : kEtatAncre;
}

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = ox::arg::kNone, kEntier = ox::arg::kInteger, kBooleen = ox::arg::kBoolean,
                   kTexte = ox::arg::kText, kValeurTexte = ox::arg::kTextValue, kChaine = ox::arg::kString82,
                   kChamp = ox::arg::kControlDesignation, kListe = ox::arg::kValueList, kMot = 0x5B;

constexpr DescSyntaxe k606[] = {
    Syntaxe<Fonction::kTabOpenPane, pclOuvreVoletSansLibelle, kListe, kChamp, kValeurTexte>(),
    SyntaxeVariable<Fonction::kTabOpenPane, pclOuvreVolet, kListe, kChamp, kValeurTexte, kMot>()};
constexpr DescSyntaxe k607[] = {Syntaxe<Fonction::kTabClosePane, FermeVoletAlias, kAucun, kChamp, kTexte>(),
                                Syntaxe<Fonction::kTabClosePane, FermeVoletCode, kAucun>(),
                                Syntaxe<Fonction::kTabClosePane, FermeVoletCourant, kAucun, kChamp>()};
constexpr DescSyntaxe k608[] = {Syntaxe<Fonction::kTabCloseAllPanes, FermeTousVolets, kAucun, kChamp>()};
constexpr DescSyntaxe k609[] = {Syntaxe<Fonction::kTabConfiguration, sConfiguration, kChaine, kChamp>()};
constexpr DescSyntaxe k610[] = {
    Syntaxe<Fonction::kTabApplyConfiguration, bAppliqueConfiguration, kBooleen, kChamp, kValeurTexte>()};
constexpr DescSyntaxe k634[] = {Syntaxe<Fonction::kTabPaneState, nEtatVolet, kEntier, kChamp, kTexte>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTabOpenPane, k606),           ox::fn::Ligne(Fonction::kTabClosePane, k607),
    ox::fn::Ligne(Fonction::kTabCloseAllPanes, k608),      ox::fn::Ligne(Fonction::kTabConfiguration, k609),
    ox::fn::Ligne(Fonction::kTabApplyConfiguration, k610), ox::fn::Ligne(Fonction::kTabPaneState, k634),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleOngletsDynamiques = {"dynamic tab panes", kLignes};
}  // namespace ox::fn
