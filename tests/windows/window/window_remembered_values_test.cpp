// The runtime's built-in boxes are told by their window names whatever the case of their letters, and the controls
// of the window's remembered-value list are found by the names that its code knows them by.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "window_fixture.h"
// After the fixture, whose own names would otherwise meet the fakes' namespace.
#include "bridge/context/context_fakes.h"
#include "windows/window/window_links.h"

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

// The window's settings in the registry below the test's own root, as the application context keeps them without a
// host persistence.
constexpr wchar_t kRacine[] = L"Software\\OmbrixRememberedListTest";

class RememberedList : public WindowTest {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
    projet_.root = std::wstring(kRacine) + L"\\App";
    gestionnaire_.projectSettings = &projet_;
    gpclContexteApplication->SetGestionnaireModules(&gestionnaire_);
  }
  void TearDown() override {
    WindowTest::TearDown();
    gpclContexteApplication->SetGestionnaireModules(nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
  }
  std::wstring Liste(CFenetre* fenetre) {
    CChaine texte;
    gpclContexteApplication->bLitParametre(nullptr, fenetre->pszGetNomSauvegarde(), L"ListeMemoriserValeur", texte);
    return texte.pszOuVide();
  }
  ox::testing::FakeModuleManager gestionnaire_;
  ox::testing::FakeProjectSettings projet_;
};

class Visits : public ox::ControlVisitor {
 public:
  void Visite(CChamp& champ) override { names.push_back(champ.pszGetNom()); }
  std::vector<std::wstring> names;
};

TEST_F(RememberedList, AControlIsListedOnceAndTheListIsWalkedByName) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->SetNom(L"Orders");
  ChampTest* accord = Champ(fenetre, 4, 4, 40, 20, 0);
  accord->SetNom(L"Agree");
  ChampTest* montant = Champ(fenetre, 4, 30, 40, 20, 0);
  montant->SetNom(L"Amount");
  fenetre->MemoriseValeurListe(accord);
  fenetre->MemoriseValeurListe(accord);
  fenetre->MemoriseValeurListe(montant);
  EXPECT_EQ(Liste(fenetre), L"Agree\nAmount");

  // Windows line ends read like bare ones; a name whose control is gone is skipped.
  gpclContexteApplication->EcritParametre(nullptr, fenetre->pszGetNomSauvegarde(), L"ListeMemoriserValeur",
                                          L"Amount\r\nGone\r\n\r\nAgree\r\n");
  ObjetFenetreTest objet;
  fenetre->Liens().pclProjet = &objet;
  Visits visits;
  fenetre->ParcourtValeursMemorisees(visits);
  fenetre->Liens().pclProjet = nullptr;
  EXPECT_EQ(visits.names, (std::vector<std::wstring>{L"Amount", L"Agree"}));
}

}  // namespace
}  // namespace ox::test
