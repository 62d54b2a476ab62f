#include "bridge/exports/module/property_table.h"

#include <array>

#include "bridge/values/value.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/property_not_implemented.h"

namespace {

using ox::ControlType;

constexpr std::array<ox::PropertyAccessors, ox::kPropertyCount> kTabProprietes = [] {
  std::array<ox::PropertyAccessors, ox::kPropertyCount> table{};
  for (int32_t n = 0; n < ox::kPropertyCount; ++n) {
    const auto property = static_cast<Property>(n);
    table[n] = {ox::ProprieteAccesseurs(property), !ox::bSansAccesseur(property)};
  }
  return table;
}();

// The accessors of a number, or the exception of a property that no object has.
Property ProprieteAppliquee(int32_t nPropriete) {
  const ox::PropertyAccessors entree = TabProprietes(nPropriete);
  if (!entree.bAccesseurs) throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  return entree.accesseurs;
}

// The properties that the VM may never write through the checked setter.
constexpr Property kAlwaysRefused[] = {
    Property::Name,       Property::Count, Property::InitialState, Property::MemoryContent, Property::InitialAnimation,
    Property::BindingMode};

// The control types whose orientation may be written.
constexpr ControlType kVerticalTypes[] = {ControlType::XamlList, ControlType::Table, ControlType::Planning,
                                          ControlType::OrgChart, ControlType::Looper};

// The questions that the refusal rules ask of the control. Until the controls that answer them are built, they
// answer as the common layer does (false, none).
// Whether the control can hold several lines of text: the edit field.
bool bAccepteMultiligne(CChamp& champ) { return champ.nGetType() == static_cast<int32_t>(ControlType::Edit); }
// The control's displayed-value source, an HTML control when there is one. TODO(hosted): the HTML control is it.
CObjet* pclSourceValeurAffichee(CChamp&) { return nullptr; }
// Whether the object that the control's initial content comes from accepts it (`bAccepteProprieteObjet`, which walks
// that object's containers). TODO(table): waits on that object: no control says which object its initial content
// comes from.
bool bContenuInitialAccepte(CChamp&) { return false; }

bool bEstDeType(const CObjet* pclObjet, ControlType type) {
  return pclObjet && pclObjet->nGetType() == static_cast<int32_t>(type);
}

// The object itself when it is a control; elements answer their owner's control, which is not them.
CChamp* pclChampDe(CObjet& objet) {
  CChamp* pclChamp = objet.pclGetChamp();
  return pclChamp && static_cast<CObjet*>(pclChamp) == &objet ? pclChamp : nullptr;
}

}  // namespace

ox::PropertyAccessors TabProprietes(int32_t nPropriete) {
  if (!ox::bProprieteValide(nPropriete)) return {static_cast<Property>(nPropriete), false};
  return kTabProprietes[nPropriete];
}

void AppliqueSetter(CObjet& objet, int32_t nPropriete, CValeur& valeur) {
  // A control belongs to its window's thread: from another thread the write runs there while the caller waits.
  if (CChamp* pclChamp = pclChampDe(objet);
      pclChamp && pclChamp->bRedirigeEcriture(ProprieteAppliquee(nPropriete), valeur))
    return;
  objet.SetProprieteParId(ProprieteAppliquee(nPropriete), valeur);
}

void AppliqueGetter(CObjet& objet, int32_t nPropriete, CValeur& resultat) {
  if (CChamp* pclChamp = pclChampDe(objet);
      pclChamp && pclChamp->bRedirigeLecture(ProprieteAppliquee(nPropriete), resultat))
    return;
  objet.GetProprieteParId(ProprieteAppliquee(nPropriete), resultat);
}

bool bProprieteInterdite(CChamp& champ, int32_t nPropriete) {
  const auto property = static_cast<Property>(nPropriete);
  for (Property refusee : kAlwaysRefused) {
    if (property == refusee) return true;
  }
  switch (property) {
    case Property::Multiline:
      return !bAccepteMultiligne(champ);
    case Property::DisplayedValue:
      return !bEstDeType(pclSourceValeurAffichee(champ), ControlType::Html);
    case Property::Vertical:
      for (ControlType type : kVerticalTypes) {
        if (bEstDeType(&champ, type)) return false;
      }
      return true;
    case Property::InitialContent:
      return !bEstDeType(&champ, ControlType::CellElement) && !bContenuInitialAccepte(champ);
    default:
      return false;
  }
}
