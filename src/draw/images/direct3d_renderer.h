// CRenduImageD3D: the image list view's three-dimensional look. Up to twenty images stand as curved panels on
// the inside of a vertical cylinder; Direct3D 9 renders them into the back buffer of a device made for the
// owner's window, which is copied onto the paint's device context, and translucent selection marks go over them.
// Without a device the same scene is drawn in software, panel by panel, as trapezoids.
#ifndef DRAW_IMAGES_DIRECT3D_RENDERER_H_
#define DRAW_IMAGES_DIRECT3D_RENDERER_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/images/image_parameters.h"
#include "draw/images/image_scene.h"

struct IDirect3DDevice9;
struct IDirect3DTexture9;
class IImagePeintre;

namespace ox {
// What the renderer asks of the control that shows it.
class ProprietaireRenduImage {
 public:
  virtual ~ProprietaireRenduImage() = default;
  virtual HWND hGetHwnd() = 0;
  virtual int32_t nGetLargeur() = 0;
  virtual int32_t nGetHauteur() = 0;
  // The bytes of an image the control holds under that name.
  virtual bool bChargeOctetsImage(const wchar_t* pszNom, std::vector<uint8_t>& octets) = 0;
  // True when the control's images are loaded through the application context (then no device is made).
  virtual bool bChargementParContexte() = 0;
  // The named image through the control's image loader, with a reference for the caller; null when it fails.
  virtual IImagePeintre* pclChargeImage(const wchar_t* pszNom) = 0;
  virtual uint32_t nGetCouleurFond() = 0;
  // The control's own background painted on a device context of its client size.
  virtual void DessineFond(HDC hdc, const RECT& rect) = 0;
  virtual bool bEstLigneSelectionnee(int64_t nLigne) = 0;
  // The selection's border and fill colours when the list's selection style has colours of its own.
  virtual bool bCouleursSelection(uint32_t& nBordure, uint32_t& nFond) = 0;
  // The image drawn into a rectangle of a device context with the drawing module's painter.
  virtual void DessineImage(HDC hdc, IImagePeintre* pclImage, const RECT& rect);
};

// The process-wide 3D radius setting, in tenths; 0 keeps each renderer's radius.
void SetRayon3D(int32_t nDixiemes);
int32_t nGetRayon3D();

inline constexpr int32_t kCellulesMaillage = 47;
inline constexpr int32_t kSommetsMaillage = kCellulesMaillage * kCellulesMaillage * 4;  // 8,836
inline constexpr uint32_t kFormatSommet = 0x1D2;  // position, normal, diffuse, specular, one texture pair
inline constexpr int32_t kElementsScene = 20;
inline constexpr uint32_t kCouleurFondNonDefinie = 0xFBADC0DE;
inline constexpr uint32_t kOptionsImagePanneau = kImageOptionQuality | kImageModeStretched;
inline constexpr int32_t kTailleTextureMax = 512;

struct SommetPanneau {
  float x, y, z;
  float nx, ny, nz;
  uint32_t nDiffuse;
  uint32_t nSpeculaire;
  float u, v;
};
static_assert(sizeof(SommetPanneau) == 40);

// Bands and panels per band for a number of panels.
void GrilleDisposition(int32_t nElements, int32_t& nBandes, int32_t& nParBande);
}  // namespace ox

// A panel of the cylinder: its band, its angular position, its four corners, the image it shows and its texture.
class CElementImageD3D : public CGraphiqueGdiPlus {
 public:
  ~CElementImageD3D() override;

  std::wstring sLegende;
  double dBandeY = 0;
  double dLargeur = 0;
  double dHauteur = 0;
  double dPosition = 0;                     // degrees
  ox::Vecteur3 coin3;                       // right-bottom (corner 1 is left-bottom, corner 2 right-top)
  ox::Vecteur3 coin4;                       // left-top
  IImagePeintre* pclImageDessin = nullptr;  // one reference
  int64_t nLigne = 0;
  IDirect3DTexture9* pclTexture = nullptr;
  bool bTextureDessinee = false;  // made from a bitmap: made again after a device reset
};

class CRenduImageD3D : public CRenduImage3D {
 public:
  CRenduImageD3D();
  ~CRenduImageD3D() override;

  void RecalculeScene() override;
  int32_t nGetLargeurSurface() override;
  int32_t nGetHauteurSurface() override;
  bool bChargeOctetsImage(const wchar_t* pszNom, std::vector<uint8_t>& octets) override;
  bool bLectureFichierAutorisee() override;
  void DisposeElements() override;
  void DessineElement(CContexteDessin& contexte, CContexteGdiPlus& graphique, CGraphiqueGdiPlus* pclElement) override;

  // Takes the owner, makes the device when Direct3D can be had, then initialises the scene. A missing device is
  // no failure: the scene is then drawn in software.
  bool bInitialiseAvecChamp(ox::ProprietaireRenduImage* pclProprietaire);
  void AjouteImage(int64_t nLigne, const wchar_t* pszLegende, const wchar_t* pszNomImage, IImagePeintre* pclImage);
  IDirect3DTexture9* CreateTextureFromMemory(CElementImageD3D* pclElement, bool& bDessinee);
  // The Direct3D paint; false when there is no usable device, and the caller then draws the software pass.
  bool Peint(HDC hCible);
  bool bADispositif() const { return m_pclDispositif != nullptr; }

  double dRapportPremiereImage() const;
  // Corners 1 to 4 of a panel of that height at that angular position.
  void CoinsPanneau(double dHauteur, double dPosition, double dLargeurAngle, double dZoom, double dBandeY,
                    ox::Vecteur3 coins[4]) const;
  static void RemplitSommets(ox::SommetPanneau* pSommets, uint32_t nCouleur);
  void PlaceSommets(const CElementImageD3D* pclElement, ox::SommetPanneau* pSommets) const;
  void DessineSelections(HDC hCible);
  void DessineSelection(HDC hCible, const CElementImageD3D* pclElement);
  void GetCouleursSelection(uint32_t& nBordure, uint32_t& nFond);

  ox::ProprietaireRenduImage* m_pclProprietaire = nullptr;
  double m_dRayon = 6.2;
  uint32_t m_nCouleurFond = ox::kCouleurFondNonDefinie;
  IDirect3DDevice9* m_pclDispositif = nullptr;

 private:
  void AppliqueTransformations();
  void AppliqueMateriau();
  void CopieFondChamp();
  void DessineMaillage(CElementImageD3D* pclElement);
  void Presente(HDC hCible);
  // Drops the device; the scene is drawn in software from then on.
  void LacheDispositif();
  // The hidden window that the device renders for, made or fitted to the control's client area.
  HWND hFenetreRendu();
  bool m_bDirect3DPrisChamp = false;
  HWND m_hFenetreRendu = nullptr;
};

#endif  // DRAW_IMAGES_DIRECT3D_RENDERER_H_
