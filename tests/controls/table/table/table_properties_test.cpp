// The properties that a table answers on top of the list box's, written and read by number as the program does:
// its row and selection colour texts, its text colour and the reset of the cells' own colours, its state 5, its
// column links, its multiple selection, its title angle and its kept options.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_painter.h"
#include "draw/elements/table_element.h"
#include "draw/text/cell_attributes.h"

namespace ox::test {
namespace {

// Each test writes a property through Set, by number as a program would, then checks the result in
// two ways: by reading it back through Get, Integer or Text, and by looking at the table's own
// fields and its style element. They share one starting point, a table of three edit columns and
// three rows. GoogleTest builds a new fixture object for each test, so a colour, mode or selection
// left by one test never reaches the next.
class TableProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    // The columns come before the rows, so that each tab-separated text finds a column for each of
    // its fields: "2\tLyon\t6" gives Code 2, Town Lyon and Price 6 in row 1, as rows count from 0.
    for (const wchar_t* name : {L"Code", L"Town", L"Price"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
    for (const wchar_t* row : {L"1\tParis\t3", L"2\tLyon\t6", L"3\tNice\t9"}) table->nAjouteLigneTexte(row, 0);
    style = table->pclGetStyleTable();
    ASSERT_NE(style, nullptr);
  }
  // Gives back the reference that the fixture holds on the table. The style element was only
  // borrowed from the table, so it has no release of its own and must not be used after this.
  void TearDown() override { table->nLibereReference(); }

  // The setter receives a local copy, so a test can pass a temporary, and whatever the call does
  // to its argument stays in here.
  void Set(Property property, const CValeur& value) {
    CValeur copy(value);
    table->SetProprieteParId(property, copy);
  }
  CValeur Get(Property property) {
    CValeur value;
    table->GetProprieteParId(property, value);
    return value;
  }
  int32_t Integer(Property property) { return nValeurEntier(Get(property)); }
  // The characters are copied into the returned string while both the value from Get and the
  // holder still exist; the temporary value ends with this statement, so the bare pointer must not
  // be returned.
  std::wstring Text(Property property) {
    CValeur holder;
    return pszValeurEnChaine(Get(property), holder);
  }

  CChampTable* table = nullptr;
  CElementStyleTable* style = nullptr;
};

TEST_F(TableProperties, AColourTextSetsTheRowAndAlternateRowColoursAndTheSelectionsColours) {
  // Rows: text red then green, backgrounds blue then yellow. The caption list's number takes it as the caption.
  Set(Property::Captions, CValeur(L"\x1F"
                                  L"C\x1B"
                                  L"FRGB(1,1,1)"));
  EXPECT_EQ(styleLigne(*style).nGetCouleur(), RGB(1, 1, 1));
  // C addresses the row colours, F a text colour and T a background. The first colour of a letter
  // goes to the row style and the second to the alternate one: F gives red then green, T blue then
  // yellow.
  Set(Property::Caption, CValeur(L"\x1F"
                                 L"C\x1B"
                                 L"FRGB(255,0,0)\x1B"
                                 L"FRGB(0,255,0)\x1BTRGB(0,0,255)"
                                 L"\x1BTRGB(255,255,0)text"));
  EXPECT_EQ(styleLigne(*style).nGetCouleur(), RGB(255, 0, 0));
  EXPECT_EQ(styleLigneImpaire(*style).nGetCouleur(), RGB(0, 255, 0));
  EXPECT_EQ(styleLigne(*style).nGetCouleurFond(), RGB(0, 0, 255));
  EXPECT_EQ(styleLigneImpaire(*style).nGetCouleurFond(), RGB(255, 255, 0));
  // One number cannot stand for both red and green, so the read answers 0. That is also the value
  // of black, so a 0 read here does not prove that the rows are black.
  EXPECT_EQ(Integer(Property::TextColour), 0) << "the two row styles differ";
  EXPECT_EQ(Integer(Property::BackgroundColour), 0);

  // The selection takes the last colour of each letter; an absent letter leaves its colour alone.
  const uint32_t background = styleLigneSelectionnee(*style).nGetCouleurFond();
  // B in place of C addresses the selection. F comes twice, so the later RGB(4,5,6) is the one
  // that stays, and with no T the background saved above must be unchanged.
  Set(Property::TextColour, CValeur(L"\x1F"
                                    L"B\x1B"
                                    L"FRGB(1,2,3)\x1B"
                                    L"FRGB(4,5,6)"));
  EXPECT_EQ(styleLigneSelectionnee(*style).nGetCouleur(), RGB(4, 5, 6));
  EXPECT_EQ(styleLigneSelectionnee(*style).nGetCouleurFond(), background);
  EXPECT_EQ(styleLigne(*style).nGetCouleur(), RGB(255, 0, 0)) << "a selection text is no row colour";

  // A plain colour goes to both row styles and reads back; a background the same.
  Set(Property::TextColour, CValeur(int32_t(RGB(10, 20, 30))));
  // The plain number replaced both red and green, so the two row styles agree again and the read
  // gives the colour instead of 0.
  EXPECT_EQ(Integer(Property::TextColour), int32_t(RGB(10, 20, 30)));
  Set(Property::BackgroundColour, CValeur(int32_t(RGB(40, 50, 60))));
  EXPECT_EQ(styleLigneImpaire(*style).nGetCouleurFond(), RGB(40, 50, 60));
  EXPECT_EQ(Integer(Property::BackgroundColour), int32_t(RGB(40, 50, 60)));
}

TEST_F(TableProperties, TextColourMinusThreeDropsEveryCellsOwnColoursAndKeepsTheRows) {
  Set(Property::TextColour, CValeur(int32_t(RGB(10, 20, 30))));
  table->SetCouleurFondLigne(1, RGB(200, 0, 0));
  // Proves that colouring row 1 did create attributes for its cells; without this the null checks
  // below could pass with nothing ever dropped.
  ASSERT_NE(table->pclGetCellulesMemoire(1)[0].pclInfo, nullptr);
  // -3 acts as a command here and is not stored as a colour: the cells lose their attributes,
  // while the row styles still read RGB(10,20,30) at the end.
  Set(Property::TextColour, CValeur(-3));
  for (int64_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column < 3; ++column)
      EXPECT_EQ(table->pclGetCellulesMemoire(row)[column].pclInfo, nullptr) << row << ", " << column;
  EXPECT_EQ(Integer(Property::TextColour), int32_t(RGB(10, 20, 30)));
}

TEST_F(TableProperties, StateFiveReadsBackWhileTheControlActsAsInStateOne) {
  Set(Property::State, CValeur(5));
  EXPECT_EQ(Integer(Property::State), 5);
  // The number written and the state acted on are kept apart: the property still answers 5 while
  // the display state is the one without input.
  EXPECT_EQ(table->EtatAffichage().nEtat, kStateNoInput);
  Set(Property::State, CValeur(1));
  EXPECT_EQ(Integer(Property::State), 1);
  // 5 is written again so that SetEtat has a kept number to override; if that number outlived the
  // call, the next read would give 5 and not 0.
  Set(Property::State, CValeur(5));
  table->SetEtat(kStateActive);
  EXPECT_EQ(Integer(Property::State), 0) << "a state set by the code is the table's again";
  EXPECT_TRUE(table->bEtatValide(5));
  EXPECT_FALSE(table->bEtatValide(6));
}

TEST_F(TableProperties, ColumnLinksAreOnePerColumnJoinedWithABar) {
  Set(Property::DisplayedItem, CValeur(L"Customer.Code|Customer.Town|Customer.Price"));
  EXPECT_EQ(Text(Property::DisplayedItem), L"Customer.Code|Customer.Town|Customer.Price");
  // Fewer parts clear the links of the columns after them; more are ignored.
  Set(Property::DisplayedItem, CValeur(L"Order.Code"));
  // The text has one part for each column even when a link is empty, so three columns always give
  // two bars.
  EXPECT_EQ(Text(Property::DisplayedItem), L"Order.Code||");
  Set(Property::DisplayedItem, CValeur(L"a|b|c|d"));
  EXPECT_EQ(Text(Property::DisplayedItem), L"a|b|c");
}

TEST_F(TableProperties, MultipleSelectionOffKeepsTheCurrentRowAndSwitchesTheModeInItsPair) {
  // Row 1 is selected first, and rows 0 and 2 are added around it. The row that survives is
  // therefore neither the lowest, the highest nor the last added, which shows that the current row
  // is what is kept.
  table->SelectionneLigne(1);
  table->AjouteSelection(0);
  table->AjouteSelection(2);
  table->m_nModeSelection = kTableSelectionMultiple;
  EXPECT_TRUE(bValeurBooleen(Get(Property::MultipleSelection)));
  Set(Property::MultipleSelection, CValeur(int32_t(0)));
  EXPECT_FALSE(table->bEstLigneSelectionnee(0));
  EXPECT_TRUE(table->bEstLigneSelectionnee(1));
  EXPECT_FALSE(table->bEstLigneSelectionnee(2));
  EXPECT_EQ(table->m_nModeSelection, kTableSelectionSingle);
  // Writing 0 twice shows that the value picks a mode of the pair and does not toggle it: a toggle
  // would return to multiple here.
  Set(Property::MultipleSelection, CValeur(int32_t(0)));
  EXPECT_EQ(table->m_nModeSelection, kTableSelectionSingle);
  Set(Property::MultipleSelection, CValeur(int32_t(1)));
  EXPECT_EQ(table->m_nModeSelection, kTableSelectionMultiple);
  // A table without selection keeps its mode.
  table->m_nModeSelection = kTableSelectionNone;
  Set(Property::MultipleSelection, CValeur(int32_t(1)));
  EXPECT_EQ(table->m_nModeSelection, kTableSelectionNone);
}

TEST_F(TableProperties, TheTitleAngleStaysBetweenNoughtAndNinetyAndSlantsOnlyAnUprightTable) {
  const struct {
    double written, kept;
  } cases[] = {{120.0, 90.0}, {-5.0, 0.0}, {30.0, 30.0}};
  // 120 is cut to 90 and -5 is raised to 0. The case of 30 has to stay last, as it leaves the
  // table with a real angle for the checks after the loop.
  for (const auto& c : cases) {
    Set(Property::TitleAngle, CValeur(c.written));
    EXPECT_EQ(rValeurReel(Get(Property::TitleAngle)), c.kept) << c.written;
  }
  EXPECT_TRUE(table->bAngleTitreActif());
  // Only the orientation changes, and the angle of 30 is still set, so the false answer comes from
  // the transposition alone.
  table->m_bTransposee = 1;
  EXPECT_FALSE(table->bAngleTitreActif());
}

TEST_F(TableProperties, KeptOptionsReadBackAsWritten) {
  Set(Property::DescriptionInteger111, CValeur(7));
  EXPECT_EQ(Integer(Property::DescriptionInteger111), 7);
  CValeur options;
  // The qualified call goes past the table's own override and reads the list box's options. Both
  // writes below start from this one value, so they differ only in bit 0x1000.
  table->CChampListe::GetProprieteParId(Property::Options, options);
  Set(Property::Options, CValeur(int32_t(nValeurEntier(options) | 0x1000)));
  EXPECT_NE(Integer(Property::Options) & 0x1000, 0);
  Set(Property::Options, CValeur(int32_t(nValeurEntier(options) & ~0x1000)));
  EXPECT_EQ(Integer(Property::Options) & 0x1000, 0);
  Set(Property::ColourCode329, CValeur(int32_t(kCouleurDefaut)));
  EXPECT_EQ(Integer(Property::ColourCode329), -1);
  Set(Property::ColourCode329, CValeur(int32_t(RGB(1, 2, 3))));
  EXPECT_EQ(Integer(Property::ColourCode329), int32_t(RGB(1, 2, 3)));
  Set(Property::RowDetailWindow, CValeur(L"OrderDetail"));
  EXPECT_EQ(Text(Property::RowDetailWindow), L"OrderDetail");
  Set(Property::Unknown171, CValeur(L"frame.png"));
  EXPECT_EQ(Text(Property::Unknown171), L"frame.png");
  // Writing the picture's name also turned the style's frame into an image frame, a side effect
  // that reading the text back would not show.
  EXPECT_EQ(style->cadre().nGenre, kFrameImage);
  Set(Property::AutomaticTotals, CValeur(int32_t(0)));
  EXPECT_FALSE(bValeurBooleen(Get(Property::AutomaticTotals)));
  Set(Property::AutomaticTotals, CValeur(int32_t(1)));
  EXPECT_TRUE(bValeurBooleen(Get(Property::AutomaticTotals)));
}

// The column count is the table's to answer; a program writing it goes to the list box's setter, which lays out a
// single-column list as it was: no error, and the table keeps its columns and its one column of rows.
TEST_F(TableProperties, WritingTheColumnCountIsAcceptedAndChangesNothing) {
  EXPECT_EQ(Integer(Property::ColumnCount), 3);
  for (int32_t written : {2, 5, 0, -1}) {
    EXPECT_NO_THROW(Set(Property::ColumnCount, CValeur(written))) << written;
    EXPECT_EQ(Integer(Property::ColumnCount), 3) << written;
    EXPECT_FALSE(table->bMultiColonne()) << written;
  }
}

TEST_F(TableProperties, TheRowWalkStopsWhenTheFunctionAnswersFalse) {
  std::vector<int64_t> seen;
  EXPECT_TRUE(table->ParcourtLignes([&](int64_t row) { return seen.push_back(row), true; }, 0));
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1, 2}));
  seen.clear();
  // The comma expression records the row before it gives the answer. Row 0 answers true, row 1
  // answers false, so row 1 is still seen, row 2 is not, and the walk itself returns false.
  EXPECT_FALSE(table->ParcourtLignes([&](int64_t row) { return seen.push_back(row), row < 1; }, 0));
  EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
}

TEST_F(TableProperties, AFontGivenWithAColourGivesItsBackgroundToTheItemAndBothRowStyles) {
  LOGFONTW font{};
  // A negative height asks GDI for a character height of 20 units, without the internal leading
  // that a positive cell height includes.
  font.lfHeight = -20;
  wcscpy_s(font.lfFaceName, L"Arial");
  table->SetPolice(font, RGB(9, 8, 7));
  for (CStyleTexte* text : {&style->ligne.styleNormal, &styleLigne(*style), &styleLigneImpaire(*style)})
    EXPECT_EQ(text->nGetCouleurFond(), RGB(9, 8, 7));
  // The selected row's font follows the ordinary row's height, though its background is not among
  // the three checked above.
  EXPECT_EQ(styleLigneSelectionnee(*style).police().nGetHauteur(), styleLigne(*style).police().nGetHauteur());
  // A colour that is not set leaves the backgrounds.
  table->SetPolice(font, kKeepColour);
  EXPECT_EQ(styleLigne(*style).nGetCouleurFond(), RGB(9, 8, 7));
}

TEST_F(TableProperties, VerticalReadsTrueUntilTheRowsAreTransposedAndBackAgain) {
  EXPECT_TRUE(bValeurBooleen(Get(Property::Vertical)));
  Set(Property::Vertical, CValeur(int32_t(0)));
  EXPECT_FALSE(bValeurBooleen(Get(Property::Vertical)));
  // The property is the inverse of the field: Vertical 0 stores 1 in m_bTransposee, and Vertical 1
  // stores 0.
  EXPECT_EQ(table->m_bTransposee, 1);
  Set(Property::Vertical, CValeur(int32_t(1)));
  EXPECT_TRUE(bValeurBooleen(Get(Property::Vertical)));
  EXPECT_EQ(table->m_bTransposee, 0);
}

TEST_F(TableProperties, TheCharacterSetReachesEveryColumnsCellControl) {
  Set(Property::CharacterSet, CValeur(int32_t(TURKISH_CHARSET)));
  for (int32_t c = 0; c < table->m_nNbColonnes; ++c) {
    // The value is read from each column's own cell control and not from the table, which shows
    // that it was really passed on.
    CChamp* cell = table->m_tabColonnes[c]->pclGetChampCellule();
    ASSERT_NE(cell, nullptr) << c;
    CValeur read;
    ASSERT_TRUE(cell->bGetProprieteParId(Property::CharacterSet, read, nullptr)) << c;
    EXPECT_EQ(nValeurEntier(read), TURKISH_CHARSET) << c;
  }
}

TEST_F(TableProperties, TheRowDetailIndentIsALengthThatIsNeverNegative) {
  EXPECT_EQ(Integer(Property::RowDetailIndent), 0);
  const struct {
    int32_t written, read;
  } cases[] = {{12, 12}, {0, 0}, {-5, 0}, {40, 40}};
  for (const auto& c : cases) {
    Set(Property::RowDetailIndent, CValeur(c.written));
    EXPECT_EQ(Integer(Property::RowDetailIndent), c.read) << c.written;
    EXPECT_GE(table->m_nRetraitDetailLigne, 0) << c.written;
  }
}

// A cell's background number answers the kind of its own attributes; a cell without them answers 0.
TEST_F(TableProperties, ACellsBackgroundReadsTheKindOfItsOwnAttributes) {
  // The element is made before the cell has any attributes, and the same element later reports
  // each kind, so it looks them up at every read. Elements are reference counted and are given
  // back with nLibereReference, not delete.
  auto* cell = new CElementCellule(table, 1, 1);
  CValeur read;
  cell->GetProprieteParId(Property::TextMargin, read);
  EXPECT_EQ(nValeurEntier(read), 0) << "no attributes yet";
  CInfoCellule* info = table->pclCreeInfoCellule(1, 1);
  ASSERT_NE(info, nullptr);
  for (int32_t kind : {kGenreCelluleFond, kGenreCelluleBoutonPremier, 0}) {
    info->SetGenre(kind);
    cell->GetProprieteParId(Property::TextMargin, read);
    EXPECT_EQ(nValeurEntier(read), kind);
  }
  auto* other = new CElementCellule(table, 2, 1);
  other->GetProprieteParId(Property::TextMargin, read);
  EXPECT_EQ(nValeurEntier(read), 0) << "another row's cell has none";
  other->nLibereReference();
  cell->nLibereReference();
}

// A cell's horizontal position is its column's left edge: the second column starts where the first one ends.
TEST_F(TableProperties, ACellsXIsItsColumnsLeftEdge) {
  auto x = [&](int32_t column) {
    auto* cell = new CElementCellule(table, 0, column);
    CValeur read;
    cell->GetProprieteParId(Property::X, read);
    cell->nLibereReference();
    return nValeurEntier(read);
  };
  auto* first = new CElementCellule(table, 0, 0);
  CValeur width;
  first->GetProprieteParId(Property::Width, width);
  first->nLibereReference();
  ASSERT_GT(nValeurEntier(width), 0);
  // Differences are compared, so the test does not depend on where the first column starts.
  EXPECT_EQ(x(1) - x(0), nValeurEntier(width));
  EXPECT_EQ(x(2) - x(1), nValeurEntier(width)) << "the columns have the same default width";
}

// A row element's caption is the special row's caption; an ordinary row has none and a write leaves it so.
TEST_F(TableProperties, ARowsCaptionIsTheSpecialRowsCaption) {
  auto text = [](CObjet& element, Property property) {
    CValeur value, holder;
    element.GetProprieteParId(property, value);
    return std::wstring(pszValeurEnChaine(value, holder));
  };
  auto* special = new CElementColonne(table, kTableSpecialRowFirst);
  auto* plain = new CElementColonne(table, 1);
  for (Property property : {Property::Caption, Property::Captions}) {
    SCOPED_TRACE(int(property));
    // Each pass writes a different text, so the second cannot succeed on the "Total" left by the
    // first. Both property numbers must then read the new one, as they share a single caption.
    const wchar_t* caption = property == Property::Caption ? L"Total" : L"Sum";
    CValeur value(caption);
    special->SetProprieteParId(property, value);
    EXPECT_EQ(text(*special, Property::Caption), caption);
    EXPECT_EQ(text(*special, Property::Captions), caption);
    EXPECT_STREQ(table->pszGetLibelleLigneSpeciale(0), caption);
    CValeur other(L"Row");
    plain->SetProprieteParId(property, other);
    EXPECT_EQ(text(*plain, property), L"");
    EXPECT_STREQ(table->pszGetLibelleLigneSpeciale(0), caption) << "an ordinary row's write touches no special row";
  }
  plain->nLibereReference();
  special->nLibereReference();
}

// A row's background colour reads as RGB from its first cell's own colour, else from its row style; no row reads 0.
TEST_F(TableProperties, ARowsBackgroundReadsItsFirstCellsOwnColourAsRgb) {
  // A new element is made for each read, so the colour has to come from the table and not from
  // something that the writing element kept.
  auto read = [&](int64_t row) {
    auto* element = new CElementColonne(table, row);
    CValeur value;
    element->GetProprieteParId(Property::BackgroundColour, value);
    element->nLibereReference();
    return nValeurEntier(value);
  };
  Set(Property::BackgroundColour, CValeur(int32_t(RGB(40, 50, 60))));
  EXPECT_EQ(read(1), int32_t(RGB(40, 50, 60))) << "the row style's";
  auto* row = new CElementColonne(table, 1);
  CValeur own(int32_t(RGB(1, 2, 3)));
  row->SetProprieteParId(Property::BackgroundColour, own);
  EXPECT_EQ(read(1), int32_t(RGB(1, 2, 3)));
  EXPECT_EQ(read(0), int32_t(RGB(40, 50, 60))) << "another row keeps the style's";
  CValeur reset(-3);
  row->SetProprieteParId(Property::BackgroundColour, reset);
  // On a row, -3 stores the default colour, read as -1, and does not bring back the style's
  // RGB(40,50,60). Written to the whole table as its text colour, the same number drops the cells'
  // attributes instead.
  EXPECT_EQ(read(1), -1) << "-3 is the default colour";
  row->nLibereReference();
  EXPECT_EQ(read(-1), 0) << "no row";
}

// A row's character set gives every cell of the row attributes of their own, in its code page; other rows none.
TEST_F(TableProperties, ARowsCharacterSetReachesEveryCellOfTheRow) {
  auto* row = new CElementColonne(table, 2);
  CValeur charset(int32_t(GREEK_CHARSET));
  row->SetProprieteParId(Property::CharacterSet, charset);
  for (int32_t c = 0; c < table->nGetNbColonnes(); ++c) {
    EXPECT_NE(table->pclGetInfoCellule(2, c), nullptr) << c;
    // Row 1 is checked beside row 2 because attributes are made only on demand: a null here shows
    // that the write did not spread to the neighbouring row.
    EXPECT_EQ(table->pclGetInfoCellule(1, c), nullptr) << c;
  }
  row->nLibereReference();
}

}  // namespace
}  // namespace ox::test
