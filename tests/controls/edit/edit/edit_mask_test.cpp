// An edit's mask and stored value without a window: the mask object that the kind and the mask value choose, the
// defaults of each kind, what counts as empty, and what a value of each VM type is stored as (through the stand-in
// virtual machine's conversions, as the library runs).
#include <gtest/gtest.h>

#include <string>

#include "bridge/context/context_fakes.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/standard_fixture.h"
#include "controls/edit/edit/edit.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/text_mask.h"

namespace ox::test {
namespace {

// The warning of a number that a numeric mask cannot show.
constexpr uint32_t kMaskNumberTooLong = 10637;

std::wstring Text(const CValeur& value) {
  CValeur holder;
  return pszValeurEnChaine(value, holder);
}

class EditMask : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kEditType, &object), S_OK);
    edit = static_cast<CChampSaisie*>(object->pclGetChamp());
  }
  void TearDown() override {
    if (edit) edit->nLibereReference();
  }
  int32_t Apply(const wchar_t* mask, CXError* error = nullptr, int32_t mode = 0) {
    CValeur value;
    value.SetChaine(mask);
    return edit->AppliqueMasque(value, error, nullptr, mode);
  }
  CChampSaisie* edit = nullptr;
};

TEST_F(EditMask, EachKindTakesItsVmTypeValueAndDefaultMask) {
  struct Case {
    int32_t kind;
    int32_t stored;  // m_eTypeSaisie
    uint16_t vmType;
    const wchar_t* mask;
    bool selectAll;
  };
  const Case cases[] = {
      // The numeric mask chooses the integer type that holds its digits.
      {kEditNumeric, kEditNumeric, 0, L"9999999999", true}, {kEditDate, kEditDate, 110, L"JJ/MM/AAAA", true},
      {kEditTime, kEditTime, 110, L"HH:MM", true},          {kEditCurrency, kEditNumeric, 10, nullptr, true},
      {kEditDuration, kEditDuration, 110, nullptr, true},   {kEditText, kEditText, 110, L"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    edit->SetTypeSaisie(c.kind);
    EXPECT_EQ(edit->m_eTypeSaisie, c.stored);
    EXPECT_EQ(edit->eGetTypeSaisie(), c.kind);
    if (c.vmType) EXPECT_EQ(edit->m_wTypeVM, c.vmType);
    EXPECT_EQ(edit->m_bSelectionneTout, c.selectAll);
    ASSERT_NE(edit->m_pclMasque, nullptr);
    if (c.mask) EXPECT_EQ(Text(edit->m_clMasqueSaisie), c.mask);
  }
  // A kind out of range changes nothing.
  edit->SetTypeSaisie(6);
  EXPECT_EQ(edit->m_eTypeSaisie, kEditText);
}

// A number is shown with the mask's decimals, two more where the mask shows it as a percentage: a single "%", not
// the doubled one that stands for the sign itself.
TEST_F(EditMask, APercentageMaskShowsTwoMoreDecimals) {
  edit->SetTypeSaisie(kEditNumeric);
  for (const wchar_t* mask : {L"99,99", L"999", L"9 999,999"}) {
    const std::wstring plain(mask);
    SCOPED_TRACE(std::string(plain.begin(), plain.end()));
    Apply(mask);
    const int32_t decimals = edit->nGetNbDecimales(false);
    Apply((plain + L" %").c_str());
    EXPECT_EQ(edit->nGetNbDecimales(false), decimals + 2);
    Apply((plain + L" %%").c_str());
    EXPECT_EQ(edit->nGetNbDecimales(false), decimals);
  }
}

// A runtime in checking mode that records the warnings it is given.
class CheckingRuntime : public ox::testing::FakeRuntime {
 public:
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return 1; }
  void OXSTDCALL SignaleErreurObjet(CXError* error, void*) override { warnings.push_back(error->nIdentifiant); }
  void OXSTDCALL SignaleErreurDirecte(CXError* error) override { warnings.push_back(error->nIdentifiant); }
  std::vector<uint32_t> warnings;
};
class EditInCheckingMode : public CChampSaisie {
 public:
  void* pclGetContexteExecution() override { return runtime; }
  CheckingRuntime* runtime = nullptr;
};

// In checking mode, a line feed given to a single-line edit and a number that its mask cannot show are reported;
// the value goes in all the same.
TEST_F(EditMask, CheckingModeReportsALineFeedInASingleLineAndANumberTooLongForItsMask) {
  CheckingRuntime runtime;
  auto* checked = new EditInCheckingMode;
  ASSERT_EQ(checked->hrInitialise(), S_OK);
  checked->runtime = &runtime;
  CValeur text;
  text.SetChaine(L"first\nsecond");
  checked->SetValeur(text);
  EXPECT_EQ(runtime.warnings, std::vector<uint32_t>{kWarningLineFeedSingleLine});
  runtime.warnings.clear();
  checked->m_bMultiligne = true;
  checked->SetValeur(text);
  EXPECT_TRUE(runtime.warnings.empty());

  checked->SetTypeSaisie(kEditNumeric);
  CValeur mask;
  mask.SetChaine(L"99");
  checked->AppliqueMasque(mask, nullptr, nullptr, 0);
  runtime.warnings.clear();
  CValeur number;
  number.SetChaine(L"123");
  CChaine shown;
  checked->FormateValeur(number, shown, false);
  EXPECT_EQ(runtime.warnings, std::vector<uint32_t>{kMaskNumberTooLong});
  number.SetChaine(L"12");
  runtime.warnings.clear();
  checked->FormateValeur(number, shown, false);
  EXPECT_TRUE(runtime.warnings.empty());
  checked->runtime = nullptr;
  checked->nLibereReference();
}

TEST_F(EditMask, ATextMaskIsARegularExpressionOnlyAfterTheExactPrefix) {
  EXPECT_EQ(Apply(L"regexp:[a-z]+"), 1);
  ASSERT_NE(edit->m_pclMasque, nullptr);
  EXPECT_FALSE(edit->m_pclMasque->bEstExpression());
  EXPECT_EQ(Text(edit->m_clMasqueSaisie), L"regexp:[a-z]+");
  // A capital R makes the whole text a picture.
  EXPECT_EQ(Apply(L"Regexp:[a-z]+"), 1);
  EXPECT_TRUE(edit->m_pclMasque->bEstExpression());
  // An invalid expression leaves no constraint and an empty mask value, and says why.
  CXError error;
  EXPECT_EQ(Apply(L"regexp:[a-", &error), 0);
  EXPECT_NE(error.nIdentifiant, 0u);
  ASSERT_NE(edit->m_pclMasque, nullptr);
  EXPECT_EQ(Text(edit->m_clMasqueSaisie), L"");
  EXPECT_TRUE(edit->bEstTexteLibre());
}

TEST_F(EditMask, AFileMaskCodeLiftsTheMaximumLengthUnlessKept) {
  for (const int32_t mode : {0, 1}) {
    edit->m_nLongueurMax = 20;
    CValeur code;
    code.SetEntier(kMaskFileName);
    EXPECT_EQ(edit->AppliqueMasque(code, nullptr, nullptr, mode), 1);
    EXPECT_EQ(edit->m_nLongueurMax, mode == 0 ? 0 : 20);
    EXPECT_EQ(nValeurEntier(edit->m_clMasqueSaisie), kMaskFileName);
  }
}

TEST_F(EditMask, ANumericMaskWithTheHexadecimalPatternIsAHexadecimalMask) {
  edit->SetTypeSaisie(kEditNumeric);
  EXPECT_EQ(Apply(L"0xFFFF"), 1);
  ASSERT_NE(edit->m_pclMasque, nullptr);
  EXPECT_EQ(edit->m_pclMasque->nGetType(), kTypeHexa);
  // A hexadecimal mask is no numeric mask for the edit.
  EXPECT_FALSE(edit->bGetMasqueNumerique(nullptr));
}

TEST_F(EditMask, ANewDateMaskKeepsTheStorageFormatOfTheOldOne) {
  edit->SetTypeSaisie(kEditDate);
  CValeur mask;
  mask.SetChaine(L"JJ/MM/AAAA");
  edit->AppliqueMasque(mask, nullptr, L"AAAAMMJJ", 0);
  mask.SetChaine(L"MM/JJ/AAAA");
  edit->AppliqueMasque(mask, nullptr, L"JJMMAAAA", 0);
  CMasqueDate* date = edit->m_pclMasque->pclGetMasqueDate();
  ASSERT_NE(date, nullptr);
  EXPECT_STREQ(date->pszGetFormatStockage(), L"AAAAMMJJ");
}

// A byte VM type keeps 127 for a larger integer rather than its low byte; numbers with a fraction are rounded
// half up into an integer type, as the language's input dialog and the tables choose it.
TEST_F(EditMask, AByteEditStoresAtMost127AndAnIntegerEditRoundsHalfUp) {
  ASSERT_TRUE(BindHostValues());
  struct Case {
    uint16_t vmType;
    CValeur given;
    const wchar_t* stored;
  };
  edit->SetTypeSaisie(kEditNumeric);
  const Case cases[] = {{6, CValeur(200), L"127"},    {6, CValeur(-5), L"-5"},      {6, CValeur(127), L"127"},
                        {8, CValeur(L"12.6"), L"13"}, {8, CValeur(L"12.5"), L"13"}, {8, CValeur(L"-12.5"), L"-12"},
                        {8, CValeur(-0.5), L"0"},     {9, CValeur(2.5), L"3"},      {7, CValeur(L"-2.5"), L"-2"}};
  for (const Case& c : cases) {
    edit->SetSousTypeNumerique(c.vmType);
    edit->SetValeur(c.given);
    CValeur value;
    edit->GetValeur(value);
    EXPECT_EQ(value.nCode(), c.vmType) << c.stored;
    EXPECT_EQ(Text(value), c.stored);
  }
}

// The value an emptied edit takes: the description's initial value when there is one, else the kind's empty value.
TEST_F(EditMask, TheInitialValueIsTheDescriptionsOrTheKindsEmptyValue) {
  ASSERT_TRUE(BindHostValues());
  CValeur value;
  edit->GetValeurInitiale(value);
  EXPECT_EQ(value.nCode(), kVmTypeText);
  EXPECT_EQ(Text(value), L"");
  edit->SetTypeSaisie(kEditNumeric);
  edit->GetValeurInitiale(value);
  EXPECT_EQ(Text(value), L"0");
  edit->m_bVideSiNull = true;
  edit->GetValeurInitiale(value);
  EXPECT_EQ(Text(value), L"");
  edit->SetTypeSaisie(kEditCurrency);
  edit->m_bVideSiNull = false;
  edit->GetValeurInitiale(value);
  EXPECT_EQ(value.nCode(), kVmTypeCurrency);
  edit->ValeurInitiale().SetChaine(L"7");
  edit->GetValeurInitiale(value);
  EXPECT_EQ(Text(value), L"7");
}

TEST_F(EditMask, EmptinessDependsOnTheKind) {
  ASSERT_TRUE(BindHostValues());
  edit->SetTypeSaisie(kEditNumeric);
  EXPECT_TRUE(edit->bValeurVide(CValeur(0)));
  EXPECT_FALSE(edit->bValeurVide(CValeur(3)));
  edit->SetTypeSaisie(kEditDate);
  EXPECT_TRUE(edit->bValeurVide(CValeur(L"  ")));
  EXPECT_FALSE(edit->bValeurVide(CValeur(L"20240101")));
  CValeur null;
  null.SetChaine(L"x");
  null.AjouteDrapeaux(VAL_NULL);
  EXPECT_TRUE(edit->bValeurVide(null));
}

// In checking mode, a date or time value that is no real date or time is reported when the program gives it; the
// value stays what was given.
TEST_F(EditMask, CheckingModeReportsADateValueThatIsNoRealDate) {
  CheckingRuntime runtime;
  auto* checked = new EditInCheckingMode;
  ASSERT_EQ(checked->hrInitialise(), S_OK);
  checked->runtime = &runtime;
  struct Case {
    int32_t kind;
    const wchar_t* mask;
    const wchar_t* given;
    bool reported;
  };
  const Case cases[] = {{kEditDate, L"JJ/MM/AAAA", L"20241231", false},
                        {kEditDate, L"JJ/MM/AAAA", L"20240231", true},
                        {kEditDate, L"JJ/MM/AAAA", L"", false},
                        {kEditTime, L"HH:MM", L"2359", false},
                        {kEditTime, L"HH:MM", L"2561", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.given, c.given + wcslen(c.given)));
    checked->SetTypeSaisie(c.kind);
    CValeur mask;
    mask.SetChaine(c.mask);
    ASSERT_NE(checked->AppliqueMasque(mask, nullptr, nullptr, 0), 0);
    runtime.warnings.clear();
    CValeur value;
    value.SetChaine(c.given);
    checked->SetProprieteParId(Property::Value, value);
    EXPECT_EQ(runtime.warnings, c.reported ? std::vector<uint32_t>{kWarningInvalidDateValue} : std::vector<uint32_t>{});
    CValeur stored;
    checked->GetValeur(stored);
    EXPECT_EQ(Text(stored), c.given);
  }
  checked->runtime = nullptr;
  checked->nLibereReference();
}

}  // namespace
}  // namespace ox::test
