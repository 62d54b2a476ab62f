// Style templates: finding a template among the application's elements, loading it into a template window, keeping
// the last one, its model controls and the copy of a model's look.
#include "windows/templates/style_templates.h"

#include <windows.h>

#include <cwctype>
#include <string>
#include <utility>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_type.h"
#include "controls/container/toolbox.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo_table.h"
#include "controls/simple/button/button.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/files/file_system.h"
#include "core/streams/memory_stream.h"
#include "core/system/product_registry.h"
#include "draw/services/module_buffer.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"

namespace {
// The hierarchical table and the table stand for each other as models.
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = ox::nIdType(ox::ControlType::HierarchicalTable);

// The template kept for the next request, with its name.
struct GabaritGarde {
  std::wstring sNom;
  CFenetre* pclGabarit = nullptr;  // one reference
};
GabaritGarde& Garde() {
  static GabaritGarde garde;
  return garde;
}

bool bMemeType(int32_t a, int32_t b) {
  auto normal = [](int32_t t) { return t == kTypeTableHierarchique ? kTypeTable : t; };
  return normal(a) == normal(b);
}

// One request for the template element, by element name or by file name; the bytes land in the buffer.
CXError* pclDemandeElement(IMachineVirtuelle& vm, const wchar_t* pszNom, const wchar_t* pszFichier,
                           ox::TamponModule& tampon) {
  DemandeDescription demande{};
  int32_t nPremierMot = 0;
  wchar_t szChemin[ox::kDescriptionTextCapacity] = {};
  OXMOT nSecond = 0;
  demande.nTaille = sizeof demande;
  demande.pszNom = pszNom;
  demande.pszNomAlternatif = pszFichier;
  demande.nGenre = ox::kGenreGabarit;
  demande.pclTampon = &tampon;
  demande.nDrapeaux = ox::kDemandeGabarit;
  demande.nIdentificationDemandeur = vm.nGetIdentification();
  demande.pnPremierMot = &nPremierMot;
  demande.pTexte = szChemin;
  demande.pnContexteCode = &nSecond;
  return vm.pclChercheDescription(&demande);
}

bool bReponseEst(const CXError* pclReponse, ox::DescriptionAnswer code) {
  return pclReponse && pclReponse->nIdentifiant == static_cast<uint32_t>(code);
}
bool bSucces(const CXError* pclReponse) { return ox::bDemandeReussie(pclReponse); }

CFenetre* pclChargeGabarit(IMachineVirtuelle& vm, const std::wstring& sDemande, CXError* pclErreur) {
  const std::wstring sNom = ox::sNomSansExtension(sDemande);
  ox::TamponModule tampon;
  const CXError* pclReponse = pclDemandeElement(vm, sNom.c_str(), nullptr, tampon);
  if (bReponseEst(pclReponse, ox::DescriptionAnswer::kNotFound)) {
    const std::wstring sFichier = ox::sFichierGabarit(sNom);
    pclReponse = pclDemandeElement(vm, nullptr, sFichier.c_str(), tampon);
  }
  // Still not found: the file in the installation's templates folder, in the template's own folder there (or in
  // that folder's "OX" subfolder).
  if (bReponseEst(pclReponse, ox::DescriptionAnswer::kNotFound)) {
    const std::wstring sChemin = ox::sCheminGabaritInstalle(sNom);
    if (!sChemin.empty()) {
      pclReponse = pclDemandeElement(vm, nullptr, sChemin.c_str(), tampon);
    }
  }
  if (!bSucces(pclReponse)) {
    if (pclErreur && pclErreur != pclReponse) pclErreur->pclAssigne(pclReponse);
    return nullptr;
  }
  auto* pclGabarit = new CFenetreGabarit;
  try {
    pclGabarit->Liens().sTexteDescription.Affecte(sDemande.c_str());
    CTampon octets(tampon.pOctets(), tampon.nTaille);
    pclGabarit->ChargeDepuisTampon(octets);
    pclGabarit->Liens().bGabarit = 1;
    pclGabarit->Liens().sTexteDescription.Affecte(sDemande.c_str());
  } catch (const CXError& erreur) {
    if (pclErreur) pclErreur->pclAssigne(&erreur);
    pclGabarit->nLibereReference();
    return nullptr;
  }
  return pclGabarit;
}
}  // namespace

bool ox::bDemandeReussie(const CXError* pclReponse) {
  return !pclReponse || pclReponse->nIdentifiant == static_cast<uint32_t>(ox::DescriptionAnswer::kAcceptedFallback);
}

bool ox::bFenetreRuntimeExiste(IMachineVirtuelle& vm, const wchar_t* pszNom, int32_t nGenre) {
  ox::TamponModule tampon;
  DemandeDescription demande{};
  demande.nTaille = sizeof demande;
  demande.pszNom = pszNom;
  demande.nGenre = nGenre;
  demande.pclTampon = &tampon;
  demande.nDrapeaux = ox::kRequestRuntimeWindows;
  demande.nIdentificationDemandeur = vm.nGetIdentification();
  return bDemandeReussie(vm.pclChercheDescription(&demande));
}

CXError* ox::pclDemandeFichier(IMachineVirtuelle& vm, const wchar_t* pszChemin, ox::TamponModule& tampon) {
  DemandeDescription demande{};
  demande.nTaille = sizeof demande;
  demande.pszNomAlternatif = pszChemin;
  demande.pclTampon = &tampon;
  demande.nIdentificationDemandeur = vm.nGetIdentification();
  return vm.pclChercheDescription(&demande);
}

std::wstring ox::sNomSansExtension(const std::wstring& sNom) {
  const size_t n = wcslen(kExtensionGabarit);
  if (sNom.size() >= n && _wcsicmp(sNom.c_str() + sNom.size() - n, kExtensionGabarit) == 0)
    return sNom.substr(0, sNom.size() - n);
  return sNom;
}

std::wstring ox::sFichierGabarit(const std::wstring& sNom) {
  std::wstring sFichier = sNom;
  const bool bChiffre = !sNom.empty() && iswdigit(sNom[0]);
  if ((sNom.size() >= 5 && sNom[0] == L'1') || (sNom.size() >= 4 && sNom[0] == L'2' && sNom[3] == L' '))
    sFichier = sNom.substr(4);
  else if (bChiffre && sNom.size() >= 4)
    sFichier = sNom.substr(3);
  return sFichier + kExtensionGabarit;
}

std::wstring ox::sCheminGabaritInstalle(const std::wstring& sNom) {
  wchar_t szDossier[CCleRegistreProduit::kTailleDossier] = {};
  if (!bDossierModeles(szDossier) || !szDossier[0]) return {};
  std::wstring sDossier = std::wstring(szDossier) + L"\\" + sNom + L"\\";
  if (!bRepertoireExiste(sDossier.c_str())) {
    std::wstring sAutre = sDossier;
    for (const auto& [pszAvant, pszApres] :
         {std::pair{L"Gabarits\\", L"Gabarits\\OX\\"}, std::pair{L"Templates\\", L"Templates\\OX\\"}}) {
      const size_t n = sAutre.find(pszAvant);
      if (n != std::wstring::npos) sAutre.replace(n, wcslen(pszAvant), pszApres);
    }
    if (bRepertoireExiste(sAutre.c_str())) sDossier = sAutre;
  }
  return sDossier + sFichierGabarit(sNom);
}

CFenetre* pclGetGabarit(IMachineVirtuelle* pclVM, const wchar_t* pszNom, CXError* pclErreur) {
  const std::wstring sNom = pszNom ? pszNom : L"";
  GabaritGarde& garde = Garde();
  if (garde.pclGabarit && garde.sNom == sNom) {
    garde.pclGabarit->AjouteReference();
    return garde.pclGabarit;
  }
  if (!pclVM || sNom.empty()) return nullptr;
  CFenetre* pclGabarit = pclChargeGabarit(*pclVM, sNom, pclErreur);
  if (!pclGabarit) return nullptr;
  pclGabarit->AjouteReference();  // the caller's
  if (CFenetre* pclAncien = std::exchange(garde.pclGabarit, pclGabarit)) pclAncien->nLibereReference();
  garde.sNom = sNom;
  if (gpclContexteApplication) gpclContexteApplication->SetLibereGabarit(&LibereGabaritGarde);
  return pclGabarit;
}

void LibereGabaritGarde() {
  GabaritGarde& garde = Garde();
  if (CFenetre* pclGabarit = std::exchange(garde.pclGabarit, nullptr)) pclGabarit->nLibereReference();
  garde.sNom.clear();
}

CChamp* pclChercheModeleGabarit(CFenetre& gabarit, const wchar_t* pszModele, int32_t nType) {
  for (CChamp* pclChamp : gabarit.FocusFenetre().lstChamps) {
    if (!bMemeType(pclChamp->nGetType(), nType)) continue;
    if (pszModele && *pszModele && _wcsicmp(pclChamp->pszGetNom(), pszModele) != 0) continue;
    return pclChamp;
  }
  return nullptr;
}

void CopieStyleModele(CChamp& champ, CChamp& modele, int32_t nMode) {
  // A check box copies what its class takes from another one, and nothing more.
  auto* pclInterrupteur = dynamic_cast<CChampInterrupteur*>(&champ);
  if (auto* pclSource = dynamic_cast<CChampInterrupteur*>(&modele); pclInterrupteur && pclSource) {
    pclInterrupteur->CopieStyle(*pclSource, static_cast<uint32_t>(nMode));
    return;
  }
  // A table likewise: the mode is its option of taking the model's row styles and line height.
  auto* pclTable = dynamic_cast<CChampTable*>(&champ);
  if (auto* pclSource = dynamic_cast<CChampTable*>(&modele); pclTable && pclSource) {
    pclTable->CopieStyle(*pclSource, static_cast<uint32_t>(nMode));
    return;
  }
  CFluxMemoire flux;
  modele.EcritStyle(flux);
  modele.EcritStyleType(flux);
  flux.nRembobine();
  champ.LitStyle(flux);
  champ.LitStyleType(flux);
  // An edit's window takes the copied look: its font, background and text area, and the edit's own frames.
  if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(&champ))
    if (auto* pclSource = dynamic_cast<CChampSaisie*>(&modele)) pclSaisie->CopieStyle(*pclSource, nMode == 1);
  // A button takes its model's frame, pictures and image counts too.
  if (auto* pclBouton = dynamic_cast<CChampBouton*>(&champ))
    if (auto* pclSource = dynamic_cast<CChampBouton*>(&modele)) pclBouton->CopieStyle(*pclSource, nMode);
  // A toolbox takes its model's header image and its states too, and lays its headers out again.
  if (auto* pclBoite = dynamic_cast<CChampBoiteAOutils*>(&champ))
    if (auto* pclSource = dynamic_cast<CChampBoiteAOutils*>(&modele)) pclBoite->CopieModele(*pclSource);
  // A table combo's drop-down table copies the look of the model's, with the same options.
  if (auto* pclCombo = dynamic_cast<CChampComboTable*>(&champ))
    if (auto* pclSource = dynamic_cast<CChampComboTable*>(&modele))
      if (pclCombo->pclGetTable() && pclSource->pclGetTable())
        CopieStyleModele(*pclCombo->pclGetTable(), *pclSource->pclGetTable(), nMode);
}
