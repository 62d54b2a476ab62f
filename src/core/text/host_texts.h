// Loading of message texts: from the host's text callback when one is registered, else from a module's own
// packed text table; and their formatting with FormatMessageW, whose inserts %1, %2 ... take the arguments in
// order (`%1` is UTF-16 text; `%1!d!`, `%1!u!` numbers).
#ifndef CORE_TEXT_HOST_TEXTS_H_
#define CORE_TEXT_HOST_TEXTS_H_

#include <stdarg.h>
#include <stdint.h>

class CChaine;
struct stDescripteurModule;

// The host's text callback: (text identifier, buffer, capacity in units) → units of the text, 0 when it has
// none. Null until the host registers one.
using PFN_CHARGE_TEXTE_HOTE = int32_t (*)(uint32_t identifier, wchar_t* buffer, int32_t capacity);
extern PFN_CHARGE_TEXTE_HOTE pfnChargeTexteHote;

namespace ox {
constexpr int32_t kCallbackFirstCapacity = 256;
}  // namespace ox

// Asks the host's callback (256 units first, then the size it answered); false when it has no text.
bool bChargeTexteRappel(uint32_t identifier, CChaine& text);
// The host's callback first, then the descriptor's text table; the string is unchanged on failure.
bool bChargeTexteHote(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text);
bool bFormateMessageHote(const stDescripteurModule* descriptor, uint32_t identifier, CChaine* text, ...);
bool bFormateMessageHoteListe(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text,
                              va_list arguments);
// FormatMessageW of the message with the argument list into the string; answers the length (0 on failure).
int32_t FormateMessageSysteme(const wchar_t* message, CChaine& text, va_list arguments);

#endif  // CORE_TEXT_HOST_TEXTS_H_
