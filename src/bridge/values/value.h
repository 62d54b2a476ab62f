// CValeur: the typed value in which every value crosses between the library and the virtual machine. Its
// layout is the boundary's DispositionValeur: a leading word, then the converter object of its type (interface
// pointer, 16-bit type word, 22-byte value area in the virtual machine's representation). Everything that depends
// on the type is done by that converter, which changes with the type code; a value is copied only through
// Affecte, never byte by byte.
#ifndef BRIDGE_VALUES_VALUE_H
#define BRIDGE_VALUES_VALUE_H

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>

class CChaineVM;
class CChaineVMA;
class COXUnknown;
class CFluxMemoire;

class CValeur {
 public:
  CValeur();
  CValeur(const CValeur& source);
  explicit CValeur(int32_t nEntier);
  explicit CValeur(double rReel);
  explicit CValeur(const wchar_t* pszChaine);
  ~CValeur();
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): Affecte returns at once on itself.
  CValeur& operator=(const CValeur& source) { return Affecte(source); }
  // A value of code 19 that shares the 8-bit text of the string.
  static CValeur CValeurCopie(const CChaineVMA& chaine);

  // A copy of the source's content and flags (nEntete is not copied).
  CValeur& Affecte(const CValeur& source);
  // Frees the content; the value becomes empty (code 0, no flags).
  void Vide();
  // Installs the converter of the code; the content is freed unless the whole type word already equals the
  // argument. Without bGarde the value area is initialised for the code.
  void ChangeType(uint16_t nCode, int32_t bGarde = 0);
  // ChangeType on a value emptied first: the value ends with the code and an empty content.
  void ForceType(uint16_t nCode);
  // Converts to another code through the virtual machine; 0, or its code (100 and above: failure, value kept).
  int32_t nConvertitType(uint16_t nCodeCible, void* pOptions = nullptr, int32_t nDrapeau = 1);
  // Takes the code and the 20 bytes of a virtual-machine temporary as they are, owning what they point at.
  void AdopteValeurVM(uint16_t nCode, const void* pZone);

  // Typed setters: each clears VAL_NULL and VAL_BLANC.
  void SetType1(int32_t nValeur);
  void SetType4(uint32_t nValeur);
  void SetEntier(int32_t nValeur);
  // A 64-bit integer (code 9): how row numbers reach the virtual machine.
  void SetEntier64(int64_t nValeur);
  void SetType12(double rValeur);
  void SetChaine(const wchar_t* pszTexte);
  void SetType28(const CChaineVMA& chaine);  // shares the buffer
  void SetType6F(void* pObjet);
  // A library object (code 30), with a reference of the value's own; a null object leaves the value empty of it.
  void SetType30(COXUnknown* pObjet);
  void SetType16(const CChaineVM* pChaine);  // shares the buffer
  // Becomes type 16 holding the text's bytes (2 a character, no terminator; none for null), not null nor blank.
  void SetBufferChaine(const wchar_t* pszTexte);
  void SetType19(const CChaineVMA* pChaine);  // shares the buffer

  // Readers.
  int32_t nGetTamponVM(CChaineVMA& destination) const;
  int32_t nLitType16(CChaineVM& destination) const;
  int32_t nLitType19(CChaineVMA& destination) const;
  int32_t nGetEntierType(void* pDestination) const;
  // The value's UTF-16 text; a value without one is converted in place to code 16 first.
  int32_t pGetTampon(const wchar_t** ppszTexte, void* pOptions);
  int32_t nGetChaineVM(CChaineVM& destination) const;
  int32_t bConvertitType13(uint32_t nOption);
  // The object of a library-object value (code 30), without a reference: 103 null, 105 another code.
  int32_t nGetCodeGenre(COXUnknown** ppObjet) const;
  // The object of a virtual-machine object value (code 111), without a reference: 103 null, 105 another code.
  int32_t nGetCodeGenreObjet(void** ppObjet) const;
  // The object of a language object value (code 108), without a reference: 103 null, 105 another code.
  int32_t nGetObjet6C(void** ppObjet) const;
  bool bEstNumerique() const;
  bool bEstChaine() const;
  // Converts in place to the code through the virtual machine with the options record {nOption, 0, 0, 0}, errors
  // allowed; answers the conversion's answer (0 when it converted).
  int32_t bConvertit(uint16_t nCode, uint32_t nOption);
  // Becomes a value of the language's object type 108 holding the object, without the null and blank flags.
  void SetType6C(void* pObjet);

  // Records in memory streams.
  void Sauve(CFluxMemoire& flux) const;
  // Reads one record; false when the record is refused (the value and the stream position are then unchanged).
  bool Charge(CFluxMemoire& flux);
  bool ChargeAncien(CFluxMemoire& flux);
  // The text form of a value in formatting records: the type code as a 32-bit word (0 for an empty value), then
  // the value's text as a compact UTF-8 text (empty when it has none). Reading converts the text back to the code;
  // a text that does not convert is kept as text. False, with the value unchanged, when the record is cut.
  void SauveFlux(CFluxMemoire& flux) const;
  bool ChargeFlux(CFluxMemoire& flux);
  bool LitOctets(uint16_t nType, const void* pDonnees, uint32_t nOctets);

  uint16_t nType() const { return Convertisseur().nType; }
  uint8_t nCode() const { return static_cast<uint8_t>(nType() & ox::kTypeCodeMask); }
  bool bNull() const { return (nType() & VAL_NULL) != 0; }
  void FixeType(uint16_t nType) { Convertisseur().nType = nType; }
  void AjouteDrapeaux(uint16_t nDrapeaux) { Convertisseur().nType |= nDrapeaux & (VAL_NULL | VAL_BLANC); }
  IConvertisseurValeur& Convertisseur() { return *reinterpret_cast<IConvertisseurValeur*>(m_abConvertisseur); }
  const IConvertisseurValeur& Convertisseur() const {
    return *reinterpret_cast<const IConvertisseurValeur*>(m_abConvertisseur);
  }
  // The converters read the value area through a const interface; their slots are not const.
  IConvertisseurValeur& Conv() const { return const_cast<CValeur*>(this)->Convertisseur(); }
  uint8_t* pZone() { return Convertisseur().abDonnee; }
  const uint8_t* pZone() const { return Convertisseur().abDonnee; }

  // The value that holds a converter.
  static CValeur* pDepuisConvertisseur(IConvertisseurValeur* pConvertisseur) {
    return reinterpret_cast<CValeur*>(reinterpret_cast<char*>(pConvertisseur) - offsetof(CValeur, m_abConvertisseur));
  }

  uint32_t nEntete;
  // Room for the converter object: its dynamic type is replaced in place when the type changes.
  alignas(void*) unsigned char m_abConvertisseur[sizeof(IConvertisseurValeur)];
};

#endif  // BRIDGE_VALUES_VALUE_H
