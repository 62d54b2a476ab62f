// Opening a named file of the application for reading: one of the project's files, which the runtime holds, or a
// file on the disk, whose relative name lies in the application's directory.
#ifndef BRIDGE_CONTEXT_APPLICATION_FILES_H_
#define BRIDGE_CONTEXT_APPLICATION_FILES_H_

#include <memory>

#include "core/files/stream_holder.h"

class IMachineVirtuelle;
class ITampon;

namespace ox {

// With a runtime, the project's file of that name, read by the runtime into the buffer and opened in place as a
// memory file (the buffer must outlive the file); without one, the disk file of that name
// (`bOuvreCheminApplication`). True, with the open file in `fichier`, when it opened; false and nothing otherwise.
bool bOuvreFichierLecture(const wchar_t* pszNom, std::unique_ptr<CEnveloppeObjet>& fichier,
                          IMachineVirtuelle* pclRuntime, ITampon* pclTampon);

// Opens a disk file for reading, shared for reading and writing. A name that begins with neither "/" nor "\" and
// not with a drive letter and ":" is taken in the application's directory, when the application context has one.
// False for a file that does not exist.
bool bOuvreCheminApplication(CEnveloppeObjet& fichier, const wchar_t* pszChemin);

}  // namespace ox

#endif  // BRIDGE_CONTEXT_APPLICATION_FILES_H_
