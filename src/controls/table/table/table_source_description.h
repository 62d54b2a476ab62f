// The description of a data source as the virtual machine keeps it (a data file, a view or a query): the items
// that a table builds its columns from when a program fills it from a source it has no columns for.
#pragma once

#include <cstdint>

namespace ox {
// Options of a build of columns from a description.
inline constexpr uint32_t kSourceColumnsAutoIds = 0x80000000;          // automatic identifiers get a column
inline constexpr uint32_t kSourceColumnsAutoIdsEditable = 0x40000000;  // ... an ordinary numeric edit
inline constexpr uint32_t kSourceColumnsNoTextMemos = 0x20000000;
inline constexpr uint32_t kSourceColumnsKeepOthers = 0x4000000;     // only the "_COL" columns go before the build
inline constexpr uint32_t kSourceColumnsNoBinaryMemos = 0x1000000;  // and a binary item is a text column
inline constexpr uint32_t kSourceColumnsByRank = 0x800000;          // the items in the order of their ranks
inline constexpr uint32_t kSourceColumnsInternalItems = 0x400000;   // the internal items get a column
inline constexpr uint32_t kSourceColumnsCaptionTitles = 0x200000;   // a caption that is not empty is the title
// Options of a fill of a table from a source (`CChampTable::RemplitDepuisSource`), with those of its columns.
inline constexpr uint32_t kSourceFillNoWidthFit = 0x10000000;  // the table is only laid out again after the fill
inline constexpr uint32_t kSourceFillCopyRecords = 0x8000000;  // a memory table takes the records as its rows
inline constexpr uint32_t kSourceFillReload = 0x2000000;       // read again through the binding the table has
// The kind of a description whose items have no meaningful rank.
inline constexpr int32_t kSourceKindUnranked = 0x39;
}  // namespace ox

// One item of a source's description: what a column built for it needs to know.
class IRubriqueDescription {
 public:
  virtual const wchar_t* pszGetNom() = 0;
  // The number of array elements; 1 or less for a plain item.
  virtual int32_t nGetNbElements() = 0;
  // The size in characters, the terminating NUL included.
  virtual int32_t nGetTaille() = 0;
  // The value type code of the item (`kTypeRubrique...` in table_source_columns.cpp); above 33 a text.
  virtual int32_t nGetType() = 0;
  // The place the description wants for the item among the others, from 0.
  virtual int32_t nGetRang() = 0;
  virtual const wchar_t* pszGetLibelle() = 0;
  virtual int32_t nGetChiffresEntiers() = 0;
  virtual int32_t nGetChiffresDecimaux() = 0;
  virtual int32_t nGetSousType() = 0;
  // The item's flag that its column copies (`CColonne::m_bDrapeauRubrique`).
  virtual bool bDrapeauCopie() = 0;
  // The item is shown and not typed into: its column takes the no-input state.
  virtual bool bSansSaisie() = 0;
  // Lets go of the item; the caller does not use it again.
  virtual void Libere() = 0;

 protected:
  ~IRubriqueDescription() = default;
};

// The description itself: its items in the order it gives them. Each item answered is the caller's to let go. A
// data context gives one for each source it knows (`DecritSource`, table_source_fill.cpp).
class IDescriptionSource {
 public:
  virtual int32_t nGetNbRubriques() = 0;
  // Null for an index out of the items.
  virtual IRubriqueDescription* pclGetRubrique(int32_t nIndice) = 0;
  // The source's key items, the one it prefers first; null out of them, at once for a source without a key.
  virtual IRubriqueDescription* pclGetRubriqueCle(int32_t nIndice) = 0;
  // The kind of source that the description is of; `ox::kSourceKindUnranked` orders its items by no rank.
  virtual int32_t nGetGenre() = 0;

 protected:
  ~IDescriptionSource() = default;
};
