// The descriptions of sources: each item's name, caption, size, array count and the type code by which a control
// chooses its column, copied when the description is made, and the key items in the order the engine prefers them.
#include "data/data_description.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace ox::host::data {
namespace {

// A decimal number of no stated size holds this many digits before the point.
constexpr int32_t kNumberIntegerDigits = 18;
// A time item shows "HHMMSSmmm".
constexpr int32_t kTimeCharacters = 9;

// One item's answers, worked out once in the constructor and constant afterwards. The text
// pointers it hands out point into its own strings, so they hold until `nLibere`.
class ItemDescription final : public IRubriqueDescriptionQF {
 public:
  ItemDescription(const ItemSpec& spec, int32_t rank, bool readOnly)
      : name_(spec.name),
        caption_(spec.caption),
        type_(DescriptionTypeOf(spec)),
        rank_(rank),
        elements_(spec.arrayCount < 1 ? 1 : spec.arrayCount),
        logged_(spec.logged),
        readOnly_(readOnly) {
    // The reported size is not always the declared one: text gets one character more, so a text of
    // size 0 reports 1, and a time with no size reports 9 + 1 = 10. Types without a case report
    // the declared size unchanged.
    switch (spec.type) {
      case QfType::kTime:
        size_ = (spec.size > 0 ? spec.size : kTimeCharacters) + 1;
        break;
      case QfType::kNumber:
        integerDigits_ = spec.size > 0 ? spec.size : kNumberIntegerDigits;
        decimalDigits_ = spec.digits;
        // With size 10 and 2 decimals this gives 10 + 2 + 2 = 14; with no stated size, 18 + 2 + 2
        // = 22.
        size_ = integerDigits_ + decimalDigits_ + 2;
        break;
      case QfType::kText8:
      case QfType::kText8Bis:
      case QfType::kText:
      case QfType::kChar8:
        size_ = spec.size + 1;
        break;
      default:
        size_ = spec.size;
        break;
    }
  }

  // There is no reference count: a single call destroys the object, which must therefore come from
  // `new` and not be used afterwards.
  int32_t OXSTDCALL nLibere() override {
    delete this;
    return 0;
  }
  const wchar_t* OXSTDCALL pszGetNom() override { return name_.c_str(); }
  int32_t OXSTDCALL nGetNbElements() override { return elements_; }
  int32_t OXSTDCALL nGetTaille() override { return size_; }
  int32_t OXSTDCALL nGetType() override { return type_; }
  int32_t OXSTDCALL nGetRang() override { return rank_; }
  const wchar_t* OXSTDCALL pszGetLibelle() override { return caption_.c_str(); }
  int32_t OXSTDCALL nGetChiffresEntiers() override { return integerDigits_; }
  int32_t OXSTDCALL nGetChiffresDecimaux() override { return decimalDigits_; }
  int32_t OXSTDCALL nGetSousType() override { return 0; }
  OXBOOL OXSTDCALL bJournalisee() override { return logged_ ? 1 : 0; }
  OXBOOL OXSTDCALL bLectureSeule() override { return readOnly_ ? 1 : 0; }

 private:
  std::wstring name_;
  std::wstring caption_;
  int32_t type_;
  int32_t rank_;
  // At least 1, so an item that is not an array counts as one element.
  int32_t elements_;
  int32_t size_ = 0;
  // Both digit counts stay 0 for every type but `kNumber`.
  int32_t integerDigits_ = 0;
  int32_t decimalDigits_ = 0;
  bool logged_;
  bool readOnly_;
};

// Keeps its own list of the source's items and builds an item description on each request. Those
// hold copies of their texts, so they stay usable after this object is released.
class SourceDescription final : public IDescriptionQF {
 public:
  // `source.file` is dereferenced unchecked, so it must be set. A query makes every item described
  // here read-only.
  explicit SourceDescription(const Source& source) : kind_(source.Kind()), readOnly_(source.IsQuery()) {
    items_ = source.file->Items();
    // One pass per key kind puts all unique keys before those with duplicates, each group in file
    // order. If item 0 allows duplicates, item 1 is no key and item 2 is unique, `keys_` becomes
    // 2, 0.
    for (const QfKey key : {QfKey::kUnique, QfKey::kDuplicates})
      for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].spec.key == key) keys_.push_back(i);
  }

  int32_t OXSTDCALL nLibere() override {
    delete this;
    return 0;
  }
  int32_t OXSTDCALL nGetNbRubriques() override { return static_cast<int32_t>(items_.size()); }
  // Each call makes a new object that the caller must release with `nLibere`; null means an index
  // out of range or no memory.
  IRubriqueDescriptionQF* OXSTDCALL pclGetRubrique(int32_t nIndice) override {
    if (nIndice < 0 || static_cast<size_t>(nIndice) >= items_.size()) return nullptr;
    return Describe(static_cast<size_t>(nIndice));
  }
  // The index counts within `keys_`, while the description's rank remains the item's place in the
  // file: with keys 2, 0, index 0 yields the item of rank 2.
  IRubriqueDescriptionQF* OXSTDCALL pclGetRubriqueCle(int32_t nIndice) override {
    if (nIndice < 0 || static_cast<size_t>(nIndice) >= keys_.size()) return nullptr;
    return Describe(keys_[static_cast<size_t>(nIndice)]);
  }
  int32_t OXSTDCALL nGetGenre() override { return kind_; }

 private:
  IRubriqueDescriptionQF* Describe(size_t index) {
    return new (std::nothrow) ItemDescription(items_[index].spec, static_cast<int32_t>(index), readOnly_);
  }

  std::vector<Item> items_;
  // Indexes into `items_`, which must keep its order once these are collected.
  std::vector<size_t> keys_;
  int32_t kind_;
  bool readOnly_;
};

}  // namespace

int32_t DescriptionTypeOf(const ItemSpec& spec) {
  // Tested before the type, so an item made of parts is composite whatever its type says.
  if (!spec.parts.empty()) return kQfDescComposite;
  switch (spec.type) {
    case QfType::kAutoId:
      return kQfDescAutoId;
    case QfType::kText8:
    case QfType::kText8Bis:
      // The same type gives two codes: a positive size means bounded text, 0 means long text.
      return spec.size > 0 ? kQfDescText : kQfDescLongText;
    case QfType::kText:
      return spec.size > 0 ? kQfDescUnicodeText : kQfDescLongText;
    case QfType::kInt16:
      return kQfDescInt16;
    case QfType::kInt8:
      return kQfDescInt8;
    case QfType::kInt32:
    case QfType::kInt32Bis:
      return kQfDescInt32;
    case QfType::kReal32:
      return kQfDescReal32;
    case QfType::kReal64:
      return kQfDescReal64;
    case QfType::kInt64:
    case QfType::kUInt64:
    case QfType::kUInt64Bis:
      // Unsigned 64-bit items share the signed code, unlike the 8, 16 and 32-bit ones, which have
      // their own.
      return kQfDescInt64;
    case QfType::kUInt16:
      return kQfDescUInt16;
    case QfType::kTime:
      return kQfDescTime;
    case QfType::kUInt8:
      return kQfDescUInt8;
    case QfType::kReal64Bis:
      return kQfDescReal64Bis;
    case QfType::kDate:
    case QfType::kDateBis:
      return kQfDescDate;
    case QfType::kText8Memo:
      return kQfDescTextMemo;
    case QfType::kBytesMemo:
      return kQfDescBinaryMemo;
    case QfType::kCurrency:
      return kQfDescCurrency;
    case QfType::kBytes:
    case QfType::kBytesBis:
      return kQfDescBytes;
    case QfType::kUInt32:
      return kQfDescUInt32;
    case QfType::kDateTime:
      return kQfDescDateTime;
    case QfType::kDuration:
      return kQfDescDuration;
    case QfType::kChar8:
      return kQfDescChar;
    case QfType::kBoolean:
      return kQfDescBoolean;
    case QfType::kTextMemo:
      return kQfDescUnicodeMemo;
    case QfType::kNumber:
      return kQfDescNumber;
  }
  // Reached by a type that no case names. Without a `default` label, a compiler can warn when a
  // new enumerator is left out above.
  return kQfDescNone;
}

// The caller owns the result and ends it with `nLibere`; null when its memory cannot be allocated.
IDescriptionQF* NewDescription(const Source& source) { return new (std::nothrow) SourceDescription(source); }

}  // namespace ox::host::data
