/*
 * Tests the calls the library makes into the virtual machine's language functions, the module
 * permission check and the scalability test of pictures. A fake runtime stands in for the virtual
 * machine: the function under test names a receiver for the result, pushes its parameters, then
 * calls a function by family and number, and the fake logs each step and writes its answer into
 * the receiver. The module test works on the global application context, which it creates and
 * releases itself. The picture tests need neither, only a fake picture whose answers are plain
 * fields.
 */
#include "bridge/foundation/runtime_calls.h"

#include <gtest/gtest.h>

#include <ox220obj/painter_image.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "support/fake_picture.h"

namespace {

// Records the language-function calls: what was pushed, which function ran, and answers a result.
class CallingRuntime : public ox::testing::FakeRuntime {
 public:
  std::vector<std::wstring> pushed;
  std::vector<std::vector<int32_t>> calls;
  // Null until PrepareResultat is called. A function called without a prepared result is still
  // recorded, but its answer goes nowhere.
  CValeur* receiver = nullptr;
  int32_t answer = 0;
  int32_t pushErrorObjects = 0;
  bool answerIsInteger = true;

  void OXSTDCALL PrepareResultat(CValeur* resultat) override { receiver = resultat; }
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* valeur, CXError* erreur) override {
    // Gives the reader a value to work with when the parameter is not text already; the characters
    // are copied into pushed before it goes out of scope.
    CValeur porteur;
    const wchar_t* texte = pszValeurEnChaine(*valeur, porteur);
    pushed.push_back(texte ? texte : L"");
    pushErrorObjects += erreur != nullptr;
    return 1;
  }
  // Recorded as {family, number, mode, pushed arguments, error object given}.
  int32_t OXSTDCALL nAppelleFonction(int32_t famille, int32_t numero, int32_t mode, int32_t arguments,
                                     CXError* erreur) override {
    calls.push_back({famille, numero, mode, arguments, erreur != nullptr});
    // The answer is written during the call, so the caller can read its result as soon as
    // nAppelleFonction returns.
    if (receiver && answerIsInteger) receiver->SetEntier(answer);
    if (receiver && !answerIsInteger) receiver->SetChaine(L"not a number");
    return 0;
  }
};

class RuntimeCallsTest : public ::testing::Test {
 protected:
  // Initialised with the fixture, so Allocateur() has run before the body of each test.
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};

TEST_F(RuntimeCallsTest, OpeningWithTheAssociatedProgramRunsTheFilesFunction) {
  OuvreAvecProgrammeAssocie(nullptr, L"C:\\a.txt");  // no VM: nothing happens
  CallingRuntime runtime;
  OuvreAvecProgrammeAssocie(&runtime, L"C:\\docs\\report.pdf");
  EXPECT_EQ(runtime.pushed, std::vector<std::wstring>{L"C:\\docs\\report.pdf"});
  ASSERT_EQ(runtime.calls.size(), 1u);
  // Mode 0, one pushed argument, and 1 because an error object came with the call.
  EXPECT_EQ(runtime.calls[0],
            (std::vector<int32_t>{ox::kFamilyFiles, ox::kFunctionOpenWithAssociatedProgram, 0, 1, 1}));
  EXPECT_EQ(runtime.pushErrorObjects, 1);
}

TEST_F(RuntimeCallsTest, TheProgramLanguageIsTheFunctionsIntegerAnswer) {
  EXPECT_EQ(nLangueVM(nullptr), ox::kLanguageWithoutRuntime);
  CallingRuntime runtime;
  runtime.answer = 7;
  EXPECT_EQ(nLangueVM(&runtime), 7);
  ASSERT_EQ(runtime.calls.size(), 1u);
  EXPECT_EQ(runtime.calls[0], (std::vector<int32_t>{ox::kFamilyProgram, ox::kFunctionProgramLanguage, 0, 0, 1}));
  EXPECT_TRUE(runtime.pushed.empty());
  // The answer is now a text that is no number: the language reads as 0, not as the 7 still held
  // in answer.
  runtime.answerIsInteger = false;
  EXPECT_EQ(nLangueVM(&runtime), 0);
}

TEST_F(RuntimeCallsTest, ModulesAreAllowedByTheModuleManager) {
  // The context is global, so a test that left one behind would spoil the first check, which needs
  // none.
  ASSERT_EQ(gpclContexteApplication, nullptr);
  EXPECT_TRUE(bModuleAutorise(21));  // no context, no manager to refuse
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  EXPECT_TRUE(bModuleAutorise(21));  // a context without a manager
  ox::testing::FakeModuleManager modules;
  gpclContexteApplication->pclRemplaceGestionnaireModules(&modules);
  modules.allowed = 0;
  EXPECT_FALSE(bModuleAutorise(46));
  modules.allowed = 1;
  EXPECT_TRUE(bModuleAutorise(53));
  // Just the two questions put while the fake manager was in place are logged; the two for module
  // 21 came before it.
  EXPECT_EQ(modules.allowedAsked, (std::vector<int32_t>{46, 53}));
  // The manager is a local object, so the context must let go of it before either is destroyed.
  gpclContexteApplication->pclRemplaceGestionnaireModules(nullptr);
  gpclContexteApplication->nLibereReference();
  EXPECT_EQ(gpclContexteApplication, nullptr);
}

// A picture that answers the scalability questions as it is told to; everything else answers nothing.
class ScalablePicture final : public ox::test::FakePicture {
 public:
  class Part final : public ICompagnonImage {
   public:
    bool vector = false;
    // The part is a member of the picture and lives as long as it does, so references are not
    // counted.
    int32_t OXTHISCALL nAjouteReference() override { return 1; }
    int32_t OXTHISCALL nLibere() override { return 1; }
    void OXTHISCALL DessineZone(HDC, const RectPeintre*, const RectPeintre*, IParamImage*) override {}
    void OXTHISCALL SetParametres(IParamImage*) override {}
    void OXTHISCALL SetDestination(const RECT*) override {}
    void OXTHISCALL DessineGrise(HDC) override {}
    int32_t OXTHISCALL nGetGenre() override { return ox::kPictureKindResampled; }
    void OXTHISCALL EntreModeVignette(int32_t) override {}
    void OXTHISCALL QuitteModeVignette() override {}
    IImagePeintre* OXTHISCALL pclCreeVignette(int32_t, int32_t, uint32_t) override { return nullptr; }
    void OXTHISCALL GetTaille(int32_t*, int32_t*) override {}
    OXBOOL OXTHISCALL bEstVectoriel() override { return vector; }
  };
  Part part;
  // The defaults describe a plain bitmap: a part that is not vector, a picture that is not vector,
  // and the format PNG. Each case below changes one of them.
  bool hasPart = true;
  bool vector = false;
  const wchar_t* format = L"PNG";

  ICompagnonImage* OXTHISCALL pclGetCompagnon() override { return hasPart ? &part : nullptr; }
  const wchar_t* OXTHISCALL pszGetFormat() override { return format; }
  OXBOOL OXTHISCALL bEstVectorielle() override { return vector; }
};

TEST(VectorPictures, AnyOfTheFourSignsMakesAPictureScalable) {
  EXPECT_FALSE(bImageVectorielle(nullptr));
  ScalablePicture bitmap;
  EXPECT_FALSE(bImageVectorielle(&bitmap));
  // A picture without a companion part counts as scalable, even though its other answers are those
  // of a bitmap.
  ScalablePicture noPart;
  noPart.hasPart = false;
  EXPECT_TRUE(bImageVectorielle(&noPart));
  ScalablePicture vectorPart;
  vectorPart.part.vector = true;
  EXPECT_TRUE(bImageVectorielle(&vectorPart));
  ScalablePicture vectorPicture;
  vectorPicture.vector = true;
  EXPECT_TRUE(bImageVectorielle(&vectorPicture));
  ScalablePicture svg;
  svg.format = L"SVG";
  EXPECT_TRUE(bImageVectorielle(&svg));
  svg.format = L"svg";  // the format name is compared exactly
  EXPECT_FALSE(bImageVectorielle(&svg));
  svg.format = nullptr;
  EXPECT_FALSE(bImageVectorielle(&svg));
}

}  // namespace
