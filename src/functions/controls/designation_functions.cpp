// The language functions that tell the program which object is meant: the control that has the focus or a window's
// current control, an object's parent, and the tab pane or tab control that holds a control, as a name or as a
// designation value {full name, reference}.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_type.h"
#include "controls/base/control_type_kinds.h"
#include "functions/controls/control_names.h"
#include "functions/focus/focus_functions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"

namespace {

// The name that a column without a table gives as its parent's.
constexpr wchar_t kSansTable[] = L"(_NULL)";

using ox::fn::Fonction;

constexpr int32_t kTypeFenetre = static_cast<int32_t>(ox::ControlType::Window);

void* pclDesignationVide(CObjetComposante& appelant) { return pclCreeResultatNomReference(appelant, L"", nullptr); }

// 29 syntax 1: the control that has the focus, by its full name.
void* pclChampFocus(CObjetComposante& appelant) {
  CChaine sNom;
  CChamp* pclChamp = nullptr;
  NomChampFocus(appelant, sNom, pclChamp);
  return pclCreeResultatNomReference(appelant, sNom.pszOuVide(), pclChamp);
}

// 29 syntax 2: the current control of the named window; the empty designation without window or control.
void* pclChampEnCoursFenetre(CObjetComposante& appelant, CChaineVM sNom) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszOuVide(sNom.pszTexte()));
  CChamp* pclChamp = pclFenetre != nullptr ? pclFenetre->pclGetChampEnCours() : nullptr;
  if (pclChamp == nullptr) return pclDesignationVide(appelant);
  CChaine sComplet;
  NomCompletChamp(appelant, *pclChamp, sComplet);
  return pclCreeResultatNomReference(appelant, sComplet.pszOuVide(), pclChamp);
}

// 123: the window from which a window was opened; the window of a control.
void* pclParentObjet(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) return pclDesignationVide(appelant);
  if (CObjet* pclColonne = pclElement->pclCommeColonne()) {
    // A column's parent is its table.
    CChamp* pclTable = pclColonne->pclGetChamp();
    return pclCreeResultatNomReference(appelant, pclTable != nullptr ? pclTable->pszGetNom() : kSansTable, pclTable);
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  if (pclChamp == nullptr) return pclDesignationVide(appelant);
  if (pclChamp->nGetType() == kTypeFenetre) {
    auto* pclFenetre = dynamic_cast<CFenetre*>(pclChamp);
    CFenetre* pclParent = pclFenetre != nullptr ? pclFenetre->Mdi().pclFenetreParente : nullptr;
    if (pclParent == nullptr) return pclDesignationVide(appelant);
    return pclCreeResultatNomReference(appelant, pclParent->pszGetNomOuAlias(), pclParent);
  }
  if (!ox::bEstTypeChamp(pclChamp->nGetType())) return pclDesignationVide(appelant);
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (pclFenetre == nullptr) return pclDesignationVide(appelant);
  return pclCreeResultatNomReference(appelant, pclFenetre->pszGetNom(), pclFenetre);
}

// The control of a designation that lies in a tab pane, with the pane; null for any other object.
CChamp* pclChampDansVolet(CObjet* pclObjet, ox::IVoletOnglet*& pclVolet) {
  pclVolet = nullptr;
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp == nullptr || pclChamp->nGetType() == kTypeFenetre || !ox::bEstTypeChamp(pclChamp->nGetType()))
    return nullptr;
  pclVolet = pclGetVoletDeChamp(*pclChamp);
  return pclVolet != nullptr ? pclChamp : nullptr;
}

// 224: the name of the tab control whose pane holds the control; a null string otherwise.
void sNomOngletDeChamp(CObjetComposante&, CChaineVM& sResultat, CObjet* pclObjet) {
  ox::IVoletOnglet* pclVolet = nullptr;
  if (pclChampDansVolet(pclObjet, pclVolet) == nullptr) return;
  ox::IOngletVolets* pclOnglet = pclVolet->pclGetOnglet();
  if (pclOnglet != nullptr) sResultat.nAffecte(pszOuVide(pclOnglet->pszGetNomOnglet()));
}

// 632: {name, reference} of the pane that holds the control; the empty designation otherwise.
void* pclVoletDeChamp(CObjetComposante& appelant, CObjet* pclObjet) {
  ox::IVoletOnglet* pclVolet = nullptr;
  if (pclChampDansVolet(pclObjet, pclVolet) == nullptr) return pclDesignationVide(appelant);
  CChamp* pclChampVolet = pclVolet->ConteneurVolet().pclGetChampProprietaire();
  if (!pclChampVolet) return pclDesignationVide(appelant);
  return pclCreeResultatNomReference(appelant, pszOuVide(pclChampVolet->pszGetNom()), pclChampVolet);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kChaine = ox::arg::kString79;
constexpr uint32_t kNom = ox::arg::kWindowName, kDesignation = ox::arg::kControlDesignation;
constexpr uint32_t kListe = ox::arg::kValueList, kReference = ox::arg::kControlReference;

constexpr DescSyntaxe k29[] = {Syntaxe<Fonction::kFocusedControl, pclChampFocus, kListe>(),
                               Syntaxe<Fonction::kFocusedControl, pclChampEnCoursFenetre, kListe, kNom>()};
constexpr DescSyntaxe k123[] = {Syntaxe<Fonction::kHoldingWindow, pclParentObjet, kListe, kReference>()};
constexpr DescSyntaxe k224[] = {Syntaxe<Fonction::kPointedControlName, sNomOngletDeChamp, kChaine, kDesignation>()};
constexpr DescSyntaxe k632[] = {Syntaxe<Fonction::kControlPane, pclVoletDeChamp, kListe, kDesignation>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kFocusedControl, k29),
    ox::fn::Ligne(Fonction::kHoldingWindow, k123),
    ox::fn::Ligne(Fonction::kPointedControlName, k224),
    ox::fn::Ligne(Fonction::kControlPane, k632),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleDesignations = {"object designations", kLignes};
}  // namespace ox::fn
