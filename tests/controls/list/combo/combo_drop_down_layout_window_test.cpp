// A combo's resizable drop-down on a window in the process, opened: the rows take the size grip's room back under
// a shown vertical bar, and the bar and the rows follow that room.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"

namespace ox::test {
namespace {

class DropDownLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(ox::hrCreeObjet<CChampCombo>(&object, &CChampCombo::hrInitialise), S_OK);
    combo = dynamic_cast<CChampCombo*>(object->pclGetChamp());
    ASSERT_NE(combo, nullptr);
    combo->SetFenetreMere(window);
    CChaine reason;
    ASSERT_TRUE(PlaceOnWindow(*combo, *window, RECT{10, 10, 170, 34}, reason)) << reason.pszOuVide();
    list = combo->pclGetListe();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(combo->m_tailleListe.bTailleListeMemorisable) << "a combo's drop-down is resizable by default";
    PumpPending();
  }
  void TearDown() override {
    if (combo) {
      Close();
      combo->DetruitFenetre();
      combo->nLibereReference();
    }
    window->DetruitFenetre();
    window->nLibereReference();
  }
  void Fill(int rows) {
    const int64_t from = combo->pclGetListe()->nGetNbLignes();
    for (int64_t n = from; n < from + rows; ++n) combo->nAjouteLigne((L"Town " + std::to_wstring(n)).c_str(), 0);
  }
  void Open() {
    SendMessageW(combo->hGetHwnd(), CB_SHOWDROPDOWN, TRUE, 0);
    PumpPending();
  }
  void Close() {
    if (combo->hGetHwnd()) SendMessageW(combo->hGetHwnd(), CB_SHOWDROPDOWN, FALSE, 0);
    PumpPending();
  }
  // The drop-down's window: its client height and the height of its frame.
  int ClientHeight() {
    RECT client{};
    GetClientRect(list->hGetHwnd(), &client);
    return client.bottom;
  }
  int FrameHeight() {
    RECT outer{};
    GetWindowRect(list->hGetHwnd(), &outer);
    return (outer.bottom - outer.top) - ClientHeight();
  }
  // Opens the drop-down once on its rows, which it shows whole: the frame of its window.
  int FrameOfAFirstOpening() {
    Open();
    const int f = FrameHeight();
    Close();
    return f;
  }
  // The next openings take the height that the user gave the drop-down.
  void UserHeight(int height) {
    combo->m_tailleListe.bTailleListeRestauree = 1;
    combo->m_tailleListe.nHauteurListeUtilisateur = height;
  }
  // The rows' layout is the one that the drop-down's height gives.
  void ExpectLaidOut(const char* when) {
    const int32_t shown = list->m_nNbLignesAffichees;
    const int32_t page = list->m_nNbLignesPage;
    list->RecalculeAffichage(0, nullptr);
    EXPECT_EQ(shown, list->m_nNbLignesAffichees) << when << ": the rows shown, laid out before the bar showed";
    EXPECT_EQ(page, list->m_nNbLignesPage) << when << ": the bar's page";
    EXPECT_GT(list->m_nNbLignesAffichees, 8) << when << ": a ninth row, partial, in the grip's room";
  }
  bool BarShown() { return list->bBarreAffichee(ox::kScrollBarVertical); }
  bool BarGreyed() {
    CChamp* bar = list->pclGetBarreDefilement(ox::kScrollBarVertical);
    return bar && bar->EtatAffichage().nEtat == ox::kStateGreyed;
  }

  TestWindow* window = new TestWindow;
  CChampCombo* combo = nullptr;
  CChampListe* list = nullptr;
};

// The system keeps the bitmaps and regions of the first drop-down, scroll bars and grip that it draws, greyed and
// not, for the whole process.
class WarmUp : public DropDownLayout {};
TEST_F(WarmUp, AFirstDropDownWithAGreyedBarAndWithABarToScroll) {
  Fill(3);
  const int r = list->nHauteurLigneDefaut();
  const int f = FrameOfAFirstOpening();
  Fill(7);
  Open();
  Close();
  UserHeight(10 * r + f);
  Open();
  Close();
  Fill(30);
  for (const int height : {10 * r + f, 8 * r + list->nDpiDepuis96(ox::kListGripSize) + f}) {
    UserHeight(height);
    Open();
    RedrawWindow(list->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpPending();
    Close();
  }
}

// A drop-down as high as its rows, as one without a designed height is for its last rows: its bar's need is
// measured above the grip's room, so the bar shows, but the rows then take that room back and all fit: the bar has
// nothing to scroll and is greyed.
TEST_F(DropDownLayout, RowsThatFitTheWholeHeightLeaveNoBarToScroll) {
  Fill(10);
  const int r = list->nHauteurLigneDefaut();
  const int f = FrameOfAFirstOpening();
  UserHeight(10 * r + f);
  Open();
  ASSERT_EQ(ClientHeight(), 10 * r);
  if (BarShown()) EXPECT_TRUE(BarGreyed()) << "a shown bar with nothing to scroll";
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
}

// A drop-down whose height above the grip's room holds whole rows, more rows than it shows: when its bar first
// shows, its rows are laid out again down to its bottom, not left in the height they had before it.
TEST_F(DropDownLayout, TheRowsAreLaidOutAgainWhenTheBarTakesTheGripsRoomBack) {
  Fill(3);
  const int r = list->nHauteurLigneDefaut();
  const int g = list->nDpiDepuis96(ox::kListGripSize);
  const int f = FrameOfAFirstOpening();
  Fill(37);
  UserHeight(8 * r + g + f);
  Open();
  ASSERT_EQ(ClientHeight(), 8 * r + g);
  ASSERT_TRUE(BarShown());
  EXPECT_FALSE(BarGreyed());
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  ExpectLaidOut("a first bar");
  // Again with the bar made before: hidden over a few rows, then shown again over many.
  Close();
  combo->SupprimeTout();
  Fill(3);
  Open();
  ASSERT_FALSE(BarShown());
  Close();
  Fill(37);
  Open();
  ASSERT_TRUE(BarShown());
  ExpectLaidOut("a bar shown again");
}

}  // namespace
}  // namespace ox::test
