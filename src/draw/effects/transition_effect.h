// CEffet: the 3D transition effect of an image that arrives on the screen or leaves it (the picture of a window
// that opens or closes, a bitmap that the application shows with an effect). The image is laid as a texture on a
// mesh of 32 × 32 cells that is moved, bent, rotated, faded or scattered over a picture of the screen, one frame
// every 10 ms, in a borderless topmost window over the screen area concerned. The frames are drawn in software
// (`CRenduEffet`). The effect plays on the calling thread, which may be a worker thread: the abort flag is the only
// field that another thread writes while it plays.
#ifndef DRAW_EFFECTS_TRANSITION_EFFECT_H_
#define DRAW_EFFECTS_TRANSITION_EFFECT_H_

#include <windows.h>

#include <stdint.h>

#include <atomic>
#include <vector>

#include "core/strings/wide_string.h"
#include "draw/effects/effect_scene.h"

class CDCMemoire;
class CFenetreImage;
class CXError;

namespace ox {
// Bits and fields of an effect code.
enum EffectCode : uint32_t {
  kEffectFlyIn = 0x1,  // the image comes from far away in the direction of the origin rectangle
  kEffectRotationMask = 0x70,
  kEffectRotationSpin = 0x10,
  kEffectRotationTumble = 0x20,
  kEffectRotationTurn = 0x30,
  kEffectAlphaMask = 0x300,
  kEffectAlphaRise = 0x100,  // 50 to 205
  kEffectAlphaFade = 0x200,  // 0 to 255
  kEffectAlphaHalf = 0x300,  // 128 throughout
  kEffectKindMask = 0xF000,
  kEffectKindFlat = 0,
  kEffectKindCylinder = 0x1000,
  kEffectKindRipple = 0x2000,
  kEffectKindDome = 0x3000,
  kEffectKindZoom = 0x4000,
  kEffectKindCorners = 0x5000,
  kEffectKindFold = 0x6000,
  kEffectKindWhirl = 0x7000,
  kEffectKindRing = 0x8000,
  kEffectKindRoll = 0x9000,
  kEffectKindBend = 0xA000,
};
// The caller's code that asks for a random one.
inline constexpr uint32_t kEffectRandom = 2;
// The mesh: 32 × 32 cells of 4 vertices each.
inline constexpr int32_t kEffectGrid = 32;
inline constexpr int32_t kEffectCells = kEffectGrid * kEffectGrid;
inline constexpr int32_t kEffectVertices = kEffectCells * 4;
inline constexpr int32_t kEffectDefaultMargin = 100;

// Tells the application that an effect starts (true) or ends (false); counted, any thread.
void SignaleEffet(bool bEnCours);
// The number of effects that run now.
int32_t nEffetsEnCours();
}  // namespace ox

// What the caller hands its effect: the image and its size, the rectangle where the effect starts, the rectangle
// where the image shows at the end (both on the screen), and the window. The image stays the caller's.
struct InfoImageEffet {
  CDCMemoire* pclCapture = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  RECT rcOrigine{};
  RECT rcFenetre{};
  HWND hFenetre = nullptr;
};

// One cell's flight in the whirl kind.
struct ParticuleTourbillon {
  double dAngleDebut;
  double dAngleFin;
  float fRayonDebut;
  float fRayonFin;
  float fProfondeurDebut;
  float fProfondeurFin;
  float fTempsDebut;
  float fTempsFin;
};

class CEffet {
 public:
  CEffet();
  CEffet(const CEffet&) = delete;
  CEffet& operator=(const CEffet&) = delete;
  virtual ~CEffet();

  // Builds the texture of the image; true on success.
  virtual bool bCreeTexture();
  // Releases the mesh, the textures and the renderer.
  virtual void LibereRessources();
  // The per-frame options (fly-in, rotation, alpha) for the progress p.
  virtual void ReglePas(double p);

  // A random code: a kind of the first nine, the fly-in bit, any rotation and alpha mode.
  void ChoisitAleatoire();
  // The screen area of the effect: the target and origin rectangles, with the margin, inside the target's monitor.
  void CalculeZone();
  // Captures the screen area (without the closing window for a closing effect); false when it cannot.
  bool Prepare();
  // Plays the effect; false (error 10149 in the error info) when it cannot start.
  bool Joue(CXError* pErreur = nullptr);
  // Asks a playing effect to stop at its next frame; any thread may ask.
  void DemandeArret() { m_bArret.store(1, std::memory_order_release); }
  bool bArretDemande() const { return m_bArret.load(std::memory_order_acquire) != 0; }
  // Moves the capture window out of sight (to -4000, -4000), unless the target window is layered.
  void CacheCalque();

  // One frame's work, for the effect and for the flip transition that draws with it.
  void PlaceCamera();
  // Fills the mesh for p; false when there is none to fill.
  bool bRemplitMaillage(double p);
  // Draws a frame into the back buffer: the screen picture, then the mesh; `bScene` false draws the picture only.
  void RendImage(bool bScene = true);
  void CreeTourbillon();
  void LibereTourbillon() { m_particules.clear(); }

  uint32_t nCode = 0;
  int32_t nDuree = 300;
  CChaine sSon;  // a sound file; empty for none
  int32_t bFermeture = 0;
  InfoImageEffet* pInfo = nullptr;  // not owned
  RECT rcZone{};
  int32_t bCaptureDirecte = 0;
  int32_t nMarge = ox::kEffectDefaultMargin;

  // The frame's state (read by tests and by the flip).
  const std::vector<ox::SommetEffet>& Maillage() const { return m_sommets; }
  const ox::SceneEffet& Scene() const { return m_scene; }
  ox::CRenduEffet& Rendu() { return m_rendu; }
  HWND hCalque() const;
  uint8_t nAlpha = 255;
  double adVol[3] = {0, 0, 0};
  double adAngles[3] = {0, 0, 0};  // about y, about x, about z
  float fEchelleU = -1.0f;
  float fEchelleV = -1.0f;

 protected:
  // The part of the preparation that plays: renderer, capture window and texture; false when one fails.
  bool bInitialise();
  void MontreCalque();
  // The texture the mesh is drawn with now.
  ox::CTextureEffet* pclTextureCourante = nullptr;
  ox::CTextureEffet m_texture;
  CDCMemoire* m_pclEcran = nullptr;  // the screen picture, owned
  CFenetreImage* m_pclCalque = nullptr;
  int32_t m_bMarqueEnCours = 0;

 private:
  void CaptureSansFenetre(HDC hdcEcran);
  void Deroule();
  void FinEffet(bool bAbandon, bool& bGardeCalque);
  ox::Vecteur3 PointVu(float xPixel, float yPixel, float z) const;
  void AppliqueGenre(double p);
  void AppliqueTourbillon(double p);
  void AppliqueOptions(double p);
  void EffaceMarque();

  std::atomic<int32_t> m_bArret{0};
  int32_t m_bContinue = 0;
  ox::SceneEffet m_scene;
  ox::Vecteur3 m_oeil;
  ox::Vecteur3 m_cible;
  std::vector<ox::SommetEffet> m_sommets;  // the mesh of the frame; empty when released
  std::vector<ParticuleTourbillon> m_particules;
  ox::CRenduEffet m_rendu;
};

#endif  // DRAW_EFFECTS_TRANSITION_EFFECT_H_
