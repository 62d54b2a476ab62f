// The list box in window descriptions: its style element (the row text styles, the row height, the list frame, the
// scroll bars' element and a text margin) and its own part, every field of the current version; a `version` below
// it writes the fields of that older version, for tests of old descriptions.
//
//   window.Add(ListBox(L"Towns").At(16, 16, 160, 95).Own<ListPart>().Rows(L"Bali\r\nBerne\r\nCork").RowHeight(20))
#ifndef OX220_HOST_AUTHORING_CONTROLS_LIST_H
#define OX220_HOST_AUTHORING_CONTROLS_LIST_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/scroll_bars.h"

namespace ox::authoring {

struct ListElementRecord {
  static constexpr uint32_t kVersion = 5;
  StyleElementRecord element;
  TextStyleRecord normal;    // a row
  TextStyleRecord selected;  // a selected row
  int32_t rowHeight = 15;    // at 96 DPI
  FrameRecord rowFrame;
  ScrollBarElementRecord scrollBars;
  int32_t textMargin = 0;

  ListElementRecord();
  void Write(RecordWriter& out) const;
};

// Content modes and scroll-bar modes of a list.
enum class ListContent : int32_t { kMemory = 0, kBound = 1, kFromSource = 2, kVariable = 3 };
enum class ListBars : int32_t { kAlways = 0, kAsNeeded = 1, kNever = 2 };

struct ListPart : ControlPart {
  static constexpr uint32_t kVersion = 624;
  ListElementRecord style;
  int32_t multiSelection = 0;
  int32_t manualFill = 0;
  std::wstring rows;  // the design-time rows, "\r\n" between them
  std::wstring source;
  std::wstring browseItem;
  int32_t ascending = 1;
  std::wstring displayedItem;
  std::wstring storedItem;
  int32_t sorted = 0;
  int32_t rangeTip = 1;
  int32_t endless = 0;
  ListBars vertical = ListBars::kAsNeeded;
  ListBars horizontal = ListBars::kAsNeeded;
  int32_t columns = 1;
  int32_t extraRow = 0;
  std::wstring extraRowText;
  std::wstring extraRowValue;
  std::wstring bindingValue;  // empty: no value
  int32_t hiddenValue = 1;
  int32_t proportionalThumb = 0;
  int32_t fitBoundRows = 0;
  int32_t storedValue = 0;
  uint32_t ellipsis = 0;  // 0, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS or DT_WORD_ELLIPSIS
  int32_t toggleClicks = 0;
  ListContent content = ListContent::kMemory;
  int32_t sourceRows = 0;
  int32_t sortOptions = -1;
  int32_t utf8Texts = 0;
  int32_t pixelScrolling = 1;
  int32_t forcedPixelScrolling = 0;
  int32_t rowTips = 1;
  int32_t hoverSelection = -1;
  bool mask = false;
  int32_t maskKind = 0;
  bool maskIsCode = false;
  int32_t maskCode = 0;
  std::wstring maskText;
  int32_t maskOption = 0;
  std::wstring dateMask;
  int32_t externalSetting1 = 0;
  int32_t externalSetting2 = 0;
  std::vector<uint8_t> laterFields;  // bytes of a newer version, inside the block
  uint32_t version = kVersion;       // older versions write fewer fields

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ListPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  std::vector<TextStyleRecord*> TextStyles() override { return {&style.normal, &style.selected}; }

  ListPart& Rows(std::wstring text) {
    rows = std::move(text);
    return *this;
  }
  ListPart& RowHeight(int32_t height) {
    style.rowHeight = height;
    return *this;
  }
  ListPart& MultiSelection(bool on = true) {
    multiSelection = on ? 1 : 0;
    return *this;
  }
  ListPart& Sorted(bool on = true) {
    sorted = on ? 1 : 0;
    return *this;
  }
  ListPart& Columns(int32_t count) {
    columns = count;
    return *this;
  }
  ListPart& Content(ListContent mode) {
    content = mode;
    return *this;
  }
};

Control ListBox(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_LIST_H
