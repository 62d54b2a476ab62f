// CMinuterieRappels: the runner of view transitions. It holds the transitions that animate one rectangle of a
// view, computes the progress from the time elapsed, lets each transition draw into an off-screen picture of the
// rectangle and copies that picture onto the view's window. It plays either to the end at once (a loop that a
// click or the wheel cuts short) or on a 1 ms timer, as the control's current animation.
#ifndef DRAW_TRANSITIONS_TRANSITION_RUNNER_H_
#define DRAW_TRANSITIONS_TRANSITION_RUNNER_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/effects/off_screen_buffers.h"
#include "draw/timers/timer.h"

class CTransitionVue;

namespace ox {
inline constexpr uint32_t kTransitionDefaultDuration = 250;
inline constexpr uint32_t kTransitionShortest = 10;
inline constexpr uint32_t kTransitionLongest = 60000;
// The library's default background colour, under which a frame's picture starts.
inline constexpr uint32_t kTransitionDefaultBackground = 0x00C0C0C0;
// The flag of the view's invalidation when a transition is interrupted.
inline constexpr uint32_t kTransitionInvalidateFlag = 0x2000;

// What the runner asks of the view whose rectangle it animates, or, without a view, of the control whose child
// controls it redraws. The runner holds a reference on it.
class TransitionHost {
 public:
  virtual void AjouteReference() = 0;
  virtual void Release() = 0;
  // True for a view that paints the rectangle; false for a control whose children are redrawn each frame.
  virtual bool bEstVue() = 0;
  virtual HWND hGetFenetre() = 0;
  // The device context that frames are copied onto: the child windows are not clipped out of it.
  virtual HDC hGetDC() = 0;
  virtual void LibereDC(HDC hdc) = 0;
  // Paints the view into a device context whose origin is the rectangle's top-left corner.
  virtual void PeintDans(HDC hdc, const RECT& rect, intptr_t nParametre) = 0;
  virtual void PeintMaintenant(intptr_t nParametre) = 0;
  virtual void Invalide(const RECT& rect, uint32_t nDrapeaux) = 0;
  // The control and the view are told that a frame is being made.
  virtual void SetEffetEnCours(bool bEnCours) = 0;
  virtual void RedessineEnfants() = 0;
  virtual void InvalideEnfants() = 0;
  virtual void TransitionTerminee() = 0;
  virtual uint32_t nCouleurFond(uint32_t nCouleur) = 0;  // a colour code resolved for the screen

 protected:
  ~TransitionHost() = default;
};
}  // namespace ox

class CMinuterieRappels : public IMinuterie {
 public:
  CMinuterieRappels();
  CMinuterieRappels(const CMinuterieRappels&) = delete;
  CMinuterieRappels& operator=(const CMinuterieRappels&) = delete;
  ~CMinuterieRappels() override;

  void AjouteReference() override;
  int32_t Release() override;
  // A callback told after every frame drawn (the view's animation client).
  void AttacheRappel(IRappelMinuterie* pclRappel) override;
  // Starts the timed run (the period is the runner's own, 1 ms).
  void Demarre(uint32_t nPeriode, uintptr_t nArgument) override;
  // Stops a timed run at once on its final frame.
  void Arrete() override;
  bool bEnMarche() const override { return m_bEnCours != 0; }
  void Prepare(uint32_t) override {}

  // Filling.
  void SetDuree(uint32_t nDuree) { m_nDuree = nDuree; }
  uint32_t nGetDuree() const { return m_nDuree; }
  void SetAllerRetour(bool b) { m_bAllerRetour = b ? 1 : 0; }
  void SetInverse(bool b) { m_bInverse = b ? 1 : 0; }
  void SetParametrePeinture(intptr_t n) { m_nParametrePeinture = n; }
  void SetRect(const RECT& rect) { m_rect = rect; }
  const RECT& Rect() const { return m_rect; }
  // Takes over the caller's reference.
  void SetHote(ox::TransitionHost* pclHote);
  void SetMarque(bool b) { m_bMarque = b ? 1 : 0; }
  // Without a final frame, a run played to the end at once leaves the rectangle to the view's next repaint.
  void SetImageFinale(bool b) { m_bImageFinale = b ? 1 : 0; }
  // Takes ownership.
  void AjouteTransition(CTransitionVue* pclTransition);
  CTransitionVue* pclTransition(int32_t n) const { return m_tabTransitions[size_t(n)]; }

  // Plays to the end at once; false when it could not start (the windows are simply redrawn).
  bool bJoue();
  // Starts on the timer; false when it could not start.
  bool bDemarre();
  // Stops: the view repaints the rectangle, a timed run ends.
  void Interrompt();
  // The timer's step; public so that a test with its own clock can drive it.
  void Etape();

  // The picture of the rectangle, made from the window's device context on first need.
  CDCMemoire* pclCreeImage();
  CDCMemoire& Image() { return m_image; }

  // True while the final frame is drawn, and after it.
  bool bImageFinaleAtteinte() const { return m_bFinAtteinte != 0; }
  int32_t nImages() const { return m_nImages; }
  double dImagesParSeconde() const { return m_dImagesParSeconde; }

 private:
  class Rappel;
  bool bVerifieDemarrage();
  // The progress of the moment; false once the run is over (the progress is then the final one).
  bool bCalculeProgression();
  double dProgressionFinale() const;
  // Counts a frame; false when the run is slower than the application allows.
  bool bCompteImage();
  void DessineImage();
  void RedessineFenetres();
  void Termine();
  HWND hFenetre();

  volatile LONG m_nReferences = 1;
  uint32_t m_nDuree = ox::kTransitionDefaultDuration;
  int32_t m_bAllerRetour = 0;
  int32_t m_bInverse = 0;
  intptr_t m_nParametrePeinture = 0;
  std::vector<CTransitionVue*> m_tabTransitions;
  int32_t m_bEnCours = 0;
  ox::TransitionHost* m_pclHote = nullptr;
  RECT m_rect{};
  uint64_t m_nDebut = 0;
  double m_dProgression = 0.0;
  double m_dPrecedente = -1.0;
  int32_t m_nImages = 0;
  double m_dImagesParSeconde = 0.0;
  uint32_t m_nEcoule = 0;
  int32_t m_bDansEtape = 0;
  int32_t m_bMarque = 1;
  int32_t m_bImageFinale = 1;
  int32_t m_bFinAtteinte = 0;
  int32_t m_bMinuterieTenue = 0;  // the timed run holds a reference on the runner
  CDCMemoire m_image;
  CMinuterie m_minuterie;
  Rappel* m_pclRappelMinuterie = nullptr;
  IRappelMinuterie* m_pclRappel = nullptr;
};

#endif  // DRAW_TRANSITIONS_TRANSITION_RUNNER_H_
