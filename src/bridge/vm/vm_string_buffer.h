// Byte-level helpers on a variable of a virtual-machine string (a pointer to its text, null for the empty
// string). Sizes are in bytes, 0 to 0x7FFFFEFF; a negative size or one of 0x7FFFFF00 or more answers 108.
// A buffer is shared when its reference count is 2 or more; the helpers then write into a fresh copy.
#ifndef BRIDGE_VM_VM_STRING_BUFFER_H
#define BRIDGE_VM_VM_STRING_BUFFER_H

#include <stdint.h>

class CChaineVMA;

// The destination takes the source's pointer and one more reference.
void ChaineVMCopieRef(void** ppDestination, void* pSource);
// Releases the destination's buffer, then as ChaineVMCopieRef (safe when both are the same buffer).
void ChaineVMAffecteRef(void** ppDestination, void* pSource);
// A new buffer of nTaille bytes whose length is nCompte, with nCompte bytes of the source when it is not null.
int32_t nChaineVMAlloueOctets(void** ppVariable, int64_t nTaille, const void* pSource, int64_t nCompte);
// Copies n bytes at the offset and sets the length to offset + n; a null source changes nothing.
void ChaineVMCopieOctets(void** ppVariable, const void* pSource, int64_t n, int64_t nDecalage);
// Makes the buffer unique and at least nTaille bytes large (a shared buffer keeps its first bytes in the copy).
int32_t nChaineVMPrepareOctets(void** ppVariable, int64_t nTaille);
// Replaces the content by n bytes of the source (a null source keeps the bytes already there); 0 empties.
int32_t ChaineVMRedimensionne(void** ppVariable, const void* pSource, int64_t n);
// Sets the length to n bytes, making room first.
int32_t nChaineVMFixeLongueurOctets(void** ppVariable, int64_t n);
// The byte string becomes the UTF-16 text converted to code page 1252.
int32_t nChaineVMAAffecte1252(void** ppVariable, const wchar_t* pszTexte, int64_t n);
// The byte string becomes the UTF-16 text (n units, -1 up to its terminator) in the code page, with room for
// nExtra more bytes.
int32_t ChaineVMAffecteN(void** ppVariable, const wchar_t* pszTexte, int64_t n, int64_t nExtra, uint32_t nCodePage);
// The UTF-16 string becomes the 8-bit text (n bytes, -1 up to its terminator) read in the code page, with room
// for nExtra more characters. An empty text leaves the variable as it was.
int32_t nChaineVMAffecteDepuisCP(void** ppVariable, const char* pszTexte, int64_t n, int64_t nExtra,
                                 uint32_t nCodePage);

// The byte string that receives an in-memory capture while one runs (null otherwise).
extern CChaineVMA* gpclCibleCaptureMemoire;
// Appends n bytes to the capture target.
int32_t nAjouteCaptureMemoire(const void* pOctets, int64_t n);

#endif  // BRIDGE_VM_VM_STRING_BUFFER_H
