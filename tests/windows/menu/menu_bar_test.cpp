// The menu bar that the library draws: it takes the native bar's place above the client area, wraps to further
// lines when the window is narrow, paints its options there, follows the mouse and answers hidden, greyed and
// checked options at once.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/simple/window_controls/window_controls.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_fixture.h"
#include "draw/highlight/occurrence_list.h"
#include "support/bmp_file.h"
#include "support/compatible_bitmap.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/menu/menu.h"
#include "windows/window/window_fixture.h"
#include "windows/window/window_menus.h"

namespace ox::test {
namespace {

// The popup windows of this thread that the library shows: topmost tool windows of its class.
std::vector<HWND> Popups() {
  std::vector<HWND> found;
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    const LONG_PTR styles = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() && IsWindowVisible(window) &&
        wcscmp(name, L"OmbrixObject") == 0 && (styles & WS_EX_TOOLWINDOW) && (styles & WS_EX_TOPMOST))
      found.push_back(window);
  }
  return found;
}

// From inside the bar's tracking loop, which dispatches thread timers: counts the popups once the drop-down shows,
// then presses Escape without pumping, so that the loop takes the key.
struct WhileTracking {
  static inline size_t popups = 0;
  static inline size_t wanted = 2;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (Popups().size() < wanted) return;
    KillTimer(nullptr, timer);
    popups = Popups().size();
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      key.ki.wVk = VK_ESCAPE;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
  }
  // A guard against a loop that never ends: its windows go.
  static void CALLBACK Guard(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    for (HWND popup : Popups()) DestroyWindow(popup);
  }
};

class DrawnMenuBar : public WindowTest {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    // The system loads the sizing cursors and the static texts' font once per process, with the first grip.
    auto* poignee = new CPoigneeFenetre;
    poignee->bCreeEx(L"", WS_POPUP, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{0, 0, 16, 16});
    if (poignee->hGetHwnd()) {
      SendMessageW(poignee->hGetHwnd(), WM_SETCURSOR, WPARAM(poignee->hGetHwnd()), MAKELPARAM(HTCLIENT, 0));
      DestroyWindow(poignee->hGetHwnd());
    }
    poignee->nLibereReference();
    // And the first popup menu window, whose painting makes some of the system's drawing objects for good.
    CMenu* chaud = new CMenu(nullptr, L"", 1, nullptr);
    chaud->pclAjouteOption(L"Warm", 1, false, ox::kPositionFin);
    chaud->SetEtatStyle(1);
    HWND hProprietaire = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(hProprietaire);
    WhileTracking::wanted = 1;
    SetTimer(nullptr, 0, 50, &WhileTracking::Tick);
    SetTimer(nullptr, 0, 10000, &WhileTracking::Guard);
    CMenu::AfficheMenuContextuel(chaud, nullptr, hProprietaire, 10, 10);
    WhileTracking::wanted = 2;
    chaud->nLibereReference();
    DestroyWindow(hProprietaire);
    // And the glyphs of menus, which the system draws from a font it makes on first use.
    const ox::test::CompatibleBitmap image(16, 16);
    const HDC memoire = image.Dc();
    RECT glyphe{0, 0, 16, 16};
    DrawFrameControl(memoire, &glyphe, DFC_MENU, DFCS_MENUARROW);
    DrawFrameControl(memoire, &glyphe, DFC_MENU, DFCS_MENUCHECK);
  }
  // A window whose main menu the library draws, with options named A to F.
  CFenetre* FenetreAvecBarre(int32_t w) {
    CFenetre* fenetre = Fenetre(w, 120);
    CMenu* menu = fenetre->Menus().pclMenuPrincipal;
    for (const wchar_t* texte : {L"&File", L"&Edit", L"&View", L"&Insert", L"F&ormat", L"&Tools"})
      menu->pclAjouteOption(texte, 100 + menu->nGetNbOptions(), false, ox::kPositionFin);
    menu->SetEtatStyle(1);
    Recalcule(fenetre);
    ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
    PumpPending();
    return fenetre;
  }
  // An option of a new window's main menu whose picture is the given picture file, or null when it cannot be made.
  COptionMenu* OptionAvecImage(const wchar_t* nom, const std::vector<uint8_t>& fichier) {
    const std::wstring chemin = WriteTemporaryFile(nom, fichier);
    if (chemin.empty()) return nullptr;
    CFenetre* fenetre = Fenetre(200, 120);
    CMenu* menu = fenetre->Menus().pclMenuPrincipal;
    COptionMenu* option = menu->pclAjouteOption(L"", 100, false, ox::kPositionFin);
    if (option) {
      menu->SetFenetre(fenetre, ox::kProprietaireFenetre);
      option->SetNomImage(chemin.c_str());
    }
    DeleteFileW(chemin.c_str());
    return option;
  }
  static void Recalcule(CFenetre* fenetre) {
    SetWindowPos(fenetre->hGetHwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  static int32_t Hauteur(const RECT& rc) { return rc.bottom - rc.top; }
};

TEST_F(DrawnMenuBar, TakesTheNativeBarsPlaceAndWrapsWhenTheWindowIsNarrow) {
  CFenetre* large = FenetreAvecBarre(600);
  CMenu* menu = large->Menus().pclMenuPrincipal;
  EXPECT_TRUE(large->bMenuDessine());
  EXPECT_EQ(GetMenu(large->hGetHwnd()), nullptr);
  const int32_t ligne = menu->nGetHauteurLigneBarre(large);
  EXPECT_GE(ligne, GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(menu->nGetNbLignesBarre(large, 600), 1);
  RECT barre{};
  large->GetRectZoneClient(barre, true);
  EXPECT_GE(Hauteur(barre), ligne);
  EXPECT_LE(Hauteur(barre), ligne + 1);
  // The client area starts below the bar.
  EXPECT_EQ(large->Geometrie().ptOrigineClient.y, barre.bottom);

  // In a narrow window the options go on as many lines as they need; one option never moves off its line alone.
  CFenetre* etroite = FenetreAvecBarre(120);
  CMenu* menuEtroit = etroite->Menus().pclMenuPrincipal;
  const int32_t lignes = menuEtroit->nGetNbLignesBarre(etroite, 120);
  EXPECT_GE(lignes, 3);
  EXPECT_EQ(menuEtroit->nGetNbLignesBarre(etroite, 1), menuEtroit->nGetNbVisibles());
  RECT barreEtroite{};
  etroite->GetRectZoneClient(barreEtroite, true);
  EXPECT_GE(Hauteur(barreEtroite), lignes * menuEtroit->nGetHauteurLigneBarre(etroite));
  RECT premiere{}, derniere{};
  ASSERT_TRUE(menuEtroit->GetRectOption(etroite, barreEtroite, 0, premiere, true));
  ASSERT_TRUE(menuEtroit->GetRectOption(etroite, barreEtroite, 5, derniere, true));
  EXPECT_GT(derniere.top, premiere.top);
}

// A search's match shown in an option of a drop-down opens the bar's item that holds it, so that the match shows.
TEST_F(DrawnMenuBar, ShowingASearchMatchInAnOptionOpensTheBarItemThatHoldsIt) {
  CFenetre* fenetre = Fenetre(400, 120);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  COptionMenu* fichier = menu->pclAjouteOption(L"&File", 100, true, ox::kPositionFin);
  fichier->pclGetMenu()->pclAjouteOption(L"&Open", 101, false, ox::kPositionFin);
  fichier->pclGetMenu()->pclAjouteOption(L"Save File", 102, false, ox::kPositionFin);
  menu->SetEtatStyle(1);
  Recalcule(fenetre);
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  PumpPending();

  CListeOccurrences occurrences;
  RequeteRecherche requete;
  requete.sTexte.Affecte(L"Save");
  requete.pclReceveur = &occurrences;
  ASSERT_EQ(menu->nRechercheTexte(requete), 1);
  SetForegroundWindow(fenetre->hGetHwnd());
  PumpPending();
  // The drop-down tracks the keys: the timers count its windows from inside its loop, then leave it.
  WhileTracking::popups = 0;
  const UINT_PTR suivi = SetTimer(nullptr, 0, 50, &WhileTracking::Tick);
  const UINT_PTR garde = SetTimer(nullptr, 0, 10000, &WhileTracking::Guard);
  occurrences.Selectionne(0);
  KillTimer(nullptr, suivi);
  KillTimer(nullptr, garde);
  EXPECT_EQ(WhileTracking::popups, 2u) << "the bar and the File drop-down";
  PumpPending();
  EXPECT_TRUE(Popups().empty());
  // The list lets the shown match go as it ends: that opens nothing.
}

TEST_F(DrawnMenuBar, PaintsItsOptionsAndAnswersStatesAtOnce) {
  CFenetre* fenetre = FenetreAvecBarre(600);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  RECT barre{};
  fenetre->GetRectZoneClient(barre, true);
  RECT rcFenetre{};
  GetWindowRect(fenetre->hGetHwnd(), &rcFenetre);
  RECT premiere{};
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 0, premiere, true));
  OffsetRect(&premiere, rcFenetre.left, rcFenetre.top);
  RedrawWindow(fenetre->hGetHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  PumpPending();
  // The first option's text is drawn in the bar: dark pixels on the bar's colour.
  const Capture avant = Capture::Screen(premiere);
  const COLORREF texte = GetSysColor(COLOR_MENUTEXT);
  EXPECT_GT(avant.Count(RECT{0, 0, avant.Width(), avant.Height()}, texte, 60), 5);

  // Hiding an option takes it out of the bar at once: the next option takes its place.
  RECT deuxieme{};
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 1, deuxieme, true));
  CValeur cache(0);
  menu->pclGetOption(0)->SetVisible(cache);
  RECT apres{};
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 1, apres, true));
  EXPECT_EQ(apres.left, barre.left);

  // A greyed option is inactive: hovering it highlights nothing.
  CValeur grise(ox::kOptionGrisee);
  menu->pclGetOption(1)->SetEtat(grise);
  EXPECT_TRUE(menu->pclGetOption(1)->bEstInactive());
  POINT centre{(apres.left + apres.right) / 2 + rcFenetre.left, (apres.top + apres.bottom) / 2 + rcFenetre.top};
  EXPECT_FALSE(menu->bSurvoleBarre(fenetre, centre.x, centre.y, barre));
  EXPECT_EQ(menu->nGetIndiceSurvole(), -1);
  // The next one lights up.
  RECT troisieme{};
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 2, troisieme, true));
  EXPECT_TRUE(menu->bSurvoleBarre(fenetre, (troisieme.left + troisieme.right) / 2 + rcFenetre.left,
                                  (troisieme.top + troisieme.bottom) / 2 + rcFenetre.top, barre));
  EXPECT_EQ(menu->nGetIndiceSurvole(), 2);
}

TEST_F(DrawnMenuBar, IsMeasuredOnceNotForEachMouseMoveOrRepaint) {
  CFenetre* fenetre = FenetreAvecBarre(600);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  RECT barre{};
  fenetre->GetRectZoneClient(barre, true);
  RECT rcFenetre{};
  GetWindowRect(fenetre->hGetHwnd(), &rcFenetre);
  const uint32_t avant = nGetNbMesuresMenus();
  // Hovering across the bar, hit tests and repaints walk the sizes measured once.
  for (int32_t x = barre.left; x < barre.right; x += 7)
    menu->bSurvoleBarre(fenetre, rcFenetre.left + x, rcFenetre.top + (barre.top + barre.bottom) / 2, barre);
  RedrawWindow(fenetre->hGetHwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  PumpPending();
  EXPECT_LE(nGetNbMesuresMenus() - avant, 1u);
  // A changed text is measured again, once.
  const uint32_t apresSurvol = nGetNbMesuresMenus();
  menu->pclGetOption(0)->SetLibelle(L"A much longer title for the first option");
  RECT premiere{};
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 0, premiere, true));
  ASSERT_TRUE(menu->GetRectOption(fenetre, barre, 1, premiere, true));
  EXPECT_EQ(nGetNbMesuresMenus() - apresSurvol, 1u);
  // The line height is kept until sizes change.
  const int32_t ligne = menu->nGetHauteurLigneBarre(fenetre);
  EXPECT_EQ(menu->nGetHauteurLigneBarre(fenetre), ligne);
}

// A maximised MDI child's three caption buttons sit at the right end of the bar's last line.
TEST_F(DrawnMenuBar, TheChildsCaptionButtonsSitAtTheRightOfTheBarsLastLine) {
  CFenetre* fenetre = FenetreAvecBarre(120);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  RECT barre{}, bloc{}, iconiser{}, restaurer{}, fermer{};
  fenetre->GetRectZoneClient(barre, true);
  fenetre->GetRectBoutonsFille(bloc);
  const int32_t cote = GetSystemMetrics(SM_CXMENUSIZE);
  EXPECT_EQ(bloc.right, barre.right);
  EXPECT_EQ(bloc.right - bloc.left, 3 * cote - 2);
  EXPECT_EQ(bloc.bottom, barre.bottom);
  EXPECT_EQ(bloc.top, barre.bottom - menu->nGetHauteurLigneBarre(fenetre));
  fenetre->GetRectBoutonIconiserFille(iconiser);
  fenetre->GetRectBoutonRestaurerFille(restaurer);
  fenetre->GetRectBoutonFermerFille(fermer);
  EXPECT_EQ(iconiser.left, bloc.left);
  EXPECT_EQ(iconiser.top, bloc.top + 3);
  EXPECT_EQ(restaurer.left, bloc.left + cote - 2);
  EXPECT_EQ(fermer.left, bloc.left + 2 * cote - 2);
  EXPECT_EQ(fermer.bottom - fermer.top, GetSystemMetrics(SM_CYMENUSIZE) - 4);
}

// The grip starts a resize, with its sizing cursor, only where the window may be resized from it.
TEST_F(DrawnMenuBar, TheGripSizesOnlyWindowsThatMayBeResizedFromIt) {
  struct Cas {
    bool bEnfant;
    bool bActive;
    bool bCurseur;
  };
  for (const Cas& c : {Cas{false, true, true}, Cas{false, false, false}, Cas{true, true, false}}) {
    CFenetre* hote = c.bEnfant ? Fenetre(300, 200) : nullptr;
    CFenetre* fenetre = c.bEnfant ? Fenetre(200, 120, WS_CHILD | WS_VISIBLE, hote->hGetHwnd()) : Fenetre(200, 120);
    auto* poignee = new CPoigneeFenetre;
    poignee->Hierarchie().pclFenetreMere = fenetre;
    poignee->SetActive(c.bActive);
    poignee->bCreeEx(L"", WS_CHILD | WS_VISIBLE, fenetre->hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
                     RECT{184, 104, 200, 120});
    ASSERT_NE(poignee->hGetHwnd(), nullptr);
    const LRESULT nCurseur =
        SendMessageW(poignee->hGetHwnd(), WM_SETCURSOR, WPARAM(poignee->hGetHwnd()), MAKELPARAM(HTCLIENT, 0));
    EXPECT_EQ(nCurseur != 0, c.bCurseur) << c.bEnfant << c.bActive;
    DestroyWindow(poignee->hGetHwnd());
    poignee->nLibereReference();
  }
}
// An option whose picture name is a marked-up text draws that markup in its image column, never its escapes as
// letters: a picture that does not load leaves the column as its background.
TEST_F(DrawnMenuBar, AMarkedUpPictureNameIsDrawnAsMarkupNotAsText) {
  CFenetre* fenetre = Fenetre(200, 120);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  COptionMenu* option = menu->pclAjouteOption(L"", 100, false, ox::kPositionFin);
  ASSERT_NE(option, nullptr);
  menu->SetFenetre(fenetre, ox::kProprietaireFenetre);
  ASSERT_EQ(option->pclGetFenetre(), fenetre);
  option->SetNomImage(
      L"\x1B"
      L"BNno such picture.png[]");
  const ox::test::CompatibleBitmap image(60, 24);
  const RECT rc{0, 0, 60, 24};
  FillRect(image.Dc(), &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  option->Dessine(image.Dc(), rc, false);
  const COLORREF fond = GetPixel(image.Dc(), 40, 12);
  int encre = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 20; ++x) encre += GetPixel(image.Dc(), x, y) != fond;
  EXPECT_EQ(encre, 0);
}

// A greyed option's picture of one state is drawn greyed, in the place it has while active: its red turns to a
// light grey, and the column around it keeps the option's background.
TEST_F(DrawnMenuBar, AGreyedOptionsSinglePictureIsDrawnGreyed) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  COptionMenu* option = OptionAvecImage(L"menu_red.bmp", BmpFile(16, 16, RGB(255, 0, 0)));
  ASSERT_NE(option, nullptr);
  ASSERT_NE(option->pclGetImage(), nullptr);
  ASSERT_EQ(option->nGetEtatsImage(), 1);
  // The active option on the left, the greyed one on the right.
  MemoryBitmap image(120, 24);
  const RECT actif{0, 0, 60, 24}, grise{60, 0, 120, 24};
  option->Dessine(image.Dc(), actif, false);
  EXPECT_EQ(image.Pixel(10, 12), RGB(255, 0, 0));
  CValeur etat(ox::kOptionGrisee);
  option->SetEtat(etat);
  ASSERT_TRUE(option->bEstInactive());
  option->Dessine(image.Dc(), grise, false);
  SaveSheet(image, L"menu_greyed_picture");
  const COLORREF grisee = image.Pixel(70, 12);
  EXPECT_EQ(GetRValue(grisee), GetGValue(grisee));
  EXPECT_EQ(GetGValue(grisee), GetBValue(grisee));
  EXPECT_GT(GetRValue(grisee), 76) << "lighter than the red's own luminance";
  EXPECT_EQ(image.Pixel(61, 1), image.Pixel(1, 1)) << "the column keeps the option's background";
  int rouges = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 60; x < 80; ++x) rouges += image.Pixel(x, y) == RGB(255, 0, 0);
  EXPECT_EQ(rouges, 0);
  // The greyed picture stands where the active one does.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(image.Pixel(x, y) == RGB(255, 0, 0), image.Pixel(60 + x, y) != image.Pixel(61, 1)) << x << "," << y;
  RemplaceSourceModuleDessin(nullptr);
}

// A strip of five pictures shows its first while the option rests, its fifth while it is selected and, greyed and
// selected, its third.
TEST_F(DrawnMenuBar, AFiveStateStripShowsThePictureOfTheOptionsState) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  const COLORREF cellules[] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0), RGB(160, 0, 160)};
  COptionMenu* option =
      OptionAvecImage(L"menu_strip.bmp", BmpFile(80, 16, [&](int x, int) { return cellules[std::min(x / 16, 4)]; }));
  ASSERT_NE(option, nullptr);
  ASSERT_EQ(option->nGetEtatsImage(), 5);
  MemoryBitmap image(60, 24);
  const RECT place{0, 0, 60, 24};
  option->Dessine(image.Dc(), place, false);
  EXPECT_EQ(image.Pixel(10, 12), cellules[0]) << "at rest";
  option->Dessine(image.Dc(), place, true);
  EXPECT_EQ(image.Pixel(10, 12), cellules[4]) << "selected";
  CValeur etat(ox::kOptionGrisee);
  option->SetEtat(etat);
  ASSERT_TRUE(option->bEstInactive());
  option->Dessine(image.Dc(), place, true);
  EXPECT_EQ(image.Pixel(10, 12), cellules[2]) << "greyed and selected";
  RemplaceSourceModuleDessin(nullptr);
}
}  // namespace
}  // namespace ox::test
