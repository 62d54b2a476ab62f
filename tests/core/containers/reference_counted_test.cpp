// Counted helper objects and the array that holds references.
#include "core/objects/reference_counted.h"

#include <gtest/gtest.h>

#include "core/objects/counted_reference.h"
#include "core/objects/margin_relay.h"
#include "core/objects/owning_pointer.h"
#include "support/leak_check.h"

namespace {

// The constructor of this file-scope object runs before main, so the counter is registered before
// the first test starts.
struct Registration {
  Registration() {
    ox::test::RegisterLeakCounter("counted objects", [] { return long(ox::LiveCountedObjects()); });
  }
} registration;

// Reports its destruction through the caller's flag, which has to outlive the object.
class Counted : public CObjetReference {
 public:
  explicit Counted(bool* destroyed) : m_destroyed(destroyed) {}
  ~Counted() override { *m_destroyed = true; }

 private:
  bool* m_destroyed;
};

// nRelache lowers the count without deleting, so instances can live on the stack and be inspected
// after their last release.
class Interface : public IObjetCompte {
 public:
  void Premier() override {}
  int32_t nRelache() override { return --count; }
  int32_t count = 1;
};

TEST(CountedObject, TheLastReleaseDestroys) {
  bool destroyed = false;
  auto* object = new Counted(&destroyed);
  // Read while the object exists, so it includes the object, and one less is expected after the
  // last release.
  const int32_t live = ox::LiveCountedObjects();
  object->AjouteReference();
  EXPECT_EQ(object->Release(), 1);
  EXPECT_FALSE(destroyed);
  CObjetReference* holder = object;
  // This extra reference is the one LibereDetenu gives up. The count goes 2, then 1, and the
  // Release below brings it to 0.
  object->AjouteReference();
  LibereDetenu(&holder);
  EXPECT_EQ(holder, object);  // the holder keeps its pointer
  EXPECT_EQ(object->Release(), 0);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(ox::LiveCountedObjects(), live - 1);
}

TEST(CountedObject, HoldersAndArraysDropTheirReferences) {
  IObjetCompte* none = nullptr;
  // A holder that is already null is accepted and stays null.
  LibereEtVideDetenu(&none);
  EXPECT_EQ(none, nullptr);
  Interface a, b;
  IObjetCompte* held = &a;
  LibereEtVideDetenu(&held);
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(a.count, 0);

  CTableauObjets array;
  // The array takes over the caller's reference: b starts at 1, and the single release made by
  // Vide brings it to 0. The null entry after it has to be passed over.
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
  // Index 3 lies past the three items, so the guard refuses it at once. For the others it lets the
  // inner loop run one time and then ends it, giving 3 bodies.
  for (int32_t index = 0; index < 4; ++index)
    for (stPasseTableau pass{0, &items, index}; bPasseSuivante(pass);) ++bodies;
  EXPECT_EQ(bodies, 3);
}

}  // namespace

namespace {

// Records what the relay sends. Its nRelache only counts, so the stack object can still be read
// once the relay has let go.
class Target : public IRelaisMargesCible {
 public:
  void OXSTDCALL Premier() override {}
  int32_t OXSTDCALL nRelache() override { return --references; }
  int32_t OXSTDCALL nEtat() override { return state; }
  int32_t OXSTDCALL nEstActif() override { return active; }
  void OXSTDCALL FixeMarges(int32_t l, int32_t t, int32_t r, int32_t b) override {
    margins[0] = l;
    margins[1] = t;
    margins[2] = r;
    margins[3] = b;
  }
  void OXSTDCALL Sixieme() override {}
  void OXSTDCALL Valide() override { ++validations; }
  int32_t references = 1, state = 0, active = 0, validations = 0;
  int32_t margins[4] = {};
};

class Control : public IChampRelaisMarges {
 public:
  double dFacteurEchelle() const override { return 1.5; }
  void MajDocumentAutomatique() override { ++updates; }
  int updates = 0;
};

TEST(MarginRelay, SendsMarginsInMicrometresAtNinetySixDots) {
  Target target;
  Control control;
  auto* relay = new CRelaisMarges(&target, &control);
  // Differences 150, 15, -30, 1 pixels at scale 1.5: 100, 10, -20, 0 (truncated) at 96 DPI.
  relay->EnvoieMarges(RECT{0, 0, 100, 100}, RECT{150, 15, 70, 101});
  EXPECT_EQ(target.margins[0], 26458);  // 100 px = 26458.33 µm, rounded by MulDiv
  // Each margin is the second rectangle's edge minus the first's, divided by the scale, then
  // turned into micrometres: 15 / 1.5 = 10 pixels, and 10 × 25400 / 96 = 2645.8, rounded to 2646.
  EXPECT_EQ(target.margins[1], 2646);
  EXPECT_EQ(target.margins[2], -5292);
  EXPECT_EQ(target.margins[3], 0);
  EXPECT_EQ(control.updates, 1);

  EXPECT_FALSE(relay->bEstActif());
  target.active = 1;
  EXPECT_TRUE(relay->bEstActif());
  relay->Valide();
  // An active target is not enough: in state 0 Valide sends nothing on, while in state 3 it does.
  EXPECT_EQ(target.validations, 0);
  target.state = 3;
  relay->Valide();
  EXPECT_EQ(target.validations, 1);

  relay->AjouteReference();
  EXPECT_EQ(relay->Release(), 1);
  EXPECT_EQ(relay->Release(), 0);
  EXPECT_EQ(target.references, 0);  // destroying the relay releases its target

  // Adopt takes over the reference that new created, so none is added. With neither target nor
  // control the relay must still accept calls and report itself inactive.
  const auto idle = ox::Reference<CRelaisMarges>::Adopt(new CRelaisMarges(nullptr, nullptr));
  idle->EnvoieMarges(RECT{}, RECT{1, 1, 1, 1});
  EXPECT_FALSE(idle->bEstActif());
}

// The counter is a reference to the test's variable, so it can be read after the object is
// deleted. Memory is freed only when the flags ask for it.
struct SharedObject final : CObjetPartage {
  explicit SharedObject(int& d) : destroyed(d) {}
  void Detruit(uint32_t flags) override {
    ++destroyed;
    if (flags & ox::kDestroyFree) delete this;
  }
  int& destroyed;
};

TEST(SharedObject, CountIsTheFifthWordAndTheLastReleaseDestroys) {
  int destroyed = 0;
  auto* object = new SharedObject(destroyed);
  // Pins the place of the count in memory. In 32-bit builds index 4 is byte 16. In 64-bit builds
  // the virtual table pointer fills two longs, so the count moves to index 5, byte 20.
  EXPECT_EQ(reinterpret_cast<volatile long*>(object)[sizeof(void*) == 4 ? 4 : 5], 1);
  object->AjouteReference();
  EXPECT_EQ(object->Release(), 1);
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(object->Release(), 0);
  EXPECT_EQ(destroyed, 1);
}

TEST(OwningPointer, DestroysWhatItHoldsAndNothingWhenEmpty) {
  int destroyed = 0;
  {
    CPointeurPossesseur<SharedObject> owner(new SharedObject(destroyed));
  }
  EXPECT_EQ(destroyed, 1);
  {
    CPointeurPossesseur<SharedObject> empty;
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
