// CHachageSHA: the digests of the Secure Hash Standard (SHA-1, SHA-256, SHA-384, SHA-512), one algorithm
// per object, chosen by `nAlgorithme` before `Initialise`. `Termine` starts the next message at once.
#ifndef CORE_CRYPTO_SHA_HASH_H_
#define CORE_CRYPTO_SHA_HASH_H_

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/error.h>

namespace ox {
enum ShaAlgorithm : int32_t {
  kSha1 = 0,
  kSha256 = 1,
  kSha384 = 2,
  kSha512 = 3,
};
}  // namespace ox

class CHachageSHA : public COXUnknown {
 public:
  explicit CHachageSHA(int32_t algorithme = ox::kSha256) : nAlgorithme(algorithme) { Initialise(); }
  virtual ~CHachageSHA() = default;

  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;
  int32_t AjouteReference();

  // Starts a message; an unknown selector leaves the object as it is.
  void Initialise();
  void Ajoute(const void* donnees, size_t octets);
  // Writes the digest (`nTailleEmpreinte` bytes) and initialises again for the same algorithm.
  void Termine(uint8_t* empreinte);
  int32_t nTailleBloc() const;
  int32_t nTailleEmpreinte() const;

  int32_t nAlgorithme;

 private:
  void Compresse32(const uint8_t* bloc);
  void Compresse64(const uint8_t* bloc);

  uint32_t m_h32[8] = {};
  uint64_t m_bits32 = 0;  // message length in bits, SHA-1 and SHA-256
  uint8_t m_bloc[128] = {};
  uint64_t m_h64[8] = {};
  uint64_t m_bits64[2] = {};  // low word, high word: SHA-384 and SHA-512
  size_t m_enAttente = 0;     // bytes of the pending block
};

// The SHA-256 digest of a UTF-16 text's bytes (two per unit, little-endian, no terminator), as eight words.
void EmpreinteTexteSHA256(const wchar_t* texte, uint32_t mots[8]);

#endif  // CORE_CRYPTO_SHA_HASH_H_
