// The combo box whose drop-down is a table, without a window: its record read from bytes that the authoring layer
// wrote, its plain combo form read by a plain combo, a refused plain form that leaves the control as it was, its
// searches through the display column and the chosen row that follows moved rows.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "controls/combo_table.h"
#include "controls/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_painter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/table_element.h"
#include "draw/styles/versioned_record.h"
#include "windows/templates/style_templates.h"

namespace ox::test {
namespace {

using ox::authoring::ComboTablePart;
using ox::authoring::Edit;

constexpr uint32_t kErrorTooNew = 10084;

template <class T>
T* New(int32_t type) {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(type, &object), S_OK);
  return object ? static_cast<T*>(static_cast<CChamp*>(object)) : nullptr;
}

ComboTablePart Towns() {
  ComboTablePart part(L"Town");
  part.Column(L"Code", Edit(L"cellCode"), 40).Column(L"TownName", Edit(L"cellName"), 160).Display(L"TownName");
  part.ownWidth = 0;
  part.sizeMemorable = 0;
  return part;
}

// Loads the own part after the common part of a new control of the same type, the stream after the type word as
// the window's loader hands it over; the error's number, 0 when it loaded and used every byte.
uint32_t Load(CChampCombo& combo, const ox::authoring::ControlPart& part) {
  ox::authoring::RecordWriter out;
  part.WriteOwn(out);
  const std::vector<uint8_t> own = out.Take();
  CFluxMemoire flux;
  combo.SauveDescription(flux, &combo);
  flux.Ecrit(own.data(), uint32_t(own.size()));
  flux.nRembobine();
  nLitMot(flux);
  try {
    combo.ChargeDescriptionType(flux);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  EXPECT_EQ(flux.nReste(), 0u);
  return 0;
}

class ComboTable : public ::testing::Test {
 protected:
  void SetUp() override {
    combo = New<CChampComboTable>(kComboTableType);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(Load(*combo, Towns()), 0u);
    for (const wchar_t* row : {L"B\tBerne", L"C\tCork", L"D\tDublin", L"E\tEssen", L"F\tFaro", L"G\tGenoa"})
      combo->nAjouteLigne(row, 1);
  }
  void TearDown() override {
    if (combo) combo->nLibereReference();
  }
  std::wstring RowText(int64_t row) {
    CChaine text;
    combo->GetTexteAfficheLigne(row, text);
    return text.pszOuVide();
  }
  CChampComboTable* combo = nullptr;
};

TEST_F(ComboTable, ItsRecordGivesTheTableItsColumnsAndKeepsTheDisplayColumnAndBothSwitches) {
  EXPECT_EQ(combo->nGetType(), 70);
  ASSERT_NE(combo->pclGetTable(), nullptr);
  EXPECT_EQ(static_cast<CChampListe*>(combo->pclGetTable()), combo->pclGetListe());
  EXPECT_EQ(combo->pclGetTable()->nGetNbColonnes(), 2);
  EXPECT_STREQ(combo->sGetColonneAffichee().pszOuVide(), L"TownName");
  EXPECT_EQ(combo->m_bLargeurPropre, 0);
  EXPECT_EQ(combo->m_tailleListe.bTailleListeMemorisable, 0);
  EXPECT_EQ(combo->nColonneAffichee(), 1);
  // The columns are the control's children by name.
  EXPECT_EQ(combo->pclChercheObjet(L"Code", ox::kFindExact), combo->pclGetTable()->pclGetColonne(0));
  EXPECT_EQ(combo->pclChercheObjet(L"TownName", ox::kFindChildren), combo->pclGetTable()->pclGetColonne(1));
  combo->SetNom(L"Town");
  EXPECT_EQ(combo->pclChercheObjet(L"Town", ox::kFindExact), combo);
  EXPECT_EQ(combo->pclChercheObjet(L"Town", ox::kFindChildren), nullptr);

  // Written again and read by a new control, it gives the same.
  CFluxMemoire flux;
  combo->SauveDescriptionType(flux);
  flux.nRembobine();
  EXPECT_EQ(nLitMot(flux), 70u);
  CChampComboTable* copy = New<CChampComboTable>(kComboTableType);
  ASSERT_NE(copy, nullptr);
  copy->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_STREQ(copy->sGetColonneAffichee().pszOuVide(), L"TownName");
  EXPECT_EQ(copy->pclGetTable()->nGetNbColonnes(), 2);
  EXPECT_EQ(copy->m_bLargeurPropre, 0);
  copy->nLibereReference();
}

TEST_F(ComboTable, TextsAndSearchesGoThroughTheDisplayColumn) {
  EXPECT_EQ(RowText(2), L"Dublin");
  EXPECT_EQ(combo->nChercheTexte(L"Essen"), 3);
  EXPECT_EQ(combo->nChercheLigneValeur(CValeur(L"Faro")), 4);
  EXPECT_EQ(combo->nChercheDebut(L"g"), 5);
  EXPECT_EQ(combo->nChercheDebut(L""), -1);
  EXPECT_EQ(combo->nChercheDebut(L"Z"), -1);
  // A name that names no column: nothing is found and nothing shows.
  combo->SetColonneAffichee(L"Nowhere");
  EXPECT_EQ(RowText(2), L"");
  EXPECT_EQ(combo->nChercheTexte(L"Essen"), -1);
  EXPECT_EQ(combo->nChercheDebut(L"g"), -1);
}

// The completion searches the display column of rows held in memory, whether code or a data source filled them:
// case ignored until the typed text holds a capital, then respected.
TEST_F(ComboTable, TheCompletionSearchesTheDisplayColumn) {
  combo->m_completion.bCompleter = 1;
  const struct {
    const wchar_t* typed;
    int64_t expected;
  } cases[] = {{L"du", 2}, {L"Du", 2}, {L"dU", -1}, {L"ge", 5}, {L"g", 5}, {L"d", 2}, {L"x", -1}, {L"", -1}};
  for (const auto mode : {ox::kListRowsInMemory, ox::kListRowsFromSource}) {
    combo->pclGetTable()->m_nModeContenu = mode;
    for (const auto& c : cases) {
      combo->m_completion.sTexteSaisi.Affecte(c.typed);
      EXPECT_EQ(combo->nChercheLigneCompletion(c.typed), c.expected) << "mode " << int(mode) << " " << c.typed;
      if (c.expected >= 0) EXPECT_EQ(combo->pclGetTable()->nGetLigneEnCoursValide(), c.expected) << c.typed;
    }
  }
}

// A drop-down table whose size the user may change answers its grip's zone in the square where the grip is drawn,
// the client area's bottom-right corner, not in the corner of the rows' rectangle that has left the grip its room.
TEST_F(ComboTable, ItsGripsZoneIsTheDrawnGripsSquare) {
  combo->m_tailleListe.bTailleListeMemorisable = 1;
  CChampTable* table = combo->pclGetTable();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->bPoigneeRedimensionnement());
  table->Geometrie().nLargeur96 = 200;
  table->Geometrie().nHauteur96 = 120;
  RECT contenu{};
  table->GetRectangleContenu(contenu);
  table->Geometrie().nLargeurClient = contenu.right - contenu.left;
  table->Geometrie().nHauteurClient = contenu.bottom - contenu.top;
  const int w = table->Geometrie().nLargeurClient;
  const int h = table->Geometrie().nHauteurClient;
  const int g = table->nDpiDepuis96(ox::kListGripSize);
  ox::ResultatZoneTable resultat;
  EXPECT_EQ(table->nGetZone(w - g / 2, h - g / 2, resultat), ox::kTableZoneDropDownGrip) << "on the drawn grip";
  EXPECT_EQ(table->nGetZone(w - 1, h - 1, resultat), ox::kTableZoneDropDownGrip) << "at its last pixel";
  EXPECT_NE(table->nGetZone(w - g - g / 2, h - g - g / 2, resultat), ox::kTableZoneDropDownGrip)
      << "a grip's side left of and above it";
  EXPECT_NE(table->nGetZone(w - g - 1, h - g / 2, resultat), ox::kTableZoneDropDownGrip) << "left of it";
}

// A row of the drop-down, addressed as an object, takes its name from the combo, as a program writes it.
TEST_F(ComboTable, ARowOfTheDropDownIsNamedAfterTheCombo) {
  combo->SetNom(L"Town");
  combo->pclGetTable()->SetNom(L"dropDown");
  auto* face = static_cast<IReferenceChamp*>(combo->pclGetTable()->pclGetElementLigne(3, nullptr));
  ASSERT_NE(face, nullptr);
  CObjet* row = face->pclGetElement();
  ASSERT_NE(dynamic_cast<CElementColonne*>(row), nullptr);
  CValeur value;
  row->GetProprieteParId(Property::Name, value);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(value, holder), L"Town[3]");
  face->nLibere();
}

TEST_F(ComboTable, TheChosenRowFollowsMovedAndSwappedRows) {
  struct Case {
    int64_t chosen, from, to;
    bool swap;
    int64_t expected;
  };
  for (const Case& c :
       {Case{5, 5, 2, false, 2}, Case{3, 5, 2, false, 4}, Case{1, 5, 2, false, 1}, Case{2, 2, 5, false, 5},
        Case{4, 2, 5, false, 3}, Case{1, 1, 4, true, 4}, Case{4, 1, 4, true, 1}, Case{2, 1, 4, true, 2}}) {
    combo->m_ligne.nLigneCourante = c.chosen;
    if (c.swap) {
      combo->EchangeLignes(c.from, c.to, 0);
    } else {
      combo->DeplaceLigne(c.from, c.to, 0);
    }
    EXPECT_EQ(combo->m_ligne.nLigneCourante, c.expected)
        << "chosen " << c.chosen << (c.swap ? " swap " : " move ") << c.from << " to " << c.to;
  }
  // A combo filled from a data source moves nothing.
  combo->pclGetTable()->m_sSource.Affecte(L"TOWNS");
  combo->m_ligne.nLigneCourante = 5;
  combo->DeplaceLigne(5, 2, 0);
  EXPECT_EQ(combo->m_ligne.nLigneCourante, 5);
}

TEST_F(ComboTable, ThePlainFormIsAComboWithAListThatAPlainComboReads) {
  CFluxMemoire flux;
  combo->SauveCommeCombo(flux);
  EXPECT_EQ(combo->m_bModeCombo, 0);
  flux.nRembobine();
  ASSERT_EQ(nLitMot(flux), 14u);
  CChampCombo* plain = New<CChampCombo>(kComboType);
  ASSERT_NE(plain, nullptr);
  plain->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  ASSERT_NE(plain->pclGetListe(), nullptr);
  EXPECT_EQ(plain->pclGetListe()->nGetType(), 7);
  plain->nLibereReference();
  // The table has its own element back, and the next save is a table combo's again.
  EXPECT_NE(combo->pclGetTable()->pclGetStyleTable(), nullptr);
  CFluxMemoire again;
  combo->SauveDescriptionType(again);
  again.nRembobine();
  EXPECT_EQ(nLitMot(again), 70u);

  // And the table combo reads its plain form back.
  CFluxMemoire form;
  combo->SauveCommeCombo(form);
  form.nRembobine();
  combo->ChargeCommeCombo(form);
  EXPECT_EQ(form.nReste(), 0u);
  EXPECT_EQ(combo->m_bModeCombo, 0);
  EXPECT_NE(combo->pclGetTable()->pclGetStyleTable(), nullptr);
}

// A plain form that the reader refuses raises its error and leaves the control in its own mode with the table's
// own element: later saves still describe a table combo.
TEST_F(ComboTable, ARefusedPlainFormLeavesTheControlATableCombo) {
  CElementStyleTable* own = combo->pclGetTable()->pclGetStyleTable();
  ASSERT_NE(own, nullptr);
  // A plain combo's record of a later build.
  CFluxMemoire newer;
  CChampCombo* plain = New<CChampCombo>(kComboType);
  ASSERT_NE(plain, nullptr);
  ox::authoring::ComboPart part(L"Town");
  part.version = 200;
  ox::authoring::RecordWriter out;
  part.WriteOwn(out);
  const std::vector<uint8_t> bytes = out.Take();
  plain->SauveDescription(newer, plain);
  newer.Ecrit(bytes.data(), uint32_t(bytes.size()));
  plain->nLibereReference();
  newer.nRembobine();
  uint32_t error = 0;
  try {
    combo->ChargeCommeCombo(newer);
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_EQ(error, kErrorTooNew);
  EXPECT_EQ(combo->m_bModeCombo, 0);
  EXPECT_EQ(combo->pclGetTable()->pclGetStyleTable(), own);
  CFluxMemoire again;
  combo->SauveDescriptionType(again);
  again.nRembobine();
  EXPECT_EQ(nLitMot(again), 70u);

  // A buffer too short for its type word is refused too.
  CFluxMemoire cut;
  const uint8_t two[2] = {14, 0};
  cut.Ecrit(two, 2);
  cut.nRembobine();
  EXPECT_THROW(combo->ChargeCommeCombo(cut), CXError);
  EXPECT_EQ(combo->m_bModeCombo, 0);
}

TEST_F(ComboTable, TheTextColourReachesTheRowStylesUnlessItIsTheDefaultOrNone) {
  CElementStyleTable* style = combo->pclGetTable()->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  const uint32_t before = ox::styleLigne(*style).nGetCouleur();
  for (uint32_t none : {0xFF000000u, 0xFFFFFFFFu}) {
    combo->SetCouleurTrait(none);
    EXPECT_EQ(ox::styleLigne(*style).nGetCouleur(), before);
  }
  combo->SetCouleurTrait(0x123456);
  EXPECT_EQ(ox::styleLigne(*style).nGetCouleur(), 0x123456u);
  EXPECT_EQ(ox::styleLigneImpaire(*style).nGetCouleur(), 0x123456u);
}

// The chosen row's record is a copy of the table's row, which the field shows by its display cell; the window's
// destruction frees it and empties it, so that the destructor that follows frees nothing twice.
TEST_F(ComboTable, TheChosenRowsRecordShowsItsDisplayCellAndIsFreedOnce) {
  combo->SelectionneLigne(2);
  ASSERT_NE(combo->m_ligne.stLigneCourante.pDonnees, nullptr);
  CChaine text;
  combo->GetTexteEnregistrement(combo->m_ligne.stLigneCourante, text);
  EXPECT_STREQ(text.pszOuVide(), L"Dublin");
  CValeur shown;
  combo->GetValeurAffichee(shown);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(shown, holder), L"Dublin");
  combo->ViderLigneCourante();
  EXPECT_EQ(combo->m_ligne.stLigneCourante.pDonnees, nullptr);
  combo->ViderLigneCourante();

  // A value chooses its row, 1-based, and the field then shows its display cell.
  combo->SetValeur(CValeur(int32_t{4}));
  EXPECT_EQ(combo->m_ligne.nLigneCourante, 3);
  combo->GetValeurAffichee(shown);
  EXPECT_STREQ(pszValeurEnChaine(shown, holder), L"Essen");
}

// A table combo given a model's look gives its table the look of the model's table.
TEST_F(ComboTable, CopyingAModelsLookCopiesItsTablesToo) {
  CChampComboTable* model = New<CChampComboTable>(kComboTableType);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(Load(*model, Towns()), 0u);
  CElementStyleTable* from = model->pclGetTable()->pclGetStyleTable();
  ASSERT_NE(from, nullptr);
  ox::styleLigneImpaire(*from).SetCouleurFond(0x00ABCDEF);
  CopieStyleModele(*combo, *model, 1);
  model->nLibereReference();
  CElementStyleTable* to = combo->pclGetTable()->pclGetStyleTable();
  ASSERT_NE(to, nullptr);
  EXPECT_EQ(ox::styleLigneImpaire(*to).nGetCouleurFond(), 0x00ABCDEFu);
}

// The alignment goes to the display column (and to the edit part when there is one); the column count is the
// table's and is not written.
TEST_F(ComboTable, TheAlignmentIsTheDisplayColumnsAndTheColumnCountTheTables) {
  auto get = [&](CObjet& object, Property property) {
    CValeur value;
    object.GetProprieteParId(property, value);
    return nValeurEntier(value);
  };
  EXPECT_EQ(get(*combo, Property::ColumnCount), 2);
  CValeur count(5);
  EXPECT_FALSE(combo->bSetProprieteParId(Property::ColumnCount, count, nullptr));
  EXPECT_EQ(get(*combo, Property::ColumnCount), 2);
  CColonne* display = combo->pclGetTable()->pclGetColonne(1);
  for (int32_t alignment : {1, 2, 0}) {
    CValeur value(alignment);
    combo->SetProprieteParId(Property::HorizontalAlignment, value);
    EXPECT_EQ(get(*combo, Property::HorizontalAlignment), alignment);
    EXPECT_EQ(get(*display, Property::HorizontalAlignment), alignment);
  }
}

}  // namespace
}  // namespace ox::test
