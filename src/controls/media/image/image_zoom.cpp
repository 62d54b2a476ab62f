// The image control's scale for its display mode, its zoom, the window's scroll bars over a picture larger than
// the control, the drag cursor, and the animation of pictures that hold frames.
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
#include "core/containers/identifier_allocator.h"
#include "core/system/remote_session.h"

namespace {
constexpr double kCent = 100.0;
// How long a frame of a picture's own animation shows, and how many times longer it may become when painting
// falls behind.
constexpr UINT kDelaiImage = 100;
constexpr int32_t kRalentiMaximum = 10;
}  // namespace

// ---- Sizes

void CChampImage::GetTailleClient(SIZE& taille) {
  if (const HWND hWnd = hGetHwnd()) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    taille = SIZE{rc.right - rc.left, rc.bottom - rc.top};
    return;
  }
  taille = SIZE{Geometrie().nLargeurClient, Geometrie().nHauteurClient};
}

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
  Invalide(nullptr, 0);
}

// ---- Animation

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
  if (!m_pclImage || !hWnd) return;
  IAnimationImage* pclAnimation = m_pclImage->pclGetAnimation();
  if (pclAnimation && pclAnimation->nGetNombreImages() > 1) {
    m_nIdMinuterie = gclIdentifiantsImages.nAlloue() + 1 + 1;
    m_nRalentiAnimation = 0;
    SetTimer(hWnd, UINT_PTR(m_nIdMinuterie), kDelaiImage, nullptr);
    return;
  }
  // TODO(media): the control's own animation (the cells of a strip in mode 1, steps in mode 2) starts here with
  // the animation object; a picture of one frame without it does not animate.
}

void CChampImage::ArreteAnimation() {
  if (!m_nIdMinuterie) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, UINT_PTR(m_nIdMinuterie));
  gclIdentifiantsImages.Libere(std::exchange(m_nIdMinuterie, 0) - 1);
}

bool CChampImage::bAccelereAnimation() {
  if (!m_nIdMinuterie || m_nRalentiAnimation >= kRalentiMaximum) return false;
  const HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hWnd || !hFenetre || IsIconic(hFenetre)) return false;
  IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
  if (!pclAnimation || !pclAnimation->bEstActive()) return false;
  // A tick of some picture's animation waits already: painting does not keep up with the frames. Only the posted
  // queue is looked at, so that no sent message runs in the middle of the paint.
  MSG message{};
  if (!PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE)) return false;
  const int32_t nIndice = int32_t(message.wParam) - 1 - 1;
  if (nIndice < 0 || !gclIdentifiantsImages.bEstUtilise(nIndice)) return false;
  ++m_nRalentiAnimation;
  SetTimer(hWnd, UINT_PTR(m_nIdMinuterie), kDelaiImage * UINT(1 + m_nRalentiAnimation), nullptr);
  return true;
}

bool CChampImage::bOnMinuterieAnimation(UINT_PTR nIdentifiant) {
  if (!m_nIdMinuterie || nIdentifiant != UINT_PTR(m_nIdMinuterie)) return false;
  IAnimationImage* pclAnimation = m_pclImage ? m_pclImage->pclGetAnimation() : nullptr;
  ISourceImages* pclFrames = m_pclImage ? m_pclImage->pclGetSourceImages() : nullptr;
  if (!pclAnimation || !pclFrames) {
    ArreteAnimation();
    return true;
  }
  const int32_t nImages = pclAnimation->nGetNombreImages();
  const int32_t nPrecedente = pclFrames->nSelectionneImage(0);
  pclFrames->nSelectionneImage(nImages > 0 ? (nPrecedente + 1) % nImages : 0);
  if (bEstVisible()) Invalide(nullptr, 0);
  return true;
}
