#include "draw/images/animated_image.h"

#include <algorithm>

#include <ox220obj/painter_image.h>

#include "draw/images/animation_frames.h"
#include "draw/images/image_parameters.h"

namespace {
uint32_t gnSequence = 0;
constexpr uint32_t kSequenceWrap = 0x10000;
}  // namespace

uint32_t CImageAnimee::nSequenceSuivante() { return gnSequence = (gnSequence + 1) % kSequenceWrap; }

CImageAnimee::CImageAnimee() { m_minuterie.AttacheRappel(this); }

CImageAnimee::~CImageAnimee() {
  Arrete();
  m_minuterie.SetRappel(nullptr);
}

void CImageAnimee::Attache(IImagePeintre* pclImage, CParamImage* pclParametres, HWND hFenetre) {
  if (pclImage != m_pclImage) Arrete();
  m_pclImage = pclImage;
  m_pclParametres = pclParametres;
  m_hFenetre = hFenetre;
}

void CImageAnimee::Reinitialise() {
  Arrete();
  m_animation = AnimationImageEtat{};
  m_nEtatPrecedent = ox::kAnimationNone;
}

void CImageAnimee::Arrete() {
  if (m_minuterie.bEnMarche()) m_minuterie.Arrete();
  m_animation.bEnMarche = false;
}

void CImageAnimee::Demarre(int32_t nPeriode) {
  m_animation.nPeriode = nPeriode;
  m_animation.nSequence = nSequenceSuivante();
  m_animation.bEnMarche = true;
  // Backwards runs start from their last frame.
  m_animation.nImageCourante = m_animation.anModes[2] ? std::max(m_animation.nParametre1 - 1, 0) : 0;
  if (m_minuterie.bEnMarche()) m_minuterie.Arrete();
  m_minuterie.hFenetre = m_hFenetre;
  m_minuterie.Demarre(uint32_t(nPeriode));
}

void CImageAnimee::SurMinuterie() {
  if (!m_animation.bEnMarche) return;
  const int32_t nImages = std::max(m_animation.nParametre1, 1);
  const bool bArriere = m_animation.anModes[2] != 0;
  int32_t nSuivante = m_animation.nImageCourante + (bArriere ? -1 : 1);
  if (nSuivante >= nImages || nSuivante < 0) {
    if (m_animation.anModes[0]) {
      nSuivante = bArriere ? nImages - 1 : 0;
    } else {
      Arrete();
      if (bArriere) m_animation.nImageCourante = 0;
      if (m_hFenetre) InvalidateRect(m_hFenetre, nullptr, FALSE);
      return;
    }
  }
  m_animation.nImageCourante = nSuivante;
  if (m_hFenetre) InvalidateRect(m_hFenetre, nullptr, FALSE);
}

void CImageAnimee::Dessine(int32_t nEtat, uint32_t nDrapeaux) {
  IImagePeintre* pclImage = m_pclImage;
  if (!pclImage) return;
  AnimationImageEtat& a = m_animation;
  const int32_t nPeriode =
      ((nDrapeaux & ox::kOwnerActiveDefault) && nEtat == ox::kAnimationNormal) || (nDrapeaux & ox::kOwnerCallerFlag4)
          ? ox::kSlowFramePeriod
          : ox::kFastFramePeriod;
  int32_t nImages = m_nImages;
  int32_t nPropres = 0;
  if (nNombreImagesBouton(pclImage, &nPropres) && nPropres > 0) nImages = nPropres;
  const bool bLiee = a.pclImage == pclImage;

  if (nDrapeaux & ox::kOwnerStillImages) {
    if (nEtat == ox::kAnimationPressed && nImages > 1 && a.nImageCourante != nImages - 1) {
      a.nParametre1 = nImages;
      a.nImageCourante = nImages - 1;
      Arrete();
    }
    return;
  }
  if (nImages > 1 && !bLiee) {
    a.pclImage = pclImage;
    a.nParametre1 = nImages;
    a.nPeriode = nPeriode;
  }
  const bool bFenetre = (nDrapeaux & ox::kOwnerHasWindow) != 0;
  const int32_t nPrecedent = m_nEtatPrecedent;
  if (nPrecedent != ox::kAnimationNone && nPrecedent != nEtat && bFenetre && a.pclImage == pclImage && !a.bEnMarche &&
      ((nPrecedent == ox::kAnimationHover && nEtat == ox::kAnimationNormal && a.nImageCourante > 1) ||
       (nPrecedent == ox::kAnimationPressed && (nEtat == ox::kAnimationNormal || nEtat == ox::kAnimationDefault)))) {
    a.anModes[0] = 0;
    a.anModes[1] = 1;
    a.anModes[2] = 1;
    Demarre(nPeriode);
    return;
  }
  if (a.bEnMarche && a.pclImage == pclImage) Arrete();
  if ((nDrapeaux & ox::kOwnerInactive) && nEtat != ox::kAnimationPressed) return;
  if (!bFenetre) return;
  const bool bDefaut = (nDrapeaux & ox::kOwnerActiveDefault) != 0;
  if (nEtat != ox::kAnimationHover && nEtat != ox::kAnimationPressed && !bDefaut &&
      !(nDrapeaux & ox::kOwnerCallerFlag3)) {
    m_nEtatPrecedent = ox::kAnimationNone;
    return;
  }
  m_nEtatPrecedent = nEtat;
  if (a.pclImage == pclImage && !a.bEnMarche && nImages > 1) {
    a.nParametre2 = m_nEtats;
    a.nParametre3 = nEtat - 1;
    a.anModes[2] = 0;
    if (bDefaut && (nEtat == ox::kAnimationNormal || nEtat == ox::kAnimationDefault)) {
      a.anModes[0] = a.anModes[1] = 1;
    } else if (nEtat == ox::kAnimationHover || nEtat == ox::kAnimationPressed) {
      a.anModes[0] = a.anModes[1] = 0;
    }
    Demarre(nPeriode);
  }
}

int32_t CImageAnimee::nGetCellule(int32_t nEtat) const {
  const int32_t nEtats = std::max(m_nEtats, 1);
  const int32_t nColonne = std::clamp(nEtat, 1, nEtats) - 1;
  const int32_t nImages = std::max(m_nImages, 1);
  const int32_t nLigne =
      m_animation.pclImage == m_pclImage ? std::clamp(m_animation.nImageCourante, 0, nImages - 1) : 0;
  return nLigne * nEtats + nColonne;
}
