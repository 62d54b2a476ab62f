// Style elements read from untrusted bytes, kind by kind: frames, fills, text styles, fonts, states and their
// extensions. A record that lies ends in an error; one that loads writes itself out again.
#include <functional>
#include <memory>
#include <vector>

#include "core/streams/memory_stream.h"
#include "draw/elements/barcode_element.h"
#include "draw/elements/button_element.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/control_elements.h"
#include "draw/elements/menu_option_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/window_elements.h"
#include "support/fuzz.h"

namespace {

using Maker = std::function<std::unique_ptr<CElementStyle>()>;

template <class Element>
Maker Make() {
  return [] { return std::unique_ptr<CElementStyle>(new Element(nullptr)); };
}

// Every kind of style element; an input's first byte chooses one.
const std::vector<Maker>& Kinds() {
  static const std::vector<Maker> kinds = {Make<CElementStyle>(),
                                           Make<CElementStyleBouton>(),
                                           Make<CElementStyleInterrupteur>(),
                                           Make<CElementStyleEtats>(),
                                           Make<CElementStyleCurseur>(),
                                           Make<CElementStyleCurseurRotatif>(),
                                           Make<CElementStyleAscenseurCadre>(),
                                           Make<CElementStyleOnglet>(),
                                           Make<CElementStyleSpin>(),
                                           Make<CElementStyleConteneurBase>(),
                                           Make<CElementStyleFenetre>(),
                                           Make<CElementStyleBarreOutils>(),
                                           Make<CElementStyleFondFenetre>(),
                                           Make<CElementStyleConteneur>(),
                                           Make<CElementStyleOptionMenu>(),
                                           Make<CElementStyleCodeBarre>()};
  return kinds;
}

// The seeds: each kind's record as a new element writes it, after the kind's byte. Made once the program runs
// (the font cache is not there while statics are made).
void WriteSeeds() {
  for (size_t kind = 0; kind < Kinds().size(); ++kind) {
    const std::unique_ptr<CElementStyle> element = Kinds()[kind]();
    CFluxMemoire stream;
    element->Ecrit(stream);
    std::vector<uint8_t> seed{static_cast<uint8_t>(kind)};
    seed.insert(seed.end(), stream.pDonnees(), stream.pDonnees() + stream.nTaille());
    ox::fuzz::RegisterSeed("ReadingAStyleElement", seed.data(), seed.size());
  }
}
OX_FUZZ_SET_UP(WriteSeeds);

}  // namespace

OX_FUZZ(ReadingAStyleElement) {
  if (size == 0) return;
  const std::unique_ptr<CElementStyle> element = Kinds()[data[0] % Kinds().size()]();
  CFluxMemoire stream;
  if (size > 1) stream.Ecrit(data + 1, uint32_t(size - 1));
  stream.Positionne(0, ox::kSeekFromStart);
  element->Lit(stream);
  CFluxMemoire written;
  element->Ecrit(written);
  element->nTailleMemoire(0);
}
