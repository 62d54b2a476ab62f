/*
 * Turns a table into the records of a window description. The style element wraps the list's
 * element, while the own part starts with the list's own part and then carries the options, the
 * columns with their cell controls, and a block of later fields that includes the break levels.
 * Element, column and own part each have a version of their own, and a field is written only from
 * the version that brought it. Fields are told apart by position alone, so the order of the writes
 * is the format and must not be rearranged.
 */
#include "controls/table.h"

#include "control_records.h"

#include <functional>
#include <utility>
#include <vector>

namespace ox::authoring {

namespace {
// The versions of the table's part that brought its fields.
constexpr uint32_t kRecordReading = 606, kEnterKey = 607, kHeaderMenu = 608, kHeaderHeight = 609;
constexpr uint32_t kImmediateWrite = 610, kEditMode = 612, kBlock = 615, kTotals = 616, kColumnHiding = 617;
constexpr uint32_t kSpecialRowsAfter = 618, kRowResizing = 619, kTransposed = 620, kBreaks = 622, kOptionL = 623;
constexpr uint32_t kRememberPosition = 624, kFilterKind = 625, kOptionsS = 626, kHeaderAngle = 627;
constexpr uint32_t kOptionM = 628, kRememberFilters = 629, kRememberSort = 630, kHeaderGrid = 631, kTextT = 633;
constexpr uint32_t kPull = 634, kBlockedMembers = 635, kOptionN = 636, kExtraElements = 637, kListTexts = 638;
constexpr uint32_t kListWords = 640, kLoading = 641, kRowDetail = 642, kExpandOnHover = 643;
// The special rows' block and records, the break block's first word and the pull-to-refresh record.
constexpr uint32_t kSpecialRowsVersion = 1;
constexpr int32_t kSpecialRowsPlain = 5;
constexpr uint32_t kBreakWord = 1012;
constexpr uint32_t kPullVersion = 1;
// The column record's versions.
constexpr uint32_t kColumnCellControl = 602, kColumnVisible = 603, kColumnCombo = 604, kColumnTextCell = 605;
constexpr uint32_t kColumnBlock = 606;
}  // namespace

TableElementRecord::TableElementRecord() {
  // The defaults of the element's later frames: the caption frame a light background, frame 6 a raised frame.
  captionFrame.frame.background = 0xF1000000;
  constexpr int32_t kRaisedLightInner = 14;
  frame6.kind = kRaisedLightInner;
  frame6.line = 0xF2000000;
}

// Raising the version is what gets the names written: the first needs 618 and the second 621, so
// at the default 605 both would be left out. It also brings in the other fields of the later
// block, with whatever values they hold.
TableElementRecord& TableElementRecord::TreeImages(std::wstring first, std::wstring second) {
  treeImage1 = std::move(first);
  treeImage2 = std::move(second);
  version = kVersion;
  return *this;
}

// The list's element is passed in because the list part owns it; the table's own fields are
// wrapped around it.
void TableElementRecord::Write(RecordWriter& out, const ListElementRecord& list) const {
  // The versions that brought the later fields.
  constexpr uint32_t kBlock = 606, kWordC = 607, kFrames23 = 608, kHeaderFrameText = 609, kMargin = 610;
  constexpr uint32_t kProgressCells = 611, kCheckBoxCells = 612, kCaptionFrame = 613, kFrame6 = 614;
  constexpr uint32_t kColour4 = 615, kFrame4Image = 616, kGlyphPlacements = 617, kText1 = 618, kFurtherCells = 619;
  constexpr uint32_t kFrame4 = 620;
  constexpr uint32_t kGlyphPlacementVersion = 14022;
  out.Word(version);
  list.Write(out);
  header.Write(out);
  header2.Write(out);
  out.Signed(layout[0]);
  out.Signed(layout[1]);
  out.Word(colour1);
  out.Signed(layout[2]);
  out.Word(colour2);
  out.Signed(layout[3]);
  out.Signed(layout[4]);
  headerFrame.Write(out);
  out.Signed(layout[5]);
  out.Signed(headerWord);
  out.Text(headerText);
  out.Signed(wordA);
  frame5.Write(out);
  out.Signed(wordB);
  // Version 605 ends here without a block, and 606 writes an empty one.
  if (version < kBlock) return;
  const Block block(out);
  if (version >= kWordC) out.Signed(wordC);
  if (version >= kFrames23) {
    frame2.Write(out);
    frame3.Write(out);
  }
  if (version >= kHeaderFrameText) out.Text(headerFrameText);
  // This one field comes from the list's record, not from the table's.
  if (version >= kMargin) out.Signed(list.textMargin);
  if (version >= kProgressCells) {
    // The braces matter: they end the inner block before the next field, which belongs to the
    // outer one.
    const Block cells(out);
    progressCells.Write(out);
  }
  if (version >= kCheckBoxCells) {
    const Block cells(out);
    checkBoxCells.Write(out);
  }
  if (version >= kCaptionFrame) captionFrame.Write(out);
  if (version >= kFrame6) frame6.Write(out);
  if (version >= kColour4) out.Word(colour4);
  if (version >= kFrame4Image) out.Text(frame4Image);
  if (version >= kGlyphPlacements) {
    // The placements have a version word of their own, which stands before their block.
    out.Word(kGlyphPlacementVersion);
    const Block placements(out);
    for (int32_t placement : glyphPlacements) out.Signed(placement);
    out.Signed(glyphPlacementLock);
  }
  if (version >= kText1) out.Text(treeImage1);
  // The zero still has to be written from 619 on, or the frame and text after it would be read
  // from the wrong place.
  if (version >= kFurtherCells) out.Word(0);  // no element of the planning cells
  if (version >= kFrame4) frame4.Write(out);
  if (version >= kVersion) out.Text(treeImage2);
}

void TableColumnRecord::Write(RecordWriter& out) const {
  out.Word(version);
  out.Text(name);
  out.Word64(identifier);
  out.Signed(width);
  out.Text(title);
  for (int32_t option : options) out.Signed(option);
  out.Text(link);
  if (version < kColumnCellControl) return;
  // The kind is read from the cell, so a column must have its cell control set before it is
  // written.
  out.Signed(Kind());
  cell->Write(out);
  out.Signed(option18);
  if (version >= kColumnVisible) out.Signed(visible);
  if (version >= kColumnCombo) out.Signed(comboButton);
  // This word has no test because it dates from 602 like the cell, although it stands between
  // fields of 604 and 605.
  out.Signed(multiline);
  if (version >= kColumnTextCell) out.Signed(textCell);
  out.Signed(option93);
  out.Word(0);  // reserved
  // The block ends with these braces, so the trailer below lies outside it and is written from 602
  // on, with or without the block.
  if (version >= kColumnBlock) {
    const Block block(out);
    out.Word(ellipsis);
    out.Word(optionMask);
    out.Signed(wordWrap);
    out.Text(L"");
    out.Signed(property154);
    out.Signed(notProperty170);
    out.Signed(property176);
    out.Text(image);
    out.Signed(property326);
    out.Word(0);  // no special-row handlers
  }
  out.Word(kTrailer);
  // Only a cell of type 40 goes on past the trailer; an edit column, for example, ends there.
  if (Kind() != kContainerKind) return;
  out.Word(kContainerVersion);
  const Block block(out);
  out.Text(valueChild);
}

TablePart::TablePart() {
  // A table's rows are 18 pixels high at 96 DPI.
  style.rowHeight = 18;
}

TablePart& TablePart::Column(std::wstring name, Control cell, int32_t width) {
  TableColumnRecord column;
  column.identifier = NewIdentifier();
  // The title is copied before the name is moved away; the other way round it could come out
  // empty.
  column.title = name;
  column.name = std::move(name);
  column.width = width;
  // The pointer is shared, so a cloned table refers to the same cell control, and changing it
  // through one copy shows in both.
  column.cell = std::make_shared<Control>(std::move(cell));
  columns.push_back(std::move(column));
  return *this;
}

void TableBreakZone::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Text(name);
  out.Word64(0);
  std::vector<std::function<void(RecordWriter&)>> records;
  records.reserve(controls.size());
  // Each closure refers to the zone's own control, not to a copy, so the records must be used
  // before the list of controls changes; here they are used at once.
  for (const Control& control : controls)
    records.push_back([&control](RecordWriter& record) { control.Write(record); });
  WriteControlBlock(out, records);
  out.Signed(height);
  out.Word(background);
  const Block block(out);
  CaptionFrameRecord frame;
  // The background goes out twice, as the word before the block and again in this frame.
  frame.frame.background = background;
  if (!image.empty()) {
    frame.frame.kind = static_cast<int32_t>(FrameKind::kImage);
    frame.frame.image = image;
    frame.frame.imageCells = imageCells;
  }
  frame.captionVisible = 0;
  frame.Write(out);
  out.Signed(pinned ? 1 : 0);
}

void TableBreak::Write(RecordWriter& out) const {
  const Block block(out);
  out.Signed(headerShown);
  out.Signed(footerShown);
  header.Write(out);
  footer.Write(out);
  out.Text(item);
  out.Signed(column);
}

// Index 0 is the outermost break. With headers of 24 and 30, footers of 20 and 10 and a gap of
// 100, the headers move by 0 and 24. The inner footer moves by 54 + 100 = 154, and the outer one
// by 164, below the inner footer's 10.
std::vector<TableBreak> TablePart::StackedBreaks(int32_t between) const {
  int32_t headers = 0;
  for (const TableBreak& item : breaks) headers += item.header.height;
  std::vector<TableBreak> stacked = breaks;
  int32_t above = 0;
  for (size_t i = 0; i < stacked.size(); ++i) {
    for (Control& control : stacked[i].header.controls) control.MoveBy(0, above);
    int32_t footerTop = headers + between;
    // Footers stack in reverse, so the ones above this footer are those of the breaks after it.
    for (size_t j = i + 1; j < breaks.size(); ++j) footerTop += breaks[j].footer.height;
    for (Control& control : stacked[i].footer.controls) control.MoveBy(0, footerTop);
    above += breaks[i].header.height;
  }
  return stacked;
}

// A gap of 0 puts the innermost footer directly under the last header. The caller has already
// tested the version.
void TablePart::WriteBreakLevels(RecordWriter& out) const {
  out.Word(kBreakWord);
  out.Signed(static_cast<int32_t>(breaks.size()));
  // The controls are laid out in their own zone; the description places them from the top of the zones' stack.
  for (const TableBreak& item : StackedBreaks(0)) item.Write(out);
}

void TablePart::WriteOwn(RecordWriter& out) const {
  ListPart::WriteOwn(out);
  const uint32_t v = tableVersion;
  out.Word(v);
  out.Signed(selectionMode);
  out.Signed(optionA);
  out.Signed(stretchingColumn);
  out.Signed(optionB);
  if (v >= kRecordReading) out.Signed(recordReading);
  if (v >= kEnterKey) out.Signed(optionD);
  if (v >= kHeaderMenu) out.Signed(headerMenu);
  if (v >= kHeaderHeight) out.Signed(headerHeight);
  if (v >= kImmediateWrite) out.Signed(immediateWrite);
  if (v >= kEditMode) {
    for (int32_t n : {editMode, inputRow, rememberLayout, sortIndicator, linesPerRow, 0}) out.Signed(n);
  }
  out.Signed(static_cast<int32_t>(columns.size()));
  for (const TableColumnRecord& column : columns) {
    // Kind and name come before the record, which repeats the name and, from 602 on, the kind.
    out.Signed(column.Kind());
    out.Text(column.name);
    column.Write(out);
  }
  // Below 615 the part ends with the columns, so nothing set further down is written, the later
  // raw bytes included.
  if (v < kBlock) return;
  const Block block(out);
  // The special rows have two possible places but are written at most once: after the totals words
  // when totals are active, otherwise after the column hiding. Version 617 without totals
  // therefore has none, as the second place dates from 618.
  const auto specialRows = [&] {
    out.Word(kSpecialRowsVersion);
    const Block rows(out);
    out.Signed(kSpecialRowsPlain);
    for (const std::wstring& caption : specialCaptions) {
      out.Word(kSpecialRowsVersion);
      out.Text(caption);
      // Each of the ten captions is followed by an empty block, which ends with the loop's pass.
      const Block record(out);
    }
  };
  if (v >= kTotals) {
    out.Signed(totalsActive);
    out.Signed(totalsShown);
    if (totalsActive) specialRows();
  }
  if (v >= kColumnHiding) out.Signed(columnHiding);
  if (v >= kSpecialRowsAfter && !totalsActive) specialRows();
  if (v >= kRowResizing) out.Signed(rowResizing);
  if (v >= kTransposed) out.Signed(transposed);
  if (v >= kBreaks) WriteBreakLevels(out);
  if (v >= kOptionL) out.Signed(optionL);
  if (v >= kRememberPosition) out.Signed(rememberPosition);
  if (v >= kFilterKind) out.Signed(filterKind);
  if (v >= kOptionsS) {
    out.Signed(optionsS[0]);
    out.Signed(optionsS[1]);
  }
  if (v >= kHeaderAngle) out.Real(headerAngle);
  if (v >= kOptionM) out.Signed(optionM);
  if (v >= kRememberFilters) out.Signed(rememberFilters);
  if (v >= kRememberSort) out.Signed(rememberSort);
  if (v >= kHeaderGrid) {
    // The word tells whether the grid's bytes follow; no length is written, so the bytes must mark
    // their own end.
    out.Word(headerGrid.empty() ? 0 : 1);
    if (!headerGrid.empty()) out.Raw(headerGrid.data(), headerGrid.size());
  }
  if (v >= kTextT) {
    out.Signed(listInteger);
    out.Text(textT);
  }
  if (v >= kPull) {
    out.Signed(pullToRefresh);
    // The setting is written before the record and again inside it; at 0 there is no record.
    if (pullToRefresh) {
      out.Word(kPullVersion);
      const Block pull(out);
      out.Signed(pullToRefresh);
      out.Text(pullWindow);
    }
  }
  if (v >= kBlockedMembers) {
    // The count is a single byte, so the list may hold at most 255 members.
    out.Byte(static_cast<uint8_t>(tableBlockedMembers.size()));
    for (uint8_t member : tableBlockedMembers) out.Byte(member);
  }
  if (v >= kOptionN) out.Signed(optionN);
  if (v >= kExtraElements) {
    out.Signed(extraOption);
    out.Text(extraText);
    out.Word64(static_cast<uint64_t>(extraValue));
  }
  if (v >= kListTexts) {
    out.Text(listTexts[0]);
    out.Text(listTexts[1]);
  }
  if (v >= kListWords)
    for (int32_t n : listIntegers) out.Signed(n);
  if (v >= kLoading) {
    out.Signed(loadingOption);
    out.Text(loadingText);
  }
  if (v >= kRowDetail) {
    out.Text(detailWindow);
    out.Signed(detailIndent);
  }
  if (v >= kExpandOnHover) out.Signed(expandOnHover);
  // These bytes must stay last, after the newest known field and still inside the block. No
  // version test guards them, so the version has to be set to match.
  if (!laterTableFields.empty()) out.Raw(laterTableFields.data(), laterTableFields.size());
}

Control Table(std::wstring name) {
  return Control(ControlType::kTable, std::move(name), std::make_unique<TablePart>());
}

}  // namespace ox::authoring
