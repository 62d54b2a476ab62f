// The description of a data source (a data file or a query of the host's engine) as a data context gives it
// (`CContexteQF::pclDecritSource`): its items, with what a control needs to build a column for each one. The host
// implements both interfaces; each object comes with one reference, which its `nLibere` gives back.
#ifndef OX220OBJ_SOURCE_DESCRIPTION_H
#define OX220OBJ_SOURCE_DESCRIPTION_H

#include <stdint.h>

#include <ox220obj/abi.h>

namespace ox {
// Value type codes of a description's items. The comment names the engine's item types that give them.
enum QfDescriptionType : int32_t {
  kQfDescNone = 0,          // an item that no control shows
  kQfDescAutoId = 1,        // kAutoId: numbered by the engine
  kQfDescText = 2,          // kText8, kText8Bis of a bounded size
  kQfDescInt16 = 3,         // kInt16
  kQfDescInt8 = 4,          // kInt8
  kQfDescInt32 = 5,         // kInt32, kInt32Bis
  kQfDescReal32 = 6,        // kReal32
  kQfDescReal64 = 7,        // kReal64
  kQfDescInt64 = 8,         // kInt64, kUInt64
  kQfDescUInt16 = 9,        // kUInt16
  kQfDescLongText = 10,     // a text of unlimited size
  kQfDescTime = 11,         // kTime
  kQfDescUInt8 = 12,        // kUInt8
  kQfDescReal64Bis = 13,    // kReal64Bis
  kQfDescDate = 14,         // kDate, kDateBis
  kQfDescTextMemo = 15,     // kText8Memo
  kQfDescBinaryMemo = 16,   // kBytesMemo
  kQfDescCurrency = 17,     // kCurrency
  kQfDescBytes = 21,        // kBytes, kBytesBis
  kQfDescUInt32 = 22,       // kUInt32
  kQfDescComposite = 23,    // a composite key (a byte item made of parts)
  kQfDescDateTime = 24,     // kDateTime
  kQfDescDuration = 25,     // kDuration
  kQfDescChar = 26,         // kChar8
  kQfDescBoolean = 27,      // kBoolean
  kQfDescUnicodeText = 29,  // kText of a bounded size
  kQfDescUnicodeMemo = 30,  // kTextMemo
  kQfDescNumber = 31,       // kNumber
};
}  // namespace ox

// One item of a description.
class IRubriqueDescriptionQF {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(1) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  // The count of values of an array item; 1 for a plain item.
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetNbElements() = 0;
  // Characters of a text, its terminating NUL included (a time: its "HHMMSS..." form's); bytes of others.
  OX_SLOT(3) virtual int32_t OXSTDCALL nGetTaille() = 0;
  // An `ox::QfDescriptionType`.
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetType() = 0;
  // The item's place among the source's items, from 0.
  OX_SLOT(5) virtual int32_t OXSTDCALL nGetRang() = 0;
  OX_SLOT(6) virtual const wchar_t* OXSTDCALL pszGetLibelle() = 0;
  // Of a decimal number: its digits before and after the decimal point.
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetChiffresEntiers() = 0;
  OX_SLOT(8) virtual int32_t OXSTDCALL nGetChiffresDecimaux() = 0;
  // 0: the engine keeps no kind of text apart.
  OX_SLOT(9) virtual int32_t OXSTDCALL nGetSousType() = 0;
  // The engine logs the item's changes.
  OX_SLOT(10) virtual OXBOOL OXSTDCALL bJournalisee() = 0;
  // The item cannot be written through the source (the items of a query).
  OX_SLOT(11) virtual OXBOOL OXSTDCALL bLectureSeule() = 0;
  OX_SLOTS_END(12);

  OX_INTERFACE_BODY(IRubriqueDescriptionQF)
};

// The description of one source, as it stood when it was asked for.
class IDescriptionQF {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetNbRubriques() = 0;
  // The items in the source's order; null out of range.
  OX_SLOT(2) virtual IRubriqueDescriptionQF* OXSTDCALL pclGetRubrique(int32_t nIndice) = 0;
  // The key items: the unique keys first, then those with duplicates, each in the source's order; null out of range
  // (at once for a source without a key).
  OX_SLOT(3) virtual IRubriqueDescriptionQF* OXSTDCALL pclGetRubriqueCle(int32_t nIndice) = 0;
  // The source's kind (`ox::kQfKindDataFile`, `ox::kQfKindQuery`).
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetGenre() = 0;
  OX_SLOTS_END(5);

  OX_INTERFACE_BODY(IDescriptionQF)
};

#endif  // OX220OBJ_SOURCE_DESCRIPTION_H
