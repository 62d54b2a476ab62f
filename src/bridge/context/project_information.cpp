// What the application context knows of the project: its information read once from the project object, the
// option of the library's own boxes, the application's and the windows' titles, and the names it answers.
#include <ox220obj/project_settings.h>

#include "bridge/context/application_context.h"
#include "bridge/context/open_window_services.h"
#include "bridge/settings/project_object.h"

void CContexteApplication::LitInfosProjet() {
  if (bInfosProjetLues) return;
  bInfosProjetLues = 1;
  const ox::ProjectObject projet(pclGestionnaireModules);
  if (!projet.get()) return;
  if (projet->bTitreCommun()) sTitreFenetresEtoile.Affecte(projet->pszGetTitre());
  sTitreProjet.Affecte(projet->pszGetTitre());
  sTitreProjetDefaut.Affecte(projet->pszGetTitre());
  nOptionProjet = projet->nGetOption();
}

void CContexteApplication::LitOptionBoites() {
  if (nBoitesPropres >= 0) return;
  LitInfosProjet();
  nBoitesPropres = (static_cast<uint32_t>(nOptionProjet) & ox::kOptionProjetBoitesPropres) != 0 ? 1 : 0;
}

bool CContexteApplication::bSetTitreApplication(const wchar_t* pszTitre) {
  sTitreApplication.Affecte(pszTitre);
  // The text stays kept even when a window refuses it; an empty one leaves the windows' titles alone.
  const auto pfnDonne = ox::ServicesFenetresOuvertes().pfnDonneTitre;
  if (sTitreApplication.bVide() || !pfnDonne) return true;
  return pfnDonne(sTitreApplication.psz(), false);
}

bool CContexteApplication::bSetTitreFenetresEtoile(const wchar_t* pszTitre) {
  sTitreFenetresEtoile.Affecte(pszTitre);
  const auto pfnDonne = ox::ServicesFenetresOuvertes().pfnDonneTitre;
  if (sTitreFenetresEtoile.bVide() || !pfnDonne) return true;
  return pfnDonne(sTitreFenetresEtoile.psz(), true);
}

const wchar_t* CContexteApplication::pszNom() const {
  if (!sTitreApplication.bVide()) return sTitreApplication.psz();
  if (!sTitreProjet.bVide()) return sTitreProjet.psz();
  if (!sTitreFenetresEtoile.bVide()) return sTitreFenetresEtoile.psz();
  return L"";
}

CChaine CContexteApplication::pszNomProjet() {
  CChaine nom;
  if (!sTexteHote2.bVide()) {
    nom.AffecteChaine(sTexteHote2);
    return nom;
  }
  const ox::ProjectObject projet(pclGestionnaireModules);
  if (projet.get()) nom.Affecte(projet->pszGetNom());
  return nom;
}
