// CChampJaugeInfinie: the indeterminate progress control, control type 113.
#ifndef CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_H_
#define CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "core/strings/wide_string.h"

namespace ox {
inline constexpr int32_t kIndeterminateGaugeType = ox::nIdType(ox::ControlType::IndeterminateGauge);
inline constexpr int32_t kIndeterminateGaugeTypeText = 7928;
// Its modes: the system's marquee bar (0 and 1 alike), or an image strip played in a loop.
inline constexpr int32_t kGaugeMarquee = 0;
inline constexpr int32_t kGaugeMarqueeToo = 1;
inline constexpr int32_t kGaugeImageStrip = 2;
// The description block after the image's record: written, and the range read; the versions that add fields.
inline constexpr int32_t kGaugeRecordVersion = 2003;
inline constexpr int32_t kGaugeRecordLowest = 2001;
inline constexpr int32_t kGaugeRecordHighest = 2101;
inline constexpr int32_t kGaugeVersionColour = 2002;
inline constexpr int32_t kGaugeVersionDuration = 2003;
}  // namespace ox

// Shows that work goes on without saying how much: the system's progress bar in marquee mode, whose block sweeps
// across, or an image strip played in a loop. While visible it drives the progress of the window's taskbar button.
// Its colour is kept and described, never drawn with.
class CChampJaugeInfinie : public CChampImage {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampJaugeInfinie();
  ~CChampJaugeInfinie() override;

  int32_t nGetType() const override { return ox::kIndeterminateGaugeType; }
  int32_t nGetIdTexteType() const override { return ox::kIndeterminateGaugeTypeText; }
  // The core's list of numbers, {ox::kEventReset}: a gauge raises none of the image's click and drag events.
  const int32_t* pnGetListeNumeros1() const override { return CChamp::pnGetListeNumeros1(); }
  const wchar_t* pszGetNomClasse() const override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void OnFenetreCreee() override;
  void AppliqueStyleFenetre() override;
  void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) override;
  // Hidden by its window's plane change, it tells the taskbar button so, once; shown, it says nothing.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;
  void LibereObjets() override;

  OX_PROPERTY_TABLE

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

  // The marquee bar, or the image strip, set going for the mode.
  void Demarre();
  // Whether the control is the system's marquee bar (a mode other than the strip, on a system that has one).
  bool bBarreSysteme() const;
  int32_t nGetMode() const { return m_nMode; }
  // A tick of one of the control's window's timers: true when the gauge has taken it, the refresh timer's by
  // repainting, and any tick while the gauge lets them go (hidden, drawing suspended, its window's updates withheld,
  // the application's gauges switched off); false for the image control's timer handling to have.
  bool bPrendMinuterie(UINT_PTR nIdentifiant);

 private:
  void DemarreBande();
  void RedemarreBande();
  void SignaleBarreTaches(uint32_t nDrapeaux);

  int32_t m_nMode = ox::kGaugeMarquee;
  CChaine m_sNomBande;
  int32_t m_nNombreImages = 5;
  int32_t m_bAnimation = 1;
  uint32_t m_nCouleur = 0x808080;
  int32_t m_nDureeCycle = 2000;  // ms
  UINT_PTR m_nMinuterie = 0;
  bool m_bChangementCouche = false;  // a plane change tells the taskbar itself, after the window's show or hide
};

// Paints the indeterminate progress control: the native bar paints itself into the drawing context, an image strip
// is drawn as an image control's picture.
class CVueChampJaugeInfinie_Win32 : public CRenduControle {
 public:
  explicit CVueChampJaugeInfinie_Win32(CChampJaugeInfinie* pclJauge) : CRenduControle(pclJauge) {}
  void PeintContenu(CContexteDessin& contexte) override;
};

#endif  // CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_H_
