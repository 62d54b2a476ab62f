// The edit's file preview popup: its delay, its size from the picture's, its painting and its mouse.
#include "controls/edit/preview/file_preview.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/image_parameters.h"
#include "windows/window/monitors.h"

#include <ox220obj/painter_image.h>

namespace {

// The window class name is registered by EnregistreClasse and used again when Affiche creates the
// popup, so both must use this constant.
constexpr wchar_t kClasseApercu[] = L"OmbrixApercuFichier";
// WS_DISABLED keeps the popup from taking the keyboard focus, and the tool-window style below
// gives it no taskbar button.
constexpr DWORD kStyleApercu = WS_POPUP | WS_DISABLED | WS_BORDER;
constexpr DWORD kStyleEtenduApercu = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
constexpr uint32_t kBlanc = 0x00FFFFFF;
constexpr uint32_t kGris = 0x00808080;
// The drawing module's display mode of the picture in the popup.
constexpr int32_t kModeAffichageApercu = 10;
constexpr int32_t kCheminMax = 260;
// A frame shallower than this shows its colours poorly: another frame of the file is preferred.
constexpr int32_t kBitsParPixelApercu = 24;
// Each entry keeps its dot, because the path is compared from its last dot onwards.
constexpr const wchar_t* kExtensions[] = {L".bmp", L".gif", L".jpg", L".jpeg", L".png", L".ico", L".pdf", L".svg"};

ATOM EnregistreClasse(WNDPROC procedure) {
  // The static keeps the first call's result for the life of the process, so later calls register
  // nothing and their argument is ignored.
  static const ATOM classe = nEnregistreClasseModule(kClasseApercu, procedure, nullptr);
  return classe;
}

}  // namespace

// Judges the text alone and opens no file. Null, an empty path and a path of 261 characters are
// refused.
bool bFichierApercuPossible(const wchar_t* pszChemin) {
  if (!pszChemin) return false;
  const size_t n = wcslen(pszChemin);
  if (n == 0 || n > static_cast<size_t>(kCheminMax)) return false;
  const wchar_t* pszPoint = wcsrchr(pszChemin, L'.');
  // A dot that has a backslash after it belongs to a folder: in "C:\a.png\scan" the last dot
  // starts ".png\scan", so the file has no extension.
  if (!pszPoint || wcschr(pszPoint, L'\\')) return false;
  return std::any_of(std::begin(kExtensions), std::end(kExtensions),
                     [pszPoint](const wchar_t* e) { return _wcsicmp(pszPoint, e) == 0; });
}

// Coordinates are the screen's. With the edit's right edge at 300, its bottom at 100 and a work
// area from (0, 0) to (1920, 1040), a 1000 by 500 picture starts as 256 by 256, grows to 512 by
// 256 to regain its ratio of 2, shrinks to 298 by 149 for the width, and gives the rectangle (0,
// 100, 300, 251).
RECT ox::RectangleApercu(SIZE image, const RECT& saisie, const RECT& travail) {
  // This test also protects the division by the height below.
  if (image.cx <= 0 || image.cy <= 0) return RECT{};
  const int32_t nPlaceLargeur = saisie.right - travail.left;
  const int32_t nPlaceHauteur = travail.bottom - saisie.bottom;
  int32_t w = std::min<int32_t>({image.cx, kPreviewLargest, nPlaceLargeur});
  int32_t h = std::min<int32_t>({image.cy, kPreviewLargest, nPlaceHauteur});
  const double r = static_cast<double>(image.cx) / image.cy;
  // The larger of the two candidates that keep the picture's proportions...
  if (w > h * r)
    h = static_cast<int32_t>(w / r);
  else
    w = static_cast<int32_t>(h * r);
  // ...shrunk, proportions kept, to the room on the screen when it passes it, its border included.
  const int32_t nMaxLargeur = nPlaceLargeur - kPreviewBorder;
  const int32_t nMaxHauteur = nPlaceHauteur - kPreviewBorder;
  // Room of zero or less skips the shrink, which would otherwise give a side of zero or less.
  if (w > nMaxLargeur && nMaxLargeur > 0) {
    w = nMaxLargeur;
    h = static_cast<int32_t>(w / r);
  }
  if (h > nMaxHauteur && nMaxHauteur > 0) {
    h = nMaxHauteur;
    w = static_cast<int32_t>(h * r);
  }
  // The minimum applies to each side separately and after the shrink: a 10 by 10 picture gives a
  // popup of 50 by 50.
  w = std::max(w, kPreviewSmallest) + kPreviewBorder;
  h = std::max(h, kPreviewSmallest) + kPreviewBorder;
  return RECT{saisie.right - w, saisie.bottom, saisie.right, saisie.bottom + h};
}

// ---- The popup

CChampApercuFichier::CChampApercuFichier() = default;

// The handle is cleared before the window is destroyed, so ProcFenetre no longer matches it and
// leaves the last messages to the default procedure.
CChampApercuFichier::~CChampApercuFichier() {
  m_clMinuterie.Arrete();
  if (m_hWnd) DestroyWindow(std::exchange(m_hWnd, nullptr));
  LibereImage();
}

void CChampApercuFichier::LibereImage() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
}

// Each call that passes the test below restarts the full delay, so a text that keeps changing
// keeps pushing the preview back. An edit without a view counts as an empty path.
void CChampApercuFichier::Arme(CChampSaisie* pclSaisie, int32_t nMode) {
  if (!pclSaisie) return;
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclSaisie->pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  if (m_pclSaisie == pclSaisie && m_hWnd && m_sChemin.bEgalChaineSansCasse(sTexte)) return;
  m_nMode = nMode;
  m_pclSaisie = pclSaisie;
  m_sChemin = sTexte;
  m_clMinuterie.Arrete();
  // The order counts: the timer is stopped while it still names its former window, and the new
  // window is set before the start.
  m_clMinuterie.hFenetre = pclSaisie->hGetHwnd();
  m_clMinuterie.Demarre(ox::kPreviewDelay);
}

void CChampApercuFichier::Cache() {
  m_clMinuterie.Arrete();
  if (m_hWnd) {
    // The capture is released only when the popup holds it, so that another window's capture
    // stands.
    if (GetCapture() == m_hWnd) ReleaseCapture();
    DestroyWindow(std::exchange(m_hWnd, nullptr));
  }
  LibereImage();
  m_pclSaisie = nullptr;
  m_sChemin.Vide();
  m_nMode = ox::kPreviewIdle;
}

bool CChampApercuFichier::bSurMinuterie(UINT_PTR nIdentifiant) {
  // A tick may still be waiting in the queue after its timer was stopped; the running test drops
  // it.
  if (!m_clMinuterie.bEnMarche() || nIdentifiant != m_clMinuterie.nIdentifiant()) return false;
  // Stopped first, which makes the delay a single shot. The tick counts as handled even when
  // Affiche then decides to show nothing.
  m_clMinuterie.Arrete();
  Affiche();
  return true;
}

// On success m_pclImage holds the picture; on failure it is null.
bool CChampApercuFichier::bChargeImage() {
  LibereImage();
  m_pclImage = pclCreeImagePeintre();
  if (!m_pclImage) return false;
  if (!m_pclImage->bChargeFichier(m_sChemin.pszOuVide(), ox::kImageFileKind, nullptr)) {
    LibereImage();
    return false;
  }
  // An icon shows as loaded: its frames are its sizes, the system's choice among them stands.
  const wchar_t* pszPoint = wcsrchr(m_sChemin.pszOuVide(), L'.');
  if (pszPoint && _wcsicmp(pszPoint, L".ico") == 0) return true;
  // Of several frames or pages, the first one at least 48 by 48 in at least 24 bits per pixel, else the last.
  if (ISourceImages* pclSource = m_pclImage->pclGetSourceImages()) {
    const IAnimationImage* pclAnimation = m_pclImage->pclGetAnimation();
    // A picture without animation counts zero frames and keeps the one it was loaded with.
    const int32_t n = pclAnimation ? const_cast<IAnimationImage*>(pclAnimation)->nGetNombreImages() : 0;
    for (int32_t i = 0; i < n; ++i) {
      // The selection itself is the result: the loop stops on the chosen frame. With frames of 32
      // by 32 in 32 bits, 64 by 64 in 8 bits and 64 by 64 in 32 bits, it stops on the third.
      pclSource->nSelectionneImage(i);
      IImagePeintre* pclImage = pclSource->pclGetImageCourante();
      if (pclImage && pclImage->nGetLargeur() >= ox::kPreviewSmallest &&
          pclImage->nGetHauteur() >= ox::kPreviewSmallest && pclImage->nGetBitsParPixel() >= kBitsParPixelApercu)
        break;
    }
  }
  return true;
}

void CChampApercuFichier::Affiche() {
  CChampSaisie* pclSaisie = m_pclSaisie;
  const HWND hSaisie = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  // A pressed left button may be a drag in progress, which the SetCapture below would interrupt.
  if (!hSaisie || pclSaisie->m_bMenuAffiche || (GetKeyState(VK_LBUTTON) & 0x8000)) return;
  if ((m_nMode == ox::kPreviewAfterChange || m_nMode == ox::kPreviewWithoutFocus) && pclSaisie->bAFocus()) return;
  RECT saisie{};
  GetWindowRect(hSaisie, &saisie);
  if (m_nMode == ox::kPreviewUnderMouse) {
    POINT curseur{};
    GetCursorPos(&curseur);
    if (!PtInRect(&saisie, curseur)) return;
  }
  const HWND hParent = GetParent(hSaisie);
  if (!hParent || (GetWindowLongW(hParent, GWL_STYLE) & WS_DISABLED)) return;
  // The file is read after the tests above, so a refused preview costs no loading.
  if (!m_hWnd && !bChargeImage()) return;
  if (!m_pclImage) return;
  RECT travail{};
  GetRectTravailMoniteur(hSaisie, travail, true);
  const RECT rect = ox::RectangleApercu(SIZE{m_pclImage->nGetLargeur(), m_pclImage->nGetHauteur()}, saisie, travail);
  if (IsRectEmpty(&rect)) return;
  if (!m_hWnd) {
    if (!EnregistreClasse(&CChampApercuFichier::ProcFenetre)) return;
    // The object travels as the creation parameter for ProcFenetre to store. m_hWnd is still null
    // during this call, so the creation messages get default handling.
    m_hWnd = CreateWindowExW(kStyleEtenduApercu, kClasseApercu, L"", kStyleApercu, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                             ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr), this);
    if (!m_hWnd) return;
  } else {
    SetWindowPos(m_hWnd, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOACTIVATE);
  }
  ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  // The popup lies below the edit; without the capture, moves and clicks over the edit would not
  // reach it and it would stay up.
  SetCapture(m_hWnd);
  // Windows can send a mouse move when a window appears although the mouse is still; WM_MOUSEMOVE
  // compares with this position to ignore it.
  GetCursorPos(&m_ptCurseur);
}

void CChampApercuFichier::Peint(HDC hdc) {
  RECT client{};
  GetClientRect(m_hWnd, &client);
  const HBRUSH hFond = CreateSolidBrush(m_rgbFond);
  FillRect(hdc, &client, hFond);
  DeleteObject(hFond);
  if (!m_pclImage) return;
  ICompagnonImage* pclCompagnon = m_pclImage->pclGetCompagnon();
  if (!pclCompagnon) return;
  CParamImage parametres;
  parametres.SetModeAffichage(kModeAffichageApercu);
  const RectPeintre source{0, 0, m_pclImage->nGetLargeur(), m_pclImage->nGetHauteur()};
  const RectPeintre destination{0, 0, client.right, client.bottom};
  pclCompagnon->DessineZone(hdc, &source, &destination, &parametres);
  // A white picture on the white background: the background turns grey, so that the picture's edge shows.
  if (m_rgbFond == kBlanc && (GetPixel(hdc, client.right / 2, 0) & 0x00FFFFFF) == kBlanc) {
    m_rgbFond = kGris;
    InvalidateRect(m_hWnd, nullptr, FALSE);
  }
}

void CChampApercuFichier::TransmetClic(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  CChampSaisie* pclSaisie = m_pclSaisie;
  const HWND hSaisie = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  // The signed macros matter: a captured click over the edit lies above the popup, so its y is
  // negative.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // Must come before Cache, which destroys the popup whose coordinates are converted. The edit was
  // copied to locals because Cache clears m_pclSaisie too.
  if (hSaisie) MapWindowPoints(m_hWnd, hSaisie, &point, 1);
  if (GetCapture() == m_hWnd) ReleaseCapture();
  // The click lands on the edit, under the mouse.
  if (pclSaisie) pclSaisie->EtatAffichage().nDrapeauxChamp |= ox::kControlFlagMouseOver;
  Cache();
  if (hSaisie && IsWindow(hSaisie)) SendMessageW(hSaisie, nMessage, wParam, MAKELPARAM(point.x, point.y));
}

LRESULT CALLBACK CChampApercuFichier::ProcFenetre(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage == WM_NCCREATE) {
    const auto* pCreation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreation->lpCreateParams));
  }
  auto* pclApercu = reinterpret_cast<CChampApercuFichier*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  // Covers messages that come before the object is stored, and those sent while the handle is not
  // yet, or no longer, in m_hWnd.
  if (!pclApercu || pclApercu->m_hWnd != hWnd) return DefWindowProcW(hWnd, nMessage, wParam, lParam);
  switch (nMessage) {
    case WM_PAINT: {
      PAINTSTRUCT ps{};
      const HDC hdc = BeginPaint(hWnd, &ps);
      pclApercu->Peint(hdc);
      EndPaint(hWnd, &ps);
      return 0;
    }
    case WM_MOUSEMOVE: {
      POINT curseur{};
      GetCursorPos(&curseur);
      if (curseur.x != pclApercu->m_ptCurseur.x || curseur.y != pclApercu->m_ptCurseur.y) {
        if (GetCapture() == hWnd) ReleaseCapture();
        pclApercu->Cache();
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      pclApercu->TransmetClic(nMessage, wParam, lParam);
      return 0;
    default:
      return DefWindowProcW(hWnd, nMessage, wParam, lParam);
  }
}
