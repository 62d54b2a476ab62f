// Questions asked of Windows: versions, message kinds, mnemonic keys, wheel steps, windows and menus.
#include "core/system/windows_probes.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {

// Compares small queries about the system with what Windows itself reports, or with fixed tables
// where the answer does not depend on the machine. The version tests derive their thresholds from
// the running system, and the wheel test reads the user's setting first. The last test builds real
// windows and a menu, then destroys them.
TEST(WindowsVersion, TheThresholdsFollowTheReportedVersion) {
  OSVERSIONINFOW info{};
  // GetVersionExW fails unless the size is set before the call.
  info.dwOSVersionInfoSize = sizeof info;
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  ASSERT_TRUE(GetVersionExW(&info));
#pragma clang diagnostic pop
  EXPECT_TRUE(bVersionWindowsMin(info.dwMajorVersion, info.dwMinorVersion));
  EXPECT_TRUE(bVersionWindowsMin(info.dwMajorVersion - 1, 99));  // a higher major passes whatever the minor
  EXPECT_FALSE(bVersionWindowsMin(info.dwMajorVersion + 1, 0));
  // The query means Windows 7 or later, not that version alone.
  EXPECT_EQ(bEstWindows7(), bVersionWindowsMin(6, 1));
  EXPECT_TRUE(bEstWindows2000());
  EXPECT_TRUE(bEstWindowsXPMin());
  // The core library reports the real version, never below the ordinary query's.
  EXPECT_TRUE(!bEstWindows10() || bEstWindows8());
}

TEST(WindowsProbes, MessageKinds) {
  struct Case {
    UINT message;
    bool mouse;
    bool input;
  };
  // Each mouse message must also count as input, while keyboard messages count as input only.
  // 0x20B comes just after WM_MOUSEWHEEL and is expected to be neither.
  const Case cases[] = {{WM_MOUSEMOVE, true, true},   {WM_MOUSEWHEEL, true, true}, {0x20B, false, false},
                        {WM_NCMOUSEMOVE, true, true}, {0xAD, true, true},          {WM_KEYDOWN, false, true},
                        {WM_UNICHAR, false, true},    {WM_PAINT, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(bEstMessageSouris(c.message), c.mouse) << c.message;
    EXPECT_EQ(bEstMessageEntree(c.message), c.input) << c.message;
  }
}

TEST(WindowsProbes, MnemonicKeys) {
  struct Case {
    const wchar_t* label;
    uint32_t key;
  };
  // The result is a virtual key code with a flag. Accented letters give the digit key that carries
  // them on a French keyboard: \x00E9 is on 2 (0x32) and \x00E0 on 0 (0x30). Plain letters give
  // their capital, and a sign such as the hyphen gives 0 without the flag.
  const Case cases[] = {{L"&\x00E9t\x00E9", 0x32 | ox::kMnemonicKeyFlag},
                        {L"Fi&chier", 0x43 | ox::kMnemonicKeyFlag},
                        {L"a&-b", 0},
                        {L"none", 0},
                        {L"&\x00E0 propos", 0x30 | ox::kMnemonicKeyFlag},
                        {L"x&9", 0x39 | ox::kMnemonicKeyFlag}};
  for (const Case& c : cases) EXPECT_EQ(nCodeToucheChiffre(c.label), c.key) << c.label;
}

TEST(WindowsProbes, WheelLinesFollowTheSetting) {
  UINT lines = 0;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  // WHEEL_PAGESCROLL is a marker, not a number of lines, so the arithmetic below would mean
  // nothing.
  if (lines == WHEEL_PAGESCROLL) GTEST_SKIP() << "the display scrolls by pages";
  EXPECT_EQ(nLignesDefilementMolette(MAKEWPARAM(0, WORD(-120)), nullptr), -int32_t(lines));
  // The high word holds the movement, 120 for one notch. Half a notch with 3 lines gives 3 * 60 /
  // 120 = 1, so the product must come before the division.
  EXPECT_EQ(nLignesDefilementMolette(MAKEWPARAM(0, 60), nullptr), int32_t(lines) * 60 / 120);
}

TEST(WindowsProbes, TopLevelWindowsAndMenuStates) {
  HWND top = CreateWindowExW(0, L"STATIC", L"top", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExW(0, L"STATIC", L"child", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
  HWND grandchild = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, child, nullptr, nullptr, nullptr);
  // Two levels of WS_CHILD windows must be climbed before a window without that style is found.
  EXPECT_EQ(hFenetreNonEnfant(grandchild), top);
  EXPECT_EQ(hFenetreNonEnfant(top), top);
  EXPECT_EQ(hFenetreNonEnfant(nullptr), nullptr);
  // Destroying the top window destroys its descendants as well.
  DestroyWindow(top);

  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 42, L"Item");
  GriseOptionMenu(menu, 42);
  EXPECT_EQ(GetMenuState(menu, 42, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), UINT(MF_GRAYED | MF_DISABLED));
  ActiveOptionMenu(menu, 42);
  EXPECT_EQ(GetMenuState(menu, 42, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0u);
  // A menu attached to no window is not freed with one, so it is destroyed here.
  DestroyMenu(menu);

  const ox::WindowDc screen(nullptr);
  EXPECT_FALSE(bAffichage8BitsOuMoins(screen.get()));
  EXPECT_FALSE(bAffichage8BitsOuMoins(nullptr));
  EXPECT_FALSE(bDCAOrigineDecalee(screen.get()));
  EXPECT_FALSE(bMFCChargee());
}

}  // namespace
