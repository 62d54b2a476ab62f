// A table on a window that the library opens by name, and its columns and cells reached as the VM reaches them:
// by their interface objects, with their properties written and read through the module object.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TABLE_COLUMN_WINDOW_FIXTURE_H_
#define TESTS_CONTROLS_TABLE_TABLE_TABLE_COLUMN_WINDOW_FIXTURE_H_

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/exports.h>
#include <ox220obj/functions.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/options.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {

class ColumnsOnAWindowBase : public AuthoredWindowTest {
 protected:
  // The stripes that `Stripe` gives a table's rows, and the rows' height at 96 dpi.
  static constexpr COLORREF kRowColour = RGB(250, 250, 250);
  static constexpr COLORREF kOddRowColour = RGB(200, 230, 250);
  static constexpr int kRowHeight96 = 18;
  // The distance from one row's top to the next one's on the screen: a row's own height and the pixel of the grid
  // line below it.
  static int RowPitch() { return ox::test::Screen::Scaled(kRowHeight96) + 1; }
  static void Stripe(TablePart& part) {
    part.tableStyle.header.background = kRowColour;
    part.tableStyle.header2.background = kOddRowColour;
  }
  // The table "Orders" of that width whose first columns are a text edit "Code", a numeric edit "Qty" and a
  // check box "Done".
  static Control CodeQuantityDoneTable(int32_t width) {
    Control design = Table(L"Orders").At(8, 8, width, 120);
    Control quantity = Edit(L"cellQty");
    quantity.Own<EditPart>().Kind(EditKind::kNumeric);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Qty", std::move(quantity), 60);
    part.Column(L"Done", CheckBox(L"cellDone"), 40);
    return design;
  }
  // The pixels of a row between two x positions (96 dpi) that are not its row's stripe.
  int InkIn(const ox::test::Capture& capture, int row, int left96, int right96) const {
    const int h = RowPitch();
    const COLORREF stripe = row % 2 == 0 ? kRowColour : kOddRowColour;
    int ink = 0;
    for (int y = row * h + 2; y < (row + 1) * h - 2; ++y)
      for (int x = ox::test::Screen::Scaled(left96) + 2; x < ox::test::Screen::Scaled(right96) - 2; ++x)
        if (capture.Pixel(POINT{x, y}) != stripe) ++ink;
    return ink;
  }
  // The screen point in a cell of a 0-based row, at x96 from the table's left at 96 dpi (the rows start at the
  // client area's top).
  POINT CellPoint(int row, int x96) const {
    POINT point{ox::test::Screen::Scaled(x96), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  // A click with the real mouse, then the time of a double click goes by, so that the next click is one of its own.
  static void Click(POINT point) {
    ox::test::InputBatch().MoveTo(point).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  // The edit that has the focus is a shown child of the table standing over the cell of that row and x position.
  bool EditorOver(int row, int x96) const {
    const HWND focus = GetFocus();
    if (!focus || GetParent(focus) != hwnd || !IsWindowVisible(focus)) return false;
    RECT rc{};
    GetWindowRect(focus, &rc);
    const POINT p = CellPoint(row, x96);
    return PtInRect(&rc, p) != 0;
  }
  // The table's client area after it painted itself again.
  ox::test::Capture Repainted() const {
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return ox::test::Capture::Window(hwnd);
  }
  // Closes the toast that the table showed (a restored filter's summary) rather than waiting for its time to end.
  static void CloseToast() {
    const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(TheHost().Library().Entry("ZLE_hHandle"));
    const HWND toast = handle ? handle(0, L"OmbrixXev_FenetreToast") : nullptr;
    if (!toast) return;
    PostMessageW(toast, WM_CLOSE, 0, 0);
    ox::test::PumpUntil([&] { return !IsWindow(toast); });
  }
  void TearDown() override {
    for (CChamp* cell : cells) static_cast<IObjetRacine*>(static_cast<void*>(cell))->nLibereReference();
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  // Opens a window of that size with the table `design` named "Orders", and waits until the table shows.
  IInterfaceChampTable* OpenOrders(Control design, int32_t width, int32_t height) {
    return FindOrders(Open(Window(L"Tables").Size(width, height).Add(std::move(design))));
  }
  // Opens a table whose columns are wider than it and draws it with its bar across: the system keeps what it makes
  // for the first such bar that it draws for the whole process, which a warm-up does before the tests count handles.
  void OpenATableWithABarAcross() {
    Control design = Table(L"Orders").At(16, 16, 120, 80);
    design.Own<TablePart>().Column(L"A", Edit(L"cellA"), 80).Column(L"B", Edit(L"cellB"), 80);
    ASSERT_NE(OpenOrders(std::move(design), 200, 150), nullptr);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    Repainted();
    // The bar goes when the columns fit, and comes back with a wider one, its thumb at its smallest for the widest.
    for (int width : {20, 80, 30000}) {
      face->SetLargeurColonne(1, ox::test::Screen::Scaled(width));
      ox::test::PumpFor(std::chrono::milliseconds(100));
      Repainted();
    }
  }
  // The window "Tables" with the table `design`, whose code fills the table with `rows` rows "n\tTown n\t3n" from 0
  // on when the window initialises.
  static Window TownsWindow(Control design, int rows) {
    Window tables = Window(L"Tables").Size(380, 220).Add(std::move(design));
    tables.On(Event::kInitialise, [rows] {
      auto* root = static_cast<IObjetRacine*>(TheHost().FindControlObject(L"Tables", L"Orders"));
      void* raw = root ? root->pclGetInterface() : nullptr;
      auto* table = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
      if (!table) return;
      for (int r = 0; r < rows; ++r) {
        const std::wstring row = std::to_wstring(r) + L"\tTown " + std::to_wstring(r) + L"\t" + std::to_wstring(r * 3);
        table->nAjouteLigneTexte(row.c_str(), 0);
      }
      table->nLibere();
    });
    return tables;
  }
  // Closes the window and lets go of the table's interface and its cells, as the fixture does after a test.
  void CloseOrders() {
    for (CChamp* cell : cells) static_cast<IObjetRacine*>(static_cast<void*>(cell))->nLibereReference();
    cells.clear();
    if (face) face->nLibere();
    face = nullptr;
    window->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  }
  // Takes the table "Orders" of an open window, and waits until it shows.
  IInterfaceChampTable* FindOrders(OpenWindow& opened) {
    window = &opened;
    ControlHandle table = (*window)[L"Orders"];
    EXPECT_TRUE(table.Exists());
    hwnd = table.Hwnd();
    auto* root = static_cast<IObjetRacine*>(table.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); }));
    return face;
  }
  // A key pressed and released, and its messages handled.
  void Press(WORD key) {
    ox::test::Keyboard().Press(key);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // What Ctrl+C on the focused table puts on the clipboard: its selected rows, or its selected cells.
  std::wstring CopiedWithCtrlC() { return ox::test::CopiedWithCtrlC(window->Hwnd(), hwnd); }
  // A click at a point of the screen, with a modifier key held when one is given: the key, the press and the release
  // are queued at once, so that the press carries the key.
  static void ClickWith(POINT point, WORD modifier = 0) {
    ox::test::Mouse().MoveTo(point);
    ox::test::InputBatch batch;
    if (modifier) batch.KeyDown(modifier);
    batch.Click();
    if (modifier) batch.KeyUp(modifier);
    batch.Send();
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  // The text of the cell at a 0-based row and a column, as the language reads COL[row]: the column's element at the
  // row's 1-based index, then its value; "?" when there is no such cell.
  std::wstring CellText(int32_t row, int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    if (!reference) return L"?";
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    if (!cell) return L"?";
    std::wstring text = Get(reinterpret_cast<CChamp*>(cell), Property::kValue).text;
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    return text;
  }
  // The library's object of a column, or of the cell of a 1-based row in it.
  CChamp* Column(int32_t n, int32_t row = 0) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(n));
    if (!reference) return nullptr;
    void* object = row > 0 ? static_cast<void*>(reference->pclGetElementIndice(row))
                           : static_cast<void*>(reference->pclGetObjet());
    reference->nLibere();
    // A cell comes with a reference of its own, dropped with the test.
    if (row > 0 && object) cells.push_back(static_cast<CChamp*>(object));
    return static_cast<CChamp*>(object);
  }
  // The table's handle on its window.
  ControlHandle Orders() { return (*window)[L"Orders"]; }
  // The language function of that number called on the table "Orders", which comes first as the language designates
  // a control, then the arguments given and the further arguments of a variable syntax.
  host::CallResult TryOnOrders(int32_t function, const std::vector<host::Argument>& arguments = {},
                               const std::vector<host::Argument>& further = {}) {
    host::Functions functions(TheHost().Library());
    EXPECT_TRUE(functions.Ready());
    auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
    std::vector<host::Argument> all{host::Argument::Object(reference->pclGetElement(), arg::kControlDesignation)};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return functions.Call(function, all, further);
  }
  // The same, which must report no error.
  host::CallResult CallOnOrders(int32_t function, const std::vector<host::Argument>& arguments = {},
                                const std::vector<host::Argument>& further = {}) {
    host::CallResult result = TryOnOrders(function, arguments, further);
    EXPECT_FALSE(result.Failed()) << "function " << function << ": error " << result.error.number;
    return result;
  }
  // How many times the library raised that event of the table "Orders" since the raised events were last cleared.
  int RaisedByOrders(Event event) {
    const uint64_t table = Orders().Identifier();
    int n = 0;
    for (const host::RaisedEvent& raised : host::RaisedEvents())
      if (raised.identifier == table && raised.event == static_cast<int32_t>(event)) ++n;
    return n;
  }
  // Writes a property of one cell as the language does: the column's element at the row's 1-based index.
  void SetCell(int32_t row, int32_t column, Property property, int32_t value) {
    host::HostValue v(value);
    SetCell(row, column, property, v);
  }
  void SetCell(int32_t row, int32_t column, Property property, host::HostValue& v) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    ASSERT_NE(reference, nullptr);
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    ASSERT_NE(cell, nullptr);
    auto* root = reinterpret_cast<IObjetRacine*>(cell);
    auto* element = static_cast<IReferenceChamp*>(root->pclGetInterface());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->nSetPropriete(static_cast<int32_t>(property), static_cast<CValeur*>(v.Raw())), 1);
    element->nLibere();  // the interface's reference
    root->nLibereReference();
  }
  // The table's second table, right after the type table: {type table, common table, control}; its element at a
  // 1-based index is a row.
  IReferenceChamp* Common() const {
    return reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  }
  // Writes a property of a 0-based row through its row element, as the language writes TABLE[row].
  void SetRow(int32_t row, Property property, int32_t number) {
    host::HostValue value(number);
    SetRow(row, property, value);
  }
  void SetRow(int32_t row, Property property, host::HostValue& value) {
    CObjet* element = Common()->pclGetElementIndice(row + 1);
    ASSERT_NE(element, nullptr);
    Set(reinterpret_cast<CChamp*>(element), property, value);
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  }
  // The member of that name of an element or a control, as the language reads "owner.name", with a reference of the
  // caller's (the library answers it without one); null when there is none.
  static CObjet* Member(CObjet* owner, const wchar_t* name) {
    auto* reference = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(owner)->pclGetInterface());
    CObjet* found = reference ? reference->pclChercheMembre(name, 1) : nullptr;
    if (found) reinterpret_cast<IObjetRacine*>(found)->AjouteReference();
    if (reference) reference->nLibere();
    return found;
  }
  static void Release(CObjet* object) {
    if (object) reinterpret_cast<IObjetRacine*>(object)->nLibereReference();
  }
  void Set(CChamp* object, Property property, host::HostValue& value) {
    window->GetHost().Module()->SetPropriete(object, static_cast<int32_t>(property),
                                             static_cast<CValeur*>(value.Raw()));
  }
  void Set(CChamp* object, Property property, int32_t number) {
    host::HostValue value(number);
    Set(object, property, value);
  }
  host::ValueReport Get(CChamp* object, Property property) {
    host::HostValue value;
    window->GetHost().Module()->GetPropriete(object, static_cast<int32_t>(property),
                                             static_cast<CValeur*>(value.Raw()));
    return value.Read();
  }
  RECT ColumnRect(int32_t n) {
    RECT rc{};
    face->GetRectangleColonneAvecTitre(n, &rc);
    return rc;
  }
  // The centre of a column's title on the screen.
  POINT Title(int32_t column) {
    RECT rect{};
    face->GetRectangleTitreColonne(column, &rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  // Right-clicks there and chooses that command (0 closes the menu), in the sub-menu of that rank when one is given;
  // false when no menu showed. The options are drawn by the library: their texts are not the system's to read.
  static bool Choose(POINT point, UINT command, int subMenu = -1) {
    if (subMenu >= 0)
      ox::test::MenuOnScreen::ChooseIn(subMenu, command);
    else
      ox::test::MenuOnScreen::Choose(command);
    ox::test::Mouse().Click(point, ox::test::MouseButton::Right);
    const bool seen = ox::test::MenuOnScreen::WaitSeenAndClosed();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return seen;
  }

  std::vector<CChamp*> cells;
  // The test's own settings store, once `ox::test::UseOwnStore` made it.
  std::wstring store;
  OpenWindow* window = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
};

}  // namespace ox::authoring

#endif  // TESTS_CONTROLS_TABLE_TABLE_TABLE_COLUMN_WINDOW_FIXTURE_H_
