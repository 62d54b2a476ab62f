// The records that the library hands to the drawing module's painter: pen and brush descriptions, points and
// rectangles in device pixels. The library builds them (draw/); the host's drawing module reads them.
#ifndef OX220OBJ_PAINTER_RECORDS_H
#define OX220OBJ_PAINTER_RECORDS_H

#include <ox220obj/abi.h>

namespace ox {
// Pen styles (DescStylo::nStyle): 0 to 3 are drawn (1 to 3 look as the drawing module likes), 6 draws no line.
inline constexpr uint32_t kPenSolid = 0;
inline constexpr uint32_t kPenNone = 6;
// Brush styles (DescBrosse::nStyle).
inline constexpr uint32_t kBrushFilled = 6;
inline constexpr uint32_t kBrushNone = 3;
inline constexpr uint8_t kOpaque = 255;
}  // namespace ox

struct PointPeintre {
  int32_t x;
  int32_t y;
};

// A rectangle as the painter takes it: origin and size.
struct RectPeintre {
  int32_t x;
  int32_t y;
  int32_t nLargeur;
  int32_t nHauteur;
};

#pragma pack(push, 1)
// CDescStylo: a pen description (64 bytes, little-endian, packed).
struct DescStylo {
  uint32_t nTaille;   // 64
  uint32_t nStyle;    // ox::kPen*
  int32_t nLargeur;   // pixels
  uint32_t nCouleur;  // colour code
  uint32_t nDrapeau;  // 1 for outlines of rounded shapes drawn with the frame's width
  uint8_t nAlpha;     // 255 unless said otherwise
  uint8_t abReserve[3];
  uint32_t nZero1;
  uint32_t nDeux;    // 2
  double dValeur10;  // 10.0
  uint32_t anZero[3];
  double dLargeur;  // the width again
  uint32_t nInutilise;
};
#pragma pack(pop)
static_assert(sizeof(DescStylo) == 64, "DescStylo");
static_assert(offsetof(DescStylo, dValeur10) == 32, "DescStylo::dValeur10");
static_assert(offsetof(DescStylo, dLargeur) == 52, "DescStylo::dLargeur");

// CDescBrosse: a brush description; its first word is the operation table of the library's small class.
struct DescBrosse {
  const void* pTable;
  uint32_t nTaille;  // 24
  uint32_t nZero;
  uint32_t nStyle;    // ox::kBrush*
  uint32_t nCouleur;  // colour code
  uint8_t nAlpha;     // opacity, 255 opaque
};
OX_CHECK_SIZE(DescBrosse, 24);
OX_CHECK_OFFSET(DescBrosse, nStyle, 12);
OX_CHECK_OFFSET(DescBrosse, nAlpha, 20);

// The text parameters of the painter's slot 17, sized in their first word. The drawing module takes the text's
// colour from the colour code; the other words are the library's layout words, which it may ignore.
struct ParamTextePeintre {
  uint32_t nTaille;  // 72
  int32_t anMots[7];
  uint32_t nCouleur;  // colour code
  int32_t anSuite[9];
};
OX_CHECK_SIZE(ParamTextePeintre, 72);
OX_CHECK_OFFSET(ParamTextePeintre, nCouleur, 32);

#endif  // OX220OBJ_PAINTER_RECORDS_H
