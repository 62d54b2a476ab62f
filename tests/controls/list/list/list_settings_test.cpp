// What a list box remembers between two runs, the hidden values it keeps in row texts, the texts it copies to the
// clipboard and its sort option, made by type through the library on a window that keeps settings in the registry.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_items.h"
#include "controls/list/list/list_recent.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_column.h"
#include "registry_settings_fixture.h"
#include "standard_fixture.h"

namespace ox::test {
namespace {

constexpr wchar_t kRacine[] = L"Software\\OmbrixListRememberTest";
constexpr wchar_t kEsc = 0x1B;
using Rowset = std::vector<int64_t>;

class ListSettings : public RegistrySettingsTest {
 protected:
  ListSettings() : RegistrySettingsTest(kRacine) {}
  void SetUp() override {
    RegistrySettingsTest::SetUp();
    if (IsSkipped()) return;
    list = NewList();
  }
  void TearDown() override {
    if (list) list->nLibereReference();
    RegistrySettingsTest::TearDown();
  }
  // A list "Villes" of the window, remembering its value: the same control at every run.
  CChampListe* NewList() {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    auto* l = static_cast<CChampListe*>(object->pclGetChamp());
    l->SetNom(L"Villes");
    l->SetIdentifiant(0x1234ABCDull);
    l->Memorisation().nMode = kRememberValue;
    l->Hierarchie().pclFenetreMere = fenetre;
    return l;
  }
  void Fill(CChampListe& l, std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) l.nAjouteTexte(text, 0);
  }
  std::wstring Read(const wchar_t* nom, bool* trouve = nullptr) {
    CChaine cle;
    list->sGetCleSauvegarde(cle);
    CChaine texte;
    const bool lu = gpclContexteApplication->bLitParametre(nullptr, cle.pszOuVide(), nom, texte);
    if (trouve) *trouve = lu;
    return texte.pszOuVide();
  }
  void Write(const wchar_t* nom, const wchar_t* texte) {
    CChaine cle;
    list->sGetCleSauvegarde(cle);
    list->SauveParametreTexte(cle.pszOuVide(), nom, texte);
  }
  static Rowset Chosen(CChampListe& l) {
    Rowset rows;
    for (int64_t i = 0, r; (r = l.nGetLigneSelectionnee(i)) != -1; ++i) rows.push_back(r);
    return rows;
  }
  CChampListe* list = nullptr;
};

// An application that works with 8-bit strings reads a row item's displayed value as an 8-bit text in the list's
// code page; with UTF-16 strings it stays UTF-16.
TEST_F(ListSettings, ARowItemsDisplayedValueIsAnEightBitTextForAnEightBitApplication) {
  list->m_bValeurMemorisee = 1;
  Fill(*list, {L"Zürich", L"Genève"});
  for (int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    fenetre->runtime.modeChaine = mode;
    auto* item = new CElementListe(list, 1);
    CValeur value;
    item->GetProprieteParId(Property::DisplayedValue, value);
    EXPECT_EQ(value.nCode(), mode == 0 ? 110 : 19);
    CValeur holder;
    const wchar_t* text = pszValeurEnChaine(value, holder);
    EXPECT_STREQ(text ? text : L"", L"Genève");
    item->nLibereReference();
  }
}

// "No row" of a bound list whose stored item is a text is the empty text, an 8-bit one for an application that works
// with 8-bit strings.
TEST_F(ListSettings, TheEmptyValueOfAnEightBitApplicationsBoundListIsAnEightBitText) {
  list->m_nModeContenu = kListRowsBound;
  list->m_sRubriqueMemorisee.Affecte(L"CUSTOMER");
  for (int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    fenetre->runtime.modeChaine = mode;
    CValeur value;
    list->GetValeurVide(value);
    EXPECT_EQ(bTypeValeurGroupe11(value), mode != 0) << value.nCode();
    CValeur holder;
    const wchar_t* text = pszValeurEnChaine(value, holder);
    EXPECT_STREQ(text ? text : L"", L"");
  }
}

// Rows dragged out of the list of an application that works with 8-bit strings leave as 8-bit text in the list's
// code page; with UTF-16 strings as UTF-16 text.
TEST_F(ListSettings, AnEightBitApplicationsListDragsEightBitText) {
  for (int32_t mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    fenetre->runtime.modeChaine = mode;
    EXPECT_EQ(list->nFormatTexteGlisser(), mode == 0 ? CF_UNICODETEXT : CF_TEXT);
  }
}

TEST_F(ListSettings, AMultipleSelectionIsRememberedInTheOrderOfChoiceAndMissingRowsAreSkipped) {
  list->m_bMultiSelection = 1;
  for (int i = 0; i < 12; ++i) list->nAjouteTexte(std::to_wstring(i).c_str(), 0);
  list->SelectionneLigne(3);
  list->AjouteSelection(10);
  list->AjouteSelection(7);
  list->SauveValeur();
  EXPECT_EQ(Read(kSettingValue), L"3,10,7");
  bool trouve = true;
  Read(L"ValAff", &trouve);
  EXPECT_FALSE(trouve) << "a multiple selection has no shown text";

  // The next run has eight rows: row 10 is gone.
  CChampListe* suivante = NewList();
  suivante->m_bMultiSelection = 1;
  for (int i = 0; i < 8; ++i) suivante->nAjouteTexte(std::to_wstring(i).c_str(), 0);
  suivante->SelectionneLigne(0);
  EXPECT_TRUE(suivante->bRestaureValeur());
  EXPECT_EQ(Chosen(*suivante), (Rowset{3, 7}));
  suivante->nLibereReference();
}

TEST_F(ListSettings, AnEmptySelectionSavesAnEmptyTextAndAHugeOneIsNotWritten) {
  list->m_bMultiSelection = 1;
  for (int i = 0; i < 2100; ++i) list->nAjouteTexte(L"x", 0);
  list->SauveValeur();
  EXPECT_EQ(Read(kSettingValue), L"");
  list->SelectionneTout(0);
  for (int64_t r = 0; r < 2001; ++r) list->AjouteSelection(r);
  ASSERT_GT(list->m_lstSelection.nNombre(), 2000);
  Write(kSettingValue, L"old");
  list->SauveValeur();
  EXPECT_EQ(Read(kSettingValue), L"") << "more than 2,000 rows: the value that the caller had, an empty one";
}

TEST_F(ListSettings, TheShownTextOfTheRememberedRowDecidesWhetherASingleValueIsApplied) {
  Fill(*list, {L"Brest", L"Lille", L"Nice", L"Metz", L"Paris"});
  list->EcritIdentification();
  struct Case {
    const wchar_t* val;
    const wchar_t* valAff;  // null: not written
    bool valid;
  } cases[] = {
      {L"5", L"Paris", true}, {L"5", L"Lyon", false}, {L"5", L"paris", false},
      {L"5", nullptr, true},  {L"6", nullptr, false}, {L"0", nullptr, false},
  };
  for (const Case& c : cases) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
    list->EcritIdentification();
    Write(kSettingValue, c.val);
    if (c.valAff) Write(L"ValAff", c.valAff);
    EXPECT_EQ(list->bIdentificationValide(), c.valid) << c.val << " " << (c.valAff ? c.valAff : L"(none)");
  }
  // Another control's identification refuses whatever the texts.
  RegDeleteTreeW(HKEY_CURRENT_USER, kRacine);
  Write(kSettingValue, L"5");
  EXPECT_FALSE(list->bIdentificationValide());
  // A multiple-selection list only checks the identification.
  list->m_bMultiSelection = 1;
  list->EcritIdentification();
  Write(kSettingValue, L"99");
  Write(L"ValAff", L"Lyon");
  EXPECT_TRUE(list->bIdentificationValide());
}

// ---- Hidden values

TEST_F(ListSettings, AHiddenValueComesBackAsItWasWritten) {
  const std::wstring values[] = {L"C:\\new", L"a\\\\b", L"two\nlines", L"\\0", L"\\", L""};
  for (const std::wstring& value : values) {
    list->SupprimeTout();
    list->AjouteLigneAvecValeur(L"Shown", value.c_str());
    CValeur lue;
    list->GetValeurLigne(0, lue, false, 0);
    CValeur porteur;
    EXPECT_EQ(std::wstring(pszValeurEnChaine(lue, porteur)), value);
    CChaine affiche;
    list->GetTexteAfficheLigne(0, affiche);
    EXPECT_STREQ(affiche.pszOuVide(), L"Shown");
  }
  // A mark inside the value does not end it: what follows it stays in the value.
  list->SupprimeTout();
  list->AjouteLigneAvecValeur(L"Shown", (std::wstring(L"x") + kEsc + L"Ky").c_str());
  CValeur lue;
  list->GetValeurLigne(0, lue, false, 0);
  CValeur porteur;
  EXPECT_EQ(std::wstring(pszValeurEnChaine(lue, porteur)).back(), L'y');
}

TEST_F(ListSettings, TheRowOfAValueIsTheFirstMemoryRowHoldingIt) {
  list->AjouteLigneAvecValeur(L"Paris", L"75");
  list->AjouteLigneAvecValeur(L"Lyon", L"69");
  list->AjouteLigneAvecValeur(L"Paris again", L"75");
  EXPECT_EQ(list->nChercheLigneMemoireParValeur(CValeur(L"75"), 0), 0);
  EXPECT_EQ(list->nChercheLigneMemoireParValeur(CValeur(L"69"), 0), 1);
  EXPECT_EQ(list->nChercheLigneMemoireParValeur(CValeur(L"13"), 0), -1);
  // The shown text of a value: without stored values the value is a row number counted from 1.
  CChaine texte;
  EXPECT_TRUE(list->bGetTexteAfficheValeur(CValeur(L"2"), texte));
  EXPECT_STREQ(texte.pszOuVide(), L"Lyon");
  EXPECT_FALSE(list->bGetTexteAfficheValeur(CValeur(L"69"), texte));
  list->m_bValeurMemorisee = 1;
  EXPECT_TRUE(list->bGetTexteAfficheValeur(CValeur(L"69"), texte));
  EXPECT_STREQ(texte.pszOuVide(), L"Lyon");
  EXPECT_FALSE(list->bGetTexteAfficheValeur(CValeur(L"13"), texte));
}

// A combo box whose rows keep values of their own shows the same text for a value in a table's cell as in a looper's
// row: the text of the row that keeps the value, not of the row that a number would count to.
TEST_F(ListSettings, AComboShowsTheSameTextForAValueInATableAndInALooper) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Table), &object), S_OK);
  CChampTable* table = object->pclGetChamp()->pclGetChampTable();
  ASSERT_EQ(pclCreeChampParType(kLooperType, &object), S_OK);
  auto* looper = dynamic_cast<CChampZoneRepetee*>(object->pclGetChamp());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(looper, nullptr);
  CColonne* column = table->AjouteNouvelleColonne(L"COL_Town", kColumnKindCombo);
  ASSERT_NE(column, nullptr);
  auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  combo->m_bSaisissable = 0;
  CChampListe* towns = combo->pclGetListe();
  ASSERT_NE(towns, nullptr);
  towns->m_bValeurMemorisee = 1;
  towns->AjouteLigneAvecValeur(L"Bali", L"3");
  towns->AjouteLigneAvecValeur(L"Berne", L"1");
  towns->AjouteLigneAvecValeur(L"Cork", L"2");
  for (const auto& [value, shown] : std::vector<std::pair<CValeur, std::wstring>>{
           {CValeur(1), L"Berne"}, {CValeur(3), L"Bali"}, {CValeur(L"2"), L"Cork"}, {CValeur(7), L""}}) {
    CChaine inTable, inLooper;
    column->ValeurEnTexte(-1, value, inTable);
    looper->TexteValeurPourChamp(combo, value, inLooper);
    CValeur porteur;
    EXPECT_EQ(std::wstring(inTable.pszOuVide()), shown) << pszValeurEnChaine(value, porteur);
    EXPECT_EQ(std::wstring(inLooper.pszOuVide()), shown) << pszValeurEnChaine(value, porteur);
  }
  looper->nLibereReference();
  table->nLibereReference();
}

// ---- Copy texts and the sort option

TEST_F(ListSettings, TheSelectionIsCopiedInRowOrderJoinedByCrLf) {
  list->m_bMultiSelection = 1;
  Fill(*list, {L"zero", L"one", L"two"});
  list->SelectionneLigne(2);
  list->AjouteSelection(0);
  CChaine texte;
  list->GetTexteSelection(texte, 0);
  EXPECT_STREQ(texte.pszOuVide(), L"zero\r\ntwo");
  list->GetTexteToutesLignes(texte, 0);
  EXPECT_STREQ(texte.pszOuVide(), L"zero\r\none\r\ntwo");
  list->DeselectionneTout();
  list->GetTexteSelection(texte, 0);
  EXPECT_STREQ(texte.pszOuVide(), L"");
}

TEST_F(ListSettings, RowsLongerThanTheCopyStepAreCopiedWhole) {
  const std::wstring longue(70000, L'a');
  const std::wstring courte = L"b";
  list->nAjouteTexte(courte.c_str(), 0);
  list->nAjouteTexte(longue.c_str(), 0);
  list->nAjouteTexte(longue.c_str(), 0);
  CChaine texte;
  list->GetTexteToutesLignes(texte, 0);
  EXPECT_EQ(std::wstring(texte.pszOuVide()), courte + L"\r\n" + longue + L"\r\n" + longue);
  list->SupprimeTout();
  list->GetTexteToutesLignes(texte, 0);
  EXPECT_STREQ(texte.pszOuVide(), L"");
}

TEST_F(ListSettings, ARowsCopyTextIsItsValueOrWithOption0x10ItsShownText) {
  list->AjouteLigneAvecValeur(L"Paris", L"75");
  CChaine texte;
  list->GetTexteLignePourCopie(0, texte, 0);
  EXPECT_STREQ(texte.pszOuVide(), L"75");
  list->GetTexteLignePourCopie(0, texte, 0x10);
  EXPECT_STREQ(texte.pszOuVide(), L"Paris");
}

TEST_F(ListSettings, TheSortOptionSortsOnlyAnUnsortedMemoryList) {
  Fill(*list, {L"Nice", L"Brest", L"Metz"});
  EXPECT_TRUE(list->bTriPossible());
  EXPECT_FALSE(list->bLignesTriees());
  EXPECT_TRUE(list->bExecuteCommandeMenuAuto(32020));
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"Brest");
  EXPECT_STREQ(list->pszGetTexteLigne(2), L"Nice");
  EXPECT_TRUE(list->bLignesTriees());
  EXPECT_FALSE(list->bExecuteCommandeMenuAuto(31999));
  list->m_bTrie = 1;
  EXPECT_FALSE(list->bTriPossible()) << "a list that keeps its rows sorted";
  list->m_bTrie = 0;
  list->SetModeLie(true);
  EXPECT_FALSE(list->bTriPossible()) << "bound rows";
}

// ---- The recent-selection band

TEST_F(ListSettings, TheRecentBandHoldsEachRowOnceAndChoosesWhatIsAdded) {
  for (int i = 0; i < 10; ++i) list->nAjouteTexte(std::to_wstring(i).c_str(), 0);
  EXPECT_FALSE(list->bAHistoriqueSelection());
  list->AjouteHistoriqueSelection(4, 0);
  list->AjouteHistoriqueSelection(7, 0);
  list->AjouteHistoriqueSelection(2, 5);  // past the end: appended
  CBandeHistoriqueListe* band = list->m_pclHistoriqueSelection;
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->nGetNbEntrees(), 3);
  EXPECT_EQ(band->nGetEntree(0), 7);
  EXPECT_EQ(band->nGetEntree(2), 2);
  list->AjouteHistoriqueSelection(4, 0);
  EXPECT_EQ(band->nGetNbEntrees(), 3) << "a row the band holds is not added again";
  EXPECT_EQ(band->m_nCourante, 1);
  EXPECT_EQ(Chosen(*list), (Rowset{4}));
  EXPECT_TRUE(list->bEstDansHistoriqueSelection(7));
  EXPECT_FALSE(list->bEstDansHistoriqueSelection(3));
  // Three rows and the separator; the entries stack from the top of the list.
  const int32_t h = list->nHauteurLigne(0);
  EXPECT_EQ(band->nHauteur(), 3 * h + 4);
  EXPECT_EQ(band->nEntreeEnPoint(0), 0);
  EXPECT_EQ(band->nEntreeEnPoint(h), 1);
  EXPECT_EQ(band->nEntreeEnPoint(3 * h), -1);
  EXPECT_TRUE(list->bHistoriqueSelectionAffichee());
  band->m_nPremiereAffichee = 3;
  EXPECT_FALSE(list->bHistoriqueSelectionAffichee());
  for (int32_t outside : {-1, 3, 100}) list->SupprimeHistoriqueSelection(outside);
  EXPECT_EQ(band->nGetNbEntrees(), 3);
  list->SupprimeHistoriqueSelection(0);
  EXPECT_EQ(band->nGetEntree(0), 4);
  list->LibereHistoriqueSelection();
  EXPECT_FALSE(list->bAHistoriqueSelection());
}

TEST_F(ListSettings, AMultiColumnListNeverGetsABand) {
  list->nAjouteTexte(L"a", 0);
  list->m_nNbColonnes = 3;
  list->AjouteHistoriqueSelection(0, 0);
  EXPECT_EQ(list->m_pclHistoriqueSelection, nullptr);
}

// A list with its window shows its status-bar text in its window's status bar; a pop-up list leaves the bar to
// the edit that owns it.
TEST_F(ListSettings, AListShowsItsHelpInTheStatusBarUnlessItIsAPopUpList) {
  BarreEtatTest barre;
  fenetre->barreEtat = &barre;
  list->SetMessageBarre(L"Pick a city");
  list->AfficheAide();
  EXPECT_EQ(barre.message, L"(none)") << "a list without its window shows nothing";

  const HWND hFenetre =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  list->Attache(hFenetre);
  list->AfficheAide();
  EXPECT_EQ(barre.message, L"Pick a city");

  barre.message = L"(none)";
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kEditType, &object), S_OK);
  auto* edit = static_cast<CChampSaisie*>(object->pclGetChamp());
  list->m_pclSaisieProprietaire = edit;
  list->AfficheAide();
  EXPECT_EQ(barre.message, L"(none)");
  list->m_pclSaisieProprietaire = nullptr;
  edit->nLibereReference();
  list->Detache();
  DestroyWindow(hFenetre);
  fenetre->barreEtat = nullptr;
}

}  // namespace
}  // namespace ox::test
