// Opacity, colours and paint-time state of a control.
#ifndef CONTROLS_BASE_CONTROL_TRANSPARENCY_H_
#define CONTROLS_BASE_CONTROL_TRANSPARENCY_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"

class CChamp;
class CContexteDessin;
class CDCMemoire;
class IMinuterie;

namespace ox {

// Colour arguments of the colour properties: the description's colour and the library's default colour.
inline constexpr int32_t kColourArgumentDescription = -3;
inline constexpr int32_t kColourArgumentLibraryDefault = -2;
// Opacity in percent (property 135).
inline constexpr int32_t kOpaquePercent = 100;
inline constexpr uint8_t kSelectionOpaque = 255;

// What decides how a control blends with what lies under it: a transparent control shows its parent and its
// lower siblings, half opacity blends them, and printing (WM_PRINT) gives the same pixels as the screen. The
// painting code reads these; the style element keeps the opacity that the drawing code applies.
struct Transparency {
  // The two display colours that start "not set" and the colours read from the description (for -3).
  uint32_t nCouleur1 = kCouleurNonFixee;
  uint32_t nCouleur2 = kCouleurNonFixee;
  uint32_t nCouleurTraitDescription = kCouleurNonFixee;
  uint32_t nCouleurFondDescription = kCouleurNonFixee;
  // The mouse-selection rectangle (properties 288 to 290).
  uint32_t nCouleurSelection = kCouleurDefaut2;
  int32_t nEpaisseurSelection96 = 1;
  uint8_t nOpaciteSelection = kSelectionOpaque;
};

// Bits of the paint state word (`PaintState::nOptionsPeinture`).
enum PaintStateBit : uint32_t {
  kPaintRelaysTooltip = 0x1,  // the control relays its mouse messages to its window's tooltip itself
  kPaintDirect = 0x8,         // never through a memory buffer; also keeps the window's greying off the control
  kPaintBufferOnce = 0x10,    // the next painting goes through a buffer, and clears the bit
};
// Bits of the second option word (`PaintState::nOptionsSecondaires`).
enum PaintSecondBit : uint32_t {
  kPaintNoTooltipUnlessAsked = 0x100000,  // no window-level tooltip relay or greying unless the caller asks for them
};
// Veil modes: 0 none, 2 and 3 fixed tints, any other the application's veil.
inline constexpr int32_t kVeilNone = 0;
inline constexpr int32_t kVeilRed = 2;
inline constexpr int32_t kVeilGreyedWindow = 3;
inline constexpr uint32_t kVeilColour = 0xD04040;
inline constexpr int32_t kVeilRedStrength = 35;
inline constexpr int32_t kVeilGreyedStrength = 10;
// Opacity of a control shown as a ghost in the end-user edit layer.
inline constexpr int32_t kGhostOpacity = 15;

// Told at the end of each painting of the control, with the device context and the client size.
class PaintObserver {
 public:
  virtual void Peint(HDC hdc, int32_t nLargeurClient, int32_t nHauteurClient) = 0;
  // A new client size (`CChamp::SignaleTaille`).
  virtual void Taille(SIZE taille) = 0;

 protected:
  ~PaintObserver() = default;
};

// Paints over the control after its content (an optional object of the drawing code).
class OverlayPainter {
 public:
  virtual void Peint(CChamp& champ, CContexteDessin& contexte) = 0;

 protected:
  ~OverlayPainter() = default;
};

// The paint-time state of every control and window: how it paints (directly or through a buffer, its veil and
// opacity), what it shows through (its transparency), and the two overlap lists of its siblings that painting
// and invalidation walk. Each list entry holds one reference, dropped when the entry goes.
struct PaintState {
  bool bTransparent = false;      // the control lets what lies behind it show through
  uint32_t nOptionsPeinture = 0;  // PaintStateBit
  // The second option word (PaintSecondBit).
  uint32_t nOptionsSecondaires = 0;
  int32_t nModeVoile = kVeilNone;
  bool bJamaisVoile = false;          // never veiled, whatever its container says
  int32_t nOpacite = kOpaquePercent;  // the control's own opacity, in percent
  int32_t nFantome = 0;               // shown as a ghost while hidden in the end-user edit layer
  PaintObserver* pclObservateur = nullptr;
  OverlayPainter* pclSurcouche = nullptr;
  // The controls below this one that it overlaps, and those above that overlap it (by increasing plane number).
  std::vector<Reference<CChamp>> tabDessous;
  std::vector<Reference<CChamp>> tabDessus;
  // Paint-time bits.
  bool bPeintPourAutre = false;          // painted into another control's image
  bool bPeinturePendante = false;        // cleared by the next WM_PAINT
  bool bAffichageActifApplique = false;  // the negation of the last value of property 131 applied
  bool bPeintApres = false;              // painted a second time after its siblings
  bool bRepeintDessus = false;           // the first of those two paintings
  uint32_t nDrapeauxMiseAJour = 0;       // the last update flags (`CChamp::NoteMiseAJour`)
  int32_t nImageStockee = 0;             // the window paints from a stored image of its content
  int32_t nVerrouInvalidation = 0;       // while not 0, `InvalideTout` (children, flags) does nothing
  // A hosted window that its owner draws into its own painting (an image's loading window): it is seen only there,
  // so what its controls have to repaint, the owner repaints where the window lies.
  bool bDessineParProprietaire = false;
  // Display animations.
  IMinuterie* pclAnimation = nullptr;         // the running animation, with a reference
  IMinuterie* pclAnimationAttente = nullptr;  // a queued one
  bool bDemandeAnimation = false;
  bool bAnimationAcceptee = false;
  RECT rcAnime{};
  uint64_t nDerniereDemandeAnimation = 0;
  bool bDemandeAnimationConnue = false;  // a request was made at least once
  // Transitions of the control's look: a frame is being made of it, and its look captured before a change (owned)
  // over its rectangle.
  bool bEffetEnCours = false;
  CDCMemoire* pclImageTransition = nullptr;
  RECT rcTransition{};
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_TRANSPARENCY_H_
