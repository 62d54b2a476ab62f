// What the automatic menu of a window holds: which options show, which are enabled or checked, and where its
// separators go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"
#include "window_fixture.h"
#include "windows/protection/export_protection.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_links.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace ox::test {
namespace {

// The host names every option by its text number.
int32_t TexteOption(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite) {
  const std::wstring texte = L"T" + std::to_wstring(nIdTexte);
  if (nCapacite <= int32_t(texte.size())) return int32_t(texte.size());
  wcscpy(pBuffer, texte.c_str());
  return int32_t(texte.size());
}

struct Option {
  UINT nCommande;  // 0 for a separator
  bool bActive;
  bool bCochee;
};

std::vector<Option> Options(HMENU hMenu) {
  std::vector<Option> options;
  for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
    GetMenuItemInfoW(hMenu, UINT(i), TRUE, &info);
    const bool bSeparateur = (info.fType & MFT_SEPARATOR) != 0;
    options.push_back({bSeparateur ? 0u : info.wID, !(info.fState & MFS_GRAYED), (info.fState & MFS_CHECKED) != 0});
  }
  return options;
}

const Option* Trouve(const std::vector<Option>& options, UINT nCommande) {
  for (const Option& option : options)
    if (option.nCommande == nCommande) return &option;
  return nullptr;
}

class AutomaticMenuTest : public WindowTest {
 protected:
  void SetUp() override {
    pfnChargeTexteHote = TexteOption;
    fenetre = Fenetre(300, 160);
    hMenu = CreatePopupMenu();
  }
  void TearDown() override {
    DestroyMenu(hMenu);
    pfnChargeTexteHote = nullptr;
    WindowTest::TearDown();
  }
  CFenetre* fenetre = nullptr;
  HMENU hMenu = nullptr;
};

TEST_F(AutomaticMenuTest, GreyingOffersItsRateOnlyWhileItIsOnAndSeparatorsNeverDouble) {
  fenetre->Description().bDZRActif = 0;
  fenetre->RemplitMenuAutomatique(hMenu);
  std::vector<Option> options = Options(hMenu);
  const Option* grisage = Trouve(options, 31941);
  ASSERT_NE(grisage, nullptr);
  EXPECT_FALSE(grisage->bCochee);
  ASSERT_NE(Trouve(options, 31999), nullptr);
  EXPECT_FALSE(Trouve(options, 31999)->bActive);
  EXPECT_FALSE(Trouve(options, 32000)->bActive);
  ASSERT_NE(Trouve(options, 31943), nullptr);
  EXPECT_TRUE(Trouve(options, 31943)->bCochee);  // size and position are remembered by default
  ASSERT_NE(Trouve(options, 31942), nullptr);
  ASSERT_FALSE(options.empty());
  EXPECT_NE(options.front().nCommande, 0u);
  for (size_t i = 1; i < options.size(); ++i)
    EXPECT_FALSE(options[i].nCommande == 0 && options[i - 1].nCommande == 0) << "two separators at " << i;

  // Greying switched on: the rate options follow it.
  DestroyMenu(hMenu);
  hMenu = CreatePopupMenu();
  fenetre->Description().bDZRActif = 1;
  fenetre->RemplitMenuAutomatique(hMenu);
  options = Options(hMenu);
  const bool bFondu = Trouve(options, 31941)->bCochee;
  EXPECT_EQ(Trouve(options, 31999)->bActive, bFondu);
}

TEST_F(AutomaticMenuTest, TheMessageBoxShowsTheSizeOptionDisabledAndAZoomedWindowOffersTheReset) {
  fenetre->SetNom(L"OmbrixMessageBox");
  fenetre->Taille().nZoom = 150;
  fenetre->RemplitMenuAutomatique(hMenu);
  const std::vector<Option> options = Options(hMenu);
  ASSERT_NE(Trouve(options, 31943), nullptr);
  EXPECT_FALSE(Trouve(options, 31943)->bActive);
  ASSERT_NE(Trouve(options, 32105), nullptr);
  EXPECT_TRUE(Trouve(options, 32105)->bActive);
}

TEST_F(AutomaticMenuTest, TheFormCopyIsOfferedOnlyWithAnEnabledControlWhoseValueIsCopied) {
  ChampTest* champ = Champ(fenetre, 10, 10, 80, 20, 0);
  fenetre->RemplitMenuAutomatique(hMenu);
  EXPECT_EQ(Trouve(Options(hMenu), 32012), nullptr) << "no control takes part";
  champ->bCopiable = true;
  DestroyMenu(hMenu);
  hMenu = CreatePopupMenu();
  fenetre->RemplitMenuAutomatique(hMenu);
  std::vector<Option> options = Options(hMenu);
  ASSERT_GE(options.size(), 3u);
  EXPECT_EQ(options[0].nCommande, 32012u);
  EXPECT_EQ(options[1].nCommande, 32013u);
  EXPECT_EQ(options[2].nCommande, 0u) << "then a separator";
  champ->EtatAffichage().nEtat = 4;  // greyed
  DestroyMenu(hMenu);
  hMenu = CreatePopupMenu();
  fenetre->RemplitMenuAutomatique(hMenu);
  EXPECT_EQ(Trouve(Options(hMenu), 32012), nullptr) << "a greyed control does not count";
}

// The initial size is offered while a control's layout left its designed one, and puts that control back too.
TEST_F(AutomaticMenuTest, TheInitialSizeCountsAControlThatLeftItsLayoutAndPutsItBack) {
  ChampTest* champ = Champ(fenetre, 10, 10, 80, 20, 0);
  fenetre->RestaureTailleInitiale();
  EXPECT_EQ(champ->nDispositionsRestaurees, 1);
  EXPECT_FALSE(fenetre->bPeutRestaurerTaille()) << "at its initial size, with every control in its layout";
  champ->bDispositionQuittee = true;
  EXPECT_TRUE(fenetre->bPeutRestaurerTaille());
  fenetre->RestaureTailleInitiale();
  EXPECT_EQ(champ->nDispositionsRestaurees, 2);
  EXPECT_FALSE(fenetre->bPeutRestaurerTaille());
}

TEST_F(AutomaticMenuTest, AMarkedWindowHasNoAutomaticMenu) {
  EXPECT_TRUE(fenetre->bAMenuAutomatique());
  fenetre->Liens().bFenetreMarquee = 1;
  EXPECT_FALSE(fenetre->bAMenuAutomatique());
  fenetre->Liens().bFenetreMarquee = 0;
}

TEST_F(AutomaticMenuTest, CommandsActOnTheWindowAndUnknownOnesAreNotTaken) {
  const int32_t bAvant = fenetre->Memorisation().bMemoriseTaillePosition;
  EXPECT_TRUE(fenetre->bExecuteCommandeAuto(0x10000 | 31943));  // only the low 16 bits count
  EXPECT_EQ(fenetre->Memorisation().bMemoriseTaillePosition, !bAvant);
  const int32_t bGrisage = fenetre->Description().bDZRActif;
  EXPECT_TRUE(fenetre->bExecuteCommandeAuto(31941));
  EXPECT_EQ(fenetre->Description().bDZRActif, !bGrisage);
  EXPECT_FALSE(fenetre->bExecuteCommandeAuto(31000));
}

std::wstring TexteOptionMenu(HMENU hMenu, UINT nCommande) {
  wchar_t texte[128] = {};
  GetMenuStringW(hMenu, nCommande, texte, 128, MF_BYCOMMAND);
  return texte;
}

// An option that quotes a value shows its first 25 characters in bold markup where its text says "%1"; the options
// sub-menu is greyed with its menu and is filled by the caller.
TEST_F(AutomaticMenuTest, AnOptionQuotesItsValueAndTheOptionsSubMenuTakesOptions) {
  CXError erreur;
  ASSERT_TRUE(gpclContexteApplication->bRemplaceTexte(31902, L"Find \"%1\"", &erreur));
  HMENU hOptions = CreatePopupMenu();
  EXPECT_TRUE(fenetre->bAjouteOptionMenuTexte(hOptions, 5002, L"abcdefghijklmnopqrstuvwxyz0", 31902, false));
  EXPECT_EQ(TexteOptionMenu(hOptions, 31902), L"Find \"<B>abcdefghijklmnopqrstuvwxy...</B>\"");
  EXPECT_EQ(GetMenuState(hOptions, 31902, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  gpclContexteApplication->bRetireTexteRemplace(31902, &erreur);

  const HMENU hSousMenu = fenetre->hAjouteSousMenuOptions(hOptions, false);
  ASSERT_NE(hSousMenu, nullptr);
  EXPECT_TRUE(fenetre->bAjouteOptionMenu(hSousMenu, 4650, 31941, true, false));
  EXPECT_EQ(GetSubMenu(hOptions, 1), hSousMenu);
  wchar_t szSousMenu[32] = {};
  GetMenuStringW(hOptions, 1, szSousMenu, 32, MF_BYPOSITION);
  EXPECT_STREQ(szSousMenu, L"T5535");
  EXPECT_EQ(GetMenuState(hOptions, 1, MF_BYPOSITION) & MF_GRAYED, UINT(MF_GRAYED));
  EXPECT_EQ(GetMenuItemCount(hSousMenu), 1);
  DestroyMenu(hOptions);
}

// The data protection hides or lock-marks the export options it restricts, and a feature that the window
// excludes has no option.
TEST_F(AutomaticMenuTest, OptionsFollowTheDataProtectionAndTheExcludedFeatures) {
  constexpr UINT kExportTable = 31904;  // always restricted
  constexpr UINT kCopieTexte = 31901;   // restricted only for a long or multi-line value
  auto* protection = static_cast<CProtectionExport*>(fenetre->pclCreeProtectionDonnees());
  ASSERT_NE(protection, nullptr);
  struct Cas {
    int32_t nMode;
    bool bExportVisible;
    bool bMarque;
  };
  for (const Cas& cas : {Cas{0, true, false}, Cas{2, false, false}, Cas{1, true, true}, Cas{3, true, true}}) {
    SCOPED_TRACE(cas.nMode);
    protection->Configure(cas.nMode, L"secret", fenetre, nullptr);
    HMENU hOptions = CreatePopupMenu();
    EXPECT_EQ(fenetre->bAjouteOptionMenu(hOptions, 5000, kExportTable, true, false), cas.bExportVisible);
    EXPECT_TRUE(fenetre->bAjouteOptionMenu(hOptions, 5001, kCopieTexte, true, false));
    EXPECT_TRUE(fenetre->bAjouteOptionMenu(hOptions, 4650, 31941, true, false));
    if (cas.bExportVisible) {
      const std::wstring sExport = TexteOptionMenu(hOptions, kExportTable);
      if (cas.bMarque)
        EXPECT_TRUE(sExport == L"T5000\t*" || sExport == L"T5000\t\U0001F512")
            << std::string(sExport.begin(), sExport.end());
      else
        EXPECT_EQ(sExport, L"T5000");
    }
    // The window's own value for a copy is empty: short, so never restricted.
    EXPECT_EQ(TexteOptionMenu(hOptions, kCopieTexte), L"T5001");
    EXPECT_EQ(TexteOptionMenu(hOptions, 31941), L"T4650");
    DestroyMenu(hOptions);
  }
  protection->Configure(0, L"", fenetre, nullptr);

  fenetre->RemplitMenuAutomatique(hMenu);
  ASSERT_NE(Trouve(Options(hMenu), 31942), nullptr);
  fenetre->Autorise(31942, false);
  HMENU hSans = CreatePopupMenu();
  fenetre->RemplitMenuAutomatique(hSans);
  EXPECT_EQ(Trouve(Options(hSans), 31942), nullptr) << "an excluded feature is neither shown nor run";
  DestroyMenu(hSans);
  fenetre->Autorise(31942, true);

  // A host that knows none of the texts leaves every option out, and no separator stands alone.
  Champ(fenetre, 10, 10, 80, 20, 0)->bCopiable = true;
  pfnChargeTexteHote = [](uint32_t, wchar_t*, int32_t) { return int32_t(0); };
  HMENU hMuet = CreatePopupMenu();
  fenetre->RemplitMenuAutomatique(hMuet);
  const std::vector<Option> restantes = Options(hMuet);
  EXPECT_TRUE(restantes.empty() || restantes.front().nCommande != 0) << "a separator first";
  DestroyMenu(hMuet);
}

}  // namespace
}  // namespace ox::test
