// Help files opened by the language, through the real DLL. WinHelp hands each request to the window of the help
// viewer's class, which the test plays itself, so that nothing is started. Compiled help files go to the system's
// HTML Help component, which the calling object loads, initialises once and lets go when the VM releases it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "calls/function_calls.h"
#include "function_fixture.h"

#include <ox220obj/component_object.h>

namespace ox::host::test {
namespace {

constexpr int32_t kShowHelp = 61;
// The WinHelp commands that the function asks for.
constexpr uint32_t kContext = 1, kIndex = 3, kHelpOnHelp = 4, kPartialKey = 0x105;

bool HtmlHelpLoaded() { return GetModuleHandleW(L"hhctrl.ocx") != nullptr; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return text;
}

using HelpFunctions = LoadedFunctions;

// Every syntax reaches WinHelp with its command; only the last extension decides that a file is compiled help.
TEST_F(HelpFunctions, AnyFileButCompiledHelpGoesToWinHelpWithTheSyntaxsCommand) {
  HelpViewer viewer;
  ASSERT_TRUE(viewer.Ready());
  struct Case {
    std::vector<Argument> arguments;
    uint32_t command;
    std::string file;  // empty: checked apart
    const char* what;
  };
  const Case cases[] = {
      {{Argument::Text(L"orders.hlp", arg::kText)}, kIndex, "orders.hlp", "a file: its index"},
      {{Argument::Text(L"orders.hlp", arg::kText), Argument::Text(L"Total", arg::kText)},
       kPartialKey,
       "orders.hlp",
       "a file and a keyword"},
      {{Argument::Text(L"orders.hlp", arg::kText), Argument::NullText(arg::kText)},
       kIndex,
       "orders.hlp",
       "a null keyword: the index"},
      {{Argument::Text(L"orders.hlp", arg::kText), Argument::Integer(42)}, kContext, "orders.hlp", "a context number"},
      {{Argument::Text(L"guide.chm.hlp", arg::kText)}, kIndex, "guide.chm.hlp", "the last extension decides"},
      {{Argument::Text(L"README", arg::kText)}, kIndex, "README", "a name without an extension"},
      {{}, kHelpOnHelp, "", "help on help"},
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(kShowHelp, c.arguments);
    EXPECT_EQ(result.status, 0) << c.what;
    EXPECT_FALSE(result.Failed()) << c.what;
    const std::vector<ViewerRequest> requests = viewer.Take();
    ASSERT_EQ(requests.size(), 1u) << c.what;
    EXPECT_EQ(requests[0].command, c.command) << c.what;
    if (!c.file.empty()) EXPECT_EQ(requests[0].file, c.file) << c.what;
    if (c.command == kContext) EXPECT_EQ(requests[0].data, 42u) << c.what;
    if (c.command == kHelpOnHelp) {
      const std::string file = Lower(requests[0].file);
      const std::string tail = "\\system32\\winhlp32.hlp";
      ASSERT_GT(file.size(), tail.size()) << requests[0].file;
      EXPECT_EQ(file.substr(file.size() - tail.size()), tail) << requests[0].file;
      char windows[MAX_PATH] = {};
      GetWindowsDirectoryA(windows, MAX_PATH);
      EXPECT_EQ(file.substr(0, file.size() - tail.size()), Lower(windows));
    }
  }
  EXPECT_FALSE(HtmlHelpLoaded()) << "no compiled help was asked for";

  // An empty name asks nobody and raises no error.
  const CallResult empty = functions->Call(kShowHelp, {Argument::Text(L"", arg::kText)});
  EXPECT_FALSE(empty.Failed());
  EXPECT_TRUE(viewer.Take().empty());
}

// A compiled help file, in any case of its extension, goes to HTML Help: the calling object loads the component
// on first use and keeps it for the later calls; a file that is not there shows nothing and raises no error; the
// release of the calling object's resources ends the session and lets the component go, and a later call opens a
// new one.
TEST_F(HelpFunctions, CompiledHelpOpensTheCallersSessionUntilTheVmReleasesIt) {
  ASSERT_FALSE(HtmlHelpLoaded()) << "the test needs the component not loaded yet";
  HelpViewer viewer;
  ASSERT_TRUE(viewer.Ready());
  BoxCloser boxes;
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring missing = std::wstring(folder) + L"ox-no-such-guide.ChM";
  ASSERT_EQ(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES);
  const std::vector<std::vector<Argument>> calls = {
      {Argument::Text(missing, arg::kText)},
      {Argument::Text(missing, arg::kText), Argument::Text(L"Total", arg::kText)},
      {Argument::Text(missing, arg::kText), Argument::Text(L"", arg::kText)},
      {Argument::Text(missing, arg::kText), Argument::NullText(arg::kText)},
      {Argument::Text(missing, arg::kText), Argument::Integer(42)},
  };
  for (const std::vector<Argument>& arguments : calls) {
    const CallResult result = functions->Call(kShowHelp, arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(result.Failed()) << result.error.message;
    EXPECT_TRUE(HtmlHelpLoaded());
  }
  EXPECT_TRUE(viewer.Take().empty()) << "compiled help never goes to WinHelp";

  functions->Caller()->LibereRessources();
  EXPECT_FALSE(HtmlHelpLoaded()) << "the session ends with the calling object's resources";
  functions->Caller()->LibereRessources();  // a second release finds nothing to end

  EXPECT_FALSE(functions->Call(kShowHelp, {Argument::Text(missing, arg::kText)}).Failed());
  EXPECT_TRUE(HtmlHelpLoaded()) << "a later call opens a new session";
  functions->Caller()->LibereRessources();
  EXPECT_FALSE(HtmlHelpLoaded());
}

}  // namespace
}  // namespace ox::host::test
