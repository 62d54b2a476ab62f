// Rows of list boxes dragged with the real mouse within a list and between two lists, and dropped text: where the
// rows land, what a drop on the selection does, and what a move keeps when the drop brings no text or a record
// that names a list it does not come from.
#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/drag_data.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class ListDragDrop : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CContexteApplication::pclCree();
    InitGlisserDeposer();
    left = NewList(170, {L"r1", L"r2", L"r3", L"r4", L"r5", L"r6", L"r7", L"r8"});
    right = NewList(10, {L"x1", L"x2", L"x3"});
    SetForegroundWindow(window->hGetHwnd());
    PumpPending();
  }
  void TearDown() override {
    for (CChampListe* list : {left, right}) {
      if (!list) continue;
      list->Detruit();
      list->nLibereReference();
    }
    if (GetKeyState(VK_LBUTTON) < 0) mouse.Release(POINT{20, 20});
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    PaintTest::TearDown();
  }
  CChampListe* NewList(int x, std::initializer_list<const wchar_t*> rows) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    auto* list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->m_bMultiSelection = 1;
    CChaine reason;
    EXPECT_TRUE(PlaceOnWindow(*list, *window, RECT{x, 10, x + 140, 230}, reason)) << reason.pszOuVide();
    for (const wchar_t* row : rows) list->AjouteLigne(row);
    list->SetModeSource(kDragDropAutomatic);
    list->SetModeCible(kDragDropAutomatic);
    return list;
  }
  static std::vector<std::wstring> Rows(CChampListe* list) {
    std::vector<std::wstring> rows;
    for (int64_t i = 0; i < list->nGetNbLignes(); ++i) rows.emplace_back(list->pszGetTexteLigne(i));
    return rows;
  }
  static std::vector<int64_t> Selection(CChampListe* list) {
    std::vector<int64_t> rows;
    for (int64_t i = 0; i < list->m_lstSelection.nNombre(); ++i) rows.push_back(list->nGetNiemeSelectionOrdonnee(i));
    return rows;
  }
  static void Select(CChampListe* list, std::initializer_list<int64_t> rows) {
    list->DeselectionneTout();
    for (const int64_t row : rows) list->AjouteSelection(row);
  }
  // The middle of a row on the screen.
  static POINT Row(CChampListe* list, int64_t row) {
    RECT rect{};
    list->RectangleLigne(row, rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(list->hGetHwnd(), &point);
    return point;
  }
  // The whole gesture is queued at once: the drag detection and the OLE drag loop take it as it comes.
  void Drag(POINT from, POINT to) { DragThroughDragLoop(from, to); }

  CChampListe* left = nullptr;
  CChampListe* right = nullptr;
  Mouse mouse;
};

// The system keeps the bitmaps and regions of the first native scroll bar that it draws and of the first drag loop's
// cursors and picture, for the whole process.
class WarmUp : public ListDragDrop {};
TEST_F(WarmUp, AListGrowsAScrollBarAndADragRuns) {
  Select(right, {0, 1});
  Drag(Row(right, 0), Row(left, 2));
  for (int i = 0; i < 40; ++i) right->AjouteLigne(L"row");
  PumpFor(std::chrono::milliseconds(50));
}

TEST_F(ListDragDrop, RowsMovedToAnotherListKeepTheirOrder) {
  Select(right, {0, 2});
  Drag(Row(right, 0), Row(left, 1));
  EXPECT_EQ(Rows(left),
            (std::vector<std::wstring>{L"r1", L"x1", L"x3", L"r2", L"r3", L"r4", L"r5", L"r6", L"r7", L"r8"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(left->nGetLigneEnCours(), 1);
  EXPECT_EQ(Rows(right), (std::vector<std::wstring>{L"x2"}));
}

// The other way, onto the list nearest the window's left edge: the drop ends there too.
TEST_F(ListDragDrop, RowsMovedToTheListOnTheLeftKeepTheirOrder) {
  Select(left, {0, 2});
  Drag(Row(left, 0), Row(right, 1));
  EXPECT_EQ(Rows(right), (std::vector<std::wstring>{L"x1", L"r1", L"r3", L"x2", L"x3"}));
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"r2", L"r4", L"r5", L"r6", L"r7", L"r8"}));
}

// The drag data that another program or a forged record brings, given to the drop as it comes.
class ListDrop : public ListDragDrop {
 protected:
  ComPtr<CSourceDonnees> Data(const wchar_t* text, CChampStandard* named) {
    ComPtr<CSourceDonnees> data(new CSourceDonnees());
    if (text) AjouteTexteHGlobal(data.get(), text, false, CP_ACP);
    if (named) AddDragRecord(data.get(), named);
    return data;
  }
  static POINT Client(CChampListe* list, int64_t row) {
    RECT rect{};
    list->RectangleLigne(row, rect);
    return POINT{rect.left + 4, rect.top + 4};
  }
};

// A drag of the list's selected rows as the list's drag loop runs it: its data, the drag under way, the drop.
TEST_F(ListDrop, SelectedRowsMoveWithinTheList) {
  const auto move = [&](POINT at) {
    auto data = Data(nullptr, left);
    DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    left->RemplitDonneesGlisser(data.get(), POINT{}, effects);
    EXPECT_EQ(effects, static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(left);
    const bool dropped = left->bDepotAuto(data.get(), DROPEFFECT_MOVE, at);
    gpclContexteApplication->SetSourceGlisser(previous);
    return dropped;
  };
  // Rows 1 and 2 dropped on row 5 land at 3: the two rows above the drop leave from above it.
  Select(left, {0, 1});
  EXPECT_TRUE(move(Client(left, 4)));
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"r3", L"r4", L"r1", L"r2", L"r5", L"r6", L"r7", L"r8"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{2, 3}));
  // A drop on the first selected row changes nothing.
  EXPECT_FALSE(move(Client(left, 2)));
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"r3", L"r4", L"r1", L"r2", L"r5", L"r6", L"r7", L"r8"}));
  // Dropped below the last row, rows 2 and 3 of five go to the end in their order.
  left->SupprimeTout();
  for (const wchar_t* row : {L"a", L"b", L"c", L"d", L"e"}) left->AjouteLigne(row);
  Select(left, {1, 2});
  EXPECT_TRUE(move(POINT{5, 200}));
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"a", L"d", L"e", L"b", L"c"}));
  EXPECT_EQ(Selection(left), (std::vector<int64_t>{3, 4}));
  // Nothing selected: nothing to drag.
  left->DeselectionneTout();
  DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  left->RemplitDonneesGlisser(nullptr, POINT{}, effects);
  EXPECT_EQ(effects, static_cast<DWORD>(DROPEFFECT_NONE));
}

TEST_F(ListDrop, DroppedLinesBecomeSelectedRows) {
  auto data = Data(L"n1\r\nn2\r\nn3", nullptr);
  EXPECT_EQ(right->nSurvolDepotAuto(data.get(), 0, Client(right, 1)), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(right->m_nLigneMarqueDepot, 1);
  EXPECT_TRUE(right->bDepotAuto(data.get(), DROPEFFECT_COPY, Client(right, 1)));
  EXPECT_EQ(Rows(right), (std::vector<std::wstring>{L"x1", L"n1", L"n2", L"n3", L"x2", L"x3"}));
  EXPECT_EQ(Selection(right), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(right->nGetLigneEnCours(), 1);
  EXPECT_EQ(right->m_nLigneMarqueDepot, -1);
  // A plain LF separates lines too; a drop under the rows appends.
  auto plain = Data(L"p\nq", nullptr);
  EXPECT_TRUE(right->bDepotAuto(plain.get(), DROPEFFECT_COPY, POINT{5, 200}));
  EXPECT_EQ(Rows(right).back(), L"q");
  // Data without text is refused at drag-over and at the drop.
  auto none = Data(nullptr, nullptr);
  EXPECT_EQ(right->nSurvolDepotAuto(none.get(), 0, Client(right, 1)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_FALSE(right->bDepotAuto(none.get(), DROPEFFECT_COPY, Client(right, 1)));
}

TEST_F(ListDrop, AMoveWithoutTextTakesNoRowAway) {
  // The drag under way is the left list's, but its data brings no text: nothing is inserted, nothing leaves.
  Select(left, {0, 1});
  CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(left);
  auto data = Data(nullptr, left);
  EXPECT_FALSE(right->bDepotAuto(data.get(), DROPEFFECT_MOVE, Client(right, 0)));
  EXPECT_FALSE(left->bDepotAuto(data.get(), DROPEFFECT_MOVE, Client(left, 4)));
  gpclContexteApplication->SetSourceGlisser(previous);
  EXPECT_EQ(left->nGetNbLignes(), 8);
  EXPECT_EQ(Rows(right), (std::vector<std::wstring>{L"x1", L"x2", L"x3"}));
}

TEST_F(ListDrop, ARecordNamingAListThatIsNotDraggingIsACopy) {
  // A record can name any control of this process: only the drag under way here is followed, so a record that
  // names the left list while no drag runs removes none of its rows.
  Select(left, {0, 1});
  auto data = Data(L"r1\r\nr2", left);
  EXPECT_TRUE(right->bDepotAuto(data.get(), DROPEFFECT_MOVE, Client(right, 0)));
  EXPECT_EQ(left->nGetNbLignes(), 8);
  EXPECT_EQ(Rows(right).size(), 5u);
  // With the drag under way the same record moves them.
  CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(left);
  EXPECT_TRUE(right->bDepotAuto(data.get(), DROPEFFECT_MOVE, Client(right, 0)));
  gpclContexteApplication->SetSourceGlisser(previous);
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"r3", L"r4", L"r5", L"r6", L"r7", L"r8"}));
}

TEST_F(ListDrop, ABoundListRefusesDrops) {
  auto data = Data(L"n1", nullptr);
  right->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(right->nSurvolDepotAuto(data.get(), 0, Client(right, 0)), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(right->m_nLigneMarqueDepot, -1);
  EXPECT_FALSE(right->bDepotAuto(data.get(), DROPEFFECT_COPY, Client(right, 0)));
  right->m_nModeContenu = kListRowsInMemory;
}

// A list that takes every dropped line but those that start with "!", as a table refuses a row it can't hold.
class RefusingList : public CChampListe {
 public:
  int64_t nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) override {
    std::wstring text = pszTexte ? pszTexte : L"";
    std::wstring kept;
    int64_t taken = 0;
    int64_t line = 0;
    for (size_t start = 0;; ++line) {
      const size_t end = text.find(L"\r\n", start);
      const std::wstring piece = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
      if (!piece.empty() && piece[0] == L'!') {
        m_vLignesRefusees.push_back(line);
      } else {
        kept += (taken++ ? L"\r\n" : L"") + piece;
      }
      if (end == std::wstring::npos) break;
      start = end + 2;
    }
    nPremiere = nLigne;
    return taken ? CChampListe::nInsereTexteLignes(kept.c_str(), nLigne, nPremiere) : 0;
  }
};

// Only the rows that went in leave their source: a move onto a list that refuses some lines keeps their rows where
// they were, between two lists and within one.
TEST_F(ListDrop, TheSourceOfAMoveKeepsTheRowsThatTheTargetRefused) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(hrCreeObjet<RefusingList>(&pclObjet, &CChampListe::hrInitialise), S_OK);
  auto* refusing = static_cast<RefusingList*>(pclObjet);
  refusing->m_bMultiSelection = 1;
  CChaine reason;
  ASSERT_TRUE(PlaceOnWindow(*refusing, *window, RECT{330, 10, 470, 230}, reason)) << reason.pszOuVide();
  refusing->SetModeSource(kDragDropAutomatic);
  refusing->SetModeCible(kDragDropAutomatic);
  const auto fill = [](CChampListe* list, std::initializer_list<const wchar_t*> rows) {
    list->SupprimeTout();
    for (const wchar_t* row : rows) list->AjouteLigne(row);
  };
  const auto move = [&](CChampListe* from, CChampListe* to, int64_t row) {
    auto data = Data(nullptr, from);
    DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    from->RemplitDonneesGlisser(data.get(), POINT{}, effects);
    CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(from);
    const bool dropped = to->bDepotAuto(data.get(), DROPEFFECT_MOVE, Client(to, row));
    gpclContexteApplication->SetSourceGlisser(previous);
    return dropped;
  };
  // Between two lists: "!b" stays in the source, the two others move.
  fill(left, {L"a", L"!b", L"c", L"d"});
  fill(refusing, {L"y1", L"y2"});
  Select(left, {0, 1, 2});
  EXPECT_TRUE(move(left, refusing, 1));
  EXPECT_EQ(Rows(refusing), (std::vector<std::wstring>{L"y1", L"a", L"c", L"y2"}));
  EXPECT_EQ(Selection(refusing), (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"!b", L"d"}));
  // Every line refused: the source keeps all its rows.
  fill(left, {L"!x", L"!y", L"z"});
  Select(left, {0, 1});
  move(left, refusing, 0);
  EXPECT_EQ(Rows(left), (std::vector<std::wstring>{L"!x", L"!y", L"z"}));
  EXPECT_EQ(refusing->nGetNbLignes(), 4);
  // Within one list: "a" moves down to "d", "!b" keeps its original.
  fill(refusing, {L"a", L"!b", L"c", L"d", L"e"});
  Select(refusing, {0, 1});
  EXPECT_TRUE(move(refusing, refusing, 3));
  EXPECT_EQ(Rows(refusing), (std::vector<std::wstring>{L"!b", L"c", L"a", L"d", L"e"}));
  EXPECT_EQ(Selection(refusing), (std::vector<int64_t>{2}));
  refusing->Detruit();
  refusing->nLibereReference();
}

}  // namespace
}  // namespace ox::test
