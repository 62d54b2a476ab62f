// The position that a scroll request (the code of WM_HSCROLL or WM_VSCROLL) asks for, worked out the same way for a
// scroll-bar control, the scrolled content of a control and a window's own bars.
#ifndef CONTROLS_BASE_SCROLL_REQUESTS_H_
#define CONTROLS_BASE_SCROLL_REQUESTS_H_

#include <stdint.h>

namespace ox {

// A line of a system scroll bar's arrows, in pixels, where the content scrolls by pixels.
inline constexpr int32_t kLigneDefilement = 10;
// The page of such a bar is this fraction of the client extent.
inline constexpr int32_t kPageDefilementNumerateur = 4;
inline constexpr int32_t kPageDefilementDenominateur = 5;

// The page of a system scroll bar over a client extent of that length.
constexpr int32_t nPageDefilement(int32_t nLongueurClient) {
  return nLongueurClient * kPageDefilementNumerateur / kPageDefilementDenominateur;
}

// What a request moves by: a line, a page, and the thumb's position for SB_THUMBPOSITION and SB_THUMBTRACK.
struct PasDefilement {
  int64_t nLigne = 0;
  int64_t nPage = 0;
  int64_t nPouce = 0;
};

}  // namespace ox

// The position that the request's code asks for from the current one, kept within the minimum and the maximum (the
// minimum when the range is empty); SB_TOP and SB_BOTTOM go to the ends, and any other code (SB_ENDSCROLL) keeps
// the current position.
int64_t nPositionDefilementDemandee(int32_t nCode, int64_t nCourante, const ox::PasDefilement& pas, int64_t nMin,
                                    int64_t nMax);

#endif  // CONTROLS_BASE_SCROLL_REQUESTS_H_
