// The library's own message texts, kept packed in a block of variable-length records {record length (u16),
// text identifier (u16), flags (u8: kind in bits 0 and 1, bit 6 UTF-16), packed length (u16), packed bytes};
// a record of length 0 ends the block, and the first record is a marker that is never found. Lookups go by
// identifier; the host's text callback, when registered, wins over the table.
#ifndef BRIDGE_COMPONENT_MESSAGE_TABLE_H
#define BRIDGE_COMPONENT_MESSAGE_TABLE_H

#include <stdarg.h>
#include <stdint.h>

#include "core/text/message_arguments.h"

struct stRequeteTexte;
struct stDescripteurModule;
class CChaineVM;

namespace ox {
inline constexpr uint16_t kMarkerTextIdentifier = 0x0101;
inline constexpr uint8_t kPackedTextKindMask = 0x03;
inline constexpr uint8_t kPackedTextUtf16Flag = 0x40;
// The message texts from which the block is packed, in increasing identifier order.
struct MessageText {
  uint16_t nIdTexte;
  const char* pszUtf8;
};
extern const MessageText kMessageTexts[];
extern const int32_t kMessageTextCount;
// The packed block (built once).
const uint8_t* pBlocTextesPaquetes(uint32_t* pnTaille = nullptr);
}  // namespace ox

// Fills the request from the table; true when the identifier (its low 16 bits) is found.
int32_t bTrouveTexteModule(stRequeteTexte* pDemande);
// The host's text when its callback answers one, else the table's text unpacked into the buffer: its length,
// capacity - 1 when it was cut, 0 when there is none.
int32_t nChargeTexteComposante(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite);
// The kind of a text of the table, or -1.
int32_t nGenreTexteComposante(uint32_t nIdTexte);

// The same loaders as for CChaine, into a string of the virtual machine.
bool bChargeTexteRappelVM(uint32_t nIdTexte, CChaineVM& texte);
bool bChargeTexteHoteVM(const stDescripteurModule* pDescripteur, uint32_t nIdTexte, CChaineVM& texte);
int32_t FormateMessageSystemeVM(const wchar_t* pszMessage, CChaineVM& texte, ox::MessageArguments arguments);

#endif  // BRIDGE_COMPONENT_MESSAGE_TABLE_H
