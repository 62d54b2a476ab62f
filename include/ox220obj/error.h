// The error object that the library and its host share: its interface slots and its field layout.
//
// An error object crosses the boundary in both directions: the library fills error objects that the host
// reads, and every module of the runtime builds objects of this one layout. Its fields are byte-packed, in a
// fixed order. Each text of the object is allocated, resized and freed through the object's own slots, so that
// a text always belongs to the heap of the module that built the object.
//
// The host reads an error through `ox::ErrorLayout` and calls it through `ox::ErrorInterface`. The library's
// class `CXError` implements the interface and keeps exactly this layout (checked where it is defined).
#ifndef OX220OBJ_ERROR_H_
#define OX220OBJ_ERROR_H_

#include <stddef.h>
#include <stdint.h>

#include <ox220obj/abi.h>

#pragma pack(push, 1)

// The reference-counted shape shared by the error object and the streams: an interface whose slot 0 destroys
// the object and whose slot 1 drops a reference, followed by the count. A reference is added by an interlocked
// increment of `nRef`.
class COXUnknown {
 public:
  // Slot 0. Runs the destructor; with bit 0 of `flags` set, frees the object's block too.
  virtual void OXTHISCALL Detruit(uint32_t flags) = 0;
  // Slot 1. Interlocked decrement of `nRef`; at 0 the object is destroyed through slot 0 with flag 1 and 0 is
  // answered, otherwise the new count.
  virtual int32_t OXTHISCALL Release() = 0;

  int32_t nRef;

 protected:
  COXUnknown() : nRef(0) {}
  COXUnknown(const COXUnknown&) : nRef(0) {}
  COXUnknown& operator=(const COXUnknown&) { return *this; }
  ~COXUnknown() = default;
};

namespace ox {

// Levels of an error object.
enum ErrorLevel : int32_t {
  kErrorLevelNone = 1,             // a cleared object; asking for it clears the whole object
  kErrorLevelMinor = 2,            // a lesser error: the operation went on
  kErrorLevelFailure = 3,          // the operation stopped; a caller that gets this back treats it as failure
  kErrorLevelExtended1 = 0x10001,  // stored as it is; read by the virtual machine
  kErrorLevelExtended2 = 0x10002,  // stored as it is; read by the virtual machine
};

// A text field of the error object: a pointer to NUL-terminated UTF-16 text, null for the empty text. Slots 2
// to 6 take the address of one; the wrapper keeps that address usable although the field is not aligned.
struct ErrorText {
  wchar_t* psz;
  operator const wchar_t*() const { return psz; }
};

// The raw layout of a growable array inside the error object (the library's `CTableau`).
struct ArrayLayout {
  const void* vtable;
  uint32_t elementSize;
  int32_t count;
  int32_t capacity;
  int32_t growStep;
  int32_t slackLimit;
  void* data;
};

#pragma pack(pop)

// An information item of the error object: a key from 1 to 44 and a 64-bit value whose meaning the key gives.
struct ErrorInfoItem {
  int32_t key;
  int32_t reserved;  // 0; keeps the value on its natural boundary
  int64_t value;
};

#pragma pack(push, 1)

// Slots 2 to 9 of the error object, after those of `COXUnknown`.
class ErrorInterface : public COXUnknown {
 public:
  // Slot 2. The field receives a new block holding a copy of the text; answers it (null when the text is null
  // or allocation failed).
  virtual wchar_t* OXTHISCALL pszDuplique(ErrorText* field, const wchar_t* text) = 0;
  // Slot 3. Resizes the field's block to `units` UTF-16 units plus the terminator; answers it.
  virtual wchar_t* OXTHISCALL pszRedimensionne(ErrorText* field, int32_t units) = 0;
  // Slot 4. The field's text becomes a copy of the text; nothing when the field already points at it.
  virtual wchar_t* OXTHISCALL pszAffecteTexte(ErrorText* field, const wchar_t* text) = 0;
  // Slot 5. Appends the text to the field (a copy when the field is empty).
  virtual wchar_t* OXTHISCALL pszAjouteTexte(ErrorText* field, const wchar_t* text) = 0;
  // Slot 6. Frees the field's block and sets it to null.
  virtual void OXTHISCALL LibereTexte(ErrorText* field) = 0;
  // Slot 7. Links a copy of `source` (moved out of it when `move` is not 0) to this error; unless `noMessage`
  // is set, the first linked error's message is appended to this one's.
  virtual void OXTHISCALL AjouteErreurLiee(ErrorInterface* source, int32_t move, int32_t noMessage) = 0;
  // Slot 8. Destroys every linked error and their array.
  virtual void OXTHISCALL LibereErreursLiees() = 0;
  // Slot 9. Copies `source` into this error, unless it is this error itself; answers this error.
  virtual ErrorInterface* OXTHISCALL pclAssigne(const ErrorInterface* source) = 0;

 protected:
  ErrorInterface() = default;
  ErrorInterface(const ErrorInterface&) = default;
  ErrorInterface& operator=(const ErrorInterface&) = default;
  ~ErrorInterface() = default;
};

// Every field of the error object, in order, for a reader that only has the boundary. Read it through
// `ox::ErrorFields`.
struct ErrorLayout {
  const void* vtable;
  int32_t nRef;
  int32_t nNiveau;                // an `ox::ErrorLevel`
  uint32_t nIdentifiant;          // error number, 10001 and above for this library; 0 when none
  ErrorText pszMessage;           // the user's message; several messages are joined by CR LF
  ErrorText pszDebug;             // the developer's lines, joined by CR LF
  ErrorText pszComplement;        // carried and copied; the library never sets it
  ErrorText pszNomModule;         // file name of the module that set the error
  ErrorText pszVersionModule;     // version text of that module
  uint8_t bMarque;                // carried and copied; the library never sets it
  int32_t nCodeDefinition;        // the code column of the error's definition
  ArrayLayout tabIdTextes;        // 32-bit message text identifiers, in the order of the messages
  ArrayLayout tabInfos;           // `ox::ErrorInfoItem` records
  int32_t nErreurSysteme;         // operating-system error code
  ErrorText pszErreurSysteme;     // the system's message for that code
  ErrorText pszComplement2;       // carried like `pszComplement`
  uint16_t nMot1;                 // carried and copied; the library never sets it
  uint16_t nMot2;                 // carried and copied; the library never sets it
  ArrayLayout* ptabErreursLiees;  // array of linked error pointers; null until used
  ErrorText pszComplement3;       // carried like `pszComplement`
  int32_t nNumeroModule;          // number of the module that built the object (1 for this library); never copied
  int32_t nComplement;            // carried and copied with the level; the library never sets it
};

#pragma pack(pop)

}  // namespace ox

// The library's error class. Boundary signatures name it; a host that holds one reads it through
// `ox::ErrorFields` and calls it through `ox::ErrorSlots` (the interface is its only base, at offset 0).
class CXError;

namespace ox {

inline const ErrorLayout& ErrorFields(const ErrorInterface* error) {
  return *reinterpret_cast<const ErrorLayout*>(error);
}
inline const ErrorLayout& ErrorFields(const CXError* error) { return *reinterpret_cast<const ErrorLayout*>(error); }
inline ErrorInterface* ErrorSlots(CXError* error) { return reinterpret_cast<ErrorInterface*>(error); }

#if defined(__i386__)
static_assert(sizeof(ArrayLayout) == 28);
static_assert(sizeof(ErrorInfoItem) == 16);
static_assert(offsetof(ErrorLayout, nRef) == 4);
static_assert(offsetof(ErrorLayout, nNiveau) == 8);
static_assert(offsetof(ErrorLayout, nIdentifiant) == 12);
static_assert(offsetof(ErrorLayout, pszMessage) == 16);
static_assert(offsetof(ErrorLayout, pszDebug) == 20);
static_assert(offsetof(ErrorLayout, pszComplement) == 24);
static_assert(offsetof(ErrorLayout, pszNomModule) == 28);
static_assert(offsetof(ErrorLayout, pszVersionModule) == 32);
static_assert(offsetof(ErrorLayout, bMarque) == 36);
static_assert(offsetof(ErrorLayout, nCodeDefinition) == 37);
static_assert(offsetof(ErrorLayout, tabIdTextes) == 41);
static_assert(offsetof(ErrorLayout, tabInfos) == 69);
static_assert(offsetof(ErrorLayout, nErreurSysteme) == 97);
static_assert(offsetof(ErrorLayout, pszErreurSysteme) == 101);
static_assert(offsetof(ErrorLayout, pszComplement2) == 105);
static_assert(offsetof(ErrorLayout, nMot1) == 109);
static_assert(offsetof(ErrorLayout, nMot2) == 111);
static_assert(offsetof(ErrorLayout, ptabErreursLiees) == 113);
static_assert(offsetof(ErrorLayout, pszComplement3) == 117);
static_assert(offsetof(ErrorLayout, nNumeroModule) == 121);
static_assert(offsetof(ErrorLayout, nComplement) == 125);
static_assert(sizeof(ErrorLayout) == 129);
#endif

}  // namespace ox

#endif  // OX220OBJ_ERROR_H_
