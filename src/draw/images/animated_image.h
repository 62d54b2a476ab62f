// CImageAnimee: plays a control's picture strip whose states each hold several frames stacked below them.
#ifndef DRAW_IMAGES_ANIMATED_IMAGE_H_
#define DRAW_IMAGES_ANIMATED_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include "draw/timers/timer.h"

class CParamImage;
class IImagePeintre;

namespace ox {
// State codes of an animated strip.
enum AnimationStateCode : int32_t {
  kAnimationNone = -1,
  kAnimationNormal = 1,
  kAnimationPressed = 2,
  kAnimationGreyed = 3,
  kAnimationDefault = 4,
  kAnimationHover = 5,
};
// What the owner tells the decision (bits of `flags`).
enum AnimationOwnerFlag : uint32_t {
  kOwnerHasWindow = 0x1,
  kOwnerInactive = 0x2,
  kOwnerActiveDefault = 0x4,
  kOwnerCallerFlag3 = 0x8,
  kOwnerCallerFlag4 = 0x10,
  kOwnerStillImages = 0x20,
};
inline constexpr int32_t kSlowFramePeriod = 200;
inline constexpr int32_t kFastFramePeriod = 25;
}  // namespace ox

// The frames of one run of a strip: which image it is bound to, the rows and the row it plays, its period, and
// its three mode settings (loop, repeat, backwards).
struct AnimationImageEtat {
  IImagePeintre* pclImage = nullptr;  // bound image, not owned
  int32_t nParametre1 = 0;            // frames per state
  int32_t nParametre2 = 1;            // rows (states)
  int32_t nParametre3 = 0;            // row being played
  int32_t nPeriode = ox::kFastFramePeriod;
  int32_t anModes[3] = {};
  bool bEnMarche = false;
  int32_t nImageCourante = 0;
  uint32_t nSequence = 0;
};

// The holder of an animated picture: its number of states (rows of the strip, 1 to 5) and frames per state,
// the state it showed last, and the run that plays the frames of a state. The decision of which frames to play
// follows the previous and the new state: once on hover and press, in a loop for the active default button,
// back when a hover or a press ends.
class CImageAnimee : private IRappelMinuterie {
 public:
  CImageAnimee();
  CImageAnimee(const CImageAnimee&) = delete;
  CImageAnimee& operator=(const CImageAnimee&) = delete;
  ~CImageAnimee();

  int32_t nGetNombreEtats() const { return m_nEtats; }
  void SetNombreEtats(int32_t n) { m_nEtats = n; }
  int32_t nGetNombreImages() const { return m_nImages; }
  void SetNombreImages(int32_t n) { m_nImages = n; }
  int32_t nGetEtatPrecedent() const { return m_nEtatPrecedent; }
  void SetEtatPrecedent(int32_t n) { m_nEtatPrecedent = n; }
  // Binds the holder to its picture, its display parameters and the window whose timer steps the frames.
  void Attache(IImagePeintre* pclImage, CParamImage* pclParametres, HWND hFenetre);
  // Stops the run and forgets the remembered state.
  void Reinitialise();
  // Decides the run for the new state code and gives the parameters the cell to show.
  void Dessine(int32_t nEtat, uint32_t nDrapeaux);
  // The cell (0-based, row after row) of the strip to show for the state code.
  int32_t nGetCellule(int32_t nEtat) const;
  const AnimationImageEtat& Animation() const { return m_animation; }
  // Kept for the decision: the draw sequence of all holders (wraps after 0x10000).
  static uint32_t nSequenceSuivante();

 private:
  void AjouteReference() override {}
  void Release() override {}
  void SurMinuterie() override;
  void Demarre(int32_t nPeriode);
  void Arrete();

  int32_t m_nEtats = 1;
  int32_t m_nImages = 1;
  int32_t m_nEtatPrecedent = ox::kAnimationNone;
  IImagePeintre* m_pclImage = nullptr;
  CParamImage* m_pclParametres = nullptr;
  HWND m_hFenetre = nullptr;
  AnimationImageEtat m_animation;
  CMinuterie m_minuterie;
};

#endif  // DRAW_IMAGES_ANIMATED_IMAGE_H_
