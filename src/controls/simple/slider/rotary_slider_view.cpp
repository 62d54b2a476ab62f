/*
 * Paints the knob with GDI and turns mouse presses and moves into value changes. Painting
 * refreshes the layout first, then works from the back to the front: disc, shaded ring, indicator,
 * rim, ticks, inner circle and focus circle. Angles come from the control without the rotation,
 * which is added at each drawing step that shows a value. The controller compares the mouse's
 * angle with the value's: a press far from the indicator starts repeated steps toward a target,
 * and a near one starts a drag that later moves carry on.
 */
#include "controls/simple/slider/rotary_slider_view.h"

#include <math.h>

#include <algorithm>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/slider/rotary_slider.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/control_elements.h"

namespace {
constexpr double kPi = 3.1415926535;
constexpr double kRadiansParDegre = kPi / 180.0;
// The rim arcs go from -45 to 135 degrees and back.
constexpr double kArcOmbre = -0.785398163375;
constexpr double kArcLumiere = 2.356194490125;
// The shading's phase: the light comes from the top left.
constexpr double kPhaseLumiere = 1.1780972450625;
constexpr int32_t kCouleursPalette = 256;
constexpr int64_t kGraduationsMax = 2000;

// A pen that the painting makes: the GDI pen and the view's transparency. A transparent pen leaves the gaps of
// a dotted line showing what lies under it; an opaque one fills them with the background colour.
class Stylo {
 public:
  // The width is fixed at 1, which GDI needs to draw a dotted pen as dotted.
  Stylo(int nStyle, COLORREF couleur, bool bTransparent)
      : m_hStylo(CreatePen(nStyle, 1, couleur)), m_bTransparent(bTransparent) {}

  HPEN hGet() const { return m_hStylo.get(); }
  bool bTransparent() const { return m_bTransparent; }

 private:
  ox::GdiObject<HPEN> m_hStylo;
  bool m_bTransparent;
};

// A pen and a brush selected into a device context for the life of the object; a pen of the painting also sets
// the background mode that its transparency asks for.
class Outils {
 public:
  // This form leaves the background mode alone, so m_nAncienMode stays 0 and the destructor
  // restores nothing. Declare the object after the pen and brush it selects: it is then destroyed
  // first, and GDI does not delete an object that is still selected.
  Outils(HDC hdc, HPEN hStylo, HBRUSH hBrosse) : m_hdc(hdc), m_stylo(hdc, hStylo), m_brosse(hdc, hBrosse) {}
  Outils(HDC hdc, const Stylo& stylo, HBRUSH hBrosse) : Outils(hdc, stylo.hGet(), hBrosse) {
    m_nAncienMode = SetBkMode(hdc, stylo.bTransparent() ? TRANSPARENT : OPAQUE);
  }
  ~Outils() {
    if (m_nAncienMode != 0) SetBkMode(m_hdc, m_nAncienMode);
  }
  Outils(const Outils&) = delete;
  Outils& operator=(const Outils&) = delete;

 private:
  HDC m_hdc;
  const ox::ScopedSelect m_stylo;
  const ox::ScopedSelect m_brosse;
  int m_nAncienMode = 0;
};

// Angles are in degrees and grow clockwise, as y grows downward; fractions are cut off. Round a
// centre of (50, 50) with radius 30, 0 degrees gives (80, 50) and 135 gives (28, 71), at the lower
// left.
POINT Point(double cx, double cy, double dAngle, double dRayon) {
  const double a = dAngle * kRadiansParDegre;
  return POINT{static_cast<LONG>(cx + cos(a) * dRayon), static_cast<LONG>(cy + sin(a) * dRayon)};
}

void Disque(HDC hdc, int32_t cx, int32_t cy, int32_t r, COLORREF couleur) {
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(couleur));
  const Outils outils(hdc, static_cast<HPEN>(GetStockObject(NULL_PEN)), brosse.get());
  // Ellipse leaves out the right and bottom edges of its box, and the null pen draws no outline,
  // so the box is one pixel larger there than in Cercle.
  Ellipse(hdc, cx - r, cy - r, cx + r + 1, cy + r + 1);
}

void Cercle(HDC hdc, int32_t cx, int32_t cy, int32_t r, const Stylo& stylo) {
  const Outils outils(hdc, stylo, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  Ellipse(hdc, cx - r, cy - r, cx + r, cy + r);
}

// Two arcs round the circle: the lower right in the second line colour, the upper left in the first.
void Rebord(HDC hdc, int32_t cx, int32_t cy, int32_t r, const CCadre& cadre, bool bTransparent) {
  const Stylo clair(PS_SOLID, nCouleurRGB(cadre.nCouleurLigne), bTransparent);
  const Stylo sombre(PS_SOLID, nCouleurRGB(cadre.nCouleur2), bTransparent);
  const POINT a{static_cast<LONG>(cx + cos(kArcOmbre) * r), static_cast<LONG>(cy + sin(kArcOmbre) * r)};
  const POINT b{static_cast<LONG>(cx + cos(kArcLumiere) * r), static_cast<LONG>(cy + sin(kArcLumiere) * r)};
  // Clockwise from a, at the upper right, to b, at the lower left, passes through the lower right;
  // from b back to a passes through the upper left. With the opposite direction the two colours
  // would change places. The former direction is put back for later arcs.
  const int nSens = SetArcDirection(hdc, AD_CLOCKWISE);
  {
    const Outils outils(hdc, sombre, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    Arc(hdc, cx - r, cy - r, cx + r, cy + r, a.x, a.y, b.x, b.y);
  }
  {
    const Outils outils(hdc, clair, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    Arc(hdc, cx - r, cy - r, cx + r, cy + r, b.x, b.y, a.x, a.y);
  }
  SetArcDirection(hdc, nSens);
}

// Mixes channel by channel, w being the share of the first colour: 200 and 100 with w = 0.25 give
// 125.
COLORREF Melange(COLORREF premier, COLORREF second, double w) {
  auto octet = [&](int nDecalage) {
    const double p = (premier >> nDecalage) & 0xFF, s = (second >> nDecalage) & 0xFF;
    return static_cast<COLORREF>(static_cast<int>(s * (1.0 - w) + p * w)) << nDecalage;
  };
  return octet(0) | octet(8) | octet(16);
}
}  // namespace

CVueChampPotentiometreRotatif_Win32::CVueChampPotentiometreRotatif_Win32(CChampPotentiometreRotatif* pclBouton)
    : CVueChampPotentiometre_Win32(pclBouton) {}

CVueChampPotentiometreRotatif_Win32::~CVueChampPotentiometreRotatif_Win32() = default;

CChampPotentiometreRotatif& CVueChampPotentiometreRotatif_Win32::Bouton() const {
  return *static_cast<CChampPotentiometreRotatif*>(m_pclChamp);
}

void CVueChampPotentiometreRotatif_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp) return;
  CChampPotentiometreRotatif& bouton = Bouton();
  CElementStyleCurseurRotatif* pclStyle = bouton.pclGetStyleRotatif();
  const HDC hdc = contexte.hDC;
  if (!pclStyle || !hdc) return;
  // Must come before the radius and centre are read, so that they fit the present size.
  bouton.CalculeDisposition();
  const int32_t R = bouton.nGetRayon(), Wr = pclStyle->nMot1;
  if (R <= 0) return;
  // The control's centre is in client coordinates, as the mouse needs it; the context's origin is
  // added for drawing only.
  const int32_t cx = bouton.nGetCentreX() + contexte.nOrigineX, cy = bouton.nGetCentreY() + contexte.nOrigineY;
  const HWND hWnd = bouton.hGetHwnd();
  // Without a window there is no enabled state to ask for, so the control's own is used.
  const bool bGrise = hWnd ? IsWindowEnabled(hWnd) == FALSE : bouton.bEstInactif();
  const CCadre& piste = pclStyle->cadre1;
  const CCadre& curseur = pclStyle->cadre2;
  const bool bTransparent = m_bTransparent;
  const Stylo marque(PS_SOLID, nCouleurRGB(bGrise ? piste.nCouleurLigne : pclStyle->nCouleur), bTransparent);
  const int32_t nRotation = bouton.nGetRotation();

  // The disc.
  Disque(hdc, cx, cy, R + (pclStyle->nMot2 ? 2 : 1), nCouleurRGB(piste.nCouleurFond));

  // The shaded ring: wedges whose weight follows the angle, turning with the value on a device of many colours.
  if (!bCouleurParDefaut(piste.nCouleurLigne) && !bCouleurParDefaut(piste.nCouleur2)) {
    // A wedge spans about one pixel of the rim, in whole degrees: R = 20 gives 2.86, cut to 2.
    // From about R = 58 the result is 0, which would keep the loop from advancing, so 1 is the
    // least.
    int32_t nPas = static_cast<int32_t>(atan(1.0 / R) * 180.0 / kPi);
    if (nPas == 0) nPas = 1;
    const int nCouleurs = GetDeviceCaps(hdc, NUMCOLORS);
    // GetDeviceCaps answers -1 for devices of more than 256 colours, so a negative count means
    // many colours. On a palette device the ring uses just the two plain colours.
    const bool bPalette = nCouleurs >= 0 && nCouleurs <= kCouleursPalette;
    const int32_t nPremier = bPalette ? 0 : bouton.nAngleDepuisValeur(bouton.Plage().Valeur()) % nPas;
    const COLORREF premier = nCouleurRGB(piste.nCouleurLigne), second = nCouleurRGB(piste.nCouleur2);
    const Stylo contour(PS_SOLID, second, bTransparent);
    // When the step does not divide 360, the last wedge overlaps the first instead of leaving a
    // gap: steps of 7 make 52 wedges, or 364 degrees.
    for (int32_t a = nPremier; a < nPremier + 360; a += nPas) {
      const POINT coins[4] = {Point(cx, cy, a, R), Point(cx, cy, a + nPas, R), Point(cx, cy, a + nPas, R - Wr),
                              Point(cx, cy, a, R - Wr)};
      // Dividing by 360 halves the angle, so the squared cosine has a single peak in each turn:
      // the weight is 1 at 225 degrees, the upper left, and 0 at 45, the lower right.
      const double c = cos(a * kPi / 360.0 + kPhaseLumiere);
      const double w = c * c;
      const COLORREF couleur = bPalette ? (w > 0.5 ? premier : second) : Melange(premier, second, w);
      const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(couleur));
      const Stylo plein(PS_SOLID, couleur, bTransparent);
      // Without the ring outline each wedge is edged in its own colour, so no seams show between
      // neighbours.
      const Outils outils(hdc, bouton.bContourAnneau() ? contour : plein, brosse.get());
      Polygon(hdc, coins, 4);
    }
  }

  // The indicator.
  bouton.RecalculeAngleValeur();
  const int32_t nAngle = bouton.nGetAngleValeur() + nRotation;
  // NOLINTNEXTLINE(bugprone-integer-division): the indicator starts on a whole pixel, as the ring does.
  const POINT interieur = Point(cx, cy, nAngle, R / 2), exterieur = Point(cx, cy, nAngle, R - Wr - 1);
  if (bouton.nGetGenreIndicateur() == ox::kKnobIndicatorDot) {
    // The dot needs R of 12 or more: 40 gives a dot of radius 8, while 11 gives 0 and nothing is
    // drawn.
    const int32_t r = R / 4 - 2;
    const int32_t mx = (interieur.x + exterieur.x) / 2, my = (interieur.y + exterieur.y) / 2;
    if (r > 0) {
      Disque(hdc, mx, my, r, nCouleurRGB(curseur.nCouleurFond));
      Rebord(hdc, mx, my, r, curseur, bTransparent);
    }
  } else {
    // The second line lies one pixel to the right and below, and is drawn first so that the
    // indicator covers it where they meet.
    const Stylo ombre(PS_SOLID, nCouleurRGB(curseur.nCouleurLigne), bTransparent);
    {
      const Outils outils(hdc, ombre, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
      MoveToEx(hdc, interieur.x + 1, interieur.y + 1, nullptr);
      LineTo(hdc, exterieur.x + 1, exterieur.y + 1);
    }
    const Outils outils(hdc, marque, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    MoveToEx(hdc, interieur.x, interieur.y, nullptr);
    LineTo(hdc, exterieur.x, exterieur.y);
  }

  if (pclStyle->nMot2) Rebord(hdc, cx, cy, R + 1, piste, bTransparent);

  // The ticks, outside the knob and on it.
  const int32_t L = bouton.nGetLongueurGraduation();
  const Stylo stylo(PS_SOLID, nCouleurRGB(bGrise ? curseur.nCouleurLigne : pclStyle->nCouleur), bTransparent);
  auto graduation = [&](int32_t t, bool bDehors) {
    const int32_t nA = t + nRotation;
    // Outside ticks run from R + L in to R + 2; those on the knob end just inside the ring.
    const int32_t r1 = bDehors ? R + L : R - L - Wr - 1;
    const int32_t r2 = bDehors ? R + 2 : R - Wr - 1;
    const Outils outils(hdc, stylo, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    const POINT p2 = Point(cx, cy, nA, r2);
    // Below 3 an outside tick has no length left between its two radii. LineTo leaves out its end
    // point, so this draws a single pixel.
    if (L < 3) {
      MoveToEx(hdc, p2.x, p2.y, nullptr);
      LineTo(hdc, p2.x + 1, p2.y + 1);
      return;
    }
    const POINT p1 = Point(cx, cy, nA, r1);
    MoveToEx(hdc, p1.x, p1.y, nullptr);
    LineTo(hdc, p2.x, p2.y);
  };
  // In 64 bits, adding the step near the top of the 32-bit range cannot overflow.
  const int64_t nMin = bouton.Plage().Minimum(), nMax = bouton.Plage().Maximum(), nPas = bouton.Plage().Pas();
  const int64_t nValeur = bouton.Plage().Valeur();
  for (const bool bDehors : {true, false}) {
    if (bDehors ? !bouton.bGraduationsAvant() : !bouton.bGraduationsApres()) continue;
    // A zero step would never advance and would divide by zero below; only the tick of the maximum
    // is then drawn.
    if (nPas != 0) {
      for (int64_t v = nMin; v < nMax; v += nPas) {
        // Outside ticks stay at their values' angles, while those on the knob are placed relative
        // to the current value and so turn with it. In a range of 0 to 100 at value 30, v = 0
        // falls on the indicator and v = 40 asks for the angle of -10.
        graduation(bouton.nAngleDepuisValeur(bDehors ? v : nValeur - v), bDehors);
        // Bounds the painting time for a tiny step in a wide range. A negative step stops after
        // its first tick.
        if ((v - nMin) / nPas > kGraduationsMax || nPas < 0) break;
      }
    }
    // The loop stops short of the maximum, which gets its own tick even when the step misses it: 0
    // to 100 by 30 gives 0, 30, 60, 90 and then 100.
    graduation(bouton.nAngleDepuisValeur(bDehors ? nMax : nValeur - nMax), bDehors);
    if (bDehors && pclStyle->nMot3) {
      const int32_t r = R + L;
      const POINT a = Point(cx, cy, bouton.nAngleDepuisValeur(nMin) + nRotation, r);
      const POINT b = Point(cx, cy, bouton.nAngleDepuisValeur(nMax) + nRotation, r);
      const Outils outils(hdc, stylo, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
      // Clockwise, so that the arc follows the sweep from the minimum to the maximum and not the
      // gap between them.
      const int nSens = SetArcDirection(hdc, AD_CLOCKWISE);
      Arc(hdc, cx - r, cy - r, cx + r, cy + r, a.x, a.y, b.x, b.y);
      SetArcDirection(hdc, nSens);
    }
    // This one tick on the knob's face stays at the minimum's angle and does not turn.
    if (!bDehors) graduation(bouton.nAngleDepuisValeur(nMin), false);
  }

  if (bouton.bCercleInterieur()) Cercle(hdc, cx, cy, R - Wr, marque);
  // GetFocus can answer null, which would equal the null handle of a control without a window;
  // hence the first test.
  if (hWnd && GetFocus() == hWnd) {
    const Stylo pointille(PS_DOT, RGB(0, 0, 0), bTransparent);
    Cercle(hdc, cx, cy, R, pointille);
  }
}

// ---- Controller

CControleurPotentiometreRotatif::CControleurPotentiometreRotatif(CChampPotentiometreRotatif* pclBouton)
    : CControleurPotentiometre(pclBouton) {}

CControleurPotentiometreRotatif::~CControleurPotentiometreRotatif() = default;

CChampPotentiometreRotatif& CControleurPotentiometreRotatif::Bouton() const {
  return *static_cast<CChampPotentiometreRotatif*>(m_pclChamp);
}

ox::Handled CControleurPotentiometreRotatif::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::Handled::Yes;
  CChampPotentiometreRotatif& bouton = Bouton();
  const HWND hWnd = bouton.hGetHwnd();
  if (!hWnd) return ox::Handled::Yes;
  // Giving the focus can run handlers that destroy the control or its window, so both are checked
  // before the press goes on.
  const ox::KeepAlive alive(bouton);
  if (bouton.bPeutPrendreFocus() && !bouton.bAFocus()) {
    if (!bouton.DonneFocus(ox::kFocusReasonFunction, nullptr)) return ox::Handled::Yes;
    if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  }
  // With the capture, moves keep arriving when the mouse leaves the window.
  SetCapture(hWnd);
  const double a = bouton.dAngleSouris(evenement.x, evenement.y);
  const int32_t c = bouton.nAngleDepuisValeur(bouton.Plage().Valeur());
  // With angles 225 to 495, a range of 0 to 100 and value 50, the indicator is at 360. A press at
  // 440 steps upward to a target of 79; one at 365 starts a drag.
  if (fabs(a - c) >= ox::kKnobStepAngle) {
    m_nDirection = a < c ? -1 : 1;
    // The clamp serves the gap between the end and start angles: there, 540 degrees would give
    // 116, so the target becomes 100.
    m_nCible = static_cast<int32_t>(
        std::clamp<int64_t>(bouton.nValeurDepuisAngle(a), bouton.Plage().Minimum(), bouton.Plage().Maximum()));
    DemarreRepetition(bouton.nGetDelaiInitial());
  } else {
    m_bGlisse = true;
  }
  bouton.InvalideRect(nullptr, true);
  // Paints at once instead of waiting for the message queue to empty.
  UpdateWindow(hWnd);
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometreRotatif::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::Yes;
  if (m_pclChamp->bSaisieAutorisee() && m_pclChamp->hGetHwnd()) {
    CChampPotentiometreRotatif& bouton = Bouton();
    const double a = bouton.dAngleSouris(evenement.x, evenement.y);
    // While steps repeat, the direction and target follow the mouse, so that the knob heads for
    // where the pointer is now.
    if (m_bRepetition) {
      m_nDirection = a < bouton.nAngleDepuisValeur(bouton.Plage().Valeur()) ? -1 : 1;
      m_nCible = static_cast<int32_t>(
          std::clamp<int64_t>(bouton.nValeurDepuisAngle(a), bouton.Plage().Minimum(), bouton.Plage().Maximum()));
    }
    if (m_bGlisse) {
      const ox::KeepAlive alive(bouton);
      // The value goes in unclamped, and the change can run handlers that destroy the control;
      // nothing of it may be touched afterwards unless it is still there.
      bouton.ModifieValeur(bouton.nValeurDepuisAngle(a));
      if (!alive.Continue() || !bouton.hGetHwnd()) return ox::Handled::Yes;
    }
  }
  SurvolDebut();
  return ox::Handled::Yes;
}
