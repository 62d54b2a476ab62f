// The language functions that walk through the objects of a window (children of a window or container control,
// members of a group, options of a menu), count the controls of a family of numbered controls, and answer the
// current index of the object being processed. Enumerations count from 1; the element just after the last one is
// an empty answer without error, which ends a loop.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_code_context.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <vector>

#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/default_element.h"
#include "controls/base/property.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "controls/table/table/table.h"
#include "functions/controls/control_names.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_menus.h"

namespace {

using ox::fn::Fonction;

constexpr int32_t kTypeEdit = static_cast<int32_t>(ox::ControlType::Edit);
constexpr int32_t kTypeCaseACocher = static_cast<int32_t>(ox::ControlType::CheckBox);
constexpr int32_t kTypeSelecteur = static_cast<int32_t>(ox::ControlType::RadioButton);
constexpr int32_t kTypeNumerote = static_cast<int32_t>(ox::ControlType::EditVariant);
constexpr int32_t kTypeTable = static_cast<int32_t>(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = static_cast<int32_t>(ox::ControlType::HierarchicalTable);
constexpr int32_t kTypeZoneRepetee = static_cast<int32_t>(ox::ControlType::Looper);
// Orders of an enumeration.
constexpr int32_t kOrdreListe = 0;
constexpr int32_t kOrdrePlan = 1;
constexpr int32_t kOrdreDisposition = 2;
// The parameter that an out-of-range index names.
constexpr int32_t kParametreIndice = 2;

void* pclDesignationVide(CObjetComposante& appelant) { return pclCreeResultatNomReference(appelant, L"", nullptr); }

// Whether the index n (from 1) is in 1..c + 1; error 10055 otherwise.
bool bIndiceValide(CObjetComposante& appelant, int32_t n, int32_t c) {
  if (n - 1 < 0 || n - 1 > c) {
    SignaleErreur(appelant, ox::kErrorIndexOutOfRange, kParametreIndice, n, 1, c);
    return false;
  }
  return true;
}

// The decimal number written after the first '[' of the text (after its first '_' when it has none); 0 when it
// holds neither.
int32_t nNumeroApresSeparateur(const wchar_t* pszNom) {
  const wchar_t* psz = wcschr(pszOuVide(pszNom), L'[');
  if (psz == nullptr) psz = wcschr(pszOuVide(pszNom), L'_');
  return psz != nullptr ? static_cast<int32_t>(wcstol(psz + 1, nullptr, 10)) : 0;
}

// ---- 118

void* pclMembreGroupe(CObjetComposante& appelant, CElementDefaut& groupe, int32_t i, int32_t nOrdre) {
  const int32_t c = groupe.nGetNombreControles();
  if (i == c) return pclDesignationVide(appelant);
  if (!bIndiceValide(appelant, i + 1, c)) return pclDesignationVide(appelant);
  CChamp* pclMembre = nullptr;
  if (nOrdre == kOrdreListe)
    pclMembre = groupe.pclGetControle(i);
  else if (nOrdre == kOrdrePlan)
    pclMembre = groupe.pclGetControleTrie(i, Property::TabNumber);
  else if (nOrdre == kOrdreDisposition)
    pclMembre = groupe.pclGetControleTrie(i, Property::Plane);
  // A member comes with its name alone.
  return pclCreeResultatNomReference(appelant, pclMembre != nullptr ? pclMembre->pszGetNom() : L"", nullptr);
}

// The children of a container in an order: the list's, by plane, or the layout table's.
CChamp* pclEnfantOrdre(CConteneurChamps& conteneur, int32_t i, int32_t nOrdre) {
  if (nOrdre == kOrdreListe) return conteneur.pclGetChampI(i);
  if (nOrdre == kOrdreDisposition) return conteneur.pclGetChampTrie(i);
  // Planes first, then the list order between equal planes.
  std::vector<std::pair<int32_t, int32_t>> plans;
  for (int32_t k = 0; k < conteneur.nGetNbChamps(); ++k)
    plans.emplace_back(conteneur.pclGetChampI(k)->nGetOrdreEmpilement(), k);
  std::sort(plans.begin(), plans.end());
  return i < static_cast<int32_t>(plans.size()) ? conteneur.pclGetChampI(plans[static_cast<size_t>(i)].second)
                                                : nullptr;
}

// The name of a control as the program knows it: a repeated copy in a looper's row window is named by its model.
const wchar_t* pszNomLangage(CChamp& champ) {
  CConteneurChamps* pclConteneur = champ.pclGetConteneur();
  auto* pclLigne =
      pclConteneur != nullptr ? dynamic_cast<CChampLigneZoneRepetee*>(&pclConteneur->Proprietaire()) : nullptr;
  CChampZoneRepetee* pclZone = pclLigne != nullptr ? pclLigne->pclGetZoneRepetee() : nullptr;
  CChamp* pclModele = pclZone != nullptr ? pclZone->pclGetModele(&champ) : nullptr;
  return (pclModele != nullptr ? pclModele : &champ)->pszGetNom();
}

void* pclElementObjet(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n, int32_t nOrdre) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclObjet = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclObjet == nullptr) {
    SignaleErreur(appelant, ox::kErrorNothingToEnumerate,
                  pszOuVide(pclReference != nullptr ? pclReference->pszGetNom() : nullptr));
    return pclDesignationVide(appelant);
  }
  if (CElementDefaut* pclGroupe = pclObjet->pclCommeGroupe())
    return pclMembreGroupe(appelant, *pclGroupe, n - 1, nOrdre);
  CChamp* pclChamp = pclObjet->pclCommeChamp();
  // A tab control walks through its panes, in their order whatever the kind asked; a pane walks through its
  // controls as any container does.
  if (auto* pclOnglet = dynamic_cast<CChampOngletBase*>(pclChamp)) {
    const int32_t c = pclOnglet->nGetNombreVoletsListe();
    if (n - 1 == c) return pclDesignationVide(appelant);
    if (!bIndiceValide(appelant, n, c)) return pclDesignationVide(appelant);
    CChampVolet* pclVolet = pclOnglet->pclGetVoletListe(n - 1);
    return pclCreeResultatNomReference(appelant, pclVolet != nullptr ? pclVolet->pszGetNom() : L"", pclVolet);
  }
  CConteneurChamps* pclConteneur = pclChamp != nullptr ? pclChamp->pclGetConteneurEnfants() : nullptr;
  if (pclConteneur == nullptr) {
    SignaleErreur(appelant, ox::kErrorNothingToEnumerate, pszOuVide(pclObjet->pszGetNom()));
    if (CXError* pclErreur = appelant.pclGetErreur()) pclErreur->SetNiveau(ox::kErrorLevelMinor);
    return pclDesignationVide(appelant);
  }
  const int32_t c = pclConteneur->nGetNbChamps();
  if (n - 1 == c) return pclDesignationVide(appelant);
  if (!bIndiceValide(appelant, n, c)) return pclDesignationVide(appelant);
  if (nOrdre < kOrdreListe || nOrdre > kOrdreDisposition) return pclDesignationVide(appelant);
  CChamp* pclEnfant = pclEnfantOrdre(*pclConteneur, n - 1, nOrdre);
  if (pclEnfant == nullptr) return pclDesignationVide(appelant);
  return pclCreeResultatNomReference(appelant, pszNomLangage(*pclEnfant), pclEnfant);
}
void* pclElementObjetListe(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  return pclElementObjet(appelant, pclReference, n, kOrdreListe);
}

// ---- 209

void sGetOptionMenu(CObjetComposante& appelant, CChaineVM& sResultat, IReferenceChamp* pclReference, int32_t n) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclObjet = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclObjet == nullptr) return;
  CMenu* pclMenu = nullptr;
  if (CChamp* pclChamp = pclObjet->pclCommeChamp(); pclChamp != nullptr && pclChamp->pclGetServicesAffichage()) {
    pclMenu = static_cast<CFenetre*>(pclChamp)->Menus().pclMenuPrincipal;
  } else if (CObjet* pclCommeMenu = pclObjet->pclCommeMenu()) {
    pclMenu = dynamic_cast<CMenu*>(pclCommeMenu);
  }
  if (pclMenu == nullptr) return;
  const int32_t c = pclMenu->nGetNbOptions();
  if (n - 1 == c) return;
  if (!bIndiceValide(appelant, n, c)) return;
  if (COptionMenu* pclOption = pclMenu->pclGetOption(n - 1)) sResultat.nAffecte(pszOuVide(pclOption->pszGetNom()), -1);
}

// ---- 177

// How many controls of the window are named by the format with 1, 2, 3... until one is missing.
int32_t nCompteNumerotes(CFenetre& fenetre, const wchar_t* pszFormat, const wchar_t* pszBase) {
  int32_t n = 0;
  for (;;) {
    const CChaine sNom(pszFormat, pszBase, n + 1);
    if (fenetre.pclChercheObjet(sNom.pszOuVide(), ox::kFindDescend) == nullptr) return n;
    ++n;
  }
}

int32_t nNombreOccurrences(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr || pszNom == nullptr || pszNom[0] == L'\0') return 0;
  CObjet* pclObjet = pclObjetDesigne(appelant, pszNom);
  if (pclObjet == nullptr) return 0;
  if (CElementDefaut* pclGroupe = pclObjet->pclCommeGroupe()) return pclGroupe->nGetNombreControles();
  if (CObjet* pclColonne = pclObjet->pclCommeColonne()) {
    // A column named with an index in brackets counts its table's columns "NAME[1]", "NAME[2]"...
    const wchar_t* pszNomColonne = pszOuVide(pclColonne->pszGetNom());
    const wchar_t* pszCrochet = wcschr(pszNomColonne, L'[');
    CChamp* pclProprietaire = pclColonne->pclGetChamp();
    CChampTable* pclTable = pclProprietaire != nullptr ? pclProprietaire->pclGetChampTable() : nullptr;
    if (pszCrochet == nullptr || pclTable == nullptr) return 1;
    CChaine sBase;
    sBase.AffecteN(pszNomColonne, static_cast<int32_t>(pszCrochet - pszNomColonne));
    int32_t n = 0;
    while (pclTable->nChercheColonne(CChaine(L"%s[%d]", sBase.pszOuVide(), n + 1).pszOuVide()) >= 0) ++n;
    return n;
  }
  CChamp* pclChamp = pclObjet->pclCommeChamp();
  if (pclChamp == nullptr) return 0;
  CFenetre* pclMere = pclChamp->pclGetFenetreMere();
  if (pclMere == nullptr) return 1;
  if (pclChamp->nGetTypeChamp() == kTypeNumerote) return nCompteNumerotes(*pclMere, L"%s_%d", pclChamp->pszGetNom());
  const wchar_t* pszCrochet = wcschr(pclChamp->pszGetNom(), L'[');
  if (pclChamp->nGetTypeChamp() == kTypeEdit && pszCrochet != nullptr) {
    CChaine sBase;
    sBase.AffecteN(pclChamp->pszGetNom(), static_cast<int32_t>(pszCrochet - pclChamp->pszGetNom()));
    return nCompteNumerotes(*pclMere, L"%s[%d]", sBase.pszOuVide());
  }
  return 1;
}

// ---- 179 and 185

// Tables, hierarchical tables and loopers: the controls whose current row numbers their rows' controls.
CChampTable* pclTableLignes(CChamp* pclChamp) {
  if (pclChamp == nullptr) return nullptr;
  const int32_t nType = pclChamp->nGetType();
  if (nType != kTypeTable && nType != kTypeTableHierarchique && nType != kTypeZoneRepetee) return nullptr;
  return pclChamp->pclGetChampTable();
}

int32_t nIndiceCourant(CObjetComposante& appelant) {
  // The code of a table, a looper or one of their columns runs for their current row.
  if (CChampTable* pclTable = pclTableLignes(pclGetChampCourant(appelant, ox::fn::kChampOuTableDeColonne))) {
    const int64_t nLigne = pclTable->nGetLigneEnCours();
    if (nLigne >= 0) return static_cast<int32_t>(nLigne + 1);
  }
  // TODO(containers): an org chart whose code runs, or that has the focus, answers its current element + 1 first.
  // The org chart is not built yet.
  CChamp* pclFocus = pclGetChampFocus();
  if (pclFocus == nullptr) return 0;
  // A focused table or looper, or a control held in a looper's row or by a table, answers the current row.
  for (CChamp* pclPorteur = pclFocus; pclPorteur != nullptr; pclPorteur = pclPorteur->Hierarchie().pclProprietaire) {
    if (CChampTable* pclTable = pclTableLignes(pclPorteur))
      return static_cast<int32_t>(pclTable->nGetLigneEnCoursValide() + 1);
  }
  const int32_t nType = pclFocus->nGetTypeChamp();
  if (nType == kTypeCaseACocher || nType == kTypeSelecteur) {
    const int32_t nOption = nOptionCouranteInterrupteur(*pclFocus);
    if (nOption >= 0) return nOption + 1;
  }
  CChaine sNom;
  CChamp* pclChamp = nullptr;
  NomChampFocus(appelant, sNom, pclChamp);
  return nNumeroApresSeparateur(sNom.pszOuVide());
}

int32_t nIndiceCibleFocus(CObjetComposante& appelant) {
  // The code of a table or of one of its columns that runs for a row (its display event) answers that row.
  CChamp* pclCourant = pclGetChampCourant(appelant, ox::fn::kChampOuTableDeColonne);
  if (pclCourant != nullptr && pclCourant->nGetType() == kTypeTable) {
    const int64_t nLigne = static_cast<CChampTable*>(pclCourant)->m_nLigneEnAttente;
    if (static_cast<int32_t>(nLigne) != -1) return static_cast<int32_t>(nLigne + 1);
  }
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  CChamp* pclCible = pclFenetre != nullptr ? pclFenetre->FocusFenetre().pclChampFocusDemande : nullptr;
  if (pclCible == nullptr) return 0;
  const wchar_t* pszNom = pclCible->pszGetNom();
  const wchar_t* pszSeparateur = wcschr(pszNom, L'[');
  if (pszSeparateur == nullptr) pszSeparateur = wcschr(pszNom, L'_');
  if (pszSeparateur == nullptr) return 0;
  CChaine sBase;
  sBase.AffecteN(pszNom, static_cast<int32_t>(pszSeparateur - pszNom));
  CObjet* pclBase = pclFenetre->pclChercheObjet(sBase.pszOuVide(), ox::kFindIndexOnly);
  CChamp* pclChampBase = pclBase != nullptr ? pclBase->pclCommeChamp() : nullptr;
  if (pclChampBase == nullptr) return 0;
  const int32_t nType = pclChampBase->nGetTypeChamp();
  if (nType != kTypeEdit && nType != kTypeNumerote) return 0;
  return static_cast<int32_t>(wcstol(pszSeparateur + 1, nullptr, 10));
}

using ox::fn::Syntaxe;
constexpr uint32_t kEntier = ox::arg::kInteger, kTexte = ox::arg::kText, kChaine = ox::arg::kString79,
                   kReference = ox::arg::kControlReference, kListe = ox::arg::kValueList;

constexpr DescSyntaxe k118[] = {
    Syntaxe<Fonction::kControlElement, pclElementObjetListe, kListe, kReference, kEntier>(),
    Syntaxe<Fonction::kControlElement, pclElementObjet, kListe, kReference, kEntier, kEntier>()};
constexpr DescSyntaxe k177[] = {Syntaxe<Fonction::kControlValue, nNombreOccurrences, kEntier, kTexte>()};
constexpr DescSyntaxe k179[] = {Syntaxe<Fonction::kFocusedListRow, nIndiceCourant, kEntier>()};
constexpr DescSyntaxe k185[] = {Syntaxe<Fonction::kRunningRowIndex, nIndiceCibleFocus, kEntier>()};
constexpr DescSyntaxe k209[] = {Syntaxe<Fonction::kControlElementName, sGetOptionMenu, kChaine, kReference, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kControlElement, k118),     ox::fn::Ligne(Fonction::kControlValue, k177),
    ox::fn::Ligne(Fonction::kFocusedListRow, k179),     ox::fn::Ligne(Fonction::kRunningRowIndex, k185),
    ox::fn::Ligne(Fonction::kControlElementName, k209),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleEnumeration = {"enumeration", kLignes};
}  // namespace ox::fn
