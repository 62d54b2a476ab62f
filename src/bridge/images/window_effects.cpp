#include "bridge/images/window_effects.h"

#include <windows.h>

#include "bridge/context/context_errors.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/transition_effect.h"

namespace {

// Centred pictures further left than this are off every screen: nothing is played.
constexpr int32_t kGaucheHorsEcran = -4000;
// The caller's durations are in hundredths of a second.
constexpr int32_t kMillisecondesParCentieme = 10;
// The effect starts from a box of this side at the picture's top-left corner.
constexpr int32_t kCoteOrigine = 16;

}  // namespace

const wchar_t* pszExtensionsMedia() { return L".avi\t.wmv\t.mpg\t.mpa\t.dat\t.mov\t.wav\t.mp3\t"; }

void* pclCreeCollection(void* /*pclSource*/) {
  // Nothing says what an application's collection holds or which interface it hands the host: none is made.
  return nullptr;
}

int32_t nJoueEffetFenetre(HWND hFenetre, HDC hdcSource, int32_t nLargeur, int32_t nHauteur, int32_t nEffet,
                          int32_t nDuree, int32_t bOption, CXError* pErreur) {
  if (nLargeur < 0 || nHauteur < 0) return 0;
  InvalidateRect(hFenetre, nullptr, TRUE);
  UpdateWindow(hFenetre);

  CEffet effet;
  if (uint32_t(nEffet) == ox::kEffectRandom)
    effet.ChoisitAleatoire();
  else
    effet.nCode = uint32_t(nEffet);
  effet.nDuree = nDuree * kMillisecondesParCentieme;
  // The picture is shown over the screen as it is, with no window to take out of it.
  if (bOption == 0) effet.bCaptureDirecte = 1;

  // The off-screen copy of the picture that the effect plays.
  CDCMemoire image;
  if (!image.bCree(hdcSource, nLargeur, nHauteur, 0, 0)) {
    ox::EcritErreur(pErreur, ox::kErrorEffectUnavailable);
    return 0;
  }
  BitBlt(image.hDC, 0, 0, nLargeur, nHauteur, hdcSource, 0, 0, SRCCOPY);

  RECT fenetre = {};
  GetWindowRect(hFenetre, &fenetre);
  const int32_t gauche = fenetre.left + (fenetre.right - fenetre.left - nLargeur) / 2;
  const int32_t haut = fenetre.top + (fenetre.bottom - fenetre.top - nHauteur) / 2;
  if (gauche < kGaucheHorsEcran) return 0;

  InfoImageEffet info;
  info.pclCapture = &image;
  info.nLargeur = nLargeur;
  info.nHauteur = nHauteur;
  info.rcOrigine = RECT{gauche, haut, gauche + kCoteOrigine, haut + kCoteOrigine};
  info.rcFenetre = RECT{gauche, haut, gauche + nLargeur, haut + nHauteur};
  info.hFenetre = hFenetre;
  effet.pInfo = &info;
  effet.CalculeZone();
  if (!effet.Prepare()) {
    ox::EcritErreur(pErreur, ox::kErrorEffectUnavailable);
    return 0;
  }
  return effet.Joue(pErreur) ? 1 : 0;
}
