// A container column on a table made in the test, whose cells' container is a container of the test holding two
// controls: its description block and the versions a reader takes, its lookups by name, its content width, the
// per-row slots of its children, and the member of one child in one row. Then the code that repeats controls on
// rows, with the column as the host: the order of a row's slots, the slots a registered control gets, the control
// under a point, the hover and the drawing lock.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/container_fixture.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/media/image/image.h"
#include "controls/simple/button/button.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_container_member.h"
#include "controls/table/table/table_repeated_controls.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/text/cell_attributes.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace ox::test {
namespace {

std::wstring Text(const CValeur& valeur) {
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return psz ? psz : L"";
}

class ContainerColumnRows : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    column = dynamic_cast<CColonneConteneur*>(table->AjouteNouvelleColonne(L"Box", kColumnKindContainer));
    ASSERT_NE(column, nullptr);
    box = dynamic_cast<ConteneurTest*>(column->pclGetChampCellule());
    ASSERT_NE(box, nullptr);
    quantity = Child(L"cellQty");
    note = Child(L"cellNote");
  }
  void TearDown() override { table->nLibereReference(); }
  // A control named so in the column's container, or in another container; the container keeps the only reference.
  ChampSimple* Child(const wchar_t* name, ConteneurTest* in = nullptr) {
    auto* child = new ChampSimple;
    child->SetNom(name);
    (in ? in : box)->Conteneur().AjouteChamp(child, kOptionIndex);
    child->nLibereReference();
    return child;
  }
  ConteneurTest* Container(int32_t type, const wchar_t* name) {
    auto* container = new ConteneurTest(type);
    container->SetNom(name);
    box->Conteneur().AjouteChamp(container, kOptionIndex);
    container->nLibereReference();
    return container;
  }
  // The column's record with its own block written by hand: a version, the block's size and the value child's name.
  CFluxMemoire Record(uint32_t version, const wchar_t* valueChild) {
    CFluxMemoire flux;
    column->CColonne::EcritDescription(flux);
    flux.EcritEntier(version);
    const uint32_t start = flux.nPosition();
    flux.EcritEntier(0);
    flux.EcritChaineUTF8(valueChild, true);
    flux.nEcritTailleBloc(start);
    flux.Positionne(0, kSeekFromStart);
    return flux;
  }

  TypesDeTest types;  // the container of type 40 that the column's cells need, among others
  CChampTable* table = nullptr;
  CColonneConteneur* column = nullptr;
  ConteneurTest* box = nullptr;
  ChampSimple* quantity = nullptr;
  ChampSimple* note = nullptr;
};

TEST_F(ContainerColumnRows, ItsBlockKeepsTheValueChildsNameAndTakesTheVersionsFrom1401To1501) {
  column->SetNomEnfantValeur(L"cellQty");
  CFluxMemoire written;
  column->EcritDescription(written);
  written.Positionne(0, kSeekFromStart);
  column->SetNomEnfantValeur(nullptr);
  column->LitDescription(written);
  EXPECT_EQ(std::wstring(column->sGetNomEnfantValeur().pszOuVide()), L"cellQty");
  EXPECT_EQ(written.nPosition(), written.nTaille()) << "the whole record is read";

  struct Case {
    uint32_t version;
    uint32_t error;  // 0: read
  };
  for (const Case& c : {Case{1400, kErrorRecordTooOld}, Case{1401, 0}, Case{1501, 0}, Case{1502, 10084}}) {
    SCOPED_TRACE(c.version);
    column->SetNomEnfantValeur(L"cellNote");
    CFluxMemoire flux = Record(c.version, L"cellQty");
    uint32_t error = 0;
    try {
      column->LitDescription(flux);
    } catch (const CXError& erreur) {
      error = erreur.nIdentifiant;
    }
    EXPECT_EQ(error, c.error);
    // A refused block leaves the name as it was.
    EXPECT_EQ(std::wstring(column->sGetNomEnfantValeur().pszOuVide()), c.error ? L"cellNote" : L"cellQty");
  }
}

TEST_F(ContainerColumnRows, ItsNameAnswersForItselfButInSearchesOfChildrenWhichFindTheContainersControls) {
  CChamp* twin = Child(L"Box");
  EXPECT_EQ(column->pclChercheObjet(L"Box", kFindExact), column);
  EXPECT_EQ(column->pclChercheObjet(L"Box", kFindChildren), twin);
  EXPECT_EQ(column->pclChercheObjet(L"cellQty", kFindOutward), quantity);
  EXPECT_EQ(column->pclChercheEnfant(L"cellNote"), note);
  EXPECT_EQ(column->pclChercheEnfant(L"cellNone"), nullptr);
}

// The state is the container's: written through the column, read back from the container.
// The controls that show the column's cells, which take the table's zoom and DPI: the container and its children.
TEST_F(ContainerColumnRows, ItsCellControlsAreTheContainerAndEachOfItsChildren) {
  std::vector<CChamp*> visited;
  column->PourChaqueControleCellule([&](CChamp& champ) { visited.push_back(&champ); });
  EXPECT_EQ(visited, (std::vector<CChamp*>{box, quantity, note}));
}

TEST_F(ContainerColumnRows, ItsStateIsTheContainers) {
  constexpr Property kState = static_cast<Property>(22);
  constexpr int32_t kGreyed = 4;
  CValeur greyed(kGreyed);
  column->SetProprieteParId(kState, greyed);
  EXPECT_EQ(box->EtatAffichage().nEtat, kGreyed);
  CValeur read;
  column->GetProprieteParId(kState, read);
  int32_t state = 0;
  memcpy(&state, read.pZone(), sizeof(state));
  EXPECT_EQ(read.nCode(), static_cast<uint8_t>(TypeCode::kInt32));
  EXPECT_EQ(state, kGreyed);
}

TEST_F(ContainerColumnRows, ItsContentWidthIsItsWidthAbove20AndOtherwise20) {
  CContexteDessin none(nullptr, POINT{}, 0);
  CValeur value;
  column->m_nLargeur = 50;
  column->m_nLargeurInitiale = 20;
  EXPECT_EQ(column->nGetLargeurContenu(none, nullptr, value, 0), 20);
  column->m_nLargeurInitiale = 21;
  EXPECT_EQ(column->nGetLargeurContenu(none, nullptr, value, 0), 21);
}

// A cell is entered by a click when a child does something with one: an enabled button, or an image that takes
// clicks while it is enabled; one that takes none, or a greyed one, does not.
TEST_F(ContainerColumnRows, AnEnabledImageThatTakesClicksMakesTheCellEnteredByAClick) {
  EXPECT_TRUE(column->bSaisissable(kContainerEditableClick)) << "two enabled buttons";
  quantity->SetEtat(kStateGreyed);
  note->SetEtat(kStateGreyed);
  EXPECT_FALSE(column->bSaisissable(kContainerEditableClick)) << "two greyed buttons without click code";
  CObjet* made = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Image), &made), S_OK);
  auto* image = static_cast<CChampImage*>(made);
  image->SetNom(L"imgPhoto");
  box->Conteneur().AjouteChamp(image, kOptionIndex);
  image->nLibereReference();
  ASSERT_TRUE(image->bEstCliquable());
  EXPECT_TRUE(column->bSaisissable(kContainerEditableClick));
  image->SetEtat(kStateGreyed);
  EXPECT_FALSE(column->bSaisissable(kContainerEditableClick)) << "greyed";
  image->SetEtat(kStateActive);
  image->SetCliquable(false);
  EXPECT_FALSE(column->bSaisissable(kContainerEditableClick)) << "taking no clicks";
}

TEST_F(ContainerColumnRows, TheValueChildKeepsItsValueInTheColumnsCellsAndAnotherChildGetsASlot) {
  column->SetNomEnfantValeur(L"cellQty");
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  int32_t index = -2;
  EXPECT_TRUE(host.bEstLie(quantity, kAttributeValue)) << "no attribute column, yet bound";
  EXPECT_EQ(host.pclCreeAttribut(quantity, kAttributeValue, &index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(host.bEstEnfantValeur(quantity, &index));
  EXPECT_EQ(index, column->nGetIndice());

  EXPECT_FALSE(host.bEstLie(note, kAttributeValue));
  CColonne* slot = host.pclCreeAttribut(note, kAttributeValue, &index);
  ASSERT_NE(slot, nullptr);
  EXPECT_TRUE(slot->bEstAttributDe(column));
  EXPECT_TRUE(host.bEstLie(note, kAttributeValue));
  int32_t found = -1;
  EXPECT_EQ(host.pclGetAttribut(note, kAttributeValue, &found), slot);
  EXPECT_EQ(found, index);
  EXPECT_EQ(host.pclGetAttribut(note, 22, &found), nullptr) << "one slot per property";
  EXPECT_EQ(found, -1);
}

// With a value child, a cell's properties are the child's, but for the column's internal id, and the column's kind
// of value is the child's; without one, the column answers for itself and its container.
TEST_F(ContainerColumnRows, TheCellsPropertiesAndKindAreTheValueChildsButForTheInternalId) {
  auto* label = new ChampSimple(nIdType(ControlType::Label));
  label->SetNom(L"cellText");
  box->Conteneur().AjouteChamp(label, kOptionIndex);
  label->nLibereReference();
  constexpr int32_t kInternalId = -100;
  const int32_t caption = static_cast<int32_t>(Property::Caption);
  CValeur lu;
  EXPECT_FALSE(column->bGetProprieteCellule(caption, lu)) << "no value child yet";
  EXPECT_FALSE(column->bEstTexte());

  column->SetNomEnfantValeur(L"cellText");
  CValeur texte;
  texte.SetChaine(L"Qty");
  column->SetProprieteCellule(caption, texte, 0);
  EXPECT_STREQ(label->m_sLibelle.pszOuVide(), L"Qty");
  EXPECT_STREQ(quantity->m_sLibelle.pszOuVide(), L"");
  column->GetProprieteCelluleTexte(caption, lu, L"none");
  EXPECT_EQ(Text(lu), L"Qty");
  EXPECT_TRUE(column->bGetProprieteCellule(caption, lu));
  EXPECT_FALSE(column->bGetProprieteCellule(kInternalId, lu));
  CValeur autre;
  autre.SetChaine(L"Other");
  column->SetProprieteCellule(kInternalId, autre, 0);
  EXPECT_STREQ(label->m_sLibelle.pszOuVide(), L"Qty") << "the internal id is no property of the child";
  EXPECT_TRUE(column->bEstTexte()) << "a label child's values are texts";
  EXPECT_FALSE(column->bEstNumerique());
  EXPECT_TRUE(column->bSetGenreTexte(1));

  column->SetNomEnfantValeur(L"nobody");
  EXPECT_FALSE(column->bGetProprieteCellule(caption, lu));
  EXPECT_FALSE(column->bEstTexte());
  EXPECT_TRUE(column->bSetGenreTexte(1));
}

TEST_F(ContainerColumnRows, AMemberInARowWritesThatRowOnlyAndIsNamedAfterTheColumnAndTheRow) {
  for (const wchar_t* row : {L"1", L"2", L"3"}) table->nAjouteLigneTexte(row, 0);
  CObjet* member = column->pclCreeMembre(L"cellNote", 1);
  ASSERT_NE(member, nullptr);
  CValeur written(L"fragile");
  member->SetProprieteParId(Property::Value, written);
  CValeur read;
  member->GetProprieteParId(Property::Value, read);
  EXPECT_EQ(Text(read), L"fragile");
  CValeur name;
  member->GetProprieteParId(static_cast<Property>(0), name);
  EXPECT_EQ(Text(name), L"Box[2].cellNote");
  EXPECT_THROW(member->GetProprieteParId(static_cast<Property>(kMemberPropertyRefused), read), CXError);

  CObjet* other = column->pclCreeMembre(L"cellNote", 2);
  ASSERT_NE(other, nullptr);
  other->GetProprieteParId(Property::Value, read);
  EXPECT_EQ(Text(read), L"") << "another row keeps its own, empty value";
  EXPECT_EQ(column->pclCreeMembre(L"cellNone", 1), nullptr);
  member->nLibereReference();
  other->nLibereReference();
}

// "Box[append].child": the write adds a row and goes to it, also where a table that keeps its rows sorted puts the
// new row; the row that was last keeps its value.
TEST_F(ContainerColumnRows, AMemberOfTheAppendMarkerWritesTheRowThatTheTableAdds) {
  for (const wchar_t* row : {L"1", L"2", L"3"}) table->nAjouteLigneTexte(row, 0);
  const auto write = [&](const wchar_t* text) {
    CObjet* member = column->pclCreeMembre(L"cellNote", kMemberAppendRow);
    EXPECT_NE(member, nullptr);
    if (!member) return int64_t{-2};
    CValeur written(text);
    member->SetProprieteParId(Property::Value, written);
    const int64_t row = static_cast<CElementMembreIndice*>(member)->nGetLigne();
    member->nLibereReference();
    return row;
  };
  const auto read = [&](int64_t row) {
    CObjet* member = column->pclCreeMembre(L"cellNote", row);
    CValeur value;
    if (member) member->GetProprieteParId(Property::Value, value);
    if (member) member->nLibereReference();
    return Text(value);
  };
  // Before its write the member has no row: its name is still made, and it adds none.
  CObjet* unwritten = column->pclCreeMembre(L"cellNote", kMemberAppendRow);
  ASSERT_NE(unwritten, nullptr);
  CValeur name;
  unwritten->GetProprieteParId(static_cast<Property>(0), name);
  EXPECT_TRUE(Text(name).starts_with(L"Box[")) << Text(name);
  EXPECT_TRUE(Text(name).ends_with(L"].cellNote")) << Text(name);
  unwritten->nLibereReference();
  EXPECT_EQ(table->nGetNbLignes(), 3);

  EXPECT_EQ(write(L"fragile"), 3);
  EXPECT_EQ(table->nGetNbLignes(), 4);
  EXPECT_EQ(read(3), L"fragile");
  EXPECT_EQ(read(2), L"");

  // Kept sorted on the column, the table puts the new, empty row first.
  table->m_bTriMemorise = 1;
  table->m_triMemorise.tabCles.Ajoute(CleTriTable{column->nGetIndice(), 1});
  EXPECT_EQ(write(L"heavy"), 0);
  ASSERT_EQ(table->nGetNbLignes(), 5);
  EXPECT_EQ(read(0), L"heavy");
  EXPECT_EQ(read(4), L"fragile") << "the last row keeps its own value";
}

// What a program reads through "Box[row].child": the row's own value where the column keeps one, else the
// child's, the same on every row; nothing without the column's rows.
TEST_F(ContainerColumnRows, AMemberReadsItsRowsValueElseTheChildsOwnAndNothingWithoutTheColumnsRows) {
  for (const wchar_t* row : {L"1", L"2", L"3"}) table->nAjouteLigneTexte(row, 0);
  CValeur caption(L"Handle with care");
  note->SetProprieteParId(Property::Caption, caption);
  CObjet* row1 = column->pclCreeMembre(L"cellNote", 1);
  CObjet* row2 = column->pclCreeMembre(L"cellNote", 2);
  ASSERT_NE(row1, nullptr);
  ASSERT_NE(row2, nullptr);
  CValeur greyed(4);
  row1->SetProprieteParId(Property::State, greyed);
  CValeur written(L"fragile");
  row1->SetProprieteParId(Property::Value, written);
  CElementMembreIndice alone(nullptr, note, 1);

  struct Case {
    const char* what;
    CObjet* member;
    Property property;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{"row 1's caption: the child's own", row1, Property::Caption, L"Handle with care"},
                        Case{"row 2's caption: the same", row2, Property::Caption, L"Handle with care"},
                        Case{"row 1's value: written for it", row1, Property::Value, L"fragile"},
                        Case{"row 2's value: none written", row2, Property::Value, L""},
                        Case{"no rows: no caption", &alone, Property::Caption, L""},
                        Case{"no rows: no value", &alone, Property::Value, L""}}) {
    SCOPED_TRACE(c.what);
    CValeur read;
    c.member->GetProprieteParId(c.property, read);
    EXPECT_EQ(Text(read), c.expected);
  }
  // The native readers that the language's functions call read the same row.
  CValeur value;
  CRecepteurValeur receiver(value);
  row1->LitValeur(receiver);
  EXPECT_EQ(Text(value), L"fragile");
  EXPECT_EQ(row1->nGetEtat(), 4);
  // Another row reads the child's own position.
  CValeur x, y;
  note->GetProprieteParId(Property::X, x);
  note->GetProprieteParId(Property::Y, y);
  EXPECT_EQ(row2->nGetX(), nValeurEntier(x));
  EXPECT_EQ(row2->nGetY(), nValeurEntier(y));
  EXPECT_EQ(row1->pclGetChamp(), note);
  row1->nLibereReference();
  row2->nLibereReference();
}

// Only an internal window answers as a container: the container of a row's cell, or a plain group, does not.
TEST_F(ContainerColumnRows, AMemberIsAContainerOnlyForAnInternalWindow) {
  auto* window = new ConteneurTest(31);
  window->SetNom(L"cellPage");
  box->Conteneur().AjouteChamp(window, kOptionIndex);
  window->nLibereReference();
  auto* group = new ConteneurTest(34);
  group->SetNom(L"cellGroup");
  box->Conteneur().AjouteChamp(group, kOptionIndex);
  group->nLibereReference();
  for (const auto& [name, type] : {std::pair{L"cellPage", kMemberTypeContainer}, std::pair{L"cellGroup", kMemberType},
                                   std::pair{L"cellNote", kMemberType}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    CObjet* member = column->pclCreeMembre(name, 0);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->nGetType(), type);
    member->nLibereReference();
  }
}

// "Box[2].cellPage.cellInner": a member that is a container narrows in place to its child of that name, in the same
// row; its own name answers a search that is not of children, and a member without children has none to give.
TEST_F(ContainerColumnRows, AMemberLookedUpByAChildsNameNarrowsToThatChildInItsRow) {
  for (const wchar_t* row : {L"1", L"2"}) table->nAjouteLigneTexte(row, 0);
  ChampSimple* inner = Child(L"cellInner", Container(31, L"cellPage"));

  CObjet* member = column->pclCreeMembre(L"cellPage", 1);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->pclChercheObjet(L"CELLPAGE", kFindExact), member) << "its own name, whatever the case";
  EXPECT_EQ(member->pclChercheObjet(L"cellPage", kFindChildren), nullptr) << "a search of children skips it";
  EXPECT_EQ(member->pclChercheObjet(L"cellMissing", kFindChildren), nullptr);
  ASSERT_EQ(member->pclChercheObjet(L"cellInner", kFindChildren), member);
  EXPECT_EQ(member->pclGetChamp(), inner);
  CValeur name;
  member->GetProprieteParId(static_cast<Property>(0), name);
  EXPECT_EQ(Text(name), L"Box[2].cellInner");
  CValeur written(L"deep");
  member->SetProprieteParId(Property::Value, written);
  CObjet* other = column->pclCreeMembre(L"cellNote", 1);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->pclChercheObjet(L"cellInner", kFindChildren), nullptr) << "a plain member has no children";
  other->nLibereReference();
  member->nLibereReference();
}

// The table leaving another container's name indexes takes its container column's controls out, and those of an
// inner container with their container.
TEST_F(ContainerColumnRows, LeavingANameIndexTakesOutTheControlsOfInnerContainersToo) {
  ConteneurTest* group = Container(34, L"cellGroup");
  ChampSimple* inner = Child(L"cellInner", group);
  auto* outer = new ConteneurTest(34);
  for (CChamp* champ : std::initializer_list<CChamp*>{group, inner, note}) outer->Conteneur().IndexeChamp(champ);
  const auto Indexed = [&](const wchar_t* name) { return outer->Conteneur().pclChercheObjet(name, kFindIndexOnly); };
  EXPECT_EQ(Indexed(L"cellInner"), inner);
  table->DesindexeEnfantsDans(outer->Conteneur());
  for (const wchar_t* name : {L"cellGroup", L"cellInner", L"cellNote"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    EXPECT_EQ(Indexed(name), nullptr);
  }
  outer->nLibereReference();
}

// While the table gives a row's values back to its controls, the children take that row's cell text colour and have
// its background painted under them; at any other time the default colour and no background.
TEST_F(ContainerColumnRows, TheRowBeingGivenBackGivesItsCellsTextColour) {
  for (const wchar_t* row : {L"1", L"2"}) table->nAjouteLigneTexte(row, 0);
  constexpr uint32_t kRed = 0x0000DC;
  CInfoCellule* info = table->pclCreeInfoCellule(1, table->nGetIndiceColonne(column));
  ASSERT_NE(info, nullptr);
  info->SetCouleur(kRed);
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  uint32_t colour = 0;
  host.GetCouleurTexteLigne(colour);
  EXPECT_EQ(colour, kCouleurDefaut);
  table->m_ruptures.nLigneRestauration = 1;
  host.GetCouleurTexteLigne(colour);
  EXPECT_EQ(colour, kRed);
  table->m_ruptures.nLigneRestauration = 0;
  host.GetCouleurTexteLigne(colour);
  EXPECT_NE(colour, kRed) << "row 1 has no colour of its own";
  // Only then is the row's background the child's to have painted.
  CContexteDessin contexte;
  EXPECT_TRUE(host.bDessineFondEnfant(contexte, note));
  table->m_ruptures.nLigneRestauration = -1;
  EXPECT_FALSE(host.bDessineFondEnfant(contexte, note));
}

// A child changed by the user in the current row: the row keeps the change and the table shows itself modified.
TEST_F(ContainerColumnRows, AChildsChangeIsKeptInTheCurrentRowAndMarksTheTableModified) {
  for (const wchar_t* row : {L"1", L"2", L"3"}) table->nAjouteLigneTexte(row, 0);
  table->m_nLigneCurseur = 1;
  ASSERT_FALSE(table->bEstModifie());
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  host.EnfantModifie(note);
  EXPECT_TRUE(table->bEstModifie());
  EXPECT_TRUE(host.bEstLie(note, kAttributeValue)) << "the change gets the child a slot";
}

TEST_F(ContainerColumnRows, ANewWidthFitsTheContainerToTheColumnAndTheRow) {
  column->ChangeLargeur(60, false);
  EXPECT_EQ(box->Geometrie().nLargeur, column->nGetValeurZoom());
  EXPECT_EQ(box->Geometrie().nHauteur, table->nHauteurLigneDefaut());
}

// ---- The code that repeats controls on rows

TEST_F(ContainerColumnRows, ARowsSlotsAreGivenInTheFixedPropertyOrderThenByColumn) {
  std::vector<AttributRepete> slots{{5, 1, nullptr}, {2, 16, nullptr},  {7, 61, nullptr}, {1, 57, nullptr},
                                    {3, 1, nullptr}, {4, 164, nullptr}, {6, 75, nullptr}, {0, 22, nullptr}};
  std::sort(slots.begin(), slots.end(),
            [](const AttributRepete& a, const AttributRepete& b) { return nCompareAttributs(a, b) < 0; });
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const AttributRepete& slot : slots) order.emplace_back(slot.nIndice, slot.nPropriete);
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{
                       {7, 61}, {4, 164}, {1, 57}, {6, 75}, {2, 16}, {0, 22}, {3, 1}, {5, 1}}));
  EXPECT_EQ(nCompareAttributs({3, 1, nullptr}, {3, 1, nullptr}), 0);
}

TEST_F(ContainerColumnRows, ARegisteredChildGetsTheSlotOfItsValueOrOfItsSelectionAndOnlyOnce) {
  column->SetNomEnfantValeur(L"cellQty");
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  auto* edit = new ChampSimple(nIdType(ControlType::Edit));
  auto* label = new ChampSimple(nIdType(ControlType::Label));
  auto* toggle = new CChampBouton;
  toggle->SetInterrupteur(true);
  auto* inner = new ConteneurTest;
  for (CChamp* child : std::initializer_list<CChamp*>{edit, label, toggle, inner}) {
    box->Conteneur().AjouteChamp(child, kOptionIndex);
    child->nLibereReference();
  }
  const int32_t before = table->nGetNbColonnes();
  for (CChamp* child : std::initializer_list<CChamp*>{quantity, note, edit, label, toggle, inner, edit, toggle})
    EnregistreControleRepete(host, child);
  EXPECT_EQ(table->nGetNbColonnes(), before + 2) << "the edit's slot and the toggle button's, once each";
  EXPECT_NE(host.pclGetAttribut(edit, kAttributeValue, nullptr), nullptr);
  EXPECT_NE(host.pclGetAttribut(toggle, kRepeatedSelection, nullptr), nullptr) << "its checked state";
  EXPECT_EQ(host.pclGetAttribut(toggle, kAttributeValue, nullptr), nullptr);
  EXPECT_EQ(host.pclGetAttribut(quantity, kAttributeValue, nullptr), nullptr) << "the value child's are the cells";
  EXPECT_EQ(host.pclGetAttribut(note, kAttributeValue, nullptr), nullptr) << "a plain button keeps its caption";
  EXPECT_TRUE(bGardeSelection(toggle));
  EXPECT_FALSE(bGardeSelection(note));
  EXPECT_FALSE(bGardeSelection(nullptr));
}

TEST_F(ContainerColumnRows, TheControlUnderAPointIsTheTopmostVisibleOneAndTakesTheHover) {
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  const auto place = [](ChampSimple* child, int32_t x) {
    ControlGeometry& g = child->Geometrie();
    g.nX = x;
    g.nY = 0;
    g.nLargeur = 50;
    g.nHauteur = 20;
    child->EtatAffichage().bVisible = true;
  };
  place(quantity, 0);
  place(note, 40);
  struct Case {
    int32_t x, y;
    CChamp* expected;
  };
  for (const Case& c : {Case{10, 5, quantity}, Case{45, 5, note}, Case{95, 5, nullptr}, Case{10, 25, nullptr}})
    EXPECT_EQ(pclControleSousPoint(host, c.x, c.y), c.expected) << c.x << "," << c.y;

  const auto hovered = [](CChamp* child) {
    return (child->EtatAffichage().nDrapeauxChamp & kControlFlagMouseOver) != 0;
  };
  SuitSourisRepetes(host, 0, MAKELPARAM(10, 5));
  EXPECT_TRUE(hovered(quantity));
  EXPECT_FALSE(hovered(note));
  SuitSourisRepetes(host, 0, MAKELPARAM(45, 5));
  EXPECT_FALSE(hovered(quantity));
  EXPECT_TRUE(hovered(note));
  SuitSourisRepetes(host, 0, MAKELPARAM(200, 5));
  EXPECT_FALSE(hovered(note));

  note->EtatAffichage().bVisible = false;
  EXPECT_EQ(pclControleSousPoint(host, 45, 5), quantity) << "the hidden control lets the one below answer";

  CListeChainee<CChamp*> controls;
  host.pclGetListe()->ListeControles(controls);
  ASSERT_EQ(controls.nNombre(), 2);
  const auto blocked = [](CChamp* child) {
    return (child->EtatAffichage().nDrapeauxAffichage & kDisplayRedrawBlocked) != 0;
  };
  VerrouilleRedessinControles(controls, true);
  EXPECT_TRUE(blocked(quantity) && blocked(note));
  VerrouilleRedessinControles(controls, false);
  EXPECT_FALSE(blocked(quantity) || blocked(note));
}

TEST_F(ContainerColumnRows, WithoutInternalControlsASwapHandlesNoneAndALoadNamesTheLoadedRow) {
  for (const wchar_t* row : {L"1", L"2"}) table->nAjouteLigneTexte(row, 0);
  CHoteZoneRepetee& host = *column->pclGetInterfaceHote();
  int32_t count = -1;
  table->EchangeControlesInternes(1, 1, &count, host);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(table->nGetLigneControlesInternes(), 1);
  table->EchangeControlesInternes(1, 0, &count, host);
  EXPECT_EQ(table->nGetLigneControlesInternes(), 1) << "a store keeps the loaded row";
  table->EchangeControlesInternes(-1, 1, &count, host);
  EXPECT_EQ(table->nGetLigneControlesInternes(), -1);
}

// The column's cell container is in no container: its children join the list of the table's window, and leave it
// with the table, while the window lives.
class ContainerColumnInAWindow : public ContainerColumnRows {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    ContainerColumnRows::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::Window), &pclObjet), S_OK);
    window = dynamic_cast<CFenetre*>(pclObjet);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    if (table) table->nLibereReference();
    if (window) window->nLibereReference();
    gpclContexteApplication->nLibereReference();
  }
  bool Listed(CChamp* champ) {
    const auto& list = window->FocusFenetre().lstChamps;
    return std::find(list.begin(), list.end(), champ) != list.end();
  }

  CFenetre* window = nullptr;
};

TEST_F(ContainerColumnInAWindow, ItsChildrenLeaveTheWindowWithTheTableAndNameNeitherAfterTheWindowCloses) {
  window->AjouteChamp(table, 0);
  EXPECT_EQ(box->pclGetChampFenetreMere(), window);
  EXPECT_TRUE(Listed(quantity));
  EXPECT_TRUE(Listed(note));
  // Removed by code, the table leaves the window's list, and its cells' controls with it.
  window->Conteneur().RetireChamp(table, 0);
  EXPECT_FALSE(Listed(quantity));
  EXPECT_FALSE(Listed(note));
  EXPECT_EQ(box->pclGetChampFenetreMere(), nullptr);
  EXPECT_EQ(quantity->pclGetChampFenetreMere(), nullptr);
  // Back in, then the window goes first while the table lives on (as its native window keeps it): the cells'
  // controls keep no link to the window or its container, which the table's release would follow.
  window->AjouteChamp(table, 0);
  EXPECT_TRUE(Listed(quantity));
  window->nLibereReference();
  window = nullptr;
  EXPECT_EQ(box->pclGetChampFenetreMere(), nullptr);
  EXPECT_EQ(box->pclGetConteneur(), nullptr);
  EXPECT_EQ(quantity->pclGetChampFenetreMere(), nullptr);
}

TEST_F(ContainerColumnInAWindow, ATableLetGoInAWindowThatLivesLeavesNoneOfItsCellsControlsInTheWindowsList) {
  // A table whose load failed never entered the window's container, but its cells' controls joined the list.
  table->SetFenetreMere(window);
  EXPECT_TRUE(Listed(quantity));
  table->nLibereReference();
  table = nullptr;
  EXPECT_EQ(window->FocusFenetre().lstChamps.nNombre(), 0);
  // A column deleted from a table in the window leaves the same way.
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  table = pclObjet->pclGetChamp()->pclGetChampTable();
  window->AjouteChamp(table, 0);
  auto* other = dynamic_cast<CColonneConteneur*>(table->AjouteNouvelleColonne(L"Other", kColumnKindContainer));
  ASSERT_NE(other, nullptr);
  auto* child = new ChampSimple;
  static_cast<ConteneurTest*>(other->pclGetChampCellule())->Conteneur().AjouteChamp(child, kOptionIndex);
  child->nLibereReference();
  EXPECT_TRUE(Listed(child));
  table->bSupprimeColonne(table->nGetIndiceColonne(other));
  EXPECT_EQ(window->FocusFenetre().lstChamps.nNombre(), 1);  // the table alone
}

// The column's alias is its container's: written through the column, the container keeps it and the column reads it.
TEST_F(ContainerColumnRows, TheColumnsAliasIsItsContainers) {
  CValeur alias(L"boxAlias");
  column->SetProprieteParId(Property::Alias, alias);
  CValeur fromBox, fromColumn, holder, holder2;
  box->GetProprieteParId(Property::Alias, fromBox);
  column->GetProprieteParId(Property::Alias, fromColumn);
  EXPECT_STREQ(pszValeurEnChaine(fromBox, holder), L"boxAlias");
  EXPECT_STREQ(pszValeurEnChaine(fromColumn, holder2), L"boxAlias");
}

}  // namespace
}  // namespace ox::test
