// Stacking order of the children of a container, their overlaps, the native stacking of their windows, hit
// testing and the painting of windowless children.
#include "controls/base/control_stacking.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "core/objects/reference_snapshot.h"
#include "draw/context/drawing_context.h"

namespace {

// Re-stacking neither moves, sizes, repaints nor activates, and sends no WM_WINDOWPOSCHANGING.
constexpr UINT kFlagsEmpilement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
// The type whose controls take part in overlaps only in design mode.
constexpr int32_t kTypeHorsChevauchement = ox::nIdType(ox::ControlType::PostIt);
// Distances of `EtendPourAncrage` are kept below this.
constexpr int32_t kDistanceMax = 0x3FFFFFFF;
// The repetition tests that keep controls of repeated rows out of overlaps: the control's own row test, and a
// repetition of kind 4 (row by row).
constexpr int32_t kRepetitionTestRowOwn = 1;
// Equal to the constant above only by coincidence of numbering: that one goes to bEstEnModeRangee,
// this one to bEstRepete, and each method reads the number in its own way.
constexpr int32_t kRepetitionTestByRow = 1;

// SetWindowPos puts the window directly behind hApres, so callers pass the neighbour that must
// stay in front, or HWND_TOP or HWND_BOTTOM. A control without a window is skipped.
void Empile(CChamp& champ, HWND hApres) {
  if (HWND hWnd = champ.hGetHwnd()) SetWindowPos(hWnd, hApres, 0, 0, 0, 0, kFlagsEmpilement);
}

// Native stacking order: controls stacked first come first, then by decreasing stacking number.
bool bAvantEmpilementNatif(CChamp* pclA, CChamp* pclB) {
  // Used as a std::sort predicate, so it must stay a strict ordering: two controls with the same
  // flag and the same number both compare false.
  const bool bA = pclA->bFenetreAuSommet();
  const bool bB = pclB->bFenetreAuSommet();
  if (bA != bB) return bA;
  return pclA->nGetOrdreEmpilement() > pclB->nGetOrdreEmpilement();
}

// Takes 64 bits so that a difference of two large lengths cannot wrap before it is clamped. A
// negative distance, such as a window already below its minimum, becomes 0.
int32_t nBorne(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, kDistanceMax)); }

}  // namespace

// ---- The control's numbers

int32_t CChamp::nGetOrdreEmpilement() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard ? pclStandard->Empilement().nNumeroPlan : ox::kStackingOutside;
}

// Without a support object the number has nowhere to be kept, so the call does nothing and the
// control goes on answering kStackingOutside. Bulk renumbering passes false for bApplique;
// AppliqueOrdreEmpilement is then left to the caller.
void CChamp::SetOrdreEmpilement(int32_t nNumero, bool bApplique) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return;
  pclStandard->Empilement().nNumeroPlan = nNumero;
  if (bApplique) AppliqueOrdreEmpilement();
}

bool CChamp::bFenetreAuSommet() { return false; }

bool CChamp::bToujoursEnHaut() { return false; }

// ---- Numbers of the children

int32_t CConteneurChamps::nGetOrdreEmpilementMax() const {
  // With no children the result is -1.
  int32_t nMax = -1;
  for (CChamp* pclChamp : m_lstChamps) nMax = std::max(nMax, pclChamp->nGetOrdreEmpilement());
  return nMax;
}

// Both bounds are included, and INT32_MAX as nA means no upper limit. Each number is read once and
// then written, so a child cannot be shifted twice by one call. The table m_tabPlans is not
// touched: callers bring it back in line themselves.
void CConteneurChamps::DecaleOrdresEmpilement(CChamp* pclExcepte, int32_t nDe, int32_t nA, int32_t nDelta) {
  for (CChamp* pclChamp : m_lstChamps) {
    if (pclChamp == pclExcepte) continue;
    const int32_t n = pclChamp->nGetOrdreEmpilement();
    if (n >= nDe && n <= nA) pclChamp->SetOrdreEmpilement(n + nDelta, false);
  }
}

// Gives the control a number and a matching table entry. The number is 1-based and the table index
// is the number minus 1; the other methods rely on that correspondence.
void CConteneurChamps::PlaceDansEmpilement(CChamp* pclChamp) {
  int32_t n = pclChamp->nGetOrdreEmpilement();
  if (n == ox::kStackingOutside) return;
  const int32_t nEnfants = nGetNbChamps();
  if (n > nEnfants) n = nEnfants;
  if (n <= ox::kStackingAboveHighest) {
    // Above the highest: the number is applied at once and the control takes the last place of the array, so
    // that a removal by number finds it there.
    pclChamp->SetOrdreEmpilement(ox::kStackingAboveHighest, false);
    // The control's previous number was overwritten just above so that it does not count in this
    // maximum. With siblings numbered up to 4, the control gets 5 and index 4, or the end of the
    // table if that is shorter.
    const int32_t nNouveau = nGetOrdreEmpilementMax() + 1;
    pclChamp->SetOrdreEmpilement(nNouveau, false);
    const int32_t nIndice = std::min(nNouveau - 1, m_tabPlans.nNombre());
    m_tabPlans.Insere(pclChamp, std::max(nIndice, 0));
    pclChamp->AppliqueOrdreEmpilement();
    return;
  }
  pclChamp->SetOrdreEmpilement(n, false);
  // Siblings at or above n make room. Inserting at 2 among 1, 2, 3 turns them into 1, 3, 4, and
  // the control enters at index 1.
  DecaleOrdresEmpilement(pclChamp, n, INT32_MAX, +1);
  m_tabPlans.Insere(pclChamp, std::min(n - 1, m_tabPlans.nNombre()));
}

// The overlap lists are cleaned before any early return, so siblings drop the control even when
// its number has no entry in the table.
void CConteneurChamps::RetireDeEmpilement(CChamp* pclChamp, uint32_t nOptions) {
  pclChamp->OublieChevauchementsEnfants();
  pclChamp->OublieChevauchements();
  pclChamp->VideListesChevauchement();
  const int32_t n = pclChamp->nGetOrdreEmpilement();
  const int32_t nEntrees = m_tabPlans.nNombre();
  if (n < 1 || n > nEntrees) return;
  // In strict mode the entry at the control's number must be the control itself; otherwise neither
  // the numbers nor the table change.
  if ((nOptions & ox::kOptionStrict) && m_tabPlans[n - 1] != pclChamp) return;
  // Closes the gap left in the numbers: removing 2 from 1, 2, 3, 4 brings 3 and 4 down to 2 and 3.
  DecaleOrdresEmpilement(pclChamp, n, INT32_MAX, -1);
  // The entry that goes is the control's own wherever it stands, never another child's.
  for (int32_t i = 0; i < nEntrees; ++i) {
    if (m_tabPlans[i] == pclChamp) {
      m_tabPlans.Supprime(i);
      return;
    }
  }
}

// Moves a child to another number by shifting only the siblings between its old and new places,
// then rebuilds the table from the numbers and restacks the window. The rebuild must follow the
// shifts, since EmpileFenetre reads the neighbour above from the table.
void CConteneurChamps::ChangeOrdreEmpilement(CChamp* pclChamp, int32_t nNumero) {
  if (!pclChamp) return;
  const int32_t k = nGetNbChamps();
  const int32_t nAncien = std::min(pclChamp->nGetOrdreEmpilement(), k);
  // k + 1 is accepted as "above everyone" and brought back to k after the shift. With k = 5,
  // moving child 2 to 6 lowers 3, 4, 5 to 2, 3, 4 and gives the child 5. Moving child 4 to 2
  // instead raises 2 and 3 to 3 and 4.
  int32_t nNouveau = std::clamp(nNumero, 1, k + 1);
  if (nNouveau == nAncien) return;
  if (nAncien < nNouveau) {
    DecaleOrdresEmpilement(pclChamp, nAncien, nNouveau, -1);
  } else {
    DecaleOrdresEmpilement(pclChamp, nNouveau, nAncien, +1);
  }
  if (nNouveau == k + 1) nNouveau = k;
  pclChamp->SetOrdreEmpilement(nNouveau, false);
  pclChamp->AppliqueOrdreEmpilement();
  ReconstruitTableEmpilement();
  EmpileFenetre(pclChamp);
  if (ox::WindowDisplayServices* pclServices = pclChamp->pclGetServicesAffichageMere()) pclServices->EmpilementChange();
  // TODO(usermodif): the window's end-user edit layer comes back above the controls.
}

// Gives each child still numbered 0 a free number in 1..k, from the highest down, in list order.
// With four children numbered 0, 2, 0, 4, the first gets 3 and the third gets 1. Existing nonzero
// numbers are kept.
void CConteneurChamps::AttribueOrdresManquants() {
  const int32_t k = nGetNbChamps();
  std::vector<bool> pris(static_cast<size_t>(k) + 1, false);
  for (CChamp* pclChamp : m_lstChamps) {
    const int32_t n = pclChamp->nGetOrdreEmpilement();
    if (n >= 1 && n <= k) pris[static_cast<size_t>(n)] = true;
  }
  // nLibre only goes down: everything above it is already taken, so one pass over the numbers
  // serves all the children.
  int32_t nLibre = k;
  for (CChamp* pclChamp : m_lstChamps) {
    if (pclChamp->nGetOrdreEmpilement() != 0) continue;
    while (nLibre >= 1 && pris[static_cast<size_t>(nLibre)]) --nLibre;
    if (nLibre < 1) break;
    pclChamp->SetOrdreEmpilement(nLibre, false);
    pris[static_cast<size_t>(nLibre)] = true;
  }
}

// The numbers are the source and the table is derived from them. A number outside 1..k gets no
// entry, an unused number leaves a null one, and when two children share a number the later in the
// list takes the slot. Code that walks the table must therefore expect nulls and absent children.
void CConteneurChamps::ReconstruitTableEmpilement() {
  const int32_t k = nGetNbChamps();
  m_tabPlans.Libere();
  m_tabPlans.Remplit(nullptr, k);
  for (CChamp* pclChamp : m_lstChamps) {
    const int32_t n = pclChamp->nGetOrdreEmpilement();
    if (n >= 1 && n <= k) m_tabPlans[n - 1] = pclChamp;
  }
  ApresChargement();
}

void CConteneurChamps::RenumeroteEmpilement() {
  const int32_t k = nGetNbChamps();
  // Numbers are compacted only when one exceeds the number of children. Three children numbered 1,
  // 5, 9 become 1, 2, 3, their relative order kept. The table is not rebuilt here.
  if (nGetOrdreEmpilementMax() <= k) return;
  std::vector<CChamp*> enfants(m_lstChamps.begin(), m_lstChamps.end());
  std::sort(enfants.begin(), enfants.end(),
            [](CChamp* a, CChamp* b) { return a->nGetOrdreEmpilement() < b->nGetOrdreEmpilement(); });
  int32_t n = 1;
  for (CChamp* pclChamp : enfants) pclChamp->SetOrdreEmpilement(n++, false);
}

// Outside design mode, moves the children that must stay on top to the end of the table, where the
// highest numbers are, and renumbers every entry to its new index plus 1.
void CConteneurChamps::ClasseSuperieurs() {
  if (bModeConception()) return;
  const int32_t k = m_tabPlans.nNombre();
  int32_t t = 0;
  for (CChamp* pclChamp : m_tabPlans)
    if (pclChamp && pclChamp->bToujoursEnHaut()) ++t;
  if (t == 0) return;
  bool bDejaEnFin = true;
  // If the last t entries are exactly the t on-top children, the order already holds and no number
  // is rewritten.
  for (int32_t i = k - t; i < k; ++i)
    if (!m_tabPlans[i] || !m_tabPlans[i]->bToujoursEnHaut()) bDejaEnFin = false;
  if (bDejaEnFin) return;
  std::vector<CChamp*> ordre(m_tabPlans.begin(), m_tabPlans.end());
  std::sort(ordre.begin(), ordre.end(), [](CChamp* a, CChamp* b) {
    const bool bA = a && a->bToujoursEnHaut();
    const bool bB = b && b->bToujoursEnHaut();
    if (bA != bB) return bB;
    // A null entry sorts as the highest ordinary one, so holes end up between the ordinary
    // children and the on-top ones.
    const int32_t nA = a ? a->nGetOrdreEmpilement() : INT32_MAX;
    const int32_t nB = b ? b->nGetOrdreEmpilement() : INT32_MAX;
    return nA < nB;
  });
  for (int32_t i = 0; i < k; ++i) {
    m_tabPlans[i] = ordre[static_cast<size_t>(i)];
    if (m_tabPlans[i]) m_tabPlans[i]->SetOrdreEmpilement(i + 1, false);
  }
}

// ---- Native stacking

void CConteneurChamps::TriEmpilementNatif(ox::ReferenceSnapshot<CChamp>& liste) const {
  // Sorts a copy: m_lstChamps keeps its own order, which the numbering of unnumbered children
  // depends on. The result runs from front to back.
  std::vector<CChamp*> enfants(m_lstChamps.begin(), m_lstChamps.end());
  std::sort(enfants.begin(), enfants.end(), bAvantEmpilementNatif);
  for (CChamp* pclChamp : enfants) liste.Add(pclChamp);
}

void CConteneurChamps::PlaceFenetreDansEmpilement(CChamp* pclChamp) {
  if (!pclChamp || !pclChamp->bAFenetreSysteme()) return;
  if (pclChamp->bFenetreAuSommet()) {
    Empile(*pclChamp, HWND_TOP);
    return;
  }
  // The window goes behind the child that precedes it in front-to-back order. The first in that
  // order has no predecessor and goes to the top.
  ox::ReferenceSnapshot<CChamp> ordre;
  TriEmpilementNatif(ordre);
  CChamp* pclPrecedent = nullptr;
  for (CChamp* pclEnfant : ordre) {
    if (pclEnfant == pclChamp) break;
    pclPrecedent = pclEnfant;
  }
  Empile(*pclChamp, pclPrecedent && pclPrecedent->hGetHwnd() ? pclPrecedent->hGetHwnd() : HWND_TOP);
}

// Restacks one window from the table, so numbers and table must already agree. Windows kept at the
// top are excluded, as they do not follow their number.
void CConteneurChamps::EmpileFenetre(CChamp* pclChamp) {
  if (!pclChamp || pclChamp->bFenetreAuSommet() || !pclChamp->bAFenetreSysteme()) return;
  const int32_t n = pclChamp->nGetOrdreEmpilement();
  if (n < 1 || n > m_tabPlans.nNombre()) return;
  CChamp* pclDessus = pclGetChampPlan(n);  // the child numbered n + 1
  Empile(*pclChamp, pclDessus && pclDessus->hGetHwnd() ? pclDessus->hGetHwnd() : HWND_TOP);
  // Placing the window at HWND_TOP may have covered the windows that belong above all the others,
  // so those are raised again.
  ox::ReferenceSnapshot<CChamp> ordre;
  TriEmpilementNatif(ordre);
  for (CChamp* pclEnfant : ordre)
    if (pclEnfant->bFenetreAuSommet()) Empile(*pclEnfant, HWND_TOP);
}

void CConteneurChamps::EmpileToutesFenetres() {
  // Walks from the highest number down: the first window goes to the bottom, and each next one
  // directly behind the one just placed. Windows 3, 2, 1 thus end up front to back in that order.
  // Children without a window are passed over without breaking the chain.
  HWND hPrecedent = HWND_BOTTOM;
  for (int32_t i = m_tabPlans.nNombre() - 1; i >= 0; --i) {
    CChamp* pclChamp = m_tabPlans[i];
    if (!pclChamp || !pclChamp->bAFenetreSysteme()) continue;
    Empile(*pclChamp, hPrecedent);
    hPrecedent = pclChamp->hGetHwnd();
  }
  ox::ReferenceSnapshot<CChamp> ordre;
  TriEmpilementNatif(ordre);
  for (CChamp* pclEnfant : ordre)
    if (pclEnfant->bFenetreAuSommet() && pclEnfant->bAFenetreSysteme()) Empile(*pclEnfant, HWND_TOP);
}

// ---- Overlaps

namespace {

// Two controls on layers that never show together.
bool bCouchesDisjointes(CChamp& a, CChamp& b) {
  // Each control's layers are its main layer plus its further ones, and the two are disjoint when
  // these sets share nothing. Main 1 with further 3 and main 2 with further 3 meet on layer 3. A
  // control on every layer, or one without a support object, is never disjoint from another.
  CChampStandard* pclA = a.pclGetSupport();
  CChampStandard* pclB = b.pclGetSupport();
  if (!pclA || !pclB) return false;
  const ox::Stacking& ea = pclA->Empilement();
  const ox::Stacking& eb = pclB->Empilement();
  if (ea.nCouche == ox::kEveryLayer || eb.nCouche == ox::kEveryLayer) return false;
  const auto contient = [](const ox::Stacking& e, int32_t nCouche) {
    return e.nCouche == nCouche || std::find(e.tabCouches.begin(), e.tabCouches.end(), nCouche) != e.tabCouches.end();
  };
  if (contient(ea, eb.nCouche) || contient(eb, ea.nCouche)) return false;
  for (int32_t nCouche : eb.tabCouches)
    if (contient(ea, nCouche)) return false;
  return true;
}

// Mode 0 takes the current rectangle; any other mode takes the design one. There the right and
// bottom edges are converted as positions, not as converted sizes added to the origin, so two
// controls that touch at design position 15 still touch after rounding.
RECT RectangleDe(CChamp& champ, int32_t nMode) {
  const ox::ControlGeometry& g = champ.Geometrie();
  if (nMode == 0) return RECT{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
  // At the control's DPI, from its design rectangle.
  return RECT{champ.nDpiDepuis96(g.nX96), champ.nDpiDepuis96(g.nY96), champ.nDpiDepuis96(g.nX96 + g.nLargeur96),
              champ.nDpiDepuis96(g.nY96 + g.nHauteur96)};
}

uint16_t nAncrageDe(CChamp& champ) {
  CChampStandard* pclStandard = champ.pclGetSupport();
  return pclStandard ? pclStandard->Ancrage().nDrapeaux : 0;
}

}  // namespace

// The exact test for one pair: layers, excluded type, rectangles widened for anchoring, then
// repetition. The sweep in AppaireEntrees only proposes candidates; this method decides.
bool CConteneurChamps::bSeChevauchent(CChamp* pclA, CChamp* pclB, int32_t nMode) {
  if (!pclA || !pclB || bCouchesDisjointes(*pclA, *pclB)) return false;
  if (!pclA->bFenetreMarquee() &&
      (pclA->nGetTypeChamp() == kTypeHorsChevauchement || pclB->nGetTypeChamp() == kTypeHorsChevauchement))
    return false;
  RECT ra = RectangleDe(*pclA, nMode);
  RECT rb = RectangleDe(*pclB, nMode);
  // One anchored control is enough for the pair to overlap after a resize, so each rectangle is
  // then widened against the other's anchoring.
  if ((nAncrageDe(*pclA) & ox::kAnchorEdgeMask) || (nAncrageDe(*pclB) & ox::kAnchorEdgeMask)) {
    EtendPourAncrage(pclA, pclB, ra);
    EtendPourAncrage(pclB, pclA, rb);
  }
  // A control in row mode, and a control repeated row by row, paints within its row: it overlaps no one.
  if (pclA->bEstEnModeRangee(kRepetitionTestRowOwn) || pclB->bEstRepete(kRepetitionTestByRow) ||
      pclA->bEstRepete(kRepetitionTestByRow))
    return false;
  RECT inter;
  // IntersectRect fails for empty rectangles and for ones that only share an edge, so neighbours
  // placed side by side do not count as overlapping.
  return IntersectRect(&inter, &ra, &rb) != FALSE;
}

void CConteneurChamps::EtendPourAncrage(CChamp* pclA, CChamp* pclB, RECT& rect) {
  CChampStandard* pclSB = pclB ? pclB->pclGetSupport() : nullptr;
  if (!pclSB) return;
  EtendContre(pclA, pclB, pclSB->Ancrage(), rect);
}

// Widens a's rectangle to cover where it may reach relative to b as the enclosing window shrinks
// or grows. The anchoring of b is passed apart from b so that AppaireEntrees can call with a null
// b and a neutral anchoring.
void CConteneurChamps::EtendContre(CChamp* pclA, CChamp* pclB, const ox::Anchoring& ab, RECT& rect) {
  CChampStandard* pclSA = pclA->pclGetSupport();
  if (!pclSA) return;
  const ox::Anchoring& aa = pclSA->Ancrage();
  CChamp* pclFenetre = m_proprietaire.pclGetChampConteneurBase();
  if (!pclFenetre) pclFenetre = pclA->pclGetChampFenetreMere();
  // Without an enclosing control to bound the resizing, the distances stay at the maximum.
  int32_t nRetraitX = kDistanceMax, nCroissanceX = kDistanceMax;
  int32_t nRetraitY = kDistanceMax, nCroissanceY = kDistanceMax;
  if (pclFenetre) {
    const ox::ControlGeometry& g = pclFenetre->Geometrie();
    const int32_t nDpi = pclFenetre->nGetDpi(0);
    const auto S = [nDpi](int32_t v) { return MulDiv(v, nDpi, ox::kDesignDpi); };
    // The window can shrink down to its minimum or its non-client size, whichever is larger. With
    // scaled width 800, scaled minimum 300 and 16 of frame, that leaves 500.
    nRetraitX = nBorne(int64_t(S(g.nLargeur96)) - std::max(S(g.nLargeurMin96), g.nLargeur - g.nLargeurClient));
    nRetraitY = nBorne(int64_t(S(g.nHauteur96)) - std::max(S(g.nHauteurMin96), g.nHauteur - g.nHauteurClient));
    // The "no maximum" value is a marker and must not be scaled as a length. A real scaled maximum
    // of 1200 for a scaled width of 800 gives a growth of 400.
    const int64_t nMaxX = g.nLargeurMax96 == ox::kNoMaximumLength ? int64_t(ox::kNoMaximumLength) : S(g.nLargeurMax96);
    const int64_t nMaxY = g.nHauteurMax96 == ox::kNoMaximumLength ? int64_t(ox::kNoMaximumLength) : S(g.nHauteurMax96);
    nCroissanceX = nBorne(nMaxX - S(g.nLargeur96));
    nCroissanceY = nBorne(nMaxY - S(g.nHauteur96));
  }
  const uint16_t fa = aa.nDrapeaux;
  const uint16_t fb = ab.nDrapeaux;
  // Here a follows the window's right side while b does not, so a may slide left by the shrink
  // distance or right by the growth.
  if ((fa & ox::kAnchorLeft) && !(fb & ox::kAnchorLeft)) {
    rect.left -= nRetraitX;
    rect.right = static_cast<LONG>(std::min<int64_t>(int64_t(rect.right) + nCroissanceX, kDistanceMax));
  }
  // Splitter references: none of either is the other, and whether they lie across a splitter on each axis.
  for (CChamp* pclSeparateur : aa.apclSeparateurs)
    if (pclSeparateur && pclSeparateur == pclB) return;
  for (CChamp* pclSeparateur : ab.apclSeparateurs)
    if (pclSeparateur && pclSeparateur == pclA) return;
  // Whether a and b lie across one splitter of an axis: the one before one of them is the one after the other.
  const auto travers = [&](int32_t nAxe) {
    CChamp* const* sa = aa.apclSeparateurs;
    CChamp* const* sb = ab.apclSeparateurs;
    const int32_t nAvant = nAxe * 2 + ox::kSplitterBefore;
    const int32_t nApres = nAxe * 2 + ox::kSplitterAfter;
    return (sa[nAvant] && sa[nAvant] == sb[nApres]) || (sb[nAvant] && sb[nAvant] == sa[nApres]);
  };
  const bool bTraversX = travers(ox::kSplitterAxisHorizontal);
  const bool bTraversY = travers(ox::kSplitterAxisVertical);
  // The right edge of a can gain on b when b does not move horizontally, or when a widens at a
  // higher rate than b moves: a width rate of 100 against a move rate of 50, for example. A
  // splitter between them rules this out.
  if ((fa & ox::kAnchorWidth) && (!(fb & ox::kAnchorLeft) || aa.nTauxLargeur > ab.nTauxDeplacementX) && !bTraversX &&
      rect.right < kDistanceMax)
    rect.right = static_cast<LONG>(std::min<int64_t>(int64_t(rect.right) + nCroissanceX, kDistanceMax));
  if ((fa & ox::kAnchorTop) && !(fb & ox::kAnchorTop) && !bTraversY) {
    if (rect.top > -kDistanceMax) rect.top -= nRetraitY;
    if (rect.bottom < kDistanceMax)
      rect.bottom = static_cast<LONG>(std::min<int64_t>(int64_t(rect.bottom) + nCroissanceY, kDistanceMax));
  }
  if ((fa & ox::kAnchorHeight) && !(fb & ox::kAnchorTop) && !bTraversY && rect.bottom < kDistanceMax)
    rect.bottom = static_cast<LONG>(std::min<int64_t>(int64_t(rect.bottom) + nCroissanceY, kDistanceMax));
}

// Returns false when there are no children, after releasing the table, which tells the callers
// that there is nothing left to compute.
bool CConteneurChamps::bOublieTousChevauchements() {
  if (nGetNbChamps() == 0) {
    m_tabPlans.Libere();
    return false;
  }
  for (CChamp* pclChamp : m_lstChamps) {
    pclChamp->VideChevauchements();
    pclChamp->VideListesChevauchement();
  }
  return true;
}

void CConteneurChamps::CalculeChevauchements(int32_t nMode) {
  if (!bOublieTousChevauchements()) return;
  // Numbers come before the table, because a child numbered 0 gets no entry and would be left out
  // of the pairing.
  AttribueOrdresManquants();
  ReconstruitTableEmpilement();
  AppaireEntrees(nMode);
}

void CConteneurChamps::AppaireEntrees(int32_t nMode) {
  // Every pair of entries i < j that overlaps is recorded, in that order. Only pairs whose widest rectangles (each
  // extended for anchoring as far as any partner could make it) meet are tested, found by a sweep along x, so that
  // a window of thousands of controls side by side costs far less than every pair.
  struct Boite {
    RECT rect;
    int32_t nIndice;
  };
  const ox::Anchoring ancrageNeutre;
  std::vector<Boite> boites;
  boites.reserve(static_cast<size_t>(m_tabPlans.nNombre()));
  for (int32_t i = 0; i < m_tabPlans.nNombre(); ++i) {
    CChamp* pclChamp = m_tabPlans[i];
    if (!pclChamp) continue;
    RECT rect = RectangleDe(*pclChamp, nMode);
    // No partner flag or splitter holds the extension back here, so this rectangle contains the
    // one that a real partner would give. A candidate pair can be rejected later, but none is
    // missed.
    if (nAncrageDe(*pclChamp) & ox::kAnchorEdgeMask) EtendContre(pclChamp, nullptr, ancrageNeutre, rect);
    boites.push_back(Boite{rect, i});
  }
  std::sort(boites.begin(), boites.end(), [](const Boite& a, const Boite& b) { return a.rect.left < b.rect.left; });
  std::vector<std::pair<int32_t, int32_t>> candidats;
  for (size_t a = 0; a < boites.size(); ++a) {
    const RECT& ra = boites[a].rect;
    if (ra.bottom <= ra.top) continue;
    // Boxes are sorted by left edge, so the first one starting at or past ra.right ends the
    // search. With spans 0-10, 5-20 and 10-30, the first is tested only against the second. A box
    // of no width stops at once.
    for (size_t b = a + 1; b < boites.size() && boites[b].rect.left < ra.right; ++b) {
      const RECT& rb = boites[b].rect;
      if (rb.top >= ra.bottom || ra.top >= rb.bottom || rb.right <= rb.left || rb.bottom <= rb.top) continue;
      candidats.emplace_back(std::min(boites[a].nIndice, boites[b].nIndice),
                             std::max(boites[a].nIndice, boites[b].nIndice));
    }
  }
  // The sweep finds pairs in x order; sorting restores table order, so the order in which overlaps
  // are recorded does not depend on positions.
  std::sort(candidats.begin(), candidats.end());
  for (const auto& [i, j] : candidats) {
    CChamp* pclI = m_tabPlans[i];
    CChamp* pclJ = m_tabPlans[j];
    if (!bSeChevauchent(pclI, pclJ, nMode)) continue;
    pclI->AjouteChevauchement(pclJ);
    pclJ->AjouteChevauchement(pclI);
  }
}

void CConteneurChamps::CalculeChevauchementsSansNumeroter() {
  if (!bOublieTousChevauchements()) return;
  // Children numbered 0 stay out of the table here, so they take part in no overlap.
  ReconstruitTableEmpilement();
  AppaireEntrees(0);
}

// Appends the control to the table and pairs it with the entries already there, using the design
// rectangles (mode 1).
void CConteneurChamps::AjouteChevauchements(CChamp* pclChamp) {
  if (!pclChamp) return;
  m_tabPlans.Ajoute(pclChamp);
  if (nGetNbChamps() == 0) {
    m_tabPlans.Libere();
    return;
  }
  pclChamp->OublieChevauchements();
  pclChamp->VideListesChevauchement();
  AttribueOrdresManquants();
  // The last entry is the control just appended, so the loop stops before it.
  const int32_t nDernier = m_tabPlans.nNombre() - 1;
  for (int32_t i = 0; i < nDernier; ++i) {
    CChamp* pclAutre = m_tabPlans[i];
    if (!pclAutre || pclAutre == pclChamp || !bSeChevauchent(pclAutre, pclChamp, 1)) continue;
    pclAutre->AjouteChevauchement(pclChamp);
    pclChamp->AjouteChevauchement(pclAutre);
  }
}

void CConteneurChamps::AjouteChevauchementsMode(CChamp* pclChamp, int32_t nMode) {
  if (!pclChamp) return;
  // Unlike MetAJourChevauchements, this rebuilds the table first and adds to the lists without
  // emptying them.
  ReconstruitTableEmpilement();
  for (CChamp* pclAutre : m_tabPlans) {
    if (!pclAutre || pclAutre == pclChamp || !bSeChevauchent(pclChamp, pclAutre, nMode)) continue;
    pclAutre->AjouteChevauchement(pclChamp);
    pclChamp->AjouteChevauchement(pclAutre);
  }
}

void CConteneurChamps::MetAJourChevauchements(CChamp* pclChamp) {
  if (!bContient(pclChamp)) return;
  // Only the moved control's own pairs change: it leaves the lists of the others, then is paired again where it
  // is now (its current rectangle: a move need not change its design rectangle).
  pclChamp->OublieChevauchements();
  pclChamp->VideListesChevauchement();
  for (CChamp* pclAutre : m_tabPlans) {
    if (!pclAutre || pclAutre == pclChamp || !bSeChevauchent(pclChamp, pclAutre, 0)) continue;
    pclAutre->AjouteChevauchement(pclChamp);
    pclChamp->AjouteChevauchement(pclAutre);
  }
}

// Pairs the control with its siblings without comparing rectangles. Only an unanchored sibling
// with a negative position or size is left out.
void CConteneurChamps::AjouteChevauchementsAncres(CChamp* pclChamp) {
  if (!pclChamp) return;
  bool bPremier = true;
  for (CChamp* pclEnfant : m_lstChamps) {
    if (pclEnfant == pclChamp) continue;
    const ox::ControlGeometry& g = pclEnfant->Geometrie();
    const bool bAncre = (nAncrageDe(*pclEnfant) & ox::kAnchorEdgeMask) != 0;
    if (!bAncre && (g.nX < 0 || g.nY < 0 || g.nLargeur < 0 || g.nHauteur < 0)) continue;
    // Only the first sibling retained is asked: if bChevauchementGere answers true for it, the
    // whole call ends before any pair is added.
    if (bPremier) {
      bPremier = false;
      if (pclChamp->bChevauchementGere(pclEnfant)) return;
    }
    pclChamp->AjouteChevauchement(pclEnfant);
    pclEnfant->AjouteChevauchement(pclChamp);
  }
}

bool CConteneurChamps::bUnEnfantAncreX() const {
  for (CChamp* pclChamp : m_lstChamps)
    if (nAncrageDe(*pclChamp) & (ox::kAnchorLeft | ox::kAnchorWidth)) return true;
  return false;
}

bool CConteneurChamps::bUnEnfantAncreY() const {
  for (CChamp* pclChamp : m_lstChamps)
    if (nAncrageDe(*pclChamp) & (ox::kAnchorTop | ox::kAnchorHeight)) return true;
  return false;
}

// ---- Hit testing

CChamp* CConteneurChamps::pclChampSousPoint(const ox::ReferenceSnapshot<CChamp>& liste, int32_t x, int32_t y,
                                            int32_t* pnCodeZone) {
  // The point is in screen coordinates, as GetWindowRect and WM_NCHITTEST expect.
  CChamp* pclCandidat = nullptr;
  int32_t nCodeCandidat = 0;
  const POINT point{x, y};
  for (CChamp* pclChamp : liste) {
    if (!pclChamp->bEstVisible()) continue;
    HWND hWnd = pclChamp->hGetHwnd();
    if (!hWnd) continue;
    RECT rectFenetre;
    if (!GetWindowRect(hWnd, &rectFenetre) || !PtInRect(&rectFenetre, point)) continue;
    const LRESULT nCode = SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    // A control that declares itself transparent at this point gives way to whatever lies beneath
    // it.
    if (nCode == HTTRANSPARENT) continue;
    RECT rectClient;
    GetClientRect(hWnd, &rectClient);
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rectClient), 2);
    // A point inside the client area is reported as HTCLIENT whatever the control answered; its
    // own code is kept only for the border and other non-client parts.
    const int32_t nCodeZone = PtInRect(&rectClient, point) ? HTCLIENT : static_cast<int32_t>(nCode);
    // Stacking numbers are compared only within one container, since they count siblings. There, 5
    // wins over 2 whichever comes first in the list.
    const bool bRemplace = !pclCandidat || pclCandidat->bEstDescendant(pclChamp) ||
                           (pclChamp->pclGetConteneur() == pclCandidat->pclGetConteneur() &&
                            pclChamp->nGetOrdreEmpilement() > pclCandidat->nGetOrdreEmpilement());
    if (bRemplace) {
      pclCandidat = pclChamp;
      nCodeCandidat = nCodeZone;
    }
  }
  if (pnCodeZone) *pnCodeZone = pclCandidat ? nCodeCandidat : 0;
  return pclCandidat;
}

CChamp* CConteneurChamps::pclChampEnPoint(POINT point) {
  // The hit test sends messages that run the controls' window procedures, so it walks a copy of
  // the children rather than the live list.
  ox::ReferenceSnapshot<CChamp> enfants;
  CopieListeChamps(enfants);
  return pclChampSousPoint(enfants, point.x, point.y, nullptr);
}

// ---- Painting of windowless children

// A child that its container paints: visible, outside row mode, on the layers shown.
bool CChamp::bPeintParConteneur() { return bVisibleHorsRangee(); }

// Paints from the first table entry to the last, so a child with a higher number is drawn over the
// lower ones. The offsets shift both the visibility test and the drawing: a child at x = 10 with
// dx = 5 is tested and painted at 15.
void CConteneurChamps::PeintEnfants(CContexteDessin& contexte, int32_t dx, int32_t dy, uint32_t nDrapeaux) {
  ox::ReferenceSnapshot<CChamp> plans;
  for (CChamp* pclChamp : m_tabPlans) plans.Add(pclChamp);
  for (CChamp* pclChamp : plans) {
    if (!pclChamp->bPeintParConteneur()) continue;
    const ox::ControlGeometry& g = pclChamp->Geometrie();
    RECT rect{g.nX + dx, g.nY + dy, g.nX + dx + g.nLargeur, g.nY + dy + g.nHauteur};
    if (!contexte.bRectVisible(&rect)) continue;
    pclChamp->PeintDans(contexte, g.nX + dx, g.nY + dy, 0, nDrapeaux);
  }
}
