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
#include "windows/window/window_mdi.h"
#include "windows/window/window_size.h"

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

// The checksum that tells whether a remembered size still fits the window: its design size, its identifier and its
// kind, in 32-bit arithmetic.
TEST_F(BuiltInBoxes, TheSizeChecksumJoinsTheDesignSizeTheIdentifierAndTheKind) {
  struct Case {
    int32_t width, height;
    uint64_t identifier;
    ox::WindowKind kind;
    const wchar_t* checksum;
  };
  const Case cases[] = {
      {640, 480, (uint64_t{1} << 32) | 2, ox::WindowKind::kOrdinary, L"5440012"},
      {640, 480, (uint64_t{1} << 32) | 2, ox::WindowKind::kMdiChild, L"5445468"},
      {640, 480, (uint64_t{1} << 32) | 2, ox::WindowKind::kMdiParent, L"5440203"},
      {0, 0, 0, ox::WindowKind::kOrdinary, L"9"},
      // The sum wraps around and reads as a signed number.
      {0, 0, 0xFFFFFFFFull, ox::WindowKind::kOrdinary, L"8"},
  };
  CFenetre* fenetre = Fenetre(100, 60);
  for (const Case& c : cases) {
    fenetre->Taille().nLargeurDescription = c.width;
    fenetre->Taille().nHauteurDescription = c.height;
    fenetre->SetIdentifiant(c.identifier);
    fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(c.kind);
    CChaine checksum;
    fenetre->sGetChecksumTaille(checksum);
    EXPECT_STREQ(checksum.pszOuVide(), c.checksum) << c.width << "x" << c.height;
  }
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kOrdinary);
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

TEST_F(BuiltInBoxes, TheProjectOfTheWindowsCodeTellsWhetherItKnowsTheWindowsNameFromVersionNineOn) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->SetNom(L"Orders");
  EXPECT_FALSE(fenetre->bNomConnuDuProjet()) << "no code object";
  ObjetFenetreTest objet;
  fenetre->Liens().pclProjet = &objet;
  EXPECT_FALSE(fenetre->bNomConnuDuProjet()) << "no project object";
  ox::testing::FakeProjet projet;
  projet.nomConnu = L"ORDERS";
  objet.pclProjet = &projet;
  struct Case {
    int32_t version;
    const wchar_t* name;
    bool known;
  } cases[] = {{8, L"Orders", false}, {9, L"Orders", true}, {12, L"orders", true}, {12, L"Customers", false}};
  for (const Case& c : cases) {
    projet.version = c.version;
    fenetre->SetNom(c.name);
    EXPECT_EQ(fenetre->bNomConnuDuProjet(), c.known) << c.version;
  }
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

// The activity module's window object, which keeps the list while the window's link to it is on.
class ListeActivite : public FenetreActiviteNeutre {
 public:
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return liste; }
  const wchar_t* liste = nullptr;
};

TEST_F(RememberedList, WhileTheActivityLinkIsOnTheActivityModuleGivesTheList) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->SetNom(L"Orders");
  Champ(fenetre, 4, 4, 40, 20, 0)->SetNom(L"Agree");
  Champ(fenetre, 4, 30, 40, 20, 0)->SetNom(L"Amount");
  gpclContexteApplication->EcritParametre(nullptr, fenetre->pszGetNomSauvegarde(), L"ListeMemoriserValeur", L"Amount");
  ObjetFenetreTest objet;
  fenetre->Liens().pclProjet = &objet;
  ListeActivite module;
  module.liste = L"Agree\r\n";
  fenetre->Liens().pclFenetreQRV = &module;
  const auto Visite = [&] {
    Visits visits;
    fenetre->ParcourtValeursMemorisees(visits);
    return visits.names;
  };
  EXPECT_EQ(Visite(), std::vector<std::wstring>{L"Agree"});
  module.liste = nullptr;
  EXPECT_TRUE(Visite().empty()) << "the module keeps no list";
  fenetre->Liens().bActiveQRV = 0;
  EXPECT_EQ(Visite(), std::vector<std::wstring>{L"Amount"}) << "the link is off: the setting";
  fenetre->Liens().pclFenetreQRV = nullptr;
  fenetre->Liens().pclProjet = nullptr;
}

}  // namespace
}  // namespace ox::test
