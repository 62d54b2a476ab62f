// Animated changes of a control: the record that describes one, and what the runner of view transitions asks of a
// control (its window, its painting, its properties). A control or window captures its look before a change and
// plays a transition to its look after it, or moves one property of a control over a time.
#ifndef CONTROLS_BASE_CONTROL_ANIMATION_H_
#define CONTROLS_BASE_CONTROL_ANIMATION_H_

#include <windows.h>

#include <stdint.h>

#include <functional>

#include "bridge/values/value.h"
#include "controls/base/paint_options.h"
#include "draw/transitions/property_transition.h"
#include "draw/transitions/transition_runner.h"

class CChamp;

namespace ox {
// The target of a record that animates a whole area rather than one property.
inline constexpr int32_t kAnimationWholeArea = 0x222E0;
// A record's flag for the two size properties.
inline constexpr uint32_t kAnimationSizeProperty = 0x10;
// Durations given in hundredths of a second, and the duration that stands for 0.
inline constexpr int32_t kMillisecondsPerHundredth = 10;
inline constexpr int32_t kAnimationDefaultDuration = 250;
// The setting number of the transition functions, which give their effect themselves.
inline constexpr int32_t kAnimationPlainIndex = -1;

// The description of one animated change, handed to the control that plays it.
struct EnregAnimation {
  int32_t nIndice = 0;                   // -1 from the transition functions
  int32_t nEffet = 1;                    // the transition kind
  int32_t nDuree = 0;                    // milliseconds
  int32_t nCible = kAnimationWholeArea;  // a property number, or the whole area
  CValeur debut;
  CValeur fin;
  CChamp* pclChamp = nullptr;  // the control whose property moves
  uint32_t nDrapeaux = 0;
  // The distance that a push travels (0: the whole area), and whether it eases.
  int32_t nBande = 0;
  bool bAdoucie = false;
  // Played on the window's timer while the program goes on, rather than to its end before the call returns.
  bool bMinutee = false;
  // How the look after the change is painted: the painting code and its value.
  int32_t nCodeApres = kTransitionPaintCode;
  CValeur valeurApres;
};

// The milliseconds of a duration in hundredths; 0 stands for the default.
int32_t nDureeAnimation(int32_t nCentiemes);

// Plays the record's transition from the look that the control captured before a change to its look now, over the
// captured rectangle (client coordinates), which `cree` is given to make the transition for; without a capture, or
// while a frame is being drawn, the control only repaints.
void JoueTransitionCapturee(CChamp& champ, EnregAnimation& enregistrement,
                            const std::function<CTransitionVue*(const RECT& rect)>& cree);
}  // namespace ox

// A control as the transition runner and the property transitions see it; holds a reference on the control.
class CHoteTransitionChamp : public ox::TransitionHost, public ox::AnimatedControl {
 public:
  // `bVue`: the control paints the animated rectangle (a transition of its look); otherwise its children are
  // redrawn at each frame (a property that moves).
  CHoteTransitionChamp(CChamp& champ, bool bVue);

  void AjouteReference() override { ++m_nReferences; }
  void Release() override;
  bool bEstVue() override { return m_bVue; }
  HWND hGetFenetre() override;
  HDC hGetDC() override;
  void LibereDC(HDC hdc) override;
  void PeintDans(HDC hdc, const RECT& rect, intptr_t nParametre) override;
  void PeintMaintenant(intptr_t nParametre) override;
  void Invalide(const RECT& rect, uint32_t nDrapeaux) override;
  void SetEffetEnCours(bool bEnCours) override;
  void RedessineEnfants() override;
  void InvalideEnfants() override;
  void TransitionTerminee() override;
  uint32_t nCouleurFond(uint32_t nCouleur) override;
  bool bLitPropriete(int32_t nNumero, CValeur& valeur) override;
  bool bEcritPropriete(int32_t nNumero, CValeur& valeur) override;

 private:
  virtual ~CHoteTransitionChamp();
  CChamp& m_champ;
  bool m_bVue;
  int32_t m_nReferences = 1;
};

#endif  // CONTROLS_BASE_CONTROL_ANIMATION_H_
