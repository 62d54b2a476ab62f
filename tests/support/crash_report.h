// Makes a crashing test program report where it crashed and end at once, never waiting on a dialog.
//
// It prints "ox-crash: frame N MODULE+0xOFFSET" lines on standard output, which the test runner
// (cmake/wine/run) turns into functions, files and lines with llvm-symbolizer.
#pragma once

namespace ox::test {

// Installs the unhandled-exception filter and the abort and terminate handlers; turns off error dialogs.
void InstallCrashReport();

// Calls `hook` once, after the report and before the program ends, e.g. to save the input that crashed it.
void SetCrashHook(void (*hook)());

}  // namespace ox::test
