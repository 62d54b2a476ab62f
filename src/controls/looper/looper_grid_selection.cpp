// Selection in a looper laid out as a grid: a range from one repetition to another selects the rectangle of the
// repetitions between them, and selecting all fetches the first bound row first.
#include <algorithm>
#include <utility>

#include "controls/looper/looper.h"

void CChampZoneRepetee::SelectionnePlage(int64_t a, int64_t b, uint32_t nDrapeaux) {
  const int64_t n = m_nRepetitionsParLigne;
  if (n > 1 && a >= 0 && b >= 0 && (b - nGetDebutLigneGrille(b)) >= (a - nGetDebutLigneGrille(a))) {
    SelectionneRectangle(a, b);
    return;
  }
  SelectionnePlageParRepetitions(a, b, nDrapeaux);
}

void CChampZoneRepetee::SelectionnePlageParRepetitions(int64_t a, int64_t b, uint32_t nDrapeaux) {
  // The list's range steps from row to row: its step is no move across the lines of repetitions, which would pass
  // over the rows between and, from a row left of the end's place, never reach the end.
  const int32_t bAvant = std::exchange(m_bPasRepetition, 1);
  CChampTable::SelectionnePlage(a, b, nDrapeaux);
  m_bPasRepetition = bAvant;
}

void CChampZoneRepetee::ChargeLigneLieeAvantSelection(int64_t nLigne) {
  // A bound row not read yet is fetched before it is selected, as the list's range selection does.
  if (m_nModeContenu != ox::kListRowsBound || nLigne < 0) return;
  const int64_t nEnregistrement = nLigne - (m_bLigneVide ? 1 : 0);
  if (m_clLiaison.nGetIndiceCache(nEnregistrement) < 0) m_clLiaison.bLigneExiste(nEnregistrement);
}

void CChampZoneRepetee::SelectionneRectangle(int64_t a, int64_t b) {
  const int64_t ca = a - nGetDebutLigneGrille(a);
  const int64_t cb = b - nGetDebutLigneGrille(b);
  const int64_t cMin = std::min(ca, cb), cMax = std::max(ca, cb);
  const int64_t nPas = a < b ? 1 : -1;
  for (int64_t r = a; r != b; r += nPas) {
    const int64_t c = r - nGetDebutLigneGrille(r);
    if (c < cMin || c > cMax) continue;
    ChargeLigneLieeAvantSelection(r);
    MSG message;
    if (PeekMessageW(&message, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) return;
    AjouteSelection(r);
    RedessineLigne(r, 0);
  }
  ChargeLigneLieeAvantSelection(b);
  AjouteSelection(b);
  RedessineLigne(b, 0);
}

void CChampZoneRepetee::SelectionneTout(uint32_t nDrapeaux) {
  const int64_t nNombre = nGetNbLignes();
  if (nNombre <= 0 || !bMultiSelectionPossible()) return;
  DeselectionneTout();
  ChargeLigneLieeAvantSelection(0);
  SelectionneLigne(0);
  SelectionnePlageParRepetitions(0, nNombre - 1, nDrapeaux);
}
