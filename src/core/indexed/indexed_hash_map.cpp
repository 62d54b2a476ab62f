/*
 * Stores entries in one array and threads each through either a bucket's chain or the free list,
 * using the same link fields. Adding takes the head of the free list and grows the arrays when it
 * is empty; removing gives the entry back and may shrink them. Both changes of size alter the
 * bucket count, so they end in RehacheTout, which rebuilds the chains. The hash and comparison
 * functions must be set before keys are added or looked up.
 */
#include "core/indexed/indexed_hash_map.h"

#include <cstdlib>
#include <cstring>
#include <new>

const uint32_t CTableHachageIndexee::kPremiers[kClassesTaille] = {
    17,       53,       97,        193,       389,       769,       1543,       3079,       6151,      12289,
    24593,    49157,    98317,     196613,    393241,    786433,    1572869,    3145739,    6291469,   12582917,
    25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473, 4294967291};

CTableHachageIndexee::~CTableHachageIndexee() {
  std::free(m_entrees);
  std::free(m_tetes);
}

void CTableHachageIndexee::ReallocEntrees(uint32_t capacite) {
  // At least one entry is requested, so realloc is never given a size of 0. The member changes
  // after the null test, so a failure leaves the old block owned.
  auto* bloc = static_cast<Entree*>(std::realloc(m_entrees, sizeof(Entree) * (capacite ? capacite : 1)));
  if (bloc == nullptr) throw std::bad_alloc();
  m_entrees = bloc;
  m_capacite = capacite;
}

void CTableHachageIndexee::ReallocSeaux(uint32_t seaux) {
  auto* bloc = static_cast<uint32_t*>(std::realloc(m_tetes, sizeof(uint32_t) * seaux));
  if (bloc == nullptr) throw std::bad_alloc();
  m_tetes = bloc;
  m_seaux = seaux;
}

void CTableHachageIndexee::Initialise(uint32_t minimum, bool remiseAZero) {
  if (remiseAZero) {
    m_nombre = 0;
    m_classe = 0;
    std::free(m_entrees);
    std::free(m_tetes);
    m_entrees = nullptr;
    m_tetes = nullptr;
  }
  while (m_classe < kClassesTaille - 1 && kPremiers[m_classe] / 2 < minimum) ++m_classe;
  std::free(m_entrees);
  m_entrees = nullptr;
  ReallocEntrees(kPremiers[m_classe] / 2);
  // Chains all entries as free: position i links to the 1-based index of position i + 1, which is
  // i + 2, and the last one ends the list with 0.
  for (uint32_t i = 0; i < m_capacite; ++i) m_entrees[i] = {0, 0, kLibre, i + 1 < m_capacite ? i + 2 : 0};
  m_libre = 1;
  std::free(m_tetes);
  m_tetes = nullptr;
  ReallocSeaux(kPremiers[m_classe]);
  std::memset(m_tetes, 0, sizeof(uint32_t) * m_seaux);
}

void CTableHachageIndexee::Reinitialise(uint32_t minimum) {
  // A map that is already empty keeps its arrays. A minimum of 0 counts as 7, which the first
  // class, with 17 / 2 = 8 entries, covers.
  if (m_nombre > 0) Initialise(minimum ? minimum : 7, true);
}

void CTableHachageIndexee::Ajoute(Cle cle, Valeur valeur) {
  // An empty free list also covers a map that was never initialised: growth then gives it 53
  // buckets and 26 entries.
  if (m_libre == 0) Agrandit();
  if (m_libre == 0) throw std::bad_alloc();  // the largest size class is full
  const uint32_t index = m_libre;
  Entree& e = m_entrees[index - 1];
  m_libre = e.suivante;
  const uint32_t seau = nSeau(cle);
  e = {cle, valeur, 0, m_tetes[seau]};
  if (m_tetes[seau]) m_entrees[m_tetes[seau] - 1].precedente = index;
  m_tetes[seau] = index;
  ++m_nombre;
}

uint32_t CTableHachageIndexee::nTrouve(Cle cle) const {
  for (uint32_t i = m_tetes[nSeau(cle)]; i != 0; i = m_entrees[i - 1].suivante)
    if (m_comparaison(cle, m_entrees[i - 1].cle) == 0) return i;
  return 0;
}

bool CTableHachageIndexee::bCherche(Cle cle, Valeur* valeur, Cle* cleStockee) const {
  // Besides saving a search, this keeps nSeau from dividing by a bucket count of 0 before the
  // arrays exist.
  if (m_nombre == 0) return false;
  const uint32_t i = nTrouve(cle);
  if (i == 0) return false;
  if (valeur) *valeur = m_entrees[i - 1].valeur;
  if (cleStockee) *cleStockee = m_entrees[i - 1].cle;
  return true;
}

// The pointer leads into the entry array, so it holds only until an addition or a removal
// reallocates that array.
CTableHachageIndexee::Valeur* CTableHachageIndexee::pChercheValeur(Cle cle) {
  if (m_nombre == 0) return nullptr;
  const uint32_t i = nTrouve(cle);
  return i ? &m_entrees[i - 1].valeur : nullptr;
}

void CTableHachageIndexee::Detache(uint32_t index) {
  Entree& e = m_entrees[index - 1];
  if (e.suivante) m_entrees[e.suivante - 1].precedente = e.precedente;
  // An entry without a predecessor heads its chain, so the bucket itself must be moved on. That
  // hashes the stored key, which must still be usable by the hash function.
  if (e.precedente)
    m_entrees[e.precedente - 1].suivante = e.suivante;
  else
    m_tetes[nSeau(e.cle)] = e.suivante;
  e.precedente = kLibre;
  e.suivante = m_libre;
  m_libre = index;
  --m_nombre;
}

bool CTableHachageIndexee::bSupprime(Cle cle, Valeur* valeur, Cle* cleStockee) {
  if (m_seaux == 0) return false;
  const uint32_t i = nTrouve(cle);
  if (i == 0) return false;
  if (valeur) *valeur = m_entrees[i - 1].valeur;
  if (cleStockee) *cleStockee = m_entrees[i - 1].cle;
  Detache(i);
  // Shrinks well below the smaller capacity, to avoid growing again at once: with 97 buckets the
  // limit is 53 / 4 = 13, so 12 entries left move into a class that holds 26.
  if (m_parcours <= 0 && m_classe > 0 && m_nombre < kPremiers[m_classe - 1] / 4) Reduit();
  return true;
}

bool CTableHachageIndexee::bSuivant(uint32_t& position, bool supprime, Valeur* valeur, Cle* cle) {
  // Position 0 counts as the start of a walk; reaching the end takes the count back.
  if (position == 0) ++m_parcours;
  while (position < m_capacite && m_entrees[position].precedente == kLibre) ++position;
  if (position >= m_capacite) {
    --m_parcours;
    return false;
  }
  const Entree& e = m_entrees[position];
  if (valeur) *valeur = e.valeur;
  if (cle) *cle = e.cle;
  ++position;
  // Detaches without shrinking, so the remaining entries keep their positions. After the
  // increment, position is the entry's 1-based index.
  if (supprime) Detache(position);
  return true;
}

bool CTableHachageIndexee::bSetValeur(uint32_t index, Valeur valeur, Valeur* ancienne) {
  // Index 0 wraps round to the largest unsigned value and is refused by the same test.
  if (index - 1 >= m_capacite) return false;
  if (ancienne) *ancienne = m_entrees[index - 1].valeur;
  m_entrees[index - 1].valeur = valeur;
  return true;
}

bool CTableHachageIndexee::bSetCle(uint32_t index, Cle cle, Cle* ancienne) {
  if (index - 1 >= m_capacite) return false;
  if (ancienne) *ancienne = m_entrees[index - 1].cle;
  // The entry stays in its present chain, so the new key must fall in the same bucket to be found
  // there.
  m_entrees[index - 1].cle = cle;
  return true;
}

void CTableHachageIndexee::Agrandit() {
  if (m_classe >= kClassesTaille - 1) return;
  ++m_classe;
  const uint32_t ancienne = m_capacite;
  ReallocEntrees(kPremiers[m_classe] / 2);
  for (uint32_t i = ancienne; i < m_capacite; ++i) m_entrees[i] = {0, 0, kLibre, i + 1 < m_capacite ? i + 2 : 0};
  // Growth happens with the free list empty, so the old positions are all taken and the first new
  // one is m_nombre + 1.
  m_libre = m_nombre + 1;
  ReallocSeaux(kPremiers[m_classe]);
  RehacheTout();
}

void CTableHachageIndexee::Reduit() {
  --m_classe;
  while (m_classe > 0 && m_nombre < kPremiers[m_classe - 1] / 2) --m_classe;
  const uint32_t capacite = kPremiers[m_classe] / 2;
  // Must come before the reallocation, which cuts off the positions past the new capacity. Moved
  // entries get new indexes.
  Compacte(capacite);
  ReallocEntrees(capacite);
  ReallocSeaux(kPremiers[m_classe]);
  RehacheTout();
}

void CTableHachageIndexee::Compacte(uint32_t capacite) {
  uint32_t libre = 0;  // the lowest position that may be free
  for (uint32_t source = m_capacite; source > capacite; --source) {
    Entree& e = m_entrees[source - 1];
    if (e.precedente == kLibre) continue;
    while (m_entrees[libre].precedente != kLibre) ++libre;
    // Neighbours are pointed at the new place; the chains are rebuilt afterwards by RehacheTout.
    const uint32_t cible = libre + 1;
    if (e.suivante) m_entrees[e.suivante - 1].precedente = cible;
    if (e.precedente) m_entrees[e.precedente - 1].suivante = cible;
    m_entrees[libre] = e;
    e.precedente = kLibre;
    ++libre;
  }
  m_libre = 0;
  // Pushing in rising order leaves the highest free position at the head: free indexes 3 and 7 are
  // handed out as 7, then 3.
  for (uint32_t i = 0; i < capacite; ++i)
    if (m_entrees[i].precedente == kLibre) {
      m_entrees[i].suivante = m_libre;
      m_libre = i + 1;
    }
}

void CTableHachageIndexee::RehacheTout() {
  std::memset(m_tetes, 0, sizeof(uint32_t) * m_seaux);
  uint32_t vus = 0;
  // Stops once m_nombre used entries are relinked, without scanning the free tail.
  for (uint32_t i = 0; i < m_capacite && vus < m_nombre; ++i) {
    Entree& e = m_entrees[i];
    if (e.precedente == kLibre) continue;
    ++vus;
    const uint32_t seau = nSeau(e.cle);
    e.precedente = 0;
    e.suivante = m_tetes[seau];
    if (m_tetes[seau]) m_entrees[m_tetes[seau] - 1].precedente = i + 1;
    m_tetes[seau] = i + 1;
  }
}
