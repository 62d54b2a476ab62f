// An MDI frame and its children: the frame's client window holds the children, which are walked, activated and
// asked whether they accept to close in window order; a maximised child's title joins the frame's.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "core/system/owned_handle.h"
#include "draw/palette/palette_colours.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"
#include "window_fixture.h"
#include "windows/mdi/mdi_client.h"
#include "windows/menu/menu.h"
#include "windows/popup_menu/popup_menu.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace ox::test {
namespace {

class MdiFrame : public WindowTest {
 protected:
  CFenetre* Cadre(const wchar_t* titre = L"Frame") {
    CFenetre* cadre = Fenetre(480, 320);
    cadre->SetTitre(titre);
    cadre->SetTypeMDI(static_cast<int32_t>(WindowKind::kMdiParent));
    return cadre;
  }
  // A child of the frame, created as the library creates MDI children: with the frame's client as its parent.
  CFenetre* Fille(CFenetre* cadre, const wchar_t* titre) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* fille = dynamic_cast<CFenetre*>(objet);
    fille->Mdi().nTypeFenetre = static_cast<int32_t>(WindowKind::kMdiChild);
    fille->Mdi().pclFenetreParente = cadre;
    fille->Mdi().pclPremierActif = cadre;
    fille->TitreIcones().sTitre.Affecte(titre);
    fille->Liens().pclProjet = &m_projet;
    fille->bCreeEx(titre, WS_OVERLAPPEDWINDOW | WS_VISIBLE, cadre->hGetClientMDI(), nullptr, GetModuleHandleW(nullptr),
                   RECT{10, 10, 250, 170});
    fille->CreeVue();
    fenetres.push_back(fille);
    return fille;
  }
  void TearDown() override {
    for (CFenetre* fenetre : fenetres) fenetre->Liens().pclProjet = nullptr;
    WindowTest::TearDown();
  }
  static std::wstring TexteNatif(HWND hWnd) {
    wchar_t texte[256] = {};
    InternalGetWindowText(hWnd, texte, 256);
    return texte;
  }
  // A frame whose menu bar the library draws, with a maximised child whose caption buttons a real click uses.
  void BoutonsDeLaFilleAgrandie() {
    CFenetre* cadre = Cadre();
    CMenu* menu = cadre->Menus().pclMenuPrincipal;
    for (const wchar_t* texte : {L"&File", L"&Window"})
      menu->pclAjouteOption(texte, 100 + menu->nGetNbOptions(), false, 0);
    menu->SetEtatStyle(1);  // the library draws the bar
    SetWindowPos(cadre->hGetHwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_FRAMECHANGED | SWP_SHOWWINDOW);
    CFenetre* a = Fille(cadre, L"A");
    CFenetre* b = Fille(cadre, L"B");
    EXPECT_FALSE(cadre->bBoutonsFilleMDI()) << "no child is maximised";
    SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b->hGetHwnd()), 0);
    PumpPending();
    ASSERT_TRUE(cadre->bBoutonsFilleMDI());

    // The buttons' block, in client coordinates, lies in the bar above the client area.
    RECT bloc{};
    cadre->GetRectBoutonsFilleMDI(bloc);
    EXPECT_LT(bloc.top, 0);
    EXPECT_EQ(bloc.right - bloc.left, 3 * GetSystemMetrics(SM_CXMENUSIZE) - 2);

    const auto centreEcran = [&](void (CFenetre::*bouton)(RECT&)) {
      RECT rc{}, fenetre{};
      (cadre->*bouton)(rc);
      GetWindowRect(cadre->hGetHwnd(), &fenetre);
      return POINT{fenetre.left + (rc.left + rc.right) / 2, fenetre.top + (rc.top + rc.bottom) / 2};
    };
    Mouse souris;
    souris.Click(centreEcran(&CFenetre::GetRectBoutonRestaurerFille));
    EXPECT_TRUE(PumpUntil([&] { return !IsZoomed(b->hGetHwnd()); })) << "the restore button restores the child";
    EXPECT_NE(GetCapture(), cadre->hGetHwnd());

    SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
    PumpPending();
    souris.Click(centreEcran(&CFenetre::GetRectBoutonIconiserFille));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(a->hGetHwnd()) != 0; })) << "the minimise button minimises it";
  }

  // A shown frame, with or without scroll bars in its options, whose client shows both scroll bars for a child that
  // lies beyond its corner.
  CFenetre* CadreDebordant(bool ascenseurs) {
    CFenetre* cadre = Fenetre(480, 320);
    cadre->Taille().bAscenseurs = ascenseurs;
    cadre->SetTypeMDI(static_cast<int32_t>(WindowKind::kMdiParent));
    SetWindowPos(cadre->hGetHwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    CFenetre* loin = Fille(cadre, L"Far");
    SetWindowPos(loin->hGetHwnd(), nullptr, 400, 250, 250, 170, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpPending();
    ShowScrollBar(cadre->hGetClientMDI(), SB_BOTH, TRUE);
    PumpPending();
    return cadre;
  }
  // Draws the client's non-client area into a bitmap of its whole window filled with a colour that nothing draws,
  // and counts the pixels of the corner that show the face colour and that colour.
  static void CompteCoin(CFenetre* cadre, const RECT& fenetre, const RECT& coin, int32_t& face, int32_t& temoin) {
    constexpr COLORREF kTemoin = RGB(255, 0, 255);
    const ox::WindowDc ecranDc(nullptr);
    const HDC ecran = ecranDc.get();
    const ox::MemoryDc memoireHeld(CreateCompatibleDC(ecran));
    const HDC memoire = memoireHeld.get();
    const ox::GdiObject<HBITMAP> imageHeld(CreateCompatibleBitmap(ecran, fenetre.right, fenetre.bottom));
    const HBITMAP image = imageHeld.get();
    const ox::ScopedSelect ancienne(memoire, image);
    const ox::GdiObject<HBRUSH> brosseHeld(CreateSolidBrush(kTemoin));
    const HBRUSH brosse = brosseHeld.get();
    FillRect(memoire, &fenetre, brosse);
    cadre->Mdi().pclClientMDI->PeintNonClientMDI(memoire);
    for (int32_t y = coin.top; y < coin.bottom; ++y)
      for (int32_t x = coin.left; x < coin.right; ++x) {
        const COLORREF pixel = GetPixel(memoire, x, y);
        face += pixel == GetSysColor(COLOR_3DFACE);
        temoin += pixel == kTemoin;
      }
  }

  ObjetFenetreTest m_projet;
};

// The system keeps the bitmaps of the MDI menus for the process once a first client is made.
class WarmUp : public MdiFrame {};
TEST_F(WarmUp, AFirstClientFillsTheSystemsCaches) {
  CFenetre* cadre = Cadre();
  SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(Fille(cadre, L"A")->hGetHwnd()), 0);
}
TEST_F(WarmUp, AFirstDrawnBarWithTheButtonsOfAMaximisedChild) { BoutonsDeLaFilleAgrandie(); }
TEST_F(WarmUp, AFirstClientWithScrollBarsAndItsGrip) {
  CFenetre* cadre = CadreDebordant(true);
  RECT fenetre{};
  GetWindowRect(cadre->hGetClientMDI(), &fenetre);
  OffsetRect(&fenetre, -fenetre.left, -fenetre.top);
  int32_t face = 0, temoin = 0;
  CompteCoin(cadre, fenetre, fenetre, face, temoin);
}

TEST_F(MdiFrame, TheClientFillsTheControlZoneAndGoesWithTheFramesKind) {
  CFenetre* cadre = Cadre();
  const HWND hClient = cadre->hGetClientMDI();
  ASSERT_NE(hClient, nullptr);
  wchar_t classe[32] = {};
  GetClassNameW(hClient, classe, 32);
  EXPECT_EQ(_wcsicmp(classe, L"MDICLIENT"), 0);
  EXPECT_EQ(GetParent(hClient), cadre->hGetHwnd());
  RECT client{};
  GetClientRect(cadre->hGetHwnd(), &client);
  // The description's default zone leaves a band of 24 pixels at the top.
  RECT rc = RectDansParent(hClient);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.top, 24);
  EXPECT_EQ(rc.right, client.right);
  EXPECT_EQ(rc.bottom, client.bottom);
  EXPECT_NE(GetWindowLongW(hClient, GWL_STYLE) & WS_VISIBLE, 0);
  // Without scroll bars in the window's options, the client has none.
  EXPECT_EQ(GetWindowLongW(hClient, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);

  // A control zone with margins moves the client inside it.
  RECT zone{20, 10, 30, 40};
  cadre->SetZoneChamps(zone);
  rc = RectDansParent(hClient);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 10);
  EXPECT_EQ(rc.right, client.right - 30);
  EXPECT_EQ(rc.bottom, client.bottom - 40);
  // A new size of the frame keeps the client inside the zone's margins.
  RECT fenetre{};
  GetWindowRect(cadre->hGetHwnd(), &fenetre);
  SetWindowPos(cadre->hGetHwnd(), nullptr, 0, 0, fenetre.right - fenetre.left + 60, fenetre.bottom - fenetre.top + 50,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetClientRect(cadre->hGetHwnd(), &client);
  rc = RectDansParent(hClient);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 10);
  EXPECT_EQ(rc.right, client.right - 30);
  EXPECT_EQ(rc.bottom, client.bottom - 40);

  cadre->SetTypeMDI(static_cast<int32_t>(WindowKind::kOrdinary));
  EXPECT_EQ(cadre->hGetClientMDI(), nullptr);
  EXPECT_FALSE(IsWindow(hClient));
}

// A frame's picture lies in its client, which a size change of the frame repaints whole.
TEST_F(MdiFrame, AFrameWithAPictureRepaintsItsWholeClientAfterASizeChange) {
  CFenetre* cadre = Cadre();
  const HWND hClient = cadre->hGetClientMDI();
  ASSERT_NE(hClient, nullptr);
  ShowWindow(cadre->hGetHwnd(), SW_SHOWNA);
  PumpPending();
  cadre->Mdi().sImageMDI.Affecte(L"fond.png");
  ValidateRect(hClient, nullptr);
  cadre->OnTailleClientChangee(30, 0);
  RECT attendu{};
  GetClientRect(hClient, &attendu);
  RECT rc{};
  ASSERT_TRUE(GetUpdateRect(hClient, &rc, FALSE));
  EXPECT_TRUE(EqualRect(&rc, &attendu));
  cadre->Mdi().sImageMDI.Vide();
}

TEST_F(MdiFrame, ChildrenAreWalkedInWindowOrderAndActivatedThroughTheClient) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  CFenetre* b = Fille(cadre, L"B");
  ASSERT_NE(a->hGetHwnd(), nullptr);
  ASSERT_NE(b->hGetHwnd(), nullptr);
  EXPECT_EQ(GetParent(b->hGetHwnd()), cadre->hGetClientMDI());
  // The last one made is on top and active.
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), b);
  EXPECT_EQ(cadre->pclGetFilleMDI(1), b);
  EXPECT_EQ(cadre->pclGetFilleMDI(2), a);
  EXPECT_EQ(cadre->pclGetFilleMDI(3), nullptr);
  EXPECT_EQ(cadre->pclGetFilleMDI(0), nullptr);
  std::vector<CChamp*> filles;
  cadre->ListeFillesMDI(filles);
  EXPECT_EQ(filles, (std::vector<CChamp*>{b, a}));

  cadre->ActiveFilleMDI(a);
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), a);
  EXPECT_TRUE(cadre->bActiveFilleMDISuivante());
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), b);
}

TEST_F(MdiFrame, AChildTakingTheMaximisedOnesPlaceHidesItMeanwhileAndLeavesItShownAndTheClientWhole) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  CFenetre* b = Fille(cadre, L"B");
  const HWND client = cadre->hGetClientMDI();
  // A closing child gives its place up: it is neither hidden nor shown again by the swap.
  for (const bool closing : {false, true}) {
    SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b->hGetHwnd()), 0);
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(b->hGetHwnd()), 0);
    PumpPending();
    ASSERT_TRUE(IsZoomed(b->hGetHwnd()));
    b->EtatFermeture().bFermetureEnCours = closing ? 1 : 0;
    MessageRecorder affichages;
    affichages.Watch(b->hGetHwnd());
    affichages.Only({WM_SHOWWINDOW});
    SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
    PumpPending();
    b->EtatFermeture().bFermetureEnCours = 0;
    EXPECT_EQ(cadre->pclGetFilleMDIActive(false), a) << closing;
    EXPECT_TRUE(IsZoomed(a->hGetHwnd())) << closing;
    EXPECT_FALSE(IsZoomed(b->hGetHwnd())) << closing;
    EXPECT_TRUE(affichages.Matches(closing ? std::vector<ExpectedMessage>{}
                                           : std::vector<ExpectedMessage>{{WM_SHOWWINDOW, kSent | kWParam, FALSE},
                                                                          {WM_SHOWWINDOW, kSent | kWParam, TRUE}}))
        << closing;
    EXPECT_TRUE(GetWindowLongW(b->hGetHwnd(), GWL_STYLE) & WS_VISIBLE) << closing;
    const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
    const HRGN region = regionHeld.get();
    EXPECT_EQ(GetWindowRgn(client, region), ERROR) << "the client is drawn whole again";
  }
}

TEST_F(MdiFrame, ANativeChildWithoutObjectCountsInTheNumberingButIsNotAChild) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  // A window of someone else's on top of the client's children.
  const HWND hAutre = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, cadre->hGetClientMDI(),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowPos(hAutre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(cadre->pclGetFilleMDI(1), nullptr);
  EXPECT_EQ(cadre->pclGetFilleMDI(2), a);
  std::vector<CChamp*> filles;
  cadre->ListeFillesMDI(filles);
  EXPECT_EQ(filles, (std::vector<CChamp*>{a}));
  DestroyWindow(hAutre);
}

TEST_F(MdiFrame, AClosingChildAloneIsNoActiveChildUnlessAskedFor) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  a->EtatFermeture().bFermetureEnCours = 1;
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), nullptr);
  EXPECT_EQ(cadre->pclGetFilleMDIActive(true), a);
  // With a sibling that can take its place it still counts.
  Fille(cadre, L"B");
  cadre->ActiveFilleMDI(a);
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), a);
  a->EtatFermeture().bFermetureEnCours = 0;
}

// A maximised child is zoomed in its normal state and maximised again: it keeps its place in the MDI client.
TEST_F(MdiFrame, AMaximisedChildZoomedKeepsItsPlaceInTheClient) {
  CFenetre* cadre = Cadre();
  CFenetre* b = Fille(cadre, L"B");
  SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b->hGetHwnd()), 0);
  PumpPending();
  ASSERT_TRUE(IsZoomed(b->hGetHwnd()));
  RECT avant{};
  b->GetRectangle(avant);
  b->SetZoom(150, 1, POINT{0, 0});
  EXPECT_EQ(b->Taille().nZoom, 150);
  EXPECT_TRUE(IsZoomed(b->hGetHwnd()));
  EXPECT_EQ(b->Geometrie().nX, avant.left);
  EXPECT_EQ(b->Geometrie().nY, avant.top);
}

TEST_F(MdiFrame, AMaximisedChildJoinsItsTitleToTheFrames) {
  CFenetre* cadre = Cadre(L"Orders");
  Fille(cadre, L"Customer");
  CFenetre* b = Fille(cadre, L"Invoice");
  CChaine titre;
  cadre->GetTitreComplet(titre);
  EXPECT_STREQ(titre.pszOuVide(), L"Orders");

  SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b->hGetHwnd()), 0);
  EXPECT_TRUE(IsZoomed(b->hGetHwnd()));
  EXPECT_TRUE(cadre->bFilleMDIAgrandie());
  cadre->GetTitreComplet(titre);
  EXPECT_STREQ(titre.pszOuVide(), L"Orders - [Invoice]");
  EXPECT_EQ(TexteNatif(cadre->hGetHwnd()), L"Orders - [Invoice]");

  cadre->RestaureFillesMDI();
  EXPECT_FALSE(IsZoomed(b->hGetHwnd()));
  cadre->GetTitreComplet(titre);
  EXPECT_STREQ(titre.pszOuVide(), L"Orders");
}

TEST_F(MdiFrame, AChildThatRefusesKeepsTheFrameOpenAndTheRestAreNotAsked) {
  CFenetre* cadre = Cadre();
  cadre->Liens().pclProjet = &m_projet;  // a frame that no code serves would close without asking
  CFenetre* a = Fille(cadre, L"A");
  CFenetre* b = Fille(cadre, L"B");
  ChampTest* dansA = Champ(a, 4, 4, 40, 20, 0);
  ChampTest* dansB = Champ(b, 4, 4, 40, 20, 0);
  dansB->bAccepteFermeture = false;  // B is on top: asked first

  EXPECT_FALSE(cadre->bAccepteFermeture(true));
  EXPECT_EQ(dansB->nQuestionsFermeture, 1);
  EXPECT_EQ(dansA->nQuestionsFermeture, 0) << "the children after a refusal are not asked";

  bool bRefuse = false;
  cadre->TraiteFermeture(bRefuse);
  EXPECT_TRUE(bRefuse);
  EXPECT_FALSE(cadre->bEnFermeture());
  EXPECT_TRUE(IsWindow(b->hGetHwnd()));

  dansB->bAccepteFermeture = true;
  EXPECT_TRUE(cadre->bAccepteFermeture(true));
  EXPECT_EQ(dansA->nQuestionsFermeture, 1);
}

TEST_F(MdiFrame, AHiddenChildIsNotActivatedThroughTheClient) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  CFenetre* b = Fille(cadre, L"B");
  a->EtatAffichage().bVisible = false;
  SendMessageW(cadre->hGetClientMDI(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), b);
  a->EtatAffichage().bVisible = true;
  SendMessageW(cadre->hGetClientMDI(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
  EXPECT_EQ(cadre->pclGetFilleMDIActive(false), a);
}

TEST_F(MdiFrame, TheMaximisedChildsButtonsOnTheDrawnMenuBarRestoreAndMinimiseIt) { BoutonsDeLaFilleAgrandie(); }

TEST_F(MdiFrame, TheClientShowsTheWorkspaceAndAMaximisedChildCoversIt) {
  CFenetre* cadre = Cadre();
  SetWindowPos(cadre->hGetHwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  CFenetre* a = Fille(cadre, L"A");
  ShowWindow(a->hGetHwnd(), SW_SHOW);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(a->hGetHwnd()) != 0; }));
  PumpPending();
  const COLORREF espace = GetSysColor(COLOR_APPWORKSPACE);
  RECT client{};
  GetClientRect(cadre->hGetClientMDI(), &client);
  EXPECT_TRUE(
      Capture::Window(cadre->hGetClientMDI())
          .RegionIs(RECT{client.right - 20, client.bottom - 20, client.right - 4, client.bottom - 4}, espace, 8))
      << "the client shows the workspace colour";
  // The frame's background colour is the one its client shows.
  constexpr COLORREF kRouge = RGB(200, 40, 30);
  CValeur rouge(static_cast<int32_t>(kRouge));
  cadre->SetProprieteParId(Property::BackgroundColour, rouge);
  PumpPending();
  EXPECT_TRUE(
      Capture::Window(cadre->hGetClientMDI())
          .RegionIs(RECT{client.right - 20, client.bottom - 20, client.right - 4, client.bottom - 4}, kRouge, 8));
  CValeur lue;
  cadre->GetProprieteParId(Property::BackgroundColour, lue);
  EXPECT_EQ(nValeurEntier(lue), static_cast<int32_t>(kRouge));
  // On a palette display the frame's palette keeps the colour its client shows.
  CListeCouleursPalette couleurs;
  cadre->CollecteCouleurs(couleurs, true);
  EXPECT_NE(std::find(couleurs.tabCouleurs, couleurs.tabCouleurs + couleurs.nNombre, uint32_t(kRouge)),
            couleurs.tabCouleurs + couleurs.nNombre);
  // Maximised, the child covers the client whole, its caption above the client's top.
  SendMessageW(cadre->hGetClientMDI(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
  PumpPending();
  RECT fille{}, zone{};
  GetClientRect(a->hGetHwnd(), &fille);
  MapWindowPoints(a->hGetHwnd(), cadre->hGetClientMDI(), reinterpret_cast<POINT*>(&fille), 2);
  GetClientRect(cadre->hGetClientMDI(), &zone);
  EXPECT_EQ(fille.left, zone.left);
  EXPECT_EQ(fille.top, zone.top);
  EXPECT_EQ(fille.right, zone.right);
  EXPECT_EQ(fille.bottom, zone.bottom);
}

// The frame's background text shows in its client, where the frame's own client area is covered.
TEST_F(MdiFrame, TheFramesBackgroundTextShowsInItsClient) {
  CFenetre* cadre = Cadre();
  SetWindowPos(cadre->hGetHwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  PumpPending();
  RECT client{};
  GetClientRect(cadre->hGetClientMDI(), &client);
  const COLORREF espace = GetSysColor(COLOR_APPWORKSPACE);
  const RECT milieu{client.right / 2 - 60, client.bottom / 2 - 10, client.right / 2 + 60, client.bottom / 2 + 10};
  ASSERT_TRUE(Capture::Window(cadre->hGetClientMDI()).RegionIs(milieu, espace, 8));
  ASSERT_TRUE(cadre->bSetTexteFond(L"MMMMMMMMMMMMMMMM", 0));
  PumpPending();
  const Capture apres = Capture::Window(cadre->hGetClientMDI());
  const int32_t nFond = apres.Count(milieu, espace, 8);
  EXPECT_LT(nFond, (milieu.right - milieu.left) * (milieu.bottom - milieu.top))
      << "the text is drawn over the workspace";
  EXPECT_TRUE(
      apres.RegionIs(RECT{client.right - 20, client.bottom - 20, client.right - 4, client.bottom - 4}, espace, 8));
}

// The size grip sits in the corner between the client's two scroll bars, for a frame whose options give it scroll
// bars; without them the corner is left to the system.
TEST_F(MdiFrame, AFrameWithScrollBarsDrawsTheSizeGripBetweenTheClientsBars) {
  for (const bool ascenseurs : {true, false}) {
    CFenetre* cadre = CadreDebordant(ascenseurs);
    const HWND hClient = cadre->hGetClientMDI();
    ASSERT_NE(hClient, nullptr);
    const LONG style = GetWindowLongW(hClient, GWL_STYLE);
    if (ascenseurs) ASSERT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL)) << "the client shows both bars";

    RECT fenetre{}, client{};
    GetWindowRect(hClient, &fenetre);
    GetClientRect(hClient, &client);
    MapWindowPoints(hClient, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -fenetre.left, -fenetre.top);
    const RECT ecran = fenetre;
    OffsetRect(&fenetre, -fenetre.left, -fenetre.top);
    const RECT coin{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                    client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    int32_t face = 0, temoin = 0;
    CompteCoin(cadre, fenetre, coin, face, temoin);
    const int32_t aire = (coin.right - coin.left) * (coin.bottom - coin.top);
    if (!ascenseurs) {
      EXPECT_EQ(face, 0) << "no grip without the frame's scroll bars";
      continue;
    }
    EXPECT_GT(face, aire / 3) << "the grip fills the corner with the face colour";
    EXPECT_EQ(temoin, 0);
    // On screen too, through the client's own non-client painting.
    RedrawWindow(hClient, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    PumpPending();
    const Capture vu = Capture::Screen(
        RECT{ecran.left + coin.left, ecran.top + coin.top, ecran.left + coin.right, ecran.top + coin.bottom});
    const RECT tout{0, 0, vu.Width(), vu.Height()};
    EXPECT_GT(vu.Count(tout, GetSysColor(COLOR_3DFACE)), aire / 3);
    EXPECT_GT(vu.Count(tout, GetSysColor(COLOR_3DSHADOW), 8), 3) << "its ridges";
    SaveScreenSheet(ecran, L"mdi_client_grip");
  }
}

// A child is created in its frame's client; a parent that the application imposes on the next window wins.
TEST_F(MdiFrame, TheNativeParentIsTheFramesClientUnlessTheApplicationImposesOne) {
  CFenetre* cadre = Cadre();
  CFenetre* autre = Fenetre(200, 100);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* fille = dynamic_cast<CFenetre*>(objet);
  fille->Mdi().pclFenetreParente = cadre;
  EXPECT_EQ(fille->hGetParentNatif(), cadre->hGetHwnd()) << "a window opened from the frame";
  fille->Mdi().nTypeFenetre = static_cast<int32_t>(WindowKind::kMdiChild);
  EXPECT_EQ(fille->hGetParentNatif(), cadre->hGetClientMDI());
  gpclContexteApplication->SetParentForce(autre->hGetHwnd());
  EXPECT_EQ(fille->hGetParentNatif(), autre->hGetHwnd());
  gpclContexteApplication->SetParentForce(nullptr);
  fille->Mdi().pclFenetreParente = nullptr;
  fille->nLibereReference();
}

TEST_F(MdiFrame, TheWindowListOptionGivesTheClientItsWindowMenu) {
  // Without a main menu the client lists its children nowhere.
  CFenetre* cadre = Cadre();
  EXPECT_EQ(cadre->Mdi().pclClientMDI->hGetMenuFenetres(), nullptr);
}

// The window menu lists the frame's children after a separator, ticks the active one, and is rebuilt, not
// appended to, each time it shows.
TEST_F(MdiFrame, TheWindowMenuListsTheChildrenOnceEachTimeItShows) {
  CFenetre* cadre = Cadre();
  CFenetre* a = Fille(cadre, L"A");
  CFenetre* b = Fille(cadre, L"B");
  Fille(cadre, L"C");
  b->SetEtat(ox::kStateNoInput);
  SendMessageW(cadre->hGetClientMDI(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a->hGetHwnd()), 0);
  PumpPending();
  auto* menu = new CMenu(nullptr, L"&Window", 1, nullptr);
  menu->SetIdOption(ox::kIdMenuListeFenetres);
  menu->pclAjouteOption(L"&Cascade", 900, false, ox::kPositionFin);
  auto* popup = new CMenuContextuel(nullptr, menu, nullptr, -1, cadre->hGetHwnd(), false);
  for (int32_t fois = 0; fois < 2; ++fois) {
    popup->AjouteListeFenetres();
    ASSERT_EQ(menu->nGetNbOptions(), 5) << "showing " << fois + 1;
    EXPECT_TRUE(menu->pclGetOption(1)->bSeparateur());
    std::vector<uint32_t> ids;
    int32_t coches = 0;
    for (int32_t i = 2; i < 5; ++i) {
      COptionMenu* option = menu->pclGetOption(i);
      ids.push_back(option->nGetIdOption());
      EXPECT_EQ(option->nGetEtat() == ox::kOptionGrisee, std::wstring(option->pszGetTexte()) == L"B")
          << "only the unavailable child is greyed";
      if (option->bCoche()) {
        ++coches;
        EXPECT_STREQ(option->pszGetTexte(), L"A") << "the active child is ticked";
      }
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{1002, 1003, 1004}));
    EXPECT_EQ(coches, 1);
  }
  popup->nLibereReference();
  menu->nLibereReference();
}

}  // namespace
}  // namespace ox::test
