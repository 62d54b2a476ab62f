// CParametresRegionaux: the application's regional-settings object, which the host hands to a control and the
// control hands to its mask. The masks read from it the designators and the time mask, the short date mask and the
// day and month names, the number and currency formats, the disk-size units, the project's duration mask and the
// phrases of relative dates. The host implements it; it is reference counted through slots 1 and 2.
//
// Slot numbers count from 0. The slots that the masks call are fixed by the host; the others are reserved.
// Calling convention: stdcall with the object first (our choice). Texts are NUL-terminated UTF-16; a null text
// or an empty one means "not given".
#ifndef OX220OBJ_REGIONAL_SETTINGS_H
#define OX220OBJ_REGIONAL_SETTINGS_H

#include <ox220obj/abi.h>

// Time settings: the designators first, the time mask tenth.
struct CParametresHeure {
  const wchar_t* pszMatin;        // morning designator ("AM")
  const wchar_t* pszApresMidi;    // afternoon designator ("PM")
  OXMOT nReserves[7];             // not read by the library
  const wchar_t* pszMasqueHeure;  // time mask in mask letters ("HH:MM")
};

// Date settings: the short date mask eighth, the day names eighteenth and the month names nineteenth, each list
// separated by ";" (Monday first, January first).
struct CParametresDate {
  OXMOT nReserves1[7];
  const wchar_t* pszMasqueDateCourte;  // short date mask in mask letters ("JJ/MM/AAAA")
  OXMOT nReserves2[9];
  const wchar_t* pszNomsJours;
  const wchar_t* pszNomsMois;
};

// Project settings: the duration mask eighth.
struct CParametresProjet {
  OXMOT nReserves[7];
  const wchar_t* pszMasqueDuree;
};

// Number format, in the order of the system's own number format record.
struct CParametresNombre {
  uint32_t nDecimales;
  uint32_t nZeroInitial;  // not read by the library
  uint32_t nGroupement;   // not read by the library
  uint32_t nReserve;      // not read by the library
  const wchar_t* pszSeparateurDecimal;
  const wchar_t* pszSeparateurMilliers;
  uint32_t nOrdreNegatif;  // 0 to 4
};

// Currency format.
struct CParametresMonnaie {
  uint32_t nDecimales;
  uint32_t nZeroInitial;  // not read by the library
  uint32_t nGroupement;   // not read by the library
  const wchar_t* pszSeparateurDecimal;
  const wchar_t* pszSeparateurMilliers;
  uint32_t nOrdrePositif;  // 0 to 3
  uint32_t nOrdreNegatif;  // 0 to 15
  const wchar_t* pszSymbole;
};

namespace ox {
// From this version on, the object gives its own phrases for relative dates.
inline constexpr int32_t kVersionPhrasesRelatives = 7;
// Number of phrases of relative dates.
inline constexpr int32_t kNombrePhrasesRelatives = 24;
}  // namespace ox

class CParametresRegionaux {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nGetVersion() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteRef() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_RESERVED_2(OXSTDCALL, 3);
  OX_RESERVED_1(OXSTDCALL, 5);
  // True when the system's short date is to be read from right to left.
  OX_SLOT(6) virtual OXBOOL OXSTDCALL bDroiteAGauche() = 0;
  OX_RESERVED_1(OXSTDCALL, 7);
  OX_SLOT(8) virtual const CParametresNombre* OXSTDCALL pGetNombre() = 0;
  OX_RESERVED_1(OXSTDCALL, 9);
  OX_SLOT(10) virtual const CParametresMonnaie* OXSTDCALL pGetMonnaie() = 0;
  OX_RESERVED_2(OXSTDCALL, 11);
  OX_SLOT(13) virtual const CParametresHeure* OXSTDCALL pGetHeure() = 0;
  OX_RESERVED_1(OXSTDCALL, 14);
  OX_SLOT(15) virtual const CParametresDate* OXSTDCALL pGetDate() = 0;
  // True when the number format (the currency format) is the system's own.
  OX_SLOT(16) virtual OXBOOL OXSTDCALL bNombreSysteme() = 0;
  OX_SLOT(17) virtual OXBOOL OXSTDCALL bMonnaieSysteme() = 0;
  // True when the time (the date) settings are the system's: the records above are then not read.
  OX_SLOT(18) virtual OXBOOL OXSTDCALL bHeureSysteme() = 0;
  OX_SLOT(19) virtual OXBOOL OXSTDCALL bDateSysteme() = 0;
  // True when the disk-size units are the system's; otherwise slot 21 gives six unit names separated by ";".
  OX_SLOT(20) virtual OXBOOL OXSTDCALL bUnitesDisqueSysteme() = 0;
  OX_SLOT(21) virtual const wchar_t* OXSTDCALL pszGetUnitesDisque() = 0;
  OX_RESERVED_2(OXSTDCALL, 22);
  OX_RESERVED_1(OXSTDCALL, 24);
  OX_SLOT(25) virtual const CParametresProjet* OXSTDCALL pGetProjet() = 0;
  OX_RESERVED_16(OXSTDCALL, 26);
  OX_RESERVED_8(OXSTDCALL, 42);
  OX_RESERVED_4(OXSTDCALL, 50);
  // Phrase `index` (0 to 23) of relative dates, or null; asked only from version 7 on.
  OX_SLOT(54) virtual const wchar_t* OXSTDCALL pszGetPhraseRelative(int32_t index) = 0;

  OX_INTERFACE_BODY(CParametresRegionaux)
};

#endif  // OX220OBJ_REGIONAL_SETTINGS_H
