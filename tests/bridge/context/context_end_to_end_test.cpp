// The shipped library as the stand-in VM loads it: its start-up builds the application context, and it carries
// the compiled language libraries that the VM loads from it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string.h>

#include "host.h"
#include "support/holders.h"

namespace {

TEST(ContextEndToEnd, StartUpBuildsTheContextEachLoadCycle) {
  for (int cycle = 0; cycle < 2; ++cycle) {
    ox::host::Library library;
    ASSERT_TRUE(library.Load()) << library.Failure();
    library.Unload();
  }
}

TEST(ContextEndToEnd, TheLibraryCarriesItsCompiledLibraries) {
  const ox::LoadedModule loaded(LoadLibraryW(L"ox220obj.dll"));
  const HMODULE library = loaded.get();
  ASSERT_NE(library, nullptr);
  for (const int identifiant : {6812, 9285, 26, 27}) {
    const HRSRC trouvee = FindResourceW(library, MAKEINTRESOURCEW(identifiant), L"RT_OXL");
    ASSERT_NE(trouvee, nullptr) << identifiant;
    const auto* octets = static_cast<const char*>(LockResource(LoadResource(library, trouvee)));
    ASSERT_NE(octets, nullptr);
    ASSERT_GE(SizeofResource(library, trouvee), 4u);
    EXPECT_EQ(memcmp(octets, "BRW", 4), 0) << identifiant;
  }
}

}  // namespace
