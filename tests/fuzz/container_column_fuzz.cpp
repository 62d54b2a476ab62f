// The real library's table whose column shows a container in every row (a value child, and a button or an edit of
// the row's own), under the user's clicks, keys and wheel: rows walked, entered, typed into and scrolled, with the
// program adding and deleting rows as it goes, and the controls' code deleting rows, the column or the table, or
// closing the window, from a row's button.
#include <windows.h>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "fuzz/gallery_fuzz.h"
#include "fuzz/input_reader.h"
#include "support/fuzz.h"
#include "support/input.h"
#include "support/pump.h"

namespace {

using namespace std::chrono_literals;
using ox::authoring::Control;
using ox::authoring::ControlHandle;
using ox::authoring::Event;
using ox::authoring::OpenWindow;
using ox::fuzz::InputReader;
using ox::fuzz::Scenario;
using ox::fuzz::TheHost;
namespace authoring = ox::authoring;

constexpr wchar_t kTableName[] = L"Boxes";
// The language's functions: a control deleted, a table's row deleted (by number, or the current one), all of them.
constexpr int32_t kDeleteControl = 236, kDeleteRow = 8, kDeleteAll = 22;

struct Design {
  Control table;
  Control inner;  // the row's button or edit
};

Control RowsControl(InputReader& in) {
  const bool edit = in.Below(2) == 0;
  Control inner = edit ? authoring::Edit(L"edNote").At(90, 2, 70, 22)
                       : authoring::Button(L"btnGo").Caption(L"Go").At(90, 2, 70, 22);
  if (edit && in.Below(2) == 0) inner.Own<authoring::EditPart>().Multiline();
  if (in.Below(2) == 0) inner.AnchorRight();
  return inner;
}

Design ContainerTable(InputReader& in) {
  Design design{authoring::Table(kTableName).At(8, 8, 330, 200), RowsControl(in)};
  Control box = authoring::Container(L"cellBox");
  Control value =
      in.Below(2) == 0 ? authoring::Edit(L"lblRow").At(4, 2, 80, 22) : authoring::Label(L"lblRow").At(4, 4, 80, 18);
  box.Own<authoring::ContainerPart>().Add(std::move(value)).Add(design.inner);
  auto& part = design.table.Own<authoring::TablePart>();
  part.style.rowHeight = 20 + static_cast<int32_t>(in.Below(16));
  part.Column(L"Name", authoring::Edit(L"cellName"), 80).Column(L"Box", std::move(box), 170);
  part.columns.back().valueChild = in.Below(5) == 0 ? L"noSuchChild" : L"lblRow";
  part.editMode = static_cast<int32_t>(in.Below(2));
  part.inputRow = static_cast<int32_t>(in.Below(2));
  return design;
}

// The table's interface object, with its reference, or null.
IInterfaceChampTable* FaceOf(const ControlHandle& table) {
  auto* root = static_cast<IObjetRacine*>(table.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
}

void AddRows(const ControlHandle& table, uint32_t rows, uint32_t first) {
  IInterfaceChampTable* face = FaceOf(table);
  if (!face) return;
  for (uint32_t r = 0; r < rows; ++r) {
    const std::wstring row = L"n" + std::to_wstring(first + r) + L"\tRow " + std::to_wstring(first + r);
    face->nAjouteLigneTexte(row.c_str(), 0);
  }
  face->nLibere();
}

// The row's button or edit runs code on its click or entry: the window closed, the table or its container column
// deleted, its own row or all of them deleted, or a row added.
void AttachCode(InputReader& in, OpenWindow& window, const Design& design) {
  const uint8_t choice = in.Byte();
  if ((choice & 1) == 0) return;
  ControlHandle source(window.GetHost(), window.Name(), design.inner.Name(), design.inner.Identifier());
  const ControlHandle table = window[kTableName];
  const Event event = (choice & 2) ? Event::kEntry : Event::kClick;
  source.On(event, [&window, table, kind = (choice >> 2) % 6] {
    switch (kind) {
      case 0:
        window.Close();
        break;
      case 1:
        ox::fuzz::CallOn(kDeleteControl, table);
        break;
      case 2:
        ox::fuzz::CallOn(kDeleteControl, window.Member(L"Box"));
        break;
      case 3:
        ox::fuzz::CallOn(kDeleteRow, table);
        break;
      case 4:
        ox::fuzz::CallOn(kDeleteAll, table);
        break;
      default:
        AddRows(table, 1, 100);
    }
  });
}

void UseTable(InputReader& in, OpenWindow& window, const Scenario& scenario) {
  ox::test::Keyboard keyboard;
  static constexpr WORD kKeys[] = {VK_DOWN, VK_UP,     VK_NEXT,   VK_PRIOR, VK_HOME,  VK_END,    VK_TAB,
                                   VK_F2,   VK_RETURN, VK_ESCAPE, 'A',      VK_SPACE, VK_DELETE, VK_BACK};
  constexpr int kMostActions = 20;
  for (int action = 0; action < kMostActions && !in.AtEnd() && !scenario.Over(); ++action) {
    const ControlHandle table = window[kTableName];
    const HWND hwnd = table.Hwnd();
    if (!window.Hwnd() || !hwnd) return;
    SetForegroundWindow(window.Hwnd());
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    const auto width = static_cast<uint32_t>(std::max<LONG>(rect.right - rect.left, 1));
    const auto height = static_cast<uint32_t>(std::max<LONG>(rect.bottom - rect.top, 1));
    const POINT point{rect.left + static_cast<LONG>(in.Below(width)), rect.top + static_cast<LONG>(in.Below(height))};
    switch (in.Below(8)) {
      case 0:
      case 1:
        ox::test::InputBatch().MoveTo(point).Click().Send();
        break;
      case 2:
        ox::test::InputBatch().MoveTo(point).Click().Click().Send();  // a double click
        break;
      case 3:
        ox::test::Mouse().MoveTo(point);
        ox::test::Mouse().Wheel(static_cast<int>(in.Below(7)) - 3);
        break;
      case 4:
        if (in.Below(2) == 0)
          AddRows(table, 1 + in.Below(8), 10 + in.Below(50));
        else
          ox::fuzz::CallOn(in.Below(2) == 0 ? kDeleteAll : kDeleteRow, table,
                           {ox::host::Argument::Integer(static_cast<int32_t>(in.Below(12)) - 1)});
        break;
      default:
        keyboard.Press(kKeys[in.Below(std::size(kKeys))]);
    }
    ox::test::PumpFor(15ms);
  }
}

}  // namespace

// A table of container rows, used, its rows and column deleted under it.
OX_FUZZ(UsingContainerColumnRows) {
  const Scenario scenario;
  InputReader in(data, size, 512);
  Design design = ContainerTable(in);
  authoring::Window window(L"FuzzedBoxes");
  window.Size(380, 240).Add(design.table);
  // The window outlives its closing, which its controls' code may see.
  std::unique_ptr<OpenWindow> opened;
  try {
    opened = std::make_unique<OpenWindow>(TheHost().Open(window));
  } catch (const std::exception&) {
    return;
  }
  const HWND hwnd = opened->Hwnd();
  AddRows((*opened)[kTableName], in.Below(12), 1);
  AttachCode(in, *opened, design);
  ox::fuzz::Show(hwnd);
  UseTable(in, *opened, scenario);
  ox::fuzz::CloseAll(hwnd, scenario.Before());
}
// Buttons, five rows: clicks on the rows, Tab into a row's box, Down, a row added.
OX_FUZZ_SEED(UsingContainerColumnRows,
             "\x01\x00\x00\x00\x00\x00\x05\x00\x00\x40\x20\x06\x00\x00\x07\x06\x00\x00\x04\x00\x00");
// Edits of several lines anchored right, an input row: typed into, scrolled, the entry deleting the row.
OX_FUZZ_SEED(UsingContainerColumnRows,
             "\x00\x00\x00\x01\x01\x05\x00\x01\x01\x08\x0F\x50\x30\x06\x0A\x06\x0A\x06\x06\x00\x00\x03\x00\x00\x05"
             "\x04\x00\x00\x00\x03");
// A button whose click deletes the container column, then all the rows from the program.
OX_FUZZ_SEED(UsingContainerColumnRows,
             "\x01\x00\x00\x04\x00\x00\x06\x09\x00\xF0\x20\x00\xF0\x40\x04\x01\x01\x00\x00\x05");
