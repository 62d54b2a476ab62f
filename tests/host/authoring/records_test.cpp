// The description bytes that the authoring layer writes, pinned against hand-assembled records: texts, the base
// and common parts of a control, the button's and the label's own parts, the block of controls, the menu and the
// window block.
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "control_records.h"
#include "record_writer.h"
#include "style_records.h"
#include "window_records.h"

namespace ox::authoring {
namespace {

// Bytes spelled out by hand, in the order of the record's layout.
class Bytes {
 public:
  Bytes& W(uint32_t word) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(word >> (8 * i)));
    return *this;
  }
  Bytes& H(uint16_t half) {
    data.push_back(static_cast<uint8_t>(half));
    data.push_back(static_cast<uint8_t>(half >> 8));
    return *this;
  }
  Bytes& B(uint8_t byte) {
    data.push_back(byte);
    return *this;
  }
  // A text of ASCII characters: the empty text is the byte 0; any other is tagged.
  Bytes& T(const char* text) {
    if (!*text) return B(0);
    const uint32_t size = static_cast<uint32_t>(strlen(text)) + 1;
    W(0xF188CEFF).W(size + 12);
    for (uint32_t i = 0; i < size; ++i) B(static_cast<uint8_t>(text[i]));
    return W(0xE198EDFE);
  }
  std::vector<uint8_t> data;
};

template <typename Record>
std::vector<uint8_t> Written(const Record& record) {
  RecordWriter out;
  record.Write(out);
  return out.Take();
}

uint32_t WordAt(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t word;
  memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

TEST(Texts, EmptyTextsAreOneByteUnlessTaggedAndOthersAreTaggedUtf8) {
  RecordWriter out;
  out.Text(L"");
  out.Text(L"", false);
  out.Text(L"é");
  const std::vector<uint8_t> expected = {
      0,                                                                  // compact empty text
      0xFF, 0xCE, 0x88, 0xF1, 13, 0, 0, 0, 0,    0xFE, 0xED, 0x98, 0xE1,  // tagged empty text
      0xFF, 0xCE, 0x88, 0xF1, 15, 0, 0, 0, 0xC3, 0xA9, 0,    0xFE, 0xED, 0x98, 0xE1};
  EXPECT_EQ(out.Bytes(), expected);
}

TEST(Controls, TheBasePartHoldsNameIdentifierDesignRectangleLimitsAndTexts) {
  BasePart base;
  base.name = L"Go";
  base.identifier = 0x1122334455667788ull;
  base.x = 10, base.y = 20, base.width = 30, base.height = 40;
  base.tooltip = L"Tip";
  Bytes expected;
  expected.W(607).T("Go").W(0x55667788).W(0x11223344);
  expected.W(10).W(20).W(30).W(40).W(0).W(0).W(0x7FFFFFFF).W(0x7FFFFFFF).W(1);
  expected.T("").T("").T("").W(0).T("Tip").T("").T("").T("").T("").W(0).T("");
  expected.H(0).T("").W(4);  // no cursor; the empty extension block
  EXPECT_EQ(Written(base), expected.data);
}

TEST(Controls, TheCommonPartIsSizedFromItsSizeWordAndKeepsItsFieldOrder) {
  CommonPart common;
  common.base.name = L"B";
  common.base.x = 5, common.base.y = 6;
  common.displayedText = L"OK";
  common.anchoring = kAnchorLeft;
  common.tabNumber = 3;
  common.blockedMembers = {70, 2};
  RecordWriter out;
  common.Write(out, ControlType::kButton, [](RecordWriter& element) { element.Word(0xE1E1E1E1); });
  RecordWriter base;
  common.base.Write(base);

  Bytes expected;
  expected.W(4).W(621).W(0 /* patched below */).W(0xE1E1E1E1);
  expected.data.insert(expected.data.end(), base.Bytes().begin(), base.Bytes().end());
  expected.W(5).W(6).T("OK").W(0).T("").H(kAnchorLeft).T("");
  expected.W(1).W(1).W(0xFFFF).W(0).W(3).T("");
  expected.W(0).W(0).W(0).W(1000).W(1000).W(1000).W(1000).W(0).W(0).T("").T("");
  expected.W(1u << 2).W(0);          // members 0 to 63: member 2
  expected.W(0);                     // no formatting rules
  expected.W(0);                     // no panes; the layer set is absent for layer 0
  expected.W(0x7FFFFFFF).W(0).W(0);  // integer of property 302, the two vertical rates
  expected.B(2).B(2).B(70);          // the whole set, in increasing order
  expected.W(0);                     // no attached text
  const uint32_t size = static_cast<uint32_t>(expected.data.size() - 8);
  memcpy(expected.data.data() + 8, &size, sizeof size);
  EXPECT_EQ(out.Bytes(), expected.data);
}

TEST(Controls, TheButtonPartCarriesCaptionImagesKindAndASizedTail) {
  ButtonPart button;
  button.caption = L"&Send";
  button.kind = 1;
  RecordWriter frame;
  button.frame.Write(frame);
  Bytes expected;
  expected.W(13).W(0).W(2).W(0);
  expected.data.insert(expected.data.end(), frame.Bytes().begin(), frame.Bytes().end());
  expected.T("&Send").T("").W(1).T("").W(1).W(1);
  expected.W(38).W(0).W(0).W(1).W(0).W(0).T("").T("").W(0).W(0).W(0);
  EXPECT_EQ(Written(button), expected.data);
}

TEST(Controls, TheFrameRecordHasItsCornersOnlyForRoundedKinds) {
  FrameRecord frame;
  Bytes plain;
  plain.W(610).W(1).W(0xFF000000).W(0xF1000000).W(0xF3000000).W(1).W(12).W(0).W(1);
  EXPECT_EQ(Written(frame), plain.data);
  frame.kind = 23;
  frame.cornerWidth = 6, frame.cornerHeight = 7;
  Bytes rounded;
  rounded.W(610).W(23).W(0xFF000000).W(0xF1000000).W(0xF3000000).W(1).W(6).W(7).W(12).W(0).W(1);
  EXPECT_EQ(Written(frame), rounded.data);
}

TEST(Controls, TheLabelBlockIsSizedAndHasNoMaskEffectOrAuxiliaryRecord) {
  LabelPart label;
  label.ellipsis = 0x8000;
  Bytes expected;
  expected.W(40).W(9).W(1).W(0).W(0x8000).W(0).W(0).W(0).W(0).W(0);
  EXPECT_EQ(Written(label), expected.data);
}

TEST(Controls, TheBlockOfControlsSizesEachRecord) {
  RecordWriter out;
  WriteControlBlock(out, {[](RecordWriter& r) { r.Word(3); }, [](RecordWriter& r) { r.Byte(9); }});
  Bytes expected;
  expected.W(0xB3F4F2A7).W(1701).W(2).W(8).W(3).W(5).B(9);
  EXPECT_EQ(out.Bytes(), expected.data);
}

TEST(Menus, AnEmptyMenuIsItsOptionPartACountAndItsTag) {
  MenuRecord menu;
  menu.self.identifier = 0x0000000200000001ull;
  RecordWriter styles;
  menu.self.normalStyle.Write(styles);
  menu.self.selectedStyle.Write(styles);
  Bytes expected;
  expected.W(706).T("").W(1).W(2).W(708).T("").T("").W(0).W(1).T("").H(0).W(0).W(0).W(0);
  expected.W(7201);
  expected.data.insert(expected.data.end(), styles.Bytes().begin(), styles.Bytes().end());
  expected.W(0).T("").W(12).W(0).W(0xFFFFFFFF);
  expected.W(0).W(8).W(0);
  EXPECT_EQ(Written(menu), expected.data);
}

// Offsets of the window block that follow from the layouts.
struct WindowLayout {
  size_t record;      // the window record's version word
  size_t sizedBlock;  // the size word of the window's own values
  size_t menu;        // the main menu's version word
};

WindowLayout Locate(const WindowRecord& window) {
  RecordWriter base;
  window.base.Write(base);
  RecordWriter element;
  window.background.Write(element);
  WindowLayout layout;
  layout.record = 8;
  layout.sizedBlock = layout.record + 8 + base.Size() + element.Size();
  layout.menu = 0;
  return layout;
}

TEST(Windows, TheBlockStartsWithItsFormatThenTheRecordThenTheControls) {
  WindowRecord window;
  window.base.name = L"Order";
  window.title = L"Order form";
  window.designWidth = 320;
  window.designHeight = 120;
  const std::vector<uint8_t> bytes = WriteWindowBlock(window, {[](RecordWriter& r) { r.Word(77); }});
  WindowLayout at = Locate(window);
  EXPECT_EQ(WordAt(bytes, 0), 2u);
  EXPECT_EQ(WordAt(bytes, 4), 0x00060007u);
  EXPECT_EQ(WordAt(bytes, at.record), 7155u);
  EXPECT_EQ(WordAt(bytes, at.record + 4), 0u) << "plain: no packing";
  const uint32_t sized = WordAt(bytes, at.sizedBlock);
  at.menu = at.sizedBlock + sized;
  EXPECT_EQ(WordAt(bytes, at.menu), 706u) << "the main menu follows the sized block";
  EXPECT_EQ(WordAt(bytes, at.sizedBlock + 4), 2u) << "opening state: centred on the work area";
  Bytes title;
  title.T("Order form");
  EXPECT_EQ(
      std::vector<uint8_t>(bytes.begin() + at.sizedBlock + 8, bytes.begin() + at.sizedBlock + 8 + title.data.size()),
      title.data);
  // The controls' block closes the whole: marker, version, one record of one word.
  Bytes controls;
  controls.W(0xB3F4F2A7).W(1701).W(1).W(8).W(77);
  ASSERT_GE(bytes.size(), controls.data.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - static_cast<long>(controls.data.size()), bytes.end()), controls.data);
  // Before them: the further menus' count, 0.
  EXPECT_EQ(WordAt(bytes, bytes.size() - controls.data.size() - 4), 0u);
}

TEST(Windows, TheSizedBlockHoldsTheWindowsValuesInTheirOrder) {
  WindowRecord window;
  window.title = L"T";
  window.designWidth = 320;
  window.designHeight = 120;
  window.options = {3, 70, 3};
  RecordWriter out;
  window.Write(out);
  const std::vector<uint8_t>& bytes = out.Bytes();
  const size_t start = Locate(window).sizedBlock - 8;  // offsets within the record alone
  Bytes expected;
  expected.W(0 /* size */).W(2).T("T").T("").T("");
  expected.W(0).W(1).W(1).W(1).W(1).W(0);   // status bar, title bar, system menu, minimise, maximise, scroll bars
  expected.W(0).T("").W(0).W(0).W(0).W(0);  // kind, MDI image, controls zone
  expected.W(0).T("").W(1).W(0).W(1).W(0);  // own context, groups, resizable, frame, follows DPI, no frame image
  expected.W(0).W(0).W(0).W(0).W(0);        // grip, option B, help button, grip without drawing, auto validation
  expected.W(320).W(120).W(0).T("").W(0).T("").T("");
  expected.W(0).W(0).W(13).W(0);  // no panes, no shape, the shape marker, no named sub-objects
  expected.W(0).W(0).W(0).W(1).W(0).W(0).W(0).W(0).W(0).W(1);  // display, 7016, transparency, QRV, effects, fit, DZR
  expected.T("").T("").T("").W(0).W(0).W(0).W(0).W(0).W(0).W(0).W(0).T("").W(0).W(0);
  expected.W(0).W(0).W(0).W(0).W(0);         // the rectangle of 7032, no style-item list
  expected.W(1u << 3).W(0).W(0);             // members 0 to 63, docking zones
  expected.W(0).W(0).W(0).W(0);              // 7112, 7113, no obsolete block
  expected.W(0).W(0).W(0).W(0).T("").W(0);   // 7117, loading value, 7120, 7121, percentage
  expected.W(12).W(0).W(0).W(8).W(0);        // reserved block, layout block without layouts
  expected.W(0).T("").W(0).B(2).B(3).B(70);  // 7125, 7126, 7127, the whole option set
  expected.W(0).W(0).W(0).W(0);              // colours, 7154, 7255
  const auto size = static_cast<uint32_t>(expected.data.size());
  memcpy(expected.data.data(), &size, sizeof size);
  ASSERT_GE(bytes.size(), start + expected.data.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(start),
                                 bytes.begin() + static_cast<long>(start + expected.data.size())),
            expected.data);
}

}  // namespace
}  // namespace ox::authoring
