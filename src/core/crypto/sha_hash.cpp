/*
 * Computes SHA-1, SHA-256, SHA-384 and SHA-512 digests over a message that may arrive in pieces.
 * `Ajoute` counts the message bits, gathers bytes in `m_bloc` and passes each full block to
 * `Compresse32` or `Compresse64`, which fold it into the chaining words. `Termine` pads the last
 * block, writes those words out big-endian and calls `Initialise` for the next message. Block
 * size, counter and chaining words are selected from `nAlgorithme` at each step, so changing it
 * needs a call to `Initialise` before more data is added. `EmpreinteTexteSHA256` runs the whole
 * sequence on one string.
 */
#include "core/crypto/sha_hash.h"

#include <windows.h>

#include <bit>
#include <cstring>
#include <cwchar>

namespace {

constexpr uint32_t kH1[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr uint32_t kH256[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                               0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr uint64_t kH384[8] = {0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17, 0x152fecd8f70e5939,
                               0x67332667ffc00b31, 0x8eb44a8768581511, 0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4};
constexpr uint64_t kH512[8] = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
                               0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
constexpr uint32_t kK256[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
// One constant per round, 80 here against 64 in `kK256`. The upper 32 bits of the first 64 entries
// equal the entries of `kK256`, which gives a quick check of either table.
constexpr uint64_t kK512[80] = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// Reads big-endian whatever the host's byte order or the pointer's alignment: 01 02 03 04 gives
// 0x01020304. The casts come before the shifts because a plain byte promotes to signed int, where
// a top byte of 0x80 or more would not fit after a shift by 24.
uint32_t Lit32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint64_t nLitMot64GrosBout(const uint8_t* p) { return uint64_t(Lit32(p)) << 32 | Lit32(p + 4); }
void Ecrit32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}
void Ecrit64(uint8_t* p, uint64_t v) {
  Ecrit32(p, uint32_t(v >> 32));
  Ecrit32(p + 4, uint32_t(v));
}

}  // namespace

void CHachageSHA::Detruit(uint32_t flags) {
  // The qualified call bypasses virtual dispatch and runs exactly this class's destructor. Bit 0
  // of `flags` decides whether the storage is freed too; without it the caller keeps the memory.
  this->CHachageSHA::~CHachageSHA();
  if (flags & 1) ::operator delete(this);
}

int32_t CHachageSHA::Release() {
  const int32_t reste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  // The count is kept in a local because the object no longer exists once `Detruit(1)` returns.
  if (reste == 0) Detruit(1);
  return reste;
}

int32_t CHachageSHA::AjouteReference() { return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&nRef)); }

int32_t CHachageSHA::nTailleEmpreinte() const {
  switch (nAlgorithme) {
    case ox::kSha1:
      return 20;
    case ox::kSha256:
      return 32;
    case ox::kSha384:
      return 48;
    default:
      return 64;
  }
}

int32_t CHachageSHA::nTailleBloc() const { return nAlgorithme == ox::kSha384 || nAlgorithme == ox::kSha512 ? 128 : 64; }

void CHachageSHA::Initialise() {
  // The bytes of `m_bloc` need no clearing: only the first `m_enAttente` of them count, and
  // `Termine` zeroes the rest of the block before compressing it.
  m_enAttente = 0;
  switch (nAlgorithme) {
    case ox::kSha1:
      std::memcpy(m_h32, kH1, sizeof kH1);
      m_bits32 = 0;
      break;
    case ox::kSha256:
      std::memcpy(m_h32, kH256, sizeof kH256);
      m_bits32 = 0;
      break;
    case ox::kSha384:
    case ox::kSha512:
      // Both start tables hold eight 64-bit words, so one size serves either. SHA-384 and SHA-512
      // differ only in these start values and in how many words `Termine` writes.
      std::memcpy(m_h64, nAlgorithme == ox::kSha384 ? kH384 : kH512, sizeof kH512);
      m_bits64[0] = m_bits64[1] = 0;
      break;
    default:
      break;
  }
}

void CHachageSHA::Ajoute(const void* donnees, size_t octets) {
  // An empty piece returns before `donnees` is used, so a null pointer is accepted with a length
  // of zero.
  if (nAlgorithme < ox::kSha1 || nAlgorithme > ox::kSha512 || octets == 0) return;
  const bool large = nAlgorithme >= ox::kSha384;
  if (large) {
    const uint64_t bits = uint64_t(octets) * 8;
    // The length is a 128-bit count. Multiplying by 8 drops the top three bits of `octets`, and
    // the shift by 61 puts them in the high word: 2^61 bytes add 0 to the low word and 1 to the
    // high one.
    m_bits64[1] += uint64_t(octets) >> 61;
    m_bits64[0] += bits;
    // An unsigned sum that wrapped is smaller than what was added. A low word of
    // 0xFFFFFFFFFFFFFFF8 plus 16 gives 8, which is below 16, so one is carried.
    if (m_bits64[0] < bits) ++m_bits64[1];
  } else {
    m_bits32 += uint64_t(octets) * 8;
  }
  const size_t taille = size_t(nTailleBloc());
  auto* p = static_cast<const uint8_t*>(donnees);
  while (octets > 0) {
    // Takes what is left or what the block still lacks, whichever is smaller. With 60 bytes
    // pending in a 64-byte block, a piece of 10 is split into 4 that complete the block and 6 that
    // wait.
    const size_t n = octets < taille - m_enAttente ? octets : taille - m_enAttente;
    std::memcpy(m_bloc + m_enAttente, p, n);
    m_enAttente += n;
    p += n;
    octets -= n;
    // Compressing as soon as the block is full keeps `m_enAttente` below the block size between
    // calls; `Termine` relies on that to have room for its 0x80 byte.
    if (m_enAttente == taille) {
      large ? Compresse64(m_bloc) : Compresse32(m_bloc);
      m_enAttente = 0;
    }
  }
}

void CHachageSHA::Termine(uint8_t* empreinte) {
  if (nAlgorithme < ox::kSha1 || nAlgorithme > ox::kSha512) return;
  const bool large = nAlgorithme >= ox::kSha384;
  const size_t taille = size_t(nTailleBloc()), longueur = large ? 16 : 8;
  uint8_t compte[16];
  if (large) {
    // High word first, since the length field is one 16-byte big-endian number.
    Ecrit64(compte, m_bits64[1]);
    Ecrit64(compte + 8, m_bits64[0]);
  } else {
    Ecrit64(compte, m_bits32);
  }
  m_bloc[m_enAttente++] = 0x80;
  // The length field must end a block. For 64-byte blocks, 55 pending bytes become 56 with the
  // 0x80 and still fit; 56 become 57, so this block is zero-filled and compressed, and the length
  // goes into a further one.
  if (m_enAttente > taille - longueur) {
    std::memset(m_bloc + m_enAttente, 0, taille - m_enAttente);
    large ? Compresse64(m_bloc) : Compresse32(m_bloc);
    m_enAttente = 0;
  }
  std::memset(m_bloc + m_enAttente, 0, taille - longueur - m_enAttente);
  std::memcpy(m_bloc + taille - longueur, compte, longueur);
  large ? Compresse64(m_bloc) : Compresse32(m_bloc);
  switch (nAlgorithme) {
    case ox::kSha1:
      for (int i = 0; i < 5; ++i) Ecrit32(empreinte + 4 * i, m_h32[i]);
      break;
    case ox::kSha256:
      for (int i = 0; i < 8; ++i) Ecrit32(empreinte + 4 * i, m_h32[i]);
      break;
    default:
      // SHA-384 writes 48 / 8 = 6 words and drops the last two; SHA-512 writes all eight.
      for (int i = 0; i < nTailleEmpreinte() / 8; ++i) Ecrit64(empreinte + 8 * i, m_h64[i]);
      break;
  }
  Initialise();
}

void CHachageSHA::Compresse32(const uint8_t* bloc) {
  // Sized for the 80 rounds of SHA-1; the SHA-256 path fills and reads only the first 64.
  uint32_t w[80];
  if (nAlgorithme == ox::kSha1) {
    for (int t = 0; t < 16; ++t) w[t] = Lit32(bloc + 4 * t);
    for (int t = 16; t < 80; ++t) w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    uint32_t a = m_h32[0], b = m_h32[1], c = m_h32[2], d = m_h32[3], e = m_h32[4];
    for (int t = 0; t < 80; ++t) {
      uint32_t f, k;
      if (t < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999;
      } else if (t < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1;
      } else if (t < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDC;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6;
      }
      // Unsigned arithmetic wraps modulo 2^32, which the algorithm requires. The sum is taken
      // before the shifts below overwrite `a` and `e`.
      const uint32_t temp = std::rotl(a, 5) + f + e + k + w[t];
      e = d;
      d = c;
      c = std::rotl(b, 30);
      b = a;
      a = temp;
    }
    m_h32[0] += a;
    m_h32[1] += b;
    m_h32[2] += c;
    m_h32[3] += d;
    m_h32[4] += e;
    return;
  }
  for (int t = 0; t < 16; ++t) w[t] = Lit32(bloc + 4 * t);
  for (int t = 16; t < 64; ++t) {
    const uint32_t s0 = std::rotr(w[t - 15], 7) ^ std::rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const uint32_t s1 = std::rotr(w[t - 2], 17) ^ std::rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  uint32_t v[8];
  std::memcpy(v, m_h32, sizeof v);
  for (int t = 0; t < 64; ++t) {
    const uint32_t S1 = std::rotr(v[4], 6) ^ std::rotr(v[4], 11) ^ std::rotr(v[4], 25);
    const uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
    const uint32_t t1 = v[7] + S1 + ch + kK256[t] + w[t];
    const uint32_t S0 = std::rotr(v[0], 2) ^ std::rotr(v[0], 13) ^ std::rotr(v[0], 22);
    const uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
    const uint32_t t2 = S0 + maj;
    // The words move from the last to the first, so each is read before it is overwritten; `t1`
    // and `t2` already hold all they need from the old state.
    v[7] = v[6];
    v[6] = v[5];
    v[5] = v[4];
    v[4] = v[3] + t1;
    v[3] = v[2];
    v[2] = v[1];
    v[1] = v[0];
    v[0] = t1 + t2;
  }
  // Adding the old chaining value to the result links this block to those before it.
  for (int i = 0; i < 8; ++i) m_h32[i] += v[i];
}

namespace {
uint64_t nSigma0SHA512(uint64_t x) { return std::rotr(x, 28) ^ std::rotr(x, 34) ^ std::rotr(x, 39); }
uint64_t nSigma1SHA512(uint64_t x) { return std::rotr(x, 14) ^ std::rotr(x, 18) ^ std::rotr(x, 41); }
}  // namespace

// Same scheme as the SHA-256 path with 64-bit words, 128-byte blocks, 80 rounds and its own
// rotation counts.
void CHachageSHA::Compresse64(const uint8_t* bloc) {
  uint64_t w[80];
  for (int t = 0; t < 16; ++t) w[t] = nLitMot64GrosBout(bloc + 8 * t);
  for (int t = 16; t < 80; ++t) {
    const uint64_t s0 = std::rotr(w[t - 15], 1) ^ std::rotr(w[t - 15], 8) ^ (w[t - 15] >> 7);
    const uint64_t s1 = std::rotr(w[t - 2], 19) ^ std::rotr(w[t - 2], 61) ^ (w[t - 2] >> 6);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  uint64_t v[8];
  std::memcpy(v, m_h64, sizeof v);
  for (int t = 0; t < 80; ++t) {
    const uint64_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
    const uint64_t t1 = v[7] + nSigma1SHA512(v[4]) + ch + kK512[t] + w[t];
    const uint64_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
    const uint64_t t2 = nSigma0SHA512(v[0]) + maj;
    v[7] = v[6];
    v[6] = v[5];
    v[5] = v[4];
    v[4] = v[3] + t1;
    v[3] = v[2];
    v[2] = v[1];
    v[1] = v[0];
    v[0] = t1 + t2;
  }
  for (int i = 0; i < 8; ++i) m_h64[i] += v[i];
}

void EmpreinteTexteSHA256(const wchar_t* texte, uint32_t mots[8]) {
  CHachageSHA hachage(ox::kSha256);
  // A null text hashes like an empty one. With two-byte units, "AB" feeds the four bytes 41 00 42
  // 00.
  if (texte) hachage.Ajoute(texte, wcslen(texte) * sizeof(wchar_t));
  uint8_t empreinte[32];
  hachage.Termine(empreinte);
  // The first digest byte becomes the top byte of `mots[0]`, so printing the words in hexadecimal
  // gives the usual digest text.
  for (int i = 0; i < 8; ++i) mots[i] = Lit32(empreinte + 4 * i);
}
