// Who hears of a combo box's changes, without a native window: its bindings when a program chooses a row or sets
// its value, and its change observer, which its window tells when a user's change starts and ends.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/broadcaster.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/list/combo/combo.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// A binding that writes down what it hears and counts the references held of it.
class RecordedBinding : public IEcouteurDiffusion {
 public:
  int32_t AjouteReference() override { return ++references; }
  int32_t nLibereReference() override { return --references; }
  void Notifie(intptr_t a) override { heard.push_back({a, 0}); }
  void Notifie2(intptr_t a, intptr_t b) override {
    heard.push_back({a, b});
    if (leaveWhileHearing) leaveWhileHearing->RetireLiaisonModification(this);
  }
  int32_t references = 0;
  std::vector<std::pair<intptr_t, intptr_t>> heard;
  CChamp* leaveWhileHearing = nullptr;
};

// An observer that writes down each call, by name.
class RecordedObserver : public ChangeObserver {
 public:
  int32_t AjouteReference() override { return ++references; }
  int32_t nLibereReference() override { return --references; }
  void ChampModifie(CChamp&) override { calls.push_back(L"changed"); }
  void ModificationCommence(CChamp&) override { calls.push_back(L"starts"); }
  void ModificationTerminee(CChamp&) override { calls.push_back(L"ends"); }
  int32_t references = 0;
  std::vector<std::wstring> calls;
};

class ComboHearers : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
    combo = static_cast<CChampCombo*>(static_cast<CChamp*>(pclObjet));
    for (const wchar_t* row : {L"Bali", L"Berne", L"Cork"}) combo->AjouteLigneTexte(row);
  }
  void TearDown() override {
    if (combo) combo->nLibereReference();
  }
  intptr_t Self() const { return reinterpret_cast<intptr_t>(static_cast<CChamp*>(combo)); }
  CChampCombo* combo = nullptr;
};

TEST_F(ComboHearers, ARowChosenOrAValueSetByProgramTellsEachBindingThatTheValueChanged) {
  RecordedBinding first, second;
  combo->AjouteLiaisonModification(&first);
  combo->AjouteLiaisonModification(&second);
  EXPECT_EQ(first.references, 1);

  combo->SelectionneLigne(1);
  combo->SelectionneLigne(-1);
  combo->SetValeur(CValeur(int32_t{3}));
  const std::vector<std::pair<intptr_t, intptr_t>> three(3, {kBindingValueChanged, Self()});
  EXPECT_EQ(first.heard, three);
  EXPECT_EQ(second.heard, three);

  // A binding taken off hears nothing more and its reference goes; the one left goes with the combo.
  combo->RetireLiaisonModification(&first);
  EXPECT_EQ(first.references, 0);
  combo->SelectionneLigne(0);
  EXPECT_EQ(first.heard.size(), 3u);
  EXPECT_EQ(second.heard.size(), 4u);
  combo->nLibereReference();
  combo = nullptr;
  EXPECT_EQ(second.references, 0);
}

TEST_F(ComboHearers, ABindingThatLeavesWhileItHearsLetsTheOthersHearTheSameChange) {
  RecordedBinding leaving, staying;
  leaving.leaveWhileHearing = combo;
  combo->AjouteLiaisonModification(&leaving);
  combo->AjouteLiaisonModification(&staying);
  combo->SelectionneLigne(2);
  combo->SelectionneLigne(0);
  EXPECT_EQ(leaving.heard.size(), 1u);
  EXPECT_EQ(leaving.references, 0);
  EXPECT_EQ(staying.heard.size(), 2u);
  // The combo goes before the bindings on this stack, so that its list lets them go while they still exist.
  combo->nLibereReference();
  combo = nullptr;
  EXPECT_EQ(staying.references, 0);
}

TEST_F(ComboHearers, TheWindowTellsTheObserverWhenAUsersChangeStartsAndEndsButNotAQuietOne) {
  RecordedObserver observer;
  EXPECT_FALSE(combo->bTenuParObservateur());
  combo->SetObservateurModification(&observer);
  EXPECT_TRUE(combo->bTenuParObservateur());
  EXPECT_EQ(observer.references, 1);

  auto* window = new CFenetre(true);
  combo->Hierarchie().pclFenetreMere = window;
  window->SignaleModificationChamp(combo, kChangeStarts);
  window->SignaleModificationChamp(combo, kChangeStarts | kChangeQuiet);
  window->SignaleModificationChamp(combo, 0);
  combo->NotifieObservateur();
  EXPECT_EQ(observer.calls, (std::vector<std::wstring>{L"starts", L"ends", L"changed"}));
  combo->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();

  // Another observer, or none, lets the first go; the control's end lets the last go.
  RecordedObserver next;
  combo->SetObservateurModification(&next);
  EXPECT_EQ(observer.references, 0);
  EXPECT_EQ(next.references, 1);
  combo->nLibereReference();
  combo = nullptr;
  EXPECT_EQ(next.references, 0);
}

}  // namespace
}  // namespace ox::test
