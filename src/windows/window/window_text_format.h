// Texts that come from outside (the host's message texts) with a number put in: the text is never a format.
#ifndef WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_
#define WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// The text with its first integer conversion ("%d", "%i" or "%u", with any flags and width) replaced by the
// number, and each "%%" by "%". Nothing else of the text is interpreted: other conversions stay as they are, and
// no argument is ever read beyond the one number.
CChaine sFormateEntier(const wchar_t* pszTexte, int32_t nValeur);

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_
