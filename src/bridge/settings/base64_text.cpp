// The Base64 text of binary settings ("ModifUser"): standard alphabet, "=" padding, lines of a fixed number
// of four-character groups joined by CR LF.
#include <stdint.h>

#include <string>

#include "bridge/settings/text_conversions.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int32_t nValeurBase64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

namespace ox {

std::string EncodeBase64Lignes(const uint8_t* pOctets, uint32_t nTaille, int32_t nGroupesParLigne) {
  std::string texte;
  texte.reserve((nTaille + 2) / 3 * 4 + (nTaille / 3 / (nGroupesParLigne > 0 ? nGroupesParLigne : 1) + 1) * 2);
  int32_t groupes = 0;
  for (uint32_t i = 0; i < nTaille; i += 3) {
    if (nGroupesParLigne > 0 && groupes == nGroupesParLigne) {
      texte += "\r\n";
      groupes = 0;
    }
    const uint32_t reste = nTaille - i;
    const uint32_t bloc = (uint32_t{pOctets[i]} << 16) | (reste > 1 ? uint32_t{pOctets[i + 1]} << 8 : 0) |
                          (reste > 2 ? uint32_t{pOctets[i + 2]} : 0);
    texte += kAlphabet[(bloc >> 18) & 63];
    texte += kAlphabet[(bloc >> 12) & 63];
    texte += reste > 1 ? kAlphabet[(bloc >> 6) & 63] : '=';
    texte += reste > 2 ? kAlphabet[bloc & 63] : '=';
    ++groupes;
  }
  return texte;
}

bool bDecodeBase64(const std::string& texte, std::string& octets) {
  octets.clear();
  uint32_t bloc = 0;
  int32_t chiffres = 0;
  int32_t remplissage = 0;
  for (const char c : texte) {
    if (c == '\r' || c == '\n') continue;
    if (c == '=') {
      ++remplissage;
      bloc <<= 6;
      ++chiffres;
    } else {
      const int32_t valeur = nValeurBase64(c);
      if (valeur < 0 || remplissage > 0) return false;  // nothing follows the padding
      bloc = (bloc << 6) | static_cast<uint32_t>(valeur);
      ++chiffres;
    }
    if (chiffres == 4) {
      if (remplissage > 2) return false;
      octets += static_cast<char>((bloc >> 16) & 0xFF);
      if (remplissage < 2) octets += static_cast<char>((bloc >> 8) & 0xFF);
      if (remplissage < 1) octets += static_cast<char>(bloc & 0xFF);
      bloc = 0;
      chiffres = 0;
      if (remplissage) remplissage = 3;  // padding ends the text
    }
  }
  return chiffres == 0;
}

}  // namespace ox
