/*
 * Keeps texts in reference-counted buffers: a string object holds only a pointer to its text, and
 * EnteteDe finds the header with the count, length, capacity and flags. Copies share a buffer, so
 * code about to write calls nPrepareEcriture, which copies a shared buffer and enlarges one that
 * is too small. Headers count bytes, while the methods take and return units. Formatting and
 * concatenation build their result in a separate string and then move it in. The last release
 * hands the buffer back to pclAllocateurVM.
 */
#include "bridge/vm/vm_string.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <vector>

#include <ox220obj/vm_allocator.h>

#include "bridge/values/value_result.h"
#include "bridge/vm/vm_services.h"
#include "bridge/vm/vm_string_block.h"

namespace ox {

// Adding zero reads the count atomically and leaves it as it was; the const_cast is there only
// because the operation takes a writable address.
int32_t nLitReferencesChaineVM(const void* pTexte) {
  if (pTexte == nullptr) return 0;
  auto* pRef = const_cast<volatile LONG*>(reinterpret_cast<const volatile LONG*>(&EnteteDe(pTexte)->nRef));
  return InterlockedExchangeAdd(pRef, 0);
}

// The caller must already be sure that the buffer is alive, through a reference held by someone.
// The count is interlocked in every case, without asking bCompteursVerrouilles.
void AjouteReferenceChaineVM(void* pTexte) {
  if (pTexte == nullptr) return;
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&EnteteDe(pTexte)->nRef));
}

namespace {

template <typename Unite>
int64_t nLongueurSource(const Unite* pSource) {
  if (pSource == nullptr) return 0;
  int64_t n = 0;
  while (pSource[n] != 0) ++n;
  return n;
}

}  // namespace

template <typename Unite>
ChaineVMBase<Unite>::ChaineVMBase(const ChaineVMBase& autre) : m_pTexte(autre.m_pTexte) {
  AjouteReferenceChaineVM(m_pTexte);
}

template <typename Unite>
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the order of the reference counts handles it.
ChaineVMBase<Unite>& ChaineVMBase<Unite>::operator=(const ChaineVMBase& autre) {
  // The new reference is taken before the old one goes, so that assigning a string to itself is safe.
  AjouteReferenceChaineVM(autre.m_pTexte);
  LibereChaineVM(m_pTexte);
  m_pTexte = autre.m_pTexte;
  return *this;
}

template <typename Unite>
ChaineVMBase<Unite>& ChaineVMBase<Unite>::operator=(ChaineVMBase&& autre) noexcept {
  // Without this test, moving a string onto itself would release its text and then leave it empty.
  if (this != &autre) {
    LibereChaineVM(m_pTexte);
    m_pTexte = autre.m_pTexte;
    autre.m_pTexte = nullptr;
  }
  return *this;
}

template <typename Unite>
void ChaineVMBase<Unite>::Libere() {
  LibereChaineVM(m_pTexte);
  m_pTexte = nullptr;
}

// The caller keeps its own reference. Adding before releasing matters when pTexte is already this
// string's text with a count of 1, which would otherwise drop to zero.
template <typename Unite>
void ChaineVMBase<Unite>::PartageTexte(Unite* pTexte) {
  AjouteReferenceChaineVM(pTexte);
  LibereChaineVM(m_pTexte);
  m_pTexte = pTexte;
}

// Takes over the caller's reference, so the count is not raised; the caller must not release it
// afterwards.
template <typename Unite>
void ChaineVMBase<Unite>::AdopteTexte(Unite* pTexte) {
  if (pTexte == m_pTexte) {
    // The caller's reference joins ours: one of the two is surplus.
    LibereChaineVM(pTexte);
    return;
  }
  LibereChaineVM(m_pTexte);
  m_pTexte = pTexte;
}

// The count stays as it is: the reference passes to the caller, who must release it.
template <typename Unite>
Unite* ChaineVMBase<Unite>::pDetache() {
  Unite* p = m_pTexte;
  m_pTexte = nullptr;
  return p;
}

template <typename Unite>
int64_t ChaineVMBase<Unite>::nLongueur() const {
  // The header counts bytes: 10 bytes are 5 wide units or 10 narrow ones.
  return m_pTexte == nullptr ? 0 : EnteteDe(m_pTexte)->nLongueur / sizeof(Unite);
}

template <typename Unite>
uint32_t ChaineVMBase<Unite>::nFlags() const {
  return m_pTexte == nullptr ? 0 : EnteteDe(m_pTexte)->nFlags;
}

template <typename Unite>
const Unite* ChaineVMBase<Unite>::pszTexte() const {
  // Gives callers a terminated text even for an empty string. It has no header in front, so it
  // must never be released or shared.
  static const Unite kVide[1] = {0};
  return m_pTexte == nullptr ? kVide : m_pTexte;
}

// Makes a new buffer with room for n units and copies at most n from the source. The present text
// is replaced only on success; a request for 0 units succeeds without a buffer and changes
// nothing.
template <typename Unite>
int32_t ChaineVMBase<Unite>::nAlloue(int64_t n, const Unite* pSource, int64_t m) {
  if (n == 0) return kResultOk;
  if (bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  // With n = 4, an m of 9 becomes 4 and a negative m becomes 0.
  m = std::clamp<int64_t>(m, 0, n);
  void* pNouveau = nullptr;
  const int32_t nCode = nBlocAlloue(&pNouveau, static_cast<uint32_t>(n * sizeof(Unite)));
  if (nCode != kResultOk) return nCode;
  if (pSource != nullptr && m > 0) memcpy(pNouveau, pSource, m * sizeof(Unite));
  BlocFixeLongueur(pNouveau, static_cast<uint32_t>((pSource != nullptr ? m : 0) * sizeof(Unite)));
  // Released only after the copy, since the source may lie in the old buffer.
  LibereChaineVM(m_pTexte);
  m_pTexte = static_cast<Unite*>(pNouveau);
  return kResultOk;
}

// Writes m units at position k and ends the text there: k = 3 and m = 2 give a length of 5,
// whatever stood beyond. The capacity is not checked, so the caller must have prepared the buffer.
template <typename Unite>
void ChaineVMBase<Unite>::CopieTexte(const Unite* pSource, int64_t m, int64_t k) {
  if (pSource == nullptr || m_pTexte == nullptr || m < 0 || k < 0) return;
  // memmove: the source may lie in this very buffer.
  memmove(m_pTexte + k, pSource, m * sizeof(Unite));
  BlocFixeLongueur(m_pTexte, static_cast<uint32_t>((k + m) * sizeof(Unite)));
}

// After success the buffer has room for n units and belongs to this string alone; with n = 0 there
// may be no buffer at all. Callers must fetch the text pointer again, because the buffer may have
// changed.
template <typename Unite>
int32_t ChaineVMBase<Unite>::nPrepareEcriture(int64_t n) {
  if (m_pTexte == nullptr) return nAlloue(n, nullptr, 0);
  if (bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  // Other strings hold this buffer and would see the write, so this one moves to a copy.
  if (nLitReferencesChaineVM(m_pTexte) > 1) {
    if (n == 0) {
      Libere();
      return kResultOk;
    }
    Unite* pAncien = m_pTexte;
    // nAlloue copies the text but not the flags, so they are carried over by hand.
    const uint32_t nFlagsAncien = EnteteDe(pAncien)->nFlags;
    ChaineVMBase copie;
    const int32_t nCode = copie.nAlloue(n, pAncien, std::min<int64_t>(nLongueur(), n));
    // A copy that could not be made leaves this string on the old, shared text: nothing is lost.
    if (nCode != kResultOk) return nCode;
    EnteteDe(copie.m_pTexte)->nFlags = nFlagsAncien;
    *this = static_cast<ChaineVMBase&&>(copie);
    return kResultOk;
  }
  // A sole owner with enough room keeps its buffer, also when n is smaller than the text: nothing
  // is cut here. Six wide units need 12 bytes.
  if (static_cast<uint64_t>(n) * sizeof(Unite) <= EnteteDe(m_pTexte)->nCapacite) return kResultOk;
  void* p = m_pTexte;
  const int32_t nCode = nBlocRealloue(&p, static_cast<uint32_t>(n * sizeof(Unite)));
  // The pointer is taken back before the code is looked at, so the string follows the block on
  // either outcome.
  m_pTexte = static_cast<Unite*>(p);
  return nCode;
}

// A negative m means a zero-terminated source. On failure the string keeps its former text.
template <typename Unite>
int32_t ChaineVMBase<Unite>::nAjoute(const Unite* pSource, int64_t m) {
  if (pSource == nullptr) return kResultOk;
  if (m < 0) m = nLongueurSource(pSource);
  if (m_pTexte == nullptr) return nAffecte(pSource, m);
  const int64_t nAvant = nLongueur();
  if (bTailleHorsLimite(nAvant + m)) return kResultSizeOutOfRange;
  // Appending a piece of this string to itself: the buffer may move or be replaced while it is prepared, so
  // the source is found again by its place in the text.
  const bool bSoiMeme = m > 0 && bDansBloc(m_pTexte, pSource);
  ChaineVMBase garde;  // holds the old buffer, which then counts as shared and is copied, not moved
  int64_t nDecalage = 0;
  if (bSoiMeme) {
    // For "abc" with a source at its second letter and m = 2, the offset is 1; the second
    // reference makes nPrepareEcriture copy, and the units read from the old buffer give "abcbc".
    nDecalage = pSource - m_pTexte;
    garde = *this;
  }
  const int32_t nCode = nPrepareEcriture(nAvant + m);
  if (nCode != kResultOk) return nCode;
  if (bSoiMeme) pSource = garde.m_pTexte + nDecalage;
  // Cleared only now that the header is this string's own; earlier it could have changed the flags
  // of other strings.
  EnteteDe(m_pTexte)->nFlags &= ~kVmStringMarker;
  CopieTexte(pSource, m, nAvant);
  return kResultOk;
}

// Only -1 asks for the source to be measured; 0 and other negative lengths empty the string, as
// does a null source.
template <typename Unite>
int32_t ChaineVMBase<Unite>::nAffecte(const Unite* pSource, int64_t m) {
  if (m == -1) m = nLongueurSource(pSource);
  if (m <= 0 || pSource == nullptr) {
    Libere();
    return kResultOk;
  }
  if (bTailleHorsLimite(m)) return kResultSizeOutOfRange;
  if (m_pTexte == nullptr || nLitReferencesChaineVM(m_pTexte) > 1) {
    // A fresh buffer; the old one (which may hold the source) goes only once the text is copied.
    ChaineVMBase nouvelle;
    const int32_t nCode = nouvelle.nAlloue(m, pSource, m);
    if (nCode != kResultOk) return nCode;
    *this = static_cast<ChaineVMBase&&>(nouvelle);
    return kResultOk;
  }
  if (static_cast<uint64_t>(m) * sizeof(Unite) > EnteteDe(m_pTexte)->nCapacite) {
    // Tested before the reallocation, while the old address can still be compared with the source.
    const bool bSoiMeme = bDansBloc(m_pTexte, pSource);
    const int64_t nDecalage = bSoiMeme ? pSource - m_pTexte : 0;
    void* p = m_pTexte;
    const int32_t nCode = nBlocRealloue(&p, static_cast<uint32_t>(m * sizeof(Unite)));
    m_pTexte = static_cast<Unite*>(p);
    if (nCode != kResultOk) return nCode;
    if (bSoiMeme) pSource = m_pTexte + nDecalage;
  }
  CopieTexte(pSource, m, 0);
  return kResultOk;
}

// The mark lives in the header, so every string sharing the buffer sees it change; an empty string
// has nowhere to keep it.
template <typename Unite>
void ChaineVMBase<Unite>::SetMarque(int32_t bMarque) {
  if (m_pTexte == nullptr) return;
  uint32_t& nFlags = EnteteDe(m_pTexte)->nFlags;
  nFlags = bMarque ? (nFlags | kVmStringMarker) : (nFlags & ~kVmStringMarker);
}

// The method bodies are visible only here, so these two instantiations are what other sources link
// against.
template class ChaineVMBase<wchar_t>;
template class ChaineVMBase<char>;

}  // namespace ox

void LibereChaineVM(void* pTexte) {
  if (pTexte == nullptr) return;
  // The decrement returns the new count, so just one of several concurrent releases sees zero and
  // frees the buffer.
  if (InterlockedDecrement(reinterpret_cast<volatile LONG*>(&ox::EnteteDe(pTexte)->nRef)) == 0 &&
      pclAllocateurVM != nullptr) {
    pclAllocateurVM->Libere(pTexte);
  }
}

// ---- Formatting and concatenation

int32_t nFormateTexteV(wchar_t* pBuffer, int64_t nCapacite, const wchar_t* pszFormat, va_list arguments) {
  if (pBuffer == nullptr || nCapacite <= 0) return -1;
  // The C runtime's own wide formatting, in which %s is a UTF-16 text (MinGW's replacement reads it as 8-bit).
  const int n =
      _vsnwprintf(pBuffer, static_cast<size_t>(std::min<int64_t>(nCapacite, 0x7FFFFFFF)), pszFormat, arguments);
  // The runtime writes no terminator when the text fills the buffer. With a capacity of 4, "abcd"
  // returns 4 but leaves "abc".
  pBuffer[nCapacite - 1] = 0;
  return n < 0 ? -1 : n;
}

// A null text counts as length 0; pnLongueurs must have room for nTextes entries.
int64_t nLongueursTextes(int32_t nTextes, const wchar_t* const* ppTextes, int64_t* pnLongueurs) {
  int64_t nTotal = 0;
  for (int32_t i = 0; i < nTextes; ++i) {
    pnLongueurs[i] = ppTextes[i] == nullptr ? 0 : static_cast<int64_t>(wcslen(ppTextes[i]));
    nTotal += pnLongueurs[i];
  }
  return nTotal;
}

int32_t CChaineVM::nFormate(const wchar_t* pszFormat, ...) {
  va_list arguments;
  va_start(arguments, pszFormat);
  const int32_t nCode = nFormateV(pszFormat, arguments);
  va_end(arguments);
  return nCode;
}

int32_t CChaineVM::nFormateV(const wchar_t* pszFormat, va_list arguments) {
  if (pszFormat == nullptr) {
    Libere();
    return ox::kResultOk;
  }
  // Measuring uses up an argument list, so it works on a copy and leaves the original for the
  // formatting.
  va_list mesure;
  va_copy(mesure, arguments);
  const int nEstime = _vscwprintf(pszFormat, mesure);
  va_end(mesure);
  if (nEstime <= 0) {
    Libere();
    return nEstime < 0 ? ox::kResultNoView : ox::kResultOk;
  }
  // An argument may be this string's own text: the result is formatted into a buffer of its own, and the old
  // text is released only after it has been read.
  CChaineVM resultat;
  // The extra unit is for the terminator that nFormateTexteV forces into the last place: "abc"
  // measures 3 and needs 4, or its last letter would be lost.
  const int32_t nCode = resultat.nReserve(int64_t{nEstime} + 1);
  if (nCode != ox::kResultOk) {
    // Unlike nAjoute, a failure here empties the string.
    Libere();
    return nCode;
  }
  resultat.m_pTexte[0] = 0;
  nFormateTexteV(resultat.m_pTexte, int64_t{nEstime} + 1, pszFormat, arguments);
  // Measured on the text itself, so a zero character put in by an argument ends it there.
  resultat.SetLongueur(static_cast<int64_t>(wcslen(resultat.m_pTexte)));
  *this = static_cast<CChaineVM&&>(resultat);
  return ox::kResultOk;
}

// The caller must own the buffer alone and have written n units into it; a length of 0 or less
// releases the text.
void CChaineVM::SetLongueur(int64_t n) {
  if (m_pTexte == nullptr) return;
  if (n <= 0) {
    Libere();
    return;
  }
  ox::BlocFixeLongueur(m_pTexte, static_cast<uint32_t>(n * 2));
}

int32_t CChaineVM::nReserve(int64_t n) {
  if (ox::bTailleHorsLimite(n)) return ox::kResultSizeOutOfRange;
  return m_pTexte == nullptr ? nAlloue(n, nullptr, 0) : nPrepareEcriture(n);
}

// Expects room for nTotal units, which must equal nPremier plus all the lengths.
int32_t CChaineVM::CopieMorceaux(int32_t nTextes, const wchar_t* const* ppTextes, const int64_t* pnLongueurs,
                                 int64_t nPremier, int64_t nTotal) {
  int64_t nPosition = nPremier;
  for (int32_t i = 0; i < nTextes; ++i) {
    // A piece of length 0 may be a null pointer, which memcpy must not receive.
    if (pnLongueurs[i] == 0) continue;
    memcpy(m_pTexte + nPosition, ppTextes[i], pnLongueurs[i] * sizeof(wchar_t));
    nPosition += pnLongueurs[i];
  }
  SetLongueur(nTotal);
  return ox::kResultOk;
}

int32_t CChaineVM::nConcateneN(int32_t nTextes, ...) {
  va_list textes;
  va_start(textes, nTextes);
  const int32_t nCode = nConcateneNV(nTextes, textes);
  va_end(textes);
  return nCode;
}

int32_t CChaineVM::nConcateneNV(int32_t nTextes, va_list textes) {
  if (nTextes <= 0) {
    Libere();
    return ox::kResultOk;
  }
  std::vector<const wchar_t*> morceaux(nTextes);
  // The arguments can be walked only once, but the pieces are needed twice, for measuring and for
  // copying.
  for (auto& pMorceau : morceaux) pMorceau = va_arg(textes, const wchar_t*);
  std::vector<int64_t> longueurs(nTextes);
  const int64_t nTotal = nLongueursTextes(nTextes, morceaux.data(), longueurs.data());
  if (nTotal == 0) {
    Libere();
    return ox::kResultOk;
  }
  // A piece may be this string's own text: the result is built in a buffer of its own, and the old text is
  // released only after it has been read.
  CChaineVM resultat;
  const int32_t nCode = resultat.nReserve(nTotal);
  if (nCode != ox::kResultOk) {
    Libere();
    return nCode;
  }
  resultat.CopieMorceaux(nTextes, morceaux.data(), longueurs.data(), 0, nTotal);
  *this = static_cast<CChaineVM&&>(resultat);
  return ox::kResultOk;
}

void CChaineVMA::Tronque(int64_t n) {
  // Only shortens: a length equal to or beyond the present one changes nothing.
  if (m_pTexte == nullptr || n < 0 || n >= nLongueur()) return;
  if (n == 0) {
    Libere();
    return;
  }
  if (nPrepareEcriture(n) != ox::kResultOk) return;  // the shared text stays whole when no copy can be made
  ox::EnteteDe(m_pTexte)->nFlags &= ~ox::kVmStringMarker;
  ox::BlocFixeLongueur(m_pTexte, static_cast<uint32_t>(n));
  m_pTexte[n + 1] = 0;
}

// Brings the header back in line with a text that holds an earlier zero: length 10 with a zero at
// index 4 becomes 4.
void CChaineVMA::AjusteLongueur() {
  if (m_pTexte == nullptr) return;
  const int64_t nAncienne = nLongueur();
  const void* pZero = memchr(m_pTexte, 0, static_cast<size_t>(nAncienne));
  if (pZero != nullptr) Tronque(static_cast<const char*>(pZero) - m_pTexte);
}

int32_t PrepareEcritureVM(CChaineVM& sChaine) { return sChaine.nPrepareEcriture(sChaine.nLongueur()); }

// Returns the number of replacements: "a-b-c" with "-" becomes "a_b_c" and gives 2. A 0 can also
// mean that no private copy could be made, and the text is then unchanged.
int32_t RemplaceCaractereVM(CChaineVM& sChaine, wchar_t c) {
  constexpr wchar_t kSouligne = L'_';
  if (c == kSouligne || sChaine.nLongueur() < 1) return 0;
  if (PrepareEcritureVM(sChaine) != 0) return 0;
  int32_t n = 0;
  // Fetched after the preparation, which may have moved the text to another buffer.
  wchar_t* p = sChaine.pTexte();
  for (int64_t i = 0, nLongueur = sChaine.nLongueur(); i < nLongueur; ++i)
    if (p[i] == c) {
      p[i] = kSouligne;
      ++n;
    }
  return n;
}
