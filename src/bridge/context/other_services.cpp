// The project texts and the smaller services of the application context.
#include <windows.h>

#include <stdlib.h>
#include <wchar.h>

#include <ox220obj/project_settings.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "bridge/context/open_window_services.h"
#include "bridge/settings/project_object.h"
#include "core/errors/error_definitions.h"
#include "core/listeners/listener_list.h"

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
  CXError* erreur = nullptr;
  auto* reglages = static_cast<int32_t*>(pclRuntimeVM->pclGetService(ox::kRuntimeServiceSettings, erreur));
  if (reglages) reglages[kMotAliasReglages] = 0;
  // TODO(containers): set the counter of automatic aliases ("ALIAS_%d") back to 1.
}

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

CListeEcouteursApplication* CContexteApplication::pclCreeConteneurEcouteurs() {
  return new CListeEcouteursApplication();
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

uint32_t CContexteApplication::nOptionsRuntime() const { return pclRuntimeVM ? pclRuntimeVM->nGetOptionsRuntime() : 0; }

namespace {

bool bRemplacable(uint32_t identifiant) {
  return identifiant >= CContexteApplication::kPremierTexteRemplacable &&
         identifiant <= CContexteApplication::kDernierTexteRemplacable;
}

void RefuseIdentifiant(CXError* erreur, uint32_t identifiant) {
  ox::EcritErreurEntier(erreur, ox::kErrorInvalidValue, static_cast<int32_t>(identifiant));
}

}  // namespace

bool CContexteApplication::bRemplaceTexte(uint32_t nIdentifiant, const wchar_t* pszTexte, CXError* pErreur) {
  if (!bRemplacable(nIdentifiant)) {
    RefuseIdentifiant(pErreur, nIdentifiant);
    return false;
  }
  wchar_t* copie = _wcsdup(pszTexte ? pszTexte : L"");
  if (!copie) return false;
  for (TexteRemplace& texte : tabTextesRemplaces) {
    if (texte.nIdentifiant != nIdentifiant) continue;
    free(texte.pszTexte);
    texte.pszTexte = copie;
    return true;
  }
  tabTextesRemplaces.Ajoute(TexteRemplace{nIdentifiant, copie});
  return true;
}

bool CContexteApplication::bRetireTexteRemplace(uint32_t nIdentifiant, CXError* pErreur) {
  if (!bRemplacable(nIdentifiant)) {
    RefuseIdentifiant(pErreur, nIdentifiant);
    return false;
  }
  for (int32_t i = 0; i < tabTextesRemplaces.nNombre(); ++i) {
    if (tabTextesRemplaces[i].nIdentifiant != nIdentifiant) continue;
    free(tabTextesRemplaces[i].pszTexte);
    tabTextesRemplaces.Supprime(i);
    break;
  }
  return true;
}

const wchar_t* CContexteApplication::pszTexteRemplace(uint32_t nIdentifiant) const {
  for (const TexteRemplace& texte : tabTextesRemplaces)
    if (texte.nIdentifiant == nIdentifiant) return texte.pszTexte;
  return nullptr;
}

bool CContexteApplication::bAjouteJoursCalendrier(const wchar_t* pszLignes, CXError* pErreur) {
  const wchar_t* ligne = pszLignes ? pszLignes : L"";
  for (;;) {
    const wchar_t* fin = wcsstr(ligne, L"\r\n");
    const size_t longueur = fin ? static_cast<size_t>(fin - ligne) : wcslen(ligne);
    if (longueur != 2 && (longueur < 4 || longueur > 8)) {
      CChaine texte;
      texte.AffecteN(ligne, static_cast<int32_t>(longueur));
      ox::EcritErreur(pErreur, ox::kErrorDayCodeLength, texte.pszOuVide());
      return false;
    }
    JourCalendrier jour = {};
    wmemcpy(jour.szCode, ligne, longueur);
    bool present = false;
    for (const JourCalendrier& existant : tabJoursCalendrier)
      present = present || wcscmp(existant.szCode, jour.szCode) == 0;
    if (!present) tabJoursCalendrier.Ajoute(jour);
    bJoursCalendrier = 1;
    if (!fin) return true;
    ligne = fin + 2;
  }
}

void CContexteApplication::VideJoursCalendrier() {
  tabJoursCalendrier.Libere();
  bJoursCalendrier = 1;
}

CChaine CContexteApplication::sJoursCalendrier() const {
  CChaine texte;
  for (int32_t i = 0; i < tabJoursCalendrier.nNombre(); ++i) {
    if (i > 0) texte.Ajoute(L"\r\n");
    texte.Ajoute(tabJoursCalendrier[i].szCode);
  }
  return texte;
}
