// A window stand-in and an anchored control for the geometry tests: a plain native parent window, a control
// whose native window is a child of it, and the window object the control asks for its DPI and zoom.
#pragma once

#include <windows.h>

#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/standard_control.h"

namespace ox::test {

// Stands for the window that holds the controls: its DPI and zoom are what the test sets.
class FenetreGeometrie : public CChamp {
 public:
  int32_t nGetType() const override { return 1; }
  int32_t nGetIdTexteType() const override { return 737; }
  int32_t nGetDpi(int32_t /*nMode*/) override { return m_nDpi; }
  int32_t nGetZoomPropre() override { return m_nZoom; }
  int32_t nGetEchelleFixePropre() override { return m_nEchelleFixe; }
  int32_t nGetPageCodePropre() override { return m_nPageCode; }
  int32_t nGetZoomPolicePropre() override { return m_nZoomPolice; }
  int32_t nGetReferenceEchellePropre() override { return m_nReferenceEchelle; }
  int32_t m_nPageCode = ox::kCodePageNone;
  int32_t m_nZoomPolice = 0;
  int32_t m_nReferenceEchelle = 96;
  int32_t m_nDpi = 96;
  int32_t m_nZoom = 100;
  int32_t m_nEchelleFixe = 0;
};

// An ordinary control.
class ChampAncre : public CChampStandard {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
};

// The window's container owner: the window answers for it.
class ProprietaireGeometrie : public ox::IProprietaireConteneur {
 public:
  explicit ProprietaireGeometrie(CChamp& champ) : m_champ(champ) {}
  CChamp* pclGetChampProprietaire() override { return &m_champ; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT& /*point*/) override {}

 private:
  CChamp& m_champ;
};

}  // namespace ox::test
