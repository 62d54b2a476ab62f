/*
 * Answers the library's data calls (walks, searches, filters, saved positions, item access and
 * bracketed writes) from the files and queries that Database finds by name. A context keeps one
 * cursor per source name, and most calls follow one path: a planned failure is tried first, Open
 * finds the source and its cursor, ItemOf turns the item name into an index, the cursor is moved
 * or changed, and Succeed or Fail records the outcome for pclGetErreur. Item objects hold no data
 * themselves: they go back to the context, which points them at the current record or at the write
 * buffer. Writes need bDebutEcriture first, then item writes into the buffer, then bAjoute or
 * bModifie to hand the whole row to the file.
 */
#include "data/data_context.h"

#include <windows.h>

#include <algorithm>
#include <set>
#include <string.h>
#include <utility>

#include "data/data_description.h"
#include "data/data_failures.h"
#include "value_codes.h"
#include "values/value_area.h"
#include "values/value_transfer.h"

namespace ox::host::data {

namespace {

std::wstring Text(const wchar_t* text) { return text ? text : L""; }

std::wstring TextOfDatum(const Datum& value) {
  std::wstring text;
  TextOf(value, text);
  return text;
}

// An item of the current record, as the library reads and writes it.
class ItemObject final : public IRubriqueQF {
 public:
  // The item holds a reference on its context, so the context outlives the items it gave out even
  // if its other users let go first.
  ItemObject(Context& context, std::wstring source, int item, uint64_t identity, bool stored)
      : context_(context), source_(std::move(source)), item_(item), identity_(identity), stored_(stored) {
    context_.nAjouteReference();
  }
  // Giving back the reference may delete the context, so nothing may use context_ after this call.
  ~ItemObject() { context_.nLibereReference(); }
  ItemObject(const ItemObject&) = delete;
  ItemObject& operator=(const ItemObject&) = delete;

  // The count is copied to a local before the deletion, because references_ is gone once the
  // object has deleted itself.
  int32_t OXSTDCALL nLibere() override {
    const int32_t rest = --references_;
    if (rest == 0) delete this;
    return rest;
  }
  // The identity is compared as well as the name: a source that was replaced under the same name
  // is found, but has another identity, and the item then reports itself invalid.
  OXBOOL OXSTDCALL bValide() override {
    Source source;
    return Database::Instance().Find(source_, source) && source.Identity() == identity_ ? 1 : 0;
  }
  OXBOOL OXSTDCALL bLitValeur(CValeur* pValeur, int32_t nIndice, CXError*) override {
    uint32_t record = 0;
    File* file = nullptr;
    bool buffered = false;
    if (!pValeur || !context_.ItemCell(source_, item_, stored_, record, file, buffered)) return 0;
    const Item& item = file->ItemAt(item_);
    Datum value;
    bool null = false;
    // While a write bracket is open the value comes from the pending buffer, so a value just
    // written reads back before bAjoute or bModifie. An item made as stored passes stored_ to
    // ItemCell and reads the file's record even then.
    if (buffered) {
      uint8_t* nullFlag = nullptr;
      value = context_.BufferCell(source_, item_, nIndice, nullFlag);
      null = nullFlag && *nullFlag;
    } else {
      value = file->Value(record, item_, nIndice);
      null = file->IsNull(record, item_, nIndice);
    }
    StoreDatum(pValeur, value, item.code, null ? VAL_NULL : 0);
    context_.Succeed();
    return 1;
  }
  // Writes go to the cursor's buffer, not to the file. ItemCell is asked with stored set to false
  // whatever stored_ holds, so an item made as stored writes to the same buffer as the others.
  OXBOOL OXSTDCALL bEcritValeur(const CValeur* pValeur, int32_t nIndice, CXError*) override {
    uint32_t record = 0;
    File* file = nullptr;
    bool buffered = false;
    if (!pValeur || !context_.ItemCell(source_, item_, false, record, file, buffered)) return 0;
    if (!buffered)
      return context_.Fail(kQfErrorWriteOutsideBracket,
                           L"The item " + file->ItemAt(item_).spec.name + L" is written outside a write bracket.");
    uint16_t type = 0;
    const Datum value = LoadDatum(pValeur, &type);
    // The value is converted to the item's own form before the buffer is touched. If it does not
    // convert, the cell and its null flag keep what they held and the bracket stays open for
    // another try.
    Datum normalised;
    if (!file->Normalise(item_, value, normalised))
      return context_.Fail(kQfErrorConversion, L"The value \"" + TextOfDatum(value) + L"\" does not suit the item " +
                                                   file->ItemAt(item_).spec.name + L".");
    uint8_t* null = nullptr;
    context_.BufferCell(source_, item_, nIndice, null) = normalised;
    // The null flag follows the incoming value each time, so writing an ordinary value over a null
    // cell clears the null.
    if (null) *null = (type & VAL_NULL) ? 1 : 0;
    context_.Succeed();
    return 1;
  }
  int32_t OXSTDCALL nGetType() override {
    Source source;
    if (!Database::Instance().Find(source_, source)) return 0;
    return static_cast<int32_t>(source.file->ItemAt(item_).spec.type);
  }
  OXBOOL OXSTDCALL bSetAttribut(int32_t nAttribut, int32_t nValeur) override {
    if (nAttribut != kQfAttributeNull) return context_.Fail(kQfErrorUnknownItem, L"The engine has no such attribute.");
    uint32_t record = 0;
    File* file = nullptr;
    bool buffered = false;
    if (!context_.ItemCell(source_, item_, false, record, file, buffered)) return 0;
    if (!buffered) return context_.Fail(kQfErrorWriteOutsideBracket, L"An attribute is set outside a write bracket.");
    const int32_t count = file->ItemAt(item_).spec.arrayCount;
    // The attribute applies to the whole item, so each element of an array is marked, counting
    // from 1 as BufferCell expects. The values in the cells stay as they are; only the flags
    // change.
    for (int32_t i = 1; i <= count; ++i) {
      uint8_t* null = nullptr;
      context_.BufferCell(source_, item_, i, null);
      if (null) *null = nValeur ? 1 : 0;
    }
    context_.Succeed();
    return 1;
  }
  // The default value comes from the item's description, so no current record and no open bracket
  // are needed. A failure here returns 0 without changing the context's error.
  OXBOOL OXSTDCALL bLitValeurDescription(CValeur* pValeur, int32_t) override {
    Source source;
    if (!pValeur || !Database::Instance().Find(source_, source)) return 0;
    const Item& item = source.file->ItemAt(item_);
    StoreDatum(pValeur, item.defaultValue, item.code);
    return 1;
  }
  // A composite key describes the parts of its bytes; the other items are single values.
  int32_t OXSTDCALL nGetNbParties() override {
    Source source;
    if (!Database::Instance().Find(source_, source)) return 0;
    return static_cast<int32_t>(source.file->ItemAt(item_).spec.parts.size());
  }
  OXBOOL OXSTDCALL bGetPartie(int32_t nPartie, QfPart* pPartie) override {
    Source source;
    if (!pPartie || !Database::Instance().Find(source_, source)) return 0;
    const std::vector<PartSpec>& parts = source.file->ItemAt(item_).spec.parts;
    if (nPartie < 0 || static_cast<size_t>(nPartie) >= parts.size()) return 0;
    // The name pointer handed out below points into the file's own specification and not into a
    // copy. It is good only as long as that specification stays unchanged.
    const PartSpec& part = parts[static_cast<size_t>(nPartie)];
    *pPartie = QfPart{part.type, part.size, part.variable ? 1 : 0, part.name.c_str(), part.converter};
    return 1;
  }

 private:
  Context& context_;
  std::wstring source_;
  int item_;
  // The source's identity when the item was made, which bValide compares with the one found now.
  uint64_t identity_;
  // True when reads must skip the write buffer and show the record as the file holds it.
  bool stored_;
  int32_t references_ = 1;
};

}  // namespace

namespace {
// Each context enters itself here when built and leaves when destroyed, which is how
// ForgetEveryContext reaches them. The set is built at first use, so it does not depend on the
// order in which globals are initialised.
std::set<Context*>& LiveContexts() {
  static std::set<Context*> contexts;
  return contexts;
}
// A data file keeps a log when one of its items is logged; a query keeps none of its own.
bool FileKeepsLog(const Source& source) {
  if (source.IsQuery() || !source.file) return false;
  for (const Item& item : source.file->Items())
    if (item.spec.logged) return true;
  return false;
}
}  // namespace

// Contexts stay alive and registered; they lose only their cursors and positions. Forget must not
// destroy a context, since that would change the set while this loop walks it.
void ForgetEveryContext() {
  for (Context* context : LiveContexts()) context->Forget();
}

Context::Context() : error_(0, L"") {
  error_.nNiveau = kErrorLevelNone;
  LiveContexts().insert(this);
}
Context::~Context() {
  // Positions the caller did not release go with the context, so they are taken off the shared
  // count, which covers the positions of all contexts together.
  LiveContexts().erase(this);
  Database::Instance().counts.livePositions -= static_cast<int64_t>(positions_.size());
}

// Returns false so that a caller can record the failure and leave in one statement; in the methods
// that return OXBOOL it becomes 0.
bool Context::Fail(int32_t number, const std::wstring& text) {
  error_.nNiveau = kErrorLevelFailure;
  error_.nIdentifiant = static_cast<uint32_t>(number);
  error_.pszAffecteTexte(&error_.pszMessage, text.c_str());
  return false;
}

// Only the level and the number are reset. The message of an earlier failure stays in place, so
// the level has to be looked at before the text.
void Context::Succeed() {
  error_.nNiveau = kErrorLevelNone;
  error_.nIdentifiant = 0;
}

// Lets a failure planned for the named operation happen instead of the work. Callers try it before
// they open the source, so a planned failure leaves each cursor and the last used source as they
// were. A plan without a text gets one made from the operation's name.
bool Context::Injected(const wchar_t* operation) {
  int32_t number = 0;
  std::wstring text;
  if (!TakeFailure(operation, number, text)) return false;
  Fail(number, text.empty() ? L"The engine failed on purpose in " + std::wstring(operation) + L"." : text);
  return true;
}

// opened_ and last_ point into cursors_, so they are reset along with it. The size is taken off
// the shared count before the map is emptied. nextPosition_ is not turned back, so a number given
// out earlier is answered as unknown instead of naming a later position.
void Context::Forget() {
  cursors_.clear();
  opened_ = {};
  last_ = nullptr;
  Database::Instance().counts.livePositions -= static_cast<int64_t>(positions_.size());
  positions_.clear();
}

// ---- IContexteDonnees

void OXSTDCALL Context::AttacheFenetre() {
  // Each attached window takes one reference, which Libere gives back.
  ++windows_;
  nAjouteReference();
}
void OXSTDCALL Context::DebutCopie(OXMOT, HWND) {}
void OXSTDCALL Context::FinCopie() {}
void OXSTDCALL Context::Libere(void*) {
  if (windows_ > 0) --windows_;
  // This may delete the context, so it has to stay the last statement.
  nLibereReference();
}

int32_t OXSTDCALL Context::nAjouteReference() { return InterlockedIncrement(&references_); }
int32_t OXSTDCALL Context::nLibereReference() {
  const LONG rest = InterlockedDecrement(&references_);
  if (rest == 0) delete this;
  return rest;
}

OXBOOL OXSTDCALL Context::bInformation(int32_t* pnMot, int32_t nInformation) {
  if (!pnMot) return 0;
  switch (nInformation) {
    case kQfInfoLastError:
      *pnMot = static_cast<int32_t>(error_.nIdentifiant);
      return 1;
    case kQfInfoSearchMatch: {
      *pnMot = 1;
      // The answer stays 1 unless the source used last has made an exact search and stands on a
      // record. Then the current record is tested again as it is now, so walking past the last
      // match, or changing the record, turns the answer to 0.
      if (!last_ || !last_->searched || last_->out || last_->current < 0) return 1;
      Source source;
      // last_ is a bare pointer without a name, so the map is walked to the entry at that address,
      // whose key finds the source. The tests run in the order Search uses: bounds first, then
      // prefix, then equality.
      for (const auto& [name, cursor] : cursors_) {
        if (&cursor != last_ || !Database::Instance().Find(name, source)) continue;
        const uint32_t record = static_cast<uint32_t>(cursor.current);
        if (!source.file->Exists(record)) {
          *pnMot = 0;
        } else if (cursor.searchBetween) {
          *pnMot = source.file->CompareRecordTo(cursor.searchItem, record, cursor.searchLow) >= 0 &&
                   source.file->CompareRecordTo(cursor.searchItem, record, cursor.searchHigh) <= 0;
        } else if (cursor.searchPrefix) {
          *pnMot = source.file->RecordStartsWith(cursor.searchItem, record, cursor.searchLow) ? 1 : 0;
        } else {
          *pnMot = source.file->CompareRecordTo(cursor.searchItem, record, cursor.searchLow) == 0 ? 1 : 0;
        }
      }
      return 1;
    }
    case kQfInfoRecordState: {
      // The state of the source that was used last: 0 when a record is current.
      *pnMot = 1;
      for (const auto& [name, cursor] : cursors_)
        if (&cursor == last_) *pnMot = cursor.out ? 1 : 0;
      return 1;
    }
    default:
      return 0;
  }
}

// The inner cast selects the interface part of the error object, and only then is that address
// given the library's type; casting the object directly could miss the offset. The pointer leads
// to a member of the context, so it shows the outcome of the latest call and dies with the
// context.
CXError* OXSTDCALL Context::pclGetErreur() { return reinterpret_cast<CXError*>(static_cast<ErrorInterface*>(&error_)); }

// ---- Sources and cursors

bool Context::Open(const wchar_t* name, Source& source, Cursor*& cursor) {
  // A null name is looked up as an empty one. On success the source becomes the last used one,
  // which is what bInformation reports on, so even a call that merely asks something about a
  // source changes that.
  const wchar_t* text = name ? name : L"";
  if (!Database::Instance().Find(text, source))
    return Fail(kQfErrorUnknownSource, L"There is no file or query " + std::wstring(text) + L".");
  // The cursor opened last, for the same name as the caller wrote it: a walk names one source call after call.
  const size_t length = wcslen(text);
  if (!opened_.cursor || opened_.name.size() != length || wmemcmp(opened_.name.data(), text, length) != 0) {
    opened_.name.assign(text, length);
    // Cursors are kept under the upper case name, so "Client" and "CLIENT" share one. The cached
    // pointer and last_ rely on map entries keeping their address while other entries are added or
    // removed; another container must keep that promise.
    opened_.cursor = &cursors_[Upper(opened_.name)];
  }
  Cursor& found = *opened_.cursor;
  // A new cursor, or one whose name now leads to another source, starts blank. Position, filter,
  // search and write buffer of the former source are dropped together, since their record numbers
  // and item indexes would mean nothing in the new one.
  if (found.identity != source.Identity()) {
    found = Cursor{};
    found.identity = source.Identity();
  }
  cursor = &found;
  last_ = cursor;
  return true;
}

bool Context::ItemOf(Source& source, const wchar_t* name, int& item) {
  const wchar_t* text = name ? name : L"";
  // The marker item of a browse without item names the order of addition.
  if (text[0] == L'\x04') {
    item = -2;
    return true;
  }
  item = source.file->ItemIndex(text);
  // Only -1 means an unknown name. Other negative results pass, so a caller that needs a real item
  // must refuse item < 0 itself, as Search, bFiltre and bCompare do.
  if (item != -1) return true;
  return Fail(kQfErrorUnknownItem, L"The source has no item " + std::wstring(text) + L".");
}

// Decides whether a walk may stop on a record: it must exist, lie in the range left by a range
// search, and lie in the filter. Bounds are inclusive, so a filter from 10 to 20 keeps both 10 and
// 20. Suspending the filter lifts the filter alone; the range still applies.
bool Context::Passes(Source& source, const Cursor& cursor, uint32_t record) const {
  if (!source.file->Exists(record)) return false;
  if (cursor.ranged && (source.file->CompareRecordTo(cursor.rangeItem, record, cursor.rangeLow) < 0 ||
                        source.file->CompareRecordTo(cursor.rangeItem, record, cursor.rangeHigh) > 0))
    return false;
  if (!cursor.filtered || cursor.suspended || cursor.filterItem < 0) return true;
  return source.file->CompareRecordTo(cursor.filterItem, record, cursor.low) >= 0 &&
         source.file->CompareRecordTo(cursor.filterItem, record, cursor.high) <= 0;
}

void Context::Land(Cursor& cursor, const Source& source, int64_t record, const wchar_t* order) {
  cursor.order = Text(order);
  // A negative record means that nothing was reached. The cursor is marked out but keeps its
  // current record and version, so a walk can turn round: after running past the last record, a
  // step back reaches the one before it.
  if (record < 0) {
    cursor.out = true;
    return;
  }
  cursor.current = record;
  // The version is noted at each landing; Step compares it later to find out whether the record
  // changed in between.
  cursor.version = source.file->Version(static_cast<uint32_t>(record));
  cursor.out = false;
  ++Database::Instance().counts.reads;
  if (window_) ++Database::Instance().counts.readsForWindow;
}

// Gives the place of a record in an order and tells through present whether it is there. For an
// absent record the result is where it would stand, which Step uses to read on after a deletion.
int64_t Context::PlaceOf(Source& source, const Order& order, uint32_t record, bool& present) {
  if (!order.positions.empty() || source.IsQuery()) {
    const int32_t at = record < order.positions.size() ? order.positions[record] : -1;
    present = at >= 0;
    if (present) return at;
    // A record that left the query: where the query's order would put it, by the records around it in the file.
    const Order& base =
        source.file->OrderOf(order.item < 0 ? (source.query->sortItem < 0 ? -1 : source.query->sortItem) : order.item);
    bool inBase = false;
    size_t place = source.file->Place(base, record, inBase);
    // From the record's place in the file's order, the first following record that the query holds
    // gives the place. If the file order is records 0, 1, 2, 3 and the query holds 0 and 3 at
    // places 0 and 1, then record 1 gets place 1, that of record 3. With no such follower the
    // place is the end of the query's order.
    for (; place < base.records.size(); ++place) {
      const uint32_t next = base.records[place];
      if (next < order.positions.size() && order.positions[next] >= 0) return order.positions[next];
    }
    return static_cast<int64_t>(order.records.size());
  }
  size_t place = source.file->Place(order, record, present);
  return static_cast<int64_t>(place);
}

// Takes a place in the order but returns a record number, or -1 when no record passes. A start
// outside the order is allowed and gives -1, so callers need not treat an empty order or a step
// past either end as a special case.
int64_t Context::FirstFrom(Source& source, const Cursor& cursor, const Order& order, int64_t place, int direction) {
  const int64_t count = static_cast<int64_t>(order.records.size());
  for (int64_t i = place; i >= 0 && i < count; i += direction) {
    const uint32_t record = order.records[static_cast<size_t>(i)];
    if (Passes(source, cursor, record)) return record;
  }
  return -1;
}

std::vector<uint32_t> Context::Visible(Source& source, const Cursor& cursor, const Order& order) {
  std::vector<uint32_t> records;
  // Without an active filter the order is copied as it stands, with no test record by record.
  if (!cursor.filtered || cursor.suspended) return order.records;
  for (const uint32_t record : order.records)
    if (Passes(source, cursor, record)) records.push_back(record);
  return records;
}

bool Context::Step(Source& source, Cursor& cursor, int item, int direction, bool relaxed, int64_t& reached) {
  // Running off the end is not a failure: the method returns true and reached stays -1, which Land
  // turns into the out state. It returns false only for a changed record in the strict form.
  reached = -1;
  const Order& order = Database::Instance().OrderOf(source, item);
  const uint32_t current = static_cast<uint32_t>(cursor.current);
  // Each change of a record, its deletion included, moves its version on; the context's own changes move the
  // cursor's with it.
  const bool changed = source.file->Version(current) != cursor.version;
  if (changed && !relaxed)
    return Fail(kQfErrorOrderChanged, L"The current record changed since it was read: read on with the second form.");
  bool present = false;
  const int64_t place = PlaceOf(source, order, current, present);
  // From a record that is no longer in the order, the record at its place is the next one.
  const int64_t from = direction > 0 ? (present ? place + 1 : place) : place - 1;
  // With the current record at place 2, a step forward looks from 3 and a step back from 1. If the
  // record has left the order, its successor already stands at 2, so forward looks from 2 and back
  // still from 1. FirstFrom then goes on past the records that do not pass.
  reached = FirstFrom(source, cursor, order, from, direction);
  return true;
}

// ---- Reads

bool Context::ReadFirst(const wchar_t* pszSource, const wchar_t* pszRubrique, bool last, const wchar_t* operation) {
  if (Injected(operation)) return false;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return false;
  const Order& order = Database::Instance().OrderOf(source, item);
  const int64_t count = static_cast<int64_t>(order.records.size());
  // A plain first or last read ends the earlier search, so bInformation no longer measures the
  // current record against the value searched for.
  cursor->searched = false;
  // For an empty order the last place is -1 and nothing is reached. The call still succeeds with
  // the cursor out, so the caller has to ask for the record state to learn that there is no
  // record.
  Land(*cursor, source, FirstFrom(source, *cursor, order, last ? count - 1 : 0, last ? -1 : 1), pszRubrique);
  Succeed();
  return true;
}

bool Context::ReadNext(const wchar_t* pszSource, const wchar_t* pszRubrique, int direction, bool relaxed,
                       const wchar_t* operation) {
  if (Injected(operation)) return false;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return false;
  // A cursor that ran off the end still has its last record and passes this test, which lets the
  // walk turn back.
  if (cursor->current < 0) return Fail(kQfErrorNoCurrentRecord, L"No record is current: the walk has ended.");
  int64_t reached = -1;
  if (!Step(source, *cursor, item, direction, relaxed, reached)) return false;
  Land(*cursor, source, reached, pszRubrique);
  Succeed();
  return true;
}

OXBOOL OXSTDCALL Context::bLitPremier(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadFirst(s, r, false, L"bLitPremier");
}
OXBOOL OXSTDCALL Context::bLitDernier(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadFirst(s, r, true, L"bLitDernier");
}
OXBOOL OXSTDCALL Context::bLitSuivant(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadNext(s, r, 1, false, L"bLitSuivant");
}
OXBOOL OXSTDCALL Context::bLitPrecedent(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadNext(s, r, -1, false, L"bLitPrecedent");
}
// The two Bis forms pass relaxed as true, so a changed or deleted current record does not stop
// them. They are the way on after the strict forms fail with kQfErrorOrderChanged.
OXBOOL OXSTDCALL Context::bLitSuivantBis(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadNext(s, r, 1, true, L"bLitSuivantBis");
}
OXBOOL OXSTDCALL Context::bLitPrecedentBis(const wchar_t* s, const wchar_t* r, uint32_t) {
  return ReadNext(s, r, -1, true, L"bLitPrecedentBis");
}

bool Context::Search(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pLow, const CValeur* pHigh,
                     uint32_t nOptions, bool last, const wchar_t* operation) {
  // The bounds are converted to the item's form, a candidate is found by halving or by walking the
  // order, and it is then checked against the kind of search. Not finding a record is a success
  // that leaves the cursor out; only bad names and values fail.
  if (Injected(operation)) return false;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return false;
  if (item < 0 || !pLow) return Fail(kQfErrorUnknownItem, L"A search needs an item and a value.");
  Datum low, high;
  const Datum given = LoadDatum(pLow);
  if (!source.file->Normalise(item, given, low))
    return Fail(kQfErrorConversion, L"The value \"" + TextOfDatum(given) + L"\" does not suit the item.");
  // An upper bound, where given, makes this a search between two values and takes precedence over
  // prefix and exact in the test below.
  const bool between = pHigh != nullptr;
  if (between && !source.file->Normalise(item, LoadDatum(pHigh), high))
    return Fail(kQfErrorConversion, L"The upper bound does not suit the item.");
  // A search positions by value anew: outside the range of an earlier range search.
  cursor->ranged = false;
  const bool exact = (nOptions & kQfSearchExact) != 0;
  // A prefix has meaning only for text. For another kind of value the option is ignored, and the
  // search is exact or nearest according to the other option.
  const bool prefix = (nOptions & kQfSearchPrefix) != 0 && low.kind == Datum::Kind::kText;
  const Order& order = Database::Instance().OrderOf(source, item);
  File& file = *source.file;
  // Tells whether a record satisfies the search. Without bounds, prefix or exact each record does,
  // which makes it a nearest search: the starting place alone then decides the result.
  auto matches = [&](uint32_t record) {
    if (between) return file.CompareRecordTo(item, record, low) >= 0 && file.CompareRecordTo(item, record, high) <= 0;
    if (prefix) return file.RecordStartsWith(item, record, low);
    return !exact || file.CompareRecordTo(item, record, low) == 0;
  };
  // The first record at or after the value (the last one at or before it), then the first that matches.
  int64_t found = -1;
  // Halving works because a file's order by item is sorted on that item. A query has an order of
  // its own, which need not follow the item searched, so it takes the other branch; an empty order
  // goes there too and its loop does not run.
  if (!source.IsQuery() && !order.records.empty()) {
    const auto first =
        std::lower_bound(order.records.begin(), order.records.end(), low,
                         [&](uint32_t record, const Datum& v) { return file.CompareRecordTo(item, record, v) < 0; });
    int64_t place = first - order.records.begin();
    if (last) {
      if (prefix || (exact && !between)) {
        // The last of the matching run.
        int64_t end = place;
        // With the values 10, 20, 20, 30, looking for the last 20 starts at place 1 and stops at
        // 3, so place becomes 2. If the value is absent, place becomes the one before it, and the
        // final check rejects that record.
        while (end < static_cast<int64_t>(order.records.size()) && matches(order.records[static_cast<size_t>(end)]))
          ++end;
        place = end - 1;
      } else {
        // Finds the first record above the bound and steps back one. With the values 10, 20, 30
        // and a nearest search for 25, the first above is at place 2, so place 1 with 20 is the
        // last at or before it.
        const auto after = std::upper_bound(
            order.records.begin(), order.records.end(), between ? high : low,
            [&](const Datum& v, uint32_t record) { return file.CompareRecordTo(item, record, v) > 0; });
        place = (after - order.records.begin()) - 1;
      }
      found = FirstFrom(source, *cursor, order, place, -1);
    } else {
      found = FirstFrom(source, *cursor, order, place, 1);
    }
  } else {
    // A query's order is walked.
    const int64_t count = static_cast<int64_t>(order.records.size());
    // The walk goes from the end that suits the search, so the first record that qualifies is the
    // answer. In a nearest search the comparison with low does the work of halving: at or above it
    // going forward, at or below it going backward.
    for (int64_t i = last ? count - 1 : 0; i >= 0 && i < count; i += last ? -1 : 1) {
      const uint32_t record = order.records[static_cast<size_t>(i)];
      if (!Passes(source, *cursor, record)) continue;
      const int c = file.CompareRecordTo(item, record, low);
      if (matches(record) && (between || prefix || exact || (last ? c <= 0 : c >= 0))) {
        found = record;
        break;
      }
    }
  }
  // FirstFrom skips records the filter hides and may so leave the matching run and stop on a
  // record beyond it. This check keeps such a neighbour from being reported as found.
  if (found >= 0 && (exact || prefix || between) && !matches(static_cast<uint32_t>(found))) found = -1;
  // Land overwrites the cursor's order, so the old one is saved first for kQfSearchKeepOrder.
  const std::wstring keep = cursor->order;
  // From here on Passes confines walks to these bounds, until another search, bPrepareParcours or
  // bFinParcours lifts them. It is set after the search has run, and also when nothing was found.
  if (between && (nOptions & kQfSearchRange)) {
    cursor->ranged = true;
    cursor->rangeItem = item;
    cursor->rangeLow = low;
    cursor->rangeHigh = high;
  }
  // Kept for bInformation, which tests the current record against these values on later calls.
  if (exact) {
    cursor->searched = true;
    cursor->searchPrefix = prefix;
    cursor->searchBetween = between;
    cursor->searchItem = item;
    cursor->searchLow = low;
    cursor->searchHigh = high;
  }
  Land(*cursor, source, found, pszRubrique);
  if (nOptions & kQfSearchKeepOrder) cursor->order = keep;
  Succeed();
  return true;
}

OXBOOL OXSTDCALL Context::bCherche(const wchar_t* s, const wchar_t* r, const CValeur* v, uint32_t o) {
  return Search(s, r, v, nullptr, o, false, L"bCherche");
}
OXBOOL OXSTDCALL Context::bChercheDernier(const wchar_t* s, const wchar_t* r, const CValeur* v, uint32_t o) {
  return Search(s, r, v, nullptr, o, true, L"bChercheDernier");
}
OXBOOL OXSTDCALL Context::bChercheEntre(const wchar_t* s, const wchar_t* r, const CValeur* bas, const CValeur* haut,
                                        uint32_t o) {
  // Without an upper bound the lower one serves twice, so the call looks for records equal to it.
  return Search(s, r, bas, haut ? haut : bas, o, false, L"bChercheEntre");
}

// ---- Moves

OXBOOL OXSTDCALL Context::bDeplace(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre, uint32_t,
                                   int64_t* pnDeplaces) {
  if (pnDeplaces) *pnDeplaces = 0;
  if (Injected(L"bDeplace")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  // Counting uses a mark of its own, so the current record does not move. The first call puts the
  // mark on the current record and later calls go on from where it stopped, until bPrepareParcours
  // or bFinParcours clears it.
  if (!cursor->markSet) {
    if (cursor->current < 0) return Fail(kQfErrorNoCurrentRecord, L"No record is current: the count has no start.");
    cursor->mark = cursor->current;
    cursor->markSet = true;
  }
  const Order& order = Database::Instance().OrderOf(source, item);
  bool present = false;
  int64_t place = PlaceOf(source, order, static_cast<uint32_t>(cursor->mark), present);
  // The sign runs against the usual sense: a negative count moves the mark towards the end of the
  // order and a positive one towards its start.
  const int direction = nNombre < 0 ? 1 : -1;
  const int64_t wanted = nNombre < 0 ? -nNombre : nNombre;
  if (!present && direction < 0) ++place;  // a gone mark stands between its neighbours
  int64_t moved = 0;
  const int64_t count = static_cast<int64_t>(order.records.size());
  // Hidden records are passed without being counted. The loop ends early at either end of the
  // order, so the number given back can be smaller than the number asked for, and that is no
  // failure.
  for (int64_t i = place + direction; moved < wanted && i >= 0 && i < count; i += direction) {
    const uint32_t record = order.records[static_cast<size_t>(i)];
    if (!Passes(source, *cursor, record)) continue;
    cursor->mark = record;
    ++moved;
  }
  if (pnDeplaces) *pnDeplaces = moved;
  Succeed();
  return 1;
}

// Moves the current record by a count. Unlike Step it does not compare versions, so a changed
// current record does not stop it, and unlike Land it adds nothing to the count of reads. Going
// past an end succeeds, marks the cursor out and keeps its former record.
bool Context::Skip(const wchar_t* pszSource, const wchar_t* pszRubrique, int64_t nNombre, int direction,
                   const wchar_t* operation) {
  if (Injected(operation)) return false;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return false;
  if (cursor->current < 0)
    return Fail(kQfErrorNoCurrentRecord, L"No record is current: there is nothing to skip from.");
  const Order& order = Database::Instance().OrderOf(source, item);
  bool present = false;
  int64_t place = PlaceOf(source, order, static_cast<uint32_t>(cursor->current), present);
  if (!present && direction < 0) ++place;
  const int64_t count = static_cast<int64_t>(order.records.size());
  int64_t reached = -1;
  int64_t moved = 0;
  const bool plain = !cursor->filtered || cursor->suspended;
  if (plain) {
    // Without a filter the records passed are not looked at.
    // A count beyond the records left (or below zero) reaches no record, and cannot overflow the place.
    const int64_t target = nNombre >= 0 && nNombre <= count ? place + direction * nNombre : -1;
    // With 10 records and the current one at place 7, skipping 2 forward reaches place 9, while
    // skipping 3 gives 10, which is outside, and the cursor goes out.
    if (target >= 0 && target < count) reached = order.records[static_cast<size_t>(target)];
  } else {
    // With a filter the hidden records lie between the visible ones, so the target cannot be
    // computed and each record has to be tested. A negative count is not met by moved, so the loop
    // runs to the end and reaches nothing.
    for (int64_t i = place + direction; i >= 0 && i < count; i += direction) {
      const uint32_t record = order.records[static_cast<size_t>(i)];
      if (!Passes(source, *cursor, record)) continue;
      if (++moved == nNombre) {
        reached = record;
        break;
      }
    }
  }
  // A count of zero means the current record itself, whatever the branches above came to. It also
  // brings a cursor that ran off the end back onto its last record.
  if (nNombre == 0) reached = cursor->current;
  cursor->order = Text(pszRubrique);
  if (reached < 0) {
    cursor->out = true;
  } else {
    cursor->current = reached;
    cursor->version = source.file->Version(static_cast<uint32_t>(reached));
    cursor->out = false;
  }
  Succeed();
  return true;
}

OXBOOL OXSTDCALL Context::bAvance(const wchar_t* s, const wchar_t* r, int64_t n, uint32_t) {
  return Skip(s, r, n, 1, L"bAvance");
}
OXBOOL OXSTDCALL Context::bRecule(const wchar_t* s, const wchar_t* r, int64_t n, uint32_t) {
  return Skip(s, r, n, -1, L"bRecule");
}

OXBOOL OXSTDCALL Context::bPeutCompter(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  if (Injected(L"bPeutCompter")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  Succeed();
  // A query's records are only known by running it.
  return source.IsQuery() ? 0 : 1;
}

OXBOOL OXSTDCALL Context::bPositionneProportion(const wchar_t* pszSource, const wchar_t* pszRubrique,
                                                int32_t nPourMille, uint32_t) {
  if (Injected(L"bPositionneProportion")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  const std::vector<uint32_t> records = Visible(source, *cursor, Database::Instance().OrderOf(source, item));
  cursor->order = Text(pszRubrique);
  if (records.empty()) {
    cursor->out = true;
  } else {
    const int32_t q = std::clamp(nPourMille, 1, 1000);
    const int64_t last = static_cast<int64_t>(records.size()) - 1;
    // The scale runs backwards: 1000 is the first visible record and 1 the last. Adding 499 rounds
    // to the nearest place. With 11 records last is 10: 1000 gives 499 / 999 = 0, 500 gives 5499 /
    // 999 = 5, and 1 gives 10489 / 999 = 10.
    const int64_t place = ((1000 - q) * last + 499) / 999;
    cursor->current = records[static_cast<size_t>(std::clamp<int64_t>(place, 0, last))];
    cursor->version = source.file->Version(static_cast<uint32_t>(cursor->current));
    cursor->out = false;
  }
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bGetProportion(int32_t* pnPourMille, const wchar_t* pszSource, const wchar_t* pszRubrique,
                                         uint32_t) {
  if (Injected(L"bGetProportion")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!pnPourMille || !Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  if (cursor->current < 0 || cursor->out) return Fail(kQfErrorNoCurrentRecord, L"No record is current.");
  const std::vector<uint32_t> records = Visible(source, *cursor, Database::Instance().OrderOf(source, item));
  const auto at = std::find(records.begin(), records.end(), static_cast<uint32_t>(cursor->current));
  if (at == records.end()) return Fail(kQfErrorPositionGone, L"The current record is no longer in the source.");
  const int64_t last = static_cast<int64_t>(records.size()) - 1;
  // The reverse of bPositionneProportion. With 11 records, place 0 gives 1000, place 5 gives 1000
  // - 499 = 501 and place 10 gives 1; 501 leads back to place 5. A single record gives 1000, which
  // also avoids dividing by zero.
  const int64_t place = at - records.begin();
  *pnPourMille = last == 0 ? 1000 : static_cast<int32_t>(1000 - (place * 999) / last);
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bNombreEnregistrements(int64_t* pnNombre, const wchar_t* pszSource, uint32_t nOptions) {
  if (Injected(L"bNombreEnregistrements")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!pnNombre || !Open(pszSource, source, cursor)) return 0;
  const bool filtered = cursor->filtered && !cursor->suspended;
  // The direct option asks for a count without a walk, so it is refused where a filter or a query
  // would make one necessary. A suspended filter does not count as one.
  if ((nOptions & kQfCountDirect) && (filtered || source.IsQuery()))
    return Fail(kQfErrorReadOnly, L"The count of this source is only known by walking it.");
  // The item -2 is the order of addition, as in ItemOf. The number of records does not depend on
  // the sorting, so no item is needed.
  const Order& order = Database::Instance().OrderOf(source, -2);
  *pnNombre = filtered ? static_cast<int64_t>(Visible(source, *cursor, order).size())
                       : static_cast<int64_t>(order.records.size());
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bNumeroCourant(const wchar_t* pszSource, int64_t* pnNumero) {
  Source source;
  Cursor* cursor = nullptr;
  if (!pnNumero || !Open(pszSource, source, cursor)) return 0;
  // Records are numbered from 0 inside and from 1 for the caller: record 0 is given out as 1.
  if (cursor->current < 0 || cursor->out) return Fail(kQfErrorNoCurrentRecord, L"No record is current.");
  *pnNumero = cursor->current + 1;
  Succeed();
  return 1;
}

// The engine makes no count of its own.
OXBOOL OXSTDCALL Context::bProgression(const wchar_t*, int64_t* pnCompte, OXBOOL* pbEncore) {
  if (pnCompte) *pnCompte = 0;
  if (pbEncore) *pbEncore = 0;
  return 0;
}

// ---- Positions

std::shared_ptr<const std::wstring> Context::Shared(std::shared_ptr<const std::wstring>& last, const wchar_t* text) {
  // Positions saved one after another on the same source share one string instead of each holding
  // a copy. A different name makes a new string, and the earlier positions keep theirs, since the
  // shared text is constant.
  const wchar_t* name = text ? text : L"";
  if (!last || *last != name) last = std::make_shared<const std::wstring>(name);
  return last;
}

OXBOOL OXSTDCALL Context::bSauvePosition(int32_t* pnPosition, const wchar_t* pszSource, const wchar_t* pszRubrique) {
  if (pnPosition) *pnPosition = -1;
  if (Injected(L"bSauvePosition")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!pnPosition || !Open(pszSource, source, cursor)) return 0;
  if (cursor->current < 0 || cursor->out || !source.file->Exists(static_cast<uint32_t>(cursor->current)))
    return Fail(kQfErrorNoRecordToSave, L"No record is current: there is no position to save.");
  // A position holds the record, its version, the order and the search range, but not the filter.
  // Restoring it therefore leaves the cursor under whatever filter is in force at that time.
  Position position;
  position.source = Shared(savedSource_, pszSource);
  position.identity = source.Identity();
  position.record = static_cast<uint32_t>(cursor->current);
  position.version = source.file->Version(position.record);
  position.order = Shared(savedOrder_, pszRubrique);
  position.ranged = cursor->ranged;
  position.rangeItem = cursor->rangeItem;
  position.rangeLow = cursor->rangeLow;
  position.rangeHigh = cursor->rangeHigh;
  *pnPosition = nextPosition_++;
  // Each position is numbered after the last: it goes at the end.
  positions_.insert_or_assign(positions_.end(), *pnPosition, std::move(position));
  ++Database::Instance().counts.livePositions;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bLiberePosition(int32_t nPosition) {
  const auto found = positions_.find(nPosition);
  if (found == positions_.end()) return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  positions_.erase(found);
  --Database::Instance().counts.livePositions;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bRestaurePosition(int32_t nPosition, uint32_t nOptions) {
  if (Injected(L"bRestaurePosition")) return 0;
  const auto found = positions_.find(nPosition);
  if (found == positions_.end()) return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  // The position is copied because the release just below erases the entry that found points to.
  const Position position = found->second;
  // The release comes before the checks, so with this option the position is used up even if
  // restoring it then fails.
  if (nOptions & kQfRestoreRelease) {
    positions_.erase(found);
    --Database::Instance().counts.livePositions;
  }
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(position.source->c_str(), source, cursor)) return 0;
  if (source.Identity() != position.identity || !source.file->Exists(position.record))
    return Fail(kQfErrorPositionGone, L"The record of that position has been deleted.");
  if ((nOptions & kQfRestoreCheck) && source.file->Version(position.record) != position.version)
    return Fail(kQfErrorOrderChanged, L"The record of that position changed since it was saved.");
  cursor->current = position.record;
  // The version is that of the record now, not the saved one. Otherwise the next strict step would
  // refuse a record that changed between saving and restoring.
  cursor->version = source.file->Version(position.record);
  cursor->order = *position.order;
  cursor->out = false;
  cursor->ranged = position.ranged;
  cursor->rangeItem = position.rangeItem;
  cursor->rangeLow = position.rangeLow;
  cursor->rangeHigh = position.rangeHigh;
  if (nOptions & kQfRestoreReread) ++Database::Instance().counts.reads;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bDupliquePosition(int32_t* pnCopie, int32_t nPosition) {
  if (pnCopie) *pnCopie = -1;
  const auto found = positions_.find(nPosition);
  if (!pnCopie || found == positions_.end())
    return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  *pnCopie = nextPosition_++;
  // The copy has a number of its own and is released on its own; releasing one of the two leaves
  // the other usable.
  positions_[*pnCopie] = found->second;
  ++Database::Instance().counts.livePositions;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bPositionValide(int32_t nPosition) {
  const auto found = positions_.find(nPosition);
  if (found == positions_.end()) return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  Source source;
  // The database is asked directly instead of through Open, so this question creates no cursor and
  // does not change which source was used last.
  if (!Database::Instance().Find(*found->second.source, source) || source.Identity() != found->second.identity ||
      !source.file->Exists(found->second.record))
    return Fail(kQfErrorPositionGone, L"The record of that position has been deleted.");
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bMemeEnregistrement(int32_t nPosition1, int32_t nPosition2) {
  const auto a = positions_.find(nPosition1);
  const auto b = positions_.find(nPosition2);
  if (a == positions_.end() || b == positions_.end())
    return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  Succeed();
  // Versions are left out: two positions saved before and after a change of one record still name
  // the same record.
  return a->second.identity == b->second.identity && a->second.record == b->second.record ? 1 : 0;
}

OXBOOL OXSTDCALL Context::bNumeroPosition(int32_t nPosition, int64_t* pnNumero) {
  const auto found = positions_.find(nPosition);
  // The number is counted from 1, as in bNumeroCourant. The record is widened to 64 bits before 1
  // is added, so the highest 32-bit number does not wrap to 0.
  if (!pnNumero || found == positions_.end())
    return Fail(kQfErrorUnknownPosition, L"The context never gave that position.");
  *pnNumero = int64_t(found->second.record) + 1;
  Succeed();
  return 1;
}

// ---- Items

bool Context::ItemCell(const std::wstring& name, int item, bool stored, uint32_t& record, File*& file, bool& buffered) {
  // Decides where an item's value lives. With buffered true the caller goes on to BufferCell and
  // record is left unset; otherwise record is a current record that exists.
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(name.c_str(), source, cursor)) return false;
  file = source.file;
  if (item < 0 || item >= static_cast<int>(file->Items().size()))
    return Fail(kQfErrorUnknownItem, L"The item no longer exists.");
  buffered = cursor->writing && !stored;
  // This return must precede the tests on the current record: while a record is being added there
  // may be none, and the buffer is usable all the same.
  if (buffered) return true;
  if (cursor->current < 0 || cursor->out) return Fail(kQfErrorNoCurrentRecord, L"No record is current.");
  record = static_cast<uint32_t>(cursor->current);
  if (!file->Exists(record)) return Fail(kQfErrorPositionGone, L"The current record has been deleted.");
  return true;
}

// The buffer is one flat row in which an array takes one cell per element. With array counts 1, 3,
// 1, element 2 of item 1 is cell 1 + 1 = 2 and item 2 is cell 4. An index below 1 gives the first
// element and one beyond the count gives the last. The buffer must have been filled by
// bDebutEcriture, so callers first need ItemCell to report buffered; the reference lasts no longer
// than that buffer.
Datum& Context::BufferCell(const std::wstring& name, int item, int32_t index, uint8_t*& null) {
  Cursor& cursor = cursors_[Upper(name)];
  Source source;
  Database::Instance().Find(name, source);
  size_t cell = 0;
  for (int i = 0; i < item; ++i) cell += size_t(source.file->ItemAt(i).spec.arrayCount);
  const int32_t count = source.file->ItemAt(item).spec.arrayCount;
  cell += size_t(index < 1 ? 0 : std::min(index, count) - 1);
  null = &cursor.buffer.nulls[cell];
  return cursor.buffer.values[cell];
}

IRubriqueQF* Context::ItemObjectOf(const wchar_t* operation, const wchar_t* pszSource, const wchar_t* pszRubrique,
                                   bool stored) {
  if (Injected(operation)) return nullptr;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return nullptr;
  // Fail returns a bool, which is no pointer; the comma discards it and returns null.
  if (item < 0) return Fail(kQfErrorUnknownItem, L"An item needs a name."), nullptr;
  Succeed();
  // The object keeps the name and the index, not the record, so one object shows the new record
  // each time the cursor moves. It starts with one reference, which the caller gives back with
  // nLibere.
  return new ItemObject(*this, Text(pszSource), item, source.Identity(), stored);
}

IRubriqueQF* OXSTDCALL Context::pclGetRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  return ItemObjectOf(L"pclGetRubrique", pszSource, pszRubrique, false);
}

IRubriqueQF* OXSTDCALL Context::pclGetRubriqueStockee(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  return ItemObjectOf(L"pclGetRubriqueStockee", pszSource, pszRubrique, true);
}

OXBOOL OXSTDCALL Context::bDecritRubrique(const wchar_t* pszSource, const wchar_t* pszRubrique, int32_t* pnType,
                                          int32_t* pnCle) {
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  if (item < 0) return Fail(kQfErrorUnknownItem, L"An item needs a name.");
  const Item& it = source.file->ItemAt(item);
  if (pnType) *pnType = static_cast<int32_t>(it.spec.type);
  if (pnCle) *pnCle = static_cast<int32_t>(it.spec.key);
  Succeed();
  return 1;
}

const wchar_t* OXSTDCALL Context::pszRubriqueDefaut(const wchar_t* pszSource) {
  Source source;
  Cursor* cursor = nullptr;
  // The pointer returned leads into text_, which bTexteFiltre, pszRubriqueFiltre and
  // pszOrdreCourant use as well. The caller must copy the text before the next of these calls.
  text_.clear();
  if (!Open(pszSource, source, cursor)) return text_.c_str();
  // The first unique key wins; a key with duplicates is taken only if there is no unique one. The
  // test on the empty text keeps the first match, and a source with neither gives an empty text.
  for (const QfKey key : {QfKey::kUnique, QfKey::kDuplicates})
    for (const Item& item : source.file->Items())
      if (text_.empty() && item.spec.key == key) text_ = item.spec.name;
  Succeed();
  return text_.c_str();
}

OXBOOL OXSTDCALL Context::bCompare(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pValeur1,
                                   const CValeur* pValeur2, int32_t* pnResultat) {
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!pValeur1 || !pValeur2 || !pnResultat || !Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item))
    return 0;
  if (item < 0) return Fail(kQfErrorUnknownItem, L"A comparison needs an item.");
  Datum a, b;
  // Both values are brought to the item's form before they are compared, so two spellings that
  // convert to the same value compare as equal. The cursor's record plays no part.
  if (!source.file->Normalise(item, LoadDatum(pValeur1), a) || !source.file->Normalise(item, LoadDatum(pValeur2), b))
    return Fail(kQfErrorConversion, L"A value does not suit the item.");
  *pnResultat = CompareData(a, b);
  Succeed();
  return 1;
}

// ---- Writing

OXBOOL OXSTDCALL Context::bDebutEcriture(const wchar_t* pszSource, OXBOOL bNouveau) {
  if (Injected(L"bDebutEcriture")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  if (source.IsQuery()) return Fail(kQfErrorReadOnly, L"A query cannot be written through.");
  if (bNouveau) {
    cursor->buffer = source.file->BlankRow();
  } else {
    if (cursor->current < 0 || cursor->out) return Fail(kQfErrorNoCurrentRecord, L"No record is current to modify.");
    if (!source.file->Exists(static_cast<uint32_t>(cursor->current)))
      return Fail(kQfErrorPositionGone, L"The current record has been deleted.");
    // bModifie replaces the whole row, so the buffer starts as a copy of the record. Items the
    // caller does not write then keep their values.
    cursor->buffer = source.file->RowOf(static_cast<uint32_t>(cursor->current));
  }
  cursor->writing = true;
  cursor->adding = bNouveau != 0;
  Succeed();
  return 1;
}

// Hands the buffer to the file. If the file refuses the row, its own number and text become the
// error, and the bracket stays open with the buffer intact, so the caller can correct a value and
// try again or call AnnuleEcriture.
bool Context::Written(Source& source, Cursor& cursor, bool adding) {
  if (!cursor.writing) return Fail(kQfErrorWriteOutsideBracket, L"A record is written outside a write bracket.");
  if (source.IsQuery()) return Fail(kQfErrorReadOnly, L"A query cannot be written through.");
  int32_t number = 0;
  std::wstring text;
  uint32_t record = 0;
  if (adding) {
    if (!source.file->Add(cursor.buffer, record, number, text)) return Fail(number, text);
  } else {
    if (cursor.current < 0 || !source.file->Exists(static_cast<uint32_t>(cursor.current)))
      return Fail(kQfErrorPositionGone, L"The record to modify has been deleted.");
    record = static_cast<uint32_t>(cursor.current);
    if (!source.file->Replace(record, cursor.buffer, number, text)) return Fail(number, text);
  }
  // The bracket closes only once the file has accepted the row; the written record then becomes
  // the current one.
  cursor.writing = false;
  cursor.buffer = File::Row{};
  cursor.current = record;
  // Read after the write, so that the context's own change does not look like someone else's to
  // the next strict step.
  cursor.version = source.file->Version(record);
  cursor.out = false;
  ++Database::Instance().counts.writes;
  Succeed();
  return true;
}

OXBOOL OXSTDCALL Context::bAjoute(const wchar_t* pszSource) {
  if (Injected(L"bAjoute")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  return Open(pszSource, source, cursor) && Written(source, *cursor, true) ? 1 : 0;
}

OXBOOL OXSTDCALL Context::bModifie(const wchar_t* pszSource) {
  if (Injected(L"bModifie")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  return Open(pszSource, source, cursor) && Written(source, *cursor, false) ? 1 : 0;
}

void OXSTDCALL Context::AnnuleEcriture(const wchar_t* pszSource) {
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return;
  // Nothing reached the file, so dropping the buffer is enough. The current record stays, and item
  // reads show it again.
  cursor->writing = false;
  cursor->buffer = File::Row{};
  Succeed();
}

OXBOOL OXSTDCALL Context::bSupprime(const wchar_t* pszSource) {
  if (Injected(L"bSupprime")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  if (source.IsQuery()) return Fail(kQfErrorReadOnly, L"A query cannot be written through.");
  if (cursor->current < 0 || cursor->out) return Fail(kQfErrorNoCurrentRecord, L"No record is current to delete.");
  // The cursor stays on the deleted record and is not marked out. Item reads then fail with
  // kQfErrorPositionGone, while a walk can still go on from there.
  const uint32_t record = static_cast<uint32_t>(cursor->current);
  if (!source.file->Delete(record)) return Fail(kQfErrorPositionGone, L"The current record has been deleted already.");
  // The walk reads on from the deleted record's place.
  cursor->version = source.file->Version(record);
  ++Database::Instance().counts.deletions;
  Succeed();
  return 1;
}

// ---- Filters

OXBOOL OXSTDCALL Context::bFiltre(const wchar_t* pszSource, const wchar_t* pszRubrique, const CValeur* pBas,
                                  const CValeur* pHaut) {
  if (Injected(L"bFiltre")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  if (!Open(pszSource, source, cursor) || !ItemOf(source, pszRubrique, item)) return 0;
  if (item < 0 || !pBas || !pHaut) return Fail(kQfErrorUnknownItem, L"A filter needs an item and two bounds.");
  // Both bounds are converted before the cursor is touched, so a bad bound leaves an earlier
  // filter in force. The current record is not moved either: it may lie outside the new filter
  // until the next read.
  Datum low, high;
  if (!source.file->Normalise(item, LoadDatum(pBas), low) || !source.file->Normalise(item, LoadDatum(pHaut), high))
    return Fail(kQfErrorConversion, L"A bound of the filter does not suit the item.");
  cursor->filtered = true;
  cursor->suspended = false;
  cursor->filterItem = item;
  cursor->low = low;
  cursor->high = high;
  cursor->filterText =
      source.file->ItemAt(item).spec.name + L" between " + TextOfDatum(low) + L" and " + TextOfDatum(high);
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bFinFiltre(const wchar_t* pszSource, const wchar_t*) {
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  cursor->filtered = false;
  cursor->suspended = false;
  cursor->filterItem = -1;
  cursor->filterText.clear();
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bSuspendFiltre(const wchar_t* pszSource, const wchar_t*, OXBOOL bSuspendu) {
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  // The bounds and the text stay in the cursor, so the filter can be resumed without being given
  // again.
  cursor->suspended = bSuspendu != 0;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bTexteFiltre(const wchar_t* pszSource, const wchar_t** ppszTexte) {
  Source source;
  Cursor* cursor = nullptr;
  // Set before anything can fail, so the caller has a readable text on failure too. A suspended
  // filter still shows its text.
  if (ppszTexte) *ppszTexte = L"";
  if (!ppszTexte || !Open(pszSource, source, cursor)) return 0;
  text_ = cursor->filtered ? cursor->filterText : L"";
  *ppszTexte = text_.c_str();
  Succeed();
  return 1;
}

const wchar_t* OXSTDCALL Context::pszRubriqueFiltre(const wchar_t* pszSource) {
  Source source;
  Cursor* cursor = nullptr;
  // No filter gives null, unlike pszRubriqueDefaut, which answers an empty text when it has
  // nothing.
  if (!Open(pszSource, source, cursor) || !cursor->filtered || cursor->filterItem < 0) return nullptr;
  text_ = source.file->ItemAt(cursor->filterItem).spec.name;
  Succeed();
  return text_.c_str();
}

OXBOOL OXSTDCALL Context::bInformationSource(const wchar_t* pszSource, int32_t, int32_t nInformation,
                                             CValeur* pResultat) {
  Source source;
  Cursor* cursor = nullptr;
  if (!pResultat || !Open(pszSource, source, cursor)) return 0;
  switch (nInformation) {
    case kQfSourceInfoKind:
      StoreDatum(pResultat, Datum::Integer(BigInteger::FromInt64(source.Kind())), kInt32);
      break;
    case kQfSourceInfoLog:
      StoreDatum(pResultat, Datum::Integer(BigInteger::FromInt64(FileKeepsLog(source) ? 1 : kQfNoLog)), kInt32);
      break;
    case kQfSourceInfoFilterLow:
    case kQfSourceInfoFilterHigh:
      // This test guards the item lookup below: bFiltre sets filterItem together with filtered,
      // and without a filter there is no item whose type the bound could take.
      if (!cursor->filtered) return Fail(kQfErrorUnknownItem, L"The source has no filter.");
      StoreDatum(pResultat, nInformation == kQfSourceInfoFilterLow ? cursor->low : cursor->high,
                 source.file->ItemAt(cursor->filterItem).code);
      break;
    default:
      return Fail(kQfErrorUnknownItem, L"The engine has no such information.");
  }
  Succeed();
  return 1;
}

// ---- Browses

OXBOOL OXSTDCALL Context::bDeclareSource(void*, IDescLiaison* pclDescription) {
  if (Injected(L"bDeclareSource")) return 0;
  if (!pclDescription) return Fail(kQfErrorUnknownSource, L"A browse needs its request.");
  Source source;
  Cursor* cursor = nullptr;
  int item = 0;
  // Nothing is read yet. The call checks that the source and the item exist, and opening the
  // source makes its cursor.
  if (!Open(pclDescription->pszGetSource(), source, cursor) || !ItemOf(source, pclDescription->pszGetRubrique(), item))
    return 0;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bNombreSource(const wchar_t* pszSource, int32_t nNombre) {
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  cursor->readAhead = nNombre;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bPrepareParcours(const wchar_t* pszSource, int32_t, int32_t) {
  if (Injected(L"bPrepareParcours")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  // A new browse counts afresh from the current record and sees beyond the range of an earlier
  // search. A filter is left in force.
  cursor->markSet = false;
  cursor->ranged = false;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bFinParcours(const wchar_t* pszSource, uint32_t) {
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  cursor->markSet = false;
  cursor->ranged = false;
  Succeed();
  return 1;
}

// The window only affects the counts here: while one is set, reads and closes are also counted as
// made for a window. A null handle ends that.
void OXSTDCALL Context::DonneFenetre(HWND hFenetre, void*) { window_ = hFenetre; }

OXBOOL OXSTDCALL Context::bFermeSource(const wchar_t* pszSource) {
  if (Injected(L"bFermeSource")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  // Both pointers lead to the entry about to be erased, so they are cleared first. The filter, the
  // mark and a pending write buffer go with the cursor; saved positions stay, and restoring one
  // makes a new cursor.
  if (last_ == cursor) last_ = nullptr;
  if (opened_.cursor == cursor) opened_ = {};
  cursors_.erase(Upper(Text(pszSource)));
  ++Database::Instance().counts.closes;
  if (window_) ++Database::Instance().counts.closesForWindow;
  Succeed();
  return 1;
}

OXBOOL OXSTDCALL Context::bRubriqueJournalisee(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  if (Injected(L"bRubriqueJournalisee")) return 0;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return 0;
  // The name is looked up directly and not through ItemOf, so the marker for the order of addition
  // is not accepted here. Since 0 stands both for a failure and for an item that is not logged,
  // the error has to be read to tell them apart.
  const int item = source.file->ItemIndex(Text(pszRubrique));
  if (item < 0) return Fail(kQfErrorUnknownItem, L"The source has no item of that name.");
  Succeed();
  return source.file->ItemAt(item).spec.logged ? 1 : 0;
}

IDescriptionQF* OXSTDCALL Context::pclDecritSource(const wchar_t* pszSource) {
  if (Injected(L"pclDecritSource")) return nullptr;
  Source source;
  Cursor* cursor = nullptr;
  if (!Open(pszSource, source, cursor)) return nullptr;
  IDescriptionQF* description = NewDescription(source);
  if (!description) {
    Fail(kQfErrorUnknownSource, L"There is no memory left to describe the source.");
    return nullptr;
  }
  Succeed();
  return description;
}

OXBOOL OXSTDCALL Context::bAccepteFenetre(const wchar_t*) {
  if (Injected(L"bAccepteFenetre")) return 0;
  Succeed();
  return 1;
}

const wchar_t* OXSTDCALL Context::pszOrdreCourant(const wchar_t* pszSource) {
  Source source;
  Cursor* cursor = nullptr;
  text_.clear();
  if (!Open(pszSource, source, cursor)) return text_.c_str();
  // The name of the order is given as the caller last wrote it in a read, search or move, or as a
  // restored position brought it back.
  text_ = cursor->order;
  Succeed();
  return text_.c_str();
}

}  // namespace ox::host::data
