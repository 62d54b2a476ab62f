// Style element records: hand-made records of every version form, write-read-write byte for byte, versions
// out of range, and cuts at every offset.
#include "draw/elements/style_element.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "bridge/context/application_context.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/barcode_element.h"
#include "draw/elements/button_element.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/control_elements.h"
#include "draw/elements/menu_option_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/window_elements.h"
#include "draw/styles/versioned_record.h"
#include "element_records.h"

namespace {

// Writes the part that an element record of a kind starts with: the base's version, an empty name, the caption's
// frame and the four words after it.
Record& SharedPart(Record& record) { return record.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0); }
Record& SharedPart(Record&& record) { return SharedPart(record); }

TEST(StyleElement, HandMadeBaseRecordOfTheCurrentVersion) {
  const Bytes record = Record()
                           .Word(7005)
                           .Text(L"Title")
                           .Caption()
                           .Word(0)
                           .Word(36)
                           .Word(70)
                           .Word(1)
                           .Word(2401)
                           .Word(20)
                           .Word(1)
                           .Word(34)
                           .Word(5)
                           .Word(6)
                           .bytes();
  auto element = ReadBefore<CElementStyle>(record);
  EXPECT_STREQ(element->nom().psz(), L"Title");
  EXPECT_FALSE(element->bOption());
  EXPECT_EQ(element->nOpacite(), 30);
  ASSERT_NE(element->pclGetAnimations()->pclCherche(34), nullptr);
  EXPECT_EQ(element->pclGetAnimations()->pclCherche(34)->valeur2, 6);
  CFluxMemoire out;
  element->Ecrit(out);
  EXPECT_EQ(BytesOf(out), record);
}

TEST(StyleElement, OlderVersionsLoadAndStopAtTheNextRecord) {
  // No version word: the record starts with its name and is read as 7000 (no option, no block).
  auto old = ReadBefore<CElementStyle>(Record().Text(L"Old").Caption().bytes());
  EXPECT_STREQ(old->nom().psz(), L"Old");
  EXPECT_TRUE(old->bOption());
  EXPECT_EQ(old->nVersionLue(), 7000u);
  // 7002: a block holding only its size.
  auto sized = ReadBefore<CElementStyle>(Record().Word(7002).Text(L"").Caption().Word(0).Word(4).bytes());
  EXPECT_FALSE(sized->bOption());
  EXPECT_EQ(sized->nOpacite(), 100);
  // A newer writer's extra bytes inside the block are skipped.
  auto newer = ReadBefore<CElementStyle>(
      Record().Word(7101).Text(L"").Caption().Word(1).Word(20).Word(0).Word(0).Word(99).Word(99).bytes());
  EXPECT_EQ(newer->nVersionLue(), 7101u);
}

TEST(StyleElement, VersionsOutOfRange) {
  struct Case {
    std::function<void(CFluxMemoire&)> read;
    Bytes record;
    uint32_t error;
  } cases[] = {
      {[](CFluxMemoire& s) { CElementStyle(nullptr).Lit(s); }, Record().Word(7102).bytes(), 10084},
      {[](CFluxMemoire& s) { CElementStyleEtats(nullptr).Lit(s); },
       Record().Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(101).bytes(), 10084},
      {[](CFluxMemoire& s) { CElementStyleEtats(nullptr).Lit(s); },
       Record().Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(uint32_t(-1)).bytes(), 10014},
      {[](CFluxMemoire& s) { CElementStyleBarreOutils(nullptr).Lit(s); }, Record().Word(701).bytes(), 10014},
      {[](CFluxMemoire& s) { CElementStyleConteneur(nullptr).Lit(s); },
       Record().Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(0x12345EF3).Word(899).bytes(),
       10014},
      {[](CFluxMemoire& s) { CElementStyleConteneur(nullptr).Lit(s); },
       Record().Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(0x12345EF3).Word(1001).bytes(),
       10084},
      // A bar code element takes a word other than its own version for the start of the shared part.
      {[](CFluxMemoire& s) { CElementStyleCodeBarre(nullptr).Lit(s); }, Record().Word(7102).bytes(), 10084},
  };
  for (Case& c : cases) {
    Stream in(c.record);
    EXPECT_EQ(ErrorOf([&] { c.read(in.stream); }), c.error);
  }
}

TEST(StyleElement, BarcodeElementRecords) {
  // The older form has no version word: the shared part alone, read from its first byte, and no effect.
  auto old = ReadBefore<CElementStyleCodeBarre>(
      Record().Word(7005).Text(L"B").Caption().Word(1).Word(12).Word(0).Word(0).bytes());
  EXPECT_STREQ(old->nom().psz(), L"B");
  EXPECT_FALSE(old->bEffet());
  // Made new, its caption goes over several lines and draws an ampersand as itself.
  CElementStyleCodeBarre fresh(nullptr);
  EXPECT_TRUE(fresh.cadre().styleLibelle.bMultiligne());
  EXPECT_FALSE(fresh.cadre().styleLibelle.bPrefixe());

  // 701: the flag, then the effect behind its own version word, which is passed over unchecked.
  auto marked = ReadBefore<CElementStyleCodeBarre>(
      SharedPart(Record().Word(701)).Word(1).Word(123).Word(1).Word(2).Word(3).Word(4).Word(5).Word(6).bytes());
  ASSERT_TRUE(marked->bEffet());
  EXPECT_EQ(std::vector<int32_t>(marked->pclEffet()->reglages, marked->pclEffet()->reglages + 6),
            (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  ExpectRoundTripAndCuts(*marked);
  // Cleared, the effect is released and the record ends at the flag; set again, it has the defaults.
  marked->SetEffet(false);
  EXPECT_EQ(marked->pclEffet(), nullptr);
  ExpectRoundTripAndCuts(*marked);
  marked->SetEffet(true);
  EXPECT_EQ(std::vector<int32_t>(marked->pclEffet()->reglages, marked->pclEffet()->reglages + 6),
            (std::vector<int32_t>{50, 5, 2, 2, 6, 6}));

  // Its frames are its own, then those of its scroll bars; its animation event is 24.
  int frames = 0;
  marked->PourChaqueCadre([&](CCadre&) { ++frames; });
  int barFrames = 0;
  marked->etats.PourChaqueCadre([&](CCadre&) { ++barFrames; });
  EXPECT_EQ(frames, 1 + barFrames);
  EXPECT_EQ(marked->pnGetEvenementsAnimation()[0], 24);
  EXPECT_EQ(marked->pnGetEvenementsAnimation()[1], ox::kFinEvenements);
  // Its animation settings start with that event alone, whose first value says it does not animate.
  CParamAnimations* animations = fresh.pclGetAnimations();
  ASSERT_EQ(animations->entrees().size(), 1u);
  EXPECT_EQ(animations->entrees()[0].evenement, 24);
  EXPECT_EQ(animations->entrees()[0].valeur1, -1);
  EXPECT_EQ(animations->entrees()[0].valeur2, 0);
}

TEST(StyleElement, ScrollBarRecordOfVersionOne) {
  CElementStyleEtats defaults(nullptr);
  const Bytes record =
      SharedPart(Record()).Word(1).Frame().Word(2).Word(3).Frame(14).Frame(14).Frame(14).Word(0x123456).bytes();
  auto element = ReadBefore<CElementStyleEtats>(record);
  EXPECT_EQ(element->nMargeH, 2);
  EXPECT_EQ(element->nMargeV, 3);
  EXPECT_EQ(element->nCouleurFleches, 0x123456u);
  EXPECT_FALSE(element->bANomImage(true));
  element->SetImageVerticale(L"skin.png");
  element->SetRect(RECT{0, 0, 100, 20});
  ExpectRoundTripAndCuts(*element);
}

TEST(StyleElement, WindowKindsRecords) {
  // Label of the old form (no version word): a base record and no effect.
  auto label = ReadBefore<CElementStyleFenetre>(
      Record().Word(7005).Text(L"L").Caption().Word(1).Word(12).Word(0).Word(0).bytes());
  EXPECT_FALSE(label->bEffet());
  EXPECT_TRUE(label->cadre().styleLibelle.bPrefixe());
  // An application that shows the "&" of its labels as typed has the prefix processing of a label cleared.
  {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    gpclContexteApplication->SetLibellesSansPrefixe(1);
    CFluxMemoire written;
    label->Ecrit(written);
    Stream again(BytesOf(written));
    CElementStyleFenetre plainAmpersand(nullptr);
    plainAmpersand.Lit(again.stream);
    gpclContexteApplication->nLibereReference();
    EXPECT_FALSE(plainAmpersand.cadre().styleLibelle.bPrefixe());
  }
  label->SetEffet(true);
  label->pclEffet()->reglages[5] = 9;
  ExpectRoundTripAndCuts(*label);

  // Internal window without the magic word: the next record starts right after the base record.
  auto plain = ReadBefore<CElementStyleConteneur>(
      Record().Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).bytes());
  EXPECT_EQ(plain->nCouleur, 0xFF000001u);
  // Extension 902 keeps its colour before the block.
  CElementStyleEtats bar(nullptr);
  Record r902;
  r902.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(0x12345EF3).Word(902);
  bar.Ecrit(r902.stream);
  r902.Word(0xABCDEF).Word(4);
  auto old = ReadBefore<CElementStyleConteneur>(r902.bytes());
  EXPECT_EQ(old->nCouleur, 0xABCDEFu);
  old->nCouleur = 0x111111;
  CFluxMemoire base;
  old->CElementStyle::Ecrit(base);
  ExpectRoundTripAndCuts(*old, base.nTaille());  // the base record alone is a record without extension

  CElementStyleBarreOutils dock(nullptr);
  dock.cadre2.nCouleurFond = 0x445566;
  ExpectRoundTripAndCuts(dock);
  CElementStyleFondFenetre background(nullptr);
  background.nCouleurEspaceTravail = 0x10;
  ExpectRoundTripAndCuts(background);
}

TEST(StyleElement, SizesAndEmptyAnimations) {
  CElementStyle element(nullptr);
  element.nom().Affecte(L"abcd");
  EXPECT_EQ(element.nTailleMemoire(1), 4u);
  // Settings that exist but hold nothing are written as no settings.
  CParamAnimations* animations = element.pclGetAnimations();
  animations->Vide();
  CFluxMemoire out;
  element.Ecrit(out);
  const Bytes bytes = BytesOf(out);
  uint32_t flag;
  memcpy(&flag, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(flag, 0u);
  ExpectRoundTripAndCuts(element);
}

}  // namespace

namespace {

TEST(MenuOptionElement, StateRecordsOfEveryVersion) {
  CElementStyleOptionMenu element(nullptr);
  EXPECT_TRUE(element.bParDefaut());
  element.etat(1).SetCouleur(RGB(1, 2, 3));
  element.etat(3).SetCouleur(RGB(7, 7, 7));
  CFluxMemoire first;
  element.EcritEtats(first);
  uint32_t version;
  memcpy(&version, first.pDonnees(), 4);
  EXPECT_EQ(version, 7202u);
  const Bytes written = BytesOf(first);
  Stream in(written);
  CElementStyleOptionMenu copy(nullptr);
  copy.LitEtats(in.stream);
  EXPECT_EQ(in.stream.nReste(), 0u);
  EXPECT_EQ(copy.etat(3).nGetCouleur(), RGB(7, 7, 7));
  CFluxMemoire second;
  copy.EcritEtats(second);
  EXPECT_EQ(BytesOf(second), written);
  for (size_t n = 0; n < written.size(); ++n) {
    Stream cut(Bytes(written.begin(), written.begin() + ptrdiff_t(n)));
    CElementStyleOptionMenu target(nullptr);
    EXPECT_ANY_THROW(target.LitEtats(cut.stream)) << n;
  }

  // Version 7201 ends after the flag; its states 3 and 4 are derived from 1 and 2.
  Record old;
  old.Word(7201);
  element.etat(1).Ecrit(old.stream);
  element.etat(2).Ecrit(old.stream);
  old.Word(0);
  Stream oldIn(old.bytes());
  CElementStyleOptionMenu derived(nullptr);
  derived.LitEtats(oldIn.stream);
  EXPECT_EQ(oldIn.stream.nReste(), 0u);
  EXPECT_EQ(derived.etat(3).nGetCouleur(), RGB(1, 2, 3));
  EXPECT_TRUE(derived.bEtatsDerives());
  CFluxMemoire again;
  derived.EcritEtats(again);
  EXPECT_EQ(BytesOf(again), old.bytes());  // derived states keep the version they were read with

  CTampon buffer;
  element.EcritTampon(buffer);
  CElementStyleOptionMenu fromBuffer(nullptr);
  fromBuffer.LitTampon(buffer);
  EXPECT_EQ(fromBuffer.etat(1).nGetCouleur(), RGB(1, 2, 3));
}

// A buffer cut anywhere is refused, and the element keeps every state it had.
TEST(MenuOptionElement, ACutBufferIsRefusedAndChangesNothing) {
  CElementStyleOptionMenu source(nullptr);
  source.etat(1).SetCouleur(RGB(1, 2, 3));
  source.etat(3).SetCouleur(RGB(4, 5, 6));  // states that are not derived: the record has its block
  CTampon full;
  source.EcritTampon(full);
  ASSERT_GT(full.nTaille(), 8u);
  for (uint32_t size = 0; size < full.nTaille(); ++size) {
    SCOPED_TRACE(size);
    const CTampon cut(full.pOctets(), size);
    CElementStyleOptionMenu target(nullptr);
    target.etat(2).SetCouleur(RGB(7, 8, 9));
    target.etat(4).SetCouleur(RGB(10, 11, 12));
    CFluxMemoire before;
    target.EcritEtats(before);
    EXPECT_THROW(target.LitTampon(cut), CXError);
    CFluxMemoire after;
    target.EcritEtats(after);
    EXPECT_EQ(BytesOf(after), BytesOf(before));
  }
}

}  // namespace

namespace {

TEST(CheckBoxElement, OldVersionsAndRoundTrip) {
  auto base = [](Record& r) { r.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0); };
  CStyleTexte style(nullptr);
  {
    // The byte after the base record is 5: no version byte, 5 is the kind.
    Record r;
    base(r);
    const uint8_t kind = 5;
    r.stream.Ecrit(&kind, 1);
    r.Frame().Word(0x11).Word(0x22);
    style.Ecrit(r.stream);
    auto element = ReadBefore<CElementStyleInterrupteur>(r.bytes());
    EXPECT_EQ(element->nGenre, 5);
    EXPECT_EQ(element->nCouleur1, 0x11u);
    EXPECT_EQ(element->nCouleur3, 0xF1000000u);
    EXPECT_EQ(element->nTaille, 64);
  }
  {
    Record r;
    base(r);
    const uint8_t head[] = {10, 3};
    r.stream.Ecrit(head, 2);
    r.Frame().Word(0x11).Word(0x22);
    // A text style record of version 603 whose font is marked as doubled.
    CStyleTexte marked(nullptr);
    marked.SetEffet(1);
    CFluxMemoire styleRecord;
    marked.Ecrit(styleRecord);
    Bytes styleBytes = BytesOf(styleRecord);
    styleBytes[0] = 603 & 0xFF;
    styleBytes[1] = 603 >> 8;
    r.stream.Ecrit(styleBytes.data(), uint32_t(styleBytes.size()));
    r.Word(1);
    r.Word(0x33).Word(0x44);
    auto element = ReadBefore<CElementStyleInterrupteur>(r.bytes());
    EXPECT_EQ(element->nCouleur3, 0x33u);
    // The box's text style takes the caption's size state (none in this record), not a mark of its own.
    EXPECT_EQ(element->nEtatTailleLibelle(), -1);
    EXPECT_EQ(element->style1.police().nEtatDoubleTaille(), -1);
    EXPECT_EQ(element->nCouleur4, 0x44u);
    EXPECT_EQ(element->nDrapeau1, 1);
    EXPECT_EQ(element->nTaille, 64);
  }
  CElementStyleInterrupteur element(nullptr);
  element.SetNombre(0);
  EXPECT_EQ(element.nNombre, 1);
  element.nMot1 = 2;
  element.sImage.Affecte(L"box.png");
  element.rect = RECT{1, 2, 3, 4};
  element.nCouleur7 = 0x77;
  ExpectRoundTripAndCuts(element);
}

}  // namespace

namespace {

TEST(ControlElements, RoundTripsAndOlderForms) {
  CElementStyleCurseur slider(nullptr);
  slider.nCouleur = 0x123;
  slider.image2.nGenre = 3;
  ExpectRoundTripAndCuts(slider);
  CElementStyleCurseurRotatif rotary(nullptr);
  rotary.nMot3 = 7;
  ExpectRoundTripAndCuts(rotary);
  CElementStyleOnglet toolbox(nullptr);
  toolbox.nMot4 = 9;
  ExpectRoundTripAndCuts(toolbox);
  CElementStyleSpin spin(nullptr);
  ExpectRoundTripAndCuts(spin);
  spin.sTexte.Affecte(L"up");
  ExpectRoundTripAndCuts(spin);
  CElementStyleConteneurBase container(nullptr);
  container.nCouleur = 0x99;
  ExpectRoundTripAndCuts(container);

  // A spin record of an element without text carries the empty tag and no block.
  CElementStyleSpin empty(nullptr);
  CFluxMemoire out;
  empty.Ecrit(out);
  uint32_t tail[5];
  memcpy(tail, out.pDonnees() + out.nTaille() - sizeof tail, sizeof tail);
  EXPECT_EQ(tail[0], 0xFBADC0DEu);
  // An old spin record starts with colour 1.
  Record old;
  old.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0).Word(0xFF000000).Word(1).Word(2).Word(3);
  auto read = ReadBefore<CElementStyleSpin>(old.bytes());
  EXPECT_EQ(read->nCouleur1, 0xFF000000u);
  EXPECT_EQ(read->nCouleur4, 3u);
  // A container under a base record of version 7003 is the base record alone.
  Record base;
  base.Word(7003).Text(L"").Caption().Word(1).Word(8).Word(0);
  auto container7003 = ReadBefore<CElementStyleConteneurBase>(base.bytes());
  EXPECT_EQ(container7003->nCouleur, 0xFF000001u);
  // A slider record of sub-version 1 leaves its frames; the thumb still takes image parameters 2.
  Record s1;
  s1.Word(7005).Text(L"").Caption().Word(1).Word(12).Word(0).Word(0);
  CParamImage parameters;
  parameters.Ecrit(s1.stream);
  parameters.nGenre = 2;
  parameters.Ecrit(s1.stream);
  s1.Word(1).Word(0x55);
  auto oldSlider = ReadBefore<CElementStyleCurseur>(s1.bytes());
  EXPECT_EQ(oldSlider->nCouleur, 0x55u);
  EXPECT_EQ(oldSlider->imageCurseur.nGenre, 2);
}

}  // namespace

namespace {

TEST(ButtonElement, RecordsOfOldAndCurrentVersions) {
  CElementStyleBouton element(nullptr);
  element.etat(2).valeur1 = 7;
  element.nom().Affecte(L"Send");
  element.SetOpacite(40);
  element.SetModeFond(ox::kFondNeufZones);
  CImageCadre* nineZone = element.imageCadre.get();
  element.SetModeFond(ox::kFondNeufZones);
  EXPECT_EQ(element.imageCadre.get(), nineZone);  // made once
  EXPECT_EQ(nineZone->bRepeteHautBas, 1);
  EXPECT_EQ(nineZone->bRepeteGaucheDroite, 0);
  EXPECT_EQ(nineZone->bRepeteCentre, 0);
  element.SetExtras(true);
  EXPECT_EQ(element.etat(1).supplement2.reglages[9], 1000);
  ExpectRoundTripAndCuts(element);
  element.SetModeFond(ox::kFondBouton2);
  element.SetExtras(false);
  ExpectRoundTripAndCuts(element);

  // Version 258: seven old states, of which the first, third and fifth are kept and the fourth state copies the
  // first; no block, so every state takes the values of state 0 (the defaults here).
  Record old;
  old.Word(258).Word(1).Word(5).Word(6).Word(1);
  CParamImage parameters;
  parameters.Ecrit(old.stream);
  parameters.Ecrit(old.stream);
  old.Word(0).Word(0);
  CStyleTexte style(nullptr);
  for (int oldState = 0; oldState < 7; ++oldState) {
    old.Frame(ox::kFrameRaised3D + oldState);
    style.SetCouleurFond(0x100 + uint32_t(oldState));
    style.Ecrit(old.stream);
  }
  old.Word(0x123).Word(0x6);  // outline colour; flags: bit 1, bit 2
  auto read = ReadBefore<CElementStyleBouton>(old.bytes());
  EXPECT_EQ(read->nReglage1, 5);
  EXPECT_EQ(read->nCouleurContour, 0x123u);
  EXPECT_EQ(read->nModeFond, ox::kFondBouton1);
  EXPECT_EQ(read->bDrapeau5, 1);
  EXPECT_FALSE(read->bOption());
  EXPECT_EQ(read->etat(3).valeur2, 1);
  const int32_t keptFrom[4] = {0, 2, 4, 0};
  for (int32_t state = 0; state < 4; ++state) {
    EXPECT_EQ(read->etat(state).cadre.nGenre, ox::kFrameRaised3D + keptFrom[state]) << state;
    EXPECT_EQ(read->etat(state).style.nGetCouleurFond(), 0x100u + uint32_t(keptFrom[state])) << state;
  }

  Stream tooNew(Record().Word(514).Word(0).bytes());
  EXPECT_EQ(ErrorOf([&] { CElementStyleBouton(nullptr).Lit(tooNew.stream); }), 10084u);

  // The record keeps the transparency: any opacity, however far from 0 to 100, writes and reads back as it was.
  for (int32_t opacity : {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -5, 250}) {
    CElementStyleBouton distant(nullptr);
    distant.SetOpacite(opacity);
    ExpectRoundTripAndCuts(distant);
    CFluxMemoire written;
    distant.Ecrit(written);
    Stream again(BytesOf(written));
    CElementStyleBouton read(nullptr);
    read.Lit(again.stream);
    EXPECT_EQ(read.nOpacite(), opacity);
  }
  // Margins past the bound read as the bound: a damaged record's made the button's face overflow a coordinate.
  CElementStyleBouton wide(nullptr);
  wide.nMargeH = std::numeric_limits<int32_t>::max();
  wide.nMargeV = std::numeric_limits<int32_t>::min();
  CFluxMemoire wideRecord;
  wide.Ecrit(wideRecord);
  Stream wideStream(BytesOf(wideRecord));
  CElementStyleBouton bounded(nullptr);
  bounded.Lit(wideStream.stream);
  EXPECT_EQ(bounded.nMargeH, ox::kStyleMostLength);
  EXPECT_EQ(bounded.nMargeV, -ox::kStyleMostLength);
}

}  // namespace
