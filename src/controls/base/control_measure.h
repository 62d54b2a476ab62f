// The measurement part of a control: what drawing code asks of the control it draws for.
#ifndef CONTROLS_BASE_CONTROL_MEASURE_H_
#define CONTROLS_BASE_CONTROL_MEASURE_H_

#include <stdint.h>

#include "draw/fonts/dpi_source.h"

class CChamp;

// The resolution source that the control hands its style element, fonts and text styles: the control's DPI and
// the code page of its window's texts. The control scales fonts through the DPI; the fonts do not scale
// themselves for it.
class CMesureChamp : public CSourceDPI {
 public:
  explicit CMesureChamp(CChamp& champ) : m_champ(champ) {}
  CMesureChamp(const CMesureChamp&) = delete;
  CMesureChamp& operator=(const CMesureChamp&) = delete;
  virtual ~CMesureChamp() = default;

  int32_t nGetDPI(int32_t nMode = 0) const override;
  int32_t nGetPageCode() const override;
  bool bGereEchelle(int32_t /*reserve*/ = 0) const override { return false; }
  CTableImagesFenetre* pclGetTableImages() const override;
  bool bImagesALEchelle() const override;
  void* pclGetChargeurImage() const override;

 private:
  CChamp& m_champ;
};

#endif  // CONTROLS_BASE_CONTROL_MEASURE_H_
