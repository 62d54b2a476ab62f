// The language functions of the hierarchical table: nodes added and inserted under a parent row or path, the
// descendants of a node deleted, a node's kind, state, parent and children in turn, a value searched among the
// children of a node or by several columns among its descendants, the children of a node sorted, branches swapped
// and moved, the nodes below a node visited by a procedure. Each first checks that its control is a hierarchical
// table. Rows are 1-based in the language; a parent row 0 is the top level.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/list/combo/combo_table.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"
#include "functions/trees/tree_table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

// The flag words of a node added as the last child and of a node inserted at a place.
constexpr uint32_t kModeAjout = 5;
constexpr uint32_t kModeInsertion = 1;
// The arguments of the values of a new row: after the control and the parent (and the position).
constexpr int32_t kValeursAjout = 3;
constexpr int32_t kValeursInsertion = 4;
// The modes of the children in turn: the first child, the next one; and their texts.
constexpr int32_t kFilsPremier = 0x1000;
constexpr int32_t kFilsSuivant = 4;
constexpr wchar_t kTextePremier[] = L"Premier";
constexpr wchar_t kTexteSuivant[] = L"+";
// The current row, as a row argument.
constexpr int32_t kLigneCourante = -1;
// The sort options of the sort functions: memorised, the keys recorded, and the whole tree sorted at its top level
// only.
constexpr uint32_t kTriFonctions = 0x3 | ox::kTreeSortTopLevelOnly;
// The options of a data-bound table's sort: from column arguments, and from a text.
constexpr uint32_t kTriLieColonne = 1;
constexpr uint32_t kTriLieTexte = 3;
// The further column texts of a sort come after the control, the row or path and the first column.
constexpr int32_t kColonnesTriLigne = 4;

// The hierarchical table that a designation names; error 10300 with the control's name and null otherwise.
CChampTableHierarchique* pclTableHier(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : -1;
  if (nType == kTypeComboTable) {
    // The combo box with a table as its drop-down answers for its table when that table is hierarchical.
    if (CChampTable* pclTable = static_cast<CChampComboTable*>(pclChamp)->pclGetTable())
      if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique()) return pclArbre;
  } else if (nType == kTypeTableHierarchique)
    if (CChampTable* pclTable = pclChamp->pclGetChampTable())
      if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique()) return pclArbre;
  SignaleErreur(appelant, kErrorNotACollapsibleTable, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  return nullptr;
}

void SignaleSansNoeud(CObjetComposante& appelant, CChampTableHierarchique& table) {
  SignaleErreur(appelant, kErrorTreeTableNoNode, pszOuVide(table.pszGetNom()));
}

// The row of a path from the top level; an empty path is the top level (-1). False after error 10301.
bool bParentChemin(CObjetComposante& appelant, CChampTableHierarchique& table, const wchar_t* pszChemin,
                   int64_t& nParent) {
  nParent = -1;
  if (pszChemin == nullptr || *pszChemin == 0) return true;
  nParent = table.nChercheChemin(-1, pszChemin, false);
  if (nParent >= 0) return true;
  SignaleSansNoeud(appelant, table);
  return false;
}

// A 1-based row argument: -1 for the current row, else the row.
int64_t nLigneArgument(CChampTableHierarchique& table, int32_t n) {
  return n == kLigneCourante ? table.nGetLigneEnCours() : int64_t{n} - 1;
}

// ---- Adding and inserting a node (307, 308)

int32_t nAjouteNoeud(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t nParent) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(table.nGetNbColonnes(), 1)));
  if (!bLitValeursLigne(appelant, table, kValeursAjout, valeurs.data(), table.nGetNbColonnes())) return -1;
  const int64_t nLigne = table.nAjouteFils(valeurs.data(), nParent, kModeAjout);
  if (nLigne < 0 && table.nGetModeContenu() != kListRowsInMemory)
    SignaleErreur(appelant, kErrorRowNotAdded, pszOuVide(table.pszGetNom()));
  return static_cast<int32_t>(nLigne + 1);
}
int32_t nAjouteTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t p) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  if (p > 0 && pclTable->pclGetNoeudLigne(int64_t{p} - 1) == nullptr) {
    SignaleSansNoeud(appelant, *pclTable);
    return -1;
  }
  return nAjouteNoeud(appelant, *pclTable, p > 0 ? int64_t{p} - 1 : -1);
}
int32_t nAjouteCheminTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  int64_t nParent = -1;
  if (pclTable == nullptr || !bParentChemin(appelant, *pclTable, pszChemin, nParent)) return -1;
  return nAjouteNoeud(appelant, *pclTable, nParent);
}

// The position argument from 1; -1 and below put the node after the last child.
int32_t nInsereNoeud(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t nParent, int32_t m) {
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(table.nGetNbColonnes(), 1)));
  if (!bLitValeursLigne(appelant, table, kValeursInsertion, valeurs.data(), table.nGetNbColonnes())) return -1;
  const int64_t nPosition = m >= 1 ? int64_t{m} - 1 : -1;
  return static_cast<int32_t>(table.nInsereFils(valeurs.data(), nParent, nPosition, kModeInsertion) + 1);
}
int32_t nInsereTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t p, int32_t m) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  // The current row, or without one the end of the top level.
  int64_t nParent = nLigneArgument(*pclTable, p);
  if (nParent < -1) nParent = -1;
  if (nParent >= pclTable->nGetNbLignes()) nParent = -1;
  if (nParent >= 0 && pclTable->pclGetNoeudLigne(nParent) == nullptr) {
    SignaleSansNoeud(appelant, *pclTable);
    return -1;
  }
  return nInsereNoeud(appelant, *pclTable, nParent, m);
}
int32_t nInsereCheminTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t m) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  int64_t nParent = -1;
  if (pclTable == nullptr || !bParentChemin(appelant, *pclTable, pszChemin, nParent)) return -1;
  return nInsereNoeud(appelant, *pclTable, nParent, m);
}

// ---- Deleting the descendants (315)

void SupprimeDescendantsTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable != nullptr) pclTable->bSupprimeDescendantsLigne(nLigneArgument(*pclTable, n));
}
// The node whose tree column holds the text, from the first row.
void SupprimeDescendantsValeurTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const CValeur valeur(pszOuVide(pszTexte));
  const int64_t nLigne =
      pclTable->nChercheValeurArbre(valeur, pclTable->nGetColonneArbre(), kTreeSearchWhole, 0, kTreeAnyParent);
  if (nLigne >= 0) pclTable->bSupprimeDescendantsLigne(nLigne);
}

// ---- Kind, state, parent (321, 323, 325)

// A node's kind or state, of a row argument or of a path; -1 without a node.
using LectureNoeud = int32_t (CChampTableHierarchique::*)(int64_t);
template <LectureNoeud Lecture>
int32_t nLitNoeudLigne(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  return pclTable != nullptr ? (pclTable->*Lecture)(nLigneArgument(*pclTable, n)) : -1;
}
template <LectureNoeud Lecture>
int32_t nLitNoeudCourant(CObjetComposante& a, CObjet* o) {
  return nLitNoeudLigne<Lecture>(a, o, kLigneCourante);
}
template <LectureNoeud Lecture>
int32_t nLitNoeudChemin(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  const int64_t nLigne = pclTable->nChercheChemin(-1, pszOuVide(pszChemin), false);
  return nLigne < 0 ? -1 : (pclTable->*Lecture)(nLigne);
}
constexpr LectureNoeud kType = &CChampTableHierarchique::nGetTypeNoeud;
constexpr LectureNoeud kEtat = &CChampTableHierarchique::nGetEtatNoeud;

// 0 for a node of the top level, -1 without a node.
int32_t nGetParentTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  const int64_t nParent = pclTable->nGetLigneParent(nLigneArgument(*pclTable, n));
  if (nParent == -1) return -1;
  return nParent < 0 ? 0 : static_cast<int32_t>(nParent + 1);
}
int32_t nGetParentCourantTableHier(CObjetComposante& a, CObjet* o) { return nGetParentTableHier(a, o, kLigneCourante); }

// ---- Children in turn (322)

int32_t nGetFils(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t nParent, int32_t nMode) {
  int64_t nPosition = 0;
  if (nMode == kFilsSuivant) {
    nPosition = table.nGetIndiceEnumeration(nParent) + 1;
  } else if (nMode != kFilsPremier) {
    SignaleErreur(appelant, kErrorInvalidValue, nMode);
    return -1;
  }
  table.SetIndiceEnumeration(nParent, nPosition);
  const int64_t nFils = table.nGetLigneFils(nParent, nPosition);
  return nFils < 0 ? -1 : static_cast<int32_t>(nFils + 1);
}
int32_t nModeTexte(const wchar_t* pszMode) {
  const wchar_t* psz = pszOuVide(pszMode);
  if (_wcsicmp(psz, kTextePremier) == 0) return kFilsPremier;
  if (wcscmp(psz, kTexteSuivant) == 0) return kFilsSuivant;
  return -1;
}
int32_t nGetFilsTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t p, int32_t nMode) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  return nGetFils(appelant, *pclTable, p > 0 ? int64_t{p} - 1 : -1, nMode);
}
int32_t nGetFilsCheminTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t nMode) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  const int64_t nParent = pclTable->nChercheChemin(-1, pszOuVide(pszChemin), false);
  if (nParent < 0) {
    SignaleSansNoeud(appelant, *pclTable);
    return -1;
  }
  return nGetFils(appelant, *pclTable, nParent, nMode);
}
int32_t nGetFilsTexteTableHier(CObjetComposante& a, CObjet* o, int32_t p, const wchar_t* m) {
  return nGetFilsTableHier(a, o, p, nModeTexte(m));
}
int32_t nGetFilsCheminTexteTableHier(CObjetComposante& a, CObjet* o, const wchar_t* c, const wchar_t* m) {
  return nGetFilsCheminTableHier(a, o, c, nModeTexte(m));
}

// ---- The number of children of a node (543): -1 for a row or a path without a node

int32_t nNbFilsLigne(CChampTableHierarchique& table, int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = nLigne >= 0 ? table.pclGetNoeudLigne(nLigne) : nullptr;
  return pclNoeud != nullptr ? static_cast<int32_t>(pclNoeud->nNombreEnfants()) : -1;
}
int32_t nNbFilsTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  return pclTable != nullptr ? nNbFilsLigne(*pclTable, int64_t{n} - 1) : -1;
}
int32_t nTableHierNbFilsChemin(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  const wchar_t* psz = pszOuVide(pszChemin);
  if (*psz == 0) return -1;
  return nNbFilsLigne(*pclTable, pclTable->nChercheChemin(-1, psz, false));
}

// ---- Sorting the children of a node (326)

// The start row of a sort: a path's node (10301 when none), else the row less 1 (row 0: the whole tree).
bool bLigneDepartTri(CObjetComposante& appelant, CChampTableHierarchique& table, const wchar_t* pszChemin, int32_t n,
                     int64_t& nDepart) {
  if (pszChemin != nullptr) return bParentChemin(appelant, table, pszChemin, nDepart);
  nDepart = n > 0 ? int64_t{n} - 1 : -1;
  return true;
}
// Syntaxes 1 and 6: the keys of the column texts that follow; a bound table sorts on one column only.
bool bTrieTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t n,
                    const wchar_t* pszColonne, int32_t nPosition) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return false;
  int32_t nColonnes[kClesTriMax];
  int32_t nSens[kClesTriMax];
  int32_t nCles = 0;
  if (!bLitColonnesTri(appelant, *pclTable, pszColonne, nPosition, nColonnes, nSens, nCles)) return false;
  if (pclTable->nGetModeContenu() == kListRowsBound) {
    if (nCles > 1) {
      SignaleErreur(appelant, kErrorBoundSortKeys, pszOuVide(pclTable->pszGetNom()));
      return false;
    }
    // Its source is browsed in the order of the column's item, from the whole tree.
    pclTable->bTrieColonneLiee(nColonnes[0], nSens[0], kTriLieColonne);
    return true;
  }
  int64_t nDepart = -1;
  if (!bLigneDepartTri(appelant, *pclTable, pszChemin, n, nDepart)) return false;
  pclTable->Trie(nColonnes, nSens, nCles, kTriFonctions, nDepart);
  return true;
}
bool bTrieLigneTableHier(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* c) {
  return bTrieTableHier(a, o, nullptr, n, c, kColonnesTriLigne);
}
bool bTrieCheminTableHier(CObjetComposante& a, CObjet* o, const wchar_t* p, const wchar_t* c) {
  return bTrieTableHier(a, o, pszOuVide(p), 0, c, kColonnesTriLigne);
}
// Syntaxes 3, 4, 8 and 9: the remembered sort again under the node (or the first columns), or none.
bool bTrieOuAnnuleTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t n,
                            bool bActif) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return true;
  int64_t nDepart = -1;
  if (!bLigneDepartTri(appelant, *pclTable, pszChemin, n, nDepart)) return false;
  return bTrieOuAnnuleTri(*pclTable, bActif, true, nDepart);
}
bool bRetrieLigneTableHier(CObjetComposante& a, CObjet* o, int32_t n) {
  return bTrieOuAnnuleTableHier(a, o, nullptr, n, true);
}
bool bRetrieLigneTableHier2(CObjetComposante& a, CObjet* o, int32_t n, bool b) {
  return bTrieOuAnnuleTableHier(a, o, nullptr, n, b);
}
bool bRetrieCheminTableHier(CObjetComposante& a, CObjet* o, const wchar_t* p) {
  return bTrieOuAnnuleTableHier(a, o, pszOuVide(p), 0, true);
}
bool bRetrieCheminTableHier2(CObjetComposante& a, CObjet* o, const wchar_t* p, bool b) {
  return bTrieOuAnnuleTableHier(a, o, pszOuVide(p), 0, b);
}

// The start row of a sort of a table of the family: a path is resolved in a hierarchical table only (10301 in any
// other table), a row as for the hierarchical table.
bool bLigneDepartTriTable(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszChemin, int32_t n,
                          int64_t& nDepart) {
  if (CChampTableHierarchique* pclArbre = table.pclCommeTableHierarchique())
    return bLigneDepartTri(appelant, *pclArbre, pszChemin, n, nDepart);
  nDepart = -1;
  if (pszChemin == nullptr) {
    nDepart = n > 0 ? int64_t{n} - 1 : -1;
    return true;
  }
  if (*pszChemin == 0) return true;
  SignaleErreur(appelant, kErrorTreeTableNoNode, pszOuVide(table.pszGetNom()));
  return false;
}
// Syntaxes 2 and 7: one column named in full sorts its whole table again; else a list of columns named in full,
// separated by tabulations, sorts the children of the node of the first one's table.
bool bTrieTexteTableHier(CObjetComposante& appelant, const wchar_t* pszTexte, const wchar_t* pszChemin, int32_t n) {
  pszTexte = pszOuVide(pszTexte);
  if (CChampTable* pclSeule = pclGetTableDeColonneNommee(appelant, pszTexte, nullptr);
      pclSeule != nullptr && bEstChampFamilleTable(pclSeule))
    return bActiveTriColonneNommee(appelant, pszTexte, true);
  std::vector<std::wstring> morceaux;
  for (const wchar_t* p = pszTexte; static_cast<int32_t>(morceaux.size()) < kClesTriMax;) {
    const wchar_t* pFin = wcschr(p, L'\t');
    morceaux.emplace_back(p, pFin != nullptr ? static_cast<size_t>(pFin - p) : wcslen(p));
    if (pFin == nullptr) break;
    p = pFin + 1;
  }
  CChampTable* pclTable = pclGetTableDeColonneNommee(appelant, morceaux[0].c_str(), nullptr);
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorNotAColumn, morceaux[0].c_str(), L"?");
    return false;
  }
  int32_t nColonnes[kClesTriMax];
  int32_t nSens[kClesTriMax];
  int32_t nCles = 0;
  for (const std::wstring& morceau : morceaux) {
    // A piece that names no column of that table ends the sort, without a message.
    if (!bLitColonneTri(appelant, *pclTable, morceau.c_str(), nColonnes[nCles], nSens[nCles])) return false;
    ++nCles;
  }
  int64_t nDepart = -1;
  if (!bLigneDepartTriTable(appelant, *pclTable, pszChemin, n, nDepart)) return false;
  if (pclTable->nGetModeContenu() == kListRowsBound) {
    // Its source is browsed in the order of the first column's item alone.
    if (nCles > 0) pclTable->bTrieColonneLiee(nColonnes[0], nSens[0], kTriLieTexte);
    return true;
  }
  pclTable->Trie(nColonnes, nSens, nCles, kTriFonctions, nDepart);
  return true;
}
bool bTrieTexteLigneTableHier(CObjetComposante& a, const wchar_t* t, int32_t n) {
  return bTrieTexteTableHier(a, t, nullptr, n);
}
bool bTrieTexteCheminTableHier(CObjetComposante& a, const wchar_t* t, const wchar_t* p) {
  return bTrieTexteTableHier(a, t, pszOuVide(p), 0);
}
// Syntaxes 5 and 10: a column named in full chooses its hierarchical table and the direction ("-" descending); the
// remembered sort runs again under the node (or the first columns), or none.
bool bTrieColonneDesigneeTableHier(CObjetComposante& appelant, const wchar_t* pszTexte, const wchar_t* pszChemin,
                                   int32_t n, bool bActif) {
  pszTexte = pszOuVide(pszTexte);
  const wchar_t* pszNom = pszTexte;
  bool bCroissant = true;
  if (*pszNom == L'-') {
    bCroissant = false;
    ++pszNom;
  } else if (*pszNom == L'+') {
    ++pszNom;
  }
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  IReferenceChamp* pclReference = pclVM != nullptr ? pclVM->pclChercheReference(pszNom) : nullptr;
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  CChampTableHierarchique* pclTable = nullptr;
  if (pclElement == nullptr || pclChampDesigne(pclElement) == nullptr)
    SignaleErreur(appelant, kErrorNotACollapsibleTable, pszTexte);
  else
    pclTable = pclTableHier(appelant, pclElement);
  if (pclReference != nullptr) pclReference->nLibere();
  if (pclTable == nullptr) return false;
  int64_t nDepart = -1;
  if (!bLigneDepartTri(appelant, *pclTable, pszChemin, n, nDepart)) return false;
  return bTrieOuAnnuleTri(*pclTable, bActif, bCroissant, nDepart);
}
bool bTrieColonneLigneTableHier(CObjetComposante& a, const wchar_t* t, int32_t n, bool b) {
  return bTrieColonneDesigneeTableHier(a, t, nullptr, n, b);
}
bool bTrieColonneCheminTableHier(CObjetComposante& a, const wchar_t* t, const wchar_t* p, bool b) {
  return bTrieColonneDesigneeTableHier(a, t, pszOuVide(p), 0, b);
}

// ---- Searching among the children of a node (334)

// A value in a column among the children of a parent (-1: the top level), from its n-th child on (from 1); the
// row found from 1, or -1.
int32_t nChercheSousNoeud(CChampTableHierarchique& table, const CValeur& valeur, int32_t nColonne, bool bExact,
                          int64_t nParent, int32_t n) {
  const int64_t s = std::max<int64_t>(int64_t{n} - 1, 0);
  const CNoeudTableHierarchique* pclParent = nParent >= 0 ? table.pclGetNoeudLigne(nParent) : nullptr;
  const int64_t nDebut = pclParent ? nParent + pclParent->nDecalageEnfant(s) : s;
  const int64_t nLigne =
      table.nChercheValeurArbre(valeur, nColonne, bExact ? kTreeSearchWhole : kTreeSearchPrefix, nDebut, nParent);
  return nLigne < 0 ? -1 : static_cast<int32_t>(nLigne + 1);
}
// The column that the reference designates, and its hierarchical table; null after error 10035 or 10300.
CChampTableHierarchique* pclTableDeColonne(CObjetComposante& appelant, IReferenceChamp* pclReference,
                                           int32_t& nColonne) {
  CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
  CChampTable* pclTable = pclColonne != nullptr ? pclGetTableDeColonne(*pclColonne) : nullptr;
  if (pclTable == nullptr) return nullptr;
  CChampTableHierarchique* pclArbre = pclTableHier(appelant, pclTable);
  if (pclArbre != nullptr) nColonne = pclArbre->nGetIndiceColonne(pclColonne);
  return pclArbre;
}
int32_t nChercheTableHier(CObjetComposante& appelant, IReferenceChamp* pclReference, CValeur* pValeur, bool bExact,
                          int32_t p, int32_t n) {
  int32_t nColonne = -1;
  CChampTableHierarchique* pclTable = pclTableDeColonne(appelant, pclReference, nColonne);
  if (pclTable == nullptr || pValeur == nullptr) return -1;
  return nChercheSousNoeud(*pclTable, *pValeur, nColonne, bExact, int64_t{p} - 1, n);
}
int32_t nChercheTableHier1(CObjetComposante& a, IReferenceChamp* r, CValeur* v) {
  return nChercheTableHier(a, r, v, true, 0, 1);
}
int32_t nChercheTableHier2(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b) {
  return nChercheTableHier(a, r, v, b, 0, 1);
}
int32_t nChercheTableHier3(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b, int32_t p) {
  return nChercheTableHier(a, r, v, b, p, 1);
}
int32_t nChercheCheminTableHier(CObjetComposante& appelant, IReferenceChamp* pclReference, CValeur* pValeur,
                                bool bExact, const wchar_t* pszChemin, int32_t n) {
  int32_t nColonne = -1;
  CChampTableHierarchique* pclTable = pclTableDeColonne(appelant, pclReference, nColonne);
  if (pclTable == nullptr || pValeur == nullptr) return -1;
  int64_t nParent = -1;
  if (!bParentChemin(appelant, *pclTable, pszChemin, nParent)) return -1;
  return nChercheSousNoeud(*pclTable, *pValeur, nColonne, bExact, nParent, n);
}
int32_t nChercheCheminTableHier1(CObjetComposante& a, IReferenceChamp* r, CValeur* v, bool b, const wchar_t* c) {
  return nChercheCheminTableHier(a, r, v, b, c, 1);
}

// ---- Searching by several columns (582)

// The search flags of the modes: the start of the texts, the whole texts, the sorted place among the children
// (counted from the first child), the sorted row that equals the values.
constexpr uint32_t kDrapeauxModes[] = {0, 0x2001, 0x4001, 0x8001};

// Pairs of a column and its value separated by tabs ("+" or "-" before a column gives its direction in the sorted
// modes), searched among the descendants of row r (0: the whole tree); the row found from 1, or -1. The last
// string is not used.
int32_t nChercheMulticolonneTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t r, int32_t nMode,
                                      const wchar_t* pszTexte, const wchar_t* /*pszInutilise*/) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  if (nMode < 0 || nMode >= static_cast<int32_t>(std::size(kDrapeauxModes))) {
    SignaleErreur(appelant, kErrorInvalidValue, nMode);
    return -1;
  }
  const uint32_t nDrapeaux = kDrapeauxModes[nMode];
  // An empty table, or one whose rows its source gives, has its sorted place at the first row.
  if ((nDrapeaux & kTreeSortedEmptyRow) && (pclTable->bEstVide() || pclTable->nGetModeContenu() == kListRowsBound))
    return 1;
  CleTriTable cles[kClesTriMax];
  CValeur valeurs[kClesTriMax];
  int32_t nCles = 0;
  const wchar_t* p = pszOuVide(pszTexte);
  while (*p != 0 && nCles < kClesTriMax) {
    const wchar_t* pFin = wcschr(p, L'\t');
    const std::wstring sColonne(p, pFin != nullptr ? static_cast<size_t>(pFin - p) : wcslen(p));
    // A piece that names no column ends the search, without a message.
    if (!bLitColonneTri(appelant, *pclTable, sColonne.c_str(), cles[nCles].nColonne, cles[nCles].bCroissant)) return -1;
    if (pFin == nullptr) {
      SignaleErreur(appelant, kErrorArgumentMissing);
      return -1;
    }
    p = pFin + 1;
    pFin = wcschr(p, L'\t');
    valeurs[nCles].SetChaine(std::wstring(p, pFin != nullptr ? static_cast<size_t>(pFin - p) : wcslen(p)).c_str());
    ++nCles;
    if (pFin == nullptr) break;
    p = pFin + 1;
  }
  if (nCles == 0) {
    SignaleErreur(appelant, kErrorArgumentMissing);
    return -1;
  }
  const int64_t nLigne = pclTable->nChercheMulticolonne(cles, nCles, valeurs, nDrapeaux, int64_t{r} - 1);
  return nLigne < 0 ? -1 : static_cast<int32_t>(nLigne + 1);
}

// ---- Swapping and moving branches (547, 548, 552)

// The row of a path from the top level, -1 when it names no node (no error).
int64_t nLigneChemin(CChampTableHierarchique& table, const wchar_t* pszChemin) {
  return table.nChercheChemin(-1, pszOuVide(pszChemin), false);
}

void EchangeTableHier(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t a, int64_t b) {
  for (const int64_t r : {a, b})
    if (r < 0) {
      SignaleErreur(appelant, kErrorTreeNodeMissing, static_cast<int32_t>(r + 1));
      return;
    }
  if (a != b) table.bEchangeBranches(a, b, appelant.pclGetErreur());
}
void EchangeLignesTableHierImpl(CObjetComposante& appelant, CObjet* pclObjet, int32_t a, int32_t b) {
  if (CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet))
    EchangeTableHier(appelant, *pclTable, int64_t{a} - 1, int64_t{b} - 1);
}
// A path that names no node ends the call without a message.
void EchangeCheminLigneTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t n) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const int64_t nLigne = nLigneChemin(*pclTable, pszChemin);
  if (nLigne >= 0) EchangeTableHier(appelant, *pclTable, nLigne, int64_t{n} - 1);
}
void EchangeLigneCheminTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, const wchar_t* pszChemin) {
  EchangeCheminLigneTableHier(appelant, pclObjet, pszChemin, n);
}
void EchangeCheminsTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszA, const wchar_t* pszB) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return;
  const int64_t a = nLigneChemin(*pclTable, pszA);
  const int64_t b = nLigneChemin(*pclTable, pszB);
  if (a >= 0 && b >= 0) EchangeTableHier(appelant, *pclTable, a, b);
}

// The node's new row from 1, or -1; a parent 0 or an empty parent path is the top level.
int32_t nDeplaceTableHier(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t nLigne, int64_t nParent,
                          bool bPremier) {
  const int64_t nNouvelle = table.nDeplaceNoeud(nLigne, nParent, bPremier, appelant.pclGetErreur());
  return nNouvelle < 0 ? -1 : static_cast<int32_t>(nNouvelle + 1);
}
int64_t nParentArgument(int32_t p) { return p == 0 ? -1 : int64_t{p} - 1; }
// -2 for a path that names no node, which ends the call with -1 and no message.
int64_t nParentChemin(CChampTableHierarchique& table, const wchar_t* pszChemin) {
  if (pszChemin == nullptr || *pszChemin == 0) return -1;
  const int64_t nLigne = nLigneChemin(table, pszChemin);
  return nLigne < 0 ? -2 : nLigne;
}
int32_t nDeplaceLignesTableHier(CObjetComposante& a, CObjet* o, int32_t n, int32_t p, bool b) {
  CChampTableHierarchique* pclTable = pclTableHier(a, o);
  return pclTable != nullptr ? nDeplaceTableHier(a, *pclTable, int64_t{n} - 1, nParentArgument(p), b) : -1;
}
int32_t nDeplaceCheminTableHier(CObjetComposante& a, CObjet* o, const wchar_t* c, int32_t p, bool b) {
  CChampTableHierarchique* pclTable = pclTableHier(a, o);
  if (pclTable == nullptr) return -1;
  const int64_t nLigne = nLigneChemin(*pclTable, c);
  return nLigne < 0 ? -1 : nDeplaceTableHier(a, *pclTable, nLigne, nParentArgument(p), b);
}
int32_t nDeplaceVersCheminTableHier(CObjetComposante& a, CObjet* o, int32_t n, const wchar_t* c, bool b) {
  CChampTableHierarchique* pclTable = pclTableHier(a, o);
  if (pclTable == nullptr) return -1;
  const int64_t nParent = nParentChemin(*pclTable, c);
  return nParent == -2 ? -1 : nDeplaceTableHier(a, *pclTable, int64_t{n} - 1, nParent, b);
}
int32_t nDeplaceCheminsTableHier(CObjetComposante& a, CObjet* o, const wchar_t* c, const wchar_t* cp, bool b) {
  CChampTableHierarchique* pclTable = pclTableHier(a, o);
  if (pclTable == nullptr) return -1;
  const int64_t nLigne = nLigneChemin(*pclTable, c);
  const int64_t nParent = nParentChemin(*pclTable, cp);
  return nLigne < 0 || nParent == -2 ? -1 : nDeplaceTableHier(a, *pclTable, nLigne, nParent, b);
}

// ---- Visiting the nodes below a node (646)

// The procedure runs for every node below the start row (-1: every node), each node before its children, until it
// answers false; the number of nodes visited.
int32_t nVisiteFils(CObjetComposante& appelant, CChampTableHierarchique& table, int64_t nLigne, OXMOT nProcedure,
                    int32_t nValeur) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  ISourceProcedureVM* pclProcedure =
      pclVM != nullptr ? pclVM->pclResoutDesignation(nProcedure, nullptr, appelant.pclGetErreur()) : nullptr;
  if (pclProcedure == nullptr) return 0;
  return static_cast<int32_t>(table.nEnumereFils(nLigne, pclProcedure, nValeur));
}
int32_t nGetFilsEnPositionTableHier(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin,
                                    OXMOT nProcedure, int32_t nValeur) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  int64_t nLigne = -1;
  if (pclTable == nullptr || !bParentChemin(appelant, *pclTable, pszChemin, nLigne)) return -1;
  return nVisiteFils(appelant, *pclTable, nLigne, nProcedure, nValeur);
}
int32_t nGetFilsEnPositionTableHier1(CObjetComposante& a, CObjet* o, const wchar_t* c, OXMOT pr) {
  return nGetFilsEnPositionTableHier(a, o, c, pr, 0);
}
// Row 0 (or below) is the whole table.
int32_t nGetFilsEnPositionLigneTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, OXMOT nProcedure,
                                         int32_t nValeur) {
  CChampTableHierarchique* pclTable = pclTableHier(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  return nVisiteFils(appelant, *pclTable, n > 0 ? int64_t{n} - 1 : -1, nProcedure, nValeur);
}
int32_t nGetFilsEnPositionLigneTableHier1(CObjetComposante& a, CObjet* o, int32_t n, OXMOT pr) {
  return nGetFilsEnPositionLigneTableHier(a, o, n, pr, 0);
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeNonDisponible;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = arg::kNone, kBool = arg::kBoolean, kEnt = arg::kInteger, kRef = arg::kControlReference,
                   kValeur = arg::kTypedValue, kDes = arg::kControlDesignation, kTxt = arg::kText,
                   kVal = arg::kTextValue;
// A procedure handed by value.
constexpr uint32_t kProc = 0x8D;

constexpr DescSyntaxe k307[] = {SyntaxeVariable<Fonction::kTreeTableAdd, nAjouteTableHier, kEnt, kDes, kEnt>(),
                                SyntaxeVariable<Fonction::kTreeTableAdd, nAjouteCheminTableHier, kEnt, kDes, kTxt>()};
constexpr DescSyntaxe k308[] = {
    SyntaxeVariable<Fonction::kTreeTableInsert, nInsereTableHier, kEnt, kDes, kEnt, kEnt>(),
    SyntaxeVariable<Fonction::kTreeTableInsert, nInsereCheminTableHier, kEnt, kDes, kVal, kEnt>()};
constexpr DescSyntaxe k315[] = {
    Syntaxe<Fonction::kTreeTableDeleteChildren, SupprimeDescendantsTableHier, kAucun, kDes, kEnt>(),
    Syntaxe<Fonction::kTreeTableDeleteChildren, SupprimeDescendantsValeurTableHier, kAucun, kDes, kVal>()};
constexpr DescSyntaxe k321[] = {Syntaxe<Fonction::kTreeTableNodeKind, nLitNoeudCourant<kType>, kEnt, kDes>(),
                                Syntaxe<Fonction::kTreeTableNodeKind, nLitNoeudLigne<kType>, kEnt, kDes, kEnt>(),
                                Syntaxe<Fonction::kTreeTableNodeKind, nLitNoeudChemin<kType>, kEnt, kDes, kVal>()};
constexpr DescSyntaxe k322[] = {
    Syntaxe<Fonction::kTreeTableChild, nGetFilsTableHier, kEnt, kDes, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeTableChild, nGetFilsCheminTableHier, kEnt, kDes, kVal, kEnt>(),
    Syntaxe<Fonction::kTreeTableChild, nGetFilsTexteTableHier, kEnt, kDes, kEnt, kVal>(),
    Syntaxe<Fonction::kTreeTableChild, nGetFilsCheminTexteTableHier, kEnt, kDes, kVal, kVal>()};
constexpr DescSyntaxe k323[] = {Syntaxe<Fonction::kTreeTableParent, nGetParentCourantTableHier, kEnt, kDes>(),
                                Syntaxe<Fonction::kTreeTableParent, nGetParentTableHier, kEnt, kDes, kEnt>()};
constexpr DescSyntaxe k325[] = {Syntaxe<Fonction::kTreeTableNodeState, nLitNoeudCourant<kEtat>, kEnt, kDes>(),
                                Syntaxe<Fonction::kTreeTableNodeState, nLitNoeudLigne<kEtat>, kEnt, kDes, kEnt>(),
                                Syntaxe<Fonction::kTreeTableNodeState, nLitNoeudChemin<kEtat>, kEnt, kDes, kTxt>()};

constexpr DescSyntaxe k326[] = {
    SyntaxeVariable<Fonction::kTreeTableSort, bTrieLigneTableHier, kBool, kDes, kEnt, kTxt>(),
    Syntaxe<Fonction::kTreeTableSort, bTrieTexteLigneTableHier, kBool, kTxt, kEnt>(),
    Syntaxe<Fonction::kTreeTableSort, bRetrieLigneTableHier, kBool, kDes, kEnt>(),
    Syntaxe<Fonction::kTreeTableSort, bRetrieLigneTableHier2, kBool, kDes, kEnt, kBool>(),
    Syntaxe<Fonction::kTreeTableSort, bTrieColonneLigneTableHier, kBool, kTxt, kEnt, kBool>(),
    SyntaxeVariable<Fonction::kTreeTableSort, bTrieCheminTableHier, kBool, kDes, kVal, kTxt>(),
    Syntaxe<Fonction::kTreeTableSort, bTrieTexteCheminTableHier, kBool, kTxt, kTxt>(),
    Syntaxe<Fonction::kTreeTableSort, bRetrieCheminTableHier, kBool, kDes, kVal>(),
    Syntaxe<Fonction::kTreeTableSort, bRetrieCheminTableHier2, kBool, kDes, kVal, kBool>(),
    Syntaxe<Fonction::kTreeTableSort, bTrieColonneCheminTableHier, kBool, kTxt, kVal, kBool>()};
constexpr DescSyntaxe k334[] = {
    Syntaxe<Fonction::kTreeTableSearch, nChercheTableHier1, kEnt, kRef, kValeur>(),
    Syntaxe<Fonction::kTreeTableSearch, nChercheTableHier2, kEnt, kRef, kValeur, kBool>(),
    Syntaxe<Fonction::kTreeTableSearch, nChercheTableHier3, kEnt, kRef, kValeur, kBool, kEnt>(),
    Syntaxe<Fonction::kTreeTableSearch, nChercheTableHier, kEnt, kRef, kValeur, kBool, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeTableSearch, nChercheCheminTableHier1, kEnt, kRef, kValeur, kBool, kTxt>(),
    Syntaxe<Fonction::kTreeTableSearch, nChercheCheminTableHier, kEnt, kRef, kValeur, kBool, kTxt, kEnt>()};
constexpr DescSyntaxe k547[] = {
    Syntaxe<Fonction::kTreeTableSwap, EchangeLignesTableHierImpl, kAucun, kDes, kEnt, kEnt>(),
    Syntaxe<Fonction::kTreeTableSwap, EchangeCheminLigneTableHier, kAucun, kDes, kTxt, kEnt>(),
    Syntaxe<Fonction::kTreeTableSwap, EchangeLigneCheminTableHier, kAucun, kDes, kEnt, kTxt>(),
    Syntaxe<Fonction::kTreeTableSwap, EchangeCheminsTableHier, kAucun, kDes, kTxt, kTxt>()};
constexpr DescSyntaxe k543[] = {Syntaxe<Fonction::kTreeTableChildCount, nNbFilsTableHier, kEnt, kDes, kEnt>(),
                                Syntaxe<Fonction::kTreeTableChildCount, nTableHierNbFilsChemin, kEnt, kDes, kVal>()};
constexpr DescSyntaxe k548[] = {
    Syntaxe<Fonction::kTreeTableMove, nDeplaceLignesTableHier, kEnt, kDes, kEnt, kEnt, kBool>(),
    Syntaxe<Fonction::kTreeTableMove, nDeplaceCheminTableHier, kEnt, kDes, kTxt, kEnt, kBool>(),
    Syntaxe<Fonction::kTreeTableMove, nDeplaceVersCheminTableHier, kEnt, kDes, kEnt, kTxt, kBool>(),
    Syntaxe<Fonction::kTreeTableMove, nDeplaceCheminsTableHier, kEnt, kDes, kTxt, kTxt, kBool>()};
constexpr DescSyntaxe k646[] = {
    Syntaxe<Fonction::kTreeTableVisitChildren, nGetFilsEnPositionTableHier1, kEnt, kDes, kVal, kProc>(),
    Syntaxe<Fonction::kTreeTableVisitChildren, nGetFilsEnPositionTableHier, kEnt, kDes, kVal, kProc, kEnt>(),
    Syntaxe<Fonction::kTreeTableVisitChildren, nGetFilsEnPositionLigneTableHier1, kEnt, kDes, kEnt, kProc>(),
    Syntaxe<Fonction::kTreeTableVisitChildren, nGetFilsEnPositionLigneTableHier, kEnt, kDes, kEnt, kProc, kEnt>()};

constexpr DescSyntaxe k582[] = {Syntaxe<Fonction::kTreeTableSearchColumns, nChercheMulticolonneTableHier, kEnt, kDes,
                                        kEnt, kEnt, kTxt, arg::kString82>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTreeTableAdd, k307),
    ox::fn::Ligne(Fonction::kTreeTableInsert, k308),
    ox::fn::Ligne(Fonction::kTreeTableDeleteChildren, k315),
    ox::fn::Ligne(Fonction::kTreeTableNodeKind, k321),
    ox::fn::Ligne(Fonction::kTreeTableChild, k322),
    ox::fn::Ligne(Fonction::kTreeTableParent, k323),
    ox::fn::Ligne(Fonction::kTreeTableNodeState, k325),
    ox::fn::Ligne(Fonction::kTreeTableSort, k326),
    ox::fn::Ligne(Fonction::kTreeTableSearch, k334),
    ox::fn::Ligne(Fonction::kTreeTableSwap, k547),
    ox::fn::Ligne(Fonction::kTreeTableMove, k548),
    ox::fn::Ligne(Fonction::kTreeTableChildCount, k543),
    ox::fn::Ligne(Fonction::kTreeTableSearchColumns, k582),
    ox::fn::Ligne(Fonction::kTreeTableVisitChildren, k646),
};

}  // namespace

namespace ox::fn {
void EchangeLignesTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t a, int32_t b) {
  EchangeLignesTableHierImpl(appelant, pclObjet, a, b);
}
extern const Famille kFamilleTablesHierarchiques = {"hierarchical tables", kLignes};
}  // namespace ox::fn
