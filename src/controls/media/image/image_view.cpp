#include "controls/media/image/image_view.h"

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <optional>
#include <utility>

#include <ox220obj/drawing_module.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/media/image/image.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"
#include "draw/markup/markup_drawing.h"

namespace {
constexpr wchar_t kEchappement = 0x1B;
// The flag of the filled background rectangle that covers the painter's whole range.
constexpr uint32_t kFondEtendu = 0x400;

RectPeintre RectVersPeintre(const RECT& r) { return RectPeintre{r.left, r.top, r.right - r.left, r.bottom - r.top}; }
}  // namespace

CRenduControle::CRenduControle(CChampImage* pclImage) : CVueChamp_Win32(pclImage) {}

CRenduControle::~CRenduControle() {
  if (m_pclCache) std::exchange(m_pclCache, nullptr)->nLibere();
}

CChampImage& CRenduControle::Image() const { return *static_cast<CChampImage*>(m_pclChamp); }

bool CRenduControle::bProprieteRedessine(Property) const { return true; }

// ---- Drawing

void CRenduControle::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp) return;
  CChampImage& image = Image();
  const bool bDirect = !image.bChargementEnCours() && !(image.bADessin() && !image.bRenduEnCours()) &&
                       !image.bAccelereAnimation() && !bUtiliseCache();
  // The model or round frame is drawn around the content below, outline last, and the scroll bars after it: the
  // common paint leaves that frame out, or its outline would show twice.
  CCadreLibelle* pclCadre = bDirect ? pclCadreParPasses() : nullptr;
  if (!pclCadre) CVueChamp_Win32::PeintContenuDefaut(contexte);
  // A control without a window of its own is painted by its container: this is the paint a burst asked for.
  image.ReprendInvalidations();
  if (image.bChargementEnCours()) {
    DessineChargement(contexte);
    return;
  }
  // While the program draws, the control shows what it drew; the drawing picture is painted from the control when
  // it is made.
  if (image.bADessin() && !image.bRenduEnCours()) {
    DessineImageDessin(contexte);
    return;
  }
  // A frame still to draw when the next one is due slows the animation down and is skipped: the waiting tick
  // draws the next one.
  if (image.bAccelereAnimation()) return;
  if (!bUtiliseCache()) {
    if (!pclCadre) {
      // The scroll-bar controls, painted with the common paint, keep their pixels.
      const ox::ScopedDcState barres(contexte.hDC, contexte.hDC ? image.ExclutBarres(contexte.hDC) : 0);
      DessineContenu(contexte);
      return;
    }
    {
      // The frame's fill and outline cover the whole control: the bars keep their own pixels.
      const ox::ScopedDcState barres(contexte.hDC, contexte.hDC ? image.ExclutBarres(contexte.hDC) : 0);
      DessineDansCadre(contexte, *pclCadre);
    }
    image.PeintBarreVerticale(contexte);
    image.PeintBarreHorizontale(contexte);
    return;
  }
  if (!m_bCacheValide) PrepareCache();
  if (image.bAFenetreSysteme()) CopieCache(contexte);
}

CCadreLibelle* CRenduControle::pclCadreParPasses() {
  CElementStyle* pclStyle = Image().pclGetStyle();
  if (!pclStyle) return nullptr;
  CCadreLibelle& cadre = pclStyle->cadre();
  return cadre.nGenre == ox::kFrameModel || cadre.nGenre == ox::kFrameCircle ? &cadre : nullptr;
}

void CRenduControle::DessineDansCadre(CContexteDessin& contexte, CCadreLibelle& cadre) {
  // The frame fills its shape, holds the painter inside it while the content is drawn, and lays its outline over
  // what the content drew.
  // It is laid out at the control's outer rectangle, where the non-client paint draws its outline too: the
  // client's origin lies inside the frame's strips.
  RECT exterieur{};
  Image().GetRectangleInterieur(exterieur);
  cadre.SetRectExterieur(exterieur);
  cadre.DessinePasse(contexte, ox::kFramePassFill);
  const int32_t nEtatDC = contexte.hDC ? SaveDC(contexte.hDC) : 0;
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (pclPeintre) pclPeintre->SauveEtat();
  cadre.DessinePasse(contexte, ox::kFramePassShape);
  DessineContenu(contexte, &cadre);
  if (nEtatDC) RestoreDC(contexte.hDC, nEtatDC);
  if (pclPeintre && pclPeintre == contexte.pclGetPeintre()) pclPeintre->RestaureEtat();
  cadre.DessinePasse(contexte, ox::kFramePassOutline);
}

void CRenduControle::DessineImageDessin(CContexteDessin& contexte) {
  IImagePeintre* pclDessin = Image().pclGetImageDessin();
  const HDC hdcDessin = pclDessin ? pclDessin->hGetDC() : nullptr;
  if (!hdcDessin) return;
  // Its pixels are the control's, copied one for one at the client's top left: the drawing functions leave their
  // pixels' alpha unset, so the picture is copied, not blended.
  const int32_t nLargeur = pclDessin->nGetLargeur(), nHauteur = pclDessin->nGetHauteur();
  if (contexte.hDC) {
    GdiFlush();
    BitBlt(contexte.hDC, contexte.nOrigineX, contexte.nOrigineY, nLargeur, nHauteur, hdcDessin, 0, 0, SRCCOPY);
    return;
  }
  if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
    const RectPeintre source{0, 0, nLargeur, nHauteur};
    const RectPeintre destination{contexte.nOrigineX, contexte.nOrigineY, nLargeur, nHauteur};
    pclPeintre->DessinePartieImage(pclDessin, &source, &destination, nullptr);
  }
}

void CRenduControle::DessineChargement(CContexteDessin& contexte) {
  RECT rect{};
  GetRectClient(rect);
  // A control that a table draws shows the table's loading mark over its client area.
  if (CChamp* pclHote = Image().pclGetHoteDessin()) {
    pclHote->DessineChargementHeberge(contexte, rect);
    return;
  }
  // Around the loading window, which the control draws over it, the area shows the button face.
  contexte.RemplitRect(rect, GetSysColor(COLOR_BTNFACE));
  Image().AfficheChargement(contexte, rect);
}

// The control's overlay record and drawing partner come with the controls that have one (the charts); an image
// control has neither, and draws its content directly.
bool CRenduControle::bUtiliseCache() { return false; }

void CRenduControle::PrepareCache() {
  CChampImage& image = Image();
  SIZE taille{};
  image.GetTailleClient(taille);
  if (taille.cx == 0 && taille.cy == 0) {
    taille.cx = image.nDpiDepuis96(image.Geometrie().nLargeur96);
    taille.cy = image.nDpiDepuis96(image.Geometrie().nHauteur96);
  }
  taille.cx = std::max<LONG>(taille.cx, 0);
  taille.cy = std::max<LONG>(taille.cy, 0);
  IImagePeintre* pclNouvelle = pclCreeImagePeintre();
  if (m_pclCache) std::exchange(m_pclCache, nullptr)->nLibere();
  if (!pclNouvelle) return;
  if (!pclNouvelle->bCreeSurface(taille.cx, taille.cy)) {
    pclNouvelle->nLibere();
    return;
  }
  m_pclCache = pclNouvelle;
  m_pclCache->SetEchelle(1.0);
  const HDC hdc = m_pclCache->hGetDC();
  if (!hdc) return;
  CContexteDessin contexte(hdc, POINT{0, 0}, kFondEtendu);
  DessineContenu(contexte);
  contexte.LiberePeintre();
  if (image.hGetHwnd() && IsWindow(image.hGetHwnd())) m_bCacheValide = 1;
}

void CRenduControle::CopieCache(CContexteDessin& contexte) {
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre || !m_pclCache) return;
  SIZE taille{};
  Image().GetTailleClient(taille);
  const RectPeintre source{0, 0, taille.cx, taille.cy};
  const RectPeintre destination{contexte.nOrigineX, contexte.nOrigineY, taille.cx, taille.cy};
  pclPeintre->DessinePartieImage(m_pclCache, &source, &destination, nullptr);
}

IImagePeintre* CRenduControle::pclGetCache() {
  if (!m_pclCache && bUtiliseCache() && !m_bCacheValide) PrepareCache();
  return m_pclCache;
}

bool CRenduControle::bCadreParRegion() {
  IImagePeintre* pclImage = Image().pclGetImage();
  const wchar_t* pszFormat = pclImage ? pclImage->pszGetFormat() : nullptr;
  const bool bTransparente = !pclImage || pclImage->bEstTransparent() || pclImage->pclGetSourceImages() ||
                             (pszFormat && _wcsicmp(pszFormat, L"SVG") == 0);
  if (bTransparente && Image().ParamImage().nGetOptions() != ox::kDisplayTiled) return true;
  return CVueChamp_Win32::bCadreParRegion();
}

void CRenduControle::DessineContenu(CContexteDessin& contexte, CCadreLibelle* pclCadre) {
  CChampImage& image = Image();
  // A context on a picture has its painter's device context only.
  HDC hdc = contexte.hDC;
  if (!hdc)
    if (IPeintre* pclPeintre = contexte.pclGetPeintre())
      if (IImagePeintre* pclCible = pclPeintre->pclGetImage(FALSE))
        if (ISurfacePeintre* pclSurface = pclCible->pclGetSurface()) hdc = pclSurface->hGetDC();
  if (!hdc) return;
  SIZE taille{};
  image.GetTailleVue(taille);
  if (image.pclGetImage()) {
    POINT origine{};
    GetWindowOrgEx(hdc, &origine);
    if ((origine.x == 0 && origine.y == 0) || image.pclGetImage()->pclGetSourceImages()) {
      DessineImage(contexte, 0, 0, 0, 0);
    } else {
      SetWindowOrgEx(hdc, 0, 0, nullptr);
      // A painter of its own: one made before the origin moved would draw at the old origin as well.
      CContexteDessin copie(hdc, POINT{contexte.nOrigineX - origine.x, contexte.nOrigineY - origine.y},
                            contexte.nDrapeaux);
      // That painter is held inside the frame's shape as the caller's is.
      if (pclCadre) pclCadre->DessinePasse(copie, ox::kFramePassShape);
      DessineImage(copie, 0, 0, 0, 0);
      SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
    }
  }
  // A named picture is marked-up text, drawn in the style's caption text style.
  const wchar_t* pszNom = image.sGetNomImage().pszOuVide();
  if (wcschr(pszNom, kEchappement)) {
    CElementStyle* pclStyle = image.pclGetStyle();
    if (!pclStyle) return;
    const ox::ScopedDcState etat(hdc);
    IntersectClipRect(hdc, 0, 0, taille.cx, taille.cy);
    CDessinTexteBalise dessin(&pclStyle->cadre().styleLibelle, pszNom);
    const RECT rect{0, 0, taille.cx, taille.cy};
    dessin.Dessine(&contexte, 0, 0, &rect);
  }
}

RECT CRenduControle::RectDestination(int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) {
  CChampImage& image = Image();
  SIZE taille{};
  image.GetTailleVue(taille);
  RECT rect{x, y, x + (nLargeur > 0 ? nLargeur : taille.cx), y + (nHauteur > 0 ? nHauteur : taille.cy)};
  if (!image.bDefilementActif() || !image.pclGetImage()) return rect;
  // A scrolled picture lies in its content, at least the client's size, moved back by the scroll positions.
  SIZE contenu{};
  image.GetTailleContenu(contenu);
  rect.left -= image.Defilement().nGetPositionH();
  rect.top -= image.Defilement().nGetPositionV();
  rect.right = rect.left + std::max<LONG>(contenu.cx, rect.right - x);
  rect.bottom = rect.top + std::max<LONG>(contenu.cy, rect.bottom - y);
  return rect;
}

void CRenduControle::DessineImage(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) {
  CChampImage& image = Image();
  IImagePeintre* pclImage = image.pclGetImage();
  if (!pclImage) return;
  pclImage->nAjouteReference();
  const ox::ScopeExit libere([pclImage] { pclImage->nLibere(); });
  CParamImage& param = image.ParamImage();
  RECT destination = RectDestination(x, y, nLargeur, nHauteur);
  // A picture of states shows its current state's cell.
  CImagesEtats* pclEtats = nullptr;
  if (image.bImageAEtats(&pclEtats) && pclEtats->bAttache()) {
    pclEtats->Dessine(contexte, destination);
    return;
  }
  // The picture's own animation follows where and how the picture is drawn.
  if (IAnimationImage* pclAnimation = pclImage->pclGetAnimation(); pclAnimation && pclAnimation->bEstActive()) {
    const RectPeintre rect = RectVersPeintre(destination);
    pclAnimation->SetRectangle(&rect);
    pclAnimation->SetParametres(&param);
  }
  const uint32_t nOptionsSauvees = param.nGetOptions();
  const ox::ScopeExit restaure([&param, nOptionsSauvees] { param.SetOptions(nOptionsSauvees); });
  CElementStyle* pclStyle = image.pclGetStyle();
  if (pclStyle && pclStyle->cadre().nGenre == ox::kFrameCircle)
    param.SetOptions(nOptionsSauvees | ox::kImageFlagCircular);

  if (image.bCadreImage()) {
    CImageCadre& cadre = image.CadreImage();
    if (!image.bTailleSansDpi()) {
      const int32_t nDpi = image.nGetDpi(1);
      cadre.SetDpi(nDpi, nDpi);
    }
    cadre.paramImage.SetGenre(param.nGetGenre());
    SIZE taille{};
    image.GetTailleClient(taille);
    uint32_t nFond = 0;
    image.GetCouleurFond(nFond);
    cadre.Dessine(contexte, taille.cx, taille.cy, nFond, destination.left, destination.top);
    image.PoseDerniereImage();
    return;
  }
  OffsetRect(&destination, contexte.nOrigineX, contexte.nOrigineY);
  // The device context's own clip keeps the drawing inside what needs painting.
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  // A reveal shows the part of the picture that its step has reached.
  std::optional<ox::ScopedDcState> etatRevele;
  if (image.bAnimationControleEnMarche() && contexte.hDC) {
    RECT revele = destination;
    image.pclAnimation()->DecoupeRect(revele);
    if (!EqualRect(&revele, &destination)) {
      etatRevele.emplace(contexte.hDC);
      IntersectClipRect(contexte.hDC, revele.left, revele.top, revele.right, revele.bottom);
    }
  }
  // The source zone: the pixel source rectangle (the strip's current cell), when it is not the whole picture.
  const RECT zone = image.GetRectSourceCourant();
  const int32_t nLargeurPixels = pclImage->nGetLargeur(), nHauteurPixels = pclImage->nGetHauteur();
  const RectPeintre rect = RectVersPeintre(destination);
  const bool bZone = zone.right > zone.left && zone.bottom > zone.top &&
                     (zone.left > 0 || zone.top > 0 || zone.right < image.nGetLargeurImage() ||
                      zone.bottom < image.nGetHauteurImage());
  if (bZone && image.nGetLargeurImage() > 0 && image.nGetHauteurImage() > 0) {
    // The zone is kept in displayed pixels; the picture's own pixels follow its displayed size.
    const RectPeintre source{MulDiv(zone.left, nLargeurPixels, image.nGetLargeurImage()),
                             MulDiv(zone.top, nHauteurPixels, image.nGetHauteurImage()),
                             MulDiv(zone.right - zone.left, nLargeurPixels, image.nGetLargeurImage()),
                             MulDiv(zone.bottom - zone.top, nHauteurPixels, image.nGetHauteurImage())};
    pclPeintre->DessinePartieImage(pclImage, &source, &rect, &param);
  } else {
    pclPeintre->DessineImage(pclImage, &param, &rect);
  }
  image.PoseDerniereImage();
}
