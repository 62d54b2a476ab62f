// The list of panes' style: a new control's defaults, its record in every version, and what a row is drawn with.
#include <windows.h>
#include <gtest/gtest.h>

#include <ox220obj/frame_interface.h>
#include <ox220obj/pane_list_interface.h>

#include "controls/list/panes/pane_list.h"
#include "controls/list/panes/pane_style.h"
#include "core/streams/memory_stream.h"
#include "draw/fills/fill.h"
#include "draw/styles/versioned_record.h"

namespace {

// The defaults come from construction alone, with no later call. The selection's fill starts from
// the same orange as the frame's background, and each of its two colours equals its reference
// colour.
TEST(PaneStyle, ANewControlHasGreyLinesAndAnOrangeSelection) {
  CStyleListePanneaux style;
  EXPECT_EQ(style.nCouleurSeparateur, 0xCACACAu);
  EXPECT_EQ(style.nCouleurFondPanneau, 0xFF000001u);
  EXPECT_EQ(style.cadreSelection.nCouleurFond, 0xF58C05u);
  EXPECT_TRUE(style.cadreSelection.bAvecFond);
  CFond* fond = style.cadreSelection.pclGetFond();
  EXPECT_EQ(fond->nAngle, 90);
  EXPECT_EQ(fond->nCouleur1, 0xF58C05u);
  EXPECT_EQ(fond->nCouleurReference1, 0xF58C05u);
  EXPECT_EQ(fond->nCouleur2, 0xE65E01u);
  EXPECT_EQ(fond->nCouleurReference2, 0xE65E01u);
}

TEST(PaneStyle, ANewListOfPanesIsALightRoundedBoxWithoutCaption) {
  CElementStyleListePanneaux style(nullptr);
  // The look of a new control is put on by this call, and it covers the inherited list part as
  // well as the panes' own fields.
  style.AppliqueDefautsNouveau();
  EXPECT_EQ(style.cadreLigne.nGenre, 29);
  EXPECT_EQ(style.cadreLigne.nCouleurFond, 0xF7F7F7u);
  EXPECT_EQ(style.cadreLigne.nCouleurLigne, 0xAEA7A1u);
  EXPECT_EQ(style.cadreLigne.nLargeur, 1);
  EXPECT_EQ(style.cadreLigne.nHauteurCoin, 9);
  EXPECT_EQ(style.cadreLigne.nLargeurCoin, 9);
  EXPECT_EQ(style.ligne.nHauteur, 23);
  EXPECT_EQ(style.cadre().bLibelleVisible, 0);
  EXPECT_EQ(style.cadre().nGenre, 1);
  EXPECT_EQ(style.cadre().nCouleurFond, 0xFF000000u);
}

TEST(PaneStyle, ReadsBackWhatItWritesAndOlderVersionsKeepOrRestoreTheDefaults) {
  CStyleListePanneaux written;
  written.nCouleurSeparateur = 0x123456;
  written.nCouleurFondPanneau = 0x00FF00;
  written.cadreSelection.nCouleurFond = 0x0000FF;
  CFluxMemoire flux;
  written.Ecrit(flux);
  // A marker right behind the record: reading 0x5151 back after Lit shows that the reader consumed
  // exactly the record, neither stopping short nor running into what follows.
  flux.EcritEntier(0x5151);
  flux.nRembobine();
  CStyleListePanneaux read;
  read.Lit(flux);
  EXPECT_EQ(read.nCouleurSeparateur, 0x123456u);
  EXPECT_EQ(read.nCouleurFondPanneau, 0x00FF00u);
  EXPECT_EQ(read.cadreSelection.nCouleurFond, 0x0000FFu);
  EXPECT_EQ(ox::nLitMot(flux), 0x5151u);

  struct Case {
    uint32_t version;
    uint32_t separator;  // what the reader keeps
  };
  // Versions 1 and 2 carry only the separator; below 2 a new control's defaults replace it.
  for (const Case& c : {Case{2, 0x654321}, Case{1, 0xCACACA}}) {
    CFluxMemoire old;
    // Older records are laid out by hand, because Ecrit also stores the background and the
    // selection frame, which these versions lack.
    old.EcritEntier(c.version);
    old.EcritEntier(8);
    old.EcritEntier(0x654321);
    old.EcritEntier(0x5151);
    old.nRembobine();
    CStyleListePanneaux style;
    // A value that is neither the default nor in the record, so the outcome tells the two paths
    // apart: version 2 leaves 0x777777 alone, version 1 overwrites it with 0xFF000001.
    style.nCouleurFondPanneau = 0x777777;
    style.Lit(old);
    EXPECT_EQ(style.nCouleurSeparateur, c.separator) << c.version;
    EXPECT_EQ(style.cadreSelection.nCouleurFond, 0xF58C05u) << c.version;
    EXPECT_EQ(style.nCouleurFondPanneau, c.version == 1 ? 0xFF000001u : 0x777777u) << c.version;
    EXPECT_EQ(ox::nLitMot(old), 0x5151u) << c.version;
  }
}

// A whole element's record whose panes' part is of version 1 predates the list of panes' own look: the element
// reads as a new control's, its list part too; from version 2 the list part stays as written.
TEST(PaneStyle, AnElementOfVersionOneTakesANewControlsLookWhole) {
  for (const uint32_t version : {1u, 2u}) {
    CElementStyleListePanneaux written(nullptr);
    // Both values differ from a new control's 23 and 29, so a reset on reading can't be mistaken
    // for the values kept.
    written.ligne.nHauteur = 40;
    written.cadreLigne.nGenre = 1;
    CFluxMemoire flux;
    // The qualified call writes the list part alone, so a panes' part of a chosen version can be
    // appended by hand behind it.
    written.CElementStyleListe::Ecrit(flux);
    flux.EcritEntier(version);
    flux.EcritEntier(8);
    flux.EcritEntier(0x654321);
    flux.EcritEntier(0x5151);
    flux.nRembobine();
    CElementStyleListePanneaux read(nullptr);
    read.Lit(flux);
    EXPECT_EQ(ox::nLitMot(flux), 0x5151u) << version;
    // The list part is read before the version of the panes' part is known, so 40 has to be
    // replaced by 23 afterwards when that version proves to be 1.
    EXPECT_EQ(read.ligne.nHauteur, version == 1 ? 23 : 40) << version;
    EXPECT_EQ(read.cadreLigne.nGenre, version == 1 ? 29 : 1) << version;
    EXPECT_EQ(read.panneaux.nCouleurSeparateur, version == 1 ? 0xCACACAu : 0x654321u) << version;
  }
}

// Three independent decisions: the fill depends on the colour, the selection frame needs a
// selected row that is not being edited, and the separator needs a further row below and a colour
// other than 0xFF000000.
TEST(PaneStyle, ARowIsFilledFramedAndSeparatedByItsStateAndPlace) {
  struct Case {
    const char* what;
    uint32_t colour;
    bool selected, edited;
    int64_t row, count;
    uint32_t separator;
    ox::DessinLignePanneau expected;
  };
  // The colour is handed back unchanged even when nothing is filled, so bRemplit must be tested
  // before nCouleur is used. Rows count from 0: with 3 rows, row 2 is the last and gets no
  // separator.
  const Case cases[] = {
      {"a plain row", 0xFF000000, false, false, 0, 3, 0xCACACA, {false, 0xFF000000, false, true}},
      {"a coloured row", 0x00FF00, false, false, 1, 3, 0xCACACA, {true, 0x00FF00, false, true}},
      {"no colour", 0xFFFFFFFF, false, false, 1, 3, 0xCACACA, {false, 0xFFFFFFFF, false, true}},
      {"the window's colour", 0xF4800000, false, false, 1, 3, 0xCACACA, {false, 0xF4800000, false, true}},
      {"selected at run time", 0xFF000000, true, false, 1, 3, 0xCACACA, {false, 0xFF000000, true, true}},
      {"selected while edited", 0xFF000000, true, true, 1, 3, 0xCACACA, {false, 0xFF000000, false, true}},
      {"the last row", 0xFF000000, false, false, 2, 3, 0xCACACA, {false, 0xFF000000, false, false}},
      {"a default separator", 0xFF000000, false, false, 0, 3, 0xFF000000, {false, 0xFF000000, false, false}},
  };
  for (const Case& c : cases) {
    const ox::DessinLignePanneau d = ox::DecideDessinLigne(c.colour, c.selected, c.edited, c.row, c.count, c.separator);
    EXPECT_EQ(d.bRemplit, c.expected.bRemplit) << c.what;
    EXPECT_EQ(d.nCouleur, c.expected.nCouleur) << c.what;
    EXPECT_EQ(d.bCadreSelection, c.expected.bCadreSelection) << c.what;
    EXPECT_EQ(d.bSeparateur, c.expected.bSeparateur) << c.what;
  }
}

}  // namespace

// The style element's interface object reaches the list element's parts and the panes' own: the selection frame,
// the separator and the panes' background, stored as given.
TEST(PaneStyleInterface, ReachesTheListsPartsAndThePanesOwn) {
  CElementStyleListePanneaux style(nullptr);
  style.AppliqueDefautsNouveau();
  auto* face = static_cast<IElementStyleListePanneaux*>(style.pclGetInterface());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetHauteurLigne(), 23) << "the list's part: a new list of panes' row height";
  ICadre* frame = face->pclGetInterfaceCadreSelection();
  ASSERT_NE(frame, nullptr);
  // The same address means that the interface works on the style's own frame, not on a copy.
  EXPECT_EQ(frame->pclGetCadre(), &style.panneaux.cadreSelection);
  frame->Libere();
  EXPECT_EQ(face->nGetCouleurSeparateur(), 0xCACACAu);
  // The setter does not interpret this value; it is DecideDessinLigne that takes 0xFF000000 to
  // mean no separator.
  face->SetCouleurSeparateur(0xFF000000u);
  EXPECT_EQ(style.panneaux.nCouleurSeparateur, 0xFF000000u) << "stored as given, the default colour too";
  EXPECT_EQ(face->nGetCouleurFondPanneau(), 0xFF000001u);
  face->SetCouleurFondPanneau(0x123456u);
  EXPECT_EQ(style.panneaux.nCouleurFondPanneau, 0x123456u);
  // Released last, as the calls above go through it, and while the style it came from still
  // exists.
  face->Libere();
}
