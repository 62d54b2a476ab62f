// The options of a window's automatic menu through the real library: choosing one acts on the window at once and
// is remembered, per window or for the whole project, and the window reads the choice back when it opens again.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <map>
#include <string>
#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// Commands of the automatic menu, as its options send them.
constexpr WPARAM kGreying = 31941;
constexpr WPARAM kAnimation = 31942;
constexpr WPARAM kRememberSize = 31943;
constexpr WPARAM kInitialSize = 31944;
constexpr WPARAM kRaiseRate = 31999;
constexpr WPARAM kLowerRate = 32000;

// The host's store file: records of a kind byte, then the key ("<key>\x1F<name>") and the value, each a 32-bit
// byte count and its UTF-16 bytes.
std::map<std::wstring, std::wstring> ReadStore(const std::wstring& file) {
  std::map<std::wstring, std::wstring> values;
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) return values;
  auto get = [f](std::wstring& text) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, f) != 1 || size % 2 || size > (1u << 20)) return false;
    text.assign(size / 2, L'\0');
    return size == 0 || fread(text.data(), 1, size, f) == size;
  };
  for (int kind; (kind = fgetc(f)) != EOF;) {
    std::wstring key;
    std::wstring value;
    if (kind != 0 || !get(key) || !get(value)) break;
    values[key] = value;
  }
  fclose(f);
  return values;
}

class AutomaticMenu : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    store_ = std::wstring(folder) + L"ox-automenu-" + std::to_wstring(GetCurrentProcessId());
    DeleteFileW(store_.c_str());
    host::UsePersistence(store_);
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    host::UsePersistence(L"");
    DeleteFileW(store_.c_str());
  }
  static Window Design() {
    Window design(L"MenuOptions");
    design.Size(300, 160).Resizable(true).At(240, 180);
    return design;
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // The remembered value of that name, under the key that ends its entry's key part.
  std::wstring Stored(const std::wstring& key, const std::wstring& name) {
    const auto values = ReadStore(store_);
    auto it = values.find(key + L'\x1F' + name);
    return it == values.end() ? L"<none>" : it->second;
  }

  std::wstring store_;
};

TEST_F(AutomaticMenu, TheOptionsAreRememberedAndReadBackAtTheNextOpening) {
  OpenWindow& first = Open(Design());
  const HWND hWnd = first.Hwnd();
  // Each option switches its choice and remembers the new one at once.
  SendMessageW(hWnd, WM_COMMAND, kGreying, 0);
  SendMessageW(hWnd, WM_COMMAND, kRememberSize, 0);
  SendMessageW(hWnd, WM_COMMAND, kAnimation, 0);
  EXPECT_EQ(Stored(L"MenuOptions", L"DZRActif"), L"0");  // the window greys when inactive unless told otherwise
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"1");
  const std::wstring remembers = Stored(L"MenuOptions", L"MemTailleEtPosition");
  ASSERT_TRUE(remembers == L"0" || remembers == L"1") << remembers;
  CloseAndWait(first);

  OpenWindow& second = Open(Design());
  // The choices came back: the same options switch each of them back.
  SendMessageW(second.Hwnd(), WM_COMMAND, kGreying, 0);
  SendMessageW(second.Hwnd(), WM_COMMAND, kRememberSize, 0);
  SendMessageW(second.Hwnd(), WM_COMMAND, kAnimation, 0);
  EXPECT_EQ(Stored(L"MenuOptions", L"DZRActif"), L"1");
  EXPECT_EQ(Stored(L"MenuOptions", L"MemTailleEtPosition"), remembers == L"1" ? L"0" : L"1");
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"0");
}

// The automatic menu's options that raise and lower the greying rate change it by 2, save it for the whole project,
// and show it in the runtime's rate window, opened with its four arguments.
TEST_F(AutomaticMenu, TheRateOptionsChangeTheGreyingRateAndShowItInTheRuntimesRateWindow) {
  constexpr wchar_t kRateWindow[] = L"OmbrixXev_TauxDZR";
  int asked = 0;
  std::vector<std::wstring> arguments;
  host::SetVmWindow(kRateWindow, [&](const host::VmWindowRun& run) {
    ++asked;
    arguments = run.arguments;
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = 1;
    return answer;
  });
  OpenWindow& window = Open(Design());
  SendMessageW(window.Hwnd(), WM_COMMAND, kRaiseRate, 0);
  EXPECT_EQ(asked, 1);
  // The stand-in runtime hands a window only the texts of its arguments: it sees that there are four of them.
  EXPECT_EQ(arguments.size(), 4u);
  const int raised = _wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str());
  for (int lowered = 1; lowered <= 2; ++lowered) {
    SendMessageW(window.Hwnd(), WM_COMMAND, kLowerRate, 0);
    EXPECT_EQ(asked, 1 + lowered);
    EXPECT_EQ(_wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str()), raised - 2 * lowered);
  }
  host::SetVmWindow(kRateWindow, {});
}

TEST_F(AutomaticMenu, TheInitialSizeOptionGivesTheWindowItsOpeningSizeBack) {
  OpenWindow& window = Open(Design());
  const HWND hWnd = window.Hwnd();
  RECT opened{};
  GetWindowRect(hWnd, &opened);
  SetWindowPos(hWnd, nullptr, opened.left + 40, opened.top + 30, 500, 400, SWP_NOZORDER);
  SendMessageW(hWnd, WM_COMMAND, kInitialSize, 0);
  RECT back{};
  GetWindowRect(hWnd, &back);
  EXPECT_EQ(back.right - back.left, opened.right - opened.left);
  EXPECT_EQ(back.bottom - back.top, opened.bottom - opened.top);
}

}  // namespace
}  // namespace ox::authoring
