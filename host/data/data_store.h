// The engine's storage: data files of typed items held column by column, their orders (the live records sorted on
// an item, kept up to date as records change), and queries over them. One thread uses it at a time.
#ifndef OX220VM_DATA_DATA_STORE_H
#define OX220VM_DATA_DATA_STORE_H

#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/data_engine.h"
#include "values/datum.h"

namespace ox::host::data {

// The value code that a read of an item type delivers, 0 for a type the engine does not have.
uint8_t ValueCodeOf(QfType type);

// One item of a file, with what its type decides.
struct Item {
  ItemSpec spec;
  uint8_t code = 0;                        // the value code of its reads
  Datum::Kind kind = Datum::Kind::kEmpty;  // the form its values are kept in
  Datum defaultValue;
};

// The values of one item for every record (array items: `arrayCount` values per record).
class Column {
 public:
  Column(Datum::Kind kind, bool isUnsigned) : kind_(kind), unsigned_(isUnsigned) {}
  void Resize(size_t count);
  Datum Get(size_t cell) const;
  void Set(size_t cell, const Datum& value);
  bool IsNull(size_t cell) const { return nulls_[cell] != 0; }
  void SetNull(size_t cell, bool null) { nulls_[cell] = null ? 1 : 0; }
  // The order of two cells, and of a cell and a value already in this column's form: -1, 0 or 1. Texts ignore case.
  int Compare(size_t a, size_t b) const;
  int CompareTo(size_t cell, const Datum& value) const;
  // Texts: whether the cell starts with the value, ignoring case; other kinds: equality.
  bool StartsWith(size_t cell, const Datum& value) const;

 private:
  Datum::Kind kind_;
  bool unsigned_;                // unsigned integers kept in the bits of signed ones
  std::vector<int64_t> counts_;  // integers, booleans, dates, times, date-times, durations
  std::vector<double> reals_;
  std::vector<std::wstring> texts_;
  std::vector<std::string> bytes_;
  std::vector<Decimal> decimals_;
  std::vector<uint8_t> nulls_;
};

// Two values of one kind, as Column orders them.
int CompareData(const Datum& a, const Datum& b);

class File;

// The records of a source in the order of an item. Built on first use; a file's orders follow each change of its
// records, a query's are made again after its file changed.
struct Order {
  int item = -1;  // -1: the order of addition
  bool descending = false;
  std::vector<uint32_t> records;
  std::vector<int32_t> positions;  // record -> place in `records` (-1 absent); queries only
};

class File {
 public:
  File(std::wstring name, std::vector<Item> items, uint64_t identity);

  const std::wstring& Name() const { return name_; }
  uint64_t Identity() const { return identity_; }
  // -1 when the file has no item of that name; empty names are the order of addition (-2).
  int ItemIndex(const std::wstring& name) const { return name.empty() ? -2 : ItemNamed(name.c_str()); }
  int ItemIndex(const wchar_t* name) const { return name == nullptr || name[0] == 0 ? -2 : ItemNamed(name); }
  const std::vector<Item>& Items() const { return items_; }
  const Item& ItemAt(int item) const { return items_[static_cast<size_t>(item)]; }

  size_t Slots() const { return deleted_.size(); }  // records ever added, deleted ones included
  int64_t LiveCount() const { return live_; }
  bool Exists(uint32_t record) const { return record < deleted_.size() && !deleted_[record]; }
  uint32_t Version(uint32_t record) const { return versions_[record]; }
  uint64_t Changes() const { return changes_; }

  Datum Value(uint32_t record, int item, int32_t index = 1) const;
  bool IsNull(uint32_t record, int item, int32_t index = 1) const;
  int CompareRecords(int item, uint32_t a, uint32_t b) const;
  int CompareRecordTo(int item, uint32_t record, const Datum& value) const;
  bool RecordStartsWith(int item, uint32_t record, const Datum& value) const;

  // A value converted to an item's form; false when it does not convert.
  bool Normalise(int item, const Datum& value, Datum& normalised) const;
  // A record of values in the items' forms (one per cell, array items `arrayCount` of them); false with the
  // engine's error when a unique key would be taken twice.
  struct Row {
    std::vector<Datum> values;
    std::vector<uint8_t> nulls;
  };
  Row BlankRow() const;
  Row RowOf(uint32_t record) const;
  bool Add(Row row, uint32_t& record, int32_t& error, std::wstring& text);
  bool Replace(uint32_t record, const Row& row, int32_t& error, std::wstring& text);
  bool Delete(uint32_t record);

  const Order& OrderOf(int item);
  // Where a record stands or would stand in one of this file's orders.
  size_t Place(const Order& order, uint32_t record, bool& present) const;

 private:
  int ItemNamed(const wchar_t* name) const;  // -1 when none has that name
  size_t Cell(uint32_t record, int item, int32_t index) const;
  bool UniqueKeysFree(const Row& row, int64_t except, int32_t& error, std::wstring& text);
  void InsertInOrders(uint32_t record);
  void EraseFromOrders(uint32_t record);
  bool Less(int item, uint32_t a, uint32_t b) const;

  std::wstring name_;
  std::vector<Item> items_;
  std::vector<Column> columns_;
  std::vector<uint8_t> deleted_;
  std::vector<uint32_t> versions_;
  int64_t live_ = 0;
  int64_t nextAutoId_ = 1;
  uint64_t changes_ = 0;
  uint64_t identity_;
  std::map<int, Order> orders_;
};

// A filtered, sorted view of a file.
struct Query {
  std::wstring name;
  std::wstring file;
  int conditionItem = -1;
  Datum low, high;
  int sortItem = -2;
  bool descending = false;
  uint64_t identity = 0;
  // The records and the orders made from them, for the file's state `changes`.
  uint64_t builtFor = ~uint64_t(0);
  uint64_t builtIdentity = 0;
  std::map<int, Order> orders;
};

// A file or a query, as a context sees it.
struct Source {
  File* file = nullptr;
  Query* query = nullptr;
  bool IsQuery() const { return query != nullptr; }
  int32_t Kind() const { return query ? kQfKindQuery : kQfKindDataFile; }
  uint64_t Identity() const { return query ? query->identity : file->Identity(); }
};

class Database {
 public:
  static Database& Instance();

  bool CreateFile(const std::wstring& name, const std::vector<ItemSpec>& specs, std::wstring& error);
  bool CreateQuery(const std::wstring& name, const std::wstring& file, const std::wstring& conditionItem,
                   const std::wstring& low, const std::wstring& high, const std::wstring& sortItem, bool descending,
                   std::wstring& error);
  void Reset();
  File* FindFile(const std::wstring& name);
  // False when no file or query has that name. The name found last is kept, so that the calls of a walk over one
  // source find it without a look-up.
  bool Find(const std::wstring& name, Source& source);
  bool Find(const wchar_t* name, Source& source);
  // The records of a source in the order of an item (-2 the source's own order).
  const Order& OrderOf(Source& source, int item);

  Counts counts;

 private:
  bool FindByKey(const std::wstring& name, Source& source);

  struct Found {
    std::wstring name;  // as the caller wrote it
    Source source;
  };
  Found found_;
  uint64_t nextIdentity_ = 1;
  std::map<std::wstring, std::unique_ptr<File>> files_;  // by upper-case name
  std::map<std::wstring, std::unique_ptr<Query>> queries_;
};

std::wstring Upper(const std::wstring& text);

}  // namespace ox::host::data

#endif  // OX220VM_DATA_DATA_STORE_H
