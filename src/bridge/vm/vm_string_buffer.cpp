/*
 * Shares, allocates, resizes, fills and converts string buffers, seen as raw bytes behind a
 * pointer to the text. ChaineVMCopieOctets writes without checking for room or other holders, so
 * its callers first make the buffer unique and large enough. Replacements are completed before the
 * old buffer is released, except in the two conversions to 8-bit text, which empty the variable
 * first. The memory capture appends to its global target through the same helpers.
 */
#include "bridge/vm/vm_string_buffer.h"

#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <algorithm>

#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_block.h"
#include "core/strings/wide_string.h"

using ox::EnteteDe;
using ox::kResultNoView;
using ox::kResultOk;
using ox::kResultSizeOutOfRange;

// Not owned here: the string must outlive the time during which this points to it.
CChaineVMA* gpclCibleCaptureMemoire = nullptr;

namespace {
constexpr uint32_t kPageCode1252 = 1252;
}  // namespace

// The old pointer is overwritten without a release, so the destination must not hold a reference
// yet; ChaineVMAffecteRef is for one that does.
void ChaineVMCopieRef(void** ppDestination, void* pSource) {
  *ppDestination = pSource;
  ox::AjouteReferenceChaineVM(pSource);
}

void ChaineVMAffecteRef(void** ppDestination, void* pSource) {
  // The new reference comes first: if both are the same buffer with a count of 1, it goes to 2 and
  // back to 1, whereas releasing first would free it.
  ox::AjouteReferenceChaineVM(pSource);
  LibereChaineVM(*ppDestination);
  *ppDestination = pSource;
}

int32_t nChaineVMAlloueOctets(void** ppVariable, int64_t nTaille, const void* pSource, int64_t nCompte) {
  // A size of 0 succeeds without touching the variable, which keeps its old text if it had one.
  if (nTaille == 0) return kResultOk;
  if (ox::bTailleHorsLimite(nTaille)) return kResultSizeOutOfRange;
  // The count is forced into the buffer: for a size of 10, a count of 15 becomes 10 and a negative
  // one becomes 0.
  nCompte = std::clamp<int64_t>(nCompte, 0, nTaille);
  void* pNouveau = nullptr;
  const int32_t nCode = ox::nBlocAlloue(&pNouveau, static_cast<uint32_t>(nTaille));
  if (nCode != kResultOk) return nCode;
  if (pSource != nullptr && nCompte > 0) memcpy(pNouveau, pSource, nCompte);
  // The length is nCompte even when the source is null; the caller then has to fill those bytes.
  ox::BlocFixeLongueur(pNouveau, static_cast<uint32_t>(nCompte));
  // Released only after the copy, because the source may lie inside the old buffer.
  LibereChaineVM(*ppVariable);
  *ppVariable = pNouveau;
  return kResultOk;
}

void ChaineVMCopieOctets(void** ppVariable, const void* pSource, int64_t n, int64_t nDecalage) {
  if (pSource == nullptr || *ppVariable == nullptr || n < 0 || nDecalage < 0) return;
  // The source may be the buffer's own text, so the two ranges can overlap.
  memmove(static_cast<char*>(*ppVariable) + nDecalage, pSource, n);
  ox::BlocFixeLongueur(*ppVariable, static_cast<uint32_t>(nDecalage + n));
}

int32_t nChaineVMPrepareOctets(void** ppVariable, int64_t nTaille) {
  if (ox::bTailleHorsLimite(nTaille)) return kResultSizeOutOfRange;
  if (*ppVariable == nullptr) return nChaineVMAlloueOctets(ppVariable, nTaille, nullptr, 0);
  if (ox::nLitReferencesChaineVM(*ppVariable) > 1) {
    void* pAncien = *ppVariable;
    void* pNouveau = nullptr;
    // A shared text of 12 bytes prepared for 8 keeps 8 bytes in the copy; prepared for 20, it
    // keeps 12.
    const int64_t nGarde = std::min<int64_t>(EnteteDe(pAncien)->nLongueur, nTaille);
    const int32_t nCode = nChaineVMAlloueOctets(&pNouveau, nTaille, pAncien, nGarde);
    if (nCode != kResultOk) return nCode;  // the variable keeps the shared text
    // For a size of 0 nothing was allocated: pNouveau is null, there is no header to receive the
    // flags, and the variable becomes the empty string.
    if (pNouveau != nullptr) EnteteDe(pNouveau)->nFlags = EnteteDe(pAncien)->nFlags;
    *ppVariable = pNouveau;
    LibereChaineVM(pAncien);
    return kResultOk;
  }
  // A unique buffer that is already large enough is left alone, so this step neither shrinks it
  // nor changes its length.
  if (static_cast<uint64_t>(nTaille) <= EnteteDe(*ppVariable)->nCapacite) return kResultOk;
  return ox::nBlocRealloue(ppVariable, static_cast<uint32_t>(nTaille));
}

int32_t ChaineVMRedimensionne(void** ppVariable, const void* pSource, int64_t n) {
  if (n == 0) {
    LibereChaineVM(*ppVariable);
    *ppVariable = nullptr;
    return kResultOk;
  }
  if (ox::bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  // With no buffer, or one that others hold, the content goes into a new buffer; the other holders
  // keep the old text.
  if (*ppVariable == nullptr || ox::nLitReferencesChaineVM(*ppVariable) > 1) {
    void* pNouveau = nullptr;
    const int32_t nCode = nChaineVMAlloueOctets(&pNouveau, n, pSource, n);
    if (nCode != kResultOk) return nCode;
    LibereChaineVM(*ppVariable);
    *ppVariable = pNouveau;
    return kResultOk;
  }
  if (static_cast<uint64_t>(n) > EnteteDe(*ppVariable)->nCapacite) {
    // The resize may move the buffer and leave a source inside it pointing at the old place, so
    // its offset is noted to rebuild the pointer afterwards.
    const bool bSoiMeme = ox::bDansBloc(*ppVariable, pSource);
    const ptrdiff_t nDecalage = bSoiMeme ? static_cast<const char*>(pSource) - static_cast<char*>(*ppVariable) : 0;
    const int32_t nCode = ox::nBlocRealloue(ppVariable, static_cast<uint32_t>(n));
    if (nCode != kResultOk) return nCode;
    if (bSoiMeme) pSource = static_cast<char*>(*ppVariable) + nDecalage;
  }
  ChaineVMCopieOctets(ppVariable, pSource, n, 0);
  return kResultOk;
}

int32_t nChaineVMFixeLongueurOctets(void** ppVariable, int64_t n) {
  if (*ppVariable == nullptr) return nChaineVMAlloueOctets(ppVariable, n, nullptr, n);
  const int32_t nCode = nChaineVMPrepareOctets(ppVariable, n);
  // Preparing a shared buffer for 0 bytes leaves the variable null, and there is then no header to
  // write to.
  if (nCode == kResultOk && *ppVariable != nullptr) ox::BlocFixeLongueur(*ppVariable, static_cast<uint32_t>(n));
  return nCode;
}

int32_t nChaineVMAAffecte1252(void** ppVariable, const wchar_t* pszTexte, int64_t n) {
  // Released before anything can fail, so an error leaves the string empty rather than with its
  // old text.
  LibereChaineVM(*ppVariable);
  *ppVariable = nullptr;
  if (n <= 0 || pszTexte == nullptr) return kResultOk;
  if (ox::bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  // With no output buffer the call only answers the number of bytes needed; the second call
  // converts.
  const int nBesoin = WideCharToMultiByte(1252, 0, pszTexte, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
  if (nBesoin <= 0) return kResultNoView;
  const int32_t nCode = nChaineVMAlloueOctets(ppVariable, nBesoin, nullptr, 0);
  if (nCode != kResultOk) return nCode;
  const int nConverti = WideCharToMultiByte(1252, 0, pszTexte, static_cast<int>(n), static_cast<char*>(*ppVariable),
                                            nBesoin, nullptr, nullptr);
  if (nConverti <= 0) {
    LibereChaineVM(*ppVariable);
    *ppVariable = nullptr;
    return kResultNoView;
  }
  ox::BlocFixeLongueur(*ppVariable, static_cast<uint32_t>(nConverti));
  return kResultOk;
}

int32_t ChaineVMAffecteN(void** ppVariable, const wchar_t* pszTexte, int64_t n, int64_t nExtra, uint32_t nCodePage) {
  LibereChaineVM(*ppVariable);
  *ppVariable = nullptr;
  if (pszTexte == nullptr) return kResultOk;
  if (n == -1) n = static_cast<int64_t>(wcslen(pszTexte));
  if (n <= 0) return kResultOk;
  if (ox::bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  const int nBesoin = WideCharToMultiByte(nCodePage, 0, pszTexte, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
  if (nBesoin <= 0) return kResultNoView;
  // The local string owns the new buffer until pDetache, so the early returns below free it.
  CChaineVMA chaine;
  // For 5 bytes of text and an nExtra of 10, room for 16 is requested; the length set below counts
  // only the converted bytes.
  const int32_t nCode = chaine.nAlloue(int64_t{nBesoin} + std::max<int64_t>(nExtra, 0) + 1, nullptr, 0);
  if (nCode != kResultOk) return nCode;
  const int nConverti =
      WideCharToMultiByte(nCodePage, 0, pszTexte, static_cast<int>(n), chaine.pTexte(), nBesoin, nullptr, nullptr);
  if (nConverti <= 0) return kResultNoView;
  ox::BlocFixeLongueur(chaine.pTexte(), static_cast<uint32_t>(nConverti));
  *ppVariable = chaine.pDetache();
  return kResultOk;
}

int32_t nChaineVMAffecteDepuisCP(void** ppVariable, const char* pszTexte, int64_t n, int64_t nExtra,
                                 uint32_t nCodePage) {
  // The variable is not touched before the conversion has succeeded, so an empty text or an error
  // keeps the old content.
  if (pszTexte == nullptr) return kResultOk;
  if (n == -1) n = static_cast<int64_t>(strlen(pszTexte));
  if (n <= 0) return kResultOk;
  if (ox::bTailleHorsLimite(n)) return kResultSizeOutOfRange;
  // Code page 1252 is the library's own table, which gives the five bytes that the code page leaves undefined
  // their own code points; the others are the system's.
  const bool b1252 = nCodePage == kPageCode1252;
  // The library's table gives one UTF-16 unit per byte, so n is already the size needed.
  const int nBesoin =
      b1252 ? static_cast<int>(n) : MultiByteToWideChar(nCodePage, 0, pszTexte, static_cast<int>(n), nullptr, 0);
  if (nBesoin <= 0) return kResultNoView;
  CChaineVM chaine;
  const int32_t nCode = chaine.nAlloue(int64_t{nBesoin} + std::max<int64_t>(nExtra, 0) + 1, nullptr, 0);
  if (nCode != kResultOk) return nCode;
  const int nConverti =
      b1252 ? nConvertitDepuis1252(pszTexte, static_cast<int32_t>(n), chaine.pTexte(), nBesoin)
            : MultiByteToWideChar(nCodePage, 0, pszTexte, static_cast<int>(n), chaine.pTexte(), nBesoin);
  if (nConverti <= 0) return kResultNoView;
  // The header counts bytes: 5 converted characters give a length of 10.
  ox::BlocFixeLongueur(chaine.pTexte(), static_cast<uint32_t>(nConverti * 2));
  LibereChaineVM(*ppVariable);
  *ppVariable = chaine.pDetache();
  return kResultOk;
}

int32_t nAjouteCaptureMemoire(const void* pOctets, int64_t n) {
  // Without a target nothing is being captured, which counts as success.
  if (n == 0 || gpclCibleCaptureMemoire == nullptr) return kResultOk;
  if (n < 0) return kResultSizeOutOfRange;
  void** ppVariable = gpclCibleCaptureMemoire->ppVariable();
  if (*ppVariable == nullptr) return ChaineVMRedimensionne(ppVariable, pOctets, n);
  const int64_t nLongueur = EnteteDe(*ppVariable)->nLongueur;
  if (ox::bTailleHorsLimite(nLongueur + n)) return kResultSizeOutOfRange;
  // With 100 bytes captured and 20 more to add, the buffer is prepared for 120, the new bytes go
  // to offset 100 and the length becomes 120.
  const int32_t nCode = nChaineVMPrepareOctets(ppVariable, nLongueur + n);
  if (nCode != kResultOk) return nCode;
  ChaineVMCopieOctets(ppVariable, pOctets, n, nLongueur);
  return kResultOk;
}
