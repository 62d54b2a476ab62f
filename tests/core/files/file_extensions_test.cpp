// The picture extensions of paths: the last extension, in any letter case, of a path that is not too long.
#include "core/files/file_extensions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileExtensions, AnswerForTheLastExtensionIgnoringCaseAndRefuseLongPaths) {
  EXPECT_TRUE(bExtensionPng(L"C:\\pictures\\logo.PNG"));
  EXPECT_TRUE(bExtensionIco(L"app.ico"));
  EXPECT_TRUE(bExtensionSvg(L"\\\\server\\share\\a.b.Svg"));
  EXPECT_FALSE(bExtensionPng(L"logo.png.bak"));
  EXPECT_FALSE(bExtensionPng(L"png"));
  EXPECT_FALSE(bExtensionSvg(L"C:\\dir.svg\\picture"));
  EXPECT_FALSE(bExtensionPng(nullptr));
  const std::wstring longPath = L"C:\\" + std::wstring(300, L'a') + L".png";
  EXPECT_FALSE(bExtensionPng(longPath.c_str()));
  const std::wstring justFits = std::wstring(256, L'a') + L".png";
  EXPECT_TRUE(bExtensionPng(justFits.c_str()));
}

}  // namespace
