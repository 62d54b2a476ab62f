// The list box's own properties, read and written by number through the library as the virtual machine does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/list/list/list.h"
#include "draw/elements/list_element.h"

namespace ox::test {
namespace {

using Rowset = std::vector<int64_t>;

// Each test gets its own list, made by the control factory without a window. Get and Set go
// through the property number, while the tests also write members such as m_nNbColonnes or
// m_bMultiSelection directly, to put the list in a state that the property under test then has to
// respect or change.
class ListProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
  }
  void TearDown() override {
    // The list is still null when its creation failed in SetUp, because TearDown runs even then.
    // Otherwise the fixture gives back its reference here, once per test.
    if (list) list->nLibereReference();
  }
  void Fill(std::initializer_list<const wchar_t*> texts) {
    for (const wchar_t* text : texts) list->nAjouteTexte(text, 0);
  }
  CValeur Get(Property p) {
    CValeur v;
    list->GetProprieteParId(p, v);
    return v;
  }
  void Set(Property p, CValeur v) { list->SetProprieteParId(p, v); }
  static CValeur Bool(bool b) {
    CValeur v;
    v.SetType1(b);
    return v;
  }
  // The value is turned into text with porteur as a second value at hand. The characters are
  // copied into the returned string before both values go out of scope, and a null pointer becomes
  // an empty text.
  std::wstring Text(Property p) {
    CValeur v = Get(p);
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(v, porteur);
    return psz ? psz : L"";
  }
  // Asks for the first, second and further selected row until the list answers -1. The rows keep
  // the order the list gives them in, so a comparison with a Rowset checks order as well as
  // content.
  Rowset Chosen() {
    Rowset rows;
    for (int64_t i = 0, r; (r = list->nGetLigneSelectionnee(i)) != -1; ++i) rows.push_back(r);
    return rows;
  }
  // The mask 0x4C000 is 0x40000, 0x8000 and 0x4000 together, so other bits of the format don't
  // disturb the comparison. Only the normal row style is read here; the selected one needs its own
  // check.
  uint32_t Ellipsis() { return list->pclGetStyleListe()->ligne.styleNormal.nGetFormatSupplementaire() & 0x4C000; }
  CChampListe* list = nullptr;
};

TEST_F(ListProperties, TheEmptyTestTheCountAndTheContentModes) {
  EXPECT_TRUE(bValeurBooleen(Get(Property::Empty)));
  Fill({L"a", L"b"});
  EXPECT_FALSE(bValeurBooleen(Get(Property::Empty)));
  EXPECT_EQ(nValeurEntier(Get(Property::Count)), 2);
  EXPECT_TRUE(bValeurBooleen(Get(Property::MemoryContent)));
  // Switching memory content off and writing RangeStart act on the same m_nModeContenu, which is
  // why the mode reads back through RangeStart too.
  Set(Property::MemoryContent, Bool(false));
  EXPECT_EQ(list->m_nModeContenu, kListRowsBound);
  EXPECT_EQ(nValeurEntier(Get(Property::RangeStart)), kListRowsBound);
  // A bound list that shows its extra row counts it.
  list->m_bLigneVide = 1;
  EXPECT_EQ(list->nGetNombreElements64(), list->m_nNbLignes + 1);
  list->m_bLigneVide = 0;
  // A mode outside the accepted ones leaves the current mode as it was, whether it is too high or
  // negative; 3, written afterwards, is taken.
  for (int32_t ignored : {4, -1, 100}) {
    Set(Property::RangeStart, CValeur(ignored));
    EXPECT_EQ(list->m_nModeContenu, kListRowsBound) << ignored;
  }
  Set(Property::RangeStart, CValeur(3));
  EXPECT_EQ(list->m_nModeContenu, kListRowsOfVariable);
}

TEST_F(ListProperties, TheInitialContentReadsBackWithCrLfLineEnds) {
  Set(Property::InitialContent, CValeur(L"Paris\nLyon\r\nNice\n"));
  // The lone line feeds after Paris and Nice gain a carriage return, the pair after Lyon is not
  // doubled, and the line end after the last row stays.
  EXPECT_EQ(Text(Property::InitialContent), L"Paris\r\nLyon\r\nNice\r\n");
}

TEST_F(ListProperties, TheContentAsOneTextReplacesAndGivesEveryRow) {
  Fill({L"old"});
  Set(Property::SecondLine, CValeur(L"one\r\ntwo\r\nthree"));
  EXPECT_EQ(list->nGetNbLignes(), 3);
  // The rows are joined with line ends between them and none after the last, and the earlier row
  // "old" is gone.
  EXPECT_EQ(Text(Property::SecondLine), L"one\r\ntwo\r\nthree");
}

TEST_F(ListProperties, SortingSortsOnceWhenItIsSwitchedOn) {
  Fill({L"Nice", L"Brest", L"Metz"});
  Set(Property::Sorted, Bool(true));
  EXPECT_TRUE(bValeurBooleen(Get(Property::Sorted)));
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"Brest");
  EXPECT_STREQ(list->pszGetTexteLigne(2), L"Nice");
  Set(Property::CueText, CValeur(0));
  EXPECT_EQ(nValeurEntier(Get(Property::CueText)), 0);
}

TEST_F(ListProperties, OnlyTheKnownEllipsisFormatsAreTaken) {
  for (int32_t format : {0x8000, 0x4000, 0x40000, 0}) {
    Set(Property::Ellipsis, CValeur(format));
    EXPECT_EQ(Ellipsis(), uint32_t(format));
    EXPECT_EQ(list->pclGetStyleListe()->ligne.styleSecond.nGetFormatSupplementaire() & 0x4C000, uint32_t(format));
  }
  Set(Property::Ellipsis, CValeur(0x8000));
  // 0xC000 joins two formats that are each accepted alone. Starting from 0x8000 makes a refusal
  // visible: the old format has to remain, not fall back to 0.
  for (int32_t refused : {1, 0xC000, 0x8001}) {
    Set(Property::Ellipsis, CValeur(refused));
    EXPECT_EQ(Ellipsis(), 0x8000u) << refused;
  }
}

// The two properties treat a bad value differently: a height of 0 or -5 is ignored and 30 stays,
// while a margin of -3 replaces the 6 with 0.
TEST_F(ListProperties, ARowHeightMustBePositiveAndTheMarginIsNeverNegative) {
  Set(Property::RowHeight, CValeur(30));
  EXPECT_EQ(nValeurEntier(Get(Property::RowHeight)), 30);
  for (int32_t refused : {0, -5}) {
    Set(Property::RowHeight, CValeur(refused));
    EXPECT_EQ(nValeurEntier(Get(Property::RowHeight)), 30) << refused;
  }
  Set(Property::TextMargin, CValeur(6));
  EXPECT_EQ(nValeurEntier(Get(Property::TextMargin)), 6);
  Set(Property::TextMargin, CValeur(-3));
  EXPECT_EQ(nValeurEntier(Get(Property::TextMargin)), 0);
}

TEST_F(ListProperties, TheColumnCountChangesOnlyForAMultiColumnList) {
  Set(Property::ColumnCount, CValeur(3));
  EXPECT_EQ(nValeurEntier(Get(Property::ColumnCount)), 1) << "a single-column list";
  // The member is set directly because the property can't turn a single-column list into a
  // multi-column one. It can't go back either: writing 1 leaves 2 columns, and 4 is taken.
  list->m_nNbColonnes = 2;
  Set(Property::ColumnCount, CValeur(1));
  EXPECT_EQ(list->m_nNbColonnes, 2);
  Set(Property::ColumnCount, CValeur(4));
  EXPECT_EQ(list->m_nNbColonnes, 4);
}

// Rows 5, 2 and 7 are selected in that order. Row 5 remains because it is the current row, not
// because it is the lowest or the last one added. On a list, the property SavedWhenHidden switches
// m_bMultiSelection.
TEST_F(ListProperties, LeavingMultipleSelectionKeepsTheCurrentRowAlone) {
  for (int i = 0; i < 9; ++i) list->nAjouteTexte(std::to_wstring(i).c_str(), 0);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(5);
  list->AjouteSelection(2);
  list->AjouteSelection(7);
  Set(Property::SavedWhenHidden, Bool(false));
  EXPECT_EQ(list->m_bMultiSelection, 0);
  EXPECT_EQ(Chosen(), (Rowset{5}));
  Set(Property::SavedWhenHidden, Bool(true));
  EXPECT_EQ(list->m_bMultiSelection, 1);
}

// While m_bLibelleBulle is set, the same number writes and reads a separate text, so "own" comes
// back untouched once the flag is cleared.
TEST_F(ListProperties, TheTooltipIsTheRangeTipsTextWhileItsEventRuns) {
  Set(Property::Tooltip, CValeur(L"own"));
  list->m_bLibelleBulle = 1;
  Set(Property::Tooltip, CValeur(L"rows 1 to 25"));
  EXPECT_EQ(Text(Property::Tooltip), L"rows 1 to 25");
  list->m_bLibelleBulle = 0;
  EXPECT_EQ(Text(Property::Tooltip), L"own");
}

TEST_F(ListProperties, TipsPixelScrollingAndTheProportionalThumb) {
  for (bool b : {false, true}) {
    Set(Property::RowTooltips, Bool(b));
    EXPECT_EQ(bValeurBooleen(Get(Property::RowTooltips)), b);
    Set(Property::PixelScrolling, Bool(b));
    EXPECT_EQ(bValeurBooleen(Get(Property::PixelScrolling)), b);
  }
  // One member feeds two properties: bit 0x10 of Options and the whole of RichTextSwitch.
  list->m_bAscenseurProportionnel = 1;
  EXPECT_TRUE(nValeurEntier(Get(Property::Options)) & 0x10);
  EXPECT_TRUE(bValeurBooleen(Get(Property::RichTextSwitch)));
  Set(Property::RichTextSwitch, Bool(false));
  EXPECT_FALSE(bValeurBooleen(Get(Property::RichTextSwitch)));
}

TEST_F(ListProperties, TheTextPlacementGoesToBothRowStyles) {
  Set(Property::HorizontalAlignment, CValeur(2));
  Set(Property::VerticalAlignment, CValeur(1));
  EXPECT_EQ(nValeurEntier(Get(Property::HorizontalAlignment)), 2);
  EXPECT_EQ(nValeurEntier(Get(Property::VerticalAlignment)), 1);
  const CElementStyleListe& style = *list->pclGetStyleListe();
  // One write has to reach both styles, or a row's text would shift when the row becomes selected.
  for (const CStyleTexte* row : {&style.ligne.styleNormal, &style.ligne.styleSecond}) {
    EXPECT_EQ(row->nGetAlignementH(), 2);
    EXPECT_EQ(row->nGetAlignementV(), 1);
  }
}

TEST_F(ListProperties, LeavingTheRowsReadFromASourceDeletesThem) {
  Fill({L"a", L"b", L"c"});
  list->SelectionneLigne(1);
  // Memory rows become rows read from a source, and stay.
  Set(Property::RangeStart, CValeur(kListRowsFromSource));
  EXPECT_EQ(list->nGetNbLignes(), 3);
  // The change of mode drops the caret row and the selection although the rows stay. Row 1 was
  // selected beforehand so that this reset can be seen.
  EXPECT_EQ(list->m_nLigneCurseur, -1);
  EXPECT_EQ(list->m_lstSelection.nNombre(), 0);
  // They go when the list leaves that mode.
  Set(Property::RangeStart, CValeur(kListRowsInMemory));
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

TEST_F(ListProperties, TheRowColoursAreTheNormalRowStyles) {
  list->SetCouleurTexte(0x112233);
  uint32_t couleur = 0;
  list->GetCouleurTexte(couleur);
  EXPECT_EQ(couleur, 0x112233u);
  // A value different from the text colour shows that the two are kept apart, and that the reused
  // variable really was filled again.
  list->SetCouleurFond(0x445566);
  list->GetCouleurFondListe(couleur);
  EXPECT_EQ(couleur, 0x445566u);
}

// A background written through the property reads back from the normal row style, where it went; the default
// colour (-2) reads as the default (-1).
TEST_F(ListProperties, TheBackgroundColourReadsBackWhatWasWritten) {
  // Black is the number 0, so its case shows that a zero colour is kept as a colour and not taken
  // for the default.
  const struct {
    int32_t written;
    int32_t read;
  } cases[] = {{int32_t(RGB(200, 0, 0)), int32_t(RGB(200, 0, 0))},
               {int32_t(RGB(0, 0, 0)), int32_t(RGB(0, 0, 0))},
               {int32_t(RGB(12, 34, 56)), int32_t(RGB(12, 34, 56))},
               {-2, -1}};
  for (const auto& c : cases) {
    Set(Property::BackgroundColour, CValeur(c.written));
    EXPECT_EQ(nValeurEntier(Get(Property::BackgroundColour)), c.read) << c.written;
  }
}

// The text colour written through the property is the normal row style's font colour, the one the rows are drawn
// in, and reads back from it.
TEST_F(ListProperties, TheTextColourGoesToTheRowsAndReadsBack) {
  for (const int32_t colour : {int32_t(RGB(200, 0, 0)), int32_t(RGB(0, 0, 0)), int32_t(RGB(12, 34, 56))}) {
    Set(Property::TextColour, CValeur(colour));
    EXPECT_EQ(nValeurEntier(Get(Property::TextColour)), colour);
    uint32_t rows = 0;
    list->GetCouleurTexte(rows);
    // The property carries a signed number and the list's getter an unsigned one. These colours
    // leave the top byte zero, so the cast doesn't change them.
    EXPECT_EQ(rows, static_cast<uint32_t>(colour));
  }
}

// The current row's displayed text and stored value (a row in memory stores its text); without a current row both
// are empty.
TEST_F(ListProperties, TheDisplayedAndStoredValuesAreTheCurrentRows) {
  Fill({L"Oslo", L"Bergen", L"Tromso"});
  // Adding rows selects none of them, which gives the state without a current row that the two
  // empty texts need.
  ASSERT_EQ(list->nGetLigneEnCours(), -1);
  EXPECT_EQ(Text(Property::DisplayedValue), L"");
  EXPECT_EQ(Text(Property::StoredValue), L"");
  list->SelectionneLigne(1);
  EXPECT_EQ(Text(Property::DisplayedValue), L"Bergen");
  EXPECT_EQ(Text(Property::StoredValue), L"Bergen");
  // Neither is written through its number.
  CValeur value(L"x");
  // The call is made directly because its result tells of the refusal, which the fixture's Set
  // doesn't hand back.
  EXPECT_FALSE(list->bSetProprieteParId(Property::DisplayedValue, value, nullptr));
  EXPECT_FALSE(list->bSetProprieteParId(Property::StoredValue, value, nullptr));
  EXPECT_EQ(Text(Property::DisplayedValue), L"Bergen");
}

}  // namespace
}  // namespace ox::test
