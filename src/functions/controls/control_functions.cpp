// The language functions that make, copy and delete controls at run time, and that change the window an
// internal-window control shows.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_code_context.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_cloning.h"
#include "controls/base/control_container.h"
#include "controls/base/control_type_kinds.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/objects/reference_snapshot.h"
#include "draw/effects/value_list.h"
#include "draw/transitions/view_transition.h"
#include "functions/controls/control_cloning.h"
#include "functions/controls/control_names.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/tables/table_access.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

// Factory types that the creation treats apart.
constexpr int32_t kTypeEdit = 2;
constexpr int32_t kTypeImage = 8;
constexpr int32_t kTypeCombo = 14;
constexpr int32_t kTypeColonne = 56;
constexpr int32_t kTypeColonneVariante = 110;
constexpr int32_t kTypeVolet = 57;
// The language's creation constants: combo boxes, edit kinds and the image.
constexpr int32_t kComboSaisie = 10001;
constexpr int32_t kComboListe = 10002;
constexpr int32_t kSaisiePremiere = 20001;
constexpr int32_t kSaisieDerniere = 20006;
constexpr int32_t kImageOption = 30001;
// The edit kind of each of 20001 to 20006.
constexpr int32_t kGenresSaisie[] = {0, 2, 3, 1, 4, 5};
// The extra value of a creation whose call leaves it out.
constexpr int32_t kExtraParDefaut = 1;

// The factory type of a creation constant, with the options it sets in the request.
int32_t nTypeCreationChamp(int32_t nType, ox::DemandeCreationChamp& demande) {
  if (nType == kComboSaisie || nType == kComboListe) {
    demande.nEditionCombo = nType == kComboSaisie ? 1 : 0;
    return kTypeCombo;
  }
  if (nType >= kSaisiePremiere && nType <= kSaisieDerniere) {
    demande.nPropriete61 = kGenresSaisie[nType - kSaisiePremiere];
    return kTypeEdit;
  }
  if (nType == kImageOption) {
    demande.nReglageCombo = 1;
    return kTypeImage;
  }
  return nType;
}

// The control that a name designates as the running code sees it, or null.
CChamp* pclElementDesigne(CObjetComposante& appelant, const wchar_t* pszNom) {
  CObjet* pclObjet = pclObjetDesigne(appelant, pszNom);
  return pclObjet != nullptr ? pclObjet->pclGetChamp() : nullptr;
}

// The control types that a column's cells can hold.
constexpr int32_t kTypesCellule[] = {2, 3, 5, 8, 10, 14, 23, 31, 40, 85, 110};

bool bTypeCellulePossible(int32_t nType) {
  for (const int32_t nPossible : kTypesCellule)
    if (nPossible == nType) return true;
  return false;
}

// A column made at run time: the name is "TABLE.COLUMN", the type a creation constant of its cells' control.
IReferenceChamp* pclCreeColonneDynamique(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nType) {
  CChaine sTable;
  if (!bCoupeAuPoint(pszNom, sTable)) {
    SignaleErreur(appelant, ox::kErrorColumnNameWithoutParent);
    return nullptr;
  }
  const wchar_t* pszColonne = wcschr(pszNom, L'.') + 1;
  CChamp* pclTable = pclElementDesigne(appelant, sTable.pszOuVide());
  if (pclTable == nullptr) {
    SignaleErreur(appelant, ox::kErrorCreationParentInvalid, sTable.pszOuVide(), pszColonne);
    return nullptr;
  }
  if (pclTable->pclGetChampTable() == nullptr) {
    SignaleErreur(appelant, ox::kErrorColumnParentNotTable, sTable.pszOuVide());
    return nullptr;
  }
  ox::DemandeCreationChamp demande;
  const int32_t nCellule = nType == kTypeColonne ? kTypeEdit : nTypeCreationChamp(nType, demande);
  if (!bTypeCellulePossible(nCellule)) {
    SignaleErreur(appelant, ox::kErrorCreationParentInvalid, sTable.pszOuVide(), pszColonne);
    return nullptr;
  }
  CColonne* pclColonne = pclTable->pclGetChampTable()->AjouteNouvelleColonne(pszColonne, nCellule);
  if (pclColonne == nullptr) {
    SignaleErreur(appelant, ox::kErrorOutOfMemoryRow, ox::fn::kTailleCelluleTable);
    return nullptr;
  }
  CChamp* pclCellule = pclColonne->pclGetChampCellule();
  if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclCellule); pclCombo != nullptr && nType != kTypeCombo) {
    // A combo that takes typing gets its edit part.
    pclCombo->SetSaisissable(nType == kComboSaisie);
    if (nType == kComboSaisie) pclCombo->CreeChampSaisie();
  } else if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclCellule);
             pclSaisie != nullptr && nType >= kSaisiePremiere && nType <= kSaisieDerniere) {
    pclSaisie->SetTypeSaisie(demande.nPropriete61);
  }
  // The column has no mark of its own: its cells' control tells that the program made it.
  if (pclCellule != nullptr) pclCellule->SetCreeALExecution(true);
  return static_cast<IReferenceChamp*>(pclColonne->pclGetInterface());
}

// A pane made at run time in the tab control of that name.
IReferenceChamp* pclCreeVoletDynamique(CObjetComposante& appelant, const wchar_t* pszNom) {
  auto* pclOnglet = dynamic_cast<CChampOngletBase*>(pclElementDesigne(appelant, pszOuVide(pszNom)));
  if (pclOnglet == nullptr) {
    SignaleErreur(appelant, ox::kErrorPaneParentNotTab, pszOuVide(pszNom));
    return nullptr;
  }
  CChampVolet* pclVolet = pclOnglet->pclAjouteVoletExecution();
  if (pclVolet == nullptr) {
    SignaleErreur(appelant, ox::kErrorNewPaneRefused);
    return nullptr;
  }
  return pclVolet->pclGetReference();
}

// Where a control of that name is made: the container, with the new name in the out string; null after an error.
CConteneurChamps* pclConteneurCreation(CObjetComposante& appelant, const wchar_t* pszNom, CChaine& sNouveau,
                                       bool& bColonne) {
  bColonne = false;
  CChaine sParent;
  if (bCoupeAuPoint(pszNom, sParent)) {
    const wchar_t* pszNouveau = wcschr(pszNom, L'.') + 1;
    CChamp* pclParent = pclElementDesigne(appelant, sParent.pszOuVide());
    if (pclParent == nullptr) {
      SignaleErreur(appelant, ox::kErrorCreationParentInvalid, sParent.pszOuVide(), pszNouveau);
      return nullptr;
    }
    if (CConteneurChamps* pclConteneur = pclParent->pclGetConteneurEnfants()) {
      sNouveau.Affecte(pszNouveau);
      return pclConteneur;
    }
    if (pclParent->pclGetChampTable() != nullptr) {
      bColonne = true;
      return nullptr;
    }
    SignaleErreur(appelant, ox::kErrorCreationParentInvalid, sParent.pszOuVide(), pszNouveau);
    return nullptr;
  }
  CChamp* pclCourant = pclGetChampCourant(appelant, ox::fn::kChampSeul);
  if (pclCourant == nullptr) {
    SignaleErreur(appelant, ox::kErrorCreationNoRunningControl, pszOuVide(pszNom));
    return nullptr;
  }
  // A control's code creates beside it; a window's code, in the window.
  CConteneurChamps* pclConteneur = pclCourant->pclGetConteneur();
  if (pclConteneur == nullptr) pclConteneur = pclCourant->pclGetConteneurEnfants();
  if (pclConteneur == nullptr) {
    SignaleErreur(appelant, ox::kErrorCreationParentInvalid, L"", pszOuVide(pszNom));
    return nullptr;
  }
  sNouveau.Affecte(pszOuVide(pszNom));
  return pclConteneur;
}

// 564: makes a control (or a column, or a pane) and answers a new reference to it; null after an error.
IReferenceChamp* pclCreeChampDynamique(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nType, int32_t x,
                                       int32_t y, int32_t nLargeur, int32_t nHauteur, int32_t nExtra) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM != nullptr && pclVM->bVerifieCreation(appelant.pclGetErreur())) return nullptr;
  IContexteCode* pclContexte = pclVM != nullptr ? pclVM->pclGetContexteCode() : nullptr;
  if (pclContexte != nullptr && pclContexte->bCreationRefusee()) {
    SignaleErreur(appelant, ox::kErrorCreationRefused);
    return nullptr;
  }
  if (nType == kTypeColonne || nType == kTypeColonneVariante) return pclCreeColonneDynamique(appelant, pszNom, nType);
  if (nType == kTypeVolet) return pclCreeVoletDynamique(appelant, pszNom);

  CChaine sNouveau;
  bool bColonne = false;
  CConteneurChamps* pclConteneur = pclConteneurCreation(appelant, pszNom, sNouveau, bColonne);
  if (bColonne) return pclCreeColonneDynamique(appelant, pszNom, nType);
  if (pclConteneur == nullptr) return nullptr;

  ox::DemandeCreationChamp demande;
  const int32_t nTypeFabrique = nTypeCreationChamp(nType, demande);
  // Positions and sizes are in the container window's lengths (its fixed scale or zoom); without a window they stay.
  CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
  CFenetre* pclFenetreConteneur = pclProprietaire ? pclFenetreDeChamp(pclProprietaire) : nullptr;
  const auto longueur = [&](int32_t n) {
    return pclFenetreConteneur != nullptr ? pclFenetreConteneur->nLongueurVersEcran(n) : n;
  };
  demande.x = longueur(x);
  demande.y = longueur(y);
  demande.nLargeur = longueur(nLargeur);
  demande.nHauteur = longueur(nHauteur);
  demande.nPropriete74 = nExtra;
  HWND hParent = pclConteneur->Proprietaire().hGetHwndProprietaire();
  if (hParent == nullptr && pclProprietaire) hParent = pclProprietaire->hGetHwnd();
  CChamp* pclChamp =
      pclConteneur->pclCreeChamp(nTypeFabrique, sNouveau.pszOuVide(), hParent, &demande, appelant.pclGetErreur());
  return pclChamp != nullptr ? pclChamp->pclGetReference() : nullptr;
}

// The syntaxes that omit arguments pass 0 for an omitted position or size and 1 for the omitted extra value.
template <typename... Valeurs>
IReferenceChamp* pclCreeChampSyntaxe(CObjetComposante& appelant, OXMOT nNom, int32_t nType, Valeurs... valeurs) {
  int32_t v[5] = {0, 0, 0, 0, kExtraParDefaut};
  int32_t i = 0;
  ((v[i++] = valeurs), ...);
  return pclCreeChampDynamique(appelant, reinterpret_cast<const wchar_t*>(nNom), nType, v[0], v[1], v[2], v[3], v[4]);
}
IReferenceChamp* pclCree1(CObjetComposante& a, OXMOT n, int32_t t) { return pclCreeChampSyntaxe(a, n, t); }
IReferenceChamp* pclCree2(CObjetComposante& a, OXMOT n, int32_t t, int32_t x) {
  return pclCreeChampSyntaxe(a, n, t, x);
}
IReferenceChamp* pclCree3(CObjetComposante& a, OXMOT n, int32_t t, int32_t x, int32_t y) {
  return pclCreeChampSyntaxe(a, n, t, x, y);
}
IReferenceChamp* pclCree4(CObjetComposante& a, OXMOT n, int32_t t, int32_t x, int32_t y, int32_t w) {
  return pclCreeChampSyntaxe(a, n, t, x, y, w);
}
IReferenceChamp* pclCree5(CObjetComposante& a, OXMOT n, int32_t t, int32_t x, int32_t y, int32_t w, int32_t h) {
  return pclCreeChampSyntaxe(a, n, t, x, y, w, h);
}
IReferenceChamp* pclCree6(CObjetComposante& a, OXMOT n, int32_t t, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t e) {
  return pclCreeChampSyntaxe(a, n, t, x, y, w, h, e);
}

// The controls of a container control leave their window, the controls of inner containers first.
void SupprimeControlesConteneur(CChamp& champ) {
  CConteneurChamps* pclConteneur = champ.pclGetConteneurEnfants();
  if (pclConteneur == nullptr) return;
  ox::ReferenceSnapshot<CChamp> enfants;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) enfants.Add(pclConteneur->pclGetChamp(i));
  for (CChamp* pclEnfant : enfants) {
    SupprimeControlesConteneur(*pclEnfant);
    if (CFenetre* pclFenetre = pclEnfant->pclGetFenetreMere()) pclFenetre->OnChampSupprime(pclEnfant);
  }
}

// 236 and 734: deletes a control, a container with its controls, a tab's pane with its controls (a window, or
// anything else, is left as it is).
void SupprimeElement(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) return;
  if (CObjet* pclObjetColonne = pclElement->pclCommeColonne()) {
    // A column goes from its table, each row losing its cell; the table lays its columns out again.
    auto* pclColonne = static_cast<CColonne*>(pclObjetColonne);
    CChamp* pclProprietaire = pclColonne->pclGetProprietaire();
    CChampTable* pclTable = pclProprietaire != nullptr ? pclProprietaire->pclGetChampTable() : nullptr;
    const int32_t nColonne = pclTable != nullptr ? pclTable->nGetIndiceColonne(pclColonne) : -1;
    if (nColonne < 0 || !pclTable->bSupprimeColonne(nColonne)) return;
    pclTable->CalculeDefilementHorizontal();
    if (pclTable->hGetHwnd() != nullptr) pclTable->InvalideTout(0, 0);
    return;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  if (pclChamp == nullptr) return;
  // A pane of a tab or a toolbox is no control of its own kind, but goes from its strip with its controls.
  auto* pclVolet = dynamic_cast<CChampVolet*>(pclChamp);
  if (pclVolet != nullptr && pclVolet->pclGetOngletBase() == nullptr) pclVolet = nullptr;
  if (pclVolet == nullptr && !ox::bEstTypeChamp(pclChamp->nGetTypeChamp())) return;
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (pclFenetre == nullptr) return;
  const ox::Reference<CChamp> garde(pclChamp);
  // The control's own running code ends before the control goes.
  if (pclGetChampCourant(appelant, ox::fn::kChampSeul) == pclChamp) {
    if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) pclVM->InterromptTraitement(ox::kInterruptEventCode);
  }
  SupprimeControlesConteneur(*pclChamp);
  // A pane leaves its strip first; the window forgets it once its owner has let it go.
  if (pclVolet != nullptr) {
    CChampOngletBase* pclOnglet = pclVolet->pclGetOngletBase();
    const ox::Reference<CChamp> gardeOnglet(pclOnglet);
    const int32_t nIndice = pclOnglet->nIndiceVolet(pclVolet);
    auto* pclOngletDynamique = dynamic_cast<CChampOnglet*>(pclOnglet);
    const bool bSupprime = pclOngletDynamique != nullptr && pclOngletDynamique->pclGetVoletDynamique(nIndice)
                               ? pclOngletDynamique->bSupprimeVoletDynamique(nIndice, 0)
                               : pclOnglet->bSupprimeVolet(nIndice, 0);
    if (!bSupprime) return;
  }
  pclFenetre->OnChampSupprime(pclChamp);
}

// The call's further arguments from nPremier into the list.
void LitParametresAppel(CObjetComposante& appelant, int32_t nPremier, CListeValeurs& parametres) {
  for (int32_t n = nPremier; n <= ox::kLastWindowParameter; ++n) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, n, valeur)) break;
    parametres.Ajoute(valeur);
  }
}

// The window that an internal-window control or a tab shows by code slides in from the left over the old one.
constexpr int32_t kTransitionChangementFenetre = ox::kTransitionPushRight;

// Runs a change of the window shown by the control, between a capture of the control's look and a transition to its
// new look. A control with a window of its own captures itself; otherwise its window captures the control's place.
// With animations off, or nothing to capture, the change runs alone.
template <typename Changement>
void ChangeAvecTransition(CChamp& champ, Changement&& changement) {
  CChamp* pclCapture = nullptr;
  RECT rect{};
  if (gpclContexteApplication != nullptr && !gpclContexteApplication->bAnimationsCoupees() && champ.bEstAffiche()) {
    if (const HWND hWnd = champ.hGetHwnd()) {
      GetClientRect(hWnd, &rect);
      pclCapture = &champ;
    } else if (CFenetre* pclFenetre = pclFenetreDeChamp(&champ); pclFenetre && pclFenetre->hGetHwnd()) {
      champ.GetRectangleDansFenetre(rect);
      pclCapture = pclFenetre;
    }
  }
  if (pclCapture == nullptr) {
    changement();
    return;
  }
  const ox::KeepAlive garde(*pclCapture);
  const bool bCapture = pclCapture->bCaptureAvantTransition(ox::kAnimationPlainIndex, rect);
  changement();
  if (!garde.Continue()) return;
  if (!bCapture) return;
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = ox::kAnimationPlainIndex;
  enregistrement.nEffet = kTransitionChangementFenetre;
  enregistrement.nDuree = ox::kAnimationDefaultDuration;
  pclCapture->JoueTransition(enregistrement);
}

// 262: the internal-window control shows another window, given the call's further arguments (from the third); a
// table shows it below the row that its expansion event is for.
void ChangeFenetreInterne(CObjetComposante& appelant, CObjet* pclObjet, OXMOT nFenetre) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclGetChamp() : nullptr;
  const wchar_t* pszFenetre = pszOuVide(reinterpret_cast<const wchar_t*>(nFenetre));
  const auto refuse = [&] {
    CChaine sGenre;
    const wchar_t* pszNom = pclChamp != nullptr ? pclChamp->pszGetNom() : L"";
    const wchar_t* pszGenre = pclChamp != nullptr ? pclChamp->sGetTexteHote(sGenre).pszOuVide() : L"";
    SignaleErreur(appelant, ox::kErrorInternalWindowRefused, pszOuVide(pszNom), pszGenre);
  };
  // A table whose row is being expanded loads the window as that row's detail.
  if (pclChamp != nullptr && pclChamp->nGetType() == ox::kTableType) {
    auto* pclTable = static_cast<CChampTable*>(pclChamp);
    if (pclTable->pclGetTableEnDeploiement() != nullptr) {
      CListeValeurs parametres;
      LitParametresAppel(appelant, ox::kFirstWindowParameter, parametres);
      // Without parameters of its own the window receives the table and the row, as when the table opens it.
      pclTable->DefinitFenetreDetail(pszFenetre, parametres.nNombre() > 0 ? &parametres : nullptr,
                                     appelant.pclGetErreur());
      return;
    }
  }
  // A dynamic tab control changes the window of its current pane.
  if (auto* pclOnglet = dynamic_cast<CChampOnglet*>(pclChamp); pclOnglet && pclOnglet->bModeDynamique()) {
    CVoletOnglet* pclVolet = pclOnglet->pclGetVoletDynamique(pclOnglet->nGetVoletCourant());
    if (pclVolet == nullptr) return refuse();
    CListeValeurs parametres;
    LitParametresAppel(appelant, ox::kFirstWindowParameter, parametres);
    ChangeAvecTransition(*pclOnglet,
                         [&] { pclVolet->bChargeFenetreInterne(pszFenetre, &parametres, appelant.pclGetErreur()); });
    return;
  }
  auto* pclFenInterne = dynamic_cast<CChampFenInterne*>(pclChamp);
  if (pclFenInterne == nullptr || pclFenInterne->bIncorpore()) return refuse();
  if (pclFenInterne->EtatFenetre().bPagine) {
    if (pclFenInterne->nGetModeAffichage() == ox::kInternalWindowAllPages) {
      SignaleErreur(appelant, ox::kErrorInternalWindowPagesShown);
      return;
    }
    // The current page shows the window: the paging host's when the control is one of its pages.
    CChampFenInterne* pclHote = pclFenInterne->pclGetHotePagination();
    CListeValeurs parametres;
    LitParametresAppel(appelant, ox::kFirstWindowParameter, parametres);
    CChampFenInterne* pclPagine = pclHote ? pclHote : pclFenInterne;
    ChangeAvecTransition(*pclPagine, [&] { pclPagine->bChangeFenetrePage(pszFenetre, &parametres); });
    return;
  }
  // The content of a dynamic tab pane: the pane keeps the parameters for its saved configuration.
  if (auto* pclVolet = dynamic_cast<CVoletOnglet*>(pclFenInterne->pclGetChampParent())) {
    CListeValeurs parametres;
    LitParametresAppel(appelant, ox::kFirstWindowParameter, parametres);
    pclVolet->SetParametres(&parametres);
  }
  ChangeAvecTransition(*pclFenInterne,
                       [&] { pclFenInterne->bChargeFenetre(pszFenetre, &appelant, nullptr, appelant.pclGetErreur()); });
}

// 197: the three syntaxes give the copy no place (x and y -1), x alone, or x and y.
IReferenceChamp* pclDuplique1(CObjetComposante& a, IReferenceChamp* r, const wchar_t* n) {
  return pclDupliqueObjet(a, r, n, ox::kPositionSource, ox::kPositionSource);
}
IReferenceChamp* pclDuplique2(CObjetComposante& a, IReferenceChamp* r, const wchar_t* n, int32_t x) {
  return pclDupliqueObjet(a, r, n, x, ox::kPositionSource);
}
IReferenceChamp* pclDuplique3(CObjetComposante& a, IReferenceChamp* r, const wchar_t* n, int32_t x, int32_t y) {
  return pclDupliqueObjet(a, r, n, x, y);
}

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kText,
                   kReference = ox::arg::kControlReference,
                   kReference1000 = ox::arg::kControlReference | ox::arg::kFlag1000, kMotNom = 0x7F,
                   kDesignation = ox::arg::kControlDesignation, kMotFenetre = 0x5B;

constexpr DescSyntaxe k197[] = {
    Syntaxe<Fonction::kCloneControl, pclDuplique1, kReference, kReference1000, kTexte>(),
    Syntaxe<Fonction::kCloneControl, pclDuplique2, kReference, kReference1000, kTexte, kEntier>(),
    Syntaxe<Fonction::kCloneControl, pclDuplique3, kReference, kReference1000, kTexte, kEntier, kEntier>()};
constexpr DescSyntaxe k564[] = {
    Syntaxe<Fonction::kCreateControl, pclCree1, kReference, kMotNom, kEntier>(),
    Syntaxe<Fonction::kCreateControl, pclCree2, kReference, kMotNom, kEntier, kEntier>(),
    Syntaxe<Fonction::kCreateControl, pclCree3, kReference, kMotNom, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kCreateControl, pclCree4, kReference, kMotNom, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kCreateControl, pclCree5, kReference, kMotNom, kEntier, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kCreateControl, pclCree6, kReference, kMotNom, kEntier, kEntier, kEntier, kEntier, kEntier,
            kEntier>()};
constexpr DescSyntaxe k236[] = {Syntaxe<Fonction::kDeleteControl, SupprimeElement, kRien, kReference>()};
constexpr DescSyntaxe k734[] = {Syntaxe<Fonction::kDeleteControlTwin, SupprimeElement, kRien, kReference>()};
constexpr DescSyntaxe k262[] = {
    SyntaxeVariable<Fonction::kChangeInternalWindow, ChangeFenetreInterne, kRien, kDesignation, kMotFenetre>()};
// TODO(hosted): a XAML control (types 36 to 38, error 10159 with its name and kind for another control) writes and
// reads a property of one of its elements, and attaches a procedure to an element's event (errors 10160 to 10162
// and 10064), once XAML controls are built.
using ox::fn::SyntaxeNonDisponible;
constexpr uint32_t kTexteValeur = ox::arg::kTextValue, kValeur = ox::arg::kTypedValue, kProcedure = ox::arg::kProcedure;
constexpr DescSyntaxe k312[] = {
    SyntaxeNonDisponible<Fonction::kXamlProperty, kRien, kDesignation, kTexteValeur, kTexteValeur, kValeur>(),
    SyntaxeNonDisponible<Fonction::kXamlProperty, kValeur, kDesignation, kTexteValeur, kTexteValeur>()};
constexpr DescSyntaxe k314[] = {
    SyntaxeNonDisponible<Fonction::kXamlEvent, kRien, kDesignation, kTexteValeur, kProcedure>(),
    SyntaxeNonDisponible<Fonction::kXamlEvent, kRien, kDesignation, kTexteValeur, kTexteValeur, kProcedure>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kCloneControl, k197),
    ox::fn::Ligne(Fonction::kDeleteControl, k236),
    ox::fn::Ligne(Fonction::kChangeInternalWindow, k262),
    ox::fn::Ligne(Fonction::kCreateControl, k564),
    ox::fn::Ligne(Fonction::kDeleteControlTwin, k734),
    ox::fn::Ligne(Fonction::kXamlProperty, k312),
    ox::fn::Ligne(Fonction::kXamlEvent, k314),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleChamps = {"controls", kLignes};
}  // namespace ox::fn
