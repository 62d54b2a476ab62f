// Data that nobody here wrote, and data made in bulk: records from CSV files, the countries of the system's ISO
// 3166-1 list (Debian's iso-codes, read as JSON at run time), and generated orders for the benchmarks.
#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "data/data_engine.h"
#include "data/data_store.h"
#include "drawing/gdi_holders.h"
#include "values/calendar.h"

namespace ox::host::data {

namespace {

// Fills data files from CSV text, from the system's country list and from a random sequence. The
// first two are read whole by ReadText, parsed completely in memory and passed as texts to
// AddRecord, which converts them; generated orders put typed values straight into a row. LoadCsv
// needs its file to exist, while the other two create theirs. Malformed text therefore adds no
// record, but a record refused later leaves those before it in place.
constexpr wchar_t kCountriesPath[] = L"Z:\\usr\\share\\iso-codes\\json\\iso_3166-1.json";
constexpr wchar_t kCountriesList[] = L"3166-1";

// Returns false in every case, so a failure can be reported and returned in one statement;
// functions that return a count write "Fails(...), -1", where the comma operator drops the false.
bool Fails(const std::wstring& reason, std::wstring* error) {
  if (error) *error = reason;
  return false;
}

// The whole file as UTF-16 (from UTF-8, a byte-order mark dropped); false when it cannot be read.
bool ReadText(const std::wstring& path, std::wstring& text, std::wstring* error) {
  // Sharing for reading only keeps other programs from writing to the file between the size query
  // and the read.
  ox::host::OwnedFile file(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!file) return Fails(L"The file " + path + L" cannot be opened.", error);
  LARGE_INTEGER size{};
  std::string bytes;
  // The limit of 2 GiB keeps the size within the DWORD of ReadFile and the int of
  // MultiByteToWideChar.
  bool read = GetFileSizeEx(file.get(), &size) && size.QuadPart < (int64_t(1) << 31);
  if (read) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    // An empty file counts as read without a call; otherwise a read that delivers fewer bytes than
    // the size is a failure.
    read = bytes.empty() ||
           (ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size());
  }
  file.reset();
  if (!read) return Fails(L"The file " + path + L" cannot be read.", error);
  size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  // This first call only measures. Its strict flag makes invalid bytes give 0 instead of
  // replacement characters, which is why the second call can do without the flag.
  const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data() + start,
                                        static_cast<int>(bytes.size() - start), nullptr, 0);
  // Zero units are an error only when bytes were left to convert; an empty file, or one with just
  // a byte-order mark, gives an empty text.
  if (units < 0 || (units == 0 && bytes.size() > start)) return Fails(L"The file " + path + L" is not UTF-8.", error);
  text.assign(static_cast<size_t>(units), L'\0');
  if (units > 0)
    MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, static_cast<int>(bytes.size() - start), text.data(), units);
  return true;
}

// CSV records: fields separated by commas; a field in double quotes holds commas, line ends and doubled quotes.
bool ParseCsv(const std::wstring& text, std::vector<std::vector<std::wstring>>& records, std::wstring* error) {
  std::vector<std::wstring> record;
  std::wstring field;
  // A quote opens a quoted field only while fieldStarted is false, so in ab"c it is an ordinary
  // character. Text after a closing quote joins the same field: "a"b gives ab.
  bool quoted = false, fieldStarted = false;
  size_t i = 0;
  auto endRecord = [&] {
    record.push_back(std::move(field));
    // A moved-from string has no specified content, so it is cleared before the next field uses
    // it.
    field.clear();
    fieldStarted = false;
    // A record of one empty field is taken for a blank line and dropped, even where the text has a
    // single column.
    if (!(record.size() == 1 && record[0].empty())) records.push_back(std::move(record));
    record.clear();
  };
  while (i < text.size()) {
    const wchar_t c = text[i];
    if (quoted) {
      if (c == L'"') {
        // A doubled quote stands for one quote and leaves the field open: "a""b" gives a"b.
        if (i + 1 < text.size() && text[i + 1] == L'"') {
          field.push_back(L'"');
          i += 2;
          continue;
        }
        quoted = false;
      } else {
        field.push_back(c);
      }
      ++i;
      continue;
    }
    if (c == L'"' && !fieldStarted) {
      quoted = fieldStarted = true;
    } else if (c == L',') {
      record.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
    } else if (c == L'\r' || c == L'\n') {
      endRecord();
      // CR LF is one line end, so the LF is stepped over here; a CR or LF alone ends a record as
      // well.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    } else {
      field.push_back(c);
      fieldStarted = true;
    }
    ++i;
  }
  if (quoted) return Fails(L"A quoted field of the CSV text has no end.", error);
  // Ends a last line that has no line end. The test of the record matters after a final comma:
  // "a,b," has three fields, the last one empty.
  if (fieldStarted || !field.empty() || !record.empty()) endRecord();
  return true;
}

// The least of JSON that the ISO lists use: objects, arrays, strings, and numbers, booleans and null (skipped).
class JsonReader {
 public:
  // Keeps a reference, not a copy: the text must outlive the reader.
  explicit JsonReader(const std::wstring& text) : text_(text) {}

  // The array of objects under a key of the top-level object: each object's string members.
  bool ObjectsUnder(const std::wstring& key, std::vector<std::vector<std::pair<std::wstring, std::wstring>>>& objects) {
    // Steps over the members before the wanted key and returns once its array closes, so what
    // follows the array is not looked at.
    if (!Expect(L'{')) return false;
    for (bool first = true;; first = false) {
      Space();
      if (Peek() == L'}') return Fail();  // the key was not there
      // The closing brace is tested before the comma, so a comma just before a closing brace
      // fails: a name must follow it.
      if (!first && !Expect(L',')) return false;
      std::wstring name;
      if (!String(name) || !Expect(L':')) return false;
      if (name != key) {
        if (!Skip()) return false;
        continue;
      }
      if (!Expect(L'[')) return false;
      for (bool firstItem = true;; firstItem = false) {
        Space();
        if (Peek() == L']') return true;
        if (!firstItem && !Expect(L',')) return false;
        std::vector<std::pair<std::wstring, std::wstring>> members;
        if (!Object(members)) return false;
        objects.push_back(std::move(members));
      }
    }
  }

 private:
  bool Fail() { return false; }
  // Gives 0 at the end of the text, which matches none of the signs looked for, so truncated input
  // ends in a failure.
  wchar_t Peek() const { return at_ < text_.size() ? text_[at_] : 0; }
  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == L' ' || text_[at_] == L'\n' || text_[at_] == L'\r' || text_[at_] == L'\t'))
      ++at_;
  }
  // Skips white space first and moves on only when the sign matches.
  bool Expect(wchar_t c) {
    Space();
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  // Appends to the text passed in, so callers hand over a fresh one.
  bool String(std::wstring& out) {
    if (!Expect(L'"')) return false;
    while (at_ < text_.size()) {
      const wchar_t c = text_[at_++];
      if (c == L'"') return true;
      if (c != L'\\') {
        out.push_back(c);
        continue;
      }
      if (at_ >= text_.size()) return false;
      const wchar_t e = text_[at_++];
      switch (e) {
        case L'n':
          out.push_back(L'\n');
          break;
        case L't':
          out.push_back(L'\t');
          break;
        case L'r':
          out.push_back(L'\r');
          break;
        case L'b':
          out.push_back(L'\b');
          break;
        case L'f':
          out.push_back(L'\f');
          break;
        case L'u': {
          if (at_ + 4 > text_.size()) return false;
          wchar_t unit = 0;
          for (int k = 0; k < 4; ++k) {
            const wchar_t h = text_[at_++];
            // Builds the unit digit by digit: 00e9 runs through 0, 0, 14 and 14 * 16 + 9 = 233. A
            // character beyond 16 bits comes as two escapes, whose units land side by side as a
            // surrogate pair.
            unit = static_cast<wchar_t>(unit * 16 + (h >= L'0' && h <= L'9'   ? h - L'0'
                                                     : h >= L'a' && h <= L'f' ? h - L'a' + 10
                                                     : h >= L'A' && h <= L'F' ? h - L'A' + 10
                                                                              : 0));
          }
          out.push_back(unit);
          break;
        }
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default:
          out.push_back(e);
          break;
      }
    }
    return false;
  }
  bool Object(std::vector<std::pair<std::wstring, std::wstring>>& members) {
    if (!Expect(L'{')) return false;
    for (bool first = true;; first = false) {
      Space();
      if (Peek() == L'}') {
        ++at_;
        return true;
      }
      if (!first && !Expect(L',')) return false;
      std::wstring name, value;
      if (!String(name) || !Expect(L':')) return false;
      Space();
      if (Peek() == L'"') {
        if (!String(value)) return false;
        members.emplace_back(std::move(name), std::move(value));
      } else if (!Skip()) {
        return false;
      }
    }
  }
  // Any value.
  bool Skip() {
    Space();
    const wchar_t c = Peek();
    if (c == L'"') {
      std::wstring ignored;
      return String(ignored);
    }
    if (c == L'{' || c == L'[') {
      // One loop serves both kinds; they differ in the closing sign and in the name and colon
      // before each value of an object. Nested values recurse.
      const wchar_t close = c == L'{' ? L'}' : L']';
      ++at_;
      for (bool first = true;; first = false) {
        Space();
        if (Peek() == close) {
          ++at_;
          return true;
        }
        if (!first && !Expect(L',')) return false;
        if (c == L'{') {
          std::wstring name;
          if (!String(name) || !Expect(L':')) return false;
        }
        if (!Skip()) return false;
      }
    }
    // Numbers, true, false and null pass as a run of such characters without a check of their
    // spelling. An empty run fails, which stops the reader at an unexpected sign.
    const size_t start = at_;
    while (at_ < text_.size() &&
           (iswalnum(text_[at_]) || text_[at_] == L'-' || text_[at_] == L'+' || text_[at_] == L'.'))
      ++at_;
    return at_ > start;
  }

  const std::wstring& text_;
  size_t at_ = 0;
};

ItemSpec Spec(const wchar_t* name, QfType type, int32_t size, int32_t digits, const wchar_t* caption,
              QfKey key = QfKey::kNone) {
  ItemSpec spec;
  spec.name = name;
  spec.type = type;
  spec.size = size;
  spec.digits = digits;
  spec.caption = caption;
  spec.key = key;
  return spec;
}

}  // namespace

int64_t LoadCsv(const std::wstring& fileName, const std::wstring& path, std::wstring* error) {
  File* file = Database::Instance().FindFile(fileName);
  if (!file) return Fails(L"There is no file " + fileName + L".", error), -1;
  std::wstring text;
  std::vector<std::vector<std::wstring>> records;
  if (!ReadText(path, text, error) || !ParseCsv(text, records, error)) return -1;
  if (records.empty()) return Fails(L"The CSV file has no line naming the items.", error), -1;
  // The first line names the items, in any order.
  std::vector<int> items;
  for (const std::wstring& name : records[0]) {
    const int item = file->ItemIndex(name);
    if (item < 0) return Fails(L"The file " + fileName + L" has no item " + name + L".", error), -1;
    // Maps columns to items. For a file with ID and NAME, a first line "NAME,ID" gives 1, 0, and
    // the line "Bob,7" becomes the values "7", "Bob".
    items.push_back(item);
  }
  int64_t added = 0;
  for (size_t line = 1; line < records.size(); ++line) {
    if (records[line].size() != items.size())
      return Fails(L"Line " + std::to_wstring(line + 1) + L" of the CSV file has " +
                       std::to_wstring(records[line].size()) + L" fields where the first has " +
                       std::to_wstring(items.size()) + L".",
                   error),
             -1;
    // Items that the first line does not name get an empty text, which AddRecord converts like a
    // given value.
    std::vector<std::wstring> values(file->Items().size());
    for (size_t field = 0; field < items.size(); ++field)
      values[static_cast<size_t>(items[field])] = records[line][field];
    std::wstring reason;
    if (!AddRecord(fileName, values, &reason))
      return Fails(L"Line " + std::to_wstring(line + 1) + L": " + reason, error), -1;
    ++added;
  }
  return added;
}

int64_t LoadCountries(const std::wstring& fileName, std::wstring* error) {
  std::wstring text;
  if (!ReadText(kCountriesPath, text, error)) return -1;
  std::vector<std::vector<std::pair<std::wstring, std::wstring>>> countries;
  if (!JsonReader(text).ObjectsUnder(kCountriesList, countries))
    return Fails(L"The ISO 3166-1 list is not the JSON expected.", error), -1;
  // The order of these items fixes the indices 0 to 4 by which the members are stored below.
  const std::vector<ItemSpec> items = {
      Spec(L"ALPHA2", QfType::kText, 2, 0, L"Code", QfKey::kUnique),
      Spec(L"ALPHA3", QfType::kText, 3, 0, L"Code (3 letters)", QfKey::kUnique),
      Spec(L"NUMERIC", QfType::kInt32, 0, 0, L"Number", QfKey::kUnique),
      Spec(L"NAME", QfType::kText, 80, 0, L"Country", QfKey::kDuplicates),
      Spec(L"OFFICIAL_NAME", QfType::kText, 120, 0, L"Official name"),
  };
  if (!CreateDataFile(fileName, items, error)) return -1;
  int64_t added = 0;
  for (const auto& members : countries) {
    // A member that a country lacks leaves its text empty, and members with other names are
    // ignored.
    std::vector<std::wstring> values(items.size());
    for (const auto& [name, value] : members) {
      if (name == L"alpha_2") values[0] = value;
      if (name == L"alpha_3") values[1] = value;
      if (name == L"numeric") values[2] = value;
      if (name == L"name") values[3] = value;
      if (name == L"official_name") values[4] = value;
    }
    std::wstring reason;
    if (!AddRecord(fileName, values, &reason)) return Fails(values[3] + L": " + reason, error), -1;
    ++added;
  }
  return added;
}

bool GenerateOrders(const std::wstring& fileName, int64_t count, uint32_t seed, std::wstring* error) {
  const std::vector<ItemSpec> items = {
      Spec(L"ID", QfType::kAutoId, 0, 0, L"Order", QfKey::kUnique),
      Spec(L"CUSTOMER", QfType::kText, 12, 0, L"Customer", QfKey::kDuplicates),
      Spec(L"AMOUNT", QfType::kCurrency, 0, 2, L"Amount"),
      Spec(L"QUANTITY", QfType::kInt32, 0, 0, L"Quantity", QfKey::kDuplicates),
      Spec(L"PRICE", QfType::kReal64, 0, 2, L"Price"),
      Spec(L"DAY", QfType::kDate, 0, 0, L"Day", QfKey::kDuplicates),
      Spec(L"PAID", QfType::kBoolean, 0, 0, L"Paid"),
  };
  if (!CreateDataFile(fileName, items, error)) return false;
  File* file = Database::Instance().FindFile(fileName);
  // Zero would stay zero under the shifts and exclusive ors below, so it is replaced; seeds 0 and
  // 1 thus give the same orders.
  uint32_t state = seed ? seed : 1;
  // A 32-bit xorshift generator: state 1 becomes 8193, stays so after the right shift, and ends as
  // 270369. Each order takes five numbers in a fixed sequence, so an added or moved call changes
  // the data that a seed gives.
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  const int64_t firstDay = DayNumber(2020, 1, 1);
  // One row serves all orders. Each pass sets all seven cells, so nothing carries over; with no
  // array items, cell and item indices agree.
  File::Row row = file->BlankRow();
  wchar_t customer[16];
  for (int64_t i = 0; i < count; ++i) {
    // Runs from 1 to 100, so the division for the price never meets zero; 270369 gives 70.
    const uint32_t quantity = next() % 100 + 1;
    const int64_t cents = int64_t(next() % 1000000) + 100;
    swprintf(customer, 16, L"C%05u", next() % 5000);
    row.values[0] = Datum::Integer(BigInteger::FromInt64(i + 1));
    row.values[1] = Datum::Text(customer);
    // Scales cents to millionths: 12345 cents become 123450000 with six decimals, which is 123.45.
    row.values[2] = Datum::Number(Decimal{BigInteger::FromInt64(cents * 10000), 6});
    row.values[3] = Datum::Integer(BigInteger::FromInt64(quantity));
    // Dividing by 100.0 first keeps the whole calculation in floating point: 12345 cents for 5
    // pieces give 24.69.
    row.values[4] = Datum::Real(double(cents) / 100.0 / quantity);
    row.values[5] = Datum::Text(DateText(firstDay + int64_t(next() % 2000)));
    row.values[6] = Datum::Boolean((next() & 1) != 0);
    uint32_t record = 0;
    int32_t number = 0;
    std::wstring reason;
    // Nothing here calls Normalise as AddRecord does, so the cells above must already have the
    // kinds that their items need.
    if (!file->Add(row, record, number, reason)) return Fails(reason, error);
  }
  return true;
}

}  // namespace ox::host::data
