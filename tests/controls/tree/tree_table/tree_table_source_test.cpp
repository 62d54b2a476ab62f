// A hierarchical table fed by a multi-level data source, in the process: the levels and fields of the source name,
// a record's row placed under its parent, the interface that the data-source code calls, the branch walk with a
// procedure of the stand-in host, and the search among a parent's children.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/procedure_call.h>

#include "../../base/data/counted_element.h"
#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "controls/tree/tree_table/tree_table_binding.h"
#include "controls/tree/tree_table/tree_table_fixture.h"
#include "controls/tree/walk_procedure.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TreeTableSource : public TreeTableOfNames {
 protected:
  // A (A1 (A11), A2), B (B1, B2, B3), C.
  void Fill() {
    const int64_t a = Add(-1, L"A");
    const int64_t a1 = Add(a, L"A1");
    Add(a1, L"A11");
    Add(a, L"A2");
    const int64_t b = Add(-1, L"B");
    Add(b, L"B1");
    Add(b, L"B2");
    Add(b, L"B3");
    Add(-1, L"C");
  }
  std::wstring Field(int32_t level, int32_t field, bool* found = nullptr) {
    CChaine fields[5];
    CChaine* outputs[5] = {};
    outputs[field] = &fields[field];
    const bool ok = arbre->InterfaceSource().bGetChampsNiveau(level, outputs[0], outputs[1], outputs[2], outputs[3],
                                                              outputs[4]) != 0;
    if (found) *found = ok;
    return ok ? fields[field].pszOuVide() : L"<none>";
  }
};

// ---- Errors of the source

// The texts and styles of the boxes shown to the user.
std::vector<std::pair<std::wstring, uint32_t>> gBoxes;
int32_t RecordBox(const wchar_t* text, uint32_t style, HWND, CChamp*, IMachineVirtuelle*, const wchar_t*) {
  gBoxes.emplace_back(text ? text : L"", style);
  return IDOK;
}

TEST_F(TreeTableSource, ASourceErrorIsShownUnlessTheWindowIsInWindowMode) {
  const PFN_BoiteMessageChamp previous = gpfnBoiteMessageChamp;
  gpfnBoiteMessageChamp = &RecordBox;
  gBoxes.clear();
  CXError error;
  error.pszAffecteTexte(&error.pszMessage, L"The source has no such level");
  // Outside any window the control is in window mode: nothing shows.
  arbre->InterfaceSource().SignaleErreurSource(&error, 0, 0);
  EXPECT_TRUE(gBoxes.empty());
  auto* window = new CFenetre(true);
  arbre->Hierarchie().pclFenetreMere = window;
  for (const bool mode : {true, false}) {
    window->SetModeFenetre(mode);
    gBoxes.clear();
    arbre->InterfaceSource().SignaleErreurSource(&error, 0, 0);
    arbre->InterfaceSource().SignaleErreurSource(nullptr, 0, 0);
    if (mode) {
      EXPECT_TRUE(gBoxes.empty()) << "a window in window mode shows no error";
    } else {
      ASSERT_EQ(gBoxes.size(), 1u) << "one box for the error, none without one";
      EXPECT_EQ(gBoxes[0].first, L"The source has no such level");
      EXPECT_EQ(gBoxes[0].second, uint32_t{MB_ICONINFORMATION});
    }
  }
  arbre->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
  gpfnBoiteMessageChamp = previous;
}

// ---- The source name's levels and fields

TEST_F(TreeTableSource, LevelsAndFieldsOfTheSourceName) {
  struct Case {
    const wchar_t* source;
    int32_t levels;
    bool recursive;
    int32_t level;
    int32_t field;
    const wchar_t* expected;  // "<none>": false
  };
  const Case cases[] = {
      {L"Customer;Id;:Name", 0, false, 0, 2, L"Customer:Name"},
      {L"Customer;Id;:Name", 0, false, 0, 1, L"Id"},
      {L"Customer;Id;:Name", 0, false, 0, 0, L"Customer"},
      {L"Customer;Id;:Name", 0, false, 0, 3, L"<none>"},
      {L"Customer;Id;:Name", 0, false, 1, 0, L"<none>"},
      {L"Customer;:Id;Name;:x;:y", 0, false, 0, 1, L"Customer:Id"},
      {L"Customer;:Id;Name;:x;:y", 0, false, 0, 4, L":y"},
      {L"@Folder;Parent", kSourceRecursiveLevels, true, 0, 0, L"Folder"},
      {L"@Folder;Parent", kSourceRecursiveLevels, true, 0, 1, L"Parent"},
      {L"Country\tTown;:Name\tStreet", 2, false, 1, 1, L"Town:Name"},
      {L"Country\tTown;:Name\tStreet", 2, false, 2, 0, L"Street"},
      {L"", 0, false, 0, 0, L"<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source \"" << std::string(c.source, c.source + wcslen(c.source)) << "\" level "
                                    << c.level << " field " << c.field);
    arbre->ChangeSource(c.source);
    EXPECT_EQ(arbre->InterfaceSource().nGetNbSeparateursNiveaux(), c.levels);
    EXPECT_EQ(arbre->InterfaceSource().bSourceRecursive() != 0, c.recursive);
    EXPECT_EQ(Field(c.level, c.field), c.expected);
  }
}

TEST_F(TreeTableSource, TheLevelZeroSourceFollowsTheSourceName) {
  arbre->ChangeSource(L"@Folder;Parent;:Name");
  EXPECT_STREQ(arbre->sGetSourceNiveau0().pszOuVide(), L"Folder");
  arbre->ChangeSource(L"Country;Code\tTown");
  EXPECT_STREQ(arbre->sGetSourceNiveau0().pszOuVide(), L"Country");
  // The level source and the binding text through the interface.
  arbre->InterfaceSource().SetSourceNiveau(L"Town");
  EXPECT_STREQ(arbre->sGetSourceNiveau().pszOuVide(), L"Town");
  EXPECT_STREQ(arbre->InterfaceSource().pszGetTexteLiaison(), L"");
  EXPECT_EQ(arbre->InterfaceSource().pclGetChamp(), arbre);
  EXPECT_EQ(arbre->InterfaceSource().pclGetObjet(), static_cast<CObjet*>(arbre));
}

// Each row's records come from the source of its level: a column bound at level 0 names its item on the top-level
// rows only, and a recursive source keeps one source for every level.
TEST_F(TreeTableSource, ARowsSourceIsTheSourceOfItsLevel) {
  Fill();  // rows: A 0, A1 1, A11 2, A2 3, B 4, B1 5
  CColonne* column = arbre->pclGetColonne(0);
  ASSERT_NE(column, nullptr);
  struct Case {
    const wchar_t* source;
    const wchar_t* expected[4];  // rows -1, 0 (level 0), 1 (level 1), 2 (level 2)
  };
  const Case cases[] = {
      {L"Country;Code;:Name\tTown;Id\tStreet", {L"Country", L"Country", L"Town", L"Street"}},
      {L"Country;Code;:Name\tTown", {L"Country", L"Country", L"Town", L"Country"}},  // no level 2: level 0's
      {L"@Folder;Parent", {L"Folder", L"Folder", L"Folder", L"Folder"}},
      {L"", {L"", L"", L"", L""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source \"" << std::string(c.source, c.source + wcslen(c.source)) << "\"");
    arbre->ChangeSource(c.source);
    for (int64_t row = -1; row <= 2; ++row)
      EXPECT_STREQ(column->pszGetSourceProprietaire(row), c.expected[row + 1]) << "row " << row;
  }
  arbre->ChangeSource(L"Country;Code\tTown;Id");
  column->SetLiaison(L"Name");
  EXPECT_STREQ(column->m_clLien.sFichier().pszOuVide(), L"Country") << "bound to the level-0 source";
  EXPECT_STREQ(column->pszGetRubriqueLiee(0), L"Name");
  EXPECT_STREQ(column->pszGetRubriqueLiee(4), L"Name");
  EXPECT_STREQ(column->pszGetRubriqueLiee(1), L"") << "a town row reads no country item";
  EXPECT_STREQ(column->pszGetRubriqueLiee(5), L"");
}

// A table that reads its records through a binding text of its own leaves its columns' link texts as they are
// given: they name no item of the table's source.
TEST_F(TreeTableSource, WithABindingTextOfItsOwnAColumnKeepsItsLinkTextAsItStands) {
  arbre->ChangeSource(L"Customer");
  CColonne* linked = arbre->AjouteNouvelleColonne(L"COL_Linked", kColumnKindEdit);
  CColonne* kept = arbre->AjouteNouvelleColonne(L"COL_Kept", kColumnKindEdit);
  ASSERT_NE(linked, nullptr);
  ASSERT_NE(kept, nullptr);
  linked->SetLiaison(L"Name");
  EXPECT_STREQ(linked->m_clLien.sFichier().pszOuVide(), L"Customer");
  EXPECT_STREQ(linked->pszGetNomLiaison(), L"Name");

  arbre->SetTexteLiaison(L"Customer.Name, Customer.Town");
  EXPECT_STREQ(arbre->pszGetTexteLiaison(), L"Customer.Name, Customer.Town");
  kept->SetLiaison(L"Town");
  EXPECT_TRUE(kept->bALiaison());
  EXPECT_TRUE(kept->m_clLien.sFichier().bVide());
  EXPECT_STREQ(kept->pszGetNomLiaison(), L"Town");
  CValeur value;
  EXPECT_FALSE(kept->bLitValeurLiee(value));
}

// A new source name renames each column's link level by level: a column follows the level whose file it named, once,
// even where one level takes the file that another had.
TEST_F(TreeTableSource, ANewSourceNameRenamesTheColumnsOfEachLevel) {
  arbre->ChangeSource(L"Country;;:Name;Code\tTown;Country;:Name");
  CColonne* country = arbre->pclGetColonne(0);
  CColonne* town = arbre->AjouteNouvelleColonne(L"COL_Town", kColumnKindEdit);
  CColonne* other = arbre->AjouteNouvelleColonne(L"COL_Other", kColumnKindEdit);
  ASSERT_NE(town, nullptr);
  ASSERT_NE(other, nullptr);
  country->SetLiaison(L"Code");
  town->SetLiaison(L"Town.Name");
  other->SetLiaison(L"Street.Name");
  struct Case {
    const wchar_t* source;
    const wchar_t* country;
    const wchar_t* town;
  };
  const Case cases[] = {
      {L"Nation;;:Name;Code\tCity;Nation;:Name", L"Nation", L"City"},
      {L"Nation;;:Name;Code\tCity;Nation", L"Nation", L"City"},  // the fields after the file change nothing
      {L"City;;:Name;Code\tQuarter;City", L"City", L"Quarter"},  // level 0 takes level 1's former file
      {L"City", L"City", L"Quarter"},                            // a level that goes leaves its columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source \"" << std::string(c.source, c.source + wcslen(c.source)) << "\"");
    arbre->ChangeSource(c.source);
    EXPECT_STREQ(country->m_clLien.sFichier().pszOuVide(), c.country);
    EXPECT_STREQ(country->m_clLien.sRubrique().pszOuVide(), L"Code");
    EXPECT_STREQ(town->m_clLien.sFichier().pszOuVide(), c.town);
    EXPECT_STREQ(town->m_clLien.sRubrique().pszOuVide(), L"Name");
    EXPECT_STREQ(other->m_clLien.sFichier().pszOuVide(), L"Street") << "a file of no level stays";
  }
}

// The per-row step binds the tree column to the item of the row's level, in the level's file or in the file that
// the level's field names.
TEST_F(TreeTableSource, TheTreeColumnIsBoundToTheItemOfTheRowsLevel) {
  Fill();  // rows: A 0, A1 1, A11 2
  CColonne* column = arbre->pclGetColonne(0);
  const CValeur value;
  struct Case {
    const wchar_t* source;
    int64_t row;
    const wchar_t* file;
    const wchar_t* item;
  };
  const Case cases[] = {
      {L"Country;;:Name\tTown;Country;Label\tStreet", 1, L"Town", L"Label"},
      {L"Country;;:Name\tTown;Country;Label\tStreet", 0, L"Country", L"Name"},
      {L"Country;;:Name\tTown;Country;Label\tStreet", 2, L"", L""},  // a level that shows no item
      {L"Country;;:Name\tTown;Country;Place:Label", 1, L"Place", L"Label"},
      {L"@Folder;Parent;:Name", 2, L"Folder", L"Name"},  // one part for every level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " of " << std::string(c.source, c.source + wcslen(c.source)));
    arbre->ChangeSource(c.source);
    // Outside a window there is no record to read.
    EXPECT_FALSE(arbre->LieColonneArbreNiveau(c.row, value, 0));
    EXPECT_STREQ(column->m_clLien.sFichier().pszOuVide(), c.file);
    EXPECT_STREQ(column->m_clLien.sRubrique().pszOuVide(), c.item);
  }
}

// ---- Rows from the source

TEST_F(TreeTableSource, ARecordsRowGoesAfterItsParentsBranchAndTheParentStays) {
  Fill();
  EXPECT_TRUE(arbre->InterfaceSource().bPlaceSousParent()) << "on by default";
  arbre->SetPositionInsertion(3);
  CValeur valeur(L"A3");
  const int64_t row = arbre->InterfaceSource().nAjouteLigneSource(0, &valeur, 0, 0);
  EXPECT_EQ(row, 4) << "right after A's branch";
  EXPECT_EQ(Row(4), L"A3");
  EXPECT_EQ(arbre->nGetLigneParent(4), 0);
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 4);
  EXPECT_EQ(arbre->SetPositionInsertion(-1), 3) << "the insertion position is put back";
  EXPECT_EQ(arbre->SetParentInsertion(-1), 0) << "the parent stays the insertion parent";
  // A top-level record goes at the end, linked after the last top-level node.
  CValeur d(L"D");
  const int64_t top = arbre->nAjouteLigneSource(-1, &d, 0, 0);
  EXPECT_EQ(top, arbre->nGetNbLignes() - 1);
  EXPECT_EQ(arbre->nGetLigneParent(top), -2);
  EXPECT_EQ(arbre->nGetNbRacines(), 4);
  // Without the option, a child record is appended: its parent's branch was the last one.
  arbre->SetPlaceSousParent(false);
  CValeur d1(L"D1");
  EXPECT_EQ(arbre->nAjouteLigneSource(top, &d1, 0, 0), top + 1);
  EXPECT_EQ(arbre->nGetLigneParent(top + 1), top);
  EXPECT_EQ(arbre->nAjouteLigneSource(top, nullptr, 0, 0), -1);
}

// A level's element made into a row gives the row's reference up; an element whose row cannot be made (fewer values
// than columns) leaves it to the caller, which lets it go: it goes once.
TEST_F(TreeTableSource, AnElementWhoseRowCannotBeMadeKeepsItsReferenceForTheCaller) {
  arbre->ChangeSource(L":gCountries;;:Name\t:gTowns");
  auto* description = dynamic_cast<CCibleParcoursTableHierarchique*>(arbre->pclGetCibleParcours());
  ASSERT_NE(description, nullptr);
  CountedElement element;
  arbre->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  CTableauValeurs one(1);
  one[0].SetChaine(L"Peru");
  CTableauValeurs two(2);
  two[0].SetChaine(L"Peru");
  two[1].SetChaine(L"PE");
  element.nAjouteReference();
  EXPECT_EQ(description->nAjouteElement(-1, one, 1, -1, reinterpret_cast<intptr_t>(&element)), -1);
  EXPECT_EQ(element.references, 2) << "no row: the reference is still the caller's";
  EXPECT_EQ(arbre->nGetNbLignes(), 0);
  EXPECT_EQ(description->nAjouteElement(-1, two, 2, -1, reinterpret_cast<intptr_t>(&element)), 0);
  EXPECT_EQ(element.references, 1) << "the row took its reference";
}

// ---- The branch walk

TEST_F(TreeTableSource, TheWalkVisitsEachNodeDepthFirstWithItsPathAndDepth) {
  Fill();
  arbre->SetNom(L"TREE");
  CValeur user(L"mine");
  WalkProcedure procedure;
  EXPECT_EQ(arbre->nParcourtBranche(-1, &procedure, &user, 0), 9);
  ASSERT_EQ(procedure.calls.size(), 9u);
  const WalkProcedure::Arguments& a11 = procedure.calls[2];
  EXPECT_EQ(a11.texts, (std::vector<std::wstring>{L"TREE", L"A\tA1\tA11", L"A11", L"mine"}));
  EXPECT_EQ(a11.integers, std::vector<int32_t>{3});
  EXPECT_EQ(procedure.calls[3].texts[1], L"A\tA2");
  EXPECT_EQ(procedure.calls[8].texts[1], L"C");
  EXPECT_EQ(procedure.calls[8].integers, std::vector<int32_t>{1});
  EXPECT_EQ(procedure.released, 1) << "the caller's reference went with the call";

  // Below a row: its descendants only, the depth counted from its children, the path from the top.
  WalkProcedure below;
  EXPECT_EQ(arbre->nParcourtBranche(0, &below, &user, 0), 3);
  ASSERT_EQ(below.calls.size(), 3u);
  EXPECT_EQ(below.calls[1].texts[1], L"A\tA1\tA11");
  EXPECT_EQ(below.calls[1].integers, std::vector<int32_t>{2});
  EXPECT_EQ(below.calls[2].integers, std::vector<int32_t>{1});

  // False at the second node ends everything after it.
  WalkProcedure stopping;
  stopping.stopAt = 2;
  EXPECT_EQ(arbre->nParcourtBranche(-1, &stopping, &user, 0), 2);
  EXPECT_EQ(stopping.calls.size(), 2u);
  // So does an integer 0; a procedure that answers nothing walks on to the end.
  WalkProcedure zero;
  zero.stopAt = 2;
  zero.answer = TypeCode::kInt32;
  EXPECT_EQ(arbre->nParcourtBranche(-1, &zero, &user, 0), 2);
  WalkProcedure silent;
  silent.stopAt = 2;
  silent.answer = TypeCode::kEmpty;
  EXPECT_EQ(arbre->nParcourtBranche(-1, &silent, &user, 0), 9);

  // A row past the rows or a leaf walks nothing.
  WalkProcedure none;
  EXPECT_EQ(arbre->nParcourtBranche(arbre->nGetNbLignes(), &none, &user, 0), 0);
  EXPECT_EQ(arbre->nParcourtBranche(8, &none, &user, 0), 0);
  EXPECT_TRUE(none.calls.empty());
}

// ---- The search among a parent's children

TEST_F(TreeTableSource, TheSearchAmongChildrenStaysUnderTheParent) {
  Fill();
  struct Case {
    const wchar_t* value;
    uint32_t flags;
    int64_t parent;
    int64_t expected;
  };
  // Rows: 0 A, 1 A1, 2 A11, 3 A2, 4 B, 5 B1, 6 B2, 7 B3, 8 C.
  const Case cases[] = {
      {L"B3", 0x2001, 4, 7},                           // leaves only: the table's search over the children
      {L"B2", 0x4001, 4, 1},                           // as an index among the children
      {L"C", 0x2001, 4, -1},                           // a row after the branch is not a child
      {L"B9", 0x8001, 4, -1},  {L"A2", 0x8001, 0, 3},  // children with children: from sibling to sibling
      {L"A11", 0x8001, 0, -1}, {L"X", 0x2001, 8, -1},  // a parent without children finds nothing
      {L"X", 0x4001, 8, -1},   {L"B1", 0x2001, -1, -1}, {L"B1", 0x2001, 99, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "parent " << c.parent << " flags " << c.flags);
    EXPECT_EQ(arbre->nChercheDansFils(CValeur(c.value), 0, c.flags, c.parent), c.expected);
  }
}

}  // namespace
}  // namespace ox::test
