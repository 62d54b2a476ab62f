// The library's growable array of fixed-size records, the array of owned strings, the byte buffer and the
// stack of records.
#ifndef CORE_CONTAINERS_GROWABLE_ARRAY_H_
#define CORE_CONTAINERS_GROWABLE_ARRAY_H_

#include <stddef.h>
#include <stdint.h>

#include <type_traits>
#include <utility>

#include <ox220obj/error.h>

class CChaine;
class CFluxMemoire;

namespace ox {

#pragma pack(push, 1)

// The untyped part of `CTableau`: an array of elements of one size, copied as raw bytes, that grows by a step
// chosen by its owner. Its fields are those of `ox::ArrayLayout`, and it is byte-packed so that it may be
// embedded at any offset of a shared record (the error object holds two).
//
// Growth is by a fixed step, not geometric: owners choose a step that suits their sizes; a step of 1 becomes
// 20 once the array holds more than 100 elements of at most 256 bytes.
class UntypedArray {
 public:
  static constexpr int32_t kSlackLimit = 30;

  UntypedArray(uint32_t elementSize, int32_t growStep);
  UntypedArray(UntypedArray&& other) noexcept;
  UntypedArray& operator=(UntypedArray&& other) noexcept;
  virtual ~UntypedArray();

  // Grows the capacity by one step. Virtual so that a class that manages its own growth sees every request,
  // `Reserve` and `ReservePlus` included.
  virtual void Agrandit();

  // Frees the buffer; count and capacity 0.
  void Libere();
  // When the capacity is below n, grows by exactly n - capacity.
  void Reserve(int32_t n);
  // When count + n exceeds the capacity, grows by the missing amount rounded up to a multiple of the step.
  void ReservePlus(int32_t n);
  // Copies the element at the end and answers the stored copy.
  void* pAjouteBrut(const void* element);
  void InsereBrut(const void* element, int32_t index);
  // index < count overwrites, index = count appends; past the count, copies of `fill` go between.
  void AffecteABrut(int32_t index, const void* element, const void* fill);
  void Supprime(int32_t index);
  // The n elements from the index out, in one move of those after them; the range is cut to the count.
  void SupprimePlage(int32_t index, int32_t n);
  // `Supprime`, then `Ajuste` once more than 30 slots are free.
  void SupprimeEtAjuste(int32_t index);
  // Reallocates the buffer to the count (frees it at 0); answers the count.
  int32_t Ajuste();
  // A new buffer of n copies of the element; count = capacity = n.
  void RemplitBrut(const void* element, int32_t n);
  void Echange(int32_t i, int32_t j);
  void Deplace(int32_t from, int32_t to);
  // A raw copy of the other's elements; the element sizes must be equal.
  void CopieBrut(const UntypedArray& other);

  // A run of elements for `Reordonne`.
  struct Run {
    int32_t first;
    int32_t length;
  };
  // A new buffer holding elements [0, leading) and then each run of old elements in order; the elements past
  // the total length of the runs keep their old positions.
  void Reordonne(int32_t leading, const Run* runs, int32_t runCount);

  uint32_t nTailleElement() const { return m_elementSize; }
  int32_t nNombre() const { return m_count; }
  int32_t nCapacite() const { return m_capacity; }
  int32_t nPas() const { return m_growStep; }
  void FixePas(int32_t growStep) { m_growStep = growStep; }
  void* pDonneesBrutes() const { return m_data; }
  void* pElementBrut(int32_t index) const { return static_cast<uint8_t*>(m_data) + size_t(index) * m_elementSize; }

 protected:
  UntypedArray(const UntypedArray&) = delete;
  UntypedArray& operator=(const UntypedArray&) = delete;
  void GrowBy(int32_t amount);
  // One call of `Agrandit` with the grow step set to `step`.
  void AgranditAvecPas(int32_t step);
  void SetCount(int32_t count) { m_count = count; }

 private:
  uint32_t m_elementSize;
  int32_t m_count = 0;
  int32_t m_capacity = 0;
  int32_t m_growStep;
  int32_t m_slackLimit = kSlackLimit;
  void* m_data = nullptr;
};

#pragma pack(pop)

#if defined(__i386__)
static_assert(sizeof(UntypedArray) == sizeof(ArrayLayout));
#endif

}  // namespace ox

#pragma pack(push, 1)

// A growable array of records of type T, copied as raw bytes: no constructor or destructor of T runs, so an
// array of pointers does not own what they point to unless its class says so.
template <class T>
class CTableau : public ox::UntypedArray {
  static_assert(std::is_trivially_copyable_v<T>, "elements are moved as raw bytes");

 public:
  // NOLINTNEXTLINE(bugprone-sizeof-expression): an array of pointers holds pointers.
  explicit CTableau(int32_t growStep = 1) : UntypedArray(sizeof(T), growStep) {}
  CTableau(const CTableau& other) : UntypedArray(sizeof(T), other.nPas()) { CopieBrut(other); }
  CTableau& operator=(const CTableau& other) {
    if (this != &other) CopieBrut(other);
    return *this;
  }
  CTableau(CTableau&&) noexcept = default;
  CTableau& operator=(CTableau&&) noexcept = default;

  T* Ajoute(const T& element) { return static_cast<T*>(pAjouteBrut(&element)); }
  void Insere(const T& element, int32_t index) { InsereBrut(&element, index); }
  void AffecteA(int32_t index, const T& element, const T& fill) { AffecteABrut(index, &element, &fill); }
  void Remplit(const T& element, int32_t n) { RemplitBrut(&element, n); }
  void Copie(const CTableau& other) { CopieBrut(other); }

  T* pDonnees() const { return static_cast<T*>(pDonneesBrutes()); }
  // No bound check: 0 <= index < count.
  T& operator[](int32_t index) const { return pDonnees()[index]; }
  T* begin() const { return pDonnees(); }
  T* end() const { return pDonnees() + nNombre(); }
};

#pragma pack(pop)

// An array of strings that it owns: each element is a `CChaine` that the array allocates and deletes.
class CTableauChaines : public CTableau<CChaine*> {
 public:
  static constexpr int32_t kGrowStep = 20;

  CTableauChaines() : CTableau(kGrowStep) {}
  CTableauChaines(CTableauChaines&&) noexcept = default;
  CTableauChaines& operator=(CTableauChaines&& other) noexcept;
  ~CTableauChaines() override;

  void AjouteTableau(const CTableauChaines& other);
  void Ajoute(const wchar_t* text);
  void AjouteChaine(const CChaine& text);
  // Appends a string that takes over the other's block; the other becomes null.
  void AjoutePrend(CChaine& text);
  void Insere(const wchar_t* text, int32_t index);
  void InsereChaine(const CChaine& text, int32_t index);
  void Remplace(const wchar_t* text, int32_t index);
  void RemplaceChaine(const CChaine& text, int32_t index);
  void Supprime(int32_t index);
  // Deletes every string; the buffer is kept.
  void Vide();
  // No bound check.
  CChaine* pElement(int32_t index) const { return (*this)[index]; }
  // The first string from `start` that equals the text (exactly, or ignoring case through the string
  // service); -1 when none.
  int32_t nCherche(const wchar_t* text, bool exact, int32_t start) const;
  void Trie();
  void TrieSansCasse();
  void TrieDecroissant();
  // The strings joined with the separator; with no string the result is untouched. False when the result's
  // block cannot be allocated.
  bool bJoint(CChaine& result, const wchar_t* separator) const;
  // Empties the array, then appends the elements of the text cut at each separator; with a null or empty
  // separator the whole text is one element. A null string gives none.
  void DecoupeTexte(const wchar_t* text, const wchar_t* separator);
  void Decoupe(const CChaine& text, const wchar_t* separator);
  void AjouteNFois(const wchar_t* text, int32_t n);
  void AjouteN(const wchar_t* text, int32_t n);
  // `AjouteN`, ignoring any failure.
  void AjouteNSansErreur(const wchar_t* text, int32_t n) noexcept;
  void SupprimeFin(int32_t n);
};

// Orders of the string sorts (a null string is the empty text).
int nCompareChainesCroissant(const void* a, const void* b);
int nCompareChainesSansCasse(const void* a, const void* b);
int nCompareChainesDecroissant(const void* a, const void* b);

// A byte buffer that can be written to and read from a memory stream.
class CTampon {
 public:
  CTampon() = default;
  CTampon(const void* bytes, uint32_t size);
  CTampon(const CTampon&) = delete;
  CTampon& operator=(const CTampon&) = delete;
  virtual ~CTampon();

  // Nothing when the size is unchanged (the content is kept); otherwise a new uninitialised block (none for
  // 0). A class that keeps no data leaves no block.
  virtual void Alloue(uint32_t size);
  void AffecteOctets(const void* bytes, uint32_t size);
  // The size as a 32-bit word, then the bytes.
  void EcritFlux(CFluxMemoire& stream) const;
  // Reads what `EcritFlux` wrote. A size larger than the bytes left in the stream raises the error of a
  // record read past its end.
  void LitFlux(CFluxMemoire& stream);

  uint8_t* pOctets() const { return m_data; }
  uint32_t nTaille() const { return m_size; }

 private:
  uint8_t* m_data = nullptr;
  uint32_t m_size = 0;
};

namespace ox {
// The untyped part of `CPile`.
class UntypedStack {
 public:
  explicit UntypedStack(uint32_t recordSize) : m_recordSize(recordSize) {}
  UntypedStack(const UntypedStack&) = delete;
  UntypedStack& operator=(const UntypedStack&) = delete;
  ~UntypedStack() { Vide(); }

  void* pEmpileBrut(const void* record);
  bool bDepileBrut(void* destination);
  bool bSupprimeSommet();
  // Frees every node; the count is not reset.
  void Vide();
  int32_t nNombre() const { return m_count; }
  void* pSommetBrut() const;

 private:
  struct Node;
  Node* m_top = nullptr;
  uint32_t m_recordSize;
  int32_t m_count = 0;
};
}  // namespace ox

// Appends one element and swallows a failure to grow: the array is then left as it was. For code that collects
// records along a walk that one lost record must not stop.
template <class T>
void AjouteElementTableauProtege(CTableau<T>& tableau, const T& element) noexcept {
  try {
    tableau.Ajoute(element);
  } catch (...) {  // NOLINT(bugprone-empty-catch): losing the one record is the intended outcome.
  }
}

// A last-in first-out stack of records of type T, each in its own node.
template <class T>
class CPile : public ox::UntypedStack {
  static_assert(std::is_trivially_copyable_v<T>, "records are moved as raw bytes");

 public:
  CPile() : UntypedStack(sizeof(T)) {}
  T* pEmpile(const T& record) { return static_cast<T*>(pEmpileBrut(&record)); }
  bool bDepile(T& destination) { return bDepileBrut(&destination); }
  T* pSommet() const { return static_cast<T*>(pSommetBrut()); }
};

#endif  // CORE_CONTAINERS_GROWABLE_ARRAY_H_
