// The check that the table functions share: a control that is no table is error 10010, or 10404 while the body runs
// as the looper function whose index its caller passes.
#include <gtest/gtest.h>

#include <ox220obj/functions.h>

#include "bridge/component/component_object.h"
#include "functions/tables/table_access.h"

namespace ox::fn {
namespace {

// The error raised by the check for no control, run as function index `running` with the looper index `looper`.
uint32_t ErrorOfCheck(int32_t running, int32_t looper) {
  auto* object = new CObjetComposante();
  CObjetComposante& caller = *object;
  CContexteAppel context{};
  context.nFonction = running;
  caller.pclSetContexteAppel(&context);
  CChampTable* table = reinterpret_cast<CChampTable*>(1);
  const bool found = bVerifieChampTable(caller, nullptr, true, table, looper);
  caller.pclSetContexteAppel(nullptr);
  EXPECT_FALSE(found);
  EXPECT_EQ(table, nullptr);
  const uint32_t error = caller.pclGetErreur() ? uint32_t(caller.pclGetErreur()->nIdentifiant) : 0;
  object->Detruit(1);
  return error;
}

TEST(TableCheck, NamesTheLooperOnlyWhileItsOwnFunctionRuns) {
  struct Case {
    int32_t running, looper;
    uint32_t error;
  } cases[] = {
      {279, 279, 10404},               // the record identifier, run as the looper's function 280
      {281, 281, 10404},               // the first displayed row, as function 282
      {78, 279, 10010},                // the table's own function 79
      {23, 107, 10010},                // function 24 counts: its index is not its body's looper index
      {281, kIndiceSansLooper, 10010}  // a body that names no looper function
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOfCheck(c.running, c.looper), c.error) << c.running << " " << c.looper;
}

}  // namespace
}  // namespace ox::fn
