// Properties by number: each class's table, its base's, the effects of a write, and the root's refusal
// of what no class has.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/interface_object.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// A control whose class has a table over the common layer's, and writes down the effects that its table applies.
class ControleAvecTable : public CChamp {
 public:
  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return ControleTest::kType; }
  int32_t nGetIdTexteType() const override { return ControleTest::kTexteType; }

  std::wstring m_sTexte;
  std::string m_sEffets;  // "L" for each layout, "R" for each repaint, in order
};

const ox::PropertyTable& ControleAvecTable::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<ControleAvecTable>(
      CChamp::ProprietesClasse(), [](ControleAvecTable& champ) { champ.m_sEffets += 'L'; },
      [](ControleAvecTable& champ) { champ.m_sEffets += 'R'; },
      {
          {Property::Caption,
           [](ControleAvecTable& champ, CValeur& resultat) { resultat.SetChaine(champ.m_sTexte.c_str()); },
           [](ControleAvecTable& champ, CValeur& valeur) {
             const wchar_t* pszTexte = nullptr;
             valeur.Conv().nGetTexteW(&pszTexte);
             champ.m_sTexte = pszTexte ? pszTexte : L"";
           },
           ox::PropertyEffect::LayoutAndRepaint},
          // 0 changes nothing.
          {Property::Ellipsis, nullptr,
           [](ControleAvecTable&, CValeur& valeur) {
             return nValeurEntier(valeur) == 0 ? ox::PropertyChange::Unchanged : ox::PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
          {Property::ButtonKind, nullptr,
           [](ControleAvecTable&, CValeur&) { throw _CXErrorModule1(ox::kErrorDescriptionBuffer); },
           ox::PropertyEffect::Layout},
          // Read taken away from the common layer, which still writes it.
          {Property::Shortcut, ox::kRefused, nullptr},
      });
  return table;
}

class PropertyDispatch : public testing::Test {
 protected:
  void TearDown() override { champ->nLibereReference(); }
  ControleTest* champ = new ControleTest;
};

TEST_F(PropertyDispatch, EachLayerAnswersWhatItHas) {
  champ->SetNom(L"BTN_OK");
  CValeur type, name, state;
  champ->GetProprieteParId(Property::Type, type);  // the control layer
  champ->GetProprieteParId(Property::Name, name);  // the root
  champ->m_nEtat = ox::kStateNoInput;
  champ->GetProprieteParId(Property::State, state);  // the class itself
  EXPECT_EQ(nValeurEntier(type), ControleTest::kType);
  EXPECT_EQ(nValeurEntier(state), ox::kStateNoInput);
  const wchar_t* text = nullptr;
  name.Conv().nGetTexteW(&text);
  EXPECT_STREQ(text, L"BTN_OK");
}

TEST_F(PropertyDispatch, GreyedGoesThroughTheClassState) {
  struct Case {
    int32_t state;
    bool greyed;
    int32_t expected;
  };
  const Case cases[] = {{ox::kStateNoInput, true, ox::kStateNoInputGreyed},
                        {ox::kStateNoInputGreyed, false, ox::kStateNoInput},
                        {ox::kStateActive, true, ox::kStateGreyed},
                        {ox::kStateGreyed, false, ox::kStateActive}};
  for (const Case& c : cases) {
    champ->m_nEtat = c.state;
    CValeur greyed;
    greyed.SetType1(c.greyed);
    champ->SetProprieteParId(Property::Greyed, greyed);
    EXPECT_EQ(champ->m_nEtat, c.expected) << c.state << " " << c.greyed;
    CValeur read;
    champ->GetProprieteParId(Property::Greyed, read);
    EXPECT_EQ(bValeurBooleen(read) != 0, c.greyed) << c.state;
  }
}

// Lengths beyond any screen are brought within bounds instead of overflowing the sums of positions and sizes.
TEST_F(PropertyDispatch, LengthsBeyondAnyScreenStayInBounds) {
  for (Property property : {Property::X, Property::Y, Property::Width, Property::Height}) {
    for (int32_t length : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
      CValeur written(length), read;
      champ->SetProprieteParId(property, written);
      champ->GetProprieteParId(property, read);
      EXPECT_LE(std::abs(nValeurEntier(read)), 2 * ox::kLargestLength) << int(property) << " " << length;
    }
  }
}

// The layout position is written one axis at a time: each write keeps the other axis, and reads back as written.
TEST_F(PropertyDispatch, TheLayoutPositionIsWrittenOneAxisAtATime) {
  CValeur x(40), y(25), otherX(70);
  champ->SetProprieteParId(Property::LayoutX, x);
  champ->SetProprieteParId(Property::LayoutY, y);
  champ->SetProprieteParId(Property::LayoutX, otherX);
  CValeur readX, readY;
  champ->GetProprieteParId(Property::LayoutX, readX);
  champ->GetProprieteParId(Property::LayoutY, readY);
  EXPECT_EQ(nValeurEntier(readX), 70);
  EXPECT_EQ(nValeurEntier(readY), 25);
  EXPECT_EQ(champ->Geometrie().nX96, 70);
  EXPECT_EQ(champ->Geometrie().nY96, 25);
}

TEST_F(PropertyDispatch, WhatNoClassHasEndsAtTheRoot) {
  for (Property property : {Property::NoAccessor231, Property::Caption, Property::InputMask, Property::Value}) {
    CValeur value;
    EXPECT_THROW(champ->GetProprieteParId(property, value), CXPropNomImplemente);
    EXPECT_THROW(champ->SetProprieteParId(property, value), CXPropNomImplemente);
  }
}

TEST(PropertyTable, TheDeclaredEffectFollowsEachSuccessfulWriteOnce) {
  auto* champ = new ControleAvecTable;
  CValeur texte;
  texte.SetChaine(L"OK");
  champ->SetProprieteParId(Property::Caption, texte);
  EXPECT_EQ(champ->m_sEffets, "LR");
  CValeur lu;
  champ->GetProprieteParId(Property::Caption, lu);
  const wchar_t* pszLu = nullptr;
  lu.Conv().nGetTexteW(&pszLu);
  EXPECT_STREQ(pszLu, L"OK");

  // A setter that changed nothing, or threw, is followed by no effect; the error reaches the caller.
  champ->m_sEffets.clear();
  CValeur zero(0), un(1);
  champ->SetProprieteParId(Property::Ellipsis, zero);
  EXPECT_THROW(champ->SetProprieteParId(Property::ButtonKind, un), CXError);
  EXPECT_EQ(champ->m_sEffets, "");
  champ->SetProprieteParId(Property::Ellipsis, un);
  EXPECT_EQ(champ->m_sEffets, "R");

  // An entry inherited from the common layer keeps the common layer's effects, not this class's.
  champ->m_sEffets.clear();
  CValeur couleur(0x123456);
  champ->SetProprieteParId(Property::TextColour, couleur);
  EXPECT_EQ(champ->m_sEffets, "");
  champ->nLibereReference();
}

TEST(PropertyTable, AClassInheritsOrTakesAwayEachAccessOfItsBase) {
  auto* champ = new ControleAvecTable;
  CValeur raccourci(42), lu;
  // The write is still the common layer's; the read is refused as a property that no class has.
  champ->SetProprieteParId(Property::Shortcut, raccourci);
  EXPECT_EQ(champ->ChampsProprietes().nEntier264, 42);
  EXPECT_THROW(champ->GetProprieteParId(Property::Shortcut, lu), CXPropNomImplemente);
  // A read-only entry of this class leaves no write of its own: it ends at the root. Numbers beyond the list too.
  EXPECT_THROW(champ->SetProprieteParId(Property::Type, lu), CXPropNomImplemente);
  EXPECT_THROW(champ->GetProprieteParId(static_cast<Property>(ox::kPropertyCount), lu), CXPropNomImplemente);
  // The common layer's read comes through.
  champ->GetProprieteParId(Property::Type, lu);
  EXPECT_EQ(nValeurEntier(lu), ControleTest::kType);
  champ->nLibereReference();
}

TEST_F(PropertyDispatch, GuardedFormsMakeTheUsersError) {
  struct Case {
    Property property;
    bool write;
    uint32_t error;
  };
  const Case cases[] = {{Property::NoAccessor231, false, ox::kErrorPropertyNotAvailable},
                        {Property::Caption, true, ox::kErrorPropertyNotAvailable},
                        {Property::Value, true, ox::kErrorCaptionNotAvailable},
                        {Property::Value, false, ox::kErrorCaptionNotAvailableFor}};
  for (const Case& c : cases) {
    CValeur value;
    CXError error;
    const bool ok = c.write ? champ->bSetProprieteParId(c.property, value, &error)
                            : champ->bGetProprieteParId(c.property, value, &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.nIdentifiant, c.error) << static_cast<int>(c.property);
  }
  // Without an error record the answer is still false, and a property that exists still succeeds.
  CValeur value;
  EXPECT_FALSE(champ->bGetProprieteParId(Property::NoAccessor242, value, nullptr));
  EXPECT_TRUE(champ->bGetProprieteParId(Property::Type, value, nullptr));
}

TEST_F(PropertyDispatch, TheInterfaceObjectChecksTheNumberAndSharesAccessors) {
  CInterfaceChampTete* interfaceObject = champ->pclGetInterfaceChamp();
  CValeur value;
  EXPECT_THROW(interfaceObject->GetPropriete(ox::kPropertyCount, &value), CXPropNomImplemente);
  EXPECT_THROW(interfaceObject->GetPropriete(-1, &value), CXPropNomImplemente);
  interfaceObject->GetPropriete(static_cast<int32_t>(Property::Type), &value);
  EXPECT_EQ(nValeurEntier(value), ControleTest::kType);
  // A write that fails answers 0; one that succeeds, 1.
  EXPECT_EQ(interfaceObject->nSetPropriete(static_cast<int32_t>(Property::Caption), &value), 0);
  EXPECT_EQ(interfaceObject->nSetPropriete(static_cast<int32_t>(Property::State), &value), 1);
  EXPECT_EQ(ox::ProprieteAccesseurs(Property::Captions), Property::Caption);
  EXPECT_EQ(ox::ProprieteAccesseurs(Property::Unknown110Alias), Property::Unknown110);
  interfaceObject->nLibere();
}

}  // namespace
