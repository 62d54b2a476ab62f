// Property transitions: a control's property moves from a start value to an end value with the progress of the
// runner (a move, a resize, a fade, a colour). CTransitionPropriete carries integers (and colours, mixed channel
// by channel); CTransitionProprieteReel carries reals.
#ifndef DRAW_TRANSITIONS_PROPERTY_TRANSITION_H_
#define DRAW_TRANSITIONS_PROPERTY_TRANSITION_H_

#include <stdint.h>

#include "draw/transitions/view_transition.h"

class CValeur;

namespace ox {
// Properties numbered from here on go through the control's extended property operation.
inline constexpr int32_t kFirstExtendedProperty = 140001;
// Flags of a property transition.
enum PropertyTransitionFlag : uint32_t {
  kPropertyStartRelative = 0x1,  // the start is added to the property's value when the transition starts
  kPropertyEndRelative = 0x2,    // the end likewise
  kPropertyColours = 0x4,        // the values are colours
};

// What a property transition asks of the control it changes. The transition holds a reference on it.
class AnimatedControl {
 public:
  virtual void AjouteReference() = 0;
  virtual void Release() = 0;
  // The property's value by number (extended numbers from `kFirstExtendedProperty`); false when it has none.
  virtual bool bLitPropriete(int32_t nNumero, CValeur& valeur) = 0;
  virtual bool bEcritPropriete(int32_t nNumero, CValeur& valeur) = 0;

 protected:
  ~AnimatedControl() = default;
};
}  // namespace ox

class CTransitionPropriete : public CTransitionVue {
 public:
  // Takes a reference on the control (null: the transition cannot start).
  CTransitionPropriete(ox::AnimatedControl* pclChamp, int32_t nPropriete, int32_t nDebut, int32_t nFin,
                       uint32_t nDrapeaux);
  ~CTransitionPropriete() override;

  bool bDemarre() override;
  void Calcule(double p) override;
  int32_t nValeurPour(double p) const;

 private:
  ox::AnimatedControl* m_pclChamp;
  int32_t m_nPropriete;
  int32_t m_nDebut;
  int32_t m_nFin;
  uint32_t m_nDrapeaux;
};

class CTransitionProprieteReel : public CTransitionVue {
 public:
  CTransitionProprieteReel(ox::AnimatedControl* pclChamp, int32_t nPropriete, double dDebut, double dFin,
                           uint32_t nDrapeaux);
  ~CTransitionProprieteReel() override;

  bool bDemarre() override;
  void Calcule(double p) override;
  double dValeurPour(double p) const { return m_dDebut * (1 - p) + m_dFin * p; }

 private:
  ox::AnimatedControl* m_pclChamp;
  int32_t m_nPropriete;
  double m_dDebut;
  double m_dFin;
  uint32_t m_nDrapeaux;
};

#endif  // DRAW_TRANSITIONS_PROPERTY_TRANSITION_H_
