// Remembered values and settings of a control: the settings key, the identification that keeps a value from
// another control, the remembered-value mode and its switches, across a restart of the process.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "controls/base/automatic_features.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "standard_fixture.h"
#include "support/processes.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

constexpr wchar_t kRacine[] = L"Software\\OmbrixRememberTest";
constexpr wchar_t kEnfant[] = L"OX_REMEMBER_CHILD";
// The identifier that the window's description gives the control, the same in every run.
constexpr uint64_t kIdentifiant = 0x00A1B2C3D4E5F607ull;

// A settings store in the registry below the test's root, as the application context keeps it.
class SettingsScope {
 public:
  SettingsScope() {
    CContexteApplication::pclCree();
    projet.root = std::wstring(kRacine) + L"\\App";
    gestionnaire.projectSettings = &projet;
    gpclContexteApplication->SetGestionnaireModules(&gestionnaire);
  }
  ~SettingsScope() {
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
  }
  std::wstring Read(const wchar_t* cle, const wchar_t* nom, bool* trouve = nullptr) {
    CChaine texte;
    const bool lu = gpclContexteApplication->bLitParametre(nullptr, cle, nom, texte);
    if (trouve) *trouve = lu;
    return texte.pszOuVide();
  }
  ox::testing::FakeModuleManager gestionnaire;
  ox::testing::FakeProjectSettings projet;
};

// The window "Commandes" and its edit "Client", remembering its value.
struct Form {
  explicit Form(const wchar_t* alias = nullptr) : fenetre(new FenetreTest(L"Commandes", alias)) {
    champ->SetNom(L"Client");
    champ->SetIdentifiant(kIdentifiant);
    champ->Memorisation().nMode = ox::kRememberValue;
    champ->Place(*fenetre);
  }
  ~Form() {
    champ->nLibereReference();
    fenetre->nLibereReference();
  }
  FenetreTest* fenetre;
  ChampStandardTest* champ = new ChampStandardTest();
};

class RememberedValue : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
    if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  }
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kRacine); }
  SettingsScope settings;
};

std::wstring Key(CChamp& champ) {
  CChaine cle;
  champ.sGetCleSauvegarde(cle);
  return cle.pszOuVide();
}

TEST_F(RememberedValue, TheKeyJoinsTheWindowsSaveNameAndTheControlsName) {
  struct Case {
    const wchar_t* alias;
    const wchar_t* prefix;
  } cases[] = {
      {nullptr, L"Commandes"},
      {L"ALIAS_12", L"Commandes"},
      {L"commandes_0A1b2C3", L"Commandes"},
      {L"alias_12", L"alias_12"},
      {L"Commandes_0A1b2C", L"Commandes_0A1b2C"},    // six digits
      {L"Commandes_0A1b2CG", L"Commandes_0A1b2CG"},  // not hexadecimal
      {L"Commandes_0A1b2C3D", L"Commandes"},         // what follows the seven digits is not looked at
      {L"Commandes_0A1b2C3-copie", L"Commandes"},
      {L"Ventes", L"Ventes"},
  };
  for (const Case& c : cases) {
    Form form(c.alias);
    EXPECT_EQ(Key(*form.champ), std::wstring(c.prefix) + L"\\Client") << (c.alias ? c.alias : L"(none)");
  }
  // Without a window the key is left as it was.
  auto* seul = new ChampStandardTest();
  seul->SetNom(L"Client");
  CChaine cle(L"avant");
  seul->sGetCleSauvegarde(cle);
  EXPECT_STREQ(cle.pszOuVide(), L"avant");
  seul->nLibereReference();
}

// The owner of a container, answering the roles that settings keys ask about.
class Owner : public ox::IProprietaireConteneur {
 public:
  explicit Owner(CChamp& champ) : champ_(champ) {}
  CChamp* pclGetChampProprietaire() override { return &champ_; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetProprietaireVolet() override { return paneOwner; }
  CChamp* pclGetChampConteneurBase() override { return containerBase; }
  CChamp* pclGetChampType98() override { return type98; }
  CChamp* paneOwner = nullptr;
  CChamp* containerBase = nullptr;
  CChamp* type98 = nullptr;

 private:
  CChamp& champ_;
};

TEST_F(RememberedValue, NestedControlsTakeTheKeyOfTheirEnclosingControl) {
  Form form;
  // The internal-window control "FI" lies in the window; the control lies in its container.
  auto* interne = new ChampStandardTest(86);
  interne->SetNom(L"FI");
  interne->Place(*form.fenetre);
  Owner proprietaireInterne(*interne);
  proprietaireInterne.containerBase = interne;
  CConteneurChamps conteneurInterne(proprietaireInterne);
  form.champ->Hierarchie().pclConteneur = &conteneurInterne;
  EXPECT_EQ(Key(*form.champ), L"Commandes\\FI\\Client");

  // A tab "Onglets" inside the internal window, whose pane holds the control: the pane adds no level.
  auto* onglets = new ChampStandardTest(20);
  onglets->SetNom(L"Onglets");
  onglets->Place(*form.fenetre);
  onglets->Hierarchie().pclConteneur = &conteneurInterne;
  Owner volet(*onglets);
  volet.paneOwner = onglets;
  CConteneurChamps conteneurVolet(volet);
  form.champ->Hierarchie().pclConteneur = &conteneurVolet;
  EXPECT_EQ(Key(*form.champ), L"Commandes\\FI\\Client");

  // In a type-98 object the key is that control's key and the name.
  auto* objet98 = new ChampStandardTest(98);
  objet98->SetNom(L"Fiche");
  objet98->Place(*form.fenetre);
  Owner proprietaire98(*objet98);
  proprietaire98.type98 = objet98;
  CConteneurChamps conteneur98(proprietaire98);
  form.champ->Hierarchie().pclConteneur = &conteneur98;
  EXPECT_EQ(Key(*form.champ), L"Commandes\\Fiche\\Client");

  form.champ->Hierarchie().pclConteneur = nullptr;
  onglets->Hierarchie().pclConteneur = nullptr;
  for (CChamp* champ : {static_cast<CChamp*>(interne), static_cast<CChamp*>(onglets), static_cast<CChamp*>(objet98)})
    champ->nLibereReference();
}

TEST_F(RememberedValue, StoringWritesTheValueAndTheIdentification) {
  Form form;
  form.champ->m_valeur.SetChaine(L"Dupont");
  form.champ->SauveValeur();
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Val"), L"Dupont");
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"QUID"), L"A1B2C3D4E5F607");
  // Type 2 times 456, plus both halves of the identifier, as a signed decimal.
  const uint32_t somme = 2 * 456u + 0xD4E5F607u + 0x00A1B2C3u;
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Checksum"), std::to_wstring(static_cast<int32_t>(somme)));

  // Nothing is stored while the mode is 0, or without the virtual machine's context.
  Form autre;
  autre.champ->SetNom(L"Autre");
  autre.champ->Memorisation().nMode = ox::kRememberNever;
  autre.champ->SauveValeur();
  bool trouve = true;
  settings.Read(L"Commandes\\Autre", L"QUID", &trouve);
  EXPECT_FALSE(trouve);
  autre.champ->Memorisation().nMode = ox::kRememberValue;
  autre.fenetre->m_pContexte = nullptr;
  autre.champ->SauveValeur();
  settings.Read(L"Commandes\\Autre", L"QUID", &trouve);
  EXPECT_FALSE(trouve);
  EXPECT_FALSE(autre.champ->bRestaureValeur());
}

TEST_F(RememberedValue, AValueComesBackOnlyToTheControlThatStoredIt) {
  {
    Form form;
    form.champ->m_valeur.SetChaine(L"Dupont");
    form.champ->SauveValeur();
  }
  Form form;
  ASSERT_TRUE(form.champ->bRestaureValeur());
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(form.champ->m_valeur, porteur), L"Dupont");
  EXPECT_EQ(form.champ->m_valeur.nCode(), 110);

  // Another identifier, a lower-case identifier or another checksum: the stored values stay and are not applied.
  const std::wstring quid = settings.Read(L"Commandes\\Client", L"QUID");
  Form autre;
  autre.champ->SetIdentifiant(kIdentifiant + 1);
  autre.champ->m_valeur.SetChaine(L"");
  EXPECT_FALSE(autre.champ->bRestaureValeur());
  EXPECT_EQ(autre.champ->ecrituresValeur, 0);
  gpclContexteApplication->EcritParametre(nullptr, L"Commandes\\Client", L"QUID", L"a1b2c3d4e5f607");
  EXPECT_FALSE(form.champ->bRestaureValeur());
  gpclContexteApplication->EcritParametre(nullptr, L"Commandes\\Client", L"QUID", quid.c_str());
  EXPECT_TRUE(form.champ->bRestaureValeur());
  gpclContexteApplication->EcritParametre(nullptr, L"Commandes\\Client", L"Checksum", L"12");
  EXPECT_FALSE(form.champ->bRestaureValeur());
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Val"), L"Dupont");
}

TEST_F(RememberedValue, AControlMadeAtRunTimeIsIdentifiedByItsTypeAlone) {
  {
    Form form;
    form.champ->SetCreeALExecution(true);
    form.champ->m_valeur.SetChaine(L"");
    form.champ->SauveValeur();
    bool trouve = true;
    settings.Read(L"Commandes\\Client", L"QUID", &trouve);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Checksum"), L"912");
  }
  // A remembered empty value comes back as the empty text, whatever the identifier.
  Form memeType;
  memeType.champ->SetCreeALExecution(true);
  memeType.champ->SetIdentifiant(42);
  memeType.champ->m_valeur.SetEntier(5);
  ASSERT_TRUE(memeType.champ->bRestaureValeur());
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(memeType.champ->m_valeur, porteur), L"");
  // A control of another type under the same key does not get it.
  Form autreType;
  autreType.champ->m_nType = 14;
  autreType.champ->SetCreeALExecution(true);
  EXPECT_FALSE(autreType.champ->bRestaureValeur());
}

TEST_F(RememberedValue, SwitchingRememberingOnStoresEverythingAtOnce) {
  Form form;
  form.champ->Memorisation().nMode = ox::kRememberNever;
  form.champ->m_valeur.SetChaine(L"Martin");
  EXPECT_FALSE(form.champ->bValForce());
  form.champ->BasculeValForce();
  EXPECT_EQ(form.champ->Memorisation().nMode, ox::kRememberValue);
  EXPECT_TRUE(form.champ->bValForce());
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"ValForce"), L"1");
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Val"), L"Martin");
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"QUID"), L"A1B2C3D4E5F607");
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"MemoriserValeur"), L"1");
  EXPECT_EQ(form.fenetre->champsNotes, std::vector<std::wstring>{L"Client"});

  form.champ->BasculeValForce();
  EXPECT_EQ(form.champ->Memorisation().nMode, ox::kRememberNever);
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"ValForce"), L"0");
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"MemoriserValeur"), L"0");
  EXPECT_FALSE(form.champ->bValForce());

  form.champ->m_valeur.SetChaine(L"Durand");
  form.champ->ForceValForce();
  EXPECT_EQ(settings.Read(L"Commandes\\Client", L"Val"), L"Durand");
  EXPECT_TRUE(form.champ->bValForce());
  form.champ->BasculeMemoriserValeur();
  EXPECT_EQ(form.champ->Memorisation().nMode, ox::kRememberNever);
  form.champ->BasculeMemoriserValeur();
  EXPECT_EQ(form.champ->Memorisation().nMode, ox::kRememberValue);
}

TEST_F(RememberedValue, TheStoredModeIsReadBackWithinItsRange) {
  Form form;
  struct Case {
    const wchar_t* stored;
    int32_t mode;
  } cases[] = {{L"0", 0}, {L"2", 2}, {L"3", 1}, {L"-1", 1}, {L"abc", 0}};
  for (const Case& c : cases) {
    gpclContexteApplication->EcritParametre(nullptr, L"Commandes\\Client", L"MemoriserValeur", c.stored);
    form.champ->Memorisation().nMode = 7;
    form.champ->LitMemoriserValeur();
    EXPECT_EQ(form.champ->Memorisation().nMode, c.mode) << c.stored;
  }
  // A missing value keeps the mode.
  Form autre;
  autre.champ->SetNom(L"Absent");
  autre.champ->Memorisation().nMode = 2;
  autre.champ->LitMemoriserValeur();
  EXPECT_EQ(autre.champ->Memorisation().nMode, 2);
}

TEST_F(RememberedValue, TheFeatureIsOfferedUnlessSomethingBlocksIt) {
  Form form;
  EXPECT_TRUE(form.champ->bMemoriserValeurDisponible());
  form.champ->Autorise(ox::kRememberValueCommand, false);
  EXPECT_FALSE(form.champ->bMemoriserValeurDisponible());
  form.champ->Autorise(ox::kRememberValueCommand, true);
  form.fenetre->memorisationDesactivee = true;
  EXPECT_FALSE(form.champ->bMemoriserValeurDisponible());
  form.fenetre->memorisationDesactivee = false;
  ASSERT_TRUE(bInterditFonctionnaliteGlobale(ox::kRememberValueCommand, nullptr));
  EXPECT_FALSE(form.champ->bMemoriserValeurDisponible());
  gpclContexteApplication->SetFonctionsAutoInterdites(CEnsemble128());
  EXPECT_TRUE(form.champ->bMemoriserValeurDisponible());
}

TEST_F(RememberedValue, SettingsOfAControlTypeGoThroughTheStore) {
  Form form;
  form.champ->SauveParametreEntier(L"Commandes\\Client\\Colonnes", L"Largeur", -40);
  EXPECT_EQ(form.champ->nChargeParametreEntier(L"Commandes\\Client\\Colonnes", L"Largeur", 7), -40);
  EXPECT_EQ(form.champ->nChargeParametreEntier(L"Commandes\\Client\\Colonnes", L"Absent", 7), 7);
  form.champ->SauveParametreTexte(L"Commandes\\Client", L"Historique", L"a\nb");
  CChaine texte(L"avant");
  EXPECT_NE(form.champ->nChargeParametreTexte(L"Commandes\\Client", L"Historique", texte), 0);
  EXPECT_STREQ(texte.pszOuVide(), L"a\nb");
  texte.Affecte(L"avant");
  EXPECT_EQ(form.champ->nChargeParametreTexte(L"Commandes\\Client", L"Absent", texte), 0);
  EXPECT_STREQ(texte.pszOuVide(), L"avant");
  const uint8_t octets[] = {1, 2, 3, 250};
  form.champ->SauveModifUser(L"Commandes", CTampon(octets, 4));
  CTampon lu;
  ASSERT_NE(form.champ->nChargeModifUser(L"Commandes", lu), 0);
  ASSERT_EQ(lu.nTaille(), 4u);
  EXPECT_EQ(memcmp(lu.pOctets(), octets, 4), 0);
}

TEST_F(RememberedValue, AContextWithEightBitStringsStoresTextsInTheControlsCodePage) {
  Form form;
  form.champ->SauveParametreTexte(L"Commandes\\Client", L"Ville", L"\u0141\u00f3d\u017a");
  CChaine texte;
  ASSERT_NE(form.champ->nChargeParametreTexte(L"Commandes\\Client", L"Ville", texte), 0);
  EXPECT_STREQ(texte.pszOuVide(), L"\u0141\u00f3d\u017a");
  form.fenetre->runtime.modeChaine = 1;
  form.champ->SauveParametreTexte(L"Commandes\\Client", L"Ville", L"\u0141\u00f3d\u017a");
  ASSERT_NE(form.champ->nChargeParametreTexte(L"Commandes\\Client", L"Ville", texte), 0);
  // Code page 1252 has the o with an acute accent; the two others get their closest letters.
  EXPECT_STREQ(texte.pszOuVide(), L"L\u00f3dz");
}

// Run by the restart test in a process of its own: stores the value and ends.
TEST(RememberedValueChild, StoresTheValue) {
  wchar_t valeur[64] = {};
  if (!GetEnvironmentVariableW(kEnfant, valeur, 64)) GTEST_SKIP() << "run by the restart test only";
  if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  SettingsScope settings;
  Form form;
  form.champ->m_valeur.SetChaine(valeur);
  form.champ->SauveValeur();
}

::testing::AssertionResult RunChild(const wchar_t* valeur) {
  return ox::test::RunThisProgram(L"RememberedValueChild.*", kEnfant, valeur);
}

TEST_F(RememberedValue, AValueStoredByOneRunIsRestoredByTheNext) {
  if (!ox::test::CanStartChildProcesses()) GTEST_SKIP() << "no child processes when emulated";
  ASSERT_TRUE(RunChild(L"\u00e9t\u00e9 2026"));
  {
    Form form;
    ASSERT_TRUE(form.champ->bRestaureValeur());
    CValeur porteur;
    EXPECT_STREQ(pszValeurEnChaine(form.champ->m_valeur, porteur), L"\u00e9t\u00e9 2026");
  }
  // The next run's description gives the control another identifier: its "QUID" differs and nothing comes back.
  ASSERT_TRUE(RunChild(L"hiver"));
  Form form;
  form.champ->SetIdentifiant(kIdentifiant ^ 0x100);
  EXPECT_FALSE(form.champ->bRestaureValeur());
  EXPECT_EQ(form.champ->ecrituresValeur, 0);
}

// The editor of a table's column keeps the size of its list under the table's key and the column's name, and its
// identification beside it there: it reads the size back while that identification holds, not once its
// description changed. (The table edits with the column's own control, whose history is off while it edits, so
// the user cannot reach this through a window.)
TEST_F(RememberedValue, AColumnsEditorKeepsItsIdentificationWhereItsSettingsAre) {
  Form form;
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kTableType, &objet), S_OK);
  CChampTable* table = objet->pclGetChamp()->pclGetChampTable();
  ASSERT_NE(table, nullptr);
  table->SetNom(L"Orders");
  table->Hierarchie().pclFenetreMere = form.fenetre;
  CColonne* colonne = table->AjouteNouvelleColonne(L"Town", ox::kColumnKindEdit);
  ASSERT_NE(colonne, nullptr);
  auto* cell = dynamic_cast<CChampSaisie*>(colonne->pclGetChampCellule());
  ASSERT_NE(cell, nullptr);
  cell->SetNom(L"cellTown");
  cell->Hierarchie().pclFenetreMere = form.fenetre;
  cell->m_bMemoriserHistorique = true;
  ASSERT_TRUE(cell->bMemoriseHistorique());
  cell->m_bPopupRedimensionne = true;
  cell->m_nLargeurDD = 300;
  cell->m_nHauteurDD = 150;
  cell->SauveTaillePopup(0);
  constexpr wchar_t kCle[] = L"Commandes\\Orders\\Town";
  EXPECT_EQ(settings.Read(kCle, L"TailleDD"), L"300,150");
  CChaine checksum;
  cell->sGetChecksum(checksum);
  EXPECT_EQ(settings.Read(kCle, L"Checksum"), std::wstring(checksum.pszOuVide()));
  // Nothing under the editor's own key.
  bool trouve = true;
  settings.Read(L"Commandes\\cellTown", L"Checksum", &trouve);
  EXPECT_FALSE(trouve);

  cell->m_nLargeurDD = cell->m_nHauteurDD = 0;
  cell->ChargeTaillePopup();
  EXPECT_EQ(cell->m_bTailleDD, 1);
  EXPECT_EQ(cell->m_nLargeurDD, 300);
  // A numeric edit now: its checksum differs, and the size written before is not read.
  cell->m_bTailleDD = 0;
  cell->m_nLargeurDD = cell->m_nHauteurDD = 0;
  cell->m_eTypeSaisie = ox::kEditNumeric;
  cell->ChargeTaillePopup();
  EXPECT_EQ(cell->m_bTailleDD, 0);
  EXPECT_EQ(cell->m_nLargeurDD, 0);

  cell->Hierarchie().pclFenetreMere = nullptr;
  table->Hierarchie().pclFenetreMere = nullptr;
  table->nLibereReference();
}

}  // namespace
