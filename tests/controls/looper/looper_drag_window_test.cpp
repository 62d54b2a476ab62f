// A looper on a window in the process whose rows take part in the system's drag and drop, driven with the real
// mouse: a press on a selected row held and moved drags the selection out, a press on another row does not. And the
// same looper as a combo's drop-down, whose presses are the drop-down's: its grip's resizing, no row click.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/base/drag_fixture.h"
#include "controls/list/combo/combo.h"
#include "controls/looper/looper.h"
#include "draw/drag_drop/drag_control.h"

namespace ox::test {
namespace {

// A drop target that counts what reaches it, and takes what is dropped as a copy.
class Recorder : public IDropTarget {
 public:
  virtual ~Recorder() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** p) override {
    *p = iid == IID_IUnknown || iid == IID_IDropTarget ? this : nullptr;
    return *p ? S_OK : E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    ++entered;
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    ++dropped;
    FORMATETC format{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    carriedText = data && data->QueryGetData(&format) == S_OK;
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  int entered = 0;
  int dropped = 0;
  bool carriedText = false;
};

// A combo box made by its type, with the reference that made it; null when none was made.
CChampCombo* NewCombo() {
  CObjet* pclObjet = nullptr;
  if (pclCreeChampParType(kComboType, &pclObjet) != S_OK || !pclObjet) return nullptr;
  return dynamic_cast<CChampCombo*>(pclObjet->pclGetChamp());
}

class LooperDrag : public DragTest {
 protected:
  void SetUp() override {
    DragTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
    zone = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
    ASSERT_NE(zone, nullptr);
    made.push_back(zone);
    CChaine reason;
    ASSERT_TRUE(PlaceOnWindow(*zone, *window, RECT{10, 10, 180, 250}, reason)) << reason.pszOuVide();
    zone->SetHauteurLigneZR(40);
    for (int r = 0; r < 4; ++r) zone->nAjouteLigneTexte(L"", 0);
    zone->SetModeSource(kDragDropAutomatic);
    zone->Rafraichit();
    target = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY, 200, 10, 150, 240,
                             window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(RegisterDragDrop(target, &recorder), S_OK);
    PumpPending();
  }
  void TearDown() override {
    if (target) {
      RevokeDragDrop(target);
      DestroyWindow(target);
    }
    DragTest::TearDown();
  }
  // A point in the middle of a row, on the screen.
  POINT Row(int64_t row) const {
    RECT rect{};
    zone->GetRectangleLigne(row, rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(zone->hGetHwnd(), &point);
    return point;
  }
  POINT Target() const {
    RECT rect{};
    GetWindowRect(target, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  CChampZoneRepetee* zone = nullptr;
  HWND target = nullptr;
  Recorder recorder;
};

// The system keeps the bitmaps of the first drag loop's cursors for the whole process: a drag runs once before the
// tests.
class WarmUp : public LooperDrag {};
TEST_F(WarmUp, ALooperDragRuns) {
  zone->SelectionneLigne(1);
  DragThroughDragLoop(Row(1), Target());
}

// A drop-down that its user sizes draws its grip, and with more rows than it shows its scroll bar: the first ones
// drawn make the pens, bitmaps and regions that the process keeps.
TEST_F(WarmUp, ADropDownsGripDrawn) {
  CChampCombo* combo = NewCombo();
  ASSERT_NE(combo, nullptr);
  zone->m_pclComboProprietaire = combo;
  for (int r = 0; r < 4; ++r) zone->nAjouteLigneTexte(L"", 0);
  zone->Rafraichit();
  zone->SetLigneCurseur(0, 0);
  zone->SelectionneLigne(0);
  RedrawWindow(zone->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  PumpPending();
  zone->m_pclComboProprietaire = nullptr;
  combo->nLibereReference();
}

TEST_F(LooperDrag, APressOnASelectedRowMovedAwayDragsTheSelectionOut) {
  zone->SelectionneLigne(1);
  DragThroughDragLoop(Row(1), Target());
  EXPECT_EQ(recorder.entered, 1) << "the drag reached the target";
  EXPECT_EQ(recorder.dropped, 1);
  EXPECT_TRUE(recorder.carriedText) << "the rows' text goes with the drag";
  EXPECT_TRUE(zone->bEstLigneSelectionnee(1)) << "a copy leaves the row in place";
}

TEST_F(LooperDrag, APressOnARowNotSelectedDragsNothing) {
  zone->SelectionneLigne(1);
  DragThroughDragLoop(Row(2), Target());
  EXPECT_EQ(recorder.entered, 0);
  EXPECT_EQ(recorder.dropped, 0);
}

// The looper stands as the drop-down of a combo that remembers the size its user gives the drop-down.
class LooperAsDropDown : public LooperDrag {
 protected:
  void SetUp() override {
    LooperDrag::SetUp();
    combo = NewCombo();
    ASSERT_NE(combo, nullptr);
    zone->m_pclComboProprietaire = combo;
    ASSERT_TRUE(zone->bEstEnPopup()) << "a drop-down that the user sizes";
  }
  void TearDown() override {
    if (GetCapture() == zone->hGetHwnd()) ReleaseCapture();
    zone->m_pclComboProprietaire = nullptr;
    if (combo) combo->nLibereReference();
    LooperDrag::TearDown();
  }
  // A press or release of the left button at a point of the looper's client area.
  void Send(UINT message, POINT point) {
    SendMessageW(zone->hGetHwnd(), message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(point.x, point.y));
    PumpPending();
  }
  // A move of the pointer, no button down, to a point of the looper's client area.
  void Move(POINT point) {
    SendMessageW(zone->hGetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    PumpPending();
  }
  // A point of the grip in the drop-down's bottom-right corner, in client coordinates.
  POINT ClientGrip() const {
    RECT rect{};
    GetWindowRect(zone->hGetHwnd(), &rect);
    POINT point{rect.right - 2, rect.bottom - 2};
    ScreenToClient(zone->hGetHwnd(), &point);
    return point;
  }
  POINT ClientRow(int64_t row) const {
    RECT rect{};
    zone->GetRectangleLigne(row, rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  CChampCombo* combo = nullptr;
};

// The pointer over its grip, a press starts resizing the drop-down, for the combo to remember; the pointer moved with
// the button down sizes it, and the release ends the resizing, the pointer over the grip again. Off the grip the
// pointer leaves that state, and a press there is the list's. Eight rows do not all show: the height follows the
// mouse.
TEST_F(LooperAsDropDown, APressOverItsGripStartsResizingTheDropDownAndTheReleaseEndsIt) {
  for (int r = 0; r < 4; ++r) zone->nAjouteLigneTexte(L"", 0);
  zone->Rafraichit();
  PumpPending();
  RECT before{};
  GetWindowRect(zone->hGetHwnd(), &before);
  Move(ClientRow(1));
  EXPECT_EQ(zone->m_nEtatSouris, 0) << "over a row";
  const POINT press = ClientGrip();
  Move(press);
  EXPECT_EQ(zone->m_nEtatSouris, 5) << "over the grip";
  Move(ClientRow(1));
  EXPECT_EQ(zone->m_nEtatSouris, 0) << "off the grip again";
  Move(press);
  Send(WM_LBUTTONDOWN, press);
  EXPECT_EQ(zone->m_nEtatSouris, 6) << "the drop-down is being resized";
  EXPECT_EQ(combo->m_tailleListe.bTailleListeModifiee, 1) << "the combo keeps the size the user gives";
  EXPECT_EQ(GetCapture(), zone->hGetHwnd());
  const POINT moved{press.x + 30, press.y + 20};
  SendMessageW(zone->hGetHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moved.x, moved.y));
  PumpPending();
  RECT after{};
  GetWindowRect(zone->hGetHwnd(), &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left + 30);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 20);
  Send(WM_LBUTTONUP, moved);
  EXPECT_EQ(zone->m_nEtatSouris, 5);
  EXPECT_NE(GetCapture(), zone->hGetHwnd());
  // The resizing is over with the release: the next move, off the grip, is an ordinary one.
  Move(ClientRow(1));
  EXPECT_EQ(zone->m_nEtatSouris, 0) << "the release ended the resizing";
  GetWindowRect(zone->hGetHwnd(), &before);
  EXPECT_EQ(before.right - before.left, after.right - after.left) << "no resizing after the release";
}

// A drop-down whose rows all show, dragged by its grip far below them, stops at its last line: the looper's lines as
// it lays them out, one row each, three rows side by side, or three a line in groups that each start a line under
// their header, not its rows counted as a list's.
TEST_F(LooperAsDropDown, DraggedFarBelowItsRowsItStopsAtItsLastLine) {
  int32_t group = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
  struct Case {
    const wchar_t* groups;  // a row's group each, when the rows are grouped
    int perLine;
  };
  for (const Case c : {Case{L"....", 1}, Case{L"......", 3}, Case{L"AABBBB", 3}}) {
    const bool grouped = c.groups[0] != L'.';
    SCOPED_TRACE(testing::Message() << c.groups << ", " << c.perLine << " a line");
    zone->SupprimeTout();
    const int rows = int(wcslen(c.groups));
    for (int r = 0; r < rows; ++r) zone->nAjouteTexte(std::wstring(1, c.groups[r]).c_str(), 0);
    if (grouped) {
      const int32_t level = zone->nAjouteRupture();
      zone->SetColonneRupture(level, group);
      zone->SetPiedVisible(level, false);
    }
    zone->SetNbLignesParLigne(c.perLine);
    ASSERT_EQ(zone->bPlusieursParLigneAvecRuptures(), grouped);
    zone->Rafraichit();
    PumpPending();
    RECT before{};
    GetWindowRect(zone->hGetHwnd(), &before);
    const POINT press = ClientGrip();
    Move(press);
    Send(WM_LBUTTONDOWN, press);
    const POINT below{press.x, press.y + 300};
    SendMessageW(zone->hGetHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(below.x, below.y));
    PumpPending();
    Send(WM_LBUTTONUP, below);
    RECT after{};
    GetWindowRect(zone->hGetHwnd(), &after);
    EXPECT_LT(after.bottom - after.top, before.bottom - before.top + 300) << "short of the pointer";
    // The rows' area ends where the last line does, and every line shows whole.
    RECT area{}, last{};
    zone->GetRectClient(area);
    zone->GetRectangleLigne(rows - 1, last);
    EXPECT_EQ(last.bottom, area.bottom);
    EXPECT_FALSE(zone->bLignesDepassent(area.bottom - area.top)) << "no line cut";
  }
}

// Elsewhere a press on a row is the drop-down's as a list's: the press chooses no row, and the drop-down takes no
// focus.
TEST_F(LooperAsDropDown, APressOnARowIsNoRowClick) {
  zone->SetLigneCurseur(0, 0);
  zone->SelectionneLigne(0);
  SetFocus(window->hGetHwnd());
  Send(WM_LBUTTONDOWN, ClientRow(2));
  EXPECT_EQ(zone->m_nLigneCurseur, 0);
  EXPECT_TRUE(zone->bEstLigneSelectionnee(0));
  EXPECT_FALSE(zone->bEstLigneSelectionnee(2));
  EXPECT_NE(GetFocus(), zone->hGetHwnd());
  EXPECT_EQ(zone->m_nEtatSouris, 0);
}

}  // namespace
}  // namespace ox::test
