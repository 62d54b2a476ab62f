// Closing a combo box's open drop-down on windows in the process: a combo that is a table column's control marks
// its window for as long as the system hides the list, a combo whose container stands for another control closes
// that control's window once the list is closed, the end of a pop-up window makes the combo's owner current in the
// owner's own window, and a mark on the value of a combo that takes typing is made in its edit part.
#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_search.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_occurrences.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_window_object_fixture.h"
#include "core/errors/error.h"
#include "windows/window/window.h"

// Last: its namespace would stand for the test framework's in the fixtures above.
#include "bridge/context/context_fakes.h"

namespace ox::test {
namespace {

// What the hook saw while the system hid the list: the window's column-edit state, and the close requests that
// reached a window.
struct Seen {
  HWND combo = nullptr;
  CFenetre* window = nullptr;
  int hides = 0;
  int hidesWhileEditing = 0;
  HWND closing = nullptr;
  int closes = 0;
};
Seen gSeen;

LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == gSeen.combo && message->message == CB_SHOWDROPDOWN && !message->wParam) {
    ++gSeen.hides;
    gSeen.hidesWhileEditing += gSeen.window->bEditionColonne();
  }
  if (code == HC_ACTION && gSeen.closing && message->hwnd == gSeen.closing && message->message == WM_CLOSE)
    ++gSeen.closes;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A container's owner that stands for another control (or, with none, an ordinary one).
class StandsFor : public IProprietaireConteneur {
 public:
  CChamp* pclGetChampProprietaire() override { return nullptr; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CObjet* pclGetObjetProprietaire() override { return control; }
  CChamp* control = nullptr;
};

class ComboClosing : public TableOfAWindowObject {
 protected:
  void SetUp() override {
    MakeTable(L"Orders", 300, 200);
    ShowWindow(parent, SW_SHOWNA);
  }
  void TearDown() override {
    if (hook) UnhookWindowsHookEx(hook);
    if (combo) {
      combo->Hierarchie().pclConteneur = nullptr;
      combo->DetruitFenetre();
      combo->nLibereReference();
    }
    if (windowHwnd) DestroyWindow(windowHwnd);
    TableOfAWindowObject::TearDown();
  }
  // Gives the combo its native window in the pop-up, opens its list as the system does and starts watching.
  void Drop(CChampCombo& control) {
    ASSERT_TRUE(control.bCreeFenetreSimple(parent, 2));
    SetWindowPos(control.hGetHwnd(), nullptr, 10, 10, 160, 24, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(control.hGetHwnd(), CB_SHOWDROPDOWN, TRUE, 0);
    ASSERT_TRUE(control.bListeOuverte());
    gSeen = Seen{control.hGetHwnd(), window};
    gSeen.closing = windowHwnd;
    hook = SetWindowsHookExW(WH_CALLWNDPROC, &Watch, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
  }
  // A combo of its own in the table's window, outside the table.
  CChampCombo* NewCombo() {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
    combo = pclObjet ? dynamic_cast<CChampCombo*>(pclObjet->pclGetChamp()) : nullptr;
    if (combo) combo->SetFenetreMere(window);
    return combo;
  }
  // The table's window object gets a native window of its own, to which a close request goes.
  void GiveTheWindowItsWindow() {
    windowHwnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(windowHwnd, nullptr);
    window->Attache(windowHwnd);
  }

  CChampCombo* combo = nullptr;
  HHOOK hook = nullptr;
  HWND windowHwnd = nullptr;
};

// The system keeps the bitmaps and regions of the first combo that it draws for the whole process.
class WarmUp : public ComboClosing {};
TEST_F(WarmUp, AFirstComboDropped) {
  CChampCombo* own = NewCombo();
  ASSERT_NE(own, nullptr);
  Drop(*own);
  own->FermeListeDeroulante(kComboReasonCode);
}

TEST_F(ComboClosing, AColumnsComboMarksItsWindowWhileItsListIsHidden) {
  CColonne* town = table->AjouteNouvelleColonne(L"TOWN", kColumnKindCombo);
  ASSERT_NE(town, nullptr);
  auto* cell = dynamic_cast<CChampCombo*>(town->pclGetChampCellule());
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->bEstControleDeColonne());
  cell->SetFenetreMere(window);
  Drop(*cell);
  cell->FermeListeDeroulante(kComboReasonCode);
  UnhookWindowsHookEx(std::exchange(hook, nullptr));
  EXPECT_FALSE(cell->bListeOuverte());
  EXPECT_EQ(gSeen.hides, 1);
  EXPECT_EQ(gSeen.hidesWhileEditing, 1) << "the window is in its column-edit state while the list is hidden";
  EXPECT_FALSE(window->bEditionColonne()) << "and no longer once it is";
  cell->DetruitFenetre();
}

TEST_F(ComboClosing, AComboOutsideAnyColumnLeavesItsWindowAlone) {
  CChampCombo* own = NewCombo();
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->bEstControleDeColonne());
  // Owned by the table without being one of its columns' controls, it is none either.
  own->Hierarchie().pclProprietaire = table;
  EXPECT_FALSE(own->bEstControleDeColonne());
  own->Hierarchie().pclProprietaire = nullptr;
  Drop(*own);
  own->FermeListeDeroulante(kComboReasonCode);
  EXPECT_EQ(gSeen.hides, 1);
  EXPECT_EQ(gSeen.hidesWhileEditing, 0);
}

// The container stands for the table: the table's window is asked to close once the list is closed, and only
// then; an ordinary container closes nothing.
TEST_F(ComboClosing, AClosedListClosesTheWindowOfTheControlItsContainerStandsFor) {
  GiveTheWindowItsWindow();
  CChampCombo* own = NewCombo();
  ASSERT_NE(own, nullptr);
  StandsFor owner;
  CConteneurChamps container(owner);
  own->Hierarchie().pclConteneur = &container;
  Drop(*own);
  own->FermeListeDeroulante(kComboReasonCode);
  EXPECT_EQ(gSeen.closes, 0) << "an ordinary container";

  owner.control = table;
  SendMessageW(own->hGetHwnd(), CB_SHOWDROPDOWN, TRUE, 0);
  ASSERT_TRUE(own->bListeOuverte());
  own->FermeListeDeroulante(kComboReasonCode);
  EXPECT_EQ(gSeen.closes, 1);
  EXPECT_FALSE(own->bListeOuverte());
  own->Hierarchie().pclConteneur = nullptr;
}

// A mark on the displayed value of a combo that takes typing is made in its edit part's text.
TEST_F(ComboClosing, AMarkOnTheValueOfAComboWithTypingSelectsItInItsEditPart) {
  CChampCombo* own = NewCombo();
  ASSERT_NE(own, nullptr);
  ASSERT_FALSE(own->bSansSaisie());
  ASSERT_TRUE(own->bCreeFenetreSimple(parent, 2));
  CChampSaisie* part = own->pclGetSaisie();
  ASSERT_NE(part, nullptr);
  ASSERT_NE(part->hGetHwnd(), nullptr);
  part->SetTexteFenetre(L"Berne");
  part->m_pclOccurrences = new CRechercheSaisie(*part);
  own->NotifieImage(kOccurrenceKeyDisplayedValue, 1, 3, RGB(255, 255, 0));
  int32_t start = -1;
  int32_t end = -1;
  part->GetSelection(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
  // Another kind is none of the combo's.
  own->NotifieImage(kOccurrenceKeyCaption, 0, 2, RGB(255, 255, 0));
  part->GetSelection(start, end);
  EXPECT_EQ(start, 1);
}

// The combo lies in another window than the table that owns it. The pop-up's end makes the table current in the
// table's window, and leaves the combo's window without a control of another window as its current one.
TEST_F(ComboClosing, APopUpsEndMakesTheOwnerCurrentInItsOwnWindow) {
  testing::FakeRuntime runtime;
  gpclContexteApplication->SetRuntimeVM(&runtime);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Window), &pclObjet), S_OK);
  auto* other = dynamic_cast<CFenetre*>(pclObjet);
  ASSERT_NE(other, nullptr);
  CChampCombo* own = NewCombo();
  ASSERT_NE(own, nullptr);
  own->SetFenetreMere(other);
  own->Hierarchie().pclProprietaire = table;
  own->m_deroulement.sFenetrePopup.Affecte(L"WIN_Towns");
  ASSERT_TRUE(own->bCreeFenetreSimple(parent, 2));
  CXError error;
  own->OuvrePopup(&error);
  EXPECT_EQ(window->pclGetDernierChampFocus(), table) << "the owner is current in its own window";
  EXPECT_NE(other->pclGetDernierChampFocus(), table) << "the combo's window keeps no control of another window";
  own->Hierarchie().pclProprietaire = nullptr;
  own->DetruitFenetre();
  own->SetFenetreMere(window);
  other->nLibereReference();
  gpclContexteApplication->SetRuntimeVM(nullptr);
}

}  // namespace
}  // namespace ox::test
