// Zooming windows whose client area is empty or that are maximised (the zoom changes, nothing divides by zero, a
// maximised window keeps its place and size), what the controls hear of a zoom and of a layout change, and the part
// of the client area that a plane change captures.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "window_fixture.h"
#include "windows/window/window_size.h"

namespace ox::test {
namespace {

class WindowZoomCases : public WindowTest {};

TEST_F(WindowZoomCases, AWindowWithAnEmptyClientAreaZoomsAroundItsCorner) {
  CFenetre* fenetre = Fenetre(200, 0, WS_POPUP | WS_VISIBLE);
  RECT client{};
  GetClientRect(fenetre->hGetHwnd(), &client);
  ASSERT_EQ(client.bottom, 0);
  fenetre->SetZoom(200, 1, POINT{10, 10});
  EXPECT_EQ(fenetre->Taille().nZoom, 200);
  RECT apres{};
  GetClientRect(fenetre->hGetHwnd(), &apres);
  EXPECT_EQ(apres.bottom, 0);
  EXPECT_EQ(apres.right, 2 * client.right);
}

TEST_F(WindowZoomCases, AMaximisedWindowStaysMaximisedAndKeepsItsRectangle) {
  CFenetre* fenetre = Fenetre(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(fenetre->hGetHwnd(), SW_MAXIMIZE);
  RECT avant{};
  GetWindowRect(fenetre->hGetHwnd(), &avant);
  fenetre->SetZoom(150, 1, POINT{0, 0});
  EXPECT_EQ(fenetre->Taille().nZoom, 150);
  EXPECT_TRUE(IsZoomed(fenetre->hGetHwnd()));
  RECT apres{};
  GetWindowRect(fenetre->hGetHwnd(), &apres);
  EXPECT_TRUE(EqualRect(&avant, &apres));
}

TEST_F(WindowZoomCases, OnlyZoomsFromFiftyToFourHundredAndNotTheCurrentOne) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  for (int32_t refuse : {49, 401, 100}) {
    fenetre->SetZoom(refuse, 1, POINT{0, 0});
    EXPECT_EQ(fenetre->Taille().nZoom, 100) << refuse;
  }
}

// The property clamps to 50..400; a zoom step from 100 % remembers where the window stood, and a zoom in mode 2
// puts it back there.
TEST_F(WindowZoomCases, ThePropertyClampsAndAStepFromFullSizeRemembersThePlaceThatModeTwoGoesBackTo) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  for (const auto [nDemande, nAttendu] : {std::pair{30, 50}, std::pair{500, 400}, std::pair{100, 100}}) {
    CValeur zoom;
    zoom.SetEntier(nDemande);
    fenetre->SetProprieteParId(Property::Zoom, zoom);
    EXPECT_EQ(fenetre->Taille().nZoom, nAttendu) << nDemande;
  }
  const HWND hWnd = fenetre->hGetHwnd();
  SetWindowPos(hWnd, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  fenetre->ZoomParPas(25);
  ASSERT_EQ(fenetre->Taille().nZoom, 125);
  SetWindowPos(hWnd, nullptr, 300, 260, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  fenetre->SetZoom(100, 2, POINT{0, 0});
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  EXPECT_EQ(rc.left, 150);
  EXPECT_EQ(rc.top, 120);
}

// With the user's zoom forbidden for the window, a step changes nothing and no point of it may be zoomed, while the
// program's own zoom still applies.
TEST_F(WindowZoomCases, AWindowWhoseZoomFeatureIsBlockedTakesNoStepFromTheUser) {
  constexpr int32_t kZoomUtilisateur = 32105;
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  fenetre->Autorise(kZoomUtilisateur, false);
  fenetre->ZoomParPas(25);
  EXPECT_EQ(fenetre->Taille().nZoom, 100);
  EXPECT_FALSE(fenetre->bPeutZoomerEn(POINT{50, 50}));
  fenetre->SetZoom(150, 1, POINT{0, 0});
  EXPECT_EQ(fenetre->Taille().nZoom, 150);
  fenetre->Autorise(kZoomUtilisateur, true);
  fenetre->ZoomParPas(25);
  EXPECT_EQ(fenetre->Taille().nZoom, 175);
}

// The minimum that the program sets is what a zoom rescales (its client part), and going back to 100 % gives it
// back.
TEST_F(WindowZoomCases, AMinimumSetByItsPropertiesFollowsTheZoomThereAndBack) {
  CFenetre* fenetre = Fenetre(400, 300, WS_POPUP | WS_VISIBLE);
  CValeur largeur;
  largeur.SetEntier(250);
  fenetre->SetProprieteParId(Property::MinimumWidth, largeur);
  CValeur hauteur;
  hauteur.SetEntier(150);
  fenetre->SetProprieteParId(Property::MinimumHeight, hauteur);
  const int32_t nLargeur96 = fenetre->Geometrie().nLargeurMin96;
  const int32_t nHauteur96 = fenetre->Geometrie().nHauteurMin96;
  ASSERT_GT(nLargeur96, 0);
  ASSERT_GT(nHauteur96, 0);
  // The client part of the minimum doubles; the frame keeps its size.
  RECT fenetreRc{};
  RECT client{};
  GetWindowRect(fenetre->hGetHwnd(), &fenetreRc);
  GetClientRect(fenetre->hGetHwnd(), &client);
  const int32_t nCadreX = (fenetreRc.right - fenetreRc.left) - client.right;
  const int32_t nCadreY = (fenetreRc.bottom - fenetreRc.top) - client.bottom;
  fenetre->SetZoom(200, 1, POINT{0, 0});
  EXPECT_EQ(fenetre->Geometrie().nLargeurMin96, 2 * (nLargeur96 - nCadreX) + nCadreX);
  EXPECT_EQ(fenetre->Geometrie().nHauteurMin96, 2 * (nHauteur96 - nCadreY) + nCadreY);
  fenetre->SetZoom(100, 1, POINT{0, 0});
  EXPECT_EQ(fenetre->Geometrie().nLargeurMin96, nLargeur96);
  EXPECT_EQ(fenetre->Geometrie().nHauteurMin96, nHauteur96);
}

}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {

TEST_F(WindowZoomCases, EveryControlHearsTheZoomBeginBeforeItIsRescaledAndEndAfter) {
  for (const DWORD style : {DWORD(WS_POPUP | WS_VISIBLE), DWORD(WS_OVERLAPPEDWINDOW | WS_VISIBLE)}) {
    CFenetre* fenetre = Fenetre(300, 200, style);
    ChampTest* premier = Champ(fenetre, 10, 10, 80, 20, 0);
    ChampTest* second = Champ(fenetre, 10, 40, 80, 20, 0);
    fenetre->SetZoom(200, 1, POINT{0, 0});
    const std::vector<std::wstring> attendu{L"zoom begins", L"rescaled", L"zoom ends"};
    EXPECT_EQ(premier->entendu, attendu);
    EXPECT_EQ(second->entendu, attendu);
    fenetre->SetZoom(200, 1, POINT{0, 0});
    EXPECT_EQ(premier->entendu.size(), 3u) << "no zoom, nothing heard";
  }
}

TEST_F(WindowZoomCases, AControlThatZoomsItsOwnContentKeepsTheUsersZoomOffItself) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
  SetWindowPos(fenetre->hGetHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ChampTest* champ = Champ(fenetre, 10, 10, 120, 60, 0);
  // Its native window answers the mouse, as a control's does.
  SetWindowLongW(champ->hGetHwnd(), GWL_STYLE, GetWindowLongW(champ->hGetHwnd(), GWL_STYLE) | SS_NOTIFY);
  const POINT dessus{40, 30};
  const POINT aCote{200, 150};
  EXPECT_TRUE(fenetre->bPeutZoomerEn(dessus));
  champ->bZoomePropre = true;
  EXPECT_FALSE(fenetre->bPeutZoomerEn(dessus));
  EXPECT_TRUE(fenetre->bPeutZoomerEn(aCote));
}

// A window without alternative layouts of its own still tells the controls that carry theirs which mode it lays
// out in: at opening and after a size change, not at creation.
TEST_F(WindowZoomCases, TheControlsWithLayoutsOfTheirOwnHearTheWindowsLayoutMode) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
  ChampTest* avec = Champ(fenetre, 10, 10, 80, 20, 0);
  ChampTest* sans = Champ(fenetre, 10, 40, 80, 20, 0);
  avec->bAgencementsPropres = true;
  fenetre->AppliqueAgencementOptimal(2);
  fenetre->AppliqueAgencementOptimal(1);
  fenetre->AppliqueAgencementOptimal(0);
  EXPECT_EQ(avec->modesAgencement, (std::vector<int32_t>{2, 0}));
  EXPECT_TRUE(sans->modesAgencement.empty());
}

class WindowPlaneTransition : public WindowTest {};

// The part of the client area that a plane change concerns: the box of the controls on some planes only, kept
// inside the client area; the centre point when none counts.
TEST_F(WindowPlaneTransition, TheCapturedRectangleBoundsTheControlsOfPlanesInsideTheClientArea) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
  RECT client{};
  GetClientRect(fenetre->hGetHwnd(), &client);
  const LONG w = client.right, h = client.bottom;
  ASSERT_GT(w, 160);
  ASSERT_GT(h, 110);
  RECT rc{1, 2, 3, 4};
  fenetre->GetRectControlesPlan(rc);
  const RECT centre{w / 2, h / 2, w / 2, h / 2};
  EXPECT_TRUE(EqualRect(&rc, &centre));
  Champ(fenetre, 5, 5, 40, 40, 0);  // on every plane: it does not count
  ChampTest* surPlan = Champ(fenetre, 20, 30, 100, 50, 0);
  surPlan->pclGetEmpilement()->nCouche = 2;
  ChampTest* dehors = Champ(fenetre, 400, 300, 20, 20, 0);
  dehors->pclGetEmpilement()->nCouche = 2;
  fenetre->GetRectControlesPlan(rc);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 30);
  EXPECT_EQ(rc.right, std::max(120L, w / 2)) << "the centre point stays in the box";
  EXPECT_EQ(rc.bottom, std::max(80L, h / 2));
  ChampTest* debord = Champ(fenetre, -10, 100, 400, 200, 0);
  debord->pclGetEmpilement()->tabCouches.push_back(3);
  fenetre->GetRectControlesPlan(rc);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.right, w);
  EXPECT_EQ(rc.bottom, h);
  // No capture for the current plane or plane 0.
  EXPECT_FALSE(fenetre->bPrepareEffetPlan(2, 2));
  EXPECT_FALSE(fenetre->bPrepareEffetPlan(2, 0));
}

}  // namespace
}  // namespace ox::test
