/*
 * Answers for a source that may be null: 96 DPI, and not double size.
 */
#include "draw/fonts/dpi_source.h"

int32_t nDPIDeSource(const CSourceDPI* source) { return source ? source->nGetDPI(0) : ox::kDpiReference; }

bool bSourceDoubleTaille(const CSourceDPI* source) {
  return source && source->bGereEchelle(0) && source->nGetDPI(0) == ox::kDpiDoubleSize;
}
