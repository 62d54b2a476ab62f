// A control of the module tests' own: its type is chosen per test, it stores a caption and property 110, its
// position answers the fast reads, and property 7 fails with an error of its own.
#pragma once

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"

namespace ox::test {

// Stands in for a real control: what it does not handle goes to CChamp, so the tests also see the
// base class's answers for missing properties.
class ControleModule : public CChamp {
 public:
  static constexpr int32_t kTexteType = 738;
  static constexpr int32_t kX = 37;

  explicit ControleModule(int32_t nType = 4) : m_nType(nType) {}
  // Counts through a pointer that starts at the control's own counter, so no test is obliged to
  // supply one.
  ~ControleModule() override { ++*m_pnDestructions; }

  int32_t nGetType() const override { return m_nType; }
  int32_t nGetIdTexteType() const override { return kTexteType; }
  int32_t nGetX() override { return kX; }
  void LitValeur(CRecepteurValeur& recepteur) override {
    // Leaves the answer to the base class, as for a control that has no value to read.
    if (m_bSansValeur) return CChamp::LitValeur(recepteur);
    recepteur.SetEntier(m_nValeur);
    // The blank mark goes on the receiver's target after the number has been stored there.
    if (m_bValeurBlanche) recepteur.Cible().AjouteDrapeaux(VAL_BLANC);
  }

  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    // Counted before the property is looked at, so a write that ends in an exception counts too; a
    // count of 0 means the setter was not entered.
    ++m_nEcritures;
    switch (nPropriete) {
      case Property::Caption:
        nTexteValeur(m_sLibelle, &valeur);
        return;
      case Property::Unknown110:
        m_n110 = nValeurEntier(valeur);
        return;
      case Property::Vertical:
        m_bVertical = bValeurBooleen(valeur) != 0;
        return;
      case Property::ExtraText:
        throw _CXErrorModule1(ox::kErrorInvalidValue, L"ExtraText");
      default:
        CChamp::SetProprieteParId(nPropriete, valeur);
    }
  }
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    switch (nPropriete) {
      case Property::Caption:
        resultat.SetChaine(m_sLibelle.pszOuVide());
        return;
      case Property::Unknown110:
        resultat.SetEntier(m_n110);
        return;
      case Property::ExtraText:
        throw _CXErrorModule1(ox::kErrorInvalidValue, L"ExtraText");
      default:
        CChamp::GetProprieteParId(nPropriete, resultat);
    }
  }

  // The counter must outlive the control, since the destructor writes to it.
  void CompteDestructions(int* pnCompteur) { m_pnDestructions = pnCompteur; }

  CChaine m_sLibelle;
  int32_t m_n110 = 0;
  int32_t m_nValeur = 0;
  bool m_bValeurBlanche = false;
  bool m_bSansValeur = false;  // reads the value as a control without one
  bool m_bVertical = false;
  int m_nEcritures = 0;

 private:
  int32_t m_nType;
  int m_nDestructionsLocales = 0;
  // Points at a member by default, which is still alive while the destructor's body runs.
  int* m_pnDestructions = &m_nDestructionsLocales;
};

}  // namespace ox::test
