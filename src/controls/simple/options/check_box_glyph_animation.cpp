// The glyph animation of the check box and the radio button: the custom glyph image's own animation, played for
// the option whose look changed last.
#include <algorithm>

#include <ox220obj/painter_image.h>

#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"

void CChampInterrupteur::AutoriseAnimationCoche() { m_bAnimationPermise = !bMiseAJourRetenue(); }

namespace {
// Shows the frame (from 1) of the glyph animation on the image itself when the image has that frame.
void MontreImage(IImagePeintre* pclImage, int32_t nImage) {
  IAnimationImage* pclAnimation = pclImage ? pclImage->pclGetAnimation() : nullptr;
  if (pclAnimation && nImage >= 1 && nImage <= pclAnimation->nGetNombreImages())
    pclAnimation->SetImageCourante(nImage - 1);
}
}  // namespace

void CChampInterrupteur::DemarreAnimationCoche(int32_t nIndice) {
  if (!m_bAnimationPermise) return;
  ArreteAnimationCoche();
  m_nOptionAnimee = nIndice;
  IAnimationImage* pclAnimation = m_pclImageCoche ? m_pclImageCoche->pclGetAnimation() : nullptr;
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !pclAnimation) return;
  // The timer's identifier comes from the sequence of the animated images, so that no other animation of the
  // window takes it.
  m_animationCoche.Demarre(hWnd, CImageAnimee::nSequenceSuivante(), 0);
  if (!m_animationCoche.bEnMarche()) return;
  m_nImageAnimee = m_animationCoche.nGetImageCourante();
  MontreImage(m_pclImageCoche, m_nImageAnimee);
}

void CChampInterrupteur::ArreteAnimationCoche() {
  m_nOptionAnimee = ox::kNoOption;
  if (!m_nImageAnimee) return;
  m_nImageAnimee = 0;
  m_animationCoche.Arrete();
  MontreImage(m_pclImageCoche, 1);
}

bool CChampInterrupteur::bAnimationCocheEnCours() {
  return m_nImageAnimee > 0 && m_pclImageCoche && m_pclImageCoche->pclGetAnimation();
}

bool CChampInterrupteur::bMinuterieAnimationCoche(uint32_t nIdentifiant) {
  if (!m_bAnimationPermise || !bAnimationCocheEnCours() || !m_animationCoche.bEnMarche() ||
      nIdentifiant != m_animationCoche.nGetIdMinuterie())
    return bMinuterieImagesOptions(nIdentifiant);
  // The step counts frames only: the display parameters keep their columns and rows.
  const bool bSuite = m_animationCoche.bAvanceEtape();
  if (!bSuite) {
    // Once through: the timer stops on the last frame, which stays shown until the option's look changes.
    m_animationCoche.Arrete();
    return true;
  }
  const int32_t nImage = m_animationCoche.nGetImageCourante();
  if (nImage == m_nImageAnimee) return true;
  m_nImageAnimee = nImage;
  MontreImage(m_pclImageCoche, nImage);
  if (bRedessinActif()) InvalideTout(0, ox::kRedrawOptionAnimation);
  return true;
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
