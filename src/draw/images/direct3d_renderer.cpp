/*
 * Draws a set of images as panels standing on a cylinder, several bands high, in one of two ways.
 * With a Direct3D 9 device, Peint renders each panel as a textured mesh into the back buffer of a
 * hidden window, copies the frame to the control's device context and adds the selections on top.
 * When Peint answers false, DessineElement can draw the same panels with GDI, as flat trapezoids
 * between their projected corners. DisposeElements must have placed the elements before either is
 * used, since both work from the positions it stores. Losing the device releases the textures but
 * keeps the images, so the GDI way stays open.
 */
#include "draw/images/direct3d_renderer.h"

#include <d3d9.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/direct3d/shared_direct3d.h"
#include "bridge/foundation/direct3d_textures.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/images/image_parameters.h"
#include "draw/services/device_context.h"

namespace {
constexpr double kDegres = 3.14159265358979323846 / 180.0;
constexpr double kLargeurPanneau = 2.0;
constexpr double kAnglePanneau = 19.0;
// One degree more than a panel's width, which leaves a gap of one degree between neighbours.
constexpr double kPasAngulaire = 20.0;
constexpr double kEcartBandes = 0.1;
constexpr double kCelluleAngle = kAnglePanneau / ox::kCellulesMaillage;  // 0.40425531914893614
// The centre of the first cell: -19 / 2 + 0.404255 / 2 = -9.297872. The literal holds for 47 cells
// only and must change with kCellulesMaillage.
constexpr double kDebutMaillage = -9.297872340425531;                    // half the panel less half a cell
constexpr uint32_t kBlanc = 0x00FFFFFF;
constexpr uint32_t kBordEstompe = 0x40FFFFFF;
constexpr uint32_t kCouleurSelectionDefaut = 0xF5000000;
constexpr uint8_t kAlphaSelection = 0x50;
constexpr uint32_t kStyloPointille = 2;
constexpr uint32_t kStyloSelection = 3;
// 47 * 47 cells of 4 vertices make 8,836 vertices of 40 bytes each.
constexpr UINT kTailleTampon = ox::kSommetsMaillage * sizeof(ox::SommetPanneau);  // 353,440 bytes

// The cylinder's radius in tenths, for the whole process; 0 leaves each renderer its own. A new
// value counts from the next DisposeElements.
std::atomic<int32_t> gnRayon3D{0};

// 0xAARRGGBB from a colour code, with full alpha.
D3DCOLOR nCouleurD3D(uint32_t couleur) {
  // A COLORREF holds red in its low byte and Direct3D holds blue there, so the channels are taken
  // apart and put back in the other order: 0x000000FF becomes 0xFFFF0000.
  const COLORREF rgb = nCouleurRGB(couleur);
  return D3DCOLOR_XRGB(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

bool bCouleurDefinie(uint32_t couleur) { return couleur != ox::kCouleurDefaut && couleur != ox::kSansCouleur; }

// The bitmap of a source device context onto a trapezoid whose left and right edges are vertical, one column at a
// time: each column of the destination takes the matching column of the source, stretched to the edge's height.
void CopieTrapezeColonnes(HDC hCible, const POINT trapeze[4], HDC hSource, int32_t nLargeurSource,
                          int32_t nHauteurSource) {
  // Trapeze: left-top, right-top, right-bottom, left-bottom.
  const int32_t x0 = trapeze[3].x, x1 = trapeze[2].x;
  const int32_t nColonnes = x1 - x0;
  if (nColonnes <= 0) return;
  for (int32_t i = 0; i < nColonnes; ++i) {
    // Taken at the middle of the column, so that both edges are treated alike. With edges 100 high
    // on the left and 60 on the right, a column halfway across is 80 high.
    const double t = (i + 0.5) / nColonnes;
    const int32_t haut = int32_t(std::lround(trapeze[0].y + (trapeze[1].y - trapeze[0].y) * t));
    const int32_t bas = int32_t(std::lround(trapeze[3].y + (trapeze[2].y - trapeze[3].y) * t));
    const int32_t xs = std::min(nLargeurSource - 1, int32_t(t * nLargeurSource));
    // A column whose edges meet or cross is left out: StretchBlt would mirror the picture for a
    // negative height.
    if (bas > haut) StretchBlt(hCible, x0 + i, haut, 1, bas - haut, hSource, xs, 0, 1, nHauteurSource, SRCCOPY);
  }
}

void ProjetteCoins(const CRenduImage3D& scene, const CElementImageD3D* pclElement, POINT trapeze[4]) {
  // Left-top, right-top, right-bottom, left-bottom.
  const ox::Vecteur3* coins[4] = {&pclElement->coin4, &pclElement->coin2, &pclElement->coin3, &pclElement->coin1};
  for (int i = 0; i < 4; ++i) {
    int32_t x, y;
    scene.ProjettePoint(*coins[i], x, y);
    trapeze[i] = {x, y};
  }
}
}  // namespace

void ox::SetRayon3D(int32_t nDixiemes) { gnRayon3D = nDixiemes; }
int32_t ox::nGetRayon3D() { return gnRayon3D; }

void ox::ProprietaireRenduImage::DessineImage(HDC hdc, IImagePeintre* pclImage, const RECT& rect) {
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre || !pclImage) return;
  CParamImage parametres;
  parametres.SetOptions(kOptionsImagePanneau);
  // The painter's rectangle takes a width and a height where RECT has a right and a bottom.
  const RectPeintre zone{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  pclPeintre->DessineImage(pclImage, &parametres, &zone);
}

// Up to 4 elements take one band, up to 8 two and up to 12 three, with 4 places in each; from 13
// on there are 4 bands of 5, which hold 20 elements. Six elements give 2 bands of 4.
void ox::GrilleDisposition(int32_t nElements, int32_t& nBandes, int32_t& nParBande) {
  nParBande = nElements >= 13 ? 5 : 4;
  nBandes = nElements >= 13 ? 4 : nElements >= 9 ? 3 : nElements >= 5 ? 2 : 1;
}

// The element owns one reference to its image and one to its texture. It must be destroyed while
// the device that made the texture still lives.
CElementImageD3D::~CElementImageD3D() {
  if (pclImageDessin) pclImageDessin->nLibere();
  if (pclTexture) pclTexture->Release();
}

CRenduImageD3D::CRenduImageD3D() = default;

CRenduImageD3D::~CRenduImageD3D() {
  // The textures belong to the device: they go first.
  VideElements();
  if (m_pclDispositif) m_pclDispositif->Release();
  m_pclDispositif = nullptr;
  // The window outlives the device that renders for it, and the use of Direct3D is given back
  // last, once nothing made from it remains.
  if (m_hFenetreRendu) DestroyWindow(m_hFenetreRendu);
  if (m_bDirect3DPrisChamp) LibereDirect3D();
}

// Makes the hidden window on the first call and moves it over the control on later ones, so a call
// also brings its size up to date. The size is at least 1 by 1 even when the control's client area
// is empty. Null when the control has no window.
HWND CRenduImageD3D::hFenetreRendu() {
  const HWND hChamp = m_pclProprietaire ? m_pclProprietaire->hGetHwnd() : nullptr;
  if (!hChamp) return nullptr;
  RECT client{};
  GetClientRect(hChamp, &client);
  POINT origine{0, 0};
  ClientToScreen(hChamp, &origine);
  // Where the system shows a device's window through a drawable of its own (Wine does), GDI drawing on that window
  // is hidden under it; the device therefore renders for a hidden window of the control's size and place (its
  // adapter is the control's), and its frames are copied onto the control's paint, never presented.
  if (!m_hFenetreRendu) {
    m_hFenetreRendu = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"STATIC", L"", WS_POPUP, origine.x,
                                      origine.y, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1),
                                      nullptr, nullptr, nullptr, nullptr);
  } else {
    SetWindowPos(m_hFenetreRendu, nullptr, origine.x, origine.y, std::max<LONG>(client.right, 1),
                 std::max<LONG>(client.bottom, 1), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return m_hFenetreRendu;
}

// Releases the textures, then the device, and clears the pointers. Peint answers false from then
// on, and CreateTextureFromMemory makes no more textures. The elements keep their images, which
// DessineElement needs.
void CRenduImageD3D::LacheDispositif() {
  for (CGraphiqueGdiPlus* pclBase : m_elements) {
    auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
    if (pclElement->pclTexture) pclElement->pclTexture->Release();
    pclElement->pclTexture = nullptr;
    pclElement->bTextureDessinee = false;
  }
  if (m_pclDispositif) m_pclDispositif->Release();
  m_pclDispositif = nullptr;
}

int32_t CRenduImageD3D::nGetLargeurSurface() { return m_pclProprietaire ? m_pclProprietaire->nGetLargeur() : 0; }
int32_t CRenduImageD3D::nGetHauteurSurface() { return m_pclProprietaire ? m_pclProprietaire->nGetHauteur() : 0; }

bool CRenduImageD3D::bChargeOctetsImage(const wchar_t* pszNom, std::vector<uint8_t>& octets) {
  return m_pclProprietaire && m_pclProprietaire->bChargeOctetsImage(pszNom, octets);
}

bool CRenduImageD3D::bLectureFichierAutorisee() {
  return m_pclProprietaire && m_pclProprietaire->bChargementParContexte();
}

bool CRenduImageD3D::bInitialiseAvecChamp(ox::ProprietaireRenduImage* pclProprietaire) {
  m_pclProprietaire = pclProprietaire;
  // An owner that loads through its context gets no device here, so its panels are drawn in
  // software. The flag also keeps a second call from taking another use of Direct3D.
  if (pclProprietaire && !pclProprietaire->bChargementParContexte() && !m_bDirect3DPrisChamp) {
    // The renderer keeps its own use of Direct3D for as long as its device lives; it goes back with it.
    m_bDirect3DPrisChamp = true;
    if (bAcquiertDirect3D() && !m_pclDispositif && hFenetreRendu())
      m_pclDispositif = pCreePeripherique(m_hFenetreRendu);
  }
  // The answer is that of the base set-up: a device that could not be made is no failure, as Peint
  // then answers false and leaves the drawing to GDI.
  return bInitialise();
}

void CRenduImageD3D::AjouteImage(int64_t nLigne, const wchar_t* pszLegende, const wchar_t* pszNomImage,
                                 IImagePeintre* pclImage) {
  auto* pclElement = new CElementImageD3D;
  pclElement->sNom = pszNomImage ? pszNomImage : L"";
  pclElement->sLegende = pszLegende ? pszLegende : L"";
  pclElement->nLigne = nLigne;
  pclElement->dOpacite = 1.0;
  // An image given without a name is shared, so the element takes a reference of its own to match
  // the release in its destructor. With a name, the owner loads the image and `pclImage` is not
  // used.
  if (pclElement->sNom.empty()) {
    if (pclImage) pclImage->nAjouteReference();
    pclElement->pclImageDessin = pclImage;
  } else if (m_pclProprietaire) {
    pclElement->pclImageDessin = m_pclProprietaire->pclChargeImage(pclElement->sNom.c_str());
  }
  // Null without a device or an image; Peint passes over such an element.
  pclElement->pclTexture = CreateTextureFromMemory(pclElement, pclElement->bTextureDessinee);
  AjouteElement(pclElement);
}

double CRenduImageD3D::dRapportPremiereImage() const {
  // Each case without a usable size answers a square, so DisposeElements can divide by the result.
  if (m_elements.empty()) return 1.0;
  IImagePeintre* pclImage = static_cast<const CElementImageD3D*>(m_elements[0])->pclImageDessin;
  if (!pclImage) return 1.0;
  const int32_t w = pclImage->nGetLargeur(), h = pclImage->nGetHauteur();
  if (w <= 0 || h <= 0) return 1.0;
  return double(w) / double(h);
}

// Computes the corners of a panel, or of one mesh cell, on a cylinder that touches the origin:
// angle 0 gives x = 0 and z = 0, and 90 degrees gives x = -radius and z = radius. The scene's own
// angle is added to the position, which is how the whole set turns. The corners come out as
// left-bottom, right-top, right-bottom, left-top, with y pointing up.
void CRenduImageD3D::CoinsPanneau(double dHauteur, double dPosition, double dLargeurAngle, double dZoom, double dBandeY,
                                  ox::Vecteur3 coins[4]) const {
  if (dZoom <= 0) dZoom = 1.0;
  // The height grows with the square root of the zoom: a zoom of 4 doubles it. The angular width
  // does not change.
  const double dDemi = std::sqrt(dZoom) * dHauteur / 2.0;
  const double t1 = (m_dAngle + dPosition - dLargeurAngle / 2.0) * kDegres;
  const double t2 = (m_dAngle + dPosition + dLargeurAngle / 2.0) * kDegres;
  const auto point = [this](double t, double y) {
    return ox::Vecteur3{float(-m_dRayon * std::sin(t)), float(y), float(m_dRayon * (1.0 - std::cos(t)))};
  };
  coins[0] = point(t1, dBandeY - dDemi);
  coins[1] = point(t2, dBandeY + dDemi);
  coins[2] = point(t2, dBandeY - dDemi);
  coins[3] = point(t1, dBandeY + dDemi);
}

void CRenduImageD3D::DisposeElements() {
  if (const int32_t nRayon = ox::nGetRayon3D(); nRayon != 0) m_dRayon = nRayon / 10.0;
  if (m_elements.empty()) return;
  // Every panel takes the proportions of the first image: one of 200 by 100 has the ratio 2, so
  // the height is 2.0 / 2 = 1.0 and the bands are 1.1 apart.
  const double h = kLargeurPanneau / dRapportPremiereImage();
  const double s = h + kEcartBandes;
  const int32_t n = int32_t(m_elements.size());
  int32_t nBandes, nParBande;
  ox::GrilleDisposition(n, nBandes, nParBande);
  for (int32_t i = 0; i < nBandes; ++i) {
    // Centres the bands on y = 0, the first on top: 3 bands 1.1 apart lie at 1.1, 0 and -1.1.
    const double y = (nBandes * s) / 2.0 - s / 2.0 - i * s;
    // Centres a full band on angle 0: 4 places start at -30 and run to 30, 5 places run from -40
    // to 40. A band that is not full is filled from its first place and is not centred again.
    double a = 10.0 - 10.0 * nParBande;
    for (int32_t j = 0; j < nParBande && i * nParBande + j < n; ++j, a += kPasAngulaire) {
      auto* pclElement = static_cast<CElementImageD3D*>(m_elements[size_t(i * nParBande + j)]);
      pclElement->dLargeur = kLargeurPanneau;
      pclElement->dHauteur = h;
      pclElement->dBandeY = y;
      pclElement->dPosition = a;
      ox::Vecteur3 coins[4];
      CoinsPanneau(h, a, kAnglePanneau, pclElement->dZoom, y, coins);
      pclElement->coin1 = coins[0];
      pclElement->coin2 = coins[1];
      pclElement->coin3 = coins[2];
      pclElement->coin4 = coins[3];
      pclElement->dOpacite = 1.0;
    }
  }
}

// Writes what does not depend on the panel's place: normals, colours and texture coordinates, four
// vertices to a cell, row after row. PlaceSommets must run after it, as it overwrites some of
// these colours.
void CRenduImageD3D::RemplitSommets(ox::SommetPanneau* pSommets, uint32_t nCouleur) {
  const uint32_t nArgb = 0xFF000000 | (nCouleurD3D(nCouleur) & 0x00FFFFFF);
  const float n = float(ox::kCellulesMaillage);
  for (int32_t r = 0; r < ox::kCellulesMaillage; ++r) {
    for (int32_t c = 0; c < ox::kCellulesMaillage; ++c) {
      ox::SommetPanneau* p = pSommets + (r * ox::kCellulesMaillage + c) * 4;
      const float u[4] = {c / n, (c + 1) / n, c / n, (c + 1) / n};
      // Row 0 is the bottom of the panel, while v runs down the image. Under Direct3D's default
      // wrapping, -r / n reads as 1 - r / n, so the bottom row takes the image's lower edge and
      // the top row its upper one.
      const float v[4] = {-r / n, -r / n, -(r + 1) / n, -(r + 1) / n};
      for (int k = 0; k < 4; ++k) {
        p[k].nx = 0;
        p[k].ny = 0;
        p[k].nz = 1.0f;
        p[k].nDiffuse = nArgb;
        p[k].nSpeculaire = nArgb;
        p[k].u = u[k];
        p[k].v = v[k];
      }
    }
  }
}

// Bends the mesh round the cylinder by giving each cell its own angle. The cells are small flat
// pieces, and CoinsPanneau is called with a zoom of 1.0 for each of them.
void CRenduImageD3D::PlaceSommets(const CElementImageD3D* pclElement, ox::SommetPanneau* pSommets) const {
  const double ch = pclElement->dHauteur / ox::kCellulesMaillage;
  for (int32_t r = 0; r < ox::kCellulesMaillage; ++r) {
    for (int32_t c = 0; c < ox::kCellulesMaillage; ++c) {
      ox::Vecteur3 coins[4];
      // Both offsets lead to the centre of a cell. Row 23 is the middle one of 47, so row 0 lies
      // 23 cells below the band's centre and row 46 lies 23 above; column 46 ends up at +9.297872
      // degrees, the mirror of column 0.
      CoinsPanneau(ch, pclElement->dPosition + kDebutMaillage + c * kAnglePanneau / ox::kCellulesMaillage,
                   kCelluleAngle, 1.0, pclElement->dBandeY - 23 * ch + r * ch, coins);
      ox::SommetPanneau* p = pSommets + (r * ox::kCellulesMaillage + c) * 4;
      // Strip order: left-bottom, right-bottom, left-top, right-top.
      const ox::Vecteur3* ordre[4] = {&coins[0], &coins[2], &coins[3], &coins[1]};
      for (int k = 0; k < 4; ++k) {
        p[k].x = ordre[k]->x;
        p[k].y = ordre[k]->y;
        p[k].z = ordre[k]->z;
      }
      // The top and bottom edges fade out.
      if (r == 0) p[0].nDiffuse = p[1].nDiffuse = kBordEstompe;
      if (r == ox::kCellulesMaillage - 1) p[2].nDiffuse = p[3].nDiffuse = kBordEstompe;
    }
  }
}

void CRenduImageD3D::AppliqueTransformations() {
  // The casts rely on the scene's matrices having the memory layout of D3DMATRIX, sixteen floats
  // row by row.
  m_pclDispositif->SetTransform(D3DTS_WORLD, reinterpret_cast<const D3DMATRIX*>(&m_monde));
  m_pclDispositif->SetTransform(D3DTS_VIEW, reinterpret_cast<const D3DMATRIX*>(&m_vue));
  m_pclDispositif->SetTransform(D3DTS_PROJECTION, reinterpret_cast<const D3DMATRIX*>(&m_projection));
}

// White ambient light on a white material lights the panels fully without needing a light source,
// so the textures keep their own colours.
void CRenduImageD3D::AppliqueMateriau() {
  D3DMATERIAL9 materiau{};
  materiau.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  materiau.Ambient = {1.0f, 1.0f, 1.0f, 1.0f};
  materiau.Power = 20.0f;
  m_pclDispositif->SetMaterial(&materiau);
  m_pclDispositif->SetRenderState(D3DRS_AMBIENT, 0x00FFFFFF);
}

// Has the control draw its background straight into the back buffer with GDI. It must come after
// the Clear, which would wipe it out, and before the panels, which are blended over it. The device
// context has to go back before Direct3D draws on the surface again.
void CRenduImageD3D::CopieFondChamp() {
  if (!m_pclProprietaire) return;
  ox::ComPtr<IDirect3DSurface9> surface;
  if (FAILED(m_pclDispositif->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, surface.put())) || !surface) return;
  HDC hdc = nullptr;
  if (FAILED(surface->GetDC(&hdc))) return;
  m_pclProprietaire->DessineFond(hdc, m_surface);
  surface->ReleaseDC(hdc);
}

// Builds the panel's vertices in a buffer that lives for this call only, so none of them is left
// in the default pool when the device is reset. A failure to make or lock the buffer leaves this
// one panel out of the frame.
void CRenduImageD3D::DessineMaillage(CElementImageD3D* pclElement) {
  ox::ComPtr<IDirect3DVertexBuffer9> tampon;
  if (FAILED(m_pclDispositif->CreateVertexBuffer(kTailleTampon, 0, ox::kFormatSommet, D3DPOOL_DEFAULT, tampon.put(),
                                                 nullptr)) ||
      !tampon)
    return;
  void* pDonnees = nullptr;
  if (FAILED(tampon->Lock(0, kTailleTampon, &pDonnees, 0)) || !pDonnees) return;
  auto* pSommets = static_cast<ox::SommetPanneau*>(pDonnees);
  RemplitSommets(pSommets, kBlanc);
  PlaceSommets(pclElement, pSommets);
  tampon->Unlock();
  m_pclDispositif->SetTexture(0, pclElement->pclTexture);
  m_pclDispositif->SetStreamSource(0, tampon.get(), 0, sizeof(ox::SommetPanneau));
  m_pclDispositif->SetFVF(ox::kFormatSommet);
  // Each cell is a strip of its own with 4 vertices and 2 triangles, which makes 2,209 draw calls
  // for a panel.
  for (UINT nDebut = 0; nDebut < UINT(ox::kSommetsMaillage); nDebut += 4)
    m_pclDispositif->DrawPrimitive(D3DPT_TRIANGLESTRIP, nDebut, 2);
  // The device holds a reference to whatever is bound, so unbinding lets the buffer be freed at
  // the end of the call and the texture be released later.
  m_pclDispositif->SetTexture(0, nullptr);
  m_pclDispositif->SetStreamSource(0, nullptr, 0, 0);
}

void CRenduImageD3D::Presente(HDC hCible) {
  ox::ComPtr<IDirect3DSurface9> surface;
  if (FAILED(m_pclDispositif->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, surface.put())) || !surface) return;
  HDC hdc = nullptr;
  if (FAILED(surface->GetDC(&hdc))) return;
  BitBlt(hCible, 0, 0, m_surface.right - m_surface.left, m_surface.bottom - m_surface.top, hdc, 0, 0, SRCCOPY);
  surface->ReleaseDC(hdc);
}

// Draws a whole frame with Direct3D; false means that nothing was drawn and the software pass has
// to do it.
bool CRenduImageD3D::Peint(HDC hCible) {
  if (!m_pclDispositif) return false;
  // A lost device draws nothing until it is reset; one that cannot be reset is dropped for the software pass.
  const HRESULT nEtat = m_pclDispositif->TestCooperativeLevel();
  if (nEtat == D3DERR_DEVICELOST) return false;
  if (nEtat == D3DERR_DEVICENOTRESET) {
    // RecalculeScene resets the device, and drops it when the reset fails, so the pointer is
    // tested again.
    RecalculeScene();
    if (!m_pclDispositif) return false;
  } else if (FAILED(nEtat)) {
    LacheDispositif();
    return false;
  }
  AppliqueTransformations();
  m_pclDispositif->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, nCouleurD3D(m_nCouleurFond), 1.0f, 0);
  CopieFondChamp();
  if (SUCCEEDED(m_pclDispositif->BeginScene())) {
    AppliqueMateriau();
    // Without culling, a panel that the cylinder has turned away is still drawn, seen from behind.
    m_pclDispositif->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    m_pclDispositif->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    m_pclDispositif->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    m_pclDispositif->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // With no depth test, the order of the loop alone decides which panel covers which, and
    // blending needs what lies behind to be drawn first.
    m_pclDispositif->SetRenderState(D3DRS_ZENABLE, FALSE);
    // Multiplies the texture's alpha by that of the vertices; without it the faded edges set in
    // PlaceSommets would not show.
    m_pclDispositif->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    m_pclDispositif->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    m_pclDispositif->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    for (CGraphiqueGdiPlus* pclBase : ElementsParProfondeur()) {
      auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
      if (pclElement->pclTexture) DessineMaillage(pclElement);
    }
    m_pclDispositif->EndScene();
  }
  Presente(hCible);
  // Drawn on the target after the copy, which would otherwise cover them.
  DessineSelections(hCible);
  return true;
}

void CRenduImageD3D::GetCouleursSelection(uint32_t& nBordure, uint32_t& nFond) {
  // When the owner gives no colours, both are set, whatever it may have written before answering
  // false.
  if (!m_pclProprietaire || !m_pclProprietaire->bCouleursSelection(nBordure, nFond))
    nBordure = nFond = kCouleurSelectionDefaut;
}

void CRenduImageD3D::DessineSelections(HDC hCible) {
  if (!m_pclProprietaire) return;
  for (CGraphiqueGdiPlus* pclBase : m_elements) {
    auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
    if (m_pclProprietaire->bEstLigneSelectionnee(pclElement->nLigne)) DessineSelection(hCible, pclElement);
  }
}

// Marks the element with a translucent four-sided shape between its projected corners; its sides
// are straight, also where the mesh is curved. Both ways of drawing use it, so a selection looks
// the same in each.
void CRenduImageD3D::DessineSelection(HDC hCible, const CElementImageD3D* pclElement) {
  POINT trapeze[4];
  ProjetteCoins(*this, pclElement, trapeze);
  uint32_t nBordure, nFond;
  GetCouleursSelection(nBordure, nFond);
  CContexteDessin contexte(hCible, POINT{0, 0}, 0);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  DescBrosse brosse = ox::BrossePrimitive(nFond);
  // 0x50 is 80 of 255, a little under a third, so the image stays visible through the fill.
  brosse.nAlpha = kAlphaSelection;
  DescStylo stylo = ox::StyloPrimitive(nBordure, 1, 0);
  stylo.nStyle = kStyloSelection;
  PointPeintre points[4];
  for (int i = 0; i < 4; ++i) points[i] = {trapeze[i].x, trapeze[i].y};
  pclPeintre->Polygone(&brosse, &stylo, points, 4);
}

// The software drawing of one panel: the image goes into a bitmap of the panel's size on screen,
// which is then copied column by column onto the trapezoid. The outline and the selection follow,
// over the image.
void CRenduImageD3D::DessineElement(CContexteDessin& contexte, CContexteGdiPlus& /*graphique*/,
                                    CGraphiqueGdiPlus* pclBase) {
  auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
  POINT trapeze[4];
  ProjetteCoins(*this, pclElement, trapeze);
  const int32_t nLargeur = trapeze[2].x - trapeze[3].x;
  const int32_t nHauteur = trapeze[3].y - trapeze[0].y;
  // A panel seen from behind has its right edge left of its left one; the width is then negative
  // and no image is drawn.
  if (pclElement->pclImageDessin && nLargeur > 0 && nHauteur > 0) {
    const ox::MemoryDc memoire(CreateCompatibleDC(contexte.hDC));
    const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(contexte.hDC, nLargeur, nHauteur));
    if (memoire && bitmap) {
      // Declared after the bitmap and its device context so that it is undone first: a bitmap
      // cannot be deleted while it is selected.
      const ox::ScopedSelect selection(memoire.get(), bitmap.get());
      const RECT zone{0, 0, nLargeur, nHauteur};
      // The panel's bitmap starts as the background, under what the image leaves uncovered.
      CContexteDessin fond(memoire.get(), POINT{0, 0}, 0);
      fond.RemplitRect(zone, m_nCouleurFond == ox::kCouleurFondNonDefinie ? ox::kCouleurDefaut : m_nCouleurFond);
      if (m_pclProprietaire) m_pclProprietaire->DessineImage(memoire.get(), pclElement->pclImageDessin, zone);
      SetStretchBltMode(contexte.hDC, COLORONCOLOR);
      POINT decale[4];
      // StretchBlt goes directly to the device context, so the context's origin is added here by
      // hand.
      for (int i = 0; i < 4; ++i) decale[i] = {trapeze[i].x + contexte.nOrigineX, trapeze[i].y + contexte.nOrigineY};
      CopieTrapezeColonnes(contexte.hDC, decale, memoire.get(), nLargeur, nHauteur);
    }
  }
  if (bCouleurDefinie(m_nCouleurFond) && m_nCouleurFond != ox::kCouleurFondNonDefinie) {
    DescStylo stylo = ox::StyloPrimitive(m_nCouleurFond, 1, 0);
    stylo.nStyle = kStyloPointille;
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      PointPeintre points[5];
      // The fifth point is the first again and closes the outline.
      for (int i = 0; i < 5; ++i) points[i] = {trapeze[i % 4].x, trapeze[i % 4].y};
      pclPeintre->Polyligne(&stylo, points, 5);
    }
  }
  if (m_pclProprietaire && m_pclProprietaire->bEstLigneSelectionnee(pclElement->nLigne))
    DessineSelection(contexte.hDC, pclElement);
}

// Makes the element's texture, from the bytes of the image file when the extension library can
// read them, otherwise from a bitmap the owner draws. `bDessinee` is true only for the second
// kind, and RecalculeScene relies on it. The caller owns the texture; null when there is no
// device, no image or a step failed.
IDirect3DTexture9* CRenduImageD3D::CreateTextureFromMemory(CElementImageD3D* pclElement, bool& bDessinee) {
  bDessinee = false;
  if (!m_pclDispositif || !pclElement->pclImageDessin) return nullptr;
  std::vector<uint8_t> octets;
  if (bChargeOctetsImage(pclElement->sNom.c_str(), octets) && !octets.empty()) {
    // The extension library is used only when the process already holds it.
    if (HMODULE hD3dx = GetModuleHandleW(L"d3dx9_27.dll")) {
      using CreeTexture = HRESULT(WINAPI*)(IDirect3DDevice9*, LPCVOID, UINT, IDirect3DTexture9**);
      if (auto pfn = reinterpret_cast<CreeTexture>(GetProcAddress(hD3dx, "D3DXCreateTextureFromFileInMemory"))) {
        IDirect3DTexture9* pclTexture = nullptr;
        if (SUCCEEDED(pfn(m_pclDispositif, octets.data(), UINT(octets.size()), &pclTexture)) && pclTexture)
          return pclTexture;
      }
    }
  }
  IImagePeintre* pclImage = pclElement->pclImageDessin;
  // Each side is limited on its own, so a large image may be squeezed; the panel still shows the
  // whole of it, as the texture coordinates span the full texture.
  const int32_t nLargeur = std::min(pclImage->nGetLargeur(), ox::kTailleTextureMax);
  const int32_t nHauteur = std::min(pclImage->nGetHauteur(), ox::kTailleTextureMax);
  if (nLargeur <= 0 || nHauteur <= 0) return nullptr;
  const HWND hFenetre = m_pclProprietaire ? m_pclProprietaire->hGetHwnd() : nullptr;
  ox::MemoryDc memoire;
  ox::GdiObject<HBITMAP> bitmap;
  {
    // The window's device context serves only to create the two objects and goes back at the
    // closing brace.
    const ox::WindowDc fenetre(hFenetre);
    memoire.reset(CreateCompatibleDC(fenetre.get()));
    // The negative height asks for a bitmap whose first row is the top one.
    bitmap.reset(hCreeDIBSection(fenetre.get(), nLargeur, -nHauteur, ox::kBitsCouleursAlpha, nullptr));
  }
  if (!memoire || !bitmap) return nullptr;
  const ox::ScopedSelect selection(memoire.get(), bitmap.get());
  const RECT zone{0, 0, nLargeur, nHauteur};
  const uint32_t nFond = m_pclProprietaire ? m_pclProprietaire->nGetCouleurFond() : ox::kCouleurDefaut;
  const ox::GdiObject<HBRUSH> pinceau(CreateSolidBrush(nCouleurRGB(nFond)));
  // Transparent parts of the image show the control's background colour, since the texture starts
  // out filled with it.
  FillRect(memoire.get(), &zone, pinceau.get());
  if (m_pclProprietaire) m_pclProprietaire->DessineImage(memoire.get(), pclImage, zone);
  IDirect3DTexture9* pclTexture = nullptr;
  if (nCreeTextureDepuisDC(m_pclDispositif, memoire.get(), nLargeur, nHauteur, &pclTexture) != 0) return nullptr;
  bDessinee = true;
  return pclTexture;
}

void CRenduImageD3D::RecalculeScene() {
  CRenduImage3D::RecalculeScene();
  if (!m_pclDispositif || !m_pclProprietaire || !pclDirect3D()) return;
  D3DPRESENT_PARAMETERS parametres{};
  // The call brings the hidden window to the control's present size before the presentation
  // parameters are worked out for it.
  if (!hFenetreRendu() || !bParametresPresentation(parametres, m_hFenetreRendu)) return;
  // A reset fails while textures of the default pool exist, so the drawn ones are released first.
  // Those made by the extension library are in the managed pool and survive it. `bTextureDessinee`
  // stays true on the released ones and marks them for the loop after the reset.
  for (CGraphiqueGdiPlus* pclBase : m_elements) {
    auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
    if (pclElement->bTextureDessinee && pclElement->pclTexture) {
      pclElement->pclTexture->Release();
      pclElement->pclTexture = nullptr;
    }
  }
  // A device that cannot be reset is lost for good: the scene is drawn in software from then on.
  if (FAILED(m_pclDispositif->Reset(&parametres))) {
    LacheDispositif();
    return;
  }
  for (CGraphiqueGdiPlus* pclBase : m_elements) {
    auto* pclElement = static_cast<CElementImageD3D*>(pclBase);
    if (pclElement->bTextureDessinee && !pclElement->pclTexture)
      pclElement->pclTexture = CreateTextureFromMemory(pclElement, pclElement->bTextureDessinee);
  }
}
