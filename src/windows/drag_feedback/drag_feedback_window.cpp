#include "windows/drag_feedback/drag_feedback_window.h"

#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "core/colours/colour.h"
#include "core/geometry/rectangle.h"
#include "core/graphics/blending.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/remote_session.h"
#include "core/system/windows_version.h"
#include "dialogs/image_popup/image_popup.h"
#include "draw/effects/off_screen_buffers.h"

namespace {

// The colour that a shaped ghost's drawing leaves where the ghost is not.
constexpr uint32_t kCouleurCle = 0xFF00FF;
// The screen image is widened to a multiple of this many pixels.
constexpr int kPasImage = 8;
// The layered window's extended style before the shift: no parent notification, topmost, tool window; the
// mouse-transparent option adds itself in place.
constexpr DWORD kStyleEtenduBase = 0x23;
constexpr int kDecalageStyleEtendu = 2;
constexpr DWORD kStyleEtenduCouche = WS_EX_LAYERED;
// Moved to the top without activation, without touching the owner's place or sending the changing message,
// with the erase deferred.
constexpr UINT kDrapeauxPlace =
    SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING | SWP_DEFERERASE | SWP_ASYNCWINDOWPOS;
constexpr DWORD kAlphaConstant = 2;  // LWA_ALPHA

using PfnAttributsCouche = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
PfnAttributsCouche pfnAttributsCouche() {
  static const PfnAttributsCouche pfn = [] {
    const HMODULE hUser = GetModuleHandleW(L"USER32.DLL");
    return hUser ? reinterpret_cast<PfnAttributsCouche>(
                       reinterpret_cast<void*>(GetProcAddress(hUser, "SetLayeredWindowAttributes")))
                 : nullptr;
  }();
  return pfn;
}

// The live ghosts of the process: the application context's list.
CTableau<void*>* pTableauFantomes() {
  return gpclContexteApplication ? &gpclContexteApplication->tabGetFenetresFantomes() : nullptr;
}

std::unique_ptr<CDCMemoire> pclDCMemoire(HDC hdcReference, int32_t nL, int32_t nH) {
  auto pcl = std::make_unique<CDCMemoire>();
  if (nL <= 0 || nH <= 0 || !pcl->bCree(hdcReference, nL, nH, 0, 0)) return nullptr;
  return pcl;
}

}  // namespace

namespace ox {

SystemeFantome SystemeFantome::Courant() {
  SystemeFantome systeme;
  systeme.bVista = bEstWindowsVista();
  systeme.bXP = bEstWindowsXP();
  systeme.bComposition = systeme.bVista && bCompositionDWMActive();
  systeme.bSessionDistante = ::bSessionDistante();
  return systeme;
}

bool bFantomeEnCouche(const SystemeFantome& systeme, int32_t nOptions) {
  if (nOptions & (kGhostShapedByContent | kGhostLayeredTranslucent)) return true;
  return systeme.bVista && (systeme.bComposition || systeme.bSessionDistante);
}

bool bTranslucidePossible(const SystemeFantome& systeme, int32_t nOptions) {
  if (nOptions & kGhostLayeredTranslucent) return true;
  // Not in a remote session before Vista, where blending is slow; not before Windows XP.
  if (systeme.bSessionDistante && !systeme.bVista) return false;
  return systeme.bXP;
}

bool bFantomeTranslucide(const SystemeFantome& systeme, int32_t nOptions, int32_t nOpacite) {
  if (nOptions & kGhostLayeredTranslucent) return true;
  return bTranslucidePossible(systeme, nOptions) && nOpacite < 100;
}

int32_t nModeFantome(const SystemeFantome& systeme, int32_t nOptions, int32_t nOpacite, bool bDessinateur) {
  const bool bTranslucide = bFantomeTranslucide(systeme, nOptions, nOpacite);
  if (bFantomeEnCouche(systeme, nOptions)) return bTranslucide ? kGhostLayeredTranslucentMode : kGhostLayeredOpaque;
  // Without a picture, or on a system that cannot blend it, the outline stands in for the image.
  if (!(nOptions & kGhostNeverOutline) && (!bDessinateur || !bTranslucidePossible(systeme, nOptions)))
    return kGhostOutline;
  return bTranslucide ? kGhostScreenTranslucent : kGhostScreenOpaque;
}

HRGN hRegionHorsCouleur(HDC hdc, int32_t nL, int32_t nH, COLORREF cle) {
  if (!hdc || nL <= 0 || nH <= 0) return nullptr;
  // The pixels read as top-down 32-bit rows, whatever the bitmap's depth.
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = nL;
  info.bmiHeader.biHeight = -nH;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(size_t(nL) * size_t(nH));
  const HBITMAP hBitmap = static_cast<HBITMAP>(GetCurrentObject(hdc, OBJ_BITMAP));
  if (!hBitmap || GetDIBits(hdc, hBitmap, 0, UINT(nH), pixels.data(), &info, DIB_RGB_COLORS) == 0) return nullptr;
  const uint32_t nCle = (uint32_t(GetRValue(cle)) << 16) | (uint32_t(GetGValue(cle)) << 8) | GetBValue(cle);
  // One rectangle for each run of pixels of a row that are not of the key colour.
  std::vector<RECT> runs;
  for (int32_t y = 0; y < nH; ++y) {
    const uint32_t* ligne = pixels.data() + size_t(y) * size_t(nL);
    int32_t x = 0;
    while (x < nL) {
      while (x < nL && (ligne[x] & 0xFFFFFF) == nCle) ++x;
      const int32_t debut = x;
      while (x < nL && (ligne[x] & 0xFFFFFF) != nCle) ++x;
      if (x > debut) runs.push_back(RECT{debut, y, x, y + 1});
    }
  }
  if (runs.empty()) return nullptr;
  std::vector<uint8_t> donnees(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  auto* pEntete = reinterpret_cast<RGNDATAHEADER*>(donnees.data());
  pEntete->dwSize = sizeof(RGNDATAHEADER);
  pEntete->iType = RDH_RECTANGLES;
  pEntete->nCount = DWORD(runs.size());
  pEntete->nRgnSize = DWORD(runs.size() * sizeof(RECT));
  pEntete->rcBound = RECT{0, 0, nL, nH};
  std::copy(runs.begin(), runs.end(), reinterpret_cast<RECT*>(donnees.data() + sizeof(RGNDATAHEADER)));
  return ExtCreateRegion(nullptr, DWORD(donnees.size()), reinterpret_cast<const RGNDATA*>(donnees.data()));
}

}  // namespace ox

CFenetreFantome::CFenetreFantome() : m_systeme(ox::SystemeFantome::Courant()) {
  if (CTableau<void*>* pTableau = pTableauFantomes()) pTableau->Ajoute(this);
}

CFenetreFantome::~CFenetreFantome() {
  if (CTableau<void*>* pTableau = pTableauFantomes()) {
    for (int32_t i = pTableau->nNombre() - 1; i >= 0; --i)
      if ((*pTableau)[i] == this) pTableau->Supprime(i);
  }
  Efface();
  if (m_pclDessinateur) std::exchange(m_pclDessinateur, nullptr)->nLibereReference();
  m_pclDcImage.reset();
  if (CFenetreImage* pclFenetre = std::exchange(m_pclFenetreImage, nullptr)) {
    if (HWND hWnd = pclFenetre->hGetHwnd()) DestroyWindow(hWnd);
    pclFenetre->nLibereReference();
  }
  m_dcFond.reset();
}

int32_t CFenetreFantome::AjouteReference() {
  return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
}

int32_t CFenetreFantome::nLibereReference() {
  const int32_t nReste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
  if (nReste == 0) delete this;
  return nReste;
}

HWND CFenetreFantome::hGetFenetre() const { return m_pclFenetreImage ? m_pclFenetreImage->hGetHwnd() : nullptr; }

void CFenetreFantome::SetOpacite(int32_t nOpacite) {
  m_nOpacite = nOpacite;
  if (hGetFenetre() && bTranslucide()) AppliqueOpacite();
}

void CFenetreFantome::AppliqueOpacite() {
  const PfnAttributsCouche pfn = pfnAttributsCouche();
  if (pfn && hGetFenetre()) pfn(hGetFenetre(), 0, ox::nAlphaOpacite(m_nOpacite), kAlphaConstant);
}

void CFenetreFantome::SetDessinateur(IDessinateurFantome* pclDessinateur) {
  if (pclDessinateur) pclDessinateur->AjouteReference();
  if (m_pclDessinateur) m_pclDessinateur->nLibereReference();
  m_pclDessinateur = pclDessinateur;
}

void CFenetreFantome::SetOptions(int32_t nOptions) { m_nOptions = nOptions; }

int32_t CFenetreFantome::nGetMode() {
  return ox::nModeFantome(m_systeme, m_nOptions, m_nOpacite, m_pclDessinateur != nullptr);
}

void CFenetreFantome::Affiche(const RECT* pRect, void* pArgument) { Deplace(pRect, nullptr, pArgument); }

void CFenetreFantome::DeplaceAvecRegion(const RECT& rect, const RECT* pRegion, void* pArgument) {
  if (!pRegion) {
    Deplace(&rect, nullptr, pArgument);
    return;
  }
  // The window receives its own copy of the region (see Deplace): this one stays ours to delete.
  const ox::GdiObject<HRGN> region(CreateRectRgnIndirect(pRegion));
  Deplace(&rect, region.get(), pArgument);
}

void CFenetreFantome::CreeFenetre() {
  if (m_pclFenetreImage) return;
  auto* pclFenetre = new CFenetreImage;
  pclFenetre->nStyleEtendu = ((DWORD(m_nOptions) & ox::kGhostMouseTransparent) | kStyleEtenduBase)
                             << kDecalageStyleEtendu;
  if (bTranslucide()) pclFenetre->nStyleEtendu |= kStyleEtenduCouche;
  pclFenetre->bCreeEx(L"", 0, nullptr, nullptr, ghModuleBibliotheque, RECT{0, 0, 0, 0});
  if (!pclFenetre->hGetHwnd()) {
    pclFenetre->nLibereReference();
    return;
  }
  m_pclFenetreImage = pclFenetre;
  AppliqueOpacite();
}

void CFenetreFantome::Deplace(const RECT* pRect, HRGN hRegion, void* pArgument) {
  if (!pRect || EqualRect(pRect, &m_rcAffiche)) return;
  const RECT rect = *pRect;
  const ox::WindowDc ecran(nullptr);
  const HDC hdcEcran = ecran.get();
  if (!hdcEcran) return;
  const int32_t nMode = nGetMode();
  if (nMode == ox::kGhostLayeredOpaque || nMode == ox::kGhostLayeredTranslucentMode) {
    DeplaceEnCouche(hdcEcran, rect, hRegion, pArgument);
  } else if (nMode == ox::kGhostOutline) {
    if (m_bAffiche) Efface();
    DessineContour(hdcEcran, rect);
    m_rcAffiche = rect;
    m_bAffiche = true;
  } else {
    DeplaceImage(hdcEcran, rect, pArgument);
  }
  m_nModeAffiche = nMode;
}

void CFenetreFantome::DeplaceEnCouche(HDC hdcEcran, const RECT& rect, HRGN hRegion, void* pArgument) {
  CacheAutres(hdcEcran);
  CreeFenetre();
  const HWND hWnd = hGetFenetre();
  RECT dessin = rect;
  if (!IsRectEmpty(&m_rcLimite)) IntersectRect(&dessin, &rect, &m_rcLimite);
  auto pclImage = pclDCMemoire(hdcEcran, nLargeur(dessin), nHauteur(dessin));
  if (hWnd && pclImage) {
    const RECT tout = {0, 0, nLargeur(dessin), nHauteur(dessin)};
    FillRect(pclImage->hDC, &tout, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    if (m_pclDessinateur) {
      // The part of the ghost cut off at the left and the top stays off, so that the rest keeps its place.
      RECT cible = {rect.left - dessin.left, rect.top - dessin.top, 0, 0};
      cible.right = cible.left + nLargeur(rect);
      cible.bottom = cible.top + nHauteur(rect);
      if (m_nOptions & ox::kGhostShapedByContent) {
        const ox::GdiObject<HBRUSH> brosse(hCreeBrosse(kCouleurCle));
        FillRect(pclImage->hDC, &tout, brosse.get());
      }
      m_pclDessinateur->Dessine(pclImage->hDC, &cible, pArgument, 1);
    }
    // The window owns the region it is given, so it always receives a region of its own: the caller's stays
    // the caller's.
    ox::GdiObject<HRGN> forme;
    if (hRegion) {
      forme.reset(CreateRectRgn(0, 0, 0, 0));
      if (forme && CombineRgn(forme.get(), hRegion, nullptr, RGN_COPY) == ERROR) forme.reset();
    } else if (m_nOptions & ox::kGhostShapedByContent) {
      forme.reset(ox::hRegionHorsCouleur(pclImage->hDC, nLargeur(dessin), nHauteur(dessin), nCouleurRGB(kCouleurCle)));
    }
    if (forme && SetWindowRgn(hWnd, forme.get(), FALSE)) static_cast<void>(forme.release());
    // The window shows the new picture; the old one is freed once it no longer does.
    m_pclFenetreImage->hdcMemoire = pclImage->hDC;
    m_pclFenetreImage->nLargeur = nLargeur(dessin);
    m_pclFenetreImage->nHauteur = nHauteur(dessin);
    m_hdcDernier = pclImage->hDC;
    m_nLargeurDerniere = nLargeur(dessin);
    m_nHauteurDerniere = nHauteur(dessin);
    m_pclDcImage = std::move(pclImage);
    SetWindowPos(hWnd, HWND_TOPMOST, dessin.left, dessin.top, nLargeur(dessin), nHauteur(dessin), kDrapeauxPlace);
    if (!IsWindowVisible(hWnd)) ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    if (hRegion) InvalidateRect(hWnd, nullptr, FALSE);
    // Every move repaints the picture, which changes even when the window keeps its size.
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);
  }
  MontreAutres(hdcEcran);
  m_rcAffiche = rect;
  m_bAffiche = true;
}

void CFenetreFantome::DeplaceImage(HDC hdcEcran, RECT rect, void* pArgument) {
  // The kept rectangle is the widened one: a ghost placed again at a width that is not a multiple of the step is
  // drawn again, as the caller's drawing may have changed.
  nAjusteAuPas(rect, kPasImage);
  const int32_t nL = nLargeur(rect), nH = nHauteur(rect);
  // Every ghost leaves the screen, the last drawn first, so that each gives back what lay under it; then all
  // come back in their order, this one at its new place.
  const std::vector<CFenetreFantome*> fantomes = Fantomes();
  for (auto it = fantomes.rbegin(); it != fantomes.rend(); ++it) (*it)->Cache(hdcEcran);
  for (CFenetreFantome* pclFantome : fantomes) {
    if (pclFantome != this) {
      pclFantome->Montre(hdcEcran);
      continue;
    }
    auto pclFond = pclDCMemoire(hdcEcran, nL, nH);
    auto pclImage = pclDCMemoire(hdcEcran, nL, nH);
    if (!pclFond || !pclImage) {
      m_dcFond.reset();
      m_dcImageEcran.reset();
      m_bAffiche = false;
      m_rcAffiche = RECT{};
      continue;
    }
    BitBlt(pclFond->hDC, 0, 0, nL, nH, hdcEcran, rect.left, rect.top, SRCCOPY);
    // The ghost over a copy of what lies under it.
    BitBlt(pclImage->hDC, 0, 0, nL, nH, pclFond->hDC, 0, 0, SRCCOPY);
    const RECT cible = {0, 0, nL, nH};
    if (m_pclDessinateur) m_pclDessinateur->Dessine(pclImage->hDC, &cible, pArgument, 1);
    if (bTranslucide()) {
      // The background shows through by the part of the opacity that the ghost leaves.
      BLENDFUNCTION melange = {AC_SRC_OVER, 0, BYTE(255 - ox::nAlphaOpacite(m_nOpacite)), 0};
      GdiAlphaBlend(pclImage->hDC, 0, 0, nL, nH, pclFond->hDC, 0, 0, nL, nH, melange);
    }
    BitBlt(hdcEcran, rect.left, rect.top, nL, nH, pclImage->hDC, 0, 0, SRCCOPY);
    m_dcFond = std::move(pclFond);
    m_dcImageEcran = std::move(pclImage);
    m_rcAffiche = rect;
    m_bAffiche = true;
  }
}

void CFenetreFantome::DessineContour(HDC hdc, const RECT& rect) const {
  DrawFocusRect(hdc, &rect);
  RECT interieur = rect;
  InflateRect(&interieur, -1, -1);
  DrawFocusRect(hdc, &interieur);
}

void CFenetreFantome::Efface() {
  if (!m_bAffiche) return;
  ox::WindowDc ecran(nullptr);
  const HDC hdcEcran = ecran.get();
  if (m_nModeAffiche == ox::kGhostLayeredOpaque || m_nModeAffiche == ox::kGhostLayeredTranslucentMode) {
    if (hdcEcran) CacheAutres(hdcEcran);
    if (const HWND hWnd = hGetFenetre()) ShowWindow(hWnd, SW_HIDE);
    if (gpclContexteApplication) gpclContexteApplication->MetAJourFenetres();
    if (hdcEcran) MontreAutres(hdcEcran);
    if (m_pclFenetreImage) m_pclFenetreImage->hdcMemoire = nullptr;
    m_pclDcImage.reset();
    m_hdcDernier = nullptr;
  } else if (hdcEcran && m_nModeAffiche == ox::kGhostOutline) {
    DessineContour(hdcEcran, m_rcAffiche);
  } else if (hdcEcran) {
    // Off the screen with the ghosts drawn after it, which then come back without it.
    const std::vector<CFenetreFantome*> fantomes = Fantomes();
    for (auto it = fantomes.rbegin(); it != fantomes.rend(); ++it) (*it)->Cache(hdcEcran);
    m_bAffiche = false;
    for (CFenetreFantome* pclFantome : fantomes) pclFantome->Montre(hdcEcran);
  }
  m_dcFond.reset();
  m_dcImageEcran.reset();
  m_rcAffiche = RECT{};
  ecran.reset();
  m_bAffiche = false;
}

std::vector<CFenetreFantome*> CFenetreFantome::Fantomes() {
  std::vector<CFenetreFantome*> fantomes;
  if (CTableau<void*>* pTableau = pTableauFantomes())
    for (void* p : *pTableau) fantomes.push_back(static_cast<CFenetreFantome*>(p));
  if (std::find(fantomes.begin(), fantomes.end(), this) == fantomes.end()) fantomes.push_back(this);
  return fantomes;
}

void CFenetreFantome::Cache(HDC hdcEcran) {
  if (!m_bAffiche) return;
  if (m_nModeAffiche == ox::kGhostOutline) {
    DessineContour(hdcEcran, m_rcAffiche);
  } else if (bImageEcran() && m_dcFond) {
    m_dcFond->Copie(hdcEcran, m_rcAffiche.left, m_rcAffiche.top, m_rcAffiche.right, m_rcAffiche.bottom);
  }
}

void CFenetreFantome::Montre(HDC hdcEcran) {
  if (!m_bAffiche) return;
  if (m_nModeAffiche == ox::kGhostOutline) {
    DessineContour(hdcEcran, m_rcAffiche);
  } else if (bImageEcran() && m_dcFond && m_dcImageEcran) {
    m_dcFond->CopieDepuis(hdcEcran, m_rcAffiche);
    m_dcImageEcran->Copie(hdcEcran, m_rcAffiche.left, m_rcAffiche.top, m_rcAffiche.right, m_rcAffiche.bottom);
  }
}

void CFenetreFantome::CacheAutres(HDC hdcEcran) {
  const std::vector<CFenetreFantome*> fantomes = Fantomes();
  for (auto it = fantomes.rbegin(); it != fantomes.rend(); ++it)
    if (*it != this) (*it)->Cache(hdcEcran);
}

void CFenetreFantome::MontreAutres(HDC hdcEcran) {
  for (CFenetreFantome* pclFantome : Fantomes())
    if (pclFantome != this) pclFantome->Montre(hdcEcran);
}
