// One reference count per control, shared by its interface object; the last release destroys once; guards,
// snapshots and weak references around application code that destroys things.
#include <gtest/gtest.h>

#include "controls/base/control_hierarchy.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/objects/weak_reference.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

TEST(ControlLifetime, InterfaceObjectSharesTheControlsCount) {
  int destructions = 0;
  auto* champ = new ControleTest;
  champ->CompteDestructions(&destructions);
  EXPECT_EQ(champ->nGetReferences(), 1);

  CInterfaceChampTete* first = champ->pclGetInterfaceChamp();
  CInterfaceChampTete* second = champ->pclGetInterfaceChamp();
  EXPECT_EQ(first, second);
  EXPECT_EQ(champ->nGetReferences(), 3);
  EXPECT_EQ(&first->Champ(), champ);
  EXPECT_EQ(first->pclGetObjet(), static_cast<CObjet*>(champ));
  EXPECT_EQ(first->nGetTypeChamp(), ControleTest::kType);
  first->SetIdUnique(0x1234, 0x20000001);
  EXPECT_EQ(champ->nGetIdentifiant(), 0x2000000100001234u);

  // Two releases through the interface object's two tables, one through the control.
  EXPECT_EQ(first->nLibere(), 2);
  EXPECT_EQ(second->pclGetReference()->nLibere(), 1);
  EXPECT_EQ(destructions, 0);
  EXPECT_EQ(champ->nLibereReference(), 0);
  EXPECT_EQ(destructions, 1);
}

TEST(ControlLifetime, NativeWindowBaseCountsOnTheSameCount) {
  int destructions = 0;
  auto* champ = new ControleTest;
  champ->CompteDestructions(&destructions);
  CFenetreWin& fenetre = *champ;
  EXPECT_EQ(fenetre.AjouteReference(), 2);
  EXPECT_EQ(champ->nLibereReference(), 1);
  EXPECT_EQ(fenetre.nLibereReference(), 0);
  EXPECT_EQ(destructions, 1);
}

TEST(ControlLifetime, ReferencesTakenWhileDyingDoNotDestroyAgain) {
  int destructions = 0;
  auto* champ = new ControleTest;
  champ->CompteDestructions(&destructions);
  // The destructor runs code that holds the object for a moment, as event code may.
  champ->SurDestruction([](ControleTest& mourant) {
    mourant.AjouteReference();
    mourant.nLibereReference();
    const ox::KeepAlive alive(mourant);
  });
  champ->nLibereReference();
  EXPECT_EQ(destructions, 1);
}

TEST(ControlLifetime, KeepAliveHoldsTheSenderThatItsEventReleased) {
  int destructions = 0;
  auto* champ = new ControleTest;
  champ->CompteDestructions(&destructions);
  {
    const ox::KeepAlive alive(*champ);
    // The event's code closes the control: its owner lets it go and drops its reference.
    champ->MarqueAbandonne();
    champ->nLibereReference();
    EXPECT_EQ(destructions, 0);
    EXPECT_TRUE(alive.ObjectGone());
    EXPECT_FALSE(alive.Continue());
    EXPECT_EQ(champ->nGetTypeChamp(), ControleTest::kType);  // still a valid object
  }
  EXPECT_EQ(destructions, 1);
}

TEST(ControlLifetime, KeepAliveAlsoHoldsTheWindow) {
  int windowDestructions = 0;
  auto* fenetre = new ControleTest;
  fenetre->CompteDestructions(&windowDestructions);
  auto* champ = new ControleTest;
  champ->Hierarchie().pclFenetreMere = fenetre;
  {
    const ox::KeepAlive alive(*champ);
    EXPECT_TRUE(alive.Continue());
    fenetre->MarqueAbandonne();
    fenetre->nLibereReference();
    EXPECT_EQ(windowDestructions, 0);
    EXPECT_TRUE(alive.WindowGone());
    EXPECT_FALSE(alive.ObjectGone());
  }
  EXPECT_EQ(windowDestructions, 1);
  champ->nLibereReference();
}

TEST(ControlLifetime, KeepAliveOfAMissingOrLetGoControlHoldsNothingAndSaysStop) {
  const ox::KeepAlive none(nullptr);
  EXPECT_TRUE(none.ObjectGone());
  EXPECT_FALSE(none.Continue());
  EXPECT_FALSE(none.HasNativeWindow());

  auto* champ = new ControleTest;
  champ->MarqueAbandonne();
  {
    const ox::KeepAlive alive(champ);
    EXPECT_EQ(champ->nGetReferences(), 1);  // nothing was taken
    EXPECT_FALSE(alive.Continue());
  }
  champ->nLibereReference();
}

TEST(ControlLifetime, KeepAliveSaysWhetherTheControlStillHasItsNativeWindow) {
  auto* champ = new ControleTest;
  const HWND hWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
  champ->Attache(hWnd);
  {
    const ox::KeepAlive alive(champ);
    EXPECT_TRUE(alive.HasNativeWindow());
    // The event's code closes the control's window; the control itself lives on.
    DestroyWindow(hWnd);
    EXPECT_FALSE(alive.HasNativeWindow());
    EXPECT_TRUE(alive.Continue());
  }
  champ->nLibereReference();
}

TEST(ControlLifetime, SnapshotKeepsEveryObjectOfTheWalk) {
  int destructions = 0;
  std::vector<ControleTest*> controls;
  for (int i = 0; i < 3; ++i) {
    controls.push_back(new ControleTest);
    controls.back()->CompteDestructions(&destructions);
  }
  {
    ox::ReferenceSnapshot<CChamp> snapshot(controls);
    EXPECT_EQ(snapshot.Count(), 3);
    for (CChamp* champ : snapshot) champ->nLibereReference();  // each step destroys its control's owner hold
    EXPECT_EQ(destructions, 0);
  }
  EXPECT_EQ(destructions, 3);
}

TEST(ControlLifetime, AReferenceHolderTakesOrAdoptsOneReference) {
  int destructions = 0;
  auto* champ = new ControleTest;
  champ->CompteDestructions(&destructions);
  {
    ox::Reference<CChamp> adopted = ox::Reference<CChamp>::Adopt(champ);
    ox::Reference<CChamp> taken(champ);
    ox::Reference<CChamp> copied = taken;
    EXPECT_EQ(champ->nGetReferences(), 3);
    ox::Reference<CChamp> moved = std::move(copied);
    EXPECT_FALSE(copied);  // NOLINT(bugprone-use-after-move): what a move leaves behind is the point
    EXPECT_EQ(champ->nGetReferences(), 3);
  }
  EXPECT_EQ(destructions, 1);
}

TEST(ControlLifetime, WeakReferenceReadsNullOnceTheOwnerDied) {
  auto* champ = new ControleTest;
  ox::WeakReference<CObjet> owner(champ);
  ox::WeakReference<CObjet> copy = owner;
  EXPECT_EQ(owner.Get(), static_cast<CObjet*>(champ));
  champ->nLibereReference();
  EXPECT_EQ(owner.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
}

TEST(ControlLifetime, IdentifiersDrawnTogetherDiffer) {
  ControleTest* a = new ControleTest;
  ControleTest* b = new ControleTest;
  EXPECT_NE(a->nGetIdentifiant(), b->nGetIdentifiant());
  EXPECT_EQ(a->nGetIdentifiant() >> 61, 1u);  // the high half carries the process base 0x20000000
  a->nLibereReference();
  b->nLibereReference();
}

}  // namespace
