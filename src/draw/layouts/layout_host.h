// What a layout set asks of the window (or the control holding controls) whose layouts it keeps.
#ifndef DRAW_LAYOUTS_LAYOUT_HOST_H_
#define DRAW_LAYOUTS_LAYOUT_HOST_H_

#include <stdint.h>

#include <vector>

class CChamp;
class CFenetre;

namespace ox {
// The painting code, and the timer, of a step of the animated change from one layout to another.
inline constexpr int32_t kCodeTransitionAgencement = 140020;
// The window's answer to the animation request that moves the controls themselves.
inline constexpr int32_t kEffetDeplacementChamps = 1202;
// The request that asks the window how to animate a change of layout.
inline constexpr int32_t kRequeteAnimationAgencement = 30;
// The effect code that means: no animation, lay the controls out at once.
inline constexpr int32_t kEffetSansAnimation = -1;

class IHoteAgencements {
 public:
  // The window whose controls the layouts place (null for a layout set that has not been given one).
  virtual CFenetre* pclGetFenetreHote() = 0;
  // The control of a designed identifier, without a reference; null when the window has none.
  virtual CChamp* pclChampIdentifiant(uint64_t nIdentifiant) = 0;
  // Every control of the window, in creation order, without references.
  virtual void ListeChamps(std::vector<CChamp*>& champs) = 0;
  // The window's DPI (96 when it cannot be read).
  virtual int32_t nGetDpiHote() = 0;
  // The width and height of the window's frame (its outer size minus its client size), at 96 DPI.
  virtual void GetLongueursCadre(int32_t& nLargeur, int32_t& nHauteur) = 0;
  // The window is shown in preview: a layout then moves and sizes the window itself.
  virtual bool bModeApercu() = 0;
  // (outer width, outer height at the window's DPI) a layout that places the window gives it this size.
  virtual void AppliqueTailleAgencement(int32_t nLargeur, int32_t nHauteur) = 0;
  // The controls take their places again for the window's current size.
  virtual void ReplaceChamps() = 0;
  // The outer size (or client size, when the window scrolls its content) at the window's DPI.
  virtual void GetTailleCourante(int32_t& nLargeur, int32_t& nHauteur) = 0;
  // Whether the application lets windows animate their changes.
  virtual bool bAnimationsPermises() = 0;
  // The animation request: the effect code (kEffetSansAnimation for none) and its value.
  virtual int32_t nRequeteAnimation(int32_t nRequete, int32_t& nValeur) = 0;
  // Runs the animated change: calls the set's step with the progress on each tick, then ends it.
  virtual void LanceTransition(int32_t nEffet, int32_t nValeur, int32_t nMinuterie) = 0;
  // The window is redrawn with its controls.
  virtual void Redessine() = 0;
  // The control whose children the layouts place in its own coordinates; null for a window's layouts, which place
  // the controls in the window's.
  virtual CChamp* pclGetChampPlace() { return nullptr; }

 protected:
  ~IHoteAgencements() = default;
};
}  // namespace ox

#endif  // DRAW_LAYOUTS_LAYOUT_HOST_H_
