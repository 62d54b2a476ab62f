// The database manager module "QFManager": the application's default data context, the independent copies that
// windows ask for, and the host's own side of the engine (files, records, counts and failures for tests).
#include <windows.h>

#include <deque>
#include <mutex>

#include <ox220obj/module_manager.h>

#include "data/data_context.h"
#include "data/data_engine.h"
#include "data/data_failures.h"
#include "data/data_store.h"
#include "services/module_registry.h"
#include "values/value_area.h"

namespace ox::host::data {

namespace {

// Joins the library to the in-memory engine and gives the host its own way in. The module registry
// gets MakeManager during static initialisation, and the manager that it returns hands out the
// shared default context or new ones. The host's functions go to the one Database::Instance(),
// look their file up by name on each call and turn record numbers from 1 into the engine's numbers
// from 0. Planned failures wait in a queue that FailCall fills and TakeFailure empties.
struct Failure {
  std::wstring operation;
  int32_t number;
  std::wstring text;
  int32_t skip;
};
std::deque<Failure>& Failures() {
  static std::deque<Failure> failures;
  return failures;
}

// Returns a reference to the pointer itself, so that DefaultContext can fill it on first use.
Context*& Default() {
  static Context* context = nullptr;
  return context;
}

class Manager final : public IGestionnaireDonnees {
 public:
  int32_t OXSTDCALL nEtat() override { return 0; }
  // Takes nothing from the context passed in: the result is a new Context, as from NewContext.
  IContexteDonnees* OXSTDCALL pclCopieContexte(IContexteDonnees*, uint32_t, CXError*) override {
    return static_cast<CContexteQF*>(new Context);
  }
  // The manager lives as long as the host.
  void OXSTDCALL Libere() override {}
  CContexteQF* OXSTDCALL pclGetContexteDefaut() override { return DefaultContext(); }
};

void* MakeManager(int32_t first, int32_t second, CXError*) {
  static Manager manager;
  if (first != kModuleDatabaseManager.nNombre1 || second != kModuleDatabaseManager.nNombre2) return nullptr;
  // The cast comes before the conversion to void*, which forgets the type: a receiver must cast
  // back to exactly this interface.
  return static_cast<IGestionnaireDonnees*>(&manager);
}

[[maybe_unused]] const bool registered = (RegisterModule(kModuleDatabaseManager.pszCle, &MakeManager), true);

// The reason is taken by reference because callers pass, in the same argument list, the engine
// call that fills it; a copy might be made before that call has run. On success the caller's error
// text stays as it was.
bool Answer(bool done, const std::wstring& reason, std::wstring* error) {
  if (!done && error) *error = reason;
  return done;
}

// Splits a text at tabs.
std::vector<std::wstring> Split(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find(L'\t', start);
    // The piece after the last tab counts too: "a\t\tb" gives three parts with an empty one in the
    // middle, and an empty text gives one empty part.
    parts.push_back(text.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
    if (tab == std::wstring::npos) return parts;
    start = tab + 1;
  }
}

}  // namespace

bool TakeFailure(const wchar_t* operation, int32_t& number, std::wstring& text) {
  for (auto it = Failures().begin(); it != Failures().end(); ++it) {
    if (it->operation != operation) continue;
    if (it->skip > 0) {
      --it->skip;
      // The first entry for the operation decides alone. With a skip of 2, two calls pass and the
      // third fails; a second entry for the same operation starts counting only once the first has
      // been taken.
      return false;
    }
    // Number and text are copied out before the erase, which destroys the entry and invalidates
    // the iterator.
    number = it->number;
    text = it->text;
    Failures().erase(it);
    return true;
  }
  return false;
}

void FailCall(const std::wstring& operation, int32_t number, const std::wstring& text, int32_t skip) {
  Failures().push_back({operation, number, text, skip});
}

void ClearFailures() { Failures().clear(); }

uint8_t ValueCodeOfType(QfType type) { return ValueCodeOf(type); }

// Made on first use and handed out without adding a reference for the caller.
CContexteQF* DefaultContext() {
  if (!Default()) Default() = new Context;
  return Default();
}

CContexteQF* NewContext() { return new Context; }

bool CreateDataFile(const std::wstring& name, const std::vector<ItemSpec>& items, std::wstring* error) {
  std::wstring reason;
  return Answer(Database::Instance().CreateFile(name, items, reason), reason, error);
}

bool CreateQuery(const std::wstring& name, const std::wstring& file, const std::wstring& conditionItem,
                 const std::wstring& low, const std::wstring& high, const std::wstring& sortItem, bool descending,
                 std::wstring* error) {
  std::wstring reason;
  return Answer(Database::Instance().CreateQuery(name, file, conditionItem, low, high, sortItem, descending, reason),
                reason, error);
}

void ResetDatabase() {
  // Contexts are told to forget before the database drops its files. The default context's pointer
  // is not cleared here, so DefaultContext goes on returning the same object.
  ForgetEveryContext();
  Database::Instance().Reset();
  ClearFailures();
}

bool AddRecord(const std::wstring& name, const std::vector<std::wstring>& values, std::wstring* error) {
  File* file = Database::Instance().FindFile(name);
  if (!file) return Answer(false, L"There is no file " + name + L".", error);
  if (values.size() > file->Items().size()) return Answer(false, L"More values than items.", error);
  File::Row row = file->BlankRow();
  // Counts cells, not items, since an array item takes several: counts of 1, 3 and 1 put the items
  // at cells 0, 1 and 4.
  size_t cell = 0;
  for (size_t item = 0; item < file->Items().size(); ++item) {
    const int32_t count = file->Items()[item].spec.arrayCount;
    if (item < values.size()) {
      const std::vector<std::wstring> parts = count > 1 ? Split(values[item]) : std::vector<std::wstring>{values[item]};
      // Parts beyond the item's count are ignored, and cells without a part keep what BlankRow
      // gave them.
      for (size_t i = 0; i < parts.size() && i < size_t(count); ++i) {
        Datum value;
        if (!file->Normalise(static_cast<int>(item), Datum::Text(parts[i]), value))
          return Answer(false, L"\"" + parts[i] + L"\" does not suit the item " + file->Items()[item].spec.name + L".",
                        error);
        row.values[cell + i] = value;
      }
    }
    cell += size_t(count);
  }
  uint32_t record = 0;
  int32_t number = 0;
  std::wstring reason;
  return Answer(file->Add(std::move(row), record, number, reason), reason, error);
}

int64_t RecordCount(const std::wstring& name) {
  Source source;
  // An unknown source gives -1, which keeps it apart from an empty one.
  if (!Database::Instance().Find(name, source)) return -1;
  return static_cast<int64_t>(Database::Instance().OrderOf(source, -2).records.size());
}

std::vector<int64_t> RecordNumbers(const std::wstring& name, const std::wstring& item) {
  std::vector<int64_t> numbers;
  Source source;
  if (!Database::Instance().Find(name, source)) return numbers;
  const int index = source.file->ItemIndex(item);
  // Only -1 is turned away, and other negative indices go on to OrderOf; ReadItem and ChangeItem
  // refuse any negative index because they need an actual item.
  if (index == -1) return numbers;
  for (const uint32_t record : Database::Instance().OrderOf(source, index).records)
    numbers.push_back(int64_t(record) + 1);
  return numbers;
}

std::wstring ReadItem(const std::wstring& name, int64_t record, const std::wstring& item, int32_t index) {
  File* file = Database::Instance().FindFile(name);
  // The test for less than 1 must come before the cast: record 0 would otherwise wrap round to the
  // largest 32-bit number.
  if (!file || record < 1 || !file->Exists(static_cast<uint32_t>(record - 1))) return L"";
  const int at = file->ItemIndex(item);
  if (at < 0) return L"";
  std::wstring text;
  TextOf(file->Value(static_cast<uint32_t>(record - 1), at, index), text);
  return text;
}

bool ItemIsNull(const std::wstring& name, int64_t record, const std::wstring& item, int32_t index) {
  File* file = Database::Instance().FindFile(name);
  if (!file || record < 1 || !file->Exists(static_cast<uint32_t>(record - 1))) return false;
  const int at = file->ItemIndex(item);
  return at >= 0 && file->IsNull(static_cast<uint32_t>(record - 1), at, index);
}

bool ChangeItem(const std::wstring& name, int64_t record, const std::wstring& item, const std::wstring& value,
                std::wstring* error) {
  File* file = Database::Instance().FindFile(name);
  if (!file || record < 1 || !file->Exists(static_cast<uint32_t>(record - 1)))
    return Answer(false, L"There is no such record.", error);
  const int at = file->ItemIndex(item);
  if (at < 0) return Answer(false, L"There is no item " + item + L".", error);
  File::Row row = file->RowOf(static_cast<uint32_t>(record - 1));
  size_t cell = 0;
  // Finds the item's first cell by adding up the counts of the items before it; for an array item,
  // this is the element that changes.
  for (int i = 0; i < at; ++i) cell += size_t(file->ItemAt(i).spec.arrayCount);
  // Converts into a copy of the row, so a refused value leaves the stored record untouched.
  if (!file->Normalise(at, Datum::Text(value), row.values[cell]))
    return Answer(false, L"\"" + value + L"\" does not suit the item.", error);
  int32_t number = 0;
  std::wstring reason;
  return Answer(file->Replace(static_cast<uint32_t>(record - 1), row, number, reason), reason, error);
}

bool DeleteRecord(const std::wstring& name, int64_t record) {
  File* file = Database::Instance().FindFile(name);
  return file && record >= 1 && file->Delete(static_cast<uint32_t>(record - 1));
}

Counts EngineCounts() { return Database::Instance().counts; }

void ResetCounts() {
  // This count tells how many positions exist now, not what has happened since a moment, so it
  // survives the reset.
  const int64_t live = Database::Instance().counts.livePositions;
  Database::Instance().counts = Counts{};
  Database::Instance().counts.livePositions = live;
}

}  // namespace ox::host::data
