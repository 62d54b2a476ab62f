// The module object as the VM drives it: creation by type, property access by number with its errors, property
// names from the VM's name service, availability and versions.
#include <gtest/gtest.h>

#include <wchar.h>

#include <algorithm>
#include <map>
#include <string>

#include <ox220obj/component_description.h>
#include <ox220obj/vm_name_service.h>

#include "bridge/component/component_description.h"
#include "bridge/exports/module/module_object.h"
#include "bridge/module/property_names.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_services.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/base/interface_object.h"
#include "controls/base/property_not_implemented.h"
#include "module_test_control.h"

using ox::test::ControleModule;

namespace {

// A free factory id whose class this library does not build yet.
constexpr int32_t kTestType = static_cast<int32_t>(ox::ControlType::OrgChart);  // a type whose class is not built

constexpr int32_t P(Property property) { return static_cast<int32_t>(property); }

// Names as the VM's name service gives them: "Propriete026", "Property026", "Shuxing026".
class NomsTest : public IServiceNomsVM {
 public:
  const wchar_t* OXSTDCALL pszNomFonction(const DescFonctions*, int32_t) override { return nullptr; }
  // The name is a language stem and the property's position in the table, padded to three digits:
  // the first identifier plus 26 gives "Property026" in language 1. A null description or a
  // language outside 0 to 2 gives null.
  const wchar_t* OXSTDCALL pszNomPropriete(const DescProprietes* pPropriete, int32_t nLangue) override {
    static const wchar_t* const kStems[] = {L"Propriete", L"Property", L"Shuxing"};
    if (!pPropriete || nLangue < 0 || nLangue > 2) return nullptr;
    wchar_t buffer[32];
    swprintf(buffer, 32, L"%ls%03u", kStems[nLangue], pPropriete->nIdentifiant - ox::kFirstPropertyIdentifier);
    // The text is kept in the map because the local buffer ends with the call. Map nodes do not
    // move, so a returned pointer stays valid as long as this object lives, and asking twice gives
    // the same pointer.
    return m_noms.try_emplace(buffer, buffer).first->second.c_str();
  }

 private:
  std::map<std::wstring, std::wstring> m_noms;
};

std::wstring Texte(const CValeur& valeur) {
  CChaine texte;
  nTexteValeur(texte, &valeur);
  return texte.pszOuVide();
}

// A null message becomes an empty text, so a search in it fails the expectation instead of reading
// through null.
std::wstring Message(const CXError& erreur) {
  const wchar_t* psz = erreur.pszMessage;
  return psz ? psz : L"";
}

// Passes the new control on with the reference it was born with; the creation test then finds a
// count of 1.
HRESULT CreeControle(CObjet** ppObjet) {
  *ppObjet = new ControleModule(kTestType);
  return S_OK;
}

// Gives each test a module object, a named control and a name service of its own. The module's
// slots are called as the VM calls them, while the control's public fields show what reached it.
class ModuleObject : public testing::Test {
 protected:
  void SetUp() override {
    ox::test::Allocateur();
    // The global service is swapped for the fixture's own and the former one kept, since the
    // global must not point at m_noms once the fixture is gone.
    m_pclNomsAvant = std::exchange(pclServiceNomsVM, &m_noms);
    champ->SetNom(L"SAI_Nom");
  }
  void TearDown() override {
    // Drops the fixture's own reference. A test that makes something else hold this control must
    // release that holder first.
    champ->nLibereReference();
    module->Detruit();
    pclServiceNomsVM = m_pclNomsAvant;
  }

  CChamp* Champ() { return champ; }

  NomsTest m_noms;
  IServiceNomsVM* m_pclNomsAvant = nullptr;
  IModuleOX* module = pclCreeModuleOX();
  ControleModule* champ = new ControleModule;
};

// The same type is refused in the loop and accepted after the registration, so the refusal has to
// be checked first.
TEST_F(ModuleObject, RefusesUnknownTypesWith10012AndCreatesRegisteredOnes) {
  for (int32_t type : {-1, 125, 200, 82, 96, kTestType}) {
    void* interfaceObject = nullptr;
    EXPECT_EQ(module->bCreeChamp(type, &interfaceObject), ox::kErrorUnknownTypeId) << type;
    EXPECT_EQ(interfaceObject, nullptr) << type;
  }
  const ox::FactoryRegistration registration(kTestType, &CreeControle);
  void* interfaceObject = nullptr;
  ASSERT_EQ(module->bCreeChamp(kTestType, &interfaceObject), 0);
  ASSERT_NE(interfaceObject, nullptr);
  // The slot hands out an untyped pointer, so it must go back to CInterfaceChamp before it becomes
  // a base pointer; a direct cast from void* would skip any base-class offset.
  auto* reference = static_cast<IReferenceChamp*>(static_cast<CInterfaceChamp*>(interfaceObject));
  auto* created = static_cast<ControleModule*>(reference->pclGetElement());
  EXPECT_EQ(created->nGetType(), kTestType);
  // The interface is the control's one holder, which is why releasing it further down destroys the
  // control.
  EXPECT_EQ(created->nGetReferences(), 1);
  // An out pointer that already holds an object is left as it is.
  void* held = interfaceObject;
  EXPECT_EQ(module->bCreeChamp(kTestType, &held), 0);
  EXPECT_EQ(held, interfaceObject);

  // The last release destroys the control once, whoever holds it.
  int destructions = 0;
  // The counter lives outside the control, so it can still be read after the control is destroyed.
  created->CompteDestructions(&destructions);
  module->LibereObjetFlottant(static_cast<IObjetRacine*>(created));  // a reference taken and dropped
  EXPECT_EQ(destructions, 0);
  module->LibereObjet(interfaceObject);
  EXPECT_EQ(destructions, 1);
  // Releasing null is accepted, whereas creating without an out pointer is an error.
  module->LibereObjet(nullptr);
  EXPECT_EQ(module->bCreeChamp(kTestType, nullptr), E_POINTER);
}

TEST_F(ModuleObject, CreatingWithAnExistingObjectHandsItsInterface) {
  const ox::FactoryRegistration registration(kTestType, &CreeControle);
  void* interfaceObject = nullptr;
  // The object travels as an integer, so it is first converted to CObjet*: an integer keeps no
  // type from which a base address could be worked out later.
  ASSERT_EQ(module->bCreeChampAvec(kTestType, &interfaceObject, reinterpret_cast<OXMOT>(static_cast<CObjet*>(champ))),
            0);
  EXPECT_EQ(interfaceObject, champ->pclGetInterfaceExistante());
  // One reference is the fixture's and one the interface's. Releasing the interface brings the
  // count back to 1, which TearDown then drops.
  EXPECT_EQ(champ->nGetReferences(), 2);
  module->LibereObjet(interfaceObject);
  EXPECT_EQ(champ->nGetReferences(), 1);
}

TEST_F(ModuleObject, TheCheckedSetterRefusesSixPropertiesWith10072AndTheirName) {
  for (Property property : {Property::Name, Property::Count, Property::InitialState, Property::MemoryContent,
                            Property::InitialAnimation, Property::BindingMode}) {
    CValeur value;
    value.SetChaine(L"x");
    CXError error;
    EXPECT_FALSE(module->bSetProprieteControle(Champ(), P(property), &value, &error));
    EXPECT_EQ(error.nIdentifiant, ox::kErrorPropertyRefused) << P(property);
    // The message must contain the property's name in language 0, French, as the fixture's service
    // spells it.
    EXPECT_NE(Message(error).find(m_noms.pszNomPropriete(pclDescriptionPropriete(P(property)), 0)), std::wstring::npos)
        << P(property);
  }
  // The control counts a write on entry to its setter, so zero shows that all six refusals came
  // before the control was called.
  EXPECT_EQ(champ->m_nEcritures, 0);
  // The unchecked setter calls the setter: the name changes.
  CValeur name;
  name.SetChaine(L"SAI_Autre");
  module->SetPropriete(Champ(), P(Property::Name), &name);
  EXPECT_STREQ(champ->pszGetNom(), L"SAI_Autre");
}

// Refused types sit right beside accepted ones, 10 after 9 and 87 after 86, so a check on a range
// instead of the exact types would fail here.
TEST_F(ModuleObject, OrientationIsWritableOnFiveTypesOnly) {
  const int32_t accepted[] = {9, 30, 37, 80, 86};
  for (int32_t type : {4, 9, 10, 30, 37, 54, 80, 86, 87}) {
    // A new control for each type starts with the orientation off, so m_bVertical can be true only
    // if this very write reached the setter.
    ControleModule* control = new ControleModule(type);
    CValeur value;
    value.SetType1(1);
    CXError error;
    const bool expected = std::find(std::begin(accepted), std::end(accepted), type) != std::end(accepted);
    EXPECT_EQ(module->bSetProprieteControle(control, P(Property::Vertical), &value, &error) != 0, expected) << type;
    EXPECT_EQ(control->m_bVertical, expected) << type;
    if (!expected) {
      EXPECT_EQ(error.nIdentifiant, ox::kErrorPropertyRefused) << type;
    }
    control->nLibereReference();
  }
}

// For type 2 the write must reach the control, which counts it and passes it to the base class.
// What the base then answers is not tested; the error just must not be the refusal. The other
// types are stopped with a count of 0.
TEST_F(ModuleObject, OnlyAnEditFieldMayBeMadeMultiline) {
  for (int32_t type : {2, 3, 4, 7, 14}) {
    ControleModule* control = new ControleModule(type);
    CValeur value;
    value.SetType1(1);
    CXError error;
    module->bSetProprieteControle(control, P(Property::Multiline), &value, &error);
    EXPECT_EQ(control->m_nEcritures, type == 2 ? 1 : 0) << type;
    EXPECT_EQ(error.nIdentifiant == ox::kErrorPropertyRefused, type != 2) << type;
    control->nLibereReference();
  }
}

TEST_F(ModuleObject, AMissingPropertyGives10017WithTheNamesAndTheValueItsOwnErrors) {
  struct Case {
    int32_t property;
    // Chooses the checked setter when true and the checked getter when false.
    bool write;
    uint32_t error;
  };
  const Case cases[] = {
      {231, false, ox::kErrorPropertyNotAvailable},
      {232, true, ox::kErrorPropertyNotAvailable},
      {242, false, ox::kErrorPropertyNotAvailable},
      {P(Property::Unknown108), true, ox::kErrorPropertyNotAvailable},
      {P(Property::Value), true, ox::kErrorCaptionNotAvailable},
      // Numbers outside the table are missing properties too, never an access out of it.
      {-1, false, ox::kErrorPropertyNotAvailable},
      {ox::kPropertyCount, true, ox::kErrorPropertyNotAvailable},
      {100000, false, ox::kErrorPropertyNotAvailable},
  };
  for (const Case& c : cases) {
    CValeur value;
    // A new error object for each case keeps an identifier or message from an earlier case from
    // satisfying this one.
    CXError error;
    const OXBOOL ok = c.write ? module->bSetProprieteControle(Champ(), c.property, &value, &error)
                              : module->bGetProprieteControle(Champ(), c.property, &value, &error);
    EXPECT_FALSE(ok) << c.property;
    EXPECT_EQ(error.nIdentifiant, c.error) << c.property;
    // SAI_Nom is the name that SetUp gave the control.
    EXPECT_NE(Message(error).find(L"SAI_Nom"), std::wstring::npos) << c.property << " " << Message(error);
  }
  CValeur value;
  CXError error;
  EXPECT_FALSE(module->bGetProprieteControle(Champ(), P(Property::Unknown108), &value, &error));
  // In the run's language, French here.
  EXPECT_NE(Message(error).find(L"Propriete108"), std::wstring::npos) << Message(error);
  // Reading the value of a control that has none.
  champ->m_bSansValeur = true;
  // With m_bSansValeur set, the control passes the read to its base class. The identifier expected
  // here differs from the one for writing the value in the table above.
  CXError valueError;
  EXPECT_FALSE(module->bGetProprieteControle(Champ(), P(Property::Value), &value, &valueError));
  EXPECT_EQ(valueError.nIdentifiant, ox::kErrorCaptionNotAvailableFor);
  EXPECT_NE(Message(valueError).find(L"SAI_Nom"), std::wstring::npos) << Message(valueError);
  // The unchecked slots let the same refusal pass.
  EXPECT_THROW(module->GetPropriete(Champ(), 242, &value), CXPropNomImplemente);
  // The property count is one past the last number, and the unchecked setter answers it with the
  // same exception as a missing property.
  EXPECT_THROW(module->SetPropriete(Champ(), ox::kPropertyCount, &value), CXPropNomImplemente);
}

// The control throws from both its getter and its setter for ExtraText. The checked slots turn
// that exception into false and a filled error object; the unchecked getter lets it reach the
// caller.
TEST_F(ModuleObject, TheCheckedGetterReportsTheControlsOwnErrorInsteadOfThrowing) {
  CValeur value;
  CXError error;
  EXPECT_FALSE(module->bGetProprieteControle(Champ(), P(Property::ExtraText), &value, &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorInvalidValue);
  CXError writeError;
  EXPECT_FALSE(module->bSetProprieteControle(Champ(), P(Property::ExtraText), &value, &writeError));
  EXPECT_EQ(writeError.nIdentifiant, ox::kErrorInvalidValue);
  // Without an error object the answer is still false.
  EXPECT_FALSE(module->bGetProprieteControle(Champ(), P(Property::ExtraText), &value, nullptr));
  // The unchecked getter lets it pass.
  EXPECT_THROW(module->GetPropriete(Champ(), P(Property::ExtraText), &value), CXError);
}

// Two numbers can lead to one accessor: a caption written as 143 is read back as Caption, and 12
// written as 169 lands in m_n110 and comes back through 110.
TEST_F(ModuleObject, AliasesReachTheSameAccessors) {
  CValeur caption;
  caption.SetChaine(L"Envoyer");
  EXPECT_TRUE(module->bSetProprieteControle(Champ(), 143, &caption, nullptr));
  CValeur read;
  EXPECT_TRUE(module->bGetProprieteControle(Champ(), P(Property::Caption), &read, nullptr));
  EXPECT_EQ(Texte(read), L"Envoyer");

  CValeur number;
  number.SetEntier(12);
  module->SetPropriete(Champ(), 169, &number);
  EXPECT_EQ(champ->m_n110, 12);
  CValeur back;
  module->GetPropriete(Champ(), 110, &back);
  EXPECT_EQ(nValeurEntier(back), 12);
}

TEST_F(ModuleObject, TheUncheckedSetterEmptiesTheCallersValue) {
  CValeur caption;
  caption.SetChaine(L"Envoyer");
  module->SetPropriete(Champ(), P(Property::Caption), &caption);
  EXPECT_STREQ(champ->m_sLibelle.pszOuVide(), L"Envoyer");
  // The type of a newly built value serves as the reference for "empty", so the test does not
  // depend on its number.
  const uint16_t emptyType = CValeur().nType();
  EXPECT_EQ(caption.nType(), emptyType);
  // Also when the setter throws.
  CValeur failing;
  failing.SetChaine(L"x");
  // The value must be emptied on the way out of the exception too, so the caller is left with the
  // same state whether the write worked or not.
  EXPECT_THROW(module->SetPropriete(Champ(), P(Property::ExtraText), &failing), CXError);
  EXPECT_EQ(failing.nType(), emptyType);
}

// The control marks its 5 as blank while it is read. The unchecked getter hands the mark on; the
// checked one removes it and leaves the number as it was.
TEST_F(ModuleObject, ReadingTheValueClearsItsBlankFlag) {
  champ->m_nValeur = 5;
  champ->m_bValeurBlanche = true;
  CValeur raw;
  module->GetPropriete(Champ(), P(Property::Value), &raw);
  EXPECT_NE(raw.nType() & VAL_BLANC, 0);
  CValeur checked;
  EXPECT_TRUE(module->bGetProprieteControle(Champ(), P(Property::Value), &checked, nullptr));
  EXPECT_EQ(checked.nType() & VAL_BLANC, 0);
  EXPECT_EQ(nValeurEntier(checked), 5);
}

// X comes from the control's nGetX, which answers 37. Y has no override in the test control and
// counts as missing.
TEST_F(ModuleObject, ReadingByNumberUsesTheFastReadersAndThrowsForWhatIsMissing) {
  CValeur x;
  module->LitPropriete(Champ(), P(Property::X), &x);
  EXPECT_EQ(nValeurEntier(x), ControleModule::kX);
  champ->m_sLibelle.Affecte(L"OK");
  CValeur caption;
  module->LitPropriete(Champ(), P(Property::Caption), &caption);
  EXPECT_EQ(Texte(caption), L"OK");
  CValeur missing;
  EXPECT_THROW(module->LitPropriete(Champ(), P(Property::Y), &missing), CXPropNomImplemente);
  EXPECT_THROW(module->LitPropriete(Champ(), 231, &missing), CXPropNomImplemente);
  // The control's own getter would raise its invalid-value error for ExtraText; the exception
  // expected here shows that this slot does not go through it.
  EXPECT_THROW(module->LitPropriete(Champ(), P(Property::ExtraText), &missing), CXPropNomImplemente);
}

TEST_F(ModuleObject, NamesComeFromTheNameService) {
  EXPECT_EQ(module->nNbProprietes(), 347);
  EXPECT_STREQ(module->pszNomPropriete(26, OXTRUE), L"Propriete026");
  EXPECT_STREQ(module->pszNomPropriete(26, OXFALSE), L"Property026");
  EXPECT_STREQ(module->pszNomPropriete(-1, OXFALSE), L"");
  EXPECT_STREQ(module->pszNomPropriete(347, OXFALSE), L"");
  // The search ignores case and tries the languages in turn: "shuxing300" is found by its Chinese
  // name, while 999 lies beyond the table and gives -1.
  EXPECT_EQ(nChercheProprieteParNom(L"PROPERTY026"), 26);
  EXPECT_EQ(nChercheProprieteParNom(L"shuxing300"), 300);
  EXPECT_EQ(nChercheProprieteParNom(L"Property999"), -1);
  EXPECT_EQ(nChercheProprieteParNom(L""), -1);

  // Language 5 is neither of the two named constants and falls back to the French name.
  const std::pair<int32_t, const wchar_t*> languages[] = {{ox::kPropertyLanguageEnglish, L"Property058"},
                                                          {ox::kPropertyLanguageChinese, L"Shuxing058"},
                                                          {5, L"Propriete058"}};
  for (const auto& [language, expected] : languages) {
    CChaineVM name(L"ancien");
    // The raw pointer now owns the string, as a variable of the VM would, so the call has an old
    // text to replace. AdopteTexte then takes the new one over so that it is released with result.
    wchar_t* variable = name.pDetache();
    EXPECT_TRUE(module->bNomProprieteLangue(58, language, &variable));
    CChaineVM result;
    result.AdopteTexte(variable);
    EXPECT_STREQ(result.pszTexte(), expected);
  }
  wchar_t* variable = nullptr;
  EXPECT_FALSE(module->bNomProprieteLangue(400, 2, &variable));
  // A refused number leaves the variable untouched, here still null.
  EXPECT_EQ(variable, nullptr);
  // Without the name service, names are empty.
  pclServiceNomsVM = nullptr;
  EXPECT_STREQ(module->pszNomPropriete(26, OXFALSE), L"");
  EXPECT_EQ(nChercheProprieteParNom(L"Property026"), -1);
}

// A description of the tests' own, with chosen flags and matrix bytes.
class Availability : public ModuleObject {
 protected:
  static constexpr int32_t kTypes = ox::kControlTypeCount;
  void SetUp() override {
    // The base part comes first, because it installs the allocator and the name service that the
    // rest of the fixture relies on.
    ModuleObject::SetUp();
    // Starts from a copy of the current description, so the fields not replaced below keep their
    // values.
    description = *gpDescComposanteTete;
    // Identifiers run on from the first one, so a property's place in this table equals its
    // number.
    for (int32_t n = 0; n < ox::kPropertyCount; ++n) properties[n].nIdentifiant = ox::kFirstPropertyIdentifier + n;
    properties[64].nFlags = ox::kPropertyNotAvailable;
    properties[183].nFlags = ox::kPropertyNotAvailable;
    // This value includes the bit 0x02000000, which property 83 carries without the other
    // restriction bit.
    properties[82].nFlags = 0x03200200;
    properties[83].nFlags = 0x02000000;  // one restriction bit only
    // The four low bits are set, so a refusal of this property for type 5 can come from its flags
    // alone.
    Byte(64, 5) = 0x0F;
    Byte(183, 7) = ox::kAvailableB;
    Byte(82, 3) = Byte(83, 3) = 0x0F;
    // Holds the bits for "both" and "A" and leaves the rest clear, so each pair of arguments has a
    // distinct bit to find or miss.
    Byte(10, 12) = ox::kAvailableAB | ox::kAvailableA;
    description.pProprietes = properties;
    description.pDisponibilite = matrix;
    // Installed last, once the tables are filled in.
    previous = std::exchange(gpDescComposanteTete, &description);
  }
  void TearDown() override {
    // The global pointer is put back before the fixture, which holds the description, is
    // destroyed.
    gpDescComposanteTete = previous;
    ModuleObject::TearDown();
  }
  // One row per property, one column per type: Byte(10, 12) is element 10 * kTypes + 12. The
  // module's slots take the two numbers the other way round, type first.
  uint8_t& Byte(int32_t property, int32_t type) { return matrix[property * kTypes + type]; }

  DescComposante description;
  DescProprietes properties[ox::kPropertyCount] = {};
  // Starts all zero, so a pair that SetUp does not fill in is unavailable.
  uint8_t matrix[ox::kPropertyCount * kTypes] = {};
  const DescComposante* previous = nullptr;
};

// Type 12 of property 10 has the bits for (1,1) and (1,0), hence true, and lacks those for (0,1)
// and (0,0). Type 11 of the same property has a zero byte and is refused for all four pairs.
TEST_F(Availability, EachFlagPairReadsItsOwnBit) {
  struct Case {
    OXBOOL a, b;
    bool expected;
  };
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, true}, Case{0, 0, false}}) {
    EXPECT_EQ(module->bProprieteDisponibleEx(12, 10, c.a, c.b, OXFALSE) != 0, c.expected) << c.a << c.b;
    EXPECT_EQ(module->bProprieteDisponible(12, 10, c.a, c.b) != 0, c.expected) << c.a << c.b;
    EXPECT_FALSE(module->bProprieteDisponible(11, 10, c.a, c.b));
  }
}

TEST_F(Availability, FlagsAndRestrictionDecideBeforeTheMatrix) {
  // 64 is flagged as not available whatever its row says; 183 carries the same flag and still reads its row.
  EXPECT_FALSE(module->bProprieteDisponible(5, 64, 1, 1));
  // Its byte for type 7 holds just the B bit: (0,1) finds it and (1,1), which looks for the AB
  // bit, does not.
  EXPECT_TRUE(module->bProprieteDisponible(7, 183, 0, 1));
  EXPECT_FALSE(module->bProprieteDisponible(7, 183, 1, 1));
  // Both restriction bits exclude a property under the restriction flag; one bit alone does not.
  EXPECT_TRUE(module->bProprieteDisponibleEx(3, 82, 1, 1, OXFALSE));
  EXPECT_FALSE(module->bProprieteDisponibleEx(3, 82, 1, 1, OXTRUE));
  EXPECT_TRUE(module->bProprieteDisponibleEx(3, 83, 1, 1, OXTRUE));
  // Numbers just below zero and just past the end, for the type and then for the property; each is
  // refused instead of indexing the matrix.
  for (auto [type, property] : {std::pair{-1, 10}, {kTypes, 10}, {12, -1}, {12, ox::kPropertyCount}}) {
    EXPECT_FALSE(module->bProprieteDisponibleEx(type, property, 1, 1, 0)) << type << " " << property;
  }
}

TEST_F(ModuleObject, VersionsOfTheLibraryAndOfItsSiblings) {
  EXPECT_STREQ(module->pszVersion(), L"22.0.475.8");
  VersionsModule versions;
  // Filling the structure with 0xCC makes bytes that the call leaves unwritten visible. It is
  // repeated before the second call so that the first answer cannot stand in for it.
  memset(&versions, 0xCC, sizeof(versions));
  module->GetVersions(&versions, L"ox220vm.dll");
  EXPECT_STREQ(versions.szVersionLibrairie, L"22.0.475.8");
  EXPECT_STREQ(versions.szVersionMinimale, L"10.00Ak");
  memset(&versions, 0xCC, sizeof(versions));
  module->GetVersions(&versions, L"inconnu.dll");
  EXPECT_STREQ(versions.szVersionMinimale, L"");
  // For an unknown module the field is zero well past its first character, not merely ended there.
  EXPECT_EQ(versions.szVersionMinimale[17], 0);
  // An unknown module has no minimum version, so even "1" passes.
  EXPECT_TRUE(module->bVerifieVersionModule(L"inconnu.dll", L"1"));
  // 9 is below 10 as a number, though "9.00" sorts after "10.00Ak" as text.
  EXPECT_FALSE(module->bVerifieVersionModule(L"ox220vm.dll", L"9.00"));
  EXPECT_EQ(module->pclObjetVide(), nullptr);
}

}  // namespace
