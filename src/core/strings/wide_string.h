// The library's own wide string and the helpers on raw NUL-terminated UTF-16 texts.
#ifndef CORE_STRINGS_WIDE_STRING_H_
#define CORE_STRINGS_WIDE_STRING_H_

#include <stdarg.h>
#include <stdint.h>

#include <utility>

#include "core/text/message_arguments.h"

// A string held as one pointer to a C-runtime heap block of NUL-terminated UTF-16 text.
//
// There is no length and no capacity field: the length is always counted up to the terminator, and every
// lengthening resizes the block to exactly (length + 1) units. A null pointer and a block holding only the
// terminator are both the empty string; only `bExtraitElement` tells them apart. Lengths and indexes are
// signed counts of UTF-16 units (a surrogate pair counts as two); searches answer -1 when nothing is found.
//
// Formats are printf-style with the library's wide formatter: `%s` and `%ls` take UTF-16 text, `%hs` 8-bit
// text, and the size prefixes "h", "l", "ll", "I32" and "I64" are understood.
//
// Allocation failures raise std::bad_alloc ("bad allocation") and leave the string unchanged.
class CChaine {
 public:
  CChaine() = default;
  // A copy of the text, percent signs and all: a text is never read as a format. The empty text gives the
  // one-terminator form, null the null string.
  explicit CChaine(const wchar_t* text);
  // The text that a pattern makes of its arguments; only for a pattern that the code itself wrote.
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  explicit CChaine(const wchar_t* format, Args... args) {
    Formate(format, args...);
  }
  CChaine(const CChaine& other) { AffecteChaine(other); }
  CChaine(CChaine&& other) noexcept : m_psz(std::exchange(other.m_psz, nullptr)) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): AffecteChaine returns at once on itself.
  CChaine& operator=(const CChaine& other) {
    AffecteChaine(other);
    return *this;
  }
  CChaine& operator=(CChaine&& other) noexcept;
  ~CChaine();

  // The text; null for the null form of the empty string.
  const wchar_t* psz() const { return m_psz; }
  // The text, never null.
  const wchar_t* pszOuVide() const { return m_psz ? m_psz : L""; }
  wchar_t* pszTampon() { return m_psz; }
  bool bVide() const { return !m_psz || !m_psz[0]; }

  // Hands the block over to the caller (who frees it with free()); the string becomes null.
  wchar_t* pszDetache() { return std::exchange(m_psz, nullptr); }
  // Takes over a C-runtime block of NUL-terminated text.
  void Prend(wchar_t* block);

  void Vide();
  int32_t nLongueur() const;

  void Affecte(const wchar_t* text);
  void AffecteN(const wchar_t* text, int32_t n);
  void AffecteChaine(const CChaine& other);
  void AffecteCaractere(wchar_t unit);
  void AffecteConcatenation(const wchar_t* a, const wchar_t* b, const wchar_t* c);
  void AffecteEntier(int32_t value);
  void AffecteEntier64(int64_t value);
  void AjouteEntier(int32_t value);

  void Ajoute(const wchar_t* text);
  void AjouteN(const wchar_t* text, int32_t n);
  void AjouteCaractere(wchar_t unit);
  void AjouteLigne(const wchar_t* text);
  void InsereCaractereDebut(wchar_t unit);
  void InsereDebut(const wchar_t* text);
  CChaine Concatene(const wchar_t* text) const;

  void Tronque(int32_t n);
  void FixeLongueur(int32_t n, wchar_t padding);
  void Supprime(int32_t index, int32_t count);
  void RemplacePlage(int32_t index, int32_t count, const wchar_t* text);

  CChaine Milieu(int32_t index, int32_t count) const;
  CChaine Gauche(int32_t count) const;
  CChaine Droite(int32_t count) const;
  CChaine SuiteDepuis(int32_t index) const;

  // The unit at the index, 0 for a null string. The index must lie within 0 to the length.
  wchar_t cCaractere(int32_t index) const { return m_psz ? m_psz[index] : 0; }
  int32_t nChercheCaractere(wchar_t unit) const;
  int32_t nCherche(const wchar_t* text, int32_t start) const;
  int32_t nChercheDernier(const wchar_t* text) const;
  int32_t nCompteOccurrences(const wchar_t* text) const;
  void Remplace(const wchar_t* oldText, const wchar_t* newText);
  void RemplaceCaractere(wchar_t from, wchar_t to);

  bool bEgal(const wchar_t* text) const;
  bool bEgalChaine(const CChaine& other) const;
  // Through the virtual machine's string service (locale 0x400, flags 3).
  bool bEgalSansCasse(const wchar_t* text) const;
  bool bEgalChaineSansCasse(const CChaine& other) const;
  bool bCommencePar(const wchar_t* text) const;

  // Element `index` (from 0; a negative index gives element 0) of the text cut at each separator. False when
  // the string is null or the element does not exist; an empty element is the one-terminator form.
  bool bExtraitElement(int32_t index, const wchar_t* separator, CChaine& element) const;
  // The same with a one-unit separator; false also for the one-terminator form and for a negative index.
  bool bExtraitElementCar(int32_t index, wchar_t separator, CChaine& element) const;

  void SupprimeEspacesFin();
  void SupprimeEspaces();
  void Majuscules();
  void SansAccents();
  void Inverse();
  // The value of the leading decimal digits, wrapping modulo 2^64.
  uint64_t nVersEntier64() const;

  int32_t Formate(const wchar_t* format, ...);
  int32_t FormateListe(const wchar_t* format, va_list arguments);
  void AjouteFormate(const wchar_t* format, ...);
  // Through FormatMessageW: the message text's inserts %1, %2 ... take the arguments in order. The string is
  // unchanged when the system call fails.
  // Only the given arguments are read, whatever the inserts ask (`FormateMessageSysteme`).
  template <typename... Args>
  void FormateMessage(const wchar_t* message, const Args&... args) {
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { FormateMessageListe(message, list); }, args...);
  }
  void FormateMessageListe(const wchar_t* message, ox::MessageArguments arguments);

  // Resizes the block to `length` + 1 units, keeping the text up to the old length (used by writers that
  // fill the block themselves; they must terminate it).
  void Redimensionne(int32_t length);

 private:
  wchar_t* m_psz = nullptr;
};

// Raw-text helpers on NUL-terminated UTF-16 texts.

int32_t CopieTexteN(wchar_t* destination, int32_t capacity, const wchar_t* source, int32_t n);
int32_t CopieTexteNA(char* destination, int32_t capacity, const char* source);
int32_t ConcateneTexte(wchar_t* buffer, int32_t capacity, const wchar_t* text);
// A copy in a new C-runtime block; null when allocation fails.
wchar_t* pszDupliqueTexte(const wchar_t* text);
int32_t nCopieTexte10(wchar_t field[11], const wchar_t* text);
int32_t nLongueurBornee(const wchar_t* text, int32_t n);
void SupprimeBlancsFinTexte(wchar_t* text);
void SupprimeCaractereFinTexte(wchar_t* text, wchar_t unit);
void SupprimeEspacesDebutTexte(wchar_t* text);
void SupprimeBlancsTexte(wchar_t* text);
const wchar_t* pszChercheTexteSansCasse(const wchar_t* text, const wchar_t* pattern);
const wchar_t* pszDerniereFinLigne(const wchar_t* text, int32_t index);
bool bEstTexteRTF(const wchar_t* text);
// Converts the whole text, terminator included, into a new C-runtime block of the needed size + 1 bytes;
// `length` counts the text's terminator. On failure both outputs are 0.
bool bConvertitEnMultiOctet(const wchar_t* text, char** block, int32_t* length, uint32_t codePage);

// Windows-1252 conversions.
bool bCaractereVers1252(wchar_t unit, uint8_t* byte);
wchar_t cCaractereDepuis1252(uint8_t byte);
int32_t nConvertitDepuis1252(const char* text, int32_t count, wchar_t* destination, int32_t capacity);

// Upper bounds of a formatted length, used to size a block before formatting.
int32_t nEstimeLongueurFormat(const wchar_t* format, va_list arguments);
int32_t nEstimeLongueurFormatA(const char* format, va_list arguments);

#endif  // CORE_STRINGS_WIDE_STRING_H_
