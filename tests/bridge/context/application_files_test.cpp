// Opening a named file of the application for reading: one of the project's files through the stand-in runtime,
// or a disk file whose relative name lies in the application's directory that the runtime gives.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/application_files.h"
#include "draw/services/module_buffer.h"
#include "runtime/host_runtime.h"

namespace {

std::string ReadAll(CEnveloppeObjet& file) {
  std::string text(static_cast<size_t>(file.nTaille()), '\0');
  uint32_t read = 0;
  if (!text.empty()) EXPECT_TRUE(file.bLit(text.data(), static_cast<uint32_t>(text.size()), &read));
  text.resize(read);
  return text;
}

class ApplicationFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"ox_application_files";
    CreateDirectoryW(folder_.c_str(), nullptr);
    file_ = folder_ + L"\\notes.txt";
    HANDLE h = CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, "on disk", 7, &written, nullptr);
    CloseHandle(h);
  }
  void TearDown() override {
    ox::host::Answers().applicationFolder.clear();
    ox::host::UnregisterDescription(L"embedded.txt");
    gpclContexteApplication->SetRuntimeVM(nullptr);
    gpclContexteApplication->nLibereReference();
    DeleteFileW(file_.c_str());
    RemoveDirectoryW(folder_.c_str());
  }
  // The runtime given again, so that the context reads the application's directory.
  void GiveDirectory(const std::wstring& folder) {
    ox::host::Answers().applicationFolder = folder;
    gpclContexteApplication->SetRuntimeVM(ox::host::Runtime());
  }

  std::wstring folder_;
  std::wstring file_;
};

TEST_F(ApplicationFiles, ARelativeNameLiesInTheApplicationsDirectoryAndAnAbsoluteOneIsUsedAsItStands) {
  GiveDirectory(folder_);
  EXPECT_EQ(gpclContexteApplication->sGetRepertoireApplication().pszOuVide(), folder_);
  std::unique_ptr<CEnveloppeObjet> file;
  ASSERT_TRUE(ox::bOuvreFichierLecture(L"notes.txt", file, nullptr, nullptr));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadAll(*file), "on disk");

  // Elsewhere as the directory: the absolute name, with a drive or rooted, is not put in it.
  GiveDirectory(L"C:\\nowhere");
  EXPECT_FALSE(ox::bOuvreFichierLecture(L"notes.txt", file, nullptr, nullptr));
  EXPECT_EQ(file, nullptr) << "a missing file gives no object";
  ASSERT_TRUE(ox::bOuvreFichierLecture(file_.c_str(), file, nullptr, nullptr)) << "drive letter and colon";
  EXPECT_EQ(ReadAll(*file), "on disk");
  file.reset();

  // A rooted name lies on the current drive; without a directory a relative name is the process's own.
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  SetCurrentDirectoryW(folder_.c_str());
  const std::wstring rooted = file_.substr(2);  // "\...\notes.txt"
  EXPECT_TRUE(ox::bOuvreFichierLecture(rooted.c_str(), file, nullptr, nullptr)) << "a leading backslash";
  GiveDirectory(L"");
  EXPECT_TRUE(ox::bOuvreFichierLecture(L"notes.txt", file, nullptr, nullptr));
  file.reset();
  SetCurrentDirectoryW(current);
}

TEST_F(ApplicationFiles, AProjectFileIsReadThroughTheRuntimeIntoTheBuffer) {
  const std::string text = "held by the project";
  ox::host::RegisterDescription(L"embedded.txt", std::vector<uint8_t>(text.begin(), text.end()),
                                ox::host::kProjectFile);
  ox::TamponModule buffer;
  std::unique_ptr<CEnveloppeObjet> file;
  ASSERT_TRUE(ox::bOuvreFichierLecture(L"EMBEDDED.TXT", file, ox::host::Runtime(), &buffer));
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(ReadAll(*file), text);
  file.reset();

  EXPECT_FALSE(ox::bOuvreFichierLecture(L"missing.txt", file, ox::host::Runtime(), &buffer));
  EXPECT_EQ(file, nullptr);
  EXPECT_FALSE(ox::bOuvreFichierLecture(L"notes.txt", file, ox::host::Runtime(), &buffer))
      << "a disk file is no project file";
  const std::vector<ox::host::DescriptionRequest> requests = ox::host::DescriptionRequests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().kind, ox::host::kProjectFile);
  EXPECT_EQ(requests.back().flags, 0u);
}

}  // namespace
