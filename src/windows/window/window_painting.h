// The background, colours and opacity of a window, and the state of its painting: the paint flags, the suspension of
// painting, the greying flags, the excluded zone and the emulated glass frame's buffers.
#ifndef WINDOWS_WINDOW_WINDOW_PAINTING_H_
#define WINDOWS_WINDOW_WINDOW_PAINTING_H_

#include <windows.h>

#include <stdint.h>

#include <atomic>
#include <memory>
#include <vector>

#include "controls/base/control_transparency.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/fills/fill.h"

class CChamp;

namespace ox {

// One child window whose pending region the immediate repaint collected: its native window, its control (null for a
// window without one) and its region.
struct RepaintEntry {
  HWND hFenetre = nullptr;
  CChamp* pclChamp = nullptr;
  ox::GdiObject<HRGN> region;
};

// Flags of `CFenetre::PeintDansDC`.
enum WindowPaintFlag : uint32_t {
  kPaintWithRegion = 0x1,      // the region argument is meaningful
  kPaintAlwaysBuffered = 0x2,  // always through a double buffer
  kPaintNoChildRefresh = 0x4,  // do not refresh the child windows afterwards
  kPaintNeverBuffered = 0x8,   // never through a double buffer unless bit 1 is set
};

// Flags of `CFenetre::DessineImmediatement`: bit 0 keeps what is on screen invalid.
inline constexpr uint32_t kImmediateNoValidation = 0x1;
// Code of `CFenetre::DessinePourEffet` that paints straight into the effect's context.
inline constexpr int32_t kEffectPaintDirect = 140004;
// Has the application context repaint every window when its greying rate changes (window_greying.cpp).
void InscritRedessinGrisage();
// The transition settings of a window's greying and of its plane change, and the effect of a setting that plays
// none.
inline constexpr int32_t kTransitionGreying = 3;
inline constexpr int32_t kTransitionPlane = 4;
inline constexpr int32_t kNoTransition = -1;
// Flag of `CFenetre::bCadreVerreEmule`: do not test the maximised state.
inline constexpr uint32_t kGlassIgnoreMaximised = 0x1;

// Background, colours, opacity and the painting state.
struct WindowPainting {
  // The displayed plane: the controls of other planes are hidden; 0 shows every control.
  int32_t nPlanAffiche = 0;
  int32_t bFond = 0;  // the background is present
  CFond fond;
  uint32_t nCouleur1 = kCouleurNonFixee;
  uint32_t nCouleur2 = kCouleurNonFixee;
  uint32_t nCouleurFenetre1 = kCouleurTexteBouton;
  uint32_t nCouleurFenetre2 = kCouleurDefaut2;
  int32_t nOpacite = kOpaquePercent;  // percent (stored in the description as 100 minus it)
  // While set, the style has no clip-children bit: from construction until the window has been shown. The worker
  // of an opening effect waits for it to clear, so it is shared with that thread.
  std::atomic<int32_t> bSansClipEnfants{1};
  // The showing code sets it around its ShowWindow call.
  int32_t bAffichageEnCours = 0;

  // Painting.
  int32_t bPeintureEnCours = 0;  // the paint operation has started once
  int32_t bDansPeinture = 0;     // the content is being painted into a device context
  // The window draws its image for a file: its controls, hidden ones too, paint as usual during the capture.
  int32_t bImageEnCours = 0;
  int32_t bPeintureSuspendue = 0;  // `CFenetre::SuspendPeinture`
  int32_t bMasquee = 0;            // `CFenetre::SetMasque`
  // The runtime withholds the window's updates: its controls' animations stay off.
  int32_t bAnimationsInactives = 0;
  // Greying: by the program; painted greyed now.
  int32_t bGrisageForce = 0;
  int32_t bGriseeEnCours = 0;
  // Greying is blocked for this window whatever its state.
  int32_t bGrisageBloque = 0;
  // The window refuses transition effects; it plays them even while it moves.
  int32_t bRefuseEffets = 0;
  int32_t bEffetsEnDeplacement = 0;
  // The window's palette on 256-colour displays, or none.
  ox::GdiObject<HPALETTE> palette;
  // The excluded zone, in client coordinates.
  int32_t bZoneExclue = 0;
  int32_t bZoneExclueSuspendue = 0;
  RECT rcZoneExclue{};

  // The emulated glass frame: the copy of what lies under the window (2 pixels larger on every side), the last
  // composition, the window's own background pixels and the window below when the copy was taken.
  std::unique_ptr<CDCMemoire> pclArrierePlan;
  std::unique_ptr<CDCMemoire> pclCompositeVerre;
  std::vector<uint32_t> pixFondFenetre;
  int32_t nLargeurPixFond = 0;
  int32_t nHauteurPixFond = 0;
  HWND hFenetreDessous = nullptr;
};

// The MDI client window of an MDI parent's native window, found among its children by its class.
HWND hClientMdi(HWND hFenetre);

// The pixel work of the glass frame, on 32-bit BGRX rows stored from the bottom row up.
// The frame's colour over what lies under it, per channel: (F × 168 + X × 87) / 255; the fourth byte is 0.
uint32_t MelangePixels(uint32_t nFond, uint32_t nDessous);
// The mean of the 5 × 5 block of `source` centred on each pixel of rows [nLigneDebut, nLigneFin) and columns
// [nColonneDebut, nColonneFin) into `cible`, except inside the excluded rectangle of rows [nExclusHaut,
// nExclusBas] and columns [nExclusGauche, nExclusDroite); the range must stay 2 pixels inside the image.
void FlouteZone(const uint32_t* source, uint32_t* cible, int32_t nLargeur, int32_t nLigneDebut, int32_t nLigneFin,
                int32_t nColonneDebut, int32_t nColonneFin, const RECT& exclus);
// A bitmap's pixels as 32-bit BGRX rows from the bottom up; empty when they cannot be read.
bool LitPixelsBitmap(HDC hdc, HBITMAP hBitmap, int32_t nLargeur, int32_t nHauteur, std::vector<uint32_t>& pixels);

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_PAINTING_H_
