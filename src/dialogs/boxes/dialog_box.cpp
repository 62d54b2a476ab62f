#include "dialogs/boxes/dialog_box.h"

#include <wchar.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/functions.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>
#include <ox220obj/window_description_request.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/box_entry.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "dialogs/boxes/box_input.h"
#include "dialogs/boxes/message_box.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"

namespace {

constexpr const wchar_t* kNomBoiteProjet = L"OmbrixDialogBox";
constexpr const wchar_t* kNomBoiteDefaut = L"OmbrixQuestionDefaut";
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr uint32_t kDemandeBoiteDialogue = 12;
// The procedures of the box's window: the runtime's component code that fills it, and the one that closes it with a
// button's value.
constexpr const wchar_t* kProcedureInit = L"OmbrixQuestionInit";
constexpr const wchar_t* kComposantInit = L"OXOBJ_Dialogue";
constexpr const wchar_t* kProcedureFerme = L"OmbrixQuestionFerme";
constexpr const wchar_t* kComposantFerme = L"cdpOXOBJ";
constexpr int32_t kRechercheComposant = 3;
// The buttons of the box's window are "BTN_1" ... "BTN_n"; "BTN_ESC" stands for the cancel button.
constexpr const wchar_t* kPrefixeBouton = L"BTN_";
constexpr const wchar_t* kBoutonEchap = L"BTN_ESC";
constexpr wchar_t kSeparateurBoutons = L'\x08';
// The state of the VM in which no box can be shown.
constexpr int32_t kEtatSansBoite = 14;

// What the box's window and the hook share for the time of the opening.
struct CParamBoiteDialogue {
  CDescriptionDialogue* pclDescription = nullptr;
  IMachineVirtuelle* pclVM = nullptr;
  uint32_t nCodeIcone = 0;
  const wchar_t* pszNomFenetre = nullptr;
  CValeur* pclMasqueSaisie = nullptr;
  CChaineVM sLibelleCase;
  CFenetre* pclFenetre = nullptr;
};

// Runs a procedure of the box's window's code with the arguments that `Ajoute` adds; false when the window's code
// has no such procedure or the call failed.
template <typename Ajoute>
bool bAppelleProcedureBoite(CFenetre& fenetre, const wchar_t* pszProcedure, const wchar_t* pszComposant,
                            Ajoute&& ajoute) {
  auto* pclObjet = static_cast<IObjetFenetreVM*>(fenetre.Liens().pclProjet);
  auto* pclVM = static_cast<IMachineVirtuelle*>(fenetre.pclGetContexteExecution());
  if (pclObjet == nullptr) return false;
  const DemandeProcedureFenetre demande{sizeof(DemandeProcedureFenetre), pszProcedure, pszComposant,
                                        kRechercheComposant, 0};
  ISourceProcedureVM* pclSource = pclObjet->pclChercheProcedure(&demande);
  if (pclSource == nullptr) return false;
  CAppelProcedureVM appel;
  if (appel.bInitialise(pclSource) == 0) return false;
  CXError erreur;
  if (!ajoute(appel, erreur)) return false;
  // Asking for the window's interface object adds a reference to the window, dropped after the call.
  void* pclInterface = fenetre.pclGetInterface();
  if (pclVM != nullptr) pclVM->SetObjetCourant(pclInterface);
  appel.nExecute(&erreur);
  if (pclInterface != nullptr) fenetre.nLibereReference();
  return !erreur.bEchec();
}

// The button "BTN_<n>" of the box's window, or null when that control is no button.
CChampBouton* pclBoutonBoite(CFenetre& fenetre, int32_t n) {
  wchar_t szNom[32];
  swprintf(szNom, 32, L"BTN_%u", static_cast<unsigned>(n));
  CChamp* pclChamp = fenetre.Conteneur().pclChercheParNom(szNom);
  if (pclChamp == nullptr || pclChamp->nGetType() != static_cast<int32_t>(ox::ControlType::Button)) return nullptr;
  return static_cast<CChampBouton*>(pclChamp);
}

// The box's window is being initialised: its code fills it, then the library gives the cancel and the default
// button their kinds, puts every button on the first one's row and centres a window that asks for it.
void InitialiseBoite(CParamBoiteDialogue& param) {
  CFenetre& fenetre = *param.pclFenetre;
  CDescriptionDialogue& description = *param.pclDescription;
  // A box window that is a template window itself takes the application's template in its light form.
  if (fenetre.Liens().bGabarit && gpclContexteApplication && *gpclContexteApplication->pszGabaritCourant())
    fenetre.AppliqueGabarit(gpclContexteApplication->pszGabaritCourant(), 1, nullptr, nullptr);
  const int32_t nBoutons = description.nNombreBoutons();
  const int32_t nAnnulation = description.nBoutonAnnulation();
  const int32_t nDefaut = description.nBoutonDefaut();
  CChaine sBoutons;
  for (int32_t i = 0; i < nBoutons; ++i) {
    if (i > 0) sBoutons.AjouteFormate(L"%c", kSeparateurBoutons);
    sBoutons.AjouteFormate(L"%s", description.pszTexteBouton(i));
  }
  const bool bAnnulationValide = nAnnulation >= 0 && nAnnulation < nBoutons;
  const int32_t nValeurAnnulation =
      bAnnulationValide ? description.nValeurBouton(nAnnulation) : (nBoutons > 0 ? description.nValeurBouton(0) : 0);
  const int32_t nDelai = gpclContexteApplication != nullptr ? gpclContexteApplication->nGetDelaiBoiteMessage() : 0;
  const bool bRempli =
      bAppelleProcedureBoite(fenetre, kProcedureInit, kComposantInit, [&](CAppelProcedureVM& appel, CXError& erreur) {
        return appel.bAjouteTexte(param.pszNomFenetre, &erreur) &&
               appel.bAjouteTexte(description.sTitre().pszOuVide(), &erreur) &&
               appel.bAjouteTexte(description.sMessage().pszOuVide(), &erreur) &&
               appel.bAjouteTexte(sBoutons.pszOuVide(), &erreur) && appel.bAjouteEntier(nValeurAnnulation) &&
               appel.bAjouteEntier(nDefaut >= 0 ? nDefaut + 1 : 0) &&
               appel.bAjouteEntier(static_cast<int32_t>(param.nCodeIcone)) &&
               appel.bAjouteTexte(description.sTexteAuxiliaire().pszOuVide(), &erreur) && appel.bAjouteEntier(nDelai);
      });
  if (!bRempli || !fenetre.hGetHwnd()) return;
  // A box that asks for a value gets its input field under the message.
  CSaisieBoite saisie(description, fenetre, param.pclMasqueSaisie,
                      reinterpret_cast<const wchar_t*>(param.sLibelleCase.pszTexte()));
  int32_t nEtire = 1;
  const bool bSaisie = bDialogueSaisie(description) && saisie.pclAjouteChampSaisieBoite(&nEtire) != nullptr;

  if (nAnnulation != -1) {
    if (CChampBouton* pclBouton = pclBoutonBoite(fenetre, nAnnulation + 1)) pclBouton->SetGenre(ox::kButtonCancel);
  }
  if (nDefaut != -1) {
    if (CChampBouton* pclBouton = pclBoutonBoite(fenetre, nDefaut + 1)) {
      pclBouton->SetGenre(ox::kButtonValidation);
      pclBouton->DevientBoutonDefaut();
    }
  }
  if (CChampBouton* pclPremier = pclBoutonBoite(fenetre, 1)) {
    const int32_t y96 = pclPremier->Geometrie().nY96;
    for (int32_t n = 2; n <= nBoutons; ++n) {
      if (CChampBouton* pclBouton = pclBoutonBoite(fenetre, n))
        pclBouton->SetPosition96(pclBouton->Geometrie().nX96, y96, 0);
    }
  }
  if (bSaisie) saisie.DimensionneChampSaisieBoite(nEtire);
  if (fenetre.Ouverture().nEtatOuverture == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea)) {
    RECT rcTravail{};
    GetRectTravailMoniteur(fenetre.hGetHwnd(), rcTravail, true);
    const int32_t nLargeur = fenetre.Geometrie().nLargeur;
    const int32_t nHauteur = fenetre.Geometrie().nHauteur;
    fenetre.SetPosition(rcTravail.left + (rcTravail.right - rcTravail.left - nLargeur) / 2,
                        rcTravail.top + (rcTravail.bottom - rcTravail.top - nHauteur) / 2);
  }
}

// A button of the box was clicked: the window's code closes it with that button's value.
void CliqueBoite(CParamBoiteDialogue& param, const wchar_t* pszNom) {
  if (wcsncmp(pszNom, kPrefixeBouton, wcslen(kPrefixeBouton)) != 0) return;
  CDescriptionDialogue& description = *param.pclDescription;
  const int32_t nBoutons = description.nNombreBoutons();
  const int32_t n = _wcsicmp(pszNom, kBoutonEchap) == 0 ? description.nBoutonAnnulation() + 1
                                                        : _wtoi(pszNom + wcslen(kPrefixeBouton));
  if (n < 1 || n > nBoutons) return;
  // A box that asks for a value stores its field's value into the variable first.
  if (bDialogueSaisie(description))
    CSaisieBoite(description, *param.pclFenetre, param.pclMasqueSaisie, nullptr).LitChampSaisieBoite();
  const int32_t nValeur = description.nValeurBouton(n - 1);
  bAppelleProcedureBoite(*param.pclFenetre, kProcedureFerme, kComposantFerme,
                         [&](CAppelProcedureVM& appel, CXError&) { return appel.bAjouteEntier(nValeur); });
}

// The window-event hook while a dialog box opens.
void CrochetBoiteDialogue(const wchar_t* pszNom, int32_t nNotification, void* pclBoite) {
  auto* pclParam = static_cast<CParamBoiteDialogue*>(pclBoite);
  if (pclParam == nullptr || pclParam->pclFenetre == nullptr || pszNom == nullptr) return;
  if (nNotification == ox::kEventInitialise) {
    if (wcscmp(pszNom, pclParam->pszNomFenetre) == 0) InitialiseBoite(*pclParam);
  } else if (nNotification == ox::kEventClick) {
    CliqueBoite(*pclParam, pszNom);
  }
}

// Whether the project holds a window of that name.
bool bProjetABoite(IMachineVirtuelle* pclVM, const wchar_t* pszNom) {
  DemandeDescription demande{};
  demande.nTaille = sizeof demande;
  demande.pszNom = pszNom;
  demande.nGenre = static_cast<int32_t>(ox::DescriptionKind::kWindow);
  demande.nDrapeaux = kDemandeBoiteDialogue;
  demande.nIdentificationDemandeur = pclVM->nGetIdentification();
  return pclVM->pclChercheDescription(&demande) == nullptr;
}

}  // namespace

void CDescriptionDialogue::AjouteBouton(const wchar_t* pszTexte, int32_t nValeurRetour) {
  auto* pBouton = new Entree();
  pBouton->sMessage.Affecte(pszTexte);
  pBouton->nNumero = nValeurRetour;
  tabEntrees.Ajoute(pBouton);
}

uint32_t nCodeIcone(int32_t nGenreIcone) {
  switch (nGenreIcone) {
    case CDescriptionDialogue::kIconeQuestion:
      return MB_ICONQUESTION;
    case CDescriptionDialogue::kIconeAvertissement:
      return MB_ICONWARNING;
    case CDescriptionDialogue::kIconeInformation:
      return MB_ICONINFORMATION;
    default:
      return 0;
  }
}

int32_t pclCreeBoiteDialogue(CObjetComposante& appelant, IMachineVirtuelle* pclVM, const wchar_t* pszTitre,
                             const wchar_t* pszTexte, HWND hProprietaire, CDescriptionDialogue& description,
                             uint32_t /*nStyle*/) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return ox::kBoiteNonAffichee;
  pclContexte->LitOptionBoites();
  if (pclVM == nullptr || pclVM->nGetModeExecution() == kEtatSansBoite || !pclContexte->bChargeRessourceBibliotheque())
    return ox::kBoiteNonAffichee;

  const wchar_t* pszNomFenetre = bProjetABoite(pclVM, kNomBoiteProjet) ? kNomBoiteProjet : kNomBoiteDefaut;
  description.sTitre().Affecte(pszTitre);
  description.sMessage().Affecte(pszTexte);
  CParamBoiteDialogue param;
  param.pclDescription = &description;
  param.pclVM = pclVM;
  param.nCodeIcone = nCodeIcone(description.nGenreIcone());
  param.pszNomFenetre = pszNomFenetre;
  param.pclMasqueSaisie = appelant.pclMasqueSaisieEnAttente;
  param.sLibelleCase = appelant.sLibelleCaseEnAttente;

  CXError erreur;
  CValeur nom(pszNomFenetre);
  pclVM->bEmpileParametre(&nom, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  if (hProprietaire != nullptr) pclContexte->SetProprietaireBoite(hProprietaire, 0);
  pclContexte->SetOuvertureBoite(1);

  // The library makes the box's window object itself; the opening takes it, with a reference of its own, instead
  // of making one.
  CObjet* pclObjet = nullptr;
  CFenetre* pclFenetre = nullptr;
  if (SUCCEEDED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &pclObjet)) && pclObjet != nullptr)
    pclFenetre = static_cast<CFenetre*>(pclObjet->pclGetChamp());
  param.pclFenetre = pclFenetre;
  int32_t nEchec = 1;
  if (pclFenetre != nullptr) {
    pclFenetre->Liens().pclBoiteDialogue = &param;
    pclFenetre->AjouteReference();
    CFenetre* pclPreparee = pclContexte->SetFenetreCreee(pclFenetre);
    pclContexte->SetBoiteEnConstruction(pclFenetre);
    auto pfnCrochetAvant = pclContexte->SetCrochetEvenementsFenetre(CrochetBoiteDialogue);
    nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(), 1, &erreur);
    pclContexte->SetCrochetEvenementsFenetre(pfnCrochetAvant);
    if (CFenetre* pclRestee = pclContexte->SetFenetreCreee(pclPreparee)) pclRestee->nLibereReference();
    // The record lives on this stack: a window that outlives the call no longer reaches it.
    pclFenetre->Liens().pclBoiteDialogue = nullptr;
  }
  pclContexte->SetProprietaireBoite(nullptr, 0);
  pclContexte->SetOuvertureBoite(0);
  pclContexte->SetBoiteEnConstruction(nullptr);
  if (pclFenetre != nullptr) pclFenetre->nLibereReference();
  appelant.sLibelleCaseEnAttente.Libere();
  if (appelant.pclMasqueSaisieEnAttente != nullptr) appelant.pclMasqueSaisieEnAttente->AjouteDrapeaux(VAL_NULL);
  if (nEchec != 0 || erreur.bEchec()) return ox::kBoiteNonAffichee;
  return nEntierRetourneBoite(resultat);
}

namespace {

// A control's question: the dialog box owned by the control's window, run with a calling object of the control's
// VM. A box that cannot be shown answers 0.
int32_t nQuestionDeChamp(CChamp& champ, const wchar_t* pszTitre, const wchar_t* pszMessage,
                         const ox::BoutonQuestion* pBoutons, int32_t nBoutons, ox::IconeQuestion icone) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(champ);
  if (pclVM == nullptr) return 0;
  CDescriptionDialogue description;
  for (int32_t i = 0; i < nBoutons; ++i) description.AjouteBouton(pBoutons[i].pszTexte, pBoutons[i].nValeur);
  description.nGenreIcone() = icone == ox::IconeQuestion::Avertissement ? CDescriptionDialogue::kIconeAvertissement
                                                                        : CDescriptionDialogue::kIconeQuestion;
  description.nBoutonDefaut() = 0;
  description.nBoutonAnnulation() = nBoutons - 1;
  auto* pclAppelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CContexteAppel contexte{};
  contexte.pclVM = pclVM;
  pclAppelant->pclSetContexteAppel(&contexte);
  const int32_t nReponse = pclCreeBoiteDialogue(*pclAppelant, pclVM, pszTitre ? pszTitre : L"",
                                                pszMessage ? pszMessage : L"", champ.hGetHwnd(), description, 0);
  pclAppelant->pclSetContexteAppel(nullptr);
  pclAppelant->Detruit(1);
  return nReponse == ox::kBoiteNonAffichee ? 0 : nReponse;
}

[[maybe_unused]] const bool gbQuestionsBranchees = (ox::gpfnQuestionChamp = nQuestionDeChamp, true);

}  // namespace
