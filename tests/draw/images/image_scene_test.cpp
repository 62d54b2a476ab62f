// The scene of image panels and its Direct3D renderer: the layout on the cylinder, the camera, the hit test, the
// fit-zoom, the image sources, and the pixels of both the Direct3D paint and the software pass.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <vector>

#include "bridge/direct3d/shared_direct3d.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/images/direct3d_renderer.h"
#include "support/fake_picture.h"

namespace {

constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr uint32_t kFond = 0x00FFFFFF;  // white, as a colour code

class Picture : public ox::test::FakePicture {
 public:
  Picture(int32_t w, int32_t h) : m_w(w), m_h(h) {}
  int32_t OXTHISCALL nGetLargeur() override { return m_w; }
  int32_t OXTHISCALL nGetHauteur() override { return m_h; }
  int32_t m_w, m_h;
};

// An owner that paints every image as a red square and records where.
class Owner : public ox::ProprietaireRenduImage {
 public:
  explicit Owner(HWND fenetre, bool contexte = false) : m_fenetre(fenetre), m_contexte(contexte) {}
  HWND hGetHwnd() override { return m_fenetre; }
  int32_t nGetLargeur() override { return m_largeur; }
  int32_t nGetHauteur() override { return m_hauteur; }
  bool bChargeOctetsImage(const wchar_t* nom, std::vector<uint8_t>& octets) override {
    if (std::wstring(nom) != L"tenu") return false;
    octets = {1, 2, 3};
    return true;
  }
  bool bChargementParContexte() override { return m_contexte; }
  IImagePeintre* pclChargeImage(const wchar_t*) override { return nullptr; }
  uint32_t nGetCouleurFond() override { return kFond; }
  void DessineFond(HDC hdc, const RECT& rect) override {
    const ox::GdiObject<HBRUSH> pinceau(CreateSolidBrush(RGB(255, 255, 255)));
    FillRect(hdc, &rect, pinceau.get());
  }
  bool bEstLigneSelectionnee(int64_t) override { return false; }
  bool bCouleursSelection(uint32_t&, uint32_t&) override { return false; }
  void DessineImage(HDC hdc, IImagePeintre*, const RECT& rect) override {
    dessins.push_back(rect);
    const ox::GdiObject<HBRUSH> pinceau(CreateSolidBrush(kRouge));
    FillRect(hdc, &rect, pinceau.get());
  }

  HWND m_fenetre;
  bool m_contexte;
  int32_t m_largeur = 400;
  int32_t m_hauteur = 300;
  std::vector<RECT> dessins;
};

struct Window {
  Window() {
    hwnd =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  }
  ~Window() { DestroyWindow(hwnd); }
  HWND hwnd;
};

// A scene with panels whose corners the test sets itself.
class FlatScene : public CRenduImage3D {
 public:
  int32_t nGetLargeurSurface() override { return w; }
  int32_t nGetHauteurSurface() override { return h; }
  bool bChargeOctetsImage(const wchar_t*, std::vector<uint8_t>&) override { return false; }
  bool bLectureFichierAutorisee() override { return false; }
  void DisposeElements() override {}
  CGraphiqueGdiPlus* Panel(ox::Vecteur3 a, ox::Vecteur3 b) {
    auto* p = new CGraphiqueGdiPlus;
    p->coin1 = a;
    p->coin2 = b;
    AjouteElement(p);
    return p;
  }
  int32_t w = 400, h = 300;
};

// The renderer filled with panels of one picture.
void Remplit(CRenduImageD3D& rendu, Picture& image, int32_t n) {
  rendu.VideElements();
  for (int32_t i = 0; i < n; ++i) rendu.AjouteImage(i, L"", L"", &image);
  rendu.RecalculeScene();
  rendu.AjusteEchelle(0.7, 1.4);
}

COLORREF PixelAuCentre(CRenduImageD3D& rendu, HDC dc, size_t i) {
  POINT a, b;
  rendu.BoiteEcran(rendu.m_elements[i], a, b);
  return GetPixel(dc, (a.x + b.x) / 2, (a.y + b.y) / 2);
}

struct Bitmap {
  explicit Bitmap(int w, int h) : dc(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bmp.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    old = SelectObject(dc.get(), bmp.get());
    const RECT r{0, 0, w, h};
    FillRect(dc.get(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  ~Bitmap() { SelectObject(dc.get(), old); }
  ox::MemoryDc dc;
  ox::GdiObject<HBITMAP> bmp;
  HGDIOBJ old;
};

// The software pass draws each panel's image as a trapezoid, over a surface of the background.
void SoftwarePass() {
  Window fenetre;
  Owner owner(fenetre.hwnd, true);  // images through the application context: no device
  const int32_t usages = ox::nUsagesDirect3D();
  {
    CRenduImageD3D rendu;
    rendu.bInitialiseAvecChamp(&owner);
    EXPECT_FALSE(rendu.bADispositif());
    Picture image(100, 100);
    Remplit(rendu, image, 3);
    Bitmap cible(400, 300);
    EXPECT_FALSE(rendu.Peint(cible.dc.get()));
    CContexteDessin contexte(cible.dc.get(), POINT{0, 0}, 0);
    rendu.DessineTout(contexte);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(PixelAuCentre(rendu, cible.dc.get(), i), kRouge) << i;
    EXPECT_EQ(GetPixel(cible.dc.get(), 2, 2), RGB(0, 0, 0));
  }
  EXPECT_EQ(ox::nUsagesDirect3D(), usages);
}

// GDI+ and Direct3D keep GDI objects of their own from their first drawing on.
TEST(WarmUp, SoftwarePass) { SoftwarePass(); }

// With a device, the panels are rendered through Direct3D and copied onto the target.
void Direct3DPaint() {
  Window fenetre;
  Owner owner(fenetre.hwnd);
  const int32_t usages = ox::nUsagesDirect3D();
  {
    CRenduImageD3D rendu;
    rendu.m_nCouleurFond = kFond;
    rendu.bInitialiseAvecChamp(&owner);
    if (!rendu.bADispositif()) GTEST_SKIP() << "no Direct3D device on this display";
    Picture image(1000, 300);
    Remplit(rendu, image, 3);
    // The texture is drawn from the image, at most 512 wide.
    ASSERT_FALSE(owner.dessins.empty());
    EXPECT_EQ(owner.dessins[0].right, 512);
    EXPECT_EQ(owner.dessins[0].bottom, 300);
    auto* e0 = static_cast<CElementImageD3D*>(rendu.m_elements[0]);
    ASSERT_NE(e0->pclTexture, nullptr);
    EXPECT_TRUE(e0->bTextureDessinee);
    Bitmap cible(400, 300);
    ASSERT_TRUE(rendu.Peint(cible.dc.get()));
    for (size_t i = 0; i < 3; ++i) {
      const COLORREF c = PixelAuCentre(rendu, cible.dc.get(), i);
      EXPECT_GT(GetRValue(c), 200) << i;
      EXPECT_LT(GetGValue(c), 60) << i;
    }
    // The background is the owner's.
    EXPECT_EQ(GetPixel(cible.dc.get(), 2, 2), RGB(255, 255, 255));
    // A resize resets the device and makes the drawn textures again.
    owner.m_largeur = 300;
    rendu.RecalculeScene();
    ASSERT_TRUE(rendu.bADispositif());
    EXPECT_NE(e0->pclTexture, nullptr);
    EXPECT_TRUE(rendu.Peint(cible.dc.get()));
  }
  // The renderer's uses of Direct3D go back with it.
  EXPECT_EQ(ox::nUsagesDirect3D(), usages);
}

TEST(WarmUp, Direct3DPaint) { Direct3DPaint(); }

TEST(ImageScene, GridOfBandsAndPanelPositions) {
  struct Cas {
    int32_t n, bandes, parBande;
  } cas[] = {{1, 1, 4}, {4, 1, 4}, {5, 2, 4}, {8, 2, 4}, {9, 3, 4}, {12, 3, 4}, {13, 4, 5}, {20, 4, 5}};
  for (const Cas& c : cas) {
    int32_t b, p;
    ox::GrilleDisposition(c.n, b, p);
    EXPECT_EQ(b, c.bandes) << c.n;
    EXPECT_EQ(p, c.parBande) << c.n;
  }
  Window fenetre;
  Owner owner(fenetre.hwnd, true);
  CRenduImageD3D rendu;
  rendu.bInitialiseAvecChamp(&owner);
  Picture carre(100, 100), large(400, 200);
  Remplit(rendu, carre, 3);
  ASSERT_EQ(rendu.m_elements.size(), 3u);
  const double positions[] = {-30, -10, 10};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<CElementImageD3D*>(rendu.m_elements[size_t(i)])->dPosition, positions[i]);
  // Thirteen panels: four bands of five, from -40 degrees, the first band at the top.
  Remplit(rendu, carre, 13);
  auto* e5 = static_cast<CElementImageD3D*>(rendu.m_elements[5]);
  EXPECT_EQ(e5->dPosition, -40.0);
  EXPECT_LT(e5->dBandeY, static_cast<CElementImageD3D*>(rendu.m_elements[0])->dBandeY);
  // A first image twice as wide as high: panels 1.0 high, bands 1.1 apart.
  Remplit(rendu, large, 5);
  auto* e0 = static_cast<CElementImageD3D*>(rendu.m_elements[0]);
  EXPECT_DOUBLE_EQ(e0->dHauteur, 1.0);
  EXPECT_NEAR(e0->dBandeY, 0.55, 1e-9);
  EXPECT_NEAR(static_cast<CElementImageD3D*>(rendu.m_elements[4])->dBandeY, -0.55, 1e-9);
  // Position 0 lies at the origin, the edges curve toward the camera.
  ox::Vecteur3 coins[4];
  rendu.CoinsPanneau(2.0, 0, 19.0, 1.0, 0, coins);
  EXPECT_NEAR(coins[0].x, -coins[1].x, 1e-5);
  EXPECT_GT(coins[0].z, 0.0f);
  EXPECT_NEAR(coins[1].y, 1.0f, 1e-6);
  // The radius setting in tenths; 0 keeps the current radius.
  ox::SetRayon3D(62);
  rendu.m_dRayon = 1.0;
  rendu.DisposeElements();
  EXPECT_DOUBLE_EQ(rendu.m_dRayon, 6.2);
  ox::SetRayon3D(0);
  rendu.m_dRayon = 3.0;
  rendu.DisposeElements();
  EXPECT_DOUBLE_EQ(rendu.m_dRayon, 3.0);
}

TEST(ImageScene, MeshVerticesFadeAtTopAndBottom) {
  std::vector<ox::SommetPanneau> sommets(ox::kSommetsMaillage);
  CRenduImageD3D::RemplitSommets(sommets.data(), 0x00FFFFFF);
  CRenduImageD3D rendu;
  CElementImageD3D panneau;
  panneau.dHauteur = 2.0;
  rendu.PlaceSommets(&panneau, sommets.data());
  EXPECT_EQ(sommets[0].nDiffuse, 0x40FFFFFFu);
  EXPECT_EQ(sommets[4 * 47 * 23].nDiffuse, 0xFFFFFFFFu);
  EXPECT_EQ(sommets[ox::kSommetsMaillage - 1].nDiffuse, 0x40FFFFFFu);
  EXPECT_FLOAT_EQ(sommets[4].u, 1.0f / 47);
  EXPECT_FLOAT_EQ(sommets[2].v, -1.0f / 47);
  // The cells join: the right edge of one is the left edge of the next.
  EXPECT_FLOAT_EQ(sommets[1].x, sommets[4].x);
  EXPECT_FLOAT_EQ(sommets[1].z, sommets[4].z);
}

TEST(ImageScene, CameraWorldAndMatrices) {
  FlatScene scene;
  scene.w = 400;
  scene.h = 100;
  scene.ViewportDepuisSurface();
  scene.DefinitEchelle(0.9);
  EXPECT_FLOAT_EQ(scene.m_monde.m[0][0], 0.45f);
  EXPECT_FLOAT_EQ(scene.m_monde.m[1][1], 1.8f);
  scene.h = 0;
  scene.ViewportDepuisSurface();
  scene.MetAJourCamera();
  EXPECT_FLOAT_EQ(scene.m_monde.m[0][0], 0.9f);
  EXPECT_FLOAT_EQ(scene.m_oeil.z, 10.0f);
  // The camera's view can be inverted: the view times its inverse is the identity.
  const ox::Matrice4 produit = scene.m_vue * scene.m_vue.Inverse();
  for (int l = 0; l < 4; ++l)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(produit.m[l][c], l == c ? 1.0f : 0.0f, 1e-5);
  // The orbit: turning by 90 degrees about the horizontal axis puts the eye above the scene.
  scene.m_dAngle = 90;
  scene.MetAJourCamera();
  EXPECT_NEAR(scene.m_oeil.y, 10.0f, 1e-4);
  EXPECT_NEAR(scene.m_oeil.z, 0.0f, 1e-4);
  scene.m_dAngle = 0;
  // The centre of the scene projects to the centre of the surface.
  scene.h = 300;
  scene.ViewportDepuisSurface();
  scene.MetAJourCamera();
  int32_t x, y;
  scene.ProjettePoint({0, 0, -1}, x, y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 150);
}

// A rotation turns the plane of two axes and keeps the third: a quarter turn about X takes Y to Z, about Y takes
// Z to X and about Z takes X to Y, each row the image of its axis.
TEST(ImageScene, EachRotationTurnsOnePlaneAndKeepsItsAxis) {
  struct Case {
    ox::Matrice4 (*rotation)(float);
    int from, to, axis;
  };
  constexpr float kQuarter = 1.57079633f;
  for (const Case c : {Case{&ox::Matrice4::RotationX, 1, 2, 0}, Case{&ox::Matrice4::RotationY, 2, 0, 1},
                       Case{&ox::Matrice4::RotationZ, 0, 1, 2}}) {
    const ox::Matrice4 r = c.rotation(kQuarter);
    EXPECT_NEAR(r.m[c.from][c.to], 1.0f, 1e-6) << c.axis;
    EXPECT_NEAR(r.m[c.to][c.from], -1.0f, 1e-6) << c.axis;
    EXPECT_NEAR(r.m[c.from][c.from], 0.0f, 1e-6) << c.axis;
    EXPECT_NEAR(r.m[c.to][c.to], 0.0f, 1e-6) << c.axis;
    EXPECT_NEAR(r.m[c.axis][c.axis], 1.0f, 1e-6) << c.axis;
    EXPECT_NEAR(r.m[3][3], 1.0f, 1e-6) << c.axis;
  }
}

TEST(ImageScene, HitTestAndFitZoom) {
  FlatScene scene;
  scene.ViewportDepuisSurface();
  scene.MetAJourCamera();
  EXPECT_EQ(scene.nElementSous(200, 150), -1);
  scene.Panel({-1, -1, 0}, {1, 1, 0});
  scene.Panel({-1, -1, 0}, {1, 1, 0});  // same depth: the earlier one wins
  EXPECT_EQ(scene.nElementSous(200, 150), 0);
  scene.Panel({-0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f});  // nearer
  EXPECT_EQ(scene.nElementSous(200, 150), 2);
  EXPECT_EQ(scene.nElementSous(5, 5), -1);
  // Fits: the scale grows until a panel would leave the surface.
  scene.AjusteEchelle(0.7, 1.4);
  EXPECT_GT(scene.m_dEchelle, 0.7);
  EXPECT_LE(scene.m_dEchelle, 1.4 + 1e-9);
  // Panels that never fit keep the minimum.
  scene.Panel({-50, -50, 0}, {50, 50, 0});
  scene.AjusteEchelle(0.7, 1.4);
  EXPECT_DOUBLE_EQ(scene.m_dEchelle, 0.7);
  // One panel: nothing happens.
  FlatScene seul;
  seul.Panel({-1, -1, 0}, {1, 1, 0});
  seul.DefinitEchelle(1.0);
  seul.AjusteEchelle(0.7, 1.4);
  EXPECT_DOUBLE_EQ(seul.m_dEchelle, 1.0);
}

TEST(ImageScene, ImageSourcesFromTheOwnerOnly) {
  Window fenetre;
  Owner owner(fenetre.hwnd, false);
  CRenduImageD3D rendu;
  rendu.m_pclProprietaire = &owner;
  EXPECT_EQ(rendu.pclOuvreSourceImage(nullptr), nullptr);
  EXPECT_EQ(rendu.pclOuvreSourceImage(L""), nullptr);
  // Not held and no file reading allowed.
  EXPECT_EQ(rendu.pclOuvreSourceImage(L"C:\\windows\\win.ini"), nullptr);
  const ox::ComPtr<IStream> flux(rendu.pclOuvreSourceImage(L"tenu"));
  ASSERT_TRUE(flux);
  uint8_t octets[8] = {};
  ULONG lus = 0;
  flux->Read(octets, sizeof(octets), &lus);
  EXPECT_EQ(lus, 3u);
  EXPECT_EQ(octets[2], 3);
}

TEST(ImageScene, SoftwarePassDrawsThePanels) { SoftwarePass(); }

TEST(ImageScene, Direct3DPaintDrawsThePanels) { Direct3DPaint(); }

// Each panel's bitmap takes the background colour before its image; the target outside the panels keeps its own.
TEST(ImageScene, TheSoftwarePassFillsThePanelsBitmapsAndLeavesTheTarget) {
  Window fenetre;
  Owner owner(fenetre.hwnd, true);
  CRenduImageD3D rendu;
  rendu.bInitialiseAvecChamp(&owner);
  rendu.m_nCouleurFond = 0x0000FF00;  // green, as a colour code
  Picture image(100, 100);
  Remplit(rendu, image, 3);
  Bitmap cible(400, 300);
  CContexteDessin contexte(cible.dc.get(), POINT{0, 0}, 0);
  rendu.DessineTout(contexte);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(PixelAuCentre(rendu, cible.dc.get(), i), kRouge) << i;
  EXPECT_EQ(GetPixel(cible.dc.get(), 2, 2), RGB(0, 0, 0));
}

}  // namespace
