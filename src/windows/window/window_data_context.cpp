// The window's data context: the object of the host's database manager through which the window's controls bound
// to data reach the database engine. A window takes the context handed over for it, its parent's, a copy of its
// own, or the application's default one; it hands back a context it owns when it changes it and at destruction.
// Also the windows that only host one internal window.
#include <windows.h>

#include <utility>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "controls/container/internal_window.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

// The error code that a database manager answers when it makes no copy on purpose: nothing is reported.
constexpr uint32_t kErrorNoCopyWanted = 1;
// The name of a window that only hosts one internal window.
constexpr wchar_t kNomSupportFenInterne[] = L"_SupportFenInterne_";
// The hosted control grows with the window in both directions.
constexpr uint16_t kAncrageGrandit = 10;

}  // namespace

void CFenetre::InitialiseContexteDonnees() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  ox::WindowLinks& liens = Liens();
  // A context handed over for the next window wins over everything, the window's own wish included.
  if (pclContexte && pclContexte->pclGetContexteDonneesSuivant()) {
    liens.pclContexteDonnees = pclContexte->SetContexteDonneesSuivant(nullptr);
    return;
  }
  if (Mdi().pclFenetreParente && !liens.pclContexteDonnees)
    liens.pclContexteDonnees = Mdi().pclFenetreParente->Liens().pclContexteDonnees;
  if (Description().bContexteIndependant && liens.pclContexteDonnees) {
    CreeContexteIndependant();
  } else if (liens.pclContexteDonnees && !liens.bContexteDonneesPropre) {
    static_cast<IContexteDonnees*>(liens.pclContexteDonnees)->AttacheFenetre();
    liens.bContexteDonneesPropre = 1;
  }
  if (!liens.pclContexteDonnees && pclContexte) liens.pclContexteDonnees = pclContexte->pclGetContexteDonneesDefaut();
}

void CFenetre::CreeContexteIndependant() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  CXError erreur;
  IGestionnaireDonnees* pclGestionnaire = pclContexte->pclGetGestionnaireDonnees(&erreur);
  if (!pclGestionnaire) return;
  const ox::Reference<CChamp> garde(this);
  ox::WindowLinks& liens = Liens();
  auto* pclCourant = static_cast<IContexteDonnees*>(liens.pclContexteDonnees);
  // Before the window exists, its parent window's native window stands for it.
  CFenetre* pclParente = Mdi().pclFenetreParente;
  const HWND hFenetre = hGetHwnd() ? hGetHwnd() : (pclParente ? pclParente->hGetHwnd() : nullptr);
  if (pclCourant) pclCourant->DebutCopie(static_cast<OXMOT>(nGetValeurAssociee()), hFenetre);
  IContexteDonnees* pclCopie = pclGestionnaire->pclCopieContexte(pclCourant, ox::kContextCopyAll, &erreur);
  if (pclCourant) pclCourant->FinCopie();
  liens.pclContexteDonnees = pclCopie;
  if (pclCopie) {
    liens.bContexteDonneesPropre = 1;
  } else if (erreur.nIdentifiant != kErrorNoCopyWanted) {
    // The application hears why its window has no context of its own, unless an error is being reported already.
    if (IMachineVirtuelle* pclVM = ox::ContexteExecution(*this); pclVM && !pclVM->bErreurEnCours())
      pclVM->SignaleErreurObjet(&erreur, nullptr);
  }
  pclGestionnaire->Libere();
}

void CFenetre::SetContexteDonnees(void* pclContexteDonnees) {
  ox::WindowLinks& liens = Liens();
  if (liens.bContexteDonneesPropre && liens.pclContexteDonnees)
    static_cast<IContexteDonnees*>(liens.pclContexteDonnees)->Libere(liens.pclProjet);
  liens.bContexteDonneesPropre = 0;
  liens.pclContexteDonnees = pclContexteDonnees;
}

void* CFenetre::pclGetContexteDonnees() {
  // A window that serves a capture works with no data.
  if (Ouverture().bCaptureEnCours) return nullptr;
  if (Liens().pclContexteDonnees) return Liens().pclContexteDonnees;
  return gpclContexteApplication ? gpclContexteApplication->pclGetContexteDonneesDefaut() : nullptr;
}

bool CFenetre::bObjetProprietaireProjet() { return pszGetNomProprietaireProjet() != nullptr; }

const wchar_t* CFenetre::pszGetNomProprietaireProjet() {
  auto* pclObjet = static_cast<IObjetFenetreVM*>(Liens().pclProjet);
  return pclObjet ? pclObjet->pszGetNomProprietaire() : nullptr;
}

// ---- Windows that host one internal window

bool CFenetre::bSupportFenInterne() {
  CConteneurChamps& conteneur = Conteneur();
  return conteneur.nGetNbChamps() == 1 &&
         conteneur.pclGetChampI(0)->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::InternalWindowLocked);
}

bool CFenetre::bSupportFenInterne42() {
  CConteneurChamps& conteneur = Conteneur();
  return conteneur.nGetNbChamps() == 1 &&
         conteneur.pclGetChampI(0)->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Type42Flagged);
}

bool CFenetre::bFenInterneRetenue(CFenetre* pclFenetre, CChamp** ppclChamp) {
  // The window's only control is an internal-window control that holds on to its window.
  if (!pclFenetre || !pclFenetre->bSupportFenInterne()) return false;
  auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclFenetre->Conteneur().pclGetChampI(0));
  if (!pclInterne || !pclInterne->bRetenue()) return false;
  if (ppclChamp) *ppclChamp = pclInterne;
  return true;
}

bool CFenetre::bNommeSupportFenInterne() { return _wcsicmp(pszGetNom(), kNomSupportFenInterne) == 0; }

CChamp* CFenetre::pclGetFenInterneSupportee() { return bSupportFenInterne() ? Conteneur().pclGetChampI(0) : nullptr; }

void CFenetre::PrepareSupportFenInterne() {
  if (!bSupportFenInterne() && !bSupportFenInterne42()) return;
  CChamp* pclInterne = Conteneur().pclGetChampI(0);
  // The window takes the control's name as its title and a name of its own.
  SetTitre(pclInterne->pszGetNom());
  SetNom(kNomSupportFenInterne);
  if (gpclContexteApplication) gpclContexteApplication->SetFenetresInternesHebergees(1);

  ox::ControlGeometry& g = Geometrie();
  const ox::ControlGeometry& gInterne = pclInterne->Geometrie();
  const int32_t w = gInterne.nLargeur;
  const int32_t h = gInterne.nHauteur;
  SIZE exterieur{};
  GetTailleFenetrePourClient(exterieur, w, h);
  ox::WindowSize& taille = Taille();
  taille.nLargeurDescription = nDpiVers96(w);
  taille.nHauteurDescription = nDpiVers96(h);
  g.nLargeur96 = nDpiVers96(exterieur.cx);
  g.nHauteur96 = nDpiVers96(exterieur.cy);
  taille.nLargeurReference = nDpiDepuis96(taille.nLargeurDescription);
  taille.nHauteurReference = nDpiDepuis96(taille.nHauteurDescription);
  // The minimum size keeps the frame around the control's own minimum; a control without one gives the opening
  // size.
  g.nLargeurMin96 =
      gInterne.nLargeurMin96 ? gInterne.nLargeurMin96 - taille.nLargeurDescription + g.nLargeur96 : g.nLargeur96;
  g.nHauteurMin96 =
      gInterne.nHauteurMin96 ? gInterne.nHauteurMin96 - taille.nHauteurDescription + g.nHauteur96 : g.nHauteur96;
  if (CChampStandard* pclStandard = pclInterne->pclGetSupport()) pclStandard->Ancrage().nDrapeaux = kAncrageGrandit;
  Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kNormal);
  Cadre().bBarreTitre = 1;
}
