#include "draw/transitions/flip_transition.h"

#include <cmath>

#include "core/geometry/rectangle.h"
#include "draw/transitions/transition_runner.h"

namespace {

constexpr double kPi = 3.1415927;
// The flip's origin rectangle: a box of this side at the rectangle's centre.
constexpr int32_t kCoteOrigine = 16;

}  // namespace

CEffetRetournement::CEffetRetournement(HWND hVue, const RECT& rectClient, int32_t nGenre)
    : m_nAxe(nGenre == ox::kTransitionFlipVerticalAxis ? 1 : 0) {
  nMarge = 0;
  bCaptureDirecte = 1;
  RECT ecran = rectClient;
  if (hVue) MapWindowPoints(hVue, nullptr, reinterpret_cast<POINT*>(&ecran), 2);
  m_info.nLargeur = nLargeur(rectClient);
  m_info.nHauteur = nHauteur(rectClient);
  const LONG cx = (ecran.left + ecran.right) / 2, cy = (ecran.top + ecran.bottom) / 2;
  m_info.rcOrigine = RECT{cx - kCoteOrigine / 2, cy - kCoteOrigine / 2, cx + kCoteOrigine / 2, cy + kCoteOrigine / 2};
  m_info.rcFenetre = ecran;
  m_info.hFenetre = hVue;
  pInfo = &m_info;
  CalculeZone();
}

CEffetRetournement::~CEffetRetournement() { LibereRessources(); }

CDCMemoire* CEffetRetournement::pclImageTierce() {
  if (!m_pclEcran) m_pclEcran = new CDCMemoire;
  return m_pclEcran;
}

void CEffetRetournement::SetParametre(int32_t nNumero, int32_t nValeur) {
  if (nNumero == ox::kTransitionEffectCode) {
    if (uint32_t(nValeur) == ox::kEffectRandom)
      ChoisitAleatoire();
    else
      nCode = uint32_t(nValeur);
    return;
  }
  CTransitionVue::SetParametre(nNumero, nValeur);
}

bool CEffetRetournement::bCreeTexture() {
  if (!m_avant.hDC || !pclImageApres()->hDC) return false;
  if (!m_textureAvant.bCree(m_avant.hDC, m_info.nLargeur, m_info.nHauteur)) return false;
  if (!m_textureApres.bCree(pclImageApres()->hDC, m_info.nLargeur, m_info.nHauteur)) return false;
  pclTextureCourante = &m_textureAvant;
  return true;
}

void CEffetRetournement::LibereRessources() {
  pclTextureCourante = nullptr;
  CEffet::LibereRessources();
  m_textureAvant = ox::CTextureEffet();
  m_textureApres = ox::CTextureEffet();
}

void CEffetRetournement::ReglePas(double p) {
  nAlpha = 255;
  const double angle = p * kPi;
  if (m_nAxe == 0)
    adAngles[1] = angle;
  else
    adAngles[0] = angle;
  // Past the half the mesh shows its back: the new picture, turned the right way round.
  const bool bDos = p >= 0.5;
  (m_nAxe == 0 ? fEchelleV : fEchelleU) = bDos ? 1.0f : -1.0f;
  pclTextureCourante = bDos ? &m_textureApres : &m_textureAvant;
}

bool CEffetRetournement::bDemarre() {
  if (IsRectEmpty(&rcZone) || m_info.nLargeur <= 0 || m_info.nHauteur <= 0) return false;
  // The frames are drawn for the whole rectangle into the runner's picture, wherever the view lies on the screen.
  rcZone = m_info.rcFenetre;
  if (!Rendu().bCree(m_info.nLargeur, m_info.nHauteur) || !bCreeTexture()) {
    LibereRessources();
    return false;
  }
  if ((nCode & ox::kEffectKindMask) == ox::kEffectKindWhirl) CreeTourbillon();
  return pclRunner == nullptr || pclRunner->pclCreeImage() != nullptr;
}

void CEffetRetournement::DessineDans(HDC hdc, double p) {
  const int32_t w = m_info.nLargeur, h = m_info.nHauteur;
  // The ends are the pictures themselves, pixel for pixel.
  if (p <= 0.0 || p >= 1.0) {
    const CDCMemoire& image = p <= 0.0 ? m_avant : *pclImageApres();
    if (image.hDC) BitBlt(hdc, 0, 0, w, h, image.hDC, 0, 0, SRCCOPY);
    return;
  }
  if (!Rendu().bValide()) return;
  PlaceCamera();
  if (!bRemplitMaillage(p)) return;
  RendImage();
  Rendu().Presente(hdc, 0, 0);
}

void CEffetRetournement::Calcule(double p) {
  if (!pclRunner) return;
  CDCMemoire& image = pclRunner->Image();
  if (image.hDC) DessineDans(image.hDC, p);
}

CTransitionVue* ox::pclCreeTransitionVue(int32_t nGenre, HWND hVue, const RECT& rectClient) {
  if (nGenre == kTransitionFlipHorizontalAxis || nGenre == kTransitionFlipVerticalAxis)
    return new CEffetRetournement(hVue, rectClient, nGenre);
  return new CTransitionVueGdi(nGenre,
                               RECT{0, 0, rectClient.right - rectClient.left, rectClient.bottom - rectClient.top});
}
