// The transition that a window plays when it changes its displayed plane: the look of the part of the client area
// that the change concerns is captured before the change, and the transition engine plays from it to the new look,
// sliding towards the new plane's side for the sliding kinds.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_animation.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_stacking.h"
#include "core/geometry/rectangle.h"
#include "windows/window/window.h"
#include "windows/window/window_painting.h"

namespace {

// Effect numbers: the sliding effect in either direction, or with the direction left to the window; the pair of
// effects in either direction.
constexpr int32_t kGlissementArriere = 2;
constexpr int32_t kGlissementAvant = 3;
constexpr int32_t kGlissementAuto = 1001;
constexpr int32_t kPaireArriere = 6;
constexpr int32_t kPaireAvant = 7;

// The control shows on some planes only.
bool bConcerneParUnPlan(CChamp& champ) {
  const ox::Stacking* pclEmpilement = champ.pclGetEmpilement();
  return pclEmpilement && (pclEmpilement->nCouche != ox::kEveryLayer || !pclEmpilement->tabCouches.empty());
}

// The box of a client area of w x h that starts as its centre point and grows over the rectangles that lie at
// least partly in it, kept inside it; without any such rectangle it stays the centre point.
class BoiteClient {
 public:
  BoiteClient(int32_t w, int32_t h) : m_w(w), m_h(h), m_boite{w / 2, h / 2, w / 2, h / 2} {}
  void Etend(const RECT& r) {
    if (r.right < 0 || r.bottom < 0 || r.left > m_w || r.top > m_h) return;
    m_boite.left = std::max<LONG>(std::min(m_boite.left, r.left), 0);
    m_boite.top = std::max<LONG>(std::min(m_boite.top, r.top), 0);
    m_boite.right = std::min<LONG>(std::max(m_boite.right, r.right), m_w);
    m_boite.bottom = std::min<LONG>(std::max(m_boite.bottom, r.bottom), m_h);
  }
  const RECT& Boite() const { return m_boite; }

 private:
  int32_t m_w;
  int32_t m_h;
  RECT m_boite;
};

}  // namespace

void CFenetre::GetRectControlesPlan(RECT& rc) {
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (const HWND hWnd = hGetHwnd()) GetClientRect(hWnd, &client);
  BoiteClient boite(client.right, client.bottom);
  CConteneurChamps& conteneur = Conteneur();
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    if (!pclChamp || !bConcerneParUnPlan(*pclChamp)) continue;
    RECT r{};
    pclChamp->GetRectangle(r);
    boite.Etend(r);
  }
  rc = boite.Boite();
}

void CFenetre::GetRectangleGroupe(const wchar_t* pszGroupe, CRectangle& rc, uint32_t /*nDrapeaux*/) {
  std::vector<CChamp*> membres;
  ListeControlesGroupe(pszGroupe, membres);
  BoiteClient boite(Geometrie().nLargeurClient, Geometrie().nHauteurClient);
  // Each member where it stands in the window's client area, inside however many containers.
  for (CChamp* pclMembre : membres) {
    RECT r{};
    pclMembre->GetRectangleDansFenetre(r);
    boite.Etend(r);
  }
  rc.DepuisRECT(boite.Boite());
}

bool CFenetre::bPrepareEffetPlan(int32_t nAncien, int32_t nNouveau) {
  if (nNouveau == 0 || nNouveau == nAncien || bEstMarquee()) return false;
  RECT rc{};
  GetRectControlesPlan(rc);
  return bCaptureAvantTransition(ox::kTransitionPlane, rc);
}

void CFenetre::LanceEffetGrisage() {
  int32_t nDuree = 0;
  const int32_t nEffet = nGenreAnimation(ox::kTransitionGreying, &nDuree);
  if (nEffet == ox::kNoTransition) {
    AnnuleCaptureTransition();
    if (const HWND hWnd = hGetHwnd())
      RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return;
  }
  // From the look captured before to the greyed look, painted through the window's own code.
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = ox::kTransitionGreying;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = nDuree;
  enregistrement.nCodeApres = ox::kEffectPaintDirect;
  enregistrement.valeurApres.SetEntier(1);
  JoueTransition(enregistrement);
}

void CFenetre::LanceEffetPlan(int32_t nAncien, int32_t nNouveau) {
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(ox::kTransitionPlane, &nDuree);
  if (nEffet == kGlissementArriere || nEffet == kGlissementAvant) nEffet = kGlissementAuto;
  if (nEffet == kGlissementAuto) {
    nEffet = nNouveau > nAncien ? kGlissementAvant : kGlissementArriere;
  } else if (nEffet == ox::kNoTransition) {
    AnnuleCaptureTransition();
    if (const HWND hWnd = hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return;
  } else if (nEffet == kPaireArriere || nEffet == kPaireAvant) {
    nEffet = nNouveau > nAncien ? kPaireAvant : kPaireArriere;
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = ox::kTransitionPlane;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = nDuree;
  JoueTransition(enregistrement);
}
