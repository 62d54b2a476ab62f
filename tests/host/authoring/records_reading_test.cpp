// The library's own readers take the style records that the authoring layer writes: each record is read to its
// last byte and gives back what was designed.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "control_records.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/button_element.h"
#include "draw/elements/window_elements.h"
#include "draw/text/text_style.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {
namespace {

// A memory stream holding the bytes, at its start.
class Stream {
 public:
  explicit Stream(const RecordWriter& out) {
    stream.Ecrit(out.Bytes().data(), static_cast<uint32_t>(out.Size()));
    stream.Positionne(0, 0);
  }
  CFluxMemoire stream;
};

std::wstring Face(CStyleTexte& style) {
  LOGFONTW font{};
  style.GetLogFont96(font);
  return font.lfFaceName;
}

TEST(RecordsRead, TheButtonElementGivesEveryStateItsFontColourAndBackground) {
  ButtonElementRecord record;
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
  EXPECT_EQ(in.stream.nReste(), 0u);
  for (int32_t state = 0; state < ButtonElementRecord::kStates; ++state) {
    EXPECT_EQ(Face(element.etat(state).style), L"Tahoma");
    EXPECT_EQ(element.etat(state).style.nGetCouleur(), Rgb(10, 20, 30));
    EXPECT_EQ(element.etat(state).cadre.nCouleurFond, Rgb(200, 210, 220));
  }
  EXPECT_EQ(element.nMargeH, 3);
  EXPECT_EQ(element.nOpacite(), 100);
}

TEST(RecordsRead, TheLabelElementGivesItsCaptionStyle) {
  LabelElementRecord record;
  TextStyleRecord& caption = record.element.frame.caption;
  caption.font.face = L"Tahoma";
  caption.font.height = -16;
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
  EXPECT_EQ(element.nCouleurEspaceTravail, 0xF7800000u);
}

}  // namespace
}  // namespace ox::authoring
