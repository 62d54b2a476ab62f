// The row element of a hierarchical table: the table row's properties, and its node's.
#include "controls/tree/tree_table/tree_table_row_element.h"

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/list_element.h"

namespace {
// Ties the type number to hrCree, so an element can be made from its number alone. Such an element
// has no tree and starts at row 0.
const ox::FactoryRegistration gEnregistrement(ox::kTreeTableRowElementType, &CElementColonneArbre::hrCree);

// Shared by the readers of both image properties. Without a tree or a node the result is still
// set, as a text, so it never keeps what the caller's value held before.
void LitImage(CElementColonneArbre& ligne, bool bSeconde, CValeur& resultat) {
  CChampTableHierarchique* pclArbre = ligne.pclGetArbre();
  if (pclArbre && ligne.pclGetNoeud())
    pclArbre->GetImageNoeud(ligne.nGetLigne(), bSeconde, resultat);
  else
    resultat.SetChaine(L"");
}

ox::PropertyChange EcritImage(CElementColonneArbre& ligne, bool bSeconde, CValeur& valeur) {
  CChampTableHierarchique* pclArbre = ligne.pclGetArbre();
  // A write to a row without a node is dropped silently and reported as Unchanged, not raised as
  // an error.
  if (!pclArbre || !ligne.pclGetNoeud()) return ox::PropertyChange::Unchanged;
  pclArbre->SetImageNoeud(ligne.nGetLigne(), bSeconde, valeur);
  return ox::PropertyChange::Changed;
}
}  // namespace

HRESULT CElementColonneArbre::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementColonneArbre>(ppObjet, nullptr, static_cast<CChampTableHierarchique*>(nullptr),
                                               int64_t{0});
}

CElementColonneArbre::CElementColonneArbre(CChampTableHierarchique* pclArbre, int64_t nLigne)
    : CElementColonne(pclArbre, nLigne) {}

// Asked of the table at each call rather than stored. Null when the element has no table or when
// that table is not hierarchical, so callers test it before use.
CChampTableHierarchique* CElementColonneArbre::pclGetArbre() const {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclCommeTableHierarchique() : nullptr;
}

// Looked up again at each call, since rows and nodes can change between two uses of the element. A
// bound tree gives null for all its rows, so there the properties that need a node answer their
// defaults.
CNoeudTableHierarchique* CElementColonneArbre::pclGetNoeud() const {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  return pclArbre && nGetLigne() >= 0 ? pclArbre->pclGetNoeudLigne(nGetLigne()) : nullptr;
}

const ox::PropertyTable& CElementColonneArbre::ProprietesClasse() {
  using ox::PropertyChange;
  // Built once, on the first call, on top of the base row's table; later calls return the same
  // object.
  static const ox::PropertyTable table = [] {
    ox::PropertyTable t = ox::PropertyTable::De<CElementColonneArbre>(CElementColonne::ProprietesClasse(), {});
    // The lambdas capture nothing: the property they receive, not the loop's p, picks the image.
    // TreeProperty145 gives bSeconde false, SecondImage gives true.
    for (Property p : {Property::TreeProperty145, Property::SecondImage})
      t.Declare<CElementColonneArbre>(
          {{p, [](CElementColonneArbre& l, Property n, CValeur& r) { LitImage(l, n == Property::SecondImage, r); },
            [](CElementColonneArbre& l, Property n, CValeur& v) {
              return EcritImage(l, n == Property::SecondImage, v);
            }}});
    t.Declare<CElementColonneArbre>({
        // Collapsed: a node whose children are still to be loaded is collapsed too.
        {Property::BreakState,
         [](CElementColonneArbre& l, CValeur& r) {
           const CNoeudTableHierarchique* pclNoeud = l.pclGetNoeud();
           // A node marked expanded but still waiting for its children reads as true; a row
           // without a node reads as false.
           r.SetType1(pclNoeud && (pclNoeud->bExpansionEnAttente() || !pclNoeud->bDeplie()));
         },
         [](CElementColonneArbre& l, CValeur& v) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           if (!pclArbre || !l.pclGetNoeud()) return PropertyChange::Unchanged;
           int32_t nReplie = 0;
           nValeurVersEntier(v, &nReplie);
           // Any value other than 0 collapses: 1 and -1 do the same, 0 expands.
           if (nReplie != 0)
             pclArbre->EnrouleNoeud(l.nGetLigne(), false);
           else
             pclArbre->DerouleNoeud(l.nGetLigne(), false);
           return PropertyChange::Changed;
         }},
        // The procedure that fills the node's branch the first time it opens.
        {Property::NodeObject,
         [](CElementColonneArbre& l, CValeur& r) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           if (pclArbre && l.pclGetNoeud())
             pclArbre->GetProcedureExpansion(l.nGetLigne(), r);
           else
             r.SetChaine(L"");
         },
         [](CElementColonneArbre& l, CValeur& v) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           if (!pclArbre) return PropertyChange::Unchanged;
           // The node is not tested first, unlike in the other node setters: a refusal by the tree
           // becomes an error. The message counts rows from 1, so row index 4 is reported as 5.
           if (!pclArbre->bSetProcedureExpansion(l.nGetLigne(), v))
             throw _CXErrorModule1(ox::kErrorNoSuchRow, static_cast<int32_t>(l.nGetLigne() + 1),
                                   pclArbre->pszGetNomVisible());
           return PropertyChange::Changed;
         }},
        // The number of children, once a pending procedure or callback has filled the branch.
        {Property::Unknown260,
         [](CElementColonneArbre& l, CValeur& r) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           CNoeudTableHierarchique* pclNoeud = l.pclGetNoeud();
           // Reading this property can therefore run the expansion and change the tree. A node
           // implies a tree, so pclArbre needs no test of its own here.
           if (pclNoeud && pclNoeud->bExpansionEnAttente()) {
             pclArbre->bExecuteExpansion(pclNoeud, l.nGetLigne());
             // The expansion may have changed the rows, so the earlier pointer must not be used
             // again. If the row no longer has a node, the count is 0.
             pclNoeud = l.pclGetNoeud();
           }
           r.SetEntier(pclNoeud ? static_cast<int32_t>(pclNoeud->nNombreEnfants()) : 0);
         },
         nullptr},
        // The row's own indentation: -1 while the row has no attributes. It is kept at 96 dpi, as the row's
        // height is, and read back in the window's units; below 0 is 0, as for the height.
        {Property::SourceWidth,
         [](CElementColonneArbre& l, CValeur& r) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           // Depends on the row's record and not on its node.
           const ox::RowRecord* pclLigne = pclArbre && l.bARangee() ? pclArbre->pclGetLigne(l.nGetLigne()) : nullptr;
           const auto* pclAttributs = pclLigne ? static_cast<const CAttributsLigne*>(pclLigne->pObjet) : nullptr;
           if (pclAttributs)
             pclArbre->SetLongueurDansValeur(r, pclAttributs->nIndentation);
           else
             r.SetEntier(-1);
         },
         [](CElementColonneArbre& l, CValeur& v) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           if (!pclArbre || !l.bARangee()) return PropertyChange::Unchanged;
           CAttributsLigne* pclAttributs = pclArbre->pclCreeAttributsLigne(l.nGetLigne());
           if (!pclAttributs) return PropertyChange::Unchanged;
           // No special case for -1 here, unlike the level width below: a negative length is
           // stored as 0.
           pclAttributs->nIndentation = std::max(0, pclArbre->nValeurEnLongueur(v, 0));
           // The field is written directly, so the view has to be told here; SetIndentationNoeud,
           // used for the level width, invalidates the window itself.
           pclArbre->NotifieVue(Property::SourceWidth, l.nGetLigne());
           return PropertyChange::Changed;
         }},
        // The width of the node's level: -1 for the default; any other length kept at 96 dpi, never below 0.
        {Property::Integer327,
         [](CElementColonneArbre& l, CValeur& r) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           // -1 stands both for a row without a node and for a node left at the default. A result
           // of 0 or more proves that pclArbre is not null, which the last branch relies on.
           const int32_t n = pclArbre && l.pclGetNoeud() ? pclArbre->nGetIndentationNoeud(l.nGetLigne()) : -1;
           if (n < 0)
             r.SetEntier(-1);
           else
             pclArbre->SetLongueurDansValeur(r, n);
         },
         [](CElementColonneArbre& l, CValeur& v) {
           CChampTableHierarchique* pclArbre = l.pclGetArbre();
           if (!pclArbre || !l.pclGetNoeud()) return PropertyChange::Unchanged;
           const int32_t n = nValeurEntier(v);
           // The raw number is compared with -1 before any conversion, as the clamp would
           // otherwise turn the default into a width of 0. Thus -1 stays -1, while a length that
           // converts to -5 becomes 0.
           pclArbre->SetIndentationNoeud(l.nGetLigne(), n == -1 ? -1 : std::max(0, pclArbre->nValeurEnLongueur(v, 0)));
           return PropertyChange::Changed;
         }},
    });
    return t;
  }();
  return table;
}
