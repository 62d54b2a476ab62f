// The library's own readers take the style records that the authoring layer writes: each record is read to its
// last byte and gives back what was designed.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "control_records.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/label/label.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/button_element.h"
#include "draw/elements/window_elements.h"
#include "draw/text/text_style.h"
#include "record_writer.h"
#include "style_records.h"
#include "window_records.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace ox::authoring {
namespace {

// A memory stream holding the bytes, at its start.
class Stream {
 public:
  // Writing leaves the position behind the last byte; without going back to the start, a reader
  // would find nothing left to read.
  explicit Stream(const RecordWriter& out) {
    stream.Ecrit(out.Bytes().data(), static_cast<uint32_t>(out.Size()));
    stream.Positionne(0, 0);
  }
  CFluxMemoire stream;
};

// The name is copied into a string before the local `LOGFONTW` goes away.
std::wstring Face(CStyleTexte& style) {
  LOGFONTW font{};
  style.GetLogFont96(font);
  return font.lfFaceName;
}

TEST(RecordsRead, TheButtonElementGivesEveryStateItsFontColourAndBackground) {
  ButtonElementRecord record;
  // Every state is filled, not just the first, so that a reader that slips by a few bytes shows up
  // as a wrong value in a later state.
  for (ButtonState& state : record.states) {
    state.text.font.face = L"Tahoma";
    state.text.font.weight = 700;
    state.text.font.colour = Rgb(10, 20, 30);
    state.frame.background = Rgb(200, 210, 220);
  }
  record.haloHorizontal = 3;
  RecordWriter out;
  record.Write(out);
  Stream in(out);
  CElementStyleBouton element(nullptr);
  element.Lit(in.stream);
  // Nothing may remain: bytes left over would mean that writer and reader disagree on the record's
  // length, even if the values checked below happened to match.
  EXPECT_EQ(in.stream.nReste(), 0u);
  for (int32_t state = 0; state < ButtonElementRecord::kStates; ++state) {
    EXPECT_EQ(Face(element.etat(state).style), L"Tahoma");
    EXPECT_EQ(element.etat(state).style.nGetCouleur(), Rgb(10, 20, 30));
    EXPECT_EQ(element.etat(state).cadre.nCouleurFond, Rgb(200, 210, 220));
  }
  // The record's `haloHorizontal` is what the reader keeps as `nMargeH`.
  EXPECT_EQ(element.nMargeH, 3);
  // The test never sets the opacity; 100 is what a record left at its defaults reads back as.
  EXPECT_EQ(element.nOpacite(), 100);
}

TEST(RecordsRead, TheLabelElementGivesItsCaptionStyle) {
  LabelElementRecord record;
  TextStyleRecord& caption = record.element.frame.caption;
  caption.font.face = L"Tahoma";
  // A negative `LOGFONTW` height is the height of the characters without internal leading; 16
  // pixels at 96 DPI are 16 * 72 / 96 = 12 points.
  caption.font.height = -16;
  caption.font.weight = 700;
  caption.horizontal = Align::kCentre;
  caption.font.colour = Rgb(1, 2, 3);
  record.element.frame.frame.background = Rgb(250, 250, 250);
  RecordWriter out;
  record.Write(out);
  Stream in(out);
  CElementStyleFenetre element(nullptr);
  element.Lit(in.stream);
  EXPECT_EQ(in.stream.nReste(), 0u);
  CStyleTexte& style = element.cadre().styleLibelle;
  EXPECT_EQ(Face(style), L"Tahoma");
  LOGFONTW font{};
  style.GetLogFont96(font);
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(style.nGetAlignementH(), static_cast<int32_t>(Align::kCentre));
  EXPECT_EQ(style.nGetCouleur(), Rgb(1, 2, 3));
  EXPECT_EQ(element.cadre().nCouleurFond, Rgb(250, 250, 250));
}

TEST(RecordsRead, TheWindowBackgroundElementGivesTheBackgroundColour) {
  WindowBackgroundRecord record;
  record.background.background = Rgb(240, 244, 248);
  RecordWriter out;
  record.Write(out);
  Stream in(out);
  CElementStyleFondFenetre element(nullptr);
  element.Lit(in.stream);
  EXPECT_EQ(in.stream.nReste(), 0u);
  EXPECT_EQ(element.fond.nCouleurFond, Rgb(240, 244, 248));
  // Not set above, so this checks the value that an untouched record gives.
  EXPECT_EQ(element.nCouleurEspaceTravail, 0xF7800000u);
}

TEST(RecordsRead, ALabelReadsItsWholeRecord) {
  CommonPart common;
  common.base.name = L"Status";
  // Both 32-bit halves are non-zero, so an identifier cut to one half would not compare equal.
  common.base.identifier = 0x00A0000000000042ull;
  common.base.x = 16, common.base.y = 24, common.base.width = 200, common.base.height = 28;
  common.displayedText = L"Waiting for the kitchen";
  common.inTabOrder = 0;
  common.tabNumber = -2;
  common.anchoring = kAnchorWidth;
  LabelElementRecord style;
  style.element.frame.caption.font.face = L"Tahoma";
  style.element.frame.caption.font.colour = Rgb(22, 96, 180);
  LabelPart own;
  own.ellipsis = 0x8000;
  RecordWriter out;
  // The order is fixed: the common part with the type word in front and the style written through
  // the callback, then the label's own part. The reader takes them in the same sequence.
  common.Write(out, ControlType::kLabel, [&](RecordWriter& element) { style.Write(element); });
  own.Write(out);
  Stream in(out);
  // This read also moves the stream past the type word, which `ChargeEnregistrement` does not
  // expect: the type has already been used to choose the class.
  EXPECT_EQ(in.stream.LitEntier(), static_cast<uint32_t>(ControlType::kLabel)) << "the type word leads";

  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::kLabel), &object), S_OK);
  // Null if the factory made another class, which stops the test before a label's methods are
  // called on it.
  auto* label = dynamic_cast<CChampLibelle*>(object);
  ASSERT_NE(label, nullptr);
  label->ChargeEnregistrement(in.stream);
  // Checked after the whole record, so it covers the common part, the style and the label's own
  // part together.
  EXPECT_EQ(in.stream.nReste(), 0u);
  EXPECT_STREQ(label->pszGetNom(), L"Status");
  EXPECT_EQ(label->nGetIdentifiant(), 0x00A0000000000042ull);
  EXPECT_EQ(label->Geometrie().nX96, 16);
  EXPECT_EQ(label->Geometrie().nLargeur96, 200);
  EXPECT_STREQ(label->pszGetLibelle(), L"Waiting for the kitchen");
  ASSERT_NE(label->pclGetStyleLibelle(), nullptr);
  CStyleTexte& caption = label->pclGetStyleLibelle()->cadre().styleLibelle;
  EXPECT_EQ(Face(caption), L"Tahoma");
  EXPECT_EQ(caption.nGetCouleur(), Rgb(22, 96, 180));
  // `label` points into the same object, so this one release serves both and nothing may be read
  // through `label` afterwards.
  object->nLibereReference();
}

TEST(RecordsRead, AWindowReadsItsAuthoredBlockAndItsControls) {
  WindowRecord window;
  window.base.name = L"Order";
  window.base.identifier = 0x00A0000000000100ull;
  window.title = L"Order form";
  // The design size and the base size are separate fields, both given the same values here; the
  // test reads back the design size.
  window.designWidth = 320, window.designHeight = 120;
  window.base.width = 320, window.base.height = 120;
  window.resizable = 0;
  window.background.background.background = Rgb(240, 244, 248);
  CommonPart status;
  status.base.name = L"Status";
  status.base.identifier = 0x00A0000000000101ull;
  status.base.width = 200, status.base.height = 24;
  status.displayedText = L"Waiting";
  status.inTabOrder = 0;
  LabelElementRecord style;
  LabelPart own;
  // One callback per control, each writing a complete control record. They capture by reference,
  // so `status`, `style` and `own` must live until the block is written.
  const std::vector<uint8_t> bytes =
      WriteWindowBlock(window, {[&](RecordWriter& out) {
                         status.Write(out, ControlType::kLabel, [&](RecordWriter& element) { style.Write(element); });
                         own.Write(out);
                       }});

  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::kWindow), &object), S_OK);
  auto* loaded = dynamic_cast<CFenetre*>(object);
  ASSERT_NE(loaded, nullptr);
  // `bytes` stays in scope until the end of the test, so the memory behind the buffer is there for
  // the whole load.
  CTampon buffer(bytes.data(), static_cast<uint32_t>(bytes.size()));
  // A refused block is reported with its error number, and the test goes on to the checks below
  // instead of ending in an unhandled exception.
  try {
    loaded->ChargeDepuisTampon(buffer);
  } catch (const CXError& error) {
    ADD_FAILURE() << "the authored block is refused with error " << error.nIdentifiant;
  }
  EXPECT_STREQ(loaded->pszGetNom(), L"Order");
  EXPECT_EQ(loaded->nGetIdentifiant(), 0x00A0000000000100ull);
  EXPECT_STREQ(loaded->TitreIcones().sTitreDescription.pszOuVide(), L"Order form");
  EXPECT_EQ(loaded->Taille().nLargeurDescription, 320);
  EXPECT_EQ(loaded->Taille().nHauteurDescription, 120);
  EXPECT_EQ(loaded->Cadre().bRedimensionnable, 0);
  // The count is asserted before control 0 is fetched, so that an empty container stops the test
  // here.
  ASSERT_EQ(loaded->Conteneur().nGetNbChamps(), 1);
  auto* label = dynamic_cast<CChampLibelle*>(loaded->Conteneur().pclGetChamp(0));
  ASSERT_NE(label, nullptr);
  EXPECT_STREQ(label->pszGetNom(), L"Status");
  EXPECT_STREQ(label->pszGetLibelle(), L"Waiting");
  // Only the window is released: the label was reached through its container and the test took no
  // reference of its own.
  object->nLibereReference();
}

}  // namespace
}  // namespace ox::authoring
