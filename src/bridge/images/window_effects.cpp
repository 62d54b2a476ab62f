#include "bridge/images/window_effects.h"

#include <windows.h>

#include "bridge/context/context_errors.h"

namespace {

// Centred pictures further left than this are off every screen: nothing is played.
constexpr int32_t kGaucheHorsEcran = -4000;

}  // namespace

const wchar_t* pszExtensionsMedia() { return L".avi\t.wmv\t.mpg\t.mpa\t.dat\t.mov\t.wav\t.mp3\t"; }

void* pclCreeCollection(void* /*pclSource*/) {
  // TODO(draw): build a collection object (the class of the application's collection) from the source.
  return nullptr;
}

int32_t nJoueEffetFenetre(HWND hFenetre, HDC hdcSource, int32_t nLargeur, int32_t nHauteur, int32_t /*nEffet*/,
                          int32_t /*nDuree*/, int32_t /*bOption*/, CXError* pErreur) {
  if (nLargeur < 0 || nHauteur < 0) return 0;
  InvalidateRect(hFenetre, nullptr, TRUE);
  UpdateWindow(hFenetre);

  // The off-screen copy of the picture that the effect plays.
  const HDC memoire = CreateCompatibleDC(hdcSource);
  const HBITMAP image = memoire ? CreateCompatibleBitmap(hdcSource, nLargeur, nHauteur) : nullptr;
  if (!image) {
    if (memoire) DeleteDC(memoire);
    ox::EcritErreur(pErreur, ox::kErrorEffectUnavailable);
    return 0;
  }
  const HGDIOBJ ancienne = SelectObject(memoire, image);
  BitBlt(memoire, 0, 0, nLargeur, nHauteur, hdcSource, 0, 0, SRCCOPY);

  RECT fenetre = {};
  GetWindowRect(hFenetre, &fenetre);
  const int32_t gauche = fenetre.left + (fenetre.right - fenetre.left - nLargeur) / 2;
  int32_t resultat = 0;
  if (gauche >= kGaucheHorsEcran) {
    // TODO(draw): play the transition effect (`CEffet`) of the off-screen picture at the centred place.
    // Without effects the effect cannot be prepared.
    ox::EcritErreur(pErreur, ox::kErrorEffectUnavailable);
  }
  SelectObject(memoire, ancienne);
  DeleteObject(image);
  DeleteDC(memoire);
  return resultat;
}
