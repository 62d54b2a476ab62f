// Calling the library's language functions as the VM does, in one line:
//
//   ox::host::Functions functions(library);
//   auto result = functions.Call(7, {Argument::Text(L"Save the order?")});
//   EXPECT_EQ(result.integer, 1);
//
// The table comes from the library's InfoComposante (fields 33 and 34) and the calling object from the factory of
// its component description. A call chooses the first syntax whose listed parameters take the arguments' codes
// (or the syntax given), builds the argument array, runs the adapter under a call context whose VM is the host's
// runtime interface, and reports what the adapter handed back: the status, the result, the error recorded in the
// calling object, and for a redirection the family and number written into the context. A redirection to the
// drawing family is then carried out by the stand-in's own drawing functions ("calls/drawing_functions.h").
#ifndef OX220VM_CALLS_FUNCTION_CALLS_H
#define OX220VM_CALLS_FUNCTION_CALLS_H

#include <stdint.h>

#include <string>
#include <vector>

#include <ox220obj/abi.h>
#include <ox220obj/functions.h>

#include "host.h"

struct DescFonctions;
struct DescSyntaxe;
class IModuleOX;
class IObjetComposante;
class IContexteCode;
class IReferenceChamp;

namespace ox::host {

// One argument: the language type code it is given as, and its value in the form that code is read.
struct OX_HOST_API Argument {
  uint32_t code = 0;
  uint64_t word = 0;  // 32-bit and 64-bit integers, booleans, handles and object pointers
  double real = 0;
  std::wstring text;
  bool nullText = false;  // a text or string argument given as a null pointer

  static Argument Integer(int32_t value, uint32_t code = arg::kInteger);
  static Argument Integer64(int64_t value);
  static Argument Boolean(bool value);
  static Argument Real(double value);
  // A text (0x7A, 0x74, 0x83 and the other text codes): a pointer to the characters.
  static Argument Text(const std::wstring& value, uint32_t code = arg::kTextValue);
  static Argument NullText(uint32_t code = arg::kTextValue);
  // A VM string (0x27, 0x8082): a string of the VM's allocator, released after the call.
  static Argument String(const std::wstring& value, uint32_t code = arg::kWindowName);
  static Argument NullString(uint32_t code = arg::kWindowName);
  // An object or handle word (control designation 0x2D, reference 0x39, procedure 0x43, ...).
  static Argument Object(const void* pointer, uint32_t code);
};

// A member of a structured result (0x8C).
struct ResultMember {
  uint32_t code = 0;
  int64_t integer = 0;
  std::wstring text;
  bool nullString = false;
  const void* pointer = nullptr;
};

// What a call handed back.
struct CallResult {
  int32_t status = -1;  // the adapter's answer: 0 carried out, 1 redirected; -1 when nothing was called
  bool handed = false;  // whether SetResultat was called
  int32_t handedCount = 0;
  uint32_t code = 0;  // the code it was handed with
  int64_t integer = 0;
  double real = 0;
  std::wstring text;
  bool nullString = false;
  const void* pointer = nullptr;
  ValueReport value;                  // a typed value (0x1F)
  std::vector<ResultMember> members;  // a structured result (0x8C)
  ErrorReport error;                  // the calling object's error record after the call
  int32_t family = 0;                 // words 1 and 2 of the call context after the call
  int32_t number = 0;
  bool carriedOut = false;  // the VM ran its own function of that family; its answer is in `integer`
  bool Failed() const { return error.level != 1; }
};

class OX_HOST_API Functions {
 public:
  // Reads the table of a loaded library and creates its calling object.
  explicit Functions(const Library& library);
  ~Functions();
  Functions(const Functions&) = delete;
  Functions& operator=(const Functions&) = delete;

  bool Ready() const { return table_ != nullptr && caller_ != nullptr; }
  const DescFonctions* Record(int32_t number) const;  // 1 to 735
  int32_t SyntaxCount(int32_t number) const;
  const DescSyntaxe* Syntax(int32_t number, int32_t syntax) const;  // syntax from 1
  // The codes of a syntax: the result first, then its listed parameters.
  std::vector<uint32_t> Types(int32_t number, int32_t syntax) const;
  bool Variable(int32_t number, int32_t syntax) const;
  // The first syntax whose listed parameters match the arguments' codes (flags 0x8000, 0x1000 and 0x0200
  // ignored), or 0.
  int32_t Choose(int32_t number, const std::vector<Argument>& arguments) const;

  CallResult Call(int32_t number, const std::vector<Argument>& arguments = {},
                  const std::vector<Argument>& further = {});
  CallResult CallSyntax(int32_t number, int32_t syntax, const std::vector<Argument>& arguments,
                        const std::vector<Argument>& further = {});

  IObjetComposante* Caller() const { return caller_; }

 private:
  // Runs a redirected call of a family that the stand-in carries out.
  void CarryOut(const std::vector<Argument>& arguments, CallResult& result);

  const DescFonctions* table_ = nullptr;
  int32_t count_ = 0;
  IObjetComposante* caller_ = nullptr;
  IModuleOX* module_ = nullptr;  // the library's module object, which hands out the drawing canvas
};

// The code context that the runtime interface answers while a call runs (null: no code runs); the object is an
// interface object of a control or window whose code "runs".
OX_HOST_API void SetRunningObject(void* interfaceObject);
// The reference that the runtime interface answers when the library looks a full name up (null: forget the name);
// the VM knows no names of its own. The lookup hands a new reference to the caller.
OX_HOST_API void SetNamedReference(const std::wstring& name, IReferenceChamp* reference);
// The string mode that the runtime interface answers (1 and 2: 8-bit language strings).
OX_HOST_API void SetStringMode(int32_t mode);
// The number of waits that the library announced and ended (SignaleDebutAttente / SignaleFinAttente).
OX_HOST_API int32_t WaitsBegun();
// The number of times the library asked the VM to end the processing that runs, and the last request's number.
OX_HOST_API int32_t InterruptsAsked();
OX_HOST_API int32_t LastInterruptRequest();
OX_HOST_API int32_t WaitsEnded();
// The number of times the library announced work that may run application code (DebutTraitementImbrique), before
// which the VM carries out its pending work; the stand-in holds none, so it only counts them.
OX_HOST_API int32_t NestedWorkBegun();

}  // namespace ox::host

#endif  // OX220VM_CALLS_FUNCTION_CALLS_H
