// The module object of the real library, as the VM gets it from pQueryProxy(18) and drives it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/drawing_canvas.h>
#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>

#include "host.h"
#include "support/leak_check.h"

namespace {

using ox::host::Library;

// The host's live VM strings must be back to their count after every test.
const bool countersRegistered = (ox::host::RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

// Loads the library for each test and takes two module objects through its exported query entry,
// so a test can tell what belongs to one object from what both share.
class ModuleObjectEndToEnd : public testing::Test {
 protected:
  // A failed ASSERT leaves SetUp at once; the test body is then skipped but TearDown still runs,
  // with the pointers not yet reached still null.
  void SetUp() override {
    ASSERT_TRUE(library.Load()) << library.Failure();
    auto pfnQuery = reinterpret_cast<OXPFN_pQueryProxy>(library.Entry("pQueryProxy"));
    ASSERT_NE(pfnQuery, nullptr);
    module = static_cast<IModuleOX*>(pfnQuery(static_cast<int32_t>(ox::ProxyObject::kModuleObject)));
    ASSERT_NE(module, nullptr);
    second = static_cast<IModuleOX*>(pfnQuery(static_cast<int32_t>(ox::ProxyObject::kModuleObject)));
  }
  void TearDown() override {
    // Both objects go before the library is unloaded, because the code behind their virtual calls
    // lives in it.
    if (second) second->Detruit();
    if (module) module->Detruit();
    library.Unload();
  }

  Library library;
  IModuleOX* module = nullptr;
  IModuleOX* second = nullptr;
};

TEST_F(ModuleObjectEndToEnd, EachQueryMakesANewModuleObject) {
  EXPECT_NE(second, module);
  EXPECT_STREQ(module->pszVersion(), L"22.0.475.8");
  EXPECT_EQ(module->nNbProprietes(), 347);
}

TEST_F(ModuleObjectEndToEnd, TheDrawingCanvasIsTheApplicationsOneWithNothingToDrawOnAtFirst) {
  auto* canvas = static_cast<IOXCanevasDessin*>(module->pclGetServiceContexte());
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(second->pclGetServiceContexte(), canvas);
  EXPECT_FALSE(canvas->bEstValide());
  canvas->Termine(OXFALSE);
  EXPECT_EQ(module->pclGetServiceContexte(), canvas);
}

// Each type goes through both creation slots, and the pointer starts at null for each, so a result
// left by the previous type cannot pass for this one's.
TEST_F(ModuleObjectEndToEnd, TypesThatTheLibraryCannotCreateAreRefusedWith10012) {
  // Outside the table, positions that are not types, and types whose class this build does not have.
  for (int32_t type : {-5, 125, 1000, 82, 95, 33}) {
    void* interfaceObject = nullptr;
    EXPECT_EQ(module->bCreeChamp(type, &interfaceObject), 10012) << type;
    EXPECT_EQ(interfaceObject, nullptr) << type;
    EXPECT_EQ(module->bCreeChampAvec(type, &interfaceObject, 0), 10012) << type;
  }
}

TEST_F(ModuleObjectEndToEnd, PropertyNamesComeFromTheHostsNameService) {
  EXPECT_STREQ(module->pszNomPropriete(26, OXFALSE), L"Property026");
  EXPECT_STREQ(module->pszNomPropriete(26, OXTRUE), L"Propriete026");
  // 347 is the number of properties, so the last valid number is 346 and this one gets the empty
  // string.
  EXPECT_STREQ(module->pszNomPropriete(347, OXFALSE), L"");

  // The slot replaces the string held by the variable, which therefore starts with a real VM
  // string. The refused call with -1 leaves the text of the previous call, and the one release at
  // the end covers whatever string the variable then holds.
  auto* variable = static_cast<wchar_t*>(ox::host::MakeVmString(L"avant"));
  EXPECT_TRUE(module->bNomProprieteLangue(58, ox::kPropertyLanguageEnglish, &variable));
  EXPECT_EQ(ox::host::VmStringText(variable), L"Property058");
  // 7 selects neither English nor Chinese and gets the French name.
  EXPECT_TRUE(module->bNomProprieteLangue(58, 7, &variable));
  EXPECT_EQ(ox::host::VmStringText(variable), L"Propriete058");
  EXPECT_FALSE(module->bNomProprieteLangue(-1, 7, &variable));
  EXPECT_EQ(ox::host::VmStringText(variable), L"Propriete058");
  ox::host::ReleaseVmStringReference(variable);
}

TEST_F(ModuleObjectEndToEnd, VersionsOfSiblingModules) {
  VersionsModule versions;
  module->GetVersions(&versions, L"ox220vm.dll");
  EXPECT_STREQ(versions.szVersionLibrairie, L"22.0.475.8");
  EXPECT_STREQ(versions.szVersionMinimale, L"10.00Ak");
  EXPECT_TRUE(module->bVerifieVersionModule(L"ox220vm.dll", L"22.0"));
  // The parts compare as numbers: 9 is below the minimum's 10, although "9.5" sorts after "10.00"
  // as text.
  EXPECT_FALSE(module->bVerifieVersionModule(L"ox220vm.dll", L"9.5"));
}

}  // namespace
