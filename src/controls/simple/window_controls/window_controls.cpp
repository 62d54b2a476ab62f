#include "controls/simple/window_controls/window_controls.h"

#include <windowsx.h>

#include <utility>

#include <ox220obj/image_module.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "controls/base/mouse_cursor.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/images/theme_loader.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_size.h"

namespace {
constexpr wchar_t kClasse[] = L"OmbrixObject";
// The grip follows the window's right and bottom edges.
constexpr uint16_t kAncrageGrip = 5;
// The theme's gripper of the status bar class.
constexpr wchar_t kClasseThemeStatut[] = L"STATUS";
constexpr int32_t kPartieGripper = 3;
// Display modes of the grip picture: stretched to the grip, and the flags at another DPI.
constexpr int32_t kModeImageGrip = 2;
constexpr uint32_t kOptionsImageGrip = 1;
constexpr uint32_t kOptionsImageGripDpi = 0x200006;
// The key colour of the grip's picture, as a 32-bit pixel.
constexpr uint32_t kCleGrip = 0xFF00FF;

CFenetre* pclFenetreDe(CChamp& champ) {
  CChamp* pclFenetre = champ.pclGetChampFenetreMere();
  return pclFenetre && pclFenetre->pclGetServicesAffichage() ? static_cast<CFenetre*>(pclFenetre) : nullptr;
}
// The library's grip picture as a 32-bit bitmap whose magenta pixels are transparent, so that the window shows
// between the studs whatever the image module makes of a bitmap.
ox::GdiObject<HBITMAP> BitmapGripTransparente(HMODULE hModule) {
  const ox::GdiObject<HBITMAP> source(static_cast<HBITMAP>(
      LoadImageW(hModule, MAKEINTRESOURCEW(ox::kBitmapPoignee), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!source) return {};
  BITMAP infos{};
  GetObjectW(source.get(), sizeof(infos), &infos);
  const int32_t w = infos.bmWidth;
  const int32_t h = infos.bmHeight;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(format.bmiHeader);
  format.bmiHeader.biWidth = w;
  format.bmiHeader.biHeight = h;  // bottom up, as a bitmap from a resource is
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  ox::GdiObject<HBITMAP> cible(w > 0 && h > 0 ? CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pBits, nullptr, 0)
                                              : nullptr);
  const ox::MemoryDc dc(cible ? CreateCompatibleDC(nullptr) : nullptr);
  if (dc && GetDIBits(dc.get(), source.get(), 0, UINT(h), pBits, &format, DIB_RGB_COLORS) == h) {
    auto* pPixels = static_cast<uint32_t*>(pBits);
    for (int32_t i = 0; i < w * h; ++i)
      pPixels[i] = (pPixels[i] & 0xFFFFFF) == kCleGrip ? 0 : (pPixels[i] | 0xFF000000);
  } else {
    cible.reset();
  }
  return cible;
}

}  // namespace

// ---- The size grip

CPoigneeFenetre::CPoigneeFenetre() {
  Ancrage().nDrapeaux = kAncrageGrip;
  // Loaded at the first cursor request: a window that never shows its grip loads nothing.
  Curseur().SetDescription(ox::kCurseurPoignee, nullptr);
  m_paramImage.SetGenre(kModeImageGrip);
  m_paramImage.SetOptions(kOptionsImageGrip);
}

CPoigneeFenetre::~CPoigneeFenetre() { LibereImageGrip(); }

const wchar_t* CPoigneeFenetre::pszGetNomClasse() const { return kClasse; }

void CPoigneeFenetre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampPropreFenetre::AjusteStyles(nStyle, nStyleEtendu);
  if (bEstDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL;
}

const CFenetreWin::Carte& CPoigneeFenetre::CarteMessages() const {
  static const Carte carte(CChampPropreFenetre::CarteMessages(),
                           {
                               Entree(WM_LBUTTONDOWN, &CPoigneeFenetre::OnLButtonDown),
                               Entree(WM_SETCURSOR, &CPoigneeFenetre::OnSetCursor),
                           });
  return carte;
}

void CPoigneeFenetre::LibereImageGrip() {
  if (IImagePeintre* pclImage = std::exchange(m_pclImage, nullptr)) pclImage->nLibere();
}

void CPoigneeFenetre::SetImage(const wchar_t* pszChemin) {
  m_sImage.Affecte(pszChemin);
  if (!m_pclImage) return;
  LibereImageGrip();
  ChargeImageGrip();
}

void CPoigneeFenetre::ChargeImageGrip() {
  if (m_pclImage) return;
  if (!m_sImage.bVide()) {
    SIZE taille{};
    ChargeImageAvecTaille(m_sImage.psz(), 0, 0, m_pclImage, taille);
    if (m_pclImage) return;
  }
  // The library's own picture, through the application's image module; without the module nothing is drawn.
  m_paramImage.SetGenre(kModeImageGrip);
  m_paramImage.SetOptions(kOptionsImageGrip);
  IModuleImage* pclModule = gpclContexteApplication ? gpclContexteApplication->pclGetModuleImage() : nullptr;
  if (!pclModule) return;
  const HMODULE hModule = ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr);
  if (const ox::GdiObject<HBITMAP> bitmap = BitmapGripTransparente(hModule))
    m_pclImage = pclModule->pclCreeImageBitmap(bitmap.get());
}

void CPoigneeFenetre::Dessine(HDC hdc, const RECT& rc) {
  RECT zone = rc;
  if (m_bSansDessin || !hdc || !RectVisible(hdc, &zone)) return;
  const HWND hWnd = hGetHwnd();
  if (bThemeActif()) {
    CTheme theme;
    if (bOuvreTheme(theme, hWnd, kClasseThemeStatut)) {
      nDessineFondTheme(theme, hdc, kPartieGripper, 0, rc);
      return;
    }
  }
  ChargeImageGrip();
  if (!m_pclImage) return;
  CFenetre* pclFenetre = pclFenetreDe(*this);
  // Taken again at each paint: a window moved back to a 96-DPI screen draws the picture as it is.
  const bool bAutreDpi = pclFenetre && pclFenetre->Taille().nDpiX != USER_DEFAULT_SCREEN_DPI;
  m_paramImage.SetOptions(bAutreDpi ? kOptionsImageGripDpi : kOptionsImageGrip);
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
    const RectPeintre cible{rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
    pclPeintre->DessineImage(m_pclImage, &m_paramImage, &cible);
  }
}

void CPoigneeFenetre::Peint(CContexteDessin& contexte, bool /*bPrepare*/, HRGN /*hRegion*/) {
  RECT rc{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &rc);
  OffsetRect(&rc, contexte.nOrigineX, contexte.nOrigineY);
  // The window shows through around the picture.
  if (hGetHwnd() && contexte.hDC) PeintFondParentFenetre(contexte, 0);
  Dessine(contexte.hDC, rc);
}

bool CPoigneeFenetre::bPeutRedimensionner() {
  if (!m_bActive) return false;
  CFenetre* pclFenetre = pclFenetreDe(*this);
  if (!pclFenetre) return false;
  const HWND hFenetre = static_cast<CChamp*>(pclFenetre)->hGetHwnd();
  if (!hFenetre) return false;
  return !GetParent(hFenetre) || (GetWindowLongPtrW(hFenetre, GWL_STYLE) & WS_POPUP) ||
         pclFenetre->Liens().bFenetreMarquee || _wcsicmp(pclFenetre->pszGetNom(), ox::kNomPostIt) == 0;
}

LRESULT CPoigneeFenetre::OnLButtonDown(WPARAM, LPARAM lParam) {
  CFenetre* pclFenetre = pclFenetreDe(*this);
  const HWND hFenetre = pclFenetre ? static_cast<CChamp*>(pclFenetre)->hGetHwnd() : nullptr;
  if (!hFenetre || !bPeutRedimensionner()) return 0;
  const WPARAM nZone = bEstDroiteAGauche() ? HTBOTTOMLEFT : HTBOTTOMRIGHT;
  // The system runs its own sizing loop from the corner. The loop measures the mouse's way from the point it is
  // given, so it is given the press itself: the window's corner would count the gap between them as a first move.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (hGetHwnd()) ClientToScreen(hGetHwnd(), &point);
  SendMessageW(hFenetre, WM_NCLBUTTONDOWN, nZone, MAKELPARAM(point.x, point.y));
  return 0;
}

LRESULT CPoigneeFenetre::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (!bPeutRedimensionner()) return ProcDefaut(hGetHwnd(), WM_SETCURSOR, wParam, lParam);
  if (bEstDroiteAGauche()) Curseur().SetIdSysteme(ox::kCurseurPoigneeMiroir);
  return bAppliqueCurseur(static_cast<int16_t>(LOWORD(lParam))) ? 1 : 0;
}

// ---- The menu bar control

CBarreMenuFenetre::CBarreMenuFenetre(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {}

const wchar_t* CBarreMenuFenetre::pszGetNomClasse() const { return kClasse; }

void CBarreMenuFenetre::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampPropreFenetre::AjusteStyles(nStyle, nStyleEtendu);
  if (bEstDroiteAGauche())
    nStyleEtendu |= WS_EX_LAYOUTRTL;
  else
    nStyleEtendu &= ~DWORD(WS_EX_LAYOUTRTL);
}

const CFenetreWin::Carte& CBarreMenuFenetre::CarteMessages() const {
  static const Carte carte(CChampPropreFenetre::CarteMessages(),
                           {
                               Entree(WM_MOUSEMOVE, &CBarreMenuFenetre::OnMouseMove),
                               Entree(WM_LBUTTONDOWN, &CBarreMenuFenetre::OnLButtonDown),
                               Entree(WM_LBUTTONUP, &CBarreMenuFenetre::OnLButtonUp),
                           });
  return carte;
}

void CBarreMenuFenetre::Peint(CContexteDessin& contexte, bool /*bPrepare*/, HRGN /*hRegion*/) {
  if (!m_pclFenetre || !contexte.hDC) return;
  RECT rc{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &rc);
  OffsetRect(&rc, contexte.nOrigineX, contexte.nOrigineY);
  if (hGetHwnd()) PeintFondParentFenetre(contexte, 0);
  // The window's own background colour, when it has one.
  uint32_t nFond = ox::kCouleurDefaut;
  if (auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(static_cast<CChamp*>(m_pclFenetre)->pclGetStyle()))
    nFond = pclStyle->fond.nCouleurFond;
  if (nFond != ox::kCouleurDefaut && nFond != ox::kSansCouleur)
    FillRect(contexte.hDC, &rc, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(nFond))).get());
  if (CMenu* pclMenu = m_pclFenetre->Menus().pclMenuPrincipal) pclMenu->DessineBarre(m_pclFenetre, contexte.hDC, rc);
}

LRESULT CBarreMenuFenetre::OnSouris(WPARAM, LPARAM lParam, UINT nMessageNonClient) {
  const HWND hFenetre = m_pclFenetre ? static_cast<CChamp*>(m_pclFenetre)->hGetHwnd() : nullptr;
  if (!hFenetre || !hGetHwnd()) return 0;
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(hGetHwnd(), &point);
  SendMessageW(hFenetre, nMessageNonClient, HTMENU, MAKELPARAM(point.x, point.y));
  return 0;
}
