/*
 * Keeps the application's named variables in one table for the process and hands them out as
 * reference-counted or singly owned interface objects. SetVariable builds a Store of data,
 * FindVariable and FindSource wrap it, and the objects read and write its members through
 * StoreDatum and LoadDatum. Every object shares ownership of its Store, so it stays usable after
 * the variable is replaced, but then reports that the data is gone. Failures pass through Fail
 * into one shared last error. A separate table holds numbered expressions, run with a given data
 * context made current. Neither table is locked, so callers must serialise their calls.
 */
#include "variables/language_variables.h"

#include <windows.h>

#include <atomic>
#include <map>
#include <memory>
#include <utility>

#include <ox220obj/error.h>
#include <ox220obj/vm_elements.h>

#include "runtime/host_error.h"
#include "value_codes.h"
#include "values/datum.h"
#include "values/value_area.h"
#include "values/value_transfer.h"

namespace ox::host {
namespace {

// The VM's error numbers of variables.
constexpr uint32_t kErrorUnknownVariable = 1101;
constexpr uint32_t kErrorIndexOutOfRange = 1102;
constexpr uint32_t kErrorElementGone = 1103;
constexpr uint32_t kErrorNoSuchMember = 1104;
constexpr uint32_t kErrorNotAnArray = 1105;

// Each interface object class here adds one in its constructor and takes one off in its
// destructor, so a value above 0 means that some objects have not been released yet.
std::atomic<int32_t> gLiveObjects{0};

// A variable's elements, shared by the variable and every element handed out; `alive` goes false when the
// variable is replaced or forgotten.
struct Store {
  // The description only: SetVariable empties its `elements` once they have been turned into
  // `values`.
  LanguageVariable spec;
  // values[i][j] is member j of element i, both from 0. Rows may differ in length, so a member
  // index is checked against its own row.
  std::vector<std::vector<Datum>> values;
  bool alive = true;
};
using StorePtr = std::shared_ptr<Store>;

// Makes names case-insensitive as map keys: "Total" and "TOTAL" are one variable. The comparison
// is ordinal, so it does not depend on the user's locale. The length -1 means that a name is read
// up to its first null character.
struct NoCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
  }
};

struct Variables {
  std::map<std::wstring, StorePtr, NoCase> byName;
  // The last failure of any call, overwritten by the next one and not reset by a success.
  HostError error{0, L""};
};
Variables& TheVariables() {
  static Variables* variables = new Variables;  // outlives the objects that the library still holds at exit
  return *variables;
}

// Returns false so that a method can report and return in one statement; functions that return a
// pointer or an index discard it with a comma expression. The shared error is filled even when the
// caller passes no error object.
bool Fail(CXError* error, uint32_t number, const std::wstring& text) {
  HostError& last = TheVariables().error;
  last.nIdentifiant = number;
  last.pszAffecteTexte(&last.pszMessage, text.c_str());
  // The caller's object receives a copy of the shared error, which must therefore be complete by
  // now.
  if (error) ErrorSlots(error)->pclAssigne(&last);
  return false;
}

// The position of a name in the description is also the column in each row of values. Case is
// ignored, the first of two equal names wins, and -1 means that there is none.
int32_t MemberIndex(const Store& store, const std::wstring& name) {
  const auto& names = store.spec.memberNames;
  for (size_t i = 0; i < names.size(); ++i)
    if (CompareStringOrdinal(names[i].c_str(), -1, name.c_str(), -1, TRUE) == CSTR_EQUAL)
      return static_cast<int32_t>(i);
  return -1;
}

// Refers to its row by index rather than by pointer, because appending or shrinking can move or
// remove rows. Each access goes through Members, which checks that the row still exists. An
// element past the end after a shrink works again if the array grows back over its index.
class Element final : public IElementVM {
 public:
  Element(StorePtr store, int32_t index) : store_(std::move(store)), index_(index) { ++gLiveObjects; }
  ~Element() { --gLiveObjects; }
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  int32_t OXSTDCALL nAjouteReference() override { return ++references_; }
  int32_t OXSTDCALL nLibereReference() override {
    // The count is kept in a local because the object may no longer exist when the method returns.
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  int32_t OXSTDCALL nNombreMembres() override {
    // A vanished element counts 0 members; the failure is recorded in the shared error alone, as
    // this method has no error argument.
    const std::vector<Datum>* members = Members(nullptr);
    return members ? static_cast<int32_t>(members->size()) : 0;
  }
  OXBOOL OXSTDCALL bLitMembre(int32_t nMembre, CValeur* pValeur, CXError* pErreur) override {
    const std::vector<Datum>* members = Members(pErreur);
    // A null pValeur answers 0 without recording an error, unlike a vanished element or a bad
    // index.
    if (!members || !pValeur) return 0;
    if (nMembre < 0 || nMembre >= static_cast<int32_t>(members->size()))
      return Fail(pErreur, kErrorNoSuchMember, L"The element has no member " + std::to_wstring(nMembre) + L".");
    // The library gets wide text whatever kind of value the member holds. A failed conversion
    // answers 0 without going through Fail.
    return StoreDatum(pValeur, (*members)[static_cast<size_t>(nMembre)], kTextW) ? 1 : 0;
  }
  OXBOOL OXSTDCALL bEcritMembre(int32_t nMembre, const CValeur* pValeur, CXError* pErreur) override {
    // The row belongs to the shared Store, so what is written here is seen by all objects on the
    // same Store. The member takes the kind of value that LoadDatum reads and is not turned into
    // text.
    std::vector<Datum>* members = Members(pErreur);
    if (!members || !pValeur) return 0;
    if (nMembre < 0 || nMembre >= static_cast<int32_t>(members->size()))
      return Fail(pErreur, kErrorNoSuchMember, L"The element has no member " + std::to_wstring(nMembre) + L".");
    (*members)[static_cast<size_t>(nMembre)] = LoadDatum(pValeur);
    return 1;
  }
  int32_t OXSTDCALL nIndiceMembre(const wchar_t* pszNom, CXError* pErreur) override {
    // Checked first so that a vanished element is reported as gone and not as lacking the name.
    // The index found comes from the description; bLitMembre and bEcritMembre still check it
    // against the row.
    if (!Members(pErreur)) return -1;
    const int32_t index = MemberIndex(*store_, pszNom ? pszNom : L"");
    if (index < 0)
      Fail(pErreur, kErrorNoSuchMember, L"The element has no member \"" + std::wstring(pszNom ? pszNom : L"") + L"\".");
    return index;
  }

 private:
  std::vector<Datum>* Members(CXError* error) {
    // Only the upper bound is tested: whoever creates an Element must pass an index of 0 or more.
    if (!store_->alive || index_ >= static_cast<int32_t>(store_->values.size())) {
      Fail(error, kErrorElementGone, L"The element " + std::to_wstring(index_) + L" of the variable is gone.");
      return nullptr;
    }
    // The pointer holds only until rows are added or removed, so callers use it at once and do not
    // keep it.
    return &store_->values[static_cast<size_t>(index_)];
  }

  StorePtr store_;
  int32_t index_;
  // The creator's reference: the receiver of a new object owns it and ends it with
  // nLibereReference.
  std::atomic<int32_t> references_{1};
};

// A dead Store counts as empty even though its rows are still there, so range checks made against
// this also turn away replaced variables.
int32_t Count(const Store& store) { return store.alive ? static_cast<int32_t>(store.values.size()) : 0; }

IElementVM* ElementAt(const StorePtr& store, int32_t index, CXError* error) {
  // Tested apart from the range, since a dead Store has a count of 0 and would otherwise be
  // reported as an index error.
  if (!store->alive) return Fail(error, kErrorElementGone, L"The variable is gone."), nullptr;
  if (index < 0 || index >= Count(*store))
    return Fail(error, kErrorIndexOutOfRange,
                L"The index " + std::to_wstring(index) + L" is outside the " + std::to_wstring(Count(*store)) +
                    L" elements of the variable."),
           nullptr;
  return new Element(store, index);
}

// A variable can dictate the version that its objects report: 3 in the description gives 3, while
// 0 or less gives the interface's own version.
int32_t VersionOr(const Store& store, int32_t own) { return store.spec.version > 0 ? store.spec.version : own; }

// Has one owner and no reference count: Libere destroys it immediately. Elements obtained from it
// live on, as they share the Store and not the collection.
class CollectionA final : public ICollectionVMA {
 public:
  explicit CollectionA(StorePtr store) : store_(std::move(store)) { ++gLiveObjects; }
  ~CollectionA() { --gLiveObjects; }
  void OXSTDCALL Libere() override { delete this; }
  int32_t OXSTDCALL nGetVersion() override { return VersionOr(*store_, ox::kCollectionACapabilitiesVersion); }
  int32_t OXSTDCALL nNombre(CDescTableau*, CXError*) override { return Count(*store_); }
  IElementVM* OXSTDCALL pclElement(int32_t nIndice, CDescTableau*, CXError* pErreur) override {
    return ElementAt(store_, nIndice, pErreur);
  }
  int32_t OXSTDCALL nCapacite1() override { return store_->spec.capability1; }
  int32_t OXSTDCALL nCapacite2() override { return store_->spec.capability2; }

 private:
  StorePtr store_;
};

// The counterpart of CollectionA for lists, with the same ownership and the same helpers behind a
// different interface.
class CollectionB final : public ICollectionVMB {
 public:
  explicit CollectionB(StorePtr store) : store_(std::move(store)) { ++gLiveObjects; }
  ~CollectionB() { --gLiveObjects; }
  void OXSTDCALL Libere() override { delete this; }
  int32_t OXSTDCALL nGetVersion() override { return VersionOr(*store_, ox::kCollectionBCapabilitiesVersion); }
  int32_t OXSTDCALL nNombre(CDescTableau*, CXError*) override { return Count(*store_); }
  IElementVM* OXSTDCALL pclElementIndice(int32_t nIndice, CDescTableau*, CXError* pErreur) override {
    return ElementAt(store_, nIndice, pErreur);
  }
  int32_t OXSTDCALL nCapacite1() override { return store_->spec.capability1; }
  int32_t OXSTDCALL nCapacite2() override { return store_->spec.capability2; }

 private:
  StorePtr store_;
};

// The VM's walk of a sequence, both ways.
class Walk final : public CEnumerateurEtendu {
 public:
  explicit Walk(StorePtr store) : store_(std::move(store)) { ++gLiveObjects; }
  ~Walk() { --gLiveObjects; }
  void OXSTDCALL Reserve0() override {}
  void OXSTDCALL Reserve1() override {}
  int32_t OXSTDCALL nReserve2() override { return 0; }
  int32_t OXSTDCALL nReserve3() override { return 1; }
  void OXSTDCALL Reserve4() override {}
  void OXSTDCALL Reserve5() override {}
  int32_t OXSTDCALL nGetVersion() override { return VersionOr(*store_, ox::kEnumeratorVersion); }
  int32_t OXSTDCALL nPremier(IElementVM** place, CDescTableau* request, CXError* error) override {
    // All moves end in nVaA and then nCourant, so the bounds are checked in one place.
    return nVaA(0, place, request, error);
  }
  int32_t OXSTDCALL nSuivant(IElementVM** place, CDescTableau* request, CXError* error) override {
    // A negative index_ means no position, either before the first move or after running off an
    // end. With three elements, a step on from index 2 tries 3, resets to -1 and answers
    // kElementEnd; further steps keep answering the end until nPremier, nDernier or nVaA sets a
    // position.
    return index_ < 0 ? ox::kElementEnd : nVaA(index_ + 1, place, request, error);
  }
  int32_t OXSTDCALL nDernier(IElementVM** place, CDescTableau* request, CXError* error) override {
    // For an empty sequence this asks for index -1, which nCourant answers with kElementEnd.
    return nVaA(Count(*store_) - 1, place, request, error);
  }
  int32_t OXSTDCALL nPrecedent(IElementVM** place, CDescTableau* request, CXError* error) override {
    return index_ < 0 ? ox::kElementEnd : nVaA(index_ - 1, place, request, error);
  }
  int32_t OXSTDCALL nCourant(IElementVM** place, CDescTableau*, CXError* error) override {
    // Checked on each call because the variable may have shrunk or been replaced since the
    // position was set. At the end *place is not written, so the caller must go by the return
    // value.
    if (index_ < 0 || index_ >= Count(*store_)) {
      index_ = -1;
      return ox::kElementEnd;
    }
    *place = ElementAt(store_, index_, error);
    return ox::kElementDelivered;
  }
  int32_t OXSTDCALL nGetIndice(OXMOT, OXMOT) override { return index_; }
  int32_t OXSTDCALL nVaA(int32_t nIndice, IElementVM** place, CDescTableau* request, CXError* error) override {
    // Stored unchecked; nCourant resets it to -1 if there is no such element.
    index_ = nIndice;
    return nCourant(place, request, error);
  }
  void OXSTDCALL Reserve14(OXMOT) override {}
  int32_t OXSTDCALL nReserve15() override { return 0; }
  int32_t OXSTDCALL nReserve16(OXMOT, OXMOT, OXMOT) override { return 0; }
  void OXSTDCALL Detruit() override { delete this; }

 private:
  StorePtr store_;
  int32_t index_ = -1;
};

// Bound to the Store found when it was made. After SetVariable replaces the variable, this object
// still refers to the old, dead Store, and the new content needs another FindVariable.
class Variable final : public IVariableVM {
 public:
  explicit Variable(StorePtr store) : store_(std::move(store)) { ++gLiveObjects; }
  ~Variable() { --gLiveObjects; }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

  int32_t OXSTDCALL nAjouteReference() override { return ++references_; }
  int32_t OXSTDCALL nLibereReference() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  CEnumerateur* OXSTDCALL pclGetEnumerateur() override { return nullptr; }
  CEnumerateurEtendu* OXSTDCALL pclGetEnumerateurVM() override {
    // Each call makes a new walk with its own position, which the caller ends with Detruit. Other
    // kinds and dead variables give null.
    return Is(VariableKind::kSequence) ? new Walk(store_) : nullptr;
  }
  CEnumerateurEtendu* OXSTDCALL pclGetEnumerateurEtendu() override {
    return Is(VariableKind::kSequence) ? new Walk(store_) : nullptr;
  }
  ICollectionVMA* OXSTDCALL pclGetCollectionA() override {
    return Is(VariableKind::kArray) ? new CollectionA(store_) : nullptr;
  }
  ICollectionVMB* OXSTDCALL pclGetCollectionB() override {
    return Is(VariableKind::kList) ? new CollectionB(store_) : nullptr;
  }
  // The size given in the declaration, not the number of elements, and it is answered for a dead
  // variable too.
  int32_t OXSTDCALL nGetTaille() override { return store_->spec.declaredSize; }

  const StorePtr& Stored() const { return store_; }

 private:
  bool Is(VariableKind kind) const { return store_->alive && store_->spec.kind == kind; }

  StorePtr store_;
  std::atomic<int32_t> references_{1};
};

StorePtr Find(const std::wstring& name) {
  auto& byName = TheVariables().byName;
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

}  // namespace

void SetVariable(const std::wstring& name, LanguageVariable variable) {
  auto store = std::make_shared<Store>();
  // Every member starts as text. This loop must run before the description is moved into the
  // Store, which takes `elements` with it.
  for (const auto& element : variable.elements) {
    std::vector<Datum> members;
    for (const auto& member : element) members.push_back(Datum::Text(member));
    store->values.push_back(std::move(members));
  }
  store->spec = std::move(variable);
  store->spec.elements.clear();
  StorePtr& slot = TheVariables().byName[name];
  // Objects already handed out share the old Store, so the mark tells them that it is gone;
  // dropping it from the table alone would leave them serving old data. The slot is null when the
  // name is new.
  if (slot) slot->alive = false;
  slot = std::move(store);
}

void ClearVariables() {
  // The marks must come before the clearing, which drops the table's pointers but not the Stores
  // that objects still hold.
  for (auto& [name, store] : TheVariables().byName) store->alive = false;
  TheVariables().byName.clear();
}

int32_t VariableCount(const std::wstring& name) {
  const StorePtr store = Find(name);
  // -1 means an unknown name, which keeps it apart from an empty variable with 0.
  return store ? Count(*store) : -1;
}

std::wstring VariableMember(const std::wstring& name, int32_t element, int32_t member) {
  // An unknown name, a bad index and an empty member all give an empty text; VariableCount can
  // tell the first case apart.
  const StorePtr store = Find(name);
  if (!store || element < 0 || element >= Count(*store)) return {};
  const auto& members = store->values[static_cast<size_t>(element)];
  if (member < 0 || member >= static_cast<int32_t>(members.size())) return {};
  std::wstring text;
  TextOf(members[static_cast<size_t>(member)], text);
  return text;
}

void ShrinkVariable(const std::wstring& name, int32_t count) {
  const StorePtr store = Find(name);
  // Only ever shortens: a negative count or one not below the present size changes nothing. Going
  // from 5 to 3 drops indexes 3 and 4, and objects for those elements then report them gone.
  if (store && count >= 0 && count < Count(*store)) store->values.resize(static_cast<size_t>(count));
}

int32_t LiveVariableObjects() { return gLiveObjects; }

namespace {

// The array of "Parent[i].Member": the parent must have an i-th element (from 1) and a member of that name. The
// array is kept by its path.
StorePtr FindMemberArray(const std::wstring& path) {
  // For "Orders[2].Lines" `open` is 6 and `close` is 8, which gives the parent "Orders", the index
  // 2 and the member "Lines".
  const size_t open = path.find(L'[');
  const size_t close = path.find(L"].", open == std::wstring::npos ? 0 : open);
  // A path of the wrong form, such as "Orders[].Lines", gives null without recording an error; the
  // failures after this that name a variable, index or member do record one.
  if (open == std::wstring::npos || close == std::wstring::npos || close == open + 1) return nullptr;
  const std::wstring parentName = path.substr(0, open);
  const std::wstring member = path.substr(close + 2);
  const StorePtr parent = Find(parentName);
  if (!parent)
    return Fail(nullptr, kErrorUnknownVariable, L"The variable \"" + parentName + L"\" is not known."), nullptr;
  int32_t index = 0;
  for (size_t i = open + 1; i < close; ++i) {
    // The limit is tested before the multiplication, so the index reaches at most 1000000009 and
    // cannot overflow an int32_t. Only digits pass: a sign or a space makes the path invalid.
    if (path[i] < L'0' || path[i] > L'9' || index > 100000000) return nullptr;
    index = index * 10 + (path[i] - L'0');
  }
  // Indexes in a path count from 1, so 0 is refused and the count itself is allowed, unlike the
  // indexes from 0 used by the interface objects.
  if (index < 1 || index > Count(*parent))
    return Fail(nullptr, kErrorIndexOutOfRange,
                L"The index " + std::to_wstring(index) + L" is outside the " + std::to_wstring(Count(*parent)) +
                    L" elements of \"" + parentName + L"\"."),
           nullptr;
  if (MemberIndex(*parent, member) < 0)
    return Fail(nullptr, kErrorNoSuchMember,
                L"The elements of \"" + parentName + L"\" have no member \"" + member + L"\"."),
           nullptr;
  // The parent's rows are not changed: the first request puts an empty Store in the table under
  // the whole path, and later requests find the same one, with any elements appended meanwhile.
  StorePtr& slot = TheVariables().byName[path];
  if (!slot || !slot->alive) slot = std::make_shared<Store>();
  return slot;
}

}  // namespace

IVariableVM* FindVariable(const wchar_t* name) {
  const std::wstring wanted = name ? name : L"";
  // The characters "]." alone decide that a name is a path; any other name is looked up as it
  // stands. A null name is treated as an empty one.
  if (wanted.find(L"].") != std::wstring::npos) {
    const StorePtr member = FindMemberArray(wanted);
    return member ? new Variable(member) : nullptr;
  }
  const StorePtr store = Find(wanted);
  if (!store) return Fail(nullptr, kErrorUnknownVariable, L"The variable \"" + wanted + L"\" is not known."), nullptr;
  return new Variable(store);
}

namespace {

constexpr uint32_t kErrorUnknownSource = 1106;

// An array variable seen as a data source of the application.
class Source final : public ISourceVM {
 public:
  explicit Source(StorePtr store) : store_(std::move(store)) { ++gLiveObjects; }
  ~Source() { --gLiveObjects; }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  int32_t OXSTDCALL nAjouteReference() override { return ++references_; }
  int32_t OXSTDCALL nLibereReference() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  IElementVM* OXSTDCALL pclGetEnregistrement(int64_t nIndice) override {
    // The range is tested on the 64-bit value before the cast; 4294967296 would otherwise be cut
    // to 0 and deliver the first record. Null is the only sign of failure here, with no error
    // recorded.
    if (!store_->alive || nIndice < 0 || nIndice >= Count(*store_)) return nullptr;
    return new Element(store_, static_cast<int32_t>(nIndice));
  }
  int32_t OXSTDCALL nIndiceRubrique(const wchar_t* pszRubrique, CXError* pErreur) override {
    const std::wstring name = pszRubrique ? pszRubrique : L"";
    if (!store_->alive) return Fail(pErreur, kErrorElementGone, L"The source is gone."), -1;
    const int32_t index = MemberIndex(*store_, name);
    if (index < 0) Fail(pErreur, kErrorNoSuchMember, L"The records of the source have no item \"" + name + L"\".");
    return index;
  }

 private:
  StorePtr store_;
  std::atomic<int32_t> references_{1};
};

}  // namespace

ISourceVM* FindSource(const wchar_t* name, CXError* error) {
  const std::wstring wanted = name ? name : L"";
  const StorePtr store = Find(wanted);
  // A list or a sequence of that name is reported just like an unknown source, since only arrays
  // can serve as one.
  if (!store || !store->alive || store->spec.kind != VariableKind::kArray)
    return Fail(error, kErrorUnknownSource, L"The application has no source \"" + wanted + L"\"."), nullptr;
  return new Source(store);
}

// The pointer stays the same for the life of the process while its content changes with each
// failure, so it should be read right after a call that failed.
CXError* VariableError() { return reinterpret_cast<CXError*>(&TheVariables().error); }

int32_t AppendElement(IVariableVM* variable, IElementVM** element, CXError* error) {
  if (!variable || !element) return static_cast<int32_t>(kErrorNotAnArray);
  // The cast is unchecked: `variable` must be an object that FindVariable returned, not another
  // implementation of the interface.
  const StorePtr& store = static_cast<Variable*>(variable)->Stored();
  if (!store->alive || store->spec.kind != VariableKind::kArray) {
    Fail(error, kErrorNotAnArray, L"Elements are appended to arrays only.");
    return static_cast<int32_t>(kErrorNotAnArray);
  }
  // A new element takes as many members as the last one has, empty.
  const size_t members = store->values.empty() ? 1 : store->values.back().size();
  // If the last row has three members, the new one gets three empty texts; in an empty array it
  // gets one. The width is taken beforehand, because afterwards the last row is the new one.
  store->values.emplace_back(members, Datum::Text(L""));
  *element = new Element(store, Count(*store) - 1);
  return 0;
}

}  // namespace ox::host

namespace ox::host {
namespace {

constexpr uint32_t kErrorUnknownExpression = 1111;
constexpr uint32_t kErrorExpressionFailed = 1112;

// The contexts are plain pointers that are not owned. `madeCurrent` lists each non-null context in
// the order of its activation, repeats included, and is never trimmed here.
struct Links {
  std::map<int32_t, Expression> expressions;
  CContexteQF* current = nullptr;
  std::vector<CContexteQF*> madeCurrent;
};
Links& TheLinks() {
  static Links links;
  return links;
}

}  // namespace

void SetExpression(int32_t number, Expression code) {
  // An empty function withdraws the number, so a stored expression can always be called.
  if (code)
    TheLinks().expressions[number] = std::move(code);
  else
    TheLinks().expressions.erase(number);
}

CContexteQF* CurrentDataContext() { return TheLinks().current; }

std::vector<CContexteQF*> DataContextsMadeCurrent() { return TheLinks().madeCurrent; }

CContexteQF* ExchangeDataContext(CContexteQF* context) {
  if (context) TheLinks().madeCurrent.push_back(context);
  // The former context is returned so that the caller can put it back; a null context becomes
  // current without being listed.
  return std::exchange(TheLinks().current, context);
}

void RunExpression(int32_t number, CContexteQF* context, CValeur* destination, CXError* error) {
  const auto found = TheLinks().expressions.find(number);
  if (found == TheLinks().expressions.end()) {
    Fail(error, kErrorUnknownExpression, L"The application has no expression " + std::to_wstring(number) + L".");
    return;
  }
  // The context is current only while the code runs. Putting the former one back is an exchange
  // too, so a former context that is not null is listed again after `context`.
  CContexteQF* before = ExchangeDataContext(context);
  const Expression code = found->second;  // the code may withdraw itself
  std::wstring text;
  // `text` has two uses: the result when the code succeeds, and the error message when it fails,
  // with a general message if it is left empty.
  const bool ran = code(context, text);
  ExchangeDataContext(before);
  if (!ran) {
    Fail(error, kErrorExpressionFailed,
         text.empty() ? L"The expression " + std::to_wstring(number) + L" failed." : text);
    return;
  }
  // Without a destination the expression is run for its effects alone. The result is always
  // delivered as wide text.
  if (destination) StoreDatum(destination, Datum::Text(text), kTextW);
}

}  // namespace ox::host
