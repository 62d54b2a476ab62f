#include "functions/controls/control_cloning.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include "controls/base/control.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type_kinds.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/lookups.h"
#include "functions/tables/table_access.h"
#include "windows/window/window.h"

namespace {

// The notification that a control made at run time is complete.
constexpr int32_t kNotificationCreation = ox::kEventReset;

}  // namespace

bool bCoupeAuPoint(const wchar_t* pszTexte, CChaine& sAvant) {
  if (pszTexte == nullptr) return false;
  const wchar_t* pszPoint = wcschr(pszTexte, L'.');
  if (pszPoint == nullptr) return false;
  sAvant.AffecteN(pszTexte, static_cast<int32_t>(pszPoint - pszTexte));
  return true;
}

CColonne* pclDupliqueColonne(CObjetComposante& appelant, CColonne& colonne, const wchar_t* pszNom) {
  CChampTable* pclTable = ox::fn::pclGetTableDeColonne(colonne);
  if (pclTable == nullptr) {
    SignaleErreur(appelant, ox::kErrorCopySourceInvalid, pszOuVide(colonne.pszGetNom()));
    return nullptr;
  }
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    if (pclTable->pclGetColonne(c)->bEstNomme(pszNom)) {
      SignaleErreur(appelant, ox::kErrorNameAlreadyUsed, pszNom);
      return nullptr;
    }
  }
  return pclTable->pclCopieColonne(colonne, pszNom);
}

IReferenceChamp* pclDupliqueObjet(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszNom,
                                  int32_t x, int32_t y) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  const wchar_t* pszReference =
      pclReference != nullptr && pclReference->pszGetNom() != nullptr ? pclReference->pszGetNom() : L"";
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorCopySourceInvalid, pszReference);
    return nullptr;
  }
  if (pszNom == nullptr || pszNom[0] == L'\0') {
    SignaleErreur(appelant, ox::kErrorCopyNameMissing);
    return nullptr;
  }
  // A pane is copied into a new pane of its tab control, captioned with the new name; x and y do not count.
  if (auto* pclVolet = dynamic_cast<CChampVolet*>(pclElement->pclCommeChamp())) {
    CChaine sAvant;
    if (bCoupeAuPoint(pszNom, sAvant)) {
      SignaleErreur(appelant, ox::kErrorCopyTargetInvalid, sAvant.pszOuVide(), pszOuVide(pclVolet->pszGetNom()));
      return nullptr;
    }
    CChampOngletBase* pclOnglet = pclVolet->pclGetOngletBase();
    CChampVolet* pclCopie =
        pclOnglet != nullptr ? pclOnglet->pclDupliqueVolet(*pclVolet, pszNom, appelant.pclGetErreur()) : nullptr;
    return pclCopie != nullptr ? pclCopie->pclGetReference() : nullptr;
  }
  if (auto* pclColonne = dynamic_cast<CColonne*>(pclElement->pclCommeColonne())) {
    CChaine sAvant;
    if (bCoupeAuPoint(pszNom, sAvant)) {
      SignaleErreur(appelant, ox::kErrorCopyTargetInvalid, sAvant.pszOuVide(), pszOuVide(pclColonne->pszGetNom()));
      return nullptr;
    }
    CColonne* pclCopie = pclDupliqueColonne(appelant, *pclColonne, pszNom);
    // The caller takes the reference that the column's interface adds.
    return pclCopie != nullptr ? static_cast<IReferenceChamp*>(pclCopie->pclGetInterface()) : nullptr;
  }
  CChamp* pclSource = pclElement->pclCommeChamp();
  // Windows are not copied.
  if (pclSource == nullptr || !ox::bEstTypeChamp(pclSource->nGetTypeChamp())) {
    SignaleErreur(appelant, ox::kErrorCopySourceInvalid, pszReference);
    return nullptr;
  }

  CDemandeDuplication demande;
  CChaine sFenetre;
  const wchar_t* pszNouveau = pszNom;
  if (bCoupeAuPoint(pszNom, sFenetre)) {
    CChamp* pclCible = nullptr;
    if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) {
      if (IReferenceChamp* pclTrouve = pclVM->pclChercheReference(sFenetre.pszOuVide())) {
        if (CObjet* pclObjet = pclTrouve->pclGetElement()) pclCible = pclObjet->pclGetChamp();
        pclTrouve->nLibere();
      }
    }
    // Without a VM's answer, a window of that name.
    if (pclCible == nullptr) pclCible = pclChercheFenetre(appelant, sFenetre.pszOuVide());
    CConteneurChamps* pclConteneur = pclCible != nullptr ? pclCible->pclGetConteneurEnfants() : nullptr;
    if (pclConteneur == nullptr) {
      SignaleErreur(appelant, ox::kErrorCopyTargetInvalid, sFenetre.pszOuVide(), pclSource->pszGetNom());
      return nullptr;
    }
    pszNouveau = wcschr(pszNom, L'.') + 1;
    demande.pclConteneur = pclConteneur;
    demande.hParent = pclConteneur->Proprietaire().hGetHwndProprietaire();
    if (demande.hParent == nullptr) demande.hParent = pclCible->hGetHwnd();
  }
  if (pclSource->pclGetFenetreMere() == nullptr) return nullptr;

  // The position comes in the program's units, those its length properties read and write: device pixels of the
  // source from here on.
  demande.pszNom = pszNouveau;
  demande.x = x == ox::kPositionSource ? ox::kPositionSource : pclSource->nLongueurVersEcran(x);
  demande.y = y == ox::kPositionSource ? ox::kPositionSource : pclSource->nLongueurVersEcran(y);
  demande.nMode = ox::kCopieLangage;
  CChamp* pclCopie = pclDupliqueChamp(*pclSource, demande, appelant.pclGetErreur());
  if (pclCopie == nullptr) return nullptr;
  pclCopie->nEnvoieNotification(kNotificationCreation);
  pclCopie->FinCreation();
  return pclCopie->pclGetReference();
}
