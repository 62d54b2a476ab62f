/*
 * Carries out redirected drawing calls on the library's canvas and keeps no state of its own.
 * RunDrawingFunction picks a routine by number. The shape, line and text routines check their
 * arguments, ask the canvas for its current painter, draw, and then report the covered rectangle
 * through ZoneDessinee. False means that the number or the arguments were not understood; a canvas
 * without a painter still counts as handled, with nothing drawn.
 */
#include "calls/drawing_functions.h"

#include <windows.h>

#include <algorithm>

#include <ox220obj/drawing_canvas.h>
#include <ox220obj/functions.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_records.h>

namespace ox::host {
namespace {

enum DrawingFunction : int32_t {
  kStart = 7,
  kEnd = 8,
  kRectangle = 9,
  kLine = 13,
  kEllipse = 14,
  kText = 19,
};

constexpr uint32_t kBlack = 0x000000;
// A shape's outline may stand off its rectangle by half its pen; what is reported covers it.
constexpr int32_t kShapeMargin = 2;
constexpr uint32_t kTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

// A width of 0 or less selects the pen style that draws no outline.
DescStylo Pen(uint32_t colour, int32_t width) {
  DescStylo pen{};
  pen.nTaille = sizeof(DescStylo);
  pen.nStyle = width > 0 ? kPenSolid : kPenNone;
  pen.nLargeur = width;
  pen.nCouleur = colour;
  pen.nAlpha = kOpaque;
  pen.nDeux = 2;
  pen.dValeur10 = 10.0;
  pen.dLargeur = width;
  return pen;
}

DescBrosse Brush(uint32_t colour, bool fills) {
  DescBrosse brush{};
  brush.nTaille = sizeof(DescBrosse);
  brush.nStyle = fills ? kBrushFilled : kBrushNone;
  brush.nCouleur = colour;
  brush.nAlpha = kOpaque;
  return brush;
}

// Checks the whole list, not just the first `least` entries, so one optional argument of another
// kind rejects the call before anything is drawn.
bool Integers(const std::vector<Argument>& arguments, size_t least) {
  if (arguments.size() < least) return false;
  return std::all_of(arguments.begin(), arguments.end(),
                     [](const Argument& a) { return arg::Kind(a.code) == arg::kInteger; });
}
// Narrowing to 32 bits restores the sign: -1 is stored as the word 0x00000000FFFFFFFF and comes
// back as -1.
int32_t IntegerAt(const std::vector<Argument>& arguments, size_t index, int32_t absent) {
  return index < arguments.size() ? static_cast<int32_t>(arguments[index].word) : absent;
}

// Accepts corners in either order: (50, 30) and (10, 10) become left 10, top 10, right 50, bottom
// 30.
RECT Ordered(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}
RECT Grown(RECT rect, int32_t by) {
  InflateRect(&rect, by, by);
  return rect;
}

bool Start(IOXCanevasDessin& canvas, const std::vector<Argument>& arguments, int64_t& answer) {
  if (arguments.empty()) return false;
  const Argument& target = arguments[0];
  if (arg::Kind(target.code) == arg::Kind(arg::kDeviceContext)) {
    canvas.DebuteSurDC(reinterpret_cast<HDC>(static_cast<uintptr_t>(target.word)));
    answer = 1;
    return true;
  }
  const bool scaled = IntegerAt(arguments, 1, 0) != 0;
  // A refused control is still a call carried out: the function returns true and the refusal shows
  // as answer 0.
  answer = canvas.bDebuteSurChamp(reinterpret_cast<CObjet*>(static_cast<uintptr_t>(target.word)), scaled) ? 1 : 0;
  return true;
}

bool Shape(IOXCanevasDessin& canvas, bool ellipse, const std::vector<Argument>& arguments) {
  if (!Integers(arguments, 4)) return false;
  IPeintre* painter = canvas.pclGetPeintreCourant();
  if (painter == nullptr) return true;
  const RECT rect = Ordered(IntegerAt(arguments, 0, 0), IntegerAt(arguments, 1, 0), IntegerAt(arguments, 2, 0),
                            IntegerAt(arguments, 3, 0));
  // The presence of a fifth argument decides the fill, not its value, so colour 0 fills with black
  // while four arguments leave the shape hollow.
  const DescBrosse brush = Brush(static_cast<uint32_t>(IntegerAt(arguments, 4, 0)), arguments.size() > 4);
  const DescStylo pen = Pen(static_cast<uint32_t>(IntegerAt(arguments, 5, kBlack)), 1);
  // The painter takes a size, not a second corner: 10, 10, 50, 30 becomes 40 wide and 20 high.
  const RectPeintre place{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  if (ellipse)
    painter->Ellipse(&brush, &pen, &place);
  else
    painter->Rectangle(&brush, &pen, &place);
  const RECT drawn = Grown(rect, kShapeMargin);
  canvas.ZoneDessinee(&drawn);
  return true;
}

bool Line(IOXCanevasDessin& canvas, const std::vector<Argument>& arguments) {
  if (!Integers(arguments, 4)) return false;
  IPeintre* painter = canvas.pclGetPeintreCourant();
  if (painter == nullptr) return true;
  // Without the lower bound, a width of 0 or less would make Pen choose the invisible style.
  const int32_t width = std::max(IntegerAt(arguments, 5, 1), 1);
  const DescStylo pen = Pen(static_cast<uint32_t>(IntegerAt(arguments, 4, kBlack)), width);
  const PointPeintre from{IntegerAt(arguments, 0, 0), IntegerAt(arguments, 1, 0)};
  const PointPeintre to{IntegerAt(arguments, 2, 0), IntegerAt(arguments, 3, 0)};
  painter->Ligne(&pen, from, to);
  // A horizontal or vertical line spans a rectangle with no area, so the margin is what makes it
  // repaint. Width 3 from (10, 20) to (60, 20) reports 6, 16, 64, 24.
  const RECT drawn = Grown(Ordered(from.x, from.y, to.x, to.y), width + 1);
  canvas.ZoneDessinee(&drawn);
  return true;
}

bool Text(IOXCanevasDessin& canvas, const std::vector<Argument>& arguments) {
  if (arguments.size() < 3 || arg::Kind(arguments[0].code) != arg::kInteger ||
      arg::Kind(arguments[1].code) != arg::kInteger)
    return false;
  IPeintre* painter = canvas.pclGetPeintreCourant();
  const std::wstring& text = arguments[2].text;
  if (painter == nullptr || text.empty()) return true;
  const int32_t length = static_cast<int32_t>(text.size());
  double width = 0, height = 0;
  if (!painter->bMesureTexte(nullptr, text.c_str(), length, kTextFormat, &width, &height)) return true;
  const int32_t x = IntegerAt(arguments, 0, 0), y = IntegerAt(arguments, 1, 0);
  // The casts drop the fraction, so one pixel is added to keep the last column and row: 41.3
  // becomes 42.
  const RectPeintre place{x, y, static_cast<int32_t>(width) + 1, static_cast<int32_t>(height) + 1};
  const DescBrosse brush = Brush(static_cast<uint32_t>(IntegerAt(arguments, 3, kBlack)), true);
  // Uses the same null font argument and format flags as the measurement; changing one call alone
  // would make the rectangle disagree with the text.
  painter->DessineTexte(nullptr, &brush, text.c_str(), length, &place, kTextFormat);
  const RECT drawn{x, y, x + place.nLargeur, y + place.nHauteur};
  canvas.ZoneDessinee(&drawn);
  return true;
}

}  // namespace

bool RunDrawingFunction(IOXCanevasDessin& canvas, int32_t number, const std::vector<Argument>& arguments,
                        int64_t& answer) {
  // Cleared first, so functions that set no answer report 0.
  answer = 0;
  switch (number) {
    case kStart:
      return Start(canvas, arguments, answer);
    case kEnd:
      canvas.Termine(OXTRUE);
      return true;
    case kRectangle:
      return Shape(canvas, false, arguments);
    case kEllipse:
      return Shape(canvas, true, arguments);
    case kLine:
      return Line(canvas, arguments);
    case kText:
      return Text(canvas, arguments);
    default:
      return false;
  }
}

}  // namespace ox::host
