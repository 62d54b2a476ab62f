#include "core/crypto/base64.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <vector>

namespace {
constexpr UINT kPageDeCodeTexte = 1252;
}

char CBase64::cCaractereStandard(uint32_t valeur) {
  if (valeur < 26) return char('A' + valeur);
  if (valeur < 52) return char('a' + valeur - 26);
  if (valeur < 62) return char('0' + valeur - 52);
  return valeur == 62 ? '+' : '/';
}

uint32_t CBase64::nValeurStandard(char caractere) {
  if (caractere >= 'A' && caractere <= 'Z') return uint32_t(caractere - 'A');
  if (caractere >= 'a' && caractere <= 'z') return uint32_t(caractere - 'a' + 26);
  if (caractere >= '0' && caractere <= '9') return uint32_t(caractere - '0' + 52);
  return caractere == '+' ? 62 : 63;
}

uint32_t CBase64::nValeurAvecEgal(char caractere) { return caractere == '=' ? 0 : nValeurStandard(caractere); }

int32_t CBase64::nEncodeGroupes(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie, bool remplissage) {
  if (n <= 0 || octets == nullptr) {
    if (sortie) sortie[0] = '\0';
    return 0;
  }
  int32_t ecrits = 0, complets = 0;
  const auto pose = [&](char c) {
    if (sortie) sortie[ecrits] = c;
    ++ecrits;
  };
  for (int32_t i = 0; i < n; i += 3) {
    const int32_t reste = n - i;
    const uint32_t x = octets[i], y = reste > 1 ? octets[i + 1] : 0, z = reste > 2 ? octets[i + 2] : 0;
    pose(cCaractere(x >> 2));
    pose(cCaractere(((x & 3) << 4) | (y >> 4)));
    if (reste > 1) pose(cCaractere(((y & 15) << 2) | (z >> 6)));
    if (reste > 2) pose(cCaractere(z & 63));
    if (reste < 3) {
      if (remplissage) {
        pose('=');
        if (reste == 1) pose('=');
      }
      break;
    }
    ++complets;
    if (groupes > 0 && complets % groupes == 0 && (!remplissage || bCoupeLignes())) {
      pose('\r');
      pose('\n');
    }
  }
  if (sortie) sortie[ecrits] = '\0';
  return ecrits;
}

int32_t CBase64::nDecodeEtapes(const char* texte, uint8_t* sortie, bool remplissage) {
  if (texte == nullptr) return 0;
  const int32_t longueur = int32_t(std::strlen(texte));
  int32_t ecrits = 0;
  for (int32_t i = 0; i < longueur;) {
    if (texte[i] == '\r' || texte[i] == '\n') {
      ++i;
      continue;
    }
    const int32_t r = longueur - i;
    const auto car = [&](int32_t k) { return k < r ? texte[i + k] : '\0'; };
    const auto val = [&](int32_t k) { return k < r ? nValeur(texte[i + k]) : 0u; };
    if (r < 2) break;
    if (remplissage && car(0) == '=') break;
    const uint32_t a = val(0), b = val(1), c = val(2), d = val(3);
    if (sortie) sortie[ecrits] = uint8_t((a << 2) | (b >> 4));
    ++ecrits;
    if (r < 3) break;
    if (remplissage && (car(1) == '=' || (car(2) == '=' && (b & 15) == 0))) break;
    if (sortie) sortie[ecrits] = uint8_t(((b & 15) << 4) | (c >> 2));
    ++ecrits;
    if (r < 4) break;
    if (remplissage && (car(2) == '=' || (car(3) == '=' && (c & 3) == 0))) break;
    if (sortie) sortie[ecrits] = uint8_t(((c & 3) << 6) | d);
    ++ecrits;
    i += 4;
  }
  return ecrits;
}

int32_t CBase64Simple::nEncode(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie) {
  return nEncodeGroupes(octets, n, groupes, sortie, false);
}
int32_t CBase64Simple::nDecode(const char* texte, uint8_t* sortie) { return nDecodeEtapes(texte, sortie, false); }
int32_t CBase64Complet::nEncode(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie) {
  return nEncodeGroupes(octets, n, groupes, sortie, true);
}
int32_t CBase64Complet::nDecode(const char* texte, uint8_t* sortie) { return nDecodeEtapes(texte, sortie, true); }

int32_t Base64EncodeVersTexte(CBase64& codec, const uint8_t* octets, int32_t n, int32_t groupes, wchar_t** texte) {
  const int32_t taille = codec.nEncode(octets, n, groupes, nullptr);
  auto* resultat = static_cast<wchar_t*>(std::malloc(sizeof(wchar_t) * (size_t(taille) + 1)));
  if (resultat == nullptr) throw std::bad_alloc();
  std::vector<char> travail(size_t(taille) + 1);
  codec.nEncode(octets, n, groupes, travail.data());
  // Base64 characters are the same in every ANSI code page.
  if (taille > 0) MultiByteToWideChar(CP_ACP, 0, travail.data(), taille, resultat, taille);
  resultat[taille] = L'\0';
  *texte = resultat;
  return taille;
}

int32_t Base64DecodeDepuisTexte(CBase64& codec, const wchar_t* texte, uint8_t* sortie) {
  std::string octets;
  if (texte != nullptr && texte[0] != L'\0') {
    const int n = WideCharToMultiByte(kPageDeCodeTexte, 0, texte, -1, nullptr, 0, nullptr, nullptr);
    if (n > 0) {
      octets.resize(size_t(n));
      WideCharToMultiByte(kPageDeCodeTexte, 0, texte, -1, octets.data(), n, nullptr, nullptr);
    }
  }
  return codec.nDecode(octets.c_str(), sortie);
}
