// The message bar's native status window: its parts, their owner drawing, the texts sent to them and the live
// refresh of the cells.
#include <commctrl.h>
#include <uxtheme.h>
#include <wchar.h>

#include <algorithm>
#include <vector>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control.h"
#include "controls/base/control_messages.h"
#include "controls/base/keep_alive.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"
#include "draw/fonts/dpi_source.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_menus.h"

namespace {

// The shades that a plain cell's text may have and still be shown as one native part.
constexpr uint32_t kTexteParDefaut = ox::kCouleurTexteBouton;
// Frame kinds of a cell: no border, raised.
constexpr int32_t kBordureAucune = 1;
constexpr int32_t kBordureRelief = 3;
// A plain text shown natively: shorter than this, without TAB or ESC.
constexpr size_t kLongueurTexteNatif = 127;
constexpr wchar_t kEchappement = L'\x1B';
// The native bar takes at most this many parts.
constexpr int32_t kMaxParties = 256;
// The margins of a cell's rectangle in the bar.
constexpr int32_t kHautCase = 3;

bool bCodeTaille(LRESULT nCode) { return nCode >= HTLEFT && nCode <= HTBOTTOMRIGHT; }

bool bTexteSimple(const wchar_t* pszTexte) {
  const size_t nLongueur = wcslen(pszTexte);
  return nLongueur < kLongueurTexteNatif && !wcschr(pszTexte, L'\t') && !wcschr(pszTexte, kEchappement);
}

WPARAM nDrapeauxPartie(const CCaseBarreEtat& cellule) {
  WPARAM nDrapeaux = SBT_OWNERDRAW;
  if (cellule.nBordure == kBordureAucune) nDrapeaux |= SBT_NOBORDERS;
  if (cellule.nBordure == kBordureRelief) nDrapeaux |= SBT_POPOUT;
  return nDrapeaux;
}

}  // namespace

// ---- The native window

HWND CBarreMessage::hCree(HWND hParent, bool bPoignee, bool bDroiteAGauche) {
  if (hGetHwnd()) return hGetHwnd();
  DWORD nStyle = WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_TOOLTIPS;
  if (bPoignee) nStyle |= SBARS_SIZEGRIP;
  const HWND hBarre = CreateStatusWindowW(static_cast<LONG>(nStyle), L"", hParent, 0);
  if (!hBarre) return nullptr;
  if (bDroiteAGauche) SetWindowLongW(hBarre, GWL_EXSTYLE, GetWindowLongW(hBarre, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Attache(hBarre);
  m_sTexte.Affecte(L"");
  ActualiseCases();
  if (!hGetHwnd()) return nullptr;
  if (!m_cases.empty()) Dispose();
  return hGetHwnd();
}

void CBarreMessage::DetruitFenetre() {
  const HWND hBarre = hGetHwnd();
  if (!hBarre) return;
  if (m_nIdMinuterie) KillTimer(hBarre, std::exchange(m_nIdMinuterie, 0));
  Detache();
  DestroyWindow(hBarre);
}

// ---- Widths and parts

int32_t CBarreMessage::nGetLargeurBarre() const {
  RECT rc{};
  if (m_pclFenetre && m_pclFenetre->hGetHwnd())
    GetClientRect(m_pclFenetre->hGetHwnd(), &rc);
  else if (hGetHwnd())
    GetClientRect(hGetHwnd(), &rc);
  return rc.right - rc.left;
}

int32_t CBarreMessage::nLargeurCase(const CCaseBarreEtat& cellule, int32_t nLargeurBarre) const {
  auto& modifiable = const_cast<CCaseBarreEtat&>(cellule);
  switch (static_cast<ox::PaneWidthMode>(cellule.nModeLargeur)) {
    case ox::PaneWidthMode::kFixed:
      return modifiable.nGetLargeurPixels();
    case ox::PaneWidthMode::kContent:
      return modifiable.nGetLargeurContenu() + 2;
    case ox::PaneWidthMode::kShare:
      break;
    default:
      return modifiable.nGetLargeurPixels();
  }
  int32_t nFixe = 0;
  int32_t nPoidsTotal = 0;
  for (CCaseBarreEtat* pclCase : m_cases) {
    if (!pclCase->bVisible) continue;
    if (pclCase->nModeLargeur == static_cast<int32_t>(ox::PaneWidthMode::kShare)) {
      nFixe += pclCase->nGetLargeurPixels();
      nPoidsTotal += std::max(pclCase->nPoids, 0) == 0 ? 1 : pclCase->nPoids;
    } else {
      nFixe += nLargeurCase(*pclCase, nLargeurBarre);
    }
  }
  nPoidsTotal = std::max(nPoidsTotal, 1);
  const int32_t nPoids = cellule.nPoids <= 0 ? 1 : cellule.nPoids;
  const int64_t nPart = int64_t(nLargeurBarre - nFixe) * nPoids / nPoidsTotal;
  return std::max(0, modifiable.nGetLargeurPixels() + static_cast<int32_t>(nPart));
}

int32_t CBarreMessage::nPartieVisible(int32_t nCase) const {
  if (nCase < 0 || nCase >= nGetNbCases() || !m_cases[nCase]->bVisible) return -1;
  int32_t nPartie = 0;
  for (int32_t i = 0; i < nCase; ++i)
    if (m_cases[i]->bVisible) ++nPartie;
  return nPartie;
}

bool CBarreMessage::bAffichageUnique() const {
  if (m_cases.size() != 1) return false;
  const CCaseBarreEtat& cellule = *m_cases[0];
  if (!cellule.bVisible || cellule.nModeLargeur != static_cast<int32_t>(ox::PaneWidthMode::kShare) ||
      cellule.nGenreContenu != static_cast<int32_t>(ox::PaneContent::kText) || !cellule.sImage.bVide())
    return false;
  const uint32_t nFond = cellule.styleTexte.nGetCouleurFond();
  if (!bCouleurParDefaut(nFond) && nFond != ox::kPaneDefaultShade) return false;
  const uint32_t nTexte = cellule.styleTexte.nGetCouleur();
  return nTexte == kTexteParDefaut || nTexte == ox::kPaneDefaultShade;
}

void CBarreMessage::Dispose() {
  const HWND hBarre = hGetHwnd();
  if (!hBarre) return;
  const int32_t nLargeurBarre = nGetLargeurBarre();
  std::vector<int> bords;
  int32_t nTotal = 0;
  for (CCaseBarreEtat* pclCase : m_cases) {
    if (!pclCase->bVisible) continue;
    if (static_cast<int32_t>(bords.size()) >= kMaxParties) break;
    nTotal += nLargeurCase(*pclCase, nLargeurBarre);
    bords.push_back(nTotal);
  }
  if (m_cases.empty() || nTotal == 0) return;
  const int32_t nParties = static_cast<int32_t>(SendMessageW(hBarre, SB_GETPARTS, 0, 0));
  if (!bAffichageUnique()) {
    if (SendMessageW(hBarre, SB_ISSIMPLE, 0, 0)) SendMessageW(hBarre, SB_SIMPLE, FALSE, 0);
    // The last part reaches the bar's right edge, under the grip.
    if (!bords.empty()) bords.back() = std::max(bords.back(), nLargeurBarre);
    SendMessageW(hBarre, SB_SETPARTS, bords.size(), reinterpret_cast<LPARAM>(bords.data()));
    for (int32_t i = 0; i < nGetNbCases(); ++i) {
      const int32_t nPartie = nPartieVisible(i);
      if (nPartie < 0) continue;
      CallWindowProcW(pfnGetProcedurePrecedente(), hBarre, SB_SETTEXTW,
                      static_cast<WPARAM>(nPartie) | nDrapeauxPartie(*m_cases[i]),
                      reinterpret_cast<LPARAM>(m_cases[i]->sTexte.pszOuVide()));
    }
  } else {
    if (nParties > 1) SendMessageW(hBarre, SB_SIMPLE, TRUE, 0);
    int bord = -1;
    SendMessageW(hBarre, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&bord));
    SendMessageW(hBarre, SB_SIMPLE, FALSE, 0);
    AfficheTexte(0, m_cases[0]->sTexte.pszOuVide());
  }
  InvalidateRect(hBarre, nullptr, TRUE);
}

void CBarreMessage::RectCase(int32_t nCase, RECT& rc) const {
  rc = RECT{};
  if (nCase < 0 || nCase >= nGetNbCases()) return;
  const int32_t nLargeurBarre = nGetLargeurBarre();
  int32_t nGauche = 0;
  bool bPremiere = true;
  for (int32_t i = 0; i < nCase; ++i) {
    if (!m_cases[i]->bVisible) continue;
    nGauche += nLargeurCase(*m_cases[i], nLargeurBarre);
    bPremiere = false;
  }
  int32_t nHauteur = 0;
  if (hGetHwnd()) {
    RECT client{};
    GetClientRect(hGetHwnd(), &client);
    nHauteur = client.bottom;
    if (m_pclFenetre && m_pclFenetre->hGetHwnd()) {
      RECT owner{};
      GetClientRect(m_pclFenetre->hGetHwnd(), &owner);
      nHauteur = std::min<int32_t>(nHauteur, owner.bottom);
    }
  }
  rc.top = kHautCase;
  rc.bottom = nHauteur - 1;
  rc.left = nGauche + (bPremiere ? 1 : 2);
  rc.right = nGauche + nLargeurCase(*m_cases[nCase], nLargeurBarre) - 1;
}

int32_t CBarreMessage::nCaseEnPoint(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < nGetNbCases(); ++i) {
    if (!m_cases[i]->bVisible) continue;
    RECT rc{};
    RectCase(i, rc);
    if (x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom) return i;
  }
  return -1;
}

// ---- Texts

void CBarreMessage::AfficheTexte(int32_t nCase, const wchar_t* pszTexte) {
  const wchar_t* psz = pszTexte ? pszTexte : L"";
  const HWND hBarre = hGetHwnd();
  if (!m_cases.empty() && !bAffichageUnique()) {
    CCaseBarreEtat* pclCase = pclGetCase(nCase);
    if (!pclCase) return;
    pclCase->sTexte.Affecte(psz);
    EnvoieTexteCase(nCase);
    return;
  }
  if (CCaseBarreEtat* pclCase = pclGetCase(0)) pclCase->sTexte.Affecte(psz);
  if (!hBarre) return;
  if (bTexteNatif && bTexteSimple(psz)) {
    m_bDessinPropre = false;
    SendMessageW(hBarre, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(psz));
    m_bDessinPropre = true;
  } else {
    SendMessageW(hBarre, SB_SETTEXTW, SBT_OWNERDRAW, reinterpret_cast<LPARAM>(psz));
  }
}

void CBarreMessage::EnvoieTexteCase(int32_t nCase) {
  const HWND hBarre = hGetHwnd();
  CCaseBarreEtat* pclCase = pclGetCase(nCase);
  if (!hBarre || !pclCase) return;
  if (bAffichageUnique()) {
    AfficheTexte(0, pclCase->sTexte.pszOuVide());
    return;
  }
  // The native part of a cell counts only the shown cells before it.
  const int32_t nPartie = nPartieVisible(nCase);
  if (nPartie < 0) return;
  InvalidateRect(hBarre, nullptr, FALSE);
  SendMessageW(hBarre, SB_SETTEXTW, static_cast<WPARAM>(nPartie) | nDrapeauxPartie(*pclCase),
               reinterpret_cast<LPARAM>(pclCase->sTexte.pszOuVide()));
}

// ---- Live values

bool CBarreMessage::bRefreshVivant() const {
  return std::any_of(m_cases.begin(), m_cases.end(), [](CCaseBarreEtat* pclCase) { return pclCase->bContenuVivant(); });
}

void CBarreMessage::ActualiseCases() {
  const HWND hBarre = hGetHwnd();
  if (!hBarre) return;
  std::vector<CCaseBarreEtat*> cases = m_cases;
  for (CCaseBarreEtat* pclCase : cases) pclCase->AjouteReference();
  for (CCaseBarreEtat* pclCase : cases) {
    // A cell's code may close the window.
    if (!IsWindow(hBarre) || hGetHwnd() != hBarre) break;
    pclCase->MetAJourContenu();
  }
  for (CCaseBarreEtat* pclCase : cases) pclCase->nLibereReference();
  if (!IsWindow(hBarre) || hGetHwnd() != hBarre) return;
  if (m_nIdMinuterie) KillTimer(hBarre, std::exchange(m_nIdMinuterie, 0));
  if (bRefreshVivant()) m_nIdMinuterie = SetTimer(hBarre, ox::kMessageBarTimer, ox::kMessageBarTimerPeriod, nullptr);
}

void CBarreMessage::RafraichitCases() {
  if (!hGetHwnd()) return;
  ActualiseCases();
  Dispose();
}

void CBarreMessage::NotifieCases() {
  const HWND hBarre = hGetHwnd();
  std::vector<CCaseBarreEtat*> cases = m_cases;
  for (CCaseBarreEtat* pclCase : cases) pclCase->AjouteReference();
  for (CCaseBarreEtat* pclCase : cases) {
    if (!hBarre || !IsWindow(hBarre) || hGetHwnd() != hBarre) break;
    pclCase->DeclencheEvenement(ox::kCellNoticeState);
  }
  for (CCaseBarreEtat* pclCase : cases) pclCase->nLibereReference();
}

// ---- Painting

void CBarreMessage::MetADpi(CStyleTexte& style) const {
  const int32_t nDpi = m_pclFenetre ? m_pclFenetre->nGetDpi(0) : ox::kDpiReference;
  if (nDpi > 0 && style.police().nGetDPI() != nDpi) style.police().SetDPI(nDpi);
}

void CBarreMessage::DessinePartie(const DRAWITEMSTRUCT& dessin) {
  const wchar_t* pszTexte = nullptr;
  CStyleTexte* pclStyle = &m_style;
  CContexteDessin contexte(dessin.hDC, POINT{}, 0);
  RECT rc = dessin.rcItem;
  rc.left += 2;
  if (!m_cases.empty() && !bAffichageUnique()) {
    CCaseBarreEtat* pclCase = nullptr;
    for (int32_t i = 0; i < nGetNbCases() && !pclCase; ++i)
      if (nPartieVisible(i) == static_cast<int32_t>(dessin.itemID)) pclCase = m_cases[i];
    if (!pclCase) return;
    const uint32_t nFond = pclCase->styleTexte.nGetCouleurFond();
    if (!bCouleurParDefaut(nFond))
      FillRect(dessin.hDC, &dessin.rcItem, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
    pszTexte = pclCase->sTexte.pszOuVide();
    pclStyle = &pclCase->styleTexte;
    // The pane's picture comes first, centred in the part's height; the text follows it.
    IImagePeintre* pclImage = pclCase->pclGetImage();
    IPeintre* pclPeintre = pclImage ? contexte.pclGetPeintre() : nullptr;
    if (pclPeintre) {
      const int32_t nLargeur = pclImage->nGetLargeur();
      const int32_t nHauteur = pclImage->nGetHauteur();
      const RectPeintre destination{rc.left, (rc.top + rc.bottom - nHauteur) / 2, nLargeur, nHauteur};
      pclPeintre->DessineImage(pclImage, &pclCase->ParamImage(), &destination);
      rc.left += nLargeur;
    }
  } else {
    pszTexte = reinterpret_cast<const wchar_t*>(dessin.itemData);
    if (CCaseBarreEtat* pclCase = pclGetCase(0)) pclStyle = &pclCase->styleTexte;
  }
  if (!pszTexte || !*pszTexte) return;
  MetADpi(*pclStyle);
  const int nMode = SetBkMode(dessin.hDC, TRANSPARENT);
  // A text with inline style changes (ESC sequences) is drawn as marked-up text.
  pclStyle->DessineBaliseDans(&contexte, pszTexte, 0, rc, false);
  SetBkMode(dessin.hDC, nMode);
}

void CBarreMessage::PeintTampon() {
  const HWND hBarre = hGetHwnd();
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hBarre, &ps);
  RECT client{};
  GetClientRect(hBarre, &client);
  {
    const ox::MemoryDc tampon(CreateCompatibleDC(hdc));
    const ox::GdiObject<HBITMAP> image(
        CreateCompatibleBitmap(hdc, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1)));
    const ox::ScopedSelect selection(tampon.get(), image.get());
    SendMessageW(hBarre, WM_ERASEBKGND, reinterpret_cast<WPARAM>(tampon.get()), 0);
    SendMessageW(hBarre, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(tampon.get()), PRF_CLIENT | PRF_ERASEBKGND);
    BitBlt(hdc, 0, 0, client.right, client.bottom, tampon.get(), 0, 0, SRCCOPY);
  }
  EndPaint(hBarre, &ps);
}

// ---- The owner's sizing through the bar

HWND CBarreMessage::hFenetreTailleParBarre() const {
  auto* pclFenetre = static_cast<CFenetre*>(m_pclFenetre);
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hFenetre || IsZoomed(hFenetre)) return nullptr;
  const ox::WindowFrame& cadre = pclFenetre->Cadre();
  if (!cadre.bRedimensionnable || !cadre.bSansBordure() || !pclFenetre->Menus().bPoigneeTaille) return nullptr;
  return pclFenetre->bBarreEtatAvecMarges() ? hFenetre : nullptr;
}

bool CBarreMessage::bPlaceeParFenetre() const {
  auto* pclFenetre = static_cast<CFenetre*>(m_pclFenetre);
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return false;
  const ox::WindowFrame& cadre = pclFenetre->Cadre();
  return (cadre.bSansBordure() && cadre.bFormePersonnalisee) || hFenetreTailleParBarre() != nullptr;
}

// ---- Messages

ox::Handled CBarreMessage::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  const HWND hBarre = hGetHwnd();
  switch (nMessage) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
      // The window places its bar itself: the native bar must not move back to the bottom edge.
      if (!bPlaceeParFenetre()) return ox::Handled::No;
      lResultat = DefWindowProcW(hBarre, nMessage, wParam, lParam);
      return ox::Handled::Yes;
    case WM_MOUSEMOVE:
      if (const HWND hFenetre = hFenetreTailleParBarre()) {
        POINT ecran{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        ClientToScreen(hBarre, &ecran);
        const LRESULT nCode = SendMessageW(hFenetre, WM_NCHITTEST, 0, MAKELPARAM(ecran.x, ecran.y));
        if (bCodeTaille(nCode)) {
          SendMessageW(hFenetre, WM_SETCURSOR, reinterpret_cast<WPARAM>(hBarre), MAKELPARAM(nCode, WM_NCMOUSEMOVE));
          lResultat = 0;
          return ox::Handled::Yes;
        }
      }
      return ox::Handled::No;
    case WM_NCLBUTTONDOWN: {
      const HWND hFenetre = hFenetreTailleParBarre();
      if (!hFenetre) return ox::Handled::No;
      auto* pclFenetre = static_cast<CFenetre*>(m_pclFenetre);
      LRESULT nCode = SendMessageW(hFenetre, WM_NCHITTEST, 0, lParam);
      if (wParam == HTBOTTOMRIGHT || wParam == HTBOTTOMLEFT)
        nCode = pclFenetre->bDroiteAGauche() ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
      if (!bCodeTaille(nCode)) return ox::Handled::No;
      // The press point goes with the request: the system's sizing loop measures the drag from it.
      SendMessageW(hFenetre, WM_NCLBUTTONDOWN, static_cast<WPARAM>(nCode), lParam);
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case SB_SETTEXTW: {
      if (LOWORD(wParam) != 0) return ox::Handled::No;
      const wchar_t* psz = reinterpret_cast<const wchar_t*>(lParam);
      const wchar_t* pszNouveau = psz ? psz : L"";
      // The same text in part 0 twice makes one native update.
      const bool bProprietaire = (wParam & SBT_OWNERDRAW) != 0;
      if (!bProprietaire && wcscmp(m_sTexte.pszOuVide(), pszNouveau) == 0) {
        lResultat = TRUE;
        return ox::Handled::Yes;
      }
      m_sTexte.Affecte(pszNouveau);
      lResultat = CallWindowProcW(pfnGetProcedurePrecedente(), hBarre, SB_SETTEXTW, wParam,
                                  reinterpret_cast<LPARAM>(m_sTexte.pszOuVide()));
      return ox::Handled::Yes;
    }
    case ox::kMessageReflectDrawItem:  // the draw-item request that the window reflects to the bar
      // Only a request that the window reflected: another program's would hand over any address.
      if (ox::bRequeteEnregistree(nMessage, reinterpret_cast<const void*>(lParam)))
        DessinePartie(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      lResultat = TRUE;
      return ox::Handled::Yes;
    case WM_PAINT:
      if (!m_bDessinPropre || wParam) return ox::Handled::No;
      PeintTampon();
      lResultat = 0;
      return ox::Handled::Yes;
    case WM_ERASEBKGND:
      if (!m_bDessinPropre && IsThemeActive()) return ox::Handled::No;
      lResultat = 1;
      return ox::Handled::Yes;
    case WM_PRINTCLIENT:
      if (lParam & PRF_ERASEBKGND) {
        RECT rc{};
        GetClientRect(hBarre, &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
      }
      lResultat =
          CallWindowProcW(pfnGetProcedurePrecedente(), hBarre, WM_PRINTCLIENT, wParam, lParam & ~PRF_ERASEBKGND);
      return ox::Handled::Yes;
    case WM_TIMER:
      if (wParam != ox::kMessageBarTimer) return ox::Handled::No;
      ActualiseCases();
      lResultat = 0;
      return ox::Handled::Yes;
    case WM_LBUTTONDOWN: {
      if (const HWND hFenetre = hFenetreTailleParBarre()) {
        POINT ecran{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
        ClientToScreen(hBarre, &ecran);
        const LRESULT nCode = SendMessageW(hFenetre, WM_NCHITTEST, 0, MAKELPARAM(ecran.x, ecran.y));
        if (bCodeTaille(nCode)) {
          SendMessageW(hFenetre, WM_NCLBUTTONDOWN, static_cast<WPARAM>(nCode), MAKELPARAM(ecran.x, ecran.y));
          lResultat = 0;
          return ox::Handled::Yes;
        }
      }
      const int32_t nCase = nCaseEnPoint(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
      if (nCase < 0) return ox::Handled::No;
      CCaseBarreEtat* pclCase = m_cases[nCase];
      pclCase->AjouteReference();
      pclCase->DeclencheEvenement(ox::kCellNoticeClick);
      pclCase->nLibereReference();
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case WM_LBUTTONDBLCLK: {
      // The second press of a double click: the click again, then an editable pane opens its edit.
      const int32_t nCase = nCaseEnPoint(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
      if (nCase < 0) return ox::Handled::No;
      CCaseBarreEtat* pclCase = m_cases[nCase];
      pclCase->AjouteReference();
      pclCase->DeclencheEvenement(ox::kCellNoticeClick);
      if (pclCase->bEditable && pclCase->pclBarre == this && hGetHwnd()) pclCase->DebutSaisie();
      pclCase->nLibereReference();
      lResultat = 0;
      return ox::Handled::Yes;
    }
    case WM_NCDESTROY:
      if (m_nIdMinuterie) KillTimer(hBarre, std::exchange(m_nIdMinuterie, 0));
      return ox::Handled::No;
    default:
      return ox::Handled::No;
  }
}
