// The host's converters of typed values: the empty value, 32-bit integers and UTF-16 texts, as the boundary's
// converter interface gives their behaviour, and a value of any other code in the VM's own representation.
#include <windows.h>

#include <new>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>

#include "calls/host_values.h"
#include "host.h"
#include "strings/vm_string.h"
#include "value_codes.h"
#include "values/value_area.h"
#include "values/value_transfer.h"

namespace ox::host {

namespace {

constexpr int32_t kNoValue = 102;
constexpr int32_t kNoSuchView = 105;
// The bits of the type word that survive EmptyConverter::Detruit and travel with copies, kept
// apart from the code that kTypeCodeMask selects.
constexpr uint16_t kFlags = VAL_NULL | VAL_BLANC;
constexpr uint8_t kEmptyCode = 0;
constexpr uint8_t kIntegerCode = static_cast<uint8_t>(TypeCode::kInt32);
constexpr uint8_t kTextCode = static_cast<uint8_t>(TypeCode::kHeapTextW);

template <typename T>
int32_t Answer(T* out, T value, int32_t result) {
  // A null `out` is allowed, and a failing call still sets the output to 0 or null through it.
  if (out) *out = value;
  return result;
}

// Views the converter embedded in a value at this offset, with its type word and area. The cast
// checks nothing: `value` must be non-null, and must hold a constructed converter before a virtual
// method is called.
IConvertisseurValeur& ConverterOf(void* value) {
  return *reinterpret_cast<IConvertisseurValeur*>(static_cast<uint8_t*>(value) +
                                                  offsetof(DispositionValeur, pInterfaceConvertisseur));
}

// Replaces the converter object in place, keeping the code word and the value area.
template <typename Converter>
IConvertisseurValeur* Install(IConvertisseurValeur* where) {
  // Placement new starts a new object, whose fields are not guaranteed to keep the old bytes, so
  // both are saved and put back. Nothing is released here. The converters add no fields of their
  // own, so each fits the same place; callers go on with the returned pointer.
  const uint16_t type = where->nType;
  uint8_t area[kValueAreaSize];
  memcpy(area, where->abDonnee, sizeof area);
  IConvertisseurValeur* installed = new (where) Converter;
  installed->nType = type;
  memcpy(installed->abDonnee, area, sizeof area);
  return installed;
}

// The empty value, and the defaults of every code.
class EmptyConverter : public IConvertisseurValeur {
 public:
  void OXTHISCALL Detruit(uint32_t) override;
  void OXTHISCALL CopieVers(CValeur* destination) override {
    ConverterOf(destination).nType = static_cast<uint16_t>(ConverterOf(destination).nType | (nType & kFlags));
  }
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* size) override { return Answer<uint32_t>(size, 0, kNoValue); }
  int32_t OXTHISCALL nGetAdresseStockage(void** address) override { return Answer<void*>(address, nullptr, kNoValue); }
  int32_t OXTHISCALL nLitStockage(void*) override { return kNoValue; }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* size) override { return Answer<uint32_t>(size, 0, kNoValue); }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** address) override {
    return Answer<const void*>(address, nullptr, kNoValue);
  }
  int32_t OXTHISCALL nLitDonnees(void*) override { return kNoValue; }
  // The data writes end in EcritDonneesPtr, which does nothing here. A subclass whose
  // EcritDonneesPtr calls EcritDonnees must override both, as IntegerConverter does, or the two
  // would call each other without end.
  void OXTHISCALL EcritDonnees(const void* data, uint32_t) override { EcritDonneesPtr(data); }
  void OXTHISCALL EcritDonneesPtr(const void*) override {}
  int32_t OXTHISCALL nGetTexteA(const char** text) override { return Answer<const char*>(text, nullptr, kNoSuchView); }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** text) override {
    return Answer<const wchar_t*>(text, nullptr, kNoSuchView);
  }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* length) override { return Answer<uint32_t>(length, 0, kNoSuchView); }
  OXBOOL OXTHISCALL bEstPositif() override { return 1; }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* size) override { return nGetTailleDonnees(size); }
  int32_t OXTHISCALL nLitDonneesSansFin(void* destination) override { return nLitDonnees(destination); }
  int32_t OXTHISCALL nIncremente() override { return kNoSuchView; }
  int32_t OXTHISCALL nDecremente() override { return kNoSuchView; }
  void OXTHISCALL EcritTexteA(const char* text, int32_t length) override {
    EcritDonnees(text, static_cast<uint32_t>(length));
  }
  void OXTHISCALL EcritTexteAsz(const char* text) override { EcritDonneesPtr(text); }
  void OXTHISCALL EcritTexteW(const wchar_t* text, int32_t length) override {
    EcritDonnees(text, static_cast<uint32_t>(length));
  }
  void OXTHISCALL EcritTexteWsz(const wchar_t* text) override { EcritDonneesPtr(text); }
  void OXTHISCALL EcritTexteACodePage(uint32_t, const char* text, int32_t length) override {
    EcritTexteA(text, length);
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t, const char* text) override { EcritTexteAsz(text); }
  void OXTHISCALL EcritTexteWCodePage(uint32_t, const wchar_t* text, int32_t length) override {
    EcritTexteW(text, length);
  }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t, const wchar_t* text) override { EcritTexteWsz(text); }
  void OXTHISCALL EcritDonneesOption(const void* data, uint32_t count, uint32_t) override { EcritDonnees(data, count); }
};

// Leaves an empty value with its flags. Area and type word are reset before Install, which carries
// both over. Nothing owned is released here, so subclasses do that first; after Install the old
// object is gone and must not be used.
void OXTHISCALL EmptyConverter::Detruit(uint32_t) {
  IConvertisseurValeur* self = this;
  memset(self->abDonnee, 0, sizeof self->abDonnee);
  self->nType = static_cast<uint16_t>(self->nType & kFlags);
  Install<EmptyConverter>(self);
}

// A 32-bit signed integer held in the value area.
class IntegerConverter : public EmptyConverter {
 public:
  void OXTHISCALL CopieVers(CValeur* destination) override;
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* size) override { return Answer<uint32_t>(size, 4, kDone); }
  int32_t OXTHISCALL nGetAdresseStockage(void** address) override { return Answer<void*>(address, abDonnee, kDone); }
  int32_t OXTHISCALL nLitStockage(void* destination) override { return nLitDonnees(destination); }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* size) override { return Answer<uint32_t>(size, 4, kDone); }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** address) override {
    return Answer<const void*>(address, abDonnee, kDone);
  }
  int32_t OXTHISCALL nLitDonnees(void* destination) override {
    if (destination) memcpy(destination, abDonnee, 4);
    return kDone;
  }
  // Clearing first makes a null source store 0 and a short one fill the low bytes: two bytes FF FF
  // read back as 65535, not -1.
  void OXTHISCALL EcritDonnees(const void* data, uint32_t size) override {
    memset(abDonnee, 0, 4);
    if (data) memcpy(abDonnee, data, size < 4 ? size : 4);
  }
  void OXTHISCALL EcritDonneesPtr(const void* data) override { EcritDonnees(data, 4); }
  OXBOOL OXTHISCALL bEstPositif() override { return Value() >= 0; }
  int32_t OXTHISCALL nIncremente() override { return Step(1); }
  int32_t OXTHISCALL nDecremente() override { return Step(-1); }

  int32_t Value() const {
    int32_t value;
    memcpy(&value, abDonnee, sizeof value);
    return value;
  }

 private:
  // Computes in 64 bits to see the overflow, then stores the wrapped value: INT32_MAX + 1 leaves
  // INT32_MIN and answers 1.
  int32_t Step(int32_t by) {
    const int64_t next = int64_t(Value()) + by;
    const bool overflow = next > INT32_MAX || next < INT32_MIN;
    const auto stored = static_cast<int32_t>(next);
    memcpy(abDonnee, &stored, sizeof stored);
    return overflow ? 1 : 0;
  }
};

// A UTF-16 text in a block of the host's heap; the value area holds the block's address, null for no text.
class TextConverter : public EmptyConverter {
 public:
  void OXTHISCALL Detruit(uint32_t flags) override {
    // The block goes first, since the base method clears the area that holds its address.
    Free();
    EmptyConverter::Detruit(flags);
  }
  void OXTHISCALL CopieVers(CValeur* destination) override;
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* size) override {
    return Answer<uint32_t>(size, sizeof(void*), kDone);
  }
  int32_t OXTHISCALL nGetAdresseStockage(void** address) override { return Answer<void*>(address, abDonnee, kDone); }
  // Hands out the block's address, not a copy: the value still owns it, and the next write or
  // Detruit frees it.
  int32_t OXTHISCALL nLitStockage(void* destination) override {
    if (destination) memcpy(destination, abDonnee, sizeof(void*));
    return kDone;
  }
  // Counts bytes with the terminator: "abc" needs 8, no text needs 2. nLitDonnees copies just as
  // many, so its destination must have that room.
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t* size) override {
    return Answer<uint32_t>(size, static_cast<uint32_t>((Length() + 1) * sizeof(wchar_t)), kDone);
  }
  int32_t OXTHISCALL nGetAdresseDonnees(const void** address) override {
    return Answer<const void*>(address, Text(), kDone);
  }
  int32_t OXTHISCALL nLitDonnees(void* destination) override {
    if (destination) memcpy(destination, Text(), (Length() + 1) * sizeof(wchar_t));
    return kDone;
  }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* size) override {
    return Answer<uint32_t>(size, static_cast<uint32_t>(Length() * sizeof(wchar_t)), kDone);
  }
  int32_t OXTHISCALL nLitDonneesSansFin(void* destination) override {
    if (destination) memcpy(destination, Text(), Length() * sizeof(wchar_t));
    return kDone;
  }
  // Bytes of UTF-16 text.
  void OXTHISCALL EcritDonnees(const void* data, uint32_t size) override {
    // The size is in bytes; an odd last byte is dropped by the division.
    Assign(static_cast<const wchar_t*>(data), static_cast<int32_t>(size / sizeof(wchar_t)));
  }
  void OXTHISCALL EcritDonneesPtr(const void* data) override { Assign(static_cast<const wchar_t*>(data), -1); }
  int32_t OXTHISCALL nGetTexteW(const wchar_t** text) override { return Answer<const wchar_t*>(text, Text(), kDone); }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t* length) override {
    return Answer<uint32_t>(length, static_cast<uint32_t>(Length()), kDone);
  }
  void OXTHISCALL EcritTexteA(const char* text, int32_t length) override { EcritTexteACodePage(CP_ACP, text, length); }
  void OXTHISCALL EcritTexteAsz(const char* text) override { EcritTexteACodePage(CP_ACP, text, -1); }
  void OXTHISCALL EcritTexteW(const wchar_t* text, int32_t length) override { Assign(text, length); }
  void OXTHISCALL EcritTexteWsz(const wchar_t* text) override { Assign(text, -1); }
  void OXTHISCALL EcritTexteACodePage(uint32_t codePage, const char* text, int32_t length) override {
    // MultiByteToWideChar fails on a length of 0, so an empty text is handled apart.
    if (!text || length == 0) {
      Assign(nullptr, 0);
      return;
    }
    // The first call only counts the units, the second fills them. With a negative length the
    // terminator is counted too: "ab" gives 3 units, cut back to 2 below. A failed conversion
    // gives no units and stores no text.
    const int units = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(units > 0 ? units : 0), L'\0');
    if (units > 0) MultiByteToWideChar(codePage, 0, text, length, wide.data(), units);
    if (length < 0 && !wide.empty()) wide.pop_back();  // the terminator that was converted too
    Assign(wide.c_str(), static_cast<int32_t>(wide.size()));
  }
  void OXTHISCALL EcritTexteAszCodePage(uint32_t codePage, const char* text) override {
    EcritTexteACodePage(codePage, text, -1);
  }
  void OXTHISCALL EcritTexteWCodePage(uint32_t, const wchar_t* text, int32_t length) override { Assign(text, length); }
  void OXTHISCALL EcritTexteWszCodePage(uint32_t, const wchar_t* text) override { Assign(text, -1); }
  // Option bit 0: room for `count` characters, all zero, then at most `count` copied.
  void OXTHISCALL EcritDonneesOption(const void* data, uint32_t count, uint32_t options) override {
    if (!(options & kWriteOptionReserve)) {
      EcritDonnees(data, count);
      return;
    }
    Free();
    // The extra zeroed character is the terminator, which wcsncpy does not write when the source
    // has `count` characters or more. The length calls still stop at the first zero, so a reserve
    // without data reads as an empty text.
    auto* block = static_cast<wchar_t*>(calloc(size_t(count) + 1, sizeof(wchar_t)));
    if (block && data) wcsncpy(block, static_cast<const wchar_t*>(data), count);
    memcpy(abDonnee, &block, sizeof block);
  }

  const wchar_t* Text() const {
    const wchar_t* text = Block();
    return text ? text : L"";
  }

 private:
  wchar_t* Block() const {
    wchar_t* block;
    memcpy(&block, abDonnee, sizeof block);
    return block;
  }
  size_t Length() const { return wcslen(Text()); }
  void Free() {
    // free accepts null, and storing null afterwards keeps a second call from freeing the block
    // again.
    free(Block());
    wchar_t* none = nullptr;
    memcpy(abDonnee, &none, sizeof none);
  }
  void Assign(const wchar_t* text, int32_t length) {
    // A negative length means up to the terminator. No text and an empty one are both stored as
    // null.
    const size_t units = !text ? 0 : length < 0 ? wcslen(text) : static_cast<size_t>(length);
    wchar_t* block = nullptr;
    if (units > 0) {
      block = static_cast<wchar_t*>(malloc((units + 1) * sizeof(wchar_t)));
      if (block) {
        wmemcpy(block, text, units);
        block[units] = 0;
      }
    }
    // The old block is freed only after the copy, since `text` may point into it. When the
    // allocation fails the value ends with no text.
    Free();
    memcpy(abDonnee, &block, sizeof block);
  }
};

// A value of any other code, in the VM's representation of that code (values/value_area.h): its storage is the
// value area itself, what it owns (a VM string, a number object, a text block) is released with it, and a copy is a
// new value of the same code made from what it reads as.
class AreaConverter : public EmptyConverter {
 public:
  void OXTHISCALL Detruit(uint32_t flags) override {
    // ReleaseArea needs the code to know what the area owns, so it runs before the base method
    // resets the type word.
    ReleaseArea(abDonnee, Code());
    EmptyConverter::Detruit(flags);
  }
  void OXTHISCALL CopieVers(CValeur* destination) override;
  // Only the storage is served for these codes: data reads, data writes and text views stay those
  // of the empty value, and content enters through WriteArea.
  int32_t OXTHISCALL nGetTailleStockage(uint32_t* size) override { return Answer<uint32_t>(size, Size(), kDone); }
  int32_t OXTHISCALL nGetAdresseStockage(void** address) override { return Answer<void*>(address, abDonnee, kDone); }
  // A VM string held by the value is handed over with one more reference: the reader releases its copy, and the
  // value keeps its own.
  int32_t OXTHISCALL nLitStockage(void* destination) override {
    if (!destination) return kDone;
    memcpy(destination, abDonnee, Size());
    if (HoldsVmString()) {
      void* text = nullptr;
      memcpy(&text, abDonnee, sizeof text);
      if (text) AddVmStringReference(text);
    }
    return kDone;
  }
  OXBOOL OXTHISCALL bEstPositif() override {
    // Zero counts as positive, a NaN does not, and kinds other than numbers answer 1.
    const Datum value = ReadArea(abDonnee, Code());
    return value.kind == Datum::Kind::kInteger || value.kind == Datum::Kind::kDecimal
               ? !value.number.mantissa.IsNegative()
           : value.kind == Datum::Kind::kReal ? value.real >= 0
                                              : 1;
  }

  uint8_t Code() const { return static_cast<uint8_t>(nType & kTypeCodeMask); }

 private:
  // A code whose area holds a counted VM string has to be listed here, or nLitStockage would hand
  // it over without its reference.
  bool HoldsVmString() const {
    switch (Code()) {
      case kStringVM:
      case kStringVM148:
      case kStringVM149:
      case kString8VM:
      case kBytesVM:
        return true;
      default:
        return false;
    }
  }
  // The bytes of the code's representation in the area.
  uint32_t Size() const {
    // nLitStockage copies this many bytes, so a code stored in place must be listed; left to the
    // default, it would be copied with a pointer's size.
    switch (Code()) {
      case kUInt8:
      case kInt8:
        return 1;
      case kUInt16:
      case kInt16:
      case kChar8:
        return 2;
      case kBoolean:
      case kUInt32:
      case kInt32:
      case kInt32Unsigned:
      case kInt32Alias:
      case kReal32:
      case kCharW:
        return 4;
      case kCurrency:
        return 10;
      case kDate:
        return 18;  // eight UTF-16 digits and the terminator
      case kTime:
        return 20;  // nine
      case kDate8:
        return 9;
      case kTime8:
        return 10;
      case kBytes16:
        return 16;
      case kUInt64:
      case kInt64:
      case kReal64:
      case kDateTime:
      case kDuration:
      case kUInt64Opaque:
        return 8;
      default:
        return sizeof(void*);  // what the others hold is a pointer
    }
  }
};

// The destination's own content goes through its own converter first; it then holds this module's converter.
template <typename Converter>
Converter& Replace(CValeur* destination, uint16_t type) {
  // The destination must already hold a working converter, because its Detruit is called. Its old
  // flags are lost, as the whole type word is replaced; the area is cleared after that call so
  // that the new converter starts from zero.
  IConvertisseurValeur& target = ConverterOf(destination);
  target.Detruit(kDestroyContent);
  memset(target.abDonnee, 0, sizeof target.abDonnee);
  target.nType = type;
  return *static_cast<Converter*>(Install<Converter>(&target));
}

void OXTHISCALL IntegerConverter::CopieVers(CValeur* destination) {
  // Copying a value onto itself would destroy the source in Replace.
  if (&ConverterOf(destination) == this) return;
  int32_t value = Value();
  Replace<IntegerConverter>(destination, nType).EcritDonneesPtr(&value);
}

void OXTHISCALL TextConverter::CopieVers(CValeur* destination) {
  if (&ConverterOf(destination) == this) return;
  const std::wstring text = Text();
  Replace<TextConverter>(destination, nType).EcritTexteWsz(text.c_str());
}

void OXTHISCALL AreaConverter::CopieVers(CValeur* destination) {
  if (&ConverterOf(destination) == this) return;
  // Goes through a Datum instead of copying bytes, since two areas with one pointer would both
  // release it. When the write fails, the copy keeps its code over a zeroed area.
  const Datum value = ReadArea(abDonnee, Code());
  AreaConverter& copy = Replace<AreaConverter>(destination, nType);
  if (WriteArea(value, Code(), copy.abDonnee, ConversionOptions{}) != kDone) memset(copy.abDonnee, 0, sizeof abDonnee);
}

IConvertisseurValeur& MakeValue(unsigned char* storage, uint8_t code) {
  // For raw storage only: what it held is overwritten without Detruit. The code is set before
  // Install, which carries it over; codes other than the two tested get the empty converter.
  memset(storage, 0, sizeof(DispositionValeur));
  IConvertisseurValeur* converter = &ConverterOf(storage);
  converter->nType = code;
  if (code == kIntegerCode) return *Install<IntegerConverter>(converter);
  if (code == kTextCode) return *Install<TextConverter>(converter);
  return *Install<EmptyConverter>(converter);
}

}  // namespace

// Replaces the whole content of an already constructed value by `datum` converted to `code`. On
// failure the old content is gone as well: an unknown code leaves an empty value, and a conversion
// refused by WriteArea leaves the code with a zero area.
bool StoreDatum(void* value, const Datum& datum, uint8_t code, uint16_t flags) {
  flags &= kFlags;
  if (code == kEmptyCode || !IsKnownCode(code)) {
    Replace<EmptyConverter>(static_cast<CValeur*>(value), flags);
    return code == kEmptyCode;
  }
  if (code == kTextCode) {
    // UTF-16 texts take the converter that serves their text views.
    std::wstring text;
    // A text is used as it is; other kinds go through TextOf, and the value becomes a text even
    // when that fails.
    const bool converted = datum.kind == Datum::Kind::kText || TextOf(datum, text) == kDone;
    Replace<TextConverter>(static_cast<CValeur*>(value), static_cast<uint16_t>(code | flags))
        .EcritTexteWsz(datum.kind == Datum::Kind::kText ? datum.text.c_str() : text.c_str());
    return converted;
  }
  AreaConverter& target = Replace<AreaConverter>(static_cast<CValeur*>(value), static_cast<uint16_t>(code | flags));
  if (WriteArea(datum, code, target.abDonnee, ConversionOptions{}) == kDone) return true;
  memset(target.abDonnee, 0, sizeof target.abDonnee);
  return false;
}

Datum LoadDatum(const void* value, uint16_t* typeWord) {
  DispositionValeur layout;
  // Works on a byte copy of the layout and calls no converter. The copy is not released, as the
  // value still owns the content; `typeWord` receives the flags with the code.
  memcpy(&layout, value, sizeof layout);
  if (typeWord) *typeWord = layout.nType;
  return ReadArea(layout.abDonnee, static_cast<uint8_t>(layout.nType & kTypeCodeMask));
}

HostValue::HostValue() { MakeValue(storage_, kEmptyCode); }

HostValue::HostValue(int32_t integer) { MakeValue(storage_, kIntegerCode).EcritDonneesPtr(&integer); }

HostValue::HostValue(const std::wstring& text) { MakeValue(storage_, kTextCode).EcritTexteWsz(text.c_str()); }

HostValue::HostValue(uint16_t typeWord, const std::wstring& text) {
  const uint8_t code = static_cast<uint8_t>(typeWord & kTypeCodeMask);
  // Starts empty, so an unknown code leaves a valid empty value. Nothing is owned yet, which is
  // why the storage can be made again below without Detruit.
  IConvertisseurValeur* converter = &MakeValue(storage_, kEmptyCode);
  if (code == kIntegerCode || code == kTextCode) {
    converter = &MakeValue(storage_, code);
    if (code == kTextCode) {
      converter->EcritTexteWsz(text.c_str());
    } else {
      // wcstol reads the leading number and ignores what follows: "12abc" gives 12, a text without
      // digits 0.
      const int32_t integer = wcstol(text.c_str(), nullptr, 10);
      converter->EcritDonneesPtr(&integer);
    }
  } else if (code != kEmptyCode && IsKnownCode(code)) {
    converter->nType = code;
    converter = Install<AreaConverter>(converter);
    // The empty value writes a null object; a text that the code cannot hold leaves the code's zero.
    const Datum value = IsObjectCode(code) ? Datum{} : Datum::Text(text);
    if (WriteArea(value, code, converter->abDonnee, ConversionOptions{}) != kDone)
      memset(converter->abDonnee, 0, sizeof converter->abDonnee);
  }
  // Added last, because MakeValue and the assignment of the code overwrite the type word.
  converter->nType = static_cast<uint16_t>(converter->nType | (typeWord & kFlags));
}

// Calls the converter present at that moment, which may have replaced the constructor's, so that
// the one that knows the content releases it.
HostValue::~HostValue() { ConverterOf(storage_).Detruit(kDestroyContent); }

// The value stays usable as an empty one; this module's converters keep its flag bits.
void HostValue::Clear() { ConverterOf(storage_).Detruit(kDestroyContent); }

namespace calls {
bool FillBytes(CValeur* value, const std::string& bytes) {
  if (value == nullptr) return false;
  // The type word is the bare code, so flags the value had are dropped. Its old content is
  // released even when the write then fails.
  AreaConverter& filled = Replace<AreaConverter>(value, kBytesVM);
  if (WriteArea(Datum::Bytes(bytes), kBytesVM, filled.abDonnee, ConversionOptions{}) == kDone) return true;
  memset(filled.abDonnee, 0, sizeof filled.abDonnee);
  return false;
}
}  // namespace calls

}  // namespace ox::host
