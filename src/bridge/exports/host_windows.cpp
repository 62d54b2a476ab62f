// Opening windows for a host program.
#include "bridge/exports/host_windows.h"

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"

namespace {

// The creation options of a host's opening.
constexpr uint32_t kOptionsCreationHote = ox::kCreateFullAutomaticMenu;

// What the last call left for the host: the error object and the text of the returned value. The host copies
// what it needs before its next call.
struct EtatHote {
  CXError erreur;
  CChaine sTexteRetour;
};
EtatHote& Etat() {
  static EtatHote etat;
  return etat;
}

void InitialiseResultat(ZLE_Resultat& resultat) {
  resultat.pclErreur = nullptr;
  resultat.nGenreRetour = static_cast<int32_t>(ox::ReturnKind::kNone);
  resultat.nRetourEntier = 0;
  Etat().sTexteRetour.Vide();
  resultat.pszRetourTexte = Etat().sTexteRetour.pszOuVide();
  Etat().erreur.Reinitialise();
}

void SignaleErreur(ZLE_Resultat& resultat, const CXError& erreur) {
  Etat().erreur = erreur;
  resultat.pclErreur = &Etat().erreur;
}

void StockeRetour(ZLE_Resultat& resultat, const CValeur& valeur) {
  resultat.nGenreRetour = static_cast<int32_t>(ox::ReturnKind::kNone);
  const uint8_t nCode = valeur.nCode();
  if (nCode >= 2 && nCode <= 15) {
    resultat.nGenreRetour = static_cast<int32_t>(ox::ReturnKind::kInteger);
    resultat.nRetourEntier = nValeurEntier(valeur);
  } else if (valeur.bEstChaine()) {
    resultat.nGenreRetour = static_cast<int32_t>(ox::ReturnKind::kText);
    CValeur porteur;
    Etat().sTexteRetour.Affecte(pszValeurEnChaine(valeur, porteur));
    resultat.pszRetourTexte = Etat().sTexteRetour.pszOuVide();
  }
}

// The window that the host names as the parent: a library window, else the window of a library control; another
// native window becomes the host's window and gives no parent.
CFenetre* pclParentHote(HWND hParent) {
  if (!hParent) return nullptr;
  if (auto* pclFenetre = dynamic_cast<CFenetre*>(CFenetreWin::pclGetObjetFenetre(hParent))) return pclFenetre;
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hParent)) {
    if (auto* pclFenetre = dynamic_cast<CFenetre*>(pclChamp->pclGetChampFenetreMere())) return pclFenetre;
  }
  if (gpclContexteApplication) gpclContexteApplication->SetFenetreHote(hParent);
  return nullptr;
}

// The window's modal run for the host, then its returned value.
void ExecuteEtRetourne(ZLE_Resultat& resultat, CFenetre& fenetre) {
  if (fenetre.hGetHwnd()) fenetre.BoucleModale();
  StockeRetour(resultat, fenetre.Liens().valeurFenetre);
}

}  // namespace

namespace ox {

OXBOOL bOuvreFenetreHote(ZLE_Resultat* pResultat, const wchar_t* pszFenetre, HWND hParent, OXBOOL bModale) {
  if (!pResultat) return OXFALSE;
  ZLE_Resultat& resultat = *pResultat;
  InitialiseResultat(resultat);
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclRuntime =
      resultat.pclRuntimeVM ? resultat.pclRuntimeVM : (pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr);
  void* pclArgument = reinterpret_cast<void*>(resultat.nArgumentOuverture);
  resultat.nArgumentOuverture = 0;
  try {
    CFenetre* pclParent = pclParentHote(hParent);
    if (pclParent && pclParent->bEnDestruction()) pclParent = nullptr;
    CFenetre* pclFenetre =
        pclOuvreFenetre(nullptr, 1, pclRuntime, pszFenetre, pclParent, kOpenModal, pclArgument, kOptionsCreationHote);
    pclFenetre->Ouverture().bOuverteParHote = 1;
    if (!bModale) {
      // The host does not wait: the window's own native window keeps it until it goes.
      pclFenetre->Ouverture().bOuvertureHoteSansAttente = 1;
      if (pclFenetre->hGetHwnd())
        pclFenetre->SetLibereADestruction(true);
      else
        pclFenetre->nLibereReference();
      return OXTRUE;
    }
    // The opening's reference goes also when the modal run raises an error.
    const ox::Reference<CFenetre> reference = ox::Reference<CFenetre>::Adopt(pclFenetre);
    ExecuteEtRetourne(resultat, *pclFenetre);
    return OXTRUE;
  } catch (const CXError& erreur) {
    SignaleErreur(resultat, erreur);
    return OXFALSE;
  }
}

void ExecuteFenetreModaleHote(ZLE_Resultat* pResultat, const wchar_t* pszFenetre) {
  if (!pResultat || !gpclContexteApplication) return;
  ZLE_Resultat& resultat = *pResultat;
  CFenetre* pclFenetre = pclTrouveFenetre(pszFenetre);
  if (!pclFenetre) {
    CXError erreur;
    CXError::SetErreur(&erreur, &gstDescripteurModule, ox::kErrorWindowNotFound, pszFenetre ? pszFenetre : L"");
    SignaleErreur(resultat, erreur);
    return;
  }
  const ox::KeepAlive vivante(*pclFenetre);
  pclFenetre->Ouverture().bOuvertureHoteSansAttente = 0;
  try {
    ExecuteEtRetourne(resultat, *pclFenetre);
  } catch (const CXError& erreur) {
    SignaleErreur(resultat, erreur);
  }
}

HWND hFenetreHote(const wchar_t* pszFenetre) {
  if (!gpclContexteApplication) return nullptr;
  CFenetre* pclFenetre = pclTrouveFenetre(pszFenetre);
  return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
}

}  // namespace ox
