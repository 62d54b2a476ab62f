// Counted helper objects and the array that holds references.
#include "core/objects/reference_counted.h"

#include <gtest/gtest.h>

#include "support/leak_check.h"

namespace {

struct Registration {
  Registration() {
    ox::test::RegisterLeakCounter("counted objects", [] { return long(ox::LiveCountedObjects()); });
  }
} registration;

class Counted : public CObjetReference {
 public:
  explicit Counted(bool* destroyed) : m_destroyed(destroyed) {}
  ~Counted() override { *m_destroyed = true; }

 private:
  bool* m_destroyed;
};

class Interface : public IObjetCompte {
 public:
  void Premier() override {}
  int32_t nRelache() override { return --count; }
  int32_t count = 1;
};

TEST(CountedObject, TheLastReleaseDestroys) {
  bool destroyed = false;
  auto* object = new Counted(&destroyed);
  const int32_t live = ox::LiveCountedObjects();
  object->AjouteReference();
  EXPECT_EQ(object->Release(), 1);
  EXPECT_FALSE(destroyed);
  CObjetReference* holder = object;
  object->AjouteReference();
  LibereDetenu(&holder);
  EXPECT_EQ(holder, object);  // the holder keeps its pointer
  EXPECT_EQ(object->Release(), 0);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(ox::LiveCountedObjects(), live - 1);
}

TEST(CountedObject, HoldersAndArraysDropTheirReferences) {
  IObjetCompte* none = nullptr;
  LibereEtVideDetenu(&none);
  EXPECT_EQ(none, nullptr);
  Interface a, b;
  IObjetCompte* held = &a;
  LibereEtVideDetenu(&held);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(a.count, 0);

  CTableauObjets array;
  array.Ajoute(&b);
  array.Ajoute(nullptr);
  array.Vide();
  EXPECT_EQ(b.count, 0);
  EXPECT_EQ(array.nNombre(), 0);
  EXPECT_EQ(array.pDonnees(), nullptr);
}

TEST(CountedObject, ThePassGuardRunsOncePerIndex) {
  CTableau<int> items(4);
  for (int i = 0; i < 3; ++i) items.Ajoute(i);
  int bodies = 0;
  for (int32_t index = 0; index < 4; ++index)
    for (stPasseTableau pass{0, &items, index}; bPasseSuivante(pass);) ++bodies;
  EXPECT_EQ(bodies, 3);
}

}  // namespace
