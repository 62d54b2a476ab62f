// The items of a tree view as elements: made by index among the shown items and by path, and their properties.
#include "controls/tree/tree_view/tree_node_element.h"

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/errors/error.h"

namespace {
// Registers the creator of tree item elements and defines how such an element is made, read and
// written. An element carries only its tree and a row number, so its accessors go back to the tree
// for the node's current state. The tree makes one from a position among its shown items, handing
// over an interface, or from a path, handing over a borrowed object. The property accessors test
// bANoeud before touching the node: without one, getters answer a default and setters report
// Unchanged.
const ox::FactoryRegistration gElementNoeud(ox::kTreeNodeElementType, &CElementNoeudArbre::hrCree);
// Despite its name, property 4 of an item is its caption.
constexpr Property kProprieteLibelle = Property::Tooltip;
// The node's cell value.
constexpr Property kProprieteValeurCellule = Property::MenuChecked;
}  // namespace

HRESULT CElementNoeudArbre::hrCree(CObjet** ppObjet) {
  if (!ppObjet) return E_POINTER;
  // With no tree and row -1, bANoeud is false and LitValeur answers -1. The non-throwing
  // allocation lets a lack of memory come back as E_OUTOFMEMORY, with the output left unwritten.
  auto* pclElement = new (std::nothrow) CElementNoeudArbre(nullptr, -1);
  if (!pclElement) return E_OUTOFMEMORY;
  *ppObjet = pclElement;
  return S_OK;
}

CElementNoeudArbre::CElementNoeudArbre(CChampArbre* pclArbre, int64_t nLigne) : CElementColonne(pclArbre, nLigne) {}

// The unchecked cast relies on the constructor, which accepts only a CChampArbre. A null table
// stays null through it, so callers test the result.
CChampArbre* CElementNoeudArbre::pclGetArbre() const { return static_cast<CChampArbre*>(pclGetTable()); }

// The node is looked up afresh at each call because the element keeps a row number, not a node
// pointer: the row may have gone or now hold another item. The tests run in this order so that
// neither a null tree nor a negative row reaches the lookup.
bool CElementNoeudArbre::bANoeud() const {
  CChampArbre* pclArbre = pclGetArbre();
  return pclArbre && nGetLigne() >= 0 && pclArbre->pclGetNoeudLigne(nGetLigne()) != nullptr;
}

void CElementNoeudArbre::LitValeur(CRecepteurValeur& recepteur) {
  CChampArbre* pclArbre = pclGetArbre();
  // Only the tree and the sign of the row are tested here, not the node. The absent case answers
  // the integer -1, whereas a path is answered as a text.
  if (!pclArbre || nGetLigne() < 0) {
    recepteur.SetEntier(-1);
    return;
  }
  const std::wstring sChemin = pclArbre->sGetCheminLigne(nGetLigne(), false);
  // An 8-bit text in the tree's code page when its window works with 8-bit texts.
  CValeur valeur;
  pclArbre->SetTexteDansValeur(valeur, sChemin.c_str());
  recepteur.Affecte(valeur, 0);
}

// ---- The tree view's elements

void* CChampArbre::pclGetElementLigne(int64_t nIndice, CXError* pclErreur) {
  // The n-th shown item, from 1.
  const int64_t nLigne = nGetLigneVisible(nIndice - 1);
  // Positions start at 0 and hidden rows don't count: if row 0 is collapsed over rows 1 and 2,
  // index 2 becomes position 1, which is row 3. An index that matches no shown item is left to the
  // base class.
  if (nLigne < 0) return CChampTableHierarchique::pclGetElementLigne(nIndice, pclErreur);
  auto* pclElement = new CElementNoeudArbre(this, nLigne);
  void* pclInterface = pclElement->pclGetInterface();
  // The creation reference is given up only after the interface has been obtained. Releasing it
  // first could destroy the element before the caller receives anything.
  pclElement->nLibereReference();
  return pclInterface;
}

CObjet* CChampArbre::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (nMode == 0 && pszNom) {
    // The search starts at the top level (-1) and comes before the base class's, so an item's path
    // wins over another object of the same name.
    const int64_t nLigne = nGetLigneChemin(-1, pszNom);
    if (nLigne >= 0) {
      // A borrowed answer: the tree keeps the last item element it made, so that it lives while the caller uses it.
      auto* pclElement = new CElementNoeudArbre(this, nLigne);
      // The member takes over the new element's creation reference, and the destructor of the tree
      // releases the last one. Each successful search drops the tree's reference to the previous
      // element, so a caller that needs an earlier answer after another search must hold its own
      // reference.
      if (CObjet* pclAncien = std::exchange(m_pclMembreNoeud, pclElement)) pclAncien->nLibereReference();
      return pclElement;
    }
  }
  return CChampTableHierarchique::pclChercheObjet(pszNom, nMode);
}

const ox::PropertyTable& CElementNoeudArbre::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable
      table =
          ox::PropertyTable::
              De<CElementNoeudArbre>(
                  CElementColonne::ProprietesClasse(),
                  {
                      {kProprieteLibelle,
                       [](CElementNoeudArbre& noeud, CValeur& resultat) {
                         // Set first so that an element without a node doesn't leave the
                         // receiver's former content in place.
                         resultat.SetChaine(L"");
                         if (noeud.bANoeud())
                           noeud.pclGetArbre()->bGetProprieteCellule(int32_t(kProprieteLibelle), noeud.nGetLigne(), 0,
                                                                     resultat);
                       },
                       [](CElementNoeudArbre& noeud, CValeur& valeur) {
                         if (!noeud.bANoeud()) return PropertyChange::Unchanged;
                         noeud.pclGetArbre()->SetProprieteCellule(int32_t(kProprieteLibelle), noeud.nGetLigne(), 0,
                                                                  valeur);
                         return PropertyChange::Changed;
                       }},
                      {kProprieteValeurCellule,
                       [](CElementNoeudArbre& noeud, CValeur& resultat) {
                         // What cell 0 holds depends on the tree's mode: in caption mode the
                         // caption lives in the node and the cell holds the check state, otherwise
                         // the cell holds the caption itself.
                         const CValeur* pValeur =
                             noeud.bANoeud() ? noeud.pclGetArbre()->pclGetValeurCellule(0, noeud.nGetLigne(), 1)
                                             : nullptr;
                         if (pValeur)
                           resultat = *pValeur;
                         else
                           resultat.SetType1(0);
                       },
                       [](CElementNoeudArbre& noeud, CValeur& valeur) {
                         if (!noeud.bANoeud()) return PropertyChange::Unchanged;
                         CChampArbre* pclArbre = noeud.pclGetArbre();
                         CNoeudTableHierarchique* pclNoeud = pclArbre->pclGetNoeudLigne(noeud.nGetLigne());
                         // bANoeud guarantees a node but not its cells, which are tested
                         // separately.
                         if (!pclNoeud->pclCellules) return PropertyChange::Unchanged;
                         // This writes straight into the node, so the index update and the redraw
                         // must follow here. The order matters: for a top-level item the index is
                         // dropped after the write, and the next search rebuilds it from the new
                         // text.
                         pclNoeud->pclCellules[0].valeur = valeur;
                         // Without check boxes the cell holds the item's text: the paths find it by its new one.
                         pclArbre->ApresTexteNoeudModifie(*pclNoeud);
                         if (pclArbre->hGetHwnd()) pclArbre->RedessineLigne(noeud.nGetLigne(), 0);
                         return PropertyChange::Changed;
                       }},
                      // The procedure that fills the item's branch at its first expansion.
                      {Property::NodeObject,
                       [](CElementNoeudArbre& noeud, CValeur& resultat) {
                         if (noeud.bANoeud())
                           noeud.pclGetArbre()->GetProcedureExpansion(noeud.nGetLigne(), resultat);
                         else
                           resultat.Vide();
                       },
                       [](CElementNoeudArbre& noeud, CValeur& valeur) {
                         if (!noeud.bANoeud()) return PropertyChange::Unchanged;
                         noeud.pclGetArbre()->bSetProcedureExpansion(noeud.nGetLigne(), valeur);
                         return PropertyChange::Changed;
                       }},
                      // The number of the item's children, its branch filled first when it is still to be.
                      {
                          Property::Unknown260,
                          [](CElementNoeudArbre& noeud, CValeur& resultat) {
                            int64_t n = 0;
                            // Asking for the descendants comes first because filling the branch
                            // can add rows; the node is fetched afterwards. Only direct children
                            // are counted: an item with 2 children, one of which has 3 of its own,
                            // has 5 descendants but answers 2.
                            if (noeud.bANoeud() && noeud.pclGetArbre()->nGetNbDescendants(noeud.nGetLigne()) >= 0)
                              if (const CNoeudTableHierarchique* pclNoeud =
                                      noeud.pclGetArbre()->pclGetNoeudLigne(noeud.nGetLigne()))
                                n = pclNoeud->nNombreEnfants();
                            resultat.SetEntier(static_cast<int32_t>(n));
                          },
                          nullptr},
                      // The width of the item's level: -1 for the default; any other length kept at 96 dpi, never below
                      // 0.
                      {Property::Integer327,
                       [](CElementNoeudArbre& noeud, CValeur& resultat) {
                         const int32_t n =
                             noeud.bANoeud() ? noeud.pclGetArbre()->nGetIndentationNoeud(noeud.nGetLigne()) : -1;
                         // Without a node n is -1, so the branch that uses the tree is reached
                         // only when there is one.
                         if (n < 0)
                           resultat.SetEntier(-1);
                         else
                           noeud.pclGetArbre()->SetLongueurDansValeur(resultat, n);
                       },
                       [](CElementNoeudArbre& noeud, CValeur& valeur) {
                         if (!noeud.bANoeud()) return PropertyChange::Unchanged;
                         CChampArbre* pclArbre = noeud.pclGetArbre();
                         const int32_t n = nValeurEntier(valeur);
                         // The -1 is recognised in the raw number, before any conversion, since
                         // the lower bound of 0 would otherwise swallow it. A converted length of
                         // -5 is stored as 0, while a raw -1 stays -1.
                         pclArbre->SetIndentationNoeud(
                             noeud.nGetLigne(), n == -1 ? -1 : std::max(0, pclArbre->nValeurEnLongueur(valeur, 0)));
                         return PropertyChange::Changed;
                       }},
                      {Property::NodeMark,
                       [](CElementNoeudArbre& noeud, CValeur& resultat) {
                         const CNoeudTableHierarchique* pclNoeud =
                             noeud.bANoeud() ? noeud.pclGetArbre()->pclGetNoeudLigne(noeud.nGetLigne()) : nullptr;
                         resultat.SetType1(pclNoeud && (pclNoeud->nDrapeaux & ox::kNodeCheckShown) ? 1 : 0);
                       },
                       [](CElementNoeudArbre& noeud, CValeur& valeur) {
                         if (!noeud.bANoeud()) return PropertyChange::Unchanged;
                         CChampArbre* pclArbre = noeud.pclGetArbre();
                         CNoeudTableHierarchique* pclNoeud = pclArbre->pclGetNoeudLigne(noeud.nGetLigne());
                         // Only this flag changes; the node's other flags and the check state in
                         // its cell stay as they are.
                         if (bValeurBooleen(valeur))
                           pclNoeud->nDrapeaux |= ox::kNodeCheckShown;
                         else
                           pclNoeud->nDrapeaux &= ~ox::kNodeCheckShown;
                         if (pclArbre->hGetHwnd()) pclArbre->InvalideTout(0);
                         return PropertyChange::Changed;
                       }},
                  });
  return table;
}
