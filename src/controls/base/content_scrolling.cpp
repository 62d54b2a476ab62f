// The scroll manager of a control's window with scrolled content.
#include "controls/base/content_scrolling.h"

#include <algorithm>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/scroll_requests.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/windows_probes.h"

namespace {

// Both bars of a window's style.
constexpr LONG kStylesBarres = WS_VSCROLL | WS_HSCROLL;

bool bBordVertical(int32_t nBord) {
  return nBord == WMSZ_BOTTOM || nBord == WMSZ_BOTTOMLEFT || nBord == WMSZ_BOTTOMRIGHT;
}
bool bBordHorizontal(int32_t nBord) {
  return nBord == WMSZ_RIGHT || nBord == WMSZ_TOPRIGHT || nBord == WMSZ_BOTTOMRIGHT;
}

// The highest position of a bar: the one that shows the content's last pixel at the page's end (the range's
// maximum less the page, plus one); the range's minimum comes back through the second argument.
int32_t nPositionMaximale(HWND hWnd, int32_t nBarre, int& nMin) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  if (!GetScrollInfo(hWnd, nBarre, &info)) {
    nMin = 0;
    return 0;
  }
  nMin = info.nMin;
  return std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1);
}

}  // namespace

bool MetAJourAscenceur(HWND hFenetre, int32_t nBarre, int32_t nLongueurContenu, int32_t nLongueurPage) {
  if (!hFenetre) return false;
  if (nLongueurContenu > nLongueurPage) {
    ShowScrollBar(hFenetre, nBarre, TRUE);
    EnableScrollBar(hFenetre, static_cast<UINT>(nBarre), ESB_ENABLE_BOTH);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    info.nMax = nLongueurContenu - 1;
    info.nPage = static_cast<UINT>(std::max(nLongueurPage, 0));
    SetScrollInfo(hFenetre, nBarre, &info, TRUE);
    return true;
  }
  ShowScrollBar(hFenetre, nBarre, FALSE);
  return false;
}

bool CDefilementTexte::bHauteurDepasse(int32_t nValeur) {
  if (!m_bActif) return false;
  SIZE contenu{};
  GetTailleContenuDefile(contenu);
  return contenu.cy > nValeur;
}

bool CDefilementTexte::bLargeurDepasse(int32_t nValeur) {
  if (!m_bActif) return false;
  SIZE contenu{};
  GetTailleContenuDefile(contenu);
  return contenu.cx > nValeur;
}

bool CDefilementTexte::bFondParDefaut() {
  CChamp* pclChamp = pclGetChampDefile();
  if (!pclChamp) return true;
  uint32_t nCouleur = 0;
  pclChamp->GetCouleurFond(nCouleur);
  return bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur;
}

void CDefilementTexte::SetPosition(int32_t nBarre, int32_t nPosition) {
  SetScrollPos(hGetFenetreDefilee(), nBarre, nPosition, TRUE);
  CChamp* pclAscenseur = pclGetAscenseurLie(nBarre);
  if (pclAscenseur && pclAscenseur->hGetHwnd()) {
    // The linked scroll-bar control takes the position too: its value is its position.
    CValeur position(nPosition);
    pclAscenseur->SetProprieteParId(Property::Value, position);
    OnPositionBarre(nBarre);
  }
}

void CDefilementTexte::Initialise() {
  m_nPositionV = 0;
  m_nPositionH = 0;
  if (!m_bActif) return;
  const HWND hWnd = hGetFenetreDefilee();
  if (!hWnd) return;
  m_bMiseAJour = 1;
  SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | kStylesBarres);
  ShowScrollBar(hWnd, SB_BOTH, FALSE);
  SIZE client{};
  SIZE contenu{};
  GetTailleClientDefilee(client);
  GetTailleContenuDefile(contenu);
  m_bVerticale = MetAJourAscenceur(hWnd, SB_VERT, contenu.cy, client.cy);
  m_bHorizontale = MetAJourAscenceur(hWnd, SB_HORZ, contenu.cx, client.cx);
  m_bMiseAJour = 0;
  // Right to left, the content starts at its right end: the bar stands at its maximum, the stored position at 0.
  if (bDefilementDroiteAGauche() && m_bHorizontale) SetScrollPos(hWnd, SB_HORZ, nGetMaxHorizontal(), TRUE);
}

void CDefilementTexte::MetAJourAscenseurs() {
  if (!m_bActif || m_bMiseAJour) return;
  const HWND hWnd = hGetFenetreDefilee();
  if (!hWnd) return;
  m_bMiseAJour = 1;
  SIZE client{};
  SIZE contenu{};
  GetTailleClientDefilee(client);
  GetTailleContenuDefile(contenu);
  const int32_t bHorizontale = MetAJourAscenceur(hWnd, SB_HORZ, contenu.cx, client.cx);
  const int32_t bVerticale = MetAJourAscenceur(hWnd, SB_VERT, contenu.cy, client.cy);
  m_bMiseAJour = 0;
  // Right to left the bar stands at the maximum less the stored position, and the maximum follows the sizes.
  if (bHorizontale && bDefilementDroiteAGauche())
    SetScrollPos(hWnd, SB_HORZ, std::max(nGetMaxHorizontal() - m_nPositionH, 0), TRUE);
  const bool bChange = bHorizontale != m_bHorizontale || bVerticale != m_bVerticale;
  m_bHorizontale = bHorizontale;
  m_bVerticale = bVerticale;
  if (bChange) OnVisibiliteBarres();
}

void CDefilementTexte::OnTaille() {
  if (m_bMiseAJour) return;
  // The derived control has placed its window for the new size (its own size handling) before it calls this.
  AjusteApresTaille(WMSZ_RIGHT);
  AjusteApresTaille(WMSZ_BOTTOM);
  MetAJourAscenseurs();
}

void CDefilementTexte::Defile(int32_t nBarre, WPARAM wParam, bool bSansMiseAJour) {
  const bool bVerticale = nBarre == SB_VERT;
  if (!m_bActif || !(bVerticale ? m_bVerticale : m_bHorizontale)) return;
  const HWND hWnd = hGetFenetreDefilee();
  SIZE client{};
  GetTailleClientDefilee(client);
  const int32_t nClient = bVerticale ? client.cy : client.cx;
  int nMin = 0;
  const int32_t nPlusHaute = nPositionMaximale(hWnd, nBarre, nMin);
  const int32_t nActuelle = GetScrollPos(hWnd, nBarre);
  const ox::PasDefilement pas{ox::kLigneDefilement, ox::nPageDefilement(nClient), static_cast<int16_t>(HIWORD(wParam))};
  const auto nNouvelle =
      int32_t(nPositionDefilementDemandee(static_cast<int16_t>(LOWORD(wParam)), nActuelle, pas, nMin, nPlusHaute));
  if (nNouvelle == nActuelle) return;
  SetPosition(nBarre, nNouvelle);
  const int32_t nDelta = nNouvelle - nActuelle;
  if (bVerticale) {
    m_nPositionV = nNouvelle;
    DefileContenu(0, nDelta, bSansMiseAJour);
  } else if (bDefilementDroiteAGauche()) {
    // Measured from the right end; the content moves the other way.
    m_nPositionH = nGetMaxHorizontal() - nNouvelle;
    DefileContenu(-nDelta, 0, bSansMiseAJour);
  } else {
    m_nPositionH = nNouvelle;
    DefileContenu(nDelta, 0, bSansMiseAJour);
  }
  if (!bSansMiseAJour) UpdateWindow(hWnd);
}

void CDefilementTexte::OnDefilementVertical(WPARAM wParam, bool bSansMiseAJour) {
  Defile(SB_VERT, wParam, bSansMiseAJour);
}

void CDefilementTexte::OnDefilementHorizontal(WPARAM wParam, bool bSansMiseAJour) {
  Defile(SB_HORZ, wParam, bSansMiseAJour);
}

bool CDefilementTexte::bOnMolette(int32_t nDelta) {
  if (!m_bVerticale) return false;
  BOOL bParPage = FALSE;
  const int32_t nParCran = nLignesDefilementMolette(MAKEWPARAM(0, WHEEL_DELTA), &bParPage);
  int32_t nLignes = 0;
  if (bParPage) {
    nLignes = nLignesDefilementMolette(MAKEWPARAM(0, static_cast<WORD>(nDelta)), nullptr);
  } else {
    // A fine wheel sends deltas smaller than a notch: they add up until they make a line, and a turn the other way
    // starts again from nothing.
    if ((m_nResteMolette > 0 && nDelta < 0) || (m_nResteMolette < 0 && nDelta > 0)) m_nResteMolette = 0;
    m_nResteMolette += nDelta * nParCran;
    nLignes = m_nResteMolette / WHEEL_DELTA;
    m_nResteMolette -= nLignes * WHEEL_DELTA;
  }
  // The system's setting may ask for a page a notch.
  const WPARAM nRequete = bParPage ? (nLignes > 0 ? SB_PAGEUP : SB_PAGEDOWN) : (nLignes > 0 ? SB_LINEUP : SB_LINEDOWN);
  for (int32_t i = 0; i < std::abs(nLignes); ++i) OnDefilementVertical(nRequete, true);
  return true;
}

void CDefilementTexte::DefileContenu(int32_t dx, int32_t dy, bool bSansMiseAJour) {
  CConteneurChamps* pclConteneur = pclGetConteneurDefile();
  if (!pclConteneur) return;
  if (!bDefilementDroiteAGauche() && dx == 0 && dy == 0) return;
  const HWND hWnd = hGetFenetreDefilee();
  const bool bFondDefaut = bFondParDefaut();
  bool bAncre = false;
  ox::ReferenceSnapshot<CChamp> enfants;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) enfants.Add(pclConteneur->pclGetChamp(i));
  for (CChamp* pclEnfant : enfants) {
    const HWND hEnfant = pclEnfant->hGetHwnd();
    if (!hEnfant || GetParent(hEnfant) != hWnd) continue;
    if (pclEnfant->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::DockableBar)) continue;
    if (pclEnfant->bEstAncre()) bAncre = true;
    // The children move up (left) by what the content scrolled down (right).
    pclEnfant->DeplaceAvecTaux(dx, dy, bFondDefaut ? 0x2 : 0);
  }
  CChamp* pclChamp = pclGetChampDefile();
  if (bFondDefaut || bAncre) {
    if (pclChamp)
      pclChamp->InvalideTout(1, 0u);
    else if (hWnd)
      InvalidateRect(hWnd, nullptr, TRUE);
    if (!bSansMiseAJour && hWnd) UpdateWindow(hWnd);
    return;
  }
  // A background of its own: the window's pixels are scrolled, children included.
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  SetWindowLongW(hWnd, GWL_STYLE, nStyle & ~WS_CLIPCHILDREN);
  ScrollWindowEx(hWnd, -dx, -dy, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
  SetWindowLongW(hWnd, GWL_STYLE, nStyle);
}

void CDefilementTexte::AjusteApresTaille(int32_t nBord) {
  if (!m_bActif) return;
  if (m_bHorizontale) AjusteHorizontal(nBord);
  if (m_bVerticale) AjusteVertical(nBord);
}

void CDefilementTexte::AjusteVertical(int32_t nBord) {
  if (!bBordVertical(nBord)) return;
  SIZE client{};
  SIZE contenu{};
  GetTailleClientDefilee(client);
  GetTailleContenuDefile(contenu);
  const int32_t nReste = contenu.cy - m_nPositionV;
  if (nReste >= client.cy) return;
  int32_t nEcart = client.cy - nReste;
  if (nEcart > m_nPositionV) nEcart = m_nPositionV;  // not above the top
  if (nEcart <= 0) return;
  m_nPositionV -= nEcart;
  SetPosition(SB_VERT, m_nPositionV);
  DefileContenu(0, -nEcart, false);
}

void CDefilementTexte::AjusteHorizontal(int32_t nBord) {
  if (!bBordHorizontal(nBord)) return;
  SIZE client{};
  SIZE contenu{};
  GetTailleClientDefilee(client);
  GetTailleContenuDefile(contenu);
  const int32_t nReste = contenu.cx - m_nPositionH;
  if (nReste >= client.cx) return;
  int32_t nEcart = client.cx - nReste;
  if (nEcart > m_nPositionH) nEcart = m_nPositionH;
  if (nEcart <= 0) return;
  m_nPositionH -= nEcart;
  // Right to left the bar counts from the other end, but the content moves by the stored position's change, as
  // in both directions.
  SetPosition(SB_HORZ, bDefilementDroiteAGauche() ? nGetMaxHorizontal() - m_nPositionH : m_nPositionH);
  DefileContenu(-nEcart, 0, false);
}

void CDefilementTexte::RendVisibleV(CChamp& champ) { RendVisible(champ, true); }

void CDefilementTexte::RendVisibleH(CChamp& champ) { RendVisible(champ, false); }

void CDefilementTexte::RendVisible(CChamp& champ, bool bVerticale) {
  if (!m_bActif || !champ.pclGetConteneur() || !champ.bEstVisible()) return;
  // No container freezes its layout: the scrolled area always moves to show the control.
  SIZE client{};
  GetTailleClientDefilee(client);
  RECT rc{};
  champ.GetRectangle(rc);
  // Along the scrolled axis and across it.
  const int32_t nDebut = bVerticale ? rc.top : rc.left;
  const int32_t nFin = bVerticale ? rc.bottom : rc.right;
  const int32_t nTravers = bVerticale ? rc.left : rc.top;
  const int32_t nClient = bVerticale ? client.cy : client.cx;
  if (nDebut >= 0 && nFin <= nClient) return;
  // The in-place editor of a table cell is left where it is: the table places it.
  if (bEstDeType(champ.Hierarchie().pclProprietaire, ox::ControlType::Table)) return;
  if (nTravers < 0 || nFin - nDebut > nClient) return;
  const int32_t nBarre = bVerticale ? SB_VERT : SB_HORZ;
  int nMin = 0;
  const int32_t nPlusHaute = nPositionMaximale(hGetFenetreDefilee(), nBarre, nMin);
  int32_t& nPosition = bVerticale ? m_nPositionV : m_nPositionH;
  const int32_t nAncienne = nPosition;
  const int32_t nNouvelle = std::max(std::min<int32_t>(nPosition + nDebut, nPlusHaute), 0);
  if (nNouvelle == nAncienne) return;
  nPosition = nNouvelle;
  if (bVerticale) {
    SetPosition(nBarre, nNouvelle);
    DefileContenu(0, nNouvelle - nAncienne, false);
  } else {
    SetPosition(nBarre, bDefilementDroiteAGauche() ? nGetMaxHorizontal() - nNouvelle : nNouvelle);
    DefileContenu(nNouvelle - nAncienne, 0, false);
  }
}

void CDefilementTexte::MemorisePositionV() { m_nPositionV = GetScrollPos(hGetFenetreDefilee(), SB_VERT); }

void CDefilementTexte::MemorisePositionH() { m_nPositionH = GetScrollPos(hGetFenetreDefilee(), SB_HORZ); }

int32_t CDefilementTexte::nGetMaxHorizontal() {
  SIZE client{};
  SIZE contenu{};
  GetTailleClientDefilee(client);
  GetTailleContenuDefile(contenu);
  return contenu.cx - client.cx;
}

void RetireBarresFenetre(HWND hFenetre, WPARAM wParam, LPARAM lParam) {
  if (!hFenetre || !lParam) return;
  RECT& client = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
  const LONG nStyle = GetWindowLongW(hFenetre, GWL_STYLE);
  if (nStyle & WS_VSCROLL) client.right = std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL));
  if (nStyle & WS_HSCROLL) client.bottom = std::max(client.top, client.bottom - GetSystemMetrics(SM_CYHSCROLL));
}
