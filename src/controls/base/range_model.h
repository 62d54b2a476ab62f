// ox::RangeModel: the value, bounds, step and page that the range controls share.
#ifndef CONTROLS_BASE_RANGE_MODEL_H_
#define CONTROLS_BASE_RANGE_MODEL_H_

#include <stdint.h>

#include <algorithm>
#include <limits>
#include <type_traits>

namespace ox {

// What a write to a range changed, for its control to repaint or notify accordingly.
enum class RangeUpdate : uint8_t {
  None = 0,
  Value = 1,
  Bounds = 2,
  ValueAndBounds = 3,
};

inline constexpr RangeUpdate operator|(RangeUpdate a, RangeUpdate b) { return RangeUpdate(uint8_t(a) | uint8_t(b)); }

// Where the value may lie: always within the bounds (a bound that passes it brings it along), or wherever it is
// set (a progress bar's, which may run past its bounds); the user's steps are bounded either way.
enum class RangeValueRule : uint8_t {
  Clamped,
  Free,
};

// What a bound set past the other does: the other follows it (a minimum above the maximum raises the maximum to
// it, and the reverse), or both are kept as given. `Successor` follows as `Follow` for one bound, and makes the
// maximum the minimum's successor when both are given with the maximum below (a scroll bar's). `Strict` refuses a
// bound that would not leave the other strictly beyond it: the write changes nothing (a progress bar's).
enum class RangeOrderRule : uint8_t {
  Follow,
  Keep,
  Successor,
  Strict,
};

// Which bound a number is brought to when a record left the minimum above the maximum.
enum class RangeInvertedRule : uint8_t {
  MinimumWins,
  MaximumWins,
};

// One range: a value between a minimum and a maximum, with the step of a user's change and a page where the
// control has them; the value starts at the minimum. The rules are the control's; each write answers what it changed.
// The description records read and write the fields as they stand (`Restaure...`), without the rules, as the records
// always kept them.
template <class T>
class RangeModel {
  static_assert(std::is_arithmetic_v<T>, "a range holds numbers");

 public:
  struct Rules {
    RangeValueRule valeur = RangeValueRule::Clamped;
    RangeOrderRule ordre = RangeOrderRule::Follow;
    RangeInvertedRule inverse = RangeInvertedRule::MinimumWins;
  };

  constexpr RangeModel(T minimum, T maximum, T pas = T(1), T page = T(0), Rules regles = {})
      : m_valeur(minimum), m_minimum(minimum), m_maximum(maximum), m_pas(pas), m_page(page), m_regles(regles) {}

  T Valeur() const { return m_valeur; }
  T Minimum() const { return m_minimum; }
  T Maximum() const { return m_maximum; }
  T Pas() const { return m_pas; }
  T Page() const { return m_page; }
  const Rules& Regles() const { return m_regles; }

  // A number brought within the bounds.
  template <class U>
  T Borne(U valeur) const {
    using W = decltype(Large(T{}) + U{});
    if (m_regles.inverse == RangeInvertedRule::MaximumWins)
      return static_cast<T>(std::min(std::max(W(valeur), W(m_minimum)), W(m_maximum)));
    return static_cast<T>(std::max(std::min(W(valeur), W(m_maximum)), W(m_minimum)));
  }

  // The value, under the value rule.
  RangeUpdate SetValeur(T valeur) {
    if (m_regles.valeur == RangeValueRule::Clamped) valeur = Borne(valeur);
    return Stocke(valeur);
  }
  // The value brought within the bounds whatever the rule: a user's change.
  template <class U>
  RangeUpdate SetValeurBornee(U valeur) {
    return Stocke(Borne(valeur));
  }
  // A step of `delta` from the value, within the bounds; past a bound it stops there, or goes round to the other
  // bound when `bBoucle`.
  RangeUpdate Avance(int64_t delta, bool bBoucle) {
    const auto nouvelle = Large(m_valeur) + delta;
    if (nouvelle < Large(m_minimum)) return Stocke(bBoucle ? m_maximum : m_minimum);
    if (nouvelle > Large(m_maximum)) return Stocke(bBoucle ? m_minimum : m_maximum);
    return Stocke(static_cast<T>(nouvelle));
  }

  // Whether a bound is taken under the order rule: only `Strict` refuses one.
  bool bAccepteMinimum(T minimum) const { return m_regles.ordre != RangeOrderRule::Strict || minimum < m_maximum; }
  bool bAccepteMaximum(T maximum) const { return m_regles.ordre != RangeOrderRule::Strict || maximum > m_minimum; }

  RangeUpdate SetMinimum(T minimum) {
    if (!bAccepteMinimum(minimum)) return RangeUpdate::None;
    RangeUpdate change = minimum != m_minimum ? RangeUpdate::Bounds : RangeUpdate::None;
    m_minimum = minimum;
    if (bSuit() && m_maximum < minimum) {
      m_maximum = minimum;
      change = RangeUpdate::Bounds;
    }
    return change | ApresBornes();
  }
  RangeUpdate SetMaximum(T maximum) {
    if (!bAccepteMaximum(maximum)) return RangeUpdate::None;
    RangeUpdate change = maximum != m_maximum ? RangeUpdate::Bounds : RangeUpdate::None;
    m_maximum = maximum;
    if (bSuit() && m_minimum > maximum) {
      m_minimum = maximum;
      change = RangeUpdate::Bounds;
    }
    return change | ApresBornes();
  }
  // Both bounds at once; a maximum below the minimum is mended under the order rule.
  RangeUpdate SetBornes(T minimum, T maximum) {
    const RangeUpdate change = minimum != m_minimum || maximum != m_maximum ? RangeUpdate::Bounds : RangeUpdate::None;
    m_minimum = minimum;
    m_maximum = maximum;
    if (m_maximum < m_minimum) {
      if (m_regles.ordre == RangeOrderRule::Follow)
        m_maximum = m_minimum;
      else if (m_regles.ordre == RangeOrderRule::Successor)
        m_maximum = m_minimum == std::numeric_limits<T>::max() ? m_minimum : static_cast<T>(m_minimum + 1);
    }
    return change | ApresBornes();
  }
  void SetPas(T pas) { m_pas = pas; }
  void SetPage(T page) { m_page = page; }

  // The fields as a record or the system gives them, without the rules.
  void RestaureValeur(T valeur) { m_valeur = valeur; }
  void RestaureBornes(T minimum, T maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
  }

 private:
  static auto Large(T v) {
    if constexpr (std::is_floating_point_v<T>)
      return double(v);
    else
      return int64_t(v);
  }
  bool bSuit() const { return m_regles.ordre == RangeOrderRule::Follow || m_regles.ordre == RangeOrderRule::Successor; }
  RangeUpdate Stocke(T valeur) {
    if (valeur == m_valeur) return RangeUpdate::None;
    m_valeur = valeur;
    return RangeUpdate::Value;
  }
  RangeUpdate ApresBornes() {
    if (m_regles.valeur != RangeValueRule::Clamped) return RangeUpdate::None;
    return Stocke(Borne(m_valeur));
  }

  T m_valeur;
  T m_minimum;
  T m_maximum;
  T m_pas;
  T m_page;
  Rules m_regles;
};

}  // namespace ox

#endif  // CONTROLS_BASE_RANGE_MODEL_H_
