// Service 9: the VM's language types and the objects it keeps for the library's controls and elements.
// - Operation 4 finds a language type by its descriptor text among the types this host knows.
// - Operations 2 and 3 give a client holder or a control's interface an object of its own, reference counted
//   and counted while alive, which records the operations forwarded to it.
// - Operation 5 (from version 3) and the objects' operation 39 answer a text as a new VM string.
#include <windows.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include <ox220obj/vm_execution.h>

#include <ox220obj/vm_type_object.h>
#include <ox220obj/vm_type_service.h>

#include "host.h"
#include "service_registry.h"
#include "services/type_service.h"
#include "strings/vm_string.h"
#include "value_codes.h"

namespace ox::host {
namespace {

// The language types of the component and of the runtime that the host knows, by descriptor text (8-bit, in
// code page 1252).
constexpr const char* kKnownTypes[] = {
    "+:000:0:VM:Cadre",
    "+:010:13:COM:g\xE9oPosition",
    "+:010:13:COM:g\xC3\xA9oPosition",  // the same name written in UTF-8
    "+:070:11:MODEL:Marqueur",
    "+:010:19:COM:Adresse",
    "+:070:0:MODEL:RendezVous",
    "+:061:0:PNT:Image",
    "+:061:1:PNT:Couleur",
    "+:070:14:MODEL:DocFragment",
};

struct LanguageType {
  std::string descriptor;
};

volatile LONG liveClients = 0;

std::wstring TextOrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

// The text answer: the second text when there is one, else the first, unchanged.
int32_t AnswerText(wchar_t** out, const wchar_t* a, const wchar_t* b) {
  if (out == nullptr) return kNoView;
  const std::wstring text = TextOrEmpty(b).empty() ? TextOrEmpty(a) : TextOrEmpty(b);
  *out = static_cast<wchar_t*>(NewVmStringW(text));
  return kDone;
}

// The object that the type service gives a control, an element or a client holder: counted while alive, and
// keeping the numbers of the operations forwarded to it.
class TypeClientObject final : public IObjetTypesVM {
 public:
  explicit TypeClientObject(void* owner) : owner_(owner) { InterlockedIncrement(&liveClients); }

  int32_t OXSTDCALL nAjouteReference() override { return InterlockedIncrement(&references_); }
  int32_t OXSTDCALL nLibereReference() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }
  // Operations whose meaning is the application's: recorded, with the answer of an object that does nothing.
  int32_t OXSTDCALL nAppelle7(OXMOT, void*, OXMOT) override { return Note(7, 0); }
  int32_t OXSTDCALL nAppelle8(OXMOT, OXMOT, OXMOT, void*, OXMOT) override { return Note(8, 0); }
  void OXSTDCALL AvantLiberation() override { Note(9, 0); }
  int32_t OXSTDCALL nAppelle10(OXMOT, OXMOT) override { return Note(10, 1); }
  int32_t OXSTDCALL nAppelle11(OXMOT, OXMOT, OXMOT, OXMOT) override { return Note(11, 1); }
  int32_t OXSTDCALL nAppelle17(OXMOT, OXMOT) override { return Note(17, 1); }
  int32_t OXSTDCALL nAppelle18(OXMOT, OXMOT, OXMOT, OXMOT) override { return Note(18, 1); }
  int32_t OXSTDCALL nTexte(wchar_t** out, const wchar_t* a, const wchar_t* b, OXMOT) override {
    Note(39, 0);
    return AnswerText(out, a, b);
  }

  void* Owner() const { return owner_; }
  const std::vector<int>& Operations() const { return operations_; }

 private:
  ~TypeClientObject() { InterlockedDecrement(&liveClients); }
  int32_t Note(int operation, int32_t answer) {
    operations_.push_back(operation);
    return answer;
  }

  volatile LONG references_ = 1;
  void* owner_;
  std::vector<int> operations_;
};

// The type service itself; the types it finds and the handles it gives stay for the process.
class TypeService final : public IServiceTypesVM {
 public:
  int32_t OXSTDCALL nGetVersion() override { return Settings().typeServiceVersion; }
  // A type handle per descriptor record: the same record always gives the same handle.
  void* OXSTDCALL pclGetTypeHandle(const void* record) override {
    if (record == nullptr) return nullptr;
    std::lock_guard guard(lock_);
    return &handles_[record];
  }
  IObjetTypesVM* OXSTDCALL pclCreeObjetInterface(void* owner) override { return new TypeClientObject(owner); }
  IObjetTypesVM* OXSTDCALL pclCreeObjetClient(void* owner) override { return new TypeClientObject(owner); }
  void* OXSTDCALL pclGetType(const char* descriptor, void*) override {
    if (descriptor == nullptr) return nullptr;
    const auto& missing = Settings().missingLanguageTypes;
    if (std::find(missing.begin(), missing.end(), descriptor) != missing.end()) return nullptr;
    if (std::none_of(std::begin(kKnownTypes), std::end(kKnownTypes),
                     [&](const char* known) { return strcmp(known, descriptor) == 0; })) {
      return nullptr;
    }
    std::lock_guard guard(lock_);
    LanguageType& type = types_[descriptor];
    type.descriptor = descriptor;
    return &type;
  }
  int32_t OXSTDCALL nTexte(wchar_t** out, const wchar_t* a, const wchar_t* b, OXMOT) override {
    return AnswerText(out, a, b);
  }

 private:
  std::mutex lock_;
  std::map<const void*, int> handles_;
  std::map<std::string, LanguageType> types_;
};

TypeService service;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kTypes),
                                       [] { return reinterpret_cast<OXMOT>(static_cast<IServiceTypesVM*>(&service)); });

}  // namespace

int32_t LiveTypeClientObjects() { return InterlockedCompareExchange(&liveClients, 0, 0); }

std::vector<int> ForwardedOperations(const void* object) {
  return static_cast<const TypeClientObject*>(static_cast<const IObjetTypesVM*>(object))->Operations();
}

}  // namespace ox::host
