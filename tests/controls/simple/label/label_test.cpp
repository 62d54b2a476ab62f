// The static text: its value and NULL text, its display masks, its description block (pinned by hand-assembled
// bytes), and what it shows on screen when the application changes it.
#include "label_fixture.h"

#include "bridge/context/application_texts.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_formatting.h"
#include "controls/simple/label/label_effects.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"

namespace ox::test {
namespace {

// Gives the identifier of a caught error as an unsigned number, so that the version test can
// compare it with the expected error constant.
uint32_t NumeroErreur(const CXError& erreur) { return erreur.nIdentifiant; }

// Base of the tests that need no screen. They write and read properties through values, hence the
// conversions that SetUp asks for.
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test's body from running, so no test here has to check for the
    // conversions itself. TearDown still runs after a skip.
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
  }
  // The application's texts are set through free functions and belong to no label, so they would
  // outlast the test that sets them. Both are taken back here, whether or not the test reached its
  // end.
  void TearDown() override {
    ox::SetTexteApplication(ox::kTexteNull, nullptr);
    ox::SetTexteApplication(ox::kTexteNonFormate, nullptr);
  }
};

TEST_F(LabelTest, IsMadeByItsFactoryTypeAndNeverTakesTheFocus) {
  Libelle l = NouveauLibelle();
  EXPECT_EQ(l->nGetType(), ox::kTypeLibelle);
  EXPECT_EQ(l->nGetIdTexteType(), ox::kTexteTypeLibelle);
  EXPECT_EQ(l->pclGetChampLibelle(), l.get());
  // Being able to take the focus and standing in the tab order are two separate answers, and a
  // label must say no to both.
  EXPECT_FALSE(l->bPeutPrendreFocus());
  EXPECT_FALSE(l->Focus().bDansOrdreTab);
  EXPECT_EQ(l->pclGetStyleLibelle()->cadre().nModeLibelle, ox::kCaptionInside);
  EXPECT_TRUE(l->bSupporteIdentifiant(18, ox::kIdentifierListFirst));
  EXPECT_TRUE(l->bSupporteIdentifiant(0, ox::kIdentifierListSecond));
}

// Follows one label through a text, then NULL, then a text again. Value and Caption read the same
// text, while a NULL value shows the text set for the application in its place.
TEST_F(LabelTest, ValueIsTheTextAndNullShowsTheApplicationsText) {
  ox::SetTexteApplication(ox::kTexteNull, L"<null>");
  Libelle l = NouveauLibelle();
  Ecrit(*l, Property::Value, L"Total");
  EXPECT_EQ(Texte(*l, Property::Value), L"Total");
  EXPECT_EQ(Texte(*l, Property::Caption), L"Total");

  // The value carries both a text and the NULL mark. The mark wins: "ignored" must not appear, and
  // the label shows "<null>" instead.
  CValeur nul(L"ignored");
  nul.AjouteDrapeaux(VAL_BLANC);
  l->SetProprieteParId(Property::Value, nul);
  CValeur lu;
  l->GetProprieteParId(Property::Value, lu);
  EXPECT_TRUE(lu.nType() & VAL_BLANC) << "the value reads back as NULL";
  // A formatting rule reads the value without its NULL mark, so that its comparisons see the empty text.
  CCibleMefChamp cible(*l);
  CValeur regle;
  ASSERT_TRUE(cible.bGetPropriete(static_cast<int32_t>(Property::Value), regle, 0));
  EXPECT_FALSE(regle.nType() & VAL_BLANC);
  EXPECT_STREQ(l->pszGetTexte(), L"<null>");
  EXPECT_EQ(Texte(*l, Property::DisplayedValue), L"<null>");

  // Writing an ordinary text is enough to end the NULL state; nothing has to clear the mark first.
  Ecrit(*l, Property::Value, L"Again");
  EXPECT_FALSE(l->bNull());
  EXPECT_STREQ(l->pszGetTexte(), L"Again");
}

// A label lets the mouse through, unless the application has code for one of its hover events; code for another of
// its events does not keep it.
TEST_F(LabelTest, LetsTheMouseThroughUnlessItsHoverEventsHaveCode) {
  Libelle libelle = NouveauLibelle();
  FenetreTest fenetre(L"Hover", nullptr);
  libelle->Hierarchie().pclFenetreMere = &fenetre;
  const uint64_t id = libelle->nGetIdentifiant();
  // The test window's runtime answers from this list of control and event pairs. A click alone is
  // listed first, which shows that the hover check looks at the event and not just at whether the
  // label has code.
  fenetre.runtime.codeEvenements = {{id, ox::kEventClick}};
  EXPECT_TRUE(libelle->bTransparentSourisLibelle());
  for (const int32_t event : {ox::kEventHoverEnter, ox::kEventHoverLeave}) {
    // The assignment replaces the whole list, so each of the two hover events is tried alone:
    // either one is enough to keep the mouse.
    fenetre.runtime.codeEvenements = {{id, event}};
    EXPECT_FALSE(libelle->bTransparentSourisLibelle()) << event;
  }
  // The window is declared after the label and so is destroyed before it. Clearing the pointer
  // keeps the label from holding the address of a destroyed window while it is itself destroyed.
  libelle->Hierarchie().pclFenetreMere = nullptr;
}

// Both directions are refused by a false return. The properties are tried one by one with a fresh
// value and error, so that a refusal leaves nothing behind for the next.
TEST_F(LabelTest, PopupMenuUserValueAndTabNumberAreNotAvailable) {
  Libelle l = NouveauLibelle();
  for (Property p : {Property::PopupMenu, Property::UserValue, Property::TabNumber}) {
    CValeur valeur(1);
    CXError erreur;
    EXPECT_FALSE(l->bSetProprieteParId(p, valeur, &erreur)) << int(p);
    EXPECT_FALSE(l->bGetProprieteParId(p, valeur, &erreur)) << int(p);
  }
}

// Choosing a mask kind does three things at once: it replaces the text by the kind's default,
// installs the kind's mask and turns rich text off. The order of the writes matters, since a
// caption written before the kind is lost.
TEST_F(LabelTest, MaskKindsGiveTheirDefaultTextAndMask) {
  struct Case {
    int32_t kind;
    const wchar_t* text;
    const wchar_t* mask;
  };
  // The numeric kinds 1 and 4 start from "0", while the date, time and duration masks of kinds 2,
  // 3 and 5 start from an empty text.
  const Case cases[] = {
      {1, L"0", L"9999999999"},
      {2, L"", L"JJ/MM/AAAA"},
      {3, L"", L"HH:MM"},
      {4, L"0", L"999 999 999 999 999.99 $"},
      {5, L"", L"+2J j HH h MM m SS s CC"},
  };
  for (const Case& c : cases) {
    // A new label for each kind starts from kind 0, with a caption and rich text of its own, so
    // nothing left by the previous kind can satisfy the checks.
    Libelle l = NouveauLibelle();
    Ecrit(*l, Property::Caption, L"before");
    Ecrit(*l, Property::RichText, 1);
    Ecrit(*l, Property::InputType, c.kind);
    EXPECT_EQ(Entier(*l, Property::InputType), c.kind);
    EXPECT_EQ(Texte(*l, Property::Caption), c.text) << c.kind;
    EXPECT_EQ(Texte(*l, Property::InputMask), c.mask) << c.kind;
    EXPECT_EQ(Entier(*l, Property::RichText), 0) << "a mask turns rich text off";
    EXPECT_NE(l->pclGetMasque(), nullptr) << c.kind;
  }
}

// A date's or a time's display mask is kept; a number's mask is not one to change.
TEST_F(LabelTest, OnlyADateOrTimeTakesADisplayMaskAndTwoFlagsReadBack) {
  Libelle date = NouveauLibelle();
  Ecrit(*date, Property::InputType, 2);
  Ecrit(*date, Property::DisplayFormat, L"MM/JJ/AAAA");
  EXPECT_EQ(Texte(*date, Property::DisplayFormat), L"MM/JJ/AAAA");
  Libelle number = NouveauLibelle();
  Ecrit(*number, Property::InputType, 1);
  // The number's mask is read before the attempt and compared after it, so the test shows that the
  // write is ignored without fixing what the mask is.
  const std::wstring before = Texte(*number, Property::DisplayFormat);
  Ecrit(*number, Property::DisplayFormat, L"MM/JJ/AAAA");
  EXPECT_EQ(Texte(*number, Property::DisplayFormat), before);
  // Each flag is read, set and cleared in turn, so that a flag that could only be switched on, or
  // that always read as 1, would be noticed.
  for (Property flag : {Property::RichTextSwitch, Property::CellProperty303}) {
    EXPECT_EQ(Entier(*date, flag), 0) << int(flag);
    Ecrit(*date, flag, 1);
    EXPECT_EQ(Entier(*date, flag), 1) << int(flag);
    Ecrit(*date, flag, 0);
    EXPECT_EQ(Entier(*date, flag), 0) << int(flag);
  }
}

// Kind 6 lies just past the last known kind, 5, and kind 0 is the one that a new label already
// has. Neither may touch the caption, rich text or mask.
TEST_F(LabelTest, AnUnknownOrRepeatedMaskKindChangesNothing) {
  Libelle l = NouveauLibelle();
  Ecrit(*l, Property::Caption, L"kept");
  Ecrit(*l, Property::RichText, 1);
  Ecrit(*l, Property::InputType, 6);
  Ecrit(*l, Property::InputType, 0);
  EXPECT_EQ(Texte(*l, Property::Caption), L"kept");
  EXPECT_EQ(Entier(*l, Property::RichText), 1) << "kind 0 keeps rich text";
  EXPECT_EQ(Entier(*l, Property::InputMask), 0);

  Ecrit(*l, Property::InputType, 1);
  // Kind 1 has just set the text to "0". After "42" is written, a second write of kind 1 would
  // bring "0" back if it ran the reset again.
  Ecrit(*l, Property::Caption, L"42");
  Ecrit(*l, Property::InputType, 1);
  EXPECT_EQ(Texte(*l, Property::Caption), L"42") << "setting the current kind again does not reset the text";
}

// Without a mask kind, an empty mask or the number 0 takes the display mask away; with a kind, a mask is kept.
TEST_F(LabelTest, AnEmptyOrZeroDisplayMaskClearsItOnlyWithoutAMaskKind) {
  Libelle l = NouveauLibelle();
  Ecrit(*l, Property::InputMask, L"999");
  EXPECT_EQ(Texte(*l, Property::InputMask), L"999");
  // The number 0 stands for "no mask" here. Afterwards the property reads as the number 0, and
  // therefore as the text "0", not as an empty text.
  Ecrit(*l, Property::InputMask, 0);
  EXPECT_EQ(Entier(*l, Property::InputMask), 0);
  EXPECT_EQ(Texte(*l, Property::InputMask), L"0");
  EXPECT_EQ(l->pclGetMasque(), nullptr);
  // The mask is put back first, so that the empty text has something to clear and the check does
  // not pass on the strength of the earlier 0.
  Ecrit(*l, Property::InputMask, L"999");
  Ecrit(*l, Property::InputMask, L"");
  EXPECT_EQ(l->pclGetMasque(), nullptr);

  // Same write of 0 as before, but now with a numeric kind. The check asks only that a mask
  // remains, not which one.
  Ecrit(*l, Property::InputType, 1);
  Ecrit(*l, Property::InputMask, L"999,99");
  EXPECT_EQ(Texte(*l, Property::InputMask), L"999,99");
  Ecrit(*l, Property::InputMask, 0);
  EXPECT_NE(l->pclGetMasque(), nullptr) << "a numeric label keeps a mask";
}

// Compares what is stored with what is shown. The mask applies to the shown text only, and three
// inputs go round its digits: 0 and NULL, which show nothing, and the application's own
// unformatted text, which is shown unchanged.
TEST_F(LabelTest, TheShownTextIsFormattedThroughTheMask) {
  Libelle l = NouveauLibelle();
  l->CreeVue();
  Ecrit(*l, Property::Caption, L"As it is");
  EXPECT_STREQ(l->pszGetTexteAffiche(), L"As it is") << "no mask";

  Ecrit(*l, Property::InputType, 1);
  Ecrit(*l, Property::Value, 0);
  EXPECT_STREQ(l->pszGetTexteAffiche(), L"") << "0 is empty for a numeric mask";
  CValeur nul(L"");
  nul.AjouteDrapeaux(VAL_BLANC);
  l->SetProprieteParId(Property::Value, nul);
  EXPECT_STREQ(l->pszGetTexteAffiche(), L"") << "so is NULL";

  // The mask has ten places and the number four digits: the shown value is not padded to the
  // mask's length.
  Ecrit(*l, Property::Value, 1234);
  EXPECT_EQ(Texte(*l, Property::DisplayedValue), L"1234");

  ox::SetTexteApplication(ox::kTexteNonFormate, L"n/a");
  Ecrit(*l, Property::Value, L"n/a");
  EXPECT_STREQ(l->pszGetTexteAffiche(), L"n/a") << "the application's unformatted text stays as it is";
}

// A real keeps the decimals that its mask shows, and two more where the mask shows a percentage, whose value is
// multiplied by 100 on screen.
TEST_F(LabelTest, ARealKeepsTheDecimalsThatItsMaskShows) {
  struct Case {
    const wchar_t* mask;
    double value;
    const wchar_t* shown;
  };
  // With "999,99", 1.23456 keeps two decimals and shows 1.23. With "999,99 %", 0.123456 keeps two
  // plus two, becoming 0.1235, and shows 12.35 %. With "999 %", 0.256 keeps none plus two,
  // becoming 0.26, and shows 26 %. Without the two extra decimals, the last case would round to 0
  // or 1 before the multiplication.
  const Case cases[] = {
      {L"999,99", 1.23456, L"1.23"},
      {L"999,99 %", 0.123456, L"12.35 %"},
      {L"999 %", 0.256, L"26 %"},
  };
  for (const Case& c : cases) {
    Libelle l = NouveauLibelle();
    l->CreeVue();
    Ecrit(*l, Property::InputType, 1);
    Ecrit(*l, Property::InputMask, c.mask);
    CValeur valeur(c.value);
    l->SetProprieteParId(Property::Value, valeur);
    EXPECT_STREQ(l->pszGetTexteAffiche(), c.shown) << c.mask;
  }
}

// The properties are checked on the style, which is what the drawing uses, and not only by reading
// them back.
TEST_F(LabelTest, AlignmentEllipsisAndMarginsGoToTheStyle) {
  Libelle l = NouveauLibelle();
  Ecrit(*l, Property::HorizontalAlignment, ox::kCentre);
  Ecrit(*l, Property::VerticalAlignment, ox::kBas);
  EXPECT_EQ(l->pclGetStyleLibelle()->cadre().styleLibelle.nGetAlignementH(), ox::kCentre);
  EXPECT_EQ(l->pclGetStyleLibelle()->cadre().styleLibelle.nGetAlignementV(), ox::kBas);

  Ecrit(*l, Property::Ellipsis, ox::kEllipseFin);
  Ecrit(*l, Property::Ellipsis, 7);
  EXPECT_EQ(Entier(*l, Property::Ellipsis), ox::kEllipseFin) << "an unknown mode is ignored";

  // These four properties are the left, top, right and bottom margins, in the order of a RECT's
  // members, although two of their names do not say so. The loop writes 3, 4, 5 and 6, so that two
  // swapped sides would show.
  const Property marges[] = {Property::StyleLength, Property::TextMarginTop, Property::Spacing,
                             Property::TextMarginBottom};
  for (int i = 0; i < 4; ++i) Ecrit(*l, marges[i], 3 + i);
  const RECT& m = l->pclGetStyleLibelle()->cadre().margesInterieures;
  EXPECT_EQ(m.left, 3);
  EXPECT_EQ(m.top, 4);
  EXPECT_EQ(m.right, 5);
  EXPECT_EQ(m.bottom, 6);
  EXPECT_EQ(Entier(*l, Property::Spacing), 5);
}

// When a window is resized, pixels may be kept only if they are still right at the new size. The
// label widens from 100 to 150: left-aligned text stays where it was, centred text moves by 25,
// and text cut with an ellipsis may have room for more. In the last two cases the rectangle comes
// back empty, so that everything is drawn again.
TEST_F(LabelTest, AResizeKeepsPixelsOnlyWhenTheTextStaysInPlace) {
  struct Case {
    const char* what;
    int32_t horizontal;
    int32_t ellipsis;
    bool keeps;
  };
  const Case cases[] = {
      {"left-aligned", ox::kGauche, 0, true},
      {"centred", ox::kCentre, 0, false},
      {"with an ellipsis", ox::kGauche, ox::kEllipseFin, false},
  };
  for (const Case& c : cases) {
    Libelle l = NouveauLibelle();
    Ecrit(*l, Property::Caption, L"Text");
    Ecrit(*l, Property::HorizontalAlignment, c.horizontal);
    Ecrit(*l, Property::Ellipsis, c.ellipsis);
    RECT destination{}, source{};
    l->CalculeRectsValides(RECT{0, 0, 100, 20}, RECT{0, 0, 150, 20}, destination, source);
    EXPECT_EQ(!IsRectEmpty(&destination), c.keeps) << c.what;
    // What is kept ends at the old width, 100; the 50 new columns were never drawn and cannot be
    // part of it.
    if (c.keeps) EXPECT_EQ(destination.right, 100) << c.what;
  }
}

// ---- The description block

// A label's description: the common part as a fresh label writes it, then the block that the test gives.
CFluxMemoire Description(const std::vector<uint32_t>& bloc) {
  CFluxMemoire flux;
  Libelle source = NouveauLibelle();
  source->SauveDescription(flux, source.get());
  for (uint32_t mot : bloc) flux.EcritEntier(mot);
  flux.nRembobine();
  // The type word comes first in a saved list; a description starts after it.
  flux.Positionne(4, 0);
  return flux;
}

// Saves a label whose settings differ from those of a new one, then loads it into another. Nothing
// may be left in the stream: a remainder would mean that the writer and the reader disagree on the
// layout.
TEST_F(LabelTest, SavedDescriptionReadsBackTheSameLabel) {
  Libelle a = NouveauLibelle();
  Ecrit(*a, Property::Caption, L"Saved");
  // This write already replaces "Saved" by "0", so the caption is gone before the description is
  // written.
  Ecrit(*a, Property::InputType, 1);
  Ecrit(*a, Property::Ellipsis, ox::kEllipseMot);
  Ecrit(*a, Property::RichTextSwitch, 1);
  a->SetGenreEffet(ox::kEffetDefilant);
  CValeur pas(7);
  // The parameter is written under one name and read back below as "NombrePixel": both names reach
  // the same setting, and the value 7 has to come through either way.
  a->SetParametreEffet(L"NumberOfPixels", pas);
  CFluxMemoire flux;
  a->SauveDescriptionType(flux);
  flux.nRembobine();
  flux.Positionne(4, 0);

  Libelle b = NouveauLibelle();
  b->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(Texte(*b, Property::Caption), L"0") << "the mask kind set the default text";
  EXPECT_EQ(Entier(*b, Property::InputType), 1);
  EXPECT_EQ(Texte(*b, Property::InputMask), L"9999999999");
  EXPECT_EQ(Entier(*b, Property::Ellipsis), ox::kEllipseMot);
  EXPECT_EQ(Entier(*b, Property::RichTextSwitch), 1);
  EXPECT_EQ(b->nGetGenreEffet(), ox::kEffetDefilant);
  CValeur lu;
  b->GetParametreEffet(L"NombrePixel", lu);
  EXPECT_EQ(nValeurEntier(lu), 7);
}

// The auxiliary record that the runtime fills is saved with the label once in use, and read back whole; the label
// after it in the same list still reads from the right place.
TEST_F(LabelTest, TheAuxiliaryRecordInUseIsSavedAndReadBack) {
  // Both numbers and the text are given values that a new record would be unlikely to hold by
  // itself. The negative number checks the sign, and the accented letters check that the text
  // survives the stream's encoding.
  Libelle a = NouveauLibelle();
  CEnregistrementAuxiliaire* pclAuxiliaire = a->pclGetAuxiliaire();
  pclAuxiliaire->nValeur1 = 7;
  pclAuxiliaire->nValeur2 = -3;
  pclAuxiliaire->sTexte.Affecte(L"Layer \u00e9t\u00e9");
  Libelle suivant = NouveauLibelle();
  Ecrit(*suivant, Property::Caption, L"Next");
  CFluxMemoire flux;
  a->SauveDescriptionType(flux);
  // The second label goes straight after the first in the same stream, so a record whose written
  // length were wrong would spoil the reading of this one.
  suivant->SauveDescriptionType(flux);
  flux.nRembobine();

  Libelle b = NouveauLibelle();
  flux.Positionne(4, 0);
  b->ChargeDescriptionType(flux);
  const CEnregistrementAuxiliaire* pclLu = b->pclGetAuxiliaire();
  EXPECT_EQ(pclLu->nValeur1, 7);
  EXPECT_EQ(pclLu->nValeur2, -3);
  EXPECT_STREQ(pclLu->sTexte.pszOuVide(), L"Layer \u00e9t\u00e9");
  Libelle c = NouveauLibelle();
  // The second argument picks the entry in the list: 0 was the first label and 1 is the one after
  // it. The read is therefore positioned afresh instead of relying on where the first one stopped.
  flux.Positionne(4, 1);
  c->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(Texte(*c, Property::Caption), L"Next");
}

TEST_F(LabelTest, VersionTwoBlockHoldsOnlyTheEffect) {
  // {size, version 2, described on, kind 3 (blinking), its block: {0, size, {0, size, two-way, loop, reverse,
  // period}, colour}}.
  const std::vector<uint32_t> bloc = {52, 2, 1, 3, 0, 32, 0, 20, 0, 1, 0, 450, 0x0000FF};
  CFluxMemoire flux = Description(bloc);
  Libelle l = NouveauLibelle();
  l->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(Entier(*l, Property::InitialAnimation), 1);
  // An ASSERT and not an EXPECT: the cast below is valid only for the blinking effect, so the test
  // must stop here for any other kind.
  ASSERT_EQ(l->nGetGenreEffet(), ox::kEffetClignotant);
  auto* effet = static_cast<CEffetTexteClignotant*>(l->pclEffet());
  EXPECT_EQ(effet->nGetCouleur(), 0x0000FFu);
  EXPECT_EQ(effet->nGetPeriode(), 450);
  // A block this old carries no mask, so the label stays at kind 0.
  EXPECT_EQ(Entier(*l, Property::InputType), 0);
}

TEST_F(LabelTest, AnEffectOfAnUnknownKindIsSteppedOver) {
  // {size, version 3, described off, kind 7, a block of 12 bytes from its size word, ellipsis}.
  const std::vector<uint32_t> bloc = {36, 3, 0, 7, 0, 12, 0xAAAA, 0xBBBB, uint32_t(ox::kEllipseChemin)};
  CFluxMemoire flux = Description(bloc);
  Libelle l = NouveauLibelle();
  l->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(l->nGetGenreEffet(), ox::kEffetAucun);
  EXPECT_EQ(Entier(*l, Property::Ellipsis), ox::kEllipseChemin);
}

TEST_F(LabelTest, VersionFiveBlockAddsTheDisplayFlagButNoMask) {
  // The effect kind is 0, so no effect block follows and the ellipsis comes at once. The last
  // word, 1, is what RichTextSwitch reads. Seven words make the 28 bytes.
  const std::vector<uint32_t> bloc = {28, 5, 0, 0, uint32_t(ox::kEllipseFin), 0, 1};
  CFluxMemoire flux = Description(bloc);
  Libelle l = NouveauLibelle();
  l->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(Entier(*l, Property::Ellipsis), ox::kEllipseFin);
  EXPECT_EQ(Entier(*l, Property::RichTextSwitch), 1);
  EXPECT_EQ(l->nGetGenreEffet(), ox::kEffetAucun);
}

TEST_F(LabelTest, BlockVersionsOutsideTheRangeAreRefused) {
  // Version 0 is too old and 102 too new, and each has its own error. The block is otherwise well
  // formed, three words for 12 bytes, so that the version alone is the reason for the refusal.
  for (auto [version, erreur] : {std::pair{0u, ox::kErrorRecordTooOld}, std::pair{102u, ox::kErrorRecordTooNew}}) {
    CFluxMemoire flux = Description({12, version, 0});
    Libelle l = NouveauLibelle();
    try {
      l->ChargeDescriptionType(flux);
      // Reached only if the load did not throw. Without this line, a version accepted by mistake
      // would pass the test unnoticed.
      ADD_FAILURE() << "version " << version << " was read";
    } catch (const CXError& e) {
      EXPECT_EQ(NumeroErreur(e), uint32_t(erreur));
    }
  }
}

// Saves a label with a mask kind and an effect, so that the cuts fall inside optional parts as
// well, then loads each shortened copy. Whatever the offset, the load must throw and not return a
// half-read label.
TEST_F(LabelTest, ACutBlockIsAnErrorAtEveryOffset) {
  Libelle a = NouveauLibelle();
  Ecrit(*a, Property::InputType, 2);
  a->SetGenreEffet(ox::kEffetClignotant);
  CFluxMemoire entier;
  a->SauveDescriptionType(entier);
  const uint32_t n = entier.nRembobine();
  // The first cut keeps just the type word, 4 bytes, because the stream is positioned after that
  // word before loading. The whole length n is left out, since that description is complete and
  // would load.
  for (uint32_t coupe = 4; coupe < n; ++coupe) {
    CFluxMemoire flux;
    flux.Ecrit(entier.pDonnees(), coupe);
    flux.nRembobine();
    flux.Positionne(4, 0);
    Libelle l = NouveauLibelle();
    bool refuse = false;
    try {
      l->ChargeDescriptionType(flux);
    } catch (const CXError&) {
      refuse = true;
    }
    // An EXPECT lets the loop go on, so that one run reports all the offsets where a cut goes
    // unnoticed.
    EXPECT_TRUE(refuse) << "cut at " << coupe << " of " << n;
  }
}

// ---- On screen

using WarmUp = LabelOnScreen;
// Does the work that happens once for the process before the other screen tests start. The alias
// gives this test a suite of its own, registered ahead of LabelScreen, and googletest runs suites
// in that order unless told to shuffle. It has to stay above them.
TEST_F(WarmUp, PaintsALabelOnce) {
  CChampLibelle& l = Add(RECT{10, 10, 200, 40}, L"Warm");
  Repaint();
  // The first scrolling frame asks the display for its vertical blank once for the process.
  l.SetGenreEffet(ox::kEffetDefilant);
  Ecrit(l, Property::Animated, 1);
  Repaint();
  // The first rich text loads the rich-edit library.
  Ecrit(l, Property::RichText, 1);
  Ecrit(l, Property::Caption, L"{\\rtf1 warm}");
  Repaint();
}

using LabelScreen = LabelOnScreen;

TEST_F(LabelScreen, ShowsItsTextOverTheWindowBehindIt) {
  CChampLibelle& l = Add(RECT{90, 20, 300, 50}, L"Hello, label");
  Repaint();
  auto shot = Shot();
  EXPECT_TRUE(SaveSheet(*shot, L"label_plain"));
  EXPECT_GT(Ink(*shot, RECT{90, 20, 300, 50}), 40) << "the text is drawn";
  // This point lies inside the label's rectangle but beside the text, so a label that filled its
  // background would fail here.
  EXPECT_EQ(shot->Pixel(95, 45), kBlue) << "the window shows through around the text";
  EXPECT_EQ(shot->Pixel(120, 46), kYellow) << "and so does its band";
  // Below the label only the window draws. No ink there shows that the count ignores the window's
  // own colours, which the other ink checks rely on.
  EXPECT_EQ(Ink(*shot, RECT{0, 60, 320, 200}), 0);
  wchar_t classe[32] = {};
  GetClassNameW(l.hGetHwnd(), classe, 32);
  EXPECT_EQ(_wcsicmp(classe, L"STATIC"), 0) << "a label's window is of the system's static class";
}

TEST_F(LabelScreen, ACaptionSetAtRunTimeIsRepaintedAtOnce) {
  CChampLibelle& l = Add(RECT{10, 20, 310, 50}, L"Short");
  Repaint();
  const int avant = Ink(*Shot(), RECT{10, 20, 310, 50});
  Ecrit(l, Property::Caption, L"A much longer caption than before");
  // Settle is used here, not Repaint: the new text must appear because the label itself asked to
  // be drawn again. A forced repaint would hide a missing request.
  Settle();
  auto shot = Shot();
  EXPECT_TRUE(SaveSheet(*shot, L"label_changed"));
  EXPECT_GT(Ink(*shot, RECT{10, 20, 310, 50}), avant * 2) << "no one asked for a repaint";

  // The same text again asks for no repaint.
  Ecrit(l, Property::Caption, L"A much longer caption than before");
  EXPECT_FALSE(GetUpdateRect(l.hGetHwnd(), nullptr, FALSE));
}

// Goes through the properties on one label and compares, after each write, whether Windows holds
// an update region for it. Each write leaves its value behind for the next, so the order of the
// cases counts: the unknown ellipsis mode comes after a valid one, and the alignments are still in
// force for the drawing check at the end.
TEST_F(LabelScreen, AWriteAsksForARepaintOnlyWhenItChangesWhatIsShown) {
  struct Case {
    Property property;
    int32_t value;
    bool repaints;
  };
  const Case cases[] = {
      {Property::HorizontalAlignment, ox::kDroite, true},
      {Property::VerticalAlignment, ox::kBas, true},
      {Property::Ellipsis, ox::kEllipseFin, true},
      {Property::Ellipsis, 7, false},  // not a mode
      {Property::TextMarginTop, 4, true},
      {Property::RichTextSwitch, 1, true},
      {Property::CellProperty303, 1, true},
      {Property::Options, ox::kOptionHorsEcran, true},
      {Property::InitialAnimation, 1, false},
  };
  CChampLibelle& l = Add(RECT{10, 20, 310, 50}, L"Moved about");
  for (const Case& c : cases) {
    Settle();
    // Empties the update region, so that whatever is found after the write was caused by that
    // write alone.
    ValidateRect(l.hGetHwnd(), nullptr);
    Ecrit(l, c.property, c.value);
    EXPECT_EQ(GetUpdateRect(l.hGetHwnd(), nullptr, FALSE) != FALSE, c.repaints)
        << "property " << int(c.property) << " = " << c.value;
  }
  // Right-aligned and at the bottom, the text has left the label's left half.
  Ecrit(l, Property::Options, 0);
  Repaint();
  auto shot = Shot();
  EXPECT_EQ(Ink(*shot, RECT{10, 20, 150, 50}), 0);
  EXPECT_GT(Ink(*shot, RECT{160, 20, 310, 50}), 40);
}

TEST_F(LabelScreen, AGreyedLabelDrawsItsTextGreyed) {
  CChampLibelle& actif = Add(RECT{10, 20, 300, 50}, L"Same text");
  CChampLibelle& grise = Add(RECT{10, 70, 300, 100}, L"Same text");
  grise.SetEtat(ox::kStateGreyed);
  EXPECT_TRUE(grise.bEstInactif());
  Repaint();
  auto shot = Shot();
  EXPECT_TRUE(SaveSheet(*shot, L"label_greyed"));
  // The darkest pixel of each text: black for the active label, a grey for the greyed one.
  auto sombre = [&](RECT r) {
    int minimum = 255;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = shot->Pixel(x, y);
        // The label lets the window show through, so pixels in the window's two colours are passed
        // over; a dark one among them could otherwise be taken for the darkest pixel of the text.
        if (c == kBlue || c == kYellow) continue;
        minimum = std::min(minimum, (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
      }
    return minimum;
  };
  EXPECT_LT(sombre(RECT{10, 20, 300, 50}), 40);
  EXPECT_GT(sombre(RECT{10, 70, 300, 100}), 80);
  (void)actif;
}

TEST_F(LabelScreen, AnOffScreenLabelIsDrawnFromItsCacheAndIsOpaque) {
  CChampLibelle& l = Add(RECT{10, 20, 200, 50}, L"Cached");
  Ecrit(l, Property::Options, ox::kOptionHorsEcran);
  // Only the one bit is compared, so other options held in the same number do not matter.
  EXPECT_EQ(Entier(l, Property::Options) & ox::kOptionHorsEcran, ox::kOptionHorsEcran);
  EXPECT_FALSE(l.bFondTransparent());
  Repaint();
  EXPECT_NE(l.CacheHorsEcran().hDC, nullptr) << "the cache was made";
  auto shot = Shot();
  EXPECT_TRUE(SaveSheet(*shot, L"label_offscreen"));
  // The threshold is far above that of a plain label, because here the background counts as well
  // as the letters.
  EXPECT_GT(Ink(*shot, RECT{10, 20, 200, 50}), 200) << "the cache's background and text";
  Ecrit(l, Property::Caption, L"Changed");
  // Checked straight after the write with no repaint between, so the cache is freed by the change
  // itself and not by the next drawing.
  EXPECT_EQ(l.CacheHorsEcran().hDC, nullptr) << "a change frees the cache, so that it is drawn again";
}

TEST_F(LabelScreen, AnOffScreenLabelShowsANewAlignment) {
  CChampLibelle& l = Add(RECT{10, 20, 310, 50}, L"Left");
  Ecrit(l, Property::Options, ox::kOptionHorsEcran);
  Repaint();
  // The text's pixels: those that differ from the cache's background, read at the label's corner.
  const auto text = [&](RECT rect) {
    auto shot = Shot();
    const COLORREF background = shot->Pixel(11, 21);
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
      for (int x = rect.left; x < rect.right; ++x) n += shot->Pixel(x, y) != background;
    return n;
  };
  EXPECT_GT(text(RECT{10, 20, 160, 50}), 0);
  EXPECT_EQ(text(RECT{160, 20, 310, 50}), 0);
  Ecrit(l, Property::HorizontalAlignment, ox::kDroite);
  Settle();
  // The label runs from 10 to 310, so 160 is its middle. The text must have left the first half as
  // well as reached the second: a cache that was not drawn again would still show it on the left.
  EXPECT_EQ(text(RECT{10, 20, 160, 50}), 0) << "the old picture was kept";
  EXPECT_GT(text(RECT{160, 20, 310, 50}), 0);
}

TEST_F(LabelScreen, ABackgroundColourFillsTheLabel) {
  CChampLibelle& l = Add(RECT{10, 20, 200, 60}, L"On green");
  CValeur vert(static_cast<int32_t>(kGreen));
  l.SetProprieteParId(Property::BackgroundColour, vert);
  Repaint();
  auto shot = Shot();
  EXPECT_TRUE(SaveSheet(*shot, L"label_green"));
  // Two points near opposite corners show that the fill covers the label and not just the text's
  // surroundings; the point at (5, 5) lies outside and must keep the window's colour.
  EXPECT_EQ(shot->Pixel(12, 22), kGreen);
  EXPECT_EQ(shot->Pixel(195, 55), kGreen);
  EXPECT_EQ(shot->Pixel(5, 5), kBlue);
}

TEST_F(LabelScreen, BlinkingShowsTheTextInTheBlinkColourEveryOtherTick) {
  CChampLibelle& l = Add(RECT{10, 20, 300, 60}, L"Blinking text");
  Ecrit(l, Property::Caption, L"Blinking text");
  l.SetGenreEffet(ox::kEffetClignotant);
  CValeur rouge(static_cast<int32_t>(kRed));
  l.SetParametreEffet(L"Couleur", rouge);
  Ecrit(l, Property::Animated, 1);
  // Animated is what starts the timer. Its identifier must not be 0, since the messages below use
  // it to stand for ticks.
  ASSERT_NE(l.nGetIdMinuterieEffet(), 0u);
  Repaint();
  auto normal = Shot();
  // The tick is sent directly, so the test decides when the phase changes and does not wait for
  // the period.
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  Settle();
  auto rouge1 = Shot();
  EXPECT_TRUE(SaveSheet(*rouge1, L"label_blink"));
  int rouges = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 10; x < 300; ++x) rouges += rouge1->Pixel(x, y) == kRed ? 1 : 0;
  EXPECT_GT(rouges, 20) << "phase 1 draws in the blink colour";
  int rougesAvant = 0;
  for (int y = 20; y < 60; ++y)
    for (int x = 10; x < 300; ++x) rougesAvant += normal->Pixel(x, y) == kRed ? 1 : 0;
  EXPECT_EQ(rougesAvant, 0);
  // A second tick brings the phase from 1 back to 0, and switching Animated off then removes the
  // timer.
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  EXPECT_EQ(l.pclGetVueLibelle()->nPhase, 0);
  Ecrit(l, Property::Animated, 0);
  EXPECT_EQ(l.nGetIdMinuterieEffet(), 0u);
}

TEST_F(LabelScreen, ScrollingMovesTheTextLeftAndBringsItBackFromTheRight) {
  CChampLibelle& l = Add(RECT{10, 20, 210, 50}, L"Ticker tape");
  l.SetGenreEffet(ox::kEffetDefilant);
  CValeur pas(10);
  l.SetParametreEffet(L"NombrePixel", pas);
  CValeur lent(60000);  // only the ticks that the test sends
  l.SetParametreEffet(L"Duration", lent);
  Ecrit(l, Property::Animated, 1);
  Repaint();
  // The rightmost column with ink in the label.
  auto droite = [&](const MemoryBitmap& shot) {
    for (int x = 209; x >= 10; --x)
      if (Ink(shot, RECT{x, 20, x + 1, 50}) > 0) return x;
    return -1;
  };
  // Taken before the first tick. The text must start well inside the label, or a shift of 10
  // columns could not be measured.
  const int avant = droite(*Shot());
  ASSERT_GT(avant, 20) << "the text starts at the left edge";
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  EXPECT_EQ(l.pclGetVueLibelle()->nPhase, 10);
  Settle();
  auto apres = Shot();
  EXPECT_TRUE(SaveSheet(*apres, L"label_scroll"));
  EXPECT_EQ(droite(*apres), avant - 10) << "the text moved left by one step";
  // Past the text's width the offset wraps: the text comes in from the right edge.
  l.pclGetVueLibelle()->nPhase = 10000;
  Repaint();
  // The offset is read after the repaint, because it is the drawing that wraps it: 10000 is far
  // past the end of the text and comes back as a negative number.
  const int entree = l.pclGetVueLibelle()->nPhase;
  EXPECT_LT(entree, -190) << "minus the width of the text area";
  EXPECT_EQ(Ink(*Shot(), RECT{10, 20, 210, 50}), 0) << "just outside the right edge";
  // A positive offset moves the text left, so a negative one places it to the right. From about
  // minus the 200 pixels of the area, one step of 10 brings the first 10 columns of the text in,
  // within the last 20 that are checked.
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  Settle();
  EXPECT_GT(Ink(*Shot(), RECT{190, 20, 210, 50}), 0) << "its start shows at the right edge";
}

// Rich text makes the label's window again; the new window has the label's view, whose offset the effect moves,
// and a rich text scrolling upwards comes round after the height of its content, not of the whole area.
TEST_F(LabelScreen, ARichTextScrollsUpwardsAndComesRoundAfterItsOwnHeight) {
  CChampLibelle& l = Add(RECT{10, 20, 210, 140}, L"plain");
  Ecrit(l, Property::RichText, 1);
  Ecrit(l, Property::Caption, L"{\\rtf1 one\\par two}");
  ASSERT_TRUE(l.bTexteRiche());
  // Checked before the effect is used: a missing view must stop the test here, since the offset is
  // read through this pointer below.
  ASSERT_NE(l.pclGetVueLibelle(), nullptr) << "the window made again for rich text has no view";
  l.SetGenreEffet(ox::kEffetDefilant);
  CValeur haut(ox::kVersHaut), lent(60000), pas(4);
  l.SetParametreEffet(L"Sens", haut);
  l.SetParametreEffet(L"Duration", lent);  // only the ticks that the test sends
  l.SetParametreEffet(L"NombrePixel", pas);
  Ecrit(l, Property::Animated, 1);
  ASSERT_NE(l.nGetIdMinuterieEffet(), 0u);
  Repaint();
  EXPECT_GT(Ink(*Shot(), RECT{10, 20, 210, 140}), 0) << "the rich text shows at offset 0";
  // One tick moves the offset by the step of 4 set above, as it does for plain text, only along
  // the height.
  SendMessageW(l.hGetHwnd(), WM_TIMER, l.nGetIdMinuterieEffet(), 0);
  EXPECT_EQ(l.pclGetVueLibelle()->nPhase, 4) << "the tick moves the view's offset";
  // Two lines are far shorter than the 120 pixels of the area: an offset of 80 has taken them out at the top.
  l.pclGetVueLibelle()->nPhase = 80;
  Repaint();
  EXPECT_LT(l.pclGetVueLibelle()->nPhase, -100) << "the offset wraps to minus the area's height";
  EXPECT_EQ(Ink(*Shot(), RECT{10, 20, 210, 140}), 0) << "just below the area";
}

}  // namespace
}  // namespace ox::test
