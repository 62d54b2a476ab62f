#include "draw/effects/effect_scene.h"

#include <algorithm>
#include <cmath>

#include "draw/effects/off_screen_buffers.h"

namespace ox {
namespace {

constexpr int32_t kCoteMin = 32;
constexpr int32_t kCoteMax = 1024;
constexpr float kProcheMin = 1e-4f;
// Pictures whose pixels are read and written directly, in top-down rows.
constexpr uint32_t kDibHautBas = ox::kMemoryTopDown | ox::kMemoryNoRemoteDib;

// What a frame keeps of a vertex once transformed: the clip-space position and what is interpolated.
struct Clip {
  float x, y, z, w;
  float u, v;
  float r, g, b, a;  // the lit colour and the alpha, 0 to 1
};

Clip Mix(const Clip& p, const Clip& q, float t) {
  auto m = [t](float a, float b) { return a + (b - a) * t; };
  return Clip{m(p.x, q.x), m(p.y, q.y), m(p.z, q.z), m(p.w, q.w), m(p.u, q.u),
              m(p.v, q.v), m(p.r, q.r), m(p.g, q.g), m(p.b, q.b), m(p.a, q.a)};
}

// Sutherland-Hodgman clipping of a polygon against d(v) >= 0.
template <class Distance>
int32_t ClipPlan(const Clip* entree, int32_t n, Clip* sortie, Distance distance) {
  int32_t m = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Clip& p = entree[i];
    const Clip& q = entree[(i + 1) % n];
    const float dp = distance(p), dq = distance(q);
    if (dp >= 0) sortie[m++] = p;
    if ((dp >= 0) != (dq >= 0)) sortie[m++] = Mix(p, q, dp / (dp - dq));
  }
  return m;
}

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the clamped value is never negative.
uint8_t Octet(float f) { return uint8_t(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A turn by the angle in the plane of axes i and j, from i towards j.
Matrice4 RotationPlan(int i, int j, float a) {
  Matrice4 r = Matrice4::Identite();
  const float c = std::cos(a), s = std::sin(a);
  r.m[i][i] = c;
  r.m[i][j] = s;
  r.m[j][i] = -s;
  r.m[j][j] = c;
  return r;
}
}  // namespace

Matrice4 Matrice4::Identite() {
  Matrice4 r;
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1;
  return r;
}

Matrice4 Matrice4::Translation(float x, float y, float z) {
  Matrice4 r = Identite();
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

Matrice4 Matrice4::RotationX(float a) { return RotationPlan(1, 2, a); }
Matrice4 Matrice4::RotationY(float a) { return RotationPlan(2, 0, a); }
Matrice4 Matrice4::RotationZ(float a) { return RotationPlan(0, 1, a); }

Vecteur3 Normalise(const Vecteur3& v) {
  const float n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(n > 0)) return v;
  return Vecteur3{v.x / n, v.y / n, v.z / n};
}

namespace {
Vecteur3 Croise(const Vecteur3& a, const Vecteur3& b) {
  return Vecteur3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Scalaire(const Vecteur3& a, const Vecteur3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Matrice4 Matrice4::VueGauche(const Vecteur3& oeil, const Vecteur3& cible, const Vecteur3& haut) {
  const Vecteur3 z = Normalise(Vecteur3{cible.x - oeil.x, cible.y - oeil.y, cible.z - oeil.z});
  const Vecteur3 x = Normalise(Croise(haut, z));
  const Vecteur3 y = Croise(z, x);
  Matrice4 r = Identite();
  r.m[0][0] = x.x;
  r.m[1][0] = x.y;
  r.m[2][0] = x.z;
  r.m[0][1] = y.x;
  r.m[1][1] = y.y;
  r.m[2][1] = y.z;
  r.m[0][2] = z.x;
  r.m[1][2] = z.y;
  r.m[2][2] = z.z;
  r.m[3][0] = -Scalaire(x, oeil);
  r.m[3][1] = -Scalaire(y, oeil);
  r.m[3][2] = -Scalaire(z, oeil);
  return r;
}

Matrice4 Matrice4::PerspectiveGauche(float champ, float aspect, float proche, float loin) {
  Matrice4 r;
  const float ys = 1.0f / std::tan(champ / 2);
  r.m[0][0] = ys / aspect;
  r.m[1][1] = ys;
  r.m[2][2] = loin / (loin - proche);
  r.m[2][3] = 1;
  r.m[3][2] = -proche * loin / (loin - proche);
  return r;
}

Matrice4 Matrice4::operator*(const Matrice4& b) const {
  Matrice4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Matrice4 Matrice4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting, in doubles.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1 : 0;
    }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int i = c + 1; i < 4; ++i)
      if (std::fabs(a[i][c]) > std::fabs(a[pivot][c])) pivot = i;
    if (std::fabs(a[pivot][c]) < 1e-12) return Identite();
    if (pivot != c)
      for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
    const double d = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= d;
    for (int i = 0; i < 4; ++i) {
      if (i == c) continue;
      const double f = a[i][c];
      for (int j = 0; j < 8; ++j) a[i][j] -= f * a[c][j];
    }
  }
  Matrice4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = float(a[i][j + 4]);
  return r;
}

Vecteur3 Matrice4::Point(const Vecteur3& p) const {
  return Vecteur3{p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                  p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                  p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

Vecteur3 Matrice4::Direction(const Vecteur3& d) const {
  return Vecteur3{d.x * m[0][0] + d.y * m[1][0] + d.z * m[2][0], d.x * m[0][1] + d.y * m[1][1] + d.z * m[2][1],
                  d.x * m[0][2] + d.y * m[1][2] + d.z * m[2][2]};
}

// ---- The texture

int32_t CTextureEffet::nCote(int32_t nTaille) {
  int32_t n = kCoteMin;
  while (n < nTaille && n < kCoteMax) n *= 2;
  return n;
}

bool CTextureEffet::bCree(HDC hdcImage, int32_t nLargeurImage, int32_t nHauteurImage) {
  m_pixels.clear();
  if (!hdcImage || nLargeurImage <= 0 || nHauteurImage <= 0) return false;
  int32_t w = nCote(nLargeurImage), h = nCote(nHauteurImage);
  for (int essai = 0; essai < 2; ++essai, w /= 2, h /= 2) {
    CDCMemoire texture;
    if (!texture.bCree(hdcImage, w, h, 32, kDibHautBas) || !texture.pBits) continue;
    // The image stretched over the whole texture.
    SetStretchBltMode(texture.hDC, HALFTONE);
    SetBrushOrgEx(texture.hDC, 0, 0, nullptr);
    StretchBlt(texture.hDC, 0, 0, w, h, hdcImage, 0, 0, nLargeurImage, nHauteurImage, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(texture.pBits);
    m_pixels.assign(p, p + size_t(w) * size_t(h));
    for (uint32_t& pixel : m_pixels) pixel |= 0xFF000000u;  // an opaque image
    m_nLargeur = w;
    m_nHauteur = h;
    return true;
  }
  return false;
}

namespace {
// The mix of two pixels with a weight of 0 to 256 for the second: red and blue in one word, alpha and green in the
// other.
inline uint32_t MelangePixels(uint32_t p, uint32_t q, uint32_t f) {
  const uint32_t rb = (((p & 0x00FF00FFu) * (256 - f) + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((p >> 8) & 0x00FF00FFu) * (256 - f) + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}
// The largest whole number not above x, for the texture's coordinates (well inside the range of an int).
inline int32_t Plancher(float x) {
  const int32_t n = int32_t(x);
  return float(n) > x ? n - 1 : n;
}
}  // namespace

uint32_t CTextureEffet::Echantillon(float u, float v) const {
  // Bilinear filtering between the four nearest texel centres, in 8-bit fixed point; the texture wraps, and its
  // sides are powers of two, so wrapping is a mask.
  const int32_t is = Plancher((u - float(Plancher(u))) * float(m_nLargeur * 256) - 128.0f);
  const int32_t it = Plancher((v - float(Plancher(v))) * float(m_nHauteur * 256) - 128.0f);
  const uint32_t fs = uint32_t(is & 0xFF), ft = uint32_t(it & 0xFF);
  const int32_t mx = m_nLargeur - 1, my = m_nHauteur - 1;
  const int32_t x0 = (is >> 8) & mx, x1 = ((is >> 8) + 1) & mx;
  const uint32_t* pixels = m_pixels.data();
  const uint32_t* l0 = pixels + size_t((it >> 8) & my) * size_t(m_nLargeur);
  const uint32_t* l1 = pixels + size_t(((it >> 8) + 1) & my) * size_t(m_nLargeur);
  return MelangePixels(MelangePixels(l0[x0], l0[x1], fs), MelangePixels(l1[x0], l1[x1], fs), ft);
}

// ---- The renderer

struct CRenduEffet::SommetProjete {
  float x, y;              // pixels
  float unSurW;            // 1 / w
  float u, v, r, g, b, a;  // divided by w
};

bool CRenduEffet::bCree(int32_t nLargeur, int32_t nHauteur) {
  Libere();
  if (nLargeur <= 0 || nHauteur <= 0) return false;
  if (!m_image.bCree(nullptr, nLargeur, nHauteur, 32, kDibHautBas) || !m_image.pBits) {
    Libere();
    return false;
  }
  m_pPixels = static_cast<uint32_t*>(m_image.pBits);
  m_nLargeur = nLargeur;
  m_nHauteur = nHauteur;
  return true;
}

void CRenduEffet::Libere() {
  m_image.Libere();
  m_pPixels = nullptr;
  m_nLargeur = m_nHauteur = 0;
}

void CRenduEffet::Efface(COLORREF couleur) {
  if (!m_pPixels) return;
  GdiFlush();
  const uint32_t pixel = 0xFF000000u | (uint32_t(GetRValue(couleur)) << 16) | (uint32_t(GetGValue(couleur)) << 8) |
                         uint32_t(GetBValue(couleur));
  std::fill(m_pPixels, m_pPixels + size_t(m_nLargeur) * size_t(m_nHauteur), pixel);
}

void CRenduEffet::Presente(HDC hdcDestination, int32_t x, int32_t y) const {
  if (!m_image.hDC || !hdcDestination) return;
  BitBlt(hdcDestination, x, y, m_nLargeur, m_nHauteur, m_image.hDC, 0, 0, SRCCOPY);
}

void CRenduEffet::DessineMaillage(const SommetEffet* pSommets, int32_t nCellules, const CTextureEffet& texture,
                                  const SceneEffet& scene) {
  if (!m_pPixels || !pSommets || !texture.bValide()) return;
  GdiFlush();  // what GDI drew into the buffer (the screen picture) is there before the triangles
  const Matrice4 transformation = scene.monde * scene.vue * scene.projection;
  // Light and material: a white directional light, a white ambient level and a white material, so that the
  // vertex colour (its alpha above all) modulates the texture.
  const Vecteur3 versLumiere =
      Normalise(Vecteur3{-scene.directionLumiere.x, -scene.directionLumiere.y, -scene.directionLumiere.z});
  constexpr float kAmbiant = 1.0f;
  auto Transforme = [&](const SommetEffet& s) {
    const float x = s.x, y = s.y, z = s.z;
    const auto& t = transformation.m;
    Clip c{};
    c.x = x * t[0][0] + y * t[1][0] + z * t[2][0] + t[3][0];
    c.y = x * t[0][1] + y * t[1][1] + z * t[2][1] + t[3][1];
    c.z = x * t[0][2] + y * t[1][2] + z * t[2][2] + t[3][2];
    c.w = x * t[0][3] + y * t[1][3] + z * t[2][3] + t[3][3];
    c.u = s.u;
    c.v = s.v;
    const Vecteur3 normale = Normalise(scene.monde.Direction(Vecteur3{s.nx, s.ny, s.nz}));
    const float diffus = std::max(0.0f, Scalaire(normale, versLumiere));
    auto Canal = [&](int decalage) {
      return std::min(1.0f, kAmbiant + float((s.nDiffuse >> decalage) & 0xFF) / 255.0f * diffus);
    };
    c.r = Canal(16);
    c.g = Canal(8);
    c.b = Canal(0);
    c.a = float(s.nDiffuse >> 24) / 255.0f;
    return c;
  };
  auto Projette = [&](const Clip& c) {
    SommetProjete p{};
    const float w = std::max(c.w, kProcheMin);
    p.unSurW = 1.0f / w;
    p.x = (c.x * p.unSurW + 1.0f) * 0.5f * float(m_nLargeur);
    p.y = (1.0f - c.y * p.unSurW) * 0.5f * float(m_nHauteur);
    p.u = c.u * p.unSurW;
    p.v = c.v * p.unSurW;
    p.r = c.r * p.unSurW;
    p.g = c.g * p.unSurW;
    p.b = c.b * p.unSurW;
    p.a = c.a * p.unSurW;
    return p;
  };
  for (int32_t n = 0; n < nCellules; ++n) {
    const SommetEffet* s = pSommets + size_t(n) * 4;
    const Clip c[4] = {Transforme(s[0]), Transforme(s[1]), Transforme(s[2]), Transforme(s[3])};
    // The strip's two triangles: 0 1 2 and 1 3 2.
    const int triangles[2][3] = {{0, 1, 2}, {1, 3, 2}};
    for (const auto& tri : triangles) {
      Clip a[8] = {c[tri[0]], c[tri[1]], c[tri[2]]}, b[8];
      // Between the near plane (z ≥ 0) and the far one (z ≤ w).
      int32_t m = ClipPlan(a, 3, b, [](const Clip& v) { return v.z; });
      m = ClipPlan(b, m, a, [](const Clip& v) { return v.w - v.z; });
      if (m < 3) continue;
      const SommetProjete p0 = Projette(a[0]);
      for (int32_t i = 1; i + 1 < m; ++i) DessineTriangle(p0, Projette(a[i]), Projette(a[i + 1]), texture);
    }
  }
}

void CRenduEffet::DessineTriangle(const SommetProjete& a, const SommetProjete& b0, const SommetProjete& c0,
                                  const CTextureEffet& texture) {
  // Either winding is drawn (culling is off): the vertices are put in one order.
  float aire = (b0.x - a.x) * (c0.y - a.y) - (b0.y - a.y) * (c0.x - a.x);
  if (std::fabs(aire) < 1e-8f || !std::isfinite(aire)) return;
  const SommetProjete& b = aire > 0 ? b0 : c0;
  const SommetProjete& c = aire > 0 ? c0 : b0;
  aire = std::fabs(aire);
  const float xMin = std::min({a.x, b.x, c.x}), xMax = std::max({a.x, b.x, c.x});
  const float yMin = std::min({a.y, b.y, c.y}), yMax = std::max({a.y, b.y, c.y});
  const int32_t x0 = std::max(0, int32_t(std::floor(xMin))), x1 = std::min(m_nLargeur - 1, int32_t(std::ceil(xMax)));
  const int32_t y0 = std::max(0, int32_t(std::floor(yMin))), y1 = std::min(m_nHauteur - 1, int32_t(std::ceil(yMax)));
  if (x0 > x1 || y0 > y1) return;
  // Edge functions, positive inside. A shared edge runs opposite ways in its two triangles, so exactly one of
  // them owns the pixels on it, and blended cells do not show their seams.
  struct Bord {
    float a, b, c;
    bool bProprietaire;
    float En(float x, float y) const { return a * x + b * y + c; }
  };
  auto FaitBord = [](const SommetProjete& p, const SommetProjete& q) {
    Bord e{p.y - q.y, q.x - p.x, p.x * q.y - p.y * q.x, false};
    e.bProprietaire = e.a > 0 || (e.a == 0 && e.b < 0);
    return e;
  };
  const Bord e0 = FaitBord(b, c), e1 = FaitBord(c, a), e2 = FaitBord(a, b);
  // Every interpolated quantity (divided by w) is a plane over the screen: its value at the first pixel centre
  // and its steps along x and y.
  struct Plan {
    float v, dx, dy;
  };
  const float px0 = float(x0) + 0.5f, py0 = float(y0) + 0.5f;
  auto FaitPlan = [&](float qa, float qb, float qc) {
    const float l0 = e0.En(px0, py0) / aire, l1 = e1.En(px0, py0) / aire, l2 = e2.En(px0, py0) / aire;
    return Plan{l0 * qa + l1 * qb + l2 * qc, (e0.a * qa + e1.a * qb + e2.a * qc) / aire,
                (e0.b * qa + e1.b * qb + e2.b * qc) / aire};
  };
  enum { W, U, V, R, G, B, A, kPlans };
  const Plan plans[kPlans] = {FaitPlan(a.unSurW, b.unSurW, c.unSurW),
                              FaitPlan(a.u, b.u, c.u),
                              FaitPlan(a.v, b.v, c.v),
                              FaitPlan(a.r, b.r, c.r),
                              FaitPlan(a.g, b.g, c.g),
                              FaitPlan(a.b, b.b, c.b),
                              FaitPlan(a.a, b.a, c.a)};
  for (int32_t y = y0; y <= y1; ++y) {
    const float py = float(y) + 0.5f, dy = float(y - y0);
    float w0 = e0.En(px0, py), w1 = e1.En(px0, py), w2 = e2.En(px0, py);
    float q[kPlans];
    for (int i = 0; i < kPlans; ++i) q[i] = plans[i].v + plans[i].dy * dy;
    uint32_t* ligne = m_pPixels + size_t(y) * size_t(m_nLargeur);
    for (int32_t x = x0; x <= x1; ++x, w0 += e0.a, w1 += e1.a, w2 += e2.a) {
      const bool bDedans = (w0 > 0 || (w0 == 0 && e0.bProprietaire)) && (w1 > 0 || (w1 == 0 && e1.bProprietaire)) &&
                           (w2 > 0 || (w2 == 0 && e2.bProprietaire));
      if (bDedans && q[W] > 0) {
        const float w = 1.0f / q[W];
        const uint32_t texel = texture.Echantillon(q[U] * w, q[V] * w);
        const float alpha = std::clamp(q[A] * w, 0.0f, 1.0f) * float(texel >> 24) / 255.0f;
        const float r = std::min(1.0f, q[R] * w), g = std::min(1.0f, q[G] * w), bl = std::min(1.0f, q[B] * w);
        if (alpha >= 1.0f && r >= 1.0f && g >= 1.0f && bl >= 1.0f) {
          ligne[x] = texel | 0xFF000000u;  // opaque and fully lit: the texel itself
        } else if (alpha > 0) {
          const uint32_t fond = ligne[x];
          auto Canal = [&](int decalage, float eclairage) {
            const float source = float((texel >> decalage) & 0xFF) * eclairage;
            return uint32_t(Octet((source * alpha + float((fond >> decalage) & 0xFF) * (1.0f - alpha)) / 255.0f))
                   << decalage;
          };
          ligne[x] = 0xFF000000u | Canal(16, r) | Canal(8, g) | Canal(0, bl);
        }
      }
      for (int i = 0; i < kPlans; ++i) q[i] += plans[i].dx;
    }
  }
}

}  // namespace ox
