// The errors that the application context's services report, and how they write them into the caller's error
// object. A service that faces the virtual machine never throws: without an error object the failure is only
// answered by the service's failure value.
#ifndef BRIDGE_CONTEXT_CONTEXT_ERRORS_H_
#define BRIDGE_CONTEXT_CONTEXT_ERRORS_H_

#include <stdint.h>

class CXError;

namespace ox {

enum ContextErrorNumber : uint32_t {
  kErrorOutOfMemory = 10027,        // %1 the place that ran out of memory
  kErrorTimerRefused = 10040,       // %1 the system's error text
  kErrorEffectUnavailable = 10148,  // the off-screen picture or the effect could not be prepared
  kErrorEffectStart = 10149,        // the effect's window, drawing or texture could not be made
  kErrorTimerOffMainThread = 10205,
  kErrorDayCodeLength = 10417,   // %1 the line whose length is neither 2 nor 4 to 8    // a timer asked from a thread
                                 // whose procedure may not run there
  kErrorLibraryMissing = 10430,  // %1 the system library that could not be loaded
  kErrorCodePageNotInstalled = 10458,  // %1 the code page, %2 the character set
};

// The argument of the out-of-memory error for the timer records.
inline constexpr int32_t kTimerRecordsMemoryPlace = 36;

// Writes the error with its text arguments (none, one or two).
void EcritErreur(CXError* pErreur, uint32_t nErreur, const wchar_t* pszArgument1 = nullptr,
                 const wchar_t* pszArgument2 = nullptr);
// Writes the error with an integer argument in decimal.
void EcritErreurEntier(CXError* pErreur, uint32_t nErreur, int32_t nArgument);
// Writes the error with the system's text for the code as argument (empty when the system has none), and the
// code as the error's system error.
void EcritErreurSysteme(CXError* pErreur, uint32_t nErreur, uint32_t nCodeSysteme);

}  // namespace ox

#endif  // BRIDGE_CONTEXT_CONTEXT_ERRORS_H_
