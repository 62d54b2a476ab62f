// A table with its native window, held by a window object of the library made in the test (no window opened by
// name): for the table's work that depends on its window, its window's controls or the window's mode.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TABLE_WINDOW_OBJECT_FIXTURE_H_
#define TESTS_CONTROLS_TABLE_TABLE_TABLE_WINDOW_OBJECT_FIXTURE_H_

#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/support/test_vm_services.h"
#include "controls/base/control_factory.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "windows/window/window.h"

namespace ox::test {

class TableOfAWindowObject : public ::testing::Test {
 protected:
  // The table, named `name`, is the window's first control; its native window lies in a pop-up of that size.
  void MakeTable(const wchar_t* name, int width, int height) {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    contextMade = true;
    // The values' texts are the virtual machine's strings.
    Allocateur();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Window), &pclObjet), S_OK);
    window = dynamic_cast<CFenetre*>(pclObjet);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    table->SetNom(name);
    window->AjouteChamp(table, 0);
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
  }
  void TearDown() override {
    if (table) table->nLibereReference();
    if (window) window->nLibereReference();
    if (parent) DestroyWindow(parent);
    // A test skipped before its table was made made no context.
    if (contextMade) gpclContexteApplication->nLibereReference();
  }

  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
  HWND parent = nullptr;
  bool contextMade = false;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_TABLE_WINDOW_OBJECT_FIXTURE_H_
