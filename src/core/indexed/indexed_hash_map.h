// CTableHachageIndexee: a map from pointer-sized keys to pointer-sized values whose entries live in one
// array, linked by 1-based indexes; free entries form a list in the same array. Bucket counts follow a fixed
// list of primes and the entry capacity is half the bucket count. A walk goes by entry position and may
// remove entries as it goes; the map does not shrink while a walk is in progress.
#ifndef CORE_INDEXED_INDEXED_HASH_MAP_H_
#define CORE_INDEXED_INDEXED_HASH_MAP_H_

#include <stdint.h>

class CTableHachageIndexee {
 public:
  using Cle = uintptr_t;
  using Valeur = uintptr_t;
  // 0 when the key equals the stored key.
  using PFN_COMPARAISON = int32_t (*)(Cle cle, Cle cleStockee);
  using PFN_HACHAGE = uint32_t (*)(Cle cle);

  struct Entree {
    Cle cle;
    Valeur valeur;
    uint32_t precedente;  // 1-based; 0: none; 0xFFFFFFFF: a free entry
    uint32_t suivante;    // 1-based; 0: none
  };
  static constexpr uint32_t kLibre = 0xFFFFFFFF;
  static constexpr int32_t kClassesTaille = 29;
  static const uint32_t kPremiers[kClassesTaille];

  CTableHachageIndexee() = default;
  virtual ~CTableHachageIndexee();
  CTableHachageIndexee(const CTableHachageIndexee&) = delete;
  CTableHachageIndexee& operator=(const CTableHachageIndexee&) = delete;

  void Initialise(uint32_t minimum, bool remiseAZero);
  PFN_COMPARAISON SetFonctionComparaison(PFN_COMPARAISON fonction) { return m_comparaison = fonction; }
  PFN_HACHAGE SetFonctionHachage(PFN_HACHAGE fonction) { return m_hachage = fonction; }
  PFN_COMPARAISON GetFonctionComparaison() const { return m_comparaison; }
  PFN_HACHAGE GetFonctionHachage() const { return m_hachage; }
  uint32_t nNombre() const { return m_nombre; }
  // An equal key already present is not looked for: the newest is found first.
  void Ajoute(Cle cle, Valeur valeur);
  bool bSupprime(Cle cle, Valeur* valeur, Cle* cleStockee);
  bool bCherche(Cle cle, Valeur* valeur, Cle* cleStockee) const;
  // `position` is 0 to start; after an entry it is that entry's 1-based index.
  bool bSuivant(uint32_t& position, bool supprime, Valeur* valeur, Cle* cle);
  // For a walk stopped before its end.
  void FinParcours() { --m_parcours; }
  Valeur* pChercheValeur(Cle cle);
  void Reinitialise(uint32_t minimum);
  bool bSetValeur(uint32_t index, Valeur valeur, Valeur* ancienne);
  bool bSetCle(uint32_t index, Cle cle, Cle* ancienne);

  uint32_t nCapacite() const { return m_capacite; }
  uint32_t nSeaux() const { return m_seaux; }
  int32_t nParcours() const { return m_parcours; }

 protected:
  void Agrandit();
  void Reduit();
  void RehacheTout();
  void Compacte(uint32_t capacite);

 private:
  uint32_t nSeau(Cle cle) const { return m_hachage(cle) % m_seaux; }
  // The 1-based index of the first entry of the chain equal to the key; 0 when none.
  uint32_t nTrouve(Cle cle) const;
  void Detache(uint32_t index);
  void ReallocEntrees(uint32_t capacite);
  void ReallocSeaux(uint32_t seaux);

  Entree* m_entrees = nullptr;
  uint32_t m_capacite = 0;
  uint32_t m_libre = 0;
  uint32_t* m_tetes = nullptr;
  uint32_t m_seaux = 0;
  uint32_t m_nombre = 0;
  int32_t m_parcours = 0;
  PFN_COMPARAISON m_comparaison = nullptr;
  PFN_HACHAGE m_hachage = nullptr;
  int32_t m_classe = 0;
};

#endif  // CORE_INDEXED_INDEXED_HASH_MAP_H_
