// The choice of a mask by the kind of value, as edits and labels make it.
#include <gtest/gtest.h>

#include "core/errors/error.h"
#include "mask_test_support.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/mask_choice.h"
#include "masks/numeric_mask.h"
#include "masks/text_mask.h"

namespace {

using ox::ChoisitMasque;
using ox::InputKind;
using ox::MaskValue;

// The caller owns the returned mask, while previous is only lent and stays with its own holder.
// The ok and clearMaximumLength results are dropped here, so tests that need them call
// ChoisitMasque directly.
std::unique_ptr<CMasque> Choose(InputKind kind, const wchar_t* text, CMasque* previous = nullptr,
                                const wchar_t* storage = nullptr, const wchar_t* option = nullptr) {
  MaskValue value;
  value.text = text;
  return std::unique_ptr<CMasque>(ChoisitMasque(kind, value, storage, previous, option, false, nullptr).mask);
}

TEST(MaskChoiceTest, EachKindGetsItsMask) {
  EXPECT_NE(Choose(InputKind::Date, L"JJ/MM/AAAA")->pclGetMasqueDate(), nullptr);
  auto time = Choose(InputKind::Time, L"HH:MM");
  ASSERT_NE(time->pclGetMasqueDate(), nullptr);
  // Times share the date mask's class; only bEstDate tells them apart.
  EXPECT_FALSE(time->pclGetMasqueDate()->bEstDate());
  EXPECT_NE(dynamic_cast<CMasqueDuree*>(Choose(InputKind::Duration, ox::kMasqueDureeDefaut).get()), nullptr);
  EXPECT_NE(Choose(InputKind::Numeric, L"999 999")->pclGetMasqueNumerique(), nullptr);
  EXPECT_EQ(Choose(InputKind::Numeric, L"0xFFFF")->nGetType(), ox::kTypeHexa);
  EXPECT_EQ(Choose(InputKind::Text, L"")->nGetType(), 0);
  EXPECT_TRUE(Choose(InputKind::Text, L"99-99")->bEstExpression());
  // The relative duration option wins over an ordinary date mask text.
  EXPECT_EQ(Choose(InputKind::Date, L"JJ/MM/AAAA", nullptr, nullptr, ox::kMasqueDureeRelative)->nGetType(), 74);
}

TEST(MaskChoiceTest, ANewDateMaskKeepsThePreviousStorageFormat) {
  auto previous = Choose(InputKind::Date, L"JJ/MM/AAAA", nullptr, L"AAAAMMJJHHmmSS");
  // The shorter storage format passed here is ignored: the one held by the previous date mask
  // wins, so the time part of stored values is not lost when only the display changes.
  auto next = Choose(InputKind::Date, L"JJ/MM/AA", previous.get(), L"AAAAMMJJ");
  EXPECT_STREQ(next->pclGetMasqueDate()->pszGetFormatStockage(), L"AAAAMMJJHHmmSS");
  // A numeric mask has no storage format to hand on, so the argument is used.
  auto numeric = Choose(InputKind::Numeric, L"999");
  auto date = Choose(InputKind::Date, L"JJ/MM/AAAA", numeric.get(), L"AAAAMMJJHHmmSS");
  EXPECT_STREQ(date->pclGetMasqueDate()->pszGetFormatStockage(), L"AAAAMMJJHHmmSS");
}

TEST(MaskChoiceTest, PredefinedMasksByNumber) {
  MaskValue value;
  value.isNumber = true;
  value.number = 16;
  ox::MaskChoice choice = ChoisitMasque(InputKind::Text, value, nullptr, nullptr, nullptr, false, nullptr);
  EXPECT_EQ(choice.mask->nGetType(), 16);
  EXPECT_TRUE(choice.clearMaximumLength);
  // The choice holds a plain pointer, so the mask must be deleted before the next result
  // overwrites it.
  delete choice.mask;
  value.number = 22;
  choice = ChoisitMasque(InputKind::Text, value, nullptr, nullptr, nullptr, false, nullptr);
  EXPECT_FALSE(choice.clearMaximumLength);
  delete choice.mask;
}

TEST(MaskChoiceTest, RegularExpressions) {
  CXError error;
  MaskValue value;
  // The unclosed parenthesis makes the expression invalid. The choice then reports failure and
  // fills the error, yet still carries a mask that the caller must delete.
  value.text = L"regexp:(";
  ox::MaskChoice choice = ChoisitMasque(InputKind::Text, value, nullptr, nullptr, nullptr, false, &error);
  EXPECT_FALSE(choice.ok);
  EXPECT_EQ(ox::ErrorFields(&error).nIdentifiant, ox::kErreurExpressionInvalide);
  EXPECT_EQ(choice.mask->nGetType(), 0);  // no constraint
  delete choice.mask;
  EXPECT_EQ(Choose(InputKind::Text, L"regexp:[0-9]+")->nGetType(), ox::kTypeExpression);
  // bEstExpression is true for patterns such as 99-99 but not for regular expressions, although
  // the type here is kTypeExpression.
  EXPECT_FALSE(Choose(InputKind::Text, L"regexp:[0-9]+")->bEstExpression());
  // The prefix may be written in any case.
  EXPECT_FALSE(Choose(InputKind::Text, L"RegExp:[0-9]+")->bEstExpression());
  // The expression must match the whole text: 12 alone would match, but the trailing letter makes
  // it invalid.
  EXPECT_FALSE(Choose(InputKind::Text, L"REGEXP:[0-9]+")->bEstValide(L"12a"));
}

TEST(MaskChoiceTest, EmptyValueTexts) {
  // Spaces count as empty even without the flag. The flag adds texts made of zeros, but the
  // decimal point keeps 0.00 from being one.
  EXPECT_TRUE(bTexteValeurVide(L"  ", false));
  EXPECT_TRUE(bTexteValeurVide(L"000", true));
  EXPECT_FALSE(bTexteValeurVide(L"000", false));
  EXPECT_FALSE(bTexteValeurVide(L"0.00", true));
}

TEST(MaskChoiceTest, DefaultMasks) {
  EXPECT_STREQ(ox::MasqueParDefaut(InputKind::Date), L"JJ/MM/AAAA");
  EXPECT_STREQ(ox::MasqueParDefaut(InputKind::Currency), L"999 999 999 999 999,99");
}

}  // namespace
