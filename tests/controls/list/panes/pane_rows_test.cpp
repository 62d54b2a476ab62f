// The rows of a list of panes, driven through a recording owner: where added panes go, the limits and errors of
// adding, inserting and deleting, the growth and moves asked of the list, and the template's place when rows
// before it go.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/list/panes/pane_record.h"
#include "controls/list/panes/pane_rows.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// The two heights differ so that a logged 40 can be told from the default row height: "insert 2
// 40" shows that an added pane takes the template's height.
constexpr int32_t kPaneHeight = 40;
constexpr int32_t kDefaultRow = 23;

// Stands in for the list that owns the rows. The callbacks that change rows, heights or places
// write to one shared log, so a test can compare the order of calls across different callbacks and
// not just their number.
class Owner : public ox::ProprietairePanneaux {
 public:
  const wchar_t* pszNomComplet() override { return L"WIN.PANES"; }
  bool bEdition() override { return edition; }
  int32_t nHauteurModele() override { return kPaneHeight; }
  int32_t nHauteurLigneDefaut() override { return kDefaultRow; }
  // The insertion succeeds here in every test, so an added pane that fails after its row was
  // inserted fails through bCopieModele.
  bool bInsereLigne(int32_t nLigne, int32_t nHauteur) override {
    log.push_back(L"insert " + std::to_wstring(nLigne) + L" " + std::to_wstring(nHauteur));
    return true;
  }
  // The call is logged before the result is decided, so a refused copy still leaves its "copy"
  // entry.
  bool bCopieModele(int32_t nLigne) override {
    log.push_back(L"copy " + std::to_wstring(nLigne));
    return copies;
  }
  void RetireLigne(int32_t nLigne, int32_t nMode) override {
    log.push_back(L"delete " + std::to_wstring(nLigne) + L" mode " + std::to_wstring(nMode));
  }
  // The sum starts at 0 and not at the list's height, so growth is the net change asked for, and
  // it can be negative.
  void ModifieHauteur(int32_t nDelta) override {
    growth += nDelta;
    log.push_back(L"grow " + std::to_wstring(nDelta));
  }
  void DeplacePanneauxApres(int32_t nPremiere, int32_t nDelta, uint32_t) override {
    log.push_back(L"move " + std::to_wstring(nPremiere) + L" " + std::to_wstring(nDelta));
  }
  void DeplaceModele(int32_t nDelta, uint32_t) override { log.push_back(L"template " + std::to_wstring(nDelta)); }
  // Counted apart from the log, because what matters is that the template is released once, even
  // when Vide follows.
  void LacheModele() override { ++released; }
  void Redessine() override {}
  void ApresChangementLigne(int32_t nLigne, bool bControles) override {
    // The suffix records bControles, which tells a relayout that includes the controls from one
    // that does not.
    log.push_back(L"relayout " + std::to_wstring(nLigne) + (bControles ? L" controls" : L""));
  }
  void AjustePanneau(int32_t nLigne, int32_t dy) override {
    log.push_back(L"adjust " + std::to_wstring(nLigne) + L" " + std::to_wstring(dy));
  }

  bool edition = false;
  // Set to false, it makes the template's copy fail after the row is already in.
  bool copies = true;
  int32_t growth = 0;
  int32_t released = 0;
  std::vector<std::wstring> log;
};

class PaneRowsTest : public testing::Test {
 protected:
  // Two designed panes, then the template at 2, as a window read at run time holds them.
  void Design(int32_t designed, int32_t templatePosition) {
    // The designed rows go in first, so that a template position equal to their number means the
    // place just after them. With Design(2, 2), rows 0 and 1 are designed and the first added pane
    // becomes row 2.
    for (int32_t i = 0; i < designed; ++i) rows.AjouteRangeeDecrite(kPaneHeight);
    rows.SetModele(templatePosition, templatePosition != ox::kNoTemplate, kPaneHeight);
  }
  // One flag for each row in order: true for a designed pane, false for an added one.
  std::vector<bool> Described() const {
    std::vector<bool> result;
    for (int32_t i = 0; i < rows.nGetNbLignes(); ++i) result.push_back(rows.Rangee(i).bDecrit);
    return result;
  }

  // Declared before rows, which is built on it and keeps calling it: members are built in this
  // order and destroyed in reverse, so the owner outlives the rows.
  Owner owner;
  CRangeesPanneaux rows{owner};
  CXError error;
};

TEST_F(PaneRowsTest, AddedPanesFollowTheTemplateAndGrowTheListByTheirHeights) {
  Design(2, 2);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 2);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 3);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 4);
  EXPECT_EQ(Described(), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(rows.nGetNbDynamiques(), 3);
  EXPECT_EQ(owner.growth, 3 * kPaneHeight);
  // Each addition asks for four things in this order: insert the row, grow the list, move the
  // panes from the next row on, then copy the template into the new row. The copy comes last, so a
  // failure there has a row and a growth to undo.
  EXPECT_EQ(owner.log,
            (std::vector<std::wstring>{L"insert 2 40", L"grow 40", L"move 3 40", L"copy 2", L"insert 3 40", L"grow 40",
                                       L"move 4 40", L"copy 3", L"insert 4 40", L"grow 40", L"move 5 40", L"copy 4"}));
  // Deleting one gives its height back and moves the panes after it up.
  owner.log.clear();
  // The old row 4 is already row 3 when the move is asked for, hence "move 3" and not "move 4".
  // The growth falls from 120 to 80.
  EXPECT_TRUE(rows.bSupprimePanneau(3, &error));
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"delete 3 mode 2", L"grow -40", L"move 3 -40"}));
  EXPECT_EQ(owner.growth, 2 * kPaneHeight);
  EXPECT_EQ(rows.nGetNbDynamiques(), 2);
}

TEST_F(PaneRowsTest, RefusalsNameTheirError) {
  struct Case {
    const char* what;
    int32_t templatePosition;
    int32_t insertAt;  // -2: add; otherwise the 0-based row
    uint32_t expected;
  };
  // With two designed rows, the template at 2 and nothing added yet, rows 1 and 3 lie just on
  // either side of the template's place. The negative row is tried with the template at 0, so that
  // -1 is one below the lowest place. The value -2 stands for adding, which leaves -1 free to be a
  // tested row.
  const Case cases[] = {
      {"add without template", ox::kNoTemplate, -2, ox::kErrorPaneListNoTemplate},
      {"insert without template", ox::kNoTemplate, 0, ox::kErrorPaneListNoTemplate},
      {"insert before the template", 2, 1, ox::kErrorPaneListRowOutside},
      {"insert past the added panes", 2, 3, ox::kErrorPaneListRowOutside},
      {"insert at a negative row", 0, -1, ox::kErrorPaneListRowOutside},
  };
  for (const Case& c : cases) {
    // A fresh owner and fresh rows for each case, so that the row count and growth checked below
    // come from this one call.
    Owner o;
    CRangeesPanneaux r{o};
    for (int32_t i = 0; i < 2; ++i) r.AjouteRangeeDecrite(kPaneHeight);
    r.SetModele(c.templatePosition, c.templatePosition != ox::kNoTemplate, kPaneHeight);
    CXError e;
    const int32_t row = c.insertAt == -2 ? r.nAjoutePanneau(&e) : r.nInserePanneau(c.insertAt, &e);
    EXPECT_EQ(row, -1) << c.what;
    EXPECT_EQ(e.nIdentifiant, c.expected) << c.what;
    // A refusal must come before any change: the two designed rows remain and no height was asked
    // for.
    EXPECT_EQ(r.nGetNbLignes(), 2) << c.what;
    EXPECT_EQ(o.growth, 0) << c.what;
  }
}

TEST_F(PaneRowsTest, TheThreeHundredAndFirstPaneIsRefusedUntilOneGoes) {
  Design(0, 0);
  // With no designed row and the template at 0, the row returned equals the number of panes added
  // before. ASSERT ends the test at the first wrong row instead of repeating the failure for the
  // rest of the loop.
  for (int32_t i = 0; i < ox::kMaxDynamicPanes; ++i) ASSERT_EQ(rows.nAjoutePanneau(&error), i);
  EXPECT_EQ(rows.nAjoutePanneau(&error), -1);
  EXPECT_EQ(error.nIdentifiant, ox::kErrorPaneListFull);
  EXPECT_EQ(rows.nGetNbLignes(), ox::kMaxDynamicPanes);
  EXPECT_TRUE(rows.bSupprimePanneau(10, &error));
  // The limit applies to the added panes present, not to the additions made so far: one deletion
  // frees one place, and the new pane becomes the last row.
  EXPECT_EQ(rows.nAjoutePanneau(&error), ox::kMaxDynamicPanes - 1);
}

TEST_F(PaneRowsTest, ADesignedPaneIsNotDeletedAndNoRowIsNoError) {
  Design(2, 2);
  rows.nAjoutePanneau(&error);
  EXPECT_FALSE(rows.bSupprimePanneau(1, &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorPaneListDescribedPane);
  // A new error object, because the first one already holds the refusal of the designed pane. Row
  // 7 does not exist (the rows are 0 to 2): the call returns false but must leave the identifier
  // at 0.
  CXError none;
  EXPECT_FALSE(rows.bSupprimePanneau(7, &none));
  EXPECT_EQ(none.nIdentifiant, 0u);
  EXPECT_EQ(Described(), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(rows.bLigneSupprimable(0));
  EXPECT_TRUE(rows.bLigneSupprimable(2));
}

TEST_F(PaneRowsTest, AFailedCopyTakesTheNewRowOutAgain) {
  Design(2, 2);
  owner.copies = false;
  // The growth comes before the copy, so the 40 asked for must be given back: the net growth is 0,
  // as if nothing had been added.
  EXPECT_EQ(rows.nAjoutePanneau(&error), -1);
  EXPECT_EQ(rows.nGetNbLignes(), 2);
  EXPECT_EQ(rows.nGetNbDynamiques(), 0);
  EXPECT_EQ(owner.growth, 0);
}

TEST_F(PaneRowsTest, TheFirstPaneOfAListThatStartedEmptyGrowsItByTheWholePane) {
  Design(0, 0);
  rows.SetDebutVide(true);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 0);
  EXPECT_EQ(owner.growth, kPaneHeight);
  // Started empty, the list had no room for the template, so the last pane gives back all of its
  // 40 and the sum returns to 0.
  EXPECT_TRUE(rows.bSupprimePanneau(0, &error));
  EXPECT_EQ(owner.growth, 0);
  // A list that did not start empty keeps the template's height when its last pane goes.
  rows.SetDebutVide(false);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 0);
  EXPECT_EQ(owner.growth, kPaneHeight);
  EXPECT_TRUE(rows.bSupprimePanneau(0, &error));
  EXPECT_EQ(owner.growth, kPaneHeight);
}

TEST_F(PaneRowsTest, DeletingARowBeforeTheTemplateKeepsTheTemplateOneRowHigher) {
  // While the window is edited, the template takes a row of its own, so three designed rows make
  // four in all. Outside editing, the template is detached and adds no row.
  owner.edition = true;
  Design(3, 2);  // rows 0 and 1 designed, the template at row 2, then a designed row
  ASSERT_EQ(rows.nGetNbLignes(), 4);
  rows.SupprimeLigne(0, ox::kPaneDeleteByHost);
  EXPECT_EQ(owner.released, 0);
  EXPECT_EQ(rows.nGetPositionModele(), 1);
  EXPECT_TRUE(rows.bAModele());
  rows.SupprimeLigne(2, ox::kPaneDeleteByHost);  // after the template: nothing changes for it
  EXPECT_EQ(rows.nGetPositionModele(), 1);
  // After the two deletions the rows left are a designed one at 0 and the template at 1. Deleting
  // the template's row must both release it and reset the position, or later additions would aim
  // at a template that is gone.
  rows.SupprimeLigne(1, ox::kPaneDeleteByHost);  // the template's own row
  EXPECT_EQ(owner.released, 1);
  EXPECT_FALSE(rows.bAModele());
  EXPECT_EQ(rows.nGetPositionModele(), ox::kNoTemplate);
  EXPECT_EQ(owner.growth, 0);  // nothing grows while the window is edited
  // Emptying the rows must not release the template a second time.
  rows.Vide();
  EXPECT_EQ(owner.released, 1);
}

TEST_F(PaneRowsTest, ARowsNewHeightGrowsTheListByItsReason) {
  struct Case {
    ox::RaisonHauteur reason;
    std::vector<std::wstring> expected;
  };
  // The reason decides how far a change of height spreads. Immediate and Hote also move the rows
  // below, and Immediate alone adjusts the pane itself. LigneModifiee grows the list without
  // moving anything, Fenetres just lays the row out again, and Insertion asks for nothing, since
  // adding a pane asks for its own growth.
  const Case cases[] = {
      {ox::RaisonHauteur::Fenetres, {L"relayout 1"}},
      {ox::RaisonHauteur::LigneModifiee, {L"grow 10", L"relayout 1 controls"}},
      {ox::RaisonHauteur::Immediate, {L"grow 10", L"move 2 10", L"adjust 1 10", L"relayout 1 controls"}},
      {ox::RaisonHauteur::Insertion, {}},
      {ox::RaisonHauteur::Hote, {L"grow 10", L"move 2 10", L"relayout 1 controls"}},
  };
  for (const Case& c : cases) {
    Owner o;
    CRangeesPanneaux r{o};
    // Three rows, so that the changed row 1 has one after it to move; no template is set, so no
    // "template" entry is expected.
    for (int32_t i = 0; i < 3; ++i) r.AjouteRangeeDecrite(kPaneHeight);
    r.ChangeHauteurLigne(1, kPaneHeight + 10, c.reason);
    EXPECT_EQ(o.log, c.expected) << int32_t(c.reason);
    // The new height is stored whatever the reason, even when the owner is asked for nothing.
    EXPECT_EQ(r.Rangee(1).nHauteur, kPaneHeight + 10);
    o.log.clear();
    r.ChangeHauteurLigne(1, kPaneHeight + 10, c.reason);  // the same height again
    // An unchanged height must stop before any call, the relayout included, or repeated
    // notifications would keep growing the list.
    EXPECT_TRUE(o.log.empty()) << int32_t(c.reason);
  }
}

TEST_F(PaneRowsTest, ARowBeforeTheTemplatesPlaceMovesTheDetachedTemplateToo) {
  // The row just before the place, deleted by the host: the template rises with the place.
  Design(2, 2);
  rows.SupprimeLigne(1, ox::kPaneDeleteByHost);
  EXPECT_EQ(rows.nGetPositionModele(), 1);
  // The host's deletion (mode 1) logs no "grow", unlike bSupprimePanneau (mode 2). The move starts
  // at row 1, because the rows after the deleted one have already shifted up.
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"delete 1 mode 1", L"move 1 -40", L"template -40"}));
  rows.Vide();
  // Cleared after Vide, so that whatever emptying the rows asks of the owner stays out of the next
  // comparison.
  owner.log.clear();
  Design(2, 2);
  rows.ChangeHauteurLigne(1, kPaneHeight + 10, ox::RaisonHauteur::Hote);
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"grow 10", L"move 2 10", L"template 10", L"relayout 1 controls"}));
  rows.Vide();
  owner.log.clear();
  Design(2, 2);
  rows.ChangeHauteurLigne(0, kPaneHeight + 10, ox::RaisonHauteur::Hote);
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"grow 10", L"move 1 10", L"template 10", L"relayout 0 controls"}));
  owner.log.clear();
  rows.nAjoutePanneau(&error);  // after the template's place: the template stays
  // Row 2 is at the template's place and not before it, so the log has the usual four entries and
  // no "template" one.
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"insert 2 40", L"grow 40", L"move 3 40", L"copy 2"}));
}

TEST_F(PaneRowsTest, TheFirstDisplayGivesBackTheTemplatesPlaceOnce) {
  Design(0, 0);
  // Designed as tall as the template: the list starts empty.
  EXPECT_EQ(rows.nPremierAffichage(-1, kPaneHeight), 0);
  EXPECT_EQ(owner.growth, -kPaneHeight);
  EXPECT_TRUE(rows.bDebutVide());
  // A first argument of 0 is a height already settled, not a missing one, so the template's place
  // is not taken off again.
  EXPECT_EQ(rows.nPremierAffichage(0, 0), 0);
  EXPECT_EQ(owner.growth, -kPaneHeight);
  // With two designed panes above it and one pane added before the display, nothing is given back.
  Owner o;
  CRangeesPanneaux r{o};
  for (int32_t i = 0; i < 2; ++i) r.AjouteRangeeDecrite(kPaneHeight);
  r.SetModele(2, true, kPaneHeight);
  r.nAjoutePanneau(&error);
  // Adding the pane had already grown the list by 40; the reset leaves just what the first display
  // asks for.
  o.growth = 0;
  EXPECT_EQ(r.nPremierAffichage(-1, 3 * kPaneHeight), 3 * kPaneHeight);
  EXPECT_EQ(o.growth, 0);
  EXPECT_FALSE(r.bDebutVide());
}

TEST_F(PaneRowsTest, HidingAPaneShrinksTheListOnceAndNotWhileEdited) {
  Design(3, ox::kNoTemplate);
  rows.MontrePanneau(1, false);
  EXPECT_EQ(owner.growth, -kPaneHeight);
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"grow -40", L"move 2 -40", L"relayout 1 controls"}));
  // Hiding a hidden pane again must change nothing, or its 40 would be taken off twice.
  rows.MontrePanneau(1, false);
  EXPECT_EQ(owner.growth, -kPaneHeight);
  // A hidden row's new height does not grow the list.
  owner.log.clear();
  rows.ChangeHauteurLigne(1, 60, ox::RaisonHauteur::Immediate);
  EXPECT_EQ(owner.growth, -kPaneHeight);
  rows.MontrePanneau(1, true);
  // Showing the pane gives room for its present height, not the one it was hidden with: -40 + 60 =
  // 20.
  EXPECT_EQ(owner.growth, 20);
  owner.edition = true;
  rows.MontrePanneau(1, false);
  EXPECT_EQ(owner.growth, 20);
  // While edited, the request is ignored altogether: the row is not even marked as hidden.
  EXPECT_FALSE(rows.Rangee(1).bCache);
}

// A hidden added pane gave its room back when it was hidden: deleting it then moves nothing and shrinks nothing.
TEST_F(PaneRowsTest, DeletingAHiddenPaneGivesBackNoRoomAgain) {
  Design(2, 2);
  rows.nAjoutePanneau(&error);
  rows.nAjoutePanneau(&error);
  rows.MontrePanneau(2, false);
  // Two panes added and one hidden: 40 + 40 - 40.
  ASSERT_EQ(owner.growth, kPaneHeight);
  owner.log.clear();
  EXPECT_TRUE(rows.bSupprimePanneau(2, &error));
  EXPECT_EQ(owner.growth, kPaneHeight) << "the shown pane's room stays";
  EXPECT_EQ(owner.log, (std::vector<std::wstring>{L"delete 2 mode 2"}));
  EXPECT_FALSE(rows.Rangee(2).bDecrit) << "the shown added pane is row 2 now";
}

// The host names the row that holds the template: added panes go after it; a row outside the rows names none, and
// adding is refused for want of a template.
TEST_F(PaneRowsTest, TheRowThatTheHostNamesIsTheTemplateAndNoRowMeansNone) {
  Design(3, ox::kNoTemplate);
  rows.DesigneModele(1);
  EXPECT_TRUE(rows.bAModele());
  EXPECT_EQ(rows.nGetPositionModele(), 1);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 1);
  EXPECT_EQ(rows.nAjoutePanneau(&error), 2);
  // The third value is the first row past the end, 5 here: three designed rows and two added ones.
  // The refused additions leave that count as it is.
  for (const int32_t row : {-1, -5, rows.nGetNbLignes(), 40}) {
    SCOPED_TRACE(row);
    rows.DesigneModele(row);
    EXPECT_FALSE(rows.bAModele());
    EXPECT_EQ(rows.nGetPositionModele(), ox::kNoTemplate);
    CXError refused;
    EXPECT_EQ(rows.nAjoutePanneau(&refused), -1);
    EXPECT_EQ(refused.nIdentifiant, ox::kErrorPaneListNoTemplate);
  }
}

TEST(ControlsBelowAPaneList, FollowWhenBelowItsFirstHeightAndFreeToMove) {
  // The list stands at (100, 50) with a first-display height of 80: the zone starts at y 130.
  struct Case {
    const char* what;
    ox::ChampSousListe champ;
    bool follows;
  };
  auto at = [](int32_t x, int32_t y) {
    ox::ChampSousListe c;
    c.x = x;
    c.y = y;
    return c;
  };
  // Takes the control by value and sets one flag through a pointer to member, so each case differs
  // from a plain at(x, y) by that flag alone.
  auto with = [&](ox::ChampSousListe c, bool ox::ChampSousListe::* flag) {
    c.*flag = true;
    return c;
  };
  // The zone's top edge belongs to it: 50 + 80 = 130 follows. Its left edge is a fixed -30000 and
  // does not shift with the list's x of 100, as -30000 follows and -30001 does not. The flag cases
  // all use (100, 140), which follows without a flag, so the flag alone accounts for the refusal.
  const Case cases[] = {
      {"a label below", at(100, 140), true},
      {"on the zone's top edge", at(100, 130), true},
      {"beside the list, above its bottom", at(400, 100), false},
      {"above the list", at(100, 10), false},
      {"far to the left, within the span", at(100 - 30000, 200), true},
      {"on the zone's left edge, whatever the list's place", at(-30000, 200), true},
      {"past the zone's left edge", at(-30001, 200), false},
      {"past the span to the right", at(100 + 30000, 200), false},
      {"the list itself", with(at(100, 140), &ox::ChampSousListe::bEstLaListe), false},
      {"a dockable bar", with(at(100, 140), &ox::ChampSousListe::bBarreAncrable), false},
      {"in the list's group", with(at(100, 140), &ox::ChampSousListe::bMemeGroupe), false},
      {"placed by its container", with(at(100, 140), &ox::ChampSousListe::bPlaceParConteneur), false},
      {"keeps its place", with(at(100, 140), &ox::ChampSousListe::bGardeSaPlace), false},
      {"state bit 0", with(at(100, 140), &ox::ChampSousListe::bEtat0), false},
  };
  // The designed height of 999 must be ignored once a first height is known; if it were used, the
  // zone would start at 1049 and none of these controls would follow.
  for (const Case& c : cases) EXPECT_EQ(ox::bSuitLaListe(c.champ, 100, 50, 80, 999), c.follows) << c.what;
  // Before the first display the designed height stands in.
  EXPECT_FALSE(ox::bSuitLaListe(at(100, 140), 100, 50, -1, 120));
  // With -1 as first height, the zone starts at 50 + 120 = 170, so 170 follows and 140 does not.
  EXPECT_TRUE(ox::bSuitLaListe(at(100, 170), 100, 50, -1, 120));
}

// A pane's controls stand for the container's block here: one word that the reader checks.
constexpr uint32_t kControlsWord = 0xC0C0;
void WriteControls(CFluxMemoire& flux) { flux.EcritEntier(kControlsWord); }
// A wrong word here shows that the reader is out of step before any of the pane's fields are
// compared.
void ReadControls(CFluxMemoire& flux) { EXPECT_EQ(ox::nLitMot(flux), kControlsWord); }

// A pane record of any version, written by hand: the fields that the version has.
std::vector<uint32_t> PaneWords(uint32_t version, std::vector<uint32_t> fields, uint32_t extra = 0) {
  std::vector<uint32_t> words{version, kControlsWord};
  // The size is in bytes and counts its own word: two fields give 4 * (1 + 2) = 12. The extra
  // words are included, which lets a reader skip fields it does not know.
  const uint32_t size = uint32_t(4 * (1 + fields.size() + extra));
  words.push_back(size);
  words.insert(words.end(), fields.begin(), fields.end());
  for (uint32_t i = 0; i < extra; ++i) words.push_back(0xEEEE);
  return words;
}

void Put(CFluxMemoire& flux, const std::vector<uint32_t>& words) {
  for (uint32_t w : words) flux.EcritEntier(w);
}

TEST(PaneRecord, ReadsEveryVersionAndKeepsWhatAnOlderOneLacks) {
  struct Case {
    const char* what;
    std::vector<uint32_t> words;
    ox::PaneFields expected;
  };
  // The reader fills a pane that already holds these values, so a field absent from an older
  // version must come out unchanged: version 100 carries no height and leaves 23.
  const ox::PaneFields defaults{true, 23, true, ox::kPaneSelectedAutomatically};
  const Case cases[] = {
      {"version 100: the described flag only", PaneWords(100, {0}), {false, 23, true, -1}},
      {"version 101: the height", PaneWords(101, {1, 60}), {true, 60, true, -1}},
      {"version 102: the visible flag", PaneWords(102, {1, 60, 0}), {true, 60, false, -1}},
      {"version 103: the selection mode", PaneWords(103, {0, 60, 1, 1}), {false, 60, true, 1}},
      {"a newer writer's extra field is skipped", PaneWords(104, {1, 45, 1, 0}, 2), {true, 45, true, 0}},
  };
  for (const Case& c : cases) {
    CFluxMemoire flux;
    Put(flux, c.words);
    flux.EcritEntier(0x5151);  // what follows the record
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    flux.nRembobine();
    ox::PaneFields pane = defaults;
    ox::LitPanneau(flux, pane, ReadControls);
    EXPECT_EQ(pane.bDecrit, c.expected.bDecrit) << c.what;
    EXPECT_EQ(pane.nHauteur, c.expected.nHauteur) << c.what;
    EXPECT_EQ(pane.bVisible, c.expected.bVisible) << c.what;
    EXPECT_EQ(pane.nModeSelection, c.expected.nModeSelection) << c.what;
    // Reading the marker next proves that the reader stopped exactly at the record's end, neither
    // short of the extra words nor past them.
    EXPECT_EQ(ox::nLitMot(flux), 0x5151u) << c.what;
  }
  // What the library writes reads back whole.
  CFluxMemoire flux;
  ox::EcritPanneau(flux, {false, 37, false, ox::kPaneNeverSelected}, WriteControls);
  flux.nRembobine();
  ox::PaneFields pane;
  ox::LitPanneau(flux, pane, ReadControls);
  EXPECT_FALSE(pane.bDecrit);
  EXPECT_EQ(pane.nHauteur, 37);
  EXPECT_FALSE(pane.bVisible);
  EXPECT_EQ(pane.nModeSelection, ox::kPaneNeverSelected);
  EXPECT_EQ(flux.nReste(), 0u);
}

TEST(PaneListRecord, CarriesItsPanesTemplateAndHostOption) {
  CFluxMemoire flux;
  std::vector<int32_t> written;
  // The header holds the pane count, the template's position and the host option. The panes go
  // through the first callback and the template through the second.
  ox::EcritListePanneaux(
      flux, {2, 1, 0x77},
      [&](CFluxMemoire& f, int32_t i) { ox::EcritPanneau(f, {true, 30 + i, true, -1}, WriteControls); },
      [&](CFluxMemoire& f, int32_t) { ox::EcritPanneau(f, {true, 50, true, -1}, WriteControls); });
  flux.nRembobine();
  ox::PaneListRecord read;
  std::vector<int32_t> heights;
  // One reader serves both the panes and the template, so the order of the heights shows that the
  // template is read after the panes: 30, 31, then 50.
  auto pane = [&](CFluxMemoire& f, int32_t) {
    ox::PaneFields p;
    ox::LitPanneau(f, p, ReadControls);
    heights.push_back(p.nHauteur);
  };
  ox::LitListePanneaux(flux, read, pane, pane);
  EXPECT_EQ(read.nNbPanneaux, 2);
  EXPECT_EQ(read.nPositionModele, 1);
  EXPECT_EQ(read.nOptionHote, 0x77u);
  EXPECT_EQ(heights, (std::vector<int32_t>{30, 31, 50}));
  EXPECT_EQ(flux.nReste(), 0u);
}

TEST(PaneListRecord, VersionsOutsideItsRangeAreRefusedAndTheOldestKeepsTheHostOption) {
  struct Case {
    uint32_t version;
    uint32_t error;  // 0: read
  };
  // The versions lie on both sides of each end of the range. One that is too old and one that is
  // too new are refused with different errors.
  const Case cases[] = {{170199, 10014}, {170200, 0}, {170300, 0}, {170301, 10084}};
  for (const Case& c : cases) {
    CFluxMemoire flux;
    // No pane, no template, then the option when the version has it.
    Put(flux, {c.version, c.version >= ox::kPaneListVersionHostOption ? 16u : 12u, 0, 0xFFFFFFFF});
    // The option is the fourth word counted by the size, which is why the size is 16 with it and
    // 12 without.
    if (c.version >= ox::kPaneListVersionHostOption) flux.EcritEntier(5);
    flux.nRembobine();
    ox::PaneListRecord read;
    // Set beforehand to a value other than the 5 in the stream: 9 must survive when the version
    // has no option, and be replaced when it has one.
    read.nOptionHote = 9;
    uint32_t error = 0;
    try {
      // No callbacks are needed: the count is 0 and the position 0xFFFFFFFF, which is -1 as a
      // signed number, means no template.
      ox::LitListePanneaux(flux, read, nullptr, nullptr);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error) << c.version;
    if (!c.error) EXPECT_EQ(read.nOptionHote, c.version >= ox::kPaneListVersionHostOption ? 5u : 9u) << c.version;
  }
  // A pane count that the bytes left cannot hold is a cut record, read before any pane is made.
  CFluxMemoire flux;
  Put(flux, {ox::kPaneListVersion, 16, 1000000, 0xFFFFFFFF, 0});
  flux.nRembobine();
  ox::PaneListRecord read;
  int32_t made = 0;
  // The count must be checked against the bytes left before the loop starts; otherwise the
  // callback would run for panes that the stream does not hold.
  EXPECT_THROW(ox::LitListePanneaux(flux, read, [&](CFluxMemoire&, int32_t) { ++made; }, nullptr), CXError);
  EXPECT_EQ(made, 0);
}

TEST(PaneSelection, AClickSelectsUnlessAControlOfThePaneTakesIt) {
  // The button and the edit carry the same flags, so their type alone makes the difference below;
  // the two edits differ just in their first flag, which lets the click through.
  const ox::PaneControl label{1, false, false};
  const ox::PaneControl button{4, false, true};
  const ox::PaneControl edit{8, false, true};
  const ox::PaneControl check{5, false, false};
  const ox::PaneControl throughEdit{8, true, true};
  // Mode -1 leaves the choice to the pane's controls, and a single one that takes the click is
  // enough to refuse the selection.
  EXPECT_TRUE(ox::bPanneauSelectionnable(-1, {label, button}));
  EXPECT_FALSE(ox::bPanneauSelectionnable(-1, {label, edit}));
  EXPECT_FALSE(ox::bPanneauSelectionnable(-1, {check}));
  EXPECT_TRUE(ox::bPanneauSelectionnable(-1, {throughEdit}));
  // Modes 1 and 0 settle it whatever the controls: 1 selects despite the edit, and 0 refuses even
  // with a lone label. Another value, such as 7, still selects an empty pane.
  EXPECT_TRUE(ox::bPanneauSelectionnable(1, {label, edit}));
  EXPECT_FALSE(ox::bPanneauSelectionnable(0, {label}));
  EXPECT_TRUE(ox::bPanneauSelectionnable(7, {}));
}

}  // namespace
