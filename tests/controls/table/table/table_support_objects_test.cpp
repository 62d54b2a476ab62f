// A table's marks, its search over every column, its header groups and its support objects, on tables made in the
// test: marked cells and columns, the modes of the search in every searchable column, the enterable column of a
// linked group and the first column of a group, the polygon zone and its reading, the pull-to-refresh record
// assembled by hand, and the custom totals run by procedures that the test gives.
#include <windows.h>
#include <gtest/gtest.h>

#include <ox220obj/procedure_call.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_polygon_zone.h"
#include "controls/table/table/table_pull.h"
#include "controls/table/table/table_title_cells.h"
#include "controls/table/table/table_titles_layout.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/frames/frame_caption_extended.h"

namespace ox::test {
namespace {

constexpr uint32_t kCutError = 10011;

uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

// A stream of 32-bit words, read from its start.
CFluxMemoire& Words(CFluxMemoire& stream, std::initializer_list<uint32_t> words) {
  for (uint32_t w : words) stream.EcritEntier(w);
  return stream;
}

class TableSupport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"Name", L"Town", L"Qty"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
    static_cast<CChampSaisie*>(table->pclGetColonne(2)->pclGetChampCellule())->m_eTypeSaisie = kEditNumeric;
    table->nAjouteLignesTexte(L"  Martin\tLyon\t1\r\nBernard\tNice\t2\r\nDurand\tMartigues\t3", -1);
  }
  void TearDown() override { table->nLibereReference(); }

  std::wstring Text(const CValeur* value) {
    if (!value || value->nCode() == 0) return L"";
    CValeur carrier;
    return pszValeurEnChaine(*value, carrier);
  }

  CChampTable* table = nullptr;
};

// ---- Attribute columns

// An attribute column bound to a combo box's value converts a cell's value to the combo's row number, unless the
// combo's list gives its rows' stored values: then a value is kept as a text, a number given included.
TEST_F(TableSupport, AComboAttributeKeepsTextsWhenItsListGivesStoredValues) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kComboType, &objet), S_OK);
  auto* combo = static_cast<CChampCombo*>(objet->pclGetChamp());
  ASSERT_NE(combo->pclGetListe(), nullptr);
  combo->m_bSaisissable = 0;
  auto* column = new CColonneAttribut(table, L"ATT_COMBO");
  column->SetChampLie(combo);
  column->m_nProprieteLiee = kAttributeValue;
  CValeur stored;
  column->ConvertitValeurCellule(stored, CValeur(L"12"));
  EXPECT_FALSE(stored.bEstChaine()) << "a row number";
  EXPECT_EQ(nValeurEntier(stored), 12);
  combo->pclGetListe()->m_bValeurMemorisee = 1;
  column->ConvertitValeurCellule(stored, CValeur(L"12"));
  EXPECT_TRUE(stored.bEstChaine());
  column->ConvertitValeurCellule(stored, CValeur(5));
  EXPECT_TRUE(stored.bEstChaine());
  EXPECT_EQ(Text(&stored), L"5");
  column->SetChampLie(nullptr);
  column->nLibereReference();
  objet->nLibereReference();
}

// ---- Marks

TEST_F(TableSupport, CellMarksAreListedOnceInTheirOrderAndFlagTheirCells) {
  table->MarqueCellule(2, 1);
  table->MarqueCellule(0, 0);
  table->MarqueCellule(2, 1);  // listed once
  table->MarqueCellule(0, 7);  // no such column
  table->MarqueCellule(9, 0);  // no such row
  ASSERT_EQ(table->nGetNbMarquesCellules(), 2);
  MarqueCelluleTable mark;
  ASSERT_TRUE(table->bGetMarqueCellule(0, mark));
  EXPECT_EQ(mark.nLigne, 2);
  EXPECT_EQ(mark.nColonne, 1);
  MarqueCelluleTable untouched{42, 42};
  EXPECT_FALSE(table->bGetMarqueCellule(2, untouched));
  EXPECT_FALSE(table->bGetMarqueCellule(-1, untouched));
  EXPECT_EQ(untouched.nLigne, 42);
  EXPECT_EQ(table->pclGetCellule(1, 2, 0)->bSelectionnee, 1);

  table->DemarqueCellule(1, 1);  // not marked: nothing changes
  EXPECT_EQ(table->nGetNbMarquesCellules(), 2);
  table->DemarqueCellule(2, 1);
  EXPECT_EQ(table->nGetNbMarquesCellules(), 1);
  EXPECT_FALSE(table->bCelluleMarquee(2, 1, 0));
  EXPECT_TRUE(table->bCelluleMarquee(0, 0, 0));

  // Restoring a list clears the marks made before.
  CTableau<MarqueCelluleTable> saved;
  saved.Ajoute(MarqueCelluleTable{1, 2});
  table->RestaureMarquesCellules(saved);
  EXPECT_FALSE(table->bCelluleMarquee(0, 0, 0));
  EXPECT_TRUE(table->bCelluleMarquee(1, 2, 0));
  EXPECT_EQ(table->nGetNbMarquesCellules(), 1);
  table->EffaceMarquesCellules();
  EXPECT_EQ(table->nGetNbMarquesCellules(), 0);
  EXPECT_EQ(table->pclGetCellule(2, 1, 0)->bSelectionnee, 0);
}

TEST_F(TableSupport, AMarkedColumnOrASelectedRowCountsOnlyWithItsOption) {
  table->MarqueColonne(1);
  table->MarqueColonne(9);
  EXPECT_TRUE(table->bColonneMarquee(1));
  EXPECT_FALSE(table->bColonneMarquee(9));
  EXPECT_EQ(table->nGetNbColonnesMarquees(), 1);
  EXPECT_FALSE(table->bCelluleMarquee(0, 1, 0));
  EXPECT_TRUE(table->bCelluleMarquee(0, 1, kCellMarkCountsColumn));
  EXPECT_FALSE(table->bCelluleMarquee(-1, 1, kCellMarkCountsColumn));
  table->SelectionneLigne(2);
  EXPECT_FALSE(table->bCelluleMarquee(2, 0, kCellMarkCountsColumn));
  EXPECT_TRUE(table->bCelluleMarquee(2, 0, kCellMarkCountsRow));
  table->DemarqueColonne(1);
  EXPECT_FALSE(table->bCelluleMarquee(0, 1, kCellMarkCountsColumn));
  table->MarqueColonne(0);
  table->MarqueColonne(2);
  table->EffaceMarquesColonnes();
  EXPECT_EQ(table->nGetNbColonnesMarquees(), 0);
  // Marking takes the setting, and input that the table takes.
  EXPECT_FALSE(table->bMarquageCellulesPossible());
  table->SetOptionMarquageCellules(1);
  EXPECT_TRUE(table->bMarquageCellulesPossible());
  // A greyed table marks nothing; a table that only takes no input, greyed or not, is another matter.
  const std::pair<int32_t, bool> states[] = {
      {kStateNoInput, true}, {kStateNoInputGreyed, false}, {kStateGreyed, false}, {kStateActive, true}};
  for (const auto& [state, possible] : states) {
    table->SetEtat(state);
    EXPECT_EQ(table->bMarquageCellulesPossible(), possible) << state;
  }
}

// ---- Search in every column

TEST_F(TableSupport, TheSearchInEveryColumnFindsTheFirstRowWithAMatchingCell) {
  auto find = [&](const wchar_t* text, uint32_t options, int64_t from) {
    CValeur value;
    value.SetChaine(text);
    return table->nChercheDansColonnes(value, options, from);
  };
  struct Case {
    const wchar_t* text;
    uint32_t options;
    int64_t from;
    int64_t row;
  };
  for (const Case& c : std::vector<Case>{
           {L"", 0, 1, 1},       // an empty text matches the first searchable cell of the row
           {L"mart", 0, 0, 0},   // leading spaces skipped, case ignored, any column
           {L"mart", 0, 1, 2},   // "Martigues" in the second column
           {L"MART", 4, 0, -1},  // case kept
           {L"Mart", 4, 1, 2},
           {L"nice", 1, 0, 1},  // whole text
           {L"nic", 1, 0, -1},
           {L"TIGU", 0x10000, 0, 2},  // contains
           {L"2", 0x2001, 0, 1},      // the language's exact kinds keep mode 1
           {L"zzz", 0x8, 0, -1},      // the markup flag alone changes no mode
           {L"zzz", 3, 0, 0},         // another mode matches always
           {L"Martin", 0, 3, -1},     // a start beyond the last row
           {L"N", 2, 0, 1},           // ascending: the first cell not below the text, "Nice"
       })
    EXPECT_EQ(find(c.text, c.options, c.from), c.row) << c.text << " " << c.options << " from " << c.from;

  // Mode 2 on descending rows: the first cell not above the text.
  table->m_bParcoursCroissant = 0;
  EXPECT_EQ(find(L"1", 2, 0), 0);
  EXPECT_EQ(find(L"1", 2, 1), -1);  // "2" and "3" are above it, and so are the names
}

TEST_F(TableSupport, AHiddenColumnIsNotSearched) {
  table->pclGetColonne(1)->m_bVisible = 0;
  CValeur value;
  value.SetChaine(L"Nice");
  EXPECT_EQ(table->nChercheDansColonnes(value, 1, 0), -1);
  CTableau<ColonneRecherche> columns;
  table->PrepareColonnesRecherche(0x200, columns);
  ASSERT_EQ(columns.nNombre(), 2);
  EXPECT_EQ(columns[1].nColonne, 2);
  EXPECT_EQ(columns[1].pclCombo, nullptr);  // an edit column has no combo text to take
}

// ---- Header groups

TEST_F(TableSupport, WithoutGroupsAColumnIsItsOwnGroupAndLinksToNothing) {
  EXPECT_EQ(table->nGetPremiereColonneGroupe(1, 0), 1);
  EXPECT_FALSE(table->bColonneSuivanteLiee(0));
  EXPECT_EQ(table->nGetColonneSaisissable(0), 0);
  EXPECT_FALSE(table->bGroupesColonnesActifs());
}

TEST_F(TableSupport, ALinkedGroupLeadsInputToItsFirstEnterableColumn) {
  table->SetGroupesColonnes(1);
  CDispositionTitres* groups = table->pclGetGroupesColonnes();
  ASSERT_NE(groups, nullptr);
  EXPECT_TRUE(table->bGroupesColonnesActifs());
  groups->SetNbLignes(2);
  // One group over the first two columns, linked for input from the first into the second.
  CCelluleTitre* top0 = groups->pclGetCellule(0, 0);
  CCelluleTitre* top1 = groups->pclGetCellule(1, 0);
  CCelluleTitre* title0 = groups->pclGetCellule(0, 1);
  ASSERT_TRUE(top0 && top1 && title0);
  top0->nDrapeaux |= kTitleMergedRight;
  top1->nDrapeaux |= kTitleCoveredLeft;
  EXPECT_EQ(table->nGetPremiereColonneGroupe(1, 0), 0);
  EXPECT_EQ(table->nGetPremiereColonneGroupe(0, 0), 0);  // position 0 never leaves the grid
  EXPECT_EQ(table->nGetPremiereColonneGroupe(1, 1), 1);
  EXPECT_FALSE(table->bColonneSuivanteLiee(0));  // the column's own title is the deepest zone
  title0->nDrapeaux |= kTitleMergedRight;
  EXPECT_TRUE(table->bColonneSuivanteLiee(0));
  table->pclGetColonne(0)->m_bSaisissable = 0;
  EXPECT_EQ(table->nGetColonneSaisissable(0), 1);
  EXPECT_TRUE(table->bColonneSaisissableGroupe(0, -1, true));
  table->pclGetColonne(1)->m_bSaisissable = 0;
  EXPECT_FALSE(table->bColonneSaisissableGroupe(0, -1, true));

  // The caption of a column climbs to the zone above that takes its title.
  title0->nDrapeaux &= ~kTitleMergedRight;
  top0->nDrapeaux |= kTitleMergedDown;
  table->pclGetColonne(0)->SetTitre(L"Who");
  table->MajTitreGroupe(table->pclGetColonne(0));
  EXPECT_STREQ(top0->sLibelle.pszOuVide(), L"Who");
  for (CCelluleTitre* cell : {top0, top1, title0}) cell->Libere();
}

TEST_F(TableSupport, AFilteredColumnShowsItsButtonEvenWhenItTakesNoInput) {
  int32_t byDefault = -1;
  ZoneTitreTable title{0, 0, -1};
  EXPECT_EQ(table->nGetEtatBoutonTitre(title, byDefault), kTitleButtonNormal);
  EXPECT_EQ(byDefault, 0);
  table->pclGetColonne(0)->m_bSaisissable = 0;
  EXPECT_EQ(table->nGetEtatBoutonTitre(title, byDefault), kTitleButtonNone);
  CValeur value;
  value.SetChaine(L"Mar");
  table->SetFiltre(0, kFilterStartsWith, value);
  EXPECT_EQ(table->nGetEtatBoutonTitre(title, byDefault), kTitleButtonShown);
}

// ---- Title cells

TEST_F(TableSupport, TheTitleCollectionCountsFromTheBottomLineAndRefusesOtherIndexes) {
  CCollectionTitresColonne none(table, 1);
  EXPECT_EQ(none.nGetNombre(), 0);
  CXError error;
  EXPECT_EQ(none.pclGetElement(1, &error), nullptr);
  EXPECT_EQ(error.nIdentifiant, 10015u);

  CDispositionTitres* layout = table->pclGetDispositionTitres(true);
  CCollectionTitresColonne one(table, 1);
  ASSERT_EQ(one.nGetNombre(), 1);
  CObjet* own = one.pclGetElement(1, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(static_cast<CElementTitreCellule*>(own)->nGetLigne(), 0);
  EXPECT_EQ(own->nGetType(), kTitleCellElementType);
  own->nLibereReference();

  // Two lines, a group title over the first two columns: index 2 gives it for either column.
  layout->SetNbLignes(2);
  CCelluleTitre* second = layout->pclGetCellule(1, 0);
  ASSERT_NE(second, nullptr);
  second->nDrapeaux |= kTitleCoveredLeft;
  second->Libere();
  CCollectionTitresColonne titles(table, 1);
  for (int32_t index : {0, 3}) {
    CXError refused;
    EXPECT_EQ(titles.pclGetElement(index, &refused), nullptr) << index;
    EXPECT_EQ(refused.nIdentifiant, 10015u) << index;
  }
  auto* group = static_cast<CElementTitreCellule*>(titles.pclGetElement(2, nullptr));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->nGetColonne(), 0);
  EXPECT_EQ(group->nGetLigne(), 0);
  group->nLibereReference();
  auto* bottom = static_cast<CElementTitreCellule*>(titles.pclGetElement(1, nullptr));
  EXPECT_EQ(bottom->nGetColonne(), 1);
  EXPECT_EQ(bottom->nGetLigne(), 1);
  bottom->nLibereReference();
}

TEST_F(TableSupport, ATitleCellTakesItsCaptionColoursAndFontOverrides) {
  table->pclGetDispositionTitres(true)->SetNbLignes(2);
  CElementTitreCellule element(table, 0, 0);
  CValeur value;
  value.SetChaine(L"People");
  element.SetProprieteParId(Property::Caption, value);
  CValeur read;
  element.GetProprieteParId(Property::Caption, read);
  EXPECT_EQ(Text(&read), L"People");

  // The background shows only while its override bit is set; -1 clears it.
  element.GetProprieteParId(Property::BackgroundColour, read);
  EXPECT_EQ(static_cast<uint32_t>(nValeurEntier(read)), kCouleurDefaut);
  value.SetEntier(0x123456);
  element.SetProprieteParId(Property::BackgroundColour, value);
  CCelluleTitre* cell = element.pclGetCellule();
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->cadre.nGetMasqueStocke() & kSurchargeFond);
  element.GetProprieteParId(Property::BackgroundColour, read);
  EXPECT_EQ(nValeurEntier(read), 0x123456);
  value.SetEntier(-1);
  element.SetProprieteParId(Property::BackgroundColour, value);
  EXPECT_FALSE(cell->cadre.nGetMasqueStocke() & kSurchargeFond);
  element.GetProprieteParId(Property::BackgroundColour, read);
  EXPECT_EQ(static_cast<uint32_t>(nValeurEntier(read)), kCouleurDefaut);

  value.SetEntier(static_cast<int32_t>(kCouleurDefaut2));
  element.SetProprieteParId(Property::TextColour, value);
  element.GetProprieteParId(Property::TextColour, read);
  EXPECT_EQ(nValeurEntier(read), -1);

  // A font attribute marks its override, then changes the cell's font.
  value.SetType1(true);
  element.SetProprieteParId(Property::Bold, value);
  EXPECT_EQ(cell->cadre.nGetMasqueStocke() & (kSurchargeGras | kSurchargeNomPolice), kSurchargeGras);
  EXPECT_TRUE(cell->cadre.styleLibelle.police().bEstGras());
  cell->Libere();

  // An element whose cell is gone answers defaults and ignores writes.
  CElementTitreCellule gone(table, 0, 5);
  value.SetChaine(L"lost");
  gone.SetProprieteParId(Property::Caption, value);
  gone.GetProprieteParId(Property::Caption, read);
  EXPECT_EQ(Text(&read), L"");
}

// Each font attribute marks only its own override (the size forms all mark the size), then changes the cell's font;
// the whole font marks all six. No attribute stores the two bits that are worked out from the colours.
TEST_F(TableSupport, EachTitleCellFontAttributeMarksItsOwnOverride) {
  table->pclGetDispositionTitres(true)->SetNbLignes(2);
  HFONT hPolice = CreateFontW(-20, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Courier New");
  ASSERT_NE(hPolice, nullptr);
  struct Case {
    const char* name;
    Property property;
    std::function<void(CValeur&)> value;
    uint32_t bits;
    std::function<bool(const LOGFONTW&)> applied;
  };
  const std::vector<Case> cases = {
      {"name", Property::FontName, [](CValeur& v) { v.SetChaine(L"Arial"); }, kSurchargeNomPolice,
       [](const LOGFONTW& f) { return std::wstring(f.lfFaceName) == L"Arial"; }},
      {"italic", Property::Italic, [](CValeur& v) { v.SetType1(true); }, kSurchargeItalique,
       [](const LOGFONTW& f) { return f.lfItalic != 0; }},
      {"underline", Property::Underline, [](CValeur& v) { v.SetType1(true); }, kSurchargeSouligne,
       [](const LOGFONTW& f) { return f.lfUnderline != 0; }},
      {"strike-through", Property::StrikeOut, [](CValeur& v) { v.SetType1(true); }, kSurchargeBarre,
       [](const LOGFONTW& f) { return f.lfStrikeOut != 0; }},
      {"size", Property::FontSize, [](CValeur& v) { v.SetEntier(30); }, kSurchargeHauteurPolice,
       [](const LOGFONTW& f) { return f.lfHeight == -40; }},
      {"small", Property::FontSmall, [](CValeur& v) { v.SetType1(true); }, kSurchargeHauteurPolice,
       [](const LOGFONTW& f) { return f.lfHeight == -6; }},
      {"large", Property::FontLarge, [](CValeur& v) { v.SetType1(true); }, kSurchargeHauteurPolice,
       [](const LOGFONTW& f) { return f.lfHeight == -13; }},
      {"very large", Property::FontVeryLarge, [](CValeur& v) { v.SetType1(true); }, kSurchargeHauteurPolice,
       [](const LOGFONTW& f) { return f.lfHeight == -15; }},
      {"whole font", Property::Font,
       [hPolice](CValeur& v) { v.SetEntier(static_cast<int32_t>(reinterpret_cast<intptr_t>(hPolice))); },
       kSurchargeNomPolice | kSurchargeGras | kSurchargeItalique | kSurchargeSouligne | kSurchargeBarre |
           kSurchargeHauteurPolice,
       [](const LOGFONTW& f) {
         return std::wstring(f.lfFaceName) == L"Courier New" && f.lfWeight >= FW_BOLD && f.lfItalic != 0 &&
                f.lfHeight == -20;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CElementTitreCellule element(table, 0, 0);
    CCelluleTitre* cell = element.pclGetCellule();
    ASSERT_NE(cell, nullptr);
    cell->cadre.VideMasque();
    const uint32_t nCouleur = cell->cadre.styleLibelle.nGetCouleur();
    CValeur value;
    c.value(value);
    element.SetProprieteParId(c.property, value);
    EXPECT_EQ(cell->cadre.nGetMasqueStocke(), c.bits);
    LOGFONTW police{};
    cell->cadre.styleLibelle.police().GetLogFont(police);
    EXPECT_TRUE(c.applied(police));
    // The attribute keeps the caption's colour.
    EXPECT_EQ(cell->cadre.styleLibelle.nGetCouleur(), nCouleur);
    cell->Libere();
  }
  DeleteObject(hPolice);
}

// ---- Polygon zone

TEST(PolygonZone, ARegionCoversTheMovedPolygonAndLeavesThePointsWhereTheyWere) {
  CZoneTable zone;
  EXPECT_EQ(zone.hCreeRegion(0, 0), nullptr);
  zone.AjoutePoint(0, 0);
  zone.AjoutePoint(20, 0);
  zone.AjoutePoint(0, 20);
  HRGN region = zone.hCreeRegion(100, 50);
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(PtInRegion(region, 103, 53));
  EXPECT_FALSE(PtInRegion(region, 3, 3));
  EXPECT_FALSE(PtInRegion(region, 118, 68));  // beyond the hypotenuse
  DeleteObject(region);
  EXPECT_EQ(zone[1].x, 20);
  // A zone of one point still asks the system for a region of two identical points.
  CZoneTable one;
  one.AjoutePoint(5, 5);
  if (HRGN single = one.hCreeRegion(0, 0)) DeleteObject(single);
  // Points read from a description may stand at the edge of the coordinates: moved past it, they wrap round.
  CZoneTable edge;
  edge.AjoutePoint(INT32_MAX, INT32_MIN);
  edge.AjoutePoint(INT32_MAX, 0);
  if (HRGN wrapped = edge.hCreeRegion(1, -1)) DeleteObject(wrapped);
}

TEST(PolygonZone, ReadingRefusesACountThatTheBytesLeftCannotHold) {
  CZoneTable zone;
  zone.AjoutePoint(1, 1);
  CFluxMemoire points;
  Words(points, {2, 10, 20, 30, 40, 0xC0FFEE11}).Positionne(0, kSeekFromStart);
  CZoneTable::Lit(points, zone);
  ASSERT_EQ(zone.nNombre(), 2);  // what it held before is gone
  EXPECT_EQ(zone[1].y, 40);
  EXPECT_EQ(points.LitEntier(), 0xC0FFEE11u);

  for (uint32_t count : {0u, uint32_t(-3)}) {
    CFluxMemoire empty;
    Words(empty, {count, 7, 7}).Positionne(0, kSeekFromStart);
    CZoneTable::Lit(empty, zone);
    EXPECT_EQ(zone.nNombre(), 0) << count;
    EXPECT_EQ(empty.nReste(), 8u) << count;
  }
  // A count far beyond the data makes no room for it and fails as a record cut short.
  for (uint32_t count : {3u, 0x7FFFFFFFu}) {
    CFluxMemoire cut;
    Words(cut, {count, 1, 2, 3, 4}).Positionne(0, kSeekFromStart);
    EXPECT_EQ(ErrorOf([&] { CZoneTable::Lit(cut, zone); }), kCutError) << count;
    EXPECT_EQ(zone.nNombre(), 0);
  }
}

// ---- Pull-to-refresh record

TEST(PullSettings, AHandMadeRecordWithLaterFieldsIsReadAndTheirBytesSkipped) {
  CFluxMemoire text;
  text.EcritChaineUTF8(L"FI_PULL", true);
  const uint32_t textBytes = text.nTaille();
  CFluxMemoire record;
  Words(record, {1, 4 + 4 + textBytes + 4, 1});
  record.EcritChaineUTF8(L"FI_PULL", true);
  Words(record, {0xABCD, 0xC0FFEE11}).Positionne(0, kSeekFromStart);
  CParamTirerRafraichir settings;
  settings.Lit(record);
  EXPECT_EQ(settings.bActif(), 1);
  EXPECT_STREQ(settings.pszGetNomFenetre(), L"FI_PULL");
  EXPECT_EQ(record.LitEntier(), 0xC0FFEE11u);

  // Written with an empty name, it reads back empty: the pull strip then takes the default window.
  CParamTirerRafraichir empty;
  CFluxMemoire written;
  empty.Ecrit(written);
  written.Positionne(0, kSeekFromStart);
  CParamTirerRafraichir back;
  back.SetNomFenetre(L"OLD");
  back.Lit(written);
  EXPECT_STREQ(back.pszGetNomFenetre(), L"");
  EXPECT_STREQ(CParamTirerRafraichir::pszGetNomFenetreDefaut(), L"FI_PULL_TO_REFRESH");
}

TEST(PullSettings, ASizeBeyondTheDataOrShorterThanTheFieldsIsRefused) {
  for (uint32_t size : {4000u, 8u}) {
    CFluxMemoire record;
    Words(record, {1, size, 1});
    record.EcritChaineUTF8(L"FI_PULL", true);
    record.Positionne(0, kSeekFromStart);
    CParamTirerRafraichir settings;
    EXPECT_EQ(ErrorOf([&] { settings.Lit(record); }), kCutError) << size;
  }
}

// ---- Custom totals

// A procedure of the test: it records the mode and the arguments of each run, and answers what its code makes of
// them (nothing when it answers false).
class TestProcedure final : public ISourceProcedureVM {
 public:
  using Code = std::function<bool(const std::vector<double>& arguments, double& result)>;
  TestProcedure(std::vector<std::wstring>& log, std::wstring name, Code code)
      : log_(log), name_(std::move(name)), code_(std::move(code)) {}
  void OXTHISCALL Libere() override { delete this; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Call(*this); }

 private:
  class Call final : public IAppelVM {
   public:
    explicit Call(TestProcedure& procedure) : procedure_(procedure) {}
    void OXSTDCALL Libere() override { delete this; }
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur* value, OXMOT) override {
      CValeur carrier;
      arguments_.push_back(value ? _wtof(pszValeurEnChaine(*value, carrier)) : 0);
      return 1;
    }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur* result) override { result_ = result; }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t mode, CXError*, OXMOT) override {
      std::wstring entry = procedure_.name_ + L":" + std::to_wstring(mode);
      for (double a : arguments_) entry += L" " + std::to_wstring(int(a));
      procedure_.log_.push_back(entry);
      double answer = 0;
      if (procedure_.code_(arguments_, answer) && result_) result_->SetType12(answer);
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t, OXMOT) override { return 0; }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override { return 0; }

   private:
    TestProcedure& procedure_;
    std::vector<double> arguments_;
    CValeur* result_ = nullptr;
  };
  std::vector<std::wstring>& log_;
  std::wstring name_;
  Code code_;
};

TEST_F(TableSupport, ACustomTotalStartsAtZeroTakesEveryRowAndEndsThroughItsProcedures) {
  CXError error;
  const int32_t row = table->nAjouteTotalPersonnalise(2, L"Calc", L"", L"", L"", &error);
  ASSERT_EQ(row, static_cast<int32_t>(kTableSpecialRowFirst + 5));
  std::vector<std::wstring> log;
  auto sum = [](const std::vector<double>& a, double& r) {
    r = a.size() == 2 ? a[0] + a[1] : 0;
    return true;
  };
  auto tenfold = [](const std::vector<double>& a, double& r) {
    r = a.empty() ? 0 : a[0] * 10;
    return true;
  };
  auto silent = [](const std::vector<double>&, double&) { return false; };
  struct Case {
    bool start;
    bool end;
    const wchar_t* total;
  };
  for (const Case& c : {Case{true, true, L"60"}, Case{false, true, L"60"}, Case{true, false, L"6"}}) {
    log.clear();
    auto* record = new CTotalParProcedures(
        table->pclGetColonne(2), c.start ? new TestProcedure(log, L"S", silent) : nullptr,
        new TestProcedure(log, L"R", sum), c.end ? new TestProcedure(log, L"E", tenfold) : nullptr);
    CColonne* column = table->pclGetColonne(2);
    CTotalParProcedures* before = column->pclGetGestionnaireLigne(row);
    column->SetGestionnaireLigne(row, record);
    if (before) before->nLibereReference();
    record->nLibereReference();  // the column holds it
    table->RecalculeTotaux();
    EXPECT_EQ(Text(table->pclGetValeurCellule(2, row, 0)), c.total);
    std::vector<std::wstring> expected;
    if (c.start) expected.push_back(L"S:0");
    for (const wchar_t* r : {L"R:2 0 1", L"R:2 1 2", L"R:2 3 3"}) expected.push_back(r);
    if (c.end) expected.push_back(L"E:1 6");
    EXPECT_EQ(log, expected);
  }
}

TEST_F(TableSupport, AColumnKeepsFiveCustomTotalsByNames) {
  CColonne* column = table->pclGetColonne(0);
  for (int i = 0; i < 6; ++i) column->AjouteGestionnaireLigne(L"S", L"R", L"E");
  EXPECT_EQ(column->nGetNombreGestionnairesLignes(), 5);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kTableSpecialRowFirst + 4), nullptr);
  EXPECT_NE(column->pclGetGestionnaireLigne(kTableSpecialRowFirst + 9), nullptr);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kTableSpecialRowFirst + 10), nullptr);
  // Without a window the names resolve to nothing: the start still resets the total to the column's zero.
  CValeur total;
  total.SetChaine(L"junk");
  column->pclGetGestionnaireLigne(kTableSpecialRowFirst + 5)->Commence(total);
  EXPECT_EQ(Text(&total), L"0");
}

}  // namespace
}  // namespace ox::test
