// The properties that a table's column hands on by number, written and read through the real DLLs as the VM does:
// each reaches its cell control (or its table) under its own number, reads back what that object keeps, and draws
// the table again only where the column says so; and the column's own options that only some cells take.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/column_interface.h>

#include "controls/edit.h"
#include "controls/options.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

enum ColumnIndex : int32_t { kCode, kQuantity, kDone };

class CarriedProperties : public ColumnsOnAWindowBase {
 protected:
  // A text edit, a numeric edit and a check-box column.
  void OpenTable() { ASSERT_NE(OpenOrders(CodeQuantityDoneTable(400), 420, 160), nullptr); }
  // The column's cell control, as the library's object.
  CChamp* Cell(int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    void* raw = static_cast<IInterfaceColonne*>(reference)->pclGetInterfaceCellule();
    reference->nLibere();
    if (!raw) return nullptr;
    // A control's interface: its common table after its type table.
    auto* cell = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(raw) + sizeof(void*));
    auto* object = reinterpret_cast<CChamp*>(cell->pclGetObjet());
    cell->nLibere();
    return object;
  }
  // Whether writing the property drew the table again: its window is left with something to paint.
  bool Redraws(ColumnIndex column, Property property, host::HostValue& value) {
    ValidateRect(hwnd, nullptr);
    Set(Column(column), property, value);
    return GetUpdateRect(hwnd, nullptr, FALSE) != FALSE;
  }
};

// One property written on a column: what the column and its cell control then read, and whether the table was
// drawn again.
struct Carried {
  Property property;
  ColumnIndex column;
  std::wstring written;
  std::wstring read;
  bool redraws;
};

TEST_F(CarriedProperties, EachReachesTheCellControlUnderItsNumberAndRedrawsWhereTheColumnSays) {
  OpenTable();
  const std::vector<Carried> rows = {
      {Property::kSecondText, kCode, L"Second", L"Second", false},
      {Property::kExtraText, kCode, L"Extra", L"Extra", false},
      {Property::kInputMask, kCode, L"1", L"1", false},
      {Property::kMaximumLength, kCode, L"1", L"1", true},
      {Property::kInteger19, kCode, L"0", L"0", false},
      {Property::kInitialState, kCode, L"1", L"1", false},
      {Property::kText37, kCode, L"Thirty-seven", L"Thirty-seven", false},
      {Property::kCellText59, kCode, L"Fifty-nine", L"Fifty-nine", false},
      {Property::kInputType, kCode, L"1", L"1", true},
      {Property::kDisplayMask, kCode, L"1", L"1", true},
      {Property::kCalculatorButton, kCode, L"1", L"1", true},
      {Property::kMinimum, kCode, L"2", L"2", true},
      {Property::kMaximum, kCode, L"9", L"9", true},
      {Property::kAlias, kCode, L"Reference", L"Reference", false},
      {Property::kSavedWhenHidden, kCode, L"1", L"1", true},
      {Property::kSelectAllOnFocus, kCode, L"0", L"0", false},
      // A check box keeps its own word of zero values; the edit cell's word behind the column's is another.
      {Property::kZeroIsEmpty, kDone, L"1", L"1", true},
      // The cell control's reading order, with no redraw of the table.
      {Property::kReadingOrder, kCode, L"1", L"1", false},
  };
  for (const Carried& row : rows) {
    host::HostValue value(row.written);
    const bool redrew = Redraws(row.column, row.property, value);
    const int32_t number = static_cast<int32_t>(row.property);
    EXPECT_EQ(Get(Column(row.column), row.property).text, row.read) << number;
    EXPECT_EQ(Get(Cell(row.column), row.property).text, row.read) << number << ": the cell control's own";
    EXPECT_EQ(redrew, row.redraws) << number;
  }
}

TEST_F(CarriedProperties, WhatTheCellControlRefusesReachesTheCallerAndReadsAsTheDefault) {
  OpenTable();
  struct Refused {
    Property property;
    ColumnIndex column;
    std::wstring read;  // what the column then answers
  };
  // Read only on the column whatever the cell, and what a check box takes from no one.
  for (const Refused& row :
       {Refused{Property::kSelectionKeptShown, kCode, L"0"}, Refused{Property::kReadOnlyFlag162, kCode, L"0"},
        Refused{Property::kMaximumLength, kDone, L"0"}, Refused{Property::kDisplayMask, kDone, L""},
        Refused{Property::kInputMask, kDone, L"0"}}) {
    const int32_t number = static_cast<int32_t>(row.property);
    host::HostValue value(std::wstring(L"1"));
    EXPECT_ANY_THROW(Set(Column(row.column), row.property, value)) << number;
    EXPECT_EQ(Get(Column(row.column), row.property).text, row.read) << number;
  }
}

// The table's display switch is the table's own: the column keeps nothing of it.
TEST_F(CarriedProperties, TheDisplaySwitchReadsAndWritesTheTablesOwn) {
  OpenTable();
  EXPECT_EQ(Get(Column(kQuantity), Property::kDisplayActive).text, Orders().Text(Property::kDisplayActive));
  Set(Column(kQuantity), Property::kDisplayActive, 0);
  EXPECT_EQ(Orders().Text(Property::kDisplayActive), L"0");
  EXPECT_EQ(Get(Column(kCode), Property::kDisplayActive).text, L"0");
  Set(Column(kCode), Property::kDisplayActive, 1);
  EXPECT_EQ(Orders().Text(Property::kDisplayActive), L"1");
}

// The text options go to an edit cell of text kind and to no other cell: a numeric edit's read false and keep
// what they had.
TEST_F(CarriedProperties, TextOptionsReachOnlyATextEdit) {
  OpenTable();
  for (Property property : {Property::kRichText, Property::kSpellingOption, Property::kTextKindOption}) {
    const int32_t number = static_cast<int32_t>(property);
    const std::wstring before = Get(Cell(kQuantity), property).text;
    Set(Column(kQuantity), property, 1);
    EXPECT_EQ(Get(Column(kQuantity), property).text, L"0") << number;
    EXPECT_EQ(Get(Cell(kQuantity), property).text, before) << number << ": the numeric cell was left alone";
    EXPECT_EQ(Get(Column(kDone), property).text, L"0") << number;
  }
  Set(Column(kCode), Property::kSpellingOption, 1);
  EXPECT_EQ(Get(Column(kCode), Property::kSpellingOption).text, Get(Cell(kCode), Property::kSpellingOption).text);
  EXPECT_EQ(Get(Cell(kCode), Property::kSpellingOption).text, L"1");
}

TEST_F(CarriedProperties, TheOptionBitsStayOnTheColumnAndTheWholeWordGoesToTheCell) {
  OpenTable();
  Set(Column(kCode), Property::kOptions, 0x30000);
  EXPECT_EQ(Get(Column(kCode), Property::kColumnFlag83).text, L"1");
  EXPECT_EQ(Get(Column(kCode), Property::kColumnFlag84).text, L"1");
  const int32_t read = std::stoi(Get(Column(kCode), Property::kOptions).text);
  EXPECT_EQ(read & 0x70000, 0x30000);
  Set(Column(kCode), Property::kColumnFlag84, 0);
  EXPECT_EQ(std::stoi(Get(Column(kCode), Property::kOptions).text) & 0x70000, 0x10000);
}

TEST_F(CarriedProperties, AStateOf0x4000ShowsTheColumnAndTwoHidesIt) {
  OpenTable();
  Set(Column(kQuantity), Property::kState, 2);
  EXPECT_EQ(Get(Column(kQuantity), Property::kVisible).text, L"0");
  Set(Column(kQuantity), Property::kState, 0x4000);
  EXPECT_EQ(Get(Column(kQuantity), Property::kVisible).text, L"1");
  // The state reads as the cell control's, which the column gave the value to.
  Set(Column(kQuantity), Property::kState, 1);
  EXPECT_EQ(Get(Column(kQuantity), Property::kState).text, Get(Cell(kQuantity), Property::kState).text);
  EXPECT_EQ(Get(Column(kQuantity), Property::kState).text, L"1");
  Set(Column(kQuantity), Property::kState, 0);
  EXPECT_EQ(Get(Column(kQuantity), Property::kState).text, L"0");
}

TEST_F(CarriedProperties, AMinimumAboveTheWidthWidensTheColumnAndALowerOneNarrowsNothing) {
  OpenTable();
  // The table's lengths are its screen's pixels.
  const auto width = [&] { return ColumnRect(kQuantity).left - ColumnRect(kCode).left; };
  const LONG wider = width() + 30;
  Set(Column(kCode), Property::kMinimumWidth, wider);
  EXPECT_EQ(Get(Column(kCode), Property::kMinimumWidth).text, std::to_wstring(wider));
  EXPECT_EQ(width(), wider);
  Set(Column(kCode), Property::kMinimumWidth, 20);
  EXPECT_EQ(Get(Column(kCode), Property::kMinimumWidth).text, L"20");
  EXPECT_EQ(width(), wider);
}

TEST_F(CarriedProperties, TheTooltipTheCursorAndTheKindAreTheCellControls) {
  OpenTable();
  host::HostValue tip(std::wstring(L"The order's code"));
  Set(Column(kCode), Property::kTooltip, tip);
  EXPECT_EQ(Get(Cell(kCode), Property::kTooltip).text, L"The order's code");
  EXPECT_EQ(Get(Column(kCode), Property::kTooltip).text, L"The order's code");
  // An edit cell takes a cursor and has none to read: the column reads the empty text.
  EXPECT_NO_THROW(Set(Column(kCode), Property::kCursor, 2));
  EXPECT_ANY_THROW(Get(Cell(kCode), Property::kCursor));
  EXPECT_EQ(Get(Column(kCode), Property::kCursor).text, L"");
  // The kind of cell is the cell control's own type; the column's kind refuses a write.
  EXPECT_EQ(Get(Column(kDone), Property::kType).text, Get(Cell(kDone), Property::kType).text);
  EXPECT_ANY_THROW(Set(Column(kDone), Property::kType, 3));
  EXPECT_ANY_THROW(Set(Column(kDone), Property::kDisplayedValue, 3));
}

// A cell keeps its own values of a few properties, row by row, with their defaults where none was written; the
// others it hands to its column.
TEST_F(CarriedProperties, ACellKeepsItsOwnListOfPropertiesAndHandsTheRestToItsColumn) {
  OpenTable();
  face->nAjouteLigneTexte(L"A1\t3\t0", 1);
  face->nAjouteLigneTexte(L"A2\t4\t0", 1);
  struct Own {
    Property property;
    std::wstring written;
    std::wstring unset;
  };
  for (const Own& own : {Own{Property::kTooltip, L"First row", L""}, Own{Property::kInputMask, L"999", L""},
                         Own{Property::kMinimum, L"2", L"0"}, Own{Property::kMaximum, L"9", L"0"},
                         Own{Property::kCellText59, L"Fifty-nine", L""}, Own{Property::kCellList164, L"One", L""},
                         Own{Property::kTextTemplate, L"Template", L""}, Own{Property::kCellInteger175, L"5", L"-1"},
                         Own{Property::kDisplayMask, L"99", L""}}) {
    const int32_t number = static_cast<int32_t>(own.property);
    EXPECT_EQ(Get(Column(kCode, 1), own.property).text, own.unset) << number;
    host::HostValue value(own.written);
    Set(Column(kCode, 1), own.property, value);
    EXPECT_EQ(Get(Column(kCode, 1), own.property).text, own.written) << number;
    EXPECT_EQ(Get(Column(kCode, 2), own.property).text, own.unset) << number << ": the other row's cell";
  }
  EXPECT_EQ(Get(Column(kCode), Property::kTooltip).text, L"") << "the column's own tooltip stays";
  // Handed to the column: what one cell is given, every cell of the column reads.
  host::HostValue extra(std::wstring(L"Extra"));
  Set(Column(kCode, 1), Property::kExtraText, extra);
  EXPECT_EQ(Get(Column(kCode), Property::kExtraText).text, L"Extra");
  EXPECT_EQ(Get(Column(kCode, 2), Property::kExtraText).text, L"Extra");
  EXPECT_EQ(Get(Column(kDone, 1), Property::kType).text, Get(Column(kDone), Property::kType).text);
  const auto width = [&] { return ColumnRect(kQuantity).left - ColumnRect(kCode).left; };
  const LONG wider = width() + 20;
  Set(Column(kCode, 2), Property::kWidth, wider);
  EXPECT_EQ(width(), wider);
  EXPECT_EQ(Get(Column(kCode, 1), Property::kWidth).text, std::to_wstring(wider));
  Set(Column(kQuantity, 1), Property::kVisible, 0);
  EXPECT_EQ(Get(Column(kQuantity), Property::kVisible).text, L"0");
  EXPECT_EQ(Get(Column(kQuantity, 2), Property::kVisible).text, L"0");
}

// Whether the table keeps its filters and its sort for the next opening reads as it was last written.
TEST_F(CarriedProperties, TheTableRemembersItsFilterAndItsSortAsWritten) {
  OpenTable();
  for (Property property : {Property::kRememberFilter, Property::kRememberSort}) {
    const int32_t number = static_cast<int32_t>(property);
    for (int32_t written : {1, 0, 7}) {
      Orders().Set(property, written);
      EXPECT_EQ(Orders().Text(property), written ? L"1" : L"0") << number << " written " << written;
    }
    Orders().Set(property, 0);
  }
}

}  // namespace
}  // namespace ox::authoring
