// Creation by factory type id: refused ids, types whose class is not there, creators that fail.
#include <gtest/gtest.h>

#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/interface_object.h"
#include "controls/base/object_creator.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// A free id for the tests' own creators: its class is not built in this library yet.
constexpr int32_t kTestType = static_cast<int32_t>(ox::ControlType::OrgChart);  // a type whose class is not built

int gAdjusted = 0;
int gFailedDestroyed = 0;

HRESULT CreeControleTest(CObjet** ppObjet) { return ox::hrCreeObjet<ControleTest>(ppObjet, nullptr); }
// A control whose style element could not be made: its initialisation fails once it is constructed.
class ControleSansStyle : public ControleTest {
 public:
  explicit ControleSansStyle(int* destructions) { CompteDestructions(destructions); }
  HRESULT hrInitialise() { return E_FAIL; }
};
HRESULT CreeAvecEchec(CObjet** ppObjet) {
  return ox::hrCreeObjet<ControleSansStyle>(ppObjet, &ControleSansStyle::hrInitialise, &gFailedDestroyed);
}
HRESULT CreeRien(CObjet** ppObjet) {
  *ppObjet = nullptr;
  return S_OK;
}
void Ajuste(CObjet&) { ++gAdjusted; }

TEST(ControlFactory, IdsOutsideTheTableOrUnavailableAreRefusedWith10012) {
  for (int32_t type : {-1, 125, 82, 84, 94, 96}) {
    CObjet* object = reinterpret_cast<CObjet*>(1);
    try {
      pclCreeChampParType(type, &object);
      ADD_FAILURE() << type;
    } catch (const CXError& error) {
      EXPECT_EQ(error.nIdentifiant, ox::kErrorUnknownTypeId) << type;
    }
    EXPECT_EQ(object, nullptr);
    void* interfaceObject = reinterpret_cast<void*>(1);
    EXPECT_FALSE(pclGetInterfaceParType(type, &interfaceObject, nullptr)) << type;
    EXPECT_EQ(interfaceObject, nullptr);
  }
}

TEST(ControlFactory, ATypeWithoutItsClassIsNotAvailable) {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(kTestType, &object), E_FAIL);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::NotCreatable), &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);
}

TEST(ControlFactory, ARegisteredTypeCreatesItsObjectWithOneReference) {
  const ox::FactoryRegistration registration(kTestType, &CreeControleTest, &Ajuste);
  gAdjusted = 0;
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTestType, &object), S_OK);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->nGetReferences(), 1);
  EXPECT_EQ(gAdjusted, 1);
  object->nLibereReference();

  // Through the module's entry: the interface object holds the caller's one reference.
  void* interfaceObject = nullptr;
  ASSERT_TRUE(pclGetInterfaceParType(kTestType, &interfaceObject, nullptr));
  auto* created = static_cast<CInterfaceChamp*>(interfaceObject);
  EXPECT_EQ(created->Champ().nGetReferences(), 1);
  created->nLibere();  // destroys the control and its interface object
}

TEST(ControlFactory, AnExistingObjectGetsOneMoreReferenceAndTheSameInterface) {
  const ox::FactoryRegistration registration(kTestType, &CreeControleTest);
  auto* champ = new ControleTest;
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_TRUE(pclGetInterfaceParType(kTestType, &first, champ));
  ASSERT_TRUE(pclGetInterfaceParType(kTestType, &second, champ));
  EXPECT_EQ(first, second);
  EXPECT_EQ(champ->nGetReferences(), 3);
  static_cast<CInterfaceChamp*>(first)->nLibere();
  static_cast<CInterfaceChamp*>(second)->nLibere();
  champ->nLibereReference();
}

TEST(ControlFactory, AFailedCreationLeavesNothingBehind) {
  // The control that the creator made before failing is destroyed, by either entry.
  {
    const ox::FactoryRegistration registration(kTestType, &CreeAvecEchec);
    gFailedDestroyed = 0;
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kTestType, &object), E_FAIL);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(gFailedDestroyed, 1);
    void* interfaceObject = nullptr;
    EXPECT_FALSE(pclGetInterfaceParType(kTestType, &interfaceObject, nullptr));
    EXPECT_EQ(interfaceObject, nullptr);
    EXPECT_EQ(gFailedDestroyed, 2);
  }
  const ox::FactoryRegistration registration(kTestType, &CreeRien);
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(kTestType, &object), E_OUTOFMEMORY);
}

TEST(ControlFactory, BuiltControlsAnswerTheirClassesTypeAndRoleCasts) {
  // The role casts answer the object itself for a control of the family, null otherwise; a window belongs to none.
  struct Case {
    ox::ControlType type;
    bool ordinary, windowed, label;
  };
  const Case cases[] = {{ox::ControlType::Button, true, false, false},
                        {ox::ControlType::CheckBox, true, true, false},
                        {ox::ControlType::Label, true, false, true},
                        {ox::ControlType::Window, false, false, false}};
  for (const Case& c : cases) {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(c.type), &object), S_OK) << ox::nIdType(c.type);
    CChamp* champ = object->pclGetChamp();
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->nGetTypeChamp(), ox::nIdType(c.type));
    EXPECT_EQ(champ->pclGetSupport() != nullptr, c.ordinary) << ox::nIdType(c.type);
    EXPECT_EQ(champ->pclGetChampWin32() != nullptr, c.windowed) << ox::nIdType(c.type);
    EXPECT_EQ(champ->pclGetChampLibelle() == champ, c.label) << ox::nIdType(c.type);
    EXPECT_EQ(champ->pclGetChampListe(), nullptr);
    EXPECT_EQ(champ->pclGetChampTable(), nullptr);
    object->nLibereReference();
  }
}

}  // namespace
