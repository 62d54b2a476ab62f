// The frame, caption options, custom shape and frame image of a window.
#ifndef WINDOWS_WINDOW_WINDOW_FRAME_H_
#define WINDOWS_WINDOW_WINDOW_FRAME_H_

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/frames/nine_zone_image.h"

namespace ox {

// The size of the non-client metrics without the padded border width, which every version of the system accepts.
inline constexpr UINT kTailleMetriquesNonClient = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);

// Frame kinds.
enum class WindowFrameKind : int32_t { kNormal = 0, kThin = 1, kBorderless = 2, kSunken = 3 };

// Frame and caption options, the custom shape and the frame image.
struct WindowFrame {
  int32_t nCadre = 0;  // `ox::WindowFrameKind`
  int32_t bBarreTitre = 1;
  int32_t bMenuSysteme = 1;
  int32_t bBoutonIconiser = 1;
  int32_t bBoutonAgrandir = 1;
  int32_t bRedimensionnable = 1;
  int32_t bBoutonAide = 0;
  RECT rcMargesCadre{};  // margins of the drawn frame at 96 DPI
  // Reading direction: forced (0 the project decides, 1 left to right, 2 right to left) and the project's answer
  // once asked (0 not asked yet).
  int32_t nSensForce = 0;
  int32_t nSensCache = 0;
  int32_t bLargeurMinForcee = 0;  // the window always counts as narrower than the system's minimum
  // Custom shape: pairs of 32-bit values, and the design size at which it was stored.
  int32_t bFormePersonnalisee = 0;
  std::vector<POINT> ptsForme;
  SIZE tailleReferenceForme{};
  int32_t nMargeFormeX = 6;  // -1 and -1: no insets
  int32_t nMargeFormeY = 28;
  // Frame image.
  CChaine sImageCadre;
  void* pclSourceImageCadre = nullptr;
  int32_t bImageCadre = 0;
  CImageCadre imageCadre;
  // Set by the frame handler around the system commands: any of them runs; a move runs.
  int32_t bCommandeSystemeEnCours = 0;
  int32_t bDeplacementEnCours = 0;
  // Set on a parent window while a window minimises through it.
  int32_t bIconisationParEnfant = 0;
  // The window is in the system's size and move loop; its resize notification runs.
  int32_t bBoucleTailleDeplacement = 0;
  int32_t bRedimensionnementEnCours = 0;
  // Minimising the window minimises its owner window in its place (the setting); the window is being minimised for
  // one of the windows it owns; it was maximised when it was minimised so.
  int32_t bIconiseAvecProprietaire = 0;
  int32_t bIconiseeAvecEnfant = 0;
  int32_t bEtaitAgrandie = 0;
  // The window closes when another window takes the activation (a window of its own excepted).
  int32_t bFermeSurDesactivation = 0;
  // Pressing the window's background and dragging moves the window. No description record carries it: the
  // window's code or a derived window sets it.
  int32_t bDeplacementParFond = 0;
  // SC_RESTORE from the system runs its restore handling.
  int32_t bRestaurationSysteme = 0;
  // The setting by which a maximised window leaves its restore to the system; without it, and without a frame that
  // the library lays out, the window is restored only with all the application's windows.
  int32_t bRestaureParSysteme = 1;

  // The region last given to the native window by the custom shape (none: no shape), which the window owns.
  ox::GdiObject<HRGN> regionFenetre;
  // Set while the region is being rebuilt.
  int32_t bRegionEnCours = 0;
  // The window's drawing size: its outer size less the extension for its shaped buttons
  // (`ox::WindowRemembered::nExtensionLargeur`).
  SIZE tailleDessin{};
  // Restore and maximise markers: a restore runs (the window was minimised when it began), a maximise runs, and the
  // window is restored together with the group of windows minimised with their owner.
  int32_t bRestaurationEnCours = 0;
  int32_t bEtaitIconisee = 0;
  int32_t bAgrandissementEnCours = 0;
  int32_t bRestaurationGroupe = 0;
  // How many windows minimised this window in their place since it was last restored.
  int32_t nFenetresIconiseesAvec = 0;
  // Options of the frame: the window is repainted whole when it is restored or maximised; its deactivation leaves
  // the caption to the system.
  int32_t bRedessineRestauration = 0;
  int32_t bDesactivationSimple = 0;
  // The window serves as the drop-down list of a combo box (set by that combo box).
  int32_t bListeDeroulante = 0;
  // A popup window that closes on deactivation may be sized from its bottom-right corner; it was, by the user.
  int32_t bDimensionnementPopup = 0;
  int32_t bTailleDirecte = 0;

  constexpr bool bSansBordure() const { return nCadre == static_cast<int32_t>(WindowFrameKind::kBorderless); }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_FRAME_H_
