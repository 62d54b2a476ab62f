// The animated images of controls: CAnimationImage, the image animation whose frames are laid out as a grid of
// sub-images (each frame one sub-image per control state), and CImageAnimee, the holder that a button, an image
// element or a container tab embeds: it decides from the previous and the new state which frames of the image
// play (once, in a loop, back, or not at all), steps them on its control's window timer and shows the frame of
// the moment through its display parameters.
#ifndef DRAW_IMAGES_ANIMATED_IMAGE_H_
#define DRAW_IMAGES_ANIMATED_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/timed_animation.h"
#include "draw/images/image_parameters.h"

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
// The class number of the image animation.
inline constexpr int32_t kAnimationClassImage = 0;
}  // namespace ox

// The image animation: frames across and down (their product is the frame count), sub-images per frame (one per
// control state) and the state's sub-image within a frame. Its step shows the frame's sub-image through the
// display parameters.
class CAnimationImage : public CNiveauGrille<CAnimation> {
 public:
  int32_t nGetClasse() const override { return ox::kAnimationClassImage; }
  bool bEtapeAffiche(HWND hFenetre, bool bAvance, CParamImage* pclParametres) override;
  // Gives the display parameters the grid and the current frame's sub-image.
  void AppliqueImage(CParamImage& parametres) const;

  void SetImagesY(int32_t n);
  void SetSousImages(int32_t n) { m_grille.nPas = n < 1 ? 1 : n; }
  void SetIndiceEtat(int32_t n) { m_grille.nPremiere = n < 0 ? 0 : n; }
};

// The holder of a control's animated image: the image (the owner's, not held), its own display parameters, the
// state it drew last, the states of the strip (sub-images per frame) and the frames of each state, and the window
// whose timer steps the frames. The owner forwards its timer messages to `bOnTimer`.
class CImageAnimee {
 public:
  CImageAnimee();
  CImageAnimee(const CImageAnimee&) = delete;
  CImageAnimee& operator=(const CImageAnimee&) = delete;
  virtual ~CImageAnimee();

  // The delay after a step: 25 ms; for the owner that is the active default push button, 200 ms in states 1 and 4.
  virtual int32_t nDelaiEtape(int32_t nEtat, bool bDerniere);

  int32_t nGetNombreEtats() const { return m_nSousImages; }
  void SetNombreEtats(int32_t n) { m_nSousImages = n; }
  int32_t nGetNombreImages() const { return m_nImagesY; }
  void SetNombreImages(int32_t n) { m_nImagesY = n; }
  // The state drawn last (-1 for none); the decision of the next drawing starts from it.
  int32_t nGetEtatPrecedent() const { return m_nEtatDessine; }
  void SetEtatPrecedent(int32_t n) { m_nEtatDessine = n; }
  // Binds the holder to its image, the display parameters it starts from and the window whose timer steps it.
  void Attache(IImagePeintre* pclImage, const CParamImage* pclParametres, HWND hFenetre);
  // Gives the animation and the display parameters the strip's layout for the state.
  void Configure(IImagePeintre* pclSource, CParamImage* pclParametres, int32_t nEtat);
  // The drawing of the state: decides the run (see the class comment) and shows its frame.
  void DessineImage(int32_t nEtat, uint32_t nDrapeaux);
  // A tick of the window's timer: true when it was this holder's and it stepped.
  bool bOnTimer(uint32_t nIdentifiant, int32_t nEtat);
  // Steps through every frame at once, to the end, and repaints the window.
  void Avance();
  // Stops the run and goes back to the first frame.
  void Reinitialise();
  // The cell (0-based, row after row) of the strip to show for the state code.
  int32_t nGetCellule(int32_t nEtat) const;
  CAnimationImage& Animation() { return *m_pclAnimation; }
  const CAnimationImage& Animation() const { return *m_pclAnimation; }
  const CParamImage& Parametres() const { return m_parametres; }
  // The draw sequence of all holders: incremented for each drawing and each step, from 50, wrapping after 0x10000
  // to 1.
  static uint32_t nSequenceSuivante();
  static uint32_t nSequence();

 private:
  bool bLiee(IImagePeintre* pclImage) const { return m_pclImageLiee == pclImage && pclImage != nullptr; }

  IImagePeintre* m_pclImage = nullptr;
  IImagePeintre* m_pclImageLiee = nullptr;  // the image whose frames the animation counts
  CAnimationImage* m_pclAnimation;
  CParamImage m_parametres;
  int32_t m_nEtatDessine = ox::kAnimationNone;
  int32_t m_nSousImages = 1;
  int32_t m_nImagesY = 1;
  uint32_t m_nDrapeaux = 0;  // the owner's flags at the last drawing
};

#endif  // DRAW_IMAGES_ANIMATED_IMAGE_H_
