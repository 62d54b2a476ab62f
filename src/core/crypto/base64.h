// Base64 of RFC 4648 (A-Z, a-z, 0-9, "+", "/"), with or without "=" padding, for binary data that travels as
// text. Each operation works in two passes: without an output it answers the size, with one it fills it.
// Encoders break their output with CR LF after every `groupes` groups of four characters.
#ifndef CORE_CRYPTO_BASE64_H_
#define CORE_CRYPTO_BASE64_H_

#include <stdint.h>

class CBase64 {
 public:
  virtual ~CBase64() = default;
  // Characters written (no terminator counted); with an output a NUL follows them.
  virtual int32_t nEncode(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie) = 0;
  // Bytes written; without an output, the room to provide.
  virtual int32_t nDecode(const char* texte, uint8_t* sortie) = 0;
  virtual char cCaractere(uint32_t valeur) = 0;
  virtual uint32_t nValeur(char caractere) = 0;
  virtual bool bCoupeLignes() { return true; }

  static char cCaractereStandard(uint32_t valeur);
  // Characters outside the alphabet read as 63.
  static uint32_t nValeurStandard(char caractere);
  // "=" reads as 0.
  static uint32_t nValeurAvecEgal(char caractere);

 protected:
  int32_t nEncodeGroupes(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie, bool remplissage);
  int32_t nDecodeEtapes(const char* texte, uint8_t* sortie, bool remplissage);
};

// Without padding: the edit control's encoded field contents.
class CBase64Simple : public CBase64 {
 public:
  int32_t nEncode(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie) override;
  int32_t nDecode(const char* texte, uint8_t* sortie) override;
  char cCaractere(uint32_t valeur) override { return cCaractereStandard(valeur); }
  uint32_t nValeur(char caractere) override { return nValeurStandard(caractere); }
};

// With padding: saved settings and layouts.
class CBase64Complet : public CBase64 {
 public:
  int32_t nEncode(const uint8_t* octets, int32_t n, int32_t groupes, char* sortie) override;
  int32_t nDecode(const char* texte, uint8_t* sortie) override;
  char cCaractere(uint32_t valeur) override { return cCaractereStandard(valeur); }
  uint32_t nValeur(char caractere) override { return nValeurAvecEgal(caractere); }
};

// Encodes into a new UTF-16 text (C runtime block, the caller frees it); answers its length.
int32_t Base64EncodeVersTexte(CBase64& codec, const uint8_t* octets, int32_t n, int32_t groupes, wchar_t** texte);
// Decodes a UTF-16 text (taken in code page 1252); without an output, answers the room to provide.
int32_t Base64DecodeDepuisTexte(CBase64& codec, const wchar_t* texte, uint8_t* sortie);

#endif  // CORE_CRYPTO_BASE64_H_
