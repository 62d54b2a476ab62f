// CChampAscenseurPlage: the range scroll bar, control type 72.
#ifndef CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_H_
#define CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/frame_style.h"

class CVueChampType72_Win32;

namespace ox {
inline constexpr int32_t kRangeScrollBarType = ox::nIdType(ox::ControlType::ScrollBarVariant);
inline constexpr int32_t kRangeScrollBarTypeText = 7371;
// The description record of the range scroll bar's own part.
inline constexpr uint32_t kRangeVersion = 5;
inline constexpr uint32_t kRangeVersionOldest = 4;
inline constexpr uint32_t kRangeVersionCount = 5;
inline constexpr uint32_t kRangeVersionNewest = 103;

// What a change of the window was (`CChampAscenseurPlage::NotifieChangement`).
enum RangeChange : int32_t {
  kRangeStartDragged = 0,
  kRangeEndDragged = 1,
  kRangeDragEnded = 2,
  kRangeSwitched = 3,  // a double click switched between the whole range and the previous window
  kRangeOtherChange = 4,
};

// The four bands of the handles, in the order the view stores them.
enum RangeBand : int32_t { kBandFirstInner = 0, kBandSecondInner = 1, kBandFirstOuter = 2, kBandSecondOuter = 3 };
inline constexpr int32_t kRangeBands = 4;
}  // namespace ox

// The range scroll bar's style: the scroll bar's, with the frame its handles are drawn with (a copy of the first
// arrow's frame made at each drawing, never recorded).
class CElementStyleAscenseurPlage : public CElementStyleEtats {
 public:
  explicit CElementStyleAscenseurPlage(CSourceDPI* source) : CElementStyleEtats(source) {}
  CCadre poignee;
};

// A control that follows a range scroll bar: told of every change that the user makes to the window of values.
class IChampSuitPlage {
 public:
  virtual void PlageModifiee(int32_t nDebut, int32_t nFin) = 0;

 protected:
  ~IChampSuitPlage() = default;
};

// A scroll bar whose thumb stands for a window of consecutive values of a longer range, the values from the start
// (the bar's position) to start + count - 1, and whose two ends the user drags apart or together with the handles
// drawn at the thumb's ends: the user both scrolls and zooms. Always embedded: the page is the count, so the
// largest start is maximum - count + 1. Until a start, an end or a count is set, the count is the whole range.
class CChampAscenseurPlage : public CChampAscenseur {
 public:
  static HRESULT pclCreeAscenseurPlage(CObjet** ppObjet);
  explicit CChampAscenseurPlage(int32_t nOrientation);
  ~CChampAscenseurPlage() override;

  int32_t nGetType() const override { return ox::kRangeScrollBarType; }
  bool bValeurCopiable() override { return true; }
  int32_t nGetIdTexteType() const override { return ox::kRangeScrollBarTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrCreeStyle() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  bool bAMenuAutomatique() override { return true; }
  bool bAfficheFleches() override { return false; }
  bool bUtiliseTheme() override;
  bool bTransparent() override;
  CElementStyleAscenseurPlage* pclGetStylePlage() const;
  CVueChampType72_Win32* pclGetVuePlage() const;
  // The window was made: a white track, mirrored when the container reads from right to left.
  void FenetrePlageCreee();

  // The window of values.
  int32_t nGetNbValeurs() const;
  bool bNombreExplicite() const { return m_bNombreExplicite; }
  // The start: the position, or 0 when the largest start is 0.
  int32_t nGetDebut() const;
  using CChampAscenseur::SetPosition;
  // Moves the start and keeps the end.
  void SetPosition(int32_t nDebut);
  // Moves the end (exclusive: start + count) and keeps the start.
  void SetFin(int32_t nFin);
  // The first value and the end (exclusive) of the whole range.
  void SetPlage(int32_t nPremiere, int32_t nFin);
  double dGetPixelsParValeur();
  // The least count whose extent exceeds six handle thicknesses.
  int32_t nGetNbValeursMin();
  void NotifieChangement(int32_t nCode);
  void ChangementUtilisateur() override { NotifieChangement(ox::kRangeOtherChange); }
  void SetChampLie(IChampSuitPlage* pclChamp) { m_pclChampLie = pclChamp; }

  // Geometry: the thumb spans the window, each value covering the same length whatever the thumb's.
  void CalculeGeometrieCurseur(int32_t nLongueurPiste) override;
  // The handle thickness.
  int32_t nGetEpaisseurPoignee() override;
  int32_t nGetLargeurPoignee() const { return m_nLargeurPoignee; }
  void SetZone(int32_t nZone, const RECT& rect);
  const RECT& GetZone(int32_t nZone) const;

  // Properties and description record.
  OX_PROPERTY_TABLE
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveDescriptionPlage(CFluxMemoire& flux);
  void ChargeDescriptionPlage(CFluxMemoire& flux);

 private:
  // The bounds with the count as the page.
  void AppliqueBornes(int32_t nMinimum, int32_t nMaximum);
  void SetNombre(int32_t nNombre);

  int32_t m_nLargeurPoignee = 7;  // at 96 dpi, when neither a theme nor a skin applies
  int32_t m_nNombre = 1;
  bool m_bNombreExplicite = false;
  IChampSuitPlage* m_pclChampLie = nullptr;
  RECT m_zones[ox::kRangeBands] = {};
};

#endif  // CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_H_
