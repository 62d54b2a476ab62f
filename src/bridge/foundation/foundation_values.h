// The foundation helpers that need the virtual machine's strings or the typed values: a whole file loaded
// into a byte string, the value of an ESC K section of a text, the sharing assignment of VM strings and the
// overflow texts of the application context.
#ifndef BRIDGE_FOUNDATION_FOUNDATION_VALUES_H
#define BRIDGE_FOUNDATION_FOUNDATION_VALUES_H

#include <stdint.h>

class CChaine;
class CChaineVM;
class CChaineVMA;
class CValeur;

// Reads the whole file (opened for reading, shared) into the byte string; false when it cannot be opened,
// sized or read.
bool bChargeFichierChaineVMA(CChaineVMA& octets, const wchar_t* nom);
// The decoded ESC K section as a VM string value; false (the value unchanged) without a section.
bool bExtraitValeurMarqueK(const wchar_t* texte, CValeur& destination);
bool bExtraitTexteMarqueK(const wchar_t* texte, CChaine& destination);
// The destination shares the source's text (one more reference); a null source leaves it empty.
void ChaineVMAffecte(CChaineVM& destination, const CChaineVM& source);
// The context's overflow texts: 0 "+++++", 1 "#####", 2 "###", 3 the empty text.
const wchar_t* pszTexteDebordement(int32_t index);
// The overflow text that a value shown blank (`VAL_BLANC`) displays.
inline constexpr int32_t kTexteDebordementBlanc = 3;
// The text that the application shows for a blank value.
inline const wchar_t* pszTexteValeurBlanche() { return pszTexteDebordement(kTexteDebordementBlanc); }

#endif  // BRIDGE_FOUNDATION_FOUNDATION_VALUES_H
