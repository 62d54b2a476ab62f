// A combo box's histories and menu commands without a window: the selection history's cap on small and large pages,
// and the commands that its edit part hands to it.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"

namespace ox::test {
namespace {

// The edit part's commands: clear the input history, remember it.
constexpr UINT kClearInputHistory = 0x7CB7;
constexpr UINT kRememberInputHistory = 0x7CC3;

class ComboHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
    combo = static_cast<CChampCombo*>(static_cast<CChamp*>(pclObjet));
    for (const wchar_t* row : {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J", L"K", L"L"})
      combo->AjouteLigneTexte(row);
  }
  void TearDown() override {
    if (combo) combo->nLibereReference();
  }
  int32_t Band() const {
    const CBandeHistoriqueListe* band = combo->pclGetListe()->m_pclHistoriqueSelection;
    return band ? band->nGetNbEntrees() : 0;
  }
  CChampCombo* combo = nullptr;
};

TEST_F(ComboHistory, TheSelectionHistoryKeepsTheSmallerOfEightAndAPageLessTwoAndAtLeastTheNewestRow) {
  combo->m_historiques.bMemoriserHistoriqueSelection = 1;
  struct Case {
    int32_t page;
    int32_t kept;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{3, 1}, Case{6, 4}, Case{10, 8}, Case{14, 8}}) {
    combo->pclGetListe()->LibereHistoriqueSelection();
    combo->pclGetListe()->m_nNbLignesPage = c.page;
    for (int64_t row = 0; row < 11; ++row) {
      combo->m_ligne.nLigneCourante = row;
      combo->AjouteHistoriqueSelection();
    }
    EXPECT_EQ(Band(), c.kept) << c.page;
    // The newest first.
    EXPECT_EQ(combo->pclGetListe()->m_pclHistoriqueSelection->nGetEntree(0), 10) << c.page;
  }
}

TEST_F(ComboHistory, TheEditPartHandsTheCombosCommandsToIt) {
  combo->m_bSaisissable = 1;
  combo->CreeChampSaisie();
  ASSERT_NE(combo->pclGetSaisie(), nullptr);
  combo->DevientParentDe(*combo->pclGetSaisie());
  // Two typed texts went first into the rows and the history.
  combo->InsereLigne(L"xyz", 0);
  combo->InsereLigne(L"abc", 0);
  combo->m_historiques.sHistoriqueSaisie.Affecte(L"abc\nxyz");
  combo->m_historiques.bMemoriserHistoriqueSaisie = 1;

  EXPECT_TRUE(combo->pclGetSaisie()->bTraiteCommandeMenu(kRememberInputHistory));
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSaisie, 0);
  EXPECT_TRUE(combo->pclGetSaisie()->bTraiteCommandeMenu(kRememberInputHistory));
  EXPECT_EQ(combo->m_historiques.bMemoriserHistoriqueSaisie, 1);

  EXPECT_TRUE(combo->pclGetSaisie()->bTraiteCommandeMenu(kClearInputHistory));
  EXPECT_TRUE(combo->m_historiques.sHistoriqueSaisie.bVide());
  EXPECT_EQ(combo->m_historiques.bHistoriqueSaisieModifie, 1);
  EXPECT_EQ(combo->nGetNbLignes(), 12);
  EXPECT_STREQ(combo->pclGetListe()->pszGetTexteLigne(0), L"A");
}

}  // namespace
}  // namespace ox::test
