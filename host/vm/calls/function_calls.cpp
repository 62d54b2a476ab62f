// The call frame of the stand-in VM: the table of the library's language functions, the choice of a syntax, the
// argument array, the call context, and the operations of the runtime interface that a running call uses.
#include "calls/function_calls.h"

#include <string.h>

#include <map>
#include <memory>
#include <string>

#include <ox220obj/component_description.h>
#include <ox220obj/component_object.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/drawing_canvas.h>
#include <ox220obj/error.h>
#include <ox220obj/exports.h>
#include <ox220obj/functions.h>
#include <ox220obj/module_object.h>
#include <ox220obj/vm_code_context.h>

#include "calls/call_services.h"
#include "calls/drawing_functions.h"
#include "calls/host_values.h"
#include "runtime/host_runtime.h"

namespace ox::host {
namespace {

// The level that CallResult::Failed takes as no error; the two must stay equal.
constexpr int32_t kLevelNone = 1;

// A structured result being built.
struct ListRecord {
  std::vector<ResultMember> members;
};

// One call being carried out: what the adapter and the body handed back, and the lists it built (gone with it).
struct CallRecord {
  CallResult result;
  // Both point at the caller's vectors and own nothing. They stay null until CallSyntax has found
  // an adapter to run.
  const std::vector<Argument>* listed = nullptr;
  const std::vector<Argument>* further = nullptr;
  // Held by pointer because BeginList hands out the address of a list; growing this vector must
  // not move the lists themselves.
  std::vector<std::unique_ptr<ListRecord>> lists;
};

// State shared by all calls and all Functions objects, unlike CallRecord. The counters only go up,
// so a check on one call should compare the values before and after it.
struct CallState {
  void* runningObject = nullptr;
  int32_t stringMode = 0;
  int32_t waitsBegun = 0;
  int32_t waitsEnded = 0;
  int32_t interrupts = 0;
  int32_t lastInterrupt = 0;
  int32_t nestedWorkBegun = 0;
  // Pointers are stored as given, without adding a reference, so whoever registers a name must
  // keep its object alive until the name is replaced or forgotten.
  std::map<std::wstring, IReferenceChamp*> namedReferences;
};

// Created at first use, so it is ready even when another static object's constructor asks for it.
CallState& State() {
  static CallState state;
  return state;
}

// The code context whose object is the running object.
class RunningCode final : public IContexteCode {
 public:
  // Looked up at each query, so the single static context follows every change made by
  // SetRunningObject.
  void* OXSTDCALL pclGetObjet() override { return State().runningObject; }
  IContexteCode* OXSTDCALL pclGetContexteParent() override { return nullptr; }
  int32_t OXSTDCALL nGetGenre() override { return 0; }
  int32_t OXSTDCALL nGetIdentifiant() override { return 0; }
  OXBOOL OXSTDCALL bCreationRefusee() override { return 0; }
};

RunningCode& TheRunningCode() {
  static RunningCode code;
  return code;
}

// A value handed by the library, read by its code.
ResultMember ReadMember(const void* value, uint32_t code) {
  ResultMember member;
  member.code = code;
  // A null value keeps its code but leaves the other fields at their defaults.
  if (value == nullptr) return member;
  switch (code & arg::kKindMask) {
    case arg::kBoolean:
    case arg::kInteger:
    case arg::kObjectResult70:
    case arg::kDuration:
      // These kinds occupy 32 bits; reading 64 here would take in neighbouring memory. The
      // assignment extends the sign.
      member.integer = *static_cast<const int32_t*>(value);
      break;
    case arg::kInteger64:
      member.integer = *static_cast<const int64_t*>(value);
      break;
    case arg::kSystemInteger:
      member.integer = static_cast<int64_t>(*static_cast<const OXMOT*>(value));
      break;
    case arg::kString79:
    case arg::kString7E:
    case arg::kString82: {
      // The value is the address of a variable that holds the text pointer, hence the extra
      // dereference. The flag set next keeps a null string distinct from an empty one.
      const void* text = *static_cast<void* const*>(value);
      member.nullString = text == nullptr;
      member.text = VmStringText(text);
      break;
    }
    default:
      // Any kind not listed above is read as one pointer, so a kind with a narrower value needs
      // its own case.
      member.pointer = *static_cast<const void* const*>(value);
      break;
  }
  return member;
}

// Argument n of a call, counted from 1 over the listed arguments, then the further ones; null past them.
const Argument* ArgumentAt(const CallRecord& record, int32_t n) {
  // With 2 listed and 3 further arguments, n = 2 is the last listed one, n = 3 the first further
  // one, and n = 6 gives null.
  if (n < 1 || record.listed == nullptr || record.further == nullptr) return nullptr;
  const size_t k = static_cast<size_t>(n - 1);
  const size_t listed = record.listed->size();
  if (k < listed) return &(*record.listed)[k];
  return k - listed < record.further->size() ? &(*record.further)[k - listed] : nullptr;
}

// Clears the level and the number in the caller's error record, which outlives a single call.
// Without this, an old error would be reported as the result of the next call.
void ResetError(IObjetComposante* caller) {
  void* error = caller->pclGetErreur();
  if (error == nullptr) return;
  const int32_t none = kLevelNone;
  memcpy(static_cast<char*>(error) + offsetof(ErrorLayout, nNiveau), &none, sizeof none);
  // No number either: a call that reports nothing must not show the number of the call before it.
  const uint32_t noNumber = 0;
  memcpy(static_cast<char*>(error) + offsetof(ErrorLayout, nIdentifiant), &noNumber, sizeof noNumber);
}

}  // namespace

Argument Argument::Integer(int32_t value, uint32_t code) {
  Argument a;
  a.code = code;
  // Going through uint32_t leaves the upper half of the word zero even for negative values;
  // readers narrow back to int32_t to recover the sign.
  a.word = static_cast<uint32_t>(value);
  return a;
}
Argument Argument::Integer64(int64_t value) {
  Argument a;
  a.code = arg::kInteger64;
  a.word = static_cast<uint64_t>(value);
  return a;
}
Argument Argument::Boolean(bool value) { return Integer(value ? 1 : 0, arg::kBoolean); }
Argument Argument::Real(double value) {
  Argument a;
  a.code = arg::kReal;
  a.real = value;
  return a;
}
Argument Argument::Text(const std::wstring& value, uint32_t code) {
  Argument a;
  a.code = code;
  a.text = value;
  return a;
}
Argument Argument::NullText(uint32_t code) {
  Argument a;
  a.code = code;
  // The flag is needed because an empty text is still passed as a valid pointer to a terminator,
  // whereas this one is passed as null.
  a.nullText = true;
  return a;
}
Argument Argument::String(const std::wstring& value, uint32_t code) { return Text(value, code); }
Argument Argument::NullString(uint32_t code) { return NullText(code); }
Argument Argument::Object(const void* pointer, uint32_t code) {
  Argument a;
  a.code = code;
  // The pointer is carried as a plain word; the argument neither owns the object nor keeps it
  // alive.
  a.word = reinterpret_cast<uintptr_t>(pointer);
  return a;
}

Functions::Functions(const Library& library) {
  const auto info = reinterpret_cast<OXPFN_InfoComposante>(library.Entry("InfoComposante"));
  // Leaves every pointer null, so Ready() is false and CallSyntax answers with status -1.
  if (info == nullptr) return;
  table_ = reinterpret_cast<const DescFonctions*>(info(static_cast<int32_t>(ComponentField::kFunctions), 0));
  count_ = static_cast<int32_t>(info(static_cast<int32_t>(ComponentField::kFunctionCount), 0));
  const auto* description =
      reinterpret_cast<const DescComposante*>(info(static_cast<int32_t>(ComponentField::kRecord), 0));
  if (description != nullptr && description->pfnCreeObjetComposante != nullptr)
    caller_ = description->pfnCreeObjetComposante();
  // Ready() does not depend on the module object. Without it calls still run, but a drawing
  // redirection is reported and not carried out.
  if (const auto query = reinterpret_cast<OXPFN_pQueryProxy>(library.Entry("pQueryProxy")))
    module_ = static_cast<IModuleOX*>(query(static_cast<int32_t>(ProxyObject::kModuleObject)));
}

Functions::~Functions() {
  // Either pointer may be null, since the constructor can stop early or fail to obtain one of
  // them.
  if (module_ != nullptr) module_->Detruit();
  if (caller_ != nullptr) caller_->Detruit(1);
}

void Functions::CarryOut(const std::vector<Argument>& arguments, CallResult& result) {
  // Goes on only for a redirected call (status 1) of the drawing family; any other result is left
  // as the adapter made it.
  if (result.status != 1 || result.family != kFamilyDrawing || module_ == nullptr) return;
  auto* canvas = static_cast<IOXCanevasDessin*>(module_->pclGetServiceContexte());
  if (canvas == nullptr) return;
  int64_t answer = 0;
  // On false the result stays untouched, so the caller sees the bare redirection with carriedOut
  // still false.
  if (!RunDrawingFunction(*canvas, result.number, arguments, answer)) return;
  result.carriedOut = true;
  result.integer = answer;
}

const DescFonctions* Functions::Record(int32_t number) const {
  if (table_ == nullptr || number < 1 || number > count_) return nullptr;
  // Function numbers count from 1, table entries from 0.
  return &table_[number - 1];
}

int32_t Functions::SyntaxCount(int32_t number) const {
  const DescFonctions* record = Record(number);
  // The top byte holds the number of syntaxes, and CallSyntax takes the low 16 bits as the
  // function number for the context. A value of 0x02000007 means 2 syntaxes and number 7.
  return record != nullptr ? static_cast<int32_t>(record->nSyntaxes >> 24) : 0;
}

const DescSyntaxe* Functions::Syntax(int32_t number, int32_t syntax) const {
  // An unknown function has a count of 0 and stops here, which is why the next line can use Record
  // without a null test.
  if (syntax < 1 || syntax > SyntaxCount(number)) return nullptr;
  return &Record(number)->pSyntaxes[syntax - 1];
}

std::vector<uint32_t> Functions::Types(int32_t number, int32_t syntax) const {
  const DescSyntaxe* record = Syntax(number, syntax);
  if (record == nullptr || record->pTypes == nullptr) return {};
  // The mask strips flag bits such as kVariableArguments, which share this field with the count.
  const uint32_t count = record->nParametres & kParameterCountMask;
  // One more than the parameter count, because the result's code comes first: 3 parameters copy 4
  // codes.
  return std::vector<uint32_t>(record->pTypes, record->pTypes + count + 1);
}

bool Functions::Variable(int32_t number, int32_t syntax) const {
  const DescSyntaxe* record = Syntax(number, syntax);
  return record != nullptr && (record->nParametres & kVariableArguments) != 0;
}

// Tries syntaxes in table order and takes the first full match, so order matters where two differ
// only in ignored flags. Further arguments play no part in the choice.
int32_t Functions::Choose(int32_t number, const std::vector<Argument>& arguments) const {
  for (int32_t s = 1; s <= SyntaxCount(number); ++s) {
    const std::vector<uint32_t> types = Types(number, s);
    // The list of types includes the result, hence the extra 1. An unreadable syntax gives an
    // empty list and can't match.
    if (types.size() != arguments.size() + 1) continue;
    bool matches = true;
    for (size_t k = 0; k < arguments.size() && matches; ++k)
      matches = arg::WithoutFlags(types[k + 1]) == arg::WithoutFlags(arguments[k].code);
    if (matches) return s;
  }
  return 0;
}

CallResult Functions::Call(int32_t number, const std::vector<Argument>& arguments,
                           const std::vector<Argument>& further) {
  // When nothing matches, Choose gives 0, for which Syntax finds no descriptor, and the call comes
  // back with status -1.
  return CallSyntax(number, Choose(number, arguments), arguments, further);
}

CallResult Functions::CallSyntax(int32_t number, int32_t syntax, const std::vector<Argument>& arguments,
                                 const std::vector<Argument>& further) {
  CallRecord record;
  const DescSyntaxe* descriptor = Syntax(number, syntax);
  if (!Ready() || descriptor == nullptr || descriptor->pfnAdaptateur == nullptr) return record.result;
  record.listed = &arguments;
  record.further = &further;

  // Where the VM keeps each argument: a word, a 64-bit value, a real, or a text pointer.
  struct Slot {
    uint64_t word = 0;
    double real = 0;
    void* pointer = nullptr;
    void* vmString = nullptr;
    std::unique_ptr<HostValue> value;  // a typed value: the argument's integer, or its text when it has one
  };
  // Sized in full before the loop because `pointers` keeps addresses inside the slots; growing the
  // vector later would leave them dangling.
  std::vector<Slot> slots(arguments.size());
  std::vector<void*> pointers(arguments.size());
  for (size_t k = 0; k < arguments.size(); ++k) {
    const Argument& a = arguments[k];
    Slot& slot = slots[k];
    const uint32_t kind = arg::Kind(a.code);
    // A kString82 argument becomes a VM string only with the optional flag; without it, the same
    // kind falls to the next branch as a plain text pointer. This test must therefore stay first.
    if (kind == arg::kWindowName || (kind == arg::kString82 && (a.code & arg::kOptional) != 0) ||
        kind == arg::kBuffer) {
      slot.vmString = a.nullText ? nullptr : MakeVmString(a.text);
      pointers[k] = &slot.vmString;
    } else if (kind == arg::kText74 || kind == arg::kText || kind == arg::kTextValue || kind == arg::kString79 ||
               kind == arg::kString7E || kind == arg::kString82) {
      // Borrows the characters of the argument itself, which lives in the caller's vector for the
      // whole call, so there is nothing to release.
      slot.pointer = a.nullText ? nullptr : const_cast<wchar_t*>(a.text.c_str());
      pointers[k] = &slot.pointer;
    } else if (kind == arg::kReal) {
      slot.real = a.real;
      pointers[k] = &slot.real;
    } else if (kind == arg::kTypedValue) {
      // The text decides: an argument with an empty text is passed as its integer word, so an
      // empty string can't be given as a typed value this way.
      slot.value = a.text.empty() ? std::make_unique<HostValue>(static_cast<int32_t>(a.word))
                                  : std::make_unique<HostValue>(a.text);
      pointers[k] = slot.value->Raw();
    } else {
      slot.word = a.word;
      pointers[k] = &slot.word;
    }
  }

  CContexteAppel context{};
  context.pclVM = Runtime();
  context.nFonction = static_cast<int32_t>(Record(number)->nSyntaxes & 0xFFFFu);
  // The call handle is the address of this local record. SetResult, GetFurtherArgument, BeginList
  // and BuildMessage cast it back, so it is valid only until this function returns.
  context.nAppel = reinterpret_cast<OXMOT>(&record);
  ResetError(caller_);
  record.result.status = descriptor->pfnAdaptateur(&context, caller_, pointers.data());
  // Read from the context after the adapter has run, because a redirecting adapter writes its
  // target there. Otherwise the number is still the one set above.
  record.result.family = context.nFamille;
  record.result.number = context.nFonction;
  record.result.error = ReadError(caller_->pclGetErreur());
  // Must follow the adapter, which reads these strings. The slot is read again here, so if the
  // adapter put another string in it, that one is released.
  for (Slot& slot : slots)
    if (slot.vmString != nullptr) ReleaseVmStringReference(slot.vmString);
  // Works from the original arguments, not the slots, so the strings released above are not needed
  // any more.
  CarryOut(arguments, record.result);
  return record.result;
}

void SetRunningObject(void* interfaceObject) { State().runningObject = interfaceObject; }
void SetNamedReference(const std::wstring& name, IReferenceChamp* reference) {
  if (reference != nullptr)
    State().namedReferences[name] = reference;
  else
    State().namedReferences.erase(name);
}
void SetStringMode(int32_t mode) { State().stringMode = mode; }
int32_t WaitsBegun() { return State().waitsBegun; }
int32_t InterruptsAsked() { return State().interrupts; }
int32_t LastInterruptRequest() { return State().lastInterrupt; }
int32_t WaitsEnded() { return State().waitsEnded; }
int32_t NestedWorkBegun() { return State().nestedWorkBegun; }

namespace calls {

// Copies the value into the call's result according to its code. A second call in the same run
// overwrites the fields of its kind, and handedCount tells that it happened.
void SetResult(OXMOT call, const void* value, uint32_t code) {
  auto* record = reinterpret_cast<CallRecord*>(call);
  if (record == nullptr) return;
  CallResult& result = record->result;
  result.handed = true;
  ++result.handedCount;
  result.code = code;
  switch (code & arg::kKindMask) {
    case arg::kReal:
      result.real = value != nullptr ? *static_cast<const double*>(value) : 0;
      return;
    case arg::kTypedValue:
      result.value = ReadValue(value);
      return;
    case arg::kValueList: {
      // The value is the address of a variable holding the handle from BeginList. Members are
      // copied because the list is destroyed with the call record.
      auto* list = value != nullptr ? *static_cast<ListRecord* const*>(value) : nullptr;
      if (list != nullptr) result.members = list->members;
      return;
    }
    default: {
      const ResultMember member = ReadMember(value, code);
      result.integer = member.integer;
      result.text = member.text;
      result.nullString = member.nullString;
      result.pointer = member.pointer;
      return;
    }
  }
}

// The index counts from 1 over the listed arguments first, then the further ones. The answer is 0
// when there is no such argument or FillValue does not take its kind.
OXBOOL GetFurtherArgument(int32_t index, OXMOT call, CValeur* value, CXError*) {
  auto* record = reinterpret_cast<CallRecord*>(call);
  const Argument* argument = record != nullptr ? ArgumentAt(*record, index) : nullptr;
  return argument != nullptr && FillValue(value, *argument) ? 1 : 0;
}

void* BeginList(OXMOT call, int32_t members) {
  auto* record = reinterpret_cast<CallRecord*>(call);
  if (record == nullptr) return nullptr;
  auto list = std::make_unique<ListRecord>();
  // A negative count is treated as 0. The size is fixed here, since SetListMember fills places but
  // doesn't add any.
  list->members.resize(static_cast<size_t>(members > 0 ? members : 0));
  ListRecord* handle = list.get();
  record->lists.push_back(std::move(list));
  return handle;
}

// The index counts from 0, unlike argument numbers. A null list or an index outside the list is
// ignored.
void SetListMember(void* list, int32_t index, const void* value, uint32_t code) {
  auto* record = static_cast<ListRecord*>(list);
  if (record == nullptr || index < 0 || static_cast<size_t>(index) >= record->members.size()) return;
  record->members[static_cast<size_t>(index)] = ReadMember(value, code);
}

// Expands %1 to %9 with the call's arguments and %% to a percent sign, then stores the message as
// a new VM string. Returns 0 when done and 1 when the call or the destination is missing.
int32_t BuildMessage(const wchar_t* text, int32_t first, OXMOT call, wchar_t** string) {
  auto* record = reinterpret_cast<CallRecord*>(call);
  if (record == nullptr || string == nullptr || record->listed == nullptr || record->further == nullptr) return 1;
  // Argument n of the call as text.
  auto argumentText = [&](int32_t n) -> std::wstring {
    const Argument* a = ArgumentAt(*record, n);
    // A placeholder without an argument disappears from the message.
    if (a == nullptr) return std::wstring();
    switch (arg::Kind(a->code)) {
      case arg::kReal:
        return std::to_wstring(a->real);
      case arg::kInteger64:
        return std::to_wstring(static_cast<int64_t>(a->word));
      case arg::kBoolean:
      case arg::kInteger:
        return std::to_wstring(static_cast<int32_t>(a->word));
      default:
        // Kinds not listed above show their text; the word is written as a number only when there
        // is no text and the word isn't zero.
        return a->nullText || !a->text.empty() || a->word == 0 ? a->text
                                                               : std::to_wstring(static_cast<int32_t>(a->word));
    }
  };
  std::wstring message;
  for (const wchar_t* p = text != nullptr ? text : L""; *p != L'\0'; ++p) {
    // Tested before the placeholders, so %%1 gives the characters %1 and not an argument. Looking
    // at p[1] stays within the text, as it is at worst the terminator.
    if (p[0] == L'%' && p[1] == L'%') {
      message += L'%';
      ++p;
    } else if (p[0] == L'%' && p[1] >= L'1' && p[1] <= L'9') {
      // `first` is the argument number that %1 stands for: with first = 2, %1 takes argument 2 and
      // %3 takes argument 4.
      message += argumentText(first + (p[1] - L'1'));
      ++p;
    } else {
      message += *p;
    }
  }
  // The destination must hold null or a VM string on entry, because its old content is released
  // before being replaced.
  if (*string != nullptr) ReleaseVmStringReference(*string);
  *string = static_cast<wchar_t*>(MakeVmString(message));
  return 0;
}

IContexteCode* CodeContext() { return State().runningObject != nullptr ? &TheRunningCode() : nullptr; }
IReferenceChamp* RunningReference() {
  void* face = State().runningObject;
  // Takes the reference interface to lie one pointer after the interface object given to
  // SetRunningObject, so that object must have this layout. No reference is added, unlike in
  // NamedReference.
  return face != nullptr ? reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1) : nullptr;
}
IReferenceChamp* NamedReference(const wchar_t* name) {
  if (name == nullptr) return nullptr;
  const auto found = State().namedReferences.find(name);
  if (found == State().namedReferences.end()) return nullptr;
  // The added reference belongs to the caller, who has to release it; the map's pointer stays
  // usable for later lookups.
  found->second->nAjouteReference();
  return found->second;
}
int32_t StringMode() { return State().stringMode; }
void WaitBegins() { ++State().waitsBegun; }
void Interrupts(int32_t request) {
  ++State().interrupts;
  State().lastInterrupt = request;
}
void WaitEnds() { ++State().waitsEnded; }
void BeginsNestedWork() { ++State().nestedWorkBegun; }

}  // namespace calls
}  // namespace ox::host
