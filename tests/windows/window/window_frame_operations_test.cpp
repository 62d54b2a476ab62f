// The frame's decisions: the states of the system menu's commands, the caption band of a frameless window and a
// window minimised through its parent.
#include <gtest/gtest.h>

#include "controls/base/control_geometry.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

using ox::test::WindowTest;

// Checks what a window decides about its frame by setting its option fields directly and then
// calling the deciding method. A detached menu takes the place of the system menu, so greying can
// be read back without opening one. The other tests ask whether a point lies in the caption band,
// minimise a window through its linked parent, and pass a rectangle through the frame adjustment.
// Each case starts from a new window, so options set for one do not reach the next.
class WindowFrameOperations : public WindowTest {
 protected:
  static HMENU MenuSysteme() {
    HMENU hMenu = CreatePopupMenu();
    for (UINT nCommande : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
      AppendMenuW(hMenu, MF_STRING, nCommande, L"x");
    return hMenu;
  }
  // GetMenuState returns -1 for a command that the menu lacks, which would read here as greyed, so
  // MenuSysteme has to append all the commands that are tested.
  static bool bGrisee(HMENU hMenu, UINT nCommande) {
    return (GetMenuState(hMenu, nCommande, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
  }
};

TEST_F(WindowFrameOperations, TheSystemMenuFollowsTheWindowsStateAndItsOptions) {
  // The rows follow these rules: Restore is greyed unless the window is maximised, Move is greyed
  // when it is, Size and Maximise are greyed when it is maximised or not resizable, and Minimise
  // depends on its box alone. In the third row, a normal window that is not resizable has Restore,
  // Size and Maximise greyed.
  struct Cas {
    bool bAgrandie, bIconiser, bRedimensionnable;
    bool bRestaure, bDeplace, bTaille, bIconise, bAgrandit;  // greyed
  } const cas[] = {
      {false, true, true, true, false, false, false, false}, {false, false, true, true, false, false, true, false},
      {false, true, false, true, false, true, false, true},  {true, true, true, false, true, true, false, true},
      {true, false, false, false, true, true, true, true},
  };
  for (const Cas& c : cas) {
    CFenetre* fenetre = Fenetre(300, 200);
    fenetre->Cadre().bBoutonIconiser = c.bIconiser;
    fenetre->Cadre().bRedimensionnable = c.bRedimensionnable;
    if (c.bAgrandie) ShowWindow(fenetre->hGetHwnd(), SW_SHOWMAXIMIZED);
    ASSERT_EQ(IsZoomed(fenetre->hGetHwnd()) != 0, c.bAgrandie);
    HMENU hMenu = MenuSysteme();
    // Every state is set each time, whatever the menu held before.
    EnableMenuItem(hMenu, SC_MOVE, MF_BYCOMMAND | MF_GRAYED);
    // Move was greyed just before, so the rows that expect it enabled show that the update also
    // clears a state and does not merely add greying.
    fenetre->MetAJourMenuSysteme(hMenu);
    SCOPED_TRACE(testing::Message() << "maximised " << c.bAgrandie << " minimise box " << c.bIconiser << " resizable "
                                    << c.bRedimensionnable);
    EXPECT_EQ(bGrisee(hMenu, SC_RESTORE), c.bRestaure);
    EXPECT_EQ(bGrisee(hMenu, SC_MOVE), c.bDeplace);
    EXPECT_EQ(bGrisee(hMenu, SC_SIZE), c.bTaille);
    EXPECT_EQ(bGrisee(hMenu, SC_MINIMIZE), c.bIconise);
    EXPECT_EQ(bGrisee(hMenu, SC_MAXIMIZE), c.bAgrandit);
    // The menu was never attached to a window, so nothing else destroys it.
    DestroyMenu(hMenu);
    // The last two rows show their window maximised; hiding it takes it off the screen before the
    // next step.
    ShowWindow(fenetre->hGetHwnd(), SW_HIDE);
  }
}

TEST_F(WindowFrameOperations, OnlyAResizableFramelessTopLevelWindowHasACaptionBand) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP);
  fenetre->Geometrie().nLargeur = 300;
  fenetre->Geometrie().nHauteur = 200;
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
  // The default glass insets put the band's lower edge 36 pixels down at 96 DPI.
  fenetre->Taille().nDpiX = USER_DEFAULT_SCREEN_DPI;
  // With the band's edge at 36, y = 10 falls inside and y = 100 below it; x = 400 is past the
  // width of 300 although its height would fit.
  EXPECT_TRUE(fenetre->bPointDansBandeTitre(150, 10));
  EXPECT_FALSE(fenetre->bPointDansBandeTitre(150, 100));
  EXPECT_FALSE(fenetre->bPointDansBandeTitre(400, 10));

  // From here one condition is broken at a time and put back before the next, so each refusal at
  // the accepted point (150, 10) has a single cause.
  fenetre->Ouverture().bFenetrePopup = 1;
  EXPECT_FALSE(fenetre->bPointDansBandeTitre(150, 10));
  fenetre->Ouverture().bFenetrePopup = 0;
  fenetre->Cadre().bRedimensionnable = 0;
  EXPECT_FALSE(fenetre->bPointDansBandeTitre(150, 10));
  fenetre->Cadre().bRedimensionnable = 1;
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kNormal);
  EXPECT_FALSE(fenetre->bPointDansBandeTitre(150, 10));
}

TEST_F(WindowFrameOperations, AWindowMinimisesThroughItsParentAndBecomesTheCurrentWindow) {
  CFenetre* parente = Fenetre(400, 300);
  CFenetre* fenetre = Fenetre(200, 100);
  ShowWindow(parente->hGetHwnd(), SW_SHOWNA);
  // The two windows are tied by this field alone: no owner is passed when they are created.
  fenetre->Mdi().pclFenetreParente = parente;

  fenetre->IconiseAvecParent(0);
  ox::test::PumpPending();
  EXPECT_TRUE(IsIconic(parente->hGetHwnd()));
  // The mark on the parent must be cleared once the minimising is over, and the window that asked,
  // not its parent, becomes the current one.
  EXPECT_EQ(parente->Cadre().bIconisationParEnfant, 0);
  EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), fenetre);

  // A parent already minimised is restored first, then minimised again.
  fenetre->IconiseAvecParent(0);
  ox::test::PumpPending();
  EXPECT_TRUE(IsIconic(parente->hGetHwnd()));
}

}  // namespace

// A frameless window that lays itself out inside its own frame margins keeps the rectangle it is given, whatever
// the margins (equal margins too); a framed window with the same margins has its resizing frame added around it.
TEST_F(WindowFrameOperations, AFramelessWindowWithItsOwnMarginsKeepsTheRectangleItIsGiven) {
  using ox::WindowFrameKind;
  // bGarde is the expected answer of bAMargesPropres and also selects the expected rectangle. One
  // margin other than zero is enough, as in {0, 0, 0, 6}, but only for the borderless kind.
  struct Cas {
    WindowFrameKind cadre;
    RECT marges;
    bool bGarde;
  } const cas[] = {{WindowFrameKind::kBorderless, RECT{8, 8, 8, 8}, true},
                   {WindowFrameKind::kBorderless, RECT{0, 0, 0, 6}, true},
                   {WindowFrameKind::kBorderless, RECT{4, 10, 2, 1}, true},
                   {WindowFrameKind::kNormal, RECT{8, 8, 8, 8}, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "frame " << static_cast<int>(c.cadre) << " margins " << c.marges.left << " "
                                    << c.marges.top << " " << c.marges.right << " " << c.marges.bottom);
    CFenetre* fenetre = Fenetre(300, 200, WS_POPUP);
    fenetre->Cadre().nCadre = static_cast<int32_t>(c.cadre);
    fenetre->Cadre().bRedimensionnable = 1;
    fenetre->Cadre().rcMargesCadre = c.marges;
    ASSERT_EQ(fenetre->bAMargesPropres(), c.bGarde);
    RECT rect{10, 20, 310, 220};
    // The rectangle is adjusted in place. It starts as 300 by 200 at (10, 20); the framed case
    // must grow past 10 on the left and 310 on the right, by an amount left open because it
    // depends on the system's metrics.
    fenetre->AjusteRectFenetre(rect);
    if (c.bGarde) {
      EXPECT_EQ(rect.left, 10);
      EXPECT_EQ(rect.top, 20);
      EXPECT_EQ(rect.right, 310);
      EXPECT_EQ(rect.bottom, 220);
    } else {
      EXPECT_LT(rect.left, 10);
      EXPECT_GT(rect.right, 310);
    }
  }
}
