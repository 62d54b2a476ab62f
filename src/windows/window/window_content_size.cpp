// A window fitted to its contents: its anchored controls (those whose width or height follows the window's) say the
// size their content asks for, the window turns each wish into a change of its own size through the control's
// anchoring rate, takes the largest, keeps it within its limits and the monitor's work area, and lets the controls
// lay themselves out again.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// Anchoring bits whose size follows the window: the height, the width.
constexpr uint16_t kAncrageTaille = ox::kAnchorHeight | ox::kAnchorWidth;
// A growth that no control asked for.
constexpr int32_t kSansSouhait = -INT32_MAX;
// A work area wider than the window by this margin keeps it on each side.
constexpr int32_t kMargeTravail = 20;

// The rate of a share of the window's change in thousandths; 0 counts as the whole change.
int32_t nTaux(int32_t nTauxBrut) { return nTauxBrut != 0 ? nTauxBrut : ox::kFullRate; }

// A control that takes part in the fitting: visible, its width or height anchored, with a rate, and each splitter that
// it follows itself anchored.
bool bChampAjustable(CChamp& champ) {
  if (!champ.EtatAffichage().bVisible) return false;
  if (!(champ.nGetAncrage() & kAncrageTaille)) return false;
  const ox::Anchoring* pclAncrage = champ.pclGetAncrage();
  if (!pclAncrage || (pclAncrage->nTauxLargeur == 0 && pclAncrage->nTauxHauteur == 0)) return false;
  for (CChamp* pclSeparateur : pclAncrage->apclSeparateurs)
    if (pclSeparateur && !(pclSeparateur->nGetAncrage() & ox::kAnchorTop)) return false;
  return true;
}

// Forces the window's visibility flag on for the time of a computation: hidden controls of a window that is not
// shown yet must still answer.
class VisibiliteForcee {
 public:
  explicit VisibiliteForcee(CFenetre& fenetre) : m_fenetre(fenetre), m_bAvant(fenetre.EtatAffichage().bVisible) {
    m_fenetre.EtatAffichage().bVisible = 1;
  }
  ~VisibiliteForcee() { m_fenetre.EtatAffichage().bVisible = m_bAvant; }
  VisibiliteForcee(const VisibiliteForcee&) = delete;
  VisibiliteForcee& operator=(const VisibiliteForcee&) = delete;

 private:
  CFenetre& m_fenetre;
  decltype(ox::DisplayState::bVisible) m_bAvant;
};

// A limit at 96 DPI at the window's DPI; no maximum stays none.
int32_t nLimiteDpi(CFenetre& fenetre, int32_t nValeur96) {
  return nValeur96 >= ox::kNoMaximumLength ? INT32_MAX : fenetre.nDpiDepuis96(nValeur96);
}

}  // namespace

bool CFenetre::bPeutAjusterTailleContenu() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && (IsZoomed(hWnd) || IsIconic(hWnd))) return false;
  RECT travail{};
  GetRectTravailMoniteur(hWnd, travail, false);
  const int32_t nLargeurMax = std::min(nLimiteDpi(*this, Geometrie().nLargeurMax96), nLargeur(travail));
  const int32_t nHauteurMax = std::min(nLimiteDpi(*this, Geometrie().nHauteurMax96), nHauteur(travail));
  const VisibiliteForcee visible(*this);
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!bChampAjustable(*pclChamp)) continue;
    SIZE taille{pclChamp->Geometrie().nLargeurClient, pclChamp->Geometrie().nHauteurClient};
    if (pclChamp->bProposeTailleContenu(taille, nLargeurMax, nHauteurMax, 0)) return true;
  }
  return false;
}

bool CFenetre::bCalculeTailleContenu(RECT& rcResultat, bool& bDeplace, int32_t nMode) {
  const HWND hWnd = hGetHwnd();
  RECT rect{Geometrie().nX, Geometrie().nY, Geometrie().nX + Geometrie().nLargeur,
            Geometrie().nY + Geometrie().nHauteur};
  if (hWnd) GetWindowRect(hWnd, &rect);
  RECT travail{};
  GetRectTravailMoniteur(hWnd, travail, true);
  RECT intersection{};
  if (!IntersectRect(&intersection, &rect, &travail)) return false;
  const int32_t nLargeurFenetre = nLargeur(rect);
  const int32_t nHauteurFenetre = nHauteur(rect);

  // A work area roomier than the window keeps a margin all round.
  const int32_t nMarge = nLargeur(travail) - kMargeTravail;
  if (nLargeurFenetre < nMarge && nHauteurFenetre < nMarge) InflateRect(&travail, -kMargeTravail, -kMargeTravail);

  const int32_t nEtat = nGetEtatOuverture();
  const bool bCentree = nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea) ||
                        nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnParent) ||
                        nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnParentCascading);
  const int32_t nLargeurMin = nDpiDepuis96(Geometrie().nLargeurMin96);
  const int32_t nHauteurMin = nDpiDepuis96(Geometrie().nHauteurMin96);
  const int32_t nLargeurMax = nLimiteDpi(*this, Geometrie().nLargeurMax96);
  const int32_t nHauteurMax = nLimiteDpi(*this, Geometrie().nHauteurMax96);

  // The height a popup may take depends on the side of its anchor it opens to.
  int32_t nLimiteHauteur = nHauteurMax;
  if (Ouverture().bFenetrePopup) {
    const int32_t nDessus = rect.bottom - travail.top;
    const int32_t nDessous = travail.bottom - rect.top;
    int32_t nPlace = nDessous;
    if (Ouverture().nOptionsPopup & ox::kPopupVersHaut)
      nPlace = nDessus;
    else if (Ouverture().nOptionsPopup & ox::kPopupFixe)
      nPlace = std::max(nDessus, nDessous);
    nLimiteHauteur = std::min(nPlace, nHauteurMax);
  }
  int32_t nLimiteLargeur = nLargeurMax;
  if (bCentree) {
    nLimiteLargeur = std::min(nLargeurMax, nLargeur(travail));
    nLimiteHauteur = std::min(nLimiteHauteur, nHauteur(travail));
  } else {
    if (static_cast<int64_t>(rect.left) + nLimiteLargeur > travail.right) nLimiteLargeur = travail.right - rect.left;
    if (static_cast<int64_t>(rect.top) + nLimiteHauteur > travail.bottom) nLimiteHauteur = travail.bottom - rect.top;
  }

  int32_t nCroissanceX = kSansSouhait;
  int32_t nCroissanceY = kSansSouhait;
  bool bSouhait = false;
  {
    const VisibiliteForcee visible(*this);
    const int32_t nLargeurDemandee = (nMode & ox::kContenuGardeLargeur) ? nLargeurFenetre : nLimiteLargeur;
    std::vector<CChamp*> enfants;
    for (int32_t i = 0; i < Conteneur().nGetNbChamps(); ++i) enfants.push_back(Conteneur().pclGetChamp(i));
    const ox::ReferenceSnapshot<CChamp> champs(enfants);
    for (CChamp* pclChamp : champs) {
      if (!pclChamp || !bChampAjustable(*pclChamp)) continue;
      const ox::ControlGeometry& geometrie = pclChamp->Geometrie();
      SIZE taille{geometrie.nLargeurClient, geometrie.nHauteurClient};
      if (!pclChamp->bProposeTailleContenu(taille, nLargeurDemandee, nLimiteHauteur, 0)) continue;
      bSouhait = true;
      const ox::Anchoring& ancrage = *pclChamp->pclGetAncrage();
      const int32_t nEcartX = static_cast<int32_t>(static_cast<int64_t>(taille.cx - geometrie.nLargeurClient) *
                                                   ox::kFullRate / nTaux(ancrage.nTauxLargeur));
      const int32_t nEcartY = static_cast<int32_t>(static_cast<int64_t>(taille.cy - geometrie.nHauteurClient) *
                                                   ox::kFullRate / nTaux(ancrage.nTauxHauteur));
      const int32_t nAncrage = pclChamp->nGetAncrage();
      if (nAncrage & ox::kAnchorWidth) nCroissanceX = std::max(nCroissanceX, nEcartX);
      if (nAncrage & ox::kAnchorHeight) nCroissanceY = std::max(nCroissanceY, nEcartY);
    }
  }
  if (!bSouhait) return false;
  if (nCroissanceX == kSansSouhait) nCroissanceX = 0;
  if (nCroissanceY == kSansSouhait) nCroissanceY = 0;
  // A window that already fills the work area stays as it is.
  if (nLargeurFenetre == nLargeur(travail) && nHauteurFenetre == nHauteur(travail)) return false;

  int32_t nNouvelleLargeur = std::max(nLargeurMin, std::min(nLargeurFenetre + nCroissanceX, nLimiteLargeur));
  int32_t nNouvelleHauteur = std::max(nHauteurMin, std::min(nHauteurFenetre + nCroissanceY, nLimiteHauteur));
  if (nMode & ox::kContenuGardeHauteur) nNouvelleHauteur = nHauteurFenetre;
  if (nMode & ox::kContenuGardeLargeur) nNouvelleLargeur = nLargeurFenetre;

  bDeplace = Memorisation().bPlacementRestaure
                 ? (rect.left + nNouvelleLargeur > travail.right || rect.top + nNouvelleHauteur > travail.bottom)
                 : bCentree;
  rcResultat = RECT{rect.left, rect.top, rect.left + nNouvelleLargeur, rect.top + nNouvelleHauteur};
  if (bDeplace) {
    int32_t x = rect.left;
    int32_t y = rect.top;
    if (nEtat == static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea)) {
      x = travail.left + (nLargeur(travail) - nNouvelleLargeur) / 2;
      y = travail.top + (nHauteur(travail) - nNouvelleHauteur) / 2;
    }
    if (x + nNouvelleLargeur > travail.right) x = travail.right - nNouvelleLargeur;
    if (y + nNouvelleHauteur > travail.bottom) y = travail.bottom - nNouvelleHauteur;
    // A popup opened leftwards stays against its anchor's right edge.
    const RECT& popup = Ouverture().rcPopup;
    if (Ouverture().bFenetrePopup && Ouverture().pclChampAncre &&
        (Ouverture().nOptionsPopup & ox::kPopupAligneDroite) && !IsRectEmpty(&popup))
      x = popup.right - nNouvelleLargeur;
    rcResultat = RECT{x, y, x + nNouvelleLargeur, y + nNouvelleHauteur};
  }
  return true;
}

void CFenetre::GetTailleContenu(int32_t nMode, SIZE& taille) {
  RECT rect{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  if (const HWND hWnd = hGetHwnd()) GetWindowRect(hWnd, &rect);
  taille = SIZE{nLargeur(rect), nHauteur(rect)};
  RECT calcule{};
  bool bDeplace = false;
  if (bPeutAjusterTailleContenu() && bCalculeTailleContenu(calcule, bDeplace, nMode))
    taille = SIZE{nLargeur(calcule), nHauteur(calcule)};
}

void CFenetre::AjusteTailleContenu(int32_t nArgument, int32_t nMode) {
  if (!bPeutAjusterTailleContenu()) return;
  const ox::KeepAlive garde(*this);
  // The controls must stand at their places for the current size before they are asked.
  if (Ouverture().bPremiereDispositionEnAttente && hGetHwnd()) {
    SendMessageW(hGetHwnd(), ox::kMessageDisposition, static_cast<WPARAM>(nArgument), 0);
    if (!garde.Continue()) return;
  }
  RECT rect{};
  bool bDeplace = false;
  if (!bCalculeTailleContenu(rect, bDeplace, nMode)) return;

  struct Note {
    CChamp* pclChamp;
    int32_t nLargeur;
    int32_t nHauteur;
  };
  std::vector<Note> notes;
  std::vector<CChamp*> ajustables;
  {
    const VisibiliteForcee visible(*this);
    for (CChamp* pclChamp : FocusFenetre().lstChamps) {
      if (!bChampAjustable(*pclChamp)) continue;
      notes.push_back({pclChamp, pclChamp->Geometrie().nLargeur, pclChamp->Geometrie().nHauteur});
      ajustables.push_back(pclChamp);
    }
  }
  const ox::ReferenceSnapshot<CChamp> tenus(ajustables);

  if (bDeplace) {
    // A popup takes its new size before it moves, so that its placement sees it.
    if (Ouverture().bFenetrePopup) SetTailleFenetre(nLargeur(rect), nHauteur(rect));
    if (!garde.Continue()) return;
    SetPosition(rect.left, rect.top);
    if (!garde.Continue()) return;
  }
  SetTailleFenetre(nLargeur(rect), nHauteur(rect));
  if (!garde.Continue()) return;

  const VisibiliteForcee visible(*this);
  for (const Note& note : notes) {
    note.pclChamp->ApresTailleContenu(nArgument, note.nLargeur, note.nHauteur);
    if (!garde.Continue()) return;
  }
}
