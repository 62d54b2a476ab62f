// The transition that a window plays when it changes its displayed plane: the look of the part of the client area
// that the change concerns is captured before the change, and the transition engine plays from it to the new look,
// sliding towards the new plane's side for the sliding kinds.
#include <windows.h>

#include <algorithm>

#include "controls/base/control_animation.h"
#include "controls/base/control_container.h"
#include "controls/base/control_stacking.h"
#include "windows/window/window.h"

namespace {

// The transition setting of a plane change.
constexpr int32_t kTransitionPlan = 4;
// Effect numbers: none; the sliding effect in either direction, or with the direction left to the window; the pair
// of effects in either direction.
constexpr int32_t kSansEffet = -1;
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

}  // namespace

void CFenetre::GetRectControlesPlan(RECT& rc) {
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (const HWND hWnd = hGetHwnd()) GetClientRect(hWnd, &client);
  const int32_t w = client.right;
  const int32_t h = client.bottom;
  // 1. The centre point, where nothing counts.
  rc = RECT{w / 2, h / 2, w / 2, h / 2};
  CConteneurChamps& conteneur = Conteneur();
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    // 2.
    if (!pclChamp || !bConcerneParUnPlan(*pclChamp)) continue;
    RECT r{};
    pclChamp->GetRectangle(r);
    // 3. Only what lies at least partly in the client area.
    if (r.right < 0 || r.bottom < 0 || r.left > w || r.top > h) continue;
    // 4.
    rc.left = std::max<LONG>(std::min(rc.left, r.left), 0);
    rc.top = std::max<LONG>(std::min(rc.top, r.top), 0);
    rc.right = std::min<LONG>(std::max(rc.right, r.right), w);
    rc.bottom = std::min<LONG>(std::max(rc.bottom, r.bottom), h);
  }
}

bool CFenetre::bPrepareEffetPlan(int32_t nAncien, int32_t nNouveau) {
  if (nNouveau == 0 || nNouveau == nAncien || bEstMarquee()) return false;
  RECT rc{};
  GetRectControlesPlan(rc);
  return bCaptureAvantTransition(kTransitionPlan, rc);
}

void CFenetre::LanceEffetPlan(int32_t nAncien, int32_t nNouveau) {
  int32_t nDuree = 0;
  int32_t nEffet = nGetAnimation(kTransitionPlan, &nDuree);
  if (nEffet == kGlissementArriere || nEffet == kGlissementAvant) nEffet = kGlissementAuto;
  if (nEffet == kGlissementAuto) {
    nEffet = nNouveau > nAncien ? kGlissementAvant : kGlissementArriere;
  } else if (nEffet == kSansEffet) {
    AnnuleCaptureTransition();
    if (const HWND hWnd = hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return;
  } else if (nEffet == kPaireArriere || nEffet == kPaireAvant) {
    nEffet = nNouveau > nAncien ? kPaireAvant : kPaireArriere;
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = kTransitionPlan;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = nDuree;
  JoueTransition(enregistrement);
}
