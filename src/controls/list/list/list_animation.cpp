// The animations of a list's moves: the look before a keyboard or scroll-bar move slides to the look after it by
// the distance the rows moved, and a push against the first or last row bumps.
#include <algorithm>

#include "bridge/context/application_context.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/list.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/transition_settings.h"
#include "draw/transitions/view_transition.h"

namespace {
// The animation codes of the callers.
constexpr int32_t kAnimationNone = 0;
constexpr int32_t kAnimationUninterrupted = 2;
// The kinds of animation settings asked: a move of rows, a bump at an end.
constexpr int32_t kKindRows = 1;
constexpr int32_t kKindBump = 2;
// Effects the settings answer: a slide chosen by direction, a bump chosen by end.
constexpr int32_t kEffectByDirection = 1000;
constexpr int32_t kEffectBump = 1002;
// The kinds of a row's capture and of a sideways slide: right to left, else left to right.
constexpr int32_t kKindSidewaysRightToLeft = 0x1D;
constexpr int32_t kKindSideways = 0x21;
constexpr int32_t kBumpTopDuration = 150;
constexpr int32_t kBumpTopDurationPixels = 250;

// No slide after all: the capture goes, and the list is repainted at once.
void RepeintSansAnimation(CChampListe& liste) {
  liste.AnnuleCaptureTransition();
  liste.Invalide(nullptr, 0);
  if (HWND hWnd = liste.hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
}  // namespace

bool CChampListe::bPrepareAnimation(int32_t nCode) {
  if (bNavigationSuspendue()) return false;
  if (nCode == kAnimationUninterrupted && bAnimationEnCours()) return false;
  if (bCaptureEnCours()) {
    AnnuleCaptureTransition();
    return false;
  }
  if (nCode == kAnimationNone) return false;
  if (m_pclComboProprietaire && !IsWindowVisible(hGetHwnd())) return false;
  if (!gpclContexteApplication || gpclContexteApplication->bAnimationsCoupees()) return false;
  // The recorded move is a vertical slide: rows laid out across get none.
  if (bParcoursSansFinActif() || bDispositionHorizontale()) return false;
  // Without a slide or a bump that the settings would play (an effect, for a duration that a run takes), nothing
  // follows the move but its own repaint: no picture is taken of the rows before it.
  if (!bAnimationJouable(kKindRows) && !bAnimationJouable(kKindBump)) return false;
  m_nAnimPremiereLigne = m_nPremiereLigneVisible;
  m_nAnimLigneCurseur = m_nLigneCurseur;
  m_nAnimDecalage = m_nDecalagePixels;
  RECT client{};
  GetRectClient(client);
  return bCaptureAvantTransition(kKindRows, RECT{0, 0, client.right - client.left, client.bottom - client.top});
}

bool CChampListe::bAnimationJouable(int32_t nGenre) {
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(nGenre, &nDuree);
  // The bump of a list that always scrolls by pixels plays whatever the settings say, for longer.
  if (nGenre == kKindBump && m_bDefilementPixelForce) {
    if (nDuree == kBumpTopDuration) nDuree = kBumpTopDurationPixels;
    nEffet = kEffectBump;
  }
  return nEffet != ox::kTransitionNone && nDuree >= static_cast<int32_t>(ox::kTransitionShortest) &&
         nDuree <= static_cast<int32_t>(ox::kTransitionLongest);
}

void CChampListe::JoueAnimationDeplacement(int32_t /*nDistance*/) {
  const bool bMemePremiere = m_nPremiereLigneVisible == m_nAnimPremiereLigne && m_nDecalagePixels == m_nAnimDecalage;
  if (bMemePremiere && m_nLigneCurseur == m_nAnimLigneCurseur) {
    JoueAnimationButee(m_nPremiereLigneVisible == 0);
    return;
  }
  auto Repeint = [this] { RepeintSansAnimation(*this); };
  if (bMemePremiere) {
    Repeint();
    return;
  }
  // The view moved up: the first row went down in number, or its pixel offset decreased.
  const bool bVersHaut = m_nPremiereLigneVisible < m_nAnimPremiereLigne ||
                         (m_nPremiereLigneVisible == m_nAnimPremiereLigne && m_nDecalagePixels < m_nAnimDecalage);
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(kKindRows, &nDuree);
  if (nEffet == kEffectByDirection) nEffet = ox::kTransitionPushUp + (bVersHaut ? 1 : 0);
  if (nEffet == ox::kTransitionNone) {
    Repeint();
    return;
  }
  const int64_t nDe = std::min(m_nPremiereLigneVisible, m_nAnimPremiereLigne);
  const int64_t nA = std::max(m_nPremiereLigneVisible, m_nAnimPremiereLigne);
  RECT client{};
  GetRectClient(client);
  int64_t nDistance = nHauteurLignesBornee(nDe, nA);
  if (m_nDecalagePixels < m_nAnimDecalage) nDistance += m_nAnimDecalage - m_nDecalagePixels;
  if (nDistance == 0 || nDistance > client.bottom - client.top) {
    Repeint();
    return;
  }
  JoueGlissementLignes(kKindRows, nEffet, nDuree, nDistance, false);
}

int64_t CChampListe::nHauteurLignesBornee(int64_t nDe, int64_t nA) {
  RECT client{};
  GetRectClient(client);
  int64_t nHauteur = 0;
  for (int64_t i = nDe; i < nA && nHauteur <= client.bottom - client.top; ++i) nHauteur += nHauteurLigne(i);
  return nHauteur;
}

void CChampListe::JoueGlissementLignes(int32_t nGenre, int32_t nEffet, int32_t nDuree, int64_t nBande, bool bMinutee) {
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = nGenre;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = nDuree;
  enregistrement.nDrapeaux = 1;
  enregistrement.nBande = static_cast<int32_t>(nBande);
  enregistrement.bAdoucie = true;
  enregistrement.bMinutee = bMinutee;
  JoueTransition(enregistrement);
}

void CChampListe::JoueAnimationButee(bool bEnHaut) {
  int32_t nDuree = 0;
  int32_t nEffet = nGenreAnimation(kKindBump, &nDuree);
  if (m_bDefilementPixelForce) {
    if (nDuree == kBumpTopDuration) nDuree = kBumpTopDurationPixels;
    nEffet = kEffectBump;
  }
  if (nEffet == kEffectBump) nEffet = bEnHaut ? ox::kTransitionDropDown : ox::kTransitionPushUp;
  if (nEffet == ox::kTransitionNone) {
    RepeintSansAnimation(*this);
    return;
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = kKindBump;
  enregistrement.nEffet = nEffet;
  enregistrement.nDuree = nDuree;
  enregistrement.nDrapeaux = 1;
  if (nEffet == ox::kTransitionDropDown || nEffet == ox::kTransitionPushUp)
    enregistrement.nBande = nHauteurLigneDefaut();
  JoueTransition(enregistrement);
}

bool CChampListe::PrepareAnimationLigne(int64_t nLigne) {
  const int32_t nGenre = bLectureDroiteAGauche() ? kKindSidewaysRightToLeft : kKindSideways;
  RECT rect{};
  RectangleLigne(nLigne, rect);
  if (IsRectEmpty(&rect)) return false;
  // A row cut by the end of the rows inside the window is not one of the rows shown.
  int64_t n = m_nNbLignesAffichees;
  if (!bDerniereLigneEntiere(m_nPremiereLigneVisible) && n > 0) --n;
  if (!bLigneAffichee(nLigne, n)) return false;
  return bCaptureAvantTransition(nGenre, rect);
}

void CChampListe::AnimeDecalageHorizontal(int32_t dx) {
  const int32_t nGenre = bLectureDroiteAGauche() ? kKindSidewaysRightToLeft : kKindSideways;
  RECT client{};
  GetRectClient(client);
  // A list without its vertical bar whose rows end above the bottom slides the other way.
  const bool bSansBarre = !pclGetBarreDefilement(ox::kScrollBarVertical) ||
                          !IsWindowVisible(pclGetBarreDefilement(ox::kScrollBarVertical)->hGetHwnd());
  const bool bCourte = nHauteurContenuBornee(int64_t{client.bottom - client.top} + 1) < client.bottom - client.top;
  JoueAnimationHorizontale(nGenre, bSansBarre && bCourte ? dx : -dx);
}

void CChampListe::JoueAnimationHorizontale(int32_t nGenre, int32_t nDistance) {
  int32_t nDuree = 0;
  const int32_t nEffet = nGenreAnimation(nGenre, &nDuree);
  if (nEffet == ox::kTransitionNone || nDistance == 0) {
    RepeintSansAnimation(*this);
    return;
  }
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = nGenre;
  // The push toward the side the rows move to.
  enregistrement.nEffet = ox::kTransitionPushUp + (nDistance > 0 ? 1 : 0);
  enregistrement.nDuree = nDuree;
  enregistrement.nBande = nDistance > 0 ? nDistance : -nDistance;
  JoueTransition(enregistrement);
}
