// State images: a content image cut into up to five states side by side (normal, pressed, greyed, default,
// hover), each of which may be an animation whose frames stand below it.
#ifndef CONTROLS_BASE_STATE_IMAGES_H_
#define CONTROLS_BASE_STATE_IMAGES_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <vector>

#include "core/strings/wide_string.h"
#include "draw/timers/timer.h"

class CAnimationsEtats;
class CContexteDessin;
class CFluxMemoire;
class CTampon;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kStateRecords = 5;
inline constexpr uint32_t kStateAnimationVersion = 1;
inline constexpr int32_t kStateAnimationDefaultDuration = 1000;
inline constexpr int32_t kStateAnimationMinimumInterval = 10;
// The most frames a state's column is cut into.
inline constexpr int32_t kStateFramesMaximum = 500;
// The block that a table writes: size, version, count, five records of five words.
inline constexpr uint32_t kStateAnimationBlockBytes = 112;
// The image states of a strip, in strip order.
enum ImageState : int32_t {
  kImageNormal = 1,
  kImagePressed = 2,
  kImageGreyed = 3,
  kImageDefault = 4,
  kImageHover = 5,
};
}  // namespace ox

// The animation settings of one state of a strip: how many frames stand in its column, whether they play back
// and forth, in a loop, how long one pass lasts, and whether they play from the last to the first.
class CAnimationEtat {
 public:
  int32_t nGetImages() const { return m_nImages; }
  void SetImages(int32_t n) { m_nImages = n < 0 ? 0 : n; }
  bool bGetAllerRetour() const { return m_bAllerRetour; }
  void SetAllerRetour(bool b) { m_bAllerRetour = b; }
  bool bGetBoucle() const { return m_bBoucle; }
  void SetBoucle(bool b) { m_bBoucle = b; }
  int32_t nGetDuree() const { return m_nDuree; }
  void SetDuree(int32_t n) { m_nDuree = n < 0 ? 1 : n; }
  bool bGetInverse() const { return m_bInverse; }
  void SetInverse(bool b) { m_bInverse = b; }

 private:
  int32_t m_nImages = 0;
  bool m_bAllerRetour = false;
  bool m_bBoucle = false;
  int32_t m_nDuree = ox::kStateAnimationDefaultDuration;
  bool m_bInverse = false;
};

// The animation settings of the five states, kept in the host's description.
class CAnimationsEtats {
 public:
  // The record of an image state, 1 to 5; null outside.
  CAnimationEtat* pclGetEtat(int32_t nEtat);
  const CAnimationEtat* pclGetEtat(int32_t nEtat) const;
  // True when one state has more than one frame.
  bool bEstAnimee() const;
  int32_t nGetImagesMax() const;
  // Writes (direction 0) or reads the block in the host's description stream.
  void Serialise(CFluxMemoire& flux, int32_t nSens);
  void Sauve(CTampon& tampon);
  void Charge(const CTampon& tampon);

 private:
  CAnimationEtat m_etats[ox::kStateRecords];
};

// What the state images ask of their host (the button, the image control).
class CHoteImagesEtats {
 public:
  // The size of one state of the content image, at the host's DPI.
  virtual void GetTailleContenu(SIZE& taille) = 0;
  virtual CAnimationsEtats* pclGetAnimations() = 0;
  virtual int32_t nGetEtatVisuelHote(int32_t nRequete) = 0;
  // Called once the cells are cut.
  virtual void RecalculeDisposition() = 0;
  // The source strip, with a reference for the caller; null when it does not load.
  virtual IImagePeintre* pclChargeSource() = 0;
  virtual bool bHotePasPret() = 0;
  virtual void RedessineHote() = 0;
  // Whether the host is a toggle button, and whether it is checked.
  virtual bool bEtatInterrupteur(bool& bCoche) = 0;
  virtual int32_t nGetNombreEtatsImage() = 0;
  virtual int32_t nGetNombreEtatsMax() = 0;
  // The window whose timer steps the frames.
  virtual HWND hGetFenetreMinuterie() = 0;
  virtual const wchar_t* pszGetNomSource() = 0;

 protected:
  ~CHoteImagesEtats() = default;
};

// Plays a host's state images: cuts every cell (state, frame) of the strip once into an image of the content
// size, follows the host's visual state and steps the frames of the current state on a timer.
class CImagesEtats : private IRappelMinuterie {
 public:
  CImagesEtats();
  CImagesEtats(const CImagesEtats&) = delete;
  CImagesEtats& operator=(const CImagesEtats&) = delete;
  ~CImagesEtats();

  // Attaches a host whose states animate; with bFixes, also one whose states are all still pictures.
  void AttacheHote(CHoteImagesEtats* pclHote, bool bFixes = false);
  void DetacheHote();
  bool bAttache() const { return m_pclHote != nullptr; }
  bool bPrepare() const { return m_bPrepare; }
  void Prepare();
  void VerifieTaille();
  void Dessine(CContexteDessin& contexte, const RECT& rect);
  void DemarreEtat(int32_t nEtat, int32_t nDrapeau);
  // Stops the running transition and shows an image state (1 to 5), playing its frames when it has several.
  void SelectionneEtat(int32_t nEtatImage);
  // Stops the timer and goes back to the first frame; the cells stay cut.
  void Reinitialise();
  // Stops the timer and frees the cells; the host stays attached.
  void Arrete();
  void EnumereImages(const std::function<void(int32_t, int32_t, IImagePeintre*, const wchar_t*)>& rappel);
  void sGetNomImage(int32_t nEtat, int32_t nImages, CChaine& sNom);
  int32_t nGetNombreEtats();
  int32_t nGetLignes() const { return m_nLignes; }
  // The cells cut for an image state (1 to 5).
  int32_t nGetCellules(int32_t nEtat) const {
    return nEtat >= 1 && nEtat <= ox::kStateRecords ? int32_t(m_cellules[nEtat - 1].size()) : 0;
  }
  // The frame shown now: its image state (1 to 5) and frame.
  void GetCelluleCourante(int32_t& nEtat, int32_t& nImage);
  // One timer step with the elapsed fraction of the pass.
  void Etape(double rFraction);
  int32_t nGetIntervalle() const { return m_nIntervalle; }
  bool bEnMarche() const { return m_minuterie.bEnMarche(); }

 private:
  void AjouteReference() override {}
  void Release() override {}
  void SurMinuterie() override;
  void LibereCellules();
  void ArreteMinuterie();
  IImagePeintre* pclCellule(int32_t nEtat, int32_t nImage) const;
  void JoueEtat(int32_t nEtatImage, bool bInverse);

  CHoteImagesEtats* m_pclHote = nullptr;
  SIZE m_tailleSource{};
  std::vector<IImagePeintre*> m_cellules[ox::kStateRecords];  // one reference each
  int32_t m_nLignes = 0;
  SIZE m_tailleDecoupe{};
  const CAnimationEtat* m_pclAnimation = nullptr;
  int32_t m_nEtatAnimation = 0;
  bool m_bInverse = false;
  int32_t m_nCompteur = 0;
  int32_t m_nImageFixe = -1;
  int32_t m_nCleCourante = -1;
  bool m_bRelachement = false;
  bool m_bPrepare = false;
  int32_t m_nIntervalle = 0;
  int32_t m_nDuree = 0;
  bool m_bBoucle = false;
  DWORD m_nDebut = 0;
  CMinuterie m_minuterie;
};

#endif  // CONTROLS_BASE_STATE_IMAGES_H_
