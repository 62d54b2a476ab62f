// The language functions that move the keyboard focus to a control, a column or a window, at once or once the
// running processing has ended, and the giving of the focus that other code shares with them.
#include "functions/focus/focus_functions.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <cwchar>

#include "bridge/context/application_context.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/base/focus_change.h"
#include "controls/base/tab_keyboard.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"

namespace {

using ox::fn::Fonction;

constexpr int32_t kTypeFenetre = static_cast<int32_t>(ox::ControlType::Window);
constexpr int32_t kTypeActiveX = static_cast<int32_t>(ox::ControlType::ActiveX);

// How the focus was asked for, as the application context records it.
constexpr int32_t kDemandeImmediateEtArret = ox::kFocusRequestNowThenStop;
constexpr int32_t kDemandeDifferee = ox::kFocusRequestDeferred;
constexpr int32_t kDemandeImmediate = ox::kFocusRequestNow;

// The focus is given as the program's navigation does it.
constexpr int32_t kModeFocusProgramme = 4;
constexpr int32_t kTypeTable = static_cast<int32_t>(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = static_cast<int32_t>(ox::ControlType::HierarchicalTable);
// SetWindowPos flags that activate a window without moving, sizing or reordering it.
constexpr UINT kActivationSeule = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
// The relative lookup of an indexed name searches the referenced object's siblings.
constexpr int32_t kRechercheRelative = 2;

CFenetre* pclCommeFenetre(CChamp& champ) {
  return champ.nGetType() == kTypeFenetre ? dynamic_cast<CFenetre*>(&champ) : nullptr;
}

// Warnings of the focus go to the VM through the control's execution context (its checking mode).
template <typename... Args>
void Avertit(CChamp& champ, uint32_t nAvertissement, const Args&... arguments) {
  ErreurAvertissement(&champ, false, nAvertissement, arguments...);
}

// A window takes the focus when it has its native window and is active, visible and enabled. The controls' own test
// asks for a place in a tab order as well, which no window has.
bool bFenetrePeutPrendreFocus(CFenetre& fenetre) {
  const HWND hFenetre = fenetre.hGetHwnd();
  return hFenetre && fenetre.bEstActif() && fenetre.bEstVisible() && IsWindowVisible(hFenetre) &&
         IsWindowEnabled(hFenetre);
}

void ActiveFenetre(CFenetre& fenetre) {
  if (!bFenetrePeutPrendreFocus(fenetre)) {
    Avertit(fenetre, ox::kWarningWindowCannotTakeFocus, fenetre.pszGetNom());
    return;
  }
  const HWND hFenetre = fenetre.hGetHwnd();
  if (fenetre.Mdi().bFilleMdi()) {
    CFenetre* pclCadre = fenetre.Mdi().pclPremierActif;
    if (pclCadre != nullptr && pclCadre->pclGetFilleMDIActive(false) == &fenetre) {
      fenetre.OnActivation(0, false);
      if (hFenetre) SetWindowPos(hFenetre, nullptr, 0, 0, 0, 0, kActivationSeule);
      return;
    }
    if (pclCadre != nullptr && hFenetre)
      if (HWND hClient = pclCadre->hGetClientMDI())
        SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hFenetre), 0);
    return;
  }
  if (hFenetre) SetWindowPos(hFenetre, nullptr, 0, 0, 0, 0, kActivationSeule);
}

// The control of a table column whose table edits its cells in place and can take the focus: hidden between two
// editings, it takes the focus all the same, the table showing it over the current row.
bool bCelluleEditable(CChamp& objet) {
  CChamp* pclParent = objet.Hierarchie().pclProprietaire;
  CChampTable* pclTable = pclParent != nullptr ? pclParent->pclGetChampTable() : nullptr;
  if (pclTable == nullptr || pclTable->nGetIndiceColonneDuChamp(&objet) < 0) return false;
  return pclTable->m_bModeEdition != 0 && pclTable->bPeutPrendreFocus();
}

// The looper whose template controls hold the control (one of them or a control inside one), or null. A row's own
// copy (with windows per row) stands in its row already and takes the focus there.
CChampZoneRepetee* pclBoucleDeModele(CChamp& objet) {
  for (CChamp* pclChamp = &objet; pclChamp != nullptr;) {
    CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur();
    CChamp* pclProprietaire = pclConteneur != nullptr ? pclConteneur->pclGetChampProprietaire() : nullptr;
    if (pclProprietaire == nullptr || pclProprietaire == pclChamp) return nullptr;
    if (auto* pclBoucle = dynamic_cast<CChampZoneRepetee*>(pclProprietaire))
      return pclBoucle->ConteneurModeles().bContientDescendant(&objet) ? pclBoucle : nullptr;
    pclChamp = pclProprietaire;
  }
  return nullptr;
}

}  // namespace

HWND hGetHandleObjet(CChamp& objet) {
  // TODO(hosted): an ActiveX control (type 17) answers the window of its hosted component.
  if (objet.nGetType() == kTypeActiveX) return nullptr;
  return objet.hGetHwnd();
}

ox::IVoletOnglet* pclGetVoletDeChamp(CChamp& champ) {
  for (CConteneurChamps* pclConteneur = champ.pclGetConteneur(); pclConteneur != nullptr;
       pclConteneur = pclConteneur->pclGetConteneurParent()) {
    if (ox::IVoletOnglet* pclVolet = pclConteneur->Proprietaire().pclGetVoletPropre()) return pclVolet;
  }
  return nullptr;
}

CChamp* pclGetChampActifFenetre(CFenetre* pclFenetre) {
  if (pclFenetre == nullptr) return nullptr;
  CChamp* pclChamp = pclFenetre->pclGetChampEnCours();
  // A table or tree table whose cell is edited in place answers the column being edited, through the column's own
  // control.
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  if (nType != kTypeTable && nType != kTypeTableHierarchique) return pclChamp;
  CChampTable* pclTable = pclChamp->pclGetChampTable();
  CColonne* pclColonne = pclTable != nullptr ? pclTable->pclGetColonneEditee() : nullptr;
  CChamp* pclCellule = pclColonne != nullptr ? pclColonne->pclGetChampCellule() : nullptr;
  return pclCellule != nullptr ? pclCellule : pclChamp;
}

void DonneFocusObjet(CChamp& objet, CObjet* pclSource, CObjetComposante* pclAppelant) {
  if (gpclContexteApplication != nullptr) gpclContexteApplication->SetCibleFocusDifferee(nullptr);
  if (ox::IVoletOnglet* pclVolet = pclGetVoletDeChamp(objet)) {
    ox::IOngletVolets* pclOnglet = pclVolet->pclGetOnglet();
    if (pclOnglet != nullptr && pclOnglet->nGetVoletAffiche() != pclVolet->nGetIndiceVolet()) {
      // The tab shows the control's pane when the pane can be selected.
      if (auto* pclPilote = dynamic_cast<ox::OngletClavier*>(pclOnglet))
        pclPilote->bAfficheVolet(pclVolet->nGetIndiceVolet());
    }
  }
  if (CFenetre* pclFenetre = pclCommeFenetre(objet)) {
    ActiveFenetre(*pclFenetre);
    return;
  }
  if (pclSource == nullptr && pclAppelant != nullptr) pclSource = pclGetChampCourant(*pclAppelant, ox::fn::kChampSeul);
  (void)pclSource;
  CFenetre* pclFenetre = objet.pclGetFenetreMere();
  CChamp* pclPerdant = pclGetChampActifFenetre(pclFenetre);
  const HWND hObjet = hGetHandleObjet(objet);
  if (!hObjet) return;
  // A looper's template control waits out of sight while no row is being typed into: the looper starts the entry of
  // its caret row with it, which brings the live row over that row and gives the control the focus.
  if (CChampZoneRepetee* pclBoucle = pclBoucleDeModele(objet); pclBoucle != nullptr && !pclBoucle->m_bEnSaisie) {
    const ox::Reference<CChamp> tenu(&objet);
    pclBoucle->DonneFocusChamp(&objet, false, kModeFocusProgramme);
    return;
  }
  const HWND hFenetre = pclFenetre != nullptr ? pclFenetre->hGetHwnd() : nullptr;
  if (!IsWindowVisible(hObjet) && hFenetre && IsWindowVisible(hFenetre) && !bCelluleEditable(objet)) {
    // A hidden control hands the focus to the one that follows it in its container's tab order.
    CConteneurChamps* pclConteneur = objet.pclGetConteneur();
    CChamp* pclSuivant = pclConteneur != nullptr ? pclConteneur->pclGetSuivantOrdre(ox::nNumeroOrdre(objet)) : nullptr;
    if (pclSuivant == nullptr) {
      Avertit(objet, ox::kWarningHiddenControlNoFocus, objet.pszGetNom());
      return;
    }
    Avertit(objet, ox::kWarningFocusToNextControl, objet.pszGetNom(), pclSuivant->pszGetNom());
    pclSuivant->DonneFocus(kModeFocusProgramme, nullptr);
    return;
  }
  // The control's own focus change tells the control that lost the focus and the one that gained it.
  (void)pclPerdant;
  objet.DonneFocus(kModeFocusProgramme, nullptr);
}

namespace {

// The object of a reference for the focus functions; the object whose code runs without one. Null after error
// 10063 for a reference that designates nothing, or an object that is neither a control, a window nor a column.
CChamp* pclObjetFocus(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (pclReference == nullptr) return pclGetChampCourant(appelant, ox::fn::kChampSeul);
  CObjet* pclElement = pclReference->pclGetElement();
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszOuVide(pclReference->pszGetNom()), L"?");
    return nullptr;
  }
  // A table column is the deferred target as its cell's control.
  CChamp* pclChamp = pclElement->pclCommeChamp();
  if (pclChamp == nullptr && pclElement->pclCommeColonne() != nullptr)
    pclChamp = static_cast<CColonne*>(pclElement->pclCommeColonne())->pclGetChampCellule();
  if (pclChamp == nullptr) {
    CChaine sGenre;
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszOuVide(pclElement->pszGetNom()),
                  pclElement->sGetTexteHote(sGenre).pszOuVide());
    return nullptr;
  }
  return pclChamp;
}

// A table column takes the focus through its own operation: the table edits its cell in the current row. False
// when the reference designates no column.
bool bColonnePrendFocus(IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  auto* pclColonne = pclElement != nullptr ? dynamic_cast<CColonne*>(pclElement->pclCommeColonne()) : nullptr;
  if (pclColonne == nullptr) return false;
  pclColonne->bPrendFocus(ox::kFocusReasonNavigation);
  return true;
}

void RetientCible(CChamp& objet, int32_t nGenre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return;
  pclContexte->SetChampFocusEnAttente(&objet);
  pclContexte->SetGenreDemandeFocus(nGenre);
}

// 42: the focus now, then the running processing ends.
void DonneFocusChampEtInterrompt(CObjetComposante& appelant, CChamp& objet) {
  RetientCible(objet, kDemandeImmediateEtArret);
  DonneFocusObjet(objet, nullptr, nullptr);
  if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) pclVM->InterromptTraitement(ox::kInterruptEventCode);
}
void DonneFocusEtInterrompt(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (bColonnePrendFocus(pclReference)) {
    if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) pclVM->InterromptTraitement(ox::kInterruptEventCode);
    return;
  }
  if (CChamp* pclObjet = pclObjetFocus(appelant, pclReference)) DonneFocusChampEtInterrompt(appelant, *pclObjet);
}
void DonneFocusCodeEtInterrompt(CObjetComposante& appelant) { DonneFocusEtInterrompt(appelant, nullptr); }

// 128: the object becomes the deferred focus target; nothing moves now.
void DonneFocusChampDiffere(CChamp& objet) {
  RetientCible(objet, kDemandeDifferee);
  if (gpclContexteApplication != nullptr) gpclContexteApplication->SetCibleFocusDifferee(&objet);
}
void DonneFocusDiffere(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (CChamp* pclObjet = pclObjetFocus(appelant, pclReference)) DonneFocusChampDiffere(*pclObjet);
}

// 264: the focus now; the running processing goes on.
void DonneFocusImmediat(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  if (bColonnePrendFocus(pclReference)) return;
  CChamp* pclObjet = pclObjetFocus(appelant, pclReference);
  if (pclObjet == nullptr) return;
  RetientCible(*pclObjet, kDemandeImmediate);
  DonneFocusObjet(*pclObjet, nullptr, nullptr);
}
void DonneFocusCodeImmediat(CObjetComposante& appelant) { DonneFocusImmediat(appelant, nullptr); }

// The control of a family named alike that bears the index: "NAME[n]" from the part of the name before its first
// '[', else "NAME_n" after the whole name; null when neither names an object beside the reference.
CObjet* pclObjetIndice(IReferenceChamp& reference, int32_t nIndice) {
  const wchar_t* pszNom = pszOuVide(reference.pszGetNom());
  if (const wchar_t* pszCrochet = std::wcschr(pszNom, L'[')) {
    CChaine sBase;
    sBase.AffecteN(pszNom, static_cast<int32_t>(pszCrochet - pszNom));
    const CChaine sCandidat(L"%s[%d]", sBase.pszOuVide(), nIndice);
    if (CObjet* pclTrouve = reference.pclChercheMembre(sCandidat.pszOuVide(), kRechercheRelative)) return pclTrouve;
  }
  const CChaine sCandidat(L"%s_%d", pszNom, nIndice);
  return reference.pclChercheMembre(sCandidat.pszOuVide(), kRechercheRelative);
}

// The found object as the focus functions accept it, or null after error 10063.
CChamp* pclObjetTrouve(CObjetComposante& appelant, CObjet& trouve) {
  CChamp* pclChamp = trouve.pclCommeChamp();
  if (pclChamp == nullptr) {
    CChaine sGenre;
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszOuVide(trouve.pszGetNom()),
                  trouve.sGetTexteHote(sGenre).pszOuVide());
  }
  return pclChamp;
}

// 42 syntax 3: the focus to the control that bears the index, else to the referenced control itself.
void DonneFocusIndice(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nIndice) {
  if (pclReference == nullptr) {
    DonneFocusEtInterrompt(appelant, nullptr);
    return;
  }
  if (CObjet* pclTrouve = pclObjetIndice(*pclReference, nIndice)) {
    if (CChamp* pclObjet = pclObjetTrouve(appelant, *pclTrouve)) DonneFocusChampEtInterrompt(appelant, *pclObjet);
    return;
  }
  DonneFocusEtInterrompt(appelant, pclReference);
}

// 128 syntax 2: the deferred focus to the control that bears the index; error 10074 when none does.
void DonneFocusDiffereIndice(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nIndice) {
  if (pclReference == nullptr) {
    DonneFocusDiffere(appelant, nullptr);
    return;
  }
  CObjet* pclTrouve = pclObjetIndice(*pclReference, nIndice);
  if (pclTrouve == nullptr) {
    SignaleErreur(appelant, ox::kErrorIndexedControlMissing, pszOuVide(pclReference->pszGetNom()), nIndice);
    return;
  }
  if (CChamp* pclObjet = pclObjetTrouve(appelant, *pclTrouve)) DonneFocusChampDiffere(*pclObjet);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger;
constexpr uint32_t kReference = ox::arg::kControlReference;

constexpr DescSyntaxe k42[] = {Syntaxe<Fonction::kGiveFocus, DonneFocusCodeEtInterrompt, kRien>(),
                               Syntaxe<Fonction::kGiveFocus, DonneFocusEtInterrompt, kRien, kReference>(),
                               Syntaxe<Fonction::kGiveFocus, DonneFocusIndice, kRien, kReference, kEntier>()};
constexpr DescSyntaxe k128[] = {
    Syntaxe<Fonction::kActivateControlNext, DonneFocusDiffere, kRien, kReference>(),
    Syntaxe<Fonction::kActivateControlNext, DonneFocusDiffereIndice, kRien, kReference, kEntier>()};
constexpr DescSyntaxe k264[] = {Syntaxe<Fonction::kGiveFocusNow, DonneFocusCodeImmediat, kRien>(),
                                Syntaxe<Fonction::kGiveFocusNow, DonneFocusImmediat, kRien, kReference>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kGiveFocus, k42),
    ox::fn::Ligne(Fonction::kActivateControlNext, k128),
    ox::fn::Ligne(Fonction::kGiveFocusNow, k264),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFocus = {"focus", kLignes};
}  // namespace ox::fn
