// What a test may ask of the process it runs in.
#pragma once

#include <gtest/gtest.h>

#include <chrono>

namespace ox::test {

// False when the program runs emulated (i686 through qemu, where the kernel refuses 32-bit programs): an
// emulated process can't start 32-bit children. A test that starts one skips then:
//   if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
bool CanStartChildProcesses();

// Runs this test program again for the tests that `filter` chooses (a GoogleTest filter), with the environment
// variable `variable` set to `value` in the child alone, and waits for it. Succeeds when the child started and all
// its tests passed; its output goes to the same console. A child still running after `timeout` is ended.
//   ASSERT_TRUE(ox::test::RunThisProgram(L"StoreChild.*", L"OX_TEST_STORE", path.c_str()));
::testing::AssertionResult RunThisProgram(const wchar_t* filter, const wchar_t* variable, const wchar_t* value,
                                          std::chrono::milliseconds timeout = std::chrono::seconds(60));

// Tells the runner that the program has started: its main runs and, for a test program, the system made its first
// window. It creates the file that OX_STARTED names, when set. The runner starts a program again that failed before
// this (see cmake/wine/run), never one that failed after.
void NoteStarted();

}  // namespace ox::test
