/*
 * Provides the storage beneath the typed containers: an array of fixed-size elements handled as
 * raw bytes, a linked stack of records, an array that owns its strings, and a byte buffer that can
 * be written to a stream. The raw array moves elements with memcpy and realloc and runs no
 * constructors or destructors, so CTableauChaines, whose elements are string pointers, deletes the
 * strings itself before the base drops the pointers. Growth normally passes through the virtual
 * Agrandit and ends in GrowBy. Failed allocations are thrown as std::bad_alloc, and the code that
 * holds a new string or a changed field at that moment puts things right before passing the
 * exception on.
 */
#include "core/containers/growable_array.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace ox {

namespace {
constexpr int32_t kSmallStepLimit = 100;  // past this many elements a step of 1 becomes 20
// Larger elements keep the step of 1, so that 20 spare ones do not waste much memory.
constexpr uint32_t kSmallElementSize = 256;
constexpr int32_t kLargeListStep = 20;
}  // namespace

// A step below 1 is raised to 1: ReservePlus divides by it, and a step of 0 would make no room.
UntypedArray::UntypedArray(uint32_t elementSize, int32_t growStep)
    : m_elementSize(elementSize), m_growStep(growStep < 1 ? 1 : growStep) {}

// The fields are packed: they are read and written by value, never through references.
UntypedArray::UntypedArray(UntypedArray&& other) noexcept
    : m_elementSize(other.m_elementSize),
      m_count(other.m_count),
      m_capacity(other.m_capacity),
      m_growStep(other.m_growStep),
      m_data(other.m_data) {
  // The source must forget the block, or both destructors would free it. It keeps its element size
  // and step and can be filled again.
  other.m_count = 0;
  other.m_capacity = 0;
  other.m_data = nullptr;
}

UntypedArray& UntypedArray::operator=(UntypedArray&& other) noexcept {
  if (this != &other) {
    free(m_data);
    m_elementSize = other.m_elementSize;
    m_count = other.m_count;
    m_capacity = other.m_capacity;
    m_growStep = other.m_growStep;
    m_data = other.m_data;
    other.m_count = 0;
    other.m_capacity = 0;
    other.m_data = nullptr;
  }
  return *this;
}

UntypedArray::~UntypedArray() { free(m_data); }

// Both fields change only after success. A failed realloc leaves the old block valid, so the array
// is intact when the exception leaves. Growth may move the block, which makes earlier element
// pointers invalid.
void UntypedArray::GrowBy(int32_t amount) {
  const size_t bytes = (size_t(m_capacity) + size_t(amount)) * m_elementSize;
  void* data = m_data ? realloc(m_data, bytes) : malloc(bytes);
  if (!data) throw std::bad_alloc();
  m_data = data;
  m_capacity += amount;
}

// With a step of 1 and small elements the capacity goes 100, 101, 121, 141: the larger step starts
// only once the capacity is above 100.
void UntypedArray::Agrandit() {
  int32_t step = m_growStep;
  if (step == 1 && m_capacity > kSmallStepLimit && m_elementSize <= kSmallElementSize) step = kLargeListStep;
  GrowBy(step);
}

void UntypedArray::Libere() {
  free(m_data);
  m_data = nullptr;
  m_count = 0;
  m_capacity = 0;
}

void UntypedArray::AgranditAvecPas(int32_t step) {
  // Through the virtual growth, so that a class that manages its own growth sees the request.
  const int32_t saved = std::exchange(m_growStep, step);
  try {
    Agrandit();
  } catch (...) {
    // Without this, a failed reservation would leave the temporary step in place for later growth.
    m_growStep = saved;
    throw;
  }
  m_growStep = saved;
}

// May reserve more than asked: one missing element is a step of 1, which Agrandit turns into 20
// for small elements once the capacity is above 100.
void UntypedArray::Reserve(int32_t n) {
  if (m_capacity < n) AgranditAvecPas(n - m_capacity);
}

// Makes room for n more elements, rounded up to whole steps. With count 10, capacity 12, step 4
// and n = 5, 3 are missing, (2 / 4 + 1) * 4 gives 4, and the capacity becomes 16.
void UntypedArray::ReservePlus(int32_t n) {
  const int32_t missing = m_count + n - m_capacity;
  if (missing > 0) AgranditAvecPas(((missing - 1) / m_growStep + 1) * m_growStep);
}

// The pointer answered leads into the buffer and holds only until the next growth or removal.
void* UntypedArray::pAjouteBrut(const void* element) {
  if (m_count == m_capacity) {
    // The element may lie in this array's own buffer.
    std::vector<uint8_t> copy(static_cast<const uint8_t*>(element),
                              static_cast<const uint8_t*>(element) + m_elementSize);
    Agrandit();
    void* slot = pElementBrut(m_count);
    memcpy(slot, copy.data(), m_elementSize);
    ++m_count;
    return slot;
  }
  void* slot = pElementBrut(m_count);
  memmove(slot, element, m_elementSize);
  ++m_count;
  return slot;
}

// An index equal to the count appends; others outside the range are ignored. The copy is taken
// even without growth, because shifting the tail could overwrite an element that lies in this
// buffer.
void UntypedArray::InsereBrut(const void* element, int32_t index) {
  if (index < 0 || index > m_count) return;
  std::vector<uint8_t> copy(static_cast<const uint8_t*>(element), static_cast<const uint8_t*>(element) + m_elementSize);
  if (m_count == m_capacity) Agrandit();
  memmove(pElementBrut(index + 1), pElementBrut(index), size_t(m_count - index) * m_elementSize);
  memcpy(pElementBrut(index), copy.data(), m_elementSize);
  ++m_count;
}

// Overwrites, appends or, past the end, extends the array and puts the fill element in the gap.
// With count 3, capacity 4, step 5 and index 9, the capacity becomes 14, positions 3 to 8 are
// filled and the count becomes 10.
void UntypedArray::AffecteABrut(int32_t index, const void* element, const void* fill) {
  if (index < 0) return;
  if (index < m_count) {
    memmove(pElementBrut(index), element, m_elementSize);
    return;
  }
  if (index == m_count) {
    pAjouteBrut(element);
    return;
  }
  // Both sources may lie in this buffer, which GrowBy can move, so they are copied before it.
  std::vector<uint8_t> copy(static_cast<const uint8_t*>(element), static_cast<const uint8_t*>(element) + m_elementSize);
  std::vector<uint8_t> filler(static_cast<const uint8_t*>(fill), static_cast<const uint8_t*>(fill) + m_elementSize);
  if (index >= m_capacity) GrowBy(index + m_growStep - m_capacity);
  for (int32_t i = m_count; i < index; ++i) memcpy(pElementBrut(i), filler.data(), m_elementSize);
  memcpy(pElementBrut(index), copy.data(), m_elementSize);
  m_count = index + 1;
}

void UntypedArray::Supprime(int32_t index) {
  if (index < 0 || index >= m_count) return;
  memmove(pElementBrut(index), pElementBrut(index + 1), size_t(m_count - index - 1) * m_elementSize);
  --m_count;
}

void UntypedArray::SupprimePlage(int32_t index, int32_t n) {
  if (index < 0 || index >= m_count || n <= 0) return;
  // Limiting n before adding it to the index also keeps index + n from overflowing.
  n = std::min(n, m_count - index);
  memmove(pElementBrut(index), pElementBrut(index + n), size_t(m_count - index - n) * m_elementSize);
  m_count -= n;
}

// Gives memory back only when the unused capacity exceeds m_slackLimit, so a series of removals
// does not reallocate each time.
void UntypedArray::SupprimeEtAjuste(int32_t index) {
  Supprime(index);
  if (m_capacity - m_count > m_slackLimit) Ajuste();
}

int32_t UntypedArray::Ajuste() {
  // An empty array goes through Libere, because realloc with a size of 0 has no dependable result.
  if (m_count == 0) {
    Libere();
    return 0;
  }
  void* data = realloc(m_data, size_t(m_count) * m_elementSize);
  if (!data) throw std::bad_alloc();
  m_data = data;
  m_capacity = m_count;
  return m_count;
}

// Replaces the whole content by n copies. The old block is freed last, so the element may lie in
// it, and a failed allocation leaves the array as it was.
void UntypedArray::RemplitBrut(const void* element, int32_t n) {
  if (n < 0) n = 0;
  void* data = n ? malloc(size_t(n) * m_elementSize) : nullptr;
  if (n && !data) throw std::bad_alloc();
  for (int32_t i = 0; i < n; ++i)
    memcpy(static_cast<uint8_t*>(data) + size_t(i) * m_elementSize, element, m_elementSize);
  free(m_data);
  m_data = data;
  m_count = m_capacity = n;
}

// The indexes are not checked: both must be below the count. Equal ones return early, since memcpy
// must not be given overlapping blocks.
void UntypedArray::Echange(int32_t i, int32_t j) {
  if (i == j) return;
  std::vector<uint8_t> held(m_elementSize);
  memcpy(held.data(), pElementBrut(i), m_elementSize);
  memcpy(pElementBrut(i), pElementBrut(j), m_elementSize);
  memcpy(pElementBrut(j), held.data(), m_elementSize);
}

// The element ends at position `to` and those between shift by one: in A B C D, moving 0 to 2
// gives B C A D.
void UntypedArray::Deplace(int32_t from, int32_t to) {
  if (from == to || from < 0 || to < 0 || from >= m_count || to >= m_count) return;
  std::vector<uint8_t> held(m_elementSize);
  memcpy(held.data(), pElementBrut(from), m_elementSize);
  if (from < to)
    memmove(pElementBrut(from), pElementBrut(from + 1), size_t(to - from) * m_elementSize);
  else
    memmove(pElementBrut(to + 1), pElementBrut(to), size_t(from - to) * m_elementSize);
  memcpy(pElementBrut(to), held.data(), m_elementSize);
}

// Copies bytes using this array's element size, so both arrays must have the same one, and
// elements that are pointers end up shared. The old content is freed first: if Reserve throws, the
// array stays empty.
void UntypedArray::CopieBrut(const UntypedArray& other) {
  if (&other == this) return;
  Libere();
  Reserve(other.m_count);
  // NOLINTNEXTLINE(clang-analyzer-unix.cstring.NullArg): Reserve throws when it cannot make the room.
  if (other.m_count) memcpy(m_data, other.m_data, size_t(other.m_count) * m_elementSize);
  m_count = other.m_count;
}

// Rebuilds the array as the leading elements, then the runs in the order given, then the untouched
// tail. For A B C D E F with leading 1 and runs {3,2} and {1,2}, the result is A D E B C F. Runs
// that repeat or skip a position would duplicate or lose elements, so together with the leading
// part they must cover the positions before the tail exactly once.
void UntypedArray::Reordonne(int32_t leading, const Run* runs, int32_t runCount) {
  if (m_capacity == 0) return;
  auto* data = static_cast<uint8_t*>(malloc(size_t(m_capacity) * m_elementSize));
  if (!data) throw std::bad_alloc();
  size_t at = 0;
  auto copy = [&](int32_t first, int32_t length) {
    if (length <= 0) return;
    const size_t bytes = size_t(length) * m_elementSize;
    // A block that would pass the end of the new buffer is left out whole, so repeated runs cannot
    // write beyond it.
    if (at + bytes > size_t(m_capacity) * m_elementSize) return;
    memcpy(data + at, pElementBrut(first), bytes);
    at += bytes;
  };
  const int32_t count = m_count;
  leading = std::clamp(leading, 0, count);
  copy(0, leading);
  // Adjacent runs are copied as one block.
  int32_t blockFirst = -1, blockLength = 0;
  for (int32_t r = 0; r < runCount; ++r) {
    const int32_t first = runs[r].first;
    const int32_t length = runs[r].length;
    // A run that reaches outside the elements is skipped and the block being gathered goes on.
    if (first < 0 || length < 0 || first + length > m_count) continue;
    if (blockFirst >= 0 && blockFirst + blockLength == first) {
      blockLength += length;
    } else {
      // On the first run this copies nothing, since the block length is still 0.
      copy(blockFirst, blockLength);
      blockFirst = first;
      blockLength = length;
    }
  }
  copy(blockFirst, blockLength);
  // The elements past the total length of the runs keep their old positions.
  const size_t total = size_t(m_count) * m_elementSize;
  if (at < total) memcpy(data + at, static_cast<uint8_t*>(m_data) + at, total - at);
  free(m_data);
  m_data = data;
}

// A node is {next node, record bytes}; the record starts on an 8-byte boundary.
struct alignas(8) UntypedStack::Node {
  Node* next;
};

// Nodes never move, so the address answered stays valid until this record is removed. `node + 1`
// is the first byte after the header, where the record lies.
void* UntypedStack::pEmpileBrut(const void* record) {
  auto* node = static_cast<Node*>(malloc(sizeof(Node) + m_recordSize));
  if (!node) throw std::bad_alloc();
  node->next = m_top;
  memcpy(node + 1, record, m_recordSize);
  m_top = node;
  ++m_count;
  return node + 1;
}

// The record is copied out before its node is freed. On an empty stack the destination is
// untouched.
bool UntypedStack::bDepileBrut(void* destination) {
  if (!m_top) return false;
  memcpy(destination, m_top + 1, m_recordSize);
  return bSupprimeSommet();
}

bool UntypedStack::bSupprimeSommet() {
  if (!m_top) return false;
  Node* next = m_top->next;
  free(m_top);
  m_top = next;
  --m_count;
  return true;
}

void UntypedStack::Vide() {
  while (m_top) {
    Node* next = m_top->next;
    free(m_top);
    m_top = next;
  }
}

void* UntypedStack::pSommetBrut() const { return m_top ? static_cast<void*>(m_top + 1) : nullptr; }

}  // namespace ox

// CTableauChaines

CTableauChaines& CTableauChaines::operator=(CTableauChaines&& other) noexcept {
  // The base assignment frees only the block of pointers, so the strings must be deleted first;
  // the self-assignment test keeps Vide from destroying the content about to be moved.
  if (this != &other) {
    Vide();
    CTableau::operator=(std::move(other));
  }
  return *this;
}

CTableauChaines::~CTableauChaines() { Vide(); }

void CTableauChaines::AjouteTableau(const CTableauChaines& other) {
  // Fixed before the loop: when an array is appended to itself, its count grows with each turn and
  // the loop would not end.
  const int32_t count = other.nNombre();  // the other may be this array
  for (int32_t i = 0; i < count; ++i) Ajoute(other[i]->psz());
}

// Until the base array has stored the pointer, this method owns the string and must delete it on
// failure. The other adding methods follow the same pattern.
void CTableauChaines::Ajoute(const wchar_t* text) {
  auto* string = new CChaine;
  try {
    string->Affecte(text);
    CTableau::Ajoute(string);
  } catch (...) {
    delete string;
    throw;
  }
}

void CTableauChaines::AjouteChaine(const CChaine& text) { Ajoute(text.pszOuVide()); }

// Takes over the content of `text` instead of copying it. If the array cannot grow, the content is
// moved back, so the caller loses nothing.
void CTableauChaines::AjoutePrend(CChaine& text) {
  auto* string = new CChaine(std::move(text));
  try {
    CTableau::Ajoute(string);
  } catch (...) {
    text = std::move(*string);
    delete string;
    throw;
  }
}

void CTableauChaines::Insere(const wchar_t* text, int32_t index) {
  // Checked before anything is allocated: a string that was not inserted would have no owner.
  if (index < 0 || index > nNombre()) return;
  auto* string = new CChaine;
  try {
    string->Affecte(text);
    CTableau::Insere(string, index);
  } catch (...) {
    delete string;
    throw;
  }
}

void CTableauChaines::InsereChaine(const CChaine& text, int32_t index) { Insere(text.pszOuVide(), index); }

// The new string is complete before the old one is deleted, so a failure keeps the old entry and
// `text` may point into the string being replaced.
void CTableauChaines::Remplace(const wchar_t* text, int32_t index) {
  if (index < 0 || index >= nNombre()) return;
  auto* string = new CChaine;
  try {
    string->Affecte(text);
  } catch (...) {
    delete string;
    throw;
  }
  delete (*this)[index];
  (*this)[index] = string;
}

void CTableauChaines::RemplaceChaine(const CChaine& text, int32_t index) { Remplace(text.pszOuVide(), index); }

void CTableauChaines::Supprime(int32_t index) {
  if (index < 0 || index >= nNombre()) return;
  delete (*this)[index];
  CTableau::Supprime(index);
}

void CTableauChaines::Vide() {
  for (CChaine* string : *this) delete string;
  SetCount(0);
}

// `exact` means case-sensitive. A null text is searched as an empty one, and a negative start
// counts as 0.
int32_t CTableauChaines::nCherche(const wchar_t* text, bool exact, int32_t start) const {
  if (start < 0) start = 0;
  if (!text) text = L"";
  for (int32_t i = start; i < nNombre(); ++i) {
    const CChaine& string = *(*this)[i];
    if (exact ? string.bEgal(text) : string.bEgalSansCasse(text)) return i;
  }
  return -1;
}

// qsort passes the addresses of the elements, which are themselves pointers, hence the double
// indirection.
int nCompareChainesCroissant(const void* a, const void* b) {
  return wcscmp((*static_cast<CChaine* const*>(a))->pszOuVide(), (*static_cast<CChaine* const*>(b))->pszOuVide());
}

// Only A to Z are folded; accented letters compare by their code. Folding to lower case puts "_"
// before "A", while the case-sensitive order puts it after.
int nCompareChainesSansCasse(const void* a, const void* b) {
  const wchar_t* x = (*static_cast<CChaine* const*>(a))->pszOuVide();
  const wchar_t* y = (*static_cast<CChaine* const*>(b))->pszOuVide();
  for (;; ++x, ++y) {
    wchar_t cx = *x, cy = *y;
    if (cx >= L'A' && cx <= L'Z') cx = wchar_t(cx - L'A' + L'a');
    if (cy >= L'A' && cy <= L'Z') cy = wchar_t(cy - L'A' + L'a');
    if (cx != cy || !cx) return int(cx) - int(cy);
  }
}

int nCompareChainesDecroissant(const void* a, const void* b) { return nCompareChainesCroissant(b, a); }

void CTableauChaines::Trie() {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements are pointers.
  if (nNombre() > 1) qsort(pDonnees(), size_t(nNombre()), sizeof(CChaine*), nCompareChainesCroissant);
}

// Strings that differ only in case compare equal, and qsort does not promise to keep their order.
void CTableauChaines::TrieSansCasse() {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements are pointers.
  if (nNombre() > 1) qsort(pDonnees(), size_t(nNombre()), sizeof(CChaine*), nCompareChainesSansCasse);
}

void CTableauChaines::TrieDecroissant() {
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements are pointers.
  if (nNombre() > 1) qsort(pDonnees(), size_t(nNombre()), sizeof(CChaine*), nCompareChainesDecroissant);
}

// An empty array answers true and leaves `result` as it was. The strings "ab", "c" and "" with ",
// " need 3 + 2 * 2 = 7 characters. The text is built apart and copied at the end, with its
// terminator.
bool CTableauChaines::bJoint(CChaine& result, const wchar_t* separator) const {
  if (nNombre() == 0) return true;
  const size_t separatorLength = separator ? wcslen(separator) : 0;
  size_t total = 0;
  for (const CChaine* string : *this) total += size_t(string->nLongueur());
  total += separatorLength * size_t(nNombre() - 1);
  std::wstring joined;
  try {
    joined.reserve(total);
    for (int32_t i = 0; i < nNombre(); ++i) {
      if (i && separatorLength) joined += separator;
      joined += (*this)[i]->pszOuVide();
    }
    result.Redimensionne(int32_t(total));
  } catch (const std::bad_alloc&) {
    return false;
  }
  memcpy(result.pszTampon(), joined.c_str(), (total + 1) * sizeof(wchar_t));
  return true;
}

// The copy is made before Decoupe empties the array, so `text` may point into one of its strings.
void CTableauChaines::DecoupeTexte(const wchar_t* text, const wchar_t* separator) {
  CChaine string;
  string.Affecte(text);
  Decoupe(string, separator);
}

// The array is emptied first, so `text` must not be one of its own strings.
void CTableauChaines::Decoupe(const CChaine& text, const wchar_t* separator) {
  Vide();
  CChaine element;
  // An empty separator would give an endless run of empty elements: nothing cuts the text, which is one element.
  if (!separator || !separator[0]) {
    if (text.psz()) {
      element.AffecteN(text.psz(), text.nLongueur());
      AjoutePrend(element);
    }
    return;
  }
  for (int32_t i = 0; text.bExtraitElement(i, separator, element); ++i) AjoutePrend(element);
}

void CTableauChaines::AjouteNFois(const wchar_t* text, int32_t n) {
  for (int32_t i = 0; i < n; ++i) Ajoute(text);
}

void CTableauChaines::AjouteN(const wchar_t* text, int32_t n) {
  auto* string = new CChaine;
  try {
    string->AffecteN(text, n);
    CTableau::Ajoute(string);
  } catch (...) {
    delete string;
    throw;
  }
}

// A failure is swallowed: the array simply lacks the string, and the caller is not told.
void CTableauChaines::AjouteNSansErreur(const wchar_t* text, int32_t n) noexcept {
  try {
    AjouteN(text, n);
  } catch (...) {
  }
}

// A count above the size removes everything. A negative one removes nothing: with 5 strings and n
// = -2 the loop would start at 7, and the count stays 5.
void CTableauChaines::SupprimeFin(int32_t n) {
  if (n > nNombre()) n = nNombre();
  for (int32_t i = nNombre() - n; i < nNombre(); ++i) delete (*this)[i];
  SetCount(nNombre() - (n > 0 ? n : 0));
}

// CTampon

CTampon::CTampon(const void* bytes, uint32_t size) { AffecteOctets(bytes, size); }

CTampon::~CTampon() { free(m_data); }

// The same size keeps the block and its bytes; another size drops the content without copying it.
// A failed allocation leaves an empty buffer, so m_size never announces bytes that are not there.
void CTampon::Alloue(uint32_t size) {
  if (size == m_size) return;
  free(m_data);
  m_data = nullptr;
  m_size = size;
  if (size) {
    m_data = static_cast<uint8_t*>(malloc(size));
    if (!m_data) {
      m_size = 0;
      throw std::bad_alloc();
    }
  }
}

// Null bytes only set the size. `bytes` may lie in this buffer only if the size stays the same, as
// otherwise Alloue frees it first.
void CTampon::AffecteOctets(const void* bytes, uint32_t size) {
  Alloue(size);
  if (m_data && bytes) memmove(m_data, bytes, size);
}

// Writes the size, then the bytes, in the order LitFlux reads them; an empty buffer is just its
// size.
void CTampon::EcritFlux(CFluxMemoire& stream) const {
  stream.EcritEntier(m_size);
  if (m_size) stream.Ecrit(m_data, m_size);
}

namespace {
// A record that announces more bytes than the stream holds: error 10011 with the two counts as texts.
[[noreturn]] void ThrowOverrun(uint32_t wanted, uint32_t left) {
  wchar_t read[ox::kInteger64TextCapacity], declared[ox::kInteger64TextCapacity];
  throw _CXErrorModule1(ox::kErrorBlockOverrun, pszEntier64VersTexte(read, wanted),
                        pszEntier64VersTexte(declared, left));
}
}  // namespace

void CTampon::LitFlux(CFluxMemoire& stream) {
  stream.VerifieLecture(4);
  if (stream.nReste() < 4) ThrowOverrun(4, stream.nReste());
  const uint32_t size = stream.LitEntier();
  // A size is never larger than the bytes that follow it, counted once a packed body is restored.
  stream.VerifieLecture(size);
  // Tested before Alloue, so a damaged size raises the error instead of a huge allocation, and the
  // old content survives.
  if (size > stream.nReste()) ThrowOverrun(size, stream.nReste());
  Alloue(size);
  if (m_data)
    stream.nLit(m_data, size);
  else if (size)
    stream.Positionne(int32_t(size), ox::kSeekFromCurrent);
}
