// A control's remembered value across a restart of the application, through the real library: one run ticks an
// option and closes its window, the next opens the same window and finds the option ticked; a window whose
// control has another identifier ("QUID") finds nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/options.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/own_store.h"
#include "support/processes.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr wchar_t kStoreVariable[] = L"OX_REMEMBERED_STORE";  // the store file, set for the child run only
constexpr uint64_t kNewsIdentifier = 0x00A00000C0FFEE01ull;

// The form of both runs: one check box whose value is remembered, under a fixed identifier.
Window Newsletter(uint64_t identifier) {
  Control news = CheckBox(L"News").At(16, 16, 200, 24);
  news.Own<OptionsPart>().Options({L"Send me the news"});
  news.Common().rememberedValueMode = 1;
  news.Common().base.identifier = identifier;
  return Window(L"Newsletter").Size(240, 60).Add(news);
}

class RememberedAcrossRuns : public AuthoredWindowTest {
 protected:
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
};

// Run by the restart test in a process of its own: ticks the option, closes the window and ends.
TEST_F(RememberedAcrossRuns, ChildTicksTheOptionAndCloses) {
  wchar_t store[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(kStoreVariable, store, MAX_PATH)) GTEST_SKIP() << "run by the restart test only";
  host::UsePersistence(store);
  OpenWindow& window = Open(Newsletter(kNewsIdentifier));
  window[L"News"].Set(Property::kValue, 1);
  ASSERT_EQ(window[L"News"].Text(Property::kValue), L"1");
  CloseAndWait(window);
}

::testing::AssertionResult RunChild(const std::wstring& store) {
  return ox::test::RunThisProgram(L"RememberedAcrossRuns.Child*", kStoreVariable, store.c_str(),
                                  std::chrono::seconds(120));
}

TEST_F(RememberedAcrossRuns, AnOptionTickedInOneRunIsTickedInTheNextUnlessItsIdentifierChanged) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  const std::wstring store = test::OwnStorePath(L"ox-remembered-");
  DeleteFileW(store.c_str());
  ASSERT_TRUE(RunChild(store));

  host::UsePersistence(store);
  OpenWindow& same = Open(Newsletter(kNewsIdentifier));
  EXPECT_EQ(same[L"News"].Text(Property::kValue), L"1");
  CloseAndWait(same);

  OpenWindow& changed = Open(Newsletter(kNewsIdentifier ^ 0x100));
  EXPECT_EQ(changed[L"News"].Text(Property::kValue), L"0");
  CloseAndWait(changed);

  test::DropOwnStore(store);
}

}  // namespace
}  // namespace ox::authoring
