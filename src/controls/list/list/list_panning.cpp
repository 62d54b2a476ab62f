// The list as the target of its controller's touch and inertia scrolling: a pan moves its rows by pixels and its
// columns by its horizontal position, unless its pan mode says that the list takes no pan.
#include <stdlib.h>

#include <algorithm>

#include "controls/list/list/list.h"

namespace {
// The pan modes of the derived controls under which the list takes no pan.
bool bSansPanoramique(int32_t nMode) { return nMode == 1 || nMode == 2; }
}  // namespace

bool CChampListe::bPeutDefilerHorizontalement() {
  if (bSansPanoramique(m_nModePanoramique)) return false;
  RECT client{};
  GetRectClient(client);
  return bAscenseurHorizontalNecessaire(client.right - client.left);
}

bool CChampListe::bDefileHorizontalement(const PasDefilement& pas) {
  // The position moves as the scroll bar's does, from the reading side: a right-to-left one is mirrored back first.
  int64_t x = m_nPositionHorizontale;
  if (bLectureDroiteAGauche()) x = int64_t{m_nLargeurDefilable} - m_nLargeurVisibleH - x;
  // A pan past an edge stops at it.
  SetPositionHorizontale(static_cast<int32_t>(std::clamp<int64_t>(x + pas.dx, 0, INT32_MAX)));
  return true;
}

bool CChampListe::bPeutDefilerVerticalement() { return !bSansPanoramique(m_nModePanoramique); }

bool CChampListe::bDefileVerticalement(const PasDefilement& pas) {
  if (pas.dy == 0) return true;
  const int64_t nPosition = int64_t{m_nPositionDefilement} + pas.dy;
  SetPositionDefilement(static_cast<int32_t>(std::clamp<int64_t>(nPosition, 0, INT32_MAX)));
  Invalide(nullptr, 0);
  return true;
}

// A pan along both axes follows the axis along which it moved farther from its origin.
bool CChampListe::bDefileDeuxSens(const PasDefilement& pas) {
  return abs(pas.tx) > abs(pas.ty) ? bDefileHorizontalement(pas) : bDefileVerticalement(pas);
}

bool CChampListe::bGetGestionGlissement(IGestionGlissement** ppclGestion) {
  if (ppclGestion) *ppclGestion = nullptr;
  return false;
}

bool CChampListe::bGetTireRafraichir(ITireRafraichir** ppclTire) {
  if (ppclTire) *ppclTire = nullptr;
  return false;
}
