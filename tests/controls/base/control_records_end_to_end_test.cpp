// Control records written by hand, byte by byte, inside a window description that the real library opens by
// name: a record of the current version and one of an older version load, the current one comes back byte for
// byte from the window's saved block of controls, and a damaged record in the middle costs only its own control.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {
namespace {

constexpr int32_t kLabelType = static_cast<int32_t>(ControlType::kLabel);
constexpr uint32_t kCurrentVersion = 621, kCurrentBaseVersion = 607;
constexpr int32_t kNoMaximum = 0x7FFFFFFF;
constexpr uint16_t kNoCursor = 0;
constexpr int32_t kNoShortcut = 0xFFFF;

// What the hand-written records of a label carry.
struct LabelFields {
  std::wstring name;
  uint64_t identifier = 0;
  RECT place{};  // x, y, width, height at 96 DPI
  std::wstring caption, tooltip, value, alias, link;
  uint16_t anchoring = 0;
  int32_t plane = 1;
  int32_t tabNumber = 0;  // a load gives -1, "after the last", a number of its own
  int32_t moveRate = 1000, widthRate = 1000;
  int32_t limit = kNoMaximum;
  std::vector<uint8_t> blockedMembers;  // in increasing order, all below 64
  std::wstring attachedText;
};

// The label's style element, with the height of its caption's lines as a designer measured it: a record that
// leaves it unknown is saved with the height the library measured.
LabelElementRecord LabelElement() {
  LabelElementRecord element;
  element.element.frame.lineHeight = 14;
  return element;
}

// The base part of the current version, field by field.
void WriteBasePart(RecordWriter& out, const LabelFields& f, uint32_t version) {
  out.Word(version);
  out.Text(f.name);
  out.Word64(f.identifier);
  for (int32_t v : {int32_t(f.place.left), int32_t(f.place.top), int32_t(f.place.right), int32_t(f.place.bottom)})
    out.Signed(v);
  out.Signed(0);  // no minimum width or height
  out.Signed(0);
  out.Signed(kNoMaximum);
  out.Signed(kNoMaximum);
  out.Signed(1);  // visible
  out.Text(L"");
  out.Text(L"");
  out.Text(L"");  // popup menu
  out.Signed(0);  // initial state
  out.Text(f.tooltip);
  out.Text(L"");  // texts of properties 7 and 59
  out.Text(L"");
  if (version < 603) return;
  out.Text(L"");
  out.Text(L"");
  out.Signed(0);  // integer of property 134
  out.Text(L"");  // text of property 3
  if (version < 604) return;
  out.Half(kNoCursor);
  out.Text(L"");  // no cursor file
  if (version < 606) return;
  out.Word(4);  // an empty extension block
}

// A label's record of a version of the common part and of its base part, field by field as each version has
// them: the type word, the common part in its block, and from version 607 the label's own block. A record of
// version 606 carries the anchoring rates when `rates606` says so, as late writers of 606 did. A record older than
// 608 may hold the label's block inside the common part, where early writers put it (`legacy`).
std::vector<uint8_t> LabelRecord(const LabelFields& f, uint32_t v = kCurrentVersion,
                                 uint32_t baseVersion = kCurrentBaseVersion, bool rates606 = false,
                                 const LabelPart* legacy = nullptr) {
  RecordWriter out;
  out.Signed(kLabelType);
  out.Word(v);
  {
    const Block common(out);
    LabelElement().Write(out);
    WriteBasePart(out, f, baseVersion);
    out.Signed(f.place.left);  // the position at the control's DPI, 96 here
    out.Signed(f.place.top);
    out.Text(f.caption);
    out.Signed(0);  // on every layer
    out.Text(f.value);
    out.Half(f.anchoring);
    out.Text(L"");  // no bound text
    out.Signed(0);  // a label takes no part in keyboard navigation
    if (v >= 605) out.Signed(1);
    out.Signed(kNoShortcut);
    out.Signed(0);  // not tied to a pane
    out.Signed(f.tabNumber);
    if (v >= 603) out.Text(f.alias);
    if (v >= 604) out.Signed(f.plane);
    if (v >= 606) {
      out.Signed(0);  // integers of properties 13 and 14
      out.Signed(0);
    }
    if (v >= 607 || (v == 606 && rates606)) {
      out.Signed(f.moveRate);
      out.Signed(f.widthRate);
      out.Signed(1000);
      out.Signed(1000);
    }
    if (legacy) legacy->Write(out);
    if (v >= 609) out.Signed(0);  // nothing remembered
    if (v >= 610) out.Word(0);    // reserved
    if (v >= 611) out.Text(L"");
    if (v >= 612) out.Text(f.link);
    uint64_t low = 0;
    for (uint8_t member : f.blockedMembers) low |= uint64_t(1) << member;
    if (v >= 613) out.Word64(low);
    if (v >= 614) out.Word(0);  // no formatting rules
    if (v >= 617) out.Word(0);  // no panes
    if (v >= 619) {
      out.Signed(f.limit);
      out.Signed(0);  // integers of properties 314 and 313
      out.Signed(0);
    }
    if (v >= 620) {
      out.Byte(static_cast<uint8_t>(f.blockedMembers.size()));
      for (uint8_t member : f.blockedMembers) out.Byte(member);
    }
    if (v >= 621) {
      out.Flag(!f.attachedText.empty());
      if (!f.attachedText.empty()) out.Text(f.attachedText);
    }
  }
  if (v >= 607) LabelPart().Write(out);
  return out.Take();
}

// A label whose record is the given one, with the name and identifier of the control that the test finds.
Control Handwritten(const std::wstring& name, const std::function<std::vector<uint8_t>(const LabelFields&)>& write,
                    LabelFields fields) {
  Control control = Label(name);
  fields.name = name;
  fields.identifier = control.Identifier();
  control.RecordBytes(write(fields));
  return control;
}
std::vector<uint8_t> CurrentLabelRecord(const LabelFields& f) { return LabelRecord(f); }

// The records of a saved block of controls: marker, version, count, then a size word and a record each.
std::vector<std::vector<uint8_t>> SplitBlock(const std::vector<uint8_t>& block) {
  auto word = [&](size_t at) {
    uint32_t v = 0;
    if (at + 4 <= block.size()) memcpy(&v, block.data() + at, 4);
    return v;
  };
  std::vector<std::vector<uint8_t>> records;
  if (word(0) != kControlBlockMarker || static_cast<int32_t>(word(4)) != kControlBlockVersion) return records;
  const uint32_t count = word(8);
  size_t at = 12;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t size = word(at);
    if (size < 4 || at + size > block.size()) return {};
    records.emplace_back(block.begin() + at + 4, block.begin() + at + size);
    at += size;
  }
  return records;
}

class ControlRecordsThroughTheModule : public AuthoredWindowTest {
 protected:
  IModuleOX* Module() { return TheHost().Module(); }
  // The window's saved block of controls, through the container table of its interface object.
  std::vector<uint8_t> SavedControls(HWND hwnd) {
    void* face = reinterpret_cast<void*>(Module()->nAppelChampFenetre(hwnd));
    if (face == nullptr) return {};
    auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
    auto* children = static_cast<IConteneurFenetre*>(common->pclGetInterfaceConteneur());
    host::HostBuffer buffer;
    if (children) children->SauveChamps(&buffer);
    Module()->LibereObjet(face);
    return buffer.Bytes();
  }
};

TEST_F(ControlRecordsThroughTheModule, ACurrentRecordLoadsAndSavesBackByteForByte) {
  LabelFields summer;
  summer.place = {16, 12, 140, 24};
  summer.caption = L"Summer";
  summer.tooltip = L"The warm season";
  summer.value = L"Warm";
  summer.alias = L"Saison";
  summer.link = L"Meteo.Ete";
  summer.anchoring = kAnchorLeft | kAnchorWidth;
  summer.moveRate = 250;
  summer.widthRate = 500;
  summer.limit = 12;
  summer.blockedMembers = {3, 40};
  summer.attachedText = L"Note";
  const Control written = Handwritten(L"LIB_Ete", CurrentLabelRecord, summer);
  const std::vector<uint8_t> expected = LabelRecord([&] {
    LabelFields f = summer;
    f.name = written.Name();
    f.identifier = written.Identifier();
    return f;
  }());

  OpenWindow& window = Open(Window(L"Archives").Size(300, 80).Add(written));
  ControlHandle label = window[L"LIB_Ete"];
  ASSERT_TRUE(label.Exists());
  EXPECT_EQ(label.Text(Property::kCaption), L"Summer");
  EXPECT_EQ(label.Text(Property::kTooltip), L"The warm season");
  EXPECT_EQ(label.Text(Property::kAlias), L"Saison");
  EXPECT_EQ(label.Text(Property::kWidthRate), L"500");
  EXPECT_EQ(label.Text(Property::kLimit), L"12");
  EXPECT_EQ(label.Text(Property::kLink), L":Meteo.Ete");
  EXPECT_EQ(label.Text(Property::kX), L"16");
  EXPECT_EQ(label.Text(Property::kWidth), L"140");

  const std::vector<std::vector<uint8_t>> saved = SplitBlock(SavedControls(window.Hwnd()));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0], expected);
  if (saved[0] != expected) {
    const size_t n = std::min(saved[0].size(), expected.size());
    size_t first = 0;
    while (first < n && saved[0][first] == expected[first]) ++first;
    auto around = [first](const std::vector<uint8_t>& bytes) {
      std::string text;
      char hex[4];
      for (size_t i = first < 8 ? 0 : first - 8; i < std::min(bytes.size(), first + 24); ++i) {
        snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        text += hex;
      }
      return text;
    };
    ADD_FAILURE() << "the records differ from byte " << first << " (" << saved[0].size() << " bytes saved, "
                  << expected.size() << " written)\n saved:   " << around(saved[0])
                  << "\n written: " << around(expected);
  }
}

// Records of older versions load with what they hold, the fields that they lack keep the values of a new control,
// and they are saved again as records of the current version.
TEST_F(ControlRecordsThroughTheModule, OlderRecordsLoadWithTheDefaultsOfWhatTheyLackAndSaveAsCurrent) {
  struct Old {
    uint32_t version, baseVersion;
    bool rates606;
    bool hasAlias, hasRates, hasLink;
  };
  const Old olds[] = {
      {602, 602, false, false, false, false}, {604, 604, false, true, false, false},
      {606, 606, false, true, false, false},  {606, 606, true, true, true, false},
      {612, 607, false, true, true, true},    {618, 607, false, true, true, true},
  };
  int round = 0;
  for (const Old& old : olds) {
    SCOPED_TRACE(testing::Message() << "version " << old.version << (old.rates606 ? " with rates" : ""));
    LabelFields spring;
    spring.place = {16, 40, 120, 20};
    spring.caption = L"Spring";
    spring.tooltip = L"Buds";
    spring.alias = L"Printemps";
    spring.link = L"Meteo.Printemps";
    spring.widthRate = 500;
    spring.anchoring = kAnchorLeft;
    OpenWindow& window =
        Open(Window(L"Anciens" + std::to_wstring(++round))
                 .Size(300, 80)
                 .Add(Handwritten(
                     L"LIB_Printemps",
                     [&](const LabelFields& f) { return LabelRecord(f, old.version, old.baseVersion, old.rates606); },
                     spring)));
    ControlHandle label = window[L"LIB_Printemps"];
    ASSERT_TRUE(label.Exists());
    EXPECT_EQ(label.Text(Property::kCaption), L"Spring");
    EXPECT_EQ(label.Text(Property::kTooltip), L"Buds");
    EXPECT_EQ(label.Text(Property::kY), L"40");
    EXPECT_EQ(label.Text(Property::kHeight), L"20");
    EXPECT_EQ(label.Text(Property::kAlias), old.hasAlias ? L"Printemps" : L"");
    EXPECT_EQ(label.Text(Property::kWidthRate), old.hasRates ? L"500" : L"1000");
    EXPECT_EQ(label.Text(Property::kLink), old.hasLink ? L":Meteo.Printemps" : L"");
    EXPECT_EQ(label.Text(Property::kLimit), std::to_wstring(kNoMaximum));

    const std::vector<std::vector<uint8_t>> saved = SplitBlock(SavedControls(window.Hwnd()));
    ASSERT_EQ(saved.size(), 1u);
    uint32_t version = 0;
    ASSERT_GE(saved[0].size(), 8u);
    memcpy(&version, saved[0].data() + 4, 4);
    EXPECT_EQ(version, kCurrentVersion);
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// An early label's record keeps the label's own block inside the common part: the label reads it there, and the
// record is saved again with the block after the common part.
TEST_F(ControlRecordsThroughTheModule, AnEarlyLabelReadsItsOwnBlockFromInsideTheCommonPart) {
  struct Early {
    uint32_t version, baseVersion;
  };
  const Early earlies[] = {{602, 602}, {604, 604}, {605, 604}};
  int round = 0;
  for (const Early& early : earlies) {
    SCOPED_TRACE(testing::Message() << "version " << early.version);
    LabelFields autumn;
    autumn.place = {16, 16, 120, 20};
    autumn.caption = L"Autumn";
    LabelPart legacy;
    legacy.effectEnabled = 0;
    legacy.displayFlag = 1;
    OpenWindow& window = Open(
        Window(L"Premiers" + std::to_wstring(++round))
            .Size(300, 80)
            .Add(Handwritten(
                L"LIB_Automne",
                [&](const LabelFields& f) { return LabelRecord(f, early.version, early.baseVersion, false, &legacy); },
                autumn)));
    ControlHandle label = window[L"LIB_Automne"];
    ASSERT_TRUE(label.Exists());
    EXPECT_EQ(label.Text(Property::kCaption), L"Autumn");
    EXPECT_EQ(label.Text(Property::kRichTextSwitch), L"1");
    EXPECT_EQ(label.Text(Property::kInitialAnimation), L"0");

    const std::vector<std::vector<uint8_t>> saved = SplitBlock(SavedControls(window.Hwnd()));
    ASSERT_EQ(saved.size(), 1u);
    RecordWriter writer;
    legacy.Write(writer);
    const std::vector<uint8_t> block = writer.Take();
    ASSERT_GE(saved[0].size(), block.size());
    EXPECT_EQ(std::vector<uint8_t>(saved[0].end() - block.size(), saved[0].end()), block);
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A window whose middle record is damaged opens with the two others, renumbered in the stacking order.
TEST_F(ControlRecordsThroughTheModule, ADamagedMiddleRecordCostsOnlyItsOwnControl) {
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
  };
  const Damage damages[] = {
      {"a common part of a version to come", [](std::vector<uint8_t>& r) { r[4] = 0xC9, r[5] = 0x03; }},  // 969
      {"a base part older than any",
       [](std::vector<uint8_t>& r) {
         // The base part's version word follows the type, the version, the block size and the style element.
         RecordWriter element;
         LabelElement().Write(element);
         const size_t at = 12 + element.Size();
         r[at] = 0x10, r[at + 1] = 0x02;  // 528
       }},
      {"a record cut inside its texts", [](std::vector<uint8_t>& r) { r.resize(r.size() / 2); }},
  };
  int round = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    LabelFields f;
    f.place = {8, 8, 100, 20};
    f.caption = L"One";
    f.plane = 1;
    Control first = Handwritten(L"LIB_Un", CurrentLabelRecord, f);
    f.place.top = 32;
    f.caption = L"Two";
    f.plane = 2;
    Control middle = Label(L"LIB_Deux");
    f.name = middle.Name();
    f.identifier = middle.Identifier();
    std::vector<uint8_t> damaged = CurrentLabelRecord(f);
    damage.apply(damaged);
    middle.RecordBytes(damaged);
    f.place.top = 56;
    f.caption = L"Three";
    f.plane = 3;
    Control last = Handwritten(L"LIB_Trois", CurrentLabelRecord, f);

    OpenWindow& window =
        Open(Window(L"Abimee" + std::to_wstring(++round)).Size(200, 90).Add(first).Add(middle).Add(last));
    ASSERT_TRUE(window.IsOpen());
    EXPECT_TRUE(window[L"LIB_Un"].Exists());
    EXPECT_FALSE(window[L"LIB_Deux"].Exists());
    ASSERT_TRUE(window[L"LIB_Trois"].Exists());
    EXPECT_EQ(window[L"LIB_Trois"].Text(Property::kCaption), L"Three");
    EXPECT_EQ(window[L"LIB_Un"].Text(Property::kCaption), L"One");
    EXPECT_EQ(window[L"LIB_Trois"].Text(Property::kPlane), L"2");
    EXPECT_EQ(SplitBlock(SavedControls(window.Hwnd())).size(), 2u);
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
