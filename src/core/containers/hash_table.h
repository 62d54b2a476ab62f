// The library's chained hash table from a pointer-sized key to a pointer-sized value.
#ifndef CORE_CONTAINERS_HASH_TABLE_H_
#define CORE_CONTAINERS_HASH_TABLE_H_

#include <stdint.h>

#include "core/containers/linked_list.h"

// A hash table whose buckets are `CListeChainee` lists of {key, value} pairs; a pair goes to bucket
// hash(key) modulo the bucket count. The base class does not know what a key is: a subclass gives the hash
// and the equality. Keys and values are plain words: the table never copies nor frees what they point to.
//
// Equal keys are not detected on insertion: a second pair of an equal key is added, and searches find
// whichever comes first in its bucket. `AjouteAvecCroissance` grows the table once the pairs reach
// `m_loadFactor` times the bucket count, to the first size passing the table's primality test above twice the
// old count. `bChercheValeur` is the one search that moves no cursor, and the one to use inside a walk.
class CTableHachage {
 public:
  using Cle = uintptr_t;
  using Valeur = uintptr_t;
  struct Paire {
    Cle key;
    Valeur value;
  };
  using Seau = CListeChainee<Paire>;

  static constexpr int32_t kLoadFactor = 3;
  static constexpr uint32_t kDefaultBucketCount = 43;

  // The count must be at least 1.
  explicit CTableHachage(uint32_t bucketCount = kDefaultBucketCount);
  CTableHachage(const CTableHachage&) = delete;
  CTableHachage& operator=(const CTableHachage&) = delete;
  virtual ~CTableHachage();

  virtual uint32_t nHache(Cle key) const = 0;
  // Nonzero when the stored key equals the key.
  virtual bool bEgal(Cle storedKey, Cle key) const = 0;

  // Allocates the buckets for the current bucket count, every one empty.
  void Alloue();
  // Empties every bucket and frees the bucket array.
  void Libere();
  // Frees every pair; keeps the buckets.
  void Vide();
  void Ajoute(Cle key, Valeur value);
  void AjouteAvecCroissance(Cle key, Valeur value);
  // The first pair of the key's bucket whose key is equal; leaves that bucket's cursor on it.
  bool bCherche(Cle key, Valeur* value, Cle* storedKey);
  // The same search through a private view of the bucket: no cursor moves.
  bool bChercheValeur(Cle key, Valeur* value) const;
  bool bSupprime(Cle key);
  // Removes the pair at that place of that bucket (a walk's current pair).
  void SupprimeA(uint32_t bucket, int32_t index);
  void VerifieCroissance();
  // Moves every pair into a new array of n buckets; nothing for n <= 0 or the current count.
  void Redimensionne(int32_t n);
  // Removes and answers the first pair of the first non-empty bucket at or after `*bucket`; `*bucket` keeps
  // that bucket's index. At the end `*value` is set to 0 and nothing else happens.
  void RetirePremier(uint32_t* bucket, Valeur* value, Cle* key);

  uint32_t nNombreSeaux() const { return m_bucketCount; }
  int32_t nNombre() const { return m_pairCount; }
  Seau& seau(uint32_t index) const { return m_buckets[index]; }

  // The first value above 1 passing the table's primality test at or above n.
  static uint32_t nTaillePremiere(uint32_t n);

 protected:
  int32_t m_loadFactor = kLoadFactor;
  int32_t m_unused = 1;  // set by every constructor; no operation reads it

 private:
  uint32_t nSeau(Cle key) const { return nHache(key) % m_bucketCount; }

  uint32_t m_bucketCount;
  Seau* m_buckets = nullptr;
  int32_t m_pairCount = 0;
};

// Text hashes for the subclasses keyed by UTF-16 or 8-bit texts.
// The sum of the units; 0 for a null or empty text.
uint32_t nHacheTexte(const wchar_t* text);
// The sum of the units after the C runtime's wide upper-case conversion.
uint32_t nHacheTexteSansCasse(const wchar_t* text);
// The sum of the bytes, each taken as a signed character converted to upper case.
uint32_t nHacheTexteA(const char* text);

// Keys of the record-keyed tables (the drawing caches): a pointer to eight 32-bit words.
inline constexpr int32_t kRecordKeyWords = 8;
// The unsigned sum of the key's first and third words.
uint32_t nHacheCleEnregistrement(const uint32_t* cle);
// Words 1 to 7 equal (word 0 is not compared).
bool bEgaliteCleEnregistrement7(const uint32_t* a, const uint32_t* b);

#endif  // CORE_CONTAINERS_HASH_TABLE_H_
