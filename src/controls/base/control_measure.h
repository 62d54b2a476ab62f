// The measurement part of a control: what drawing code asks of the control it draws for.
#ifndef CONTROLS_BASE_CONTROL_MEASURE_H_
#define CONTROLS_BASE_CONTROL_MEASURE_H_

#include <stdint.h>

#include "draw/fonts/dpi_source.h"

class CChamp;

namespace ox {

// The resolution source that the control hands its style element, fonts and text styles: the control's DPI and
// the code page of its window's texts. The control scales fonts through the DPI; the fonts do not scale
// themselves for it.
class ControlMeasure : public CSourceDPI {
 public:
  explicit ControlMeasure(CChamp& champ) : m_champ(champ) {}
  ControlMeasure(const ControlMeasure&) = delete;
  ControlMeasure& operator=(const ControlMeasure&) = delete;
  virtual ~ControlMeasure() = default;

  int32_t nGetDPI(int32_t nMode = 0) const override;
  int32_t nGetPageCode() const override;
  bool bGereEchelle(int32_t /*reserve*/ = 0) const override { return false; }

 private:
  CChamp& m_champ;
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_MEASURE_H_
