// CChampSpin: the spin button, control type 11.
#ifndef CONTROLS_SIMPLE_SPIN_SPIN_H_
#define CONTROLS_SIMPLE_SPIN_SPIN_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/range_model.h"
#include "controls/base/windowed_control.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/elements/spin_frame.h"

class CElementStyleSpin;

namespace ox {
inline constexpr int32_t kSpinType = ox::nIdType(ox::ControlType::SpinButton);
inline constexpr int32_t kSpinTypeText = 756;
// The window timer of the auto-repeat.
inline constexpr UINT_PTR kSpinRepeatTimer = 1;
// The repeat timing that a new spin starts with, in milliseconds.
inline constexpr int32_t kSpinDefaultDelay = 300;
inline constexpr int32_t kSpinDefaultInterval = 50;
// A repeat setting stored as this asks the system keyboard's delay or rate.
inline constexpr int32_t kSpinSystemRepeat = -1;
// Theme parts of the "SPIN" class and their states.
enum SpinThemePart : int32_t { kSpinPartUp = 1, kSpinPartDown = 2, kSpinPartUpHorz = 3, kSpinPartDownHorz = 4 };
enum SpinThemeState : int32_t {
  kSpinStateNormal = 1,
  kSpinStateHot = 2,
  kSpinStatePressed = 3,
  kSpinStateDisabled = 4
};
// Redraw flags that the spin asks for.
inline constexpr uint32_t kSpinRedraw = 0x1;
inline constexpr uint32_t kSpinRedrawHover = 0x11;
}  // namespace ox

// What a control that embeds a spin for its own arrows is told of each step, and how it greys either button.
class CRappelSpin {
 public:
  virtual void AugmentationFaite() = 0;
  virtual void DiminutionFaite() = 0;
  virtual bool bAugmentationInactive() = 0;
  virtual bool bDiminutionInactive() = 0;

 protected:
  ~CRappelSpin() = default;
};

// The spin button: two arrow buttons that step an integer value between a minimum and a maximum, optionally
// wrapping round. The value itself is not shown. Each step raises event 26 (up) or 27 (down); a held button
// repeats after a delay, and the arrow keys of its orientation step it too. It draws itself, through the system's
// "SPIN" theme or its style's frames; its controller (`CControleurSpin`) hands it the mouse, keys and timer.
class CChampSpin : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampSpin();
  ~CChampSpin() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kSpinType; }
  int32_t nGetIdTexteType() const override { return ox::kSpinTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"BUTTON"; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleSpin* pclGetStyleSpin() const;
  void OnFenetreCreee() override;

  // Properties.
  OX_PROPERTY_TABLE
  uint32_t nGetCouleurDefaut() override { return ox::kCouleurDefaut; }
  // The fill colour of the style, which its frame takes too; the text colour is the glyphs'.
  uint32_t nGetCouleurFondSpin() const;
  void SetCouleurFond(uint32_t nCouleur) override;

  // The value model.
  // The value, within the bounds; a bound set past the other brings it along. The step is a click's.
  ox::RangeModel<int32_t>& Plage() { return m_plage; }
  const ox::RangeModel<int32_t>& Plage() const { return m_plage; }
  bool bGetBoucle() const { return m_bBoucle; }
  bool bGetBorneAvantPas() const { return m_bBorneAvantPas; }
  bool bVertical() const { return m_nOrientation != 0; }
  int32_t nGetOrientation() const { return m_nOrientation; }
  int32_t nGetReserve() const { return m_nReserve; }
  const CChaine& sGetTexte() const { return m_sTexte; }
  void SetBoucle(bool bBoucle) { m_bBoucle = bBoucle; }
  void SetBorneAvantPas(bool bBorne) { m_bBorneAvantPas = bBorne; }
  void SetOrientation(int32_t nOrientation);
  // The repeat timing: a value below 1 asks the system keyboard's delay or rate.
  void SetDelaiRepetition(int32_t nDelai);
  void SetIntervalleRepetition(int32_t nIntervalle);
  int32_t nGetDelaiRepetitionReglage() const { return m_nDelaiReglage; }
  int32_t nGetIntervalleRepetitionReglage() const { return m_nIntervalleReglage; }
  int32_t nGetDelaiRepetition() const { return m_nDelai; }
  int32_t nGetIntervalleRepetition() const { return m_nIntervalle; }
  // Adds the amount; past one end the value goes to the other end when it wraps, else stays at the end.
  void Pas(int32_t nQuantite);
  // One step up or down: event 26 or 27, then the window and the embedding owner are told unless the event's
  // code closed the window.
  void Augmente();
  void Diminue();

  // The embedding owner's callback, not held.
  void SetRappel(CRappelSpin* pclRappel) { m_pclRappel = pclRappel; }
  CRappelSpin* pclGetRappel() const { return m_pclRappel; }

  // Layout and drawing.
  void Dispose();
  void PeintContenu(CContexteDessin& contexte) override;
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  bool bFondTransparent() override;
  // The focus frame lies two pixels inside the buttons' edges; a frame of five pictures shows the focus itself.
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;
  bool bAspectSurvol();
  void Redessine(uint32_t nDrapeaux);
  const CCadreFlecheSpin& CadreAugmentation() const { return m_cadreAugmentation; }
  const CCadreFlecheSpin& CadreDiminution() const { return m_cadreDiminution; }
  bool bAugmentationEnfoncee() const { return m_bAugmentationEnfoncee; }
  bool bDiminutionEnfoncee() const { return m_bDiminutionEnfoncee; }
  bool bAugmentationSurvolee() const { return m_bAugmentationSurvolee; }
  bool bDiminutionSurvolee() const { return m_bDiminutionSurvolee; }

  // Input (the controller calls these; the points are client pixels).
  void BoutonEnfonce(POINT point);
  void BoutonRelache();
  void SourisDeplacee(POINT point);
  void SourisSortie();
  void Minuterie();
  // True when the key is one of the spin's arrows (and was handled).
  bool bToucheEnfoncee(UINT nTouche);
  bool bToucheRelachee(UINT nTouche);

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  void Etape(bool bAugmente);
  void DemarreRepetition(int32_t nDelai);
  void ArreteRepetition();
  void AppliqueCouleursStyle();
  void DessineBouton(CContexteDessin& contexte, CCadreFlecheSpin& cadre, int32_t nDirection, bool bEnfonce,
                     bool bInactif, bool bDiminution);
  void AppliqueRepetitionEffective();

  int32_t m_nDirectionAugmentation = ox::kSpinHaut;
  int32_t m_nDirectionDiminution = ox::kSpinHaut;
  ox::RangeModel<int32_t> m_plage{0, 100, 1};
  int32_t m_nDelaiReglage = ox::kSpinDefaultDelay;
  int32_t m_nIntervalleReglage = ox::kSpinDefaultInterval;
  int32_t m_nOrientation = 0;
  bool m_bBoucle = false;
  bool m_bBorneAvantPas = false;
  int32_t m_nReserve = 2;  // kept and exchanged; the spin does not use it
  bool m_bAugmentationEnfoncee = false;
  bool m_bDiminutionEnfoncee = false;
  bool m_bAugmentationTenue = false;
  bool m_bDiminutionTenue = false;
  bool m_bAugmentationSurvolee = false;
  bool m_bDiminutionSurvolee = false;
  CCadreFlecheSpin m_cadreAugmentation;
  CCadreFlecheSpin m_cadreDiminution;
  bool m_bRepetition = false;  // the repeat timer runs
  bool m_bAspectInactif = false;
  int32_t m_nDelai = ox::kSpinDefaultDelay;
  int32_t m_nIntervalle = ox::kSpinDefaultInterval;
  CChaine m_sTexte;  // a text of the description, kept and exchanged; the spin does not use it
  CRappelSpin* m_pclRappel = nullptr;
  int32_t m_nGenreCadreReel = -1;  // the style frame's kind while the common painting holds it at 1, else -1
};

#endif  // CONTROLS_SIMPLE_SPIN_SPIN_H_
