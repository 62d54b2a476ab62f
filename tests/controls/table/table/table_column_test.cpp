// A table's columns without a window: their width under zoom, their display at opening, their state under a
// restriction level, their special-row options and text kinds, the names of column arrays, and the texts, measures
// and drawing of their cells on cell values that the test builds, into a memory device context.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <ox220obj/private_messages.h>
#include <ox220obj/vm_module_directory.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/container_fixture.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_stacking.h"
#include "controls/base/native_window.h"
#include "controls/base/paint_fixture.h"
#include "controls/base/standard_control.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/list/combo/combo.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/services/scaling_memory.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"
#include "support/memory_bitmap.h"

// Last: its namespace would stand for the test framework's in the fixtures above.
#include "bridge/context/context_fakes.h"

namespace ox::test {
namespace {

constexpr int32_t kLabel = 3;
constexpr int32_t kRating = 85;

// A table without a window, released with the fixture.
class ColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(table, nullptr);
  }
  void TearDown() override {
    if (table) table->nLibereReference();
  }
  CColonne* Add(const wchar_t* name, int32_t kind = kColumnKindEdit) {
    CColonne* column = table->AjouteNouvelleColonne(name, kind);
    EXPECT_NE(column, nullptr);
    return column;
  }
  // An Arial font of that height given to the column, which makes its own style.
  static LOGFONTW GiveOwnFont(CColonne& column, int32_t height) {
    LOGFONTW font{};
    font.lfHeight = height;
    wcscpy_s(font.lfFaceName, L"Arial");
    column.SetPolice(font, kKeepColour);
    return font;
  }
  // An edit column "CODE" with an Arial font of that height of its own, a row "A1" whose cell has an attribute
  // object, and the column's edit with the same font (a described edit has one; the system's default never zooms).
  struct CellFonts {
    CColonne* column = nullptr;
    CInfoCellule* attribute = nullptr;
    CElementStyleSaisie* edit = nullptr;
  };
  CellFonts WithCellFonts(int32_t height) {
    CellFonts cells;
    cells.column = Add(L"CODE");
    const LOGFONTW font = GiveOwnFont(*cells.column, height);
    if (!cells.column->m_pclStyle || table->nAjouteLigneTexte(L"A1", 0) < 0) return CellFonts{};
    cells.attribute = table->pclCreeInfoCellule(0, 0);
    cells.edit = dynamic_cast<CElementStyleSaisie*>(cells.column->pclGetChampCellule()->pclGetStyle());
    if (cells.edit) cells.edit->police.SetLogFont(&font);
    return cells;
  }
  CChampTable* table = nullptr;
};

constexpr const wchar_t* kRichText = L"{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}} \\f0 Hi}";

// The check box's glyph strip, the rating's marks and the rich editors' hidden window are made once for the process.
class WarmUp : public ColumnTest {};
TEST_F(WarmUp, TheFirstCellControlsDrawnFillTheSharedCaches) {
  for (int32_t kind : {kColumnKindCheckBox, kColumnKindProgress, kRating, kColumnKindCombo}) {
    CColonne* column = Add(L"CELL", kind);
    ASSERT_NE(column, nullptr);
    column->m_nModeBoutonCombo = 2;
    MemoryBitmap canvas(120, 30);
    CStyleTexte style;
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    CValeur value(1.0);
    RECT cell{0, 0, 120, 30};
    column->DessineCellule(context, value, 0, cell, &style, nullptr, false, false, true, nullptr, false);
    context.LiberePeintre();
  }
  MemoryBitmap canvas(120, 30);
  CStyleTexte style;
  CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
  CValeur value(kRichText);
  RECT cell{0, 0, 120, 30};
  Add(L"RICH")->DessineCellule(context, value, 0, cell, &style, nullptr, false, false, true, nullptr, false);
  context.LiberePeintre();
}

TEST_F(ColumnTest, WidthFollowsTheZoomBothWays) {
  CColonne* column = Add(L"COL");
  const int32_t declared = table->nDpiDepuis96(kColumnWidthDefault);
  EXPECT_EQ(column->nGetValeurZoom(), declared);
  table->SetZoom(150);
  column->SetValeurZoom(150);
  EXPECT_EQ(column->m_nLargeur, 100);
  EXPECT_EQ(column->nGetValeurZoom(), 150);
  EXPECT_EQ(column->nGetLargeur96(), table->nDpiVers96(150));
  table->SetZoom(100);
  column->SetValeurZoom(77);
  EXPECT_EQ(column->m_nLargeur, 77);
  EXPECT_EQ(column->nGetValeurZoom(), 77);
}

// The height of the font that a description makes, as the system made it (zoom and DPI applied).
int32_t MadeHeight(CPolice& font) {
  LOGFONTW made{};
  GetObjectW(font.hGetFont(), sizeof made, &made);
  return made.lfHeight;
}

// The zoom reaches every font of the table's content: a column's own style, a cell's attribute style and the
// column's edit, and on a return to 100 each font is back at its exact size, however many zooms came between.
TEST_F(ColumnTest, TheFontsOfTheColumnsCellsAndCellControlsFollowTheZoomAndComeBackExactly) {
  const auto [column, attribute, editStyle] = WithCellFonts(-19);
  ASSERT_TRUE(column && attribute && editStyle);
  struct Font {
    const char* name;
    CPolice* font;
    int32_t height = 0;
  };
  Font fonts[] = {{"column style", &column->m_pclStyle->police()},
                  {"cell attribute", &attribute->police()},
                  {"cell edit", &editStyle->police}};
  for (Font& f : fonts) f.height = MadeHeight(*f.font);
  for (const int32_t zoom : {150, 100, 115, 100, 400, 10, 135, 100}) {
    table->SetZoom(zoom);
    for (Font& f : fonts) {
      SCOPED_TRACE(f.name);
      if (zoom == 100) {
        EXPECT_EQ(MadeHeight(*f.font), f.height) << "back at 100 after " << zoom;
      } else {
        EXPECT_NEAR(MadeHeight(*f.font), MulDiv(f.height, zoom, 100), 1) << zoom;
      }
    }
  }
  LOGFONTW kept{};
  column->m_pclStyle->police().GetLogFont(kept);
  EXPECT_EQ(kept.lfHeight, -19) << "the description keeps its unzoomed size";
}

TEST_F(ColumnTest, ResetBringsTheDeclaredWidthAndTheVisibilityOfTheRestrictionLevel) {
  CColonne* column = Add(L"COL");
  EXPECT_FALSE(column->bAffichageModifie());
  column->m_nLargeur += 5;
  EXPECT_TRUE(column->bAffichageModifie());
  column->ReinitialiseAffichage();
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(kColumnWidthDefault));
  EXPECT_EQ(column->m_bVisible, 1);
  column->m_nNiveauRestriction = 4;
  EXPECT_TRUE(column->bAffichageModifie());
  column->ReinitialiseAffichage();
  EXPECT_EQ(column->m_bVisible, 0);
  EXPECT_FALSE(column->bAffichageModifie());
}

TEST_F(ColumnTest, StateCombinesWithTheRestrictionLevel) {
  CColonne* column = Add(L"COL");
  struct Case {
    int32_t level, state, stored;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{1, 4, 4}, Case{2, 0, 1}, Case{2, 4, 4}, Case{3, 0, 4}, Case{3, 1, 4},
                        Case{3, 2, 2}, Case{4, 0, 2}, Case{4, 1, 2}, Case{7, 3, 3}}) {
    column->m_nNiveauRestriction = c.level;
    column->SetEtat(c.state);
    EXPECT_EQ(column->m_nEtat, c.stored) << "level " << c.level << " state " << c.state;
  }
}

// A column's cell control is hosted by the table, which answers for its changes; the same control on its own is not.
TEST_F(ColumnTest, ACellControlIsHostedByItsTableAndAFreeOneIsNot) {
  for (const int32_t kind : {kColumnKindEdit, kColumnKindCheckBox}) {
    CChamp* cell = Add(L"COL", kind)->pclGetChampCellule();
    ASSERT_NE(cell, nullptr) << kind;
    EXPECT_TRUE(cell->bEstHeberge()) << kind;
  }
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kCheckBoxType, &pclObjet), S_OK);
  EXPECT_FALSE(pclObjet->pclGetChamp()->bEstHeberge());
  pclObjet->nLibereReference();
}

TEST_F(ColumnTest, SpecialRowOptionsCountOnlyWhenNotForced) {
  CColonne* column = Add(L"COL");
  column->SetOptionLigneSpeciale(3, true, false);
  EXPECT_TRUE(column->bOptionLigneSpeciale(3));
  column->SetOptionLigneSpeciale(5, true, true);
  EXPECT_FALSE(column->bOptionLigneSpeciale(5));
  EXPECT_EQ(column->m_nMasqueOptions, 0x28u);
  EXPECT_EQ(column->m_nMasqueOptionsForcees, 0x20u);
  column->ChangeOptionLigneSpeciale(5, true);
  EXPECT_TRUE(column->bOptionLigneSpeciale(5));
  column->SetOptionLigneSpeciale(10, true, true);
  column->SetOptionLigneSpeciale(-1, true, true);
  EXPECT_EQ(column->m_nMasqueOptions, 0x28u);
  EXPECT_EQ(column->m_nMasqueOptionsForcees, 0u);
  EXPECT_FALSE(column->bOptionLigneSpeciale(10));
  column->SetOptionLigneSpeciale(3, false, false);
  EXPECT_FALSE(column->bOptionLigneSpeciale(3));
}

TEST_F(ColumnTest, TextKindIsTakenByTheCellTypesThatHaveOne) {
  struct Case {
    int32_t kind;
    bool accepted;
  };
  for (const Case& c : {Case{kColumnKindEdit, true}, Case{kLabel, true}, Case{kColumnKindCombo, true},
                        Case{kColumnKindCheckBox, true}, Case{kColumnKindProgress, true}, Case{kRating, false}}) {
    CColonne* column = Add(std::to_wstring(c.kind).c_str(), c.kind);
    if (!column) continue;
    const int32_t before = column->m_nGenreTexte;
    EXPECT_EQ(column->bSetGenreTexte(2), c.accepted) << c.kind;
    EXPECT_EQ(column->m_nGenreTexte, c.accepted ? 2 : before) << c.kind;
  }
  // The edit, the label and the combo box (typed into, then not) lay their own texts out by it.
  for (int32_t kind : {kColumnKindEdit, kLabel, kColumnKindCombo}) {
    CColonne* column = Add((L"T" + std::to_wstring(kind)).c_str(), kind);
    if (!column) continue;
    auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
    for (int32_t typed : {1, 0}) {
      if (combo) combo->m_bSaisissable = typed;
      ASSERT_TRUE(column->bSetGenreTexte(typed ? 1 : 2));
      CValeur kindShown;
      column->pclGetChampCellule()->GetProprieteParId(Property::HorizontalAlignment, kindShown);
      EXPECT_EQ(nValeurEntier(kindShown), typed ? 1 : 2) << kind << " " << typed;
      if (!combo) break;
    }
  }
}

TEST_F(ColumnTest, MultiLineOfTheTableWrapsEditCells) {
  CColonne* column = Add(L"COL");
  EXPECT_FALSE(column->bRetourLigneAuto());
  column->SetMultiligneTable(true);
  EXPECT_EQ(column->m_bMultiligne, 1);
  EXPECT_TRUE(column->bRetourLigneAuto());
  EXPECT_TRUE(column->bMultiligneTableAuto());
  column->SetMultiligne(true);
  EXPECT_EQ(column->m_bMultiligneTable, 0);
  EXPECT_FALSE(column->bMultiligneTableAuto());
  EXPECT_FALSE(column->bMotDePasse());
  EXPECT_STREQ(column->pszNomProprietaire(), table->pszGetNom());
}

TEST_F(ColumnTest, ColumnArraysAreReachedThroughTheirFirstColumn) {
  CColonne* first = Add(L"PRICE[1]");
  CColonne* second = Add(L"PRICE[2]");
  Add(L"PRICE[4]");
  CColonne* plain = Add(L"PLAIN");
  EXPECT_TRUE(first->bNomIndice());
  EXPECT_FALSE(plain->bNomIndice());
  EXPECT_EQ(first->nNombreColonnesTableau(), 2);
  EXPECT_TRUE(second->bEstNomme(L"price"));
  EXPECT_TRUE(second->bEstNomme(L"PRICE[2]"));
  EXPECT_FALSE(second->bEstNomme(L"PRICE[3]"));
  EXPECT_FALSE(second->bEstNomme(L"PRIC"));
  EXPECT_FALSE(plain->bEstNomme(L"PLAI"));
  EXPECT_EQ(table->nChercheColonne(L"Price"), 0) << "the array is reached through its first column";

  try {
    first->pclGetElementIndice(3);
    ADD_FAILURE() << "no PRICE[3]";
  } catch (CXError& e) {
    EXPECT_EQ(uint32_t(e.nIdentifiant), 10074u);
  }
  CObjet* element = first->pclGetElementIndice(2);
  EXPECT_EQ(element, second);
  EXPECT_EQ(second->m_bIndiceTableau, 1);
  static_cast<CColonne*>(element)->Release();
  EXPECT_EQ(second->m_bIndiceTableau, 0);
}

CValeur Integer(int64_t n) {
  CValeur value;
  value.SetEntier64(n);
  return value;
}

TEST_F(ColumnTest, EditCellsDrawAPlainFrameWithTheirTextMargins) {
  table->pclGetStyleTable()->etats.nCouleurFleches = 0x00AB12;
  CColonne* column = Add(L"COL");
  auto* style = dynamic_cast<CElementStyleSaisie*>(column->pclGetChampCellule()->pclGetStyle());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->etats.nCouleurFleches, 0x00AB12u) << "the scroll bar of a multi-line cell looks like its table's";
  EXPECT_EQ(style->cadre().nGenre, kFrameSunkenLine) << "a table of no window shows its rules";
  EXPECT_TRUE(column->bCelluleAvecCadre());
  column->AdapteChampCellule(false);
  EXPECT_EQ(style->cadre().nGenre, kFrameBackground) << "the description reader's set-up keeps the plain frame";
  EXPECT_FALSE(column->bCelluleAvecCadre());
  EXPECT_FALSE(Add(L"CHECK", kColumnKindCheckBox)->bCelluleAvecCadre()) << "a check box never draws a frame";
  EXPECT_EQ(style->cadreChamp.nGenre, kFrameBackground);
  EXPECT_EQ(style->nMargeGauche, 1);
  EXPECT_EQ(style->nMargeDroite, 4);
  column->SetCouleurTexteCellule(0x123456);
  EXPECT_EQ(style->nCouleurTexte, 0x123456u);
  style->cadreChamp.SetGenre(kFrameModel);
  column->SetCouleurTexteCellule(0x654321);
  EXPECT_EQ(style->nMargeGauche, 0);
  EXPECT_EQ(style->nMargeDroite, 0);

  void* face = column->pclGetInterfaceCellule();
  EXPECT_EQ(face, column->pclGetChampCellule()->pclGetInterface());
  column->pclGetChampCellule()->nLibereReference();
  column->pclGetChampCellule()->nLibereReference();

  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::Column), &made), S_OK);
  auto* alone = static_cast<CColonne*>(made);
  EXPECT_EQ(alone->pclGetChampCellule()->pclGetStyle()->cadre().nGenre, kFrameSunkenLine)
      << "an edit cell of no table keeps a sunken frame";
  made->nLibereReference();
}

// A combo cell's drop-down scrolls like its table; a new image cell centres its picture with magenta transparent,
// and the description reader's set-up leaves picture settings given since then as they are.
TEST_F(ColumnTest, ComboAndImageCellsTakeTheirCellSettings) {
  table->pclGetStyleTable()->etats.nCouleurFleches = 0x00CD34;
  auto* combo = dynamic_cast<CElementStyleCombo*>(Add(L"TOWN", kColumnKindCombo)->pclGetChampCellule()->pclGetStyle());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->liste().etats.nCouleurFleches, 0x00CD34u);
  // The description reader's set-up gives the drop-down's rows the column's text kinds.
  CColonne* town = table->pclGetColonne(table->nGetNbColonnes() - 1);
  town->m_nGenreTexte = kDroite;
  town->m_nGenreTexteSecondaire = 1;
  town->AdapteChampCellule(false);
  for (const CStyleTexte* rows : {&combo->liste().ligne.styleNormal, &combo->liste().ligne.styleSecond}) {
    EXPECT_EQ(rows->nGetAlignementH(), kDroite);
    EXPECT_EQ(rows->nGetAlignementV(), 1);
  }

  CColonne* column = Add(L"PHOTO", 8);
  CParamImage* parameters = column->pclGetParametresImage();
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->nGetModeAffichage(), 2);
  uint32_t transparent = 0;
  parameters->GetCouleurTransparente(&transparent);
  EXPECT_EQ(transparent, 0x00FF00FFu);
  EXPECT_EQ(parameters->nGetGenre(), 6);
  parameters->SetModeAffichage(3);
  column->AdapteChampCellule(false);
  EXPECT_EQ(parameters->nGetModeAffichage(), 3);
  parameters->nLibere();
}

std::wstring Text(CColonne& column, const CValeur& value) {
  CChaine text(L"unchanged");
  column.ValeurEnTexte(-1, value, text);
  return text.pszOuVide();
}

TEST_F(ColumnTest, CellTextsFollowTheCellType) {
  CColonne* rating = Add(L"STARS", kRating);
  EXPECT_EQ(rating->pclGetChampCellule()->nGetIdentifiant(), rating->nGetIdentifiant())
      << "a rating cell's code runs as its column's";
  CColonne* box = Add(L"BOX", kColumnKindCheckBox);
  CColonne* label = Add(L"LABEL", kLabel);
  CColonne* progress = Add(L"BAR", kColumnKindProgress);
  EXPECT_EQ(Text(*rating, Integer(0)), L"*");
  EXPECT_EQ(Text(*rating, Integer(3)), L"****");
  EXPECT_EQ(Text(*rating, Integer(-1)), L"");
  EXPECT_EQ(Text(*box, CValeur(1)), L"X");
  EXPECT_EQ(Text(*box, CValeur(0)), L" ");
  EXPECT_EQ(Text(*label, CValeur(L"abc")), L"abc");
  EXPECT_EQ(Text(*progress, CValeur(L"42")), L"42");
  CValeur blank(L"hidden");
  blank.AjouteDrapeaux(VAL_BLANC);
  EXPECT_EQ(Text(*label, blank), L"");
}

// A progress-bar column hands out its cells' two pictures' display parameters, the background's first and the
// bar's second, each with a reference of the caller's; other columns have none.
TEST_F(ColumnTest, AProgressBarColumnAnswersItsPicturesParameters) {
  CColonne* progress = Add(L"BAR", kColumnKindProgress);
  CColonne* edit = Add(L"EDIT");
  auto* bar = dynamic_cast<CChampJauge*>(progress->pclGetChampCellule());
  ASSERT_NE(bar, nullptr);
  CElementStyleJauge* style = bar->pclGetStyleJauge();
  ASSERT_NE(style, nullptr);
  CParamImage* first = progress->pclGetParametresImage();
  CParamImage* second = progress->pclGetParametresImageFond();
  EXPECT_EQ(first, static_cast<CParamImage*>(style->pclParamFond));
  EXPECT_EQ(second, static_cast<CParamImage*>(style->pclParamBarre));
  // The style keeps its own reference after the caller's is let go.
  EXPECT_EQ(style->pclParamFond->nLibere(), 1);
  EXPECT_EQ(style->pclParamBarre->nLibere(), 1);
  EXPECT_EQ(edit->pclGetParametresImage(), nullptr);
  EXPECT_EQ(edit->pclGetParametresImageFond(), nullptr);
}

TEST_F(ColumnTest, ContentWidthsAndTextHeights) {
  CColonne* box = Add(L"BOX", kColumnKindCheckBox);
  CColonne* label = Add(L"LABEL", kLabel);
  CColonne* progress = Add(L"BAR", kColumnKindProgress);
  CColonne* edit = Add(L"EDIT");
  CStyleTexte style;
  CContexteDessinEcran screen;
  const CValeur text(L"Wide text");
  EXPECT_EQ(progress->nGetLargeurContenu(screen, &style, text, 0), 20);
  EXPECT_EQ(box->nGetLargeurContenu(screen, &style, text, 0), 20);
  const int32_t measured = label->nGetLargeurTexte(screen, &style, L"Wide text");
  EXPECT_GT(measured, 0);
  EXPECT_EQ(box->nGetLargeurContenu(screen, &style, text, 1), measured + 20);
  EXPECT_EQ(label->nGetLargeurContenu(screen, &style, text, 0), measured + 9);
  EXPECT_EQ(label->nGetLargeurValeur(&style, text), measured + 9);
  EXPECT_GT(label->nGetLargeurTexte(screen, &style, L"Wide text\r\nand more text"), measured);

  EXPECT_EQ(edit->nGetHauteurTexte(&style, CValeur(L""), 80, false, 1000), 0);
  EXPECT_EQ(label->nGetHauteurTexte(&style, text, 80, false, 1000), 0);
  const int32_t one = label->nGetHauteurTexte(&style, text, 400, true, 1000);
  EXPECT_GT(one, 6);
  EXPECT_GT(edit->nGetHauteurTexte(&style, CValeur(L"one\ntwo\nthree"), 400, false, 1000), one);
  screen.LiberePeintre();
}

// Without vertical grid lines the button also covers the two pixels that the line would take at the cell's right.
TEST_F(ColumnTest, ComboButtonTakesTheCellsRightPart) {
  CColonne* column = Add(L"COL");
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  const int32_t width = column->nGetLargeurBoutonCombo();
  for (const bool grid : {false, true}) {
    style->motsDisposition[2] = grid ? 1 : 0;
    const int32_t right = grid ? 110 : 112;
    RECT cell{10, 0, 110, 20};
    RECT button{};
    column->CalculeRectBoutonCombo(cell, button);
    EXPECT_EQ(button.right, right) << grid;
    EXPECT_EQ(button.left, right - width) << grid;
    EXPECT_EQ(button.top, 2);
    EXPECT_EQ(button.bottom, 18);
    EXPECT_EQ(cell.right, right - width) << grid;
    RECT narrow{0, 0, 3, 20};
    column->CalculeRectBoutonCombo(narrow, button);
    EXPECT_EQ(narrow.right, narrow.left) << grid;
  }
}

// A table that copies another's style gives its combo columns' drop-downs the rows and the four states of the list
// part of that style, and the system's selection colours when the style leaves them unset.
TEST_F(ColumnTest, CopyingAStyleGivesTheCombosDropDownsTheTablesRows) {
  CColonne* column = Add(L"TOWN", kColumnKindCombo);
  auto* combo = dynamic_cast<CElementStyleCombo*>(column->pclGetChampCellule()->pclGetStyle());
  ASSERT_NE(combo, nullptr);
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &made), S_OK);
  CChampTable* source = made->pclGetChamp()->pclGetChampTable();
  CElementStyleTable* style = source->pclGetStyleTable();
  style->etats.nCouleurFleches = 0x00CD34;
  style->ligne.styleNormal.SetCouleur(0x102030);
  style->ligne.styleNormal.SetCouleurFond(0x405060);
  const struct {
    uint32_t selectionBackground, expectedBackground, expectedText;
  } cases[] = {{0x0000FF, 0x0000FF, 0x00FF00}, {kCouleurDefaut, kCouleurFondSelection, kCouleurTexteSelection}};
  for (const auto& c : cases) {
    style->ligne.styleSecond.SetCouleurFond(c.selectionBackground);
    style->ligne.styleSecond.SetCouleur(0x00FF00);
    table->CopieStyle(*source, 0);
    const CElementStyleListe& rows = combo->liste();
    EXPECT_EQ(rows.etats.nCouleurFleches, 0x00CD34u);
    EXPECT_EQ(rows.ligne.styleNormal.nGetCouleur(), 0x102030u);
    EXPECT_EQ(rows.ligne.styleNormal.nGetCouleurFond(), 0x405060u);
    EXPECT_EQ(rows.ligne.styleSecond.nGetCouleurFond(), c.expectedBackground);
    EXPECT_EQ(rows.ligne.styleSecond.nGetCouleur(), c.expectedText);
  }
  made->nLibereReference();
}

// A combo cell types into an edit part that keeps an edit cell's margins and takes the text colour, and shows the
// text of the list's row that a value designates, or the value's own text while the combo is typed into.
TEST_F(ColumnTest, ComboCellsTypeIntoAnEditPartAndShowTheirListsTexts) {
  CColonne* column = Add(L"TOWN", kColumnKindCombo);
  auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  EXPECT_NE(combo->pclGetSaisie(), nullptr) << "the column makes the combo's edit part";
  CElementStyleCombo* style = combo->pclGetStyleCombo();
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->nMargeGauche, 0);
  EXPECT_EQ(style->nMargeDroite, 0);
  EXPECT_EQ(style->cadre().nGenre, kFrameBackground);
  EXPECT_EQ(style->cadreChamp.nGenre, kFrameBackground);
  CElementStyleSaisie& part = style->partieSaisie();
  EXPECT_EQ(part.cadre().nGenre, kFrameBackground);
  EXPECT_EQ(part.cadreChamp.nGenre, kFrameBackground);
  EXPECT_EQ(part.nMargeGauche, 1);
  EXPECT_EQ(part.nMargeDroite, 4);
  column->SetCouleurTexteCellule(0x123456);
  EXPECT_EQ(part.nCouleurTexte, 0x123456u);

  combo->AjouteLigneTexte(L"Paris");
  combo->AjouteLigneTexte(L"Rome");
  EXPECT_EQ(Text(*column, CValeur(L"Oslo")), L"Oslo") << "typed into, the combo shows the value itself";
  combo->m_bSaisissable = 0;
  EXPECT_EQ(Text(*column, CValeur(2)), L"Rome");
  EXPECT_EQ(Text(*column, CValeur(1)), L"Paris");
  EXPECT_EQ(Text(*column, CValeur(3)), L"") << "no row of the list";
}

TEST_F(ColumnTest, PdfValuesAreRecognisedByTheirExtension) {
  CColonne* column = Add(L"COL");
  EXPECT_TRUE(column->bEstPDF(CValeur(L"C:\\docs\\report.pdf")));
  EXPECT_TRUE(column->bEstPDF(CValeur(L"REPORT.PdF")));
  EXPECT_FALSE(column->bEstPDF(CValeur(L"report.pdfx")));
  EXPECT_FALSE(column->bEstPDF(CValeur(L"pdf")));
  EXPECT_FALSE(column->bEstPDF(CValeur(std::wstring(300, L'a').append(L".pdf").c_str())));
}

// The rightmost column with a pixel other than the two colours given, -1 for none.
int32_t RightmostInk(const MemoryBitmap& canvas, COLORREF a, COLORREF b) {
  int32_t right = -1;
  for (int32_t y = 0; y < canvas.Height(); ++y)
    for (int32_t x = right + 1; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != a && canvas.Pixel(x, y) != b) right = x;
  return right;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

void Draw(CColonne& column, MemoryBitmap& canvas, RECT cell, const wchar_t* text, uint32_t background) {
  CStyleTexte style;
  style.SetCouleur(RGB(0, 0, 0));
  style.SetCouleurFond(background);
  CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
  CValeur value(text);
  column.DessineCellule(context, value, 0, cell, &style, nullptr, false, false, false, nullptr, false);
  context.LiberePeintre();
}

TEST_F(ColumnTest, LabelCellKeepsWhatLiesUnderAnUnsetBackgroundAndInksInsideItsMargins) {
  CColonne* label = Add(L"LABEL", kLabel);
  MemoryBitmap canvas(140, 24, kBlue);
  const std::wstring wide(40, L'W');
  Draw(*label, canvas, RECT{10, 2, 110, 22}, wide.c_str(), 0xFF000000);
  EXPECT_EQ(canvas.Pixel(10, 2), kBlue) << "the left margin keeps what lay under the cell";
  EXPECT_EQ(canvas.Pixel(109, 21), kBlue);
  EXPECT_EQ(canvas.Pixel(112, 10), kBlue);
  const int32_t right = RightmostInk(canvas, kBlue, kBlue);
  EXPECT_GT(right, 90);
  EXPECT_LT(right, 110 - 3) << "the right margin is 3 pixels at every DPI";
}

TEST_F(ColumnTest, CellMarginOtherThanTheDefaultFollowsTheDpi) {
  CColonne* label = Add(L"LABEL", kLabel);
  label->m_nLongueurProp268 = 6;
  MemoryBitmap canvas(140, 24, kWhite);
  const std::wstring wide(40, L'W');
  Draw(*label, canvas, RECT{10, 2, 110, 22}, wide.c_str(), kGreen);
  EXPECT_EQ(canvas.Pixel(10, 2), kGreen) << "a set background fills the whole cell";
  EXPECT_EQ(canvas.Pixel(109, 21), kGreen);
  EXPECT_EQ(canvas.Pixel(110, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(9, 10), kWhite);
  const int32_t right = RightmostInk(canvas, kGreen, kWhite);
  EXPECT_GT(right, 90);
  EXPECT_LT(right, 110 - table->nDpiDepuis96(6));
}

TEST_F(ColumnTest, EditCellFillsItsBackgroundOverItsMargins) {
  CColonne* edit = Add(L"EDIT");
  MemoryBitmap canvas(140, 24, kWhite);
  Draw(*edit, canvas, RECT{10, 2, 110, 22}, L"Hello", kGreen);
  EXPECT_EQ(canvas.Pixel(9, 10), kWhite);
  EXPECT_EQ(canvas.Pixel(10, 10), kGreen);
  EXPECT_EQ(canvas.Pixel(109, 10), kGreen);
  EXPECT_EQ(canvas.Pixel(110, 10), kWhite);
  EXPECT_GT(RightmostInk(canvas, kGreen, kWhite), 10) << "the text is drawn";
}

// The pixels of a region that differ from a colour.
int32_t InkIn(const MemoryBitmap& canvas, RECT region, COLORREF background) {
  int32_t ink = 0;
  for (int32_t y = region.top; y < region.bottom; ++y)
    for (int32_t x = region.left; x < region.right; ++x)
      if (canvas.Pixel(x, y) != background) ++ink;
  return ink;
}

void DrawValue(CColonne& column, MemoryBitmap& canvas, RECT cell, int32_t number) {
  // Check boxes keep integers, progress bars and ratings reals.
  CValeur value = column.nGetTypeCellule() == kColumnKindCheckBox ? CValeur(number) : CValeur(double(number));
  CStyleTexte style;
  style.SetCouleur(RGB(0, 0, 0));
  style.SetCouleurFond(kWhite);
  CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
  column.DessineCellule(context, value, 0, cell, &style, nullptr, false, false, true, nullptr, false);
  context.LiberePeintre();
}

// A combo cell draws the text of the list's row that its value designates, and its drop-down button at its right
// when the column always shows it.
TEST_F(ColumnTest, ComboCellsDrawTheTextOfTheirRowAndTheirButton) {
  CColonne* column = Add(L"TOWN", kColumnKindCombo);
  auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  combo->AjouteLigneTexte(L"Paris");
  combo->AjouteLigneTexte(L"Rome");
  combo->m_bSaisissable = 0;
  const int32_t width = table->nDpiDepuis96(100), height = table->nDpiDepuis96(20);
  const RECT cell{8, 4, 8 + width, 4 + height};
  const auto draw = [&](int32_t number, int32_t buttonMode, MemoryBitmap& canvas) {
    column->m_nModeBoutonCombo = buttonMode;
    CStyleTexte style;
    style.SetCouleur(RGB(0, 0, 0));
    style.SetCouleurFond(kWhite);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    RECT rect = cell;
    column->DessineCellule(context, CValeur(number), 0, rect, &style, nullptr, false, false, true, nullptr, false);
    context.LiberePeintre();
  };
  MemoryBitmap paris(width + 16, height + 8, kWhite);
  MemoryBitmap rome(width + 16, height + 8, kWhite);
  MemoryBitmap button(width + 16, height + 8, kWhite);
  draw(1, 0, paris);
  draw(2, 0, rome);
  draw(2, 2, button);
  EXPECT_GT(InkIn(paris, cell, kWhite), 0);
  int32_t differ = 0;
  for (int32_t y = cell.top; y < cell.bottom; ++y)
    for (int32_t x = cell.left; x < cell.right; ++x) differ += paris.Pixel(x, y) != rome.Pixel(x, y);
  EXPECT_GT(differ, 0) << "each row's own text";
  const RECT right{cell.right - column->nGetLargeurBoutonCombo() + 2, cell.top + 3, cell.right - 2, cell.bottom - 3};
  EXPECT_EQ(InkIn(rome, right, kWhite), 0) << "a short text leaves the cell's right end blank";
  EXPECT_GT(InkIn(button, right, kWhite), 0) << "the button stands there";
  EXPECT_EQ(InkIn(button, RECT{0, 0, width + 16, cell.top}, kWhite), 0) << "nothing above the cell";
}

// Check boxes, progress bars and ratings lend their own drawing to their cells: what they draw follows the value,
// stays inside the cell, and leaves the cell control as it was.
TEST_F(ColumnTest, CellControlsDrawTheValueOfTheCellInsideIt) {
  struct Case {
    int32_t kind;
    int32_t low;
    int32_t high;
  };
  const Case cases[] = {{kColumnKindCheckBox, 0, 1}, {kColumnKindProgress, 10, 90}, {kRating, 1, 4}};
  const int32_t width = table->nDpiDepuis96(100), height = table->nDpiDepuis96(20);
  const RECT cell{8, 4, 8 + width, 4 + height};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    CColonne* column = Add(L"CELL", test.kind);
    ASSERT_NE(column, nullptr);
    CValeur before;
    column->pclGetChampCellule()->GetValeurChamp(before);
    MemoryBitmap low(width + 16, height + 8, kWhite);
    MemoryBitmap high(width + 16, height + 8, kWhite);
    DrawValue(*column, low, cell, test.low);
    DrawValue(*column, high, cell, test.high);
    const int32_t inkLow = InkIn(low, cell, kWhite);
    EXPECT_GT(inkLow, 0) << "the control draws even its lowest value";
    int32_t differ = 0;
    for (int32_t y = cell.top; y < cell.bottom; ++y)
      for (int32_t x = cell.left; x < cell.right; ++x) differ += low.Pixel(x, y) != high.Pixel(x, y);
    EXPECT_GT(differ, 0) << "what is drawn follows the value";
    const int32_t outside = InkIn(high, RECT{0, 0, width + 16, cell.top}, kWhite) +
                            InkIn(high, RECT{0, cell.bottom, width + 16, height + 8}, kWhite) +
                            InkIn(high, RECT{0, 0, cell.left, height + 8}, kWhite) +
                            InkIn(high, RECT{cell.right, 0, width + 16, height + 8}, kWhite);
    EXPECT_EQ(outside, 0) << "nothing is drawn outside the cell";
    CValeur after;
    column->pclGetChampCellule()->GetValeurChamp(after);
    CValeur a, b;
    EXPECT_EQ(std::wstring(pszValeurEnChaine(before, a)), std::wstring(pszValeurEnChaine(after, b)));
    table->bSupprimeColonne(table->nGetIndiceColonne(column));
  }
}

TEST_F(ColumnTest, ACellsOwnPropertiesAreLentToTheCellControlOnlyWhileItDraws) {
  CColonne* column = Add(L"DONE", kColumnKindProgress);
  ASSERT_NE(column, nullptr);
  ASSERT_EQ(table->nAjouteLigneTexte(L"90", 0), 0);
  ASSERT_EQ(table->nAjouteLigneTexte(L"90", 0), 1);
  table->SetProprieteCellule(static_cast<int32_t>(Property::Maximum), 1, 0, CValeur(200.0));
  const int32_t width = table->nDpiDepuis96(100), height = table->nDpiDepuis96(20);
  const RECT cell{0, 0, width, height};
  MemoryBitmap plain(width, height, kWhite);
  MemoryBitmap own(width, height, kWhite);
  CStyleTexte style;
  style.SetCouleurFond(kWhite);
  for (auto [row, canvas] : {std::pair<int64_t, MemoryBitmap*>{0, &plain}, {1, &own}}) {
    CContexteDessin context(canvas->Dc(), POINT{0, 0}, 0);
    CValeur value(90.0);
    RECT rect = cell;
    column->DessineCellule(context, value, row, rect, &style, nullptr, false, false, true, nullptr, false);
    context.LiberePeintre();
  }
  EXPECT_GT(InkIn(plain, cell, kWhite), InkIn(own, cell, kWhite)) << "90 of 200 fills less of the bar than 90 of 100";
  CValeur maximum;
  ASSERT_TRUE(column->bGetProprieteCellule(static_cast<int32_t>(Property::Maximum), maximum));
  EXPECT_EQ(rValeurReel(maximum), 100.0) << "the bar keeps its own maximum once the cell is drawn";
}

TEST_F(ColumnTest, RichTextCellsShowTheirContentNotTheirMarkup) {
  // A label shows any text as it stands; an edit cell shows a rich text's content.
  CColonne* label = Add(L"LABEL", kLabel);
  CColonne* rich = Add(L"NOTES");
  const int32_t width = table->nDpiDepuis96(300), height = table->nDpiDepuis96(20);
  const RECT cell{0, 0, width, height};
  MemoryBitmap plain(width, height, kWhite);
  MemoryBitmap shown(width, height, kWhite);
  Draw(*label, plain, cell, kRichText, kWhite);
  Draw(*rich, shown, cell, kRichText, kWhite);
  const int32_t inkMarkup = InkIn(plain, cell, kWhite), inkShown = InkIn(shown, cell, kWhite);
  EXPECT_GT(inkShown, 0) << "the content is drawn";
  EXPECT_LT(inkShown * 4, inkMarkup) << "two letters, not the markup's forty";
}

TEST_F(ColumnTest, AColumnIsFoundByNameAndAnswersForItsTable) {
  CColonne* code = Add(L"CODE");
  CColonne* town = Add(L"TOWN");
  EXPECT_EQ(code->pclCommeColonne(), code);
  EXPECT_EQ(code->pclGetChamp(), table) << "the control of a column is its table";
  EXPECT_EQ(code->pclChercheObjet(L"code", kFindExact), code);
  EXPECT_EQ(code->pclChercheObjet(L"CODE", kFindChildren), nullptr) << "a column has no children";
  EXPECT_EQ(code->pclChercheObjet(L"CODE", kFindIndexOnly), nullptr);
  EXPECT_EQ(code->pclChercheObjet(L"", kFindExact), nullptr);
  EXPECT_EQ(code->pclChercheObjet(L"TOWN", kFindExact), nullptr);
  EXPECT_EQ(code->pclChercheObjet(L"TOWN", kFindOutward), town) << "outward, the table answers";
}

// The control of a column stands for the column's cells: the table answers for it (its model is itself, its
// enclosing control through that model the table); a control that the table owns but no column holds stands for
// nothing. Without a current row the table shows no control there and leaves no background to the table.
TEST_F(ColumnTest, AColumnsControlStandsForItsCellsAndAnotherControlOfTheTableForNothing) {
  CColonne* code = Add(L"CODE");
  CColonne* done = Add(L"DONE", kColumnKindCheckBox);
  for (CColonne* column : {code, done}) {
    CChamp* control = column->pclGetChampCellule();
    ASSERT_NE(control, nullptr);
    CChamp* model = nullptr;
    EXPECT_TRUE(control->bGetChampModele(model));
    EXPECT_EQ(model, control);
    CChamp* enclosing = nullptr;
    ASSERT_NE(control->pclGetSupport(), nullptr);
    EXPECT_TRUE(control->pclGetSupport()->bGetEnglobantModele(enclosing, 0));
    EXPECT_EQ(enclosing, table);
    EXPECT_FALSE(control->bFondDeTable()) << "no current row";
  }
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Edit), &object), S_OK);
  CChamp* loose = object->pclGetChamp();
  loose->SetProprietaire(table);
  CChamp* model = loose;
  EXPECT_FALSE(loose->bGetChampModele(model));
  EXPECT_EQ(model, nullptr);
  loose->SetProprietaire(nullptr);
  loose->nLibereReference();
}

// A column's control is shown on its table's layers, whatever its own: with the table on a layer of a window that
// does not exist, neither can be made now; with the table on every layer, both can.
TEST_F(ColumnTest, AColumnsControlFollowsItsTablesLayers) {
  CChamp* control = Add(L"CODE")->pclGetChampCellule();
  ASSERT_NE(control, nullptr);
  ox::Stacking* stacking = table->pclGetEmpilement();
  ASSERT_NE(stacking, nullptr);
  EXPECT_TRUE(control->bCreationDiffereePossible());
  stacking->nCouche = 2;
  EXPECT_FALSE(table->bCreationDiffereePossible());
  EXPECT_FALSE(control->bCreationDiffereePossible()) << "the column's control answers as its table does";
  stacking->nCouche = ox::kEveryLayer;
  EXPECT_TRUE(control->bCreationDiffereePossible());
}

TEST_F(ColumnTest, PlainSingleLineTextCellsAreToldApart) {
  CColonne* edit = Add(L"EDIT");
  CColonne* label = Add(L"LABEL", kLabel);
  EXPECT_TRUE(edit->bTexteSimple());
  EXPECT_TRUE(label->bTexteSimple());
  EXPECT_FALSE(Add(L"DONE", kColumnKindProgress)->bTexteSimple());
  EXPECT_FALSE(Add(L"STARS", kRating)->bTexteSimple());
  label->m_nEllipse = 0x8000;
  EXPECT_FALSE(label->bTexteSimple()) << "an ellipsis needs the text style";
  edit->m_bMultiligne = 1;
  EXPECT_FALSE(edit->bTexteSimple());
  edit->m_bMultiligne = 0;
  edit->m_nGenreTexte = 1;
  EXPECT_FALSE(edit->bTexteSimple());
  edit->m_nGenreTexte = 0;
  dynamic_cast<CChampSaisie*>(edit->pclGetChampCellule())->m_bRTF = true;
  EXPECT_FALSE(edit->bTexteSimple()) << "a rich-text edit";
}

TEST_F(ColumnTest, FocusRequestServedAlreadyAnswersAtOnce) {
  CColonne* column = Add(L"COL");
  column->m_bDansPrendFocus = 1;
  EXPECT_TRUE(column->bPrendFocus(4));
  EXPECT_EQ(column->m_bDansPrendFocus, 1);
  column->m_bDansPrendFocus = 0;
  EXPECT_TRUE(column->bPrendFocus(0)) << "from outside, the entry of a column of a table without a window passes";
  EXPECT_EQ(column->m_bDansPrendFocus, 0);
  int32_t start = -1, end = -1;
  Add(L"BOX", kColumnKindCheckBox)->GetSelectionCellule(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
}

// A top window with a child that holds a grandchild, and a hidden child over the same place.
class Windows {
 public:
  Windows() {
    top = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr);
    child = Make(top, 10, 10, 150, 150, true);
    grandchild = Make(child, 20, 20, 50, 50, true);
    hidden = Make(top, 200, 200, 50, 50, false);
  }
  ~Windows() { DestroyWindow(top); }
  HWND top, child, grandchild, hidden;

 private:
  static HWND Make(HWND parent, int x, int y, int w, int h, bool visible) {
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | (visible ? WS_VISIBLE : 0), x, y, w, h, parent, nullptr,
                           nullptr, nullptr);
  }
};

TEST(ColumnWindows, DeepestWindowUnderAPointSkipsHiddenChildren) {
  Windows w;
  EXPECT_EQ(pclGetFenetreEnPoint(w.top, 35, 35), w.grandchild);
  EXPECT_EQ(pclGetFenetreEnPoint(w.top, 15, 15), w.child);
  EXPECT_EQ(pclGetFenetreEnPoint(w.top, 210, 210), w.top) << "the hidden child is skipped";
  EXPECT_EQ(pclGetFenetreEnPoint(w.top, 400, 10), nullptr);
  EXPECT_EQ(pclGetFenetreEnPoint(nullptr, 1, 1), nullptr);
}

// ---- Width, level, properties and index-like texts of a column in a table without a window

TEST_F(ColumnTest, WidthStaysWithinTheMinimumAnd65535UnlessTheMinimumIsWaived) {
  CColonne* column = Add(L"COL");
  struct Case {
    int32_t width;
    uint32_t options;
    int32_t stored;
  } cases[] = {
      {70000, 0, 65535},
      {3, 0, table->nDpiDepuis96(kColumnWidthMinimum)},
      {3, 0x10, 3},
      {80, 0, 80},
  };
  for (const Case& c : cases) {
    column->SetLargeur(c.width, c.options);
    EXPECT_EQ(column->m_nLargeur, c.stored) << c.width << " with options " << c.options;
  }
  // A column that its table no longer holds keeps its width.
  CColonne* loose = new CColonne(table, L"LOOSE", kColumnKindEdit);
  loose->SetLargeur(200, 0);
  EXPECT_EQ(loose->m_nLargeur, table->nDpiDepuis96(kColumnWidthDefault));
  loose->nLibereReference();
}

TEST_F(ColumnTest, RestrictionLevelOnlyRisesAndLevelFourHidesAtTheNextUpdate) {
  CColonne* column = Add(L"COL");
  column->ImposeNiveau(3);
  EXPECT_EQ(column->m_nNiveauRestriction, 3);
  EXPECT_EQ(column->pclGetChampCellule()->EtatAffichage().nNiveauRestriction, 3);
  column->ImposeNiveau(2);
  EXPECT_EQ(column->m_nNiveauRestriction, 3);
  EXPECT_EQ(column->pclGetChampCellule()->EtatAffichage().nNiveauRestriction, 3) << "a lower level does not reach it";
  column->ImposeNiveau(4);
  column->m_bVisibleOuverture = 1;
  column->MetAJourCellule();
  EXPECT_EQ(column->m_bVisible, 0);
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(kColumnWidthDefault));
}

// Counts what a column tells its listeners.
struct CountingListener : ox::ColumnListener {
  void LargeurChangee(int32_t) override { ++widths; }
  void PositionChangee(int32_t) override { ++positions; }
  void VisibiliteChangee(int32_t) override { ++visibilities; }
  int widths = 0, positions = 0, visibilities = 0;
};

TEST_F(ColumnTest, VisibilityTellsTheListenersOnlyWhenItChanges) {
  CColonne* column = Add(L"COL");
  CountingListener listener;
  column->AjouteEcouteur(&listener);
  column->AjouteEcouteur(&listener);
  CValeur visible(1);
  column->SetProprieteParId(Property::Visible, visible);
  EXPECT_EQ(listener.visibilities, 0);
  CValeur hidden(0);
  column->SetProprieteParId(Property::Visible, hidden);
  EXPECT_EQ(listener.visibilities, 1);
  EXPECT_FALSE(column->bEstVisible());
  column->NotifieLargeur(120);
  EXPECT_EQ(listener.widths, 1);
  column->RetireEcouteur(&listener);
  column->NotifieLargeur(120);
  EXPECT_EQ(listener.widths, 1);
}

TEST_F(ColumnTest, StatePropertyShowsOrHidesBeforeItIsStored) {
  CColonne* column = Add(L"COL");
  CValeur hide(2);
  column->SetProprieteParId(Property::State, hide);
  EXPECT_EQ(column->m_bVisible, 0);
  CValeur show(0x4000);
  column->SetProprieteParId(Property::State, show);
  EXPECT_EQ(column->m_bVisible, 1);
  EXPECT_EQ(column->m_nEtat, 0x4000);
}

TEST_F(ColumnTest, PropertiesKeptByTheColumn) {
  CColonne* column = Add(L"COL");
  CValeur negative(-5);
  column->m_nOptionEC = 7;
  column->SetProprieteParId(Property::WidthRate, negative);
  EXPECT_EQ(column->m_nOptionEC, 7);
  // Raised above the width, the minimum widens the column; lowered, it narrows nothing.
  CValeur wide(table->nDpiDepuis96(150));
  column->SetProprieteParId(Property::MinimumWidth, wide);
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(150));
  CValeur narrow(table->nDpiDepuis96(20));
  column->SetProprieteParId(Property::MinimumWidth, narrow);
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(150));
  // The initial width is stored at 96 dpi and leaves the current width alone.
  CValeur initial(table->nDpiDepuis96(80));
  column->SetProprieteParId(Property::InitialWidth, initial);
  EXPECT_EQ(column->m_nLargeurInitiale, 80);
  EXPECT_EQ(column->m_nLargeurRefAncrage, table->nDpiDepuis96(80));
  EXPECT_EQ(column->m_nLargeur, table->nDpiDepuis96(150));
  // Property 65 carries the column's three option bits.
  CValeur options(0x50000);
  column->SetProprieteParId(Property::Options, options);
  EXPECT_EQ(column->m_bDrapeau16, 1);
  EXPECT_EQ(column->m_bDrapeau17, 0);
  EXPECT_EQ(column->m_bDrapeau18, 1);
  CValeur read;
  column->GetProprieteParId(Property::Options, read);
  EXPECT_EQ(nValeurEntier(read) & 0x70000, 0x50000);
}

TEST_F(ColumnTest, ColoursMakeAndDiscardTheColumnsOwnStyle) {
  CColonne* column = Add(L"COL");
  CValeur red(int32_t(RGB(200, 0, 0)));
  column->SetProprieteParId(Property::TextColour, red);
  CValeur blue(int32_t(RGB(0, 0, 200)));
  column->SetProprieteParId(Property::BackgroundColour, blue);
  ASSERT_NE(column->m_pclStyle, nullptr);
  CValeur read;
  column->GetProprieteParId(Property::TextColour, read);
  EXPECT_EQ(nValeurEntier(read), int32_t(RGB(200, 0, 0)));
  // A background reset keeps the style while it has a text colour; a text colour reset discards it.
  CValeur reset(int32_t(0xFF000000));
  column->SetProprieteParId(Property::BackgroundColour, reset);
  ASSERT_NE(column->m_pclStyle, nullptr);
  column->GetProprieteParId(Property::BackgroundColour, read);
  EXPECT_EQ(nValeurEntier(read), -1);
  column->SetProprieteParId(Property::TextColour, reset);
  EXPECT_EQ(column->m_pclStyle, nullptr);
  column->GetProprieteParId(Property::TextColour, read);
  EXPECT_EQ(nValeurEntier(read), -1);
  // A font given to the column makes its own style; a text colour reset takes the font away with it.
  LOGFONTW font{};
  font.lfHeight = -20;
  wcscpy_s(font.lfFaceName, L"Arial");
  column->SetPolice(font, kKeepColour);
  ASSERT_NE(column->m_pclStyle, nullptr);
  EXPECT_EQ(column->pclGetPolice(), &column->m_pclStyle->police());
  column->SetProprieteParId(Property::TextColour, reset);
  EXPECT_EQ(column->m_pclStyle, nullptr);
  EXPECT_NE(column->pclGetPolice(), nullptr) << "the table's row style's font";
}

// A font left at another resolution than the table's takes the table's at the table's next change of scale: the
// column's own font, a cell's attribute font and the column's edit's.
TEST_F(ColumnTest, TheFontsOfAColumnItsCellsAndItsEditFollowTheTablesResolution) {
  const auto [column, attribute, editStyle] = WithCellFonts(-12);
  ASSERT_TRUE(column && attribute && editStyle);
  for (CPolice* font : {&column->m_pclStyle->police(), &attribute->police(), &editStyle->police}) font->SetDPI(72);
  table->ChangeEchelle(stEchelle{0, 100, 100, 100, 100});
  EXPECT_EQ(column->pclGetPolice()->nGetDPI(), table->nGetDpi(0));
  EXPECT_EQ(attribute->police().nGetDPI(), table->nGetDpi(0));
  EXPECT_EQ(editStyle->police.nGetDPI(), column->pclGetChampCellule()->nGetDpi(0));
}

TEST_F(ColumnTest, IndexLikeTexts) {
  struct Case {
    const wchar_t* text;
    bool index;
  } cases[] = {
      {L"", true},
      {L"0", true},
      {L"0.", true},
      {L"42", true},
      {L"-7", true},
      {L"1 2", true},
      {L"007", false},
      {L"0.5", false},
      {L"Paris", false},
      {L"123456789012", false},
      {L"3000000000", false},
  };
  for (const Case& c : cases) {
    CValeur text(c.text);
    EXPECT_EQ(CColonne::bEstTexteIndice(text), c.index) << "\"" << std::wstring(c.text).size() << "\"";
  }
  EXPECT_TRUE(CColonne::bEstTexteIndice(CValeur(5)));
}

// A combo cell holds the row of its list; when the list stores values, a text that names no row is kept as a text.
TEST_F(ColumnTest, ComboCellsKeepAStoredValueThatNamesNoRowAsAText) {
  CColonne* column = Add(L"COUNTRY", kColumnKindCombo);
  auto* combo = dynamic_cast<CChampCombo*>(column->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->pclGetListe(), nullptr);
  combo->m_bSaisissable = 0;
  const uint16_t row = nTypeValeurTypeCellule(kColumnKindCombo, combo);
  constexpr uint16_t kText = 16;
  struct Case {
    bool stored;
    CValeur given;
    uint16_t type;
  };
  const Case cases[] = {{true, CValeur(L"FR"), kText}, {true, CValeur(L"2"), row},   {true, CValeur(L""), row},
                        {true, CValeur(3), row},       {false, CValeur(L"FR"), row}, {false, CValeur(L"2"), row}};
  for (const Case& c : cases) {
    combo->pclGetListe()->m_bValeurMemorisee = c.stored ? 1 : 0;
    CValeur holder;
    EXPECT_EQ(CColonne::nTypeStockageCombo(c.given, combo, row), c.type)
        << c.stored << " " << pszValeurEnChaine(c.given, holder);
  }
}

TEST_F(ColumnTest, TooltipsOfTheHeaderAndOfACell) {
  CColonne* column = Add(L"CODE");
  Add(L"TOWN");
  CColonne* price = Add(L"PRICE");
  ASSERT_EQ(table->nAjouteLigneTexte(L"A1\tParis\t", 0), 0);
  CChaine text(L"stale");
  column->sGetTexteBulle(text, 0, true);
  EXPECT_STREQ(text.pszOuVide(), L"") << "no tooltip text and a title that fits";
  CValeur tip(L"The order's code");
  column->SetProprieteParId(Property::TooltipText, tip);
  column->sGetTexteBulle(text, 0, true);
  EXPECT_STREQ(text.pszOuVide(), L"The order's code");
  // A cell's own tooltip, given to its attributes, is the cell's.
  CInfoCellule* info = table->pclCreeInfoCellule(0, 0);
  ASSERT_NE(info, nullptr);
  info->SetPropriete(4, CValeur(L"Checked by hand"));
  column->sGetTexteBulle(text, 0, false);
  EXPECT_STREQ(text.pszOuVide(), L"Checked by hand");
  // An amount in an edit cell with a currency conversion shows in its second currency.
  auto* edit = dynamic_cast<CChampSaisie*>(price->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  static const int32_t rates[] = {1000000, 1100000};
  static const SymboleDevise symbols[] = {L"EUR", L"USD"};
  static const TableTauxDeChange rateTable = {rates, symbols, 2, 0, 1};
  edit->m_pclConversion = new CConvertisseurMonetaire(&rateTable);
  edit->m_nConversion = 1;
  CMonetaire amount{};
  ASSERT_NE(CMonetaire::DeTexte(&amount, L"100"), nullptr);
  CCelluleTable* cell = table->pclGetCellule(2, 0, 1);
  ASSERT_NE(cell, nullptr);
  SetMontant(cell->valeur, amount);
  price->sGetTexteBulle(text, 0, false);
  const std::wstring shown = text.pszOuVide();
  EXPECT_EQ(shown.rfind(L"= ", 0), 0u) << shown;
  EXPECT_NE(shown.find(L" USD"), std::wstring::npos) << shown;
  // Its currency symbol is its entry currency's once the edit takes amounts; "$" before, and for other cells.
  EXPECT_STREQ(price->pszGetSymboleMonetaire(), L"$");
  edit->m_eTypeSaisie = kEditCurrency;
  EXPECT_STREQ(price->pszGetSymboleMonetaire(), L"EUR");
  EXPECT_STREQ(column->pszGetSymboleMonetaire(), L"$");
}

TEST_F(ColumnTest, TheFullNameIsTheTablesThenTheColumns) {
  table->SetNom(L"ORDERS");
  CColonne* column = Add(L"CODE");
  CChaine name;
  column->GetNomComplet(name);
  EXPECT_NE(std::wstring(name.pszOuVide()).find(L"ORDERS.CODE"), std::wstring::npos);
  CColonne* loose = new CColonne(nullptr, L"LOOSE", kColumnKindEdit);
  CChaine kept(L"kept");
  loose->GetNomComplet(kept);
  EXPECT_STREQ(kept.pszOuVide(), L"kept");
  loose->nLibereReference();
}

// A cell control that holds controls (an internal window), on a window of the test: it records the value it is given
// and whether its children were held back when it paints, and paints its client area green.
class HoldingCell : public ConteneurTest {
 public:
  explicit HoldingCell(int32_t type) : ConteneurTest(type) {}
  void SetProprieteParId(Property property, CValeur& value) override {
    if (property == Property::Value) {
      CValeur holder;
      given = pszValeurEnChaine(value, holder);
    }
    ConteneurTest::SetProprieteParId(property, value);
  }
  void Peint(CContexteDessin& context, bool, HRGN) override {
    ++paints;
    childrenHeldBack.clear();
    for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i)
      childrenHeldBack.push_back(Conteneur().pclGetChampI(i)->bEstSuspendu());
    const ox::GdiObject<HBRUSH> green(CreateSolidBrush(kGreen));
    RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
    FillRect(context.hDC, &client, green.get());
  }
  std::wstring given;
  int paints = 0;
  std::vector<bool> childrenHeldBack;
};

// An edit answers for the column it edits, or for its combo box's column when it is a combo box's edit part, and for
// none outside a table.
TEST_F(ColumnTest, AnEditAnswersForTheColumnItEditsOrItsComboBoxEdits) {
  CColonne* code = Add(L"CODE");
  CColonne* town = Add(L"TOWN", kColumnKindCombo);
  ASSERT_NE(code, nullptr);
  ASSERT_NE(town, nullptr);

  auto* edit = dynamic_cast<CChampSaisie*>(code->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  CColonne* answered = nullptr;
  EXPECT_TRUE(edit->bGetColonne(&answered));
  EXPECT_EQ(answered, code);
  EXPECT_TRUE(edit->bGetColonne(nullptr));

  // The combo box's edit part is no column's control: the combo box's column is its.
  auto* combo = dynamic_cast<CChampCombo*>(town->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  CChampSaisie* part = combo->pclSaisieActive();
  ASSERT_NE(part, nullptr);
  combo->DevientParentDe(*part);
  answered = nullptr;
  EXPECT_TRUE(part->bGetColonne(&answered));
  EXPECT_EQ(answered, town);
}

TEST_F(ColumnTest, AnEditOutsideATableAnswersNoColumn) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
  auto* edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
  CColonne* answered = nullptr;
  EXPECT_FALSE(edit->bGetColonne(&answered));
  EXPECT_EQ(answered, nullptr);
  // Owned by a table that has no column for it, it still has none.
  edit->Hierarchie().pclProprietaire = table;
  EXPECT_FALSE(edit->bGetColonne(&answered));
  edit->Hierarchie().pclProprietaire = nullptr;
  edit->nLibereReference();
}

// The library's window class for the test window and the cell control's own.
class WindowedCellTest : public ColumnTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  // An edit column "CODE" whose edit has a window of its own on a test window; null, with a failure, when the
  // window could not be made.
  CChampSaisie* PlacedEdit(CColonne*& column) {
    editWindow = new TestWindow;
    editWindow->Open(POINT{40, 40});
    column = Add(L"CODE");
    auto* edit = dynamic_cast<CChampSaisie*>(column->pclGetChampCellule());
    CChaine reason;
    if (!edit || !PlaceOnWindow(*edit, *editWindow, RECT{0, 0, 60, 16}, reason)) {
      ADD_FAILURE() << "no edit on a window: " << reason.pszOuVide();
      return nullptr;
    }
    return edit;
  }
  // The edit's window goes, then the table and the test window.
  void CloseEdit(CChampSaisie& edit) {
    edit.Detruit();
    table->nLibereReference();
    table = nullptr;
    editWindow->Detruit();
    editWindow->nLibereReference();
    editWindow = nullptr;
  }
  TestWindow* editWindow = nullptr;
};

TEST_F(WindowedCellTest, AnInternalWindowCellPaintsItsControlWithTheRowsValueWhileItsChildrenAreHeldBack) {
  constexpr int32_t kInternalWindow = 31;
  FactoryRegistration cells(kInternalWindow, [](CObjet** object) -> HRESULT {
    *object = new HoldingCell(kInternalWindow);
    return S_OK;
  });
  auto* window = new TestWindow;
  window->Open(POINT{40, 40});
  CColonne* column = Add(L"PANEL", kInternalWindow);
  ASSERT_NE(column, nullptr);
  auto* cell = dynamic_cast<HoldingCell*>(column->pclGetChampCellule());
  ASSERT_NE(cell, nullptr);
  CChaine reason;
  ASSERT_TRUE(PlaceOnWindow(*cell, *window, RECT{0, 0, 60, 16}, reason)) << reason.pszOuVide();
  auto* free = new ChampSimple;
  auto* heldAlready = new ChampSimple;
  cell->Conteneur().AjouteChamp(free, kOptionIndex);
  cell->Conteneur().AjouteChamp(heldAlready, kOptionIndex);
  heldAlready->SetSuspendu(true);

  MemoryBitmap canvas(140, 30, kWhite);
  Draw(*column, canvas, RECT{20, 4, 100, 22}, L"row 3", kWhite);
  EXPECT_EQ(cell->given, L"row 3");
  EXPECT_EQ(cell->paints, 1);
  EXPECT_EQ(cell->childrenHeldBack, (std::vector<bool>{true, true}));
  // Afterwards a child takes its invalidations again, unless it held them back itself.
  EXPECT_FALSE(free->bEstSuspendu());
  EXPECT_TRUE(heldAlready->bEstSuspendu());
  // The control is painted inside the cell, not at the canvas's corner.
  EXPECT_EQ(canvas.Pixel(30, 12), kGreen);
  EXPECT_EQ(canvas.Pixel(5, 12), kWhite);
  heldAlready->SetSuspendu(false);
  free->nLibereReference();
  heldAlready->nLibereReference();
  cell->Detruit();
  table->nLibereReference();
  table = nullptr;
  window->Detruit();
  window->nLibereReference();
}

// An edit whose window lays out from right to left, in a table that does not, shows its cells' texts as it would
// itself: from the cell's right end, over the same cell.
TEST_F(WindowedCellTest, AnEditLaidOutTheOtherWayThanItsTableDrawsItsCellsMirrored) {
  CColonne* column = nullptr;
  CChampSaisie* edit = PlacedEdit(column);
  ASSERT_NE(edit, nullptr);
  const RECT cell{20, 4, 220, 24};
  const RECT left{cell.left, cell.top, cell.left + 60, cell.bottom};
  const RECT right{cell.right - 60, cell.top, cell.right, cell.bottom};
  const auto drawn = [&](bool rightToLeft) {
    const HWND hwnd = edit->hGetHwnd();
    const LONG style = GetWindowLongW(hwnd, GWL_EXSTYLE);
    SetWindowLongW(hwnd, GWL_EXSTYLE, rightToLeft ? style | WS_EX_LAYOUTRTL : style & ~WS_EX_LAYOUTRTL);
    auto canvas = std::make_unique<MemoryBitmap>(240, 28, kWhite);
    Draw(*column, *canvas, cell, L"WW", kWhite);
    return canvas;
  };
  const auto same = drawn(false);
  EXPECT_GT(InkIn(*same, left, kWhite), 0);
  EXPECT_EQ(InkIn(*same, right, kWhite), 0);
  const auto mirrored = drawn(true);
  EXPECT_EQ(InkIn(*mirrored, left, kWhite), 0);
  EXPECT_GT(InkIn(*mirrored, right, kWhite), 0);
  const RECT around[] = {{0, 0, 240, cell.top}, {0, 0, cell.left, 28}, {cell.right + 3, 0, 240, 28}};
  for (const RECT& outside : around) EXPECT_EQ(InkIn(*mirrored, outside, kWhite), 0) << "nothing outside the cell";
  EXPECT_EQ(GetLayout(mirrored->Dc()), 0u) << "the canvas gets its own layout back";
  CloseEdit(*edit);
}

// A spelling module that the application context only keeps and releases (its seventh operation).
class SpellingModule {
 public:
  virtual void OXSTDCALL Operation0() {}
  virtual void OXSTDCALL Operation1() {}
  virtual void OXSTDCALL Operation2() {}
  virtual void OXSTDCALL Operation3() {}
  virtual void OXSTDCALL Operation4() {}
  virtual void OXSTDCALL Operation5() {}
  virtual void OXSTDCALL Libere() {}
};

// The virtual machine's module directory, which offers the spelling module alone.
class SpellingDirectory : public IRepertoireModulesVM {
 public:
  explicit SpellingDirectory(void* module) : module_(module) {}
  void* OXSTDCALL pclCherche(int32_t, int32_t, int32_t, int32_t, const wchar_t* key, CXError*) override {
    return key && wcscmp(key, kSpellCheckerKey) == 0 ? module_ : nullptr;
  }

 private:
  void* module_;
};

// The editor of a cell being edited, which checks its text as the user types, asks its window for one check of the
// new text after each value the column gives it; not while no cell is edited, nor when it does not check.
TEST_F(WindowedCellTest, TheEditorOfACellBeingEditedAsksOnceForALaterCheckOfItsNewText) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  // Kept by the context once found, and released with it, perhaps after this test.
  static SpellingModule module;
  SpellingDirectory directory(&module);
  testing::FakeRuntime runtime;
  runtime.repertoire = &directory;
  testing::FakeModuleManager modules;
  // The context's own runtime and modules come back however the test ends, and a context made here goes.
  struct Lent {
    IMachineVirtuelle* runtime;
    IGestionnaireModules* modules;
    bool ownContext;
    ~Lent() {
      gpclContexteApplication->pclRemplaceGestionnaireModules(modules);
      gpclContexteApplication->pclRemplaceRuntimeVM(runtime);
      if (ownContext) gpclContexteApplication->nLibereReference();
    }
  } const lent{gpclContexteApplication->pclRemplaceRuntimeVM(&runtime),
               gpclContexteApplication->pclRemplaceGestionnaireModules(&modules), ownContext};

  CColonne* column = nullptr;
  CChampSaisie* edit = PlacedEdit(column);
  ASSERT_NE(edit, nullptr);
  if (!table->pclGetVue()) table->CreeVue();
  ASSERT_NE(table->pclGetPeintreTable(), nullptr);
  edit->SetOptionOrthographe(true);
  ASSERT_TRUE(edit->bVerificationAutomatique());
  const auto pending = [&] {
    int count = 0;
    MSG message;
    while (PeekMessageW(&message, edit->hGetHwnd(), kMessageInputAssistance, kMessageInputAssistance, PM_REMOVE))
      ++count;
    return count;
  };
  column->DonneValeurCellule(CValeur(L"one"), false);
  EXPECT_EQ(pending(), 0) << "no cell is edited";
  table->m_bEnSaisie = 1;
  column->DonneValeurCellule(CValeur(L"two"), false);
  column->DonneValeurCellule(CValeur(L"three"), false);
  EXPECT_EQ(pending(), 1) << "one check, of the last text";
  CValeur shown;
  edit->GetValeur(shown);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(shown, holder), L"three");
  // The first spell-check timer's expiry takes the same step: a request already waiting is replaced, not doubled.
  PostMessageW(edit->hGetHwnd(), kMessageInputAssistance, 0, 0);
  edit->OnMinuterie1();
  EXPECT_EQ(pending(), 1);
  edit->SetOptionOrthographe(false);
  column->DonneValeurCellule(CValeur(L"four"), false);
  EXPECT_EQ(pending(), 0) << "an editor that does not check as the user types";
  table->m_bEnSaisie = 0;

  CloseEdit(*edit);
}

}  // namespace
}  // namespace ox::test
