// CStyleTexteImage: a text style that also carries the display parameters of a picture shown with its text
// (the toolbox's captions), and the kind of text it is made for. Its record is the text style's.
#ifndef DRAW_TEXT_TEXT_STYLE_IMAGE_H_
#define DRAW_TEXT_TEXT_STYLE_IMAGE_H_

#include <stdint.h>

#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

class CStyleTexteImage : public CStyleTexte {
 public:
  CStyleTexteImage(CSourceDPI* source, int32_t genreTexte) : CStyleTexte(source), nGenreTexte(genreTexte) {}

  CParamImage paramImage;
  int32_t nGenreTexte;
};

#endif  // DRAW_TEXT_TEXT_STYLE_IMAGE_H_
