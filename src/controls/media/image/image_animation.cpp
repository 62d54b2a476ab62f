// The image control's animations: a picture's own frames (a GIF) on a library timer, and the control's own
// animation object, which plays the cells of a strip or reveals the picture step by step; the slow-down when
// painting falls behind.
#include <windows.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "controls/base/control_hierarchy.h"
#include "controls/base/control_warnings.h"
#include "controls/base/window_paint_host.h"
#include "controls/media/image/image.h"
#include "core/containers/identifier_allocator.h"
#include "core/errors/error_definitions.h"
#include "core/system/remote_session.h"
#include "draw/images/animation_frames.h"

namespace {
// How many times longer a frame of a picture's own animation may show when painting falls behind.
constexpr int32_t kRalentiMaximum = 10;
constexpr int32_t kMillisecondes = 1000;
}  // namespace

// ---- The picture as the strip animation sees it

void CPlancheImage::SetGrille(int32_t nColonnes, int32_t nLignes) {
  // A strip of a single cell of its own plays the cells of the display parameters: their cut stays.
  if (int64_t(nColonnes) * nLignes <= 1) return;
  m_image.ParamImage().SetNombreDessins(nColonnes, nLignes);
}

void CPlancheImage::SelectionneImage(int32_t nImage) { m_image.ParamImage().SetDessinCourant(nImage); }

RECT CPlancheImage::RectImage() {
  SIZE taille{};
  m_image.GetTailleClient(taille);
  return RECT{0, 0, taille.cx, taille.cy};
}

RECT CChampImage::GetRectSourceCourant() {
  RECT rect = m_rcSourcePixels;
  // Only a source of one whole cell follows the strip's current drawing.
  if (m_rcSource.right != -1 || m_rcSource.bottom != -1) return rect;
  const int32_t nx = std::max(1, m_clParamImage.nGetDessinsX()), ny = std::max(1, m_clParamImage.nGetDessinsY());
  const int64_t nCellules = int64_t(nx) * ny;
  if (nCellules <= 1) return rect;
  const int32_t nCellule = int32_t(std::clamp<int64_t>(m_clParamImage.nGetDessinCourant(), 0, nCellules - 1));
  const int32_t nLargeur = m_nLargeurImage / nx, nHauteur = m_nHauteurImage / ny;
  rect.left = std::min<LONG>(m_rcSourcePixels.left + (nCellule % nx) * nLargeur, m_nLargeurImage);
  rect.top = std::min<LONG>(m_rcSourcePixels.top + (nCellule / nx) * nHauteur, m_nHauteurImage);
  rect.right = std::min<LONG>(rect.left + nLargeur, m_nLargeurImage);
  rect.bottom = std::min<LONG>(rect.top + nHauteur, m_nHauteurImage);
  return rect;
}

bool CChampImage::bImageADecodeur() const {
  // A picture drawn from its description (an SVG, a metafile) has no pixels of its own to cut.
  return m_pclImage && !m_pclImage->bEstVectorielle() && m_pclImage->pclGetCompagnon() != nullptr;
}

// ---- The animation object

void CChampImage::CreeAnimation() {
  CEffetAnimation* pclNouvelle = nullptr;
  switch (m_nModeAnimation) {
    case 0:
      LibereAnimation();
      return;
    case ox::kImageAnimationCells:
      pclNouvelle = new (std::nothrow) CAnimationPlanche();
      break;
    case ox::kImageAnimationSteps:
      pclNouvelle = new (std::nothrow) CAnimationDevoilement();
      // A reveal shows the picture whole.
      if (pclNouvelle) m_clParamImage.SetNombreDessins(1, 1);
      break;
    default:
      break;
  }
  if (pclNouvelle) {
    LibereAnimation();
    m_pclAnimation = pclNouvelle;
  }
  if (m_pclAnimation) m_nModeAnimation = m_pclAnimation->nGetGenre() + 1;
}

void CChampImage::LibereAnimation() {
  CEffetAnimation* pclAnimation = std::exchange(m_pclAnimation, nullptr);
  if (!pclAnimation) return;
  pclAnimation->Arrete();
  pclAnimation->Release();
}

CEffetAnimation* CChampImage::pclGetAnimation() {
  if (m_pclAnimation) m_pclAnimation->AjouteReference();
  return m_pclAnimation;
}

void CChampImage::ConfigureAnimation() {
  if (!m_pclAnimation) return;
  m_pclAnimation->SetParametre(ox::kParameterLoop, CValeur(int32_t(m_clParamImage.nGetReglageE() != 0)));
  m_pclAnimation->SetParametre(ox::kParameterReverse, CValeur(int32_t(m_clParamImage.nGetReglageF() != 0)));
  m_pclAnimation->SetParametre(ox::kParameterTwoWay, CValeur(int32_t(m_clParamImage.nGetReglageG() != 0)));
  if (const int32_t nImagesSeconde = m_clParamImage.nGetReglageD(); nImagesSeconde > 0)
    m_pclAnimation->SetParametre(ox::kParameterDuration,
                                 CValeur(int32_t(std::max(1, kMillisecondes / nImagesSeconde))));
  // Only a strip's frames are the strip's cells; a reveal keeps its steps.
  if (m_pclAnimation->nGetGenre() != ox::kAnimationImage) return;
  const int32_t nx = std::max(1, m_clParamImage.nGetDessinsX()), ny = std::max(1, m_clParamImage.nGetDessinsY());
  m_pclAnimation->SetParametre(ox::kParameterFramesAcross, CValeur(nx));
  m_pclAnimation->SetParametre(ox::kParameterFramesDown, CValeur(ny));
  m_pclAnimation->SetNbImages(nx * ny);
}

void CChampImage::SetModeAnimation(int32_t nMode) {
  ArreteAnimation();
  m_nModeAnimation = nMode;
  CreeAnimation();
  DemarreAnimation(0);
  if (hGetHwnd()) Invalide(nullptr, 0);
}

bool CChampImage::SetParametreAnimation(const wchar_t* pszNom, const CValeur& valeur) {
  if (!m_pclAnimation) return false;
  const int32_t nIndice = m_pclAnimation->nChercheParametre(pszNom);
  if (nIndice < 0) return false;
  ArreteAnimation();
  m_pclAnimation->SetParametre(nIndice, valeur);
  // Over a remote session only the second way of starting plays the first picture.
  if (!bAnimationPossible(0) && bAnimationPossible(1)) m_bPremiereImageAnimee = 1;
  DemarreAnimation(1);
  if (hGetHwnd()) Invalide(nullptr, 0);
  return true;
}

void CChampImage::GetParametreAnimation(CValeur& resultat, const wchar_t* pszNom) {
  resultat.Vide();
  if (!m_pclAnimation) return;
  const int32_t nIndice = m_pclAnimation->nChercheParametre(pszNom);
  if (nIndice >= 0) m_pclAnimation->GetParametre(nIndice, resultat);
}

bool CChampImage::bAnimationEnCours() {
  if (m_bAnimationActive) return true;
  IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
  return pclAnimation && pclAnimation->bEstActive();
}

// ---- Starting and stopping

bool CChampImage::bDansTableau() {
  const CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire) return false;
  const int32_t nType = pclProprietaire->nGetTypeChamp();
  return nType == ox::nIdType(ox::ControlType::Table) || nType == ox::nIdType(ox::ControlType::TreeView) ||
         nType == ox::nIdType(ox::ControlType::HierarchicalTable);
}

bool CChampImage::bAnimationPossible(int32_t nMode) {
  // A picture repeated in the rows of a table never animates.
  if (!m_bAnimationActive || bDansTableau()) return false;
  if (bSessionDistante()) return nMode == 1 || (nMode == 2 && !m_bPremiereImageAnimee);
  return true;
}

void CChampImage::DemarreAnimation(int32_t nMode) {
  MetAJourDefilement(false);
  if (!bAnimationPossible(nMode)) return;
  ArreteAnimation();
  const HWND hWnd = hGetHwnd();
  // A strip without a decoder plays its cells through the state images, when they hold any.
  if (m_pclImage && !bImageADecodeur() && !m_clSource.pclGetConsommateur() && !m_clProprietaire.pclGetSource() &&
      m_pclAnimation && m_pclAnimation->nGetNbImages() > 1) {
    if (!hWnd || !bEstVisible()) return;
    RelieImagesEtats();
    if (!m_clImagesEtats.bAttache()) return;
    m_clImagesEtats.Prepare();
    if (m_clImagesEtats.nGetCellules(m_nEtatImage + 1) > 0) m_clImagesEtats.SelectionneEtat(m_nEtatImage + 1);
    return;
  }
  if (!m_pclImage || !hWnd) return;
  // Pages and an icon's sizes are frames that are not played.
  IAnimationImage* pclAnimation = m_pclImage->pclGetAnimation();
  if (pclAnimation && pclAnimation->bEstActive() && pclAnimation->nGetNombreImages() > 1) {
    m_nIdMinuterie = gclIdentifiantsImages.nAlloue() + 1 + 1;
    m_nRalentiAnimation = 1;
    ArmeImageSuivante(hWnd, pclAnimation, 0);
    return;
  }
  if (!m_pclAnimation) return;
  // An animation given no frames of its own plays its own grid's cells or, when that is a single cell, those that
  // the display parameters cut the picture into. Those are only played: the animation's own frames across and
  // down (and so its record) stay as they were.
  if (m_pclAnimation->nGetNbImages() <= 1) {
    const int32_t nx = std::max(1, m_clParamImage.nGetDessinsX()), ny = std::max(1, m_clParamImage.nGetDessinsY());
    if (m_pclAnimation->nGetGenre() == ox::kAnimationImage) {
      const auto* pclPlanche = static_cast<const CAnimationPlanche*>(m_pclAnimation);
      const int32_t nPropres = std::max(1, pclPlanche->nGetImagesX()) * std::max(1, pclPlanche->nGetImagesY());
      m_pclAnimation->SetNbImages(nPropres > 1 ? nPropres : nx * ny);
    } else {
      m_pclAnimation->SetNbImages(nx);
    }
  }
  if (!bImageADecodeur()) {
    ErreurAvertissement(this, false, ox::kWarningPictureNotAnimatable, m_pclImage->nGetNumeroFormat());
    return;
  }
  m_nIdMinuterie = gclIdentifiantsImages.nAlloue() + 1 + 1;
  m_pclAnimation->Demarre(hWnd, uint32_t(m_nIdMinuterie), 0);
  m_pclAnimation->Prepare(&m_clPlanche);
  if (m_pclAnimation->bEnMarche() && bEstVisible()) Invalide(nullptr, 0);
}

void CChampImage::ArreteAnimation() {
  m_clImagesEtats.Reinitialise();
  if (m_pclAnimation) m_pclAnimation->Arrete();
  if (!m_nIdMinuterie) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, UINT_PTR(m_nIdMinuterie));
  gclIdentifiantsImages.Libere(std::exchange(m_nIdMinuterie, 0) - 1);
}

void CChampImage::PoseDerniereImage() {
  if (bAnimationEnMarche() || bOptionGroupe() || !m_pclImage) return;
  IAnimationImage* pclAnimation = m_pclImage->pclGetAnimation();
  ISourceImages* pclFrames = m_pclImage->pclGetSourceImages();
  if (!pclAnimation || !pclFrames || !pclAnimation->bEstActive()) return;
  const int32_t nImages = pclAnimation->nGetNombreImages();
  if (nImages <= 1) return;
  const int32_t nPrecedente = pclFrames->nSelectionneImage(nImages - 1);
  if (nPrecedente != nImages - 1 && hGetHwnd()) Invalide(nullptr, 0);
}

bool CChampImage::bAnimationControleEnMarche() const {
  return m_pclAnimation && m_nIdMinuterie && m_pclAnimation->nGetIdMinuterie() == uint32_t(m_nIdMinuterie);
}

bool CChampImage::bAccelereAnimation() {
  if (!m_nIdMinuterie || bOptionGroupe()) return false;
  const HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hWnd || !hFenetre || IsIconic(hFenetre)) return false;
  if (ox::WindowPaintHost* pclPeinture = pclGetHotePeintureMere(); pclPeinture && pclPeinture->bEstOccupee())
    return false;
  const bool bControle = bAnimationControleEnMarche();
  if (!bControle) {
    IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
    if (!pclAnimation || !pclAnimation->bEstActive()) return false;
  }
  // A tick of some picture's animation waits already: painting does not keep up with the frames. Only the posted
  // queue is looked at, so that no sent message runs in the middle of the paint.
  MSG message{};
  if (!PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE)) return false;
  const int32_t nIndice = int32_t(message.wParam) - 1 - 1;
  if (nIndice < 0 || !gclIdentifiantsImages.bEstUtilise(nIndice)) return false;
  // At the slowest the factor stays, but the frame is still skipped: the waiting tick draws the next one.
  if (bControle) {
    const int32_t nFacteur = m_pclAnimation->nGetFacteurRalenti();
    if (nFacteur < kRalentiMaximum) m_pclAnimation->SetFacteurRalenti(nFacteur + 1);
    return true;
  }
  // The longer frames take effect from the next one on.
  if (m_nRalentiAnimation < kRalentiMaximum) ++m_nRalentiAnimation;
  return true;
}

int32_t CChampImage::nDureeImage(IAnimationImage* pclAnimation, int32_t nImage) const {
  return nDureeImageAnimee(pclAnimation, nImage) * m_nRalentiAnimation;
}

void CChampImage::ArmeImageSuivante(HWND hWnd, IAnimationImage* pclAnimation, int32_t nImage) {
  SetTimer(hWnd, UINT_PTR(m_nIdMinuterie), UINT(nDureeImage(pclAnimation, nImage)), nullptr);
}

bool CChampImage::bOnMinuterieAnimation(UINT_PTR nIdentifiant) {
  if (!m_nIdMinuterie || nIdentifiant != UINT_PTR(m_nIdMinuterie)) return false;
  if (bAnimationControleEnMarche()) {
    m_pclAnimation->bOnTimer(uint32_t(nIdentifiant), &m_clPlanche, 0);
    return true;
  }
  IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
  ISourceImages* pclFrames = m_pclImage ? m_pclImage->pclGetSourceImages() : nullptr;
  if (!pclAnimation || !pclFrames) {
    ArreteAnimation();
    return true;
  }
  const int32_t nImages = pclAnimation->nGetNombreImages();
  const int32_t nPrecedente = pclFrames->nSelectionneImage(0);
  const int32_t nSuivante = nImages > 0 ? (nPrecedente + 1) % nImages : 0;
  pclFrames->nSelectionneImage(nSuivante);
  // Each frame shows for its own length: the timer is set again for the frame just shown.
  if (const HWND hWnd = hGetHwnd()) ArmeImageSuivante(hWnd, pclAnimation, nSuivante);
  if (bEstVisible()) Invalide(nullptr, 0);
  return true;
}
