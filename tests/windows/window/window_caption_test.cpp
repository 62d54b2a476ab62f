// The caption parts that the library draws: the protection of its default processing (taken once, put back whole,
// a borderless window's region limited to its client area for the time of it), and the activity module's caption
// button (when it shows, pressing and releasing it).
#include <windows.h>

#include <gtest/gtest.h>
#include <ox220obj/activity_module.h>

#include "core/system/owned_handle.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_title.h"

namespace {

using ox::test::WindowTest;

// The window's object in the activity module: it counts the glyphs it draws and the clicks of its button.
class ActiviteTest : public IFenetreActivite {
 public:
  void OXSTDCALL Notifie(void*, const ox::ActivityRecord*) override {}
  void OXSTDCALL TailleClient(void*, int32_t, const RECT*) override {}
  void OXSTDCALL TailleDessin(void*, int32_t, const RECT*) override {}
  void OXSTDCALL AjusteRect(void*, RECT*) override {}
  int32_t OXSTDCALL nValeur(int32_t, int32_t) override { return 0; }
  void OXSTDCALL Libere() override {}
  void OXSTDCALL DessineBouton(HDC, const RECT*, int32_t) override { ++nDessins; }
  void OXSTDCALL ActionBouton(HWND hFenetre) override { actions.push_back(hFenetre); }
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return nullptr; }
  int32_t nDessins = 0;
  std::vector<HWND> actions;
};

RECT BoiteRegion(HWND hWnd) {
  RECT boite{};
  const ox::GdiObject<HRGN> hRegionHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN hRegion = hRegionHeld.get();
  if (GetWindowRgn(hWnd, hRegion) == ERROR)
    boite = RECT{-1, -1, -1, -1};
  else
    GetRgnBox(hRegion, &boite);
  return boite;
}

// What the system and the library keep for the process once a caption was painted and a caption button drawn: the
// caption's fonts and the frame control's glyphs.
class WarmUp : public WindowTest {};
TEST_F(WarmUp, ACaptionAndACaptionButtonArePaintedOnce) {
  ActiviteTest activite;
  CFenetre* fenetre = Fenetre(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  fenetre->Liens().pclFenetreQRV = &activite;
  fenetre->TitreIcones().sTitre.Affecte(
      L"\x1B"
      L"B(Order)");
  bool bDefautSeul = false;
  fenetre->nTraiteDefautProtege(WM_NCACTIVATE, TRUE, 0, bDefautSeul);
  fenetre->PeintAjoutsTitre(nullptr);
  RedrawWindow(fenetre->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  fenetre->Liens().pclFenetreQRV = nullptr;
}

class CaptionProtection : public WindowTest {
 protected:
  CFenetre* SansBordure() {
    CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
    fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
    return fenetre;
  }
};

TEST_F(CaptionProtection, ABorderlessWindowIsCutToItsClientAreaOnceAndGetsItsRegionBack) {
  CFenetre* fenetre = SansBordure();
  const HWND hWnd = fenetre->hGetHwnd();
  ASSERT_EQ(BoiteRegion(hWnd).left, -1);

  ox::EtatProtectionTitre etat;
  ASSERT_TRUE(fenetre->bProtegeTitre(etat, WM_NCACTIVATE));
  EXPECT_TRUE(fenetre->bEstSuspendu());
  const RECT boite = BoiteRegion(hWnd);
  EXPECT_EQ(boite.right - boite.left, 300);
  EXPECT_EQ(boite.bottom - boite.top, 200);
  EXPECT_EQ(etat.bTitreARepeindre, 1);

  // A second caption message meanwhile takes no protection and leaves the first one's state alone.
  ox::EtatProtectionTitre second;
  EXPECT_FALSE(fenetre->bProtegeTitre(second, WM_SETTEXT));
  EXPECT_EQ(etat.bRegionChangee, 1);

  fenetre->RestaureTitre(etat);
  EXPECT_EQ(BoiteRegion(hWnd).left, -1);
  EXPECT_FALSE(fenetre->bEstSuspendu());
  EXPECT_EQ(fenetre->TitreIcones().bProtectionEnCours, 0);
}

TEST_F(CaptionProtection, DuringARestoreFromMinimisedTheRegionStaysAndOnlyTheCaptionRepaints) {
  CFenetre* fenetre = SansBordure();
  const HWND hWnd = fenetre->hGetHwnd();
  SetWindowRgn(hWnd, CreateEllipticRgn(0, 0, 280, 180), FALSE);
  const RECT ellipse = BoiteRegion(hWnd);
  fenetre->EtatMessages().bCommandeSystemeEnCours = 1;
  fenetre->EtatMessages().bCommandeIconique = 1;

  ox::EtatProtectionTitre etat;
  ASSERT_TRUE(fenetre->bProtegeTitre(etat, WM_NCACTIVATE));
  EXPECT_EQ(etat.bRegionChangee, 0);
  EXPECT_EQ(etat.bTitreARepeindre, 1);
  EXPECT_EQ(BoiteRegion(hWnd).right, ellipse.right);
  fenetre->RestaureTitre(etat);
  EXPECT_EQ(BoiteRegion(hWnd).right, ellipse.right);
  fenetre->EtatMessages().bCommandeSystemeEnCours = 0;
  fenetre->EtatMessages().bCommandeIconique = 0;
}

TEST_F(CaptionProtection, APlainCaptionOrAMinimisedWindowGetsTheDefaultProcessingAlone) {
  CFenetre* fenetre = Fenetre(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  const HWND hWnd = fenetre->hGetHwnd();
  bool bDefautSeul = false;
  fenetre->nTraiteDefautProtege(WM_NCACTIVATE, TRUE, 0, bDefautSeul);
  EXPECT_TRUE(bDefautSeul);

  // A tagged title is the library's to draw: the system's painting is protected.
  fenetre->TitreIcones().sTitre.Affecte(
      L"\x1B"
      L"B(Order)");
  fenetre->nTraiteDefautProtege(WM_NCACTIVATE, TRUE, 0, bDefautSeul);
  EXPECT_FALSE(bDefautSeul);
  EXPECT_EQ(fenetre->TitreIcones().bProtectionEnCours, 0);

  ShowWindow(hWnd, SW_MINIMIZE);
  fenetre->nTraiteDefautProtege(WM_NCACTIVATE, TRUE, 0, bDefautSeul);
  EXPECT_TRUE(bDefautSeul);
  ShowWindow(hWnd, SW_RESTORE);
}

class CaptionButton : public WindowTest {
 protected:
  void SetUp() override {
    fenetre = Fenetre(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    fenetre->Liens().pclFenetreQRV = &activite;
  }
  void TearDown() override {
    fenetre->Liens().pclFenetreQRV = nullptr;
    WindowTest::TearDown();
  }
  // The centre of the button: in the caption, in window coordinates; else in client coordinates.
  POINT Centre() {
    RECT rc{};
    if (fenetre->bBoutonQRVNonClient())
      fenetre->GetRectBoutonQRVTitre(rc);
    else
      fenetre->GetRectBoutonQRVClient(rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  // What the press takes: screen coordinates for the button in the caption, client ones for the other.
  POINT PourPression(POINT point) {
    if (!fenetre->bBoutonQRVNonClient()) return point;
    RECT fenetreRect{};
    GetWindowRect(fenetre->hGetHwnd(), &fenetreRect);
    return POINT{point.x + fenetreRect.left, point.y + fenetreRect.top};
  }
  // What the release takes: client coordinates.
  POINT PourRelache(POINT point) {
    if (!fenetre->bBoutonQRVNonClient()) return point;
    RECT fenetreRect{};
    GetWindowRect(fenetre->hGetHwnd(), &fenetreRect);
    POINT origine{};
    ClientToScreen(fenetre->hGetHwnd(), &origine);
    return POINT{point.x - (origine.x - fenetreRect.left), point.y - (origine.y - fenetreRect.top)};
  }
  ActiviteTest activite;
  CFenetre* fenetre = nullptr;
};

TEST_F(CaptionButton, ShowsOnlyOnAPlainTitledWindowWithoutAButtonOfItsOwn) {
  EXPECT_TRUE(fenetre->bBoutonQRVVisible());
  EXPECT_NE(fenetre->bBoutonQRVNonClient(), fenetre->bBoutonQRVClient());
  struct Cas {
    const char* nom;
    int32_t ox::WindowFrame::* pCadre;
    int32_t ox::WindowOpening::* pOuverture;
    int32_t valeur;
  } cas[] = {
      {"custom shape", &ox::WindowFrame::bFormePersonnalisee, nullptr, 1},
      {"no title bar", &ox::WindowFrame::bBarreTitre, nullptr, 0},
      {"popup of a control", nullptr, &ox::WindowOpening::bFenetrePopup, 1},
  };
  for (const Cas& c : cas) {
    int32_t& champ = c.pCadre ? fenetre->Cadre().*c.pCadre : fenetre->Ouverture().*c.pOuverture;
    const int32_t avant = std::exchange(champ, c.valeur);
    EXPECT_FALSE(fenetre->bBoutonQRVVisible()) << c.nom;
    champ = avant;
  }
  fenetre->Liens().bBoutonQRV = 1;
  EXPECT_FALSE(fenetre->bBoutonQRVVisible());
  fenetre->Liens().bBoutonQRV = 0;
}

TEST_F(CaptionButton, ReleasedOverItselfItActsAndReleasedOutsideItOnlyRedraws) {
  const POINT centre = Centre();
  ASSERT_TRUE(fenetre->bEnfonceBoutonTitre(PourPression(centre).x, PourPression(centre).y));
  EXPECT_EQ(fenetre->TitreIcones().bBoutonQRVEnfonce, 1);
  EXPECT_EQ(GetCapture(), fenetre->hGetHwnd());
  EXPECT_TRUE(fenetre->bRelacheBoutonTitre(PourRelache(centre).x, PourRelache(centre).y));
  EXPECT_EQ(activite.actions, std::vector<HWND>{fenetre->hGetHwnd()});
  EXPECT_EQ(fenetre->TitreIcones().bBoutonQRVEnfonce, 0);

  ASSERT_TRUE(fenetre->bEnfonceBoutonTitre(PourPression(centre).x, PourPression(centre).y));
  EXPECT_FALSE(fenetre->bRelacheBoutonTitre(PourRelache(centre).x - 60, PourRelache(centre).y + 60));
  EXPECT_EQ(activite.actions.size(), 1u);
  EXPECT_EQ(fenetre->TitreIcones().bBoutonQRVEnfonce, 0);
  ReleaseCapture();

  // A press beside the button is not its own.
  EXPECT_FALSE(fenetre->bEnfonceBoutonTitre(PourPression(centre).x - 60, PourPression(centre).y + 60));
}

TEST_F(CaptionButton, TheModuleDrawsItsGlyphOnTheButtonsFace) {
  const HWND hWnd = fenetre->hGetHwnd();
  if (fenetre->bBoutonQRVNonClient()) {
    fenetre->PeintAjoutsTitre(nullptr);
  } else {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  EXPECT_GE(activite.nDessins, 1);
}

}  // namespace
