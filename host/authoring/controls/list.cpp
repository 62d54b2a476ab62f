#include "controls/list.h"

namespace ox::authoring {

namespace {
// The shades of the rows: the window's background and text, the selection's background and text.
constexpr uint32_t kShadeWindow = 0xF4800000;
constexpr uint32_t kShadeWindowText = 0xF4000000;
constexpr uint32_t kShadeSelection = 0xF5000000;
constexpr uint32_t kShadeSelectionText = 0xF5800000;
}  // namespace

ListElementRecord::ListElementRecord() {
  element.frame.captionVisible = 0;
  element.frame.frame.kind = static_cast<int32_t>(FrameKind::kSunken3D);
  element.frame.frame.background = kShadeWindow;
  normal.background = kShadeWindow;
  normal.vertical = Align::kCentre;
  normal.font.colour = kShadeWindowText;
  selected.background = kShadeSelection;
  selected.vertical = Align::kCentre;
  selected.font.colour = kShadeSelectionText;
}

void ListElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  normal.Write(out);
  selected.Write(out);
  out.Signed(rowHeight);
  rowFrame.Write(out);
  scrollBars.Write(out);
  const Block block(out);
  out.Signed(textMargin);
}

void ListPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  out.Signed(multiSelection);
  out.Flag(content == ListContent::kMemory);
  out.Signed(manualFill);
  out.Text(rows);
  out.Text(source);
  out.Text(browseItem);
  if (version >= 606) out.Signed(ascending);
  out.Text(displayedItem);
  out.Text(storedItem);
  out.Signed(sorted);
  if (version >= 603) {
    out.Signed(rangeTip);
    out.Signed(endless);
  }
  if (version >= 604) {
    out.Signed(static_cast<int32_t>(vertical));
    out.Signed(static_cast<int32_t>(horizontal));
  }
  if (version >= 605) out.Signed(columns);
  if (version >= 607) {
    out.Signed(extraRow);
    if (extraRow) {
      out.Text(extraRowText);
      out.Text(extraRowValue);
    }
  }
  if (version >= 608) {
    // The binding's value, as a text value (type 16), or none.
    if (bindingValue.empty()) {
      out.Word(0);
    } else {
      out.Word(16);
      out.Word(static_cast<uint32_t>(bindingValue.size() * sizeof(wchar_t)));
      out.Text(bindingValue);
    }
  }
  if (version >= 609) out.Signed(hiddenValue);
  if (version >= 610) out.Signed(proportionalThumb);
  if (version >= 611) out.Signed(fitBoundRows);
  if (version < 612) return;
  const Block block(out);
  if (version >= 613) out.Signed(storedValue);
  if (version >= 614) out.Word(ellipsis);
  if (version >= 615) out.Signed(toggleClicks);
  if (version >= 616) {
    out.Signed(static_cast<int32_t>(content));
    out.Signed(sourceRows);
  }
  if (version >= 617) out.Signed(sortOptions);
  if (version >= 618) out.Signed(utf8Texts);
  if (version >= 619) out.Signed(pixelScrolling);
  if (version >= 620) out.Signed(forcedPixelScrolling);
  if (version >= 621) out.Signed(rowTips);
  if (version >= 622) out.Signed(hoverSelection);
  if (version >= 623) {
    out.Flag(mask);
    if (mask) {
      out.Signed(maskKind);
      out.Flag(maskIsCode);
      if (maskIsCode)
        out.Signed(maskCode);
      else
        out.Text(maskText);
      out.Signed(maskOption);
      const bool datedKind = maskKind == 2 || maskKind == 3 || maskKind == 5;
      out.Text(datedKind ? dateMask : std::wstring());
    }
  }
  if (version >= 624) {
    out.Signed(externalSetting1);
    out.Signed(externalSetting2);
  }
  if (!laterFields.empty()) out.Raw(laterFields.data(), laterFields.size());
}

Control ListBox(std::wstring name) {
  return Control(ControlType::kListBox, std::move(name), std::make_unique<ListPart>());
}

}  // namespace ox::authoring
