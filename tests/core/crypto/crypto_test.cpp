/*
 * Checks the SHA hashes, the two Base64 codecs and a keyed scrambler, against published vectors
 * where they exist and by round trips elsewhere. Small helpers wrap the raw buffer calls and
 * return strings, so that the tests can compare text. The Base64 helpers also verify the size
 * query and the buffer ends on each use, which gives every test that goes through them those
 * checks as well. The scrambler works in place and takes its key either from the call or, when
 * that is null, from the object, so a key has to be set first.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/crypto/base64.h"
#include "core/crypto/scrambler.h"
#include "core/crypto/sha_hash.h"

namespace {

std::string Hex(const uint8_t* octets, size_t n) {
  static const char kChiffres[] = "0123456789abcdef";
  std::string texte;
  for (size_t i = 0; i < n; ++i) {
    // High half first: the byte 0xa9 gives "a", then "9".
    texte += kChiffres[octets[i] >> 4];
    texte += kChiffres[octets[i] & 15];
  }
  return texte;
}

std::string Empreinte(int32_t algorithme, const std::string& message) {
  CHachageSHA hachage(algorithme);
  hachage.Ajoute(message.data(), message.size());
  // 64 bytes hold the longest digest, that of SHA-512. Only the first nTailleEmpreinte bytes are
  // turned into text.
  uint8_t empreinte[64];
  hachage.Termine(empreinte);
  return Hex(empreinte, size_t(hachage.nTailleEmpreinte()));
}

TEST(Sha, PublishedVectors) {
  struct Cas {
    int32_t algorithme;
    std::string message;
    std::string empreinte;
  };
  // 56 bytes: with the 0x80 mark and the 8-byte length that makes 65, one more than a 64-byte
  // block, so the padding spills into a second block.
  const std::string long448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  // The same edge for 128-byte blocks: 112 bytes, the mark and a 16-byte length make 129.
  const std::string long896 =
      "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrst"
      "u";
  const Cas cas[] = {
      {ox::kSha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {ox::kSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {ox::kSha1, long448, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {ox::kSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {ox::kSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {ox::kSha256, long448, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {ox::kSha384, "",
       "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
      {ox::kSha384, "abc",
       "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
      {ox::kSha384, long896,
       "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039"},
      {ox::kSha512, "",
       "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a8"
       "1a538327af927da3e"},
      {ox::kSha512, "abc",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80"
       "e2a9ac94fa54ca49f"},
      {ox::kSha512, long896,
       "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd265"
       "45e96e55b874be909"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Empreinte(c.algorithme, c.message), c.empreinte) << c.algorithme << c.message;
  // A million bytes are exactly 15625 blocks of 64, so the padding fills a block of its own.
  EXPECT_EQ(Empreinte(ox::kSha1, std::string(1'000'000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Sha, PiecesAndTheNextMessage) {
  std::string donnees(3000, '\0');
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = char(i * 31 + 7);
  for (const int32_t algorithme : {ox::kSha1, ox::kSha256, ox::kSha384, ox::kSha512}) {
    const std::string attendu = Empreinte(algorithme, donnees);
    CHachageSHA hachage(algorithme);
    // The piece sizes fall just under, on and just over the 64-byte block, just under the 128-byte
    // one, and across several blocks at once. Each must give the digest of the whole message.
    for (const size_t morceau : {size_t(1), size_t(63), size_t(64), size_t(65), size_t(127), size_t(1000)}) {
      for (size_t i = 0; i < donnees.size(); i += morceau)
        hachage.Ajoute(donnees.data() + i, std::min(morceau, donnees.size() - i));
      uint8_t empreinte[64];
      // The hasher is not rebuilt between sizes, so state left over from one message would spoil
      // the next digest.
      hachage.Termine(empreinte);  // and the next message starts at once
      EXPECT_EQ(Hex(empreinte, size_t(hachage.nTailleEmpreinte())), attendu) << algorithme << " " << morceau;
    }
  }
  // An unknown algorithm number still reports sizes, 64 and 64, a pair that none of the four known
  // algorithms has.
  CHachageSHA inconnu(7);
  EXPECT_EQ(inconnu.nTailleEmpreinte(), 64);
  EXPECT_EQ(inconnu.nTailleBloc(), 64);
  EXPECT_EQ(CHachageSHA(ox::kSha384).nTailleBloc(), 128);
}

TEST(Sha, AWideTextIsHashedAsItsBytes) {
  uint32_t mots[8];
  EmpreinteTexteSHA256(L"abc", mots);
  std::string hex;
  for (const uint32_t mot : mots) {
    char t[9];
    // Eight digits with leading zeros: a word such as 0x0000002a would otherwise shorten the text.
    // Printing the words as numbers must match the digest's byte order.
    snprintf(t, sizeof t, "%08x", unsigned(mot));
    hex += t;
  }
  // The UTF-16 little-endian bytes of the text, without its terminator. The length 6 is passed
  // explicitly because the zeros would end a plain C string.
  const char octets[] = {'a', 0, 'b', 0, 'c', 0};
  EXPECT_EQ(hex, Empreinte(ox::kSha256, std::string(octets, 6)));
}

// The first call, with a null buffer, only measures. The size leaves out the terminator, hence the
// extra character, and the "#" filling shows that the codec writes the final zero itself. A line
// holds groupes groups of four characters.
std::string Encode(CBase64& codec, const std::string& octets, int32_t groupes = 80) {
  const auto* p = reinterpret_cast<const uint8_t*>(octets.data());
  const int32_t taille = codec.nEncode(p, int32_t(octets.size()), groupes, nullptr);
  std::string texte(size_t(taille) + 1, '#');
  EXPECT_EQ(codec.nEncode(p, int32_t(octets.size()), groupes, texte.data()), taille);
  EXPECT_EQ(texte[size_t(taille)], '\0');
  texte.resize(size_t(taille));
  return texte;
}

std::string Decode(CBase64& codec, const std::string& texte) {
  // The measured size is an upper limit, and the real decode may return less. Four guard bytes
  // beyond it reveal any write past the end.
  const int32_t taille = codec.nDecode(texte.c_str(), nullptr);
  std::string octets(size_t(taille) + 4, '#');
  const int32_t n = codec.nDecode(texte.c_str(), reinterpret_cast<uint8_t*>(octets.data()));
  EXPECT_LE(n, taille);
  EXPECT_EQ(octets.substr(size_t(n)), std::string(size_t(taille - n) + 4, '#'));  // nothing past the count
  octets.resize(size_t(n));
  return octets;
}

TEST(Base64, Rfc4648VectorsBothWays) {
  struct Cas {
    std::string octets, complet, simple;
  };
  // The last row covers the "/" character and a zero byte inside the data, so its length is given
  // explicitly.
  const Cas cas[] = {{"", "", ""},
                     {"f", "Zg==", "Zg"},
                     {"fo", "Zm8=", "Zm8"},
                     {"foo", "Zm9v", "Zm9v"},
                     {"foob", "Zm9vYg==", "Zm9vYg"},
                     {"fooba", "Zm9vYmE=", "Zm9vYmE"},
                     {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
                     {"Man", "TWFu", "TWFu"},
                     {std::string("\xff\xfe\x00", 3), "//4A", "//4A"}};
  // The first codec pads the last group with "=", the second leaves it short: "f" becomes "Zg=="
  // or "Zg".
  CBase64Complet complet;
  CBase64Simple simple;
  for (const Cas& c : cas) {
    EXPECT_EQ(Encode(complet, c.octets), c.complet);
    EXPECT_EQ(Encode(simple, c.octets), c.simple);
    EXPECT_EQ(Decode(complet, c.complet), c.octets) << c.complet;
    EXPECT_EQ(Decode(simple, c.simple), c.octets) << c.simple;
  }
}

TEST(Base64, LinesAndSeparators) {
  CBase64Complet complet;
  const std::string soixante(60, 'x');
  const std::string texte = Encode(complet, soixante, 8);
  // 60 bytes make 80 characters. With 8 groups, or 32 characters, a line, breaks fall after 32 and
  // 64 characters and add 4. The second break starts at 32 + 2 + 32 = 66.
  ASSERT_EQ(texte.size(), 84u);
  EXPECT_EQ(texte.substr(32, 2), "\r\n");
  EXPECT_EQ(texte.substr(66, 2), "\r\n");
  EXPECT_EQ(Decode(complet, texte), soixante);
  const std::string vingtQuatre = Encode(complet, std::string(24, 'y'), 8);
  EXPECT_EQ(vingtQuatre.size(), 34u);
  // A line that is exactly full gets its break even when nothing follows it: 24 bytes give 32
  // characters plus 2.
  EXPECT_EQ(vingtQuatre.substr(32), "\r\n");
  CBase64Simple simple;
  EXPECT_EQ(Decode(simple, "TWFu\r\nTWFu"), "ManMan");
}

TEST(Base64, WideTextHelpers) {
  CBase64Simple simple;
  const uint8_t octets[] = {0, 1, 2, 250};
  wchar_t* texte = nullptr;
  // The helper allocates the text and the caller releases it with free. Four bytes give 6
  // characters without padding.
  ASSERT_EQ(Base64EncodeVersTexte(simple, octets, 4, 80, &texte), 6);
  EXPECT_STREQ(texte, L"AAEC+g");
  uint8_t lus[8] = {};
  EXPECT_EQ(Base64DecodeDepuisTexte(simple, texte, lus), 4);
  EXPECT_EQ(std::memcmp(lus, octets, 4), 0);
  EXPECT_EQ(Base64DecodeDepuisTexte(simple, nullptr, lus), 0);
  free(texte);
}

TEST(Scrambler, UnscramblingRestoresEveryLength) {
  CBrouilleur brouilleur;
  brouilleur.SetCleTexte(L"a key");
  for (size_t n = 0; n <= 60; ++n) {
    std::vector<uint8_t> original(n);
    for (size_t i = 0; i < n; ++i) original[i] = uint8_t(i * 13 + n);
    std::vector<uint8_t> x = original;
    // The null key means the one set in the object above. Both directions must use the same one.
    brouilleur.Brouille(x.data(), n, nullptr);
    // Empty data has nothing to change, and a single byte might come out as itself, so only longer
    // data must differ.
    if (n > 1) EXPECT_NE(x, original) << n;
    brouilleur.Debrouille(x.data(), n, nullptr);
    EXPECT_EQ(x, original) << n;
  }
}

TEST(Scrambler, KeysFromTexts) {
  CBrouilleur brouilleur;
  uint8_t a[16], b[16], c[16];
  brouilleur.DeriveCleTexte(a, L"caf\u00e9");
  brouilleur.DeriveCleTexteA(b, "caf\xe9");
  EXPECT_EQ(std::memcmp(a, b, 16), 0);  // code page 1252 text: its 8-bit form
  brouilleur.DeriveCleTexte(c, L"\u0416");
  const uint8_t octetsUtf16[] = {0x16, 0x04};
  uint8_t d[16];
  brouilleur.DeriveCle(d, octetsUtf16, 2);
  EXPECT_EQ(std::memcmp(c, d, 16), 0);  // outside the code page: its UTF-16 bytes
  // A null text and an empty one lead to the same key, the initial state from the settings.
  brouilleur.DeriveCleTexte(a, nullptr);
  EXPECT_EQ(std::memcmp(a, ox::Reglages().etatInitial, 16), 0);
  brouilleur.DeriveCleTexte(b, L"");
  EXPECT_EQ(std::memcmp(b, ox::Reglages().etatInitial, 16), 0);
  // Every one of 20 bytes counts.
  std::string vingt(20, 'k');
  brouilleur.DeriveCleTexteA(a, vingt.c_str());
  // Index 19 lies beyond the 16 bytes of a key, so a derivation that merely copied the start of
  // the text would give equal keys here.
  vingt[19] = 'l';
  brouilleur.DeriveCleTexteA(b, vingt.c_str());
  EXPECT_NE(std::memcmp(a, b, 16), 0);
}

TEST(Scrambler, ASingleByteDependsOnTheKeyThroughItsFold) {
  CBrouilleur brouilleur;
  // The same four bytes sit in different 32-bit words, so the keys differ while their folds agree.
  uint8_t k1[16] = {1, 2, 3, 4}, k2[16] = {0, 0, 0, 0, 1, 2, 3, 4};
  // The comparison below means nothing unless the folds are equal, so the test stops here if they
  // are not.
  ASSERT_EQ(nEmpreinteCle(k1), nEmpreinteCle(k2));
  uint8_t x = 77, y = 77;
  brouilleur.Brouille(&x, 1, k1);
  brouilleur.Brouille(&y, 1, k2);
  EXPECT_EQ(x, y);
  brouilleur.Debrouille(&x, 1, k1);
  EXPECT_EQ(x, 77);
}

TEST(Scrambler, KeySettersFillTheObjectsKey) {
  uint8_t octets[20];
  for (int i = 0; i < 20; ++i) octets[i] = uint8_t(0xA0 + i);
  uint8_t attendu[16];
  struct Cas {
    size_t n;
    const uint8_t* source;
  };
  // The first min(count, 16) bytes; the rest of the key is zero, whatever it held.
  for (const Cas& c : {Cas{0, octets}, Cas{5, octets}, Cas{16, octets}, Cas{20, octets}, Cas{8, nullptr}}) {
    SCOPED_TRACE(c.n);
    CBrouilleur brouilleur;
    // Fills the key beforehand, so that bytes left from it would show: after a count of 5, the
    // remaining 11 must be zero. A null source clears all 16 whatever its count.
    brouilleur.SetCleTexteA("an earlier key");
    EXPECT_EQ(brouilleur.SetCleOctets(c.source, c.n), 1);
    std::memset(attendu, 0, 16);
    if (c.source) std::memcpy(attendu, c.source, std::min<size_t>(c.n, 16));
    EXPECT_EQ(std::memcmp(brouilleur.Cle(), attendu, 16), 0);
  }
  // The text setters put the derived key into the object.
  CBrouilleur brouilleur;
  EXPECT_EQ(brouilleur.SetCleTexteA("caf\xe9"), 1);
  brouilleur.DeriveCleTexte(attendu, L"caf\u00e9");
  EXPECT_EQ(std::memcmp(brouilleur.Cle(), attendu, 16), 0);
  // SetCle reads 16 bytes, here indices 4 to 19, which ends exactly at the end of the array.
  EXPECT_EQ(brouilleur.SetCle(octets + 4), 1);
  EXPECT_EQ(std::memcmp(brouilleur.Cle(), octets + 4, 16), 0);
}

// The object counts its references and deletes itself when the last goes.
TEST(Scrambler, TheLastReleaseDeletesIt) {
  auto* brouilleur = new CBrouilleur;
  // A new scrambler starts with no reference: after two increments the first Release returns 1. It
  // must come from new, since the last Release deletes it.
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&brouilleur->nRef));
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&brouilleur->nRef));
  EXPECT_EQ(brouilleur->Release(), 1);
  EXPECT_EQ(brouilleur->Release(), 0);
}

}  // namespace
