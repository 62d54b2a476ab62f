/*
 * Turns pointer moves into scrolling steps on the target and, after a release, plays a slowing
 * motion. Commence records the press, Suit passes each move to bDeplace and keeps timed samples,
 * and then Lance or Abandonne ends the tracking. bDeplace offers a step to the swipe handler
 * first, then to the pull-to-refresh indicator, then to the scrolling itself. Lance runs the
 * motion in a loop on the calling thread and returns when it is over.
 */
#include "draw/inertia/inertial_scrolling.h"

#include <math.h>
#include <stdlib.h>

#include "bridge/context/application_context.h"
#include "core/system/clock.h"

namespace {

uint64_t nMaintenant() { return ox::Horloge().TickCount(); }

// Clears the stepping flag on every way out of a step.
class PasEnCours {
 public:
  explicit PasEnCours(bool& bEnPas) : m_bEnPas(bEnPas) { m_bEnPas = true; }
  ~PasEnCours() { m_bEnPas = false; }
  PasEnCours(const PasEnCours&) = delete;
  PasEnCours& operator=(const PasEnCours&) = delete;

 private:
  bool& m_bEnPas;
};

double dLimite(double v) {
  if (v > CDefilementInertie::kVitesseMax) return CDefilementInertie::kVitesseMax;
  if (v < -CDefilementInertie::kVitesseMax) return -CDefilementInertie::kVitesseMax;
  return v;
}

// The handlers run inside Lance, before it has finished, and may call back into this object.
void PompeMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

// The two vectors run in parallel, m_temps[i] being the time of m_points[i], so they are cleared
// together.
void CDefilementInertie::VideEchantillons() {
  m_points.clear();
  m_temps.clear();
}

void CDefilementInertie::Commence(int32_t x, int32_t y) {
  if (!m_pclCible) return;
  // m_dernier follows each accepted step, m_origine is the base of a step's totals, and m_appui
  // stays at the press for swipes, pulls and the drag threshold.
  m_dernier = m_origine = m_appui = POINT{x, y};
  m_nTempsDernier = nMaintenant();
  m_bSuivi = true;
}

bool CDefilementInertie::Suit(int32_t x, int32_t y) {
  // A target that handles messages while it scrolls can bring a move back here; it is reported as
  // taken without starting a step inside the step.
  if (m_bEnPas) return true;
  if (!m_bSuivi || !m_pclCible) return false;
  // Once set, this stays set until the release, even if the pointer comes back. From a press at x
  // = 100, 103 is still a click and 104 is a drag.
  if (!m_bDeplace && (abs(x - m_appui.x) > 3 || abs(y - m_appui.y) > 3)) m_bDeplace = true;
  const uint64_t t = nMaintenant();
  // After a refused step m_dernier stays put, so small moves add up: with a factor of 0.5, one
  // pixel truncates to 0, but two pixels from the same point give 1. The samples go, since they no
  // longer describe a continuous movement.
  if (!bDeplace(POINT{x, y}, 1)) {
    VideEchantillons();
  } else {
    m_points.push_back(POINT{x, y});
    m_temps.push_back(t);
    m_dernier = POINT{x, y};
    m_nTempsDernier = t;
  }
  return true;
}

void CDefilementInertie::Abandonne() {
  m_bSuivi = false;
  m_bDeplace = false;
  VideEchantillons();
  ITireRafraichir* pclTire = nullptr;
  if (m_nEtatTirage && m_pclCible && m_pclCible->bGetTireRafraichir(&pclTire) && pclTire) AnnuleTirage(pclTire);
  m_nEtatTirage = 0;
}

bool CDefilementInertie::bActif() const {
  if (m_bSuivi && !m_points.empty()) return true;
  return m_bDeplace;
}

bool CDefilementInertie::bDeplace(POINT p, int32_t nMode) {
  if (!m_pclCible) return false;
  const PasEnCours enPas(m_bEnPas);
  const double fx = m_pclCible->dFacteurHorizontal();
  const double fy = m_pclCible->dFacteurVertical();
  // Last position minus new one: a pointer going from x = 100 to 90 with a factor of 1 gives dx =
  // 10.
  PasDefilement pas = {static_cast<int32_t>(fx * (m_dernier.x - p.x)), static_cast<int32_t>(fy * (m_dernier.y - p.y)),
                       static_cast<int32_t>(fx * (m_origine.x - p.x)), static_cast<int32_t>(fy * (m_origine.y - p.y)),
                       nMode};
  // Only a drag step is refused for being empty. After the release, false would end Lance's loop,
  // although slow steps may well round to 0.
  if (pas.dx == 0 && pas.dy == 0 && nMode == 1) return false;
  IGestionGlissement* pclGestion = nullptr;
  if (m_pclCible->bGetGestionGlissement(&pclGestion) && pclGestion) {
    CGlissement glissement;
    if (bGlissement(p, glissement)) {
      pclGestion->GlissementPendantGlisser(glissement);
      return true;
    }
  }
  if (m_pclCible->bGetTireRafraichir(nullptr) && bTireRafraichit(p)) return true;
  const bool bHorizontal = m_pclCible->bPeutDefilerHorizontalement();
  const bool bVertical = m_pclCible->bPeutDefilerVerticalement();
  if (bHorizontal && bVertical) return m_pclCible->bDefileDeuxSens(pas);
  if (bHorizontal) return m_pclCible->bDefileHorizontalement(pas);
  if (bVertical) return m_pclCible->bDefileVerticalement(pas);
  return false;
}

bool CDefilementInertie::bGlissement(POINT p, CGlissement& glissement) {
  IGestionGlissement* pclGestion = nullptr;
  if (!m_pclCible || !m_pclCible->bGetGestionGlissement(&pclGestion) || !pclGestion) return false;
  int32_t nPrincipale = static_cast<int32_t>(m_pclCible->dFacteurHorizontal() * (m_appui.x - p.x));
  int32_t nAutre = static_cast<int32_t>(m_pclCible->dFacteurVertical() * (m_appui.y - p.y));
  if (pclGestion->bVertical()) {
    const int32_t n = nPrincipale;
    nPrincipale = nAutre;
    nAutre = n;
  }
  // The main axis must win outright, by at least 5 units. From a press at (100, 50), the point
  // (80, 55) with factors of 1 gives 20 against -5, a swipe of distance 20; an exact diagonal is
  // none.
  if (nPrincipale == 0 || abs(nPrincipale) <= abs(nAutre) || abs(nPrincipale) < 5) return false;
  glissement.bArriere = nPrincipale < 1;
  glissement.xDebut = m_appui.x;
  glissement.yDebut = m_appui.y;
  glissement.nDistance = nPrincipale;
  return true;
}

void CDefilementInertie::AnnuleTirage(ITireRafraichir* pclTire) {
  // The state is reset first, so a call back from the indicator finds no pull under way.
  m_nEtatTirage = 0;
  pclTire->SetDecalageTirer(0);
  pclTire->TermineTirer();
}

// With a zone height of 60, a pull to 30 enters state 1 with offset 30, 60 enters state 2 and
// notifies, 80 shows the offset capped at 60, 40 returns to state 1, and 0 cancels. False hands
// the move on to normal scrolling; a cancelling move still answers true, so it does not scroll as
// well.
bool CDefilementInertie::bTireRafraichit(POINT p) {
  ITireRafraichir* pclTire = nullptr;
  if (!m_pclCible || !m_pclCible->bGetTireRafraichir(&pclTire) || !pclTire) return false;
  int32_t d = p.y - m_appui.y;
  switch (m_nEtatTirage) {
    case 0:
      if (d <= 0 || !pclTire->bPeutTirerPourRafraichir()) return false;
      m_nEtatTirage = 1;
      if (!pclTire->bRelacheTirer()) {
        m_nEtatTirage = 0;
        return false;
      }
      pclTire->SetDecalageTirer(d);
      return true;
    case 1:
      if (d > 0) {
        if (d < pclTire->nGetHauteurZoneTirer()) {
          pclTire->SetDecalageTirer(d);
        } else {
          m_nEtatTirage = 2;
          pclTire->NotifieTirer();
        }
      } else {
        AnnuleTirage(pclTire);
      }
      return true;
    default:
      if (d > 0) {
        const int32_t nSeuil = pclTire->nGetHauteurZoneTirer();
        if (d < nSeuil) {
          m_nEtatTirage = 1;
          if (!pclTire->bRelacheTirer()) {
            m_nEtatTirage = 0;
            return false;
          }
        }
        if (d > nSeuil) d = nSeuil;
        pclTire->SetDecalageTirer(d);
      } else {
        AnnuleTirage(pclTire);
      }
      return true;
  }
}

// Walks back from the newest sample to the first that is at least 50 ms old, or to the oldest
// there is, and removes those it passes. At time 1000 with samples at 930, 945, 960 and 980, it
// stops at 945; 55 pixels over those 55 ms give a speed of 1. If the last accepted move is already
// 50 ms old, it serves as the reference, so a pointer that rested gives a low speed.
void CDefilementInertie::CalculeVitesse(uint64_t nTemps, POINT p, double& vx, double& vy) {
  POINT reference = m_dernier;
  uint64_t nReference = m_nTempsDernier;
  if (!(nReference + 50 <= nTemps)) {
    while (!m_points.empty()) {
      reference = m_points.back();
      nReference = m_temps.back();
      m_points.pop_back();
      m_temps.pop_back();
      if (nReference + 50 <= nTemps) break;
    }
  }
  // No time has passed, and the division below would be by zero.
  if (nTemps == nReference) {
    vx = vy = 0;
    return;
  }
  const double dt = static_cast<double>(static_cast<int64_t>(nTemps - nReference));
  vx = dLimite((reference.x - p.x) / dt);
  vy = dLimite((reference.y - p.y) / dt);
}

void CDefilementInertie::Lance(POINT r) {
  m_bSuivi = false;
  // The pointer stayed within the threshold of the press: a click, which starts no motion.
  if (!m_bDeplace) {
    VideEchantillons();
    return;
  }
  m_bDeplace = false;
  if (!m_pclCible) return;
  ITireRafraichir* pclTire = nullptr;
  if (m_nEtatTirage && m_pclCible->bGetTireRafraichir(&pclTire) && pclTire) {
    if (m_nEtatTirage == 1) {
      AnnuleTirage(pclTire);
    } else {
      m_nEtatTirage = 0;
      // Set to 1 beforehand, so an indicator that leaves the flag alone gets the wait.
      int32_t bGarde = 1;
      pclTire->DeclencheRafraichissement(&bGarde);
      if (bGarde == 1) {
        // The indicator stays up for a moment.
        const uint64_t nFin = nMaintenant() + 500;
        while (nMaintenant() < nFin) {
          Sleep(1);
          if (gpclContexteApplication && gpclContexteApplication->bEstAttenteAvecMessages()) PompeMessages();
        }
        pclTire->SetDecalageTirer(0);
      }
    }
  }
  // Read after the wait above, which thus counts as time since the last move and lowers the speed.
  const uint64_t nDebut = nMaintenant();
  double vx = 0, vy = 0;
  CalculeVitesse(nDebut, r, vx, vy);
  const double v = fabs(vx) > fabs(vy) ? fabs(vx) : fabs(vy);
  // Equals 3000 * (1 - exp(1 - v / 0.3)): zero at 0.3 pixels per millisecond, negative below it
  // and so no motion, about 1896 ms at 0.6 and 2850 ms at the limit of 1.2.
  const int64_t nDuree = static_cast<int64_t>(3000.0 * (1.0 - 1.0 / (exp(v / 0.3) / exp(1.0))));
  // Must follow CalculeVitesse, which reads the previous m_dernier; the motion's steps are then
  // measured from the release point.
  m_dernier = r;
  m_origine = POINT{0, 0};
  // Half of speed times duration is the distance of a motion slowing evenly to rest: 2850 ms at
  // 1.2 gives 1710 pixels.
  const double dx = static_cast<double>(nDuree) * vx * 0.5;
  const double dy = static_cast<double>(nDuree) * vy * 0.5;
  IGestionGlissement* pclGestion = nullptr;
  if (m_pclCible->bGetGestionGlissement(&pclGestion) && pclGestion) {
    CGlissement glissement;
    // A swipe of 16 or more replaces the slowing motion; a shorter one lets it run.
    if (bGlissement(r, glissement) && abs(glissement.nDistance) >= 16) {
      pclGestion->GlissementApresLacher(glissement);
      m_bEnPas = false;
      VideEchantillons();
      return;
    }
  }
  if (nDuree > 0) {
    const uint64_t nFin = nDebut + static_cast<uint64_t>(nDuree);
    uint64_t t = nMaintenant();
    uint64_t nDernierPas = nDebut;
    while (t < nFin) {
      MSG message;
      // The press is left in the queue, so it stops the motion here and is still handled
      // afterwards as a normal press.
      if (PeekMessageW(&message, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) break;
      const uint64_t e = t - nDebut;
      if (e == 0 || t == nDernierPas) {
        // One step per clock change: between two, the thread lets others run.
        Sleep(1);
        t = nMaintenant();
        continue;
      }
      // The remaining share of the way, squared so that the motion starts at the release speed: at
      // half the duration f is 0.25, and three quarters of the distance are done.
      const double f = (1.0 - static_cast<double>(e) / static_cast<double>(nDuree)) *
                       (1.0 - static_cast<double>(e) / static_cast<double>(nDuree));
      const POINT point = {static_cast<int32_t>(r.x - dx * (1.0 - f)), static_cast<int32_t>(r.y - dy * (1.0 - f))};
      // A step the target refuses ends the motion early.
      if (!bDeplace(point, 0)) break;
      nDernierPas = t;
      t = nMaintenant();
      m_dernier = point;
    }
  }
  VideEchantillons();
}
