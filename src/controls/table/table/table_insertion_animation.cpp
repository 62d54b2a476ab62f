// The animation of a row inserted among the rows shown: the look of the table from the row's place down is taken
// before the insertion; afterwards the rows below slide down by the new row's height while it appears, on the
// window's timer. Another insertion, a scroll or the table's end stops a run where it is.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include "controls/base/control_animation.h"
#include "controls/table/table/table.h"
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
  JoueGlissementLignes(kSituationInsertion, nEffet, nDuree, nHauteur, true);
  m_bAnimationInsertion = Peinture().pclAnimation ? 1 : 0;
}
