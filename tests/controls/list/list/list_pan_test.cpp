// A list box that always scrolls by pixels, on a window of its own, dragged with the real mouse: the drag pans its
// rows by the pixels that the mouse moved.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class ListPan : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    auto& geometrie = list->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 140;
    geometrie.nHauteur96 = geometrie.nHauteur = 200;
    list->m_bDefilementPixelForce = 1;
    CChaine reason;
    ASSERT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    for (int i = 0; i < 60; ++i) list->AjouteLigne(L"row");
    SetForegroundWindow(window->hGetHwnd());
    PumpPending();
  }
  void TearDown() override {
    if (list) {
      list->Detruit();
      list->nLibereReference();
    }
    PaintTest::TearDown();
  }
  POINT Screen(int x, int y) {
    POINT point{x, y};
    ClientToScreen(list->hGetHwnd(), &point);
    return point;
  }
  CChampListe* list = nullptr;
  Mouse mouse;
};

// The system keeps the first bitmaps and regions that a list's window and its scroll bar make for the process.
class WarmUp : public ListPan {};
TEST_F(WarmUp, AListWithItsScrollBar) { PumpPending(); }

TEST_F(ListPan, DraggingTheRowsUpScrollsTheListDownByThePixelsMoved) {
  ASSERT_EQ(list->m_nPositionDefilement, 0);
  mouse.Press(Screen(60, 150));
  for (int y = 140; y >= 90; y -= 10) {
    mouse.MoveTo(Screen(60, y));
    PumpPending();
  }
  // Sixty pixels up: the rows moved as far, before any release.
  EXPECT_EQ(list->m_nPositionDefilement, 60);
  mouse.Release(Screen(60, 90));
  PumpPending();
  EXPECT_GE(list->m_nPositionDefilement, 60);
  EXPECT_GT(list->m_nPremiereLigneVisible, 0);
}

}  // namespace
}  // namespace ox::test
