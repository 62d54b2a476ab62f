// A table's columns on a window that the library opens by name, their properties written and read back through
// the real DLLs as the VM does: what a column keeps, what it refuses, and the type in which each kind of cell
// stores a value.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/column_interface.h>
#include <ox220obj/control_type_interface.h>

#include "controls/edit.h"
#include "controls/options.h"
#include "controls/progress.h"
#include "controls/rating.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

// The columns of the test's table, by index.
enum ColumnIndex : int32_t { kCode, kQuantity, kDone, kLevel, kStars, kNote, kDelay, kPrice };

class ColumnProperties : public ColumnsOnAWindowBase {
 protected:
  // A text, a numeric, a check-box, a progress-bar, a rating, a label, a duration column, and a numeric column
  // whose edit takes an empty input for the null value.
  void OpenTable() {
    Control design = CodeQuantityDoneTable(600);
    auto& part = design.Own<TablePart>();
    part.Column(L"Level", ProgressBar(L"cellLevel"), 80);
    part.Column(L"Stars", Rating(L"cellStars"), 80).Column(L"Note", Label(L"cellNote"), 80);
    Control delay = Edit(L"cellDelay");
    delay.Own<EditPart>().Kind(EditKind::kDuration);
    part.Column(L"Delay", std::move(delay), 60);
    Control price = Edit(L"cellPrice");
    price.Own<EditPart>().Kind(EditKind::kNumeric).nullWhenEmpty = 1;
    part.Column(L"Price", std::move(price), 60);
    ASSERT_NE(OpenOrders(std::move(design), 620, 160), nullptr);
  }
};

// One write of a property on a column and what reads back: a refused value leaves the last accepted one, and an
// error refusal reaches the caller.
struct Write {
  ColumnIndex column;
  Property property;
  bool isText;
  int32_t number;
  std::wstring text;
  std::wstring expected;
  bool raises = false;
};
Write Number(ColumnIndex c, Property p, int32_t n, std::wstring expected) { return {c, p, false, n, L"", expected}; }
Write Text(ColumnIndex c, Property p, std::wstring t, std::wstring expected) { return {c, p, true, 0, t, expected}; }
Write Raising(ColumnIndex c, Property p, int32_t n, std::wstring expected) {
  return {c, p, false, n, L"", expected, true};
}

TEST_F(ColumnProperties, WhatAColumnKeepsReadsBackAndWhatItRefusesLeavesTheLastValue) {
  OpenTable();
  const std::wstring unset = std::to_wstring(static_cast<int32_t>(0xFF000001));
  // Columns start with these.
  for (const auto& [property, expected] : std::vector<std::pair<Property, std::wstring>>{
           {Property::kInverted170, L"1"},
           {Property::kInteger154, L"-1"},
           {Property::kInteger176, L"-1"},
           {Property::kTriState326, L"-1"},
           {Property::kColourCode329, unset},
           {Property::kSpacing, L"3"},
           {Property::kStyleLength, L"0"},
           {Property::kTextColour, L"-1"},
           {Property::kZeroIsEmpty, L"0"},
       })
    EXPECT_EQ(Get(Column(kCode), property).text, expected) << static_cast<int32_t>(property);

  const std::vector<Write> writes = {
      Text(kCode, Property::kCaption, L"Reference", L"Reference"),
      Text(kCode, Property::kCaptions, L"Ref", L"Ref"),
      Number(kCode, Property::kWidthRate, 30, L"30"),
      Number(kCode, Property::kWidthRate, -5, L"30"),
      Number(kCode, Property::kEllipsis, 0x40000, L"262144"),
      Number(kCode, Property::kEllipsis, 1, L"262144"),
      Number(kCode, Property::kInteger154, 7, L"7"),
      Number(kCode, Property::kInverted170, 0, L"0"),
      Number(kCode, Property::kInteger176, 0, L"0"),
      Number(kCode, Property::kInteger176, 5, L"0"),
      Number(kCode, Property::kTriState326, 1, L"1"),
      Number(kCode, Property::kTriState326, 2, L"1"),
      Number(kCode, Property::kColourCode329, 0x123456, L"1193046"),
      Text(kCode, Property::kColourCode329, L"", unset),
      Number(kCode, Property::kColourCode345, -3, unset),
      Number(kCode, Property::kMergeWithNext, 2, L"2"),
      Number(kCode, Property::kMergeWithNext, 0, L"0"),
      Number(kCode, Property::kTextColour, 255, L"255"),
      Number(kCode, Property::kTextColour, static_cast<int32_t>(0xFF000000), L"-1"),
      Number(kCode, Property::kBackgroundColour, 0x030201, L"197121"),
      Number(kCode, Property::kBackgroundColour, static_cast<int32_t>(0xFFFFFFFF), L"-1"),
      Number(kCode, Property::kHorizontalAlignment, 2, L"2"),
      // A rating cell takes no text kind: the column keeps its own.
      Raising(kStars, Property::kHorizontalAlignment, 2, L"0"),
      Number(kCode, Property::kInitialVisible, 0, L"0"),
      Number(kCode, Property::kColumnFlag83, 0, L"0"),
      Text(kCode, Property::kTooltipText, L"The order's code", L"The order's code"),
      Number(kCode, Property::kMultiline, 1, L"1"),
      // The character set goes to the column's font, which reads it back.
      Number(kCode, Property::kCharacterSet, 162, L"162"),
      // Lengths in the table's unit, whatever the resolution; never below 0.
      Number(kCode, Property::kStyleLength, 6, L"6"),
      Number(kCode, Property::kStyleLength, -4, L"0"),
      Number(kCode, Property::kSpacing, 5, L"5"),
      Number(kCode, Property::kSpacing, -2, L"0"),
  };
  for (const Write& w : writes) {
    host::HostValue value = w.isText ? host::HostValue(w.text) : host::HostValue(w.number);
    if (w.raises)
      EXPECT_ANY_THROW(Set(Column(w.column), w.property, value)) << static_cast<int32_t>(w.property);
    else
      Set(Column(w.column), w.property, value);
    EXPECT_EQ(Get(Column(w.column), w.property).text, w.expected)
        << static_cast<int32_t>(w.property) << " written " << (w.isText ? w.text : std::to_wstring(w.number));
  }
  // Both title numbers are one title.
  EXPECT_EQ(Get(Column(kCode), Property::kCaption).text, L"Ref");
}

// A merge other than 0 or 2 is a value that the property does not take: it is reported about the table, with the
// value, and the columns stay merged as they were.
TEST_F(ColumnProperties, AMergeValueOtherThanZeroOrTwoIsReportedAndChangesNothing) {
  constexpr uint32_t kValueNotTaken = 10629;
  OpenTable();
  host::RuntimeAnswers& answers = host::Answers();
  answers.warnings = true;
  host::ClearReportedErrors();
  Set(Column(kCode), Property::kMergeWithNext, 2);
  EXPECT_TRUE(host::ReportedErrors().empty());
  Set(Column(kCode), Property::kMergeWithNext, 5);
  answers.warnings = false;
  EXPECT_EQ(Get(Column(kCode), Property::kMergeWithNext).text, L"2");
  const std::vector<host::ReportedError> reported = host::ReportedErrors();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].identifier, kValueNotTaken);
  EXPECT_NE(reported[0].message.find(L"Orders"), std::wstring::npos) << reported[0].message;
  EXPECT_NE(reported[0].message.find(L"5"), std::wstring::npos) << reported[0].message;
}

TEST_F(ColumnProperties, LengthsReadInTheTablesUnitAndAnInitialWidthLeavesTheCurrentWidth) {
  OpenTable();
  CChamp* code = Column(kCode);
  // A column is as high as its table, as the table's own property reads it.
  EXPECT_EQ(Get(code, Property::kHeight).text, (*window)[L"Orders"].Text(Property::kHeight));
  EXPECT_EQ(Get(code, Property::kHeight).text, std::to_wstring(ox::test::Screen::Scaled(120)));
  const LONG width = ColumnRect(kQuantity).left - ColumnRect(kCode).left;
  EXPECT_EQ(width, ox::test::Screen::Scaled(60));
  // Columns stand side by side from the same top: the next one starts where this one's width ends.
  CChamp* quantity = Column(kQuantity);
  EXPECT_EQ(std::stoi(Get(quantity, Property::kX).text) - std::stoi(Get(code, Property::kX).text),
            std::stoi(Get(code, Property::kWidth).text));
  EXPECT_EQ(Get(quantity, Property::kY).text, Get(code, Property::kY).text);
  EXPECT_GE(std::stoi(Get(code, Property::kX).text), 0);
  host::HostValue initial(int32_t{90});
  Set(code, Property::kInitialWidth, initial);
  EXPECT_EQ(Get(code, Property::kInitialWidth).text, L"90");
  EXPECT_EQ(ColumnRect(kQuantity).left - ColumnRect(kCode).left, width);
}

TEST_F(ColumnProperties, EachKindOfCellStoresAValueInItsOwnType) {
  OpenTable();
  face->nAjouteLigneTexte(L"A1\t3\t0\t0\t0\tnew\t", 1);
  struct Case {
    ColumnIndex column;
    std::wstring written;
    uint8_t code;  // the VM's type of what reads back: 1 boolean, 12 real, 27 a duration
    std::wstring text;
  };
  // Read back through the column, for its current row: a duration cell's stored text (1 h 30) is a duration.
  (*window)[L"Orders"].Set(Property::kValue, 1);
  for (const Case& c : {Case{kDone, L"1", 1, L"1"}, Case{kLevel, L"40", 12, L"40"}, Case{kStars, L"2", 12, L"2"},
                        Case{kDelay, L"0013000000", 27, L"013000000"}}) {
    host::HostValue value(c.written);
    Set(Column(c.column, 1), Property::kValue, value);
    const host::ValueReport read = Get(Column(c.column), Property::kValue);
    EXPECT_EQ(read.code, c.code) << c.column;
    EXPECT_EQ(read.text, c.text) << c.column;
  }
  host::HostValue note(std::wstring(L"Fragile"));
  Set(Column(kNote, 1), Property::kValue, note);
  const host::ValueReport text = Get(Column(kNote, 1), Property::kValue);
  EXPECT_EQ(text.text, L"Fragile");
  EXPECT_TRUE(text.code == 16 || text.code == 110 || text.code == 18 || text.code == 19) << int{text.code};
}

TEST_F(ColumnProperties, OnlyAnEditThatTakesAnEmptyInputForNullReadsAnEmptyNumberAsNull) {
  OpenTable();
  face->nAjouteLigneTexte(L"A1\t\t0\t0\t0\tnew\t\t", 1);
  (*window)[L"Orders"].Set(Property::kValue, 1);
  const host::ValueReport quantity = Get(Column(kQuantity), Property::kValue);
  EXPECT_FALSE(quantity.null);
  EXPECT_EQ(quantity.text, L"0");
  EXPECT_TRUE(Get(Column(kPrice), Property::kValue).null);
}

TEST_F(ColumnProperties, AColumnMadeMultiLineFitsItsRowsToItsWrappedTexts) {
  OpenTable();
  face->nAjouteLigneTexte(L"A long code that wraps\t3\t0\t0\t0\tnew\t\t", 1);
  const int before = std::stoi(Get(Column(kCode, 1), Property::kHeight).text);
  host::HostValue on(int32_t{1});
  Set(Column(kCode), Property::kMultiline, on);
  EXPECT_GT(std::stoi(Get(Column(kCode, 1), Property::kHeight).text), before);
}

TEST_F(ColumnProperties, TheColumnsInterfaceObjectAnswersFromItsTableAndItsCellControl) {
  OpenTable();
  auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(kCode));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->nGetNature(), 1);
  EXPECT_EQ(reference->bAffichable(), OXTRUE) << "its table has a window";
  // The attached word is the cell control's.
  reference->SetMotAttache(77);
  auto* column = static_cast<IInterfaceColonne*>(reference);
  auto* cell = static_cast<IInterfaceChampType*>(column->pclGetInterfaceCellule());
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->nGetValeurAssociee(), 77);
  EXPECT_EQ(reference->nGetMotAttache(), 77);
  cell->nLibere();
  reference->nLibere();
}

TEST_F(ColumnProperties, AValueGivenToAColumnGoesToTheCurrentRowsCell) {
  OpenTable();
  face->nAjouteLigneTexte(L"A1\t3\t0\t0\t0\tnew", 1);
  face->nAjouteLigneTexte(L"A2\t4\t0\t0\t0\tnew", 1);
  host::HostValue none(std::wstring(L"9"));
  Set(Column(kQuantity), Property::kValue, none);
  EXPECT_EQ(Get(Column(kQuantity, 1), Property::kValue).text, L"3") << "no current row, no cell written";
  (*window)[L"Orders"].Set(Property::kValue, 2);
  host::HostValue twelve(std::wstring(L"12"));
  Set(Column(kQuantity), Property::kValue, twelve);
  const host::ValueReport second = Get(Column(kQuantity, 2), Property::kValue);
  EXPECT_EQ(second.text, L"12");
  EXPECT_NE(second.code, 16) << "the numeric column converts the text it was given";
  EXPECT_EQ(Get(Column(kQuantity), Property::kValue).text, L"12");
  EXPECT_EQ(Get(Column(kQuantity, 1), Property::kValue).text, L"3");
}

// A column written as selected is marked in its table: its cells read as selected, the other columns' do not, and
// unselected the mark goes.
TEST_F(ColumnProperties, AColumnWrittenAsSelectedMarksItsCells) {
  OpenTable();
  face->nAjouteLigneTexte(L"A1\t3\t0\t0\t0\tnew", 1);
  face->nAjouteLigneTexte(L"A2\t4\t0\t0\t0\tnew", 1);
  EXPECT_EQ(Get(Column(kQuantity), Property::kSelected).text, L"0");
  Set(Column(kQuantity), Property::kSelected, 1);
  EXPECT_EQ(Get(Column(kQuantity), Property::kSelected).text, L"1");
  EXPECT_EQ(Get(Column(kCode), Property::kSelected).text, L"0");
  for (int32_t row : {1, 2}) {
    EXPECT_EQ(Get(Column(kQuantity, row), Property::kSelected).text, L"1") << row;
    EXPECT_EQ(Get(Column(kCode, row), Property::kSelected).text, L"0") << row;
  }
  Set(Column(kQuantity), Property::kSelected, 0);
  EXPECT_EQ(Get(Column(kQuantity), Property::kSelected).text, L"0");
  EXPECT_EQ(Get(Column(kQuantity, 2), Property::kSelected).text, L"0");
}

}  // namespace
}  // namespace ox::authoring
