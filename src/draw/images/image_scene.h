// CRenduImage3D: a small three-dimensional scene of image panels seen by a camera that turns around it. It keeps
// the world, view and projection matrices and the viewport, projects panel corners to the screen, finds the
// panel under a point, fits the zoom so that every panel stays visible, and draws the panels back to front with
// GDI+. The matrices are the effects' (`ox::Matrice4`), in Direct3D 9's left-handed conventions: points are row
// vectors multiplied on the left, and a transform A followed by B is A x B. The renderers derive from it and say how
// big the surface is, where the panels go and where the images' bytes come from.
#ifndef DRAW_IMAGES_IMAGE_SCENE_H_
#define DRAW_IMAGES_IMAGE_SCENE_H_

#include <windows.h>

#include <objidl.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "draw/effects/effect_scene.h"

class CContexteDessin;

namespace ox {
struct Viewport3D {
  int32_t x = 0, y = 0, nLargeur = 0, nHauteur = 0;
  float fProfondeurMin = 0, fProfondeurMax = 0;
};

// Rz(roulis) x Rx(tangage) x Ry(lacet).
Matrice4 MatriceLacetTangageRoulis(float lacet, float tangage, float roulis);
// The point through world, view and projection, divided by w, then to the viewport: x and y in pixels, z in the
// viewport's depth range.
Vecteur3 VecteurProjette(const Vecteur3& v, const Viewport3D& viewport, const Matrice4& projection, const Matrice4& vue,
                         const Matrice4& monde);
// The grey of a panel without image.
inline constexpr uint32_t kCouleurPanneauSansImage = 0x00C0C0C0;
}  // namespace ox

// A GDI+ image, disposed of with its holder.
class CImageGdiPlus {
 public:
  explicit CImageGdiPlus(void* pclImageNative) : m_pNatif(pclImageNative) {}
  CImageGdiPlus(const CImageGdiPlus&) = delete;
  CImageGdiPlus& operator=(const CImageGdiPlus&) = delete;
  ~CImageGdiPlus();
  // Decodes a stream; null when GDI+ cannot read it.
  static CImageGdiPlus* pclDepuisFlux(IStream* pFlux);
  void* pGetNatif() const { return m_pNatif; }
  uint32_t nGetLargeur() const;
  uint32_t nGetHauteur() const;

 private:
  void* m_pNatif;
};

// A GDI+ drawing surface made on a device context; its last status is kept, not checked.
struct CContexteGdiPlus {
  void* pNatif = nullptr;
  int32_t nStatut = 0;
};

// A panel of the scene: a named image between two opposite corners, with an opacity. The scene owns its panels.
class CGraphiqueGdiPlus {
 public:
  CGraphiqueGdiPlus() = default;
  CGraphiqueGdiPlus(const CGraphiqueGdiPlus&) = delete;
  CGraphiqueGdiPlus& operator=(const CGraphiqueGdiPlus&) = delete;
  virtual ~CGraphiqueGdiPlus();

  std::wstring sNom;
  CImageGdiPlus* pclImage = nullptr;  // owned, may be null
  ox::Vecteur3 coin1;
  ox::Vecteur3 coin2;
  double dOpacite = 1.0;
  double dZoom = 1.0;
};

class CRenduImage3D {
 public:
  CRenduImage3D();
  CRenduImage3D(const CRenduImage3D&) = delete;
  CRenduImage3D& operator=(const CRenduImage3D&) = delete;
  virtual ~CRenduImage3D();

  // Viewport and camera from the current surface, then the panels placed again.
  virtual void RecalculeScene();
  virtual int32_t nGetLargeurSurface() = 0;
  virtual int32_t nGetHauteurSurface() = 0;
  // When true, panels go through the opacity matrix even when opaque.
  virtual bool bOpaciteForcee() { return false; }
  // The axis the camera turns about: false for the horizontal one (the camera rises), true for the vertical one.
  virtual bool bOrbiteHorizontale() { return false; }
  virtual bool bChargeOctetsImage(const wchar_t* pszNom, std::vector<uint8_t>& octets) = 0;
  virtual bool bLectureFichierAutorisee() = 0;
  virtual void DisposeElements() = 0;
  virtual void DessineElement(CContexteDessin& contexte, CContexteGdiPlus& graphique, CGraphiqueGdiPlus* pclElement);
  virtual void AjouteElement(CGraphiqueGdiPlus* pclElement);

  // Starts GDI+ and takes a use of Direct3D, then sets the viewport and the camera; false when either fails.
  bool bInitialise();
  void ViewportDepuisSurface();
  void MetAJourCamera();
  void DefinitEchelle(double dEchelle);
  // The largest scale from the minimum, in steps of 0.01, at which every panel stays inside the surface.
  void AjusteEchelle(double dMinimum, double dMaximum);
  void ProjettePoint(const ox::Vecteur3& point, int32_t& x, int32_t& y) const;
  void BoiteEcran(const CGraphiqueGdiPlus* pclElement, POINT& minimum, POINT& maximum) const;
  // The panel under a surface point, the nearest one when several are; -1 for none.
  int32_t nElementSous(int32_t x, int32_t y) const;
  void DessineTout(CContexteDessin& contexte);
  void VideElements();
  // A stream on the named image's bytes (the owner's, else the file's when allowed), with one reference; null
  // when there is none.
  IStream* pclOuvreSourceImage(const wchar_t* pszNom);

  // The panels in depth order, farthest (smallest z of corner 2) first; equal depths keep list order.
  std::vector<CGraphiqueGdiPlus*> ElementsParProfondeur() const;

  std::vector<CGraphiqueGdiPlus*> m_elements;
  ox::Matrice4 m_monde;
  ox::Matrice4 m_vue;
  ox::Matrice4 m_projection;
  ox::Vecteur3 m_oeil;
  ox::Vecteur3 m_cible;
  ox::Viewport3D m_viewport;
  bool m_bGdiPlusDemarre = false;
  bool m_bDirect3DPris = false;
  double m_dEchelle = 1.0;
  RECT m_surface{};
  double m_dAngle = 0.0;
};

#endif  // DRAW_IMAGES_IMAGE_SCENE_H_
