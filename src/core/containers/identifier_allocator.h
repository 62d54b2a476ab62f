// CAllocateurIdentifiants: small numbers from 1 on, handed out and taken back, freed numbers reused first.
#ifndef CORE_CONTAINERS_IDENTIFIER_ALLOCATOR_H_
#define CORE_CONTAINERS_IDENTIFIER_ALLOCATOR_H_

#include <stdint.h>

// Hands out identifiers that no other holder of the same kind has at the same time: an image control or a label
// gives one, with its window, to the animation object that drives its display. The most recently freed number
// comes back first; once every number is back the numbering starts again from 1.
class CAllocateurIdentifiants {
 public:
  // An entry is in use (link -2), freed (link: the next freed entry, -1 ends the list) or never used (-1).
  struct Entree {
    int32_t nLien;
    int32_t nValeur;  // set to 0 when handed out
  };
  static constexpr int32_t kLienUtilise = -2;
  static constexpr int32_t kAucun = -1;
  static constexpr int32_t kPasCroissance = 5;

  CAllocateurIdentifiants() = default;
  CAllocateurIdentifiants(const CAllocateurIdentifiants&) = delete;
  CAllocateurIdentifiants& operator=(const CAllocateurIdentifiants&) = delete;
  ~CAllocateurIdentifiants();

  // The index of a newly used entry: the caller's identifier is that index + 1.
  int32_t nAlloue();
  // Frees the entry of a 1-based identifier; an identifier not in use changes nothing, except that an allocator
  // with nothing in use is emptied.
  void Libere(int32_t nIdentifiant);
  // Whether the entry at a 0-based index is in use.
  bool bEstUtilise(int32_t nIndice) const;
  // Frees the storage and starts again from nothing.
  void Vide();

  int32_t nGetCapacite() const { return m_nCapacite; }
  int32_t nGetUtilises() const { return m_nUtilises; }

 private:
  int32_t m_nTeteLibre = kAucun;
  int32_t m_nMaximum = 0;  // entries ever handed out since the last emptying
  int32_t m_nCapacite = 0;
  Entree* m_pEntrees = nullptr;
  int32_t m_nPas = kPasCroissance;
  int32_t m_nUtilises = 0;
};

// The process's two allocators: one for image controls, one for labels.
extern CAllocateurIdentifiants gclIdentifiantsImages;
extern CAllocateurIdentifiants gclIdentifiantsLibelles;

#endif  // CORE_CONTAINERS_IDENTIFIER_ALLOCATOR_H_
