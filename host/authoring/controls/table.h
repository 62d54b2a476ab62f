// The table in window descriptions: its style element (the list's, two header text styles, layout words, the
// header frame), the list box's own part, then the table's: options, columns each with the record of its cell
// control, and the block of the later fields. A `version` below the current one writes the fields of that older
// version, for tests of old descriptions.
//
//   window.Add(Table(L"Orders").At(16, 16, 300, 160)
//                  .Own<TablePart>().Column(L"Code", Edit(L"cellCode")).Column(L"Town", Edit(L"cellTown")))
#ifndef OX220_HOST_AUTHORING_CONTROLS_TABLE_H
#define OX220_HOST_AUTHORING_CONTROLS_TABLE_H

#include <stdint.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/list.h"
#include "controls/options.h"
#include "controls/progress.h"

namespace ox::authoring {

// The table's style element: the list's element (the list part's `style`), then the table's fields. A `version`
// of 605, the first form with a list part, ends at word B; from 606 on, a block carries the later fields, up to
// the tree images' names (texts 1 and 2) of the latest form. `TreeImages` names them and writes that form.
struct TableElementRecord {
  static constexpr uint32_t kFirstVersion = 605;
  static constexpr uint32_t kVersion = 621;
  uint32_t version = kFirstVersion;
  TextStyleRecord header;
  TextStyleRecord header2;
  std::array<int32_t, 6> layout{1, 0, 1, 1, 1, 0};
  uint32_t colour1 = 0xF3800000;  // the dark 3D shadow
  uint32_t colour2 = 0xF3800000;
  CaptionFrameRecord headerFrame;
  int32_t headerWord = 14;
  std::wstring headerText;
  int32_t wordA = 0;
  FrameRecord frame5;
  int32_t wordB = 17;
  // The later block's fields, in their order.
  int32_t wordC = 0;
  FrameRecord frame2;
  FrameRecord frame3;
  std::wstring headerFrameText;
  ProgressElementRecord progressCells;
  OptionsElementRecord checkBoxCells;
  CaptionFrameRecord captionFrame;
  FrameRecord frame6;
  uint32_t colour4 = 0xF4000000;
  std::wstring frame4Image;
  std::array<int32_t, 6> glyphPlacements{2, 0, 0, 2, 0, 0};  // the header's search, sortable and sort glyphs
  int32_t glyphPlacementLock = 0;
  std::wstring treeImage1;  // text 1: the tree's first picture (closed, plus), empty for the library's own
  FrameRecord frame4;
  std::wstring treeImage2;  // text 2: the second picture (open, minus)

  TableElementRecord();
  TableElementRecord& TreeImages(std::wstring first, std::wstring second);
  void Write(RecordWriter& out, const ListElementRecord& list) const;
};

// A column of a table: its kind is its cell control's type, whose whole record the column carries.
struct TableColumnRecord {
  static constexpr uint32_t kVersion = 616;
  // The block that a container column writes after the column's record.
  static constexpr uint32_t kContainerVersion = 1401;
  static constexpr int32_t kContainerKind = 40;
  static constexpr uint32_t kTrailer = 0xABBAABBA;
  std::wstring name;
  uint64_t identifier = 0;
  int32_t width = 100;  // at 96 DPI
  std::wstring title;
  std::array<int32_t, 8> options{0, 1, 14, 1, 1, 0, 1, 0};  // text kinds, minimum width, flags, frozen, editable, link
  std::wstring link;
  std::shared_ptr<Control> cell;
  int32_t option18 = 1;
  int32_t visible = 1;
  int32_t comboButton = 1;
  int32_t multiline = 0;
  int32_t textCell = 1;
  int32_t option93 = 0;
  uint32_t ellipsis = 0;
  uint32_t optionMask = 0;
  int32_t wordWrap = 0;
  int32_t property154 = -1;
  int32_t notProperty170 = 0;
  int32_t property176 = -1;
  std::wstring image;
  int32_t property326 = -1;
  // A container column (a cell of type 40): the child of its container that stands for the column's value.
  std::wstring valueChild;
  uint32_t version = kVersion;

  int32_t Kind() const { return static_cast<int32_t>(cell->Type()); }
  void Write(RecordWriter& out) const;
};

// A header or footer zone of a table's break: its controls, placed from the zone's top left corner, its height at 96
// dpi, its background colour and, for a header, whether it stays pinned at the top while its group scrolls.
struct TableBreakZone {
  static constexpr uint32_t kVersion = 1005;
  std::wstring name;
  int32_t height = 24;
  uint32_t background = 0xF1000000;
  // A picture file: the zone's frame is an image frame of a strip of `imageCells` cells showing it.
  std::wstring image;
  int32_t imageCells = 4;
  bool pinned = false;
  std::vector<Control> controls;

  void Write(RecordWriter& out) const;
};

// A break of a table: the groups of rows that share the value of a column (or of a data item).
struct TableBreak {
  int32_t column = -1;
  std::wstring item;
  int32_t headerShown = 1;
  int32_t footerShown = 1;
  TableBreakZone header;
  TableBreakZone footer;

  void Write(RecordWriter& out) const;
};

struct TablePart : ListPart {
  static constexpr uint32_t kTableVersion = 643;
  TableElementRecord tableStyle;
  int32_t selectionMode = 3;  // 1 or 3 single, 2 or 4 multiple, 5 none (0, 1, 2 below version 612)
  int32_t optionA = 1;
  int32_t stretchingColumn = -1;
  int32_t optionB = 0;
  int32_t recordReading = 0;
  int32_t optionD = 0;
  int32_t headerMenu = 1;
  int32_t headerHeight = 0;
  int32_t immediateWrite = 1;
  int32_t editMode = 0;
  int32_t inputRow = 0;  // a blank row after the last one, for typing a new row
  int32_t rememberLayout = 1;
  int32_t sortIndicator = 1;  // 1 off, 2 on
  int32_t linesPerRow = 0;
  std::vector<TableColumnRecord> columns;
  int32_t totalsActive = 0;
  int32_t totalsShown = 1;
  std::array<std::wstring, 10> specialCaptions;
  int32_t columnHiding = 1;
  int32_t rowResizing = 0;
  int32_t transposed = 0;
  std::vector<TableBreak> breaks;
  int32_t optionL = 1;
  int32_t rememberPosition = 0;
  int32_t filterKind = 0;
  std::array<int32_t, 2> optionsS{};
  double headerAngle = 0.0;
  int32_t optionM = 1;
  int32_t rememberFilters = 0;
  int32_t rememberSort = 0;
  std::vector<uint8_t> headerGrid;  // the grid of header cells' record, made by hand; none when empty
  int32_t listInteger = 0;
  std::wstring textT;
  int32_t pullToRefresh = 0;
  std::wstring pullWindow;
  std::vector<uint8_t> tableBlockedMembers;
  int32_t optionN = 2;
  int32_t extraOption = 0;
  std::wstring extraText;
  int64_t extraValue = 10000;
  std::array<std::wstring, 2> listTexts;
  std::array<int32_t, 4> listIntegers{};
  int32_t loadingOption = 0;
  std::wstring loadingText;
  std::wstring detailWindow;
  int32_t detailIndent = 0;
  int32_t expandOnHover = 0;
  std::vector<uint8_t> laterTableFields;  // bytes of a newer version, inside the table's block
  uint32_t tableVersion = kTableVersion;  // older versions write fewer fields

  TablePart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<TablePart>(*this); }
  void WriteElement(RecordWriter& element) const override { tableStyle.Write(element, style); }
  void WriteOwn(RecordWriter& out) const override;
  // The break levels inside the table's block; a looper keeps them in its own block instead.
  virtual void WriteBreakLevels(RecordWriter& out) const;
  // Each break, its controls moved from their own zone to the top of the zones' stack as a description places them:
  // every header from the outermost down, `between` (at 96 dpi), then every footer from the innermost down.
  std::vector<TableBreak> StackedBreaks(int32_t between) const;
  std::vector<TextStyleRecord*> TextStyles() override {
    return {&style.normal, &style.selected, &tableStyle.header, &tableStyle.header2};
  }

  // A column titled and named `name` whose cells are shown and edited by `cell` (an edit, a label...).
  TablePart& Column(std::wstring name, Control cell, int32_t width = 100);
  // The table's own selection mode alone; the list's flag stays as it is.
  TablePart& Selection(int32_t mode) {
    selectionMode = mode;
    return *this;
  }
  // A table designed to select several rows, or one: its mode and the list's flag together.
  TablePart& MultiSelection(bool on = true) {
    ListPart::MultiSelection(on);
    selectionMode = on ? 4 : 3;
    return *this;
  }
};

Control Table(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_TABLE_H
