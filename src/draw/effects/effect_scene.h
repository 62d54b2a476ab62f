// The drawing of a transition effect's 3D frames in software: small matrix helpers (row vectors, left-handed, as
// the effects compute their camera), the vertex of the effect mesh, the texture of the image, and a renderer that
// clears a back buffer, copies the screen picture into it, draws lit, textured, alpha-blended triangle strips of
// the mesh in perspective, and presents the result onto a device context.
#ifndef DRAW_EFFECTS_EFFECT_SCENE_H_
#define DRAW_EFFECTS_EFFECT_SCENE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/effects/off_screen_buffers.h"

namespace ox {

struct Vecteur3 {
  float x = 0, y = 0, z = 0;
};

// A 4 × 4 matrix of floats for row vectors: a point p becomes p · M.
struct Matrice4 {
  float m[4][4] = {};
  static Matrice4 Identite();
  static Matrice4 Translation(float x, float y, float z);
  // Left-handed rotations by an angle in radians about one axis.
  static Matrice4 RotationX(float a);
  static Matrice4 RotationY(float a);
  static Matrice4 RotationZ(float a);
  // The left-handed view of an eye looking at a point, with an up direction.
  static Matrice4 VueGauche(const Vecteur3& oeil, const Vecteur3& cible, const Vecteur3& haut);
  // The left-handed perspective of a vertical field of view, an aspect ratio and the near and far planes.
  static Matrice4 PerspectiveGauche(float champ, float aspect, float proche, float loin);
  Matrice4 operator*(const Matrice4& b) const;
  // The inverse; the identity when the matrix cannot be inverted.
  Matrice4 Inverse() const;
  Vecteur3 Point(const Vecteur3& p) const;      // p · M with w = 1, without the division
  Vecteur3 Direction(const Vecteur3& d) const;  // d · M with w = 0
};

Vecteur3 Normalise(const Vecteur3& v);

// One vertex of the effect mesh: position, normal, diffuse and specular colours (ARGB) and texture coordinates.
struct SommetEffet {
  float x, y, z;
  float nx, ny, nz;
  uint32_t nDiffuse;
  uint32_t nSpeculaire;
  float u, v;
};
static_assert(sizeof(SommetEffet) == 40, "a mesh vertex is 40 bytes");

// The texture of an image: power-of-two sides from 32 to 1024, the image stretched over it, in 32-bit pixels.
class CTextureEffet {
 public:
  // From the image selected into a device context; false when it cannot be made.
  bool bCree(HDC hdcImage, int32_t nLargeurImage, int32_t nHauteurImage);
  bool bValide() const { return !m_pixels.empty(); }
  int32_t nLargeur() const { return m_nLargeur; }
  int32_t nHauteur() const { return m_nHauteur; }
  // The filtered colour (0xAARRGGBB) at u, v, with wrapping addressing.
  uint32_t Echantillon(float u, float v) const;
  // The side of a texture for an image side: the smallest power of two from 32 that holds it, at most 1024.
  static int32_t nCote(int32_t nTaille);

 private:
  std::vector<uint32_t> m_pixels;
  int32_t m_nLargeur = 0;
  int32_t m_nHauteur = 0;
};

// What a frame draws the mesh with: the three matrices and the light's direction (towards the scene).
struct SceneEffet {
  Matrice4 monde;
  Matrice4 vue;
  Matrice4 projection;
  Vecteur3 directionLumiere;
};

// The back buffer of an effect and the drawing of one frame into it.
class CRenduEffet {
 public:
  bool bCree(int32_t nLargeur, int32_t nHauteur);
  void Libere();
  bool bValide() const { return m_pPixels != nullptr; }
  HDC hDC() const { return m_image.hDC; }
  int32_t nLargeur() const { return m_nLargeur; }
  int32_t nHauteur() const { return m_nHauteur; }
  ~CRenduEffet() { Libere(); }

  // Fills the whole buffer with a colour (COLORREF).
  void Efface(COLORREF couleur);
  // Draws the mesh's cells (4 vertices each, as a strip of two triangles), in order, textured and blended over
  // what the buffer holds; no depth test, no culling.
  void DessineMaillage(const SommetEffet* pSommets, int32_t nCellules, const CTextureEffet& texture,
                       const SceneEffet& scene);
  // Copies the buffer onto a device context at a place.
  void Presente(HDC hdcDestination, int32_t x, int32_t y) const;

 private:
  struct SommetProjete;
  void DessineTriangle(const SommetProjete& a, const SommetProjete& b, const SommetProjete& c,
                       const CTextureEffet& texture);

  CDCMemoire m_image;
  uint32_t* m_pPixels = nullptr;
  int32_t m_nLargeur = 0;
  int32_t m_nHauteur = 0;
};

}  // namespace ox

#endif  // DRAW_EFFECTS_EFFECT_SCENE_H_
