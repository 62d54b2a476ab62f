// Texts that come from outside (the host's message texts) with a number or a text put in: the text is never a
// format.
#ifndef WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_
#define WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// The text with its first integer conversion ("%d", "%i" or "%u", with any flags and width) replaced by the
// number, and each "%%" by "%". Nothing else of the text is interpreted: other conversions stay as they are, and
// no argument is ever read beyond the one number.
CChaine sFormateEntier(const wchar_t* pszTexte, int32_t nValeur);
// The text with its first text conversion ("%s", "%ls" or "%ws", with any flags and width) replaced by the value,
// and each "%%" by "%"; nothing else of the text is interpreted, and the value is put in as it is.
CChaine sFormateTexte(const wchar_t* pszTexte, const wchar_t* pszValeur);

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_TEXT_FORMAT_H_
