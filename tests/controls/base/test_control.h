// A small concrete control for the white-box tests of the control base: a type number, a state that its own
// property switch handles, and counters of its destruction.
#pragma once

#include <functional>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"

namespace ox::test {

class ControleTest : public CChamp {
 public:
  static constexpr int32_t kType = ox::nIdType(ox::ControlType::Button);
  static constexpr int32_t kTexteType = 738;

  ControleTest() = default;
  ~ControleTest() override {
    ++*m_pnDestructions;
    if (m_surDestruction) m_surDestruction(*this);
  }

  int32_t nGetType() const override { return kType; }
  int32_t nGetIdTexteType() const override { return kTexteType; }

  // This class's own switch: the state (22), then its base's.
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::State) {
      m_nEtat = nValeurEntier(valeur);
      return;
    }
    CChamp::SetProprieteParId(nPropriete, valeur);
  }
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    if (nPropriete == Property::State) {
      resultat.SetEntier(m_nEtat);
      return;
    }
    CChamp::GetProprieteParId(nPropriete, resultat);
  }

  void CompteDestructions(int* pnCompteur) { m_pnDestructions = pnCompteur; }
  void SurDestruction(std::function<void(ControleTest&)> action) { m_surDestruction = std::move(action); }
  int32_t m_nEtat = 0;

 private:
  int m_nDestructionsLocales = 0;
  int* m_pnDestructions = &m_nDestructionsLocales;
  std::function<void(ControleTest&)> m_surDestruction;
};

}  // namespace ox::test
