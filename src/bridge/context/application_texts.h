// The application's display texts by number: what the runtime's text providers give the library for a few fixed
// uses (number 1: a text that display masks leave as it is; number 3: the text shown for a NULL value).
#ifndef BRIDGE_CONTEXT_APPLICATION_TEXTS_H_
#define BRIDGE_CONTEXT_APPLICATION_TEXTS_H_

#include <stdint.h>

class CChaine;

namespace ox {
inline constexpr int32_t kTexteNonFormate = 1;
inline constexpr int32_t kTexteNull = 3;
// The text that a provider gave for the number; an empty text when none did.
void SetTexteApplication(int32_t nTexte, const wchar_t* pszTexte);
}  // namespace ox

// The application's display text number n; false, with an empty text, when no provider gave one.
bool bTexteApplication(int32_t nTexte, CChaine& sTexte);

#endif  // BRIDGE_CONTEXT_APPLICATION_TEXTS_H_
