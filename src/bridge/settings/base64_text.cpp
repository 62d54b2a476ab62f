// The Base64 text of binary settings ("ModifUser"), through the foundation's padded codec: each pass first
// answers the size, so that the buffers are exactly as large as the text or the bytes.
#include <stdint.h>

#include <string>

#include "bridge/settings/text_conversions.h"
#include "core/crypto/base64.h"

namespace ox {

std::string EncodeBase64Lignes(const uint8_t* pOctets, uint32_t nTaille, int32_t nGroupesParLigne) {
  CBase64Complet codec;
  const int32_t n = static_cast<int32_t>(nTaille);
  const int32_t longueur = codec.nEncode(pOctets, n, nGroupesParLigne, nullptr);
  if (longueur <= 0) return {};
  std::string texte(static_cast<size_t>(longueur) + 1, '\0');  // room for the terminator the codec writes
  codec.nEncode(pOctets, n, nGroupesParLigne, texte.data());
  texte.resize(static_cast<size_t>(longueur));
  return texte;
}

bool bDecodeBase64(const std::string& texte, std::string& octets) {
  CBase64Complet codec;
  const int32_t taille = codec.nDecode(texte.c_str(), nullptr);
  octets.assign(taille > 0 ? static_cast<size_t>(taille) : 0, '\0');
  if (taille > 0) codec.nDecode(texte.c_str(), reinterpret_cast<uint8_t*>(octets.data()));
  return taille > 0;
}

}  // namespace ox
