/*
 * Projects a list of image panels through a camera onto a flat surface, and uses the same
 * projection for drawing, hit testing and zoom fitting. Initialisation starts GDI+ and Direct3D,
 * then derives the viewport and the camera matrices from the surface size; a change of size, angle
 * or scale needs those matrices computed again before anything is projected. Drawing sorts the
 * panels by depth and paints each into the box spanned by its two projected corners. The scene
 * deletes its panels, and does so before it gives GDI+ back.
 */
#include "draw/images/image_scene.h"

#include <objbase.h>

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "bridge/direct3d/shared_direct3d.h"
#include "core/colours/colour.h"
#include "core/files/file_system.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/images/gdiplus_loader.h"

namespace {
// The angle constant of the camera, kept as the scene has always used it.
constexpr double kPi = 3.1415926535;
constexpr float kProfondeurViewport = 5000.0f;
constexpr float kLoin = 100.0f;
constexpr float kChamp = 0.7853982f;  // 45 degrees
constexpr float kPres = 1.0f;
constexpr float kDistanceOeil = 10.0f;
constexpr double kPasEchelle = 0.01;

// The point as a row vector times the matrix: x, y, z and w.
void Transforme(const float v[4], const ox::Matrice4& m, float resultat[4]) {
  for (int c = 0; c < 4; ++c) resultat[c] = v[0] * m.m[0][c] + v[1] * m.m[1][c] + v[2] * m.m[2][c] + v[3] * m.m[3][c];
}

bool bDansSurface(const RECT& surface, const POINT& p) {
  // Left and top belong to the surface, right and bottom do not: at a width of 100, x = 99 is
  // inside and 100 is outside.
  return p.x >= surface.left && p.x < surface.right && p.y >= surface.top && p.y < surface.bottom;
}

// The whole of a file, or nothing.
bool bLitFichier(const wchar_t* pszChemin, std::vector<uint8_t>& octets) {
  ox::FileHandle fichier(CreateFileW(pszChemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS, nullptr));
  if (!fichier) return false;
  LARGE_INTEGER taille{};
  // The limit keeps the size within the single DWORD-sized read below.
  if (!GetFileSizeEx(fichier.get(), &taille) || taille.QuadPart > 0x7FFFFFFF) return false;
  octets.resize(size_t(taille.QuadPart));
  DWORD lus = 0;
  // An empty file counts as read, while a read that returns fewer bytes than the size fails.
  return octets.empty() ||
         (ReadFile(fichier.get(), octets.data(), DWORD(octets.size()), &lus, nullptr) && lus == octets.size());
}

// A stream of its own on a copy of the bytes.
IStream* pclFluxSurOctets(const std::vector<uint8_t>& octets) {
  // At least one byte is requested, because a movable block of size zero cannot be locked.
  ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, std::max<size_t>(octets.size(), 1)));
  if (!bloc) return nullptr;
  if (void* p = GlobalLock(bloc.get())) {
    if (!octets.empty()) memcpy(p, octets.data(), octets.size());
    GlobalUnlock(bloc.get());
  } else {
    return nullptr;
  }
  IStream* pFlux = nullptr;
  if (FAILED(CreateStreamOnHGlobal(bloc.get(), TRUE, &pFlux))) return nullptr;
  // Ownership passes only once the stream exists; the early returns above leave the block to its
  // holder, and keeping it here would free it twice.
  bloc.release();  // the stream frees it
  ULARGE_INTEGER taille{};
  taille.QuadPart = octets.size();
  // The block can be larger than the data, so the stream's length is set to the real byte count, 0
  // for empty data.
  pFlux->SetSize(taille);
  return pFlux;
}
}  // namespace

// ---- Matrices and vectors

ox::Matrice4 ox::MatriceLacetTangageRoulis(float lacet, float tangage, float roulis) {
  // With row vectors the leftmost factor acts first: roll, then pitch, then yaw.
  return Matrice4::RotationZ(roulis) * Matrice4::RotationX(tangage) * Matrice4::RotationY(lacet);
}

ox::Vecteur3 ox::VecteurProjette(const Vecteur3& v, const Viewport3D& viewport, const Matrice4& projection,
                                 const Matrice4& vue, const Matrice4& monde) {
  const Matrice4 tout = monde * vue * projection;
  const float point[4] = {v.x, v.y, v.z, 1.0f};
  float r[4];
  Transforme(point, tout, r);
  // A point with w = 0 has no finite projection; its coordinates stay undivided rather than
  // becoming infinite.
  if (r[3] != 0.0f) {
    r[0] /= r[3];
    r[1] /= r[3];
    r[2] /= r[3];
  }
  // Projected coordinates run from -1 to 1 across the view, and y is flipped because pixels count
  // downwards. In a 200 by 100 viewport at the origin, (0.5, 0.5) lands at x = 150, y = 25.
  return {float(viewport.x) + (1.0f + r[0]) * float(viewport.nLargeur) / 2.0f,
          float(viewport.y) + (1.0f - r[1]) * float(viewport.nHauteur) / 2.0f,
          viewport.fProfondeurMin + r[2] * (viewport.fProfondeurMax - viewport.fProfondeurMin)};
}

// ---- Images and panels

CImageGdiPlus::~CImageGdiPlus() {
  // This calls into GDI+, so the image has to go before the matching GDI+ shutdown.
  if (m_pNatif) Gdiplus::DllExports::GdipDisposeImage(static_cast<Gdiplus::GpImage*>(m_pNatif));
}

CImageGdiPlus* CImageGdiPlus::pclDepuisFlux(IStream* pFlux) {
  if (!pFlux) return nullptr;
  Gdiplus::GpImage* pImage = nullptr;
  if (Gdiplus::DllExports::GdipLoadImageFromStream(pFlux, &pImage) != Gdiplus::Ok || !pImage) return nullptr;
  return new CImageGdiPlus(pImage);
}

uint32_t CImageGdiPlus::nGetLargeur() const {
  // Stays 0 when there is no native image or the query fails.
  UINT n = 0;
  if (m_pNatif) Gdiplus::DllExports::GdipGetImageWidth(static_cast<Gdiplus::GpImage*>(m_pNatif), &n);
  return n;
}

uint32_t CImageGdiPlus::nGetHauteur() const {
  UINT n = 0;
  if (m_pNatif) Gdiplus::DllExports::GdipGetImageHeight(static_cast<Gdiplus::GpImage*>(m_pNatif), &n);
  return n;
}

CGraphiqueGdiPlus::~CGraphiqueGdiPlus() { delete pclImage; }

// ---- The scene

CRenduImage3D::CRenduImage3D()
    : m_monde(ox::Matrice4::Identite()), m_vue(ox::Matrice4::Identite()), m_projection(ox::Matrice4::Identite()) {}

CRenduImage3D::~CRenduImage3D() {
  // The panels go first, since disposing of their images needs GDI+ still running.
  VideElements();
  if (m_bGdiPlusDemarre) ArreteGdiPlus();
  // The use of Direct3D taken at initialisation goes back with the scene.
  if (m_bDirect3DPris) LibereDirect3D();
}

void CRenduImage3D::RecalculeScene() {
  // The order matters: the camera reads the surface rectangle set here, and the panels are placed
  // once both are current.
  ViewportDepuisSurface();
  MetAJourCamera();
  DisposeElements();
}

bool CRenduImage3D::bInitialise() {
  // The two flags make repeated calls harmless to the counts. A failed GDI+ start is tried again
  // on the next call, whereas after a first Direct3D attempt later calls just look for the object.
  if (!m_bGdiPlusDemarre) {
    if (!bDemarreGdiPlus()) return false;
    m_bGdiPlusDemarre = true;
  }
  if (!m_bDirect3DPris) {
    // A failed attempt counts a use too: it is given back when the scene goes.
    m_bDirect3DPris = true;
    if (!bAcquiertDirect3D()) return false;
  } else if (!pclDirect3D()) {
    return false;
  }
  ViewportDepuisSurface();
  MetAJourCamera();
  return true;
}

void CRenduImage3D::ViewportDepuisSurface() {
  const int32_t nLargeur = nGetLargeurSurface();
  const int32_t nHauteur = nGetHauteurSurface();
  // The surface starts at 0, 0; the drawing context's origin is added when a panel is painted.
  m_surface = {0, 0, nLargeur, nHauteur};
  m_viewport = {0, 0, nLargeur, nHauteur, -kProfondeurViewport, kProfondeurViewport};
}

void CRenduImage3D::MetAJourCamera() {
  const float a = float(-m_dAngle * kPi / 180.0);
  const int32_t w = m_surface.right - m_surface.left;
  const int32_t h = m_surface.bottom - m_surface.top;
  // The projection uses an aspect of 1, so the surface's shape is compensated in the world matrix.
  // At 400 by 100, r is 2: x is halved and y doubled, and one unit then covers equally many pixels
  // both ways at equal depth. An empty surface takes 1 to avoid dividing by zero.
  const double r = (w > 0 && h > 0) ? std::sqrt(double(w) / double(h)) : 1.0;
  m_monde = ox::Matrice4::Identite();
  m_monde.m[0][0] = float(m_dEchelle / r);
  m_monde.m[1][1] = float(m_dEchelle * r);
  m_monde.m[2][2] = float(m_dEchelle);
  const ox::Matrice4 rotation =
      bOrbiteHorizontale() ? ox::MatriceLacetTangageRoulis(a, 0, 0) : ox::MatriceLacetTangageRoulis(0, a, 0);
  const float oeil[4] = {0, 0, kDistanceOeil, 1.0f};
  float o[4];
  // Turns the eye around the origin at a distance of 10, while the target below stays fixed. At
  // angle 0 the eye sits at z = 10 looking towards negative z, which is why a larger z means
  // nearer.
  Transforme(oeil, rotation, o);
  if (o[3] != 0.0f) m_oeil = {o[0] / o[3], o[1] / o[3], o[2] / o[3]};
  m_cible = {0, 0, -1.0f};
  m_vue = ox::Matrice4::VueGauche(m_oeil, m_cible, {0, 1.0f, 0});
  m_projection = ox::Matrice4::PerspectiveGauche(kChamp, 1.0f, kPres, kLoin);
}

void CRenduImage3D::DefinitEchelle(double dEchelle) {
  m_dEchelle = dEchelle;
  // The scale lives in the world matrix, so setting the field alone would not change the
  // projection.
  MetAJourCamera();
}

// Tries each scale on the live camera and stops at the first that pushes a corner out. From 1.00,
// a failure at 1.23 leaves 1.22; a failure at the minimum still leaves the minimum. With fewer
// than two panels the scale is not touched.
void CRenduImage3D::AjusteEchelle(double dMinimum, double dMaximum) {
  if (m_elements.size() < 2) return;
  double dBonne = dMinimum;
  // Counted in steps so that the sum of hundredths does not drift past the maximum.
  for (int32_t nPas = 0;; ++nPas) {
    const double s = dMinimum + nPas * kPasEchelle;
    // The small tolerance lets the maximum itself be tried despite rounding.
    if (s > dMaximum + 1e-9) break;
    DefinitEchelle(s);
    bool bTout = true;
    for (const CGraphiqueGdiPlus* pclElement : m_elements) {
      POINT minimum, maximum;
      BoiteEcran(pclElement, minimum, maximum);
      if (!bDansSurface(m_surface, minimum) || !bDansSurface(m_surface, maximum)) {
        bTout = false;
        break;
      }
    }
    if (!bTout) break;
    dBonne = s;
  }
  // The loop can end on a scale that failed, so the last good one is set again.
  DefinitEchelle(dBonne);
}

void CRenduImage3D::ProjettePoint(const ox::Vecteur3& point, int32_t& x, int32_t& y) const {
  const ox::Vecteur3 ecran = ox::VecteurProjette(point, m_viewport, m_projection, m_vue, m_monde);
  // The conversion cuts towards zero: 99.9 gives 99, and -0.5 gives 0.
  x = int32_t(ecran.x);
  y = int32_t(ecran.y);
}

void CRenduImage3D::BoiteEcran(const CGraphiqueGdiPlus* pclElement, POINT& minimum, POINT& maximum) const {
  int32_t x1, y1, x2, y2;
  ProjettePoint(pclElement->coin1, x1, y1);
  ProjettePoint(pclElement->coin2, x2, y2);
  // Sorted per axis because either corner may be the left or the upper one, notably since y is
  // flipped. The other two corners are not projected, so a tilted panel is still treated as an
  // upright box.
  minimum = {std::min(x1, x2), std::min(y1, y2)};
  maximum = {std::max(x1, x2), std::max(y1, y2)};
}

int32_t CRenduImage3D::nElementSous(int32_t x, int32_t y) const {
  int32_t nTrouve = -1;
  float fProfondeur = 0;
  for (size_t i = 0; i < m_elements.size(); ++i) {
    const CGraphiqueGdiPlus* pclElement = m_elements[i];
    POINT minimum, maximum;
    BoiteEcran(pclElement, minimum, maximum);
    if (x < minimum.x || x >= maximum.x || y < minimum.y || y >= maximum.y) continue;
    // Depth is the mean z of the two corners, and on a tie the panel found first is kept.
    const float fMoyenne = (pclElement->coin1.z + pclElement->coin2.z) / 2.0f;
    if (nTrouve < 0 || fMoyenne > fProfondeur) {
      nTrouve = int32_t(i);
      fProfondeur = fMoyenne;
    }
  }
  return nTrouve;
}

std::vector<CGraphiqueGdiPlus*> CRenduImage3D::ElementsParProfondeur() const {
  std::vector<size_t> ordre(m_elements.size());
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  // `std::sort` does not preserve the order of equal items, so the index settles ties and keeps
  // the result repeatable.
  std::sort(ordre.begin(), ordre.end(), [this](size_t a, size_t b) {
    const float za = m_elements[a]->coin2.z, zb = m_elements[b]->coin2.z;
    return za < zb || (za == zb && a < b);
  });
  std::vector<CGraphiqueGdiPlus*> tries;
  tries.reserve(ordre.size());
  for (size_t i : ordre) tries.push_back(m_elements[i]);
  return tries;
}

void CRenduImage3D::DessineTout(CContexteDessin& contexte) {
  if (m_elements.empty()) return;
  // Sorting a copy leaves `m_elements` alone, so the indices that `nElementSous` returns keep
  // their meaning.
  const std::vector<CGraphiqueGdiPlus*> tries = ElementsParProfondeur();
  CContexteGdiPlus graphique;
  Gdiplus::GpGraphics* pGraphique = nullptr;
  // On failure the pointer stays null: panels with an image are then skipped, while those without
  // one are still filled through plain GDI.
  graphique.nStatut = Gdiplus::DllExports::GdipCreateFromHDC(contexte.hDC, &pGraphique);
  graphique.pNatif = pGraphique;
  for (CGraphiqueGdiPlus* pclElement : tries) DessineElement(contexte, graphique, pclElement);
  if (pGraphique) Gdiplus::DllExports::GdipDeleteGraphics(pGraphique);
}

void CRenduImage3D::DessineElement(CContexteDessin& contexte, CContexteGdiPlus& graphique,
                                   CGraphiqueGdiPlus* pclElement) {
  POINT minimum, maximum;
  BoiteEcran(pclElement, minimum, maximum);
  const RECT destination{minimum.x + contexte.nOrigineX, minimum.y + contexte.nOrigineY, maximum.x + contexte.nOrigineX,
                         maximum.y + contexte.nOrigineY};
  Gdiplus::GpImageAttributes* pAttributs = nullptr;
  Gdiplus::DllExports::GdipCreateImageAttributes(&pAttributs);
  const float o = float(pclElement->dOpacite);
  // An opaque panel skips the matrix unless the renderer forces it.
  if (pAttributs && (o != 1.0f || bOpaciteForcee())) {
    Gdiplus::ColorMatrix matrice{};
    // An identity matrix leaves the colours alone, and the fourth diagonal entry scales alpha: an
    // opacity of 0.5 turns alpha 200 into 100.
    for (int i = 0; i < 5; ++i) matrice.m[i][i] = 1.0f;
    matrice.m[3][3] = o;
    Gdiplus::DllExports::GdipSetImageAttributesColorMatrix(pAttributs, Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrice,
                                                           nullptr, Gdiplus::ColorMatrixFlagsDefault);
  }
  if (pclElement->pclImage && graphique.pNatif) {
    auto* pImage = static_cast<Gdiplus::GpImage*>(pclElement->pclImage->pGetNatif());
    // The whole image is stretched to the box, whatever its proportions.
    graphique.nStatut = Gdiplus::DllExports::GdipDrawImageRectRectI(
        static_cast<Gdiplus::GpGraphics*>(graphique.pNatif), pImage, destination.left, destination.top,
        destination.right - destination.left, destination.bottom - destination.top, 0, 0,
        INT(pclElement->pclImage->nGetLargeur()), INT(pclElement->pclImage->nGetHauteur()), Gdiplus::UnitPixel,
        pAttributs, nullptr, nullptr);
  } else if (!pclElement->pclImage) {
    const ox::GdiObject<HBRUSH> pinceau(CreateSolidBrush(nCouleurRGB(ox::kCouleurPanneauSansImage)));
    FillRect(contexte.hDC, &destination, pinceau.get());
  }
  if (pAttributs) Gdiplus::DllExports::GdipDisposeImageAttributes(pAttributs);
}

// The scene takes ownership here, so the panel must come from `new` and is deleted by
// `VideElements`.
void CRenduImage3D::AjouteElement(CGraphiqueGdiPlus* pclElement) { m_elements.push_back(pclElement); }

void CRenduImage3D::VideElements() {
  // Pointers to panels held elsewhere, such as an earlier sorted list, are invalid after this.
  for (CGraphiqueGdiPlus* pclElement : m_elements) delete pclElement;
  m_elements.clear();
}

IStream* CRenduImage3D::pclOuvreSourceImage(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  std::vector<uint8_t> octets;
  if (!bChargeOctetsImage(pszNom, octets)) {
    // A failed load may have left some bytes behind, so they are dropped before the file is tried.
    octets.clear();
    // The permission is asked first, so without it the disk is not touched.
    if (!bLectureFichierAutorisee() || !bFichierExiste(pszNom) || !bLitFichier(pszNom, octets)) return nullptr;
  }
  return pclFluxSurOctets(octets);
}
