// Properties as data: each class's table of {property, getter, setter, effect}, looked up by number.
#ifndef CONTROLS_BASE_PROPERTY_TABLE_H_
#define CONTROLS_BASE_PROPERTY_TABLE_H_

#include <stdint.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "controls/base/property.h"
#include "controls/base/property_not_implemented.h"

class CObjet;
class CValeur;

namespace ox {

// What the class that declares a property does after its setter succeeded: nothing, repaint the object, lay it
// out again, or lay it out and then repaint it. Each table says what repainting and laying out are for its class
// (`PropertyTable::DeclareEffets`); the table applies the effect once, so that no setter codes it.
enum class PropertyEffect : uint8_t {
  None,
  Repaint,
  Layout,
  LayoutAndRepaint,
};

// The answer of a setter that may leave the object as it was (a value it ignores, the value it already has): the
// declared effect is then not applied. A setter that always changes something returns nothing.
enum class PropertyChange : uint8_t {
  Unchanged,
  Changed,
};

// In place of a getter or a setter: the class takes that access away from its base, which would answer it. The
// access then throws `CXPropNomImplemente`, as a property that no class has.
struct PropertyRefused {};
inline constexpr PropertyRefused kRefused{};

// One line of a class's table: the property, its getter, its setter and the effect of a write. A getter or setter
// is a lambda without captures, given the object as its class: `(C&, CValeur&)`, or `(C&, Property, CValeur&)`
// when one accessor serves several numbers; a setter may answer a `PropertyChange`. `nullptr` leaves that access
// to the base's table; `kRefused` takes it away. The effect belongs to the setter.
template <class C>
struct PropertyEntry;

// The table of a class: for each of the 347 numbers, the getter, the setter and the effect that answer it, its own
// or its nearest base's, flattened once when the class's table is built, so that an access is one index whatever
// the depth of the class. The root's table answers what every object has; every number that no class of the
// chain answers throws `CXPropNomImplemente`.
//
// A class declares its table with `OX_PROPERTY_TABLE` (`root_object.h`) in the public part of its declaration,
// and defines it in its source file from its base's:
//
//   const ox::PropertyTable& CChampBouton::ProprietesClasse() {
//     static const ox::PropertyTable table = ox::PropertyTable::De<CChampBouton>(
//         CChampStandard::ProprietesClasse(),
//         [](CChampBouton& bouton) { ... },  // laying out, for this class's entries
//         [](CChampBouton& bouton) { ... },  // repainting
//         {
//             {Property::Caption,
//              [](CChampBouton& bouton, CValeur& resultat) { resultat.SetChaine(bouton.m_sLibelle.pszOuVide()); },
//              [](CChampBouton& bouton, CValeur& valeur) { ... }, ox::PropertyEffect::LayoutAndRepaint},
//             {Property::UserValue, ox::kRefused, ox::kRefused},
//         });
//     return table;
//   }
//
// The lambdas are written inside the class's own function, so they reach its private members. The function-local
// static is built once, on first use, safely between threads; it asks its base's table first. `SetProprieteParId`
// and `GetProprieteParId` are implemented once, in the root, through the object's `TableProprietes()`.
class PropertyTable {
 public:
  using Lecteur = void (*)(CObjet& objet, Property propriete, CValeur& resultat);
  using Ecrivain = PropertyChange (*)(CObjet& objet, Property propriete, CValeur& valeur);
  using Effet = void (*)(CObjet& objet, Property propriete);

  // The empty table, below the root's: every number answers "not implemented".
  PropertyTable();

  // A class's table: a copy of its base's, then its own entries over it.
  template <class C>
  static PropertyTable De(const PropertyTable& base, std::initializer_list<PropertyEntry<C>> entrees) {
    PropertyTable table(base);
    table.Declare<C>(entrees);
    return table;
  }
  // The same, for a class that also says what repainting and laying out are for it (see `DeclareEffets`).
  template <class C, class Disposition, class Redessin>
  static PropertyTable De(const PropertyTable& base, Disposition disposition, Redessin redessin,
                          std::initializer_list<PropertyEntry<C>> entrees) {
    PropertyTable table(base);
    table.DeclareEffets<C>(disposition, redessin);
    table.Declare<C>(entrees);
    return table;
  }

  // How the setters declared from now on lay out and repaint: `(C&)` or `(C&, Property)` lambdas. Entries
  // inherited from the base keep the base's.
  template <class C, class Disposition, class Redessin>
  void DeclareEffets(Disposition, Redessin) {
    m_pfnDisposition = Normalise<C, Disposition>();
    m_pfnRedessin = Normalise<C, Redessin>();
  }

  // Puts the entries over what the table holds. A number given twice keeps its last entry.
  template <class C>
  void Declare(std::initializer_list<PropertyEntry<C>> entrees);

  // The getter of a number, run on the object; a number beyond the list or that nothing answers throws
  // `CXPropNomImplemente`.
  void Lit(CObjet& objet, Property propriete, CValeur& resultat) const {
    m_cases[nCase(propriete)].pfnLit(objet, propriete, resultat);
  }
  // The setter of a number, then its effect when it changed something.
  void Ecrit(CObjet& objet, Property propriete, CValeur& valeur) const {
    const Case& c = m_cases[nCase(propriete)];
    if (c.pfnEcrit(objet, propriete, valeur) == PropertyChange::Unchanged) return;
    if (c.effet == PropertyEffect::Layout || c.effet == PropertyEffect::LayoutAndRepaint)
      c.pfnDisposition(objet, propriete);
    if (c.effet == PropertyEffect::Repaint || c.effet == PropertyEffect::LayoutAndRepaint)
      c.pfnRedessin(objet, propriete);
  }

 private:
  struct Case {
    Lecteur pfnLit;
    Ecrivain pfnEcrit;
    Effet pfnDisposition;
    Effet pfnRedessin;
    PropertyEffect effet;
  };

  // The slot of a number; a number beyond the list throws as one that nothing answers.
  static size_t nCase(Property propriete) {
    const auto n = static_cast<uint32_t>(propriete);
    if (n >= static_cast<uint32_t>(kPropertyCount)) throw CXPropNomImplemente(propriete);
    return n;
  }

  static void LitAbsente(CObjet&, Property propriete, CValeur&);
  static PropertyChange EcritAbsente(CObjet&, Property propriete, CValeur&);
  static void SansEffet(CObjet&, Property) {}

  template <class C, class F>
  static Effet Normalise() {
    static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>, "an effect is a lambda without captures");
    if constexpr (std::is_invocable_v<F, C&, Property>) {
      return [](CObjet& objet, Property propriete) { F{}(static_cast<C&>(objet), propriete); };
    } else {
      static_assert(std::is_invocable_v<F, C&>, "an effect takes the object, and may take the property");
      return [](CObjet& objet, Property) { F{}(static_cast<C&>(objet)); };
    }
  }

  template <class C>
  friend struct PropertyEntry;

  std::array<Case, kPropertyCount> m_cases;
  // The effects of the setters that the class declares.
  Effet m_pfnDisposition = &SansEffet;
  Effet m_pfnRedessin = &SansEffet;
};

template <class C>
struct PropertyEntry {
  template <class Getter, class Setter>
  PropertyEntry(Property propriete, Getter, Setter, PropertyEffect effet = PropertyEffect::None)
      : propriete(propriete), pfnLit(Lecteur<Getter>()), pfnEcrit(Ecrivain<Setter>()), effet(effet) {}

  Property propriete;
  // Null: the base's access stays.
  PropertyTable::Lecteur pfnLit;
  PropertyTable::Ecrivain pfnEcrit;
  PropertyEffect effet;

 private:
  template <class F>
  static constexpr bool kSansCapture = std::is_empty_v<F> && std::is_default_constructible_v<F>;

  template <class G>
  static PropertyTable::Lecteur Lecteur() {
    if constexpr (std::is_same_v<G, std::nullptr_t>) {
      return nullptr;
    } else if constexpr (std::is_same_v<G, PropertyRefused>) {
      return &PropertyTable::LitAbsente;
    } else if constexpr (std::is_invocable_v<G, C&, Property, CValeur&>) {
      static_assert(kSansCapture<G>, "a getter is a lambda without captures");
      return [](CObjet& objet, Property propriete, CValeur& resultat) {
        G{}(static_cast<C&>(objet), propriete, resultat);
      };
    } else {
      static_assert(std::is_invocable_v<G, C&, CValeur&>, "a getter takes (C&, CValeur&) or (C&, Property, CValeur&)");
      static_assert(kSansCapture<G>, "a getter is a lambda without captures");
      return [](CObjet& objet, Property, CValeur& resultat) { G{}(static_cast<C&>(objet), resultat); };
    }
  }

  template <class S>
  static PropertyTable::Ecrivain Ecrivain() {
    if constexpr (std::is_same_v<S, std::nullptr_t>) {
      return nullptr;
    } else if constexpr (std::is_same_v<S, PropertyRefused>) {
      return &PropertyTable::EcritAbsente;
    } else if constexpr (std::is_invocable_v<S, C&, Property, CValeur&>) {
      static_assert(kSansCapture<S>, "a setter is a lambda without captures");
      return [](CObjet& objet, Property propriete, CValeur& valeur) {
        if constexpr (std::is_same_v<std::invoke_result_t<S, C&, Property, CValeur&>, PropertyChange>) {
          return S{}(static_cast<C&>(objet), propriete, valeur);
        } else {
          S{}(static_cast<C&>(objet), propriete, valeur);
          return PropertyChange::Changed;
        }
      };
    } else {
      static_assert(std::is_invocable_v<S, C&, CValeur&>, "a setter takes (C&, CValeur&) or (C&, Property, CValeur&)");
      static_assert(kSansCapture<S>, "a setter is a lambda without captures");
      return [](CObjet& objet, Property, CValeur& valeur) {
        if constexpr (std::is_same_v<std::invoke_result_t<S, C&, CValeur&>, PropertyChange>) {
          return S{}(static_cast<C&>(objet), valeur);
        } else {
          S{}(static_cast<C&>(objet), valeur);
          return PropertyChange::Changed;
        }
      };
    }
  }
};

template <class C>
void PropertyTable::Declare(std::initializer_list<PropertyEntry<C>> entrees) {
  for (const PropertyEntry<C>& entree : entrees) {
    Case& c = m_cases[nCase(entree.propriete)];
    if (entree.pfnLit) c.pfnLit = entree.pfnLit;
    if (entree.pfnEcrit) {
      c.pfnEcrit = entree.pfnEcrit;
      c.effet = entree.effet;
      c.pfnDisposition = m_pfnDisposition;
      c.pfnRedessin = m_pfnRedessin;
    }
  }
}

}  // namespace ox

#endif  // CONTROLS_BASE_PROPERTY_TABLE_H_
