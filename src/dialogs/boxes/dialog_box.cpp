#include "dialogs/boxes/dialog_box.h"

#include <ox220obj/byte_buffer.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "core/errors/error.h"
#include "dialogs/boxes/message_box.h"

namespace {

constexpr const wchar_t* kNomBoiteProjet = L"OmbrixDialogBox";
constexpr const wchar_t* kNomBoiteDefaut = L"OmbrixQuestionDefaut";
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr uint32_t kDemandeBoiteDialogue = 12;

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
  if (pclContexte == nullptr || pclVM == nullptr) return ox::kBoiteNonAffichee;
  pclContexte->LitOptionBoites();
  if (!pclContexte->bChargeRessourceBibliotheque()) return ox::kBoiteNonAffichee;

  const wchar_t* pszNomFenetre = bProjetABoite(pclVM, kNomBoiteProjet) ? kNomBoiteProjet : kNomBoiteDefaut;
  description.sTitre().Affecte(pszTitre);
  description.sMessage().Affecte(pszTexte);

  CXError erreur;
  CValeur nom(pszNomFenetre);
  pclVM->bEmpileParametre(&nom, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);
  if (hProprietaire != nullptr) pclContexte->SetProprietaireBoite(hProprietaire, 0);
  pclContexte->bOuvertureBoite = 1;
  // TODO(windows): the library builds the box's window object itself, with its box record, as the context's box
  // window under construction, and answers its initialisation and button notifications through the window-event
  // hook (the procedures "OmbrixQuestionInit" and "OmbrixQuestionFerme" of the window's VM object).
  const int32_t nEchec =
      pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, pclVM->nGetModeChaine(), 1, &erreur);
  pclContexte->SetProprietaireBoite(nullptr, 0);
  pclContexte->bOuvertureBoite = 0;
  pclContexte->pclBoiteEnConstruction = nullptr;
  appelant.sLibelleCaseEnAttente.Libere();
  if (appelant.pclMasqueSaisieEnAttente != nullptr) appelant.pclMasqueSaisieEnAttente->AjouteDrapeaux(VAL_NULL);
  if (nEchec != 0 || erreur.bEchec()) return ox::kBoiteNonAffichee;
  return nEntierRetourneBoite(resultat);
}
