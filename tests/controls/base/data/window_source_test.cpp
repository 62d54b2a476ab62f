// A list-like control bound in a real window: a source that names its window after a dollar sign is the one of the
// window as it is known, its alias when it was opened under one, and the control is told the name it bound.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bound_list.h"
#include "data/data_engine.h"

// After the painting fixture, which names the test framework unqualified.
#include "../../../windows/window/window_fixture.h"
#include "../standard_fixture.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

class WindowSource : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    context_ = data::NewContext();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 40, 3));
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS$WIN", 30, 4));
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS$WIN_2", 12, 5));
  }
  void TearDown() override {
    context_->nLibereReference();
    data::ResetDatabase();
    WindowTest::TearDown();
  }

  CContexteQF* context_ = nullptr;
};

TEST_F(WindowSource, ANameThatTheWindowKnowsUnderItsAliasBindsTheAliasesSourceAndGoesBackToTheControl) {
  struct Case {
    const wchar_t* alias;
    const wchar_t* source;
    const wchar_t* bound;  // what the control names afterwards
    size_t rows;
  } const cases[] = {
      {L"WIN_2", L"ORDERS$WIN", L"ORDERS$WIN_2", 12},
      {L"WIN_2", L"@orders$win", L"@orders$WIN_2", 12},  // any case, and the at sign stays
      {L"WIN_2", L"ORDERS$WIN_2", L"ORDERS$WIN_2", 12},  // already the window's form
      {L"WIN_2", L"ORDERS", L"ORDERS", 20},              // no window part: a full page of the plain file
      {L"", L"ORDERS$WIN", L"ORDERS$WIN", 20},           // a window without alias knows it as it is
  };
  for (const Case& c : cases) {
    CFenetre* fenetre = Fenetre(320, 400);
    fenetre->SetNom(L"WIN");
    fenetre->SetAlias(c.alias);
    auto* list = new BoundListControl(c.source, {L"ID"}, 20);
    list->order = L"ID";
    CXError error;
    EXPECT_TRUE(list->Open(*fenetre, context_, &error)) << c.source << " " << error.nIdentifiant;
    EXPECT_STREQ(list->pszGetSourceListe(0), c.bound) << c.source;
    EXPECT_EQ(list->Shown().size(), c.rows) << c.source;
    list->Detruit();
    list->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
