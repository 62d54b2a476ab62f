// The runtime's side of a table's printing, as far as the stand-in host carries it: the report manager that knows
// or makes the reports of the application's controls, the printing window whose procedures the library calls, and
// the acceptance of a report file. Each records what it was asked (runtime/host_runtime.h reads it back).
#ifndef OX220VM_RUNTIME_TABLE_PRINTING_H
#define OX220VM_RUNTIME_TABLE_PRINTING_H

#include <stdint.h>

class ISourceProcedureVM;

namespace ox::host {

// The report manager ("ManagerEtatExe"): one object for the process, never released by the library.
void* ReportManager();
// A procedure of the runtime's printing window "OmbrixXEVImpressionTable": what a test set for it, else the host's
// own, which records the call and answers the orientation that the test gave (0 by default) or 1. Null for a
// procedure that the window does not hold, and for any other window.
ISourceProcedureVM* FindPrintingProcedure(const wchar_t* window, const wchar_t* procedure);
// The kind of the description request for a report file of the application: accepted when the file exists, its
// path copied into the text output (runtime/descriptions.cpp).
inline constexpr int32_t kReportFileRequest = 3;

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_TABLE_PRINTING_H
