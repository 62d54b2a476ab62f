// A table's title cells as elements: the caption, colours and font of one cell of the title layout, and the
// collection of a column's title cells by line.
#include "controls/table/table/table_title_cells.h"

#include <windows.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/frames/frame_caption_extended.h"

namespace {
// The colour that the language reads as -1.
constexpr uint32_t kCouleurLangageAucune = ox::kCouleurDefaut2;
constexpr int32_t kMoinsUn = -1;
// The override bits of the font's attributes; the whole font sets them all.
constexpr uint32_t kSurchargePolice = ox::kSurchargeNomPolice | ox::kSurchargeGras | ox::kSurchargeItalique |
                                      ox::kSurchargeSouligne | ox::kSurchargeBarre | ox::kSurchargeHauteurPolice;

// The cell of an element for the time of one access, its reference let go at the end.
class CelluleTenue {
 public:
  explicit CelluleTenue(CElementTitreCellule& element) : m_pcl(element.pclGetCellule()) {}
  CelluleTenue(const CelluleTenue&) = delete;
  CelluleTenue& operator=(const CelluleTenue&) = delete;
  ~CelluleTenue() {
    if (m_pcl) m_pcl->Libere();
  }
  CCelluleTitre* operator->() const { return m_pcl; }
  explicit operator bool() const { return m_pcl != nullptr; }

 private:
  CCelluleTitre* m_pcl;
};

void SetCouleurLangage(CValeur& resultat, uint32_t nCouleur) {
  resultat.SetEntier(nCouleur == kCouleurLangageAucune ? kMoinsUn : static_cast<int32_t>(nCouleur));
}

// A font attribute's setter: the attribute's override bit goes into the cell's mask, then the element base applies
// the attribute through the element's font.
template <uint32_t nBits>
ox::PropertyChange EcritAttributPolice(CElementTitreCellule& element, Property nPropriete, CValeur& valeur) {
  {
    CelluleTenue cellule(element);
    if (!cellule) return ox::PropertyChange::Unchanged;
    cellule->cadre.AjouteMasque(nBits);
  }
  CObjetElement::ProprietesClasse().Ecrit(element, nPropriete, valeur);
  element.RedessineTitres();
  return ox::PropertyChange::Changed;
}
}  // namespace

// ---- Title cell

CElementTitreCellule::CElementTitreCellule(CChampTable* pclTable, int32_t nColonne, int32_t nLigne)
    : m_table(pclTable), m_nColonne(nColonne), m_nLigne(nLigne) {}

CCelluleTitre* CElementTitreCellule::pclGetCellule() {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable || !pclTable->bIndiceColonneValide(m_nColonne)) return nullptr;
  CDispositionTitres* pclDisposition = pclTable->pclGetDispositionTitres(true);
  if (!pclDisposition) return nullptr;
  return pclDisposition->pclGetCellule(pclTable->nGetPositionAffichageColonne(m_nColonne), m_nLigne);
}

void CElementTitreCellule::RedessineTitres() {
  CChampTable* pclTable = m_table.Get();
  if (pclTable && pclTable->hGetHwnd()) pclTable->RedessineZoneTitres();
}

CPolice* CElementTitreCellule::pclGetPolice() {
  CelluleTenue cellule(*this);
  // The layout holds the cell: its font outlives this access.
  return cellule ? &cellule->cadre.styleLibelle.police() : nullptr;
}

void CElementTitreCellule::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CelluleTenue cellule(*this);
  if (!cellule) return;
  cellule->cadre.styleLibelle.police().SetLogFont(&police);
  if (nCouleur != ox::kKeepColour) cellule->cadre.styleLibelle.SetCouleur(nCouleur);
  RedessineTitres();
}

const ox::PropertyTable& CElementTitreCellule::ProprietesClasse() {
  using ox::PropertyChange;
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementTitreCellule>(
      CObjetElement::ProprietesClasse(),
      {
          {Property::Caption,
           [](CElementTitreCellule& e, CValeur& resultat) {
             CelluleTenue cellule(e);
             resultat.SetChaine(cellule ? cellule->sLibelle.pszOuVide() : L"");
           },
           [](CElementTitreCellule& e, CValeur& valeur) {
             CelluleTenue cellule(e);
             if (!cellule) return PropertyChange::Unchanged;
             CValeur porteur;
             cellule->sLibelle.Affecte(pszValeurEnChaine(valeur, porteur));
             e.RedessineTitres();
             return PropertyChange::Changed;
           }},
          {Property::TextColour,
           [](CElementTitreCellule& e, CValeur& resultat) {
             CelluleTenue cellule(e);
             SetCouleurLangage(resultat, cellule ? cellule->cadre.styleLibelle.nGetCouleur() : ox::kCouleurDefaut);
           },
           [](CElementTitreCellule& e, CValeur& valeur) {
             CelluleTenue cellule(e);
             if (!cellule) return PropertyChange::Unchanged;
             cellule->cadre.styleLibelle.SetCouleur(static_cast<uint32_t>(nValeurEntier(valeur)));
             e.RedessineTitres();
             return PropertyChange::Changed;
           }},
          {Property::BackgroundColour,
           [](CElementTitreCellule& e, CValeur& resultat) {
             CelluleTenue cellule(e);
             uint32_t nCouleur = ox::kCouleurDefaut;
             if (cellule && (cellule->cadre.nMasqueEffectif() & ox::kSurchargeFondDerive))
               nCouleur = cellule->cadre.nCouleurFond;
             SetCouleurLangage(resultat, nCouleur);
           },
           [](CElementTitreCellule& e, CValeur& valeur) {
             CelluleTenue cellule(e);
             if (!cellule) return PropertyChange::Unchanged;
             const int32_t nCouleur = nValeurEntier(valeur);
             cellule->cadre.nCouleurFond = static_cast<uint32_t>(nCouleur);
             cellule->cadre.styleLibelle.SetCouleurFond(static_cast<uint32_t>(nCouleur));
             if (nCouleur != kMoinsUn)
               cellule->cadre.AjouteMasque(ox::kSurchargeFond);
             else
               cellule->cadre.SetMasque(ox::kSurchargeFond);
             e.RedessineTitres();
             return PropertyChange::Changed;
           }},
          {Property::FontName, nullptr,
           [](CElementTitreCellule& e, Property p, CValeur& v) {
             return EcritAttributPolice<ox::kSurchargeNomPolice>(e, p, v);
           }},
          {Property::Bold, nullptr,
           [](CElementTitreCellule& e, Property p, CValeur& v) {
             return EcritAttributPolice<ox::kSurchargeGras>(e, p, v);
           }},
          {Property::Italic, nullptr,
           [](CElementTitreCellule& e, Property p, CValeur& v) {
             return EcritAttributPolice<ox::kSurchargeItalique>(e, p, v);
           }},
          {Property::Underline, nullptr,
           [](CElementTitreCellule& e, Property p, CValeur& v) {
             return EcritAttributPolice<ox::kSurchargeSouligne>(e, p, v);
           }},
          {Property::StrikeOut, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<ox::kSurchargeBarre>(e, p, v); }},
          {Property::FontSize, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<ox::kSurchargeHauteurPolice>(e, p, v); }},
          {Property::FontSmall, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<ox::kSurchargeHauteurPolice>(e, p, v); }},
          {Property::FontLarge, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<ox::kSurchargeHauteurPolice>(e, p, v); }},
          {Property::FontVeryLarge, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<ox::kSurchargeHauteurPolice>(e, p, v); }},
          {Property::Font, nullptr,
           [](CElementTitreCellule& e, Property p,
              CValeur& v) { return EcritAttributPolice<kSurchargePolice>(e, p, v); }},
      });
  return table;
}

// ---- A column's title cells

CCollectionTitresColonne::CCollectionTitresColonne(CChampTable* pclTable, int32_t nColonne)
    : m_table(pclTable), m_nColonne(nColonne) {}

int32_t CCollectionTitresColonne::nGetNombre() {
  CChampTable* pclTable = m_table.Get();
  CDispositionTitres* pclDisposition = pclTable ? pclTable->pclGetDispositionTitres(false) : nullptr;
  return pclDisposition ? pclDisposition->nGetNbLignes() : 0;
}

CObjet* CCollectionTitresColonne::pclGetElement(int32_t nIndice, CXError* pclErreur) {
  CChampTable* pclTable = m_table.Get();
  const int32_t n = nGetNombre();
  const int32_t nLigne = n - nIndice;
  if (nLigne < 0 || nLigne >= n) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNumberNotValid, nIndice,
                         pclTable ? pclTable->pszGetNomVisible() : L"");
    return nullptr;
  }
  CDispositionTitres* pclDisposition = pclTable->pclGetDispositionTitres(false);
  int32_t nPosition = pclTable->nGetPositionAffichageColonne(m_nColonne);
  // A merged group title answers for the first column that it covers.
  while (nPosition > 0) {
    CCelluleTitre* pclCellule = pclDisposition->pclGetCellule(nPosition, nLigne);
    const bool bSuite = pclCellule && (pclCellule->nDrapeaux & ox::kTitleCoveredLeft);
    if (pclCellule) pclCellule->Libere();
    if (!bSuite) break;
    --nPosition;
  }
  return new CElementTitreCellule(pclTable, pclTable->nGetColonneAffichee(nPosition), nLigne);
}
