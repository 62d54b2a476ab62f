// Renaming an object on an equal name, and the filtered property write that the controls' numbered entries use.
#include <gtest/gtest.h>

#include "bridge/support/test_vm_services.h"
#include "controls/base/root_object.h"
#include "module_test_control.h"

using ox::test::ControleModule;

namespace {

class RenamingAndFilteredWrite : public testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }
  void TearDown() override {
    for (ControleModule* control : {a, b, c}) control->nLibereReference();
  }
  ControleModule* a = new ControleModule;
  ControleModule* b = new ControleModule;
  ControleModule* c = new ControleModule;
};

TEST_F(RenamingAndFilteredWrite, RenamesOnlyOnAnExactlyEqualName) {
  c->SetNom(L"NOUVEAU");
  a->SetNom(L"Ancien");
  b->SetNom(L"ANCIEN");
  RenommeSiEgal(*a, *b, *c);
  EXPECT_STREQ(a->pszGetNom(), L"Ancien");
  b->SetNom(L"Ancien");
  RenommeSiEgal(*a, *b, *c);
  EXPECT_STREQ(a->pszGetNom(), L"NOUVEAU");
  // A object renamed after itself keeps a sound name.
  RenommeSiEgal(*a, *a, *a);
  EXPECT_STREQ(a->pszGetNom(), L"NOUVEAU");
}

TEST_F(RenamingAndFilteredWrite, TheFilteredWriteReachesTheSetterAndReportsItsErrors) {
  CValeur caption;
  caption.SetChaine(L"Valider");
  EXPECT_TRUE(a->bSetProprieteParIdFiltre(Property::Caption, caption, nullptr));
  EXPECT_STREQ(a->m_sLibelle.pszOuVide(), L"Valider");
  CXError error;
  EXPECT_FALSE(a->bSetProprieteParIdFiltre(Property::Unknown108, caption, &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorPropertyNotAvailable);
}

}  // namespace
