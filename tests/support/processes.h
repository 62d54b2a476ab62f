// What a test may ask of the process it runs in.
#pragma once

namespace ox::test {

// False when the program runs emulated (i686 through qemu, where the kernel refuses 32-bit programs): an
// emulated process can't start 32-bit children. A test that starts one skips then:
//   if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
bool CanStartChildProcesses();

// Tells the runner that the program reached its main: it creates the file that OX_MAIN_REACHED names, when set.
// The runner starts a program again that failed before this (see cmake/wine/run), never one that failed after.
void NoteMainReached();

}  // namespace ox::test
