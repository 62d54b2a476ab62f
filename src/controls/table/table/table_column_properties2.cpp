// A column's properties that pass to its cell control or to its table, and those it keeps itself beyond its
// geometry and texts: merging with the next column, ellipsis, colours, spacing and image name.
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_warnings.h"
#include "controls/base/property_table.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
using ox::PropertyChange;

// How a pass-through property reads back when the cell control cannot answer.
enum class Lecture : uint8_t { Texte, Entier, Booleen, EntierType };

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

CChampTable* pclTableDe(const CColonne& colonne) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  return pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
}

// The owning table's rows drawn again, when it has a window.
void RedessineDonnees(const CColonne& colonne) {
  if (CChampTable* pclTable = pclTableDe(colonne); pclTable && pclTable->bAFenetreSysteme())
    InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

int32_t nEntier(CColonne& colonne, const CValeur& valeur) {
  return nValeurEnEntier(colonne.pclGetProprietaire(), false, valeur, 0);
}

void Lit(CColonne& colonne, Property p, CValeur& r, Lecture lecture) {
  if (lecture == Lecture::Texte) {
    colonne.GetProprieteCelluleTexte(static_cast<int32_t>(p), r, L"");
    return;
  }
  if (colonne.bGetProprieteCellule(static_cast<int32_t>(p), r)) return;
  if (lecture == Lecture::Booleen)
    r.SetType1(0);
  else
    r.SetEntier(0);
}

uint32_t nCouleur(CColonne& colonne, const CValeur& valeur) {
  // An empty value and a value that is no number take the unset colour.
  const int32_t n = nValeurEnEntier(colonne.pclGetProprietaire(), false, valeur, kCouleurInvalide);
  return n == kCouleurVide || n == kCouleurInvalide ? ox::kColumnColourUnset : uint32_t(n);
}

// Property 157: this column and the one displayed after it merge their cells, or stop.
void SetFusionSuivante(CColonne& colonne, const CValeur& valeur) {
  const int32_t n = nEntier(colonne, valeur);
  // TODO(table): a value other than 0 and 2 raises the typed-value warning, with the warnings of typed values.
  if (n != kFusionActive && n != 0) return;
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
  RedessineDonnees(colonne);
}
}  // namespace

// The cell control's properties that the column carries: read back as a text, an integer, a boolean or a typed
// integer (0 or false when the cell control cannot answer); a write redraws the table when its flags ask.
#define OX_CELLULE(nom, drapeaux, lecture)                                                     \
  {Property::nom, [](CColonne& c, Property p, CValeur& r) { Lit(c, p, r, Lecture::lecture); }, \
   [](CColonne& c, Property p, CValeur& v) { c.SetProprieteCellule(static_cast<int32_t>(p), v, drapeaux); }}

void CColonne::DeclareProprietesSecondes(ox::PropertyTable& table) {
  table.Declare<CColonne>({
      OX_CELLULE(Source, 1, Texte),
      OX_CELLULE(Minimum, 1, EntierType),
      OX_CELLULE(Maximum, 1, EntierType),
      OX_CELLULE(BindingValue, 1, Texte),
      OX_CELLULE(Sorted, 1, Booleen),
      OX_CELLULE(DisplayFormat, 0, Texte),
      OX_CELLULE(Alias, 0, Texte),
      OX_CELLULE(ImageMode, 1, Entier),
      OX_CELLULE(RichTextSwitch, 1, Booleen),
      OX_CELLULE(SavedWhenHidden, 1, Booleen),
      OX_CELLULE(SelectAllOnFocus, 0, Booleen),
      OX_CELLULE(SelectedText, 1, Texte),
      {Property::ReadOnlyFlag162, [](CColonne& c, Property p, CValeur& r) { Lit(c, p, r, Lecture::Booleen); }, nullptr},
      OX_CELLULE(CellInteger175, 1, Entier),
      OX_CELLULE(RangeStartTime, 1, Texte),
      OX_CELLULE(RangeEndTime, 1, Texte),
      OX_CELLULE(ScrollStep2, 1, Entier),
      OX_CELLULE(ScrollStep1, 1, Entier),
      OX_CELLULE(CellSizeHorizontal, 2, Entier),
      {Property::ZeroIsEmpty,
       [](CColonne& c, Property p, CValeur& r) {
         // A check box answers its own; the edit cell's word behind it is never set.
         if (c.nGetTypeCellule() == ox::kColumnKindCheckBox)
           Lit(c, p, r, Lecture::Booleen);
         else
           r.SetType1(0);
       },
       [](CColonne& c, Property p, CValeur& v) { c.SetProprieteCellule(static_cast<int32_t>(p), v, 1); }},
      OX_CELLULE(Unavailable251, 1, Texte),
      OX_CELLULE(LinkDisplayMode, 1, Entier),
      OX_CELLULE(ItemsMovable, 0, Booleen),
      OX_CELLULE(AutomaticRecalculation, 0, Booleen),
      OX_CELLULE(RenderingOption, 1, Entier),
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
         RedessineDonnees(c);
         return PropertyChange::Changed;
       }},
      {Property::Integer154, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nProp154); },
       [](CColonne& c, CValeur& v) { c.m_nProp154 = nEntier(c, v); }},
      {Property::MergeWithNext,
       [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nLienColonne & kFusionAvecSuivante ? kFusionActive : 0); },
       [](CColonne& c, CValeur& v) { SetFusionSuivante(c, v); }},
      {Property::Inverted170, [](CColonne& c, CValeur& r) { r.SetType1(c.m_bNonProp170 == 0 ? 1 : 0); },
       [](CColonne& c, CValeur& v) {
         c.m_bNonProp170 = bValeurBooleen(v) ? 0 : 1;
         RedessineDonnees(c);
       }},
      {Property::Integer176, [](CColonne& c, CValeur& r) { r.SetEntier(c.m_nProp176); },
       [](CColonne& c, CValeur& v) {
         const int32_t n = nEntier(c, v);
         // TODO(table): the library's check of this kind of value accepts more than -1 and 0.
         if (n != -1 && n != 0) return PropertyChange::Unchanged;
         c.m_nProp176 = n;
         return PropertyChange::Changed;
       }},
      {Property::ImageReference, [](CColonne& c, CValeur& r) { r.SetChaine(c.m_sNomImage.pszOuVide()); },
       [](CColonne& c, CValeur& v) {
         CValeur porteur;
         // TODO(table): the column's image reference loads the image of a new name.
         c.m_sNomImage.Affecte(pszValeurEnChaine(v, porteur));
         RedessineDonnees(c);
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
         RedessineDonnees(c);
       }},
      {Property::ColourCode345, [](CColonne& c, CValeur& r) { r.SetEntier(int32_t(c.m_nCouleurProp345)); },
       [](CColonne& c, CValeur& v) {
         c.m_nCouleurProp345 = nCouleur(c, v);
         RedessineDonnees(c);
       }},
  });
}

#undef OX_CELLULE

bool CColonne::bEstColonnePlanning() const { return m_nTypeCellule == ox::kColumnKindPlanning; }

int32_t CColonne::nGetPourcentageAncrage() const {
  // TODO(table): a progress-planning column whose planning draws without a window in its fourth display mode
  // has no weight; the planning control comes with its own issue.
  return m_nOptionEC;
}
