// CChaineVM and CChaineVMA: the strings that the library shares with the virtual machine, UTF-16 text and 8-bit
// text or bytes. A string is one pointer to its first unit (null is the empty string); the buffer comes from
// the virtual machine's allocator, with a header {flags, reference count, capacity, length} in front of the text
// and two zero bytes after it. Buffers are reference counted and copied on write: a buffer whose count is above
// 1 is never written. Operations answer 0, 108 for a size of 0x7FFFFF00 units or more, or the allocator's code;
// they never throw.
#ifndef BRIDGE_VM_VM_STRING_H
#define BRIDGE_VM_VM_STRING_H

#include <stdarg.h>
#include <stdint.h>

#include <ox220obj/vm_string.h>

namespace ox {

// Reference count of a buffer, read atomically.
int32_t nLitReferencesChaineVM(const void* pTexte);
// Takes one more reference on a buffer (null does nothing).
void AjouteReferenceChaineVM(void* pTexte);

// The typed operations of both string types; Unite is wchar_t for CChaineVM, char for CChaineVMA. Counts are in
// units (characters or bytes).
template <typename Unite>
class ChaineVMBase {
 public:
  ChaineVMBase() = default;
  ChaineVMBase(const ChaineVMBase& autre);
  ChaineVMBase(ChaineVMBase&& autre) noexcept : m_pTexte(autre.m_pTexte) { autre.m_pTexte = nullptr; }
  ChaineVMBase& operator=(const ChaineVMBase& autre);  // NOLINT(bugprone-unhandled-self-assignment): see the body
  ChaineVMBase& operator=(ChaineVMBase&& autre) noexcept;
  ~ChaineVMBase() { Libere(); }

  // On a string without buffer: room for n units, m units of the source copied to the start.
  int32_t nAlloue(int64_t n, const Unite* pSource, int64_t m);
  // Copies m units of the source at unit k of the own unique buffer (which must be large enough); the length
  // becomes k + m and the terminator follows. A null source changes nothing.
  void CopieTexte(const Unite* pSource, int64_t m, int64_t k);
  // Makes the buffer unique and able to hold n units. A shared buffer is copied (cut to n units, flags kept);
  // when that copy cannot be made, the string keeps its reference to the old text and the code is answered.
  int32_t nPrepareEcriture(int64_t n);
  // Appends m units (-1: up to the source's terminator). The source may be this string's own text.
  int32_t nAjoute(const Unite* pSource, int64_t m);
  // Replaces the content by m units of the source (-1: up to its terminator); an empty source empties it.
  int32_t nAffecte(const Unite* pSource, int64_t m = -1);
  // Sets or clears the marker (flags bit 0) of the buffer; nothing on the empty string.
  void SetMarque(int32_t bMarque);
  // Releases the buffer; the string becomes empty.
  void Libere();

  // Shares the buffer of a text pointer of the virtual machine (one more reference).
  void PartageTexte(Unite* pTexte);
  // Takes over a reference that the caller owns.
  void AdopteTexte(Unite* pTexte);
  // Gives up the buffer without releasing it; the caller owns the reference.
  Unite* pDetache();

  int64_t nLongueur() const;  // in units
  uint32_t nFlags() const;
  bool bEstVide() const { return nLongueur() == 0; }
  // The text; the empty string answers a static empty text.
  const Unite* pszTexte() const;
  Unite* pTexte() const { return m_pTexte; }
  // The address of the pointer, for code that writes the variable through the byte helpers.
  void** ppVariable() { return reinterpret_cast<void**>(&m_pTexte); }

 protected:
  Unite* m_pTexte = nullptr;
};

}  // namespace ox

// UTF-16 string of the virtual machine: lengths and capacities are twice the number of characters.
class CChaineVM : public ox::ChaineVMBase<wchar_t> {
 public:
  using ChaineVMBase::ChaineVMBase;
  CChaineVM() = default;
  explicit CChaineVM(const wchar_t* pszTexte) { nAffecte(pszTexte, -1); }

  // Printf-style formatting, in which %s is a UTF-16 text.
  int32_t nFormate(const wchar_t* pszFormat, ...);
  int32_t nFormateV(const wchar_t* pszFormat, va_list arguments);
  // With a buffer: n > 0 sets the length to n characters and writes the terminator; 0 releases the buffer.
  void SetLongueur(int64_t n);
  // Room for n characters: allocates when there is no buffer, else prepares the buffer for writing.
  int32_t nReserve(int64_t n);
  // Replaces the content by the concatenation of nTextes UTF-16 texts (null texts count as empty).
  int32_t nConcateneN(int32_t nTextes, ...);
  int32_t nConcateneNV(int32_t nTextes, va_list textes);
  // Copies the texts of non-zero length one after the other from character nPremier, then sets the length.
  int32_t CopieMorceaux(int32_t nTextes, const wchar_t* const* ppTextes, const int64_t* pnLongueurs, int64_t nPremier,
                        int64_t nTotal);
};

// Makes the string's buffer its own (a shared one is copied), its text unchanged; 0, or the code of the copy that
// could not be made.
int32_t PrepareEcritureVM(CChaineVM& sChaine);
// Every occurrence of the character becomes '_' (used to make names from texts); the number replaced. Nothing for
// '_' itself or an empty string.
int32_t RemplaceCaractereVM(CChaineVM& sChaine, wchar_t c);

// 8-bit string of the virtual machine: lengths and capacities in bytes.
class CChaineVMA : public ox::ChaineVMBase<char> {
 public:
  using ChaineVMBase::ChaineVMBase;
  CChaineVMA() = default;

  // Cuts the string to n bytes: nothing for an empty string, a negative n or one not below the length; a shared
  // buffer is left whole to its other holders and this string gets a private copy of its first bytes; 0 empties
  // the string. The marker is cleared.
  void Tronque(int64_t n);
  // After bytes were written into the buffer: the length becomes the count of bytes before the first zero byte,
  // within the old length.
  void AjusteLongueur();
};

// Releases one reference of a virtual-machine string given by its text pointer; the last one frees the buffer
// through the allocator. Null does nothing.
void LibereChaineVM(void* pTexte);

// Formats into a buffer with the C library's wide formatting (%s is UTF-16), at most nCapacite units including
// the terminator; answers the number of units written, or -1.
int32_t nFormateTexteV(wchar_t* pBuffer, int64_t nCapacite, const wchar_t* pszFormat, va_list arguments);
// Stores the length of each text (0 for null) and answers their sum.
int64_t nLongueursTextes(int32_t nTextes, const wchar_t* const* ppTextes, int64_t* pnLongueurs);

#endif  // BRIDGE_VM_VM_STRING_H
