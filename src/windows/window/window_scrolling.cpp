// A window whose content is larger than its client area shows the system scroll bars and moves its controls
// itself: the system would scroll the pixels, but the controls' own places must follow so that anchoring, hit
// testing and later paints agree with what is on the screen.
#include <windows.h>

#include <algorithm>
#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_size.h"

namespace {

// The system's sizing edges (WM_SIZING) that move the bottom or the right side of a window.
constexpr int32_t kBordsBas[] = {WMSZ_BOTTOM, WMSZ_BOTTOMLEFT, WMSZ_BOTTOMRIGHT};
constexpr int32_t kBordsDroits[] = {WMSZ_RIGHT, WMSZ_TOPRIGHT, WMSZ_BOTTOMRIGHT};
// What the redraw after a scroll paints: background, controls and frames, without the native windows' own paint.
constexpr uint32_t kOptionsDessinDefilement = 0x3D;
// Far enough around every control's native window to validate all of it.
constexpr int32_t kEtendueValidation = 4000;

bool bDans(int32_t nBord, const int32_t (&bords)[3]) {
  return std::find(std::begin(bords), std::end(bords), nBord) != std::end(bords);
}

SIZE TailleClient(HWND hWnd) {
  RECT rc{};
  if (hWnd) GetClientRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

SIZE TailleFenetre(HWND hWnd) {
  RECT rc{};
  if (hWnd) GetWindowRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

bool bEnfantDirect(CChamp& champ, HWND hFenetre) {
  const HWND hChamp = champ.hGetHwnd();
  return hChamp && hFenetre && GetParent(hChamp) == hFenetre;
}

}  // namespace

bool CFenetre::bAfficheAscenseur(int32_t nBarre, int32_t nContenu, int32_t nVisible) {
  if (nBarre == int32_t(ox::ScrollBarKind::kHorizontal) && !bAscenseursActifs()) return false;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  if (nContenu > nVisible) {
    ShowScrollBar(hWnd, nBarre, TRUE);
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, nContenu - 1, UINT(std::max(nVisible, 0)), 0, 0};
    SetScrollInfo(hWnd, nBarre, &info, FALSE);
    return true;
  }
  ShowScrollBar(hWnd, nBarre, FALSE);
  return false;
}

void CFenetre::SetPositionDefilement(int32_t nBarre, int32_t nPosition) {
  if (const HWND hWnd = hGetHwnd()) SetScrollPos(hWnd, nBarre, nPosition, TRUE);
  if (nBarre == int32_t(ox::ScrollBarKind::kVertical))
    m_defilement.nPositionVerticale = nPosition;
  else
    m_defilement.nPositionHorizontale = nPosition;
}

void CFenetre::GetPositionsDefilement(POINT& point) {
  point = POINT{0, 0};
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bAscenseursActifs()) return;
  point.x = GetScrollPos(hWnd, SB_HORZ);
  point.y = GetScrollPos(hWnd, SB_VERT);
}

void CFenetre::Defile(int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return;
  const HWND hWnd = hGetHwnd();
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);

  bool bHtmlVisible = false;
  for (CChamp* pclChamp : champs)
    if (pclChamp->nGetType() == int32_t(ox::ControlType::Html) && pclChamp->bEstVisible()) bHtmlVisible = true;

  bool bBarreAncrable = false;
  bool bRedessiner = false;
  for (CChamp* pclChamp : champs) {
    if (!bEnfantDirect(*pclChamp, hWnd)) continue;
    if (pclChamp->nGetType() == int32_t(ox::ControlType::DockableBar)) {
      bBarreAncrable = true;
      continue;
    }
    if (pclChamp->bDefilementParRedessin()) bRedessiner = true;
    pclChamp->DeplacePourDefilement(dx, dy, bHtmlVisible);
  }
  if (!hWnd) return;

  if (!bBarreAncrable && !m_mdi.bFilleMdi()) {
    if (m_peinture.bZoneExclue) {
      RedessineTout();
    } else if (!bRedessiner) {
      // The children move themselves: the system must scroll only the window's own pixels.
      const LONG_PTR nStyle = GetWindowLongPtrW(hWnd, GWL_STYLE);
      SetWindowLongPtrW(hWnd, GWL_STYLE, nStyle & ~LONG_PTR(WS_CLIPCHILDREN));
      ScrollWindowEx(hWnd, -dx, -dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
      SetWindowLongPtrW(hWnd, GWL_STYLE, nStyle);
    } else {
      RedessineApresDefilement();
    }
    if (m_menus.bBarreEtat && m_menus.pclBarreEtat && m_menus.hBarreEtat) {
      InvalidateRect(m_menus.hBarreEtat, nullptr, TRUE);
      if (dy > 0) {
        // The strip that the scroll uncovered just above the status bar.
        RECT rcBarre{};
        GetWindowRect(m_menus.hBarreEtat, &rcBarre);
        MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&rcBarre), 2);
        const RECT bande{0, rcBarre.top - dy, TailleClient(hWnd).cx, rcBarre.top};
        InvalidateRect(hWnd, &bande, TRUE);
      }
    }
    ox::ReplaceBarreRTF(m_menus.pclBarreRTF);
    return;
  }
  // The scroll moved the docked bars with the other controls: they take their edges again.
  if (bContientBarreAncrable()) RangeBarresAncrables(0);
  if (!bHtmlVisible) RedessineApresDefilement();
}

void CFenetre::RedessineApresDefilement() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const LONG_PTR nStyle = GetWindowLongPtrW(hWnd, GWL_STYLE);
  const bool bVisible = IsWindowVisible(hWnd) != 0;
  if (bVisible) SetWindowLongPtrW(hWnd, GWL_STYLE, nStyle & ~LONG_PTR(WS_CLIPCHILDREN));
  if (const ox::WindowDc dc{hWnd}) {
    const HDC hdc = dc.get();
    POINT cadre{};
    GetDecalageCadre(cadre);
    POINT ancienne{};
    OffsetWindowOrgEx(hdc, cadre.x, cadre.y, &ancienne);
    const SIZE client = TailleClient(hWnd);
    {
      CDoubleTampon tampon(hdc, client.cx + cadre.x, client.cy + cadre.y);
      CContexteDessin contexte(tampon.hDC ? tampon.hDC : hdc, POINT{}, 0);
      PeintAvecOptions(contexte, kOptionsDessinDefilement, nullptr);
      contexte.LiberePeintre();
      if (tampon.hDC) tampon.Restitue();
    }
    SetWindowOrgEx(hdc, ancienne.x, ancienne.y, nullptr);
  }
  if (bVisible) SetWindowLongPtrW(hWnd, GWL_STYLE, nStyle);
  // What was just drawn stands: no second paint follows.
  ValidateRect(hWnd, nullptr);
  const RECT tout{-kEtendueValidation, -kEtendueValidation, kEtendueValidation, kEtendueValidation};
  ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
  for (CChamp* pclChamp : champs)
    if (const HWND hChamp = pclChamp->hGetHwnd()) ValidateRect(hChamp, &tout);
}

void CFenetre::MetAJourAscenseurs() {
  if (!bAscenseursActifs() || m_defilement.bMiseAJour) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  m_defilement.bMiseAJour = 1;
  const int32_t nContenuX = m_taille.nLargeurDescriptionDpi;
  const int32_t nContenuY = m_taille.nHauteurDescriptionDpi;
  const SIZE client = TailleClient(hWnd);
  int32_t nVisibleX = client.cx;
  const int32_t nVisibleY = client.cy;
  // Without the vertical bar the width would gain its room: the content may then fit across.
  if (m_defilement.bBarreHorizontale && m_defilement.bBarreVerticale &&
      nContenuX <= nVisibleX + GetSystemMetrics(SM_CXVSCROLL) &&
      nContenuY <= nVisibleY + GetSystemMetrics(SM_CXHSCROLL))
    nVisibleX += GetSystemMetrics(SM_CXVSCROLL);
  const bool bHorizontaleAvant = m_defilement.bBarreHorizontale != 0;
  const bool bVerticaleAvant = m_defilement.bBarreVerticale != 0;
  m_defilement.bBarreHorizontale =
      bAfficheAscenseur(int32_t(ox::ScrollBarKind::kHorizontal), nContenuX, nVisibleX) ? 1 : 0;
  m_defilement.bBarreVerticale = bAfficheAscenseur(int32_t(ox::ScrollBarKind::kVertical), nContenuY, nVisibleY) ? 1 : 0;
  m_defilement.bMiseAJour = 0;

  const SIZE fenetre = TailleFenetre(hWnd);
  RECT rc{0, 0, fenetre.cx, fenetre.cy};
  if (bVerticaleAvant) AjusteDefilementVertical(rc, WMSZ_BOTTOM, true);
  if (bHorizontaleAvant) AjusteDefilementHorizontal(rc, WMSZ_RIGHT, true);

  if (bHorizontaleAvant != (m_defilement.bBarreHorizontale != 0)) {
    if (bHorizontaleAvant) {
      const int32_t nAncienne = std::exchange(m_defilement.nPositionHorizontale, 0);
      Defile(-nAncienne, 0);
    }
    RafraichitCadre();
  }
  if (bVerticaleAvant != (m_defilement.bBarreVerticale != 0)) {
    if (bVerticaleAvant) {
      const int32_t nAncienne = std::exchange(m_defilement.nPositionVerticale, 0);
      Defile(0, -nAncienne);
    } else if (CChamp* pclCourant = m_focus.pclChampEnCours) {
      DefileVersChamp(pclCourant);
    }
    RafraichitCadre();
    if (m_menus.pclBarreEtat) Invalide(nullptr, ox::kInvalidateErase);
  }
}

void CFenetre::AjusteDefilementRedimension(RECT& rect, int32_t nBord) {
  AjusteDefilementHorizontal(rect, nBord, false);
  AjusteDefilementVertical(rect, nBord, false);
}

void CFenetre::AjusteDefilementVertical(RECT& rect, int32_t nBord, bool bForce) {
  if (!m_defilement.bBarreVerticale && !bForce) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  int32_t nEcart = TailleFenetre(hWnd).cy - TailleClient(hWnd).cy;
  if (m_mdi.bFilleMdi() && IsZoomed(hWnd)) {
    // A maximised MDI child: what the client-rectangle adjustment takes from the rectangle.
    RECT rcClient = rect;
    SendMessageW(hWnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rcClient));
    nEcart = (rect.bottom - rect.top) - (rcClient.bottom - rcClient.top);
  }
  const int32_t nLimite = m_taille.nHauteurDescriptionDpi - m_defilement.nPositionVerticale - 1 + nEcart;
  const int32_t nHauteur = rect.bottom - rect.top;
  if (nHauteur <= nLimite || !bDans(nBord, kBordsBas)) return;
  int32_t nExces = nHauteur - nLimite;
  int32_t nPosition = m_defilement.nPositionVerticale - nExces;
  if (nPosition < 0) {
    nExces = m_defilement.nPositionVerticale;
    nPosition = 0;
  }
  SetPositionDefilement(int32_t(ox::ScrollBarKind::kVertical), nPosition);
  Defile(0, -nExces);
}

void CFenetre::AjusteDefilementHorizontal(RECT& rect, int32_t nBord, bool bForce) {
  if (!m_defilement.bBarreHorizontale && !bForce) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const int32_t nEcart = TailleFenetre(hWnd).cx - TailleClient(hWnd).cx;
  const int32_t nLimite = m_taille.nLargeurDescriptionDpi - m_defilement.nPositionHorizontale - 1 + nEcart;
  const int32_t nLargeur = rect.right - rect.left;
  if (nLargeur <= nLimite || !bDans(nBord, kBordsDroits)) return;
  int32_t nExces = nLargeur - nLimite;
  int32_t nPosition = m_defilement.nPositionHorizontale - nExces;
  if (nPosition < 0) {
    nExces = m_defilement.nPositionHorizontale;
    nPosition = 0;
  }
  SetPositionDefilement(int32_t(ox::ScrollBarKind::kHorizontal), nPosition);
  Defile(-nExces, 0);
}

void CFenetre::DefileVersChamp(CChamp* pclChamp) {
  const HWND hWnd = hGetHwnd();
  if (!pclChamp || !hWnd || !bAscenseursActifs()) return;
  const HWND hChamp = pclChamp->hGetHwnd();
  if (!hChamp) return;
  RECT rc{};
  GetWindowRect(hChamp, &rc);
  MapWindowPoints(nullptr, hWnd, reinterpret_cast<POINT*>(&rc), 2);
  const int32_t nHauteurClient = TailleClient(hWnd).cy;
  if (rc.top >= 0 && rc.top < nHauteurClient && rc.bottom >= 0 && rc.bottom < nHauteurClient) return;
  CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur();
  CChamp* pclProprietaire = pclConteneur ? pclConteneur->pclGetChampProprietaire() : nullptr;
  if (pclProprietaire && pclProprietaire->nGetType() == int32_t(ox::ControlType::Table)) return;
  if (rc.right < -m_defilement.nPositionHorizontale) return;
  if (rc.bottom - rc.top > nHauteurClient) return;
  if (!pclProprietaire || pclProprietaire->nGetType() == int32_t(ox::ControlType::DockableBar)) return;
  if (!pclChamp->bEstVisible() || !(GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_VSCROLL)) return;

  int32_t nMin = 0;
  int32_t nMax = 0;
  GetScrollRange(hWnd, SB_VERT, &nMin, &nMax);
  const int32_t nAncienne = m_defilement.nPositionVerticale;
  const int32_t nNouvelle = std::min(std::max(nAncienne + int32_t(rc.top), 0), nMax - nHauteurClient);
  SetScrollPos(hWnd, SB_VERT, nNouvelle, TRUE);
  if (nNouvelle == nAncienne) return;
  Defile(0, nNouvelle - nAncienne);
  m_defilement.nPositionVerticale = nNouvelle;
}

void CFenetre::SetTailleContenu(int32_t nLargeur, int32_t nHauteur) { AppliqueTailleContenu(nLargeur, nHauteur, true); }

void CFenetre::SetTailleContenuAscenseurs(int32_t nLargeur, int32_t nHauteur) {
  AppliqueTailleContenu(nLargeur, nHauteur, false);
}

void CFenetre::AppliqueTailleContenu(int32_t nLargeur, int32_t nHauteur, bool bReplaceChamps) {
  m_defilement.bRedimensionnement = 1;
  const HWND hWnd = hGetHwnd();
  const int32_t nPositionY = hWnd ? m_defilement.nPositionVerticale : 0;
  if (m_defilement.nPositionHorizontale != 0 || nPositionY != 0) {
    Defile(-m_defilement.nPositionHorizontale, -nPositionY);
    SetPositionDefilement(int32_t(ox::ScrollBarKind::kHorizontal), 0);
    SetPositionDefilement(int32_t(ox::ScrollBarKind::kVertical), 0);
  }
  if (nLargeur != -1) m_taille.nLargeurDescriptionDpi = nLargeur;
  if (nHauteur != -1) m_taille.nHauteurDescriptionDpi = nHauteur;
  if (bReplaceChamps) m_taille.bAscenseurs = 1;

  if (hWnd && m_taille.bAscenseurs) {
    const bool bVerticaleAvant = m_defilement.bBarreVerticale != 0;
    const bool bHorizontaleAvant = m_defilement.bBarreHorizontale != 0;
    const SIZE client = TailleClient(hWnd);
    m_defilement.bBarreVerticale =
        bAfficheAscenseur(int32_t(ox::ScrollBarKind::kVertical), m_taille.nHauteurDescriptionDpi, client.cy) ? 1 : 0;
    m_defilement.bBarreHorizontale =
        bAfficheAscenseur(int32_t(ox::ScrollBarKind::kHorizontal), m_taille.nLargeurDescriptionDpi, client.cx) ? 1 : 0;
    const bool bNouvelleBarre =
        (m_defilement.bBarreVerticale && !bVerticaleAvant) || (m_defilement.bBarreHorizontale && !bHorizontaleAvant);
    if (bNouvelleBarre && bReplaceChamps) {
      // The controls' places now are their unscrolled places: anchoring starts again from them.
      const uint32_t nOptions = m_defilement.bBarreHorizontale ? 0 : ox::kKeepFirst;
      ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
      for (CChamp* pclChamp : champs)
        if (pclChamp->hGetHwnd()) pclChamp->FixeReference(nOptions);
    }
  }
  if (hWnd) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    POINT cadre{};
    GetDecalageCadre(cadre);
    OffsetRect(&rc, -rc.left + cadre.x, -rc.top + cadre.y);
    Redessine(&rc);
    RafraichitCadre();
  }
  m_defilement.bRedimensionnement = 0;
}
