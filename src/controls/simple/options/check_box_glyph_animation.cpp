// The glyph animation of the check box and the radio button: the custom glyph image's own animation, played for
// the option whose look changed last.
#include <algorithm>

#include <ox220obj/painter_image.h>

#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"

void CChampInterrupteur::AutoriseAnimationCoche() { m_bAnimationPermise = !bMiseAJourRetenue(); }

void CChampInterrupteur::DemarreAnimationCoche(int32_t nIndice) {
  if (!m_bAnimationPermise) return;
  ArreteAnimationCoche();
  m_nOptionAnimee = nIndice;
  IAnimationImage* pclAnimation = m_pclImageCoche ? m_pclImageCoche->pclGetAnimation() : nullptr;
  if (!hGetHwnd() || !pclAnimation) return;
  // TODO(media): the image's animation starts on the control's window, with the window's timers, once the
  // drawing layer's image animation can be started, stepped and stopped and tells its timer and frame.
}

void CChampInterrupteur::ArreteAnimationCoche() {
  m_nOptionAnimee = ox::kNoOption;
  // TODO(media): the image's animation is stopped here when it runs.
}

bool CChampInterrupteur::bAnimationCocheEnCours() {
  // TODO(media): true while the custom glyph image's animation runs; an image animation that cannot be started
  // never runs.
  return false;
}

bool CChampInterrupteur::bMinuterieAnimationCoche(uint32_t nIdentifiant) {
  if (!m_bAnimationPermise || !bAnimationCocheEnCours()) return bMinuterieImagesOptions(nIdentifiant);
  // TODO(media): on the animation's own timer the display parameters' counts are saved, the animation steps with
  // the image's current frame, the control is redrawn (0x800) when the frame changed and redrawing is on, and the
  // counts are put back.
  return false;
}

bool CChampInterrupteur::bMinuterieImagesOptions(uint32_t nIdentifiant) {
  if (!m_bCocheOptionEntiere) return false;
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur* pclOption = pclGetOption(i);
    if (pclOption && pclOption->ImageAnimee().bOnTimer(nIdentifiant, std::max(pclOption->nGetEtatCadre(), 0) + 1))
      return true;
  }
  return false;
}

void CChampInterrupteur::ReinitialiseImagesOptions() {
  for (int32_t i = 0; i < nGetNbOptions(); ++i)
    if (COptionInterrupteur* pclOption = pclGetOption(i)) pclOption->ImageAnimee().Reinitialise();
}
