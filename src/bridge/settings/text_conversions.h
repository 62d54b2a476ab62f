// Conversions between UTF-16 and 8-bit text in a code page, and the Base64 text of binary settings.
#ifndef BRIDGE_SETTINGS_TEXT_CONVERSIONS_H_
#define BRIDGE_SETTINGS_TEXT_CONVERSIONS_H_

#include <stdint.h>

#include <string>

class CChaine;

namespace ox {

// A null text empties the string; otherwise the whole NUL-terminated text is converted from the code page.
void AffecteMultiOctet(CChaine& sTexte, const char* pszTexte, uint32_t nPageCode);
// The whole UTF-16 text in the code page.
std::string sVersMultiOctet(const wchar_t* pszTexte, uint32_t nPageCode);

// Base64 with "=" padding, a CR LF pair after every nGroupesParLigne groups of four characters.
std::string EncodeBase64Lignes(const uint8_t* pOctets, uint32_t nTaille, int32_t nGroupesParLigne);
// Decodes Base64 text, CR and LF skipped; false when it gives no byte.
bool bDecodeBase64(const std::string& texte, std::string& octets);

}  // namespace ox

// Releases the virtual-machine string and, with a text, sets it to the text converted from the code page
// (nLongueur in bytes, -1 for a NUL-terminated text). Answers the string operation's code; 0 for a null text.
int32_t ChaineVMAffecteAnsi(void** ppChaineVM, const char* pszTexte, int64_t nLongueur, uint32_t nPageCode);

#endif  // BRIDGE_SETTINGS_TEXT_CONVERSIONS_H_
