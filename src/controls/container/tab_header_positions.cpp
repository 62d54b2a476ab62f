/*
 * Keeps a tab's header rectangles in a list that can be rearranged without touching the tab.
 * Construit fills one list from the control, Copie and Deplace produce and rearrange another, and
 * Interpole blends two lists into an intermediate one. Parcourt with bTestDepot finds the header
 * under the dragged one, and Applique hands the final order back to the control. Rectangles and
 * nIndice values date from Construit: moving a record doesn't renumber it.
 */
#include "controls/container/tab_header_positions.h"

#include <algorithm>
#include <vector>

#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"

namespace {
constexpr int32_t kCent = 100;

// Dividing last keeps small distances from being lost to truncation. From 10 to 50 at 25 percent:
// (75 * 10 + 25 * 50) / 100 = 20.
int32_t nEntre(int32_t a, int32_t b, int32_t nPourcentage) {
  return ((kCent - nPourcentage) * a + nPourcentage * b) / kCent;
}
}  // namespace

void CPositionsOnglets::Construit(CChampOnglet& onglet) {
  if (!onglet.bModeDynamique() || !onglet.hGetHwnd()) return;
  m_tabPositions.Libere();
  for (int32_t i = 0; i < onglet.nGetNombreVoletsListe(); ++i) {
    // Zeroed first, so the record is defined even if bGetRectOnglet writes nothing. It's added in
    // any case, which keeps one record per pane.
    RECT rect{};
    onglet.bGetRectOnglet(i, rect);
    m_tabPositions.Ajoute(PositionOnglet{onglet.pclGetVoletListe(i), i, rect.left, rect.top, rect.right, rect.bottom,
                                         i == onglet.nGetVoletCourant() ? 1 : 0});
  }
}

void CPositionsOnglets::Copie(const CPositionsOnglets& autre) {
  m_tabPositions.Libere();
  for (const PositionOnglet& position : autre.m_tabPositions) m_tabPositions.Ajoute(position);
}

void CPositionsOnglets::Interpole(const CPositionsOnglets& a, const CPositionsOnglets& b, int32_t nPourcentage) {
  m_tabPositions.Libere();
  for (int32_t k = 0; k < b.nNombre(); ++k) {
    PositionOnglet position = b[k];
    // Records pair up by position, not by pane. Past the end of A there is no starting rectangle,
    // so B's stays as it is.
    if (!position.bSelectionne && k < a.nNombre()) {
      const PositionOnglet& depart = a[k];
      position.nGauche = nEntre(depart.nGauche, position.nGauche, nPourcentage);
      position.nHaut = nEntre(depart.nHaut, position.nHaut, nPourcentage);
      position.nDroite = nEntre(depart.nDroite, position.nDroite, nPourcentage);
      position.nBas = nEntre(depart.nBas, position.nBas, nPourcentage);
    }
    m_tabPositions.Ajoute(position);
  }
}

// Moving 0 to 2 among headers at 0-50, 50-80 and 80-120 shifts the last two by -50, to 0-30 and
// 30-70. The moved record keeps its own rectangle.
void CPositionsOnglets::Deplace(int32_t nDe, int32_t nVers, bool bHorizontal) {
  const int32_t nTotal = nNombre();
  if (nDe < 0 || nDe >= nTotal || nVers < 0 || nVers >= nTotal || nDe == nVers) return;
  const PositionOnglet& deplace = m_tabPositions[nDe];
  const int32_t nTaille = bHorizontal ? deplace.nDroite - deplace.nGauche : deplace.nBas - deplace.nHaut;
  // Those between slide toward the place the moved header left.
  const int32_t nDecalage = nVers < nDe ? nTaille : -nTaille;
  const int32_t nDebut = std::min(nDe, nVers) + (nVers < nDe ? 0 : 1);
  const int32_t nFin = std::max(nDe, nVers) - (nVers < nDe ? 1 : 0);
  for (int32_t k = nDebut; k <= nFin; ++k) {
    PositionOnglet& position = m_tabPositions[k];
    if (bHorizontal) {
      position.nGauche += nDecalage;
      position.nDroite += nDecalage;
    } else {
      position.nHaut += nDecalage;
      position.nBas += nDecalage;
    }
  }
  // Reordering comes last because nDebut and nFin count positions in the old order.
  m_tabPositions.Deplace(nDe, nVers);
}

bool CPositionsOnglets::bTestDepot(Depot& depot, const PositionOnglet& position) {
  if (position.nIndice == depot.nIndiceGlisse) return true;
  const int32_t nDebut = depot.bHorizontal ? position.nGauche : position.nHaut;
  const int32_t nFin = depot.bHorizontal ? position.nDroite : position.nBas;
  const int32_t nMilieu = (nDebut + nFin) / 2;
  const int32_t nTete = depot.bHorizontal ? depot.rectGlisse.left : depot.rectGlisse.top;
  const int32_t nQueue = depot.bHorizontal ? depot.rectGlisse.right : depot.rectGlisse.bottom;
  // For a header at 100-200 the middle is 150: a leading edge at 120 or a trailing edge at 170
  // matches. A dragged header at 160-260 doesn't.
  if ((nTete >= nDebut && nTete <= nMilieu) || (nQueue >= nMilieu && nQueue <= nFin)) {
    depot.nIndiceTrouve = position.nIndice;
    return false;
  }
  return true;
}

void CPositionsOnglets::Applique(CChampOnglet& onglet) {
  if (nNombre() != onglet.nGetNombreVoletsListe()) return;
  std::vector<CChampVolet*> ordre;
  // The new position in the list, not the record's old nIndice; -1 is passed on when no record is
  // selected.
  int32_t nCourant = -1;
  for (int32_t k = 0; k < nNombre(); ++k) {
    ordre.push_back(m_tabPositions[k].pclVolet);
    if (m_tabPositions[k].bSelectionne) nCourant = k;
  }
  onglet.ReordonneVolets(ordre, nCourant);
  onglet.InvalideTout(0, 0);
}

bool CPositionsOnglets::bDernierAffiche(CChampOnglet& onglet, RECT& rect) const {
  if (nNombre() == 0) return false;
  // Clamped to the list: with 5 records, an end of 8 starts at 4 and an end of 0 starts at 0.
  for (int32_t k = std::min(std::max(onglet.nFinOngletsVisibles() - 1, 0), nNombre() - 1); k >= 0; --k) {
    const PositionOnglet& position = m_tabPositions[k];
    const int32_t nIndice = position.pclVolet ? onglet.nIndiceVolet(position.pclVolet) : -1;
    if (position.pclVolet && (!position.pclVolet->bVisibleVolet() || onglet.bEstFlottant(nIndice))) continue;
    rect = RECT{position.nGauche, position.nHaut, position.nDroite, position.nBas};
    return true;
  }
  return false;
}

void CPositionsOnglets::Parcourt(const std::function<bool(const PositionOnglet&)>& fonction) const {
  for (const PositionOnglet& position : m_tabPositions) {
    if (position.pclVolet) {
      // The pane's own tab answers, with the pane's present index. Hidden panes still reach the
      // function, unlike in bDernierAffiche.
      CChampOngletBase* pclOnglet = position.pclVolet->pclGetOngletBase();
      if (pclOnglet && pclOnglet->bEstFlottant(pclOnglet->nIndiceVolet(position.pclVolet))) continue;
    }
    if (!fonction(position)) return;
  }
}
