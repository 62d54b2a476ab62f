// A control's procedure zone on its own: the words of its key, its rectangle, and the call of its procedure with
// its text, answered by a procedure of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/base/procedure_zone.h"
#include "recording_procedure.h"

namespace {

using ox::test::Procedure;

TEST(ProcedureZone, RunsItsProcedureWithItsTextAndLetsItGoWithItself) {
  int liberees = 0;
  auto* procedure = new Procedure(liberees);
  const int32_t enregistrement[5] = {1, 99, 3, 4, 5};
  auto* zone = new CZoneProcedure(enregistrement, 12, procedure, nullptr, L"row 3");
  EXPECT_EQ(zone->anCle[0], 1);
  EXPECT_EQ(zone->anCle[1], 3);  // the record's second word is not the zone's
  EXPECT_EQ(zone->anCle[3], 5);
  EXPECT_FALSE(zone->bSurvolee());
  zone->SetRectangle(10, 20, 110, 40);
  EXPECT_EQ(zone->rect.right, 110);
  EXPECT_EQ(zone->rect.bottom, 40);
  // Without a control the text is the only argument; the procedure's answer is the zone's.
  EXPECT_EQ(zone->nExecute(), 7);
  EXPECT_EQ(zone->nExecute(), 7);
  EXPECT_EQ(procedure->textes, (std::vector<std::wstring>{L"row 3", L"row 3"}));
  EXPECT_EQ(procedure->arguments, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(liberees, 0);
  zone->Release();
  EXPECT_EQ(liberees, 1);
}

TEST(ProcedureZone, WithoutAProcedureRunsNothing) {
  const int32_t enregistrement[5] = {};
  auto* zone = new CZoneProcedure(enregistrement, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(zone->nExecute(), 0);
  EXPECT_STREQ(zone->sTexte.pszOuVide(), L"");
  zone->Release();
}

}  // namespace
