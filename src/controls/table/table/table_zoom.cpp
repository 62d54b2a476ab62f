// A table's zoom: by the zoom property, the saved layout and Ctrl+wheel around the pointer, with the parts of the
// table that follow it (the edited cell, a single column that fills the table, the internal windows it hosts).
#include <windows.h>

#include <stdlib.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"

namespace {
// The total width of the columns may miss the client width by this much and still fill it.
constexpr int32_t kEcartRemplissage = 2;
}  // namespace

bool CChampTable::bColonneUniqueRemplit() {
  if (m_nPositionHorizontale != 0 || nGetNbColonnesVisibles() != 1) return false;
  const int32_t nClient = Geometrie().nLargeurClient;
  if (std::abs(nGetLargeurTotale() - nClient) > kEcartRemplissage) return false;
  return !bAscenseurHorizontalNecessaire(nClient);
}

void CChampTable::SetZoom(int32_t nZoom) {
  const int32_t nAncien = nGetZoom();
  if (nZoom < ox::kListZoomLowest || nZoom > ox::kListZoomHighest || nZoom == nAncien) return;
  const ox::KeepAlive alive(*this);
  // A cell being edited is validated first: a refused value keeps the zoom.
  if (m_bEnSaisie && (!bValideCellule() || !alive.Continue())) return;
  const bool bUnique = bColonneUniqueRemplit();
  TermineSaisieCellule(0);
  CChampListe::SetZoom(nZoom);
  AppliqueEchelleFenetres();
  // Scrolled too far for the narrower columns, the table goes back to its left edge.
  if (m_nPositionHorizontale > 0 && nGetLargeurTotale() - m_nPositionHorizontale < nGetLargeurVisible()) {
    m_nPositionHorizontale = 0;
    CalculeDefilementHorizontal();
  }
  MajHauteurEntete(true);
  // The only column keeps filling the table.
  if (bUnique) {
    for (int32_t p = 0; p < m_nNbColonnes; ++p) {
      const int32_t c = nGetColonneAffichee(p);
      if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
      m_tabColonnes[c]->SetLargeur(MulDiv(Geometrie().nLargeurClient, 100, nZoom), 0);
      break;
    }
  }
  RecalculeAffichage(0, nullptr);
  Invalide(nullptr, 0);
}

void CChampTable::AppliqueEchelleFenetres() {
  // The windows keep their own sizes: the detail windows follow their rows, the pull window its zone.
  ReplaceDetailsLignes();
  PlaceFenetreTirer();
}

void CChampTable::ZoomMolette(int32_t nPas, int32_t x, int32_t /*y*/) {
  if (!bEstAutorise(ox::kFeatureTableZoom)) return;
  const int32_t z = nGetZoom();
  const int32_t n = std::clamp(z + nPas, ox::kListZoomLowest, ox::kListZoomHighest);
  if (n == z) return;
  const bool bUnique = bColonneUniqueRemplit();
  const int32_t h = m_nPositionHorizontale;
  SetZoom(n);
  // The content under x stays under x, unless the position would fall before the left edge.
  int32_t nPosition = MulDiv(MulDiv(x + h, 100, z), n, 100) - x;
  if (nPosition < 0 || bUnique) nPosition = 0;
  m_nPositionHorizontale = std::min(nPosition, std::max(0, nGetLargeurTotale() - nGetLargeurVisible()));
  CalculeDefilementHorizontal();
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}
