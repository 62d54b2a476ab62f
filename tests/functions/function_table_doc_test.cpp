// The function table as the library builds it, and the list of functions in docs/functions.md that is made from
// it: run this program with OX_FUNCTIONS_DOC set to a file name to write the list again.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "bridge/component/component_object.h"
#include "bridge/context/context_fakes.h"
#include "functions/frame/adapters.h"
#include "functions/frame/function_table.h"

namespace ox::fn {
namespace {

// A type code as the list shows it.
std::string CodeText(uint32_t code) {
  char text[16];
  snprintf(text, sizeof text, "0x%X", code);
  return text;
}

std::string Markdown() {
  std::string out =
      "# Language functions\n\n"
      "The library's function table, made from its families' tables (`tests/functions/function_table_doc_test.cpp`\n"
      "writes this page). Names belong to the VM's name service, so a function is listed by number. A syntax shows\n"
      "its result code, then its parameter codes; `...` marks further arguments of any type. \"not available\" is a\n"
      "function, or a syntax of a built function, that fails with error 10016 until what it needs is built.\n\n"
      "| Number | Family | Syntaxes |\n|---|---|---|\n";
  for (int32_t n = kPremiereFonction; n <= kDerniereFonction; ++n) {
    const DescFonctions* record = pclDescriptionFonction(n);
    std::string family = "not available";
    for (const Famille* f : Familles())
      for (const LigneFonction& row : f->lignes)
        if (Numero(row.nNumero) == n) family = f->pszNom;
    for (const SecondNumero& second : kSecondsNumeros)
      if (second.nNumero == n) family = "second number of " + std::to_string(second.nFonction);
    std::string syntaxes;
    const uint32_t count = record->nSyntaxes >> 24;
    for (uint32_t s = 0; s < count; ++s) {
      const DescSyntaxe& syntax = record->pSyntaxes[s];
      if (!syntaxes.empty()) syntaxes += " / ";
      syntaxes += CodeText(syntax.pTypes[0]);
      const uint32_t listed = syntax.nParametres & kParameterCountMask;
      for (uint32_t k = 1; k <= listed; ++k) syntaxes += (k == 1 ? "; " : ", ") + CodeText(syntax.pTypes[k]);
      if ((syntax.nParametres & kVariableArguments) != 0) syntaxes += listed == 0 ? "; ..." : ", ...";
      if (syntax.pfnAdaptateur == nullptr) syntaxes += " (no adapter)";
      if (family != "not available" && bAdaptateurNonDisponible(syntax.pfnAdaptateur)) syntaxes += " (not available)";
    }
    out += "| " + std::to_string(n) + " | " + family + " | " + syntaxes + " |\n";
  }
  return out;
}

TEST(FunctionTableDocumentation, ListsEveryFunction) {
  const std::string markdown = Markdown();
  EXPECT_NE(markdown.find("| 735 |"), std::string::npos);
  if (const char* path = getenv("OX_FUNCTIONS_DOC")) {
    FILE* file = fopen(path, "wb");
    ASSERT_NE(file, nullptr) << path;
    fwrite(markdown.data(), 1, markdown.size(), file);
    fclose(file);
  }
}

// The records that the boxes give, as the VM reads them.
TEST(FunctionTableDocumentation, BuiltFamiliesGiveTheirSyntaxes) {
  EXPECT_TRUE(bFonctionConstruite(1));
  EXPECT_TRUE(bFonctionConstruite(7));
  EXPECT_TRUE(bFonctionConstruite(472) == bFonctionConstruite(29));
  const DescFonctions* question = pclDescriptionFonction(7);
  ASSERT_EQ(question->nSyntaxes >> 24, 2u);
  EXPECT_EQ(question->pSyntaxes[0].nParametres, 2u | kVariableArguments);
  EXPECT_EQ(question->pSyntaxes[0].pTypes[0], 0x1u);
  EXPECT_EQ(question->pSyntaxes[0].pTypes[1], 0x1u);
  EXPECT_EQ(question->pSyntaxes[0].pTypes[2], 0x83u);
  EXPECT_EQ(question->pSyntaxes[0].pTypes[3], 0u);  // each list ends with a 0 word
  // A built function may still have syntaxes whose work waits for a later family; the list tells them apart.
  const DescFonctions* sound = pclDescriptionFonction(62);
  ASSERT_EQ(sound->nSyntaxes >> 24, 6u);
  EXPECT_TRUE(bAdaptateurNonDisponible(sound->pSyntaxes[0].pfnAdaptateur));
  EXPECT_FALSE(bAdaptateurNonDisponible(sound->pSyntaxes[4].pfnAdaptateur));
  EXPECT_TRUE(bAdaptateurNonDisponible(pclDescriptionFonction(600)->pSyntaxes[0].pfnAdaptateur));
  EXPECT_FALSE(bAdaptateurNonDisponible(question->pSyntaxes[0].pfnAdaptateur));
}

// A VM that keeps the words of the results that it is handed.
class ResultVm : public ox::testing::FakeRuntime {
 public:
  std::vector<std::pair<int32_t, uint32_t>> results;
  void OXSTDCALL SetResultat(OXMOT, const void* value, uint32_t code) override {
    results.emplace_back(*static_cast<const int32_t*>(value), code);
  }
};

int32_t AnswersFive(CObjetComposante&) { return 5; }

TEST(FunctionAdapters, ABooleanReachesTheVmAsZeroOrOneAndAnIntegerAsItIs) {
  ResultVm vm;
  CContexteAppel context{};
  context.pclVM = &vm;
  auto* caller = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  constexpr DescSyntaxe kSyntaxes[] = {Syntaxe<Fonction(1), AnswersFive, arg::kBoolean>(),
                                       Syntaxe<Fonction(1), AnswersFive, arg::kInteger>()};
  for (const DescSyntaxe& syntax : kSyntaxes) EXPECT_EQ(syntax.pfnAdaptateur(&context, caller, nullptr), kAdapterDone);
  ASSERT_EQ(vm.results.size(), 2u);
  EXPECT_EQ(vm.results[0], std::make_pair(1, arg::kBoolean));
  EXPECT_EQ(vm.results[1], std::make_pair(5, arg::kInteger));
  caller->Detruit(1);
}

}  // namespace
}  // namespace ox::fn
