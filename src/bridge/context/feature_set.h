// A set of the numbers 0 to 127, four 32-bit words: which automatic features an operation belongs to, and
// which ones the application has switched off.
#ifndef BRIDGE_CONTEXT_FEATURE_SET_H_
#define BRIDGE_CONTEXT_FEATURE_SET_H_

#include <stdint.h>

class CFluxMemoire;

// Stored as a count byte followed by the members, one byte each, in increasing order.
class CEnsemble128 {
 public:
  static constexpr int32_t kMembres = 128;

  constexpr CEnsemble128() = default;
  constexpr CEnsemble128(uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3) : m_mots{w0, w1, w2, w3} {}
  // The set of one member; 128 or more gives the empty set.
  explicit CEnsemble128(uint8_t membre) { Ajoute(membre); }

  void Ajoute(int32_t n) {
    if (n >= 0 && n < kMembres) m_mots[n / 32] |= 1u << (n % 32);
  }
  void Retire(int32_t n) {
    if (n >= 0 && n < kMembres) m_mots[n / 32] &= ~(1u << (n % 32));
  }
  bool bContient(int32_t n) const { return n >= 0 && n < kMembres && (m_mots[n / 32] >> (n % 32)) & 1u; }
  bool bVide() const { return (m_mots[0] | m_mots[1] | m_mots[2] | m_mots[3]) == 0; }
  bool bIntersecte(const CEnsemble128& other) const {
    for (int i = 0; i < 4; ++i)
      if (m_mots[i] & other.m_mots[i]) return true;
    return false;
  }
  void Union(const CEnsemble128& other) {
    for (int i = 0; i < 4; ++i) m_mots[i] |= other.m_mots[i];
  }
  void Retire(const CEnsemble128& other) {
    for (int i = 0; i < 4; ++i) m_mots[i] &= ~other.m_mots[i];
  }
  // Members 0 to 63 against a 64-bit mask given as its low and high words.
  bool bTesteBas(uint32_t masqueBas, uint32_t masqueHaut) const {
    return (m_mots[0] & masqueBas) || (m_mots[1] & masqueHaut);
  }
  int32_t nCompte() const;
  void bEcrit(CFluxMemoire& flux) const;
  // Replaces the set with one read; a stream that ends early raises its read error.
  void Lit(CFluxMemoire& flux);
  void Vide() { m_mots[0] = m_mots[1] = m_mots[2] = m_mots[3] = 0; }
  uint32_t nMot(int i) const { return m_mots[i]; }
  bool operator==(const CEnsemble128&) const = default;

 private:
  uint32_t m_mots[4] = {0, 0, 0, 0};
};

// One byte at the stream's position; the reader raises the stream's read error when none is left.
CFluxMemoire& EcritOctetFlux(CFluxMemoire& flux, uint8_t octet);
CFluxMemoire& LitOctetFlux(CFluxMemoire& flux, uint8_t* octet);

#endif  // BRIDGE_CONTEXT_FEATURE_SET_H_
