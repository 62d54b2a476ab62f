// Display state, visibility and the flag bytes of a control.
#ifndef CONTROLS_BASE_CONTROL_DISPLAY_STATE_H_
#define CONTROLS_BASE_CONTROL_DISPLAY_STATE_H_

#include <stdint.h>

class CChamp;

namespace ox {

// The display state of a control (property 22). 0 and 1 enable its window, 2 hides it, 3 and 4 grey it; 1 and 3
// are the same no-input mode without and with greying.
enum DisplayStateValue : int32_t {
  kStateActive = 0,
  kStateNoInput = 1,
  kStateHidden = 2,
  kStateNoInputGreyed = 3,
  kStateGreyed = 4,
  kStateHighest = kStateGreyed,
};

// Bits of the control-flag byte.
enum ControlFlag : uint8_t {
  kControlFlagMouseOver = 1 << 0,      // the mouse is over the control (hover start and end)
  kControlFlagStandardQuery = 1 << 1,  // answered by the ordinary layer's flag query
  kControlFlagNonClientCalc = 1 << 3,  // the non-client size computation is running
  // The static display: the control's views draw its text themselves and skip live refreshes. An edit's loading
  // and its UTF-8 texts are flags of the edit's own, not bits of this byte.
  kControlFlagStaticDisplay = 1 << 5,
  kControlFlagSuspended = 1 << 6,          // painting is redirected (`SetSuspendu`, WM_SETREDRAW 0)
  kControlFlagUnsavedWhenHidden = 1 << 7,  // property 155: a hidden control is left out of saving (`bASauver`)
};

// Bits of the window-flag byte. Bits 2 and 3 guard the deferred frame refresh that another thread posts: bit 2
// while it runs, bit 3 while it is posted and not yet run. The others belong to ordinary controls only.
enum WindowFlag : uint8_t {
  kWindowFlagFrameRefreshRunning = 1 << 2,
  kWindowFlagFrameRefreshPosted = 1 << 3,
  kWindowFlagRedraw = 1 << 4,      // `bRedessinDemande`: decorations asked a redraw before the window exists
  kWindowFlagDragEvent = 1 << 0,   // `bEvenementGlisserEnCours`: a drag-and-drop event's code runs
  kWindowFlagSubControl = 1 << 5,  // `bEstSousChamp`
  kWindowFlagHover = 1 << 6,       // `SetSurvol`: a button paints its hot look
  kWindowFlagMark = 1 << 1,        // `SetMarque`
};
// The low six bits of the window-flag byte start cleared.
inline constexpr uint8_t kWindowFlagsClearedAtConstruction = 0x3F;

// Bits of the display-state byte.
enum DisplayFlag : uint8_t {
  kDisplayRedrawBlocked = 0x20,  // redraw switched off (`SetRedessinBloque`)
  kDisplayState6 = 1 << 6,       // `bEtatAffiche6`
};

// Told of a control's window and of its display: the window was created, the display state changed, the control
// was shown or hidden; `Libere` when the control lets it go.
class DisplayObserver {
 public:
  virtual void FenetreCreee(CChamp& champ) = 0;
  virtual void Libere() = 0;
  virtual void EtatChange(int32_t nEtat) = 0;
  virtual void VisibiliteChange(CChamp& champ) = 0;

 protected:
  ~DisplayObserver() = default;
};

// The restriction level: 4 forces the hidden state and keeps the control invisible.
inline constexpr int32_t kRestrictionNoneToNoInput = 2;
inline constexpr int32_t kRestrictionGreyed = 3;
inline constexpr int32_t kRestrictionHidden = 4;

// What a control shows and accepts. The state is capped by a restriction level that only rises.
struct DisplayState {
  int32_t nEtat = kStateActive;
  int32_t nEtatInitial = kStateActive;  // from the description; applied when the window is created
  int32_t nNiveauRestriction = 0;
  bool bVisible = true;
  bool bVisibiliteInitiale = true;  // property 74, 1 at construction
  uint8_t nDrapeauxChamp = 0;       // ControlFlag bits
  uint8_t nDrapeauxFenetre = 0;     // WindowFlag bits
  uint8_t nDrapeauxAffichage = 0;   // DisplayFlag bits
  DisplayObserver* pclObservateur = nullptr;
  bool bRecreation = false;          // `RecreeFenetre` runs
  uint32_t nDemandeRepeint = 0;      // pending repaint options (kRepaintWhole asks a full repaint)
  bool bGardeFocusCache = false;     // keeps the focus while hidden or in another state
  bool bCreeEnExecution = false;     // made at run time rather than read from the window's description
  bool bEnregistreActivite = false;  // registered by the host's activity module, which the control's look shows
  bool bPlacementDiffere = false;    // a placement update waits for the native window (`ActualisePlacement`)
  bool bOptionGroupe = false;        // a group drives the control (`SetOptionGroupe`)
  bool bPlacementEnCours = false;    // a placement update runs
  bool bModifie = false;             // the user changed the control since its window last cleared it (`SetModifie`)
  // Formatted display: a control that takes no input shows its value in its display form.
  bool bAffichageFormate = false;
  // The mask-display state (the control's flag 0x400): a password edit shows its mask and offers no reveal button.
  bool bAffichageMasque = false;
};

// A pending repaint of the whole control.
inline constexpr uint32_t kRepaintWhole = 0x100000;
// Library-wide: 1 while a control's native window is being created or re-created.
extern int32_t g_nCreationFenetreEnCours;

// True for a display state from 0 to 4 (the comparison is unsigned: negative values are refused).
constexpr bool bEtatValide(int32_t nEtat) { return static_cast<uint32_t>(nEtat) <= kStateHighest; }

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_DISPLAY_STATE_H_
