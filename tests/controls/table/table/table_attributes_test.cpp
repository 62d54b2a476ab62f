// A table's cells and rows with attributes of their own, without a window: the widths and heights of merged cells,
// the per-cell property values, how a cell's attributes start from its column's or its row's, and the row
// attributes dropped together.
#include <windows.h>
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <utility>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/fills/fill.h"
#include "draw/highlight/search_highlight.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/cell_attributes.h"

namespace ox::test {
namespace {

constexpr uint32_t kRight = 0x10;
constexpr uint32_t kFromLeft = 0x20;
constexpr uint32_t kDown = 0x40;
constexpr uint32_t kFromAbove = 0x80;

// Three edit columns 40, 50 and 60 pixels wide, and four rows.
class TableAttributes : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    int32_t width = 40;
    for (const wchar_t* name : {L"Code", L"Town", L"Price"}) {
      table->AjouteNouvelleColonne(name, kColumnKindEdit)->m_nLargeur = width;
      width += 10;
    }
    for (const wchar_t* row : {L"a\tb\tc", L"d\te\tf", L"g\th\ti", L"j\tk\tl"}) table->nAjouteLigneTexte(row, 0);
  }
  void TearDown() override { table->nLibereReference(); }
  void Merge(int64_t row, int32_t column, uint32_t flags) {
    CInfoCellule* info = table->pclCreeInfoCellule(row, column);
    ASSERT_NE(info, nullptr);
    info->nFusion |= flags;
    table->m_bCellulesFusionnees = 1;
  }

  CChampTable* table = nullptr;
};

TEST_F(TableAttributes, AMergeAcrossColumnsAddsTheDisplayedColumnsThatItCovers) {
  Merge(0, 0, kRight);
  Merge(0, 1, kFromLeft | kRight);
  Merge(0, 2, kFromLeft);
  EXPECT_EQ(table->nGetLargeurCellule(0, 0, nullptr), 150);
  EXPECT_EQ(table->nGetLargeurCellule(0, 1, nullptr), 0);
  EXPECT_EQ(table->nGetLargeurCellule(0, 2, nullptr), 0);
  EXPECT_EQ(table->nGetLargeurAffichageCellule(0, 0), 150);
  // A hidden middle column adds nothing, but the merge goes on through it.
  table->pclGetColonne(1)->m_bVisible = 0;
  EXPECT_EQ(table->nGetLargeurCellule(0, 0, nullptr), 100);
  EXPECT_EQ(table->nGetLargeurCellule(0, 1, nullptr), 0);
  EXPECT_EQ(table->nGetLargeurCellule(0, 2, nullptr), 0);
  // A covered cell whose covering cells are all hidden shows itself.
  table->pclGetColonne(0)->m_bVisible = 0;
  EXPECT_EQ(table->nGetLargeurCellule(0, 2, nullptr), 60);
  // The chain stops at a cell without attributes, and a negative row has the column's width.
  EXPECT_EQ(table->nGetLargeurCellule(1, 0, nullptr), 40);
  EXPECT_EQ(table->nGetLargeurCellule(-1, 0, nullptr), 40);
}

TEST_F(TableAttributes, AMergedCellsRectangleCoversWhatItMerges) {
  Merge(0, 0, kRight | kDown);
  Merge(0, 1, kFromLeft);
  Merge(1, 0, kFromAbove);
  const int32_t h = table->nHauteurLigne(0);
  const RECT row{0, 0, 400, h};
  const RECT merged = table->rcGetCellule(0, 0, &row);
  EXPECT_EQ(merged.right - merged.left, 90);
  EXPECT_EQ(merged.bottom - merged.top, 2 * h);
  const RECT covered = table->rcGetCellule(0, 1, &row);
  EXPECT_EQ(covered.right - covered.left, 0);
  const RECT plain = table->rcGetCellule(0, 2, &row);
  EXPECT_EQ(plain.left, 90);
  EXPECT_EQ(plain.right - plain.left, 60);
}

TEST_F(TableAttributes, AMergeDownwardsAddsTheRowsThatItCoversAndStopsAtTheLast) {
  const int32_t h = table->nHauteurLigne(0);
  Merge(1, 1, kDown);
  Merge(2, 1, kFromAbove | kDown);
  Merge(3, 1, kFromAbove | kDown);
  EXPECT_EQ(table->nGetHauteurCellule(1, 1), 3 * h);
  EXPECT_EQ(table->nGetHauteurCellule(2, 1), 0);
  EXPECT_EQ(table->nGetHauteurCellule(0, 1), h);
  EXPECT_TRUE(table->bCelluleFusionneeBas(1, 1));
  EXPECT_TRUE(table->bCelluleCouverteHaut(3, 1));
  EXPECT_FALSE(table->bCelluleCouverteGauche(3, 1));
  EXPECT_TRUE(table->bLigneEnFusionVerticale(2));
  EXPECT_FALSE(table->bLigneEnFusionVerticale(0));
  // Row -1 and column -1 are never covered.
  EXPECT_FALSE(table->bCelluleCouverteHaut(-1, 1));
  EXPECT_FALSE(table->bCelluleCouverteGauche(2, -1));
}

TEST_F(TableAttributes, ACellKeepsItsOwnPropertyValuesAndAnEmptyMaskGivesTheColumnsBack) {
  CValeur read;
  EXPECT_FALSE(table->bGetProprieteCellule(57, 0, 1, read));
  EXPECT_EQ(table->pclGetInfoCellule(0, 1), nullptr) << "reading makes nothing";
  table->m_bCellulesAvecAttributs = 0;
  table->SetProprieteCellule(57, 0, 1, CValeur(7));
  EXPECT_EQ(table->m_bCellulesAvecAttributs, 1);
  table->m_bCellulesAvecAttributs = 0;
  table->pclCreeInfoCellule(2, 0);
  EXPECT_EQ(table->m_bCellulesAvecAttributs, 0) << "only a cell's own property value sets it";
  ASSERT_TRUE(table->bGetProprieteCellule(57, 0, 1, read));
  EXPECT_EQ(nValeurEntier(read), 7);
  table->SetProprieteCellule(16, 0, 1, CValeur(L"99"));
  EXPECT_TRUE(table->bGetProprieteCellule(16, 0, 1, read));
  table->SetProprieteCellule(16, 0, 1, CValeur(L""));
  EXPECT_FALSE(table->bGetProprieteCellule(16, 0, 1, read));
  // Another property keeps an empty text as its value.
  table->SetProprieteCellule(165, 0, 1, CValeur(L""));
  ASSERT_TRUE(table->bGetProprieteCellule(165, 0, 1, read));
  EXPECT_TRUE(bValeurTexteVide(read));
  // A row that does not exist keeps nothing.
  table->SetProprieteCellule(57, 9, 1, CValeur(7));
  EXPECT_FALSE(table->bGetProprieteCellule(57, 9, 1, read));
}

TEST_F(TableAttributes, ACellStartsFromItsColumnsAttributesWithItsColoursToTheDefault) {
  auto* column = new CInfoCellule(table->pclGetMesure());
  column->SetCouleur(0x112233);
  column->SetFond(CFond());
  column->nMot2 = 5;
  table->pclGetColonne(2)->m_pclStyle = column;
  EXPECT_EQ(table->pclCreeInfoCellule(-1, 2), nullptr);
  CInfoCellule* info = table->pclCreeInfoCellule(0, 2);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->nMot2, 5);
  EXPECT_EQ(info->nGetGenre(), 0) << "a fill of the column's is not inherited";
  EXPECT_EQ(info->nGetCouleur(), 0xFF000000u);
  EXPECT_EQ(info->nGetCouleurFond(), 0xFF000000u);
  // Drawing takes the cell's own attributes, else its column's.
  CCelluleTable* cells = table->pclGetCellulesMemoire(1);
  EXPECT_EQ(table->pclGetInfoCelluleEffective(cells, 2), column);
  EXPECT_EQ(table->pclGetInfoCelluleEffective(table->pclGetCellulesMemoire(0), 2), info);
  EXPECT_EQ(table->pclGetInfoCelluleEffective(cells, 1), nullptr);
  EXPECT_EQ(table->pclGetInfoCelluleEffective(nullptr, 2), nullptr);
  // Starting again keeps the merge word and the properties.
  info->nFusion = kRight;
  info->SetPropriete(57, CValeur(3));
  info->SetCouleur(0x445566);
  table->ReinitialiseInfoCellule(0, 2);
  EXPECT_EQ(info->nFusion, kRight);
  EXPECT_NE(info->pclGetPropriete(57), nullptr);
  EXPECT_EQ(info->nGetCouleur(), 0xFF000000u);
}

TEST_F(TableAttributes, ARowOfEmptyTextsIsEmpty) {
  EXPECT_FALSE(table->bLigneVide(0));
  table->nAjouteLigneTexte(L"\t\t", 0);
  EXPECT_TRUE(table->bLigneVide(4));
  EXPECT_TRUE(table->bLigneVide(40)) << "a row without cells";
}

TEST_F(TableAttributes, ACellKeepsTheMatchesOfASearchInItsTextUntilTheNextSearch) {
  table->nAjouteLigneTexte(L"banana\tband\tx", 0);
  DescRechercheTexte search;
  search.sTexte.Affecte(L"an");
  EXPECT_EQ(table->nSurligneLigne(4, search), 3);
  ASSERT_NE(table->pclGetInfoCellule(4, 0), nullptr);
  ASSERT_NE(table->pclGetInfoCellule(4, 0)->pclGetSurlignage(), nullptr);
  EXPECT_EQ(table->pclGetInfoCellule(4, 0)->pclGetSurlignage()->Occurrences().size(), 2u);
  EXPECT_EQ(table->pclGetInfoCellule(4, 2), nullptr) << "a cell without a match gets nothing";
  // An empty search clears the cell's highlight.
  DescRechercheTexte none;
  EXPECT_EQ(table->nSurligneCellule(4, 0, none), 0);
  EXPECT_EQ(table->pclGetInfoCellule(4, 0)->pclGetSurlignage(), nullptr);
  EXPECT_EQ(table->nSurligneCellule(-1, 0, search), 0);
}

TEST_F(TableAttributes, RowAttributesDroppedTogetherAreMadeAgainFromTheDefaults) {
  CAttributsLigne* first = table->pclCreeAttributsLigne(1);
  ASSERT_NE(first, nullptr);
  first->nHauteur = 77;
  EXPECT_EQ(table->pclCreeAttributsLigne(1), first);
  EXPECT_EQ(first->nHauteur, 77) << "asking again resets nothing";
  first->AjouteNiveauReplie(3);
  first->AjouteNiveauReplie(3);
  first->AjouteNiveauReplie(2);
  EXPECT_EQ(first->nGetNiveauReplieMin(), 2);
  table->m_nDecalagePixels = 5;
  table->SupprimeAttributsLignes();
  EXPECT_EQ(table->pclGetLigne(1)->pObjet, nullptr);
  EXPECT_EQ(table->m_nDecalagePixels, 0);
  CAttributsLigne* fresh = table->pclCreeAttributsLigne(1);
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->nHauteur, 77);
  EXPECT_EQ(fresh->nGetNiveauReplieMin(), -1);
}

TEST_F(TableAttributes, ARowsAttributesStartFromItsStripesStyle) {
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  constexpr uint32_t kEven = 0x00C0FFEE;
  constexpr uint32_t kOdd = 0x00BEEF00;
  styleLigne(*style).SetCouleurFond(kEven);
  styleLigneImpaire(*style).SetCouleurFond(kOdd);
  EXPECT_EQ(table->pclCreeAttributsLigne(1)->styleNormal.nGetCouleurFond(), kOdd);
  EXPECT_EQ(table->pclCreeAttributsLigne(2)->styleNormal.nGetCouleurFond(), kEven);
  // With an odd-row offset of 1, the stripes swap.
  table->SupprimeAttributsLignes();
  table->m_nDecalageLignesImpaires = 1;
  EXPECT_EQ(table->pclCreeAttributsLigne(1)->styleNormal.nGetCouleurFond(), kEven);
  EXPECT_EQ(table->pclCreeAttributsLigne(2)->styleNormal.nGetCouleurFond(), kOdd);
}

// ---- Attribute columns

TEST_F(TableAttributes, TheThreeAttributeColumnsAnswerTheirKindsAndStayHidden) {
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(kAttributeColumnType41, &made), S_OK);
  auto* type41 = static_cast<CColonneType41*>(made);
  EXPECT_EQ(type41->nGetType(), 41);
  EXPECT_EQ(type41->pclEstAttribut(), type41);
  EXPECT_EQ(type41->pclEstColonneType41(), type41);
  EXPECT_EQ(type41->pclEstAttributBoucle(), nullptr) << "not a looper attribute before its template is resolved";
  type41->m_nIndiceModele = 2;
  EXPECT_EQ(type41->pclEstAttributBoucle(), type41);
  EXPECT_EQ(type41->pclEstAttributTable(), nullptr);
  EXPECT_FALSE(type41->bEstAffichee());
  EXPECT_FALSE(type41->bAccepteValeur(0)) << "no layout of an attribute is saved";
  EXPECT_EQ(type41->m_nProprieteLiee, 1);
  EXPECT_EQ(type41->nGetTypeValeur(), 31) << "no bound control";
  EXPECT_EQ(type41->nGetGenreImage(), 6);
  // Bound to an image control, the column's image kind is the image's display mode; any other control gives 6.
  CObjet* madeImage = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Image), &madeImage), S_OK);
  auto* image = static_cast<CChampImage*>(madeImage);
  image->ParamImage().nGenre = 3;
  type41->SetChampLie(image);
  EXPECT_EQ(type41->nGetGenreImage(), 3);
  type41->SetChampLie(table);
  EXPECT_EQ(type41->nGetGenreImage(), 6);
  type41->SetChampLie(nullptr);
  image->nLibereReference();
  type41->nLibereReference();

  auto* attribute = new CColonneAttribut(table, L"ATT_Total");
  EXPECT_EQ(attribute->nGetType(), 56);
  EXPECT_EQ(attribute->pclEstAttributBoucle(), attribute);
  EXPECT_EQ(attribute->pclEstColonneType41(), nullptr);
  attribute->nLibereReference();
  auto* binding = new CColonneTable907(table, L"child", table->pclGetColonne(0));
  EXPECT_EQ(binding->nGetType(), 41);
  EXPECT_EQ(binding->pclEstAttributTable(), binding);
  EXPECT_EQ(binding->pclGetConteneur(), table->pclGetColonne(0));
  binding->nLibereReference();
  // A plain column is none of them.
  CColonne* plain = table->pclGetColonne(0);
  EXPECT_EQ(plain->pclEstAttribut(), nullptr);
  EXPECT_EQ(plain->pclEstAttributBoucle(), nullptr);
  EXPECT_EQ(plain->pclEstAttributTable(), nullptr);
  EXPECT_EQ(plain->pclEstColonneType41(), nullptr);
  EXPECT_TRUE(plain->bAccepteValeur(0));
}

TEST_F(TableAttributes, AnAttributeColumnsValueTypeFollowsItsBoundProperty) {
  auto* column = new CColonneAttribut(table, L"ATT_X");
  EXPECT_EQ(column->nGetTypeValeurCellules(), 110) << "no bound control";
  column->SetChampLie(table);
  for (auto [property, type] : {std::pair{-100, 110}, std::pair{54, 110}, std::pair{400, 0}, std::pair{-5, 0}}) {
    column->m_nProprieteLiee = property;
    EXPECT_EQ(column->nGetTypeValeurCellules(), type) << property;
  }
  // A value given for a cell is converted only for the bound control's value (through the virtual machine, which
  // this test has not): other properties keep what they are given.
  const auto stored = [&](int32_t property, const CValeur& given) {
    column->m_nProprieteLiee = property;
    CValeur result;
    column->ConvertitValeurCellule(result, given);
    return result;
  };
  for (int32_t property : {20, 52, 54}) EXPECT_EQ(stored(property, CValeur(-3)).nCode(), CValeur(-3).nCode());
  // A new row's cell: -3 for the colours, the column's own value for another property, the control's value else.
  CValeur fresh;
  for (int32_t property : {20, 21}) {
    column->m_nProprieteLiee = property;
    column->GetValeurVide(fresh);
    EXPECT_EQ(nValeurEntier(fresh), -3) << property;
  }
  column->m_nProprieteLiee = 57;
  column->m_valPropre = CValeur(12);
  column->GetValeurVide(fresh);
  EXPECT_EQ(nValeurEntier(fresh), 12);
  column->SetChampLie(nullptr);
  EXPECT_EQ(stored(1, CValeur(5)).nCode(), CValeur(5).nCode()) << "without a control the value stays";
  column->nLibereReference();
}

TEST_F(TableAttributes, AComboBoundByItsValueGivesItsOwnValueTypeAndAVariablesValuesAreKeptAsTheyAre) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kComboType, &objet), S_OK);
  auto* combo = static_cast<CChampCombo*>(objet->pclGetChamp());
  ASSERT_NE(combo->pclGetListe(), nullptr);
  combo->m_bSaisissable = 0;
  auto* column = new CColonneAttribut(table, L"ATT_COMBO");
  column->SetChampLie(combo);
  column->m_nProprieteLiee = kAttributeValue;
  // A list of rows in memory answers the row number; a combo that takes typing the type of what is typed.
  EXPECT_EQ(column->nGetTypeValeurCellules(), kVmTypeInteger);
  EXPECT_EQ(nTypeValeurTypeCellule(kColumnKindCombo, combo), kVmTypeInteger);
  combo->m_bSaisissable = 1;
  EXPECT_EQ(column->nGetTypeValeurCellules(), combo->nGetTypeValeur());
  EXPECT_EQ(nTypeValeurTypeCellule(kColumnKindCombo, combo), combo->nGetTypeValeur());
  combo->m_bSaisissable = 0;
  // The values of a list fed from a program variable are stored as they come.
  combo->pclGetListe()->SetModeContenu(kListRowsOfVariable);
  CValeur result;
  column->ConvertitValeurCellule(result, CValeur(L"12"));
  EXPECT_TRUE(result.bEstChaine());
  column->SetChampLie(nullptr);
  column->nLibereReference();
  objet->nLibereReference();
}

TEST_F(TableAttributes, AnAttributeBindsNothingWithoutANameOrWithANameThatMatchesNoControl) {
  auto* column = new CColonneAttribut(table, L"ATT_X");
  column->m_nIndiceModele = 3;
  column->MetAJourCellule();
  EXPECT_EQ(column->m_nIndiceModele, -1);
  EXPECT_EQ(column->pclGetChampLie(), nullptr);
  column->m_sNomChampLie.Affecte(L"NoSuchControl");
  column->MetAJourCellule();
  EXPECT_EQ(column->pclGetChampLie(), nullptr);
  EXPECT_EQ(column->nGetTypeValeurCellules(), 110);
  column->nLibereReference();
}

// An attribute record by hand: the version, the name, the identifier, then a sized block of the linked flag, the
// link, the bound control's name and property, and what a later version adds.
uint32_t ReadAttributeRecord(CElementBase907& column, uint32_t version, bool sized, uint32_t extra = 0) {
  CFluxMemoire flux;
  flux.EcritEntier(version);
  flux.EcritChaineUTF8(L"ATT_Qty", true);
  flux.EcritEntier64(0x1122334455667788ull);
  const uint32_t start = flux.nPosition();
  flux.EcritEntier(0);
  flux.EcritEntier(1);
  flux.EcritChaineUTF8(L"Orders.Qty", true);
  flux.EcritChaineUTF8(L"EDT_Qty", true);
  EcritSigne(flux, 20);
  for (uint32_t i = 0; i < extra; ++i) flux.EcritEntier(0xABCD);
  const uint32_t end = flux.nPosition();
  if (sized) {
    const uint32_t size = end - start;
    memcpy(flux.pDonnees() + start, &size, sizeof size);
  }
  flux.EcritEntier(0x5A5A5A5A);  // what the owner writes next
  flux.nRembobine();
  try {
    column.LitDescription(flux);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  EXPECT_EQ(nLitMot(flux), 0x5A5A5A5Au) << "the reader stops at the record's end";
  return 0;
}

TEST_F(TableAttributes, AnAttributeRecordOfVersions1000To1099ReadsAndSkipsWhatLaterVersionsAdd) {
  auto* column = new CColonneAttribut(table, L"");
  EXPECT_EQ(ReadAttributeRecord(*column, 1099, true, 3), 0u);
  EXPECT_STREQ(column->pszGetNom(), L"ATT_Qty");
  EXPECT_EQ(column->nGetIdentifiant(), 0x1122334455667788ull);
  EXPECT_STREQ(column->m_sNomChampLie.psz(), L"EDT_Qty");
  EXPECT_EQ(column->m_nProprieteLiee, 20);
  EXPECT_EQ(column->m_bLiee, 1);
  EXPECT_EQ(ReadAttributeRecord(*column, 1000, false), 0u) << "a size word of 0 moves to no record end";
  EXPECT_EQ(ReadAttributeRecord(*column, 1100, true), 10084u);
  EXPECT_EQ(ReadAttributeRecord(*column, 999, true), 10014u);
  // A size past the data, and a record cut short in its fixed fields, fail with 10011.
  for (const uint32_t size : {0x1000u, 0u}) {
    CFluxMemoire cut;
    cut.EcritEntier(1000);
    cut.EcritChaineUTF8(L"ATT_Qty", true);
    cut.EcritEntier64(1);
    if (size) cut.EcritEntier(size);
    cut.nRembobine();
    uint32_t error = 0;
    try {
      column->LitDescription(cut);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, 10011u) << size;
  }
  // Written and read back.
  CFluxMemoire flux;
  column->m_nProprieteLiee = -100;
  column->EcritDescription(flux);
  flux.nRembobine();
  auto* copy = new CColonneAttribut(table, L"");
  copy->LitDescription(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_STREQ(copy->pszGetNom(), L"ATT_Qty");
  EXPECT_STREQ(copy->m_sNomChampLie.psz(), L"EDT_Qty");
  EXPECT_EQ(copy->m_nProprieteLiee, -100);
  EXPECT_STREQ(copy->m_sLiaison.psz(), L"Orders.Qty");
  copy->nLibereReference();
  column->nLibereReference();
}

TEST_F(TableAttributes, AMergesFirstCellIsFoundFromAnyCellThatItCoversAndItsRectangleReachesAboveTheTop) {
  // A merge of two columns over three rows from (1, 0), and a plain cell beside it.
  Merge(1, 0, kRight | kDown);
  Merge(1, 1, kFromLeft | kDown);
  for (int64_t row : {2, 3}) {
    Merge(row, 0, kFromAbove | (row < 3 ? kDown : 0));
    Merge(row, 1, kFromAbove | kFromLeft | (row < 3 ? kDown : 0));
  }
  for (auto [row, column] : {std::pair<int64_t, int32_t>{1, 0}, {1, 1}, {2, 0}, {3, 1}}) {
    int64_t r = row;
    int32_t c = column;
    table->GetOrigineFusion(r, c);
    EXPECT_EQ(r, 1) << row << "," << column;
    EXPECT_EQ(c, 0) << row << "," << column;
  }
  int64_t r = 2;
  int32_t c = 2;
  table->GetOrigineFusion(r, c);
  EXPECT_EQ(r, 2) << "a cell that no merge covers is its own first cell";
  EXPECT_EQ(c, 2);
  const int32_t h = table->nHauteurLigne(0);
  const RECT whole = table->rcGetCelluleFusionnee(3, 1);
  EXPECT_EQ(whole.right - whole.left, 90);
  EXPECT_EQ(whole.bottom - whole.top, 3 * h);
  // With row 2 at the top, the merge starts one row above it.
  table->m_nPremiereLigneVisible = 2;
  const RECT top = table->rcGetCellule(2, 0, nullptr);
  const RECT scrolled = table->rcGetCelluleFusionnee(2, 0);
  EXPECT_EQ(scrolled.top, top.top - h);
  EXPECT_EQ(scrolled.bottom - scrolled.top, 3 * h);
}

TEST_F(TableAttributes, AnAttributeColumnAddedForAControlKeepsTheRowsAndIsNamedAfterTheControl) {
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &made), S_OK);
  CChamp* edit = made->pclGetChamp();
  edit->SetNom(L"COL[2]");
  table->SetProprieteCellule(57, 1, 2, CValeur(7));
  CValeur holder;
  const std::wstring before = pszValeurTexte(table->pclGetCellule(2, 3, 0)->valeur, holder, nullptr);
  int32_t index = -1;
  CElementBase907* first = table->pclCreeAttribut(edit, kAttributeInternalWindow, &index, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(index, 3);
  EXPECT_STREQ(first->pszGetNom(), L"ATT_COL_2_");
  EXPECT_EQ(first->nGetType(), 56);
  EXPECT_FALSE(first->bEstAffichee());
  EXPECT_EQ(first->pclGetChampLie(), edit);
  EXPECT_EQ(first->m_nProprieteLiee, kAttributeInternalWindow);
  EXPECT_NE(first->m_nDrapeauxAttribut & kAttributeMadeForBinding, 0u);
  // The rows keep their values and their cells' attributes, and gain an empty cell.
  EXPECT_EQ(table->nGetNbLignes(), 4);
  EXPECT_EQ(pszValeurTexte(table->pclGetCellule(2, 3, 0)->valeur, holder, nullptr), before);
  EXPECT_FALSE(before.empty());
  CValeur read;
  EXPECT_TRUE(table->bGetProprieteCellule(57, 1, 2, read));
  EXPECT_TRUE(bValeurTexteVide(table->pclGetCellule(3, 3, 0)->valeur));
  // A second one for the same name takes the column count + 2; each is found by its control and kind.
  CElementBase907* second = table->pclCreeAttribut(edit, kAttributeValue, &index, false);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->pszGetNom(), L"ATT_COL_2_6");
  EXPECT_EQ(table->pclChercheAttribut(edit, kAttributeInternalWindow, &index), first);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(table->pclChercheAttribut(edit, kAttributeValue, &index), second);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(table->pclChercheAttribut(edit, 20, &index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(table->pclChercheAttribut(nullptr, kAttributeValue, &index), nullptr);
  // An edit bound by its value gives its own value type.
  static_cast<CChampSaisie*>(edit)->m_eTypeSaisie = kEditTime;
  EXPECT_EQ(second->nGetTypeValeurCellules(), static_cast<CChampSaisie*>(edit)->nGetTypeValeur(1));
  EXPECT_NE(second->nGetTypeValeurCellules(), 110);
  // Without a copy of the control, no row has an internal window and none is made.
  EXPECT_EQ(first->pclGetFenetreInterneLigne(0), nullptr);
  EXPECT_EQ(first->nGetLigneFenetreInterne(edit), -1);
  EXPECT_FALSE(second->bCreeFenetreInterneLigne(0, 4)) << "the value is not the row's internal window";
  EXPECT_EQ(table->pclGetInfoCellule(0, 4), nullptr);
  edit->nLibereReference();
}

// On a table with a window, a column made for a control's state or visibility starts every row as the control is,
// so that the rows keep the look they had; a column of any other kind (a colour) starts empty.
TEST_F(TableAttributes, AStateOrVisibilityColumnStartsEveryRowAsTheControlIs) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &made), S_OK);
  CChamp* edit = made->pclGetChamp();
  edit->SetNom(L"Town");
  edit->SetEtat(kStateGreyed);
  struct Case {
    int32_t kind;
    bool copied;
  };
  for (const Case c : {Case{22, true}, Case{73, true}, Case{20, false}}) {
    int32_t index = -1;
    CElementBase907* attribute = table->pclCreeAttribut(edit, c.kind, &index, false);
    ASSERT_NE(attribute, nullptr) << c.kind;
    CValeur expected;
    ASSERT_TRUE(attribute->bGetValeurChampLie(expected)) << c.kind;
    CValeur holder, holder2;
    if (c.copied) ASSERT_FALSE(bValeurTexteVide(expected)) << c.kind;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) {
      const CValeur& cell = table->pclGetCellule(index, r, 0)->valeur;
      if (c.copied)
        EXPECT_STREQ(pszValeurTexte(cell, holder, nullptr), pszValeurTexte(expected, holder2, nullptr))
            << "kind " << c.kind << ", row " << r;
      else
        EXPECT_TRUE(bValeurTexteVide(cell)) << "kind " << c.kind << ", row " << r;
    }
  }
  table->DetruitFenetre();
  DestroyWindow(parent);
  edit->nLibereReference();
}

TEST_F(TableAttributes, ATableColumnInWindowModeKeepsNoCopiesOfItsCellControl) {
  // An ordinary edit column of the table: prepared for a window, it parks its cell control and, in window mode,
  // asks for no hidden column of copies.
  auto* inner = new CColonneTable(table, L"Inner", nIdType(ControlType::Edit));
  ASSERT_TRUE(inner->bValide());
  inner->m_pclChampCellule->SetNom(L"EDT_Inner");
  table->AjouteColonne(inner);
  inner->Release();
  const int32_t count = table->nGetNbColonnes();
  inner->m_bVisibleOuverture = 0;
  inner->PrepareFenetre();
  EXPECT_EQ(inner->m_pclAttributLignes, nullptr);
  EXPECT_EQ(table->nGetNbColonnes(), count);
  EXPECT_EQ(inner->m_bVisible, 0) << "the visibility at opening holds again";
  EXPECT_EQ(inner->pclGetChampCellule()->Geometrie().nX96, -2000) << "the cell control waits off every cell";
  EXPECT_EQ(inner->pclGetRenduLigne(0), nullptr);
}

}  // namespace
}  // namespace ox::test
