// The image control's scale for its display mode, its zoom, the scroll bars over a picture larger than the control
// (the window's own, for their range and position, and the control's styled bar controls that stand in for them)
// and the drag cursor.
#include <windows.h>

#include <math.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "controls/simple/scroll_bar/scroll_bar.h"

namespace {
constexpr double kCent = 100.0;
}  // namespace

// ---- Sizes

bool CChampImage::bBarreAffichee(CChamp* pclBarre) {
  return pclBarre && pclBarre->hGetHwnd() && pclBarre->EtatAffichage().bVisible;
}

void CChampImage::GetTailleVue(SIZE& taille) {
  GetTailleClient(taille);
  // The bar controls stand inside the client area, at its right and bottom edges.
  if (bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarVertical)))
    taille.cx = std::max<LONG>(taille.cx - nLargeurBarreVerticale(), 0);
  if (bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarHorizontal)))
    taille.cy = std::max<LONG>(taille.cy - nHauteurBarreHorizontale(), 0);
}

void CChampImage::GetRectBarreVerticale(RECT& rc) {
  RECT interieur{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  AjusteRectCadre(interieur);
  const LONG w = interieur.right - interieur.left;
  rc = RECT{w - nLargeurBarreVerticale(), 0, w, interieur.bottom - interieur.top};
}

void CChampImage::GetRectBarreHorizontale(RECT& rc) {
  CChampWin32::GetRectBarreHorizontale(rc);
  if (IsRectEmpty(&rc) || !bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarVertical))) return;
  RECT verticale{};
  GetRectBarreVerticale(verticale);
  rc.right = std::max(rc.left, std::min(rc.right, verticale.left));
}

void CChampImage::GetTailleSansBarres(SIZE& taille) {
  GetTailleVue(taille);
  // The bars shown do not change the fit.
  if (m_clDefilement.bVerticaleAffichee()) taille.cx += nLargeurBarreVerticale();
  if (m_clDefilement.bHorizontaleAffichee()) taille.cy += nHauteurBarreHorizontale();
}

void CChampImage::GetTailleContenu(SIZE& taille) {
  GetTailleVue(taille);
  const int32_t nMode = m_clParamImage.nGetModeAffichage();
  if (nMode == ox::kDisplayStretched || nMode == ox::kDisplayTiled || m_bCadreImage || !m_pclImage) return;
  taille.cx = LONG(m_nLargeurImage * m_dZoom / kCent);
  taille.cy = LONG(m_nHauteurImage * m_dZoom / kCent);
}

double CChampImage::nEchelleMode(int32_t nMode) {
  if (!m_pclImage) return 1.0;
  SIZE zone{};
  GetTailleSansBarres(zone);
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

bool CChampImage::bBesoinBarreVerticale(int32_t /*nHauteurClient*/) {
  return m_bDefilement && m_clDefilement.bVerticaleAffichee();
}

bool CChampImage::bBesoinBarreHorizontale(int32_t /*nLargeurClient*/) {
  return m_bDefilement && m_clDefilement.bHorizontaleAffichee();
}

bool CChampImage::bBarreHorizontaleActive(int32_t nLargeurClient) { return bBesoinBarreHorizontale(nLargeurClient); }

bool CChampImage::bImagePlusPetite() {
  SIZE client{};
  GetTailleVue(client);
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
  // The whole area, as without bars; then what each bar that the content needs takes of it. The bars are the
  // control's own, as thick as its resolution makes them.
  GetTailleSansBarres(taille);
  if (!hGetHwnd()) return;
  const int32_t nVerticale = nLargeurBarreVerticale(), nHorizontale = nHauteurBarreHorizontale();
  SIZE contenu{};
  GetTailleContenu(contenu);
  bool bVerticale = false;
  if (taille.cy < contenu.cy) {
    taille.cx -= nVerticale;
    bVerticale = true;
  }
  if (taille.cx < contenu.cx) {
    taille.cy -= nHorizontale;
    if (!bVerticale && taille.cy < contenu.cy) taille.cx -= nVerticale;
  }
}

void CChampImage::MetAJourBarres() {
  if (!m_clDefilement.bActif()) return;
  const bool bVerticaleAvant = m_clDefilement.bVerticaleAffichee();
  const bool bHorizontaleAvant = m_clDefilement.bHorizontaleAffichee();
  // The bars are judged on the area they leave, whatever bars show now: a picture that fits the whole control
  // shows none.
  m_bCalculBarres = 1;
  m_clDefilement.MetAJourAscenseurs();
  m_bCalculBarres = 0;
  const bool bVerticale = m_clDefilement.bVerticaleAffichee();
  const bool bHorizontale = m_clDefilement.bHorizontaleAffichee();
  // A bar control that comes takes the active state, one that goes the greyed state.
  if (bVerticale != bVerticaleAvant)
    if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical))
      pclBarre->SetEtat(bVerticale ? ox::kStateActive : ox::kStateGreyed);
  if (bHorizontale != bHorizontaleAvant)
    if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal))
      pclBarre->SetEtat(bHorizontale ? ox::kStateActive : ox::kStateGreyed);
  ActualiseBarresControles();
  if (bVerticale == bVerticaleAvant && bHorizontale == bHorizontaleAvant) return;
  // The room the bars take changed: the fitting zoom and the layout follow.
  m_dZoomAjuste = std::min(nEchelleMode(ox::kDisplayFit) * kCent, kCent);
  Invalide(nullptr, 0);
}

void CChampImage::ActualiseBarresControles() {
  if (!hGetHwnd()) return;
  for (const int32_t nBarre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
    CChamp* pclBarre = pclGetBarreDefilement(nBarre);
    if (!pclBarre) continue;
    const bool bVerticale = nBarre == ox::kScrollBarVertical;
    const bool bAffichee =
        m_bDefilement && (bVerticale ? m_clDefilement.bVerticaleAffichee() : m_clDefilement.bHorizontaleAffichee());
    if (!bAffichee) {
      CDefilementImage::AfficheBarre(pclBarre, false);
      continue;
    }
    // Made when missing, it takes the window's bar's range, page and position.
    pclBarre->MetAJourDepuisProprietaire(nBarre);
    CDefilementImage::AfficheBarre(pclBarre, true);
    if (const HWND hBarre = pclBarre->hGetHwnd()) InvalidateRect(hBarre, nullptr, FALSE);
  }
  // Each shown bar is placed once both are shown or hidden: the bar across stops where the upright bar begins. A
  // hidden one stays where it is, as placing shows it.
  if (bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarVertical))) PlaceBarreVerticale(false);
  if (bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarHorizontal))) PlaceBarreHorizontale();
}

void CChampImage::CreeBarresDefilement() {
  if (!m_bDefilement) return;
  const HWND hWnd = hGetHwnd();
  for (const bool bVerticale : {true, false}) {
    CChamp* pclBarre = pclCreeBarreDefilement(bVerticale);
    if (!pclBarre) continue;
    ChargeBarreDefilement(pclBarre);
    // It takes the window's bar's figures as they are: the range's maximum is the content's last pixel, and the
    // highest position the one that shows it at the page's end.
    if (auto* pclAscenseur = dynamic_cast<CChampAscenseur*>(pclBarre)) pclAscenseur->SetMaximumDirect(true);
    // Its window is made at once, hidden until the picture needs the bar.
    if (hWnd && !pclBarre->hGetHwnd()) {
      pclBarre->MetAJourDepuisProprietaire(bVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
      CDefilementImage::AfficheBarre(pclBarre, false);
    }
  }
  if (!hWnd) return;
  // The client area takes in the strips of the window's bars, where the bar controls stand.
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (m_pclImage) {
    MetAJourDefilement(false);
  } else {
    MetAJourBarres();
  }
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
  // The bar controls take the positions back to the start, and the manager takes from them which bars show.
  ActualiseBarresControles();
  m_clDefilement.SetBarresAffichees(bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarHorizontal)),
                                    bBarreAffichee(pclGetBarreDefilement(ox::kScrollBarVertical)));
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
  if (!m_bZoomExplicite) {
    MetAJourDefilement(false);
    return;
  }
  // A zoom given as a percentage stays: the manager takes the positions that the bars' new ranges left, and the
  // bar controls follow them.
  if (!m_bDefilement) return;
  m_clDefilement.MemorisePositionV();
  m_clDefilement.MemorisePositionH();
  ActualiseBarresControles();
  Invalide(nullptr, 0);
}

void CChampImage::AppliqueZoom(double dZoom) {
  // A zero or negative zoom that is no fit code is ignored, and leaves the zoom's kind as it was.
  if (dZoom <= 0 && dZoom != ox::kZoomFitWidth && dZoom != ox::kZoomFitHeight && dZoom != ox::kZoomFitAll) return;
  m_bZoomExplicite = 1;
  double z = dZoom;
  if (dZoom <= 0) {
    SIZE zone{};
    GetTailleSansBarres(zone);
    const double pw = m_nLargeurImage, ph = m_nHauteurImage;
    double rx = 1.0, ry = 1.0;
    if (m_pclImage) {
      rx = pw > 0 ? zone.cx / pw : 0.0;
      ry = ph > 0 ? zone.cy / ph : 0.0;
    }
    if (dZoom == ox::kZoomFitWidth) {
      z = rx * kCent;
      if (ph * rx > zone.cy && pw > 0) z = (zone.cx - nLargeurBarreVerticale()) / pw * kCent;
    } else if (dZoom == ox::kZoomFitHeight) {
      z = ry * kCent;
      if (pw * ry > zone.cx && ph > 0) z = (zone.cy - nHauteurBarreHorizontale()) / ph * kCent;
    } else {
      z = std::min(rx, ry) * kCent;
    }
    m_bZoomExplicite = 0;
  }
  m_dZoom = z;
  const int32_t bExplicite = std::exchange(m_bZoomExplicite, 1);
  MetAJourBarres();
  m_bZoomExplicite = bExplicite;
  if (const HWND hWnd = hGetHwnd()) {
    SetScrollPos(hWnd, SB_VERT, 0, FALSE);
    SetScrollPos(hWnd, SB_HORZ, 0, FALSE);
  }
  m_clDefilement.SetPositions(0, 0);
  ActualiseBarresControles();
  m_clParamImage.SetEchelle(m_dZoom / kCent, m_dZoom / kCent);
  Invalide(nullptr, 0);
}

void CChampImage::SetZoomLibre(double dZoom) {
  // The wheel's zoom leaves the fitted state: a later size change keeps it.
  m_dZoom = dZoom;
  m_bZoomExplicite = 1;
  m_bZoomDemande = 0;
  MetAJourBarres();
  m_clParamImage.SetEchelle(m_dZoom / kCent, m_dZoom / kCent);
}

void CChampImage::SetDefilement(bool bDefilement) {
  m_bDefilement = bDefilement ? 1 : 0;
  m_clDefilement.SetActif(bDefilement);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) {
    Invalide(nullptr, 0);
    return;
  }
  if (bDefilement) {
    m_clDefilement.Initialise();
    // Scrolling turned on makes the bar controls that the control had no need of before.
    CreeBarresDefilement();
  }
  CChamp* pclVerticale = pclGetBarreDefilement(ox::kScrollBarVertical);
  CChamp* pclHorizontale = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  const bool bBarres = pclVerticale && pclVerticale->hGetHwnd() && pclHorizontale && pclHorizontale->hGetHwnd();
  if (!bDefilement) {
    if (bBarres) {
      for (CChamp* pclBarre : {pclVerticale, pclHorizontale}) {
        pclBarre->SetEtat(ox::kStateGreyed);
        CDefilementImage::AfficheBarre(pclBarre, false);
        EnableWindow(pclBarre->hGetHwnd(), FALSE);
      }
    }
    ShowScrollBar(hWnd, SB_VERT, FALSE);
    ShowScrollBar(hWnd, SB_HORZ, FALSE);
    m_clDefilement.SetBarresAffichees(false, false);
    // A bar control that its container's hiding left without a window goes all the same.
    ActualiseBarresControles();
    // The picture comes back to its start, at its own size.
    m_clDefilement.SetPositions(0, 0);
    m_dZoom = kCent;
    m_clParamImage.SetEchelle(1.0, 1.0);
  } else {
    if (!m_hCurseurDefilement)
      m_hCurseurDefilement = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(ox::kImageScrollCursor));
    MetAJourDefilement(false);
    if (bBarres) {
      for (CChamp* pclBarre : {pclVerticale, pclHorizontale}) {
        pclBarre->SetEtat(ox::kStateActive);
        EnableWindow(pclBarre->hGetHwnd(), TRUE);
      }
    }
  }
  Invalide(nullptr, 0);
}

void CChampImage::ReinitialiseDefilement() {
  MetAJourBarres();
  ActualiseBarresControles();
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
  GetTailleVue(client);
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
