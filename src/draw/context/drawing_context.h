// CContexteDessin: what every drawing routine receives: a device context, an optional second one, the origin
// added to every coordinate, the caller's drawing flags and the painter of the host's drawing module, made on
// first need. It lives on the caller's stack and owns only its painter reference.
#ifndef DRAW_CONTEXT_DRAWING_CONTEXT_H_
#define DRAW_CONTEXT_DRAWING_CONTEXT_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

class IPeintre;

namespace ox {
// Flags of the clipping operations.
enum ClipFlag : uint32_t {
  kClipAlsoPainterState = 1,  // the painter saves its state too (restore with painter flag 1)
  kClipAlsoPainter = 2,       // the painter is clipped to the same rectangle
  kClipNoSave = 4,            // nothing is saved (the answer is 0)
};
constexpr uint32_t kRestorePainterToo = 1;
// Flags of `CContexteDessin::nDrapeaux` that the drawing code reads.
enum DrawingFlag : uint32_t {
  kDrawOffScreenCapture = 8,
};
// Hatch patterns of `CContexteDessin::RemplitHachures`.
enum Hachure : int32_t {
  kHachureCroix = 100,
  kHachureCroixDiagonale = 101,
  kHachureVerticale = 102,
  kHachureHorizontale = 103,
  kHachureDiagonaleAvant = 104,    // lines from top left to bottom right
  kHachureDiagonaleArriere = 105,  // lines from bottom left to top right
};
// Distance between two lines of a hatch, in pixels.
constexpr int32_t kPasHachure = 8;
// Mode of `CContexteDessinSansOrigine`: when the origin already is 0,0, leave everything as it is.
constexpr int32_t kKeepWhenAtZero = 1;
}  // namespace ox

// A drawing context. Rectangles given to it are in the caller's coordinates; it moves them by its origin.
class CContexteDessin {
 public:
  CContexteDessin() { Init(); }
  CContexteDessin(HDC dc, POINT origine, uint32_t drapeaux);
  // A copy shares the painter by reference; the second device context and the painter flags stay behind.
  CContexteDessin(const CContexteDessin& source);
  // A context that draws only through the caller's painter, which it takes no reference on.
  explicit CContexteDessin(IPeintre* peintreExterne);
  CContexteDessin& operator=(const CContexteDessin&) = delete;
  virtual ~CContexteDessin();

  void Init();
  void LiberePeintre();
  // Points the context at another device context (a buffer, a copy). A painter made for the former one draws
  // there and nowhere else, so it is let go; the next drawing makes one for the new device context.
  void ChangeDC(HDC dc);

  // The caller's painter, else the one made already, else a new one; null without drawing module.
  IPeintre* pclGetPeintre();
  // The same with a reference added for the caller.
  IPeintre* pclGetPeintreRef();
  IPeintre* pclCreePeintre();
  // Gives the painter the context's origin as a translation.
  void AppliqueOrigine(IPeintre* peintre);

  void DecaleRect(RECT& rect) const;
  void DecalePoints(POINT* points, int32_t nombre) const;
  bool bRectVisible(RECT* rect);
  void CorrigeRectMiroir(RECT& rect);

  // Each answers the number of the saved state (SaveDC), or 0 when nothing was saved.
  int32_t nRestreintRect(const RECT& rect, uint32_t drapeaux);
  int32_t nExclutRect(const RECT& rect, uint32_t drapeaux);
  void ExclutRect(const RECT& rect);
  int32_t nRestreintPolygone(const POINT* points, int32_t nombre);
  int32_t nRestreintRectArrondi(const RECT& rect, int32_t rayon);
  void RestaureDC(int32_t etat, uint32_t drapeauPeintre);

  // Fills the rectangle with a colour; the default colour and no colour fill nothing.
  void RemplitRect(const RECT& rect, uint32_t couleur);
  // Fills the rectangle with a hatch pattern (`ox::Hachure`): the background colour between lines of the line
  // colour. A default or absent background leaves what lies under the lines; a default or absent line colour
  // draws no lines. False for a pattern that is not a hatch (nothing drawn).
  bool RemplitHachures(const RECT& rect, int32_t hachure, uint32_t couleurFond, uint32_t couleurTrait);

  HDC hDC = nullptr;
  HDC hDC2 = nullptr;
  int32_t nOrigineX = 0;
  int32_t nOrigineY = 0;
  uint32_t nDrapeaux = 0;
  uint32_t anReserve[4] = {};  // read by the drawing code of other parts; copied
  uint32_t nReserveNonCopie = 0;
  uint32_t nDrapeauxPeintre = 0;
  IPeintre* pclPeintre = nullptr;
  IPeintre* pclPeintreExterne = nullptr;
  int32_t nLargeurMiroir = 0;
  uint32_t nReserveNonCopie2 = 0;
};

// A context on the whole screen, owning the screen's device context.
class CContexteDessinEcran : public CContexteDessin {
 public:
  CContexteDessinEcran();
  ~CContexteDessinEcran() override;

 private:
  ox::WindowDc m_ecran;
};

// A context on the screen to measure text on: the application's kept screen context when the caller runs on the
// application's main thread, so that the many measures of a paint ask the system for no device context; else a
// screen context of its own for its lifetime. Measuring leaves the device context as it found it.
class CContexteMesureEcran : public CContexteDessin {
 public:
  CContexteMesureEcran();
  ~CContexteMesureEcran() override;

 private:
  ox::WindowDc m_propre;  // none while the application's is used
};

// A copy of a context whose device-context window origin is at 0,0 for its lifetime; the caller's origin is
// carried in the context's origin instead.
class CContexteDessinSansOrigine : public CContexteDessin {
 public:
  CContexteDessinSansOrigine(const CContexteDessin& source, int32_t mode);
  ~CContexteDessinSansOrigine() override;

  int32_t nOrigineFenetreX = 0;
  int32_t nOrigineFenetreY = 0;
  int32_t bRestaure = 0;
};

// Intersects the device context's clip with the rectangle as given.
void RestreintDC(HDC dc, const RECT& rect);

#endif  // DRAW_CONTEXT_DRAWING_CONTEXT_H_
