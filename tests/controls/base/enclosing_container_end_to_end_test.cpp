// The key under which a control remembers its value, through the real DLLs: a control inside a container, a group
// or an internal window is remembered under that enclosing control's own key, a control in a tab's pane under the
// key of the container that holds the tab; one directly on the window under the window's.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr uint64_t kFieldIdentifier = 0x00A00000C0FFEE41ull;

using ox::test::PersistedKey;

class EnclosedRememberedValue : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store_ = test::UseOwnStore(L"ox-enclosed-remembered-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    test::DropOwnStore(store_);
  }
  // A field that remembers its value, under a fixed identifier.
  static Control Field() {
    Control field = Edit(L"Field").At(8, 8, 120, 24);
    field.Common().rememberedValueMode = 1;
    field.Common().base.identifier = kFieldIdentifier;
    return field;
  }
  // Opens the window, closes it and answers the key under which the field's value was written.
  std::wstring KeyAfterClosing(const Window& design) {
    DeleteFileW(store_.c_str());
    host::UsePersistence(store_);
    OpenWindow& window = Open(design);
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
    return PersistedKey(store_, L"Val");
  }

  std::wstring store_;
};

TEST_F(EnclosedRememberedValue, AnEnclosedControlIsRememberedUnderItsEnclosingControlsKey) {
  const std::wstring windowKey = KeyAfterClosing(Window(L"Prefs").Size(300, 200).Add(Field()));
  ASSERT_GT(windowKey.size(), std::wstring(L"\\Field").size()) << windowKey;
  ASSERT_EQ(windowKey.substr(windowKey.size() - 6), L"\\Field");
  const std::wstring prefix = windowKey.substr(0, windowKey.size() - 6);

  const auto holding = [](Control box) {
    box.At(10, 10, 240, 150).Own<ContainerPart>().Add(Field());
    return box;
  };
  Control tab = Tab(L"Pages").At(0, 0, 220, 120);
  tab.Own<TabPart>().AddPane(L"One", {Field()});
  Control boxOfTab = Container(L"Box").At(10, 10, 240, 150);
  boxOfTab.Own<ContainerPart>().Add(std::move(tab));

  struct Case {
    const wchar_t* what;
    Control enclosing;
    std::wstring key;
  };
  std::vector<Case> cases;
  cases.push_back({L"container", holding(Container(L"Box")), prefix + L"\\Box\\Field"});
  cases.push_back({L"group", holding(Group(L"Box")), prefix + L"\\Box\\Field"});
  cases.push_back({L"transparent group", holding(Group(L"Box", true)), prefix + L"\\Box\\Field"});
  // A pane adds no level of its own: the tab's container answers.
  cases.push_back({L"tab in a container", std::move(boxOfTab), prefix + L"\\Box\\Field"});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(KeyAfterClosing(Window(L"Prefs").Size(300, 200).Add(std::move(c.enclosing))), c.key);
  }
}

TEST_F(EnclosedRememberedValue, AControlOfAnInternalWindowIsRememberedUnderTheInternalWindowControlsKey) {
  const std::wstring windowKey = KeyAfterClosing(Window(L"Holder").Size(300, 200).Add(Field()));
  ASSERT_GT(windowKey.size(), 6u);
  const std::wstring prefix = windowKey.substr(0, windowKey.size() - 6);
  TheHost().Register(InternalWindowOf(L"IW_Fields", 200, 90, {Field()}));
  const std::wstring key = KeyAfterClosing(
      Window(L"Holder").Size(300, 200).Add(InternalWindow(L"Inner", L"IW_Fields").At(20, 20, 220, 110)));
  // The control that shows the internal window takes its controls as its own children.
  EXPECT_EQ(key, prefix + L"\\Inner\\Field");
}

}  // namespace
}  // namespace ox::authoring
