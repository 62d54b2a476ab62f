// A small concrete control for the white-box tests of the control base: a type number, a state that its own
// property table answers, and counters of its destruction.
#pragma once

#include <functional>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/property_table.h"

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

  // This class's own table: the state (22) over its base's.
  OX_PROPERTY_TABLE

  void CompteDestructions(int* pnCompteur) { m_pnDestructions = pnCompteur; }
  void SurDestruction(std::function<void(ControleTest&)> action) { m_surDestruction = std::move(action); }
  int32_t m_nEtat = 0;

 private:
  int m_nDestructionsLocales = 0;
  int* m_pnDestructions = &m_nDestructionsLocales;
  std::function<void(ControleTest&)> m_surDestruction;
};

inline const ox::PropertyTable& ControleTest::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<ControleTest>(
      CChamp::ProprietesClasse(),
      {
          {Property::State, [](ControleTest& champ, CValeur& resultat) { resultat.SetEntier(champ.m_nEtat); },
           [](ControleTest& champ, CValeur& valeur) { champ.m_nEtat = nValeurEntier(valeur); }},
      });
  return table;
}

}  // namespace ox::test
