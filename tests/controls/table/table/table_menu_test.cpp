// The table's automatic menus built without a window: the copy option's text follows the selection, a column's
// option is read back from the columns sub-menu that showed it even where its identifier is another option's, and
// a value of the value list is the one that the menu offered, whatever the rows became since.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/text/host_texts.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr UINT kCopy = 31901;
constexpr UINT kFirstValue = 29900;

const std::map<uint32_t, std::wstring>& Texts() {
  static const std::map<uint32_t, std::wstring> texts = {
      {3937, L"Columns"},        {4101, L"Copy the row"},   {4166, L"Copy the rows"}, {2639, L"Copy all"},
      {5567, L"= %1"},           {5556, L"starts with %1"}, {1949, L"To a sheet"},    {1950, L"To a document"},
      {4873, L"In the writer"},  {2110, L"To XML"},         {1947, L"Cut"},           {7663, L"Colours"},
      {7664, L"Default colour"}, {5535, L"Filter"},         {7670, L"Checked"},       {7669, L"Unchecked"},
      {5537, L"Equal"},          {5540, L"Ends with"},      {7183, L"Empty"},         {5541, L"Different"},
      {5546, L"Greater"}};
  return texts;
}

int32_t LoadText(uint32_t id, wchar_t* buffer, int32_t capacity) {
  const auto found = Texts().find(id);
  if (found == Texts().end()) return 0;
  const auto length = static_cast<int32_t>(found->second.size());
  if (length <= capacity) wmemcpy(buffer, found->second.c_str(), size_t(length));
  return length;
}

class TableMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    pfnChargeTexteHote = &LoadText;
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
  }
  void TearDown() override {
    if (menu) menu->nLibereReference();
    table->nLibereReference();
    window->nLibereReference();
    pfnChargeTexteHote = nullptr;
  }
  CMenu& NewMenu() {
    if (menu) menu->nLibereReference();
    menu = new CMenu(nullptr, L"", 1, nullptr);
    return *menu;
  }
  const COptionMenu* Find(CMenu& in, UINT command) {
    const COptionMenu* found = nullptr;
    in.ParcourtOptions(
        [&](COptionMenu& option) {
          if (!found && !option.bSeparateur() && option.nGetIdOption() == command) found = &option;
        },
        false);
    return found;
  }

  // A table filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
  CMenu* menu = nullptr;
};

// The first rich text read in the process leaves the system's rich-edit window behind: not the table's leak.
TEST(WarmUp, AFirstRichTextIsRead) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
  CChampTable* table = object->pclGetChamp()->pclGetChampTable();
  CChaine text(L"{\\rtf1\\ansi warm}");
  EXPECT_TRUE(table->bTexteBrutDeRTF(text));
  table->nLibereReference();
}

TEST_F(TableMenu, TheCopyOptionSaysRowsFromTwoSelectedRows) {
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->nAjouteLignesTexte(L"Paris\r\nLyon\r\nNice", -1);
  table->SetModeSelection(kTableSelectionMultiple);
  table->SelectionneLigne(0);
  table->AjouteOptionsMenuAuto(&NewMenu());
  ASSERT_NE(Find(*menu, kCopy), nullptr);
  EXPECT_STREQ(Find(*menu, kCopy)->pszGetTexte(), L"Copy the row");
  table->AjouteSelection(2);
  table->AjouteOptionsMenuAuto(&NewMenu());
  EXPECT_STREQ(Find(*menu, kCopy)->pszGetTexte(), L"Copy the rows");
}

// Cut asks for the copy, the delete action and a selected row; the cut action of Ctrl+X is not the menu's.
TEST_F(TableMenu, CutIsOfferedWithTheCopyAndDeleteActionsAndASelectedRow) {
  constexpr UINT kCut = 31902;
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->nAjouteLignesTexte(L"Paris\r\nLyon", -1);
  struct Case {
    int32_t actions;
    bool selected, enabled;
  };
  for (const Case& c : {Case{0x3, true, true}, Case{0x2, true, false}, Case{0x7, false, false}, Case{0x5, true, false},
                        Case{0xF, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "actions " << c.actions << (c.selected ? ", a row selected" : ""));
    table->m_nOptionsPressePapier = c.actions;
    table->DeselectionneTout();
    if (c.selected) table->SelectionneLigne(1);
    table->AjouteOptionsMenuAuto(&NewMenu());
    const COptionMenu* cut = Find(*menu, kCut);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(const_cast<COptionMenu*>(cut)->nGetEtat() == ox::kOptionActive, c.enabled);
  }
}

// The colour sub-menu waits while the table is greyed, not while it only refuses input: colours are no input.
TEST_F(TableMenu, TheColourSubMenuIsGreyedWithTheTableAndOfferedWhenTheTableOnlyRefusesInput) {
  constexpr UINT kColours = 32078;
  constexpr UINT kFirstColour = 29800;
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->nAjouteLignesTexte(L"Paris\r\nLyon", -1);
  struct Case {
    int32_t state;
    bool enabled;
  };
  for (const Case& c : {Case{ox::kStateActive, true}, Case{ox::kStateNoInput, true},
                        Case{ox::kStateNoInputGreyed, false}, Case{ox::kStateGreyed, false}}) {
    SCOPED_TRACE(::testing::Message() << "state " << c.state);
    table->EtatAffichage().nEtat = c.state;
    table->AjouteOptionsMenuAuto(&NewMenu());
    const COptionMenu* colours = Find(*menu, kColours);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(const_cast<COptionMenu*>(colours)->nGetEtat() == ox::kOptionActive, c.enabled);
    CMenu* palette = const_cast<COptionMenu*>(colours)->pclGetMenu();
    EXPECT_EQ(palette && Find(*palette, kFirstColour) != nullptr, c.enabled);
  }
}

TEST_F(TableMenu, ColumnNineteenHundredAndOneIsHiddenFromItsSubMenuAndTheCopyIdentifierStillCopies) {
  // Only the first column and column 1901, whose option's identifier is the copy command's, have titles.
  for (int c = 0; c < 1902; ++c) {
    CColonne* column = table->AjouteNouvelleColonne((L"C" + std::to_wstring(c)).c_str(), kColumnKindEdit);
    if (c != 0 && c != 1901) column->SetTitre(L"");
  }
  CMenu& shown = NewMenu();
  table->AjouteMenuColonnes(&shown);
  table->NoteMenuAffiche(shown);
  ASSERT_EQ(shown.nGetNbOptions(), 1);
  CMenu* columns = shown.pclGetOption(0)->pclGetMenu();
  ASSERT_NE(columns, nullptr);
  ASSERT_EQ(columns->nGetNbOptions(), 2);
  EXPECT_EQ(columns->pclGetOption(1)->nGetIdOption(), kCopy);
  // The identifier alone is the copy's: the column stays.
  EXPECT_TRUE(table->bTraiteCommande(kCopy));
  EXPECT_TRUE(table->pclGetColonne(1901)->bEstAffichee());
  // Chosen in the columns sub-menu, its second option is column 1901's.
  EXPECT_TRUE(table->bTraiteCommandeParPosition(columns->hGetMenuNatif(), 1));
  EXPECT_FALSE(table->pclGetColonne(1901)->bEstAffichee());
  EXPECT_TRUE(table->pclGetColonne(0)->bEstAffichee());
}

TEST_F(TableMenu, AValueOfTheValueListIsTheOneTheMenuOfferedWhateverTheRowsBecame) {
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->nAjouteLignesTexte(L"Paris\r\nLyon\r\nPARIS\r\nNice", -1);
  table->InitColonneMenu(0);
  table->AjouteMenuValeurs(&NewMenu(), 0);
  // Paris and PARIS are one value, in the form met first.
  ASSERT_NE(Find(*menu, kFirstValue + 2), nullptr);
  EXPECT_EQ(Find(*menu, kFirstValue + 3), nullptr);
  // The first row goes before the choice: the third value offered is still Nice, which the rows left no longer have
  // at that place.
  ASSERT_TRUE(table->bSupprimeLigne(0, 0, nullptr));
  table->FiltreValeurListe(int32_t(kFirstValue + 2));
  ASSERT_EQ(table->nGetNbLignes(), 1);
  CChaine text;
  table->sGetTexteCellule(0, 0, text, 0);
  EXPECT_STREQ(text.pszOuVide(), L"Nice");
}

// A marked-up or rich-text title shows its plain text in the columns sub-menu, and the value list offers the plain
// texts of a column's rich text cells.
TEST_F(TableMenu, MarkedUpAndRichTextsShowTheirPlainTextInTheMenus) {
  table->AjouteNouvelleColonne(L"\x1BPG+Town\x1BPG-", kColumnKindEdit);
  CColonne* rich = table->AjouteNouvelleColonne(L"{\\rtf1\\ansi Big {\\b city}}", kColumnKindEdit);
  CValeur yes(1);
  ASSERT_TRUE(rich->pclGetChampCellule()->bSetProprieteParId(Property::RichText, yes, nullptr));
  table->nAjouteLignesTexte(L"Paris\t{\\rtf1\\ansi Old {\\i port}}\r\nLyon\tplain", -1);
  CMenu& shown = NewMenu();
  table->AjouteMenuColonnes(&shown);
  ASSERT_EQ(shown.nGetNbOptions(), 1);
  CMenu* columns = shown.pclGetOption(0)->pclGetMenu();
  ASSERT_NE(columns, nullptr);
  ASSERT_EQ(columns->nGetNbOptions(), 2);
  EXPECT_STREQ(columns->pclGetOption(0)->pszGetTexte(), L"Town");
  EXPECT_STREQ(columns->pclGetOption(1)->pszGetTexte(), L"Big city");
  table->InitColonneMenu(1);
  table->AjouteMenuValeurs(&NewMenu(), 1);
  const COptionMenu* first = Find(*menu, kFirstValue);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(std::wstring(first->pszGetTexte()).find(L"Old port"), std::wstring::npos) << first->pszGetTexte();
  EXPECT_EQ(std::wstring(first->pszGetTexte()).find(L"rtf"), std::wstring::npos);
}

// The filter button of a check-box column offers its checked and unchecked options, not a list of the values met:
// the first option filters on the checked boxes whatever the first row holds.
TEST_F(TableMenu, TheFilterButtonOfACheckBoxColumnOffersCheckedThenUnchecked) {
  table->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox);
  table->nAjouteLignesTexte(L"0\r\n1\r\n0", -1);
  table->InitColonneMenu(0);
  table->RempliMenuFiltre(&NewMenu(), kTableZoneTitleButton);
  const COptionMenu* first = Find(*menu, kFirstValue);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(std::wstring(first->pszGetTexte()).find(L"Checked"), 0u) << first->pszGetTexte();
  table->FiltreValeurListe(int32_t(kFirstValue));
  ASSERT_EQ(table->nGetNbLignes(), 1);
  CChaine text;
  table->sGetTexteCellule(0, 0, text, 0);
  EXPECT_STREQ(text.pszOuVide(), L"1");
}

// A text column's filter sub-menu offers the empty value right after "ends with", as the virtual machine's level
// allows from 18 on (and the library's level is never below 22); a number column's does not. The option keeps the
// rows whose text is empty.
TEST_F(TableMenu, ATextColumnsFilterOffersTheEmptyValueAfterEndsWith) {
  constexpr UINT kFilter = 31975, kEndsWith = 31981, kEmpty = 32048, kDifferent = 31982;
  const auto subMenu = [&](int32_t column) -> CMenu* {
    table->InitColonneMenu(column);
    table->RempliMenuFiltre(&NewMenu(), kTableZoneTitleButton);
    auto* filter = const_cast<COptionMenu*>(Find(*menu, kFilter));
    return filter ? filter->pclGetMenu() : nullptr;
  };
  const auto ids = [](CMenu& in) {
    std::vector<UINT> found;
    for (int32_t i = 0; i < in.nGetNbOptions(); ++i)
      if (!in.pclGetOption(i)->bSeparateur()) found.push_back(UINT(in.pclGetOption(i)->nGetIdOption()));
    return found;
  };
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->AjouteNouvelleColonne(L"Count", kColumnKindEdit);
  static_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule())->m_eTypeSaisie = kEditNumeric;
  table->nAjouteLignesTexte(L"Paris\t1\r\n\t2\r\nLyon\t3", -1);

  CMenu* text = subMenu(0);
  ASSERT_NE(text, nullptr);
  const std::vector<UINT> textIds = ids(*text);
  const auto ends = std::find(textIds.begin(), textIds.end(), kEndsWith);
  ASSERT_NE(ends, textIds.end());
  ASSERT_NE(ends + 1, textIds.end());
  EXPECT_EQ(*(ends + 1), kEmpty);
  ASSERT_NE(ends + 2, textIds.end());
  EXPECT_EQ(*(ends + 2), kDifferent);
  EXPECT_FALSE(const_cast<COptionMenu*>(Find(*text, kEmpty))->bEstInactive());

  CMenu* number = subMenu(1);
  ASSERT_NE(number, nullptr);
  const std::vector<UINT> numberIds = ids(*number);
  EXPECT_EQ(std::find(numberIds.begin(), numberIds.end(), kEmpty), numberIds.end());

  table->InitColonneMenu(0);
  ASSERT_TRUE(table->bTraiteCommande(uint16_t(kEmpty)));
  ASSERT_EQ(table->nGetNbLignes(), 1);
  CChaine cell;
  table->sGetTexteCellule(0, 1, cell, 0);
  EXPECT_STREQ(cell.pszOuVide(), L"2");
}

// The rating options of the menu filter a rating column on the number of stars chosen; an option past ten stars is
// none of them.
TEST_F(TableMenu, ARatingOptionKeepsTheRowsOfThatManyStars) {
  ASSERT_NE(table->AjouteNouvelleColonne(L"Stars", nIdType(ControlType::Rating)), nullptr);
  table->nAjouteLignesTexte(L"3\r\n5\r\n3\r\n1", -1);
  table->InitColonneMenu(0);
  constexpr uint16_t kThreeStars = 32024;
  EXPECT_FALSE(table->bTraiteCommande(32032)) << "no eleventh star";
  ASSERT_EQ(table->nGetNbLignes(), 4);
  EXPECT_TRUE(table->bTraiteCommande(kThreeStars));
  ASSERT_EQ(table->nGetNbLignes(), 2);
  for (int64_t row : {0, 1}) {
    CChaine text;
    table->sGetTexteCellule(row, 0, text, 0);
    EXPECT_STREQ(text.pszOuVide(), L"3") << row;
  }
}

// A combo column whose rows hold values apart from their texts offers the texts, and filters on the one chosen.
TEST_F(TableMenu, TheValueListOfAComboColumnOffersTheTextsItShows) {
  CColonne* column = table->AjouteNouvelleColonne(L"Town", kColumnKindCombo);
  auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  CChampListe* list = combo->pclGetListe();
  ASSERT_NE(list, nullptr);
  list->m_bValeurMemorisee = 1;
  combo->m_bSaisissable = 0;
  list->AjouteLigneAvecValeur(L"Paris", L"75");
  list->AjouteLigneAvecValeur(L"Lyon", L"69");
  table->nAjouteLignesTexte(L"75\r\n69\r\n75", -1);
  table->InitColonneMenu(0);
  table->AjouteMenuValeurs(&NewMenu(), 0);
  const COptionMenu* first = Find(*menu, kFirstValue);
  const COptionMenu* second = Find(*menu, kFirstValue + 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(std::wstring(first->pszGetTexte()).find(L"Paris"), std::wstring::npos) << first->pszGetTexte();
  EXPECT_NE(std::wstring(second->pszGetTexte()).find(L"Lyon"), std::wstring::npos) << second->pszGetTexte();
  EXPECT_EQ(Find(*menu, kFirstValue + 2), nullptr);
  // The value chosen is a text the combo shows: the rows whose values it shows stay.
  table->FiltreValeurListe(int32_t(kFirstValue));
  ASSERT_EQ(table->nGetNbLignes(), 2);
  CChaine text;
  table->sGetTexteCellule(1, 0, text, 0);
  EXPECT_STREQ(text.pszOuVide(), L"75");
  // Typed over the title, a kind compares the shown texts too.
  table->SetFiltre(0, kFilterStartsWith, CValeur(L"ly"));
  ASSERT_EQ(table->nGetNbLignes(), 1);
  table->sGetTexteCellule(0, 0, text, 0);
  EXPECT_STREQ(text.pszOuVide(), L"69");
}

// The plain text of a rich text column's cells is what its filter compares.
TEST_F(TableMenu, ARichTextColumnIsFilteredOnItsPlainText) {
  CColonne* rich = table->AjouteNouvelleColonne(L"Notes", kColumnKindEdit);
  CValeur yes(1);
  ASSERT_TRUE(rich->pclGetChampCellule()->bSetProprieteParId(Property::RichText, yes, nullptr));
  table->nAjouteLignesTexte(L"{\\rtf1\\ansi Old {\\i port}}\r\n{\\rtf1\\ansi New town}\r\nplain port", -1);
  table->SetFiltre(0, kFilterEqual, CValeur(L"old port"));
  EXPECT_EQ(table->nGetNbLignes(), 1);
  table->SetFiltre(0, kFilterContains, CValeur(L"port"));
  EXPECT_EQ(table->nGetNbLignes(), 2);
  table->SetFiltre(0, kFilterContains, CValeur(L"rtf"));
  EXPECT_EQ(table->nGetNbLignes(), 0) << "the RTF source is not what the user reads";
}

TEST_F(TableMenu, TheExportsFollowTheTransposedDisplayAndTheBlockedFeatures) {
  constexpr UINT kSheet = 31904, kDocument = 31905, kXml = 31906;
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->nAjouteLignesTexte(L"Paris\r\nLyon", -1);
  table->AjouteMenuExport(&NewMenu());
  for (UINT command : {kSheet, kDocument, kXml}) {
    ASSERT_NE(Find(*menu, command), nullptr) << command;
    EXPECT_EQ(const_cast<COptionMenu*>(Find(*menu, command))->nGetEtat(), ox::kOptionActive) << command;
  }
  // A transposed table has no document export.
  table->SetTransposee(true);
  table->AjouteMenuExport(&NewMenu());
  EXPECT_NE(Find(*menu, kSheet), nullptr);
  EXPECT_EQ(Find(*menu, kDocument), nullptr);
  EXPECT_NE(Find(*menu, kXml), nullptr);
  table->SetTransposee(false);
  // The spreadsheet export blocked for the control: the others stay.
  table->pclGetEnsembleBloquePropre()->Ajoute(0);
  table->AjouteMenuExport(&NewMenu());
  EXPECT_EQ(Find(*menu, kSheet), nullptr);
  EXPECT_NE(Find(*menu, kDocument), nullptr);
  EXPECT_NE(Find(*menu, kXml), nullptr);
  // All three blocked: nothing, not even the separator.
  table->pclGetEnsembleBloquePropre()->Ajoute(1);
  table->pclGetEnsembleBloquePropre()->Ajoute(2);
  table->AjouteMenuExport(&NewMenu());
  EXPECT_EQ(menu->nGetNbOptions(), 0);
}

TEST_F(TableMenu, TheFiltersSummaryNamesEachFilteredColumnItsKindAndItsValue) {
  table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  ASSERT_TRUE(table->bRestaureFiltre(L"1\tTown\t31979\tPar\t110"));
  const CChaine summary = table->sGetResumeFiltre();
  EXPECT_NE(std::wstring(summary.pszOuVide()).find(L"\x1BPG+Town\x1BPG- starts with \x1BPG+Par\x1BPG-"),
            std::wstring::npos)
      << summary.pszOuVide();
}

}  // namespace
}  // namespace ox::test
