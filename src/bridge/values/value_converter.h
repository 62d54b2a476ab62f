// The converters of typed values: CConvertisseurValeur is the converter of the empty value (code 0) and gives
// every other converter its defaults; one class per family of type codes replaces what its type does. A
// converter lives inside its value and works on the type word and value area that follow its interface
// pointer; installing a type replaces the converter's class in place, keeping those fields.
#ifndef BRIDGE_VALUES_VALUE_CONVERTER_H
#define BRIDGE_VALUES_VALUE_CONVERTER_H

#include <stdint.h>

#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>

class COXUnknown;
class CValeur;

class CConvertisseurValeur : public IConvertisseurValeur {
 public:
  CConvertisseurValeur() = default;

  void OXTHISCALL Detruit(uint32_t nFlags) override;
  void OXTHISCALL CopieVers(CValeur* pDestination) override;
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* pnTaille) override;
  int32_t OXTHISCALL nGetAdresseStockage(void** ppAdresse) override;
  int32_t OXTHISCALL nLitStockage(void* pDestination) override;
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pnTaille) override;
  int32_t OXTHISCALL nGetAdresseDonnees(const void** ppAdresse) override;
  int32_t OXTHISCALL nLitDonnees(void* pDestination) override;
  void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) override;
  void OXTHISCALL EcritDonneesPtr(const void* p) override;
  int32_t OXTHISCALL nGetTexteA(const char** ppszTexte) override;
  int32_t OXTHISCALL nGetTexteW(const wchar_t** ppszTexte) override;
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pnLongueur) override;
  OXBOOL OXTHISCALL bEstPositif() override;
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* pnTaille) override;
  int32_t OXTHISCALL nLitDonneesSansFin(void* pDestination) override;
  int32_t OXTHISCALL nIncremente() override;
  int32_t OXTHISCALL nDecremente() override;
  void OXTHISCALL EcritTexteA(const char* psz, int32_t nLongueur) override;
  void OXTHISCALL EcritTexteAsz(const char* psz) override;
  void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t nLongueur) override;
  void OXTHISCALL EcritTexteWsz(const wchar_t* psz) override;
  void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t nLongueur) override;
  void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) override;
  void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t nLongueur) override;
  void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) override;
  void OXTHISCALL EcritDonneesOption(const void* p, uint32_t nNombre, uint32_t nOptions) override;

 protected:
  CValeur& Valeur();
  uint8_t nCode() const { return static_cast<uint8_t>(nType & ox::kTypeCodeMask); }
  // Sets the destination's flags from this value's, after the copy of the content.
  void CopieDrapeaux(CValeur* pDestination) const;
};

namespace ox {

// Installs the converter of a code in place; answers the code that the value then has (15 becomes 8, a code
// without converter 0).
uint8_t nInstalleConvertisseur(IConvertisseurValeur* pEmplacement, uint8_t nCode);
// Initialises the value area for a code just installed: zeros, nine "0" characters for 25 and 129, a new
// number object for 13.
void InitialiseZone(IConvertisseurValeur* pConvertisseur, uint8_t nCode);
// True when the code keeps a pointer to an object or a block in its value area (not a text or string).
bool bCodeObjet(uint8_t nCode);
// True for the codes whose converter is given the temporary's held pointer rather than its address.
bool bCodePrendPointeur(uint8_t nCode);

// The text that a library object held in a value of code 30 gives of itself (an image value gives the name of its
// picture), or null when it has none: then the value converts as any other object does. One reader is kept; the
// object family that has texts installs it.
using LecteurTexteObjet = const wchar_t* (*)(const COXUnknown* pObjet);
void InstalleLecteurTexteObjet(LecteurTexteObjet pfnLecteur);

}  // namespace ox

#endif  // BRIDGE_VALUES_VALUE_CONVERTER_H
