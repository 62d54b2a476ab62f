// Byte strings: a pointer to a NUL-terminated multibyte text in a block of the library's private heap (null for
// the empty string), for the few interfaces that take ANSI text.
#ifndef DRAW_SERVICES_BYTE_STRINGS_H_
#define DRAW_SERVICES_BYTE_STRINGS_H_

#include <stdint.h>

// Frees the block, if any, and leaves the string null.
void LibereChaineOctets(char** ppsz);
// Gives the string room for `nLongueur` bytes and its terminating zero (allocating or resizing the block);
// false, with the string unchanged, when memory runs out.
bool RedimChaineOctets(char** ppsz, int32_t nLongueur);
// The bytes before the terminating zero; 0 for none.
int32_t nLongueurChaineOctets(const char* psz);
// The UTF-16 text converted to the multibyte code page, terminating zero included; false when the conversion or
// the allocation fails (the string is then left empty).
bool AffecteChaineOctets(char** ppsz, const wchar_t* pszTexte);

#endif  // DRAW_SERVICES_BYTE_STRINGS_H_
