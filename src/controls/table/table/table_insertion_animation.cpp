// The animation of a row inserted among the rows shown: the look of the table from the row's place down is taken
// before the insertion; afterwards the rows below slide down by the new row's height while it appears, on the
// window's timer. Another insertion, a scroll or the table's end stops a run where it is.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include "controls/base/control_animation.h"
#include "controls/table/table/table.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/transition_settings.h"
#include "draw/transitions/view_transition.h"

namespace {
// The animation setting of a row insertion.
constexpr int32_t kSituationInsertion = 33;
// The effect that leaves the direction to the move: the rows below go down.
constexpr int32_t kEffectByDirection = 1000;
// A look is taken at most once in this time: a burst of insertions animates its first one only.
constexpr DWORD kIntervalleCaptures = 300;

// The slide of the rows below an insertion: over the rectangle from the new rows' top down, the old look moves down
// by the new rows' height while the new rows come in above it, their bottom lines first. The new look's top band
// holds the new rows: the gap shows them, never the rows at the new look's bottom.
class CGlissementInsertion final : public CTransitionVueGdi {
 public:
  CGlissementInsertion(const RECT& rect, int32_t nHauteurLignes)
      : CTransitionVueGdi(ox::kTransitionPushDown, rect), m_nHauteurLignes(nHauteurLignes) {}

  void Calcule(double p) override {
    CDCMemoire* pclImage = pclRunner ? pclRunner->pclCreeImage() : nullptr;
    if (!pclImage || !pclImage->hDC) return;
    const RECT& r = Rect();
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    if (p <= 0.0 || p >= 1.0 || w <= 0 || h <= 0) {
      DessineDans(pclImage->hDC, p);
      return;
    }
    const int32_t nBande = std::clamp(m_nHauteurLignes, 0, h);
    const int32_t o = std::clamp(static_cast<int32_t>(nBande * p), 0, nBande);
    if (o > 0) BitBlt(pclImage->hDC, r.left, r.top, w, o, pclImageApres()->hDC, 0, nBande - o, SRCCOPY);
    if (h - o > 0) BitBlt(pclImage->hDC, r.left, r.top + o, w, h - o, pclImageAvant()->hDC, 0, 0, SRCCOPY);
  }

 private:
  int32_t m_nHauteurLignes;
};

}  // namespace

void CChampTable::ArreteAnimationInsertion() {
  if (!std::exchange(m_bAnimationInsertion, 0) || !Peinture().pclAnimation) return;
  LibereImage();
}

bool CChampTable::PrepareAnimationInsertion(int64_t nLigne) {
  ArreteAnimationInsertion();
  if (!hGetHwnd() || nLigne == -1 || nLigne < m_nPremiereLigneVisible ||
      nLigne > m_nPremiereLigneVisible + m_nNbLignesAffichees)
    return false;
  // Without an effect and a duration that a run takes, nothing follows the insertion but its repaint: no look is
  // taken (the default settings give the effect no duration).
  if (!bAnimationJouable(kSituationInsertion)) return false;
  RECT rect = rcGetLigne(nLigne);
  if (IsRectEmpty(&rect) || m_bTransposee) return false;
  RECT client{};
  GetRectClient(client);
  rect.bottom = client.bottom;
  if (IsRectEmpty(&rect)) return false;
  const DWORD nMaintenant = GetTickCount();
  if (m_nTopCaptureInsertion != 0 && nMaintenant - m_nTopCaptureInsertion < kIntervalleCaptures) return false;
  if (!bCaptureAvantTransition(kSituationInsertion, rect)) return false;
  m_nTopCaptureInsertion = nMaintenant != 0 ? nMaintenant : 1;
  return true;
}

void CChampTable::AnimeInsertionLigne(int64_t nLigne, int64_t nNombre) {
  if (!bCaptureEnCours()) return;
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(kSituationInsertion, &nDuree);
  // The new rows' whole height, breaks and details included; the client height at most.
  RECT client{};
  GetRectClient(client);
  const int64_t nHauteur =
      std::min<int64_t>(nHauteurLignesBornee(nLigne, nLigne + nNombre), client.bottom - client.top);
  if (nEffet == kEffectByDirection) nEffet = ox::kTransitionPushDown;
  if (nEffet == ox::kTransitionNone || nHauteur <= 0) {
    AnnuleCaptureTransition();
    return;
  }
  if (nEffet == ox::kTransitionPushDown) {
    // The slide of the rows below, on the window's timer.
    ox::EnregAnimation enregistrement;
    enregistrement.nIndice = kSituationInsertion;
    enregistrement.nEffet = nEffet;
    enregistrement.nDuree = nDuree;
    enregistrement.nDrapeaux = 1;
    enregistrement.bMinutee = true;
    ox::JoueTransitionCapturee(*this, enregistrement, [nHauteur](const RECT& rect) {
      return new CGlissementInsertion(RECT{0, 0, rect.right - rect.left, rect.bottom - rect.top},
                                      static_cast<int32_t>(nHauteur));
    });
  } else {
    JoueGlissementLignes(kSituationInsertion, nEffet, nDuree, nHauteur, true);
  }
  m_bAnimationInsertion = Peinture().pclAnimation ? 1 : 0;
}
