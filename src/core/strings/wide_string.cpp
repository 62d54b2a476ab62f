/*
 * Implements a string that owns one malloc block of wide units, and helpers that work on raw
 * texts. The length is not stored: it is counted up to the terminator when needed, so each change
 * must leave the block terminated. Redimensionne provides the room but writes no terminator, which
 * its callers do straight after. Operations whose input may lie in the string's own block build
 * the result apart before they touch the block. A null block reads as an empty text. Substring
 * methods end in Milieu, and formatting goes through ox::AppendFormatted.
 */
#include "core/strings/wide_string.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <new>
#include <string>

#include <ox220obj/vm_string_service.h>

#include "core/strings/text_compare.h"
#include "core/strings/text_format.h"
#include "core/text/host_texts.h"

namespace {

int32_t Length(const wchar_t* text) { return text ? int32_t(wcslen(text)) : 0; }

// The index of `pattern` in `text` at or after `start`; an empty pattern is found at `start`; -1 when absent.
int32_t Find(const wchar_t* text, const wchar_t* pattern, int32_t start) {
  // The start must lie within the text, terminator included, because it is added to the pointer
  // unchecked.
  if (!pattern[0]) return start;
  const wchar_t* found = wcsstr(text + start, pattern);
  return found ? int32_t(found - text) : -1;
}

}  // namespace

CChaine::CChaine(const wchar_t* text) {
  if (text) AffecteN(text, int32_t(wcslen(text)));
}

CChaine& CChaine::operator=(CChaine&& other) noexcept {
  // Without this test, moving a string onto itself would free the block and then store the freed
  // pointer again.
  if (this != &other) {
    free(m_psz);
    m_psz = std::exchange(other.m_psz, nullptr);
  }
  return *this;
}

CChaine::~CChaine() { free(m_psz); }

// Takes ownership of the block, which must come from malloc or realloc because it is later
// released with free. Handing back the block already held does nothing, as it would otherwise be
// freed and kept.
void CChaine::Prend(wchar_t* block) {
  if (block == m_psz) return;
  free(m_psz);
  m_psz = block;
}

// Leaves a null pointer, not an allocated empty text. Pointers taken from the string before are no
// longer valid.
void CChaine::Vide() {
  free(m_psz);
  m_psz = nullptr;
}

int32_t CChaine::nLongueur() const { return Length(m_psz); }

// Makes room for the given number of units and a terminator. After growing, the old text is still
// there; after shrinking it may have lost its terminator; from a null block the content is
// undefined. The caller must therefore write the terminator before anything measures the length.
void CChaine::Redimensionne(int32_t length) {
  if (length < 0) length = 0;
  const size_t bytes = (size_t(length) + 1) * sizeof(wchar_t);
  void* block = m_psz ? realloc(m_psz, bytes) : malloc(bytes);
  // The member is replaced after this test, so when memory runs out the string still owns its old
  // block.
  if (!block) throw std::bad_alloc();
  m_psz = static_cast<wchar_t*>(block);
}

// A null or empty text releases the block, so the string ends as null rather than as an allocated
// "".
void CChaine::Affecte(const wchar_t* text) {
  if (!text || !text[0]) {
    Vide();
    return;
  }
  if (text == m_psz) return;
  const int32_t current = nLongueur();
  if (m_psz && text > m_psz && text <= m_psz + current) {
    // A text inside this string's own block: copy it out before the block moves.
    const std::wstring copy(text);
    Affecte(copy.c_str());
    return;
  }
  const int32_t length = Length(text);
  // A text of the same length is written into the existing block without moving it.
  if (length != current || !m_psz) Redimensionne(length);
  memcpy(m_psz, text, (size_t(length) + 1) * sizeof(wchar_t));
}

// Here n is an upper bound: "abc" with n = 5 gives three units, and a negative n gives none.
// Unlike Affecte, an empty result from a non-null text stays an allocated empty string.
void CChaine::AffecteN(const wchar_t* text, int32_t n) {
  if (!text) {
    Vide();
    return;
  }
  const int32_t length = nLongueurBornee(text, n);
  // The text may be part of this string, as when bExtraitElement writes into its own source, so it
  // is copied before the block is resized.
  const std::wstring copy(text, size_t(length));
  Redimensionne(length);
  memcpy(m_psz, copy.data(), size_t(length) * sizeof(wchar_t));
  m_psz[length] = 0;
}

void CChaine::AffecteChaine(const CChaine& other) {
  if (&other == this) return;
  Affecte(other.m_psz);
}

void CChaine::AffecteCaractere(wchar_t unit) {
  if (!unit) {
    Vide();
    return;
  }
  const wchar_t text[2] = {unit, 0};
  Affecte(text);
}

// Null pieces are skipped. The pieces are joined apart first, so any of them may be this string's
// own text.
void CChaine::AffecteConcatenation(const wchar_t* a, const wchar_t* b, const wchar_t* c) {
  std::wstring whole;
  if (a) whole += a;
  if (b) whole += b;
  if (c) whole += c;
  Affecte(whole.c_str());
}

void CChaine::AffecteEntier(int32_t value) { AffecteEntier64(value); }

void CChaine::AffecteEntier64(int64_t value) { Affecte(std::to_wstring(value).c_str()); }

void CChaine::AjouteEntier(int32_t value) { Ajoute(std::to_wstring(value).c_str()); }

void CChaine::Ajoute(const wchar_t* text) {
  if (!text) return;
  AjouteN(text, Length(text));
}

void CChaine::AjouteN(const wchar_t* text, int32_t n) {
  if (!text || n < 1) return;
  // Units before the terminator, at most n: a last unit that is the terminator is dropped.
  const int32_t added = nLongueurBornee(text, n);
  if (added == 0) return;
  const std::wstring copy(text, size_t(added));  // the text may lie in this string's own block
  // The length must be taken before resizing, since a block newly allocated from null has no
  // terminator to count up to.
  const int32_t length = nLongueur();
  Redimensionne(length + added);
  memcpy(m_psz + length, copy.data(), size_t(added) * sizeof(wchar_t));
  m_psz[length + added] = 0;
}

void CChaine::AjouteCaractere(wchar_t unit) {
  const wchar_t text[2] = {unit, 0};
  AjouteN(text, 1);
}

// The line end is added even when the text is null.
void CChaine::AjouteLigne(const wchar_t* text) {
  Ajoute(text);
  Ajoute(L"\r\n");
}

void CChaine::InsereCaractereDebut(wchar_t unit) {
  const wchar_t text[2] = {unit, 0};
  InsereDebut(text);
}

// The new text is built apart, so a string can be inserted before itself.
void CChaine::InsereDebut(const wchar_t* text) {
  if (!text || !text[0]) return;
  std::wstring whole(text);
  if (m_psz) whole += m_psz;
  Affecte(whole.c_str());
}

CChaine CChaine::Concatene(const wchar_t* text) const {
  CChaine result;
  result.AffecteConcatenation(m_psz, text, nullptr);
  return result;
}

// Can shorten but not lengthen: an n beyond the end is ignored. The block keeps its size.
void CChaine::Tronque(int32_t n) {
  if (!m_psz || n < 0 || n > nLongueur()) return;
  m_psz[n] = 0;
}

void CChaine::FixeLongueur(int32_t n, wchar_t padding) {
  if (n < 0) n = 0;
  // The old length must be read before the resize, which may cut off the terminator. Growing "ab"
  // to 4 with "." gives "ab.."; when shrinking, the loop does not run and the terminator below
  // cuts the text.
  const int32_t length = nLongueur();
  Redimensionne(n);
  for (int32_t i = length; i < n; ++i) m_psz[i] = padding;
  m_psz[n] = 0;
}

void CChaine::Supprime(int32_t index, int32_t count) {
  const int32_t length = nLongueur();
  if (!m_psz || index < 0 || count < 0 || index > length) return;
  // Comparing with what remains after the index avoids adding index and count, which could
  // overflow. From "abcdef" with index 1 and count 2, the move takes "def" and its terminator, 4
  // units, and leaves "adef". A count past the end cuts the text at the index.
  if (count <= length - index) {
    memmove(m_psz + index, m_psz + index + count, (size_t(length - index - count) + 1) * sizeof(wchar_t));
  } else {
    m_psz[index] = 0;
  }
}

// For "abcdef" with index 2, count 10 and the text "X", the count is cut to 4 and the result is
// "abX". A null text just deletes the range. A string that is already empty is left alone,
// whatever the text.
void CChaine::RemplacePlage(int32_t index, int32_t count, const wchar_t* text) {
  const int32_t length = nLongueur();
  if (length == 0 || index < 0 || count < 0 || index > length) return;
  if (count > length - index) count = length - index;  // a range past the end stops at the end
  std::wstring whole(m_psz, size_t(index));
  if (text) whole += text;
  whole.append(m_psz + index + count);
  // Affecte would release the block for an empty text. This branch keeps an allocated empty string
  // instead.
  if (whole.empty()) {
    Redimensionne(0);
    m_psz[0] = 0;
  } else {
    Affecte(whole.c_str());
  }
}

// A range that starts outside the text gives an empty result, and one that runs past the end is
// shortened: "abc" from 1 for 5 units gives "bc".
CChaine CChaine::Milieu(int32_t index, int32_t count) const {
  CChaine result;
  const int32_t length = nLongueur();
  if (length == 0 || index < 0 || count < 0 || index > length) return result;
  if (count > length - index) count = length - index;
  if (count > 0) result.AffecteN(m_psz + index, count);
  return result;
}

CChaine CChaine::Gauche(int32_t count) const { return Milieu(0, count); }

CChaine CChaine::Droite(int32_t count) const {
  const int32_t length = nLongueur();
  if (count < 0) return CChaine();
  // Without this limit the start would become negative and Milieu would return nothing instead of
  // the whole text.
  if (count > length) count = length;
  return Milieu(length - count, count);
}

CChaine CChaine::SuiteDepuis(int32_t index) const {
  const int32_t length = nLongueur();
  if (index < 0 || index > length) return CChaine();
  return Milieu(index, length - index);
}

int32_t CChaine::nChercheCaractere(wchar_t unit) const {
  if (bVide()) return -1;
  // wcschr also finds the terminator, so searching a non-empty string for a zero unit answers its
  // length.
  const wchar_t* found = wcschr(m_psz, unit);
  return found ? int32_t(found - m_psz) : -1;
}

int32_t CChaine::nCherche(const wchar_t* text, int32_t start) const {
  // The start may equal the length, where just an empty pattern is found. Beyond that, Find would
  // read outside the text.
  if (bVide() || !text || start < 0 || start > nLongueur()) return -1;
  return Find(m_psz, text, start);
}

int32_t CChaine::nChercheDernier(const wchar_t* text) const {
  if (bVide() || !text || !text[0]) return -1;
  const int32_t length = nLongueur();
  const int32_t patternLength = Length(text);
  // Tries positions from the last one where the pattern still fits. A pattern longer than the text
  // makes the first index negative, so the answer is -1.
  for (int32_t i = length - patternLength; i >= 0; --i)
    if (wcsncmp(m_psz + i, text, size_t(patternLength)) == 0) return i;
  return -1;
}

// Counts matches that do not overlap: "aaaa" holds "aa" twice. An empty pattern is refused because
// the search would find it at the same place forever.
int32_t CChaine::nCompteOccurrences(const wchar_t* text) const {
  if (bVide() || !text || !text[0]) return 0;
  const int32_t patternLength = Length(text);
  int32_t count = 0;
  for (int32_t at = Find(m_psz, text, 0); at >= 0; at = Find(m_psz, text, at + patternLength)) ++count;
  return count;
}

void CChaine::Remplace(const wchar_t* oldText, const wchar_t* newText) {
  if (bVide() || !oldText || !oldText[0]) return;
  if (!newText) newText = L"";
  const int32_t oldLength = Length(oldText);
  int32_t at = Find(m_psz, oldText, 0);
  if (at < 0) return;
  std::wstring result;
  int32_t from = 0;
  // The search runs over the unchanged source and resumes after each match, so replacement text is
  // not searched again and replacing "a" by "aa" ends. In "a-b-c" with "-" replaced by "+", the
  // matches at 1 and 3 move the resume point to 2 and 4, and the tail "c" is added after the loop.
  for (; at >= 0; at = Find(m_psz, oldText, from)) {
    result.append(m_psz + from, size_t(at - from));
    result += newText;
    from = at + oldLength;
  }
  result += m_psz + from;
  // Both argument texts may lie in this block, so it is resized after their last use. An empty
  // result stays an allocated empty string.
  Redimensionne(int32_t(result.size()));
  memcpy(m_psz, result.c_str(), (result.size() + 1) * sizeof(wchar_t));
}

void CChaine::RemplaceCaractere(wchar_t from, wchar_t to) {
  if (!m_psz || !from) return;
  for (wchar_t* p = m_psz; *p; ++p)
    if (*p == from) *p = to;
}

// A null block, an empty text and a null argument all count as equal.
bool CChaine::bEgal(const wchar_t* text) const {
  if (bVide()) return !text || !text[0];
  return text && wcscmp(m_psz, text) == 0;
}

bool CChaine::bEgalChaine(const CChaine& other) const { return wcscmp(pszOuVide(), other.pszOuVide()) == 0; }

bool CChaine::bEgalSansCasse(const wchar_t* text) const {
  if (bVide() && (!text || !text[0])) return true;
  return nCompareTexteVM(text ? text : L"", pszOuVide(), ox::kIgnoreCaseAndWidth) == 0;
}

bool CChaine::bEgalChaineSansCasse(const CChaine& other) const {
  return nCompareTexteVM(pszOuVide(), other.pszOuVide(), ox::kIgnoreCaseAndWidth) == 0;
}

// An empty prefix matches even a null string. The comparison stops at the terminator, so a string
// shorter than the prefix does not match.
bool CChaine::bCommencePar(const wchar_t* text) const {
  if (!text || !text[0]) return true;
  return m_psz && wcsncmp(m_psz, text, wcslen(text)) == 0;
}

// Elements count from 0. For index 1 in "a;b;c", the first separator is at 1, so the element
// starts at 2; the next is at 3, which gives "b". A text without the separator is element 0 as a
// whole. When there are too few separators the answer is false and the output is unchanged.
bool CChaine::bExtraitElement(int32_t index, const wchar_t* separator, CChaine& element) const {
  if (!m_psz) return false;
  if (!separator) separator = L"";
  if (index < 0) index = 0;
  const int32_t separatorLength = Length(separator);
  int32_t start = 0;
  int32_t next = Find(m_psz, separator, 0);
  for (int32_t i = 0; i < index; ++i) {
    if (next < 0) return false;
    start = next + separatorLength;
    next = Find(m_psz, separator, start);
  }
  // The last element has no separator after it and runs to the end of the text.
  const int32_t end = next >= 0 ? next : nLongueur();
  element.AffecteN(m_psz + start, end - start);
  return true;
}

// Stricter than bExtraitElement: a negative index is refused here instead of being read as 0, and
// an empty string has no element at all.
bool CChaine::bExtraitElementCar(int32_t index, wchar_t separator, CChaine& element) const {
  if (bVide() || !separator || index < 0) return false;
  const wchar_t text[2] = {separator, 0};
  return bExtraitElement(index, text, element);
}

// Removes the plain space character, and from the end alone. SupprimeEspaces goes by iswspace and
// trims both ends.
void CChaine::SupprimeEspacesFin() {
  if (!m_psz) return;
  int32_t length = nLongueur();
  while (length > 0 && m_psz[length - 1] == L' ') --length;
  m_psz[length] = 0;
}

void CChaine::SupprimeEspaces() { SupprimeBlancsTexte(m_psz); }

void CChaine::Majuscules() {
  if (m_psz && m_psz[0]) CharUpperW(m_psz);
}

void CChaine::SansAccents() {
  // Without a bound string service the text keeps its accents.
  if (bVide() || !pclServiceChainesVM) return;
  const int32_t length = nLongueur();
  pclServiceChainesVM->nMappeLocaleW(ox::kLocaleAccentMapping, ox::kIgnoreCaseAndWidth, m_psz, length + 1, m_psz,
                                     length);
  m_psz[length] = 0;
}

void CChaine::Inverse() {
  const int32_t length = nLongueur();
  for (int32_t i = 0, j = length - 1; i < j; ++i, --j) std::swap(m_psz[i], m_psz[j]);
}

// Reads the digits at the start and stops at the first other unit, with no allowance for a sign or
// leading blanks: "12a" gives 12 and "-5" gives 0. A value beyond 64 bits wraps around.
uint64_t CChaine::nVersEntier64() const {
  uint64_t value = 0;
  if (!m_psz) return 0;
  for (const wchar_t* p = m_psz; *p >= L'0' && *p <= L'9'; ++p) value = value * 10 + uint64_t(*p - L'0');
  return value;
}

int32_t CChaine::Formate(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int32_t count = FormateListe(format, arguments);
  va_end(arguments);
  return count;
}

int32_t CChaine::FormateListe(const wchar_t* format, va_list arguments) {
  // The text is formatted apart, so arguments may point into this string, and an invalid format
  // leaves the string as it was and answers -1.
  std::wstring text;
  if (!ox::AppendFormatted(text, format, arguments)) return -1;
  Redimensionne(int32_t(text.size()));
  memcpy(m_psz, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  return int32_t(text.size());
}

void CChaine::AjouteFormate(const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::wstring text;
  // An invalid format adds nothing, not even the part that was formatted before the error.
  if (ox::AppendFormatted(text, format, arguments)) Ajoute(text.c_str());
  va_end(arguments);
}

void CChaine::FormateMessageListe(const wchar_t* message, ox::MessageArguments arguments) {
  FormateMessageSysteme(message, *this, arguments);
}

// Raw-text helpers.

int32_t CopieTexteN(wchar_t* destination, int32_t capacity, const wchar_t* source, int32_t n) {
  if (!destination || capacity <= 0) return 0;
  int32_t count = 0;
  if (source) {
    // One unit of the capacity is kept for the terminator: with capacity 4, "abcdef" becomes "abc"
    // and the answer is 3. A negative n sets no limit besides the capacity.
    const int32_t limit = n < 0 ? capacity - 1 : std::min(n, capacity - 1);
    while (count < limit && source[count]) {
      destination[count] = source[count];
      ++count;
    }
  }
  destination[count] = 0;
  return count;
}

int32_t CopieTexteNA(char* destination, int32_t capacity, const char* source) {
  if (!destination || capacity <= 0) return 0;
  int32_t count = 0;
  if (source)
    while (count < capacity - 1 && source[count]) {
      destination[count] = source[count];
      ++count;
    }
  destination[count] = 0;
  return count;
}

int32_t ConcateneTexte(wchar_t* buffer, int32_t capacity, const wchar_t* text) {
  const int32_t length = nLongueurBornee(buffer, capacity);
  // A buffer with no terminator within its capacity is left untouched. Otherwise the answer is the
  // number of units added, not the total length.
  if (length >= capacity) return 0;
  return CopieTexteN(buffer + length, capacity - length, text, -1);
}

// The caller releases the copy with free. When memory runs out the answer is null, whereas the
// string class throws.
wchar_t* pszDupliqueTexte(const wchar_t* text) {
  if (!text) return nullptr;
  const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  auto* copy = static_cast<wchar_t*>(malloc(bytes));
  if (copy) memcpy(copy, text, bytes);
  return copy;
}

// Keeps at most 10 units, since the eleventh is for the terminator. A null text gives an empty
// field.
int32_t nCopieTexte10(wchar_t field[11], const wchar_t* text) {
  const int32_t length = nLongueurBornee(text, 11);
  const int32_t kept = std::min(length, 10);
  if (kept) memcpy(field, text, size_t(kept) * sizeof(wchar_t));
  field[kept] = 0;
  return kept;
}

// The bound is tested before the unit is read, so a text of exactly n units needs no terminator.
int32_t nLongueurBornee(const wchar_t* text, int32_t n) {
  if (!text || n <= 0) return 0;
  int32_t length = 0;
  while (length < n && text[length]) ++length;
  return length;
}

void SupprimeBlancsFinTexte(wchar_t* text) {
  if (!text) return;
  size_t length = wcslen(text);
  while (length > 0 && iswspace(text[length - 1])) --length;
  text[length] = 0;
}

void SupprimeCaractereFinTexte(wchar_t* text, wchar_t unit) {
  if (!text) return;
  size_t length = wcslen(text);
  while (length > 0 && text[length - 1] == unit) --length;
  text[length] = 0;
}

void SupprimeEspacesDebutTexte(wchar_t* text) {
  if (!text) return;
  size_t skip = 0;
  while (text[skip] == L' ') ++skip;
  if (skip) memmove(text, text + skip, (wcslen(text + skip) + 1) * sizeof(wchar_t));
}

void SupprimeBlancsTexte(wchar_t* text) {
  if (!text) return;
  // Trimming the end first turns an all-blank text into an empty one, so the scan from the front
  // finds nothing and no move is made.
  SupprimeBlancsFinTexte(text);
  size_t skip = 0;
  while (text[skip] && iswspace(text[skip])) ++skip;
  if (skip) memmove(text, text + skip, (wcslen(text + skip) + 1) * sizeof(wchar_t));
}

// The answer points into the given text. An empty pattern gives null here, while nCherche finds it
// at the start position.
const wchar_t* pszChercheTexteSansCasse(const wchar_t* text, const wchar_t* pattern) {
  if (!text || !pattern || !pattern[0]) return nullptr;
  const size_t textLength = wcslen(text);
  const size_t patternLength = wcslen(pattern);
  if (patternLength > textLength) return nullptr;
  // CharUpperW takes a single character in place of a pointer when the high part of the argument
  // is zero, and returns the converted character the same way.
  auto upper = [](wchar_t unit) {
    return wchar_t(reinterpret_cast<uintptr_t>(CharUpperW(reinterpret_cast<LPWSTR>(uintptr_t(unit)))));
  };
  for (size_t i = 0; i + patternLength <= textLength; ++i) {
    size_t j = 0;
    while (j < patternLength && upper(text[i + j]) == upper(pattern[j])) ++j;
    if (j == patternLength) return text + i;
  }
  return nullptr;
}

const wchar_t* pszDerniereFinLigne(const wchar_t* text, int32_t index) {
  if (!text || index < 0) return nullptr;
  const int32_t length = Length(text);
  // The search begins no later than the second unit from the end, because a pair needs two units.
  // A text shorter than that gives a negative start and a null answer.
  for (int32_t i = std::min(index, length - 2); i >= 0; --i)
    if (text[i] == L'\r' && text[i + 1] == L'\n') return text + i;
  return nullptr;
}

bool bEstTexteRTF(const wchar_t* text) {
  if (!text) return false;
  static const wchar_t kPrefix[] = L"{\\rtf";
  // The loop leaves at the first difference, the terminator included, so a short text is not read
  // past its end. Letters are folded by hand, so "{\RTF1" is accepted as well.
  for (int i = 0; i < 5; ++i) {
    wchar_t unit = text[i];
    if (unit >= L'A' && unit <= L'Z') unit = wchar_t(unit - L'A' + L'a');
    if (unit != kPrefix[i]) return false;
  }
  return text[5] == L'1' || text[5] == L'{';
}

bool bConvertitEnMultiOctet(const wchar_t* text, char** block, int32_t* length, uint32_t codePage) {
  *block = nullptr;
  *length = 0;
  if (!text) return false;
  // With -1 as source length the count includes the terminator, and so does the length handed to
  // the caller: "abc" in a single-byte code page gives 4. One extra zero byte follows in the
  // block, which the caller releases with free.
  const int needed = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return false;
  auto* bytes = static_cast<char*>(malloc(size_t(needed) + 1));
  if (!bytes) throw std::bad_alloc();
  if (WideCharToMultiByte(codePage, 0, text, -1, bytes, needed, nullptr, nullptr) != needed) {
    free(bytes);
    return false;
  }
  bytes[needed] = 0;
  *block = bytes;
  *length = needed;
  return true;
}

namespace {
// Windows-1252 from 0x80 to 0x9F; 0 marks the five bytes that the code page leaves undefined.
constexpr wchar_t k1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

// Units below 0x80 and from 0xA0 to 0xFF have the same number in the code page. Others are looked
// up, and the position gives the byte: 0x201A is at index 2 and becomes 0x82. When the unit has no
// byte, the output is not written.
bool bCaractereVers1252(wchar_t unit, uint8_t* byte) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
    *byte = uint8_t(unit);
    return true;
  }
  for (int i = 0; i < 32; ++i)
    if (k1252High[i] && k1252High[i] == unit) {
      *byte = uint8_t(0x80 + i);
      return true;
    }
  return false;
}

wchar_t cCaractereDepuis1252(uint8_t byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const wchar_t unit = k1252High[byte - 0x80];
  // Bytes that the table leaves undefined keep their number, so 0x81 becomes the unit 0x0081.
  return unit ? unit : wchar_t(byte);
}

int32_t nConvertitDepuis1252(const char* text, int32_t count, wchar_t* destination, int32_t capacity) {
  if (!text) return 0;
  // A negative count takes the whole text with its terminator, so "abc" gives 4. An explicit count
  // is converted as given and no terminator is added. Without a destination the answer is the
  // capacity needed.
  const int32_t total = count < 0 ? int32_t(strlen(text)) + 1 : count;
  if (!destination || capacity <= 0) return total;
  const int32_t converted = std::min(total, capacity);
  // The cast to an unsigned byte matters where char is signed, because bytes from 0x80 up would
  // otherwise be negative.
  for (int32_t i = 0; i < converted; ++i) destination[i] = cCaractereDepuis1252(uint8_t(text[i]));
  return converted;
}

// Measures by really formatting. The count leaves out the terminator, and for an invalid format it
// includes the rest that was copied unformatted.
int32_t nEstimeLongueurFormat(const wchar_t* format, va_list arguments) {
  std::wstring text;
  ox::AppendFormatted(text, format, arguments);
  return int32_t(text.size());
}

int32_t nEstimeLongueurFormatA(const char* format, va_list arguments) {
  std::string text;
  ox::AppendFormatted(text, format, arguments);
  return int32_t(text.size());
}
