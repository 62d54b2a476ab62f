// A column's display properties beyond its geometry and texts (merging with the next column, ellipsis, colours,
// background, spacing and image name), with the further properties that pass to its cell control or to its table.
#include "controls/base/control_warnings.h"
#include "controls/base/property_table.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table_column_property_access.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_painter.h"
#include "draw/fills/fill.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
using ox::PropertyChange;
using ox::column_properties::Lecture;
using ox::column_properties::LitCellule;
using ox::column_properties::nEntier;
using ox::column_properties::pclTableDe;
using ox::column_properties::RedessineTable;

// The merge word's bits of property 157: this column merges its cells with the next, and the next is merged into.
constexpr uint32_t kFusionAvecSuivante = 0x1;
constexpr uint32_t kFusionDeLaPrecedente = 0x2;
constexpr int32_t kFusionActive = 2;
// Property 125's accepted ellipsis modes.
constexpr int32_t kEllipsesAcceptees[] = {0, 0x4000, 0x8000, 0x40000};
// The colour conversion's answers for an empty value and for a value that is no number.
constexpr int32_t kCouleurVide = -1;
constexpr int32_t kCouleurInvalide = -3;
// `CChamp::nValeurEnLongueur`'s mode that takes the integer as it is.
constexpr int32_t kLongueurTelleQuelle = 2;
// `CChamp::nValeurEnLongueur`'s mode that converts the length to 96 dpi.
constexpr int32_t kLongueurEn96 = 0;

uint32_t nCouleur(CColonne& colonne, const CValeur& valeur) {
  // An empty value and a value that is no number take the unset colour: the integer reading takes an empty text
  // for 0, black.
  if (valeur.nCode() == 0) return ox::kColumnColourUnset;
  if (valeur.bEstChaine()) {
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
    if (!psz || !*psz) return ox::kColumnColourUnset;
  }
  const int32_t n = nValeurEnEntier(colonne.pclGetProprietaire(), false, valeur, kCouleurInvalide);
  return n == kCouleurVide || n == kCouleurInvalide ? ox::kColumnColourUnset : uint32_t(n);
}

// Property 157: this column and the one displayed after it merge their cells, or stop.
void SetFusionSuivante(CColonne& colonne, const CValeur& valeur) {
  const int32_t n = nEntier(colonne, valeur);
  // Any other value is refused with the warning of a value that the property does not take, and changes nothing.
  if (n != kFusionActive && n != 0) {
    CValeur porteur;
    ErreurAvertissement(colonne.pclGetProprietaire(), false, ox::kWarningValueNotConverted,
                        pszValeurEnChaine(valeur, porteur));
    return;
  }
  CChampTable* pclTable = pclTableDe(colonne);
  const int32_t nIndice = pclTable ? pclTable->nGetIndiceColonne(&colonne) : -1;
  const int32_t nSuivante = nIndice >= 0 ? pclTable->nGetColonneSuivante(nIndice) : -1;
  if (nSuivante < 0) return;
  CColonne* pclSuivante = pclTable->pclGetColonne(nSuivante);
  if (n == kFusionActive) {
    colonne.m_nLienColonne |= kFusionAvecSuivante;
    pclSuivante->m_nLienColonne |= kFusionDeLaPrecedente;
  } else {
    colonne.m_nLienColonne &= ~kFusionAvecSuivante;
    pclSuivante->m_nLienColonne &= ~kFusionDeLaPrecedente;
  }
  RedessineTable(colonne);
}
// Property 149: the margin of the column's own text style, kept at the table's DPI and given in its length unit;
// never below 0. The cell control hears the value as it came. An image column keeps it, at 96 dpi, as the margin
// around its cells' pictures.
void SetMargeStyle(CColonne& colonne, CValeur& valeur) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  int32_t n = pclProprietaire ? pclProprietaire->nValeurEnLongueur(valeur, kLongueurEn96) : nValeurEntier(valeur);
  if (n < 0) n = 0;
  if (CChampImage* pclImage = colonne.pclGetChampImage()) {
    pclImage->SetMargeCellule96(n);
    RedessineTable(colonne);
    return;
  }
  colonne.pclGetStylePropre()->SetMarge(pclProprietaire ? pclProprietaire->nDpiDepuis96(n) : n);
  RedessineTable(colonne);
  if (CChamp* pclCellule = colonne.pclGetChampCellule())
    pclCellule->bSetProprieteParId(Property::StyleLength, valeur, nullptr);
}

void LitMargeStyle(CColonne& colonne, CValeur& resultat) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  if (CChampImage* pclImage = colonne.pclGetChampImage()) {
    const int32_t n96 = pclImage->nGetMargeCellule96();
    if (pclProprietaire)
      pclProprietaire->SetEcranDansValeur(resultat, pclProprietaire->nDpiDepuis96(n96));
    else
      resultat.SetEntier(n96);
    return;
  }
  const int32_t nMarge = colonne.m_pclStyle ? colonne.m_pclStyle->nGetMarge() : 0;
  if (pclProprietaire)
    pclProprietaire->SetEcranDansValeur(resultat, nMarge);
  else
    resultat.SetEntier(nMarge);
}
// Property 148: the background of the column's cells that have none of their own, kept in the column's own style.
// A fill named by its description ("\x1B" "A(...)") covers the column's whole strip; any other value is a kind,
// the hatches of 100 to 105 giving the button text colour to a style whose text colour is not set.
void SetGenreFond(CColonne& colonne, CValeur& valeur) {
  auto* pclStyle = static_cast<CInfoCellule*>(colonne.pclGetStylePropre());
  CFond fond;
  if (ox::bLitReferenceFond(valeur, fond)) {
    pclStyle->SetFond(fond);
    pclStyle->SetGenre(ox::kTableBackgroundWholeColumn);
  } else {
    pclStyle->SetGenre(nEntier(colonne, valeur));
  }
  RedessineTable(colonne);
}

int32_t nGenreFond(const CColonne& colonne) {
  const auto* pclStyle = dynamic_cast<const CInfoCellule*>(colonne.m_pclStyle);
  return pclStyle ? pclStyle->nGetGenre() : 0;
}
}  // namespace

void CColonne::DeclareProprietesSecondes(ox::PropertyTable& table) {
  table.Declare<CColonne>({
      OX_PROPRIETE_CELLULE(Source, 1, Texte),
      OX_PROPRIETE_CELLULE(Minimum, 1, EntierType),
      OX_PROPRIETE_CELLULE(Maximum, 1, EntierType),
      OX_PROPRIETE_CELLULE(BindingValue, 1, Texte),
      OX_PROPRIETE_CELLULE(Sorted, 1, Booleen),
      OX_PROPRIETE_CELLULE(DisplayFormat, 0, Texte),
      OX_PROPRIETE_CELLULE(Alias, 0, Texte),
      OX_PROPRIETE_CELLULE(ImageMode, 1, Entier),
      OX_PROPRIETE_CELLULE(RichTextSwitch, 1, Booleen),
      OX_PROPRIETE_CELLULE(SavedWhenHidden, 1, Booleen),
      OX_PROPRIETE_CELLULE(SelectAllOnFocus, 0, Booleen),
      OX_PROPRIETE_CELLULE(SelectedText, 1, Texte),
      OX_PROPRIETE_CELLULE_LUE(ReadOnlyFlag162, Booleen),
      OX_PROPRIETE_CELLULE(CellInteger175, 1, Entier),
      OX_PROPRIETE_CELLULE(RangeStartTime, 1, Texte),
      OX_PROPRIETE_CELLULE(RangeEndTime, 1, Texte),
      OX_PROPRIETE_CELLULE(ScrollStep2, 1, Entier),
      OX_PROPRIETE_CELLULE(ScrollStep1, 1, Entier),
      OX_PROPRIETE_CELLULE(CellSizeHorizontal, 2, Entier),
      {Property::ZeroIsEmpty,
       [](CColonne& c, Property p, CValeur& r) {
         // A check box answers its own; the edit cell's word behind it is never set.
         if (c.nGetTypeCellule() == ox::kColumnKindCheckBox)
           LitCellule(c, p, r, Lecture::Booleen);
         else
           r.SetType1(0);
       },
       [](CColonne& c, Property p, CValeur& v) { c.SetProprieteCellule(static_cast<int32_t>(p), v, 1); }},
      OX_PROPRIETE_CELLULE(Unavailable251, 1, Texte),
      OX_PROPRIETE_CELLULE(LinkDisplayMode, 1, Entier),
      OX_PROPRIETE_CELLULE(ItemsMovable, 0, Booleen),
      OX_PROPRIETE_CELLULE(AutomaticRecalculation, 0, Booleen),
      OX_PROPRIETE_CELLULE(RenderingOption, 1, Entier),
      {Property::DisplayActive,
       [](CColonne& c, Property p, CValeur& r) {
         if (CChampTable* pclTable = pclTableDe(c)) pclTable->GetProprieteParId(p, r);
       },
       [](CColonne& c, Property p, CValeur& v) {
         if (CChampTable* pclTable = pclTableDe(c)) pclTable->SetProprieteParId(p, v);
       }},
      {Property::ReadingOrder,
       [](CColonne& c, Property p, CValeur& r) {
         if (CChamp* pclCellule = c.pclGetChampCellule()) pclCellule->GetProprieteParId(p, r);
       },
       [](CColonne& c, Property p, CValeur& v) {
         if (CChamp* pclCellule = c.pclGetChampCellule()) pclCellule->SetProprieteParId(p, v);
       }},
      {Property::Ellipsis, [](CColonne& c, CValeur& r) { r.SetEntier(int32_t(c.m_nEllipse)); },
       [](CColonne& c, Property p, CValeur& v) {
         const int32_t n = nEntier(c, v);
         bool bAcceptee = false;
         for (int32_t nMode : kEllipsesAcceptees) bAcceptee = bAcceptee || n == nMode;
         if (!bAcceptee) return PropertyChange::Unchanged;
         c.m_nEllipse = uint32_t(n);
         c.SetProprieteCellule(static_cast<int32_t>(p), v, 0);
         RedessineTable(c);
         return PropertyChange::Changed;
       }},
      // The column's mark in its table, which draws a marked column's cells as selected; without a table nothing
      // is marked and nothing reads back.
      {Property::Selected,
       [](CColonne& c, CValeur& r) {
         if (CChampTable* pclTable = pclTableDe(c))
           r.SetType1(pclTable->bColonneMarquee(pclTable->nGetIndiceColonne(&c)));
       },
       [](CColonne& c, CValeur& v) {
         CChampTable* pclTable = pclTableDe(c);
         if (!pclTable) return PropertyChange::Unchanged;
         const int32_t nIndice = pclTable->nGetIndiceColonne(&c);
         if (bValeurBooleen(v))
           pclTable->MarqueColonne(nIndice);
         else
           pclTable->DemarqueColonne(nIndice);
         return PropertyChange::Changed;
       }},
      {Property::TextMargin, [](CColonne& c, CValeur& r) { r.SetEntier(nGenreFond(c)); },
       [](CColonne& c, CValeur& v) { SetGenreFond(c, v); }},
      {Property::StyleLength, [](CColonne& c, CValeur& r) { LitMargeStyle(c, r); },
       [](CColonne& c, CValeur& v) { SetMargeStyle(c, v); }},
      // TODO(table): property 340 answers, as an object value, a new column-reference element of the owning table
      // for the column's index. Waits on that element: nothing lays out its fields, its interface or its properties.
      {Property::Integer154, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nProp154); },
       [](CColonne& c, CValeur& v) { c.m_nProp154 = nEntier(c, v); }},
      {Property::MergeWithNext,
       [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nLienColonne & kFusionAvecSuivante ? kFusionActive : 0); },
       [](CColonne& c, CValeur& v) { SetFusionSuivante(c, v); }},
      {Property::Inverted170, [](CColonne& c, CValeur& r) { r.SetType1(c.m_bNonProp170 == 0 ? 1 : 0); },
       [](CColonne& c, CValeur& v) {
         c.m_bNonProp170 = bValeurBooleen(v) ? 0 : 1;
         RedessineTable(c);
       }},
      {Property::Integer176, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nProp176); },
       [](CColonne& c, CValeur& v) {
         const int32_t n = nEntier(c, v);
         // Only -1 and 0 are known values; any other leaves the setting as it was.
         if (n != -1 && n != 0) return PropertyChange::Unchanged;
         c.m_nProp176 = n;
         return PropertyChange::Changed;
       }},
      {Property::ImageReference, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_clImage.sGetNom().pszOuVide()); },
       [](CColonne& c, CValeur& v) {
         CValeur porteur;
         c.SetNomImage(pszValeurEnChaine(v, porteur));
         RedessineTable(c);
       }},
      // Kept in the table's own length unit, as given.
      {Property::Spacing, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nLongueurProp268); },
       [](CColonne& c, CValeur& v) {
         CChamp* pclProprietaire = c.pclGetProprietaire();
         const int32_t n =
             pclProprietaire ? pclProprietaire->nValeurEnLongueur(v, kLongueurTelleQuelle) : nValeurEntier(v);
         c.m_nLongueurProp268 = n < 0 ? 0 : n;
       }},
      {Property::TriState326, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nProp326); },
       [](CColonne& c, CValeur& v) {
         const int32_t n = nEntier(c, v);
         if (n < -1 || n > 1) return PropertyChange::Unchanged;
         c.m_nProp326 = n;
         return PropertyChange::Changed;
       }},
      {Property::ColourCode329, [](CColonne& c, CValeur& r) { r.SetEntier(int32_t(c.m_nCouleurProp329)); },
       [](CColonne& c, CValeur& v) {
         c.m_nCouleurProp329 = nCouleur(c, v);
         RedessineTable(c);
       }},
      {Property::ColourCode345, [](CColonne& c, CValeur& r) { r.SetEntier(int32_t(c.m_nCouleurProp345)); },
       [](CColonne& c, CValeur& v) {
         c.m_nCouleurProp345 = nCouleur(c, v);
         RedessineTable(c);
       }},
  });
}

bool CColonne::bEstColonnePlanning() const { return m_nTypeCellule == ox::kColumnKindPlanning; }

bool CColonne::bAccepteValeur(int32_t nIndice) const { return !bEstColonnePlanning() || nIndice == 0; }

int32_t CColonne::nGetPourcentageAncrage() const {
  // TODO(schedule): a progress-planning column whose planning draws without a window in its fourth display mode
  // has no weight, with the progress planning.
  return m_nOptionEC;
}
