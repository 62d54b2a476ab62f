/*
 * Chooses which frame of a control's animated image to show and plays the frames on a window
 * timer. The owner attaches an image, display parameters and a window, then calls DessineImage for
 * each state; the state on record and the owner's flags decide whether a run starts, plays back or
 * stops. Timer messages go to bOnTimer, which steps the run and invalidates the window. The
 * holder's own parameters carry the chosen sub-image to the painting code. The draw sequence
 * number is shared by the holders of the whole process.
 */
#include "draw/images/animated_image.h"

#include <algorithm>

#include <ox220obj/painter_image.h>

#include "core/objects/counted_reference.h"
#include "draw/images/animation_frames.h"

namespace {
constexpr uint32_t kSequenceDepart = 50;
constexpr uint32_t kSequenceFin = 0x10000;
uint32_t gnSequence = kSequenceDepart;
}  // namespace

// ---- The image animation

void CAnimationImage::SetImagesY(int32_t n) {
  m_grille.nImagesY = n < 1 ? 1 : n;
  SetNbImages(m_grille.nEtapes());
}

void CAnimationImage::AppliqueImage(CParamImage& parametres) const {
  parametres.SetNombreDessins(m_grille.nColonnes(), m_grille.nImagesY);
  parametres.nDessinCourant = nImageCourante() - 1;  // the parameters count their sub-images from 0
}

bool CAnimationImage::bEtapeAffiche(HWND hFenetre, bool bAvance, CParamImage* pclParametres) {
  if (!bAvance) return true;
  const bool bSuite = bAvanceEtape();
  if (bSuite && pclParametres) {
    AppliqueImage(*pclParametres);
    // A hidden window is not invalidated; the parameters are already set, so its next paint has
    // the right frame.
    if (hFenetre && IsWindowVisible(hFenetre)) InvalidateRect(hFenetre, nullptr, FALSE);
  }
  return bSuite;
}

// ---- The holder

uint32_t CImageAnimee::nSequenceSuivante() {
  // 0xFFFF is followed by 1, so the numbers handed out stay within 1 to 0xFFFF and 0 never occurs.
  gnSequence = gnSequence + 1 >= kSequenceFin ? 1 : gnSequence + 1;
  return gnSequence;
}

uint32_t CImageAnimee::nSequence() { return gnSequence; }

CImageAnimee::CImageAnimee() : m_pclAnimation(new CAnimationImage) {}

CImageAnimee::~CImageAnimee() {
  m_pclAnimation->Arrete();
  ox::Reference<CAnimationImage>::Adopt(m_pclAnimation).Reset();
}

int32_t CImageAnimee::nDelaiEtape(int32_t nEtat, bool) {
  // The flags are those of the last DessineImage, since a timer tick brings none of its own.
  const bool bDefaut = (m_nDrapeaux & ox::kOwnerActiveDefault) != 0;
  return bDefaut && (nEtat == ox::kAnimationNormal || nEtat == ox::kAnimationDefault) ? ox::kSlowFramePeriod
                                                                                      : ox::kFastFramePeriod;
}

void CImageAnimee::Attache(IImagePeintre* pclImage, const CParamImage* pclParametres, HWND hFenetre) {
  // Another image ends the run and undoes the binding, so that DessineImage sets the frame count
  // and period again; the same image keeps its run.
  if (pclImage != m_pclImage) {
    m_pclAnimation->Arrete();
    m_pclImageLiee = nullptr;
  }
  m_pclImage = pclImage;
  if (pclParametres) m_parametres.Copie(*pclParametres);
  m_pclAnimation->SetFenetre(hFenetre);
}

void CImageAnimee::Configure(IImagePeintre* pclSource, CParamImage* pclParametres, int32_t nEtat) {
  if (!pclSource || !pclParametres) return;
  CAnimationImage& a = *m_pclAnimation;
  // A state on record takes the place of the caller's, so a run is not switched to another state's
  // sub-images halfway.
  if (m_nEtatDessine > 0 && a.bAnimable(pclSource)) nEtat = m_nEtatDessine;
  if (!a.bAnimable(pclSource) || a.nGetImagesY() != m_nImagesY) a.SetImagesY(m_nImagesY);
  a.SetSousImages(m_nSousImages);
  a.SetIndiceEtat(nEtat - 1);
  a.AppliqueImage(*pclParametres);
  int32_t nImages = 0;
  if (a.bAnimable(pclSource) && nNombreImagesBouton(pclSource, &nImages) && nImages > 0) {
    pclParametres->SetNombreDessins(m_nSousImages, m_nImagesY);
    // The frame gives the row and the state the column: frame 3 of a strip with 5 states, in state
    // 2, is cell 2 * 5 + 1 = 11.
    pclParametres->nDessinCourant = (a.nGetImageCourante() - 1) * m_nSousImages + nEtat - 1;
  }
}

void CImageAnimee::DessineImage(int32_t nEtat, uint32_t nDrapeaux) {
  m_nDrapeaux = nDrapeaux;
  IImagePeintre* pclImage = m_pclImage;
  if (!pclImage) return;
  CAnimationImage& a = *m_pclAnimation;
  const uint32_t nSequence = nSequenceSuivante();
  const int32_t nPeriode =
      ((nDrapeaux & ox::kOwnerActiveDefault) && nEtat == ox::kAnimationNormal) || (nDrapeaux & ox::kOwnerCallerFlag4)
          ? ox::kSlowFramePeriod
          : ox::kFastFramePeriod;
  int32_t nImages = m_nImagesY;
  int32_t nPropres = 0;
  if (nNombreImagesBouton(pclImage, &nPropres) && nPropres > 0) nImages = nPropres;
  const HWND hFenetre = a.hGetFenetre();
  const auto Montre = [&] { a.AppliqueImage(m_parametres); };

  if (nDrapeaux & ox::kOwnerStillImages) {
    // Still images: a press shows the last frame at once.
    if (nEtat == ox::kAnimationPressed && nImages > 1 && a.nGetImageCourante() != nImages) {
      a.Arrete();
      a.SetFenetre(hFenetre);
      a.SetImagesY(nImages);
      // A reset while reversed puts the run on its last frame; the direction is set forward again
      // just after.
      a.SetInverse(true);
      a.Reinitialise();
      a.SetInverse(false);
    }
    Montre();
    return;
  }
  // Done once for an image. A picture of one frame is not bound here, so no run is started for it.
  if (nImages > 1 && !bLiee(pclImage)) {
    m_pclImageLiee = pclImage;
    a.SetImagesY(nImages);
    a.SetPeriode(nPeriode);
  }
  const bool bFenetre = (nDrapeaux & ox::kOwnerHasWindow) != 0 && hFenetre;
  const int32_t nPrecedent = m_nEtatDessine;
  // Leaving a hover or a press plays the frames back.
  if (nPrecedent != ox::kAnimationNone && nPrecedent != nEtat && bFenetre && bLiee(pclImage) && !a.bEnMarche() &&
      ((nPrecedent == ox::kAnimationHover && nEtat == ox::kAnimationNormal && a.nGetImageCourante() > 1) ||
       (nPrecedent == ox::kAnimationPressed && (nEtat == ox::kAnimationNormal || nEtat == ox::kAnimationDefault)))) {
    // m_nEtatDessine keeps the state being left, so at the end of the run bOnTimer finds that it
    // differs from the control's state and draws the present one.
    a.SetBoucle(false);
    a.SetAllerRetour(false);
    a.SetInverse(true);
    a.Demarre(hFenetre, nSequence, uint32_t(nPeriode));
    Montre();
    return;
  }
  if (a.bEnMarche() && bLiee(pclImage)) {
    a.Arrete();
    a.SetFenetre(hFenetre);
  }
  const bool bDefaut = (nDrapeaux & ox::kOwnerActiveDefault) != 0;
  if (((nDrapeaux & ox::kOwnerInactive) && nEtat != ox::kAnimationPressed) || !bFenetre) {
    Montre();
    return;
  }
  if (nEtat != ox::kAnimationHover && nEtat != ox::kAnimationPressed && !bDefaut &&
      !(nDrapeaux & ox::kOwnerCallerFlag3)) {
    // With no state on record, the next change of state has nothing to play back.
    m_nEtatDessine = ox::kAnimationNone;
    Montre();
    return;
  }
  m_nEtatDessine = nEtat;
  if (bLiee(pclImage) && !a.bEnMarche() && nImages > 1) {
    a.SetSousImages(m_nSousImages);
    a.SetIndiceEtat(nEtat - 1);
    a.SetInverse(false);
    a.SetAllerRetour(false);
    // The default button's rows loop; a hover or a press plays its row once.
    a.SetBoucle(bDefaut && (nEtat == ox::kAnimationNormal || nEtat == ox::kAnimationDefault));
    a.Demarre(hFenetre, nSequence, uint32_t(nPeriode));
  }
  Montre();
}

bool CImageAnimee::bOnTimer(uint32_t nIdentifiant, int32_t nEtat) {
  CAnimationImage& a = *m_pclAnimation;
  if (!m_pclImage || !a.bEnMarche() || nIdentifiant != a.nGetIdMinuterie() || !a.bAnimable(m_pclImage)) return false;
  const uint32_t nSequence = nSequenceSuivante();
  // True when the step about to be taken leads to the last frame: with 4 frames, on frame 3.
  const bool bAvantDerniere = a.nGetImageCourante() == a.nGetNbImages() - 1;
  const int32_t nDelai = nDelaiEtape(nEtat, bAvantDerniere);
  a.Demarre(nSequence, m_pclImage, &m_parametres, uint32_t(nDelai));
  if (const HWND hFenetre = a.hGetFenetre()) InvalidateRect(hFenetre, nullptr, FALSE);
  if (!a.bEnMarche() && m_nEtatDessine != nEtat) {
    // The run is over on a state that is no longer the control's: the state of now is drawn.
    m_nEtatDessine = ox::kAnimationNone;
    // Flags of 0 lack the window bit, so this drawing shows a frame and cannot start another run.
    DessineImage(nEtat, 0);
  }
  return true;
}

void CImageAnimee::Avance() {
  if (!m_pclImage) return;
  CAnimationImage& a = *m_pclAnimation;
  // A looping run would wrap round to its first frame: the stepping stops on the last one.
  for (int32_t n = 0; n < m_nImagesY; ++n) {
    if (a.bFinDeParcours() || !a.bAvanceEtape()) break;
    a.AppliqueImage(m_parametres);
  }
  if (const HWND hFenetre = a.hGetFenetre()) {
    InvalidateRect(hFenetre, nullptr, TRUE);
    UpdateWindow(hFenetre);
  }
}

void CImageAnimee::Reinitialise() {
  CAnimationImage& a = *m_pclAnimation;
  const HWND hFenetre = a.hGetFenetre();
  if (m_pclImage && a.bAnimable(m_pclImage)) a.Arrete();
  a.SetFenetre(hFenetre);
  // The direction must be forward before the reset, which would otherwise land on the last frame.
  a.SetInverse(false);
  a.Reinitialise();
  m_nEtatDessine = ox::kAnimationNone;
}

int32_t CImageAnimee::nGetCellule(int32_t nEtat) const {
  const int32_t nEtats = std::max(m_nSousImages, 1);
  const int32_t nColonne = std::clamp(nEtat, 1, nEtats) - 1;
  const int32_t nImages = std::max(m_nImagesY, 1);
  // An image that is not bound shows row 0. With 5 states and 3 frames, state 8 is held to column
  // 4 and frame 2 is row 1, which gives cell 1 * 5 + 4 = 9.
  const int32_t nLigne = bLiee(m_pclImage) ? std::clamp(m_pclAnimation->nGetImageCourante() - 1, 0, nImages - 1) : 0;
  return nLigne * nEtats + nColonne;
}
