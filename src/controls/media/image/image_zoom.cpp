// The image control's scale for its display mode, its zoom, the window's scroll bars over a picture larger than
// the control and the drag cursor.
#include <windows.h>

#include <math.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"

namespace {
constexpr double kCent = 100.0;
}  // namespace

// ---- Sizes

void CChampImage::GetTailleContenu(SIZE& taille) {
  GetTailleClient(taille);
  const int32_t nMode = m_clParamImage.nGetModeAffichage();
  if (nMode == ox::kDisplayStretched || nMode == ox::kDisplayTiled || m_bCadreImage || !m_pclImage) return;
  taille.cx = LONG(m_nLargeurImage * m_dZoom / kCent);
  taille.cy = LONG(m_nHauteurImage * m_dZoom / kCent);
}

double CChampImage::nEchelleMode(int32_t nMode) {
  if (!m_pclImage) return 1.0;
  SIZE zone{};
  GetTailleClient(zone);
  // The bars shown do not change the fit.
  if (m_clDefilement.bVerticaleAffichee()) zone.cx += GetSystemMetrics(SM_CXVSCROLL);
  if (m_clDefilement.bHorizontaleAffichee()) zone.cy += GetSystemMetrics(SM_CYHSCROLL);
  const double w = m_nLargeurImage, h = m_nHauteurImage;
  const double rx = w > 0 ? zone.cx / w : 0.0, ry = h > 0 ? zone.cy / h : 0.0;
  switch (nMode) {
    case ox::kDisplayFit:
    case ox::kDisplayFitCentred:
      return std::min(rx, ry);
    case ox::kDisplayFill:
    case ox::kDisplayFillCentred:
      return std::max(rx, ry);
    case ox::kDisplayFitNoEnlarge:
    case ox::kDisplayFitNoEnlargeCentred:
      return std::min({rx, ry, 1.0});
    default:
      return 1.0;
  }
}

bool CChampImage::bBarreVerticaleNecessaire(int32_t nHauteur) {
  if (!m_bDefilement) return false;
  SIZE contenu{};
  GetTailleContenu(contenu);
  return contenu.cy > nHauteur;
}

bool CChampImage::bBarreHorizontaleNecessaire(int32_t nLargeur) {
  if (!m_bDefilement) return false;
  SIZE contenu{};
  GetTailleContenu(contenu);
  return contenu.cx > nLargeur;
}

bool CChampImage::bImagePlusPetite() {
  SIZE client{};
  GetTailleClient(client);
  switch (m_clParamImage.nGetModeAffichage()) {
    case ox::kDisplayStretched:
    case ox::kDisplayFill:
    case ox::kDisplayFillCentred:
      return m_nLargeurImage < client.cx || m_nHauteurImage < client.cy;
    case ox::kDisplayFit:
    case ox::kDisplayFitCentred:
      return m_nLargeurImage < client.cx && m_nHauteurImage < client.cy;
    default:
      return true;
  }
}

// ---- Zoom and scroll bars

void CChampImage::GetTailleDisponible(SIZE& taille) {
  const HWND hWnd = hGetHwnd();
  GetTailleClient(taille);
  if (!hWnd) return;
  // The whole area, as without bars; then what each bar that the content needs takes of it.
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  if (nStyle & WS_VSCROLL) taille.cx += GetSystemMetrics(SM_CXVSCROLL);
  if (nStyle & WS_HSCROLL) taille.cy += GetSystemMetrics(SM_CYHSCROLL);
  SIZE contenu{};
  GetTailleContenu(contenu);
  bool bVerticale = false;
  if (taille.cy < contenu.cy) {
    taille.cx -= GetSystemMetrics(SM_CXVSCROLL);
    bVerticale = true;
  }
  if (taille.cx < contenu.cx) {
    taille.cy -= GetSystemMetrics(SM_CXHSCROLL);
    if (!bVerticale && taille.cy < contenu.cy) taille.cx -= GetSystemMetrics(SM_CXVSCROLL);
  }
}

void CChampImage::MetAJourBarres() {
  if (!m_clDefilement.bActif()) return;
  // The bars are judged on the area they leave, whatever bars show now: a picture that fits the whole control
  // shows none.
  m_bCalculBarres = 1;
  m_clDefilement.MetAJourAscenseurs();
  m_bCalculBarres = 0;
}

void CChampImage::MetAJourDefilement(bool bGardeZoom) {
  const HWND hWnd = hGetHwnd();
  if (!m_bDefilement || !hWnd) return;
  if (!bGardeZoom) {
    m_dZoom = nEchelleMode(m_clParamImage.nGetModeAffichage()) * kCent;
    m_bZoomExplicite = 0;
  }
  m_dZoomAjuste = std::min(nEchelleMode(ox::kDisplayFit) * kCent, kCent);
  MetAJourBarres();
  SetScrollPos(hWnd, SB_VERT, 0, FALSE);
  SetScrollPos(hWnd, SB_HORZ, 0, FALSE);
  m_clDefilement.SetPositions(0, 0);
  m_clParamImage.SetEchelle(m_dZoom / kCent, m_dZoom / kCent);
  Invalide(nullptr, 0);
}

void CChampImage::MetAJourZoom() {
  if (m_clDefilement.bActif()) MetAJourBarres();
  if (m_bZoomDemande) {
    AppliqueZoom(m_dZoomDemande);
    return;
  }
  if (m_clDefilement.bActif()) m_dZoomAjuste = std::min(nEchelleMode(ox::kDisplayFit) * kCent, kCent);
  if (!m_bGardeZoom) MetAJourDefilement(false);
}

void CChampImage::AppliqueZoom(double dZoom) {
  // A zero or negative zoom that is no fit code is ignored, and leaves the zoom's kind as it was.
  if (dZoom <= 0 && dZoom != ox::kZoomFitWidth && dZoom != ox::kZoomFitHeight && dZoom != ox::kZoomFitAll) return;
  m_bZoomExplicite = 1;
  double z = dZoom;
  if (dZoom <= 0) {
    SIZE zone{};
    GetTailleClient(zone);
    if (m_clDefilement.bVerticaleAffichee()) zone.cx += GetSystemMetrics(SM_CXVSCROLL);
    if (m_clDefilement.bHorizontaleAffichee()) zone.cy += GetSystemMetrics(SM_CYHSCROLL);
    const double pw = m_nLargeurImage, ph = m_nHauteurImage;
    double rx = 1.0, ry = 1.0;
    if (m_pclImage) {
      rx = pw > 0 ? zone.cx / pw : 0.0;
      ry = ph > 0 ? zone.cy / ph : 0.0;
    }
    if (dZoom == ox::kZoomFitWidth) {
      z = rx * kCent;
      if (ph * rx > zone.cy && pw > 0) z = (zone.cx - GetSystemMetrics(SM_CXVSCROLL)) / pw * kCent;
    } else if (dZoom == ox::kZoomFitHeight) {
      z = ry * kCent;
      if (pw * ry > zone.cx && ph > 0) z = (zone.cy - GetSystemMetrics(SM_CYHSCROLL)) / ph * kCent;
    } else {
      z = std::min(rx, ry) * kCent;
    }
    m_bZoomExplicite = 0;
  }
  m_dZoom = z;
  const int32_t bExplicite = std::exchange(m_bGardeZoom, 1);
  MetAJourBarres();
  m_bGardeZoom = bExplicite;
  if (const HWND hWnd = hGetHwnd()) {
    SetScrollPos(hWnd, SB_VERT, 0, FALSE);
    SetScrollPos(hWnd, SB_HORZ, 0, FALSE);
  }
  m_clDefilement.SetPositions(0, 0);
  m_clParamImage.SetEchelle(m_dZoom / kCent, m_dZoom / kCent);
  Invalide(nullptr, 0);
}

void CChampImage::SetZoomLibre(double dZoom) {
  // The wheel's zoom leaves the fitted state: a later size change keeps it.
  m_dZoom = dZoom;
  m_bZoomExplicite = 1;
  m_bZoomDemande = 0;
  const int32_t bGarde = std::exchange(m_bGardeZoom, 1);
  MetAJourBarres();
  m_bGardeZoom = bGarde;
  m_clParamImage.SetEchelle(m_dZoom / kCent, m_dZoom / kCent);
}

void CChampImage::SetDefilement(bool bDefilement) {
  m_bDefilement = bDefilement ? 1 : 0;
  m_clDefilement.SetActif(bDefilement);
  const HWND hWnd = hGetHwnd();
  if (hWnd) {
    if (!bDefilement) {
      ShowScrollBar(hWnd, SB_BOTH, FALSE);
      m_clDefilement.SetPositions(0, 0);
      m_dZoom = kCent;
      m_clParamImage.SetEchelle(1.0, 1.0);
    } else {
      m_clDefilement.Initialise();
      if (!m_hCurseurDefilement)
        m_hCurseurDefilement = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(ox::kImageScrollCursor));
      MetAJourDefilement(false);
    }
  }
  Invalide(nullptr, 0);
}

void CChampImage::ReinitialiseDefilement() {
  MetAJourBarres();
  Invalide(nullptr, 0);
}

void CChampImage::ClientVersImage(POINT& point) {
  if (m_bDefilement) {
    point.x += m_clDefilement.nGetPositionH();
    point.y += m_clDefilement.nGetPositionV();
  }
  if (m_dZoom > 0 && m_dZoom != kCent) {
    point.x = LONG(floor(point.x * kCent / m_dZoom + 0.5));
    point.y = LONG(floor(point.y * kCent / m_dZoom + 0.5));
  }
}

bool CChampImage::bSetCurseurImage(int32_t nCodeZone) {
  if (nCodeZone != HTCLIENT) return false;
  const int32_t nMode = m_clParamImage.nGetModeAffichage();
  SIZE client{};
  GetTailleClient(client);
  const bool bBarre = bBarreVerticaleNecessaire(client.cy) || bBarreHorizontaleNecessaire(client.cx);
  if (!m_bDefilement || !m_hCurseurDefilement || nMode == ox::kDisplayStretched || nMode == ox::kDisplayTiled ||
      m_bCadreImage || !bBarre)
    return false;
  if (GetCursor() != m_hCurseurDefilement) SetCursor(m_hCurseurDefilement);
  return true;
}

void CChampImage::OnTailleImage() {
  // A picture taken from a kept value that no longer fills the control is taken from that value again, so that it
  // is made for the new size.
  if (m_bValeurConservee && bImagePlusPetite()) SetImageDepuisObjet(m_vValeurConservee);
  // A rendering that the program keeps grows with the control, what it holds staying in place; a narrower control
  // keeps it as it is.
  BITMAP rendu{};
  if (bInfoBitmapRendu(rendu)) {
    SIZE client{};
    GetTailleClient(client);
    if (client.cx >= rendu.bmWidth && (client.cx != rendu.bmWidth || client.cy != std::abs(rendu.bmHeight)))
      AgranditRendu();
  }
  if (!m_pclImage) return;
  MetAJourZoom();
  // The style's image part follows the client area; its cached bitmap is drawn again at the new size.
  if (CElementStyleImage* pclStyle = pclGetStyleImage(); pclStyle && pclStyle->bAPartieImage()) {
    SIZE client{};
    GetTailleClient(client);
    pclStyle->cadre().SetRect(0, 0, client.cx, client.cy);
    pclStyle->OublieBitmap();
  }
  Invalide(nullptr, 0);
}
