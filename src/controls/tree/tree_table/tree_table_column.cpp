#include "controls/tree/tree_table/tree_table_column.h"

#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table.h"
#include "draw/context/drawing_context.h"
#include "draw/text/text_style.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kTreeColumnType, &CColonneArbre::hrCree);

// The tree's own properties, which every column of a tree reads and writes.
void LitProprieteArbre(CColonneArbre& colonne, Property nPropriete, CValeur& resultat) {
  if (CChamp* pclArbre = colonne.pclGetProprietaire()) pclArbre->GetProprieteParId(nPropriete, resultat);
}
void EcritProprieteArbre(CColonneArbre& colonne, Property nPropriete, CValeur& valeur) {
  if (CChamp* pclArbre = colonne.pclGetProprietaire()) pclArbre->SetProprieteParId(nPropriete, valeur);
}
}  // namespace

HRESULT CColonneArbre::hrCree(CObjet** ppObjet) {
  HRESULT hr = ox::hrCreeObjet<CColonneArbre>(ppObjet, nullptr, static_cast<CChamp*>(nullptr),
                                              static_cast<const wchar_t*>(nullptr), ox::kColumnKindEdit);
  if (SUCCEEDED(hr) && !*ppObjet) hr = E_OUTOFMEMORY;
  return hr;
}

CColonneArbre::CColonneArbre(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule)
    : CColonne(pclProprietaire, pszNom, nTypeCellule) {}

const ox::PropertyTable& CColonneArbre::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CColonneArbre>(
      CColonne::ProprietesClasse(),
      {
          {Property::TreeProperty145, [](CColonneArbre& c, Property p, CValeur& r) { LitProprieteArbre(c, p, r); },
           [](CColonneArbre& c, Property p, CValeur& v) { EcritProprieteArbre(c, p, v); }},
          {Property::SecondImage, [](CColonneArbre& c, Property p, CValeur& r) { LitProprieteArbre(c, p, r); },
           [](CColonneArbre& c, Property p, CValeur& v) { EcritProprieteArbre(c, p, v); }},
          {Property::BreakState, [](CColonneArbre& c, Property p, CValeur& r) { LitProprieteArbre(c, p, r); },
           [](CColonneArbre& c, Property p, CValeur& v) { EcritProprieteArbre(c, p, v); }},
      });
  return table;
}

CChampTableHierarchique* CColonneArbre::pclGetArbre() const {
  return dynamic_cast<CChampTableHierarchique*>(pclGetProprietaire());
}

int32_t CColonneArbre::nGetDecalageContenu(int64_t /*nLigne*/) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  return pclArbre ? pclArbre->nGetIndentation(-1) : 0;
}

bool CColonneArbre::bSaisissable(int32_t nDrapeaux) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre) return false;
  // The tree column's check boxes are its nodes' own: the keyboard never enters them as cells.
  if (nDrapeaux == ox::kEntryByKeyboard && nGetTypeCellule() == ox::kColumnKindCheckBox && bEstColonneDesignee())
    return false;
  return CColonne::bSaisissable(nDrapeaux);
}

bool CColonneArbre::bGetLibelleLigne(int64_t nLigne, CChaine& sTexte) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  const CNoeudTableHierarchique* pclNoeud = pclArbre ? pclArbre->pclGetNoeudLigne(nLigne) : nullptr;
  if (!pclNoeud) return false;
  sTexte.Affecte(pclNoeud->sLibelle.pszOuVide());
  return true;
}

void CColonneArbre::RemplitFondCellule(CContexteDessin& contexte, const RECT& rect, CStyleTexte* pclStyle,
                                       int64_t nLigne, bool bStyleCellule) {
  CChampTableHierarchique* pclArbre = pclGetArbre();
  if (!pclArbre) return;
  if (!bStyleCellule || !pclArbre->bFondTexteNoeud()) {
    if (pclStyle) AppliqueCouleurSiDefinie(contexte, rect, pclStyle->nGetCouleurFond());
    return;
  }
  // The cell outside the node's text takes the row's first cell without selection, the text the given style.
  if (CStyleTexte* pclPremiere =
          pclArbre->pclGetStyleCellule(pclArbre->pclGetCellulesLigne(nLigne), nLigne, 0, false)) {
    AppliqueCouleurSiDefinie(contexte, rect, pclPremiere->nGetCouleurFond());
    ::nLibereReference(pclPremiere);
  }
  RECT texte = rect;
  if (pclStyle && pclArbre->bReduitAuTexteNoeud(nLigne, texte))
    AppliqueCouleurSiDefinie(contexte, texte, pclStyle->nGetCouleurFond());
}

CColonne* CChampTableHierarchique::pclCreeColonneParType(const wchar_t* pszNom, int32_t nGenre) {
  if (nGenre == ox::kColumnKindContainer) return CChampTable::pclCreeColonneParType(pszNom, nGenre);
  auto* pclColonne = new (std::nothrow) CColonneArbre(this, pszNom, nGenre);
  if (!pclColonne) return nullptr;
  if (!pclColonne->bValide()) {
    pclColonne->Release();
    return nullptr;
  }
  pclColonne->m_bDrapeau16 = 0;
  pclColonne->m_bCelluleTexte = 0;
  return pclColonne;
}

int32_t CChampTableHierarchique::nGetIndentation(int64_t nLigne) {
  if (nLigne >= 0 && pclGetNoeudLigne(nLigne)) return nZoneArbre(nLigne);
  return nDpiDepuis96(nLargeurDefaut96());
}
