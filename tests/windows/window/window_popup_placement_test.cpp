// A window opened as the popup of a control: glued below its anchor, flipped above it or to its right edge when the
// work area has no room, kept on its side when it moves, and left alone without an anchor window.
#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/property.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_opening.h"

namespace ox::test {
namespace {

// The owner window carries the anchor and the popup is a separate window. Positions are taken
// relative to the work area, so the tests do not depend on the size of the display or on where the
// taskbar is.
class PopupPlacement : public WindowTest {
 protected:
  void SetUp() override {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &travail, 0);
    proprietaire = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
    ancre = Champ(proprietaire, 20, 100, 120, 24, 0);
    popup = Fenetre(160, 90, WS_POPUP);
  }
  // Moves the anchor's window so that the anchor's top-left corner lands at the screen point.
  void AncreEn(int32_t x, int32_t y) {
    // The 20 and 100 are the anchor's position in its window, as SetUp gives it; the two must
    // change together. The owner is a plain popup without a frame, so its client area starts at
    // its window corner.
    SetWindowPos(proprietaire->hGetHwnd(), nullptr, x - 20, y - 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PumpPending();
  }
  RECT RectAncre() const {
    RECT rc{};
    GetWindowRect(ancre->hGetHwnd(), &rc);
    return rc;
  }
  // Only the size of the rectangle passed in counts: PlacePopup replaces its position and the
  // caller gets the placed rectangle back. DeclarePopup runs first each time, so the options given
  // here replace those of an earlier placement.
  RECT Place(uint32_t options, bool gardeDirection = false, int32_t w = 160, int32_t h = 90) {
    popup->DeclarePopup(ancre, options, nullptr);
    RECT rc{0, 0, w, h};
    popup->PlacePopup(rc, gardeDirection);
    return rc;
  }
  // Keeps only the two bits that tell the side taken, so the requested options do not disturb the
  // comparisons.
  uint32_t Etat() const { return popup->Ouverture().nOptionsPopup & (kPopupAligneDroite | kPopupAuDessus); }

  RECT travail{};
  CFenetre* proprietaire = nullptr;
  ChampTest* ancre = nullptr;
  CFenetre* popup = nullptr;
};

// The anchor's bottom is 124 pixels below the top of the work area, so a popup 90 high ends at 214
// and needs no flip. The placement is also remembered in the window's opening state.
TEST_F(PopupPlacement, OpensBelowTheAnchorWhereThereIsRoom) {
  AncreEn(travail.left + 100, travail.top + 100);
  const RECT a = RectAncre();
  const RECT rc = Place(0);
  EXPECT_EQ(rc.left, a.left);
  EXPECT_EQ(rc.top, a.bottom);
  EXPECT_EQ(rc.right - rc.left, 160);
  EXPECT_EQ(rc.bottom - rc.top, 90);
  EXPECT_EQ(Etat(), 0u);
  EXPECT_TRUE(EqualRect(&rc, &popup->Ouverture().rcPopup));
  EXPECT_EQ(popup->Ouverture().pclChampAncre, ancre);
  EXPECT_EQ(popup->Ouverture().bFenetrePopup, 1);
}

// The anchor's bottom is 36 pixels above the end of the work area, too little for a height of 90,
// so the popup takes the 90 pixels above the anchor's top.
TEST_F(PopupPlacement, NearTheBottomFlipsAboveTheAnchor) {
  AncreEn(travail.left + 100, travail.bottom - 60);
  const RECT a = RectAncre();
  const RECT rc = Place(0);
  EXPECT_EQ(rc.bottom, a.top);
  EXPECT_EQ(rc.top, a.top - 90);
  EXPECT_EQ(Etat(), uint32_t(kPopupAuDessus));
}

// From the anchor's left edge only 130 pixels remain for a width of 160. Aligned on the right
// edges, the popup ends 10 pixels inside the work area; the vertical side is chosen separately and
// stays below.
TEST_F(PopupPlacement, NearTheRightEdgeAlignsOnTheAnchorsRightEdge) {
  AncreEn(travail.right - 130, travail.top + 100);
  const RECT a = RectAncre();
  const RECT rc = Place(0);
  EXPECT_EQ(rc.right, a.right);
  EXPECT_EQ(rc.top, a.bottom);
  EXPECT_EQ(Etat(), uint32_t(kPopupAligneDroite));
}

// Only 10 pixels are free above the anchor. The upward request is a preference that gives way, and
// the state reports the side taken, not the one asked for.
TEST_F(PopupPlacement, AnUpwardPopupWithoutRoomAboveGoesBelow) {
  AncreEn(travail.left + 100, travail.top + 10);
  const RECT a = RectAncre();
  const RECT rc = Place(kPopupVersHaut);
  EXPECT_EQ(rc.top, a.bottom);
  EXPECT_EQ(Etat(), 0u);
}

// The popup's top lands 80 pixels above the work area, and the fixed option accepts that where the
// previous test's popup went below.
TEST_F(PopupPlacement, AFixedPopupTakesTheRequestedSideWhateverTheWorkArea) {
  AncreEn(travail.left + 100, travail.top + 10);
  const RECT a = RectAncre();
  const RECT rc = Place(kPopupFixe | kPopupVersHaut | kPopupVersGauche);
  EXPECT_EQ(rc.bottom, a.top);
  EXPECT_EQ(rc.right, a.right);
  EXPECT_EQ(Etat(), uint32_t(kPopupAligneDroite | kPopupAuDessus));
}

// The popup asks for the whole height of the work area, which neither side can hold. Its minimum
// of 50 lets it shrink to the 200 pixels above the anchor, and the state bits stay 0 although it
// ends at the anchor's top.
TEST_F(PopupPlacement, WithoutRoomOnEitherSideAResizablePopupShrinksAboveTheAnchor) {
  AncreEn(travail.left + 100, travail.top + 200);
  popup->Cadre().bRedimensionnable = 1;
  popup->Geometrie().nHauteur96 = travail.bottom - travail.top;
  popup->Geometrie().nHauteurMin96 = 50;
  const RECT a = RectAncre();
  const int32_t trop = travail.bottom - travail.top;
  RECT rc = Place(0, false, 160, trop);
  EXPECT_EQ(rc.bottom, a.top);
  EXPECT_EQ(rc.top, travail.top);
  EXPECT_EQ(Etat(), 0u);

  // Without room to shrink it stays below, partly off the work area.
  popup->Geometrie().nHauteurMin96 = popup->Geometrie().nHauteur96;
  rc = Place(0, false, 160, trop);
  EXPECT_EQ(rc.top, a.bottom);
  EXPECT_EQ(rc.bottom - rc.top, trop);
}

// The second placement calls PlacePopup directly, because Place would declare the popup again
// before placing it. With the direction kept, the popup ends at the anchor's new top, 200 pixels
// down, although there is room below.
TEST_F(PopupPlacement, KeepingTheDirectionStaysOnTheSideOfTheLastPlacement) {
  AncreEn(travail.left + 100, travail.bottom - 60);
  Place(0);
  ASSERT_EQ(Etat(), uint32_t(kPopupAuDessus));
  // The anchor moves up where there is room below: the popup still opens above, without fitting.
  AncreEn(travail.left + 100, travail.top + 200);
  RECT rc{0, 0, 160, 90};
  popup->PlacePopup(rc, true);
  EXPECT_EQ(rc.bottom, RectAncre().top);
  EXPECT_EQ(Etat(), uint32_t(kPopupAuDessus));
  // The options beyond the low byte are kept by every placement.
  popup->DeclarePopup(ancre, 0x1001, nullptr);
  popup->PlacePopup(rc, false);
  // The mask leaves bits 4 to 7 out of the comparison. What remains must be the declared 0x1001,
  // one option in the low byte and one beyond it.
  EXPECT_EQ(popup->Ouverture().nOptionsPopup & 0xFF0Fu, 0x1001u);
}

TEST_F(PopupPlacement, MovingThePopupKeepsItGluedToItsAnchor) {
  AncreEn(travail.left + 100, travail.bottom - 60);
  Place(0);
  const RECT a = RectAncre();
  // The window's rectangle is read right after this call with no messages pumped between, so the
  // popup must correct its position while the move is being handled.
  SetWindowPos(popup->hGetHwnd(), nullptr, travail.left + 5, travail.top + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RECT rc{};
  GetWindowRect(popup->hGetHwnd(), &rc);
  EXPECT_EQ(rc.bottom, a.top);
  EXPECT_EQ(rc.left, a.left);
}

// A position written through the property is the one move that is not glued back. The suspension
// must be 0 again afterwards, or the later SetWindowPos would leave the popup off its anchor.
TEST_F(PopupPlacement, ThePopupsCodeMovesItWhereItSaysThroughItsPosition) {
  AncreEn(travail.left + 100, travail.top + 100);
  Place(0);
  const RECT a = RectAncre();
  CValeur x(static_cast<int32_t>(travail.left + 400));
  popup->SetProprieteParId(Property::X, x);
  RECT rc{};
  GetWindowRect(popup->hGetHwnd(), &rc);
  EXPECT_NE(rc.left, a.left);
  // The position asked for is 400 pixels from the left of the work area; the check allows 10
  // pixels less instead of an exact match.
  EXPECT_GE(rc.left, travail.left + 390);
  EXPECT_EQ(popup->Ouverture().bPlacementPopupSuspendu, 0);
  // Moved by anything else, it is glued back to its anchor.
  SetWindowPos(popup->hGetHwnd(), nullptr, travail.left + 5, travail.top + 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  GetWindowRect(popup->hGetHwnd(), &rc);
  EXPECT_EQ(rc.left, a.left);
}

TEST_F(PopupPlacement, NoAnchorWindowOrAToolWindowLeavesTheRectangle) {
  AncreEn(travail.left + 100, travail.top + 100);
  popup->Effets().nOptionsFenetreOutil = 1;
  RECT rc = Place(0);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  // Cleared so that the second half tests the missing anchor window alone; with the tool window
  // option still set, the rectangle would stay as it was for that reason.
  popup->Effets().nOptionsFenetreOutil = 0;
  auto* sansFenetre = new ChampTest;
  popup->DeclarePopup(sansFenetre, 0, nullptr);
  rc = RECT{0, 0, 160, 90};
  popup->PlacePopup(rc, false);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 0);
  sansFenetre->nLibereReference();
}

// An edit anchor glues the popup to its input zone, inside its frame, rather than to its whole window.
TEST_F(PopupPlacement, AnEditAnchorGluesThePopupToItsInputZone) {
  AncreEn(travail.left + 100, travail.top + 100);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::Edit), &objet), S_OK);
  CChamp* saisie = objet->pclGetChamp();
  saisie->Hierarchie().pclFenetreMere = proprietaire;
  auto& geometrie = saisie->Geometrie();
  geometrie.nX = 20;
  geometrie.nY = 40;
  geometrie.nLargeur96 = geometrie.nLargeur = 160;
  geometrie.nHauteur96 = geometrie.nHauteur = 30;
  CChaine raison;
  ASSERT_TRUE(saisie->bCreeFenetreChamp(proprietaire->hGetHwnd(), 1, &raison, nullptr)) << raison.pszOuVide();
  RECT zone{};
  GetClientRect(saisie->hGetHwnd(), &zone);
  // Passing two points converts both corners of the client rectangle to screen coordinates, the
  // ones PlacePopup answers in.
  MapWindowPoints(saisie->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&zone), 2);
  RECT fenetre{};
  GetWindowRect(saisie->hGetHwnd(), &fenetre);
  // If the two rectangles were equal, the checks below could not tell the input zone from the
  // whole window.
  EXPECT_FALSE(EqualRect(&zone, &fenetre)) << "the edit's frame takes room around its input zone";
  popup->DeclarePopup(saisie, 0, nullptr);
  RECT rc{0, 0, 160, 90};
  popup->PlacePopup(rc, false);
  EXPECT_EQ(rc.left, zone.left);
  EXPECT_EQ(rc.top, zone.bottom);
  // The popup is given its usual anchor back before the edit is destroyed, so that it no longer
  // names a control that is going away.
  popup->DeclarePopup(ancre, 0, nullptr);
  saisie->Detruit();
  saisie->nLibereReference();
}

}  // namespace
}  // namespace ox::test
