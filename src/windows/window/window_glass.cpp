// The window's background and its emulated glass frame. Where the system draws no translucent frame for a
// borderless window that asks for one, the window keeps a copy of what lies under it (2 pixels larger on every side,
// so that the blur has its neighbours), blurs it, and blends its frame image over the blurred copy in the frame
// bands, leaving the inner rectangle to its own drawing. The copy follows moves and resizes by reading only the
// uncovered strips from the screen.
#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "core/colours/colour.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/window_elements.h"
#include "draw/images/theme_loader.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_size.h"

namespace {
// The copy of what lies under the window is this much larger on each side.
constexpr int32_t kBordArrierePlan = 2;
// Inner insets of the glass frame at 96 DPI when the description gives no margins.
constexpr RECT kInsetsVerreDefaut{7, 36, 6, 30};
// The frame's weight in the mix, out of 255.
constexpr uint32_t kPoidsCadre = 168;
constexpr uint32_t kPoidsDessous = 87;
constexpr uint32_t kPoidsTotal = 255;
// The four top rows are mixed over the raw copy. The blur reaches two rows below the top, where the window's
// visible part starts: the title band is mixed over the blurred copy up to there, so that the whole visible band
// has one look.
constexpr int32_t kLignesHaut = 4;
// The blur's block, and the widening of the inner rectangle that it leaves alone.
constexpr int32_t kRayonFlou = 2;
constexpr int32_t kCoteFlou = 2 * kRayonFlou + 1;
// Paint options of the parent window drawn into the copy.
constexpr uint32_t kOptionsParent = 0x0C00001F;
// Type of the buttons that refresh their look when the copy is taken again.
constexpr int32_t kTypeBouton = ox::nIdType(ox::ControlType::Button);
constexpr DWORD kCopieEcran = SRCCOPY | CAPTUREBLT;

// Guards the capture and the composition against re-entry through the painting they cause.
bool gbCompositionEnCours = false;

int32_t nCanal(uint32_t pixel, int32_t n) { return int32_t((pixel >> (8 * n)) & 0xFF); }

// The window's rectangle on screen, from its restored placement when it is maximised.
RECT RectEcranFenetre(HWND hFenetre) {
  RECT rect{};
  if (IsZoomed(hFenetre)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(hFenetre, &placement);
    rect = placement.rcNormalPosition;
  } else {
    GetWindowRect(hFenetre, &rect);
  }
  return rect;
}

std::unique_ptr<CDCMemoire> CreeMemoire(int32_t nLargeur, int32_t nHauteur) {
  auto memoire = std::make_unique<CDCMemoire>();
  const bool bCree =
      nLargeur > 0 && nHauteur > 0 && memoire->bCree(ox::WindowDc(nullptr).get(), nLargeur, nHauteur, 32, 0);
  if (!bCree) memoire->Libere();
  return memoire;
}

bool bAUneImage(const std::unique_ptr<CDCMemoire>& memoire) { return memoire && memoire->hBitmap; }
}  // namespace

namespace ox {

uint32_t MelangePixels(uint32_t nFond, uint32_t nDessous) {
  uint32_t nResultat = 0;
  for (int32_t n = 0; n < 3; ++n) {
    const uint32_t c =
        (uint32_t(nCanal(nFond, n)) * kPoidsCadre + uint32_t(nCanal(nDessous, n)) * kPoidsDessous) / kPoidsTotal;
    nResultat |= c << (8 * n);
  }
  return nResultat;
}

void FlouteZone(const uint32_t* source, uint32_t* cible, int32_t nLargeur, int32_t nLigneDebut, int32_t nLigneFin,
                int32_t nColonneDebut, int32_t nColonneFin, const RECT& exclus) {
  if (nColonneFin <= nColonneDebut) return;
  // Running column sums over the five rows around the current one, per channel.
  std::vector<int32_t> sommes(size_t(nLargeur) * 3, 0);
  const auto ajouteLigne = [&](int32_t nLigne, int32_t nSigne) {
    const uint32_t* ligne = source + size_t(nLigne) * nLargeur;
    for (int32_t x = nColonneDebut - kRayonFlou; x < nColonneFin + kRayonFlou; ++x)
      for (int32_t n = 0; n < 3; ++n) sommes[size_t(x) * 3 + n] += nSigne * nCanal(ligne[x], n);
  };
  for (int32_t y = nLigneDebut - kRayonFlou; y <= nLigneDebut + kRayonFlou - 1; ++y) ajouteLigne(y, 1);
  for (int32_t y = nLigneDebut; y < nLigneFin; ++y) {
    ajouteLigne(y + kRayonFlou, 1);
    const bool bLigneExclue = y >= exclus.top && y <= exclus.bottom;
    int32_t total[3] = {0, 0, 0};
    for (int32_t x = nColonneDebut - kRayonFlou; x <= nColonneDebut + kRayonFlou - 1; ++x)
      for (int32_t n = 0; n < 3; ++n) total[n] += sommes[size_t(x) * 3 + n];
    for (int32_t x = nColonneDebut; x < nColonneFin; ++x) {
      for (int32_t n = 0; n < 3; ++n) total[n] += sommes[size_t(x + kRayonFlou) * 3 + n];
      if (!(bLigneExclue && x >= exclus.left && x < exclus.right)) {
        uint32_t pixel = 0;
        for (int32_t n = 0; n < 3; ++n) pixel |= uint32_t(total[n] / (kCoteFlou * kCoteFlou)) << (8 * n);
        cible[size_t(y) * nLargeur + x] = pixel;
      }
      for (int32_t n = 0; n < 3; ++n) total[n] -= sommes[size_t(x - kRayonFlou) * 3 + n];
    }
    ajouteLigne(y - kRayonFlou, -1);
  }
}

bool LitPixelsBitmap(HDC hdc, HBITMAP hBitmap, int32_t nLargeur, int32_t nHauteur, std::vector<uint32_t>& pixels) {
  pixels.clear();
  if (!hdc || !hBitmap || nLargeur <= 0 || nHauteur <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = nLargeur;
  info.bmiHeader.biHeight = nHauteur;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  pixels.assign(size_t(nLargeur) * nHauteur, 0);
  if (GetDIBits(hdc, hBitmap, 0, UINT(nHauteur), pixels.data(), &info, DIB_RGB_COLORS) != nHauteur) {
    pixels.clear();
    return false;
  }
  return true;
}

}  // namespace ox

bool CFenetre::bCadreVerreEmule(uint32_t nDrapeaux) {
  if (!Description().bCadreVista || !gpclContexteApplication || !gpclContexteApplication->bEstCadreVista())
    return false;
  if (!bEstWindows2000() && !bVersionWindowsMin(5, 0)) return false;
  const HWND hFenetre = hGetHwnd();
  if (!(nDrapeaux & ox::kGlassIgnoreMaximised)) {
    if ((hFenetre && IsZoomed(hFenetre)) || Ouverture().bCreationAgrandie) return false;
  }
  if (hFenetre && IsIconic(hFenetre)) return false;
  if (!Cadre().bSansBordure() || bEstMarquee() || Mdi().bFilleMdi()) return false;
  if (hFenetre && (GetWindowLongW(hFenetre, GWL_STYLE) & WS_CHILD)) return false;
  if (bModeCadreEtendu() || bEstDroiteAGauche()) return false;
  return !bEstWindowsVista() || !::bThemeActif() || bCompositionDWMActive();
}

int32_t CFenetre::nGetLargeurArrierePlan() {
  const int32_t nLargeur = bAFenetreSysteme() && IsZoomed(hGetHwnd()) ? [&] {
    const RECT rect = RectEcranFenetre(hGetHwnd());
    return int32_t(rect.right - rect.left);
  }()
                                                                      : Geometrie().nLargeur;
  return nLargeur + 2 * kBordArrierePlan;
}

int32_t CFenetre::nGetHauteurArrierePlan() {
  const int32_t nHauteur = bAFenetreSysteme() && IsZoomed(hGetHwnd()) ? [&] {
    const RECT rect = RectEcranFenetre(hGetHwnd());
    return int32_t(rect.bottom - rect.top);
  }()
                                                                      : Geometrie().nHauteur;
  return nHauteur + 2 * kBordArrierePlan;
}

void CFenetre::InitialiseArrierePlan(HDC /*hdc*/, bool bCapture) {
  m_peinture.pclArrierePlan = CreeMemoire(nGetLargeurArrierePlan(), nGetHauteurArrierePlan());
  if (bCapture) CaptureArrierePlan(true);
}

void CFenetre::DessineParentDansTampon(HDC hdc) {
  CFenetre* pclParent = Mdi().pclFenetreParente;
  if (!pclParent || !hdc) return;
  const ox::ControlGeometry& moi = Geometrie();
  const ox::ControlGeometry& parent = pclParent->Geometrie();
  SetWindowOrgEx(hdc, moi.nX - parent.nX, moi.nY - parent.nY, nullptr);
  CContexteDessin contexte(hdc, POINT{}, 0);
  pclParent->PeintAvecOptions(contexte, kOptionsParent, nullptr);
  contexte.LiberePeintre();
  SetWindowOrgEx(hdc, 0, 0, nullptr);
}

void CFenetre::CaptureArrierePlan(bool bDepuisEcran) {
  CDCMemoire* pclCopie = m_peinture.pclArrierePlan.get();
  if (!pclCopie || !pclCopie->hDC || !bAFenetreSysteme()) return;
  const HWND hFenetre = hGetHwnd();
  m_peinture.hFenetreDessous = GetWindow(hFenetre, GW_HWNDNEXT);
  RECT source = RectEcranFenetre(hFenetre);
  OffsetRect(&source, -kBordArrierePlan, -kBordArrierePlan);
  const bool bSuperpose = (GetWindowLongW(hFenetre, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (bSuperpose || bDepuisEcran)
    BitBlt(pclCopie->hDC, 0, 0, pclCopie->nLargeur, pclCopie->nHauteur, ox::WindowDc(nullptr).get(), source.left,
           source.top, bDepuisEcran ? kCopieEcran : SRCCOPY);
  if (!bDepuisEcran) DessineParentDansTampon(pclCopie->hDC);
}

void CFenetre::RecaptureArrierePlan() {
  if (!bCadreVerreEmule(0) || !m_peinture.pclArrierePlan || !bAFenetreSysteme() || !IsWindowVisible(hGetHwnd()) ||
      bEnCreation() || gbCompositionEnCours)
    return;
  gbCompositionEnCours = true;
  for (CChamp* pclChamp : FocusFenetre().lstChamps)
    if (pclChamp->nGetTypeChamp() == kTypeBouton) pclChamp->Invalide(nullptr, 0);
  if (m_peinture.pclArrierePlan->nLargeur != nGetLargeurArrierePlan() ||
      m_peinture.pclArrierePlan->nHauteur != nGetHauteurArrierePlan()) {
    InitialiseArrierePlan(nullptr, false);
    LiberePixFond();
  }
  CaptureArrierePlan(false);
  m_peinture.pclCompositeVerre.reset();
  const RECT client = RectClient();
  RedrawWindow(hGetHwnd(), &client, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
  UpdateWindow(hGetHwnd());
  gbCompositionEnCours = false;
}

void CFenetre::DeplaceArrierePlan(int32_t dx, int32_t dy) {
  if (!bCadreVerreEmule(0) || !m_peinture.pclArrierePlan || !bAFenetreSysteme() || !IsWindowVisible(hGetHwnd()) ||
      bEnCreation())
    return;
  CDCMemoire& copie = *m_peinture.pclArrierePlan;
  if (!copie.hBitmap) {
    RecaptureArrierePlan();
    return;
  }
  if ((dx == 0 && dy == 0) || gbCompositionEnCours) return;
  gbCompositionEnCours = true;
  const int32_t nLargeur = copie.nLargeur;
  const int32_t nHauteur = copie.nHauteur;
  ScrollDC(copie.hDC, -dx, -dy, nullptr, nullptr, nullptr, nullptr);
  RECT ecran = RectEcranFenetre(hGetHwnd());
  OffsetRect(&ecran, -kBordArrierePlan, -kBordArrierePlan);
  ox::WindowDc ecranDc(nullptr);
  const HDC hEcran = ecranDc.get();
  const auto copieBande = [&](int32_t x, int32_t y, int32_t l, int32_t h) {
    if (l > 0 && h > 0) BitBlt(copie.hDC, x, y, l, h, hEcran, ecran.left + x, ecran.top + y, kCopieEcran);
  };
  const int32_t bandeX = std::min(std::abs(dx), nLargeur);
  const int32_t bandeY = std::min(std::abs(dy), nHauteur);
  if (dx > 0) copieBande(nLargeur - bandeX, 0, bandeX, nHauteur);
  if (dx < 0) copieBande(0, 0, bandeX, nHauteur);
  if (dy > 0) copieBande(0, nHauteur - bandeY, nLargeur, bandeY);
  if (dy < 0) copieBande(0, 0, nLargeur, bandeY);
  ecranDc.reset();
  m_peinture.pclCompositeVerre.reset();
  if (m_peinture.pixFondFenetre.empty()) {
    std::unique_ptr<CDCMemoire> fond = CreeMemoire(nLargeur, nHauteur);
    if (fond->hDC) {
      const RECT rect{0, 0, nLargeur, nHauteur};
      DessineFond(fond->hDC, rect, kBordArrierePlan, kBordArrierePlan);
      if (ox::LitPixelsBitmap(fond->hDC, fond->hBitmap, nLargeur, nHauteur, m_peinture.pixFondFenetre)) {
        m_peinture.nLargeurPixFond = nLargeur;
        m_peinture.nHauteurPixFond = nHauteur;
      }
    }
  }
  gbCompositionEnCours = false;
}

void CFenetre::RedimensionneArrierePlan(int32_t dw, int32_t dh) {
  if (!bCadreVerreEmule(0) || !m_peinture.pclArrierePlan || !bAFenetreSysteme() || !IsWindowVisible(hGetHwnd()) ||
      bEnCreation() || gbCompositionEnCours || bEstSuspendu())
    return;
  if (Cadre().bCommandeSystemeEnCours) return;
  CDCMemoire& ancienne = *m_peinture.pclArrierePlan;
  if (!ancienne.hBitmap) {
    RecaptureArrierePlan();
    return;
  }
  if (dw == 0 && dh == 0) return;
  gbCompositionEnCours = true;
  const int32_t nLargeur = std::max(0, ancienne.nLargeur + dw);
  const int32_t nHauteur = std::max(0, ancienne.nHauteur + dh);
  std::unique_ptr<CDCMemoire> nouvelle = CreeMemoire(nLargeur, nHauteur);
  if (nouvelle->hDC) {
    BitBlt(nouvelle->hDC, 0, 0, std::min(nLargeur, ancienne.nLargeur), std::min(nHauteur, ancienne.nHauteur),
           ancienne.hDC, 0, 0, SRCCOPY);
    RECT ecran = RectEcranFenetre(hGetHwnd());
    OffsetRect(&ecran, -kBordArrierePlan, -kBordArrierePlan);
    const ox::WindowDc ecranDc(nullptr);
    const HDC hEcran = ecranDc.get();
    if (nLargeur > ancienne.nLargeur)
      BitBlt(nouvelle->hDC, ancienne.nLargeur, 0, nLargeur - ancienne.nLargeur, nHauteur, hEcran,
             ecran.left + ancienne.nLargeur, ecran.top, kCopieEcran);
    if (nHauteur > ancienne.nHauteur)
      BitBlt(nouvelle->hDC, 0, ancienne.nHauteur, nLargeur, nHauteur - ancienne.nHauteur, hEcran, ecran.left,
             ecran.top + ancienne.nHauteur, kCopieEcran);
  }
  m_peinture.pclArrierePlan = std::move(nouvelle);
  m_peinture.pclCompositeVerre.reset();
  LiberePixFond();
  gbCompositionEnCours = false;
}

void CFenetre::LibereDoubleTampons() {
  m_peinture.pclArrierePlan.reset();
  LiberePixFond();
  m_peinture.pclCompositeVerre.reset();
}

void CFenetre::LiberePixFond() {
  m_peinture.pixFondFenetre.clear();
  m_peinture.pixFondFenetre.shrink_to_fit();
  m_peinture.nLargeurPixFond = 0;
  m_peinture.nHauteurPixFond = 0;
}

void CFenetre::GetRectInterieurVerre(const RECT& rect, RECT& interieur) {
  const RECT& marges = Cadre().rcMargesCadre;
  RECT insets = kInsetsVerreDefaut;
  if (marges.left != 0 || marges.top != 0 || marges.right != 0 || marges.bottom != 0)
    insets = RECT{marges.left + 1, marges.top, marges.right - 1, marges.bottom + 5};
  const int32_t nDpi = Taille().nDpiX;
  const auto echelle = [&](LONG n) { return LONG(MulDiv(n, nDpi, USER_DEFAULT_SCREEN_DPI)); };
  interieur = RECT{rect.left + echelle(insets.left), rect.top + echelle(insets.top),
                   std::max<LONG>(0, rect.right - echelle(insets.right)),
                   std::max<LONG>(0, rect.bottom - echelle(insets.bottom))};
}

bool CFenetre::bComposeVerre(CDCMemoire& copie, CDCMemoire& cible) {
  const int32_t W = cible.nLargeur;
  const int32_t H = cible.nHauteur;
  if (!cible.hBitmap || !copie.hBitmap || copie.nLargeur != W || copie.nHauteur != H) return false;
  if (W < 2 * kBordArrierePlan + 1 || H < 2 * kBordArrierePlan + 1) return false;
  RECT I{};
  GetRectInterieurVerre(RECT{0, 0, W, H}, I);
  std::vector<uint32_t> P;
  std::vector<uint32_t> A;
  if (!ox::LitPixelsBitmap(cible.hDC, cible.hBitmap, W, H, P) ||
      !ox::LitPixelsBitmap(copie.hDC, copie.hBitmap, W, H, A))
    return false;
  // The window's own background pixels, cached at this size.
  std::vector<uint32_t> temporaire;
  const std::vector<uint32_t>* F = nullptr;
  if (!m_peinture.pixFondFenetre.empty() && (m_peinture.nLargeurPixFond != W || m_peinture.nHauteurPixFond != H))
    LiberePixFond();
  if (!m_peinture.pixFondFenetre.empty()) {
    F = &m_peinture.pixFondFenetre;
  } else {
    std::unique_ptr<CDCMemoire> fond = CreeMemoire(W, H);
    if (!fond->hDC) return false;
    DessineFond(fond->hDC, RECT{0, 0, W, H}, kBordArrierePlan, kBordArrierePlan);
    if (!ox::LitPixelsBitmap(fond->hDC, fond->hBitmap, W, H, temporaire)) return false;
    F = &temporaire;
  }
  const auto indice = [W](int32_t ligne, int32_t colonne) { return size_t(ligne) * W + colonne; };
  // Rows count from the bottom of the image.
  const int32_t nLigneInterieurBas = H - I.bottom;
  const int32_t nLigneInterieurHaut = H - I.top;
  // The top rows: the frame over the raw copy.
  for (int32_t y = std::max(0, H - kLignesHaut); y < H; ++y)
    for (int32_t x = 0; x < W; ++x) P[indice(y, x)] = ox::MelangePixels((*F)[indice(y, x)], A[indice(y, x)]);
  // The blur, outside the inner rectangle widened by two rows above and below.
  const RECT exclus{I.left, nLigneInterieurBas - kRayonFlou, I.right, nLigneInterieurHaut + kRayonFlou};
  ox::FlouteZone(A.data(), P.data(), W, kRayonFlou, H - kRayonFlou, kRayonFlou, W - kRayonFlou, exclus);
  // The frame bands over the blurred copy.
  const auto melange = [&](int32_t y0, int32_t y1, int32_t x0, int32_t x1) {
    for (int32_t y = std::max(0, y0); y < std::min(H, y1); ++y)
      for (int32_t x = std::max(0, x0); x < std::min(W, x1); ++x)
        P[indice(y, x)] = ox::MelangePixels((*F)[indice(y, x)], P[indice(y, x)]);
  };
  melange(nLigneInterieurHaut, H - kRayonFlou, 0, W);
  melange(0, nLigneInterieurBas, 0, W);
  melange(nLigneInterieurBas, nLigneInterieurHaut, kRayonFlou, I.left);
  melange(nLigneInterieurBas, nLigneInterieurHaut, I.right, W - kRayonFlou);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = W;
  info.bmiHeader.biHeight = H;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return SetDIBits(cible.hDC, cible.hBitmap, 0, UINT(H), P.data(), &info, DIB_RGB_COLORS) == H;
}

void CFenetre::DessineFondVerre(CContexteDessin& contexte, const RECT& rect) {
  const HDC hdc = contexte.hDC;
  if (!hdc) return;
  bool bCopie = false;
  if (bCadreVerreEmule(0) && bAUneImage(m_peinture.pclArrierePlan)) {
    CDCMemoire& copie = *m_peinture.pclArrierePlan;
    bool bCompose = true;
    if (!m_peinture.pclCompositeVerre) {
      m_peinture.pclCompositeVerre = CreeMemoire(copie.nLargeur, copie.nHauteur);
      // The inner rectangle keeps the window's own background; the bands are composed over it.
      if (m_peinture.pclCompositeVerre->hDC) {
        CContexteDessin fond(m_peinture.pclCompositeVerre->hDC, POINT{kBordArrierePlan, kBordArrierePlan}, 0);
        PeintFondCouleur(fond, RECT{0, 0, Geometrie().nLargeur, Geometrie().nHauteur});
        fond.LiberePeintre();
      }
      bCompose = bComposeVerre(copie, *m_peinture.pclCompositeVerre);
    }
    if (!bCompose) {
      // A composition that fails once leaves the window with its plain background from then on.
      Description().bCadreVista = 0;
      m_peinture.pclCompositeVerre.reset();
      DessineFond(hdc, rect, 0, 0);
      return;
    }
    bCopie = BitBlt(hdc, 0, 0, Geometrie().nLargeur, Geometrie().nHauteur, m_peinture.pclCompositeVerre->hDC,
                    kBordArrierePlan, kBordArrierePlan, SRCCOPY) != FALSE;
  }
  if (bCopie) return;
  if (bModeCadreEtendu()) {
    const RECT& marges = Cadre().rcMargesCadre;
    DessineFond(hdc, rect, -nDpiDepuis96(marges.left), -nDpiDepuis96(marges.top));
  } else {
    DessineFond(hdc, rect, contexte.nOrigineX, contexte.nOrigineY);
  }
}

void CFenetre::DessineFond(HDC hdc, const RECT& /*rect*/, int32_t dx, int32_t dy) {
  ox::WindowFrame& cadre = Cadre();
  if (!hdc || !cadre.bImageCadre) {
    // TODO(draw): a background object without a frame image paints here: loaded as a vector image at the window's
    // size, or its own drawing, once vector images and drawing objects exist.
    return;
  }
  const HWND hFenetre = hGetHwnd();
  const DWORD nStyle = hFenetre ? DWORD(GetWindowLongW(hFenetre, GWL_STYLE)) : 0;
  const RECT client = RectClient();
  int32_t nLargeur = client.right;
  int32_t nHauteur = client.bottom;
  if ((nStyle & WS_HSCROLL) && Taille().nLargeurDescriptionDpi > 0) nLargeur = Taille().nLargeurDescriptionDpi;
  if ((nStyle & WS_VSCROLL) && Taille().nHauteurDescriptionDpi > 0) nHauteur = Taille().nHauteurDescriptionDpi;
  POINT origine{};
  const bool bDefilement = Taille().bAscenseurs && hFenetre;
  if (bDefilement) {
    OffsetWindowOrgEx(hdc, GetScrollPos(hFenetre, SB_HORZ), GetScrollPos(hFenetre, SB_VERT), &origine);
  }
  if (bModeCadreEtendu()) {
    const RECT& marges = cadre.rcMargesCadre;
    nLargeur += nDpiDepuis96(marges.left + marges.right);
    nHauteur += nDpiDepuis96(marges.top + marges.bottom);
  }
  const HWND hBarre = Menus().hBarreEtat;
  if (hBarre && IsWindowVisible(hBarre) && cadre.rcMargesCadre.bottom == 0) {
    RECT barre{};
    GetWindowRect(hBarre, &barre);
    nHauteur -= barre.bottom - barre.top;
  }
  if (!Mdi().bParentMdi()) {
    cadre.imageCadre.SetDpi(Taille().nDpiX, Taille().nDpiY);
    CContexteDessin contexte(hdc, POINT{}, 0);
    if (m_peinture.bFond) {
      cadre.imageCadre.DessineAvecFond(contexte, dx, dy, nLargeur, nHauteur, &m_peinture.fond);
    } else {
      uint32_t nCouleur = ox::kCouleurDefaut;
      GetCouleurFondFenetre(nCouleur);
      cadre.imageCadre.Dessine(contexte, nLargeur, nHauteur, nCouleur, dx, dy);
    }
    contexte.LiberePeintre();
  }
  if (bDefilement) SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

bool CFenetre::bCouleurFondPropre() {
  auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(pclGetStyle());
  return pclStyle && pclStyle->fond.nCouleurFond != ox::kCouleurDefaut;
}

void CFenetre::GetCouleurFondFenetre(uint32_t& nCouleur) {
  nCouleur = ox::kCouleurDefaut;
  if (auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(pclGetStyle())) nCouleur = pclStyle->fond.nCouleurFond;
  if (nCouleur == ox::kCouleurDefaut) nCouleur = ox::kCouleur3DFace;
}
