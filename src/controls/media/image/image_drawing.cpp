// The image control's drawing picture, on which the language's drawing functions draw through the drawing canvas,
// the control in its role of the canvas's target, and the picture at the control's zoom that a consumer of the
// image source asks for.
#include <algorithm>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "core/objects/counted_reference.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"

namespace {
constexpr double kCent = 100.0;

// Any image control can be drawn on (the controls built on it too); no other control can.
ox::CanvasTarget* pclCibleCanevasDe(CObjet* pclObjet) {
  auto* pclImage = dynamic_cast<CChampImage*>(pclObjet);
  return pclImage ? &pclImage->CibleCanevas() : nullptr;
}
const bool gbCibleCanevas = (ox::SetCanvasTargetOf(&pclCibleCanevasDe), true);
}  // namespace

SIZE CChampImage::TailleImageDessin() {
  // Both sizes are already the control's pixels, so that the resolution factor given to the picture is all the
  // scaling that its 96-dpi drawing coordinates need.
  SIZE taille{};
  GetTailleClient(taille);
  if (taille.cx == 0 && taille.cy == 0) {
    taille.cx = nDpiDepuis96(Geometrie().nLargeur96);
    taille.cy = nDpiDepuis96(Geometrie().nHauteur96);
  }
  taille.cx = std::max<LONG>(taille.cx, 0);
  taille.cy = std::max<LONG>(taille.cy, 0);
  return taille;
}

IImagePeintre* CChampImage::pclCreeImageDessin(bool bLisse) {
  const SIZE taille = TailleImageDessin();
  if (taille.cx == 0 || taille.cy == 0) return nullptr;
  IImagePeintre* pclDessin = pclCreeImagePeintre(bLisse ? 2u : 0u);
  if (!pclDessin) return nullptr;
  if (!pclDessin->bCreeSurface(taille.cx, taille.cy) || !pclDessin->hGetDC()) {
    pclDessin->nLibere();
    return nullptr;
  }
  pclDessin->SetEchelle(double(nGetDpi(0)) / 96.0);
  return pclDessin;
}

IImagePeintre* CChampImage::pclGetImageDessin() {
  if (m_pclImageDessin) return m_pclImageDessin;
  IImagePeintre* pclDessin = pclCreeImageDessin(false);
  if (!pclDessin) return nullptr;
  // The drawing starts from what the control shows: the parent's background behind a transparent control, then
  // the control's own paint. The transparency is asked first: a rendering in progress counts as covering.
  const bool bTransparent = bFondTransparent();
  const HDC hdc = pclDessin->hGetDC();
  m_bRendu = 1;
  {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    if (bTransparent)
      PeintFondParentFenetre(contexte, 0);
    else
      bPeintFond(contexte);
    if (CRenduControle* pclVue = pclGetRendu()) pclVue->PeintContenu(contexte);
    contexte.LiberePeintre();
  }
  m_bRendu = 0;
  m_pclImageDessin = pclDessin;
  return m_pclImageDessin;
}

void CChampImage::PrendImageDessin(IImagePeintre* pclDessin) {
  LiberePeintreImage(false);
  if (IImagePeintre* pclAncienne = std::exchange(m_pclImageDessin, pclDessin)) pclAncienne->nLibere();
}

HBITMAP CChampImage::hGetBitmapDessin() {
  IImagePeintre* pclDessin = pclGetImageDessin();
  const HDC hdc = pclDessin ? pclDessin->hGetDC() : nullptr;
  return hdc ? static_cast<HBITMAP>(GetCurrentObject(hdc, OBJ_BITMAP)) : nullptr;
}

void CChampImage::FinDessin() {
  if (!m_pclImageDessin) return;
  // A canvas still drawing on the control asks for a new picture at its next primitive.
  LiberePeintreImage(false);
  std::exchange(m_pclImageDessin, nullptr)->nLibere();
  if (hGetHwnd()) Invalide(nullptr, 0);
}

IPeintre* CChampImage::pclPeintreImage(bool /*bEchelle*/) {
  if (m_pclPeintreImage) return m_pclPeintreImage;
  IImagePeintre* pclDessin = pclGetImageDessin();
  m_pclPeintreImage = pclDessin ? pclDessin->pclGetPeintre() : nullptr;
  return m_pclPeintreImage;
}

void CChampImage::LiberePeintreImage(bool bRepeint) {
  if (m_pclPeintreImage) std::exchange(m_pclPeintreImage, nullptr)->nLibere();
  // The painter may have drawn straight into the picture's surface: its pixels are complete before they show.
  GdiFlush();
  if (!bRepeint) return;
  const HWND hWnd = hGetHwnd();
  if (hWnd && IsWindowVisible(hWnd)) Invalide(nullptr, 0);
}

void CChampImage::FermetureFenetre() {
  CChampWin32::FermetureFenetre();
  CCanevasDessin* pclCanevas = m_clCibleCanevas.pclGetCanevas();
  if (!pclCanevas) return;
  const ox::Reference<CChampImage> garde(this);  // the canvas may hold the last reference but the window's
  pclCanevas->Termine(OXFALSE);
}

// ---- The canvas's target

void CCibleCanevasImage::AddRef() { m_image.AjouteReference(); }
void CCibleCanevasImage::Release() { m_image.nLibereReference(); }
IPeintre* CCibleCanevasImage::PicturePainter(bool scaled) { return m_image.pclPeintreImage(scaled); }
bool CCibleCanevasImage::RightToLeft() { return m_image.bEstDroiteAGauche(); }
// The canvas's value says only that the repaint is its own; the control repaints the rectangle as any other.
void CCibleCanevasImage::Invalidate(const RECT* rect, int32_t /*value*/) { m_image.Invalide(rect, 0); }
HWND CCibleCanevasImage::Window() { return m_image.hGetHwnd(); }
void CCibleCanevasImage::SetRepaintFlags(uint32_t flags) { m_image.EtatAffichage().nDemandeRepeint |= flags; }
void CCibleCanevasImage::DropPicturePainter(bool repaint) { m_image.LiberePeintreImage(repaint); }

void CChampImage::LibereRenduEtRedessine() {
  LibereRenduImage();
  if (hGetHwnd()) Invalide(nullptr, ox::kRepaintWhole);
}

// ---- The picture at the control's zoom

void CChampImage::LibereImageZoomee() {
  if (m_pclImageZoomee) std::exchange(m_pclImageZoomee, nullptr)->nLibere();
  if (m_pclSourceZoomee) std::exchange(m_pclSourceZoomee, nullptr)->nLibere();
  m_dZoomZoomee = 0;
}

IImagePeintre* CChampImage::pclGetImageZoomee() {
  if (!m_pclImage) return nullptr;
  const double dZoom = m_dZoom > 0 ? m_dZoom : kCent;
  // The displayed size at the zoom, as the scroll bars count it.
  const int32_t nLargeur = int32_t(m_nLargeurImage * dZoom / kCent);
  const int32_t nHauteur = int32_t(m_nHauteurImage * dZoom / kCent);
  const int32_t nLargeurPixels = m_pclImage->nGetLargeur(), nHauteurPixels = m_pclImage->nGetHauteur();
  // A picture whose pixels are already at that size is given as it is.
  if (nLargeur <= 0 || nHauteur <= 0 || (nLargeur == nLargeurPixels && nHauteur == nHauteurPixels)) return m_pclImage;
  // The copy made last stands while the picture and the zoom are the same.
  if (m_pclImageZoomee && m_pclSourceZoomee == m_pclImage && m_dZoomZoomee == dZoom &&
      m_pclImageZoomee->nGetLargeur() == nLargeur && m_pclImageZoomee->nGetHauteur() == nHauteur)
    return m_pclImageZoomee;
  LibereImageZoomee();
  ICompagnonImage* pclCompagnon = m_pclImage->pclGetCompagnon();
  if (!pclCompagnon) return nullptr;
  IImagePeintre* pclZoomee = pclCreeImagePeintre();
  if (!pclZoomee) return nullptr;
  if (!pclZoomee->bCreeSurface(nLargeur, nHauteur) || !pclZoomee->hGetDC()) {
    pclZoomee->nLibere();
    return nullptr;
  }
  const RectPeintre source{0, 0, nLargeurPixels, nHauteurPixels};
  const RectPeintre destination{0, 0, nLargeur, nHauteur};
  pclCompagnon->DessineZone(pclZoomee->hGetDC(), &source, &destination, nullptr);
  GdiFlush();
  m_pclImageZoomee = pclZoomee;
  m_pclSourceZoomee = m_pclImage;
  m_pclSourceZoomee->nAjouteReference();
  m_dZoomZoomee = dZoom;
  return m_pclImageZoomee;
}
