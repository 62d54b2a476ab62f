// Creation by factory type id: refused ids, types whose class is not there, creators that fail.
#include <gtest/gtest.h>

#include <map>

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

namespace {

// Every type of the table whose class the library builds makes an object of that very type, with one reference
// that the caller's release ends (the leak check counts the objects). Some answer another type on purpose: the ids
// without a class of their own make the default element (58), a table's cell (54) answers as a row (53), and the
// image and column variants (93, 106) are made by the creators of the image (8) and the column (56).
TEST(ControlFactory, EveryBuiltTypeMakesAnObjectOfItsOwnType) {
  constexpr int32_t kDefaultElement = 58;
  const std::map<int32_t, int32_t> sharedClasses = {{54, 53}, {93, 8}, {106, 56}};
  int built = 0;
  for (int32_t type = 1; type < ox::kFactoryTypeCount; ++type) {
    if (!ox::bTypeDisponible(type)) continue;
    CObjet* object = nullptr;
    const HRESULT hr = pclCreeChampParType(type, &object);
    if (hr == E_FAIL || hr == E_NOINTERFACE) {
      EXPECT_EQ(object, nullptr) << type;
      continue;
    }
    ASSERT_EQ(hr, S_OK) << type;
    ASSERT_NE(object, nullptr) << type;
    EXPECT_EQ(object->nGetReferences(), 1) << type;
    const auto shared = sharedClasses.find(type);
    const int32_t expected = shared == sharedClasses.end() ? type : shared->second;
    if (object->nGetType() != kDefaultElement) EXPECT_EQ(object->nGetType(), expected) << type;
    object->nLibereReference();
    ++built;
  }
  EXPECT_GT(built, 40);
}

}  // namespace
