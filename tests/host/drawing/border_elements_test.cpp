// The sides and corners of borders that the drawing module makes by class key: their values, defaults and copies.
#include <gtest/gtest.h>

#include <ox220obj/border_elements.h>

#include "drawing_fixture.h"

namespace ox::host::test {
namespace {

// Holds an element and releases it.
template <typename T>
class HeldElement {
 public:
  explicit HeldElement(IElementBordure* element) : element_(static_cast<T*>(element)) {}
  HeldElement(const HeldElement&) = delete;
  HeldElement& operator=(const HeldElement&) = delete;
  ~HeldElement() {
    if (element_ != nullptr) element_->nLibere();
  }
  T* operator->() const { return element_; }
  T* get() const { return element_; }

 private:
  T* element_;
};

// An owner that only counts what the elements do with it.
class CountingOwner final : public IProprietaireElement {
 public:
  int32_t references = 1;
  int32_t OXTHISCALL nAjouteReference() override { return ++references; }
  int32_t OXTHISCALL nLibere() override { return --references; }
  void* OXTHISCALL pclGetProprietaire() override {
    ++references;
    return this;
  }
};

using BorderElementsTest = DrawingTest;

TEST_F(BorderElementsTest, ClassesByKeyMakeSidesAndCornersWithTheirValues) {
  IFabriquePeintre* module = DrawingModule();
  ASSERT_NE(module, nullptr);
  IClasseElement* sides = module->pclGetClasse(ox::kCleClasseTrait, 0);
  IClasseElement* corners = module->pclGetClasse(ox::kCleClasseCoin, 0);
  EXPECT_EQ(module->pclGetClasse(L"+:061:7:PNT:Autre", 0), nullptr);
  EXPECT_EQ(module->pclGetClasse(nullptr, 0), nullptr);
  module->Libere();  // the classes are the module's code, not the module object's
  ASSERT_NE(sides, nullptr);
  ASSERT_NE(corners, nullptr);

  HeldElement<IElementTrait> side(sides->pclCreeElement());
  HeldElement<IElementTrait> other(sides->pclCreeElement());
  HeldElement<IElementCoin> corner(corners->pclCreeElement());
  ASSERT_TRUE(side.get() && other.get() && corner.get());
  EXPECT_GE(side->nVersion(), ox::kVersionElementAvecProprietaire);
  EXPECT_EQ(side->nGetStyle(), 1);
  EXPECT_EQ(side->dGetEpaisseur(), 0.0);
  ASSERT_NE(side->pclGetCouleur(), nullptr);
  EXPECT_EQ(side->pclGetCouleur()->nGetCouleur(), 0u);

  side->SetStyle(5);
  side->SetEpaisseur(2.5);
  side->pclGetCouleur()->SetCouleur(0x00336699);
  other->pclGetCopie()->CopieDe(side->pclGetCopie());
  EXPECT_EQ(other->nGetStyle(), 5);
  EXPECT_EQ(other->dGetEpaisseur(), 2.5);
  EXPECT_EQ(other->pclGetCouleur()->nGetCouleur(), 0x00336699u);
  other->pclGetCopie()->CopieDe(corner->pclGetCopie());  // another class: nothing to take
  EXPECT_EQ(other->nGetStyle(), 5);
  side->Reinitialise(0, 0);
  EXPECT_EQ(side->nGetStyle(), 1);
  EXPECT_EQ(side->pclGetCouleur()->nGetCouleur(), 0u);

  corner->SetMesure1(4.0);
  corner->SetMesure2(6.0);
  EXPECT_EQ(corner->dGetMesure1(), 4.0);
  EXPECT_EQ(corner->dGetMesure2(), 6.0);
  corner->Reinitialise(0, 0);
  EXPECT_EQ(corner->dGetMesure2(), 0.0);

  // The elements keep their border without holding a reference on it.
  CountingOwner owner;
  side->SetProprietaire(&owner);
  corner->SetProprietaire(&owner);
  EXPECT_EQ(owner.references, 1);
}

}  // namespace
}  // namespace ox::host::test
