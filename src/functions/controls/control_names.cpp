#include "functions/controls/control_names.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"

namespace {

constexpr wchar_t kSansFenetre[] = L"(_NULL)";
// A bound on the nesting of panes and containers walked, against a cycle in a damaged hierarchy.
constexpr int32_t kNiveauxMax = 64;

// Member `nIndice` of a list becomes the control's reference (null without control); the list holds its own.
void SetReferenceListe(IMachineVirtuelle& vm, void* pclListe, int32_t nIndice, CChamp* pclChamp) {
  IReferenceChamp* pclReference = pclChamp != nullptr ? pclChamp->pclGetReference() : nullptr;
  vm.SetValeurListe(pclListe, nIndice, &pclReference, ox::arg::kControlReference);
  if (pclReference != nullptr) pclReference->nLibere();
}

// The control that owns the container holding the control, or null when the control lies in its window. A pane
// names nothing: the search goes on from the control whose page it is.
CChamp* pclChampConteneur(CChamp& champ) {
  CChamp* pclCourant = &champ;
  for (int32_t nNiveaux = 0; nNiveaux < kNiveauxMax; ++nNiveaux) {
    CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
    if (pclConteneur == nullptr) return nullptr;
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (pclProprietaire == nullptr) return nullptr;
    CChamp& proprietaire = *pclProprietaire;
    if (&proprietaire == pclCourant || proprietaire.pclGetChampFenetreMere() == nullptr) return nullptr;
    CChamp* pclOnglet = pclConteneur->Proprietaire().pclGetProprietaireVolet();
    if (pclOnglet == nullptr) return &proprietaire;
    if (pclOnglet == pclCourant) return nullptr;
    pclCourant = pclOnglet;
  }
  return nullptr;
}

}  // namespace

void NomCompletChamp(CObjetComposante& appelant, CChamp& champ, CChaine& sNom) {
  // The edit part and the drop-down of a combo box are the combo box to the program.
  if (CChamp* pclCombo = champ.Hierarchie().pclProprietaire;
      pclCombo != nullptr && pclCombo != &champ &&
      (bEstDeType(pclCombo, ox::ControlType::ComboBox) || bEstDeType(pclCombo, ox::ControlType::ComboBoxVariant))) {
    NomCompletChamp(appelant, *pclCombo, sNom);
    return;
  }
  sNom.Affecte(champ.pszGetNom());
  // A control held by a table or tree table is named by the column whose own control it is, else by the table.
  if (CChamp* pclPorteur = champ.Hierarchie().pclProprietaire;
      pclPorteur != nullptr && pclPorteur != &champ &&
      (bEstDeType(pclPorteur, ox::ControlType::Table) || bEstDeType(pclPorteur, ox::ControlType::HierarchicalTable))) {
    CChampTable* pclTable = pclPorteur->pclGetChampTable();
    const int32_t nColonne = pclTable != nullptr ? pclTable->nGetIndiceColonneDuChamp(&champ) : -1;
    sNom.Affecte(nColonne >= 0 ? pclTable->pclGetColonne(nColonne)->pszGetNom() : pclPorteur->pszGetNom());
  }
  CChamp* pclConteneurChamp = pclChampConteneur(champ);
  if (pclConteneurChamp != nullptr && pclConteneurChamp->pclGetRangeeHote() != nullptr) {
    // A container control repeated in a looper's rows is not one object to the program: the control's own full
    // name designates it.
    champ.GetNomComplet(sNom);
  } else if (CChamp* pclConteneur = pclConteneurChamp) {
    const CChaine sBase(L"%s", sNom.pszOuVide());
    sNom.AffecteConcatenation(pclConteneur->pszGetNom(), L".", sBase.pszOuVide());
    // A bare name that designates another object of the program is not enough: the control's own full name.
    if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) {
      if (IReferenceChamp* pclReference = pclVM->pclChercheReference(sBase.pszOuVide())) {
        CObjet* pclAutre = pclReference->pclGetElement();
        pclReference->nLibere();
        if (pclAutre != nullptr && pclAutre != &champ) {
          champ.GetNomComplet(sNom);
          return;
        }
      }
    }
  }
  CFenetre* pclCourante = pclGetFenetreCouranteOuProjet(appelant);
  if (pclCourante == nullptr) {
    sNom.Vide();
    return;
  }
  CFenetre* pclFenetre = champ.pclGetFenetreMere();
  if (pclFenetre != pclCourante) {
    const CChaine sBase(L"%s", sNom.pszOuVide());
    sNom.AffecteConcatenation(pclFenetre != nullptr ? pclFenetre->pszGetNom() : kSansFenetre, L".", sBase.pszOuVide());
  }
  // A control of a pane made at run time is named after the pane's tab control and the pane's number.
  CConteneurChamps* pclConteneur = champ.pclGetConteneur();
  ox::IVoletOnglet* pclVolet = pclConteneur != nullptr ? pclConteneur->Proprietaire().pclGetVoletPropre() : nullptr;
  auto* pclChampVolet = dynamic_cast<CChamp*>(pclVolet);
  if (pclChampVolet == nullptr || !pclChampVolet->bCreeALExecution()) return;
  auto* pclOnglet = dynamic_cast<CChamp*>(pclVolet->pclGetOnglet());
  if (pclOnglet == nullptr) return;
  const CChaine sBase(L"%s", sNom.pszOuVide());
  sNom.Affecte(
      CChaine(L"%s[%d].%s", pszOuVide(pclOnglet->pszGetNom()), pclVolet->nGetIndiceVolet() + 1, sBase.pszOuVide())
          .pszOuVide());
}

void* pclCreeResultatNomReference(CObjetComposante& appelant, const wchar_t* pszNom, CChamp* pclChamp) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  void* pclListe = pclVM->pclCreeListeValeurs(appelant.nGetAppel(), 2);
  CChaineVM sNom(pszNom != nullptr ? pszNom : L"");
  pclVM->SetValeurListe(pclListe, 0, sNom.ppVariable(), ox::arg::kString79);
  SetReferenceListe(*pclVM, pclListe, 1, pclChamp);
  return pclListe;
}

void* pclCreeListeDeuxReferences(CObjetComposante& appelant, CChamp* pclPremier, CChamp* pclSecond) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  void* pclListe = pclVM->pclCreeListeReferences(appelant.nGetAppel(), 2);
  if (pclListe == nullptr) return nullptr;
  SetReferenceListe(*pclVM, pclListe, 0, pclPremier);
  SetReferenceListe(*pclVM, pclListe, 1, pclSecond);
  return pclListe;
}

void* pclCreeListeDeuxReferencesVides(CObjetComposante& appelant) {
  return pclCreeListeDeuxReferences(appelant, nullptr, nullptr);
}

void* pclCreeListeUneReference(CObjetComposante& appelant, CChamp* pclChamp) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  void* pclListe = pclVM->pclCreeListeValeurs(appelant.nGetAppel(), 1);
  if (pclListe == nullptr) return nullptr;
  SetReferenceListe(*pclVM, pclListe, 0, pclChamp);
  return pclListe;
}

CChamp* pclGetChampFocus() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  HWND hFocus =
      pclContexte != nullptr && pclContexte->hGetFocusForce() != nullptr ? pclContexte->hGetFocusForce() : GetFocus();
  CFenetre* pclPrincipale = pclGetFenetrePrincipale();
  if (hFocus == nullptr) return pclPrincipale != nullptr ? pclPrincipale->pclGetChampEnCours() : nullptr;
  if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFocus)) return pclChamp;
  if (pclPrincipale != nullptr && pclPrincipale->hGetHwnd() == hFocus) return pclPrincipale->pclGetChampEnCours();
  return nullptr;
}

void NomChampFocus(CObjetComposante& appelant, CChaine& sNom, CChamp*& pclChamp) {
  sNom.Vide();
  pclChamp = nullptr;
  CContexteApplication* pclContexte = gpclContexteApplication;
  HWND hFocus =
      pclContexte != nullptr && pclContexte->hGetFocusForce() != nullptr ? pclContexte->hGetFocusForce() : GetFocus();
  CFenetre* pclCourante = pclGetFenetreCourante(appelant);
  CChamp* pclTrouve = nullptr;
  if (hFocus == nullptr) {
    CFenetre* pclPrincipale = pclGetFenetrePrincipale();
    pclTrouve = pclPrincipale != nullptr ? pclPrincipale->pclGetChampEnCours() : nullptr;
  } else if (pclCourante != nullptr && pclCourante->hGetHwnd() == hFocus) {
    pclTrouve = pclCourante->pclGetChampEnCours();
  } else {
    pclTrouve = CChamp::pclGetChampParHwnd(hFocus);
    if (pclTrouve == nullptr && pclCourante != nullptr) pclTrouve = pclCourante->pclGetChampEnCours();
  }
  // A window is no focused control.
  if (pclTrouve == nullptr || pclTrouve->pclGetChampFenetreMere() == nullptr) return;
  NomCompletChamp(appelant, *pclTrouve, sNom);
  pclChamp = pclTrouve;
}

int32_t nOptionCouranteInterrupteur(CChamp& champ) {
  auto* pclInterrupteur = dynamic_cast<CChampInterrupteur*>(&champ);
  return pclInterrupteur != nullptr ? pclInterrupteur->nGetOptionCourante() : -1;
}

// The object that a name designates as the running code sees it: the VM's answer, else a window of that name,
// else a control of the running window.
CObjet* pclObjetDesigne(CObjetComposante& appelant, const wchar_t* pszNom) {
  if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) {
    if (IReferenceChamp* pclReference = pclVM->pclChercheReference(pszNom)) {
      CObjet* pclObjet = pclReference->pclGetElement();
      pclReference->nLibere();
      if (pclObjet != nullptr) return pclObjet;
    }
  }
  if (CFenetre* pclFenetre = pclChercheFenetre(appelant, pszNom)) return pclFenetre;
  return pclChercheChampDepuisCode(appelant, pszNom);
}
