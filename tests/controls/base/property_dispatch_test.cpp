// Properties by number: each class's switch, its base's, and the root's refusal of what no class has.
#include <gtest/gtest.h>

#include <limits>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/interface_object.h"
#include "controls/base/property_not_implemented.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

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

TEST_F(PropertyDispatch, WhatNoClassHasEndsAtTheRoot) {
  for (Property property : {Property::NoAccessor231, Property::Caption, Property::InputMask, Property::Value}) {
    CValeur value;
    EXPECT_THROW(champ->GetProprieteParId(property, value), CXPropNomImplemente);
    EXPECT_THROW(champ->SetProprieteParId(property, value), CXPropNomImplemente);
  }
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
  CInterfaceChamp* interfaceObject = champ->pclGetInterfaceChamp();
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
