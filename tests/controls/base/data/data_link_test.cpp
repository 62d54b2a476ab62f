// The data link of an ordinary control run through the stand-in VM: an expression link evaluated by the
// application with the data context current, and a file-to-screen move that makes the context current while it
// reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/data_link.h"
#include "core/streams/memory_stream.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "variables/language_variables.h"

#include "../standard_fixture.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// A control whose code runs in the stand-in VM.
class LinkedControl : public ChampStandardTest {
 public:
  void* pclGetContexteExecution() override { return ox::host::Runtime(); }
};

std::wstring Text(const CValeur& value) {
  CChaine text;
  nTexteValeur(text, &value);
  return text.pszOuVide();
}

class DataLinkRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 10, 5));
    context_ = data::NewContext();
  }
  void TearDown() override {
    ox::host::SetExpression(17, {});
    context_->nLibereReference();
    data::ResetDatabase();
  }

  // An expression link of number 17 on the control.
  void LoadExpression(CFormuleLiee& link) {
    CFluxMemoire stream;
    stream.EcritChaineUTF8(L"#FORMULE#=", true);
    stream.EcritChaineUTF8(L"QUANTITY * 2", true);
    stream.EcritEntier(1000);
    stream.EcritEntier(8);
    stream.EcritEntier(17);
    stream.Positionne(0, ox::kSeekFromStart);
    link.Charge(stream, control_.get());
    ASSERT_TRUE(link.bEstExpression());
  }

  CContexteQF* context_ = nullptr;
  std::unique_ptr<LinkedControl, Libere> control_{new LinkedControl};
};

TEST_F(DataLinkRun, AnExpressionLinkGivesWhatTheApplicationsExpressionComputesWithTheContextCurrent) {
  CFormuleLiee link;
  LoadExpression(link);
  CContexteQF* seen = nullptr;
  ox::host::SetExpression(17, [&](CContexteQF* context, std::wstring& text) {
    seen = ox::host::CurrentDataContext();
    text = context == context_ ? L"34" : L"wrong context";
    return true;
  });
  CValeur value;
  EXPECT_TRUE(link.bLitValeurDescription(context_, &value));
  EXPECT_EQ(Text(value), L"34");
  EXPECT_EQ(seen, context_);
  EXPECT_EQ(ox::host::CurrentDataContext(), nullptr);  // put back after the run

  // A failing expression, and one that the application does not have, give no value.
  ox::host::SetExpression(17, [](CContexteQF*, std::wstring&) { return false; });
  EXPECT_FALSE(link.bLitValeurDescription(context_, &value));
  ox::host::SetExpression(17, {});
  EXPECT_FALSE(link.bLitValeurDescription(context_, &value));
  EXPECT_FALSE(link.bLitValeurDescription(nullptr, &value));
}

TEST_F(DataLinkRun, FileToScreenMakesTheContextCurrentWhileItReads) {
  ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0x80));
  CFormuleLiee link;
  link.SetLien(L"ORDERS", L"CUSTOMER", -1);
  const size_t before = ox::host::DataContextsMadeCurrent().size();
  link.FichierVersChamp(control_.get(), context_);
  EXPECT_EQ(Text(control_->m_valeur), data::ReadItem(L"ORDERS", 1, L"CUSTOMER"));
  const std::vector<CContexteQF*> made = ox::host::DataContextsMadeCurrent();
  ASSERT_EQ(made.size(), before + 1);
  EXPECT_EQ(made.back(), context_);
  EXPECT_EQ(ox::host::CurrentDataContext(), nullptr);
}

}  // namespace
}  // namespace ox::test
