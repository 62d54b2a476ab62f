// The stand-in VM's own functions of the drawing family (ox::kFamilyDrawing): what it runs when the library hands
// a drawing call over to that family. They draw through the library's drawing canvas (<ox220obj/drawing_canvas.h>),
// with the canvas's painter, and tell the canvas what they drew so that its target repaints. The numbers and their
// arguments are the stand-in's own choice:
//
//   7   start a drawing: a control (as the VM designates it) and an optional scaled-picture flag, or a device
//       context; answers 1 when the drawing started, 0 when the control cannot be drawn on
//   8   end the drawing; its target repaints
//   9   a rectangle: left, top, right, bottom, then the fill colour (none when absent) and the outline colour
//       (black when absent)
//   13  a line: x1, y1, x2, y2, then its colour (black) and width (1)
//   14  an ellipse: as the rectangle
//   19  a text from its top-left corner: x, y, the text, then its colour (black)
//
// Coordinates are the drawing's pixels; colours are plain RGB values (0x00BBGGRR) or the library's colour codes.
#ifndef OX220VM_CALLS_DRAWING_FUNCTIONS_H
#define OX220VM_CALLS_DRAWING_FUNCTIONS_H

#include <stdint.h>

#include <vector>

#include "calls/function_calls.h"

class IOXCanevasDessin;

namespace ox::host {

// Runs function `number` of the drawing family with the call's arguments on the canvas; false, with nothing done,
// for a number that the stand-in does not carry out or arguments that it cannot read. `answer` gets the result.
bool RunDrawingFunction(IOXCanevasDessin& canvas, int32_t number, const std::vector<Argument>& arguments,
                        int64_t& answer);

}  // namespace ox::host

#endif  // OX220VM_CALLS_DRAWING_FUNCTIONS_H
