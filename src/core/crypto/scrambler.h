// CBrouilleur: the library's reversible scrambling of byte buffers in place under a 16-byte key, and the
// derivation of such a key from a text. It keeps values from being readable at a glance; it is no cipher.
// Its constants (initial key state, derivation key, the single and middle byte values and the first-byte
// modulus) are one setting of the process, `ox::ReglagesBrouilleur`, which every component that exchanges
// scrambled data must share.
#ifndef CORE_CRYPTO_SCRAMBLER_H_
#define CORE_CRYPTO_SCRAMBLER_H_

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/error.h>

namespace ox {
struct ReglagesBrouilleur {
  uint8_t etatInitial[16];    // S: the key derived from an empty text
  uint8_t cleDerivation[16];  // D: scrambles the chained text bytes during derivation
  uint8_t valeurSeule;        // a: single-byte buffers
  uint8_t valeurMilieu;       // b: the middle byte of an odd length
  int8_t modulePremier;       // m: applied to the first byte in derivation
};
// The settings in force; the defaults unless a host replaced them before any use.
const ReglagesBrouilleur& Reglages();
void FixeReglagesBrouilleur(const ReglagesBrouilleur& reglages);
}  // namespace ox

class CBrouilleur : public COXUnknown {
 public:
  static constexpr size_t kTailleCle = 16;

  CBrouilleur() = default;
  virtual ~CBrouilleur() = default;

  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;

  virtual int32_t SetCle(const uint8_t cle[kTailleCle]);
  virtual int32_t SetCleOctets(const uint8_t* octets, size_t n);
  virtual void DeriveCleTexte(uint8_t cle[kTailleCle], const wchar_t* texte);
  virtual void DeriveCleTexteA(uint8_t cle[kTailleCle], const char* texte);
  virtual int32_t SetCleTexte(const wchar_t* texte);
  virtual int32_t SetCleTexteA(const char* texte);
  // A null key uses the object's.
  virtual void Brouille(uint8_t* octets, size_t n, const uint8_t* cle);
  virtual void Debrouille(uint8_t* octets, size_t n, const uint8_t* cle);
  virtual void DeriveCle(uint8_t cle[kTailleCle], const uint8_t* octets, size_t n);

  const uint8_t* Cle() const { return m_cle; }
  // 0: derivation scrambles with the derivation key; any other value: with the initial key state.
  int32_t nModeDerivation = 0;

 private:
  uint8_t m_cle[kTailleCle] = {};
};

// The low byte of the sum of the key's four little-endian words plus its high half.
uint8_t nEmpreinteCle(const uint8_t cle[16]);

#endif  // CORE_CRYPTO_SCRAMBLER_H_
