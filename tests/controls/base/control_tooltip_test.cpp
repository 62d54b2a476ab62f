// A control's tooltip: its native window is a tool of its window's tooltip while it has a text.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "controls/base/control_display_state.h"
#include "controls/base/control_transparency.h"
#include "draw/tooltips/tooltip.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

class TooltipWindow : public FenetreTest {
 public:
  explicit TooltipWindow(HWND hWnd) : FenetreTest(L"Aide", nullptr), infoBulle(hWnd) {}
  CInfoBulle* pclGetInfoBulle() override { return &infoBulle; }
  CInfoBulle* pclGetInfoBulleExistante() override { return &infoBulle; }
  bool bEtatMarque() override { return marque; }
  CInfoBulle infoBulle;
  bool marque = false;
};

class ControlTooltip : public ::testing::Test {
 protected:
  // The common controls keep the fonts and brushes of their first tooltip for the process.
  static void SetUpTestSuite() {
    HWND h = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    {
      CInfoBulle infoBulle(h);
      infoBulle.AjouteOutil(h, L"x");
      infoBulle.MajOutil(h, L"y", 0);
    }
    DestroyWindow(h);
  }
  ControlTooltip() {
    hFenetre =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    hChamp =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, hFenetre, nullptr, nullptr, nullptr);
    fenetre = new TooltipWindow(hFenetre);
    champ->Place(*fenetre);
    champ->Attache(hChamp);
  }
  ~ControlTooltip() override {
    champ->Detache();
    champ->nLibereReference();
    fenetre->nLibereReference();
    DestroyWindow(hFenetre);
  }
  LRESULT Tools() {
    HWND h = fenetre->infoBulle.hGetFenetre();
    return h ? SendMessageW(h, TTM_GETTOOLCOUNT, 0, 0) : 0;
  }
  // The text that the tip shows: handed over at registration, or, for a tip that the library paints (the
  // default frame is thick), the text that it finds when the system asks for it.
  std::wstring Text() {
    wchar_t texte[80] = {};
    TTTOOLINFOW outil = {};
    outil.cbSize = sizeof outil;
    outil.hwnd = hFenetre;
    outil.uId = reinterpret_cast<UINT_PTR>(hChamp);
    outil.lpszText = texte;
    SendMessageW(fenetre->infoBulle.hGetFenetre(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&outil));
    if (outil.lpszText == LPSTR_TEXTCALLBACKW || texte[0] == 0) {
      NMTTDISPINFOW demande = {};
      demande.hdr.hwndFrom = fenetre->infoBulle.hGetFenetre();
      demande.hdr.idFrom = reinterpret_cast<UINT_PTR>(hChamp);
      demande.hdr.code = TTN_GETDISPINFOW;
      fenetre->infoBulle.OnGetDispInfo(demande);
      return fenetre->infoBulle.sGetTexteAffiche().pszOuVide();
    }
    return texte;
  }
  HWND hFenetre, hChamp;
  TooltipWindow* fenetre;
  ChampStandardTest* champ = new ChampStandardTest();
};

TEST_F(ControlTooltip, ATextRegistersTheToolAndAnEmptyOneRemovesIt) {
  champ->SetBulle(L"", 0);  // nothing registered: nothing to remove
  EXPECT_EQ(Tools(), 0);
  champ->SetBulle(L"Le client", 0);
  EXPECT_EQ(Tools(), 1);
  EXPECT_EQ(Text(), L"Le client");
  EXPECT_TRUE(champ->bABulle());
  champ->SetBulle(L"Le client payeur", 1);
  EXPECT_EQ(Tools(), 1);
  EXPECT_EQ(Text(), L"Le client payeur");
  EXPECT_TRUE(fenetre->infoBulle.bSurControle());
  champ->SetBulle(nullptr, 0);  // a null text does nothing at all
  EXPECT_STREQ(champ->pszGetBulle(), L"Le client payeur");
  champ->SetBulle(L"", 0);
  EXPECT_EQ(Tools(), 0);
  EXPECT_FALSE(champ->bABulle());
}

TEST_F(ControlTooltip, AShownTextFollowsThePartUnderTheMouseAndKeepsTheControlsOwn) {
  // A control whose tip is the text of the part under the mouse, when that part has one.
  struct ChampAParties : ChampStandardTest {
    const wchar_t* pszGetBulleAffichee() const override { return partie.bVide() ? pszGetBulle() : partie.psz(); }
    void Survole(const wchar_t* texte) {
      partie.Affecte(texte);
      MontreTexteBulle(texte);
    }
    CChaine partie;
  };
  champ->Detache();
  champ->nLibereReference();
  auto* parties = new ChampAParties();
  champ = parties;
  champ->Place(*fenetre);
  champ->Attache(hChamp);
  // Without a text of its own, it shows a part's text, then nothing once the part has none.
  parties->Survole(L"report.txt");
  EXPECT_EQ(Tools(), 1);
  EXPECT_EQ(Text(), L"report.txt");
  EXPECT_FALSE(champ->bABulle());
  parties->Survole(L"");
  EXPECT_EQ(Tools(), 0);
  // With a text of its own, a part without one shows the control's again.
  champ->SetBulle(L"Disk", 0);
  parties->Survole(L"notes.doc");
  EXPECT_EQ(Text(), L"notes.doc");
  EXPECT_STREQ(champ->pszGetBulle(), L"Disk");
  parties->Survole(L"");
  EXPECT_EQ(Tools(), 1);
  EXPECT_EQ(Text(), L"Disk");
}

TEST_F(ControlTooltip, TheSameTextAgainRefreshesWithoutRedrawingAVisibleTip) {
  champ->SetTexteBulle(L"Total");
  EXPECT_EQ(Tools(), 1);
  champ->SetTexteBulle(L"Total");
  EXPECT_EQ(Text(), L"Total");
  champ->SetTexteBulle(L"Sous-total");
  EXPECT_EQ(Text(), L"Sous-total");
  champ->SupprimeBulle();
  EXPECT_EQ(Tools(), 0);
  EXPECT_STREQ(champ->pszGetBulle(), L"Sous-total");
  champ->RafraichitBulle(0);
  EXPECT_EQ(Tools(), 1);
}

TEST_F(ControlTooltip, NothingIsRegisteredInTheMarkedStateOrWithRedrawOff) {
  fenetre->marque = true;
  champ->SetBulle(L"Aide", 0);
  EXPECT_EQ(Tools(), 0);
  EXPECT_STREQ(champ->pszGetBulle(), L"Aide");
  fenetre->marque = false;
  champ->EtatAffichage().nDrapeauxAffichage |= ox::kDisplayRedrawBlocked;
  champ->SetBulle(L"Aide", 0);
  EXPECT_EQ(Tools(), 0);
  champ->EtatAffichage().nDrapeauxAffichage = 0;
  champ->SetBulle(L"Aide", 0);
  EXPECT_EQ(Tools(), 1);
}

TEST_F(ControlTooltip, AnObjectWithoutParentWindowOnlyKeepsItsText) {
  // The window itself has no parent window whose tooltip could take it.
  ASSERT_EQ(fenetre->pclGetChampFenetreMere(), nullptr);
  fenetre->SetTexteBulle(L"Fiche");
  fenetre->SetBulle(L"Fiche client", 0);
  EXPECT_STREQ(fenetre->pszGetBulle(), L"Fiche client");
  EXPECT_EQ(Tools(), 0);
}

TEST_F(ControlTooltip, ARelayedMouseMessageRegistersAToolThatHasATextFirst) {
  // A text kept while the window was marked: the first relayed mouse message makes the control a tool.
  fenetre->marque = true;
  champ->SetBulle(L"Aide", 0);
  fenetre->marque = false;
  ASSERT_EQ(Tools(), 0);
  champ->RelaieMessageBulle(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(Tools(), 1);
  EXPECT_EQ(Text(), L"Aide");
}

TEST_F(ControlTooltip, TheTipShownIsTheNotifiedToolsEvenAfterAnotherRegistered) {
  champ->SetBulle(L"Premier", 0);
  HWND hAutre =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 80, 10, 50, 20, hFenetre, nullptr, nullptr, nullptr);
  ASSERT_TRUE(fenetre->infoBulle.AjouteOutil(hAutre, L"Second"));
  NMHDR montre = {};
  montre.hwndFrom = fenetre->infoBulle.hGetFenetre();
  montre.idFrom = reinterpret_cast<UINT_PTR>(hChamp);
  montre.code = TTN_SHOW;
  EXPECT_FALSE(fenetre->infoBulle.bOnShow(montre));  // not over the control: the system places it
  EXPECT_STREQ(fenetre->infoBulle.sGetTexteAffiche().pszOuVide(), L"Premier");
  montre.idFrom = reinterpret_cast<UINT_PTR>(hAutre);  // a tool without a control shows nothing of its own
  EXPECT_FALSE(fenetre->infoBulle.bOnShow(montre));
}

// Counts the messages that reach the tooltip window.
struct TooltipMessages {
  static inline WNDPROC previous = nullptr;
  static inline int pops = 0;
  static inline int relays = 0;
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == TTM_POP) ++pops;
    if (m == TTM_RELAYEVENT) ++relays;
    return CallWindowProcW(previous, h, m, w, l);
  }
};

TEST_F(ControlTooltip, TheMouseOverAControlThatIsNoToolDropsAnotherToolsPendingTip) {
  champ->SetBulle(L"Premier", 0);
  HWND hTip = fenetre->infoBulle.hGetFenetre();
  ASSERT_NE(hTip, nullptr);
  TooltipMessages::previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TooltipMessages::Proc)));
  TooltipMessages::pops = TooltipMessages::relays = 0;
  HWND hAutre =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 80, 10, 50, 20, hFenetre, nullptr, nullptr, nullptr);
  auto* autre = new ChampStandardTest();
  autre->Place(*fenetre);
  autre->Attache(hAutre);
  LRESULT resultat = 0;
  champ->FiltreMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), resultat);
  EXPECT_EQ(TooltipMessages::pops, 0) << "over the tool itself";
  autre->FiltreMessage(WM_KEYDOWN, VK_SPACE, 0, resultat);
  EXPECT_EQ(TooltipMessages::pops, 0) << "not a mouse message";
  autre->FiltreMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), resultat);
  EXPECT_EQ(TooltipMessages::pops, 1);
  EXPECT_EQ(TooltipMessages::relays, 0);
  // A control that relays its mouse messages itself hands them over instead.
  autre->Peinture().nOptionsPeinture |= ox::kPaintRelaysTooltip;
  autre->SetBulle(L"Second", 0);
  autre->FiltreMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5), resultat);
  EXPECT_EQ(TooltipMessages::pops, 1);
  EXPECT_EQ(TooltipMessages::relays, 1);
  SetWindowLongPtrW(hTip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TooltipMessages::previous));
  autre->Detache();
  autre->nLibereReference();
}

TEST_F(ControlTooltip, DelaysAboveTheLargestAreCapped) {
  CInfoBulle& bulle = fenetre->infoBulle;
  const struct {
    bool bInitial;
    int32_t nDonne;
    LRESULT nAttendu;
  } cas[] = {
      {true, 250, 250},
      {true, 40000, 32767},
      {false, 40000, 32767},
      {false, 3000, 3000},
  };
  for (const auto& c : cas) {
    bulle.SetDelai(c.bInitial, c.nDonne);
    EXPECT_EQ(SendMessageW(bulle.hGetFenetre(), TTM_GETDELAYTIME, c.bInitial ? TTDT_INITIAL : TTDT_AUTOPOP, 0),
              c.nAttendu)
        << c.nDonne;
  }
}

}  // namespace

// The region that keeps the system from painting a control while its scroll bars change: mode 1 is the client
// area, in window coordinates, so a frame around it does not shift it.
TEST_F(ControlTooltip, TheClientRegionOfAFramedControlLiesInsideItsFrame) {
  if (!champ->bThemeActif()) GTEST_SKIP() << "the region is frozen only with visual themes";
  SetWindowLongW(hChamp, GWL_STYLE, GetWindowLongW(hChamp, GWL_STYLE) | WS_BORDER);
  SetWindowPos(hChamp, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
  ShowWindow(hFenetre, SW_SHOWNA);
  champ->GeleRegion(1);
  RECT boite{};
  ASSERT_EQ(GetWindowRgnBox(hChamp, &boite), SIMPLEREGION);
  const int cx = GetSystemMetrics(SM_CXBORDER), cy = GetSystemMetrics(SM_CYBORDER);
  EXPECT_EQ(boite.left, cx);
  EXPECT_EQ(boite.top, cy);
  EXPECT_EQ(boite.right, 50 - cx);
  EXPECT_EQ(boite.bottom, 20 - cy);
  champ->DegeleRegion();
}
