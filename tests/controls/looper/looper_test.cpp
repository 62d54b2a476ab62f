// A looper in the process: its description block read from records assembled by hand, its lines and the
// neighbours of its rows, its attributes and the grip on a repetition's edge.
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/container_element_interface.h>

#include "../base/running_window.h"
#include "../table/table/break_zone_places.h"
#include "bridge/context/context_fakes.h"
#include "bridge/context/display_services.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_transparency.h"
#include "controls/base/native_window.h"
#include "controls/base/window_options.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_interface.h"
#include "controls/looper/looper_row_control.h"
#include "controls/looper/looper_support.h"
#include "controls/looper/looper_support_range.h"
#include "controls/simple/button/button.h"
#include "controls/simple/label/label.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "support/memory_bitmap.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace ox::test {
namespace {

// A new looper with the attribute ATT_Group, read from a looper's description block; null when it cannot be made.
// A read that throws is a failure of the test.
CChampZoneRepetee* LooperReadFrom(CFluxMemoire& block) {
  CObjet* pclObjet = nullptr;
  if (pclCreeChampParType(kLooperType, &pclObjet) != S_OK) return nullptr;
  auto* looper = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
  if (!looper || !looper->pclAjouteAttribut(L"ATT_Group", nullptr, false)) {
    pclObjet->nLibereReference();
    return nullptr;
  }
  block.Positionne(0, kSeekFromStart);
  try {
    looper->LitDescriptionZoneRepetee(block);
  } catch (const CXError& erreur) {
    ADD_FAILURE() << "error " << erreur.nIdentifiant;
  }
  return looper;
}

class Looper : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
    zone = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
    ASSERT_NE(zone, nullptr);
  }
  void TearDown() override {
    zone->nLibereReference();
    if (window) window->nLibereReference();
  }
  // Puts the control in a window out of window mode, where a looper sorts and filters the rows that no binding
  // holds; the window outlives the control.
  void HoldInAWindow(CChamp& champ) {
    window = new CFenetre(true);
    champ.Hierarchie().pclFenetreMere = window;
  }
  void AddRows(int n) {
    for (int r = 0; r < n; ++r) zone->nAjouteLigneTexte(L"", 0);
  }
  // A template edit (one reference for the test), in a looper whose rows all take input, on a caret row.
  CChamp* EnterableEditOnRow(int64_t row) {
    CObjet* pclObjet = nullptr;
    if (pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet) != S_OK || !pclObjet) return nullptr;
    CChamp* edit = pclObjet->pclGetChamp();
    zone->ConteneurModeles().AjouteChamp(edit, 0);
    zone->AppliqueModeSelection(3);
    zone->SetLigneCurseur(row, 0);
    return edit;
  }

  CFenetre* window = nullptr;
  CChampZoneRepetee* zone = nullptr;
};

TEST_F(Looper, IsTheFactorysTypeThirty) { EXPECT_EQ(zone->nGetType(), 30); }

// The templates' table is asked for before any interface object exists: the first request makes it and gives back
// the reference that the making takes, and later requests answer the same table.
TEST_F(Looper, TheTemplatesTableMakesTheInterfaceObjectOnTheFirstRequestAndKeepsTheCountLevel) {
  ASSERT_EQ(zone->pclGetInterfaceExistante(), nullptr);
  const int32_t references = zone->nGetReferences();
  void* table = zone->pclGetInterfaceConteneur();
  ASSERT_NE(table, nullptr);
  EXPECT_NE(zone->pclGetInterfaceExistante(), nullptr);
  EXPECT_EQ(zone->nGetReferences(), references);
  EXPECT_EQ(zone->pclGetInterfaceConteneur(), table);
  EXPECT_EQ(static_cast<IElementsConteneur*>(table)->nGetNbChamps(), 0);
}

// A looper that reads its rows from a source shows its bar while its window is shown for editing, even with no rows;
// one with rows of its own, or in a running window, shows it only when the rows need it.
TEST_F(Looper, WithContentItsBarShowsWhileItsWindowIsShownForEditing) {
  auto* window = new CFenetre(true);
  zone->Hierarchie().pclFenetreMere = window;
  EXPECT_FALSE(zone->bAscenseurVerticalNecessaire(100));
  window->SetAffichageEdition(true);
  EXPECT_FALSE(zone->bAscenseurVerticalNecessaire(100));
  zone->SetModeContenu(kListRowsFromSource);
  EXPECT_TRUE(zone->bAscenseurVerticalNecessaire(100));
  window->SetAffichageEdition(false);
  EXPECT_FALSE(zone->bAscenseurVerticalNecessaire(100));
  zone->SetModeContenu(kListRowsInMemory);
  zone->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
}

// Laid out across, the same holds for the bar across, which carries the rows there.
TEST_F(Looper, AcrossWithContentItsBarAcrossShowsWhileItsWindowIsShownForEditing) {
  auto* window = new CFenetre(true);
  zone->Hierarchie().pclFenetreMere = window;
  zone->m_bTransposee = 1;
  ASSERT_TRUE(zone->bBarresEchangees());
  window->SetAffichageEdition(true);
  EXPECT_FALSE(zone->bBesoinBarreHorizontale(100)) << "rows of its own";
  zone->SetModeContenu(kListRowsFromSource);
  EXPECT_TRUE(zone->bBesoinBarreHorizontale(100));
  window->SetAffichageEdition(false);
  EXPECT_FALSE(zone->bBesoinBarreHorizontale(100)) << "a running window";
  zone->SetModeContenu(kListRowsInMemory);
  zone->m_bTransposee = 0;
  zone->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
}

// Before its windows exist a looper has no support window: no live window, no row under it, and its own kind text.
TEST_F(Looper, WithoutWindowsTheLiveWindowIsNullAndNoRowIsUnderTheSupport) {
  EXPECT_EQ(zone->nGetIdTexteType(), 7368);
  EXPECT_EQ(zone->pclGetSupportDefaut(), nullptr);
  EXPECT_EQ(zone->hGetHwndProprietaire(), nullptr);
}

// ---- The description block

class LooperBlock : public Looper {
 protected:
  // The head of a block: the version, the row-size modes and sizes, then the block's own size word.
  static void Head(CFluxMemoire& flux, uint32_t version, uint32_t lineHeight) {
    flux.EcritEntier(version);
    flux.EcritEntier(0);
    flux.EcritEntier(150);
    flux.EcritEntier(lineHeight);
    flux.EcritEntier(0);
  }
  // Reads the bytes; the error number, 0 when read.
  uint32_t Read(CFluxMemoire& flux) {
    flux.Positionne(0, kSeekFromStart);
    try {
      zone->LitDescriptionZoneRepetee(flux);
    } catch (const CXError& erreur) {
      return erreur.nIdentifiant;
    }
    return 0;
  }
  static void Block(CFluxMemoire& flux, const std::vector<uint8_t>& fields) {
    flux.EcritEntier(uint32_t(4 + fields.size()));
    flux.Ecrit(fields.data(), uint32_t(fields.size()));
  }
  static std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words)
      for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(w >> (8 * i)));
    return bytes;
  }
  static std::vector<uint8_t> EmptyText() {
    CFluxMemoire flux;
    ox::EcritTexteCompact(flux, CChaine());
    return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  }
};

TEST_F(LooperBlock, VersionsOutsideTheRangeAreRefused) {
  for (const auto& [version, error] : {std::pair<uint32_t, uint32_t>{1000, 10014}, {1101, 10084}}) {
    CFluxMemoire flux;
    Head(flux, version, 40);
    Block(flux, {});
    EXPECT_EQ(Read(flux), error) << version;
    EXPECT_EQ(zone->nGetHauteurLigne96(), kLooperLineHeight) << "nothing after the version is read";
  }
}

TEST_F(LooperBlock, AFirstVersionRecordIsReadWithItsLineHeightOnly) {
  CFluxMemoire flux;
  Head(flux, 1001, 40);
  Block(flux, {});
  EXPECT_EQ(Read(flux), 0u);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(zone->nGetHauteurLigne96(), 40);
  EXPECT_FALSE(zone->bGetRedimTransversal());
}

TEST_F(LooperBlock, Version1002SkipsTwentyFourBytesInPlaceOfTheCarets) {
  std::vector<uint8_t> fields = Words({0, 0});
  const std::vector<uint8_t> text = EmptyText();
  fields.insert(fields.end(), text.begin(), text.end());
  const std::vector<uint8_t> last = Words({0});
  fields.insert(fields.end(), last.begin(), last.end());
  fields.insert(fields.end(), 24, 0xEE);
  CFluxMemoire flux;
  Head(flux, 1002, 50);
  Block(flux, fields);
  flux.EcritEntier(0xC0FFEE);  // what follows the block
  EXPECT_EQ(Read(flux), 0u);
  EXPECT_EQ(flux.nReste(), 4u);
  EXPECT_EQ(zone->nGetHauteurLigne96(), 50);
}

TEST_F(LooperBlock, ABlockShorterThanItsFieldsIsACutRecord) {
  CFluxMemoire flux;
  Head(flux, 1013, 50);
  flux.EcritEntier(8);  // the size says one field; version 1013 reads many
  flux.EcritEntier(0);
  EXPECT_EQ(Read(flux), 10011u);
}

TEST_F(LooperBlock, TheCurrentVersionIsWrittenAndReadBackByteForByte) {
  zone->SetRedimTransversal(true);
  zone->SetHauteurLigneZR(48);
  // The interface object's two option words are saved with the description.
  auto* face = static_cast<CInterfaceChampZoneRepetee*>(zone->pclGetInterfaceChamp());
  ASSERT_NE(face, nullptr);
  face->SetOptionInterfaceA(1);
  face->SetOptionInterfaceB(7);
  face->nLibere();
  CFluxMemoire flux;
  try {
    zone->EcritDescriptionZoneRepetee(flux);
  } catch (const CXError& erreur) {
    FAIL() << "error " << erreur.nIdentifiant;
  }
  const std::vector<uint8_t> first(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  ASSERT_GE(first.size(), 24u);
  uint32_t version = 0, size = 0;
  memcpy(&version, first.data(), 4);
  memcpy(&size, first.data() + 20, 4);
  EXPECT_EQ(version, kLooperVersion);
  EXPECT_EQ(size, first.size() - 20) << "the block size counts itself and what follows";

  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
  auto* autre = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
  flux.Positionne(0, kSeekFromStart);
  try {
    autre->LitDescriptionZoneRepetee(flux);
  } catch (const CXError& erreur) {
    ADD_FAILURE() << "error " << erreur.nIdentifiant;
  }
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(autre->nGetHauteurLigne96(), 48);
  EXPECT_TRUE(autre->bGetRedimTransversal());
  auto* autreFace = static_cast<CInterfaceChampZoneRepetee*>(autre->pclGetInterfaceChamp());
  ASSERT_NE(autreFace, nullptr);
  EXPECT_EQ(autreFace->nGetOptionInterfaceA(), 1);
  EXPECT_EQ(autreFace->nGetOptionInterfaceB(), 7);
  autreFace->nLibere();
  CFluxMemoire again;
  autre->EcritDescriptionZoneRepetee(again);
  EXPECT_EQ(std::vector<uint8_t>(again.pDonnees(), again.pDonnees() + again.nTaille()), first);
  autre->nLibereReference();
}

// ---- Lines and neighbours

// On a window zoomed to 200 %, the line and a row's own height show twice as tall, while the looper keeps both at
// 100 %: a description written there reads back at 100 % with the line it was given.
TEST_F(LooperBlock, OnAZoomedWindowTheHeightsShowZoomedAndTheDescriptionKeepsThemAt100) {
  HoldInAWindow(*zone);
  zone->SetHauteurLigneZR(48);
  AddRows(3);
  window->Taille().nZoom = 200;
  zone->ChangeEchelle(stEchelle{1, 100, 200, 1, 1});
  EXPECT_EQ(zone->nGetHauteurLigne96(), 48) << "the line kept";
  EXPECT_EQ(zone->nGetHauteurLigneDefaut(), 2 * zone->nDpiDepuis96(48)) << "the line shown";
  // A row given 100 pixels at 200 % keeps the least height that shows them, and shows them.
  const int32_t given = 2 * zone->nDpiDepuis96(50);
  zone->SetHauteurLigne(1, given, 0);
  EXPECT_EQ(zone->nHauteurLigneGardee(given), zone->nDpiVers96(zone->nDpiDepuis96(50)));
  EXPECT_EQ(zone->nGetHauteurLigne(1, 1), given);
  CFluxMemoire flux;
  zone->EcritDescriptionZoneRepetee(flux);
  window->Taille().nZoom = 100;
  zone->ChangeEchelle(stEchelle{0, 200, 100, 1, 1});
  EXPECT_EQ(zone->nGetHauteurLigneDefaut(), zone->nDpiDepuis96(48));
  EXPECT_EQ(zone->nGetHauteurLigne(1, 1), given / 2) << "row 1 at its own height";

  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
  auto* autre = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
  ASSERT_NE(autre, nullptr);
  flux.Positionne(0, kSeekFromStart);
  autre->LitDescriptionZoneRepetee(flux);
  EXPECT_EQ(autre->nGetHauteurLigne96(), 48) << "read back at 100 %";
  autre->nLibereReference();
}

TEST_F(Looper, NeighboursStepByALineWithSeveralRepetitionsPerLine) {
  AddRows(12);
  struct Case {
    int perLine;
    int64_t from;
    uint32_t flags;
    int64_t next, previous;
  };
  const Case cases[] = {
      {1, 4, kLooperAcrossLines, 5, 3},   // one a line: row by row either way
      {3, 4, kLooperAcrossLines, 7, 1},   // three a line: down and up by a line
      {3, 1, kLooperAcrossLines, 4, -2},  // above the first line lies no row
      {3, 4, 0, 5, 3},                    // along the line: row by row
  };
  for (const Case& c : cases) {
    zone->SetNbLignesParLigne(c.perLine);
    EXPECT_EQ(zone->nLigneSuivante(c.from, c.flags), c.next) << c.perLine << " " << c.from;
    EXPECT_EQ(zone->nLignePrecedente(c.from, c.flags), c.previous) << c.perLine << " " << c.from;
  }
  // Without breaks no row opens a group: every line start is 0, asked as often as wished.
  for (int64_t r = 0; r < 12; ++r) EXPECT_EQ(zone->nGetDebutDeLigne(r), 0);
  EXPECT_EQ(zone->nGetDebutLigneGrille(7), 6);
}

// Rows 0 to 4 of group A, 5 to 9 of group B, three repetitions a line: each group starts a line under its header.
TEST_F(Looper, BreaksStartLinesAndTheWalkLaysTheirHeadersAboveTheirFirstLine) {
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (int r = 0; r < 10; ++r) zone->nAjouteTexte(r < 5 ? L"A" : L"B", 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, a);
  zone->SetPiedVisible(level, false);
  zone->SetNbLignesParLigne(3);
  ASSERT_TRUE(zone->bPlusieursParLigneAvecRuptures());
  for (const auto& [row, start] : {std::pair<int64_t, int64_t>{2, 0}, {4, 3}, {5, 5}, {7, 5}, {9, 8}})
    EXPECT_EQ(zone->nGetDebutDeLigne(row), start) << row;
  EXPECT_EQ(zone->nLigneSuivante(4, kLooperAcrossLines), 5) << "group B starts a line";
  EXPECT_EQ(zone->nLigneSuivante(6, kLooperAcrossLines), 8);
  EXPECT_EQ(zone->nLignePrecedente(5, kLooperAcrossLines), 3);
  // The header sits above the group's first line; the rows of that line stand below it.
  const int32_t h = zone->nGetHauteurZone(level, true);
  ASSERT_GT(h, 0);
  const int32_t line0 = zone->nGetHauteurLigneRepetitions(0), line3 = zone->nGetHauteurLigneRepetitions(3);
  RECT header{}, row{};
  zone->GetRectangleBandeRupture(5, true, header);
  EXPECT_EQ(header.top, line0 + line3);
  EXPECT_EQ(header.bottom, line0 + line3 + h);
  zone->GetRectangleLigne(5, row);
  EXPECT_EQ(row.top, header.bottom);
  zone->GetRectangleLigne(0, row);
  EXPECT_EQ(row.top, h);
  zone->GetRectangleLigne(4, row);
  EXPECT_EQ(row.top, line0) << "a row that opens no group has no header offset";
  zone->GetRectangleBandeRupture(4, true, header);
  EXPECT_EQ(header.bottom - header.top, 0);
  // The total extent runs to the last line's bottom, and the last line starts at row 8.
  int64_t total = 0;
  int32_t page = 0;
  zone->GetPlageDefilement(total, page);
  // (The grid line below the last row may be left out.)
  EXPECT_NEAR(total, line0 + line3 + zone->nGetHauteurLigneRepetitions(5) + zone->nGetHauteurLigneRepetitions(8), 1);
  // A collapsed group shows its first row only: the walk steps over the rest, and group B follows at once.
  zone->ChangeEtatGroupe(0, level, true, 0, nullptr);
  zone->GetRectangleLigne(2, row);
  EXPECT_TRUE(IsRectEmpty(&row)) << "inside the collapsed group";
  zone->GetRectangleBandeRupture(5, true, header);
  EXPECT_EQ(header.top, h) << "group A's header alone";
  zone->GetRectangleLigne(0, row);
  EXPECT_EQ(row.bottom - row.top, 0) << "the collapsed group's first row shows no controls";
}

// Three repetitions a line under a break: whatever moves the groups without changing the number of rows (a sort,
// a value written through the table, the break set on another column) gives the line starts of the rows as they
// now are, even when every line start was asked for before.
// The rows around the view keep their windows a page deep under breaks: as many rows of the default height as fit
// in the client height. Without breaks, or without a height, the range keeps its least margin (-1).
TEST_F(Looper, UnderBreaksTheRowsWindowsMarginIsThePageOfRowsThatFitTheHeight) {
  zone->Geometrie().nHauteurClient = 300;
  EXPECT_EQ(zone->nGetNbLignesPage(), -1) << "without breaks";
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (int r = 0; r < 4; ++r) zone->nAjouteTexte(r < 2 ? L"A" : L"B", 0);
  zone->SetColonneRupture(zone->nAjouteRupture(), a);
  EXPECT_EQ(zone->nGetNbLignesPage(), 300 / 64) << "rows of 64 pixels";
  zone->Geometrie().nHauteurClient = 40;
  EXPECT_EQ(zone->nGetNbLignesPage(), 0) << "not one whole row";
}

// A looper's rows hold the cells of its attributes: a typed letter finds none of them and neither does the list's
// text search, whatever the cells hold, and the caret row stays where it was.
TEST_F(Looper, TypedLettersAndTheListsTextSearchFindNoRowAmongTheCells) {
  HoldInAWindow(*zone);
  int32_t name = -1, town = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Name", &name, false), nullptr);
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Town", &town, false), nullptr);
  for (const wchar_t* row : {L"Anna\tLyon", L"Bert\tNice", L"\t", L"Bob\tBrest"}) zone->nAjouteTexte(row, 0);
  zone->SetLigneCurseur(2, 0);
  for (wchar_t c : {L'B', L'b', L'A', L'x', L' ', L'\t'}) EXPECT_EQ(zone->nRechercheFrappe(c), -1) << int{c};
  CChampListe& list = *zone;
  for (const wchar_t* text : {L"Bert", L"B", L"", L"Lyon"}) {
    EXPECT_EQ(list.nChercheTexte(text, kSearchWhole, 0), -1);
    EXPECT_EQ(list.nChercheTexte(text, kSearchTrim, 0), -1);
    EXPECT_EQ(list.nChercheDebutTexte(text, 0, kSearchAfterCurrent), -1);
  }
  EXPECT_EQ(zone->nGetLigneEnCours(), 2);
}

TEST_F(Looper, LineStartsFollowTheRowsAfterASortANewValueOrAnotherBreakColumn) {
  HoldInAWindow(*zone);
  int32_t group = -1, other = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Other", &other, false), nullptr);
  for (const wchar_t* row : {L"B\tX", L"A\tX", L"B\tY", L"A\tY", L"A\tY", L"B\tY", L"A\tZ", L"B\tZ"})
    zone->nAjouteTexte(row, 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, group);
  zone->SetPiedVisible(level, false);
  zone->SetNbLignesParLigne(3);
  ASSERT_TRUE(zone->bPlusieursParLigneAvecRuptures());
  CChampTable& table = *zone;
  // The line start by its definition: the nearest row at or before that opens a group, then whole lines of three.
  const auto expected = [&](int64_t row) -> int64_t {
    if (row == 0 || zone->bBorneRupture(row, level, true)) return row;
    for (int64_t g = row - 1; g >= 0; --g)
      if (zone->bBorneRupture(g, level, true)) return g + (row - g) / 3 * 3;
    return 0;
  };
  const auto askAll = [&] {
    for (int64_t r = 0; r < 8; ++r) zone->nGetDebutDeLigne(r);
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    std::vector<std::pair<int64_t, int64_t>> starts;  // a few rows and their line starts, as a reader would count
  };
  const Case cases[] = {
      {"sorted through the table",
       [&] {
         const int32_t column = group, ascending = 1;
         table.Trie(&column, &ascending, 1, 0, -1);
       },
       {{2, 0}, {3, 3}, {4, 4}, {6, 4}, {7, 7}}},  // A A A | A | B B B | B
      {"put in a new order by the list, as the interface's sort does",
       [&] {
         const int32_t reversed[] = {7, 6, 5, 4, 3, 2, 1, 0};
         zone->ReordonneLignes(reversed);
       },
       {{2, 0}, {3, 3}, {4, 4}, {6, 4}, {7, 7}}},  // B B B | B | A A A | A
      {"sorted again",
       [&] {
         const int32_t column = group, ascending = 1;
         table.Trie(&column, &ascending, 1, 0, -1);
       },
       {{7, 7}}},
      {"a value written through the table",
       [&] { table.SetValeurCellule(group, 2, CValeur(L"B")); },
       {{2, 2}, {3, 3}, {4, 4}, {7, 7}}},  // A A | B | A | B B B | B
      {"the break set on another column", [&] { zone->SetColonneRupture(level, other); }, {}},
  };
  for (const Case& c : cases) {
    askAll();
    c.apply();
    for (int64_t r = 0; r < 8; ++r) EXPECT_EQ(zone->nGetDebutDeLigne(r), expected(r)) << c.change << ", row " << r;
    for (const auto& [row, start] : c.starts)
      EXPECT_EQ(zone->nGetDebutDeLigne(row), start) << c.change << ", row " << row;
  }
}

// Several repetitions a line without breaks: a height holds whole lines of n rows; one a line, rows.
TEST_F(Looper, AHeightHoldsWholeLinesOfRepetitions) {
  AddRows(30);
  struct Case {
    int perLine;
    int lines, extra;  // the height: whole lines plus pixels
    int64_t rows;
    bool partial;
  };
  const Case cases[] = {
      {3, 2, 0, 6, false},  // two lines of three
      {3, 2, 5, 9, true},   // a third line cut
      {3, 1, 1, 6, true},   // one pixel into the second line
      {1, 2, 0, 2, false},  // one a line: rows
  };
  for (const Case& c : cases) {
    zone->SetNbLignesParLigne(c.perLine);
    const int32_t line = zone->nGetHauteurLigneRepetitions(0);
    ASSERT_GT(line, 6);
    bool partial = false;
    EXPECT_EQ(zone->nNbLignesDansHauteur(c.lines * line + c.extra, 0, partial), c.rows) << c.perLine << " " << c.lines;
    EXPECT_EQ(partial, c.partial) << c.perLine << " " << c.lines << " " << c.extra;
  }
}

// Groups A (rows 0 and 1) and B (rows 2 to 4), three a line. A collapsed group whose last row follows its first
// still lays out its footer, and a group collapsed to the end still counts in the total extent.
TEST_F(Looper, ACollapsedGroupKeepsItsFooterAndTheLastOneItsExtent) {
  int32_t group = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
  for (const wchar_t* row : {L"A", L"A", L"B", L"B", L"B"}) zone->nAjouteTexte(row, 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, group);
  zone->SetNbLignesParLigne(3);
  ASSERT_TRUE(zone->bPlusieursParLigneAvecRuptures());
  struct Case {
    bool footerShown;
    int64_t collapsed;  // the first row of the collapsed group
  };
  for (const Case c : {Case{true, 0}, Case{false, 2}, Case{true, 2}}) {
    zone->SetPiedVisible(level, c.footerShown);
    zone->ChangeEtatGroupe(c.collapsed, level, true, 0, nullptr);
    const int64_t last = c.collapsed == 0 ? 1 : 4;
    RECT footer{};
    zone->GetRectangleBandeRupture(last, false, footer);
    if (c.footerShown)
      EXPECT_EQ(footer.bottom - footer.top, zone->nGetHauteurZone(level, false)) << "the footer of row " << last;
    int64_t total = 0;
    int32_t page = 0;
    zone->GetPlageDefilement(total, page);
    RECT header{};
    zone->GetRectangleBandeRupture(2, true, header);
    EXPECT_GT(total, header.bottom - 1) << "the total extent reaches group B, collapsed at " << c.collapsed;
    if (!c.footerShown) EXPECT_EQ(total, header.bottom) << "group B's first row, without controls, ends the rows";
    zone->ChangeEtatGroupe(c.collapsed, level, false, 0, nullptr);
  }
}

// The growth of a repetition is measured from the extent memorised for the client size (which a resize that keeps
// the extent leaves as it was), not from the default extent of the present size.
TEST_F(Looper, ARepetitionGrowsFromTheExtentMemorisedForTheClientSize) {
  AddRows(2);
  zone->MemoriseTailleRepetitionDefaut(400, 200);
  zone->SetTailleRepetition(1, 430);
  struct Case {
    int64_t row;
    int32_t growth;
  };
  for (const Case c : {Case{0, zone->nGetTailleRepetitionDefaut() - 400}, Case{1, 30}}) {
    SIZE d{};
    zone->GetAgrandissementRepetition(c.row, d);
    EXPECT_EQ(d.cx, c.growth) << c.row;
  }
}

TEST_F(Looper, ABreaksZonesAndTheirControlsAnswerTheirNames) {
  const int32_t level = zone->nAjouteRupture();
  CZoneRupture* header = zone->pclGetEntete(level);
  ASSERT_NE(header, nullptr);
  header->SetNom(L"GroupHeader");
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* title = pclObjet->pclGetChamp();
  title->SetNom(L"GroupTitle");
  header->Conteneur().AjouteChamp(title, 0);
  for (const int32_t mode : {kFindChildren, kFindExact, kFindOutward, kFindIndexOnly}) {
    EXPECT_EQ(zone->pclChercheObjet(L"GroupHeader", mode), header) << mode;
    EXPECT_EQ(zone->pclChercheObjet(L"GroupTitle", mode), title) << mode;
  }
  EXPECT_EQ(zone->pclChercheChampParNom(L"GroupTitle"), title);
  EXPECT_EQ(zone->pclChercheObjet(L"Nothing", kFindExact), nullptr);
  title->nLibereReference();
}

// The looper's numbers and commands are its own, not the table's.
TEST_F(Looper, AnswersItsOwnNumbersAndCommands) {
  for (const int32_t n : {14, 35, 33, 25, 222, 224, 230, 241}) EXPECT_TRUE(zone->bEstDansListe(n, 0)) << n;
  for (const int32_t n : {36, 18, 0, -1}) EXPECT_FALSE(zone->bEstDansListe(n, 0)) << n;
  EXPECT_EQ(zone->nGetIdTexteType(), 7368);
  const ox::FeatureRow* row = CChampZoneRepetee::pGetTableCommandes();
  std::vector<std::vector<uint32_t>> rows;
  for (; row->nNumero != 0; ++row) rows.push_back({uint32_t(row->nNumero), row->nTexteHote, row->nRessourceImage});
  EXPECT_EQ(rows, (std::vector<std::vector<uint32_t>>{{0x7C9D, 0x1005, 0x1AB6},
                                                      {0x7CB4, 0x1006, 0x1AB6},
                                                      {0x7CA7, 0x0A4F, 0x1AB9},
                                                      {0x7D6E, 0x1FF5, 0},
                                                      {0x7CA0, 0x079D, 0x1AB0},
                                                      {0x7CA1, 0x079E, 0x1AB2},
                                                      {0x7CA2, 0x083E, 0x1AB1},
                                                      {0x7CC4, 0x123F, 0x1AAB}}));
  EXPECT_EQ(row->nTexteHote, 0u);
  EXPECT_EQ(row->nRessourceImage, 0u);
}

// The attributes are columns that the looper never shows as a table's: no titles, no column or border under the
// pointer, break zones as wide as asked whatever the attributes' widths.
TEST_F(Looper, ShowsNoneOfTheTablesColumnsWhateverTheAttributesWidths) {
  for (const wchar_t* name : {L"ATT_Name", L"ATT_Town"})
    ASSERT_NE(zone->pclAjouteAttribut(name, nullptr, false), nullptr);
  zone->ChangeLargeurColonne(0, 500, 3);
  zone->ChangeLargeurColonne(1, 500, 3);
  AddRows(3);
  EXPECT_FALSE(zone->bEnteteAffichee());
  EXPECT_EQ(zone->nGetLargeurZones(321), 321);
  for (const POINT p : {POINT{2, 2}, POINT{499, 10}, POINT{501, 40}}) {
    ox::ResultatZoneTable found;
    found.nColonne = 7;
    EXPECT_EQ(zone->nGetZone(p.x, p.y, found), ox::kTableZoneNone) << p.x;
    EXPECT_EQ(found.nColonne, ox::ResultatZoneTable{}.nColonne) << "no column is reported";
    EXPECT_EQ(zone->nGetColonneEnX(p.x, p.y, 0), -1) << p.x;
  }
}

// Every control the looper holds is listed: the templates with the controls inside them, then the break zones'.
TEST_F(Looper, ListsItsTemplatesTheControlsInsideThemAndTheBreakZonesControls) {
  const auto make = [](ox::ControlType type, const wchar_t* name) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(ox::nIdType(type), &pclObjet), S_OK);
    CChamp* champ = pclObjet->pclGetChamp();
    champ->SetNom(name);
    return champ;
  };
  CChamp* edit = make(ox::ControlType::Edit, L"Town");
  CChamp* label = make(ox::ControlType::Label, L"GroupTitle");
  zone->ConteneurModeles().AjouteChamp(edit, 0);
  const int32_t level = zone->nAjouteRupture();
  zone->pclGetEntete(level)->Conteneur().AjouteChamp(label, 0);
  ox::ReferenceSnapshot<CChamp> all;
  zone->CollecteDescendants(all);
  std::vector<std::wstring> names;
  for (CChamp* champ : all) names.push_back(champ->pszGetNom());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Town", L"GroupTitle"}));
  EXPECT_TRUE(zone->bEstDescendant(label));
  // A new window reaches the break zones' controls as it reaches the templates.
  CChamp* stand = make(ox::ControlType::Label, L"StandIn");
  zone->SetFenetreMere(stand);
  EXPECT_EQ(edit->pclGetChampFenetreMere(), stand);
  EXPECT_EQ(label->pclGetChampFenetreMere(), stand);
  zone->SetFenetreMere(nullptr);
  EXPECT_EQ(label->pclGetChampFenetreMere(), nullptr);
  stand->nLibereReference();
  edit->nLibereReference();
  label->nLibereReference();
}

// What the rows' elements and the painter ask: a word per row, the pending row, the row being drawn.
TEST_F(Looper, KeepsAWordPerRowAndAnswersForThePendingRowAndTheRowBeingDrawn) {
  AddRows(3);
  EXPECT_EQ(zone->nGetMotLigne(1), 0) << "a row without attributes";
  zone->SetMotLigne(1, 0x5A5A);
  zone->SetMotLigne(7, 1);  // past the rows: nothing
  EXPECT_EQ(zone->nGetMotLigne(1), 0x5A5A);
  EXPECT_EQ(zone->nGetMotLigne(0), 0);
  EXPECT_EQ(zone->nGetMotLigne(7), 0);
  for (const auto& [pending, answer] : {std::pair<int64_t, int64_t>{2, 2}, {3, -1}, {9, -1}, {-1, -1}}) {
    zone->SetLigneEnAttente(pending);
    EXPECT_EQ(zone->nGetLigneEnAttente(), answer) << pending;
  }
  zone->SetLigneEnAttente(-1);
  zone->SetLigneCurseur(1, 0);
  zone->SetLignePeinte(1);
  EXPECT_FALSE(zone->bLigneDessineeEnCours()) << "the caret row, but no entry";
  EXPECT_FALSE(zone->bLigneDessineeSurvolee());
  EXPECT_FALSE(zone->bLigneDessineeMarquee());
  EXPECT_FALSE(zone->bChampSurvole(nullptr));
  zone->SetLignePeinte(-1);
  EXPECT_EQ(zone->pclGetChampFocusFenetre(), nullptr) << "no live row without a window";
}

// A row-service request for a control's property makes its attribute once.
TEST_F(Looper, AskingForAControlsPropertyMakesItsAttributeOnce) {
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  edit->SetNom(L"Town");
  const int32_t before = zone->nGetNbAttributs();
  int32_t state = -1;
  CColonne* made = zone->pclGetAttributPropriete(edit, 73, &state);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(zone->nGetNbAttributs(), before + 1);
  EXPECT_EQ(zone->pclGetAttributPropriete(edit, 73, &state), made);
  EXPECT_EQ(state, 0) << "found, not made";
  EXPECT_EQ(zone->nGetNbAttributs(), before + 1);
  EXPECT_EQ(zone->pclGetAttributPropriete(nullptr, 73, &state), nullptr);
  edit->nLibereReference();
}

// A control of a break zone writes the row that the table is about to make current when it has one, a template
// control always the caret row.
TEST_F(Looper, AControlOfABreakZoneWritesThePendingRow) {
  AddRows(4);
  CChamp* edit = EnterableEditOnRow(1);
  ASSERT_NE(edit, nullptr);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  CChamp* total = pclObjet->pclGetChamp();
  zone->pclGetPied(zone->nAjouteRupture())->Conteneur().AjouteChamp(total, 0);
  ASSERT_GT(zone->nGetNbNiveauxRupture(), 0);
  struct Case {
    int64_t pending;
    int64_t zoneRow, templateRow;
  };
  for (const Case c : {Case{-1, 1, 1}, Case{3, 3, 1}}) {
    zone->m_nLigneEnAttente = c.pending;
    EXPECT_EQ(zone->nGetLigneEcrite(total), c.zoneRow) << "pending " << c.pending;
    EXPECT_EQ(zone->nGetLigneEcrite(edit), c.templateRow) << "pending " << c.pending;
  }
  zone->m_nLigneEnAttente = -1;
  total->nLibereReference();
  edit->nLibereReference();
}

// A looper is not a table with columns: whatever its style asks, it shows no row-selector band, and bound to data it
// keeps its breaks, where a table drops them.
TEST_F(Looper, ShowsNoRowSelectorBandAndKeepsItsBreaksWhenBound) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Table), &pclObjet), S_OK);
  auto* table = dynamic_cast<CChampTable*>(pclObjet->pclGetChamp());
  ASSERT_NE(table, nullptr);
  for (CChampTable* t : {static_cast<CChampTable*>(zone), table}) {
    CElementStyleTable* style = t->pclGetStyleTable();
    ASSERT_NE(style, nullptr);
    style->nMotA = 1;   // the band is shown
    style->nMotB = 24;  // and 24 pixels wide
    t->nAjouteRupture();
    t->m_nModeContenu = kListRowsBound;
  }
  EXPECT_EQ(ox::nLargeurSelecteur(*table), 24);
  EXPECT_EQ(ox::nLargeurSelecteur(*zone), 0);
  EXPECT_FALSE(table->bRupturesActives());
  EXPECT_TRUE(zone->bRupturesActives());
  EXPECT_EQ(table->pclCommeZoneRepetee(), nullptr);
  EXPECT_EQ(static_cast<CChampTable*>(zone)->pclCommeZoneRepetee(), zone);
  table->nLibereReference();
}

// The break levels of a looper live in its own block: its table part carries none of their bytes (a table writes
// its break block there), and the looper's block brings them back.
TEST_F(Looper, KeepsItsBreakLevelsInItsOwnBlockAndNoneInTheTablePart) {
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (int i = 0; i < 2; ++i) zone->SetColonneRupture(zone->nAjouteRupture(), a);
  CFluxMemoire tablePart;
  zone->EcritRuptures(tablePart);
  EXPECT_EQ(tablePart.nTaille(), 0u);

  CFluxMemoire block;
  zone->EcritDescriptionZoneRepetee(block);
  CChampZoneRepetee* other = LooperReadFrom(block);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(block.nReste(), 0u);
  ASSERT_EQ(other->nGetNbRuptures(), 2);
  EXPECT_EQ(other->nGetColonneRupture(0), a);
  EXPECT_EQ(other->nGetColonneRupture(1), a);
  CFluxMemoire again;
  other->EcritDescriptionZoneRepetee(again);
  EXPECT_EQ(std::vector<uint8_t>(again.pDonnees(), again.pDonnees() + again.nTaille()),
            std::vector<uint8_t>(block.pDonnees(), block.pDonnees() + block.nTaille()));
  other->nLibereReference();
}

// A looper's description places its zones' controls from the top of the zones' stack, as a table's does, with one
// row between the headers and the footers: it writes them so, keeps them in their zones meanwhile, and reads them
// back into their zones.
TEST_F(Looper, ItsDescriptionPlacesTheZonesControlsFromTheTopOfTheStackWithARowBeforeTheFooters) {
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (int i = 0; i < 2; ++i) zone->SetColonneRupture(zone->nAjouteRupture(), a);
  zone->SetHauteurLigneZR(30);
  SizeBreakZones(*zone);
  const std::vector<PlacedControl> placed = ControlsInBreakZones(30);  // the row between headers and footers
  for (const PlacedControl& p : placed) {
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Button), &objet), S_OK);
    CChamp* made = objet->pclGetChamp();
    made->SetNom(p.name);
    made->SetPosition96(p.own[0], p.own[1], 0);
    made->SetTaille96(p.own[2], p.own[3]);
    (p.header ? zone->pclGetEntete(p.level) : zone->pclGetPied(p.level))->Conteneur().AjouteChamp(made, 0);
    made->nLibereReference();
  }
  CFluxMemoire block;
  zone->EcritDescriptionZoneRepetee(block);
  const std::vector<uint8_t> bytes(block.pDonnees(), block.pDonnees() + block.nTaille());
  const auto holds = [&bytes](const std::array<int32_t, 4>& place) {
    std::array<uint8_t, sizeof place> pattern{};
    memcpy(pattern.data(), place.data(), sizeof place);
    return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
  };
  for (const PlacedControl& p : placed) {
    EXPECT_TRUE(holds({p.own[0], p.stacked, p.own[2], p.own[3]})) << p.name;
    ASSERT_NE(ControlOfZone(*zone, p), nullptr) << p.name;
    EXPECT_EQ(ControlOfZone(*zone, p)->Geometrie().nY96, p.own[1]) << p.name << " stays in its zone";
  }
  EXPECT_FALSE(holds(placed[2].own)) << "not from its own zone's top";

  CChampZoneRepetee* other = LooperReadFrom(block);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(other->nGetNbRuptures(), 2);
  EXPECT_EQ(other->nGetHauteurLigne96(), 30);
  for (const PlacedControl& p : placed) {
    CChamp* read = ControlOfZone(*other, p);
    ASSERT_NE(read, nullptr) << p.name;
    EXPECT_EQ(std::wstring(read->pszGetNom()), p.name);
    EXPECT_EQ(read->Geometrie().nX96, p.own[0]) << p.name;
    EXPECT_EQ(read->Geometrie().nY96, p.own[1]) << p.name << " back in its zone";
    EXPECT_EQ(read->Geometrie().nY, read->nDpiDepuis96(p.own[1])) << p.name;
  }
  CFluxMemoire again;
  other->EcritDescriptionZoneRepetee(again);
  const std::vector<uint8_t> rewritten(again.pDonnees(), again.pDonnees() + again.nTaille());
  for (const PlacedControl& p : placed) {
    const std::array<int32_t, 4> place{p.own[0], p.stacked, p.own[2], p.own[3]};
    std::array<uint8_t, sizeof place> pattern{};
    memcpy(pattern.data(), place.data(), sizeof place);
    EXPECT_NE(std::search(rewritten.begin(), rewritten.end(), pattern.begin(), pattern.end()), rewritten.end())
        << p.name << " written again at its place in the stack";
  }
  other->nLibereReference();
}

// The list part of a looper's description carries the number of repetitions per line as the list's column count
// (the only word that differs between one and three a line); the list itself keeps one column, so that its own
// layout in columns stays off. Reading it back is the window tests' (a looper designed with three a line).
TEST_F(Looper, ItsRepetitionsPerLineGoInTheListPartsColumnCount) {
  const auto description = [this](int32_t perLine) {
    zone->SetNbLignesParLigne(perLine);
    CFluxMemoire flux;
    zone->SauveDescriptionType(flux);
    EXPECT_EQ(zone->CChampListe::m_nNbColonnes, 1);
    return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  };
  const std::vector<uint8_t> one = description(1), three = description(3);
  ASSERT_EQ(one.size(), three.size());
  std::vector<size_t> differ;
  for (size_t i = 0; i < one.size(); ++i)
    if (one[i] != three[i]) differ.push_back(i);
  ASSERT_EQ(differ.size(), 1u);
  const size_t at = differ[0];  // the word's low byte: the stream's texts leave its words unaligned
  ASSERT_LE(at + 4, one.size());
  EXPECT_EQ(one[at] | one[at + 1] << 8 | one[at + 2] << 16 | one[at + 3] << 24, 1);
  EXPECT_EQ(three[at] | three[at + 1] << 8 | three[at + 2] << 16 | three[at + 3] << 24, 3);
}

TEST_F(Looper, ChangingTheRepetitionsToTheSameNumberOrZeroDoesNothing) {
  zone->SetNbLignesParLigne(3);
  zone->SetNbLignesParLigne(0);
  EXPECT_EQ(zone->nGetNbRepetitionsParLigne(), 3);
  zone->SetNbLignesParLigne(-2);
  EXPECT_EQ(zone->nGetNbRepetitionsParLigne(), 3);
}

// The widest line follows the lines' rows: it is found again when the rows a line change (below 2 through the
// interface object, one a line) and when the widest row is deleted, so that the extent across never keeps a line
// that is gone.
TEST_F(Looper, TheWidestLineIsFoundAgainWhenTheRowsALineChangeOrItsRowIsDeleted) {
  AddRows(4);
  const int32_t usual = 40;
  for (int64_t r = 0; r < 4; ++r) zone->SetTailleRepetition(r, r == 1 ? usual + 200 : usual);
  ASSERT_EQ(zone->nGetTailleLigneLaPlusLarge(), usual + 200);
  zone->SetNbLignesParLigne(2);
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), 2 * usual + 200) << "rows 0 and 1 share a line";
  zone->SetNbLignesParLigne(1);
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), usual + 200) << "one a line again";
  for (const int32_t stored : {3, 0, -2}) {
    zone->SetNbRepetitionsStocke(stored);
    const int32_t perLine = std::max(stored, 1);
    EXPECT_EQ(zone->nGetNbRepetitionsParLigne(), perLine) << stored;
    EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), perLine * usual + 200) << stored;
  }
  ASSERT_TRUE(zone->bSupprimeLigne(1, kTableDeleteRow, nullptr));
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), usual) << "the widest row deleted";
  zone->SetTailleRepetition(0, usual + 50);
  zone->SupprimeTout();
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), 0) << "no rows left";
}

// Deleting many rows at once finds the widest line once, after they are all gone: the next widest survives a range
// that held the widest, and an unchanged number of rows a line walks nothing.
TEST_F(Looper, ARangeDeleteFindsTheWidestLineOnce) {
  AddRows(10);
  const int32_t usual = 40;
  for (int64_t r = 0; r < 10; ++r) zone->SetTailleRepetition(r, r == 2 ? usual + 300 : r == 7 ? usual + 100 : usual);
  ASSERT_EQ(zone->nGetTailleLigneLaPlusLarge(), usual + 300);
  const int64_t walks = zone->nGetNbParcoursLigneLaPlusLarge();
  zone->SupprimePlageLignes(1, 5, kTableDeleteRow);
  ASSERT_EQ(zone->nGetNbLignes(), 5);
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), usual + 100) << "the widest of the rows left";
  EXPECT_EQ(zone->nGetNbParcoursLigneLaPlusLarge(), walks + 1) << "one walk for the five rows";
  zone->SetNbRepetitionsStocke(1);
  EXPECT_EQ(zone->nGetNbParcoursLigneLaPlusLarge(), walks + 1) << "the same number walks nothing";
  zone->SupprimePlageLignes(0, 5, kTableDeleteRow);
  EXPECT_EQ(zone->nGetTailleLigneLaPlusLarge(), 0) << "no rows left";
}

TEST_F(Looper, AHeightTestBelowOnePixelAnswersAtOnce) {
  AddRows(3);
  EXPECT_EQ(zone->nInterrogeMiseEnPage(LooperQuery::kTallerThan, 0, 0, nullptr), 1);
}

TEST_F(Looper, AGreyedLooperPaintsRowsOfTheWindowsBackgroundInTheGreyedFacesColour) {
  AddRows(2);
  CElementStyleTable* style = zone->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  ox::styleLigne(*style).SetCouleurFond(kCouleurFondFenetre);
  ox::styleLigneImpaire(*style).SetCouleurFond(RGB(1, 2, 3));
  const auto background = [&](int64_t row) {
    uint32_t colour = kCouleurDefaut;
    zone->GetCouleurFondLigne(row, colour);
    return colour;
  };
  const uint32_t even = background(0), odd = background(1);
  ASSERT_TRUE(even == kCouleurFondFenetre || odd == kCouleurFondFenetre);
  for (const int32_t state : {kStateGreyed, kStateNoInputGreyed}) {
    zone->EtatAffichage().nEtat = state;
    EXPECT_EQ(background(0), even == kCouleurFondFenetre ? kCouleur3DFace : even) << state;
    EXPECT_EQ(background(1), odd == kCouleurFondFenetre ? kCouleur3DFace : odd) << state;
  }
  zone->EtatAffichage().nEtat = kStateActive;
  EXPECT_EQ(background(0), even);
}

// A row's background: its own record's colour, else the stripes'; a selected row without either takes the selected
// style's; reading a row's extent makes it no record. A row's text colour goes to its controls, but for the button
// text shade, which reads as not set, and for a row that is none.
TEST_F(Looper, ARowsColoursComeFromItsRecordThenTheStripesThenTheSelection) {
  constexpr COLORREF kEven = RGB(10, 20, 30), kOdd = RGB(40, 50, 60), kOwn = RGB(200, 0, 0);
  AddRows(4);
  CElementStyleTable* style = zone->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  ox::styleLigne(*style).SetCouleurFond(kEven);
  ox::styleLigneImpaire(*style).SetCouleurFond(kOdd);
  zone->nGetTailleRepetition(3);
  zone->nGetHauteurLigneRepetitions(3);
  EXPECT_EQ(zone->pclAttributsExistants(3), nullptr) << "a read makes no record";
  zone->pclCreeAttributsLigne(1)->styleNormal.SetCouleurFond(kOwn);
  zone->pclCreeAttributsLigne(2)->styleNormal.SetCouleurFond(kCouleurDefaut);
  const auto background = [&](int64_t row) {
    uint32_t colour = kCouleurDefaut;
    zone->GetCouleurFondLigne(row, colour);
    return colour;
  };
  const uint32_t row0 = background(0), row3 = background(3);
  EXPECT_TRUE((row0 == kEven && row3 == kOdd) || (row0 == kOdd && row3 == kEven)) << std::hex << row0 << " " << row3;
  EXPECT_EQ(background(1), kOwn) << "the row's own colour";
  EXPECT_EQ(background(2), row0) << "a record without a colour: the stripes' (rows 0 and 2 alike)";
  // Without stripes, a selected row takes the selected style's colour and another row none.
  ox::styleLigne(*style).SetCouleurFond(kCouleurDefaut);
  ox::styleLigneImpaire(*style).SetCouleurFond(kCouleurDefaut);
  ox::styleLigneSelectionnee(*style).SetCouleurFond(RGB(0, 0, 200));
  zone->SelectionneLigne(0);
  EXPECT_EQ(background(0), RGB(0, 0, 200));
  EXPECT_EQ(background(3), kCouleurDefaut);
  uint32_t fallback = 0;
  zone->GetCouleurFondLigneOuDefaut(3, fallback);
  EXPECT_EQ(fallback, kCouleurDefaut) << "no stripes to fall back on";

  struct Case {
    int64_t row;
    uint32_t text, forControl;
  };
  for (const Case c : {Case{1, RGB(1, 2, 3), RGB(1, 2, 3)}, Case{1, kCouleurTexteBouton, kCouleurNonFixee},
                       Case{-1, RGB(1, 2, 3), kCouleurNonFixee}, Case{9, RGB(1, 2, 3), kCouleurNonFixee}}) {
    zone->pclCreeAttributsLigne(1)->styleNormal.SetCouleur(c.text);
    uint32_t colour = 0;
    zone->GetCouleurPourChamp(c.row, colour);
    EXPECT_EQ(colour, c.forControl) << "row " << c.row << " text " << std::hex << c.text;
  }
}

// Break values compare over their whole length: texts that differ only after a NUL they hold are two groups, in
// UTF-16 and in 8-bit strings alike.
TEST_F(Looper, BreakValuesCompareOverTheirWholeLength) {
  Allocateur();  // the texts are strings of the virtual machine
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (const wchar_t* v : {L"A", L"A"}) zone->nAjouteTexte(v, 0);
  zone->SetColonneRupture(zone->nAjouteRupture(), a);
  // The strings outlive the values that share their buffers.
  std::list<CChaineVM> wideTexts;
  std::list<CChaineVMA> narrowTexts;
  const auto wide = [&](const wchar_t* text, int64_t length) {
    wideTexts.emplace_back().nAffecte(text, length);
    CValeur value;
    value.SetType16(&wideTexts.back());
    return value;
  };
  const auto narrow = [&](const char* text, int64_t length) {
    narrowTexts.emplace_back().nAffecte(text, length);
    CValeur value;
    value.SetType19(&narrowTexts.back());
    return value;
  };
  struct Case {
    const char* name;
    CValeur a, b;
    bool same;
  };
  const Case cases[] = {
      {"same text", wide(L"A", 1), wide(L"A", 1), true},
      {"other text", wide(L"A", 1), wide(L"B", 1), false},
      {"differs after a NUL", wide(L"A\0x", 3), wide(L"A\0y", 3), false},
      {"longer after a NUL", wide(L"A", 1), wide(L"A\0", 2), false},
      {"same with a NUL", wide(L"A\0x", 3), wide(L"A\0x", 3), true},
      {"8-bit, differs after a NUL", narrow("A\0x", 3), narrow("A\0y", 3), false},
      {"8-bit, same with a NUL", narrow("A\0x", 3), narrow("A\0x", 3), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCelluleTable* first = zone->pclGetValeurRupture(0, 0);
    CCelluleTable* second = zone->pclGetValeurRupture(0, 1);
    ASSERT_TRUE(first && second);
    first->valeur = c.a;
    second->valeur = c.b;
    ASSERT_NE(first, second);
    zone->LibereCacheRuptures();
    EXPECT_EQ(zone->bValeurRuptureEgale(0, 0, 1), c.same);
    EXPECT_EQ(zone->bBorneRupture(1, 0, true), !c.same);
  }
}

// ---- Painting

// A looper 200 x 150 on a window of the test, its rows in one colour, painted into memory.
class LooperPainter : public Looper {
 protected:
  static constexpr COLORREF kRow = RGB(40, 160, 90);
  void SetUp() override {
    Looper::SetUp();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    zone->Geometrie().nLargeur96 = 200;
    zone->Geometrie().nHauteur96 = 150;
    ASSERT_TRUE(zone->bCreeFenetreSimple(parent, 1));
    CElementStyleTable* style = zone->pclGetStyleTable();
    ASSERT_NE(style, nullptr);
    ox::styleLigne(*style).SetCouleurFond(kRow);
    ox::styleLigneImpaire(*style).SetCouleurFond(kRow);
  }
  void TearDown() override {
    zone->DetruitFenetre();
    DestroyWindow(parent);
    Looper::TearDown();
  }
  void Paint(MemoryBitmap& canvas) {
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    zone->pclGetPeintreTable()->DessineContenu(context);
    context.LiberePeintre();
  }
  // Rows three a line that scroll whole, without a pixel offset that would bring a cut line up; the height of a
  // line and of the view, which holds a cut line.
  void ThreeALineWithACutLine(int rows, int32_t& line, int32_t& height) {
    AddRows(rows);
    zone->SetNbLignesParLigne(3);
    zone->m_bDefilementPixel = 0;
    zone->RecalculeAffichage(0, nullptr);
    line = zone->nGetHauteurLigneRepetitions(0);
    RECT client{};
    zone->GetRectClient(client);
    height = client.bottom - client.top;
    ASSERT_GT(line, 0);
    ASSERT_NE(height % line, 0) << "the view holds a cut line";
  }
  // Rows of 30 that follow each other across, some repetitions a column, scrolling whole: the width of a column of
  // repetitions and the client's size.
  void AcrossTheRows(int rows, int perLine, int32_t& line, int32_t& width, int32_t& height) {
    AddRows(rows);
    zone->SetHauteurLigneZR(30);
    zone->SetTransposee(true);
    if (perLine > 1) zone->SetNbLignesParLigne(perLine);
    zone->m_bDefilementPixel = 0;
    zone->RecalculeAffichage(0, nullptr);
    RECT client{};
    zone->GetRectClient(client);
    line = zone->nGetHauteurLigneRepetitions(0);
    ASSERT_GT(line, 0);
    width = client.right - client.left;
    height = client.bottom - client.top;
  }
  // Rows three a line under a break on groups of five rows, so that lines hold three rows or two.
  void ThreeALineInGroupsOfFive(int rows) {
    int32_t group = -1;
    ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
    for (int r = 0; r < rows; ++r) zone->nAjouteTexte((L"G" + std::to_wstring(r / 5)).c_str(), 0);
    const int32_t level = zone->nAjouteRupture();
    zone->SetColonneRupture(level, group);
    zone->SetPiedVisible(level, false);
    zone->SetNbLignesParLigne(3);
    zone->m_bDefilementPixel = 0;
    zone->RecalculeAffichage(0, nullptr);
    ASSERT_TRUE(zone->bPlusieursParLigneAvecRuptures());
  }
  HWND parent = nullptr;
};

// The caret row is redrawn for its state (the focus coming or going) only when the style's selection is drawn from
// pictures of several states, and only when there is a caret row.
TEST_F(LooperPainter, TheCaretRowIsRedrawnForItsStateOnlyUnderASelectionOfSeveralPictures) {
  AddRows(3);
  zone->SetLigneCurseur(1, 0);
  ShowWindow(parent, SW_SHOWNOACTIVATE);
  HWND hwnd = zone->hGetHwnd();
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  RECT row{};
  zone->GetRectangleLigne(1, row);
  ASSERT_FALSE(IsRectEmpty(&row));
  const auto redrawn = [&](uint32_t flags) {
    ValidateRect(hwnd, nullptr);
    zone->RedessineLigneCourante(flags);
    RECT update{};
    return GetUpdateRect(hwnd, &update, FALSE) && update.top <= row.top && update.bottom >= row.bottom;
  };
  CCadre& selection = ox::cadreSelection(*zone->pclGetStyleTable());
  struct Case {
    int32_t kind;
    int32_t pictures;
    uint32_t flags;
    bool redrawn;
  };
  for (const Case c : {Case{ox::kFrameImage, 4, 0x4, true}, Case{ox::kFrameImage, 2, 0x4004, true},
                       Case{ox::kFrameImage, 1, 0x4, false}, Case{ox::kFrameImage, 4, 0x80, false},
                       Case{ox::kFrameGradient, 4, 0x4, false}, Case{ox::kFrameSunken3D, 4, 0x4, false}}) {
    selection.nGenre = c.kind;
    selection.nNombreImages = c.pictures;
    EXPECT_EQ(redrawn(c.flags), c.redrawn)
        << "frame kind " << c.kind << ", " << c.pictures << " pictures, flags " << c.flags;
  }
  selection.nGenre = ox::kFrameImage;
  selection.nNombreImages = 4;
  zone->SetLigneCurseur(-1, 0);
  EXPECT_FALSE(redrawn(0x4)) << "no caret row";
  ValidateRect(hwnd, nullptr);
}

// A row with a colour of its own is painted in it among the stripes; while a row is typed into, the pass leaves its
// rectangle as it stands (its live controls show there), down to its row line.
TEST_F(LooperPainter, ARowsOwnColourShowsAndTheRowTypedIntoIsLeftAsItStands) {
  constexpr COLORREF kOwn = RGB(200, 30, 30), kUnder = RGB(1, 2, 3);
  AddRows(3);
  zone->SetHauteurLigneZR(30);
  zone->pclCreeAttributsLigne(1)->styleNormal.SetCouleurFond(kOwn);
  const int32_t w = zone->Geometrie().nLargeurClient, h = zone->Geometrie().nHauteurClient;
  RECT rows[3]{};
  for (int r = 0; r < 3; ++r) zone->GetRectangleLigne(r, rows[r]);
  ASSERT_LT(rows[2].bottom, h);
  const auto middle = [&](const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; };
  MemoryBitmap plain(w, h, kUnder);
  Paint(plain);
  EXPECT_EQ(plain.Pixel(middle(rows[0]).x, middle(rows[0]).y), kRow);
  EXPECT_EQ(plain.Pixel(middle(rows[1]).x, middle(rows[1]).y), kOwn);
  EXPECT_EQ(plain.Pixel(middle(rows[2]).x, middle(rows[2]).y), kRow);
  zone->m_nLigneCurseur = 2;
  zone->m_bEnSaisie = 1;
  MemoryBitmap typing(w, h, kUnder);
  Paint(typing);
  zone->m_bEnSaisie = 0;
  EXPECT_EQ(typing.Pixel(middle(rows[2]).x, middle(rows[2]).y), kUnder) << "the row typed into is not painted over";
  EXPECT_EQ(typing.Pixel(middle(rows[1]).x, middle(rows[1]).y), kOwn);
  EXPECT_NE(typing.Pixel(middle(rows[2]).x, rows[2].bottom + 2), kUnder) << "what follows the rows is painted";
}

// A looper's footer is closed by the grid line at its bottom only: the row above it ends on its own line, and the
// footer's top row of pixels is the zone's.
TEST_F(LooperPainter, AFooterTakesTheGridLineAtItsBottomOnly) {
  constexpr COLORREF kUnder = RGB(1, 2, 3);
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (const wchar_t* v : {L"A", L"A", L"B"}) zone->nAjouteTexte(v, 0);
  zone->SetHauteurLigneZR(30);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, a);
  zone->SetEnteteVisible(level, false);
  RECT footer{};
  ASSERT_GT(zone->GetRectPiedsLigne(1, footer), 2) << "row 1 closes group A";
  const int32_t w = zone->Geometrie().nLargeurClient, h = zone->Geometrie().nHauteurClient;
  ASSERT_LT(footer.bottom, h);
  MemoryBitmap canvas(w, h, kUnder);
  Paint(canvas);
  const int32_t x = w / 2;
  const COLORREF line = canvas.Pixel(x, footer.bottom - 1);
  EXPECT_NE(line, canvas.Pixel(x, footer.bottom - 2)) << "the grid line at the footer's bottom";
  EXPECT_NE(canvas.Pixel(x, footer.top), line) << "no grid line at its top";
  EXPECT_EQ(canvas.Pixel(x, footer.top), canvas.Pixel(x, (footer.top + footer.bottom) / 2));
}

// The footers whose values wait (the groups found again) are worked out once a paint of the rows is done.
TEST_F(LooperPainter, AfterAPaintTheFootersThatWaitAreWorkedOut) {
  int32_t a = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &a, false), nullptr);
  for (const wchar_t* v : {L"A", L"A", L"B"}) zone->nAjouteTexte(v, 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, a);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* total = pclObjet->pclGetChamp();
  total->SetNom(L"Total");
  zone->pclGetRupture(level)->Pied().Conteneur().AjouteChamp(total, 0);
  zone->RecalculeMarquesRupture();
  ASSERT_FALSE(zone->bValeursRuptureCalculees(2)) << "the last row's footers wait";
  MemoryBitmap canvas(zone->Geometrie().nLargeurClient, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
  Paint(canvas);
  EXPECT_TRUE(zone->bValeursRuptureCalculees(2));
  total->nLibereReference();
}

// While a row is typed into, what the caller paints over the looper after its paint (an overlay) leaves that row
// alone; the caller's context keeps its own save level, so that the caller's restore undoes the exclusion.
TEST_F(LooperPainter, AfterItsPaintTheCallersOverlayLeavesTheRowTypedIntoAlone) {
  constexpr COLORREF kOverlay = RGB(250, 250, 0), kUnder = RGB(1, 2, 3);
  AddRows(3);
  zone->SetHauteurLigneZR(30);
  RECT rows[2]{};
  for (int r = 0; r < 2; ++r) zone->GetRectangleLigne(r + 1, rows[r]);
  const int32_t w = zone->Geometrie().nLargeurClient, h = zone->Geometrie().nHauteurClient;
  zone->m_nLigneCurseur = 2;
  zone->m_bEnSaisie = 1;
  MemoryBitmap canvas(w, h, kUnder);
  const HDC dc = canvas.Dc();
  const int level = SaveDC(dc);
  {
    CContexteDessin context(dc, POINT{0, 0}, 0);
    zone->Peint(context, false, nullptr);
    context.LiberePeintre();
  }
  const int after = SaveDC(dc);
  RestoreDC(dc, after);
  EXPECT_EQ(after, level + 1) << "the paint leaves no state of its own saved on the caller's context";
  const HBRUSH overlay = CreateSolidBrush(kOverlay);
  const RECT all{0, 0, w, h};
  FillRect(dc, &all, overlay);
  DeleteObject(overlay);
  RestoreDC(dc, level);
  zone->m_bEnSaisie = 0;
  const auto middle = [&](const RECT& r) { return canvas.Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
  EXPECT_EQ(middle(rows[0]), kOverlay);
  EXPECT_NE(middle(rows[1]), kOverlay) << "the row typed into";
}

// The looper's background fill leaves out the rows when the odd and even rows both have a colour of their own (they
// cover it), and fills under them when either lets it show through.
TEST_F(LooperPainter, TheBackgroundFillLeavesOutRowsThatCoverIt) {
  constexpr COLORREF kBack = RGB(90, 90, 220), kUnder = RGB(1, 2, 3);
  AddRows(2);
  zone->SetHauteurLigneZR(30);
  zone->CChamp::SetCouleurFond(kBack);
  RECT row{};
  zone->GetRectangleLigne(1, row);
  const int32_t w = zone->Geometrie().nLargeurClient, h = zone->Geometrie().nHauteurClient;
  ASSERT_LT(row.bottom + 4, h);
  const auto fill = [&] {
    MemoryBitmap canvas(w, h, kUnder);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    zone->bPeintFond(context);
    context.LiberePeintre();
    return std::pair{canvas.Pixel(w / 2, (row.top + row.bottom) / 2), canvas.Pixel(w / 2, row.bottom + 2)};
  };
  EXPECT_EQ(fill(), std::pair(kUnder, kBack)) << "rows of their own colours";
  EXPECT_FALSE(zone->bFondParDefaut()) << "the looper's own colour";
  ox::styleLigneImpaire(*zone->pclGetStyleTable()).SetCouleurFond(kCouleurDefaut);
  EXPECT_EQ(fill(), std::pair(kBack, kBack)) << "rows that let the background show";
  EXPECT_TRUE(zone->bFondParDefaut()) << "a row shows what lies under the looper";
}

// A row's new height moves the neighbours on its line: with several repetitions a line the whole looper is drawn
// again, rows above included; without the redraw option nothing is asked to be drawn.
TEST_F(LooperPainter, ARowsNewHeightRedrawsTheWholeLooperWhenRowsShareALine) {
  AddRows(9);
  zone->SetNbLignesParLigne(3);
  const HWND hwnd = zone->hGetHwnd();
  // Only a shown window keeps what is to be drawn.
  ShowWindow(parent, SW_SHOWNOACTIVATE);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  RECT first{};
  zone->GetRectangleLigne(0, first);
  for (const uint32_t options : {0u, kTableRowHeightRedraw}) {
    ValidateRect(hwnd, nullptr);
    zone->SetHauteurLigne(7, 60, options);
    RECT update{};
    GetUpdateRect(hwnd, &update, FALSE);
    const POINT centre{(first.left + first.right) / 2, (first.top + first.bottom) / 2};
    EXPECT_EQ(PtInRect(&update, centre) != FALSE, options != 0) << "options " << options;
  }
  ValidateRect(hwnd, nullptr);
  ShowWindow(parent, SW_HIDE);
}

// The looper's row-height modes are the list's two column modes: a size change lays out no columns of the list's
// (which would recreate the looper's window with a list style of several columns).
TEST_F(LooperPainter, ASizeChangeInARowHeightModeKeepsTheWindowAndOneListColumn) {
  AddRows(6);
  zone->m_bColonnesSelonLargeur = 1;
  zone->m_nLargeurColonne = 50;
  const HWND hwnd = zone->hGetHwnd();
  zone->OnChangeTaille(20, 0);
  EXPECT_EQ(zone->hGetHwnd(), hwnd);
  EXPECT_EQ(zone->CChampListe::m_nNbColonnes, 1);
  EXPECT_EQ(zone->m_nLargeurColonne, 50);
}

// In a mosaic wider than the looper, Ctrl with Left or Right sends the scroll command across at the first and the
// last row, where the caret stays, and with a row that changes; without Ctrl nothing scrolls.
std::vector<WPARAM> g_defilementsHorizontaux;
WNDPROC g_procedureLooper = nullptr;
LRESULT CALLBACK NoteDefilementHorizontal(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == WM_HSCROLL) g_defilementsHorizontaux.push_back(LOWORD(wParam));
  return CallWindowProcW(g_procedureLooper, hWnd, nMessage, wParam, lParam);
}

TEST_F(LooperPainter, CtrlWithLeftOrRightScrollsAcrossAtTheEndsOfTheRowsToo) {
  AddRows(6);
  zone->SetNbLignesParLigne(3);
  zone->m_bLargeurColonneImposee = 1;
  zone->m_nLargeurColonne = 150;
  zone->m_nModeAscenseurHorizontal = ox::kListBarAlways;
  zone->RecalculeAffichage(0, nullptr);
  ASSERT_TRUE(zone->bAscenseurHorizontalNecessaire(zone->nLargeurClient()));
  const HWND hwnd = zone->hGetHwnd();
  g_defilementsHorizontaux.clear();
  g_procedureLooper = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteDefilementHorizontal)));
  zone->SetLigneCurseur(5, 0);
  zone->DeplaceAuClavier(VK_RIGHT, true);
  EXPECT_EQ(zone->m_nLigneCurseur, 5) << "no row after the last";
  zone->SetLigneCurseur(0, 0);
  zone->DeplaceAuClavier(VK_LEFT, true);
  EXPECT_EQ(zone->m_nLigneCurseur, 0) << "no row before the first";
  zone->DeplaceAuClavier(VK_LEFT, false);
  zone->DeplaceAuClavier(VK_RIGHT, true);
  EXPECT_EQ(zone->m_nLigneCurseur, 1);
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_procedureLooper));
  EXPECT_EQ(g_defilementsHorizontaux, (std::vector<WPARAM>{SB_LINERIGHT, SB_LINELEFT, SB_LINERIGHT}));
}

// Scrolled to its end, a looper of three repetitions a line whose last line would be cut moves down by a whole line:
// the first row shown starts a line, and the last line shows whole.
TEST_F(LooperPainter, ScrolledToTheEndItMovesDownByWholeLinesOfRepetitions) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(30, line, height));
  zone->DefileFin(false, false);
  const int64_t first = zone->m_nPremiereLigneVisible;
  EXPECT_GT(first, 0);
  EXPECT_EQ(first % 3, 0) << first;
  EXPECT_EQ(zone->m_nDecalagePixels, 0);
  EXPECT_EQ(first, 30 - 3 * (height / line)) << "the last whole lines end with the last row";
}

// Three repetitions a line, the last line shown cut: a page down moves by the lines shown less the cut one, and a page
// up by all the lines that fit, so that the first row shown always starts a line.
TEST_F(LooperPainter, PagesMoveByWholeLinesOfRepetitions) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(60, line, height));
  const int64_t lines = height / line + 1;  // the lines shown, the cut one with them
  ASSERT_GT(lines, 2);
  ASSERT_TRUE(zone->m_bDerniereLignePartielle);
  ASSERT_EQ(zone->m_nNbLignesAffichees, 3 * lines);
  EXPECT_TRUE(zone->bDefilePageBas(0));
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 3 * (lines - 1));
  EXPECT_TRUE(zone->bDefilePageBas(0));
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6 * (lines - 1));
  EXPECT_TRUE(zone->bDefilePageHaut(0));
  ASSERT_EQ(zone->m_nNbLignesPage, 3 * lines);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6 * (lines - 1) - 3 * lines);
}

// Three repetitions a line: at the end, the bar's range leaves its thumb at the first row shown, which the list's own
// count (a row off for the cut line, the last line short) would leave past it.
TEST_F(LooperPainter, ScrolledToTheEndTheBarsRangeEndsAtTheFirstRowShown) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(61, line, height));
  int64_t max = 0;
  int32_t page = 0;
  zone->GetBornesDefilement(max, page);
  EXPECT_EQ(max, 62) << "up to the end of the last line";
  EXPECT_EQ(page, 3 * (height / line)) << "the whole lines";
  zone->DefileFin(false, false);
  ASSERT_EQ(zone->m_nPremiereLigneVisible % 3, 0);
  EXPECT_TRUE(zone->bEstEnBas());
  zone->GetBornesDefilement(max, page);
  EXPECT_EQ(max - page + 1, zone->m_nPremiereLigneVisible);
  const int64_t end = zone->m_nPremiereLigneVisible;
  zone->AffichePremiereLigne(end - 3);
  EXPECT_FALSE(zone->bEstEnBas()) << "the last row on the cut line";
}

// Scrolling by pixels, three repetitions a line: a position names the row that starts its line.
TEST_F(LooperPainter, APixelPositionNamesTheRowThatStartsItsLine) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(60, line, height));
  zone->m_bDefilementPixel = 1;
  ASSERT_TRUE(zone->bDefilementPixelActif());
  zone->SetPositionDefilement(2 * line + 5);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6);
  EXPECT_EQ(zone->m_nDecalagePixels, 5);
  int32_t rest = 0;
  EXPECT_EQ(zone->nGetLigneAPosition(4 * line, rest), 12);
  EXPECT_EQ(rest, 0);
}

// Scrolling by pixels, three repetitions a line: the bar's position counts the lines above the first row, so that
// it reads back as that row, after a row made the first one as at the end.
TEST_F(LooperPainter, ScrollingByPixelsTheBarsPositionReadsBackAsTheFirstRow) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(60, line, height));
  zone->m_bDefilementPixel = 1;
  ASSERT_TRUE(zone->bDefilementPixelActif());
  EXPECT_EQ(zone->nHauteurAvant(6), 2 * line);
  EXPECT_EQ(zone->nHauteurAvant(7), 3 * line) << "a part line counts whole";
  zone->AffichePremiereLigne(6);
  ASSERT_EQ(zone->m_nPremiereLigneVisible, 6);
  EXPECT_EQ(zone->m_nPositionDefilement, 2 * line);
  const int32_t position = zone->nGetPositionDefilement();
  EXPECT_EQ(position, 2 * line);
  zone->SetPositionDefilement(position);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6);
  EXPECT_EQ(zone->m_nDecalagePixels, 0);
  zone->DefileFin(false, false);
  const int64_t first = zone->m_nPremiereLigneVisible;
  ASSERT_GT(first, 6);
  ASSERT_EQ(first % 3, 0);
  const int32_t offset = zone->m_nDecalagePixels;
  EXPECT_EQ(zone->m_nPositionDefilement, first / 3 * line + offset) << "the top of the first line shown";
  int32_t rest = 0;
  EXPECT_EQ(zone->nGetLigneAPosition(zone->nGetPositionDefilement(), rest), first) << "the thumb at the end";
  EXPECT_EQ(rest, offset);
}

// Three a line, a row of its own height among more rows than are summed one by one, pixel scrolling forced: the
// mean line height is taken over lines, so the position that a first row stores reads back as that row.
TEST_F(LooperPainter, ManyRowsOfTheirOwnHeightsReadTheirScrollPositionBackAsTheFirstRow) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(6, line, height));
  zone->SetHauteurLigne(4, 2 * line, 0);
  ASSERT_TRUE(zone->bHauteursVariables());
  const int rows = static_cast<int>(zone->nLignesCalculExact()) + 600;
  AddRows(rows - 6);
  ASSERT_GE(zone->nGetNbLignesDefilement(), zone->nLignesCalculExact()) << "past the rows summed one by one";
  zone->m_bDefilementPixelForce = 1;
  zone->RecalculeAffichage(0, nullptr);
  ASSERT_TRUE(zone->bDefilementPixelActif());
  for (const int64_t k : {int64_t{3}, int64_t{300}, int64_t{rows / 2 / 3 * 3}}) {
    zone->AffichePremiereLigne(k);
    ASSERT_EQ(zone->m_nPremiereLigneVisible, k);
    const int32_t position = zone->nGetPositionDefilement();
    int32_t rest = -1;
    EXPECT_EQ(zone->nGetLigneAPosition(position, rest), k) << "row " << k;
    EXPECT_EQ(rest, 0) << "row " << k;
    zone->AffichePremiereLigne(0);
    zone->SetPositionDefilement(position);
    EXPECT_EQ(zone->m_nPremiereLigneVisible, k) << "row " << k;
    EXPECT_EQ(zone->m_nDecalagePixels, 0) << "row " << k;
  }
}

// Laid out across, one repetition a line: scrolled to the end, the last row ends within the width, the columns that
// fit it shown whole (the height would hold fewer).
TEST_F(LooperPainter, AcrossTheRowsTheEndShowsTheColumnsThatFitTheWidth) {
  constexpr int kRows = 40;
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(kRows, 1, line, width, height));
  ASSERT_NE(width / line, height / line) << "the height would hold as many rows";
  zone->DefileFin(false, false);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, kRows - width / line);
  EXPECT_TRUE(zone->bEstEnBas());
  EXPECT_TRUE(zone->bLigneVisible(kRows - 1));
  zone->AffichePremiereLigne(0);
  EXPECT_TRUE(zone->bLigneVisible(width / line - 1)) << "a row within the width";
  EXPECT_FALSE(zone->bLigneVisible(width / line + 1)) << "a row past the width";
}

// Laid out across in a looper taller than wide, with a pixel offset, the last row shown is whole only when its
// right edge is within the width: the row cut by the right edge (though it ends above the client's height) is not,
// and bringing it into view without a partial row scrolls it in whole; the row before it is whole.
TEST_F(LooperPainter, AcrossTheRowsTheLastRowIsWholeWhenItEndsWithinTheWidth) {
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(40, 1, line, width, height));
  zone->SetTaille(zone->nDpiDepuis96(100), zone->nDpiDepuis96(260));
  zone->m_bDefilementPixel = 1;
  zone->SetDecalagePixel(line / 3, false);
  zone->RecalculeAffichage(0, nullptr);
  RECT client{};
  zone->GetRectClient(client);
  ASSERT_GT(client.bottom - client.top, client.right - client.left + line) << "taller than wide";
  ASSERT_TRUE(zone->m_bDerniereLignePartielle);
  const int64_t last = zone->m_nPremiereLigneVisible + zone->m_nNbLignesAffichees - 1;
  RECT rect{};
  zone->RectangleLigne(last, rect);
  ASSERT_GT(rect.bottom, client.right - client.left) << "cut by the right edge";
  ASSERT_LE(rect.bottom, client.bottom - client.top) << "yet within the height";
  constexpr uint32_t kWithoutAPartialRow = 0x2;
  EXPECT_FALSE(zone->bLigneVisibleEntiere(last, kWithoutAPartialRow));
  EXPECT_TRUE(zone->bLigneVisibleEntiere(last - 1, kWithoutAPartialRow));
  constexpr uint32_t kInViewWithItsOffset = 0x4;
  zone->AmeneLigneEnVue(last, kInViewWithItsOffset);
  EXPECT_TRUE(zone->bLigneVisible(last)) << "scrolled in whole";
  zone->RectangleLigne(last, rect);
  EXPECT_LE(rect.bottom, client.right - client.left);
}

// Laid out across and scrolling by pixels, a page right moves the scroll position by the client's width, and a page
// left brings it back.
TEST_F(LooperPainter, AcrossTheRowsAPageMovesTheScrollPositionByTheWidth) {
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(40, 1, line, width, height));
  ASSERT_NE(width, height);
  zone->m_bDefilementPixel = 1;
  ASSERT_TRUE(zone->bDefilementPixelActif());
  ASSERT_EQ(zone->m_nPositionDefilement, 0);
  ASSERT_TRUE(zone->bDefilePageBas(0));
  EXPECT_EQ(zone->m_nPositionDefilement, width);
  ASSERT_TRUE(zone->bDefilePageHaut(0));
  EXPECT_EQ(zone->m_nPositionDefilement, 0);
}

// Laid out across, one repetition a line, a looper's Left and Right keys reach the list's dispatcher and move the
// caret as Up and Down; the rows going across get no recent-selection band.
TEST_F(LooperPainter, AcrossTheRowsLeftAndRightMoveAsUpAndDown) {
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(20, 1, line, width, height));
  ASSERT_TRUE(zone->bDispositionHorizontale());
  zone->SetLigneCurseur(2, 0);
  const HWND hwnd = zone->hGetHwnd();
  struct Case {
    WPARAM key;
    int64_t caret;
  };
  for (const Case& c : {Case{VK_RIGHT, 3}, Case{VK_RIGHT, 4}, Case{VK_LEFT, 3}, Case{VK_DOWN, 4}, Case{VK_UP, 3}}) {
    SendMessageW(hwnd, WM_KEYDOWN, c.key, 1);
    SendMessageW(hwnd, WM_KEYUP, c.key, 0xC0000001);
    EXPECT_EQ(zone->m_nLigneCurseur, c.caret) << "key " << c.key;
  }
  EXPECT_FALSE(zone->bHistoriqueSelectionPossible());
  zone->SetTransposee(false);
  EXPECT_TRUE(zone->bHistoriqueSelectionPossible());
}

// Rows laid out across are weighed against the client's width: a line wider than half the height but narrower than
// half the width is not a tall row, and a line step scrolls it whole rather than by the style's row height.
TEST_F(LooperPainter, AcrossALineNarrowerThanHalfTheWidthStepsWhole) {
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(20, 1, line, width, height));
  zone->SetHauteurLigneZR(90);
  zone->SetHauteurLigneDefaut96(25);
  zone->m_bDefilementPixel = 1;
  zone->RecalculeAffichage(0, nullptr);
  line = zone->nHauteurLigne(0);
  ASSERT_GT(line, height / 2);
  ASSERT_LE(line, width / 2);
  ASSERT_GT(line, 3 * zone->nHauteurLigneDefaut());
  ASSERT_TRUE(zone->bDefilementPixelActif());
  EXPECT_FALSE(zone->bLignesHautes()) << "three style rows fill less than the width";
  ASSERT_TRUE(zone->bDefileLigneSuivante(0));
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 1);
  EXPECT_EQ(zone->m_nPositionDefilement, line);
}

// Three repetitions a line under a break on groups of five rows, so that lines hold three rows or two: a page down
// goes on to the row after the last one shown whole (or to the end), a page up back to a line start, and every
// first row shown starts a line.
TEST_F(LooperPainter, UnderBreaksPagesGoFromLineStartToLineStart) {
  constexpr int kRows = 60;
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(kRows));
  const auto startsALine = [&](int64_t r) { return zone->nGetDebutDeLigne(r) == r; };
  std::vector<int64_t> firsts{0};
  for (int k = 0; k < kRows && zone->m_nPremiereLigneVisible + zone->m_nNbLignesAffichees < kRows; ++k) {
    const int64_t first = zone->m_nPremiereLigneVisible, last = zone->nGetDerniereLigneVisible();
    ASSERT_TRUE(zone->bDefilePageBas(0)) << "from " << first;
    const int64_t down = zone->m_nPremiereLigneVisible;
    EXPECT_TRUE(startsALine(down)) << first << " to " << down;
    EXPECT_GT(down, first);
    EXPECT_LE(down, last + 1) << "a row passed over, from " << first;
    if (down != last + 1) EXPECT_TRUE(zone->bToutVisibleDepuis(down)) << "short of the row after the page: the end";
    firsts.push_back(down);
  }
  ASSERT_GT(firsts.size(), 3u) << "several pages of rows";
  for (int k = 0; k < kRows && zone->m_nPremiereLigneVisible > 0; ++k) {
    const int64_t first = zone->m_nPremiereLigneVisible;
    ASSERT_TRUE(zone->bDefilePageHaut(0)) << "from " << first;
    const int64_t up = zone->m_nPremiereLigneVisible;
    EXPECT_TRUE(startsALine(up)) << first << " to " << up;
    EXPECT_LT(up, first);
    EXPECT_GE(zone->nGetDerniereLigneVisible() + 1, first) << "the rows between " << up << " and " << first;
  }
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 0);
}

// A row asked for as the first one brings its whole line to the top, three a line or under breaks; a row one line
// below or above the first one scrolls by that line.
TEST_F(LooperPainter, ARowMadeTheFirstOneBringsItsWholeLineToTheTop) {
  int32_t line = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(ThreeALineWithACutLine(60, line, height));
  struct Case {
    int64_t asked, first;
  };
  for (const Case& c : {Case{7, 6}, Case{9, 9}, Case{8, 6}, Case{3, 3}, Case{4, 3}, Case{14, 12}, Case{2, 0}}) {
    zone->AffichePremiereLigne(c.asked);
    EXPECT_EQ(zone->m_nPremiereLigneVisible, c.first) << "asked for " << c.asked;
  }
}

TEST_F(LooperPainter, UnderBreaksARowMadeTheFirstOneBringsItsLinesStartToTheTop) {
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(60));
  // Lines: 0-2, 3-4, 5-7, 8-9, 10-12, 13-14, ...
  struct Case {
    int64_t asked, first;
  };
  for (const Case& c : {Case{7, 5}, Case{9, 8}, Case{12, 10}, Case{4, 3}, Case{1, 0}, Case{31, 30}}) {
    zone->AffichePremiereLigne(c.asked);
    EXPECT_EQ(zone->m_nPremiereLigneVisible, c.first) << "asked for " << c.asked;
  }
}

// Under breaks the pixel positions follow the layout, break headers included: a position names the line it falls in,
// with the pixels from the line's top, and the scroll range ends at the bottom of the last line.
TEST_F(LooperPainter, UnderBreaksAPixelPositionNamesTheLineLaidOutThere) {
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(60));
  // Lines: 0-2, 3-4, 5-7, 8-9, ..., 55-57, 58-59; each group opens with its header.
  ASSERT_TRUE(zone->bDefilementPixelActif());
  ASSERT_EQ(zone->m_nPremiereLigneVisible, 0);
  ASSERT_EQ(zone->m_nDecalagePixels, 0);
  RECT row8{}, row23{}, row59{}, header25{};
  zone->GetRectangleLigne(8, row8);
  zone->GetRectangleLigne(23, row23);
  zone->GetRectangleLigne(59, row59);
  zone->GetRectangleBandeRupture(25, true, header25);
  ASSERT_GT(header25.bottom, header25.top) << "a group's header takes room";
  ASSERT_EQ(header25.bottom, [&] {
    RECT r{};
    zone->GetRectangleLigne(25, r);
    return r.top;
  }());
  const int32_t line = row23.bottom - row23.top;
  EXPECT_EQ(zone->nHauteurAvant(23), row23.top);
  EXPECT_EQ(zone->nHauteurAvant(24), row23.top) << "a row inside a line is at its line's top";
  EXPECT_EQ(zone->nHauteurAvant(25), header25.top) << "a group's first line starts with its header";
  struct Case {
    int32_t position;
    int64_t first;
    int32_t offset;
  };
  for (const Case& c : {Case{row8.top, 8, 0}, Case{row23.top + 4, 23, 4}, Case{row23.top + line - 1, 23, line - 1},
                        Case{header25.top + 2, 25, 2}, Case{header25.bottom, 25, header25.bottom - header25.top},
                        Case{row8.top - 1, 5, row8.top - 1 - static_cast<int32_t>(zone->nHauteurAvant(5))}}) {
    int32_t rest = -1;
    EXPECT_EQ(zone->nGetLigneAPosition(c.position, rest), c.first) << "at " << c.position;
    EXPECT_EQ(rest, c.offset) << "at " << c.position;
  }
  // Scrolled there, the line shows at the top by its offset and the position reads back.
  zone->SetPositionDefilement(row23.top + 4);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 23);
  EXPECT_EQ(zone->m_nDecalagePixels, 4);
  EXPECT_EQ(zone->nGetPositionDefilement(), row23.top + 4);
  RECT shown{};
  zone->GetRectangleLigne(23, shown);
  EXPECT_EQ(shown.top, -4);
  zone->SetPositionDefilement(header25.top + 2);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 25);
  EXPECT_EQ(zone->m_nDecalagePixels, 2);
  zone->GetRectangleBandeRupture(25, true, shown);
  EXPECT_EQ(shown.top, -2);
  // A row made the first one puts the position at its line's top.
  zone->AffichePremiereLigne(9);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 8);
  EXPECT_EQ(zone->m_nPositionDefilement, row8.top);
  int64_t max = 0;
  int32_t page = 0;
  zone->GetBornesDefilement(max, page);
  EXPECT_EQ(max, row59.bottom) << "the range ends at the last line's bottom";
  EXPECT_EQ(zone->nHauteurAvant(-1), max);
}

// The line tops that positions are read from are found once and kept: a row added, deleted or moved to another
// group moves the lines after it, and the positions follow the layout again.
TEST_F(LooperPainter, UnderBreaksThePositionsFollowTheRowsAfterTheyChange) {
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(60));
  const int32_t group = zone->nGetColonneRupture(0);
  // The top of each row's line as the layout places it now, and the row that a position there names.
  const auto laidOut = [&](const char* after) {
    ASSERT_EQ(zone->m_nPremiereLigneVisible, 0) << after;
    for (int64_t r = 0; r < zone->nGetNbLignes(); ++r) {
      const int64_t start = zone->nGetDebutDeLigne(r);
      RECT top{};
      if (zone->bOuvreGroupe(start))
        zone->GetRectangleBandeRupture(start, true, top);
      else
        zone->GetRectangleLigne(start, top);
      EXPECT_EQ(zone->nHauteurAvant(r), top.top) << after << ": row " << r;
      int32_t rest = -1;
      EXPECT_EQ(zone->nGetLigneAPosition(top.top + 1, rest), start) << after << ": row " << r;
      EXPECT_EQ(rest, 1) << after << ": row " << r;
    }
  };
  laidOut("as filled");
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a row moved to the group before", [&] { zone->SetValeurCellule(group, 5, CValeur(L"G0")); }},
      {"a row deleted", [&] { zone->bSupprimeLigne(2, kTableDeleteRow, nullptr); }},
      {"a row added", [&] { zone->nAjouteTexte(L"G99", 0); }},
  };
  for (const auto& c : changes) {
    c.make();
    zone->RecalculeAffichage(0, nullptr);
    laidOut(c.change);
  }
}

// A row given its own height (in pixels) is laid out at it: the rows after it move down by the difference. Rows whose
// attributes were made for another reason keep the default line and follow it when it changes; under a zoom of the
// list the given height stays the one laid out.
TEST_F(LooperPainter, ARowGivenItsOwnHeightIsLaidOutAtIt) {
  AddRows(5);
  zone->SetHauteurLigneZR(30);
  const auto top = [this](int64_t row) {
    RECT rect{};
    zone->GetRectangleLigne(row, rect);
    return static_cast<int32_t>(rect.top);
  };
  const int32_t line = zone->nDpiDepuis96(30);
  const int32_t grid = top(1) - top(0) - line;  // the pixel of the line between the rows, when drawn
  const int32_t before = top(3);
  zone->SetLargeurLigne(1, 120);
  zone->SetEntierLigne(0, 4);
  EXPECT_EQ(top(3), before) << "attributes of their own, no height of their own";
  zone->SetHauteurLigne(2, 90, 0);
  zone->RecalculeAffichage(0, nullptr);
  EXPECT_EQ(top(3) - before, 90 - line);
  EXPECT_EQ(zone->nGetHauteurLigne(2, 1), 90);
  zone->SetHauteurLigneZR(40);
  EXPECT_EQ(top(2), top(0) + 2 * (zone->nDpiDepuis96(40) + grid)) << "rows 0 and 1 follow the default";
  EXPECT_EQ(top(3) - top(2), 90 + grid);
  // The list style's row height is not the looper's line: its change leaves every row's own height as it was.
  zone->SetHauteurLigneDefaut96(zone->nHauteurLigneDefaut96() + 25);
  zone->RecalculeAffichage(0, nullptr);
  EXPECT_EQ(top(2), top(0) + 2 * (zone->nDpiDepuis96(40) + grid)) << "rows 0 and 1 still follow the default";
  EXPECT_EQ(top(3) - top(2), 90 + grid) << "row 2 keeps its own height";

  zone->SetZoom(150);
  zone->SetHauteurLigne(2, 70, 0);
  zone->RecalculeAffichage(0, nullptr);
  EXPECT_EQ(top(3) - top(2), 70 + grid);
  zone->SetZoom(100);
  EXPECT_EQ(top(3) - top(2), 70 + grid) << "the list's zoom moves no line of the looper";
}

// A row added in a new group opens a line: the bar's range that the count update sets takes that line in at once,
// not the total kept from before the row.
TEST_F(LooperPainter, UnderBreaksARowThatOpensALineWidensTheBarAtOnce) {
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(60));
  ASSERT_TRUE(zone->bDefilementPixelActif());
  int64_t before = 0, after = 0;
  int32_t page = 0;
  zone->GetBornesDefilement(before, page);
  zone->nHauteurAvant(0);
  CChamp* bar = zone->pclGetBarreDefilement(ox::kScrollBarVertical);
  ASSERT_TRUE(bar && bar->bEstAscenseur());
  zone->nAjouteTexte(L"G99", 0);
  const int32_t set = static_cast<CChampAscenseur*>(bar)->Plage().Maximum();
  zone->GetBornesDefilement(after, page);
  ASSERT_GT(after, before);
  EXPECT_EQ(set, after);
}

// Lines of different lengths under breaks are placed by the looper itself, which then scrolls by pixels whatever its
// own option says; lines of three rows each follow the option.
TEST_F(LooperPainter, OnlyLinesOfDifferentLengthsScrollByPixelsWhateverTheOption) {
  ASSERT_NO_FATAL_FAILURE(ThreeALineInGroupsOfFive(60));
  EXPECT_TRUE(zone->bDefilementPixelActif());
  zone->SupprimeRupture(0, ox::kBreakRemoveKeep);
  ASSERT_FALSE(zone->bPlusieursParLigneAvecRuptures());
  EXPECT_FALSE(zone->bDefilementPixelActif());
}

// Rows that follow each other across, three a column: a page right or left counts the columns of repetitions that
// fit the width, the cut one left out going right.
TEST_F(LooperPainter, AcrossTheRowsPagesCountTheColumnsThatFitTheWidth) {
  int32_t line = 0, width = 0, height = 0;
  ASSERT_NO_FATAL_FAILURE(AcrossTheRows(120, 3, line, width, height));
  ASSERT_NE(width % line, 0) << "a cut column at the right";
  const int64_t whole = width / line;
  ASSERT_NE(whole, height / line) << "the height would hold as many lines";
  zone->DefileLignesTransposees(SB_PAGERIGHT, 0);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 3 * whole);
  zone->DefileLignesTransposees(SB_PAGERIGHT, 0);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6 * whole);
  zone->DefileLignesTransposees(SB_PAGELEFT, 0);
  EXPECT_EQ(zone->m_nPremiereLigneVisible, 6 * whole - 3 * (whole + 1));
}

// A pull to refresh under way pushes the rows down by its distance: the top of the looper shows no row there.
TEST_F(LooperPainter, APullUnderWayPushesTheRowsDownByItsDistance) {
  AddRows(3);
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t pull = zone->nDpiDepuis96(30);
  ASSERT_GT(zone->Geometrie().nHauteurClient, pull + 10);
  MemoryBitmap still(w, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
  Paint(still);
  EXPECT_EQ(still.Pixel(w / 2, 2), kRow);
  zone->m_nDecalageTirer = -pull;
  MemoryBitmap pulled(w, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
  Paint(pulled);
  zone->m_nDecalageTirer = 0;
  EXPECT_NE(pulled.Pixel(w / 2, 2), kRow) << "the pull zone above the rows";
  EXPECT_EQ(pulled.Pixel(w / 2, pull + 2), kRow) << "the first row below it";
}

// While a pull uncovers the strip above the rows, the pull window shows there in an image that asks for the child
// windows (on screen it paints itself), and the looper's background after the rows leaves it as drawn.
TEST_F(LooperPainter, APullUnderWayDrawsThePullWindowIntoAnImageAboveTheRows) {
  constexpr COLORREF kPullColour = RGB(20, 20, 200);
  AddRows(3);
  zone->SetTirerPourRafraichir(true);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* pull = pclObjet->pclGetChamp();
  pull->Geometrie().nLargeur96 = 40;
  pull->Geometrie().nHauteur96 = 20;
  ASSERT_TRUE(pull->bCreeFenetreSimple(parent, 1));
  pull->SetCouleurFond(kPullColour);
  zone->m_pclFenetreTirer = pull;
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->nGetHauteurZoneTirer();
  // Pulled the strip's whole height: its top-left corner, where the pull window lies, is the looper's.
  zone->m_nDecalageTirer = -h;
  for (const uint32_t flags : {0u, kTableDrawChildren}) {
    MemoryBitmap canvas(w, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, flags);
    zone->pclGetPeintreTable()->DessineContenu(context);
    context.LiberePeintre();
    EXPECT_EQ(canvas.Pixel(3, 3) == kPullColour, flags == kTableDrawChildren) << "flags " << flags;
    EXPECT_NE(canvas.Pixel(w - 3, h - 2), kRow) << "the strip beside the pull window, flags " << flags;
    EXPECT_EQ(canvas.Pixel(w / 2, h + 2), kRow) << "the first row below it, flags " << flags;
  }
  zone->m_nDecalageTirer = 0;
  zone->m_pclFenetreTirer = nullptr;
  pull->DetruitFenetre();
  pull->nLibereReference();
  zone->SetTirerPourRafraichir(false);
}

// A window in its marked state, which holds the looper.
class MarkedWindow : public CChamp {
 public:
  int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Window); }
  int32_t nGetIdTexteType() const override { return 737; }
  bool bEtatMarque() override { return true; }
};

// A window that runs the program's code: it has an execution context.
class RunningWindow : public MarkedWindow {
 public:
  bool bEtatMarque() override { return false; }
  void* pclGetContexteExecution() override { return &m_vm; }

 private:
  ox::testing::FakeRuntime m_vm;
};

// A window whose description asks, or not, that its unbound loopers start with empty rows; marked or not.
class WindowAskingForEmptyRows : public CChamp, public ox::WindowOptions {
 public:
  WindowAskingForEmptyRows(bool bAsks, bool bMarked) : m_bAsks(bAsks), m_bMarked(bMarked) {}
  int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Window); }
  int32_t nGetIdTexteType() const override { return 737; }
  bool bEtatMarque() override { return m_bMarked; }
  ox::WindowOptions* pclGetOptionsFenetre() override { return this; }
  bool bRefuseMessagesChamps() override { return false; }
  bool bLignesVidesZoneRepetee() override { return m_bAsks; }

 private:
  bool m_bAsks, m_bMarked;
};

// Its windows made in a window that asks for them, an unbound looper without rows starts with exactly 20 empty
// ones; not in a window that does not ask, nor in a marked one, nor when it already has rows.
TEST_F(LooperPainter, AnUnboundLooperInAWindowThatAsksStartsWithTwentyEmptyRows) {
  struct Case {
    bool asks, marked;
    int before, after;
  };
  const Case cases[] = {{true, false, 0, 20}, {false, false, 0, 0}, {true, true, 0, 0}, {true, false, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "asks " << c.asks << ", marked " << c.marked << ", rows " << c.before);
    zone->DetruitFenetre();
    zone->SupprimeTout();
    AddRows(c.before);
    auto* window = new WindowAskingForEmptyRows(c.asks, c.marked);
    zone->SetFenetreMere(window);
    ASSERT_TRUE(zone->bCreeFenetreSimple(parent, 1));
    // As the window's opening tells each of its controls.
    zone->OnFenetreCreee();
    EXPECT_EQ(zone->nGetNbLignes(), c.after);
    zone->DetruitFenetre();
    zone->SetFenetreMere(nullptr);
    window->nLibereReference();
  }
}

// Reads a block of version 1005 whose last field keeps the scroll bar's room, on lines of `line` pixels.
void KeepTheBarsRoom(CChampZoneRepetee& zone, uint32_t line) {
  CFluxMemoire description;
  for (const uint32_t word : {1005u, 0u, 0u, line, 0u}) description.EcritEntier(word);
  {
    const ox::BlocEcrit bloc(description);
    description.EcritEntier(0);
    description.EcritEntier(0);
    ox::EcritTexteCompact(description, CChaine());
    description.EcritEntier(0);
    for (int i = 0; i < 2; ++i) {  // the two caret-and-selection records
      description.EcritEntier(1);
      const ox::BlocEcrit caret(description);
      for (int w = 0; w < 4; ++w) description.EcritEntier(0);
    }
    for (const uint32_t word : {0u /* breaks */, 0u /* resizing across */, 1u /* the bar's room */})
      description.EcritEntier(word);
  }
  description.Positionne(0, kSeekFromStart);
  zone.LitDescriptionZoneRepetee(description);
}

// In a marked window the extent across the rows is the looper's width less its frame; keeping the scroll bar's room
// takes the bar's width off too, only while the rows need the bar. Elsewhere it is the client width.
TEST_F(Looper, InAMarkedWindowTheBarsRoomComesOffTheExtentAcrossOnlyWhenTheRowsNeedTheBar) {
  ox::ControlGeometry& g = zone->Geometrie();
  g.nLargeur = 200;
  g.nHauteur = 150;
  g.nCadreX = g.nCadreY = 3;
  g.nLargeurClient = 180;  // a client narrowed by something else: the marked window goes by the frame
  g.nHauteurClient = 144;
  ASSERT_NO_THROW(KeepTheBarsRoom(*zone, 64));
  const int32_t bar = GetSystemMetrics(SM_CXVSCROLL);
  struct Case {
    bool marked;
    int rows;
    int32_t extent;
  };
  // Rows of 64 pixels: two fit in 144, three do not.
  const Case cases[] = {{true, 2, 194}, {true, 3, 194 - bar}, {false, 2, 180}, {false, 3, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "marked " << c.marked << ", rows " << c.rows);
    zone->SupprimeTout();
    AddRows(c.rows);
    CChamp* window = c.marked ? new MarkedWindow : new RunningWindow;
    zone->SetFenetreMere(window);
    EXPECT_EQ(zone->nGetTailleRepetitionDefaut(), c.extent);
    zone->SetFenetreMere(nullptr);
    window->nLibereReference();
  }
}

// A row's text is made of its controls' values only on a window that runs the program's code: a window in design
// mode gives none.
TEST_F(Looper, ARowsTextComesOnlyFromAWindowThatRunsTheProgramsCode) {
  AddRows(1);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  CChamp* edit = pclObjet->pclGetChamp();
  edit->SetNom(L"Town");
  zone->ConteneurModeles().AjouteChamp(edit, 0);
  ASSERT_NE(zone->pclGetAttributPropriete(edit, ox::kAttributeValue, nullptr), nullptr);
  int32_t column = -1;
  ASSERT_NE(zone->pclGetAttributDuChamp(edit, ox::kAttributeValue, &column), nullptr);
  CValeur town;
  town.SetChaine(L"Lyon");
  zone->SetValeurCellule(column, 0, town);
  for (const bool running : {true, false}) {
    CChamp* window = running ? new RunningWindow : new MarkedWindow;
    zone->SetFenetreMere(window);
    CChaine text;
    zone->sGetTexteLigne(text, 0, 0);
    EXPECT_STREQ(text.pszOuVide(), running ? L"Lyon" : L"") << (running ? "running" : "in design mode");
    zone->SetFenetreMere(nullptr);
    window->nLibereReference();
  }
  edit->nLibereReference();
}

// A ghost row's colour: 40 of 255 of the row's over light grey (192) in each channel; and colours alike within the
// blend's rounding.
COLORREF Ghost(COLORREF row) {
  const auto blend = [](int source) { return (source * 40 + 192 * 215 + 127) / 255; };
  return RGB(blend(GetRValue(row)), blend(GetGValue(row)), blend(GetBValue(row)));
}
bool Alike(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 3 && std::abs(GetGValue(a) - GetGValue(b)) <= 3 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 3;
}

// In a marked window the looper draws its first row as it is, then ghost rows to its bottom: each a faint copy of
// its row (its own colour, or nothing past the last row) over light grey.
TEST_F(LooperPainter, InAMarkedWindowTheFirstRowIsFollowedByFaintGhostRows) {
  AddRows(2);
  zone->SetHauteurLigneZR(20);
  RECT first{};
  zone->GetRectangleLigne(0, first);
  const int32_t pitch = first.bottom - first.top;
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->Geometrie().nHauteurClient;
  ASSERT_GT(pitch, 0);
  ASSERT_GT(h, 4 * pitch) << "ghosts past the last row show";
  auto* window = new MarkedWindow;
  zone->SetFenetreMere(window);
  EXPECT_TRUE(zone->bFenetreMarquee());
  MemoryBitmap canvas(w, h, RGB(0, 0, 0));
  Paint(canvas);
  zone->SetFenetreMere(nullptr);
  window->nLibereReference();
  const COLORREF ghostOfARow = Ghost(kRow), ghostPastTheRows = Ghost(RGB(0, 0, 0));
  EXPECT_EQ(canvas.Pixel(w / 2, pitch / 2), kRow) << "the first row as it is";
  for (int row = 1; (row + 1) * pitch <= h; ++row) {
    const COLORREF pixel = canvas.Pixel(w / 2, row * pitch + pitch / 2);
    EXPECT_TRUE(Alike(pixel, row < 2 ? ghostOfARow : ghostPastTheRows)) << "row " << row << ": " << std::hex << pixel;
  }
}

// With several rows a line, the ghosts take the cells that the rows are laid out in: under breaks, a group's first
// row starts a line below its header, and the cells past the last row follow it on its line, then line after line.
// With one row a line under breaks, a row's ghost holds the row's bands and takes its extent.
TEST_F(LooperPainter, InAMarkedWindowTheGhostsOfAMosaicTakeTheirCellsInTheLayout) {
  int32_t attribute = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &attribute, false), nullptr);
  zone->SetHauteurLigneZR(20);
  // Tall enough for four lines of one row under two headers: row 0, row 1, row 2 under its header, and a ghost
  // past the rows.
  zone->SetTaille(zone->Geometrie().nLargeur, zone->nDpiDepuis96(240));
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->Geometrie().nHauteurClient;
  const COLORREF ghostOfARow = Ghost(kRow), ghostPastTheRows = Ghost(RGB(0, 0, 0));
  enum Kind { kAsItIs, kGhostOfARow, kGhostPastTheRows, kNoGhost };
  struct Spot {
    int column;  // the cell's place across its line
    int line;    // 0, 1, 2, 3: the lines from the top
    Kind kind;
  };
  struct Case {
    bool breaks;
    int perLine;
    std::vector<Spot> spots;
  };
  // Rows 0 and 1 in group A, row 2 in group B.
  const std::vector<Case> cases = {
      {false,
       3,
       {{0, 0, kAsItIs},
        {1, 0, kGhostOfARow},
        {2, 0, kGhostOfARow},
        {0, 1, kGhostPastTheRows},
        {2, 2, kGhostPastTheRows}}},
      {true,
       3,
       {{0, 0, kAsItIs},
        {1, 0, kGhostOfARow},
        {2, 0, kNoGhost},
        {0, 1, kGhostOfARow},
        {1, 1, kGhostPastTheRows},
        {2, 1, kGhostPastTheRows},
        {0, 2, kGhostPastTheRows},
        {2, 2, kGhostPastTheRows}}},
      // Row 2's ghost opens group B below row 1's: the ghosts past the rows follow it.
      {true, 1, {{0, 0, kAsItIs}, {0, 1, kGhostOfARow}, {0, 2, kGhostOfARow}, {0, 3, kGhostPastTheRows}}},
  };
  for (const wchar_t* group : {L"A", L"A", L"B"}) zone->nAjouteTexte(group, 0);
  // The case without breaks comes first: the first with breaks adds them, the others keep them.
  for (const Case& c : cases) {
    int32_t header = 0;
    if (c.breaks && zone->nGetNbNiveauxRupture() == 0) {
      const int32_t level = zone->nAjouteRupture();
      zone->SetColonneRupture(level, attribute);
      zone->SetPiedVisible(level, false);
    }
    if (c.breaks) {
      header = zone->nGetHauteurZone(0, true);
      ASSERT_GT(header, 0);
    }
    zone->SetNbLignesParLigne(1);
    zone->SetNbLignesParLigne(c.perLine);
    ASSERT_EQ(zone->bPlusieursParLigneAvecRuptures(), c.breaks && c.perLine > 1);
    const int32_t cell = c.perLine > 1 ? zone->nGetTailleRepetition(0) : w;
    RECT first{};
    zone->GetRectangleLigne(0, first);
    const int32_t pitch = first.bottom - first.top;
    ASSERT_GT(cell, 0);
    ASSERT_GT(pitch, 0);
    // Where each line's rows stand: a line that opens a group has its header above its rows.
    const int32_t line1 = zone->nGetHauteurLigneRepetitions(0);
    int32_t tops[] = {header, line1 + header, line1 + zone->nGetHauteurLigneRepetitions(2), 0};
    if (c.perLine == 1) {
      const int32_t each[] = {header, header + pitch, 2 * header + 2 * pitch, 2 * header + 3 * pitch};
      std::copy(std::begin(each), std::end(each), std::begin(tops));
    }
    ASSERT_LT(tops[c.perLine > 1 ? 2 : 3] + pitch, h);
    ASSERT_LE(c.perLine * cell, w);
    auto* window = new MarkedWindow;
    zone->SetFenetreMere(window);
    MemoryBitmap canvas(w, h, RGB(0, 0, 0));
    Paint(canvas);
    zone->SetFenetreMere(nullptr);
    window->nLibereReference();
    for (const Spot& spot : c.spots) {
      const COLORREF pixel = canvas.Pixel(spot.column * cell + cell / 2, tops[spot.line] + pitch / 2);
      const std::string where = std::string(c.breaks ? "breaks" : "no breaks") + ", " + std::to_string(c.perLine) +
                                " a line, cell " + std::to_string(spot.column) + " of line " +
                                std::to_string(spot.line);
      switch (spot.kind) {
        case kAsItIs:
          EXPECT_EQ(pixel, kRow) << where;
          break;
        case kGhostOfARow:
          EXPECT_TRUE(Alike(pixel, ghostOfARow)) << where << ": " << std::hex << pixel;
          break;
        case kGhostPastTheRows:
          EXPECT_TRUE(Alike(pixel, ghostPastTheRows)) << where << ": " << std::hex << pixel;
          break;
        case kNoGhost:
          EXPECT_FALSE(Alike(pixel, ghostOfARow) || Alike(pixel, ghostPastTheRows))
              << where << ": " << std::hex << pixel;
          break;
      }
    }
  }
}

// Under breaks with several rows a line, the blank rows that the style asks for take the cells past the last row:
// the rest of its line, then whole lines, alternating the odd and even rows' styles.
TEST_F(LooperPainter, BlankRowsOfAMosaicUnderBreaksTakeTheCellsPastTheLastRow) {
  constexpr COLORREF kOdd = RGB(200, 30, 30);
  int32_t attribute = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &attribute, false), nullptr);
  zone->SetHauteurLigneZR(20);
  for (const wchar_t* group : {L"A", L"A", L"B"}) zone->nAjouteTexte(group, 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, attribute);
  zone->SetPiedVisible(level, false);
  zone->SetNbLignesParLigne(3);
  ASSERT_TRUE(zone->bPlusieursParLigneAvecRuptures());
  CElementStyleTable* style = zone->pclGetStyleTable();
  style->motsDisposition[4] = 1;
  ox::styleLigneImpaire(*style).SetCouleurFond(kOdd);
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->Geometrie().nHauteurClient;
  const int32_t cell = zone->nGetTailleRepetition(0);
  RECT third{};
  zone->GetRectangleLigne(2, third);
  const int32_t pitch = third.bottom - third.top;
  const int32_t line2 = zone->nGetHauteurLigneRepetitions(0) + zone->nGetHauteurLigneRepetitions(2);
  ASSERT_GT(pitch, 0);
  ASSERT_LT(line2 + pitch, h);
  MemoryBitmap canvas(w, h, RGB(0, 0, 0));
  Paint(canvas);
  // Rows 3 (odd) and 4 (even) beside row 2, then rows 5, 6 and 7 on the next line.
  EXPECT_EQ(canvas.Pixel(cell + cell / 2, third.top + pitch / 2), kOdd);
  EXPECT_EQ(canvas.Pixel(2 * cell + cell / 2, third.top + pitch / 2), kRow);
  EXPECT_EQ(canvas.Pixel(cell / 2, line2 + pitch / 2), kOdd);
  EXPECT_EQ(canvas.Pixel(cell + cell / 2, line2 + pitch / 2), kRow);
}

// The row under the live row is drawn without its template controls, since the live controls show there; a looper
// repeated by another's rows and painted into that other's image has no live controls showing, and draws them.
// Keeping the scroll bar's room takes the bar's width off the extent across the rows once more when the windows
// are made, the frame staying off as before; when the rows follow each other across, that extent is the height,
// which the bar leaves as it was.
TEST_F(LooperPainter, KeepingTheScrollBarsRoomLeavesTheFrameOffAnExtentAcrossThatIsTheHeight) {
  ASSERT_NO_THROW(KeepTheBarsRoom(*zone, 30));
  zone->m_bTransposee = 1;
  AddRows(20);  // more than the height holds: the bar is needed
  ox::ControlGeometry& g = zone->Geometrie();
  g.nCadreX = g.nCadreY = 3;
  g.nLargeurClient = g.nLargeur - 6;
  g.nHauteurClient = g.nHauteur - 6;
  const int32_t hauteur = g.nHauteur;
  zone->CreeFenetres(nullptr, 0);
  // The extent that the templates were laid out for, as the description saves it.
  CFluxMemoire saved;
  zone->EcritDescriptionZoneRepetee(saved);
  ASSERT_GE(saved.nTaille(), 8u);
  int32_t reference = 0;
  memcpy(&reference, saved.pDonnees() + saved.nTaille() - 8, 4);
  EXPECT_EQ(reference, hauteur - 6);
}

// When the rows follow each other across, a row's extent along the flow is its host's width: a host whose height
// happens to be that extent is sized all the same.
TEST_F(LooperPainter, AcrossTheRowsAHostIsSizedByItsWidthAlongTheFlow) {
  zone->m_bTransposee = 1;
  AddRows(2);
  zone->SetHauteurLigneZR(30);
  zone->CreeFenetres(nullptr, 0);
  ASSERT_NE(zone->pclGetSupportDefaut(), nullptr);
  const HWND host = zone->pclGetSupportDefaut()->hGetHwnd();
  ASSERT_NE(host, nullptr);
  RECT before{};
  GetClientRect(host, &before);
  ASSERT_EQ(before.right, 30) << "the line along the flow, across the host";
  // The line grows to the host's height: only the width is wrong now.
  zone->SetHauteurLigneZR(before.bottom);
  zone->DimensionneHoteLigne(0, true);
  RECT after{};
  GetClientRect(host, &after);
  EXPECT_EQ(after.right, before.bottom);
  EXPECT_EQ(after.bottom, zone->nGetTailleRepetition(0));
}

TEST_F(LooperPainter, TheLiveRowsControlsAreDrawnOnlyWhenARepeatedLooperIsPaintedForAnother) {
  constexpr COLORREF kLabel = RGB(230, 200, 20);
  AddRows(2);
  zone->SetHauteurLigneZR(30);
  zone->CreeFenetres(nullptr, 0);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* label = pclObjet->pclGetChamp();
  zone->ConteneurModeles().AjouteChamp(label, 0);
  label->Geometrie().nLargeur96 = 20;
  label->Geometrie().nHauteur96 = 10;
  ASSERT_TRUE(label->bCreeFenetreSimple(parent, 1));
  label->SetCouleurFond(kLabel);
  zone->PlaceFenSupport(0);
  ASSERT_EQ(zone->nGetLigneSupport(), 0) << "the live row stands over row 0";
  RECT second{};
  zone->GetRectangleLigne(1, second);
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->Geometrie().nHauteurClient;
  struct Case {
    bool repeated, forAnother;
    COLORREF row0;
  };
  for (const Case c :
       {Case{false, false, kRow}, Case{false, true, kRow}, Case{true, false, kRow}, Case{true, true, kLabel}}) {
    zone->SetGenreRepetition(c.repeated ? 4 : 0);
    zone->Peinture().bPeintPourAutre = c.forAnother;
    MemoryBitmap canvas(w, h, RGB(0, 0, 0));
    Paint(canvas);
    EXPECT_EQ(canvas.Pixel(3, 3), c.row0) << "repeated " << c.repeated << ", for another " << c.forAnother;
    EXPECT_EQ(canvas.Pixel(3, second.top + 3), kLabel) << "row 1 always shows its controls";
  }
  zone->Peinture().bPeintPourAutre = false;
  zone->SetGenreRepetition(0);
  label->DetruitFenetre();
  label->nLibereReference();
}

// A row still to be completed on demand is completed as it is painted, and then drawn.
TEST_F(LooperPainter, ARowMarkedToBeCompletedIsCompletedAsItIsPainted) {
  ox::test::HeldByARunningWindow running(*zone);
  AddRows(3);
  zone->MarqueLigne(0, true);
  ASSERT_TRUE(zone->bEstLigneMarquee(0));
  const int32_t w = zone->Geometrie().nLargeurClient;
  MemoryBitmap canvas(w, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
  Paint(canvas);
  EXPECT_FALSE(zone->bEstLigneMarquee(0));
  EXPECT_EQ(canvas.Pixel(w / 2, 2), kRow);
}

// The looper's rows with windows of their own, in a window that runs the program's code, for the scope's length.
class WindowsPerRow {
 public:
  explicit WindowsPerRow(CChampZoneRepetee& zone) : m_zone(zone), m_window(new RunningWindow) {
    zone.SetFenetreMere(m_window);
    zone.m_nOptionN = 1;
    zone.PlaceSupportsVisibles();
  }
  ~WindowsPerRow() {
    m_zone.m_nOptionN = 2;
    m_zone.LibereSupports();
    m_zone.SetFenetreMere(nullptr);
    m_window->nLibereReference();
  }
  WindowsPerRow(const WindowsPerRow&) = delete;
  WindowsPerRow& operator=(const WindowsPerRow&) = delete;

 private:
  CChampZoneRepetee& m_zone;
  RunningWindow* m_window;
};

// Two break levels, the outer one's header pinned, rows (A,x) (A,x) (A,y) (B,y): a row that opens both groups has its
// pinned header above its other header, both above its body, and the footers of the groups it closes below it; a row
// that opens the inner group only has no pinned part. With windows per row, the controls that show a row are its
// body's copies and the copies of the zones of its bands; row -1's are the templates.
TEST_F(LooperPainter, UnderBreaksARowsBandsAreItsPinnedHeadersItsOtherHeadersAndItsFooters) {
  int32_t outer = -1, inner = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Outer", &outer, false), nullptr);
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Inner", &inner, false), nullptr);
  for (const wchar_t* row : {L"A\tx", L"A\tx", L"A\ty", L"B\ty"}) zone->nAjouteTexte(row, 0);
  const int32_t o = zone->nAjouteRupture(), i = zone->nAjouteRupture();
  zone->SetColonneRupture(o, outer);
  zone->SetColonneRupture(i, inner);
  zone->pclGetEntete(o)->SetEpinglee(true);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  CChamp* title = pclObjet->pclGetChamp();
  zone->pclGetEntete(o)->Conteneur().AjouteChamp(title, 0);
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(zone->nGetNbNiveauxRupture(), 2);
  const int32_t hOuter = zone->nGetHauteurZone(o, true), hInner = zone->nGetHauteurZone(i, true);
  const int32_t fOuter = zone->nGetHauteurZone(o, false), fInner = zone->nGetHauteurZone(i, false);
  ASSERT_GT(hOuter, 0);
  ASSERT_GT(fInner, 0);
  EXPECT_EQ(CChampZoneRepetee::nGetBandeZone(*zone->pclGetEntete(o)), 1);
  EXPECT_EQ(CChampZoneRepetee::nGetBandeZone(*zone->pclGetEntete(i)), 2);
  EXPECT_EQ(CChampZoneRepetee::nGetBandeZone(*zone->pclGetPied(o)), 3);
  const auto body = [&](int64_t row) {
    RECT r{};
    zone->GetRectangleLigne(row, r);
    return r;
  };
  struct Case {
    int64_t row;
    int32_t pinned, below, footers;
  };
  for (const Case c : {Case{0, hOuter, hInner, 0}, Case{1, 0, 0, fInner}, Case{2, 0, hInner, fInner + fOuter},
                       Case{3, hOuter, hInner, fInner + fOuter}}) {
    SCOPED_TRACE(c.row);
    const RECT b = body(c.row);
    RECT whole{}, pinned{}, below{}, footers{};
    EXPECT_EQ(zone->RectangleEntetes(c.row, ox::kBreakGapWhole, whole), c.pinned + c.below);
    EXPECT_EQ(zone->RectangleEntetes(c.row, ox::kBreakGapPinnedOnly, pinned), c.pinned);
    EXPECT_EQ(zone->RectangleEntetes(c.row, ox::kBreakGapBelowPinned, below), c.below);
    EXPECT_EQ(zone->RectanglePieds(c.row, footers), c.footers);
    if (c.pinned) EXPECT_EQ(pinned.top, b.top - c.pinned - c.below);
    if (c.below) EXPECT_EQ(below.bottom, b.top);
    if (c.footers) EXPECT_EQ(footers.top, b.bottom);
  }
  // Row 0 is the first row shown: the walk pins its outer header at the top of the view.
  RECT band{};
  bool pinnedAtTop = false;
  zone->RectangleEnteteEpinglee(0, pinnedAtTop, band);
  EXPECT_TRUE(pinnedAtTop);
  EXPECT_EQ(band.top, 0);
  EXPECT_EQ(band.bottom, hOuter);
  zone->RectangleEnteteEpinglee(2, pinnedAtTop, band);
  EXPECT_FALSE(pinnedAtTop);
  EXPECT_TRUE(IsRectEmpty(&band)) << "row 2 opens no outer group";
  {
    const WindowsPerRow perRow(*zone);
    const auto shown = [&](int64_t row) {
      std::vector<CChamp*> controls;
      zone->PourChaqueChampLigne(row, [&](CChamp& c) { controls.push_back(&c); });
      return controls;
    };
    EXPECT_EQ(shown(-1), std::vector<CChamp*>{edit}) << "the templates";
    ASSERT_NE(zone->nGetInfoFenSupport(0, 1), nullptr);
    CChamp* copy = zone->nGetInfoFenSupport(0, 0)->pclGetCopie(edit);
    CChamp* titleCopy = zone->nGetInfoFenSupport(0, 1)->pclGetCopie(title);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(titleCopy, nullptr);
    EXPECT_EQ(shown(0), (std::vector<CChamp*>{copy, titleCopy})) << "the body's copies, then the pinned header's";
    EXPECT_EQ(shown(1).size(), 1u) << "row 1 opens no group";
    EXPECT_TRUE(zone->bEstModele(edit));
    EXPECT_FALSE(zone->bEstModele(copy));
    EXPECT_FALSE(zone->bEstModele(title)) << "a zone's control is no template";
  }
  title->nLibereReference();
  edit->nLibereReference();
}

// With windows per row under a break, rows A A B B: a value written into row 1's break column makes it open a group
// of its own: its header gets its window, and its body's window goes down below it.
TEST_F(LooperPainter, WithWindowsPerRowAValueThatOpensAGroupGivesTheRowItsHeadersWindow) {
  int32_t group = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
  for (const wchar_t* row : {L"A", L"A", L"B", L"B"}) zone->nAjouteTexte(row, 0);
  zone->SetColonneRupture(zone->nAjouteRupture(), group);
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  const WindowsPerRow perRow(*zone);
  const auto placed = [&](int64_t row, int32_t band) {
    CChampInterneZoneRepetee* support = zone->nGetInfoFenSupport(row, band);
    RECT rect{};
    if (support && support->hGetHwnd() && support->EtatAffichage().bVisible) {
      GetWindowRect(support->hGetHwnd(), &rect);
      MapWindowPoints(nullptr, zone->hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
  };
  const RECT before = placed(1, 2);
  EXPECT_TRUE(IsRectEmpty(&before)) << "row 1 opens no group";
  zone->SetValeurCellule(group, 1, CValeur(L"X"));
  RECT header{}, body{};
  zone->RectangleEntetes(1, ox::kBreakGapWhole, header);
  zone->GetRectangleLigne(1, body);
  ASSERT_FALSE(IsRectEmpty(&header));
  EXPECT_EQ(placed(1, 2).top, header.top) << "its header's window";
  EXPECT_EQ(placed(1, 0).top, body.top) << "its body's window below it";
  edit->nLibereReference();
}

// With windows per row and a pinned header, a row that left the rows around the view while its header stood pinned
// keeps its windows; once another group's header is pinned, the next full refresh takes them back.
TEST_F(LooperPainter, WithWindowsPerRowARowNoLongerPinnedGivesUpItsWindowsAtTheNextFullRefresh) {
  int32_t group = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Group", &group, false), nullptr);
  for (int r = 0; r < 40; ++r) zone->nAjouteTexte(r < 20 ? L"A" : L"B", 0);
  const int32_t level = zone->nAjouteRupture();
  zone->SetColonneRupture(level, group);
  zone->pclGetEntete(level)->SetEpinglee(true);
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  const WindowsPerRow perRow(*zone);
  const int32_t margin = zone->nGetNbLignesPage();
  ASSERT_GE(margin, 1);
  ASSERT_LT(margin, 18);
  // Group A's header stands pinned while row 0 leaves the rows around the view.
  zone->SetPremiereLigneVisible(margin + 1, 0);
  ASSERT_GT(zone->PlageSupport().GetPlage().nPremiere, 0);
  EXPECT_NE(zone->nGetInfoFenSupport(0, 0), nullptr) << "kept for its pinned header";
  // Group B's header is pinned now: row 0 is kept for nothing.
  zone->SetPremiereLigneVisible(22, 0);
  zone->RafraichitToutAvecRuptures();
  EXPECT_EQ(zone->nGetInfoFenSupport(0, 0), nullptr);
  EXPECT_EQ(zone->nGetInfoFenSupport(0, 1), nullptr);
  EXPECT_NE(zone->nGetInfoFenSupport(20, 1), nullptr) << "group B's header keeps its window";
  edit->nLibereReference();
}

// A row's windows handed to a row whose cells still file windows of their own (an emptied one that a swap or a
// move left behind): the windows that row held are let go, and nothing is lost.
TEST_F(LooperPainter, WithWindowsPerRowWindowsHandedToARowThatHoldsSomeLetItsOwnGo) {
  AddRows(3);
  const WindowsPerRow perRow(*zone);
  CChampInterneZoneRepetee* handed = zone->nGetInfoFenSupport(0, 0);
  ASSERT_NE(handed, nullptr);
  ASSERT_NE(zone->nGetInfoFenSupport(1, 0), nullptr);
  zone->DeplaceSupports(0, 1);
  EXPECT_EQ(zone->nGetInfoFenSupport(1, 0), handed);
  EXPECT_EQ(zone->nGetInfoFenSupport(0, 0), nullptr);
}

// With windows per row, a row still to be completed is completed as its windows are made for it.
TEST_F(LooperPainter, WithWindowsPerRowARowMarkedToBeCompletedIsCompletedWhenItsWindowsAreMade) {
  AddRows(3);
  zone->MarqueLigne(1, true);
  const WindowsPerRow perRow(*zone);
  EXPECT_TRUE(zone->bAvecFenetresSupport());
  EXPECT_NE(zone->nGetInfoFenSupport(1, 0), nullptr);
  EXPECT_FALSE(zone->bEstLigneMarquee(1));
}

// With windows per row, the controls inside a template container are paired with their copies in each row: a row's
// copy of an edit inside the container takes that row's value, answers its template, and writes its own row.
TEST_F(LooperPainter, WithWindowsPerRowTheEditsInsideATemplateContainerTakeAndWriteTheirRows) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::ContainerBase), &pclObjet), S_OK);
  CChamp* box = pclObjet->pclGetChamp();
  box->SetNom(L"Box");
  box->Geometrie().nLargeur96 = 150;
  box->Geometrie().nHauteur96 = 40;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  CChamp* inner = pclObjet->pclGetChamp();
  inner->SetNom(L"Inner");
  ASSERT_NE(box->pclGetConteneurEnfants(), nullptr);
  box->pclGetConteneurEnfants()->AjouteChamp(inner, 0);
  zone->ConteneurModeles().AjouteChamp(box, 0);
  EXPECT_EQ(inner->Hierarchie().pclProprietaire, zone) << "the looper owns the controls inside its templates";
  AddRows(3);
  ASSERT_NE(zone->pclGetAttributPropriete(inner, ox::kAttributeValue, nullptr), nullptr);
  int32_t column = -1;
  ASSERT_NE(zone->pclGetAttributDuChamp(inner, ox::kAttributeValue, &column), nullptr);
  const auto text = [](const CValeur& valeur) {
    CValeur porteur;
    return std::wstring(pszValeurEnChaine(valeur, porteur));
  };
  for (int r = 0; r < 3; ++r) zone->SetValeurCellule(column, r, CValeur((L"Value" + std::to_wstring(r)).c_str()));
  const WindowsPerRow perRow(*zone);
  CChampInterneZoneRepetee* support = zone->nGetInfoFenSupport(1, 0);
  ASSERT_NE(support, nullptr);
  CChamp* copy = support->pclGetCopie(inner);
  ASSERT_NE(copy, nullptr) << "the edit inside the container's copy is paired with its template";
  EXPECT_NE(copy, inner);
  EXPECT_EQ(zone->pclGetModele(copy), inner);
  EXPECT_EQ(copy->Hierarchie().pclProprietaire, zone) << "and those inside the rows' copies";
  CValeur shown;
  copy->bGetProprieteParId(Property::Value, shown, nullptr);
  EXPECT_EQ(text(shown), L"Value1");
  CValeur typed(L"Typed");
  copy->bSetProprieteParId(Property::Value, typed, nullptr);
  zone->ValeurChampSaisie(copy);
  for (int r = 0; r < 3; ++r) {
    const CValeur* cell = zone->pclGetValeurCellule(column, r, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(*cell), r == 1 ? L"Typed" : L"Value" + std::to_wstring(r)) << r;
  }
  box->nLibereReference();
  inner->nLibereReference();
}

// An edit that paints the looper again into a canvas of its own when asked for its selection: the paint that the
// looper's pass causes while it takes note of the focus.
struct PaintOnSelectionQuery {
  static inline WNDPROC original = nullptr;
  static inline CChampZoneRepetee* zone = nullptr;
  static inline MemoryBitmap* canvas = nullptr;
  static LRESULT CALLBACK Proc(HWND h, UINT message, WPARAM w, LPARAM l) {
    if (message == EM_GETSEL && zone && canvas) {
      CContexteDessin context(canvas->Dc(), POINT{0, 0}, 0);
      zone->pclGetPeintreTable()->DessineContenu(context);
      context.LiberePeintre();
    }
    return CallWindowProcW(original, h, message, w, l);
  }
};

// A paint that arrives while the pass takes note of the focus fills the rows with their colours, and nothing else.
TEST_F(LooperPainter, APaintDuringThePassPreparationFillsTheRowsColours) {
  AddRows(3);
  const int32_t w = zone->Geometrie().nLargeurClient;
  const int32_t h = zone->Geometrie().nHauteurClient;
  ShowWindow(parent, SW_SHOWNOACTIVATE);
  const HWND edit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 300, 0, 80, 20, parent, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(edit, nullptr);
  PaintOnSelectionQuery::original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintOnSelectionQuery::Proc)));
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  MemoryBitmap inner(w, h, RGB(0, 0, 0));
  PaintOnSelectionQuery::zone = zone;
  PaintOnSelectionQuery::canvas = &inner;
  MemoryBitmap outer(w, h, RGB(0, 0, 0));
  Paint(outer);
  PaintOnSelectionQuery::zone = nullptr;
  PaintOnSelectionQuery::canvas = nullptr;
  EXPECT_EQ(outer.Pixel(w / 2, 2), kRow);
  EXPECT_EQ(inner.Pixel(w / 2, 2), kRow) << "the first row's colour";
  EXPECT_EQ(inner.Pixel(w / 2, zone->nGetHauteurLigneDefaut() + 2), kRow) << "the second row's colour";
  DestroyWindow(edit);
}

// Entry that goes on (started again, or a control activated again) brings the live row back over the caret row,
// and the row under the mouse loses its highlight there.
TEST_F(LooperPainter, EntryThatGoesOnBringsTheLiveRowBackOverTheCaretRowWithoutTheHoverHighlight) {
  AddRows(3);
  // The first row: the only one that the looper shows whole.
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  const std::vector<std::pair<const char*, bool (*)(CChampZoneRepetee&, CChamp*)>> ways{
      {"entry started again", [](CChampZoneRepetee& z, CChamp* c) { return z.bEntreSaisie(c, 2); }},
      {"a control activated again", [](CChampZoneRepetee& z, CChamp* c) { return z.bActiveChamp(c, 6); }},
  };
  for (const auto& [way, run] : ways) {
    zone->m_bEnSaisie = 1;
    zone->RangeFenSupport();
    zone->m_nLigneSurvolee = 2;
    ASSERT_EQ(zone->nGetLigneSupport(), -1);
    EXPECT_TRUE(run(*zone, edit)) << way;
    EXPECT_EQ(zone->nGetLigneSupport(), 0) << way;
    EXPECT_EQ(zone->m_nLigneSurvolee, -1) << way;
  }
  zone->m_bEnSaisie = 0;
  edit->nLibereReference();
}

// The live row put over a caret row still to be completed completes it first.
TEST_F(LooperPainter, TheLiveRowCompletesACaretRowMarkedToBeCompletedBeforeItShowsIt) {
  AddRows(3);
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  zone->MarqueLigne(0, true);
  zone->m_bEnSaisie = 1;
  zone->PositionneSupportDefaut(false);
  EXPECT_EQ(zone->nGetLigneSupport(), 0);
  EXPECT_FALSE(zone->bEstLigneMarquee(0));
  zone->m_bEnSaisie = 0;
  zone->RangeFenSupport();
  edit->nLibereReference();
}

// With windows per row, a new pixel offset of the first row shown, redrawn, moves the rows' windows with the rows.
TEST_F(LooperPainter, WithWindowsPerRowANewPixelOffsetMovesTheRowsWindowsWithTheRows) {
  AddRows(3);
  const WindowsPerRow perRow(*zone);
  CChampInterneZoneRepetee* first = zone->nGetInfoFenSupport(0, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Geometrie().nY, 0);
  zone->SetDecalagePixel(10, true);
  RECT row{};
  zone->GetRectangleLigne(0, row);
  EXPECT_EQ(row.top, -10);
  EXPECT_EQ(first->Geometrie().nY, row.top);
}

// ---- Attributes

// Which rows take input, by the table's input mode and the template's controls: in the row and column modes every
// row does; in direct input, a row with an active, visible control that takes input.
// The looper hosts its template controls first, then its zones' controls; a template control's horizontal position
// read for a row is the control's own when no row's host stands in its way, and no control gives nothing.
// A template control in row mode keeps a copy of itself per row, and a row's values go to that row's copy: a row
// without one leaves the template as it is, where an ordinary template takes them.
TEST_F(LooperPainter, AControlInRowModeTakesNoRowsValuesItself) {
  AddRows(1);
  for (const bool rowMode : {false, true}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
    CChamp* edit = pclObjet->pclGetChamp();
    zone->ConteneurModeles().AjouteChamp(edit, 0);
    ASSERT_TRUE(edit->bCreeFenetreSimple(parent, 1));
    if (rowMode) edit->SetGenreRepetition(2);
    ASSERT_EQ(edit->bEstEnModeRangee(0), rowMode);
    zone->SuitProprietesModeles();
    EXPECT_EQ(zone->pclChercheAttribut(edit, ox::kAttributeInternalWindow, nullptr) != nullptr, rowMode);
    int32_t value = -1;
    EXPECT_EQ(zone->pclChercheAttribut(edit, ox::kAttributeValue, &value) != nullptr, !rowMode);
    if (rowMode) ASSERT_NE(zone->pclAjouteAttributChamp(edit, ox::kAttributeValue, nullptr, &value), nullptr);
    const auto text = [&] {
      CValeur v;
      edit->bGetProprieteParId(Property(ox::kAttributeValue), v, nullptr);
      CValeur porteur;
      return std::wstring(pszValeurEnChaine(v, porteur));
    };
    CValeur v;
    v.SetChaine(L"template");
    edit->bSetProprieteParId(Property(ox::kAttributeValue), v, nullptr);
    v.SetChaine(L"zero");
    zone->SetValeurCellule(value, 0, v);
    zone->ChargeLigne(0, -1);
    EXPECT_EQ(text(), rowMode ? L"template" : L"zero") << "row mode " << rowMode;
    v.SetChaine(L"again");
    zone->SetValeurCelluleEtChamp(value, 0, v);
    EXPECT_EQ(text(), rowMode ? L"template" : L"zero") << "row mode " << rowMode;
    zone->RetireChamp(edit, 0);
    edit->DetruitFenetre();
    edit->nLibereReference();
  }
}

// While a row's template controls are drawn, that row is the one whose embedded controls are active (a control
// that shows its row's embedded copy finds it active), and the row that was active is so again afterwards.
TEST_F(LooperPainter, WhileARowIsDrawnItIsTheRowWhoseEmbeddedControlsAreActive) {
  // A template control that notes the table's active row each time it is drawn.
  class Probe : public CChampLibelle {
   public:
    void Peint(CContexteDessin&, bool, HRGN) override { seen.push_back(looper->nGetLigneControlesActifs()); }
    CChampZoneRepetee* looper = nullptr;
    std::vector<int64_t> seen;
  };
  AddRows(3);
  zone->SetHauteurLigneZR(30);
  zone->CreeFenetres(nullptr, 0);
  auto* probe = new Probe;
  probe->looper = zone;
  probe->Geometrie().nLargeur96 = 40;
  probe->Geometrie().nHauteur96 = 12;
  zone->ConteneurModeles().AjouteChamp(probe, 0);
  ASSERT_TRUE(probe->bCreeFenetreSimple(parent, 1));
  for (const int64_t active : {int64_t{-1}, int64_t{1}}) {
    SCOPED_TRACE(active);
    zone->SetLigneControlesActifs(active);
    probe->seen.clear();
    MemoryBitmap canvas(zone->Geometrie().nLargeurClient, zone->Geometrie().nHauteurClient, RGB(0, 0, 0));
    Paint(canvas);
    EXPECT_EQ(probe->seen, (std::vector<int64_t>{0, 1, 2})) << "each row is active while it is drawn";
    EXPECT_EQ(zone->nGetLigneControlesActifs(), active);
  }
  zone->SetLigneControlesActifs(-1);
  zone->RetireChamp(probe, 0);
  probe->DetruitFenetre();
  probe->nLibereReference();
}

// A toggle button keeps its checked state per row, a label its caption, and a push button nothing.
TEST_F(Looper, TemplatesKeepTheirValuesCaptionsAndCheckedStatesPerRow) {
  struct Case {
    ox::ControlType type;
    bool toggle;
    int32_t kept;
  };
  for (const Case c :
       {Case{ox::ControlType::Button, true, kLooperAlternativeValue}, Case{ox::ControlType::Button, false, -1},
        Case{ox::ControlType::Label, false, 1}, Case{ox::ControlType::Edit, false, 1}}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(c.type), &pclObjet), S_OK);
    CChamp* control = pclObjet->pclGetChamp();
    if (auto* button = dynamic_cast<CChampBouton*>(control)) button->SetInterrupteur(c.toggle);
    zone->ConteneurModeles().AjouteChamp(control, 0);
    zone->SuitProprietesModeles();
    for (const int32_t property : {1, int32_t(kLooperAlternativeValue)})
      EXPECT_EQ(zone->pclChercheAttribut(control, property, nullptr) != nullptr, property == c.kept)
          << int(c.type) << " toggle " << c.toggle << " property " << property;
    control->nLibereReference();
  }
}

TEST_F(Looper, ATemplatesPositionIsReadForARowAndTheTemplatesComeFirstAmongTheHostedControls) {
  AddRows(2);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* label = pclObjet->pclGetChamp();
  zone->ConteneurModeles().AjouteChamp(label, 0);
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Label), &pclObjet), S_OK);
  CChamp* title = pclObjet->pclGetChamp();
  zone->pclGetEntete(zone->nAjouteRupture())->Conteneur().AjouteChamp(title, 0);
  ox::ReferenceSnapshot<CChamp> hosted;
  zone->ListeChampsHeberges(hosted);
  ASSERT_EQ(hosted.Count(), 2);
  EXPECT_EQ(hosted[0], label);
  EXPECT_EQ(hosted[1], title);
  CValeur expected;
  ASSERT_TRUE(label->bGetProprieteParId(Property::X, expected, nullptr));
  CValeur read;
  zone->LitProprieteChampLigne(label, 1, read);
  EXPECT_EQ(nValeurEntier(read), nValeurEntier(expected));
  CValeur untouched;
  untouched.SetEntier(7);
  zone->LitProprieteChampLigne(nullptr, 1, untouched);
  EXPECT_EQ(nValeurEntier(untouched), 7);
  label->nLibereReference();
  title->nLibereReference();
}

TEST_F(Looper, RowsTakeInputByTheInputModeAndTheTemplatesControls) {
  AddRows(2);
  const auto add = [&](ox::ControlType type) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(ox::nIdType(type), &pclObjet), S_OK);
    CChamp* champ = pclObjet ? pclObjet->pclGetChamp() : nullptr;
    if (champ) zone->ConteneurModeles().AjouteChamp(champ, 0);
    return champ;
  };
  CChamp* label = add(ox::ControlType::Label);
  ASSERT_NE(label, nullptr);
  struct Case {
    int32_t mode;
    bool enterable;
  };
  for (const Case c : {Case{3, true}, Case{4, true}, Case{5, false}, Case{1, false}}) {
    zone->AppliqueModeSelection(c.mode);
    EXPECT_EQ(zone->bLigneSaisissable(0, 0), c.enterable) << "a label alone, mode " << c.mode;
  }
  CChamp* edit = add(ox::ControlType::Edit);
  ASSERT_NE(edit, nullptr);
  zone->AppliqueModeSelection(5);
  EXPECT_TRUE(zone->bLigneSaisissable(1, 0));
  EXPECT_TRUE(zone->bControleAccepteSaisie(0));
  zone->SetLigneCurseur(1, 0);
  EXPECT_FALSE(zone->bLigneEnCoursLectureSeule(0));
  edit->SetEtat(ox::kStateGreyed);
  EXPECT_FALSE(zone->bLigneSaisissable(1, 0)) << "a greyed edit takes no input";
  EXPECT_TRUE(zone->bLigneEnCoursLectureSeule(0));
  EXPECT_FALSE(zone->bControleAccepteSaisie(0));
  zone->AppliqueModeSelection(1);
  edit->SetEtat(ox::kStateActive);
  EXPECT_FALSE(zone->bLigneSaisissable(1, 0)) << "outside the input modes";
  label->nLibereReference();
  edit->nLibereReference();
}

// A swipe slides the rows of records aside, never the input row below them nor a place without a row.
TEST_F(Looper, ASwipeSlidesTheRowsOfRecordsOnly) {
  AddRows(2);
  CChamp* edit = EnterableEditOnRow(0);
  ASSERT_NE(edit, nullptr);
  zone->m_bLigneSaisie = 1;
  ASSERT_TRUE(zone->bLigneSaisieVisible());
  const int64_t input = zone->nGetNbLignesTotal() - 1;
  for (const int64_t row : {int64_t{0}, int64_t{1}}) EXPECT_TRUE(zone->bBalayageLigne(row)) << row;
  for (const int64_t row : {input, input + 1, int64_t{-1}}) EXPECT_FALSE(zone->bBalayageLigne(row)) << row;
  edit->nLibereReference();
}

// While the caret row is being left (its exit code runs), activating a control of the row starts no entry; once
// the row is left, the same activation does.
TEST_F(Looper, ActivatingAControlWhileTheCaretRowIsLeftStartsNoEntry) {
  AddRows(2);
  CChamp* edit = EnterableEditOnRow(1);
  ASSERT_NE(edit, nullptr);
  for (const int32_t leaving : {1, 0}) {
    zone->m_bSortieLigneEnCours = leaving;
    zone->m_bEnSaisie = 0;
    // Without a window the edit never takes the focus: the activation answers false either way.
    EXPECT_FALSE(zone->bActiveChamp(edit, 2));
    EXPECT_EQ(zone->m_bEnSaisie, leaving ? 0 : 1) << "while the row is left: " << leaving;
  }
  zone->m_bEnSaisie = 0;
  edit->nLibereReference();
}

// A row's value reads as its control would show it: an edit's through its mask, a combo box's as the text of its
// row that holds the value.
TEST_F(Looper, AValueReadsAsItsControlWouldShowIt) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  auto* edit = dynamic_cast<CChampSaisie*>(pclObjet->pclGetChamp());
  ASSERT_NE(edit, nullptr);
  edit->SetTypeSaisie(kEditDate);
  CValeur mask;
  mask.SetChaine(L"JJ/MM/AAAA");
  edit->AppliqueMasque(mask, nullptr, L"AAAAMMJJ", 0);
  ASSERT_EQ(pclCreeChampParType(kComboType, &pclObjet), S_OK);
  auto* combo = dynamic_cast<CChampCombo*>(pclObjet->pclGetChamp());
  ASSERT_NE(combo, nullptr);
  combo->m_bSaisissable = 0;
  for (const wchar_t* row : {L"Bali", L"Berne", L"Cork"}) combo->AjouteLigneTexte(row);
  CValeur date;
  date.SetChaine(L"20270115");
  CChaine text;
  zone->TexteValeurPourChamp(edit, date, text);
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"15/01/2027");
  zone->TexteValeurPourChamp(combo, CValeur(3), text);
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"Cork");
  edit->nLibereReference();
  combo->nLibereReference();
}

namespace {
// A conversion to UTF-16 text (110) that keeps the code page it was asked in (-1 without options).
int64_t gnPageDemandee = 0;
int32_t OXCDECL ConversionEnTexte(const void*, int32_t, void* pDestination, int32_t nCode, int32_t, void* pOptions) {
  gnPageDemandee = pOptions ? int64_t{*static_cast<const uint32_t*>(pOptions)} : -1;
  if (nCode != 110) return 205;
  static const wchar_t kTexte[] = L"text";
  const wchar_t* p = kTexte;
  memcpy(pDestination, &p, sizeof p);
  return 0;
}
void OXCDECL FinConversionEnTexte(void*, int32_t) {}
}  // namespace

// The text that a row's label shows for a value other than a text is the virtual machine's in the label's code
// page; an image's, in the current one.
TEST_F(Looper, AValuesTextForALabelIsAskedInTheLabelsCodePage) {
  const auto conversion = std::exchange(gpfnConversionDepassementExt, ConversionEnTexte);
  const auto fin = std::exchange(gpfnFinConversion, FinConversionEnTexte);
  const uint32_t page = std::exchange(nPageCodeApplication, 1251);
  const struct {
    ox::ControlType type;
    int64_t expected;
  } cases[] = {{ox::ControlType::Label, 1251}, {ox::ControlType::Image, -1}};
  for (const auto& c : cases) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::nIdType(c.type), &pclObjet), S_OK);
    CChamp* champ = pclObjet->pclGetChamp();
    ASSERT_NE(champ, nullptr);
    gnPageDemandee = 0;
    CChaine text;
    zone->TexteValeurPourChamp(champ, CValeur(7), text);
    EXPECT_EQ(std::wstring(text.pszOuVide()), L"text");
    EXPECT_EQ(gnPageDemandee, c.expected) << int(c.type);
    champ->nLibereReference();
  }
  nPageCodeApplication = page;
  gpfnFinConversion = fin;
  gpfnConversionDepassementExt = conversion;
}

// The looper takes the mouse at a press. A release that the application's procedure kept from the looper lets
// the mouse go; one that the procedure let through leaves that to the looper's own handling.
TEST_F(Looper, ALeftReleaseKeptFromTheLooperByTheApplicationLetsTheMouseGo) {
  const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  const struct {
    UINT message;
    bool kept;
    bool released;
  } cases[] = {{WM_LBUTTONUP, true, true}, {WM_LBUTTONUP, false, false}, {WM_RBUTTONUP, true, false}};
  for (const auto& c : cases) {
    SetCapture(owner);
    zone->ApresInterception(c.message, 0, 0, c.kept);
    EXPECT_EQ(GetCapture(), c.released ? nullptr : owner) << c.message << " " << c.kept;
  }
  ReleaseCapture();
  DestroyWindow(owner);
}

TEST_F(Looper, AttributesAreFoundByNameAndCountedByValue) {
  int32_t a = -1, b = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Name", &a, false), nullptr);
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Town", &b, false), nullptr);
  EXPECT_EQ(zone->nChercheAttribut(L"ATT_Town"), b);
  EXPECT_EQ(zone->nChercheAttribut(L"att_name"), a) << "names compare without case";
  EXPECT_EQ(zone->nChercheAttribut(L"Nothing"), -1);
  EXPECT_EQ(zone->pclGetAttribut(-1), nullptr);
  EXPECT_EQ(zone->nGetNbAttributs(), 2);
  EXPECT_EQ(zone->nCompteAttributsValeur(), 2) << "a new attribute binds the value";
  EXPECT_EQ(zone->nCompteAttributsDecrits(), 2);
}

// ---- The rows that have windows of their own, and their hand-over when the view moves

// A looper as the range sees it: rows of which some have a window (a number, in the order they were made), and the
// view's rows given by the test.
// A press from outside on a row's control is eaten unless the looper takes row input.
TEST_F(Looper, APressFromOutsideEntersOnlyALooperThatTakesRowInput) {
  AddRows(2);
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Edit), &pclObjet), S_OK);
  CChamp* edit = pclObjet->pclGetChamp();
  zone->ConteneurModeles().AjouteChamp(edit, 0);
  zone->AppliqueModeSelection(5);
  struct Case {
    int32_t mode;
    bool goesOn;
  };
  for (const Case c : {Case{5, true}, Case{1, false}}) {
    zone->AppliqueModeSelection(c.mode);
    EXPECT_EQ(zone->DonneFocusSouris(edit, WM_LBUTTONDOWN), c.goesOn) << "mode " << c.mode;
  }
  edit->nLibereReference();
}

class FakeRows : public ISupportPlageLignes {
 public:
  bool bAvecFenetresSupport() override { return active; }
  bool bGetPlageVisible(int64_t& c, int64_t& n, int64_t& f, int64_t& b) override {
    if (!active) return false;
    c = count, n = visible, f = first, b = base;
    return true;
  }
  bool bAFenetreSupport(int64_t r) override { return windows.count(r) != 0; }
  bool bLigneAGarder(int64_t r) override { return r == kept; }
  int32_t nGetNbLignesPage() override { return page; }
  void AfficheLigne(int64_t r) override {
    if (!windows.count(r)) windows[r] = ++made;
  }
  void LibereLigne(int64_t r) override { released += int(windows.erase(r)); }
  void DeplaceLigne(int64_t from, int64_t to) override {
    ASSERT_TRUE(windows.count(from)) << from;
    ASSERT_FALSE(windows.count(to)) << "a row that enters has no window: " << to;
    windows[to] = windows[from];
    windows.erase(from);
    ++moved;
  }
  void RepositionneLigne(int64_t r) override { repositioned.push_back(r); }

  // The rows with a window, in order.
  std::vector<int64_t> Rows() const {
    std::vector<int64_t> rows;
    for (const auto& [r, w] : windows) rows.push_back(r);
    return rows;
  }
  static std::vector<int64_t> Span(int64_t a, int64_t b) {
    std::vector<int64_t> rows;
    for (int64_t r = a; r < b; ++r) rows.push_back(r);
    return rows;
  }

  bool active = true;
  int64_t count = 30, visible = 9, first = 0, base = 0, kept = -1;
  int32_t page = -1;
  std::map<int64_t, int> windows;
  int made = 0, released = 0, moved = 0;
  std::vector<int64_t> repositioned;
};

class SupportRange : public ::testing::Test {
 protected:
  void SetUp() override { range.SetInterface(&rows); }
  void ScrollTo(int64_t first) {
    rows.first = first;
    range.Notifie(SupportRangeEvent::kVisibleCountChanged);
  }
  FakeRows rows;
  CPlageLignesSupport range;
};

TEST_F(SupportRange, ScrollingOneLineHandsTheLeavingRowsWindowsToTheEnteringRows) {
  // Three rows a line, three lines in view, one row of margin on each side.
  ScrollTo(3);
  EXPECT_EQ(rows.Rows(), FakeRows::Span(2, 13));
  const int made = rows.made;
  const std::map<int64_t, int> before = rows.windows;
  ScrollTo(6);
  EXPECT_EQ(rows.Rows(), FakeRows::Span(5, 16));
  EXPECT_EQ(rows.made, made) << "no window is made";
  EXPECT_EQ(rows.released, 0);
  EXPECT_EQ(rows.moved, 3);
  for (int64_t r = 0; r < 3; ++r) EXPECT_EQ(rows.windows[13 + r], before.at(2 + r)) << "row " << 13 + r;
  // And back by one line: the bottom rows' windows go to the top.
  ScrollTo(3);
  EXPECT_EQ(rows.Rows(), FakeRows::Span(2, 13));
  EXPECT_EQ(rows.windows, before);
  EXPECT_EQ(rows.made, made);
  EXPECT_EQ(range.GetPlageVisible(), (CPlageLignesSupport::Plage{3, 12}));
  EXPECT_EQ(range.GetPlageDonnees(), (CPlageLignesSupport::Plage{0, 30}));
}

TEST_F(SupportRange, AJumpRecyclesTheShorterRangeThenReleasesOrShowsTheRest) {
  ScrollTo(3);  // rows 2 to 12
  rows.count = 25;
  ScrollTo(20);  // rows 19 to 24: six of the eleven windows move, five go
  EXPECT_EQ(rows.Rows(), FakeRows::Span(19, 25));
  EXPECT_EQ(rows.moved, 6);
  EXPECT_EQ(rows.released, 5);
  const int made = rows.made;
  ScrollTo(3);  // back: six move, five are made
  EXPECT_EQ(rows.Rows(), FakeRows::Span(2, 13));
  EXPECT_EQ(rows.moved, 12);
  EXPECT_EQ(rows.made, made + 5);
}

TEST_F(SupportRange, AKeptRowKeepsItsWindowsOutOfViewAndTheRowInItsPlaceGetsNewOnes) {
  ScrollTo(3);
  rows.kept = 4;
  const int window = rows.windows[4];
  ScrollTo(6);  // rows 2 to 4 leave; 4 is kept, so row 15 gets a window of its own
  EXPECT_EQ(rows.windows[4], window);
  EXPECT_TRUE(rows.windows.count(15));
  EXPECT_EQ(rows.moved, 2);
  EXPECT_EQ(rows.Rows().size(), 12u);
  // A refresh later drops the row once it is no longer kept.
  rows.kept = -1;
  range.SynchroniseGardees();
  EXPECT_EQ(rows.Rows(), FakeRows::Span(5, 16));
}

TEST_F(SupportRange, DeletingOrInsertingARowChangesTheRangeByOne) {
  ScrollTo(3);  // rows 2 to 12
  range.Notifie(SupportRangeEvent::kRowDeleted, 40);
  EXPECT_TRUE(rows.repositioned.empty()) << "a row out of the range";
  range.Notifie(SupportRangeEvent::kRowDeleted, 10);
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{2, 12}));
  EXPECT_EQ(rows.repositioned, (std::vector<int64_t>{10, 11}));
  // A row inserted just after the end (the end included) is shown and the range grows.
  rows.windows.erase(12);
  range.Notifie(SupportRangeEvent::kRowInserted, 12);
  EXPECT_TRUE(rows.windows.count(12));
  // A row appended at the end of the range and in view is shown; one past the end is not.
  rows.count = 14, rows.visible = 20, rows.first = 0;
  range.Notifie(SupportRangeEvent::kRowAppended, 15);
  EXPECT_FALSE(rows.windows.count(15));
  range.Notifie(SupportRangeEvent::kRowAppended, 13);
  EXPECT_TRUE(rows.windows.count(13));
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{2, 14}));
  EXPECT_EQ(range.GetPlageDonnees(), (CPlageLignesSupport::Plage{0, 14}));
}

TEST_F(SupportRange, TheRangeFollowsTheMarginAndTheFirstLoadedRow) {
  rows.page = 4;  // with break levels the margin is a page of rows
  ScrollTo(10);
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{6, 23}));
  rows.page = -1, rows.base = 100, rows.count = 200;
  ScrollTo(100);
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{100, 110})) << "never before the first loaded row";
}

TEST_F(SupportRange, DeletingEveryRowReleasesAndEmptiesAndAnInactiveRangeDoesNothing) {
  ScrollTo(3);  // rows 2 to 12, row 3 first in view
  range.Notifie(SupportRangeEvent::kAllDeleted);
  EXPECT_EQ(rows.released, 10) << "from the range's first row, as many as from the first visible row to its end";
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{}));
  rows.windows.clear();
  rows.active = false;
  ScrollTo(6);
  EXPECT_TRUE(rows.windows.empty());
  range.SetInterface(nullptr);
  range.Notifie(SupportRangeEvent::kRefreshed);
  range.Resserre();
}

TEST_F(SupportRange, TightenDropsTheEndsWithoutWindowsAndASortResynchronises) {
  ScrollTo(3);
  rows.windows.erase(2), rows.windows.erase(12), rows.windows.erase(11);
  range.Resserre();
  EXPECT_EQ(range.GetPlage(), (CPlageLignesSupport::Plage{3, 11}));
  range.Notifie(SupportRangeEvent::kBeforeSort);
  rows.windows[20] = 99;
  range.Notifie(SupportRangeEvent::kAfterSort);
  EXPECT_EQ(rows.Rows(), FakeRows::Span(3, 11)) << "the rows of the range have windows, no other row";
}

TEST_F(Looper, ItsTipAndItsRepetitionsPerLineReadBackByNumber) {
  auto get = [&](Property property) {
    CValeur value;
    zone->GetProprieteParId(property, value);
    return value;
  };
  auto set = [&](Property property, CValeur value) { zone->SetProprieteParId(property, value); };
  set(Property::Tooltip, CValeur(L"Orders of the day"));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(get(Property::Tooltip), holder), L"Orders of the day");
  EXPECT_EQ(nValeurEntier(get(Property::ColumnCount)), 1);
  // A count of no repetitions or fewer keeps the one there is.
  const struct {
    int32_t written, read;
  } cases[] = {{3, 3}, {0, 3}, {-2, 3}, {1, 1}};
  for (const auto& c : cases) {
    set(Property::ColumnCount, CValeur(c.written));
    EXPECT_EQ(nValeurEntier(get(Property::ColumnCount)), c.read) << c.written;
  }
}

}  // namespace
}  // namespace ox::test
