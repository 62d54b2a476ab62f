// The common table that every interface object hands out: a control's and an element's, slot by slot as the VM
// calls them, with the object-services interface.
#include <gtest/gtest.h>

#include <ox220obj/object_services.h>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/default_element.h"
#include "controls/base/interface_object.h"
#include "controls/base/property_not_implemented.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// System cursors are shared and loaded once for the process, before the tests count handles: the zones' hand,
// the edit windows' beam.
const bool gCurseursCharges = [] {
  for (LPCWSTR cursor : {IDC_HAND, IDC_IBEAM, IDC_ARROW}) SetCursor(LoadCursorW(nullptr, cursor));
  return true;
}();

// A control whose event lists and index access say something.
class ControleListes : public ControleTest {
 public:
  const int32_t* pnGetListeNumeros2() const override {
    static const int32_t kListe[] = {152, 153, ox::kEndOfIdentifierList};
    return kListe;
  }
  int32_t nGetEtat() override { return m_nEtat; }
};

class CommonTable : public testing::Test {
 protected:
  void SetUp() override {
    champ->SetNom(L"BTN_OK");
    reference = champ->pclGetReference();
  }
  void TearDown() override {
    reference->nLibere();
    champ->nLibereReference();
  }
  ControleListes* champ = new ControleListes;
  IReferenceChamp* reference = nullptr;
};

TEST_F(CommonTable, IdentityNameAndTypeReachTheControl) {
  EXPECT_EQ(reference->pclGetElement(), static_cast<CObjet*>(champ));
  EXPECT_EQ(reference->pclGetObjet(), static_cast<CObjet*>(champ));
  EXPECT_EQ(reference->pclGetThis(), static_cast<CObjet*>(champ));
  EXPECT_STREQ(reference->pszGetNom(), L"BTN_OK");
  reference->SetNom(L"BTN_Annuler");
  EXPECT_STREQ(champ->pszGetNom(), L"BTN_Annuler");
  EXPECT_EQ(reference->nGetTypeChamp(), ControleTest::kType);

  const uint64_t before = reference->nGetIdUnique();
  reference->NouvelIdentifiant();
  EXPECT_NE(reference->nGetIdUnique(), before);
  reference->SetIdUnique(0x1234, 0x20000001);
  EXPECT_EQ(champ->nGetIdentifiant(), 0x2000000100001234u);

  EXPECT_EQ(reference->SetMotAttache(77), 77);
  EXPECT_EQ(reference->nGetMotAttache(), 77);
  EXPECT_EQ(reference->nGetNature(), ox::kDefaultNature);
  EXPECT_EQ(reference->nGetTypeValeur(), ox::kDefaultValueType);
  EXPECT_TRUE(reference->bAffichable());
  EXPECT_STREQ(reference->pszGetDescriptionHote(), L"");
  EXPECT_EQ(reference->hGetHwnd(), nullptr);
  EXPECT_EQ(reference->pclGetReferenceParent(), nullptr);
  EXPECT_EQ(reference->hGetHwndParent(), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceConteneur(), nullptr);
}

TEST_F(CommonTable, LookupByNameFindsTheControlItselfButNeverForKind4) {
  EXPECT_EQ(reference->pclChercheMembre(L"btn_ok", 1), static_cast<CObjet*>(champ));
  EXPECT_EQ(reference->pclChercheEnfant(L"BTN_OK", 4), nullptr);
  EXPECT_EQ(reference->pclChercheMembre(L"Autre", 1), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceEnfant(L"Autre", 1), nullptr);
  // The named child's interface object comes with a reference: here the control's own.
  void* found = reference->pclGetInterfaceEnfant(L"BTN_OK", 1);
  EXPECT_EQ(found, champ->pclGetInterfaceExistante());
  EXPECT_EQ(champ->nGetReferences(), 3);
  static_cast<IReferenceChamp*>(static_cast<CInterfaceChamp*>(found))->nLibere();
}

TEST_F(CommonTable, AControlIsItsOwnCompleteObjectAndItsReferencesAreCounted) {
  void* own = reference->pclGetInterfacePropre();
  void* complete = reference->pclGetInterfaceObjetComplet();
  EXPECT_EQ(own, champ->pclGetInterfaceExistante());
  EXPECT_EQ(complete, own);
  EXPECT_EQ(champ->nGetReferences(), 4);
  EXPECT_EQ(reference->nAjouteReference(), 5);
  for (int i = 0; i < 3; ++i) reference->nLibere();
  EXPECT_EQ(champ->nGetReferences(), 2);
}

TEST_F(CommonTable, EventListsAndCapabilities) {
  // List 0 is the common layer's {14}; list 1 this class's.
  EXPECT_TRUE(reference->bEstDansListe(14, 0));
  EXPECT_FALSE(reference->bEstDansListe(152, 0));
  EXPECT_TRUE(reference->bEstDansListe(153, 1));
  EXPECT_FALSE(reference->bEstDansListe(14, 2));
  EXPECT_TRUE(reference->bSupporte(152));
  EXPECT_TRUE(reference->bSupporte(14));
  EXPECT_FALSE(reference->bSupporte(0x10000 | 14));  // the capability list is empty
}

TEST_F(CommonTable, OperationsThatNoObjectHasRaise10016WithTheName) {
  for (auto call :
       {+[](IReferenceChamp* r) { r->pclGetElementIndice(1); }, +[](IReferenceChamp* r) { r->NonDisponible31(); },
        +[](IReferenceChamp* r) { r->NonDisponible32(); }}) {
    try {
      call(reference);
      ADD_FAILURE();
    } catch (const CXError& error) {
      EXPECT_EQ(error.nIdentifiant, ox::kErrorNotAvailable);
    }
  }
}

TEST_F(CommonTable, PropertiesByNumberAndTheFastReader) {
  champ->m_nEtat = ox::kStateGreyed;
  CValeur state;
  CRecepteurValeur receiver(state);
  EXPECT_TRUE(reference->bLitPropriete(static_cast<int32_t>(Property::State), &receiver, nullptr));
  EXPECT_EQ(nValeurEntier(state), ox::kStateGreyed);
  CValeur missing;
  CRecepteurValeur missingReceiver(missing);
  CXError error;
  EXPECT_FALSE(reference->bLitPropriete(static_cast<int32_t>(Property::Caption), &missingReceiver, &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorPropertyNotAvailable);

  CValeur value;
  value.SetEntier(ox::kStateNoInput);
  EXPECT_EQ(reference->nSetPropriete(static_cast<int32_t>(Property::State), &value), 1);
  EXPECT_EQ(champ->m_nEtat, ox::kStateNoInput);
  EXPECT_EQ(reference->nSetPropriete(ox::kPropertyCount, &value), 0);
  EXPECT_THROW(reference->GetPropriete(-1, &value), CXPropNomImplemente);
}

TEST_F(CommonTable, TheObjectServicesReachTheSameObject) {
  auto* services = static_cast<IServicesObjet*>(reference->pclGetServices());
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services, champ->pclGetServices());  // one per object
  EXPECT_EQ(services->nAjouteReference(), 3);
  EXPECT_EQ(services->nLibere(), 2);
  EXPECT_EQ(services->pclGetObjetServi(), static_cast<void*>(static_cast<CChamp*>(champ)));
  EXPECT_TRUE(services->bDisponible());
  EXPECT_EQ(services->nGetGenre(), ox::kObjectServicesKind);
  EXPECT_EQ(services->pclGetAucun(), nullptr);
  void* interfaceObject = services->pclGetInterface();
  EXPECT_EQ(interfaceObject, champ->pclGetInterfaceExistante());
  static_cast<IReferenceChamp*>(static_cast<CInterfaceChamp*>(interfaceObject))->nLibere();
}

// A peer may destroy an interface object through its first slot while the object lives on: the object forgets
// it and makes a new one on the next request, and its own end destroys only that one.
TEST_F(CommonTable, AnInterfaceObjectThatAPeerDestroysIsForgotten) {
  reference->Detruit();
  EXPECT_EQ(champ->pclGetInterfaceExistante(), nullptr);
  // The reference that the destroyed object stood for stays with its holder, who drops it on the control.
  reference = champ->pclGetReference();
  champ->nLibereReference();
  EXPECT_EQ(reference->pclGetElement(), static_cast<CObjet*>(champ));
  EXPECT_NE(champ->pclGetInterfaceExistante(), nullptr);
  EXPECT_EQ(champ->nGetReferences(), 2);
}

TEST(ElementTable, AnElementForgetsTheInterfaceObjectThatAPeerDestroys) {
  CObjet* element = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kDefaultElementType, &element), S_OK);
  auto* first = static_cast<IReferenceChamp*>(element->pclGetInterface());
  first->Detruit();
  EXPECT_EQ(element->pclGetInterfaceExistante(), nullptr);
  auto* second = static_cast<IReferenceChamp*>(element->pclGetInterface());
  EXPECT_EQ(second->pclGetElement(), element);
  EXPECT_EQ(element->nGetReferences(), 3);
  second->nLibere();
  second->nLibere();
  // The last release deletes the element and the new interface object; the leak check sees anything left.
  EXPECT_EQ(second->nLibere(), 0);
}

TEST(ElementTable, AnElementHandsOneInterfaceObjectThatDiesWithIt) {
  CObjet* element = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kDefaultElementType, &element), S_OK);
  auto* first = static_cast<IReferenceChamp*>(element->pclGetInterface());
  auto* second = static_cast<IReferenceChamp*>(element->pclGetInterface());
  EXPECT_EQ(first, second);
  EXPECT_EQ(element->nGetReferences(), 3);
  EXPECT_EQ(first->pclGetElement(), element);
  EXPECT_EQ(first->pclGetInterfaceObjetComplet(), nullptr);  // no control behind it
  EXPECT_EQ(first->nGetTypeChamp(), ox::kDefaultElementType);

  // An element's services add a reference and answer themselves.
  auto* services = static_cast<IServicesObjet*>(first->pclGetServices());
  EXPECT_EQ(services->pclGetObjetServi(), static_cast<void*>(services));
  EXPECT_EQ(element->nGetReferences(), 4);
  services->nLibere();

  EXPECT_EQ(first->nLibere(), 2);
  EXPECT_EQ(second->nLibere(), 1);
  // The last release through the interface object deletes the element and the interface object; the leak check
  // after the test sees anything left.
  EXPECT_EQ(first->nLibere(), 0);
}

TEST(ElementTable, TheKindLabelComesFromTheTexts) {
  ox::test::Allocateur();
  CObjet* element = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kDefaultElementType, &element), S_OK);
  auto* reference = static_cast<IReferenceChamp*>(element->pclGetInterface());
  CChaine expected;
  element->sGetTexteHote(expected);
  CChaineVM label;
  reference->GetLibelleType(&label);
  EXPECT_STREQ(label.pszTexte(), expected.pszOuVide());
  EXPECT_GT(label.nLongueur(), 0);
  reference->nLibere();
  element->nLibereReference();
}

}  // namespace
