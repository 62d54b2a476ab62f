// The DLL as a host finds it: loadable from the program's folder, with its version, its manifest, and unwind tables
// that the shared runtime finds beside the host's.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/holders.h"

#if defined(__i386__)
// The lookup of libgcc's DWARF unwinder (exported by libgcc_s_dw2-1.dll, declared in no installed header): the
// unwind entry that covers an address, or null, with the start of its function.
struct dwarf_eh_bases {
  void* tbase;
  void* dbase;
  void* func;
};
extern "C" const void* _Unwind_Find_FDE(void* pc, dwarf_eh_bases* bases);
#endif

namespace {

class PackagingTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(library_.get(), nullptr) << "error " << GetLastError(); }
  const ox::LoadedModule library_{LoadLibraryW(L"ox220obj.dll")};
};

TEST_F(PackagingTest, AnswersItsInterfaceVersion) {
  const auto checkVersion = reinterpret_cast<int(__cdecl*)()>(GetProcAddress(library_.get(), "CheckVersion"));
  ASSERT_NE(checkVersion, nullptr);
  EXPECT_EQ(checkVersion(), 22);
}

TEST_F(PackagingTest, CarriesItsVersionResource) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(library_.get(), path, MAX_PATH), 0u);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 22);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(PackagingTest, ItsManifestMakesAnActivationContextWithCommonControls6) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(library_.get(), path, MAX_PATH), 0u);
  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
  request.lpSource = path;
  request.lpResourceName = L"MANIFEST";
  request.hModule = library_.get();
  HANDLE context = CreateActCtxW(&request);
  ASSERT_NE(context, INVALID_HANDLE_VALUE) << "error " << GetLastError();

  // Common controls 6 is the side-by-side assembly to which the context redirects comctl32.dll; without
  // it, nothing does (the test program has no manifest of its own).
  const auto redirected = [] {
    ACTCTX_SECTION_KEYED_DATA found{.cbSize = sizeof(ACTCTX_SECTION_KEYED_DATA)};
    return FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll", &found) !=
           FALSE;
  };
  EXPECT_FALSE(redirected());
  ULONG_PTR cookie = 0;
  ASSERT_TRUE(ActivateActCtx(context, &cookie));
  EXPECT_TRUE(redirected());
  DeactivateActCtx(0, cookie);
  ReleaseActCtx(context);
}

#if defined(__i386__)
// A function of this program, for the unwinder to find.
__attribute__((noinline)) int OwnFunction() { return 1; }
#endif

// On i686, libgcc's DWARF unwinder keeps the unwind tables of every module in one list, sorted by the lowest
// address each one covers, and expects no two modules to overlap: a table that reaches outside its module hides
// the frames of the modules that come after it, and an exception that crosses those frames ends in
// std::terminate. Each module's code must be found, whichever module was looked at first.
TEST_F(PackagingTest, TheUnwinderFindsTheCodeOfTheProgramTheLibraryAndTheHost) {
#if !defined(__i386__)
  GTEST_SKIP() << "x86_64 unwinds through each module's own SEH tables";
#else
  const ox::LoadedModule host(LoadLibraryW(L"ox220vm.dll"));
  ASSERT_NE(host.get(), nullptr) << "error " << GetLastError();
  const struct {
    const char* module;
    void* function;
  } code[] = {{"the program", reinterpret_cast<void*>(&OwnFunction)},
              {"ox220obj.dll", reinterpret_cast<void*>(GetProcAddress(library_.get(), "CheckVersion"))},
              {"ox220vm.dll", reinterpret_cast<void*>(GetProcAddress(host.get(), "Execution"))}};
  // Twice: the first lookups sort the tables that the modules registered as they were loaded.
  for (int round = 1; round <= 2; ++round) {
    for (const auto& c : code) {
      ASSERT_NE(c.function, nullptr) << c.module;
      dwarf_eh_bases bases{};
      EXPECT_NE(_Unwind_Find_FDE(c.function, &bases), nullptr) << c.module << ", round " << round;
      EXPECT_EQ(bases.func, c.function) << c.module << ", round " << round;
    }
  }
#endif
}

}  // namespace
