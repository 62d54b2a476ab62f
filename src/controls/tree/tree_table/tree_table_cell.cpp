#include "controls/tree/tree_table/tree_table_cell.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kTreeTableCellElementType, &CElementCelluleArbre::hrCree);

void LitLibelleNoeud(CElementCelluleArbre& cellule, CValeur& resultat) {
  const CNoeudTableHierarchique* pclNoeud = cellule.pclGetNoeud();
  resultat.SetChaine(pclNoeud ? pclNoeud->sLibelle.pszOuVide() : L"");
}

ox::PropertyChange EcritLibelleNoeud(CElementCelluleArbre& cellule, CValeur& valeur) {
  CNoeudTableHierarchique* pclNoeud = cellule.pclGetNoeud();
  if (!pclNoeud) return ox::PropertyChange::Unchanged;
  CValeur porteur;
  pclNoeud->SetLibelle(pszValeurEnChaine(valeur, porteur));
  cellule.RedessineLigne();
  return ox::PropertyChange::Changed;
}

void LitImageNoeud(CElementCelluleArbre& cellule, bool bSeconde, CValeur& resultat) {
  CChampTableHierarchique* pclArbre = cellule.pclGetArbre();
  if (pclArbre)
    pclArbre->GetImageNoeud(cellule.nGetLigne(), bSeconde, resultat);
  else
    resultat.SetChaine(L"");
}

ox::PropertyChange EcritImageNoeud(CElementCelluleArbre& cellule, bool bSeconde, CValeur& valeur) {
  CChampTableHierarchique* pclArbre = cellule.pclGetArbre();
  if (!pclArbre || !cellule.pclGetNoeud()) return ox::PropertyChange::Unchanged;
  pclArbre->SetImageNoeud(cellule.nGetLigne(), bSeconde, valeur);
  return ox::PropertyChange::Changed;
}

// Every folded node above opens, as for a node that has no branch of its own to open.
void OuvreAscendants(CChampTableHierarchique& arbre, const CNoeudTableHierarchique& noeud) {
  if (noeud.bAscendantsDeplies()) return;
  for (CNoeudTableHierarchique* p = noeud.pclParent; p; p = p->pclParent) p->SetDeplie(true);
  arbre.RafraichitApresChangement(-1, true, false, true);
}
}  // namespace

HRESULT CElementCelluleArbre::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CElementCelluleArbre>(ppObjet, nullptr, static_cast<CChampTableHierarchique*>(nullptr),
                                               int64_t{0}, int32_t{0});
}

CElementCelluleArbre::CElementCelluleArbre(CChampTableHierarchique* pclArbre, int64_t nLigne, int32_t nColonne)
    : CElementCellule(pclArbre, nLigne, nColonne) {}

CChampTableHierarchique* CElementCelluleArbre::pclGetArbre() const {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclCommeTableHierarchique() : nullptr;
}

CNoeudTableHierarchique* CElementCelluleArbre::pclGetNoeud() const {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  return pclArbre ? pclArbre->pclGetNoeudLigne(nGetLigne()) : nullptr;
}

const ox::PropertyTable& CElementCelluleArbre::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable table = [] {
    ox::PropertyTable t = ox::PropertyTable::De<CElementCelluleArbre>(CElementCellule::ProprietesClasse(), {});
    for (Property p : {Property::Caption, Property::Captions})
      t.Declare<CElementCelluleArbre>(
          {{p, [](CElementCelluleArbre& c, Property, CValeur& r) { LitLibelleNoeud(c, r); },
            [](CElementCelluleArbre& c, Property, CValeur& v) { return EcritLibelleNoeud(c, v); }}});
    for (Property p : {Property::TreeProperty145, Property::SecondImage})
      t.Declare<CElementCelluleArbre>(
          {{p, [](CElementCelluleArbre& c, Property n, CValeur& r) { LitImageNoeud(c, n == Property::SecondImage, r); },
            [](CElementCelluleArbre& c, Property n, CValeur& v) {
              return EcritImageNoeud(c, n == Property::SecondImage, v);
            }}});
    // Collapsed: a nonzero integer folds the node, zero opens it and every folded node above it.
    t.Declare<CElementCelluleArbre>({{Property::BreakState,
                                      [](CElementCelluleArbre& c, CValeur& r) {
                                        const CNoeudTableHierarchique* pclNoeud = c.pclGetNoeud();
                                        r.SetType1(pclNoeud && !pclNoeud->bDeplie());
                                      },
                                      [](CElementCelluleArbre& c, CValeur& v) {
                                        CChampTableHierarchique* pclArbre = c.pclGetArbre();
                                        if (!pclArbre || !c.pclGetNoeud()) return PropertyChange::Unchanged;
                                        int32_t nReplie = 0;
                                        nValeurVersEntier(v, &nReplie);
                                        if (nReplie != 0) {
                                          pclArbre->EnrouleNoeud(c.nGetLigne(), false);
                                          return PropertyChange::Changed;
                                        }
                                        OuvreAscendants(*pclArbre, *c.pclGetNoeud());
                                        pclArbre->DerouleNoeud(c.nGetLigne(), false);
                                        return PropertyChange::Changed;
                                      }}});
    return t;
  }();
  return table;
}
