// The DLL as a host finds it: loadable from the program's folder, with its version and manifest.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class PackagingTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(library_, nullptr) << "error " << GetLastError(); }
  void TearDown() override {
    if (library_) FreeLibrary(library_);
  }
  HMODULE library_ = LoadLibraryW(L"ox220obj.dll");
};

TEST_F(PackagingTest, AnswersItsInterfaceVersion) {
  const auto checkVersion = reinterpret_cast<int(__cdecl*)()>(GetProcAddress(library_, "CheckVersion"));
  ASSERT_NE(checkVersion, nullptr);
  EXPECT_EQ(checkVersion(), 22);
}

TEST_F(PackagingTest, CarriesItsVersionResource) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(library_, path, MAX_PATH), 0u);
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
  ASSERT_GT(GetModuleFileNameW(library_, path, MAX_PATH), 0u);
  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
  request.lpSource = path;
  request.lpResourceName = L"MANIFEST";
  request.hModule = library_;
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

}  // namespace
