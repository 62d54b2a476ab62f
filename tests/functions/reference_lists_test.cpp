// The lists of references that language functions hand back: each member is the control's reference with the
// reference code (null without control), made as the VM's list of references for two and as a value list for one,
// and the list keeps the only reference that building it took.
#include <gtest/gtest.h>

#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "functions/controls/control_names.h"

namespace {

// A VM that keeps what the lists were made of; a member's reference is held as the real VM holds it.
class ListRuntime : public ox::testing::FakeRuntime {
 public:
  struct Member {
    int list;
    int32_t index;
    IReferenceChamp* reference;
    uint32_t code;
  };
  void* OXSTDCALL pclCreeListeValeurs(OXMOT, int32_t nMembres) override { return Begin(false, nMembres); }
  void* OXSTDCALL pclCreeListeReferences(OXMOT, int32_t nNombre) override { return Begin(true, nNombre); }
  void OXSTDCALL SetValeurListe(void* pListe, int32_t nIndice, const void* pValeur, uint32_t nTypeCode) override {
    IReferenceChamp* reference = *static_cast<IReferenceChamp* const*>(pValeur);
    if (reference != nullptr) reference->nAjouteReference();
    members.push_back({static_cast<int>(reinterpret_cast<intptr_t>(pListe)) - 1, nIndice, reference, nTypeCode});
  }
  void Release() {
    for (const Member& member : members)
      if (member.reference != nullptr) member.reference->nLibere();
    members.clear();
  }

  struct List {
    bool ofReferences;
    int32_t size;
  };
  std::vector<List> lists;
  std::vector<Member> members;

 private:
  void* Begin(bool ofReferences, int32_t size) {
    lists.push_back({ofReferences, size});
    return reinterpret_cast<void*>(intptr_t(lists.size()));
  }
};

class ReferenceLists : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    caller = static_cast<CObjetComposante*>(pclCreeObjetComposante());
    context.pclVM = &vm;
    caller->pclSetContexteAppel(&context);
    for (CChamp*& button : buttons) {
      CObjet* object = nullptr;
      ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Button), &object), S_OK);
      button = static_cast<CChamp*>(object);
    }
  }
  void TearDown() override {
    vm.Release();
    for (CChamp* button : buttons) button->nLibereReference();
    caller->Detruit(1);
    gpclContexteApplication->nLibereReference();
  }
  ListRuntime vm;
  CContexteAppel context{};
  CObjetComposante* caller = nullptr;
  CChamp* buttons[2] = {};
};

TEST_F(ReferenceLists, EachMemberIsTheControlsReferenceOrNull) {
  IReferenceChamp* first = buttons[0]->pclGetReference();
  IReferenceChamp* second = buttons[1]->pclGetReference();
  const int32_t held = first->nAjouteReference() - 1;
  first->nLibere();

  ASSERT_NE(pclCreeListeDeuxReferences(*caller, buttons[0], buttons[1]), nullptr);
  ASSERT_NE(pclCreeListeDeuxReferences(*caller, nullptr, buttons[1]), nullptr);
  ASSERT_NE(pclCreeListeDeuxReferencesVides(*caller), nullptr);
  ASSERT_NE(pclCreeListeUneReference(*caller, buttons[0]), nullptr);

  ASSERT_EQ(vm.lists.size(), 4u);
  for (int list : {0, 1, 2}) {
    EXPECT_TRUE(vm.lists[list].ofReferences) << list;
    EXPECT_EQ(vm.lists[list].size, 2) << list;
  }
  EXPECT_FALSE(vm.lists[3].ofReferences);
  EXPECT_EQ(vm.lists[3].size, 1);
  const struct {
    int list;
    int32_t index;
    IReferenceChamp* reference;
  } expected[] = {{0, 0, first},   {0, 1, second},  {1, 0, nullptr}, {1, 1, second},
                  {2, 0, nullptr}, {2, 1, nullptr}, {3, 0, first}};
  ASSERT_EQ(vm.members.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(vm.members[i].list, expected[i].list) << i;
    EXPECT_EQ(vm.members[i].index, expected[i].index) << i;
    EXPECT_EQ(vm.members[i].reference, expected[i].reference) << i;
    EXPECT_EQ(vm.members[i].code, ox::arg::kControlReference) << i;
  }
  // The two lists that hold the first control keep one reference each, and nothing else stays taken.
  EXPECT_EQ(first->nAjouteReference() - 1, held + 2);
  first->nLibere();
  first->nLibere();
  second->nLibere();
}

TEST_F(ReferenceLists, WithoutAVmNoListIsMade) {
  context.pclVM = nullptr;
  EXPECT_EQ(pclCreeListeDeuxReferences(*caller, buttons[0], buttons[1]), nullptr);
  EXPECT_EQ(pclCreeListeUneReference(*caller, buttons[0]), nullptr);
}

}  // namespace
