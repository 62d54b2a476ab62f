// Small calls from the library into the virtual machine's own language functions and into the host's module
// manager: opening a file with the program associated with it, the language of the running program, and
// whether the features of a host module may be offered; and whether a picture of the drawing module scales as
// a vector picture.
#ifndef BRIDGE_FOUNDATION_RUNTIME_CALLS_H_
#define BRIDGE_FOUNDATION_RUNTIME_CALLS_H_

#include <cstdint>

class IImagePeintre;
class IMachineVirtuelle;

namespace ox {

// The VM's built-in language functions, by family and number.
inline constexpr int32_t kFamilyFiles = 8;
inline constexpr int32_t kFunctionOpenWithAssociatedProgram = 119;
inline constexpr int32_t kFamilyProgram = 0;
inline constexpr int32_t kFunctionProgramLanguage = 14;
// The language number answered when no virtual machine runs.
inline constexpr int32_t kLanguageWithoutRuntime = 3;

}  // namespace ox

// Opens the file with the program that the system associates with it, through the VM; nothing without a VM.
// Errors of the call stay with it.
void OuvreAvecProgrammeAssocie(IMachineVirtuelle* runtime, const wchar_t* chemin);
// The language number of the running program, or ox::kLanguageWithoutRuntime without a VM; 0 when the answer
// is no integer.
int32_t nLangueVM(IMachineVirtuelle* runtime);
// Whether the features that depend on host module `numero` may be offered: the module manager's answer, and
// true when the context has no module manager.
bool bModuleAutorise(int32_t numero);
// Whether the picture keeps its sharpness at any size: it has no bitmap part, its bitmap part or the picture itself
// says so, or its format is "SVG" (exactly). False for null.
bool bImageVectorielle(IImagePeintre* image);

#endif  // BRIDGE_FOUNDATION_RUNTIME_CALLS_H_
