// A table's native window in a parent pop-up that is never shown, so that nothing is painted: for the table's work
// that needs a window of its own and no screen.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TABLE_HIDDEN_WINDOW_H_
#define TESTS_CONTROLS_TABLE_TABLE_TABLE_HIDDEN_WINDOW_H_

#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"

namespace ox::test {

// Gives the table its window, 200 x 100 at 96 dpi, in a new hidden parent 300 x 200 that `parent` receives.
inline void OpenOnAHiddenParent(CChampTable& table, HWND& parent) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  table.Geometrie().nLargeur96 = 200;
  table.Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(table.bCreeFenetreSimple(parent, 1));
}

// Destroys the table's window, then the parent.
inline void CloseOnTheHiddenParent(CChampTable& table, HWND parent) {
  table.DetruitFenetre();
  DestroyWindow(parent);
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_TABLE_HIDDEN_WINDOW_H_
