// The fuzzer's watch over its workers, through targets that hang on purpose (hanging_targets.cpp): whichever way a
// worker hangs, the input that ran is saved, the failure tells how to run it again, and that run hangs again.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/holders.h"
#include "support/processes.h"

namespace {

struct Ended {
  bool ended = false;
  DWORD status = 0;
  std::string output;
};

std::wstring Folder(const wchar_t* path) {
  const std::wstring whole(path);
  return whole.substr(0, whole.find_last_of(L'\\') + 1);
}

std::string Read(const std::wstring& path) {
  std::string bytes;
  if (FILE* file = _wfopen(path.c_str(), L"rb")) {
    for (int byte; (byte = fgetc(file)) != EOF;) bytes.push_back(static_cast<char>(byte));
    fclose(file);
  }
  return bytes;
}

// Runs the program of hanging targets with these arguments, its output in a file, and ends it after `timeout`.
Ended RunTargets(const std::wstring& arguments, DWORD timeout, const std::wstring& outputPath) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring program = Folder(self) + L"hanging_targets.exe";
  std::wstring line = L"\"" + program + L"\" " + arguments;
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  Ended result;
  {
    const ox::FileHandle output(CreateFileW(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = startup.hStdError = output.get();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
      ADD_FAILURE() << "cannot start hanging_targets.exe: error " << GetLastError();
      return result;
    }
    const ox::KernelHandle thread(process.hThread), child(process.hProcess);
    result.ended = WaitForSingleObject(child.get(), timeout) == WAIT_OBJECT_0;
    if (!result.ended) {
      TerminateProcess(child.get(), 1);
      WaitForSingleObject(child.get(), INFINITE);
    }
    GetExitCodeProcess(child.get(), &result.status);
  }
  result.output = Read(outputPath);
  return result;
}

// The path in the last "replay:" line of the output: "ox-fuzz: replay: PROGRAM --replay PATH TARGET".
std::string ReplayedPath(const std::string& output, const std::string& target) {
  const std::string marker = " --replay ";
  const size_t line = output.rfind("ox-fuzz: replay: ");
  if (line == std::string::npos) return {};
  const size_t from = output.find(marker, line);
  const size_t to = output.find(" " + target, from + marker.size());
  if (from == std::string::npos || to == std::string::npos) return {};
  return output.substr(from + marker.size(), to - from - marker.size());
}

TEST(FuzzHarness, AWorkerThatHangsLeavesTheInputThatRanAndItsReplayHangsAgain) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  struct Case {
    const char* target;
    const char* failure;  // what the fuzzer says of it
    bool replayEnds;      // false: the replay stops its own watchdog too, and hangs until it is ended
  };
  const Case cases[] = {
      {"HangingInAnInput", "HangingInAnInput hung (over 1.0 s)", true},
      {"HangingUnseen", "the worker did not end", false},
      {"HangingAtTheEnd", "HangingAtTheEnd hung as the program ended (over 3.0 s), after an input", true},
  };
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  const std::wstring folder = std::wstring(temporary) + L"ox-fuzz-harness-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring seen = folder + L"\\seen.bin", output = folder + L"\\output.txt";
  SetEnvironmentVariableW(L"OX_FUZZ_HANG_SEEN", seen.c_str());
  for (const Case& test : cases) {
    SCOPED_TRACE(test.target);
    const std::wstring target(test.target, test.target + strlen(test.target));
    DeleteFileW(seen.c_str());
    const Ended run =
        RunTargets(L"--seconds 1 --seed 7 --hang-seconds 1 --crashes \"" + folder + L"\" " + target, 60'000, output);
    ASSERT_TRUE(run.ended) << run.output;
    EXPECT_NE(run.status, 0u) << run.output;
    EXPECT_NE(run.output.find(test.failure), std::string::npos) << run.output;
    const std::string path = ReplayedPath(run.output, test.target);
    ASSERT_FALSE(path.empty()) << run.output;
    const std::wstring savedPath(path.begin(), path.end());
    ASSERT_NE(GetFileAttributesW(savedPath.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    EXPECT_EQ(Read(savedPath), Read(seen)) << "the saved input is not the one that ran";

    const Ended replay = RunTargets(L"--hang-seconds 1 --replay \"" + savedPath + L"\" " + target,
                                    test.replayEnds ? 30'000 : 5'000, output);
    EXPECT_EQ(replay.ended, test.replayEnds) << replay.output;
    if (test.replayEnds) EXPECT_NE(replay.output.find("hung"), std::string::npos) << replay.output;
    DeleteFileA(path.c_str());
  }
  SetEnvironmentVariableW(L"OX_FUZZ_HANG_SEEN", nullptr);
  DeleteFileW(seen.c_str());
  DeleteFileW(output.c_str());
  RemoveDirectoryW(folder.c_str());
}

// A run starts with the fuzzers' own seeds, and a worker whose seeds take long under load is slow, not hung: it is
// not stopped as long as each of its inputs ends within the limit.
TEST(FuzzHarness, AWorkerWhoseOwnSeedsTakeLongIsNotStopped) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  const std::wstring folder = std::wstring(temporary) + L"ox-fuzz-slow-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring output = folder + L"\\output.txt";
  const Ended run =
      RunTargets(L"--seconds 1 --hang-seconds 1 --crashes \"" + folder + L"\" SlowOwnSeeds", 90'000, output);
  EXPECT_TRUE(run.ended) << run.output;
  EXPECT_EQ(run.status, 0u) << run.output;
  EXPECT_NE(run.output.find(" 0 failures"), std::string::npos) << run.output;
  DeleteFileW(output.c_str());
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
