// Opening a window by name.
#include "functions/opening/window_opening_by_name.h"

#include <windows.h>

#include <wchar.h>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_listener.h>
#include <ox220obj/vm_window_object.h>
#include <ox220obj/window_description_request.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/services/module_buffer.h"
#include "functions/frame/lookups.h"
#include "functions/opening/window_designation.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"

namespace {

constexpr const wchar_t* kBoitesBibliotheque[] = {L"OmbrixMessageBox", L"OmbrixQuestionDefaut", L"OmbrixDialogBox",
                                                  L"OmbrixMobileDialogBox", L"OmbrixMobileMessageBox"};
// The second kind of internal-window description that the application context may force (besides kind 8).
constexpr int32_t kGenreFenetreInterneBis = 20;
// The first argument of the call that a window opened as the support of its internal window takes as a parameter.
constexpr int32_t kPremierParametreHote = 2;
constexpr const wchar_t* kFenetresToast[] = {L"OmbrixXev_FenetreToast", L"OmbrixXev_ToastMobile"};

bool bNomDansListe(const wchar_t* pszNom, const wchar_t* const* ppszNoms, size_t nNombre) {
  if (!pszNom) return false;
  for (size_t i = 0; i < nNombre; ++i)
    if (_wcsicmp(pszNom, ppszNoms[i]) == 0) return true;
  return false;
}

uint32_t nCode(const CXError* pclReponse) { return pclReponse ? pclReponse->nIdentifiant : 0; }
bool bCodeEst(const CXError* pclReponse, ox::DescriptionAnswer code) {
  return pclReponse && pclReponse->nIdentifiant == static_cast<uint32_t>(code);
}

// One description request with its outputs, sent as many times as the fallbacks ask.
struct Demande {
  DemandeDescription d{};
  ox::TamponModule tampon;
  int32_t nPremierMot = 0;
  wchar_t szTexte[ox::kDescriptionTextCapacity] = {};
  OXMOT nContexteCode = 0;

  Demande() {
    d.nTaille = sizeof(DemandeDescription);
    d.pclTampon = &tampon;
    d.pnPremierMot = &nPremierMot;
    d.pTexte = szTexte;
    d.pnContexteCode = &nContexteCode;
  }
};

}  // namespace

CChaine sGenereAlias(CObjetComposante& appelant) {
  ++appelant.nCompteurAlias;
  CChaine sAlias;
  sAlias.AjouteFormate(L"ALIAS_%06d", appelant.nCompteurAlias);
  return sAlias;
}

bool bEstNomBoiteBibliotheque(const wchar_t* pszNom) {
  return bNomDansListe(pszNom, kBoitesBibliotheque, std::size(kBoitesBibliotheque));
}

CFenetre* pclCreeObjetFenetre(IMachineVirtuelle* pclSource, const wchar_t* pszNomDemande, CFenetre* pclParent,
                              void* pclContexteOuverture, uint32_t nOptions, int32_t nIdentifiant) {
  if (!pclSource) return nullptr;
  CContexteApplication* pclContexte = gpclContexteApplication;
  CChaine sNom;
  sNom.Affecte(pszNomDemande);
  IMachineVirtuelle* pclVMContexte = pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr;
  if (pclVMContexte && (pclVMContexte->nGetOptions() & ox::kVmOptionTrimWindowNames)) {
    int32_t n = sNom.nLongueur();
    while (n > 0 && sNom.pszOuVide()[n - 1] == L' ') --n;
    sNom.AffecteN(sNom.pszOuVide(), n);
  }
  const wchar_t* pszNom = sNom.pszOuVide();

  int32_t nGenre = static_cast<int32_t>((nOptions & ox::kCreateInternalWindow) ? ox::DescriptionKind::kInternalWindow
                                                                               : ox::DescriptionKind::kWindow);
  if (pclContexte && pclContexte->nGetGenreForce() != 0) nGenre = pclContexte->nGetGenreForce();
  uint32_t nDrapeaux = ox::kRequestOrdinary;
  if (nOptions & ox::kCreateRuntimeWindow) nDrapeaux = ox::kRequestRuntimeWindows;
  if (nOptions & ox::kCreateAlternateName) nDrapeaux = ox::kRequestAlternateName;
  if (bEstNomBoiteBibliotheque(pszNom)) nDrapeaux += ox::kRequestLibraryBox;

  Demande demande;
  bool bSecours = false;
  CXError* pclReponse = nullptr;
  if (pclContexteOuverture) {
    // One request only, with the context, and no flags nor other outputs.
    demande.d.pszNom = pszNom;
    demande.d.nGenre = nGenre;
    demande.d.pnContexteCode = nullptr;
    demande.d.pTexte = nullptr;
    demande.d.pContexteOuverture = pclContexteOuverture;
    pclReponse = pclSource->pclChercheDescription(&demande.d);
    bSecours = pclReponse == nullptr;
  } else {
    const bool bNomAlternatif = (nOptions & ox::kCreateAlternateName) != 0;
    demande.d.pszNom = bNomAlternatif ? nullptr : pszNom;
    demande.d.pszNomAlternatif = bNomAlternatif ? pszNom : nullptr;
    demande.d.nGenre = nGenre;
    demande.d.nDrapeaux = nDrapeaux;
    demande.d.nIdentificationDemandeur = pclSource->nGetIdentification();
    if (nOptions & ox::kCreateCheckIdentifier) demande.d.nIdentifiantAttendu = nIdentifiant;
    if (auto* pclCodeParent = pclParent ? static_cast<IObjetFenetreVM*>(pclParent->Liens().pclProjet) : nullptr)
      demande.d.nIdentificationParent = pclCodeParent->nGetIdentification();
    pclReponse = pclSource->pclChercheDescription(&demande.d);
    if (!pclReponse && (nOptions & ox::kCreateCheckIdentifier) && demande.d.nIdentifiantTrouve != nIdentifiant)
      return nullptr;
    if (pclReponse && (nOptions & ox::kCreateForImage)) {
      demande.d.nGenre = static_cast<int32_t>(ox::DescriptionKind::kInternalWindow);
      pclReponse = pclSource->pclChercheDescription(&demande.d);
      demande.d.nGenre = nGenre;
    }
    if (bCodeEst(pclReponse, ox::DescriptionAnswer::kNotFound)) {
      // The fallbacks: the alternate name, then the retry flags with either name, then the VM's own lookup.
      demande.d.pszNom = nullptr;
      demande.d.pszNomAlternatif = pszNom;
      pclReponse = pclSource->pclChercheDescription(&demande.d);
      const uint32_t nDrapeauxSecours = (nDrapeaux & ~ox::kRequestOrdinary) | ox::kRequestRetry;
      if (pclReponse) {
        demande.d.nDrapeaux = nDrapeauxSecours;
        demande.d.pszNom = pszNom;
        demande.d.pszNomAlternatif = nullptr;
        pclReponse = pclSource->pclChercheDescription(&demande.d);
        bSecours = pclReponse == nullptr;
      }
      if (pclReponse) {
        demande.d.pszNom = nullptr;
        demande.d.pszNomAlternatif = pszNom;
        pclReponse = pclSource->pclChercheDescription(&demande.d);
        bSecours = pclReponse == nullptr;
      }
      if (pclReponse) {
        pclReponse = pclSource->pclChercheDescriptionSecours(0, pszNom, &demande.tampon, nGenre, 0);
        bSecours = pclReponse == nullptr;
        if (pclReponse && nCode(pclReponse) == 0 && (nOptions & ox::kCreateForImage))
          pclReponse = pclSource->pclChercheDescriptionSecours(
              0, pszNom, &demande.tampon, static_cast<int32_t>(ox::DescriptionKind::kInternalWindow), 0);
      }
    }
    if (!(nOptions & ox::kCreateInternalWindow) && bCodeEst(pclReponse, ox::DescriptionAnswer::kFoundOtherKind)) {
      demande.d.pszNom = pszNom;
      demande.d.pszNomAlternatif = nullptr;
      demande.d.nGenre = static_cast<int32_t>(ox::DescriptionKind::kInternalWindow);
      if (!pclSource->pclChercheDescription(&demande.d))
        throw _CXErrorModule1(ox::kErrorInternalWindowAsWindow, pszNom);
    }
  }
  if (demande.szTexte[0] && demande.d.nEtatTexte == ox::kTextOutputDiscarded) demande.szTexte[0] = 0;
  if (pclReponse &&
      !((nOptions & ox::kCreateForImage) && bCodeEst(pclReponse, ox::DescriptionAnswer::kAcceptedFallback))) {
    // The VM's error is the caller's, with the library's own in front unless an internal window was asked.
    CXError erreur(*pclReponse);
    if (!(nOptions & ox::kCreateInternalWindow))
      CXError::AjouteErreur(&erreur, &gstDescripteurModule, ox::kErrorDescriptionNotFound, pszNom,
                            static_cast<const wchar_t*>(pclReponse->pszMessage));
    throw erreur;
  }

  CFenetre* pclFenetre = nullptr;
  if (pclContexte && pclContexte->pclGetFenetreCreee()) {
    pclFenetre = pclContexte->SetFenetreCreee(nullptr);
  } else {
    CObjet* pclObjet = nullptr;
    if (FAILED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &pclObjet)) || !pclObjet)
      throw _CXErrorModule1(ox::kErrorWindowNotMade, pszNom);
    pclFenetre = static_cast<CFenetre*>(pclObjet->pclGetChamp());
  }
  try {
    if (demande.szTexte[0]) pclFenetre->Liens().sTexteDescription.Affecte(demande.szTexte);
    if (nOptions & ox::kCreateForImage) pclFenetre->Ouverture().bCaptureImage = 1;
    pclFenetre->Ouverture().nPremierMotDescription = demande.nPremierMot;
    pclFenetre->SetContexteCode(demande.nContexteCode);
    pclFenetre->Ouverture().bTrouveeParSecours = bSecours ? 1 : 0;
    pclFenetre->SetFenetreParente(pclParent);
    if (nOptions & ox::kCreateRuntimeWindow) pclFenetre->Liens().bDeBibliotheque = 1;
    if (nOptions & ox::kCreateInternalWindow) pclFenetre->Liens().nGenreGabarit = ox::kTemplateKindInternal;
    CTampon tampon(demande.tampon.pOctets(), demande.tampon.nTaille);
    pclFenetre->ChargeDepuisTampon(tampon);
    if (nOptions & ox::kCreateForImage) pclFenetre->CompleteChargement();
    if (pclContexteOuverture || (nOptions & ox::kCreateFullAutomaticMenu))
      pclFenetre->Ouverture().bSansEntreeMenuAuto = 0;
  } catch (...) {
    pclFenetre->nLibereReference();
    throw;
  }
  return pclFenetre;
}

CFenetre* pclOuvreFenetre(CObjetComposante* pclAppelant, int32_t nPremierParametre, IMachineVirtuelle* pclSource,
                          const wchar_t* pszDesignation, CFenetre* pclParent, uint32_t nDrapeaux,
                          void* pclContexteDefaut, uint32_t nOptionsCreation) {
  // With a calling object, its VM is the source and its pending opening context replaces the default one; its
  // opening-in-progress flag stays set until the opening ends.
  if (pclAppelant) {
    if (IMachineVirtuelle* pclVM = pclAppelant->pclGetVM()) pclSource = pclVM;
    if (pclAppelant->pclContexteOuverture) pclContexteDefaut = pclAppelant->pclContexteOuverture;
    pclAppelant->bOuvertureEnCours = 1;
  }
  struct FinOuvertureAppelant {
    CObjetComposante* p;
    ~FinOuvertureAppelant() {
      if (p) p->bOuvertureEnCours = 0;
    }
  } finAppelant{pclAppelant};
  CChaine sNom;
  OptionsOuverture options;
  AnalyseNomOuverture(pszDesignation, sNom, options);
  if (bNomDansListe(sNom.pszOuVide(), kFenetresToast, std::size(kFenetresToast)))
    nOptionsCreation |= ox::kCreateRuntimeWindow;
  CFenetre* pclFenetre =
      pclCreeObjetFenetre(pclSource, sNom.pszOuVide(), pclParent, pclContexteDefaut, nOptionsCreation, 0);
  if (pclAppelant) pclAppelant->pclContexteOuverture = nullptr;
  if (!pclFenetre) throw _CXErrorModule1(ox::kErrorWindowNotFound, sNom.pszOuVide());
  try {
    if (nDrapeaux & ox::kOpenFlag2) pclFenetre->Ouverture().bDrapeauOuverture = 1;
    const bool bModale = (nDrapeaux & ox::kOpenModal) != 0;
    if (pclFenetre->Mdi().bFilleMdi()) {
      if (!bModale) throw _CXErrorModule1(ox::kErrorMdiChildNotModal, sNom.pszOuVide());
      pclFenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kOrdinary);
    }
    AppliqueOptionsOuverture(*pclFenetre, options);
    // A second modeless copy of an open window gets the calling object's next automatic alias, and so does the
    // first copy when it has none.
    if (!bModale && !(nOptionsCreation & ox::kCreateForImage) && pclAppelant &&
        pclFenetre->Memorisation().sAlias.bVide()) {
      if (CFenetre* pclAutre = pclTrouveFenetre(sNom.pszOuVide())) {
        pclFenetre->Memorisation().sAlias = sGenereAlias(*pclAppelant);
        pclFenetre->Memorisation().bAliasGenere = 1;
        if (pclAutre->Memorisation().sAlias.bVide()) {
          pclAutre->Memorisation().sAlias = sGenereAlias(*pclAppelant);
          pclAutre->Memorisation().bAliasGenere = 1;
        }
      }
    }
    OuvreObjetFenetre(pclAppelant, *pclFenetre, nPremierParametre, pclSource, bModale);
  } catch (...) {
    pclFenetre->nLibereReference();
    throw;
  }
  return pclFenetre;
}

int32_t ExecuteOuvertureFenetre(CObjetComposante& appelant, CFenetre& fenetre, int32_t nPremierParametre,
                                IMachineVirtuelle* pclSource) {
  void* pclObjetCode = fenetre.Liens().pclProjet;
  if (!pclObjetCode || !pclSource) return 0;
  CContexteAppel* pclAppel = appelant.pclContexteAppel();
  // The call's arguments from that position on become the window's parameters, which its initialisation code
  // receives.
  const int32_t nParametres =
      pclSource->nPrepareParametresFenetre(nPremierParametre, pclAppel, pclObjetCode, appelant.pclGetErreur());
  // Under a test run an internal-window control hosting the window would record the calling object; this library
  // has no test-run mode, so nothing is recorded. TODO(bridge): a pop-up window tells its code object, once that
  // object's interface declares it.
  if (pclAppel) pclSource->DebutTraitementImbrique(pclAppel);
  try {
    fenetre.ExecuteInitialisation();
  } catch (...) {
    if (pclAppel) pclSource->FinTraitementImbrique(pclAppel);
    throw;
  }
  if (pclAppel) pclSource->FinTraitementImbrique(pclAppel);
  return nParametres;
}

void OuvreObjetFenetre(CObjetComposante* pclAppelant, CFenetre& fenetre, int32_t nPremierParametre,
                       IMachineVirtuelle* pclSource, bool bModale) {
  const ox::KeepAlive vivante(fenetre);
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclAppelant && !pclAppelant->sTitreFenetreEnAttente.bVide()) {
    fenetre.SetTitre(pclAppelant->sTitreFenetreEnAttente.pszOuVide());
    pclAppelant->sTitreFenetreEnAttente.Vide();
  }
  // A forced internal-window kind makes the window the support of the internal window it holds.
  if (pclContexte) {
    const int32_t nForce = pclContexte->nGetGenreForce();
    if (nForce == static_cast<int32_t>(ox::DescriptionKind::kInternalWindow) || nForce == kGenreFenetreInterneBis)
      fenetre.PrepareSupportFenInterne();
    pclContexte->SetGenreForce(0);
  }
  if (pclAppelant) {
    // The new window takes the running window's code context when it has none of its own, and remembers the
    // control whose code opened it.
    CFenetre* pclCourante = pclGetFenetreCourante(*pclAppelant);
    // An image-capture window counts as having none, and hands none on.
    if (pclCourante && (fenetre.Liens().nContexteCode == 0 || fenetre.Ouverture().bCaptureImage))
      fenetre.SetContexteCode(pclCourante->Ouverture().bCaptureImage ? 0 : pclCourante->Liens().nContexteCode);
    fenetre.Ouverture().pclChampOuvreur = pclGetChampCourant(*pclAppelant, ox::fn::kChampSeul);
  }
  // The main window as it was before this opening; the previous main window's name is answered from it.
  if (pclContexte) pclContexte->SetNomPrincipaleAvantOuverture(pszGetNomFenetrePrincipale());
  IEcouteurFenetresVM* pclEcouteur = pclSource ? pclSource->pclGetEcouteur() : nullptr;
  if (pclEcouteur) pclEcouteur->Notifie(fenetre.pszGetNom(), ox::kListenerWindowOpening, fenetre.pszGetNom(), 0);
  struct LibereEcouteur {
    IEcouteurFenetresVM* p;
    ~LibereEcouteur() {
      if (p) p->Libere();
    }
  } libere{pclEcouteur};

  // With a calling object, the creation runs inside a nested processing of its call context.
  CContexteAppel* pclAppel = pclAppelant ? pclAppelant->pclContexteAppel() : nullptr;
  if (pclSource && pclAppel) pclSource->DebutTraitementImbrique(pclAppel);
  try {
    fenetre.bCree(bModale, pclSource, false, pclAppel);
  } catch (...) {
    if (pclSource && pclAppel) pclSource->FinTraitementImbrique(pclAppel);
    throw;
  }
  if (pclSource && pclAppel) pclSource->FinTraitementImbrique(pclAppel);
  // The opening's stopwatch holds the window until the opening ends, whichever way it ends.
  try {
    if (pclAppelant && fenetre.Liens().pclProjet)
      ExecuteOuvertureFenetre(*pclAppelant, fenetre, nPremierParametre, pclSource);
    else
      fenetre.ExecuteInitialisation();
    if (fenetre.hGetHwnd()) fenetre.TermineOuverture(nullptr);
  } catch (...) {
    fenetre.FinOuverture();
    throw;
  }
  fenetre.FinOuverture();
}

namespace {

// The VM's answer to the request with the name, then with the alternate name: null when found.
CXError* pclChercheFenetreOrdinaire(const wchar_t* pszNom, IMachineVirtuelle& source,
                                    ox::DescriptionKind nGenre = ox::DescriptionKind::kWindow) {
  Demande demande;
  demande.d.pszNom = pszNom;
  demande.d.nGenre = static_cast<int32_t>(nGenre);
  demande.d.nDrapeaux = ox::kRequestOrdinary;
  demande.d.nIdentificationDemandeur = source.nGetIdentification();
  CXError* pclReponse = source.pclChercheDescription(&demande.d);
  if (!pclReponse) return nullptr;
  demande.d.pszNom = nullptr;
  demande.d.pszNomAlternatif = pszNom;
  return source.pclChercheDescription(&demande.d);
}

}  // namespace

bool bDescriptionFenetreExiste(CObjetComposante* pclAppelant, const wchar_t* pszNom, bool bSignale,
                               IMachineVirtuelle* pclSource) {
  if (!pclSource && pclAppelant) pclSource = pclAppelant->pclGetVM();
  if (!pclSource || !pszNom) return false;
  CXError* pclReponse = pclChercheFenetreOrdinaire(pszNom, *pclSource);
  if (!pclReponse) return true;
  if (bSignale) {
    CXError erreur;
    CXError::SetErreur(&erreur, &gstDescripteurModule, ox::kErrorDescriptionNotFound, pszNom,
                       static_cast<const wchar_t*>(pclReponse->pszMessage));
    pclSource->SignaleErreurObjet(&erreur, nullptr);
  }
  return false;
}

void RemplaceToutesFenetres(CObjetComposante* pclAppelant, const wchar_t* pszDesignation) {
  CChaine sNom;
  OptionsOuverture options;
  AnalyseNomOuverture(pszDesignation, sNom, options);
  IMachineVirtuelle* pclSource = pclAppelant ? pclAppelant->pclGetVM() : nullptr;
  if (!pclSource && gpclContexteApplication) pclSource = gpclContexteApplication->pclGetRuntimeVM();
  if (!pclSource || !bDescriptionFenetreExiste(pclAppelant, sNom.pszOuVide(), true, pclSource)) return;
  // TODO(bridge): the application context's automation hook is told the name too, once the hook's interface
  // declares that operation.
  pclSource->AnnonceFenetre(sNom.pszOuVide());
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    if (!pclFenetre->hGetHwnd()) continue;
    pclFenetre->NotifieFermeture();
    pclFenetre->DetruitFenetre();
  }
  if (gpclContexteApplication) gpclContexteApplication->SetNomPremiereFenetre(L"");
}

bool bDescriptionFenetreTrouvee(const wchar_t* pszNom, IMachineVirtuelle* pclSource) {
  if (!pclSource || !pszNom) return false;
  return pclChercheFenetreOrdinaire(pszNom, *pclSource) == nullptr;
}

bool bDescriptionFenetreInterneTrouvee(const wchar_t* pszNom, IMachineVirtuelle* pclSource) {
  if (!pclSource || !pszNom || !*pszNom) return false;
  return pclChercheFenetreOrdinaire(pszNom, *pclSource, ox::DescriptionKind::kInternalWindow) == nullptr;
}

CFenetre* pclCreeFenetreTitree(CObjetComposante* pclAppelant, const wchar_t* pszNom, CFenetre* pclParent) {
  IMachineVirtuelle* pclSource = pclAppelant ? pclAppelant->pclGetVM() : nullptr;
  CFenetre* pclFenetre = pclCreeObjetFenetre(pclSource, pszNom, pclParent, nullptr, 0, 0);
  if (pclFenetre && pclAppelant && !pclAppelant->sTitreFenetreEnAttente.bVide()) {
    pclFenetre->SetTitre(pclAppelant->sTitreFenetreEnAttente.pszOuVide());
    pclAppelant->sTitreFenetreEnAttente.Vide();
  }
  return pclFenetre;
}

CFenetre* pclCreeFenetreImage(CObjetComposante& appelant, const wchar_t* pszNom) {
  try {
    CFenetre* pclFenetre =
        pclCreeObjetFenetre(appelant.pclGetVM(), pszNom ? pszNom : L"", nullptr, nullptr, ox::kCreateForImage, 0);
    // The window keeps no hold on the description's source; it is visible once created, so that its image shows it.
    if (pclFenetre) pclFenetre->EtatAffichage().bVisibiliteInitiale = true;
    return pclFenetre;
  } catch (const CXError& erreur) {
    if (CXError* pclErreur = appelant.pclGetErreur()) pclErreur->Affecte(erreur);
    return nullptr;
  }
}

CFenetre* pclOuvreFenetreDansHote(CObjetComposante& appelant, const wchar_t* pszDesignation, CFenetre* pclParent,
                                  uint32_t nDrapeaux) {
  CFenetre* pclFenetre = nullptr;
  try {
    pclFenetre = pclCreeObjetFenetre(appelant.pclGetVM(), pszDesignation ? pszDesignation : L"", pclParent, nullptr,
                                     ox::kCreateInternalWindow, 0);
  } catch (const CXError&) {
    return nullptr;
  }
  if (!pclFenetre) return nullptr;
  const CConteneurChamps* pclConteneur = pclFenetre->pclGetConteneurEnfants();
  CChamp* pclSeul = pclConteneur && pclConteneur->nGetNbChamps() == 1 ? pclConteneur->pclGetChamp(0) : nullptr;
  auto* pclInterne = dynamic_cast<CChampFenInterne*>(pclSeul);
  if (!pclInterne || !pclInterne->bIncorpore()) {
    pclFenetre->nLibereReference();
    return nullptr;
  }
  // The window becomes the support of its internal window and takes its name; the control lets go of the
  // children of its own description and loads the internal window of that name, which the window then opens.
  pclFenetre->PrepareSupportFenInterne();
  CChaine sNom;
  sNom.Affecte(pclInterne->pszGetNom());
  pclFenetre->SetNom(sNom.pszOuVide());
  pclInterne->SetIncorpore(false);
  pclInterne->ChargeFenetreNommee(sNom.pszOuVide());
  try {
    OuvreObjetFenetre(&appelant, *pclFenetre, kPremierParametreHote, appelant.pclGetVM(),
                      (nDrapeaux & ox::kOpenModal) != 0);
  } catch (const CXError&) {
    // The caller reports the first failure.
    pclFenetre->nLibereReference();
    return nullptr;
  }
  return pclFenetre;
}
