// The table of error definitions: its order, levels, codes and message texts.
#include "core/errors/error_definitions.h"

#include <gtest/gtest.h>

#include <map>

#include <ox220obj/error.h>

namespace {

const stErrorDef& Find(uint32_t identifier) {
  const stErrorDef* definition = pclChercheDefinition(gstErrorDef.data(), int32_t(gstErrorDef.size()), identifier);
  EXPECT_NE(definition, nullptr) << identifier;
  return *definition;
}

TEST(ErrorDefinitions, KeepTheTableOrderAndTheDuplicate) {
  ASSERT_EQ(gstErrorDef.size(), 396u);
  // The order is not ascending: 10010 stands before 10008 and 10006. Sorting the table would break
  // this check.
  const uint32_t leading[] = {10001, 10002, 10003, 10004, 10005, 10010, 10008, 10006};
  for (size_t i = 0; i < std::size(leading); ++i) EXPECT_EQ(gstErrorDef[i].nIdentifiant, leading[i]) << i;
  int twice = 0;
  for (const stErrorDef& definition : gstErrorDef) twice += definition.nIdentifiant == 10676;
  EXPECT_EQ(twice, 2);
  // Identifiers in the gaps of the numbering must give null, not a neighbouring entry.
  EXPECT_EQ(pclChercheDefinition(gstErrorDef.data(), 396, 10022), nullptr);
  EXPECT_EQ(pclChercheDefinition(gstErrorDef.data(), 396, 10615), nullptr);
}

TEST(ErrorDefinitions, LevelsCodesAndTexts) {
  std::map<int32_t, int> levels;
  for (const stErrorDef& definition : gstErrorDef) ++levels[definition.nNiveau];
  // The four counts add up to 260 + 84 + 45 + 7 = 396, the whole table, so there is no entry with
  // another level.
  EXPECT_EQ(levels[ox::kErrorLevelFailure], 260);
  EXPECT_EQ(levels[ox::kErrorLevelMinor], 84);
  EXPECT_EQ(levels[ox::kErrorLevelExtended1], 45);
  EXPECT_EQ(levels[ox::kErrorLevelExtended2], 7);

  struct Case {
    uint32_t identifier;
    int32_t level;
    int32_t code;
    uint32_t text;
  };
  // The fields cannot be derived from the identifier. The text is often the identifier plus 10000,
  // as 20094 for 10094, but 10001 uses 596 and 10676 uses 8006. The code can be the identifier, 0
  // or another number, such as 2397 for 10094.
  const Case cases[] = {{10001, 3, 10001, 596},     {10002, 3, 10002, 597},     {10003, 3, 10003, 615},
                        {10676, 2, 0, 8006},        {10094, 3, 2397, 20094},    {10128, 3, 10127, 20128},
                        {10675, 3, 0, 20675},       {10127, 2, 10127, 20127},   {10703, 3, 10703, 20703},
                        {10600, 0x10001, 0, 20600}, {10756, 0x10002, 0, 20756}, {10757, 2, 0, 20757}};
  for (const Case& c : cases) {
    const stErrorDef& definition = Find(c.identifier);
    EXPECT_EQ(definition.nNiveau, c.level) << c.identifier;
    EXPECT_EQ(definition.nCodeDefinition, c.code) << c.identifier;
    EXPECT_EQ(definition.nIdTexte, c.text) << c.identifier;
  }
  int zeros = 0;
  for (const stErrorDef& definition : gstErrorDef) {
    zeros += definition.nCodeDefinition == 0;
    EXPECT_GE(definition.nIdTexte, 263u);
    EXPECT_LE(definition.nIdTexte, 25596u);
  }
  EXPECT_EQ(zeros, 259);
}

}  // namespace
