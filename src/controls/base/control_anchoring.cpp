// How one control follows a change of its parent's size: from its reference rectangle, by its share of the
// parent's change on each anchored edge, within its limits, batched with its siblings' moves.
#include "controls/base/control_anchoring.h"

#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/standard_control.h"
#include "core/system/deferred_window_positions.h"
#include "draw/services/deferred_updates.h"

namespace {
// The run-time shrink and splitter bits count as anchoring on their axis, so a control that only
// follows splitters still answers yes to the per-axis questions below.
constexpr uint16_t kHorizontalBits =
    ox::kAnchorLeft | ox::kAnchorWidth | ox::kAnchorWidthShrinks | ox::kAnchorHorizontalSplitters;
constexpr uint16_t kVerticalBits =
    ox::kAnchorTop | ox::kAnchorHeight | ox::kAnchorHeightShrinks | ox::kAnchorVerticalSplitters;
// The position flags of an anchoring move; no-size, no-move and no-redraw are added as the move needs.
constexpr UINT kAnchoringMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// Packs axis and side into the four reference slots: vertical before and after are 0 and 1,
// horizontal before and after are 2 and 3. Check the pair with bIndiceSeparateurValide first,
// since axis 0 with side 2 would land on the horizontal axis's slot 2.
int32_t nIndiceSeparateur(int32_t nAxe, int32_t nCote) { return nAxe * 2 + nCote; }
bool bIndiceSeparateurValide(int32_t nAxe, int32_t nCote) { return nAxe >= 0 && nAxe <= 1 && nCote >= 0 && nCote <= 1; }

// The length a rate gives for the parent's change, kept within the limits when asked (the minimum wins).
int32_t nLongueurAncree(int32_t nReference, int32_t nTaux, int32_t nVariation, int32_t nMinimum, int32_t nMaximum) {
  // With a reference of 200, a rate of 500 and a change of 100 the length is 250. A maximum of 240
  // cuts it to 240, and a minimum of 245, tested last, lifts it back to 245. A minimum of 0 means
  // none.
  int32_t nLongueur = nReference + ox::nPartAncree(nTaux, nVariation);
  if (nMaximum != ox::kNoMaximumLength && nLongueur > nMaximum) nLongueur = nMaximum;
  if (nMinimum != 0 && nLongueur < nMinimum) nLongueur = nMinimum;
  return nLongueur;
}

// The splitter correction on one axis: the base positions follow the splitter before the control, and the
// change left to the control is the one between its two splitters.
void CorrigeAxe(CChamp* pclAvant, CChamp* pclApres, int32_t& nBase, int32_t& nFixe, int32_t& nVariation,
                bool& bDeplace) {
  // nVariation is overwritten below, while both splitters must be asked about the parent's whole
  // change.
  const int32_t nVariationParent = nVariation;
  if (pclAvant) {
    const int32_t nAvant = pclAvant->nDecalagePour(nVariationParent);
    // Both bases shift, so the control follows the splitter before it whether or not its edge on
    // this axis is anchored. For a parent change of 100, with the splitter before moving 30 and
    // the one after 80, the bases gain 30 and 50 is left to share. Without a splitter after, 70 is
    // left.
    nBase += nAvant;
    nFixe += nAvant;
    // Set even when the splitter's shift is 0, so the pass treats the control as moved.
    bDeplace = true;
    nVariation = pclApres ? pclApres->nDecalagePour(nVariationParent) - nAvant : nVariationParent - nAvant;
  } else if (pclApres) {
    nVariation = pclApres->nDecalagePour(nVariationParent);
  } else {
    // The axis is flagged as following splitters but has none, so the parent's change does not
    // reach the control on it.
    nVariation = 0;
  }
}
}  // namespace

int32_t CChamp::nGetAncrage() {
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  return pclAncrage ? pclAncrage->nDrapeaux : 0;
}

bool CChamp::bAncrageSuspendu() {
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  if (pclAncrage && pclAncrage->bSuspendu) return true;
  // A control with an attached text keeps its place too.
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard && !pclStandard->Description().sTexteAttache.bVide();
}

// Tests the whole flag word, so this can be true while neither axis test is.
bool CChamp::bEstAncre() { return nGetAncrage() != 0; }
bool CChamp::bAncreHorizontalement() { return (nGetAncrage() & kHorizontalBits) != 0; }
bool CChamp::bAncreVerticalement() { return (nGetAncrage() & kVerticalBits) != 0; }

// Queries 2 and 3 ask about one axis; any other number asks whether there is any anchoring flag at
// all.
bool CChamp::bSuitAncrageGenre(int32_t nRequete) {
  constexpr int32_t kQueryHorizontal = 2;
  constexpr int32_t kQueryVertical = 3;
  switch (nRequete) {
    case kQueryHorizontal:
      return bAncreHorizontalement();
    case kQueryVertical:
      return bAncreVerticalement();
    default:
      return bEstAncre();
  }
}

// Stores a plain pointer without taking a reference, so OublieReference has to clear it before the
// splitter goes away. A null splitter empties the slot; a bad index or a control without anchoring
// state is ignored.
void CChamp::SetSeparateurAncrage(int32_t nAxe, int32_t nCote, CChamp* pclSeparateur) {
  ox::Anchoring* pclAncrage = pclGetAncrage();
  if (!pclAncrage || !bIndiceSeparateurValide(nAxe, nCote)) return;
  pclAncrage->apclSeparateurs[nIndiceSeparateur(nAxe, nCote)] = pclSeparateur;
}

CChamp* CChamp::pclGetSeparateurAncrage(int32_t nAxe, int32_t nCote) {
  ox::Anchoring* pclAncrage = pclGetAncrage();
  if (!pclAncrage || !bIndiceSeparateurValide(nAxe, nCote)) return nullptr;
  return pclAncrage->apclSeparateurs[nIndiceSeparateur(nAxe, nCote)];
}

void CChampStandard::OublieReference(CChamp* pclSeparateur) {
  // Runs through every slot without stopping at the first match, because one splitter may fill
  // several.
  for (CChamp*& pclReference : m_ancrage.apclSeparateurs)
    if (pclReference == pclSeparateur) pclReference = nullptr;
}

int32_t CChamp::nDecalagePour(int32_t /*nVariation*/) { return 0; }

void CChamp::CorrigeAncrageSeparateurs(ox::AnchoringPositions& p) {
  const int32_t nDrapeaux = nGetAncrage();
  if (nDrapeaux & ox::kAnchorVerticalSplitters)
    CorrigeAxe(pclGetSeparateurAncrage(ox::kSplitterAxisVertical, ox::kSplitterBefore),
               pclGetSeparateurAncrage(ox::kSplitterAxisVertical, ox::kSplitterAfter), p.y, p.yFixe, p.dy, p.bDeplace);
  if (nDrapeaux & ox::kAnchorHorizontalSplitters)
    CorrigeAxe(pclGetSeparateurAncrage(ox::kSplitterAxisHorizontal, ox::kSplitterBefore),
               pclGetSeparateurAncrage(ox::kSplitterAxisHorizontal, ox::kSplitterAfter), p.x, p.xFixe, p.dx,
               p.bDeplace);
}

// Measures the non-client part on the native window and takes it off the recorded size. Only the
// difference between window and client rectangles counts, so the window may still have its old
// size, but nLargeur and nHauteur must already be the new ones. Without a window the client size
// equals the full size.
void CChamp::RecalculeTailleClient() {
  ox::ControlGeometry& g = m_geometrie;
  int32_t nBordureX = 0, nBordureY = 0;
  if (HWND hWnd = hGetHwnd()) {
    RECT fenetre{}, client{};
    GetWindowRect(hWnd, &fenetre);
    GetClientRect(hWnd, &client);
    nBordureX = (fenetre.right - fenetre.left) - (client.right - client.left);
    nBordureY = (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
  }
  g.nLargeurClient = std::max(g.nLargeur - nBordureX, 0);
  g.nHauteurClient = std::max(g.nHauteur - nBordureY, 0);
}

// Computes the target from the reference rectangle, compares it with the recorded geometry,
// notifies and records the change, then moves the window through the batch or at once. The
// parent's change is the total since the reference size, so running the pass twice with the same
// parameters gives the same rectangle.
void CChamp::AppliqueAncrage(const CParamAncrage& parametres) {
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  const int32_t nDrapeaux = pclAncrage ? pclAncrage->nDrapeaux : 0;
  const bool bParentDroiteAGauche =
      parametres.hParent && (GetWindowLongW(parametres.hParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  // Under a mirrored parent even an unanchored control goes on, because its rectangle must still
  // reach the update list below.
  if (nDrapeaux == 0 && !bParentDroiteAGauche) return;
  HWND hWnd = hGetHwnd();
  if (!hWnd || bAncrageSuspendu()) return;

  ox::ControlGeometry& g = m_geometrie;
  const ox::Anchoring sansAncrage;
  const ox::Anchoring& taux = pclAncrage ? *pclAncrage : sansAncrage;
  ox::AnchoringPositions p;
  p.x = p.xFixe = g.ptReferenceHautGauche.x;
  p.y = p.yFixe = g.ptReferenceHautGauche.y;
  p.dx = parametres.nVariationLargeur;
  p.dy = parametres.nVariationHauteur;
  // Must run before the shares are taken: it may replace dx and dy and shift the bases.
  CorrigeAncrageSeparateurs(p);

  // From a reference left of 10, a rate of 500 and a change of 100 give x = 60. An axis that is
  // not anchored takes xFixe, which still carries the shift of the splitter before.
  const int32_t x = (nDrapeaux & ox::kAnchorLeft) ? p.x + ox::nPartAncree(taux.nTauxDeplacementX, p.dx) : p.xFixe;
  const int32_t y = (nDrapeaux & ox::kAnchorTop) ? p.y + ox::nPartAncree(taux.nTauxDeplacementY, p.dy) : p.yFixe;
  const bool bDeplace = p.bDeplace || x != g.nX || y != g.nY;

  SIZE minimum{}, maximum{};
  GetTailleMin(minimum);
  GetTailleMax(maximum);
  // Without a width flag the result is the reference width, not the current one, so a width that
  // differs from its reference goes back to it here.
  int32_t nLargeur = g.nLargeurReference;
  if (nDrapeaux & ox::kAnchorWidth)
    nLargeur = nLongueurAncree(nLargeur, taux.nTauxLargeur, p.dx, minimum.cx, maximum.cx);
  // The shrinking rule comes last, from the reference, and knows no limits.
  if (nDrapeaux & ox::kAnchorWidthShrinks) nLargeur = g.nLargeurReference - ox::nPartAncree(taux.nTauxLargeur, p.dx);
  int32_t nHauteur = g.nHauteurReference;
  if (nDrapeaux & ox::kAnchorHeight)
    nHauteur = nLongueurAncree(nHauteur, taux.nTauxHauteur, p.dy, minimum.cy, maximum.cy);
  if (nDrapeaux & ox::kAnchorHeightShrinks) nHauteur = g.nHauteurReference - ox::nPartAncree(taux.nTauxHauteur, p.dy);
  // A parent that shrank past the control's share leaves it empty, never of a negative size.
  nLargeur = std::max(nLargeur, 0);
  nHauteur = std::max(nHauteur, 0);
  const bool bRedimensionne = nLargeur != g.nLargeur || nHauteur != g.nHauteur;

  if (bParentDroiteAGauche && parametres.pclMaj)
    parametres.pclMaj->Ajoute(ox::kDeferMove, hWnd, RECT{x, y, x + nLargeur, y + nHauteur});
  // Comes after the update list entry, so a mirrored parent's child is queued even when its own
  // coordinates stay the same.
  if (!bDeplace && !bRedimensionne) return;

  UINT nPositions = kAnchoringMoveFlags;
  if (!bRedimensionne) nPositions |= SWP_NOSIZE;
  if (!bDeplace) {
    nPositions |= SWP_NOMOVE;
  } else {
    const bool bSeparateurs = (nDrapeaux & (ox::kAnchorVerticalSplitters | ox::kAnchorHorizontalSplitters)) != 0;
    // The notification takes the distance moved, so it has to run before nX and nY receive the new
    // position. The size notification below depends on the same order.
    if (parametres.pclMaj) NotifieDeplacement(x - g.nX, y - g.nY, parametres.pclMaj, bSeparateurs ? 1 : 0);
    nPositions |= SWP_NOREDRAW | SWP_NOCOPYBITS;
    g.nX = x;
    g.nY = y;
  }
  if (bRedimensionne) {
    if (parametres.pclMaj) NotifieRedimensionnement(nLargeur - g.nLargeur, nHauteur - g.nHauteur, parametres.pclMaj);
    nPositions |= SWP_NOREDRAW;
    g.nLargeur = nLargeur;
    g.nHauteur = nHauteur;
  }

  // A control laid out by a host that paints it (an internal-window host, a cell, a suspended control) keeps
  // its client size itself and is moved at once.
  bool bRedessin = false;
  // Reads the geometry just recorded, so it must follow both updates above.
  if (bDansHoteFenetreInterne() || bEstSuspendu() || pclGetCellule()) {
    RecalculeTailleClient();
    bRedessin = true;
  }

  // Where only the position or only the size changed, the other half holds the recorded values and
  // SWP_NOSIZE or SWP_NOMOVE makes the system ignore it.
  const RECT cible{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
  const bool bEnfantDuParent =
      GetParent(hWnd) == parametres.hParent && (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) != 0;
  // A deferred batch requires all its windows to share one parent, so only direct children of the
  // resized window join it.
  if (bEnfantDuParent && !bRedessin && parametres.pclDiffere) {
    parametres.pclDiffere->Ajoute(hWnd, cible, nPositions);
  } else {
    POINT position{cible.left, cible.top};
    // Inside a caret-and-selection element the window keeps the place it has (a parked window stays parked).
    if (m_hierarchie.pclConteneur && m_hierarchie.pclConteneur->Proprietaire().pclGetElementPositionSelection()) {
      RECT actuel{};
      GetWindowRect(hWnd, &actuel);
      // GetWindowRect answers in screen coordinates, while SetWindowPos expects a child's position
      // in its parent's client area.
      MapWindowPoints(nullptr, GetParent(hWnd), reinterpret_cast<POINT*>(&actuel), 2);
      position = POINT{actuel.left, actuel.top};
    }
    SetWindowPos(hWnd, nullptr, position.x, position.y, g.nLargeur, g.nHauteur, nPositions);
  }

  // Told last, so observers read the new geometry; a batched window has by then only been handed
  // to the batch. When both changed, the move is reported before the resize.
  if (ox::IObservateurPlacement* pclObservateur = pclAncrage ? pclAncrage->pclObservateur : nullptr) {
    if (bDeplace) pclObservateur->ChampDeplace(*this);
    if (bRedimensionne) pclObservateur->ChampRedimensionne(*this);
  }
}

// The container's owner answers first; otherwise the change is the parent control's client size
// minus its reference size, so a client width of 500 against a reference of 400 gives 100. False
// means there is no change to rebase against.
bool CChamp::bGetVariationParent(int32_t& dx, int32_t& dy) {
  dx = dy = 0;
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  if (!pclConteneur) return false;
  if (pclConteneur->Proprietaire().bGetVariationEnfant(*this, dx, dy)) return true;
  CChamp* pclParent = pclConteneur->pclGetChampProprietaire();
  if (!pclParent) return false;
  const ox::ControlGeometry& parent = pclParent->Geometrie();
  dx = parent.nLargeurClient - parent.nLargeurReference;
  dy = parent.nHauteurClient - parent.nHauteurReference;
  return true;
}

namespace {
// The rate field that each rate property names.
struct ChampTaux {
  Property propriete;
  int32_t ox::Anchoring::* pnChamp;
};
// Reading and writing a rate both go through this table, so a property absent from it is ignored
// on write and reads as the full rate.
constexpr ChampTaux kChampsTaux[] = {
    {Property::HorizontalMoveRate, &ox::Anchoring::nTauxDeplacementX},
    {Property::WidthRate, &ox::Anchoring::nTauxLargeur},
    {Property::VerticalMoveRate, &ox::Anchoring::nTauxDeplacementY},
    {Property::HeightRate, &ox::Anchoring::nTauxHauteur},
    {Property::VerticalHeightRate, &ox::Anchoring::nTauxHauteurVertical},
    {Property::VerticalRowMoveRate, &ox::Anchoring::nTauxDeplacementVertical},
};

int32_t* pnTaux(ox::Anchoring& ancrage, Property nPropriete) {
  for (const ChampTaux& champ : kChampsTaux)
    if (champ.propriete == nPropriete) return &(ancrage.*champ.pnChamp);
  return nullptr;
}
}  // namespace

void CChamp::SetDrapeauxAncrage(int32_t nDrapeaux) {
  ox::Anchoring* pclAncrage = pclGetAncrage();
  if (!pclAncrage) return;
  const uint16_t nAncien = pclAncrage->nDrapeaux;
  // Replaces only the four edge bits; run-time and other flags keep their values.
  pclAncrage->nDrapeaux = static_cast<uint16_t>((nAncien & ~ox::kAnchorEdgeMask) | (nDrapeaux & ox::kAnchorEdgeMask));
  const uint16_t nNouveau = pclAncrage->nDrapeaux & ox::kAnchorEdgeMask;
  int32_t dx = 0, dy = 0;
  // The reference is rebased only when a control goes from no anchored edge to at least one. If
  // edges were already anchored, the existing reference stays in force.
  if ((nAncien & ox::kAnchorEdgeMask) != 0 || nNouveau == 0 || bFenetreMarquee() || !m_hierarchie.pclFenetreMere ||
      !bGetVariationParent(dx, dy))
    return;
  RebaseReferenceAncrage(dx, dy);
}

void CChamp::RebaseReferenceAncrage(int32_t dx, int32_t dy) {
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  if (!pclAncrage) return;
  // The same computation as the anchoring pass, so that the next pass does not move the control.
  const uint16_t nDrapeaux = pclAncrage->nDrapeaux;
  ox::ControlGeometry& g = m_geometrie;
  // Solves the pass's formula for the reference: with a position of 50, a rate of 333 and a change
  // of 100, the share truncates to 33 and the reference becomes 17, which the next pass turns back
  // into 50.
  if (nDrapeaux & ox::kAnchorTop) g.ptReferenceHautGauche.y = g.nY - ox::nPartAncree(pclAncrage->nTauxDeplacementY, dy);
  if (nDrapeaux & ox::kAnchorHeight) g.nHauteurReference = g.nHauteur - ox::nPartAncree(pclAncrage->nTauxHauteur, dy);
  if (nDrapeaux & ox::kAnchorLeft)
    g.ptReferenceHautGauche.x = g.nX - ox::nPartAncree(pclAncrage->nTauxDeplacementX, dx);
  if (nDrapeaux & ox::kAnchorWidth) g.nLargeurReference = g.nLargeur - ox::nPartAncree(pclAncrage->nTauxLargeur, dx);
}

void CChamp::SetTauxAncrage(Property nPropriete, int32_t nTaux) {
  ox::Anchoring* pclAncrage = pclGetAncrage();
  int32_t* pnChamp = pclAncrage ? pnTaux(*pclAncrage, nPropriete) : nullptr;
  if (!pnChamp) return;
  *pnChamp = nTaux;
  const bool bLargeur = nPropriete == Property::WidthRate;
  const bool bHauteur = nPropriete == Property::HeightRate;
  // The rate is already stored at this point. A new move rate leaves the reference alone, so it
  // shows at the next pass; only width and height rates rebase it.
  if (!bLargeur && !bHauteur) return;
  int32_t dx = 0, dy = 0;
  if (bFenetreMarquee() || !m_hierarchie.pclFenetreMere || !bGetVariationParent(dx, dy)) return;
  ox::ControlGeometry& g = m_geometrie;
  // Keeps the current width under the new rate: 250 wide with a change of 100 and a rate of 1000
  // gives a reference of 150. Without the width flag the rate is not applied, so the reference
  // stays.
  if (bLargeur && (pclAncrage->nDrapeaux & ox::kAnchorWidth))
    g.nLargeurReference = g.nLargeur - ox::nPartAncree(nTaux, dx);
  if (bHauteur && (pclAncrage->nDrapeaux & ox::kAnchorHeight))
    g.nHauteurReference = g.nHauteur - ox::nPartAncree(nTaux, dy);
}

int32_t CChamp::nGetTauxAncrage(Property nPropriete) {
  ox::Anchoring* pclAncrage = pclGetAncrage();
  const int32_t* pnChamp = pclAncrage ? pnTaux(*pclAncrage, nPropriete) : nullptr;
  return pnChamp ? *pnChamp : ox::kFullRate;
}
