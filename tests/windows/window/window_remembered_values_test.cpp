// The runtime's built-in boxes are told by their window names whatever the case of their letters, and the controls
// of the window's remembered-value list are found by the names that its code knows them by.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace ox::test {
namespace {

class BuiltInBoxes : public WindowTest {};

TEST_F(BuiltInBoxes, NamesAreComparedWithoutRegardToTheCaseOfAsciiLetters) {
  struct Case {
    const wchar_t* name;
    bool box, messageBox, login;
  };
  const Case cases[] = {
      {L"OmbrixMessageBox", true, true, false},
      {L"ombrixmessagebox", true, true, false},
      {L"OMBRIXMOBILEMESSAGEBOX", true, true, false},
      {L"OmbrixQuestionDefaut", true, false, false},
      {L"OmbrixDialogBox", true, false, false},
      {L"ombrixmobiledialogbox", true, false, false},
      {L"fen_lbu_login", false, false, true},
      {L"OmbrixMessageBox2", false, false, false},
      {L"", false, false, false},
  };
  CFenetre* fenetre = Fenetre(100, 60);
  for (const Case& c : cases) {
    fenetre->SetNom(c.name);
    EXPECT_EQ(fenetre->bEstBoiteMessage(), c.box) << std::wstring(c.name).size();
    EXPECT_EQ(fenetre->bEstBoiteMessageSimple(), c.messageBox);
    EXPECT_EQ(fenetre->bEstFenetreLogin(), c.login);
  }
}

TEST_F(BuiltInBoxes, OnlyAsciiLettersFoldTheirCase) {
  CFenetre* fenetre = Fenetre(100, 60);
  // U+0130, a capital I with a dot, folds to "i" in some locales; here it is no "i".
  fenetre->SetNom(L"Fen_Lbu_Log\u0130n");
  EXPECT_FALSE(fenetre->bEstFenetreLogin());
}

TEST_F(BuiltInBoxes, AControlIsFoundByItsNameOnlyWhenTheWindowHasItsCodeObject) {
  CFenetre* fenetre = Fenetre(200, 100);
  ChampTest* champ = Champ(fenetre, 4, 4, 40, 20, 0);
  champ->SetNom(L"Amount");
  EXPECT_EQ(fenetre->pclChercheChampVM(L"Amount"), nullptr) << "no code object";
  ObjetFenetreTest objet;
  fenetre->Liens().pclProjet = &objet;
  EXPECT_EQ(fenetre->pclChercheChampVM(L"Amount"), champ);
  EXPECT_EQ(fenetre->pclChercheChampVM(L"Missing"), nullptr);
  EXPECT_EQ(fenetre->pclChercheChampVM(L""), nullptr);
  fenetre->Liens().pclProjet = nullptr;
}

}  // namespace
}  // namespace ox::test
