// The component description that the VM reads through InfoComposante: the record DescComposante, its field
// numbers, and the shapes of the tables it points to (constants, the third identifier table, the property
// descriptions DescProprietes, the availability matrix, the per-type records, the declared types). The library
// supplies the data (bridge); the VM reads it. The table contents (texts, the availability bits, the data block
// that only the VM reads) are the library's data, not part of this header.
#ifndef OX220OBJ_COMPONENT_DESCRIPTION_H
#define OX220OBJ_COMPONENT_DESCRIPTION_H

#include <ox220obj/abi.h>
#include <ox220obj/component_object.h>
#include <ox220obj/functions.h>
#include <ox220obj/module_object.h>

namespace ox {

// Counts of the description.
inline constexpr int32_t kConstantCount = 951;
inline constexpr int32_t kThirdTableCount = 24;
inline constexpr int32_t kDeclaredTypeCount = 4;
inline constexpr int32_t kDataBlockSize = 47631;  // bytes that only the VM reads
inline constexpr int32_t kFieldZeroAnswer = 14;   // InfoComposante(0, any)

// One numbering of the description's identifiers.
inline constexpr int32_t kFirstFunctionIdentifier = 1;       // functions 1 to 735
inline constexpr int32_t kFirstConstantIdentifier = 736;     // constants 736 to 1686
inline constexpr int32_t kFirstThirdTableIdentifier = 1687;  // 1687 to 1710
// Properties: ox::kFirstPropertyIdentifier (1711) to 2057.

// Fields of InfoComposante(field, index); fields 5 to 12, 15 to 22, 27, 28, 42, 43 and above 45 answer 0.
enum class ComponentField : int32_t {
  kVersionWord = 0,  // 14
  kValue60 = 1,      // 1 (record offset 60)
  kValue68 = 2,      // 3911
  kValue72 = 3,      // 1
  kTexts12 = 4,      // entry [index 0..2] of the three texts at offset 12
  kAvailability = 13,
  kControlTypeCount = 14,  // 123
  kConstants = 23,
  kConstantCount = 24,  // 951
  kThirdTable = 25,
  kThirdTableCount = 26,  // 24
  kDeclaredTypes = 29,
  kDeclaredTypeCount = 30,  // 4
  kDescriptors = 31,
  kDescriptorCount = 32,  // 13
  kFunctions = 33,
  kFunctionCount = 34,  // 735
  kProperties = 35,
  kPropertyCount = 36,  // 347
  kPerTypeRecords = 37,
  kPerTypeRecordCount = 38,  // 123
  kTexts8 = 39,              // entry [index 0..2] of the three texts at offset 8
  kDataBlock = 40,
  kDataBlockSize = 41,  // 47631
  kValue64 = 44,        // 2
  kRecord = 45,         // the description record itself
};

// Flags of DescProprietes::nFlags that the library tests.
inline constexpr uint32_t kPropertyNotAvailable = 0x00000001;  // not available (except property 183)
inline constexpr uint32_t kPropertyRestricted1 = 0x02000000;   // with 0x200: refused under the restriction flag
inline constexpr uint32_t kPropertyRestricted2 = 0x00000200;
inline constexpr uint32_t kPropertyOrdinalBase = 0x10000;

}  // namespace ox

// The component description record (read-only data; a chain through pSuivant, the head being the library's).
struct DescComposante {
  uint32_t nTaille;                               // sizeof: 116 on i686
  const DescComposante* pSuivant;                 // the previous head of the chain
  const wchar_t* const* ppTextes8;                // three empty texts (field 39)
  const wchar_t* const* ppTextes12;               // three empty texts (field 4)
  const DescFonctions* pFonctions;                // 735 records (field 33)
  const struct DescConstante* pConstantes;        // 951 records (field 23)
  const struct DescIdentifiant* pTroisiemeTable;  // 24 records (field 25)
  const struct DescProprietes* pProprietes;       // 347 records (field 35)
  const uint8_t* pDisponibilite;                  // 347 rows of 123 bytes (field 13)
  const struct DescTypeChamp* const* ppTypes;     // 123 pointers (field 37)
  const char* const* ppDescripteurs;              // 13 UTF-8 texts "+:kind:number:family:name" (field 31)
  const void* const* ppTypesDeclares;             // 4 pointers to DescTypeDeclare (field 29)
  const uint8_t* pBlocDonnees;                    // 47,631 bytes that only the VM reads (field 40)
  uint32_t nReserve52;
  OXPFN_CreeObjetComposante pfnCreeObjetComposante;
  uint32_t nValeur60;           // 1
  uint32_t nValeur64;           // 2
  uint32_t nValeur68;           // 3911
  uint32_t nValeur72;           // 1
  uint32_t nNbFonctions;        // 735
  uint32_t nNbConstantes;       // 951
  uint32_t nNbTroisiemeTable;   // 24
  uint32_t nNbProprietes;       // 347 (read as 16 bits by the library)
  uint32_t nNbTypesChamps;      // 123 (read as 16 bits by the library)
  uint32_t nNbTypes;            // 123
  uint32_t nNbDescripteurs;     // 13
  uint32_t nNbTypesDeclares;    // 4
  uint32_t nTailleBlocDonnees;  // 47631
  uint32_t nReserve112;
};
OX_CHECK_SIZE(DescComposante, 116);
OX_CHECK_OFFSET(DescComposante, pFonctions, 16);
OX_CHECK_OFFSET(DescComposante, pProprietes, 28);
OX_CHECK_OFFSET(DescComposante, pBlocDonnees, 48);
OX_CHECK_OFFSET(DescComposante, pfnCreeObjetComposante, 56);
OX_CHECK_OFFSET(DescComposante, nValeur60, 60);
OX_CHECK_OFFSET(DescComposante, nNbFonctions, 76);
OX_CHECK_OFFSET(DescComposante, nNbProprietes, 88);
OX_CHECK_OFFSET(DescComposante, nTailleBlocDonnees, 108);

#pragma pack(push, 1)
// A named constant (26 bytes, packed, in identifier order).
struct DescConstante {
  uint32_t nIdentifiant;  // 736 upward
  uint32_t nNombre2;      // the VM's
  uint32_t nReserve;      // 0
  uint32_t nFlags;        // most often 0x01200418, 0x03200618, 0x01000418, 0x03200418
  uint32_t nAcces;        // 0x81, 1 or 0x80
  OXMOT nValeur;          // the number, or a pointer to the text for text constants
  uint16_t nType;         // 0x0801 integer, 0x7A01 text, 0x0101 boolean
};
#pragma pack(pop)
OX_CHECK_SIZE(DescConstante, 26);
OX_CHECK_OFFSET(DescConstante, nType, 24);

// A record of the third identifier table (24 bytes).
struct DescIdentifiant {
  uint32_t nIdentifiant;  // 1687 to 1710
  uint32_t nReserve1;
  uint32_t nReserve2;
  uint32_t nFlags;  // 0x13200218, 0x13200018, 0x11200218, 0x11200018
  uint32_t nReserve3;
  uint32_t nMot;  // VM type code << 24 | 0x01 << 16 | the record's index
};
OX_CHECK_SIZE(DescIdentifiant, 24);

// A property description (28 bytes), one per property in property-number order.
struct DescProprietes {
  uint32_t nIdentifiant;  // 0x6AF + property number
  uint32_t nReserve1;
  uint32_t nReserve2;
  uint32_t nFlags;       // ox::kProperty*
  uint32_t nAcces;       // 0x80 or 0
  uint32_t nTypeValeur;  // the VM's type code; 0x6F | descriptor number << 16 for typed objects
  uint32_t nOrdinal;     // 0x10000 + the record's position (110/169 and 216/217 swapped)
};
OX_CHECK_SIZE(DescProprietes, 28);

// The record of one control factory type.
struct DescTypeChamp {
  uint32_t nMotType;
  uint32_t nZero;
};
OX_CHECK_SIZE(DescTypeChamp, 8);

// The beginning of a declared type record (136 bytes on i686); the rest is read by the VM only.
struct DescTypeDeclare {
  uint32_t nIdentifiant;  // 0x80A, 0x80B, 0x80C, 0x81C
  uint32_t nReserve1;
  uint32_t nReserve2;
  const char* pszDescripteur;  // one descriptor, or two joined by ">"
  uint8_t abSuite[120];        // flags, access word, count, routines and member tables (types 3 and 4)
};
OX_CHECK_SIZE(DescTypeDeclare, 136);

namespace ox {
// Availability bits of one byte of the matrix, by (flag A, flag B).
inline constexpr uint8_t kAvailableAB = 0x1;       // B set, A set
inline constexpr uint8_t kAvailableB = 0x2;        // B set, A clear
inline constexpr uint8_t kAvailableA = 0x4;        // B clear, A set
inline constexpr uint8_t kAvailableNeither = 0x8;  // both clear
}  // namespace ox

// The text request that the module descriptor's text callback fills (six words).
struct DemandeTexteModule {
  uint32_t nIdTexte;  // only the low 16 bits are compared
  uint32_t nZero;
  const uint8_t* pTextePacke;  // out
  uint32_t nLongueurPackee;    // out: bytes
  uint32_t nForme;             // out: 1 UTF-8, 2 UTF-16 after unpacking
  int32_t nGenre;              // out: the text's 2-bit kind; -1 before the lookup
};
OX_CHECK_SIZE(DemandeTexteModule, 24);

#endif  // OX220OBJ_COMPONENT_DESCRIPTION_H
