/*
 * Gives one item of a tree map its readable and writable properties. The element keeps a weak
 * reference to the control and an item number, and looks the item up again on each access instead
 * of holding a pointer to it. The property table pairs a reader and a writer per property and
 * names the effect of a change: a new layout for the numeric value, a repaint for the others. Text
 * properties share one reader and, except for the tooltip, one writer.
 */
#include "controls/simple/tree_map/tree_map_element.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property.h"
#include "controls/base/property_table.h"
#include "controls/simple/tree_map/tree_map_view.h"
#include "core/colours/colour.h"

namespace {
// Colour writes: this restores the colour that the item was added with.
constexpr int32_t kCouleurInitiale = -3;
// What the default colour and no colour read as.
constexpr int32_t kLectureSansCouleur = -1;
}  // namespace

CElementTreeMap::CElementTreeMap(CChampTreeMap& treeMap, int32_t nIndice) : m_treeMap(&treeMap), m_nIndice(nIndice) {}

CElementTreeMap::~CElementTreeMap() = default;

// Looked up afresh at each call because items can be deleted between two accesses; the result
// should not be kept past the current one. The index is a position, so the element follows
// whatever item now has that number.
CItemTreeMap* CElementTreeMap::pclItem() const {
  CChampTreeMap* pclTreeMap = m_treeMap.Get();
  return pclTreeMap ? pclTreeMap->pclGetItem(m_nIndice) : nullptr;
}

// The view decides whether the property matters to the drawing; without a view nothing is
// repainted, and the item's data has changed all the same.
void CElementTreeMap::RedessineItem(Property nPropriete) {
  CChampTreeMap* pclTreeMap = m_treeMap.Get();
  if (!pclTreeMap) return;
  CVueChampTreeMap_Win32* pclVue = pclTreeMap->pclGetVueTreeMap();
  if (pclVue && pclVue->bProprieteRedessine(nPropriete)) pclTreeMap->ElementModifie(m_nIndice);
}

// The member pointer picks which text of the item to read, so one function serves all the text
// properties. A missing item and an empty text both read as the empty text.
void CElementTreeMap::LitTexte(CChaine CItemTreeMap::* pTexte, CValeur& resultat) const {
  const CItemTreeMap* pclElement = pclItem();
  resultat.SetChaine(pclElement ? (pclElement->*pTexte).pszOuVide() : L"");
}

// Reports Changed for any write that reaches an item, even when the new text equals the old one,
// so the table's effect follows each time.
ox::PropertyChange CElementTreeMap::EcritTexte(CChaine CItemTreeMap::* pTexte, CValeur& valeur) {
  CItemTreeMap* pclElement = pclItem();
  if (!pclElement) return ox::PropertyChange::Unchanged;
  // The converted text may live in porteur, which therefore has to stay in scope until Affecte has
  // run.
  CValeur porteur;
  (pclElement->*pTexte).Affecte(pszValeurEnChaine(valeur, porteur));
  return ox::PropertyChange::Changed;
}

const ox::PropertyTable& CElementTreeMap::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  // A write reaches only an item that is still there, and otherwise changes nothing. The control lays everything
  // out again for a value, and repaints the item for the rest.
  static const ox::PropertyTable table = ox::PropertyTable::De<CElementTreeMap>(
      CObjetElement::ProprietesClasse(),
      [](CElementTreeMap& element) {
        // The control may have gone since the write, hence the second test of the weak reference.
        if (CChampTreeMap* pclTreeMap = element.m_treeMap.Get()) pclTreeMap->ValeurModifiee();
      },
      [](CElementTreeMap& element, Property nPropriete) { element.RedessineItem(nPropriete); },
      {
          // The parent path and the label stay those of the name given when the item was added.
          {Property::Value,
           [](CElementTreeMap& element, CValeur& resultat) { element.LitTexte(&CItemTreeMap::sNom, resultat); },
           [](CElementTreeMap& element, CValeur& valeur) { return element.EcritTexte(&CItemTreeMap::sNom, valeur); },
           PropertyEffect::Repaint},
          {Property::Tooltip,
           [](CElementTreeMap& element, CValeur& resultat) { element.LitTexte(&CItemTreeMap::sBulle, resultat); },
           [](CElementTreeMap& element, CValeur& valeur) {
             CItemTreeMap* pclElement = element.pclItem();
             if (!pclElement) return PropertyChange::Unchanged;
             CValeur porteur;
             // The tooltip goes through the item's own setter and not through EcritTexte, which
             // would assign a text member directly.
             pclElement->SetBulle(pszValeurEnChaine(valeur, porteur));
             return PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          // The captions are the caption.
          {Property::Caption,
           [](CElementTreeMap& element, CValeur& resultat) { element.LitTexte(&CItemTreeMap::sLibelle, resultat); },
           [](CElementTreeMap& element, CValeur& valeur) {
             return element.EcritTexte(&CItemTreeMap::sLibelle, valeur);
           },
           PropertyEffect::Repaint},
          {Property::Captions,
           [](CElementTreeMap& element, CValeur& resultat) { element.LitTexte(&CItemTreeMap::sLibelle, resultat); },
           [](CElementTreeMap& element, CValeur& valeur) {
             return element.EcritTexte(&CItemTreeMap::sLibelle, valeur);
           },
           PropertyEffect::Repaint},
          {Property::ExtraText,
           [](CElementTreeMap& element, CValeur& resultat) {
             element.LitTexte(&CItemTreeMap::sTexteSupplementaire, resultat);
           },
           [](CElementTreeMap& element, CValeur& valeur) {
             return element.EcritTexte(&CItemTreeMap::sTexteSupplementaire, valeur);
           },
           PropertyEffect::Repaint},
          {Property::SecondLine,
           [](CElementTreeMap& element, CValeur& resultat) {
             element.LitTexte(&CItemTreeMap::sSecondeLigne, resultat);
           },
           [](CElementTreeMap& element, CValeur& valeur) {
             return element.EcritTexte(&CItemTreeMap::sSecondeLigne, valeur);
           },
           PropertyEffect::Repaint},
          // The colour as the view draws it; -3 written restores the colour the item was added with.
          {Property::TextColour,
           [](CElementTreeMap& element, CValeur& resultat) {
             const CItemTreeMap* pclElement = element.pclItem();
             if (!pclElement) return resultat.SetChaine(L"");
             // Get() needs no test here: pclItem() found an item, so the control is alive.
             CVueChampTreeMap_Win32* pclVue = element.m_treeMap.Get()->pclGetVueTreeMap();
             if (!pclVue) return resultat.SetEntier(0);
             const uint32_t nCouleur = pclVue->nCouleurEffective(*pclElement);
             // An automatic colour is returned as its actual RGB value, since nCouleurEffective
             // has already replaced the item's missing colour; -1 is left for an effective colour
             // that is still the default one.
             if (bCouleurParDefaut(nCouleur)) return resultat.SetEntier(kLectureSansCouleur);
             return resultat.SetEntier(int32_t(nCouleurRGB(nCouleur)));
           },
           [](CElementTreeMap& element, CValeur& valeur) {
             CItemTreeMap* pclElement = element.pclItem();
             if (!pclElement) return PropertyChange::Unchanged;
             const int32_t n = nValeurEntier(valeur);
             // Other numbers are stored bit for bit: writing 255 stores 0x000000FF, and writing -1
             // stores 0xFFFFFFFF, while -3 copies back nCouleurInitiale and is itself never
             // stored.
             pclElement->nCouleur = n == kCouleurInitiale ? pclElement->nCouleurInitiale : uint32_t(n);
             return PropertyChange::Changed;
           },
           PropertyEffect::Repaint},
          // Not clamped: only adding an item keeps values at 0 and above.
          {Property::RealValue,
           [](CElementTreeMap& element, CValeur& resultat) {
             const CItemTreeMap* pclElement = element.pclItem();
             if (!pclElement) return resultat.SetChaine(L"");
             return resultat.SetType12(pclElement->dValeurItem);
           },
           [](CElementTreeMap& element, CValeur& valeur) {
             CItemTreeMap* pclElement = element.pclItem();
             if (!pclElement) return PropertyChange::Unchanged;
             // The Layout effect below is needed because the value sets the item's area, and with
             // it the place of its neighbours.
             pclElement->dValeurItem = rValeurReel(valeur);
             return PropertyChange::Changed;
           },
           PropertyEffect::Layout},
      });
  return table;
}
