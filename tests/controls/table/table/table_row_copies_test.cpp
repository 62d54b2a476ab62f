// The rows' own copies of a column's control: a column of kind 23 on a table of a window outside window mode keeps
// one copy of its cell control per row, in the row's cell, named after the table, owned by the column's control, with
// a value of its own, and let go with its row. A copy of an internal window is named after its row.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/container/internal_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "core/objects/counted_reference.h"
#include "draw/text/cell_attributes.h"
#include "table_window_object_fixture.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// A table "Grid" with its native window, held by a window object; its column "Page" is of the class that gives each
// row its own copy of the cell control (an edit stands for the HTML control, which this library does not make).
class RowCopies : public TableOfAWindowObject {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MakeTable(L"Grid", 300, 200));
    page = new CColonneTable(table, L"Page", nIdType(ControlType::Edit));
    ASSERT_TRUE(page->bValide());
    page->pclGetChampCellule()->SetNom(L"cellPage");
    table->AjouteColonne(page);
    page->Release();
  }

  CChamp* Copy(int64_t row) {
    return page->m_pclAttributLignes ? page->m_pclAttributLignes->pclGetFenetreInterneLigne(row) : nullptr;
  }
  static std::wstring Value(CChamp* champ) {
    CValeur value;
    champ->bGetProprieteParId(Property::Value, value, nullptr);
    CValeur holder;
    return pszValeurEnChaine(value, holder);
  }
  // The sequence number of a copy named "__Grid[n]", -1 for any other name.
  static int32_t Number(CChamp* champ) {
    const std::wstring name = champ->pszGetNom();
    const std::wstring prefix = L"__Grid[";
    if (name.rfind(prefix, 0) != 0 || name.back() != L']') return -1;
    return std::stoi(name.substr(prefix.size(), name.size() - prefix.size() - 1));
  }

  // A column of the same class whose cell control is an internal window "IW", designed at `design` (96 dpi) when
  // given, attached to the table's window; null when it could not be made.
  CColonneTable* AddInternalWindowColumn(SIZE design = {}) {
    auto* inner = new CColonneTable(table, L"Inner", nIdType(ControlType::InternalWindow));
    const bool valid = inner->bValide();
    if (valid) {
      inner->pclGetChampCellule()->SetNom(L"IW");
      if (design.cx > 0) inner->pclGetChampCellule()->SetTaille96(design.cx, design.cy);
      table->AjouteColonne(inner);
    }
    inner->Release();
    if (!valid) return nullptr;
    table->AttacheFenetreColonne(inner);
    return inner->m_pclAttributLignes ? inner : nullptr;
  }

  // Each row's copy of an internal window stands on its cell, through scrolls, deletions, column changes and a sort.
  void CheckTheCopiesFollowTheirCells();

  CColonneTable* page = nullptr;
};

TEST_F(RowCopies, InWindowModeTheColumnKeepsNoCopies) {
  window->SetModeFenetre(true);
  const int32_t columns = table->nGetNbColonnes();
  table->AttacheFenetreColonne(page);
  EXPECT_EQ(page->m_pclAttributLignes, nullptr);
  EXPECT_EQ(table->nGetNbColonnes(), columns);
  table->nAjouteLigneTexte(L"one", 0);
  EXPECT_EQ(page->pclGetRenduLigne(0), nullptr);
}

TEST_F(RowCopies, EachRowGetsItsOwnCopyWhichKeepsItsOwnValue) {
  ASSERT_FALSE(table->bModeFenetre());
  table->AttacheFenetreColonne(page);
  ASSERT_NE(page->m_pclAttributLignes, nullptr) << "outside window mode the column asks for its hidden column";
  const int32_t copies = table->nGetIndiceColonne(page->m_pclAttributLignes);
  ASSERT_GE(copies, 0);
  // An added row makes its copy at once.
  table->nAjouteLigneTexte(L"one", 0);
  table->nAjouteLigneTexte(L"two", 0);
  CChamp* first = Copy(0);
  CChamp* second = Copy(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  CChamp* control = page->pclGetChampCellule();
  for (CChamp* copy : {first, second}) {
    EXPECT_NE(copy, control);
    EXPECT_EQ(copy->nGetTypeChamp(), control->nGetTypeChamp());
    EXPECT_EQ(copy->Hierarchie().pclProprietaire, control) << "owned by the column's control";
    ASSERT_NE(copy->hGetHwnd(), nullptr);
    EXPECT_EQ(GetParent(copy->hGetHwnd()), table->hGetHwnd());
    EXPECT_EQ(copy->pclGetConteneur(), table->pclGetConteneur()) << "the copy lies where the table does";
  }
  ASSERT_GE(Number(first), 1) << first->pszGetNom();
  EXPECT_EQ(Number(second), Number(first) + 1) << second->pszGetNom();
  EXPECT_EQ(page->m_pclAttributLignes->nGetLigneFenetreInterne(second), 1);
  // Two rows' copies keep different values, and the column's control keeps its own.
  ASSERT_TRUE(page->m_pclAttributLignes->bSetValeurFenetreInterneLigne(0, copies, CValeur(L"alpha"), nullptr, nullptr));
  ASSERT_TRUE(page->m_pclAttributLignes->bSetValeurFenetreInterneLigne(1, copies, CValeur(L"beta"), nullptr, nullptr));
  EXPECT_EQ(Value(first), L"alpha");
  EXPECT_EQ(Value(second), L"beta");
  EXPECT_EQ(Value(control), L"");
  // A cell asked again keeps the copy it made.
  CInfoCellule* info = table->pclCreeInfoCellule(0, copies);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->pclGetChamp(control), first);
}

TEST_F(RowCopies, ARowsCopyGoesWithItsRow) {
  table->AttacheFenetreColonne(page);
  ASSERT_NE(page->m_pclAttributLignes, nullptr);
  table->nAjouteLigneTexte(L"one", 0);
  table->nAjouteLigneTexte(L"two", 0);
  ASSERT_NE(Copy(0), nullptr);
  const ox::Reference<CChamp> gone(Copy(0));
  CChamp* kept = Copy(1);
  const HWND hGone = gone->hGetHwnd();
  ASSERT_NE(hGone, nullptr);
  // The copy that has the focus gives it up as it goes.
  SetFocus(hGone);
  const bool focused = GetFocus() == hGone;
  ASSERT_TRUE(table->bSupprimeLigne(0, 0, nullptr));
  EXPECT_FALSE(IsWindow(hGone));
  EXPECT_EQ(gone->pclGetConteneur(), nullptr) << "out of the window's controls";
  if (focused) EXPECT_NE(GetFocus(), hGone);
  EXPECT_EQ(Copy(0), kept) << "the next row keeps its own";
}

// A number whose name another control holds is passed over, so the copies go on being made; a copy that fails
// for another cause uses up no number.
TEST_F(RowCopies, ACopyPassesOverATakenNameAndAFailedOneTakesNoNumber) {
  table->AttacheFenetreColonne(page);
  ASSERT_NE(page->m_pclAttributLignes, nullptr);
  table->nAjouteLigneTexte(L"one", 0);
  ASSERT_NE(Copy(0), nullptr);
  const int32_t next = Number(Copy(0)) + 1;
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &pclObjet), S_OK);
  CChamp* blocker = pclObjet->pclGetChamp();
  blocker->SetNom((L"__Grid[" + std::to_wstring(next) + L"]").c_str());
  window->AjouteChamp(blocker, kOptionIndex);
  table->nAjouteLigneTexte(L"two", 0);
  ASSERT_NE(Copy(1), nullptr) << "the taken name is passed over";
  EXPECT_EQ(Number(Copy(1)), next + 1);
  table->nAjouteLigneTexte(L"three", 0);
  ASSERT_NE(Copy(2), nullptr);
  EXPECT_EQ(Number(Copy(2)), next + 2) << "no number of a copy made is skipped";
  window->Conteneur().RetireChamp(blocker, kOptionIndex);
  blocker->nLibereReference();
}

// A control that no row owner shows gets no copy.
TEST(CellCopy, AControlThatNoTableShowsGivesNoCopy) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &pclObjet), S_OK);
  CChamp* edit = pclObjet->pclGetChamp();
  CInfoCellule info(nullptr);
  EXPECT_EQ(info.pclGetChamp(edit), nullptr);
  EXPECT_EQ(info.pclGetChamp(nullptr), nullptr);
  EXPECT_EQ(info.pclGetChampPropre(), nullptr);
  edit->nLibereReference();
}

}  // namespace
// A row's copy of an internal window is the content of its cell: its full name is the table's, its row counted from
// 1 in brackets, then the name of the control it copies; it follows its row when an earlier row goes.
TEST_F(RowCopies, ARowsCopyOfAnInternalWindowIsNamedAfterTheTableAndItsRow) {
  CColonneTable* inner = AddInternalWindowColumn();
  ASSERT_NE(inner, nullptr);
  for (const wchar_t* text : {L"one", L"two", L"three"}) table->nAjouteLigneTexte(text, 0);
  CChaine tableName;
  table->GetNomComplet(tableName);
  ASSERT_FALSE(tableName.bVide());
  const auto expected = [&](int64_t row) {
    return std::wstring(tableName.pszOuVide()) + L"[" + std::to_wstring(row + 1) + L"].IW";
  };
  const auto fullName = [](CChamp* champ) {
    CChaine name;
    champ->GetNomComplet(name);
    return std::wstring(name.pszOuVide());
  };
  for (int64_t row = 0; row < 3; ++row) {
    CChamp* copy = inner->m_pclAttributLignes->pclGetFenetreInterneLigne(row);
    ASSERT_NE(copy, nullptr) << row;
    auto* window = dynamic_cast<CChampFenInterne*>(copy);
    ASSERT_NE(window, nullptr) << row;
    EXPECT_NE(window->nGetOptions() & internal_window::kTableCell, 0u) << "the copy is its cell's content";
    EXPECT_EQ(table->nLigneFenetreInterne(*copy), row);
    EXPECT_EQ(fullName(copy), expected(row));
  }
  // The column's own control lies in no row and keeps the name its container gives it.
  CChamp* model = inner->pclGetChampCellule();
  EXPECT_EQ(table->nLigneFenetreInterne(*model), -1);
  EXPECT_EQ(fullName(model).find(L'['), std::wstring::npos) << fullName(model);
  // Each copy has one native window in the table's: making the row's window again orphans none.
  for (int64_t row = 0; row < 3; ++row) {
    CChamp* copy = inner->m_pclAttributLignes->pclGetFenetreInterneLigne(row);
    int32_t windows = 0;
    for (HWND h = GetWindow(table->hGetHwnd(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      if (h == copy->hGetHwnd() || CFenetreWin::pclGetObjetFenetre(h) == static_cast<CFenetreWin*>(copy)) ++windows;
    EXPECT_EQ(windows, 1) << row;
  }
  // With the first row gone, the third row's copy is now the second row's.
  CChamp* third = inner->m_pclAttributLignes->pclGetFenetreInterneLigne(2);
  ASSERT_TRUE(table->bSupprimeLigne(0, 0, nullptr));
  EXPECT_EQ(fullName(third), expected(1));
}

// Each row's copy of an internal window stands at the corner of its row's cell in the table's window, and a control
// inside it stands from there on the screen; scrolled out of view it waits out of sight, and it comes back to its
// cell when its row shows again.
void RowCopies::CheckTheCopiesFollowTheirCells() {
  table->SetTaille(300, 200);
  CColonneTable* inner = AddInternalWindowColumn();
  ASSERT_NE(inner, nullptr);
  // The first column is wide enough that the table scrolls sideways.
  table->SetLargeurColonne(table->nGetIndiceColonne(page), 250);
  constexpr int kRows = 40;
  int kRowsLeft = kRows;
  for (int i = 0; i < kRows; ++i) table->nAjouteLigneTexte(std::to_wstring(i).c_str(), 0);
  const int32_t column = table->nGetIndiceColonne(inner);
  const auto copyOf = [&](int64_t row) { return inner->m_pclAttributLignes->pclGetFenetreInterneLigne(row); };
  // A control inside row 1's copy, 5 and 7 pixels from its corner.
  CChamp* copy1 = copyOf(1);
  ASSERT_NE(copy1, nullptr);
  ASSERT_NE(copy1->pclGetConteneurEnfants(), nullptr);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &pclObjet), S_OK);
  CChamp* child = pclObjet->pclGetChamp();
  child->SetNom(L"Inside");
  copy1->pclGetConteneurEnfants()->AjouteChamp(child, 0);
  child->SetPositionDpi(5, 7, 0);
  ASSERT_TRUE(child->bCreeFenetreSimple(copy1->hGetHwnd(), 0));
  child->nLibereReference();
  const auto cellOnScreen = [&](int64_t row) {
    RECT cell = table->rcGetCellule(row, table->nGetPositionAffichageColonne(column), nullptr);
    MapWindowPoints(table->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&cell), 2);
    return cell;
  };
  // In a right-to-left table the rows' start is their right edge on the screen, and the copies' too.
  const bool rightToLeft = (GetWindowLongW(table->hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  const auto start = [&](const RECT& rc) { return rightToLeft ? rc.right : rc.left; };
  const int inward = rightToLeft ? -1 : 1;
  const auto cornerOnScreen = [&](HWND h) {
    RECT rc{};
    GetWindowRect(h, &rc);
    return POINT{start(rc), rc.top};
  };
  const auto checkShownRows = [&](const char* when) {
    SCOPED_TRACE(when);
    const int64_t first = table->m_nPremiereLigneVisible;
    for (int64_t row = 0; row < kRowsLeft; ++row) {
      CChamp* copy = copyOf(row);
      ASSERT_NE(copy, nullptr) << row;
      ASSERT_EQ(GetParent(copy->hGetHwnd()), table->hGetHwnd()) << row;
      const POINT corner = cornerOnScreen(copy->hGetHwnd());
      const bool columnShown = inner->bEstAffichee();
      const bool shown = columnShown && row >= first && row < first + table->m_nNbLignesAffichees;
      if (shown) {
        const RECT cell = cellOnScreen(row);
        EXPECT_EQ(corner.x, start(cell)) << row;
        EXPECT_EQ(corner.y, cell.top) << row;
      } else if (!columnShown || row < first || row > first + table->m_nNbLignesAffichees) {
        RECT client{};
        GetClientRect(table->hGetHwnd(), &client);
        MapWindowPoints(table->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        POINT probe = corner;
        EXPECT_FALSE(PtInRect(&client, probe)) << "row " << row << " is out of view";
      }
    }
  };
  ASSERT_GT(table->m_nNbLignesAffichees, 1);
  ASSERT_LT(table->m_nNbLignesAffichees, kRows) << "the rows do not all show";
  checkShownRows("at the top");
  // The control inside stands at its own place from the copy's corner, which is its cell's.
  const RECT cell1 = cellOnScreen(1);
  const POINT inside = cornerOnScreen(child->hGetHwnd());
  EXPECT_EQ(inside.x, start(cell1) + inward * 5);
  EXPECT_EQ(inside.y, cell1.top + 7);
  POINT client{5, 7};
  ClientToScreen(copy1->hGetHwnd(), &client);
  EXPECT_EQ(client.x, inside.x);
  EXPECT_EQ(client.y, inside.y);
  // Scrolled down by a page, and by a row more: the copies shown are those of the rows now in view.
  SendMessageW(table->hGetHwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
  SendMessageW(table->hGetHwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
  ASSERT_GT(table->m_nPremiereLigneVisible, 1) << "the table scrolled";
  checkShownRows("scrolled");
  // Back at the top, row 1's copy and its control are back in the cell.
  SendMessageW(table->hGetHwnd(), WM_VSCROLL, SB_TOP, 0);
  ASSERT_EQ(table->m_nPremiereLigneVisible, 0);
  checkShownRows("back at the top");
  const POINT back = cornerOnScreen(child->hGetHwnd());
  EXPECT_EQ(back.x, start(cellOnScreen(1)) + inward * 5);
  EXPECT_EQ(back.y, cellOnScreen(1).top + 7);
  // Scrolled sideways, the copies move with their column.
  const LONG startBefore = start(cellOnScreen(1));
  SendMessageW(table->hGetHwnd(), WM_HSCROLL, SB_PAGERIGHT, 0);
  ASSERT_NE(start(cellOnScreen(1)), startBefore) << "the table scrolled sideways";
  checkShownRows("scrolled sideways");
  // With the first row gone, row 1's copy is row 0's and stands in row 0's cell.
  ASSERT_TRUE(table->bSupprimeLigne(0, 0, nullptr));
  ASSERT_EQ(copyOf(0), copy1);
  --kRowsLeft;
  checkShownRows("a row deleted");
  // The copies follow their cells as the columns change, and as the rows change order.
  SendMessageW(table->hGetHwnd(), WM_HSCROLL, SB_LEFT, 0);
  table->SetLargeurColonne(table->nGetIndiceColonne(page), 120);
  checkShownRows("the first column narrowed");
  ASSERT_TRUE(table->bDeplaceColonne(column, 0));
  ASSERT_EQ(table->nGetPositionAffichageColonne(column), 0);
  checkShownRows("the column moved first");
  ASSERT_TRUE(table->bDeplaceColonne(column, table->nGetNbColonnes()));
  checkShownRows("the column moved back");
  page->SetVisibilite(false);
  checkShownRows("the first column hidden");
  page->SetVisibilite(true);
  checkShownRows("the first column shown again");
  inner->SetVisibilite(false);
  checkShownRows("the column hidden");
  inner->SetVisibilite(true);
  checkShownRows("the column shown again");
  const int32_t sortColumn = table->nChercheColonne(L"Page"), descending = 0;
  table->Trie(&sortColumn, &descending, 1, 0, -1);
  ASSERT_EQ(copyOf(kRowsLeft - 1), copy1) << "row 1's copy goes down with its row";
  checkShownRows("sorted");
}

TEST_F(RowCopies, ARowsCopyStandsAtItsCellAndFollowsItAsTheTableScrolls) { CheckTheCopiesFollowTheirCells(); }

// A column made multi-line by the program fits its rows to their texts again, and the rows' copies of another
// column stand on their cells at the new heights; a column the program hides takes its copies out of view, and
// shown again puts them back on their cells.
TEST_F(RowCopies, AColumnChangedByTheProgramLaysTheRowsOutAgainAndTheirCopiesFollow) {
  table->SetTaille(300, 300);
  CColonneTable* inner = AddInternalWindowColumn();
  ASSERT_NE(inner, nullptr);
  for (int i = 0; i < 4; ++i) table->nAjouteLigneTexte(L"one\r\ntwo\r\nthree", 0);
  const int32_t column = table->nGetIndiceColonne(inner);
  const auto copyCorner = [&](int64_t row) {
    RECT rc{};
    GetWindowRect(inner->m_pclAttributLignes->pclGetFenetreInterneLigne(row)->hGetHwnd(), &rc);
    MapWindowPoints(nullptr, table->hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return POINT{rc.left, rc.top};
  };
  const auto checkCopiesOnTheirCells = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int64_t row = 0; row < 4; ++row) {
      const RECT cell = table->rcGetCellule(row, table->nGetPositionAffichageColonne(column), nullptr);
      const POINT corner = copyCorner(row);
      EXPECT_EQ(corner.x, cell.left) << row;
      EXPECT_EQ(corner.y, cell.top) << row;
    }
  };
  checkCopiesOnTheirCells("single-line");
  const int32_t before = table->nGetHauteurLigne(0, 0);
  CValeur on(static_cast<int32_t>(1));
  ASSERT_TRUE(page->bSetProprieteParId(Property::Multiline, on, nullptr));
  EXPECT_GT(table->nGetHauteurLigne(0, 0), before) << "the rows grow to their three lines";
  checkCopiesOnTheirCells("multi-line");
  CValeur off(static_cast<int32_t>(0));
  ASSERT_TRUE(inner->bSetProprieteParId(Property::Visible, off, nullptr));
  RECT client{};
  GetClientRect(table->hGetHwnd(), &client);
  for (int64_t row = 0; row < 4; ++row) EXPECT_FALSE(PtInRect(&client, copyCorner(row))) << row;
  ASSERT_TRUE(inner->bSetProprieteParId(Property::Visible, on, nullptr));
  checkCopiesOnTheirCells("shown again");
  // With the first column stretching, the width that a hidden column leaves goes to it, and comes back from it
  // when the column shows again.
  table->m_nColonneEtiree = table->nGetIndiceColonne(page);
  table->RedimensionneTable(0, 0, 1);
  const int32_t stretched = page->nGetValeurZoom();
  const int32_t innerWidth = inner->nGetValeurZoom();
  ASSERT_TRUE(inner->bSetProprieteParId(Property::Visible, off, nullptr));
  EXPECT_EQ(page->nGetValeurZoom(), stretched + innerWidth);
  ASSERT_TRUE(inner->bSetProprieteParId(Property::Visible, on, nullptr));
  EXPECT_EQ(page->nGetValeurZoom(), stretched);
  checkCopiesOnTheirCells("shown beside the stretching column");
}

// In a right-to-left table each copy starts where its cell does, at the cell's right edge on the screen, and a
// control inside it stands from there.
TEST_F(RowCopies, ARowsCopyStartsAtItsCellInARightToLeftTable) {
  const HWND hTable = table->hGetHwnd();
  SetWindowLongW(hTable, GWL_EXSTYLE, GetWindowLongW(hTable, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  POINT origin{0, 0};
  ClientToScreen(hTable, &origin);
  RECT frame{};
  GetWindowRect(hTable, &frame);
  ASSERT_GT(origin.x, (frame.left + frame.right) / 2) << "the table's window is mirrored";
  CheckTheCopiesFollowTheirCells();
}

// In a table that lies in an internal window, the controls only record their places: the copies' windows are still
// moved onto their cells.
TEST_F(RowCopies, ARowsCopyFollowsItsCellInATableInsideAnInternalWindow) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::InternalWindow), &pclObjet), S_OK);
  CChamp* host = pclObjet->pclGetChamp();
  host->SetNom(L"Host");
  window->AjouteChamp(host, 0);
  ASSERT_NE(host->pclGetConteneurEnfants(), nullptr);
  // Sized while its window still follows it.
  table->SetTaille(300, 200);
  window->Conteneur().RetireChamp(table, 0);
  host->pclGetConteneurEnfants()->AjouteChamp(table, 0);
  ASSERT_TRUE(table->bDansHoteFenetreInterne()) << "the table lies in the internal window";
  CheckTheCopiesFollowTheirCells();
  host->pclGetConteneurEnfants()->RetireChamp(table, 0);
  window->Conteneur().RetireChamp(host, 0);
  host->nLibereReference();
}

// A row's copy, and a control inside it, give their rectangles in the window where their native windows stand: the
// copy lies in the table's window, which lies elsewhere in the window's.
TEST_F(RowCopies, ARowsCopyAndAControlInsideItStandInTheWindowWhereTheirWindowsAre) {
  // The window gets its native window; the table's pop-up becomes its child at (20, 30).
  window->bCreeEx(L"Window", WS_POPUP, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{0, 0, 400, 300});
  const HWND hWindow = window->hGetHwnd();
  ASSERT_NE(hWindow, nullptr);
  SetWindowLongW(parent, GWL_STYLE, WS_CHILD | WS_VISIBLE);
  SetParent(parent, hWindow);
  SetWindowPos(parent, nullptr, 20, 30, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  table->SetTaille(300, 200);
  CColonneTable* inner = AddInternalWindowColumn(SIZE{80, 40});
  ASSERT_NE(inner, nullptr);
  for (const wchar_t* text : {L"one", L"two", L"three"}) table->nAjouteLigneTexte(text, 0);
  CChamp* copy = inner->m_pclAttributLignes->pclGetFenetreInterneLigne(1);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Hierarchie().pclFenetreMere, window);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &pclObjet), S_OK);
  CChamp* child = pclObjet->pclGetChamp();
  copy->pclGetConteneurEnfants()->AjouteChamp(child, 0);
  child->SetPositionDpi(5, 7, 0);
  ASSERT_TRUE(child->bCreeFenetreSimple(copy->hGetHwnd(), 0));
  child->nLibereReference();
  const auto inWindow = [&](HWND h) {
    RECT rc{};
    GetWindowRect(h, &rc);
    MapWindowPoints(nullptr, hWindow, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  };
  RECT cell = table->rcGetCellule(1, table->nGetPositionAffichageColonne(table->nGetIndiceColonne(inner)), nullptr);
  MapWindowPoints(table->hGetHwnd(), hWindow, reinterpret_cast<POINT*>(&cell), 2);
  // The control inside stands at its place in the copy's client area, which starts inside the copy's frame.
  POINT clientCorner{};
  MapWindowPoints(copy->hGetHwnd(), hWindow, &clientCorner, 1);
  EXPECT_EQ(clientCorner.y - cell.top, copy->Geometrie().nCadreY);
  struct Case {
    const char* what;
    CChamp* champ;
    POINT corner;
    SIZE size;
  };
  for (const Case& c : {Case{"the copy", copy, {cell.left, cell.top}, {80, 40}},
                        Case{"the control inside", child, {clientCorner.x + 5, clientCorner.y + 7}, {}}}) {
    SCOPED_TRACE(c.what);
    RECT got{};
    c.champ->GetRectangleDansFenetre(got);
    const RECT want = inWindow(c.champ->hGetHwnd());
    EXPECT_EQ(got.left, want.left);
    EXPECT_EQ(got.top, want.top);
    EXPECT_EQ(got.right, want.right);
    EXPECT_EQ(got.bottom, want.bottom);
    EXPECT_EQ(got.left, c.corner.x);
    EXPECT_EQ(got.top, c.corner.y);
    if (c.champ == copy) {
      EXPECT_EQ(got.right - got.left, c.size.cx);
      EXPECT_EQ(got.bottom - got.top, c.size.cy);
    }
  }
  // A control in a container that has its own window at (100, 100) of the window stands there too.
  CObjet* pclBoite = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::ContainerBase), &pclBoite), S_OK);
  CChamp* box = pclBoite->pclGetChamp();
  window->Conteneur().AjouteChamp(box, 0);
  box->SetPositionDpi(100, 100, 0);
  box->SetTailleDpi(120, 80);
  ASSERT_TRUE(box->bCreeFenetreSimple(hWindow, 1));
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &pclObjet), S_OK);
  CChamp* boxed = pclObjet->pclGetChamp();
  box->pclGetConteneurEnfants()->AjouteChamp(boxed, 0);
  boxed->SetPositionDpi(10, 20, 0);
  boxed->SetTailleDpi(50, 16);
  ASSERT_TRUE(boxed->bCreeFenetreSimple(box->hGetHwnd(), 1));
  POINT boxClient{};
  MapWindowPoints(box->hGetHwnd(), hWindow, &boxClient, 1);
  EXPECT_EQ(inWindow(box->hGetHwnd()).left, 100);
  EXPECT_EQ(inWindow(box->hGetHwnd()).top, 100);
  RECT got{};
  boxed->GetRectangleDansFenetre(got);
  const RECT want = inWindow(boxed->hGetHwnd());
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
  EXPECT_EQ(got.left, boxClient.x + 10);
  EXPECT_EQ(got.top, boxClient.y + 20);
  window->Conteneur().RetireChamp(box, 0);
  boxed->nLibereReference();
  box->Detruit();
  box->nLibereReference();
  // The window was never opened by name: it leaves the application's windows as it came.
  const ox::WindowListLock lock(*gpclContexteApplication);
  CListeChainee<CFenetre*>& list = lock.Windows();
  for (int32_t i = 0; i < list.nNombre(); ++i) {
    if (*list.pVaA(i) == window) {
      list.SupprimeCourant();
      break;
    }
  }
}

// A column's control that has no window when the table puts it on a cell opens on that cell, at the cell's size,
// for a column whose rows copy it as for any other; the design stays.
TEST_F(RowCopies, AColumnsControlWithoutAWindowOpensOnItsCell) {
  CColonneTable* inner = AddInternalWindowColumn(SIZE{180, 60});
  ASSERT_NE(inner, nullptr);
  const RECT cell{10, 20, 60, 32};
  for (CColonneTable* column : {page, inner}) {
    SCOPED_TRACE(column == page ? "an edit" : "an internal window");
    CChamp* control = column->pclGetChampCellule();
    control->DetruitFenetre();
    ASSERT_FALSE(control->bAFenetreSysteme());
    HDWP batch = nullptr;
    column->PlaceCellule(&cell, nullptr, batch);
    ASSERT_TRUE(control->bAFenetreSysteme());
    RECT rc{};
    GetWindowRect(control->hGetHwnd(), &rc);
    MapWindowPoints(nullptr, table->hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, cell.left);
    EXPECT_EQ(rc.top, cell.top);
    EXPECT_EQ(rc.right, cell.right);
    EXPECT_EQ(rc.bottom, cell.bottom);
    EXPECT_EQ(control->Geometrie().nLargeur, 50);
    EXPECT_EQ(control->Geometrie().nHauteur, 12);
  }
  EXPECT_EQ(inner->pclGetChampCellule()->Geometrie().nLargeur96, 180);
  EXPECT_EQ(inner->pclGetChampCellule()->Geometrie().nHauteur96, 60);
}

// A control that answers a resolution of 144 dpi, for an internal window that stands in for it.
class At144Dpi : public CChamp {
 public:
  int32_t nGetType() const override { return nIdType(ControlType::Label); }
  int32_t nGetIdTexteType() const override { return 0; }
  int32_t nGetDpi(int32_t /*nMode*/) override { return 144; }
};

// A row's copy of an internal window opens at its designed size at its resolution (96 dpi, then 144 dpi through the
// control the column's internal window stands in for), though the table parked the column's control and placed it on
// a cell before; a copy of another control takes its source's size as it is.
TEST_F(RowCopies, ARowsCopyOfAnInternalWindowOpensAtItsDesignedSize) {
  CColonneTable* inner = AddInternalWindowColumn(SIZE{180, 60});
  ASSERT_NE(inner, nullptr);
  table->AttacheFenetreColonne(page);
  auto* model = dynamic_cast<CChampFenInterne*>(inner->pclGetChampCellule());
  ASSERT_NE(model, nullptr);
  // The table places the columns' controls on a cell of its own, as it does for the cell being edited.
  HDWP batch = nullptr;
  const RECT cell{10, 20, 60, 32};
  inner->PlaceCellule(&cell, nullptr, batch);
  EXPECT_EQ(model->Geometrie().nLargeur, 50);
  EXPECT_EQ(model->Geometrie().nHauteur, 12);
  CChamp* edit = page->pclGetChampCellule();
  page->PlaceCellule(&cell, nullptr, batch);
  edit->SetTaille(40, 14);
  auto* reference = new At144Dpi;
  struct Case {
    int dpi, width, height;
  };
  for (const Case& c : {Case{96, 180, 60}, Case{144, 270, 90}}) {
    SCOPED_TRACE(c.dpi);
    if (c.dpi == 144) model->SetChampReference(reference);
    const int64_t row = table->nAjouteLigneTexte(L"one", 0);
    ASSERT_GE(row, 0);
    CChamp* copy = inner->m_pclAttributLignes->pclGetFenetreInterneLigne(row);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->nGetDpi(0), c.dpi);
    ASSERT_NE(copy->hGetHwnd(), nullptr);
    RECT rc{};
    GetWindowRect(copy->hGetHwnd(), &rc);
    EXPECT_EQ(rc.right - rc.left, c.width);
    EXPECT_EQ(rc.bottom - rc.top, c.height);
    EXPECT_EQ(copy->Geometrie().nLargeur, c.width);
    EXPECT_EQ(copy->Geometrie().nHauteur, c.height);
  }
  // Attached again, the column parks its control without losing the design.
  table->AttacheFenetreColonne(inner);
  EXPECT_EQ(model->Geometrie().nLargeur96, 180);
  EXPECT_EQ(model->Geometrie().nHauteur96, 60);
  CChamp* editCopy = Copy(0);
  ASSERT_NE(editCopy, nullptr);
  EXPECT_EQ(editCopy->Geometrie().nLargeur, 40) << "an edit's copy takes its source's size";
  EXPECT_EQ(editCopy->Geometrie().nHauteur, 14);
  model->SetChampReference(nullptr);
  reference->nLibereReference();
}

}  // namespace ox::test
