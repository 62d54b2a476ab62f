// Properties that a window answers itself, its names, and its tooltip.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"
#include "draw/fonts/font.h"
#include "draw/highlight/occurrence_list.h"
#include "draw/tooltips/tooltip.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/menu/menu.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_size.h"

namespace {

using ox::test::WindowTest;

class WindowProperties : public WindowTest {
 protected:
  void SetUp() override { fenetre = Fenetre(200, 120); }
  void Ecrit(Property nPropriete, CValeur valeur) { fenetre->SetProprieteParId(nPropriete, valeur); }
  int32_t nLit(Property nPropriete) {
    CValeur valeur;
    fenetre->GetProprieteParId(nPropriete, valeur);
    return nValeurEntier(valeur);
  }
  std::wstring sLit(Property nPropriete) {
    CValeur valeur;
    fenetre->GetProprieteParId(nPropriete, valeur);
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
    return psz ? psz : L"";
  }
  LONG nEtendu() const { return GetWindowLongW(fenetre->hGetHwnd(), GWL_EXSTYLE); }

  CFenetre* fenetre = nullptr;
};

// A control with a font of its own, in the western character set.
class ChampPolice : public ox::test::ChampTest {
 public:
  ChampPolice() {
    LOGFONTW police{};
    police.lfHeight = -12;
    m_police.SetLogFont(&police);
  }
  CPolice* pclGetPolice() override { return &m_police; }

 private:
  CPolice m_police;
};

// A code page given to the window reaches its controls' fonts and every option of its menus; the western code page
// changes nothing in a window that reads the application's code page, and is kept as no code page otherwise.
TEST_F(WindowProperties, ACodePageReachesTheControlsAndEveryMenuOption) {
  ChampPolice* champ = AjouteChamp(fenetre, new ChampPolice, 10, 10, 60, 20);
  LOGFONTW police{};
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  ASSERT_NE(menu, nullptr);
  COptionMenu* fichier = menu->pclAjouteOption(L"&Fichier", 300, true, ox::kPositionFin);
  COptionMenu* ouvrir = fichier->pclGetMenu()->pclAjouteOption(L"&Ouvrir", 301, false, ox::kPositionFin);

  fenetre->SetPageCode(1252, false);
  EXPECT_EQ(fenetre->Liens().nPageCode, -1);
  EXPECT_EQ(ouvrir->nGetPageCodePropre(), -1);

  fenetre->SetPageCode(1251, false);
  EXPECT_EQ(fenetre->Liens().nPageCode, 1251);
  ASSERT_TRUE(champ->bGetLogFont(police, nullptr));
  EXPECT_EQ(police.lfCharSet, RUSSIAN_CHARSET);
  EXPECT_EQ(champ->nGetPageCodeFenetre(), 1251u) << "the controls read their texts in the window's code page";
  EXPECT_EQ(fichier->nGetPageCodePropre(), 1251);
  EXPECT_EQ(ouvrir->nGetPageCodePropre(), 1251);
  // The root's code page of an option is its texts' one: its own, else its window's.
  CObjet* racine = ouvrir;
  ouvrir->SetPageCode(1250);
  EXPECT_EQ(racine->nGetPageCode(), 1250u);
  ouvrir->SetPageCode(-1);
  EXPECT_EQ(racine->nGetPageCode(), 1251u);
  ouvrir->SetPageCode(1251);

  fenetre->SetPageCode(1252, false);
  EXPECT_EQ(fenetre->Liens().nPageCode, 0);
  EXPECT_EQ(ouvrir->nGetPageCodePropre(), 0);
}

// A style element with one font of its own, as the kinds with a text style have.
class ElementPolice : public CElementStyle {
 public:
  ElementPolice() : CElementStyle(nullptr) {
    LOGFONTW description{};
    description.lfHeight = -12;
    police.SetLogFont(&description);
  }
  void PourChaquePolice(const std::function<void(CPolice&)>& visite) override { visite(police); }
  BYTE nJeuDessine() {
    LOGFONTW dessinee{};
    GetObjectW(police.hGetFont(), sizeof dessinee, &dessinee);
    return dessinee.lfCharSet;
  }
  CPolice police;
};

// A control added to a window that has a code page draws its texts in the character set of that code page, as the
// window's own controls do; in a window without one it keeps its own.
TEST_F(WindowProperties, AControlAddedTakesTheCharacterSetOfTheWindowsCodePage) {
  const auto ajoute = [&] {
    ChampPolice* champ = new ChampPolice;
    auto* element = new ElementPolice;
    champ->AdopteStyle(element);
    AjouteChamp(fenetre, champ, 10, 10, 60, 20);
    return element;
  };
  EXPECT_EQ(ajoute()->nJeuDessine(), ANSI_CHARSET);
  fenetre->SetPageCode(1251, false);
  EXPECT_EQ(ajoute()->nJeuDessine(), RUSSIAN_CHARSET);
  fenetre->SetPageCode(1253, false);
  EXPECT_EQ(ajoute()->nJeuDessine(), GREEK_CHARSET);
}

// In the classic look the system's check mark and arrow widths of a pop-up option grow with the window's zoom.
TEST_F(WindowProperties, TheClassicCheckAndArrowColumnsOfAMenuFollowTheWindowsZoom) {
  gpclContexteApplication->SetMenusClassiques(1);
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  ASSERT_NE(menu, nullptr);
  COptionMenu* fichier = menu->pclAjouteOption(L"&Fichier", 300, true, ox::kPositionFin);
  COptionMenu* recents = fichier->pclGetMenu()->pclAjouteOption(L"&Recents", 301, true, ox::kPositionFin);
  for (const int32_t zoom : {100, 150, 200}) {
    fenetre->Taille().nZoom = zoom;
    EXPECT_EQ(recents->nGetLargeurCoche(), MulDiv(GetSystemMetrics(SM_CXMENUCHECK), zoom, 100)) << zoom;
    EXPECT_EQ(recents->nGetLargeurFleche(), MulDiv(GetSystemMetrics(SM_CYMENUCHECK), zoom, 100)) << zoom;
  }
  EXPECT_EQ(fichier->nGetLargeurCoche(), 0) << "an option of the bar has no check column";
  fenetre->Taille().nZoom = 100;
  gpclContexteApplication->SetMenusClassiques(0);
}

TEST_F(WindowProperties, ASearchOfTheWindowsTextsFindsTheOptionsOfItsMenuBar) {
  CMenu* menu = fenetre->Menus().pclMenuPrincipal;
  ASSERT_NE(menu, nullptr);
  COptionMenu* fichier = menu->pclAjouteOption(L"&Fichier", 300, true, ox::kPositionFin);
  fichier->pclGetMenu()->pclAjouteOption(L"Ouvrir un fichier", 301, false, ox::kPositionFin);
  CListeOccurrences occurrences;
  RequeteRecherche requete;
  requete.sTexte.Affecte(L"ichier");
  requete.pclReceveur = &occurrences;
  EXPECT_EQ(fenetre->nRechercheTexte(requete), 2);
  EXPECT_EQ(occurrences.nNombre(), 2);
}

// The first tooltip and the first layered window fill caches of the system's that stay for the process.
class WarmUp : public WindowProperties {};
TEST_F(WarmUp, AFirstTooltipAndLayeredWindow) {
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  Ecrit(Property::Opacity, CValeur(50));
  Champ(fenetre, 10, 10, 80, 24, 0)->SetBulle(L"Warm", 0);
}

TEST_F(WindowProperties, TheStyleBitsReadTheStatusBarFromOneBitAndWriteItFromAnother) {
  // Read: 0x1 status bar, 0x8 title bar, 0x40 scroll bars, 0x400 resizable; written: the status bar is 0x4.
  Ecrit(Property::Options, CValeur(0x4 | 0x8 | 0x400));
  EXPECT_EQ(fenetre->Menus().bBarreEtat, 1);
  EXPECT_EQ(nLit(Property::Options), 0x1 | 0x8 | 0x400);
  Ecrit(Property::Options, CValeur(0x1 | 0x40));
  EXPECT_EQ(fenetre->Menus().bBarreEtat, 0);
  EXPECT_EQ(nLit(Property::Options), 0x40);
}

TEST_F(WindowProperties, AnAliasKeepsNoDotAndAGeneratedOneNeverReachesTheProgram) {
  fenetre->SetNom(L"Orders");
  EXPECT_STREQ(fenetre->pszGetNomOuAliasNonGenere(), L"Orders");
  fenetre->Memorisation().sAlias.Affecte(L"Orders_1A2B3C4");
  fenetre->Memorisation().bAliasGenere = 1;
  CChaine sComplet;
  fenetre->GetNomComplet(sComplet);
  EXPECT_STREQ(sComplet.pszOuVide(), L"Orders_1A2B3C4");
  EXPECT_STREQ(fenetre->pszGetNomOuAliasNonGenere(), L"Orders");

  Ecrit(Property::Text67, CValeur(L"Orders.of.day"));
  EXPECT_EQ(sLit(Property::Text67), L"Orders_of_day");
  EXPECT_EQ(fenetre->Memorisation().bAliasGenere, 0);
  EXPECT_STREQ(fenetre->pszGetNomOuAliasNonGenere(), L"Orders_of_day");
}

TEST_F(WindowProperties, OpacityLayersTheWindowBelowAHundredPercentOnly) {
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  Ecrit(Property::Opacity, CValeur(50));
  EXPECT_EQ(nLit(Property::Opacity), 50);
  EXPECT_TRUE(nEtendu() & WS_EX_LAYERED);
  Ecrit(Property::Opacity, CValeur(150));
  EXPECT_EQ(nLit(Property::Opacity), 100);
  EXPECT_FALSE(nEtendu() & WS_EX_LAYERED);
}

TEST_F(WindowProperties, OpacitySetFromAWorkerThreadIsAppliedOnTheWindowsThread) {
  bool bFini = false;
  std::thread travailleur([&] {
    CValeur valeur(40);
    fenetre->SetProprieteParId(Property::Opacity, valeur);
    bFini = true;
  });
  ox::test::PumpUntil([&] { return bFini; });
  travailleur.join();
  EXPECT_EQ(nLit(Property::Opacity), 40);
  EXPECT_TRUE(nEtendu() & WS_EX_LAYERED);
}

TEST_F(WindowProperties, TheMarginsOfTheMdiAreaAreAnMdiParentsAndNeverNegativeOnTheRightAndBottom) {
  Ecrit(Property::Unknown127, CValeur(30));
  EXPECT_EQ(nLit(Property::Unknown127), 0);  // an ordinary window has none
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  Ecrit(Property::Unknown126, CValeur(-5));
  Ecrit(Property::Unknown127, CValeur(-7));
  Ecrit(Property::Unknown129, CValeur(12));
  EXPECT_EQ(nLit(Property::Unknown126), -5);
  EXPECT_EQ(nLit(Property::Unknown127), 0);
  EXPECT_EQ(nLit(Property::Unknown129), 12);
  fenetre->Mdi().nTypeFenetre = 0;
}

TEST_F(WindowProperties, TheTitleAndTheDescriptionTextsAreTakenAsTheyStand) {
  Ecrit(Property::Title, CValeur(L"100% of %s"));
  EXPECT_EQ(sLit(Property::Title), L"100% of %s");
  Ecrit(Property::Source, CValeur(L"C:\\Data"));
  EXPECT_EQ(sLit(Property::Source), L"C:\\Data");
  EXPECT_EQ(nLit(Property::Type), 1);
}

TEST_F(WindowProperties, TheWindowColoursReadBackTheDefaultAsItIsStoredAndOthersAsRgb) {
  Ecrit(Property::Colour323, CValeur(static_cast<int32_t>(0xFF000000)));
  EXPECT_EQ(static_cast<uint32_t>(nLit(Property::Colour323)), 0xFF000000u);
  Ecrit(Property::Colour323, CValeur(static_cast<int32_t>(RGB(10, 20, 30))));
  EXPECT_EQ(nLit(Property::Colour323), static_cast<int32_t>(RGB(10, 20, 30)));
  Ecrit(Property::ModificationRights, CValeur(0x80));
  EXPECT_EQ(nLit(Property::ModificationRights), 0x80);
  EXPECT_EQ(nLit(Property::ModificationAllowed), 1);
}

TEST_F(WindowProperties, AWindowParkedOffScreenReadsAsState16) {
  EXPECT_EQ(fenetre->nGetEtat(), 0);
  fenetre->Geometrie().nX = -4000;
  fenetre->Geometrie().nY = -4000;
  EXPECT_EQ(fenetre->nGetEtat(), 16);
  fenetre->Geometrie().nY = 0;
  EXPECT_EQ(fenetre->nGetEtat(), 0);
}

TEST_F(WindowProperties, ErrorWindowsAreKnownByTheirWholeName) {
  for (auto [nom, bErreur] : {std::pair{L"OX_DisplayError", true}, std::pair{L"OX_AfficheAssertion", true},
                              std::pair{L"OX_DisplayErrorX", false}, std::pair{L"ox_displayerror", false}}) {
    fenetre->SetNom(nom);
    EXPECT_EQ(fenetre->bEstFenetreErreur(), bErreur) << std::string(nom, nom + wcslen(nom));
  }
}

// The runtime's own windows, its error windows and internal windows are not the application's.
TEST_F(WindowProperties, TheRuntimesOwnAndInternalWindowsAreNotTheApplications) {
  for (auto [nom, bApplication] : {std::pair{L"FEN_Orders", true}, std::pair{L"FenAssert", false},
                                   std::pair{L"FEN_PopupChoixDateTlm", false}, std::pair{L"OX_DisplayError", false}}) {
    fenetre->SetNom(nom);
    EXPECT_EQ(fenetre->bEstFenetreApplication(), bApplication) << std::string(nom, nom + wcslen(nom));
  }
  fenetre->SetNom(L"FEN_Orders");
  fenetre->Liens().bFenetreMarquee = 1;
  EXPECT_FALSE(fenetre->bEstFenetreApplication());
  fenetre->Liens().bFenetreMarquee = 0;
}

TEST_F(WindowProperties, TheTooltipIsMadeAgainUntilItHasItsNativeWindowThenKept) {
  CInfoBulle* premiere = fenetre->pclGetInfoBulle();
  ASSERT_NE(premiere, nullptr);
  ox::test::ChampTest* champ = Champ(fenetre, 10, 10, 80, 24, 0);
  champ->SetBulle(L"Sends the order", 0);
  CInfoBulle* bulle = fenetre->pclGetInfoBulle();
  ASSERT_NE(bulle, nullptr);
  EXPECT_TRUE(IsWindow(bulle->hGetFenetre()));
  EXPECT_EQ(fenetre->pclGetInfoBulle(), bulle);
}

TEST_F(WindowProperties, TheStatusBarPropertyReadsAndWritesTheOption) {
  Ecrit(Property::Unknown123, CValeur(1));
  EXPECT_EQ(fenetre->Menus().bBarreEtat, 1);
  EXPECT_EQ(nLit(Property::Unknown123), 1);
  EXPECT_EQ(nLit(Property::Options) & 0x1, 0x1);
  Ecrit(Property::Unknown123, CValeur(0));
  EXPECT_EQ(fenetre->Menus().bBarreEtat, 0);
  EXPECT_EQ(nLit(Property::Unknown123), 0);
}

TEST_F(WindowProperties, TheFrameImagesAreAnMdiFramesUnderOneNumberAndEveryWindowsUnderTheOther) {
  // 52: only an MDI frame keeps its frame image there; 54: an MDI frame's client background, else the frame image.
  Ecrit(Property::Image, CValeur(L"frame.png"));
  EXPECT_EQ(sLit(Property::Image), L"");
  EXPECT_TRUE(fenetre->Cadre().sImageCadre.bVide());
  Ecrit(Property::ButtonImage, CValeur(L"no-such-frame.png"));
  EXPECT_EQ(sLit(Property::ButtonImage), L"no-such-frame.png");
  EXPECT_STREQ(fenetre->Cadre().sImageCadre.pszOuVide(), L"no-such-frame.png");
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  EXPECT_EQ(sLit(Property::Image), L"no-such-frame.png");
  Ecrit(Property::ButtonImage, CValeur(L"desk.bmp"));
  EXPECT_EQ(sLit(Property::ButtonImage), L"desk.bmp");
  EXPECT_STREQ(fenetre->Mdi().sImageMDI.pszOuVide(), L"desk.bmp");
  Ecrit(Property::Image, CValeur(L""));
  EXPECT_EQ(sLit(Property::Image), L"");
  fenetre->Mdi().nTypeFenetre = 0;
}

TEST_F(WindowProperties, TheDescriptionsOptionsAndTextsReadBackByNumber) {
  Ecrit(Property::Source, CValeur(L"first"));
  Ecrit(Property::BrowseItem, CValeur(L"second"));
  EXPECT_EQ(sLit(Property::Source), L"first");
  EXPECT_EQ(sLit(Property::BrowseItem), L"second");
  CValeur oui;
  oui.SetType1(1);
  CValeur non;
  non.SetType1(0);
  Ecrit(Property::Unknown140, oui);
  EXPECT_EQ(nLit(Property::Unknown140), 1);
  Ecrit(Property::Unknown140, non);
  EXPECT_EQ(nLit(Property::Unknown140), 0);
  Ecrit(Property::Unknown182, oui);
  EXPECT_EQ(nLit(Property::Unknown182), 1);
  Ecrit(Property::Unknown182, non);
  EXPECT_EQ(nLit(Property::Unknown182), 0);
  // The icon's name, kept even when no icon of that name loads.
  Ecrit(Property::PixelScrolling, CValeur(L"no-such-icon.ico"));
  EXPECT_EQ(sLit(Property::PixelScrolling), L"no-such-icon.ico");
  // 162 answers the layout direction and takes no write.
  EXPECT_EQ(nLit(Property::ReadOnlyFlag162), 0);
  Ecrit(Property::ReadingOrder, CValeur(2));
  EXPECT_EQ(nLit(Property::ReadOnlyFlag162), 1);
  Ecrit(Property::ReadingOrder, CValeur(1));
  EXPECT_EQ(nLit(Property::ReadOnlyFlag162), 0);
}

// Only an MDI parent keeps a text colour: any other window reads 0 and ignores a write.
TEST_F(WindowProperties, OnlyAnMdiParentKeepsATextColour) {
  Ecrit(Property::TextColour, CValeur(static_cast<int32_t>(RGB(200, 0, 0))));
  EXPECT_EQ(nLit(Property::TextColour), 0);
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  Ecrit(Property::TextColour, CValeur(static_cast<int32_t>(RGB(200, 0, 0))));
  EXPECT_EQ(nLit(Property::TextColour), static_cast<int32_t>(RGB(200, 0, 0)));
  fenetre->Mdi().nTypeFenetre = 0;
}

// A window hidden and shown again by number.
TEST_F(WindowProperties, VisibilityIsWrittenByNumber) {
  CValeur non;
  non.SetType1(0);
  Ecrit(Property::Visible, non);
  EXPECT_FALSE(IsWindowVisible(fenetre->hGetHwnd()));
  EXPECT_EQ(nLit(Property::Visible), 0);
  CValeur oui;
  oui.SetType1(1);
  Ecrit(Property::Visible, oui);
  EXPECT_EQ(nLit(Property::Visible), 1);
}

TEST_F(WindowProperties, TheReadingOrderMirrorsTheWindowAndKeepsItsControlsAndItsDisabledState) {
  ox::test::ChampTest* champ = Champ(fenetre, 10, 10, 80, 24, 0);
  EnableWindow(fenetre->hGetHwnd(), FALSE);
  Ecrit(Property::ReadingOrder, CValeur(2));  // right to left
  EXPECT_EQ(nLit(Property::ReadingOrder), 2);
  EXPECT_TRUE(fenetre->bDroiteAGauche());
  EXPECT_NE(nEtendu() & WS_EX_LAYOUTRTL, 0);
  EXPECT_FALSE(IsWindowEnabled(fenetre->hGetHwnd()));
  EXPECT_TRUE(IsWindow(champ->hGetHwnd()));
  Ecrit(Property::ReadingOrder, CValeur(1));  // left to right
  EXPECT_FALSE(fenetre->bDroiteAGauche());
  EXPECT_EQ(nEtendu() & WS_EX_LAYOUTRTL, 0);
  EXPECT_TRUE(IsWindow(champ->hGetHwnd()));
  EnableWindow(fenetre->hGetHwnd(), TRUE);
}

TEST_F(WindowProperties, AnObjectKeptByIndexIsAddedOnceWithOneReference) {
  auto* objet = new ox::test::ChampTest;
  auto* autre = new ox::test::ChampTest;
  CChaine sPremier, sSecond, sAutre;
  const int32_t nPremier = fenetre->nAjouteObjetIndexe(objet, sPremier);
  EXPECT_EQ(fenetre->nAjouteObjetIndexe(autre, sAutre), nPremier + 1);
  EXPECT_EQ(fenetre->nAjouteObjetIndexe(objet, sSecond), nPremier);
  EXPECT_STREQ(sSecond.pszOuVide(), sPremier.pszOuVide());
  EXPECT_EQ(std::wstring(sAutre.pszOuVide()), std::to_wstring(nPremier + 1));
  EXPECT_EQ(objet->nGetReferences(), 2);  // ours and the window's
  objet->nLibereReference();
  autre->nLibereReference();
}

TEST_F(WindowProperties, TheUsefulSizeIsTheContentsWhenTheWindowScrollsOverALargerOne) {
  fenetre->SetTailleContenuBrute(500, 90);
  EXPECT_EQ(fenetre->nGetLargeurUtile(), 200);  // no scroll bars: the client size
  fenetre->Taille().bAscenseurs = 1;
  EXPECT_EQ(fenetre->nGetLargeurUtile(), 500);
  EXPECT_EQ(fenetre->nGetHauteurUtile(), 120);  // the content is lower than the client area
  fenetre->Taille().bAscenseurs = 0;
  EXPECT_EQ(fenetre->GetCouleurFondMDI(), 0u);
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  Ecrit(Property::TextColour, CValeur(static_cast<int32_t>(RGB(1, 2, 3))));
  EXPECT_EQ(nCouleurRGB(fenetre->GetCouleurFondMDI()), RGB(1, 2, 3));
  fenetre->Mdi().nTypeFenetre = 0;
}

TEST_F(WindowProperties, TheContentHeightScrollsTheWindowAndReadsBack) {
  fenetre->SetTailleContenuBrute(150, 100);
  Ecrit(Property::ContentHeight, CValeur(400));
  EXPECT_EQ(nLit(Property::ContentHeight), 400);
  EXPECT_EQ(fenetre->Taille().nLargeurDescriptionDpi, 150);  // the width stays
  EXPECT_EQ(fenetre->Defilement().bBarreVerticale, 1);       // 400 pixels in a client area 120 high
  EXPECT_NE(GetWindowLongW(fenetre->hGetHwnd(), GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(fenetre->nGetHauteurUtile(), 400);
}

// A layout gives the content size without making the window scroll; the language's content size makes it scroll.
// Both bring the window back to its unscrolled origin and show the bars that the new size needs.
TEST_F(WindowProperties, AContentSizeFromALayoutShowsBarsOnlyInAWindowThatScrolls) {
  fenetre->SetTailleContenuAscenseurs(150, 400);
  EXPECT_EQ(fenetre->Taille().nHauteurDescriptionDpi, 400);
  EXPECT_EQ(fenetre->Taille().bAscenseurs, 0);
  EXPECT_EQ(fenetre->Defilement().bBarreVerticale, 0);
  EXPECT_EQ(GetWindowLongW(fenetre->hGetHwnd(), GWL_STYLE) & WS_VSCROLL, 0);

  fenetre->SetTailleContenu(150, 400);
  ASSERT_EQ(fenetre->Defilement().bBarreVerticale, 1);
  fenetre->SetPositionDefilement(int32_t(ox::ScrollBarKind::kVertical), 50);
  ASSERT_GT(fenetre->Defilement().nPositionVerticale, 0);
  fenetre->SetTailleContenuAscenseurs(150, 100);
  EXPECT_EQ(fenetre->Defilement().nPositionVerticale, 0);
  EXPECT_EQ(fenetre->Defilement().bBarreVerticale, 0);  // 100 pixels fit in a client area 120 high
  EXPECT_EQ(fenetre->Taille().bAscenseurs, 1);
  fenetre->SetTailleContenuAscenseurs(150, 500);
  EXPECT_EQ(fenetre->Defilement().bBarreVerticale, 1);
}

// The client background goes down to the content's bottom, from the drawing context's origin.
TEST_F(WindowProperties, TheClientBackgroundFillsDownToTheContentFromTheContextsOrigin) {
  fenetre->SetTailleContenuBrute(150, 300);
  const HDC hdcEcran = GetDC(nullptr);
  const HDC hdc = CreateCompatibleDC(hdcEcran);
  const HBITMAP hBitmap = CreateCompatibleBitmap(hdcEcran, 260, 360);
  ReleaseDC(nullptr, hdcEcran);
  const HGDIOBJ hAncien = SelectObject(hdc, hBitmap);
  const COLORREF nAvant = RGB(1, 2, 3);
  const RECT tout{0, 0, 260, 360};
  const HBRUSH hPinceau = CreateSolidBrush(nAvant);
  FillRect(hdc, &tout, hPinceau);
  DeleteObject(hPinceau);
  {
    CContexteDessin contexte(hdc, POINT{5, 7}, 0);
    fenetre->RemplitFondClient(contexte);
    contexte.LiberePeintre();
  }
  uint32_t nCouleur = 0;
  fenetre->GetCouleurFondFenetre(nCouleur);
  const COLORREF nFond = GetPixel(hdc, 5, 7);
  EXPECT_NE(nFond, nAvant);
  EXPECT_EQ(nFond, GetNearestColor(hdc, nCouleurRGB(nCouleur) & 0xFFFFFF));
  const int32_t nLargeur = fenetre->Geometrie().nLargeurClient;
  ASSERT_LT(fenetre->Geometrie().nHauteurClient, 300);
  EXPECT_EQ(GetPixel(hdc, 5 + nLargeur - 1, 7 + 299), nFond);  // below the client area, within the content
  EXPECT_EQ(GetPixel(hdc, 4, 7), nAvant);
  EXPECT_EQ(GetPixel(hdc, 5 + nLargeur, 7), nAvant);
  EXPECT_EQ(GetPixel(hdc, 5, 7 + 300), nAvant);
  SelectObject(hdc, hAncien);
  DeleteObject(hBitmap);
  DeleteDC(hdc);
}

}  // namespace
