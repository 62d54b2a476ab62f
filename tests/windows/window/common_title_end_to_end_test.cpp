// The application's common title through the real DLL: the companion interface gives it to the open windows whose
// code takes it, and leaves the others their own.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "host/authoring/context_interface_fixture.h"
#include "runtime/host_runtime.h"

namespace ox::authoring {
namespace {

std::wstring TitleOf(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

class CommonTitle : public ContextInterfaceTest {
 protected:
  void TearDown() override {
    host::SetTakesCommonTitle(L"TitledOrders", false);
    if (context_) context_->bSetTitreFenetresEtoile(L"");
    ContextInterfaceTest::TearDown();
  }
  static Window Design(const wchar_t* name, int32_t x) {
    Window design(name);
    design.Size(300, 120).Title(L"Own title").At(x, 120);
    return design;
  }
};

TEST_F(CommonTitle, GoesToTheWindowsWhoseCodeTakesItAndSparesTheOthers) {
  host::SetTakesCommonTitle(L"TitledOrders", true);
  const HWND takes = Open(Design(L"TitledOrders", 100)).Hwnd();
  const HWND keeps = Open(Design(L"OwnOrders", 500)).Hwnd();

  EXPECT_EQ(context_->bSetTitreFenetresEtoile(L"Orders 2027"), OXTRUE);

  EXPECT_EQ(TitleOf(takes), L"Orders 2027");
  EXPECT_EQ(TitleOf(keeps), L"Own title");
}

}  // namespace
}  // namespace ox::authoring
