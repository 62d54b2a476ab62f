// The interface objects of the real library called by slot number, as the VM and the other modules call them: a
// button's, a label's and a window's answer at the places that callers rely on, whatever the headers say.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/slot_call.h"

namespace ox::authoring {
namespace {

using ox::test::AppelleSlot;

class InterfaceSlotsThroughTheModule : public AuthoredWindowTest {
 protected:
  IModuleOX* Module() { return TheHost().Module(); }
  // A control of that type made by the module object, as the VM makes one; released by the test.
  void* Made(ControlType type) {
    void* face = nullptr;
    EXPECT_EQ(Module()->bCreeChamp(static_cast<int32_t>(type), &face), 0);
    return face;
  }
};

// The slots that every control type shares: the constants, the empty ones and the ones that answer 0, and the
// remember-value flag among the description operations.
TEST_F(InterfaceSlotsThroughTheModule, EveryControlAnswersTheSharedSlotsAtTheirPlaces) {
  for (ControlType type : {ControlType::kButton, ControlType::kLabel}) {
    void* face = Made(type);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(AppelleSlot<int32_t>(face, 6), static_cast<int32_t>(type));
    EXPECT_EQ(AppelleSlot<int32_t>(face, 80), 32);
    EXPECT_EQ(AppelleSlot<int32_t>(face, 81), 44);
    for (int slot : {50, 64, 96, 97, 107, 108, 109, 118, 125, 133})
      EXPECT_EQ(AppelleSlot<intptr_t>(face, slot), 0) << slot;
    AppelleSlot<void>(face, 65, OXBOOL{OXTRUE});
    EXPECT_EQ(AppelleSlot<OXBOOL>(face, 66), OXTRUE);
    AppelleSlot<void>(face, 65, OXBOOL{OXFALSE});
    EXPECT_EQ(AppelleSlot<OXBOOL>(face, 66), OXFALSE);
    AppelleSlot<void>(face, 83);  // the formatting rules' pictures, of a control that has no rules
    Module()->LibereObjet(face);
  }
}

// A button's own operations start at 134: its view mode, kind and toggle mode round-trip there.
TEST_F(InterfaceSlotsThroughTheModule, AButtonAnswersItsOwnOperationsFromSlot134) {
  void* face = Made(ControlType::kButton);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 134), OXFALSE);
  AppelleSlot<void>(face, 136, int32_t{2});
  EXPECT_EQ(AppelleSlot<int32_t>(face, 137), 2);
  AppelleSlot<void>(face, 142, OXBOOL{OXTRUE});
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 143), OXTRUE);
  AppelleSlot<void>(face, 144, int32_t{3});
  EXPECT_EQ(AppelleSlot<int32_t>(face, 145), 3);
  Module()->LibereObjet(face);
}

// A label's: whether it is a title, and its auxiliary record, made once.
TEST_F(InterfaceSlotsThroughTheModule, ALabelAnswersItsOwnOperationsFromSlot134) {
  void* face = Made(ControlType::kLabel);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 136), OXFALSE);
  void* auxiliary = AppelleSlot<void*>(face, 138);
  EXPECT_NE(auxiliary, nullptr);
  EXPECT_EQ(AppelleSlot<void*>(face, 138), auxiliary);
  Module()->LibereObjet(face);
}

// An open window's own operations start right after the head, at 65: its title bar and its
// zoom percentage answer there, and slots 80 and 81 are its status bar's, not the controls' constants.
TEST_F(InterfaceSlotsThroughTheModule, AWindowAnswersItsOwnOperationsFromSlot65) {
  OpenWindow& window = Open(Window(L"Places").Size(200, 80).Add(Label(L"LIB_Un").Caption(L"One").At(8, 8, 90, 20)));
  void* face = reinterpret_cast<void*>(Module()->nAppelChampFenetre(window.Hwnd()));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(AppelleSlot<int32_t>(face, 6), static_cast<int32_t>(ControlType::kWindow));
  EXPECT_EQ(AppelleSlot<HWND>(face, 7), window.Hwnd());
  // The title bar set to what it is leaves the native style alone.
  const LONG style = GetWindowLongW(window.Hwnd(), GWL_STYLE);
  AppelleSlot<void>(face, 82, AppelleSlot<OXBOOL>(face, 83));
  EXPECT_EQ(GetWindowLongW(window.Hwnd(), GWL_STYLE), style);
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 81), OXFALSE);
  AppelleSlot<void>(face, 249, int32_t{150});
  EXPECT_EQ(AppelleSlot<int32_t>(face, 248), 150);
  // The rules-display flag, which the window's controls read.
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 213), OXFALSE);
  AppelleSlot<void>(face, 212, OXBOOL{OXTRUE});
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 213), OXTRUE);
  AppelleSlot<void>(face, 212, OXBOOL{OXFALSE});
  EXPECT_EQ(AppelleSlot<OXBOOL>(face, 213), OXFALSE);
  AppelleSlot<int32_t>(face, 2);
}

}  // namespace
}  // namespace ox::authoring
