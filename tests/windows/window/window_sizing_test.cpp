// A window's size and layout: its controls follow the client area's change from the reference size, in one pass;
// the offset pass of a docked bar; the outer size for a client size; the opening rectangle by opening state; the
// monitors.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "controls/base/control_geometry.h"
#include "draw/effects/off_screen_buffers.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/monitors.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

class WindowLayout : public WindowTest {};

TEST_F(WindowLayout, WideningMovesARightAnchoredControlAndShrinkingBackRestoresIt) {
  CFenetre* fenetre = Fenetre(400, 300);
  ChampTest* droite = Champ(fenetre, 300, 20, 80, 24, ox::kAnchorLeft);
  ChampTest* etire = Champ(fenetre, 10, 60, 380, 24, ox::kAnchorWidth);
  ChampTest* fixe = Champ(fenetre, 10, 100, 50, 24, 0);

  // The size change of the native window lays the controls out.
  TailleClient(fenetre, 500, 300);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 400);
  EXPECT_EQ(droite->Geometrie().nX, 400);
  EXPECT_EQ(RectDansParent(etire->hGetHwnd()).right, 490);
  EXPECT_EQ(RectDansParent(fixe->hGetHwnd()).left, 10);

  TailleClient(fenetre, 400, 300);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);
  EXPECT_EQ(RectDansParent(etire->hGetHwnd()).right, 390);

  // A hundred steps leave no drift: every placement comes from the reference.
  for (int i = 1; i <= 100; ++i) {
    TailleClient(fenetre, 400 + i, 300);
  }
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 400);
}

// What a window's layout set asks: a size for the window, or the layout pass for a change; neither while the
// anchoring of the controls is suspended.
TEST_F(WindowLayout, TheLayoutSetsRequestsWaitWhileAnchoringIsSuspended) {
  CFenetre* fenetre = Fenetre(400, 300);
  ChampTest* droite = Champ(fenetre, 300, 20, 80, 24, ox::kAnchorLeft);
  RECT avant{};
  GetWindowRect(fenetre->hGetHwnd(), &avant);
  const int32_t nLargeur = avant.right - avant.left;
  const int32_t nHauteur = avant.bottom - avant.top;

  fenetre->Taille().bSansAncrage = 1;
  fenetre->SetTailleLayout(nLargeur + 60, nHauteur);
  fenetre->AppliqueAncrage(60, 0);
  RECT rc{};
  GetWindowRect(fenetre->hGetHwnd(), &rc);
  EXPECT_EQ(rc.right - rc.left, nLargeur);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);

  fenetre->Taille().bSansAncrage = 0;
  fenetre->SetTailleLayout(nLargeur + 60, nHauteur);
  GetWindowRect(fenetre->hGetHwnd(), &rc);
  EXPECT_EQ(rc.right - rc.left, nLargeur + 60);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 360);
}

TEST_F(WindowLayout, DisabledAnchoringOrAutomaticScrollBarsKeepTheControlsWhereTheyAre) {
  CFenetre* fenetre = Fenetre(400, 300);
  ChampTest* droite = Champ(fenetre, 300, 20, 80, 24, ox::kAnchorLeft);
  fenetre->Taille().bSansAncrage = 1;
  TailleClient(fenetre, 450, 300);
  fenetre->Redimensionne(0);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);

  // With automatic scroll bars, shrinking below the design size moves nothing: the bars show instead.
  fenetre->Taille().bSansAncrage = 0;
  fenetre->Taille().bAscenseurs = 1;
  ox::test::ObjetFenetreTest projet;
  fenetre->Liens().pclProjet = &projet;
  fenetre->Taille().nLargeurDescriptionDpi = 400;
  fenetre->Taille().nHauteurDescriptionDpi = 300;
  TailleClient(fenetre, 300, 200);
  fenetre->Redimensionne(0);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);
  fenetre->Liens().pclProjet = nullptr;
}

TEST_F(WindowLayout, TheFirstPassMakesEveryControlRestoreItsStateOnce) {
  CFenetre* fenetre = Fenetre(400, 300);
  ChampTest* a = Champ(fenetre, 10, 10, 50, 20, 0);
  ChampTest* b = Champ(fenetre, 10, 40, 50, 20, ox::kAnchorTop);
  fenetre->Ouverture().bPremiereDispositionEnAttente = 1;
  fenetre->Redimensionne(0);  // no change, no status bar
  fenetre->Redimensionne(0);
  TailleClient(fenetre, 420, 320);
  fenetre->Redimensionne(0);
  for (ChampTest* champ : {a, b}) {
    EXPECT_EQ(champ->nRestaurations, 1);
    EXPECT_EQ(champ->nApresRestauration, 1);
  }
  EXPECT_EQ(fenetre->Ouverture().bPremiereDispositionEnAttente, 0);
}

// A window that clips its children is painted at the end of a layout pass, but not while its drawing is suspended:
// what the pass invalidated waits for the end of the suspension.
TEST_F(WindowLayout, ALayoutPassPaintsAClippingWindowNowUnlessItsDrawingIsSuspended) {
  CFenetre* fenetre = Fenetre(400, 300);
  const HWND hWnd = fenetre->hGetHwnd();
  // A window takes the clip-children bit once it has been shown.
  SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
  ShowWindow(hWnd, SW_SHOWNA);
  ox::test::PumpPending();
  fenetre->Ouverture().bPremiereDispositionEnAttente = 0;
  ox::test::MessageRecorder peintures;
  peintures.Watch(hWnd);
  peintures.Only({WM_PAINT});

  fenetre->SetSuspendu(true);
  InvalidateRect(hWnd, nullptr, FALSE);
  fenetre->AppliqueAncrageChamps(10, 0, 0);
  EXPECT_EQ(peintures.Count(WM_PAINT), 0u);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));

  fenetre->SetSuspendu(false);
  fenetre->AppliqueAncrageChamps(10, 0, 0);
  EXPECT_GE(peintures.Count(WM_PAINT), 1u);
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
}

// Under a glass frame, the band at the bottom that a vertical change moves is painted again; an upward change
// takes twice its height.
TEST_F(WindowLayout, AVerticalChangeRepaintsTheBottomBandOfAGlassWindow) {
  CFenetre* fenetre = Fenetre(400, 300);
  const HWND hWnd = fenetre->hGetHwnd();
  ShowWindow(hWnd, SW_SHOWNA);
  ox::test::PumpPending();
  fenetre->PeintureFenetre().pclArrierePlan = std::make_unique<CDCMemoire>();
  struct Cas {
    int32_t dy;
    LONG haut;
  };
  for (const Cas cas : {Cas{20, 280}, Cas{-20, 260}}) {
    ValidateRect(hWnd, nullptr);
    RECT rc{};
    fenetre->bGetRectARedessinerApresTaille(0, cas.dy, rc);
    RECT invalide{};
    ASSERT_TRUE(GetUpdateRect(hWnd, &invalide, FALSE)) << cas.dy;
    EXPECT_EQ(invalide.top, cas.haut) << cas.dy;
    EXPECT_EQ(invalide.bottom, 300) << cas.dy;
    EXPECT_EQ(invalide.right, 400) << cas.dy;
  }
  ValidateRect(hWnd, nullptr);
  RECT rc{};
  fenetre->bGetRectARedessinerApresTaille(30, 0, rc);
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE)) << "a horizontal change leaves the band alone";
  fenetre->PeintureFenetre().pclArrierePlan.reset();
}

// Excludes one control from an offset pass.
class Filtre : public ox::ControlFilter {
 public:
  explicit Filtre(CChamp* exclu) : m_exclu(exclu) {}
  bool bExclut(CChamp& champ) override { return &champ == m_exclu; }

 private:
  CChamp* m_exclu;
};

TEST_F(WindowLayout, TheOffsetPassMovesTheControlsAndALaterResizeStartsFromItsEnd) {
  CFenetre* fenetre = Fenetre(400, 300);
  ChampTest* libre = Champ(fenetre, 10, 20, 50, 20, 0);
  ChampTest* droite = Champ(fenetre, 300, 60, 80, 20, ox::kAnchorLeft);
  ChampTest* exclu = Champ(fenetre, 10, 100, 50, 20, ox::kAnchorLeft | ox::kAnchorTop);

  // A bar docked at the left takes 40 pixels: the controls that do not follow the right edge move right.
  Filtre filtre(exclu);
  fenetre->DecaleChamps(&filtre, 40, 0, true);
  EXPECT_EQ(RectDansParent(libre->hGetHwnd()).left, 50);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);
  EXPECT_EQ(RectDansParent(exclu->hGetHwnd()).left, 10);
  EXPECT_EQ(exclu->Ancrage().nDrapeaux, 0);
  EXPECT_EQ(droite->Ancrage().nDrapeaux, ox::kAnchorLeft);
  EXPECT_EQ(libre->Ancrage().nDrapeaux, 0);

  // The reference is now the client size at the end of the pass.
  TailleClient(fenetre, 450, 300);
  fenetre->Redimensionne(0);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 350);
  EXPECT_EQ(RectDansParent(libre->hGetHwnd()).left, 50);
}

TEST_F(WindowLayout, TheControlZoneIsTheClientAreaLessItsMargins) {
  CFenetre* fenetre = Fenetre(400, 300);
  fenetre->Taille().nDpiX = fenetre->Taille().nDpiY = 96;
  fenetre->Taille().rcZoneChamps = RECT{10, 24, 20, 30};
  RECT rc{};
  fenetre->GetRectZoneChamps(rc);
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.top, 24);
  EXPECT_EQ(rc.right, 380);
  EXPECT_EQ(rc.bottom, 270);
  fenetre->Taille().rcZoneChamps = RECT{300, 200, 300, 200};
  fenetre->GetRectZoneChamps(rc);
  EXPECT_EQ(rc.right, rc.left);
  EXPECT_EQ(rc.bottom, rc.top);
}

class WindowSize : public WindowTest {};

TEST_F(WindowSize, TheOuterSizeIsTheClientSizeWithTheFrame) {
  CFenetre* fenetre = Fenetre(400, 300);
  SIZE taille{};
  fenetre->GetTailleFenetrePourClient(taille, 400, 300);
  RECT attendu{0, 0, 400, 300};
  AdjustWindowRectEx(&attendu, WS_OVERLAPPEDWINDOW, FALSE, 0);
  EXPECT_EQ(taille.cx, attendu.right - attendu.left);
  EXPECT_EQ(taille.cy, attendu.bottom - attendu.top);

  // A borderless window without drawn frame is its client area.
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
  fenetre->GetTailleFenetrePourClient(taille, 400, 300);
  EXPECT_EQ(taille.cx, 400);
  EXPECT_EQ(taille.cy, 300);
}

// A collapsible zone that opens by d makes the client area h + d high, drawing suspended meanwhile when it asks.
TEST_F(WindowSize, ACollapsibleZoneResizesTheClientArea) {
  CFenetre* fenetre = Fenetre(200, 150);
  ChampTest* champ = Champ(fenetre, 10, 10, 50, 20, 0);
  fenetre->AjusteHauteurZoneRepliable(nullptr, 150, 30, 1);
  RECT client{};
  GetClientRect(fenetre->hGetHwnd(), &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 180);
  EXPECT_FALSE(fenetre->bEstSuspendu());
  // A window already suspended stays so, its controls with it.
  fenetre->SuspendDessin(true);
  fenetre->AjusteHauteurZoneRepliable(nullptr, 180, -40, 0);
  GetClientRect(fenetre->hGetHwnd(), &client);
  EXPECT_EQ(client.bottom, 140);
  EXPECT_TRUE(fenetre->bEstSuspendu());
  EXPECT_TRUE(champ->bEstSuspendu());
  fenetre->SuspendDessin(false);
}

// A window object without native window, at 96 DPI, whose description asks for a 300 x 200 client area.
class OpeningRectangle : public WindowTest {
 protected:
  CFenetre* Decrite(int32_t etat) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* fenetre = dynamic_cast<CFenetre*>(objet);
    fenetres.push_back(fenetre);
    fenetre->Taille().nDpiX = fenetre->Taille().nDpiY = 96;
    fenetre->Taille().bSuitDpiMoniteur = 0;
    fenetre->Taille().nLargeurDescription = 300;
    fenetre->Taille().nHauteurDescription = 200;
    fenetre->Ouverture().nEtatOuverture = etat;
    fenetre->Geometrie().nX96 = 30;
    fenetre->Geometrie().nY96 = 40;
    return fenetre;
  }
  // A shown window named "Order" whose outer top-left corner is at (x, y).
  CFenetre* Commande(int32_t x, int32_t y) {
    CFenetre* fenetre = Fenetre(100, 100, WS_POPUP);
    fenetre->SetNom(L"Order");
    SetWindowPos(fenetre->hGetHwnd(), nullptr, x, y, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return fenetre;
  }
  // The outer size of the description's client area, with the frame that the window's styles give.
  static SIZE Exterieur(CFenetre* fenetre) {
    SIZE taille{};
    fenetre->GetTailleFenetrePourClient(taille, 300, 200);
    return taille;
  }
};

TEST_F(OpeningRectangle, CentredOnTheWorkAreaOrOnAMinimisedParentsWorkArea) {
  RECT travail{};
  GetRectTravailMoniteur(nullptr, travail, false);
  for (int32_t etat : {2, 3}) {
    CFenetre* fenetre = Decrite(etat);
    const SIZE taille = Exterieur(fenetre);
    RECT rc{};
    fenetre->CalculeRectOuverture(nullptr, rc);  // state 3 without a parent centres on the work area
    EXPECT_EQ(rc.right - rc.left, taille.cx) << etat;
    EXPECT_EQ(rc.bottom - rc.top, taille.cy) << etat;
    EXPECT_EQ(rc.left, travail.left + (travail.right - travail.left - taille.cx) / 2) << etat;
    EXPECT_EQ(rc.top, travail.top + (travail.bottom - travail.top - taille.cy) / 2) << etat;
    // The description's position follows, at 96 DPI.
    EXPECT_EQ(fenetre->Geometrie().nX96, rc.left) << etat;
  }
}

TEST_F(OpeningRectangle, AnOffScreenWindowKeepsWhereItIsToBeShown) {
  CFenetre* fenetre = Decrite(5);
  RECT rc{};
  fenetre->CalculeRectOuverture(nullptr, rc);
  EXPECT_EQ(rc.left, -4000);
  EXPECT_EQ(rc.top, -4000);
  EXPECT_EQ(rc.right - rc.left, Exterieur(fenetre).cx);
  EXPECT_EQ(fenetre->Ouverture().ptPositionHorsEcran.x, 30);
  EXPECT_EQ(fenetre->Ouverture().ptPositionHorsEcran.y, 40);
}

TEST_F(OpeningRectangle, ABottomBelowTheWorkAreaMovesUpUnlessItOpensOverTheHostsHiddenWindow) {
  RECT utile{};
  GetRectTravailMoniteur(nullptr, utile, true);
  CFenetre* fenetre = Decrite(0);
  const SIZE taille = Exterieur(fenetre);
  const LONG haut = utile.bottom - taille.cy / 2;
  fenetre->Geometrie().nX = 50;
  fenetre->Geometrie().nY = haut;
  RECT rc{};
  fenetre->CalculeRectOuverture(nullptr, rc);
  EXPECT_EQ(rc.bottom, utile.bottom);

  // The host's main window, hidden, leaves the window where it asked to be; shown, it no longer does.
  const HWND hote =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND avant = gpclContexteApplication->SetFenetreHote(hote);
  fenetre->CalculeRectOuverture(hote, rc);
  EXPECT_EQ(rc.top, haut);
  ShowWindow(hote, SW_SHOWNOACTIVATE);
  fenetre->CalculeRectOuverture(hote, rc);
  EXPECT_EQ(rc.bottom, utile.bottom);
  gpclContexteApplication->SetFenetreHote(avant);
  DestroyWindow(hote);
}

// A window of the same name opened at the same place lands one step of 26 lower and further right, a third two;
// where the next step leaves the monitors, a window of the same name stays at that step, a cascading one goes back
// and tries up and left.
TEST_F(OpeningRectangle, WindowsOfTheSameNameStepAwayAndOnlyTheCascadeTurnsBackAtTheEdge) {
  CFenetre* premiere = Commande(100, 100);
  CFenetre* nouvelle = Decrite(1);
  nouvelle->SetNom(L"Order");
  RECT rc{100, 100, 200, 200};
  EXPECT_TRUE(nouvelle->bDecaleSiSuperposee(rc, 1));
  EXPECT_EQ(rc.left, 126);
  EXPECT_EQ(rc.top, 126);
  CFenetre* deuxieme = Commande(126, 126);
  rc = RECT{100, 100, 200, 200};
  EXPECT_TRUE(nouvelle->bDecaleSiSuperposee(rc, 1));
  EXPECT_EQ(rc.left, 152);
  EXPECT_EQ(rc.top, 152);
  // Another name, or no window at that corner: nothing moves.
  nouvelle->SetNom(L"Invoice");
  rc = RECT{100, 100, 200, 200};
  EXPECT_FALSE(nouvelle->bDecaleSiSuperposee(rc, 1));
  EXPECT_EQ(rc.left, 100);
  nouvelle->SetNom(L"Order");

  RECT ecran{};
  GetRectMoniteurPoint(ecran, 0, 10, 10);
  const RECT coin{ecran.right - 120, ecran.bottom - 120, ecran.right - 20, ecran.bottom - 20};
  SetWindowPos(premiere->hGetHwnd(), nullptr, coin.left, coin.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  rc = coin;
  EXPECT_FALSE(nouvelle->bDecaleSiSuperposee(rc, 1));
  EXPECT_EQ(rc.left, coin.left + 26);
  rc = coin;
  EXPECT_TRUE(nouvelle->bDecaleSiSuperposee(rc, 2));
  EXPECT_EQ(rc.left, coin.left - 26);
  EXPECT_EQ(rc.top, coin.top - 26);
  EXPECT_EQ(rc.right - rc.left, 100);
  ShowWindow(premiere->hGetHwnd(), SW_HIDE);
  ShowWindow(deuxieme->hGetHwnd(), SW_HIDE);
}

TEST_F(OpeningRectangle, APopupGluedToItsAnchorHasNoRestoredShowState) {
  CFenetre* parente = Fenetre(300, 200);
  ChampTest* ancre = Champ(parente, 10, 10, 80, 24, 0);
  CFenetre* popup = Decrite(0);
  popup->Ouverture().bFenetrePopup = 1;
  popup->Ouverture().pclChampAncre = ancre;
  popup->Memorisation().nAffichageRestaure = 1;
  RECT rc{};
  popup->CalculeRectOuverture(nullptr, rc);
  EXPECT_EQ(popup->Memorisation().nAffichageRestaure, 0);
  popup->Ouverture().pclChampAncre = nullptr;
}

TEST_F(OpeningRectangle, AWindowAt144DpiScalesItsReferenceAndItsRectangle) {
  CFenetre* fenetre = Fenetre(300, 200);
  fenetre->Taille().nLargeurDescription = 300;
  fenetre->Taille().nHauteurDescription = 200;
  fenetre->Taille().nDpiX = fenetre->Taille().nDpiY = 144;
  fenetre->Taille().bSuitDpiMoniteur = 1;
  RECT rc{10, 20, 0, 0};
  // Without Shcore the monitor's DPI is unknown: the window keeps its own, which is not the standard one.
  if (nGetDpiMoniteurPoint(0, 0) == 0) {
    fenetre->CorrigeRectMoniteur(rc);
    EXPECT_EQ(fenetre->Taille().nLargeurReference, 450);
    EXPECT_EQ(fenetre->Taille().nHauteurReference, 300);
  }
  // The rectangle for another DPI keeps its corner and scales the client area by both axes' vertical ratio.
  fenetre->GetRectPourDpi(288, rc);
  SIZE attendu{};
  fenetre->GetTailleFenetrePourClient(attendu, 600, 400);
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.right - rc.left, attendu.cx);
  EXPECT_EQ(rc.bottom - rc.top, attendu.cy);
}

TEST(Monitors, PointsAndTitleAreasOnTheMonitors) {
  RECT ecran{};
  GetRectMoniteurPoint(ecran, 0, 10, 10);
  EXPECT_TRUE(bPointSurMoniteur(0, 0));
  EXPECT_FALSE(bPointSurMoniteur(-1, 0));
  EXPECT_FALSE(bPointSurMoniteur(ecran.right, 0));
  // A window of which only the right end of the title shows still has a visible title.
  EXPECT_TRUE(bZoneTitreVisible(RECT{-500, 10, 100, 300}));
  EXPECT_FALSE(bZoneTitreVisible(RECT{-900, 10, -100, 300}));
  RECT travail{};
  GetRectTravailMoniteur(nullptr, travail, true);
  EXPECT_LE(travail.bottom - travail.top, ecran.bottom - ecran.top);
  EXPECT_GE(nGetDpiMoniteurPoint(10, 10), 0);
}

// The desktop's app bars of the two classes that a monitor's rectangle can leave out: every visible bar of the first
// that covers a whole edge, and of the second only the first visible topmost one.
TEST(Monitors, TheMonitorRectangleLeavesOutTheAppBarsAskedFor) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const wchar_t* classe : {L"WBaseBar", L"SideBar_AppBarWindow"}) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = classe;
    RegisterClassW(&wc);
  }
  RECT ecran{};
  GetRectMoniteurPoint(ecran, 0, 10, 10);
  const LONG w = ecran.right - ecran.left, h = ecran.bottom - ecran.top;
  struct Bar {
    const wchar_t* classe;
    RECT rect;
    DWORD style, exStyle;
  };
  const Bar bars[] = {
      {L"WBaseBar", RECT{0, 0, w, 30}, WS_POPUP | WS_VISIBLE, 0},                              // the top edge: left out
      {L"WBaseBar", RECT{0, h - 20, w, h}, WS_POPUP, 0},                                       // hidden: kept
      {L"WBaseBar", RECT{0, 100, 40, 200}, WS_POPUP | WS_VISIBLE, 0},                          // no whole edge: kept
      {L"SideBar_AppBarWindow", RECT{0, 0, 50, h}, WS_POPUP | WS_VISIBLE, 0},                  // not topmost: kept
      {L"SideBar_AppBarWindow", RECT{w - 60, 0, w, h}, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST},  // left out
  };
  std::vector<HWND> fenetres;
  for (const Bar& bar : bars) {
    fenetres.push_back(CreateWindowExW(bar.exStyle | WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, bar.classe, L"", bar.style,
                                       ecran.left + bar.rect.left, ecran.top + bar.rect.top,
                                       bar.rect.right - bar.rect.left, bar.rect.bottom - bar.rect.top, nullptr, nullptr,
                                       instance, nullptr));
    ASSERT_NE(fenetres.back(), nullptr);
  }
  struct Case {
    uint32_t flags;
    RECT expected;  // relative to the monitor
  };
  for (const Case& c : {Case{0, RECT{0, 0, w, h}}, Case{ox::kSansBarresWBase, RECT{0, 30, w, h}},
                        Case{ox::kSansBarreLaterale, RECT{0, 0, w - 60, h}},
                        Case{ox::kSansBarresWBase | ox::kSansBarreLaterale, RECT{0, 30, w - 60, h}}}) {
    RECT rc{};
    GetRectMoniteurPoint(rc, c.flags, 10, 10);
    OffsetRect(&rc, -ecran.left, -ecran.top);
    EXPECT_TRUE(EqualRect(&rc, &c.expected))
        << "flags " << c.flags << ": " << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
  }
  for (const HWND fenetre : fenetres) DestroyWindow(fenetre);
}

}  // namespace
