// The stand-in host's database engine, as tests, the gallery and benchmarks fill and watch it: typed in-memory data
// files of named items, filled from CSV files, from the countries of the system's ISO codes and from code, and
// queries over them. The library reaches it through its data contexts (`CContexteQF`, <ox220obj/database_manager.h>)
// and the database manager module "QFManager"; everything here is the host's side.
#ifndef OX220VM_DATA_DATA_ENGINE_H
#define OX220VM_DATA_DATA_ENGINE_H

#include <stdint.h>

#include <string>
#include <vector>

#include <ox220obj/database_manager.h>

#include "host.h"

namespace ox::host::data {

// An item of a data file: its type, its size (characters of a text, bytes of a byte string; 0 unlimited), the digits
// after the decimal point that it shows, its caption, its key kind, the count of values of an array item, and its
// default value as a text.
// A part of a composite key: its name, its engine type (a `QfType`, or 32 and 33 for objects of the VM, which a
// converter of the host's turns into values), its size, and whether its bytes start with their 16-bit length.
struct PartSpec {
  std::wstring name;
  int32_t type = 0;
  int32_t size = 0;
  bool variable = false;
  IConvertisseurPartieQF* converter = nullptr;
};
struct ItemSpec {
  std::wstring name;
  QfType type = QfType::kText;
  int32_t size = 0;
  int32_t digits = 0;
  std::wstring caption;
  QfKey key = QfKey::kNone;
  int32_t arrayCount = 1;
  std::wstring defaultValue;
  // A composite key (a byte item): the parts that its bytes hold, in order.
  std::vector<PartSpec> parts;
  // The engine logs the item's changes; a file with a logged item keeps a log.
  bool logged = false;
};

// The value type code that reads of an item type deliver; 0 for a type the engine does not have.
OX_HOST_API uint8_t ValueCodeOfType(QfType type);

// Files and queries. Names are compared without case. A failure answers false with the reason in `error`.
OX_HOST_API bool CreateDataFile(const std::wstring& name, const std::vector<ItemSpec>& items,
                                std::wstring* error = nullptr);
// Forgets every file and query, every context's state and the counts; what the library still holds of them fails
// honestly from then on.
OX_HOST_API void ResetDatabase();
// A record made from texts, one per item in order (array items take their values joined by tabs), converted to the
// items' types: false when a value does not convert or a unique key is taken.
OX_HOST_API bool AddRecord(const std::wstring& file, const std::vector<std::wstring>& values,
                           std::wstring* error = nullptr);
// Records from a CSV file (comma-separated, fields in double quotes may hold commas, quotes and line ends; a first
// line that names the items in any order); the count added, -1 on error (the records before it stay).
OX_HOST_API int64_t LoadCsv(const std::wstring& file, const std::wstring& path, std::wstring* error = nullptr);
// The file COUNTRY of the system's ISO 3166-1 list (/usr/share/iso-codes): items ALPHA2 and ALPHA3 (unique keys),
// NUMERIC (unique key), NAME (key with duplicates) and OFFICIAL_NAME; the count of countries, -1 on error.
OX_HOST_API int64_t LoadCountries(const std::wstring& file = L"COUNTRY", std::wstring* error = nullptr);
// A file of `count` orders made from a seed: ID (auto-numbered unique key), CUSTOMER (text key with duplicates),
// AMOUNT (currency), QUANTITY (32-bit integer), PRICE (64-bit real), DAY (date), PAID (boolean).
OX_HOST_API bool GenerateOrders(const std::wstring& file, int64_t count, uint32_t seed, std::wstring* error = nullptr);
// A query: the records of a file whose item lies between two bounds (no condition for an empty item), in the order
// of a sort item (the file's order of addition for an empty one), descending when asked.
OX_HOST_API bool CreateQuery(const std::wstring& name, const std::wstring& file, const std::wstring& conditionItem,
                             const std::wstring& low, const std::wstring& high, const std::wstring& sortItem,
                             bool descending, std::wstring* error = nullptr);

// Records seen from outside any context, by record number (from 1), as another program would change them.
OX_HOST_API int64_t RecordCount(const std::wstring& source);
// The record numbers of a source in the order of an item.
OX_HOST_API std::vector<int64_t> RecordNumbers(const std::wstring& source, const std::wstring& item = L"");
OX_HOST_API std::wstring ReadItem(const std::wstring& file, int64_t record, const std::wstring& item,
                                  int32_t index = 1);
// Whether the item of a record holds the null value (a write that marked its field null).
OX_HOST_API bool ItemIsNull(const std::wstring& file, int64_t record, const std::wstring& item, int32_t index = 1);
OX_HOST_API bool ChangeItem(const std::wstring& file, int64_t record, const std::wstring& item,
                            const std::wstring& value, std::wstring* error = nullptr);
OX_HOST_API bool DeleteRecord(const std::wstring& file, int64_t record);

// What the engine did since the last ResetCounts: records read (by reads, searches and restores that read a
// record), records written (added or modified), records deleted, and the positions that are alive.
struct Counts {
  int64_t reads = 0;
  // Records read while a window was handed to the context.
  int64_t readsForWindow = 0;
  int64_t writes = 0;
  int64_t deletions = 0;
  int64_t livePositions = 0;
  // Sources closed, and closed while a window was handed to the context.
  int64_t closes = 0;
  int64_t closesForWindow = 0;
};
OX_HOST_API Counts EngineCounts();
OX_HOST_API void ResetCounts();

// Makes the call of a context named `operation` (the name of the slot, as "bLitSuivant") fail with an error,
// after `skip` successful calls of it; once. An empty text gives the engine's text for an injected error.
OX_HOST_API void FailCall(const std::wstring& operation, int32_t number = kQfErrorInjected,
                          const std::wstring& text = L"", int32_t skip = 0);
OX_HOST_API void ClearFailures();

// The application's default context (the manager keeps it), and a new context with one reference.
OX_HOST_API CContexteQF* DefaultContext();
OX_HOST_API CContexteQF* NewContext();

}  // namespace ox::host::data

#endif  // OX220VM_DATA_DATA_ENGINE_H
