// The stand-in runtime's export of a table: the texts read back through the table's interface object, written in
// the simplest honest form of each format. No spreadsheet library is carried, so a spreadsheet file of either
// extension holds tab-separated text.
#include "runtime/table_exports.h"

#include <windows.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include <ox220obj/column_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/table_interface.h>

#include "host.h"

namespace ox::host {
namespace {

constexpr int32_t kSpreadsheetFamily = 0x2E;
constexpr int32_t kSpreadsheetExport = 0x0B;
constexpr int32_t kDocumentFamily = 8;
constexpr int32_t kRtfExport = 0xE0;
constexpr int32_t kXmlExport = 0xF6;
// Only the selected rows are exported.
constexpr uint32_t kSelectedRowsOnly = 0x10;
// The properties of a cell that the export reads (<ox220obj/property_numbers.inc>).
constexpr int32_t kDisplayedValue = 46;
constexpr int32_t kSelected = 122;

enum class Format { kTabs, kRtf, kXml };

std::wstring PropertyText(IReferenceChamp* element, int32_t property) {
  HostValue value;
  element->GetPropriete(property, static_cast<CValeur*>(value.Raw()));
  return value.Read().text;
}

// The table's texts: the titles first, then the rows.
std::vector<std::vector<std::wstring>> TableTexts(IInterfaceChampTable* table, bool selectedOnly) {
  std::vector<IInterfaceColonne*> columns;
  std::vector<std::vector<std::wstring>> texts(1);
  for (int32_t c = 0, n = table->nGetNbColonnes(); c < n; ++c) {
    auto* column = static_cast<IInterfaceColonne*>(table->pclGetInterfaceColonne(c));
    if (!column) continue;
    columns.push_back(column);
    const wchar_t* title = column->pszGetTitre();
    texts[0].push_back(title ? title : L"");
  }
  for (int32_t r = 1, n = table->nGetNbLignes(); r <= n; ++r) {
    std::vector<std::wstring> row;
    bool selected = false;
    for (IInterfaceColonne* column : columns) {
      auto* cell = static_cast<IReferenceChamp*>(column->pclGetInterfaceCelluleLigne(r));
      if (!cell) {
        row.emplace_back();
        continue;
      }
      row.push_back(PropertyText(cell, kDisplayedValue));
      if (selectedOnly && row.size() == 1) selected = PropertyText(cell, kSelected) == L"1";
      cell->nLibere();
    }
    if (!selectedOnly || selected) texts.push_back(std::move(row));
  }
  for (IInterfaceColonne* column : columns) column->nLibere();
  return texts;
}

std::wstring Escaped(const std::wstring& text, Format format) {
  std::wstring out;
  for (wchar_t c : text) {
    if (format == Format::kTabs) {
      out += (c == L'\t' || c == L'\r' || c == L'\n') ? L' ' : c;
    } else if (format == Format::kXml) {
      switch (c) {
        case L'&':
          out += L"&amp;";
          break;
        case L'<':
          out += L"&lt;";
          break;
        case L'>':
          out += L"&gt;";
          break;
        case L'"':
          out += L"&quot;";
          break;
        default:
          out += c;
      }
    } else if (c == L'\\' || c == L'{' || c == L'}') {
      out += L'\\';
      out += c;
    } else if (c > 127) {
      out += L"\\u" + std::to_wstring(static_cast<int16_t>(c)) + L"?";
    } else {
      out += c;
    }
  }
  return out;
}

std::wstring Document(const std::vector<std::vector<std::wstring>>& texts, Format format) {
  std::wstring out;
  if (format == Format::kRtf) out += L"{\\rtf1\\ansi\\deff0\r\n";
  if (format == Format::kXml) out += L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<table>\r\n";
  for (size_t r = 0; r < texts.size(); ++r) {
    const wchar_t* tag = r == 0 ? L"title" : L"cell";
    if (format == Format::kXml) out += r == 0 ? L" <titles>" : L" <row>";
    for (size_t c = 0; c < texts[r].size(); ++c) {
      const std::wstring text = Escaped(texts[r][c], format);
      if (format == Format::kXml) {
        out += std::wstring(L"<") + tag + L">" + text + L"</" + tag + L">";
      } else {
        if (c > 0) out += format == Format::kRtf ? L"\\tab " : L"\t";
        out += text;
      }
    }
    if (format == Format::kXml) out += r == 0 ? L"</titles>\r\n" : L"</row>\r\n";
    if (format == Format::kRtf) out += L"\\par\r\n";
    if (format == Format::kTabs) out += L"\r\n";
  }
  if (format == Format::kRtf) out += L"}\r\n";
  if (format == Format::kXml) out += L"</table>\r\n";
  return out;
}

bool WriteUtf8(const std::wstring& path, const std::wstring& text, bool byteOrderMark) {
  std::string bytes = byteOrderMark ? "\xEF\xBB\xBF" : "";
  if (!text.empty()) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    const size_t start = bytes.size();
    bytes.resize(start + static_cast<size_t>(n));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data() + start, n, nullptr,
                        nullptr);
  }
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD done = 0;
  const bool written =
      bytes.empty() ||
      (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) && done == bytes.size());
  CloseHandle(file);
  return written;
}

}  // namespace

bool IsTableExport(int32_t family, int32_t number) {
  return (family == kSpreadsheetFamily && number == kSpreadsheetExport) ||
         (family == kDocumentFamily && (number == kRtfExport || number == kXmlExport));
}

bool WriteTableExport(int32_t family, int32_t number, void* tableInterface,
                      const std::vector<std::wstring>& arguments) {
  if (!IsTableExport(family, number) || !tableInterface || arguments.size() < 2 || arguments[1].empty()) return false;
  const uint32_t options = arguments.size() > 2 ? static_cast<uint32_t>(_wtoi(arguments[2].c_str())) : 0;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(tableInterface));
  const Format format = family == kSpreadsheetFamily ? Format::kTabs
                        : number == kRtfExport       ? Format::kRtf
                                                     : Format::kXml;
  const auto texts = TableTexts(table, (options & kSelectedRowsOnly) != 0);
  // RTF is 7-bit by itself; the tab-separated text starts with its byte-order mark so that readers take UTF-8.
  return WriteUtf8(arguments[1], Document(texts, format), format == Format::kTabs);
}

}  // namespace ox::host
