// What a test may ask of the process it runs in.
#pragma once

namespace ox::test {

// False when the program runs emulated (i686 through qemu, where the kernel refuses 32-bit programs): an
// emulated process can't start 32-bit children. A test that starts one skips then:
//   if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
bool CanStartChildProcesses();

// Tells the runner that the program has started: its main runs and, for a test program, the system made its first
// window. It creates the file that OX_STARTED names, when set. The runner starts a program again that failed before
// this (see cmake/wine/run), never one that failed after.
void NoteStarted();

}  // namespace ox::test
