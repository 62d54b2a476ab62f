/*
 * Keeps records in memory, one column per item, and answers look-ups and sorted walks over them. A
 * database resolves a name to a file, or to a query together with its base file, and hands out the
 * order to walk. New and changed rows pass the unique-key check first, then reach the columns,
 * then the sorted orders, and a change counter moves on. Queries own no records: they filter and
 * sort record numbers taken from the file's orders, and compare that counter to learn when their
 * lists are stale. Binary searches read the stored cells, so a record must leave the orders before
 * its cells change and enter them after.
 */
#include "data/data_store.h"

#include <windows.h>

#include <algorithm>
#include <string.h>

#include "value_codes.h"
#include "values/operations.h"
#include "values/value_area.h"

namespace ox::host::data {

namespace {

// The answer becomes the column's unsigned flag, which decides how its 64-bit patterns are
// compared and read back.
bool IsUnsignedCode(uint8_t code) { return code == kUInt64 || code == kUInt32 || code == kUInt16 || code == kUInt8; }

int Sign(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }
// Takes signed arguments because that is how cells are stored. The casts restore the intended
// order: 2^63 is kept as a negative number, yet must sort after 1.
int SignUnsigned(int64_t a, int64_t b) { return uint64_t(a) < uint64_t(b) ? -1 : uint64_t(a) > uint64_t(b) ? 1 : 0; }

// Compares code units without regard to case or to the user's locale, so sorted orders do not
// depend on regional settings.
int CompareTexts(const std::wstring& a, const std::wstring& b) {
  const int answer =
      CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE);
  return answer == CSTR_LESS_THAN ? -1 : answer == CSTR_GREATER_THAN ? 1 : 0;
}

bool TextStartsWith(const std::wstring& text, const std::wstring& prefix) {
  // Must come first: the call below reads prefix.size() units from the text, which would run past
  // the end of a shorter one.
  if (prefix.size() > text.size()) return false;
  return CompareStringOrdinal(text.data(), static_cast<int>(prefix.size()), prefix.data(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

// Reduces a value to the 64 bits a column stores for kinds without a vector of their own.
int64_t CountOf(const Datum& value) {
  switch (value.kind) {
    case Datum::Kind::kBoolean:
      return value.boolean ? 1 : 0;
    case Datum::Kind::kInteger:
      // A number beyond the signed range keeps its low 64 bits: 2^64 - 1 becomes -1, and
      // Column::Get turns it back for an unsigned column.
      return value.number.mantissa.FitsInt64() ? value.number.mantissa.ToInt64()
                                               : static_cast<int64_t>(value.number.mantissa.WrappedLow64());
    default:
      return value.count;
  }
}

// The form an item's values are kept in. Dates and times are their texts ("YYYYMMDD", "HHMMSSmmm"), which order
// as they do and may be empty.
Datum::Kind KindOf(uint8_t code) {
  switch (code) {
    case kBoolean:
      return Datum::Kind::kBoolean;
    case kCurrency:
    case kNumber:
      return Datum::Kind::kDecimal;
    case kReal32:
    case kReal64:
      return Datum::Kind::kReal;
    case kChar8:
    case kText8:
    case kTextW:
    case kDate8:
    case kTime8:
      return Datum::Kind::kText;
    case kDateTime:
      return Datum::Kind::kDateTime;
    case kDuration:
      return Datum::Kind::kDuration;
    case kBytesVM:
      return Datum::Kind::kBytes;
    // Code 0 and others without a storable form end as kEmpty, which CreateFile refuses.
    default:
      return IsIntegerCode(code) ? Datum::Kind::kInteger : Datum::Kind::kEmpty;
  }
}

}  // namespace

// Makes the keys of the file and query maps, so names that differ only in case meet at one entry.
std::wstring Upper(const std::wstring& text) {
  std::wstring upper = text;
  // The system's upper case of a plain ASCII name is its letters a to z raised: no call needed.
  bool ascii = true;
  for (wchar_t& unit : upper) {
    if (unit >= 0x80) {
      ascii = false;
      break;
    }
    if (unit >= L'a' && unit <= L'z') unit = static_cast<wchar_t>(unit - (L'a' - L'A'));
  }
  // Runs over the whole buffer, including letters the loop has already raised; raising those again
  // changes nothing.
  if (!ascii) CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

// Several item types share one code, so the type cannot be recovered from the code. CreateFile
// takes the 0 at the end as a refusal.
uint8_t ValueCodeOf(QfType type) {
  switch (type) {
    case QfType::kInt64:
    case QfType::kAutoId:
      return kInt64;
    case QfType::kText8:
    case QfType::kText8Bis:
    case QfType::kText8Memo:
      return kText8;
    case QfType::kInt16:
      return kInt16;
    case QfType::kInt8:
      return kInt8;
    case QfType::kInt32:
    case QfType::kInt32Bis:
      return kInt32;
    case QfType::kReal32:
      return kReal32;
    case QfType::kReal64:
    case QfType::kReal64Bis:
      return kReal64;
    case QfType::kUInt64:
    case QfType::kUInt64Bis:
      return kUInt64;
    case QfType::kUInt16:
      return kUInt16;
    case QfType::kDate:
    case QfType::kDateBis:
      return kDate8;
    case QfType::kTime:
      return kTime8;
    case QfType::kUInt8:
      return kUInt8;
    case QfType::kBytes:
    case QfType::kBytesBis:
    case QfType::kBytesMemo:
      return kBytesVM;
    case QfType::kCurrency:
      return kCurrency;
    case QfType::kUInt32:
      return kUInt32;
    case QfType::kDateTime:
      return kDateTime;
    case QfType::kDuration:
      return kDuration;
    case QfType::kChar8:
      return kChar8;
    case QfType::kBoolean:
      return kBoolean;
    case QfType::kText:
    case QfType::kTextMemo:
      return kTextW;
    case QfType::kNumber:
      return kNumber;
  }
  return 0;
}

// ---- Columns

void Column::Resize(size_t count) {
  // The null flags grow for every kind, while only the one value vector that belongs to the kind
  // grows with them. Existing cells keep their places and values.
  nulls_.resize(count, 0);
  switch (kind_) {
    case Datum::Kind::kReal:
      reals_.resize(count, 0);
      break;
    case Datum::Kind::kText:
      texts_.resize(count);
      break;
    case Datum::Kind::kBytes:
      bytes_.resize(count);
      break;
    case Datum::Kind::kDecimal:
      decimals_.resize(count);
      break;
    default:
      counts_.resize(count, 0);
      break;
  }
}

Datum Column::Get(size_t cell) const {
  switch (kind_) {
    case Datum::Kind::kReal:
      return Datum::Real(reals_[cell]);
    case Datum::Kind::kText:
      return Datum::Text(texts_[cell]);
    case Datum::Kind::kBytes:
      return Datum::Bytes(bytes_[cell]);
    case Datum::Kind::kDecimal:
      return Datum::Number(decimals_[cell]);
    case Datum::Kind::kBoolean:
      return Datum::Boolean(counts_[cell] != 0);
    // The stored bits alone do not tell -1 from 2^64 - 1, so the column's flag picks the reading.
    case Datum::Kind::kInteger:
      return Datum::Integer(unsigned_ ? BigInteger::FromUInt64(static_cast<uint64_t>(counts_[cell]))
                                      : BigInteger::FromInt64(counts_[cell]));
    case Datum::Kind::kEmpty:
    case Datum::Kind::kObject:
      return Datum{};
    default:
      return Datum::Counted(kind_, counts_[cell]);
  }
}

// Reads only the member of the value that fits the column's kind and converts nothing. Values must
// therefore have gone through File::Normalise, or come from Get, beforehand.
void Column::Set(size_t cell, const Datum& value) {
  switch (kind_) {
    case Datum::Kind::kReal:
      reals_[cell] = value.real;
      break;
    case Datum::Kind::kText:
      texts_[cell] = value.text;
      break;
    case Datum::Kind::kBytes:
      bytes_[cell] = value.bytes;
      break;
    case Datum::Kind::kDecimal:
      decimals_[cell] = value.number;
      break;
    default:
      counts_[cell] = CountOf(value);
      break;
  }
}

// Orders cells by their stored values alone; null flags play no part.
int Column::Compare(size_t a, size_t b) const {
  switch (kind_) {
    case Datum::Kind::kReal:
      return reals_[a] < reals_[b] ? -1 : reals_[a] > reals_[b] ? 1 : 0;
    case Datum::Kind::kText:
      return CompareTexts(texts_[a], texts_[b]);
    case Datum::Kind::kBytes:
      // std::string compares its bytes as unsigned, so 0x80 sorts after 0x7F, and a shorter string
      // sorts before a longer one that begins with it.
      return bytes_[a] < bytes_[b] ? -1 : bytes_[a] > bytes_[b] ? 1 : 0;
    case Datum::Kind::kDecimal:
      return CompareData(Get(a), Get(b));
    default:
      return unsigned_ ? SignUnsigned(counts_[a], counts_[b]) : Sign(counts_[a], counts_[b]);
  }
}

// Must agree with Compare: lists sorted by that one are searched with this one. The value has to
// be in the column's form, because only the matching member is read.
int Column::CompareTo(size_t cell, const Datum& value) const {
  switch (kind_) {
    case Datum::Kind::kReal:
      return reals_[cell] < value.real ? -1 : reals_[cell] > value.real ? 1 : 0;
    case Datum::Kind::kText:
      return CompareTexts(texts_[cell], value.text);
    case Datum::Kind::kBytes:
      return bytes_[cell] < value.bytes ? -1 : bytes_[cell] > value.bytes ? 1 : 0;
    case Datum::Kind::kDecimal:
      return CompareData(Get(cell), value);
    default:
      return unsigned_ ? SignUnsigned(counts_[cell], CountOf(value)) : Sign(counts_[cell], CountOf(value));
  }
}

bool Column::StartsWith(size_t cell, const Datum& value) const {
  if (kind_ == Datum::Kind::kText) return TextStartsWith(texts_[cell], value.text);
  // compare() takes at most value.bytes.size() bytes from the cell, so a shorter cell comes out as
  // different. Unlike texts, bytes match exactly, case included.
  if (kind_ == Datum::Kind::kBytes) return bytes_[cell].compare(0, value.bytes.size(), value.bytes) == 0;
  return CompareTo(cell, value) == 0;
}

// Texts take the same case-blind comparison as the columns; other pairs go to the general value
// comparison. The name is qualified because Order alone means the struct in this namespace.
int CompareData(const Datum& a, const Datum& b) {
  if (a.kind == Datum::Kind::kText && b.kind == Datum::Kind::kText) return CompareTexts(a.text, b.text);
  int order = 0;
  // Values that cannot be compared count as equal, and so does the answer 2 below; callers see
  // only -1, 0 or 1.
  if (ox::host::Order(a, b, order) != kDone) return 0;
  return order == 2 ? 0 : order;
}

// ---- Files

File::File(std::wstring name, std::vector<Item> items, uint64_t identity)
    : name_(std::move(name)), items_(std::move(items)), identity_(identity) {
  columns_.reserve(items_.size());
  // Columns stand in step with the items: columns_[i] holds the values of items_[i], and the item
  // number indexes both.
  for (const Item& item : items_) columns_.emplace_back(item.kind, IsUnsignedCode(item.code));
}

// Finds the first match ignoring case. CreateFile refuses names equal under the same comparison,
// so there is at most one in a file it made.
int File::ItemNamed(const wchar_t* name) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (_wcsicmp(items_[i].spec.name.c_str(), name) == 0) return static_cast<int>(i);
  return -1;
}

// Array values of a record lie side by side, record after record. With arrayCount 3, index 2 of
// record 2 is cell 2 * 3 + 1 = 7.
size_t File::Cell(uint32_t record, int item, int32_t index) const {
  const int32_t count = items_[static_cast<size_t>(item)].spec.arrayCount;
  // Indexes count from 1 and are clamped, not refused: with arrayCount 3, index 0 reads the first
  // value and index 9 the third.
  const int32_t at = index < 1 ? 0 : std::min(index, count) - 1;
  return size_t(record) * size_t(count) + size_t(at);
}

Datum File::Value(uint32_t record, int item, int32_t index) const {
  return columns_[static_cast<size_t>(item)].Get(Cell(record, item, index));
}

bool File::IsNull(uint32_t record, int item, int32_t index) const {
  return columns_[static_cast<size_t>(item)].IsNull(Cell(record, item, index));
}

// Sorting and searching use the first value of an array item only.
int File::CompareRecords(int item, uint32_t a, uint32_t b) const {
  return columns_[static_cast<size_t>(item)].Compare(Cell(a, item, 1), Cell(b, item, 1));
}

int File::CompareRecordTo(int item, uint32_t record, const Datum& value) const {
  return columns_[static_cast<size_t>(item)].CompareTo(Cell(record, item, 1), value);
}

bool File::RecordStartsWith(int item, uint32_t record, const Datum& value) const {
  return columns_[static_cast<size_t>(item)].StartsWith(Cell(record, item, 1), value);
}

// Converts by writing the value into an area under the item's code and reading it back, so the
// result has the form that a read of the item delivers. It is needed before a value is compared
// with cells or stored in them.
bool File::Normalise(int item, const Datum& value, Datum& normalised) const {
  const Item& it = items_[static_cast<size_t>(item)];
  uint8_t area[kValueAreaSize] = {};
  if (WriteArea(value, it.code, area, ConversionOptions{}) != kDone) return false;
  normalised = ReadArea(area, it.code);
  ReleaseArea(area, it.code);
  // Dates and times, for example, are kept as texts though their area may read back as another
  // kind. Only a text item accepts such a difference; elsewhere it means the value does not fit.
  if (normalised.kind != it.kind) {
    if (it.kind != Datum::Kind::kText) return false;
    std::wstring text;
    TextOf(normalised, text);
    normalised = Datum::Text(std::move(text));
  }
  // Too long a value is cut, not refused: with size 5, "ABCDEFG" becomes "ABCDE". A size of 0 or
  // less sets no limit. Text counts in wchar_t units, bytes below in bytes.
  if (normalised.kind == Datum::Kind::kText && it.spec.size > 0 && normalised.text.size() > size_t(it.spec.size))
    normalised.text.resize(static_cast<size_t>(it.spec.size));
  if (normalised.kind == Datum::Kind::kBytes && it.spec.size > 0 && normalised.bytes.size() > size_t(it.spec.size))
    normalised.bytes.resize(static_cast<size_t>(it.spec.size));
  return true;
}

// Lays out the row as Add, Replace and UniqueKeysFree read it: items in file order, each with
// arrayCount consecutive entries, and the null flags parallel to the values.
File::Row File::BlankRow() const {
  Row row;
  for (const Item& item : items_)
    for (int32_t i = 0; i < item.spec.arrayCount; ++i) {
      row.values.push_back(item.defaultValue);
      row.nulls.push_back(0);
    }
  return row;
}

// Gives the stored record in the same layout as BlankRow, so a caller can change some entries and
// pass the row to Replace.
File::Row File::RowOf(uint32_t record) const {
  Row row;
  for (size_t item = 0; item < items_.size(); ++item)
    for (int32_t i = 1; i <= items_[item].spec.arrayCount; ++i) {
      row.values.push_back(Value(record, static_cast<int>(item), i));
      row.nulls.push_back(IsNull(record, static_cast<int>(item), i) ? 1 : 0);
    }
  return row;
}

// Looks each unique item's value up by binary search in that item's order, which is built here on
// first need. Texts compare without case, so "abc" is refused where "ABC" exists. Only the first
// value of an array item is checked.
bool File::UniqueKeysFree(const Row& row, int64_t except, int32_t& error, std::wstring& text) {
  size_t first = 0;
  // `first` is where the item's values start in the row; it advances on `continue` too because the
  // step is in the loop header.
  for (size_t item = 0; item < items_.size(); first += size_t(items_[item].spec.arrayCount), ++item) {
    if (items_[item].spec.key != QfKey::kUnique) continue;
    const Order& order = OrderOf(static_cast<int>(item));
    const Datum& value = row.values[first];
    const auto at = std::lower_bound(
        order.records.begin(), order.records.end(), value,
        [&](uint32_t record, const Datum& v) { return CompareRecordTo(static_cast<int>(item), record, v) < 0; });
    // Equal records stand together, so the walk stops at the first different one. It has to look
    // beyond the first match, since that may be the record being replaced.
    for (auto it = at; it != order.records.end() && CompareRecordTo(static_cast<int>(item), *it, value) == 0; ++it) {
      // Add passes -1, which no record number equals, so there nothing is skipped.
      if (int64_t(*it) == except) continue;
      error = kQfErrorDuplicateKey;
      text = L"The file " + name_ + L" already has a record whose " + items_[item].spec.name + L" is that value.";
      return false;
    }
  }
  return true;
}

bool File::Add(Row row, uint32_t& record, int32_t& error, std::wstring& text) {
  // An automatic identifier that nobody wrote is numbered by the engine.
  size_t first = 0;
  for (const Item& item : items_) {
    if (item.spec.type == QfType::kAutoId) {
      // Zero stands for "not written": the row then takes the file's next number.
      if (CountOf(row.values[first]) == 0) row.values[first] = Datum::Integer(BigInteger::FromInt64(nextAutoId_));
      // The counter stays above identifiers supplied by the caller. With 4 next, a written 10
      // moves it to 11, while a written 2 leaves it at 4.
      nextAutoId_ = std::max(nextAutoId_, CountOf(row.values[first]) + 1);
    }
    first += size_t(item.spec.arrayCount);
  }
  // Comes before any cell is touched, so a refused row leaves the records as they were. An
  // identifier drawn above is not given back, which can leave gaps.
  if (!UniqueKeysFree(row, -1, error, text)) return false;
  // A record number is its slot, and deleted slots are not reused, so a number never comes to mean
  // another record of this file.
  record = static_cast<uint32_t>(deleted_.size());
  deleted_.push_back(0);
  versions_.push_back(0);
  first = 0;
  for (size_t item = 0; item < items_.size(); ++item) {
    const int32_t count = items_[item].spec.arrayCount;
    // deleted_ already counts the new slot. Cells go by record first, so growing at the end moves
    // no existing record's cells.
    columns_[item].Resize(deleted_.size() * size_t(count));
    for (int32_t i = 0; i < count; ++i) {
      columns_[item].Set(size_t(record) * size_t(count) + size_t(i), row.values[first + size_t(i)]);
      columns_[item].SetNull(size_t(record) * size_t(count) + size_t(i), row.nulls[first + size_t(i)] != 0);
    }
    first += size_t(count);
  }
  ++live_;
  ++changes_;
  // Has to follow the loop above, because the search for the place reads the new record's cells.
  InsertInOrders(record);
  return true;
}

// Writes a full row over the cells of a live record, which keeps its number. Its version goes up,
// so a holder of the old version can notice the change.
bool File::Replace(uint32_t record, const Row& row, int32_t& error, std::wstring& text) {
  // The record itself is exempt, so a row that keeps its own unique value is accepted.
  if (!UniqueKeysFree(row, record, error, text)) return false;
  // Must run while the old values are still in the columns: the record is found by them, and after
  // the writes below the search would look in the wrong place.
  EraseFromOrders(record);
  size_t first = 0;
  for (size_t item = 0; item < items_.size(); ++item) {
    const int32_t count = items_[item].spec.arrayCount;
    for (int32_t i = 0; i < count; ++i) {
      columns_[item].Set(size_t(record) * size_t(count) + size_t(i), row.values[first + size_t(i)]);
      columns_[item].SetNull(size_t(record) * size_t(count) + size_t(i), row.nulls[first + size_t(i)] != 0);
    }
    first += size_t(count);
  }
  ++versions_[record];
  ++changes_;
  InsertInOrders(record);
  return true;
}

// Marks the slot and leaves the cells in place, so the other records keep their numbers. Returns
// false for a number never given or already deleted.
bool File::Delete(uint32_t record) {
  if (!Exists(record)) return false;
  EraseFromOrders(record);
  deleted_[record] = 1;
  ++versions_[record];
  --live_;
  ++changes_;
  return true;
}

// Ties fall back on the record number, so no two records are equivalent and a binary search lands
// on one exact record. If 3 and 7 hold the same name, 3 comes first. A negative item leaves the
// record number alone to decide.
bool File::Less(int item, uint32_t a, uint32_t b) const {
  if (item >= 0) {
    const int order = CompareRecords(item, a, b);
    if (order != 0) return order < 0;
  }
  return a < b;
}

// Updates only the orders already built; the others are made from the columns when first asked
// for.
void File::InsertInOrders(uint32_t record) {
  for (auto& [item, order] : orders_) {
    // A plain copy for the lambda, since C++17 does not let a lambda capture a structured binding.
    const int key = item;
    const auto at = std::lower_bound(order.records.begin(), order.records.end(), record,
                                     [&](uint32_t a, uint32_t b) { return Less(key, a, b); });
    order.records.insert(at, record);
  }
}

void File::EraseFromOrders(uint32_t record) {
  for (auto& [item, order] : orders_) {
    const int key = item;
    const auto at = std::lower_bound(order.records.begin(), order.records.end(), record,
                                     [&](uint32_t a, uint32_t b) { return Less(key, a, b); });
    if (at != order.records.end() && *at == record) order.records.erase(at);
  }
}

// For an absent record the answer is the place where it would be inserted. A deleted record works
// too, because its cells remain. The search relies on ascending order, which a file's orders have
// and a descending query's own list has not.
size_t File::Place(const Order& order, uint32_t record, bool& present) const {
  const int key = order.item;
  const auto at = std::lower_bound(order.records.begin(), order.records.end(), record,
                                   [&](uint32_t a, uint32_t b) { return Less(key, a, b); });
  present = at != order.records.end() && *at == record;
  return static_cast<size_t>(at - order.records.begin());
}

const Order& File::OrderOf(int item) {
  // An empty item name gives -2, which for a file means the order of addition, so both share the
  // entry -1.
  if (item < -1) item = -1;
  auto found = orders_.find(item);
  if (found != orders_.end()) return found->second;
  // Map nodes do not move, so references handed out earlier stay valid when further orders are
  // added.
  Order& order = orders_[item];
  order.item = item;
  order.records.reserve(static_cast<size_t>(live_));
  // Slots are visited in rising number, which already is the order of addition; that is why only
  // real items are sorted below.
  for (uint32_t record = 0; record < deleted_.size(); ++record)
    if (!deleted_[record]) order.records.push_back(record);
  if (item >= 0)
    std::sort(order.records.begin(), order.records.end(), [&](uint32_t a, uint32_t b) { return Less(item, a, b); });
  return order;
}

// ---- The database

Database& Database::Instance() {
  static Database database;
  return database;
}

bool Database::CreateFile(const std::wstring& name, const std::vector<ItemSpec>& specs, std::wstring& error) {
  const std::wstring key = Upper(name);
  if (name.empty() || name.find_first_of(L". \t") != std::wstring::npos) {
    error = L"A file name is a word without spaces or dots.";
    return false;
  }
  // Files and queries share one set of names: FindByKey looks among the files first and would hide
  // a query of the same name.
  if (files_.count(key) || queries_.count(key)) {
    error = L"A file or query named " + name + L" exists already.";
    return false;
  }
  if (specs.empty()) {
    error = L"A file needs at least one item.";
    return false;
  }
  std::vector<Item> items;
  for (const ItemSpec& spec : specs) {
    Item item;
    item.spec = spec;
    item.code = ValueCodeOf(spec.type);
    if (item.code == 0 || spec.name.empty() || spec.arrayCount < 1) {
      error = L"The item " + spec.name + L" has no type, name or count that the engine knows.";
      return false;
    }
    for (const Item& other : items)
      if (_wcsicmp(other.spec.name.c_str(), spec.name.c_str()) == 0) {
        error = L"The item " + spec.name + L" is named twice.";
        return false;
      }
    item.kind = KindOf(item.code);
    // A throwaway file with this single item lends its Normalise, so the default value is
    // converted and cut just as later values are. The kEmpty test comes first and spares items
    // without a form the conversion.
    File probe(L"", {item}, 0);
    if (item.kind == Datum::Kind::kEmpty || !probe.Normalise(0, Datum::Text(spec.defaultValue), item.defaultValue)) {
      error = L"The engine cannot keep the default value of " + spec.name + L".";
      return false;
    }
    items.push_back(std::move(item));
  }
  // The identity is new even when a name comes back after Reset, which lets a holder of an old
  // identity tell the two files apart.
  files_[key] = std::make_unique<File>(name, std::move(items), nextIdentity_++);
  return true;
}

bool Database::CreateQuery(const std::wstring& name, const std::wstring& file, const std::wstring& conditionItem,
                           const std::wstring& low, const std::wstring& high, const std::wstring& sortItem,
                           bool descending, std::wstring& error) {
  const std::wstring key = Upper(name);
  if (name.empty() || files_.count(key) || queries_.count(key)) {
    error = L"A file or query named " + name + L" exists already.";
    return false;
  }
  File* base = FindFile(file);
  if (!base) {
    error = L"There is no file " + file + L".";
    return false;
  }
  auto query = std::make_unique<Query>();
  query->name = name;
  // The query remembers its file by name, not by pointer; FindByKey resolves it at look-up.
  query->file = base->Name();
  query->conditionItem = conditionItem.empty() ? -1 : base->ItemIndex(conditionItem);
  query->sortItem = base->ItemIndex(sortItem);
  // ItemIndex answers -1 for an unknown item, but here -1 already means "no condition". Moving the
  // unknown case to -3 lets the next test refuse it. For the sort item, -1 is unknown and -2, from
  // an empty name, is allowed.
  if (query->conditionItem == -1 && !conditionItem.empty()) query->conditionItem = -3;
  if (query->conditionItem < -1 || query->sortItem == -1) {
    error = L"The file " + file + L" has no item of that name.";
    return false;
  }
  // Bounds are converted once, to the item's form, because CompareRecordTo expects that form on
  // each record.
  if (query->conditionItem >= 0 && (!base->Normalise(query->conditionItem, Datum::Text(low), query->low) ||
                                    !base->Normalise(query->conditionItem, Datum::Text(high), query->high))) {
    error = L"The bounds of the query do not convert to the item's type.";
    return false;
  }
  query->descending = descending;
  query->identity = nextIdentity_++;
  queries_[key] = std::move(query);
  return true;
}

// Destroys the files and queries, so File and Query pointers obtained earlier end here. The
// identity counter is deliberately not restarted.
void Database::Reset() {
  files_.clear();
  queries_.clear();
  // The remembered source holds bare pointers into the maps just emptied and must go with them.
  found_ = {};
  counts = Counts{};
}

File* Database::FindFile(const std::wstring& name) {
  const auto found = files_.find(Upper(name));
  return found == files_.end() ? nullptr : found->second.get();
}

// Repeated calls with one name are answered without building a string. A null name counts as an
// empty one.
bool Database::Find(const wchar_t* name, Source& source) {
  const wchar_t* text = name ? name : L"";
  const size_t length = wcslen(text);
  // The match is exact, case included; another spelling of the same name goes through the maps and
  // is then remembered instead.
  if (found_.source.file && found_.name.size() == length && wmemcmp(found_.name.data(), text, length) == 0) {
    source = found_.source;
    return true;
  }
  return Find(std::wstring(text, length), source);
}

bool Database::Find(const std::wstring& name, Source& source) {
  if (found_.source.file && found_.name == name) {
    source = found_.source;
    return true;
  }
  // A failed look-up empties `source` but leaves the remembered name alone.
  if (!FindByKey(name, source)) return false;
  // Names are only ever added, and a reset forgets them all: a name found stays what it names until then.
  found_.name = name;
  found_.source = source;
  return true;
}

bool Database::FindByKey(const std::wstring& name, Source& source) {
  source = Source{};
  const std::wstring key = Upper(name);
  if (const auto file = files_.find(key); file != files_.end()) {
    source.file = file->second.get();
    return true;
  }
  const auto query = queries_.find(key);
  if (query == queries_.end()) return false;
  source.query = query->second.get();
  source.file = FindFile(source.query->file);
  return source.file != nullptr;
}

const Order& Database::OrderOf(Source& source, int item) {
  if (!source.query) return source.file->OrderOf(item);
  Query& query = *source.query;
  File& file = *source.file;
  // Add, Replace and Delete each move Changes(), so a single one of them makes the query's lists
  // stale. The starting values match no file, which forces the first build.
  if (query.builtFor != file.Changes() || query.builtIdentity != file.Identity()) {
    // Ends the references to this query's orders handed out before; callers should fetch the order
    // anew after changing the file.
    query.orders.clear();
    query.builtFor = file.Changes();
    query.builtIdentity = file.Identity();
  }
  // Here -2 and -1 differ: -2 is the query's own order, -1 the order of addition within the query.
  const int key = item < -1 ? -2 : item;
  if (const auto found = query.orders.find(key); found != query.orders.end()) return found->second;
  Order& order = query.orders[key];
  order.item = key;
  // The query's own order, then (for another item) the same records sorted on that item.
  const int sort = key == -2 ? query.sortItem : key;
  // The base is already sorted, so filtering it in sequence gives a sorted result without another
  // sort.
  const Order& base = file.OrderOf(sort < 0 ? -1 : sort);
  order.descending = key == -2 && query.descending;
  for (const uint32_t record : base.records) {
    // Both bounds are included: with low 10 and high 20, records holding 10 and 20 stay.
    if (query.conditionItem >= 0 && (file.CompareRecordTo(query.conditionItem, record, query.low) < 0 ||
                                     file.CompareRecordTo(query.conditionItem, record, query.high) > 0))
      continue;
    order.records.push_back(record);
  }
  // Ties are reversed as well: equal records 3 and 7 come out as 7, 3.
  if (order.descending) std::reverse(order.records.begin(), order.records.end());
  // Sized by slots, deleted ones included, so any record number of the file at this state is a
  // valid index.
  order.positions.assign(file.Slots(), -1);
  for (size_t i = 0; i < order.records.size(); ++i) order.positions[order.records[i]] = static_cast<int32_t>(i);
  return order;
}

}  // namespace ox::host::data
