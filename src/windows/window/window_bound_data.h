// The bound data of controls moved into them outside a whole window's list: the controls of one container.
#ifndef WINDOWS_WINDOW_WINDOW_BOUND_DATA_H_
#define WINDOWS_WINDOW_WINDOW_BOUND_DATA_H_

#include <stdint.h>

class CConteneurChamps;
class CXError;

namespace ox {
// Moves the bound data into each control of the container that takes part for the selection text (every one for
// an empty text), those of the container controls inside it too, in the container's order; false at the first
// control that fails.
bool bSourceVersChampsConteneur(CConteneurChamps& conteneur, const wchar_t* pszSelection, CXError* pclErreur,
                                int32_t nMode);
}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_BOUND_DATA_H_
