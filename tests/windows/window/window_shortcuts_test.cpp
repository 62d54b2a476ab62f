// The window's side of the keyboard, without real keys: which keys it claims, what a disabled window does with a
// key, the developer keys' answers, and the automatic features that a window or the application blocks.
#include <gtest/gtest.h>

#include <string.h>

#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/key_routing.h"
#include "controls/base/shortcut_code.h"
#include "core/objects/counted_reference.h"
#include "window_fixture.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"

namespace {

using ox::test::WindowTest;

constexpr int32_t kFermeVolet = 32100;
constexpr LPARAM kAlt = 1 << 29;

class WindowShortcuts : public WindowTest {
 protected:
  void SetUp() override { fenetre = Fenetre(200, 120); }
  CFenetre* fenetre = nullptr;
};

TEST_F(WindowShortcuts, TheWindowClaimsItsNavigationAndClipboardKeys) {
  struct Case {
    WPARAM key;
    LPARAM data;
    bool claimed;
  };
  // Without Shift or Ctrl held: Escape, Enter, Tab and the moving keys are the window's; Alt+F4 too, for a top-level
  // window; a plain letter or F4 is not.
  for (const Case& c : {Case{VK_ESCAPE, 0, true}, Case{VK_RETURN, 0, true}, Case{VK_TAB, 0, true},
                        Case{VK_DOWN, 0, true}, Case{VK_NEXT, 0, true}, Case{VK_F4, kAlt, true},
                        Case{VK_DOWN, kAlt, false}, Case{'Q', 0, false}, Case{VK_F4, 0, false}})
    EXPECT_EQ(fenetre->bVeutTouche(c.key, c.data), c.claimed) << c.key << " " << c.data;
}

TEST_F(WindowShortcuts, ADisabledWindowSwallowsEveryKey) {
  EnableWindow(fenetre->hGetHwnd(), FALSE);
  EXPECT_TRUE(fenetre->bPreTraiteTouche('Q', 0, 0));
  EXPECT_TRUE(fenetre->bPreTraiteTouche(VK_ESCAPE, 0, 0));
  EnableWindow(fenetre->hGetHwnd(), TRUE);
  EXPECT_FALSE(fenetre->bPreTraiteTouche('Q', 0, 0));
}

TEST_F(WindowShortcuts, AlfF4InAWindowInsideAChildWindowIsLeftToTheControl) {
  CFenetre* hote = Fenetre(300, 200);
  HWND hEnfant = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, hote->hGetHwnd(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  CFenetre* interne = Fenetre(100, 80, WS_CHILD | WS_VISIBLE, hEnfant);
  EXPECT_FALSE(interne->bFermeParClavier());
  EXPECT_FALSE(interne->bVeutTouche(VK_F4, kAlt));
  EXPECT_TRUE(interne->bFenetreDansEnfant());
  EXPECT_FALSE(fenetre->bFenetreDansEnfant());
}

TEST_F(WindowShortcuts, AFeatureBlockedForTheWindowOrTheApplicationIsRefused) {
  EXPECT_TRUE(fenetre->bEstAutorise(kFermeVolet));
  fenetre->Autorise(kFermeVolet, false);
  EXPECT_FALSE(fenetre->bEstAutorise(kFermeVolet));
  fenetre->Autorise(kFermeVolet, true);
  EXPECT_TRUE(fenetre->bEstAutorise(kFermeVolet));

  const CEnsemble128 avant = gpclContexteApplication->ensGetFonctionsAutoInterdites();
  gpclContexteApplication->InterditFonctionsAuto(*GetEnsembleFonctionnalite(kFermeVolet));
  EXPECT_FALSE(fenetre->bEstAutorise(kFermeVolet));
  EXPECT_TRUE(fenetre->pclGetEnsembleBloque()->bIntersecte(*GetEnsembleFonctionnalite(kFermeVolet)));
  // A marked window answers for its own set alone.
  fenetre->Liens().bFenetreMarquee = 1;
  EXPECT_TRUE(fenetre->bEstAutorise(kFermeVolet));
  fenetre->Liens().bFenetreMarquee = 0;
  gpclContexteApplication->SetFonctionsAutoInterdites(avant);
}

TEST_F(WindowShortcuts, TheGreyingRateKeysMoveTheRateByTwoUnlessBlocked) {
  const int32_t nAvant = gpclContexteApplication->nGetTauxGrisage();
  const int32_t nPlus = 0x6000006B;
  EXPECT_TRUE(fenetre->bTraiteRaccourci(nPlus));
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), nAvant + 2);
  EXPECT_TRUE(fenetre->bTraiteRaccourci(0x6000006D));
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), nAvant);
  fenetre->Options().Ajoute(22);
  EXPECT_FALSE(fenetre->bTraiteRaccourci(nPlus));
  EXPECT_EQ(gpclContexteApplication->nGetTauxGrisage(), nAvant);
  fenetre->Options().Retire(22);
  // A code of 0 and a plain key that nothing takes are not taken.
  EXPECT_FALSE(fenetre->bTraiteRaccourci(0));
  EXPECT_FALSE(fenetre->bTraiteRaccourci('Q'));
}

// The in-place editor of a table cell: Escape ends its editing; it takes Ctrl+Q for itself.
class EditeurCellule : public ox::test::ChampTest, public ox::KeyRouting {
 public:
  static constexpr int32_t kCtrlQ = 0x20000051;
  bool bEditeurCellule() override { return true; }
  void AnnuleSaisieCellule() override { ++nAnnulations; }
  bool bTraiteRaccourciClavier(int32_t nCode) override {
    recus.push_back(nCode);
    return nCode == kCtrlQ;
  }
  int32_t nAnnulations = 0;
  std::vector<int32_t> recus;
};

TEST_F(WindowShortcuts, ACellEditorEndsOnEscapeAndLeavesTheOtherKeysToTheWindow) {
  auto* editeur = new EditeurCellule;
  editeur->Hierarchie().pclFenetreMere = fenetre;
  fenetre->Conteneur().AjouteChamp(editeur, 0);
  editeur->nLibereReference();
  editeur->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 80, 24, fenetre->hGetHwnd(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
  fenetre->FocusFenetre().pclChampEnCours = editeur;

  EXPECT_TRUE(fenetre->bPreTraiteTouche(VK_ESCAPE, 0, 0));
  EXPECT_EQ(editeur->nAnnulations, 1);
  // Tab still moves the focus through the window while a cell is edited.
  EXPECT_TRUE(fenetre->bPreTraiteTouche(VK_TAB, 0, 0));
  EXPECT_EQ(editeur->nAnnulations, 1);

  // What no control, menu or window key took goes to the current control last; plain letters never do.
  EXPECT_TRUE(fenetre->bTraiteRaccourciMenuContextuel(EditeurCellule::kCtrlQ));
  EXPECT_FALSE(fenetre->bTraiteRaccourciMenuContextuel(0x20000052));
  EXPECT_FALSE(fenetre->bTraiteRaccourciMenuContextuel('Q'));
  EXPECT_EQ(editeur->recus, (std::vector<int32_t>{EditeurCellule::kCtrlQ, 0x20000052}));
  fenetre->FocusFenetre().pclChampEnCours = nullptr;
}

// A control with a pop-up that Escape may close; closing one may run code that removes another control.
// A control that takes one shortcut.
class ChampRaccourci : public ox::test::ChampTest {
 public:
  bool bRevendiqueTouche(int32_t nTouche, intptr_t) override { return nTouche == nCode; }
  int32_t nCode = 0;
};

TEST_F(WindowShortcuts, AShortcutIsNamedAfterTheControlThatTakesIt) {
  constexpr int32_t kCtrlS = static_cast<int32_t>(ox::kShortcutCtrl | 'S');
  CChaine nom;
  EXPECT_FALSE(fenetre->bNomRaccourci(kCtrlS, nom, true));
  auto* champ = AjouteChamp(fenetre, new ChampRaccourci, 10, 10, 60, 24);
  champ->SetNom(L"BTN_Send");
  champ->nCode = kCtrlS;

  ASSERT_TRUE(fenetre->bNomRaccourci(kCtrlS, nom, true));
  EXPECT_STREQ(nom.pszOuVide(), L"BTN_Send");
  EXPECT_FALSE(fenetre->bNomRaccourci(static_cast<int32_t>(ox::kShortcutCtrl | 'Q'), nom, false));
}

TEST_F(WindowShortcuts, AKeyIsTakenWithTheModifiersHeldAndAltFromItsData) {
  auto* champ = AjouteChamp(fenetre, new ChampRaccourci, 10, 10, 60, 24);
  constexpr LPARAM kAltDansDonnees = LPARAM(1) << 29;
  champ->nCode = static_cast<int32_t>(ox::kShortcutAlt | 'S');
  EXPECT_TRUE(fenetre->bRaccourciClavierPris('S', kAltDansDonnees));
  EXPECT_FALSE(fenetre->bRaccourciClavierPris('S', 0));

  // Ctrl comes from the thread's keyboard state.
  champ->nCode = static_cast<int32_t>(ox::kShortcutCtrl | 'S');
  BYTE etat[256]{};
  ASSERT_TRUE(GetKeyboardState(etat));
  BYTE avecCtrl[256];
  memcpy(avecCtrl, etat, sizeof(etat));
  avecCtrl[VK_CONTROL] = 0x80;
  SetKeyboardState(avecCtrl);
  const bool bPris = fenetre->bRaccourciClavierPris('S', 0);
  const bool bPrisAvecAlt = fenetre->bRaccourciClavierPris('S', kAltDansDonnees);
  SetKeyboardState(etat);
  EXPECT_TRUE(bPris);
  EXPECT_FALSE(bPrisAvecAlt);
  EXPECT_FALSE(fenetre->bRaccourciClavierPris('S', 0));
}

class ChampPopup : public ox::test::ChampTest, public ox::KeyRouting {
 public:
  bool bFermePopup(int32_t nRaison) override {
    raisons.push_back(nRaison);
    if (CChamp* pclAutre = std::exchange(pclARetirer, nullptr)) pclFenetre->Conteneur().RetireChamp(pclAutre, 0);
    return bPopup;
  }
  CFenetre* pclFenetre = nullptr;
  CChamp* pclARetirer = nullptr;
  bool bPopup = false;
  std::vector<int32_t> raisons;
};

TEST_F(WindowShortcuts, EscapeAsksACopyOfTheControlsThatTheirCodeMayChange) {
  std::vector<ChampPopup*> champs;
  for (int i = 0; i < 3; ++i) {
    auto* champ = new ChampPopup;
    champ->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    champs.push_back(champ);
  }
  // The first control asked removes the second, the last one in the window's list has a pop-up to close.
  ChampPopup* premier = *fenetre->FocusFenetre().lstChamps.pVaA(0) == champs[0] ? champs[0] : champs[2];
  ChampPopup* dernier = premier == champs[0] ? champs[2] : champs[0];
  const ox::Reference<CChamp> garde(champs[1]);
  premier->pclFenetre = fenetre;
  premier->pclARetirer = champs[1];
  dernier->bPopup = true;
  EXPECT_TRUE(fenetre->bFermePopupChamps(3));
  EXPECT_EQ(fenetre->FocusFenetre().lstChamps.nNombre(), 2);
  // The removed control was still asked, from the copy; the walk stopped at the first pop-up closed.
  EXPECT_EQ(champs[1]->raisons, std::vector<int32_t>{3});
  EXPECT_EQ(dernier->raisons, std::vector<int32_t>{3});
  // Gone from the window, it is not asked again.
  dernier->bPopup = false;
  EXPECT_FALSE(fenetre->bFermePopupChamps(0));
  EXPECT_EQ(champs[1]->raisons.size(), 1u);
  EXPECT_EQ(dernier->raisons, (std::vector<int32_t>{3, 0}));
}

}  // namespace
