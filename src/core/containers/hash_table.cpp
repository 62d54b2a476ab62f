/*
 * Stores word pairs in an array of linked-list buckets, and provides the text and record hashes.
 * The table relies on its subclass for hashing and equality, and both must agree: a search looks
 * only in the bucket chosen by the hash. Each insertion and removal must also adjust the pair
 * count, since growth, emptying and rehashing are steered by it. Removal works in two steps, first
 * placing a bucket's cursor and then deleting the pair under it.
 */
#include "core/containers/hash_table.h"

#include <wctype.h>

#include <new>

CTableHachage::CTableHachage(uint32_t bucketCount) : m_bucketCount(bucketCount < 1 ? 1 : bucketCount) { Alloue(); }

CTableHachage::~CTableHachage() { Libere(); }

// A failed allocation leaves a null array instead of throwing; searches then find nothing and
// `Ajoute` raises the error.
void CTableHachage::Alloue() { m_buckets = new (std::nothrow) Seau[m_bucketCount]; }

void CTableHachage::Libere() {
  delete[] m_buckets;  // each bucket frees its nodes
  m_buckets = nullptr;
}

void CTableHachage::Vide() {
  if (m_pairCount != 0 && m_buckets)
    for (uint32_t i = 0; i < m_bucketCount; ++i) m_buckets[i].Vide();
  m_pairCount = 0;
}

void CTableHachage::Ajoute(Cle key, Valeur value) {
  if (!m_buckets) throw std::bad_alloc();
  const Paire pair{key, value};
  m_buckets[nSeau(key)].pInsere(pair, true);
  ++m_pairCount;
}

void CTableHachage::AjouteAvecCroissance(Cle key, Valeur value) {
  VerifieCroissance();
  Ajoute(key, value);
}

bool CTableHachage::bCherche(Cle key, Valeur* value, Cle* storedKey) {
  if (!m_buckets) return false;
  Seau& bucket = m_buckets[nSeau(key)];
  for (Paire* pair = bucket.pVaA(0); pair; pair = bucket.pSuivant()) {
    if (bEgal(pair->key, key)) {
      if (value) *value = pair->value;
      if (storedKey) *storedKey = pair->key;
      return true;
    }
  }
  return false;
}

bool CTableHachage::bChercheValeur(Cle key, Valeur* value) const {
  if (!m_buckets) return false;
  for (const Paire& pair : m_buckets[nSeau(key)]) {
    if (bEgal(pair.key, key)) {
      if (value) *value = pair.value;
      return true;
    }
  }
  return false;
}

bool CTableHachage::bSupprime(Cle key) {
  if (!bCherche(key, nullptr, nullptr)) return false;
  // Relies on `bCherche` having just left this bucket's cursor on the matching pair; nothing may
  // move it in between.
  m_buckets[nSeau(key)].SupprimeCourant();
  --m_pairCount;
  return true;
}

void CTableHachage::SupprimeA(uint32_t bucket, int32_t index) {
  if (bucket >= m_bucketCount || !m_buckets[bucket].pVaA(index)) return;
  m_buckets[bucket].SupprimeCourant();
  --m_pairCount;
}

uint32_t CTableHachage::nTaillePremiere(uint32_t n) {
  for (;; ++n) {
    if (n == 2) return n;
    if (n % 2 == 0) continue;
    if (n < 9) return n;
    bool prime = true;
    // Writing the bound as d <= n / d avoids the overflow that d * d could meet.
    for (uint32_t d = 3; d <= n / d; d += 2)
      if (n % d == 0) {
        prime = false;
        break;
      }
    if (prime) return n;
  }
}

void CTableHachage::VerifieCroissance() {
  // Runs before the insertion: with 43 buckets and factor 3, the 130th pair finds 129 stored and
  // triggers growth to 89, the first prime from 86 up.
  if (int64_t(m_pairCount) < int64_t(m_loadFactor) * int64_t(m_bucketCount)) return;
  Redimensionne(int32_t(nTaillePremiere(2 * m_bucketCount)));
}

void CTableHachage::Redimensionne(int32_t n) {
  if (n <= 0 || uint32_t(n) == m_bucketCount || !m_buckets) return;
  auto* buckets = new Seau[uint32_t(n)];  // raises the allocation failure before any pair moves
  // Saved because `RetirePremier` counts down to zero while draining the old buckets.
  const int32_t pairs = m_pairCount;
  uint32_t from = 0;
  while (m_pairCount > 0) {
    Cle key = 0;
    Valeur value = 0;
    RetirePremier(&from, &value, &key);
    // `nSeau` would not do here, as it still divides by the old count.
    buckets[nHache(key) % uint32_t(n)].pInsere(Paire{key, value}, true);
  }
  delete[] m_buckets;
  m_buckets = buckets;
  m_pairCount = pairs;
  m_bucketCount = uint32_t(n);
}

void CTableHachage::RetirePremier(uint32_t* bucket, Valeur* value, Cle* key) {
  uint32_t index = *bucket;
  while (index < m_bucketCount && m_buckets[index].nNombre() == 0) ++index;
  if (index >= m_bucketCount) {
    if (value) *value = 0;
    return;
  }
  Seau& found = m_buckets[index];
  const Paire* pair = found.pVaA(0);
  if (value) *value = pair->value;
  if (key) *key = pair->key;
  found.SupprimeCourant();
  --m_pairCount;
  *bucket = index;
}

// Order does not matter to a sum: "ab" and "ba" both give 195, so such texts share a bucket.
uint32_t nHacheTexte(const wchar_t* text) {
  uint32_t sum = 0;
  if (text)
    for (; *text; ++text) sum += uint16_t(*text);
  return sum;
}

uint32_t nHacheTexteSansCasse(const wchar_t* text) {
  uint32_t sum = 0;
  if (text)
    for (; *text; ++text) sum += uint16_t(towupper(*text));
  return sum;
}

uint32_t nHacheTexteA(const char* text) {
  uint32_t sum = 0;
  if (text)
    for (; *text; ++text) {
      // The C locale's upper case: only 'a' to 'z' change; other bytes count as signed characters.
      // NOLINTNEXTLINE(bugprone-signed-char-misuse)
      const int byte = static_cast<signed char>(*text);
      // Byte 0xE9 counts as -23, so it lowers the sum modulo 2^32.
      sum += uint32_t(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
  return sum;
}

uint32_t nHacheCleEnregistrement(const uint32_t* cle) { return cle[0] + cle[2]; }

bool bEgaliteCleEnregistrement7(const uint32_t* a, const uint32_t* b) {
  for (int32_t i = 1; i < kRecordKeyWords; ++i)
    if (a[i] != b[i]) return false;
  return true;
}
