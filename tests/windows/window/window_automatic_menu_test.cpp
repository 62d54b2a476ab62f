// What the automatic menu of a window holds: which options show, which are enabled or checked, and where its
// separators go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"
#include "window_fixture.h"
#include "windows/menu/menu.h"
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

// A menu of the test's own, released with it.
struct MenuTest {
  MenuTest() : menu(new CMenu(nullptr, L"", 1, nullptr)) {}
  ~MenuTest() { menu->nLibereReference(); }
  MenuTest(const MenuTest&) = delete;
  MenuTest& operator=(const MenuTest&) = delete;
  CMenu* operator->() const { return menu; }
  operator CMenu*() const { return menu; }
  CMenu* menu;
};

std::vector<Option> Options(CMenu* pclMenu) {
  std::vector<Option> options;
  for (int32_t i = 0; i < pclMenu->nGetNbOptions(); ++i) {
    COptionMenu* pclOption = pclMenu->pclGetOption(i);
    const bool bSeparateur = pclOption->bSeparateur();
    options.push_back({bSeparateur ? 0u : pclOption->nGetIdOption(), pclOption->nGetEtat() != ox::kOptionGrisee,
                       pclOption->bCoche()});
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
    menu = std::make_unique<MenuTest>();
  }
  // Fills a new menu with the window's automatic options.
  CMenu* Remplit() {
    menu = std::make_unique<MenuTest>();
    fenetre->RemplitMenuAutomatique(*menu);
    return *menu;
  }
  void TearDown() override {
    menu.reset();
    pfnChargeTexteHote = nullptr;
    WindowTest::TearDown();
  }
  CFenetre* fenetre = nullptr;
  std::unique_ptr<MenuTest> menu;
};

TEST_F(AutomaticMenuTest, GreyingOffersItsRateOnlyWhileItIsOnAndSeparatorsNeverDouble) {
  fenetre->Description().bDZRActif = 0;
  std::vector<Option> options = Options(Remplit());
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
  fenetre->Description().bDZRActif = 1;
  options = Options(Remplit());
  const bool bFondu = Trouve(options, 31941)->bCochee;
  EXPECT_EQ(Trouve(options, 31999)->bActive, bFondu);
}

TEST_F(AutomaticMenuTest, TheMessageBoxShowsTheSizeOptionDisabledAndAZoomedWindowOffersTheReset) {
  fenetre->SetNom(L"OmbrixMessageBox");
  fenetre->Taille().nZoom = 150;
  const std::vector<Option> options = Options(Remplit());
  ASSERT_NE(Trouve(options, 31943), nullptr);
  EXPECT_FALSE(Trouve(options, 31943)->bActive);
  ASSERT_NE(Trouve(options, 32105), nullptr);
  EXPECT_TRUE(Trouve(options, 32105)->bActive);
}

TEST_F(AutomaticMenuTest, TheFormCopyIsOfferedOnlyWithAnEnabledControlWhoseValueIsCopied) {
  ChampTest* champ = Champ(fenetre, 10, 10, 80, 20, 0);
  EXPECT_EQ(Trouve(Options(Remplit()), 32012), nullptr) << "no control takes part";
  champ->bCopiable = true;
  std::vector<Option> options = Options(Remplit());
  ASSERT_GE(options.size(), 3u);
  EXPECT_EQ(options[0].nCommande, 32012u);
  EXPECT_EQ(options[1].nCommande, 32013u);
  EXPECT_EQ(options[2].nCommande, 0u) << "then a separator";
  champ->EtatAffichage().nEtat = 4;  // greyed
  EXPECT_EQ(Trouve(Options(Remplit()), 32012), nullptr) << "a greyed control does not count";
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

std::wstring TexteOptionMenu(CMenu* pclMenu, UINT nCommande) {
  COptionMenu* pclOption = pclMenu->pclChercheId(nCommande);
  return pclOption ? pclOption->pszGetTexte() : L"<none>";
}

// An option that quotes a value shows its first 25 characters in bold markup where its text says "%1"; the options
// sub-menu is greyed with its menu and is filled by the caller.
TEST_F(AutomaticMenuTest, AnOptionQuotesItsValueAndTheOptionsSubMenuTakesOptions) {
  CXError erreur;
  ASSERT_TRUE(gpclContexteApplication->bRemplaceTexte(31902, L"Find \"%1\"", &erreur));
  MenuTest options;
  COptionMenu* pclCitee =
      fenetre->AjouteOptionMenuTexte(options, 5002, L"abcdefghijklmnopqrstuvwxyz0", 31902, false, 0, true);
  ASSERT_NE(pclCitee, nullptr);
  EXPECT_EQ(TexteOptionMenu(options, 31902), L"Find \"<B>abcdefghijklmnopqrstuvwxy...</B>\"");
  EXPECT_EQ(pclCitee->nGetEtat(), ox::kOptionGrisee);
  EXPECT_TRUE(pclCitee->bCoche());
  gpclContexteApplication->bRetireTexteRemplace(31902, &erreur);

  CMenu* pclSousMenu = fenetre->pclAjouteSousMenuOptions(options, false);
  ASSERT_NE(pclSousMenu, nullptr);
  EXPECT_NE(fenetre->AjouteOptionMenu(pclSousMenu, 4650, 31941, true, 0, false), nullptr);
  COptionMenu* pclSousOption = options->pclGetOption(1);
  EXPECT_EQ(pclSousOption->pclGetMenu(), pclSousMenu);
  EXPECT_STREQ(pclSousOption->pszGetTexte(), L"T5535");
  EXPECT_EQ(pclSousOption->nGetIdOption(), 31975);
  EXPECT_EQ(pclSousOption->nGetEtat(), ox::kOptionGrisee);
  // The options sub-menu shows the library's own picture.
  EXPECT_STREQ(pclSousOption->pszGetNomImage(), ox::kNomImageRessource);
  EXPECT_NE(FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(6826), MAKEINTRESOURCEW(2)), nullptr);
  EXPECT_EQ(pclSousMenu->nGetNbOptions(), 1);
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
    MenuTest menuCas;
    EXPECT_EQ(fenetre->AjouteOptionMenu(menuCas, 5000, kExportTable, true, 0, false) != nullptr, cas.bExportVisible);
    EXPECT_NE(fenetre->AjouteOptionMenu(menuCas, 5001, kCopieTexte, true, 0, false), nullptr);
    EXPECT_NE(fenetre->AjouteOptionMenu(menuCas, 4650, 31941, true, 0, false), nullptr);
    if (cas.bExportVisible) {
      const std::wstring sExport = TexteOptionMenu(menuCas, kExportTable);
      if (cas.bMarque)
        EXPECT_TRUE(sExport == L"T5000\t*" || sExport == L"T5000\t\U0001F512")
            << std::string(sExport.begin(), sExport.end());
      else
        EXPECT_EQ(sExport, L"T5000");
    }
    // The window's own value for a copy is empty: short, so never restricted.
    EXPECT_EQ(TexteOptionMenu(menuCas, kCopieTexte), L"T5001");
    EXPECT_EQ(TexteOptionMenu(menuCas, 31941), L"T4650");
  }
  protection->Configure(0, L"", fenetre, nullptr);

  ASSERT_NE(Trouve(Options(Remplit()), 31942), nullptr);
  fenetre->Autorise(31942, false);
  EXPECT_EQ(Trouve(Options(Remplit()), 31942), nullptr) << "an excluded feature is neither shown nor run";
  fenetre->Autorise(31942, true);

  // A host that knows none of the texts leaves every option out, and no separator stands alone.
  Champ(fenetre, 10, 10, 80, 20, 0)->bCopiable = true;
  pfnChargeTexteHote = [](uint32_t, wchar_t*, int32_t) { return int32_t(0); };
  const std::vector<Option> restantes = Options(Remplit());
  EXPECT_TRUE(restantes.empty() || restantes.front().nCommande != 0) << "a separator first";
}

}  // namespace
}  // namespace ox::test
