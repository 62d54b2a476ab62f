#include "controls/looper.h"

#include <functional>
#include <utility>

namespace ox::authoring {

namespace {
// The versions of the looper's block that brought its fields.
constexpr uint32_t kReservedField = 1002, kCaretsField = 1003, kAcrossResizeField = 1004, kReserveField = 1005;
constexpr uint32_t kBreakOptionField = 1006, kTableTextField = 1007, kOptionWordsField = 1008;
constexpr uint32_t kReferenceField = 1011, kClickField = 1013;
// Version 1002 keeps 24 bytes where the later versions keep two caret-and-selection records.
constexpr size_t kCaretBytes1002 = 24;
constexpr uint32_t kCaretRecordVersion = 1;
constexpr int32_t kCaretRecordWords = 4;
}  // namespace

LooperPart::LooperPart() {
  // A looper's selection is a row's: single, without a multiple selection; it shows no column titles.
  selectionMode = 3;
  tableStyle.layout[3] = 0;
}

LooperPart& LooperPart::Add(Control control) {
  if (control.Common().inTabOrder) control.Common().tabNumber = nextTabNumber_++;
  if (control.Common().plane == 0) control.Common().plane = static_cast<int32_t>(templates.size()) + 1;
  templates.push_back(std::move(control));
  return *this;
}

void LooperPart::WriteOwn(RecordWriter& out) const {
  TablePart::WriteOwn(out);
  std::vector<std::function<void(RecordWriter&)>> records;
  records.reserve(templates.size());
  for (const Control& control : templates)
    records.push_back([&control](RecordWriter& record) { control.Write(record); });
  WriteControlBlock(out, records);
  const uint32_t v = looperVersion;
  out.Word(v);
  out.Signed(fixedWidthMode);
  out.Signed(repetitionWidth);
  out.Signed(lineHeight);
  out.Signed(widthMode);
  Block block(out);
  if (v >= kReservedField) {
    out.Signed(0);
    out.Signed(0);
    out.Text(L"");
    out.Signed(0);
  }
  if (v >= kCaretsField) {
    for (int i = 0; i < 2; ++i) {
      out.Word(kCaretRecordVersion);
      Block caret(out);
      for (int w = 0; w < kCaretRecordWords; ++w) out.Signed(0);
    }
    out.Signed(static_cast<int32_t>(breaks.size()));
    // Laid out in their own zone, the controls are written from the top of the zones' stack, with one row between
    // the headers and the footers.
    for (const TableBreak& item : StackedBreaks(lineHeight)) item.Write(out);
  } else if (v == kReservedField) {
    for (size_t i = 0; i < kCaretBytes1002; ++i) out.Byte(0);
  }
  if (v >= kAcrossResizeField) out.Signed(acrossResize);
  if (v >= kReserveField) out.Signed(scrollBarReserve);
  if (v >= kBreakOptionField) out.Signed(breakOption);
  if (v >= kTableTextField) out.Text(tableText);
  if (v >= kOptionWordsField) {
    out.Signed(tableOption);
    out.Signed(interfaceOption);
  }
  if (v >= kReferenceField) out.Signed(referenceExtent);
  if (v >= kClickField) out.Signed(clickOption);
  if (!laterLooperFields.empty()) out.Raw(laterLooperFields.data(), laterLooperFields.size());
}

Control Looper(std::wstring name) {
  return Control(ControlType::kLooper, std::move(name), std::make_unique<LooperPart>());
}

}  // namespace ox::authoring
