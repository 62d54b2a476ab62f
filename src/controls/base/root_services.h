// Process-wide services of the root layer.
#ifndef CONTROLS_BASE_ROOT_SERVICES_H_
#define CONTROLS_BASE_ROOT_SERVICES_H_

#include <stdint.h>

// The system's message for an error code followed by the code, "message (code)", in one library-wide buffer of
// 700 characters: a second call overwrites the text of the first.
const wchar_t* pszTexteErreurSysteme(uint32_t nCode);

#endif  // CONTROLS_BASE_ROOT_SERVICES_H_
