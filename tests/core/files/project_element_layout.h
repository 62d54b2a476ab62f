// The bytes of project element files, written field by field as the layout stands, independent of the library's
// writer: the tests of the reader and its fuzzer build their files with it.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace ox::test {

// Byte-by-byte builder of the file layout, independent of the library's writer.
struct Octets {
  std::vector<uint8_t> v;
  void u8(uint8_t x) { v.push_back(x); }
  void u16(uint16_t x) { u8(uint8_t(x)), u8(uint8_t(x >> 8)); }
  void u32(uint32_t x) { u16(uint16_t(x)), u16(uint16_t(x >> 16)); }
  void u64(uint64_t x) { u32(uint32_t(x)), u32(uint32_t(x >> 32)); }
  void texte(const std::string& t) { v.insert(v.end(), t.begin(), t.end()); }
  void patch64(size_t at, uint64_t x) {
    for (int i = 0; i < 8; ++i) v[at + size_t(i)] = uint8_t(x >> (8 * i));
  }
};

inline void EnteteGenerique(Octets& o, uint32_t type, uint32_t taille = 20) {
  o.texte(std::string("BRW\0", 4));
  o.u32(taille);
  o.u32(type);
  o.u16(0);  // sub-version
  o.u8(22);  // version
  o.u8(0);   // product
  o.u16(0);
  o.u16(0x409);
  for (uint32_t i = 20; i < taille; ++i) o.u8(0xEE);
  o.u32(1);
}

// One header block of version 17.0 with its element table and elements; answers the block's start.
inline size_t Bloc(Octets& o, const std::vector<std::string>& elements, uint32_t version = 0x00110000,
                   uint32_t lecteur = 0x00108000) {
  const size_t q = o.v.size();
  const uint32_t n = uint32_t(elements.size());
  o.u64(0);
  o.u32(53 + 13 * n);
  o.u32(version);
  o.u64(57);
  o.u64(0);
  o.u32(lecteur);
  for (const uint16_t w : {22, 0, 475, 8, 0}) o.u16(w);
  o.texte(std::string("BUILD-0001\0", 11));
  o.u32(n);
  for (const std::string& e : elements) o.u8(7), o.u32(uint32_t(e.size()));
  for (uint32_t i = 0; i < n; ++i) o.u64(0x1111111111111111ull * (i + 1));
  for (const std::string& e : elements) o.texte(e);
  return q;
}

}  // namespace ox::test
