// Makes a crashing test program report where it crashed and end at once, never waiting on a dialog.
//
// It prints "ox-crash: frame N MODULE+0xOFFSET" lines on standard output, which the test runner
// (cmake/wine/run) turns into functions, files and lines with llvm-symbolizer.
#pragma once

#include <windows.h>

namespace ox::test {

// Installs the unhandled-exception filter and the abort and terminate handlers; turns off error dialogs.
void InstallCrashReport();

// Calls `hook` once, after the report and before the program ends, e.g. to save the input that crashed it.
void SetCrashHook(void (*hook)());

// Prints where another thread of the program is, as the report of a crash does ("ox-crash: frame" lines, which
// the test runner symbolises); the thread is stopped meanwhile. For a thread that hangs.
void ReportThreadStack(HANDLE thread);

}  // namespace ox::test
