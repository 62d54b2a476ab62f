// The frames of a transition effect: the camera that makes one unit of the mesh span the target rectangle, the
// mesh of each kind at a progress, the per-frame options (fly-in, rotation, alpha) and the drawing of a frame.
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "core/geometry/rectangle.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/transition_effect.h"

namespace {

// The single-precision π that the effects' angles use.
constexpr float kPi = 3.1415927f;
constexpr double kPiD = 3.1415927;
// The full vertical angle of view; PlaceCamera uses its half, kPi / 8, for the camera's distance.
constexpr float kChamp = kPi / 4;
constexpr float kProche = 0.1f;
constexpr float kLoin = 100.0f;
constexpr float kProfondeurVol = -50.0f;
// At usual camera distances this lies behind the camera, which looks from positive z towards z =
// 0, so the cell is not seen.
constexpr float kProfondeurCachee = 1000.0f;
constexpr float kProfondeurDepartTourbillon = -5.0f;
// The largest value of rand() in the Windows C runtime, so that rand() / kAleaMax runs from 0 to
// 1.
constexpr float kAleaMax = 32767.0f;
constexpr uint32_t kBlanc = 0x00FFFFFF;
constexpr COLORREF kFond = RGB(255, 255, 255);
constexpr float kCellule = 1.0f / ox::kEffectGrid;

// The grid column and row of a vertex of the mesh.
int32_t nColonne(int32_t nSommet) { return (nSommet / 4) % ox::kEffectGrid + (nSommet & 1); }
// Bit 0 of the vertex number steps one column on and bit 1 one row on. Vertex 7 is corner 3 of
// cell 1, so it lies at column 2, row 1.
int32_t nRangee(int32_t nSommet) { return (nSommet / 4) / ox::kEffectGrid + ((nSommet >> 1) & 1); }

void SetAlpha(uint32_t& couleur, uint8_t nAlpha) { couleur = (couleur & 0x00FFFFFFu) | (uint32_t(nAlpha) << 24); }

// Every vertex of a cell on a square of a side from its vertex 0, at one depth.
void Carre(ox::SommetEffet* s, float x, float y, float z, float cote) {
  // The corner order must match the bits that nColonne and nRangee read: 1 is one side along x, 2
  // one side along y, 3 both.
  s[0].x = x, s[0].y = y;
  s[1].x = x + cote, s[1].y = y;
  s[2].x = x, s[2].y = y + cote;
  s[3].x = x + cote, s[3].y = y + cote;
  for (int k = 0; k < 4; ++k) s[k].z = z;
}

}  // namespace

// Follows the ray from the camera through a pixel of the zone to the plane at depth z. It reads
// the view and projection matrices, so PlaceCamera must have set them.
ox::Vecteur3 CEffet::PointVu(float xPixel, float yPixel, float z) const {
  const float W = float(nLargeur(rcZone)), H = float(nHauteur(rcZone));
  // Pixels become -1 to 1 with y turned upwards: in a zone 800 wide, x = 0, 400 and 800 give -1, 0
  // and 1.
  const float X = 2 * xPixel / W - 1, Y = 1 - 2 * yPixel / H;
  const ox::Matrice4 inverse = m_scene.vue.Inverse();
  ox::Vecteur3 direction = ox::Normalise(
      inverse.Direction(ox::Vecteur3{X / m_scene.projection.m[0][0], Y / m_scene.projection.m[1][1], 1.0f}));
  const ox::Vecteur3 depart{inverse.m[3][0], inverse.m[3][1], inverse.m[3][2]};
  // A ray parallel to the plane would divide by zero below, so it gets a slight slope.
  if (direction.z == 0 || std::isnan(direction.z)) direction.z = 0.01f;
  const float k = (z - depart.z) / direction.z;
  return ox::Vecteur3{depart.x + k * direction.x, depart.y + k * direction.y, depart.z + k * direction.z};
}

void CEffet::PlaceCamera() {
  const RECT cible = pInfo ? pInfo->rcFenetre : rcZone;
  const float W = float(nLargeur(rcZone)), H = float(nHauteur(rcZone));
  const float w = float(std::max(1, nLargeur(cible))), h = float(std::max(1, nHauteur(cible)));
  const float sx = W / w, sy = H / h;
  // At this distance the view is sy units high at depth 0, so one unit equals the target's height.
  // A zone 600 high with a target 200 high gives sy = 3 and D of about 3.62.
  const float D = (0.5f / std::tan(kPi / 8)) * sy;
  m_oeil = ox::Vecteur3{0, 0, D};
  m_cible = ox::Vecteur3{0, 0, 0};
  m_scene.vue = ox::Matrice4::VueGauche(m_oeil, m_cible, ox::Vecteur3{0, 1, 0});
  // The ratio is sx / sy rather than that of the zone in pixels, so a unit of x equals the
  // target's width even when the target is not square.
  m_scene.projection = ox::Matrice4::PerspectiveGauche(kChamp, sx / sy, kProche, kLoin);
  m_scene.monde = ox::Matrice4::Identite();
  // The view and projection above must be in place before this call.
  const ox::Vecteur3 q = PointVu(float(cible.left - rcZone.left), float(cible.top - rcZone.top), 0);
  // The mesh runs from 0 to 1, so this lays it from q - 1 to q, with vertex (1, 1) on the target's
  // top-left corner.
  m_scene.monde = ox::Matrice4::Translation(q.x - 1, q.y - 1, 0);
  m_scene.directionLumiere = ox::Normalise(ox::Vecteur3{-0.3f, 1.78f, 1.0f});
}

// Sets the flight offset, the angles and the alpha for progress p. Offset and angles shrink to
// zero at p = 1, so the mesh ends in place.
void CEffet::ReglePas(double p) {
  const uint32_t nGenre = nCode & ox::kEffectKindMask;
  // The whirl works out its own flight in AppliqueTourbillon and takes no rotation from here.
  if (nGenre != ox::kEffectKindWhirl) {
    if ((nCode & ox::kEffectFlyIn) && pInfo) {
      const RECT& o = pInfo->rcOrigine;
      // The origin's centre, in whole pixels of the zone.
      const int32_t nCentreX = (o.left + o.right) / 2 - rcZone.left, nCentreY = (o.top + o.bottom) / 2 - rcZone.top;
      const ox::Vecteur3 f = PointVu(float(nCentreX), float(nCentreY), kProfondeurVol);
      // The square makes the flight fast at first and slow at the end: at p = 0.5 a quarter of the
      // way is left.
      const double k = (1 - p) * (1 - p);
      adVol[0] = f.x * k;
      adVol[1] = f.y * k;
      adVol[2] = f.z * k;
    }
    switch (nCode & ox::kEffectRotationMask) {
      case ox::kEffectRotationSpin:
        // Index 0 turns about y, 1 about x and 2 about z, as AppliqueOptions reads them. At p =
        // 0.5 these are half a turn, -45 degrees and 0.1 radian.
        adAngles[0] = 2 * kPiD * (1 - p);
        adAngles[1] = -kPiD * (1 - p) / 2;
        adAngles[2] = (1 - p) / 5;
        break;
      case ox::kEffectRotationTumble:
        adAngles[1] = 4 * kPiD * (1 - p);
        break;
      case ox::kEffectRotationTurn:
        adAngles[0] = kPiD * (1 - p) / 2;
        break;
      default:
        break;
    }
  }
  switch (nCode & ox::kEffectAlphaMask) {
    case ox::kEffectAlphaRise:
      // Runs from 50 to 205, so this mode is never fully clear or fully opaque.
      nAlpha = uint8_t(155 * p + 50);
      break;
    case ox::kEffectAlphaFade:
      nAlpha = uint8_t(255 * p);
      break;
    case ox::kEffectAlphaHalf:
      nAlpha = 128;
      break;
    default:
      break;
  }
}

// Builds the flat grid, reads the options, fixes texture and alpha, then bends the grid. Cells do
// not share vertices, so a kind can move them apart.
bool CEffet::bRemplitMaillage(double p) {
  m_sommets.assign(size_t(ox::kEffectVertices), ox::SommetEffet{});
  for (int32_t i = 0; i < ox::kEffectVertices; ++i) {
    ox::SommetEffet& s = m_sommets[size_t(i)];
    s.x = float(nColonne(i)) * kCellule;
    s.y = float(nRangee(i)) * kCellule;
    s.z = 0;
    s.nx = 0, s.ny = 0, s.nz = 1;
    s.nDiffuse = kBlanc | (uint32_t(nAlpha) << 24);
    s.nSpeculaire = 0;
  }
  // Comes before the next loop because it may change nAlpha.
  ReglePas(p);
  // The texture scales are those the options chose for this frame (a flip turns them at its half).
  for (ox::SommetEffet& s : m_sommets) {
    // Taken from the flat positions, before AppliqueGenre moves the vertices, so each cell keeps
    // its piece of the picture.
    s.u = fEchelleU * s.x;
    s.v = fEchelleV * s.y;
    SetAlpha(s.nDiffuse, nAlpha);
    SetAlpha(s.nSpeculaire, nAlpha);
  }
  AppliqueGenre(p);
  // The last frame skips the options and shows the mesh exactly where its kind leaves it.
  if (p < 1) AppliqueOptions(p);
  return true;
}

// Most kinds blend a starting shape with weight q and the flat grid with weight p, so p = 1 gives
// the flat picture.
void CEffet::AppliqueGenre(double p) {
  const float fp = float(p), q = float(1 - p);
  const uint32_t nGenre = nCode & ox::kEffectKindMask;
  if (nGenre == ox::kEffectKindWhirl) {
    AppliqueTourbillon(p);
    return;
  }
  if (nGenre == ox::kEffectKindCorners) {
    const float cote = fp / ox::kEffectGrid;
    for (int32_t n = 0; n < ox::kEffectCells; ++n) {
      const int32_t r = n / ox::kEffectGrid, c = n % ox::kEffectGrid;
      // Even columns start at x = 1 and odd ones at 0, and rows likewise, so the cells grow out of
      // the four corners.
      const float ex = (c % 2 == 0) ? 1 - cote : 0, ey = (r % 2 == 0) ? 1 - cote : 0;
      Carre(&m_sommets[size_t(n) * 4], float(c) * fp / ox::kEffectGrid + q * ex,
            float(r) * fp / ox::kEffectGrid + q * ey, 0, cote);
    }
    return;
  }
  if (nGenre == ox::kEffectKindRoll) {
    const int32_t nRang = int32_t(ox::kEffectGrid * p);
    for (int32_t i = 0; i < ox::kEffectVertices; ++i) {
      const int32_t r = (i / 4) / ox::kEffectGrid;
      const bool bBas = ((i >> 1) & 1) != 0;  // the vertex on the row's far edge (grid row r + 1)
      // Rows before nRang lie in place, row nRang stretches to y = 1, and later rows are flat on
      // that edge. With ten rows and p = 0.5, row 5 spans 0.5 to 1.
      if (r > nRang || (r == nRang && bBas)) m_sommets[size_t(i)].y = 1;
    }
    return;
  }
  for (int32_t i = 0; i < ox::kEffectVertices; ++i) {
    ox::SommetEffet& s = m_sommets[size_t(i)];
    const float gx = float(nColonne(i)), gy = float(nRangee(i));
    switch (nGenre) {
      case ox::kEffectKindCylinder: {
        // The columns make one full turn from -π to π: the outer two meet at depth -1 and the
        // middle one touches depth 0.
        const float theta = 2 * kPi * gx / ox::kEffectGrid - kPi;
        const float cx = 0.5f + 0.5f * std::sin(theta), cy = gy / ox::kEffectGrid, cz = 0.5f * std::cos(theta) - 0.5f;
        s.x = s.x * fp + cx * q;
        s.y = s.y * fp + cy * q;
        s.z = s.z * fp + cz * q;
        break;
      }
      case ox::kEffectKindRipple:
        // Waves run out from vertex (0, 0), and their height of 0.3 * q dies away with progress.
        s.z -= std::sin((kPi / 4) * std::sqrt(gx * gx + gy * gy + q)) * 0.3f * q;
        break;
      case ox::kEffectKindDome: {
        const float theta = kPi * gy / ox::kEffectGrid;
        // Rows run from pole to pole of a sphere of radius 0.5, and rho is the radius of the
        // circle at that row. The columns cover half a turn, which gives a half sphere bulging
        // towards negative z.
        const float rho = 0.5f * std::sin(theta);
        const float dy = 0.5f - 0.5f * std::cos(theta);
        const float phi = -kPi / 2 - kPi * gx / ox::kEffectGrid;
        const float dx = 0.5f + rho * std::sin(phi), dz = rho * std::cos(phi) - 0.5f;
        s.x = s.x * fp + dx * q;
        s.y = s.y * fp + dy * q;
        s.z = s.z * fp + dz * q;
        break;
      }
      case ox::kEffectKindZoom: {
        // A plain 0.5 * q would keep the shrunken mesh centred; the cosine makes it swing along
        // the diagonal as it grows.
        const float o = 0.5f * q * std::cos(10 * fp);
        s.x = o + gx * fp / ox::kEffectGrid;
        s.y = o + gy * fp / ox::kEffectGrid;
        s.z = -5 * q;
        break;
      }
      case ox::kEffectKindFold: {
        // Folds along the middle column: at p = 0 all columns share x = 0.5 with the middle at
        // depth -0.5, and at p = 1 the sheet is flat.
        const float a = kPi * q / 2, u = gx / ox::kEffectGrid - 0.5f;
        s.x = 0.5f + u * std::cos(a);
        s.z -= std::sin(a) * (0.5f - std::fabs(u));
        break;
      }
      case ox::kEffectKindRing: {
        // The band between the radii is 0.2 wide at every p, so the division below is never by
        // zero. At p = 0.5 it runs from about 0.254 to 0.454; at p = 1 its inner edge reaches the
        // mesh corners.
        const float d1 = (std::sqrt(2.0f) / 2 + 0.2f) * fp, d0 = (std::sqrt(2.0f) / 2) * fp - 0.2f * q;
        const float d = std::hypot(s.x - 0.5f, s.y - 0.5f);
        if (d > d1) {
          SetAlpha(s.nDiffuse, 0);
        } else if (d >= d0) {
          const float w = (d1 - d) / (d1 - d0);
          // Alpha climbs from 0 at the outer radius to nAlpha at the inner one; vertices further
          // in are left as they are.
          SetAlpha(s.nDiffuse, uint8_t(w * float(nAlpha)));
          s.z += 0.2f * std::sin(w * kPi) * std::sqrt(q);
        }
        break;
      }
      case ox::kEffectKindBend: {
        // 15 degrees in radians, less as p grows. At p = 0 the last row is pushed back by sin(15°)
        // + 0.3, about 0.56.
        const float b = 15 * kPi * q / 180;
        s.z -= std::sin(gy * b / ox::kEffectGrid) + 0.3f * q;
        // This kind sets its own alpha, whatever the alpha option chose.
        const uint8_t a = uint8_t(155 * p + 50);
        SetAlpha(s.nDiffuse, a);
        SetAlpha(s.nSpeculaire, a);
        break;
      }
      default:
        break;
    }
  }
}

void CEffet::CreeTourbillon() {
  m_particules.assign(size_t(ox::kEffectCells), ParticuleTourbillon{});
  // With a fly-in the depth comes from the flight instead.
  const float fDepart = (nCode & ox::kEffectFlyIn) ? 0.0f : kProfondeurDepartTourbillon;
  for (int32_t n = 0; n < ox::kEffectCells; ++n) {
    ParticuleTourbillon& particule = m_particules[size_t(n)];
    // The cell's column and row from the grid's middle one.
    const int32_t nColonne = n % ox::kEffectGrid - ox::kEffectGrid / 2;
    const int32_t nLigne = n / ox::kEffectGrid - ox::kEffectGrid / 2;
    const double dx = nColonne, dy = nLigne;
    const double rho = std::sqrt(dx * dx + dy * dy);
    double fin = rho > 0 ? std::acos(dx / rho) : 0.0;
    // acos gives only 0 to π, so cells with a negative dy take the mirrored angle: dx = 0, dy = -1
    // gives 3π/2.
    if (dy < 0) fin = 2 * kPiD - fin;
    const double debut = 2 * kPiD * rand() / kAleaMax;
    // Keeps the end angle at or above the start, so every cell turns the same way, by at most one
    // full turn.
    if (debut > fin) fin += 2 * kPiD;
    particule.dAngleDebut = debut;
    particule.dAngleFin = fin;
    particule.fRayonDebut = 0;
    particule.fRayonFin = float(rho / ox::kEffectGrid);
    particule.fProfondeurDebut = fDepart;
    particule.fProfondeurFin = 0;
    // Starts fall in 0 to 0.5 and ends in 0.8 to 1, so a cell travels for at least 0.3 and the
    // division in AppliqueTourbillon has no zero divisor.
    particule.fTempsDebut = 0.5f * float(rand()) / kAleaMax;
    particule.fTempsFin = 0.8f + 0.2f * float(rand()) / kAleaMax;
  }
}

void CEffet::AppliqueTourbillon(double p) {
  // The random paths are drawn once and kept; new ones for each frame would make the cells jump.
  if (m_particules.size() != size_t(ox::kEffectCells)) CreeTourbillon();
  ox::Vecteur3 vol{};
  if ((nCode & ox::kEffectFlyIn) && pInfo) {
    const RECT& o = pInfo->rcOrigine;
    const int32_t nCentreX = (o.left + o.right) / 2 - rcZone.left, nCentreY = (o.top + o.bottom) / 2 - rcZone.top;
    vol = PointVu(float(nCentreX), float(nCentreY), kProfondeurVol);
  }
  for (int32_t n = 0; n < ox::kEffectCells; ++n) {
    const ParticuleTourbillon& particule = m_particules[size_t(n)];
    ox::SommetEffet* s = &m_sommets[size_t(n) * 4];
    if (p < particule.fTempsDebut) {
      for (int k = 0; k < 4; ++k) s[k].z = kProfondeurCachee;
      continue;
    }
    double t = (p - particule.fTempsDebut) / (particule.fTempsFin - particule.fTempsDebut);
    // The grid position set by bRemplitMaillage stands for a cell that has arrived.
    float x = s[0].x, y = s[0].y, z = 0;
    if (p < particule.fTempsFin) {
      const double u = 1 - t;
      const double rayon = particule.fRayonDebut * u + particule.fRayonFin * t;
      const double angle = particule.dAngleDebut * u + particule.dAngleFin * t;
      x = float(0.5 + rayon * std::cos(angle));
      y = float(0.5 + rayon * std::sin(angle));
      z = float(particule.fProfondeurDebut * u + particule.fProfondeurFin * t);
    } else {
      // Ends the growth and the flight: the cell gets its full side and no share of vol.
      t = 1;
    }
    if (nCode & ox::kEffectFlyIn) {
      // The root brings the cell in quickly at first: at t = 0.25 half of the flight is done.
      const float k = float(std::sqrt(t));
      x = x * k + vol.x * (1 - k);
      y = y * k + vol.y * (1 - k);
      z = z * k + vol.z * (1 - k);
    }
    // The cell grows from a point to its full side as t goes from 0 to 1.
    Carre(s, x, y, z, float(t) / ox::kEffectGrid);
  }
}

void CEffet::AppliqueOptions(double p) {
  (void)p;
  const ox::Matrice4 rotation = ox::Matrice4::RotationZ(float(adAngles[2])) *
                                ox::Matrice4::RotationX(float(adAngles[1])) *
                                ox::Matrice4::RotationY(float(adAngles[0]));
  const ox::Vecteur3 centre{0.5f, 0.5f, 0};
  for (ox::SommetEffet& s : m_sommets) {
    // The mesh is moved so that its centre is the origin, turned, then moved back with the flight
    // offset added; otherwise it would turn about its corner.
    const ox::Vecteur3 r = rotation.Point(ox::Vecteur3{s.x - centre.x, s.y - centre.y, s.z - centre.z});
    s.x = r.x + float(adVol[0]) + centre.x;
    s.y = r.y + float(adVol[1]) + centre.y;
    s.z = r.z + float(adVol[2]) + centre.z;
  }
}

void CEffet::RendImage(bool bScene) {
  if (!m_rendu.bValide()) return;
  // The white ground and the screen copy come first, since the mesh is drawn over them with its
  // alpha.
  m_rendu.Efface(kFond);
  if (m_pclEcran && m_pclEcran->hDC)
    BitBlt(m_rendu.hDC(), 0, 0, nLargeur(rcZone), nHauteur(rcZone), m_pclEcran->hDC, 0, 0, SRCCOPY);
  // Without bScene, vertices or a current texture, the frame shows the background alone.
  if (bScene && !m_sommets.empty() && pclTextureCourante)
    m_rendu.DessineMaillage(m_sommets.data(), ox::kEffectCells, *pclTextureCourante, m_scene);
}
