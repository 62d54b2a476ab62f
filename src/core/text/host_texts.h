// Loading of message texts: from the host's text callback when one is registered, else from a module's own
// packed text table; and their formatting with FormatMessageW, whose inserts %1, %2 ... take the arguments in
// order (`%1` is UTF-16 text; `%1!d!`, `%1!u!` numbers).
#ifndef CORE_TEXT_HOST_TEXTS_H_
#define CORE_TEXT_HOST_TEXTS_H_

#include <stdint.h>

#include "core/text/message_arguments.h"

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
bool bFormateMessageHoteListe(const stDescripteurModule* descriptor, uint32_t identifier, CChaine& text,
                              ox::MessageArguments arguments);
template <typename... Args>
bool bFormateMessageHote(const stDescripteurModule* descriptor, uint32_t identifier, CChaine* text,
                         const Args&... args) {
  return ox::AvecArgumentsMessage(
      [&](ox::MessageArguments list) { return bFormateMessageHoteListe(descriptor, identifier, *text, list); },
      args...);
}
// FormatMessageW of the message with the arguments into the string; answers the length (0 on failure).
// Whatever the message's inserts ask, only the given arguments are read: an insert past the last one is the
// empty text, a text is shown as a text and a number as a number (an insert's own format is kept when it
// suits the argument), and widths taken from the arguments (`*`) are not honoured.
int32_t FormateMessageSysteme(const wchar_t* message, CChaine& text, ox::MessageArguments arguments);

#endif  // CORE_TEXT_HOST_TEXTS_H_
