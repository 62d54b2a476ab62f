// The language functions that move bound data between a window's controls and their data items (all of them,
// those that a text selects, or one control) and reset the values of controls.
#include <ox220obj/control_reference.h>
#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_type.h"
#include "controls/base/default_element.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "functions/frame/adapters.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_bound_data.h"

namespace {

using ox::fn::Fonction;
using ox::fn::Syntaxe;

// The reset modes: 2 when the call asks for it, else 3.
constexpr int32_t kReinitialisationDemandee = 2;
constexpr int32_t kReinitialisationNormale = 3;
constexpr int32_t kLectureSimple = 0;
constexpr int32_t kLectureOption = 1;
constexpr uint32_t kErreurReferenceVide = 10144;

bool bEstFenetreInterne(CChamp& champ) {
  const int32_t nType = champ.nGetTypeChamp();
  return nType == ox::nIdType(ox::ControlType::InternalWindow) ||
         nType == ox::nIdType(ox::ControlType::InternalWindowLocked);
}

// The controls whose reset through a reference resets the controls they hold: internal windows (named or embedded)
// and the plain container.
bool bReinitialiseSesControles(CChamp& champ) {
  return bEstFenetreInterne(champ) || champ.nGetTypeChamp() == ox::nIdType(ox::ControlType::ContainerBase);
}

// Code of an internal-window control, or of a control that one holds: the controls of that internal window read
// their bound data, and the window's others are left as they are. False when the code runs in neither.
bool bLitDansFenetreInterne(CObjetComposante& appelant, const wchar_t* pszSelection, int32_t nDrapeau) {
  CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul);
  if (!pclChamp) return false;
  CChamp* pclInterne = pclChamp;
  if (!bEstFenetreInterne(*pclChamp) && (!pclChamp->pclGetProprietaireLecture(0, pclInterne) || !pclInterne))
    return false;
  CConteneurChamps* pclConteneur = pclInterne->pclGetConteneurEnfants();
  if (!pclConteneur) return false;
  ox::bSourceVersChampsConteneur(*pclConteneur, pszSelection, appelant.pclGetErreur(), nDrapeau);
  return true;
}

template <int32_t Drapeau>
void LitDonnees(CObjetComposante& appelant, CChaineVM sNom, const wchar_t* pszSelection) {
  // Without a window name, code of an internal window reads into that internal window.
  if (Drapeau == kLectureSimple && (!sNom.pszTexte() || !sNom.pszTexte()[0]) &&
      bLitDansFenetreInterne(appelant, pszSelection, Drapeau))
    return;
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte()))
    pclFenetre->bSourceVersChamps(pszSelection, appelant.pclGetErreur(), Drapeau);
}
template <int32_t Drapeau>
void LitDonneesNommees(CObjetComposante& appelant, CChaineVM sNom) {
  LitDonnees<Drapeau>(appelant, std::move(sNom), L"");
}
template <int32_t Drapeau>
void LitDonneesCourantes(CObjetComposante& appelant) {
  LitDonnees<Drapeau>(appelant, CChaineVM(), L"");
}

void EcritDonnees(CObjetComposante& appelant, CChaineVM sNom, const wchar_t* pszSelection) {
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte()))
    pclFenetre->bChampsVersSource(pszSelection, appelant.pclGetErreur());
}
void EcritDonneesNommees(CObjetComposante& appelant, CChaineVM sNom) { EcritDonnees(appelant, std::move(sNom), L""); }
void EcritDonneesCourantes(CObjetComposante& appelant) { EcritDonnees(appelant, CChaineVM(), L""); }

void EcritChampVersDonnee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet ? pclObjet->pclCommeChamp() : pclGetChampCourant(appelant, ox::fn::kChampSeul);
  // The whole object of an ordinary control; a window has no bound item of its own.
  if (pclChamp && pclChamp->pclGetSupport()) pclChamp->bEcritDonnee(appelant.pclGetErreur());
}
void EcritChampCourantVersDonnee(CObjetComposante& appelant) { EcritChampVersDonnee(appelant, nullptr); }

void ReinitialiseFenetre(CObjetComposante& appelant, bool bDemande) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (!pclFenetre) {
    CXError* pclErreur = appelant.pclGetErreur();
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoRunningWindow);
    if (pclErreur) pclErreur->SetNiveau(ox::kErrorLevelMinor);
    return;
  }
  pclFenetre->ReinitialiseValeurs(bDemande ? kReinitialisationDemandee : kReinitialisationNormale);
}
void ReinitialiseFenetreNormale(CObjetComposante& appelant) { ReinitialiseFenetre(appelant, false); }

void ReinitialiseChampsDe(CObjetComposante& appelant, IReferenceChamp* pclReference, bool bDemande) {
  int32_t nMode = bDemande ? kReinitialisationDemandee : kReinitialisationNormale;
  CObjet* pclElement = pclReference ? pclReference->pclGetElement() : nullptr;
  // A group of controls resets each of its controls.
  if (CElementDefaut* pclGroupe = pclElement ? pclElement->pclCommeGroupe() : nullptr) {
    pclGroupe->bPourChaqueControle(
        [](CChamp& champ, void* pMode) {
          champ.ReinitialiseValeur(*static_cast<int32_t*>(pMode));
          return true;
        },
        &nMode);
    return;
  }
  // Nothing designated, or an element that is no control (a column, a menu option...), cannot be reset.
  CChamp* pclChamp = pclElement ? pclElement->pclCommeChamp() : nullptr;
  if (!pclChamp) {
    const wchar_t* pszNom = pclReference ? pclReference->pszGetNom() : nullptr;
    if (CXError* pclErreur = appelant.pclGetErreur())
      CXError::SetErreur(pclErreur, &gstDescripteurModule, kErreurReferenceVide, pszNom && pszNom[0] ? pszNom : L"?");
    return;
  }
  // An internal window or a plain container resets every control that it holds (not those of the container that
  // holds it). Any other control resets itself, as its own reset says, even when it holds controls: a looper, tabs or
  // a collapsible zone decide themselves what a reset of theirs means.
  CConteneurChamps* pclConteneur = bReinitialiseSesControles(*pclChamp) ? pclChamp->pclGetConteneurEnfants() : nullptr;
  if (pclConteneur) {
    ox::ReferenceSnapshot<CChamp> champs;
    pclConteneur->CopieListeChamps(champs);
    for (CChamp* pclEnfant : champs) pclEnfant->ReinitialiseValeur(nMode);
    return;
  }
  pclChamp->ReinitialiseValeur(nMode);
}
void ReinitialiseChampsDeNormale(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  ReinitialiseChampsDe(appelant, pclReference, false);
}

constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kNom = ox::arg::kWindowName,
                   kTexte = ox::arg::kText74, kReference = ox::arg::kControlReference,
                   kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k4[] = {
    Syntaxe<Fonction::kReadDataIntoWindow, LitDonneesCourantes<kLectureSimple>, kRien>(),
    Syntaxe<Fonction::kReadDataIntoWindow, LitDonneesNommees<kLectureSimple>, kRien, kNom>(),
    Syntaxe<Fonction::kReadDataIntoWindow, LitDonnees<kLectureSimple>, kRien, kNom, kTexte>()};
constexpr DescSyntaxe k381[] = {
    Syntaxe<Fonction::kReadDataIntoWindowWithOption, LitDonneesCourantes<kLectureOption>, kRien>(),
    Syntaxe<Fonction::kReadDataIntoWindowWithOption, LitDonneesNommees<kLectureOption>, kRien, kNom>(),
    Syntaxe<Fonction::kReadDataIntoWindowWithOption, LitDonnees<kLectureOption>, kRien, kNom, kTexte>()};
constexpr DescSyntaxe k5[] = {Syntaxe<Fonction::kWriteWindowToData, EcritDonneesCourantes, kRien>(),
                              Syntaxe<Fonction::kWriteWindowToData, EcritDonneesNommees, kRien, kNom>(),
                              Syntaxe<Fonction::kWriteWindowToData, EcritDonnees, kRien, kNom, kTexte>()};
constexpr DescSyntaxe k382[] = {Syntaxe<Fonction::kWriteWindowToDataToo, EcritDonneesCourantes, kRien>(),
                                Syntaxe<Fonction::kWriteWindowToDataToo, EcritDonneesNommees, kRien, kNom>(),
                                Syntaxe<Fonction::kWriteWindowToDataToo, EcritDonnees, kRien, kNom, kTexte>()};
constexpr DescSyntaxe k6[] = {Syntaxe<Fonction::kResetControls, ReinitialiseFenetreNormale, kRien>(),
                              Syntaxe<Fonction::kResetControls, ReinitialiseFenetre, kRien, kBooleen>(),
                              Syntaxe<Fonction::kResetControls, ReinitialiseChampsDeNormale, kRien, kReference>(),
                              Syntaxe<Fonction::kResetControls, ReinitialiseChampsDe, kRien, kReference, kBooleen>()};
constexpr DescSyntaxe k623[] = {Syntaxe<Fonction::kWriteControlToData, EcritChampCourantVersDonnee, kRien>(),
                                Syntaxe<Fonction::kWriteControlToData, EcritChampVersDonnee, kRien, kChamp>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kReadDataIntoWindow, k4),     ox::fn::Ligne(Fonction::kWriteWindowToData, k5),
    ox::fn::Ligne(Fonction::kResetControls, k6),          ox::fn::Ligne(Fonction::kReadDataIntoWindowWithOption, k381),
    ox::fn::Ligne(Fonction::kWriteWindowToDataToo, k382), ox::fn::Ligne(Fonction::kWriteControlToData, k623),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleDonneesLiees = {"bound data", kLignes};
}  // namespace ox::fn
