// Status messages and the progress gauge of a window's status bar: which pane a message goes to, sticky messages,
// the gauge taking the bar's place and the next message bringing the bar back.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include <ox220obj/image_parameters.h>
#include <ox220obj/status_bar_pane_interface.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_fixture.h"
#include "draw/services/module_buffer.h"
#include "support/bmp_file.h"
#include "support/compatible_bitmap.h"
#include "window_fixture.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"

namespace ox::test {
namespace {

class StatusMessageTest : public WindowTest {
 protected:
  // A window with a status bar: a fixed pane, then the message pane, then one that takes the rest.
  CFenetre* WindowWithPanes() {
    CFenetre* fenetre = Fenetre(400, 200);
    CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
    barre.nAjouteCase(L"Date", 100, 0xF4000000);
    const int32_t nMessages = barre.nAjouteCase(L"Messages", 120, 0xF4000000);
    barre.pclGetCase(nMessages)->nGenreContenu = static_cast<int32_t>(ox::PaneContent::kMessages);
    const int32_t nReste = barre.nAjouteCase(L"Rest", 0, 0xF4000000);
    barre.pclGetCase(nReste)->nModeLargeur = static_cast<int32_t>(ox::PaneWidthMode::kShare);
    fenetre->Menus().bBarreEtat = 1;
    fenetre->MetAJourBarreEtat();
    return fenetre;
  }
  static std::wstring Texte(CFenetre* fenetre, int32_t nCase) {
    return fenetre->Menus().pclBarreEtat->pclGetCase(nCase)->sTexte.pszOuVide();
  }
  static HWND Barre(CFenetre* fenetre) { return fenetre->Menus().hBarreEtat; }
};

TEST_F(StatusMessageTest, AMessageGoesToTheMessagePaneAndAStickyOneStaysUntilANonEmptyOne) {
  CFenetre* fenetre = WindowWithPanes();
  ASSERT_NE(Barre(fenetre), nullptr);
  fenetre->AfficheMessage(L"Saved", false, -1);
  EXPECT_EQ(Texte(fenetre, 1), L"Saved");
  EXPECT_EQ(Texte(fenetre, 0), L"");

  fenetre->AfficheMessage(L"Working", true, -1);
  fenetre->AfficheMessage(L"", false, -1);
  EXPECT_EQ(Texte(fenetre, 1), L"Working") << "an empty message leaves a sticky one";
  fenetre->AfficheMessage(L"Done", false, -1);
  EXPECT_EQ(Texte(fenetre, 1), L"Done");

  fenetre->AfficheMessage(L"First", false, 300);
  EXPECT_EQ(Texte(fenetre, 0), L"First") << "an index past the panes writes to the first";
}

TEST_F(StatusMessageTest, AnMdiChildWithoutABarShowsItsMessagesInItsFrames) {
  CFenetre* cadre = WindowWithPanes();
  CFenetre* fille = Fenetre(200, 100);
  fille->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiChild);
  fille->Mdi().pclPremierActif = cadre;
  fille->AfficheMessage(L"From the child", false, -1);
  EXPECT_EQ(Texte(cadre, 1), L"From the child");
  fille->Mdi().pclPremierActif = nullptr;
}

TEST_F(StatusMessageTest, TheGaugeReplacesTheBarAndTheNextMessageBringsItBack) {
  CFenetre* fenetre = WindowWithPanes();
  ASSERT_NE(Barre(fenetre), nullptr);
  RECT barre{};
  GetWindowRect(Barre(fenetre), &barre);
  fenetre->AfficheJauge(5, 10, L"Half way", 0xFBADC0DE);
  CChamp* pclJauge = fenetre->Menus().pclJauge;
  ASSERT_NE(pclJauge, nullptr);
  ASSERT_NE(pclJauge->hGetHwnd(), nullptr);
  EXPECT_EQ(GetParent(pclJauge->hGetHwnd()), fenetre->hGetHwnd()) << "without a gauge pane it lies in the window";
  EXPECT_EQ(Barre(fenetre), nullptr);
  EXPECT_EQ(FindWindowExW(fenetre->hGetHwnd(), nullptr, STATUSCLASSNAMEW, nullptr), nullptr);
  RECT rc{};
  GetWindowRect(pclJauge->hGetHwnd(), &rc);
  MapWindowPoints(nullptr, fenetre->hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.right, 200);
  EXPECT_EQ(rc.bottom, 200) << "at the bottom of the client area";
  EXPECT_EQ(rc.bottom - rc.top, barre.bottom - barre.top) << "as tall as the bar it replaces";
  // Placed again when the window changes size, it keeps that height.
  fenetre->PlaceJaugeBarreEtat(false);
  GetWindowRect(pclJauge->hGetHwnd(), &rc);
  EXPECT_EQ(rc.bottom - rc.top, barre.bottom - barre.top);

  fenetre->AfficheJauge(10, 10, L"Done", 0xFBADC0DE);
  EXPECT_EQ(fenetre->Menus().pclJauge, pclJauge) << "an update keeps the gauge";

  fenetre->AfficheMessage(L"Finished", false, -1);
  EXPECT_EQ(fenetre->Menus().pclJauge, nullptr);
  ASSERT_NE(Barre(fenetre), nullptr);
  EXPECT_TRUE(IsWindow(Barre(fenetre)));
  EXPECT_EQ(SendMessageW(Barre(fenetre), SB_GETPARTS, 0, 0), 3);
  EXPECT_EQ(Texte(fenetre, 1), L"Finished");
}

TEST_F(StatusMessageTest, WithAGaugePaneTheGaugeTakesThePaneAndTheBarStays) {
  CFenetre* fenetre = WindowWithPanes();
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  const int32_t nJauge = barre.nAjouteCase(L"Progress", 200, 0xF4000000);
  barre.pclGetCase(nJauge)->nGenreContenu = static_cast<int32_t>(ox::PaneContent::kGauge);
  barre.Dispose();
  fenetre->AfficheJauge(3, 10, L"", 0xFBADC0DE);
  ASSERT_NE(fenetre->Menus().pclJauge, nullptr);
  EXPECT_EQ(GetParent(fenetre->Menus().pclJauge->hGetHwnd()), Barre(fenetre));
  RECT attendu{};
  barre.RectCase(nJauge, attendu);
  RECT rc{};
  GetWindowRect(fenetre->Menus().pclJauge->hGetHwnd(), &rc);
  MapWindowPoints(nullptr, Barre(fenetre), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, attendu.left);
  EXPECT_EQ(rc.right, attendu.right);
  // A message to another pane keeps the gauge.
  fenetre->AfficheMessage(L"Still going", false, 0);
  EXPECT_NE(fenetre->Menus().pclJauge, nullptr);
  EXPECT_EQ(Texte(fenetre, 0), L"Still going");
}

TEST_F(StatusMessageTest, PanesThatShareTheFreeWidthGetItByWeight) {
  CFenetre* fenetre = Fenetre(500, 100);
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  barre.nAjouteCase(L"Fixed", 100, 0xF4000000);
  for (int32_t nPoids : {0, 3}) {
    CCaseBarreEtat* pclCase = barre.pclGetCase(barre.nAjouteCase(L"Share", 0, 0xF4000000));
    pclCase->nModeLargeur = static_cast<int32_t>(ox::PaneWidthMode::kShare);
    pclCase->nPoids = nPoids;
  }
  // 400 free pixels: a weight of 0 counts as 1.
  EXPECT_EQ(barre.nLargeurCase(*barre.pclGetCase(1), 500), 100);
  EXPECT_EQ(barre.nLargeurCase(*barre.pclGetCase(2), 500), 300);
  barre.pclGetCase(2)->bVisible = 0;
  EXPECT_EQ(barre.nLargeurCase(*barre.pclGetCase(1), 500), 400) << "a hidden pane takes no share";
  EXPECT_EQ(barre.nPartieVisible(2), -1);
  barre.pclGetCase(1)->bVisible = 0;
  EXPECT_EQ(barre.nPartieVisible(0), 0);
}

// Removing a pane: the others close the gap, in the list and on the native bar, with their own texts; an index
// out of range removes nothing.
TEST_F(StatusMessageTest, ARemovedPaneLeavesTheOthersInOrderOnTheBar) {
  CFenetre* fenetre = WindowWithPanes();
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  const HWND hBarre = Barre(fenetre);
  ASSERT_NE(hBarre, nullptr);
  EXPECT_EQ(fenetre->AjoutePanneau(L"Last", 0, 0xF4000000), 3);
  const wchar_t* const textes[] = {L"d", L"m", L"r", L"l"};
  for (int32_t i = 0; i < 4; ++i) barre.pclGetCase(i)->SetTexte(textes[i]);
  // The parts are drawn by the bar: each part's data is the text of the pane that it shows.
  const auto native = [&] {
    std::vector<std::wstring> parts;
    const int32_t n = int32_t(SendMessageW(hBarre, SB_GETPARTS, 0, 0));
    for (int32_t i = 0; i < n; ++i) {
      const auto data = uint32_t(SendMessageW(hBarre, SB_GETTEXTW, WPARAM(i), 0));
      std::wstring texte = L"?";
      for (int32_t c = 0; c < barre.nGetNbCases(); ++c)
        if (uint32_t(reinterpret_cast<uintptr_t>(barre.pclGetCase(c)->sTexte.pszOuVide())) == data)
          texte = barre.pclGetCase(c)->sTexte.pszOuVide();
      parts.push_back(texte);
    }
    return parts;
  };
  ASSERT_EQ(native(), (std::vector<std::wstring>{L"d", L"m", L"r", L"l"}));
  void* interfaceRest = fenetre->pclGetInterfacePanneau(2);
  fenetre->SupprimePanneau(1);
  EXPECT_EQ(barre.nGetNbCases(), 3);
  EXPECT_EQ(fenetre->nChercheIndicePanneau(L"messages"), -1);
  EXPECT_EQ(fenetre->nChercheIndicePanneau(L"REST"), 1);
  EXPECT_EQ(fenetre->pclGetInterfacePanneau(1), interfaceRest);
  // Each interface handed out holds the pane.
  for (int32_t i = 0; i < 2; ++i) barre.pclGetCase(1)->nLibereReference();
  EXPECT_EQ(native(), (std::vector<std::wstring>{L"d", L"r", L"l"}));
  for (const int32_t nHors : {-1, 3, 99}) {
    fenetre->SupprimePanneau(nHors);
    EXPECT_EQ(barre.nGetNbCases(), 3) << nHors;
  }
  fenetre->SupprimePanneau(2);
  EXPECT_EQ(native(), (std::vector<std::wstring>{L"d", L"r"}));
  EXPECT_EQ(fenetre->pclGetInterfacePanneau(2), nullptr);
}

// A pane stands in the window of its bar: the language's functions find that window from a pane's code, and the
// pane's font, alignment and width are its own properties.
TEST_F(StatusMessageTest, APaneAnswersItsWindowAndItsTextSettings) {
  CFenetre* fenetre = WindowWithPanes();
  CCaseBarreEtat* pane = fenetre->Menus().pclBarreEtat->pclGetCase(1);
  EXPECT_EQ(pane->pclCommeElementType62(), pane);
  EXPECT_EQ(pane->pclGetParent(), static_cast<CObjet*>(fenetre));
  for (int32_t evenement : {14, 18, 39, 15, 16, 17})
    EXPECT_TRUE(pane->bEstDansListe(evenement, ox::kIdentifierListFirst)) << evenement;
  EXPECT_FALSE(pane->bEstDansListe(ox::kEventInitialise, ox::kIdentifierListFirst));

  CObjet* libre = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kPaneType, &libre), S_OK) << "the factory makes a pane that no bar holds";
  EXPECT_EQ(libre->pclCommeElementType62(), libre);
  EXPECT_EQ(libre->pclGetParent(), nullptr);
  libre->nLibereReference();

  CValeur gras(1);
  pane->SetProprieteParId(Property::Bold, gras);
  LOGFONTW police{};
  pane->styleTexte.GetLogFont(police);
  EXPECT_GE(police.lfWeight, FW_BOLD) << "the font properties reach the pane's text style";

  CValeur alignement(2);
  pane->SetProprieteParId(Property::HorizontalAlignment, alignement);
  EXPECT_EQ(pane->styleTexte.nGetAlignementH(), 2);

  CValeur largeur(150);
  pane->SetProprieteParId(Property::Width, largeur);
  CValeur largeurLue;
  pane->GetProprieteParId(Property::Width, largeurLue);
  EXPECT_EQ(nValeurEntier(largeurLue), 150);
  CValeur negative(-5);
  pane->SetProprieteParId(Property::Width, negative);
  EXPECT_EQ(pane->nLargeur, 0);
}

// A message with inline style changes shows its styled text, not the letters of its tags.
TEST_F(StatusMessageTest, AMarkedUpMessageShowsWithoutItsTags) {
  CFenetre* fenetre = WindowWithPanes();
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  const int partie = barre.nPartieVisible(1);
  const auto inked = [&](const wchar_t* text) {
    barre.pclGetCase(1)->sTexte.Affecte(text);
    const CompatibleBitmap bitmap(160, 24);
    const RECT all{0, 0, 160, 24};
    FillRect(bitmap.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DRAWITEMSTRUCT dessin{};
    dessin.itemID = static_cast<UINT>(partie);
    dessin.hDC = bitmap.Dc();
    dessin.rcItem = all;
    const ox::RequeteEnvoyee requete(ox::kMessageReflectDrawItem, &dessin);
    LRESULT resultat = 0;
    barre.TraiteMessage(ox::kMessageReflectDrawItem, 0, reinterpret_cast<LPARAM>(&dessin), resultat);
    int count = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 160; ++x) count += GetPixel(bitmap.Dc(), x, y) != RGB(255, 255, 255) ? 1 : 0;
    return count;
  };
  const int plain = inked(L"PG+AbPG-");
  const int marked = inked(L"\x1BPG+Ab\x1BPG-");
  EXPECT_GT(marked, 0);
  EXPECT_LT(marked, plain) << "the tags are not drawn as letters";
}

// The pane's interface object: its window, its width mode, editing flag and content kind, its rectangle in the
// bar, its style record and its image parameters.
TEST_F(StatusMessageTest, APanesInterfaceObjectReachesItsSettings) {
  CFenetre* fenetre = WindowWithPanes();
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  CCaseBarreEtat* pane = barre.pclGetCase(0);
  auto* facade = static_cast<IInterfaceCaseBarreEtat*>(static_cast<IReferenceChamp*>(pane->pclGetInterface()));
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->pclGetFenetre(), static_cast<CObjet*>(fenetre));

  facade->SetModeLargeur(1);
  facade->SetEditable(1);
  EXPECT_EQ(pane->nModeLargeur, 1);
  EXPECT_EQ(facade->bGetEditable(), 1);
  pane->SetTexte(L"Old text");
  facade->SetGenreContenu(static_cast<int32_t>(ox::PaneContent::kMessages));
  EXPECT_EQ(facade->nGetGenreContenu(), static_cast<int32_t>(ox::PaneContent::kMessages));
  EXPECT_EQ(std::wstring(pane->sTexte.pszOuVide()), L"") << "a new content kind starts from the empty text";

  RECT attendu{};
  barre.RectCase(0, attendu);
  RECT rect{-1, -1, -1, -1};
  facade->GetRectangle(&rect);
  EXPECT_TRUE(EqualRect(&rect, &attendu));

  pane->styleTexte.SetAlignement(ox::kAlignementInchange, ox::kDroite);
  pane->nBordure = 3;
  ox::TamponModule record;
  ASSERT_GT(facade->nSauveStyle(&record), 0u);
  pane->styleTexte.SetAlignement(ox::kAlignementInchange, ox::kGauche);
  pane->nBordure = 1;
  facade->ChargeStyle(record.pDonnees, record.nTaille / 2);
  EXPECT_EQ(pane->nBordure, 1) << "a record cut short changes nothing";
  facade->ChargeStyle(record.pDonnees, record.nTaille);
  EXPECT_EQ(pane->styleTexte.nGetAlignementH(), ox::kDroite);
  EXPECT_EQ(pane->nBordure, 3);

  IParamImage* parametres = facade->pclGetParamImage();
  ASSERT_NE(parametres, nullptr);
  EXPECT_EQ(facade->pclGetParamImage(), parametres) << "made once, then handed out again";
  parametres->nLibere();
  parametres->nLibere();
  facade->nLibere();
}

// A pane's picture loads through its window when its image is named, widens a pane sized by its content, and is
// drawn before its text.
TEST_F(StatusMessageTest, APanesPictureWidensItAndDrawsBeforeItsText) {
  ox::RemplaceSourceModuleDessin(&HostDrawingModule);
  if (IFabriquePeintre* module = HostDrawingModule()) {
    module->Libere();
  } else {
    ox::RemplaceSourceModuleDessin(nullptr);
    GTEST_SKIP() << "no drawing module";
  }
  const std::wstring path = WriteTemporaryFile(L"ox_pane_picture.bmp", BmpFile(10, 8, RGB(0, 160, 0)));
  CFenetre* fenetre = WindowWithPanes();
  CBarreMessage& barre = *fenetre->Menus().pclBarreEtat;
  CCaseBarreEtat* pane = barre.pclGetCase(1);
  pane->nModeLargeur = static_cast<int32_t>(ox::PaneWidthMode::kContent);
  pane->SetTexte(L"");
  const int32_t sansImage = pane->nGetLargeurContenu();
  CValeur nom;
  nom.SetChaine(path.c_str());
  pane->SetProprieteParId(Property::Image, nom);
  ASSERT_NE(pane->pclGetImage(), nullptr);
  EXPECT_EQ(pane->nGetLargeurContenu(), sansImage + 10);

  const CompatibleBitmap bitmap(60, 24);
  const RECT all{0, 0, 60, 24};
  FillRect(bitmap.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DRAWITEMSTRUCT dessin{};
  dessin.itemID = static_cast<UINT>(barre.nPartieVisible(1));
  dessin.hDC = bitmap.Dc();
  dessin.rcItem = all;
  const ox::RequeteEnvoyee requete(ox::kMessageReflectDrawItem, &dessin);
  LRESULT resultat = 0;
  barre.TraiteMessage(ox::kMessageReflectDrawItem, 0, reinterpret_cast<LPARAM>(&dessin), resultat);
  EXPECT_EQ(GetPixel(bitmap.Dc(), 7, 12), RGB(0, 160, 0)) << "the picture starts after the part's margin";
  EXPECT_EQ(GetPixel(bitmap.Dc(), 20, 12), RGB(255, 255, 255));
  ox::RemplaceSourceModuleDessin(nullptr);
  DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace ox::test
