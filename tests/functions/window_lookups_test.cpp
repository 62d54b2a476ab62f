// The lookup functions in a window that the host opened by name, with the window's code "running".
#include <gtest/gtest.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

Host& TheHost() {
  static Host host;
  return host;
}

class WindowLookups : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override { ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure(); }
  void TearDown() override { host::SetRunningObject(nullptr); }
};

// The library's caches that a first window fills stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = TheHost().Open(Window(L"Orders").Size(320, 120).Add(Label(L"Status").At(16, 16, 200, 24)));
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

TEST_F(WindowLookups, TheRunningWindowIsFoundByItsCodeAndByName) {
  OpenWindow window = TheHost().Open(Window(L"Orders").Size(320, 120).Add(Label(L"Status").At(16, 16, 200, 24)));
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  // The window's code runs: the VM's code context holds the window's interface object.
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  host::SetRunningObject(face);

  EXPECT_EQ(functions.Call(126).text, L"");  // no control is about to get the focus
  EXPECT_EQ(reinterpret_cast<HWND>(functions.Call(31).integer), window.Hwnd());
  EXPECT_EQ(functions.Call(130, {Argument::Text(L"Status", arg::kText)}).integer, 1);
  EXPECT_EQ(functions.Call(130, {Argument::Text(L"Orders", arg::kText)}).integer, 1);
  EXPECT_EQ(functions.Call(130, {Argument::Text(L"Missing", arg::kText)}).integer, 0);

  // A new alias, its points made underscores, finds the window; a name that a window answers to is refused.
  EXPECT_EQ(
      functions.Call(183, {Argument::Text(L"Orders", arg::kText), Argument::Text(L"Sales.Desk", arg::kText)}).integer,
      1);
  EXPECT_FALSE(functions.Call(193, {Argument::String(L"Sales_Desk")}).Failed());
  EXPECT_EQ(functions.Call(183, {Argument::Text(L"Orders", arg::kText), Argument::Text(L"Orders", arg::kText)}).integer,
            0);
  EXPECT_FALSE(functions.Call(193).Failed());  // the window of the running code

  host::SetRunningObject(nullptr);
  TheHost().Module()->LibereObjet(face);  // the reference that the module object handed over
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  // Once it is closed, its name finds nothing.
  EXPECT_EQ(functions.Call(193, {Argument::String(L"Orders")}).error.number, 10001u);
}

// Only a table column's name carries the index that 184 reads: a focused button answers -1 whatever its name.
TEST_F(WindowLookups, TheFocusedControlsIndexIsReadOnlyFromAColumnsName) {
  OpenWindow window = TheHost().Open(Window(L"Lines")
                                         .Size(320, 120)
                                         .Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28))
                                         .Add(Button(L"Line_12").Caption(L"Line").At(130, 16, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  host::SetRunningObject(face);
  IReferenceChamp* window_reference = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
  auto* line = static_cast<IReferenceChamp*>(window_reference->pclGetInterfaceEnfant(L"Line_12", 4));
  auto* print = static_cast<IReferenceChamp*>(window_reference->pclGetInterfaceEnfant(L"Print", 4));
  ASSERT_NE(line, nullptr);
  ASSERT_NE(print, nullptr);
  // The focus given as the code gives it.
  functions.Call(264, {Argument::Object(line, arg::kControlReference)});
  ASSERT_EQ(GetFocus(), window[L"Line_12"].Hwnd());
  EXPECT_EQ(functions.Call(184).integer, -1);  // a button is no column, "_12" or not
  functions.Call(264, {Argument::Object(print, arg::kControlReference)});
  ASSERT_EQ(GetFocus(), window[L"Print"].Hwnd());
  EXPECT_EQ(functions.Call(184).integer, -1);  // a name without an index
  // The full name of a control, and of the window itself.
  EXPECT_EQ(functions.Call(180, {Argument::Object(line, arg::kControlReference)}).text, L"Lines.Line_12");
  EXPECT_EQ(functions.Call(180, {Argument::Object(window_reference, arg::kControlReference)}).text, L"Lines");
  print->nLibere();
  line->nLibere();

  host::SetRunningObject(nullptr);
  TheHost().Module()->LibereObjet(face);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  EXPECT_EQ(functions.Call(184).integer, -1);  // no window runs the code
}

// 180 with a text names the image of a control: a button takes it as its image, a control without images records
// 10075 with the name and answers 19. With an integer (a column's image) the controls of this window are left as they
// are.
TEST_F(WindowLookups, AControlsImageIsNamedThroughItsReference) {
  OpenWindow window = TheHost().Open(Window(L"Images")
                                         .Size(320, 120)
                                         .Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28))
                                         .Add(Label(L"Status").At(130, 16, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  IReferenceChamp* window_reference = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
  auto* print = static_cast<IReferenceChamp*>(window_reference->pclGetInterfaceEnfant(L"Print", 4));
  auto* status = static_cast<IReferenceChamp*>(window_reference->pclGetInterfaceEnfant(L"Status", 4));
  ASSERT_NE(print, nullptr);
  ASSERT_NE(status, nullptr);

  host::CallResult result = functions.Call(
      180, {Argument::Object(print, arg::kControlReference), Argument::Text(L"printer.png", arg::kText)});
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_EQ(result.integer, 0);
  EXPECT_EQ(window[L"Print"].Text(Property::kImage), L"printer.png");

  result = functions.Call(
      180, {Argument::Object(status, arg::kControlReference), Argument::Text(L"status.png", arg::kText)});
  EXPECT_EQ(result.error.number, 10075u);
  EXPECT_EQ(result.integer, 19);

  const host::CallResult column =
      functions.Call(180, {Argument::Object(print, arg::kControlReference), Argument::Integer(3)});
  EXPECT_FALSE(column.Failed());
  EXPECT_EQ(column.integer, 0);
  EXPECT_EQ(window[L"Print"].Text(Property::kImage), L"printer.png");

  status->nLibere();
  print->nLibere();
  TheHost().Module()->LibereObjet(face);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

// A call that gives no control reference means the object whose code runs: here a button's.
TEST_F(WindowLookups, WithoutAReferenceTheControlWhoseCodeRunsIsMeant) {
  OpenWindow window =
      TheHost().Open(Window(L"Orders").Size(320, 120).Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window[L"Print"].Hwnd()));
  ASSERT_NE(face, nullptr);
  host::SetRunningObject(face);
  const Argument none = Argument::Object(nullptr, arg::kControlReference);

  EXPECT_EQ(functions.Call(180, {none}).text, L"Orders.Print");
  const CallResult image = functions.Call(180, {none, Argument::Text(L"printer.png", arg::kText)});
  EXPECT_FALSE(image.Failed()) << image.error.message;
  EXPECT_EQ(window[L"Print"].Text(Property::kImage), L"printer.png");
  const CallResult parent = functions.Call(123, {none});
  ASSERT_EQ(parent.members.size(), 2u);
  EXPECT_EQ(parent.members[0].text, L"Orders");
  // Without running code there is nothing to name.
  host::SetRunningObject(nullptr);
  EXPECT_EQ(functions.Call(180, {none}).text, L"");

  TheHost().Module()->LibereObjet(face);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

// The code of a control that has no native window of its own still acts in the window that holds it.
TEST_F(WindowLookups, AControlWithoutANativeWindowActsInItsWindow) {
  OpenWindow window =
      TheHost().Open(Window(L"Orders").Size(320, 120).Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  host::Functions functions(TheHost().Library());
  const HWND button = window[L"Print"].Hwnd();
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(button));
  ASSERT_NE(face, nullptr);
  DestroyWindow(button);
  host::SetRunningObject(face);
  EXPECT_EQ(functions.Call(63).text, L"Orders");

  host::SetRunningObject(nullptr);
  TheHost().Module()->LibereObjet(face);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

}  // namespace
}  // namespace ox::authoring
