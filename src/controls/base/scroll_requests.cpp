/*
 * Picks an unbounded candidate position from the scroll code, then bounds it once at the end;
 * nothing is scrolled or stored here.
 */
#include "controls/base/scroll_requests.h"

#include <windows.h>

#include <algorithm>

int64_t nPositionDefilementDemandee(int32_t nCode, int64_t nCourante, const ox::PasDefilement& pas, int64_t nMin,
                                    int64_t nMax) {
  int64_t nNouvelle = nCourante;
  switch (nCode) {
    case SB_LINEUP:
      nNouvelle = nCourante - pas.nLigne;
      break;
    case SB_LINEDOWN:
      nNouvelle = nCourante + pas.nLigne;
      break;
    case SB_PAGEUP:
      nNouvelle = nCourante - pas.nPage;
      break;
    case SB_PAGEDOWN:
      nNouvelle = nCourante + pas.nPage;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      nNouvelle = pas.nPouce;
      break;
    case SB_TOP:
      nNouvelle = nMin;
      break;
    case SB_BOTTOM:
      nNouvelle = nMax;
      break;
    default:
      break;
  }
  // std::clamp is undefined when its bounds are reversed: a range of 0 to -20 becomes 0 to 0,
  // which gives 0.
  return std::clamp(nNouvelle, nMin, std::max(nMin, nMax));
}
