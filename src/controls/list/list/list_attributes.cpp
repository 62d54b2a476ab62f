// The break answer cache of the table family.
#include "controls/list/list/list_attributes.h"

#include <new>

namespace {
// Unsigned arithmetic in the hash wraps at 2^32, so a large level or row overflows harmlessly;
// wrapping only changes the bucket.
constexpr uint32_t kLevelFactor = 77777;
constexpr uint32_t kEndFactor = 100000;

const CEntreeCacheRupture& Entree(CTableHachage::Cle key) { return *reinterpret_cast<const CEntreeCacheRupture*>(key); }
uint32_t nMotBas(int64_t n) { return static_cast<uint32_t>(static_cast<uint64_t>(n)); }
uint32_t nMotHaut(int64_t n) { return static_cast<uint32_t>(static_cast<uint64_t>(n) >> 32); }
}  // namespace

// Row 5 at level 2 gives 2 × 77777 + 5 = 155559 for a start question, and that times 100000,
// wrapped to 2670998112, for an end question. Row 0 at level 0 gives 0 for both sides, so `bEgal`
// has to compare the side too.
uint32_t CCacheRupture::nHacheCle(uint32_t nLigneBasse, uint32_t nNiveau, uint32_t bDebut) {
  const uint32_t h = nNiveau * kLevelFactor + nLigneBasse;
  return bDebut != 0 ? h : h * kEndFactor;
}

uint32_t CCacheRupture::nHache(Cle key) const {
  const CEntreeCacheRupture& e = Entree(key);
  return nHacheCle(nMotBas(e.m_nLigne), static_cast<uint32_t>(e.m_nNiveau), static_cast<uint32_t>(e.m_bDebut));
}

// The stored answer is left out of the comparison, which lets a probe with a dummy answer find its
// record.
bool CCacheRupture::bEgal(Cle storedKey, Cle key) const {
  const CEntreeCacheRupture& a = Entree(storedKey);
  const CEntreeCacheRupture& b = Entree(key);
  return nMotBas(a.m_nLigne) == nMotBas(b.m_nLigne) && nMotHaut(a.m_nLigne) == nMotHaut(b.m_nLigne) &&
         a.m_nNiveau == b.m_nNiveau && a.m_bDebut == b.m_bDebut;
}

bool CCacheRupture::bCherche(int64_t nLigne, int32_t nNiveau, bool bDebut, bool& bReponse) {
  // The probe lives on the stack for the lookup alone; its last 0 fills the answer field and is
  // not part of the key.
  const CEntreeCacheRupture cle{nLigne, nNiveau, bDebut ? 1 : 0, 0};
  Valeur valeur = 0;
  // On a miss `bReponse` keeps whatever the caller had in it.
  if (!bChercheValeur(reinterpret_cast<Cle>(&cle), &valeur) || !valeur) return false;
  bReponse = reinterpret_cast<const CEntreeCacheRupture*>(valeur)->m_bReponse != 0;
  return true;
}

void CCacheRupture::Memorise(int64_t nLigne, int32_t nNiveau, bool bDebut, bool bReponse) {
  auto* pclEntree = new (std::nothrow) CEntreeCacheRupture{nLigne, nNiveau, bDebut ? 1 : 0, bReponse ? 1 : 0};
  if (!pclEntree) return;  // the answer is still given; it is only not kept
  const Cle cle = reinterpret_cast<Cle>(pclEntree);
  try {
    // The same pointer goes in as key and as value, so the record stays valid for as long as the
    // element does. If growing the table throws, the record is freed here.
    AjouteAvecCroissance(cle, cle);
  } catch (const std::bad_alloc&) {
    delete pclEntree;
  }
}

void CCacheRupture::LibereEntrees() {
  if (nNombre() == 0) return Vide();
  // Each record is deleted once, through the value word; deleting the key word as well would free
  // it twice. Until `Vide` runs, the elements hold dangling pointers, so no lookup may come in
  // between.
  for (uint32_t nSeau = 0; nSeau < nNombreSeaux(); ++nSeau)
    for (const Paire& paire : seau(nSeau)) delete reinterpret_cast<CEntreeCacheRupture*>(paire.value);
  Vide();
}

void CCacheRupture::Detruit() {
  // The records go first because they are reached through the buckets that `Libere` gives up. The
  // cache must have been created with `new`, and nothing may touch it after this call.
  LibereEntrees();
  Libere();
  delete this;
}
